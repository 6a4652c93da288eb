#include "core/common/SingleInstance.h"

#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

std::optional<bool>& sharedOverrideRef()
{
    static std::optional<bool> shared;
    return shared;
}

// What a lock file says of its holder. Its lines: the process id, the program's name, the host
// name, the machine id, the boot id (the lines a lock of the earlier versions holds too), the
// process's start in clock ticks after the boot, and the time the lock was taken (UTC).
struct LockRecord
{
    bool valid = false;
    qint64 pid = 0;
    QString program;
    QString host;
    QByteArray machineId;
    QByteArray bootId;
    qint64 startTicks = -1;
    QDateTime since;
};

// The start of a running process in clock ticks after the boot (the 22nd field of its
// /proc/<pid>/stat); -1 when it does not run or the system does not tell.
qint64 processStartTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name in brackets may hold blanks and brackets: the fields after it count from
    // the last closing bracket, the state being the 3rd field.
    const qsizetype end = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    bool ok = false;
    const qint64 ticks = end < 0 ? -1 : fields.value(22 - 3).toLongLong(&ok);
    return ok ? ticks : -1;
}

bool processRuns(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// The program a running process runs: the name of its executable file, or where the system does
// not show it (another user's process) its command name, which the system cuts to 15 bytes (cut
// then true); empty when neither can be read.
QString processProgram(qint64 pid, bool* cut)
{
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    *cut = exe.isEmpty();
    if (!exe.isEmpty())
        return QFileInfo(exe.endsWith(QLatin1String(" (deleted)")) ? exe.chopped(10) : exe).fileName();
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(comm.readAll().trimmed());
}

// Whether a running process is a copy of this program: its executable is named as this one's or
// as the program that the lock names. A process that cannot be looked at counts as one.
bool runsThisProgram(qint64 pid, const QString& lockedProgram)
{
    bool cut = false;
    const QString running = processProgram(pid, &cut);
    if (running.isEmpty())
        return true;
    const QStringList names{QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                            QCoreApplication::applicationName(), lockedProgram};
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        if (cut ? name.toUtf8().left(15) == running.toUtf8() : name == running)
            return true;
    }
    return false;
}

QByteArray thisHolder()
{
    const qint64 pid = QCoreApplication::applicationPid();
    const QString app = QCoreApplication::applicationName();
    return QByteArray::number(pid) + '\n' + app.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
           + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n'
           + QByteArray::number(processStartTicks(pid)) + '\n'
           + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n';
}

LockRecord parseLock(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    LockRecord r;
    bool ok = false;
    r.pid = lines.value(0).toLongLong(&ok);
    r.program = QString::fromUtf8(lines.value(1));
    r.host = QString::fromUtf8(lines.value(2));
    r.machineId = lines.value(3);
    r.bootId = lines.value(4);
    // An empty, zero-filled or garbled file names no holder.
    r.valid = ok && r.pid > 0 && r.pid <= INT_MAX && !r.host.isEmpty() && lines.size() > 5 && !bytes.contains('\0');
    bool ticksOk = false;
    r.startTicks = lines.value(5).toLongLong(&ticksOk);
    if (!ticksOk)
        r.startTicks = -1;
    r.since = QDateTime::fromString(QString::fromLatin1(lines.value(6)), Qt::ISODate);
    return r;
}

QByteArray readHead(int fd)
{
    QByteArray bytes(4096, Qt::Uninitialized);
    ssize_t n;
    do {
        n = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    } while (n < 0 && errno == EINTR);
    bytes.resize(n < 0 ? 0 : n);
    return bytes;
}

bool writeHolder(int fd, const QByteArray& bytes)
{
    if (::ftruncate(fd, 0) != 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    // On a shared folder the other machines read the holder only once it has reached the server.
    return ::fsync(fd) == 0 || errno == EINVAL;
}

enum class SystemLock { Taken, Held, Unsupported };

// An open-file lock on the whole file: a write lock, or a read lock where the file is open for
// reading only (another user's lock file), which a running holder's write lock refuses as well.
SystemLock lockWhole(int fd, bool writable)
{
    struct flock request = {};
    request.l_type = writable ? F_WRLCK : F_RDLCK;
    request.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &request) == 0)
        return SystemLock::Taken;
    return errno == EAGAIN || errno == EACCES ? SystemLock::Held : SystemLock::Unsupported;
}

// Whether the path still names the file open as fd: another start may have replaced or removed
// it between the opening and the lock.
bool stillNamed(int fd, const QString& path)
{
    struct stat open = {};
    struct stat named = {};
    return ::fstat(fd, &open) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
           && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// A folder of a network file system, which other machines may use at the same time.
bool onSharedFolder(const QString& path)
{
    if (sharedOverrideRef())
        return *sharedOverrideRef();
    struct statfs fs = {};
    if (::statfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &fs) != 0)
        return true;
    switch (static_cast<quint32>(fs.f_type)) {
    case 0x6969:     // NFS
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x65735546: // FUSE (sshfs and the like)
    case 0x00C36400: // Ceph
    case 0x6B414653: // AFS
    case 0x5346414F: // AFS
    case 0x01021997: // 9P
    case 0x73757245: // Coda
    case 0x01161970: // GFS2
    case 0x7461636F: // OCFS2
    case 0x0BD00BD0: // Lustre
        return true;
    default:
        return false;
    }
}

enum class Verdict { Stale, Live, Unproven };

