#pragma once

#include <QString>
#include <functional>

class QProcess;

// Work done in a forked child process, so that what it sets up for itself (a file-size limit
// standing for a full disk, another user) stays there. The child hands back a text.
class ChildProcess
{
public:
    // Runs work in a child and returns its text. A child ended by a signal or another exit, or a
    // QtTest check that failed inside it, is told in the text, so that a caller comparing the
    // text with what it expects sees it.
    static QString run(const std::function<QString()>& work);

    // For the rest of the calling process (a child's work calls it): a file opened as an unnamed
    // temporary file (O_TMPFILE) fails as on a file system without them (a FAT drive, a network
    // share), so that a writer names its temporary file in the folder of its target. False when
    // the system would not take the filter.
    static bool refuseUnnamedFiles();

    // Ends a program the test started (asked to end, killed after ten seconds), and waits for it.
    static void end(QProcess& process);

    // For the rest of the calling process (a child's work calls it): a file system of its own of
    // the given size in bytes (tmpfs) mounted on the folder, seen by this process alone (a mount
    // namespace of its own, in a user namespace of its own when not run as root), so that a
    // drive fills up as a real one does and the mount goes with the process. Empty, or why not.
    static QString mountSmallDrive(const QString& folder, qint64 bytes);
};
