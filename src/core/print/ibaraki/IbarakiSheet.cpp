#include "core/print/ibaraki/IbarakiSheet.h"

#include "core/common/DataPath.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/ibaraki/HakusiWakuProc.h"
#include "core/print/ibaraki/IbarakiByoRows.h"
#include "core/print/ibaraki/IbarakiHeadRows.h"
#include "core/print/ibaraki/IbarakiLastRows.h"
#include "core/print/ibaraki/IbarakiSinsatu.h"

#include <algorithm>

namespace {

QString ibkDocBunrui()
{
    return ValueReader::at(ValueReader::readFile(DataPath::file(QStringLiteral("set\\DocBunrui.ini"))), 0);
}

} // namespace

IbarakiSheet::IbarakiSheet(const SindansyoPrintContext& context, const PrintJobEntry& job,
                           const SindansyoEpisode& episode, const SindansyoIbarakiOptions& options, Layout l,
                           QList<TcbLogFile::Kiroku>* kiroku)
    : SindansyoSheet(context, job, episode), o(options), layout(l), site(context.Site), log(kiroku)
{
    settleDoctor();
    docBunrui = ibkDocBunrui();
    counted = SindansyoPageCount::pages(e, SindansyoPageCount::Counted::Dated, SindansyoIbarakiProc::SinsatuPerPage,
                                        SindansyoIbarakiProc::MaxPages);
    settleFee();
    // District and name compared apart (KumiaiBangoPrintProc).
    if (hasNoukaRow())
        noukaRow = NoukaFileSearch::read().byTikuName(c.CurrentNouka.NoukaTiku, c.CurrentNouka.NoukaName);
}

// The printed veterinarian: the site row's identity where the site has one on this layout, else
// the identity the dialog loaded.
void IbarakiSheet::settleDoctor()
{
    doctorName = c.DoctorInfo.DoctorName;
    doctorAd = c.DoctorInfo.DoctorAd;
    const bool own = site.kind == IbarakiSite::Kind::Farm || (site.kind == IbarakiSite::Kind::Ranch && !hakusi())
        || (site.kind == IbarakiSite::Kind::Okayama && hakusi());
    if (!own)
        return;
    if (site.farm()) {
        doctorName = site.doctorName(o.option1);
        doctorAd = site.text(o.nameCh ? "NewClinicLine" : "ClinicLine");
        return;
    }
    doctorName = site.text("DoctorName");
    doctorAd = site.text("ClinicLine");
}

// Where the document fee goes and whether it prints, as the examination boxes of the pages leave
// it: the box of the last exam whose date has a month (on the last page), and on blank paper and
// in the variant the points of the last "文書" line, without which no fee prints; on the forms the
// fixed fee unless "文書料無し" is ticked.
void IbarakiSheet::settleFee()
{
    const int exams = std::min(SindansyoIbarakiProc::SinsatuPerPage * counted, 20);
    for (int j = 0; j < exams; ++j) {
        const SinsatuBlock sinsatu = e.sinsatuAt(SindansyoEpisode::sinsatuRow(j));
        const QString& date = sinsatu.SinsatuDate;
        if (!date.isEmpty() && !date.split(QLatin1Char('.')).value(1).isEmpty())
            lastBox = j % SindansyoIbarakiProc::SinsatuPerPage;
        for (const TiryoLine& line : sinsatu.Tiryo) {
            if (line.text(TiryoLine::Bunrui) == QStringLiteral("文書")) {
                bunsyoB = line.text(TiryoLine::BTen);
                bunsyoA = line.text(TiryoLine::ATen);
            }
        }
    }
    fee = is(Layout::New) || is(Layout::Kyu) ? c.BunsyoCh != 1 : !bunsyoB.isEmpty();
}

void IbarakiSheet::printFrame(PrintDevice& device)
{
    if (hakusi())
        HakusiWakuProc::print(device, okayama(), {X0, Y0, c.PrintHosei.YokoHosei, c.PrintHosei.TateHosei});
}

void IbarakiSheet::printEveryPage(PrintDevice& device)
{
    IbarakiHeadRows::print(device, *this);
}

void IbarakiSheet::printFirstPage(PrintDevice& device)
{
    IbarakiByoRows::print(device, *this);
}

void IbarakiSheet::printVisits(PrintDevice& device)
{
    IbarakiSinsatu::print(device, *this);
}

void IbarakiSheet::printLastPage(PrintDevice& device)
{
    IbarakiLastRows::print(device, *this);
}

// For the farm group a certificate that printed pages adds its log record; the chart editor keeps
// the veterinarian printed as the episode's (an empty one is no name).
void IbarakiSheet::finish(SindansyoPrintRun::Result& result)
{
    if (pages <= 0)
        return;
    if (log && site.farm())
        log->append(TcbLogFile::kiroku(e.kotai, e.name(), e.data3(), doctorName));
    if (!SharedUtil::Trim(doctorName).isEmpty())
        result.handBack.IbaragiDocNameOut = SharedUtil::Trim(doctorName);
}
