/*
 * Works out which side of a two-terminal exchange this one is, and from that the folders, file
 * names and import places it uses. The side comes from the site's partner letter; exportedName()
 * must run before sends(), which judges the new name.
 */
#include "core/backup/ExchangeSide.h"

#include "core/common/IbarakiSite.h"

namespace {
bool endsWithNoCase(const QString& name, const QString& ending)
{
    return name.endsWith(ending, Qt::CaseInsensitive);
}
} // namespace

ExchangeSide::Side ExchangeSide::of(const SiteProfile& site)
{
    // The letter is the partner's, so this terminal is the opposite side.
    const QString partner = IbarakiSite(site).partnerLetter();
    if (partner == QLatin1String("B"))
        return A;
    if (partner == QLatin1String("A"))
        return B;
    return None;
}

QString ExchangeSide::exportFolder(Side side)
{
    return side == B ? QStringLiteral("export_b") : QStringLiteral("export_a");
}

QString ExchangeSide::importFolder(Side side)
{
    // Each side reads the folder the other writes: A exports to export_a and imports from
    // export_b.
    switch (side) {
    case A: return QStringLiteral("export_b");
    case B: return QStringLiteral("export_a");
    case None: break;
    }
    return QString();
}

std::optional<QString> ExchangeSide::exportedName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Refuses names without a base or an ending, such as "list", ".ini" and "list.".
    if (dot <= 0 || dot == name.size() - 1)
        return std::nullopt;
    const QString base = name.left(dot);
    // "a.INI" becomes "a.ini" and "a.b.txt" becomes "a.b.ixb".
    const bool list = name.mid(dot + 1).compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0;
    return base + (list ? QStringLiteral(".ini") : QStringLiteral(".ixb"));
}

bool ExchangeSide::sends(Side side, const QString& exportedName)
{
    if (side == None)
        return false;
    // The case-sensitive test suffices because exportedName() writes ".ini" in small letters.
    return side == A || !exportedName.endsWith(QLatin1String(".ini"));
}

QString ExchangeSide::importPlace(Side side, const QString& name)
{
    if (side == A)
        return QStringLiteral("inport");
    if (side == B && endsWithNoCase(name, QStringLiteral("ixb")))
        return QStringLiteral("inport");
    if (side == B && endsWithNoCase(name, QStringLiteral("ini")))
        return QStringLiteral("cb");
    return QString();
}

QString ExchangeSide::noPartnerText()
{
    return QStringLiteral("この端末にはデータ交換の相手がありません。\nエクスポート・インポートはできません。");
}
