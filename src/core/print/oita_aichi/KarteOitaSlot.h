#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/oita_aichi/KarteOitaSheet.h"

class PrintDevice;

// The visit rows of a B5 chart sheet (three on the first sheet, seven on a continuation sheet),
// each from its top: the month and the day beside the date cell's diagonal, the temperature, the
// picture, the course, the house-call line, the treatment lines and the PL test marks.
class KarteOitaSlot
{
public:
    static void print(PrintDevice& device, const KarteOitaSheet& sheet);
    // Where the standard of a treatment line departs from its form's place.
    static PrintDeparture departure();
};
