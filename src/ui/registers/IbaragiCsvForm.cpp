/*
 * Lets the user choose a CSV file by clicking a listed name, which is copied into the edit box, or
 * by typing there. OK hands the trimmed text of the box to the caller through the shared hand-over
 * state; the other button hands over an empty string.
 */
#include "ui/registers/IbaragiCsvForm.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/registers/CsvTouroku.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

IbaragiCsvForm::IbaragiCsvForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IbaragiCsvForm"));
    TwipGeometry::resize(this, 4800, 4600);
    move(TwipGeometry::px(7000), TwipGeometry::px(3500));
    WidgetColor::setBackColor(this, QColor(216, 245, 213));
    TwipGeometry::place(new QLabel(QStringLiteral("ＣＳＶファイル読込"), this), 150, 150, 3000, 300);
    CsvList = new ListBox(this);
    CsvList->setObjectName(QStringLiteral("CsvList"));
    TwipGeometry::place(CsvList, 150, 550, 4500, 2800);
    // The folder is listed once here, so files added while the dialog is open do not appear.
    CsvList->addItems(DataPath::list(CsvTouroku::folder(), QStringLiteral("*.csv")));
    connect(CsvList, &QListWidget::itemClicked, this, &IbaragiCsvForm::CsvList_Click);
    TwipGeometry::place(new QLabel(QStringLiteral("選択名"), this), 150, 3500, 800, 300);
    inpTx = new QLineEdit(this);
    inpTx->setObjectName(QStringLiteral("inpTx"));
    TwipGeometry::place(inpTx, 1000, 3500, 3650, 330);
    CmdGd = new LabelButtonArray(this);
    TwipGeometry::place(CmdGd->add(QStringLiteral("閉る"), 0, this), 3600, 4050, 900, 300);
    TwipGeometry::place(CmdGd->add(QStringLiteral("OK"), 1, this), 2500, 4050, 900, 300);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &IbaragiCsvForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
}

void IbaragiCsvForm::CsvList_Click()
{
    if (CsvList->currentItem())
        inpTx->setText(CsvList->currentItem()->text());
}

void IbaragiCsvForm::CmdGd_Click(int index)
{
    // Written for both buttons, so a name from an earlier visit is not left behind. The bulk
    // registration tests this text and not the dialog's result, so OK with an empty box counts as
    // closing.
    SharedState::get().Hand.CsvNameOut = index == 1 ? inpTx->text().trimmed() : QString();
    if (index == 1)
        accept();
    else
        reject();
}
