/*
 * Works out a certificate's page count by searching the examinations from the last back to the
 * first one that counts and dividing its number by the examinations per page, rounded up.
 */
#include "core/print/common/SindansyoPageCount.h"

#include "core/common/ValueReader.h"
#include "core/print/common/SindansyoEpisode.h"

#include <QtGlobal>

#include <algorithm>

bool SindansyoPageCount::counts(const SindansyoEpisode& episode, int j, Counted rule)
{
    const SinsatuBlock sinsatu = episode.sinsatuAt(SindansyoEpisode::sinsatuRow(j));
    const QString& date = sinsatu.SinsatuDate;
    if (!date.isEmpty() && !date.startsWith(QLatin1Char('.')))
        return true;
    return rule == Counted::DatedOrCourse && !sinsatu.Gensyo.isEmpty();
}

int SindansyoPageCount::lastSinsatuNumber(const SindansyoEpisode& episode, Counted rule)
{
    // The result is the number stored in the examination, not its place j or a tally, so undated
    // examinations before it do not lower the page count.
    for (int j = 19; j >= 0; --j) {
        if (counts(episode, j, rule))
            return ValueReader::leadingInt(episode.sinsatuAt(SindansyoEpisode::sinsatuRow(j)).SinsatuBango);
    }
    return 0;
}

int SindansyoPageCount::pages(int lastNumber, int perPage, int maxPages)
{
    // At five a page, number 11 gives (11 + 4) / 5 = 3 pages; number 21 gives 5, which a maxPages
    // of 4 holds to 4.
    if (lastNumber <= 0 || perPage <= 0)
        return 0;
    // Counted in 64 bits: a damaged examination number near the int limit must not wrap round.
    return int(std::min<qint64>(maxPages, (qint64(lastNumber) + perPage - 1) / perPage));
}

int SindansyoPageCount::pages(const SindansyoEpisode& episode, Counted rule, int perPage, int maxPages)
{
    return pages(lastSinsatuNumber(episode, rule), perPage, maxPages);
}
