/*
 * Runs the treatment book window of one animal: open() reads the chart and the book file, builds
 * the form around the rows and shows it modally. Book holds the editable rows and Inport the
 * imported ones, each drawn in its own grid by a view object. Mouse clicks set the current row and
 * column in Book and TiryoboClickCol, which later commands, deletions and double clicks rely on.
 * Panel labels and double clicks both end in TiryoboCmdProc(). Saving goes through TxbSaveProc(),
 * which on closing also records deletion information before the book is written.
 */
#include "ui/treatmentbook/IbaragiForm.h"

#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteScan.h"
#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/IbarakiSite.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/treatment/TensuText.h"
#include "core/treatmentbook/DellInfoFile.h"
#include "core/treatmentbook/TiryoboCmdCheck.h"
#include "core/treatmentbook/TiryoboFile.h"
#include "core/treatmentbook/TiryoboLayout.h"
#include "core/treatmentbook/TiryoboRowCmd.h"

#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>

namespace {
using C = TiryoboCmdCheck;

// Window size in twips, like the other positions here; TwipGeometry turns them into pixels.
constexpr int IbaragiWindowWidth = 15350;
constexpr int IbaragiWindowHeight = 14650;
// Shared by the title strip and the data grid, so that their columns start at the same left edge.
constexpr int DataLeft = 90;
const QColor GroupColor(128, 128, 255);
const QColor Green(0, 192, 0);

// One clickable label of the command panel. The code doubles as the label's index in BunruiGd, so
// a click reaches TiryoboCmdProc() with the command itself, and the position is relative to
// BunruiPict.
struct PanelLabel
{
    int code;
    const char16_t* caption;
    int left, top;
    bool bold = false;
};

// The command labels of the panel, by command code, at their places in the panel.
const PanelLabel panelLabels[] = {
    {C::Hiduke, u"日付", 120, 270},          {C::ByoMei, u"病名", 120, 495},
    {C::Gensyo, u"現症経過", 120, 705},      {C::TiryoEnd, u"治療終了", 120, 915},
    {C::Bunben, u"分娩情報", 1080, 255},     {C::Kanri, u"管理情報", 1080, 480},
    {C::SyochiGai, u"共済外処置", 1080, 705}, {C::Tane, u"種牛名", 1080, 915},
    {C::Ousin, u"往診", 2295, 270},          {C::Tyusya, u"注射", 2295, 540},
    {C::Yakuji, u"薬治", 2295, 795},         {C::Bunsyo, u"文書", 2820, 270},
    {C::Syochi, u"処置", 2820, 540},         {C::Kensa, u"検査", 2820, 795},
    {C::Syujyutu, u"手術", 3315, 270},       {C::Sidou, u"指導", 3315, 540},
    {C::Nyuin, u"入院", 3315, 795},          {C::Saisin, u"再診", 3870, 270},
    {C::PLTest, u"PLテスト", 3870, 540},     {C::Taion, u"体温", 3870, 795},
    {C::Syoken, u"子宮所見", 4650, 270},     {C::Pict2, u"子宮画像", 7485, 240},
    {C::Tojiru, u"[閉じる]", 7545, 690},     {C::KuhakuDel, u"空白行削除", 9945, 255},
    {C::GyoIns, u"空白行挿入", 11055, 255},  {C::MultiPaste, u"複数行貼付け", 12165, 255},
    {C::GyoCopy, u"1行コピー", 9975, 480},   {C::GyoPaste, u"1行貼付け", 10965, 480},
    {C::GyoDel, u"入力行削除", 12150, 480},  {C::DayCopy, u"1日コピー", 9975, 690},
    {C::DayPaste, u"1日貼付", 10980, 705},   {C::HidukeClear, u"日付ｸﾘｱ", 9990, 930},
    {C::GyoSiteiStart, u"行指定開始", 13620, 270, true}, {C::GyoSiteiEnd, u"行指定解除", 13620, 495, true},
    {C::MultiCopy, u"複数行コピー", 13620, 705, true},   {C::Sindansyo, u"診断書表示", 13635, 915, true},
};

QLabel* textLabel(const QString& text, QWidget* parent, int left, int top, double points, bool bold, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    // The font has to be set before fitToText(), which sizes the label for its text; a later
    // change of font or text needs a new fit, as the constructor does for the header.
    label->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), points, bold));
    WidgetColor::setForeColor(label, color);
    label->move(TwipGeometry::px(left), TwipGeometry::px(top));
    DialogLook::fitToText(label);
    return label;
}

