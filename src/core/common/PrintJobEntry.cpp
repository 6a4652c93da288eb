/*
 * Converts a print entry between its quote-separated text and its fields, in both directions.
 */
#include "core/common/PrintJobEntry.h"

#include <QStringList>

PrintJobEntry PrintJobEntry::split(const QString& entry)
{
    const QStringList parts = entry.split(QLatin1Char('\''));
    return {parts.value(0), parts.value(1), parts.value(2), EpisodePlace::fromText(parts.value(3))};
}

QString PrintJobEntry::joined() const
{
    const QString key = karteFile + QLatin1Char('\'') + byoName + QLatin1Char('\'') + syosinDate;
    // A negative nth leaves off the fourth field, giving a three-part entry.
    return place.nth < 0 ? key : key + QLatin1Char('\'') + place.text();
}
