#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>

// The key presses and releases the window system hands over after a key that moves on (Enter, Tab,
// ↓ ↑, the page keys), kept back until that key has acted or the input method has answered it, then
// handed over again in their order. The program hands every key to the input method as it reads it,
// and a program that lags reads many at once: the input method then answers the letters typed after
// the key (a word shown, committed) before it hands the key back, and the word would land in the box
// the key was to leave. Kept back, the letters reach the input method once the key has moved the
// focus or the row on, so each word lands in the box it was typed in, in the order pressed. A key
// typed with Control among the keys kept back (Ctrl+A) is handed over alone the same way: the input
// method hands it back after its answers to the letters handed to it at once after it, and their
// word would land before it acts. A key waited for longer than the bound (the input method kept it
// without a word) lets the rest go on.
// A click that comes while keys are kept back waits behind them too, its press and its release
// kept in their place among the keys: it acts once the keys pressed before it have, and the keys
// pressed after it act once it has, each with the modifiers it was pressed with. A window manager's
// close request (its close button, Alt+F4, which the program never gets as keys) waits behind the
// keys the same way: the window's close acts on the words typed before it. Kept events that find no
// window of the program holding the keyboard wait for one; where another program's window took it,
// for at most the bound from the first kept event's press (the X server's time stamp): keys kept
// when the person switched away go to the window if it takes the keyboard back by then, else they
// are dropped, never kept until the person comes back.
class ImeKeyHold : public QObject
{
public:
    // Hands a key's or a mouse button's event (the window system's bytes) over again; by default
    // it is sent through the X server, and comes back marked as sent.
    using Replay = std::function<void(const QByteArray&)>;
    static void setReplay(Replay replay);

    // bound: the milliseconds a key is waited for, and an event handed over again may take to
    // come back.
    ImeKeyHold(QObject* parent, int bound);
    // Whether the key's event is kept back: while a key is waited for, and while events kept back
    // before it (or handed over again and not come back yet) are due first. One handed over again
    // is not, and counts as come back.
    bool keeps(const void* event, bool sentAgain);
    // Whether a mouse button's press or release (a core event's bytes) is kept back: while keys
    // are kept back or on their way, and while a key is waited for. A click waited for holds no
    // later click back: its press went on, and the button's next events follow it.
    bool keepsClick(const void* event);
    // Whether a window manager's close request (a client message's bytes) is kept back: as a key
    // is. The X server marks every such request as sent: one this hold handed over again is told by
    // its bytes, and counts as come back.
    bool keepsRequest(const void* event);
    // The press of the order given moves on (a click's where click): the events after it wait
    // until release(order).
    void waitFor(quint64 order, bool click = false);
    // The key of that order has acted or been answered: the events kept back go on, up to the next
    // press that moves on.
    void release(quint64 order);
    quint64 awaited() const { return waited; }

private:
    // Hands the kept events over again, in their order, up to the next that moves on.
    void handOn();
    // The X server's time stamp of the event.
    static quint32 stampOf(const QByteArray& event);
    // Whether the event is the press of a key that moves on or one typed with Control, a mouse
    // button's press, or a close request: the events after it wait until it has acted.
    static bool movesOnPress(const QByteArray& event);
    // The event's bytes as they come back however it was sent: without the sent mark and the
    // number the X server gives each event in its order.
    static QByteArray unnumbered(QByteArray event);

    int bound;
    QList<QByteArray> kept;
    // The order of the press that moves on waited for; 0 while none is.
    quint64 waited = 0;
    bool waitedClick = false;
    // Events handed over again that have not come back yet, and the number of the last handing on.
    int onTheirWay = 0;
    quint64 sent = 0;
    // The close requests handed over again that have not come back yet (unnumbered).
    QList<QByteArray> requestsSent;
    // The keys wait for a window to take the keyboard.
    bool awaitingWindow = false;
};
