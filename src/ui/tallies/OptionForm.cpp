/*
 * Builds one modal dialog holding two frames at the same place and shows the one its mode calls
 * for. The constructor reads the mode from SharedState, builds both frames, then lets Form_Load
 * fill them from the shared hand-over data and the rows it was given. The command labels of both
 * frames share one array, so CmdGd_Click tells them apart by index alone. The member choice goes
 * back through SharedState's Hand, which the opener reads after the dialog closes; the tally
 * commands are passed on to YakuhinCommand with pointers to this dialog's widgets.
 */
#include "ui/tallies/OptionForm.h"

#include "core/attorney/IninjyoOitaPrintProc.h"
#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/tallies/GridHeightProc.h"
#include "ui/tallies/YakuhinCommand.h"

#include <QCheckBox>
#include <algorithm>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

QLineEdit* optionBox(const QString& name, QWidget* parent, int left, int top, int width)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    TwipGeometry::place(edit, left, top, width, 285);
    return edit;
}

} // namespace

OptionForm::OptionForm(const QList<QStringList>& rows, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OptionForm"));
    // The mode is read once, here, so the opener has to set OptionMode before it constructs the
    // dialog. A value other than 1 counts as mode 0.
    mode = SharedState::get().Hand.OptionMode == 1 ? 1 : 0;
    const QColor back = SharedState::get().ColorSet.BaseBackColor;
    if (mode == 0)
        DialogLook::frameless(this, 3000, 1500, 4200, 7620, back);
    else
        DialogLook::frameless(this, 3000, 1000, 7530, 9390, back);
    setFont(FontSetup::screenFont());
    TitleGd[0] = DialogLook::titleLabel(mode == 0 ? QStringLiteral("委任状印刷") : QStringLiteral("薬品集計"), this, 105, 135);
    DialogLook::greyRule(this, 30, 405, 7365);
    DialogLook::greyRule(this, 30, 60, 7365);
    CmdGd = new LabelButtonArray(this);
    LabelButton* close = DialogLook::command(CmdGd, QStringLiteral("終了"), 0, this, mode == 0 ? 3180 : 6645, 150);
    close->setObjectName(QStringLiteral("CmdGd0"));
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &OptionForm::CmdGd_Click);
    TojiruCmd::set(this, close);
    // Both frames are built in either mode because Form_Load touches both: it hides each WakuFrame
    // and fills the inpTx boxes without looking at the mode. Leaving one unbuilt would make it
    // follow a null pointer.
    buildMemberFrame();
    buildTallyFrame();
    Form_Load(rows);
}

void OptionForm::buildMemberFrame()
{
    QFrame* f = WakuFrame[0] = new QFrame(this);
    f->setObjectName(QStringLiteral("WakuFrame0"));
    TwipGeometry::place(f, 45, 465, 3960, 7000);
    DialogLook::label(QStringLiteral("※Ａ4（白紙）をセットしてください。"), f, 255, 150);
    DialogLook::label(QStringLiteral("※チェックONの委任状のみ印刷されます。"), f, 255, 330);
    OptionCh = new QCheckBox(QStringLiteral("住所・氏名を印刷する"), f);
    OptionCh->setObjectName(QStringLiteral("OptionCh"));
    TwipGeometry::place(OptionCh, 270, 600, 2400, 270);
    DialogLook::command(CmdGd, QStringLiteral("印刷開始"), 1, f, 2775, 615)->setObjectName(QStringLiteral("CmdGd1"));
    DialogLook::label(QStringLiteral("日付：令和"), f, 315, 1005);
    static const int boxLeft[] = {1260, 1920, 2610};
    static const char16_t* const units[] = {u"年", u"月", u"日"};
    static const int unitLeft[] = {1635, 2295, 3030};
    for (int i = 0; i < 3; ++i) {
        DayInpTx[i] = optionBox(QStringLiteral("DayInpTx%1").arg(i), f, boxLeft[i], 975, 345);
        SuutiTx::attach(DayInpTx[i], SuutiRule::Kind::Seisu, QStringLiteral("日付の") + QString::fromUtf16(units[i]));
        // Lets eventFilter catch Enter in the three date boxes.
        DayInpTx[i]->installEventFilter(this);
        DialogLook::label(QString::fromUtf16(units[i]), f, unitLeft[i], 1005);
    }
    PrintList = new ListBox(f);
    PrintList->setObjectName(QStringLiteral("PrintList"));
    TwipGeometry::place(PrintList, 630, 1440, 2550, 5070);
    DialogLook::command(CmdGd, QStringLiteral("全てON"), 5, f, 735, 6570)->setObjectName(QStringLiteral("CmdGd5"));
    DialogLook::command(CmdGd, QStringLiteral("全てOFF"), 6, f, 1575, 6570)->setObjectName(QStringLiteral("CmdGd6"));
    CmdGd->resetOn(f);
}

