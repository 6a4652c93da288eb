/*
 * Edits one temperature text taken from the shared IbaragiDialogText and writes the result back
 * there. Both buttons lead through CmdGd_Click and end in accept(), so the caller has to tell them
 * apart by the text, not by the dialog's result code.
 */
#include "ui/treatmentbook/IbaragiTForm.h"

#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QLabel>
#include <QLineEdit>

namespace {
enum IbaragiTCommand { IbaragiTTojiru, IbaragiTOk };
}

IbaragiTForm::IbaragiTForm(QWidget* parent) : QDialog(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("IbaragiTForm"), 6000, 4000, 3600, 1095);
    NyuryokuLook::label(QStringLiteral("体温"), this, 150, 75, 800)->setStyleSheet(
        QStringLiteral("color: rgb(0,192,0); font-weight: bold;"));
    CmdGd = NyuryokuLook::commands(this, {{IbaragiTOk, QStringLiteral("OK"), 2175, 90, 600},
                                          {IbaragiTTojiru, QStringLiteral("閉る"), 3045, 90, 500}},
                                   false);
    connect(CmdGd, &LabelButtonArray::clicked, this, &IbaragiTForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(IbaragiTTojiru));
    inpTx = NyuryokuLook::lineEdit(QStringLiteral("inpTx"), this, 1410, 570, 705);
    inpTx->setAlignment(Qt::AlignCenter);
    SuutiTx::attach(inpTx, SuutiRule::Kind::Syosu, QStringLiteral("体温"));
    inpTx->setText(SharedState::get().Hand.IbaragiDialogText);
    // Enter takes the same path as the OK button, including its input check.
    NyuryokuLook::onEnter(inpTx, [this] { CmdGd_Click(IbaragiTOk); });
    NyuryokuLook::selectOnClick(inpTx);
}

void IbaragiTForm::CmdGd_Click(int index)
{
    // The check applies to OK alone, so the dialog can still be closed while the box holds a value
    // that would be refused.
    if (index == IbaragiTOk && SuutiTx::refused(this))
        return;
    SharedState::get().Hand.IbaragiDialogText = index == IbaragiTOk ? inpTx->text() : QStringLiteral("non");
    accept();
}
