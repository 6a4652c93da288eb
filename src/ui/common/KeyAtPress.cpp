#include "ui/common/KeyAtPress.h"

#include "ui/common/ImeKakutei.h"
#include "ui/common/ImeKiroku.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// The keys a person moves and confirms with.
bool keyAtPressMoves(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// The keys that change the others.
bool keyAtPressModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

KeyAtPress::KeyAtPress(QObject* parent) : QObject(parent)
{
    parent->installEventFilter(this);
}

void KeyAtPress::install()
{
    static QPointer<KeyAtPress> instance;
    if (!instance)
        instance = new KeyAtPress(QCoreApplication::instance());
}

// A key's event goes on from the box to its parents while they leave it: each step is in the
// same window, and is judged alike. A box's own handling of the press may open a message and wait
// for it to close (the key's later presses go to the message meanwhile): the press going on to
// the box's parents afterwards is the one judged at the box, not a new one.
bool KeyAtPress::passesPress(const QWidget* box, const QKeyEvent* key)
{
    const auto same = std::find_if(judged.cbegin(), judged.cend(), [box, key](const Judged& j) {
        return j.event == key && j.time == key->timestamp() && j.box && j.box != box && box->isAncestorOf(j.box);
    });
    if (same != judged.cend())
        return same->passes;
    const bool passes = judgePress(box, key);
    if (key->timestamp() != 0) {
        if (judged.size() >= 8)
            judged.removeFirst();
        judged.append({key, key->timestamp(), box, passes});
    }
    return passes;
}

bool KeyAtPress::judgePress(const QWidget* box, const QKeyEvent* key)
{
    QWidget* window = box->window();
    Held& last = held[key->key()];
    // A release and a press of one time after a press the window never saw (the input method took
    // it) are that key let go and pressed again, which Qt marks as a repeat all the same.
    const bool afterUnseen = key->timestamp() != 0 && key->timestamp() == last.unseenRelease;
    const bool repeat = !afterUnseen && (key->isAutoRepeat() || (key->timestamp() != 0 && key->timestamp() == last.strayRelease));
    if (!repeat) {
        last.window = window;
        last.strayRelease = 0;
    }
    last.down = true;
    if (last.window != window)
        return false;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    return !(keyAtPressMoves(key->key()) && !tab && ImeKakutei::imeKey(box, key));
}

// A release whose press the window did not see (the input method took it) belongs to no window.
bool KeyAtPress::passesRelease(const QWidget* box, const QKeyEvent* key)
{
    Held& last = held[key->key()];
    const bool stray = last.down && last.window != box->window();
    // The release going on from the box to its parents is the one judged at the box.
    const bool again = key->timestamp() != 0 && key->timestamp() == last.released;
    if (!again)
        last.unseenRelease = last.down ? 0 : key->timestamp();
    last.released = key->timestamp();
    last.down = false;
    last.strayRelease = stray ? key->timestamp() : 0;
    return !stray && !keyAtPressMoves(key->key());
}

QWidget* KeyAtPress::windowBehind(const QWidget* box)
{
    // Closed: shown once and hidden since (a window never shown, as a dialog a test drives
    // unseen, is no closed message).
    const QWidget* window = box->window();
    const bool closed = window->isHidden() && window->testAttribute(Qt::WA_WState_ExplicitShowHide);
    QWidget* parent = closed ? window->parentWidget() : nullptr;
    return parent && parent->window()->isVisible() ? parent->window() : nullptr;
}

void KeyAtPress::handBehind(QWidget* closed, QWidget* behind, const QKeyEvent* key)
{
    // The code that showed the message puts the focus where it wants it once the message is
    // gone: the keys wait until then, in their order.
    if (behindFrom != closed) {
        behindFrom = closed;
        behindKeys.clear();
        connect(closed, &QObject::destroyed, this, [this, window = QPointer<QWidget>(behind)] {
            QTimer::singleShot(0, this, [this, window] { deliverBehind(window); });
        });
    }
    behindKeys.append(std::shared_ptr<QKeyEvent>(key->clone()));
}

void KeyAtPress::deliverBehind(QWidget* window)
{
    const auto keys = std::exchange(behindKeys, {});
    for (const auto& key : keys) {
        if (!window || !window->isVisible())
            return;
        QWidget* box = window->focusWidget() ? window->focusWidget() : window;
        QCoreApplication::sendEvent(box, key.get());
    }
}

bool KeyAtPress::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (keyAtPressModifier(key->key()))
        return QObject::eventFilter(watched, event);
    const auto* box = static_cast<QWidget*>(watched);
    if (QWidget* behind = windowBehind(box); behind && !keyAtPressMoves(key->key())) {
        handBehind(box->window(), behind, key);
        return true;
    }
    const bool passes = type == QEvent::KeyPress ? passesPress(box, key) : passesRelease(box, key);
    if (!passes && type == QEvent::KeyPress && ImeKiroku::on())
        ImeKiroku::line(QStringLiteral("the door stops the press of key %1 at %2").arg(key->key(), 0, 16).arg(ImeKiroku::name(box)));
    return !passes || QObject::eventFilter(watched, event);
}
