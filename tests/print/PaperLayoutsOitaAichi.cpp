/*
 * Supplies the 大分県 and 愛知県 entries of the paper check, each pairing a step that prepares an
 * installation with a step that prints from it. The prepare step puts one site row on the
 * installation at the given root. The print step opens the first episode, runs a modal dialog and
 * returns an error text, which is empty when there is nothing to report. It relies on the
 * installation its own entry prepared.
 */
#include "PaperDialogRun.h"
#include "PaperLayouts.h"

#include "WindowMouse.h"

#include "core/common/Ken.h"

#include "ui/common/ModalHost.h"
#include "ui/print/PrintDialogOpener.h"
#include "ui/print/oita_aichi/PrintAichiForm.h"
#include "ui/print/oita_aichi/PrintOitaForm.h"

#include <QRadioButton>

namespace {

using Level = StressInstallation::Level;

// The first field, OA, is the key that the layout's "大分県,OA" names, so the two must change
// together.
const QString ClinicA = QStringLiteral(
    "OA,大分県,SiteOitaClinicA,DoctorName=大分 花子,DoctorAd=大分県大分市大字中戸次字二目川1234番地の5");
const QString ClinicB = QStringLiteral(
    "OB,大分県,SiteOitaClinicB,DoctorName1=大分　一郎,DoctorAd1=大分県大分市大字中戸次1234番地,"
    "DoctorName2=別府　二郎,DoctorAd2=大分県別府市大字鶴見字南畑5678番地,ClinicName=東部家畜診療所,"
    "ClinicTel=TEL 097-597-0000");
const QString AichiVet = QStringLiteral(
    "AV,愛知県,SiteAichiVet,DoctorName=愛知 次郎,DoctorAd=愛知県北設楽郡設楽町大字田口字向木屋1234番地,"
    "ClinicName=愛知県東三河農業共済組合家畜診療所,KumiaiNumber=23,FixedCode=AB1234");

std::function<void(const QString&, Level)> oitaAichiSite(const QString& info, const QString& row)
{
    // Holds copies, because the returned function runs after info and row have gone out of scope.
    return [info, row](const QString& root, Level level) { PaperDialogRun::install(root, info, {row}, level); };
}

// The Oita dialog from the chart editor's print command: command 1 "カルテ印刷開始", 4
// "検案書印刷開始"; doctor 0 "医師1", 1 "医師2".
std::function<QString(const QString&, Level)> oita(int command, int doctor = 0)
{
    return [command, doctor](const QString&, Level) {
        const QString error = PaperDialogRun::openFirstEpisode();
        if (!error.isEmpty())
            return error;
        return PaperDialogRun::print([] { PrintDialogOpener::open(nullptr); }, command,
                                     [doctor](SindansyoPrintDialog& dialog) {
                                         // The button is clicked only while it shows; for a dialog
                                         // of another type the cast gives null and no doctor is
                                         // picked.
                                         if (auto* o = qobject_cast<PrintOitaForm*>(&dialog); o && o->DocOp.at(doctor)->isVisible())
                                             WindowMouse::click(o->DocOp.at(doctor));
                                     });
    };
}

QString aichi(const QString&, Level)
{
    const QString error = PaperDialogRun::openFirstEpisode();
    if (!error.isEmpty())
        return error;
    // The form is a local of the callable, so it is built when the run calls it and lives until
    // its modal loop ends.
    return PaperDialogRun::print([] { PrintAichiForm form; ModalHost::exec(form); }, 1);
}

// The 大分県 certificates and chart sheets as the paper check prints them.
QList<PaperLayout> paperLayoutsOita()
{
    // PaperLayout is spelled out where cutsTiryo() follows, since a bare braced list has no type
    // to call a member on.
    return {
        {QStringLiteral("大分県 A4 SiteOitaClinicA"), oitaAichiSite(QStringLiteral("大分県,OA"), ClinicA), oita(1), {}},
        PaperLayout{QStringLiteral("大分県 B5 chart sheets SiteOitaClinicB 医師1"), oitaAichiSite(QStringLiteral("大分県,OB"), ClinicB), oita(1), {}}
            .cutsTiryo(),
        {QStringLiteral("大分県 B5 chart sheets SiteOitaClinicB 医師2"), oitaAichiSite(QStringLiteral("大分県,OB"), ClinicB), oita(1, 1), {}},
        {QStringLiteral("大分県 prescribed sheet SiteOitaClinicB 医師1"), oitaAichiSite(QStringLiteral("大分県,OB"), ClinicB), oita(4), {}},
        {QStringLiteral("大分県 prescribed sheet SiteOitaClinicB 医師2"), oitaAichiSite(QStringLiteral("大分県,OB"), ClinicB), oita(4, 1), {}},
    };
}

// The 愛知県 certificate as the paper check prints it.
QList<PaperLayout> paperLayoutsAichi()
{
    return {
        PaperLayout{QStringLiteral("愛知県 A4 SiteAichiVet"), oitaAichiSite(QStringLiteral("愛知県,AV"), AichiVet), aichi, {}}.cutsTiryo(),
    };
}

} // namespace

NOLVARI_PAPER_LAYOUTS(Ken::Oita, paperLayoutsOita)
NOLVARI_PAPER_LAYOUTS(Ken::Aichi, paperLayoutsAichi)
