#pragma once

#include "core/common/KenId.h"

// What the extraction and tally workbench does in a prefecture: the heading of the member totals'
// fee, the commands it shows beside the common ones, and the list's name and member-code rules.
// Every prefecture decides each of them in of().
class SyukeiVariant
{
public:
    bool Bpoint = false;        // the member totals head the fee "B点", not "診療費"
    bool MidasiExcel = false;   // "Excel送り" of the list with its heading rows (command 14)
    bool JyuhukuCheck = false;  // the duplicate check (command 11), where the site row asks for it too
    bool GunmaRules = false;    // the list's name and member-code rules of 群馬県 (SyukeiList::Rules)

    static SyukeiVariant of(Ken ken);
};
