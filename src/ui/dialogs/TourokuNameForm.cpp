/*
 * Asks for a template name, starting from TourokuNameText and writing the answer back there. Both
 * commands end in accept(), so the caller can't tell OK from cancel by the dialog result, only by
 * whether the text is empty. A refused name keeps the dialog open with the typed text intact.
 */
#include "ui/dialogs/TourokuNameForm.h"

#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"

#include <QLineEdit>

TourokuNameForm::TourokuNameForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TourokuNameForm"));
    DialogLook::frameless(this, 5000, 3000, 4500, 1700, SharedState::get().ColorSet.BaseBackColor);
    DialogLook::titleLabel(QStringLiteral("[雛形登録名]"), this, 150, 150);
    CmdGd = new LabelButtonArray(this);
    DialogLook::command(CmdGd, QStringLiteral("OK"), 0, this, 2700, 150);
    DialogLook::command(CmdGd, QStringLiteral("キャンセル"), 1, this, 3300, 150);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &TourokuNameForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(1));
    inpTx = new QLineEdit(this);
    inpTx->setObjectName(QStringLiteral("inpTx"));
    TwipGeometry::place(inpTx, 150, 600, 4200, 330);
    DialogLook::label(QStringLiteral("注）￥/*？”，：％　は使えません。"), this, 150, 1100);
    inpTx->setText(SharedState::get().Hand.TourokuNameText);
}

// An empty name passes, since the loop finds nothing to refuse; OK on an empty box therefore hands
// back the same empty text as the cancel command.
bool TourokuNameForm::nameUsable(const QString& name)
{
    static const QString refused = QStringLiteral("\\/*?\",:;%<>|");
    for (const QChar c : name)
        if (refused.contains(c))
            return false;
    return true;
}

void TourokuNameForm::CmdGd_Click(int index)
{
    QString& out = SharedState::get().Hand.TourokuNameText;
    if (index == 1) {
        out.clear();
        accept();
        return;
    }
    const QString name = SharedUtil::Trim(inpTx->text());
    // The test runs on the trimmed name, and TourokuNameText is written only after it passes, so a
    // refusal leaves the old name in place.
    if (!nameUsable(name)) {
        MsgBox::show(QStringLiteral("使用できない文字が含まれています。"), QStringLiteral("確認"));
        return;
    }
    out = name;
    accept();
}