void OptionForm::buildTallyFrame()
{
    QFrame* f = WakuFrame[1] = new QFrame(this);
    f->setObjectName(QStringLiteral("WakuFrame1"));
    TwipGeometry::place(f, 45, 465, 7275, 8700);
    DialogLook::label(QStringLiteral("令和"), f, 900, 195);
    inpTx[2] = optionBox(QStringLiteral("inpTx2"), f, 1410, 165, 450);
    DialogLook::label(QStringLiteral("年"), f, 1920, 195);
    DialogLook::command(CmdGd, QStringLiteral("集計開始"), 3, f, 3840, 210)->setObjectName(QStringLiteral("CmdGd3"));
    TitleGd[1] = DialogLook::label(QStringLiteral("集計中・・・・・"), f, 4740, 210);
    TitleGd[1]->setObjectName(QStringLiteral("TitleGd1"));
    DialogLook::command(CmdGd, QStringLiteral("印刷開始"), 2, f, 6345, 210)->setObjectName(QStringLiteral("CmdGd2"));
    DialogLook::label(QStringLiteral("カルテ提出月"), f, 255, 540);
    inpTx[0] = optionBox(QStringLiteral("inpTx0"), f, 1425, 510, 450);
    DialogLook::label(QStringLiteral("月"), f, 1905, 540);
    DialogLook::label(QStringLiteral("～"), f, 2085, 540);
    inpTx[1] = optionBox(QStringLiteral("inpTx1"), f, 2310, 510, 450);
    DialogLook::label(QStringLiteral("月まで"), f, 2730, 540);
    DialogLook::command(CmdGd, QStringLiteral("集計結果をExcelに送る"), 4, f, 3840, 570)
        ->setObjectName(QStringLiteral("CmdGd4"));
    SuutiTx::attach(inpTx[2], SuutiRule::Kind::Seisu, QStringLiteral("集計の年"));
    SuutiTx::attach(inpTx[0], SuutiRule::Kind::Seisu, QStringLiteral("集計の始めの月"));
    SuutiTx::attach(inpTx[1], SuutiRule::Kind::Seisu, QStringLiteral("集計の終わりの月"));
    DataGrid = new FlexGrid(f);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    DataGrid->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    // Wrapped text needs taller rows; GridHeightProc() supplies them once the grid is filled.
    DataGrid->setWordWrap(true);
    TwipGeometry::place(DataGrid, 180, 975, 7000, 7675);
    CmdGd->resetOn(f);
}

