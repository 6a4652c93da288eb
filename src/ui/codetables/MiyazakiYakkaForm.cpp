/*
 * Shows the two Miyazaki tables held in memory on two pages of one dialog, switched by a pair of
 * radio buttons. The constructor builds the window, fills both grids and then checks the first
 * button, whose signal brings up the drug page. A drug's price reaches YakkaGd in two ways: by a
 * click on its row, or by its code typed into inpTx and Enter. Sorting only reorders the grid's
 * rows; the tables are read and never changed.
 */
#include "ui/codetables/MiyazakiYakkaForm.h"

#include "core/codetables/CodeFileFormat.h"
#include "core/common/SharedState.h"

#include "ui/codetables/CodeGridRows.h"
#include "ui/codetables/CodeWindowLook.h"
#include "ui/common/CodeTx.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
using Col = FlexGrid::Column;
constexpr auto ColLeft = FlexGrid::AlignLeft;
constexpr auto ColCentre = FlexGrid::AlignCenter;

const QList<Col> kDrugColumns{{"*", 450, ColCentre}, {"分類", 600, ColCentre}, {"コード", 570, ColCentre}, {"名称", 2500, ColLeft},
                              {"規格", 2500, ColLeft}, {"定量", 750, ColCentre}, {"単位", 500, ColCentre}, {"薬価", 750, ColCentre}};
const QList<Col> kFeeColumns{{"分類", 650, ColCentre}, {"コード", 570, ColCentre}, {"名称", 3200, ColLeft}, {"適用", 2700, ColLeft},
                             {"B点数", 750, ColCentre}};
// Positions in kDrugColumns counted from 0: コード is 2 and 薬価 is 7. Sorting, lookup and click all
// use them, so a column inserted further left must shift both.
const int kCodeCol = 2;
const int kPriceCol = 7;
} // namespace

MiyazakiYakkaForm::MiyazakiYakkaForm(QWidget* parent) : QDialog(parent)
{
    buildWindow();
    fillGrids();
    // Has to follow buildWindow: both page frames start hidden, and it is this button's toggled
    // signal that shows the first.
    BunruiOp[0]->setChecked(true);
}

void MiyazakiYakkaForm::buildWindow()
{
    setObjectName(QStringLiteral("MiyazakiYakkaForm"));
    // Without further hints CustomizeWindowHint leaves the window no title bar or close button,
    // hence the 閉る label.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    const QColor back = SharedState::get().ColorSet.DialogBackColor;
    WidgetColor::setBackColor(this, back);
    TwipGeometry::resize(this, 9435, 9765);
    CodeWindowLook::titleLabel(QStringLiteral("薬価・診療費"), this, 165, 60)->setObjectName("TitleGd");
    CodeWindowLook::greyRule(this, 0, 285, 9240);
    CmdGd = new LabelButtonArray(this);
    CmdGd->setHoverColor(Qt::black);  // the viewer's close label does not light up
    LabelButton* close = CmdGd->add(QStringLiteral("閉る"), 0, this);
    close->setObjectName(QStringLiteral("CmdGd0"));
    close->setFont(CodeWindowLook::commandFont(true));
    close->adjustSize();
    close->move(TwipGeometry::px(8745), TwipGeometry::px(45));
    connect(CmdGd, &LabelButtonArray::clicked, this, &MiyazakiYakkaForm::CmdGd_Click);
    TojiruCmd::set(this, close);

    const QStringList captions{"薬価", "診療"};
    const int lefts[] = {360, 1755};
    for (int i = 0; i < 2; ++i) {
        auto* op = new QRadioButton(captions.at(i), this);
        op->setObjectName(QStringLiteral("BunruiOp%1").arg(i));
        WidgetColor::setBackColor(op, back);
        op->move(TwipGeometry::px(lefts[i]), TwipGeometry::px(405));
        op->adjustSize();
        // A switch raises toggled on both buttons, the one going off and the one going on. That
        // does no harm, since BunruiOp_Click reads both states and gives the same result each
        // time.
        connect(op, &QRadioButton::toggled, this, [this, i] { BunruiOp_Click(i); });
        BunruiOp[i] = op;

        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("WakuFrame%1").arg(i));
        WidgetColor::setBackColor(frame, back);
        TwipGeometry::place(frame, 120, 720, i == 0 ? 12285 : 9000, 8760);
        frame->hide();
        WakuFrame[i] = frame;

        auto* grid = new FlexGrid(frame);
        grid->setObjectName(QStringLiteral("DataGrid%1").arg(i));
        grid->setFixedCols(0);
        connect(grid, &FlexGrid::gridClick, this, [this, i] { DataGrid_Click(i); });
        DataGrid[i] = grid;
    }
    buildDrugPage();
    buildFeePage();
}