LabelButton* addLabel(LabelButtonArray* array, const QString& caption, int index, QWidget* parent, int left, int top,
                     bool bold)
{
    LabelButton* b = array->add(caption, index, parent);
    // The object name joins the array's name and the index, for example "CmdGd1", so the array
    // must be named before labels are added to it, as buildHeader() does.
    b->setObjectName(QStringLiteral("%1%2").arg(array->objectName()).arg(index));
    b->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9.75, bold));
    b->move(TwipGeometry::px(left), TwipGeometry::px(top));
    DialogLook::fitToText(b);
    return b;
}

// The question a right click asks before deleting a column's entry of the current row.
QString deleteQuestion(int col)
{
    // An empty answer marks a column that cannot be deleted by a right click; rightClick() then
    // stops without asking. The four treatment columns share a question because they are cleared
    // together.
    switch (col) {
    case TiryoboRow::ByoMei: return QStringLiteral("選択行の【病名】を削除します。");
    case TiryoboRow::Gensyo: return QStringLiteral("選択行の【現象経過】を削除します。");
    case TiryoboRow::Bunrui:
    case TiryoboRow::Naiyo:
    case TiryoboRow::Kikaku:
    case TiryoboRow::Suryo: return QStringLiteral("選択行の【処置・内容・規格・数量】を削除します。");
    case TiryoboRow::Taion: return QStringLiteral("選択行の【体温】を削除します。");
    case TiryoboRow::Bunben: return QStringLiteral("選択行の【分娩情報】を削除します。");
    case TiryoboRow::Kanri: return QStringLiteral("選択行の【管理情報】を削除します。");
    case TiryoboRow::SyochiGai: return QStringLiteral("選択行の【共済外処置】を削除します。");
    case TiryoboRow::Tane: return QStringLiteral("選択行の【種牛名】を削除します。");
    default: return QString();
    }
}
} // namespace

const QString IbaragiForm::Kakunin = QStringLiteral("確認");

void IbaragiForm::open(QWidget* parent)
{
    // Nothing is built until an animal is selected and both its chart and its book could be read;
    // each failure shows its reason and returns.
    const SharedState& s = SharedState::get();
    if (s.CurrentKarteFile.isEmpty()) {
        MsgBox::show(QStringLiteral("治療簿を開く個体を選択してください。"), Kakunin);
        return;
    }
    const KarteScan chart = KarteScan::read(s.kartePath(s.CurrentKarteFile));
    if (!chart.ok()) {
        MsgBox::show(chart.errorText, Kakunin);
        return;
    }
    const TiryoboFile file = TiryoboFile::readBook(TiryoboFile::txbPath(s.CurrentKarteFile));
    if (!file.ok()) {
        MsgBox::show(file.errorText, Kakunin);
        return;
    }
    // The animal every reader of the chart takes; a value its line does not tell stays empty, and
    // the book says which and how to mend the line before it opens.
    const KarteKotaiHantei animal = chart.kotaiHantei(KarteKotaiCheck::folder(QFileInfo(chart.path).path()));
    // A shifted chart line does not keep the book closed. The user is told when one of the fields
    // 4, 5 and 6 could not be determined, and the form then opens with those values left empty.
    switch (animal.outcome) {
    case KarteKotaiHantei::Outcome::Here:
    case KarteKotaiHantei::Outcome::Copy: break;
    case KarteKotaiHantei::Outcome::Shifted:
        if (!animal.tells({4, 5, 6}))
            MsgBox::show(animal.notToldText(), Kakunin);
        break;
    }
    const KarteKotaiRecord kotai = animal.kotai();
    const QString header = QStringLiteral("耳標番号 ") + kotai.Mimiban + QStringLiteral("  名号：個体番号 ") + kotai.Meigou
                           + QStringLiteral("  性別 ") + kotai.Seibetu;
    // The third entry of the animal data starts empty. A book with status Created has no rows to
    // take over, so the constructor begins with a fresh one in that case.
    IbaragiForm form(header, {kotai.Meigou, kotai.BirthDay, QString()}, file.rows,
                     file.status == TiryoboFile::Status::Created, parent);
    // The stamp belongs to the file just read and must be set before the dialog runs, because
    // TxbSaveProc() passes it to the write.
    form.BookStamp = file.stamp;
    ModalHost::exec(form);
}

