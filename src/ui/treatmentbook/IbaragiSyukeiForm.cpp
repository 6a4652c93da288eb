/*
 * Fills one grid from two sources: a run over the chart files (ZenTyusyutuProc) or the log of
 * printed certificates for a month (TcbTyusyutuProc). Both take year and month from the input
 * boxes and the doctor from DocOp, clear the grid and append rows through addRow. The log route
 * also keeps the raw lines and the log's path in TcbLogLines and TcbLogPath, which deleteLog needs
 * to find and remove the marked line. Its rows carry that raw line in LogCol, a column left out of
 * the spreadsheet copy.
 */
#include "ui/treatmentbook/IbaragiSyukeiForm.h"

#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/print/ibaraki/TcbLogFile.h"

#include "ui/common/ExcelClipTransfer.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
constexpr int SyukeiWidth = 18350;
constexpr int SyukeiHeight = 11000;

// An empty notice shows nothing, so the result of a check can be passed in directly.
void notice(const TiryoboNotice& n)
{
    if (n)
        MsgBox::show(n->text, n->title);
}

FlexGrid::Alignment alignment(IbaragiSyukei::Align align)
{
    switch (align) {
    case IbaragiSyukei::Left: return FlexGrid::AlignLeft;
    case IbaragiSyukei::Right: return FlexGrid::AlignRight;
    default: return FlexGrid::AlignCenter;
    }
}
}

IbaragiSyukeiForm::IbaragiSyukeiForm(QWidget* parent) : QDialog(parent)
{
    const SharedState& s = SharedState::get();
    setObjectName(QStringLiteral("IbaragiSyukeiForm"));
    setWindowTitle(QStringLiteral("提出用抽出"));
    TwipGeometry::place(this, 500, 500, SyukeiWidth, SyukeiHeight);
    WidgetColor::setBackColor(this, s.ColorSet.BaseBackColor);
    auto* title = new QFrame(this);
    TwipGeometry::place(title, 50, 30, SyukeiWidth - 200, 120);
    WidgetColor::setBackColor(title, ColorSetInfo::TitleBannerColor());
    // Must be filled before buildMainFrame(), which makes the doctor options from it.
    doctors = IbaragiSyukei::doctors(s.Site);
    buildMainFrame();
    buildSubFrame();
    CmdGd = NyuryokuLook::commands(this, {{Sakujyo, QStringLiteral("削除"), 12030, 375, 450},
                                          {Excel, QStringLiteral("Excelに送る"), 12570, 375, 1150},
                                          {Zen, QStringLiteral("全抽出"), 15585, 390, 700},
                                          {Modoru, QStringLiteral("メインメニューに戻る"), 16380, 375, 1900}});
    // "印刷済抽出" stands in the printed-log frame but belongs to the same command array.
    LabelButton* tcb = CmdGd->add(QStringLiteral("印刷済抽出"), Tcb, SubFrame);
    tcb->setObjectName(QStringLiteral("CmdGd%1").arg(Tcb));
    TwipGeometry::place(tcb, 150, 180, 1005, 270);
    CmdGd->resetOn(SubFrame);
    connect(CmdGd, &LabelButtonArray::clicked, this, &IbaragiSyukeiForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(Modoru));
    SagyoGd = NyuryokuLook::value(QStringLiteral("SagyoGd"), QString(), this, 13815, 375, 1700);
    buildGrid();
    // The start selections come last because buildMainFrame() and buildSubFrame() create the two
    // option groups.
    DocOp->select(IbaragiSyukei::Zenin);
    DateOp->select(0);
}

