/*
 * Works on the register as a list of text lines that the caller owns, and reads or writes no file
 * itself. A save or deletion runs in steps: check judges the boxes, change finds the farmer's line
 * and decides what happens to it, and apply carries that out on the list. The grid side runs the
 * other way, from lines to sorted rows and from a row back to boxes. Line indexes tie the two
 * together, so they hold only for the list they were taken from.
 */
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
    // The caption arrives as the window shows it, such as "[区分]"; the refusal names the box
    // without brackets.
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
    // The loop index doubles as the box number of a refusal, so the texts must arrive in MasterBox
    // order.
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
    // Applies to a deletion too; blanks around the code do not count towards the eight characters.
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
    // A deletion puts no new text into the register, so it skips the code-page check.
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

namespace {
QString kaigyoDel(const QString& value)
{
    return SharedUtil::KaigyoDelProc(value);
}

// The stored value while the box shows it as it was, else the box's value cleaned.
void keepOrSet(QString& field, const QString& box)
{
    if (kaigyoDel(box) != kaigyoDel(field))
        field = kaigyoDel(box);
}

bool sameFarmer(const NoukaRecord& r, const QString& name, const QString& code)
{
    // A line of fewer than three fields matches no farmer, even when the name and code asked for
    // are empty.
    return r.FieldCount >= 3 && r.Name.trimmed() == name.trimmed() && r.Code.trimmed() == code.trimmed();
}
} // namespace

std::optional<QString> NoukaTouroku::line(const QString& tiku, const Input& in, const NoukaRecord* stored)
{
    if (!lineCheck(tiku, in).ok())
        return std::nullopt;
    // Starting from a copy of the stored record is what carries the fields the page does not show
    // into the new line.
    NoukaRecord record = stored ? *stored : NoukaRecord();
    keepOrSet(record.Tiku, tiku);
    keepOrSet(record.Name, in.Name);
    keepOrSet(record.Code, in.Code);
    keepOrSet(record.Jyusyo, in.Jyusyo);
    keepOrSet(record.Yobi, in.Yobi);
    keepOrSet(record.Kumiai, in.Kumiai);
    keepOrSet(record.Syuttyo, in.Syuttyo);
    keepOrSet(record.Tiiki, in.Tiiki);
    // The two boxes show the stored code only when it splits into two parts; else both stand empty.
    const Input shown = stored ? fromRow({QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                          stored->TikuCode})
                               : Input();
    // A stored code "12" has no "-" and shows as two empty boxes: left empty they keep "12", while
    // typing 3 and 4 makes it "3-4". A new farmer has nothing to keep, so his boxes are joined
    // even when both are empty.
    if (!stored || kaigyoDel(in.TikuCode1) != kaigyoDel(shown.TikuCode1) || kaigyoDel(in.TikuCode2) != kaigyoDel(shown.TikuCode2))
        record.TikuCode = kaigyoDel(in.TikuCode1 + QLatin1Char('-') + in.TikuCode2);
    return record.line();
}

int NoukaTouroku::find(const QStringList& nameList, const QString& name, const QString& code)
{
    for (int i = 0; i < nameList.size(); ++i) {
        if (sameFarmer(NoukaRecord::parse(nameList.at(i)), name, code))
            return i;
    }
    return -1;
}

int NoukaTouroku::placeOf(const QStringList& nameList, const Basyo& basyo, const Input& input)
{
    // Once the name or code in the boxes differs from the line read, the place no longer counts
    // and the caller falls back on find.
    if (basyo.line < 0 || !sameFarmer(NoukaRecord::parse(basyo.text), input.Name, input.Code))
        return -1;
    const int n = int(nameList.size());
    // Searches outwards from the old place, the lower index first at equal distance: for place 5
    // the order is 5, 4, 6, 3, 7. The larger of place and list size as the limit reaches every
    // line, even when the list has shrunk: place 9 in a list of 4 meets index 3 at distance 6 and
    // index 0 at distance 9.
    for (int d = 0; d <= std::max(basyo.line, n); ++d) {
        for (const int i : {basyo.line - d, basyo.line + d}) {
            if (i >= 0 && i < n && nameList.at(i) == basyo.text)
                return i;
        }
    }
    return -1;
}

