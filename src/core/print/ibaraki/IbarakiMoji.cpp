#include "core/print/ibaraki/IbarakiMoji.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFit.h"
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

void IbarakiMoji::atPoint(PrintDevice& device, const QString& text, float size, float x, float y, int align,
                          const MojiBox& cell)
{
    MojiBox fromPoint = cell;
    if (align == PrintAlign::Right)
        fromPoint.right = std::min(cell.right, x);
    else if (align == PrintAlign::Left)
        fromPoint.left = std::max(cell.left, x);
    const QString shown = SharedUtil::Trim(text);
    const float width = fromPoint.right - fromPoint.left;
    const bool fits =
        MojiFitProc(device, shown, size, MojiFont::Mincho, x, y, align, MojiFit::measureLine(width)).whole;
    MojiFitProc(device, shown, size, MojiFont::Mincho, x, y, align, MojiFit::lineOrTwo(fits ? fromPoint : cell));
}

void IbarakiMoji::whole(PrintDevice& device, const QString& field, const QString& text, float size, float x, float y,
                        const MojiBox& cell)
{
    const QString shown = SharedUtil::Trim(text);
    const float width = cell.right - cell.left;
    if (!MojiFitProc(device, shown, size, MojiFont::Mincho, x, y, PrintAlign::Left, MojiFit::measureLine(width)))
        device.cut(field + PrintDevice::cutName(shown));
    else
        atPoint(device, shown, size, x, y, PrintAlign::Left, {cell.left, cell.right});
}

void IbarakiMoji::drawAtPoint(PrintDevice& device, const IbarakiSheet&, const Row& row, const QString& text, float x,
                              float y)
{
    if (row.fit.identifier())
        whole(device, row.fit.name(), text, row.size, x, y, row.fit.box());
    else
        atPoint(device, text, row.size, x, y, row.align, row.fit.box());
}

void IbarakiMoji::drawInBlank(PrintDevice& device, const IbarakiSheet& sheet, const Row& row, const QString& text,
                              float x, float y)
{
    if (sheet.hakusi())
        atPoint(device, text, row.size, x, y, row.align, row.fit.box());
    else
        MojiFitProc(device, text, row.size, row.font, x, y, row.align, {});
}

void IbarakiMoji::drawChosen(PrintDevice& device, const IbarakiSheet&, const Row& row, const QString& text, float x,
                             float y)
{
    if (text == row.what)
        ChoiceMark::circle(device, x, y, 1);
}

QList<PrintDeparture> IbarakiMoji::departures()
{
    return {IbkMojiIntoCell};
}
