/*
 * Fits one line of text into a width in millimetres by shrinking it first and, failing that, by
 * either cutting its end or leaving it out whole. Both ways take their size from MojiFitSize,
 * which also sets the device's face, so it has to run before a width is measured. Whatever is lost
 * is named on the device, and the bool result tells the caller.
 */
#include "core/print/common/MojiFitPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/TextWidthMm.h"

float MojiFitSize(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, float width)
{
    device.setFontName(MojiFont::face(fontNumber));
    device.setFontBold(false);
    device.setFontItalic(false);
    if (TextWidthMm(device, text, size) <= width)
        return size;
    // No value means that no size fits. The minimum is returned then too, so callers must measure
    // again to know whether the text fits.
    const float fit = TextFitSize(device, width, text, MojiFitMinSize, size).value_or(MojiFitMinSize);
    device.setFontSize(fit);
    return fit;
}

bool MojiWholePrintProc(PrintDevice& device, const QString& name, const QString& text, float size, MojiFont::Number fontNumber,
                        float x, float y, PrintAlign align, float width)
{
    const QString shown = SharedUtil::Trim(text);
    if (shown.isEmpty())
        return true;
    // Tested before anything is drawn, so the cutting loop in MojiFitPrintProc finds nothing to
    // remove from a text that gets past here.
    if (MojiWholeLeftOut(device, name, shown, size, fontNumber, width))
        return false;
    return MojiFitPrintProc(device, shown, size, fontNumber, x, y, align, width);
}

bool MojiWholeLeftOut(PrintDevice& device, const QString& name, const QString& shown, float size, MojiFont::Number fontNumber,
                      float width)
{
    if (shown.isEmpty() || TextWidthMm(device, shown, MojiFitSize(device, shown, size, fontNumber, width)) <= width)
        return false;
    device.cut(name + PrintDevice::cutName(shown));
    return true;
}

bool MojiFitPrintProc(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, float x, float y,
                      PrintAlign align, float width, const QString& name)
{
    // Measured as MojiPrintProc prints it: trimmed.
    QString shown = SharedUtil::Trim(text);
    if (shown.isEmpty())
        return true;
    const float fit = MojiFitSize(device, shown, size, fontNumber, width);
    bool whole = true;
    // The size stays fixed while characters go from the end: ten of 3 mm each in 25 mm leave
    // eight, 24 mm wide. The empty check ends the loop when the width is negative.
    while (!shown.isEmpty() && TextWidthMm(device, shown, fit) > width) {
        shown.chop(1);
        whole = false;
    }
    MojiPrintProc(device, shown, fit, fontNumber, x, y, align);
    // The cut is named with the full text as passed in, not with what was left of it.
    if (!whole && name.isEmpty())
        device.cutValue(text);
    else if (!whole)
        device.cut(name + PrintDevice::cutName(text));
    return whole;
}
