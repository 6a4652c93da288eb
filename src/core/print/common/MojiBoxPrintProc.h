#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/MojiFont.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/MojiBox.h"

#include <QString>

class PrintDevice;
class PrintPageModel;

// A value printed as MojiPrintProc prints it (the item's point, font and
// alignment) and kept inside its box: at the size MojiFitSize gives for the box's width, and moved
// back inside by what its type reaches past an edge (MojiPrintProc places a centred or
// right-aligned text by an estimate of its width, which the installed type can exceed). A text
// still too wide at the smallest size goes on two lines, one above the other in the middle of the
// box's height, broken where the line-breaking rule (Kinsoku) lets it by the printed width (a run
// of a number or code that a line holds at the smallest size is not parted: the lines print
// smaller), when the box has room for them; otherwise, and for a second line still too wide, it is cut at its end to what fits and
// named on the device (cutValue). An empty text prints nothing. Returns false when the text was
// cut.
bool MojiBoxPrintProc(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, float x, float y,
                      PrintAlign align, const MojiBox& box);
// The same with the calibration and page values of the job given by the caller (a form printed
// without calibration).
bool MojiBoxPrintProc(PrintDevice& device, const PrintPageModel& page, const QString& text, float size,
                      MojiFont::Number fontNumber, float x, float y, PrintAlign align, const MojiBox& box);

// An identifier (an ear tag, an individual number, a member or farmer code) kept inside its box
// on one line and never printed in part: as MojiBoxPrintProc prints it while it fits the box's
// width whole at MojiFitMinSize or larger; otherwise nothing of it is printed and it is named on
// the device as left out, after the field it fills (as MojiWholePrintProc names it). Returns
// whether it printed.
bool MojiWholeBoxPrintProc(PrintDevice& device, const QString& name, const QString& text, float size, MojiFont::Number fontNumber,
                           float x, float y, PrintAlign align, const MojiBox& box);
