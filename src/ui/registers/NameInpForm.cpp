/*
 * Asks for the registered name of one drug. The caller puts the code, name, standard and present
 * registered name into Hand.NameInpData; the first three are shown as labels and the fourth can be
 * edited. The commands for copying and clearing change just the input box. "OK" checks the text
 * and writes it to entry 3, where the caller reads it after the dialog closes.
 */
#include "ui/registers/NameInpForm.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/TourokuCheck.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// The default left and width suit the captions; the value labels beside them pass their own.
QLabel* nameInpLabel(const QString& text, QWidget* parent, int top, int left = 300, int width = 1300)
{
    auto* l = new QLabel(text, parent);
    TwipGeometry::place(l, left, top, width, 300);
    return l;
}
} // namespace

NameInpForm::NameInpForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NameInpForm"));
    setWindowTitle(QStringLiteral("薬品名登録"));
    setFont(FontSetup::screenFont());
    TwipGeometry::resize(this, 8400, 3300);
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.DialogBackColor);
    nameInpLabel(QStringLiteral("薬品名登録"), this, 150);
    // value() gives an empty text for a missing entry, so a short list does no harm here. Writing
    // in CmdGd_Click does need four entries.
    const QStringList& data = SharedState::get().Hand.NameInpData;
    nameInpLabel(QStringLiteral("[ コード ]"), this, 600);
    CodeGd = nameInpLabel(data.value(0), this, 600, 1700, 6300);
    nameInpLabel(QStringLiteral("[ 薬品名 ]"), this, 1000);
    NameGd = nameInpLabel(data.value(1), this, 1000, 1700, 6300);
    nameInpLabel(QStringLiteral("[ 規　格 ]"), this, 1400);
    KikakuGd = nameInpLabel(data.value(2), this, 1400, 1700, 6300);
    nameInpLabel(QStringLiteral("[ 登録名 ]"), this, 1800);
    inpTx = new QLineEdit(data.value(3), this);
    TwipGeometry::place(inpTx, 1700, 1800, 6300, 330);
    CmdGd = new LabelButtonArray(this);
    const QStringList captions{QStringLiteral("閉る"), QStringLiteral("OK"), QStringLiteral("薬品名と同じ"),
                               QStringLiteral("薬品名+規格と同じ"), QStringLiteral("クリア")};
    // Each command ends where the next begins: "OK" stops short of "閉る".
    const int lefts[] = {7000, 6000, 300, 1900, 4200};
    const int widths[] = {1300, 1000, 1300, 2100, 1300};
    // The position in the three lists is also the index CmdGd_Click switches on, so they must be
    // changed together. For "OK" (i = 1), 6000 + 1000 = 7000 is where "閉る" begins.
    for (int i = 0; i < captions.size(); ++i)
        TwipGeometry::place(CmdGd->add(captions.at(i), i, this), lefts[i], 2550, widths[i], 300);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &NameInpForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
}

void NameInpForm::CmdGd_Click(int index)
{
    QStringList& data = SharedState::get().Hand.NameInpData;
    switch (index) {
    case 0:
        // Entry 3 is untouched, so the caller finds the name it passed in.
        reject();
        return;
    case 1:
        // A refusal here or in the next two checks returns before entry 3 is written and leaves
        // the dialog open for correction.
        if (inpTx->text().contains(QLatin1Char(':'))) {
            MsgBox::show(QStringLiteral(":は使えません。"), QStringLiteral("確認"));
            return;
        }
        if (inpTx->text().contains(QLatin1Char('\''))) {
            MsgBox::show(QStringLiteral(" ' は使用できません。"), QStringLiteral("確認"));
            return;
        }
        if (const TourokuCheck moji = TourokuCheck::moji(QStringLiteral("登録名"), inpTx->text()); !moji.ok()) {
            MsgBox::show(moji.text, moji.title);
            inpTx->setFocus();
            return;
        }
        // Has to be written before accept(), as the caller takes the name from the shared list.
        // Blanks at both ends are dropped.
        data[3] = SharedUtil::KaigyoDelProc(inpTx->text().trimmed());
        accept();
        return;
    case 2:
        inpTx->setText(data.value(1));
        return;
    case 3:
        // Name "A" with standard "10mg" gives "A 10mg". The result is only a proposal and still
        // has to pass the checks of "OK".
        inpTx->setText(data.value(1) + QLatin1Char(' ') + data.value(2));
        return;
    case 4:
        inpTx->clear();
        return;
    }
}
