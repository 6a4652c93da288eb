/*
 * Finds characters that would break a stored file's format and words the refusal shown for them.
 * The table ties each format bit to its characters; in() scans a text against the bits asked for,
 * and check() turns its answer into a result.
 */
#include "core/common/KugiriMoji.h"

namespace {
struct KugiriRule
{
    KugiriMoji::Keisiki keisiki;
    QChar c;
};

constexpr KugiriRule kugiriRules[] = {
    {KugiriMoji::Gyo, u'\r'},   {KugiriMoji::Gyo, u'\n'},         {KugiriMoji::Comma, u','},
    {KugiriMoji::Atai, u'"'},   {KugiriMoji::Quote, u'\''},       {KugiriMoji::KarteMidasi, u'\''},
    {KugiriMoji::KarteMidasi, QChar(0x2019)},
};
} // namespace

QString KugiriMoji::in(const QString& text, unsigned keisiki)
{
    // Text order decides, not table order: with Comma and Atai set, a"b,c gives the double quote.
    // Both kinds of line break come back as "\n", the one form check() compares with.
    for (const QChar c : text) {
        for (const KugiriRule& rule : kugiriRules) {
            if ((keisiki & rule.keisiki) && c == rule.c)
                return c == u'\r' ? QStringLiteral("\n") : QString(c);
        }
    }
    return QString();
}

TourokuCheck KugiriMoji::check(const QString& caption, const QString& text, unsigned keisiki, int box)
{
    const QString bad = in(text, keisiki);
    if (bad.isEmpty())
        return TourokuCheck::pass();
    const QString what = bad == QStringLiteral("\n") ? QStringLiteral("改行") : QStringLiteral("「%1」").arg(bad);
    return TourokuCheck::refuse(QStringLiteral("%1に%2は使えません。").arg(caption, what), TourokuCheck::Kakunin, box);
}
