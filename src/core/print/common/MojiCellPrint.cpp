/*
 * Prints one value in its cell, untouched at its point when it stays between the edges there, and
 * otherwise set anew in the whole cell. The trimmed text is measured in the face it prints in.
 * When it would leave the cell, GyoWakeFitLines chooses the size and the lines, and each line goes
 * to MojiPrintProc at a start worked out from its own width. Text left out is both named on the
 * device and told by the return value.
 */
#include "core/print/common/MojiCellPrint.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/TextWidthMm.h"

#include <limits>

namespace {

// Where a line w wide starts in the cell: at its left, ending at its right, or centred in it.
float cellLineStart(PrintAlign align, const MojiCell& cell, float w)
{
    switch (align) {
    case PrintAlign::Right:
    case PrintAlign::RightBytes: return cell.right - w;
    case PrintAlign::Centre: return (cell.left + cell.right - w) / 2;
    case PrintAlign::DigitBox:
    case PrintAlign::LeftShifted:
    case PrintAlign::Left:
    case PrintAlign::Spread: return cell.left;
    }
    return cell.left;
}

} // namespace

bool MojiCellPrint(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, float x, float y, PrintAlign align,
                   const MojiCell& cell)
{
    const QString shown = SharedUtil::Trim(text);
    if (shown.isEmpty())
        return true;
    // TextWidthMm is given no face, so the device must have it set before the first measurement.
    device.setFontName(MojiFont::face(fontNumber));
    device.setFontBold(false);
    device.setFontItalic(false);
    // Where MojiPrintProc starts the text for its alignment.
    const float start = x - float(MojiPrintShiftMm(shown, size, fontNumber, align));
    if (start >= cell.left && start + TextWidthMm(device, shown, size) <= cell.right) {
        MojiPrintProc(device, shown, size, fontNumber, x, y, align);
        return true;
    }
    // The unbounded character count leaves the width alone to break the lines. A single line has
    // no neighbour, so only two or more are held to the pitch.
    const GyoWakeFit fit = GyoWakeFitLines(
        device, shown, std::numeric_limits<int>::max(), size, fontNumber, cell.right - cell.left,
        [&cell](int lines, float s) { return lines <= cell.maxLines && (lines == 1 || MojiSlot::apartPitch(s) <= cell.pitch); });
    // The block is centred on y: three lines at pitch 4 around 100 stand at 96, 100 and 104, and
    // one line stays on y.
    const float first = y - float(fit.lines.size() - 1) * cell.pitch / 2;
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < fit.lines.size(); ++i) {
        const QString& line = fit.lines.at(i);
        const float w = TextWidthMm(device, line, fit.size);
        const float lx = cellLineStart(align, cell, w);
        // The alignment is already in lx, so the line prints as Left; passing align would shift it
        // again.
        MojiPrintProc(device, line, fit.size, fontNumber, lx, first + float(i) * cell.pitch, PrintAlign::Left);
    }
    if (fit.cut)
        device.cutValue(shown);
    return !fit.cut;
}
