#include "core/common/TextFile.h"

#include "core/common/Cp932.h"
#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/FileErrorText.h"
#include "core/common/SaveLock.h"
#include "core/common/SetteiDamage.h"
#include "core/common/SetteiGyo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <utility>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
qint64 failAfterBytes = -1;
// The reads the test hook makes fail, and with which error.
struct
{
    int code = 0;
    int count = 0;
} failReads;
// What the test hook runs in the next write between its check and its rename.
std::function<void()> beforeReplace;

// A file-size limit (ulimit -f) ends a process that writes past it with SIGXFSZ, and every unsaved
// edit of its windows with it. Ignored, the write fails with EFBIG instead, and each writer
// reports it as it reports a full disk. Set as the library is loaded, so that the program, the
// tests and every tool built on the library have it.
void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
Q_CONSTRUCTOR_FUNCTION(ignoreFileSizeSignal)
} // namespace

TextLine TextLine::read(const QByteArray& raw, const QString& decoded, const QByteArray& end)
{
    TextLine line(decoded);
    line.bytes = raw;
    line.end = end;
    line.fromFile = true;
    return line;
}

bool TextLine::encoded(QByteArray& out, qsizetype* badIndex) const
{
    if (unread && text.isEmpty()) {
        out = bytes;
        return true;
    }
    if (fromFile) {
        const std::optional<QString> original = Cp932::decode(bytes);
        if (original && *original == text) {
            out = bytes;
            return true;
        }
    }
    const std::optional<QByteArray> enc = Cp932::encode(text, badIndex);
    if (!enc)
        return false;
    out = *enc;
    return true;
}

QStringList TextFile::texts() const
{
    QStringList out;
    out.reserve(lines.size());
    for (const TextLine& line : lines)
        out.append(line.text);
    return out;
}

QList<QByteArrayView> TextFile::lineViews(const QByteArray& content)
{
    QList<QByteArrayView> out;
    lineViews(content, out);
    return out;
}

void TextFile::lineViews(QByteArrayView content, QList<QByteArrayView>& out, qsizetype maxLines)
{
    out.clear();
    const char* p = content.data();
    const char* const end = p + content.size();
    while (p < end && out.size() != maxLines) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!lf)
            lf = end;
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(lf - p)));
        out.append(QByteArrayView(p, (cr ? cr : lf) - p));
        if (cr && cr + 1 != lf)
            p = cr + 1;  // a line ended by CR alone
        else
            p = lf == end ? end : lf + 1;
    }
}

