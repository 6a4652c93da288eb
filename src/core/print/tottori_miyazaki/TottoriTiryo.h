#pragma once

#include "core/print/tottori_miyazaki/TottoriSinsatu.h"

#include <QList>
#include <QString>

class PrintDevice;
class MojiSlot;

// The treatment lines of an examination slot of the 鳥取県 certificate: category, content with
// its standard and quantity, price and points a line, kept inside the slot in smaller type and
// closer lines when they are many.
class TottoriTiryo
{
public:
    // The lines the slot lists (neither house call, PL test nor document fee), in order; the last
    // document-fee line's points are kept on the sheet for the totals.
    static QList<int> listed(const TottoriSinsatu::Slot& s);
    // The text of treatment line k: its content, "：" and the standard in half-width characters
    // (at SiteTottoriVetA without the surcharge from its "増"), "×" and the quantity.
    static QString text(const TottoriSinsatu::Slot& s, int k);
    // The first line the text of treatment line k prints on at the slot's scale: the text whole
    // where it fits on one line, else its first line wrapped at 18 characters.
    static QString firstLine(MojiSlot& slot, const TottoriSinsatu::Slot& s, int k);
    static void print(PrintDevice& device, const TottoriSinsatu::Slot& s);
};
