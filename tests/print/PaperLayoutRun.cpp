/*
 * Prepares an installation, selects one print job in SharedState and clicks print start in a
 * dialog that the caller has opened. The settings must be written before the load, and the load
 * must come before the chart lookup, which takes the data year from the shared state. Each run
 * reports an empty text for success; the print's result is taken from the last message in the
 * MsgBox log.
 */
#include "PaperLayoutRun.h"

#include "TestFixture.h"
#include "WindowMouse.h"

#include "common/DataPath.h"
#include "common/LabelButtonArray.h"
#include "common/MsgBox.h"
#include "common/SharedState.h"
#include "common/StartupConfig.h"
#include "print/common/SindansyoPrintDialog.h"

#include <QDate>

void PaperLayoutRun::install(const QString& root, const QString& info, const QStringList& siteRows)
{
    TestFixture::writeCp932(root + QStringLiteral("/set/info.ini"), {info});
    // Without site rows SiteProfile.ini stays as it is; only info.ini is replaced.
    if (siteRows.isEmpty())
        return;
    const QString path = root + QStringLiteral("/set/SiteProfile.ini");
    TestFixture::writeCp932(path, siteRows + TestFixture::readCp932(path));
}

namespace {

// The first farmer of the register: district, name, code, address.
QStringList firstFarmer()
{
    // An empty register gives an empty first line, so callers read the fields with value() and get
    // empty texts.
    return TestFixture::readCp932(DataPath::file(QStringLiteral("set/NameCode.ini"))).value(0).split(QLatin1Char(','));
}

} // namespace

QString PaperLayoutRun::karteFile()
{
    const QString folder = QStringLiteral("H") + SharedState::get().KarteNendo;
    const QString prefix = folder + QLatin1Char('_') + firstFarmer().value(2) + QLatin1Char('_');
    // Year 07 and code 123 search folder H07 for "H07_123_*.sxd"; no match gives an empty name.
    return DataPath::list(DataPath::file(folder), prefix + QStringLiteral("*.sxd")).value(0);
}

QString PaperLayoutRun::startInstallation()
{
    SharedState& s = SharedState::get();
    QString error;
    if (!StartupConfig::load(s, QDate(2025, 5, 20), &error))
        return error;
    const QStringList farmer = firstFarmer();
    s.CurrentNouka = {farmer.value(0), farmer.value(1), farmer.value(2), farmer.value(3)};
    s.CurrentKarteFile = karteFile();
    const QStringList lines = TestFixture::readCp932(DataPath::file(QStringLiteral("H%1/%2").arg(s.KarteNendo, karteFile())));
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\''));
        if (fields.value(0) == QLatin1String("Name")) {
            // Fields 2 and 5 of the first name line follow the chart name, separated by
            // apostrophes; the break keeps later episodes out of the job.
            s.PrintJobList = {karteFile() + QLatin1Char('\'') + fields.value(2) + QLatin1Char('\'') + fields.value(5)};
            break;
        }
    }
    if (s.PrintJobList.isEmpty())
        return QStringLiteral("no episode in ") + karteFile();
    // The chart date goes straight into the shared state, so printStart has no date to pick.
    s.Hand.PrintHiduke = QStringLiteral("R7.5.20");
    return QString();
}

QString PaperLayoutRun::printStart(SindansyoPrintDialog& dialog)
{
    MsgBox::clearLog();
    WindowMouse::click(dialog.CmdGd->at(1));
    if (MsgBox::log().isEmpty())
        return QStringLiteral("print start said nothing");
    const MsgBox::Call& last = MsgBox::log().last();
    // Title and text must both fit; the end message may carry further text after its first words.
    if (last.title == QStringLiteral("印刷") && last.text.startsWith(QStringLiteral("印刷終了")))
        return QString();
    return last.title + QStringLiteral(": ") + last.text;
}