// An existing book gets spare rows after its own for new entries. The views start without a grid,
// since the grids do not exist yet; buildGrids() and buildInportFrame() hand them over.
IbaragiForm::IbaragiForm(const QString& header, const QStringList& kotaiData, const QList<TiryoboRow>& rows,
                         bool created, QWidget* parent)
    : QDialog(parent),
      Book(created ? TiryoboBook::fresh() : TiryoboBook::withRows(rows, TiryoboBook::SpareRows)),
      Inport(TiryoboBook::fresh()),
      dataView(nullptr, Book, false),
      inportView(nullptr, Inport, true)
{
    SharedState& s = SharedState::get();
    s.Hand.IbaragiKotaiData = kotaiData;
    // Tells the rest of the program that the book is open. Both done() and the destructor set it
    // back, so it is cleared when the dialog is closed as well as when the form is destroyed
    // without having been closed.
    s.IbaragiFormOpen = 1;
    setObjectName(QStringLiteral("IbaragiForm"));
    setWindowTitle(QStringLiteral("治療簿"));
    TwipGeometry::place(this, 0, 0, IbaragiWindowWidth, IbaragiWindowHeight);
    WidgetColor::setBackColor(this, s.ColorSet.BaseBackColor);
    TxbFileName = TiryoboFile::txbName(s.CurrentKarteFile);
    DialogLook::ignoreEscape(this);
    // The build order is fixed by what the steps share: buildHeader() creates the two label arrays
    // that the panel and the import frame add to, and buildPanel() creates BunruiPict, the parent
    // of the picture controls. HyojiSizeProc() needs the finished grids and a selected size, so it
    // follows them.
    buildHeader();
    NameHyojiGd->setText(header);
    NameHyojiGd->adjustSize();
    buildPanel();
    buildPictures();
    buildGrids();
    buildInportFrame();
    SizeOp->select(TiryoboLayout::Dai);
    HyojiSizeProc();
    // A book read from file has contents to show, so its rows are laid out once here; for a fresh
    // book the setup in buildGrids() is enough.
    if (!created)
        dataView.layout(TiryoboGridView::Mode::AllRows, Book.SelRow);
}

IbaragiForm::~IbaragiForm()
{
    SharedState::get().IbaragiFormOpen = 0;
}

void IbaragiForm::done(int result)
{
    // Cleared before QDialog::done(), so code that reacts to the closing already finds the book
    // marked as closed.
    SharedState::get().IbaragiFormOpen = 0;
    QDialog::done(result);
}

