/*
 * Offers two ways to change the examination days and reports the choice as a number in TuikaOut;
 * the days themselves are not touched here. The constructor reads TuikaDayIn once for the caption,
 * and CmdGd_Click turns the command and the radio buttons into the result. Both commands close
 * with accept(), so the caller has to look at TuikaOut.
 */
#include "ui/dialogs/TuikaForm.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

TuikaForm::TuikaForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TuikaForm"));
    const QColor back = SharedState::get().ColorSet.DialogBackColor;
    DialogLook::frameless(this, 3500, 1500, 4245, 2415, back);
    DialogLook::titleLabel(QStringLiteral("中間診療日　追加・削除"), this, 165, 150);
    DialogLook::greyRule(this, 0, 450, 4245);
    CmdGd = new LabelButtonArray(this);
    // The lambda is called on the spot to give the long cancel caption the bold command font at 9
    // points.
    DialogLook::command(CmdGd, QStringLiteral("キャンセル"), 0, this, 3240, 150)->setFont([] {
        QFont f = DialogLook::commandFont(true);
        f.setPointSizeF(9);
        return f;
    }());
    DialogLook::command(CmdGd, QStringLiteral("実行"), 1, this, 3225, 660);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &TuikaForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    MotoGd = DialogLook::label(QString(), this, 360, 660);
    MotoGd->setObjectName(QStringLiteral("MotoGd"));
    auto* waku = new QFrame(this);
    WidgetColor::setBackColor(waku, back);
    waku->setFrameShape(QFrame::Box);
    TwipGeometry::place(waku, 330, 1020, 3330, 990);
    const QStringList captions{QStringLiteral("空白診療日を追加する。"), QStringLiteral("選択診療日を削除し、以降を詰める。")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions.at(i), waku);
        option->setObjectName(QStringLiteral("SyoriOp%1").arg(i));
        option->setFont(FontSetup::screenFont());
        WidgetColor::setBackColor(option, back);
        // The positions are relative to the frame waku, the parent of the buttons; sharing that
        // parent also makes the two exclude each other.
        option->move(TwipGeometry::px(165), TwipGeometry::px(i == 0 ? 255 : 585));
        option->adjustSize();
        // The order in the list matters: CmdGd_Click takes entry 0 for insert, and whenever that
        // one isn't checked, it reports delete.
        SyoriOp.append(option);
    }
    QLabel* note = DialogLook::label(QStringLiteral("※追加・削除しても20診療日は変わりません。"), this, 510, 2085);
    WidgetColor::setForeColor(note, QColor(192, 192, 255));
    // TuikaDayIn counts from 0 and the caption from 1, so a value of 4 is shown as [診療-5].
    MotoGd->setText(QStringLiteral("選択診療日：[診療-%1]").arg(SharedState::get().Hand.TuikaDayIn + 1));
    MotoGd->adjustSize();
    SyoriOp[0]->setChecked(true);
}

void TuikaForm::CmdGd_Click(int index)
{
    int& out = SharedState::get().Hand.TuikaOut;
    // Cancel gives 0 whatever option is checked; otherwise a checked first option gives 1 and the
    // second gives 2.
    out = index == 0 ? 0 : SyoriOp[0]->isChecked() ? 1 : 2;
    accept();
}
