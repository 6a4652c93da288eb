/*
 * Runs the main window, which shows the menu, a farmer's animal list or one animal's episode
 * history in turn. The constructor builds and connects the controls, then Form_Load reads the
 * settings into SharedState and sets colours, menu items and grids from them. From there the path
 * is farmer, animal, episode: NoukaYobidasiProc settles the farmer and fills the list, a click on
 * an animal reads its chart into the history, and a click on an episode opens the input form or
 * the 検案書 form. Each step leaves its choice in SharedState, where the next step reads it, so the
 * choice has to be stored before the next step runs.
 */
#include "ui/shell/MainForm.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteScan.h"
#include "core/chart/MimibanVariant.h"
#include "core/common/CodeTableLoader.h"
#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/Ken.h"
#include "core/common/SetteiDamage.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"
#include "core/common/TextFile.h"
#include "core/shell/CodeExport.h"
#include "core/shell/KotaiList.h"
#include "core/shell/MainVariant.h"
#include "core/shell/NoukaSelect.h"
#include "core/shell/RirekiList.h"

#include "ui/chart/NewInputForm.h"
#include "ui/common/CodeTx.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/LabelFit.h"
#include "ui/common/ListBox.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TitlePictDrag.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/postmortem/KenanForm.h"
#include "ui/shell/MainWorkFrame.h"
#include "ui/treatmentbook/IbaragiForm.h"
#include "ui/treatmentbook/IbaragiSyukeiForm.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// In twips. The menu frame ends at 465 + 4365 = 4830, inside menuHeight; the list and history
// frames end at 465 + 9250 = 9715, inside listHeight.
constexpr int windowWidth = 9500;
constexpr int menuHeight = 5000;
constexpr int listHeight = 10000;
// The first three index MainFrame. frameBunrui stands for BunruiFrame, a box inside the list
// frame, and serves only as an index into the parents table of buildCmdGd, which must keep this
// order.
constexpr int frameList = 0;
constexpr int frameRireki = 1;
constexpr int frameMenu = 2;
constexpr int frameBunrui = 3;
// The farmer label of the animal list, up to [地域・氏名・番号].
constexpr int NameHyojiWidth = 3400;


// The label buttons of the main window: index, caption, frame and place (twips in the frame).
struct CmdItem
{
    // The number that the click signal carries and that CmdGd() takes. Fixed numbers are used
    // across this window, such as 2 for a close request and 13 for Return in the search box, so
    // renumbering an entry means changing those too.
    int index;
    const char16_t* caption;
    int frame;
    int left, top, width;
};
const CmdItem cmdItems[] = {
    {0, u"新規診察", frameRireki, 5000, 90, 1200},
    {1, u"一覧に戻る", frameRireki, 7700, 90, 1300},
    {2, u"終了", frameMenu, 7800, 3700, 1000},
    {3, u"抽出・集計", frameMenu, 600, 1400, 3000},
    {4, u"マスター登録", frameMenu, 3900, 800, 3000},
    {5, u"事故発生通知簿", frameMenu, 600, 2600, 3000},
    {6, u"カルテ入力", frameMenu, 600, 800, 3000},
    {7, u"メインメニューに戻る", frameList, 7200, 90, 1950},
    {8, u"データのバックアップ", frameMenu, 3900, 1400, 3000},
    {9, u"一覧にない牛のカルテ新規作成", frameList, 5500, 460, 3600},
    {10, u"診察歴表示", frameList, 5500, 90, 1200},
    {11, u"登録の修正", frameList, 6300, 90, 1200},
    {12, u"治療簿入力", frameRireki, 6300, 90, 1300},
    {13, u"検索", frameList, 1550, 460, 550},
    {14, u"薬価確認", frameMenu, 600, 3200, 3000},
    {15, u"表示", frameBunrui, 1400, 90, 600},
    {16, u"薬価・診療点数登録", frameMenu, 6900, 800, 2200},
    {17, u"インポート", frameMenu, 3900, 2000, 3000},
    {18, u"エクスポート", frameMenu, 3900, 2600, 3000},
    {19, u"提出用抽出", frameMenu, 3900, 3200, 3000},
    {20, u"診療記録印刷", frameMenu, 600, 2000, 3000},
    {21, u"***", frameMenu, 6900, 1400, 1000},
};

