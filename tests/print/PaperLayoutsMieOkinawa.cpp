#include "PaperDialogRun.h"
#include "PaperLayouts.h"
#include "StressInstallation.h"
#include "WindowMouse.h"

#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/print/mie_saga_okinawa/PrintMieForm.h"
#include "ui/print/mie_saga_okinawa/PrintOkinawaForm.h"

#include <QCheckBox>
#include <QDate>
#include <QRadioButton>

namespace {

using Level = StressInstallation::Level;

// The first farmer, his first chart and its first episode, of the sample or of the stress or
// longer installation, handed to the print dialog as the chart editor's print command hands them, with
// the chart date R7.5.20.
QString startInstallation(Level level)
{
    SharedState& s = SharedState::get();
    QString error;
    if (!StartupConfig::load(s, QDate(2025, 5, 20), &error))
        return error;
    if (level != Level::Sample) {
        s.CurrentNouka = StressInstallation::nouka(level);
        s.CurrentKarteFile = StressInstallation::karteFile(level);
        s.PrintJobList = {StressInstallation::printJob(level)};
    } else {
        s.CurrentNouka = {QStringLiteral("東谷"), QStringLiteral("山本 一郎"), QStringLiteral("00010001"),
                          QStringLiteral("鳥取県中央市東谷1-2")};
        s.CurrentKarteFile = QStringLiteral("H7_00010001_1234_0.sxd");
        s.PrintJobList = {QStringLiteral("H7_00010001_1234_0.sxd'第四胃変位'7.4.3")};
    }
    s.Hand.PrintHiduke = QStringLiteral("R7.5.20");
    return QString();
}

// The prefecture and the site row of a layout on the sample copy at root, made the stress or
// longer installation when asked.
void installMieOkinawa(const QString& root, const QString& info, const QString& siteRow, Level level)
{
    PaperDialogRun::install(root, info, siteRow.isEmpty() ? QStringList() : QStringList{siteRow});
    StressInstallation::apply(root, level);
}

// Print start clicked as a person clicks it; the dialog's closing message tells how it went.
QString printStart(SindansyoPrintDialog& dialog)
{
    MsgBox::clearLog();
    WindowMouse::click(dialog.CmdGd->at(1));
    if (MsgBox::log().isEmpty())
        return QStringLiteral("print start said nothing");
    const MsgBox::Call& last = MsgBox::log().last();
    if (last.title == QStringLiteral("印刷") && PaperDialogRun::printEnded(last.text))
        return QString();
    return last.title + QStringLiteral(": ") + last.text;
}

// A 三重県 layout: the paper, the edition of the B4 form, the site row.
PaperLayout mie(const QString& name, bool a4, bool newForm, const QString& siteRow)
{
    const QString key = siteRow.isEmpty() ? QStringLiteral("MIE") : siteRow.section(QLatin1Char(','), 0, 0);
    PaperLayout layout;
    layout.name = name;
    layout.prepare = [key, siteRow](const QString& root, Level level) {
        installMieOkinawa(root, QStringLiteral("三重県,") + key, siteRow, level);
    };
    layout.print = [a4, newForm](const QString&, Level level) {
        if (const QString error = startInstallation(level); !error.isEmpty())
            return error;
        PrintMieForm form;
        WindowMouse::click(form.SizeOp[a4 ? 0 : 1]);
        if (form.YousiCh->isChecked() != newForm)
            WindowMouse::click(form.YousiCh);
        return printStart(form);
    };
    return layout;
}

// The 沖縄県 certificate, drawn whole on A4 landscape, without or with the clinic's site row.
PaperLayout okinawa(const QString& name, const QString& siteRow)
{
    const QString key = siteRow.isEmpty() ? QStringLiteral("OKI") : siteRow.section(QLatin1Char(','), 0, 0);
    PaperLayout layout;
    layout.name = name;
    layout.prepare = [key, siteRow](const QString& root, Level level) {
        installMieOkinawa(root, QStringLiteral("沖縄県,") + key, siteRow, level);
    };
    layout.print = [](const QString&, Level level) {
        if (const QString error = startInstallation(level); !error.isEmpty())
            return error;
        PrintOkinawaForm form;
        return printStart(form);
    };
    return layout;
}

// The site that prints its own farmers: the first farmer under another name, address and code.
const QString MieVetA = QStringLiteral(
    "MVA,三重県,SiteMieVetA,DoctorName=津中央家畜診療所  山田　太郎,DoctorCode=12345,"
    "DoctorAd=〒514-0001 三重県津市江戸橋二丁目100番地,CodeNameHenkan=00010001>有限会社 山本ファーム津北農場,"
    "CodeAddressHenkan=00010001>三重県津市河芸町上野字北ノ川2345番地6,CodeHenkan=00010001>00019999");

// The 三重県 certificates as the paper check prints them: each paper, edition of the form and
// site row.
QList<PaperLayout> paperLayoutsMie()
{
    return {
        mie(QStringLiteral("三重県 B4"), false, false, QString()).cutsTiryo(),
        mie(QStringLiteral("三重県 B4 新用紙"), false, true, QString()),
        mie(QStringLiteral("三重県 B4 SiteMieVetA"), false, true, MieVetA),
        mie(QStringLiteral("三重県 A4"), true, false, QString()).cutsTiryo(),
        mie(QStringLiteral("三重県 A4 SiteMieVetA"), true, false, MieVetA),
        mie(QStringLiteral("三重県 A4 SiteMieVetB"), true, false,
            QStringLiteral("MVB,三重県,SiteMieVetB,DoctorName=鈴木　花子,DoctorCode=,DoctorAd=三重県松阪市殿町1340番地1")),
        mie(QStringLiteral("三重県 A4 SiteMieVetD"), true, false,
            QStringLiteral("MVD,三重県,SiteMieVetD,DoctorName=伊藤　健一,DoctorCode=23456,"
                           "DoctorAd=三重県伊賀市上野丸之内116番地 伊賀家畜診療所")),
    };
}

// The 沖縄県 certificates as the paper check prints them.
QList<PaperLayout> paperLayoutsOkinawa()
{
    return {
        okinawa(QStringLiteral("沖縄県"), QString()).cutsTiryo(),
        okinawa(QStringLiteral("沖縄県 SiteOkinawaClinic"),
                QStringLiteral("OKC,沖縄県,SiteOkinawaClinic,DoctorName=比嘉太郎,DoctorCode=****,"
                               "DoctorAd=南風原町字兼城1,ClinicName=南風原診療所,VetNameSpaced=比 嘉 太 郎")),
    };
}

} // namespace

NOLVARI_PAPER_LAYOUTS(Ken::Mie, paperLayoutsMie)
NOLVARI_PAPER_LAYOUTS(Ken::Okinawa, paperLayoutsOkinawa)