void IbaragiSyukeiForm::buildMainFrame()
{
    MainFrame = new QGroupBox(this);
    TwipGeometry::place(MainFrame, 15, 180, 6960, 480);
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = NyuryokuLook::lineEdit(QStringLiteral("inpTx%1").arg(i), MainFrame, i == 0 ? 60 : 660, 135, 345, 270);
        // inpTx[1] is looked up when Enter is pressed, not here, so the year box can refer to the
        // month box before it has been appended. Enter in the month box keeps the focus there.
        NyuryokuLook::onEnter(box, [this] { inpTx[1]->setFocus(); });
        if (i == 0)
            SuutiTx::attach(box, SuutiRule::Kind::Seisu, QStringLiteral("年"));
        else
            SuutiTx::attach(box, SuutiRule::Kind::Tuki, QStringLiteral("月"));
        inpTx.append(box);
    }
    NyuryokuLook::label(QStringLiteral("年"), MainFrame, 435, 195, 200);
    NyuryokuLook::label(QStringLiteral("月"), MainFrame, 1080, 180, 200);
    tcbCmb = new QComboBox(MainFrame);
    tcbCmb->setObjectName(QStringLiteral("tcbCmb"));
    TwipGeometry::place(tcbCmb, 1350, 120, 1185, 300);
    tcbCmb->addItems(TcbLogFile::periods());
    // Starts with no period chosen, so the combo box does not suggest one that the year and month
    // boxes do not hold.
    tcbCmb->setCurrentIndex(-1);
    // activated is emitted when the user picks an item, not when code changes the index, so the
    // reset above does not reach tcbCmb_Click.
    connect(tcbCmb, &QComboBox::activated, this, &IbaragiSyukeiForm::tcbCmb_Click);
    QStringList captions;
    // The options follow the order of doctors, because TcbTyusyutuProc uses the chosen option's
    // index to look up the surname; "全員" therefore has to come after them.
    for (const QString& surname : doctors)
        captions.append(IbaragiSyukei::caption(surname));
    captions.append(QStringLiteral("全員"));
    DocOp = NyuryokuLook::options(MainFrame, QStringLiteral("DocOp"), captions, 2595, 135, 1185);
}

void IbaragiSyukeiForm::buildSubFrame()
{
    SubFrame = new QGroupBox(this);
    TwipGeometry::place(SubFrame, 7035, 165, 4965, 510);
    // Each date style as wide as its mark and caption; "日付" stands a little to the left so
    // that the four fit inside the frame.
    const int left[] = {1575, 2595, 3240, 4110, 4920};
    const QStringList styles{QStringLiteral("ノーマル"), QStringLiteral("H**"), QStringLiteral("平成**"), QStringLiteral("令和*")};
    DateOp = new OptionArray(SubFrame);
    for (int i = 0; i < styles.size(); ++i) {
        QRadioButton* b = DateOp->add(styles.at(i), SubFrame);
        b->setObjectName(QStringLiteral("DateOp%1").arg(i));
        // The width runs up to the next left edge: the first is 2595 - 1575 = 1020 twips. The
        // fifth entry of left is just the right edge of the fourth button, 4920 - 4110 = 810.
        TwipGeometry::place(b, left[i], 180, left[i + 1] - left[i], 270);
    }
    NyuryokuLook::label(QStringLiteral("日付"), SubFrame, 1200, 180, 360);
}

void IbaragiSyukeiForm::buildGrid()
{
    const ColorSetInfo& colors = SharedState::get().ColorSet;
    SyukeiGrid = new FlexGrid(this);
    SyukeiGrid->setObjectName(QStringLiteral("SyukeiGrid"));
    TwipGeometry::place(SyukeiGrid, 50, 900, SyukeiWidth - 200, 9845);
    SyukeiGrid->setCols(IbaragiSyukei::ColCount);
    // Blank rows for the first display; either extraction replaces them through clearGrid().
    SyukeiGrid->setRows(50);
    SyukeiGrid->setFixedRows(1);
    SyukeiGrid->setFixedCols(1);
    SyukeiGrid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    SyukeiGrid->setBackColorSel(ColorSetInfo::GridFixedBackColor());
    SyukeiGrid->setBackColorBkg(colors.BaseBackColor);
    SyukeiGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    SyukeiGrid->setRowHeightTwips(0, 800);
    SyukeiGrid->setDefaultRowHeightTwips(300);
    SyukeiGrid->setWordWrap(true);
    for (int c = 0; c < IbaragiSyukei::ColCount; ++c) {
        const IbaragiSyukei::Column& column = IbaragiSyukei::columns().at(c);
        SyukeiGrid->setColWidthTwips(c, column.width);
        SyukeiGrid->setColAlignment(c, alignment(column.align));
        SyukeiGrid->setTextMatrix(0, c, QString::fromUtf16(column.heading));
    }
    connect(SyukeiGrid, &FlexGrid::gridClick, this, [this](int row, int) { SyukeiGrid_Click(row); });
}

