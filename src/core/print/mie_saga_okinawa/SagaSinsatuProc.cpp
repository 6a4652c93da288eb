#include "core/print/mie_saga_okinawa/SagaSinsatuProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/JikanText.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/SlotFit.h"
#include "core/print/mie_saga_okinawa/SindansyoSagaProc.h"

#include <algorithm>

namespace {

using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;

// A box of the page: its anchor (x from the left base), its first grid row from the page's
// first row, the treatment row pitch, how far below the anchor its PL mark and picture go, and
// the lowest its treatment rows reach: the next box's top; below the lower left box as far again
// as the box above it, below the last box on the right the fee totals (first line at 189.5).
struct SinsatuBox
{
    float x;
    float y;
    float pitch;
    float markDy;
    float pictDy;
    float bottom;
};

const SinsatuBox Boxes[] = {
    {61, 140, 4, 35, 35, 195},          {61, 195, 4, 25, 35, 250},
    {233, 18, 3.6f, 25, 25, 62},        {233, 62, 3.6f, 25, 25, 105.5f},
    {233, 105.5f, 3.6f, 25, 25, 149.5f}, {233, 149.5f, 3.6f, 25, 25, 187.5f},
};

constexpr float TiryoSize = 9;

// One box being printed: its examination's rows, its anchor on the paper.
struct BoxPrint
{
    PrintDevice& device;
    const SindansyoEpisode& e;
    int row;        // grid row of the examination's line 0
    SinsatuBox box;
    float x0;       // the left base

