#pragma once

#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

// Every window of the program fits the work area of its screen: the screen's available geometry
// (the screen less its panels), in the logical pixels that the screen's scale factor gives, as
// the windows' sizes are. A window laid out larger than its work area shows its controls on a
// page that scrolls inside it, each control keeping its place on the page, so that every control
// can be reached; and a window is placed inside its work area, its frame included. Windows that
// lay themselves out (message boxes, file and print dialogs) fit themselves.
class ScreenFit
{
public:
    // From now on every window of the program is fitted as it shows (done as the application
    // object is made).
    static void install();
    // Fits a window now: sized to its work area where it is larger, placed inside it.
    static void fit(QWidget* window);
    // Gives a window the size its controls are laid out on: a window on a scrolling page keeps
    // that size for its page; a window that shows is fitted again.
    static void setLayoutSize(QWidget* window, QSize size);
    // The scrolling page's area of a window fitted to a smaller work area; nullptr while the window
    // shows whole.
    static QScrollArea* scrollArea(const QWidget* window);
    // The work area of the window's screen.
    static QRect workArea(const QWidget* window);
    // The largest size a window's client area takes on its screen: the work area less the
    // window system's frame around it. A window that lays itself out keeps within it.
    static QSize room(const QWidget* window);
    // A control that opens over the page as a menu or list (the chart editor's category menu, a
    // list that drops down) shows whole: the page of its window scrolls, no further than it must,
    // so that all of it is in view, or as much as the window shows from its top.
    static void showWhole(QWidget* control);
};
