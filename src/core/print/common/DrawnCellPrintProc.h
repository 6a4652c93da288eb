#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/PrintAlign.h"
#include "core/print/common/FormOffset.h"
#include "core/print/common/MojiBoxPrintProc.h"

#include <QString>

class PrintDevice;

// A value of a drawn form kept in its cell (the box's left and right edges, its top and bottom),
// printed as PrintTextAlignProc prints it in the face given at the form's offsets, y the text's
// middle, from x, centred on x or ending at x by align. At its own point and size when it keeps
// inside the cell's width there; otherwise wrapped by measure over the cell's width into lines
// size x 0.3527 + 0.2 mm apart, centred on the cell's middle (from the cell's top when they are
// more than its height holds), at the largest scale of its size (MojiSlot, down to
// MojiFitMinSize) at which the lines keep inside the cell's height: the lines start at the cell's
// left, end at its right or are centred in it, by the alignment, and print as one wrapped value.
// The lines that still do not fit are left out and the value named on the device as cut. An empty
// text prints nothing. False when something was left out.
bool DrawnCellPrintProc(PrintDevice& device, const QString& face, const QString& text, float size, PrintAlign align,
                        float x, float y, const MojiBox& cell, const FormOffset& offset);
