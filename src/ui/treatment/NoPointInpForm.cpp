/*
 * Lets the user type a line without points or pick it from a remembered list, and hands it back
 * through the shared NoPointOut. The text box is the centre: a click on a candidate only copies
 * its text there, and both OK and 選択削除 work on the box, not on the list's selection. Each change
 * to the list is saved at once, so closing with 閉る does not bring back a deleted candidate.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/NoPointInpForm.h"

#include "core/common/SetteiData.h"
#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QLineEdit>
#include <QListWidget>

namespace {
enum NoPointCommand { NoPointTojiru, NoPointOk, NoPointSakujyo };
}

QString NoPointInpForm::noPointPath()
{
    return SetteiData::path(QStringLiteral("NoPoint.ini"));
}

NoPointInpForm::NoPointInpForm(QWidget* parent) : QDialog(parent), file(noPointPath())
{
    NyuryokuLook::dialog(this, QStringLiteral("NoPointInpForm"), 6500, 1500, 5000, 5200);
    MidasiTitle::mark(NyuryokuLook::label(QStringLiteral("点数外入力"), this, 150, 100, 1500));
    NyuryokuLook::label(QStringLiteral("【入力】"), this, 150, 500, 1000);
    inpTx = NyuryokuLook::lineEdit(QStringLiteral("inpTx"), this, 150, 800, 4650);
    NyuryokuLook::label(QStringLiteral("【候補】"), this, 150, 1250, 1000);
    KouhoList = new ListBox(this);
    KouhoList->setObjectName(QStringLiteral("KouhoList"));
    TwipGeometry::place(KouhoList, 150, 1550, 4650, 3400);
    connect(KouhoList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { inpTx->setText(item->text()); });
    CmdGd = NyuryokuLook::commands(this, {{NoPointOk, QStringLiteral("OK"), 2400, 100, 700},
                                          {NoPointSakujyo, QStringLiteral("選択削除"), 1800, 1250, 1000},
                                          {NoPointTojiru, QStringLiteral("閉る"), 3300, 100, 700}});
    connect(CmdGd, &LabelButtonArray::clicked, this, &NoPointInpForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(NoPointTojiru));
    // Loaded last, once the list widget exists; file already got its path in the initializer list.
    file.load(KouhoList, true);
}

void NoPointInpForm::CmdGd_Click(int index)
{
    const QString text = inpTx->text().trimmed();
    switch (index) {
    case NoPointOk:
        if (inpTx->text().isEmpty()) {
            MsgBox::show(QStringLiteral("入力してください。"), MsgBox::Kakunin);
            return;
        }
        // Compared and remembered without outer blanks, so the same text typed with a blank at its
        // end adds no second entry. NoPointOut below takes the text as typed.
        if (!KouhoListFile::items(KouhoList).contains(text)) {
            KouhoList->addItem(text);
            file.save(KouhoList);
        }
        SharedState::get().Hand.NoPointOut = inpTx->text();
        accept();
        break;
    case NoPointSakujyo: {
        // A text that is not in the list gives -1 and nothing is deleted or saved. The dialog
        // stays open either way.
        const int at = int(KouhoListFile::items(KouhoList).indexOf(text));
        if (at >= 0) {
            // takeItem hands ownership of the item to the caller, so without the delete it would
            // leak.
            delete KouhoList->takeItem(at);
            file.save(KouhoList);
        }
        break;
    }
    case NoPointTojiru:
        // Cleared so that the text of an earlier entry is not taken for the result of this one.
        SharedState::get().Hand.NoPointOut.clear();
        reject();
        break;
    }
}