void IbaragiSyukeiForm::clearGrid()
{
    // Keeps row 0, the headings.
    SyukeiGrid->setRows(1);
}

// Appends one row below the last. After clearGrid() rows() is 1, so the first record lands in row
// 1. Cells beyond the last column are dropped.
void IbaragiSyukeiForm::addRow(const QStringList& cells)
{
    const int r = SyukeiGrid->rows();
    SyukeiGrid->setRows(r + 1);
    for (int c = 0; c < cells.size() && c < IbaragiSyukei::ColCount; ++c)
        SyukeiGrid->setTextMatrix(r, c, cells.at(c));
}

IbaragiSyukei::Period IbaragiSyukeiForm::period() const
{
    return {SharedUtil::Trim(inpTx[0]->text()), SharedUtil::Trim(inpTx[1]->text())};
}

void IbaragiSyukeiForm::CmdGd_Click(int index)
{
    switch (index) {
    case Modoru: accept(); break;
    case Zen:
        // The confirmation is asked only when the input boxes have passed their check.
        if (!SuutiTx::refused(this) && MsgBox::ask(QStringLiteral("全抽出を実行します。"), QStringLiteral("全抽出")))
            ZenTyusyutuProc();
        break;
    case Excel:
        // Stops one column before LogCol, so the raw log line is not copied with the visible data.
        ExcelClipTransfer(*SyukeiGrid, 0, IbaragiSyukei::LogCol - 1);
        SyukeiGrid->clearSelection();
        break;
    case Tcb:
        if (!SuutiTx::refused(this))
            TcbTyusyutuProc();
        break;
    case Sakujyo: deleteLog(); break;
    default: break;
    }
}

// Splits a chosen period over the two boxes: "2024年5月" gives "2024" from before the "年", and "5月"
// after it, which becomes "5" once "月" is removed. An item without "年" changes nothing.
void IbaragiSyukeiForm::tcbCmb_Click(int index)
{
    const QString text = tcbCmb->itemText(index);
    if (!text.contains(QStringLiteral("年")))
        return;
    inpTx[0]->setText(text.section(QStringLiteral("年"), 0, 0));
    inpTx[1]->setText(text.section(QStringLiteral("年"), 1).remove(QStringLiteral("月")));
    inpTx[1]->setFocus();
}

void IbaragiSyukeiForm::ZenTyusyutuProc()
{
    const IbaragiSyukei::Period p = period();
    if (const TiryoboNotice n = IbaragiSyukei::missing(p)) {
        notice(n);
        return;
    }
    // A month that is not taken ends the run without a message and leaves the grid as it was.
    if (!IbaragiSyukei::monthTaken(p.month))
        return;
    QStringList reports;
    {
        // The guard sits in a block of its own so that it is released before the message about
        // skipped files opens.
        const SyoriTyuGuard guard(this);
        SagyoGd->setText(QStringLiteral("抽出中･･････"));
        SagyoGd->show();
        // Lets the working label appear before the extraction occupies the event loop.
        QApplication::processEvents();
        const QList<QStringList> rows = IbaragiSyukei::ZenTyusyutuProc(
            SharedState::get().KarteFileList.names(), p, doctors, DocOp->chosen(), nullptr, &reports);
        clearGrid();
        // Column 0 gets a running number from 1, so the extracted cells start in column 1.
        for (int i = 0; i < rows.size(); ++i)
            addRow(QStringList{QString::number(i + 1)} + rows.at(i));
        SagyoGd->hide();
    }
    if (!reports.isEmpty())
        MsgBox::show(QStringLiteral("次のファイルを飛ばしました。\n") + reports.join(QLatin1Char('\n')),
                     QStringLiteral("確認"));
}

