#include "ui/common/ImeKakutei.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTransform>
#include <QWidget>

ImeKakutei::ImeKakutei(QObject* parent) : QObject(parent)
{
    parent->installEventFilter(this);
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
    // Each event of the input method passes through the filter: the first request that lands the
    // word empties the preedit. Qt's own input contexts (ibus) commit the word they show on commit();
    // fcitx5's does nothing there and commits it on reset(), at once.
    QInputMethod* im = QGuiApplication::inputMethod();
    im->commit();
    if (w->box && !w->text.isEmpty())
        im->reset();
    if (!w->box || w->text.isEmpty())
        return;
    // No input method of the platform took the word: the box receives it as the input method would
    // have sent it. The input method may still send the same word late (fcitx5 does, when the focus
    // moves to the window the command opens): that copy is not taken a second time.
    const QString word = w->text;
    QInputMethodEvent committed;
    committed.setCommitString(word);
    QCoreApplication::sendEvent(w->box, &committed);
    w->landed = word;
}

bool ImeKakutei::lateCopy(const QInputMethodEvent* event)
{
    if (landed.isEmpty())
        return false;
    if (!event->preeditString().isEmpty()) {
        landed.clear();
        return false;
    }
    if (event->commitString() != landed)
        return false;
    landed.clear();
    return true;
}

bool ImeKakutei::holdsPreedit(const QWidget* window) const
{
    const auto* widget = qobject_cast<const QWidget*>(box.data());
    return widget && !text.isEmpty() && (widget == window || window->isAncestorOf(widget));
}

void ImeKakutei::release(QWidget* window)
{
    if (watcher()->holdsPreedit(window))
        commit();
    // Code boxes, whose input method is off, included: a box's handlers may write into the window.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_InputMethodEnabled) || qobject_cast<QLineEdit*>(child))
            child->blockSignals(true);
    }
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
    case QEvent::InputMethod:
        if (lateCopy(static_cast<QInputMethodEvent*>(event)))
            return true;
        // Each event replaces the box's preedit with its own (none when it only commits).
        box = watched;
        text = static_cast<QInputMethodEvent*>(event)->preeditString();
        break;
    case QEvent::KeyPress:
        // A key that reaches a box is typed, not converted: what the input method sends next is new.
        landed.clear();
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && watched == box && !text.isEmpty())
            return true;
        break;
    case QEvent::Move:
        if (watched->isWidgetType())
            followFocus(static_cast<QWidget*>(watched));
        break;
    case QEvent::Close:
        if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow() && holdsPreedit(window))
            commit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
