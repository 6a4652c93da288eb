#include "NewInputForm.h"

#include "CopyForm.h"
#include "KaiInputForm.h"
#include "chart/KarteText.h"
#include "chart/NewInputRules.h"
#include "common/ModalHost.h"
#include "common/MsgBox.h"
#include "common/SharedState.h"
#include "dialogs/ByoNameForm.h"
#include "dialogs/DateForm.h"
#include "dialogs/GeninForm.h"
#include "dialogs/HinagataForm.h"
#include "dialogs/NenGappiForm.h"
#include "dialogs/NewDateForm.h"
#include "dialogs/Pict2Form.h"
#include "dialogs/PictForm.h"
#include "dialogs/RinkokuForm.h"
#include "dialogs/SyokenForm.h"
#include "dialogs/TantouForm.h"
#include "dialogs/TenkiForm.h"
#include "dialogs/TextInputForm.h"
#include "dialogs/TprForm.h"
#include "dialogs/TuikaForm.h"
#include "print/PrintDialogOpener.h"
#include "common/TourokuCheck.h"
#include "treatment/BpointForm.h"
#include "treatment/KarteYakkaKousinProc.h"
#include "treatment/MiyazakiCodeForm.h"
#include "treatment/NoPointInpForm.h"
#include "treatment/OusinForm.h"
#include "treatment/OusinMiyazaki.h"
#include "treatment/PLForm.h"
#include "treatment/PictMiyazakiForm.h"
#include "treatment/SinryoForm.h"
#include "treatment/TensuForm.h"
#include "treatment/TottoriTikushuForm.h"
#include "treatment/TyusyaForm.h"
#include "treatment/TyusyaMiyazaki.h"
#include "treatment/YakujiForm.h"

#include <QApplication>

// ---- Messages and dialogs ----

bool NewInputForm::ask(const QString& text, const QString& title)
{
    return MsgBox::ask(text, title, MsgBox::OkCancel, MsgBox::Question);
}

void NewInputForm::tell(const QString& text, const QString& title)
{
    MsgBox::show(text, title);
}

bool NewInputForm::refuse(const TourokuCheck& check)
{
    if (check.ok())
        return false;
    tell(check.text, check.title);
    return true;
}

template <typename Form>
void NewInputForm::showModal()
{
    Form form(this);
    ModalHost::exec(form);
}

void NewInputForm::ShowSubForm(SubForm form)
{
    emit subFormOpening(form);
    switch (form) {
    case SubForm::NenGappiForm: showModal<::NenGappiForm>(); break;
    case SubForm::TenkiForm: showModal<::TenkiForm>(); break;
    case SubForm::ByoNameForm: showModal<::ByoNameForm>(); break;
    case SubForm::RinkokuForm: showModal<::RinkokuForm>(); break;
    case SubForm::GeninForm: showModal<::GeninForm>(); break;
    case SubForm::HinagataForm: showModal<::HinagataForm>(); break;
    case SubForm::TantouForm: showModal<::TantouForm>(); break;
    case SubForm::TprForm: showModal<::TprForm>(); break;
    case SubForm::TextInputForm: showModal<::TextInputForm>(); break;
    case SubForm::SyokenForm: showModal<::SyokenForm>(); break;
    case SubForm::TuikaForm: showModal<::TuikaForm>(); break;
    case SubForm::PictForm: showModal<::PictForm>(); break;
    case SubForm::Pict2Form: showModal<::Pict2Form>(); break;
    case SubForm::NewDateForm: showModal<::NewDateForm>(); break;
    case SubForm::DateForm: showModal<::DateForm>(); break;
    case SubForm::KaiInputForm: showModal<::KaiInputForm>(); break;
    case SubForm::CopyForm: showModal<::CopyForm>(); break;
    case SubForm::TottoriTikushuForm: showModal<::TottoriTikushuForm>(); break;
    case SubForm::TensuForm: showModal<::TensuForm>(); break;
    case SubForm::PictMiyazakiForm: showModal<::PictMiyazakiForm>(); break;
    case SubForm::OusinForm: showModal<::OusinForm>(); break;
    case SubForm::OusinMiyazaki: showModal<::OusinMiyazaki>(); break;
    case SubForm::TyusyaForm: showModal<::TyusyaForm>(); break;
    case SubForm::YakujiForm: showModal<::YakujiForm>(); break;
    case SubForm::SinryoForm: showModal<::SinryoForm>(); break;
    case SubForm::TyusyaMiyazaki: showModal<::TyusyaMiyazaki>(); break;
    case SubForm::PLForm: showModal<::PLForm>(); break;
    case SubForm::NoPointInpForm: showModal<::NoPointInpForm>(); break;
    case SubForm::BpointForm: showModal<::BpointForm>(); break;
    case SubForm::MiyazakiCodeForm: showModal<::MiyazakiCodeForm>(); break;
    }
}

