#pragma once

#include "core/common/PrintDevice.h"
#include "core/common/PrintJobEntry.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPages.h"
#include "core/print/common/SindansyoPrintContext.h"

// One certificate of an episode as it prints: what every layout prints from (the print context,
// the job's entry and its episode) beside its pages (SindansyoPages: where the print stands, what
// it had to cut and what it hands back, and the parts a layout prints on each page, in the order
// SindansyoSkeleton prints them). Its points take the context's calibration. A layout derives from
// it, adds what its staging works out (in its constructor, which runs after the episode was found)
// and overrides the parts it has.
class SindansyoSheet : public SindansyoPages
{
public:
    SindansyoSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode)
        : c(context), entry(job), e(episode)
    {
    }

    const SindansyoPrintContext& c;
    const PrintJobEntry& entry;
    const SindansyoEpisode& e;

    PrintHoseiInfo calibration() const override { return c.PrintHosei; }

    // The places of the animal line that the layout prints (KarteKotaiHantei::caption); a layout
    // that prints fewer declares its own, so that a value it does not print refuses none of its
    // certificates.
    static QList<int> kotaiPlaces() { return KarteKotaiHantei::printedPlaces(); }
};
