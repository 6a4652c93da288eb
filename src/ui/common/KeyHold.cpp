/*
 * Filters the application's raw X events: a button press goes through to Qt and starts a hold, and
 * the key and button events after it are copied into a list instead. release(), called from
 * outside or by the timer, hands the copies to sendBack(), which posts them to the X server. They
 * come in again through nativeEventFilter(), where inFlight counts them off.
 */
#include "ui/common/KeyHold.h"

#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <utility>

namespace {
xcb_connection_t* keyHoldConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The window an event of a key or a button goes to (the two have the same layout).
xcb_window_t keyHoldWindow(const QByteArray& event)
{
    return reinterpret_cast<const xcb_key_press_event_t*>(event.constData())->event;
}
} // namespace

KeyHold::KeyHold(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool KeyHold::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE && type != XCB_BUTTON_PRESS && type != XCB_BUTTON_RELEASE)
        return false;
    if (inFlight > 0 && sent.elapsed() > 1000)
        inFlight = 0;
    // The X server sets the top bit of the type on events made by xcb_send_event, which tells a
    // returning event from a fresh one.
    const bool sentBack = (event->response_type & 0x80) != 0 && inFlight > 0;
    if (sentBack)
        --inFlight;
    const QByteArray copy(static_cast<const char*>(message), 32);
    // A returning event can be held again: with a click and a key sent back, the click starts a
    // new hold and the key waits for that one.
    if (holding) {
        held.append(copy);
        return true;
    }
    if (!sentBack && inFlight > 0) {
        // A later event read before those sent back: it goes after them.
        sendBack(copy);
        return true;
    }
    if (type == XCB_BUTTON_PRESS && keyHoldConnection()) {
        holding = true;
        // A click that reaches no control (a window a dialog blocks) is never handled.
        constexpr int clickActsWithin = 2000;
        // Both a new hold and release() raise serial: hold 1 released makes it 2, so the timer of
        // hold 1 finds no match and ends no later hold.
        QTimer::singleShot(clickActsWithin, this, [this, hold = ++serial] {
            if (serial == hold)
                release();
        });
    }
    return false;
}

void KeyHold::release()
{
    if (!holding)
        return;
    holding = false;
    ++serial;
    for (const QByteArray& event : std::exchange(held, {}))
        sendBack(event);
}

void KeyHold::sendBack(const QByteArray& event)
{
    xcb_connection_t* connection = keyHoldConnection();
    if (!connection)
        return;
    const auto type = quint8(event.at(0)) & 0x7f;
    const quint32 mask = type == XCB_KEY_PRESS     ? XCB_EVENT_MASK_KEY_PRESS
                         : type == XCB_KEY_RELEASE ? XCB_EVENT_MASK_KEY_RELEASE
                         : type == XCB_BUTTON_PRESS ? XCB_EVENT_MASK_BUTTON_PRESS
                                                    : XCB_EVENT_MASK_BUTTON_RELEASE;
    xcb_send_event(connection, 0, keyHoldWindow(event), mask, event.constData());
    xcb_flush(connection);
    // The clock starts with the first event of a batch, not with each one.
    if (inFlight++ == 0)
        sent.start();
}
