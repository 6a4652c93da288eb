/*
 * Edits the drug, fee and house-call code tables on three pages and writes them back to their
 * files. Each page has a grid and one editor box laid over the cell being edited; CellEditRule
 * decides which cells open and what a key or a typed text does. Typed text goes into the grid at
 * once, so the grid is what the saves read. Each reading is kept together with the lines an
 * unedited table would give, and writeCodeFile hands both to the file's write-back. The miyazaki
 * flag, fixed at opening, selects columns, files and save methods.
 */
#include "ui/codetables/YakkaTourokuForm.h"

#include "core/codetables/CellEditRule.h"
#include "core/codetables/CodeFileFormat.h"
#include "core/codetables/CodeTableSearch.h"
#include "core/common/CodeTableLoader.h"
#include "core/common/FileAccess.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/common/TourokuCheck.h"

#include "ui/codetables/CodeGridRows.h"
#include "ui/codetables/CodeWindowLook.h"
#include "ui/common/CellTx.h"
#include "ui/common/CodeTx.h"
#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/ImeKakutei.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {
using Col = FlexGrid::Column;
constexpr auto AlignL = FlexGrid::AlignLeft;
constexpr auto AlignC = FlexGrid::AlignCenter;

// The cells are addressed by number throughout, so the order here is binding. Column 5 has no
// heading but is used: F12 takes its text in inpTx_KeyDown.
const QList<Col> tourokuDrugColumns{{"分類", 600, AlignC}, {"名称", 4300, AlignL}, {"規格", 3000, AlignL},
                                    {"定量", 750, AlignC}, {"単位", 500, AlignC}, {"", 500, AlignC},
                                    {"現薬価", 900, AlignC}, {"", 0, AlignL}};
const QList<Col> tourokuFeeColumns{{"", 350, AlignC}, {"種別", 4000, AlignL}, {"B点", 850, AlignC},
                                   {"A点", 850, AlignC}};
const QList<Col> kHouseColumns{{"*", 1800, AlignL}, {"分類", 2000, AlignC}, {"B点", 600, AlignL},
                               {"A点", 600, AlignC}};
// コード stands at column 2 here, where the common layout has 規格, and the price at 8 instead of 6.
const QList<Col> kDrugMiyazakiColumns{{"*", 450, AlignC}, {"分類", 600, AlignC}, {"コード", 570, AlignC},
                                      {"名称", 3500, AlignL}, {"規格", 3000, AlignL}, {"定量", 750, AlignC},
                                      {"単位", 500, AlignC}, {"", 50, AlignC}, {"現薬価", 950, AlignC}};
const QList<Col> kFeeMiyazakiColumns{{"分類", 650, AlignC}, {"コード", 570, AlignC}, {"名称", 2800, AlignL},
                                     {"適用", 3000, AlignL}, {"", 50, AlignC}, {"B点", 750, AlignC}};

// The position in this list is the section number; the section's file and its table in memory are
// numbered one higher, so 文書 is 0 here and 1 there.
const QStringList kKubunCaptions{"文書", "処置", "検査", "手術", "指導", "入院", "診察", "注射", "薬治"};
const int kDrugCarryCol = 7;  // hidden: field 3 of the drug line

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

YakkaTourokuForm::YakkaTourokuForm(QWidget* parent) : QDialog(parent)
{
    // Must come before buildWindow, which picks columns and visible buttons by it.
    miyazaki = CodeTableLoader::isMiyazaki(SharedState::get().ken);
    buildWindow();
    BunruiOp[0]->setChecked(true);
    if (miyazaki) {
        YakkaMiyazakiReadProc();
        SinryoMiyazakiReadProc();
    } else {
        YakkaCodeReadProc();
        // Section 0 is the one buildFeePage has checked without a signal, so it is loaded here by
        // hand.
        SinryoKubunSetProc(0);
        LenCodeReadProc();
    }
}

YakkaTourokuForm::~YakkaTourokuForm()
{
    ImeKakutei::release(this);
}

// ---- building -------------------------------------------------------------------------------

