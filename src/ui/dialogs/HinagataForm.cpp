/*
 * Registers, loads or re-prices chart templates in one window whose captions, width and main
 * command follow HinagataMode. The constructor builds the controls before Form_Load runs, because
 * Form_Load writes into them. Choosing a class fills the list, and clicking an entry copies its
 * text to NameGd. Register, load and update take the template name from NameGd, while deletion
 * takes the selected list entry. The chart itself travels as HinagataKarteLines in the shared
 * hand-over values.
 */
#include "ui/dialogs/HinagataForm.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/dialogs/HinagataFile.h"
#include "core/registers/TeireiFile.h"

#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/HinagataYakkaKousinProc.h"
#include "ui/dialogs/TourokuNameForm.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace {
const QString Touroku = QStringLiteral("雛形登録");
const QString Sentaku = QStringLiteral("一覧から選択してください。");

struct ModeLook
{
    QString title;
    QString guide;
    QString command;
    int width;
};

// A mode other than 0 and 1 gets the update texts. The 4750 twips of mode 0 end before the class
// buttons at 4900, so these lie outside the window while a chart is registered; the class then
// comes from HinagataCodeIn alone.
ModeLook modeLook(int mode)
{
    if (mode == 0)
        return {Touroku, QStringLiteral("今開いているカルテを雛形として登録します。"), QStringLiteral("登録実行"), 4750};
    if (mode == 1)
        return {QStringLiteral("雛形読込"), QStringLiteral("雛形カルテを一覧から選択してください。"), QStringLiteral("読込実行"), 7450};
    return {QStringLiteral("雛形更新"), QStringLiteral("更新する雛形を選んで、更新実行をクリックします。"), QStringLiteral("更新実行"), 7450};
}
} // namespace

HinagataForm::HinagataForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HinagataForm"));
    const int mode = SharedState::get().Hand.HinagataMode;
    DialogLook::frameless(this, 2000, 1000, modeLook(mode).width, 6600, SharedState::get().ColorSet.DialogBackColor);
    buildControls();
    Form_Load();
}

void HinagataForm::buildControls()
{
    TitleGd = DialogLook::titleLabel(QString(), this, 150, 120, 11.25);
    DialogLook::greyRule(this, 0, 450, 7450);
    CmdGd = new LabelButtonArray(this);
    // The number after the caption is the index CmdGd_Click branches on, not the place in the row:
    // 0 cancels, and 1 is the main command, whose caption Form_Load replaces to suit the mode.
    DialogLook::command(CmdGd, QStringLiteral("登録実行"), 1, this, 2000, 120);
    DialogLook::command(CmdGd, QStringLiteral("キャンセル"), 0, this, 3700, 120);
    DialogLook::command(CmdGd, QStringLiteral("[登録名変更]"), 2, this, 2200, 2100);
    DialogLook::command(CmdGd, QStringLiteral("[削除]"), 3, this, 3750, 2100);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &HinagataForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    GuideGd = DialogLook::label(QString(), this, 150, 550);
    DialogLook::label(QStringLiteral("[登録名]"), this, 150, 900);
    NameGd = DialogLook::colorLabel(QString(), this, 150, 1150, 10.5, QColor(0, 0, 192));
    NameGd->setObjectName(QStringLiteral("NameGd"));
    NameGd->resize(TwipGeometry::px(4400), TwipGeometry::px(300));
    DialogLook::label(QStringLiteral("[分類]"), this, 150, 1500);
    BunruiGd = DialogLook::colorLabel(QString(), this, 150, 1750, 10.5, QColor(0, 0, 192));
    BunruiGd->resize(TwipGeometry::px(4400), TwipGeometry::px(300));
    DialogLook::label(QStringLiteral("[登録済一覧]"), this, 150, 2100);
    List1 = new ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    TwipGeometry::place(List1, 150, 2400, 4400, 3300);
    connect(List1, &QListWidget::itemClicked, this, &HinagataForm::List1_Click);
    infoGd = DialogLook::label(QString(), this, 150, 5800);
    // Mode 0 gives the note min(7150, 4750 - 300) = 4450 twips; the other modes give it 7150.
    infoGd->setWordWrap(true);
    // The note wraps within the window, which is narrower when a chart is registered.
    infoGd->resize(TwipGeometry::px(qMin(7150, modeLook(SharedState::get().Hand.HinagataMode).width - 300)),
                   TwipGeometry::px(700));
    infoGd->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    DialogLook::label(QStringLiteral("[分類]"), this, 4900, 550);
    bunrui = new QButtonGroup(this);
    // The button id equals the position in BunruiOp, so idClicked can feed BunruiOp_Click
    // directly. bunruiNames() must hold at least BunruiCount names, because at() needs a valid
    // index.
    for (int i = 0; i < BunruiCount; ++i) {
        auto* option = new QRadioButton(TeireiFile::bunruiNames().at(i), this);
        option->setObjectName(QStringLiteral("BunruiOp%1").arg(i));
        option->setFont(FontSetup::screenFont());
        WidgetColor::setBackColor(option, SharedState::get().ColorSet.DialogBackColor);
        option->move(TwipGeometry::px(4900), TwipGeometry::px(850 + i * 260));
        option->adjustSize();
        bunrui->addButton(option, i);
        BunruiOp.append(option);
    }
    connect(bunrui, &QButtonGroup::idClicked, this, &HinagataForm::BunruiOp_Click);
}

