// Another program of the desktop for the live input-method test: a small window with a text box
// that takes the keyboard when the window is activated, a client of the session's input method as
// any desktop program is. Activating it moves the input method away from the program under test,
// as a click on another program in the taskbar does.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLineEdit box;
    box.setWindowTitle(QStringLiteral("nolvari-imelive-other"));
    box.setGeometry(1720, 1040, 160, 24);
    box.show();
    return app.exec();
}
