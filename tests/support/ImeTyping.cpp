#include "ImeTyping.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QWidget>
#include <QWindow>

ImeTyping::ImeTyping()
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
    QCoreApplication::sendEvent(target, &event);
}

bool ImeTyping::eventFilter(QObject* watched, QEvent* event)
{
    // The word the box shows, whoever sent it: a commit by the program empties it here too.
    if (event->type() == QEvent::InputMethod) {
        box = watched;
        pending = static_cast<QInputMethodEvent*>(event)->preeditString();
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
