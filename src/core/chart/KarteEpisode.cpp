/*
 * Works out the values a save derives from an episode's examinations. KarteFile::saveEpisode()
 * first fills the totals through setTotals(), then asks kept() whether the block stays in the
 * chart.
 */
#include "core/chart/KarteEpisode.h"

#include "core/treatment/TensuText.h"
#include "core/treatment/TotalGrid.h"

#include <cmath>

KarteEpisode::SinsatuKaisu KarteEpisode::sinsatuKaisu(bool hinagataMode) const
{
    SinsatuKaisu result;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        const SinsatuBlock s = sinsatu(j);
        if (s.dated() && !s.chiyu()) {
            result.SyusinDate = s.SinsatuDate;
            ++result.Count;
        }
    }
    if (!hinagataMode)
        return result;
    // This pass adds to the first: two dated examinations with course texts not beginning with 治癒
    // count 2 + 2 = 4, and a date taken here overrides the earlier one.
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        const SinsatuBlock s = sinsatu(j);
        if (!s.Gensyo.isEmpty()) {
            result.SyusinDate = s.SinsatuDate;
            ++result.Count;
        }
    }
    return result;
}

void KarteEpisode::gatherDates(bool hinagataMode)
{
    const QString syosin = sinsatu(0).SinsatuDate;
    if (hinagataMode)
        block_.setTags();
    const SinsatuKaisu kaisu = sinsatuKaisu(hinagataMode);
    block_.setCell(0, 5, syosin);
    if (kaisu.SyusinDate)
        block_.setCell(0, 6, *kaisu.SyusinDate);
    block_.setCell(0, 9, QString::number(kaisu.Count));
}

bool KarteEpisode::kept() const
{
    // False makes KarteFile::saveKind() choose Drop, which takes the block out of the chart.
    return SinsatuBlock::dated(sinsatu(0).SinsatuDate);
}

void KarteEpisode::setTotals(const TotalGrid& grid)
{
    setData3(KarteData3Record::fromTotalGrid(grid));
}

bool KarteEpisode::pageIroGreen(int page, const QString& sinryoKaisu)
{
    // With a value of 3.7, pages 0 to 2 are green: 2 < 3 holds, 3 < 3 does not.
    return page < std::trunc(TensuText::value(sinryoKaisu));
}
