/*
 * Lists the main window, the registers, the code tables and the backup windows for the fit check.
 * Plain windows go through FitOpen::built; the helpers here drive the others to a page or state by
 * calling the form's own click handlers or setting its options before the check sees it. The main
 * window also needs an answer to the modal picker that its command opens, which a temporary
 * ModalHost handler gives. The master registers are generated page by page and added at the end.
 */
#include "FitWindows.h"

#include "WindowMouse.h"

#include "core/common/SharedState.h"

#include "ui/backup/BackUpForm.h"
#include "ui/backup/ExportForm.h"
#include "ui/backup/InportForm.h"
#include "ui/codetables/MiyazakiYakkaForm.h"
#include "ui/codetables/YakkaTourokuForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/ModalHost.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/registers/IbaragiCsvForm.h"
#include "ui/registers/KyuYakuForm.h"
#include "ui/registers/MasterForm.h"
#include "ui/registers/NameInpForm.h"
#include "ui/registers/RenameForm.h"
#include "ui/shell/LastBunbenForm.h"
#include "ui/shell/MainForm.h"

#include <QListWidget>
#include <QRadioButton>

namespace {

using namespace FitInfo;

// The main window on the sample: the menu, the animals of 東谷's 山本 一郎 after chart input, or
// the episodes of his first animal.
FitWindow::Opener mainForm(MainForm::State state)
{
    return [state](const FitWindow::Check& check) {
        MainForm form;
        // The menu is what a new form shows. The two other states both need an owner picked first,
        // so Rireki passes through here as well.
        if (state != MainForm::State::Menu) {
            // The handler must be in place before the command is clicked, because the picker is
            // answered while that click is still running.
            ModalHost::setHandler([](QDialog& dialog) {
                auto* picker = qobject_cast<YobidasiForm*>(&dialog);
                // A dialog of another class is answered with 0, and nothing is picked from it.
                if (!picker)
                    return 0;
                // The row is looked up by its exact text, so the order of the sample's districts
                // does not matter. Without a match value(0) is a null pointer and row() gives -1.
                picker->TikuList_Click(int(picker->TikuList->row(picker->TikuList->findItems(QStringLiteral("東谷"), Qt::MatchExactly).value(0))));
                // Looked up only now, so that the search runs on the name list as the district
                // click left it.
                picker->NameList_Click(int(picker->NameList->row(picker->NameList->findItems(QStringLiteral("山本 一郎"), Qt::MatchExactly).value(0))));
                picker->CmdGd->click();
                return 1;
            });
            form.CmdGd_Click(6);
            // Taken away before the next click and the check, so that dialogs opened from there on
            // are not answered by the picker's handler.
            ModalHost::setHandler(nullptr);
        }
        // The animals are in the grid by now, as the block above has run for this state too.
        if (state == MainForm::State::Rireki)
            WindowMouse::clickCell(form.KotaiGrid, 1, 3);
        check(&form);
    };
}

// A code-table window with the page of its option BunruiOp<index> in front, as a click on the
// option brings it.
template <class Form>
FitWindow::Opener page(int index)
{
    return [index](const FitWindow::Check& check) {
        Form form;
        // page<YakkaTourokuForm>(1) checks the button named BunruiOp1, so Form needs a radio
        // button of that name. setChecked() emits toggled, not clicked, and emits nothing if the
        // button is already on. The template keyword is required because the type of form depends
        // on Form.
        form.template findChild<QRadioButton*>(QStringLiteral("BunruiOp%1").arg(index))->setChecked(true);
        check(&form);
    };
}

// The master registers with one page in front.
FitWindow::Opener masterPage(int page)
{
    return [page](const FitWindow::Check& check) {
        MasterForm form;
        // The page is chosen after construction, page 0 included, so no entry relies on the page
        // the form starts with.
        form.SentakuGd_Click(page);
        check(&form);
    };
}

// The variant serves only the name and info selects the installation, so the two must be passed to
// match: "鳥取県" with page 0 becomes "MasterForm 鳥取県 page 0".
QList<FitWindow> masterPages(const QString& variant, const QString& info)
{
    QList<FitWindow> out;
    // Six pages, 0 to 5, on each installation; a page added to the form has to be counted here.
    for (int page = 0; page < 6; ++page)
        out.append({QStringLiteral("MasterForm %1 page %2").arg(variant).arg(page), info, {}, masterPage(page)});
    return out;
}

} // namespace

