/*
 * Finds the Miyazaki fee code for a house call from distance and visit class and hands it back
 * through the shared OusinOut. The code rows are read from the table once in the constructor; each
 * change of distance or class then makes runCode search them again and keep the outcome in held.
 * OK does not search anew but takes held as the last change left it, so a new input control must
 * be connected to runCode as well. Escape takes the same path as 閉る.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/OusinMiyazaki.h"

#include "core/common/SharedState.h"
#include "core/treatment/TensuText.h"

#include "ui/common/DialogLook.h"
#include "ui/common/ImeKakutei.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/WidgetColor.h"
#include "ui/treatment/NyuryokuLook.h"
#include "ui/treatment/OusinTensuProc.h"

#include <QLabel>
#include <QLineEdit>

namespace {
enum OusinMiyazakiCommand { OusinMiyazakiTojiru, OusinMiyazakiOk };
}

OusinMiyazaki::OusinMiyazaki(QWidget* parent) : QDialog(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("OusinMiyazaki"), 4500, 3000, 6000, 2700);
    DialogLook::escapeCloses(this, [this] { CmdGd_Click(OusinMiyazakiTojiru); });
    MidasiTitle::mark(NyuryokuLook::label(QStringLiteral("往診"), this, 150, 100, 800));
    NyuryokuLook::label(QStringLiteral("距離="), this, 150, 500, 550);
    InpTx = NyuryokuLook::lineEdit(QStringLiteral("InpTx"), this, 700, 470, 900);
    SuutiTx::attach(InpTx, SuutiRule::Kind::Syosu, QStringLiteral("距離"));
    NyuryokuLook::onEnter(InpTx, [this] { OK(); });
    NyuryokuLook::label(QStringLiteral("Km"), this, 1650, 500, 400);
    Option1 = NyuryokuLook::options(this, QStringLiteral("Option1"), OusinCodeSentakuProc::captions(), 150, 900, 2800, 2);
    NyuryokuLook::label(QStringLiteral("コード="), this, 150, 1900, 750);
    CodeGd = NyuryokuLook::value(QStringLiteral("CodeGd"), QStringLiteral("？"), this, 900, 1900, 900);
    WidgetColor::setForeColor(CodeGd, QColor(0, 0, 255));
    NyuryokuLook::label(QStringLiteral("※距離0とした場合は”同時診療”と表示されます。"), this, 150, 2250, 5500);
    CmdGd = NyuryokuLook::commands(this, {{OusinMiyazakiTojiru, QStringLiteral("閉る"), 5000, 100, 700},
                                          {OusinMiyazakiOk, QStringLiteral("OK"), 4200, 100, 700}});
    connect(CmdGd, &LabelButtonArray::clicked, this, &OusinMiyazaki::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(OusinMiyazakiTojiru));
    connect(InpTx, &QLineEdit::textChanged, this, &OusinMiyazaki::runCode);
    connect(Option1, &OptionArray::clicked, this, &OusinMiyazaki::runCode);
    // rows and the starting class must be in place before the first runCode, which reads both.
    rows = OusinCodeSentakuProc::codeRows(SharedState::get().Tables.SinryoMiyazakiTable);
    Option1->select(OusinCodeSentakuProc::Nittyu);
    runCode();
}

OusinMiyazaki::~OusinMiyazaki()
{
    ImeKakutei::release(this);
}

void OusinMiyazaki::runCode()
{
    held = OusinCodeSentakuProc::run(rows, Option1->chosen(), InpTx->text());
    CodeGd->setText(held.Code);
    // As this runs at each change of the distance text, the message can appear while the user is
    // still typing.
    if (!held.Message.isEmpty())
        MsgBox::show(held.Message, MsgBox::Kakunin);
}

void OusinMiyazaki::OK()
{
    // Enter in the distance box and the OK button both end here, so the checks hold for either
    // way.
    if (SuutiTx::refused(this))
        return;
    // A "?" for the code stops OK only when the distance is not 0. With distance 0 it is let
    // through, the case the dialog's note describes as 同時診療; with 5 and no matching row the dialog
    // stays open.
    if (held.Code == QStringLiteral("?") && TensuText::value(InpTx->text()) != 0) {
        MsgBox::show(QStringLiteral("この距離に該当するコードがありません。距離を確認してください。"), MsgBox::Kakunin);
        return;
    }
    OusinKekka& out = SharedState::get().Hand.OusinOut;
    // The class text is put together from the chosen caption and the limits of the row found, so
    // it must come from the same held result as the code.
    out.kubun = OusinCodeSentakuProc::kubunText(Option1->chosenCaption(), held.rowChosen, held.Low, held.High);
    out.kyori = InpTx->text();
    out.code = held.Code;
    out.kind = held.Kind;
    accept();
}

void OusinMiyazaki::CmdGd_Click(int index)
{
    if (index == OusinMiyazakiOk) {
        OK();
        return;
    }
    // The whole result is emptied, so a code from an earlier call is not taken for this one.
    SharedState::get().Hand.OusinOut = {};
    reject();
}
