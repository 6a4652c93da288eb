/*
 * Draws the power of attorney of 鳥取県 by handing IninjyoFormRun::run the row geometry and two
 * callbacks, header for a page's own texts and row for one episode. Both callbacks read the farmer
 * data and the shift from the page they are given, so they keep no state between calls. The third
 * check box selects the new form, which differs by a vertical shift, a ring mark and the missing
 * prefecture name.
 */
#include "core/attorney/IninjyoTottoriPrint.h"

#include "core/attorney/IninjyoFormRun.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

namespace {
using MojiFont::MinchoFace;
// Taken off the vertical offset on the new form. It must not be 0, since header tells the two
// forms apart by comparing the page's shift with 0.
constexpr float NewFormShift = 6;

using TottoriPage = IninjyoFormLayout::Page;

// The veterinarian's name spread evenly over the width of its row, at the page's offsets.
void tottoriSpreadRow(PrintDevice& device, const TottoriPage& page, const PrintRow<TottoriPage>& row,
                      const QString& text, float x, float y)
{
    // The row table is static and built once, so its fit cannot contain the user's offsets; they
    // are added here from the current page.
    MojiFitProc(device, text,
                {.size = row.size, .font = MojiFont::Mincho, .x = x, .y = y, .align = PrintAlign::Left},
                row.fit.withOffset(IninjyoFormRun::formPen(*page.data, page.shift).offset));
}

// The page number where the farmer has more than a page, the prefecture (not on the new form)
// and the veterinarian.
const PrintRowTable<TottoriPage>& tottoriHeadRows()
{
    using P = TottoriPage;
    // Built on first use and shared by later pages, so whatever varies has to come from the page
    // passed to the lambdas.
    static const PrintRowTable<P> table = {
        {.what = "頁", .text = [](const P& p) { return QStringLiteral("No.%1").arg(p.number); }, .x = 181, .y = 17,
         .size = 12, .fit = MojiFit::byRowDraw(), .when = [](const P& p) { return p.numbered; }, .draw = IninjyoFormRun::penRow},
        {.what = "県名", .text = [](const P&) { return QStringLiteral("鳥取県"); }, .x = 43, .y = 36, .size = 14,
         .align = PrintAlign::Right, .fit = MojiFit::byRowDraw(), .when = [](const P& p) { return p.shift == 0; }, .draw = IninjyoFormRun::penRow},
        {.what = "獣医師", .text = [](const P& p) { return p.data->doctorName; }, .x = 36, .y = 81, .size = 15,
         .fit = MojiFit::drawnSpread(MojiPen{MinchoFace}, 33), .draw = tottoriSpreadRow},
    };
    return table;
}

void header(PrintDevice& device, const TottoriPage& page)
{
    const IninjyoPrintData& d = *page.data;
    const FormOffset at{0, 0, d.offX, d.offY - page.shift};
    PrintRowProc(device, tottoriHeadRows(), page);
    // The document date takes offY without the shift and so keeps its height on both forms, while
    // the ring below uses the shifted offset: with offY 2 the date gets 2 and the ring 2 - 6 = -4.
    IninjyoFormRun::datePrint(device, d.date, {138, 151, 164}, 29, d.offX, d.offY);
    if (page.shift != 0)
        ChoiceMark::ring(device, 170, 285, 3, at);
}

void row(PrintDevice& device, const IninjyoFormLayout::Page& page, const QStringList& r, float y)
{
    const IninjyoPrintData& d = *page.data;
    const FormOffset at{0, 0, d.offX, d.offY - page.shift};
    MojiFitProc(device, IninjyoTottoriPrint::kindGroup(r.value(IninjyoList::KyosaiCol)),
                {.size = 9.5f, .font = MojiFont::Mincho, .x = 42, .y = y, .align = PrintAlign::Centre}, page.pen());
    // The ear tag keeps clear of the kind and of the disease box, which starts at 71.
    IninjyoFormRun::kotaiPrint(device, MinchoFace, 10.5f, r.value(IninjyoList::KotaiCol), 60, y, 48, 70.5f, at);
    MojiFitProc(device, r.value(IninjyoList::HiCol),
                {.size = 11, .font = MojiFont::Mincho, .x = 166, .y = y, .align = PrintAlign::Right}, page.pen());
    MojiFitProc(device, r.value(IninjyoList::ByoCol),
                {.size = 10.5f, .font = MojiFont::Mincho, .x = 71, .y = y, .align = PrintAlign::Left},
                IninjyoFormRun::penLines(d, 30, 14, 8.5f, page.shift));
    // Unlike the date in the header, the dates of a row take the shift, which keeps them level
    // with the row's other cells.
    IninjyoFormRun::datePrint(device, r.value(IninjyoList::SyosinCol), {105, 113, 120.5f}, y, d.offX,
                              d.offY - page.shift);
    IninjyoFormRun::datePrint(device, r.value(IninjyoList::SyusinCol), {127.5f, 135, 142}, y, d.offX,
                              d.offY - page.shift);
}
} // namespace

// Compares the whole text, so "成乳牛" gives "乳用牛" and "他肉子牛" gives "肉用牛", while an empty, unlisted
// or padded kind gives an empty string. A new kind has to be entered in one of the lists to be
// printed.
QString IninjyoTottoriPrint::kindGroup(const QString& kyosai)
{
    static const QStringList nyuyo{"成乳牛", "育成乳牛", "乳用子牛", "乳用胎児"};
    static const QStringList nikuyo{"肥育用成牛", "肥育用子牛", "他肉成牛", "他肉子牛", "他肉胎児"};
    if (nyuyo.contains(kyosai))
        return QStringLiteral("乳用牛");
    if (nikuyo.contains(kyosai))
        return QStringLiteral("肉用牛");
    return QString();
}

void IninjyoTottoriPrint::IninjyoTottoriPrintProc(PrintDevice& device, const IninjyoPrintData& data,
                                                  IninjyoPrintNotes& notes)
{
    IninjyoFormRun::run(device, data,
                        {.firstRowY = 147, .pitch = 14, .shift = data.insatu[2] ? NewFormShift : 0.0f, .totalSize = 13,
                         .totalX = 106, .totalY = 119.5f, .header = header, .row = row},
                        notes);
}
