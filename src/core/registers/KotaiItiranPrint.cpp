#include "core/registers/KotaiItiranPrint.h"

#include "core/common/MojiPrintShift.h"
#include "core/common/PrintDevice.h"
#include "core/common/TextShrinkProc.h"

#include <cmath>

namespace {
using MojiFont::GothicFace;
using MojiFont::MinchoFace;
constexpr double LineSize = 11;

// The x of each printed grid column 0 to 8, in millimetres.
constexpr double ColumnX[] = {10, 16, 36, 61, 81, 91, 141, 151, 166};
// Where the last column's text must end: the sheet's right edge less a margin.
constexpr double LastRight = 205;
constexpr double ColumnGap = 0.3;

double lineY(int k)
{
    return 25 + 6.0 * k;
}
} // namespace

void KotaiItiranPrint::printItem(PrintDevice& device, const QString& text, const QString& fontName, double size,
                                 double x, double y, double twipPerMm)
{
    const double h = size * 25 / 72;
    device.setFontName(fontName);
    device.setFontSize(size);
    device.setFontBold(false);
    device.setFontItalic(false);
    device.setCurrentX(std::floor((x - 3.5) * twipPerMm));
    device.setCurrentY(std::floor((y - h - 2) * twipPerMm));
    if (!text.isEmpty())
        device.printText(text);
}

void KotaiItiranPrint::KotaiItiranPrintProc(PrintDevice& device, const QString& nameHyoji,
                                            const QList<QStringList>& rows, double twipPerMm)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    printItem(device, nameHyoji, GothicFace, 12, 10, 18, twipPerMm);
    int k = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (k == LinesPerPage) {
            device.newPage();
            k = 0;
        }
        ++k;
        for (int c = 0; c < 9; ++c) {
            // A text keeps short of the next column: smaller type, then cut.
            const double width = (c < 8 ? ColumnX[c + 1] - ColumnGap : LastRight + 3.5) - ColumnX[c];
            device.setFontName(MinchoFace);
            const auto [text, size] = TextShrinkProc(rows.at(i).value(c), float(LineSize), [&](const QString& t, float s) {
                device.setFontSize(s);
                return device.textWidth(t) / twipPerMm <= width;
            });
            printItem(device, text, MinchoFace, size, ColumnX[c], lineY(k), twipPerMm);
        }
    }
}
