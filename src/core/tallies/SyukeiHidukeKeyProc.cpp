/*
 * Builds the sort key of a dotted date, each of its first three parts padded on its own.
 */
#include "core/tallies/SyukeiHidukeKeyProc.h"

#include "core/common/ValueReader.h"

#include <QStringList>

QString SyukeiHidukeKeyProc(const QString& date)
{
    if (!date.contains(QLatin1Char('.')))
        return QString();
    const QStringList parts = date.split(QLatin1Char('.'));
    return HidukeKeyPart(parts.value(0)) + HidukeKeyPart(parts.value(1)) + HidukeKeyPart(parts.value(2));
}

QString HidukeKeyPart(const QString& part)
{
    // Two digits are the least, not the limit: 5 gives "05", 112 gives "112".
    return QStringLiteral("%1").arg(ValueReader::leadingInt(part), 2, 10, QLatin1Char('0'));
}
