#include "core/backup/VerifiedCopy.h"

#include "core/common/FileAccess.h"
#include "core/common/FileErrorText.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <system_error>
#include <utility>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {
VerifiedCopy::Hook& hookRef()
{
    static VerifiedCopy::Hook hook;
    return hook;
}

VerifiedCopy::MediumHook& mediumHookRef()
{
    static VerifiedCopy::MediumHook hook;
    return hook;
}

std::optional<bool>& servedOverrideRef()
{
    static std::optional<bool> served;
    return served;
}

// Whether the open folder is on a drive served by a program (FUSE).
bool servedByAProgram(int folder)
{
    if (servedOverrideRef())
        return *servedOverrideRef();
    struct statfs fs = {};
    return ::fstatfs(folder, &fs) == 0 && static_cast<quint32>(fs.f_type) == 0x65735546;
}

QByteArray localName(const QString& path)
{
    return QFile::encodeName(path);
}

// The program's mark in the name: only such a file is a copy a run left, and only it is removed.
constexpr char TemporaryEnd[] = ".nolvari-copying";
// Between the file's name and the mark, in the temporary name of a copy of previous bytes, so that
// it never shares a name with the new copy of the same file.
constexpr char PreviousPart[] = ".nolvari-previous";
constexpr qsizetype ReadChunk = 64 * 1024;

// Appends a whole open file, read from its start until the end, to out; the error code, 0 when
// read (out is then as it was). The length is not asked for first: a file's end is where a read
// gives nothing more. Given a length (what the file's status gave), the file is read until that
// many bytes are in or a read gives nothing more: the file as long as it was when it was looked
// at, read without the last read that would find its end.
int appendFile(int fd, QByteArray& out, qsizetype length = -1)
{
    const qsizetype start = out.size();
    qsizetype end = start;
    if (length >= 0)
        out.resize(start + length);
    for (;;) {
        if (length < 0 && out.size() - end < ReadChunk)
            out.resize(end + std::max(ReadChunk, end - start));
        if (end == out.size())
            break;
        const ssize_t n = ::pread(fd, out.data() + end, size_t(out.size() - end), off_t(end - start));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            out.resize(start);
            return code;
        }
        if (n == 0)
            break;
        end += n;
    }
    out.resize(end);
    return 0;
}

VerifiedCopy::Mark markOf(const struct stat& info)
{
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return {qint64(info.st_size), ns(info.st_mtim), ns(info.st_ctim)};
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
} // namespace

void VerifiedCopy::setHook(Hook hook)
{
    hookRef() = std::move(hook);
}

void VerifiedCopy::setMediumHook(MediumHook hook)
{
    mediumHookRef() = std::move(hook);
}

void VerifiedCopy::setServedOverride(std::optional<bool> served)
{
    servedOverrideRef() = served;
}

VerifiedCopy::Status VerifiedCopy::classify(int code)
{
    // Every code that a drive pulled out or a driver that has ended gives (a FUSE driver killed,
    // as a stick pulled out stops its driver) reads as a lost drive, by the one list of them.
    return code != 0 && FileErrorText::errnoReason(code) == FileErrorText::driveGone() ? Status::DeviceUnavailable
                                                                                        : Status::Failed;
}

bool VerifiedCopy::isTemporaryName(const QString& name)
{
    const qsizetype endLength = qsizetype(sizeof TemporaryEnd) - 1;
    return name.size() > 1 + endLength && name.startsWith(QLatin1Char('.'))
        && name.endsWith(QLatin1String(TemporaryEnd));
}

void VerifiedCopy::removeTemporaries(const QString& folder)
{
    QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral(".*") + QLatin1String(TemporaryEnd)},
                                            QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (isTemporaryName(name))
            dir.remove(name);
    }
}

