/*
 * Draws a notification layout page by page: each entry proc picks one TuchiLayout, and the shared
 * path draws the first page's lines, texts and circles, then walks data.rows, placing each row by
 * its position on the page and repeating the fixed parts after each page break. One ListPrintRule,
 * built with the offsets and scale of the data, serves all pages. The document is ended once,
 * after the last row, and the result of that call is what the procs return.
 */
#include "core/notices/TuchiPrint.h"

#include "core/common/Ken.h"
#include "core/common/SiteProfile.h"
#include "core/notices/TuchiLayout.h"
#include "core/notices/TuchiPrintData.h"
#include "core/print/common/ListGyoPrint.h"
#include "core/print/common/ListPrintRule.h"

namespace {
void printPage(ListPrintRule& rule, const TuchiLayout& layout, const TuchiPrintData& data, int page)
{
    for (const TuchiLayout::Sen& sen : layout.frame) {
        rule.device().setLineWidth(sen.width);
        // One Sen stands for a set of parallel lines dy apart: y1 = 10, dy = 5 and count = 3 start
        // lines at 10, 15 and 20.
        for (int i = 0; i < sen.count; ++i)
            rule.line(sen.x1, sen.y1 + sen.dy * float(i), sen.x2, sen.y2 + sen.dy * float(i));
    }
    const PrintRowTable<TuchiPage> texts = ListRuledRows(layout.texts, rule);
    PrintRowProc(rule.device(), texts, TuchiPage{rule, layout, data, page, texts});
    for (const TuchiLayout::En& en : layout.circles)
        rule.circle(en.x, en.y, en.r);
}

bool printDocument(PrintDevice& device, const TuchiLayout& layout, const TuchiPrintData& data, QString* errorText)
{
    TuchiPrint::print(device, layout, data);
    return device.endDoc(errorText);
}
} // namespace

void TuchiPrint::print(PrintDevice& device, const TuchiLayout& layout, const TuchiPrintData& data)
{
    device.setPaper(PrintDevice::Paper::A4, layout.orientation);
    ListPrintRule rule(device, ListPrintRule::TextY::Bottom, data.offX, data.offY, data.twipPerMm);
    int page = 1;
    printPage(rule, layout, data, page);
    const PrintRowTable<TuchiGyo> cells = ListRuledRows(layout.cells, rule);
    int r = 0;
    for (const QStringList& row : data.rows) {
        // A row too short to have the ending column also reads as empty here, so it too stops the
        // printing and the rows behind it are not drawn.
        if (row.value(layout.endCol).isEmpty())
            break;
        // Tested before the row is counted, so a list that just fills a page leaves no blank page:
        // with 20 rows per page, only the 21st row opens page 2.
        if (r == layout.rowsPerPage) {
            device.newPage();
            printPage(rule, layout, data, ++page);
            r = 0;
        }
        // Raised before y is taken, so a page's first row lies one pitch from rowY0: with rowY0 =
        // 30 and rowPitch = 8 the rows land at 38, 46 and 54.
        ++r;
        const float y = layout.rowY0 + layout.rowPitch * float(r);
        PrintRowProc(device, cells, TuchiGyo{rule, data, row, y}, 0, y);
    }
}

bool TuchiPrint::TuchiKagosimaPrintProc(PrintDevice& device, const TuchiPrintData& data, QString* errorText)
{
    return printDocument(device, TuchiLayout::kagosimaNotice(), data, errorText);
}

bool TuchiPrint::TuchiboKagosimaPrintProc(PrintDevice& device, const TuchiPrintData& data, QString* errorText)
{
    return printDocument(device, TuchiLayout::kagosimaBook(), data, errorText);
}

bool TuchiPrint::TuchiboPrintProc(PrintDevice& device, const TuchiPrintData& data, QString* errorText)
{
    return printDocument(device, TuchiLayout::defaultBook(), data, errorText);
}

bool TuchiPrint::TuchiOkinawaPrintProc(PrintDevice& device, const TuchiPrintData& data, QString* errorText)
{
    return printDocument(device, TuchiLayout::okinawaNotice(), data, errorText);
}

bool TuchiPrint::TuchiboGunmaPrintProc(PrintDevice& device, const TuchiPrintData& data, QString* errorText)
{
    return printDocument(device, TuchiLayout::gunmaList(), data, errorText);
}

TuchiPrint::Proc TuchiPrint::procFor(Ken ken, const SiteProfile& site)
{
    switch (ken) {
    case Ken::Gunma: return TuchiboGunmaPrintProc;
    case Ken::Okinawa: return TuchiOkinawaPrintProc;
    case Ken::Kagoshima:
        // Tested first, so this layout wins when a site has both entries.
        if (site.has(QStringLiteral("SiteKagoshimaVetA")))
            return TuchiKagosimaPrintProc;
        if (site.has(QStringLiteral("SiteKagoshimaVetB")))
            return TuchiboKagosimaPrintProc;
        // There is no layout to call here, so the caller has to test the result for null.
        return nullptr;
    case Ken::Sonota: case Ken::Ibaraki: case Ken::Oita: case Ken::Tochigi: case Ken::Tottori: case Ken::Miyazaki:
    case Ken::Mie: case Ken::Aichi: case Ken::Saga:
        return TuchiboPrintProc;
    }
    return TuchiboPrintProc;
}
