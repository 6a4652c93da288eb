#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// One running program per data folder: a lock file in the data root. The file names its holder
// (process and its start, machine and its boot, since when), and the holder keeps it locked by
// the system (an open-file lock) while it runs, where the file system supports it. A lock that is
// shown to be stale is taken over: its content empty or unreadable, or a process of this machine
// that is gone. One that cannot be shown stale (another machine's, or this machine's from before
// a restart on a shared folder, where a cloned machine may hold it) is named and taken over only
// when a person has made sure its holder no longer runs.
class SingleInstance
{
public:
    enum class Result {
        Locked,      // this process holds the lock
        Running,     // a running program holds it
        Unproven,    // held by a program whose end cannot be told from here: holder() names it
        NotWritable, // the lock file cannot be made (a read-only or missing folder)
    };
    // The program that a lock file names.
    struct Holder
    {
        bool readable = false; // false when the file could not be opened or holds no holder
        qint64 pid = 0;
        QString host;
        QDateTime since; // when it took the lock (the file's time where the file does not say)
    };

    explicit SingleInstance(const QString& lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    static QString defaultLockPath();
    QString path() const { return lockPath; }
    // The folder is never created here. After Unproven the lock file stays locked by this process
    // until takeOver() or the next lock(), so that no other start takes it meanwhile.
    Result lock();
    // True when this process holds the lock.
    bool tryLock() { return lock() == Result::Locked; }
    // After lock() answered Unproven and a person made sure its holder no longer runs: replaces
    // that lock file with this process's. Running when a running program holds it by now.
    Result takeOver();
    // The holder of the lock file that the last lock() found and did not take.
    const Holder& holder() const { return found; }
    // The system's error code of the last NotWritable (0: none known).
    int writeError() const { return failedCode; }

    // Tests name the data folder a shared (network) folder or a local one; nullopt leaves it to
    // the file system.
    static void setSharedOverride(std::optional<bool> shared);

private:
    std::optional<Result> create();
    std::optional<Result> examine();
    std::optional<Result> replace();
    void keep(int fd, bool writable);
    void closeHeld();

    QString lockPath;
    int heldFd = -1;
    bool heldWritable = false;
    bool taken = false;
    Result last = Result::NotWritable;
    Holder found;
    int failedCode = 0;
};
