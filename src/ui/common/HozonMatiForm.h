#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The window a save shows while it waits for another writer's lock on its file (SaveLock): it says
// which file it waits for and why, and its "待たずにやめる" gives the wait up, after which the save
// is refused and what the person typed stays in their window. Closing the window (its title bar's
// close button, Alt+F4) gives the wait up the same way. It opens when a wait has lasted a moment
// and closes when the wait ends. Meanwhile the event loop runs: every window repaints and timers
// fire, and the other windows take no input (the wait window is modal); a save that starts all
// the same is refused by the lock (SaveLock), so that none runs in the middle of the first.
class HozonMatiForm : public QDialog
{
    Q_OBJECT

public:
    // How long a save waits before the window opens.
    static constexpr int ShowAfterMs = 300;

    // Makes every save of this program wait through here (SaveLock::setWaiter).
    static void install();
    // One pause of a save's wait, as SaveLock's waiter: false when the person gave up.
    static bool wait(const QString& target, int waitedMs, int pauseMs);

    // The text that names the file waited for.
    static QString waitText(const QString& target);

signals:
    void waitGivenUp();

private:
    explicit HozonMatiForm(const QString& target);
    void yameru();

    QLabel* MatiLabel = nullptr;
    QPushButton* YameruCmd = nullptr;
    bool givenUp = false;
};