namespace {
QString missingFileText(const QString& localPath)
{
    return QStringLiteral("ファイルがありません: %1").arg(localPath);
}

// Reads what the descriptor holds into buffer, up to maxBytes when maxBytes >= 0. The buffer's
// memory from the file read before serves as long as it is large enough.
bool readAll(int fd, QByteArray& buffer, qint64 maxBytes)
{
    // A reader still holding the last file's bytes keeps them; this file gets memory of its own.
    if (!buffer.isDetached())
        buffer = QByteArray();
    const qint64 limit = maxBytes >= 0 ? maxBytes : std::numeric_limits<qint64>::max();
    buffer.resize(std::min<qint64>(std::max<qint64>(buffer.capacity(), 4096), limit));
    qint64 size = 0;
    while (size < limit) {
        if (size == buffer.size())
            buffer.resize(std::min(size * 2, limit));
        const ssize_t got = ::read(fd, buffer.data() + size, size_t(buffer.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            break;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        size += got;
    }
    buffer.resize(size);
    return true;
}
} // namespace

namespace {
// Opens the file for reading. A name that another writer has just replaced can be missing for a
// moment on some file systems (a FUSE folder that keeps the replaced file's entry): while the
// path still names a file, the opening is tried again, so that a chart being saved elsewhere is
// not taken for a removed one.
int openToRead(const QByteArray& path)
{
    for (int attempt = 0;; ++attempt) {
        int fd = -1;
        if (failReads.count > 0) {
            --failReads.count;
            errno = failReads.code;
        } else {
            // Not blocking: a pipe of that name must not stop the program; it reads as empty.
            fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        }
        if (fd >= 0 || errno != ENOENT || attempt == 3)
            return fd;
        struct stat info {};
        if (::stat(path.constData(), &info) != 0) {
            errno = ENOENT;
            return -1;
        }
        ::usleep(useconds_t(1000 << attempt));
    }
}
} // namespace

TextFile::Status TextFile::readBytes(const QString& localPath, QByteArray& buffer, QString* errorText,
                                     qint64 maxBytes)
{
    const QByteArray path = QFile::encodeName(localPath);
    const int fd = openToRead(path);
    // Only a file is read: a pipe, a device or a folder of that name is named as no file.
    struct stat opened {};
    const bool file = fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    const bool read = file && readAll(fd, buffer, maxBytes);
    const int error = fd >= 0 && !file ? EINVAL : errno;
    if (fd >= 0)
        ::close(fd);
    if (read)
        return Status::Ok;
    // A folder where the file should be is no missing file: it is named, as a file that cannot
    // be read is, instead of reading as an empty one. Nor is a file that is there but would not
    // open.
    struct stat info {};
    const bool missing = (error == ENOENT || error == ENOTDIR) && ::stat(path.constData(), &info) != 0;
    if (errorText)
        *errorText = missing ? missingFileText(localPath) : FileErrorText::readFailed(localPath, error);
    return missing ? Status::Missing : Status::ReadError;
}

QString TextFile::decodeErrorText(const QString& localPath, int line, qsizetype byteInLine)
{
    return QStringLiteral("ファイルの文字を読み取れません: %1（%2 行目、%3 バイト目）")
        .arg(DataPath::named(localPath))
        .arg(line + 1)
        .arg(byteInLine + 1);
}

TextFile TextFile::read(const QString& localPath)
{
    TextFile result;
    result.path = localPath;
    QByteArray content;
    result.status = readBytes(localPath, content, &result.errorText);
    if (result.status == Status::Ok)
        return fromBytes(localPath, content);
    if (result.status == Status::ReadError)
        result.stamp = FileStamp::unreadable();
    return result;
}

bool TextFile::savedAsUtf8(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return !text.isEmpty() && !utf8.hasError();
}

bool TextFile::readsUtf8(const QString& localPath)
{
    const QString folder = QFileInfo(localPath).absoluteDir().dirName();
    return folder.compare(QLatin1String("set"), Qt::CaseInsensitive) == 0
        || folder.compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0;
}

// A settings or code file: each line read as SetteiGyo reads it, a UTF-8 line kept with the bytes
// the code page gives it so that a rewrite writes it in the code page. A line that reads in no
// encoding is left out in a file read line by line, and otherwise stops the reading.
TextFile TextFile::fromSettei(const QString& localPath, const QByteArray& content)
{
    TextFile result;
    result.path = localPath;
    result.status = Status::Ok;
    result.stamp = FileStamp::of(content);
    const bool byteOrderMark = content.startsWith("\xEF\xBB\xBF");
    const bool lineByLine = SetteiDamage::kindOf(localPath).lineByLine;
    const QList<QByteArrayView> raw = lineViews(content);
    result.lines.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QByteArrayView bytes = raw.at(i);
        if (i == 0 && byteOrderMark)
            bytes = bytes.sliced(3);
        const qsizetype start = bytes.data() - content.constData();
        const qsizetype endStart = raw.at(i).data() - content.constData() + raw.at(i).size();
        const qsizetype next = i + 1 < raw.size() ? raw.at(i + 1).data() - content.constData() : content.size();
        const QByteArray end = content.mid(endStart, next - endStart);
        const SetteiGyo line = SetteiGyo::read(bytes, byteOrderMark);
        const bool utf8 = line.moji == SetteiGyo::Moji::Utf8 || !line.badChar.isEmpty();
        result.utf8 = result.utf8 || utf8;
        if (line.moji == SetteiGyo::Moji::Utf8)
            result.utf8Lines.append(int(i));
        if (line.moji != SetteiGyo::Moji::Yomenai) {
            result.lines.append(TextLine::read(line.codePage, line.text, end));
            result.lines.last().utf8 = line.moji == SetteiGyo::Moji::Utf8;
            continue;
        }
        if (lineByLine) {
            TextLine left = TextLine::read(bytes.toByteArray(), QString(), end);
            left.unread = true;
            result.lines.append(left);
            result.unreadLines.append(int(i));
            continue;
        }
        result.status = Status::DecodeError;
        result.errorLine = int(i);
        result.errorOffset = start + line.badByte;
        result.errorText = line.badChar.isEmpty()
            ? decodeErrorText(localPath, result.errorLine, line.badByte)
            : QStringLiteral("ファイルの文字を読み取れません: %1（UTF-8 で保存されています。%2 行目の「%3」は"
                             "Shift_JIS（CP932）にない文字です）")
                  .arg(DataPath::named(localPath))
                  .arg(i + 1)
                  .arg(line.badChar);
        result.lines.clear();
        return result;
    }
    return result;
}

TextFile TextFile::fromBytes(const QString& localPath, const QByteArray& content)
{
    if (readsUtf8(localPath))
        return fromSettei(localPath, content);
    TextFile result;
    result.path = localPath;
    result.status = Status::Ok;
    result.stamp = FileStamp::of(content);
    const QList<QByteArrayView> raw = lineViews(content);
    result.lines.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QByteArrayView bytes = raw.at(i);
        const qsizetype start = bytes.data() - content.constData();
        const qsizetype endStart = start + bytes.size();
        const qsizetype next = i + 1 < raw.size() ? raw.at(i + 1).data() - content.constData() : content.size();
        qsizetype bad = 0;
        const std::optional<QString> text = Cp932::decode(bytes, &bad);
        if (!text) {
            result.status = Status::DecodeError;
            result.errorLine = int(i);
            result.errorOffset = start + bad;
            result.errorText = decodeErrorText(localPath, result.errorLine, bad);
            result.lines.clear();
            return result;
        }
        result.lines.append(TextLine::read(bytes.toByteArray(), *text, content.mid(endStart, next - endStart)));
    }
    return result;
}

