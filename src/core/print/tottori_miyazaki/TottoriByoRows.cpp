#include "core/print/tottori_miyazaki/TottoriByoRows.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/tottori_miyazaki/TottoriGyoProc.h"
#include "core/print/tottori_miyazaki/TottoriSheet.h"

#include <algorithm>
#include <cmath>

namespace {

using MojiFont::Mincho;

constexpr float KumiaiWidth = 50 - 24 - 1.5f;

// Last calving and last insemination (item 15), then the association of the farmer's area.
template <QString KarteData1Record::*Field, int Part>
QString dataDatePart(const TottoriSheet& t)
{
    const QString text = SindansyoText::dateParts(t.e.data1().*Field).value(Part);
    return Part == 0 ? SindansyoText::withoutEra(text) : text;
}

template <QString KarteData1Record::*Field>
bool dataDateSplits(const TottoriSheet& t)
{
    return SindansyoText::dateParts(t.e.data1().*Field).size() == 3;
}

QString kumiaiCode(const TottoriSheet& t)
{
    return t.touKumiai;
}

const TottoriRows& bunbenRows()
{
    static const TottoriRows table = {
        {.what = "last calving, year", .text = dataDatePart<&KarteData1Record::BunbenDate, 0>, .x = 71, .y = 97,
         .size = 8, .when = dataDateSplits<&KarteData1Record::BunbenDate>},
        {.what = "last calving, month", .text = dataDatePart<&KarteData1Record::BunbenDate, 1>, .x = 82, .y = 97,
         .size = 8, .when = dataDateSplits<&KarteData1Record::BunbenDate>},
        {.what = "last calving, day", .text = dataDatePart<&KarteData1Record::BunbenDate, 2>, .x = 90, .y = 97,
         .size = 8, .when = dataDateSplits<&KarteData1Record::BunbenDate>},
        {.what = "last insemination, year", .text = dataDatePart<&KarteData1Record::JyuseiDate, 0>, .x = 72, .y = 105,
         .size = 8, .when = dataDateSplits<&KarteData1Record::JyuseiDate>},
        {.what = "last insemination, month", .text = dataDatePart<&KarteData1Record::JyuseiDate, 1>, .x = 82, .y = 105,
         .size = 8, .when = dataDateSplits<&KarteData1Record::JyuseiDate>},
        {.what = "last insemination, day", .text = dataDatePart<&KarteData1Record::JyuseiDate, 2>, .x = 90, .y = 105,
         .size = 8, .when = dataDateSplits<&KarteData1Record::JyuseiDate>},
        {.what = "association", .text = kumiaiCode, .x = 24, .y = 36, .size = 10, .fit = MojiFit::line(KumiaiWidth)},
    };
    return table;
}

// Disease codes (item 12): the three parts of each disease's code, a third part "0" as "-". The
// first disease without a code (the third: without a name) or with a code beginning "-" ends the
// codes; a code not of three parts prints nothing.
QString tottoriByoCode(const TottoriSheet& t, int d)
{
    return d == 0 ? t.e.name().ByoCode : d == 1 ? t.e.data1().ByoCode2 : t.e.name().ByoCode3;
}

bool tottoriByoCodeStops(const TottoriSheet& t, int d)
{
    const bool missing = d == 2 ? t.e.name().ByoName3.isEmpty() : tottoriByoCode(t, d).isEmpty();
    return missing || tottoriByoCode(t, d).startsWith(QLatin1Char('-'));
}

template <int D>
bool tottoriByoCodePrinted(const TottoriSheet& t)
{
    for (int d = 0; d <= D; ++d) {
        if (tottoriByoCodeStops(t, d))
            return false;
    }
    return tottoriByoCode(t, D).split(QLatin1Char('-')).size() == 3;
}

template <int D, int P>
QString tottoriByoCodePart(const TottoriSheet& t)
{
    const QString part = tottoriByoCode(t, D).split(QLatin1Char('-')).value(P);
    return P == 2 && part == QLatin1String("0") ? QStringLiteral("-") : part;
}

const TottoriRows& byoCodeRows()
{
    static const TottoriRows table = {
        {.what = "disease 1 code, part 1", .text = tottoriByoCodePart<0, 0>, .x = 39.5f, .y = 72,
         .when = tottoriByoCodePrinted<0>},
        {.what = "disease 1 code, part 2", .text = tottoriByoCodePart<0, 1>, .x = 50.5f, .y = 72,
         .when = tottoriByoCodePrinted<0>},
        {.what = "disease 1 code, part 3", .text = tottoriByoCodePart<0, 2>, .x = 63.5f, .y = 72,
         .when = tottoriByoCodePrinted<0>},
        {.what = "disease 2 code, part 1", .text = tottoriByoCodePart<1, 0>, .x = 39.5f, .y = 82,
         .when = tottoriByoCodePrinted<1>},
        {.what = "disease 2 code, part 2", .text = tottoriByoCodePart<1, 1>, .x = 50.5f, .y = 82,
         .when = tottoriByoCodePrinted<1>},
        {.what = "disease 2 code, part 3", .text = tottoriByoCodePart<1, 2>, .x = 63.5f, .y = 82,
         .when = tottoriByoCodePrinted<1>},
        {.what = "disease 3 code, part 1", .text = tottoriByoCodePart<2, 0>, .x = 39.5f, .y = 85.5f,
         .when = tottoriByoCodePrinted<2>},
        {.what = "disease 3 code, part 2", .text = tottoriByoCodePart<2, 1>, .x = 50.5f, .y = 85.5f,
         .when = tottoriByoCodePrinted<2>},
        {.what = "disease 3 code, part 3", .text = tottoriByoCodePart<2, 2>, .x = 63.5f, .y = 85.5f,
         .when = tottoriByoCodePrinted<2>},
    };
    return table;
}

// The size, from size down to MojiFitMinSize in tenths of a point, at which the glyphs of a text
// printed from x end more than the white that parts two values of a line (0.8 mm) before the
// glyphs of the next one printed from nextX (both left-aligned in Mincho).
float sizeBefore(const QString& text, float size, float x, const QString& next, float nextX)
{
    constexpr float FieldGap = 0.9f;
    if (next.isEmpty())
        return size;
    const float limit = nextX + float(MojiPrintInkMm(next, size, Mincho).left()) - FieldGap;
    float fitted = size;
    while (fitted > MojiFitMinSize && x + MojiPrintInkMm(text, fitted, Mincho).right() > limit)
        fitted = float(std::lround(fitted * 10) - 1) / 10;
    return fitted;
}

// One row of disease dates (item 13), from (TottoriSheet::X0, the row's y): onset, first, last examination and
// outcome date in their columns; the last-examination date without SyusinCh, the outcome date
// with an outcome. The onset's day stands 4 mm before the first examination's year (the other
// columns' days 5 mm): a two-digit day is smaller where it would come closer to that year than two
// values of a line may ("14 7" read as one).
struct TottoriByoDate
{
    const TottoriSheet& t;
    int row;
};

using TottoriByoDateRow = PrintRow<TottoriByoDate>;

// The columns' offsets from the year's place.
constexpr float TottoriByoDateCols[] = {1, 17, 34, 51};

template <int D>
QStringList tottoriByoDateParts(const TottoriByoDate& b)
{
    const bool left = (D == 2 && b.t.o.syusinCh) || (D == 3 && b.t.e.name().Tenki == QStringLiteral("未"));
    return left ? QStringList() : SindansyoText::dateParts(b.t.e.byo(b.row).date(D));
}

template <int D>
bool tottoriByoDated(const TottoriByoDate& b)
{
    return tottoriByoDateParts<D>(b).size() == 3;
}

template <int D, int P>
QString tottoriByoDatePart(const TottoriByoDate& b)
{
    return tottoriByoDateParts<D>(b).value(P);
}

template <int D>
void drawTottoriByoDay(PrintDevice& device, const TottoriByoDate& b, const TottoriByoDateRow& row, const QString& day,
                       float x, float y)
{
    constexpr int Next = std::min(D + 1, 3);
    const QString nextYear = D < 3 && tottoriByoDated<Next>(b) ? tottoriByoDatePart<Next, 0>(b) : QString();
    const float size = sizeBefore(day, row.size, x, nextYear, TottoriSheet::X0 + (68 + TottoriByoDateCols[Next]));
    MojiFitProc(device, day, {.size = size, .font = row.font, .x = x, .y = y, .align = row.align}, {});
}

template <int D>
QList<TottoriByoDateRow> tottoriByoDateColumn(const char* what)
{
    const float c = TottoriByoDateCols[D];
    const QString name = QString::fromLatin1(what);
    return {
        {.what = name + QStringLiteral(", year"), .text = tottoriByoDatePart<D, 0>, .x = 68 + c, .size = 9,
         .when = tottoriByoDated<D>},
        {.what = name + QStringLiteral(", month"), .text = tottoriByoDatePart<D, 1>, .x = 75 + c, .size = 9,
         .when = tottoriByoDated<D>},
        {.what = name + QStringLiteral(", day"), .text = tottoriByoDatePart<D, 2>, .x = 80 + c, .size = 9,
         .when = tottoriByoDated<D>, .draw = drawTottoriByoDay<D>},
    };
}

const PrintRowTable<TottoriByoDate>& tottoriByoDateRows()
{
    static const PrintRowTable<TottoriByoDate> table = tottoriByoDateColumn<0>("onset")
                                                       + tottoriByoDateColumn<1>("first examination")
                                                       + tottoriByoDateColumn<2>("last examination")
                                                       + tottoriByoDateColumn<3>("outcome");
    return table;
}

void printByoDateRow(PrintDevice& device, const TottoriSheet& t, int row, float y)
{
    PrintRowProc(device, tottoriByoDateRows(), TottoriByoDate{t, row}, TottoriSheet::X0, TottoriSheet::Y0 + y);
}

void printByoDates(PrintDevice& device, const TottoriSheet& t)
{
    if (t.e.name().HatubyoDate.startsWith(QLatin1Char('.')))
        return;
    printByoDateRow(device, t, SindansyoEpisode::NameRow, 75);
    if (t.o.byoCh && !t.e.data1().HatubyoDate2.startsWith(QLatin1Char('.')))
        printByoDateRow(device, t, SindansyoEpisode::Data1Row, 85);
}

// The first examination slot's top: the history report and the cause end above it.
constexpr float RinkokuBottom = 112;

// History report and cause (item 14); with no report the cause starts as below one line. Both
// keep above the first examination slot, in smaller type and closer lines when they are long.
void printRinkokuGenin(PrintDevice& device, TottoriSheet& t)
{
    const QString rinkoku = t.e.data2().Rinkoku;
    const QString genin = t.e.data2().Genin;
    const bool whole = MojiSlotFitProc(device, RinkokuBottom, MojiSlot::FloorSize / 9, [&](MojiSlot& slot) {
        const float pitch = slot.pitch(3.0f);
        const int width = slot.chars(17);
        int n = 1;
        if (!rinkoku.isEmpty())
            n = TottoriGyoProc::wrapInto(slot, rinkoku, 9, TottoriSheet::X0 + 11, 94, width, pitch,
                                         TottoriGyoProc::Apart::Glyphs);
        if (!genin.isEmpty())
            TottoriGyoProc::wrapInto(slot, genin, 9, TottoriSheet::X0 + 11, 94 + pitch * float(n) + slot.pitch(1), width,
                                     pitch, TottoriGyoProc::Apart::Glyphs);
    });
    if (!whole)
        t.shortened.append(QStringLiteral("稟告・原因"));
}

} // namespace

void TottoriByoRows::print(PrintDevice& device, TottoriSheet& sheet)
{
    PrintRowProc(device, byoCodeRows(), sheet, TottoriSheet::X0, TottoriSheet::Y0);
    printByoDates(device, sheet);
    printRinkokuGenin(device, sheet);
    PrintRowProc(device, bunbenRows(), sheet, TottoriSheet::X0, TottoriSheet::Y0);
}
