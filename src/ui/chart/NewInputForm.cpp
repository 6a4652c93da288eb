/*
 * Builds and runs the chart entry window: a header, a tall strip of examination panels that slides
 * inside a fixed frame, a page bar and a pop-up category panel. The constructor creates the
 * widgets from the tables below, connects them and then loads the chart into Model. Display runs
 * from Model to the widgets through hyoji, while edits in the text and check boxes go back into
 * Model by signals. Mouse movement seen in eventFilter turns pages and hides pop-ups. While the
 * window lives, OpenEditor in the shared state lets other windows read it.
 */
#include "ui/chart/NewInputForm.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"

#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/ImeKakutei.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/LabelFit.h"
#include "ui/common/ModalHost.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString screenFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int labelHeight = 270;
// Distance in twips from one examination panel to the next, and so also the distance the strip
// slides for one page.
constexpr int panelPitch = 3180;
constexpr int panelTopBase = -400;
// The strip's top at the last page: panelTopBase - 19 * panelPitch = -400 - 60420 = -60820. It has
// to be worked out again when the pitch, the base or the number of panels changes.
constexpr int panelTopLimit = -60820;

// The values index the parents array in buildHeaderLabels, so both must keep the same order.
enum Parent { OnMainPict, OnInfoPict, OnSubPict };

// A value label of the header, MainGd(index), at its place in twips.
struct ValuePlace
{
    int index;
    Parent parent;
    int left;
    int top;
    int width;
};
// Holds each index from 0 to 27 once, in the order of the screen rather than of the numbers.
// hyojiHeader writes to MainGd by index, so an index without a row here would have no label to
// write to.
constexpr ValuePlace mainGdPlaces[] = {
    {0, OnMainPict, 2460, 30, 1300},     {1, OnMainPict, 4410, 30, 1400},    {19, OnMainPict, 6000, 30, 1000},
    {2, OnMainPict, 5210, 300, 2100},    {3, OnMainPict, 7910, 300, 1100},   {17, OnMainPict, 9610, 300, 900},
    {18, OnMainPict, 11110, 300, 450},   {8, OnMainPict, 12500, 300, 700},   {9, OnMainPict, 14000, 300, 1150},
    {10, OnMainPict, 12350, 570, 850},   {11, OnMainPict, 14000, 570, 1150}, {12, OnMainPict, 11810, 900, 850},
    {13, OnMainPict, 12660, 900, 650},   {20, OnMainPict, 14710, 900, 350},  {21, OnMainPict, 1360, 1130, 500},
    {14, OnMainPict, 12000, 1160, 800},  {15, OnMainPict, 13050, 1160, 800}, {16, OnMainPict, 14400, 1160, 800},
    {4, OnInfoPict, 860, 60, 2400},      {5, OnInfoPict, 4200, 60, 2900},    {6, OnInfoPict, 1010, 330, 1000},
    {7, OnInfoPict, 3050, 330, 1000},    {27, OnInfoPict, 5300, 330, 1100},  {22, OnInfoPict, 760, 890, 850},
    {23, OnInfoPict, 2350, 890, 850},    {24, OnInfoPict, 3950, 890, 850},   {25, OnInfoPict, 5550, 890, 850},
    {26, OnInfoPict, 6800, 890, 450},
};

// The width in twips of the place of MainGd(index).
int mainGdWidth(int index)
{
    // Gives the width from the table rather than the label's present one, so a fit starts from the
    // same room each time, for example 2100 for index 2.
    for (const ValuePlace& p : mainGdPlaces)
        if (p.index == index)
            return p.width;
    return 0;
}

// A heading label: its index in the system's heading array (-1: a heading of its own), caption.
struct HeadingPlace
{
    int index;
    const char16_t* caption;
    Parent parent;
    int left;
    int top;
    int width;
};
// The position in this table matters as well as the index. Later code takes headings.at(3) for the
// ear tag, at(7) for the submission month and at(10) for the "A=" caption, so a row inserted
// before these would shift them. The index itself only goes into the object name.
constexpr HeadingPlace headingPlaces[] = {
    {6, u"[地区]", OnMainPict, 1900, 30, 560},        {9, u"[農家]", OnMainPict, 3850, 30, 560},
    {7, u"[名号]", OnMainPict, 4650, 300, 560},       {8, u"[耳標]", OnMainPict, 7350, 300, 560},
    {13, u"[診療種類]", OnMainPict, 11600, 300, 900}, {4, u"[初診日]", OnMainPict, 11600, 570, 750},
    {5, u"[終診日]", OnMainPict, 13250, 570, 750},    {12, u"[カルテ提出月]", OnMainPict, 60, 1130, 1300},
    {56, u"月", OnMainPict, 1860, 1130, 250},         {14, u"B=", OnMainPict, 12800, 1160, 250},
    {15, u"A=", OnMainPict, 13850, 1160, 550},        {10, u"【毛色】", OnInfoPict, 60, 60, 800},
    {11, u"【特徴】", OnInfoPict, 3400, 60, 800},     {1, u"【生年月日】", OnInfoPict, 4200, 330, 1100},
    {0, u"【病名2の日付・診療回数】", OnInfoPict, 60, 620, 3000},
};

