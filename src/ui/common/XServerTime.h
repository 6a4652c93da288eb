#pragma once

#include <QtGlobal>

// The X server's clock as the time stamps of its events give it: the milliseconds since the
// server started, in 32 bits. The program reads each event some moments after the server stamped
// it; the least gap ever seen between a stamp and its reading (on this machine's steady clock) is
// the gap of an event read at once, so the server's time now is the steady clock less that gap,
// and an event's age is how long ago the server stamped it, however late the program reads it.
class XServerTime
{
public:
    // An event the server stamped so is being read now (not one the program sent itself again).
    static void note(quint32 stamp);
    // The milliseconds since the server stamped an event so; 0 before any event was read.
    static qint64 age(quint32 stamp);
};
