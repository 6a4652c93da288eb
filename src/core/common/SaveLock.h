#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The lock that a save of one file holds from the moment it compares the file with what it read
// until its new content has replaced the file, so that no other writer (another window, another
// program, another machine on a shared folder) commits a change in between that the save would
// write over. It is a hidden file beside the target, ".<name>.nolvari-lock", made only when no
// such file exists (which a network folder's server decides too), naming its holder (process,
// machine, boot) with a token of its own; where the file system has them, the holder also keeps
// an open-file lock on it.
//
// The lock is written whole under a name of its own and then given the lock's name by a hard link
// (which fails, as the exclusive creation does, where the name is taken), so that no lock file is
// ever seen without its holder's record; a file system without hard links has it made in place.
//
// A lock that a killed writer left is stale and taken over: at once when no process keeps its
// open-file lock and it names nobody (empty or garbled) or a process of this machine that no longer
// runs; elsewhere (another machine's, or on a file system without open-file locks) once it is
// older than staleAgeSeconds, longer than any save holds one. A symbolic link in the lock's place
// that leads to no file is removed; a folder, a pipe or another thing that is no file there stops
// the save with a message. A holder checks that its lock is still its own before it replaces the
// file.
//
// Whoever may write the file may read its lock (it takes the file's group, and the read bits
// where the file has the write bits), so that a writer of another account can tell a lock left
// by a killed save from a live one whatever the maker's umask. A lock that this writer cannot
// read all the same (made by an earlier version, or by an account that may not write the file)
// is named for what it is: at once when it is older than any save, after the wait otherwise.
//
// While another writer holds the lock, a save waits (at most the wait limit) through the waiter:
// in the program a window that keeps the event loop running, says what it waits for and lets the
// person give up the wait; elsewhere a plain pause. While one save of the program waits so, no
// other save of the program starts: its acquire() is refused at once, so that no save runs inside
// another's wait and none writes an older content over a newer one.
class SaveLock
{
public:
    // Waits about pauseMs while the save of target waits for another writer's lock, waitedMs
    // after it began to wait; false when the person gave up the wait. Called once more with a
    // negative pauseMs when a wait that paused is over.
    using Waiter = std::function<bool(const QString& target, int waitedMs, int pauseMs)>;

    explicit SaveLock(const QString& targetPath);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Takes the lock, waiting while another writer holds it (at most the wait limit, or until the
    // person gives up the wait); false with the reason, the target named, when it is held that
    // long, the wait was given up, or it cannot be made.
    bool acquire(QString* errorText);
    // Takes the lock only when it is free now or stale.
    bool tryAcquire();
    bool held() const { return fd >= 0; }
    // Whether the lock file is still the one this holder made (not taken over as stale).
    bool stillOurs() const;
    void release();

    static QString pathFor(const QString& targetPath);
    // The lock's name and the marks of the temporary files a save writes beside its target.
    static QString lockName(const QString& targetName);
    static QString temporaryPrefix(const QString& targetName);
    // A new name for a save's temporary file beside the target: the prefix and six letters.
    static QString temporaryPath(const QString& targetPath);

    static constexpr int staleAgeSeconds = 30;
    // How long acquire() waits for a held lock (tests shorten it); 0 or less restores the default.
    static void setWaitLimit(int milliseconds);

    // The waiter of every save's wait (an empty one restores the plain pause).
    static void setWaiter(Waiter waiter);

    // The text of a save that waited in vain for another writer's lock.
    static QString busyText(const QString& targetPath);
    // The text of a save whose wait the person gave up.
    static QString givenUpText(const QString& targetPath);
    // The text of a save refused because another save of the program waits.
    static QString otherWaitsText(const QString& targetPath);
    // The text of a save that met a lock it cannot read.
    static QString unreadableText(const QString& targetPath);

private:
    // What is in the lock's place: nothing now (or a stale lock just removed), a lock held, a
    // lock this writer cannot read (made lately, or older than any save), or something that is no
    // lock file (the save cannot go on).
    enum class Found { Free, Held, UnreadableNew, UnreadableOld, NotALock };
    bool wait(QString* errorText);
    bool attempt(int* code);
    bool makeInPlace(int* code);
    int makeRecorded(const QByteArray& path, int* code);
    Found breakIfStale();

    QString target;
    QString lockPath;
    QByteArray record;
    int fd = -1;
};
