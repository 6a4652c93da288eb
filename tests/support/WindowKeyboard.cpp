/*
 * Feeds key events into the native window of a control's top-level widget and leaves Qt to pick
 * the focused receiver. Typed and rolled-over keys go through QTest, while the events of a held
 * key are built by hand, because they need a chosen repeat mark and time. Those times come from
 * one counter that keeps rising from one held key to the next.
 */
#include "WindowKeyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace {

// The window system's time of the keys sent, in milliseconds: each event later than the one before.
quint64 windowKeyboardTime = 1000000;

QString windowKeyboardText(Qt::Key key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    // These Qt::Key values equal the character codes, letters in upper case; no Shift is sent, so
    // Key_A gives "a".
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(key)).toLower();
    return QString();
}

void windowKeyboardSend(QWidget* control, QEvent::Type type, Qt::Key key, bool autoRepeat, quint64 time)
{
    QKeyEvent event(type, key, Qt::NoModifier, windowKeyboardText(key), autoRepeat);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(control->window()->windowHandle(), &event);
    QCoreApplication::processEvents();
}

char windowKeyboardChar(QChar c)
{
    return c.toLatin1();
}

} // namespace

void WindowKeyboard::type(QWidget* control, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(control->window()->windowHandle(), windowKeyboardChar(c));
}

void WindowKeyboard::rolledOver(QWidget* control, Qt::Key key, const QString& next)
{
    // Looked up once, so all four events go to the same window even if the first press activates
    // another; next must not be empty.
    QWindow* window = control->window()->windowHandle();
    QTest::keyPress(window, key);
    QTest::keyPress(window, windowKeyboardChar(next.at(0)));
    QTest::keyRelease(window, key);
    QTest::keyRelease(window, windowKeyboardChar(next.at(0)));
    type(control, next.mid(1));
}

void WindowKeyboard::held(QWidget* control, Qt::Key key, int repeats)
{
    press(control, key);
    repeat(control, key, repeats);
    release(control, key);
}

void WindowKeyboard::press(QWidget* control, Qt::Key key)
{
    windowKeyboardTime += 30;
    windowKeyboardSend(control, QEvent::KeyPress, key, false, windowKeyboardTime);
}

void WindowKeyboard::repeat(QWidget* control, Qt::Key key, int repeats)
{
    for (int i = 1; i <= repeats; ++i) {
        windowKeyboardTime += 30;
        // With 7 repeats, pairs 3 and 6 go out unmarked, like a real release and a new press.
        const bool marked = i % 3 != 0;
        windowKeyboardSend(control, QEvent::KeyRelease, key, marked, windowKeyboardTime);
        windowKeyboardSend(control, QEvent::KeyPress, key, marked, windowKeyboardTime);
    }
}

void WindowKeyboard::release(QWidget* control, Qt::Key key)
{
    windowKeyboardTime += 30;
    windowKeyboardSend(control, QEvent::KeyRelease, key, false, windowKeyboardTime);
}
