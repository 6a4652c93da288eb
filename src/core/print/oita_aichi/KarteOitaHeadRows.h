#pragma once

#include "core/print/oita_aichi/KarteOitaSheet.h"

class PrintDevice;

// The items of the B5 chart sheets above their visit rows, printed from the sheet origin: the
// first sheet's head (the cover, the member's and the animal's values, the choices circled), its
// disease block, its foot (the calving date, the clinic, the date of the certificate and the
// totals), and the continuation sheet's head.
class KarteOitaHeadRows
{
public:
    static const KarteOitaRows& headRows();
    static void printByoBlock(PrintDevice& device, const KarteOitaSheet& t);
    static const KarteOitaRows& footRows();
    static const KarteOitaRows& laterRows();
};
