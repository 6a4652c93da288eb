/*
 * Brings the partner's exported data in from the chosen drive. Unlike the export it does not use
 * the controls' backUp(), but sets up the guard, the bar and the closing message around
 * BackUpRun::bringIn() itself. Before that come the drive and side, the drive's readiness, the
 * plan's own refusal and the user's consent, and each of them can end the start before bringIn()
 * is called.
 */
#include "ui/backup/InportForm.h"

#include "core/backup/BackUpPlan.h"
#include "core/backup/BackUpRun.h"

#include "ui/backup/BackUpControls.h"
#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MidasiTitle.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/TojiruCmd.h"

#include <QLabel>

namespace {
const QColor TitleColor(128, 128, 255);
const QColor RuleColor(192, 192, 192);
} // namespace

InportForm::InportForm(QWidget* parent)
    : ExchangeForm(parent, {QStringLiteral("InportForm"), QColor(255, 212, 212), 4935, 4710, 105, 345, 570, 3750})
{
    buildControls();
    Form_Load();
}

void InportForm::buildControls()
{
    Label1[2] = DialogLook::colorLabel(QStringLiteral("【データインポート】"), this, 255, 90, 9.75, TitleColor);
    Label1[2]->setObjectName(QStringLiteral("Label12"));
    MidasiTitle::mark(Label1[2]);
    DialogLook::rule(this, 105, 330, 4725, TitleColor);
    Label1[3] = BackUpControls::label(3, QStringLiteral("ディスク等を挿入してから開始をクリックしてください。"),
                                      controls->WakuFrame[1], 150, 240, 4365, 900);
    Label1[4] = BackUpControls::label(
        4,
        QStringLiteral("ドライブに複数表示される場合は、下部に表示されるものを選択してください。"),
        controls->WakuFrame[1], 150, 525, 4365, 435);
    DialogLook::rule(this, 135, 2130, 4755, RuleColor);
    Label1[0] = controls->placeDrives(QStringLiteral("ドライブ"), 135, 2325, 4620);
    controls->command(1, QStringLiteral("開始"), 14.25, false, 3825, 3585, 585, 285);
    controls->command(0, QStringLiteral("閉る"), 9.75, false, 4320, 4215, 375, 195);
    TojiruCmd::set(this, controls->CmdGd->at(0));
    // The labels of this window keep their colour under the mouse.
    controls->CmdGd->setHoverColor(Qt::black);
}

void InportForm::InportProc()
{
    // The panel is swapped before the first question, so it stays swapped even when the start ends
    // early.
    controls->showProgress(true);
    const std::optional<Target> target = askTarget();
    if (!target)
        return;
    BackUpRun run(target->drive);
    // This is tested before the plan is made from the drive. No run has taken place, so a result
    // holding only the outcome is filled in to get the usual message.
    if (!run.driveReady()) {
        BackUpRun::Result unavailable;
        unavailable.outcome = BackUpRun::Outcome::DeviceUnavailable;
        BackUpControls::report(BackUpPlan::Import, unavailable);
        return;
    }
    const BackUpPlan plan = BackUpPlan::importFrom(target->drive.rootPath, target->side);
    if (const QString refusal = plan.importRefusal(); !refusal.isEmpty()) {
        const BackUpRun::Outcome failed = BackUpRun::Outcome::Failed;
        MsgBox::show(BackUpRun::message(BackUpPlan::Import, failed) + QLatin1Char('\n') + refusal,
                     BackUpRun::title(BackUpPlan::Import, failed), MsgBox::OkOnly, MsgBox::Critical);
        return;
    }
    if (!MsgBox::ask(QStringLiteral("処理を開始します。"), QStringLiteral("インポート処理")))
        return;
    BackUpRun::Result result;
    {
        // dispatch() and reject() look for this guard, so it must stand before setBar() first
        // handles events.
        const SyoriTyuGuard guard(this);
        controls->SyoriLabel->setText(QStringLiteral("データをインポート中････"));
        // The label was sized to its former text and would cut off a longer one.
        controls->SyoriLabel->adjustSize();
        // A bar left full by an earlier run goes back to 1 twip and is painted before the first
        // file.
        controls->setBar(0, 1);
        run.progress = [this](int done, int total) { controls->setBar(done, total); };
        controls->setRunning(true);
        result = run.bringIn(plan);
        controls->setRunning(false);
    }
    BackUpControls::report(BackUpPlan::Import, result);
}
