#include "core/print/mie_saga_okinawa/SindansyoMieByoProc.h"

#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/mie_saga_okinawa/SindansyoMieSheet.h"

namespace {

using MieByoRow = SindansyoMieSheet::Row;
using MieByoTable = SindansyoMieSheet::Table;
using MojiFont::Mincho;
constexpr float MieByoFrameA4 = SindansyoMieSheet::FrameA4;

const QList<ChoiceMark> TenkiMarksB4 = {
    {QStringLiteral("治癒"), 84.5f, 100}, {QStringLiteral("中止"), 89.5f, 100}, {QStringLiteral("死亡"), 94.5f, 100},
    {QStringLiteral("廃用"), 99.5f, 100}, {QStringLiteral("法令殺"), 104.5f, 100}};
const QList<ChoiceMark> TenkiMarksA4 = {
    {QStringLiteral("治癒"), 71, 73.5f}, {QStringLiteral("中止"), 75, 73.5f}, {QStringLiteral("死亡"), 78.8f, 73.5f},
    {QStringLiteral("廃用"), 82.2f, 73.5f}, {QStringLiteral("法令殺"), 86.2f, 73.5f}};
const QList<ChoiceMark> HokenMarksA4 = {{QStringLiteral("包"), 24, 50.5f, ChoiceCircle::Large},
                                       {QStringLiteral("個"), 31, 50.5f, ChoiceCircle::Large}};

// The visit count: the site's count of examination days when the dialog counts a day once.
QString kaisu(const SindansyoMieSheet& m)
{
    if (m.o.kaiCh && !m.c.SinryoKaiChGd.isEmpty())
        return m.c.SinryoKaiChGd;
    return m.e.name().SinryoKaisu;
}

const MieByoTable& mieKaisuB4()
{
    static const MieByoTable table = {{.what = "visit count", .text = kaisu, .x = 64, .y = 90.5f, .size = 13}};
    return table;
}

const MieByoTable& mieKaisuA4()
{
    static const MieByoTable table = {
        {.what = "visit count", .text = kaisu, .x = 54, .y = 70, .size = 12, .align = PrintAlign::Centre}};
    return table;
}

// A disease's cell: its first line's point, its right edge and bottom.
struct MieByoCell
{
    float x, y, right, bottom;
};

// Whether a value keeps inside a box (its right edge and bottom) at its place in the form's
// lines (MojiWrap::Hanging) of width characters at its size and pitch, their type apart (MojiPrintProc puts
// the type's top a sixth of its size above y).
bool mieWrapFits(PrintDevice& device, const QString& text, float size, float x, float y, int width, float pitch,
                 const MieByoCell& box)
{
    const auto measured = [&](const QString& t, const MojiMeasure& fit) {
        return MojiMeasureProc(device, t, {.size = size, .font = Mincho, .x = x, .y = y, .align = PrintAlign::Left}, fit);
    };
    QStringList lines = measured(text, MojiMeasure::lines(width, MojiWrap::Hanging)).lines;
    lines.removeAll(QString());
    const float bottom = y + float(lines.size() - 1) * pitch + size * MojiFont::MmPerPoint - size / 6;
    bool fits = bottom <= box.bottom && (lines.size() < 2 || pitch >= MojiSlot::apartPitch(size));
    for (const QString& line : lines)
        fits = fits && x + measured(line, MojiMeasure::width()).width <= box.right;
    return fits;
}

// Disease names: a name longer than the line width starts at its long place and wraps; on A4 the
// size drops to 6 with a long name and stays there for the next short one. Each keeps inside its
// cell: on B4 left of the visit count and above the next disease (the second above the owner's
// report); on A4 right of its label "(n)", left of the rule at 43 and between the rules above and
// below it. A name whose lines do not keep there at the form's size and pitch (more lines than the
// cell holds, a run of wide letters) is fitted into the cell instead, from its top on A4: from 8
// pt on A4 down to the legible floor, its lines as far apart as their type; what still does not
// fit is left out and named.
void printMieByoNames(PrintDevice& device, SindansyoMieSheet& m)
{
    struct MieByoAt { float x, y; };
    const struct { QString name; MieByoAt b4Short, b4Long, a4Short, a4Long; float b4Bottom, a4Top, a4Bottom; } rows[] = {
        {m.e.name().ByoName, {23.5f, 90}, {22.5f, 88.5f}, {20, 71}, {23.5f, 69}, 99.3f, 67.4f, 73.5f},
        {m.e.data1().ByoName2, {23.5f, 102.5f}, {22.5f, 101}, {20, 78.5f}, {23.5f, 76.5f}, 108.2f, 74.9f, 81},
    };
    const int width = m.a4 ? 8 : 12;
    float size = m.a4 ? 8 : 8.5f;
    for (int i = 0; i < 2; ++i) {
        const auto& row = rows[i];
        if (row.name.isEmpty())
            continue;
        const bool isLong = row.name.size() > width;
        if (m.a4 && isLong)
            size = 6;
        const MieByoAt at = m.a4 ? (isLong ? row.a4Long : row.a4Short) : (isLong ? row.b4Long : row.b4Short);
        const MieByoCell cell = m.a4 ? MieByoCell{at.x, isLong ? row.a4Top : at.y, 43 - 0.3f, row.a4Bottom - 0.3f}
                                     : MieByoCell{at.x, at.y, 64 - 1, row.b4Bottom};
        const MojiFit fit =
            MojiFit::paragraphs({.right = cell.right, .bottom = cell.bottom}, width, 2.7f, 0, MojiWrap::Hanging);
        // Lines that keep inside the cell at the form's size print there as they stand.
        if (mieWrapFits(device, row.name, size, at.x, at.y, width, 2.7f, cell)) {
            MojiParagraphsProc(device, QStringList{row.name}, {.size = size, .font = Mincho, .x = at.x, .y = at.y}, fit);
            continue;
        }
        const float fitSize = m.a4 ? 8 : size;
        if (!MojiParagraphsProc(device, QStringList{row.name},
                                {.size = fitSize, .font = Mincho, .x = cell.x, .y = cell.y}, fit))
            m.shortened.append(QStringLiteral("病名（%1）").arg(i + 1));
    }
}

// The disease-1 code "class-middle-small", printed when its class is a number above 0.
QString mieByoCodePart(const SindansyoMieSheet& m, int part)
{
    return SharedUtil::Trim(m.e.name().ByoCode.split(QLatin1Char('-')).value(part));
}
QString mieByoMiddle(const SindansyoMieSheet& m) { return mieByoCodePart(m, 1); }
QString mieByoSmall(const SindansyoMieSheet& m)
{
    const QString small = mieByoCodePart(m, 2);
    return small == QLatin1String("0") ? QStringLiteral("-") : small;
}
bool mieByoCoded(const SindansyoMieSheet& m)
{
    const QString code = m.e.name().ByoCode;
    return !code.isEmpty() && !code.startsWith(QLatin1Char('-')) && code.split(QLatin1Char('-')).size() == 3
        && ValueReader::leadingNumber(code.split(QLatin1Char('-')).at(0)) > 0;
}

// The class circled among 1 to 10 on the first line from the row's point, 11 to 19 on the second.
void mieByoClassCircle(PrintDevice& device, const SindansyoMieSheet& m, const MieByoRow&, const QString&, float x,
                       float y)
{
    const double v = ValueReader::leadingNumber(m.e.name().ByoCode.split(QLatin1Char('-')).at(0));
    const float pitch = m.by(9.2f, 7.5f);
    if (v >= 1 && v <= 10)
        ChoiceMark::circle(device, x + pitch * float(v - 1), y, ChoiceCircle::Small);
    else if (v >= 11 && v <= 19)
        ChoiceMark::circle(device, x + pitch * float(v - 11), y + m.by(7.5f, 6), ChoiceCircle::Small);
}

const MieByoTable& mieByoCodeB4()
{
    static const MieByoTable table = {
        {.what = "disease class", .x = 122, .y = 108, .size = 11, .when = mieByoCoded, .draw = mieByoClassCircle},
        {.what = "disease middle code", .text = mieByoMiddle, .x = 214.5f, .y = 112, .size = 11, .when = mieByoCoded},
        {.what = "disease small code", .text = mieByoSmall, .x = 228, .y = 112, .size = 11, .when = mieByoCoded},
    };
    return table;
}

const MieByoTable& mieByoCodeA4()
{
    static const MieByoTable table = {
        {.what = "disease class", .x = 100, .y = 84.5f, .size = 10, .align = PrintAlign::Centre, .when = mieByoCoded,
         .draw = mieByoClassCircle},
        {.what = "disease middle code", .text = mieByoMiddle, .x = 178, .y = 87.5f, .size = 10,
         .align = PrintAlign::Centre, .when = mieByoCoded},
        {.what = "disease small code", .text = mieByoSmall, .x = 191, .y = 87.5f, .size = 10,
         .align = PrintAlign::Centre, .when = mieByoCoded},
    };
    return table;
}

// The blanks of a date cell of the drawn form, between its edges and the dots "・" that part the
// year, the month and the day (mm on the paper).
MojiBox dateBlankA4(float cellLeft, float dot1, float dot2, float cellRight, int part)
{
    const float edges[] = {cellLeft + 0.2f, dot1 - 0.5f, dot1 + 0.5f, dot2 - 0.5f, dot2 + 0.5f, cellRight - 0.2f};
    return {edges[2 * part], edges[2 * part + 1]};
}

// Part I (year, month, day) of the episode's date D: onset, first examination, last examination,
// outcome. None print when the onset is not a date, the outcome none while it is pending ("未");
// on B4 a date prints only whole, on A4 the parts it has.
template <int D, int I>
QString mieByoDatePart(const SindansyoMieSheet& m)
{
    return SharedUtil::Trim(SindansyoText::dateParts(m.e.byo(SindansyoEpisode::NameRow).date(D)).value(I));
}
template <int D, int I>
bool mieByoDatePrinted(const SindansyoMieSheet& m)
{
    if (m.e.name().HatubyoDate.startsWith(QLatin1Char('.')) || (D == 3 && m.e.name().Tenki == QStringLiteral("未")))
        return false;
    const qsizetype parts = SindansyoText::dateParts(m.e.byo(SindansyoEpisode::NameRow).date(D)).size();
    return m.a4 ? parts > I : parts == 3;
}

const MieByoTable& mieByoDatesB4()
{
    static const MieByoTable table = {
        {.what = "onset year", .text = mieByoDatePart<0, 0>, .x = 119, .y = 90, .size = 10,
         .when = mieByoDatePrinted<0, 0>},
        {.what = "onset month", .text = mieByoDatePart<0, 1>, .x = 127, .y = 90, .size = 10,
         .when = mieByoDatePrinted<0, 1>},
        {.what = "onset day", .text = mieByoDatePart<0, 2>, .x = 134, .y = 90, .size = 10,
         .when = mieByoDatePrinted<0, 2>},
        {.what = "first examination year", .text = mieByoDatePart<1, 0>, .x = 151.5f, .y = 90, .size = 10,
         .when = mieByoDatePrinted<1, 0>},
        {.what = "first examination month", .text = mieByoDatePart<1, 1>, .x = 159.5f, .y = 90, .size = 10,
         .when = mieByoDatePrinted<1, 1>},
        {.what = "first examination day", .text = mieByoDatePart<1, 2>, .x = 166.5f, .y = 90, .size = 10,
         .when = mieByoDatePrinted<1, 2>},
        {.what = "last examination year", .text = mieByoDatePart<2, 0>, .x = 183, .y = 90, .size = 10,
         .when = mieByoDatePrinted<2, 0>},
        {.what = "last examination month", .text = mieByoDatePart<2, 1>, .x = 191, .y = 90, .size = 10,
         .when = mieByoDatePrinted<2, 1>},
        {.what = "last examination day", .text = mieByoDatePart<2, 2>, .x = 198, .y = 90, .size = 10,
         .when = mieByoDatePrinted<2, 2>},
        {.what = "outcome year", .text = mieByoDatePart<3, 0>, .x = 214, .y = 90, .size = 10,
         .when = mieByoDatePrinted<3, 0>},
        {.what = "outcome month", .text = mieByoDatePart<3, 1>, .x = 222, .y = 90, .size = 10,
         .when = mieByoDatePrinted<3, 1>},
        {.what = "outcome day", .text = mieByoDatePart<3, 2>, .x = 229, .y = 90, .size = 10,
         .when = mieByoDatePrinted<3, 2>},
    };
    return table;
}

// On A4 each part keeps in its blank of the date cell (from the cell's left edge, its two dots and
// its right edge).
const MieByoTable& mieByoDatesA4()
{
    static const MieByoTable table = {
        {.what = "onset year", .text = mieByoDatePart<0, 0>, .x = 100, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(96.5f, 103, 109, 115, 0)),
         .when = mieByoDatePrinted<0, 0>},
        {.what = "onset month", .text = mieByoDatePart<0, 1>, .x = 105.5f, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(96.5f, 103, 109, 115, 1)),
         .when = mieByoDatePrinted<0, 1>},
        {.what = "onset day", .text = mieByoDatePart<0, 2>, .x = 111.5f, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(96.5f, 103, 109, 115, 2)),
         .when = mieByoDatePrinted<0, 2>},
        {.what = "first examination year", .text = mieByoDatePart<1, 0>, .x = 128, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(124, 130.5f, 136.5f, 142, 0)),
         .when = mieByoDatePrinted<1, 0>},
        {.what = "first examination month", .text = mieByoDatePart<1, 1>, .x = 134, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(124, 130.5f, 136.5f, 142, 1)),
         .when = mieByoDatePrinted<1, 1>},
        {.what = "first examination day", .text = mieByoDatePart<1, 2>, .x = 139.5f, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(124, 130.5f, 136.5f, 142, 2)),
         .when = mieByoDatePrinted<1, 2>},
        {.what = "last examination year", .text = mieByoDatePart<2, 0>, .x = 154, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(151, 157, 163, 168.5f, 0)),
         .when = mieByoDatePrinted<2, 0>},
        {.what = "last examination month", .text = mieByoDatePart<2, 1>, .x = 160, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(151, 157, 163, 168.5f, 1)),
         .when = mieByoDatePrinted<2, 1>},
        {.what = "last examination day", .text = mieByoDatePart<2, 2>, .x = 166, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(151, 157, 163, 168.5f, 2)),
         .when = mieByoDatePrinted<2, 2>},
        {.what = "outcome year", .text = mieByoDatePart<3, 0>, .x = 182, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(178, 185, 191, MieByoFrameA4 + 0.2f, 0)),
         .when = mieByoDatePrinted<3, 0>},
        {.what = "outcome month", .text = mieByoDatePart<3, 1>, .x = 188, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(178, 185, 191, MieByoFrameA4 + 0.2f, 1)),
         .when = mieByoDatePrinted<3, 1>},
        {.what = "outcome day", .text = mieByoDatePart<3, 2>, .x = 193.8f, .y = 70, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::between(dateBlankA4(178, 185, 191, MieByoFrameA4 + 0.2f, 2)),
         .when = mieByoDatePrinted<3, 2>},
    };
    return table;
}

