#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/mie_saga_okinawa/SindansyoMieOptions.h"

#include <QList>
#include <QString>

class PrintDevice;

// The Mie disease and injury accident certificate (病傷事故診断書) of one episode, portrait, on
// one of two papers: the association's pre-printed JIS B4 form (old or new edition), on which
// only the data is printed, or plain A4 paper, on which the blank form is drawn first on every
// page. The paper, the edition, the breed printed on A4 and the other options are the print
// dialog's (SindansyoMieOptions).
//
// The pages follow from the last dated examination, six a page, four pages at most. Each page
// prints the veterinarian identity and the chart date; the first page the farmer and animal
// header and the episode's sections; every page its six visit rows; the last page the fee
// totals (SindansyoMieSheet). Positions are millimetres on the paper, as the row tables give them
// per paper. Every value stays inside its box of the form (smaller type down to the legible floor,
// then cut), the treatment lines inside the rows of their visit's slot (on B4 two lines to a row in small type
// when they are more than the rows; the ruled A4 rows hold one), and what had to be cut is named
// in the result.
class SindansyoMieProc
{
public:
    static constexpr int SinsatuPerPage = 6;
    static constexpr int MaxPages = 4;

    static SindansyoPrintRun::Result print(PrintDevice& device, const SindansyoPrintContext& context,
                                           const PrintJobEntry& entry, const SindansyoMieOptions& options);

    // A time as the visit rows print it, with a two-digit minute (JikanText: "9:0" → "9:00").
    static QString jikanText(const QString& time);

    // The values printed away from their places of the form, B4 and A4, as doc/printing.md lists them.
    static QList<PrintDeparture> departures();
};
