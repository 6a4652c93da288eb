#pragma once

// Where the window system has the keyboard now. Qt learns that another program's window was
// activated a moment after the window system moved the keyboard (it waits for a focus coming back
// to one of its own windows), and an input method may act on the move before Qt does: this asks
// the window system itself.
class KeyboardFocus
{
public:
    // Whether the keyboard has left every window of the application: another program's window (or
    // none) has it. False where the window system cannot be asked (off screen, Wayland) and while
    // the keyboard follows the pointer.
    static bool leftApplication();
    // Whether a window of another program has it (not none, not the screen's root window, to which
    // the window system gives it back when the window that had it goes): the person switched to
    // that program.
    static bool withAnotherProgram();

private:
    enum class Holder { Unknown, Application, Nobody, Other };
    static Holder holder();
};
