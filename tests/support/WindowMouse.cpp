/*
 * Turns a point in a control into a point of its top-level window and sends the mouse event there,
 * so that Qt's own hit testing picks the receiver. Clicks, moves and drags show the window, note
 * whether the point hits the control, send the event and return that note. Grid cells and list
 * rows are reduced to a point and go the same way.
 */
#include "WindowMouse.h"

#include "EntryTime.h"

#include "ui/common/FlexGrid.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace {
QPoint localPoint(const QWidget* control, QPoint at)
{
    // QPoint(0, 0) counts as null, so the top-left pixel cannot be asked for: it gives the centre.
    return at.isNull() ? control->rect().center() : at;
}
} // namespace

bool WindowMouse::showWindow(QWidget* control)
{
    QWidget* window = control->window();
    if (!window->isVisible())
        window->show();
    return EntryTime::exposed(window);
}

void WindowMouse::closeWindow(QWidget* window)
{
    showWindow(window);
    QCloseEvent close;
    QCoreApplication::sendEvent(window->window()->windowHandle(), &close);
    // What the request leaves to the event loop (the window's close command) runs, as it does
    // once the window system's event has been handled.
    QCoreApplication::processEvents();
}

QPoint WindowMouse::windowPoint(const QWidget* control, QPoint at)
{
    return control->mapTo(control->window(), localPoint(control, at));
}

QWidget* WindowMouse::widgetAt(const QWidget* control, QPoint at)
{
    return control->window()->childAt(windowPoint(control, at));
}

bool WindowMouse::reaches(const QWidget* control, QPoint at)
{
    const QWidget* hit = widgetAt(control, at);
    // A top-level window passed as control is missed on its bare background, where childAt finds
    // no child.
    return hit && (hit == control || control->isAncestorOf(hit));
}

bool WindowMouse::click(QWidget* control, QPoint at, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    showWindow(control);
    // Tested first, because the click may close the window or move the control.
    const bool reached = reaches(control, at);
    QTest::mouseClick(control->window()->windowHandle(), button, modifiers, windowPoint(control, at));
    return reached;
}

bool WindowMouse::doubleClick(QWidget* control, QPoint at)
{
    showWindow(control);
    const bool reached = reaches(control, at);
    QTest::mouseDClick(control->window()->windowHandle(), Qt::LeftButton, {}, windowPoint(control, at));
    return reached;
}

bool WindowMouse::move(QWidget* control, QPoint at)
{
    showWindow(control);
    const bool reached = reaches(control, at);
    QTest::mouseMove(control->window()->windowHandle(), windowPoint(control, at));
    return reached;
}

bool WindowMouse::drag(QWidget* control, QPoint offset)
{
    showWindow(control);
    const bool reached = reaches(control);
    QWindow* window = control->window()->windowHandle();
    const QPoint from = windowPoint(control);
    // Measures how far the drag carries the window. Pressed at (50, 10) with offset (30, 0), a
    // window that moved by 30 gets the release at (50, 10), one that stayed at (80, 10).
    const QPoint windowBefore = window->position();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, from + offset);
    // Where a window follows the drag, the pointer stands where it was pressed in it.
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + offset - (window->position() - windowBefore));
    return reached;
}

QPoint WindowMouse::cellPoint(const FlexGrid* grid, int row, int col)
{
    return grid->cellRect(row, col).center();
}

bool WindowMouse::clickCell(FlexGrid* grid, int row, int col)
{
    // Shown before the cell is measured, as showing can lay out the grid anew.
    showWindow(grid);
    return click(grid, cellPoint(grid, row, col));
}

bool WindowMouse::moveToCell(FlexGrid* grid, int row, int col)
{
    showWindow(grid);
    return move(grid, cellPoint(grid, row, col));
}

bool WindowMouse::clickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    if (!item)
        return false;
    showWindow(list);
    // Scrolling comes first: the item's rectangle is in viewport pixels and shifts with it.
    list->scrollToItem(item);
    return click(list->viewport(), list->visualItemRect(item).center());
}

bool WindowMouse::clickItem(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return !found.isEmpty() && clickRow(list, list->row(found.first()));
}
