#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>

// Copies files onto a drive so that a copy reported good is good. Each file's bytes go to a
// temporary name beside its target; the files written since the last flush are then flushed to
// the medium together (one flush of each file system they are on; each file by itself for a
// handful of files, or on a drive served by a program, FUSE, whose program the flush of a file
// system does not reach),
// their cached pages dropped, read back from the device and compared byte for byte with their
// sources, and only then does each replace its target by a rename. The folders of the renamed copies are flushed right after a batch's renames, and only
// then do its copies count as on the medium (onMedium()), so that a drive lost midway keeps every
// copy counted under its name. A failure leaves every target not yet
// replaced as it was and removes the temporary files. One flush per batch of files (not one per
// file) keeps a large backup fast; the sources of a batch are held in memory, and its temporary
// files open, until it is checked. A batch is checked on a thread of its own while the next one
// is written, and its failure is told by the next flush or by finish; the last batch is checked
// by finish itself. The folders of the files are opened once and each file is opened by its name
// in its folder, so that a file costs as few calls into the system as a plain reader of it.
// Backup, export and import copy through here. A source that its readers call damaged (the judge
// of the copy) never replaces a file at its target: that file is left as it was, and only where
// there is none are the damaged bytes copied as they are. A copy takes the group and the bits of
// the file it replaces, or those its folder gives a new file, as a save does (FileAccess); a file
// that a save would not replace (read-only, or whose group would lose it) is not replaced, and the
// copy fails with the save's message.
// Where the copier keeps previous bytes (keepPrevious), a copy never replaces a file of other bytes
// before that file's bytes are kept. On the file system of the folder of previous bytes, the file
// itself goes there once the new copy has read back good: linked under its name (or, where the
// file system has no links, moved), the folder's names flushed, and only then is the new copy
// renamed over the file (where it was moved, the file's name is missing from its folder until
// then). On another file system its bytes go, as a copy of their own in the same batch before the
// copy that replaces them, under a temporary name in the folder of previous bytes, are flushed and read back as
// every copy is, and are renamed into the folder of previous bytes, whose names are then flushed;
// only then is the new copy renamed over the file. At every moment the previous bytes are in the
// file or in the folder of previous bytes. A copy that finds no room on the medium asks makeRoom
// for some and is written again when it made some. A copy over a way back (a file at its target
// that a person was told to take back) keeps that file's bytes in the folder of previous bytes
// even where no other previous bytes are kept, and lists its name there before it goes in; with
// no room for that, the way back is left as it was and the copy not made (Left).
class VerifiedCopy
{
public:
    enum class Mode { Always, WhenDiffers };
    // Unreadable: a source that is there and cannot be read (no permission, a read error, a link
    // to a file that does not exist); it is not copied and the run goes on with the next. Kept: a
    // damaged source not copied over the file at its target, which stays as it was. Left: a
    // source not copied over a way back at its target, for want of room to keep the way back.
    enum class Status { Copied, Unchanged, Gone, Unreadable, DeviceUnavailable, Failed, Kept, Left };
    // What was being done when a failure came: reading a source, copying it, writing a file of
    // the run (the stamp), or making the run's folder.
    enum class Step { Read, Copy, Write, Folder };
    struct Result
    {
        Status status = Status::Copied;
        int code = 0;          // the system's error code of a failure (0: the bytes read back differ)
        QString path;          // the source of a copy, or the file or folder written
        Step step = Step::Copy;
        QString told;          // a failure told whole: a copy refused before it was written
        // The readers' report of a damaged source (Kept; Unchanged: the target holds the same
        // bytes; Copied: there was no file at the target); empty for a sound one.
        QString damage;
        // The drive's file a copy that failed was writing: the failure is told with it, not with
        // the source, since the drive's side is what failed.
        QString there;

        Result() = default;
        Result(Status status, int code, QString path, Step step = Step::Copy)
            : status(status), code(code), path(std::move(path)), step(step)
        {
        }
        bool ok() const
        {
            return status == Status::Copied || status == Status::Unchanged || status == Status::Gone
                || status == Status::Kept || status == Status::Left;
        }
        // The failure in Japanese: what failed, the file, and why ("ディスクの空きが足りません").
        QString text() const;
    };

    // Bytes of sources held, or files kept open, before the pending copies are flushed. Two
    // batches are open at a time, well below the usual limit of 1024 open files.
    static constexpr qsizetype BatchBytes = 8 * 1024 * 1024;
    static constexpr qsizetype BatchFiles = 256;