void IbaragiForm::buildHeader()
{
    textLabel(QStringLiteral("治療簿"), this, 240, 135, 9.75, true, Green);
    NameHyojiGd = textLabel(QString(), this, 1770, 135, 11.25, false, QColor(0, 0, 192));
    NameHyojiGd->setObjectName(QStringLiteral("NameHyojiGd"));
    BunruiGd = new LabelButtonArray(this);
    BunruiGd->setObjectName(QStringLiteral("BunruiGd"));
    CmdGd = new LabelButtonArray(this);
    CmdGd->setObjectName(QStringLiteral("CmdGd"));
    addLabel(BunruiGd, QStringLiteral("印刷"), C::Insatu, this, 11025, 150, true);
    addLabel(CmdGd, QStringLiteral("保存"), 1, this, 12405, 150, true);
    // Index 0 saves and ends, index 1 saves and goes on; CmdGd_Click() tells them apart by this
    // number.
    addLabel(CmdGd, QStringLiteral("保存して終了"), 0, this, 13560, 150, true);
    connect(BunruiGd, &LabelButtonArray::clicked, this, &IbaragiForm::TiryoboCmdProc);
    connect(CmdGd, &LabelButtonArray::clicked, this, &IbaragiForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    BunruiGd->resetOn(this);
    CmdGd->resetOn(this);
}

void IbaragiForm::buildPanel()
{
    BunruiPict = new QFrame(this);
    BunruiPict->setObjectName(QStringLiteral("BunruiPict"));
    BunruiPict->setFrameShape(QFrame::Box);
    TwipGeometry::place(BunruiPict, 120, 480, 14955, 1185);
    const QList<QPair<QString, QPoint>> groups{{QStringLiteral("[入力項目]"), {60, 45}},
                                               {QStringLiteral("[診断書処置分類]"), {2160, 45}},
                                               {QStringLiteral("[編集]"), {9855, 30}},
                                               {QStringLiteral("[診断書作成]"), {13515, 45}}};
    for (const auto& group : groups)
        textLabel(group.first, BunruiPict, group.second.x(), group.second.y(), 9.75, false, GroupColor);
    for (const PanelLabel& l : panelLabels)
        addLabel(BunruiGd, QString::fromUtf16(l.caption), l.code, BunruiPict, l.left, l.top, l.bold);
    // Hidden but still part of the array, so its command code stays valid as an index.
    BunruiGd->at(C::Tojiru)->hide();
    BunruiGd->resetOn(BunruiPict);
    DelCh = new QCheckBox(QStringLiteral("削除確認無"), BunruiPict);
    DelCh->setObjectName(QStringLiteral("DelCh"));
    TwipGeometry::place(DelCh, 12180, 825, 1300, 270);
}

void IbaragiForm::buildPictures()
{
    SyokenList = new ListBox(BunruiPict);
    SyokenList->setObjectName(QStringLiteral("SyokenList"));
    // The subtraction turns window positions into positions inside the panel, whose corner is at
    // 120, 480: 5670 and 585 become 5550 and 105. If the panel is moved in buildPanel(), these
    // offsets have to follow to keep the layout.
    TwipGeometry::place(SyokenList, 5670 - 120, 585 - 480, 1905, 930);
    HyojiPict = new QFrame(BunruiPict);
    HyojiPict->setObjectName(QStringLiteral("HyojiPict"));
    HyojiPict->setFrameShape(QFrame::Box);
    TwipGeometry::place(HyojiPict, 8445 - 120, 585 - 480, 1455, 930);
    CheckImg = new QLabel(HyojiPict);
    CheckImg2 = new QLabel(HyojiPict);
    // Both pictures are scaled to squares of 690; the first ends at 705 and the second starts at
    // 720, so they stand side by side whatever size the files have.
    for (QLabel* img : {CheckImg, CheckImg2}) {
        img->setScaledContents(true);
        TwipGeometry::place(img, img == CheckImg ? 15 : 720, 45, 690, 690);
    }
    const QPoint cells[] = {{615, 15}, {255, 690}, {945, 690}};
    for (int i = 0; i < 3; ++i) {
        QLabel* cell = textLabel(QStringLiteral("<>"), HyojiPict, cells[i].x(), cells[i].y(), 8.25, false, Qt::black);
        cell->setObjectName(QStringLiteral("GazouGd%1").arg(i));
        GazouGd.append(cell);
    }
}

void IbaragiForm::buildGrids()
{
    TitleGrid = new FlexGrid(this);
    TitleGrid->setObjectName(QStringLiteral("TitleGrid"));
    // The strip begins 280 above the data grid but is 300 high, so its lowest 20 twips lie beneath
    // the data grid, which is created later and stacked above it.
    TwipGeometry::place(TitleGrid, DataLeft, TiryoboLayout::DataTop - 280, TiryoboLayout::DataWidth - 270, 300);
    TitleGrid->setCols(TiryoboRow::ColCount);
    TitleGrid->setRows(1);
    TitleGrid->setFixedRows(1);
    TitleGrid->setFixedCols(0);
    TitleGrid->setBackColorFixed(QColor(204, 201, 173));
    TitleGrid->setBackColorBkg(SharedState::get().ColorSet.BaseBackColor);
    TitleGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    TitleGrid->setRowHeightTwips(0, 300);
    TitleGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TitleGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The widths come from the same column table as the layout of the book, which keeps the
    // headings over their columns. Columns 1 to Taion get one text and the later ones another, and
    // mergeEqualCells() joins the equal neighbours into two wide headings.
    for (int c = 0; c < TiryoboRow::ColCount; ++c) {
        TitleGrid->setColWidthTwips(c, TiryoboLayout::columns().at(c).width);
        TitleGrid->setTextMatrix(0, c, c == 0 ? QString() : c <= TiryoboRow::Taion ? QStringLiteral("診断書記入情報")
                                                                                   : QStringLiteral("診断書外情報"));
    }
    TitleGrid->mergeEqualCells(0);
    DataGrid = new FlexGrid(this);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    TwipGeometry::place(DataGrid, DataLeft, TiryoboLayout::DataTop, TiryoboLayout::DataWidth, TiryoboLayout::DataHeightAlone);
    dataView.setGrid(DataGrid);
    dataView.setUp();
    // Two filters are needed: mouse events arrive at the viewport, key presses at the grid itself.
    // eventFilter() tells them apart by the watched object.
    DataGrid->viewport()->installEventFilter(this);
    DataGrid->installEventFilter(this);
    connect(DataGrid, &FlexGrid::gridDblClick, this, [this](int, int) { DataGrid_DblClick(); });
    // The title strip has no visible scroll bars, so it follows the data grid through this
    // connection; without it the headings would drift from their columns on sideways scrolling.
    connect(DataGrid->horizontalScrollBar(), &QScrollBar::valueChanged, TitleGrid->horizontalScrollBar(),
            &QScrollBar::setValue);
}

void IbaragiForm::buildInportFrame()
{
    InportFrame = new QGroupBox(this);
    InportFrame->setObjectName(QStringLiteral("InportFrame"));
    WidgetColor::setBackColor(InportFrame, SharedState::get().ColorSet.BaseBackColor);
    addLabel(BunruiGd, QStringLiteral("表示サイズ"), C::SizeCaption, InportFrame, 105, 195, false);
    addLabel(BunruiGd, QStringLiteral("データ表示"), C::DataHyoji, InportFrame, 11505, 180, false);
    addLabel(BunruiGd, QStringLiteral("1行コピー"), C::InportGyoCopy, InportFrame, 12690, 165, false);
    addLabel(BunruiGd, QStringLiteral("1日コピー"), C::InportDayCopy, InportFrame, 13830, 165, false);
    BunruiGd->resetOn(InportFrame);
    CmdGd->resetOn(InportFrame);
    SizeOp = new OptionArray(InportFrame);
    const int lefts[] = {1200, 1890, 2565};
    // The position of a caption is the number that HyojiSizeProc() casts to TiryoboLayout::Size,
    // so the order has to match that enumeration.
    const QStringList captions{QStringLiteral("大"), QStringLiteral("中"), QStringLiteral("小")};
    for (int i = 0; i < 3; ++i) {
        QRadioButton* b = SizeOp->add(captions.at(i), InportFrame);
        b->setObjectName(QStringLiteral("SizeOp%1").arg(i));
        TwipGeometry::place(b, lefts[i], 210, 600, 240);
    }
    connect(SizeOp, &OptionArray::clicked, this, [this](int) { SizeOp_Click(); });
    InportGrid = new FlexGrid(InportFrame);
    InportGrid->setObjectName(QStringLiteral("InportGrid"));
    inportView.setGrid(InportGrid);
    inportView.setUp();
    connect(InportGrid, &FlexGrid::gridClick, this, [this](int row, int) { InportGrid_Click(row); });
}

void IbaragiForm::HyojiSizeProc()
{
    const SiteProfile& site = SharedState::get().Site;
    // A site without the import area keeps the data grid at the full height given in buildGrids(),
    // because the resizing below is skipped.
    if (site.has(QStringLiteral("HideInport"))) {
        InportFrame->hide();
        return;
    }
    const int chosen = SizeOp->chosen();
    if (chosen < 0)
        return;
    // One set of sizes drives both grids and the frame, so a larger data grid and a smaller import
    // grid stay matched to each other.
    const TiryoboLayout::Sizes sizes = TiryoboLayout::sizes(TiryoboLayout::Size(chosen));
    TwipGeometry::place(DataGrid, DataLeft, TiryoboLayout::DataTop, TiryoboLayout::DataWidth, sizes.dataHeight);
    TwipGeometry::place(InportFrame, 50, sizes.frameTop(), TiryoboLayout::DataWidth + 150, sizes.frameHeight);
    TwipGeometry::place(InportGrid, 50, 450, TiryoboLayout::DataWidth, sizes.inportHeight);
    // With a partner letter the title names that branch; without one it speaks of imported entries
    // in general.
    const QString side = IbarakiSite(site).partnerLetter();
    InportFrame->setTitle(side.isEmpty() ? QStringLiteral("インポートされた入力内容：（変更はできません）")
                                         : site.text(QStringLiteral("BranchName")) + side
                                               + QStringLiteral("での入力内容：（変更はできません）"));
    InportFrame->show();
}

void IbaragiForm::SizeOp_Click()
{
    HyojiSizeProc();
}

bool IbaragiForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DataGrid->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        DataGrid_MouseUp(mouse->button(), mouse->modifiers(), mouse->position().toPoint());
    } else if (watched == DataGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The arrow keys scroll the view by one row and leave Book.Row alone. Up stops at top row
        // 1, below the heading row: from 3 it goes to 2, from 1 it does nothing. The event is
        // still passed on afterwards.
        const int top = DataGrid->topRow();
        if (key == Qt::Key_Down)
            DataGrid->setTopRow(top + 1);
        else if (key == Qt::Key_Up && top > 1)
            DataGrid->setTopRow(top - 1);
    }
    return QDialog::eventFilter(watched, event);
}

