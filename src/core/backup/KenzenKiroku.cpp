#include "core/backup/KenzenKiroku.h"

#include "core/common/DataPath.h"
#include "core/common/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

KenzenKiroku::KenzenKiroku(const QString& backUpFolder) : recordPath(DataPath::resolve(backUpFolder + suffix()))
{
    QByteArray content;
    if (TextFile::readBytes(recordPath, content) != TextFile::Status::Ok)
        return;
    // One line a copy: its length, the times of its last change (nanoseconds) and its name, by tabs.
    const QList<QByteArrayView> lines = TextFile::lineViews(content);
    if (lines.isEmpty() || lines.first() != heading())
        return;
    entries.reserve(lines.size() - 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArrayView rest = lines.at(i);
        qint64 numbers[3] = {};
        bool ok = true;
        for (qint64& number : numbers) {
            const qsizetype tab = rest.indexOf('\t');
            ok = ok && tab > 0;
            if (!ok)
                break;
            number = rest.first(tab).toLongLong(&ok);
            rest = rest.sliced(tab + 1);
        }
        if (ok && !rest.isEmpty())
            entries.append({rest.toByteArray(), {numbers[0], numbers[1], numbers[2]}});
    }
}

QByteArray KenzenKiroku::heading()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return "nolvari sound copies 1\t" + QByteArray::number(program.size()) + '\t'
           + QByteArray::number(program.lastModified().toMSecsSinceEpoch());
}

qsizetype KenzenKiroku::find(const QByteArray& name)
{
    if (next < entries.size() && entries.at(next).name == name)
        return next++;
    if (index.isEmpty()) {
        index.reserve(entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i)
            index.insert(entries.at(i).name, i);
    }
    const qsizetype at = index.value(name, -1);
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
        entries[at] = {name, mark, true};
        return;
    }
    entries.append({name, mark, true});
    if (!index.isEmpty())
        index.insert(name, entries.size() - 1);
}

VerifiedCopy::Result KenzenKiroku::save() const
{
    bool same = !changed;
    for (qsizetype i = 0; same && i < entries.size(); ++i)
        same = entries.at(i).seen;
    if (same)
        return {};
    // By name, as the charts are listed, so that the next run finds them in order.
    QList<const Entry*> kept;
    for (const Entry& entry : entries)
        if (entry.seen)
            kept.append(&entry);
    std::sort(kept.begin(), kept.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });
    QByteArray content = heading() + "\r\n";
    for (const Entry* entry : std::as_const(kept))
        content += QByteArray::number(entry->mark.size) + '\t' + QByteArray::number(entry->mark.modified) + '\t'
                   + QByteArray::number(entry->mark.changed) + '\t' + entry->name + "\r\n";
    return VerifiedCopy::write(recordPath, content);
}
