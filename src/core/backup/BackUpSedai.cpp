/*
 * Names a run's generation, then lists, orders, measures and removes the generations lying beside
 * a backup folder and its neighbours. The object holds just the name and the parent paths fixed at
 * construction; each query lists the drive again, so its answer changes as generations come and
 * go. Lists are built folder by folder, sorted by Standing, and merged only after each folder's
 * newest was taken out where it must stay. takes() and remove() share removableFiles(), so the
 * room counted and the files deleted follow one rule.
 */
#include "core/backup/BackUpSedai.h"

#include "core/common/DataPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

namespace {
const QString SedaiForm = QStringLiteral("yyyyMMdd-HHmmss");

// When the drive tells the folder was made: its birth, else its last change.
QDateTime madeAt(const QString& path)
{
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.lastModified();
}

// Where a generation stands among the drive's: the number its run wrote in it, after those of
// earlier versions that wrote none (0), then by when the drive tells it was made.
struct Standing
{
    // The time decides only between equal numbers, mostly generations without one: number 3 comes
    // before number 4 even where the drive gives 3 the later time.
    qint64 order = 0;
    QDateTime made;
    bool operator<(const Standing& other) const
    {
        return order != other.order ? order < other.order : made < other.made;
    }
};

Standing standingOf(const QString& generation)
{
    return {BackUpSedai::orderOf(generation), madeAt(generation)};
}
} // namespace

BackUpSedai::BackUpSedai(const QString& backUpFolder, const QDateTime& start, const QStringList& neighbours)
    : parentPath(DataPath::resolve(backUpFolder + suffix()))
{
    // folder() is built from name, so each pass tests the new name: with 20250602-140307 there,
    // the run gets 20250602-140308. Nothing is created here.
    QDateTime at = start;
    name = at.toString(SedaiForm);
    while (QFileInfo::exists(folder())) {
        at = at.addSecs(1);
        name = at.toString(SedaiForm);
    }
    for (const QString& neighbour : neighbours)
        neighbourParents.append(DataPath::resolve(neighbour + suffix()));
}

bool BackUpSedai::isSedaiName(const QString& name)
{
    // The length is tested first, since at(8) needs a name that long. The date check at the end
    // refuses names with the right shape but no real date, such as 20251340-000000.
    if (name.size() != SedaiForm.size() || name.at(8) != QLatin1Char('-'))
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (i != 8 && !(name.at(i) >= QLatin1Char('0') && name.at(i) <= QLatin1Char('9')))
            return false;
    return QDateTime::fromString(name, SedaiForm).isValid();
}

QStringList BackUpSedai::made(const QString& parent)
{
    QList<std::pair<Standing, QString>> found;
    // Links are left out, so a link named like a generation is not taken for one. The order by
    // name matters: the stable sort below keeps it where standings are equal.
    const QStringList entries = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& entry : entries)
        if (isSedaiName(entry))
            found.append({standingOf(parent + QLatin1Char('/') + entry), entry});
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList paths;
    for (const auto& [when, entry] : std::as_const(found))
        paths.append(parent + QLatin1Char('/') + entry);
    return paths;
}

QList<QStringList> BackUpSedai::byFolder() const
{
    QList<QStringList> lists;
    for (const QString& parent : QStringList{parentPath} + neighbourParents) {
        QStringList generations = made(parent);
        // The run's own generation must go before removable() drops the last of each list.
        // Otherwise the run's own would be the one dropped, and the newest older generation would
        // be offered for removal.
        generations.removeAll(folder());
        lists.append(generations);
    }
    return lists;
}

QStringList BackUpSedai::oldestFirst(const QList<QStringList>& lists)
{
    QStringList merged;
    for (const QStringList& list : lists)
        merged += list;
    QList<std::pair<Standing, QString>> found;
    for (const QString& generation : std::as_const(merged))
        found.append({standingOf(generation), generation});
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    merged.clear();
    for (const auto& [standing, generation] : std::as_const(found))
        merged.append(generation);
    return merged;
}

QStringList BackUpSedai::removableAfter() const
{
    QList<QStringList> lists;
    // Unlike byFolder(), this leaves the run's own generation in. With generations 5 and 6 and the
    // run's own 7, 7 is held back and 5 and 6 are returned.
    for (const QString& parent : QStringList{parentPath} + neighbourParents) {
        QStringList generations = made(parent);
        if (!generations.isEmpty())
            generations.removeLast();
        lists.append(generations);
    }
    return oldestFirst(lists);
}

