#include "core/chart/KarteKotaiCheck.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/KarteHeader.h"
#include "core/chart/KarteKotaiYomi.h"
#include "core/chart/KarteScan.h"
#include "core/common/DataPath.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <sys/stat.h>

KarteKotaiCheck::KarteKotaiCheck(const QString& localFolder, const QStringList& names)
    : names(names), localFolder(localFolder)
{
}

KarteKotaiCheck KarteKotaiCheck::folder(const QString& localFolder)
{
    KarteKotaiCheck check;
    check.localFolder = localFolder;
    check.listLater = true;
    return check;
}

namespace {
// How many names a check of a folder not listed finds by asking for their spellings before it
// lists the folder once: a window asks after one chart or a few, a scan after every chart.
constexpr int ProbeLimit = 64;
// The most letters of a name asked for spelling by spelling (2 to the power of it).
constexpr int ProbeLetters = 8;

bool foldedLess(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// The files of the folder whose names equal fileName but for letter case, found by asking the
// file system for each spelling of its ASCII letters (a chart's name holds few: the "H", the
// extension, those of an ear tag), the name as given first; one file reached by two spellings (a
// file system that ignores letter case) counts once. None where the name holds more letters, or
// a letter beyond ASCII.
std::optional<QStringList> spelledIn(const QString& folder, QStringView fileName)
{
    QList<qsizetype> letters;
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        if (c.unicode() < 0x80 && c.isLetter())
            letters.append(i);
        else if (c.toLower() != c.toUpper())
            return std::nullopt;
    }
    if (letters.size() > ProbeLetters)
        return std::nullopt;
    QStringList found;
    QList<std::pair<dev_t, ino_t>> seen;
    const auto look = [&](const QString& name) {
        struct stat st;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        if (::lstat(path.constData(), &st) != 0 || S_ISDIR(st.st_mode) || seen.contains({st.st_dev, st.st_ino}))
            return;
        seen.append({st.st_dev, st.st_ino});
        found.append(name);
    };
    const QString given = fileName.toString();
    look(given);
    QString name = given;
    for (quint32 mask = 0; mask < (1u << letters.size()); ++mask) {
        for (qsizetype k = 0; k < letters.size(); ++k) {
            const QChar c = name.at(letters.at(k));
            name[letters.at(k)] = (mask >> k) & 1u ? c.toUpper() : c.toLower();
        }
        if (name != given)
            look(name);
    }
    return found;
}
} // namespace

QStringList KarteKotaiCheck::sameName(QStringView fileName) const
{
    if (listLater && probes < ProbeLimit) {
        if (std::optional<QStringList> found = spelledIn(localFolder, fileName)) {
            ++probes;
            return *found;
        }
    }
    if (listLater) {
        names = DataPath::list(localFolder, QStringLiteral("*.sxd"));
        listLater = false;
    }
    // The listings of the program are sorted by name, letter case aside: a name is found by a
    // binary search, with no index beside them. Another list is indexed once.
    if (!sorted)
        sorted = std::is_sorted(names.cbegin(), names.cend(), foldedLess);
    if (*sorted) {
        const auto [from, to] = std::equal_range(names.cbegin(), names.cend(), fileName, foldedLess);
        return QStringList(from, to);
    }
    if (!index) {
        index.emplace();
        for (qsizetype i = 0; i < names.size(); ++i)
            (*index)[names.at(i).toCaseFolded()].append(i);
    }
    QStringList out;
    for (const qsizetype i : index->value(fileName.toString().toCaseFolded()))
        out.append(names.at(i));
    return out;
}

// Of the names in other letter cases, the one ending as the program writes charts (".sxd"), else
// the first by name: every way of finding them gives the same one.
QString KarteKotaiCheck::listed(QStringView fileName) const
{
    const QStringList same = sameName(fileName);
    if (same.contains(fileName))
        return fileName.toString();
    QString first;
    for (const QString& name : same) {
        const bool own = name.endsWith(QStringLiteral(".sxd"));
        if (first.isEmpty() || (own && !first.endsWith(QStringLiteral(".sxd")))
            || (own == first.endsWith(QStringLiteral(".sxd")) && name < first))
            first = name;
    }
    return first;
}

QStringList KarteKotaiCheck::twins(QStringView fileName) const
{
    QStringList out = sameName(fileName);
    out.removeAll(fileName.toString());
    return out;
}

namespace {
// The bytes of each block of a chart, its lines as read one after another.
QList<QByteArray> blockBytes(const KarteScan& chart)
{
    QList<QByteArray> blocks;
    for (int k = 0; k < chart.takenBlockCount(); ++k) {
        QByteArray bytes;
        for (int row = 0; row < KarteBlock::LineCount; ++row)
            bytes.append(chart.rawLine(KarteScan::blockStart(k) + row)).append('\n');
        blocks.append(bytes);
    }
    return blocks;
}
} // namespace

const KarteKotaiCheck::Episodes& KarteKotaiCheck::episodesOf(const QString& fileName) const
{
    if (const auto known = episodes.constFind(fileName); known != episodes.cend())
        return *known;
    const KarteScan chart = KarteScan::read(localFolder + QLatin1Char('/') + fileName);
    return *episodes.insert(fileName, Episodes{chart.ok(), blockBytes(chart)});
}

bool KarteKotaiCheck::holdsNoEpisode(const QString& fileName) const
{
    const Episodes& mine = episodesOf(fileName);
    return mine.sound && mine.blocks.isEmpty();
}

bool KarteKotaiCheck::holdsOnlyEpisodesOf(const QString& fileName, const QString& original) const
{
    // Copies (shared, not copied byte for byte): reading the original's episodes may grow the
    // hash and move what a reference into it would point at.
    const Episodes mine = episodesOf(fileName);
    if (!mine.sound) {
        QFile copy(localFolder + QLatin1Char('/') + fileName);
        QFile kept(localFolder + QLatin1Char('/') + original);
        if (!copy.open(QIODevice::ReadOnly) || !kept.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = copy.readAll();
        return !bytes.isEmpty() && kept.read(bytes.size()) == bytes;
    }
    if (mine.blocks.isEmpty())
        return false;
    const QList<QByteArray> theirs = episodesOf(original).blocks;
    const QSet<QByteArray> held(theirs.cbegin(), theirs.cend());
    return std::all_of(mine.blocks.cbegin(), mine.blocks.cend(),
                       [&held](const QByteArray& block) { return held.contains(block); });
}

QList<int> KarteKotaiCheck::sharedEpisodes(const QString& fileName, const QString& other) const
{
    // Copies, as in holdsOnlyEpisodesOf().
    const QList<QByteArray> mine = episodesOf(fileName).blocks;
    const QList<QByteArray> theirs = episodesOf(other).blocks;
    const QSet<QByteArray> held(theirs.cbegin(), theirs.cend());
    QList<int> shared;
    for (qsizetype k = 0; k < mine.size(); ++k)
        if (held.contains(mine.at(k)))
            shared.append(int(k));
    return shared;
}

int KarteKotaiCheck::episodeCount(const QString& fileName) const
{
    return int(episodesOf(fileName).blocks.size());
}

QString KarteKotaiCheck::namedBy(const QString& fileName) const
{
    const KarteHeader header = KarteHeader::read(localFolder + QLatin1Char('/') + fileName);
    const QString named = KarteKotaiYomi::read(header.kotaiLine, fileName).values.KarteName;
    if (named.isEmpty() || KarteFileName::names(named, fileName))
        return QString();
    const QString other = listed(QString(named + QStringLiteral(".sxd")));
    return other.compare(fileName, Qt::CaseInsensitive) == 0 ? QString() : other;
}
