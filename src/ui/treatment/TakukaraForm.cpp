/*
 * Lets the user pick or type a place text, which is handed back in TakukaraOut. The text box is
 * the meeting point: a click on a candidate or on a member name only fills it, and OK takes what
 * it then holds. The names come from choosing a district, which a click in the kana grid can then
 * narrow. The candidate list is kept in Taku.ini through takuFile and is written back as soon as
 * it changes. The controls have to be built before Form_Load, which fills them.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/TakukaraForm.h"

#include "core/common/SetteiData.h"
#include "core/common/SharedState.h"
#include "core/shell/NoukaSelect.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QLineEdit>
#include <QListWidget>

namespace {
enum TakukaraCommand { TakukaraTojiru, TakukaraOk, TakukaraKouhoSakujyo, TakukaraSakujyo };
const QColor PickerBack(220, 248, 220);

}

TakukaraForm::TakukaraForm(QWidget* parent) : QDialog(parent), takuFile(takuPath())
{
    NyuryokuLook::dialog(this, QStringLiteral("TakukaraForm"), 4500, 3000, 7000, 4750);
    // With a parent, its top left corner replaces the place set above.
    if (parent)
        move(parent->pos());
    WidgetColor::setBackColor(this, PickerBack);
    buildControls();
    Form_Load();
}

QString TakukaraForm::takuPath()
{
    return SetteiData::path(QStringLiteral("Taku.ini"));
}

void TakukaraForm::buildControls()
{
    InpTx = NyuryokuLook::lineEdit(QStringLiteral("InpTx"), this, 150, 150, 3000);
    MidasiTitle::mark(NyuryokuLook::label(QStringLiteral("宅より"), this, 3250, 180, 800));
    NyuryokuLook::label(QStringLiteral("【候補】"), this, 150, 550, 1200);
    NyuryokuLook::label(QStringLiteral("<地区名>"), this, 2800, 550, 1200);
    NyuryokuLook::label(QStringLiteral("<組合員名>"), this, 4700, 550, 1500);
    List1 = TwipGeometry::list(this, QStringLiteral("List1"), 150, 850, 2500, 3000);
    TikuList = TwipGeometry::list(this, QStringLiteral("TikuList"), 2800, 850, 1800, 1750);
    NameList = TwipGeometry::list(this, QStringLiteral("NameList"), 4700, 850, 2100, 1750);
    const QColor base = SharedState::get().ColorSet.BaseBackColor;
    WidgetColor::setBackColor(TikuList, base);
    WidgetColor::setBackColor(NameList, base);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { InpTx->setText(item->text()); });
    // The handler works with row numbers, so the clicked item is turned into its row here.
    connect(TikuList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { TikuList_Click(TikuList->row(item)); });
    connect(NameList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { InpTx->setText(item->text()); });
    YobiGrid = new FlexGrid(this);
    YobiGrid->setObjectName(QStringLiteral("YobiGrid"));
    // The two code points are the hiragana へ and り.
    NyuryokuLook::kanaGrid(YobiGrid, NyuryokuLook::kanaColumns(QChar(0x3078), QChar(0x308A), NoukaSelect::zen()), 2800,
                           2700);
    connect(YobiGrid, &FlexGrid::gridClick, this, &TakukaraForm::YobiGrid_Click);
    CmdGd = NyuryokuLook::commands(this, {{TakukaraOk, QStringLiteral("OK"), 4000, 4300, 800},
                                          {TakukaraSakujyo, QStringLiteral("削除"), 5000, 4300, 800},
                                          {TakukaraTojiru, QStringLiteral("閉る"), 6000, 4300, 800},
                                          {TakukaraKouhoSakujyo, QStringLiteral("候補削除"), 150, 3950, 1000}});
    connect(CmdGd, &LabelButtonArray::clicked, this, &TakukaraForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(TakukaraTojiru));
}

void TakukaraForm::Form_Load()
{
    const QString& taku = SharedState::get().TakukaraOut;
    // Opens with the text handed back last, or with "自" when there is none.
    InpTx->setText(taku.isEmpty() ? QStringLiteral("自") : taku);
    takuFile.load(List1, true);
    // Failures of both reads are collected, so the user sees one message instead of two. ok and
    // error are reused, which is why each result is checked before the next read.
    QStringList errors;
    bool ok = true;
    QString error;
    TikuList->addItems(SetteiData::readLines(SetteiData::path(QStringLiteral("TikuName.ini")), &ok, &error));
    if (!ok)
        errors << error;
    // Kept in a member, so the clicks on districts and kana filter these lines without reading the
    // file again.
    noukaLines = SetteiData::readLines(SetteiData::path(QStringLiteral("NameCode.ini")), &ok, &error);
    if (!ok)
        errors << error;
    if (!errors.isEmpty())
        MsgBox::show(errors.join(QLatin1Char('\n')), QStringLiteral("確認"));
}

void TakukaraForm::TikuList_Click(int index)
{
    // A row outside the list or a blank line in it leaves the names as they are.
    if (index < 0 || index >= TikuList->count() || TikuList->item(index)->text().isEmpty())
        return;
    // YobiGrid_Click takes the district from the current item, so the row has to be made current
    // even when this is not called from a mouse click.
    TikuList->setCurrentRow(index);
    NameList->clear();
    NameList->addItems(NoukaSelect::namesOf(noukaLines, TikuList->item(index)->text().trimmed(), QString()));
}

void TakukaraForm::YobiGrid_Click(int row, int col)
{
    const QString kana = YobiGrid->textMatrix(row, col);
    QListWidgetItem* tiku = TikuList->currentItem();
    // The kana needs a district to narrow: before one is current, or on an empty cell, the click
    // does nothing.
    if (!tiku || kana.isEmpty())
        return;
    NameList->clear();
    // The names are looked up again from all lines, not from those on show, so one kana can follow
    // another without choosing the district anew.
    NameList->addItems(NoukaSelect::namesOf(noukaLines, tiku->text().trimmed(), kana));
}

void TakukaraForm::CmdGd_Click(int index)
{
    QString& out = SharedState::get().TakukaraOut;
    switch (index) {
    case TakukaraOk: {
        // Trimmed before the comparison, so "自 " does not become a second candidate beside "自".
        const QString place = InpTx->text().trimmed();
        // A text already in the list is neither added again nor does it cause the file to be
        // written.
        if (!KouhoListFile::items(List1).contains(place)) {
            List1->addItem(place);
            takuFile.save(List1);
        }
        out = place;
        accept();
        break;
    }
    case TakukaraKouhoSakujyo:
        // An item can be current without being selected, so both are asked for and nothing
        // unmarked is removed.
        if (List1->currentItem() && List1->currentItem()->isSelected()) {
            // takeItem only detaches the item and leaves its ownership to the caller, so it has to
            // be deleted here.
            delete List1->takeItem(List1->currentRow());
            // Saved at once: the candidate stays removed even if the dialog is then left with
            // "閉る".
            takuFile.save(List1);
        }
        break;
    case TakukaraSakujyo:
        // Accepted with an empty text, which tells the caller to take the entry as cleared.
        out.clear();
        accept();
        break;
    case TakukaraTojiru:
        // TakukaraOut is left untouched, so the earlier text stays in force.
        reject();
        break;
    }
}
