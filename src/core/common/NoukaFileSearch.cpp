/*
 * Loads the farmer register into records and finds a farmer by member code or by district and
 * name. Lookups are linear scans over rows in file order, and the direction of the scan settles
 * which duplicate wins. read() turns a failed read into an empty register, while linesForPrint()
 * reports it.
 */
#include "core/common/NoukaFileSearch.h"

#include "core/common/DataPath.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"

QString NoukaFileSearch::filePath()
{
    return DataPath::file(QStringLiteral("set\\NameCode.ini"));
}

NoukaFileSearch NoukaFileSearch::read()
{
    const TextFile file = TextFile::read(filePath());
    return file.ok() ? fromLines(file.texts()) : NoukaFileSearch();
}

std::optional<QStringList> NoukaFileSearch::linesForPrint(QString* problem)
{
    const TextFile file = TextFile::read(filePath());
    if (file.ok() || file.missing())
        return file.texts();
    if (problem)
        *problem = file.errorText;
    return std::nullopt;
}

NoukaFileSearch NoukaFileSearch::fromLines(const QStringList& lines)
{
    NoukaFileSearch search;
    for (const QString& line : lines) {
        if (!line.isEmpty())
            search.rows.append(NoukaRecord::parse(line));
    }
    return search;
}

NoukaFileSearch::Row NoukaFileSearch::byCode(const QString& code) const
{
    // Scanned from the end so that, of several rows with one code, the lowest in the file wins.
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (rows.at(i).Code == code)
            return {rows.at(i), true};
    }
    return {};
}

NoukaFileSearch::Row NoukaFileSearch::byTikuName(const QString& tiku, const QString& name) const
{
    for (const NoukaRecord& row : rows) {
        // Only the row's side is trimmed here; tiku and name are compared as passed, so the caller
        // trims them.
        if (SharedUtil::Trim(row.Tiku) == tiku && SharedUtil::Trim(row.Name) == name)
            return {row, true};
    }
    return {};
}
