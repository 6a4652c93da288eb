#include "ui/common/CodeTx.h"

#include "core/common/Hankaku.h"

#include <QCoreApplication>
#include <QInputMethodQueryEvent>
#include <QLineEdit>

CodeTx::CodeTx(QLineEdit* box) : QObject(box)
{
    box->installEventFilter(this);
}

CodeTx* CodeTx::of(QLineEdit* box)
{
    CodeTx* found = box->findChild<CodeTx*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? found : new CodeTx(box);
}

void CodeTx::inputMethodOff(QLineEdit* box)
{
    of(box);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setInputMethodHints(box->inputMethodHints() | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
}

void CodeTx::attach(QLineEdit* box)
{
    inputMethodOff(box);
    // The box's own text is read, not the signal's: another handler of the same edit may have
    // changed it already.
    connect(box, &QLineEdit::textEdited, of(box), [box] {
        const QString text = box->text();
        const QString half = Hankaku::eisu(text);
        if (half == text)
            return;
        const int cursor = box->cursorPosition();
        box->setText(half);
        box->setCursorPosition(cursor);
    });
}

// The platform's input method asks the focused box whether it takes conversions (Qt::ImEnabled);
// a line edit of Qt 6 answers yes whatever its attribute Qt::WA_InputMethodEnabled says, so the
// box answers its questions itself and this one is answered by the attribute too. A box that
// turns read-only and back gets the attribute of a text box again from Qt: it is put back.
bool CodeTx::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange)
        static_cast<QLineEdit*>(watched)->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (event->type() != QEvent::InputMethodQuery || answering)
        return QObject::eventFilter(watched, event);
    auto* query = static_cast<QInputMethodQueryEvent*>(event);
    answering = true;
    QCoreApplication::sendEvent(watched, query);
    answering = false;
    if (query->queries() & Qt::ImEnabled) {
        const bool enabled = query->value(Qt::ImEnabled).toBool();
        query->setValue(Qt::ImEnabled, enabled && static_cast<QWidget*>(watched)->testAttribute(Qt::WA_InputMethodEnabled));
    }
    return true;
}
