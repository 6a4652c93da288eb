#include "core/chart/KarteBubun.h"

#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteScan.h"
#include "core/chart/TensuKeisanProc.h"

std::optional<KarteBubun> KarteBubun::of(const KarteScan& chart, int k, quint32 counted, QString* report)
{
    // The examinations counted elsewhere stand empty, their tags kept: only those counted here
    // are read (a copy's episode counted in part is mostly examinations its original counts).
    std::optional<KarteEpisode> episode = chart.episode(k, counted, report);
    if (!episode)
        return std::nullopt;
    KarteBubun part;
    part.SinryoKaisu = QString::number(episode->sinsatuKaisu(false).Count);
    part.data3 = KarteData3Record::fromTotalGrid(TensuKeisanProc::installed().run(*episode));
    return part;
}
