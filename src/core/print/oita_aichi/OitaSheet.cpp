/*
 * Sets up one certificate for either prefecture and prints it in passes: frame, every page, first
 * page and last page. The constructor picks the variant and derives from it the one offset that
 * printRows adds to the drawn values, so tables hold places relative to the form's origin.
 */
#include "core/print/oita_aichi/OitaSheet.h"

#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/oita_aichi/OitaBand.h"
#include "core/print/oita_aichi/OitaHeadRows.h"
#include "core/print/oita_aichi/SindansyoWaku.h"

OitaSheet::Variant OitaSheet::variant(Layout layout)
{
    if (layout == Layout::Oita)
        return {.tokutyo = true};
    // The struct's defaults are the 大分県 values, so changing a default changes that form. Both
    // variants fill the same height with bands: 5 × 29.4 = 147 mm and 7 × 21 = 147 mm.
    return {.x0 = 17, .y0 = 20, .perPage = 7, .maxPages = 3, .bandHeight = 21, .totalsOnLastPage = true};
}

// offset reads v, so v must stay declared before it in the class: members initialise in
// declaration order.
OitaSheet::OitaSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
                     Layout form)
    : SindansyoSheet(context, job, episode), layout(form), v(variant(form)),
      offset{v.x0, v.y0, context.PrintHosei.YokoHosei, context.PrintHosei.TateHosei},
      doctorName(context.Site.text(QStringLiteral("DoctorName"))),
      doctorAd(context.Site.text(QStringLiteral("DoctorAd")))
{
    handBack.DoctorInfo = DoctorInfoData{doctorAd, doctorName, QStringLiteral("****")};
}

MojiFit OitaSheet::drawn(const MojiBox& box, const FormOffset& offset)
{
    const MojiPen pen{MojiFont::MinchoFace, offset};
    // A box whose right edge is not beyond its left counts as no box, so an inverted one is
    // ignored without notice.
    return box.right > box.left ? MojiFit::drawnBetween(pen, box) : MojiFit::drawn(pen);
}

MojiFit OitaSheet::twoLines(float width, float height, float minSize, const FormOffset& offset)
{
    return MojiFit::drawnTwoLines(MojiPen{MojiFont::MinchoFace, offset}, width, height, minSize);
}

MojiFit OitaSheet::cell(const MojiBox& box, const FormOffset& offset)
{
    return MojiFit::drawnCell(MojiPen{MojiFont::MinchoFace, offset}, box);
}

MojiMeasure OitaSheet::measured(float width)
{
    return MojiMeasure::byWidth(width);
}

void OitaSheet::printFrame(PrintDevice& device)
{
    const PrintHoseiInfo& h = c.PrintHosei;
    // The frame gets the same origin and calibration that make up offset; if they differed, values
    // would drift off the rules.
    if (layout == Layout::Oita)
        SindansyoWaku::SindansyoWakuOitaProc(device, v.x0, v.y0, h.YokoHosei, h.TateHosei);
    else
        SindansyoWaku::SindansyoWakuAichiProc(device, v.x0, v.y0, h.YokoHosei, h.TateHosei, site("KumiaiNumber"),
                                              site("FixedCode"));
}

// The visit bands print with the items of every page, before those of the first page.
void OitaSheet::printEveryPage(PrintDevice& device)
{
    printRows(device, OitaHeadRows::everyPageRows(layout));
    OitaBand::printPage(device, *this);
}

void OitaSheet::printFirstPage(PrintDevice& device)
{
    // headRows, bunbenRows and totalRows take no layout, so an edit to them alters both
    // certificates.
    printRows(device, OitaHeadRows::headRows());
    OitaHeadRows::printRinkoku(device, *this);
    printRows(device, OitaHeadRows::choiceRows(layout));
    OitaHeadRows::printByoDates(device, *this);
    printRows(device, OitaHeadRows::bunbenRows());
    if (!v.totalsOnLastPage)
        printRows(device, OitaHeadRows::totalRows());
}

void OitaSheet::printLastPage(PrintDevice& device)
{
    if (v.totalsOnLastPage)
        printRows(device, OitaHeadRows::totalRows());
}
