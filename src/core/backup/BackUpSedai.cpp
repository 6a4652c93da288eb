#include "core/backup/BackUpSedai.h"

#include "core/common/DataPath.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString SedaiForm = QStringLiteral("yyyyMMdd-HHmmss");
} // namespace

BackUpSedai::BackUpSedai(const QString& backUpFolder, const QDateTime& start)
    : parentPath(DataPath::resolve(backUpFolder + suffix()))
{
    QDateTime at = start;
    name = at.toString(SedaiForm);
    while (QFileInfo::exists(folder())) {
        at = at.addSecs(1);
        name = at.toString(SedaiForm);
    }
}

bool BackUpSedai::isSedaiName(const QString& name)
{
    if (name.size() != SedaiForm.size() || name.at(8) != QLatin1Char('-'))
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (i != 8 && !(name.at(i) >= QLatin1Char('0') && name.at(i) <= QLatin1Char('9')))
            return false;
    return QDateTime::fromString(name, SedaiForm).isValid();
}

QStringList BackUpSedai::names() const
{
    QStringList found;
    const QStringList entries = QDir(parentPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& entry : entries)
        if (isSedaiName(entry))
            found.append(entry);
    return found;
}

bool BackUpSedai::makeRoom() const
{
    QStringList older = names();
    older.removeAll(name);
    // The newest before this run stays: it holds what the drive held before the last run.
    if (!older.isEmpty())
        older.removeLast();
    // A generation that gives nothing (only a folder a person put in it) is passed over.
    for (const QString& sedai : std::as_const(older)) {
        QDir generation(parentPath + QLatin1Char('/') + sedai);
        bool removed = false;
        const QStringList files = generation.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& file : files)
            removed = generation.remove(file) || removed;
        removed = QDir(parentPath).rmdir(sedai) || removed;
        if (removed)
            return true;
    }
    return false;
}
