#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/PrintAlign.h"
#include "core/print/common/FormOffset.h"

#include <QString>

class PrintDevice;

// A text of a drawn form at a millimetre point, with its vertical middle on y, measured by the
// printer in the face and size given (which stay set afterwards):
//   Left: the text starts at x; Centre: centred on x; Right: ends at x;
//   Spread: the letters spread evenly over width from x: blanks (half- and full-width) are
//     dropped, each character is its own group except "。", which is glued to the group before it
//     (a leading "。" is a group of its own), and equal gaps go between the groups, so a text
//     without "。" ends at x + width. A text with fewer than two characters left after the blanks
//     are dropped prints as Left.
//   Box and RightBytes print nothing.
// The offsets are added to the point; there is no stretch and no rounding to whole twips. An
// empty text prints nothing.
void PrintTextAlignProc(PrintDevice& device, const QString& fontName, float fontSize, PrintAlign align, float width,
                        const QString& text, float x, float y, const FormOffset& offset);
