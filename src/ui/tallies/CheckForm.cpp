/*
 * Shows the result of a duplicate check over the chart files in a grid, and can send that grid to
 * Excel or print it. The constructor keeps the rows it is given and shows an opening table; run()
 * passes those rows to CheckSyukei and puts the result through the same showTable. Excel transfer
 * and printing both read the grid, so they give whatever it holds at that moment.
 */
#include "ui/tallies/CheckForm.h"

#include "core/common/FontSetup.h"
#include "core/common/ListedText.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/tallies/CheckPrintProc.h"
#include "core/tallies/CheckSyukei.h"

#include "ui/common/DialogLook.h"
#include "ui/common/ExcelClipTransfer.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/PrintEndMessage.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QCoreApplication>
#include <QLabel>

namespace {
// Widths in twips of the three columns that make up one block; the blocks repeat to the right of
// column 0.
const int BlockWidths[] = {1200, 1100, 2000};

QString infoText()
{
    return QStringLiteral("処理中・・・・・・・");
}
} // namespace

CheckForm::CheckForm(const QList<QStringList>& syukeiRows, QWidget* parent) : QDialog(parent), rows(syukeiRows)
{
    setObjectName(QStringLiteral("CheckForm"));
    const SharedState& s = SharedState::get();
    DialogLook::frameless(this, 0, 0, 15270, 10965, s.ColorSet.DialogBackColor);
    DialogLook::titleLabel(QStringLiteral("重複チェック"), this, 150, 120, 11.25);
    QLabel* hint = DialogLook::label(QStringLiteral("往診の入力がある場合は、耳標の頭に「往」が付き、欄が黄色になります。"
                                                    "（Excelには色は付きません）"),
                                     this, 2175, 180);
    hint->setObjectName(QStringLiteral("Label2_1"));
    infoGd = DialogLook::colorLabel(infoText(), this, 10110, 180, 9, Qt::black);
    infoGd->setObjectName(QStringLiteral("infoGd"));
    CmdGd = new LabelButtonArray(this);
    // Without a valid hover colour in the settings, the button array keeps its own.
    if (s.ColorSet.HoverColor.isValid())
        CmdGd->setHoverColor(s.ColorSet.HoverColor);
    DialogLook::command(CmdGd, QStringLiteral("実行"), 1, this, 12075, 165);
    DialogLook::command(CmdGd, QStringLiteral("Excelに送る"), 2, this, 12990, 165);
    DialogLook::command(CmdGd, QStringLiteral("閉る"), 0, this, 14610, 165);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &CheckForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    DialogLook::greyRule(this, 30, 60, 15135);
    DialogLook::greyRule(this, 30, 420, 15135);

    ResGrid = new FlexGrid(this);
    ResGrid->setObjectName(QStringLiteral("ResGrid"));
    ResGrid->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    TwipGeometry::place(ResGrid, 60, 585, 15075, 10125);
    CmdGd->resetOn(ResGrid);
    // Comes last because it already uses the grid and the info label.
    Form_Load();
}

void CheckForm::Form_Load()
{
    const SharedState& s = SharedState::get();
    ResGrid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    ResGrid->setBackColorSel(ColorSetInfo::GridFixedBackColor());
    ResGrid->setBackColorBkg(s.ColorSet.BaseBackColor);
    ResGrid->setBackColor(QColor(Qt::white));
    infoGd->hide();
    showTable(CheckSyukei::openingTable());
}

