/*
 * Prints the table of per-member totals, one line for each row. print() sets the paper, then
 * PageLineProc hands back a row index and a y for each line, and PrintRowProc draws that row from
 * a fixed table of columns. The document is not ended here.
 */
#include "core/tallies/BetuPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/PrintRow.h"
#include "core/tallies/PageLineProc.h"

namespace {

// A member's line of the totals, each text at its x by its alignment, kept between its column's
// edges, y the line's middle.
using BetuGyo = QStringList;
const MojiPen BetuPen{QStringLiteral("ＭＳ Ｐ明朝"), {}};

// Cell 0 has no entry, which is what keeps the row number off the paper. The fit ranges leave a
// gap between neighbours, such as 42.5 to 43, and the sheets' range reaches 7 to either side of
// its centre, 50.
const PrintRowTable<BetuGyo>& betuRows()
{
    static const PrintRowTable<BetuGyo> table = {
        {.what = "氏名", .text = [](const BetuGyo& g) { return g.value(1); }, .x = 10, .size = 11,
         .fit = MojiFit::drawnBetween(BetuPen, {10, 42.5f})},
        {.what = "枚数", .text = [](const BetuGyo& g) { return g.value(2); }, .x = 50, .size = 11,
         .align = PrintAlign::Centre, .fit = MojiFit::drawnBetween(BetuPen, {43, 57})},
        {.what = "金額", .text = [](const BetuGyo& g) { return g.value(3); }, .x = 80, .size = 11,
         .align = PrintAlign::Right, .fit = MojiFit::drawnBetween(BetuPen, {58, 80})},
        {.what = "提出月", .text = [](const BetuGyo& g) { return g.value(4); }, .x = 90, .size = 11,
         .align = PrintAlign::Right, .fit = MojiFit::drawnBetween(BetuPen, {81, 90})},
    };
    return table;
}

} // namespace

void BetuPrintProc::print(PrintDevice& device, const QList<QStringList>& rows)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    PageLineProc(device, rows.size(), LinesPerPage,
                 [&](qsizetype k, float y) { PrintRowProc(device, betuRows(), rows.at(k), 0, y); });
}