NoukaTouroku::Henkou NoukaTouroku::change(const QStringList& nameList, Action action, const QString& tiku,
                                          const Input& input, const Basyo& basyo)
{
    if (input.Name.isEmpty())
        return {};
    // The place comes first because two lines may hold the same name and code, and find would give
    // the first of them rather than the one clicked.
    int at = placeOf(nameList, basyo, input);
    if (at < 0)
        at = find(nameList, input.Name, input.Code);
    if (action == Action::Sakujyo)
        return at < 0 ? Henkou() : Henkou{Henkou::Kind::Remove, at, QString()};
    const std::optional<NoukaRecord> stored = at < 0 ? std::nullopt : std::optional(NoukaRecord::parse(nameList.at(at)));
    const std::optional<QString> made = line(tiku, input, stored ? &*stored : nullptr);
    // A refused line leaves the register alone, but the result still carries the farmer's index,
    // or -1 when he has none.
    if (!made)
        return {Henkou::Kind::None, at, QString()};
    if (at < 0)
        return {Henkou::Kind::Append, int(nameList.size()), *made};
    // Compares parsed values instead of text, and on a match hands back the stored line, not the
    // newly made one.
    if (NoukaRecord::parse(*made).sameValues(*stored))
        return {Henkou::Kind::None, at, nameList.at(at)};
    return {Henkou::Kind::Replace, at, *made};
}

// The index is used unchecked, so the change must come from this same list with no edit in
// between; after an insertion or removal it would hit another farmer's line.
bool NoukaTouroku::apply(QStringList& nameList, const Henkou& h)
{
    switch (h.kind) {
    case Henkou::Kind::None:
        return false;
    case Henkou::Kind::Replace:
        nameList[h.line] = h.text;
        return true;
    case Henkou::Kind::Remove:
        nameList.removeAt(h.line);
        return true;
    case Henkou::Kind::Append:
        nameList.append(h.text);
        return true;
    }
    return false;
}

bool NoukaTouroku::apply(QStringList& nameList, Action action, const QString& tiku, const Input& input)
{
    // An empty Basyo has place -1, so the farmer is found by name and code alone.
    return apply(nameList, change(nameList, action, tiku, input, Basyo()));
}

QList<QStringList> NoukaTouroku::gridRows(const QStringList& nameList, const QString& tiku, bool districtClick,
                                          QList<int>* lines)
{
    QList<QStringList> rows;
    for (int i = 0; i < nameList.size(); ++i) {
        const NoukaRecord r = NoukaRecord::parse(nameList.at(i));
        // Only a district click uses this test; after a button, lines of other lengths are listed
        // as well.
        const bool whole = r.FieldCount == NoukaRecord::OldFields || r.FieldCount == NoukaRecord::Fields;
        if (r.Tiku != tiku || (districtClick && !whole))
            continue;
        // After a district click the boxes' columns are trimmed, the district code is not.
        const auto box = [districtClick](const QString& v) { return districtClick ? v.trimmed() : v; };
        // The line's place rides as a ninth column through the sort.
        rows.append({box(r.Name), box(r.Code), box(r.Jyusyo), box(r.Yobi), box(r.Kumiai), box(r.Syuttyo),
                     box(r.Tiiki), r.TikuCode, QString::number(i)});
    }
    // Index 7 is the district code. The line numbers must already be in the rows here, since
    // sorting loses the register's order.
    RowSort::sort(rows, 7, 7, RowSort::Generic);
    if (lines)
        lines->clear();
    for (QStringList& row : rows) {
        // Taking the ninth column off restores the eight grid columns, and lines ends up parallel
        // to rows: its entry k is the register index of row k.
        const int place = row.takeLast().toInt();
        if (lines)
            lines->append(place);
    }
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
    // "12-34" fills the boxes with 12 and 34, while "12" or "1-2-3" leaves both empty. A row that
    // is too short gives empty values.
    const QStringList parts = row.value(7).trimmed().split(QLatin1Char('-'));
    if (parts.size() == 2) {
        in.TikuCode1 = parts.at(0);
        in.TikuCode2 = parts.at(1);
    }
    return in;
}
