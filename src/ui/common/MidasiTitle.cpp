/*
 * Gives a window without a title the text of its marked heading label at the moment it is shown.
 * install() puts one filter on the whole application, mark() sets a property on a label, and
 * heading() looks for that property.
 */
#include "ui/common/MidasiTitle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {
const char* const MidasiProperty = "nolvariMidasi";
} // namespace

void MidasiTitle::install()
{
    static MidasiTitle* watcher = nullptr;
    if (watcher)
        return;
    watcher = new MidasiTitle(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

void MidasiTitle::mark(QLabel* heading)
{
    heading->setProperty(MidasiProperty, true);
}

QString MidasiTitle::heading(const QWidget* window)
{
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // findChildren() also goes down into dialogs owned by the window, so the window() test
        // leaves out their headings.
        if (label->property(MidasiProperty).toBool() && label->window() == window && !label->text().isEmpty())
            return label->text().trimmed();
    }
    return QString();
}

bool MidasiTitle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->windowTitle().isEmpty())
            window->setWindowTitle(heading(window));
    }
    return QObject::eventFilter(watched, event);
}
