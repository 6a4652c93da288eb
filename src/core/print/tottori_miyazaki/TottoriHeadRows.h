#pragma once

#include "core/print/tottori_miyazaki/TottoriSheet.h"

// The items of the 鳥取県 certificate above its examination slots, printed from the form origin:
// those of every page (the farmer, the print year, the veterinarian, the chart date, the page
// number), the animal's of the first page with its choice marks and the examination count, and
// the individual number alone on a later page.
class TottoriHeadRows
{
public:
    static const TottoriRows& everyPageRows();
    static const TottoriRows& animalRows();
    static const TottoriRows& individualNumberRow();
};
