#include "core/print/common/SindansyoEpisode.h"

#include "core/chart/KarteFile.h"

#include <array>

SindansyoEpisode SindansyoEpisode::load(const QString& localPath, const QString& byoName, const QString& syosinDate)
{
    const KarteFile file = KarteFile::read(localPath);
    if (!file.ok()) {
        SindansyoEpisode episode;
        episode.path = localPath;
        episode.status = Status::Unreadable;
        episode.errorText = file.errorText;
        return episode;
    }
    return fromKarte(file, byoName, syosinDate);
}

SindansyoEpisode SindansyoEpisode::fromKarte(const KarteFile& file, const QString& byoName, const QString& syosinDate)
{
    SindansyoEpisode episode;
    episode.path = file.path;
    episode.nouka = KarteNoukaRecord::stored(file.lines.at(0).text);
    episode.kotai = KarteKotaiRecord::stored(file.lines.at(1).text);
    const int start = file.findEpisode(byoName, syosinDate);
    if (start >= file.lineCount())
        return episode;
    episode.status = Status::Found;
    episode.startLine = start;
    episode.episode = file.storedEpisodeAt(start);
    return episode;
}

namespace {
// The examination of a block row, -1 when it is no examination's line 0.
int sinsatuOf(int row)
{
    const int j = (row - KarteBlock::sinsatuRow(0)) / KarteBlock::SinsatuLines;
    return row >= KarteBlock::sinsatuRow(0) && j < KarteBlock::SinsatuCount && KarteBlock::sinsatuRow(j) == row ? j
                                                                                                                : -1;
}
} // namespace

SinsatuBlock SindansyoEpisode::sinsatuAt(int row) const
{
    const int j = sinsatuOf(row);
    return found() && j >= 0 ? episode.sinsatu(j) : SinsatuBlock();
}

TiryoLine SindansyoEpisode::tiryoAt(int row, int k) const
{
    const int j = sinsatuOf(row);
    return found() && j >= 0 && k >= 1 && k <= SinsatuBlock::TiryoCount ? episode.tiryo(j, k - 1) : TiryoLine();
}

TiryoLine SindansyoEpisode::tiryoLine(int row) const
{
    const int k = (row - KarteBlock::sinsatuRow(0)) % KarteBlock::SinsatuLines;
    return row > KarteBlock::sinsatuRow(0) ? tiryoAt(row - k, k) : TiryoLine();
}

SindansyoEpisode::Byo SindansyoEpisode::byo(int row) const
{
    if (row == Data1Row) {
        const KarteData1Record d = data1();
        return {d.ByoName2,    d.ByoCode2,   d.HatubyoDate2, d.SyosinDate2,
                d.SyusinDate2, d.TenkiDate2, d.Tenki2,       d.TiryoKaisu2};
    }
    const KarteNameRecord n = name();
    return {n.ByoName, n.ByoCode, n.HatubyoDate, n.SyosinDate, n.SyusinDate, n.TenkiDate, n.Tenki, n.SinryoKaisu};
}

QString SindansyoEpisode::Byo::date(int d) const
{
    const std::array<const QString*, 4> dates{&HatubyoDate, &SyosinDate, &SyusinDate, &TenkiDate};
    return d >= 0 && d < int(dates.size()) ? *dates.at(size_t(d)) : QString();
}

bool SindansyoEpisode::plTested(int row) const
{
    for (int k = 1; k <= SinsatuBlock::TiryoCount; ++k) {
        if (tiryoAt(row, k).text(TiryoLine::Bunrui) == QStringLiteral("PLテスト結果"))
            return true;
    }
    return false;
}
