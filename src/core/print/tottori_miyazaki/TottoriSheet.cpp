/*
 * Gathers what one certificate prints and hands it to row tables and slot printers. The
 * constructor settles the register's values and the species and sex before any page method reads
 * them. The visits leave the document fee's points on the sheet as they print, so they have to run
 * before the last page's rows.
 */
#include "core/print/tottori_miyazaki/TottoriSheet.h"

#include "core/common/NoukaFileSearch.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/tottori_miyazaki/TottoriByoName.h"
#include "core/print/tottori_miyazaki/TottoriByoRows.h"
#include "core/print/tottori_miyazaki/TottoriHeadRows.h"
#include "core/print/tottori_miyazaki/TottoriLastRows.h"
#include "core/print/tottori_miyazaki/TottoriSinsatu.h"

namespace {

// The species and sex of the episode ("species･sex" of the data record), else of the animal.
void setTikushu(TottoriSheet& t)
{
    // "A･B" gives species A and sex B; without the dot both stay empty and come from the animal,
    // and "･B" takes just the species from there.
    const QString work = t.e.data2().TikushuSeibetu;
    if (const qsizetype dot = work.indexOf(QStringLiteral("･")); dot >= 0) {
        t.tikushu = work.left(dot);
        t.seibetu = work.mid(dot + 1);
    }
    if (t.tikushu.isEmpty())
        t.tikushu = t.e.kotai.Syurui;
    if (t.seibetu.isEmpty())
        t.seibetu = t.e.kotai.Seibetu;
}

} // namespace

TottoriSheet::TottoriSheet(const SindansyoPrintContext& context, const PrintJobEntry& job,
                           const SindansyoEpisode& episode, const SindansyoTottoriOptions& options)
    : SindansyoSheet(context, job, episode), o(options)
{
    const NoukaFileSearch noukaFile = NoukaFileSearch::read();
    const NoukaFileSearch::Row registered = noukaFile.byCode(c.CurrentNouka.NoukaCode);
    touName = registered.Name;
    touAddress = registered.Jyusyo;
    touKumiai = noukaFile.byTikuName(c.CurrentNouka.NoukaTiku, c.CurrentNouka.NoukaName).Kumiai;
    setTikushu(*this);
}

int TottoriSheet::pageCount() const
{
    // SinsatuPerPage is also the step with which TottoriSinsatu picks a page's examinations, so
    // count and printing must share it.
    return SindansyoPageCount::pages(e, SindansyoPageCount::Counted::DatedOrCourse,
                                     SindansyoTottoriProc::SinsatuPerPage, SindansyoTottoriProc::MaxPages);
}

void TottoriSheet::printEveryPage(PrintDevice& device)
{
    PrintRowProc(device, TottoriHeadRows::everyPageRows(), *this, X0, Y0);
}

void TottoriSheet::printFirstPage(PrintDevice& device)
{
    PrintRowProc(device, TottoriHeadRows::animalRows(), *this, X0, Y0);
    TottoriByoName::print(device, *this);
    TottoriByoRows::print(device, *this);
}

void TottoriSheet::printLaterPage(PrintDevice& device)
{
    PrintRowProc(device, TottoriHeadRows::individualNumberRow(), *this, X0, Y0);
}

void TottoriSheet::printVisits(PrintDevice& device)
{
    // Listing the treatment lines overwrites bunsyoB and bunsyoA at each document-fee line, so one
    // met on an earlier page still reaches the totals.
    TottoriSinsatu::print(device, *this);
}

void TottoriSheet::printLastPage(PrintDevice& device)
{
    PrintRowProc(device, TottoriLastRows::rows(), *this, X0, Y0);
}
