#pragma once

#include <QObject>

class QLabel;
class QWidget;

// A window is named by its own heading: the title a desktop shows for it (in a title bar where it
// draws one, in its list of open windows) is the heading the window shows at its top. Qt names a
// window without a title of its own by the program's name. A window that sets no title takes, as
// it shows, the text of its heading label; the labels that head a window are marked as such.
class MidasiTitle : public QObject
{
public:
    // Watches the windows of the application as they show; once, at start-up.
    static void install();
    // Marks the label as its window's heading.
    static void mark(QLabel* heading);
    // The text of the window's heading label, empty when it has none.
    static QString heading(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