QList<FitWindow> fitWindowsShell()
{
    using State = MainForm::State;
    // Where an entry brings its own site row, the second part of info is that row's first field:
    // "三重県,BUNRUI" goes with "BUNRUI,三重県,ShowBunruiFrame".
    QList<FitWindow> out = {
        {"MainForm 鳥取県", Tottori, {}, mainForm(State::Menu)},
        {"MainForm 鳥取県 animals", Tottori, {}, mainForm(State::List)},
        {"MainForm 鳥取県 episodes", Tottori, {}, mainForm(State::Rireki)},
        {"MainForm 茨城県 IBF1A", IbarakiFarm, {}, mainForm(State::Menu)},
        {"MainForm 茨城県 IBF1A animals", IbarakiFarm, {}, mainForm(State::List)},
        {"MainForm 茨城県 IBRANCH", "茨城県,IBRANCH", {}, mainForm(State::Menu)},
        {"MainForm 鹿児島県", "鹿児島県,KAGO", {}, mainForm(State::Menu)},
        {"MainForm 鹿児島県 animals", "鹿児島県,KAGO", {}, mainForm(State::List)},
        {"MainForm 宮崎県", "宮崎県,0", {}, mainForm(State::Menu)},
        {"MainForm 大分県 OITAA", "大分県,OITAA", {}, mainForm(State::Menu)},
        {"MainForm 沖縄県", "沖縄県,0", {}, mainForm(State::Menu)},
        {"MainForm 群馬県", "群馬県,0", {}, mainForm(State::Menu)},
        {"MainForm 三重県 BUNRUI", "三重県,BUNRUI", {"BUNRUI,三重県,ShowBunruiFrame"}, mainForm(State::Menu)},
        {"YobidasiForm", Tottori, {}, FitOpen::built<YobidasiForm>()},
        {"LastBunbenForm 茨城県 IBF1A", IbarakiFarm, {}, FitOpen::built<LastBunbenForm>()},
        {"KyuYakuForm", Tottori, {}, FitOpen::built<KyuYakuForm>()},
        {"NameInpForm", Tottori, {}, FitOpen::built<NameInpForm>([] {
             // The four strings are handed over by position and must be set before the dialog is
             // built; otherwise it would open on whatever the shared state holds.
             SharedState::get().Hand.NameInpData = {QStringLiteral("注射"), QStringLiteral("アンピシリンNa注射用"),
                                                     QStringLiteral("1g1V"), QStringLiteral("アンピ")};
         })},
        {"IbaragiCsvForm 茨城県 IBF1A", IbarakiFarm, {}, FitOpen::built<IbaragiCsvForm>()},
        {"RenameForm 鳥取県", Tottori, {}, FitOpen::built<RenameForm>()},
        {"RenameForm 鹿児島県", "鹿児島県,KAGO", {}, FitOpen::built<RenameForm>()},
        {"YakkaTourokuForm 鳥取県", Tottori, {}, FitOpen::built<YakkaTourokuForm>()},
        {"YakkaTourokuForm 鳥取県 fees", Tottori, {}, page<YakkaTourokuForm>(1)},
        {"YakkaTourokuForm 鳥取県 house calls", Tottori, {}, page<YakkaTourokuForm>(2)},
        {"YakkaTourokuForm 宮崎県", "宮崎県,0", {}, FitOpen::built<YakkaTourokuForm>()},
        {"YakkaTourokuForm 宮崎県 fees", "宮崎県,0", {}, page<YakkaTourokuForm>(1)},
        {"MiyazakiYakkaForm 宮崎県", "宮崎県,0", {}, FitOpen::built<MiyazakiYakkaForm>()},
        {"MiyazakiYakkaForm 宮崎県 fees", "宮崎県,0", {}, page<MiyazakiYakkaForm>(1)},
        {"BackUpForm 鳥取県", Tottori, {}, FitOpen::built<BackUpForm>()},
        {"BackUpForm 茨城県 IBF1A", IbarakiFarm, {}, FitOpen::built<BackUpForm>()},
        {"BackUpForm 大分県 OITAA", "大分県,OITAA", {}, FitOpen::built<BackUpForm>()},
        {"BackUpForm 三重県", "三重県,0", {}, FitOpen::built<BackUpForm>()},
        {"ExportForm 茨城県 IBF1A", IbarakiFarm, {}, FitOpen::built<ExportForm>()},
        {"InportForm 茨城県 IBF1A", IbarakiFarm, {}, FitOpen::built<InportForm>()},
    };
    // Three installations with six pages each add 18 entries behind those written out above.
    out += masterPages(QStringLiteral("鳥取県"), Tottori);
    out += masterPages(QStringLiteral("茨城県 IBF1A"), IbarakiFarm);
    out += masterPages(QStringLiteral("鹿児島県 KGDIST"), QStringLiteral("鹿児島県,KGDIST"));
    return out;
}
