#include "ui/backup/InportForm.h"

#include "core/backup/BackUpPlan.h"
#include "core/backup/BackUpRun.h"
#include "core/backup/ExchangeSide.h"
#include "core/common/FontSetup.h"

#include "ui/backup/BackUpControls.h"
#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QFileInfo>
#include <QLabel>

namespace {
const QColor InportColor(255, 212, 212);
const QColor TitleColor(128, 128, 255);
const QColor RuleColor(192, 192, 192);
} // namespace

InportForm::InportForm(QWidget* parent) : QDialog(parent)
{
    buildControls();
    Form_Load();
}

void InportForm::buildControls()
{
    setObjectName(QStringLiteral("InportForm"));
    setFont(FontSetup::screenFont());
    TwipGeometry::resize(this, 4935, 4710);
    controls = new BackUpControls(this, InportColor, 105, 345, 4725, 1740, 570, 3750);
    Label1[2] = DialogLook::colorLabel(QStringLiteral("【データインポート】"), this, 255, 90, 9.75, TitleColor);
    Label1[2]->setObjectName(QStringLiteral("Label12"));
    DialogLook::rule(this, 105, 330, 4725, TitleColor);
    Label1[1] = controls->SyoriLabel;
    Label1[3] = BackUpControls::label(3, QStringLiteral("ディスク等を挿入してから開始をクリックしてください。"),
                                      controls->WakuFrame[1], 150, 240, 4365, 900);
    Label1[4] = BackUpControls::label(
        4,
        QStringLiteral("ドライブに複数表示される場合は、下部に表示されるものを選択してください。"),
        controls->WakuFrame[1], 150, 525, 4365, 435);
    DialogLook::rule(this, 135, 2130, 4755, RuleColor);
    Label1[0] = BackUpControls::label(0, QStringLiteral("ドライブ"), this, 135, 2325);
    // The list shows each drive by its label and mount point on one line, so it takes the width of
    // the window under its caption, and the commands stand below it.
    controls->placeDrvList(135, 2535, 4620, 960);
    controls->command(1, QStringLiteral("開始"), 14.25, false, 3825, 3585, 585, 285);
    controls->command(0, QStringLiteral("閉る"), 9.75, false, 4320, 4215, 375, 195);
    // The labels of this window keep their colour under the mouse.
    controls->CmdGd->setHoverColor(Qt::black);
    connect(controls->CmdGd, &LabelButtonArray::clicked, this, &InportForm::CmdGd_Click);
}

void InportForm::Form_Load()
{
    WidgetColor::setBackColor(this, InportColor);
    controls->load(false);
}

void InportForm::CmdGd_Click(int index)
{
    controls->dispatch(index, [this] { InportProc(); });
}

void InportForm::InportProc()
{
    controls->showProgress(true);
    const std::optional<RemovableDrives::Drive> drive = controls->askDrive(
        QStringLiteral("メディアが接続されていません。"), QStringLiteral("ドライブを指定してください。"));
    if (!drive)
        return;
    const std::optional<ExchangeSide::Side> side = BackUpControls::askSide();
    if (!side)
        return;
    BackUpRun run(*drive);
    if (!run.driveReady()) {
        BackUpControls::report(BackUpPlan::Import, {BackUpRun::Outcome::DeviceUnavailable, {}, 0, {}, {}});
        return;
    }
    const BackUpPlan plan = BackUpPlan::importFrom(drive->rootPath, *side);
    if (!QFileInfo(plan.folder).isDir() || plan.listed == 0) {
        BackUpControls::report(BackUpPlan::Import,
                               {BackUpRun::Outcome::Failed, {VerifiedCopy::Status::Failed, 0, plan.folder}, 0, {}, {}});
        return;
    }
    if (!MsgBox::ask(QStringLiteral("処理を開始します。"), QStringLiteral("インポート処理")))
        return;
    BackUpRun::Result result;
    {
        const SyoriTyuGuard guard(this);
        controls->SyoriLabel->setText(QStringLiteral("データをインポート中････"));
        controls->SyoriLabel->adjustSize();
        controls->setBar(0, 1);
        run.progress = [this](int done, int total) { controls->setBar(done, total); };
        controls->setRunning(true);
        result = run.bringIn(plan);
        controls->setRunning(false);
    }
    BackUpControls::report(BackUpPlan::Import, result);
}

void InportForm::reject()
{
    if (!controls->running())
        QDialog::reject();
}
