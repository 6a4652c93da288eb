#include "core/chart/KarteBubun.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteScan.h"
#include "core/chart/TensuKeisanProc.h"

std::optional<KarteBubun> KarteBubun::of(const KarteScan& chart, int k, quint32 counted, QString* report)
{
    std::optional<KarteEpisode> episode = chart.episode(k, report);
    if (!episode)
        return std::nullopt;
    // The examinations counted elsewhere stand empty, their tags kept.
    const KarteBlock fresh;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        if (counted & (1u << j))
            continue;
        for (int row = KarteBlock::sinsatuRow(j); row < KarteBlock::sinsatuRow(j) + KarteBlock::SinsatuLines; ++row)
            episode->block().setRow(row, fresh.row(row));
    }
    KarteBubun part;
    part.SinryoKaisu = QString::number(episode->sinsatuKaisu(false).Count);
    part.data3 = KarteData3Record::fromTotalGrid(TensuKeisanProc::installed().run(*episode));
    return part;
}
