/*
 * Turns code tables, held as lines of fields separated by apostrophes, into export text and search
 * results. The line builders and searches work in memory only; writeFiles does the output and maps
 * each system path through DataPath first. exportAssignments runs the chain of read, number and
 * write for each source. A file that fails adds its error text and the remaining files are still
 * handled, so an empty result means that nothing failed.
 */
#include "core/shell/CodeExport.h"

#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
QStringList fieldsOf(const QString& line)
{
    // Empty fields are kept so that field numbers stay fixed. Callers read them with value(),
    // which gives an empty string where a line is too short.
    return line.split(QLatin1Char('\''));
}
} // namespace

QStringList CodeExport::sagyoLines(const QStringList& yakkaCodeTable)
{
    QStringList lines;
    // A table of one element, or none, gives no lines.
    for (qsizetype i = 0; i + 1 < yakkaCodeTable.size(); ++i) {
        const QStringList f = fieldsOf(yakkaCodeTable.at(i));
        // For example, a'b'c'd'e becomes a'b'c'*'d''': the star pushes field 3 to place 4, and
        // field 4 onwards is dropped.
        lines.append(QStringList{f.value(0), f.value(1), f.value(2), QStringLiteral("*"), f.value(3),
                                 QString(), QString(), QString()}.join(QLatin1Char('\'')));
    }
    return lines;
}

QStringList CodeExport::sagyoTargets()
{
    return {QStringLiteral("C:\\Nolvari\\zenkoku_yakkacode\\2010.ini"),
            QStringLiteral("C:\\Tarvex\\zenkoku_yakkacode\\2010.ini"),
            QStringLiteral("C:\\NolvariWork\\zenkoku_yakkacode\\2010.ini"),
            QStringLiteral("C:\\TarvexWork\\zenkoku_yakkacode\\2010.ini")};
}

QStringList CodeExport::searchText(const QStringList& yakkaCodeTable, const QString& text)
{
    QStringList found;
    // The text may match in whichever field, though only field 0 is returned. An empty text is
    // contained in every line and so returns the whole table.
    for (const QString& line : yakkaCodeTable)
        if (line.contains(text, Qt::CaseInsensitive))
            found.append(fieldsOf(line).value(0));
    return found;
}

QStringList CodeExport::searchPrice(const QStringList& yakkaCodeTable, const QString& text)
{
    QStringList found;
    for (const QString& line : yakkaCodeTable) {
        if (line.isEmpty())
            break;
        const QStringList f = fieldsOf(line);
        // Both sides are compared as text, not as numbers: 12.50 does not find 12.5.
        if (f.value(4) == text || f.value(3) == text)
            found.append(f.value(0) + QStringLiteral("：") + f.value(1));
    }
    return found;
}

QList<CodeExport::Assignment> CodeExport::assignments()
{
    return {
        {QStringLiteral("\\Nolvari\\code\\YakkaCode.ini"), QStringLiteral("KusuriName("),
         QStringLiteral("\\Nolvari\\code\\KusuriName.txt")},
        {QStringLiteral("\\Nolvari\\code\\SinryoCode.ini"), QStringLiteral("TiryoName("),
         QStringLiteral("\\Nolvari\\code\\TiryoName.txt")},
        {QStringLiteral("\\Nolvari\\code\\LenCode.ini"), QStringLiteral("LenName("),
         QStringLiteral("\\Nolvari\\code\\LenName.txt")},
    };
}

QStringList CodeExport::assignmentLines(const QString& prefix, const QStringList& lines)
{
    QStringList out;
    // With the prefix LenName( a first line abc becomes LenName(0)="abc".
    for (qsizetype i = 0; i < lines.size(); ++i)
        out.append(prefix + QString::number(i) + QStringLiteral(")=\"") + lines.at(i) + QLatin1Char('"'));
    return out;
}

QStringList CodeExport::writeFiles(const QStringList& systemPaths, const QStringList& lines)
{
    QStringList errors;
    for (const QString& systemPath : systemPaths) {
        const QString path = DataPath::map(systemPath);
        FileAccess::makeFolders(QFileInfo(path).absolutePath());
        QString error;
        if (!TextFile::write(path, lines, &error))
            errors.append(error);
    }
    return errors;
}

QStringList CodeExport::exportAssignments()
{
    QStringList errors;
    for (const Assignment& a : assignments()) {
        const TextFile source = TextFile::read(DataPath::map(a.source));
        if (!source.ok()) {
            errors.append(source.errorText);
            // Moving on before the write leaves an existing target as it was when its source
            // cannot be read.
            continue;
        }
        errors += writeFiles({a.target}, assignmentLines(a.prefix, source.texts()));
    }
    return errors;
}
