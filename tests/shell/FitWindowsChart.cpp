/*
 * Lists the chart and treatment windows for the fit check, each with its installation and an
 * opener. Building the list constructs no form; a form comes into being when its opener is called,
 * lives on the opener's stack and is gone when the check returns. Windows that depend on a mode or
 * category read from SharedState get it assigned by their opener first, while those that need a
 * click get it after construction.
 */
#include "FitWindows.h"

#include "core/common/SharedState.h"

#include "ui/chart/BunruiForm.h"
#include "ui/chart/CopyForm.h"
#include "ui/chart/KaiInputForm.h"
#include "ui/chart/NewInputForm.h"
#include "ui/chart/NewKarteForm.h"
#include "ui/treatment/BpointForm.h"
#include "ui/treatment/DentakuForm.h"
#include "ui/treatment/MiyazakiCodeForm.h"
#include "ui/treatment/NoPointInpForm.h"
#include "ui/treatment/OusinForm.h"
#include "ui/treatment/OusinMiyazaki.h"
#include "ui/treatment/PLForm.h"
#include "ui/treatment/PictMiyazakiForm.h"
#include "ui/treatment/SinryoForm.h"
#include "ui/treatment/TakukaraForm.h"
#include "ui/treatment/TensuForm.h"
#include "ui/treatment/TottoriTikushuForm.h"
#include "ui/treatment/TyusyaForm.h"
#include "ui/treatment/TyusyaMiyazaki.h"
#include "ui/treatment/YakujiForm.h"

#include <QtTest>

namespace {

using namespace FitInfo;

// The chart editor: the sample episode opened, or a new chart as the main menu starts it.
FitWindow::Opener editor(bool existing)
{
    // built() runs this lambda ahead of the form's constructor. The flag is captured by value
    // because the opener is called long after editor() has returned; a reference would dangle.
    return FitOpen::built<NewInputForm>([existing] {
        // An existing chart gives 1 and a new one 0. Both values are assigned on every opening, so
        // the variant does not depend on what an earlier window left in the shared state.
        SharedState::get().KarteOpenMode = existing ? 1 : 0;
        SharedState::get().Hand.KarteHinagataMode = 0;
    });
}

// The sample episode open and its category panel shown, as a click on the first examination's
// treatment list shows it.
FitWindow::Opener categoryPanel()
{
    // Written out in place of built(), which hands the form over straight after construction and
    // leaves no room for the click.
    return [](const FitWindow::Check& check) {
        SharedState::get().KarteOpenMode = 1;
        SharedState::get().Hand.KarteHinagataMode = 0;
        NewInputForm form;
        form.TiryoGrid_Click(0, 1, 1);
        // isHidden() asks about the panel's own state; isVisible() would be false here in either
        // case, as the form itself has not been shown yet. On failure QVERIFY2 returns from this
        // lambda, so check is not called with the wrong layout.
        QVERIFY2(!form.BunruiPict->isHidden(), "the category panel does not open");
        check(&form);
    };
}

// The drug-treatment dialog with the drugs of one kana listed in place of the regular drugs.
FitWindow::Opener yakujiKana()
{
    return [](const FitWindow::Check& check) {
        YakujiForm form;
        // The click has to come between construction and check: it replaces the list that the
        // plain YakujiForm entry shows.
        form.YobiGrid_Click(0, 0);
        check(&form);
    };
}

// The category goes into the shared state before the form is built, so one class yields several
// entries: sinryoForm("処置") and sinryoForm("検査") differ in this string alone.
FitWindow::Opener sinryoForm(const QString& bunrui)
{
    return FitOpen::built<SinryoForm>([bunrui] { SharedState::get().Hand.SinryoBunruiIn = bunrui; });
}

// The modes used below are 0 for injection, 1 for drug, 4 for code and 3 for phrase; the entry's
// name has to be kept in step with the number by hand.
FitWindow::Opener tyusyaMiyazaki(int mode)
{
    return FitOpen::built<TyusyaMiyazaki>([mode] { SharedState::get().Hand.TyusyaMiyazakiMode = mode; });
}

// Both modes, 0 and 1, are listed, each under its number.
FitWindow::Opener tikushu(int mode)
{
    return FitOpen::built<TottoriTikushuForm>([mode] { SharedState::get().Hand.TikushuMode = mode; });
}

} // namespace

