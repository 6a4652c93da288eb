#include "ui/common/ImeKeyHold.h"

#include "ui/common/ImeKakutei.h"
#include "ui/common/ImeKiroku.h"
#include "ui/common/KeyboardFocus.h"
#include "ui/common/XServerTime.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
ImeKeyHold::Replay imeKeyHoldReplay;

// The X server's connection of the application; null on another window system.
xcb_connection_t* imeKeyHoldConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A window of the application that never shows and lives as long as it: the keys sent again are
// sent to it, since the window they were meant for may have closed meanwhile (a message the key
// before them closed), and the X server drops what is sent to a window that is gone. Qt hands a
// key to the window that has the keyboard when it reads it, whichever window the key names.
xcb_window_t imeKeyHoldWindow()
{
    static QWindow* window = nullptr;
    if (!window) {
        window = new QWindow;
        window->setObjectName(QStringLiteral("ImeKeyHold"));
        window->create();
    }
    return xcb_window_t(window->winId());
}

// Whether the event is a mouse button's press or release.
bool imeKeyHoldButton(const QByteArray& event)
{
    const auto type = quint8(event.at(0)) & 0x7f;
    return type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE;
}

// Sends a key's event to the application's own window, a mouse button's to the window it was
// pressed in (its place is the place in that window), a close request to the window it asks to
// close, with no mask, which the X server hands to the application that made the window: it hands
// each back to the application, marked as sent, behind what it had queued. The X server takes no
// event marked as sent already (one kept back again after it came back).
void imeKeyHoldSend(const QByteArray& event)
{
    xcb_connection_t* connection = imeKeyHoldConnection();
    if (!connection)
        return;
    if ((quint8(event.at(0)) & 0x7f) == XCB_CLIENT_MESSAGE) {
        xcb_client_message_event_t request{};
        std::memcpy(&request, event.constData(), sizeof request);
        request.response_type = XCB_CLIENT_MESSAGE;
        xcb_send_event(connection, 0, request.window, 0, reinterpret_cast<const char*>(&request));
        xcb_flush(connection);
        return;
    }
    xcb_key_press_event_t key{};
    std::memcpy(&key, event.constData(), sizeof key);
    key.response_type &= 0x7f;
    uint32_t mask = 0;
    if (!imeKeyHoldButton(event)) {
        key.event = imeKeyHoldWindow();
        mask = (key.response_type & 0x7f) == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE;
    }
    xcb_send_event(connection, 0, key.event, mask, reinterpret_cast<const char*>(&key));
    xcb_flush(connection);
}

bool imeKeyHoldCanReplay()
{
    return imeKeyHoldReplay || imeKeyHoldConnection();
}
} // namespace

void ImeKeyHold::setReplay(Replay replay)
{
    imeKeyHoldReplay = std::move(replay);
}

ImeKeyHold::ImeKeyHold(QObject* parent, int bound) : QObject(parent), bound(bound) {}

bool ImeKeyHold::keeps(const void* event, bool sentAgain)
{
    const QByteArray bytes(static_cast<const char*>(event), int(sizeof(xcb_key_press_event_t)));
    if (sentAgain && onTheirWay > 0) {
        ImeKiroku::hold(QStringLiteral("got back"), bytes, QStringLiteral("%1 on their way").arg(onTheirWay - 1));
        // Kept back ones that went on before a key that moves on come back before it. That key (or
        // click) is waited for where it reaches a box that takes the input method's words;
        // elsewhere it acts as it is read, and the rest go on after it.
        if (--onTheirWay == 0 && !movesOnPress(bytes))
            handOn();
        else if (onTheirWay == 0)
            QTimer::singleShot(0, this, [this] {
                if (waited == 0 && onTheirWay == 0)
                    handOn();
            });
        return false;
    }
    if (waited == 0 && kept.isEmpty() && onTheirWay == 0)
        return false;
    kept.append(bytes);
    ImeKiroku::hold(QStringLiteral("keeps"), bytes, QStringLiteral("waited #%1, %2 kept, %3 on their way").arg(waited).arg(kept.size()).arg(onTheirWay));
    return true;
}

bool ImeKeyHold::keepsClick(const void* event)
{
    if (kept.isEmpty() && onTheirWay == 0 && (waited == 0 || waitedClick))
        return false;
    kept.append(QByteArray(static_cast<const char*>(event), int(sizeof(xcb_button_press_event_t))));
    ImeKiroku::hold(QStringLiteral("keeps click"), kept.last(), QStringLiteral("waited #%1").arg(waited));
    return true;
}

