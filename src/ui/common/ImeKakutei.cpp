#include "ui/common/ImeKakutei.h"

#include "ui/common/ImeHenji.h"
#include "ui/common/ImeKeyHold.h"
#include "ui/common/ImeKiroku.h"
#include "ui/common/KeyboardFocus.h"
#include "ui/common/XServerTime.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTransform>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

ImeKakutei::ImeKakutei(QObject* parent)
    : QObject(parent), hold(new ImeKeyHold(this, answersWithin)), henji(new ImeHenji(this))
{
    clock.start();
    connect(henji, &ImeHenji::asked, this, &ImeKakutei::askedAbout);
    connect(henji, &ImeHenji::replied, this, &ImeKakutei::repliedAbout);
    // The code of the XInput extension, whose events carry the program's clicks.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        const char name[] = "XInputExtension";
        xcb_query_extension_reply_t* reply =
            xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr);
        xinput = reply && reply->present ? reply->major_opcode : 0;
        std::free(reply);
        const auto atom = [connection](const char* atomName) {
            xcb_intern_atom_reply_t* named =
                xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(std::strlen(atomName)), atomName), nullptr);
            const quint32 value = named ? named->atom : 0;
            std::free(named);
            return value;
        };
        wmProtocols = atom("WM_PROTOCOLS");
        wmDeleteWindow = atom("WM_DELETE_WINDOW");
    }
    parent->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    if (auto* app = qobject_cast<QApplication*>(parent))
        connect(app, &QApplication::focusChanged, this, &ImeKakutei::focusMoved);
}

ImeKakutei* ImeKakutei::watcher()
{
    static QPointer<ImeKakutei> instance;
    if (!instance)
        instance = new ImeKakutei(QCoreApplication::instance());
    return instance;
}

void ImeKakutei::install()
{
    watcher();
}

void ImeKakutei::commit()
{
    ImeKakutei* w = watcher();
    if (!w->box || w->text.isEmpty())
        return;
    // The box receives the word as the input method would send it; passing through the filter, it
    // becomes the landed word. The input method, asked to commit it instead, would do so at once
    // (Qt's ibus context), at its reset (fcitx5) or not at all, and ibus would send it again later.
    w->landIn(w->box, w->text);
    QGuiApplication::inputMethod()->reset();
    w->ask();
}

void ImeKakutei::landIn(QObject* target, const QString& word)
{
    // The word the input method finishes for keys typed before the focus moved, where part of it
    // landed as the focus moved, takes that part's place: the word lands once, whole.
    const auto* widget = qobject_cast<const QWidget*>(target);
    const bool replaces = partial.box == target && widget && !partial.word.isEmpty() && owner(nullptr) == target
                          && widget->inputMethodQuery(Qt::ImTextBeforeCursor).toString().endsWith(partial.word);
    QInputMethodEvent committed;
    if (replaces)
        committed.setCommitString(word, -int(partial.word.size()), int(partial.word.size()));
    else
        committed.setCommitString(word);
    partial = {target, word};
    const bool wasOwn = std::exchange(ownEvent, true);
    QCoreApplication::sendEvent(target, &committed);
    ownEvent = wasOwn;
}

void ImeKakutei::setXInput(quint8 code)
{
    watcher()->xinput = code;
}

void ImeKakutei::commitIn(const QWidget* box)
{
    if (box && watcher()->box == box)
        commit();
}

bool ImeKakutei::staleCopy(const QInputMethodEvent* event) const
{
    if (!event->preeditString().isEmpty() || event->replacementLength() != 0 || event->commitString().isEmpty())
        return false;
    return event->commitString() == landed || event->commitString() == erased;
}

bool ImeKakutei::resetTookWord() const
{
    return asked.open && handedCount == asked.at && !asked.afterErase;
}

bool ImeKakutei::erases(quint32 code)
{
    // The key codes of X servers on Linux (the kernel's codes, plus 8).
    constexpr quint32 backSpace = 22;
    constexpr quint32 escape = 9;
    constexpr quint32 deleteKey = 119;
    return code == backSpace || code == escape || code == deleteKey;
}

