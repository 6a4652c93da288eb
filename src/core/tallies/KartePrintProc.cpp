#include "core/tallies/KartePrintProc.h"

#include "core/chart/KarteBlock.h"
#include "core/common/ByteLenProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/PrintWrap.h"

#include <QList>
#include <cmath>
#include <span>

namespace {

using MojiFont::Mincho;
constexpr float SheetPitch = 34.0f / 12.0f;

// The amounts of a treatment line, right-aligned at 10 pt: standard, drug price, B points.
struct Amount
{
    int field;
    float x;
};
constexpr Amount Amounts[] = {{5, 138}, {7, 157}, {8, 175}};
constexpr float AmountSize = 10;

// The quantity's column, and the stretch the standard keeps to: from a millimetre after the
// quantity to a little short of where the drug price's longest amounts begin.
constexpr float QuantityX = 108;
constexpr float StandardGap = 1;
constexpr float StandardRight = 140;

float headY(int slot)
{
    return 95.5f + 39.0f * float(slot);
}

// The first treatment line of a slot: the head line plus 5 mm, rounded half to even.
float treatmentBase(int slot)
{
    return float(std::nearbyint(headY(slot) + 5.0f));
}

struct KarteSlot
{
    PrintDevice& device;
    const KarteBlock& grid;
    float baseX;
    int r;        // row of the examination's line 0
    float base;   // the first treatment line
    int n = 0;    // text lines used so far by the treatment column

    float y() const { return base + SheetPitch * float(n); }

