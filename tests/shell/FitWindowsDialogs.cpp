/*
 * Lists the small input dialogs for the fit check, again as openers that build a dialog only when
 * called. Most are constructed on the shared state as it stands. Three helpers cover the dialogs
 * with several layouts: they store a mode in SharedState's Hand and then let built() construct the
 * form, so the same class can appear under several names.
 */
#include "FitWindows.h"

#include "core/common/SharedState.h"

#include "ui/dialogs/ByoNameForm.h"
#include "ui/dialogs/DateForm.h"
#include "ui/dialogs/GeninForm.h"
#include "ui/dialogs/HinagataForm.h"
#include "ui/dialogs/KeiroForm.h"
#include "ui/dialogs/KubunForm.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/NendoForm.h"
#include "ui/dialogs/NewDateForm.h"
#include "ui/dialogs/Pict2Form.h"
#include "ui/dialogs/PictDateForm.h"
#include "ui/dialogs/PictForm.h"
#include "ui/dialogs/RinkokuForm.h"
#include "ui/dialogs/SyokenForm.h"
#include "ui/dialogs/TantouForm.h"
#include "ui/dialogs/TenkiForm.h"
#include "ui/dialogs/TextInputForm.h"
#include "ui/dialogs/TokutyoForm.h"
#include "ui/dialogs/TourokuNameForm.h"
#include "ui/dialogs/TprForm.h"
#include "ui/dialogs/TuikaForm.h"

namespace {

using namespace FitInfo;

// The two numbers are independent settings and both are assigned each time, so a birth-date entry
// cannot leave its flag behind for the next one. For example nenGappi(0, 1) is the birth-date
// layout and nenGappi(-1, 0) the post-mortem one; -1 is a real mode here, not a sign for "unset".
FitWindow::Opener nenGappi(int mode, int birthMode)
{
    return FitOpen::built<NenGappiForm>([mode, birthMode] {
        SharedState::get().Hand.NenGappiMode = mode;
        SharedState::get().Hand.NenGappiBirthMode = birthMode;
    });
}

// Mode 0 registers, 1 loads and 2 re-prices, as the entries below name them.
FitWindow::Opener hinagata(int mode)
{
    // The mode is copied into the lambda, since the opener outlives this call.
    return FitOpen::built<HinagataForm>([mode] { SharedState::get().Hand.HinagataMode = mode; });
}

// The category is paired with the prefecture in the list: 1 is opened on 鳥取県 and 20 on 茨城県.
FitWindow::Opener textInput(int bunrui)
{
    return FitOpen::built<TextInputForm>([bunrui] { SharedState::get().Hand.TeireiBunruiIn = bunrui; });
}

} // namespace

QList<FitWindow> fitWindowsDialogs()
{
    // The info line selects the installation and the opener only the dialog's state, so a layout
    // that differs by prefecture needs an entry for each: TenkiForm is opened on 鳥取県 and on 三重県
    // with the same opener.
    return {
        {"ByoNameForm", Tottori, {}, FitOpen::built<ByoNameForm>()},
        {"DateForm", Tottori, {}, FitOpen::built<DateForm>()},
        {"GeninForm", Tottori, {}, FitOpen::built<GeninForm>()},
        {"RinkokuForm", Tottori, {}, FitOpen::built<RinkokuForm>()},
        {"KeiroForm", Tottori, {}, FitOpen::built<KeiroForm>()},
        {"TokutyoForm", Tottori, {}, FitOpen::built<TokutyoForm>()},
        {"HinagataForm register", Tottori, {}, hinagata(0)},
        {"HinagataForm load", Tottori, {}, hinagata(1)},
        {"HinagataForm re-price", Tottori, {}, hinagata(2)},
        {"KubunForm", Tottori, {}, FitOpen::built<KubunForm>()},
        {"NenGappiForm 鳥取県", Tottori, {}, nenGappi(0, 0)},
        {"NenGappiForm 鳥取県 birth date", Tottori, {}, nenGappi(0, 1)},
        {"NenGappiForm 鳥取県 post-mortem", Tottori, {}, nenGappi(-1, 0)},
        {"NenGappiForm 茨城県 calving", "茨城県,IBF1A", {}, nenGappi(1, 0)},
        {"NenGappiForm 茨城県 insemination", "茨城県,IBF1A", {}, nenGappi(2, 0)},
        {"NenGappiForm 鹿児島県", "鹿児島県,KGDIST", {}, nenGappi(0, 0)},
        {"NendoForm", Tottori, {}, FitOpen::built<NendoForm>()},
        {"NewDateForm", Tottori, {}, FitOpen::built<NewDateForm>()},
        {"PictForm", Tottori, {}, FitOpen::built<PictForm>()},
        {"Pict2Form", Tottori, {}, FitOpen::built<Pict2Form>()},
        {"PictDateForm", Tottori, {}, FitOpen::built<PictDateForm>()},
        {"SyokenForm", Tottori, {}, FitOpen::built<SyokenForm>()},
        {"TantouForm 鹿児島県 KGDIST", "鹿児島県,KGDIST", {}, FitOpen::built<TantouForm>()},
        {"TenkiForm 鳥取県", Tottori, {}, FitOpen::built<TenkiForm>()},
        {"TenkiForm 三重県", "三重県,0", {}, FitOpen::built<TenkiForm>()},
        {"TextInputForm 鳥取県", Tottori, {}, textInput(1)},
        {"TextInputForm 茨城県", "茨城県,IBF1A", {}, textInput(20)},
        {"TourokuNameForm", Tottori, {}, FitOpen::built<TourokuNameForm>()},
        {"TprForm", Tottori, {}, FitOpen::built<TprForm>()},
        {"TuikaForm", Tottori, {}, FitOpen::built<TuikaForm>()},
    };
}
