#pragma once

#include "core/print/common/PrintAlign.h"
#include "PrintCheck.h"

#include "core/common/RecordingPrintDevice.h"

#include <QPointF>
#include <QString>
#include <optional>

// Where the print primitives were asked to put a recorded text, for the layout tests.

// An alignment's word in failure messages.
QString alignName(PrintAlign align);
// Where MojiPrintProc was asked to put a recorded text: its top-left corner moved back by the
// shift of its alignment (a digit box's or a shifted text's also by a twelfth of its size across).
QPointF itemPointMm(const RecordingPrintDevice::Op& op, PrintAlign align);
// True when some text op on the page has the text, the size and the item point within tol mm.
PrintCheck hasItem(const RecordingPrintDevice& device, const QString& text, int page, double size, PrintAlign align, double x,
             double y, double tol = 0.05);
// The text ops of a page that hold text, for failure messages: their top-left corners, and with
// an alignment also the item point each stands for.
QString itemsOf(const RecordingPrintDevice& device, const QString& text, std::optional<PrintAlign> align = {});
// How many text ops hold exactly the text, on the page (0: on any page).
int countText(const RecordingPrintDevice& device, const QString& text, int page = 0);
// The width of a recorded text in its font and size, as the recording device measures it, in mm.
double textWidthMm(const RecordingPrintDevice::Op& op);

// True when the list rules (ListPrintRule, no user offsets) were asked to put the text on the
// page at (x, y) mm: centred, from x or ending at x (shifted by the text's characters times the
// height h that places y); y the middle of the em box when middle, else its bottom; within 0.05 mm.
PrintCheck hasListText(const RecordingPrintDevice& device, const QString& text, int page, int size, PrintAlign align, double x,
                 double y, bool middle);
// How many texts of the page have their ink in the cell between the rules left, top, right and
// bottom (mm, placed by the list rules: 3.5 mm left and 2 mm up), when those texts read as text
// in their order, each one inside the cell and clear of the others; else 0.
int listCellTexts(const RecordingPrintDevice& device, int page, double left, double top, double right, double bottom,
                  const QString& text);
// True when a line from (x1, y1) to (x2, y2) mm as the list rules place it is on the page.
PrintCheck hasListLine(const RecordingPrintDevice& device, int page, double x1, double y1, double x2, double y2, int width);
