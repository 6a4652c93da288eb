/*
 * Copies the open chart episode to another animal, going by the number typed in the dialog.
 * Searching for a registered number fills the four labels and the hand-over fields, and the copy
 * button then writes. An unregistered number leads through NewKarteForm instead, and the write
 * follows at once if a file name has come back. SharedState's Hand carries the state between these
 * steps: an empty CopyFileOut means that there is no target to write to, and CopyNewKarteFlag
 * tells which of the two ways was taken.
 */
#include "ui/chart/CopyForm.h"

#include "core/chart/KarteText.h"
#include "core/chart/NewInputView.h"
#include "core/common/SharedState.h"

#include "ui/chart/NewKarteForm.h"
#include "ui/common/CodeTx.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {


// Enter in the number box starts nothing.
class EnterSwallow : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true ends the key press here, so neither the line edit nor the dialog behind it
    // sees it. A QDialog would otherwise answer Enter by pressing its default button. Key_Return
    // is the main key and Key_Enter the one on the keypad.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

CopyForm::CopyForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CopyForm"));
    setWindowTitle(QStringLiteral("複製"));
    const QColor back = SharedState::get().ColorSet.DialogBackColor;
    TwipGeometry::resize(this, 6000, 4200);
    WidgetColor::setBackColor(this, back);
    TwipGeometry::place(new QLabel(QStringLiteral("複製"), this), 200, 100, 2000, 330);
    TwipGeometry::place(new QLabel(QStringLiteral("現在開いているカルテを別の個体のカルテとして複製します。"), this),
                        200, 500, 5600, 300);
    TwipGeometry::place(new QLabel(QStringLiteral("[個体番号]"), this), 200, 950, 1000, 300);
    inpTx = new QLineEdit(this);
    inpTx->setObjectName(QStringLiteral("inpTx"));
    inpTx->setMaxLength(10);
    CodeTx::attach(inpTx);
    // installEventFilter takes no ownership; the filter lives as long as the dialog because the
    // dialog is its parent.
    inpTx->installEventFilter(new EnterSwallow(this));
    TwipGeometry::place(inpTx, 1250, 920, 1800, 330);
    TwipGeometry::place(new QLabel(QStringLiteral("個体番号を入力後、検索をクリックしてください。"), this), 200, 1350,
                        5600, 300);
    CmdGd = new LabelButtonArray(this);
    // The position in these three arrays is the index that CmdGd_Click receives: 0 closes, 1
    // searches, 2 copies.
    const QString captions[] = {QStringLiteral("閉る"), QStringLiteral("検索"), QStringLiteral("複製実行")};
    const int lefts[] = {4900, 3300, 3900};
    const int tops[] = {3750, 950, 3750};
    for (int i = 0; i < 3; ++i) {
        LabelButton* b = CmdGd->add(captions[i], i, this);
        b->setObjectName(QStringLiteral("CmdGd%1").arg(i));
        TwipGeometry::place(b, lefts[i], tops[i], 900, 300);
    }
    CmdGd->setHoverColor(SharedState::get().ColorSet.HoverColor);
    CmdGd->resetOn(this);
    auto* waku = new QGroupBox(QStringLiteral("複製する個体情報"), this);
    WidgetColor::setBackColor(waku, back);
    TwipGeometry::place(waku, 200, 1750, 5600, 1900);
    const QString headings[] = {QStringLiteral("[名号]"), QStringLiteral("[畜種]"), QStringLiteral("[性別]"),
                                QStringLiteral("[生年月日]")};
    for (int i = 0; i < 4; ++i) {
        // Rows stand 300 twips apart: the fourth, i = 3, is at 300 + 900 = 1200, which leaves the
        // note at 1550 clear.
        TwipGeometry::place(new QLabel(headings[i], waku), 150, 300 + i * 300, 1000, 270);
        KotaiGd.at(i) = new QLabel(waku);
        KotaiGd.at(i)->setObjectName(QStringLiteral("KotaiGd%1").arg(i));
        TwipGeometry::place(KotaiGd.at(i), 1200, 300 + i * 300, 4200, 270);
    }
    TwipGeometry::place(new QLabel(QStringLiteral("※複製できるのは同じ畜主の個体のみです。"), waku), 150, 1550, 5000, 270);
    connect(CmdGd, &LabelButtonArray::clicked, this, &CopyForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    // Starts without a target, so a file name left by an earlier copy cannot pass the check of the
    // copy button.
    SharedState::get().Hand.CopyFileOut.clear();
}

