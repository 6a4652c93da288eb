/*
 * Loads a registered drug list once, at construction, and answers lookups from the copy in memory.
 * moveToTop is the one method that writes: it reorders the lines that update hands to its callback
 * and then refreshes the copy, so an index taken before the call may point to another drug after
 * it.
 */
#include "core/treatment/PrintNameList.h"

#include "core/common/FileAccess.h"
#include "core/common/TextFile.h"
#include "core/common/TourokuNameFile.h"

#include <QDir>
#include <QFileInfo>

PrintNameList::PrintNameList(int category) : file(TourokuNameFile::path(category, true))
{
    reading = TextFile::read(file);
    // A missing file counts as read and gives an empty list; other read failures set the error
    // text and block moveToTop.
    readOk = reading.ok() || reading.missing();
    if (!readOk)
        error = reading.errorText;
    for (const QString& line : reading.texts()) {
        if (!line.isEmpty())
            items.append(line);
    }
}

QStringList PrintNameList::row(const QString& line)
{
    const QStringList f = line.split(QLatin1Char('\''));
    return {f.value(1), f.value(3), f.value(4), f.value(5)};
}

QList<QStringList> PrintNameList::rows() const
{
    QList<QStringList> out;
    for (const QString& line : items)
        out.append(row(line));
    return out;
}

int PrintNameList::indexOfCode(const QString& code) const
{
    for (int i = 0; i < items.size(); ++i) {
        if (row(items.at(i)).at(0) == code)
            return i;
    }
    return -1;
}

bool PrintNameList::moveToTop(int index)
{
    if (!readOk || index < 0 || index >= items.size())
        return false;
    // The line goes first in the file as it is now, under its save lock, so that what another
    // window or machine registered meanwhile stays.
    const QString first = items.at(index);
    FileAccess::makeFolders(QFileInfo(file).absolutePath());
    const bool written = reading.update([&](QStringList& lines) {
        lines.removeAll(QString());
        const qsizetype at = lines.indexOf(first);
        // Nothing moves when the line is already first (0) or no longer in the file (-1).
        if (at > 0)
            lines.move(at, 0);
    }, &error);
    if (!written)
        return false;
    items = reading.texts();
    items.removeAll(QString());
    return true;
}