void YakkaTourokuForm::buildWindow()
{
    setObjectName(QStringLiteral("YakkaTourokuForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.DialogBackColor);
    TwipGeometry::place(this, 0, 750, 12795, 11235);
    setFixedSize(size());
    CmdGd = new LabelButtonArray(this);
    if (SharedState::get().ColorSet.HoverColor.isValid())
        CmdGd->setHoverColor(SharedState::get().ColorSet.HoverColor);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &YakkaTourokuForm::CmdGd_Click);
    // The three pages are made first because the build methods below put their labels and buttons
    // on the frames, and layoutGrids needs the grids.
    for (int k = 0; k < 3; ++k)
        page(k);
    buildTop();
    buildDrugPage();
    buildFeePage();
    buildHousePage();
    layoutGrids();
}

// Makes page k once, with its frame, grid and hidden editor, and afterwards just returns the
// frame. The editor is a child of the frame and not of the grid, so it neither scrolls with the
// grid nor shares its coordinates.
QFrame* YakkaTourokuForm::page(int k)
{
    if (WakuFrame[k])
        return WakuFrame[k];
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("WakuFrame%1").arg(k));
    WidgetColor::setBackColor(frame, SharedState::get().ColorSet.DialogBackColor);
    TwipGeometry::place(frame, 120, 720, 12285, 10350);
    frame->setVisible(k == 0);
    CmdGd->resetOn(frame);
    WakuFrame[k] = frame;

    auto* grid = new FlexGrid(frame);
    grid->setObjectName(QStringLiteral("DataGrid%1").arg(k));
    // Mouse events of a scroll area arrive at its viewport, so the filter that guards the fixed
    // cells has to sit there.
    grid->viewport()->installEventFilter(this);
    connect(grid, &FlexGrid::gridClick, this, [this, k] { DataGrid_Click(k); });
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &YakkaTourokuForm::DataGrid_Scroll);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &YakkaTourokuForm::DataGrid_Scroll);
    DataGrid[k] = grid;

    auto* editor = new CellTx(frame);
    editor->setObjectName(QStringLiteral("inpTx%1").arg(k));
    editor->setFrame(false);
    QPalette p = editor->palette();
    p.setColor(QPalette::Base, CodeWindowLook::CellEditorBackColor);
    editor->setPalette(p);
    editor->setAlignment(Qt::AlignCenter);
    editor->hide();
    editor->installEventFilter(this);
    // The signal brings the row and column of the edited cell, so the text lands there even if the
    // grid's current cell is another by then.
    connect(editor, &CellTx::cellEdited, this, [this, k](int row, int col, const QString& text) {
        inpTx_Change(k, row, col, text);
    });
    // The input method follows the cell: on for a text cell, off for a number (openEditor).
    CodeTx::inputMethodOff(editor);
    inpTx[k] = editor;
    return frame;
}

void YakkaTourokuForm::buildTop()
{
    CodeWindowLook::titleLabel(QStringLiteral("薬価・診療費"), this, 165, 60)->setObjectName("TitleGd0");
    CodeWindowLook::greyRule(this, 0, 330, 12700);
    auto* opFrame = new QFrame(this);
    opFrame->setObjectName(QStringLiteral("OpFrame"));
    WidgetColor::setBackColor(opFrame, SharedState::get().ColorSet.DialogBackColor);
    TwipGeometry::place(opFrame, 1800, 390, 3600, 300);
    const QStringList captions{"薬価", "診療点数", "往診"};
    for (int i = 0; i < 3; ++i) {
        auto* op = new QRadioButton(captions.at(i), opFrame);
        op->setObjectName(QStringLiteral("BunruiOp%1").arg(i));
        TwipGeometry::place(op, i * 1200, 0, 1150, 300);
        // Only the button going on acts, so one switch calls BunruiOp_Click once.
        connect(op, &QRadioButton::toggled, this, [this, i](bool on) { if (on) BunruiOp_Click(i); });
        BunruiOp[i] = op;
    }
    // Without its button the house-call page cannot be reached, and the constructor does not load
    // its table in that case.
    BunruiOp[2]->setVisible(!miyazaki);
    KensakuTx = new QLineEdit(this);
    KensakuTx->setObjectName(QStringLiteral("KensakuTx"));
    TwipGeometry::place(KensakuTx, 1800, 30, 2400, 285);
    KensakuTx->installEventFilter(this);
    command(7, QStringLiteral("検索"), this, 4350, 60);
    command(0, QStringLiteral("閉る"), this, 12150, 60);
    TojiruCmd::set(this, CmdGd->at(0));
    CodeWindowLook::label(QStringLiteral("※切替前に「登録実行」必須"), this, 5700, 420)->setObjectName("Label1_2");
}

// index is the number CmdGd_Click switches on, so it must be unique across all pages. The closing
// and registering commands are set in bold.
void YakkaTourokuForm::command(int index, const QString& caption, QWidget* parent, int left, int top)
{
    LabelButton* b = CmdGd->add(caption, index, parent);
    b->setObjectName(QStringLiteral("CmdGd%1").arg(index));
    b->setFont(CodeWindowLook::commandFont(index == 0 || caption == QStringLiteral("登録実行")));
    b->setAlignment(Qt::AlignCenter);
    b->move(TwipGeometry::px(left), TwipGeometry::px(top));
    DialogLook::fitToText(b);
}

void YakkaTourokuForm::commandRow(int k, int top, const QList<std::pair<int, QString>>& commands)
{
    // Commands stand 1300 twips apart: at 2200, 3500 and 4800.
    int left = 2200;
    for (const auto& [index, caption] : commands) {
        command(index, caption, WakuFrame[k], left, top);
        left += 1300;
    }
}

