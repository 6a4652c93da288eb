#include "ImeTyping.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// Set while the input method itself commits a word (the person confirmed it).
bool imeTypingConfirms = false;
} // namespace

ImeTyping::ImeTyping(Method m) : method(m)
{
    QCoreApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, &ImeTyping::focusChanged);
    connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, this, &ImeTyping::cursorMoved);
}

ImeTyping::~ImeTyping() = default;

void ImeTyping::preedit(QWidget* target, const QString& text)
{
    const QList<QInputMethodEvent::Attribute> cursor{{QInputMethodEvent::Cursor, int(text.size()), 1, QVariant()}};
    QInputMethodEvent event(text, cursor);
    QCoreApplication::sendEvent(target, &event);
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
    const QString shown = pending;
    QInputMethodEvent hidden(QString(), {});
    QCoreApplication::sendEvent(target, &hidden);
    if (method == Method::Ibus)
        pending = shown;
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
    // The word the box shows, whoever sent it: a commit by the program empties it here too.
    if (event->type() == QEvent::InputMethod && !sendingCopy) {
        const auto* typed = static_cast<QInputMethodEvent*>(event);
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
