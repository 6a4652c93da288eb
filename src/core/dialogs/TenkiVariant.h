#pragma once

#include "core/common/KenId.h"

// What the outcome dialog asks in a prefecture: whether the second outcome takes the reason the
// treatment was stopped (満了, 譲渡, 転医). Every prefecture decides it in of().
class TenkiVariant
{
public:
    bool Chuusi = false;  // the reason shows beside the second outcome and goes back with it

    static TenkiVariant of(Ken ken);
};
