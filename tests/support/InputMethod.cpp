/*
 * Sends a widget the input method events and the query a platform would send, synchronously, so
 * their effect is there on return.
 */
#include "InputMethod.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QWidget>

namespace InputMethod {
void commit(QWidget* box, const QString& text)
{
    const QList<QInputMethodEvent::Attribute> preeditLook{
        {QInputMethodEvent::TextFormat, 0, int(text.size()), QVariant()},
        {QInputMethodEvent::Cursor, int(text.size()), 1, QVariant()}};
    QInputMethodEvent preedit(text, preeditLook);
    QCoreApplication::sendEvent(box, &preedit);
    // Its preedit is empty, so a Qt edit box drops the word in conversion as the text lands.
    QInputMethodEvent done;
    done.setCommitString(text);
    QCoreApplication::sendEvent(box, &done);
}

bool enabled(QWidget* box)
{
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(box, &query);
    return query.value(Qt::ImEnabled).toBool();
}
}
