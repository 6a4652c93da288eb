/*
 * Opens the editor's dialogs and messages, saves the chart, and runs the commands that close,
 * print, duplicate or template it. Saving first tests the text boxes with mojiOk, then writes
 * through the model; KeisanSaveProc also prices the chart beforehand, and its result tells
 * printing and duplicating whether to go on. Leaving goes through endWindow, which withdraws the
 * editor from the shared state before the dialog ends. Dialogs trade data through the shared
 * HandOver, so inputs are set before ShowSubForm and outputs read after it.
 */
#include "core/chart/KarteText.h"
#include "core/chart/NewInputRules.h"
#include "core/common/SharedState.h"
#include "core/common/TourokuCheck.h"

#include "ui/chart/CopyForm.h"
#include "ui/chart/KaiInputForm.h"
#include "ui/chart/NewInputForm.h"
#include "ui/common/HozonMojiCheck.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/ByoNameForm.h"
#include "ui/dialogs/DateForm.h"
#include "ui/dialogs/GeninForm.h"
#include "ui/dialogs/HinagataForm.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/NewDateForm.h"
#include "ui/dialogs/Pict2Form.h"
#include "ui/dialogs/PictForm.h"
#include "ui/dialogs/RinkokuForm.h"
#include "ui/dialogs/SyokenForm.h"
#include "ui/dialogs/TantouForm.h"
#include "ui/dialogs/TenkiForm.h"
#include "ui/dialogs/TextInputForm.h"
#include "ui/dialogs/TprForm.h"
#include "ui/dialogs/TuikaForm.h"
#include "ui/print/PrintDialogOpener.h"
#include "ui/treatment/BpointForm.h"
#include "ui/treatment/KarteYakkaKousinProc.h"
#include "ui/treatment/MiyazakiCodeForm.h"
#include "ui/treatment/NoPointInpForm.h"
#include "ui/treatment/OusinForm.h"
#include "ui/treatment/OusinMiyazaki.h"
#include "ui/treatment/PLForm.h"
#include "ui/treatment/PictMiyazakiForm.h"
#include "ui/treatment/SinryoForm.h"
#include "ui/treatment/TensuForm.h"
#include "ui/treatment/TottoriTikushuForm.h"
#include "ui/treatment/TyusyaForm.h"
#include "ui/treatment/TyusyaMiyazaki.h"
#include "ui/treatment/YakujiForm.h"

#include <QApplication>
#include <QPlainTextEdit>

// ---- Messages and dialogs ----

bool NewInputForm::ask(const QString& text, const QString& title)
{
    return MsgBox::ask(text, title, MsgBox::OkCancel, MsgBox::Question);
}

void NewInputForm::tell(const QString& text, const QString& title)
{
    MsgBox::show(text, title);
}

// True means the caller must stop; the reason has then already been shown.
bool NewInputForm::refuse(const TourokuCheck& check)
{
    if (check.ok())
        return false;
    tell(check.text, check.title);
    return true;
}

