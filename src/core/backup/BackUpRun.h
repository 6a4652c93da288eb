#pragma once

#include "core/backup/BackUpAki.h"
#include "core/backup/BackUpPlan.h"
#include "core/backup/BackUpSedai.h"
#include "core/backup/VerifiedCopy.h"
#include "core/common/CountProgress.h"
#include "core/common/RemovableDrives.h"

#include <QDateTime>
#include <QString>
#include <functional>

// Carries out a copy plan on the chosen drive. The drive must still be listed and mounted before
// anything is written, before the copies are placed (every second of a long run and before the
// last batch) and before the stamp; after a failed copy it is looked for again, so that a drive
// pulled out mid-run is told as such, with the file the run had reached. A backup or
// export creates its folder, copies each file through the verified copy and, when every file is
// good, writes and checks the stamp. A failure stops the run: what was verified stays, nothing
// half-written replaces a good copy, and the previous stamp stays. A source file that cannot be
// read (no permission, a read error, a link to nothing) does not stop the run: every other file is
// copied, each one not copied is named, and the run is not complete (Incomplete: no stamp). A
// source file that its readers call damaged does not stop the run either: it never replaces the
// copy there (the run is then not complete: Incomplete, no stamp), and where there is none its
// bytes are copied as they are (Damaged: every file is there as the data folder holds it, and
// the stamp is written); the end names each such file and what the copy there is, and for a
// damaged file whose copy there was left as it was, how to take the copy back before mending the
// file. Before its first copy a run removes the temporary files that runs killed before their end
// left in the folders it writes. A backup keeps the drive's previous bytes of every file it
// replaces in its generation on the drive (BackUpSedai); where the drive runs short of room it
// removes older generations only when the rest of the run then fits (BackUpAki), else it removes
// none and stops saying what a person can do. Where that would not make the room, yet the run
// would fit without keeping previous bytes, every older generation given up as far as needed (the
// newest of each folder too), the person is asked (askWithoutKeeping) whether it goes on so, the
// question naming those generations and the ways back (BackUpModori) the rest of the run meets:
// each new copy still replaces its file only after it read back whole, a way back is still kept
// (or, with no room for it, left as it is and its file not copied), and the end says how many
// files it replaced without their previous bytes. Its end names where the previous bytes are, the
// ways back kept, and every generation it removed. What the run writes besides its copies (the
// records, the stamp) goes through the same copier, so that a drive without room for the stamp
// makes room as for a copy. A good backup says that the drive is running short where the next
// run, to keep its previous bytes, would need more than its free room and the generations it may
// remove by itself give: before a run finds no room.
class BackUpRun
{
public:
    // NothingSent: an export whose folder listed files none of which is sent; it writes no stamp.
    // NothingToBackUp: a backup whose source folders hold no file (or do not exist); it creates
    // and writes nothing. Incomplete: a file not copied (unreadable, or damaged beside a copy
    // there); Damaged: every file copied or already there, some of them damaged.
    enum class Outcome { Done, DeviceUnavailable, Failed, NothingSent, NothingToBackUp, Incomplete, Damaged };
    struct Result
    {
        Outcome outcome = Outcome::Done;
        VerifiedCopy::Result failure;   // the failing file, when a copy failed
        int copied = 0;                 // copies on the medium under their names, after a stop too
        QString reached;                // the file the run was at when it stopped (empty: none begun)
        QList<VerifiedCopy::Result> unreadable;   // the sources that could not be read, in plan order
        // The sources their readers call damaged, in plan order: Kept, Unchanged (the copy there
        // holds the same bytes) or Copied (there was none).
        QList<VerifiedCopy::Result> damaged;
        // The ways back left as they were for want of room to keep them beside their new copies:
        // their sources were not copied.
        QList<VerifiedCopy::Result> left;
        QString folder;      // the run's folder on the drive
        QString previous;    // the run's generation, where the previous bytes of replaced files are
        int kept = 0;        // the files replaced whose previous bytes are there
        // The files moved there (a drive without links) whose new copies the run did not place
        // before it stopped: missing from the run's folder, their bytes there alone.
        int movedOnly = 0;
        QStringList removed; // the older generations removed to make room, in the order they went
        QStringList spared;  // the ways back those generations kept, as paths
        QStringList wayBacksKept;   // the names of the ways back kept in the run's generation
        // The person let the run go on without keeping previous bytes, and the files it replaced
        // so.
        bool withoutKeeping = false;
        int notKept = 0;
        // The bytes of the run's copies placed over files of other bytes; after a good backup,
        // the room the next run has (the drive's free room and the older generations it may
        // remove by itself), what it would need on a day as busy as the busiest the drive
        // remembers, and whether the room runs short of that.
        qint64 replaced = 0;
        qint64 roomLeft = -1;
        qint64 nextNeed = 0;
        bool runningShort = false;
        // A run the drive had no room for: the bytes it lacked, and the generations a person may
        // remove to get them (none when all of them would not give enough).
        qint64 shortBy = 0;
        QStringList mayRemove;
    };

