#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>

// A click and the keys typed after it act in their order, however late the program reads them.
// Qt hands each key to the input method as it reads it from the window system, and acts on a
// click only after it has read everything that came with it: a program that lags (a save to a
// slow stick) would hand the letters typed after a click to the input method for the box the
// click leaves, before the click moves the focus. From a click's press until the program has
// handled it (release(), or a bound for a click that reaches no control), the keys and the clicks
// that follow are held, then sent back to the program's window through the window system, in
// their order: it reads them after the click has acted, and hands them to the input method for
// the box the click left the focus in. Where no window system takes them back (no X connection),
// nothing is held.
class KeyHold : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit KeyHold(QObject* parent);
    // The click has acted: the held events go back to the window system, in their order; what is
    // read before they are back is sent after them.
    void release();

protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void sendBack(const QByteArray& event);

    bool holding = false;
    // Tells the bound's timer of this hold from those of holds released before.
    quint64 serial = 0;
    QList<QByteArray> held;
    // The events sent back that have not come back yet, and since when (one sent to a window
    // gone meanwhile never comes back).
    int inFlight = 0;
    QElapsedTimer sent;
};
