#include "ui/common/ImeKakutei.h"

#include "ui/common/KeyboardFocus.h"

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
    // The box receives the word as the input method would send it; passing through the filter, it
    // becomes the landed word. The input method, asked to commit it instead, would do so at once
    // (Qt's ibus context), at its reset (fcitx5) or not at all, and ibus would send it again later.
    QInputMethodEvent committed;
    committed.setCommitString(w->text);
    QCoreApplication::sendEvent(w->box, &committed);
    QGuiApplication::inputMethod()->reset();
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
    // the word. A new word, or any word committed, ends it.
    if (withdrawn(watched, event))
        erased = text;
    else if (!event->preeditString().isEmpty() || !event->commitString().isEmpty())
        erased.clear();
    // Each event replaces the box's preedit with its own (none when it only commits).
    box = watched;
    text = event->preeditString();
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

bool ImeKakutei::holdsWord(const QObject* watched) const
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget ? holdsPreedit(widget) : watched && watched == box && !text.isEmpty();
}

bool ImeKakutei::imeKey(const QObject* box, const QEvent* event)
{
    return event->type() == QEvent::KeyPress && watcher()->holdsWord(box);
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
        const auto* typed = static_cast<QInputMethodEvent*>(event);
        if (staleCopy(typed))
            return true;
        // The input method takes the word back because another program's window has the keyboard
        // (Qt has not told the window yet): it lands in its box as when the window loses it.
        if (withdrawn(watched, typed) && KeyboardFocus::leftApplication()) {
            commit();
            return true;
        }
        note(watched, typed);
        break;
    }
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
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The press reaches the window before Qt moves the focus or the box reads its preedit.
        if (!text.isEmpty())
            commit();
        break;
    case QEvent::FocusAboutToChange:
        // Qt has asked the input method to commit; one that did not, commits into the box here.
        if (watched == box && !text.isEmpty())
            commit();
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
