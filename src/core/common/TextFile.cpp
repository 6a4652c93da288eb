#include "core/common/TextFile.h"

#include "core/common/Cp932.h"
#include "core/common/FileErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
qint64 failAfterBytes = -1;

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

TextFile::Status TextFile::readBytes(const QString& localPath, QByteArray& buffer, QString* errorText,
                                     qint64 maxBytes)
{
    // Not blocking: a pipe of that name must not stop the program; it reads as empty.
    const int fd = ::open(QFile::encodeName(localPath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const bool read = fd >= 0 && readAll(fd, buffer, maxBytes);
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (read)
        return Status::Ok;
    // A folder where the file should be is no missing file: it is named, as a file that cannot
    // be read is, instead of reading as an empty one.
    const bool missing = error == ENOENT || error == ENOTDIR;
    if (errorText)
        *errorText = missing ? missingFileText(localPath) : FileErrorText::readFailed(localPath);
    return missing ? Status::Missing : Status::ReadError;
}

QString TextFile::decodeErrorText(const QString& localPath, int line, qsizetype byteInLine)
{
    return QStringLiteral("ファイルの文字を読み取れません: %1（%2 行目、%3 バイト目）")
        .arg(localPath).arg(line + 1).arg(byteInLine + 1);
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

TextFile TextFile::fromBytes(const QString& localPath, const QByteArray& content)
{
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
    const TextFile file = read(localPath);
    if (!file.ok() && !file.missing())
        problems.append(file.errorText);
    return file.texts();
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

bool TextFile::rewrite(const QString& localPath, const QStringList& lines, QString* errorText)
{
    const TextFile previous = read(localPath);
    if (!previous.ok() && !previous.missing()) {
        if (errorText)
            *errorText = previous.errorText;
        return false;
    }
    return write(localPath, keepingBytesOf(previous, lines), errorText);
}

// The line at the same place is preferred, so that two lines whose bytes differ but read the same
// each keep their own; otherwise the first line of that text. Every line keeps the line end of its
// place in the file.
QList<TextLine> TextFile::keepingBytesOf(const TextFile& previous, const QStringList& lines)
{
    QHash<QString, qsizetype> firstOf;
    for (qsizetype i = previous.lines.size() - 1; i >= 0; --i)
        firstOf.insert(previous.lines.at(i).text, i);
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
// The temporary file is written unbuffered and synced before it replaces the target, so that a
// short write or a failed flush (a full disk, a size limit) is seen before the commit and the old
// file stays as it was. With asRead, the file must still hold what was read when the new bytes
// are on the disk, or it is left as it is.
TextFile::WriteStatus writeAtomically(const QString& localPath, const QByteArray& content, const FileStamp* asRead,
                                      QString* errorText)
{
    QSaveFile file(localPath);
    auto fail = [&](int code) {
        if (errorText)
            *errorText = FileErrorText::writeFailed(localPath, file, code);
        file.cancelWriting();
        return TextFile::WriteStatus::Failed;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(0);
    if (failAfterBytes >= 0) {
        const qint64 limit = failAfterBytes;
        failAfterBytes = -1;
        file.write(content.left(limit));
        return fail(ENOSPC);
    }
    // A short write is retried with the rest, so that the device reports why it stopped.
    for (qsizetype done = 0; done < content.size();) {
        const qint64 n = file.write(content.constData() + done, content.size() - done);
        if (n <= 0)
            return fail(0);
        done += n;
    }
    if (::fsync(file.handle()) != 0)
        return fail(errno);
    if (asRead) {
        const FileStamp now = FileStamp::current(localPath);
        if (now != *asRead) {
            file.cancelWriting();
            if (errorText)
                *errorText = FileStamp::changedText(localPath, asRead->exists() && !now.exists());
            return TextFile::WriteStatus::Changed;
        }
    }
    if (!file.commit())
        return fail(0);
    return TextFile::WriteStatus::Written;
}
} // namespace

bool TextFile::writeBytes(const QString& localPath, const QByteArray& content, QString* errorText)
{
    return writeAtomically(localPath, content, nullptr, errorText) == WriteStatus::Written;
}

TextFile::WriteStatus TextFile::writeBytesOver(const QString& localPath, const QByteArray& content,
                                               const FileStamp& asRead, QString* errorText)
{
    return writeAtomically(localPath, content, &asRead, errorText);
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

bool TextFile::update(const std::function<void(QStringList&)>& change, QString* errorText)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ok() && !missing()) {
            if (errorText)
                *errorText = this->errorText;
            return false;
        }
        QStringList changed = texts();
        change(changed);
        QByteArray content;
        if (!encode(path, keepingBytesOf(*this, changed), content, errorText))
            return false;
        switch (writeBytesOver(path, content, stamp, errorText)) {
        case WriteStatus::Written:
            *this = fromBytes(path, content);
            return true;
        case WriteStatus::Failed:
            return false;
        case WriteStatus::Changed:
            *this = read(path);
            break;
        }
    }
    return false;
}

// The folder is read by names only: a chart folder holds thousands of files.
void TextFile::removeLeftoversOf(const QString& localPath)
{
    const QFileInfo info(localPath);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray prefix = QFile::encodeName(info.fileName()) + '.';
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix)
            && isLeftoverName(QFile::decodeName(entry->d_name)))
            leftovers.append(folder + '/' + entry->d_name);
    }
    ::closedir(dir);
    for (const QByteArray& path : leftovers)
        ::unlink(path.constData());
}

// QSaveFile names its temporary file after the target with ".XXXXXX" appended, the six X
// replaced by ASCII letters. Where the file system has unnamed temporary files (O_TMPFILE) the
// file gets its name only as it replaces the target, and a killed save leaves nothing behind.
bool TextFile::isLeftoverName(const QString& name, QString* targetName)
{
    constexpr qsizetype Suffix = 7;
    if (name.size() <= Suffix || name.at(name.size() - Suffix) != QLatin1Char('.'))
        return false;
    for (qsizetype i = name.size() - Suffix + 1; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    const QString target = name.left(name.size() - Suffix);
    if (target.lastIndexOf(QLatin1Char('.')) <= 0)
        return false;
    if (targetName)
        *targetName = target;
    return true;
}

void TextFile::failNextWriteAfterBytes(qint64 bytes)
{
    failAfterBytes = bytes;
}
