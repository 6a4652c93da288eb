#include "EntryTime.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {

// The end of a run needs this much of the entry's time: the failure told, the processes of a
// desktop session ended (each given up to 15 s to end).
constexpr qint64 entryTimeKeptForTheEnd = 60000;

// Started with the test program.
const QElapsedTimer entryTimeStart = [] {
    QElapsedTimer started;
    started.start();
    return started;
}();

qint64 entryTimeLimit()
{
    bool number = false;
    const qint64 seconds = qEnvironmentVariableIntValue("NOLVARI_TEST_LIMIT", &number);
    return (number && seconds > 0 ? seconds : 900) * 1000;
}

// The entry's time at which the current row's waits end (none before a row begins).
qint64 entryTimeRowEnd = -1;

} // namespace

int EntryTime::remaining()
{
    const qint64 now = entryTimeStart.elapsed();
    qint64 left = entryTimeLimit() - entryTimeKeptForTheEnd - now;
    if (entryTimeRowEnd >= 0)
        left = std::min(left, entryTimeRowEnd - now);
    return int(std::max<qint64>(0, left));
}

void EntryTime::beginRow()
{
    entryTimeRowEnd = entryTimeStart.elapsed() + entryTimeLimit() / 4;
}

bool EntryTime::waitFor(const std::function<bool()>& check)
{
    return QTest::qWaitFor(check, remaining());
}

bool EntryTime::exposed(QWidget* control)
{
    return QTest::qWaitForWindowExposed(control->window(), remaining());
}