    VerifiedCopy() = default;
    VerifiedCopy(const VerifiedCopy&) = delete;
    VerifiedCopy& operator=(const VerifiedCopy&) = delete;
    // Ended before its finish (a run stopped by a failure), a copier waits for the batch being
    // checked and places its copies that read back good, so that the run keeps the copies it
    // checked; the copies not yet flushed are dropped and their temporary files removed.
    ~VerifiedCopy();

    // What the readers of a file say of its bytes: their report of the damage they find in them
    // (the file named, where and why), empty when they read them soundly. there: the bytes of the
    // file at the target, when there is one and they were read.
    using Judge = std::function<QString(const QString& source, const QByteArray& bytes, const QByteArray* there)>;

    // What the file system tells of a file as it is: its length and the times of its last change
    // of content and of any kind (nanoseconds); another write shows other times.
    struct Mark
    {
        qint64 size = -1;
        qint64 modified = 0;
        qint64 changed = 0;
        bool operator==(const Mark&) const = default;
    };
    // What a run remembers of the files at its targets that a judge found sound (KenzenKiroku):
    // whether the file of that name, as it is now, is one, and each found so since.
    class Recall
    {
    public:
        virtual ~Recall() = default;
        virtual bool vouches(const QByteArray& name, const Mark& mark) = 0;
        virtual void judgedSound(const QByteArray& name, const Mark& mark) = 0;
    };
    // The record the copies consult that add with recalled: a source equal to a file at its target
    // that the record vouches for is not judged again (that content was judged sound), and a
    // source found sound, by the judge or so, is noted with the file that holds it there.
    Recall* recall = nullptr;

    // Reads source and writes its bytes under the temporary name beside target; the copy is
    // placed by the next flush. WhenDiffers leaves a target of equal content alone and gives
    // Unchanged. A source that no longer exists gives Gone, one that cannot be read Unreadable.
    // The bytes read are judged, when a judge is given: damaged ones beside a file at target give
    // Kept (Unchanged where it holds the same bytes, in either mode) and are not copied; the
    // result carries the damage. Where previous bytes are kept, a file at target of other bytes
    // is read whole and its bytes go to the folder of previous bytes before the copy replaces it;
    // a file there that cannot be read stops the copy (its bytes could not be kept). wayBack:
    // the file at target is a way back, whose bytes are kept whether or not previous bytes are.
    Result add(const QString& source, const QString& target, Mode mode, const Judge& judge = nullptr,
               bool recalled = false, bool wayBack = false);
    // The same for bytes held in memory; named is the file a failure names.
    Result add(const QByteArray& content, const QString& target, const QString& named, Step step);
    // True when the pending copies hold a batch and should be flushed.
    bool full() const;
    // Hands the pending copies to be flushed, verified and placed (see the class comment) once
    // the batch before is through; the failure of the batch before.
    Result flush();
    // Flushes, verifies and places the pending copies; the first failure of the copies.
    Result finish();
    // After a failure: places the copies of the batch being checked that read back good, and
    // drops the copies not yet flushed.
    void abandon();
    // How many copies replaced their targets with their folders flushed, so that each is on the
    // medium under its name (the copies of previous bytes not counted).
    qsizetype onMedium() const { return onMediumCount; }

    // Keeps the previous bytes of every file a copy replaces (one of other bytes) in folder, under
    // the file's name; the folder is made, and its names flushed to the medium, when the first is
    // kept. Nothing is kept by a copier without one. mark: written into the folder, under
    // markName, when it is made, before any file is kept there (the generation's number).
    // wayBackList: the file of that folder where the names of the ways back kept there are
    // listed, each before its file goes in.
    void keepPrevious(const QString& folder, const QByteArray& mark = {}, const QString& markName = {},
                      const QString& wayBackList = {});
    // How many files a copy replaced whose previous bytes are on the medium in that folder.
    qsizetype keptOnMedium() const { return keptCount; }
    // From now on no previous bytes are kept (a drive without room for them, on the person's
    // word): the copies not yet handed to be checked replace their files without keeping them, and
    // where a copy finds no room, the copies written before it are placed first (each replacing
    // its file only after it read back whole), which frees the room of the files they replace.
    // The bytes of a way back are still kept, or, leavingWayBacks, the way back is left as it was
    // and its copy not made (Left).
    void stopKeeping(bool leavingWayBacks = false);
    bool keeping() const { return !previousPath.isEmpty() && !keepingStopped; }
    // How many files of other bytes copies replaced without keeping their previous bytes.
    qsizetype notKept() const { return notKeptCount; }
    // The bytes of the copies placed over files of other bytes (what changed), and the bytes of
    // the copies written and not yet placed (the copies of previous bytes not counted).
    qint64 replacedBytes() const { return replacedByteCount; }
    qint64 pendingBytes() const;
    // The bytes of the copies over ways back written and not yet placed: what leaving the ways
    // back frees.
    qint64 pendingWayBackBytes() const;
    // The copies over ways back not made, each left as it was: for want of room, or dropped before
    // they were placed once the ways back were to be left.
    const QList<Result>& leftWayBacks() const { return leftList; }
    // How many files were moved into that folder (a file system without links) and not replaced,
    // as the run stopped before their new copies took their names: their names are missing from
    // their folders, their bytes in that folder alone.
    qsizetype movedOnly() const { return strandedCount; }
    // Asked when a copy finds no room on the medium (ENOSPC while it is written): true when it
    // made some, and the copy is written again.
    std::function<bool()> makeRoom;

