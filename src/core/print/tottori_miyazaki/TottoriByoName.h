#pragma once

#include "core/print/common/FormPlace.h"

class PrintDevice;
class TottoriSheet;

// The disease names of the 鳥取県 certificate's first page (item 11), each wrapped at ten
// characters, a longer one starting higher; disease 3 gives way to disease 2, and every name keeps
// above the history report, in smaller type and closer lines where it needs them.
class TottoriByoName
{
public:
    static void print(PrintDevice& device, TottoriSheet& sheet);
    // Where disease 3 departs from its form's place.
    static PrintDeparture departure();
};
