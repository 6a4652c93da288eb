/*
 * Reads a text record of file names and marks into memory, answers queries against it during a run
 * and writes the outcome back. VerifiedCopy asks vouches before judging a copy equal to its
 * source, and calls judgedSound for copies judged sound, some only once their batch is renamed
 * into place, so save belongs after the copier has finished. Both calls look names up through find
 * and set the seen and added flags, from which save chooses between appending lines and rewriting
 * the record.
 */
#include "core/backup/KenzenKiroku.h"

#include "core/common/DataPath.h"
#include "core/common/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

KenzenKiroku::KenzenKiroku(const QString& backUpFolder) : recordPath(DataPath::resolve(backUpFolder + suffix()))
{
    QByteArray content;
    if (TextFile::readBytes(recordPath, content) != TextFile::Status::Ok)
        return;
    // One line a copy: its length, the times of its last change (nanoseconds) and its name, by tabs.
    // A last line without its end is an addition cut short.
    endsLine = content.endsWith('\n');
    // Without any line end lastIndexOf gives -1, so the content becomes empty and the record is
    // not taken.
    content.truncate(content.lastIndexOf('\n') + 1);
    const QList<QByteArrayView> lines = TextFile::lineViews(content);
    if (lines.isEmpty() || lines.first() != heading())
        return;
    taken = true;
    // Malformed and superseded lines count too, so that save can tell how far the file has
    // outgrown its useful entries.
    this->lines = lines.size() - 1;
    entries.reserve(lines.size() - 1);
    index.reserve(lines.size() - 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArrayView rest = lines.at(i);
        qint64 numbers[3] = {};
        bool ok = true;
        // For "120", "5", "7" and "A.cb" joined by tabs, the numbers become 120, 5 and 7 and the
        // rest is the name. A missing tab, an empty field or a non-number skips the line.
        for (qint64& number : numbers) {
            const qsizetype tab = rest.indexOf('\t');
            ok = ok && tab > 0;
            if (!ok)
                break;
            number = rest.first(tab).toLongLong(&ok);
            rest = rest.sliced(tab + 1);
        }
        if (!ok || rest.isEmpty())
            continue;
        // A later line of a name stands for it.
        const QByteArray name = rest.toByteArray();
        const VerifiedCopy::Mark mark{numbers[0], numbers[1], numbers[2]};
        // The entry keeps its first position, so each name has one entry and the index stays
        // valid.
        if (const auto at = index.constFind(name); at != index.cend()) {
            entries[*at].mark = mark;
            continue;
        }
        index.insert(name, entries.size());
        entries.append({name, mark});
    }
}

// The constructor compares this line whole, so a program file of another length or modification
// time discards every entry.
QByteArray KenzenKiroku::heading()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return "nolvari sound copies 1\t" + QByteArray::number(program.size()) + '\t'
           + QByteArray::number(program.lastModified().toMSecsSinceEpoch());
}

qsizetype KenzenKiroku::find(const QByteArray& name)
{
    // Names asked in record order cost one comparison and no hashing.
    if (next < entries.size() && entries.at(next).name == name)
        return next++;
    if (index.isEmpty()) {
        index.reserve(entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i)
            index.insert(entries.at(i).name, i);
    }
    const qsizetype at = index.value(name, -1);
    // The sequential match resumes behind the entry found, even after a jump.
    if (at >= 0)
        next = at + 1;
    return at;
}

bool KenzenKiroku::vouches(const QByteArray& name, const VerifiedCopy::Mark& mark)
{
    const qsizetype at = find(name);
    if (at < 0 || !(entries.at(at).mark == mark))
        return false;
    entries[at].seen = true;
    return true;
}

void KenzenKiroku::judgedSound(const QByteArray& name, const VerifiedCopy::Mark& mark)
{
    // A name that the record's lines cannot hold is not recorded: it is judged at every run.
    if (name.contains('\t') || name.contains('\n') || name.contains('\r'))
        return;
    const qsizetype at = find(name);
    if (at >= 0 && entries.at(at).mark == mark) {
        entries[at].seen = true;
        return;
    }
    changed = true;
    if (at >= 0) {
        // Name and position stay the same, so the index needs no update.
        entries[at] = {name, mark, true, true};
        return;
    }
    entries.append({name, mark, true, true});
    // An index not yet built is left empty: find later builds it from all entries, this one
    // included.
    if (!index.isEmpty())
        index.insert(name, entries.size() - 1);
}

QByteArray KenzenKiroku::lineOf(const Entry& entry)
{
    // The field order must match what the constructor parses.
    return QByteArray::number(entry.mark.size) + '\t' + QByteArray::number(entry.mark.modified) + '\t'
           + QByteArray::number(entry.mark.changed) + '\t' + entry.name + "\r\n";
}

VerifiedCopy::Result KenzenKiroku::append(const QByteArray& added) const
{
    const QByteArray path = QFile::encodeName(recordPath);
    // Without O_CREAT, a record that has vanished gives an error instead of a file lacking its
    // heading.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    int code = fd < 0 ? errno : 0;
    for (qsizetype done = 0; code == 0 && done < added.size();) {
        const ssize_t n = ::write(fd, added.constData() + done, size_t(added.size() - done));
        if (n < 0 && errno != EINTR)
            code = errno;
        // An interrupted write returns -1, counted as 0 bytes, so the loop tries the same bytes
        // again.
        done += std::max<ssize_t>(n, 0);
    }
    if (code == 0 && ::fsync(fd) != 0)
        code = errno;
    if (fd >= 0 && ::close(fd) != 0 && code == 0)
        code = errno;
    if (code != 0)
        return {VerifiedCopy::classify(code), code, recordPath, VerifiedCopy::Step::Write};
    return {};
}

VerifiedCopy::Result KenzenKiroku::save() const
{
    if (!changed)
        return {};
    QByteArray added;
    qsizetype addedLines = 0;
    // With 100 lines held and 5 to add, 50 vouching entries allow 116 lines and the record is
    // appended to; 40 allow only 96 and it is rewritten.
    qsizetype vouching = 0;
    for (const Entry& entry : entries) {
        vouching += entry.seen ? 1 : 0;
        if (entry.added) {
            added += lineOf(entry);
            ++addedLines;
        }
    }
    // Superseded lines and lines of copies no run finds any more are dropped now and then, and an
    // addition cut short is never completed by the next.
    if (taken && endsLine && lines + addedLines <= 2 * vouching + 16)
        return append(added);
    // By name, as the charts are listed, so that the next run finds them in order.
    QList<const Entry*> kept;
    for (const Entry& entry : entries)
        if (entry.seen)
            kept.append(&entry);
    std::sort(kept.begin(), kept.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });
    QByteArray content = heading() + "\r\n";
    for (const Entry* entry : std::as_const(kept))
        content += lineOf(*entry);
    return VerifiedCopy::write(recordPath, content);
}
