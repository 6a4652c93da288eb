#include "core/backup/BackUpAki.h"

#include "core/backup/BackUpModori.h"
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

BackUpAki::BackUpAki(const BackUpSedai& sedai, const BackUpPlan& plan, bool copiesPrevious, const QList<bool>& wayBacks)
    : sedai(sedai), plan(plan), copiesPrevious(copiesPrevious), wayBacks(wayBacks), needs(plan.entries.size(), -1)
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

qint64 BackUpAki::givenBy(const QStringList& generations)
{
    qint64 bytes = 0;
    for (const QString& generation : generations)
        bytes += BackUpSedai::takes(generation);
    return bytes;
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
    return need + besides(plan.folder, names, block);
}

// Beside the files: the record of sound copies and that of the ways back, each written anew beside
// the old one (the ways back's growing by a block at most), the stamp's new copy, the
// generation's folder, its number and its list of ways back, and the names the folders take (a
// folder's entries grow by blocks on FAT, about 128 bytes a long name), each folder's twice (the
// copy's temporary name and the one kept in the generation).
qint64 BackUpAki::besides(const QString& backUpFolder, qint64 names, qint64 block)
{
    const qint64 records = onBlocks(QFileInfo(backUpFolder + KenzenKiroku::suffix()).size(), block)
                         + onBlocks(QFileInfo(backUpFolder + BackUpModori::suffix()).size(), block) + block;
    return records + 4 * block + 2 * onBlocks(names * 128, block);
}

qint64 BackUpAki::needWithoutKeeping(qsizetype at, qint64 block, bool leavingWayBacks)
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
        const qint64 thereBytes = there.exists() ? onBlocks(there.size(), block) : 0;
        // A way back stays beside its new copy, or, left, takes nothing.
        if (isWayBack(i) && there.exists()) {
            if (leavingWayBacks)
                continue;
            growth += bytes + (copiesPrevious ? thereBytes : 0);
        } else {
            growth += std::max<qint64>(0, bytes - thereBytes);
        }
        largest = std::max(largest, bytes);
        ++names;
    }
    return growth + largest + besides(plan.folder, names, block);
}

// Where the ways back are left, the copies over them written already go too.
bool BackUpAki::keepNoMore(qsizetype at, qint64 block, qint64 free, qint64 pending, qint64 pendingWayBacks)
{
    if (!askWithoutKeeping)
        return false;
    const qint64 gives = givenBy(sedai.all());
    const qint64 leavingNeed = needWithoutKeeping(at, block, true);
    if (free + pending + pendingWayBacks + gives < leavingNeed)
        return false;
    const qint64 keptNeed = needWithoutKeeping(at, block, false);
    const bool leave = free + pending + gives < keptNeed;
    const Question question = leave ? questionFor(free + pending + pendingWayBacks, leavingNeed, true)
                                    : questionFor(free + pending, keptNeed, false);
    if (!askWithoutKeeping(question))
        return false;
    keeping = false;
    leaving = leave;
    approved = question.removing;
    return true;
}

BackUpAki::Question BackUpAki::questionFor(qint64 free, qint64 need, bool leavingWayBacks) const
{
    Question question;
    qint64 room = free;
    for (const QString& generation : sedai.all()) {
        if (room >= need)
            break;
        const qint64 gives = BackUpSedai::takes(generation);
        if (gives <= 0)
            continue;
        room += gives;
        question.removing.append(generation);
        for (const QString& name : BackUpSedai::wayBacksOf(generation))
            if (QFileInfo::exists(generation + QLatin1Char('/') + name))
                question.wayBacksSpared.append(generation + QLatin1Char('/') + name);
    }
    // The ways back still in the folder, all kept beside their copies or all left as they are.
    for (qsizetype i = 0; i < plan.entries.size(); ++i) {
        const BackUpPlan::Entry& entry = plan.entries.at(i);
        if (!isWayBack(i) || !QFileInfo::exists(entry.target) || sameBytes(entry.source, entry.target))
            continue;
        (leavingWayBacks ? question.wayBacksLeft : question.wayBacksKept).append(entry.target);
    }
    return question;
}

bool BackUpAki::makeRoom(qsizetype at, qint64 pending, qint64 pendingWayBacks)
{
    qint64 block = 4096;
    qint64 free = freeBytes(plan.folder, &block);
    qint64 need = needOfRun(at, block);
    // A run that keeps previous bytes may remove the older generations but the newest of each
    // folder; one that keeps none, those its question named.
    QStringList candidates = keeping ? sedai.removable() : approved;
    candidates.removeIf([this](const QString& generation) { return removedList.contains(generation); });
    const qint64 gives = givenBy(candidates);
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
        return (keeping && keepNoMore(at, block, free, pending, pendingWayBacks)) || refuse(need, free);
    const qsizetype before = removedList.size();
    for (const QString& generation : std::as_const(candidates)) {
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

// A person may remove by hand the generations that hold no way back: a folder removed by hand
// takes its ways back with it.
bool BackUpAki::refuse(qint64 need, qint64 free)
{
    shortBytes = need - free;
    QStringList all = sedai.all();
    all.removeIf([](const QString& generation) { return !BackUpSedai::wayBacksOf(generation).isEmpty(); });
    mayRemoveList = givenBy(all) >= shortBytes ? all : QStringList();
    return false;
}
