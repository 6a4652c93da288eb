/*
 * Turns system error codes and the present state of a path into messages of one shape. For a
 * write, the causes a path cannot show come first, then the drive, the folder and the file are
 * examined, and the code alone decides last. A read looks at the path first and falls back on the
 * code when the caller has one.
 */
#include "core/common/FileErrorText.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QString NoSpace = QStringLiteral("ディスクの空きが足りません");
const QString TooLarge = QStringLiteral("ファイルが大きすぎます");
const QString ReadOnlyDrive = QStringLiteral("読み取り専用のドライブです");
const QString ReadOnlyFile = QStringLiteral("読み取り専用のファイルです");
const QString NoFolder = QStringLiteral("フォルダがありません");
const QString FolderNotWritable = QStringLiteral("フォルダに書き込む権限がありません");
const QString NoWritePermission = QStringLiteral("書き込む権限がありません");
const QString NoReadPermission = QStringLiteral("読む権限がありません");
const QString DeviceError = QStringLiteral("ドライブの読み書きでエラーが起きました");
// driveGoneAt compares the result of errnoReason with this text, so it must differ from the other
// reasons.
const QString DriveGone = QStringLiteral("ドライブが外されたか、応答しません");
const QString NameTooLong = QStringLiteral("ファイル名が長すぎます");

// The system codes of the common write failures (Qt keeps only the system's text of the code).
int writeErrno(const QFileDevice& file)
{
    // Each code is turned into the system's text and looked for in the device's message. With no
    // match the result is 0, and the reason then rests on the state of the path.
    const QString text = file.errorString();
    for (const int code : {ENOSPC, EDQUOT, EFBIG, EROFS, EACCES, EPERM}) {
        if (text.contains(qt_error_string(code), Qt::CaseInsensitive))
            return code;
    }
    return 0;
}

bool onReadOnlyDrive(const QString& localFolder)
{
    struct statvfs info {};
    // A failed query counts as not read-only, which leaves the reason to the other checks.
    return statvfs(QFile::encodeName(localFolder).constData(), &info) == 0 && (info.f_flag & ST_RDONLY);
}

// Whether looking up the path fails because its drive is gone or its driver no longer answers
// (the failure a read or write there then meets is often a plain device error).
bool driveGoneAt(const QString& localPath)
{
    struct stat info {};
    if (::stat(QFile::encodeName(localPath).constData(), &info) == 0)
        return false;
    // Copied at once, because later calls may overwrite errno.
    const int code = errno;
    // EIO is named apart since errnoReason calls it a device error, whereas here even the lookup
    // failed. A plain ENOENT gives false, so a missing folder is still reported as missing.
    return code == EIO || FileErrorText::errnoReason(code) == DriveGone;
}

bool folderWritable(const QString& localFolder)
{
    return access(QFile::encodeName(localFolder).constData(), W_OK) == 0;
}

} // namespace

QString FileErrorText::compose(const QString& what, const QString& localPath, const QString& reason)
{
    // Both values are filled in one pass and the reason has its own pattern, so a path that
    // contains "%1" is shown unchanged.
    const QString head = QStringLiteral("%1: %2").arg(what, localPath);
    return reason.isEmpty() ? head : head + QStringLiteral("（%1）").arg(reason);
}

QString FileErrorText::errnoReason(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return NoSpace;
    case EFBIG:
        return TooLarge;
    case EROFS:
        return ReadOnlyDrive;
    case EACCES:
    case EPERM:
        return NoWritePermission;
    case EIO:
        return DeviceError;
    case ENOTCONN: // a file system's driver that has ended (a FUSE driver killed)
    case ECONNABORTED: // a FUSE driver dying while a request was under way
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case ESHUTDOWN:
        return DriveGone;
    case ENAMETOOLONG:
        return NameTooLong;
    default:
        return QString();
    }
}

QString FileErrorText::errnoReasonOrCode(int code)
{
    const QString reason = errnoReason(code);
    // Code 4 (EINTR), for one, has no reason above and becomes "エラー番号 4"; 0 stays empty.
    return reason.isEmpty() && code != 0 ? QStringLiteral("エラー番号 %1").arg(code) : reason;
}

QString FileErrorText::driveGone()
{
    return DriveGone;
}

QString FileErrorText::writeReason(const QString& localPath, const QFileDevice& file, int code)
{
    return writeReasonOf(localPath, code == 0 ? writeErrno(file) : code);
}

