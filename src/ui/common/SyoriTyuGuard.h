#pragma once

class QWidget;

// A window running a scan of the charts or a print: for the guard's lifetime the window takes no
// input (no click, key, wheel or close request of the window system reaches it or its controls),
// while the window system still runs between charts or pages, so that the window repaints and
// shows its progress. A second click of a command during the run is dropped, not acted on
// afterwards. Other windows (a message shown during the run, the printer's questions) take input
// as ever. Guards nest: the window is running until its last guard ends.
class SyoriTyuGuard
{
public:
    // Guards the top-level window of the widget.
    explicit SyoriTyuGuard(QWidget* widget);
    ~SyoriTyuGuard();
    SyoriTyuGuard(const SyoriTyuGuard&) = delete;
    SyoriTyuGuard& operator=(const SyoriTyuGuard&) = delete;

    // Whether a guarded run of the widget's top-level window goes on.
    static bool running(const QWidget* widget);
    // Lets the window system run once with the window guarded: it repaints (a status text it
    // was given shows) before a step that keeps the program busy, and takes no input meanwhile.
    static void repaint(QWidget* widget);

private:
    QWidget* window;
};
