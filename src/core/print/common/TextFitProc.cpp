/*
 * Fits a text into a form cell, on one line if a permitted size allows it and otherwise on two.
 * TextFitSize searches the sizes, and TextFitProc prints at the size found or wraps the text with
 * TextWrapProc. Both measure in the face already set on the device, so the caller sets that face
 * before the call.
 */
#include "core/print/common/TextFitProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/TextWidthMm.h"
#include "core/print/common/TextWrapProc.h"

namespace {
using MojiFont::MinchoFace;
} // namespace

std::optional<float> TextFitSize(PrintDevice& device, float width, const QString& text, float minSize, float maxSize)
{
    std::optional<float> fit;
    // The search does not stop at a size that is too wide; the last size that fits wins.
    for (float s = minSize; s <= maxSize; s += MojiFitLineStep) {
        if (TextWidthMm(device, text, s) <= width)
            fit = s;
    }
    return fit;
}

void TextFitProc(PrintDevice& device, float x, float y, float width, float height, const QString& text,
                 float minSize, float maxSize, const FormOffset& offset)
{
    TextFitProc(device, MinchoFace, x, y, width, height, text, minSize, maxSize, offset);
}

bool TextFitProc(PrintDevice& device, const QString& face, float x, float y, float width, float height,
                 const QString& text, float minSize, float maxSize, const FormOffset& offset)
{
    if (text.isEmpty())
        return true;
    if (const std::optional<float> size = TextFitSize(device, width, text, minSize, maxSize)) {
        PrintTextAlignProc(device, face, *size, PrintAlign::Left, 0, text, x, y, offset);
        return true;
    }
    // A cell 7.354 mm high gives (7.354 - 0.3) / 2 / 0.3527 = 10 pt. Neither minSize nor maxSize
    // bounds this size.
    const float s2 = (height - 0.3f) / 2 / 0.3527f;
    const QStringList lines = TextWrapProc(device, s2, width, text);
    const PrintWrap wrap(device);
    PrintTextAlignProc(device, face, s2, PrintAlign::Left, 0, lines.at(0), x, y - height / 4, offset);
    // The wrap can also give a single line, because s2 may be smaller than the sizes tried; that
    // line keeps the upper position.
    if (lines.size() > 1)
        PrintTextAlignProc(device, face, s2, PrintAlign::Left, 0, lines.at(1), x, y + height / 4, offset);
    if (lines.size() <= 2)
        return true;
    device.cutValue(text);
    return false;
}
