#include "core/common/SaveLock.h"

#include "core/common/FileAccess.h"
#include "core/common/FileErrorText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int DefaultSaveWaitMs = 10000;
int saveWaitMs = DefaultSaveWaitMs;
// How many saves of the program wait for another writer's lock now.
std::atomic<int> savesWaiting{0};

// Six letters and digits, so that names made at the same moment differ (drawn from the system, so
// that processes forked from one another draw differently too).
QString saveMark()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString mark;
    for (int i = 0; i < 6; ++i)
        mark += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof(letters) - 1))]);
    return mark;
}

// The lines of a save's lock file: process, host name, boot, and a token of this taking.
QByteArray saveHolderRecord()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + QSysInfo::machineHostName().toUtf8()
           + '\n' + QSysInfo::bootUniqueId() + '\n'
           + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + '\n';
}

// The head of the lock file open as fd (a holder's record is a few lines).
QByteArray readSaveLockFile(int fd)
{
    QFile file;
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) ? file.read(512) : QByteArray();
}

QByteArray readSaveLockAt(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return QByteArray();
    const QByteArray bytes = readSaveLockFile(fd);
    ::close(fd);
    return bytes;
}

bool writeSaveLockFile(int fd, const QByteArray& bytes, int* code)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *code = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

enum class HolderLock { Kept, Free, Unknown };

// Whether the holder keeps its open-file lock on the file: the lock is asked for and let go again.
HolderLock holderLockOf(int fd)
{
    struct flock request = {};
    request.l_type = F_RDLCK;
    request.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &request) != 0)
        return errno == EAGAIN || errno == EACCES ? HolderLock::Kept : HolderLock::Unknown;
    request.l_type = F_UNLCK;
    ::fcntl(fd, F_OFD_SETLK, &request);
    return HolderLock::Free;
}

// Whether a save lock's holder is gone. None keeps the open-file lock and the lock names nobody
// (a writer killed as it made it in place) or a process of this machine since its boot that does
// not run, or that no longer keeps the lock (the process number taken by another program).
// Another machine's, one of an earlier boot, or one on a file system that does not tell its
// open-file locks: once it is older than any save takes.
bool saveLockStale(const QByteArray& content, qint64 ageSeconds, HolderLock system)
{
    if (system == HolderLock::Kept)
        return false;
    const QList<QByteArray> lines = content.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    const bool named = ok && pid > 0 && pid <= INT_MAX && lines.size() >= 4 && !content.contains('\0');
    if (!named && system == HolderLock::Free)
        return true;
    const bool here = named && QString::fromUtf8(lines.at(1)) == QSysInfo::machineHostName()
                      && lines.at(2) == QSysInfo::bootUniqueId();
    if (here) {
        const bool runs = ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
        return !runs || (system == HolderLock::Free && ageSeconds >= 2);
    }
    return ageSeconds > SaveLock::staleAgeSeconds;
}

// The lock file open as fd is readable by whoever may write the target (FileAccess), judged by the
// target or, before it is made, by its folder.
void shareWithWriters(int fd, const QString& target)
{
    struct stat of = {};
    if (::stat(QFile::encodeName(target).constData(), &of) == 0
        || ::stat(QFile::encodeName(QFileInfo(target).path()).constData(), &of) == 0)
        FileAccess::readableByWritersOf(fd, of);
}

// Takes the open-file lock on the whole lock file, so that no other writer takes it for stale.
void holdSystemLock(int fd)
{
    struct flock request = {};
    request.l_type = F_WRLCK;
    request.l_whence = SEEK_SET;
    ::fcntl(fd, F_OFD_SETLK, &request);
}

// The codes of a file system that makes no hard links.
bool noHardLinks(int code)
{
    return code == EPERM || code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS || code == EMLINK;
}

void plainPause(int pauseMs)
{
    QThread::msleep(ulong(pauseMs));
}

SaveLock::Waiter& waiterRef()
{
    static SaveLock::Waiter waiter;
    return waiter;
}

} // namespace

SaveLock::SaveLock(const QString& targetPath) : target(targetPath), lockPath(pathFor(targetPath)) {}

SaveLock::~SaveLock()
{
    release();
}

QString SaveLock::lockName(const QString& targetName)
{
    return QLatin1Char('.') + targetName + QStringLiteral(".nolvari-lock");
}

