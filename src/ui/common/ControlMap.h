#pragma once

#include <QObject>
#include <QString>

class QTextStream;
class QWidget;

// For a script that drives the program through the window system as a person does (the live
// input-method test): with NOLVARI_CONTROL_MAP naming a file, the program keeps in it where every
// control of its shown windows is on the screen, rewritten whole after every show, hide, move or
// resize (one line a control: its window's class, its class, object name, text (a box's what it holds), x, y, width, height in the
// screen's pixels; the items of lists and grids as "item" lines with their text; "focus" marks
// the control holding the focus). Without the variable nothing is watched or written.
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
    static void writeWidget(QTextStream& out, const QString& window, const QWidget* widget);
    static void writeItems(QTextStream& out, const QString& window, const QWidget* widget);

    QString file;
    bool pending = false;
};
