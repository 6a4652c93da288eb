#pragma once

#include "core/print/tottori_miyazaki/TottoriSheet.h"

// The last page's items of the 鳥取県 certificate, from the form origin: the document fee of the
// last document-fee line with its mark, the drug-price and point totals and the fees.
class TottoriLastRows
{
public:
    static const TottoriRows& rows();
    // The top of the document fee's mark, a ring of 2 mm about its point, from the paper's top:
    // the last slot's treatment lines end above it where it prints.
    static float feeMarkTop();
};
