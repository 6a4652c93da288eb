/*
 * Keeps a text between two limits by measuring it on the device in the face given, letting
 * TextShrinkProc choose a size and text that fit, and handing both to PrintTextAlignProc. A text
 * that comes back changed is reported to the device with its full wording.
 */
#include "core/print/common/PrintTextFitProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/TextShrinkProc.h"

void PrintTextFitProc(PrintDevice& device, const QString& fontName, float fontSize, PrintAlign align, const QString& text,
                      float x, float y, float left, float right, const FormOffset& offset)
{
    const float k = PrintPageModel::current().TwipPerMm;
    device.setFontName(fontName);
    const auto width = [&](const QString& t, float size) {
        device.setFontSize(size);
        return float(device.textWidth(t)) / k;
    };
    const auto inPlace = [&](const QString& t, float size) {
        const float w = width(t, size);
        const float start = PrintAlignStart(align, x, w);
        return start >= left && start + w <= right;
    };
    // Only the width has to fit here, because the text moves to the middle of the limits: with
    // left 0, right 40, x 10 and width 30 it would start at -5, so it prints about 20, from 5 to
    // 35.
    if (align == PrintAlign::Centre && !inPlace(text, fontSize)) {
        const auto [t, size] = TextShrinkProc(text, fontSize, [&](const QString& u, float s) { return width(u, s) <= right - left; });
        PrintTextAlignProc(device, fontName, size, PrintAlign::Centre, 0, t, (left + right) / 2, y, offset);
        if (t != text)
            device.cutValue(text);
        return;
    }
    const auto [t, size] = TextShrinkProc(text, fontSize, inPlace);
    PrintTextAlignProc(device, fontName, size, align, 0, t, x, y, offset);
    if (t != text)
        device.cutValue(text);
}
