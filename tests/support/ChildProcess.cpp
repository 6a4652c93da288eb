/*
 * Lets a test do work in a forked child, whose text comes back to the parent through a pipe. The
 * calls that restrict or remount act on the calling process and cannot be undone there, so they
 * belong inside the work given to run. Ending a QProcess stands apart from this and happens in the
 * test's own process.
 */
#include "ChildProcess.h"

#include <QByteArray>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

QString ChildProcess::run(const std::function<QString()>& work)
{
    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        QString text = work();
        // QtTest records a failure in the child's copy of its state, which the parent never sees,
        // so the text has to carry it.
        if (QTest::currentTestFailed())
            text += QStringLiteral("\na check failed in the child");
        const QByteArray account = text.toUtf8();
        const bool told = write(channel[1], account.constData(), size_t(account.size())) == account.size();
        // _exit skips the exit handlers and buffered output inherited from the parent. Status 3
        // marks a text that was not written whole.
        _exit(told ? 0 : 3);
    }
    // While the parent held this end open, read would never report the end of the text. Reading
    // comes before waitpid because a child with more text than the pipe holds blocks until it is
    // drained.
    close(channel[1]);
    QByteArray account;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        account.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return QStringLiteral("the child was ended by signal %1").arg(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the child ended with status %1").arg(WEXITSTATUS(status));
    return QString::fromUtf8(account);
}

// A seccomp filter: open(path, flags) and openat(folder, path, flags) with the bit of O_TMPFILE
// in their flags return EOPNOTSUPP, as the kernel does on a file system without unnamed files.
bool ChildProcess::refuseUnnamedFiles()
{
    // The filter loads 32-bit words, but each argument takes 64 bits; the flags lie in the low
    // half, whose offset depends on the byte order.
    constexpr quint32 lowWord = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 0 : 4;
    constexpr quint32 argument1 = offsetof(seccomp_data, args) + 1 * sizeof(quint64) + lowWord;
    constexpr quint32 argument2 = offsetof(seccomp_data, args) + 2 * sizeof(quint64) + lowWord;
    // Jump counts are relative to the next instruction: openat loads argument 2 and skips 2 to the
    // flag test, open loads argument 1 and falls into it, and any other call skips 3 to the allow.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 2),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument2),
        BPF_STMT(BPF_JMP | BPF_JA | BPF_K, 2),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_open, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument1),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, __O_TMPFILE, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    // Without privileges the kernel takes a filter only after no_new_privs is set, hence the
    // order.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

void ChildProcess::end(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

namespace {
bool writeProcFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
    if (fd >= 0)
        ::close(fd);
    return written;
}
} // namespace

QString ChildProcess::mountSmallDrive(const QString& folder, qint64 bytes)
{
    // Read before unshare: in a new user namespace without a map, both calls would give the
    // overflow id.
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid == 0 ? unshare(CLONE_NEWNS) != 0 : unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return QStringLiteral("no mount namespace of its own: ") + QString::fromLocal8Bit(std::strerror(errno));
    // Inside its user namespace this user is its root, and the files it makes there are its own.
    if (uid != 0
        && !(writeProcFile("/proc/self/setgroups", "deny") && writeProcFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
             && writeProcFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1")))
        return QStringLiteral("the user namespace's map cannot be written");
    // Where the root mount is shared, the tmpfs would otherwise spread to the namespace this one
    // was copied from.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("the mounts cannot be made private: ") + QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        return QStringLiteral("no small drive: ") + QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}