    BackUpRun(const RemovableDrives::Drive& drive, bool withFixed = false);

    // Called after every file with the number done and the number planned.
    CountProgress progress;
    // Asked, with the question, whether a backup the drive has no room for with previous bytes
    // kept goes on without them; unset: it stops as it does without room.
    std::function<bool(const QString& question)> askWithoutKeeping;
    static QString withoutKeepingQuestion(const BackUpAki::Question& question);
    // The room the next run needs, in hundredths of what the busiest run the drive remembers
    // needed: a margin for the files' growth and a busier day.
    static constexpr qint64 RoomMargin = 200;
    // The clock of the stamp (tests set it).
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    // Checks the drive; false when it is no longer there.
    bool driveReady() const;
    // Backup or export: the drive folder is created when missing, an empty plan fails after
    // that, a plan that sends nothing ends there, and the stamp ends a run that got through
    // every file.
    Result backUp(const BackUpPlan& plan);
    // Import: every file of the plan into its data folder (created when missing); no stamp.
    Result bringIn(const BackUpPlan& plan);

    // The message of a result for the kind of run, and its title.
    static QString message(BackUpPlan::Kind kind, Outcome outcome);
    static QString title(BackUpPlan::Kind kind, Outcome outcome);
    // The message with the failure (what failed, the file and why) on a second line; for a
    // backup that stopped midway (its drive lost or full), that it is not complete, where it
    // stopped, how many files it copied onto the drive and that the drive's other files are the
    // previous run's; for a run that could not read some files, that it is not complete and each
    // of them with the reason; each damaged file with its damage and what the copy there is;
    // and where the previous bytes of the files it replaced are kept.
    static QString report(BackUpPlan::Kind kind, const Result& result);

private:
    // stamps: a run that got through ends with the stamp.
    Result copyAll(const BackUpPlan& plan, const BackUpSedai* sedai, bool stamps);
    // at: set to the index of the entry being copied. wayBacks: for each entry, whether its copy
    // there is a way back.
    Result copyThrough(VerifiedCopy& copier, const BackUpPlan& plan, qsizetype* at = nullptr,
                       const QList<bool>* wayBacks = nullptr);
    // Bytes the run writes after its copies, through the copier, placed; its failure.
    Result writeLast(VerifiedCopy& copier, const QString& path, const QByteArray& bytes) const;
    // The result stopped at the file at by the failure of another, with what it held.
    static Result stoppedWith(Result result, const Result& failure, const QString& at);
    // The run's generation (removed where it kept nothing), its ways back, and the generations
    // removed for room with the ways back they kept.
    static void generationsTold(Result& result, const BackUpSedai& sedai, const QStringList& removed);
    // Whether the previous bytes of the folder's files are written as copies into the folder of
    // generations: it is on another file system than the folder.
    static bool copiesPrevious(const QString& folder, const QString& generations);
    // The stamp of a run that got through, written through its copier and read back.
    Result stamped(VerifiedCopy& copier, const BackUpPlan& plan, Result result);
    // What a person can do for the room a run lacked, and the generations it removed.
    static QString roomText(const Result& result);
    static QString removedText(const Result& result);
    // The ways back the run left as they were, and those it kept in its generation.
    static QString leftText(const Result& result);
    static QString wayBackText(const Result& result);
    // Paths, one a line, as the system writes them.
    static QString pathLines(const QStringList& paths);
    static QString shortText(const Result& result);
    static QString megabytes(qint64 bytes);
    // After a good backup: the room the next run has, against what it would need.
    static Result withRoomLeft(Result result, const BackUpSedai& sedai);
    static Result failed(Outcome outcome, const VerifiedCopy::Result& failure = {});
    // A failure of the copies: the device-unavailable one when the drive has gone.
    Result failedCopy(const VerifiedCopy::Result& failure) const;
    // A failure at the file at: the file a failed copy names, else at, is where the run stopped.
    static Result stoppedAt(Result result, const QString& at);
    static bool isBackUp(BackUpPlan::Kind kind);
    static QString onMediumText(int copied);
    static QString failureLine(const Result& result);
    static QString unreadableText(const Result& result);
    static QString damagedText(BackUpPlan::Kind kind, const Result& result);
    // How to take back, before mending, what a damaged file may have lost: the copy the drive
    // kept of it (a chart, or another file), and how a chart is mended.
    static QString takeBackText(const Result& result);
    // How a damaged chart is mended (the history's 新規診察, or 登録実行 for its header lines).
    static QString mendRoad();
    static bool isKarte(const QString& path);
    static QString previousText(const Result& result);
    // Incomplete when a file was not copied, Damaged when a damaged one was; else as it was.
    static Result judged(Result result);
    // Makes the folder where it is missing, as every folder of the program is made
    // (FileAccess::makeFolders); 0 or the system's error.
    static int makeFolder(const QString& localFolder);

    RemovableDrives::Drive drive;
    bool withFixed = false;
};