void YakkaTourokuForm::buildDrugPage()
{
    QFrame* f = WakuFrame[0];
    CodeWindowLook::label(QStringLiteral("【登録済一覧】"), f, 195, 180);
    // The same caption has its own number on each page: 登録実行 is 1, 2 or 15. CmdGd_Click therefore
    // knows the page without asking which one is shown.
    commandRow(0, 180, {{1, "登録実行"}, {4, "上行コピー"}, {6, "行追加(下)"}});
    CodeWindowLook::label(QStringLiteral("※新規追加は、該当位置をクリック後「行追加（下）」をクリックします。"),
                          f, 195, 8700);
    CodeWindowLook::label(QStringLiteral("※名称を空白にすると、登録されません。（削除される）"), f, 195, 8980);
}

void YakkaTourokuForm::buildFeePage()
{
    QFrame* f = WakuFrame[1];
    for (int i = 0; i < 9; ++i) {
        auto* op = new QRadioButton(kKubunCaptions.at(i), f);
        op->setObjectName(QStringLiteral("SinryiOp%1").arg(i));
        WidgetColor::setBackColor(op, SharedState::get().ColorSet.DialogBackColor);
        TwipGeometry::place(op, 60 + i * 900, 60, 850, 300);
        // The Miyazaki fee table is a single file without sections, so there is nothing to choose.
        op->setVisible(!miyazaki);
        connect(op, &QRadioButton::toggled, this, [this, i](bool on) { if (on) SinryiOp_Click(i); });
        SinryiOp[i] = op;
    }
    {
        // With its signal on, this check would run SinryiOp_Click while the window is still being
        // built.
        const QSignalBlocker blocker(SinryiOp[0]);
        SinryiOp[0]->setChecked(true);
    }
    CodeWindowLook::label(QStringLiteral("【登録済一覧】"), f, 60, 480);
    commandRow(1, 480, {{2, "登録実行"}, {14, "上行コピー"}, {9, "行追加(下)"}});
}

void YakkaTourokuForm::buildHousePage()
{
    CodeWindowLook::label(QStringLiteral("【登録済一覧】"), WakuFrame[2], 150, 180);
    commandRow(2, 180, {{15, "登録実行"}, {13, "行追加(下)"}});
}

void YakkaTourokuForm::layoutGrids()
{
    FlexGrid* drug = DataGrid[0];
    FlexGrid* fee = DataGrid[1];
    FlexGrid* house = DataGrid[2];
    if (miyazaki) {
        TwipGeometry::place(drug, 195, 450, CodeWindowLook::setupGrid(drug, kDrugMiyazakiColumns, true), 8145);
        TwipGeometry::place(fee, 60, 900, CodeWindowLook::setupGrid(fee, kFeeMiyazakiColumns, true), 8145);
    } else {
        TwipGeometry::place(drug, 195, 450, CodeWindowLook::setupGrid(drug, tourokuDrugColumns, true), 8145);
        // Hidden rather than left out: the column still goes through the grid, so the save gets
        // back the field it carries.
        drug->setColumnHidden(kDrugCarryCol, true);
        TwipGeometry::place(fee, 60, 750, CodeWindowLook::setupGrid(fee, tourokuFeeColumns, true), 9275);
        fee->setRowHeightTwips(0, 300);
        fee->setHighLight(FlexGrid::HighLightNever);
    }
    // The fee grid's first column is fixed in both layouts. eventFilter goes by this number when
    // it refuses clicks.
    fee->setFixedCols(1);
    drug->setFixedCols(0);
    house->setFixedCols(0);
    TwipGeometry::place(house, 150, 480, CodeWindowLook::setupGrid(house, kHouseColumns, false), 9645);
}

// ---- events ---------------------------------------------------------------------------------