bool ImeKakutei::movesOn(quint32 code)
{
    constexpr quint32 keys[] = {36 /* Return */, 104 /* keypad Enter */, 23 /* Tab */, 116 /* Down */,
                                111 /* Up */, 112 /* Prior */, 117 /* Next */};
    return std::find(std::begin(keys), std::end(keys), code) != std::end(keys);
}

bool ImeKakutei::withControl(quint16 state)
{
    return (state & XCB_MOD_MASK_CONTROL) != 0;
}

quint32 ImeKakutei::xCode(const QKeyEvent* key)
{
    if (key->nativeScanCode())
        return key->nativeScanCode();
    switch (key->key()) {
    case Qt::Key_Return: return 36;
    case Qt::Key_Enter: return 104;
    case Qt::Key_Tab: return 23;
    case Qt::Key_Down: return 116;
    case Qt::Key_Up: return 111;
    case Qt::Key_PageUp: return 112;
    case Qt::Key_PageDown: return 117;
    default: return 0;
    }
}

bool ImeKakutei::spells(quint32 code)
{
    // Shift, Control, Alt, the Windows key and Caps Lock change letters; they are none.
    constexpr quint32 modifiers[] = {50, 62, 37, 105, 64, 108, 133, 134, 66};
    return code != 0 && !movesOn(code) && !erases(code)
           && std::find(std::begin(modifiers), std::end(modifiers), code) == std::end(modifiers);
}

qsizetype ImeKakutei::keyBeforeWord() const
{
    qsizetype key = -1;
    for (qsizetype i = 0; i < handed.size(); ++i) {
        const HandedPress& press = handed.at(i);
        if (press.order <= wordsUpTo || press.code == 0 || press.arrived)
            continue;
        if (key < 0 && !movesOn(press.code))
            return -1;
        if (key < 0)
            key = i;
        else if (spells(press.code))
            return key;
    }
    return -1;
}

void ImeKakutei::endWord()
{
    // The word's first letter, then the first Enter after it the input method kept.
    bool spelt = false;
    for (const HandedPress& press : std::as_const(handed)) {
        if (press.order <= wordsUpTo || press.code == 0 || press.arrived)
            continue;
        spelt = spelt || spells(press.code);
        if (spelt && (press.code == 36 || press.code == 104)) {
            wordsUpTo = press.order;
            return;
        }
    }
    wordsUpTo = handedCount;
}

bool ImeKakutei::waitsForKey(QObject* watched, const QInputMethodEvent* event)
{
    if (ownEvent || event->commitString().isEmpty() || !event->preeditString().isEmpty() || event->replacementLength() != 0)
        return false;
    if (!awaited.word.isEmpty() && awaited.from == watched) {
        // Another word of letters typed after the key, before it came back.
        awaited.word += event->commitString();
        endWord();
        return true;
    }
    landAwaited(false);
    const qsizetype index = keyBeforeWord();
    endWord();
    if (index < 0)
        return false;
    const HandedPress& key = handed.at(index);
    awaited = {watched, event->commitString(), key.code, key.time, key.order, awaited.serial + 1};
    if (watched == box && !text.isEmpty())
        hide(watched);
    landed.clear();
    erased.clear();
    asked.open = false;
    // The bound: a key the input method kept never comes; the word then lands where it went.
    constexpr int keyComesBackWithin = 1500;
    QTimer::singleShot(keyComesBackWithin, this, [this, serial = awaited.serial] {
        if (awaited.serial == serial)
            landAwaited(false);
    });
    return true;
}

void ImeKakutei::landAwaited(bool atFocus)
{
    const Awaited word = std::exchange(awaited, Awaited{{}, {}, 0, 0, 0, awaited.serial});
    QWidget* from = qobject_cast<QWidget*>(word.from.data());
    if (word.word.isEmpty() || !from)
        return;
    QWidget* focus = QApplication::focusWidget();
    const bool focusTakes = atFocus && focus && focus->window() == from->window()
                            && focus->testAttribute(Qt::WA_InputMethodEnabled);
    landIn(focusTakes ? focus : from, word.word);
    landed = word.word;
}

