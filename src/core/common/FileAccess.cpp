/*
 * Sets the group and mode of files through their open descriptors, and tells beforehand whether a
 * replacement would be refused. replacing takes keepOf when the name exists and newInFolder
 * otherwise, and both set the group before the mode. makeFolders applies the same folder rule to
 * each folder it makes, from the top down.
 */
#include "core/common/FileAccess.h"

#include "core/common/FileErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

bool FileAccess::takeGroup(int fd, gid_t group)
{
    struct stat own = {};
    if (::fstat(fd, &own) != 0)
        return false;
    // The owner -1 leaves the owner unchanged. A file that already has the group succeeds without
    // fchown, which could be refused.
    return own.st_gid == group || ::fchown(fd, uid_t(-1), group) == 0;
}

bool FileAccess::mayGiveGroup(gid_t group)
{
    if (::geteuid() == 0 || ::getegid() == group)
        return true;
    // A size of 0 only asks for the number of supplementary groups; the effective group was tested
    // above because the list need not contain it.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(size_t(count), gid_t(0));
    const int got = ::getgroups(count, groups.data());
    // The second call can fail if the list grew in between, so only the entries it reports are
    // searched, and -1 means no.
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

bool FileAccess::groupMatters(mode_t mode)
{
    // The shift lays the group's bits over those of the others: 0640 leaves read, so the group
    // matters, while 0644 leaves nothing.
    return ((mode >> 3) & 07 & ~mode) != 0;
}

void FileAccess::newInFolder(int fd, const struct stat& folderOf)
{
    // Without the folder's group the bits must stay as they are, or they would open the file to
    // the group it was made with.
    if (!(folderOf.st_mode & S_IWGRP) || !takeGroup(fd, folderOf.st_gid))
        return;
    struct stat own = {};
    if (::fstat(fd, &own) != 0)
        return;
    // Bits are only added: a file of 0600 becomes 0660, a folder of 0700 becomes 0770.
    const mode_t groupBits = S_ISDIR(own.st_mode) ? S_IRWXG : S_IRGRP | S_IWGRP;
    ::fchmod(fd, (own.st_mode & 07777) | groupBits);
}

void FileAccess::newInFolder(int fd, const QString& localFolder)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(localFolder).constData(), &info) == 0)
        newInFolder(fd, info);
}

namespace {
// The folder of a file's path, opened only to name files in it (which needs no right to read it);
// -1 with errno when it cannot be.
int openFolderOf(const QString& path)
{
    return ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}
} // namespace

void FileAccess::replacing(int fd, int folder, const QByteArray& name)
{
    struct stat info = {};
    // With no flags a symbolic link is followed, so the group and mode are those of the file it
    // leads to.
    if (::fstatat(folder, name.constData(), &info, 0) == 0)
        keepOf(fd, info);
    else if (::fstat(folder, &info) == 0)
        newInFolder(fd, info);
}

void FileAccess::replacing(int fd, const QString& target)
{
    const int folder = openFolderOf(target);
    if (folder < 0)
        return;
    replacing(fd, folder, QFile::encodeName(QFileInfo(target).fileName()));
    ::close(folder);
}

QString FileAccess::replaceRefusal(const QString& localPath, int folder, const QByteArray& name)
{
    if (::faccessat(folder, ".", W_OK | X_OK, 0) != 0)
        return FileErrorText::writeFailed(localPath, errno);
    struct stat info = {};
    if (::fstatat(folder, name.constData(), &info, 0) != 0)
        return QString();
    // A rename asks for rights on the folder, not on the file it replaces, so a read-only file has
    // to be refused here.
    if (::faccessat(folder, name.constData(), W_OK, 0) != 0)
        return FileErrorText::writeFailed(localPath, errno);
    if (!mayGiveGroup(info.st_gid) && groupMatters(info.st_mode))
        return FileErrorText::groupNotKept(localPath, info.st_gid);
    return QString();
}

QString FileAccess::replaceRefusal(const QString& localPath, const QString& target)
{
    const int folder = openFolderOf(target);
    if (folder < 0)
        return FileErrorText::writeFailed(localPath, errno);
    const QString refusal = replaceRefusal(localPath, folder, QFile::encodeName(QFileInfo(target).fileName()));
    ::close(folder);
    return refusal;
}

void FileAccess::keepOf(int fd, const struct stat& of)
{
    takeGroup(fd, of.st_gid);
    ::fchmod(fd, of.st_mode & 07777);
}

void FileAccess::readableByWritersOf(int fd, const struct stat& of)
{
    // Where the group could not be taken, its members reach the lock as others and need that read
    // bit too: a file of 0660 gives a lock of 0640 with the group, 0644 without it.
    const bool sameGroup = takeGroup(fd, of.st_gid);
    mode_t mode = S_IRUSR | S_IWUSR;
    if (of.st_mode & S_IWGRP)
        mode |= sameGroup ? S_IRGRP : S_IRGRP | S_IROTH;
    if (of.st_mode & S_IWOTH)
        mode |= S_IRGRP | S_IROTH;
    ::fchmod(fd, mode);
}

bool FileAccess::makeFolders(const QString& localFolder, int* code)
{
    const auto failed = [code](int error) {
        if (code)
            *code = error;
        return false;
    };
    const QString path = QDir::cleanPath(QFileInfo(localFolder).absoluteFilePath());
    QStringList missing;
    QString existing = path;
    while (!QFileInfo(existing).exists()) {
        const QString parent = QFileInfo(existing).path();
        // The root is its own parent, which ends the climb.
        if (parent == existing)
            return failed(ENOENT);
        missing.prepend(existing);
        existing = parent;
    }
    // The outermost folder comes first, so each mkdir finds its parent, and a parent made here
    // already has its group and bits when they are passed on to the next one.
    for (const QString& folder : std::as_const(missing)) {
        const QByteArray name = QFile::encodeName(folder);
        if (::mkdir(name.constData(), 0777) != 0) {
            if (errno == EEXIST)
                continue;  // made by another writer meanwhile: left as it made it
            return failed(errno);
        }
        const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The folder exists at this point; it merely keeps the group and mode mkdir gave it.
        if (fd < 0)
            continue;
        struct stat parent = {};
        if (::stat(QFile::encodeName(QFileInfo(folder).path()).constData(), &parent) == 0)
            newInFolder(fd, parent);
        ::close(fd);
    }
    // Catches a path that already exists as a file: nothing was missing then, so no mkdir has
    // failed.
    return QFileInfo(path).isDir() || failed(ENOTDIR);
}
