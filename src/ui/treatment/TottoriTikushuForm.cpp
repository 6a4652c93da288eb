/*
 * Offers a fixed list of words chosen by Hand.TikushuMode and answers through Hand.TikushuOut. The
 * constructor fills the list, a click on an entry stores its text and accepts, and the close
 * button empties the answer and rejects. The mode is read only while the dialog is built, so it
 * must be set before.
 */
#include "ui/treatment/TottoriTikushuForm.h"

#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QListWidget>

TottoriTikushuForm::TottoriTikushuForm(QWidget* parent) : QDialog(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("TottoriTikushuForm"), 5000, 1000, 2700, 3300);
    DtList = new ListBox(this);
    DtList->setObjectName(QStringLiteral("DtList"));
    TwipGeometry::place(DtList, 150, 500, 2400, 2600);
    DtList->addItems(entries(SharedState::get().Hand.TikushuMode));
    // The heading of the chart editor that opened it: the picker has none of its own.
    setWindowTitle(SharedState::get().Hand.TikushuMode == 0 ? QStringLiteral("畜種") : QStringLiteral("性別"));
    connect(DtList, &QListWidget::itemClicked, this, &TottoriTikushuForm::DtList_Click);
    CmdGd = NyuryokuLook::commands(this, {{0, QStringLiteral("閉る"), 1850, 100, 700}}, false);
    connect(CmdGd, &LabelButtonArray::clicked, this, &TottoriTikushuForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
}

QStringList TottoriTikushuForm::entries(int mode)
{
    if (mode == 0)
        return {QStringLiteral("成乳牛"),     QStringLiteral("育成乳牛"),   QStringLiteral("乳用子牛"),
                QStringLiteral("乳用胎児"),   QStringLiteral("肥育用成牛"), QStringLiteral("肥育用子牛"),
                QStringLiteral("他肉成牛"),   QStringLiteral("他肉子牛"),   QStringLiteral("他肉胎児")};
    if (mode == 1)
        return {QStringLiteral("雄"), QStringLiteral("雌"), QStringLiteral("去")};
    // Another mode gives an empty list, and its heading is then 性別, as the title tests only for 0.
    return {};
}

void TottoriTikushuForm::DtList_Click()
{
    // The slot takes no argument from the signal and asks the list instead; without a selected
    // current item the dialog stays open and TikushuOut is unchanged.
    QListWidgetItem* item = DtList->currentItem();
    if (!item || !item->isSelected())
        return;
    SharedState::get().Hand.TikushuOut = item->text();
    accept();
}

void TottoriTikushuForm::CmdGd_Click(int)
{
    // Emptied so that a word left from an earlier picking is not taken for this answer.
    SharedState::get().Hand.TikushuOut.clear();
    reject();
}
