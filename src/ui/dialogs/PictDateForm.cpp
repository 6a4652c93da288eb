/*
 * Lets the user pick a month and the two digits of a day, and passes them on through the shared
 * values NenGappiManthOut and NenGappiDayOut. Every digit click writes these values at once, so
 * "OK" has nothing left to store and "閉る" has to empty them again. Both commands accept the
 * dialog, which leaves the opener to judge by whether the values are empty.
 */
#include "ui/dialogs/PictDateForm.h"

#include "core/common/SharedState.h"
#include "core/dialogs/PickerText.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/DigitLabelGroup.h"
#include "ui/dialogs/PickerHoverFrame.h"

#include <QFrame>
#include <QLabel>

PictDateForm::PictDateForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PictDateForm"));
    const QColor back = SharedState::get().ColorSet.DialogBackColor;
    DialogLook::frameless(this, 6000, 1500, 2100, 4815, back);
    DialogLook::titleLabel(QStringLiteral("日付"), this, 75, 135);
    Label1 = new LabelButtonArray(this);
    Label1->setHoverColor(Qt::black); // no hover colour
    DialogLook::command(Label1, QStringLiteral("OK"), 1, this, 1050, 120);
    DialogLook::command(Label1, QStringLiteral("閉る"), 0, this, 1575, 120);
    connect(Label1, &LabelButtonArray::clicked, this, &PictDateForm::Label1_Click);
    TojiruCmd::set(this, Label1->at(0));
    HidukeGd = DialogLook::resultLabel(QStringLiteral("HidukeGd"), this, 600, 450, 900);
    HidukeGd->setText(QStringLiteral("<>"));
    HidukeGd->setAlignment(Qt::AlignCenter);
    Frame1 = DialogLook::frame(this, 75, 720, 1950, 4020, back);
    DialogLook::label(QStringLiteral("<<月>>"), Frame1, 150, 250);
    DialogLook::label(QStringLiteral("<<日>>"), Frame1, 1000, 250);
    Shape1 = new PickerHoverFrame(Frame1);
    // The order month, day tens, day units must match ManthGd, DayGd1 and DayGd2, which index this
    // list in PictHidukeSetProc.
    columns = DigitLabelGroup::columns(this, Frame1, Shape1,
                                       {{DigitLabelGroup::numbers(1, 12), 300, 345}, {DigitLabelGroup::numbers(0, 3), 1050},
                                        {DigitLabelGroup::numbers(0, 9), 1400}},
                                       570, 285, QStringLiteral("Digit"));
    for (DigitLabelGroup* group : std::as_const(columns))
        connect(group, &DigitLabelGroup::clicked, this, &PictDateForm::PictHidukeSetProc);
    HandOver& h = SharedState::get().Hand;
    // Without this, "OK" before any digit click would hand back the date of an earlier opening.
    h.NenGappiManthOut.clear();
    h.NenGappiDayOut.clear();
}

void PictDateForm::PictHidukeSetProc()
{
    HandOver& h = SharedState::get().Hand;
    h.NenGappiManthOut = columns[ManthGd]->value();
    h.NenGappiDayOut = PickerText::digits(columns[DayGd1]->value(), columns[DayGd2]->value());
    // A month of 4 and a day text of 12 show as "4/12", replacing the initial "<>".
    HidukeGd->setText(h.NenGappiManthOut + QLatin1Char('/') + h.NenGappiDayOut);
}

void PictDateForm::Label1_Click(int index)
{
    if (index == 0) {
        HandOver& h = SharedState::get().Hand;
        h.NenGappiManthOut.clear();
        h.NenGappiDayOut.clear();
    }
    accept();
}