void MiyazakiYakkaForm::buildDrugPage()
{
    QFrame* f = WakuFrame[0];
    const QColor back = SharedState::get().ColorSet.DialogBackColor;
    CodeWindowLook::label(QStringLiteral("【登録済一覧】"), f, 200, 200)->setObjectName("Label1_4");
    SortCh = new QCheckBox(QStringLiteral("コード順"), f);
    SortCh->setObjectName(QStringLiteral("SortCh"));
    WidgetColor::setBackColor(SortCh, back);
    SortCh->move(TwipGeometry::px(1680), TwipGeometry::px(210));
    SortCh->adjustSize();
    connect(SortCh, &QCheckBox::clicked, this, &MiyazakiYakkaForm::SortCh_Click);

    inpTx = new QLineEdit(f);
    inpTx->setObjectName(QStringLiteral("inpTx1"));
    TwipGeometry::place(inpTx, 2820, 150, 870, 270);
    // No code longer than four characters can be typed for the lookup.
    inpTx->setMaxLength(4);
    inpTx->setAlignment(Qt::AlignCenter);
    CodeTx::attach(inpTx);
    inpTx->installEventFilter(this);

    // "*" stands until a first price is shown; a code that is not found gives "?" instead.
    YakkaGd = CodeWindowLook::label(QStringLiteral("*"), f, 3960, 225);
    YakkaGd->setObjectName(QStringLiteral("YakkaGd"));
    YakkaGd->setAlignment(Qt::AlignCenter);
    WidgetColor::setBackColor(YakkaGd, back);

    // setupGrid comes first because the width needed for placing the grid is its result.
    const int width = CodeWindowLook::setupGrid(DataGrid[0], kDrugColumns, true);
    TwipGeometry::place(DataGrid[0], 195, 450, width, 8145);
}

void MiyazakiYakkaForm::buildFeePage()
{
    CodeWindowLook::label(QStringLiteral("【登録済一覧】"), WakuFrame[1], 200, 200)->setObjectName("Label1_5");
    const int width = CodeWindowLook::setupGrid(DataGrid[1], kFeeColumns, true);
    TwipGeometry::place(DataGrid[1], 240, 480, width, 8145);
}

void MiyazakiYakkaForm::fillGrids()
{
    const CodeTables& tables = SharedState::get().Tables;
    CodeGridRows::fill(*DataGrid[0], CodeFileFormat::miyazakiViewDrugRows(tables.YakkaMiyazakiTable));
    // fill writes the rows in the order it is given, so sorting has to follow it.
    sortDrugs();
    CodeGridRows::fill(*DataGrid[1], CodeFileFormat::miyazakiViewFeeRows(tables.SinryoMiyazakiTable));
}

// The key columns run from firstKey to 薬価: 0 to 7 normally, 2 to 7 with コード順 ticked, so that the
// "*" and 分類 columns no longer come before the code.
void MiyazakiYakkaForm::sortDrugs()
{
    FlexGrid* grid = DataGrid[0];
    const int firstKey = SortCh->isChecked() ? kCodeCol : 0;
    grid->sortRows(1, grid->rows() - 1, firstKey, kPriceCol, FlexGrid::SortGenericAscending);
}

// The index is not needed: each page simply follows the state of its own button.
void MiyazakiYakkaForm::BunruiOp_Click(int)
{
    for (int i = 0; i < 2; ++i)
        WakuFrame[i]->setVisible(BunruiOp[i]->isChecked());
}

void MiyazakiYakkaForm::SortCh_Click()
{
    sortDrugs();
}

// Only the drug grid has a price to show, so clicks on the fee grid are ignored, and so is the
// heading row.
void MiyazakiYakkaForm::DataGrid_Click(int index)
{
    FlexGrid* grid = DataGrid[0];
    if (index != 0 || grid->row() < 1)
        return;
    YakkaGd->setText(grid->textMatrix(grid->row(), kPriceCol));
    YakkaGd->adjustSize();
}

void MiyazakiYakkaForm::inpTx_KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    QString price = QStringLiteral("?");
    const FlexGrid* grid = DataGrid[0];
    // The code must match exactly. The loop runs on after a hit, so with a code listed twice the
    // lower row in the present order gives the price.
    for (int r = 1; r < grid->rows(); ++r)
        if (grid->textMatrix(r, kCodeCol) == inpTx->text())
            price = grid->textMatrix(r, kPriceCol);
    YakkaGd->setText(price);
    YakkaGd->adjustSize();
    // The code stays selected, so the next one typed replaces it.
    inpTx->selectAll();
    inpTx->setFocus();
}

void MiyazakiYakkaForm::CmdGd_Click(int index)
{
    if (index == 0)
        done(0);
}

// Sees the code box's events before the box does. Enter is used up by the lookup; any other key
// returns false and is typed as usual.
bool MiyazakiYakkaForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == inpTx && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        inpTx_KeyDown(key);
        return key == Qt::Key_Return || key == Qt::Key_Enter;  // Enter gives no character
    }
    // Selecting waits for the release because the press sets the cursor and would undo a selection
    // made earlier.
    if (watched == inpTx && event->type() == QEvent::MouseButtonRelease) {
        inpTx->selectAll();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}
