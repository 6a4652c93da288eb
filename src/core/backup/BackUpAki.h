#pragma once

#include "core/backup/BackUpPlan.h"
#include "core/backup/BackUpSedai.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The room a backup run still needs on its drive, and room made for it by removing older
// generations (BackUpSedai::removable, oldest made first) only where that lets the run get
// through. Asked when a copy finds the drive full, it works out what the rest of the run needs
// before anything goes: each file still to copy whose drive copy is missing or differs needs its
// new bytes, and where the previous bytes cannot go into the generation as they are (another file
// system) their copy too; a file equal to the drive's needs nothing (one of the same length is
// taken by its times, and read only where that estimate fell short). When the free room and the
// generations that may go would not hold that, nothing is removed; where the run would fit
// without keeping the previous bytes of what it replaces, the person is asked whether it goes on
// so (askWithoutKeeping). Otherwise the run stops with what a person can do: the bytes short, and
// the generations whose removal would give them. A run that keeps no previous bytes needs room
// for what its files grow by and for its largest new copy (the copies written before a copy
// that finds no room are placed first, freeing the files they replace).
class BackUpAki
{
public:
    // copiesPrevious: the previous bytes of a replaced file are written as a copy of their own.
    BackUpAki(const BackUpSedai& sedai, const BackUpPlan& plan, bool copiesPrevious);

    // For the copy of the plan's entry at (and every one after it) that found no room: true when
    // there is room now, old generations removed for it.
    // pending: the bytes of the copies written and not yet placed, whose files a run that keeps
    // no previous bytes frees when it places them.
    bool makeRoom(qsizetype at, qint64 pending = 0);
    // Asked once, when only a run without previous bytes kept would fit: true when the run goes
    // on so (the estimates then count no previous bytes).
    std::function<bool()> askWithoutKeeping;

    // The generations removed for room, in the order they went.
    QStringList removed() const { return removedList; }
    // After a refusal: the bytes the drive lacks for the rest of the run, and the generations a
    // person may remove to get them (none when all of them would not give enough).
    qint64 shortBy() const { return shortBytes; }
    QStringList mayRemove() const { return mayRemoveList; }

    // The room free on the drive of a folder for a program that is not its administrator, and
    // the size of its blocks; -1 when the drive does not say.
    static qint64 freeBytes(const QString& folder, qint64* block = nullptr);

private:
    // What copying the entry needs on the drive, in bytes of whole blocks.
    qint64 needOf(const BackUpPlan::Entry& entry, qint64 block) const;
    // What the entries from at on need, with what the record, the stamp, the generation and the
    // folders' names take, each in whole blocks of the drive.
    qint64 needFrom(qsizetype at, qint64 block);
    // The same for a run that keeps no previous bytes.
    qint64 needWithoutKeeping(qsizetype at, qint64 block);
    qint64 needOfRun(qsizetype at, qint64 block) { return keeping ? needFrom(at, block) : needWithoutKeeping(at, block); }
    // What the record, the stamp, the generation and the names of that many files take.
    qint64 besides(qint64 names, qint64 block) const;
    // Whether the person lets the run go on without previous bytes kept, where room holds that.
    bool keepNoMore(qsizetype at, qint64 block, qint64 room);
    // No generation removed: what the run lacks, and what a person may remove for it.
    bool refuse(qint64 need, qint64 free);

    const BackUpSedai& sedai;
    const BackUpPlan& plan;
    bool copiesPrevious = false;
    // Whether copies of the same length are read to tell whether they differ (after an estimate
    // that took them by their times fell short), or taken by their times.
    bool exact = false;
    bool keeping = true;
    QList<qint64> needs;   // per entry, -1 until worked out
    QStringList removedList;
    qint64 shortBytes = 0;
    QStringList mayRemoveList;
};
