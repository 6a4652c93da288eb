/*
 * Builds three number boxes and joins their contents into one vital-signs text in the shared
 * hand-over record. The OK command and Enter in the last box both run through Label1_Click, so the
 * same number check guards both ways. Every command that isn't refused closes with accept(), and
 * the result is read from TprText.
 */
#include "ui/dialogs/TprForm.h"

#include "core/common/SharedState.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"

#include <QKeyEvent>
#include <QLineEdit>

TprForm::TprForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TprForm"));
    DialogLook::frameless(this, 6000, 3000, 2700, 1850, SharedState::get().ColorSet.DialogBackColor);
    DialogLook::titleLabel(QStringLiteral("T.P.R"), this, 120, 120);
    Label1 = new LabelButtonArray(this);
    DialogLook::command(Label1, QStringLiteral("OK"), 1, this, 1000, 120);
    DialogLook::command(Label1, QStringLiteral("削除"), 2, this, 1500, 120);
    DialogLook::command(Label1, QStringLiteral("閉る"), 0, this, 2100, 120);
    Label1->resetOn(this);
    connect(Label1, &LabelButtonArray::clicked, this, &TprForm::Label1_Click);
    TojiruCmd::set(this, Label1->at(0));
    const QStringList captions{QStringLiteral("T="), QStringLiteral("P="), QStringLiteral("R=")};
    for (int i = 0; i < captions.size(); ++i) {
        // Each row lies 400 twips below the one before: the labels sit at 560, 960 and 1360, the
        // boxes 40 higher at 520, 920 and 1320.
        DialogLook::label(captions.at(i), this, 300, 560 + i * 400);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("InpTx%1").arg(i));
        TwipGeometry::place(box, 700, 520 + i * 400, 1500, 330);
        box->installEventFilter(this);
        // The caption without its equals sign, "T" from "T=", serves as the field's name.
        SuutiTx::attach(box, SuutiRule::Kind::Syosu, captions.at(i).left(1));
        InpTx.append(box);
    }
    InpTx[0]->setFocus();
}

QString TprForm::tprText(const QString& t, const QString& p, const QString& r)
{
    return QStringLiteral("T=") + t + QStringLiteral(" P=") + p + QStringLiteral(" R=") + r;
}

void TprForm::Label1_Click(int index)
{
    QString& text = SharedState::get().Hand.TprText;
    // Only OK checks the numbers, so the delete and close commands work even with a bad entry;
    // index 0 matches no branch below and leaves TprText as it was.
    if (index == 1 && SuutiTx::refused(this))
        return;
    if (index == 1)
        text = tprText(InpTx[0]->text(), InpTx[1]->text(), InpTx[2]->text());
    else if (index == 2)
        text.clear();
    accept();
}

bool TprForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The cast pointer is only compared with the list entries; a watched object that isn't one
        // of the boxes gives -1 and goes to the base class.
        const qsizetype box = InpTx.indexOf(static_cast<QLineEdit*>(watched));
        if (box >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (box < 2)
                InpTx[box + 1]->setFocus();
            else
                Label1_Click(1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
