#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>

class KarteFolderList;
class KarteScan;

// The charts of a folder as the readers of a chart's animal ask after them (KarteKotaiHantei): the
// listed chart an animal line names and the other files of a chart's key (names equal but for
// letter case), which tie charts of one animal together, read when a chart is so tied. A
// whole-year scan gives the folder and the listing it reads (found by a binary search where it
// is sorted as the program lists folders, so that a scan keeps no index of its own); a window,
// the folder of its chart, whose files of a name are found by asking for the name's few
// spellings, the folder listed only once a check has asked after many names. Names match
// ignoring letter case, as the old file system matched them.
// One check serves a whole scan, which reads each chart once: the charts a chart is tied to are
// read again for its judgement alone, and only where a chart names another file or shares its
// key with another, which most scans never meet.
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
    // The listed chart (as listed) that the animal line of the listed chart fileName names, where
    // it names another file; empty otherwise.
    QString namedBy(const QString& fileName) const;
    // The chart fileName of this folder read as every scan reads it (a chart tied to the one
    // judged: read once more for the judgement, and not kept).
    KarteScan read(const QString& fileName) const;
    // The local path of the chart of the name in the folder of another data year (the folder
    // "H<year>" beside this one, where this one is named so), as that folder holds it in any
    // letter case; empty when this folder is no year's, the year is this folder's own or the
    // folder holds no such chart.
    QString otherYearPath(const QString& year, const QString& fileName) const;
    // This folder's data year (of its name "H<year>"); empty when it is named otherwise. The
    // start of the names of its charts ("H7_"; empty when it is no year's).
    QString folderYear() const;
    const QString& yearPrefix() const;
    const QString& folder() const { return localFolder; }

    // ---- What a scan keeps of charts tied to others ----
    //
    // A scan asks one check of every chart it counts, one chart after another. A chart tied to
    // other charts counts the examinations no chart before it holds (KarteUtusi); two charts that
    // are not tied to one another but to the same chart (two copies of one original) find what the
    // other counted here, so that an examination both hold beyond the original counts in the one
    // judged first. The check also keeps what a chart judged earlier left to a chart it is tied to
    // that the scan reads later, so that the later chart, changed on the disk in between, tells
    // what it no longer holds. Only charts tied to others are kept, a fingerprint an examination.

    // Whether the check keeps anything of the charts (members): a chart tied to them counted or
    // left them an examination. False at once while the scan met no chart tied to another.
    bool keeps(const QStringList& members) const;
    bool keeps(const QString& member) const;
    // The chart other than self that counted the examination (print) as one of the charts tied
    // to members; empty when none did.
    QString countedBy(const QStringList& members, quint64 print, const QString& self) const;
    // Notes that self counted the examinations (prints) as one of the charts tied to members.
    void noteCounted(const QStringList& members, const QString& self, const QList<quint64>& prints) const;
    // Notes that self left the examinations (prints) to the chart holder, which the scan reads
    // after it.
    void noteLeft(const QString& holder, const QString& self, const QList<quint64>& prints) const;
    // The charts that left holder an examination it does not hold (held: the prints of every
    // examination holder holds), each once; what they left it is forgotten then.
    QStringList leftUnheld(const QString& holder, const QList<quint64>& held) const;
    // Whether the scan reads the listed chart before the chart fileName (of a scan's listing, the
    // earlier place); false for a check of no listing.
    bool readBefore(const QString& other, const QString& fileName) const;
    // Whether the chart was written since this check was made (its time on the disk not before
    // it): a chart the scan read may have held other bytes then.
    bool writtenSince(const QString& fileName) const;

private:
    KarteKotaiCheck();
    // The listed names equal to fileName but for letter case.
    QStringList sameName(QStringView fileName) const;
    // Where names are sorted by name, letter case aside (a scan's listing), the places from and
    // to (past the last) of those names; none where names are not so sorted.
    std::optional<std::pair<qsizetype, qsizetype>> sortedRange(QStringView fileName) const;
    mutable QStringList names;
    mutable QStringList keys;   // keyed: names case-folded, in the same order (ascending)
    mutable bool keyed = false;
    QString localFolder;
    mutable bool listLater = false;   // names are asked for by spelling, then listed from localFolder
    mutable int probes = 0;           // names asked for by spelling so far
    mutable std::optional<bool> sorted;   // whether names are sorted by name, letter case aside
    mutable qsizetype next = 0;           // sorted: the place after the name last asked after
    mutable std::optional<QHash<QString, QList<qsizetype>>> index;   // names not sorted: case-folded -> places
    // Charts tied to others: what the charts tied to them counted, one flat table whose key mixes
    // the member's name with the examination's print (-> the place in counters of the chart that
    // counted it), so that a pair of charts costs a few words an examination; the members named
    // in it; and what a chart left them (by name: print -> the chart that left it).
    static quint64 countedKey(const QString& member, quint64 print);
    mutable QHash<quint64, int> counted;
    mutable QStringList counters;
    mutable QSet<QString> countedFor;
    mutable QHash<QString, QHash<quint64, QString>> left;
    qint64 madeAt = 0;   // ms since the epoch when the check was made
    mutable std::optional<QString> year;   // folderYear()
    mutable QString prefix;                // yearPrefix()
    mutable bool prefixed = false;
};
