#pragma once

#include <QByteArray>
#include <QString>

// The lock that a save of one file holds from the moment it compares the file with what it read
// until its new content has replaced the file, so that no other writer (another window, another
// program, another machine on a shared folder) commits a change in between that the save would
// write over. It is a hidden file beside the target, ".<name>.nolvari-lock", made only when no
// such file exists (which a network folder's server decides too), naming its holder (process,
// machine, boot) with a token of its own; where the file system has them, the holder also keeps
// an open-file lock on it.
//
// A lock that a killed writer left is stale and taken over: on this machine, when its process no
// longer runs (or its open-file lock is gone), elsewhere or when it names nobody, once it is older
// than staleAgeSeconds, longer than any save holds one. A holder checks that its lock is still its
// own before it replaces the file.
class SaveLock
{
public:
    explicit SaveLock(const QString& targetPath);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Takes the lock, waiting while another writer holds it (at most the wait limit); false with
    // the reason, the target named, when it is held that long or cannot be made.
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

    // The text of a save that waited in vain for another writer's lock.
    static QString busyText(const QString& targetPath);

private:
    bool attempt(int* code);
    bool breakIfStale();

    QString target;
    QString lockPath;
    QByteArray record;
    int fd = -1;
};
