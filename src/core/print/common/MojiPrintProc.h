#pragma once

// Private to its folder: a layout prints its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/ChoiceCircle.h"
#include "core/print/common/MojiFont.h"
#include "core/print/common/PrintAlign.h"

#include <QString>

class PrintDevice;
class PrintPageModel;

// One text of a printed form at a millimetre point, in a font (MojiFont) at a size in points, or a
// digit glyph of the machine-read boxes; a circle that marks a pre-printed choice (MojiCircleProc).
//
// align: DigitBox (a digit of a box: in 宮崎県 a digit's machine-read strokes, and nothing for a
// blank; elsewhere "4", "6" and "9" as drawn strokes, any other text as LeftShifted prints it),
// LeftShifted (the text starts size / 12 mm left of x, in every installation), Left, Right (the text ends at x by its
// measured width), Centre (centred on x); Spread and RightBytes put the text's top-left corner at
// the point. Every alignment but those two moves the text up by size / 6 mm.
//
// The device's calibration applies (offsets added, then the whole vertical twip value
// stretched), except in 三重県 while its print dialog has A4 chosen. The text "点数外入力" is never
// printed; any other text is trimmed of blanks and CR LF pairs, and the result holds the cleaned
// text. The line width is 1 when the call returns.
//
// The result is false when the item cannot be printed (an anchor outside the printer's 16-bit twip
// range, an OCR line width below 1): nothing of it is drawn and the caller goes on with its next
// item; an item outside the range is reported to the device, whose document then fails at its end
// (PrintDevice::unplaced).
struct MojiPrintResult
{
    bool ok = false;
    QString text;    // the text cleaned as printed ("点数外入力" as it was given)

    explicit operator bool() const { return ok; }
};
MojiPrintResult MojiPrintProc(PrintDevice& device, const QString& text, float size, MojiFont::Number font, float x,
                              float y, PrintAlign align);
// The same with the calibration and page values given by the caller instead of the device's (a
// form that prints without calibration passes offsets 0 and stretch 1).
MojiPrintResult MojiPrintProc(PrintDevice& device, const PrintPageModel& page, const QString& text, float size,
                              MojiFont::Number font, float x, float y, PrintAlign align);
// A circle about the point that marks a pre-printed choice, solid, in line width 3 (5 in 三重県),
// the calibration applied as to a text (none for ChoiceCircle::Fine); the line width is 1 when
// the call returns. False when its centre lies outside the printer's 16-bit twip range: nothing is
// drawn, and the device is told.
bool MojiCircleProc(PrintDevice& device, float x, float y, ChoiceCircle circle);
