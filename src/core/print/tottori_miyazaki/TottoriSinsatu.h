#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/tottori_miyazaki/TottoriSheet.h"

#include <QString>

class PrintDevice;

// The five examination slots of a page of the 鳥取県 certificate, placed from the paper's top:
// each slot's date, vital signs, course text, times, house call, treatment lines (TottoriTiryo),
// PL test mark and picture. The first slot is the taller box.
class TottoriSinsatu
{
public:
    struct Slot
    {
        TottoriSheet& t;
        int row;       // the block row of line 0 of the examination
        float base;
        bool first;    // slot 0, the taller box
        float bottom;

        SinsatuBlock sinsatu() const { return t.e.sinsatuAt(row); }
        TiryoLine tiryo(int k) const { return t.e.tiryoAt(row, k); }
        float at(float firstSlot, float others) const { return base + (first ? firstSlot : others); }
        // What the user is told when part of the examination had to be cut.
        void cut(const QString& what) const;
    };

    static void print(PrintDevice& device, TottoriSheet& sheet);
    // Where the times of an examination past the first depart from their form's place.
    static PrintDeparture departure();
};
