/*
 * Removes a file in a fixed order: take the locks, read the file again, compare its stamp, ask the
 * caller's own check, confirm the locks and only then delete. A step that fails returns before the
 * file is touched. The shorter removeOver runs the same path with no second file and no check.
 */
#include "core/common/FileSakujyo.h"

#include "core/common/FileErrorText.h"
#include "core/common/FileStamp.h"
#include "core/common/SaveLock.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {
// The file the lock is taken for, as every save takes it: the end of a chain of symbolic links.
QString lockedTarget(const QString& localPath)
{
    QFileInfo info(localPath);
    // The limit ends a circle of links; the path is then used as it was given.
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? localPath : info.filePath();
}
} // namespace

TextFile::WriteStatus FileSakujyo::removeOver(const QString& localPath, const FileStamp& asked, QString* errorText,
                                              const QString& named)
{
    return removeOver(localPath, asked, QString(), {}, errorText, named);
}

TextFile::WriteStatus FileSakujyo::removeOver(const QString& localPath, const FileStamp& asked, const QString& heldPath,
                                              const std::function<QString()>& still, QString* errorText,
                                              const QString& named)
{
    const QString target = lockedTarget(localPath);
    SaveLock lock(target);
    if (!lock.acquire(errorText))
        return TextFile::WriteStatus::Failed;
    // The other file's lock is taken after the file's own, as every removal takes them.
    std::optional<SaveLock> held;
    // emplace builds the second lock inside the optional, so it lives until the function returns,
    // past the removal.
    if (!heldPath.isEmpty() && !held.emplace(lockedTarget(heldPath)).acquire(errorText))
        return TextFile::WriteStatus::Failed;
    QByteArray now;
    QString readError;
    const TextFile::Status status = TextFile::readBytes(target, now, &readError);
    // A missing file is no failure here, because the question may have been asked when there was
    // none.
    if (status != TextFile::Status::Ok && status != TextFile::Status::Missing) {
        if (errorText)
            *errorText = readError;
        return TextFile::WriteStatus::Failed;
    }
    const bool missing = status == TextFile::Status::Missing;
    // Missing now but present when asked is a change, and so is a file where there was none, since
    // its stamp differs from the empty one. An unreadable stamp ends here too, as it equals
    // nothing.
    if (missing ? asked.exists() : FileStamp::of(now) != asked) {
        if (errorText)
            *errorText = FileStamp::changedText(named.isEmpty() ? localPath : named, missing);
        return TextFile::WriteStatus::Changed;
    }
    // Nothing was there when asked and nothing is there now: done, without calling still.
    if (missing)
        return TextFile::WriteStatus::Written;
    if (still) {
        if (const QString changed = still(); !changed.isEmpty()) {
            if (errorText)
                *errorText = changed;
            return TextFile::WriteStatus::Changed;
        }
    }
    // Tested last, since reading the file and running still take time in which a lock could be
    // lost.
    if (!lock.stillOurs() || (held && !held->stillOurs())) {
        if (errorText)
            *errorText = SaveLock::busyText(localPath);
        return TextFile::WriteStatus::Failed;
    }
    QFile file(localPath);
    // A remove that fails because the file has meanwhile gone counts as done; only a file that is
    // still there is a failure.
    if (!file.remove() && QFileInfo(localPath).isFile()) {
        if (errorText)
            *errorText = FileErrorText::removeFailed(localPath, file);
        return TextFile::WriteStatus::Failed;
    }
    return TextFile::WriteStatus::Written;
}
