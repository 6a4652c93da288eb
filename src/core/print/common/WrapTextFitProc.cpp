#include "core/print/common/WrapTextFitProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/Kinsoku.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/TextWidthMm.h"
#include "core/print/common/TextWrapProc.h"
#include "core/print/common/WrapText.h"

#include <algorithm>
#include <cmath>

namespace {

// The sizes tried are whole tenths of a point (MojiFitLineStep), counted as integers so that they
// do not drift.
constexpr float WrapFitTenths = 1 / MojiFitLineStep;
static_assert(WrapFitTenths == 10);

float widestMm(PrintDevice& device, const QStringList& lines, float size)
{
    float widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, TextWidthMm(device, line, size));
    return widest;
}

} // namespace

WrapTextFit WrapTextFitProc(PrintDevice& device, const QString& text, int width, float size, MojiFont::Number fontNumber,
                            float widthMm)
{
    device.setFontName(MojiFont::face(fontNumber));
    // No run of a number or code that a line holds as printed at the size is parted.
    const QStringList lines = Kinsoku::printedLines(
        text, [width](const QString& t) { return WrapText::lines(t, width); },
        [&](const QString& line) { return TextWidthMm(device, line, size) <= widthMm; });
    if (widestMm(device, lines, size) <= widthMm)
        return {lines, size};
    for (long tenths = std::lround(size * WrapFitTenths) - 1; tenths >= std::lround(MojiFitMinSize * WrapFitTenths);
         --tenths) {
        const float smaller = float(tenths) / WrapFitTenths;
        if (widestMm(device, lines, smaller) <= widthMm)
            return {lines, smaller};
    }
    return {TextWrapProc(device, size, widthMm, text), size};
}
