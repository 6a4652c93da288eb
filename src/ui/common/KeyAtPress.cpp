#include "ui/common/KeyAtPress.h"

#include "ui/common/ImeKakutei.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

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
    const auto same = std::find_if(judged.cbegin(), judged.cend(), [key](const Judged& j) {
        return j.event == key && j.time == key->timestamp();
    });
    if (same != judged.cend())
        return same->passes;
    const bool passes = judgePress(box, key);
    if (key->timestamp() != 0) {
        if (judged.size() >= 8)
            judged.removeFirst();
        judged.append({key, key->timestamp(), passes});
    }
    return passes;
}

bool KeyAtPress::judgePress(const QWidget* box, const QKeyEvent* key)
{
    QWidget* window = box->window();
    Held& last = held[key->key()];
    const bool repeat = key->isAutoRepeat() || (key->timestamp() != 0 && key->timestamp() == last.strayRelease);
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
    const auto last = held.find(key->key());
    const bool stray = last != held.end() && last->down && last->window != box->window();
    if (last != held.end()) {
        last->down = false;
        last->strayRelease = stray ? key->timestamp() : 0;
    }
    return !stray && !keyAtPressMoves(key->key());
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
    const bool passes = type == QEvent::KeyPress ? passesPress(box, key) : passesRelease(box, key);
    return !passes || QObject::eventFilter(watched, event);
}
