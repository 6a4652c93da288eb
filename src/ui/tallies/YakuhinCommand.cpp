/*
 * Runs the drug-use tally from the dialog's controls and passes its result on to print or
 * spreadsheet. The boxes give the period, the tally's rows go into the grid, and print and
 * transfer then read the grid itself, so they output what it currently holds. The period is stored
 * beside the rows when a tally finishes, and printing depends on it.
 */
#include "ui/tallies/YakuhinCommand.h"

#include "core/common/ListedText.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/tallies/YakuhinMeisaiPrintProc.h"

#include "ui/common/ExcelClipTransfer.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/PrintEndMessage.h"
#include "ui/common/SyoriTyuGuard.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

const QList<FlexGrid::Column> yakuhinColumns = {
    {"No", 450},
    {"薬名", 3300, FlexGrid::AlignLeft},
    {"規格・適用", 2200, FlexGrid::AlignLeft},
    {"数量", 750},
    {"", 1, FlexGrid::AlignGeneral},
};

YakuhinSyukei::Joken boxes(const YakuhinCommand::Controls& c)
{
    // Filled by position: year, from month, to month.
    return {c.nenTx->text(), c.fromTx->text(), c.toTx->text()};
}

void setRunning(const YakuhinCommand::Controls& c, bool on)
{
    for (QWidget* w : c.commands)
        w->setEnabled(!on);
    // The same call serves start and end: the text is reset each time, which drops a progress
    // count such as " 3/20", and only the visibility differs. The event pass lets the change
    // appear before long work blocks the window.
    c.status->setText(YakuhinCommand::statusText());
    c.status->setVisible(on);
    QCoreApplication::processEvents();
}

// Refuses a tally without its months: the message, the focus into the box.
bool monthsGiven(const YakuhinCommand::Controls& c)
{
    if (c.fromTx->text().isEmpty()) {
        MsgBox::show(QStringLiteral("年月を入力してください。"), QStringLiteral("確認"));
        c.fromTx->setFocus();
        return false;
    }
    // A single month is tallied by entering it in both boxes, so an empty right box is refused,
    // not read as "same as left".
    if (c.toTx->text().isEmpty()) {
        MsgBox::show(QStringLiteral("1カ月のみを集計する場合は、右入力欄にも左入力欄と同年月を入力してください。"),
                     QStringLiteral("確認"));
        c.toTx->setFocus();
        return false;
    }
    return true;
}

} // namespace

void YakuhinCommand::setupGrid(FlexGrid& DataGrid)
{
    DataGrid.setFixedRows(1);
    DataGrid.setFixedCols(1);
    DataGrid.setColumns(yakuhinColumns);
    DataGrid.setRows(1);
    DataGrid.setFixedAlignment(-1, FlexGrid::AlignCenter);
}

void YakuhinCommand::fillGrid(FlexGrid& DataGrid, const QList<YakuhinSyukei::Row>& rows)
{
    // Row 0 is the heading, so three tally rows make four grid rows and grid row r shows rows.at(r
    // - 1). An empty tally leaves just the heading.
    DataGrid.setRows(1 + int(rows.size()));
    for (int r = 1; r <= rows.size(); ++r) {
        const YakuhinSyukei::Row& row = rows.at(r - 1);
        const QStringList cells = {QString::number(r), row.name, row.kikaku, row.suryo, QString()};
        for (int c = 0; c < cells.size(); ++c)
            DataGrid.setTextMatrix(r, c, cells.at(c));
    }
}

QList<YakuhinSyukei::Row> YakuhinCommand::gridRows(const FlexGrid& DataGrid)
{
    QList<YakuhinSyukei::Row> rows;
    // Starts below the heading and skips column 0, so the running number is not part of a returned
    // row.
    for (int r = 1; r < DataGrid.rows(); ++r)
        rows.append({DataGrid.textMatrix(r, 1), DataGrid.textMatrix(r, 2), DataGrid.textMatrix(r, 3)});
    return rows;
}

void YakuhinCommand::YakuhinSyukeiProc(const Controls& c)
{
    const SyoriTyuGuard guard(c.DataGrid);
    setRunning(c, true);
    if (!monthsGiven(c)) {
        // Nothing restores the commands automatically on return, so each way out after
        // setRunning(c, true) needs its own setRunning(c, false).
        setRunning(c, false);
        return;
    }
    SharedState& s = SharedState::get();
    s.refreshKarteFileList();
    // Called back during the tally; the event pass repaints the count while the loop is still
    // running.
    const auto progress = [&c](int done, int total) {
        c.status->setText(statusText() + QStringLiteral(" %1/%2").arg(done).arg(total));
        QCoreApplication::processEvents();
    };
    const YakuhinSyukei syukei = YakuhinSyukei::YakuhinSyukeiProc(boxes(c), s.karteFolder(), s.KarteFileList.names(), progress);
    fillGrid(*c.DataGrid, syukei.rows());
    // Stored once the grid is filled, so the period belongs to the rows shown and later typing in
    // the boxes does not alter it.
    if (c.tallied)
        *c.tallied = boxes(c);
    if (c.GridHeightProc)
        c.GridHeightProc();
    setRunning(c, false);
    MsgBox::show(QStringLiteral("集計終了。")
                     + ListedText(QStringLiteral("次のカルテ（またはその一部）は読めないため、集計していません。"), syukei.reports),
                 QStringLiteral("確認"));
}

void YakuhinCommand::YakuhinMeisaiPrintProc(const Controls& c)
{
    // Two levels can be empty: the dialog may supply no store, or the store may hold no period
    // yet. Both are ruled out before the double dereference below.
    if (!c.tallied || !*c.tallied) {
        MsgBox::show(notTalliedText(), QStringLiteral("確認"));
        return;
    }
    const SyoriTyuGuard guard(c.DataGrid);
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("薬品使用明細"));
    QString error;
    const bool ended =
        ::YakuhinMeisaiPrintProc(*device, gridRows(*c.DataGrid), **c.tallied, SharedState::get().TwipPerMm, &error);
    PrintEndMessage(*device, ended, error);
}

void YakuhinCommand::transfer(FlexGrid& DataGrid)
{
    ExcelClipTransfer(DataGrid, 0, DataGrid.cols() - 1);
}
