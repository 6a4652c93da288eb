/*
 * Divides one typed number by another and leaves the quotient as text in the shared DentakuOut.
 * Both buttons end in accept(), so the dialog's result does not tell a calculation from a plain
 * close; the caller has to read DentakuOut.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/DentakuForm.h"

#include "core/common/SharedState.h"
#include "core/treatment/TensuText.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QLineEdit>

DentakuForm::DentakuForm(QWidget* parent) : QDialog(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("DentakuForm"), 3000, 1200, 3400, 1300);
    MidasiTitle::mark(NyuryokuLook::label(QStringLiteral("数量計算"), this, 150, 100, 1500));
    for (int i = 0; i < 2; ++i)
    {
        // The boxes start at 150 and 1850; the first ends at 1450, which leaves room for the ÷
        // sign at 1550.
        inpTx.append(NyuryokuLook::lineEdit(QStringLiteral("inpTx%1").arg(i), this, 150 + 1700 * i, 500, 1300));
        SuutiTx::attach(inpTx.last(), SuutiRule::Kind::Syosu, i == 0 ? QStringLiteral("割られる数") : QStringLiteral("割る数"));
    }
    // Enter moves on to the divisor and empties it, so an old divisor is not reused with a new
    // dividend.
    NyuryokuLook::onEnter(inpTx[0], [this] {
        inpTx[1]->clear();
        inpTx[1]->setFocus();
    });
    NyuryokuLook::onEnter(inpTx[1], [this] { Label1_Click(1); });
    NyuryokuLook::label(QStringLiteral("÷"), this, 1550, 520, 250);
    Label1 = NyuryokuLook::commands(this, {{0, QStringLiteral("閉る"), 2500, 100, 700},
                                           {1, QStringLiteral("OK"), 1700, 100, 700}},
                                    false);
    connect(Label1, &LabelButtonArray::clicked, this, &DentakuForm::Label1_Click);
    TojiruCmd::set(this, Label1->at(0));
    // Preset here so that closing, or a calculation that yields nothing, hands back "0".
    SharedState::get().Hand.DentakuOut = QStringLiteral("0");
    inpTx[0]->setFocus();
}

std::optional<QString> DentakuForm::DentakuKeisanProc(const QString& dividend, const QString& divisor)
{
    const float a = float(TensuText::value(dividend));
    const float b = float(TensuText::value(divisor));
    // A zero dividend also counts as no result, not as "0.00". Otherwise 10 and 4 give "2.50", and
    // 1 and 3 give "0.33".
    if (a == 0 || b == 0)
        return std::nullopt;
    return QString::number(double(a / b), 'f', 2);
}

void DentakuForm::keisan()
{
    if (const auto out = DentakuKeisanProc(inpTx[0]->text(), inpTx[1]->text()))
        SharedState::get().Hand.DentakuOut = *out;
    else
        MsgBox::show(QStringLiteral("数値を入力してください。"), QStringLiteral("確認"));
}

void DentakuForm::Label1_Click(int index)
{
    if (index == 1) {
        // A refused entry keeps the dialog open, before anything is calculated.
        if (SuutiTx::refused(this))
            return;
        keisan();
    }
    accept();
}
