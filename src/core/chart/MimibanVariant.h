#pragma once

#include "core/common/KenId.h"

#include <QString>

// What an animal's ear-tag place holds in a prefecture (the tag of its chart's file name, field 10
// of the chart's animal line, the register's and the new chart's first box): an ear tag number, of
// 4 or 10 digits or written with a "-", or the animal's individual number (個体番号), of any length
// and of the characters a file name can hold. Every prefecture decides it in of(), the one place:
// the register's and the new chart's checks, the captions and headings that name the place and the
// renumber dialog ask it here.
class MimibanVariant
{
public:
    bool KotaiBango = false;  // the place holds the animal's individual number, not its ear tag

    static MimibanVariant of(Ken ken);

    // What the place is called: "耳標番号", or "個体番号".
    QString name() const;
};