void IbaragiSyukeiForm::TcbTyusyutuProc()
{
    // Emptied before any check, so that after a failed extraction deleteLog() finds no lines from
    // an earlier one.
    TcbLogLines.clear();
    const IbaragiSyukei::Period p = period();
    const int chosen = DocOp->chosen();
    // The surname stays empty for "全員" and when no option is chosen; logShown() receives it as the
    // filter.
    const QString surname = chosen >= 0 && chosen < IbaragiSyukei::Zenin ? doctors.value(chosen) : QString();
    if (const TiryoboNotice n = IbaragiSyukei::missing(p)) {
        notice(n);
        return;
    }
    TcbLogPath = TcbLogFile::path(p.year, p.month);
    // Cleared before the log is read, so a missing or unreadable log leaves an empty grid instead
    // of the previous month's rows.
    clearGrid();
    const TcbLogFile::Log log = TcbLogFile::read(TcbLogPath);
    SagyoGd->hide();
    if (log.status == TcbLogFile::Status::Missing) {
        MsgBox::show(QStringLiteral("%1年%2月の印刷済データはありません。").arg(p.year, p.month), QStringLiteral("確認"));
        return;
    }
    if (log.status == TcbLogFile::Status::Error) {
        MsgBox::show(log.errorText, QStringLiteral("確認"));
        return;
    }
    // All lines are kept, including those the doctor filter hides; the filter affects the grid
    // alone.
    TcbLogLines = log.lines;
    for (const QString& line : TcbLogLines) {
        if (IbaragiSyukei::logShown(line, surname))
            addRow(IbaragiSyukei::logRow(line, DateOp->chosen()));
    }
}

// Rewrites column 0 of the whole grid, so at most one row carries the mark and earlier contents of
// that column, such as running numbers, are replaced.
void IbaragiSyukeiForm::SyukeiGrid_Click(int row)
{
    for (int r = 0; r < SyukeiGrid->rows(); ++r)
        SyukeiGrid->setTextMatrix(r, 0, r == row ? QStringLiteral("○") : QString());
}

void IbaragiSyukeiForm::deleteLog()
{
    if (!MsgBox::ask(QStringLiteral("選択行(○が付いた行)を削除します。\n削除後は、再度「印刷済抽出」を実行しても表示されません。"),
                     QStringLiteral("削除")))
        return;
    if (TcbLogLines.isEmpty()) {
        MsgBox::show(QStringLiteral("抽出されていません(削除できるのは「印刷済抽出」のみです。)"), QStringLiteral("確認"));
        return;
    }
    QString line;
    // Starts below the headings, so a mark on row 0 is ignored, and stops at the first marked row
    // that has a log line.
    for (int r = 1; r < SyukeiGrid->rows() && line.isEmpty(); ++r) {
        if (SyukeiGrid->textMatrix(r, 0) == QStringLiteral("○"))
            line = SyukeiGrid->textMatrix(r, IbaragiSyukei::LogCol);
    }
    if (line.isEmpty()) {
        MsgBox::show(QStringLiteral("行が選択されていません。"), QStringLiteral("確認"));
        return;
    }
    // Confirms that the grid's text still matches a line of the last extraction before the log
    // file is touched.
    const qsizetype at = TcbLogLines.lastIndexOf(line);
    if (at < 0) {
        MsgBox::show(QStringLiteral("削除できません。"), QStringLiteral("確認"));
        return;
    }
    QString error;
    // Uses the path stored by the last extraction, so editing the year or month since then does
    // not direct the deletion to another log.
    if (!TcbLogFile::remove(TcbLogPath, line, &error)) {
        MsgBox::show(error, QStringLiteral("削除"));
        return;
    }
    // Reads the log again so that grid and TcbLogLines match the file; this takes the period and
    // doctor selected now.
    TcbTyusyutuProc();
}
