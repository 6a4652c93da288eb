#pragma once

#include <QStringList>

// The wrapped texts of the post-mortem certificate. A text of at most width characters (counted
// after full-width characters are turned into their narrow forms, a voiced katakana counting two)
// is one line; a longer one is cut as soon as a line reaches 2 x width bytes of the Japanese code
// page (ByteLenProc), so a cut line holds 2 x width bytes, or one more when its last character
// takes two; what is left after the last cut, if anything, is the last line. The sheet prints
// these lines where they keep inside their column (GyoWakeFitLines).
class KenanWrapProc
{
public:
    static QStringList lines(const QString& text, int width);
};
