#include "core/print/oita_aichi/OitaHeadRows.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoText.h"

namespace {

using MojiFont::MinchoFace;

QString oitaHidukePart(const OitaSheet& t, int part)
{
    if (!t.c.PrintHiduke.contains(QLatin1Char('.')))
        return QString();
    const QString text = SindansyoText::dateParts(t.c.PrintHiduke).value(part);
    return part == 0 ? SindansyoText::withoutEra(text) : text;
}

// The veterinarian's name, its letters spread over the row's width.
void oitaSpread(PrintDevice& device, const OitaSheet& t, const OitaRow& row, const QString& text, float x, float y)
{
    MojiFitProc(device, text,
                {.size = row.size, .font = MojiFont::Mincho, .x = x, .y = y, .align = PrintAlign::Left},
                row.fit.withOffset(t.offset));
}

// A circle round a pre-printed word of the drawn form, the row's size its radius in millimetres:
// drawn when the record's value is the row's word (a row that reads no value is always circled).
void oitaChoice(PrintDevice& device, const OitaSheet& t, const OitaRow& row, const QString& value, float x, float y)
{
    if (!row.text || value == row.what)
        ChoiceMark::ring(device, x, y, row.size, t.offset);
}

QString oitaNouka2(const OitaSheet& t) { return t.e.nouka.NoukaName; }

// A disease name of two lines takes this much of its 6 mm cell: the type of lines that fill the
// whole cell reaches its rules (a "㌢" or a bracket inks the type's full height), so the lines keep
// 0.2 mm inside them.
constexpr float OitaByoLinesHeight = 5.6f;
// The disease cell runs 44.7 mm from the name's point to the visit count's upright rule; the name
// keeps 0.2 mm of white before it.
constexpr float OitaByoWidth = 44.5f;

QString oitaSeibetu(const OitaSheet& t) { return t.e.kotai.Seibetu; }
QString oitaTikushu(const OitaSheet& t) { return t.e.kotai.Syurui; }
QString oitaTenki(const OitaSheet& t) { return t.e.name().Tenki; }

// Where a species circle departs from the form's place: the form's point stands beside the word
// as the drawn caption prints it.
const QString OitaBesideWord =
    QStringLiteral("at its place the circle stood beside its word as the drawn caption prints it, not round it");

// One disease's dates as its row of the form prints them: onset, first and last examination and
// outcome (none while the outcome is "未"), each in year, month and day.
struct OitaByoLine
{
    const OitaSheet& t;
    int row = 0;

