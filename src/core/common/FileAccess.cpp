#include "core/common/FileAccess.h"

#include <unistd.h>

bool FileAccess::takeGroup(int fd, gid_t group)
{
    struct stat own = {};
    if (::fstat(fd, &own) != 0)
        return false;
    return own.st_gid == group || ::fchown(fd, uid_t(-1), group) == 0;
}

void FileAccess::keepOf(int fd, const struct stat& of)
{
    takeGroup(fd, of.st_gid);
    ::fchmod(fd, of.st_mode & 07777);
}

void FileAccess::readableByWritersOf(int fd, const struct stat& of)
{
    const bool sameGroup = takeGroup(fd, of.st_gid);
    mode_t mode = S_IRUSR | S_IWUSR;
    if (of.st_mode & S_IWGRP)
        mode |= sameGroup ? S_IRGRP : S_IRGRP | S_IROTH;
    if (of.st_mode & S_IWOTH)
        mode |= S_IRGRP | S_IROTH;
    ::fchmod(fd, mode);
}
