#include "core/chart/KarteKotaiCheck.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/KarteHeader.h"
#include "core/chart/KarteKotaiYomi.h"
#include "core/chart/KarteScan.h"
#include "core/common/DataPath.h"
#include "core/common/KarteFolderList.h"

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

KarteKotaiCheck KarteKotaiCheck::listing(const KarteFolderList& list)
{
    KarteKotaiCheck check(list.folder(), list.names());
    check.sorted = true;
    return check;
}

namespace {
// How many names a check of a folder not listed finds by asking for their spellings before it
// lists the folder once: a window asks after one chart or a few, a scan after every chart.
constexpr int ProbeLimit = 64;
// The most letters of a name asked for spelling by spelling (2 to the power of it).
constexpr int ProbeLetters = 8;

// The order of two names, letter case aside, as Qt compares them ignoring case: ASCII letters
// folded here, from the first other character on as Qt folds it (Qt folds one code unit to one,
// so that the units before it compare alike either way).
int foldedCompare(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80) {
            const qsizetype from = i > 0 && a[i - 1].isHighSurrogate() ? i - 1 : i;   // a character's two units together
            return a.sliced(from).compare(b.sliced(from), Qt::CaseInsensitive);
        }
        if (x >= u'A' && x <= u'Z')
            x += u'a' - u'A';
        if (y >= u'A' && y <= u'Z')
            y += u'a' - u'A';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool foldedLess(QStringView a, QStringView b)
{
    return foldedCompare(a, b) < 0;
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

std::optional<std::pair<qsizetype, qsizetype>> KarteKotaiCheck::sortedRange(QStringView fileName) const
{
    if (!sorted)
        sorted = std::is_sorted(names.cbegin(), names.cend(), foldedLess);
    if (!*sorted)
        return std::nullopt;
    // A scan asks after its charts in list order: the name after the one asked before is looked
    // at first, the names equal to it but for letter case beside it.
    if (next < names.size() && names.at(next) == fileName) {
        qsizetype from = next;
        qsizetype to = next + 1;
        while (from > 0 && foldedCompare(names.at(from - 1), fileName) == 0)
            --from;
        while (to < names.size() && foldedCompare(names.at(to), fileName) == 0)
            ++to;
        ++next;
        return std::pair{from, to};
    }
    const auto [from, to] = std::equal_range(names.cbegin(), names.cend(), fileName, foldedLess);
    const auto own = std::find(from, to, fileName);
    next = (own == to ? to : own + 1) - names.cbegin();
    return std::pair{from - names.cbegin(), to - names.cbegin()};
}

QStringList KarteKotaiCheck::sameName(QStringView fileName) const
{
    if (listLater && probes < ProbeLimit) {
        if (std::optional<QStringList> found = spelledIn(localFolder, fileName)) {
            ++probes;
            return *found;
        }
    }
    if (listLater) {
        names = DataPath::list(localFolder, QStringLiteral("*.sxd"), &keys);
        keyed = true;
        listLater = false;
    }
    if (keyed) {
        const QString key = fileName.toString().toCaseFolded();
        const auto [from, to] = std::equal_range(keys.cbegin(), keys.cend(), key);
        QStringList out;
        for (auto it = from; it != to; ++it)
            out.append(names.at(it - keys.cbegin()));
        return out;
    }
    // The listings of the program are sorted by name, letter case aside: a name is found by a
    // binary search, with no index beside them. Another list is indexed once.
    if (const std::optional<std::pair<qsizetype, qsizetype>> range = sortedRange(fileName))
        return names.mid(range->first, range->second - range->first);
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
    // A scan's chart alone under its name, letter case aside, has none: told without a list.
    const std::optional<std::pair<qsizetype, qsizetype>> range =
        listLater || keyed ? std::nullopt : sortedRange(fileName);
    if (range && range->second - range->first == 1 && names.at(range->first) == fileName)
        return {};
    QStringList out = range ? names.mid(range->first, range->second - range->first) : sameName(fileName);
    out.removeAll(fileName.toString());
    return out;
}

namespace {
// The fields of an episode's name line that writing an examination into the episode changes: the
// last examination's date, the outcome's date and the outcome, the number of examinations, the
// veterinarian printed on the certificate and the submission month.
bool changesWithVisits(qsizetype field)
{
    return field == 6 || field == 7 || field == 8 || field == 9 || field == 10 || field == 13;
}

// Whether examination j of a block (its lines) holds a date.
bool dated(const QList<QByteArray>& lines, int j)
{
    const QByteArray date = lines.at(KarteBlock::sinsatuRow(j)).split('\'').value(2).trimmed();
    return !date.isEmpty() && date != "-";
}

// Whether the episode of block later is that of block earlier with examinations written into it
// since: the same name line but for the fields a new examination changes, every dated examination
// of earlier the same line for line, and one at least dated that earlier does not date. The data
// lines hold the totals the examinations make, and are not compared.
bool extendsEpisode(const QByteArray& later, const QByteArray& earlier)
{
    const QList<QByteArray> l = later.split('\n');
    const QList<QByteArray> e = earlier.split('\n');
    if (l.size() != e.size() || l.size() < KarteBlock::LineCount)
        return false;
    const QList<QByteArray> lName = l.first().split('\'');
    const QList<QByteArray> eName = e.first().split('\'');
    if (lName.size() != eName.size())
        return false;
    for (qsizetype f = 0; f < lName.size(); ++f)
        if (!changesWithVisits(f) && lName.at(f) != eName.at(f))
            return false;
    int added = 0;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        const auto from = KarteBlock::sinsatuRow(j);
        if (!dated(e, j))
            added += dated(l, j) ? 1 : 0;
        else if (!std::equal(e.cbegin() + from, e.cbegin() + from + KarteBlock::SinsatuLines, l.cbegin() + from))
            return false;
    }
    return added > 0;
}

// Whether another chart's blocks (theirs, and the same as a set) hold the block byte for byte or
// with examinations written since.
bool heldIn(const QByteArray& block, const QList<QByteArray>& theirs, const QSet<QByteArray>& held)
{
    return held.contains(block)
        || std::any_of(theirs.cbegin(), theirs.cend(), [&block](const QByteArray& t) { return extendsEpisode(t, block); });
}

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
                       [&](const QByteArray& block) { return heldIn(block, theirs, held); });
}

