#pragma once

#include <QString>

#include <sys/types.h>

class QFileDevice;

// The messages about a file that could not be read, written or removed: what failed and the
// file's path, then, for the common causes (no space left, no permission, a read-only file or
// drive, a missing folder, a device error), the reason in Japanese. The system's own text is
// never shown: it is untranslated and names internals the user cannot act on.
class FileErrorText
{
public:
    static QString readFailed(const QString& localPath);
    // The same for a read that failed with the system's error code: the reason the file's state
    // gives, else that of the code (its number when it is none of the common ones).
    static QString readFailed(const QString& localPath, int code);
    // code: the system's error code when the caller has it (0: found from the device's error).
    static QString writeFailed(const QString& localPath, const QFileDevice& file, int code = 0);
    // A write that failed with the system's error code (there being no device to ask): the
    // reason as above, else the code's number.
    static QString writeFailed(const QString& localPath, int code);
    static QString removeFailed(const QString& localPath, const QFileDevice& file);
    static QString folderFailed(const QString& localFolder);
    // A save refused because the saved file could not keep the file's group (this user is no
    // member of it), whose members would then lose what they may do with it.
    static QString groupNotKept(const QString& localPath, gid_t group);

    // The reason of a failed write or removal, from the error and the state of the file and its
    // folder; empty when the cause is none of the common ones.
    static QString writeReason(const QString& localPath, const QFileDevice& file, int code = 0);
    static QString writeReasonOf(const QString& localPath, int code);
    static QString readReason(const QString& localPath);
    // Why files cannot be made in a folder: a read-only drive or no permission; empty otherwise.
    static QString folderReason(const QString& localFolder);
    // The reason of a system error code of the common kinds; empty for any other code.
    static QString errnoReason(int code);
    // The same, and for any other code but 0 its number ("エラー番号 5"), so that a failure always says why.
    static QString errnoReasonOrCode(int code);
    // A drive pulled out, or one whose driver no longer answers.
    static QString driveGone();

    // "<what>: <path>", followed by "（<reason>）" when there is a reason.
    static QString compose(const QString& what, const QString& localPath, const QString& reason);
};
