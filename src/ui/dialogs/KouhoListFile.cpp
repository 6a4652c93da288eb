/*
 * Ties a list box to the lines of a text file. load must come before save, because writeBack works
 * from the state that load left in reading.
 */
#include "ui/dialogs/KouhoListFile.h"

#include "core/common/FileAccess.h"

#include "ui/common/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

KouhoListFile::KouhoListFile(const QString& localPath)
{
    reading.path = localPath;
}

void KouhoListFile::load(QListWidget* list, bool skipEmpty)
{
    list->clear();
    reading = TextFile::read(reading.path);
    for (const QString& line : reading.texts()) {
        if (!skipEmpty || !line.isEmpty())
            list->addItem(line);
    }
    // A missing file is not an error: the list simply starts empty.
    if (!reading.ok() && !reading.missing())
        MsgBox::show(reading.errorText, QStringLiteral("確認"));
}

bool KouhoListFile::save(const QListWidget* list)
{
    // The folder may not exist yet when the first candidate is saved.
    FileAccess::makeFolders(QFileInfo(reading.path).absolutePath());
    QString error;
    if (reading.writeBack(items(list), &error))
        return true;
    MsgBox::show(error, QStringLiteral("確認"));
    return false;
}

QStringList KouhoListFile::items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}
