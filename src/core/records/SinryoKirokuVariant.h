#pragma once

#include "core/common/Ken.h"

// What the treatment-record tally window does in a prefecture: the withdrawal column and its list,
// the veterinarian choice, the tally's variant, the estimate shown after a tally and the way its
// rows go to Excel. Every prefecture decides each of them in of(); the print it offers is chosen
// by the window's own table of layouts.
class SinryoKirokuVariant
{
public:
    enum class Excel { None, Ibaraki, Mie };       // "Excel送信" hidden, the 茨城県 columns, the grid as shown
    enum class Estimate { None, Ibaraki, Tottori }; // the estimate after a tally

    bool KyuYaku = false;     // the wide withdrawal column, the withdrawal list and its texts (鳥取県)
    bool TottoriAtama = false; // the farmer list of the districts the site's veterinarian serves
    bool DocChoice = false;   // the veterinarian choice named on the Excel rows
    bool IbaragiSyukei = false; // the tally's variant of 茨城県 and 群馬県
    Excel ExcelSend = Excel::None;
    Estimate ShownEstimate = Estimate::None;

    static SinryoKirokuVariant of(Ken ken);
};