// The owner's report and the cause, each wrapped in lines that hang a "。" or "、" at their end.
// On A4 the cause follows the report's lines in the box they share; on B4 each has its own box.
void printMieRinkokuGenin(PrintDevice& device, SindansyoMieSheet& m)
{
    const QString report = m.e.data2().Rinkoku;
    const QString cause = m.e.data2().Genin;
    const float size = m.a4 ? 8.2f : 9;
    bool whole = true;
    if (m.a4) {
        // The cause's first line 1.3 mm below where a line after the report would go at the
        // form's pitch of 2.6, from 85.3 without a report; the report's lines keep as far apart
        // as their type (3.1 mm).
        const float gap = (2.6f + 1.3f) / MojiSlot::apartPitch(size) - 1;
        const MojiFit fit = MojiFit::paragraphs({.right = 93.5f, .bottom = 97.7f}, 19, 2.6f, gap, MojiWrap::Hanging);
        whole = MojiParagraphsProc(device, {report, cause},
                                   {.size = size, .font = Mincho, .x = 40, .y = report.isEmpty() ? 84 + 1.3f : 84}, fit);
    } else {
        const auto fit = [](float bottom) {
            return MojiFit::paragraphs({.right = 118, .bottom = bottom}, 22, 3, 0.5f, MojiWrap::Hanging);
        };
        whole = MojiParagraphsProc(device, QStringList{report},
                                   {.size = size, .font = Mincho, .x = 32, .y = 110}, fit(116.4f));
        whole = MojiParagraphsProc(device, QStringList{cause},
                                   {.size = size, .font = Mincho, .x = 32, .y = 118}, fit(134.3f)) && whole;
    }
    if (!whole)
        m.shortened.append(QStringLiteral("稟告・発病の原因"));
}

