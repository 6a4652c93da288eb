#include "ui/common/ImeHenji.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPointer>

ImeHenji::ImeHenji(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void ImeHenji::handing(quint64 order)
{
    current = order;
    // The input context asks while Qt hands the key on, before the event loop turns.
    if (order != 0)
        QMetaObject::invokeMethod(
            this, [this, order] {
                if (current == order)
                    current = 0;
            },
            Qt::QueuedConnection);
}

bool ImeHenji::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ChildAdded || current == 0)
        return QObject::eventFilter(watched, event);
    QObject* child = static_cast<QChildEvent*>(event)->child();
    const QByteArray parent = watched->metaObject()->className();
    if (child->isWidgetType() || !(parent.endsWith("InputContext") || parent.endsWith("InputContextProxy")))
        return QObject::eventFilter(watched, event);
    // The press counts as asked about at once: a click read with it waits for the reply.
    const quint64 order = std::exchange(current, 0);
    emit asked(order);
    // A watcher made with its parent is told to it before it is whole: it is taken on the next turn
    // of the event loop, before its reply (which comes through the event loop too). One given its
    // parent once made is taken at once.
    if (qobject_cast<QDBusPendingCallWatcher*>(child))
        adopt(child, order);
    else
        QMetaObject::invokeMethod(
            this, [this, question = QPointer<QObject>(child), order] { adopt(question, order); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void ImeHenji::adopt(QObject* question, quint64 order)
{
    auto* watcher = qobject_cast<QDBusPendingCallWatcher*>(question);
    if (!watcher) {
        // No question after all (gone already, or another object of the input context's).
        emit replied(order, false);
        return;
    }
    questions.insert(watcher, {order, *watcher});
    // ibus's input context lets its watcher go later (deleteLater) once it has handed the key on;
    // fcitx5's deletes it at once, before the signal reaches a later receiver.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] { answer(watcher); });
    connect(watcher, &QObject::destroyed, this, [this, watcher] { answer(watcher); });
}

void ImeHenji::answer(QObject* question)
{
    const auto asked = questions.constFind(question);
    if (asked == questions.cend())
        return;
    const auto [order, call] = *asked;
    questions.erase(asked);
    const QDBusMessage reply = call.reply();
    emit replied(order, reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool());
}