// The signal goes out before the dialog is shown, since the modal call does not return until the
// dialog has closed. Callers rely on that and read the HandOver outputs straight after this call.
// A new SubForm value needs its own case here, otherwise the signal is sent and nothing opens.
void NewInputForm::ShowSubForm(SubForm form)
{
    emit subFormOpening(form);
    switch (form) {
    case SubForm::NenGappiForm: ModalHost::show<::NenGappiForm>(this); break;
    case SubForm::TenkiForm: ModalHost::show<::TenkiForm>(this); break;
    case SubForm::ByoNameForm: ModalHost::show<::ByoNameForm>(this); break;
    case SubForm::RinkokuForm: ModalHost::show<::RinkokuForm>(this); break;
    case SubForm::GeninForm: ModalHost::show<::GeninForm>(this); break;
    case SubForm::HinagataForm: ModalHost::show<::HinagataForm>(this); break;
    case SubForm::TantouForm: ModalHost::show<::TantouForm>(this); break;
    case SubForm::TprForm: ModalHost::show<::TprForm>(this); break;
    case SubForm::TextInputForm: ModalHost::show<::TextInputForm>(this); break;
    case SubForm::SyokenForm: ModalHost::show<::SyokenForm>(this); break;
    case SubForm::TuikaForm: ModalHost::show<::TuikaForm>(this); break;
    case SubForm::PictForm: ModalHost::show<::PictForm>(this); break;
    case SubForm::Pict2Form: ModalHost::show<::Pict2Form>(this); break;
    case SubForm::NewDateForm: ModalHost::show<::NewDateForm>(this); break;
    case SubForm::DateForm: ModalHost::show<::DateForm>(this); break;
    case SubForm::KaiInputForm: ModalHost::show<::KaiInputForm>(this); break;
    case SubForm::CopyForm: ModalHost::show<::CopyForm>(this); break;
    case SubForm::TottoriTikushuForm: ModalHost::show<::TottoriTikushuForm>(this); break;
    case SubForm::TensuForm: ModalHost::show<::TensuForm>(this); break;
    case SubForm::PictMiyazakiForm: ModalHost::show<::PictMiyazakiForm>(this); break;
    case SubForm::OusinForm: ModalHost::show<::OusinForm>(this); break;
    case SubForm::OusinMiyazaki: ModalHost::show<::OusinMiyazaki>(this); break;
    case SubForm::TyusyaForm: ModalHost::show<::TyusyaForm>(this); break;
    case SubForm::YakujiForm: ModalHost::show<::YakujiForm>(this); break;
    case SubForm::SinryoForm: ModalHost::show<::SinryoForm>(this); break;
    case SubForm::TyusyaMiyazaki: ModalHost::show<::TyusyaMiyazaki>(this); break;
    case SubForm::PLForm: ModalHost::show<::PLForm>(this); break;
    case SubForm::NoPointInpForm: ModalHost::show<::NoPointInpForm>(this); break;
    case SubForm::BpointForm: ModalHost::show<::BpointForm>(this); break;
    case SubForm::MiyazakiCodeForm: ModalHost::show<::MiyazakiCodeForm>(this); break;
    }
}

// Tests the two header boxes first, then the panels in order, and stops at the first refusal, so
// the user corrects one box at a time.
bool NewInputForm::mojiOk()
{
    if (!HozonMojiCheck::passes({{QStringLiteral("稟告"), RinkokuTx}, {QStringLiteral("原因"), GeninTx}}))
        return false;
    for (int j = 0; j < NewInputModel::SinsatuCount; ++j) {
        if (!HozonMojiCheck::passes({{QStringLiteral("現症・経過"), InputWaku.at(j)->GensyoTx}})) {
            // Turns to the page of the refused panel, which may not be the one in view.
            CurrentPage = j;
            PageIdoProc(j);
            return false;
        }
    }
    return true;
}

bool NewInputForm::KarteSaveProc()
{
    if (!mojiOk()) {
        hyoji();
        return false;
    }
    QString error;
    const bool saved = Model.KarteSaveProc(&error);
    // When the model does not allow saving, the false result comes back without a message from
    // here. Otherwise an empty error text is replaced by a general one, so the user never gets a
    // blank box.
    if (!saved && Model.saveAllowed())
        tell(error.isEmpty() ? QStringLiteral("カルテを保存できません。") : error);
    hyoji();
    return saved;
}

// Both tests come before the pricing because pricing changes the model: a chart that is refused
// keeps the totals it had.
bool NewInputForm::KeisanSaveProc()
{
    if (!Model.saveAllowed() || !mojiOk())
        return false;
    Model.TensuKeisanProc();
    QString error;
    if (!Model.KarteSaveProc(&error)) {
        tell(error);
        return false;
    }
    hyoji();
    return true;
}

void NewInputForm::TensuKeisanProc()
{
    Model.TensuKeisanProc();
    hyoji();
    // Lets the new totals be painted before the caller goes on, for instance to open the modal
    // points dialog.
    QApplication::processEvents();
}

// The single way out of the editor. The closing flag is set first so that a reject() arriving
// during the shutdown returns at once instead of starting the close checks again. Callers should
// return right after this call.
void NewInputForm::endWindow(int result)
{
    closing = true;
    // Withdrawn only if it is this editor, so that another one registered there stays reachable.
    if (SharedState::get().OpenEditor == this)
        SharedState::get().OpenEditor = nullptr;
    done(result);
}

