#pragma once

#include "core/print/common/PrintAlign.h"
#include "core/print/common/FormOffset.h"
#include "core/print/common/MojiFont.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/MojiMeasure.h"

#include <QString>
#include <QStringList>

class PrintDevice;

// The texts of one slot of a printed form (a visit's band or box, a block of wrapped lines) as a
// layout adds them, so that they are laid out before they print and kept inside the slot
// (MojiSlotFitProc, MojiFit.h).
//
// A layout adds the slot's texts at a scale: its sizes and pitches times the scale, no size below
// FloorSize (a size already below it stays). The fit lays the slot out at the scales from 1 down
// to the smallest the layout allows, in steps of MojiFitScaleStep, and prints the first layout
// whose texts all end above the slot's bottom; when none does, the layout at the smallest scale
// prints without the texts that would reach below the bottom, and the layout is told that
// something was left out (the layout names it: PrintDevice::cut). A text added while a wrap is
// open on the device (PrintWrap) prints as a line of that wrap.
class MojiSlot
{
public:
    // The smallest type a value is printed in to make it fit.
    static constexpr float FloorSize = MojiFitMinSize;

    virtual ~MojiSlot() = default;
    MojiSlot(const MojiSlot&) = delete;
    MojiSlot& operator=(const MojiSlot&) = delete;

    float scale() const { return scale_; }
    PrintDevice& device() const { return device_; }
    // A size at this scale: nominal times the scale, not below FloorSize.
    float size(float nominal) const;
    float pitch(float nominal) const { return nominal * scale_; }
    // A line's width in characters at this scale: as many more characters as the smaller type
    // puts into the same length.
    int chars(int nominal) const { return int(float(nominal) / scale_ + 0.001f); }

    // Lines of a wrapped text keep their type LineGap below the pitch: a bracket or a parenthesis
    // inks the type's whole height, and at a pitch of just the type's height it touches the line
    // below. apartPitch is the closest pitch for a size, apartSize the largest size for a pitch.
    static constexpr float LineGap = 0.2f;
    static float apartPitch(float size) { return size * 25.4f / 72 + LineGap; }
    static float apartSize(float pitch) { return (pitch - LineGap) * 72 / 25.4f; }
    // The type of a text of several lines at a pitch: the size, or less so that it keeps LineGap
    // below the pitch.
    static float apartSize(float size, float pitch);
    // The smallest scale for a text of several lines of that size at that pitch: neither its
    // type nor the type kept below the pitch goes under FloorSize.
    static float minScale(float size, float pitch);

    // A text through MojiFitProc (the calibration applies): y is its line, as there;
    // with a width, kept within it (MojiFit::line).
    virtual void moji(const QString& text, float size, MojiFont::Number font, float x, float y, PrintAlign align, float width = 0) = 0;
    // The same kept inside the box (MojiFit::lineOrTwo): an amount ending at x is
    // placed by its measured width.
    virtual void moji(const QString& text, float size, MojiFont::Number font, float x, float y, PrintAlign align, const MojiBox& box) = 0;
    // The lines of a wrapped text through moji, at y0, y0 + pitch, ...: the type at this scale,
    // and when there are several lines, kept LineGap below the pitch, so that the brackets of one
    // line (as tall as the type) do not touch the next; they print as one wrapped value
    // (PrintWrap). With a width, each line is kept within it as moji keeps a text (a line the
    // wrapping rule let run a character long prints a little smaller). The whole value is set
    // smaller still, down to the floor, where a line's ink (a bracket, a descender) would reach
    // within LineGap / 2 of the next line's ink. Returns the number of lines.
    virtual int lines(const QStringList& lines, float size, MojiFont::Number font, float x, float y0, float pitch, PrintAlign align,
                      float width = 0) = 0;
    // The certificates' wrapped lines of a text (MojiMeasureProc,
    // MojiMeasure::wrap(chars, widthMm)), width full-width characters at this scale (chars) and size at
    // this scale, laid in from (x, y0) pitch apart at this scale as lines lays them, each kept
    // within widthMm; the number of lines.
    virtual int wrapText(const QString& text, int width, float size, MojiFont::Number font, float x, float y0, float pitch,
                         PrintAlign align, float widthMm) = 0;
    // A text of a drawn form through MojiFitProc with its pen (from x, centred on x or ending at x;
    // a spread, or a text with a width, prints through PrintTextAlignProc): y is its vertical middle, in the
    // form's millimetres (the offsets are added when it prints).
    virtual void aligned(const QString& face, float size, PrintAlign align, float width, const QString& text, float x,
                         float y, const FormOffset& offset) = 0;

    // Where the lowest text added ends (its y plus what its type reaches below it); -infinity
    // when nothing was added.
    virtual float bottom() const = 0;

protected:
    MojiSlot(PrintDevice& device, float scale) : device_(device), scale_(scale) {}

    PrintDevice& device_;
    float scale_ = 1;
};