void ImeKakutei::keyArrived(const QKeyEvent* key, quint64 order)
{
    const quint32 code = xCode(key);
    const auto time = quint32(key->timestamp());
    if (!awaited.word.isEmpty() && code == awaited.code && (time == 0 || time == awaited.time)) {
        order = awaited.order;
        QTimer::singleShot(0, this, [this, serial = awaited.serial] {
            if (awaited.serial == serial)
                landAwaited(true);
        });
    } else if (!awaited.word.isEmpty() && order > awaited.order) {
        // The awaited key was kept by the input method: the word lands where it went first.
        landAwaited(false);
    }
    for (HandedPress& press : handed) {
        if (press.order == order)
            press.arrived = true;
    }
    if (order == 0)
        return;
    // The input method takes the keys in their order: one it hands back has been preceded by its
    // replies about the keys before.
    for (HandedPress& press : handed) {
        if (press.order < order && press.code != 0)
            press.answered = true;
    }
    if (awaiting && !answerDue(awaitingUpTo))
        awaiting->quit();
}

bool ImeKakutei::answerDue(quint64 upTo) const
{
    // The bound runs from the key's handing over, or from the input method's last reply while it
    // replies about the keys read before (a program that lagged hands it many at once).
    const qint64 now = clock.elapsed();
    return std::any_of(handed.cbegin(), handed.cend(), [&](const HandedPress& press) {
        return press.asked && !press.answered && !press.arrived && press.order <= upTo
               && now - std::max(press.read, lastReply) < answersWithin;
    });
}

void ImeKakutei::askedAbout(quint64 order)
{
    if (ImeKiroku::on())
        ImeKiroku::line(QStringLiteral("asked #%1 words %2").arg(order).arg(wordsChanged));
    for (HandedPress& press : handed) {
        if (press.order == order) {
            press.asked = true;
            press.wordsAtAsk = wordsChanged;
        }
    }
}

void ImeKakutei::repliedAbout(quint64 order, bool used)
{
    if (ImeKiroku::on())
        ImeKiroku::line(QStringLiteral("replied #%1 used %2 words %3").arg(order).arg(used).arg(wordsChanged));
    lastReply = clock.elapsed();
    for (HandedPress& press : handed) {
        if (press.order == order) {
            press.answered = true;
            press.used = used;
        }
    }
    settleHold();
    // What the input method sent with its reply (fcitx5 sends the word's new state right after
    // it) reaches its box first.
    if (awaiting && !answerDue(awaitingUpTo))
        QMetaObject::invokeMethod(awaiting, &QEventLoop::quit, Qt::QueuedConnection);
}

void ImeKakutei::awaitAnswers(quint64 upTo)
{
    if (awaiting || !answerDue(upTo))
        return;
    QEventLoop loop;
    // The loop ends when every key is answered, or when the input method has replied to nothing
    // for the bound.
    QTimer bound;
    connect(&bound, &QTimer::timeout, &loop, [&] {
        if (!answerDue(upTo))
            loop.quit();
    });
    bound.start(100);
    awaiting = &loop;
    awaitingUpTo = upTo;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    awaiting = nullptr;
    for (HandedPress& press : handed) {
        if (press.order <= upTo)
            press.answered = true;
    }
    settleHold();
}

void ImeKakutei::ask()
{
    asked = {true, handedCount, false};
    for (auto it = handed.crbegin(); it != handed.crend(); ++it) {
        if (it->code != 0) {
            asked.afterErase = erases(it->code);
            break;
        }
    }
}

quint64 ImeKakutei::handedOrder(quint32 code, quint32 time) const
{
    // fcitx5 hands a key back without its time: the last press of that key stands for it.
    for (auto it = handed.crbegin(); it != handed.crend(); ++it) {
        if (it->code == code && (time == 0 || it->time == time))
            return it->order;
    }
    return 0;
}

QObject* ImeKakutei::owner(QObject* watched) const
{
    const bool leftBehind = moved.from && watched != moved.from && handedCount == moved.at && actingTime == moved.time;
    return leftBehind ? moved.from.data() : watched;
}