// Qt sends both Escape and the window's close button here. Since the base reject() is not called,
// returning early keeps the window open, and the close button goes through the same checks as the
// close command.
void NewInputForm::reject()
{
    if (closing)
        return;
    // Escape with the category panel open closes the panel alone, as a menu closes itself.
    if (BunruiPict->isVisible()) {
        BunruiGd_Click(15);
        return;
    }
    // Template mode leaves without the checks or the save of closeCommand.
    if (Model.Set.Hinagata)
        endWindow(QDialog::Rejected);
    else
        closeCommand();
}

// ---- Close, print and templates ----

void NewInputForm::closeCommand()
{
    // closeCheck only decides; the switch acts on it. Save, and a Yes to AskTiryobo, go on to the
    // save below the switch, while the other outcomes return from inside it.
    const NewInputRules::CloseStep step = NewInputRules::closeCheck(Model);
    switch (step.kind) {
    case NewInputRules::CloseStep::Refuse:
        tell(step.text, step.title);
        return;
    case NewInputRules::CloseStep::AskNoSave:
        if (ask(step.text, step.title))
            endWindow(QDialog::Rejected);
        return;
    case NewInputRules::CloseStep::CloseOnly:
        endWindow(QDialog::Rejected);
        return;
    case NewInputRules::CloseStep::AskTiryobo:
        // No puts the chart back as it was read and closes without saving. A failed restore is
        // told but does not hold the window open.
        if (MsgBox::show(step.text, step.title, MsgBox::YesNo, MsgBox::Question) == MsgBox::No) {
            QString error;
            if (!Model.restoreAsRead(&error))
                tell(error);
            endWindow(QDialog::Rejected);
            return;
        }
        break;
    case NewInputRules::CloseStep::Save:
        break;
    }
    if (!mojiOk())
        return;
    QString error;
    // Calls the model directly rather than the form's KarteSaveProc, because a failure here needs
    // its own choice between staying open and leaving unsaved.
    if (!Model.KarteSaveProc(&error)) {
        const QString text = error.isEmpty() ? QStringLiteral("カルテを保存できません。") : error;
        hyoji();
        // Where the save would be refused again (a key that another episode holds, a chart that
        // is not sound and takes no change), the window closes without saving once the user
        // agrees, and stays with what it shows when not; other failures are told.
        if (Model.keyTakenText().isEmpty() && !Model.readOnly())
            tell(text);
        else if (ask(text + QStringLiteral("\r\n保存せずに終了しますか？"), QStringLiteral("確認")))
            endWindow(QDialog::Rejected);
        return;
    }
    QApplication::processEvents();
    endWindow(QDialog::Accepted);
}

// The refusal check comes first, then the chart is priced and saved, so the print dialog opens
// only for an episode whose current state has been written.
void NewInputForm::printCommand()
{
    if (const QString refusal = Model.printRefusal(); !refusal.isEmpty()) {
        tell(refusal);
        return;
    }
    if (!KeisanSaveProc())
        return;
    SharedState& s = SharedState::get();
    const NewInputHeader& h = Model.Header;
    // Replaces the whole job list, so entries left by an earlier print are not printed along with
    // this episode.
    s.PrintJobList = {NewInputRules::printJobEntry(Model)};
    // An inch has 1440 twips and 25.4 mm, and 1440 / 25.4 is about 56.7.
    s.TwipPerMm = 56.7f;
    // The chart's farmer (KarteNoukaCheck), whom every certificate looks up in the register.
    s.CurrentNouka.NoukaTiku = KarteText::trim(h.NoukaTiku);
    s.CurrentNouka.NoukaName = KarteText::trim(h.NoukaName);
    s.CurrentNouka.NoukaCode = KarteText::trim(h.NoukaCode);
    const bool docName = Model.Set.variant().DocName;
    if (docName)
        s.Hand.IbaragiDocNameOut.clear();
    PrintDialogOpener::open(this);
    // Cleared before the dialog, so a filled field is a name given during this print. It arrives
    // after the save above and goes into the model and its label; no save follows in this method.
    if (docName && !s.Hand.IbaragiDocNameOut.isEmpty()) {
        Model.Header.Name.IbaragiDocName = s.Hand.IbaragiDocNameOut;
        DocNameGd->setText(s.Hand.IbaragiDocNameOut);
    }
}

