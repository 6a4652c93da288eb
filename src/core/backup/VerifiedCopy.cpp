#include "VerifiedCopy.h"

#include "common/FileErrorText.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
VerifiedCopy::Hook& hookRef()
{
    static VerifiedCopy::Hook hook;
    return hook;
}

QByteArray localName(const QString& path)
{
    return QFile::encodeName(path);
}

// Appends the rest of an open file to out; the error code, 0 when read (out is then as it was).
int appendFile(int fd, QByteArray& out)
{
    const qsizetype start = out.size();
    struct stat info {};
    const qsizetype expected = ::fstat(fd, &info) == 0 ? qsizetype(info.st_size) : 0;
    // One byte more than the file's length, so that the end is seen without another grow.
    out.resize(start + expected + 1);
    qsizetype got = 0;
    for (;;) {
        if (start + got == out.size())
            out.resize(out.size() + 65536);
        const ssize_t n = ::read(fd, out.data() + start + got, size_t(out.size() - start - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            out.resize(start);
            return code;
        }
        if (n == 0)
            break;
        got += n;
    }
    out.resize(start + got);
    return 0;
}

// Reads a whole file into out (emptied first); the error code, 0 when read.
int readFile(const QString& path, QByteArray& out)
{
    out.resize(0);
    const int fd = ::open(localName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int code = appendFile(fd, out);
    ::close(fd);
    return code;
}

int writeAll(int fd, const char* data, qsizetype size)
{
    for (qsizetype done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += n;
    }
    return 0;
}

// Runs f on the opened folder; the error code of the opening or of f.
template <typename F>
int onFolder(const QString& folder, F&& f)
{
    const int fd = ::open(localName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int code = f(fd) == 0 ? 0 : errno;
    ::close(fd);
    return code;
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : path.left(slash);
}

QString temporaryPath(const QString& target)
{
    const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
    return target.left(slash + 1) + VerifiedCopy::temporaryName(target.mid(slash + 1));
}
} // namespace

void VerifiedCopy::setHook(Hook hook)
{
    hookRef() = std::move(hook);
}

VerifiedCopy::Status VerifiedCopy::classify(int code)
{
    return code == ENOMEDIUM || code == ENODEV || code == ENXIO ? Status::DeviceUnavailable : Status::Failed;
}

QString VerifiedCopy::temporaryName(const QString& targetName)
{
    return QLatin1Char('.') + targetName + QStringLiteral(".copying");
}

bool VerifiedCopy::isTemporaryName(const QString& name)
{
    return name.startsWith(QLatin1Char('.')) && name.endsWith(QStringLiteral(".copying"));
}

QString VerifiedCopy::Result::text() const
{
    static const char16_t* const whats[] = {u"ファイルを読めません", u"コピーできません", u"ファイルを書き込めません",
                                            u"フォルダを作れません"};
    QString reason;
    if (code == 0)
        reason = QStringLiteral("書き込んだ内容を読み戻すと元と違いました");
    else if (step == Step::Read && (code == EACCES || code == EPERM))
        reason = QStringLiteral("読む権限がありません");
    else if (code == ENOENT)
        reason = step == Step::Read ? QStringLiteral("ファイルがありません") : QStringLiteral("フォルダがありません");
    else
        reason = FileErrorText::errnoReason(code);
    if (reason.isEmpty())
        reason = QStringLiteral("エラー番号 %1").arg(code);
    return FileErrorText::compose(QString::fromUtf16(whats[int(step)]), QDir::toNativeSeparators(path), reason);
}

VerifiedCopy::~VerifiedCopy()
{
    discard();
}

bool VerifiedCopy::full() const
{
    return held.size() >= BatchBytes;
}

void VerifiedCopy::discard()
{
    for (const Pending& p : std::as_const(pending))
        ::unlink(localName(p.temporary).constData());
    pending.clear();
    folders.clear();
    held.resize(0);
}

VerifiedCopy::Result VerifiedCopy::fail(int code, const Pending& failed)
{
    const Result result{classify(code), code, failed.named, failed.step};
    discard();
    return result;
}

VerifiedCopy::Result VerifiedCopy::add(const QString& source, const QString& target, Mode mode)
{
    const int fd = ::open(localName(source).constData(), O_RDONLY | O_CLOEXEC);
    int code = fd < 0 ? errno : 0;
    const qsizetype offset = held.size();
    if (fd >= 0) {
        code = appendFile(fd, held);
        ::close(fd);
    }
    if (code == ENOENT)
        return {Status::Gone, code, source, Step::Read};
    if (code != 0)
        return {classify(code), code, source, Step::Read};
    const QByteArrayView bytes = QByteArrayView(held).sliced(offset);
    if (mode == Mode::WhenDiffers) {
        struct stat info {};
        if (::stat(localName(target).constData(), &info) == 0 && qsizetype(info.st_size) == bytes.size()
            && readFile(target, scratch) == 0 && QByteArrayView(scratch) == bytes) {
            held.resize(offset);
            return {Status::Unchanged, 0, source, Step::Copy};
        }
    }
    const Pending p{temporaryPath(target), target, source, Step::Copy, offset, bytes.size()};
    return writeTemporary(p);
}

VerifiedCopy::Result VerifiedCopy::add(const QByteArray& content, const QString& target, const QString& named,
                                       Step step)
{
    const Pending p{temporaryPath(target), target, named, step, held.size(), content.size()};
    held.append(content);
    return writeTemporary(p);
}

// Writes the pending copy's bytes under its temporary name; on failure the name is removed and
// the bytes are no longer held.
VerifiedCopy::Result VerifiedCopy::writeTemporary(const Pending& p)
{
    const QByteArray name = localName(p.temporary);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int code = fd < 0 ? errno : 0;
    if (fd >= 0) {
        const char* data = held.constData() + p.offset;
        if (hookRef()) {
            QByteArray bytes(data, p.size);
            code = hookRef()(Stage::Write, p.temporary, bytes);
        }
        if (code != 0)
            writeAll(fd, data, p.size / 2);
        else
            code = writeAll(fd, data, p.size);
        if (::close(fd) != 0 && code == 0)
            code = errno;
        if (code != 0)
            ::unlink(name.constData());
    }
    if (code != 0) {
        held.resize(p.offset);
        return {classify(code), code, p.named, p.step};
    }
    pending.append(p);
    folders.insert(folderOf(p.target));
    return {Status::Copied, 0, p.named, p.step};
}

VerifiedCopy::Result VerifiedCopy::verify(const Pending& p)
{
    int code = readFile(p.temporary, scratch);
    if (code == 0 && hookRef())
        code = hookRef()(Stage::ReadBack, p.temporary, scratch);
    if (code != 0)
        return fail(code, p);
    if (QByteArrayView(scratch) != QByteArrayView(held).sliced(p.offset, p.size))
        return fail(0, p);
    return {Status::Copied, 0, p.named, p.step};
}

// Everything written goes to the medium: a single file by itself, several at once by one flush
// of each target's file system (which also flushes what else waits on it).
VerifiedCopy::Result VerifiedCopy::toMedium()
{
    if (pending.size() <= FewFiles) {
        for (const Pending& p : std::as_const(pending)) {
            const int fd = ::open(localName(p.temporary).constData(), O_RDONLY | O_CLOEXEC);
            const int code = fd < 0 ? errno : ::fsync(fd) == 0 ? 0 : errno;
            if (fd >= 0)
                ::close(fd);
            if (code != 0)
                return fail(code, p);
        }
        return {};
    }
    for (const QString& folder : std::as_const(folders))
        if (const int code = onFolder(folder, [](int fd) { return ::syncfs(fd); }); code != 0)
            return fail(code, pending.first());
    return {};
}

VerifiedCopy::Result VerifiedCopy::flush()
{
    if (pending.isEmpty())
        return {};
    if (const Result flushed = toMedium(); !flushed.ok())
        return flushed;
    // The flushed pages leave the cache and are asked for again from the device, all of them
    // before the first is read, so that the device serves the reads together.
    for (const Pending& p : std::as_const(pending)) {
        const int fd = ::open(localName(p.temporary).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
        ::close(fd);
    }
    for (qsizetype i = 0; i < pending.size(); ++i) {
        const Pending p = pending.at(i);
        if (const Result checked = verify(p); !checked.ok())
            return checked;
        if (::rename(localName(p.temporary).constData(), localName(p.target).constData()) != 0)
            return fail(errno, p);
    }
    // The renames reach the medium too.
    for (const QString& folder : std::as_const(folders)) {
        const int code = onFolder(folder, [](int fd) { return ::fsync(fd) == 0 || errno == EINVAL ? 0 : -1; });
        if (code != 0)
            return fail(code, pending.last());
    }
    const Result done{Status::Copied, 0, pending.last().named, pending.last().step};
    pending.clear();
    folders.clear();
    held.resize(0);
    return done;
}

VerifiedCopy::Result VerifiedCopy::write(const QString& target, const QByteArray& content)
{
    VerifiedCopy copier;
    const Result added = copier.add(content, target, target, Step::Write);
    if (!added.ok())
        return added;
    return copier.flush();
}
