#pragma once

#include "core/common/PrintDevice.h"
#include "core/print/common/PrintJobEntry.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPrintContext.h"
#include "core/print/common/SindansyoPrintRun.h"

#include <QString>
#include <QStringList>

// One certificate as it prints: what every layout prints from (the print context, the job's entry
// and its episode), where the print stands (the page count and the page), what it had to cut and
// what it hands back; and the parts a layout prints on each page, in the order SindansyoSkeleton
// prints them. A layout derives from it, adds what its staging works out (in its constructor, which
// runs after the episode was found) and overrides the parts it has.
class SindansyoSheet
{
public:
    SindansyoSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode)
        : c(context), entry(job), e(episode)
    {
    }
    virtual ~SindansyoSheet() = default;
    SindansyoSheet(const SindansyoSheet&) = delete;
    SindansyoSheet& operator=(const SindansyoSheet&) = delete;

    const SindansyoPrintContext& c;
    const PrintJobEntry& entry;
    const SindansyoEpisode& e;
    int pages = 0;
    int page = 0;
    QStringList shortened;                  // what was cut to keep it inside its box
    SindansyoPrintRun::HandBack handBack;   // what the print start keeps for later steps

    bool firstPage() const { return page == 0; }
    bool lastPage() const { return page == pages - 1; }

    // The paper of every page.
    virtual PrintDevice::Paper paper() const = 0;
    virtual PrintDevice::Orientation orientation() const = 0;
    // How many pages the episode takes (0: nothing prints).
    virtual int pageCount() const = 0;
    // The parts of a page, in print order: the drawn frame (blank paper), the items of every page,
    // those of the first or of a later page, the page's visit band, those of the last page.
    virtual void printFrame(PrintDevice&) {}
    virtual void printEveryPage(PrintDevice&) {}
    virtual void printFirstPage(PrintDevice&) {}
    virtual void printLaterPage(PrintDevice&) {}
    virtual void printVisits(PrintDevice&) {}
    virtual void printLastPage(PrintDevice&) {}
    // After the last page, with the run's result: a layout adds what it hands back.
    virtual void finish(SindansyoPrintRun::Result&) {}
    // Whether the last page, too, is followed by a new page: a sheet that prints onto the one
    // form the user put into the printer leaves its page to the end of the document.
    virtual bool newPageAfterLast() const { return true; }
};