    QString line(int k, int f) const { return e.cell(row + k, f); }
    float X(float dx) const { return x0 + box.x + dx; }
};

// The first house-call row of the box (from 1), 0 when it has none.
int sagaOusinLine(const BoxPrint& b)
{
    for (int k = 1; k <= 7; ++k) {
        if (b.line(k, 3) == QStringLiteral("往診"))
            return k;
    }
    return 0;
}

QString sagaSinsatuDatePart(const BoxPrint& b, int part)
{
    return SharedUtil::Trim(b.line(0, 2).split(QLatin1Char('.')).value(part));
}

template <int I>
QString sagaVital(const BoxPrint& b)
{
    return SindansyoText::vitalValues(b.line(0, 3))[I].value_or(QString());
}
template <int I>
bool sagaVitalGiven(const BoxPrint& b)
{
    return SindansyoText::vitalValues(b.line(0, 3))[I].has_value();
}

// The heading of a box, across from its anchor: the month and day, the start and end time, and
// the temperature, pulse and respiration, each 1 mm short of the next one (the respiration of the
// treatment column at X + 0.5), smaller where it must, so that a long part never runs over the
// next one.
const PrintDeparture SagaVitalDeparture = {
    SindansyoSagaProc::Layout, "temperature, pulse, respiration", "X − 43, X − 28, X − 12.5",
    "the same, smaller where one would come within 1 mm of the next (the respiration of the category at X + 0.5)",
    "\"517.8\" runs into the pulse"};

const PrintRowTable<BoxPrint>& sagaSinsatuHeaderRows()
{
    static const PrintRowTable<BoxPrint> table = {
        {.what = "month", .text = [](const BoxPrint& b) { return sagaSinsatuDatePart(b, 1); }, .x = -59, .y = 2,
         .size = 9, .when = [](const BoxPrint& b) { return b.line(0, 2).split(QLatin1Char('.')).size() > 1; }},
        {.what = "day", .text = [](const BoxPrint& b) { return sagaSinsatuDatePart(b, 2); }, .x = -54, .y = 5,
         .size = 9, .when = [](const BoxPrint& b) { return b.line(0, 2).split(QLatin1Char('.')).size() > 2; }},
        {.what = "time",
         .text = [](const BoxPrint& b) { return SagaSinsatuProc::jikanText(b.line(0, 5), b.line(0, 6)); }, .x = -59,
         .y = 8, .size = 9.5f},
        {.what = "temperature", .text = sagaVital<0>, .x = -43, .y = 3.5f, .fit = {.width = -28 - 1 + 43},
         .when = sagaVitalGiven<0>},
        {.what = "pulse", .text = sagaVital<1>, .x = -28, .y = 3.5f, .fit = {.width = -12.5f - 1 + 28},
         .when = sagaVitalGiven<1>},
        {.what = "respiration", .text = sagaVital<2>, .x = -12.5f, .y = 3.5f, .fit = {.width = 0.5f - 1 + 12.5f},
         .when = sagaVitalGiven<2>},
    };
    return table;
}

// The symptoms and findings in their column, from X - 58 to the treatment rows' column at X + 0.5
// (1 mm short of it), down to the PL test mark and the picture that stand in the column when the
// box has them, else to the next box's top. False when lines were left out.
const PrintDeparture SagaKeikaDeparture = {
    SindansyoSagaProc::Layout, "symptoms and findings", "from X − 58, Y + 12, lines 4 apart",
    "the same, smaller and closer where they would reach the PL test mark, the picture or the next box",
    "the mark, the picture and the next box stand there"};

bool printSagaSinsatuKeika(const BoxPrint& b)
{
    float bottom = b.box.bottom;
    if (b.e.plTested(b.row))
        bottom = std::min(bottom, b.box.y + b.box.markDy);
    if (ValueReader::leadingInt(b.line(8, 2)) > 0)
        bottom = std::min(bottom, b.box.y + b.box.pictDy);
    return SagaSinsatuProc::WrapPrint(b.device, SindansyoText::keikaText(b.e, b.row),
                                      {b.X(-58), b.box.y + 12, b.X(-0.5f), bottom - 0.3f}, 16, 4, 10);
}

// The first house-call row only: "同時診療", or the distance with the row's points as stored.
QString sagaOusin(const BoxPrint& b)
{
    const int k = sagaOusinLine(b);
    return k > 0 ? b.line(k, 4) : QString();
}
bool sagaOusinDistance(const BoxPrint& b)
{
    return sagaOusin(b).split(QLatin1Char('k')).size() == 2;
}

const PrintRowTable<BoxPrint>& sagaSinsatuOusinRows()
{
    static const PrintRowTable<BoxPrint> table = {
        {.what = "house call made together", .text = sagaOusin, .x = 30, .y = 3.5f, .size = 9, .align = Right,
         .when = [](const BoxPrint& b) { return sagaOusin(b) == QStringLiteral("同時診療"); }},
        {.what = "house-call distance",
         .text = [](const BoxPrint& b) { return sagaOusin(b).split(QLatin1Char('k')).at(0); }, .x = 47, .y = 3.5f,
         .size = 9, .when = sagaOusinDistance},
        {.what = "house-call B points", .text = [](const BoxPrint& b) { return b.line(sagaOusinLine(b), 8); },
         .x = 85, .y = 3.5f, .size = 9, .align = Right, .when = sagaOusinDistance},
        {.what = "house-call A points", .text = [](const BoxPrint& b) { return b.line(sagaOusinLine(b), 9); },
         .x = 98, .y = 3.5f, .size = 9, .align = Right, .when = sagaOusinDistance},
    };
    return table;
}

// A wrapped text of the box laid into the slot: lines of width characters (at the slot's scale)
// from y, each kept within mm millimetres (a run of wide letters without a break point that
// fills a line is printed smaller, cut and named at the legible floor); the lines it takes.
int sagaSinsatuWrap(SlotFit& slot, const QString& text, int width, float x, float y, float pitch, float mm)
{
    return slot.lines(GyoWakeLines(text, slot.chars(width), GyoWakeCount::Characters), TiryoSize, Mincho, x, y, pitch,
                      Left, mm);
}

// The amount columns of a treatment row, across from X: the drug price, the B and the A points,
// each ending where the form's column ends and keeping 1 mm short of the column to its left, so
// that two wide amounts never run together. The category keeps 0.5 mm short of the content at
// X + 11, the content's lines (of 15 characters, to X + 58.6) 1 mm short of the drug price's
// column.
constexpr float SagaBunruiWidth = 11 - 0.5f - 0.5f;
constexpr float SagaNaiyoWidth = 60 - 11 - 1;
constexpr MojiBox SagaYakkaColumn{60, 71};
constexpr MojiBox SagaBTenColumn{72, 85};
constexpr MojiBox SagaATenColumn{86, 98};

// An amount of a treatment row in its column (across from X), on the line at y; the fee totals
// of the certificate keep to their columns alike.
const PrintDeparture SagaAmountDeparture = {
    SindansyoSagaProc::Layout, "drug price, B and A points of a treatment row; B and A totals", "ending at their x",
    "ending at their x, smaller where one would come within 1 mm of the column to its left",
    "two wide amounts read as one"};

void sagaTiryoAmount(SlotFit& slot, const BoxPrint& b, const QString& text, const MojiBox& column, float y)
{
    slot.moji(text, slot.size(TiryoSize), Mincho, b.X(column.right), y, Right, {b.X(column.left), b.X(column.right)});
}

// One treatment entry from its first line y, laid into the slot; the lines it takes. A content
// with a standard takes its own lines (wrapped like the standard, never past the drug price),
// the standard and quantity the lines after it.
const PrintDeparture SagaNaiyoDeparture = {
    SindansyoSagaProc::Layout, "treatment content with a standard", "whole on the entry's first line from X + 11",
    "wrapped at 15 characters like the standard, its lines before the standard's",
    "a long content runs over the drug price (X + 60)"};

int printSagaSinsatuTiryo(SlotFit& slot, const BoxPrint& b, int k, float y)
{
    const QString category = SharedUtil::Trim(b.line(k, 3));
    const float pitch = slot.pitch(b.box.pitch);
    int c = 0;
    if (category != QStringLiteral("診療点数無"))
        c = sagaSinsatuWrap(slot, category, 3, b.X(0.5f), y, pitch, SagaBunruiWidth);
    sagaTiryoAmount(slot, b, KingakuFormatProc(b.line(k, 7)), SagaYakkaColumn, y);
    if (b.line(k, 8) != QLatin1String("0"))
        sagaTiryoAmount(slot, b, b.line(k, 8), SagaBTenColumn, y);
    if (b.line(k, 9) != QLatin1String("0"))
        sagaTiryoAmount(slot, b, b.line(k, 9), SagaATenColumn, y);

    const QString content = SharedUtil::Trim(b.line(k, 4));
    const QString standard = SharedUtil::Trim(b.line(k, 5));
    const QString quantity = b.line(k, 6).isEmpty() ? QString() : QStringLiteral("×") + SharedUtil::Trim(b.line(k, 6));
    const auto wrap = [&](const QString& text, float top) {
        return sagaSinsatuWrap(slot, text, 15, b.X(11), top, pitch, SagaNaiyoWidth);
    };
    int t = 0;
    if (ByteLenProc(category) >= 34) {
        t = wrap(content + (b.line(k, 5).isEmpty() ? QString() : QStringLiteral("：") + standard) + quantity, y);
    } else if (!b.line(k, 5).isEmpty()) {
        const int lines = wrap(content, y);
        t = wrap(standard + quantity, y + pitch * float(lines)) + lines;
    } else {
        t = wrap(content + quantity, y) + 1;
    }
    return std::max(c, t);
}

// The treatment rows and PL test marks of a box; the rows are kept above the box's bottom in
// smaller type and closer lines when they are many. False when some had to be cut.
const PrintDeparture SagaTiryoRowsDeparture = {SindansyoSagaProc::Layout, "treatment rows beyond their box",
                                               "down past the box", "the same rows smaller and closer, inside the box",
                                               "the next box stands there"};

bool printSagaSinsatuTiryoRows(const BoxPrint& b)
{
    QList<int> listed;
    for (int k = 1; k <= 7; ++k) {
        const QString category = b.line(k, 3);
        if (category == QStringLiteral("PLテスト結果")) {
            float x = b.X(-28);
            float y = b.box.y + b.box.markDy;
            MarkPrintProc(b.device, b.line(k, 4), x, y);
        } else if (!category.isEmpty() && category != QStringLiteral("往診"))
            listed.append(k);
    }
    return SlotFit::fitPrint(b.device, b.box.bottom, SlotFit::FloorSize / TiryoSize, [&](SlotFit& slot) {
        int lines = 0;
        for (int k : listed)
            lines += printSagaSinsatuTiryo(slot, b, k, b.box.y + 9 + float(lines) * slot.pitch(b.box.pitch));
    });
}

} // namespace

