#pragma once

// What the program's start puts on the application before its first window opens; the tests
// start their application through it as well, so that their windows behave as the program's.
class KidouSetup
{
public:
    // The screen type as the application's font, Qt's own texts in Japanese, the rules of the
    // one-line and the multi-line boxes, the commit of a word in conversion before a command, the
    // keys that act at their press, the window manager's close request routed to the window's own
    // close command, and the wait window of a save that waits for another writer.
    static void install();
};