QString VerifiedCopy::Result::text() const
{
    if (!told.isEmpty())
        return told;
    static const char16_t* const whats[] = {u"ファイルを読めません", u"コピーできません", u"ファイルを書き込めません",
                                            u"フォルダを作れません"};
    QString reason;
    if (code == 0)
        reason = QStringLiteral("書き込んだ内容を読み戻すと元と違いました");
    else if (step == Step::Read && (code == EACCES || code == EPERM))
        reason = QStringLiteral("読む権限がありません");
    else if (status == Status::DeviceUnavailable)
        reason = FileErrorText::driveGone();
    else if (code == ENOENT && status == Status::Unreadable)
        reason = QStringLiteral("リンク先のファイルがありません");
    else if (code == ENOENT)
        reason = step == Step::Read ? QStringLiteral("ファイルがありません") : QStringLiteral("フォルダがありません");
    else
        reason = FileErrorText::errnoReasonOrCode(code);
    return FileErrorText::compose(QString::fromUtf16(whats[int(step)]), QDir::toNativeSeparators(there.isEmpty() ? path : there),
                                  reason);
}

VerifiedCopy::~VerifiedCopy()
{
    abandon();
    for (const Folder& folder : std::as_const(folders))
        ::close(folder.fd);
}

void VerifiedCopy::abandon()
{
    collect();
    remove(batch, 0);
}

int VerifiedCopy::hooked(MediumStep step, const QString& path)
{
    return mediumHookRef() ? mediumHookRef()(step, path) : 0;
}

bool VerifiedCopy::full() const
{
    return batch.held.size() >= BatchBytes || batch.pending.size() >= BatchFiles;
}

void VerifiedCopy::remove(Batch& b, qsizetype from)
{
    for (qsizetype i = from; i < b.pending.size(); ++i) {
        const Pending& p = b.pending.at(i);
        if (p.fd >= 0)
            ::close(p.fd);
        ::unlinkat(p.folder, p.temporary.constData(), 0);
    }
    b.pending.clear();
    b.held.resize(0);
}