// The command labels CmdGd(index).
struct CmdPlace
{
    int index;
    const char16_t* caption;
    Parent parent;
    int left;
    int top;
    int width;
    bool bold;
    bool underline;
};
// Buttons are looked up by the index in the first column, not by their position here. Captions
// repeat: 1 and 18 are both [発病日], 0 and 12 both 終了, so only the index tells them apart.
constexpr CmdPlace cmdPlaces[] = {
    {0, u"終了", OnMainPict, 11600, 30, 500, true, true},
    {5, u"印刷", OnMainPict, 12150, 30, 500, false, true},
    {8, u"雛形読込", OnMainPict, 12700, 30, 800, false, true},
    {9, u"雛形登録", OnMainPict, 13550, 30, 800, false, true},
    {11, u"複製", OnMainPict, 14400, 30, 500, false, true},
    {16, u"[その他情報]", OnMainPict, 8300, 30, 1150, true, false},
    {1, u"[発病日]", OnMainPict, 13250, 300, 750, false, false},
    {6, u"[稟告]", OnMainPict, 4650, 570, 560, false, false},
    {7, u"[原因]", OnMainPict, 7950, 570, 560, false, false},
    {2, u"[転帰]", OnMainPict, 11250, 900, 560, false, false},
    {10, u"[診療費]", OnMainPict, 11250, 1160, 750, false, false},
    {3, u"[最終分娩]", OnInfoPict, 60, 330, 950, false, false},
    {4, u"[最終受精]", OnInfoPict, 2100, 330, 950, false, false},
    {18, u"[発病日]", OnInfoPict, 60, 890, 700, false, false},
    {19, u"[初診日]", OnInfoPict, 1650, 890, 700, false, false},
    {20, u"[終診日]", OnInfoPict, 3250, 890, 700, false, false},
    {21, u"[転帰日]", OnInfoPict, 4850, 890, 700, false, false},
    {22, u"[回]", OnInfoPict, 6450, 890, 350, false, false},
    {24, u"薬価更新", OnInfoPict, 60, 1180, 800, false, true},
    {17, u"閉じる", OnInfoPict, 6500, 1180, 700, true, true},
    {15, u"新規作成", OnSubPict, 2000, 100, 900, false, true},
    {14, u"登録実行", OnSubPict, 3100, 100, 900, false, true},
    {13, u"登録済読込", OnSubPict, 4200, 100, 1100, false, true},
    {23, u"雛形の薬価更新", OnSubPict, 5500, 100, 1500, false, true},
    {12, u"終了", OnSubPict, 7300, 100, 600, true, true},
};

// The category panel: caption, column (0 the categories, 1 the row commands), top. The row
// commands stand far enough left that their five-character captions keep clear of the panel's
// right border; each button is as wide as its column.
constexpr int bunruiCommandLeft = 990;
// The category column gets 990 - 90 = 900 twips and the command column 1050. The latter ends at
// 990 + 1050 = 2040 inside a panel 2115 wide.
constexpr int bunruiColumnWidth[] = {bunruiCommandLeft - 90, 1050};
struct BunruiPlace
{
    int index;
    const char16_t* caption;
    int left;
    int top;
};
// The value of left also picks the button's width in buildBunruiPict, so a command must use
// bunruiCommandLeft itself. The caption 削除 occurs twice: index 9 stands under the heading for the
// selected row, index 12 under the one for the whole.
constexpr BunruiPlace bunruiPlaces[] = {
    {0, u"往診", 90, 60},         {1, u"注射", 90, 290},      {2, u"薬治", 90, 520},       {3, u"文書", 90, 750},
    {4, u"処置", 90, 980},        {5, u"検査", 90, 1210},     {6, u"手術", 90, 1440},      {7, u"指導", 90, 1670},
    {8, u"入院", 90, 1900},       {16, u"診察", 90, 2130},    {17, u"PLテスト", 90, 2360}, {9, u"削除", bunruiCommandLeft, 290},
    {10, u"空白行挿入", bunruiCommandLeft, 520},    {13, u"コピー", bunruiCommandLeft, 750},
    {14, u"貼り付け", bunruiCommandLeft, 980},      {11, u"空白行削除", bunruiCommandLeft, 1440},
    {12, u"削除", bunruiCommandLeft, 1670},         {18, u"点数外入力", bunruiCommandLeft, 2130},
    {15, u"[閉じる]", bunruiCommandLeft, 2360},
};

// The steps between the numbers are 240 or 255 twips, so the tops are listed rather than computed
// from the page.
constexpr int pageNbTops[NewInputModel::SinsatuCount] = {1335, 1590, 1830, 2085, 2340, 2580, 2835, 3090, 3330, 3585,
                                                         3840, 4095, 4335, 4590, 4845, 5085, 5340, 5595, 5835, 6090};

// Replaces the widget's whole font, so a second call does not add to the first: an underline not
// passed again is gone.
void setFontStyle(QWidget* w, double points, bool bold, bool underline = false)
{
    QFont f = FontSetup::font(screenFont, points, bold);
    f.setUnderline(underline);
    w->setFont(f);
}

} // namespace

// The model takes its settings before any widget exists, because the build steps already read
// them. buildPanels must come before buildBunruiPict, which puts its panel on SubWakuFrame, and
// the connect steps need the finished widgets. Form_Load comes last since it fills what the others
// have built.
NewInputForm::NewInputForm(QWidget* parent) : QDialog(parent), Model(NewInputModel::Settei::fromShared())
{
    setObjectName(QStringLiteral("NewInputForm"));
    setWindowTitle(QStringLiteral("カルテ入力"));
    setFont(FontSetup::font(screenFont, 9.75));
    move(0, 0);
    TwipGeometry::resize(this, 15350, 11150);
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.BaseBackColor);
    buildHeader();
    buildPanels();
    buildPageFrame();
    buildBunruiPict();
    buildSagyoFrame();
    connectControls();
    connectPanels();
    Form_Load();
}

// The constructor has already loaded the chart, which is why the model can be asked here. If
// saving is not allowed, the caller gets Rejected without the window being run, though messages
// from loading may have been shown by then.
int NewInputForm::showModal(QWidget* parent)
{
    NewInputForm form(parent);
    if (!form.Model.saveAllowed())
        return QDialog::Rejected;
    return ModalHost::exec(form);
}

NewInputForm::~NewInputForm()
{
    ImeKakutei::release(this);
    // Other windows read the editor through this pointer, so it must not outlive the window. The
    // comparison leaves it alone when it points to another editor.
    if (SharedState::get().OpenEditor == this)
        SharedState::get().OpenEditor = nullptr;
}

// ---- Building ----

void NewInputForm::buildHeader()
{
    const SharedState& s = SharedState::get();
    MainPict = new QFrame(this);
    MainPict->setObjectName(QStringLiteral("MainPict"));
    WidgetColor::setBackColor(MainPict, QColor(235, 253, 235));
    TwipGeometry::place(MainPict, 30, 65, 15220, 1435);
    InfoPict = new QFrame(MainPict);
    InfoPict->setObjectName(QStringLiteral("InfoPict"));
    WidgetColor::setBackColor(InfoPict, s.ColorSet.DialogBackColor);
    TwipGeometry::place(InfoPict, 4220, 0, 7300, 1485);
    InfoPict->hide();
    // Must run before buildHeaderLabels, which places labels and buttons on SubPict[0] as well as
    // on InfoPict.
    buildSubPict();
    buildHeaderLabels();
    buildHeaderBoxes();
    buildInfoPict();
    // The header's labels and boxes were created after these frames and would lie above them.
    // Raising InfoPict first and the SubPict frames after it lets each cover what is beneath when
    // shown, with SubPict on top.
    InfoPict->raise();
    for (QFrame* sub : SubPict)
        sub->raise();
}

