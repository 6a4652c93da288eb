/*
 * Edits KubunOut, a shared text that outlives the dialog, so the number last confirmed appears at
 * the next opening. The box is filled in the constructor and read back only on "OK".
 */
#include "ui/dialogs/KubunForm.h"

#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"

#include "ui/common/CodeTx.h"
#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QLabel>
#include <QLineEdit>

KubunForm::KubunForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KubunForm"));
    setWindowTitle(QStringLiteral("区分番号"));
    DialogLook::frameless(this, 5000, 3000, 3600, 1700, SharedState::get().ColorSet.BaseBackColor);
    QLabel* prompt = DialogLook::label(QStringLiteral("区分番号を入力してください。"), this, 300, 200);
    WidgetColor::setForeColor(prompt, QColor(128, 128, 255));
    InpTx = new QLineEdit(this);
    InpTx->setObjectName(QStringLiteral("InpTx"));
    CodeTx::attach(InpTx);
    TwipGeometry::place(InpTx, 300, 550, 3000, 330);
    InpTx->setText(SharedState::get().Hand.KubunOut);
    CmdGd = new LabelButtonArray(this);
    // Here "OK" is index 0 and closing is index 1, so code must not assume that index 0 cancels as
    // in the neighbouring dialogs.
    DialogLook::command(CmdGd, QStringLiteral("OK"), 0, this, 1500, 1150);
    DialogLook::command(CmdGd, QStringLiteral("閉じる"), 1, this, 2400, 1150);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &KubunForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(1));
}

void KubunForm::CmdGd_Click(int index)
{
    if (index == 0)
        SharedState::get().Hand.KubunOut = SharedUtil::Trim(InpTx->text());
    // Both commands accept; after closing, the caller simply finds the former number still in
    // KubunOut.
    accept();
}
