#pragma once

#include "core/common/Ken.h"

// What the chart editor shows and does in a prefecture: the boxes of the header it shows, how it
// reads some of the chart's fields, which tables price its lines and what a click or a command
// adds. Every prefecture decides each of them in of(); a site's own settings then narrow some
// (the call time, the treatment book).
class NewInputVariant
{
public:
    bool DocName = false;        // the veterinarian's name on the chart, asked for by the print (茨城県)
    bool BunsyoCh = false;       // the document check box read from the chart
    bool Tiryobo = false;        // the editor may be opened from the treatment book
    bool TuikaSakujyo = false;   // Ctrl and a click on a panel's date add or remove an examination
    bool KyuTime = false;        // the call time, where the site asks for it
    bool SinryoKaisu = false;    // the number of examination days beside the count
    bool BangoHeading = false;   // the ear-tag box is headed "[番号]"
    bool Miyazaki = false;       // the 宮崎県 tables price the lines and rewrite them; "薬価計", "診療費"
    bool Chuusi = false;         // the break-off box, kept from the chart and the outcome window
    bool TikushuSeibetu = false; // the kind and sex are read from one field "kind･sex"
    bool VetTyusya = false;      // an injection's line follows the veterinarian's site row

    static NewInputVariant of(Ken ken);
};
