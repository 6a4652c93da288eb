#pragma once

#include "core/print/common/PrintAlign.h"
#include "PrintCheck.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/print/common/FormPlace.h"

#include <QRectF>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Where a recording device put its texts and lines, in millimetres, for the layout tests.

// The text operations of a text, for failure messages, as itemsOf shows them.
QString whereIs(const RecordingPrintDevice& device, const QString& text);
// True when the device printed the text on the page with its vertical middle at (x, y) mm and,
// from x, centred on x or ending at x by align, within tol mm (size 0: any size).
PrintCheck printedAt(const RecordingPrintDevice& device, const QString& text, int page, double x, double y,
                     PrintAlign align = PrintAlign::Left, double size = 0, double tol = 0.05);
// A text placed by the rule of the forms drawn whole: the foot of its em box at y, 3.5 mm left and
// 2 mm up, its width estimated from its bytes (from x, centred on x or ending at x), whole twips.
PrintCheck ruledAt(const RecordingPrintDevice& device, const QString& text, int page, double x, double y, int size,
             PrintAlign align = PrintAlign::Left, double offX = 0, double offY = 0);
// A line drawn on the page from (x1, y1) to (x2, y2) mm within 0.05 mm (width -1: any width).
PrintCheck lineAt(const RecordingPrintDevice& device, int page, double x1, double y1, double x2, double y2, int width = -1);
// The ink of the first text on the page that is text, or else of the first word (a run of glyphs
// between blanks) of a text that is text, in mm, measured as the paper check measures it; empty
// when not printed. With onLineY, only a text or word whose ink spans that height counts.
QRectF inkOf(const RecordingPrintDevice& device, const QString& text, int page = 1, double onLineY = -1);
// Empty when the ink of every word the device printed keeps at least clear mm across from the
// pen of every upright line beside it (a line whose height meets the word's); otherwise each word
// that comes closer, with the line, a line each.
QString uprightRulesNear(const RecordingPrintDevice& device, double clear);
// True when MojiPrintProc printed the text on the page so that it ends at x by its measured width,
// its item point's y at y (MojiPrintProc puts the top a sixth of the size above y), within
// 0.05 mm, at the size (0: any): an amount kept inside its column by its measured width.
PrintCheck endsAt(const RecordingPrintDevice& device, const QString& text, int page, double x, double y, double size = 0);
// Empty when the text on the page keeps at least white mm of white from the words before and
// after on its line (words of other texts, a caption's "金" and "円"); otherwise where they are.
QString whiteAround(const RecordingPrintDevice& device, const QString& text, const QString& before,
                    const QString& after, double white, int page = 1);
// The rows (layout, field) of the table of the values printed away from their form's place in
// doc/printing.md, in its subsection headed "### " + section; none when the page cannot be read.
QList<QPair<QString, QString>> departureTableRows(const QString& section);
// The same rows as they stand on the page ("| layout | field | form | printed | why |"); an
// empty section: the rows of every subsection of the chapter.
QStringList departureTableLines(const QString& section);
// A departure as a row of that table.
QString departureLine(const PrintDeparture& departure);
// Empty when the departures the layouts' code declares (a row declared twice counted once) are
// the rows of doc/printing.md's tables of departures, every subsection of its chapter "Where a printed
// value departs from its form's place"; otherwise each row one side has and the other lacks, a
// line each.
QString departureTableFaults(const QList<PrintDeparture>& departures);
