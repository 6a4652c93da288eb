#include "ui/common/ScreenFit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {

const QString FitAreaName = QStringLiteral("ScreenFitArea");

// The area of a fitted window's page. The keys stay with the window and its controls (the arrow
// and page keys move in a grid or a box, never the page); the wheel and the scroll bars move it.
class FitArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

// Fits each window of the program as it shows.
class ShowWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            ScreenFit::fit(static_cast<QWidget*>(watched));
        return false;
    }
};

bool fittingNow = false;

// The windows the program lays out itself: top-level windows and dialogs without a layout of
// their own.
bool laidOutByProgram(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !window->layout();
}

// The window system's frame around a window: its own where it has shown, otherwise that of another
// window that shows one, otherwise a desktop's usual title bar and borders.
QMargins frameOf(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (window->windowHandle() && !window->windowHandle()->frameMargins().isNull())
        return window->windowHandle()->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->windowHandle()
            && !(other->windowFlags() & Qt::FramelessWindowHint) && !other->windowHandle()->frameMargins().isNull())
            return other->windowHandle()->frameMargins();
    }
    return QMargins(5, 30, 5, 5);
}

// The size a window shows of a page of the size laid out within the room: the page's own size
// where it fits, else the room, with a scroll bar along each side that the page overruns.
QSize shownSize(QSize page, QSize room, int bar)
{
    bool across = page.width() > room.width();
    bool down = page.height() + (across ? bar : 0) > room.height();
    across = page.width() + (down ? bar : 0) > room.width();
    down = page.height() + (across ? bar : 0) > room.height();
    return QSize(qMin(page.width() + (down ? bar : 0), room.width()), qMin(page.height() + (across ? bar : 0), room.height()));
}

// Moves the controls of a window onto a page that scrolls in an area filling the window. Each
// control keeps its place, its stacking and whether it shows; the focus stays where it was.
QScrollArea* onPage(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    const QObjectList children = window->children();
    auto* area = new FitArea(window);
    area->setObjectName(FitAreaName);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ScreenFitPage"));
    page->setFixedSize(window->size());
    area->setWidget(page);
    // Moves over the bare window reach the window, as they did before (a window that lights its
    // commands off when the mouse leaves them watches them).
    for (QWidget* w : {static_cast<QWidget*>(area), area->viewport(), page})
        w->setMouseTracking(window->hasMouseTracking());
    area->show();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        const bool told = control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const bool hidden = control->testAttribute(Qt::WA_WState_Hidden);
        control->setParent(page);
        if (told && hidden)
            control->hide();
        else if (told || page->isVisible())
            control->show();
    }
    if (focus)
        focus->setFocus();
    return area;
}

// The frame of the window inside the work area, moved no further than it must. A window without a
// place of its own shows in the middle of its parent window, or of the work area.
void placeInside(QWidget* window, const QRect& area, const QMargins& frame)
{
    const QSize outer = window->size().grownBy(frame);
    QPoint at = window->pos();
    if (!window->testAttribute(Qt::WA_Moved) && !window->isVisible()) {
        const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        const QRect over = parent && parent->isVisible() ? parent->frameGeometry() : area;
        at = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
    }
    const QPoint inside(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - outer.width())),
                        qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - outer.height())));
    if (inside != window->pos() || !window->testAttribute(Qt::WA_Moved))
        window->move(inside);
}

// Moves a scroll bar no further than it must for the span [from, to) of the page to be in view
// (its start, where the span is longer than what shows).
void followSpan(QScrollBar* bar, int from, int to, int seenFrom, int seenExtent)
{
    if (from < seenFrom || to - from > seenExtent)
        bar->setValue(from);
    else if (to > seenFrom + seenExtent)
        bar->setValue(to - seenExtent);
}

void installScreenFit()
{
    ScreenFit::install();
}
Q_COREAPP_STARTUP_FUNCTION(installScreenFit)

} // namespace

void ScreenFit::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(new ShowWatcher(QCoreApplication::instance()));
}

void ScreenFit::fit(QWidget* window)
{
    if (fittingNow || !laidOutByProgram(window))
        return;
    const QRect area = workArea(window);
    if (area.isEmpty())
        return;
    fittingNow = true;
    const QMargins frame = frameOf(window);
    const QSize room = area.size().shrunkBy(frame);
    QScrollArea* scroll = scrollArea(window);
    const QSize page = scroll ? scroll->widget()->size() : window->size();
    if (!scroll && (page.width() > room.width() || page.height() > room.height()))
        scroll = onPage(window);
    if (scroll) {
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        window->setFixedSize(shownSize(page, room, bar));
        scroll->setGeometry(window->rect());
    }
    placeInside(window, area, frame);
    fittingNow = false;
}

void ScreenFit::setLayoutSize(QWidget* window, QSize size)
{
    if (QScrollArea* scroll = scrollArea(window))
        scroll->widget()->setFixedSize(size);
    else
        window->setFixedSize(size);
    if (window->isVisible())
        fit(window);
}

void ScreenFit::showWhole(QWidget* control)
{
    QScrollArea* scroll = control ? scrollArea(control->window()) : nullptr;
    if (!scroll || !control->isVisible() || !scroll->widget()->isAncestorOf(control))
        return;
    const QRect shown(control->mapTo(scroll->widget(), QPoint()), control->size());
    const QRect seen(-scroll->widget()->pos(), scroll->viewport()->size());
    followSpan(scroll->horizontalScrollBar(), shown.left(), shown.right() + 1, seen.left(), seen.width());
    followSpan(scroll->verticalScrollBar(), shown.top(), shown.bottom() + 1, seen.top(), seen.height());
}

QScrollArea* ScreenFit::scrollArea(const QWidget* window)
{
    return window->findChild<QScrollArea*>(FitAreaName, Qt::FindDirectChildrenOnly);
}

QRect ScreenFit::workArea(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize ScreenFit::room(const QWidget* window)
{
    return workArea(window).size().shrunkBy(frameOf(window));
}
