#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/MojiFont.h"
#include "core/print/common/PrintAlign.h"
#include <QString>

class PrintDevice;

// A value of a form kept inside its cell, from left to right millimetres, printed through
// MojiPrintProc at the item's point x, y, size, font and alignment (from x, ending at x,
// centred on x).
//
// A value that fits on one line at its size from its point without leaving the cell prints as
// MojiPrintProc prints it. Otherwise it is set in the whole cell: on one line, or wrapped by
// measure over up to maxLines lines pitch millimetres apart around y, at the largest size from
// its own down to MojiFitMinSize at which every line fits the cell's width and the lines keep
// apart at pitch (MojiSlot::apartPitch: a bracket inks its type's whole height); the lines start at left (Left), end at right (Right) or are centred in the cell (Centre).
// The lines print as one wrapped value (PrintWrap). What does not fit at MojiFitMinSize is left
// out, and the value named on the device as cut (cutValue). Returns false when something was left
// out.
struct MojiCell
{
    float left = 0;
    float right = 0;
    int maxLines = 1;
    float pitch = 0;
};

bool MojiCellPrint(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, float x, float y, PrintAlign align,
                   const MojiCell& cell);