void NewInputForm::buildSubPict()
{
    // Each row is left, top, width and height in twips.
    const int places[2][4] = {{1830, 15, 9645, 480}, {11565, 15, 3540, 870}};
    for (int i = 0; i < 2; ++i) {
        SubPict[i] = new QFrame(MainPict);
        SubPict[i]->setObjectName(QStringLiteral("SubPict%1").arg(i));
        WidgetColor::setBackColor(SubPict[i], QColor(235, 253, 235));
        TwipGeometry::place(SubPict[i], places[i][0], places[i][1], places[i][2], places[i][3]);
        SubPict[i]->hide();
    }
    QLabel* title = TwipGeometry::label(QStringLiteral("：雛形登録"), SubPict[0], 60, 90, 1500);
    setFontStyle(title, 11.25, true);
    WidgetColor::setForeColor(title, QColor(0, 192, 0));
}

void NewInputForm::buildHeaderLabels()
{
    // In the order of the enum Parent, which the tables use to choose the frame.
    QWidget* parents[] = {MainPict, InfoPict, SubPict[0]};
    QLabel* title = TwipGeometry::label(QStringLiteral("病傷事故診断書"), MainPict, 60, 30, 1800);
    setFontStyle(title, 11.25, true);
    WidgetColor::setForeColor(title, QColor(0, 192, 0));
    QLabel* byoTitle = TwipGeometry::label(QStringLiteral("[病名]"), MainPict, 60, 300, 700);
    WidgetColor::setForeColor(byoTitle, QColor(0, 0, 192));
    for (const ValuePlace& p : mainGdPlaces) {
        auto* label = new QLabel(QStringLiteral("-"), parents[p.parent]);
        label->setObjectName(QStringLiteral("MainGd%1").arg(p.index));
        WidgetColor::setForeColor(label, QColor(0, 0, 255));
        TwipGeometry::place(label, p.left, p.top, p.width, labelHeight);
        MainGd.at(p.index) = label;
    }
    // Overrides the blue that the loop above gave to each value label, so it has to follow that
    // loop.
    for (const int green : {8, 13, 14, 20})
        WidgetColor::setForeColor(MainGd.at(green), QColor(0, 192, 0));
    setFontStyle(MainGd.at(13), 9, true);
    setFontStyle(MainGd.at(14), 9.75, true);
    setFontStyle(MainGd.at(20), 11.25, true);
    MainGd.at(20)->setAlignment(Qt::AlignCenter);
    setFontStyle(MainGd.at(21), 9.75, true);
    MainGd.at(21)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const HeadingPlace& h : headingPlaces) {
        QLabel* label = TwipGeometry::label(QString::fromUtf16(h.caption), parents[h.parent], h.left, h.top, h.width);
        label->setObjectName(QStringLiteral("Label2_%1").arg(h.index));
        headings.append(label);
    }
    headings.at(7)->setStyleSheet(QStringLiteral("color: rgb(255,192,128)"));
    // Unlike the plain headings, these two are clickable and keep their own indexes, 16 and 17,
    // which Label2_Click receives.
    Label2 = new LabelButtonArray(this);
    TwipGeometry::place(Label2->add(QStringLiteral("[畜種]"), 16, MainPict), 9050, 300, 560, labelHeight);
    TwipGeometry::place(Label2->add(QStringLiteral("[性別]"), 17, MainPict), 10550, 300, 560, labelHeight);
    Label2->setHoverColor(Qt::black);
    TwipGeometry::label(QStringLiteral("[診療回数]"), MainPict, 13760, 900, 950);
    // Created hidden, as are the doctor name and the label after it; applySettei decides from the
    // settings which of them appear.
    ManryoGd = TwipGeometry::label(QString(), MainPict, 7000, 30, 1200);
    WidgetColor::setForeColor(ManryoGd, QColor(192, 64, 0));
    ManryoGd->hide();
    DocNameGd = TwipGeometry::label(QStringLiteral("(**)"), MainPict, 9500, 30, 2000);
    setFontStyle(DocNameGd, 8.25, false);
    DocNameGd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DocNameGd->hide();
    ChuusiGd = TwipGeometry::label(QStringLiteral("(満)"), MainPict, 13310, 900, 450);
    WidgetColor::setForeColor(ChuusiGd, QColor(0, 192, 0));
    ChuusiGd->hide();
    SinryoKaiChGd = TwipGeometry::label(QStringLiteral("*"), MainPict, 15060, 900, 160);
    WidgetColor::setForeColor(SinryoKaiChGd, QColor(255, 128, 0));
    CmdGd = new LabelButtonArray(this);
    for (const CmdPlace& c : cmdPlaces) {
        // Besides placing the label, add registers it under c.index, the number by which the rest
        // of the class finds it.
        LabelButton* b = CmdGd->add(QString::fromUtf16(c.caption), c.index, parents[c.parent]);
        b->setObjectName(QStringLiteral("CmdGd%1").arg(c.index));
        setFontStyle(b, 9.75, c.bold, c.underline);
        TwipGeometry::place(b, c.left, c.top, c.width, labelHeight);
    }
    for (const int centred : {0, 5})
        CmdGd->at(centred)->setAlignment(Qt::AlignCenter);
    CmdGd->setHoverColor(SharedState::get().ColorSet.HoverColor);
}

