#include "core/print/common/MojiFitPrintProc.h"

#include "core/common/MojiPrintProc.h"
#include "core/common/MojiPrintShift.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/TextFitProc.h"

float MojiFitSize(PrintDevice& device, const QString& text, float size, int fontNumber, float width)
{
    device.setFontName(MojiPrintFace(fontNumber));
    device.setFontBold(false);
    device.setFontItalic(false);
    if (TextWidthMm(device, text, size) <= width)
        return size;
    const float fit = TextFitSize(device, width, text, MojiFitMinSize, size).value_or(MojiFitMinSize);
    device.setFontSize(fit);
    return fit;
}

bool MojiFitPrintProc(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y,
                      int align, float width)
{
    // Measured as MojiPrintProc prints it: trimmed.
    QString shown = SharedUtil::Trim(text);
    if (shown.isEmpty())
        return true;
    const float fit = MojiFitSize(device, shown, size, fontNumber, width);
    bool whole = true;
    while (!shown.isEmpty() && TextWidthMm(device, shown, fit) > width) {
        shown.chop(1);
        whole = false;
    }
    MojiPrintProc(device, shown, fit, fontNumber, x, y, align, 0);
    return whole;
}
