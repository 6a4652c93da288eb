/*
 * Builds the stamp's text and bytes for a run to write, and reads its first field back from a
 * folder.
 */
#include "core/backup/BackUpStamp.h"

#include "core/common/TextFile.h"

QString BackUpStamp::fileName()
{
    return QStringLiteral("index.ini");
}

QString BackUpStamp::text(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy/MM/ddHH:mm:ss"));
}

QByteArray BackUpStamp::bytes(const QString& stamp)
{
    // One byte per character: "2025/06/0214:03:07" with its line end makes 20 bytes.
    return stamp.toLatin1() + "\r\n";
}

QString BackUpStamp::read(const QString& folder)
{
    const TextFile file = TextFile::read(folder + QLatin1Char('/') + fileName());
    if (!file.ok() || file.lines.isEmpty())
        return QString();
    return file.lines.first().text.section(QLatin1Char(','), 0, 0).trimmed();
}
