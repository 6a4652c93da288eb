#pragma once

#include "core/common/PrintDevice.h"
#include "core/common/PrintHoseiInfo.h"
#include "core/print/common/SindansyoPrintRun.h"

#include <QStringList>

// The pages of a certificate as SindansyoSkeleton prints them: the calibration its points take,
// where the print stands (the page count and the page), what it had to cut and what it hands back;
// and the parts it prints on each page, in the order the skeleton prints them. A certificate of an
// episode derives from SindansyoSheet; one printed from values of its own (the post-mortem
// certificate) derives from this.
class SindansyoPages
{
public:
    SindansyoPages() = default;
    virtual ~SindansyoPages() = default;
    SindansyoPages(const SindansyoPages&) = delete;
    SindansyoPages& operator=(const SindansyoPages&) = delete;

    int pages = 0;
    int page = 0;
    QStringList shortened;                  // what was cut to keep it inside its box
    SindansyoPrintRun::HandBack handBack;   // what the print start keeps for later steps

    bool firstPage() const { return page == 0; }
    bool lastPage() const { return page == pages - 1; }

    // The calibration the print primitives add to every point (the skeleton hands it to the
    // device).
    virtual PrintHoseiInfo calibration() const = 0;
    // The paper of every page.
    virtual PrintDevice::Paper paper() const = 0;
    virtual PrintDevice::Orientation orientation() const = 0;
    // How many pages it takes (0: nothing prints).
    virtual int pageCount() const = 0;
    // The parts of a page, in print order: the drawn frame (blank paper), the items of every page,
    // those of the first or of a later page, the page's visit band, those of the last page.
    virtual void printFrame(PrintDevice&) {}
    virtual void printEveryPage(PrintDevice&) {}
    virtual void printFirstPage(PrintDevice&) {}
    virtual void printLaterPage(PrintDevice&) {}
    virtual void printVisits(PrintDevice&) {}
    virtual void printLastPage(PrintDevice&) {}
    // After the last page, with the run's result: a certificate adds what it hands back.
    virtual void finish(SindansyoPrintRun::Result&) {}
    // Whether the last page, too, is followed by a new page: a sheet that prints onto the one
    // form the user put into the printer, or whose caller ends the document, leaves its page to
    // the end of the document.
    virtual bool newPageAfterLast() const { return true; }
};
