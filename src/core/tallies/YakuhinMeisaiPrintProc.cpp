#include "core/tallies/YakuhinMeisaiPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/ListGyoPrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/PrintRow.h"

#include <algorithm>

namespace {

constexpr int MeisaiRowsPerPage = 24;
constexpr int MeisaiSize = 11;
constexpr int WrapLimit = 18;
constexpr float WrapPitch = 3;

struct Sen
{
    float x1, y1, x2, y2;
    int width;
    int count = 1;
    float dx = 0;
    float dy = 0;
};

// The page form: frame and heading rule, the 23 row rules and the three column rules.
const QList<Sen> FormLines = {
    {20, 50, 190, 50, 7},   {190, 50, 190, 252, 7}, {190, 252, 20, 252, 7}, {20, 252, 20, 50, 7},
    {20, 60, 190, 60, 7},   {20, 68, 190, 68, 4, 23, 0, 8}, {29, 50, 29, 252, 4}, {99, 50, 99, 252, 4},
    {169, 50, 169, 252, 4},
};

constexpr float MeisaiRowHeight = 8;

float rowY(int slot)
{
    return 64.0f + MeisaiRowHeight * float(slot);
}

// What the texts of a page print from: the title's boxes and the number of the page's first slot.
// The page's texts and a tally row's print by the list rule (the table's pens), y the middle of
// the text.
struct MeisaiPage
{
    const YakuhinSyukei::Joken& boxes;
    int number;
};

// The row numbers, numbered on over the pages in every slot.
void meisaiNumbers(PrintDevice& device, const MeisaiPage& p, const PrintRow<MeisaiPage>& row, const QString&, float x,
                   float)
{
    for (int slot = 0; slot < MeisaiRowsPerPage; ++slot)
        MojiFitProc(device, QString::number(p.number + slot), row.at(x, rowY(slot)), row.fit);
}

// A heading of the page's columns: its name.
constexpr PrintRow<MeisaiPage>::Draw MeisaiHead = ListRuledCaption<MeisaiPage>;

const PrintRowTable<MeisaiPage>& meisaiPageRows()
{
    static const PrintRowTable<MeisaiPage> table = {
        {.what = "No", .x = 24.5f, .y = 55, .size = MeisaiSize, .align = PrintAlign::Centre, .draw = MeisaiHead},
        {.what = "薬品名", .x = 65, .y = 55, .size = MeisaiSize, .align = PrintAlign::Centre, .draw = MeisaiHead},
        {.what = "規格・適用", .x = 135, .y = 55, .size = MeisaiSize, .align = PrintAlign::Centre, .draw = MeisaiHead},
        {.what = "数量", .x = 180, .y = 55, .size = MeisaiSize, .align = PrintAlign::Centre, .draw = MeisaiHead},
        {.what = "番号", .x = 24.5f, .size = MeisaiSize, .align = PrintAlign::Centre, .draw = meisaiNumbers},
        {.what = "表題",
         .text =
             [](const MeisaiPage& p) {
                 return QStringLiteral("令和 ") + p.boxes.nen + QStringLiteral(" 年 ") + p.boxes.fromTuki
                        + QStringLiteral(" 月～ ") + p.boxes.toTuki + QStringLiteral(" 月までの薬品使用明細");
             },
         .x = 60, .y = 43, .size = MeisaiSize},
    };
    return table;
}

// The form of a page; number is the row number of its first slot.
void printForm(ListPrintRule& rule, const YakuhinSyukei::Joken& boxes, int number)
{
    for (const Sen& s : FormLines) {
        for (int k = 0; k < s.count; ++k)
            rule.line(s.x1 + s.dx * float(k), s.y1 + s.dy * float(k), s.x2 + s.dx * float(k), s.y2 + s.dy * float(k),
                      s.width);
    }
    PrintRowProc(rule.device(), ListRuledRows(meisaiPageRows(), rule), MeisaiPage{boxes, number});
}

// What a tally row's texts print from. Each keeps inside its cell between the column rules and
// the row's (its box about the slot's middle), wrapped at its characters a line where it is long.
struct MeisaiGyo
{
    const YakuhinSyukei::Row& row;
};

constexpr float MeisaiCellTop = -MeisaiRowHeight / 2;
constexpr float MeisaiCellBottom = MeisaiRowHeight / 2;

// The largest whole size at which two lines WrapPitch apart keep clear of each other: the list's
// 11 pt type is taller than the pitch.
constexpr int MeisaiTwoLineSize = int(WrapPitch * 72 / 25.4f);

// A text the list cuts onto two lines (more than WrapLimit characters, the rest on a second line)
// prints those two lines where the list puts them, y - 1 and y + 2, in the size that keeps them
// apart, where each fits its cell; a longer text, or lines wider than the cell, keep inside the
// cell by the row's fit, which may wrap them otherwise.
// Left and Right are the edges of the row's cell, as its fit keeps it.
template <int Left, int Right>
void meisaiCell(PrintDevice& device, const MeisaiGyo&, const PrintRow<MeisaiGyo>& row, const QString& text, float x,
                float y)
{
    const MojiFit fit = PrintRowFit(row, x - row.x, y - row.y);
    const QStringList lines =
        MojiFontMeasureProc(text, row.size, row.font, MojiMeasure::lines(WrapLimit, MojiWrap::Characters)).lines;
    const float width = float(Right - Left) - 2 * ListPrintRule::Margin;
    const MojiMeasure measure = MojiMeasure::width(MojiPen{MojiFont::face(row.font)});
    const bool twoLines = lines.size() == 2 && std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return MojiFontMeasureProc(line, MeisaiTwoLineSize, row.font, measure).width <= width;
    });
    // The two lines where the list puts them: the row's wrapped cell without its box.
    MojiFitProc(device, text,
                {.size = twoLines ? MeisaiTwoLineSize : row.size, .font = row.font, .x = x, .y = y, .align = row.align},
                twoLines ? fit.withBox({}) : fit);
}