QStringList TextFile::readLines(const QString& localPath, QStringList& problems)
{
    return readLines(read(localPath), problems);
}

QStringList TextFile::readLines(const TextFile& reading, QStringList& problems)
{
    if (!reading.ok() && !reading.missing())
        problems.append(reading.errorText);
    if (const QString leftOut = reading.leftOutText(); !leftOut.isEmpty())
        problems.append(leftOut);
    return reading.texts();
}

QString TextFile::leftOutText() const
{
    if (unreadLines.isEmpty())
        return QString();
    const int line = unreadLines.first();
    const qsizetype bad = SetteiGyo::read(lines.at(line).bytes).badByte;
    QString text = decodeErrorText(path, line, bad);
    if (unreadLines.size() > 1)
        text += QStringLiteral("（ほか %1 行）").arg(unreadLines.size() - 1);
    return text + QStringLiteral("。読めない行は使わずに、ほかの行を使っています。");
}

namespace {
// The line end of the lines that have none of their own: the line break of the first line read
// from a file, without the empty lines that may follow it there.
QByteArray newLineEnd(const QList<TextLine>& lines)
{
    for (const TextLine& line : lines) {
        const QByteArrayView own = TextFile::lineBreakOf(line.end);
        if (line.fromFile && !own.isEmpty())
            return own.toByteArray();
    }
    return QByteArrayLiteral("\r\n");
}
} // namespace

bool TextFile::write(const QString& localPath, const QList<TextLine>& lines, QString* errorText)
{
    QByteArray content;
    return encode(localPath, lines, content, errorText) && writeBytes(localPath, content, errorText);
}

bool TextFile::encode(const QString& localPath, const QList<TextLine>& lines, QByteArray& content, QString* errorText)
{
    const QByteArray newEnd = newLineEnd(lines);
    content.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray bytes;
        qsizetype bad = -1;
        if (!lines.at(i).encoded(bytes, &bad)) {
            if (errorText)
                *errorText = QStringLiteral("書き込めない文字があります: %1（%2 行目の「%3」）")
                                 .arg(localPath).arg(i + 1).arg(Cp932::characterAt(lines.at(i).text, bad));
            return false;
        }
        const TextLine& line = lines.at(i);
        const bool last = i + 1 == lines.size();
        content += bytes;
        content += line.fromFile && (!line.end.isEmpty() || last) ? line.end : newEnd;
    }
    return true;
}

bool TextFile::write(const QString& localPath, const QStringList& lines, QString* errorText)
{
    return write(localPath, keepingBytesOf(read(localPath), lines), errorText);
}

