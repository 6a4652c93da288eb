#include "core/registers/SibouKensaku.h"

#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/SetteiData.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/registers/KotaiRename.h"

#include <QDir>
#include <QFileInfo>


QString SibouKensaku::mark(const QStringList& bookLines)
{
    for (const QString& line : bookLines) {
        const bool sibou = line.contains(QStringLiteral("死亡"));
        if (!sibou && !line.contains(QStringLiteral("出荷")))
            continue;
        return QStringLiteral("H") + line.section(QLatin1Char('\''), 0, 0)
            + (sibou ? QStringLiteral(" [死亡]") : QStringLiteral(" [出荷]"));
    }
    return QString();
}

bool SibouKensaku::SibouKensakuProc(QStringList& dellInfoList, const CountProgress& progress,
                                    QStringList* errors)
{
    // Where the list was not loaded at start-up it is read here, so the file keeps its lines.
    if (dellInfoList.isEmpty()) {
        bool ok = true;
        QString error;
        dellInfoList = SetteiData::readLines(KotaiRename::dellInfoPath(), &ok, &error);
        if (!ok) {
            if (errors)
                errors->append(error);
            return false;
        }
        dellInfoList.append(QString());
    }
    const QString folder = DataPath::file(QStringLiteral("cb"));
    const QStringList books = DataPath::list(folder, QStringLiteral("*.txb"));
    QList<std::pair<QString, QString>> marks;
    for (int i = 0; i < books.size(); ++i) {
        const TextFile book = TextFile::read(folder + QLatin1Char('/') + books.at(i));
        if (!book.ok() && errors)
            errors->append(book.errorText);
        const QString m = book.ok() ? mark(book.texts()) : QString();
        if (!m.isEmpty())
            marks.append({books.at(i), m});
        if (progress)
            progress(i, books.size());
    }
    // The marks go into the file as it is then, under its save lock, so that a mark another
    // machine recorded meanwhile stays; the list then holds the file. Where there is no file yet
    // the list held is its start.
    const QString path = KotaiRename::dellInfoPath();
    FileAccess::makeFolders(QFileInfo(path).absolutePath());
    TextFile file = TextFile::read(path);
    QString error;
    const bool written = file.update([&](QStringList& lines) {
        if (file.missing())
            lines = dellInfoList;
        for (const auto& [name, m] : std::as_const(marks))
            SharedUtil::DellInfoSetProc(lines, name, m);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }, &error);
    if (written) {
        dellInfoList = file.texts();
        dellInfoList.append(QString());
        return true;
    }
    if (errors)
        errors->append(error);
    return false;
}
