/*
 * Describes the 茨城県 certificates as layouts, each a pair of functions: one writes the site into a
 * fresh installation, the other prints on one of three papers. The table at the end combines site
 * keys, site rows and papers, and the registration hands it to the paper check. When a layout
 * prints, the first episode is loaded, the dialog is opened from the chart editor's print command,
 * and the paper boxes and expiry date are set just before the print command is clicked. The level
 * passed to both functions picks the installation's size and the form of the typed date.
 */
#include "PaperDialogRun.h"
#include "PaperLayouts.h"

#include "TestFixture.h"
#include "WindowMouse.h"

#include "core/common/Ken.h"

#include "ui/print/PrintDialogOpener.h"
#include "ui/print/ibaraki/PrintIbarakiForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

namespace {

using Level = StressInstallation::Level;

// The sites of 茨城県 (the sample carries IBF1A and IBRANCH already).
const QString Farm0 = QStringLiteral(
    "IBF0,茨城県,SiteIbarakiFarm0,FarmType,DoctorName1=田中 一郎,DoctorName2=鈴木 二郎,DoctorName3=高橋 三郎,"
    "ClinicLine=茨城県常陸大宮市北町1-1 北部家畜診療所,NewClinicLine=茨城県常陸大宮市北町1-1 北部どうぶつ診療所,"
    "OwnerName=北部牧場 第一農場,OwnerAddress=常陸大宮市/大字北/1-1,AreaNumber=12,KumiaiNumber=345");
const QString Farm3A = QStringLiteral(
    "IBF3A,茨城県,SiteIbarakiFarm3A,FarmType,DoctorName1=田中 一郎,DoctorName2=鈴木 二郎,DoctorName3=高橋 三郎,"
    "ClinicLine=茨城県常陸大宮市北町1-1 北部家畜診療所,NewClinicLine=茨城県常陸大宮市北町1-1 北部どうぶつ診療所,"
    "OwnerName=北部牧場 第三農場,OwnerAddress=常陸大宮市/大字北/3-3,AreaNumber=12,KumiaiNumber=345,FarmerCode=12345678");
const QString Okayama = QStringLiteral(
    "OKF,茨城県,SiteOkayamaFarm,DoctorName=岡山 五郎,ClinicLine=岡山ファーム診療所,FarmerCode=87654321,"
    "Town=笠間市,Street=大字岡山1-1,OwnerLine=岡山ファーム");
const QString Clinic = QStringLiteral(
    "IBC,茨城県,SiteIbarakiClinic,NameFragment1=山本,NameFragment2=一郎,SubstituteName=山本牧場");
// Names neither a site class nor settings, so this key stands for a site without special
// treatment.
const QString Other = QStringLiteral("IBO,茨城県");

// Kyu prints with both paper boxes clear, New with YousiCh checked, and Hakusi with YousiCh and
// HakusiCh checked.
enum class Paper { Kyu, New, Hakusi };

std::function<void(const QString&, Level)> site(const QString& key, const QString& row = QString())
{
    // Key and row are captured by value because the function is stored in the layout and runs long
    // after this call has returned.
    return [key, row](const QString& root, Level level) {
        // The farm sites keep the list of dead or shipped animals; a new installation's is empty.
        TestFixture::writeCp932(root + QStringLiteral("/set/DellInfo.ini"), {});
        PaperDialogRun::install(root, QStringLiteral("茨城県,") + key, row.isEmpty() ? QStringList() : QStringList{row},
                                level);
    };
}

// SiteOkayamaFarm's premium-expiry date as a person types it into the dialog's boxes, which take
// any text: on the stress installation two digits each, on the longer and random ones a
// four-digit year.
QStringList manryoDate(Level level)
{
    // Longer and Random share the date after the switch; without a default label the compiler can
    // warn when a new level is not handled.
    switch (level) {
    case Level::Sample: return {QStringLiteral("8"), QStringLiteral("3"), QStringLiteral("31")};
    case Level::Stress: return {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("31")};
    case Level::Longer:
    case Level::Random: break;
    }
    return {QStringLiteral("2025"), QStringLiteral("12"), QStringLiteral("31")};
}

// Selecting the old text first makes the typing replace it: 12 typed over 8 gives 12, not 812.
void typeManryo(QLineEdit* box, const QString& text)
{
    WindowMouse::click(box);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The dialog from the chart editor's print command with the paper boxes set as the paper asks
// and, where the dialog shows them, the premium-expiry date typed in.
QString printOn(Paper paper, Level level)
{
    const QString error = PaperDialogRun::openFirstEpisode();
    if (!error.isEmpty())
        return error;
    // The paper and level are copied into the options function, which runs while the dialog is
    // open; command 1 is the print button.
    return PaperDialogRun::print([] { PrintDialogOpener::open(nullptr); }, 1, [paper, level](SindansyoPrintDialog& dialog) {
        auto* ib = qobject_cast<PrintIbarakiForm*>(&dialog);
        // A dialog of another type is left with its own settings.
        if (!ib)
            return;
        const bool yousi = paper != Paper::Kyu;
        const bool hakusi = paper == Paper::Hakusi;
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one; the dialog may open with either state.
        if (ib->YousiCh->isChecked() != yousi)
            WindowMouse::click(ib->YousiCh);
        // HakusiCh is read after YousiCh has been clicked, so any change that click makes to it is
        // taken into account.
        if (ib->HakusiCh->isChecked() != hakusi)
            WindowMouse::click(ib->HakusiCh);
        if (!ib->ManryoFrame->isHidden()) {
            const QStringList date = manryoDate(level);
            for (int i = 0; i < 3; ++i)
                typeManryo(ib->kText[i], date.at(i));
        }
    });
}

// The root is not needed here, because prepare has already written the installation and the load
// reads it from the data root.
std::function<QString(const QString&, Level)> on(Paper paper)
{
    return [paper](const QString&, Level level) { return printOn(paper, level); };
}

// The 茨城県 certificates as the paper check prints them.
QList<PaperLayout> paperLayoutsIbaraki()
{
    return {
        {QStringLiteral("茨城県 old form SiteIbarakiFarm1A"), site(QStringLiteral("IBF1A")), on(Paper::Kyu), {}},
        {QStringLiteral("茨城県 new form SiteIbarakiFarm1A"), site(QStringLiteral("IBF1A")), on(Paper::New), {}},
        {QStringLiteral("茨城県 new form SiteIbarakiFarm0"), site(QStringLiteral("IBF0"), Farm0), on(Paper::New), {}},
        {QStringLiteral("茨城県 old form SiteIbarakiRanch"), site(QStringLiteral("IBRANCH")), on(Paper::Kyu), {}},
        {QStringLiteral("茨城県 new form SiteIbarakiRanch"), site(QStringLiteral("IBRANCH")), on(Paper::New), {}},
        {QStringLiteral("茨城県 old form, another site"), site(QStringLiteral("IBO"), Other), on(Paper::Kyu), {}},
        PaperLayout{QStringLiteral("茨城県 new form, another site"), site(QStringLiteral("IBO"), Other), on(Paper::New), {}}.cutsTiryo(),
        {QStringLiteral("茨城県 blank paper SiteIbarakiFarm1A"), site(QStringLiteral("IBF1A")), on(Paper::Hakusi), {}},
        {QStringLiteral("茨城県 blank paper SiteIbarakiFarm3A"), site(QStringLiteral("IBF3A"), Farm3A), on(Paper::Hakusi), {}},
        {QStringLiteral("茨城県 blank paper SiteIbarakiRanch"), site(QStringLiteral("IBRANCH")), on(Paper::Hakusi), {}},
        {QStringLiteral("茨城県 blank paper SiteOkayamaFarm"), site(QStringLiteral("OKF"), Okayama), on(Paper::Hakusi), {}},
        {QStringLiteral("茨城県 blank paper SiteIbarakiClinic"), site(QStringLiteral("IBC"), Clinic), on(Paper::Hakusi), {}},
        {QStringLiteral("茨城県 blank paper, another site"), site(QStringLiteral("IBO"), Other), on(Paper::Hakusi), {}},
    };
}

} // namespace

// Registers only the function's address at start-up; the layouts themselves are built each time
// the paper check asks for them.
NOLVARI_PAPER_LAYOUTS(Ken::Ibaraki, paperLayoutsIbaraki)
