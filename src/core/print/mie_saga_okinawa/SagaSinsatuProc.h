#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/common/MojiFit.h"

#include <QList>

#include <QString>
#include <QStringList>

class PrintDevice;
class SindansyoEpisode;

// The examination boxes of the Saga certificate: six a page (two lower left, four down the right
// half; the fourth page only the two on the left), each with the examination's month and day,
// start and end time, temperature, pulse and respiration, symptoms with findings, house call,
// treatment rows with drug price and points, PL test mark and picture. x positions are offsets
// from the layout's left base, y positions millimetres from the top of the paper. The symptoms
// keep to their column, above the PL test mark and the picture when the box has them, else above
// the next box; the treatment rows keep to theirs.
class SagaSinsatuProc
{
public:
    // The boxes of page index page (0 to 3) at the left base x0. A box's treatment rows keep
    // above its bottom in smaller type and closer lines, its symptoms above their end; what still
    // does not fit is cut, and what was cut is returned ("第n回（date）の処置",
    // "第n回（date）の現症経過").
    static QStringList print(PrintDevice& device, const SindansyoEpisode& episode, int page, float x0);

    // The wrapped text of the Saga form from (x, y), y the first line's, inside box's right and
    // bottom (mm on the paper): a text of at most width characters on one line, a longer one in lines
    // of 2 x width bytes pitch apart, broken where the line-breaking rule lets them; lines never
    // closer than their type, and a text that reaches past the box printed smaller down to the
    // legible floor, then its last lines left out. Font 1, left-aligned. False when lines were
    // left out.
    static bool WrapPrint(PrintDevice& device, const QString& text, float x, float y, const MojiBox& box, int width,
                          float pitch, float size);
    // A start and end time as the box prints them: "start～end", a one-digit minute written with
    // its leading zero ("9:5" → "9:05"); empty when there is no start time.
    static QString jikanText(const QString& start, const QString& end);
    // What the boxes print away from the form's places, and why (rows of the certificate's table
    // of departures).
    static QList<PrintDeparture> departures();
};
