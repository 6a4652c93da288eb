/*
 * Asks for the treatment count of the second disease and hands it back through KaiInputOut in the
 * shared state. The constructor lays out the number box and the two buttons, and CmdGd_Click
 * decides whether the entry may leave the dialog.
 */
#include "ui/chart/KaiInputForm.h"

#include "core/common/SharedState.h"
#include "core/treatment/TensuText.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QLabel>
#include <QLineEdit>

KaiInputForm::KaiInputForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KaiInputForm"));
    setWindowTitle(QStringLiteral("診療回数"));
    TwipGeometry::resize(this, 3600, 1500);
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.DialogBackColor);
    TwipGeometry::place(new QLabel(QStringLiteral("病名2の診療回数"), this), 200, 150, 3000, 300);
    inpTx = new QLineEdit(this);
    inpTx->setObjectName(QStringLiteral("inpTx"));
    TwipGeometry::place(inpTx, 200, 550, 1500, 330);
    SuutiTx::attach(inpTx, SuutiRule::Kind::Seisu, QStringLiteral("診療回数"));
    TwipGeometry::place(new QLabel(QStringLiteral("回"), this), 1800, 580, 300, 300);
    CmdGd = new LabelButtonArray(this);
    const QString captions[] = {QStringLiteral("閉る"), QStringLiteral("OK")};
    const int lefts[] = {2700, 2000};
    // The loop index is also the button's index in CmdGd_Click: 0 closes, 1 confirms.
    for (int i = 0; i < 2; ++i)
        TwipGeometry::place(CmdGd->add(captions[i], i, this), lefts[i], 1050, 600, 300);
    CmdGd->setHoverColor(SharedState::get().ColorSet.HoverColor);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &KaiInputForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
}

void KaiInputForm::CmdGd_Click(int index)
{
    // A reference into the shared state, so assigning to it is the hand-over itself. An entry that
    // fails either check below leaves the earlier value there and the dialog open.
    QString& out = SharedState::get().Hand.KaiInputOut;
    if (index == 0) {
        out.clear();
        reject();
    } else if (index == 1) {
        if (SuutiTx::refused(this))
            return;
        // Zero is not accepted as a count: typing 0 brings the message, typing 3 passes and hands
        // back the text 3.
        if (TensuText::value(inpTx->text()) == 0) {
            MsgBox::show(QStringLiteral("回数を入力してください。"), QStringLiteral("確認"));
            return;
        }
        out = inpTx->text();
        accept();
    }
}
