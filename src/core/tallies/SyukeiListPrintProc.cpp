/*
 * Prints the list's rows as plain lines on landscape sheets. PageLineProc settles the page and
 * height of each row and calls back, and PrintRowProc then runs the column table over that row's
 * cells at that height. The print objects are shared by all rows through SyukeiGyo, while the
 * table is built once and holds nothing of a particular row.
 */
#include "core/tallies/SyukeiListPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/ListGyoPrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/tallies/PageLineProc.h"

namespace {
// A line of the list as the rows of its table print it.
struct SyukeiGyo
{
    // Both members are references, so the print object and the row must outlive the SyukeiGyo.
    ListGyoPrint& gyo;
    const QStringList& cells;
};
// Col is fixed at compile time, which gives each column a plain function of its own; a cell
// missing from a short row reads as empty text.
template <int Col>
QString syukeiCell(const SyukeiGyo& g)
{
    return g.cells.value(Col);
}

// Each column's text keeps a field's gap short of the next column's start (the list has no rules
// between its columns), the last the landscape sheet's right edge less a margin.
constexpr float SyukeiGap = ListPrintRule::FieldGap;
constexpr float ListLastRight = 287;
constexpr int ListSize = 9;
// Must match the 6 mm step of PageLineProc, which sets the real distance of the lines.
constexpr float ListPitch = 6;

const PrintRowTable<SyukeiGyo>& syukeiRows()
{
    using S = SyukeiGyo;
    // Each draw function carries its right limit, the next column's x less the gap: 地区 starts at
    // 16 and must end by 36 less SyukeiGap. Moving a column means changing its own x and the limit
    // in the entry before it.
    static const PrintRowTable<S> table = {
        {.what = "番号", .text = syukeiCell<0>, .x = 10, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 16 - SyukeiGap>},
        {.what = "地区", .text = syukeiCell<1>, .x = 16, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 36 - SyukeiGap>},
        {.what = "氏名", .text = syukeiCell<2>, .x = 36, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 61 - SyukeiGap>},
        {.what = "農家番号", .text = syukeiCell<3>, .x = 61,
         .fit = MojiFit::byRowDraw(), .draw = ListGyoWhole<S, 76 - SyukeiGap>},
        {.what = "種類", .text = syukeiCell<4>, .x = 76, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 91 - SyukeiGap>},
        {.what = "名号", .text = syukeiCell<5>, .x = 91, .fit = MojiFit::byRowDraw(), .draw = ListGyoMeigou<S, 124 - SyukeiGap>},
        {.what = "耳標番号", .text = syukeiCell<6>, .x = 124,
         .fit = MojiFit::byRowDraw(), .draw = ListGyoWhole<S, 142 - SyukeiGap>},
        {.what = "病名", .text = syukeiCell<7>, .x = 142, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 182 - SyukeiGap>},
        {.what = "病名コード", .text = syukeiCell<8>, .x = 182, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 197 - SyukeiGap>},
        {.what = "初診", .text = syukeiCell<9>, .x = 197, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 209 - SyukeiGap>},
        {.what = "終診", .text = syukeiCell<10>, .x = 209, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 221 - SyukeiGap>},
        {.what = "転帰日", .text = syukeiCell<11>, .x = 221, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 233 - SyukeiGap>},
        {.what = "回数", .text = syukeiCell<12>, .x = 233, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 239 - SyukeiGap>},
        {.what = "転帰", .text = syukeiCell<13>, .x = 239, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 249 - SyukeiGap>},
        {.what = "薬価", .text = syukeiCell<14>, .x = 249, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, 263 - SyukeiGap>},
        {.what = "料金", .text = syukeiCell<15>, .x = 263, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<S, ListLastRight>},
    };
    return table;
}
} // namespace

void SyukeiListPrintProc::print(PrintDevice& device, const QList<QStringList>& rows)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    ListPrintRule rule(device, ListPrintRule::TextY::Bottom);
    ListGyoPrint gyo(rule, ListSize, MojiFont::Mincho, ListPitch);
    // The table gives its entries no y, so this y alone places the line: 21 mm for the first, 195
    // mm for the thirtieth.
    PageLineProc(device, rows.size(), LinesPerPage,
                 [&](qsizetype k, float y) { PrintRowProc(device, syukeiRows(), SyukeiGyo{gyo, rows.at(k)}, 0, y); });
}
