/*
 * Keeps one set of print offsets through PrintOffsetFile, whose reading of set\PrintSet2.ini is
 * assigned to the base part of a new PrintSet2File.
 */
#include "core/notices/PrintSet2File.h"

#include "core/common/DataPath.h"

QString PrintSet2File::filePath()
{
    return DataPath::file(QStringLiteral("set\\PrintSet2.ini"));
}

PrintSet2File PrintSet2File::read()
{
    PrintSet2File set;
    static_cast<PrintOffsetFile&>(set) = PrintOffsetFile::read(filePath());
    return set;
}

bool PrintSet2File::write(QString* errorText)
{
    return PrintOffsetFile::write(errorText);
}
