/*
 * Asks for one price or points value and exchanges it with the caller through the shared Hand
 * state: BpointIn is shown as the current value, BpointOut takes the answer. The Enter key and the
 * OK button both end in OK(), which closes the dialog only for a usable number.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/BpointForm.h"

#include "core/common/SharedState.h"
#include "core/treatment/TensuText.h"

#include "ui/common/CodeTx.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QLabel>
#include <QLineEdit>

BpointForm::BpointForm(QWidget* parent) : QDialog(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("BpointForm"), 7500, 1500, 4200, 1900);
    MidasiTitle::mark(NyuryokuLook::label(QStringLiteral("薬価・点数入力"), this, 150, 100, 2000));
    NyuryokuLook::label(QStringLiteral("現在入力されている薬価又は点数"), this, 150, 500, 3000);
    MotoGd = NyuryokuLook::value(QStringLiteral("MotoGd"), SharedState::get().Hand.BpointIn, this, 3200, 500, 900);
    NyuryokuLook::label(QStringLiteral("入力薬価又は点数"), this, 150, 1000, 2000);
    inpTx = NyuryokuLook::lineEdit(QStringLiteral("inpTx"), this, 2200, 970, 1500);
    CodeTx::attach(inpTx);
    NyuryokuLook::onEnter(inpTx, [this] { OK(); });
    CmdGd = NyuryokuLook::commands(this, {{1, QStringLiteral("OK"), 2300, 1500, 700},
                                          {0, QStringLiteral("閉る"), 3200, 1500, 700}});
    connect(CmdGd, &LabelButtonArray::clicked, this, &BpointForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    inpTx->setFocus();
}

void BpointForm::OK()
{
    const QString title = QStringLiteral("確認");
    // Empty input is tested first so that it gets its own message. Both refusals return before
    // BpointOut is written and leave the dialog open with the focus back in the box.
    if (inpTx->text().isEmpty()) {
        MsgBox::show(QStringLiteral("点数を入力してください。"), title);
        inpTx->setFocus();
        return;
    }
    const std::optional<QString> number = TensuText::typedNumber(inpTx->text());
    if (!number) {
        MsgBox::show(QStringLiteral("数値を入力してください。"), title);
        inpTx->setFocus();
        return;
    }
    SharedState::get().Hand.BpointOut = *number;
    accept();
}

void BpointForm::CmdGd_Click(int index)
{
    if (index == 1) {
        OK();
        return;
    }
    // Any index other than 1 closes without a value; clearing BpointOut keeps a number from an
    // earlier use from being taken as this answer.
    SharedState::get().Hand.BpointOut.clear();
    reject();
}
