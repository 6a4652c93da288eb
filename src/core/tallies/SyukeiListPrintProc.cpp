#include "core/tallies/SyukeiListPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/ListGyoPrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/tallies/PageLineProc.h"
#include "core/tallies/SyukeiList.h"

#include <iterator>

namespace {
// The x of list columns 0 to 15, millimetres.
const float columnX[] = {10, 16, 36, 61, 76, 91, 124, 142, 182, 197, 209, 221, 233, 239, 249, 263};
using MojiFont::Mincho;
// Where the last column's text must end: the landscape sheet's right edge less a margin.
constexpr float ListLastRight = 287;
constexpr int ListSize = 9;
constexpr float ListPitch = 6;
} // namespace

void SyukeiListPrintProc::print(PrintDevice& device, const QList<QStringList>& rows)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    ListPrintRule rule(device, ListPrintRule::TextY::Bottom);
    ListGyoPrint gyo(rule, ListSize, Mincho, ListPitch);
    PageLineProc(device, rows.size(), LinesPerPage, [&](qsizetype k, float y) {
        const int n = int(std::size(columnX));
        // Each column's text keeps a field's gap short of the next column's start: the list has
        // no rules between its columns.
        for (int c = 0; c < n; ++c) {
            const QString text = rows.at(k).value(c);
            const float right = c + 1 < n ? columnX[c + 1] - ListPrintRule::FieldGap : ListLastRight;
            if (c == SyukeiList::Meigou)
                gyo.meigou(text, columnX[c], y, right);
            else if (c == SyukeiList::Code || c == SyukeiList::Mimi)
                gyo.whole(text, c == SyukeiList::Code ? QStringLiteral("農家番号") : QStringLiteral("耳標番号"), columnX[c], y,
                          right);
            else
                gyo.text(text, columnX[c], y, right);
        }
    });
}