    // Part i of date d; empty unless the date has its three parts.
    QString part(int d, int i) const
    {
        const QStringList parts = SindansyoText::dateParts(t.e.byo(row).date(d));
        return parts.size() == 3 ? SharedUtil::Trim(parts.at(i)) : QString();
    }
};

template <int D, int I>
QString oitaByoPart(const OitaByoLine& b)
{
    return b.part(D, I);
}

bool oitaTenkiDated(const OitaByoLine& b)
{
    return b.t.e.byo(b.row).Tenki != QStringLiteral("未");
}

// The columns of the four dates, from the disease's line.
const PrintRowTable<OitaByoLine>& oitaByoDateRows()
{
    using Row = PrintRow<OitaByoLine>;
    constexpr PrintAlign C = PrintAlign::Centre;
    static const PrintRowTable<OitaByoLine> table = {
        Row{.what = "onset, year", .text = oitaByoPart<0, 0>, .x = 91, .size = 9, .align = C, .fit = OitaSheet::drawn()},
        Row{.what = "onset, month", .text = oitaByoPart<0, 1>, .x = 98.5f, .size = 9, .align = C, .fit = OitaSheet::drawn()},
        Row{.what = "onset, day", .text = oitaByoPart<0, 2>, .x = 104.5f, .size = 9, .align = C, .fit = OitaSheet::drawn()},
        Row{.what = "first, year", .text = oitaByoPart<1, 0>, .x = 116.5f, .size = 9, .align = C, .fit = OitaSheet::drawn()},
        Row{.what = "first, month", .text = oitaByoPart<1, 1>, .x = 124, .size = 9, .align = C, .fit = OitaSheet::drawn()},
        Row{.what = "first, day", .text = oitaByoPart<1, 2>, .x = 130, .size = 9, .align = C, .fit = OitaSheet::drawn()},
        Row{.what = "last, year", .text = oitaByoPart<2, 0>, .x = 142, .size = 9, .align = C, .fit = OitaSheet::drawn()},
        Row{.what = "last, month", .text = oitaByoPart<2, 1>, .x = 149.5f, .size = 9, .align = C, .fit = OitaSheet::drawn()},
        Row{.what = "last, day", .text = oitaByoPart<2, 2>, .x = 155.5f, .size = 9, .align = C, .fit = OitaSheet::drawn()},
        Row{.what = "outcome, year", .text = oitaByoPart<3, 0>, .x = 168, .size = 9, .align = C, .fit = OitaSheet::drawn(),
            .when = oitaTenkiDated},
        Row{.what = "outcome, month", .text = oitaByoPart<3, 1>, .x = 175.5f, .size = 9, .align = C,
            .fit = OitaSheet::drawn(), .when = oitaTenkiDated},
        Row{.what = "outcome, day", .text = oitaByoPart<3, 2>, .x = 181.5f, .size = 9, .align = C, .fit = OitaSheet::drawn(),
            .when = oitaTenkiDated},
    };
    return table;
}

void printOitaByoDateRow(PrintDevice& device, const OitaSheet& t, int row, float y)
{
    OitaSheet::printRows(device, oitaByoDateRows(), OitaByoLine{t, row}, t.offset, y);
}

// A part of the last calving date; empty unless the date has its three parts.
QString oitaBunben(const OitaSheet& t, int part)
{
    const QStringList parts = SindansyoText::dateParts(t.e.data1().BunbenDate);
    return parts.size() == 3 ? SharedUtil::Trim(parts.at(part)) : QString();
}

// The totals, each ending at its x (its end there counts as inside) and kept 0.5 mm clear of the
// rule on its cell's left, smaller where a wide amount would reach it.
constexpr float OitaRuleClear = 0.5f;
constexpr float OitaEndInside = 0.01f;

} // namespace

// The items of every page: the veterinarian, the clinic, the date of issue, the ear tag and the
// member's name in its cell.
const OitaRows& OitaHeadRows::everyPageRows(OitaSheet::Layout layout)
{
    static const OitaRows oita = {
        {.what = "veterinarian name", .text = [](const OitaSheet& t) { return t.doctorName; }, .x = 63, .y = 231.5f,
         .size = 12, .fit = MojiFit::drawnSpread(MojiPen{MinchoFace}, 25),
         .when = [](const OitaSheet& t) { return !t.doctorAd.isEmpty(); },
         .draw = oitaSpread},
        {.what = "clinic address", .text = [](const OitaSheet& t) { return t.doctorAd; }, .x = 32, .y = 222.5f,
         .size = 11, .fit = OitaSheet::drawn()},
        {.what = "date of issue, year", .text = [](const OitaSheet& t) { return oitaHidukePart(t, 0); }, .x = 19.5f,
         .y = 212.5f, .fit = OitaSheet::drawn()},
        {.what = "date of issue, month", .text = [](const OitaSheet& t) { return oitaHidukePart(t, 1); }, .x = 32.5f,
         .y = 212.5f, .fit = OitaSheet::drawn()},
        {.what = "date of issue, day", .text = [](const OitaSheet& t) { return oitaHidukePart(t, 2); }, .x = 45.5f,
         .y = 212.5f, .fit = OitaSheet::drawn()},
        {.what = "ear tag", .text = [](const OitaSheet& t) { return t.e.kotai.Mimiban; }, .x = 73, .y = 21, .size = 11,
         .fit = OitaSheet::drawn(),
         .when = [](const OitaSheet& t) { return !t.e.kotai.Mimiban.startsWith(QLatin1Char('k')); }},
        {.what = "member name", .text = oitaNouka2, .x = 137, .y = 3, .size = 11,
         .fit = OitaSheet::cell({133.3f, 183.7f, 0.2f, 5.8f})},
    };
    // The 愛知県 form has the clinic's address higher, its name below it.
    static const OitaRows aichi = [] {
        OitaRows table = oita;
        OitaRow* address = findPrintRow(table, QStringLiteral("clinic address"));
        address->text = [](const OitaSheet& t) { return t.site("DoctorAd"); };
        address->y = 220;
        table.insert(2, {.what = "clinic name", .text = [](const OitaSheet& t) { return t.site("ClinicName"); },
                         .x = 32, .y = 225, .size = 11, .fit = OitaSheet::drawn()});
        return table;
    }();
    return layout == OitaSheet::Layout::Oita ? oita : aichi;
}

