#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QKeyEvent;
class QWidget;

// The door of every key event of the application, before any box, cell, list or grid sees it. The
// keys a person moves and confirms with (Enter, ↓ ↑, the page keys, Tab) act at their press,
// never at their release: a key pressed before the one before it is let go (keys rolled over, the
// numeric keypad) lands where that key's press put the focus, and a held key acts once per repeat.
// - The release of such a key reaches no box: nothing acts on it.
// - A press of ↓ ↑ Enter or a page key that reaches a box while it shows a word in conversion is
//   the input method's (ImeKakutei::imeKey): it goes no further. The input method takes the
//   presses it converts, chooses or commits with; one it passes on with the word still shown acts
//   nowhere. Tab goes on: its move of the focus commits the word into its box.
// - A key held down acts in the window it was pressed in only: its repeats and its release reach
//   no other window. The key that closed a message (or any window) does nothing in the window
//   behind it, nor does the press that opened it from a box (a box's Enter that shows a message)
//   as it goes on to the box's parents once the message has closed. A repeat is a press Qt marks
//   as one, or a press at the very time of the release of that key held from another window: the
//   window system repeats a key as a release and a press of one time, which Qt marks only when it
//   sees the press waiting behind the release. A press at the time of a release whose press no
//   window saw (the input method took it) is a press anew, marked or not.
// - A key typed right after the key that closed a message (a digit after its Enter), which a
//   program that lags reads only once the message has closed, lands where the message left the
//   focus: in the box of the window behind it. The keys above (Enter, ↓ ...) do nothing there.
// - The keys that change the others (Shift, Ctrl, Alt) pass untouched.
class KeyAtPress : public QObject
{
    Q_OBJECT

public:
    // Watches the application's key events; once, before the first window opens.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyAtPress(QObject* parent);
    bool passesPress(const QWidget* box, const QKeyEvent* key);
    bool judgePress(const QWidget* box, const QKeyEvent* key);
    // The window behind the closed window of the box (a message closed by the key before the
    // one that reaches it, both read at once by a program that lags); null for a box of a window
    // that shows.
    static QWidget* windowBehind(const QWidget* box);
    // Keeps the key for the window behind the closed one, to reach its focused box once the
    // closed window is gone.
    void handBehind(QWidget* closed, QWidget* behind, const QKeyEvent* key);
    void deliverBehind(QWidget* window);
    bool passesRelease(const QWidget* box, const QKeyEvent* key);

    // Where each key was last pressed anew, whether it is down, the time of its last release
    // that came to another window while it was held, and the time of its last release whose press
    // no window saw (0: none since), and the time of its last release judged.
    struct Held
    {
        QPointer<QWidget> window;
        bool down = false;
        quint64 strayRelease = 0;
        quint64 unseenRelease = 0;
        quint64 released = 0;
    };
    QHash<int, Held> held;
    // The last presses judged (the event, its time, the box it reached first) and whether each
    // went on; a parent of that box sees the same event go on.
    struct Judged
    {
        const QKeyEvent* event = nullptr;
        quint64 time = 0;
        QPointer<const QWidget> box;
        bool passes = false;
    };
    QList<Judged> judged;
    // The closed window and the keys that reached it, in their order, for the window behind it.
    QPointer<QWidget> behindFrom;
    QList<std::shared_ptr<QKeyEvent>> behindKeys;
};
