#include "core/registers/NoukaTouroku.h"

#include "core/common/KugiriMoji.h"
#include "core/common/NoukaRecord.h"
#include "core/common/RowSort.h"
#include "core/common/SharedUtil.h"
#include "core/registers/MasterBox.h"

namespace {
const QString NyuryokuKakunin = QStringLiteral("入力確認");
} // namespace

namespace {
// The boxes of a farmer line by their captions (without brackets) and their names among the
// window's boxes, in the order the page shows them.
TourokuCheck noukaMoji(const NoukaTouroku::Input& in, const QString& kumiaiCaption)
{
    const QString kumiai = QString(kumiaiCaption).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    const QList<std::tuple<QString, QString, MasterBox>> boxes{
        {QStringLiteral("氏名"), in.Name, MasterBox::Name}, {QStringLiteral("農家番号"), in.Code, MasterBox::Code},
        {QStringLiteral("呼出名"), in.Yobi, MasterBox::Yobi}, {QStringLiteral("住所"), in.Jyusyo, MasterBox::Jyusyo},
        {kumiai, in.Kumiai, MasterBox::Kumiai}, {QStringLiteral("出張所"), in.Syuttyo, MasterBox::Syuttyo},
        {QStringLiteral("地域番号"), in.Tiiki, MasterBox::Tiiki},
        {QStringLiteral("地区コード"), in.TikuCode1, MasterBox::TikuCode1},
        {QStringLiteral("地区コード"), in.TikuCode2, MasterBox::TikuCode2}};
    for (const auto& [caption, text, box] : boxes) {
        const TourokuCheck c = TourokuCheck::moji(caption, text, boxIndex(box));
        if (!c.ok())
            return c;
    }
    return TourokuCheck::pass();
}
} // namespace

TourokuCheck NoukaTouroku::check(const QStringList& boxes, const QString& tiku, const Input& input, Action action,
                                 const QString& kumiaiCaption)
{
    for (int i = 0; i < boxes.size(); ++i) {
        const QString quote = TourokuCheck::quoteIn(boxes.at(i));
        if (!quote.isEmpty())
            return TourokuCheck::refuse(quote + QStringLiteral(" は使えません。"), TourokuCheck::Kakunin, i);
        if (boxes.at(i).contains(QLatin1Char(',')))
            return TourokuCheck::refuse(QStringLiteral(", は使えません。"), TourokuCheck::Kakunin, i);
    }
    // A district written into the register before its names were checked.
    if (action == Action::Touroku) {
        if (const TourokuCheck c = KugiriMoji::check(QStringLiteral("地区名"), tiku, KugiriMoji::NoukaTiku); !c.ok())
            return c;
    }
    if (input.Code.trimmed().size() != 8)
        return TourokuCheck::refuse(QStringLiteral("コードの文字数を確認してください。"), NyuryokuKakunin,
                                    boxIndex(MasterBox::Code));
    // The code names the farmer's chart files.
    QString bad;
    if (action == Action::Touroku && !SharedUtil::FileNameCheckProc(input.Code.trimmed(), bad))
        return TourokuCheck::refuse(QStringLiteral("使用できない文字 %1 が入力されています。").arg(bad),
                                    TourokuCheck::Kakunin, boxIndex(MasterBox::Code));
    if (action == Action::Touroku && input.Yobi.isEmpty())
        return TourokuCheck::refuse(QStringLiteral("呼出文字を入力してください。"), NyuryokuKakunin,
                                    boxIndex(MasterBox::Yobi));
    if (action == Action::Touroku)
        return noukaMoji(input, kumiaiCaption);
    return TourokuCheck::pass();
}