namespace {
// The places of the blocks of mine that theirs holds byte for byte or with examinations written
// since; laterOnly: only those it holds so.
QList<int> heldPlaces(const QList<QByteArray>& mine, const QList<QByteArray>& theirs, bool laterOnly)
{
    const QSet<QByteArray> held(theirs.cbegin(), theirs.cend());
    QList<int> places;
    for (qsizetype k = 0; k < mine.size(); ++k)
        if (!(laterOnly && held.contains(mine.at(k))) && heldIn(mine.at(k), theirs, held))
            places.append(int(k));
    return places;
}
} // namespace

QList<int> KarteKotaiCheck::sharedEpisodes(const QString& fileName, const QString& other) const
{
    // Copies, as in holdsOnlyEpisodesOf().
    const QList<QByteArray> mine = episodesOf(fileName).blocks;
    return heldPlaces(mine, episodesOf(other).blocks, false);
}

QList<int> KarteKotaiCheck::earlierEpisodes(const QString& fileName, const QString& other) const
{
    const QList<QByteArray> mine = episodesOf(fileName).blocks;
    return heldPlaces(mine, episodesOf(other).blocks, true);
}

QList<std::pair<int, int>> KarteKotaiCheck::writtenSince(const QString& fileName, const QString& later) const
{
    // Copies, as in holdsOnlyEpisodesOf().
    const QList<QByteArray> mine = episodesOf(fileName).blocks;
    const QList<QByteArray> theirs = episodesOf(later).blocks;
    QList<std::pair<int, int>> pairs;
    for (qsizetype j = 0; j < mine.size(); ++j) {
        if (theirs.contains(mine.at(j)))
            continue;
        for (qsizetype k = 0; k < theirs.size(); ++k) {
            if (extendsEpisode(theirs.at(k), mine.at(j))) {
                pairs.append({int(j), int(k)});
                break;
            }
        }
    }
    return pairs;
}

void KarteKotaiCheck::tellWritten(const QString& fileName, const QString& in, const QList<int>& places) const
{
    QList<Kakitasi>& told = kakitasi[fileName];
    for (Kakitasi& earlier : told) {
        if (earlier.in == in) {   // told again in a second pass
            earlier.places = places;
            return;
        }
    }
    told.append({in, places, false});
}

QList<KarteKotaiCheck::Kakitasi> KarteKotaiCheck::writtenIn(const QString& fileName) const
{
    if (kakitasi.isEmpty())   // every chart of most folders: nothing told
        return {};
    const auto told = kakitasi.find(fileName);
    if (told == kakitasi.end())
        return {};
    for (Kakitasi& one : *told)
        one.heard = true;
    return *told;
}

bool KarteKotaiCheck::eachPass(const std::function<bool()>& pass) const
{
    for (int round = 0;; ++round) {
        for (QList<Kakitasi>& told : kakitasi)
            for (Kakitasi& one : told)
                one.heard = false;
        if (!pass())
            return false;
        const bool unheard = std::any_of(kakitasi.cbegin(), kakitasi.cend(), [](const QList<Kakitasi>& told) {
            return std::any_of(told.cbegin(), told.cend(), [](const Kakitasi& one) { return !one.heard; });
        });
        // A chart told but never judged (one the scan passes over) stays unheard: the second
        // pass is the last.
        if (!unheard || round > 0)
            return true;
    }
}

int KarteKotaiCheck::episodeCount(const QString& fileName) const
{
    return int(episodesOf(fileName).blocks.size());
}

QStringList KarteKotaiCheck::onward(const QString& fileName) const
{
    QStringList out;
    // A chain longer than this is none that a person made by copying charts.
    constexpr int Longest = 64;
    for (QString next = namedBy(fileName); !next.isEmpty() && next != fileName && !out.contains(next) && out.size() < Longest;
         next = namedBy(next))
        out.append(next);
    return out;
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
