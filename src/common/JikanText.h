#pragma once

#include <QString>

// A time of day as the chart keeps it: hour, ":", minute, each without a leading zero as the time
// pickers write it (8:05 is "8:5", 13:00 is "13:0"), or as older charts hold it ("9:00").
class JikanText
{
public:
    // The time as every form prints it: a minute of one digit gets its leading zero ("8:5" gives
    // "8:05", "13:0" gives "13:00"); a minute of two digits ("9:00", "10:45"), a text without ":"
    // and an empty one print as they are.
    static QString printed(const QString& time);
};
