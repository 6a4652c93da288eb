#pragma once

#include <QString>

class QInputMethodEvent;
class QKeyEvent;
class QObject;

// A record of what the input-method filter and the key hold decide, a line each, written to the
// file NOLVARI_IME_TRACE names (nothing where it is not set): the presses and releases the window
// system hands over, the keys kept back and handed over again, the input method's questions and
// replies, its words, the keys and clicks that reach a box and the focus's moves. It tells, after
// a run of typing, why a key acted where it did.
class ImeKiroku
{
public:
    // Whether a record is kept.
    static bool on();
    // A line, after the milliseconds since the record began.
    static void line(const QString& text);
    // The window system's key or button event (its bytes); sent: a client sent it.
    static void xEvent(const void* event, bool sent);
    // What the key hold does with an event (its bytes: its type and code), and how it then stands.
    static void hold(const QString& what, const QByteArray& event, const QString& standing = QString());
    // A key reaching an object, with the order of the press it stands for.
    static void key(const QObject* to, quint64 order, const QKeyEvent* key);
    // The input method's event to an object; own: the filter's own.
    static void word(const QObject* to, const QInputMethodEvent* event, bool own);
    // How the record names a box or a window.
    static QString name(const QObject* object);
};
