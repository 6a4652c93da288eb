/*
 * Shows the shared value PrintNendo in a small frameless box and replaces it when the single
 * command accepts the text. The click handler checks for an empty box first and then asks SuutiTx;
 * either check can end the click with the dialog still open and PrintNendo unchanged.
 */
#include "ui/dialogs/NendoForm.h"

#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"

#include <QLineEdit>

NendoForm::NendoForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NendoForm"));
    DialogLook::frameless(this, 6500, 2500, 2910, 1050, SharedState::get().ColorSet.DialogBackColor);
    DialogLook::titleLabel(QStringLiteral("年度入力"), this, 105, 120);
    DialogLook::greyRule(this, 0, 390, 2910);
    CmdGd = new LabelButtonArray(this);
    CmdGd->setHoverColor(Qt::black); // the one command label has no hover colour
    DialogLook::command(CmdGd, QStringLiteral("OK"), 0, this, 2220, 150);
    connect(CmdGd, &LabelButtonArray::clicked, this, &NendoForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    inpTx = new QLineEdit(this);
    inpTx->setObjectName(QStringLiteral("inpTx"));
    inpTx->setAlignment(Qt::AlignCenter);
    TwipGeometry::place(inpTx, 975, 615, 510, 270);
    SuutiTx::attach(inpTx, SuutiRule::Kind::Seisu, QStringLiteral("年度"));
    DialogLook::label(QStringLiteral("年度"), this, 1575, 675);
    inpTx->setText(SharedState::get().Hand.PrintNendo);
}

void NendoForm::CmdGd_Click(int index)
{
    if (index != 0)
        return;
    if (inpTx->text().isEmpty()) {
        MsgBox::show(QStringLiteral("年度を入力してください。"), QStringLiteral("確認"));
        inpTx->setFocus();
        return;
    }
    // Nothing has been stored up to here, so a refusal leaves the former year in the hand-over
    // value.
    if (SuutiTx::refused(this))
        return;
    // Stored before accept() ends the dialog, so the opener finds the trimmed year as soon as its
    // modal call returns.
    SharedState::get().Hand.PrintNendo = SharedUtil::Trim(inpTx->text());
    accept();
}