// The line at the same place is preferred, so that two lines whose bytes differ but read the same
// each keep their own; otherwise the first line of that text (a line left out unread stays only
// at its own place). Every line keeps the line end of its place in the file.
QList<TextLine> TextFile::keepingBytesOf(const TextFile& previous, const QStringList& lines)
{
    QHash<QString, qsizetype> firstOf;
    for (qsizetype i = previous.lines.size() - 1; i >= 0; --i) {
        if (!previous.lines.at(i).unread)
            firstOf.insert(previous.lines.at(i).text, i);
    }
    QList<TextLine> out;
    out.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& text = lines.at(i);
        const bool inPlace = i < previous.lines.size();
        if (inPlace && previous.lines.at(i).text == text) {
            out.append(previous.lines.at(i));
            continue;
        }
        const auto it = firstOf.constFind(text);
        TextLine line = it != firstOf.cend() ? previous.lines.at(*it) : TextLine(text);
        if (inPlace) {
            line.end = previous.lines.at(i).end;
            line.fromFile = true;
        }
        out.append(line);
    }
    return out;
}

QByteArrayView TextFile::lineBreakOf(QByteArrayView end)
{
    if (end.startsWith("\r\n"))
        return end.first(2);
    return !end.isEmpty() && (end.front() == '\r' || end.front() == '\n') ? end.first(1) : QByteArrayView();
}

namespace {
void sweepFolderOf(const QString& target);

// The file a write replaces: the end of a chain of symbolic links, so that a link stays a link.
QString finalTarget(const QString& localPath)
{
    QFileInfo info(localPath);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? localPath : info.filePath();
}

// Writes the content whole into a new temporary file (with the group and mode that the file it is
// to replace gives it, FileAccess::replacing) and syncs it, so that a short write or a
// failed flush (a full disk, a size limit) is seen before the file is replaced; 0 or the system's
// error.
int writeTemporary(const QByteArray& temporary, const QString& target, const QByteArray& content)
{
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    FileAccess::replacing(fd, target);
    qsizetype size = content.size();
    int code = 0;
    if (failAfterBytes >= 0) {
        size = std::min<qsizetype>(size, failAfterBytes);
        failAfterBytes = -1;
        code = ENOSPC;
    }
    // A short write is retried with the rest, so that the device reports why it stopped.
    for (qsizetype done = 0; done < size;) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            code = n < 0 ? errno : ENOSPC;
            break;
        }
        done += n;
    }
    if (code == 0 && ::fsync(fd) != 0)
        code = errno;
    if (::close(fd) != 0 && code == 0)
        code = errno;
    if (code != 0)
        ::unlink(temporary.constData());
    return code;
}

// The content in a temporary file of a new name (a name taken is never written over); its name,
// or empty with the error.
QByteArray newTemporary(const QString& target, const QByteArray& content, int* code)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray temporary = QFile::encodeName(SaveLock::temporaryPath(target));
        *code = writeTemporary(temporary, target, content);
        if (*code == 0)
            return temporary;
        if (*code != EEXIST)
            break;
    }
    return QByteArray();
}

// Whether the file still holds what was read: Written when it does, Changed (with the text that
// says so) when it was changed or removed, Failed when it cannot be read now (with why).
TextFile::WriteStatus stillAsRead(const QString& target, const FileStamp& asRead, const QString& named,
                                  QString* errorText)
{
    QByteArray now;
    QString readError;
    const TextFile::Status status = TextFile::readBytes(target, now, &readError);
    switch (status) {
    case TextFile::Status::Ok:
        if (FileStamp::of(now) == asRead)
            return TextFile::WriteStatus::Written;
        break;
    case TextFile::Status::Missing:
        if (!asRead.exists())
            return TextFile::WriteStatus::Written;
        break;
    default:
        if (errorText)
            *errorText = readError;
        return TextFile::WriteStatus::Failed;
    }
    if (errorText)
        *errorText = FileStamp::changedText(named, status == TextFile::Status::Missing);
    return TextFile::WriteStatus::Changed;
}

// Whether the file holds exactly these bytes now.
bool holdsAlready(const QString& target, const QByteArray& content)
{
    QByteArray now;
    return TextFile::readBytes(target, now) == TextFile::Status::Ok && now == content;
}

