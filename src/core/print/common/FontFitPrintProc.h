#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/FormOffset.h"
#include "core/print/common/MojiFit.h"

#include <QString>

class PrintDevice;

// A text in a box of a form, left-aligned from x in "ＭＳ Ｐ明朝": at the largest trial size from
// firstSize (MojiFitLineStep added in single precision while not above lastSize, so 8.5 to 10.5
// ends at 10.4) at which it fits boxWidth, on one line centred on y. When it fits at no size it is
// wrapped at firstSize into lines h + 0.5 mm apart (h the text's height), placed by stack:
//   FromBoxTop  the first line's middle at y - boxHeight / 2 + 0.5 + h / 2 (from the top of the box),
//   AboutPoint  the block of lines centred on y,
//   FromPoint   the first line on y.
// An empty line keeps its place; an empty text prints nothing.
// Lines that would not keep inside boxHeight are wrapped at a smaller size (whole points below
// firstSize, MojiFitDrawnStep, down to MojiFitMinSize), and what that size cannot hold is cut and
// named on the device (cutValue). The wrapped lines print as one wrapped value (PrintWrap).
// Measured by the printer in the face it has set; the face and size it printed with stay set.
void FontFitPrintProc(PrintDevice& device, float x, float y, float boxWidth, float boxHeight, const QString& text,
                      float firstSize, float lastSize, const FormOffset& offset, MojiStack stack);
// The same in the face given; false when something was cut (MojiFit::drawnWrapped).
bool FontFitPrintProc(PrintDevice& device, const QString& face, float x, float y, float boxWidth, float boxHeight,
                      const QString& text, float firstSize, float lastSize, const FormOffset& offset, MojiStack stack);
