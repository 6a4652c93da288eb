#pragma once

#include "core/print/common/PrintRow.h"
#include "core/print/ibaraki/SindansyoIbarakiProc.h"

class IbarakiSheet;

// The pre-printed choices of the 茨城県 certificate that every page circles, one table a layout
// in print order: sex, species, outcome, insurance type and 保険関係 (not on SiteOkayamaFarm's
// blank paper), coat colour. A row circles its choice (what) when the animal's value is that
// choice.
class IbarakiMarkRows
{
public:
    static PrintRowTable<IbarakiSheet> rows(SindansyoIbarakiProc::Layout layout);
};
