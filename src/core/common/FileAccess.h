#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// Who may read and write the files a save makes in a file's place. A save replaces a file by a new
// one that this user makes: it takes the old file's group (where the system allows it: this user
// belongs to that group, or may give files to any) and its mode, so that the members of a folder
// shared between accounts read and write it as before. A file made where none was takes its
// folder's group and, where that group may write the folder, the group's read and write bits,
// whatever the maker's umask, as the save's lock takes the read bit: so the other accounts of a
// shared folder can save into a chart one of them made. The save's lock takes the file's group too
// and is readable by whoever may write the file, whatever the maker's umask.
//
// Every file and folder the program writes takes this rule, in the data folder and on a removable
// drive alike: a save, a backup's, an export's or an import's copy, the pages of a print, the
// program's own lock. A file that would replace another is made beside it (replacing), a file made
// under its own name takes its folder's rule (newInFolder), a folder is made by makeFolders, and a
// writer that may not replace a file (replaceRefusal) writes nothing over it.
class FileAccess
{
public:
    // Gives the open file the group where the system allows; whether the file has it now.
    static bool takeGroup(int fd, gid_t group);
    // Whether this user may give a file the group (a member of it, or the super-user).
    static bool mayGiveGroup(gid_t group);
    // Whether a file of this mode loses what its group's members may do with it when it takes
    // another group: its group's bits grant what the others' do not.
    static bool groupMatters(mode_t mode);
    // The open file takes the group (where allowed) and the mode of the file of, in that order: a
    // change of group can clear the mode's set-group bit.
    static void keepOf(int fd, const struct stat& of);
    // The open file, made new in the folder of folderOf, takes the folder's group (where allowed)
    // and, when it has that group and the group may write the folder, the group's read and write
    // bits (a folder the search bit too).
    static void newInFolder(int fd, const struct stat& folderOf);
    // The same for a file made in the folder of that path.
    static void newInFolder(int fd, const QString& localFolder);
    // The open file, made new to replace target by a rename (a temporary file beside it): it
    // takes what target has (keepOf) where target is, else its folder's rule (newInFolder).
    static void replacing(int fd, const QString& target);
    // The same for the file name of the open folder (as openat names it).
    static void replacing(int fd, int folder, const QByteArray& name);
    // Why this user may not put a new file in the place of target, as a save says it with
    // localPath named (empty when it may): a folder it may not write, a file that may not be
    // written (read-only), and a file whose group's members would lose it (this user may not give
    // the new file the file's group, and that group's bits grant what the others' do not).
    static QString replaceRefusal(const QString& localPath, const QString& target);
    // The same for the file name of the open folder.
    static QString replaceRefusal(const QString& localPath, int folder, const QByteArray& name);
    // Makes the folder and the folders above it that are missing (as QDir::mkpath does); each
    // folder made takes, as a file made does, the group of the folder it is made in and, where
    // that group may write there, the group's read, write and search bits. Whether the folder is
    // there now; code receives the system's error of a folder that could not be made.
    static bool makeFolders(const QString& localFolder, int* code = nullptr);
    // The open lock file of the file of (or of the folder where that file is to be made) takes
    // its group and is readable by those who may write it: by the group where the file is
    // writable by its group (by everyone when the lock could not take the group), by everyone
    // where the file is writable by everyone; never writable but by its maker.
    static void readableByWritersOf(int fd, const struct stat& of);
};