    // Writes content to target through the same temporary name, flush and read-back check.
    static Result write(const QString& target, const QByteArray& content);

    // Whether a name is a temporary name beside a target: hidden, and ending in neither "ixb" nor
    // "ini", so that a leftover is never listed nor taken for a book or a list.
    static bool isTemporaryName(const QString& name);
    // Removes every file of the folder named as a temporary file is: what a run killed before
    // its end left there. Nothing else of the folder is touched.
    static void removeTemporaries(const QString& folder);

    // A lost medium (no medium, no device) is the device-unavailable failure; anything else is a
    // failure of the run.
    static Status classify(int code);

    // Test hook, called with the temporary file's path and the bytes at each stage: before
    // writing (a non-zero result: the write stops half way with that error code) and after
    // reading back (the bytes may be changed; a non-zero result: the read fails with that code);
    // and with the source's path and bytes once it is read (a non-zero result: the source's read
    // fails with that code).
    enum class Stage { Write, ReadBack, Read };
    using Hook = std::function<int(Stage, const QString& temporary, QByteArray& bytes)>;
    static void setHook(Hook hook);
    // Test hook of the steps that put the copies on the medium: called with the path of a folder
    // of the batch before the flush of its file system (MediumFlush), with the temporary file's
    // path before it is flushed by itself on a drive served by a program (FileFlush) and before it
    // is renamed to its target (Rename), and with a folder's path before it is flushed after its
    // renames (FolderFlush), and with the path of a file of the drive before it is linked into the
    // folder of previous bytes (Link) or, where that fails as on a file system without links,
    // moved there (Rename); a non-zero result fails that step with that error code.
    enum class MediumStep { MediumFlush, FileFlush, Rename, FolderFlush, Link };
    using MediumHook = std::function<int(MediumStep, const QString& path)>;
    static void setMediumHook(MediumHook hook);
    // Test hook: every drive taken for one served by a program (true), for none (false), or as
    // its file system says (nullopt).
    static void setServedOverride(std::optional<bool> served);

private:
    // A folder opened once for the files read or written in it.
    struct Folder
    {
        QString path;
        int fd = -1;
        quint64 device = 0;   // the file system it is on
        bool served = false;  // on a drive served by a program (FUSE)
    };
    struct Pending
    {
        int folder = -1;          // the temporary file's folder, opened
        int fd = -1;              // the temporary file, open from its writing to its check
        QByteArray temporary;     // the temporary file's name in folder
        QByteArray target;        // the name it takes in into
        int into = -1;            // the target's folder: folder, or that of the previous bytes
        bool previous = false;    // previous bytes of a file, kept before a copy replaces it
        bool sound = false;       // judged sound, to be noted in the record once placed (recall)
        QString named;
        Step step = Step::Copy;
        qsizetype offset = 0;
        qsizetype size = 0;
        // The file at the target goes, as it is, into the folder of previous bytes (a link to it,
        // or the file moved where the file system has no links) before this copy replaces it.
        bool moves = false;
        bool keptThere = false;   // that file is in the folder of previous bytes, flushed
        bool movedAway = false;   // moved there: its name is missing from its folder until this copy takes it
        bool replaces = false;    // replaces a file of other bytes whose previous bytes are not kept
        bool wayBack = false;     // the file it replaces (or, previous, whose bytes it holds) is a way back
    };

    // The copies written since the last flush, with the bytes of their sources one after another.
    struct Batch
    {
        QByteArray held;
        QList<Pending> pending;
        QList<Folder> folders;    // the opened folders, to name a temporary file to the hook
    };
    // What the check of a batch gave: its first failure or its last copy, and how many of its
    // copies were read back good.
    struct Checked
    {
        Result result;
        qsizetype verified = 0;
    };

