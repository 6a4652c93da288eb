#pragma once

#include <functional>

class QWidget;

// The time a test's CTest entry has: CTest stops the entry at its limit (NOLVARI_TEST_LIMIT, in
// seconds, as CTest is given it; 900 when it is not set, as run by hand), counted from the test
// program's start. A step that waits for a state (a window shown, a box focused, the program's
// answer) waits until the state comes or until the entry would be stopped, less the last minute,
// which is left to the end of the run: the failure told with what it waited for, and the session
// ended. A busy machine slows every step, never turns a step that comes into a failure.
class EntryTime
{
public:
    // The milliseconds left to wait; 0 once the entry's time (or the row's) is up.
    static int remaining();
    // A row of a table begins: from now on its waits end, at the latest, when the row has had its
    // share of the entry (a quarter of its limit), so that a wait that never ends leaves the rows
    // after it their time.
    static void beginRow();
    // Waits for check to hold, looking every tenth of a second while the event loop runs; false
    // when the entry's time ran out first.
    static bool waitFor(const std::function<bool()>& check);
    // Waits for the window of the control to show on its screen (QTest::qWaitForWindowExposed).
    static bool exposed(QWidget* control);
};