// A lock whose system lock was free (or is not supported there), judged by what it names.
Verdict judgeLock(const LockRecord& r, bool shared)
{
    if (!r.valid)
        return Verdict::Stale;
    if (r.host != QSysInfo::machineHostName() || r.machineId != QSysInfo::machineUniqueId())
        return Verdict::Unproven;
    // This machine before a restart: on a local folder no other machine holds its lock; on a
    // shared one a machine cloned from this one (same name and machine id) may run it now.
    const QByteArray boot = QSysInfo::bootUniqueId();
    if (boot.isEmpty() || r.bootId != boot)
        return shared ? Verdict::Unproven : Verdict::Stale;
    if (!processRuns(r.pid))
        return Verdict::Stale;
    // The same process id given to another process since: told by its start where the lock
    // records it, else (a lock of an earlier version) by the program the process runs.
    if (r.startTicks >= 0 && processStartTicks(r.pid) >= 0 && processStartTicks(r.pid) != r.startTicks)
        return Verdict::Stale;
    if (r.startTicks < 0 && !runsThisProgram(r.pid, r.program))
        return Verdict::Stale;
    return Verdict::Live;
}

SingleInstance::Holder holderOf(const LockRecord& r, int fd)
{
    SingleInstance::Holder h;
    h.readable = r.valid;
    h.pid = r.pid;
    h.host = r.host;
    h.since = r.since;
    struct stat st = {};
    if (!h.since.isValid() && ::fstat(fd, &st) == 0)
        h.since = QDateTime::fromSecsSinceEpoch(st.st_mtime);
    return h;
}

// A symbolic link in the lock file's place that leads to no file: no program holds a lock
// through it (a program makes its lock as a file), so it is removed; true when it was there.
bool removeDanglingLink(const QByteArray& name)
{
    struct stat entry = {};
    if (::lstat(name.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
        return false;
    ::unlink(name.constData());
    return true;
}

constexpr int LockAttempts = 5;

} // namespace

SingleInstance::SingleInstance(const QString& lockPath) : lockPath(lockPath)
{
}

SingleInstance::~SingleInstance()
{
    if (taken && stillNamed(heldFd, lockPath))
        ::unlink(QFile::encodeName(lockPath).constData());
    closeHeld();
}

QString SingleInstance::defaultLockPath()
{
    return DataPath::root() + QStringLiteral("/.nolvari.lock");
}

void SingleInstance::setSharedOverride(std::optional<bool> shared)
{
    sharedOverrideRef() = shared;
}

SingleInstance::Result SingleInstance::lock()
{
    if (taken)
        return Result::Locked;
    closeHeld();
    found = {};
    last = Result::Running;
    // Each round ends unless another start made or removed the file in between.
    for (int round = 0; round < LockAttempts; ++round) {
        if (const std::optional<Result> made = create())
            return last = *made;
        if (const std::optional<Result> seen = examine())
            return last = *seen;
    }
    return last;
}

SingleInstance::Result SingleInstance::takeOver()
{
    if (taken || last != Result::Unproven)
        return lock();
    if (heldFd >= 0) {
        if (const std::optional<Result> replaced = replace())
            return last = *replaced;
    } else {
        ::unlink(QFile::encodeName(lockPath).constData());
    }
    return lock();
}

// A new lock file: locked by the system before its holder is written, so that a start that
// meets it still empty finds it held.
std::optional<SingleInstance::Result> SingleInstance::create()
{
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        failedCode = errno;
        return failedCode == EEXIST ? std::nullopt : std::optional(Result::NotWritable);
    }
    if (lockWhole(fd, true) == SystemLock::Held || !stillNamed(fd, lockPath)) {
        ::close(fd);
        return std::nullopt;
    }
    // The other accounts of a shared data folder read (and may take over) the lock as they do
    // every file the program makes there.
    FileAccess::newInFolder(fd, QFileInfo(lockPath).path());
    keep(fd, true);
    return replace();
}

// The lock file found: held by a running program, stale (taken over), or not shown stale (kept
// locked while a person decides).
std::optional<SingleInstance::Result> SingleInstance::examine()
{
    const QByteArray name = QFile::encodeName(lockPath);
    bool writable = true;
    int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        writable = false;
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        const int code = errno;
        if ((code == ENOENT || code == ELOOP) && removeDanglingLink(name))
            return std::nullopt;
        if (code == ENOENT)
            return std::nullopt;
        failedCode = code;
        return code == EACCES ? std::optional(Result::Unproven) : std::optional(Result::NotWritable);
    }
    const SystemLock system = lockWhole(fd, writable);
    const LockRecord record = parseLock(readHead(fd));
    found = holderOf(record, fd);
    if (system != SystemLock::Held && !stillNamed(fd, lockPath)) {
        ::close(fd);
        return std::nullopt;
    }
    const Verdict verdict = system == SystemLock::Held ? Verdict::Live : judgeLock(record, onSharedFolder(lockPath));
    if (verdict == Verdict::Live) {
        ::close(fd);
        return Result::Running;
    }
    keep(fd, writable);
    return verdict == Verdict::Unproven ? std::optional(Result::Unproven) : replace();
}

// Writes this process as the holder of the lock file kept open. One that this user may not write
// is removed and made anew (nullopt: the next round makes it).
std::optional<SingleInstance::Result> SingleInstance::replace()
{
    if (heldWritable && writeHolder(heldFd, thisHolder())) {
        taken = true;
        found = {};
        return Result::Locked;
    }
    if (heldWritable)
        failedCode = errno;
    if (stillNamed(heldFd, lockPath))
        ::unlink(QFile::encodeName(lockPath).constData());
    const bool couldWrite = heldWritable;
    closeHeld();
    return couldWrite ? std::optional(Result::NotWritable) : std::nullopt;
}

void SingleInstance::keep(int fd, bool writable)
{
    closeHeld();
    heldFd = fd;
    heldWritable = writable;
}

void SingleInstance::closeHeld()
{
    if (heldFd >= 0)
        ::close(heldFd);
    heldFd = -1;
    heldWritable = false;
    taken = false;
}
