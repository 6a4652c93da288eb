/*
 * Pads a single digit after the first colon, "8:5" to "8:05", and returns other texts unchanged.
 */
#include "core/common/JikanText.h"

QString JikanText::printed(const QString& time)
{
    const qsizetype colon = time.indexOf(QLatin1Char(':'));
    if (colon < 0 || time.size() != colon + 2 || !time.at(colon + 1).isDigit())
        return time;
    return time.left(colon + 1) + QLatin1Char('0') + time.at(colon + 1);
}
