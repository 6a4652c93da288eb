#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>
#include <utility>

class KarteFolderList;

// The charts of a folder as the readers of a chart's animal ask after them (KarteKotaiHantei): a
// chart is a copy of another listed chart only when every episode it holds is, byte for byte, one
// of that chart's; two files of one key (names equal but for letter case) are named as such. A
// whole-year scan gives the folder and the listing it reads (found by a binary search where it
// is sorted as the program lists folders, so that a scan keeps no index of its own); a window,
// the folder of its chart, whose files of a name are found by asking for the name's few
// spellings, the folder listed only once a check has asked after many names. Names match
// ignoring letter case, as the old file system matched them.
// One check serves a whole scan; the charts are read again only where a chart names another file
// or shares its key with another, which most scans never meet.
class KarteKotaiCheck
{
public:
    // names: the chart files the scan reads (bare names) in localFolder.
    KarteKotaiCheck(const QString& localFolder, const QStringList& names);
    // The charts of a local folder, asked for by name (listed once after many names).
    static KarteKotaiCheck folder(const QString& localFolder);
    // The charts of the folder the program's listing holds, as listed (sorted by name, letter
    // case aside): a window that lists from that listing finds a name's files in it.
    static KarteKotaiCheck listing(const KarteFolderList& list);

    // The listed chart (as listed) of the name, the name itself first, else in any letter case
    // (the one ending ".sxd", else the first by name); empty when none is.
    QString listed(QStringView fileName) const;
    // The other listed charts whose names differ from fileName only in letter case.
    QStringList twins(QStringView fileName) const;
    // Whether every episode of the chart fileName is, byte for byte, an episode of the chart
    // original (both listed in the folder), or an earlier state of one of original's (the same
    // episode before examinations were written into original's): what a copy of original holds. One that holds no
    // episode (an animal just registered) holds its animal alone: false. A chart that does not
    // read soundly holds only what original holds where its bytes are the first of original's
    // (a byte copy of a damaged chart, or a copy cut short): its damaged part is none of its own.
    bool holdsOnlyEpisodesOf(const QString& fileName, const QString& original) const;
    // Whether the chart reads soundly and holds no episode.
    bool holdsNoEpisode(const QString& fileName) const;
    // The episodes of the chart fileName that are, byte for byte, episodes of the chart other, or
    // earlier states of other's: their blocks among those the scans take
    // (KarteScan::takenBlockCount()), in file order.
    QList<int> sharedEpisodes(const QString& fileName, const QString& other) const;
    // Of those, the earlier states: the episodes other holds with examinations written since.
    QList<int> earlierEpisodes(const QString& fileName, const QString& other) const;
    // How many episodes the scans take of the chart.
    int episodeCount(const QString& fileName) const;
    // The listed chart (as listed) that the animal line of the listed chart fileName names, where
    // it names another file; empty otherwise.
    QString namedBy(const QString& fileName) const;
    // The listed charts the lines name one after another from the chart fileName's on (namedBy()),
    // up to one that names none, or one already passed or fileName itself (a ring).
    QStringList onward(const QString& fileName) const;

    // Of the chart fileName, the episodes that the chart later holds with examinations written
    // since: pairs of their blocks (in fileName, in later), in fileName's order. One that later
    // holds byte for byte as well is not among them.
    QList<std::pair<int, int>> writtenSince(const QString& fileName, const QString& later) const;

    // Episodes of a chart that a chart tied to it (its line naming that chart, or one key) holds
    // with examinations written since and counts: the chart judged after tells the chart judged
    // before (the check keeps what it was told, a few entries for the few charts so tied), so
    // that the earlier state is not counted as well.
    struct Kakitasi
    {
        QString in;          // the chart holding the examinations written since
        QList<int> places;   // the blocks of the chart told, counted in `in`
        bool heard = false;  // asked by the chart told in this pass
    };
    void tellWritten(const QString& fileName, const QString& in, const QList<int>& places) const;
    // What the charts judged so far told of the chart fileName (heard from then on).
    QList<Kakitasi> writtenIn(const QString& fileName) const;
    // Runs a whole-year scan's pass (a pass that sets its totals afresh and asks this check of
    // every chart it counts; false where the person ended it), and once more where a chart was
    // told of examinations written elsewhere only after the pass had judged it: the second pass
    // knows from its first chart on what the first was told, so each episode counts once
    // whatever order the scan reads the charts in. Most folders hold no such charts and are read
    // once.
    bool eachPass(const std::function<bool()>& pass) const;

private:
    KarteKotaiCheck() = default;
    // The listed names equal to fileName but for letter case.
    QStringList sameName(QStringView fileName) const;
    // Where names are sorted by name, letter case aside (a scan's listing), the places from and
    // to (past the last) of those names; none where names are not so sorted.
    std::optional<std::pair<qsizetype, qsizetype>> sortedRange(QStringView fileName) const;
    // The bytes of each episode the scans take of a chart (its sound ones), and whether it reads
    // soundly; read when first asked.
    struct Episodes
    {
        bool sound = false;
        QList<QByteArray> blocks;
    };
    const Episodes& episodesOf(const QString& fileName) const;

    mutable QStringList names;
    mutable QStringList keys;   // keyed: names case-folded, in the same order (ascending)
    mutable bool keyed = false;
    QString localFolder;
    mutable bool listLater = false;   // names are asked for by spelling, then listed from localFolder
    mutable int probes = 0;           // names asked for by spelling so far
    mutable std::optional<bool> sorted;   // whether names are sorted by name, letter case aside
    mutable qsizetype next = 0;           // sorted: the place after the name last asked after
    mutable std::optional<QHash<QString, QList<qsizetype>>> index;   // names not sorted: case-folded -> places
    mutable QHash<QString, Episodes> episodes;   // file -> episodesOf()
    mutable QHash<QString, QList<Kakitasi>> kakitasi;   // chart told -> tellWritten()
};
