/*
 * Runs work under another account in a child process, and sets and reads the mode and group of
 * shared files.
 */
#include "SharedAccounts.h"

#include "ChildProcess.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

QString asAccount(uid_t account, const std::function<QString()>& work, mode_t mask)
{
    return ChildProcess::run([&] {
        if (::geteuid() == 0) {
            const gid_t groups[] = {sharingGroup};
            // Groups and group id change first, since after setuid the process is no longer root
            // and may not change them. The outsider gets no supplementary group.
            if (::setgroups(account == outsider ? 0 : 1, groups) != 0 || ::setgid(account) != 0 || ::setuid(account) != 0)
                return QStringLiteral("the account was not taken");
        }
        ::umask(mask);
        return work();
    });
}

QString modeAndGroup(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    // Four octal digits, special bits included, then the group: "2770 500".
    return QStringLiteral("%1 %2").arg(uint(info.st_mode & 07777), 4, 8, QLatin1Char('0')).arg(uint(info.st_gid));
}

bool shareWithGroup(const QString& path, mode_t mode, uid_t owner)
{
    const QByteArray name = QFile::encodeName(path);
    // chown may clear the set-id bits, so chmod comes after it.
    if (::chown(name.constData(), owner, sharingGroup) == 0 && ::chmod(name.constData(), mode) == 0)
        return true;
    qWarning("%s was not shared: %s", name.constData(), std::strerror(errno));
    return false;
}