// The content goes to a temporary file beside the target under a name of the program's own
// (SaveLock::temporaryPrefix) and replaces the target by a rename, all while the target's save
// lock is held (the caller's, or one taken here). With asRead, the file must still hold what was
// read when the new bytes are on the disk, or it is left as it is; no other writer can change it
// between that check and the rename.
TextFile::WriteStatus writeAtomically(const QString& localPath, const QByteArray& content, const FileStamp* asRead,
                                      QString* errorText, const QString& named = QString(), SaveLock* held = nullptr)
{
    const QString target = finalTarget(localPath);
    sweepFolderOf(target);
    // A save that would change nothing writes nothing (on a full or read-only drive too): the file
    // holds the content already, and held what was read or was changed to just that elsewhere.
    if (holdsAlready(target, content))
        return TextFile::WriteStatus::Written;
    const QByteArray targetName = QFile::encodeName(target);
    // What keeps this user from replacing the file is said first, before a lock another writer
    // left is waited for or named.
    if (const QString refusal = FileAccess::replaceRefusal(localPath, target); !refusal.isEmpty()) {
        if (errorText)
            *errorText = refusal;
        return TextFile::WriteStatus::Failed;
    }
    SaveLock own(target);
    SaveLock& lock = held ? *held : own;
    if (!lock.held() && !lock.acquire(errorText))
        return TextFile::WriteStatus::Failed;
    QByteArray temporary;
    auto fail = [&](int code) {
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        if (errorText)
            *errorText = FileErrorText::writeFailed(localPath, code);
        return TextFile::WriteStatus::Failed;
    };
    int code = 0;
    temporary = newTemporary(target, content, &code);
    if (temporary.isEmpty())
        return fail(code);
    if (asRead) {
        const TextFile::WriteStatus now = stillAsRead(target, *asRead, named.isEmpty() ? localPath : named, errorText);
        if (now != TextFile::WriteStatus::Written) {
            ::unlink(temporary.constData());
            return now;
        }
    }
    if (beforeReplace)
        std::exchange(beforeReplace, nullptr)();
    if (!lock.stillOurs()) {
        ::unlink(temporary.constData());
        if (errorText)
            *errorText = SaveLock::busyText(localPath);
        return TextFile::WriteStatus::Failed;
    }
    if (::rename(temporary.constData(), targetName.constData()) != 0)
        return fail(errno);
    return TextFile::WriteStatus::Written;
}
} // namespace

bool TextFile::writeBytes(const QString& localPath, const QByteArray& content, QString* errorText)
{
    return writeAtomically(localPath, content, nullptr, errorText) == WriteStatus::Written;
}

TextFile::WriteStatus TextFile::writeBytesOver(const QString& localPath, const QByteArray& content,
                                               const FileStamp& asRead, QString* errorText, const QString& named)
{
    return writeAtomically(localPath, content, &asRead, errorText, named);
}

bool TextFile::writeBack(const QStringList& newLines, QString* errorText, const QStringList* unchanged)
{
    if (!ok() && !missing()) {
        if (errorText)
            *errorText = this->errorText;
        return false;
    }
    QByteArray content;
    if (!encode(path, keepingBytesOf(*this, newLines), content, errorText))
        return false;
    QString why;
    switch (writeBytesOver(path, content, stamp, &why)) {
    case WriteStatus::Written:
        *this = fromBytes(path, content);
        return true;
    case WriteStatus::Changed:
        // The reading stays as it was, so that a later write back of the same lines keeps
        // the other change too, and one of edited lines is refused.
        if (newLines == (unchanged ? *unchanged : texts()))
            return true;
        break;
    case WriteStatus::Failed:
        break;
    }
    if (errorText)
        *errorText = why;
    return false;
}

bool TextFile::writeOver(const QString& localPath, const QStringList& lines, FileStamp& asRead, QString* errorText)
{
    QByteArray content;
    if (!encode(localPath, keepingBytesOf(read(localPath), lines), content, errorText))
        return false;
    if (writeBytesOver(localPath, content, asRead, errorText) != WriteStatus::Written)
        return false;
    asRead = FileStamp::of(content);
    return true;
}

// The file's save lock is held from the reading to the rename, so that no other writer's change
// comes in between.
bool TextFile::update(const std::function<void(QStringList&)>& change, QString* errorText)
{
    return updateLines(
        [&](QList<TextLine>& lines) {
            TextFile asRead;
            asRead.lines = lines;
            QStringList changed = asRead.texts();
            change(changed);
            lines = keepingBytesOf(asRead, changed);
            return true;
        },
        errorText);
}

