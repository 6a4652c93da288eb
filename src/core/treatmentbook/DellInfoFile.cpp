/*
 * Derives the death or shipping mark from a treatment book and enters it in the list file. mark()
 * only reads the book; record() makes the change inside the update callback, on the lines handed
 * to it, and afterwards brings the caller's list in line with the result.
 */
#include "core/treatmentbook/DellInfoFile.h"

#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/treatmentbook/TiryoboBook.h"

#include <QDir>
#include <QFileInfo>

QString DellInfoFile::path()
{
    return DataPath::file(QStringLiteral("set\\DellInfo.ini"));
}

QString DellInfoFile::mark(const TiryoboBook& book)
{
    for (int r = 1; r < book.rowCount(); ++r) {
        const QString& gensyo = book.row(r).at(TiryoboRow::Gensyo);
        for (const QString& word : {QStringLiteral("死亡"), QStringLiteral("出荷")}) {
            // The first matching row ends the search: the date "18.3.5" with 死亡 gives
            // "H18.3.5[死亡]".
            if (gensyo.contains(word))
                return QStringLiteral("H") + book.row(r).at(TiryoboRow::Hiduke) + QLatin1Char('[') + word
                       + QLatin1Char(']');
        }
    }
    return QString();
}

bool DellInfoFile::record(const QString& txbName, const QString& mark, QStringList& dellInfoList, QString* errorText)
{
    const QString localPath = path();
    FileAccess::makeFolders(QFileInfo(localPath).absolutePath());
    TextFile file = TextFile::read(localPath);
    const bool written = file.update([&](QStringList& lines) {
        // Where there is no file yet the list held is its start.
        if (file.missing())
            lines = dellInfoList;
        SharedUtil::DellInfoSetProc(lines, txbName, mark);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }, errorText);
    // A failed write returns before dellInfoList is touched, so the caller keeps the list it had.
    if (!written)
        return false;
    dellInfoList = file.texts();
    dellInfoList.append(QString());
    return true;
}