void IbaragiForm::DataGrid_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    const int row = DataGrid->rowAt(pos.y());
    const int col = DataGrid->columnAt(pos.x());
    if (button == Qt::RightButton) {
        // A right click deletes in the row that is already current. On another row it just
        // refreshes the colours, so an entry cannot be deleted from a row the user has not
        // selected first.
        if (Book.Row > 0 && row == Book.Row)
            rightClick(row, col);
        dataView.layout(TiryoboGridView::Mode::ColorsOnly, Book.SelRow);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // While rows are being marked, a click goes to the marking and does not select a row or show
    // pictures. Shift must be the sole modifier apart from the keypad flag, so Ctrl with Shift
    // counts as a plain click.
    if (Book.GyoSiteiMode == 1) {
        const int r = dataView.RowFromYProc(pos.y());
        TiryoboRowCmd::markClick(Book, r, col, (modifiers & ~Qt::KeypadModifier) == Qt::ShiftModifier);
        if (Book.validRow(r))
            Book.Row = r;
        dataView.layout(TiryoboGridView::Mode::ColorsOnly, Book.SelRow);
        return;
    }
    // A click outside the valid rows leaves the current row, the remembered column and the
    // pictures as they were.
    if (!Book.validRow(row))
        return;
    // Kept for DataGrid_DblClick(), which gets no column of its own: the release of the first
    // click has stored it by the time the double click is reported.
    TiryoboClickCol = col;
    Book.Row = row;
    Book.SelRow = row;
    dataView.layout(TiryoboGridView::Mode::ColorsOnly, Book.SelRow);
    showPictures(Book.row(row));
}

