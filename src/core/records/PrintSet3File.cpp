/*
 * Gives DataPath a relative name; the folder above is settled there.
 */
#include "core/records/PrintSet3File.h"

#include "core/common/DataPath.h"

QString PrintSet3File::filePath()
{
    return DataPath::file(QStringLiteral("set\\PrintSet3.ini"));
}