QString FileErrorText::writeReasonOf(const QString& localPath, int code)
{
    // Answered before the path is examined, since a full disk or a size limit does not show there
    // and a later check could name another cause.
    if (code == ENOSPC || code == EDQUOT || code == EFBIG)
        return errnoReason(code);
    const QFileInfo info(localPath);
    const QString folder = info.absolutePath();
    // Must precede the folder test: on a drive that is gone isDir is false too, and the message
    // would speak of a missing folder.
    if (driveGoneAt(folder))
        return DriveGone;
    if (!QFileInfo(folder).isDir())
        return NoFolder;
    if (info.isDir())
        return QStringLiteral("同じ名前のフォルダがあります");
    // Must precede the permission test, because access also refuses writing on a read-only drive
    // and the user would be told of a missing right.
    if (code == EROFS || onReadOnlyDrive(folder))
        return ReadOnlyDrive;
    if (!folderWritable(folder))
        return FolderNotWritable;
    if (info.exists() && !info.isWritable())
        return ReadOnlyFile;
    // Reached when the path shows no obstacle; empty for an unknown code, which lets writeFailed
    // add the number.
    return errnoReason(code);
}

QString FileErrorText::readReason(const QString& localPath)
{
    const QFileInfo info(localPath);
    // The folder is looked up first, as exists() is also false when the drive is gone.
    if (driveGoneAt(QFileInfo(localPath).absolutePath()))
        return DriveGone;
    if (!info.exists())
        return QStringLiteral("ファイルがありません");
    if (info.isDir())
        return QStringLiteral("フォルダです");
    if (!info.isFile())
        return QStringLiteral("ファイルではありません");
    if (!info.isReadable())
        return NoReadPermission;
    return QString();
}

QString FileErrorText::readFailed(const QString& localPath)
{
    return compose(QStringLiteral("ファイルを読めません"), localPath, readReason(localPath));
}

QString FileErrorText::readFailed(const QString& localPath, int code)
{
    QString reason = readReason(localPath);
    // errnoReason words EACCES and EPERM as a missing right to write, so a read needs its own text
    // for them.
    if (reason.isEmpty())
        reason = code == EACCES || code == EPERM ? NoReadPermission : errnoReasonOrCode(code);
    return compose(QStringLiteral("ファイルを読めません"), localPath, reason);
}

QString FileErrorText::writeFailed(const QString& localPath, int code)
{
    const QString reason = writeReasonOf(localPath, code);
    return compose(QStringLiteral("ファイルを書き込めません"), localPath, reason.isEmpty() ? errnoReasonOrCode(code) : reason);
}

QString FileErrorText::writeFailed(const QString& localPath, const QFileDevice& file, int code)
{
    return compose(QStringLiteral("ファイルを書き込めません"), localPath, writeReason(localPath, file, code));
}

QString FileErrorText::removeFailed(const QString& localPath, const QFileDevice& file)
{
    return compose(QStringLiteral("ファイルを削除できません"), localPath, writeReason(localPath, file));
}

QString FileErrorText::folderReason(const QString& localFolder)
{
    if (onReadOnlyDrive(localFolder))
        return ReadOnlyDrive;
    // access fails for a missing folder as well; isDir keeps that from being reported as a missing
    // right.
    if (QFileInfo(localFolder).isDir() && !folderWritable(localFolder))
        return FolderNotWritable;
    return QString();
}

QString FileErrorText::groupNotKept(const QString& localPath, gid_t group)
{
    // The entry lies in storage the next lookup may overwrite, so the name is copied at once. A
    // group without an entry is shown by its number.
    const struct group* entry = ::getgrgid(group);
    const QString name = entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(group);
    return compose(QStringLiteral("ファイルを書き込めません"), localPath,
                   QStringLiteral("このユーザーはファイルのグループ「%1」に入っていないため、保存するとグループを保てず、"
                                  "グループのほかのユーザーがこのファイルを読み書きできなくなります。"
                                  "このユーザーをグループ「%1」に入れてから保存してください")
                       .arg(name));
}

QString FileErrorText::folderFailed(const QString& localFolder)
{
    // The folder itself was not made, so the reason is sought in the one above it.
    return compose(QStringLiteral("フォルダを作れません"), localFolder,
                   folderReason(QFileInfo(localFolder).absolutePath()));
}