void ImeKakutei::keepWithOwner(QObject* owner, const QInputMethodEvent* event)
{
    if (staleCopy(event))
        return;
    if (withdrawn(owner, event) && resetTookWord()) {
        commit();
        return;
    }
    if (!event->commitString().isEmpty()) {
        // The word committed lands in its own box; passing through the filter, it is noted there.
        landIn(owner, event->commitString());
        return;
    }
    note(owner, event);
}

bool ImeKakutei::keysUnanswered(quint64 upTo) const
{
    return std::any_of(handed.cbegin(), handed.cend(),
                       [&](const HandedPress& press) { return press.code != 0 && press.order > answeredAt && press.order <= upTo; });
}

void ImeKakutei::focusMoved(QWidget* old, QWidget* now)
{
    if (ImeKiroku::on())
        ImeKiroku::line(QStringLiteral("focus %1 -> %2").arg(ImeKiroku::name(old), ImeKiroku::name(now)));
    if (!old || old == now)
        return;
    const quint64 at = acting ? acting : handedCount;
    // Only a box that had keys typed into it that the input method has not answered yet.
    moved = keysUnanswered(at) ? Moved{old, at, actingTime} : Moved{};
    ask();
}

bool ImeKakutei::withdrawn(const QObject* watched, const QInputMethodEvent* event) const
{
    return watched == box && !text.isEmpty() && event->preeditString().isEmpty() && event->commitString().isEmpty()
           && event->replacementLength() == 0;
}

void ImeKakutei::note(QObject* watched, const QInputMethodEvent* event)
{
    // A word committed from the preedit its box showed is landed; any other word committed, or a
    // new preedit, is new typing.
    if (!event->commitString().isEmpty())
        landed = watched == box && event->commitString() == text ? event->commitString() : QString();
    if (!event->preeditString().isEmpty())
        landed.clear();
    // The preedit taken away with nothing committed, the keyboard still here: the person erased
    // the word. A new word, or any word committed, ends it. Either ends the program's request.
    if (withdrawn(watched, event) || !event->commitString().isEmpty())
        asked.open = false;
    if (withdrawn(watched, event))
        erased = text;
    else if (!event->preeditString().isEmpty() || !event->commitString().isEmpty())
        erased.clear();
    // A word shows where none did: the presses handed over until now came before it.
    if ((watched != box || text.isEmpty()) && !event->preeditString().isEmpty())
        wordBegan = handedCount;
    // Each event replaces the box's preedit with its own (none when it only commits).
    box = watched;
    text = event->preeditString();
    attributes = event->attributes();
}

bool ImeKakutei::holdsPreedit(const QWidget* window) const
{
    const auto* widget = qobject_cast<const QWidget*>(box.data());
    return widget && !text.isEmpty() && (widget == window || window->isAncestorOf(widget));
}

void ImeKakutei::release(QWidget* window)
{
    ImeKakutei* w = watcher();
    if (auto* from = qobject_cast<QWidget*>(w->awaited.from.data()); from && (from == window || window->isAncestorOf(from)))
        w->landAwaited(false);
    if (watcher()->holdsPreedit(window))
        commit();
    // Code boxes, whose input method is off, included: a box's handlers may write into the window.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_InputMethodEnabled) || qobject_cast<QLineEdit*>(child))
            child->blockSignals(true);
    }
}

bool ImeKakutei::holdsWord(const QObject* watched) const
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget ? holdsPreedit(widget) : watched && watched == box && !text.isEmpty();
}

bool ImeKakutei::pressedBeforeWord(const QKeyEvent* key) const
{
    const quint32 code = xCode(key);
    const quint64 order = code ? handedOrder(code, quint32(key->timestamp())) : 0;
    return order != 0 && order <= wordBegan;
}

bool ImeKakutei::imeKey(const QObject* box, const QEvent* event)
{
    const ImeKakutei* w = watcher();
    return event->type() == QEvent::KeyPress && w->holdsWord(box) && !w->pressedBeforeWord(static_cast<const QKeyEvent*>(event));
}

bool ImeKakutei::carries()
{
    return !watcher()->carried.text.isEmpty();
}

void ImeKakutei::carry(QObject* watched)
{
    // A key of the word shown before (a held key's earlier repeat) is carried already.
    if (carried.text.isEmpty())
        QTimer::singleShot(0, this, &ImeKakutei::showCarried);
    carried = {box, text, attributes, wordBegan};
    hide(watched);
}

