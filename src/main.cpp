/*
 * Starts the application: it settles the data folder, installs the program-wide setup, and opens
 * the main window once the folder, start-up and load checks have passed. A failed check ends the
 * program with exit code 1 before the event loop starts.
 */
#include "core/common/DataPath.h"
#include "core/common/SingleInstance.h"

#include "ui/common/ControlMap.h"
#include "ui/common/KidouSetup.h"
#include "ui/common/MsgBox.h"
#include "ui/shell/JyuhukuKidouCheck.h"
#include "ui/shell/MainForm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nolvari"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption rootOption(QStringLiteral("data-root"),
        QStringLiteral("The data folder (default ~/Nolvari)."), QStringLiteral("DIR"));
    parser.addOption(rootOption);
    // process() ends the program itself on --help or an unknown option, so nothing below runs
    // then.
    parser.process(app);
    if (parser.isSet(rootOption))
        DataPath::setRoot(parser.value(rootOption));
    MsgBox::setApplicationTitle(MainForm::productTitle());
    KidouSetup::install();
    ControlMap::installFromEnvironment();

    // A mistyped data folder is reported, never created: an empty folder would only fail later.
    const QString root = DataPath::root();
    if (!QFileInfo(root).isDir()) {
        MsgBox::show(QStringLiteral("データフォルダがありません: %1").arg(root), QStringLiteral("エラー"),
                     MsgBox::OkOnly, MsgBox::Critical);
        return 1;
    }
    // A local of main, so it lives through the whole event loop and goes only when the program
    // ends.
    SingleInstance instance(SingleInstance::defaultLockPath());
    if (!JyuhukuKidouCheck::pass(instance, root))
        return 1;
    MainForm form;
    if (!form.loadOk())
        return 1;
    form.show();
    return app.exec();
}