void NewInputForm::buildHeaderBoxes()
{
    // Three rows for three disease names: column 0 is fixed and shows 1 to 3, column 1 takes the
    // name and column 2 the code, which hyojiHeader fills.
    ByoNameGrid = new FlexGrid(MainPict);
    ByoNameGrid->setObjectName(QStringLiteral("ByoNameGrid"));
    ByoNameGrid->setFont(FontSetup::font(screenFont, 9));
    ByoNameGrid->setRows(3);
    ByoNameGrid->setCols(3);
    ByoNameGrid->setFixedRows(0);
    ByoNameGrid->setFixedCols(1);
    ByoNameGrid->setDefaultRowHeightTwips(250);
    ByoNameGrid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    ByoNameGrid->setBackColorBkg(SharedState::get().ColorSet.BaseBackColor);
    ByoNameGrid->setBackColorSel(QColor(255, 255, 192));
    ByoNameGrid->setForeColorSel(Qt::black);
    ByoNameGrid->setHighLight(FlexGrid::HighLightNever);
    ByoNameGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ByoNameGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns add up to 280 + 2500 + 1000 = 3780, the width of the grid, and three rows of 250
    // fit its height of 760. With the scroll bars off, wider columns or more rows would be out of
    // reach.
    const int widths[] = {280, 2500, 1000};
    for (int c = 0; c < 3; ++c)
        ByoNameGrid->setColWidthTwips(c, widths[c]);
    TwipGeometry::place(ByoNameGrid, 760, 300, 3780, 760);
    ByoNameGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    ByoNameGrid->setColAlignment(0, FlexGrid::AlignCenter);
    ByoNameGrid->setColAlignment(2, FlexGrid::AlignCenter);
    for (int r = 0; r < 3; ++r)
        ByoNameGrid->setTextMatrix(r, 0, QString::number(r + 1));
    // Makes both free-text boxes alike and differing only in left. The first ends at 5210 + 2640 =
    // 7850, just before the caption of the second at 7950.
    const auto textBox = [this](int left) {
        auto* box = new QPlainTextEdit(MainPict);
        WidgetColor::setBackColor(box, SharedState::get().ColorSet.BaseBackColor);
        TwipGeometry::place(box, left, 570, 2640, 750);
        return box;
    };
    RinkokuTx = textBox(5210);
    RinkokuTx->setObjectName(QStringLiteral("RinkokuTx"));
    GeninTx = textBox(8510);
    GeninTx->setObjectName(QStringLiteral("GeninTx"));
    BunsyoCh = new QCheckBox(QStringLiteral("文書料無し"), MainPict);
    TwipGeometry::place(BunsyoCh, 9500, 300, 1300, labelHeight);
    BunsyoCh->hide();
}

void NewInputForm::buildInfoPict()
{
    DateCh = new QCheckBox(QStringLiteral("カルテ最後の診察日は病名2の終診日。"), InfoPict);
    DateCh->setObjectName(QStringLiteral("DateCh"));
    WidgetColor::setForeColor(DateCh, QColor(128, 128, 255));
    WidgetColor::setBackColor(DateCh, SharedState::get().ColorSet.DialogBackColor);
    TwipGeometry::place(DateCh, 1000, 1160, 4800, labelHeight);
}

void NewInputForm::buildPanels()
{
    const QColor back = SharedState::get().ColorSet.BaseBackColor;
    MainFrame = new QFrame(this);
    MainFrame->setObjectName(QStringLiteral("MainFrame"));
    WidgetColor::setBackColor(MainFrame, back);
    TwipGeometry::place(MainFrame, 420, 1450, 15165, 9560);
    SubWakuFrame = new QFrame(MainFrame);
    SubWakuFrame->setObjectName(QStringLiteral("SubWakuFrame"));
    WidgetColor::setBackColor(SubWakuFrame, back);
    // The strip is far taller than MainFrame, which clips it as its parent. With 20 panels it
    // measures 20 * 3180 + 435 = 64035 twips against a view of 9560, about three panels; paging
    // moves the strip.
    TwipGeometry::place(SubWakuFrame, 45, panelTopBase, 14790, NewInputModel::SinsatuCount * panelPitch + 435);
    // Walks over the addresses of the members so that each pointer in Arrays gets its own array.
    // This has to be done before the panels are made, because every SinsatuWaku is handed Arrays.
    for (LabelButtonArray** array : {&Arrays.Label1, &Arrays.SinsatuDayGd, &Arrays.SinsatuTimeGd, &Arrays.TPRGd,
                                     &Arrays.KyuTitleGd, &Arrays.TeireiGd, &Arrays.TantouGd, &Arrays.CopyGd,
                                     &Arrays.SikyuGd, &Arrays.SounyuGd}) {
        *array = new LabelButtonArray(this);
        (*array)->setHoverColor(SharedState::get().ColorSet.HoverColor);
    }
    // Replaces the common hover colour the loop has just set.
    Arrays.Label1->setHoverColor(QColor(0, 0, 255));
    for (int j = 0; j < NewInputModel::SinsatuCount; ++j) {
        InputWaku.at(j) = new SinsatuWaku(j, Arrays, Model.Set, SubWakuFrame);
        // Without tracking, Qt reports moves only while a button is held, and eventFilter could
        // not react to the pointer merely passing over the panel.
        InputWaku.at(j)->setMouseTracking(true);
        InputWaku.at(j)->installEventFilter(this);
    }
}

void NewInputForm::buildPageFrame()
{
    PageFrame = new QFrame(this);
    PageFrame->setObjectName(QStringLiteral("PageFrame"));
    WidgetColor::setBackColor(PageFrame, QColor(245, 245, 245));
    TwipGeometry::place(PageFrame, 20, 1500, 435, 9705);
    TwipGeometry::label(QStringLiteral("[頁]"), PageFrame, 30, 200, 400);
    PageSp = new QFrame(PageFrame);
    WidgetColor::setBackColor(PageSp, QColor(192, 192, 192));
    // Sits behind the first arrow: 100 - 75 = 25 and 600 - 60 = 540, the same offsets eventFilter
    // uses when the pointer enters an arrow.
    TwipGeometry::place(PageSp, 25, 540, 330, 285);
    PageGd = new LabelButtonArray(this);
    PageGd->setHoverColor(SharedState::get().ColorSet.HoverColor);
    const QString arrows[] = {QStringLiteral("▲ "), QStringLiteral("▼ ")};
    const int arrowTops[] = {600, 975};
    for (int i = 0; i < 2; ++i) {
        LabelButton* b = PageGd->add(arrows[i], i, PageFrame);
        TwipGeometry::place(b, 100, arrowTops[i], 300, 240);
        b->installEventFilter(this);
    }
    PosSp = new QFrame(PageFrame);
    PosSp->setFrameShape(QFrame::Box);
    // The marker lies above the page numbers, so it must let the mouse through or the numbers
    // under it would not notice the pointer.
    PosSp->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < NewInputModel::SinsatuCount; ++i) {
        QLabel* nb = TwipGeometry::label(QString::number(i + 1), PageFrame, 30, pageNbTops[i], 375);
        setFontStyle(nb, 9.75, true);
        nb->setAlignment(Qt::AlignCenter);
        WidgetColor::setForeColor(nb, QColor(224, 224, 224));
        // Pages turn on hovering, not on a click, so the numbers need moves without a pressed
        // button.
        nb->setMouseTracking(true);
        nb->installEventFilter(this);
        PageNbGd.at(i) = nb;
    }
    // Marks page 0 with the same offset of 50 twips above the number as PageIdoProc. At 780 high
    // it covers about three numbers, like the three panels in view.
    TwipGeometry::place(PosSp, 30, pageNbTops[0] - 50, 375, 780);
    PosSp->raise();
    PageGd->resetOn(PageFrame);
}

