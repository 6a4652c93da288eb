#include "ImeTyping.h"

#include "ui/common/ImeKakutei.h"
#include "ui/common/ImeKeyHold.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// Set while the input method itself commits a word (the person confirmed it).
bool imeTypingConfirms = false;

// The window system's time of the presses handed over, in milliseconds: each later than the last.
quint32 imeTypingTime = 5000;

// The X key code of a key on the keyboards of the live sessions.
quint8 imeTypingCode(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Down: return 116;
    case Qt::Key_Up: return 111;
    case Qt::Key_Return: return 36;
    case Qt::Key_Tab: return 23;
    case Qt::Key_Backspace: return 22;
    case Qt::Key_Escape: return 9;
    case Qt::Key_K: return 45;
    case Qt::Key_X: return 53;
    case Qt::Key_Alt: return 64;
    case Qt::Key_0: return 19;
    default: return key >= Qt::Key_1 && key <= Qt::Key_9 ? quint8(10 + (key - Qt::Key_1)) : 0;
    }
}

// The code of a key handed over: any letter but x stands for the word's letters, the input
// method's (k).
quint8 imeTypingLetterCode(Qt::Key key)
{
    return imeTypingCode(key >= Qt::Key_A && key <= Qt::Key_Z && key != Qt::Key_X ? Qt::Key_K : key);
}

// The window system's modifier bits of a key's state, and back.
quint16 imeTypingState(Qt::KeyboardModifiers modifiers)
{
    quint32 state = 0;
    for (const auto& [modifier, mask] : {std::pair{Qt::ShiftModifier, quint32(XCB_MOD_MASK_SHIFT)},
                                         {Qt::ControlModifier, quint32(XCB_MOD_MASK_CONTROL)},
                                         {Qt::AltModifier, quint32(XCB_MOD_MASK_1)}}) {
        if (modifiers.testFlag(modifier))
            state |= mask;
    }
    return quint16(state);
}
Qt::KeyboardModifiers imeTypingModifiers(quint16 state)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, (state & XCB_MOD_MASK_SHIFT) != 0);
    modifiers.setFlag(Qt::ControlModifier, (state & XCB_MOD_MASK_CONTROL) != 0);
    modifiers.setFlag(Qt::AltModifier, (state & XCB_MOD_MASK_1) != 0);
    return modifiers;
}

// Hands the event over to the application as the window system does, before Qt reads it.
// Whether the program took it (a filter kept it back).
bool imeTypingHandOver(void* event)
{
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event, &result);
}

// A key's press, or a button's where the code is 0.
bool imeTypingHandOver(quint8 code, quint32 time, quint16 state = 0)
{
    xcb_key_press_event_t press{};
    press.response_type = code == 0 ? XCB_BUTTON_PRESS : XCB_KEY_PRESS;
    press.detail = code;
    press.time = time;
    press.state = state;
    return imeTypingHandOver(&press);
}

// The left button's press (or release) in the middle of the box, in the place of its window.
xcb_button_press_event_t imeTypingButton(QWidget* box, bool press, quint32 time)
{
    QWindow* window = box->window()->windowHandle();
    const QPoint place = box->mapTo(box->window(), box->rect().center());
    const QPoint onScreen = window->mapToGlobal(place);
    xcb_button_press_event_t button{};
    button.response_type = press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
    button.detail = 1;
    button.time = time;
    button.event = xcb_window_t(window->winId());
    button.event_x = qint16(place.x());
    button.event_y = qint16(place.y());
    button.root_x = qint16(onScreen.x());
    button.root_y = qint16(onScreen.y());
    button.state = press ? 0 : XCB_BUTTON_MASK_1;
    return button;
}

// The code the model gives the XInput extension, whose events carry the clicks.
constexpr quint8 imeTypingXInput = 131;

