#pragma once

#include <QRegion>
#include <QStringList>

class QWidget;

// What a person sees of a window and can click in it, with the installed fonts: every control
// shows its whole text (TextFit), no control paints over another's text and no frame or window
// edge cuts it off, and every clickable control keeps a visible part that the mouse reaches, at
// least a square of its text's height. The window is checked as it stands; show it first.
class WindowFit
{
public:
    // Every fault of the window's visible controls, one line each.
    static QStringList faults(QWidget* window);

    // The controls whose text shows only in part in the window although the control holds it
    // whole: each with what covers it or whose edge cuts it.
    static QStringList covered(QWidget* window);
    // The clickable controls (label buttons, buttons, options, check boxes, boxes, combo boxes,
    // lists and grids) that the mouse reaches on less than a square of their text's height (or of
    // their own width or height, where the control is smaller).
    static QStringList unreachable(QWidget* window);

    // The part of a control, in its window's coordinates, where the window hands a click to it:
    // its rectangle inside every parent, less the visible siblings stacked above it or above one
    // of its parents.
    static QRegion reach(const QWidget* control);
    // The controls that take clicks themselves: label buttons, buttons, options, check boxes,
    // boxes, combo boxes, lists and grids.
    static bool isClickable(const QWidget* control);
    // The side of the largest square inside the region and the rectangle.
    static int largestSquare(const QRegion& region, const QRect& within);
};
