/*
 * Asks how the notification book is to be printed and leaves the answer in the shared hand-over
 * record; the printing itself is the caller's work. The end command and a successful start both
 * close with accept(), so PrintSentakuOut alone tells them apart. Form_Load picks the first option
 * and calls the same handler as a click, which keeps the day box in step with the options.
 */
#include "ui/notices/TuchiPrintForm.h"

#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/ValueReader.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/notices/TuchiLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TuchiPrintForm::TuchiPrintForm(QWidget* parent) : QDialog(parent)
{
    TuchiLook::window(this, QStringLiteral("TuchiPrintForm"), 4050, 1410);
    TuchiLook::title(QStringLiteral("事故発生通知簿　印刷"), this, 105, 135);
    CmdGd = new LabelButtonArray(this);
    const QColor hover = SharedState::get().ColorSet.HoverColor;
    // The hover colour is passed on only when one is set; otherwise the button array keeps its
    // own.
    if (hover.isValid())
        CmdGd->setHoverColor(hover);
    TuchiLook::command(CmdGd, 0, QStringLiteral("終了"), this, 3480, 135, true);
    TuchiLook::command(CmdGd, 1, QStringLiteral("印刷開始"), this, 1560, 1020);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &TuchiPrintForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    infoGd = TuchiLook::label(QStringLiteral("infoGd"), QString(), this, 240, 570);
    WidgetColor::setForeColor(infoGd, TuchiLook::HintColor);

    const QStringList captions{QStringLiteral("全て印刷する"), QStringLiteral("印刷する日を指定する")};
    // The window is 1410 twips high, so at 2205 and 2655 both options lie below its lower edge, as
    // does the day box at 3030.
    const int tops[] = {2205, 2655};
    for (int i = 0; i < 2; ++i) {
        SentakuOp[i] = new QRadioButton(captions.at(i), this);
        SentakuOp[i]->setObjectName(QStringLiteral("SentakuOp%1").arg(i));
        SentakuOp[i]->move(TwipGeometry::px(240), TwipGeometry::px(tops[i]));
        SentakuOp[i]->adjustSize();
        connect(SentakuOp[i], &QRadioButton::clicked, this, [this, i] { SentakuOp_Click(i); });
    }
    inpTx = TuchiLook::box(QStringLiteral("inpTx"), this, 600, 3030, 500);
    SuutiTx::attach(inpTx, SuutiRule::Kind::Seisu, QStringLiteral("印刷する日"));
    DayGd = TuchiLook::label(QStringLiteral("DayGd"), QStringLiteral("日のみ印刷"), this, 1200, 3090);
    Form_Load();
}

void TuchiPrintForm::Form_Load()
{
    const SharedState& s = SharedState::get();
    for (QRadioButton* op : SentakuOp)
        WidgetColor::setBackColor(op, s.ColorSet.BaseBackColor);
    // setChecked() doesn't emit clicked, so the handler has to be called by hand to hide the day
    // box and its label.
    SentakuOp[0]->setChecked(true);
    SentakuOp_Click(0);
    infoGd->setText(s.ken == Ken::Gunma ? QStringLiteral("※所定用紙をセットしてください。")
                                        : QStringLiteral("※Ａ4（白紙）をセットしてください。"));
    // The label was created empty and must grow to the text it has just been given.
    infoGd->adjustSize();
}

void TuchiPrintForm::SentakuOp_Click(int index)
{
    // Needed for calls that don't come from a click; for a real click the button is already
    // checked.
    SentakuOp[index]->setChecked(true);
    inpTx->setVisible(index == 1);
    DayGd->setVisible(index == 1);
    if (index == 1)
        inpTx->setFocus();
}

void TuchiPrintForm::CmdGd_Click(int index)
{
    if (index == 0) {
        SharedState::get().Hand.PrintSentakuOut = 0;
        accept();
    } else if (index == 1) {
        printStart();
    }
}

// Writes to the hand-over record only once the choice is valid. Each refusal shows a message and
// returns with the dialog still open.
void TuchiPrintForm::printStart()
{
    HandOver& hand = SharedState::get().Hand;
    if (SentakuOp[0]->isChecked()) {
        hand.PrintSentakuOut = 1;
        accept();
        return;
    }
    if (inpTx->text().isEmpty()) {
        MsgBox::show(QStringLiteral("日付を入力してください。"), QStringLiteral("確認"));
        return;
    }
    const double day = ValueReader::leadingNumber(inpTx->text());
    // The limits are the same for every month: 31 passes, 0 and 32 are refused, and no check is
    // made against the length of the month being printed.
    if (day > 31 || day <= 0) {
        MsgBox::show(QStringLiteral("日付が正しくありません。"), QStringLiteral("確認"));
        return;
    }
    hand.PrintSentakuOut = 2;
    // Hands over the text as typed, not the number read from it for the check.
    hand.TuchiPrintDayOut = inpTx->text();
    accept();
}
