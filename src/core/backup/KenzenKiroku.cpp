#include "core/backup/KenzenKiroku.h"

#include "core/common/DataPath.h"
#include "core/common/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdlib>

KenzenKiroku::KenzenKiroku(const QString& backUpFolder) : recordPath(DataPath::resolve(backUpFolder + suffix()))
{
    QByteArray content;
    if (TextFile::readBytes(recordPath, content) != TextFile::Status::Ok)
        return;
    // One line a copy: its length, the times of its last change (nanoseconds) and its name, by tabs.
    const QList<QByteArrayView> lines = TextFile::lineViews(content);
    if (lines.isEmpty() || lines.first() != heading())
        return;
    entries.reserve(lines.size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).toByteArray().split('\t');
        if (fields.size() != 4)
            continue;
        bool ok[3] = {};
        const Entry entry{{fields.at(0).toLongLong(&ok[0]), fields.at(1).toLongLong(&ok[1]), fields.at(2).toLongLong(&ok[2])}};
        if (ok[0] && ok[1] && ok[2])
            entries.insert(fields.at(3), entry);
    }
}

QByteArray KenzenKiroku::heading()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return "nolvari sound copies 1\t" + QByteArray::number(program.size()) + '\t'
           + QByteArray::number(program.lastModified().toMSecsSinceEpoch());
}

bool KenzenKiroku::vouches(const QByteArray& name, const VerifiedCopy::Mark& mark)
{
    const auto it = entries.find(name);
    if (it == entries.end() || !(it->mark == mark))
        return false;
    it->seen = true;
    return true;
}

void KenzenKiroku::judgedSound(const QByteArray& name, const VerifiedCopy::Mark& mark)
{
    // A name that the record's lines cannot hold is not recorded: it is judged at every run.
    if (name.contains('\t') || name.contains('\n') || name.contains('\r'))
        return;
    Entry& entry = entries[name];
    if (!(entry.mark == mark))
        changed = true;
    entry = {mark, true};
}

VerifiedCopy::Result KenzenKiroku::save() const
{
    bool same = !changed;
    for (auto it = entries.cbegin(); same && it != entries.cend(); ++it)
        same = it->seen;
    if (same)
        return {};
    QByteArray content = heading() + "\r\n";
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!it->seen)
            continue;
        content += QByteArray::number(it->mark.size) + '\t' + QByteArray::number(it->mark.modified) + '\t'
                   + QByteArray::number(it->mark.changed) + '\t' + it.key() + "\r\n";
    }
    return VerifiedCopy::write(recordPath, content);
}
