/*
 * Watches the whole application through one event filter and writes what its visible widgets look
 * like to a text file. The filter only counts, remembers preedits and asks for a write; the write
 * itself runs later from the event loop, so many events in a row cost one pass. That pass walks
 * the visible top-level windows and their descendants, puts out a line for each, and replaces the
 * file in one step. The counters and the preedits are the state that the filter leaves for the
 * pass to read.
 */
#include "ui/common/ControlMap.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextStream>
#include <QWidget>

// Needs the application object to exist already, since the constructor installs its filter on it
// at once. An unset variable and an empty one both leave the program unwatched; otherwise the
// application owns the map.
void ControlMap::installFromEnvironment()
{
    const QString file = qEnvironmentVariable("NOLVARI_CONTROL_MAP");
    if (!file.isEmpty())
        new ControlMap(file, QCoreApplication::instance());
}

ControlMap::ControlMap(const QString& target, QObject* parent) : QObject(parent), file(target)
{
    // A filter on the application object sees the events of the program's widgets and windows
    // before they do, so no control has to be registered.
    parent->installEventFilter(this);
}

bool ControlMap::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FocusIn:
    case QEvent::MouseButtonRelease:
        if (watched->isWidgetType())
            writeSoon();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press reaches the window first, then the control under the pointer: it is counted
        // once, at the window.
        if (watched->isWindowType()) {
            ++clicked;
            writeSoon();
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key reaches the focused box first (handed on by its window, or by an input method
        // that passes it on), then the box's parents while they leave it: it is counted at the
        // box. The map is written once the boxes have taken it.
        if (const QWidget* focus = QApplication::focusWidget(); watched->isWidgetType() && (!focus || watched == focus))
            ++(event->type() == QEvent::KeyPress ? pressed : released);
        writeSoon();
        break;
    case QEvent::InputMethod:
        // The guarded pointer is kept beside the address because a new widget may be given the
        // address of a deleted one; the pointer is null by then and no longer matches. An empty
        // preedit replaces the last one, which ends the conversion in the map too.
        preedits.insert(watched, {watched, static_cast<QInputMethodEvent*>(event)->preeditString()});
        writeSoon();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// One write after the events of a change, once the program is back in its event loop.
void ControlMap::writeSoon()
{
    // A window that opens sends show, move, resize and focus events together; the first queues the
    // write and the others find it pending.
    if (pending)
        return;
    pending = true;
    QMetaObject::invokeMethod(this, &ControlMap::write, Qt::QueuedConnection);
}

void ControlMap::write()
{
    // Cleared before the walk, so that a change coming from now on queues a write of its own.
    pending = false;
    QString text;
    QTextStream out(&text);
    // Only entries of boxes still alive and visible are carried over, which keeps the hash from
    // growing with boxes that are gone.
    QHash<const QObject*, std::pair<QPointer<const QObject>, QString>> shown;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QString kind = QString::fromLatin1(window->metaObject()->className());
        writeWidget(out, kind, window);
        for (const QWidget* child : window->findChildren<QWidget*>()) {
            if (!child->isVisible())
                continue;
            writeWidget(out, kind, child);
            if (const auto kept = preedits.constFind(child); kept != preedits.constEnd() && kept->first == child)
                shown.insert(child, *kept);
        }
    }
    preedits = shown;
    out << "pressed\t" << pressed << '\n';
    out << "released\t" << released << '\n';
    out << "clicked\t" << clicked << '\n';
    // The stream holds text back until it is flushed; without this the string read below could
    // lack the last lines.
    out.flush();
    // The save file takes the old one's place only at commit, so a reader finds the former map or
    // the new one, whole. After a failed open or a short write there is no commit and the former
    // map stays.
    QSaveFile map(file);
    if (map.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && map.write(text.toUtf8()) == text.toUtf8().size())
        map.commit();
}

void ControlMap::writeWidget(QTextStream& out, const QString& window, const QWidget* widget) const
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        text = box->text();
    else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget))
        text = lines->toPlainText();
    const QPoint at = widget->mapToGlobal(QPoint());
    const QString focus = QApplication::focusWidget() == widget ? QStringLiteral("focus") : QString();
    out << window << '\t' << widget->metaObject()->className() << '\t' << widget->objectName() << '\t'
        << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\t' << at.x() << '\t' << at.y() << '\t'
        << widget->width() << '\t' << widget->height() << '\t' << focus << '\t' << preeditOf(widget) << '\t'
        << caretOf(widget) << '\n';
    writeItems(out, window, widget);
}

QString ControlMap::caretOf(const QWidget* widget)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return QString::number(box->cursorPosition());
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget))
        return QString::number(lines->textCursor().position());
    return QString();
}

QString ControlMap::preeditOf(const QWidget* widget) const
{
    const auto kept = preedits.constFind(widget);
    return kept != preedits.constEnd() && kept->first == widget ? kept->second : QString();
}

void ControlMap::writeItems(QTextStream& out, const QString& window, const QWidget* widget)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    if (!view || !view->model())
        return;
    const QAbstractItemModel* model = view->model();
    const QRect shown = view->viewport()->rect();
    // The rows on show only: a code table holds thousands.
    const QModelIndex top = view->indexAt(shown.topLeft());
    const QModelIndex bottom = view->indexAt(QPoint(0, shown.bottom()));
    // With rows ending above the bottom edge no index is found there, and the model's last row is
    // taken: 3 rows give 2. An empty model gives -1 and the loop does not run.
    const int last = bottom.isValid() ? bottom.row() : model->rowCount() - 1;
    for (int row = top.isValid() ? top.row() : 0; row <= last; ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect cell = view->visualRect(index);
            // Leaves out columns scrolled out of sight, and hidden rows or columns, whose
            // rectangle is empty.
            if (!cell.intersects(shown))
                continue;
            const QPoint at = view->viewport()->mapToGlobal(cell.topLeft());
            out << window << "\titem\t" << view->objectName() << '\t'
                << index.data().toString().replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\t' << at.x() << '\t'
                << at.y() << '\t' << cell.width() << '\t' << cell.height() << '\n';
        }
    }
}
