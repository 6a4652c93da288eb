#include "core/common/PrintFolder.h"

#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/FileErrorText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString PrintingSuffix = QStringLiteral(".printing");

constexpr qsizetype NameBytesMax = 255;

// Locks the whole open file by the system, for as long as it stays open: for writing, or for
// reading where it is open for reading only (which a writer's lock refuses as well); false when
// another open file holds a lock that refuses it.
bool printLockWhole(int fd, bool writing)
{
    struct flock request = {};
    request.l_type = writing ? F_WRLCK : F_RDLCK;
    request.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &request) == 0 || (errno != EAGAIN && errno != EACCES);
}

// A new hidden file beside the document's, named after it with six letters of its own
// (".<name>.k3x9qa.pdf.printing"), made only where no file has that name, so that two prints of
// one name never share it; it is locked while the print writes and places it, so that another
// print's clean-up leaves it alone. The open file, or -1 with the system's error in code.
int openTemporary(const QString& folder, const QString& fileName, QByteArray* temporary, int* code)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString base = fileName.endsWith(QLatin1String(".pdf")) ? fileName.chopped(4) : fileName;
    const QString end = QStringLiteral(".pdf") + PrintingSuffix;
    // The name is kept within what a folder takes, the document's name cut where it is longer.
    while (base.size() > 1 && QFile::encodeName(base).size() + 1 + 7 + end.size() > NameBytesMax)
        base.chop(1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString own;
        for (int i = 0; i < 6; ++i)
            own += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
        *temporary = QFile::encodeName(folder + QStringLiteral("/.") + base + QLatin1Char('.') + own + end);
        const int fd = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            printLockWhole(fd, true);
            *code = 0;
            return fd;
        }
        if (errno != EEXIST) {
            *code = errno;
            return -1;
        }
    }
    *code = EEXIST;
    return -1;
}

// Writes the bytes whole into the open file and flushes them to the disk; 0, or the system's error.
int writeWhole(int fd, const QByteArray& content)
{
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
    return code;
}

// The reason for the failures a print folder meets, in the user's words.
QString printFolderReason(int code, const QString& localFolder)
{
    if (code == EISDIR)
        return QStringLiteral("同じ名前のフォルダがあります");
    if (code == ENOSPC || code == EDQUOT || code == EFBIG)
        return FileErrorText::errnoReason(code);
    if (code == ENOENT)
        return QStringLiteral("書き込み中のファイルがほかから削除されました");
    const QString folderReason = FileErrorText::folderReason(localFolder);
    return folderReason.isEmpty() ? FileErrorText::errnoReasonOrCode(code) : folderReason;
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

// The folder is read by names only; a leftover is ".<name>.pdf.printing". One that a print still
// writes (its lock held) stays.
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
    for (const QByteArray& leftover : leftovers) {
        const int fd = ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 || printLockWhole(fd, false))
            ::unlink(leftover.constData());
        if (fd >= 0)
            ::close(fd);
    }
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
    if (!FileAccess::makeFolders(folder)) {
        if (errorText)
            *errorText = failureText(FileErrorText::folderReason(folderInfo.absolutePath()), folder);
        return false;
    }
    if (const QString refusal = unique ? QString() : FileAccess::replaceRefusal(localPath, localPath); !refusal.isEmpty()) {
        if (errorText)
            *errorText = refusal;
        return false;
    }
    QByteArray temporary;
    int code = 0;
    const int fd = openTemporary(folder, info.fileName(), &temporary, &code);
    if (fd >= 0) {
        // A new print's file takes what its folder gives a new file; one written over a file
        // takes what that file has.
        if (unique)
            FileAccess::newInFolder(fd, folder);
        else
            FileAccess::replacing(fd, localPath);
        code = writeWhole(fd, content);
    }
    QString target = localPath;
    if (code == 0)
        target = placed(temporary, localPath, unique, &code);
    if (fd >= 0)
        ::close(fd);
    if (code != 0) {
        if (fd >= 0)
            ::unlink(temporary.constData());
        if (errorText)
            *errorText = failureText(printFolderReason(code, folder), folder);
        return false;
    }
    if (written)
        *written = target;
    return true;
}
