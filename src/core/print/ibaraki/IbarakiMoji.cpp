/*
 * Supplies the draw functions that the certificate's table rows point to, and a direct call for
 * text that has no row. Values go to MojiFitProc with a point and a fit that says how far they may
 * run, while drawChosen prints no text and at most draws a circle. Nothing is kept between calls.
 */
#include "core/print/ibaraki/IbarakiMoji.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/ibaraki/IbarakiSheet.h"

#include <algorithm>

namespace {

// A value that does not fit from its point to its cell's end even in the smallest type moves
// inside its cell.
const PrintDeparture IbkMojiIntoCell = {
    "old form, new form, blank paper",
    "a value longer than the room from its point to its cell's end, even at 6 pt (owner's name and address, "
    "veterinarian, address line, animal's name, numbers, the T.P.R., blank paper's dates)",
    "its point", "moved inside its cell; a value that fits there at 6 pt or more stays at its point in smaller type",
    "at its point it would run over the next caption, rule or value"};

} // namespace

void IbarakiMoji::atPoint(PrintDevice& device, const QString& text, float size, float x, float y, PrintAlign align,
                          const MojiBox& cell)
{
    MojiFitProc(device, SharedUtil::Trim(text),
                {.size = size, .font = MojiFont::Mincho, .x = x, .y = y, .align = align}, MojiFit::fromPoint(cell));
}

// The unnamed sheet is there so that the signature matches the other row draws. The point comes
// from x and y, not from the row's own fields.
void IbarakiMoji::drawAtPoint(PrintDevice& device, const IbarakiSheet&, const Row& row, const QString& text, float x,
                              float y)
{
    MojiFitProc(device, SharedUtil::Trim(text),
                {.size = row.size, .font = MojiFont::Mincho, .x = x, .y = y, .align = row.align}, row.fit);
}

void IbarakiMoji::drawInBlank(PrintDevice& device, const IbarakiSheet& sheet, const Row& row, const QString& text,
                              float x, float y)
{
    // Blank paper trims the value through drawAtPoint; a pre-printed form gets it untrimmed.
    // withBox leaves the row's own fit, and so its table, unchanged.
    if (sheet.hakusi())
        drawAtPoint(device, sheet, row, text, x, y);
    else
        MojiFitProc(device, text, row.at(x, y), row.fit.withBox({}));
}

void IbarakiMoji::drawChosen(PrintDevice& device, const IbarakiSheet&, const Row& row, const QString& text, float x,
                             float y)
{
    // Exact and untrimmed, so the row's getter has to deliver the bare choice word.
    if (text == row.what)
        ChoiceMark::circle(device, x, y, ChoiceCircle::Small);
}

QList<PrintDeparture> IbarakiMoji::departures()
{
    return {IbkMojiIntoCell};
}