void ImeKakutei::hide(QObject* watched)
{
    QInputMethodEvent hidden(QString(), {});
    hiding = true;
    QCoreApplication::sendEvent(watched, &hidden);
    hiding = false;
    box = nullptr;
    text.clear();
    attributes.clear();
}

void ImeKakutei::showCarried()
{
    const Carried word = std::exchange(carried, {});
    QWidget* focus = QApplication::focusWidget();
    QWidget* from = qobject_cast<QWidget*>(word.from.data());
    if (word.text.isEmpty() || !from)
        return;
    const bool focusTakes = focus && focus->window() == from->window() && focus->testAttribute(Qt::WA_InputMethodEnabled);
    if (word.committed) {
        // Committed while the key acted: it lands once, where the key left the focus (or in its
        // own box, the focus gone elsewhere), and the input method's late copy of it is dropped.
        QInputMethodEvent committed;
        committed.setCommitString(word.text);
        QCoreApplication::sendEvent(focusTakes ? focus : from, &committed);
        landed = word.text;
        return;
    }
    if (!focusTakes)
        return;
    QInputMethodEvent shown(word.text, word.attributes);
    QCoreApplication::sendEvent(focus, &shown);
    wordBegan = word.began;
}

bool ImeKakutei::keepsCarried(const QObject* watched, const QInputMethodEvent* event)
{
    if (carried.text.isEmpty() || watched != carried.from || event->commitString() != carried.text
        || !event->preeditString().isEmpty() || event->replacementLength() != 0)
        return false;
    carried.committed = true;
    return true;
}

bool ImeKakutei::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & 0x7f;
    // The X server marks an event sent by a client, as the keys and clicks kept back are sent again.
    const bool sent = (event->response_type & 0x80) != 0;
    // Whatever the input context asks the input method from now on is about this event.
    henji->handing(0);
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    quint32 time = press->time;
    const bool button = type == XCB_GE_GENERIC && clickOf(message, time, true);
    if (!sent && (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE || type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE || button))
        XServerTime::note(time);
    ImeKiroku::xEvent(message, sent);
    if ((type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) && hold->keeps(message, sent))
        return true;
    if ((type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE) && (sent ? hold->keeps(message, true) : hold->keepsClick(message)))
        return true;
    if (type == XCB_CLIENT_MESSAGE)
        return closeRequest(message) && hold->keepsRequest(message);
    if (type == XCB_GE_GENERIC) {
        bool kept = false;
        if (buttonCopy(message, kept))
            return kept;
        if (const QByteArray core = coreButton(message); !core.isEmpty() && hold->keepsClick(core.constData())) {
            lastButton.kept = true;
            return true;
        }
    }
    if (type == XCB_GE_GENERIC && !clickOf(message, time))
        return false;
    if (ImeKiroku::on() && type == XCB_GE_GENERIC)
        ImeKiroku::line(QStringLiteral("x xi click time %1").arg(time));
    if (type != XCB_KEY_PRESS && type != XCB_BUTTON_PRESS && type != XCB_GE_GENERIC)
        return false;
    // A key press and a button press have the same layout; a click is told by its code 0.
    // A few dozen presses cover every key still on its way back from the input method.
    if (handed.size() >= 64)
        handed.removeFirst();
    const quint32 code = type == XCB_KEY_PRESS ? quint32(press->detail) : 0U;
    handed.append({time, code, ++handedCount, clock.elapsed()});
    if (ImeKiroku::on())
        ImeKiroku::line(QStringLiteral("handed #%1 code %2 time %3").arg(handedCount).arg(code).arg(time));
    if (code != 0)
        henji->handing(handedCount);
    // The keys after a key that moves on, or after a click, wait until it has acted: a click moves
    // the focus, and the next word goes to the box clicked. A click while keys are kept back waits
    // behind them (the hold keeps it). Only where the input method gets the keys: elsewhere Qt
    // keeps their order, and a key typed right after the one that closed a message reaches the
    // window behind it (KeyAtPress). A click into a box that takes the input method's words holds
    // the keys after it wherever the focus was: the input method would get none of the letters
    // typed at once after a click from 耳標番号 into 名号. A key typed with Control that was kept
    // back (the program is behind) waits the same way: fcitx5 hands it back after the word of the
    // letters typed after it, and Ctrl+A then selected that word where it was to select the box's
    // old text, which stayed.
    if (code == 0 ? hold->awaited() == 0 && clickHolds(message, type)
                  : (movesOn(code) || (sent && withControl(press->state))) && focusTakesWords())
        hold->waitFor(handedCount, code == 0);
    return false;
}

