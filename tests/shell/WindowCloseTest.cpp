#include "FitWindows.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/DataPath.h"

#include "ui/common/LabelButton.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QtTest>

namespace {

// The captions of the commands that leave a window.
const QStringList TojiruCaptions{"閉る", "閉じる", "キャンセル", "終了", "メインメニューに戻る"};
// The windows left by a command of another caption, or that have more than one of those (the
// chart editor's 終了 beside its category menu's [閉じる], the workbench's メインメニューに戻る
// beside its member totals' 閉る).
const QHash<QString, QString> OwnTojiruCaption{
    {"MainForm", "終了"},          {"NewInputForm", "終了"}, {"SyukeiForm", "メインメニューに戻る"},
    {"IbaragiForm", "保存して終了"}, {"YobidasiForm", "OK"},   {"NendoForm", "OK"},
    {"MsgListForm", "中止"},
};
// The main window is left by its 終了 in each of its states, where the menu that shows it is
// hidden too (the animal list, the episodes).
const QStringList TojiruInEveryState{"MainForm"};
// The register whose "OK" does nothing and which keeps nothing: it closes, as before.
const QStringList ClosesKeepingNothing{"LastBunbenForm"};

// What leaving a window did: whether it still shows, its result as a dialog, the messages shown
// and the files of the data folder written or removed.
struct TojiruOutcome
{
    bool shows = false;
    int result = 0;
    QStringList messages;
    QStringList files;
    bool operator==(const TojiruOutcome&) const = default;
};

QString describe(const TojiruOutcome& o)
{
    return QStringLiteral("%1, result %2, messages [%3], files [%4]")
        .arg(o.shows ? QStringLiteral("shows") : QStringLiteral("closed"))
        .arg(o.result)
        .arg(o.messages.join(QStringLiteral(" / ")), o.files.join(QStringLiteral(", ")));
}

QMap<QString, QByteArray> dataFolderFiles()
{
    QMap<QString, QByteArray> files;
    const QDir root(DataPath::root());
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(root.relativeFilePath(path), TestFixture::readBytes(path));
    }
    return files;
}

// The window's close command: the label or push button of its caption. In a window of
// TojiruInEveryState also where it does not show; otherwise null where none shows.
QWidget* tojiruCommand(QWidget* window, QStringList* faults)
{
    const QString name = QString::fromLatin1(window->metaObject()->className());
    const QStringList captions = OwnTojiruCaption.contains(name) ? QStringList{OwnTojiruCaption.value(name)} : TojiruCaptions;
    const bool everyState = TojiruInEveryState.contains(name);
    QList<QWidget*> found;
    QStringList shownCaptions;
    const auto consider = [&](QWidget* control, const QString& text) {
        if (captions.contains(text) && (everyState || control->isVisible())) {
            found.append(control);
            shownCaptions.append(text);
        }
    };
    for (LabelButton* label : window->findChildren<LabelButton*>())
        consider(label, label->text());
    for (QPushButton* button : window->findChildren<QPushButton*>())
        consider(button, button->text());
    if (found.size() > 1)
        faults->append(QStringLiteral("several close commands show: ") + shownCaptions.join(QStringLiteral(", ")));
    return found.value(0);
}

// Runs act on the window and tells what it did; windows and messages it opens answer at once.
TojiruOutcome outcomeOf(QWidget* window, const std::function<void()>& act)
{
    ModalHost::setHandler([](QDialog&) { return 0; });
    const QMap<QString, QByteArray> before = dataFolderFiles();
    const qsizetype told = MsgBox::log().size();
    act();
    // What the window system's request leaves to the event loop runs.
    QTest::qWait(50);
    TojiruOutcome outcome;
    outcome.shows = window->isVisible();
    if (const auto* dialog = qobject_cast<QDialog*>(window))
        outcome.result = dialog->result();
    for (qsizetype i = told; i < MsgBox::log().size(); ++i)
        outcome.messages.append(MsgBox::log().at(i).text);
    const QMap<QString, QByteArray> after = dataFolderFiles();
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value() || !before.contains(it.key()))
            outcome.files.append(it.key());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            outcome.files.append(it.key() + QStringLiteral(" removed"));
    }
    return outcome;
}

} // namespace

// A window manager's close request (a title bar's close button, Alt+F4) takes the road of the
// window's own close command in every window of the system: it does what a click on that command
// does (closes or stays, with the same result, the same messages and the same files stored), and
// where no close command shows it is refused: the window stays, says nothing and stores nothing
// (a window that keeps nothing and has no close command closes).
class WindowCloseTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void everyWindowClosesByItsOwnCommand_data() { FitOpen::everyWindowRows(); }
    void everyWindowClosesByItsOwnCommand()
    {
        QFETCH(int, index);
        const FitWindow fit = fitWindowsEvery().at(index);
        QStringList faults;
        bool hasCommand = false;
        bool keepsNothing = false;
        TojiruOutcome byCommand;
        QVERIFY2(FitOpen::onItsInstallation(fit, [&](QWidget* window) {
                     QVERIFY(WindowMouse::showWindow(window));
                     keepsNothing = ClosesKeepingNothing.contains(QString::fromLatin1(window->metaObject()->className()));
                     QWidget* command = keepsNothing ? nullptr : tojiruCommand(window, &faults);
                     hasCommand = command;
                     if (!command)
                         return;
                     byCommand = outcomeOf(window, [command] {
                         if (command->isVisible())
                             WindowMouse::click(command);
                         else
                             qobject_cast<LabelButton*>(command)->click();
                     });
                 }),
                 "the window did not open");
        TestFixture::resetGlobals();
        TojiruOutcome byRequest;
        QVERIFY(FitOpen::onItsInstallation(fit, [&](QWidget* window) {
            QVERIFY(WindowMouse::showWindow(window));
            byRequest = outcomeOf(window, [window] { WindowMouse::closeWindow(window); });
        }));
        if (!hasCommand)
            byCommand = TojiruOutcome{!keepsNothing, 0, {}, {}};
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
        QVERIFY2(byRequest == byCommand, qPrintable(QStringLiteral("closed by the window manager: %1; by its %2: %3")
                                                        .arg(describe(byRequest),
                                                             hasCommand ? QStringLiteral("close command")
                                                                        : QStringLiteral("own road (no close command shows)"),
                                                             describe(byCommand))));
    }
};

NOLVARI_TEST(WindowCloseTest)
#include "WindowCloseTest.moc"
