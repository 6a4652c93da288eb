#pragma once

class PrintDevice;
class TottoriSheet;

// The episode's items of the 鳥取県 certificate's first page below the disease names: the disease
// codes (item 12) and dates (item 13), the history report and the cause (item 14), the last
// calving and insemination (item 15) and the association of the farmer's area.
class TottoriByoRows
{
public:
    static void print(PrintDevice& device, TottoriSheet& sheet);
};
