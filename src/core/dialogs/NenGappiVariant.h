#pragma once

#include "core/common/KenId.h"

// What the date picker does in a prefecture: the code box it shows beside the digits, and whether
// it remembers the date it hands back for the next opening. Every prefecture decides each of them
// in of().
class NenGappiVariant
{
public:
    // The code box: 1 未経産 and 2 流産 (Kagosima) or 2 未授精 (Tottori); None: no box.
    enum class Kubun { None, Kagosima, Tottori };

    Kubun Code = Kubun::None;
    // The date handed back is kept in set\KiokuDate.ini and the recall reads the one kept; else the
    // recall reads the open chart's.
    bool KiokuDate = false;

    static NenGappiVariant of(Ken ken);
};
