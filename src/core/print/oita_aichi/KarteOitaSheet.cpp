/*
 * Places the values of the B5 chart sheet and answers the page calls that draw it. Callers give
 * sheet millimetres, and the helpers add the origin just before the text goes to the fitting
 * routine. The page methods choose between the first and the later sheet and pass the sheet itself
 * to KarteWaku's frames, KarteOitaHeadRows and KarteOitaSlot. A value that loses text is reported
 * by a false return, which the caller turns into an entry in the shared cut list.
 */
#include "core/print/oita_aichi/KarteOitaSheet.h"

#include "core/common/SharedState.h"
#include "core/common/ValueReader.h"
#include "core/print/common/FormOffset.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/oita_aichi/KarteOitaHeadRows.h"
#include "core/print/oita_aichi/KarteOitaSlot.h"
#include "core/print/oita_aichi/KarteWaku.h"

#include <QDate>
#include <algorithm>

namespace {

int reiwaYearNow()
{
    // Text that does not parse as a date, empty text included, falls back to the system clock.
    QDate today = QDate::fromString(SharedState::get().TodayDate, QStringLiteral("yyyy/M/d"));
    if (!today.isValid())
        today = QDate::currentDate();
    // Reiwa 1 is 2019, so 2025 gives 2025 - 2018 = 7.
    return today.year() - 2018;
}

// A line width typed in the dialog, at most KarteWaku::MaxLineWidth.
int thickness(const QString& typed)
{
    return std::min(ValueReader::leadingInt(typed), KarteWaku::MaxLineWidth);
}

} // namespace

// The cut list stays the caller's and must outlive the sheet; with null, cuts are dropped
// silently.
KarteOitaSheet::KarteOitaSheet(const SindansyoPrintContext& context, const PrintJobEntry& job,
                               const SindansyoEpisode& episode, const KarteKenanOitaOptions& options, QStringList* cuts)
    : SindansyoSheet(context, job, episode), src{context, options, episode}, reiwaNow(reiwaYearNow()), cuts_(cuts),
      frameWidth(thickness(options.wakuTx)), ruleWidth(thickness(options.keisenTx)),
      newSpecies(KarteWaku::newSpecies(episode.kotai.Syurui))
{
}

bool KarteOitaSheet::moji(PrintDevice& device, const QString& s, float size, float x, float y, PrintAlign align,
                          const MojiFit& fit)
{
    // Point and fit move by the same origin; a fit already in paper millimetres would be shifted
    // twice.
    return MojiFitProc(device, s,
                       {.size = size, .font = MojiFont::Mincho, .x = X0 + x, .y = Y0 + y, .align = align},
                       fit.movedBy(X0, Y0));
}

MojiFit KarteOitaSheet::cell(float left, float right, int lines, float pitch)
{
    return MojiFit::cellLines({left, right}, lines, pitch);
}

MojiFit KarteOitaSheet::within(float width)
{
    return MojiFit::line(width);
}

bool KarteOitaSheet::block(PrintDevice& device, const QString& s, const MojiBox& b, int chars, float pitch, float size)
{
    const MojiFit fit =
        MojiFit::paragraphs(b, chars, pitch, 0, MojiWrap::Hankaku);
    if (moji(device, s, size, b.left, b.top, PrintAlign::Left, fit))
        return true;
    // This marks the value on the device only; the caller still has to add its name to the cut
    // list.
    device.cutValue(s);
    return false;
}

MojiFit KarteOitaSheet::column(const MojiBox& column)
{
    return MojiFit::wholeBetween({column.left, column.right});
}

MojiBox KarteOitaSheet::box(const MojiBox& column)
{
    // For text placed straight into a MojiSlot, which bypasses moji and so needs the origin added
    // here.
    return {X0 + column.left, X0 + column.right};
}

void KarteOitaSheet::amount(PrintDevice& device, const QString& s, float size, float y, const Column& column)
{
    moji(device, s, size, column.end, y, PrintAlign::Right, KarteOitaSheet::column(column.box));
}

int KarteOitaSheet::pageCount() const
{
    return KarteSheetOitaProc::sheets(SindansyoPageCount::lastSinsatuNumber(e, SindansyoPageCount::Counted::Dated));
}

void KarteOitaSheet::printFrame(PrintDevice& device)
{
    // The form takes the calibration's offsets along with the origin, while moji passes the origin
    // alone.
    const FormOffset offset{X0, Y0, c.PrintHosei.YokoHosei, c.PrintHosei.TateHosei};
    if (firstPage())
        KarteWaku::KarteWaku1(device, offset, frameWidth, ruleWidth, newSpecies);
    else
        KarteWaku::KarteWaku2(device, offset, frameWidth, ruleWidth);
}

void KarteOitaSheet::printFirstPage(PrintDevice& device)
{
    PrintRowProc(device, KarteOitaHeadRows::headRows(), *this, X0, Y0);
    KarteOitaHeadRows::printByoBlock(device, *this);
    const KarteData2Record data2 = e.data2();
    // The box is 63.7 - 52.5 = 11.2 mm high, room for three pitches of 3.2 mm (9.6 mm) before type
    // and pitch must shrink.
    if (!block(device, data2.Rinkoku + QStringLiteral("  ") + data2.Genin, {11, 81.5f, 52.5f, 63.7f}, 20, 3.2f, 9.5f))
        cut(QStringLiteral("稟告・発病の原因"));
    PrintRowProc(device, KarteOitaHeadRows::footRows(), *this, X0, Y0);
}

void KarteOitaSheet::printLaterPage(PrintDevice& device)
{
    PrintRowProc(device, KarteOitaHeadRows::laterRows(), *this, X0, Y0);
}

void KarteOitaSheet::printVisits(PrintDevice& device)
{
    KarteOitaSlot::print(device, *this);
}
