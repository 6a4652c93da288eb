#include "core/print/tottori_miyazaki/TottoriGyoProc.h"

#include "core/common/FontSetup.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SlotFit.h"
#include "core/print/tottori_miyazaki/WrapTextFitProc.h"

#include <algorithm>
#include <cmath>

float TottoriGyoProc::lineMm(int width, float size)
{
    return float(width) * size * MojiFont::MmPerPoint;
}

float TottoriGyoProc::sizeAboveKanjiFoot(const QString& line, float size, float pitch)
{
    const double reach = std::max(0.05 * size / 8.8, pitch - 2.8 * size / 8.8);
    const QString face = MojiPrintFace(MojiFont::Mincho);
    // The ink's bottom below the item's point, in millimetres.
    const auto foot = [&face](const QString& text, float points) {
        const QRectF ink = FontSetup::inkTwips(face, points, false, false, text);
        return -points / 6.0 + PrintDevice::twipsToMm(FontSetup::ascentTwips(face, points, false, false) + ink.bottom());
    };
    const double kanjiFoot = foot(QStringLiteral("国"), size);
    float fitted = size;
    while (fitted > MojiFitMinSize && foot(line, fitted) > kanjiFoot + reach)
        fitted = float(std::lround(fitted * 10) - 1) / 10;
    return fitted;
}

int TottoriGyoProc::wrapInto(SlotFit& slot, const QString& text, float size, float x, float y0, int width,
                             float pitch, Apart apart)
{
    using MojiFont::Mincho;
    const float scaled = slot.size(size);
    const WrapTextFit fit = WrapTextFitProc(slot.device(), text, width, scaled, Mincho, lineMm(width, scaled));
    if (apart == Apart::Type)
        return slot.lines(fit.lines, size * fit.size / scaled, Mincho, x, y0, pitch, PrintAlign::Left,
                          lineMm(width, scaled));
    // One size for every line of the value: the smallest its lines need.
    float lineSize = fit.size;
    if (apart == Apart::Glyphs) {
        for (const QString& line : fit.lines)
            lineSize = std::min(lineSize, sizeAboveKanjiFoot(line, fit.size, pitch));
    }
    const PrintWrap wrap(slot.device());
    for (qsizetype i = 0; i < fit.lines.size(); ++i)
        slot.moji(fit.lines.at(i), lineSize, Mincho, x, y0 + float(i) * pitch, PrintAlign::Left);
    return int(fit.lines.size());
}