// The last calving date, year (without its era), month and day apart.
QString mieBunbenPart(const SindansyoMieSheet& m, int part)
{
    const QString text = SharedUtil::Trim(SindansyoText::dateParts(m.e.data1().BunbenDate).value(part));
    return part == 0 ? SindansyoText::withoutEra(text) : text;
}
QString mieBunbenYear(const SindansyoMieSheet& m) { return mieBunbenPart(m, 0); }
QString mieBunbenMonth(const SindansyoMieSheet& m) { return mieBunbenPart(m, 1); }
QString mieBunbenDay(const SindansyoMieSheet& m) { return mieBunbenPart(m, 2); }
bool mieBunbenSplits(const SindansyoMieSheet& m)
{
    return SindansyoText::dateParts(m.e.data1().BunbenDate).size() == 3;
}
QString mieKumiai(const SindansyoMieSheet& m) { return m.kumiai; }

const MieByoTable& mieBunbenB4()
{
    static const MieByoTable table = {
        {.what = "calving year", .text = mieBunbenYear, .x = 133, .y = 121.2f, .size = 9, .when = mieBunbenSplits},
        {.what = "calving month", .text = mieBunbenMonth, .x = 144, .y = 121.2f, .size = 9, .when = mieBunbenSplits},
        {.what = "calving day", .text = mieBunbenDay, .x = 154, .y = 121.2f, .size = 9, .when = mieBunbenSplits},
        {.what = "union", .text = mieKumiai, .x = 28, .y = 52, .size = 12, .fit = MojiFit::between({27.8f, 54})},
    };
    return table;
}

