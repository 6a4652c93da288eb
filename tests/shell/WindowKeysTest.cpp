#include "FitWindows.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "ui/common/ModalHost.h"

#include <QDialog>
#include <QPushButton>
#include <QtTest>

namespace {
// The windows whose Escape runs their own close command, as a click on it does.
const QStringList EscapeRunsTheCloseCommand{"OusinForm", "OusinMiyazaki", "ByoNameForm", "SyukeiForm"};
} // namespace

// The keys a person presses by habit run no command the window does not offer for them, in every
// window of the system: Escape closes no window without title bar past its own commands, and
// Return, wherever the focus stands when the window opens, runs no push button (the default
// button a dialog would make of one).
class WindowKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void everyWindowKeepsEscapeAndReturn_data() { FitOpen::everyWindowRows(); }
    void everyWindowKeepsEscapeAndReturn()
    {
        QFETCH(int, index);
        int pushed = 0;
        QStringList faults;
        const bool checked = FitOpen::onItsInstallation(fitWindowsEvery().at(index), [&](QWidget* window) {
            // A window a key opens closes at once.
            ModalHost::setHandler([](QDialog&) { return 0; });
            if (!WindowMouse::showWindow(window))
                faults.append(QStringLiteral("the window does not show"));
            const QString name = QString::fromLatin1(window->metaObject()->className());
            const bool titleBar = !(window->windowFlags() & Qt::FramelessWindowHint);
            if (qobject_cast<QDialog*>(window) && !titleBar && !EscapeRunsTheCloseCommand.contains(name)) {
                QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
                if (!window->isVisible())
                    faults.append(QStringLiteral("Escape closed it"));
            }
            if (!window->isVisible())
                return;
            for (QPushButton* button : window->findChildren<QPushButton*>())
                connect(button, &QPushButton::clicked, [&pushed] { ++pushed; });
            QTest::keyClick(window->windowHandle(), Qt::Key_Return);
            if (pushed > 0)
                faults.append(QStringLiteral("Return ran a push button"));
        });
        QVERIFY2(checked, "the window did not open");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }
};

NOLVARI_TEST(WindowKeysTest)
#include "WindowKeysTest.moc"
