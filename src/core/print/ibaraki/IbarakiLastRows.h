#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/common/PrintRow.h"

#include <QList>

class IbarakiSheet;
class PrintDevice;

// What the last page of the 茨城県 certificate prints: the certificate's date, the totals and the
// document fee in the box of the last exam.
class IbarakiLastRows
{
public:
    static const PrintRowTable<IbarakiSheet>& rows();
    static void print(PrintDevice& device, const IbarakiSheet& sheet);
    // Where the fee's mark departs from the form's.
    static QList<PrintDeparture> departures();
};