// A button's press or release as the X server hands it over in XInput's terms (its window, the
// places fixed point with 16 bits of fraction, the modifiers), from the device or from the
// master pointer: the fields at their places in the protocol, with the 4 bytes the X library
// puts after the first 32.
QByteArray imeTypingXiButton(const xcb_button_press_event_t& core, quint16 device)
{
    QByteArray event(96, '\0');
    auto* bytes = reinterpret_cast<quint8*>(event.data());
    const auto put = [bytes](int offset, auto value) { std::memcpy(bytes + offset, &value, sizeof value); };
    bytes[0] = XCB_GE_GENERIC;
    bytes[1] = imeTypingXInput;
    put(4, quint32(16));
    put(8, quint16((core.response_type & 0x7f) == XCB_BUTTON_PRESS ? 4 : 5));
    put(10, device);
    put(12, quint32(core.time));
    put(16, quint32(core.detail));
    put(24, quint32(core.event));
    put(36, qint32(core.root_x) << 16);
    put(40, qint32(core.root_y) << 16);
    put(44, qint32(core.event_x) << 16);
    put(48, qint32(core.event_y) << 16);
    put(56, quint16(4));
    return event;
}

// A click's press or release handed over as the X server does it: the device's event, then the
// master pointer's; whether the program took the first (a filter kept it back).
bool imeTypingHandOverClick(const xcb_button_press_event_t& core)
{
    QByteArray device = imeTypingXiButton(core, 4);
    QByteArray master = imeTypingXiButton(core, 2);
    const bool kept = imeTypingHandOver(device.data());
    imeTypingHandOver(master.data());
    return kept;
}

// Whether the box takes the input method's words, as the input context asks the box that has the
// focus (a code box answers for itself).
bool imeTypingTakesWords(QWidget* box)
{
    if (!box)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(box, &query);
    return query.value(Qt::ImEnabled).toBool();
}

bool imeTypingMovesOn(Qt::Key key)
{
    return key == Qt::Key_Return || key == Qt::Key_Down || key == Qt::Key_Tab;
}

// The platform input context's object whose children are its questions to the input method.
class ImeTypingInputContext : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};
} // namespace

ImeTyping::ImeTyping(Method m) : method(m), context(new ImeTypingInputContext(this))
{
    ImeKakutei::setXInput(imeTypingXInput);
    QCoreApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, &ImeTyping::focusChanged);
    connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, this, &ImeTyping::cursorMoved);
}

ImeTyping::~ImeTyping()
{
    ImeKakutei::setXInput(0);
    if (replaying)
        ImeKeyHold::setReplay({});
}

void ImeTyping::typeAhead(const QList<Typed>& keys)
{
    if (!replaying) {
        replaying = true;
        // The X server hands an event sent back later, behind what it had queued.
        ImeKeyHold::setReplay([this](const QByteArray& event) {
            QTimer::singleShot(0, this, [this, event] { handedAgain(event); });
        });
    }
    QWidget* readClick = nullptr;
    for (const Typed& typed : keys) {
        imeTypingTime += 100;
        if (typed.clicked) {
            if (!imeTypingHandOverClick(imeTypingButton(typed.clicked, true, imeTypingTime)))
                readClick = typed.clicked;
            else
                imeTypingHandOverClick(imeTypingButton(typed.clicked, false, imeTypingTime + 50));
            continue;
        }
        const quint8 code = imeTypingLetterCode(typed.key);
        Q_ASSERT(code != 0);
        handedTimes[code] = imeTypingTime;
        const Handed key{typed, imeTypingTime};
        if (imeTypingHandOver(code, imeTypingTime, imeTypingState(typed.modifiers)))
            keptBack.append(key);
        else
            imeGets(key);
    }
    if (readClick)
        QTest::mouseClick(readClick->window()->windowHandle(), Qt::LeftButton, {}, readClick->mapTo(readClick->window(), readClick->rect().center()));
}

