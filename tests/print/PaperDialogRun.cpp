/*
 * Sets up an installation on disk, loads it into the shared state and works a print dialog with
 * simulated mouse clicks. The steps build on one another: the settings files are written first,
 * the load then reads them and fills SharedState with the farmer, the chart and the print job, and
 * only then can the dialog be opened on that job. Failures come back as text and success as an
 * empty string. The outcome of a print is read from the MsgBox log, which is cleared before the
 * dialog opens.
 */
#include "PaperDialogRun.h"

#include "PrintFixture.h"
#include "StressInstallation.h"
#include "TestFixture.h"
#include "WindowMouse.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/DataPath.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"
#include "core/common/TextFile.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/QtPrintDevice.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/print/common/SindansyoPrintDialog.h"

namespace PaperDialogRun {

void install(const QString& root, const QString& info, const QStringList& siteRows, StressInstallation::Level level)
{
    TestFixture::writeCp932(root + QStringLiteral("/set/info.ini"), {info});
    const QString rows = root + QStringLiteral("/set/SiteProfile.ini");
    // The existing rows are read in full before the write starts, so writing back to the same path
    // loses none of them; the new rows come after them.
    TestFixture::writeCp932(rows, TestFixture::readCp932(rows) + siteRows);
    StressInstallation::apply(root, level);
}

QString openFirstEpisode()
{
    SharedState& s = SharedState::get();
    QString error;
    if (!StartupConfig::load(s, QDate(2025, 9, 20), &error))
        return error;
    if (!CodeTableLoader::CodeTableLoadProc().ok())
        return QStringLiteral("code tables do not load");
    const NoukaFileSearch noukaFile = NoukaFileSearch::read();
    // District, name, code and address are all copied below, so a first row with fewer than four
    // fields counts as no farmer.
    if (noukaFile.rows.isEmpty() || noukaFile.rows.first().FieldCount < 4)
        return QStringLiteral("no farmer in the register");
    const NoukaRecord& farmer = noukaFile.rows.first();
    s.CurrentNouka = {farmer.Tiku, farmer.Name, farmer.Code, farmer.Jyusyo};
    s.refreshKarteFileList();
    // Year 07 and farmer code 123 give the prefix "H07_123_"; the closing underscore keeps the
    // charts of a farmer 1234 out.
    const QStringList charts = s.KarteFileList.withPrefix(QStringLiteral("H%1_%2_").arg(s.KarteNendo, farmer.Code));
    if (charts.isEmpty())
        return QStringLiteral("the first farmer has no chart");
    const TextFile chart = TextFile::read(s.KarteFileList.path(charts.first()));
    if (!chart.ok())
        return QStringLiteral("chart %1 does not read").arg(charts.first());
    for (const QString& line : chart.texts()) {
        const QStringList f = line.split(QLatin1Char('\''));
        if (f.value(0) == QLatin1String("Name")) {
            s.CurrentKarteFile = charts.first();
            // The job is the chart file name with fields 2 and 5 of the name line:
            // "Name'a'b'c'd'e" in chart X becomes "X'b'e".
            s.PrintJobList = {charts.first() + QLatin1Char('\'') + f.value(2) + QLatin1Char('\'') + f.value(5)};
            return QString();
        }
    }
    return QStringLiteral("chart %1 holds no episode").arg(charts.first());
}

bool printEnded(const QString& text, const QString& done)
{
    return text.startsWith(done) || text.startsWith(QtPrintDevice::noPrinterText() + QLatin1Char('\n'));
}

QString print(const std::function<void()>& open, int command,
              const std::function<void(SindansyoPrintDialog&)>& options)
{
    MsgBox::clearLog();
    // One handler answers every modal dialog of the run and tells them apart by type, so the date
    // dialog gets its date here and a dialog of an unexpected type just gets 0.
    ModalHost::setHandler([command, options](QDialog& dialog) {
        if (qobject_cast<NenGappiForm*>(&dialog))
            return pickDate({"0", "7", "9", "2", "0"}, 1)(dialog);
        auto* print = qobject_cast<SindansyoPrintDialog*>(&dialog);
        if (!print)
            return 0;
        WindowMouse::click(print->CmdGd->at(2));
        // The caller's choices are made after the date and before the print command, so that the
        // print sees them.
        if (options)
            options(*print);
        WindowMouse::click(print->CmdGd->at(command));
        WindowMouse::click(print->CmdGd->at(0));
        return 0;
    });
    open();
    ModalHost::setHandler({});
    const QList<MsgBox::Call>& shown = MsgBox::log();
    // Only the last message decides: earlier ones are dropped after a good end and all are
    // reported otherwise.
    if (!shown.isEmpty() && printEnded(shown.last().text))
        return QString();
    QStringList texts;
    for (const MsgBox::Call& call : shown)
        texts.append(call.title + QStringLiteral(": ") + call.text);
    return texts.isEmpty() ? QStringLiteral("the print ended without a message") : texts.join(QLatin1Char('\n'));
}

} // namespace PaperDialogRun
