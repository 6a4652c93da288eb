/*
 * Finds the episode a certificate is about and drives a sheet's parts through one page loop. The
 * loop counter is the sheet's own page field, so the parts are called with the sheet already
 * standing on the page they print.
 */
#include "core/print/common/SindansyoSkeleton.h"

#include "core/common/PrintDevice.h"

SindansyoEpisode SindansyoSkeleton::load(const SindansyoPrintContext& context, const PrintJobEntry& entry,
                                         const QList<int>& kotaiPlaces)
{
    return SindansyoEpisode::load(context.kartePath(entry.karteFile), entry.byoName, entry.syosinDate, entry.place,
                                  kotaiPlaces);
}

SindansyoPrintRun::Result SindansyoSkeleton::run(PrintDevice& device, SindansyoPages& sheet)
{
    device.setCalibration(sheet.calibration());
    device.setPaper(sheet.paper(), sheet.orientation());
    // Stored before the loop, since both the loop bound and the result read it.
    sheet.pages = sheet.pageCount();
    for (sheet.page = 0; sheet.page < sheet.pages; ++sheet.page) {
        sheet.printFrame(device);
        sheet.printEveryPage(device);
        // The first-page and last-page tests are independent: a page that is both gets both parts.
        if (sheet.firstPage())
            sheet.printFirstPage(device);
        else
            sheet.printLaterPage(device);
        sheet.printVisits(device);
        if (sheet.lastPage())
            sheet.printLastPage(device);
        if (!sheet.lastPage() || sheet.newPageAfterLast())
            device.newPage();
    }
    SindansyoPrintRun::Result result = SindansyoPrintRun::printed(device, sheet.pages, sheet.shortened);
    result.handBack = sheet.handBack;
    // Comes last, so that the sheet finishes a result that already carries handBack.
    sheet.finish(result);
    return result;
}