void NewInputForm::buildBunruiPict()
{
    // A child of the strip, so an open category panel slides along with the examination panels.
    BunruiPict = new QFrame(SubWakuFrame);
    BunruiPict->setObjectName(QStringLiteral("BunruiPict"));
    BunruiPict->setFrameShape(QFrame::Box);
    WidgetColor::setBackColor(BunruiPict, SharedState::get().ColorSet.BaseBackColor);
    TwipGeometry::resize(BunruiPict, 2115, 2610);
    // Lets the panel take the focus by a click. When it hides while holding the focus, eventFilter
    // passes the focus on to a treatment grid.
    BunruiPict->setFocusPolicy(Qt::ClickFocus);
    BunruiPict->installEventFilter(this);
    BunruiPict->hide();
    BunruiSp = new QFrame(BunruiPict);
    BunruiSp->setFrameShape(QFrame::Box);
    // The outline is laid over the button under the pointer; being transparent to the mouse, it
    // leaves that button its clicks.
    BunruiSp->setAttribute(Qt::WA_TransparentForMouseEvents);
    BunruiSp->hide();
    const QColor groupColor(128, 128, 255);
    for (const auto& [caption, top] : {std::pair{QStringLiteral("[選択行]"), 60}, {QStringLiteral("[全体]"), 1210}}) {
        QLabel* label = TwipGeometry::label(caption, BunruiPict, bunruiCommandLeft, top, bunruiColumnWidth[1]);
        WidgetColor::setForeColor(label, groupColor);
    }
    BunruiGd = new LabelButtonArray(this);
    BunruiGd->setHoverColor(SharedState::get().ColorSet.HoverColor);
    for (const BunruiPlace& p : bunruiPlaces) {
        LabelButton* b = BunruiGd->add(QString::fromUtf16(p.caption), p.index, BunruiPict);
        b->setObjectName(QStringLiteral("BunruiGd%1").arg(p.index));
        TwipGeometry::place(b, p.left, p.top, bunruiColumnWidth[p.left == bunruiCommandLeft ? 1 : 0], 230);
        // The Enter event of each button is what moves the outline BunruiSp to it.
        b->installEventFilter(this);
    }
    BunruiGd->resetOn(BunruiPict);
}

void NewInputForm::buildSagyoFrame()
{
    Command1 = DialogLook::pushButton(QStringLiteral("T"), this);
    TwipGeometry::place(Command1, 15000, 11000 - 150, 300, 250);
    SagyoFrame = new QFrame(this);
    SagyoFrame->setObjectName(QStringLiteral("SagyoFrame"));
    WidgetColor::setBackColor(SagyoFrame, QColor(255, 255, 0));
    TwipGeometry::place(SagyoFrame, 11000, 8000, 4000, 2800);
    SagyoFrame->hide();
    TwipGeometry::label(QStringLiteral("作業用"), SagyoFrame, 60, 60, 1000);
    const QString captions[] = {QStringLiteral("▲▲"), QStringLiteral("▲"), QStringLiteral("▼"), QStringLiteral("▼▼")};
    for (int i = 0; i < 4; ++i) {
        UpDownBtn.at(i) = DialogLook::pushButton(captions[i], SagyoFrame);
        TwipGeometry::place(UpDownBtn.at(i), 60 + i * 900, 400, 850, 330);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(UpDownBtn.at(i), &QPushButton::clicked, this, [this, i] { UpDownBtn_Click(i); });
    }
    connect(Command1, &QPushButton::clicked, this, &NewInputForm::Command1_Click);
}

void NewInputForm::connectControls()
{
    // Listens to the press rather than the finished click, unlike PageGd and BunruiGd below.
    connect(CmdGd, &LabelButtonArray::mouseDown, this, &NewInputForm::CmdGd_MouseDown);
    TojiruCmd::set(this, CmdGd->at(0));
    CmdGd->resetOn(MainPict);
    CmdGd->resetOn(InfoPict);
    CmdGd->resetOn(this);
    MainPict->installEventFilter(this);
    connect(Label2, &LabelButtonArray::clicked, this, &NewInputForm::Label2_Click);
    connect(ByoNameGrid, &FlexGrid::gridClick, this, [this](int row, int) { ByoNameGrid_Click(row); });
    // Mouse events of a scrolling widget arrive at its viewport, so the filter goes there and not
    // on the grid itself.
    ByoNameGrid->viewport()->installEventFilter(this);
    // Each change of the text goes straight into the header data, so the model is current without
    // a separate collecting step. hyojiHeader blocks this signal when it fills the box itself.
    connect(RinkokuTx, &QPlainTextEdit::textChanged, this,
            [this] { Model.Header.Data2.Rinkoku = RinkokuTx->toPlainText(); });
    connect(GeninTx, &QPlainTextEdit::textChanged, this,
            [this] { Model.Header.Data2.Genin = GeninTx->toPlainText(); });
    connect(DateCh, &QCheckBox::toggled, this,
            [this](bool on) { Model.Header.Data2.DateCh = on ? QStringLiteral("1") : QStringLiteral("0"); });
    // The check is kept as the text 1 or 0, and the points are calculated again right away; the
    // model must be set first so that the calculation can use the new state.
    connect(BunsyoCh, &QCheckBox::toggled, this, [this](bool on) {
        Model.Header.Data2.BunsyoCh = on ? QStringLiteral("1") : QStringLiteral("0");
        TensuKeisanProc();
    });
    connect(PageGd, &LabelButtonArray::clicked, this, &NewInputForm::PageGd_Click);
    connect(PageGd, &LabelButtonArray::doubleClicked, this, &NewInputForm::PageGd_DblClick);
    connect(BunruiGd, &LabelButtonArray::clicked, this, &NewInputForm::BunruiGd_Click);
}

