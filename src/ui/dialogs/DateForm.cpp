/*
 * Picks a time from four columns of digits. A click in a column ends in KyusinJikanSetProc, which
 * builds the shown text anew from all four, and OK hands that text over in SharedState's Hand.
 * Leaving without OK goes through reject, which empties the field.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/dialogs/DateForm.h"

#include "core/common/SharedState.h"
#include "core/dialogs/PickerText.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/DigitLabelGroup.h"
#include "ui/dialogs/PickerHoverFrame.h"

#include <QFrame>
#include <QLabel>

DateForm::DateForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DateForm"));
    const QColor back = SharedState::get().ColorSet.DialogBackColor;
    resize(TwipGeometry::px(2040), TwipGeometry::px(4620));
    move(TwipGeometry::px(6000), TwipGeometry::px(2500));
    WidgetColor::setBackColor(this, back);
    HidukeGd.append(DialogLook::colorLabel(QStringLiteral("求診時間"), this, 15, 120, 9.75, QColor(0, 0, 255)));
    // Its title bar reads its heading: a desktop shows the program's name in an empty one.
    MidasiTitle::mark(HidukeGd.last());
    HidukeGd.append(DialogLook::resultLabel(QStringLiteral("HidukeGd1"), this, 540, 450, 1000));
    Label1 = new LabelButtonArray(this);
    DialogLook::command(Label1, QStringLiteral("OK"), 1, this, 975, 120);
    DialogLook::command(Label1, QStringLiteral("閉る"), 0, this, 1515, 120);
    Label1->resetOn(this);
    connect(Label1, &LabelButtonArray::clicked, this, &DateForm::Label1_Click);
    // A close request so takes the label's own way: Label1_Click(0), then reject.
    TojiruCmd::set(this, Label1->at(0));
    WakuFrame = DialogLook::frame(this, 195, 690, 1680, 3840, back);
    DialogLook::label(QStringLiteral("<<時>>"), WakuFrame, 210, 195);
    DialogLook::label(QStringLiteral("<<分>>"), WakuFrame, 990, 195);
    Shape1 = new PickerHoverFrame(WakuFrame);
    // KyusinJikanSetProc reads the columns by this order: 0 and 1 are the hour, 2 and 3 the
    // minutes, so picks of 1, 4, 0 and 5 stand for 14 and 05.
    columns = DigitLabelGroup::columns(this, WakuFrame, Shape1,
                                       {{DigitLabelGroup::numbers(0, 3), 250}, {DigitLabelGroup::numbers(0, 9), 490},
                                        {DigitLabelGroup::numbers(0, 5), 1030}, {DigitLabelGroup::numbers(0, 9), 1285}},
                                       435, 270, QStringLiteral("Digit"));
    // A group emits clicked after it has stored the choice, so value() already gives the new
    // digit.
    for (DigitLabelGroup* group : std::as_const(columns))
        connect(group, &DigitLabelGroup::clicked, this, &DateForm::KyusinJikanSetProc);
}

void DateForm::KyusinJikanSetProc()
{
    // A column without a pick passes an empty text.
    HidukeGd[1]->setText(PickerText::jikan(columns[0]->value(), columns[1]->value(), columns[2]->value(),
                                           columns[3]->value()));
}

void DateForm::Label1_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    // Tests the shown text, not the columns: what an incomplete pick shows is decided by
    // PickerText::jikan.
    if (HidukeGd[1]->text().isEmpty()) {
        MsgBox::show(QStringLiteral("入力されていません。"), QStringLiteral("確認"));
        return;
    }
    SharedState::get().Hand.KyusinJikanOut = HidukeGd[1]->text();
    accept();
}

void DateForm::reject()
{
    // Escape comes here too, through QDialog, so no time of an earlier pick is left. The field is
    // emptied before the base call, which ends the dialog and emits its signals.
    SharedState::get().Hand.KyusinJikanOut.clear();
    QDialog::reject();
}