// The first page's header values, each in its cell between the rules and captions of the form
// (the address after the prefecture caption and the member code after the dash the 愛知県 form
// prints there), after the visit counts of the two diseases; the features (大分県) on the lower
// line of the species cell, before its right rule; then the two disease names, each on its line
// (two lines of the cell where one does not hold it).
const OitaRows& OitaHeadRows::headRows()
{
    static const OitaRows table = {
        {.what = "visits, disease 1", .text = [](const OitaSheet& t) { return t.e.name().SinryoKaisu; }, .x = 74,
         .y = 27,
         .size = 12, .align = PrintAlign::Centre, .fit = OitaSheet::drawn()},
        {.what = "visits, disease 2", .text = [](const OitaSheet& t) { return t.e.data1().TiryoKaisu2; }, .x = 74,
         .y = 33,
         .size = 12, .align = PrintAlign::Centre, .fit = OitaSheet::drawn()},
        {.what = "member address", .text = [](const OitaSheet& t) { return t.e.nouka.NoukaJyusyo; }, .x = 75, .y = 3,
         .size = 9.5f, .fit = OitaSheet::cell({75, 122.7f, 0.2f, 5.8f})},
        {.what = "member code", .text = [](const OitaSheet& t) { return t.e.nouka.NoukaCode; }, .x = 112, .y = 9,
         .size = 9.5f, .fit = OitaSheet::cell({109, 132.7f, 6.2f, 11.8f})},
        {.what = "animal name",
         .text = [](const OitaSheet& t) { return SindansyoText::meigouParts(t.e.kotai.Meigou).at(0); },
         .x = 20, .y = 21, .size = 9.5f, .fit = OitaSheet::cell({18.3f, 46.7f, 18.2f, 23.8f})},
        {.what = "individual number",
         .text = [](const OitaSheet& t) { return SindansyoText::meigouParts(t.e.kotai.Meigou).at(1); }, .x = 156,
         .y = 9,
         .size = 9.5f, .fit = OitaSheet::cell({152.3f, 183.7f, 6.2f, 11.8f})},
        {.what = "birth date", .text = [](const OitaSheet& t) { return t.e.kotai.BirthDay; }, .x = 106, .y = 15,
         .size = 9.5f, .fit = OitaSheet::cell({101.3f, 132.7f, 12.2f, 17.8f})},
        {.what = "features", .text = [](const OitaSheet& t) { return t.e.kotai.Tokutyo; }, .x = 63, .y = 34,
         .size = 8.5f,
         .fit = MojiFit::cellLines({63, 78.7f}, 1, 0),
         .when = [](const OitaSheet& t) { return t.v.tokutyo; }},
        {.what = "disease 1", .text = [](const OitaSheet& t) { return t.e.name().ByoName; }, .x = 21, .y = 27,
         .size = 10,
         .fit = OitaSheet::twoLines(OitaByoWidth, OitaByoLinesHeight, 8)},
        {.what = "disease 2", .text = [](const OitaSheet& t) { return t.e.data1().ByoName2; }, .x = 21, .y = 33,
         .size = 10,
         .fit = OitaSheet::twoLines(OitaByoWidth, OitaByoLinesHeight, 8)},
    };
    return table;
}