const PrintRowTable<MeisaiGyo>& meisaiRows()
{
    static const PrintRowTable<MeisaiGyo> table = {
        {.what = "薬品名", .text = [](const MeisaiGyo& g) { return g.row.name; }, .x = 32, .size = MeisaiSize,
         .fit = MojiFit::charLines({29, 99, MeisaiCellTop, MeisaiCellBottom}, WrapLimit, WrapPitch),
         .draw = meisaiCell<29, 99>},
        {.what = "規格・適用", .text = [](const MeisaiGyo& g) { return g.row.kikaku; }, .x = 104, .size = MeisaiSize,
         .fit = MojiFit::charLines({99, 169, MeisaiCellTop, MeisaiCellBottom}, WrapLimit, WrapPitch),
         .draw = meisaiCell<99, 169>},
        {.what = "数量", .text = [](const MeisaiGyo& g) { return g.row.suryo; }, .x = 185, .size = MeisaiSize,
         .align = PrintAlign::Right,
         .fit = MojiFit::charLines({169, 190, MeisaiCellTop, MeisaiCellBottom}, WrapLimit, WrapPitch),
         .draw = meisaiCell<169, 190>},
    };
    return table;
}

} // namespace

bool YakuhinMeisaiPrintProc(PrintDevice& device, const QList<YakuhinSyukei::Row>& rows,
                            const YakuhinSyukei::Joken& boxes, float twipPerMm, QString* errorText)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    ListPrintRule rule(device, ListPrintRule::TextY::Middle, 0, 0, twipPerMm);
    printForm(rule, boxes, 1);
    const PrintRowTable<MeisaiGyo> cells = ListRuledRows(meisaiRows(), rule);
    for (int i = 0; i < rows.size(); ++i) {
        const int slot = i % MeisaiRowsPerPage;
        if (i > 0 && slot == 0) {
            device.newPage();
            printForm(rule, boxes, i + 1);
        }
        const float y = rowY(slot);
        PrintRowProc(device, cells, MeisaiGyo{rows.at(i)}, 0, y);
    }
    return device.endDoc(errorText);
}
