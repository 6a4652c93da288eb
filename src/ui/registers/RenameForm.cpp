/*
 * Builds the renumber dialog and exchanges the numbers with its caller through SharedState's
 * HandOver. The caller sets the In fields before it constructs the dialog, because the constructor
 * ends with Form_Load, which reads them. OK runs the new number through a chain of checks and
 * fills the Out fields only when all of them pass, while キャンセル puts "0" in both.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/registers/RenameForm.h"

#include "core/chart/MimibanVariant.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/TourokuCheck.h"

#include "ui/common/CodeTx.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {
QLabel* renameLabel(QWidget* parent, int left, int top, int width)
{
    auto* l = new QLabel(parent);
    TwipGeometry::place(l, left, top, width, 300);
    return l;
}
} // namespace

RenameForm::RenameForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RenameForm"));
    TwipGeometry::resize(this, 5400, 3300);
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.BaseBackColor);
    WakuShape = new QFrame(this);
    WakuShape->setFrameShape(QFrame::Box);
    TwipGeometry::place(WakuShape, 50, 50, 5400 - 170, 3300 - 170);
    Label2 = {renameLabel(this, 300, 200, 4000), renameLabel(this, 300, 700, 1800), renameLabel(this, 300, 1100, 1800),
              renameLabel(this, 300, 1500, 1800), renameLabel(this, 300, 1900, 1800)};
    MidasiTitle::mark(Label2[0]);
    Label2[2]->setText(QStringLiteral("枝番号"));
    Label2[4]->setText(QStringLiteral("枝番号"));
    // MainGd[1] (branch number) and MainGd[2] (name) share one place. They do not overlap on the
    // screen because the branch number controls are hidden below.
    MainGd = {renameLabel(this, 2200, 700, 2800), renameLabel(this, 2200, 1100, 2800), renameLabel(this, 2200, 1100, 2800)};
    // The second box is hidden with "0" in it, and that text is what Label1_Click hands over as
    // the branch number.
    inpTx = {new QLineEdit(this), new QLineEdit(QStringLiteral("0"), this)};
    inpTx[0]->setObjectName(QStringLiteral("inpTx0"));
    inpTx[0]->setMaxLength(10);
    for (QLineEdit* box : inpTx)
        CodeTx::attach(box);
    TwipGeometry::place(inpTx[0], 2200, 1500, 2000, 330);
    TwipGeometry::place(inpTx[1], 2200, 1900, 800, 330);
    for (QWidget* hidden : {static_cast<QWidget*>(Label2[2]), static_cast<QWidget*>(MainGd[1]),
                            static_cast<QWidget*>(Label2[4]), static_cast<QWidget*>(inpTx[1])})
        hidden->hide();
    Label1 = new LabelButtonArray(this);
    TwipGeometry::place(Label1->add(QStringLiteral("キャンセル"), 0, this), 3300, 2600, 1200, 300);
    TwipGeometry::place(Label1->add(QStringLiteral("OK"), 1, this), 2000, 2600, 800, 300);
    Label1->resetOn(this);
    connect(Label1, &LabelButtonArray::clicked, this, &RenameForm::Label1_Click);
    TojiruCmd::set(this, Label1->at(0));
    // Comes last because it writes into the labels made above.
    Form_Load();
}

void RenameForm::Form_Load()
{
    const SharedState& s = SharedState::get();
    const HandOver& h = s.Hand;
    // The raw number is shown only when the other one is empty. A branch number of "0" is shown as
    // blank.
    MainGd[0]->setText(h.RenameMimiIn.isEmpty() ? h.RenameMimiRawIn : h.RenameMimiIn);
    MainGd[1]->setText(h.RenameEdaIn == QStringLiteral("0") ? QString() : h.RenameEdaIn);
    MainGd[2]->setText(h.RenameMeigouIn);
    const QString what = MimibanVariant::of(s.ken).name();
    Label2[0]->setText(QStringLiteral("【%1変更】").arg(what));
    Label2[1]->setText(QStringLiteral("現在の") + what);
    Label2[3]->setText(QStringLiteral("変更後の") + what);
}

// Compares with the ASCII digits, so a full-width １ is refused too.
bool RenameForm::SuujiCheckProc(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Shows the reason and returns the focus to the number box. The dialog stays open, since neither
// accept nor reject is called.
bool RenameForm::refuse(const QString& text)
{
    MsgBox::show(text, QStringLiteral("確認"));
    inpTx[0]->setFocus();
    return false;
}

void RenameForm::Label1_Click(int index)
{
    HandOver& h = SharedState::get().Hand;
    if (index == 0) {
        h.RenameMimiOut = h.RenameEdaOut = QStringLiteral("0");
        reject();
        return;
    }
    const QString text = inpTx[0]->text();
    // Decides which rules apply: individual numbers must pass the file name check, ear tags must
    // be exactly ten digits.
    const bool kotai = MimibanVariant::of(SharedState::get().ken).KotaiBango;
    // Only the first failing check is reported. For an ear tag, 123456789 fails on its length of
    // nine, and 12345A7890 has the right length but fails on the letter.
    QString bad;
    if (text.isEmpty())
        refuse(QStringLiteral("番号を入力してください。"));
    else if (!TourokuCheck::quoteIn(text).isEmpty())
        refuse(QStringLiteral(" %1 は使用できません。").arg(TourokuCheck::quoteIn(text)));
    else if (kotai && !SharedUtil::FileNameCheckProc(text, bad))
        refuse(QStringLiteral("使用できない文字 %1 が入力されています。").arg(bad));
    else if (const TourokuCheck moji = TourokuCheck::moji(Label2[3]->text(), text); !moji.ok())
        refuse(moji.text);
    else if (!kotai && text.size() != 10)
        refuse(QStringLiteral("10桁を入力してください。"));
    else if (!kotai && !SuujiCheckProc(text))
        refuse(QStringLiteral("数字以外が入力されています。"));
    else {
        h.RenameMimiOut = text;
        h.RenameEdaOut = inpTx[1]->text();
        accept();
    }
}
