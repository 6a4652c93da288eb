/*
 * Starts the Miyazaki certificate in either of its two layouts and holds the date rules for
 * Western years. Both print entries run the same skeleton over MiyazakiSheet and differ only in
 * the closing flag, so a change to the sheet reaches both layouts.
 */
#include "core/print/tottori_miyazaki/SindansyoMiyazakiProc.h"

#include "core/common/SharedUtil.h"
#include "core/common/SiteProfile.h"
#include "core/common/ValueReader.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/tottori_miyazaki/MiyazakiSheet.h"
#include "core/print/tottori_miyazaki/MiyazakiSinsatuProc.h"

SindansyoPrintRun::Result SindansyoMiyazakiProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                       const PrintJobEntry& entry,
                                                       const SindansyoMiyazakiOptions& options)
{
    return SindansyoSkeleton::print<MiyazakiSheet>(device, context, entry, options, false);
}

SindansyoPrintRun::Result SindansyoMiyazakiProc::SindansyoMiyazakiProc2(PrintDevice& device,
                                                                        const SindansyoPrintContext& context,
                                                                        const PrintJobEntry& entry,
                                                                        const SindansyoMiyazakiOptions& options)
{
    return SindansyoSkeleton::print<MiyazakiSheet>(device, context, entry, options, true);
}

QList<PrintDeparture> SindansyoMiyazakiProc::departures()
{
    return MiyazakiSinsatuProc::departures();
}

QStringList SindansyoMiyazakiProc::HenkanSeirekiProc(QStringList& parts)
{
    // A missing or blank year is left alone, so an undated box does not gain a year.
    if (!parts.isEmpty() && !SharedUtil::Trim(parts.first()).isEmpty()) {
        const double year = ValueReader::leadingNumber(parts.first());
        // Reiwa 5 gives 5 + 18 = 23, for 2023. Convert each date only once: year 1 becomes 19,
        // still below 20, and a second call would make it 37.
        if (year < 20)
            parts.first() = QString::number(int(year) + 18);
    }
    return parts;
}

int SindansyoMiyazakiProc::SeirekiFlag(const SiteProfile& site)
{
    // MiyazakiSource::seireki() tests for exactly 1 and ignores the flag in the earlier layout.
    return site.has(QStringLiteral("SiteMiyazakiVetC")) || site.has(QStringLiteral("SiteMiyazakiVetF")) ? 1 : 0;
}