void OptionForm::Form_Load(const QList<QStringList>& rows)
{
    SharedState& s = SharedState::get();
    const QColor back = s.ColorSet.BaseBackColor;
    for (QFrame* f : WakuFrame) {
        WidgetColor::setBackColor(f, back);
        f->setFrameShape(QFrame::NoFrame);
        f->hide();
    }
    if (mode == 0) {
        // handBack stores the date it accepted in the same place, so it reappears the next time
        // the dialog opens.
        for (int i = 0; i < 3; ++i)
            DayInpTx[i]->setText(s.Hand.OptionDate[i]);
        // A remembered value other than 1 is brought to 0, so the shared flag holds one of two
        // values from here on.
        if (s.Hand.OptionChKioku != 1)
            s.Hand.OptionChKioku = 0;
        OptionCh->setChecked(s.Hand.OptionChKioku == 1);
        const QList<QPair<QString, QString>> members = IninjyoOitaPrintProc::members(rows);
        for (const auto& [name, code] : members) {
            if (name.isEmpty())
                continue;
            // The count includes the member itself, so more than one means that another entry has
            // the same name. Two members called A with codes 101 and 205 are listed as "A（101）"
            // and "A（205）"; a name that occurs once is shown without its code.
            const bool namesake = std::count_if(members.begin(), members.end(),
                                                [&name](const auto& m) { return m.first == name; }) > 1;
            auto* item = new QListWidgetItem(namesake ? name + QStringLiteral("（") + code + QStringLiteral("）") : name,
                                             PrintList);
            // The shown text may carry the code, so name and code are also kept as item data.
            // handBack reads these and not the caption.
            item->setData(Qt::UserRole, name);
            item->setData(Qt::UserRole + 1, code);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    } else {
        YakuhinCommand::setupGrid(*DataGrid);
        DataGrid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
        DataGrid->setBackColorBkg(back);
        TitleGd[1]->hide();
    }
    WakuFrame[mode]->show();
    inpTx[0]->setText(QStringLiteral("5"));
    inpTx[1]->setText(QStringLiteral("7"));
    inpTx[2]->setText(s.ReiwaNen);
}

void OptionForm::CmdGd_Click(int index)
{
    switch (index) {
    // Closing here is also an accept, so the opener can't tell the outcome from the dialog's
    // result; PrintSentakuOut at 0 is what says that nothing is to be printed.
    case 0:
        SharedState::get().Hand.PrintSentakuOut = 0;
        accept();
        break;
    case 1: handBack(); break;
    case 5: tickAll(true); break;
    case 6: tickAll(false); break;
    case 2:
        if (!SuutiTx::refused(this))
            YakuhinCommand::YakuhinMeisaiPrintProc(yakuhinControls());
        break;
    case 3:
        if (!SuutiTx::refused(this))
            YakuhinCommand::YakuhinSyukeiProc(yakuhinControls());
        break;
    case 4: YakuhinCommand::transfer(*DataGrid); break;
    default: break;
    }
}

// The bundle carries the addresses of this dialog's widgets and of tallied, and a callback that
// captures this, so it must not be used after the dialog is gone. It is built afresh for each
// tally or print command.
YakuhinCommand::Controls OptionForm::yakuhinControls()
{
    QList<QWidget*> commands;
    for (int index : CmdGd->indexes())
        commands.append(CmdGd->at(index));
    return {inpTx[0], inpTx[1], inpTx[2], DataGrid, TitleGd[1], commands, [this] { GridHeightProc(); }, &tallied};
}

// QDialog sends Escape and a window close request through reject, so an empty override keeps the
// dialog open for both. The ways out shown here call accept.
void OptionForm::reject()
{
    // The dialog closes through "終了" or the hand-back only.
}

void OptionForm::tickAll(bool on)
{
    for (int i = 0; i < PrintList->count(); ++i)
        PrintList->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Checks the entries, writes the choice into the shared hand-over and closes. Each failed check
// returns with the dialog still open, so the user can correct the entry and try again.
void OptionForm::handBack()
{
    HandOver& h = SharedState::get().Hand;
    if (SuutiTx::refused(this))
        return;
    for (QLineEdit* day : DayInpTx) {
        if (day->text().isEmpty()) {
            MsgBox::show(QStringLiteral("日付を入力してください。"), QStringLiteral("確認"));
            return;
        }
    }
    // This is set before the ticked members are counted. If none is ticked the dialog stays open,
    // and "終了" puts the value back to 0.
    h.PrintSentakuOut = OptionCh->isChecked() ? 2 : 1;
    h.OptionChKioku = OptionCh->isChecked() ? 1 : 0;
    // Both lists are emptied first so that a second try doesn't add to the members gathered by the
    // first. They then grow together: entry i of one belongs to entry i of the other, and the
    // opener pairs them by that index.
    h.OptionSentakuList.clear();
    h.OptionSentakuCode.clear();
    for (int i = 0; i < PrintList->count(); ++i) {
        const QListWidgetItem* item = PrintList->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        h.OptionSentakuList.append(item->data(Qt::UserRole).toString());
        h.OptionSentakuCode.append(item->data(Qt::UserRole + 1).toString());
    }
    if (h.OptionSentakuList.isEmpty()) {
        MsgBox::show(QStringLiteral("選択してください。"), QStringLiteral("確認"));
        return;
    }
    // The date is remembered once all the checks have passed.
    for (int i = 0; i < 3; ++i)
        h.OptionDate[i] = DayInpTx[i]->text();
    accept();
}

// Before "::" C++ looks up types and namespaces and passes over functions, so this reaches the
// class GridHeightProc although the method has the same name.
void OptionForm::GridHeightProc()
{
    GridHeightProc::apply(*DataGrid);
}

// Enter moves round the date boxes: year to month, month to day, and from day, index 2, to (2 + 1)
// % 3 = 0, the year again. Returning true ends the key's handling, so it reaches neither the box
// nor the dialog, where Enter could press a default button.
bool OptionForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int i = 0; i < 3; ++i) {
            if (watched == DayInpTx[i] && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                DayInpTx[(i + 1) % 3]->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
