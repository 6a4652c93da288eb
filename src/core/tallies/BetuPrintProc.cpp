#include "core/tallies/BetuPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/PrintTextFitProc.h"
#include "core/tallies/PageLineProc.h"

namespace {

// A column's text at x by its alignment, kept between left and right.
struct BetuCell
{
    int column;
    int align;
    float x;
    float left, right;
};
const BetuCell cells[] = {{1, 2, 10, 10, 42.5f}, {2, 3, 50, 43, 57}, {3, 4, 80, 58, 80}, {4, 4, 90, 81, 90}};
const QString Face = QStringLiteral("ＭＳ Ｐ明朝");

} // namespace

void BetuPrintProc::print(PrintDevice& device, const QList<QStringList>& rows)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    PageLineProc(device, rows.size(), LinesPerPage, [&](qsizetype k, float y) {
        for (const BetuCell& c : cells)
            PrintTextFitProc(device, Face, 11, c.align, rows.at(k).value(c.column), c.x, y, c.left, c.right, FormOffset{});
    });
}
