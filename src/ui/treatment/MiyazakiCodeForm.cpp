/*
 * Takes a Miyazaki treatment line as fee code, drug code and quantity and shows the names for the
 * codes while they are typed. The constructor empties the shared TyusyaOut and builds the boxes;
 * from then on InpTx_Change writes into TyusyaOut.miyazaki at each change, so OK has nothing left
 * to copy. The event filter handles keys and clicks in the three boxes and leads Enter in the last
 * one down the same path as the OK button. Closing with 閉る keeps the fields written so far, so
 * tojiru and not an empty result tells a cancelled entry.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/MiyazakiCodeForm.h"

#include "core/common/SharedState.h"

#include "ui/common/CodeTx.h"
#include "ui/common/ImeKakutei.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
enum CodeCommand { CodeTojiru, CodeOk };
}

MiyazakiCodeForm::MiyazakiCodeForm(QWidget* parent)
    : QDialog(parent), lookup(MiyazakiCodeLookup::load(SharedState::get().Tables.SinryoMiyazakiTable))
{
    NyuryokuLook::dialog(this, QStringLiteral("MiyazakiCodeForm"), 3000, 3000, 8000, 3900);
    // Emptied before the boxes are connected, so that no code, quantity or tojiru mark of an
    // earlier entry is carried into this one.
    SharedState::get().Hand.TyusyaOut = {};
    MidasiTitle::mark(NyuryokuLook::value(QStringLiteral("TitleGd0"), QStringLiteral("コード入力"), this, 150, 100, 1500));
    const QStringList captions{QStringLiteral("診療コード"), QStringLiteral("薬品コード"), QStringLiteral("数量")};
    for (int i = 0; i < 3; ++i) {
        NyuryokuLook::label(captions.at(i), this, 150, 550 + 700 * i, 1100);
        InpTx.append(NyuryokuLook::lineEdit(QStringLiteral("InpTx%1").arg(i), this, 1300, 520 + 700 * i, 1100));
        InpTx.last()->installEventFilter(this);
        // i is captured by value, so a box goes on reporting its own index after the loop has
        // ended.
        connect(InpTx.last(), &QLineEdit::textChanged, this, [this, i] { InpTx_Change(i); });
    }
    InpTx[0]->setMaxLength(5);
    InpTx[1]->setMaxLength(4);
    CodeTx::attach(InpTx[0]);
    CodeTx::attach(InpTx[1]);
    SuutiTx::attach(InpTx[2], SuutiRule::Kind::Suryo, QStringLiteral("数量"));
    for (int i = 0; i < 2; ++i)
        CodeGd.append(NyuryokuLook::value(QStringLiteral("CodeGd%1").arg(i), QString(), this, 2550, 550 + 700 * i, 5300));
    NyuryokuLook::label(QStringLiteral("（頭に*を付けると診療コードは記入されません）"), this, 1300, 850, 6500);
    NyuryokuLook::label(QStringLiteral("※数量は薬価の基準数量に対する倍数を入力してください。"), this, 2550, 1950, 5400);
    NyuryokuLook::label(QStringLiteral("（例：単位数量10ｍｌの薬を20ｍｌ使用した場合は2を入力）"), this, 2550, 2250, 5400);
    NyuryokuLook::label(QStringLiteral("※前年度の薬価で計算する場合は、OK後、入力欄で修正してください。"), this, 150, 2700, 7600);
    CmdGd = NyuryokuLook::commands(this, {{CodeOk, QStringLiteral("OK"), 6300, 100, 700},
                                          {CodeTojiru, QStringLiteral("閉る"), 7100, 100, 700}},
                                   false);
    connect(CmdGd, &LabelButtonArray::clicked, this, &MiyazakiCodeForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(CodeTojiru));
}

MiyazakiCodeForm::~MiyazakiCodeForm()
{
    ImeKakutei::release(this);
}

void MiyazakiCodeForm::InpTx_Change(int index)
{
    // A reference into the shared state, not a copy: the lookups and the quantity land there
    // directly. The quantity is stored as typed and is checked only on OK.
    MiyazakiKekka& out = SharedState::get().Hand.TyusyaOut.miyazaki;
    const QString text = InpTx[index]->text();
    if (index == 0)
        CodeGd[0]->setText(lookup.sinryo(text, out));
    else if (index == 1)
        CodeGd[1]->setText(lookup.yakuhin(text, out));
    else
        out.suryo = text;
}

void MiyazakiCodeForm::CmdGd_Click(int index)
{
    if (index == CodeTojiru) {
        SharedState::get().Hand.TyusyaOut.miyazaki.tojiru = true;
        reject();
        return;
    }
    // Checked for OK only, so that a wrong quantity cannot hold up 閉る; after a refusal the dialog
    // stays open.
    if (SuutiTx::refused(this))
        return;
    accept();
}

bool MiyazakiCodeForm::eventFilter(QObject* watched, QEvent* event)
{
    // An object that is not one of the boxes gives -1, also when the cast yields null.
    const int index = int(InpTx.indexOf(qobject_cast<QLineEdit*>(watched)));
    if (index < 0)
        return QDialog::eventFilter(watched, event);
    // The press is swallowed after the selection; passed on, it would make the box set its cursor
    // and drop the selection. The next key typed therefore replaces the whole code.
    if (event->type() == QEvent::MouseButtonPress) {
        QLineEdit* box = InpTx[index];
        box->setFocus();
        box->selectAll();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (index == 2)
            CmdGd_Click(CodeOk);
        else
            InpTx[index + 1]->setFocus();
        return true;
    }
    // The bounds keep the neighbour's index within 0 to 2; Down in the last box and Up in the
    // first go on to the default handling.
    if (key == Qt::Key_Down && index < 2) {
        InpTx[index + 1]->setFocus();
        return true;
    }
    if (key == Qt::Key_Up && index > 0) {
        InpTx[index - 1]->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