TourokuCheck NoukaTouroku::lineCheck(const QString& tiku, const Input& in)
{
    if (const TourokuCheck c = KugiriMoji::check(QStringLiteral("地区名"), tiku, KugiriMoji::NoukaTiku); !c.ok())
        return c;
    const QList<std::pair<QString, QString>> fields{
        {QStringLiteral("氏名"), in.Name}, {QStringLiteral("農家番号"), in.Code}, {QStringLiteral("住所"), in.Jyusyo},
        {QStringLiteral("呼出名"), in.Yobi}, {QStringLiteral("組合番号"), in.Kumiai},
        {QStringLiteral("出張所"), in.Syuttyo}, {QStringLiteral("地域番号"), in.Tiiki},
        {QStringLiteral("地区コード"), in.TikuCode1}, {QStringLiteral("地区コード"), in.TikuCode2}};
    for (const auto& [caption, text] : fields) {
        if (const TourokuCheck c = KugiriMoji::check(caption, text, KugiriMoji::Nouka); !c.ok())
            return c;
    }
    return TourokuCheck::pass();
}

std::optional<QString> NoukaTouroku::line(const QString& tiku, const Input& in)
{
    if (!lineCheck(tiku, in).ok())
        return std::nullopt;
    const auto clean = [](const QString& v) { return SharedUtil::KaigyoDelProc(v); };
    NoukaRecord record;
    record.Tiku = clean(tiku);
    record.Name = clean(in.Name);
    record.Code = clean(in.Code);
    record.Jyusyo = clean(in.Jyusyo);
    record.Yobi = clean(in.Yobi);
    record.Kumiai = clean(in.Kumiai);
    record.Syuttyo = clean(in.Syuttyo);
    record.Tiiki = clean(in.Tiiki);
    record.TikuCode = clean(in.TikuCode1 + QLatin1Char('-') + in.TikuCode2);
    return record.line();
}

int NoukaTouroku::find(const QStringList& nameList, const QString& name, const QString& code)
{
    const QString key = name.trimmed() + code.trimmed();
    for (int i = 0; i < nameList.size(); ++i) {
        const NoukaRecord r = NoukaRecord::parse(nameList.at(i));
        if (r.FieldCount >= 3 && r.Name + r.Code == key)
            return i;
    }
    return -1;
}

bool NoukaTouroku::apply(QStringList& nameList, Action action, const QString& tiku, const Input& input)
{
    if (input.Name.isEmpty())
        return false;
    const int at = find(nameList, input.Name, input.Code);
    if (action == Action::Sakujyo) {
        if (at < 0)
            return false;
        nameList.removeAt(at);
        return true;
    }
    const std::optional<QString> made = line(tiku, input);
    if (!made)
        return false;
    if (at < 0)
        nameList.append(*made);
    else
        nameList[at] = *made;
    return true;
}

QList<QStringList> NoukaTouroku::gridRows(const QStringList& nameList, const QString& tiku,
                                          bool districtClick)
{
    QList<QStringList> rows;
    for (const QString& entry : nameList) {
        const NoukaRecord r = NoukaRecord::parse(entry);
        if (r.Tiku != tiku || (districtClick && r.FieldCount != NoukaRecord::Fields))
            continue;
        // After a district click the boxes' columns are trimmed, the district code is not.
        const auto box = [districtClick](const QString& v) { return districtClick ? v.trimmed() : v; };
        rows.append({box(r.Name), box(r.Code), box(r.Jyusyo), box(r.Yobi), box(r.Kumiai), box(r.Syuttyo),
                     box(r.Tiiki), r.TikuCode});
    }
    RowSort::sort(rows, 7, 7, RowSort::Generic);
    return rows;
}

NoukaTouroku::Input NoukaTouroku::fromRow(const QStringList& row)
{
    Input in;
    in.Name = row.value(0);
    in.Code = row.value(1);
    in.Jyusyo = row.value(2);
    in.Yobi = row.value(3);
    in.Kumiai = row.value(4);
    in.Syuttyo = row.value(5);
    in.Tiiki = row.value(6);
    const QStringList parts = row.value(7).trimmed().split(QLatin1Char('-'));
    if (parts.size() == 2) {
        in.TikuCode1 = parts.at(0);
        in.TikuCode2 = parts.at(1);
    }
    return in;
}
