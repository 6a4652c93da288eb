#include "ui/backup/ExportForm.h"

#include "core/backup/BackUpPlan.h"
#include "core/backup/BackUpRun.h"
#include "core/backup/ExchangeSide.h"
#include "core/common/FontSetup.h"

#include "ui/backup/BackUpControls.h"
#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QFrame>
#include <QLabel>

namespace {
const QColor ExportColor(208, 226, 196);
} // namespace

ExportForm::ExportForm(QWidget* parent) : QDialog(parent)
{
    buildControls();
    Form_Load();
}

void ExportForm::buildControls()
{
    setObjectName(QStringLiteral("ExportForm"));
    setFont(FontSetup::screenFont());
    TwipGeometry::resize(this, 4980, 4755);
    controls = new BackUpControls(this, ExportColor, 135, 330, 4725, 1740, 510, 3735);
    Label1[2] = BackUpControls::label(2, QStringLiteral("【データエクスポート】"), this, 780, 120);
    Label1[1] = controls->SyoriLabel;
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
    Label1[0] = BackUpControls::label(0, QStringLiteral("送り先ドライブ"), this, 105, 2265);
    // The list shows each drive by its label and mount point on one line, so it takes the width of
    // the window under its caption, and the commands stand below it.
    controls->placeDrvList(105, 2475, 4770, 960);
    // High enough for the bold caption's glyphs, on the same middle line.
    controls->command(1, QStringLiteral("エクスポート開始"), 9.75, true, 2985, 3510, 1515, 225);
    controls->command(0, QStringLiteral("閉る"), 9.75, false, 4290, 4215, 375, 195);
    controls->CmdGd->resetOn(this);
    for (QFrame* frame : controls->WakuFrame)
        controls->CmdGd->resetOn(frame);
    connect(controls->CmdGd, &LabelButtonArray::clicked, this, &ExportForm::CmdGd_Click);
}

void ExportForm::Form_Load()
{
    WidgetColor::setBackColor(this, ExportColor);
    controls->load(false);
}

void ExportForm::CmdGd_Click(int index)
{
    controls->dispatch(index, [this] { DataExportProc(); });
}

void ExportForm::DataExportProc()
{
    const std::optional<RemovableDrives::Drive> drive = controls->askDrive(
        QStringLiteral("メディアが接続されていません。"), QStringLiteral("ドライブを指定してください。"));
    if (!drive)
        return;
    const std::optional<ExchangeSide::Side> side = BackUpControls::askSide();
    if (!side)
        return;
    const BackUpPlan plan = BackUpPlan::exportTo(drive->rootPath, *side);
    const BackUpRun::Result result = controls->backUp(plan, *drive, false);
    const bool ended = result.outcome == BackUpRun::Outcome::Done || result.outcome == BackUpRun::Outcome::NothingSent;
    if (ended && !plan.skipped.isEmpty())
        MsgBox::show(QStringLiteral("拡張子のない次のファイルは送っていません。\n") + plan.skipped.join(QLatin1Char('\n')),
                     QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
}

void ExportForm::reject()
{
    if (!controls->running())
        QDialog::reject();
}