bool TextFile::updateLines(const std::function<bool(QList<TextLine>&)>& change, QString* errorText)
{
    const QString target = finalTarget(path);
    sweepFolderOf(target);
    if (const QString refusal = FileAccess::replaceRefusal(path, target); !refusal.isEmpty()) {
        if (errorText)
            *errorText = refusal;
        return false;
    }
    SaveLock lock(target);
    if (!lock.acquire(errorText))
        return false;
    TextFile current = read(path);
    if (current.stamp != stamp || !current.ok())
        *this = std::move(current);
    if (!ok() && !missing()) {
        if (errorText)
            *errorText = this->errorText;
        return false;
    }
    QList<TextLine> changed = lines;
    if (!change(changed))
        return true;
    QByteArray content;
    if (!encode(path, changed, content, errorText))
        return false;
    if (writeAtomically(path, content, &stamp, errorText, QString(), &lock) != WriteStatus::Written)
        return false;
    *this = fromBytes(path, content);
    return true;
}

namespace {
// The leftovers of killed saves in a folder, by the name of the file each was made for. The
// folder is read by names only: a chart folder holds thousands of files.
QHash<QString, QList<QByteArray>> leftoversIn(const QByteArray& folder, const QString& onlyOf = QString())
{
    QHash<QString, QList<QByteArray>> found;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir)) {
        QString of;
        if (entry->d_name[0] == '.' && TextFile::isLeftoverName(QFile::decodeName(entry->d_name), &of)
            && (onlyOf.isEmpty() || of == onlyOf))
            found[of].append(folder + '/' + entry->d_name);
    }
    ::closedir(dir);
    return found;
}

// Removes the leftovers of each file of the folder while that file's save lock is held, when no
// save of it is under way; a file being saved keeps its own until a later save.
void removeWhileNoSave(const QString& folder, const QHash<QString, QList<QByteArray>>& leftovers)
{
    for (auto it = leftovers.cbegin(); it != leftovers.cend(); ++it) {
        SaveLock lock(folder + QLatin1Char('/') + it.key());
        if (!lock.tryAcquire())
            continue;
        for (const QByteArray& path : it.value())
            ::unlink(path.constData());
    }
}

// When each folder was last cleared by a save into it. A folder is read again a minute later at
// the earliest, so that a run that writes thousands of charts reads their folder once.
struct Sweeps
{
    QMutex mutex;
    QHash<QString, QDeadlineTimer> next;
};
Sweeps& sweeps()
{
    static Sweeps s;
    return s;
}

void sweepFolderOf(const QString& target)
{
    const QString folder = QFileInfo(target).absolutePath();
    {
        Sweeps& s = sweeps();
        const QMutexLocker locker(&s.mutex);
        const auto it = s.next.constFind(folder);
        if (it != s.next.cend() && !it->hasExpired())
            return;
        s.next.insert(folder, QDeadlineTimer(60000));
    }
    removeWhileNoSave(folder, leftoversIn(QFile::encodeName(folder)));
}
} // namespace

void TextFile::removeLeftoversOf(const QString& localPath)
{
    const QFileInfo info(finalTarget(localPath));
    removeWhileNoSave(info.absolutePath(), leftoversIn(QFile::encodeName(info.absolutePath()), info.fileName()));
}

void TextFile::forgetSweeps()
{
    const QMutexLocker locker(&sweeps().mutex);
    sweeps().next.clear();
}

// A save writes its temporary file as ".<name>.nolvari-save-" and six letters or digits, and
// takes a stale lock aside as ".<name>.nolvari-lock-" and six, for a moment: names no person gives
// a file.
bool TextFile::isLeftoverName(const QString& name, QString* targetName)
{
    static const QRegularExpression marked(QStringLiteral("^\\.(.+)\\.nolvari-(?:save|lock)-[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = marked.match(name);
    if (!match.hasMatch())
        return false;
    if (targetName)
        *targetName = match.captured(1);
    return true;
}

void TextFile::runBeforeNextReplace(const std::function<void()>& work)
{
    beforeReplace = work;
}

void TextFile::failNextReads(int code, int count)
{
    failReads.code = code;
    failReads.count = count;
}

void TextFile::failNextWriteAfterBytes(qint64 bytes)
{
    failAfterBytes = bytes;
}