    // The opened folder of a path and the path's name in it; a negative folder is the
    // opening's error code.
    struct Place
    {
        int folder = -1;
        QByteArray name;
    };
    // Up to this many pending files are flushed one by one: the first flush commits the journal
    // that holds them all, and the others then wait for little, while a flush of the file system
    // also writes out whatever other programs left to be written on it, which on a disk shared
    // with busy programs takes far longer than a handful of files.
    static constexpr qsizetype FewFiles = 16;

    Place place(const QString& path);
    // add, without noting a way back left.
    Result addCopy(const QString& source, const QString& target, Mode mode, const Judge& judge, bool recalled,
                   bool wayBack);
    Result writeTemporary(Pending pending);
    // Where no previous bytes are kept and a copy found no room: places the copies written before
    // it, the pending copy's bytes carried into the next batch; whether any were there to place
    // (failure: the placing's failure).
    bool placeForRoom(Pending& pending, Result& failure);
    int writeOnce(Pending& pending);
    // The folder of previous bytes, made (its names flushed) when first needed; its descriptor,
    // or the negative error.
    int previousFolder();
    // Writes the mark into the folder of previous bytes, flushed; 0 or the error code.
    int writeMark() const;
    // Adds the names of the ways back that go into the folder of previous bytes to its list of
    // them, flushed; 0 or the error code.
    int listWayBacks(const QList<QByteArray>& names) const;
    // Drops the last pending copy: its temporary file removed, its bytes no longer held.
    void dropLast();
    // Renames the checked copies of previous bytes into their folder, links or moves there the
    // files that checked copies replace on the same file system, and flushes it; the count of the
    // checked copies that may be placed after it (up to the first that failed). Each pending copy
    // whose file went there by a link or a move is marked so.
    qsizetype keepChecked(Batch& batch, const Checked& checked, Result& failure);
    // Links (else moves) the file a pending copy replaces into the folder of previous bytes; 0 or
    // the error code (ENOENT: the file is no longer there, and there is nothing to keep).
    // movedAway: the file was moved, not linked.
    int keepByLink(const Batch& batch, const Pending& pending, bool& movedAway) const;
    // The file system an opened folder is on.
    quint64 deviceOf(int folder) const;
    // Waits for the batch being checked and places its copies read back good.
    Result collect();
    Result placeChecked(Batch& batch, const Checked& checked);
    // Renames the batch's copies up to placeable over their targets and flushes their folders;
    // placedUpTo: the first copy not placed. The last copy renamed, or the failure.
    Result renameChecked(Batch& batch, qsizetype placeable, qsizetype& placedUpTo);

    static Checked check(Batch& batch);
    static Result toMedium(const Batch& batch);
    static int hooked(MediumStep step, const QString& path);
    static Result verify(Batch& batch, qsizetype at, QByteArray& scratch);
    // Closes and removes the batch's temporary files from the one at from on, and empties it.
    static void remove(Batch& batch, qsizetype from);
    static QString temporaryPath(const QList<Folder>& folders, const Pending& pending);
    static QString targetPath(const QList<Folder>& folders, const Pending& pending);
    // A pending copy's failure, told with the file it was to become.
    static Result failedAt(Status status, int code, const QList<Folder>& folders, const Pending& pending);
    static QString pathIn(const QList<Folder>& folders, int folder, const QByteArray& name);

    Batch batch;                     // the copies being written
    std::shared_ptr<Batch> inCheck;  // the batch before, being checked
    std::future<Checked> checking;
    QList<Folder> folders;           // the folders of sources and targets, opened
    Result placed;                   // the last copy placed
    qsizetype onMediumCount = 0;
    QByteArray scratch;              // a target read to be compared
    QString previousPath;            // the folder of previous bytes (empty: none kept)
    int previousFd = -1;             // it opened, once made
    QByteArray previousMark;         // written into it when it is made
    QString previousMarkName;
    QString wayBackListName;
    bool leavingWayBacks = false;
    qsizetype keptCount = 0;
    qsizetype strandedCount = 0;
    bool keepingStopped = false;
    qsizetype notKeptCount = 0;
    qint64 replacedByteCount = 0;
    qint64 inCheckBytes = 0;         // the bytes of the batch being checked
    qint64 inCheckWayBackBytes = 0;  // of its copies over ways back
    QList<Result> leftList;
};