// On A4 each part of the calving date keeps 0.3 mm short of the "年", "月" or "日" of the drawn
// caption after it.
const MieByoTable& mieBunbenA4()
{
    static const MieByoTable table = {
        {.what = "calving year", .text = mieBunbenYear, .x = 112, .y = 95.8f, .size = 8.5f, .align = PrintAlign::Centre,
         .fit = MojiFit::between({106.5f, 113.6f}), .when = mieBunbenSplits},
        {.what = "calving month", .text = mieBunbenMonth, .x = 122, .y = 95.8f, .size = 8.5f,
         .align = PrintAlign::Centre, .fit = MojiFit::between({116.3f, 123.4f}), .when = mieBunbenSplits},
        {.what = "calving day", .text = mieBunbenDay, .x = 132, .y = 95.8f, .size = 8.5f, .align = PrintAlign::Centre,
         .fit = MojiFit::between({126.1f, 133.2f}), .when = mieBunbenSplits},
        {.what = "union", .text = mieKumiai, .x = 27.5f, .y = 37.5f, .size = 11, .align = PrintAlign::Centre,
         .fit = MojiFit::between({20.2f, 34.8f})},
    };
    return table;
}

} // namespace

const PrintDeparture SindansyoMieByoProc::ByoNamesB4Moved = {
    "三重県 B4", "disease 1, disease 2 on two lines or more", "lines 2.7 apart, 8.5 pt",
    "lines 3.2 apart; smaller where its lines would reach the visit count (x 64) or the next disease",
    "lines of 8.5 pt type 2.7 apart touch"};
