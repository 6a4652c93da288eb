#include "FitWindows.h"

#include "core/common/Ken.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"

#include "ui/common/MsgBox.h"
#include "ui/print/SindansyoSyurui.h"
#include "ui/print/common/SindansyoPrintDialog.h"

#include <memory>

namespace {

// The certificate print dialog of the prefecture's row as the chart editor opens it, the chart's
// date given.
FitWindow::Opener printDialog(Ken ken)
{
    return [ken](const FitWindow::Check& check) {
        SharedState::get().Hand.PrintHiduke = QStringLiteral("R7.6.20");
        const std::unique_ptr<SindansyoPrintDialog> form = SindansyoSyurui::of(ken)->dialog(nullptr);
        check(form.get());
    };
}

// The window that names what a print cut before its pages go out, as a print of the longest
// values of 宮崎県 opened it: 220 cuts.
FitWindow::Opener cutsWindow()
{
    return FitOpen::modal("MsgListForm", [] {
        MsgBox::setResponder([](const MsgBox::Call& call) {
            return call.list.isEmpty() ? MsgBox::defaultAnswer(call.buttons) : MsgBox::showWindow(call);
        });
        QStringList cuts;
        for (int i = 1; i <= 220; ++i)
            cuts.append(QStringLiteral("産褥性低カルシウム血症（分娩後起立不能症候群）（初診 7.11.11）: 第%1回（7.11.11）の処置「ボログルコン酸カルシウム・マグネ…」").arg(i));
        MsgBox::showList(PrintDevice::cutHeading(), cuts, QStringLiteral("印刷"), MsgBox::PrintStop);
    });
}

} // namespace

// The dialog of every certificate of the table on its prefecture's installation, then the
// dialogs as the site rows change them.
QList<FitWindow> fitWindowsPrint()
{
    QList<FitWindow> windows{{"MsgListForm 220 cuts", "宮崎県,0", {}, cutsWindow()}};
    for (const SindansyoSyurui& syurui : SindansyoSyurui::table()) {
        if (syurui.dialog)
            windows.append({syurui.dialogName, KenInfo::name(syurui.ken) + QStringLiteral(",0"), {}, printDialog(syurui.ken)});
    }
    return windows + QList<FitWindow>{
        {"PrintTottoriForm SiteTottoriVetA", "鳥取県,0",
         {"佐藤,鳥取県,SiteTottoriVetA,FixedDoctorCode=12345,FixedDoctorName=佐藤 誠"}, printDialog(Ken::Tottori)},
        {"PrintMiyazakiForm DocNoOp", "宮崎県,MZ", {"MZ,宮崎県,SiteMiyazakiVetA,DocNoOp=1234:5678:9012"},
         printDialog(Ken::Miyazaki)},
        {"PrintOitaForm OITAA", "大分県,OITAA", {}, printDialog(Ken::Oita)},
        {"PrintOitaForm SiteOitaClinicA", "大分県,OA", {"OA,大分県,SiteOitaClinicA,DoctorName=大分 一郎,DoctorAd=大分市1-1"},
         printDialog(Ken::Oita)},
        {"PrintOitaForm SiteOitaClinicB", "大分県,OB",
         {"OB,大分県,SiteOitaClinicB,DoctorName1=大分 一郎,DoctorAd1=大分市1-1,DoctorName2=別府 二郎,DoctorAd2=別府市2-2,ClinicTel=097-000-0000"},
         printDialog(Ken::Oita)},
        // The clinic is the sample's registered veterinarian: the window offers its three vets.
        {"PrintSagaForm SiteSagaClinicA", "佐賀県,SA",
         {"SA,佐賀県,SiteSagaClinicA,ClinicName=佐藤 誠,VetName1=佐賀 一郎,VetName2=佐賀 二郎,VetName3=佐賀 三郎"},
         printDialog(Ken::Saga)},
        {"PrintIbarakiForm farm IBF1A", "茨城県,IBF1A", {}, printDialog(Ken::Ibaraki)},
        {"PrintIbarakiForm ranch IBRANCH", "茨城県,IBRANCH", {}, printDialog(Ken::Ibaraki)},
        {"PrintIbarakiForm SiteOkayamaFarm", "茨城県,OK",
         {"OK,茨城県,SiteOkayamaFarm,DoctorName=岡山 一郎,ClinicLine=岡山診療所,FarmerCode=00010001,Town=岡山町,Street=1-1,OwnerLine=岡山ファーム"},
         printDialog(Ken::Ibaraki)},
        {"PrintIbarakiForm SiteIbarakiClinic", "茨城県,CL", {"CL,茨城県,SiteIbarakiClinic"}, printDialog(Ken::Ibaraki)},
    };
}
