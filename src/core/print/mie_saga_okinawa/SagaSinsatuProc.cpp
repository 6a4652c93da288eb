#include "core/print/mie_saga_okinawa/SagaSinsatuProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/JikanText.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/mie_saga_okinawa/SindansyoSagaProc.h"

#include <algorithm>

namespace {

using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;

// A box of the page: its anchor (x from the left base, y from the paper's top), the origin of
// its rows, and the lowest its treatment rows reach: the next box's top; below the lower left box
// as far again as the box above it, below the last box on the right the fee totals (first line at
// 189.5). The two boxes on the left are taller than the four on the right.
struct SinsatuBox
{
    float x;
    float y;
    float bottom;
};

const SinsatuBox Boxes[] = {
    {.x = 61, .y = 140, .bottom = 195},     {.x = 61, .y = 195, .bottom = 250},
    {.x = 233, .y = 18, .bottom = 62},      {.x = 233, .y = 62, .bottom = 105.5f},
    {.x = 233, .y = 105.5f, .bottom = 149.5f}, {.x = 233, .y = 149.5f, .bottom = 187.5f},
};

constexpr float TiryoSize = 9;
// The first treatment row's line below the anchor.
constexpr float TiryoTop = 9;

// One box being printed: its examination's rows, its anchor on the paper.
struct BoxPrint
{
    PrintDevice& device;
    const SindansyoEpisode& e;
    int row;        // grid row of the examination's line 0
    int index;      // the box on the page, from 0
    SinsatuBox box;
    float x0;       // the left base
    QStringList& shortened;