void NewInputForm::KarteSaveProc()
{
    QString error;
    if (!Model.KarteSaveProc(&error) && Model.saveAllowed())
        tell(error.isEmpty() ? QStringLiteral("カルテを保存できません。") : error);
    hyoji();
}

void NewInputForm::TensuKeisanProc()
{
    Model.TensuKeisanProc();
    hyoji();
    QApplication::processEvents();
}

void NewInputForm::endWindow(int result)
{
    closing = true;
    if (SharedState::get().OpenEditor == this)
        SharedState::get().OpenEditor = nullptr;
    done(result);
}

void NewInputForm::reject()
{
    if (closing)
        return;
    if (Model.Set.Hinagata)
        endWindow(QDialog::Rejected);
    else
        closeCommand();
}

// ---- Close, print and templates ----

void NewInputForm::closeCommand()
{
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
    QString error;
    if (!Model.KarteSaveProc(&error)) {
        tell(error.isEmpty() ? QStringLiteral("カルテを保存できません。") : error);
        hyoji();
        return;
    }
    QApplication::processEvents();
    endWindow(QDialog::Accepted);
}

void NewInputForm::printCommand()
{
    if (!Model.saveAllowed())
        return;
    Model.TensuKeisanProc();
    QString error;
    if (!Model.KarteSaveProc(&error)) {
        tell(error);
        return;
    }
    hyoji();
    SharedState& s = SharedState::get();
    const NewInputHeader& h = Model.Header;
    s.PrintJobList = {NewInputRules::printJobEntry(Model.KarteFileName, h.byoName(0), h.Name.SyosinDate)};
    s.TwipPerMm = 56.7f;
    s.CurrentNouka.NoukaTiku = KarteText::trim(h.NoukaTiku);
    s.CurrentNouka.NoukaName = KarteText::trim(h.NoukaName);
    if (Model.Set.ken == Ken::Ibaraki)
        s.Hand.IbaragiDocNameOut.clear();
    PrintDialogOpener::open(this);
    if (Model.Set.ken == Ken::Ibaraki && !s.Hand.IbaragiDocNameOut.isEmpty()) {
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

void NewInputForm::hinagataToroku()
{
    HandOver& h = SharedState::get().Hand;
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
    if (h.HinagataMode == -1 || h.HinagataKarteLines.isEmpty())
        return;
    Model.loadHinagata(h.HinagataKarteLines);
}

void NewInputForm::hinagataYakkaKousin()
{
    if (Model.Set.ken == Ken::Miyazaki) {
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
    const KarteYakkaKousinProc::Result result = KarteYakkaKousinProc::run(
        Model.OpenGrid,
        [this] {
            Model.KarteHyojiProc(false);
            Model.TensuKeisanProc();
        },
        [this] { KarteSaveProc(); });
    if (result == KarteYakkaKousinProc::Updated)
        InfoPict->hide();
}

void NewInputForm::duplicate()
{
    if (!Model.saveAllowed())
        return;
    Model.TensuKeisanProc();
    QString error;
    if (!Model.KarteSaveProc(&error)) {
        tell(error);
        return;
    }
    hyoji();
    QApplication::processEvents();
    SharedState& s = SharedState::get();
    s.Hand.CopyKarteLines = Model.blockLines();
    s.Hand.CopyFileOut.clear();
    ShowSubForm(SubForm::CopyForm);
    if (s.Hand.CopyFileOut.isEmpty())
        return;
    const NewInputModel::Yomikomi read = Model.openCopy(s.Hand.CopyFileOut);
    CurrentPage = 0;
    PageIdoProc(0);
    if (!read.Ok) {
        tell(read.Message);
        return;
    }
    hyoji();
    tell(QStringLiteral("複製しました。（現在のカルテとして表示しています。）"));
}
