/*
 * Fills in the Tottori form by giving IninjyoFormRun a layout: the measures of the rows and the
 * total, and two callbacks, header and row, that print the values. The new form moves the content
 * up by a shift, which both callbacks take off the vertical offset. The shift also tells them
 * which form is in use, so it has to be exactly 0 for the old one.
 */
#include "ui/attorney/IninjyoTottoriPrint.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/CircleMarkProc.h"
#include "core/print/common/FontFitPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintTextAlignProc.h"

#include "ui/attorney/IninjyoFormRun.h"

namespace {
using L = IninjyoList;
using MojiFont::MinchoFace;
constexpr float NewFormShift = 6;

// Prints the values above the rows. The prefecture's name is printed only on the old form and the
// circle mark only on the new one.
void header(PrintDevice& device, const IninjyoFormLayout::Page& page)
{
    const IninjyoPrintData& d = *page.data;
    const FormOffset at{0, 0, d.offX, d.offY - page.shift};
    if (page.numbered)
        PrintTextAlignProc(device, MinchoFace, 12, 2, 0, QStringLiteral("No.%1").arg(page.number), 181, 17, at);
    if (page.shift == 0)
        PrintTextAlignProc(device, MinchoFace, 14, 4, 0, QStringLiteral("鳥取県"), 43, 36, at);
    PrintTextAlignProc(device, MinchoFace, 15, 1, 33, d.doctorName, 36, 81, at);
    IninjyoFormRun::datePrint(device, d.date, {138, 151, 164}, 29, d.offX, d.offY);
    if (page.shift != 0)
        CircleMarkProc(device, 170, 285, 3, at);
}

// Prints one row at the y it is given, which is still unshifted: with a shift of 6, a y of 147
// lands at 141 before the user's own offset is added.
void row(PrintDevice& device, const IninjyoFormLayout::Page& page, const QStringList& r, float y)
{
    const IninjyoPrintData& d = *page.data;
    const FormOffset at{0, 0, d.offX, d.offY - page.shift};
    PrintTextAlignProc(device, MinchoFace, 9.5f, 3, 0, IninjyoTottoriPrint::kindGroup(r.value(L::KyosaiCol)), 42, y, at);
    // The ear tag keeps clear of the kind and of the disease box, which starts at 71.
    IninjyoFormRun::kotaiPrint(device, MinchoFace, 10.5f, r.value(L::KotaiCol), 60, y, 48, 70.5f, at);
    PrintTextAlignProc(device, MinchoFace, 11, 4, 0, r.value(L::HiCol), 166, y, at);
    // The disease name is fitted into 30 from x 71, so it ends at 101, short of the first date's
    // start at 105.
    FontFitPrintProc(device, 71, y, 30, 14, r.value(L::ByoCol), 8.5f, 10.5f, at, 1);
    // datePrint takes plain offsets instead of a FormOffset, so the shift has to be subtracted
    // here again.
    IninjyoFormRun::datePrint(device, r.value(L::SyosinCol), {105, 113, 120.5f}, y, d.offX, d.offY - page.shift);
    IninjyoFormRun::datePrint(device, r.value(L::SyusinCol), {127.5f, 135, 142}, y, d.offX, d.offY - page.shift);
}
} // namespace

// Reduces the detailed kind to the form's two groups: "育成乳牛" gives "乳用牛" and "他肉子牛" gives "肉用牛".
// The comparison is exact, and a kind in neither list leaves the place blank.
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
    IninjyoFormLayout layout;
    layout.firstRowY = 147;
    layout.pitch = 14;
    // The third checkbox of the window chooses the new form; 0 means the old one.
    layout.shift = data.insatu[2] ? NewFormShift : 0;
    layout.totalSize = 13;
    layout.totalX = 106;
    layout.totalY = 119.5f;
    layout.header = header;
    layout.row = row;
    IninjyoFormRun::run(device, data, layout, notes);
}