    SinsatuBlock sinsatu() const { return e.sinsatuAt(row); }
    TiryoLine tiryo(int k) const { return e.tiryoAt(row, k); }
    float X(float dx) const { return x0 + box.x + dx; }
    // The tall boxes on the left keep their treatment rows 4 mm apart, those on the right 3.6.
    bool left() const { return index < 2; }
    float pitch() const { return left() ? 4 : 3.6f; }
    QString named(const QString& what) const
    {
        return QStringLiteral("第%1回（%2）の%3").arg(sinsatu().SinsatuBango, sinsatu().SinsatuDate, what);
    }
};

using BoxRow = PrintRow<BoxPrint>;
using BoxRows = PrintRowTable<BoxPrint>;

// The first house-call row of the box (from 1), 0 when it has none.
int sagaOusinLine(const BoxPrint& b)
{
    for (int k = 1; k <= 7; ++k) {
        if (b.tiryo(k).text(TiryoLine::Bunrui) == QStringLiteral("往診"))
            return k;
    }
    return 0;
}

QString sagaSinsatuDatePart(const BoxPrint& b, int part)
{
    return SharedUtil::Trim(b.sinsatu().SinsatuDate.split(QLatin1Char('.')).value(part));
}

template <int I>
QString sagaVital(const BoxPrint& b)
{
    return SindansyoText::vitalValues(b.sinsatu().Tpr)[I].value_or(QString());
}
template <int I>
bool sagaVitalGiven(const BoxPrint& b)
{
    return SindansyoText::vitalValues(b.sinsatu().Tpr)[I].has_value();
}

// The PL test mark in the column of the symptoms, and the picture at its right: lower in the first
// box (the mark) and in the boxes on the left (the picture), from the anchor. Every PL test line
// of the box prints its mark there.
bool sagaPlTested(const BoxPrint& b)
{
    return b.e.plTested(b.row);
}
bool sagaPictured(const BoxPrint& b)
{
    return ValueReader::leadingInt(b.sinsatu().PictNb) > 0;
}

void sagaMarkDraw(PrintDevice& device, const BoxPrint& b, const BoxRow&, const QString&, float x, float y)
{
    for (int k = 1; k <= 7; ++k) {
        if (b.tiryo(k).text(TiryoLine::Bunrui) == QStringLiteral("PLテスト結果")) {
            float mx = x;
            float my = y;
            MarkPrintProc(device, b.tiryo(k).text(TiryoLine::Naiyo), mx, my);
        }
    }
}

void sagaPictDraw(PrintDevice& device, const BoxPrint& b, const BoxRow&, const QString&, float x, float y)
{
    PictPrintProc(device, ValueReader::leadingInt(b.sinsatu().PictNb), x, y);
}

const BoxRows& sagaSinsatuMarkRows()
{
    static const BoxRows table = {
        {.what = "PL test mark", .x = -28, .y = 35,
         .when = [](const BoxPrint& b) { return b.index == 0; }, .draw = sagaMarkDraw},
        {.what = "PL test mark", .x = -28, .y = 25,
         .when = [](const BoxPrint& b) { return b.index != 0; }, .draw = sagaMarkDraw},
    };
    return table;
}

const BoxRows& sagaSinsatuPictRows()
{
    static const BoxRows table = {
        {.what = "picture", .x = -15, .y = 35, .when = [](const BoxPrint& b) { return b.left(); }, .draw = sagaPictDraw},
        {.what = "picture", .x = -15, .y = 25, .when = [](const BoxPrint& b) { return !b.left(); },
         .draw = sagaPictDraw},
    };
    return table;
}

// The top on the paper of the first row of table that prints in the box (its bottom when none does).
float sagaRowTop(const BoxRows& table, const BoxPrint& b)
{
    for (const BoxRow& row : table) {
        if (row.printed(b))
            return b.box.y + row.y;
    }
    return b.box.bottom;
}

// The symptoms and findings in their column, from X - 58 to the treatment rows' column at X + 0.5
// (1 mm short of it), in lines of 16 characters 4 mm apart, down to the PL test mark and the
// picture that stand in the column when the box has them, else to the next box's top; what is
// left out is named. The row's draw fits them.
constexpr int SagaKeikaChars = 16;
constexpr float SagaKeikaPitch = 4;
void sagaKeikaDraw(PrintDevice& device, const BoxPrint& b, const BoxRow& row, const QString& text, float x, float y)
{
    float bottom = b.box.bottom;
    if (sagaPlTested(b))
        bottom = std::min(bottom, sagaRowTop(sagaSinsatuMarkRows(), b));
    if (sagaPictured(b))
        bottom = std::min(bottom, sagaRowTop(sagaSinsatuPictRows(), b));
    if (!SagaSinsatuProc::WrapPrint(device, text, x, y, {.right = b.X(-0.5f), .bottom = bottom - 0.3f},
                                    SagaKeikaChars, SagaKeikaPitch, row.size))
        b.shortened.append(b.named(QStringLiteral("現症経過")));
}

// The heading of a box, across from its anchor: the month and day, the start and end time, and
// the temperature, pulse and respiration, each 1 mm short of the next one (the respiration of the
// treatment column at X + 0.5), smaller where it must, so that a long part never runs over the
// next one; then the symptoms and findings below them.
const FormPlace SagaVitalMoved = {.x = -43, .y = 3.5f, .why = "\"517.8\" runs into the pulse"};

const BoxRows& sagaSinsatuHeaderRows()
{
    static const BoxRows table = {
        {.what = "month", .text = [](const BoxPrint& b) { return sagaSinsatuDatePart(b, 1); }, .x = -59, .y = 2,
         .size = 9,
         .when = [](const BoxPrint& b) { return b.sinsatu().SinsatuDate.split(QLatin1Char('.')).size() > 1; }},
        {.what = "day", .text = [](const BoxPrint& b) { return sagaSinsatuDatePart(b, 2); }, .x = -54, .y = 5,
         .size = 9,
         .when = [](const BoxPrint& b) { return b.sinsatu().SinsatuDate.split(QLatin1Char('.')).size() > 2; }},
        {.what = "time",
         .text = [](const BoxPrint& b) {
             const SinsatuBlock sinsatu = b.sinsatu();
             return SagaSinsatuProc::jikanText(sinsatu.StartTime, sinsatu.EndTime);
         },
         .x = -59, .y = 8, .size = 9.5f},
        {.what = "temperature", .text = sagaVital<0>, .x = -43, .y = 3.5f, .fit = MojiFit::line(-28 - 1 + 43),
         .when = sagaVitalGiven<0>, .moved = SagaVitalMoved},
        {.what = "pulse", .text = sagaVital<1>, .x = -28, .y = 3.5f, .fit = MojiFit::line(-12.5f - 1 + 28),
         .when = sagaVitalGiven<1>},
        {.what = "respiration", .text = sagaVital<2>, .x = -12.5f, .y = 3.5f, .fit = MojiFit::line(0.5f - 1 + 12.5f),
         .when = sagaVitalGiven<2>},
        {.what = "symptoms and findings",
         .text = [](const BoxPrint& b) { return SindansyoText::keikaText(b.e, b.row); }, .x = -58, .y = 12,
         .fit = MojiFit::byRowDraw(), .draw = sagaKeikaDraw,
         .moved = {.x = -58, .y = 12, .why = "the mark, the picture and the next box stand there"}},
    };
    return table;
}

// The first house-call row only: "同時診療", or the distance with the row's points as stored.
QString sagaOusin(const BoxPrint& b)
{
    const int k = sagaOusinLine(b);
    return k > 0 ? b.tiryo(k).text(TiryoLine::Naiyo) : QString();
}
bool sagaOusinDistance(const BoxPrint& b)
{
    return sagaOusin(b).split(QLatin1Char('k')).size() == 2;
}

const BoxRows& sagaSinsatuOusinRows()
{
    static const BoxRows table = {
        {.what = "house call made together", .text = sagaOusin, .x = 30, .y = 3.5f, .size = 9, .align = Right,
         .when = [](const BoxPrint& b) { return sagaOusin(b) == QStringLiteral("同時診療"); }},
        {.what = "house-call distance",
         .text = [](const BoxPrint& b) { return sagaOusin(b).split(QLatin1Char('k')).at(0); }, .x = 47, .y = 3.5f,
         .size = 9, .when = sagaOusinDistance},
        {.what = "house-call B points",
         .text = [](const BoxPrint& b) { return b.tiryo(sagaOusinLine(b)).text(TiryoLine::BTen); },
         .x = 85, .y = 3.5f, .size = 9, .align = Right, .when = sagaOusinDistance},
        {.what = "house-call A points",
         .text = [](const BoxPrint& b) { return b.tiryo(sagaOusinLine(b)).text(TiryoLine::ATen); },
         .x = 98, .y = 3.5f, .size = 9, .align = Right, .when = sagaOusinDistance},
    };
    return table;
}

// A text cut into lines of chars characters as they stand (MojiWrap::Characters).
QStringList sagaSinsatuLines(PrintDevice& device, const QString& text, int chars)
{
    const MojiMeasure rule = MojiMeasure::lines(chars, MojiWrap::Characters);
    return MojiMeasureProc(device, text, {.size = TiryoSize, .font = Mincho, .x = 0, .y = 0, .align = Left}, rule).lines;
}

// A wrapped text of the box laid into the slot: lines of width characters (at the slot's scale)
// from y, each kept within mm millimetres (a run of wide letters without a break point that
// fills a line is printed smaller, cut and named at the legible floor); the lines it takes.
int sagaSinsatuWrap(MojiSlot& slot, const QString& text, int width, float x, float y, float pitch, float mm)
{
    return slot.lines(sagaSinsatuLines(slot.device(), text, slot.chars(width)), TiryoSize, Mincho, x, y, pitch, Left,
                      mm);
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

// The category in its column, three characters a line at the slot's scale: in as many lines as
// the line-breaking rule takes there, of even length, so that its words stay whole where a line
// holds them ("点滴" over "注射", not "点滴注" over "射"); all its lines in one size, the largest up
// to the slot's at which each keeps within the column.
int sagaBunruiWrap(MojiSlot& slot, const QString& category, float x, float y, float pitch)
{
    QStringList lines = sagaSinsatuLines(slot.device(), category, slot.chars(3));
    if (lines.size() > 1) {
        const int even = int((category.size() + lines.size() - 1) / lines.size());
        const QStringList evened = sagaSinsatuLines(slot.device(), category, even);
        if (evened.size() == lines.size())
            lines = evened;
    }
    float size = slot.size(TiryoSize);
    for (const QString& line : lines)
        size = std::min(
            size, MojiMeasureProc(slot.device(), line,
                                  {.size = size, .font = Mincho, .x = x, .y = y, .align = Left},
                                  MojiMeasure::line(SagaBunruiWidth))
                      .size);
    return slot.lines(lines, size / slot.scale(), Mincho, x, y, pitch, Left, SagaBunruiWidth);
}

// An amount of a treatment row in its column (across from X), on the line at y; the fee totals
// of the certificate keep to their columns alike.
const PrintDeparture SagaAmountDeparture = {
    SindansyoSagaProc::Layout, "drug price, B and A points of a treatment row; B and A totals", "ending at their x",
    "ending at their x, smaller where one would come within 1 mm of the column to its left",
    "two wide amounts read as one"};

void sagaTiryoAmount(MojiSlot& slot, const BoxPrint& b, const QString& text, const MojiBox& column, float y)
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

int printSagaSinsatuTiryo(MojiSlot& slot, const BoxPrint& b, int k, float y)
{
    const QString category = SharedUtil::Trim(b.tiryo(k).text(TiryoLine::Bunrui));
    const float pitch = slot.pitch(b.pitch());
    int c = 0;
    if (category != QStringLiteral("診療点数無"))
        c = sagaBunruiWrap(slot, category, b.X(0.5f), y, pitch);
    sagaTiryoAmount(slot, b, KingakuFormatProc(b.tiryo(k).text(TiryoLine::Yakka)), SagaYakkaColumn, y);
    if (b.tiryo(k).text(TiryoLine::BTen) != QLatin1String("0"))
        sagaTiryoAmount(slot, b, b.tiryo(k).text(TiryoLine::BTen), SagaBTenColumn, y);
    if (b.tiryo(k).text(TiryoLine::ATen) != QLatin1String("0"))
        sagaTiryoAmount(slot, b, b.tiryo(k).text(TiryoLine::ATen), SagaATenColumn, y);

    const QString content = SharedUtil::Trim(b.tiryo(k).text(TiryoLine::Naiyo));
    const QString standard = SharedUtil::Trim(b.tiryo(k).text(TiryoLine::Kikaku));
    const QString suryo = b.tiryo(k).text(TiryoLine::Suryo);
    const QString quantity = suryo.isEmpty() ? QString() : QStringLiteral("×") + SharedUtil::Trim(suryo);
    const auto wrap = [&](const QString& text, float top) {
        return sagaSinsatuWrap(slot, text, 15, b.X(11), top, pitch, SagaNaiyoWidth);
    };
    int t = 0;
    if (ByteLenProc(category) >= 34) {
        t = wrap(content + (b.tiryo(k).text(TiryoLine::Kikaku).isEmpty() ? QString() : QStringLiteral("：") + standard)
                     + quantity,
                 y);
    } else if (!b.tiryo(k).text(TiryoLine::Kikaku).isEmpty()) {
        const int lines = wrap(content, y);
        t = wrap(standard + quantity, y + pitch * float(lines)) + lines;
    } else {
        t = wrap(content + quantity, y) + 1;
    }
    return std::max(c, t);
}

// The treatment rows and PL test marks of a box; the rows are kept above the box's bottom in
// smaller type and closer lines when they are many.
const PrintDeparture SagaTiryoRowsDeparture = {SindansyoSagaProc::Layout, "treatment rows beyond their box",
                                               "down past the box", "the same rows smaller and closer, inside the box",
                                               "the next box stands there"};

// The treatment rows of a box; a row that does not fit even in the smallest type is left out,
// named by its text.
void printSagaSinsatuTiryoRows(const BoxPrint& b)
{
    QList<int> listed;
    for (int k = 1; k <= 7; ++k) {
        const QString category = b.tiryo(k).text(TiryoLine::Bunrui);
        if (!category.isEmpty() && category != QStringLiteral("往診") && category != QStringLiteral("PLテスト結果"))
            listed.append(k);
    }
    QList<int> left;
    MojiSlotFitProc(b.device, b.box.bottom, MojiSlot::FloorSize / TiryoSize, [&](MojiSlot& slot) {
        left.clear();
        int lines = 0;
        for (int k : listed) {
            lines += printSagaSinsatuTiryo(slot, b, k, b.box.y + TiryoTop + float(lines) * slot.pitch(b.pitch()));
            if (slot.bottom() > b.box.bottom)
                    left.append(k);
        }
    });
    for (const int k : left)
        b.shortened.append(b.named(SindansyoPrintRun::tiryoCut(QStringLiteral("処置"), b.tiryo(k))));
}

} // namespace

QString SagaSinsatuProc::jikanText(const QString& start, const QString& end)
{
    if (start.isEmpty())
        return QString();
    return JikanText::printed(start) + QStringLiteral("～") + JikanText::printed(end);
}

bool SagaSinsatuProc::WrapPrint(PrintDevice& device, const QString& text, float x, float y, const MojiBox& box,
                                int width, float pitch, float size)
{
    return MojiParagraphsProc(device, QStringList{text},
                              {.size = size, .font = Mincho, .x = x, .y = y},
                              MojiFit::paragraphs({.right = box.right, .bottom = box.bottom}, width, pitch, 0, MojiWrap::Characters))
        .whole;
}

QStringList SagaSinsatuProc::print(PrintDevice& device, const SindansyoEpisode& episode, int page, float x0)
{
    QStringList shortened;
    const int boxes = page == 3 ? 2 : 6;
    for (int i = 0; i < boxes; ++i) {
        const BoxPrint b{device, episode, 4 + 66 * page + 11 * i, i, Boxes[i], x0, shortened};
        PrintRowProc(device, sagaSinsatuHeaderRows(), b, b.X(0), b.box.y);
        PrintRowProc(device, sagaSinsatuOusinRows(), b, b.X(0), b.box.y);
        PrintRowProc(device, sagaSinsatuMarkRows(), b, b.X(0), b.box.y);
        printSagaSinsatuTiryoRows(b);
        PrintRowProc(device, sagaSinsatuPictRows(), b, b.X(0), b.box.y);
    }
    return shortened;
}

QList<PrintDeparture> SagaSinsatuProc::departures()
{
    const QString layout = QString::fromUtf8(SindansyoSagaProc::Layout);
    return {SindansyoSagaProc::rowDeparture(layout, sagaSinsatuHeaderRows(), "symptoms and findings",
                                            "symptoms and findings", "from X − 58, Y + 12, lines 4 apart",
                                            "the same, smaller and closer where they would reach the PL test "
                                            "mark, the picture or the next box"),
            SagaNaiyoDeparture, SagaTiryoRowsDeparture, SagaAmountDeparture,
            SindansyoSagaProc::rowDeparture(layout, sagaSinsatuHeaderRows(), "temperature",
                                            "temperature, pulse, respiration", "X − 43, X − 28, X − 12.5",
                                            "the same, smaller where one would come within 1 mm of the next (the "
                                            "respiration of the category at X + 0.5)")};
}
