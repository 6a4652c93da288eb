/*
 * Wraps a text by character count first, then breaks again by measured width just those lines
 * wider than widthMm, keeping their order.
 */
#include "core/print/tottori_miyazaki/WrapTextFitProc.h"

#include "core/common/MojiPrintShift.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/TextWrapProc.h"
#include "core/print/common/WrapPrintProc.h"

QStringList WrapTextFitProc(PrintDevice& device, const QString& text, int width, float size, int fontNumber,
                            float widthMm)
{
    // TextWidthMm is given no font, so the face must be set on the device before measuring.
    device.setFontName(MojiPrintFace(fontNumber));
    QStringList out;
    for (const QString& line : WrapText::lines(text, width)) {
        if (TextWidthMm(device, line, size) <= widthMm)
            out.append(line);
        else
            out.append(TextWrapProc(device, size, widthMm, line));
    }
    return out;
}