const PrintDeparture SindansyoMieByoProc::CalvingA4Moved = {
    "三重県 A4", "calving day", "centred on 132, 95.8",
    "kept 0.3 mm short of the drawn \"日\" (centred on 131.34 for \"12\"); the year and the month likewise of \"年\" and "
    "\"月\"",
    "at 132 a two-digit day stands on the \"日\" of \"最終分娩　年　月　日\""};
const PrintDeparture SindansyoMieByoProc::ReportA4Moved = {
    "三重県 A4", "report on two lines or more", "lines 2.6 apart",
    "lines 3.1 apart; the cause 3.9 mm below the report's last line, as at the place after one line",
    "lines of 8.2 pt type 2.6 apart touch"};
const PrintDeparture SindansyoMieByoProc::ByoNamesA4Moved = {
    "三重県 A4", "disease 1, disease 2 of more than two lines (more than 16 characters)",
    "from 23.5, 69 (76.5), 6 pt, lines 2.7 apart",
    "from 23.5, 67.4 (74.9), 8 pt down to 6 pt, lines as far apart as their type",
    "the third line reaches past the rule under the cell"};

void SindansyoMieByoProc::print(PrintDevice& device, SindansyoMieSheet& m)
{
    ChoiceMark::print(device, m.e.name().Tenki, m.a4 ? TenkiMarksA4 : TenkiMarksB4);
    if (m.a4)
        ChoiceMark::print(device, SharedUtil::Trim(m.e.kotai.Kyosai), HokenMarksA4);
    PrintRowProc(device, m.a4 ? mieKaisuA4() : mieKaisuB4(), m);
    printMieByoNames(device, m);
    PrintRowProc(device, m.a4 ? mieByoCodeA4() : mieByoCodeB4(), m);
    PrintRowProc(device, m.a4 ? mieByoDatesA4() : mieByoDatesB4(), m);
    printMieRinkokuGenin(device, m);
    PrintRowProc(device, m.a4 ? mieBunbenA4() : mieBunbenB4(), m);
}