// The column positions are relied on elsewhere: 1 (ear tag) and 3 (name) are the sort keys and
// make up the history's heading, and 8 holds the chart's file name, which showRireki reads. Column
// 8 is 5 twips wide because it is data for the program, not for the eye.
const QList<FlexGrid::Column> kotaiColumns = {
    {"", 450},
    {"耳標番号", 1150},
    {"-", 300},
    {"名号", 4050, FlexGrid::AlignLeft},
    {"畜種", 1050},
    {"性別", 500},
    {"生年月日", 950},
    {"", 5},
    {"", 5, FlexGrid::AlignGeneral},
};
// Columns 1 and 3 identify the episode that a click opens, column 2 tells a filled row from an
// unused one, and the 5-twip column 9 carries the chart file of the row. The two neighbouring 転帰
// headings are alike on purpose: layoutRirekiGrid merges equal cells of the heading row.
const QList<FlexGrid::Column> rirekiColumns = {
    {"", 350},
    {"病名", 3250, FlexGrid::AlignLeft},
    {"種別", 850},
    {"初診日", 850},
    {"終診日", 850},
    {"回", 350},
    {"転帰", 850},
    {"転帰", 600},
    {"提出", 750, FlexGrid::AlignGeneral},
    {"", 5, FlexGrid::AlignGeneral},
};

// The maker's sample episode of the test entry on the title label.
struct SampleEpisode
{
    const char16_t* karteFile;
    const char16_t* byoName;
    const char16_t* syosinDate;
    const char16_t* tiku;
    const char16_t* name;
    const char16_t* code;
};
const SampleEpisode gunmaSample = {u"H5_10000001_1234567890_0.sxd", u"乳房炎", u"5.4.1", u"前橋",
                                   u"見本 太郎", u"10000001"};
const SampleEpisode miyazakiSample = {u"H5_20000001_1234567890_0.sxd", u"乳房炎", u"5.4.1", u"都城",
                                      u"見本 次郎", u"20000001"};
const SampleEpisode commonSample = {u"H5_00010001_1234567890_0.sxd", u"乳房炎", u"5.4.1", u"東谷",
                                    u"見本 一郎", u"00010001"};
const char16_t* const samplePrintHiduke = u"R5.4.1";

QFont menuFont()
{
    return FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 12, true);
}

QFont listFont()
{
    return FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 10, true);
}

} // namespace

// The order matters: connectControls needs every control to exist, and Form_Load colours, places
// and fills them. When Form_Load cannot read the settings it returns early, and the window is left
// without a visible frame.
MainForm::MainForm(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(productTitle());
    setFont(FontSetup::screenFont());
    buildControls();
    connectControls();
    // Its 終了 shows on the menu only: a close request asks as 終了 does in every state.
    TojiruCmd::set(this, [this] { CmdGd_Click(2); });
    Form_Load();
}

LabelButton* MainForm::CmdGd(int index) const
{
    return cmdButtons->at(index);
}

// ---- Controls ----

void MainForm::buildControls()
{
    // The two arrays come first because buildFrames registers each frame with them, and the frames
    // come before the builders below, which use them as parents.
    cmdButtons = new LabelButtonArray(this);
    normalButtons = new LabelButtonArray(this);
    buildBanner();
    buildFrames();
    buildCmdGd();
    buildListFrame();
    buildRirekiFrame();
    buildWorkPanel();
}

void MainForm::buildBanner()
{
    TitlePict = new QLabel(this);
    TitlePictDrag::attach(TitlePict);
    addTitle(0, this, Qt::white);
    addTitle(1, this, Qt::white);
    MainTitleGd[1]->setText(QStringLiteral("家畜共済"));
    TwipGeometry::place(MainTitleGd[0], 200, 90, 4000, 300);
    TwipGeometry::place(MainTitleGd[1], 4400, 90, 1600, 300);
    YearGd = TwipGeometry::label(QString(), this, 7400, 120, 1800, 260);
    WidgetColor::setForeColor(YearGd, Qt::white);
}

// A title label: no hover colour; its release and double-click are hidden entries.
void MainForm::addTitle(int index, QWidget* parent, const QColor& color)
{
    // A title is made outside both button arrays, so the hover colour that Form_Load gives the
    // arrays does not reach it. Its signals are connected one by one in connectControls.
    MainTitleGd[index] = new LabelButton(QString(), index, parent);
    MainTitleGd[index]->setCursor(Qt::ArrowCursor);
    MainTitleGd[index]->setFont(menuFont());
    MainTitleGd[index]->setNormalColor(color);
    MainTitleGd[index]->setHoverColor(color);
}