void ImeTyping::handedAgain(QByteArray event)
{
    event[0] = char(event.at(0) | 0x80);
    qintptr result = 0;
    if (QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event.data(), &result))
        return;
    xcb_key_press_event_t sent{};
    std::memcpy(&sent, event.constData(), sizeof sent);
    const auto type = sent.response_type & 0x7f;
    if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE) {
        // Qt reads the button's event in the window it names, at its place there.
        const QWindowList windows = QGuiApplication::allWindows();
        const auto window = std::find_if(windows.cbegin(), windows.cend(), [&](QWindow* w) { return xcb_window_t(w->winId()) == sent.event; });
        if (window == windows.cend())
            return;
        const QPoint place(sent.event_x, sent.event_y);
        if (type == XCB_BUTTON_PRESS)
            QTest::mousePress(*window, Qt::LeftButton, imeTypingModifiers(sent.state), place);
        else
            QTest::mouseRelease(*window, Qt::LeftButton, imeTypingModifiers(sent.state), place);
        return;
    }
    if (keptBack.isEmpty())
        return;
    // The key acts with the modifiers its event carries back.
    Handed key = keptBack.takeFirst();
    key.typed.modifiers = imeTypingModifiers(sent.state);
    imeGets(key);
}

void ImeTyping::imeGets(const Handed& key)
{
    QWidget* focus = QApplication::focusWidget();
    const quint8 code = imeTypingLetterCode(key.typed.key);
    // A key the input method does not take (a box without its words, a key that moves on with no
    // word shown) reaches the focused window with its code and time.
    // Shift+Tab reaches the window as the key back.
    const bool back = key.typed.key == Qt::Key_Tab && key.typed.modifiers.testFlag(Qt::ShiftModifier);
    const auto reaches = [key, code, back](const QString& text) {
        return [key, code, text, back] {
            QWindow* window = QGuiApplication::focusWindow();
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, back ? Qt::Key_Backtab : key.typed.key, key.typed.modifiers, code, 0,
                                imeTypingState(key.typed.modifiers), text);
                event.setTimestamp(key.time + (type == QEvent::KeyPress ? 0 : 30));
                if (window)
                    QCoreApplication::sendEvent(window, &event);
            }
        };
    };
    // The input context asks the input method only where the focused box takes its words; a key
    // it does not ask about goes on as the program reads it, in its place among the clicks.
    if (!imeTypingTakesWords(focus)) {
        const Qt::Key k = key.typed.key;
        const bool control = key.typed.modifiers.testFlag(Qt::ControlModifier);
        const char16_t a = key.typed.modifiers.testFlag(Qt::ShiftModifier) ? u'A' : u'a';
        const QString text = control                            ? QString()
                             : k >= Qt::Key_0 && k <= Qt::Key_9 ? QString(QChar(u'0' + (k - Qt::Key_0)))
                             : k >= Qt::Key_A && k <= Qt::Key_Z ? QString(QChar(a + (k - Qt::Key_A)))
                                                                : QString();
        reaches(text)();
    } else if ((imeTypingMovesOn(key.typed.key) || key.typed.modifiers.testFlag(Qt::ControlModifier)) && converting.isEmpty()) {
        // A key that moves on, or one typed with Control, with no word shown: fcitx5 replies that
        // it used the key it hands back itself; ibus that it did not, and Qt hands it on.
        answer(reaches(QString()), true, ask(method == Method::Fcitx5));
    } else if (key.typed.key == Qt::Key_Return) {
        answer([word = std::exchange(converting, {})] { commit(QApplication::focusWidget(), word); }, false, ask(true));
    } else if (!imeTypingMovesOn(key.typed.key)) {
        converting = key.typed.shown;
        answer([this, word = converting] { show(QApplication::focusWidget(), word); }, false, ask(true));
    }
}

void ImeTyping::answer(std::function<void()> step, bool handsBack, QDBusPendingCallWatcher* question)
{
    const auto replies = [question = QPointer<QDBusPendingCallWatcher>(question)] { reply(question); };
    if (method == Method::Ibus && !handsBack) {
        due.append([step, replies] {
            step();
            replies();
        });
    } else if (method == Method::Ibus || !handsBack) {
        due.append([step, replies] {
            replies();
            step();
        });
    } else {
        due.append(replies);
        handedBackDue.append(std::move(step));
    }
    if (!sending) {
        sending = true;
        QTimer::singleShot(0, this, &ImeTyping::sendDue);
    }
}

