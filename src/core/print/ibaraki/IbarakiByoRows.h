#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/common/PrintRow.h"

#include <QList>

class IbarakiSheet;
class PrintDevice;

// What the first page of the 茨城県 certificate prints: the report and the cause, the last
// calving, the disease names, codes and numbers of examinations, their dates and the accident
// kind's circle round the title.
class IbarakiByoRows
{
public:
    // A disease row of the dates' table: the sheet and the disease (0 or 1).
    struct Byo
    {
        const IbarakiSheet& m;
        int row = 0;
    };
    static const PrintRowTable<IbarakiSheet>& calvingRows();
    // The codes, the numbers of examinations, each disease's dates and the accident kind.
    static const PrintRowTable<IbarakiSheet>& rows();
    // The onset, first exam, last exam and outcome dates of a disease, from the row's y.
    static const PrintRowTable<Byo>& dateRows();
    static void print(PrintDevice& device, IbarakiSheet& sheet);
    // Where blank paper's ring of the accident kind departs from the form's circle.
    static QList<PrintDeparture> departures();
};