void MainForm::buildFrames()
{
    // The reference is needed: the loop stores each new frame in the MainFrame array itself. The
    // frames stay hidden until setState shows one.
    for (QFrame*& frame : MainFrame) {
        frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        frame->hide();
        cmdButtons->resetOn(frame);
        normalButtons->resetOn(frame);
    }
    normalButtons->resetOn(this);
    QFrame* menu = MainFrame[frameMenu];
    TwipGeometry::label(QStringLiteral("【メインメニュー】"), menu, 240, 180, 2400, 300)->setFont(menuFont());
    addTitle(2, menu, Qt::black);
    TwipGeometry::place(MainTitleGd[2], 3000, 180, 6000, 300);
    InfoGd = TwipGeometry::label(QStringLiteral("読み込み中・・・・"), menu, 600, 3800, 3000, 300);
    InfoGd->hide();
    // In a Gothic face the numeral is a bare grey bar; with the serifs of a Mincho face it reads.
    TestGd = TwipGeometry::label(QStringLiteral("Ⅰ"), menu, 60, 4080, 200, 240);
    TestGd->setFont(FontSetup::font(QStringLiteral("ＭＳ 明朝"), 9, true));
    BunruiFrame = new QFrame(MainFrame[frameList]);
    BunruiFrame->setFrameShape(QFrame::Box);
    TwipGeometry::place(BunruiFrame, 3150, 360, 2250, 420);
}

void MainForm::buildCmdGd()
{
    // Indexed by CmdItem::frame, so the order is that of the frame constants: 0 list, 1 history, 2
    // menu, 3 classification box.
    QWidget* parents[4] = {MainFrame[frameList], MainFrame[frameRireki], MainFrame[frameMenu], BunruiFrame};
    for (const CmdItem& item : cmdItems) {
        LabelButton* button = cmdButtons->add(QString::fromUtf16(item.caption), item.index, parents[item.frame]);
        button->setFont(item.frame == frameMenu ? menuFont() : listFont());
        TwipGeometry::place(button, item.left, item.top, item.width, item.frame == frameMenu ? 360 : 300);
    }
    // Entries 10 and 11 share the top line of the list frame with [地域・氏名・番号], which covers 5100 to
    // 7050: 10 would lie at 5500 to 6700 and 11 at 6300 to 7500. Showing either needs a new place
    // for it.
    for (int hidden : {10, 11, 16, 21})
        CmdGd(hidden)->hide();
}

void MainForm::buildListFrame()
{
    QFrame* frame = MainFrame[frameList];
    TwipGeometry::label(QStringLiteral("[登録牛の一覧]"), frame, 90, 90, 1500)->setFont(listFont());
    // The label ends at 1650 + 3400 = 5050, just before [地域・氏名・番号] at 5100. NameHyojiWidth is also
    // the width that NoukaYobidasiProc fits the farmer's text to, so the two must stay the same.
    NameHyojiGd[0] = TwipGeometry::label(QStringLiteral("-"), frame, 1650, 90, NameHyojiWidth);
    NameHyojiGd[0]->setFont(listFont());
    NormalGd = normalButtons->add(QStringLiteral("[地域・氏名・番号]"), 0, frame);
    NormalGd->setFont(listFont());
    TwipGeometry::place(NormalGd, 5100, 90, 1950, 300);
    IsiNameGd = normalButtons->add(QString(), 1, this);
    IsiNameGd->hide();
    NameHyojiGd[2] = TwipGeometry::label(QString(), frame, 90, 9180, 4000, 60);
    KensakuTx = new QLineEdit(frame);
    KensakuTx->setObjectName(QStringLiteral("KensakuTx"));
    TwipGeometry::place(KensakuTx, 90, 440, 1400, 300);
    MeigouCh = new QCheckBox(QStringLiteral("名号順"), frame);
    TwipGeometry::place(MeigouCh, 2200, 450, 900, 270);
    TwipGeometry::label(QStringLiteral("[分類]"), BunruiFrame, 60, 90, 600);
    BunruiTx = new QLineEdit(BunruiFrame);
    CodeTx::attach(BunruiTx);
    TwipGeometry::place(BunruiTx, 700, 60, 600, 300);
    KotaiGrid = new FlexGrid(frame);
    MainList = new ListBox(frame);
    // Placed wholly outside the frame, from -3000 to -2000 both ways, so it can hold entries
    // without being seen.
    TwipGeometry::place(MainList, -3000, -3000, 1000, 1000);
}

void MainForm::buildRirekiFrame()
{
    QFrame* frame = MainFrame[frameRireki];
    NameHyojiGd[1] = TwipGeometry::label(QString(), frame, 90, 90, 4800, 300);
    NameHyojiGd[1]->setFont(menuFont());
    TwipGeometry::label(QStringLiteral("※選択したカルテが開きます。"), frame, 90, 400, 3500);
    KenanCh = new QCheckBox(QStringLiteral("検案書"), frame);
    TwipGeometry::place(KenanCh, 3700, 390, 1000, 270);
    GuideGd = TwipGeometry::label(QString(), frame, 4800, 400, 2400);
    RirekiGrid = new FlexGrid(frame);
}