bool ImeKakutei::buttonCopy(const void* message, bool& kept)
{
    // The XInput event's type, time, button, window and place on the screen.
    const auto* bytes = static_cast<const quint8*>(message);
    quint16 kind = 0;
    std::memcpy(&kind, bytes + 8, sizeof kind);
    constexpr quint16 buttonPress = 4;
    constexpr quint16 buttonRelease = 5;
    if (xinput == 0 || bytes[1] != xinput || (kind != buttonPress && kind != buttonRelease))
        return false;
    QByteArray key(reinterpret_cast<const char*>(bytes + 8), 2);
    key += QByteArray(reinterpret_cast<const char*>(bytes + 12), 16);
    key += QByteArray(reinterpret_cast<const char*>(bytes + 36), 8);
    if (key == lastButton.key) {
        kept = lastButton.kept;
        // The pair is done: a later click alike (the same time and place) is another one.
        lastButton.key.clear();
        return true;
    }
    lastButton = {key, false};
    return false;
}

bool ImeKakutei::clickHolds(const void* message, quint8 type) const
{
    // The window the click names and its place there: a core event's, or an XInput event's (fixed
    // point, 16 bits of fraction).
    const auto* core = static_cast<const xcb_button_press_event_t*>(message);
    xcb_window_t target = core->event;
    QPoint place(core->event_x, core->event_y);
    if (type == XCB_GE_GENERIC) {
        const auto* bytes = static_cast<const quint8*>(message);
        qint32 x = 0;
        qint32 y = 0;
        std::memcpy(&target, bytes + 24, sizeof target);
        std::memcpy(&x, bytes + 44, sizeof x);
        std::memcpy(&y, bytes + 48, sizeof y);
        place = QPoint(x >> 16, y >> 16);
    }
    QWidget* window = QWidget::find(WId(target));
    // A click on a window that a modal window blocks (neither that window nor one it opened)
    // reaches no window.
    if (const QWidget* modal = QApplication::activeModalWidget(); window && modal) {
        const QWidget* opener = window;
        while (opener && opener != modal)
            opener = opener->parentWidget();
        if (!opener)
            return false;
    }
    if (focusTakesWords())
        return true;
    QWidget* clicked = window ? window->childAt(place) : nullptr;
    return clicked && clicked->isEnabled() && clicked->focusPolicy() & Qt::ClickFocus && takesWords(clicked);
}

bool ImeKakutei::focusTakesWords()
{
    return takesWords(QGuiApplication::focusObject());
}

bool ImeKakutei::takesWords(QObject* box)
{
    // As the input context asks the box that has the focus (a code box answers for itself).
    if (!box)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(box, &query);
    return query.value(Qt::ImEnabled).toBool();
}

