/*
 * Prints a text on one line when a trial size fits the box's width; otherwise it searches for a
 * text and size whose wrapped lines keep inside the height, then wraps that result again to print
 * it. The stack choice only decides where the first line goes.
 */
#include "core/print/common/FontFitPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/TextShrinkProc.h"
#include "core/print/common/TextWrapProc.h"

namespace {
using MojiFont::MinchoFace;
constexpr float FontFitLineGap = 0.5f;

float fontFitFirstY(MojiStack stack, float y, float boxHeight, float h, float pitch, float n)
{
    switch (stack) {
    case MojiStack::FromBoxTop:
        return y - boxHeight / 2 + FontFitLineGap + h / 2;
    case MojiStack::FromPoint:
        return y;
    case MojiStack::AboutPoint:
        break;
    }
    return y - pitch * (n - 1) / 2;
}

} // namespace

void FontFitPrintProc(PrintDevice& device, float x, float y, float boxWidth, float boxHeight, const QString& text,
                      float firstSize, float lastSize, const FormOffset& offset, MojiStack stack)
{
    FontFitPrintProc(device, MinchoFace, x, y, boxWidth, boxHeight, text, firstSize, lastSize, offset, stack);
}

bool FontFitPrintProc(PrintDevice& device, const QString& face, float x, float y, float boxWidth, float boxHeight,
                      const QString& text, float firstSize, float lastSize, const FormOffset& offset, MojiStack stack)
{
    if (text.isEmpty())
        return true;
    if (const std::optional<float> size = TextFitSize(device, boxWidth, text, firstSize, lastSize)) {
        PrintTextAlignProc(device, face, *size, PrintAlign::Left, 0, text, x, y, offset);
        return true;
    }
    const float k = PrintPageModel::current().TwipPerMm;
    const auto height = [&device, k](float size) {
        // The height is that of the printer's current size, so the size is set first and stays
        // set.
        device.setFontSize(size);
        return float(device.textHeight()) / k;
    };
    // The wrapped lines keep inside the box's height: smaller type, then cut.
    const auto [kept, size] = TextShrinkProc(text, firstSize, [&](const QString& t, float s) {
        const float n = float(TextWrapProc(device, s, boxWidth, t).size());
        // Lines have one gap fewer than their number: three of 3 mm need 10 mm. A single line is
        // accepted even when taller than the box.
        return n * height(s) + (n - 1) * FontFitLineGap <= boxHeight || n == 1;
    });
    const QStringList lines = TextWrapProc(device, size, boxWidth, kept);
    const float h = height(size);
    const float pitch = h + FontFitLineGap;
    const float n = float(lines.size());
    const float y0 = fontFitFirstY(stack, y, boxHeight, h, pitch, n);
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        PrintTextAlignProc(device, face, size, PrintAlign::Left, 0, lines.at(i), x, y0 + pitch * float(i), offset);
    }
    // A difference means the search had to cut; the device is then given the full text, not the
    // part that was lost.
    if (kept == text)
        return true;
    device.cutValue(text);
    return false;
}