void CheckForm::showTable(const QList<QStringList>& table)
{
    ResGrid->hide();
    ResGrid->setRows(0);   // drops the merged cells of an earlier result
    ResGrid->setCols(0);
    ResGrid->setFixedRows(2);
    ResGrid->setFixedCols(1);
    // The first row sets the column count; an empty table still leaves one column.
    const int cols = table.isEmpty() ? 1 : int(table.first().size());
    ResGrid->setCols(cols);
    ResGrid->setRows(int(table.size()));
    ResGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    ResGrid->setColWidthTwips(0, 350);
    for (int c = 1; c < cols; ++c) {
        // Column 0 is outside the blocks, hence c - 1: columns 1, 2 and 3 get 1200, 1100 and 2000,
        // and column 4 starts again at 1200.
        ResGrid->setColWidthTwips(c, BlockWidths[(c - 1) % 3]);
        ResGrid->setColAlignment(c, FlexGrid::AlignLeft);
    }
    ResGrid->setRowHeightTwips(0, 270);
    for (int r = 0; r < table.size(); ++r) {
        for (int c = 0; c < table.at(r).size(); ++c) {
            const QString& text = table.at(r).at(c);
            if (text.isEmpty())
                continue;
            ResGrid->setTextMatrix(r, c, text);
            // Rows 0 and 1 are headings and stay uncoloured. c % 3 == 2 picks columns 2, 5, 8 and
            // so on, the middle column of each block, where a leading 往 marks a visit.
            if (r >= 2 && c % 3 == 2 && text.startsWith(u'往'))
                ResGrid->setCellBackColor(r, c, ousinColor());
        }
    }
    // Merging goes by cell contents, so it has to follow the filling of the cells.
    ResGrid->mergeEqualCells(0);
    ResGrid->show();
}

void CheckForm::setRunning(bool on)
{
    for (int index : CmdGd->indexes())
        CmdGd->at(index)->setEnabled(!on);
    // Puts back the plain text, so the count of an earlier run does not show when the next one
    // starts.
    infoGd->setText(infoText());
    infoGd->setVisible(on);
    // Lets the label and the disabled buttons be drawn before the long work begins. The buttons
    // are disabled first, because clicks are also delivered here.
    QCoreApplication::processEvents();
}

void CheckForm::run()
{
    const SyoriTyuGuard guard(this);
    setRunning(true);
    const auto progress = [this](int done, int total) {
        // The count follows the base text, for example " 3/40" after 3 of 40. Events are processed
        // at each call, as the check itself runs on the window's own thread.
        infoGd->setText(infoText() + QStringLiteral(" %1/%2").arg(done).arg(total));
        QCoreApplication::processEvents();
    };
    SharedState& s = SharedState::get();
    // The check takes its file names from this list, so it is refreshed first to cover charts
    // added or removed since it was last read.
    s.refreshKarteFileList();
    const CheckSyukei check = CheckSyukei::CheckProc(rows, s.karteFolder(), s.KarteFileList.names(), progress);
    showTable(check.table());
    setRunning(false);
    // Charts or examinations that could not be read are left out of the table and named in this
    // message.
    MsgBox::show(QStringLiteral("終了しました。")
                     + ListedText(QStringLiteral("次のカルテ（またはその一部）か診察は読めないため、入れていません。"), check.reports),
                 QStringLiteral("重複診療チェック"));
}

void CheckForm::CmdGd_Click(int index)
{
    switch (index) {
    case 0: accept(); break;
    case 1: run(); break;
    case 2: ExcelClipTransfer(*ResGrid, 0, ResGrid->cols() - 1); break;
    default: break;
    }
}

void CheckForm::CheckPrintProc()
{
    QList<QStringList> table;
    // Starts at row 0, so the headings are passed on too. Only text is collected; the yellow of a
    // cell is lost, but its 往 remains.
    for (int r = 0; r < ResGrid->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < ResGrid->cols(); ++c)
            row.append(ResGrid->textMatrix(r, c));
        table.append(row);
    }
    const SyoriTyuGuard guard(this);
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("重複チェック"));
    QString error;
    // The leading :: is needed: inside the class the bare name means this method, not the free
    // function that prints.
    const bool ended = ::CheckPrintProc(*device, table, &error);
    PrintEndMessage(*device, ended, error, QStringLiteral("印刷終了"));
}