QByteArray ImeKakutei::coreButton(const void* message) const
{
    // An XInput 2 event as the protocol lays it out, but for the 4 bytes the X library puts after
    // the first 32 (the event's place in the order of all): its type, time, button and windows, then
    // its places on the screen and in the window (fixed point, 16 bits of fraction) and the
    // modifiers in effect.
    const auto* bytes = static_cast<const quint8*>(message);
    quint16 kind = 0;
    quint32 length = 0;
    std::memcpy(&kind, bytes + 8, sizeof kind);
    std::memcpy(&length, bytes + 4, sizeof length);
    constexpr quint16 buttonPress = 4;
    constexpr quint16 buttonRelease = 5;
    if (xinput == 0 || bytes[1] != xinput || (kind != buttonPress && kind != buttonRelease) || length * 4 < 48)
        return {};
    const auto field = [bytes](int offset) {
        quint32 value = 0;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    };
    const quint32 button = field(16);
    // The wheel's turns are no clicks, and go on at once.
    if (button == 0 || button > 255 || (button >= 4 && button <= 7))
        return {};
    const auto place = [&](int offset) { return qint16(qint32(field(offset)) >> 16); };
    xcb_button_press_event_t core{};
    core.response_type = kind == buttonPress ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
    core.detail = quint8(button);
    core.time = field(12);
    core.root = field(20);
    core.event = field(24);
    core.child = field(28);
    core.root_x = place(36);
    core.root_y = place(40);
    core.event_x = place(44);
    core.event_y = place(48);
    // The modifiers, and at a release the button let go, which was down.
    core.state = quint16(field(76) & 0xff);
    if (kind == buttonRelease && button <= 5)
        core.state |= quint16(XCB_BUTTON_MASK_1 << (button - 1));
    core.same_screen = 1;
    return QByteArray(reinterpret_cast<const char*>(&core), int(sizeof core));
}

bool ImeKakutei::closeRequest(const void* message) const
{
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    return wmProtocols != 0 && request->format == 32 && request->type == wmProtocols && request->data.data32[0] == wmDeleteWindow;
}

bool ImeKakutei::clickOf(const void* message, quint32& time, bool orRelease) const
{
    // An XInput 2 event: its extension's code, its type, its time and its button, as the protocol
    // lays them out.
    const auto* bytes = static_cast<const quint8*>(message);
    constexpr quint16 buttonPress = 4;
    constexpr quint16 buttonRelease = 5;
    quint16 kind = 0;
    quint32 button = 0;
    quint32 stamp = 0;
    std::memcpy(&kind, bytes + 8, sizeof kind);
    std::memcpy(&stamp, bytes + 12, sizeof stamp);
    std::memcpy(&button, bytes + 16, sizeof button);
    // Buttons 4 to 7 turn the wheel: no click.
    const bool click = xinput != 0 && bytes[1] == xinput && (kind == buttonPress || (orRelease && kind == buttonRelease))
                       && (button < 4 || button > 7);
    if (click)
        time = stamp;
    return click;
}

void ImeKakutei::settleHold()
{
    // The key has acted where it reached a window, or where the input method used it on the word
    // (the Enter that committed it: a word committed or changed since the key was asked). A key the
    // input method says it used but hands back itself (fcitx5's Enter with no word shown) acts as
    // it reaches the window: the keys after it would otherwise reach the box it is to leave.
    const quint64 key = hold->awaited();
    const bool done = key != 0 && std::any_of(handed.cbegin(), handed.cend(), [&](const HandedPress& press) {
        return press.order == key && press.code != 0
               && (press.arrived || (press.answered && press.used && wordsChanged > press.wordsAtAsk));
    });
    if (done)
        QTimer::singleShot(0, hold, [held = hold, key] { held->release(key); });
}

void ImeKakutei::followFocus(const QWidget* moved)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == moved || !moved->isAncestorOf(focus) || !focus->testAttribute(Qt::WA_InputMethodEnabled))
        return;
    // The box's place in its window, as Qt gives it when the box itself moves.
    const QPoint place = focus->mapTo(focus->window(), QPoint());
    QInputMethod* im = QGuiApplication::inputMethod();
    im->setInputItemTransform(QTransform::fromTranslate(place.x(), place.y()));
    im->setInputItemRectangle(focus->rect());
    im->update(Qt::ImCursorRectangle);
}