// The species circles stand on the middles of their words as the form's captions print them.
const OitaRows& OitaHeadRows::tikushuRows(OitaSheet::Layout layout)
{
    static const OitaRows oita = {
        {.what = "乳用牛(成)", .text = oitaTikushu, .x = 28, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "乳用牛(育)", .text = oitaTikushu, .x = 31.5f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "乳用牛(仔)", .text = oitaTikushu, .x = 34.5f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "乳用牛(胎)", .text = oitaTikushu, .x = 38, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "他肉牛(成)", .text = oitaTikushu, .x = 53.2f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 51.5f, .y = 13.5f, .why = OitaBesideWord}},
        {.what = "他肉牛(仔)", .text = oitaTikushu, .x = 56.4f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 55, .y = 13.5f, .why = OitaBesideWord}},
        {.what = "他肉牛(胎)", .text = oitaTikushu, .x = 59.6f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 58.5f, .y = 13.5f, .why = OitaBesideWord}},
        {.what = "種雄牛(乳)", .text = oitaTikushu, .x = 28.5f, .y = 16.4f, .size = 1.2f, .draw = oitaChoice},
        {.what = "種雄牛(肉)", .text = oitaTikushu, .x = 31.5f, .y = 16.4f, .size = 1.2f, .draw = oitaChoice},
    };
    static const OitaRows aichi = {
        {.what = "成乳牛", .text = oitaTikushu, .x = 23, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "育成乳牛", .text = oitaTikushu, .x = 32, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "乳用子牛", .text = oitaTikushu, .x = 41.1f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 42.5f, .y = 13.5f, .why = OitaBesideWord}},
        {.what = "種豚", .text = oitaTikushu, .x = 57.5f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "肥育用成牛", .text = oitaTikushu, .x = 25, .y = 16.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "肥育成牛", .text = oitaTikushu, .x = 25, .y = 16.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "肥育用子牛", .text = oitaTikushu, .x = 36.9f, .y = 16.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 38, .y = 16.5f, .why = OitaBesideWord}},
        {.what = "肥育子牛", .text = oitaTikushu, .x = 36.9f, .y = 16.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 38, .y = 16.5f, .why = OitaBesideWord}},
        {.what = "他肉成牛", .text = oitaTikushu, .x = 47.5f, .y = 16.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 49.5f, .y = 16.5f, .why = OitaBesideWord}},
        {.what = "他肉子牛", .text = oitaTikushu, .x = 57.5f, .y = 16.5f, .size = 1.2f, .draw = oitaChoice},
    };
    return layout == OitaSheet::Layout::Oita ? oita : aichi;
}

// The choices circled on the first page: the cover (always 包), the sex, the species and the
// outcome. The species circles stand on the middles of their words as the form's captions print
// them.
const OitaRows& OitaHeadRows::choiceRows(OitaSheet::Layout layout)
{
    static const OitaRows seibetu = {
        {.what = "包", .x = 28, .y = 3, .size = 2, .draw = oitaChoice},
        {.what = "雄", .text = oitaSeibetu, .x = 75, .y = 15, .size = 2, .draw = oitaChoice},
        {.what = "雌", .text = oitaSeibetu, .x = 80.5f, .y = 15, .size = 2, .draw = oitaChoice},
        {.what = "去", .text = oitaSeibetu, .x = 86, .y = 15, .size = 2, .draw = oitaChoice},
    };
    static const OitaRows tenki = {
        {.what = "治癒", .text = oitaTenki, .x = 137, .y = 21, .size = 1.7f, .draw = oitaChoice},
        {.what = "死亡", .text = oitaTenki, .x = 147.7f, .y = 21, .size = 1.7f, .draw = oitaChoice},
        {.what = "法令殺", .text = oitaTenki, .x = 158.5f, .y = 21, .size = 1.7f, .draw = oitaChoice},
        {.what = "廃用", .text = oitaTenki, .x = 169.3f, .y = 21, .size = 1.7f, .draw = oitaChoice},
        {.what = "中止", .text = oitaTenki, .x = 180, .y = 21, .size = 1.7f, .draw = oitaChoice},
    };
    static const OitaRows oita = seibetu + tikushuRows(OitaSheet::Layout::Oita) + tenki;
    static const OitaRows aichi = seibetu + tikushuRows(OitaSheet::Layout::Aichi) + tenki;
    return layout == OitaSheet::Layout::Oita ? oita : aichi;
}

