/*
 * Sends the installation's data to the chosen drive as a plan that the shared backup run carries
 * out. The constructor places the labels, drive list and commands and then calls Form_Load, which
 * the base leaves to it. A start gets the drive and side from askTarget(), turns them into an
 * export plan and, after the run's own message, names the files the plan left out.
 */
#include "ui/backup/ExportForm.h"

#include "core/backup/BackUpPlan.h"
#include "core/backup/BackUpRun.h"

#include "ui/backup/BackUpControls.h"
#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MidasiTitle.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"

#include <QFrame>
#include <QLabel>

ExportForm::ExportForm(QWidget* parent)
    : ExchangeForm(parent, {QStringLiteral("ExportForm"), QColor(208, 226, 196), 4980, 4755, 135, 330, 510, 3735})
{
    buildControls();
    Form_Load();
}

void ExportForm::buildControls()
{
    Label1[2] = BackUpControls::label(2, QStringLiteral("【データエクスポート】"), this, 780, 120);
    MidasiTitle::mark(Label1[2]);
    Label1[3] = BackUpControls::label(
        3,
        QStringLiteral("MOディスクドライブかそれに準じるディスクのみに使用できます。フロッピーやCD-Rには対応していま"
                       "せん。ディスクを挿入してからエクスポート開始をクリックしてください。"),
        controls->WakuFrame[1], 150, 240, 4365, 855);
    Label1[4] = BackUpControls::label(
        4,
        QStringLiteral("送り先ドライブに複数表示される場合は、下部に表示されるものを選択してください。"),
        controls->WakuFrame[1], 150, 900, 4365, 435);
    DialogLook::rule(this, 15, 2115, 4950, Qt::black);
    Label1[0] = controls->placeDrives(QStringLiteral("送り先ドライブ"), 105, 2265, 4770);
    // High enough for the bold caption's glyphs, on the same middle line.
    controls->command(1, QStringLiteral("エクスポート開始"), 9.75, true, 2985, 3510, 1515, 225);
    controls->command(0, QStringLiteral("閉る"), 9.75, false, 4290, 4215, 375, 195);
    // Command 0 must have been added above before it can be fetched.
    TojiruCmd::set(this, controls->CmdGd->at(0));
    controls->CmdGd->resetOn(this);
    for (QFrame* frame : controls->WakuFrame)
        controls->CmdGd->resetOn(frame);
}

void ExportForm::DataExportProc()
{
    const std::optional<Target> target = askTarget();
    if (!target)
        return;
    const BackUpPlan plan = BackUpPlan::exportTo(target->drive.rootPath, target->side);
    const BackUpRun::Result result = controls->backUp(plan, target->drive, false);
    // NothingSent counts as ended too: files left out may be the reason that nothing was sent, so
    // their names matter there as well. After other outcomes only the run's own message appears.
    const bool ended = result.outcome == BackUpRun::Outcome::Done || result.outcome == BackUpRun::Outcome::NothingSent;
    if (ended && !plan.skipped.isEmpty())
        MsgBox::show(QStringLiteral("拡張子のない次のファイルは送っていません。\n") + plan.skipped.join(QLatin1Char('\n')),
                     QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
}
