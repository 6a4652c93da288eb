#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/MojiFont.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/GyoWakeLines.h"

#include <QString>
#include <QStringList>
#include <functional>

class PrintDevice;

// A long text printed through MojiPrintProc (the calibration applies) in lines of
// chars full-width characters, line i at y0 + i x pitch; returns the number of lines (an empty
// text counts one).
//
// A text whose length, counted as count says, is at most chars prints whole on one line. A longer
// one is cut into lines that run to the first character that brings them to 2 x chars bytes of
// the Japanese code page (LineBytes: a half-width character as wide as its type) and end where
// the line-breaking rule lets them (GyoWakeLines), and what is left prints as the last line, even when nothing is left: a
// text that only became longer than chars by the conversion (a voiced katakana counts two) ends
// in an empty line. The lines print as one wrapped value (PrintWrap).
int GyoWakePrint(PrintDevice& device, const QString& text, float x, float y0, int chars, float pitch, float size,
                 MojiFont::Number fontNumber, PrintAlign align, GyoWakeCount count = GyoWakeCount::Hankaku);

// The lines of a wrapped text kept inside a box: GyoWakeLines of chars characters at size, mended
// by the printed width (Kinsoku::printedLines: a run of a number or code that a line of width
// millimetres holds is not parted), when every line is no wider than width millimetres in the face
// of fontNumber and fits(lines, size) holds; otherwise the text cut to width by measure (TextWrapProc) at the largest size from size
// down to MojiFitMinSize, in steps of MojiFitCellStep (0.25 point), at which fits holds; at MojiFitMinSize the
// first lines for which fits holds, and cut is set. fits tells whether a number of lines at a
// size keeps inside the box's height; an empty text is no line.
struct GyoWakeFit
{
    QStringList lines;
    float size = 0;
    bool cut = false;
};
GyoWakeFit GyoWakeFitLines(PrintDevice& device, const QString& text, int chars, float size, MojiFont::Number fontNumber, float width,
                           const std::function<bool(int lines, float size)>& fits);

// A wrapped text kept inside a box from left to right and down to bottom (millimetres on the page,
// as MojiPrintProc takes them): GyoWakePrint's lines of chars characters from (left, y0) at size,
// pitch apart, when they fit; otherwise the lines GyoWakeFitLines gives for the box at a smaller
// size, pitch shrunk in proportion to the size. The lines print as one wrapped value; a text cut
// is named on the device (cutValue). Returns what was printed.
GyoWakeFit GyoWakeBoxPrint(PrintDevice& device, const QString& text, float left, float right, float y0, float bottom,
                           int chars, float pitch, float size, MojiFont::Number fontNumber);