// Gathers the source of the copy afresh at each call, for the search and again for the write. The
// chart file comes from the shared state, the rest from the open editor; with no editor open those
// three fields keep their initial values.
KarteCopy::Moto CopyForm::moto() const
{
    const SharedState& s = SharedState::get();
    KarteCopy::Moto m;
    m.KarteFile = s.CurrentKarteFile;
    if (const NewInputView* editor = s.OpenEditor) {
        m.Mimiban = editor->mainGdText(3);
        m.ByoName = editor->byoName1();
        m.SyosinDate = editor->mainGdText(10);
    }
    return m;
}

void CopyForm::CmdGd_Click(int index)
{
    HandOver& h = SharedState::get().Hand;
    if (index == 0) {
        h.CopyFileOut.clear();
        reject();
    } else if (index == 1) {
        // Emptied before the search, so that a name found afterwards can only come from this
        // search. A refusal or a declined question therefore ends with nothing written.
        h.CopyFileOut.clear();
        KarteCopyProc();
        // Only the new-chart way writes straight after the search. For a registered animal the
        // flag is 0, and the user first sees its data and then presses the copy button.
        if (!h.CopyFileOut.isEmpty() && CopyNewKarteFlag == 1 && writeCopy(true))
            accept();
    } else if (index == 2) {
        if (inpTx->text().isEmpty())
            MsgBox::show(QStringLiteral("個体番号を入力して、検索をしてください。"), MsgBox::Kakunin);
        else if (h.CopyFileOut.isEmpty())
            MsgBox::show(QStringLiteral("複製できません。"), MsgBox::Kakunin);
        else if (writeCopy(false))
            accept();
    }
}

void CopyForm::KarteCopyProc()
{
    SharedState& s = SharedState::get();
    const KarteCopy::Kensaku found = KarteCopy::KarteCopyProc(moto(), inpTx->text());
    if (found.kind == KarteCopy::Kensaku::Refused) {
        MsgBox::show(found.Message, MsgBox::Kakunin);
        return;
    }
    if (found.kind == KarteCopy::Kensaku::Found) {
        CopyNewKarteFlag = 0;
        for (int i = 0; i < 4; ++i)
            KotaiGd.at(i)->setText(found.KotaiGd.at(i));
        s.Hand.CopyKarteHeader = found.Header;
        s.Hand.CopyFileOut = found.FileName;
        return;
    }
    CopyNewKarteFlag = 1;
    if (!MsgBox::ask(QStringLiteral("この番号の個体は登録がありません。\r\n新規に作成しますか？"), MsgBox::Kakunin))
        return;
    // The number and the mode go into the hand-over fields before the dialog is constructed.
    s.Hand.CopyKotaiIn = KarteText::trim(inpTx->text());
    s.Hand.CopyMode = 1;
    NewKarteForm form(this);
    ModalHost::exec(form);
}

bool CopyForm::writeCopy(bool newKarte)
{
    HandOver& h = SharedState::get().Hand;
    QString message;
    if (KarteCopy::write(moto(), h.CopyFileOut, h.CopyKarteHeader, newKarte, h.CopyKarteLines, &message))
        return true;
    MsgBox::show(message, MsgBox::Kakunin);
    // A failed write drops the target, so the copy button answers that it cannot copy until
    // another search has found one.
    h.CopyFileOut.clear();
    return false;
}
