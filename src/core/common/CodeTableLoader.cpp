/*
 * Loads the code files into the tables and gathers the problems on the way. load() passes one
 * Result through each readTable() call, so a failed file doesn't stop the ones after it, and
 * problemMessage() turns that Result into a single text. CodeTableLoadProc() runs the same load on
 * the shared state.
 */
#include "core/common/CodeTableLoader.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

CodeTableLoader::Result CodeTableLoader::CodeTableLoadProc()
{
    SharedState& s = SharedState::get();
    return load(s.Tables, s.ken);
}

CodeTableLoader::Result CodeTableLoader::load(CodeTables& tables, Ken ken)
{
    Result result;
    tables.YakkaCodeTable = readTable(yakkaCodePath(), result);
    // Slot 0 is not touched, so an index equals the number in the file name: slot 3 holds
    // SinryoCode3.ini.
    for (int k = 1; k <= 9; ++k)
        tables.SinryoCodeTable[k] = readTable(sinryoCodePath(k), result);
    tables.LenCodeTable = readTable(lenCodePath(), result);

    // Emptied before the prefecture is tested, so that rows from an earlier load don't stay behind
    // after a change of prefecture.
    tables.YakkaMiyazakiTable = tableOf({});
    tables.SinryoMiyazakiTable = tableOf({});
    if (isMiyazaki(ken)) {
        tables.YakkaMiyazakiTable = readTable(yakkaMiyazakiPath(), result);
        tables.SinryoMiyazakiTable = readTable(sinryoMiyazakiPath(), result);
    }
    return result;
}

QStringList CodeTableLoader::tableOf(const QStringList& lines)
{
    QStringList table = lines;
    table.append(QString());
    return table;
}

QList<QStringList> CodeTableLoader::tableFields(const QStringList& table, QChar separator)
{
    QList<QStringList> out;
    for (const QString& line : table) {
        // A blank line inside a file ends the walk too: "a", "", "b" gives only the fields of "a".
        if (line.isEmpty())
            break;
        // Empty fields are kept, so positions hold: "x''z" gives "x", "" and "z".
        out.append(line.split(separator));
    }
    return out;
}

QStringList CodeTableLoader::readTable(const QString& localPath, Result& result)
{
    const TextFile file = TextFile::read(localPath);
    // One branch at most runs, so a file is noted once, either by path or by error text.
    if (file.missing())
        result.missingFiles.append(localPath);
    else if (!file.ok())
        result.errorTexts.append(file.errorText);
    return tableOf(file.ok() ? file.texts() : QStringList());
}

QString CodeTableLoader::problemMessage(const Result& result)
{
    if (result.ok())
        return QString();
    // Two missing files and one error text give three paragraphs: the heading with both paths, the
    // error, and the closing sentence.
    QStringList parts;
    if (!result.missingFiles.isEmpty())
        parts.append(QStringLiteral("次のコードファイルがありません。\n") + result.missingFiles.join(QLatin1Char('\n')));
    parts += result.errorTexts;
    parts.append(QStringLiteral("これらの表は空のまま使われます。"));
    return parts.join(QStringLiteral("\n\n"));
}

QString CodeTableLoader::yakkaCodePath()
{
    return DataPath::map(QStringLiteral("C:\\Nolvari\\Code\\YakkaCode.ini"));
}

QString CodeTableLoader::sinryoCodePath(int number)
{
    return DataPath::map(QStringLiteral("C:\\Nolvari\\Code\\SinryoCode%1.ini").arg(number));
}

QString CodeTableLoader::lenCodePath()
{
    return DataPath::map(QStringLiteral("C:\\Nolvari\\Code\\LenCode.ini"));
}

QString CodeTableLoader::yakkaMiyazakiPath()
{
    return DataPath::map(QStringLiteral("C:\\Nolvari\\Code\\YakkaCode_Miyazaki.ini"));
}

QString CodeTableLoader::sinryoMiyazakiPath()
{
    return DataPath::map(QStringLiteral("C:\\Nolvari\\Code\\SinryoCode_Miyazaki.ini"));
}

QStringList CodeTableLoader::registerPaths()
{
    QStringList paths{yakkaCodePath()};
    for (int k = 1; k <= 9; ++k)
        paths.append(sinryoCodePath(k));
    paths += {lenCodePath(), yakkaMiyazakiPath(), sinryoMiyazakiPath()};
    return paths;
}

bool CodeTableLoader::isMiyazaki(Ken ken)
{
    return ken == Ken::Miyazaki;
}
