#pragma once

#include <QString>
#include <functional>

#include <sys/types.h>

// The accounts of a folder shared between accounts, known by their numbers alone (a process of
// root takes any): the folder's group, three of its members and an account outside it.
constexpr gid_t sharingGroup = 61700;
constexpr uid_t memberA = 61701;
constexpr uid_t memberB = 61702;
constexpr uid_t memberC = 61703;
constexpr uid_t outsider = 61709;

// Runs work in a child as the account (its own group, and the folder's group beside it when a
// member) with a umask, by default the 077 of a person who keeps every file to himself; without
// root, as this user with that umask.
QString asAccount(uid_t account, const std::function<QString()>& work, mode_t mask = 077);

// The mode bits and the group of a file or folder, "2775 61700"; "missing" when there is none.
QString modeAndGroup(const QString& path);

// Gives the folder or file the owner, the sharing group and the mode (2770: the group writes the
// folder, new files take its group); false, with a warning, when the system refuses.
bool shareWithGroup(const QString& path, mode_t mode, uid_t owner = 0);
