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
constexpr float LineGap = 0.5f;
} // namespace

void FontFitPrintProc(PrintDevice& device, float x, float y, float boxWidth, float boxHeight, const QString& text,
                      float firstSize, float lastSize, const FormOffset& offset, int mode)
{
    if (text.isEmpty())
        return;
    if (const std::optional<float> size = TextFitSize(device, boxWidth, text, firstSize, lastSize)) {
        PrintTextAlignProc(device, MinchoFace, *size, 2, 0, text, x, y, offset);
        return;
    }
    const float k = PrintPageModel::current().TwipPerMm;
    const auto height = [&device, k](float size) {
        device.setFontSize(size);
        return float(device.textHeight()) / k;
    };
    // The wrapped lines keep inside the box's height: smaller type, then cut.
    const auto [kept, size] = TextShrinkProc(text, firstSize, [&](const QString& t, float s) {
        const float n = float(TextWrapProc(device, s, boxWidth, t).size());
        return n * height(s) + (n - 1) * LineGap <= boxHeight || n == 1;
    });
    const QStringList lines = TextWrapProc(device, size, boxWidth, kept);
    const float h = height(size);
    const float pitch = h + LineGap;
    const float n = float(lines.size());
    const float y0 = mode == 0 ? y - boxHeight / 2 + LineGap + h / 2 : mode == 2 ? y : y - pitch * (n - 1) / 2;
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        PrintTextAlignProc(device, MinchoFace, size, 2, 0, lines.at(i), x, y0 + pitch * float(i), offset);
    }
    if (kept != text)
        device.cutValue(text);
}
