/*
 * Prints a value on one line at its own point when its measured width lies between the cell's
 * edges, and otherwise wraps it over the cell's width at a size the slot accepts. The trimmed text
 * is what is measured, printed and named as cut.
 */
#include "core/print/common/DrawnCellPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/TextWidthMm.h"
#include "core/print/common/TextWrapProc.h"

#include <algorithm>

bool DrawnCellPrintProc(PrintDevice& device, const QString& face, const QString& text, float size, PrintAlign align,
                        float x, float y, const MojiBox& cell, const FormOffset& offset)
{
    const QString shown = SharedUtil::Trim(text);
    if (shown.isEmpty())
        return true;
    // The width call is given no face, so the face is set before measuring.
    device.setFontName(face);
    const float w = TextWidthMm(device, shown, size);
    const float start = PrintAlignStart(align, x, w);
    if (start >= cell.left && start + w <= cell.right) {
        PrintTextAlignProc(device, face, size, align, 0, shown, x, y, offset);
        return true;
    }
    const float span = cell.right - cell.left;
    const float lx = PrintAlignAnchor(align, cell.left, cell.right);
    const bool whole = MojiSlotFitProc(device, cell.bottom, MojiSlot::FloorSize / size, [&](MojiSlot& slot) {
        const float points = slot.size(size);
        const QStringList lines = TextWrapProc(device, points, span, shown);
        const float pitch = points * 0.3527f + 0.2f;
        const float height = float(device.textHeight(shown)) / PrintPageModel::current().TwipPerMm;
        const float first = std::max((cell.top + cell.bottom) / 2 - pitch * float(lines.size() - 1) / 2,
                                     cell.top + height / 2);
        const PrintWrap wrap(device);
        for (qsizetype i = 0; i < lines.size(); ++i)
            slot.aligned(face, points, align, 0, lines.at(i), lx, first + pitch * float(i), offset);
    });
    if (!whole)
        device.cutValue(shown);
    return whole;
}