// The report and the cause share the box between the disease rows and the visits: each on its
// line when it fits there at 8 points or more; otherwise wrapped in its part of the box, the
// report above the cause (the cause from just below a one-line report).
void OitaHeadRows::printRinkoku(PrintDevice& device, const OitaSheet& t)
{
    constexpr float Left = 14, Width = 110;
    const auto oneLine = [&](const QString& text) {
        const MojiMeasure fit = MojiMeasure::twoLines(MojiPen{MinchoFace, t.offset}, Width, 8);
        return MojiMeasureProc(device, text,
                               {.size = 9, .font = MojiFont::Mincho, .x = Left, .y = 41, .align = PrintAlign::Left},
                               fit).whole;
    };
    const QString rinkoku = t.e.data2().Rinkoku;
    const QString cause = t.e.data2().Genin;
    const bool rinkokuLine = oneLine(rinkoku);
    if (rinkokuLine)
        MojiFitProc(device, rinkoku,
                    {.size = 9, .font = MojiFont::Mincho, .x = Left, .y = 41, .align = PrintAlign::Left},
                    OitaSheet::twoLines(Width, 7, 8, t.offset));
    else
        MojiFitProc(device, rinkoku,
                    {.size = 9, .font = MojiFont::Mincho, .x = Left, .y = 41, .align = PrintAlign::Left},
                    OitaSheet::cell({Left, Left + Width, 36.3f, 43.7f}, t.offset));
    if (oneLine(cause))
        MojiFitProc(device, cause,
                    {.size = 9, .font = MojiFont::Mincho, .x = Left, .y = 46, .align = PrintAlign::Left},
                    OitaSheet::twoLines(Width, 5, 8, t.offset));
    else
        MojiFitProc(device, cause,
                    {.size = 9, .font = MojiFont::Mincho, .x = Left, .y = 46, .align = PrintAlign::Left},
                    OitaSheet::cell({Left, Left + Width, rinkokuLine ? 42.9f : 43.9f, 47.7f}, t.offset));
}

void OitaHeadRows::printByoDates(PrintDevice& device, const OitaSheet& t)
{
    if (t.e.name().HatubyoDate.startsWith(QLatin1Char('.')))
        return;
    printOitaByoDateRow(device, t, SindansyoEpisode::NameRow, 27);
    const QString code2 = t.e.data1().ByoCode2;
    if (code2.isEmpty() || code2.startsWith(QLatin1Char('-')) || t.e.data1().HatubyoDate2.startsWith(QLatin1Char('.')))
        return;
    printOitaByoDateRow(device, t, SindansyoEpisode::Data1Row, 33);
}

// The last calving date (no day for "0"), then the totals' rows.
const OitaRows& OitaHeadRows::bunbenRows()
{
    static const OitaRows table = {
        {.what = "last calving, year",
         .text = [](const OitaSheet& t) { return SindansyoText::withoutEra(oitaBunben(t, 0)); }, .x = 155, .y = 38,
         .size = 8, .align = PrintAlign::Centre, .fit = OitaSheet::drawn()},
        {.what = "last calving, month", .text = [](const OitaSheet& t) { return oitaBunben(t, 1); }, .x = 165,
         .y = 38, .size = 8, .align = PrintAlign::Centre, .fit = OitaSheet::drawn()},
        {.what = "last calving, day", .text = [](const OitaSheet& t) { return oitaBunben(t, 2); }, .x = 174, .y = 38,
         .size = 8, .align = PrintAlign::Centre, .fit = OitaSheet::drawn(),
         .when = [](const OitaSheet& t) { return oitaBunben(t, 2) != QLatin1String("0"); }},
    };
    return table;
}

const OitaRows& OitaHeadRows::totalRows()
{
    static const OitaRows table = {
        {.what = "drug-price total",
         .text = [](const OitaSheet& t) { return KingakuFormatProc(t.e.data3().YakkaGoukei); },
         .x = 148, .y = 205.5f, .size = 9.5f, .align = PrintAlign::Right,
         .fit = OitaSheet::drawn({133 + OitaRuleClear, 148 + OitaEndInside})},
        {.what = "B points", .text = [](const OitaSheet& t) { return KingakuFormatProc(t.e.data3().BGoukei); },
         .x = 164,
         .y = 205.5f, .size = 9.5f, .align = PrintAlign::Right, .fit = OitaSheet::drawn({152 + OitaRuleClear, 164 + OitaEndInside})},
        {.what = "point total", .text = [](const OitaSheet& t) { return KingakuFormatProc(t.e.data3().BTotal); },
         .x = 164,
         .y = 214.5f, .size = 9.5f, .align = PrintAlign::Right, .fit = OitaSheet::drawn({152 + OitaRuleClear, 164 + OitaEndInside})},
        {.what = "fee", .text = [](const OitaSheet& t) { return KingakuFormatProc(t.e.data3().Ryoukin); }, .x = 174,
         .y = 222,
         .size = 9.5f, .align = PrintAlign::Right, .fit = OitaSheet::drawn({152 + OitaRuleClear, 174 + OitaEndInside})},
    };
    return table;
}
