#pragma once

#include <QStringList>

class PrintDevice;

// The wrapped texts of the post-mortem certificate. A text of at most width characters (counted
// after full-width characters are turned into their narrow forms, a voiced katakana counting two)
// is one line; a longer one is cut as soon as a line reaches 2 x width bytes of the Japanese code
// page (ByteLenProc), so a cut line holds 2 x width bytes, or one more when its last character
// takes two; what is left after the last cut, if anything, is the last line. The lines are those
// MojiMeasureProc gives by that rule (MojiWrap::Hankaku) on the sheet's device; the sheet
// prints them where they keep inside their column.
class KenanWrapProc
{
public:
    static QStringList lines(PrintDevice& device, const QString& text, int width);
};
