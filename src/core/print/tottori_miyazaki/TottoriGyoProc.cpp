#include "core/print/tottori_miyazaki/TottoriGyoProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintWrap.h"

#include <algorithm>
#include <cmath>
#include <utility>

float TottoriGyoProc::lineMm(int width, float size)
{
    return float(width) * size * MojiFont::MmPerPoint;
}

namespace {

// The certificates' wrapped lines of width characters kept within their length at the size;
// nothing printed.
MojiMeasure wrapFit(int width, float size)
{
    return MojiMeasure::wrap(width, TottoriGyoProc::lineMm(width, size));
}

// The top and the bottom of a line's glyphs below the item's point, in millimetres.
std::pair<double, double> gyoInk(const QString& line, float points)
{
    const QRectF ink = MojiPrintInkMm(line, points, MojiFont::Mincho);
    return {ink.top(), ink.bottom()};
}

// How far the glyphs of two lines may meet: less than a tenth of a millimetre, as the certificate's
// own lines of kana and kanji at its type and pitch do (0.08 mm at 8.8 points 2.9 mm apart): the
// gap MojiInkApart keeps, negative.
constexpr float GyoMeetMm = 0.09f;

// Lines a pitch apart stand evenly as printed within this much (their glyphs' heights differ).
constexpr float EvenMm = 0.05f;

float smallerSize(float size)
{
    return float(std::lround(size * 10) - 1) / 10;
}

} // namespace

float TottoriGyoProc::sizeAboveKanjiFoot(const QString& line, float size, float pitch)
{
    const double reach = std::max(0.05 * size / 8.8, pitch - 2.8 * size / 8.8);
    const double kanjiFoot = gyoInk(QStringLiteral("国"), size).second;
    float fitted = size;
    while (fitted > MojiFitMinSize && gyoInk(line, fitted).second > kanjiFoot + reach)
        fitted = std::max(MojiFitMinSize, smallerSize(fitted));
    return fitted;
}

float TottoriGyoProc::sizeApart(const QStringList& lines, float size, float pitch, const QString& below,
                                float belowSize)
{
    float fitted = size;
    for (const QString& line : lines)
        fitted = std::min(fitted, sizeAboveKanjiFoot(line, size, pitch));
    return MojiInkApartSize(lines, MojiFont::Mincho, fitted, pitch, -GyoMeetMm, MojiFitMinSize, below, belowSize);
}

QStringList TottoriGyoProc::wrapped(MojiSlot& slot, const QString& text, float size, int width)
{
    const float scaled = slot.size(size);
    return MojiMeasureProc(slot.device(), text,
                           {.size = scaled, .font = MojiFont::Mincho, .x = 0, .y = 0, .align = PrintAlign::Left},
                           wrapFit(width, scaled))
        .lines;
}

int TottoriGyoProc::wrapInto(MojiSlot& slot, const QString& text, float size, float x, float y0, int width,
                             float pitch, Apart apart, const QString& below)
{
    using MojiFont::Mincho;
    const float scaled = slot.size(size);
    const MojiFitResult fit =
        MojiMeasureProc(slot.device(), text,
                        {.size = scaled, .font = Mincho, .x = x, .y = y0, .align = PrintAlign::Left},
                        wrapFit(width, scaled));
    if (apart == Apart::Type)
        return slot.lines(fit.lines, size * fit.size / scaled, Mincho, x, y0, pitch, PrintAlign::Left,
                          lineMm(width, scaled));
    if (apart == Apart::AsSet) {
        const PrintWrap wrap(slot.device());
        for (qsizetype i = 0; i < fit.lines.size(); ++i)
            slot.moji(fit.lines.at(i), fit.size, Mincho, x, y0 + float(i) * pitch, PrintAlign::Left);
        return int(fit.lines.size());
    }
    // One size for every line of the value: the smallest its lines need; a line whose glyphs
    // still meet the line above in the smallest type stands lower by what they need, and the
    // value takes a pitch more.
    const float lineSize = sizeApart(fit.lines, fit.size, pitch, below, scaled);
    const PrintWrap wrap(slot.device());
    int row = 0;
    float at = 0;
    float step = 0;
    for (qsizetype i = 0; i < fit.lines.size(); ++i) {
        if (i > 0) {
            row += pitchesApart(fit.lines.at(i - 1), lineSize, fit.lines.at(i), lineSize, pitch);
            step = offsetApart(fit.lines.at(i - 1), lineSize, fit.lines.at(i), lineSize, pitch);
            at += step;
        }
        slot.moji(fit.lines.at(i), lineSize, Mincho, x, y0 + at, PrintAlign::Left);
    }
    if (fit.lines.isEmpty())
        return 0;
    // The value below starts no nearer the last line than the line above it stands: a last line
    // a pitch lower stood nearer the next value than its own line (4 mm below it, 2 mm above the
    // next), and was read as the next one's.
    int pitches = row + pitchesApart(fit.lines.last(), lineSize, below, scaled, pitch);
    while (float(pitches) * pitch - at < step - EvenMm)
        ++pitches;
    return pitches;
}

float TottoriGyoProc::offsetApart(const QString& upper, float size, const QString& lower, float lowerSize, float pitch)
{
    if (MojiInkApart(upper, size, lower, lowerSize, MojiFont::Mincho, pitch, -GyoMeetMm))
        return pitch;
    const float needed = float(MojiPrintInkMm(upper, size, MojiFont::Mincho).bottom()
                               - MojiPrintInkMm(lower, lowerSize, MojiFont::Mincho).top()) - GyoMeetMm;
    return std::clamp(needed, pitch, 2 * pitch);
}

int TottoriGyoProc::pitchesApart(const QString& upper, float size, const QString& lower, float lowerSize,
                                 float pitch)
{
    // Two pitches are more than the smallest type needs at the closest pitch a slot allows.
    return MojiInkApart(upper, size, lower, lowerSize, MojiFont::Mincho, pitch, -GyoMeetMm) ? 1 : 2;
}