VerifiedCopy::Place VerifiedCopy::place(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // The name encoded as a file name is (QFile::encodeName), straight from the path.
    const QByteArray name = QStringView(path).sliced(slash + 1).toLocal8Bit();
    const QStringView folderPath = slash < 0 ? QStringView(u".") : slash == 0 ? QStringView(u"/") : QStringView(path).left(slash);
    for (const Folder& folder : std::as_const(folders))
        if (folder.path == folderPath)
            return {folder.fd, name};
    const QString opened = folderPath.toString();
    const int fd = ::open(localName(opened).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {-errno, {}};
    struct stat info {};
    ::fstat(fd, &info);
    folders.append({opened, fd, quint64(info.st_dev), servedByAProgram(fd)});
    return {fd, name};
}

QString VerifiedCopy::temporaryPath(const QList<Folder>& folders, const Pending& p)
{
    return pathIn(folders, p.folder, p.temporary);
}

QString VerifiedCopy::targetPath(const QList<Folder>& folders, const Pending& p)
{
    return pathIn(folders, p.into, p.target);
}

VerifiedCopy::Result VerifiedCopy::failedAt(Status status, int code, const QList<Folder>& folders, const Pending& p)
{
    Result result{status, code, p.named, p.step};
    result.there = targetPath(folders, p);
    return result;
}

QString VerifiedCopy::pathIn(const QList<Folder>& folders, int folder, const QByteArray& name)
{
    for (const Folder& opened : folders)
        if (opened.fd == folder)
            return opened.path + QLatin1Char('/') + QFile::decodeName(name);
    return QFile::decodeName(name);
}

VerifiedCopy::Result VerifiedCopy::add(const QString& source, const QString& target, Mode mode, const Judge& judge,
                                       bool recalled, bool wayBack)
{
    const Result added = addCopy(source, target, mode, judge, recalled, wayBack);
    if (added.status == Status::Left)
        leftList.append(added);
    return added;
}

VerifiedCopy::Result VerifiedCopy::addCopy(const QString& source, const QString& target, Mode mode, const Judge& judge,
                                           bool recalled, bool wayBack)
{
    const Place from = place(source);
    QByteArray& held = batch.held;
    const qsizetype offset = held.size();
    int code = from.folder < 0 ? -from.folder : 0;
    if (code == 0) {
        const int fd = ::openat(from.folder, from.name.constData(), O_RDONLY | O_CLOEXEC);
        code = fd < 0 ? errno : appendFile(fd, held);
        if (fd >= 0)
            ::close(fd);
    }
    if (code == 0 && hookRef()) {
        QByteArray bytes = held.sliced(offset);
        code = hookRef()(Stage::Read, source, bytes);
    }
    if (code != 0)
        held.resize(offset);
    // A name that is still there (a link whose file is missing) is no file gone since the listing.
    struct stat entry {};
    if (code == ENOENT && (from.folder < 0 || ::fstatat(from.folder, from.name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0))
        return {Status::Gone, code, source, Step::Read};
    if (code != 0)
        return {Status::Unreadable, code, source, Step::Read};
    const Place to = place(target);
    if (to.folder < 0) {
        held.resize(offset);
        Result failed{classify(-to.folder), -to.folder, source, Step::Copy};
        failed.there = target;
        return failed;
    }
    const qsizetype size = held.size() - offset;
    const auto notCopied = [&](Status status, const QString& damage) {
        held.resize(offset);
        Result result{status, 0, source, Step::Copy};
        result.damage = damage;
        return result;
    };
    // The file at the target, read whole where it is compared, judged beside the source or kept:
    // of another length it differs all the same, and a backup run again mostly finds its copies
    // equal.
    const bool keeps = keeping() || (wayBack && !previousPath.isEmpty());
    const bool remembering = recalled && recall && judge;
    bool there = false;
    Mark thereMark;
    scratch.resize(0);
    if (mode == Mode::WhenDiffers || judge || keeps) {
        // The file there is read as long as its status says (what the record knows it by), one
        // read fewer than to its end: nothing but a run writes into the drive's folder.
        const int fd = ::openat(to.folder, to.name.constData(), O_RDONLY | O_CLOEXEC);
        int thereCode = fd < 0 ? errno : 0;
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            thereCode = appendFile(fd, scratch, qsizetype(info.st_size));
            if (thereCode == 0 && remembering)
                thereMark = markOf(info);
        } else if (fd >= 0) {
            thereCode = appendFile(fd, scratch);
        }
        if (fd >= 0)
            ::close(fd);
        there = thereCode == 0;
        if (!there)
            scratch.resize(0);
        // Bytes that would be replaced unread could not be kept.
        if (keeps && thereCode != 0 && thereCode != ENOENT) {
            held.resize(offset);
            return {classify(thereCode), thereCode, pathIn(folders, to.folder, to.name), Step::Read};
        }
    }
    const QByteArray bytes = QByteArray::fromRawData(held.constData() + offset, size);
    const bool same = there && QByteArrayView(scratch) == QByteArrayView(bytes);
    // The bytes are judged where they were read into, without a copy of them, unless the record
    // vouches for the same bytes there.
    const bool vouched = same && thereMark.size >= 0 && remembering && recall->vouches(to.name, thereMark);
    const QString damage = judge && !vouched ? judge(source, bytes, there ? &scratch : nullptr) : QString();
    if (same && damage.isEmpty() && thereMark.size >= 0 && remembering && !vouched)
        recall->judgedSound(to.name, thereMark);
    // A damaged source is told apart from a copy there of the same bytes in every mode.
    if (same && (mode == Mode::WhenDiffers || !damage.isEmpty()))
        return notCopied(Status::Unchanged, damage);
    struct stat thereInfo {};
    if (!damage.isEmpty() && ::fstatat(to.folder, to.name.constData(), &thereInfo, 0) == 0)
        return notCopied(Status::Kept, damage);
    if (keeps && there && !same) {
        // A way back the person lets go without room for it: left as it is, and not copied.
        if (wayBack && !keeping() && leavingWayBacks)
            return notCopied(Status::Left, damage);
        const int into = previousFolder();
        if (into < 0) {
            held.resize(offset);
            return {classify(-into), -into, previousPath, Step::Folder};
        }
        // A way back is listed in the folder before its file goes there.
        int listed = 0;
        while (wayBack && (listed = listWayBacks({to.name})) == ENOSPC && makeRoom && makeRoom()) {
        }
        if (listed == ENOSPC && !keeping())
            return notCopied(Status::Left, damage);
        if (listed != 0) {
            held.resize(offset);
            return {classify(listed), listed, previousPath, Step::Write};
        }
        // On the same file system the drive's file itself goes into the folder of previous bytes
        // when its new copy is placed: no byte of it is written again.
        if (deviceOf(into) == deviceOf(to.folder)) {
            Pending moving{to.folder, -1, '.' + to.name + TemporaryEnd, to.name, to.folder, false,
                           remembering && damage.isEmpty(), source, Step::Copy, offset, size, true};
            moving.wayBack = wayBack;
            Result copied = writeTemporary(moving);
            copied.damage = damage;
            return copied;
        }
        // The previous bytes go first, from the scratch into the batch after the source's, under a
        // temporary name in their folder, so that they are renamed within their file system.
        const QByteArray sourceBytes = held.sliced(offset);
        held.resize(offset);
        held.append(scratch);
        Pending previous{into, -1, '.' + to.name + PreviousPart + TemporaryEnd, to.name, into,
                         true, false, previousPath + QLatin1Char('/') + QFile::decodeName(to.name),
                         Step::Copy, offset, scratch.size()};
        previous.wayBack = wayBack;
        const Result kept = writeTemporary(previous);
        if (kept.status == Status::Left)
            return notCopied(Status::Left, damage);
        if (!kept.ok())
            return kept;
        const qsizetype at = held.size();
        held.append(sourceBytes);
        Pending copy{to.folder, -1, '.' + to.name + TemporaryEnd, to.name, to.folder, false,
                     remembering && damage.isEmpty(), source, Step::Copy, at, sourceBytes.size()};
        copy.wayBack = wayBack;
        Result copied = writeTemporary(copy);
        // The way back's bytes written for nothing go again where they are still pending.
        if (copied.status == Status::Left && !batch.pending.isEmpty() && batch.pending.last().previous
            && batch.pending.last().target == to.name)
            dropLast();
        copied.damage = damage;
        return copied;
    }
    Pending plain{to.folder, -1, '.' + to.name + TemporaryEnd, to.name, to.folder, false,
                  remembering && damage.isEmpty(), source, Step::Copy, offset, size};
    plain.replaces = there && !same;
    Result copied = writeTemporary(plain);
    copied.damage = damage;
    return copied;
}

VerifiedCopy::Result VerifiedCopy::add(const QByteArray& content, const QString& target, const QString& named,
                                       Step step)
{
    const Place to = place(target);
    if (to.folder < 0)
        return {classify(-to.folder), -to.folder, named, step};
    const qsizetype offset = batch.held.size();
    batch.held.append(content);
    return writeTemporary({to.folder, -1, '.' + to.name + TemporaryEnd, to.name, to.folder, false, false, named, step,
                           offset, content.size()});
}

// Writes the pending copy's bytes under its temporary name, with the group and bits its target
// gives it, and keeps the file open for its check; on failure the name is removed and the bytes
// are no longer held. A file there that may not be replaced is told before anything is written
// (where none is, the folder's own failure tells why a file cannot be made there). A medium
// without room for it is asked for room (makeRoom) and the copy written again while some is made.
VerifiedCopy::Result VerifiedCopy::writeTemporary(Pending p)
{
    struct stat there {};
    if (::fstatat(p.into, p.target.constData(), &there, 0) == 0) {
        const QString target = targetPath(folders, p);
        if (QString refusal = FileAccess::replaceRefusal(target, p.into, p.target); !refusal.isEmpty()) {
            batch.held.resize(p.offset);
            Result refused{Status::Failed, 0, target, Step::Write};
            refused.told = std::move(refusal);
            return refused;
        }
    }
    int code = writeOnce(p);
    Result placing;
    while (code == ENOSPC && (placeForRoom(p, placing) || (placing.ok() && makeRoom && makeRoom()))) {
        // Room made by keeping no previous bytes from now on: this copy keeps none either, but
        // over a way back.
        p.replaces = p.replaces || (p.moves && !keeping() && !p.wayBack);
        p.moves = p.moves && (keeping() || p.wayBack);
        code = writeOnce(p);
    }
    if (!placing.ok())
        return placing;
    // No room to keep a way back beside its new copy where nothing else is kept: it stays.
    if (code == ENOSPC && p.wayBack && !keeping()) {
        batch.held.resize(p.offset);
        return {Status::Left, 0, p.named, p.step};
    }
    if (code != 0) {
        batch.held.resize(p.offset);
        return failedAt(classify(code), code, folders, p);
    }
    batch.pending.append(p);
    return {Status::Copied, 0, p.named, p.step};
}

bool VerifiedCopy::placeForRoom(Pending& p, Result& failure)
{
    if (keeping() || (batch.pending.isEmpty() && !checking.valid()))
        return false;
    if (const Result before = collect(); !before.ok()) {
        remove(batch, 0);
        failure = before;
        return false;
    }
    Batch done = std::exchange(batch, Batch{});
    batch.held = done.held.sliced(p.offset, p.size);
    p.offset = 0;
    if (!done.pending.isEmpty()) {
        done.folders = folders;
        if (const Result last = placeChecked(done, check(done)); !last.ok()) {
            batch.held.resize(0);
            failure = last;
            return false;
        }
    }
    return true;
}

void VerifiedCopy::stopKeeping(bool leavingWayBacks)
{
    keepingStopped = true;
    this->leavingWayBacks = leavingWayBacks;
    for (Pending& p : batch.pending) {
        if (p.wayBack)
            continue;
        p.replaces = p.replaces || p.moves;
        p.moves = false;
    }
}

// A copy over a way back frees nothing when placed: the way back stays, in the folder of previous
// bytes.
qint64 VerifiedCopy::pendingBytes() const
{
    qint64 bytes = inCheckBytes;
    for (const Pending& p : batch.pending)
        bytes += p.previous || p.wayBack ? 0 : p.size;
    return bytes;
}

qint64 VerifiedCopy::pendingWayBackBytes() const
{
    qint64 bytes = inCheckWayBackBytes;
    for (const Pending& p : batch.pending)
        bytes += p.wayBack ? p.size : 0;
    return bytes;
}

void VerifiedCopy::dropLast()
{
    Batch rest;
    rest.pending.append(batch.pending.takeLast());
    batch.held.resize(rest.pending.first().offset);
    remove(rest, 0);
}

// One writing of the pending copy's temporary file; its error code, the file removed.
int VerifiedCopy::writeOnce(Pending& p)
{
    p.fd = ::openat(p.folder, p.temporary.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (p.fd < 0)
        return errno;
    FileAccess::replacing(p.fd, p.into, p.target);
    const char* data = batch.held.constData() + p.offset;
    int code = 0;
    if (hookRef()) {
        QByteArray bytes(data, p.size);
        code = hookRef()(Stage::Write, temporaryPath(folders, p), bytes);
    }
    if (code != 0)
        writeAll(p.fd, data, p.size / 2);
    else
        code = writeAll(p.fd, data, p.size);
    if (code != 0) {
        ::close(p.fd);
        p.fd = -1;
        ::unlinkat(p.folder, p.temporary.constData(), 0);
    }
    return code;
}

void VerifiedCopy::keepPrevious(const QString& folder, const QByteArray& mark, const QString& markName,
                                const QString& wayBackList)
{
    previousPath = folder;
    previousMark = mark;
    previousMarkName = markName;
    wayBackListName = wayBackList;
}

int VerifiedCopy::listWayBacks(const QList<QByteArray>& names) const
{
    if (wayBackListName.isEmpty() || names.isEmpty())
        return 0;
    QByteArray lines;
    for (const QByteArray& name : names)
        lines += name + "\r\n";
    const QByteArray path = localName(previousPath + QLatin1Char('/') + wayBackListName);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    struct stat before {};
    ::fstat(fd, &before);
    int code = writeAll(fd, lines.constData(), lines.size());
    if (code == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        code = errno;
    // A line written in part is taken back: the list stays as it was.
    if (code != 0 && ::ftruncate(fd, before.st_size) == 0)
        ::fsync(fd);
    ::close(fd);
    return code;
}

int VerifiedCopy::writeMark() const
{
    if (previousMark.isEmpty())
        return 0;
    const QByteArray path = localName(previousPath + QLatin1Char('/') + previousMarkName);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    int code = writeAll(fd, previousMark.constData(), previousMark.size());
    if (code == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        code = errno;
    ::close(fd);
    if (code != 0)
        ::unlink(path.constData());
    return code;
}

// The folder is made with those above it, and the folders it was made in are flushed, so that its
// name is on the medium before a file is renamed into it.
int VerifiedCopy::previousFolder()
{
    if (previousFd >= 0)
        return previousFd;
    int code = 0;
    while (!FileAccess::makeFolders(previousPath, &code) && code == ENOSPC && makeRoom && makeRoom())
        code = 0;
    if (!QFileInfo(previousPath).isDir())
        return -(code != 0 ? code : ENOTDIR);
    while ((code = writeMark()) == ENOSPC && makeRoom && makeRoom()) {
    }
    if (code != 0)
        return -code;
    // The folder of the generations and the drive's root above it hold the names made.
    const QString parent = QFileInfo(previousPath).absolutePath();
    for (const QString& above : {parent, QFileInfo(parent).absolutePath()}) {
        const int fd = ::open(localName(above).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int flushed = fd < 0 ? errno : ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
        if (fd >= 0)
            ::close(fd);
        if (flushed != 0)
            return -flushed;
    }
    const Place opened = place(previousPath + QStringLiteral("/x"));
    previousFd = opened.folder;
    return previousFd;
}

// Reads the batch's copy at back through its open descriptor and closes it.
VerifiedCopy::Result VerifiedCopy::verify(Batch& b, qsizetype at, QByteArray& scratch)
{
    const Pending p = b.pending.at(at);
    const int fd = std::exchange(b.pending[at].fd, -1);
    scratch.resize(0);
    int code = appendFile(fd, scratch);
    if (::close(fd) != 0 && code == 0)
        code = errno;
    if (code == 0 && hookRef())
        code = hookRef()(Stage::ReadBack, temporaryPath(b.folders, p), scratch);
    if (code == 0 && QByteArrayView(scratch) != QByteArrayView(b.held).sliced(p.offset, p.size))
        return failedAt(Status::Failed, 0, b.folders, p);
    return code == 0 ? Result{Status::Copied, 0, p.named, p.step} : failedAt(classify(code), code, b.folders, p);
}

// Everything written goes to the medium: by one flush of each file system the batch's copies are
// on, made once they are all written, so that the medium commits them together instead of once
// for each file. A handful of files is flushed file by file (FewFiles). A drive served by a
// program (FUSE) does not hear the flush of its file system, so there each file is flushed by
// itself.
VerifiedCopy::Result VerifiedCopy::toMedium(const Batch& b)
{
    QList<quint64> flushed;
    const bool few = b.pending.size() <= FewFiles;
    for (const Pending& p : b.pending) {
        const auto folder = std::find_if(b.folders.cbegin(), b.folders.cend(), [&](const Folder& f) { return f.fd == p.folder; });
        const bool served = few || folder == b.folders.cend() || folder->served;
        int code = 0;
        if (served) {
            code = hooked(MediumStep::FileFlush, temporaryPath(b.folders, p));
            if (code == 0 && ::fsync(p.fd) != 0)
                code = errno;
        } else if (!flushed.contains(folder->device)) {
            code = hooked(MediumStep::MediumFlush, folder->path);
            if (code == 0 && ::syncfs(p.folder) != 0)
                code = errno;
            flushed.append(folder->device);
        }
        if (code != 0)
            return failedAt(classify(code), code, b.folders, p);
    }
    return {};
}

// Flushes the batch's copies and reads them back, up to the first that fails. Nothing is renamed
// here: the renames are made where the copies are written, so that the two never wait for each
// other's hold on the folder.
VerifiedCopy::Checked VerifiedCopy::check(Batch& b)
{
    Checked checked;
    checked.result = toMedium(b);
    if (!checked.result.ok())
        return checked;
    // The flushed pages leave the cache and are asked for again from the device, all of them
    // before the first is read, so that the device serves the reads together.
    for (const Pending& p : std::as_const(b.pending)) {
        ::posix_fadvise(p.fd, 0, 0, POSIX_FADV_DONTNEED);
        ::posix_fadvise(p.fd, 0, 0, POSIX_FADV_WILLNEED);
    }
    QByteArray scratch;
    for (qsizetype i = 0; i < b.pending.size(); ++i) {
        checked.result = verify(b, i, scratch);
        if (!checked.result.ok())
            return checked;
        checked.verified = i + 1;
    }
    return checked;
}

// The checked copies of previous bytes are renamed into their folder first, and the files that
// checked copies replace on its file system linked or moved there; that folder is then flushed, so
// that they are on the medium under their names before a copy replaces the files they were read
// from; a copy of previous bytes that fails stops the batch before the copy that would replace its
// file (which comes after it), a file that cannot be kept stops it at the copy that replaces it.
qsizetype VerifiedCopy::keepChecked(Batch& b, const Checked& checked, Result& failure)
{
    bool renamed = false;
    // Previous bytes whose copy did not read back good stay where they are: nothing replaces them.
    qsizetype upTo = checked.verified;
    if (upTo > 0 && b.pending.at(upTo - 1).previous)
        --upTo;
    for (qsizetype i = 0; i < upTo; ++i) {
        const Pending& p = b.pending.at(i);
        if ((!p.previous && !p.moves) || (p.wayBack && leavingWayBacks))
            continue;
        int code = 0;
        if (p.moves) {
            code = keepByLink(b, p, b.pending[i].movedAway);
        } else {
            code = hooked(MediumStep::Rename, temporaryPath(b.folders, p));
            if (code == 0 && ::renameat(p.folder, p.temporary.constData(), p.into, p.target.constData()) != 0)
                code = errno;
        }
        // A file no longer there has nothing to keep.
        if (p.moves && code == ENOENT)
            continue;
        if (code != 0) {
            failure = failedAt(classify(code), code, b.folders, p);
            upTo = i;
            break;
        }
        b.pending[i].keptThere = p.moves;
        renamed = true;
    }
    if (renamed) {
        int code = hooked(MediumStep::FolderFlush, previousPath);
        if (code == 0 && ::fsync(previousFd) != 0 && errno != EINVAL)
            code = errno;
        if (code != 0) {
            failure = {classify(code), code, previousPath, Step::Copy};
            return 0;
        }
    }
    return upTo;
}

int VerifiedCopy::keepByLink(const Batch& b, const Pending& p, bool& movedAway) const
{
    const QString path = targetPath(b.folders, p);
    int code = hooked(MediumStep::Link, path);
    if (code == 0 && ::linkat(p.into, p.target.constData(), previousFd, p.target.constData(), 0) != 0)
        code = errno;
    // A file system without links (FAT, exFAT) moves the file: its name is missing from its
    // folder until the new copy takes it.
    if (code == EPERM || code == EOPNOTSUPP || code == EMLINK || code == ENOSYS) {
        code = hooked(MediumStep::Rename, path);
        if (code == 0 && ::renameat(p.into, p.target.constData(), previousFd, p.target.constData()) != 0)
            code = errno;
        movedAway = code == 0;
    }
    return code;
}

quint64 VerifiedCopy::deviceOf(int folder) const
{
    for (const Folder& opened : folders)
        if (opened.fd == folder)
            return opened.device;
    return 0;
}

// Each copy read back good replaces its target, after the previous bytes of the batch are kept
// (keepChecked), and the folders of the renamed copies are flushed, so that the new names are on
// the medium before the copies count as placed; on a failure the copies from the first not
// renamed on are removed.
VerifiedCopy::Result VerifiedCopy::placeChecked(Batch& b, const Checked& checked)
{
    Result keptFailure;
    const qsizetype placeable = keepChecked(b, checked, keptFailure);
    qsizetype placedUpTo = 0;
    const qsizetype before = onMediumCount;
    const Result result = renameChecked(b, placeable, placedUpTo);
    // A file moved into the folder of previous bytes whose new copy did not take its name is
    // missing from its folder: its bytes are in the folder of previous bytes alone.
    for (qsizetype i = placedUpTo; i < b.pending.size(); ++i)
        strandedCount += b.pending.at(i).movedAway ? 1 : 0;
    remove(b, placedUpTo);
    if (!result.ok())
        return result;
    if (!keptFailure.ok())
        return keptFailure;
    if (checked.result.ok() && onMediumCount > before)
        placed = checked.result;
    return checked.result;
}

VerifiedCopy::Result VerifiedCopy::renameChecked(Batch& b, qsizetype placeable, qsizetype& placedUpTo)
{
    QList<int> renamedIn;
    Result renamed;
    qsizetype count = 0;
    qsizetype kept = 0;   // copies whose file's previous bytes are kept: linked, moved or copied there
    qsizetype notKept = 0;
    qint64 bytes = 0;
    for (qsizetype i = 0; i < placeable; ++i) {
        const Pending& p = b.pending.at(i);
        placedUpTo = i;
        // Ways back to be left as they are: their copies written before go again.
        if (p.wayBack && leavingWayBacks) {
            ::unlinkat(p.folder, p.temporary.constData(), 0);
            if (!p.previous)
                leftList.append({Status::Left, 0, p.named, p.step});
            continue;
        }
        if (p.previous)
            continue;
        renamed = {Status::Copied, 0, p.named, p.step};
        int code = hooked(MediumStep::Rename, temporaryPath(b.folders, p));
        if (code == 0 && ::renameat(p.folder, p.temporary.constData(), p.into, p.target.constData()) != 0)
            code = errno;
        if (code != 0)
            return failedAt(classify(code), code, b.folders, p);
        struct stat info {};
        if (p.sound && recall && ::fstatat(p.into, p.target.constData(), &info, 0) == 0)
            recall->judgedSound(p.target, markOf(info));
        ++count;
        const bool keptBefore = p.keptThere || (i > 0 && b.pending.at(i - 1).previous);
        kept += keptBefore ? 1 : 0;
        notKept += p.replaces ? 1 : 0;
        bytes += keptBefore || p.replaces ? p.size : 0;
        if (!renamedIn.contains(p.folder))
            renamedIn.append(p.folder);
    }
    placedUpTo = placeable;
    for (const int folder : std::as_const(renamedIn)) {
        const auto opened = std::find_if(folders.cbegin(), folders.cend(), [folder](const Folder& f) { return f.fd == folder; });
        int code = hooked(MediumStep::FolderFlush, opened == folders.cend() ? QString() : opened->path);
        // A folder that cannot be flushed by itself (EINVAL) has its names written with its files.
        if (code == 0 && ::fsync(folder) != 0 && errno != EINVAL)
            code = errno;
        if (code != 0)
            return {classify(code), code, renamed.path, renamed.step};
    }
    onMediumCount += count;
    keptCount += kept;
    notKeptCount += notKept;
    replacedByteCount += bytes;
    return renamed;
}

VerifiedCopy::Result VerifiedCopy::collect()
{
    if (!checking.valid())
        return placed;
    const Checked checked = checking.get();
    const std::shared_ptr<Batch> done = std::exchange(inCheck, nullptr);
    inCheckBytes = 0;
    inCheckWayBackBytes = 0;
    return placeChecked(*done, checked);
}

VerifiedCopy::Result VerifiedCopy::flush()
{
    if (const Result before = collect(); !before.ok()) {
        remove(batch, 0);
        return before;
    }
    if (batch.pending.isEmpty())
        return placed;
    inCheckBytes = pendingBytes();
    inCheckWayBackBytes = pendingWayBackBytes();
    inCheck = std::make_shared<Batch>(std::exchange(batch, Batch{}));
    inCheck->folders = folders;
    try {
        checking = std::async(std::launch::async, [handed = inCheck] { return check(*handed); });
    } catch (const std::system_error&) {
        // No thread to give: the batch is checked here.
        const std::shared_ptr<Batch> here = std::exchange(inCheck, nullptr);
        inCheckBytes = 0;
        inCheckWayBackBytes = 0;
        return placeChecked(*here, check(*here));
    }
    return placed;
}

VerifiedCopy::Result VerifiedCopy::finish()
{
    if (const Result before = collect(); !before.ok()) {
        remove(batch, 0);
        return before;
    }
    if (!batch.pending.isEmpty()) {
        batch.folders = folders;
        if (const Result last = placeChecked(batch, check(batch)); !last.ok())
            return last;
    }
    return placed;
}

VerifiedCopy::Result VerifiedCopy::write(const QString& target, const QByteArray& content)
{
    VerifiedCopy copier;
    const Result added = copier.add(content, target, target, Step::Write);
    if (!added.ok())
        return added;
    return copier.finish();
}