QString SaveLock::temporaryPrefix(const QString& targetName)
{
    return QLatin1Char('.') + targetName + QStringLiteral(".nolvari-save-");
}

QString SaveLock::pathFor(const QString& targetPath)
{
    const QFileInfo info(targetPath);
    return info.path() + QLatin1Char('/') + lockName(info.fileName());
}

QString SaveLock::temporaryPath(const QString& targetPath)
{
    const QFileInfo info(targetPath);
    return info.path() + QLatin1Char('/') + temporaryPrefix(info.fileName()) + saveMark();
}

void SaveLock::setWaitLimit(int milliseconds)
{
    saveWaitMs = milliseconds > 0 ? milliseconds : DefaultSaveWaitMs;
}

QString SaveLock::busyText(const QString& targetPath)
{
    return FileErrorText::compose(QStringLiteral("ファイルを書き込めません"), targetPath,
                                  QStringLiteral("ほかの画面かほかのパソコンが書き込み中です"));
}

QString SaveLock::givenUpText(const QString& targetPath)
{
    return FileErrorText::compose(QStringLiteral("ファイルを書き込めません"), targetPath,
                                  QStringLiteral("ほかの画面かほかのパソコンが書き込み中のため、待つのをやめました"));
}

QString SaveLock::otherWaitsText(const QString& targetPath)
{
    return FileErrorText::compose(QStringLiteral("ファイルを書き込めません"), targetPath,
                                  QStringLiteral("先に始めた保存が、まだ書き込みを待っています"));
}

QString SaveLock::unreadableText(const QString& targetPath)
{
    return FileErrorText::compose(
        QStringLiteral("ファイルを書き込めません"), targetPath,
        QStringLiteral("ロックファイルを読む権限がありません: %1。ほかに書き込み中の画面やパソコンがなければ、"
                       "このロックファイルを削除してください")
            .arg(pathFor(targetPath)));
}

void SaveLock::setWaiter(Waiter waiter)
{
    waiterRef() = std::move(waiter);
}

// The lock with its record goes under a name of its own (".<name>.nolvari-lock-" and six letters,
// a name that the clean-up of a killed save's leftovers knows), locked by the system, and then
// takes the lock's name by a hard link, which only one writer gets.
bool SaveLock::attempt(int* code)
{
    const QByteArray path = QFile::encodeName(lockPath);
    const QByteArray own = QFile::encodeName(lockPath + QLatin1Char('-') + saveMark());
    const int made = makeRecorded(own, code);
    if (made < 0)
        return false;
    const int linked = ::link(own.constData(), path.constData()) == 0 ? 0 : errno;
    ::unlink(own.constData());
    if (linked == 0) {
        fd = made;
        return true;
    }
    ::close(made);
    if (noHardLinks(linked))
        return makeInPlace(code);
    // A clean-up of leftovers removed the file before its link: taken as a lock met, and tried again.
    *code = linked == ENOENT ? EEXIST : linked;
    return false;
}

// The lock made under its own name where the file system makes no hard links: locked by the
// system before its record is written.
bool SaveLock::makeInPlace(int* code)
{
    const int made = makeRecorded(QFile::encodeName(lockPath), code);
    if (made < 0)
        return false;
    fd = made;
    return true;
}

// A new file at path, made only where none is, locked by the system before this holder's record
// is written into it; its descriptor, or -1 with the code (nothing left behind).
int SaveLock::makeRecorded(const QByteArray& path, int* code)
{
    const int made = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (made < 0) {
        *code = errno;
        return -1;
    }
    holdSystemLock(made);
    shareWithWriters(made, target);
    record = saveHolderRecord();
    if (!writeSaveLockFile(made, record, code)) {
        ::unlink(path.constData());
        ::close(made);
        return -1;
    }
    return made;
}

