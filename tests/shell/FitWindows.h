#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

// One window of the system as the fit check opens it: on the sample installation in a prefecture
// and site, the way the program opens it, and in the state that shows the layout checked (a page,
// a mode, a list filled).
struct FitWindow
{
    using Check = std::function<void(QWidget*)>;
    using Opener = std::function<void(const Check&)>;

    QString name;         // the window and its variant: "MainForm 茨城県 IBF1A"
    QString info;         // the installation's info.ini line: "鳥取県,0"
    QStringList siteRows; // site rows in place of the sample's; empty keeps the sample's
    // Opens the window and hands it to the check while it is open; it closes afterwards.
    Opener open;
};

// The installations' info.ini lines the windows are opened on.
namespace FitInfo {
inline const QString Tottori = QStringLiteral("鳥取県,0");
inline const QString Miyazaki = QStringLiteral("宮崎県,0");
inline const QString IbarakiFarm = QStringLiteral("茨城県,IBF1A");
} // namespace FitInfo

namespace FitOpen {

// The window built on the shared state as it stands, after prepare has set what its opener
// hands over.
template <class Form>
FitWindow::Opener built(const std::function<void()>& prepare = {})
{
    return [prepare](const FitWindow::Check& check) {
        if (prepare)
            prepare();
        Form form;
        check(&form);
    };
}

// A window that run opens modally: the check takes the first dialog of the class named, and
// every other dialog that opens closes without an answer.
FitWindow::Opener modal(const QString& className, const std::function<void()>& run);

// The rows of a test over every window below: the window's name tags the row, its place in
// fitWindowsEvery() is the column "index".
void everyWindowRows();
// Opens the window on its installation (the sample in its prefecture and site, with a removable
// drive for the drive lists) and hands it to check while it is open. False when it did not open.
bool onItsInstallation(const FitWindow& fit, const FitWindow::Check& check);

} // namespace FitOpen

// Opens a window as the fit check does, on the sample installation of its prefecture and site with
// a removable drive named, shows it and hands it to check: what check finds, or that the window did
// not open or show.
QStringList fitFaults(const FitWindow& fit, const std::function<QStringList(QWidget*)>& check);

// The windows of each part of the system; the fit check runs every one of them.
QList<FitWindow> fitWindowsShell();
QList<FitWindow> fitWindowsChart();
QList<FitWindow> fitWindowsDialogs();
QList<FitWindow> fitWindowsPrint();
QList<FitWindow> fitWindowsTallies();

// Every window of the lists above, in their order.
inline QList<FitWindow> fitWindowsEvery()
{
    return fitWindowsShell() + fitWindowsChart() + fitWindowsDialogs() + fitWindowsPrint() + fitWindowsTallies();
}
