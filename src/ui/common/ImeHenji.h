#pragma once

#include <QDBusPendingCall>
#include <QHash>
#include <QObject>

#include <utility>

// The input method's replies to the key presses handed to it. Where the focused box takes the
// input method's words, the platform's input context (fcitx5's, ibus's) takes each key event the
// window system hands over, asks the input method about it over the session bus and, once the
// input method has replied, hands the key on to the window where the reply says the input method
// did not use it (a key that moves on with no word shown, a letter while it is off); a key it used
// reaches no window (a letter converted, the Enter that commits the word). The input context
// keeps each question as a pending call's watcher, made while the key is handed on, a child of one
// of its objects (their class names end in InputContext or InputContextProxy), and is done with
// it once the reply has come. The watcher made while a press is handed on is that press's
// question, and its end is the reply: no guess from what the input method shows, which may be
// nothing (the on/off key, a key that leaves the word as it was). The input method answers each
// press before it replies about the next: ibus sends what the key did to the word before its
// reply, fcitx5 right after it.
class ImeHenji : public QObject
{
    Q_OBJECT

public:
    explicit ImeHenji(QObject* parent);
    // The press of the order is handed on to Qt now (0: another event, a release among them): a
    // question the input context makes before the next event is the input method's about it.
    void handing(quint64 order);

signals:
    // The input context asked the input method about the press.
    void asked(quint64 order);
    // The input method replied about it; used: the key reaches no window.
    void replied(quint64 order, bool used);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The question, once it is whole (on the next turn of the event loop: the watcher is made
    // after its parent is told of it).
    void adopt(QObject* question, quint64 order);
    void answer(QObject* question);

    quint64 current = 0;
    QHash<QObject*, std::pair<quint64, QDBusPendingCall>> questions;
};