bool ImeKakutei::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::InputMethod: {
        if (hiding)
            break;
        const auto* typed = static_cast<QInputMethodEvent*>(event);
        ImeKiroku::word(watched, typed, ownEvent);
        if (!ownEvent) {
            answeredAt = handedCount;
            if (!typed->commitString().isEmpty() || typed->preeditString() != (watched == box ? text : QString())) {
                ++wordsChanged;
                settleHold();
            }
        }
        if (keepsCarried(watched, typed))
            return true;
        // The input method has gone on with the word: it shows where the input method sends it. An
        // event that shows and commits nothing tells nothing new (ibus sends one at many keys).
        if (!typed->preeditString().isEmpty() || !typed->commitString().isEmpty())
            carried = {};
        if (QObject* about = owner(watched); about != watched) {
            keepWithOwner(about, typed);
            return true;
        }
        if (staleCopy(typed) || waitsForKey(watched, typed))
            return true;
        // The input method takes the word back because another program's window has the keyboard
        // (Qt has not told the window yet), or because its context was reset (no key was pressed
        // that could have erased it): it lands in its box as when the window loses it. fcitx5
        // forgets the word of a reset context; ibus commits it right after, a copy then dropped.
        if (withdrawn(watched, typed) && (KeyboardFocus::leftApplication() || resetTookWord())) {
            commit();
            return true;
        }
        note(watched, typed);
        break;
    }
    case QEvent::KeyPress: {
        // A key that reaches a box is typed, not converted: what the input method sends next is new.
        landed.clear();
        const auto* key = static_cast<QKeyEvent*>(event);
        const quint32 code = xCode(key);
        const quint64 order = code ? handedOrder(code, quint32(key->timestamp())) : 0;
        ImeKiroku::key(watched, order, key);
        keyArrived(key, order);
        settleHold();
        acting = order ? order : handedCount;
        actingTime = key->timestamp();
        // A line edit's Enter asks the input method to commit.
        if (qobject_cast<QLineEdit*>(watched) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            ask();
        if (watched != box || text.isEmpty())
            break;
        if (pressedBeforeWord(key))
            carry(watched);
        else if (key->key() == Qt::Key_Escape)
            return true;
        break;
    }
    case QEvent::ShortcutOverride: {
        // A key a shortcut takes reaches no window as a press: it has acted once the shortcut has.
        const auto* key = static_cast<QKeyEvent*>(event);
        const quint32 code = xCode(key);
        if (const quint64 order = code ? handedOrder(code, quint32(key->timestamp())) : 0; order != 0 && order == hold->awaited())
            QTimer::singleShot(0, hold, [held = hold, order] { held->release(order); });
        break;
    }
    case QEvent::Move:
        if (watched->isWidgetType())
            followFocus(static_cast<QWidget*>(watched));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const quint64 order = handedOrder(0, quint32(static_cast<QInputEvent*>(event)->timestamp()));
        if (ImeKiroku::on())
            ImeKiroku::line(QStringLiteral("click %1 #%2").arg(ImeKiroku::name(watched)).arg(order));
        // The click acts on what the input method made of the keys pressed before it.
        const QPointer<QObject> target = watched;
        awaitAnswers(order ? order : handedCount);
        if (!target)
            return true;
        acting = order ? order : handedCount;
        actingTime = static_cast<QInputEvent*>(event)->timestamp();
        // The keys typed after the click go on once it has acted (the click waited for is this one,
        // whether or not its time tells it).
        const quint64 waited = hold->awaited();
        if (std::any_of(handed.cbegin(), handed.cend(), [&](const HandedPress& press) { return press.order == waited && press.code == 0; }))
            QTimer::singleShot(0, hold, [held = hold, waited] { held->release(waited); });
        landAwaited(false);
        // The press reaches the window before Qt moves the focus or the box reads its preedit.
        if (!text.isEmpty())
            commit();
        break;
    }
    case QEvent::FocusAboutToChange:
        // Qt has asked the input method to commit; one that did not, commits into the box here.
        if (watched == box && !text.isEmpty())
            commit();
        break;
    case QEvent::Close: {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow())
            break;
        // A close the window system asks for (a window manager's close request: its close button,
        // Alt+F4) acts on what the input method made of the keys pressed before it, as a click does:
        // a program that lags reads the keys and the request at once, and the input method answers
        // the keys after the request has been read.
        if (event->spontaneous()) {
            const QPointer<QWidget> closing = window;
            awaitAnswers(handedCount);
            if (!closing)
                return true;
            // A key the input method handed back meanwhile (the Alt of Alt+F4) hid the word while it
            // acted: it shows again now, to be committed before the window closes.
            if (const auto* from = qobject_cast<QWidget*>(carried.from.data()); from && window->isAncestorOf(from))
                showCarried();
        }
        if (holdsPreedit(window))
            commit();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