void HinagataForm::Form_Load()
{
    const HandOver& h = SharedState::get().Hand;
    const ModeLook look = modeLook(h.HinagataMode);
    TitleGd->setText(look.title);
    TitleGd->adjustSize();
    GuideGd->setText(look.guide);
    GuideGd->adjustSize();
    CmdGd->at(1)->setText(look.command);
    // Loading needs a template that exists, so the name cannot be altered in that mode.
    CmdGd->at(2)->setVisible(h.HinagataMode != 1);
    if (h.HinagataMode != 2)
        infoGd->setText(QStringLiteral("※薬価・診療点数が変更になった場合、雛形のデータは自動で更新されません。"
                                       "薬価はマスター登録＞雛形登録＞雛形の薬価更新で更新できます。"));
    NameGd->setText(h.HinagataNameIn);
    int selected = -1;
    // The class is the number before the hyphen, counted from 1: "3-12" gives 3 - 1 = 2, the third
    // button. A code without a hyphen selects nothing. Update mode also starts without a class, so
    // its list stays empty until one is clicked.
    if (h.HinagataMode == 0) {
        const QStringList code = h.HinagataCodeIn.split(QLatin1Char('-'));
        if (!h.HinagataCodeIn.isEmpty() && code.size() >= 2)
            selected = int(ValueReader::leadingNumber(code.at(0))) - 1;
    } else if (h.HinagataMode == 1) {
        selected = 0;
    }
    if (selected >= 0 && selected < BunruiCount) {
        // setChecked does not emit idClicked, so the list has to be filled by a direct call.
        BunruiOp[selected]->setChecked(true);
        BunruiOp_Click(selected);
    }
}

// HinagataFile::list counts classes from 1, so button 2 asks for class 3. NameGd is left alone: a
// name picked earlier remains the target of the main command after the class changes.
void HinagataForm::BunruiOp_Click(int index)
{
    BunruiGd->setText(BunruiOp[index]->text());
    List1->clear();
    List1->addItems(HinagataFile::list(index + 1));
}

void HinagataForm::List1_Click()
{
    if (List1->currentItem())
        NameGd->setText(List1->currentItem()->text());
}

QString HinagataForm::name() const
{
    return SharedUtil::Trim(NameGd->text());
}

void HinagataForm::CmdGd_Click(int index)
{
    // The mode is read before the branches, since cancelling overwrites it with -1.
    const int mode = SharedState::get().Hand.HinagataMode;
    if (index == 0) {
        // Cancel also ends with accept(), so the caller has to recognise it by the -1 and not by
        // the dialog result.
        SharedState::get().Hand.HinagataMode = -1;
        accept();
    } else if (index == 1) {
        if (mode == 0)
            touroku();
        else if (mode == 1)
            yomikomi();
        else
            kousin();
    } else if (index == 2) {
        henkou();
    } else if (index == 3) {
        sakujyo();
    }
}

