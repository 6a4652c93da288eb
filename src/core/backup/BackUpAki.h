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
// taken by its times, and read only where that estimate fell short); besides the files, whatever
// else the run writes (the records, the stamp, the generation and the names). When the free room
// and the generations that may go would not hold that, nothing is removed; where the run would
// fit without keeping the previous bytes of what it replaces, every older generation, the newest
// of each folder too, given up where needed, the person is asked whether it goes on so
// (askWithoutKeeping), the question naming those generations; a Yes removes no other. Otherwise the
// run stops with what a person can do: the bytes short, and the generations whose removal would
// give them. A run that keeps no previous bytes needs room for what its files grow by and for its
// largest new copy (the copies written before a copy that finds no room are placed first, freeing
// the files they replace), and for the whole new copy of a file over a way back, whose bytes stay
// (BackUpModori); where even that would not fit, the ways back are left as they are, not copied.
class BackUpAki
{
public:
    // copiesPrevious: the previous bytes of a replaced file are written as a copy of their own.
    // wayBacks: for each entry of the plan, whether its drive copy is a way back.
    BackUpAki(const BackUpSedai& sedai, const BackUpPlan& plan, bool copiesPrevious, const QList<bool>& wayBacks = {});

    // For the copy of the plan's entry at (and every one after it) that found no room: true when
    // there is room now, old generations removed for it.
    // pending: the bytes of the copies written and not yet placed, whose files a run that keeps
    // no previous bytes frees when it places them; pendingWayBacks: those of the copies over ways
    // back, which a run that leaves the ways back drops.
    bool makeRoom(qsizetype at, qint64 pending = 0, qint64 pendingWayBacks = 0);

    // What the question before a run without previous bytes tells: the generations a Yes may
    // remove (oldest made first, as far as needed), the ways back still in the folder that the run
    // copies beside (their bytes kept in the run's generation) or leaves as they are (their copies
    // written already dropped), and the ways back that removing those generations keeps (their
    // paths).
    struct Question
    {
        QStringList removing;
        QStringList wayBacksKept;
        QStringList wayBacksLeft;
        QStringList wayBacksSpared;
        bool leaving() const { return !wayBacksLeft.isEmpty(); }
    };
    // Asked once, when only a run without previous bytes kept would fit: true when the run goes
    // on so (the estimates then count no previous bytes but those of the ways back).
    std::function<bool(const Question&)> askWithoutKeeping;

    // The generations removed for room, in the order they went.
    QStringList removed() const { return removedList; }
    // After a refusal: the bytes the drive lacks for the rest of the run, and the generations a
    // person may remove to get them (none when all of them would not give enough).
    qint64 shortBy() const { return shortBytes; }
    QStringList mayRemove() const { return mayRemoveList; }

    // The room free on the drive of a folder for a program that is not its administrator, and
    // the size of its blocks; -1 when the drive does not say.
    static qint64 freeBytes(const QString& folder, qint64* block = nullptr);
    // The room the generations give when they go.
    static qint64 givenBy(const QStringList& generations);
    // What the run writes besides its copies, for that many names of files: the records, the
    // stamp, the generation's folder, number and list of ways back, and the names the folders
    // take, each in whole blocks of the drive.
    static qint64 besides(const QString& backUpFolder, qint64 names, qint64 block);

private:
    // What copying the entry needs on the drive, in bytes of whole blocks.
    qint64 needOf(const BackUpPlan::Entry& entry, qint64 block) const;
    // What the entries from at on need, with what the run writes besides them.
    qint64 needFrom(qsizetype at, qint64 block);
    // The same for a run that keeps no previous bytes but the ways back's (leavingWayBacks: the
    // ways back left as they are, not copied).
    qint64 needWithoutKeeping(qsizetype at, qint64 block, bool leavingWayBacks);
    qint64 needOfRun(qsizetype at, qint64 block)
    {
        return keeping ? needFrom(at, block) : needWithoutKeeping(at, block, leaving);
    }
    // Whether the person lets the run go on without previous bytes kept, where room holds that.
    bool keepNoMore(qsizetype at, qint64 block, qint64 free, qint64 pending, qint64 pendingWayBacks);
    // The question of a run that would fit in free room and the generations given up oldest
    // first as far as need asks.
    Question questionFor(qint64 free, qint64 need, bool leavingWayBacks) const;
    bool isWayBack(qsizetype i) const { return wayBacks.value(i); }
    // No generation removed: what the run lacks, and what a person may remove for it.
    bool refuse(qint64 need, qint64 free);

    const BackUpSedai& sedai;
    const BackUpPlan& plan;
    bool copiesPrevious = false;
    QList<bool> wayBacks;
    // Whether copies of the same length are read to tell whether they differ (after an estimate
    // that took them by their times fell short), or taken by their times.
    bool exact = false;
    bool keeping = true;
    bool leaving = false;
    QStringList approved;   // the generations a Yes lets go, as its question named them
    QList<qint64> needs;    // per entry, -1 until worked out
    QStringList removedList;
    qint64 shortBytes = 0;
    QStringList mayRemoveList;
};
