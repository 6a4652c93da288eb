#pragma once

#include "core/print/common/FormPlace.h"

#include <QList>

class PrintDevice;
class SindansyoMieSheet;

// The six visit slots of a page of the Mie certificate: each visit's date (once a day), T.P.R.,
// start and end time, symptoms and findings, house call, PL test mark, treatment lines and picture.
// The treatment lines keep inside the rows of their slot (on B4 two lines to a row in small type
// when they are more than the rows; the ruled A4 rows hold one); what had to be cut is named.
class SindansyoMieSinsatuProc
{
public:
    static void print(PrintDevice& device, SindansyoMieSheet& m);

    // The values of a visit that depart from their places.
    static const PrintDeparture VitalsMoved;
    static const PrintDeparture TiryoB4Moved;
    // The values of a visit on A4 printed away from their places (from the slot's top).
    static QList<PrintDeparture> departuresA4();
};