bool YakkaTourokuForm::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    // A key acts at its press (the door of the keys lets no press of the input method's through).
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int k = 0; k < 3; ++k) {
            if (watched != inpTx[k])
                continue;
            inpTx_KeyDown(k, key);
            // Apart from Down, the key goes on to the editor after inpTx_KeyDown has seen it.
            return key == Qt::Key_Down;  // the editor keeps the focus on Down
        }
        if (watched == KensakuTx)
            KensakuTx_KeyDown(key);
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // A fixed cell (a heading, the fee grid's first column) never becomes the current cell.
        for (FlexGrid* grid : DataGrid) {
            if (watched != grid->viewport())
                continue;
            // The event's position and indexAt both refer to the viewport. A click below the last
            // row finds no cell and is let through.
            const QModelIndex at = grid->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            return at.isValid() && (at.row() < grid->fixedRows() || at.column() < grid->fixedCols());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog would close on Escape without the question that command 0 asks.
void YakkaTourokuForm::keyPressEvent(QKeyEvent* event)
{
    // The register is left only through "閉る".
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void YakkaTourokuForm::CmdGd_Click(int index)
{
    // Runs before any command, so that a word still being converted lands in its cell and the save
    // or copy below sees it.
    hideEditors();
    switch (index) {
    case 0:
        // Asked at every closing, whether or not anything was changed.
        if (MsgBox::ask(QStringLiteral("終了しますか？"), QStringLiteral("保存確認"), MsgBox::OkCancel)) {
            done(0);
        }
        break;
    case 1:
        miyazaki ? YakkaMiyazakiSaveProc() : YakkaCodeSaveProc();
        break;
    case 2:
        if (MsgBox::ask(QStringLiteral("診療点数を登録します。"), QStringLiteral("登録"), MsgBox::OkCancel))
            miyazaki ? SinryoMiyazakiSaveProc() : SinryoCodeSaveProc();
        break;
    case 4: uegyoCopy(0); break;
    case 6: gyoTuika(0); break;
    case 7: kensaku(); break;
    case 9: gyoTuika(1); break;
    case 14: uegyoCopy(1); break;
    case 15:
        if (!miyazaki && MsgBox::ask(QStringLiteral("往診点数を登録します。"), QStringLiteral("登録"), MsgBox::OkCancel))
            LenCodeSaveProc();
        break;
    default: break;  // 13: the house-call page adds no rows
    }
}

// Only changes what is visible: unsaved edits on the other pages stay in their grids.
void YakkaTourokuForm::BunruiOp_Click(int index)
{
    for (int k = 0; k < 3; ++k)
        WakuFrame[k]->setVisible(k == index);
}

void YakkaTourokuForm::SinryiOp_Click(int index)
{
    // Reading the section already shown would throw away its edits.
    if (index == kubunShown)
        return;
    if (!confirmDiscardFee()) {
        // The new button is already on when this runs, so a refusal has to put the old one back.
        // The block keeps that from starting another switch; the button going off does signal, but
        // its handler acts only on going on.
        const QSignalBlocker blocker(SinryiOp[kubunShown]);
        SinryiOp[kubunShown]->setChecked(true);
        return;
    }
    SinryoKubunSetProc(index);
}

bool YakkaTourokuForm::confirmDiscardFee()
{
    // Compares texts, so a value changed and typed back counts as unchanged, while an added row
    // counts as a change even when empty.
    if (CodeGridRows::rows(*DataGrid[1]) == feeRowsShown)
        return true;
    return MsgBox::ask(QStringLiteral("「%1」の変更は登録されていません。\r\n切り替えると変更は失われます。切り替えますか？")
                           .arg(kKubunCaptions.value(kubunShown)),
                       QStringLiteral("保存確認"), MsgBox::OkCancel, MsgBox::Exclamation);
}

int YakkaTourokuForm::shownPage() const
{
    for (int k = 0; k < 3; ++k)
        if (BunruiOp[k]->isChecked())
            return k;
    return 0;
}

// ---- search ---------------------------------------------------------------------------------

void YakkaTourokuForm::scrollToRows(FlexGrid* grid, const QList<int>& rows)
{
    // Each hit is moved to the top in turn, so the grid ends up at the last one.
    for (int r : rows)
        grid->setTopRow(r);
}

void YakkaTourokuForm::kensaku()
{
    const QString text = KensakuTx->text();
    // An empty search text counts as no hits and still gets a message.
    int count = 0;
    if (!text.isEmpty()) {
        FlexGrid* grid = DataGrid[shownPage()];
        const QList<int> hits = CodeTableSearch::kensakuHits(CodeGridRows::rows(*grid), shownPage() == 1, text);
        scrollToRows(grid, hits);
        // The message tells the number of all hits, although the grid stays at the last.
        count = int(hits.size());
    }
    MsgBox::show(CodeTableSearch::kensakuMessage(count), QStringLiteral("確認"));
}

void YakkaTourokuForm::KensakuTx_KeyDown(int key)
{
    const QString text = KensakuTx->text();
    const int k = shownPage();
    // The house-call page has no exact search: its grid has no code column.
    if (!isEnterKey(key) || text.isEmpty() || k == 2)
        return;
    FlexGrid* grid = DataGrid[k];
    // Column 2 is コード in the Miyazaki drug grid and 規格 in the common one; column 1 is コード in the
    // Miyazaki fee grid and 種別 in the common one.
    scrollToRows(grid, CodeTableSearch::exactHits(CodeGridRows::rows(*grid), k == 0 ? 2 : 1, text));
}

// ---- cell editing ---------------------------------------------------------------------------

// The editor that a key or a "+" moves to another cell stays open.
void YakkaTourokuForm::hideEditors()
{
    for (int k = 0; k < 3; ++k) {
        // moveEditor sets movingPage for the time of a move and then back to -1, which matches no
        // page, so that all three close again.
        if (k != movingPage)
            inpTx[k]->closeCell();
    }
}

void YakkaTourokuForm::DataGrid_Scroll()
{
    // The editor lies over the grid and would stay where it is while its cell scrolls away.
    hideEditors();
}

// The editor leaves its cell (a word being converted there lands in it) for the cell the grid
// moves to, keeping the keyboard all the way, a scroll of the grid included: a box hidden and
// shown again would have the input method drop a word it has begun meanwhile, the first letter
// typed before the key that moved the editor was let go.
void YakkaTourokuForm::moveEditor(int k, int row, int col)
{
    // Set before anything else, because DataGrid_Click and the scrolling in openEditor both call
    // hideEditors and would close the editor on its way.
    movingPage = k;
    hideEditors();
    DataGrid[k]->setCurrent(row, col);
    DataGrid_Click(k);
    movingPage = -1;
    // The editor did not arrive in the target row, as when the cell there is locked. hideEditors
    // has passed it over, so it is closed here.
    if (inpTx[k]->row() != row)
        inpTx[k]->closeCell();
}

// Works from the grid's current cell and not from a mouse position, so moveEditor can use it as
// well.
void YakkaTourokuForm::DataGrid_Click(int k)
{
    hideEditors();
    FlexGrid* grid = DataGrid[k];
    const int r = grid->row();
    if (r < 1 || grid->col() < 0)
        return;
    // The column to open comes from the rule's answer and need not be the clicked one.
    const CellEditRule::Opening op = CellEditRule::opening(k, miyazaki, grid->col());
    if (op.mode == CellEditRule::Mode::Locked)
        MsgBox::show(QStringLiteral("この列は変更できません。"), QStringLiteral("確認"));
    else if (op.mode != CellEditRule::Mode::None)
        openEditor(k, r, op.col);
    // Done in every case, so a row is marked even when its cell could not be opened.
    markRow(k);
}

void YakkaTourokuForm::openEditor(int k, int r, int c)
{
    FlexGrid* grid = DataGrid[k];
    CellTx* editor = inpTx[k];
    grid->setCurrent(r, c);
    // The rule is asked again for c, since its first answer was for the clicked column.
    const CellEditRule::Opening op = CellEditRule::opening(k, miyazaki, c);
    QString text = grid->textMatrix(r, c);
    // Where the rule allows it, a price cell takes over the price from the row above. It is
    // written to the grid at once, so it counts even if nothing is typed. The last argument tells
    // the rule that the row above is the heading.
    if (CellEditRule::pricePrefill(k, miyazaki, c, text, grid->textMatrix(r, 1), r == 1)) {
        text = grid->textMatrix(r - 1, c);
        grid->setTextMatrix(r, c, text);
    }
    // The grid scrolls to the cell first: a scroll closes the editor, but for one a key moves.
    grid->scrollTo(grid->model()->index(r, c));
    editor->editCell(r, c, text);
    editor->setAttribute(Qt::WA_InputMethodEnabled, op.mode == CellEditRule::Mode::Text);
    if (op.align == CellEditRule::Align::Left)
        editor->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    else if (op.align == CellEditRule::Align::Center)
        editor->setAlignment(Qt::AlignCenter);
    // Comes after the scroll and after editCell: it reads the editor's row and column and the
    // cell's position on the screen.
    placeEditor(k);
    editor->show();
    // Either the whole text is selected and typing replaces it, or the cursor stands at the start
    // and typing goes in front of it.
    if (op.selectAll) {
        editor->selectAll();
    } else {
        editor->deselect();
        editor->setCursorPosition(0);
    }
    editor->setFocus();
}

void YakkaTourokuForm::placeEditor(int k)
{
    FlexGrid* grid = DataGrid[k];
    // The cell's place is relative to the grid and the editor's to the page frame, so the grid's
    // own position is added below.
    const QRect cell = grid->cellRect(inpTx[k]->row(), inpTx[k]->col());
    // Row 1 gives the height for every cell; it exists whenever an editor is open, since editing
    // starts at row 1.
    const int height = grid->rowHeight(1) - TwipGeometry::px(10);
    inpTx[k]->setGeometry(grid->x() + cell.x(), grid->y() + cell.y(), cell.width(), height);
}

// Colours all data rows anew instead of remembering the row marked before, so it also comes out
// right after a row has been inserted.
void YakkaTourokuForm::markRow(int k)
{
    FlexGrid* grid = DataGrid[k];
    const int current = grid->row();
    // The common fee grid's fixed first column keeps its heading colour.
    const int firstCol = k == 1 && !miyazaki ? 1 : 0;
    grid->setUpdatesEnabled(false);
    for (int r = 1; r < grid->rows(); ++r)
        for (int c = firstCol; c < grid->cols(); ++c)
            grid->setCellBackColor(r, c, r == current ? CodeWindowLook::EditRowColor : QColor(Qt::white));
    grid->setUpdatesEnabled(true);
}

// Takes typed text and the copies of uegyoCopy alike, so both go through the same rules. The
// house-call page has none and is written directly.
void YakkaTourokuForm::inpTx_Change(int k, int r, int c, const QString& text)
{
    if (r < 1 || c < 0)
        return;
    if (k == 0)
        drugChange(r, c, text);
    else if (k == 1)
        feeChange(r, c, text);
    else
        DataGrid[k]->setTextMatrix(r, c, text);
}

void YakkaTourokuForm::drugChange(int r, int c, const QString& text)
{
    FlexGrid* grid = DataGrid[0];
    // The rule sees the row above, the row itself and whether it is the first or the last, since a
    // "+" needs a row to copy from and one to move on to.
    const auto plus = CellEditRule::drugPlus(text, CodeGridRows::cells(*grid, r - 1),
                                             CodeGridRows::cells(*grid, r), c, r == 1,
                                             r == grid->rows() - 1);
    switch (plus) {
    case CellEditRule::Plus::Write:
        grid->setTextMatrix(r, c, text);
        break;
    // Takes the value from above and goes one row down: with "120" in row 3, a "+" in row 4 puts
    // "120" there and opens row 5, so a run of equal values can be filled with one key.
    case CellEditRule::Plus::CopyDown: {
        const QString above = grid->textMatrix(r - 1, c);
        inpTx[0]->setTextQuietly(above);
        grid->setTextMatrix(r, c, above);
        moveEditor(0, r + 1, c);
        break;
    }
    // The copy is refused with a message. The "+" was not written to the grid, so the editor can
    // be given the cell's text again.
    case CellEditRule::Plus::Mismatch:
        MsgBox::show(QStringLiteral("適用が違う"));
        inpTx[0]->setTextQuietly(grid->textMatrix(r, c));
        inpTx[0]->selectAll();
        break;
    case CellEditRule::Plus::Keep:
        inpTx[0]->setTextQuietly(grid->textMatrix(r, c));
        inpTx[0]->selectAll();
        break;
    }
}

void YakkaTourokuForm::feeChange(int r, int c, const QString& text)
{
    FlexGrid* grid = DataGrid[1];
    switch (CellEditRule::feePlus(text, c, r == 1, r == grid->rows() - 1)) {
    case CellEditRule::Plus::Write:
        grid->setTextMatrix(r, c, text);
        break;
    // Unlike the drug page, this copies the whole range of columns the rule names, not just the
    // one being edited, and then opens the same column one row down.
    case CellEditRule::Plus::CopyDown:
        for (int col = CellEditRule::FeePlusFirstCol; col <= CellEditRule::FeePlusLastCol; ++col)
            grid->setTextMatrix(r, col, grid->textMatrix(r - 1, col));
        inpTx[1]->setTextQuietly(grid->textMatrix(r, c));
        moveEditor(1, r + 1, c);
        break;
    default:
        break;  // a "+" that copies nothing is not written: the cell keeps its text
    }
}

// A key's press moves the editor from the cell it edits, whatever cell the grid calls current.
void YakkaTourokuForm::inpTx_KeyDown(int k, int key)
{
    const CellTx* editor = inpTx[k];
    const int r = editor->row();
    const int c = editor->col();
    // An editor that is closed or stands on no data row has no cell to move from.
    if (r < 1 || editor->isHidden())
        return;
    FlexGrid* grid = DataGrid[k];
    // Puts the text of column 5 into the editor if the rule allows it for this column. In the
    // common drug grid that is the unnamed column left of 現薬価.
    if (key == Qt::Key_F12) {
        if (CellEditRule::f12Applies(k, miyazaki, c, grid->textMatrix(r, 5)))
            inpTx[k]->setText(grid->textMatrix(r, 5));
        return;
    }
    // The rule gives no target for a key that moves nothing; it is told the last row so that it
    // can stop there.
    if (const auto to = CellEditRule::keyMove(k, miyazaki, key, r, c, grid->rows() - 1))
        moveEditor(k, to->row, to->col);
}

void YakkaTourokuForm::uegyoCopy(int k)
{
    FlexGrid* grid = DataGrid[k];
    const int r = grid->row();
    // On the first data row the row above is the heading: nothing to copy.
    const int c = grid->col();
    if (r <= 1 || c < grid->fixedCols())
        return;
    // Row 5 takes the text of row 4 in the same column, by the same route as typed text.
    inpTx_Change(k, r, c, grid->textMatrix(r - 1, c));
}

// Inserts a row below the current one and carries over its leading cells, two on the drug page and
// one on the fee page. From row 3 of the drug grid, the new row 4 starts with columns 0 and 1 of
// row 3.
void YakkaTourokuForm::gyoTuika(int k)
{
    FlexGrid* grid = DataGrid[k];
    // With no current row or the heading, r is 0: the new row becomes the first data row and
    // nothing is carried over.
    const int r = std::max(0, grid->row());
    const int c = std::max(grid->fixedCols(), grid->col());
    grid->addItem(QString(), r + 1);
    if (r >= 1) {
        const int carried = k == 0 ? 2 : 1;
        for (int col = 0; col < carried; ++col)
            grid->setTextMatrix(r + 1, col, grid->textMatrix(r, col));
    }
    // The current cell stays on the old row, so a second click inserts directly below it again.
    grid->setCurrent(r, c);
}

// ---- loading and saving ---------------------------------------------------------------------

int YakkaTourokuForm::SinryoKubunGetProc() const
{
    // The buttons exclude each other, so the order of the search does not matter; 0 is also the
    // answer when none is on. As a refused switch puts the old button back, this agrees with the
    // section shown.
    for (int i = 8; i >= 1; --i)
        if (SinryiOp[i]->isChecked())
            return i;
    return 0;
}

void YakkaTourokuForm::SinryoKubunSetProc(int index)
{
    if (index < 0 || index > 8)
        return;
    // An open editor has to let go of its cell before the rows under it are replaced.
    hideEditors();
    const TextFile file = TextFile::read(CodeTableLoader::sinryoCodePath(index + 1));
    noteReadError(file);
    // The page shows the file as it is now, which its save compares with.
    const CodeFileFormat::Rows rows = CodeFileFormat::sinryoRows(CodeTableLoader::tableOf(file.texts()));
    // The comparison lines are made from the rows in the same way as a save makes them, not taken
    // from the file's text, so that a mere difference in notation does not look like an edit.
    keepReading(file, CodeFileFormat::sinryoFileLines(CodeFileFormat::sinryoLines(rows)));
    FlexGrid* grid = DataGrid[1];
    CodeGridRows::fill(*grid, rows);
    kubunShown = index;
    // Read back from the grid instead of taken from rows: fill pads short rows with empty cells,
    // and comparing against the unpadded ones would report a change nobody made.
    feeRowsShown = CodeGridRows::rows(*grid);
}

// The common way for the drug tables and the Miyazaki fee table: rowsOf turns the file's lines
// into grid rows, linesOf turns rows into the lines a save would write.
void YakkaTourokuForm::readFileIntoGrid(const QString& path, FlexGrid* grid,
                                        QList<QStringList> (*rowsOf)(const QStringList&),
                                        QStringList (*linesOf)(const QList<QStringList>&))
{
    const TextFile file = TextFile::read(path);
    // noteReadError says nothing about a missing file, so it is reported here.
    if (file.missing())
        MsgBox::show(file.errorText, QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
    noteReadError(file);
    const QList<QStringList> rows = rowsOf(file.texts());
    grid->setUpdatesEnabled(false);
    CodeGridRows::fill(*grid, rows);
    grid->setUpdatesEnabled(true);
    keepReading(file, linesOf(rows));
}

void YakkaTourokuForm::keepReading(const TextFile& file, const QStringList& unchanged)
{
    // Kept by path, so each fee section has its own entry, replaced when that section is read
    // again. writeCodeFile looks it up by the same path.
    readings.insert(file.path, file);
    unchangedLines.insert(file.path, unchanged);
}

// A file that exists but could not be read shows as an empty or partial table: it is reported
// with its line and never saved over, so that a register never replaces it by what it shows.
void YakkaTourokuForm::noteReadError(const TextFile& file)
{
    // A missing file is no obstacle to saving, which then creates it. A file that can be read
    // again also loses its earlier mark.
    if (file.ok() || file.missing()) {
        unreadable.remove(file.path);
        return;
    }
    unreadable.insert(file.path);
    MsgBox::show(file.errorText + QStringLiteral("\r\nこの表は登録できません。"), QStringLiteral("確認"), MsgBox::OkOnly,
                 MsgBox::Exclamation);
}

bool YakkaTourokuForm::writeCodeFile(const QString& path, const QStringList& lines)
{
    if (unreadable.contains(path)) {
        MsgBox::show(QStringLiteral("読み取れなかったファイルなので登録しません: %1").arg(path), QStringLiteral("登録"),
                     MsgBox::OkOnly, MsgBox::Exclamation);
        return false;
    }
    FileAccess::makeFolders(QFileInfo(path).absolutePath());
    auto reading = readings.find(path);
    // Covers a path that has not been read in this window, so that there is always a reading to
    // write back from.
    if (reading == readings.end())
        reading = readings.insert(path, TextFile::read(path));
    const QStringList unchanged = unchangedLines.value(path);
    QString error;
    if (reading->writeBack(lines, &error, &unchanged)) {
        // The lines just written become what the next save compares with. After a failure the old
        // ones stay, and false tells the caller to leave its tables as they are.
        unchangedLines.insert(path, lines);
        return true;
    }
    MsgBox::show(error + QStringLiteral("\r\n登録できませんでした。"), QStringLiteral("登録"), MsgBox::OkOnly,
                 MsgBox::Critical);
    return false;
}

// Checks every data cell, hidden and fixed columns included, before a save builds its lines. It
// stops at the first text refused, makes that cell current and marks its row, so the user sees
// where it is.
bool YakkaTourokuForm::cellsStorable(int k)
{
    FlexGrid* grid = DataGrid[k];
    for (int r = grid->fixedRows(); r < grid->rows(); ++r) {
        for (int c = 0; c < grid->cols(); ++c) {
            const QString heading = grid->textMatrix(0, c).trimmed();
            // A column without a usable heading is named by its place counted from 1: column 5 of
            // the common drug grid becomes 6列目.
            const QString caption = heading.isEmpty() || heading == QStringLiteral("*")
                                        ? QStringLiteral("%1列目").arg(c + 1)
                                        : heading;
            const TourokuCheck moji = TourokuCheck::moji(caption, grid->textMatrix(r, c));
            if (moji.ok())
                continue;
            grid->setCurrent(r, c);
            markRow(k);
            MsgBox::show(moji.text + QStringLiteral("\r\n登録できませんでした。"), moji.title, MsgBox::OkOnly,
                         MsgBox::Exclamation);
            return false;
        }
    }
    return true;
}

void YakkaTourokuForm::replaceTable(QStringList& table, const QStringList& lines)
{
    // Uses the same conversion as reading a file does, so the table in memory has the form it
    // would have after loading.
    table = CodeTableLoader::tableOf(lines);
    tellRegistered();
}

void YakkaTourokuForm::tellRegistered()
{
    MsgBox::show(QStringLiteral("登録しました。"), QString(), MsgBox::OkOnly, MsgBox::Information);
}

void YakkaTourokuForm::YakkaCodeReadProc()
{
    readFileIntoGrid(CodeTableLoader::yakkaCodePath(), DataGrid[0], &CodeFileFormat::yakkaRows, &CodeFileFormat::yakkaLines);
}

void YakkaTourokuForm::YakkaCodeSaveProc()
{
    if (!cellsStorable(0))
        return;
    const QStringList lines = CodeFileFormat::yakkaLines(CodeGridRows::rows(*DataGrid[0]));
    // The table in memory is replaced only after the file has been written, so a failed save
    // leaves the two in agreement.
    if (writeCodeFile(CodeTableLoader::yakkaCodePath(), lines))
        replaceTable(SharedState::get().Tables.YakkaCodeTable, lines);
}

void YakkaTourokuForm::SinryoCodeSaveProc()
{
    if (!cellsStorable(1))
        return;
    const int kubun = SinryoKubunGetProc();
    const QList<QStringList> rows = CodeGridRows::rows(*DataGrid[1]);
    const QStringList lines = CodeFileFormat::sinryoLines(rows);
    // The file gets the lines in their file form, while the table below is made from the plain
    // ones.
    if (!writeCodeFile(CodeTableLoader::sinryoCodePath(kubun + 1), CodeFileFormat::sinryoFileLines(lines)))
        return;
    // The saved rows are the new state to compare with; otherwise the next change of section would
    // warn of edits already registered.
    feeRowsShown = rows;
    replaceTable(SharedState::get().Tables.SinryoCodeTable[kubun + 1], lines);
}

void YakkaTourokuForm::LenCodeReadProc()
{
    // Unlike the drug file, a missing house-call file gives no message here; the grid is filled
    // from an empty text.
    const TextFile file = TextFile::read(CodeTableLoader::lenCodePath());
    noteReadError(file);
    const CodeFileFormat::Rows rows = CodeFileFormat::lenRows(CodeTableLoader::tableOf(file.texts()));
    keepReading(file, CodeFileFormat::lenLines(rows));
    CodeGridRows::fill(*DataGrid[2], rows);
}

void YakkaTourokuForm::LenCodeSaveProc()
{
    if (!cellsStorable(2))
        return;
    const QStringList lines = CodeFileFormat::lenLines(CodeGridRows::rows(*DataGrid[2]));
    if (writeCodeFile(CodeTableLoader::lenCodePath(), lines))
        replaceTable(SharedState::get().Tables.LenCodeTable, lines);
}

void YakkaTourokuForm::YakkaMiyazakiReadProc()
{
    readFileIntoGrid(CodeTableLoader::yakkaMiyazakiPath(), DataGrid[0], &CodeFileFormat::yakkaMiyazakiRows,
                     &CodeFileFormat::yakkaMiyazakiLines);
}

void YakkaTourokuForm::YakkaMiyazakiSaveProc()
{
    if (!cellsStorable(0))
        return;
    const QStringList lines = CodeFileFormat::yakkaMiyazakiLines(CodeGridRows::rows(*DataGrid[0]));
    if (writeCodeFile(CodeTableLoader::yakkaMiyazakiPath(), lines))
        tellRegistered();
}

// There are no sections in this table, so one reading at opening serves for as long as the window
// is open.
void YakkaTourokuForm::SinryoMiyazakiReadProc()
{
    readFileIntoGrid(CodeTableLoader::sinryoMiyazakiPath(), DataGrid[1], &CodeFileFormat::sinryoMiyazakiRows,
                     &CodeFileFormat::sinryoMiyazakiLines);
}

void YakkaTourokuForm::SinryoMiyazakiSaveProc()
{
    if (!cellsStorable(1))
        return;
    writeCodeFile(CodeTableLoader::sinryoMiyazakiPath(),
                  CodeFileFormat::sinryoMiyazakiLines(CodeGridRows::rows(*DataGrid[1])));
}
