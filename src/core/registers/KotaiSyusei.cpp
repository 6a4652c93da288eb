#include "core/registers/KotaiSyusei.h"

#include "core/chart/KarteHeader.h"
#include "core/chart/KarteText.h"
#include "core/common/Cp932.h"
#include "core/common/Ken.h"
#include "core/registers/KotaiTable.h"

namespace {
constexpr int NamePlace = 13;   // the field that names the chart file, in the register's layout
constexpr int SekininPlace = 15;

// The caption of a field of the animal line that the page shows; empty for the others.
QString kotaiCaption(int place, Ken ken)
{
    switch (place) {
    case 1: return QStringLiteral("畜種");
    case 4: return QStringLiteral("生年月日");
    case 5: return QStringLiteral("性別");
    case 6: return QStringLiteral("名号");
    case 8: return QStringLiteral("保険種類");
    case 10: return ken == Ken::Kagoshima ? QStringLiteral("個体番号") : QStringLiteral("耳標番号");
    case 11: return QStringLiteral("毛色");
    case 12: return QStringLiteral("特徴");
    case SekininPlace: return QStringLiteral("責任開始日");
    default: return QString();
    }
}

// Whether the page's boxes write the field.
bool boxWrites(int place, bool sekininShown)
{
    return !kotaiCaption(place, Ken{}).isEmpty() && (place != SekininPlace || sekininShown);
}

// A value as a question names it: a byte that did not read shows as 〓.
QString namedValue(const QString& caption, const QString& value)
{
    QString shown = value;
    shown.replace(QChar(KarteHeader::Unread), QStringLiteral("〓"));
    QString text = QStringLiteral("%1「%2」").arg(caption, shown);
    if (value.contains(QChar(KarteHeader::Unread)))
        text += QStringLiteral("（読めない文字があります）");
    else if (!Cp932::unencodable(value).isEmpty())
        text += QStringLiteral("（カルテに書けない文字があります）");
    return text;
}
} // namespace

KotaiSyusei::KotaiSyusei(const QString& fileName, const QString& kotaiLine)
    : base(fileName.endsWith(QStringLiteral(".sxd"), Qt::CaseInsensitive) ? fileName.chopped(4) : fileName)
{
    const QStringList f = KarteText::normaliseHeader(kotaiLine).split(QLatin1Char('\''));
    for (int i = NamePlace; i < f.size(); ++i) {
        if (f.at(i) == base) {
            namePlace = i;
            break;
        }
    }
    fields = f.mid(0, NamePlace) + f.mid(namePlace);
    overflow = f.mid(NamePlace, namePlace - NamePlace);
}

bool KotaiSyusei::namesFile() const
{
    return namePlace == NamePlace && fields.size() > NamePlace && fields.at(NamePlace) == base;
}

QString KotaiSyusei::readable(int place) const
{
    const QString value = fields.value(place);
    return value.contains(QChar(KarteHeader::Unread)) ? QString() : value;
}

QStringList KotaiSyusei::row(Ken ken) const
{
    QString sekinin;
    if (fields.size() > SekininPlace) {
        const QString first = readable(SekininPlace - 1);
        const QString second = readable(SekininPlace);
        if ((ken != Ken::Ibaraki && ken != Ken::Tottori) || second.contains(QLatin1Char('.')))
            sekinin = second;
        else if (first.contains(QLatin1Char('.')))
            sekinin = first;
    }
    return {readable(1), readable(10), readable(4), readable(5), readable(6), readable(8), readable(11),
            readable(12), base, sekinin};
}

KarteKotaiRecord KotaiSyusei::record(const QStringList& row) const
{
    KarteKotaiRecord r = KotaiTouroku::kotaiRecord(row);
    const auto kept = [this](int place) {
        const QString value = readable(place);
        return Cp932::unencodable(value).isEmpty() ? value : QString();
    };
    if (namePlace == NamePlace) {
        r.Field2 = kept(2);
        r.Field3 = kept(3);
        r.Field7 = kept(7);
        r.Field9 = kept(9);
    }
    if (KarteText::trim(kept(14)) != KarteText::trim(r.SekininDay))
        r.Field14 = kept(14);
    r.Field16 = kept(16);
    return r;
}

QString KotaiSyusei::caption(int place, Ken ken) const
{
    const QString text = kotaiCaption(place, ken);
    if (!text.isEmpty())
        return text;
    return QStringLiteral("%1 項目目").arg((place < NamePlace ? place : place - NamePlace + namePlace) + 1);
}

QStringList KotaiSyusei::notKept(const KarteKotaiRecord& written, bool sekininShown, Ken ken) const
{
    const QStringList out = KarteText::headerFields(written.line(KarteKotaiRecord::RegisterFields));
    QStringList named;
    for (int place = 0; place < fields.size(); ++place) {
        if (place == NamePlace) {
            for (int i = 0; i < overflow.size(); ++i)
                if (const QString value = KarteText::trim(overflow.at(i)); !value.isEmpty())
                    named.append(namedValue(QStringLiteral("%1 項目目").arg(NamePlace + i + 1), value));
            continue;
        }
        const QString value = KarteText::trim(fields.at(place));
        if (value.isEmpty())
            continue;
        const bool unread = value.contains(QChar(KarteHeader::Unread));
        const bool kept = boxWrites(place, sekininShown) || out.value(place) == value
                          || (place == SekininPlace - 1 && out.value(SekininPlace) == value);
        if (unread || !kept)
            named.append(namedValue(caption(place, ken), value));
    }
    return named;
}

QStringList KotaiSyusei::unshown(const QStringList& row, const KotaiTouroku::Input& shown, bool sekininShown,
                                 Ken ken)
{
    using C = KotaiTable::Col;
    const QList<std::tuple<int, int, QString>> boxes{
        {C::Syurui, 1, shown.Syurui}, {C::Mimi, 10, shown.Mimi}, {C::Birth, 4, shown.BirthDay},
        {C::Seibetu, 5, shown.Seibetu}, {C::Meigou, 6, KarteKotaiRecord::joinMeigou(shown.Meigou, shown.KotaiNo)},
        {C::Hoken, 8, shown.Hoken}, {C::Keiro, 11, shown.Keiro}, {C::Tokutyo, 12, shown.Tokutyo},
        {C::Sekinin, SekininPlace, shown.Sekinin}};
    QStringList named;
    for (const auto& [col, place, box] : boxes) {
        const QString value = KarteText::trim(row.value(col - 1));
        if (!value.isEmpty() && value != KarteText::trim(box) && boxWrites(place, sekininShown))
            named.append(namedValue(kotaiCaption(place, ken), value));
    }
    return named;
}

QString KotaiSyusei::question(const QString& damage, const QStringList& named)
{
    QString text;
    if (!damage.isEmpty())
        text += damage
                + QStringLiteral("\n農家と個体の行を、選んだ組合員と入力した内容で書き直します（病歴はそのまま残ります）。\n");
    if (!named.isEmpty())
        text += QStringLiteral("次の値は書き直すと残りません: %1\n").arg(named.join(QStringLiteral("、")));
    return text + QStringLiteral("修正しますか？");
}
