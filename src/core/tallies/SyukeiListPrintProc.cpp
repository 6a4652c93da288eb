#include "core/tallies/SyukeiListPrintProc.h"

#include "core/common/MojiPrintShift.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/ListPrintRule.h"
#include "core/tallies/PageLineProc.h"

#include <iterator>

namespace {
// The x of list columns 0 to 15, millimetres.
const float columnX[] = {10, 16, 36, 61, 76, 91, 124, 142, 182, 197, 209, 221, 233, 239, 249, 263};
using MojiFont::Mincho;
// Where the last column's text must end: the landscape sheet's right edge less a margin.
constexpr float ListLastRight = 287;
} // namespace

void SyukeiListPrintProc::print(PrintDevice& device, const QList<QStringList>& rows)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    ListPrintRule rule(device, ListPrintRule::TextY::Bottom);
    PageLineProc(device, rows.size(), LinesPerPage, [&](qsizetype k, float y) {
        const int n = int(std::size(columnX));
        // Each column's text keeps short of the next column's start.
        for (int c = 0; c < n; ++c)
            rule.fitted(rows.at(k).value(c), 9, Mincho, ListPrintRule::Start, columnX[c], y,
                        columnX[c] - 1, c + 1 < n ? columnX[c + 1] : ListLastRight);
    });
}
