#pragma once

#include "core/print/common/PrintRow.h"
#include "core/print/ibaraki/SindansyoIbarakiProc.h"

class IbarakiSheet;
class PrintDevice;

// What every page of the 茨城県 certificate prints above and beside its examination boxes: the
// owner's name and address, the farmer's numbers, the veterinarian, the animal and its dates, the
// page number and the circled choices; one table a layout, in print order.
class IbarakiHeadRows
{
public:
    static const PrintRowTable<IbarakiSheet>& rows(SindansyoIbarakiProc::Layout layout);
    static void print(PrintDevice& device, const IbarakiSheet& sheet);
};