QDBusPendingCallWatcher* ImeTyping::ask(bool used)
{
    const QDBusMessage question = QDBusMessage::createMethodCall(QStringLiteral("org.nolvari.imetyping"), QStringLiteral("/context"),
                                                                 QStringLiteral("org.nolvari.imetyping"), QStringLiteral("ProcessKeyEvent"));
    auto* watcher = new QDBusPendingCallWatcher(QDBusPendingCall::fromCompletedCall(question.createReply(QVariantList{used})));
    // A call made finished would say so on the next turn of the event loop: its reply waits until
    // the model sends it.
    watcher->blockSignals(true);
    watcher->setParent(context);
    return watcher;
}

void ImeTyping::reply(QDBusPendingCallWatcher* question)
{
    if (!question)
        return;
    question->blockSignals(false);
    delete question;
}

void ImeTyping::replyOldest()
{
    while (!asked.isEmpty()) {
        if (QDBusPendingCallWatcher* question = asked.takeFirst()) {
            reply(question);
            return;
        }
    }
}

void ImeTyping::sendDue()
{
    while (!due.isEmpty())
        due.takeFirst()();
    if (handedBackDue.isEmpty()) {
        sending = false;
        return;
    }
    // fcitx5 hands the keys it passes on back through a signal of its own after its replies, and
    // they reach the window through the window system's queue: after what the program had queued
    // meanwhile, the keys it handed itself over again among them.
    QTimer::singleShot(20, this, [this] {
        while (!handedBackDue.isEmpty())
            handedBackDue.takeFirst()();
        sendDue();
    });
}

void ImeTyping::preedit(QWidget* target, const QString& text)
{
    if (method == Method::Fcitx5)
        replyOldest();
    show(target, text);
    if (method == Method::Ibus)
        replyOldest();
}

void ImeTyping::show(QWidget* target, const QString& text)
{
    const QList<QInputMethodEvent::Attribute> cursor{{QInputMethodEvent::Cursor, int(text.size()), 1, QVariant()}};
    QInputMethodEvent event(text, cursor);
    QCoreApplication::sendEvent(target, &event);
}

void ImeTyping::letter(QWidget* target, const QString& word)
{
    imeTypingTime += 100;
    imeTypingHandOver(53, imeTypingTime);  // x
    show(target, word);
}

void ImeTyping::pressed(Qt::Key key)
{
    const quint8 code = imeTypingLetterCode(key);
    Q_ASSERT(code != 0);
    imeTypingTime += 100;
    const bool kept = imeTypingHandOver(code, imeTypingTime);
    handedTimes[code] = imeTypingTime;
    // A key that moves on with no word shown comes back; the input method uses the others.
    if (!kept && imeTypingTakesWords(QApplication::focusWidget()))
        asked.append(ask(!imeTypingMovesOn(key)));
}

void ImeTyping::clicked()
{
    imeTypingTime += 100;
    imeTypingHandOver(0, imeTypingTime);
}

void ImeTyping::answersAtClick(std::function<void()> answers)
{
    // The input method has answered every key pressed once its answers are sent.
    atClick = [this, answers = std::move(answers)] {
        answers();
        while (!asked.isEmpty())
            replyOldest();
    };
}

void ImeTyping::keyActs(QWidget* target, Qt::Key key)
{
    replyOldest();
    const quint8 code = imeTypingCode(key);
    QWindow* window = target->window()->windowHandle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, code, 0, 0);
        event.setTimestamp(handedTimes.value(code) + (type == QEvent::KeyPress ? 0 : 30));
        QCoreApplication::sendEvent(window, &event);
    }
}

void ImeTyping::commit(QWidget* target, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    imeTypingConfirms = true;
    QCoreApplication::sendEvent(target, &event);
    imeTypingConfirms = false;
}