// A stale lock is first moved aside under a name of its own, so that of two writers that found
// it stale only one removes it; a lock another writer made in between is put back.
SaveLock::Found SaveLock::breakIfStale()
{
    const QByteArray path = QFile::encodeName(lockPath);
    struct stat entry = {};
    if (::lstat(path.constData(), &entry) != 0)
        return errno == ENOENT ? Found::Free : Found::Held;
    const int other = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (other < 0) {
        const int code = errno;
        // A symbolic link that leads to no file (or round in a circle) holds no lock: no writer
        // makes its lock so.
        if (S_ISLNK(entry.st_mode) && (code == ENOENT || code == ELOOP)) {
            ::unlink(path.constData());
            return Found::Free;
        }
        // A lock this writer may not read says nothing of its holder: one older than any save is
        // left over, one made lately may be another account's save under way.
        if (code == EACCES || code == EPERM)
            return qint64(::time(nullptr)) - qint64(entry.st_mtime) > staleAgeSeconds ? Found::UnreadableOld
                                                                                     : Found::UnreadableNew;
        return code == ENOENT ? Found::Free : Found::Held;
    }
    struct stat info = {};
    const bool statted = ::fstat(other, &info) == 0;
    if (statted && !S_ISREG(info.st_mode)) {
        ::close(other);
        return Found::NotALock;
    }
    const QByteArray content = readSaveLockFile(other);
    const HolderLock system = holderLockOf(other);
    ::close(other);
    if (!statted || !saveLockStale(content, qint64(::time(nullptr)) - qint64(info.st_mtime), system))
        return Found::Held;
    const QByteArray aside = QFile::encodeName(lockPath + QLatin1Char('-') + saveMark());
    if (::rename(path.constData(), aside.constData()) != 0)
        return errno == ENOENT ? Found::Free : Found::Held;
    if (readSaveLockAt(aside) != content)
        ::link(aside.constData(), path.constData());
    ::unlink(aside.constData());
    return Found::Free;
}

bool SaveLock::acquire(QString* errorText)
{
    // A save started while another save of the program waits (by a timer, or a command the wait
    // let through) would run inside that wait and could write an older content over a newer one.
    if (savesWaiting.load() > 0) {
        if (errorText)
            *errorText = otherWaitsText(target);
        return false;
    }
    int code = 0;
    if (attempt(&code))
        return true;
    if (code != EEXIST) {
        if (errorText)
            *errorText = FileErrorText::writeFailed(target, code);
        return false;
    }
    return wait(errorText);
}

// Waits while another writer holds the lock, taking it over when it is shown stale.
bool SaveLock::wait(QString* errorText)
{
    QElapsedTimer waited;
    waited.start();
    int pause = 1;
    int freeInARow = 0;
    bool paused = false;
    Found found = Found::Held;
    // A waiter that paused hears that the wait is over, however it ended.
    const auto over = qScopeGuard([&] {
        if (!paused)
            return;
        --savesWaiting;
        if (waiterRef())
            waiterRef()(target, int(waited.elapsed()), -1);
    });
    const auto refuse = [&](const QString& text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    for (;;) {
        if (waited.elapsed() >= saveWaitMs)
            return refuse(found == Found::UnreadableNew ? unreadableText(target) : busyText(target));
        found = breakIfStale();
        if (found == Found::NotALock)
            return refuse(FileErrorText::compose(
                QStringLiteral("ファイルを書き込めません"), target,
                QStringLiteral("ロックファイルの場所にファイルでないものがあります: %1").arg(lockPath)));
        if (found == Found::UnreadableOld)
            return refuse(unreadableText(target));
        // A lock found gone is tried again at once, a few times; then the wait pauses all the
        // same, so that a place that keeps answering so never spins the processor.
        if (found != Found::Free || ++freeInARow > 3) {
            freeInARow = 0;
            if (!paused)
                ++savesWaiting;
            paused = true;
            const bool goOn = waiterRef() ? waiterRef()(target, int(waited.elapsed()), pause) : (plainPause(pause), true);
            if (!goOn)
                return refuse(givenUpText(target));
            pause = std::min(pause * 2, 50);
        }
        int code = 0;
        if (attempt(&code))
            return true;
        if (code != EEXIST)
            return refuse(FileErrorText::writeFailed(target, code));
    }
}

bool SaveLock::tryAcquire()
{
    int code = 0;
    return attempt(&code) || (code == EEXIST && breakIfStale() == Found::Free && attempt(&code));
}

bool SaveLock::stillOurs() const
{
    return held() && readSaveLockAt(QFile::encodeName(lockPath)) == record;
}

void SaveLock::release()
{
    if (!held())
        return;
    if (stillOurs())
        ::unlink(QFile::encodeName(lockPath).constData());
    ::close(fd);
    fd = -1;
}
