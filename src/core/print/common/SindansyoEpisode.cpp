/*
 * Loads one episode of a chart file for printing and hands out its examinations and treatment
 * lines by block row. Loading settles the chart, the farmer and the animal before it looks for the
 * episode, and sets Found only after every line of the block has decoded. The examination and
 * treatment accessors turn a block row into an examination and a line within it, and give empty
 * records when the episode is not Found or the row does not match.
 */
#include "core/print/common/SindansyoEpisode.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteScan.h"
#include "core/common/Cp932.h"

#include <QFileInfo>
#include <array>
#include <optional>

namespace {

// Line i of the chart as stored; nothing, with the line named, when it does not decode.
std::optional<QString> storedLine(const KarteScan& scan, int line, QString* report)
{
    std::optional<QString> text = Cp932::decode(scan.rawLine(line));
    if (!text)
        *report = KarteScan::damageText(scan.path, line, KarteScan::undecodedReason(scan.rawLine(line)));
    return text;
}

// The farmer the certificate prints of a farmer line that gives him: the line as stored (blanks
// kept) where it reads so, else as every reader of the chart reads it ("’" for a separator).
KarteNoukaRecord printedNouka(const KarteNoukaRecord& stored, const KarteNoukaRecord& farmer)
{
    // One field that differs after trimming decides for the whole record, so the two sources are
    // never mixed. A stored code of "12 " against "12" still counts as the same and prints with
    // its blank.
    const bool same = KarteText::trim(stored.NoukaTiku) == farmer.NoukaTiku
        && KarteText::trim(stored.NoukaName) == farmer.NoukaName
        && KarteText::trim(stored.NoukaCode) == farmer.NoukaCode;
    return same ? stored : farmer;
}

SindansyoEpisode notLoaded(SindansyoEpisode episode, SindansyoEpisode::Status status, const QString& why)
{
    episode.status = status;
    episode.errorText = why;
    return episode;
}

} // namespace

bool SindansyoEpisode::blocksReadable(const KarteScan& scan)
{
    return scan.ok() || (scan.headerLinesRead() && scan.soundBlockCount() > 0);
}

QString SindansyoEpisode::placeLostText(const QString& fileName, const QString& byoName, const QString& syosinDate)
{
    KarteNameRecord key;
    key.ByoName = byoName;
    key.SyosinDate = syosinDate;
    return QStringLiteral("%1：%2 の病歴は、%3")
        .arg(fileName, KarteFile::keyText(key), EpisodePlace::notToldText(EpisodePlace::Listing::Karte));
}

SindansyoEpisode SindansyoEpisode::load(const QString& localPath, const QString& byoName, const QString& syosinDate,
                                        const EpisodePlace& place, const QList<int>& kotaiPlaces)
{
    SindansyoEpisode episode;
    episode.path = localPath;
    const KarteScan scan = KarteScan::read(localPath);
    if (!blocksReadable(scan))
        return notLoaded(episode, Status::Unreadable, scan.errorText);
    QString report;
    const QString fileName = QFileInfo(localPath).fileName();
    const KarteNoukaHantei farmer = scan.noukaHantei(KarteNoukaCheck());
    switch (farmer.outcome) {
    case KarteNoukaHantei::Outcome::Here: episode.nouka = printedNouka(farmer.stored, farmer.nouka); break;
    case KarteNoukaHantei::Outcome::Shifted: episode.nouka = farmer.nouka; break;
    case KarteNoukaHantei::Outcome::NotTold: return notLoaded(episode, Status::Unreadable, farmer.report);
    }
    const KarteKotaiHantei animal = scan.kotaiHantei(KarteKotaiCheck::folder(QFileInfo(localPath).path()));
    switch (animal.outcome) {
    case KarteKotaiHantei::Outcome::Here:
    case KarteKotaiHantei::Outcome::Copy: break;
    case KarteKotaiHantei::Outcome::Shifted:
        // A shifted animal line stops only a layout that prints a value the line does not tell;
        // the same chart can load for another set of places.
        if (!animal.tells(kotaiPlaces))
            return notLoaded(episode, Status::Unreadable, animal.notToldText());
        break;
    }
    episode.kotai = animal.stored();
    const EpisodePlace::Found found = scan.findEpisodeAt(byoName, syosinDate, place, KarteScan::Part::Sound);
    switch (found.outcome) {
    case EpisodePlace::Outcome::Here: break;
    // The status is still the NotFound it began with and errorText stays empty, though the farmer
    // and the animal are already filled.
    case EpisodePlace::Outcome::Absent: return episode;
    case EpisodePlace::Outcome::NotTold:
        return notLoaded(episode, Status::PlaceLost, placeLostText(fileName, byoName, syosinDate));
    case EpisodePlace::Outcome::Unreadable: return notLoaded(episode, Status::Unreadable, found.report);
    }
    const int k = found.block;
    QStringList lines;
    for (int r = 0; r < KarteBlock::LineCount; ++r) {
        // One line that does not decode refuses the whole episode, as the block is built from all
        // its lines together.
        const std::optional<QString> line = storedLine(scan, KarteScan::blockStart(k) + r, &report);
        if (!line)
            return notLoaded(episode, Status::Unreadable, report);
        lines.append(*line);
    }
    episode.status = Status::Found;
    episode.startLine = KarteScan::blockStart(k);
    episode.episode = KarteEpisode(KarteBlock::fromStoredLines(lines));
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
        // The values must follow the order of Byo's members: those are all QString, so a swapped
        // pair would still compile and print in the wrong place.
        return {d.ByoName2,    d.ByoCode2,   d.HatubyoDate2, d.SyosinDate2,
                d.SyusinDate2, d.TenkiDate2, d.Tenki2,       d.TiryoKaisu2};
    }
    const KarteNameRecord n = name();
    return {n.ByoName, n.ByoCode, n.HatubyoDate, n.SyosinDate, n.SyusinDate, n.TenkiDate, n.Tenki, n.SinryoKaisu};
}

QString SindansyoEpisode::Byo::date(int d) const
{
    // The order must match Day, whose values index this array; a number outside it gives an empty
    // text.
    const std::array<const QString*, 4> dates{&HatubyoDate, &SyosinDate, &SyusinDate, &TenkiDate};
    return d >= 0 && d < int(dates.size()) ? *dates.at(size_t(d)) : QString();
}

bool SindansyoEpisode::plTested(int row) const
{
    // Treatment lines count from 1, and for a row that starts no examination each one comes back
    // empty, so the answer is false.
    for (int k = 1; k <= SinsatuBlock::TiryoCount; ++k) {
        if (tiryoAt(row, k).text(TiryoLine::Bunrui) == QStringLiteral("PLテスト結果"))
            return true;
    }
    return false;
}