void ImeTyping::erase(QWidget* target)
{
    // The window system hands the BackSpace over; the input method takes it.
    pressed(Qt::Key_Backspace);
    withdraw(target);
}

void ImeTyping::withdraw(QWidget* target)
{
    replyOldest();
    const QString shown = pending;
    QInputMethodEvent hidden(QString(), {});
    withdrawing = true;
    QCoreApplication::sendEvent(target, &hidden);
    withdrawing = false;
    if (method == Method::Ibus)
        pending = shown;
}

void ImeTyping::reset(QWidget* target)
{
    const QString held = pending;
    QInputMethodEvent hidden(QString(), {});
    withdrawing = true;
    QCoreApplication::sendEvent(target, &hidden);
    withdrawing = false;
    if (method == Method::Ibus && !held.isEmpty())
        commit(target, held);
}

void ImeTyping::keyClick(QWidget* target, Qt::Key key)
{
    // The window system hands a key to the box's window, which hands it on to its focused box.
    QWindow* window = target->window()->windowHandle();
    const bool taken = target == box && !pending.isEmpty()
                       && QList<Qt::Key>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Enter, Qt::Key_PageDown,
                                         Qt::Key_PageUp}.contains(key);
    if (!taken) {
        QTest::keyClick(window, key);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        commit(target, pending);
    QTest::keyRelease(window, key);
}

void ImeTyping::keyHandedBackLate(QWidget* target, Qt::Key key, const QString& word, KeyOrder order, bool timed,
                                  bool coded)
{
    imeTypingTime += 1000;
    const quint8 code = imeTypingCode(key);
    const quint32 keyTime = order == KeyOrder::Before ? imeTypingTime : imeTypingTime + 24;
    if (order == KeyOrder::Before)
        imeTypingHandOver(code, keyTime);
    imeTypingHandOver(45, imeTypingTime + 12);  // the word's first letter, k
    preedit(target, word);
    if (order == KeyOrder::After)
        imeTypingHandOver(code, keyTime);
    QWindow* window = target->window()->windowHandle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, coded ? code : 0, 0, 0);
        event.setTimestamp(timed ? keyTime + (type == QEvent::KeyPress ? 0 : 30) : 0);
        QCoreApplication::sendEvent(window, &event);
        QCoreApplication::processEvents();
    }
}

void ImeTyping::sendLateCopy(const QString& word)
{
    QTimer::singleShot(0, this, [this, word] {
        QObject* focus = QGuiApplication::focusObject();
        if (!focus)
            return;
        QInputMethodEvent copy;
        copy.setCommitString(word);
        sendingCopy = true;
        QCoreApplication::sendEvent(focus, &copy);
        sendingCopy = false;
    });
}

bool ImeTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && atClick)
        QTimer::singleShot(0, this, std::exchange(atClick, {}));
    // The word the box shows, whoever sent it: a commit by the program empties it here too.
    if (event->type() == QEvent::InputMethod && !sendingCopy) {
        const auto* typed = static_cast<QInputMethodEvent*>(event);
        // The program hiding the word (an event that shows and commits nothing) leaves it with
        // the input method, which still converts it.
        if (!withdrawing && typed->preeditString().isEmpty() && typed->commitString().isEmpty())
            return QObject::eventFilter(watched, event);
        if (method == Method::Ibus && !imeTypingConfirms && !pending.isEmpty() && typed->commitString() == pending)
            sendLateCopy(pending);
        box = watched;
        pending = typed->preeditString();
    }
    return QObject::eventFilter(watched, event);
}

void ImeTyping::cursorMoved()
{
    if (QWindow* window = QGuiApplication::focusWindow())
        candidates = window->mapToGlobal(QGuiApplication::inputMethod()->cursorRectangle().toRect().bottomLeft());
}

void ImeTyping::focusChanged()
{
    if (!box || pending.isEmpty() || QGuiApplication::focusObject() == box)
        return;
    QInputMethodEvent committed;
    committed.setCommitString(pending);
    QCoreApplication::sendEvent(box, &committed);
}

#include "ImeTyping.moc"
