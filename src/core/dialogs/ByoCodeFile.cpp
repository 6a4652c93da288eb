/*
 * Loads three code tables and narrows a choice step by step down to a code. An index into bigNames
 * gives a code through bigCode, that code selects the entries of midleNames, and the two together
 * select the records of names, one of which byoCode turns into the final text. The tables are
 * plain rows of fields, cut by records to a fixed count, so the lookups can reach their columns
 * with at().
 */
#include "core/dialogs/ByoCodeFile.h"

#include "core/common/DataPath.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"

namespace {
QList<QStringList> readRecords(const QString& path, int fieldCount, QStringList* errors)
{
    const TextFile file = TextFile::read(path);
    if (!file.ok()) {
        // A failed read adds one entry to errors, the path if there is no message, and leaves its
        // table empty; load still goes on to the other tables.
        if (errors)
            errors->append(file.errorText.isEmpty() ? path : file.errorText);
        return {};
    }
    return ByoCodeFile::records(file.texts(), fieldCount);
}
} // namespace

QString ByoCodeFile::bigPath()
{
    return DataPath::file(QStringLiteral("code\\BigCode.ini"));
}

QString ByoCodeFile::midlePath()
{
    return DataPath::file(QStringLiteral("code\\MidleCode.ini"));
}

QString ByoCodeFile::namePath()
{
    return DataPath::file(QStringLiteral("code\\NameCode.ini"));
}

ByoCodeFile ByoCodeFile::load(QStringList* errors)
{
    ByoCodeFile files;
    files.Big = readRecords(bigPath(), 2, errors);
    files.Midle = readRecords(midlePath(), 3, errors);
    files.Name = readRecords(namePath(), 4, errors);
    return files;
}

QList<QStringList> ByoCodeFile::records(const QStringList& lines, int fieldCount)
{
    QList<QStringList> rows;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(','));
        // Short lines are skipped before the first field is looked at, and an empty first field
        // ends the table. With fieldCount 2, the lines "1,A", "x", "," and "2,B" give the single
        // row "1", "A".
        if (fields.size() < fieldCount)
            continue;
        if (fields.at(0).isEmpty())
            break;
        rows.append(fields.mid(0, fieldCount));
    }
    return rows;
}

QStringList ByoCodeFile::bigNames() const
{
    QStringList names;
    for (const QStringList& row : Big)
        names.append(row.at(1));
    return names;
}

QString ByoCodeFile::bigCode(int bigIndex) const
{
    // An index outside the list, such as -1 for no selection, gives an empty code.
    return Big.value(bigIndex).value(0);
}

QStringList ByoCodeFile::midleNames(const QString& bigCode) const
{
    QStringList names;
    for (const QStringList& row : Midle)
        if (row.at(0) == bigCode)
            names.append(row.at(2));
    return names;
}

// Field 1 of the matching Midle row holds a range such as "10_19"; the Name rows of the same big
// code whose field 1 lies in it, both ends included, are returned.
QList<QStringList> ByoCodeFile::names(const QString& bigCode, const QString& midleName) const
{
    const QString key = SharedUtil::Trim(bigCode) + SharedUtil::Trim(midleName);
    int low = 0;
    // With high below low no record passes, so a key that matches no Midle row gives an empty
    // result.
    int high = -1;
    for (const QStringList& row : Midle) {
        if (SharedUtil::Trim(row.at(0)) + SharedUtil::Trim(row.at(2)) != key)
            continue;
        if (!range(SharedUtil::Trim(row.at(1)), low, high))
            return {};
        // The first matching row alone sets the range.
        break;
    }
    QList<QStringList> found;
    const QString big = SharedUtil::Trim(bigCode);
    for (const QStringList& row : Name) {
        const double midle = ValueReader::leadingNumber(row.at(1));
        if (row.at(0) == big && midle >= low && midle <= high)
            found.append(row);
    }
    return found;
}

// Reads "10_19" as 10 and 19. A text such as "10" or "_19" returns false and leaves low and high
// unchanged.
bool ByoCodeFile::range(const QString& text, int& low, int& high)
{
    const QStringList ends = text.split(QLatin1Char('_'));
    if (text.isEmpty() || ends.size() < 2 || ends.at(0).isEmpty() || ends.at(1).isEmpty())
        return false;
    low = int(ValueReader::leadingNumber(ends.at(0)));
    high = int(ValueReader::leadingNumber(ends.at(1)));
    return true;
}

QString ByoCodeFile::byoCode(const QStringList& nameRecord)
{
    // The last part keeps its text when its number is above 0 and is "0" otherwise: fields "3",
    // "12", "05" give "3-12-05", and an empty third field gives "3-12-0".
    const QString last = ValueReader::leadingNumber(nameRecord.value(2)) > 0 ? nameRecord.value(2) : QStringLiteral("0");
    return nameRecord.value(0) + QLatin1Char('-') + nameRecord.value(1) + QLatin1Char('-') + last;
}