void MainForm::buildWorkPanel()
{
    QFrame* menu = MainFrame[frameMenu];
    // The controls of this panel are made hidden, over one another's area of the menu in part;
    // whatever shows one has to mind its neighbours.
    WorkFrame = new MainWorkFrame(menu);
    TwipGeometry::place(WorkFrame, 6300, 1900, 2300, 2200);
    WorkFrame->hide();
    Command3 = new QPushButton(QStringLiteral("印刷Form"), menu);
    TwipGeometry::place(Command3, 6900, 2000, 1100, 330);
    Command3->hide();
    TorikomiBtn = new QPushButton(QStringLiteral("薬価取込"), menu);
    TwipGeometry::place(TorikomiBtn, 6900, 2400, 1100, 330);
    TorikomiBtn->hide();
    Tgd = new LabelButton(QStringLiteral("<>"), 0, menu);
    TwipGeometry::place(Tgd, 300, 4080, 300, 240);
    Tgd->hide();
}

void MainForm::connectControls()
{
    connect(cmdButtons, &LabelButtonArray::clicked, this, &MainForm::CmdGd_Click);
    connect(cmdButtons, &LabelButtonArray::released, this, &MainForm::CmdGd_MouseUp);
    // Every element of MainTitleGd must have been made by addTitle before this loop.
    for (LabelButton* title : MainTitleGd) {
        connect(title, &LabelButton::released, this, &MainForm::MainTitleGd_MouseUp);
        connect(title, &LabelButton::doubleClicked, this, &MainForm::MainTitleGd_DblClick);
    }
    connect(NormalGd, &LabelButton::clicked, this, [this] { NormalGd_Click(); });
    // Return in the search box takes the same road as the 検索 label.
    connect(KensakuTx, &QLineEdit::returnPressed, this, [this] { CmdGd_Click(13); });
    // clicked comes from the person only; a setChecked in code does not sort the list again.
    connect(MeigouCh, &QCheckBox::clicked, this, [this] { MeigouCh_Click(); });
    connect(KotaiGrid, &FlexGrid::gridClick, this, &MainForm::KotaiGrid_Click);
    connect(RirekiGrid, &FlexGrid::gridClick, this, &MainForm::RirekiGrid_Click);
    connect(Tgd, &LabelButton::clicked, this, [this] { Tgd_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(TorikomiBtn, &QPushButton::clicked, this, [this] { TorikomiBtn_Click(); });
}

// ---- Start-up ----

void MainForm::Form_Load()
{
    SharedState& s = SharedState::get();
    QString error;
    // Without the settings nothing below has values to work with. The message is shown and the
    // function returns before setState, so no menu appears and loaded is not set.
    if (!StartupConfig::load(s, QDate::currentDate(), &error)) {
        MsgBox::show(QStringLiteral("起動に必要なファイルを読めません。\n") + error + QStringLiteral("\n\n") + SetteiDamage::stopRoad(),
                     QStringLiteral("エラー"),
                     MsgBox::OkOnly, MsgBox::Critical);
        return;
    }
    setTitles();
    const ColorSetInfo& colors = s.ColorSet;
    cmdButtons->setHoverColor(colors.HoverColor);
    normalButtons->setHoverColor(colors.HoverColor);
    TwipGeometry::resize(this, windowWidth, menuHeight);
    WidgetColor::setBackColor(this, colors.BaseBackColor);
    TwipGeometry::place(TitlePict, 50, 30, windowWidth - 200, 400);
    WidgetColor::setBackColor(TitlePict, ColorSetInfo::TitleBannerColor());
    // The banner goes under its sibling labels, which would otherwise be at risk of being covered
    // by it.
    TitlePict->lower();
    for (QFrame* frame : MainFrame) {
        WidgetColor::setBackColor(frame, colors.BaseBackColor);
        TwipGeometry::place(frame, 105, 465, 9195, 9250);
    }
    // Overrides the common size from the loop above, since the menu window is only half as high as
    // the other two states.
    TwipGeometry::place(MainFrame[frameMenu], 105, 465, 9195, 4365);
    for (QWidget* w : std::initializer_list<QWidget*>{MeigouCh, BunruiFrame, KenanCh})
        WidgetColor::setBackColor(w, colors.BaseBackColor);
    layoutKotaiGrid();
    layoutRirekiGrid();
    GuideGd->clear();
    NameHyojiGd[2]->clear();
    setMenuItems();
    CodeTableLoadProc();
    // The files read at start that a power cut left cut short or empty are named, with the road
    // back, and the program goes on with what reads.
    const QString damaged = SetteiDamage::startMessage(SetteiDamage::atStart(s.ken));
    if (!damaged.isEmpty())
        MsgBox::show(damaged, QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
    // Comes last, so that the menu appears only after titles, colours, grids and code tables are
    // in place.
    setState(State::Menu);
    loaded = true;
}

void MainForm::setTitles()
{
    const SharedState& s = SharedState::get();
    MainTitleGd[0]->setText(productTitle() + QStringLiteral(" 【") + s.KenName + QStringLiteral("】"));
    MainTitleGd[2]->setText(s.Site.TitleText());
    YearGd->setText(QStringLiteral("令和5年度薬価"));
}

void MainForm::setMenuItems()
{
    const SharedState& s = SharedState::get();
    const SiteProfile& site = s.Site;
    // A farm site differs in three places: the caption of entry 6, the 治療簿入力 label in the history,
    // and the 名号順 box over the animal list.
    const bool farm = StartupConfig::isFarmSite(s.ken, site);
    const MainVariant v = MainVariant::of(s.ken);
    CmdGd(17)->setVisible(site.ShowExchange());
    CmdGd(18)->setVisible(site.ShowExchange());
    CmdGd(19)->setVisible(site.ShowSubmission());
    // The prefecture offers this entry unless the site hides it, but ShowTuchibo() wins over both:
    // a site that has it sees the entry even where the prefecture does not offer it.
    CmdGd(5)->setVisible((v.TuchiboMenu && !site.HideTuchibo()) || site.ShowTuchibo());
    CmdGd(6)->setText(farm ? QStringLiteral("診断書・治療簿入力") : QStringLiteral("カルテ入力"));
    CmdGd(12)->setVisible(farm);
    MeigouCh->setVisible(farm);
    KenanCh->setVisible(v.KenanCheck);
    BunruiFrame->setVisible(site.ShowBunruiFrame());
    CmdGd(14)->setVisible(v.YakkaKakuninMenu);
    // The search takes an ear tag; in 茨城県 and 大分県 it takes the animal's name too.
    if (!v.kensakuByName())
        CodeTx::attach(KensakuTx);
}

void MainForm::layoutKotaiGrid()
{
    const ColorSetInfo& colors = SharedState::get().ColorSet;
    const MainVariant v = MainVariant::of(SharedState::get().ken);
    KotaiGrid->setColumns(kotaiColumns);
    TwipGeometry::place(KotaiGrid, 90, 800, 8750, 8375);
    KotaiGrid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    KotaiGrid->setBackColorBkg(colors.BaseBackColor);
    KotaiGrid->setBackColorSel(ColorSetInfo::GridFixedBackColor());
    KotaiGrid->setForeColorSel(Qt::black);
    KotaiGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    KotaiGrid->setRowHeightTwips(0, 270);
    // Replaces the general heading 耳標番号 with the prefecture's own word, so it has to follow
    // setColumns, which writes the headings.
    KotaiGrid->setTextMatrix(0, 1, MimibanVariant::of(SharedState::get().ken).name());
    // The rows come last: each colour and alignment above restyles every row there is.
    KotaiGrid->setRows(5001);
    renumberKotaiGrid();
    if (v.MeigouKotaiBango)
        KotaiGrid->setTextMatrix(0, 3, QStringLiteral("名号:個体番号"));
}

void MainForm::layoutRirekiGrid()
{
    const ColorSetInfo& colors = SharedState::get().ColorSet;
    RirekiGrid->setColumns(rirekiColumns);
    RirekiGrid->setRows(RirekiList::gridRows + 1);
    TwipGeometry::place(RirekiGrid, 90, 650, 8915, 8375);
    RirekiGrid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    RirekiGrid->setBackColorBkg(colors.BaseBackColor);
    RirekiGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    // Numbers the standard rows only. RirekiSetProc numbers the further rows itself when a chart
    // has more episodes than gridRows.
    for (int r = 1; r <= RirekiList::gridRows; ++r)
        RirekiGrid->setTextMatrix(r, 0, QString::number(r));
    RirekiGrid->setRowHeightTwips(0, 270);
    // Joins the two 転帰 headings of columns 6 and 7 into one; row 0 must already hold its headings.
    RirekiGrid->mergeEqualCells(0);
    RirekiGrid->widenToColumns();
}

void MainForm::CodeTableLoadProc()
{
    // Problems in the code tables are told but do not stop the start, unlike unreadable settings
    // in Form_Load.
    const QString problems = CodeTableLoader::problemMessage(CodeTableLoader::CodeTableLoadProc());
    if (!problems.isEmpty())
        MsgBox::show(problems, QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
}

void MainForm::setState(State state)
{
    // The one place that changes frames: it shows the frame of the new state, hides the others and
    // fits the window's height, 5000 twips for the menu and 10000 for the list or history.
    currentState = state;
    MainFrame[frameList]->setVisible(state == State::List);
    MainFrame[frameRireki]->setVisible(state == State::Rireki);
    MainFrame[frameMenu]->setVisible(state == State::Menu);
    TwipGeometry::resize(this, windowWidth, state == State::Menu ? menuHeight : listHeight);
}

// ---- The animal list ----

bool MainForm::NoukaYobidasiProc(int mode)
{
    // Mode 0 settles the farmer first; another mode lists the present farmer's charts again
    // without asking. False means that no farmer was settled, and the list on the screen is then
    // untouched. It does not change the window's state, which is left to the caller.
    FarmerChoice choice = FarmerChoice::Picked;
    if (mode == 0) {
        choice = fixFarmer();
        if (choice == FarmerChoice::None)
            return false;
    }
    // District, name and code in the place left of [地域・氏名・番号]; a long name gives way, the
    // code stays whole.
    const NoukaInfo& nouka = SharedState::get().CurrentNouka;
    LabelFit::fit(NameHyojiGd[0], nouka.NoukaTiku + QStringLiteral("  "), nouka.NoukaName,
                  QStringLiteral("  ") + nouka.NoukaCode, TwipGeometry::px(NameHyojiWidth));
    KotaiListSetProc();
    // Only the list of a farmer set without the picker is sorted here; otherwise the rows keep the
    // order in which KotaiList::build gave them. The sort works on the grid, so it must follow the
    // fill.
    if (choice == FarmerChoice::Fixed)
        KotaiSortProc();
    return true;
}

MainForm::FarmerChoice MainForm::fixFarmer()
{
    // Tries three ways in turn: a farmer found in NameCode.ini, one fixed in the site's settings,
    // and the picker. The first needs both the prefecture's variant and the site's AutoNouka
    // entry.
    SharedState& s = SharedState::get();
    const MainVariant v = MainVariant::of(s.ken);
    if (v.AutoNouka && s.Site.has(QStringLiteral("AutoNouka"))) {
        const TextFile file = TextFile::read(DataPath::file(QStringLiteral("set\\NameCode.ini")));
        // Success fills CurrentNouka. Failure ends with None and does not fall through to the
        // picker; where the file itself could not be read, its error is added to the message.
        if (!file.ok() || !NoukaSelect::autoNouka(file.texts(), NoukaSelect::autoNoukaTexts(s.Site), s.CurrentNouka)) {
            QString text = QStringLiteral("地区名・組合員名・組合員コードを登録してください。");
            if (!file.ok())
                text += QLatin1Char('\n') + file.errorText;
            MsgBox::show(text, QStringLiteral("確認"));
            return FarmerChoice::None;
        }
        return FarmerChoice::Fixed;
    }
    // When the site's settings yield no farmer, the picker below still gets its turn.
    if (v.FixedNouka && NoukaSelect::fixedNouka(s.Site, s.CurrentNouka))
        return FarmerChoice::Fixed;
    YobidasiForm picker(this);
    ModalHost::exec(picker);
    // The answer is read from CurrentNouka, not from the dialog's result.
    return s.CurrentNouka.chosen() ? FarmerChoice::Picked : FarmerChoice::None;
}

void MainForm::KotaiListSetProc()
{
    SharedState& s = SharedState::get();
    // The list is built from KarteFileList, so this must run first for charts added or removed
    // since the last listing to count.
    s.refreshKarteFileList();
    KotaiGridClearProc();
    // Hidden while the rows change, and shown again before the message below, so that the person
    // reads it with the finished list behind it.
    KotaiGrid->hide();
    const KotaiList::Result list =
        KotaiList::build(s.KarteFileList, s.KarteNendo, s.CurrentNouka.NoukaCode);
    // The rows there are keep their cells: every cell of the new rows is written below.
    KotaiGrid->setRows(int(list.rows.size()) + 1);
    KotaiGrid->setRowTexts(1, list.rows);
    // A second copy of the rows in the order built. A later sort moves the grid's rows only, so a
    // grid row number is then no index into this copy.
    KotaiSubGrid = list.rows;
    KotaiGrid->show();
    // Each kind of chart told is a heading and its charts, one a line, in a list that scrolls
    // inside a window that fits the screen however many charts a farmer has.
    QStringList told;
    // Adds nothing for an empty kind and puts a blank line between kinds. Two damaged charts and
    // one named chart give six lines: heading, two charts, blank, heading, one chart.
    const auto tell = [&told](const QString& heading, const QStringList& charts) {
        if (charts.isEmpty())
            return;
        if (!told.isEmpty())
            told.append(QString());
        told.append(heading);
        told += charts;
    };
    tell(QStringLiteral("次のカルテファイルは読めないため一覧に表示していません。"), list.damaged);
    tell(QStringLiteral("次のカルテは農家か個体の行が読めないため、ファイル名の耳標番号で一覧に表示しています。"
                        "読める病歴は見ることができますが、印刷はできず、このカルテには何も書き込みません。")
             + KarteFile::headerRepairText(),
         list.unreadHeaders);
    tell(QStringLiteral("次のカルテは個体の行の値の一部が分からないため、その値を空けて一覧に表示しています。"), list.notTold);
    tell(QStringLiteral("次のカルテは、ほかのカルテの写しか、ほかのカルテを指しているか、同じ耳標番号のカルテがほかにあります。"),
         list.named);
    if (!told.isEmpty())
        MsgBox::showList(QStringLiteral("この農家のカルテについて、次のことをお知らせします。"), told, QStringLiteral("確認"),
                         MsgBox::OkOnly);
}

void MainForm::renumberKotaiGrid()
{
    // Each inner list holds one text, the number for column 0, and the batch starts at row 1,
    // below the heading.
    QList<QStringList> numbers;
    numbers.reserve(KotaiGrid->rows());
    for (int r = 1; r < KotaiGrid->rows(); ++r)
        numbers.append({QString::number(r)});
    KotaiGrid->setRowTexts(1, numbers);
}

void MainForm::KotaiSortProc()
{
    // Sorts by name when 名号順 is checked, else by ear tag. The numbers in column 0 move with their
    // rows, so they are written again afterwards to run from 1 downwards.
    const int key = MeigouCh->isChecked() ? 3 : 1;
    KotaiGrid->sortRows(1, KotaiGrid->rows() - 1, key, key, FlexGrid::SortGenericAscending);
    renumberKotaiGrid();
}

void MainForm::KotaiGridClearProc()
{
    // Starts at column 1 so that the row numbers stay. KotaiSubGrid is blanked from the same
    // column on, to hold no animal that the grid no longer shows.
    KotaiGrid->clearRange(1, 1, KotaiGrid->rows() - 1, KotaiGrid->cols() - 1);
    for (QStringList& row : KotaiSubGrid)
        for (int c = 1; c < row.size(); ++c)
            row[c].clear();
    KotaiGrid->setCurrent(1, 1);
}

void MainForm::NormalGd_Click()
{
    // The result can be ignored: when no farmer is settled, the former list simply stays.
    NoukaYobidasiProc(0);
}

void MainForm::MeigouCh_Click()
{
    KotaiSortProc();
}

// ---- The episode history ----

void MainForm::KotaiGrid_Click(int row, int col)
{
    // The heading, the number column and empty cells open nothing.
    if (row < 1 || col < 1 || KotaiGrid->textMatrix(row, col).isEmpty())
        return;
    const QString label = KotaiGrid->textMatrix(row, 1) + QStringLiteral("  ") + KotaiGrid->textMatrix(row, 3);
    showRireki(row, label, latestOutcomeSite());
}

bool MainForm::latestOutcomeSite()
{
    SharedState& s = SharedState::get();
    // The prefecture is tested first, so elsewhere the doctor's name is not read.
    if (!MainVariant::of(s.ken).LatestOutcome)
        return false;
    // Read again at each click because the site's row is looked up by this name too; a changed
    // name then takes effect without a restart. The name is also left in SharedState.
    s.DoctorInfo.DoctorName = StartupConfig::readDoctorName();
    return SiteProfile::lookup(s.SiteRows, s.ken, s.SiteKey, s.DoctorInfo.DoctorName)
        .has(QStringLiteral("LatestOutcome"));
}

void MainForm::showRireki(int row, const QString& label, bool latestOutcome)
{
    // Must precede RirekiSetProc, which reads the chart named here. The history is shown before it
    // is filled, so a report about the chart appears over the history and not over the list.
    SharedState::get().CurrentKarteFile = KotaiGrid->textMatrix(row, 8);
    NameHyojiGd[1]->setText(label);
    setState(State::Rireki);
    RirekiSetProc(latestOutcome);
}

void MainForm::RirekiSetProc(bool latestOutcome)
{
    const SharedState& s = SharedState::get();
    RirekiGrid->clearCells();
    // Back to the standard size, which drops the extra rows that a longer chart may have left.
    RirekiGrid->setRows(RirekiList::gridRows + 1);
    const KarteScan chart = KarteScan::read(s.kartePath(s.CurrentKarteFile));
    QString report;
    const QList<QStringList> rows = RirekiList::build(chart, s.CurrentKarteFile, latestOutcome, &report);
    // Runs parallel to rows: entry 0 belongs to grid row 1. RirekiGrid_Click looks it up with row
    // - 1, so the history must not be sorted or filtered without this list following.
    rirekiPlaces = RirekiList::places(rows);
    if (rows.size() > RirekiList::gridRows) {
        RirekiGrid->setRows(int(rows.size()) + 1);
        for (int r = RirekiList::gridRows + 1; r <= rows.size(); ++r)
            RirekiGrid->setTextMatrix(r, 0, QString::number(r));
    }
    // Row 0 of the grid is the heading, hence r + 1. Column 0 is skipped to keep the row number,
    // and each row from build must hold colCount texts.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 1; c < RirekiList::colCount; ++c)
            RirekiGrid->setTextMatrix(r + 1, c, rows.at(r).at(c));
    if (!report.isEmpty())
        MsgBox::show(report, QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
}

void MainForm::RirekiGrid_Click(int row, int col)
{
    SharedState& s = SharedState::get();
    GuideGd->setText(QStringLiteral("カルテ読み込み中･･･"));
    // Paints the notice at once. With setText alone it would wait for the event loop, which the
    // work below holds up.
    GuideGd->repaint();
    if (row >= 1 && col >= 1 && !RirekiGrid->textMatrix(row, 2).isEmpty()) {
        // The history lists the chart's episodes in file order, one a row: a chart of old data
        // that holds one key twice opens the episode of the row clicked.
        s.CurrentEpisode.choose(RirekiGrid->textMatrix(row, 1), RirekiGrid->textMatrix(row, 3),
                                rirekiPlaces.value(row - 1));
        s.CurrentEpisode.RirekiKarteFile = RirekiGrid->textMatrix(row, 9);
        s.KarteOpenMode = 1;
        if (KenanCh->isChecked()) {
            ShowSubForm(SubForm::KenanForm);
        } else {
            s.Hand.KarteHinagataMode = 0;
            ShowSubForm(SubForm::NewInputForm);
        }
        // After an episode has been opened the window goes back to the animal list, not to the
        // history. A click on an unused row skips this and leaves the history showing.
        setState(State::List);
    }
    GuideGd->clear();
}

// ---- Hidden entries ----

void MainForm::MainTitleGd_DblClick(int index)
{
    // Only the 家畜共済 label has this entry; the other titles share the signal and are turned away
    // here.
    if (index != 1)
        return;
    SharedState& s = SharedState::get();
    const MainVariant::Sample kind = MainVariant::of(s.ken).SampleKarte;
    // With a sample, its chart, episode and farmer replace the present ones in SharedState. Where
    // the prefecture has none, the form opens on whatever is chosen at the time; the print date is
    // set in both cases.
    if (kind != MainVariant::Sample::None) {
        const SampleEpisode& sample = kind == MainVariant::Sample::Gunma      ? gunmaSample
                                      : kind == MainVariant::Sample::Miyazaki ? miyazakiSample
                                                                              : commonSample;
        s.CurrentKarteFile = QString::fromUtf16(sample.karteFile);
        s.CurrentEpisode.choose(QString::fromUtf16(sample.byoName), QString::fromUtf16(sample.syosinDate));
        s.CurrentNouka.NoukaTiku = QString::fromUtf16(sample.tiku);
        s.CurrentNouka.NoukaName = QString::fromUtf16(sample.name);
        s.CurrentNouka.NoukaCode = QString::fromUtf16(sample.code);
        s.KarteOpenMode = 1;
        s.IbaragiFormOpen = 0;
    }
    s.Hand.PrintHiduke = QString::fromUtf16(samplePrintHiduke);
    s.Hand.KarteHinagataMode = 0;
    ShowSubForm(SubForm::NewInputForm);
}

void MainForm::Tgd_Click()
{
    // Sets the chart file alone; the farmer and the episode in SharedState stay as they were.
    SharedState::get().CurrentKarteFile = QString::fromUtf16(commonSample.karteFile);
    ShowSubForm(SubForm::IbaragiForm);
}

void MainForm::Command3_Click()
{
    ShowSubForm(SubForm::IbaragiSyukeiForm);
}

void MainForm::TorikomiBtn_Click()
{
    const QStringList errors = CodeExport::exportAssignments();
    // Errors are shown one a line, and the closing message 終了しました。 appears only when there are
    // none.
    if (!errors.isEmpty()) {
        MsgBox::show(errors.join(QLatin1Char('\n')), QStringLiteral("薬価登録"), MsgBox::OkOnly, MsgBox::Critical);
        return;
    }
    MsgBox::show(QStringLiteral("終了しました。"), QStringLiteral("薬価登録"));
}
