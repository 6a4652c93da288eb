/*
 * Shows the candidates of a settings file and turns the clicked command into a change of a text
 * the caller owns. The list is filled once, in the constructor, and is never written back. The
 * subclass supplies the texts, the window size and most positions through Layout.
 */
#include "ui/dialogs/KouhoListForm.h"

#include "core/common/SetteiData.h"
#include "core/common/SharedState.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/dialogs/KouhoListFile.h"

#include <QListWidget>

// text is a reference to value, so the string must outlive the dialog.
KouhoListForm::KouhoListForm(QString& value, const Layout& l, QWidget* parent) : QDialog(parent), text(value)
{
    DialogLook::frameless(this, l.left, l.top, l.width, l.height, SharedState::get().ColorSet.DialogBackColor);
    DialogLook::titleLabel(l.heading, this, l.headingLeft, l.headingTop, 12);
    DialogLook::greyRule(this, 0, 45, l.width);
    DialogLook::greyRule(this, 0, 510, l.width);
    CmdGd = new LabelButtonArray(this);
    DialogLook::command(CmdGd, QStringLiteral("OK"), 1, this, l.okLeft, l.commandTop);
    DialogLook::command(CmdGd, QStringLiteral("削除"), 2, this, l.sakujyoLeft, l.commandTop);
    DialogLook::command(CmdGd, QStringLiteral("キャンセル"), 0, this, l.cancelLeft, l.commandTop);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &KouhoListForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    ListList = new ListBox(this);
    ListList->setObjectName(QStringLiteral("ListList"));
    TwipGeometry::place(ListList, l.listLeft, l.listTop, 3345, 5070);
    // A temporary is enough because this dialog only reads the file.
    KouhoListFile(SetteiData::path(l.fileName)).load(ListList, true);
    ListList->sortItems();
}

void KouhoListForm::CmdGd_Click(int index)
{
    // "OK" without a selected entry matches neither branch, so the text stays. Each command ends
    // in accept(), so the dialog result does not tell them apart.
    if (index == 1 && ListList->currentItem() && ListList->currentItem()->isSelected())
        text = ListList->currentItem()->text();
    else if (index == 2)
        text.clear();
    accept();
}
