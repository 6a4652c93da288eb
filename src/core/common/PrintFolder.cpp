#include "core/common/PrintFolder.h"

#include "core/common/DataPath.h"
#include "core/common/FileErrorText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString PrintingSuffix = QStringLiteral(".printing");

// Writes the bytes whole into a new file and flushes them to the disk; 0, or the system's error.
int writeWhole(const QByteArray& path, const QByteArray& content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    int code = 0;
    for (qsizetype done = 0; code == 0 && done < content.size();) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            code = n < 0 ? errno : ENOSPC;
        else
            done += n;
    }
    if (code == 0 && ::fsync(fd) != 0)
        code = errno;
    if (::close(fd) != 0 && code == 0)
        code = errno;
    return code;
}

// The reason for the failures a print folder meets, in the user's words.
QString printFolderReason(int code, const QString& localFolder)
{
    if (code == EISDIR)
        return QStringLiteral("同じ名前のフォルダがあります");
    if (code == ENOSPC || code == EDQUOT || code == EFBIG)
        return FileErrorText::errnoReason(code);
    const QString folderReason = FileErrorText::folderReason(localFolder);
    return folderReason.isEmpty() ? FileErrorText::errnoReason(code) : folderReason;
}
} // namespace

QString PrintFolder::path()
{
    return DataPath::root() + QStringLiteral("/print");
}

QString PrintFolder::newFile(const QString& jobName)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    return path() + QLatin1Char('/') + jobName + QLatin1Char('-') + stamp + QStringLiteral(".pdf");
}

// The folder is read by names only; a leftover is ".<name>.pdf.printing".
void PrintFolder::removeLeftovers(const QString& localFolder)
{
    const QByteArray folder = QFile::encodeName(localFolder);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> leftovers;
    const QByteArray suffix = QFile::encodeName(QStringLiteral(".pdf") + PrintingSuffix);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.size() > suffix.size() + 1 && name.startsWith('.') && name.endsWith(suffix))
            leftovers.append(folder + '/' + entry->d_name);
    }
    ::closedir(dir);
    for (const QByteArray& leftover : leftovers)
        ::unlink(leftover.constData());
}

QString PrintFolder::failureText(const QString& reason, const QString& localFolder)
{
    const QString head = reason.isEmpty() ? QStringLiteral("印刷内容をファイルに書き込めませんでした。")
                                          : QStringLiteral("印刷内容をファイルに書き込めませんでした（%1）。").arg(reason);
    return head + QStringLiteral("\nフォルダ: ") + localFolder;
}

// Gives the written temporary file its name: with unique, the first free one (a hard link
// cannot take a name that exists; where the drive has none, the name is looked for first).
QString PrintFolder::placed(const QByteArray& temporary, const QString& localPath, bool unique, int* code)
{
    if (!unique) {
        *code = ::rename(temporary.constData(), QFile::encodeName(localPath).constData()) == 0 ? 0 : errno;
        return localPath;
    }
    const QString base = localPath.chopped(4);
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = n == 1 ? localPath : QStringLiteral("%1-%2.pdf").arg(base).arg(n);
        const QByteArray target = QFile::encodeName(candidate);
        if (::link(temporary.constData(), target.constData()) == 0) {
            ::unlink(temporary.constData());
            *code = 0;
            return candidate;
        }
        if (errno == EEXIST)
            continue;
        if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) {
            *code = errno;
            return candidate;
        }
        struct stat info {};
        if (::lstat(target.constData(), &info) == 0)
            continue;
        *code = ::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno;
        return candidate;
    }
    *code = EEXIST;
    return localPath;
}

bool PrintFolder::write(const QString& localPath, const QByteArray& content, bool unique, QString* written,
                        QString* errorText)
{
    const QFileInfo info(localPath);
    const QString folder = info.absolutePath();
    const QFileInfo folderInfo(folder);
    if (folderInfo.exists() && !folderInfo.isDir()) {
        if (errorText)
            *errorText = failureText(QStringLiteral("フォルダと同じ名前のファイルがあります"), folder);
        return false;
    }
    if (!QDir().mkpath(folder)) {
        if (errorText)
            *errorText = failureText(FileErrorText::folderReason(folderInfo.absolutePath()), folder);
        return false;
    }
    const QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.") + info.fileName() + PrintingSuffix);
    int code = writeWhole(temporary, content);
    QString target = localPath;
    if (code == 0)
        target = placed(temporary, localPath, unique, &code);
    if (code != 0) {
        ::unlink(temporary.constData());
        if (errorText)
            *errorText = failureText(printFolderReason(code, folder), folder);
        return false;
    }
    if (written)
        *written = target;
    return true;
}