QString SagaSinsatuProc::jikanText(const QString& start, const QString& end)
{
    if (start.isEmpty())
        return QString();
    return JikanText::printed(start) + QStringLiteral("～") + JikanText::printed(end);
}

bool SagaSinsatuProc::WrapPrint(PrintDevice& device, const QString& text, const WrapBox& box, int width, float pitch,
                                float size)
{
    const auto lines = [](const QString& t, int chars) { return GyoWakeLines(t, chars, GyoWakeCount::Characters); };
    return WrapBoxPrintProc(device, {text}, box, {size, Mincho, width, pitch, 0, lines}).whole;
}

QStringList SagaSinsatuProc::print(PrintDevice& device, const SindansyoEpisode& episode, int page, float x0)
{
    QStringList shortened;
    const int boxes = page == 3 ? 2 : 6;
    for (int i = 0; i < boxes; ++i) {
        const BoxPrint b{device, episode, 4 + 66 * page + 11 * i, Boxes[i], x0};
        PrintRowProc(device, sagaSinsatuHeaderRows(), b, b.X(0), b.box.y);
        if (!printSagaSinsatuKeika(b))
            shortened.append(QStringLiteral("第%1回（%2）の現症経過").arg(b.line(0, 1), b.line(0, 2)));
        PrintRowProc(device, sagaSinsatuOusinRows(), b, b.X(0), b.box.y);
        if (!printSagaSinsatuTiryoRows(b))
            shortened.append(QStringLiteral("第%1回（%2）の処置").arg(b.line(0, 1), b.line(0, 2)));
        float y = b.box.y + b.box.pictDy;
        PictPrintProc(device, ValueReader::leadingInt(b.line(8, 2)), b.X(-15), y);
    }
    return shortened;
}

QList<PrintDeparture> SagaSinsatuProc::departures()
{
    return {SagaKeikaDeparture, SagaNaiyoDeparture, SagaTiryoRowsDeparture, SagaAmountDeparture, SagaVitalDeparture};
}