qint64 BackUpSedai::orderOf(const QString& generation)
{
    QFile file(generation + QLatin1Char('/') + orderName());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // trimmed() takes off the line end, so "12\r\n" reads as 12. Text that is no number, zero or a
    // negative one counts as having none.
    const QByteArray text = file.read(32).trimmed();
    bool ok = false;
    const qint64 order = text.toLongLong(&ok);
    return ok && order > 0 ? order : 0;
}

QByteArray BackUpSedai::orderMark() const
{
    // Generations numbered 4 and 7 give "8\r\n", and a drive with none gives 1. The run's own
    // generation is counted too once it exists, so asking again after its mark is written gives a
    // higher number.
    qint64 last = 0;
    for (const QString& parent : QStringList{parentPath} + neighbourParents)
        for (const QString& generation : made(parent))
            last = std::max(last, orderOf(generation));
    return QByteArray::number(last + 1) + "\r\n";
}

QStringList BackUpSedai::removable() const
{
    // The newest is dropped per folder, before merging: a folder with a single older generation
    // offers nothing, however old that one is.
    QList<QStringList> lists = byFolder();
    // The newest of each folder stays: it holds what the drive held before that folder's last run.
    for (QStringList& list : lists)
        if (!list.isEmpty())
            list.removeLast();
    return oldestFirst(lists);
}

QStringList BackUpSedai::all() const
{
    return oldestFirst(byFolder());
}

QStringList BackUpSedai::wayBacksOf(const QString& generation)
{
    return namesIn(generation + QLatin1Char('/') + wayBackName());
}

QStringList BackUpSedai::namesIn(const QString& list)
{
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray name = line.trimmed();
        if (!name.isEmpty() && !names.contains(QFile::decodeName(name)))
            names.append(QFile::decodeName(name));
    }
    return names;
}

namespace {
// The files of a generation that removing it takes away: all of them but its ways back, and,
// where it holds any, the list of them and its number, which stay with them.
QStringList removableFiles(const QString& generation)
{
    // Hidden files must be listed, since the number and the list of ways back have names beginning
    // with a dot; left behind, they would keep the folder from being removed.
    QStringList files = QDir(generation).entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QStringList wayBacks = BackUpSedai::wayBacksOf(generation);
    if (wayBacks.isEmpty())
        return files;
    files.removeIf([&](const QString& file) {
        return wayBacks.contains(file) || file == BackUpSedai::wayBackName() || file == BackUpSedai::orderName();
    });
    return files;
}
} // namespace

qint64 BackUpSedai::takes(const QString& generation)
{
    qint64 bytes = 0;
    const QDir dir(generation);
    for (const QString& file : removableFiles(generation)) {
        // st_blocks counts units of 512 bytes whatever the file system's block size: a 5000-byte
        // file in two 4096-byte blocks has 16 of them, so 8192 bytes. lstat measures a link
        // itself, not its target.
        struct stat info {};
        if (::lstat(QFile::encodeName(dir.filePath(file)).constData(), &info) == 0)
            bytes += qint64(info.st_blocks) * 512;
    }
    return bytes;
}

qint64 BackUpSedai::keptNow(const QString& generation, const QString& folder)
{
    qint64 bytes = 0;
    const QDir dir(generation);
    for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (file == orderName() || file == wayBackName())
            continue;
        struct stat info {};
        // The second lstat runs only when the first fails, so info describes the file in folder
        // where it exists, else the one in the generation.
        if (::lstat(QFile::encodeName(folder + QLatin1Char('/') + file).constData(), &info) == 0
            || ::lstat(QFile::encodeName(dir.filePath(file)).constData(), &info) == 0)
            bytes += qint64(info.st_blocks) * 512;
    }
    return bytes;
}

bool BackUpSedai::remove(const QString& generation)
{
    QDir dir(generation);
    bool removed = false;
    // dir.remove() stands left of || so that it runs for each file; the other way round, deleting
    // would stop after the first success.
    for (const QString& file : removableFiles(generation))
        removed = dir.remove(file) || removed;
    const QFileInfo info(generation);
    // rmdir takes only an empty folder, so ways back or a subfolder keep it standing; the result
    // is then true only if some file went.
    return QDir(info.absolutePath()).rmdir(info.fileName()) || removed;
}
