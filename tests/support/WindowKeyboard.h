#pragma once

#include <Qt>

class QString;
class QWidget;

// The keyboard as a person uses it: every key goes to the control's top-level window, which hands
// it to its focused box, as the window system sends it. A key may be pressed before the one before
// it is let go (keys rolled over, the numeric keypad), and a key held down repeats.
class WindowKeyboard
{
public:
    // Types text (letters, digits), each key pressed and let go.
    static void type(QWidget* control, const QString& text);
    // The key pressed, the first key of next pressed before the key is let go, both let go, then
    // the rest of next typed.
    static void rolledOver(QWidget* control, Qt::Key key, const QString& next);
    // The key held down: pressed, repeated, let go.
    static void held(QWidget* control, Qt::Key key, int repeats);
    // The parts of a held key, each to the window of the control as it stands then: a window the
    // press closed hands on its repeats and its release to the window behind it. The window
    // system repeats a key as a release and a press of one time; Qt marks such a pair as a repeat
    // when it sees the press waiting behind the release, and on a busy machine at times does not:
    // every third pair comes unmarked.
    static void press(QWidget* control, Qt::Key key);
    static void repeat(QWidget* control, Qt::Key key, int repeats);
    static void release(QWidget* control, Qt::Key key);
};
