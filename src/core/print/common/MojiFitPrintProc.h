#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/MojiFont.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/MojiFit.h"

#include <QString>

class PrintDevice;

// A value of a pre-printed form kept inside the width its box leaves it, printed as MojiPrintProc
// prints a text (the item's point, font and alignment): at the item's own size
// when it is no wider than width millimetres in the face of its font, otherwise at the
// largest smaller size, in steps of MojiFitLineStep down to MojiFitMinSize, at which it is; a text still
// too wide at that size is cut at its end to what fits, and named on the device as cut
// (PrintDevice::cutValue), or after name when one is given (a value joined from several fields:
// 毛色・特徴「黒白 額に…」). An empty text prints nothing, a width of 0 or less fits nothing.
// Returns false when the text had to be cut.

bool MojiFitPrintProc(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, float x, float y,
                      PrintAlign align, float width, const QString& name = {});

// An identifier (an ear tag, an individual number, a member or farmer code) that must never print
// in part: printed as MojiFitPrintProc prints it while it fits width whole at MojiFitMinSize or
// larger; otherwise nothing of it is printed and it is named on the device as left out, after the
// field it fills (name "個体番号": 個体番号「1384620957」). Returns whether it printed.
bool MojiWholePrintProc(PrintDevice& device, const QString& name, const QString& text, float size, MojiFont::Number fontNumber,
                        float x, float y, PrintAlign align, float width);
// The test of MojiWholePrintProc alone: whether the trimmed text is too wide for width at
// MojiFitMinSize, in which case it is named on the device as left out.
bool MojiWholeLeftOut(PrintDevice& device, const QString& name, const QString& shown, float size, MojiFont::Number fontNumber,
                      float width);

// The size at which the text fits width millimetres in the face of the font (see above),
// or MojiFitMinSize when it fits at none; measured by the printer, whose font stays set to it.
float MojiFitSize(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, float width);