void NewInputForm::connectPanels()
{
    // The panels share one array for each kind of label, and the index j in the signal tells which
    // panel was pressed. The lambdas drop the modifier keys for handlers that do not take them.
    connect(Arrays.SinsatuDayGd, &LabelButtonArray::mouseDown, this,
            [this](int j, Qt::MouseButton b, Qt::KeyboardModifiers) { SinsatuDayGd_MouseDown(j, b); });
    connect(Arrays.SinsatuTimeGd, &LabelButtonArray::mouseDown, this,
            [this](int j, Qt::MouseButton b, Qt::KeyboardModifiers) { SinsatuTimeGd_MouseDown(j, b); });
    connect(Arrays.KyuTitleGd, &LabelButtonArray::mouseDown, this,
            [this](int j, Qt::MouseButton b, Qt::KeyboardModifiers) { KyuTitleGd_MouseDown(j, b); });
    connect(Arrays.TantouGd, &LabelButtonArray::mouseDown, this, &NewInputForm::TantouGd_MouseUp);
    connect(Arrays.TPRGd, &LabelButtonArray::mouseDown, this,
            [this](int j, Qt::MouseButton b, Qt::KeyboardModifiers) { TPRGd_MouseDown(j, b); });
    connect(Arrays.TeireiGd, &LabelButtonArray::mouseDown, this, &NewInputForm::TeireiGd_MouseDown);
    connect(Arrays.SikyuGd, &LabelButtonArray::clicked, this, &NewInputForm::SikyuGd_Click);
    connect(Arrays.SounyuGd, &LabelButtonArray::clicked, this, &NewInputForm::SounyuGd_Click);
    connect(Arrays.Label1, &LabelButtonArray::mouseDown, this, &NewInputForm::Label1_MouseDown);
    connect(Arrays.CopyGd, &LabelButtonArray::clicked, this, &NewInputForm::CopyGd_Click);
    for (SinsatuWaku* waku : InputWaku) {
        // Copied out of the panel so that the lambda keeps the number and not the loop's pointer.
        const int j = waku->index;
        connect(waku->TiryoGrid, &FlexGrid::gridClick, this, [this, j](int r, int c) { TiryoGrid_Click(j, r, c); });
        waku->TiryoGrid->viewport()->installEventFilter(this);
        // The list's clicks are picked up in eventFilter, from the release of the mouse button on
        // this viewport.
        waku->SyokenList->viewport()->installEventFilter(this);
        // The panel number k comes with the signal and selects the entry of Model.Panels that the
        // text is stored in.
        connect(waku, &SinsatuWaku::gensyoEdited, this,
                [this](int k, const QString& text) { Model.Panels.at(k).Gensyo = text; });
    }
}

// ---- Load ----

void NewInputForm::Form_Load()
{
    SharedState& s = SharedState::get();
    CurrentPage = 0;
    // Hand-over values left by an earlier use are reset before anything is read or shown.
    s.Hand.NenGappiMode = 0;
    s.Hand.IbaragiDocNameOut.clear();
    Model.Header.Name.IbaragiDocName.clear();
    applySettei();
    // A template has no chart to read, so this part runs only in the normal mode. The window title
    // tells the user when the model came back read-only, before any message from the reading
    // appears.
    if (!Model.Set.Hinagata) {
        const NewInputModel::Yomikomi read = Model.KarteReadProc();
        if (Model.readOnly())
            setWindowTitle(QStringLiteral("カルテ入力（見るだけ・保存できません）"));
        if (!read.Message.isEmpty())
            tell(read.Message);
    }
    hyoji();
    // The expiry date is checked once it is on screen, so the user sees the label the message
    // speaks of. Both conditions are needed, since the label is not shown under every setting.
    if (Model.Set.ManryoShown && Model.Header.ManryoGd == SharedUtil::manryoMisettei()) {
        tell(QStringLiteral("掛金期間満了日が未設定です。"));
        WidgetColor::setForeColor(ManryoGd, QColor(255, 0, 0));
    }
    KiokuList = BunbenKiokuFile::read();
    if (!KiokuList.Readable)
        tell(KiokuList.ErrorText);
    // Set last, so that other windows find this editor only after its model and display are
    // filled. While messages are shown during loading, the pointer still has its earlier value.
    s.OpenEditor = this;
}

void NewInputForm::applySettei()
{
    const NewInputModel::Settei& set = Model.Set;
    const bool hinagata = set.Hinagata;
    for (QFrame* sub : SubPict)
        sub->setVisible(hinagata);
    // In template mode the headings that belong to a real chart disappear, along with the outcome
    // labels and their command, and the SubPict frames shown above bring the template's own
    // commands.
    if (hinagata) {
        for (QWidget* w : std::initializer_list<QWidget*>{MainGd.at(12), MainGd.at(13), CmdGd->at(2), BunsyoCh})
            w->hide();
        for (QLabel* h : std::as_const(headings))
            h->hide();
        // The indexes of this array are 16 and 17, not 0 and 1, so the loop asks the array for
        // them.
        for (const int i : Label2->indexes())
            Label2->at(i)->hide();
    }
    const NewInputVariant v = set.variant();
    headings.at(3)->setText(v.BangoHeading ? QStringLiteral("[番号]") : QStringLiteral("[耳標]"));
    if (v.Miyazaki) {
        // The longer caption in place of "A=" grows to the left, up to the total it heads.
        QLabel* yakka = headings.at(10);
        yakka->setText(QStringLiteral("薬価計"));
        const int wide = qMax(yakka->width(), yakka->sizeHint().width());
        // Keeps the right edge in place. QRect::right() is x + width - 1, hence the + 1: a label
        // at x 100 and 40 wide has right 139, and at 60 wide it moves to 139 + 1 - 60 = 80, ending
        // at the same pixel.
        yakka->setGeometry(yakka->geometry().right() + 1 - wide, yakka->y(), wide, yakka->height());
        CmdGd->at(10)->setText(QStringLiteral("診療費"));
        CmdGd->at(24)->hide();
    }
    DocNameGd->setVisible(set.docNameShown());
    ChuusiGd->setVisible(v.Chuusi);
    ManryoGd->setVisible(set.ManryoShown);
}

