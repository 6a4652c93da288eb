#pragma once

#include <QString>

// The sort key of a date of the extracted list: year, month and day each keyed by its value
// (HidukeKeyPart), joined without separator: 5.6.12 and 5.06.12 give "050612", 31.4.30 gives
// "310430". A text without "." has the empty key (it sorts first).
QString SyukeiHidukeKeyProc(const QString& date);

// A part of a date keyed by its value (its leading digits, 0 when it has none): at least two
// digits, "0" before a value below 10, so that "6" and "06" key alike.
QString HidukeKeyPart(const QString& part);