void IbaragiForm::rightClick(int row, int col)
{
    const QString question = deleteQuestion(col);
    if (question.isEmpty() || !MsgBox::ask(question, QStringLiteral("削除")))
        return;
    // Category, content, standard and quantity describe one treatment and are cleared as a unit.
    // The range test relies on these columns standing next to each other in TiryoboRow.
    if (col >= TiryoboRow::Bunrui && col <= TiryoboRow::Suryo)
        Book.row(row).clearTiryoLine();
    else
        Book.row(row).set(col, QString());
}

void IbaragiForm::showPictures(const TiryoboRow& row)
{
    // Everything is reset first, because a row without picture data must not keep showing the
    // previous row's pictures.
    CheckImg->clear();
    CheckImg2->clear();
    for (QLabel* cell : GazouGd)
        cell->setText(QStringLiteral("<>"));
    // The field holds two picture numbers and three texts, separated by colons. "3:0:5:6:7" shows
    // picture 3 on the left, none on the right and 5, 6 and 7 in the cells; with any other number
    // of parts the cells stay at "<>".
    const QStringList parts = row.at(TiryoboRow::Pict2).split(QLatin1Char(':'));
    if (parts.size() == 5) {
        showPicture(CheckImg, TensuText::value(parts.at(0)));
        showPicture(CheckImg2, TensuText::value(parts.at(1)));
        for (int i = 0; i < 3; ++i) {
            GazouGd[i]->setText(parts.at(2 + i));
            GazouGd[i]->adjustSize();
        }
    }
    SyokenList->clear();
    // Findings are stored in one field with colons between them; empty parts are skipped, so
    // "A::B" gives two list entries.
    for (const QString& item : row.at(TiryoboRow::Syoken).split(QLatin1Char(':'))) {
        if (!item.isEmpty())
            SyokenList->addItem(item);
    }
}