// ---- Display ----

void NewInputForm::hyoji()
{
    // Redraws the whole window from the model: header first, then every panel with the entry of
    // its own index, then the colours of the page numbers.
    hyojiHeader();
    for (SinsatuWaku* waku : InputWaku)
        waku->hyoji(Model.Panels.at(waku->index));
    PageIroSetProc();
}

void NewInputForm::hyojiHeader()
{
    const NewInputHeader& h = Model.Header;
    for (int i = 0; i < NewInputHeader::MainGdCount; ++i)
        MainGd.at(i)->setText(h.mainGd(i));
    // Must follow the loop, which has just put the plain texts into labels 2 and 3 that are now
    // fitted to their room.
    fitKotaiGd();
    ManryoGd->setText(h.ManryoGd);
    DocNameGd->setText(h.Name.IbaragiDocName);
    ChuusiGd->setText(h.Data2.Chuusi);
    SinryoKaiChGd->setText(h.SinryoKaiChGd);
    for (int r = 0; r < 3; ++r) {
        ByoNameGrid->setTextMatrix(r, 1, h.byoName(r));
        ByoNameGrid->setTextMatrix(r, 2, h.byoCode(r));
    }
    for (const auto& [box, text] : {std::pair{RinkokuTx, h.Data2.Rinkoku}, {GeninTx, h.Data2.Genin}}) {
        // Text that has not changed is left alone, because setPlainText would throw the cursor to
        // the start and clear the undo history. The blocker keeps the change from being written
        // back into the model.
        if (box->toPlainText() != text) {
            const QSignalBlocker block(box);
            box->setPlainText(text);
        }
    }
    const QSignalBlocker blockDate(DateCh);
    DateCh->setChecked(h.dateCh());
    // Setting the check would otherwise emit toggled, which writes to the model and starts the
    // points calculation in the middle of the display.
    const QSignalBlocker blockBunsyo(BunsyoCh);
    BunsyoCh->setChecked(h.bunsyoCh());
    // Comes after the texts of the code and the expiry date are set, because their widths decide
    // how much room the name gets.
    moveMainGd19();
}

// The farmer code stands 200 twips right of the farmer name and the expiry date 100 twips right of
// the code. The name takes what they leave it before [その他情報], so that a long name paints over
// no command and pushes the code off nowhere: smaller type, then cut, the whole name its tooltip.
void NewInputForm::moveMainGd19()
{
    QLabel* name = MainGd.at(1);
    QLabel* code = MainGd.at(19);
    // Both labels shrink or grow to their texts first; their widths enter the sum below.
    code->adjustSize();
    ManryoGd->adjustSize();
    // In twips, with a code 1000 wide: 8300 - 100 - 4410 - 200 - 1000 = 2590 for the name. If an
    // expiry date 900 wide is shown, another 100 + 900 goes off and 1590 remain.
    int room = CmdGd->at(16)->x() - TwipGeometry::px(100) - name->x() - TwipGeometry::px(200) - code->width();
    if (Model.Set.ManryoShown)
        room -= TwipGeometry::px(100) + ManryoGd->width();
    // Fits the full name from the model, not the label's text, which an earlier fit may have cut.
    LabelFit::fit(name, Model.Header.mainGd(1), room);
    // Holds the name at the common label height, whatever type size the fit arrived at.
    name->setFixedHeight(TwipGeometry::px(labelHeight));
    code->move(name->x() + name->width() + TwipGeometry::px(200), name->y());
    ManryoGd->move(code->x() + code->width() + TwipGeometry::px(100), name->y());
}

// The individual number after the name's ":" and the ear tag (in 鹿児島県 the individual number)
// show whole, in smaller type where they need it; a long name is cut before its number, the whole
// name its tooltip beside the birth date.
void NewInputForm::fitKotaiGd()
{
    const QString& meigou = Model.Header.Meigou;
    // Splits at the first colon, which stays with the number: "A:12" becomes "A" and ":12".
    // Without a colon the whole text counts as the name and the number is empty, so all of it may
    // be cut.
    const qsizetype colon = meigou.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? meigou : meigou.left(colon);
    const QString number = colon < 0 ? QString() : meigou.mid(colon);
    QLabel* nameGd = MainGd.at(2);
    LabelFit::fit(nameGd, QString(), name, number, TwipGeometry::px(mainGdWidth(2)));
    // The fit leaves the whole name as tooltip when it had to cut it. That text is read back here
    // and the birth date added on a second line; with no tooltip the birth date stands alone.
    const QString whole = nameGd->toolTip();
    nameGd->setToolTip(whole.isEmpty() ? Model.BirthTipText : whole + QLatin1Char('\n') + Model.BirthTipText);
    LabelFit::fitWhole(MainGd.at(3), Model.Header.Mimiban, TwipGeometry::px(mainGdWidth(3)));
}

void NewInputForm::PageIroSetProc()
{
    // Pages below the count are green and the others grey: with a count of 3, the numbers 1 to 3,
    // which are indexes 0 to 2, turn green.
    const int green = Model.pageGreenCount();
    for (int i = 0; i < NewInputModel::SinsatuCount; ++i)
        WidgetColor::setForeColor(PageNbGd.at(i), i < green ? QColor(0, 128, 0) : QColor(224, 224, 224));
}

// ---- What other windows read ----

QStringList NewInputForm::kiokuList() const
{
    return KiokuList.texts();
}

// Answers from the model rather than the label, whose text may have been shortened to fit.
// CopyForm takes the ear tag with index 3 and the first-visit date with index 10 from here.
QString NewInputForm::mainGdText(int index) const
{
    return Model.Header.mainGd(index);
}

QString NewInputForm::byoName1() const
{
    return Model.Header.byoName(0);
}

// Gives the check as 1 or 0 for readers outside, taken from the model and not from the check box.
int NewInputForm::dateCh() const
{
    return Model.Header.dateCh() ? 1 : 0;
}

int NewInputForm::bunsyoCh() const
{
    return Model.Header.bunsyoCh() ? 1 : 0;
}

QString NewInputForm::sinryoKaiChGdText() const
{
    return Model.Header.SinryoKaiChGd;
}

