#include "core/backup/BackUpAki.h"

#include "core/backup/KenzenKiroku.h"
#include "core/common/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace {
qint64 onBlocks(qint64 bytes, qint64 block)
{
    return (bytes + block - 1) / block * block;
}

// Whether two files hold the same bytes; false when either cannot be read.
bool sameBytes(const QString& a, const QString& b)
{
    QByteArray one;
    QByteArray other;
    return TextFile::readBytes(a, one) == TextFile::Status::Ok && TextFile::readBytes(b, other) == TextFile::Status::Ok
        && one == other;
}
} // namespace

BackUpAki::BackUpAki(const BackUpSedai& sedai, const BackUpPlan& plan, bool copiesPrevious)
    : sedai(sedai), plan(plan), copiesPrevious(copiesPrevious), needs(plan.entries.size(), -1)
{
}

qint64 BackUpAki::freeBytes(const QString& folder, qint64* block)
{
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return -1;
    if (block)
        *block = qint64(fs.f_frsize > 0 ? fs.f_frsize : 4096);
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

qint64 BackUpAki::needOf(const BackUpPlan::Entry& entry, qint64 block) const
{
    const QFileInfo source(entry.source);
    const QFileInfo there(entry.target);
    const qint64 bytes = onBlocks(source.size(), block);
    if (!there.exists())
        return bytes;
    // A copy of the same length is taken as equal where the source was last changed before it
    // was written, without reading either; an estimate that must be exact reads both.
    const bool differs = there.size() != source.size()
                      || (exact ? !sameBytes(entry.source, entry.target) : source.lastModified() > there.lastModified());
    if (!differs)
        return entry.mode == VerifiedCopy::Mode::WhenDiffers ? 0 : bytes;
    return bytes + (copiesPrevious ? onBlocks(there.size(), block) : 0);
}

qint64 BackUpAki::needFrom(qsizetype at, qint64 block)
{
    qint64 need = 0;
    qint64 names = 0;
    for (qsizetype i = std::max<qsizetype>(at, 0); i < plan.entries.size(); ++i) {
        if (needs.at(i) < 0)
            needs[i] = needOf(plan.entries.at(i), block);
        need += needs.at(i);
        names += needs.at(i) > 0 ? 1 : 0;
    }
    return need + besides(names, block);
}

// Beside the files: the record of sound copies written anew beside the old one, the stamp's new
// copy, the generation's folder and its number, and the names the folders take (a folder's
// entries grow by blocks on FAT, about 128 bytes a long name), each folder's twice (the copy's
// temporary name and the one kept in the generation).
qint64 BackUpAki::besides(qint64 names, qint64 block) const
{
    const qint64 record = QFileInfo(plan.folder + KenzenKiroku::suffix()).size();
    return onBlocks(record, block) + 3 * block + 2 * onBlocks(names * 128, block);
}

qint64 BackUpAki::needWithoutKeeping(qsizetype at, qint64 block)
{
    needFrom(at, block);
    qint64 growth = 0;
    qint64 largest = 0;
    qint64 names = 0;
    for (qsizetype i = std::max<qsizetype>(at, 0); i < plan.entries.size(); ++i) {
        if (needs.at(i) == 0)
            continue;
        const qint64 bytes = onBlocks(QFileInfo(plan.entries.at(i).source).size(), block);
        const QFileInfo there(plan.entries.at(i).target);
        growth += std::max<qint64>(0, bytes - (there.exists() ? onBlocks(there.size(), block) : 0));
        largest = std::max(largest, bytes);
        ++names;
    }
    return growth + largest + besides(names, block);
}

bool BackUpAki::keepNoMore(qsizetype at, qint64 block, qint64 room)
{
    if (!askWithoutKeeping || room < needWithoutKeeping(at, block) || !askWithoutKeeping())
        return false;
    keeping = false;
    return true;
}

bool BackUpAki::makeRoom(qsizetype at, qint64 pending)
{
    qint64 block = 4096;
    qint64 free = freeBytes(plan.folder, &block);
    qint64 need = needOfRun(at, block);
    const QStringList removable = sedai.removable();
    qint64 gives = 0;
    for (const QString& generation : removable)
        gives += BackUpSedai::takes(generation);
    // Where the estimate by the files' times says the rest fits (yet the drive is full) or that
    // nothing would make it fit, the copies of the same length are read to tell.
    if (!exact && free >= 0 && (free >= need || free + gives < need)) {
        exact = true;
        for (qsizetype i = std::max<qsizetype>(at, 0); i < needs.size(); ++i)
            needs[i] = -1;
        need = needOfRun(at, block);
    }
    // Room the drive says it has already, yet a copy found none (no name left in a folder, say),
    // is no room a generation makes: the run stops on its failure alone.
    if (free < 0 || free >= need)
        return false;
    // A run that would fit without keeping the previous bytes of what it replaces goes on so
    // on the person's word: the copy is written again, the copies before it placed first.
    if (free + gives < need)
        return (keeping && keepNoMore(at, block, free + pending + gives)) || refuse(need, free);
    const qsizetype before = removedList.size();
    for (const QString& generation : removable) {
        if (free >= need)
            break;
        if (BackUpSedai::remove(generation))
            removedList.append(generation);
        free = freeBytes(plan.folder);
    }
    // Generations that would not go (a person's folder in one) made no room: the copy is not
    // written again.
    return removedList.size() > before;
}

bool BackUpAki::refuse(qint64 need, qint64 free)
{
    shortBytes = need - free;
    const QStringList all = sedai.all();
    qint64 gives = 0;
    for (const QString& generation : all)
        gives += BackUpSedai::takes(generation);
    mayRemoveList = gives >= shortBytes ? all : QStringList();
    return false;
}
