#pragma once

#include <functional>

class QWidget;

// The one door of a window manager's close request (the close button of a title bar, Alt+F4, a
// taskbar's "close"): the request never closes a window of the program by itself, it runs the
// window's own close command, as a click on it does. The window then stores or asks as its command
// does ("メインメニューに戻る" stores, "終了" asks), nothing typed is dropped without asking, and where
// the command refuses (a message, a box to correct) the window stays. A window that names no close
// command, or whose command does not show at the moment, stays: it is left through its own
// commands only. The program's own closing of a window (its command's accept, done or close) is no
// such request and passes. Qt's message boxes and font dialog keep their own road (the answer a
// closed box gives).
class TojiruCmd
{
public:
    // Watches the application's close requests; once, before the first window opens.
    static void install();
    // The window's close command is the label or button the person clicks to leave it: a close
    // request clicks it as the person does (a press and a release of the left button on it, so
    // that a command run at the press runs as one run at the click), where it shows and takes
    // clicks, once the request has been answered (never inside the window system's close, which
    // would take the window down under the command).
    static void set(QWidget* window, QWidget* command);
    // The window's close command is not a control that shows whenever the window does (the main
    // menu's "終了", on its menu only, asks in every state), or no control at all (a message
    // list's answer of a closed box, the close of a window that keeps nothing): a close request
    // runs it.
    static void set(QWidget* window, std::function<void()> command);
};
