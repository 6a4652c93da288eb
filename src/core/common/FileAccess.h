#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// Who may read and write the files a save makes in a file's place. A save replaces a file by a new
// one that this user makes: it takes the old file's group (where the system allows it: this user
// belongs to that group, or may give files to any) and its mode, so that the members of a folder
// shared between accounts read and write it as before. The save's lock takes the file's group too
// and is readable by whoever may write the file, whatever the maker's umask.
class FileAccess
{
public:
    // Gives the open file the group where the system allows; whether the file has it now.
    static bool takeGroup(int fd, gid_t group);
    // The open file takes the group (where allowed) and the mode of the file of, in that order: a
    // change of group can clear the mode's set-group bit.
    static void keepOf(int fd, const struct stat& of);
    // The open lock file of the file of (or of the folder where that file is to be made) takes
    // its group and is readable by those who may write it: by the group where the file is
    // writable by its group (by everyone when the lock could not take the group), by everyone
    // where the file is writable by everyone; never writable but by its maker.
    static void readableByWritersOf(int fd, const struct stat& of);
};
