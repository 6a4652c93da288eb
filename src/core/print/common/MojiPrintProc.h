#pragma once

// Private to its folder: a layout prints its values through MojiFitProc (MojiFit.h).

#include "core/print/common/PrintAlign.h"
#include <QString>

class PrintDevice;
class PrintPageModel;

// One item of a printed form at a millimetre point: a text in font 0 ("ＭＳ Ｐゴシック") or 1
// ("ＭＳ Ｐ明朝") at a size in points, a digit glyph, or a circle that marks a pre-printed choice.
//
// align: Box (the digit glyphs of the machine-read form), Left, Right (the text ends at x by its
// measured width), Centre (centred on x); Spread and RightBytes put the text's top-left corner at
// the point.
// mode: 0 text; 1, 2, 3 a circle of 2.0, 5.0 (3.0 in 三重県 and 鳥取県) or 1.4 mm around the point;
// any other value draws nothing.
//
// The device's calibration applies (offsets added, then the whole vertical twip value
// stretched), except for mode 3 and in 三重県 while its print dialog has A4 chosen. The text
// "点数外入力" is never printed; any other text is trimmed of blanks and CR LF pairs, and the
// result holds the cleaned text. The line width is 1 when the call returns.
//
// The result is false when the item cannot be printed (an anchor outside the printer's 16-bit twip
// range, a font number other than 0 or 1, an OCR line width below 1): nothing of it is drawn and
// the caller goes on with its next item; an item outside the range is reported to the device,
// whose document then fails at its end (PrintDevice::unplaced).
struct MojiPrintResult
{
    bool ok = false;
    QString text;    // the text cleaned as printed ("点数外入力" as it was given)

    explicit operator bool() const { return ok; }
};
MojiPrintResult MojiPrintProc(PrintDevice& device, const QString& text, float size, int fontNumber, float x,
                              float y, PrintAlign align, int mode);
// The same with the calibration and page values given by the caller instead of the device's (a
// form that prints without calibration passes offsets 0 and stretch 1).
MojiPrintResult MojiPrintProc(PrintDevice& device, const PrintPageModel& page, const QString& text, float size,
                              int fontNumber, float x, float y, PrintAlign align, int mode);