bool ImeKeyHold::keepsRequest(const void* event)
{
    const QByteArray bytes = unnumbered(QByteArray(static_cast<const char*>(event), int(sizeof(xcb_client_message_event_t))));
    return keeps(event, requestsSent.removeOne(bytes));
}

QByteArray ImeKeyHold::unnumbered(QByteArray event)
{
    event[0] = char(event.at(0) & 0x7f);
    event[2] = event[3] = 0;
    return event;
}

void ImeKeyHold::waitFor(quint64 order, bool click)
{
    if (!imeKeyHoldCanReplay())
        return;
    waited = order;
    waitedClick = click;
    if (ImeKiroku::on())
        ImeKiroku::line(QStringLiteral("hold waits for #%1%2").arg(order).arg(click ? " (click)" : ""));
    QTimer::singleShot(bound, this, [this, order] { release(order); });
}

void ImeKeyHold::release(quint64 order)
{
    if (ImeKiroku::on())
        ImeKiroku::line(QStringLiteral("hold release #%1 (waited #%2)").arg(order).arg(waited));
    if (order == 0 || order != waited)
        return;
    waited = 0;
    waitedClick = false;
    handOn();
}

void ImeKeyHold::handOn()
{
    if (waited != 0 || kept.isEmpty())
        return;
    // Between a window that closed and the next that takes the keyboard, a key would reach no
    // window: the keys wait for one (a message closed by the key before them gives the keyboard
    // back to the window behind it), a bound at a time. Where another program's window has the
    // keyboard (the person switched to it), the wait ends at the bound from the first kept event's
    // press: the keys go to the program's window if it takes the keyboard back by then, else they
    // are dropped (the word they belonged to with them), never kept until the person comes back;
    // a click or a close request names its window and goes on.
    if (!imeKeyHoldReplay && !QGuiApplication::focusWindow()) {
        const bool elsewhere = KeyboardFocus::withAnotherProgram();
        const qint64 left = elsewhere ? bound - XServerTime::age(stampOf(kept.first())) : bound;
        if (left > 0) {
            if (!awaitingWindow) {
                awaitingWindow = true;
                const auto goOn = [this] {
                    if (std::exchange(awaitingWindow, false))
                        handOn();
                };
                connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, goOn, Qt::SingleShotConnection);
                QTimer::singleShot(int(left), this, goOn);
            }
            return;
        }
        kept.removeIf([](const QByteArray& event) {
            const auto type = quint8(event.at(0)) & 0x7f;
            return type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE;
        });
    }
    while (waited == 0 && !kept.isEmpty()) {
        const QByteArray event = kept.takeFirst();
        ++onTheirWay;
        ImeKiroku::hold(QStringLiteral("hands on"), event);
        if ((quint8(event.at(0)) & 0x7f) == XCB_CLIENT_MESSAGE)
            requestsSent.append(unnumbered(event));
        if (imeKeyHoldReplay)
            imeKeyHoldReplay(event);
        else
            imeKeyHoldSend(event);
        // The events after a key that moves on, or a click, wait for it once it has come back.
        if (movesOnPress(event))
            break;
    }
    // An event sent that never comes back (its window went away) holds nothing up for long.
    QTimer::singleShot(bound, this, [this, serial = ++sent] {
        if (serial == sent && onTheirWay > 0) {
            if (ImeKiroku::on())
                ImeKiroku::line(QStringLiteral("hold gives up on %1 on their way").arg(onTheirWay));
            onTheirWay = 0;
            requestsSent.clear();
            handOn();
        }
    });
}

quint32 ImeKeyHold::stampOf(const QByteArray& event)
{
    // A key's or a button's event carries its time after its code and number; a close request
    // carries it as its second value.
    quint32 stamp = 0;
    const bool request = (quint8(event.at(0)) & 0x7f) == XCB_CLIENT_MESSAGE;
    std::memcpy(&stamp, event.constData() + (request ? 16 : 4), sizeof stamp);
    return stamp;
}

bool ImeKeyHold::movesOnPress(const QByteArray& event)
{
    xcb_key_press_event_t key{};
    std::memcpy(&key, event.constData(), sizeof key);
    const auto type = key.response_type & 0x7f;
    return type == XCB_BUTTON_PRESS || type == XCB_CLIENT_MESSAGE
           || (type == XCB_KEY_PRESS && (ImeKakutei::movesOn(key.detail) || ImeKakutei::withControl(key.state)));
}
