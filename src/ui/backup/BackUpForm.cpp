/*
 * Lets the user pick a drive and, where the prefecture offers a choice, the kind of data, then
 * runs the matching backup. The constructor first builds the widgets and then lets Form_Load
 * colour them, set the options from BackUpVariant and list the drives. A start click goes through
 * the controls' dispatch() to chosenKind(), and each kind ends in runBackUp(), which asks for the
 * drive, makes the plan and hands both to the controls. The variant read at opening serves the
 * list, the choice and the run alike.
 */
#include "ui/backup/BackUpForm.h"

#include "core/backup/BackUpRun.h"
#include "core/backup/BackUpVariant.h"
#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/backup/BackUpControls.h"
#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MidasiTitle.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace {
const QColor FormColor(208, 226, 196);

// The caption of an option that chooses the run.
QString optionCaption(BackUpPlan::Kind kind)
{
    return kind == BackUpPlan::Tiryobo ? QStringLiteral("治療簿")
           : kind == BackUpPlan::Kenan ? QStringLiteral("検案書")
                                       : QStringLiteral("カルテ");
}
} // namespace

BackUpForm::BackUpForm(QWidget* parent) : QDialog(parent)
{
    // Form_Load uses the option frame, the buttons and the drive list, so they must exist before
    // it is called.
    buildControls();
    Form_Load();
}

void BackUpForm::buildControls()
{
    setObjectName(QStringLiteral("BackUpForm"));
    setFont(FontSetup::screenFont());
    TwipGeometry::resize(this, 5535, 4755);
    // The controls come first because the instruction labels below are children of their panel 1.
    controls = new BackUpControls(this, FormColor, 255, 330, 4725, 1740, 570, 3585);
    Label1[2] = BackUpControls::label(2, QStringLiteral("【カルテデータ・基本データバックアップ】"), this, 900, 120);
    MidasiTitle::mark(Label1[2]);
    Label1[1] = controls->SyoriLabel;
    Label1[3] = BackUpControls::label(
        3,
        QStringLiteral("バックアップはMOディスクドライブかそれに準じるディスクのみに使用できます。フロッピーやCD-R"
                       "には対応していません。ディスクを挿入してからバックアップ開始をクリックしてください。"),
        controls->WakuFrame[1], 150, 240, 4365, 900);
    Label1[4] = BackUpControls::label(
        4,
        QStringLiteral("バックアップドライブに複数表示される場合は、下部に表示されるものを選択してください。"),
        controls->WakuFrame[1], 165, 1170, 4365, 435);
    DialogLook::rule(this, 135, 2115, 5070, Qt::black);
    Label1[0] = controls->placeDrives(QStringLiteral("バックアップドライブ"), 225, 2265, 5085);

    OptionFrame = new QFrame(this);
    OptionFrame->setObjectName(QStringLiteral("WakuFrame2"));
    TwipGeometry::place(OptionFrame, 2625, 3825, 2310, 510);
    for (int i = 0; i < 2; ++i) {
        SentakuOp[i] = new QRadioButton(i == 0 ? QStringLiteral("治療簿") : QStringLiteral("カルテ"), OptionFrame);
        SentakuOp[i]->setObjectName(QStringLiteral("SentakuOp%1").arg(i));
        SentakuOp[i]->setFont(FontSetup::screenFont());
        TwipGeometry::place(SentakuOp[i], i == 0 ? 150 : 1230, 210, 1035, 210);
    }
    // Buttons with the same parent exclude each other, and one is checked from the start, so
    // chosenKind() needs to look only at the first.
    SentakuOp[0]->setChecked(true);

    // High enough for the bold caption's glyphs, on the same middle line.
    controls->command(1, QStringLiteral("バックアップ開始"), 9.75, true, 3195, 3510, 1515, 225);
    controls->command(0, QStringLiteral("閉る"), 9.75, false, 4410, 4425, 375, 195);
    // Command 0 has to be added before it can be fetched here.
    TojiruCmd::set(this, controls->CmdGd->at(0));
    controls->CmdGd->resetOn(this);
    for (QFrame* frame : {controls->WakuFrame[0], controls->WakuFrame[1], OptionFrame})
        controls->CmdGd->resetOn(frame);
    connect(controls->CmdGd, &LabelButtonArray::clicked, this, &BackUpForm::CmdGd_Click);
}

void BackUpForm::Form_Load()
{
    const SharedState& s = SharedState::get();
    move(TwipGeometry::px(5250), TwipGeometry::px(2865));
    WidgetColor::setBackColor(this, FormColor);
    WidgetColor::setBackColor(OptionFrame, FormColor);
    for (QRadioButton* option : SentakuOp)
        WidgetColor::setBackColor(option, FormColor);
    variant = BackUpVariant::of(s.ken);
    OptionFrame->setVisible(!variant.Sentaku.isEmpty());
    // Entry i of Sentaku captions button i. There are two buttons, so the list may hold at most
    // two kinds.
    for (int i = 0; i < variant.Sentaku.size(); ++i)
        SentakuOp[i]->setText(optionCaption(variant.Sentaku[i]));
    controls->load(variant.WithFixed);
}

BackUpPlan::Kind BackUpForm::chosenKind() const
{
    // Without options the frame is hidden and its buttons mean nothing; the run is then the
    // charts.
    if (variant.Sentaku.isEmpty())
        return BackUpPlan::Karte;
    // This follows the order of the captions: for a list of Karte then Kenan, the second button
    // gives Kenan.
    return variant.Sentaku.value(SentakuOp[0]->isChecked() ? 0 : 1);
}

void BackUpForm::CmdGd_Click(int index)
{
    // The option is read inside the callback, so only after dispatch() has found that no run goes
    // on.
    controls->dispatch(index, [this] {
        switch (chosenKind()) {
        case BackUpPlan::Tiryobo: TiryoboBackUpProc(); break;
        case BackUpPlan::Kenan: KenanBackUpProc(); break;
        default: KarteBackUpProc(); break;
        }
    });
}

void BackUpForm::KarteBackUpProc()
{
    runBackUp(BackUpPlan::Karte);
}

void BackUpForm::TiryoboBackUpProc()
{
    runBackUp(BackUpPlan::Tiryobo);
}

void BackUpForm::KenanBackUpProc()
{
    runBackUp(BackUpPlan::Kenan);
}

void BackUpForm::runBackUp(BackUpPlan::Kind kind)
{
    // The plan's paths start at the drive's root, so the drive must be known first. When none
    // comes back the user has already been told why.
    const std::optional<RemovableDrives::Drive> drive = controls->askDrive(
        QStringLiteral("バックアップ機器が接続されていません。"), QStringLiteral("バックアップドライブを指定してください。"));
    if (!drive)
        return;
    const BackUpPlan plan = kind == BackUpPlan::Tiryobo ? BackUpPlan::tiryobo(drive->rootPath)
                            : kind == BackUpPlan::Kenan ? BackUpPlan::kenan(drive->rootPath)
                                                        : BackUpPlan::karte(drive->rootPath);
    controls->backUp(plan, *drive, variant.WithFixed);
}

void BackUpForm::reject()
{
    // Esc and the title bar's close button end here, and setBar() can deliver them during a run.
    // Ignoring them keeps the dialog and its controls alive while the run still uses them. The
    // close command goes through accept() instead and is held back by dispatch().
    if (!controls->running())
        QDialog::reject();
}
