#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QTextStream;
class QWidget;

// For a script that drives the program through the window system as a person does (the live
// input-method test): with NOLVARI_CONTROL_MAP naming a file, the program keeps in it where every
// control of its shown windows is on the screen and what it shows, rewritten whole after every
// show, hide, move, resize, focus change, input-method event, key and click. One line a control,
// its fields separated by tabs: its window's class, its class, object name, text (what a box
// holds), x, y, width, height in the screen's pixels, "focus" for the control holding the focus
// (else empty), the word the input method shows in a box while converting it (its preedit, as
// the input method last sent it) and where the caret stands in a box (the number of characters
// before it; empty for other controls); the items of lists and grids as "item" lines with their
// text. The last three lines, "pressed" and "released" each with a number, count the presses and
// the releases of keys that the window system has handed the program (an input method's keys
// not among them): a script that lets a key go waits for the count to grow, and then sees what
// the program did with the key; one that held a key down sees how many times it repeated;
// "clicked" counts the mouse buttons' presses the program's windows took (a double click's second
// press among them): a script that clicked once sees whether the program acted on it once.
// Without the variable nothing is watched or written.
class ControlMap : public QObject
{
    Q_OBJECT

public:
    static void installFromEnvironment();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlMap(const QString& file, QObject* parent);
    void writeSoon();
    void write();
    void writeWidget(QTextStream& out, const QString& window, const QWidget* widget) const;
    QString preeditOf(const QWidget* widget) const;
    static QString caretOf(const QWidget* widget);
    static void writeItems(QTextStream& out, const QString& window, const QWidget* widget);

    QString file;
    qint64 pressed = 0;
    qint64 released = 0;
    qint64 clicked = 0;
    // The preedit each box last received, with the box (a box that is gone is never matched, its
    // entry dropped at the next write).
    QHash<const QObject*, std::pair<QPointer<const QObject>, QString>> preedits;
    bool pending = false;
};
