#pragma once

#include "core/common/KenId.h"

// What the renumber dialog takes in a prefecture: an individual number, of any length and of the
// characters a file name can hold, or an ear tag number of 10 digits. Every prefecture decides it
// in of().
class RenameVariant
{
public:
    bool KotaiBango = false;  // the number is the animal's individual number (個体番号), not its ear tag

    static RenameVariant of(Ken ken);
};
