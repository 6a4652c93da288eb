#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/FormOffset.h"

#include <QString>
#include <optional>

class PrintDevice;

// The largest trial size from minSize upwards (steps of MojiFitLineStep added in single precision
// while not above maxSize) at which the text is no wider than width millimetres in the printer's
// current face; nothing when none fits. The printer keeps the last size tried.
std::optional<float> TextFitSize(PrintDevice& device, float width, const QString& text, float minSize, float maxSize);

// A text fitted into a cell of a drawn form, left-aligned from x, in "ＭＳ Ｐ明朝": the largest
// size from minSize upwards, in steps of MojiFitLineStep added in single precision while not above
// maxSize (so 8 to 10 tries 8.0 to 9.9), at which the text is no wider than width, measured in
// the face the printer has set. When no size fits, two lines at the size that half the cell's
// height gives ((height - 0.3) / 2 / 0.3527 pt), at y - height / 4 and y + height / 4; a third
// line's worth is left out and the text named on the device as cut (cutValue). The two lines
// print as one wrapped value (PrintWrap). An empty text prints nothing.
void TextFitProc(PrintDevice& device, float x, float y, float width, float height, const QString& text,
                 float minSize, float maxSize, const FormOffset& offset);
// The same in the face given; false when a third line's worth was cut (MojiFit::drawnTwoLines).
bool TextFitProc(PrintDevice& device, const QString& face, float x, float y, float width, float height,
                 const QString& text, float minSize, float maxSize, const FormOffset& offset);