const MiyazakiDataGrid& NewInputForm::dataGrid() const
{
    return Model.DataGrid;
}

// Includes the title bar and borders, so a caller gets the area the window really takes up on the
// screen.
QRect NewInputForm::windowRect() const
{
    return frameGeometry();
}

// ---- Hover and pages ----

// A move over a frame's bare area, not one that a control on it passed on.
bool NewInputForm::bareMove(QObject* watched, QEvent* event)
{
    // An Enter event gives false here, so entering a frame does nothing by itself; only a move
    // over it counts. childAt looks up the position within the frame and returns null where no
    // control lies.
    auto* frame = qobject_cast<QWidget*>(watched);
    if (!frame || event->type() != QEvent::MouseMove)
        return false;
    return !frame->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
}

// Only watches: each event is passed on to QDialog::eventFilter, so the widgets still get their
// moves and clicks. A move over the bare header hides InfoPict, one over a bare panel hides the
// category panel, and both clear the hover marks.
bool NewInputForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::Enter) {
        if (watched == MainPict && bareMove(watched, event)) {
            InfoPict->hide();
            // The header belongs to no panel, so panel 0 is given; the hover marks are cleared for
            // all panels in any case.
            HoverResetProc(0);
        }
        for (SinsatuWaku* waku : InputWaku) {
            if (watched == waku && bareMove(watched, event)) {
                BunruiPict->hide();
                HoverResetProc(waku->index);
            } else if (watched == waku->TiryoGrid->viewport()) {
                // Reaching the treatment grid is enough to fold the findings list of the same
                // panel back.
                waku->shrinkSyoken();
            }
        }
        for (int i = 0; i < NewInputModel::SinsatuCount; ++i) {
            if (watched == PageNbGd.at(i))
                PageNbGd_MouseMove(i);
        }
        for (const int i : PageGd->indexes()) {
            // Shifts the grey backing behind the arrow entered, by the offsets it was first placed
            // with.
            if (watched == PageGd->at(i) && type == QEvent::Enter)
                PageSp->move(PageGd->at(i)->x() - TwipGeometry::px(75), PageGd->at(i)->y() - TwipGeometry::px(60));
        }
        for (const int i : BunruiGd->indexes()) {
            if (watched == BunruiGd->at(i) && type == QEvent::Enter) {
                // Outline and button share BunruiPict as their parent, so the geometry can be
                // taken over unchanged.
                BunruiSp->setGeometry(BunruiGd->at(i)->geometry());
                BunruiSp->show();
            }
        }
        if (watched == ByoNameGrid->viewport() && type == QEvent::MouseMove)
            ByoNameGrid_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (watched == BunruiPict && type == QEvent::Hide && BunruiPict->hasFocus()) {
        // The keys go back to the grid the panel was opened on.
        InputWaku.at(CurrentSinsatuIndex)->TiryoGrid->setFocus();
    } else if (type == QEvent::MouseButtonRelease) {
        // Treats the release of a mouse button on a findings list as its click and passes on the
        // panel's number.
        for (SinsatuWaku* waku : InputWaku) {
            if (watched == waku->SyokenList->viewport())
                SyokenList_Click(waku->index);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Folds the findings list of panel j only, but removes the hover colour from the labels of all
// panels, since those arrays are shared. The page arrows are not among Arrays and are reset
// separately.
void NewInputForm::HoverResetProc(int j)
{
    InputWaku.at(j)->shrinkSyoken();
    for (LabelButtonArray* array : Arrays.all())
        array->unhoverAll();
    PageGd->unhoverAll();
}

// The one place that moves the strip. The top is remembered in twips because UpDownBtn_Click
// compares it exactly with the limits, which a position converted to pixels and back might miss.
void NewInputForm::setSubWakuTop(int twips)
{
    subWakuTopTwips = twips;
    SubWakuFrame->move(SubWakuFrame->x(), TwipGeometry::px(twips));
}

// Moves the marker and the strip together. Page 2 gives -400 - 2 * 3180 = -6760, page 19 gives
// panelTopLimit. The page must be a valid index of PageNbGd; CurrentPage is left to the caller.
void NewInputForm::PageIdoProc(int page)
{
    PosSp->move(PosSp->x(), PageNbGd.at(page)->y() - TwipGeometry::px(50));
    setSubWakuTop(panelTopBase - page * panelPitch);
}

void NewInputForm::PageNbGd_MouseMove(int j)
{
    // Remembered so that the arrows go on from the page last hovered over.
    CurrentPage = j;
    PageIdoProc(j);
}

void NewInputForm::PageGd_Click(int j)
{
    // The bounds are tested before the step, so at the first or last page the click does nothing
    // and the index stays valid.
    if (j == 0 && CurrentPage > 0)
        PageIdoProc(--CurrentPage);
    else if (j == 1 && CurrentPage < NewInputModel::SinsatuCount - 1)
        PageIdoProc(++CurrentPage);
}

void NewInputForm::PageGd_DblClick(int j)
{
    if (j == 0)
        setSubWakuTop(panelTopBase);
}

void NewInputForm::UpDownBtn_Click(int j)
{
    BunruiPict->hide();
    const int top = subWakuTopTwips;
    const int three = 3 * panelPitch;
    switch (j) {
    // Three panels up, stopped at the start: from -6760 the sum would be -6760 + 9540 = 2780,
    // which is above -400, so -400 is used.
    case 0: setSubWakuTop(top + three > panelTopBase ? panelTopBase : top + three); break;
    // The test for equality is enough for single steps because the tops differ from panelTopBase
    // by whole pitches, so stepping meets either end exactly.
    case 1: if (top != panelTopBase) setSubWakuTop(top + panelPitch); break;
    case 2: if (top != panelTopLimit) setSubWakuTop(top - panelPitch); break;
    // Three panels down, stopped at the end: from -54460 the result would be -64000, beyond the
    // limit, so -60820 is used.
    case 3: setSubWakuTop(top - three < panelTopLimit ? panelTopLimit : top - three); break;
    default: break;
    }
}

void NewInputForm::Command1_Click()
{
    // Each click switches the work frame on or off. Raising it keeps it above the panels, whose
    // area it overlaps.
    SagyoFrame->setVisible(!SagyoFrame->isVisible());
    SagyoFrame->raise();
}
