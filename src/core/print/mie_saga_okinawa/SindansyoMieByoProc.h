#pragma once

#include "core/print/common/FormPlace.h"

class PrintDevice;
class SindansyoMieSheet;

// The episode's section of the first page of the Mie certificate: the outcome (and on A4 the
// insurance kind) circled, the visit count, the two diseases, the disease-1 code, the onset, first,
// last and outcome dates, the owner's report and the cause, the last calving date and the farmer's
// union. Each value keeps inside its cell; a disease or report that cannot is named as cut.
class SindansyoMieByoProc
{
public:
    static void print(PrintDevice& device, SindansyoMieSheet& m);

    // The diseases, the report and the calving date depart from their places with long values.
    static const PrintDeparture ByoNamesB4Moved;
    static const PrintDeparture CalvingA4Moved;
    static const PrintDeparture ReportA4Moved;
    static const PrintDeparture ByoNamesA4Moved;
};
