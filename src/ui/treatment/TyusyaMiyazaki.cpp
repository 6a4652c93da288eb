/*
 * Shows one of four overlaid pages, chosen by Hand.TyusyaMiyazakiMode, and turns the rows clicked
 * there into the Miyazaki part of Hand.TyusyaOut. The constructor builds all pages first and then
 * lets Form_Load fill and show the one for the mode. Clicks are noted per grid in SentakuRow,
 * where 0 means no choice, and refilling a list by an option or check box resets its entry. OK
 * clears the result, checks the choices and copies the cells of the grids' current rows; on the
 * drug pages it then moves the drug up in its name file.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/TyusyaMiyazaki.h"

#include "core/common/SharedState.h"
#include "core/treatment/TyusyaMiyazakiList.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {
enum TyusyaMiyazakiCommand { TyusyaMiyazakiOk, TyusyaMiyazakiTojiru };
// Indexes into WakuFrame; the Grid values below are indexes into DataGrid and SentakuRow. The
// creation loops in buildPages count in the same order.
enum Page { TyusyaPage, YakujiPage, CodePage, BunsyoPage };
enum Grid { TyusyaDrug, TyusyaKubun, YakujiDrug, CodeList, BunsyoList };
const QString NyuryokuKakunin = QStringLiteral("入力確認");
// The texts are also the search keys for the injection classes, and MuHouhou is the position of 無
// in this list.
const QStringList Houhou{QStringLiteral("筋肉内注射"), QStringLiteral("静脈内注射"), QStringLiteral("皮下注射"),
                         QStringLiteral("関節腔内注射"), QStringLiteral("卵巣直接注射"), QStringLiteral("無")};
// In the order of the BunruiOp options, whose index picks the mark.
const QStringList BunruiMarks{QStringLiteral("内"), QStringLiteral("外"), QStringLiteral("挿")};
constexpr int MuHouhou = 5;
// The last column, one twip wide and without heading, carries the row's line index in the loaded
// name file, or -1 for a row from the whole drug table. saikin reads it back.
const QList<FlexGrid::Column> DrugColumns{{QStringLiteral("コード"), 800}, {QStringLiteral("薬品名"), 3000, FlexGrid::AlignLeft},
                                              {QStringLiteral("基準数量"), 850}, {QStringLiteral("単位"), 580},
                                              {QString(), 1}};
const QList<FlexGrid::Column> CodeColumns{{QStringLiteral("コード"), 800}, {QStringLiteral("内  容"), 2500, FlexGrid::AlignLeft},
                                              {QStringLiteral("適  用"), 3500, FlexGrid::AlignLeft}};

QCheckBox* checkBox(const QString& caption, const QString& name, QWidget* parent, int left, int top)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    WidgetColor::setBackColor(box, SharedState::get().ColorSet.DialogBackColor);
    TwipGeometry::place(box, left, top, 1800, 270);
    return box;
}
}

// The text is more than a title: for the code pages it is passed to codeRows as the category, so
// changing a word here changes which fee lines are found. A mode not listed gives an empty text.
QString TyusyaMiyazaki::heading(int mode)
{
    switch (mode) {
    case 0: return QStringLiteral("注射");
    case 1: return QStringLiteral("薬治");
    case 3: return QStringLiteral("文書料");
    case 4: return QStringLiteral("処置");
    case 5: return QStringLiteral("検査");
    case 6: return QStringLiteral("手術");
    case 7: return QStringLiteral("指導");
    case 8: return QStringLiteral("入院");
    case 16: return QStringLiteral("診察");
    default: return QString();
    }
}

TyusyaMiyazaki::TyusyaMiyazaki(QWidget* parent) : QDialog(parent)
{
    NyuryokuLook::dialog(this, QStringLiteral("TyusyaMiyazaki"), 300, 300, 11800, 11000);
    Label2 = NyuryokuLook::value(QStringLiteral("Label20"), QString(), this, 150, 150, 1500);
    MidasiTitle::mark(Label2);
    CmdGd = NyuryokuLook::commands(this, {{TyusyaMiyazakiOk, QStringLiteral("OK"), 9900, 150, 800},
                                          {TyusyaMiyazakiTojiru, QStringLiteral("閉じる"), 10800, 150, 900}},
                                   false);
    connect(CmdGd, &LabelButtonArray::clicked, this, &TyusyaMiyazaki::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(TyusyaMiyazakiTojiru));
    // Form_Load writes into grids, options and frames, so the pages must exist by then.
    buildPages();
    Form_Load();
}

void TyusyaMiyazaki::buildPages()
{
    for (int p = 0; p < 4; ++p) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("WakuFrame%1").arg(p));
        frame->setFrameShape(QFrame::NoFrame);
        WidgetColor::setBackColor(frame, SharedState::get().ColorSet.DialogBackColor);
        // All frames share one place and start hidden; Form_Load shows a single one.
        TwipGeometry::place(frame, 45, 555, 11655, 10310);
        frame->hide();
        WakuFrame.append(frame);
    }
    for (int g = 0; g < 5; ++g) {
        // Gives the frame of each grid: the first two grids share the injection page, the others
        // have a page each.
        static const int pages[] = {TyusyaPage, TyusyaPage, YakujiPage, CodePage, BunsyoPage};
        auto* grid = new FlexGrid(WakuFrame[pages[g]]);
        grid->setObjectName(QStringLiteral("DataGrid%1").arg(g));
        // g is captured by value, so each grid keeps its own number after the loop has moved on.
        connect(grid, &FlexGrid::gridClick, this, [this, g](int row, int) { DataGrid_Click(g, row); });
        DataGrid.append(grid);
    }
    // Must run before buildYakujiPage: both append to InpTx and TaniGd, and the rest of the class
    // expects the injection boxes at 0 and the drug-therapy ones at 1.
    buildTyusyaPage();
    buildYakujiPage();
    buildCodePage(CodeList);
    buildCodePage(BunsyoList);
    Check1 = checkBox(QStringLiteral("コード順表示"), QStringLiteral("Check1"), WakuFrame[CodePage], 7300, 155);
    connect(Check1, &QCheckBox::clicked, this, &TyusyaMiyazaki::Check1_Click);
}

void TyusyaMiyazaki::buildTyusyaPage()
{
    QFrame* page = WakuFrame[TyusyaPage];
    NyuryokuLook::label(QStringLiteral("[診療区分]"), page, 90, 100, 1000);
    TyusyaOp = NyuryokuLook::options(page, QStringLiteral("TyusyaOp"), Houhou, 1100, 100, 1500);
    connect(TyusyaOp, &OptionArray::clicked, this, &TyusyaMiyazaki::TyusyaOp_Click);
    NyuryokuLook::label(QStringLiteral("[　数　量　]"), page, 90, 500, 1100);
    InpTx.append(NyuryokuLook::lineEdit(QStringLiteral("InpTx0"), page, 1200, 470, 900));
    SuutiTx::attach(InpTx.last(), SuutiRule::Kind::Suryo, QStringLiteral("数量"));
    TaniGd.append(NyuryokuLook::value(QStringLiteral("TaniGd0"), QStringLiteral("?"), page, 2150, 500, 600));
    NyuryokuLook::label(QStringLiteral("※数量は薬価の基準数量に対する倍数を入力してください。"), page, 2800, 500, 6000);
    NyuryokuLook::listGrid(DataGrid[TyusyaDrug], DrugColumns);
    TwipGeometry::place(DataGrid[TyusyaDrug], 90, 855, 5500, 9100);
    NyuryokuLook::listGrid(DataGrid[TyusyaKubun], {{QStringLiteral("コード"), 650},
                                                   {QStringLiteral("          診 療 区 分"), 3200, FlexGrid::AlignLeft}});
    DataGrid[TyusyaKubun]->setDefaultRowHeightTwips(300);
    TwipGeometry::place(DataGrid[TyusyaKubun], 5790, 855, 4500, 9000);
}

void TyusyaMiyazaki::buildYakujiPage()
{
    QFrame* page = WakuFrame[YakujiPage];
    NyuryokuLook::label(QStringLiteral("[分類]"), page, 90, 100, 700);
    BunruiOp = NyuryokuLook::options(page, QStringLiteral("BunruiOp"),
                                     {QStringLiteral("内用薬"), QStringLiteral("外用薬"), QStringLiteral("挿入薬")}, 800,
                                     100, 1100);
    connect(BunruiOp, &OptionArray::clicked, this, &TyusyaMiyazaki::BunruiOp_Click);
    AllNameCh = checkBox(QStringLiteral("全薬品名表示"), QStringLiteral("AllNameCh"), page, 4300, 100);
    // Ticking the box changes the source of the list, so the current class is simply loaded again.
    connect(AllNameCh, &QCheckBox::clicked, this, [this] { BunruiOp_Click(BunruiOp->chosen()); });
    NyuryokuLook::label(QStringLiteral("[　使用数量　]"), page, 90, 500, 1300);
    InpTx.append(NyuryokuLook::lineEdit(QStringLiteral("InpTx1"), page, 1400, 470, 900));
    SuutiTx::attach(InpTx.last(), SuutiRule::Kind::Suryo, QStringLiteral("使用数量"));
    TaniGd.append(NyuryokuLook::value(QStringLiteral("TaniGd1"), QStringLiteral("?"), page, 2350, 500, 600));
    NyuryokuLook::listGrid(DataGrid[YakujiDrug], DrugColumns);
    TwipGeometry::place(DataGrid[YakujiDrug], 90, 855, 5500, 8865);
    NyuryokuLook::label(QStringLiteral("[　区分　]"), page, 5800, 855, 1500);
    QStringList captions;
    for (const auto& k : TyusyaMiyazakiList::yakujiKubun())
        captions << k.caption;
    KubunOp = NyuryokuLook::options(page, QStringLiteral("KubunOp"), captions, 5800, 1155, 3500, 1);
    // Covers the injection page's box too, as it is already in InpTx; Enter in either box acts as
    // OK.
    for (QLineEdit* box : InpTx)
        NyuryokuLook::onEnter(box, [this] { CmdGd_Click(TyusyaMiyazakiOk); });
}

void TyusyaMiyazaki::buildCodePage(int grid)
{
    NyuryokuLook::listGrid(DataGrid[grid], CodeColumns);
    TwipGeometry::place(DataGrid[grid], 90, 155, 7050, 9525);
}

void TyusyaMiyazaki::Form_Load()
{
    mode = SharedState::get().Hand.TyusyaMiyazakiMode;
    Label2->setText(heading(mode));
    int page = CodePage;
    if (mode == 0) {
        page = TyusyaPage;
        loaded = PrintNameList(0);
        QList<QStringList> rows = loaded.rows();
        for (int i = 0; i < rows.size(); ++i)
            rows[i].append(QString::number(i));
        fillDrugs(TyusyaDrug, rows);
    } else if (mode == 1) {
        page = YakujiPage;
        BunruiOp->select(0);
        // Loads the list for the first class, which comes from PrintNameList(1).
        BunruiOp_Click(0);
        KubunOp->select(0);
    } else if (mode == 3) {
        page = BunsyoPage;
        fillCodes(BunsyoList, heading(mode), false);
    } else {
        fillCodes(CodeList, heading(mode), false);
    }
    // Every page starts without a choice, so OK refuses until a row has been clicked or chosen by
    // TyusyaOp_Click.
    SentakuRow.fill(0);
    WakuFrame[page]->show();
}

void TyusyaMiyazaki::fillCodes(int grid, const QString& category, bool tableOrder)
{
    NyuryokuLook::clearList(DataGrid[grid]);
    for (const QStringList& row :
         TyusyaMiyazakiList::codeRows(SharedState::get().Tables.SinryoMiyazakiTable, category, tableOrder))
        NyuryokuLook::addRow(DataGrid[grid], row);
}

void TyusyaMiyazaki::fillDrugs(int grid, QList<QStringList> rows)
{
    // Works on this function's own copy of the rows; the order in loaded stays that of the file.
    TyusyaMiyazakiList::sortYakuhin(rows);
    NyuryokuLook::clearList(DataGrid[grid]);
    for (const QStringList& row : rows)
        NyuryokuLook::addRow(DataGrid[grid], row);
}

void TyusyaMiyazaki::DataGrid_Click(int grid, int row)
{
    // Stored before the range test, so a click on the heading row, 0, withdraws the choice for OK.
    SentakuRow[grid] = row;
    if (row < 1)
        return;
    NyuryokuLook::chooseRow(DataGrid[grid], row);
    // A drug and its injection class may be clicked in either order; both lead on to the quantity.
    if (grid == TyusyaDrug || grid == TyusyaKubun)
        InpTx[0]->setFocus();
    if (grid == TyusyaDrug)
        TaniGd[0]->setText(DataGrid[grid]->textMatrix(row, 3));
    if (grid == YakujiDrug) {
        InpTx[1]->setFocus();
        TaniGd[1]->setText(DataGrid[grid]->textMatrix(row, 3));
    }
}

void TyusyaMiyazaki::TyusyaOp_Click(int index)
{
    FlexGrid* grid = DataGrid[TyusyaKubun];
    // The old row number would point into a list that is about to be replaced, so the choice is
    // dropped first.
    SentakuRow[TyusyaKubun] = 0;
    NyuryokuLook::clearList(grid);
    // 無 needs no class: the list stays empty, and okTyusya does not ask for one.
    if (index == MuHouhou)
        return;
    const QString method = Houhou.value(index);
    for (const QStringList& row : TyusyaMiyazakiList::tyusyaKubun(SharedState::get().Tables.SinryoMiyazakiTable, method))
        NyuryokuLook::addRow(grid, row);
    // For these two methods the user has to choose the class, and OK refuses until then. For
    // another one, such as 筋肉内注射, row 1 is chosen at once if the list has any rows.
    const bool chooseFirst = method != QStringLiteral("静脈内注射") && method != QStringLiteral("皮下注射");
    if (chooseFirst && grid->rows() > 1) {
        grid->setCurrent(1, 0);
        // Goes through the click handler so that SentakuRow, the marking and the focus are set as
        // by a real click.
        DataGrid_Click(TyusyaKubun, 1);
    }
}

void TyusyaMiyazaki::BunruiOp_Click(int index)
{
    SentakuRow[YakujiDrug] = 0;
    QList<QStringList> rows;
    if (AllNameCh->isChecked()) {
        rows = TyusyaMiyazakiList::zenYakuhin(SharedState::get().Tables.YakkaMiyazakiTable, BunruiMarks.value(index));
        // -1 tells saikin that the row does not come from loaded, which still holds the file read
        // before.
        for (QStringList& row : rows)
            row.append(QStringLiteral("-1"));
    } else {
        // File 0 belongs to the injections, so the classes 内, 外 and 挿 with index 0, 1 and 2 read
        // files 1, 2 and 3.
        loaded = PrintNameList(1 + index);
        rows = loaded.rows();
        for (int i = 0; i < rows.size(); ++i)
            rows[i].append(QString::number(i));
    }
    fillDrugs(YakujiDrug, rows);
}

void TyusyaMiyazaki::Check1_Click()
{
    // The new order puts other lines on the same row numbers, so an earlier choice no longer
    // holds.
    SentakuRow[CodeList] = 0;
    fillCodes(CodeList, heading(mode), !Check1->isChecked());
}

// Moves the registered line of the chosen drug to the top of its file: the line the row was
// built from, or for a row of the whole drug table the file's own line with the same code; the
// file is left alone when it holds no such line.
void TyusyaMiyazaki::saikin(int grid, int category)
{
    const FlexGrid* list = DataGrid[grid];
    const int source = list->textMatrix(list->row(), 4).toInt();
    PrintNameList own = source >= 0 ? loaded : PrintNameList(category);
    const int index = source >= 0 ? source : own.indexOfCode(list->textMatrix(list->row(), 0));
    // A failed move is only reported; the callers still finish OK with the drug handed back.
    if (index >= 0 && !own.moveToTop(index) && !own.errorText().isEmpty())
        MsgBox::show(own.errorText(), NyuryokuKakunin);
}

// The checks of OK on a drug page, in their order; when they pass, the drug's code, name, base
// quantity and unit from its row and the quantity as typed.
bool TyusyaMiyazaki::okDrug(int grid, bool kubunMissing, const QLineEdit* suryo)
{
    QString refusal;
    // Only the first reason is shown, so the user is led through drug, class and quantity one at a
    // time.
    if (SentakuRow[grid] == 0)
        refusal = QStringLiteral("薬名を選択してください。");
    else if (kubunMissing)
        refusal = QStringLiteral("診療区分を選択してください。");
    else if (suryo->text().isEmpty())
        refusal = QStringLiteral("数量を入力してください。");
    if (!refusal.isEmpty()) {
        MsgBox::show(refusal, NyuryokuKakunin);
        return false;
    }
    MiyazakiKekka& out = SharedState::get().Hand.TyusyaOut.miyazaki;
    // The cells come from the grid's current row; SentakuRow only tells whether a choice was made.
    const FlexGrid* drug = DataGrid[grid];
    const int row = drug->row();
    out.yakuhinCode = drug->textMatrix(row, 0);
    out.naiyo = drug->textMatrix(row, 1);
    out.kikaku = drug->textMatrix(row, 2);
    out.tani = drug->textMatrix(row, 3);
    // Only emptiness is tested here; SuutiTx::refused has run in CmdGd_Click before this.
    out.suryo = suryo->text();
    return true;
}

bool TyusyaMiyazaki::okTyusya()
{
    const bool mu = TyusyaOp->chosen() == MuHouhou;
    // Without a class the injection is refused, except for 無. okDrug has already written the
    // drug's fields when it returns true.
    if (!okDrug(TyusyaDrug, SentakuRow[TyusyaKubun] == 0 && !mu, InpTx[0]))
        return false;
    MiyazakiKekka& out = SharedState::get().Hand.TyusyaOut.miyazaki;
    const FlexGrid* kubun = DataGrid[TyusyaKubun];
    // With 無 there is no class row to read, so code and text stay empty and kubun alone says that
    // there is none.
    out.sinryoCode = mu ? QString() : kubun->textMatrix(kubun->row(), 0);
    out.kubun = mu ? QStringLiteral("診療区分無") : TyusyaOp->chosenCaption();
    out.sinryoNaiyo = mu ? QString() : kubun->textMatrix(kubun->row(), 1);
    saikin(TyusyaDrug, 0);
    return true;
}

bool TyusyaMiyazaki::okYakuji()
{
    if (!okDrug(YakujiDrug, false, InpTx[1]))
        return false;
    MiyazakiKekka& out = SharedState::get().Hand.TyusyaOut.miyazaki;
    // A negative chosen(), meaning no option, falls back to the first entry. value() returns a
    // temporary, which the const reference keeps alive to the end of the function.
    const auto& kubun = TyusyaMiyazakiList::yakujiKubun().value(std::max(0, KubunOp->chosen()));
    out.sinryoCode = kubun.code;
    out.kubun = kubun.text;
    // Must be the same number that BunruiOp_Click used to load the list: class 1 belongs to file
    // 2.
    saikin(YakujiDrug, 1 + BunruiOp->chosen());
    return true;
}

bool TyusyaMiyazaki::okCode(int grid)
{
    // Serves both code grids; 0 is the heading row, which holds no fee line.
    if (SentakuRow[grid] == 0) {
        MsgBox::show(QStringLiteral("内容を選択してください。"), NyuryokuKakunin);
        return false;
    }
    MiyazakiKekka& out = SharedState::get().Hand.TyusyaOut.miyazaki;
    const FlexGrid* list = DataGrid[grid];
    out.sinryoCode = list->textMatrix(list->row(), 0);
    out.naiyo = list->textMatrix(list->row(), 1);
    out.kikaku = list->textMatrix(list->row(), 2);
    return true;
}

void TyusyaMiyazaki::CmdGd_Click(int index)
{
    // Cleared before anything else, so closing, refused input and failed checks all leave an empty
    // result, never that of an earlier dialog.
    SharedState::get().Hand.TyusyaOut = {};
    if (index == TyusyaMiyazakiTojiru) {
        reject();
        return;
    }
    if (SuutiTx::refused(this))
        return;
    // Only the document mode, 3, has its own code grid; the modes other than 0 and 1 share
    // CodeList.
    const bool done = mode == 0 ? okTyusya() : mode == 1 ? okYakuji() : okCode(mode == 3 ? BunsyoList : CodeList);
    if (done)
        accept();
}