void NewInputForm::newHinagata()
{
    if (!ask(QStringLiteral("新規に作成します。"), QStringLiteral("雛形作成")))
        return;
    Model.clearHinagata();
}

void NewInputForm::hinagataTouroku()
{
    HandOver& h = SharedState::get().Hand;
    // The template is named from the first and third disease names, and its code below comes from
    // the first alone. An empty result stops the registration before anything is saved.
    const QString name = NewInputRules::hinagataName(Model.Header.byoName(0), Model.Header.byoName(2));
    if (name.isEmpty()) {
        tell(QStringLiteral("病名が無いカルテは登録できません。"));
        return;
    }
    KarteSaveProc();
    QApplication::processEvents();
    h.HinagataNameIn = name;
    h.HinagataCodeIn = KarteText::trim(Model.Header.byoCode(0));
    h.HinagataKarteLines = Model.blockLines();
    h.HinagataMode = 0;
    ShowSubForm(SubForm::HinagataForm);
}

// Command 8 passes false and refuses a chart that already has a first disease name; command 13
// passes true and loads over whatever is there.
void NewInputForm::hinagataYomikomi(bool overAny)
{
    if (!overAny && !Model.Header.byoName(0).isEmpty()) {
        tell(QStringLiteral("病名が入力されているカルテには読込めません。"));
        return;
    }
    HandOver& h = SharedState::get().Hand;
    h.HinagataMode = 1;
    h.HinagataNameIn.clear();
    h.HinagataKarteLines.clear();
    ShowSubForm(SubForm::HinagataForm);
    // Mode -1 and an empty line list both count as no choice. The lines were cleared above so that
    // those of an earlier registration are not loaded by mistake.
    if (h.HinagataMode == -1 || h.HinagataKarteLines.isEmpty())
        return;
    Model.loadHinagata(h.HinagataKarteLines);
}

// Only opens the template dialog in mode 2; the chart in the editor is neither handed over nor
// read back.
void NewInputForm::hinagataYakkaKousin()
{
    if (Model.Set.variant().Miyazaki) {
        tell(QStringLiteral("宮崎県版はこの機能は無効です。"));
        return;
    }
    SharedState::get().Hand.HinagataMode = 2;
    ShowSubForm(SubForm::HinagataForm);
}

void NewInputForm::yakkaKousin()
{
    if (!Model.saveAllowed())
        return;
    Model.KarteGridSetProc();
    // The run works on Model.OpenGrid and receives two callbacks, one that refreshes the model and
    // then prices it, and one that saves and redraws. Pricing has to follow KarteHyojiProc so that
    // it counts the refreshed chart.
    const KarteYakkaKousinProc::Result result = KarteYakkaKousinProc::run(
        Model.OpenGrid,
        [this] {
            Model.KarteHyojiProc(false);
            Model.TensuKeisanProc();
        },
        [this] { KarteSaveProc(); });
    // Other results leave the info panel as it is.
    if (result == KarteYakkaKousinProc::Updated)
        InfoPict->hide();
}

// The source is priced and saved before its lines are taken, so the copy starts from the same
// state as the stored episode. If that fails, nothing is copied.
void NewInputForm::duplicate()
{
    if (!KeisanSaveProc())
        return;
    QApplication::processEvents();
    SharedState& s = SharedState::get();
    s.Hand.CopyKarteLines = Model.blockLines();
    s.Hand.CopyFileOut.clear();
    ShowSubForm(SubForm::CopyForm);
    // No file name means no copy was made, and the editor stays on the source episode.
    if (s.Hand.CopyFileOut.isEmpty())
        return;
    // From here on the model holds the copy, so later edits and saves go to it and no longer to
    // the source.
    const NewInputModel::Yomikomi read = Model.openCopy(s.Hand.CopyFileOut);
    CurrentPage = 0;
    PageIdoProc(0);
    if (!read.Ok) {
        // The copy's chart could not be read: the editor could store nothing more, and closes.
        tell(read.Message);
        endWindow(QDialog::Rejected);
        return;
    }
    hyoji();
    tell(QStringLiteral("複製しました。（現在のカルテとして表示しています。）"));
}
