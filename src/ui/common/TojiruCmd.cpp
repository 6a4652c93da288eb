#include "ui/common/TojiruCmd.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>

namespace {

// A window's close command, kept as a child of the window so that it goes with it.
class TojiruCmdEntry : public QObject
{
public:
    TojiruCmdEntry(QWidget* window, std::function<void()> run) : QObject(window), command(std::move(run)) {}

    std::function<void()> command;
    // A request waits for the event loop to run the command: a second one meanwhile (a double
    // Alt+F4) asks nothing twice.
    bool queued = false;
};

TojiruCmdEntry* tojiruEntry(const QWidget* window)
{
    for (QObject* child : window->children()) {
        if (auto* entry = dynamic_cast<TojiruCmdEntry*>(child))
            return entry;
    }
    return nullptr;
}

// Qt's message box answers a close request as its Escape, and its font dialog as its Cancel.
bool qtOwnRoad(const QWidget* window)
{
    return qobject_cast<const QMessageBox*>(window) || qobject_cast<const QFontDialog*>(window);
}

// The window system's close request reaches a window as a spontaneous close event; the program's
// own close (QWidget::close, a dialog's done) sends one that is not.
class TojiruCmdFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || qtOwnRoad(window))
            return false;
        event->ignore();
        TojiruCmdEntry* entry = tojiruEntry(window);
        if (entry && !entry->queued) {
            entry->queued = true;
            QMetaObject::invokeMethod(
                entry,
                [entry] {
                    entry->queued = false;
                    entry->command();
                },
                Qt::QueuedConnection);
        }
        return true;
    }
};

// A click of the left button at the middle of the control, as the window system delivers a
// person's click to the control under the pointer. A command run at the press may have closed
// the window: the release then goes nowhere.
void tojiruClick(QWidget* target)
{
    const QPointer<QWidget> control(target);
    const QPointF middle = QRectF(control->rect()).center();
    const QPointF screen = control->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, screen, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    if (!control || !control->isVisible())
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, middle, screen, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

} // namespace

void TojiruCmd::install()
{
    static QPointer<TojiruCmdFilter> filter;
    if (!filter) {
        filter = new TojiruCmdFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

void TojiruCmd::set(QWidget* window, std::function<void()> command)
{
    delete tojiruEntry(window);
    new TojiruCmdEntry(window, std::move(command));
}

void TojiruCmd::set(QWidget* window, QWidget* command)
{
    const QPointer<QWidget> control(command);
    set(window, [control] {
        if (control && control->isVisible() && control->isEnabled())
            tojiruClick(control);
    });
}
