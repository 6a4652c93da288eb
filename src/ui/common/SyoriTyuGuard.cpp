/*
 * Drops a running window's input through one event filter on the application. The first guard
 * installs the filter, each guard adds an entry for its window, and the last guard to end removes
 * it. While the filter lives, it swallows input bound for a listed window and lets repaints and
 * timers pass, so a run may process events without starting another command.
 */
#include "ui/common/SyoriTyuGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The events by which a person acts on a window.
bool syoriTyuInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The application's filter while any window runs: one entry per guard.
class SyoriTyuFilter : public QObject
{
public:
    // Nested guards of one window add it repeatedly: with two guards, the first to end leaves one
    // entry and the window still counts as running. An entry turns null when its window is
    // destroyed, but stays until a guard releases it.
    QList<QPointer<QWidget>> windows;

    bool guards(const QWidget* window) const
    {
        // Without the null check, a null window would match the entry of a destroyed one.
        return window
               && std::any_of(windows.begin(), windows.end(), [window](const QWidget* w) { return w == window; });
    }

    bool guardsHandle(const QWindow* handle) const
    {
        return std::any_of(windows.begin(), windows.end(),
                           [handle](const QWidget* w) { return w && w->windowHandle() == handle; });
    }

    // Ends one guard of the window (or of a window closed meanwhile).
    void release(const QWidget* window)
    {
        // Only the address is compared, as the window may be gone by now. In that case its entry
        // is null and no address matches, so one null entry is taken instead, which keeps one
        // entry per living guard.
        auto it = std::find_if(windows.begin(), windows.end(), [window](const QWidget* w) { return w == window; });
        if (it == windows.end())
            it = std::find_if(windows.begin(), windows.end(), [](const QWidget* w) { return !w; });
        if (it != windows.end())
            windows.erase(it);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window system's close request comes to the window, not to a widget.
        const bool close = event->type() == QEvent::Close;
        if (!close && !syoriTyuInput(event->type()))
            return false;
        // A close event that reaches the widget itself passes; only the one sent to the window's
        // handle is dropped below.
        if (const auto* widget = qobject_cast<QWidget*>(watched))
            return !close && guards(widget->window());
        if (const auto* handle = qobject_cast<QWindow*>(watched))
            return guardsHandle(handle);
        return false;
    }
};

SyoriTyuFilter* syoriTyuFilter = nullptr;

} // namespace

SyoriTyuGuard::SyoriTyuGuard(QWidget* widget)
    : window(widget ? widget->window() : nullptr)
{
    if (!syoriTyuFilter) {
        syoriTyuFilter = new SyoriTyuFilter;
        QCoreApplication::instance()->installEventFilter(syoriTyuFilter);
    }
    syoriTyuFilter->windows.append(window);
}

SyoriTyuGuard::~SyoriTyuGuard()
{
    syoriTyuFilter->release(window);
    if (syoriTyuFilter->windows.isEmpty()) {
        delete syoriTyuFilter;
        syoriTyuFilter = nullptr;
    }
}

void SyoriTyuGuard::repaint(QWidget* widget)
{
    // Clicks already queued are delivered by processEvents while this guard lives, and so are
    // dropped rather than run as commands.
    const SyoriTyuGuard guard(widget);
    QCoreApplication::processEvents();
}

bool SyoriTyuGuard::running(const QWidget* widget)
{
    return widget && syoriTyuFilter && syoriTyuFilter->guards(widget->window());
}