// Register: a name of a file that exists is overwritten only after the question; a name a file
// cannot carry is refused.
void HinagataForm::touroku()
{
    // The checks run from cheap to final: an empty name, then forbidden characters, then the
    // overwrite question, which is asked only for a name a file can carry. A failure or a "no"
    // returns without accept(), so the dialog stays open for another try.
    const QString n = name();
    QString bad;
    if (n.isEmpty()) {
        MsgBox::show(QStringLiteral("病名が無いカルテは登録できません。"), MsgBox::Kakunin);
        return;
    }
    if (!SharedUtil::FileNameCheckProc(n, bad)) {
        MsgBox::show(QStringLiteral("使用できない文字が含まれています。"), MsgBox::Kakunin);
        return;
    }
    if (HinagataFile::exists(n)
        && !MsgBox::ask(QStringLiteral("この名前は既に登録されています。上書きしますか？"), Touroku))
        return;
    QString error;
    if (!HinagataFile::write(n, SharedState::get().Hand.HinagataKarteLines, &error)) {
        MsgBox::show(error, Touroku);
        return;
    }
    MsgBox::show(QStringLiteral("登録しました。"), Touroku);
    accept();
}

void HinagataForm::yomikomi()
{
    const QString n = name();
    if (n.isEmpty() || !HinagataFile::exists(n)) {
        MsgBox::show(Sentaku, MsgBox::Kakunin);
        return;
    }
    // The file is read into a local list and handed over only after success, so a failed read
    // leaves HinagataKarteLines as it was.
    QStringList lines;
    QString error;
    if (!HinagataFile::read(n, lines, &error)) {
        MsgBox::show(error, MsgBox::Kakunin);
        return;
    }
    SharedState::get().Hand.HinagataKarteLines = lines;
    accept();
}

// Re-price: the dialog stays open for the next template.
void HinagataForm::kousin()
{
    if (NameGd->text().isEmpty()) {
        MsgBox::show(QStringLiteral("更新する雛形を選択してください。"), MsgBox::Kakunin);
        return;
    }
    // run() shows a message for each outcome itself, so its result is not used here.
    HinagataYakkaKousinProc::run(name());
}

// The name the next register uses; the file keeps its name.
void HinagataForm::henkou()
{
    // A reference to the shared text carries the name both ways: the current name goes in, and
    // after exec the same variable holds what the name dialog left. An empty text keeps the name
    // shown.
    QString& text = SharedState::get().Hand.TourokuNameText;
    text = NameGd->text();
    TourokuNameForm form(this);
    ModalHost::exec(form);
    if (!text.isEmpty())
        NameGd->setText(text);
}

void HinagataForm::sakujyo()
{
    QListWidgetItem* entry = List1->currentItem();
    // In a Qt list the current item need not be selected, so both are tested before anything is
    // deleted.
    if (!entry || !entry->isSelected() || entry->text().isEmpty()) {
        MsgBox::show(Sentaku, MsgBox::Kakunin);
        return;
    }
    // The name is copied because entry belongs to List1 and is destroyed when BunruiOp_Click
    // clears the list; entry must not be used after that call.
    const QString n = SharedUtil::Trim(entry->text());
    if (!MsgBox::ask(entry->text() + QStringLiteral("を削除してよろしいですか？"), MsgBox::Kakunin))
        return;
    QString error;
    if (!HinagataFile::remove(n, &error)) {
        MsgBox::show(error, MsgBox::Kakunin);
        return;
    }
    // checkedId() is -1 while no class is chosen; otherwise the list is read again so that the
    // deleted name disappears.
    if (bunrui->checkedId() >= 0)
        BunruiOp_Click(bunrui->checkedId());
    MsgBox::show(QStringLiteral("削除しました。"), MsgBox::Kakunin);
}