    void text(const QString& s, float size, float x, float y, PrintAlign align = PrintAlign::Left) const
    {
        MojiFitProc(device, s, {.size = size, .font = Mincho, .x = baseX + x, .y = y, .align = align}, {});
    }
};

// The head values of an examination's line 0. A field written "a,b,..." prints its parts at their
// x only when it has as many parts as the form has places for it.
template <int Field, int Count, int K>
QString kartePart(const KarteSlot& s)
{
    const QStringList parts = s.grid.cell(s.r, Field).split(u',');
    return parts.size() == Count ? parts.at(K) : QString();
}
template <int Field, int Count>
bool karteParts(const KarteSlot& s)
{
    return s.grid.cell(s.r, Field).split(u',').size() == Count;
}

// The examination date "y,m,d" (the chart keeps it "y.m.d"): its month and day.
QStringList karteDate(const KarteSlot& s)
{
    const QStringList date = s.grid.cell(s.r, 2).split(u',');
    return date.size() == 3 ? date : s.grid.cell(s.r, 2).split(u'.');
}
template <int K>
QString karteDatePart(const KarteSlot& s)
{
    return karteDate(s).value(K);
}
bool karteDated(const KarteSlot& s)
{
    return karteDate(s).size() == 3;
}

// Temperature, pulse and respiration "T=..  P=..  R=..": the value after each "=".
template <int K>
QString karteTpr(const KarteSlot& s)
{
    const QString part = s.grid.cell(s.r, 3).split(u' ').value(K);
    return SharedUtil::Trim(part.mid(part.indexOf(u'=') + 1));
}
template <int K>
bool karteTprShown(const KarteSlot& s)
{
    const QStringList parts = s.grid.cell(s.r, 3).split(u' ');
    return parts.size() == 3 && parts.at(K).contains(u'=');
}

const PrintRowTable<KarteSlot>& karteHeadRows()
{
    static const PrintRowTable<KarteSlot> table = {
        {.what = "欄4 の1", .text = kartePart<4, 4, 0>, .x = 10, .size = 9, .when = karteParts<4, 4>},
        {.what = "欄4 の2", .text = kartePart<4, 4, 1>, .x = 17, .size = 9, .when = karteParts<4, 4>},
        {.what = "欄4 の3", .text = kartePart<4, 4, 2>, .x = 25, .size = 9, .when = karteParts<4, 4>},
        {.what = "欄4 の4", .text = kartePart<4, 4, 3>, .x = 35, .size = 9, .when = karteParts<4, 4>},
        {.what = "欄5 の1", .text = kartePart<5, 2, 0>, .x = 54, .size = 9, .when = karteParts<5, 2>},
        {.what = "欄5 の2", .text = kartePart<5, 2, 1>, .x = 64, .size = 9, .when = karteParts<5, 2>},
        {.what = "欄6 の1", .text = kartePart<6, 2, 0>, .x = 83, .size = 9, .when = karteParts<6, 2>},
        {.what = "欄6 の2", .text = kartePart<6, 2, 1>, .x = 93, .size = 9, .when = karteParts<6, 2>},
        {.what = "欄7", .text = [](const KarteSlot& s) { return s.grid.cell(s.r, 7); }, .x = 105, .size = 9},
        {.what = "欄8", .text = [](const KarteSlot& s) { return s.grid.cell(s.r, 8); }, .x = 130, .size = 9},
        {.what = "月", .text = karteDatePart<1>, .x = 7.5f, .y = 5, .size = 9, .when = karteDated},
        {.what = "日", .text = karteDatePart<2>, .x = 20, .y = 5, .size = 9, .when = karteDated},
        {.what = "体温", .text = karteTpr<0>, .x = 3, .y = 10, .size = 9, .when = karteTprShown<0>},
        {.what = "脈拍", .text = karteTpr<1>, .x = 18, .y = 10, .size = 9, .when = karteTprShown<1>},
        {.what = "呼吸", .text = karteTpr<2>, .x = 32, .y = 10, .size = 9, .when = karteTprShown<2>},
    };
    return table;
}

// The pieces a long content prints in: up to 39 characters 19 and the rest, up to 59 19, 19 and
// the rest, beyond that 19, 19, 20 and the rest.
QStringList contentPieces(const QString& t)
{
    const int widths[] = {19, 19, 20};
    const int count = t.size() < 40 ? 2 : t.size() < 60 ? 3 : 4;
    QStringList pieces;
    int at = 0;
    for (int k = 0; k < count - 1; ++k) {
        pieces.append(t.mid(at, widths[k]));
        at += widths[k];
    }
    pieces.append(t.mid(at));
    return pieces;
}

// The content (category and name) of a treatment line; returns the text lines it used.
int printContent(KarteSlot& s, const QStringList& line, float y)
{
    const QString category = line.at(3).count(u':') == 1 ? line.at(3).section(u':', 0, 0) : line.at(3);
    if (category.isEmpty())
        return 0;
    const QString t = line.at(3) + line.at(4);
    const int length = int(t.size());
    QStringList pieces;
    if (ByteLenProc(t) <= 37 || length == 18 || length == 19) {
        pieces = {t};
    } else if (t.count(u':') == 1 && t.indexOf(u':') < 20 && length - t.indexOf(u':') - 1 < 20) {
        pieces = t.split(u':');
    } else {
        pieces = contentPieces(t);
    }
    const PrintWrap wrap(s.device);
    for (int k = 0; k < pieces.size(); ++k)
        s.text(pieces.at(k), 7.5f, k == 0 ? 59 : 61, y + SheetPitch * float(k));
    return int(pieces.size());
}

// The quantity of a treatment line; contentLines is what the content used on this line. Returns
// where the quantity's first line ends (QuantityX when there is none).
float printQuantity(KarteSlot& s, const QStringList& line, float y, int contentLines)
{
    const QString q = line.at(6);
    if (q.isEmpty())
        return QuantityX;
    const bool noCategory = line.at(3).isEmpty();
    // Lines the quantity adds when it takes two lines: all when no content stands beside it,
    // one below a content of one line, none below a longer content.
    const int twoLineGrowth = noCategory ? 2 : contentLines == 1 ? 1 : 0;
    const auto first = [&s, y](const QString& text, float size, float x) {
        s.text(text, size, x, y);
        return x + MojiMeasureProc(s.device, text,
                                   {.size = size, .font = Mincho, .x = x, .y = y, .align = PrintAlign::Left},
                                   MojiMeasure::width()).width;
    };
    if (q.startsWith(QStringLiteral("往診"))) {
        const QStringList parts = q.split(u'：');
        const float end = first(parts.value(0) + u':' + parts.value(1), 7, QuantityX);
        s.text(parts.value(2), 7, QuantityX, y + SheetPitch);
        s.n += twoLineGrowth;
        return end;
    }
    if (q.size() <= 7) {
        s.n += noCategory ? 1 : 0;
        return first(q, 8, QuantityX);
    }
    const float x = noCategory ? 103 : QuantityX;
    if (q.size() <= 10) {
        s.n += noCategory ? 1 : 0;
        return first(q, 7, x);
    }
    const PrintWrap wrap(s.device);
    const float end = first(q.left(10), 7, x);
    s.text(q.mid(10), 7, x, y + SheetPitch);
    s.n += twoLineGrowth;
    return end;
}

// The standard of a treatment line, right-aligned at its amount's x and kept between the quantity
// and the drug price: a text of half-width characters in the amounts' type, one with full-width
// characters in the largest type that keeps off the lines one pitch above and below; smaller,
// then cut, where the stretch is too short.
void printStandard(const KarteSlot& s, const QString& standard, float y, float quantityEnd)
{
    const float size = ByteLenProc(standard) == standard.size() ? AmountSize : MojiSlot::apartSize(SheetPitch);
    const MojiBox box{s.baseX + quantityEnd + StandardGap, s.baseX + StandardRight};
    MojiFitProc(s.device, standard,
                {.size = size, .font = Mincho, .x = s.baseX + Amounts[0].x, .y = y, .align = PrintAlign::Right},
                MojiFit::between(box));
}

void printTreatment(KarteSlot& s, const QStringList& line)
{
    const float y = s.y();
    const int contentLines = printContent(s, line, y);
    s.n += contentLines;
    const float quantityEnd = printQuantity(s, line, y, contentLines);
    printStandard(s, line.at(Amounts[0].field), y, quantityEnd);
    for (const Amount& a : std::span(Amounts).subspan(1))
        s.text(line.at(a.field), AmountSize, a.x, y, PrintAlign::Right);
}

void printPicture(const KarteSlot& s, float y)
{
    const double value = ValueReader::leadingNumber(s.grid.cell(s.r + 8, 2));
    if (value <= 0)
        return;
    float py = y + 5;   // PictPrintProc writes its corrected y back; the slot keeps its own
    PictPrintProc(s.device, int(std::nearbyint(value)), s.baseX + 45, py);
}

} // namespace

void KartePrintProc(PrintDevice& device, const KarteBlock& printGrid, int sheet, float baseX)
{
    if (sheet < 0 || sheet > 4)
        return;
    for (int i = 0; i < 4; ++i) {
        KarteSlot s{device, printGrid, baseX, KarteBlock::sinsatuRow(4 * sheet + i), treatmentBase(i)};
        const float y = headY(i);
        PrintRowProc(device, karteHeadRows(), s, baseX, y);
        for (int line = 1; line <= 7; ++line)
            printTreatment(s, printGrid.row(s.r + line));
        printPicture(s, y);
    }
}
