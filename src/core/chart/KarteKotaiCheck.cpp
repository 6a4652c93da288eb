#include "core/chart/KarteKotaiCheck.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteHeader.h"
#include "core/chart/KarteKotaiYomi.h"
#include "core/chart/KarteScan.h"
#include "core/common/DataPath.h"
#include "core/common/KarteFolderList.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

KarteKotaiCheck::KarteKotaiCheck(const QString& localFolder, const QStringList& names)
    : names(names), localFolder(localFolder), madeAt(QDateTime::currentMSecsSinceEpoch())
{
}

KarteKotaiCheck::KarteKotaiCheck() : madeAt(QDateTime::currentMSecsSinceEpoch()) {}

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

QString KarteKotaiCheck::namedBy(const QString& fileName) const
{
    const KarteHeader header = KarteHeader::read(localFolder + QLatin1Char('/') + fileName);
    const QString named = KarteKotaiYomi::read(header.kotaiLine, fileName).values.KarteName;
    if (named.isEmpty() || KarteFileName::names(named, fileName))
        return QString();
    const QString other = listed(QString(named + QStringLiteral(".sxd")));
    return other.compare(fileName, Qt::CaseInsensitive) == 0 ? QString() : other;
}

KarteScan KarteKotaiCheck::read(const QString& fileName) const
{
    return KarteScan::read(localFolder + QLatin1Char('/') + fileName);
}

QString KarteKotaiCheck::folderYear() const
{
    if (!year) {
        const QString name = QFileInfo(localFolder).fileName();
        bool number = false;
        if (name.size() >= 2 && name.front().toUpper() == QLatin1Char('H'))
            name.mid(1).toInt(&number);
        year = number ? name.mid(1) : QString();
    }
    return *year;
}

const QString& KarteKotaiCheck::yearPrefix() const
{
    if (!prefixed) {
        const QString y = folderYear();
        prefix = y.isEmpty() ? QString() : QStringLiteral("H%1_").arg(y);
        prefixed = true;
    }
    return prefix;
}

QString KarteKotaiCheck::otherYearPath(const QString& year, const QString& fileName) const
{
    const QString own = folderYear();
    if (own.isEmpty() || year.isEmpty() || year == own)
        return QString();
    const QString other = QFileInfo(localFolder).dir().filePath(QStringLiteral("H") + year);
    const QString found = folder(other).listed(fileName);
    return found.isEmpty() ? QString() : other + QLatin1Char('/') + found;
}

bool KarteKotaiCheck::keeps(const QString& member) const
{
    return (!countedFor.isEmpty() || !left.isEmpty()) && (countedFor.contains(member) || left.contains(member));
}

bool KarteKotaiCheck::keeps(const QStringList& members) const
{
    if (countedFor.isEmpty() && left.isEmpty())
        return false;
    return std::any_of(members.cbegin(), members.cend(),
                       [this](const QString& member) { return countedFor.contains(member) || left.contains(member); });
}

quint64 KarteKotaiCheck::countedKey(const QString& member, quint64 print)
{
    return print ^ (quint64(qHash(member, 0)) * 0x9E3779B97F4A7C15ull);
}

QString KarteKotaiCheck::countedBy(const QStringList& members, quint64 print, const QString& self) const
{
    if (counted.isEmpty())   // every chart of most scans: no chart tied to another counted yet
        return QString();
    for (const QString& member : members) {
        if (!countedFor.contains(member))
            continue;
        const auto by = counted.constFind(countedKey(member, print));
        if (by != counted.cend() && counters.at(*by) != self)
            return counters.at(*by);
    }
    return QString();
}

void KarteKotaiCheck::noteCounted(const QStringList& members, const QString& self, const QList<quint64>& prints) const
{
    if (counters.isEmpty() || counters.last() != self)
        counters.append(self);
    const int by = int(counters.size()) - 1;
    for (const QString& member : members) {
        countedFor.insert(member);
        for (const quint64 print : prints)
            counted.insert(countedKey(member, print), by);
    }
}

void KarteKotaiCheck::noteLeft(const QString& holder, const QString& self, const QList<quint64>& prints) const
{
    QHash<quint64, QString>& kept = left[holder];
    for (const quint64 print : prints)
        kept.insert(print, self);
}

QStringList KarteKotaiCheck::leftUnheld(const QString& holder, const QList<quint64>& held) const
{
    if (left.isEmpty())
        return {};
    const auto kept = left.constFind(holder);
    if (kept == left.cend())
        return {};
    QStringList out;
    for (auto it = kept->cbegin(); it != kept->cend(); ++it)
        if (!held.contains(it.key()) && !out.contains(it.value()))
            out.append(it.value());
    left.erase(kept);   // the chart is judged once a scan
    return out;
}

bool KarteKotaiCheck::readBefore(const QString& other, const QString& fileName) const
{
    if (listLater || keyed)
        return false;
    const auto place = [this](const QString& name) -> qsizetype {
        if (const std::optional<std::pair<qsizetype, qsizetype>> range = sortedRange(name)) {
            for (qsizetype i = range->first; i < range->second; ++i)
                if (names.at(i) == name)
                    return i;
            return -1;
        }
        return names.indexOf(name);
    };
    const qsizetype a = place(other);
    const qsizetype b = place(fileName);
    return a >= 0 && b >= 0 && a < b;
}

bool KarteKotaiCheck::writtenSince(const QString& fileName) const
{
    const QFileInfo info(localFolder + QLatin1Char('/') + fileName);
    return info.exists() && info.lastModified().toMSecsSinceEpoch() >= madeAt;
}
