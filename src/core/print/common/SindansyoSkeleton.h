#pragma once

#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoSheet.h"

#include <utility>

class PrintDevice;

// The steps every certificate prints by, once: load the entry's episode from its chart, the one
// at the entry's place among the episodes of its key (an episode not found prints nothing and
// returns the refusal), set the layout's paper, count its pages, hand the sheet's calibration (its
// context's) to the device for the primitives, print each page's parts in order (frame, every
// page, first or later page, visits, last page) and start a new page after each (after the last
// one unless the sheet leaves it open), then name the cuts on the device and return the pages with
// what the layout hands back. The layout supplies its paper, page count and parts as a
// SindansyoSheet, built from the context, entry and episode and its own arguments.
class SindansyoSkeleton
{
public:
    template <class Sheet, class... Args>
    static SindansyoPrintRun::Result print(PrintDevice& device, const SindansyoPrintContext& context,
                                           const PrintJobEntry& entry, Args&&... args)
    {
        const SindansyoEpisode episode = load(context, entry, kotaiPlacesOf<Sheet>(args...));
        if (!episode.found())
            return SindansyoPrintRun::refused(episode);
        Sheet sheet(context, entry, episode, std::forward<Args>(args)...);
        return run(device, sheet);
    }

    // The episode the entry names, at its place among the episodes of its key, from the chart
    // file of the data year: every certificate finds its episode here (SindansyoEpisode::load),
    // refused where the animal line does not tell a value at kotaiPlaces, those its layout prints.
    static SindansyoEpisode load(const SindansyoPrintContext& context, const PrintJobEntry& entry,
                                 const QList<int>& kotaiPlaces);

    // The places of the animal line that the layout prints: of its arguments where they choose
    // them (a variant of the form), else the layout's own.
    template <class Sheet, class... Args>
    static QList<int> kotaiPlacesOf(const Args&... args)
    {
        if constexpr (requires { Sheet::kotaiPlaces(args...); })
            return Sheet::kotaiPlaces(args...);
        else
            return Sheet::kotaiPlaces();
    }

    // The pages of a sheet whose episode is loaded, or of a certificate printed from values of its
    // own (SindansyoPages).
    static SindansyoPrintRun::Result run(PrintDevice& device, SindansyoPages& sheet);
};
