#include "PaperDialogRun.h"
#include "PaperLayouts.h"
#include "StressInstallation.h"
#include "TestFixture.h"
#include "WindowMouse.h"

#include "core/common/Ken.h"
#include "core/common/SharedState.h"

#include "ui/common/ModalHost.h"
#include "ui/print/mie_saga_okinawa/PrintSagaForm.h"

#include <QCheckBox>

namespace {

using Level = StressInstallation::Level;

// A 佐賀県 certificate at the site key, with the site rows and, when given, the veterinarian and
// the address of the registers; every veterinarian the dialog offers is ticked. The Saga dialog
// shows no year of its own: the year picked earlier in the run is shown.
PaperLayout saga(const QString& name, const QString& key, const QStringList& siteRows,
                 const QStringList& doctor = {}, const QString& doctorAd = QString())
{
    PaperLayout layout;
    layout.name = name;
    layout.prepare = [key, siteRows, doctor, doctorAd](const QString& root, Level level) {
        PaperDialogRun::install(root, QStringLiteral("佐賀県,") + key, siteRows);
        if (!doctor.isEmpty())
            TestFixture::writeCp932(root + QStringLiteral("/set/DoctorName.ini"), doctor);
        if (!doctorAd.isEmpty())
            TestFixture::writeCp932(root + QStringLiteral("/set/DocAd.ini"), {doctorAd});
        StressInstallation::apply(root, level);
    };
    layout.print = [](const QString&, Level) {
        if (const QString error = PaperDialogRun::openFirstEpisode(); !error.isEmpty())
            return error;
        SharedState::get().Hand.PrintNendo = QStringLiteral("7");
        return PaperDialogRun::print(
            [] {
                PrintSagaForm form;
                ModalHost::exec(form);
            },
            1,
            [](SindansyoPrintDialog& dialog) {
                auto& form = static_cast<PrintSagaForm&>(dialog);
                for (QCheckBox* box : form.DocCh) {
                    if (form.height() > box->y() && !box->isChecked())
                        WindowMouse::click(box);
                }
            });
    };
    return layout;
}

// The 佐賀県 certificates as the paper check prints them: each site variant of the clinic block.
QList<PaperLayout> paperLayoutsSaga()
{
    const QString clinicA = QStringLiteral("佐賀中央家畜診療所");
    return {
        saga(QStringLiteral("佐賀県"), QStringLiteral("SAGA"), {}),
        saga(QStringLiteral("佐賀県 診療所：獣医師"), QStringLiteral("SAGA"), {},
             {QStringLiteral("佐賀中央家畜診療所：佐藤 誠"), QStringLiteral("1234")},
             QStringLiteral("佐賀中央支所：佐賀市本町2-5")),
        saga(QStringLiteral("佐賀県 SiteSagaClinicA"), QStringLiteral("SAGA1"),
             {QStringLiteral("SAGA1,佐賀県,SiteSagaClinicA,ClinicName=") + clinicA
              + QStringLiteral(",VetName1=佐 藤 誠,VetName2=田 中 一 郎,VetName3=中 島 花 子,"
                               "KyosaiOffice=中央市>1:佐賀市>2,KyosaiAd1=中央市本町1-1 中央支所,"
                               "KyosaiAd2=佐賀市城内2-2 佐賀支所")},
             {clinicA, QStringLiteral("1234")}),
        saga(QStringLiteral("佐賀県 SiteSagaClinicB"), QStringLiteral("0"),
             {QStringLiteral("0,佐賀県,SiteSagaClinicB,ClinicName=有限会社 佐賀牧場,VetName=森 一 郎,"
                             "ClinicAd=佐賀市大和町1-2")}),
        saga(QStringLiteral("佐賀県 SiteSagaClinicC"), QStringLiteral("SAGA3"),
             {QStringLiteral("SAGA3,佐賀県,SiteSagaClinicC,ClinicName=鳥栖東家畜診療所,VetName=東 一,"
                             "ClinicAd=鳥栖市本町2-3")}),
    };
}

} // namespace

NOLVARI_PAPER_LAYOUTS(Ken::Saga, paperLayoutsSaga)