void IbaragiForm::showPicture(QLabel* label, double number)
{
    if (number <= 0)
        return;
    // Numbers count from 1 while the table counts from 0, so number 1 takes entry 0. Beyond the
    // end of the table a name is composed for the message alone: with 10 entries, number 12 is
    // reported as pict2_11.bmp and no file is loaded.
    const int n = int(TensuText::round(number));
    const QStringList& table = SharedState::get().Pict2PathTable;
    const QString name = n <= table.size() ? table.at(n - 1) : QStringLiteral("pict2_%1.bmp").arg(n - 1);
    const QPixmap picture = n <= table.size() ? QPixmap(DataPath::map(name)) : QPixmap();
    if (picture.isNull()) {
        // A missing picture is reported once per open form. Without this memory the message would
        // return at each click on a row that uses it.
        if (!reportedPictures.contains(name)) {
            reportedPictures.insert(name);
            MsgBox::show(QStringLiteral("画像 %1 (番号 %2) が見つからないため表示できません。").arg(name).arg(n), Kakunin);
        }
        return;
    }
    label->setPixmap(picture);
}

void IbaragiForm::InportGrid_Click(int row)
{
    // Row 0 is the heading and cannot be selected.
    if (row < 1)
        return;
    InportSelRow = row;
    inportView.layout(TiryoboGridView::Mode::SelectedRow, InportSelRow);
}

void IbaragiForm::DataGrid_DblClick()
{
    // Columns with a single entry dialog are translated into the same command codes the panel
    // labels use. A column outside this map, such as the treatment columns, does nothing on a
    // double click.
    const QMap<int, int> codes{{TiryoboRow::ByoMei, C::ByoMei}, {TiryoboRow::Gensyo, C::Gensyo},
                               {TiryoboRow::Taion, C::Taion},   {TiryoboRow::Bunben, C::Bunben},
                               {TiryoboRow::Kanri, C::Kanri},   {TiryoboRow::SyochiGai, C::SyochiGai},
                               {TiryoboRow::Tane, C::Tane}};
    if (codes.contains(TiryoboClickCol))
        TiryoboCmdProc(codes.value(TiryoboClickCol));
}

void IbaragiForm::CmdGd_Click(int index)
{
    if (index == 0) {
        // The dialog closes when the user agrees and the save succeeds; a refusal or a failed save
        // leaves it open with the entries intact.
        if (MsgBox::ask(QStringLiteral("保存して終了します。"), Kakunin) && TxbSaveProc(true))
            accept();
        return;
    }
    // No message is needed on failure here, since TxbSaveProc() has already shown the reason.
    if (TxbSaveProc(false))
        MsgBox::show(QStringLiteral("現在までの入力を保存しました。"), Kakunin);
}

bool IbaragiForm::TxbSaveProc(bool closing)
{
    SharedState& s = SharedState::get();
    QString error;
    if (closing) {
        // A copy is passed to record() and becomes the shared list after success, so a failure
        // leaves the shared list unchanged and stops before the book is written.
        QStringList list = s.DellInfoList;
        if (!DellInfoFile::record(TxbFileName, DellInfoFile::mark(Book), list, &error)) {
            MsgBox::show(error, Kakunin);
            return false;
        }
        s.DellInfoList = list;
    }
    if (!TiryoboFile::write(TiryoboFile::txbPath(s.CurrentKarteFile), Book, BookStamp, &error)) {
        MsgBox::show(error, Kakunin);
        return false;
    }
    return true;
}

void IbaragiForm::IxbReadProc()
{
    const TiryoboFile file = TiryoboFile::readImport(TiryoboFile::ixbPath(SharedState::get().CurrentKarteFile));
    // A missing import file is told apart from an unreadable one, and in both cases the rows
    // imported earlier stay in place.
    if (file.status == TiryoboFile::Status::Missing) {
        MsgBox::show(QStringLiteral("データがインポートされていません。"), Kakunin);
        return;
    }
    if (file.status == TiryoboFile::Status::Error) {
        MsgBox::show(file.errorText, Kakunin);
        return;
    }
    // No spare rows are added, as imported entries are for viewing and copying.
    Inport = TiryoboBook::withRows(file.rows, 0);
    // The selection is pulled back into the new rows: with row 12 selected and a last row of 8 it
    // becomes 8.
    InportSelRow = std::min(InportSelRow, Inport.lastRow());
}