QList<FitWindow> fitWindowsChart()
{
    // The braces fill FitWindow in the order of its fields: name, info, site rows, opener. Empty
    // site rows keep the sample's own. The name tags the test row, so a new variant needs a name
    // of its own.
    QList<FitWindow> out = {
        {"NewInputForm 鳥取県", Tottori, {}, editor(true)},
        {"NewInputForm 鳥取県 new chart", Tottori, {}, editor(false)},
        {"NewInputForm 鳥取県 category panel", Tottori, {}, categoryPanel()},
        {"NewInputForm 宮崎県", Miyazaki, {}, editor(true)},
        {"NewInputForm 鹿児島県", "鹿児島県,KGDIST", {}, editor(true)},
        {"NewInputForm 茨城県 IBF1A", "茨城県,IBF1A", {}, editor(true)},
        {"NewInputForm 大分県 OITAA", "大分県,OITAA", {}, editor(true)},
        {"CopyForm", Tottori, {}, FitOpen::built<CopyForm>()},
        {"BunruiForm", Tottori, {}, FitOpen::built<BunruiForm>()},
        {"KaiInputForm", Tottori, {}, FitOpen::built<KaiInputForm>()},
        {"BpointForm", Tottori, {}, FitOpen::built<BpointForm>([] { SharedState::get().Hand.BpointIn = QStringLiteral("120"); })},
        {"DentakuForm", Tottori, {}, FitOpen::built<DentakuForm>()},
        {"NoPointInpForm", Tottori, {}, FitOpen::built<NoPointInpForm>()},
        {"OusinForm 鳥取県", Tottori, {}, FitOpen::built<OusinForm>()},
        {"OusinForm 宮崎県", Miyazaki, {}, FitOpen::built<OusinForm>()},
        {"PLForm", Tottori, {}, FitOpen::built<PLForm>()},
        {"SinryoForm 処置", Tottori, {}, sinryoForm(QStringLiteral("処置"))},
        {"SinryoForm 検査", Tottori, {}, sinryoForm(QStringLiteral("検査"))},
        {"TakukaraForm", Tottori, {}, FitOpen::built<TakukaraForm>()},
        {"TensuForm", Tottori, {}, FitOpen::built<TensuForm>()},
        {"TottoriTikushuForm 0", Tottori, {}, tikushu(0)},
        {"TottoriTikushuForm 1", Tottori, {}, tikushu(1)},
        {"TyusyaForm", Tottori, {}, FitOpen::built<TyusyaForm>()},
        {"YakujiForm", Tottori, {}, FitOpen::built<YakujiForm>()},
        {"YakujiForm kana", Tottori, {}, yakujiKana()},
        {"MiyazakiCodeForm 宮崎県", Miyazaki, {}, FitOpen::built<MiyazakiCodeForm>()},
        {"OusinMiyazaki 宮崎県", Miyazaki, {}, FitOpen::built<OusinMiyazaki>()},
        {"PictMiyazakiForm 宮崎県", Miyazaki, {}, FitOpen::built<PictMiyazakiForm>()},
        {"TyusyaMiyazaki 宮崎県 injection", Miyazaki, {}, tyusyaMiyazaki(0)},
        {"TyusyaMiyazaki 宮崎県 drug", Miyazaki, {}, tyusyaMiyazaki(1)},
        {"TyusyaMiyazaki 宮崎県 code", Miyazaki, {}, tyusyaMiyazaki(4)},
        {"TyusyaMiyazaki 宮崎県 phrase", Miyazaki, {}, tyusyaMiyazaki(3)},
    };
    // The entry's name takes just the part of the line before the comma, while info keeps all of
    // it: "大分県,OITAA" gives "NewKarteForm 大分県" on the OITAA site. A second site of a prefecture
    // already in this list would therefore get the same name.
    for (const char* info : {"鳥取県,0", "群馬県,0", "三重県,0", "大分県,OITAA", "茨城県,IBF1A", "鹿児島県,KGDIST",
                             "沖縄県,0", "宮崎県,0"})
        out.append({QStringLiteral("NewKarteForm %1").arg(QString::fromUtf8(info).section(QLatin1Char(','), 0, 0)),
                    QString::fromUtf8(info), {}, FitOpen::built<NewKarteForm>()});
    return out;
}
