/*
 * Scans the chart files for a chosen month and shows the episodes found in a sortable grid with a
 * totals row. Picking a month runs KarteTyusyutuProc, whose scan replaces syukei, the list behind
 * the grid; SyukeiSortProc then orders it, works out the bands and redraws through showList. The
 * marks are grid row numbers and bandRows follows the list's order, so both are renewed whenever
 * that order changes. The scan lets events through while it works, so the click handlers first
 * test running(). Other commands act on the marked rows or are passed to SyukeiCommand.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/tallies/SyukeiForm.h"

#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/tallies/BetuSyukeiProc.h"
#include "core/tallies/KarteMaisuProc.h"
#include "core/tallies/SyukeiSortProc.h"
#include "core/tallies/SyukeiVariant.h"
#include "core/tallies/TenkiIkkatuProc.h"

#include "ui/chart/NewInputForm.h"
#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/SyoriTyuRun.h"
#include "ui/common/TitlePictDrag.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/TenkiForm.h"
#include "ui/tallies/SyukeiCommand.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWindow>

const QColor SyukeiForm::MarkColor(255, 255, 180);

namespace {

// These are twips, the unit TwipGeometry::place takes. The note under the grid is placed from
// GridTop + GridHeight, so it moves when either changes.
constexpr int WindowWidth = 15300;
constexpr int WindowHeight = 10050;
constexpr int GridTop = 1700;
constexpr int GridHeight = 7875;
const QColor ManthColor(0, 0, 192);

// The grid's columns under their headings (row 1) and the captions over them (row 0), equal
// neighbouring captions merged into one.
const QList<FlexGrid::Column> syukeiColumns = {
    {"", 450},
    {"地区", 900},
    {"氏名 ", 1200},
    {"コード", 800, FlexGrid::AlignLeft},
    {"種", 350},
    {"名号", 2100, FlexGrid::AlignLeft},
    {"耳標", 1000},
    {"病名", 1800},
    {"コード", 750},
    {"初診日", 750},
    {"終診日", 750},
    {"転帰日", 750},
    {"回", 350},
    {"転帰", 650},
    {"薬価点", 800, FlexGrid::AlignGeneral},
    {"診療費", 800, FlexGrid::AlignGeneral},
    {"提出月", 650},
    {"", 5, FlexGrid::AlignGeneral},
    {"", 5, FlexGrid::AlignGeneral},
};
// One entry for each of the 19 columns above, in the same order. Columns 9 to 13 all say "経過" and
// so become one wide caption; adding a column to one list without the other would shift the
// captions against their columns.
const QStringList syukeiGroups = {
    "", "組合員", "組合員", "組合員", "個体", "個体", "個体", "病傷", "病傷",
    "経過", "経過", "経過", "経過", "経過", "処理", "処理", "処理", "", "",
};

// Command labels: index, caption, panel (0 the command panel, 1 the totals frame), place.
struct Command
{
    // The number ComandGd_Click switches on; it also forms the label's object name.
    int index;
    const char16_t* caption;
    int panel;
    int left, top;
};
// Entries 3 and 4 have the same place. Form_Load hides 3, so "選択解除" is the one that shows.
const Command commands[] = {
    {1, u"カルテ表示", 0, 120, 90},        {2, u"転帰入力", 0, 1350, 90},
    {3, u"印刷", 0, 2400, 90},             {4, u"選択解除", 0, 2400, 90},
    {5, u"組合員別合計表示", 0, 3450, 90}, {8, u"再抽出", 0, 5250, 90},
    {12, u"一覧を印刷", 0, 120, 420},      {15, u"Excel送り", 0, 1350, 420},
    {14, u"Excel送り", 0, 2400, 420},     {9, u"委任状印刷", 0, 3450, 750},
    {10, u"薬品集計印刷", 0, 4650, 750},   {11, u"重複チェック", 0, 6050, 750},
    {13, u"印刷", 1, 3300, 120},           {7, u"Exceに送る", 1, 3900, 120},
    {6, u"閉る", 1, 5300, 120},
};

QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent, int left, int top)
{
    QLabel* label = DialogLook::label(text, parent, left, top);
    label->setObjectName(name);
    return label;
}

} // namespace

// The widgets have to exist first, since Form_Load writes into them.
SyukeiForm::SyukeiForm(QWidget* parent) : SyoriForm(parent)
{
    buildControls();
    Form_Load();
}

void SyukeiForm::buildControls()
{
    const ColorSetInfo& colors = SharedState::get().ColorSet;
    setObjectName(QStringLiteral("SyukeiForm"));
    DialogLook::frameless(this, 0, 300, WindowWidth, WindowHeight, colors.BaseBackColor);
    // Escape leaves as "メインメニューに戻る" does (not while a scan runs).
    DialogLook::escapeCloses(this, [this] { reject(); });
    setFont(FontSetup::screenFont());

    TitlePict = new QLabel(QStringLiteral("  抽出・集計"), this);
    TitlePict->setObjectName(QStringLiteral("TitlePict"));
    MidasiTitle::mark(TitlePict);
    TitlePict->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
    WidgetColor::setBackColor(TitlePict, ColorSetInfo::TitleBannerColor());
    WidgetColor::setForeColor(TitlePict, Qt::white);
    TwipGeometry::place(TitlePict, 50, 30, WindowWidth - 200, 420);
    TitlePictDrag::attach(TitlePict);

    // The order matters. buildCommands uses the first SubFrame, SortGd and SentakuGd from
    // buildTopBand, and buildBetuFrame uses ComandGd and the second SubFrame from buildCommands.
    // The totals frame also comes after the grid so that it lies above it.
    buildTopBand();
    buildCommands();
    buildGrid();
    buildBetuFrame();

    SagyoGd = plainLabel(QStringLiteral("SagyoGd"), QString(), this, 9600, 1420);
    SagyoGd->setFixedWidth(TwipGeometry::px(5500));
    WidgetColor::setForeColor(SagyoGd, QColor(192, 0, 0));
    Label2 = plainLabel(QStringLiteral("Label2"),
                        QStringLiteral("※Ctrlキー併用で複数選択・ダブルクリックでカルテ表示   "
                                       "※カルテ画面で転帰を入力し戻った場合は、再抽出をしないとこの一覧には反映されません。"),
                        this, 120, GridTop + GridHeight + 90);
}

void SyukeiForm::buildTopBand()
{
    SubFrame[0] = new QFrame(this);
    SubFrame[0]->setObjectName(QStringLiteral("SubFrame0"));
    TwipGeometry::place(SubFrame[0], 100, 500, 7300, 1150);
    QWidget* band = SubFrame[0];
    Gd[2] = plainLabel(QStringLiteral("Gd2"), QStringLiteral("令和"), band, 60, 120);
    NenTx = new QLineEdit(band);
    NenTx->setObjectName(QStringLiteral("NenTx"));
    TwipGeometry::place(NenTx, 480, 60, 450, 300);
    SuutiTx::attach(NenTx, SuutiRule::Kind::Seisu, QStringLiteral("年"));
    Gd[0] = plainLabel(QStringLiteral("Gd0"), QStringLiteral("年"), band, 980, 120);
    // Lies exactly where the "令和" label is, so one of the two has to stay hidden.
    Gd[1] = plainLabel(QStringLiteral("Gd1"), QStringLiteral("平成"), band, 60, 120);
    Gd[1]->hide();
    ManthGd = plainLabel(QStringLiteral("ManthGd"), QString(), band, 2300, 100);
    ManthGd->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 11, true));
    WidgetColor::setForeColor(ManthGd, ManthColor);
    // Laid out empty: as high as its larger type, so that the month chosen later shows whole.
    ManthGd->setFixedSize(TwipGeometry::px(700), ManthGd->fontMetrics().height());
    ManthGd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1[0] = plainLabel(QStringLiteral("Label1_0"), QStringLiteral("月"), band, 3050, 120);
    for (int i = 0; i < 2; ++i) {
        SyoriOp[i] = new QRadioButton(i == 0 ? QStringLiteral("対象月に初診日があるカルテを抽出")
                                             : QStringLiteral("対象月が提出月のカルテを抽出"),
                                      band);
        SyoriOp[i]->setObjectName(QStringLiteral("SyoriOp%1").arg(i));
        TwipGeometry::place(SyoriOp[i], 60, 480 + 300 * i, 3600, 270);
        // clicked fires for the user's clicks and not for setChecked, which is why Form_Load calls
        // SyoriOp_Click itself after choosing the first option.
        connect(SyoriOp[i], &QRadioButton::clicked, this, [this, i] { SyoriOp_Click(i); });
    }
    Label1[1] = plainLabel(QStringLiteral("Label1_1"), QStringLiteral("[並べ替え]"), band, 3800, 120);
    SortGd = new LabelButtonArray(this);
    for (int k = 0; k < SyukeiSortProc::KeyCount; ++k) {
        // Four sort labels to a row: k = 5 lands in the second column of the second row, at left
        // 3800 + 870 = 4670 and top 450 + 330 = 780.
        LabelButton* b = DialogLook::command(SortGd, SyukeiSortProc::caption(k), k, band, 3800 + 870 * (k % 4),
                                             450 + 330 * (k / 4), false);
        b->setObjectName(QStringLiteral("SortGd%1").arg(k));
    }
    connect(SortGd, &LabelButtonArray::clicked, this, &SyukeiForm::SortGd_Click);

    SentakuGd = new LabelButtonArray(this);
    // Indexes 0 to 11 are the months 1 to 12, 12 is "全" and 13 is "未転帰". The caption matters
    // beyond its looks: SentakuGd_Click copies it into ManthGd, and the scan takes its month from
    // there.
    for (int m = 0; m < 14; ++m) {
        const QString caption = m < 12 ? QString::number(m + 1) : m == 12 ? QStringLiteral("全") : QStringLiteral("未転帰");
        // The parent is the window and not the band, so these labels can lie over the band's
        // controls when they are raised.
        LabelButton* b = SentakuGd->add(caption, m, this);
        b->setObjectName(QStringLiteral("SentakuGd%1").arg(m));
        b->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
        b->setNormalColor(ManthColor);
        b->setAlignment(Qt::AlignCenter);
        WidgetColor::setBackColor(b, Qt::white);
        // The labels advance by 380 twips up to index 12, at 1500 + 4560 = 6060. Index 13 keeps
        // that base and adds one more step, 6440, with a width of 700 for its longer caption.
        TwipGeometry::place(b, 1500 + 380 * std::min(m, 12) + (m == 13 ? 380 : 0), 900, m == 13 ? 700 : 370, 300);
    }
    connect(SentakuGd, &LabelButtonArray::clicked, this, &SyukeiForm::SentakuGd_Click);
}

void SyukeiForm::buildCommands()
{
    SubFrame[1] = new QFrame(this);
    SubFrame[1]->setObjectName(QStringLiteral("SubFrame1"));
    TwipGeometry::place(SubFrame[1], 7500, 500, 7700, 1150);
    ComandGd = new LabelButtonArray(this);
    // Index 0 belongs to the same array as the other commands but sits in the top band beside the
    // month, so it is made here and not from the table.
    LabelButton* target = DialogLook::command(ComandGd, QStringLiteral("[対象]"), 0, SubFrame[0], 1450, 90);
    target->setObjectName(QStringLiteral("ComandGd0"));
    Label1[2] = plainLabel(QStringLiteral("Label1_2"), QStringLiteral("[オプション]"), SubFrame[1], 2400, 780);
    CmdGd = new LabelButtonArray(this);
    LabelButton* close = DialogLook::command(CmdGd, QStringLiteral("メインメニューに戻る"), 0, SubFrame[1], 5700, 420);
    close->setObjectName(QStringLiteral("CmdGd0"));
    // This array holds a single label, so the index is ignored. Leaving goes through reject, which
    // refuses while a scan is running.
    connect(CmdGd, &LabelButtonArray::clicked, this, [this] { reject(); });
    TojiruCmd::set(this, close);
    connect(ComandGd, &LabelButtonArray::clicked, this, &SyukeiForm::ComandGd_Click);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(SubFrame[0]),
                       static_cast<QWidget*>(SubFrame[1])}) {
        ComandGd->resetOn(w);
        SortGd->resetOn(w);
        SentakuGd->resetOn(w);
        CmdGd->resetOn(w);
    }
}

void SyukeiForm::buildGrid()
{
    SyukeiGrid = new FlexGrid(this);
    SyukeiGrid->setObjectName(QStringLiteral("SyukeiGrid"));
    SyukeiGrid->setFont(FontSetup::gridFont());
    TwipGeometry::place(SyukeiGrid, 100, GridTop, WindowWidth - 200, GridHeight);
    connect(SyukeiGrid, &FlexGrid::gridMouseDown, this,
            [this](int row, int col, Qt::MouseButton, Qt::KeyboardModifiers modifiers) {
                SyukeiGrid_MouseDown(row, col, modifiers);
            });
    connect(SyukeiGrid, &FlexGrid::gridDblClick, this, [this](int, int) { SyukeiGrid_DblClick(); });
}

void SyukeiForm::buildBetuFrame()
{
    BetuFrame = new QFrame(this);
    BetuFrame->setObjectName(QStringLiteral("BetuFrame"));
    TwipGeometry::place(BetuFrame, 2490, 1695, 6030, 6795);
    auto* waku = new QFrame(BetuFrame);
    waku->setObjectName(QStringLiteral("WakuShape"));
    waku->setFrameShape(QFrame::Box);
    TwipGeometry::place(waku, 20, 20, 6030 - 40, 6795 - 40);
    Label3[0] = plainLabel(QStringLiteral("Label3_0"), QStringLiteral("組合員別合計"), BetuFrame, 150, 130);
    Label3[1] = plainLabel(QStringLiteral("Label3_1"), QStringLiteral("カルテ枚数は、カルテの総枚数：カルテ件数"),
                           BetuFrame, 150, 6400);
    BetuGrid = new FlexGrid(BetuFrame);
    BetuGrid->setObjectName(QStringLiteral("BetuGrid"));
    BetuGrid->setFont(FontSetup::gridFont());
    TwipGeometry::place(BetuGrid, 120, 480, 5790, 5800);
    // The whole command table is built here because its panel 1 entries need BetuFrame as their
    // parent, and the frame doesn't exist before this method.
    for (const Command& c : commands) {
        LabelButton* b = DialogLook::command(ComandGd, QString::fromUtf16(c.caption), c.index,
                                             c.panel == 0 ? SubFrame[1] : BetuFrame, c.left, c.top);
        b->setObjectName(QStringLiteral("ComandGd%1").arg(c.index));
    }
    ComandGd->resetOn(BetuFrame);
    SortGd->resetOn(BetuFrame);
    SentakuGd->resetOn(BetuFrame);
}

void SyukeiForm::Form_Load()
{
    SharedState& s = SharedState::get();
    const SyukeiVariant variant = SyukeiVariant::of(s.ken);
    const QColor back = s.ColorSet.BaseBackColor;
    NenTx->setText(s.ReiwaNen);
    for (QFrame* f : SubFrame) {
        WidgetColor::setBackColor(f, back);
        f->setFrameShape(QFrame::NoFrame);
    }
    WidgetColor::setBackColor(BetuFrame, back);

    // A starting size only: showList, at the end of this method, sets the number of rows the empty
    // list needs.
    SyukeiGrid->setRows(50);
    SyukeiGrid->setFixedRows(SyukeiList::HeadRows);
    SyukeiGrid->setFixedCols(1);
    SyukeiGrid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    SyukeiGrid->setBackColorSel(ColorSetInfo::GridFixedBackColor());
    SyukeiGrid->setBackColorBkg(back);
    SyukeiGrid->setRowHeightTwips(0, 270);
    SyukeiGrid->setRowHeightTwips(1, 300);
    SyukeiGrid->setColumns(syukeiColumns, 1);
    SyukeiGrid->setRowTexts(0, {syukeiGroups});
    SyukeiGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    SyukeiGrid->mergeEqualCells(0);

    // Built here and not as a constant because the fourth heading depends on the prefecture's
    // variant: "B点" or "診療費".
    const QList<FlexGrid::Column> betuColumns = {
        {"", 400},
        {"組合員名", 2000, FlexGrid::AlignLeft},
        {"ｶﾙﾃ枚数", 800},
        {variant.Bpoint ? "B点" : "診療費", 950, FlexGrid::AlignRight},
        {"提出月", 950},
    };
    BetuGrid->setRows(5);
    BetuGrid->setFixedRows(1);
    BetuGrid->setFixedCols(1);
    BetuGrid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    BetuGrid->setBackColorSel(ColorSetInfo::GridFixedBackColor());
    BetuGrid->setBackColorBkg(back);
    BetuGrid->setFrameShape(QFrame::NoFrame);
    BetuGrid->setColumns(betuColumns);
    BetuGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);

    BetuFrame->hide();
    // The month labels stay hidden until "[対象]" brings them up.
    for (const int m : SentakuGd->indexes())
        SentakuGd->at(m)->hide();
    SagyoGd->hide();
    // Key 1 is the starting order. Its label is set bold by hand because no sort runs before the
    // first scan.
    currentKey = 1;
    SortGd->at(currentKey)->setFont(DialogLook::commandFont(true));
    s.DoctorInfo.DoctorAd = ValueReader::at(ValueReader::readFile(DataPath::file(QStringLiteral("set\\DocAd.ini"))), 0);
    SyoriOp[0]->setChecked(true);
    SyoriOp_Click(0);
    ComandGd->at(3)->hide();
    // Two conditions must both hold: the prefecture's variant offers the check and the site's
    // settings have the named column.
    ComandGd->at(11)->setVisible(variant.JyuhukuCheck && s.Site.has(QStringLiteral("SiteIbarakiClinic")));
    ComandGd->at(14)->setVisible(variant.MidasiExcel);
    // scan passes the names in KarteFileList to the run, so the list is brought up to date before
    // a first scan can start.
    s.refreshKarteFileList();
    // With the list still empty this draws the headings and a totals row.
    showList();
}

QString SyukeiForm::nen() const
{
    return SharedUtil::Trim(NenTx->text());
}

// Not necessarily a number: it can be "全" or "未転帰", or empty when no month has been chosen since
// the mode was last clicked.
QString SyukeiForm::manth() const
{
    return ManthGd->text();
}

bool SyukeiForm::teisyutuMode() const
{
    return !SyoriOp[0]->isChecked();
}

SyukeiJoken SyukeiForm::joken() const
{
    return {nen(), manth(), teisyutuMode()};
}

SyukeiList::Rules SyukeiForm::rules() const
{
    const SharedState& s = SharedState::get();
    SyukeiList::Rules r;
    r.gunma = SyukeiVariant::of(s.ken).GunmaRules;
    const QString column = QStringLiteral("TikuOverrideTable");
    // The site and the prefecture's row are captured by value, so the function stays valid after
    // this method returns and doesn't follow later changes in SharedState. A code found in the
    // site's own table is settled there, even with an empty district; the prefecture's table is
    // asked when the site has no entry.
    r.tikuOverride = [site = s.Site, kenRow = SiteProfile::kenRow(s.SiteRows, s.ken), column](const QString& code) {
        const std::optional<QString> tiku = site.partner(column, code);
        return tiku ? tiku : kenRow.partner(column, code);
    };
    return r;
}

// Sorted upwards so that the first entry is the topmost marked row, whatever order the rows were
// clicked in.
QList<int> SyukeiForm::markedRows() const
{
    QList<int> rows(marks.begin(), marks.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The scan handles events while it works, so a close request can arrive in the middle of it.
// Ignoring it keeps the window alive until the scan has returned.
void SyukeiForm::reject()
{
    if (!running())
        QDialog::reject();
}

// ---- Month, mode and sort ----

void SyukeiForm::SentakuGd_Click(int index)
{
    if (running() || SuutiTx::refused(this))
        return;
    ManthGd->setText(SentakuGd->at(index)->text());
    for (const int m : SentakuGd->indexes())
        SentakuGd->at(m)->hide();
    SyoriTyuGuard::repaint(this);
    // The scan leaves the list in the order it was built, without bands; the sort after it applies
    // the current key and colours the groups.
    KarteTyusyutuProc();
    SyukeiSortProc(currentKey);
}

// A month chosen under one mode would mean something else under the other, so either option clears
// it. The list on the screen stays until the next scan.
void SyukeiForm::SyoriOp_Click(int index)
{
    Q_UNUSED(index);
    ManthGd->clear();
}

void SyukeiForm::SortGd_Click(int index)
{
    if (running())
        return;
    currentKey = index;
    SyukeiSortProc(index);
}

// Applies a sort key to the list and draws it again. Other methods also call it with the current
// key to drop the marks. Inside, "SyukeiSortProc::" means the class of that name, since a function
// is passed over when C++ looks up a name before "::".
void SyukeiForm::SyukeiSortProc(int key)
{
    for (const int k : SortGd->indexes())
        SortGd->at(k)->setFont(DialogLook::commandFont(k == key));
    SyukeiSortProc::sort(syukei.rows, key);
    // The bands are worked out on the sorted rows, one flag for each, so this has to follow the
    // sort.
    bandRows = SyukeiSortProc::bands(syukei.rows, key);
    // The marks are row numbers. After a reorder they would point at other episodes, and a batch
    // entry would then go to the wrong charts.
    marks.clear();
    showList();
}

// ---- Scan ----

void SyukeiForm::KarteTyusyutuProc()
{
    const SyukeiJoken j = joken();
    // No year gives a message and no month ends silently; in both cases the old list stays as it
    // is.
    switch (KarteTyusyutuProc::guard(j)) {
    case KarteTyusyutuProc::Guard::NoYear:
        MsgBox::show(KarteTyusyutuProc::noYearText(), QStringLiteral("確認"));
        return;
    case KarteTyusyutuProc::Guard::NoMonth: return;
    case KarteTyusyutuProc::Guard::Run: break;
    }
    const QStringList reports = scan(j);
    // By now the new list is on the screen; the message adds which charts, or parts of charts, are
    // not in it.
    if (!reports.isEmpty())
        MsgBox::show(QStringLiteral("次のカルテ（またはその一部）は抽出していません。\n") + reports.join(QLatin1Char('\n')),
                     QStringLiteral("確認"));
}

QStringList SyukeiForm::scan(const SyukeiJoken& j)
{
    const SharedState& s = SharedState::get();
    // Lives until this method returns, so it also covers the rebuilding of the grid. The
    // processEvents calls below let clicks through during the scan, and the handlers turn them
    // away by testing running().
    const SyoriTyuRun syoriTyu(
        this, {.commands = {ComandGd, SortGd, SentakuGd, CmdGd}, .disabled = {SyukeiGrid}, .readOnly = {NenTx}, .status = SagyoGd});
    SagyoGd->setText(QStringLiteral("抽出中･･････"));
    QCoreApplication::processEvents();
    const KarteTyusyutuProc::Result result = KarteTyusyutuProc::run(
        j, s.karteFolder(), s.KarteFileList.names(), [this](int done, int total) { showProgress(done, total); });
    syukei = SyukeiList::build(result.lines, rules());
    // These belong to the old rows. They have to go before showList, or paintRow would colour the
    // new rows by the old flags and marks.
    bandRows.clear();
    marks.clear();
    // The member totals were reckoned from the old list, so they are hidden and wiped; showBetu
    // works them out again on request.
    BetuFrame->hide();
    BetuGrid->setRows(2);
    BetuGrid->clearCells();
    showList();
    return result.reports;
}

void SyukeiForm::showProgress(int done, int total)
{
    SagyoGd->setText(QStringLiteral("抽出中･･････ %1 / %2").arg(done).arg(total));
    // Without this the label would not repaint until the scan gives control back. It also lets
    // other events run in the middle of the scan.
    QCoreApplication::processEvents();
}

// ---- The grid ----

void SyukeiForm::showList()
{
    SyukeiGrid->setUpdatesEnabled(false);
    const int n = int(syukei.rows.size());
    // Going down to the heading rows first drops the old data rows before the new count is set.
    // The count adds one for the totals: three episodes under two heading rows make six rows, with
    // the totals in row 5.
    SyukeiGrid->setRows(SyukeiList::HeadRows);
    SyukeiGrid->setRows(SyukeiList::HeadRows + n + 1);
    // List row r goes to grid row HeadRows + r, and the other methods convert back the same way.
    // value(c) gives an empty text where a row has fewer columns.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < SyukeiList::ColCount; ++c)
            SyukeiGrid->setTextMatrix(SyukeiList::HeadRows + r, c, syukei.rows.at(r).value(c));
    const QStringList totals = syukei.totals();
    for (int c = 0; c < SyukeiList::ColCount; ++c)
        SyukeiGrid->setTextMatrix(SyukeiList::HeadRows + n, c, totals.value(c));
    for (int r = SyukeiList::HeadRows; r < SyukeiGrid->rows(); ++r)
        paintRow(r);
    fitColumns();
    SyukeiGrid->setUpdatesEnabled(true);
}

// The columns that tell the rows apart show every value whole: the member's district and code and
// the species each as wide as its widest value. What they need beyond their own width is taken
// from the animal name and then the disease, each kept at least half as wide as its own.
void SyukeiForm::fitColumns()
{
    int taken = 0;
    for (const int c : {SyukeiList::Tiku, SyukeiList::Code, SyukeiList::Syu}) {
        // Starts from the column's own width in the table, not from its present width, so repeated
        // calls don't widen it further and a shorter list narrows it again.
        int width = TwipGeometry::px(syukeiColumns.at(c).width);
        for (const QStringList& row : std::as_const(syukei.rows))
            width = std::max(width, SyukeiGrid->cellTextWidth(row.value(c)));
        SyukeiGrid->setColumnWidth(c, width);
        taken += width - TwipGeometry::px(syukeiColumns.at(c).width);
    }
    // With own widths of 140 and 120 pixels and 100 taken, the animal name gives its limit of 70
    // and the disease the other 30, leaving 70 and 90. Beyond 70 + 60 = 130 the rest is not
    // recovered and the columns together grow wider.
    for (const int c : {SyukeiList::Meigou, SyukeiList::Byo}) {
        const int own = TwipGeometry::px(syukeiColumns.at(c).width);
        const int given = std::min(taken, own / 2);
        SyukeiGrid->setColumnWidth(c, own - given);
        taken -= given;
    }
}

// A mark wins over a band, and a band over white. The totals row has no flag in bandRows and fails
// the range test, as do all rows just after a scan, when bandRows is empty. Column 0 is the fixed
// column and keeps its own colour.
void SyukeiForm::paintRow(int row)
{
    const int index = row - SyukeiList::HeadRows;
    QColor color = Qt::white;
    if (marks.contains(row))
        color = MarkColor;
    else if (index >= 0 && index < bandRows.size() && bandRows.at(index))
        color = FlexGrid::BandColor;
    for (int c = 1; c < SyukeiList::ColCount; ++c)
        SyukeiGrid->setCellBackColor(row, c, color);
}

// Clicks on the headings, outside the columns or on an empty cell change nothing. A plain click
// replaces the selection with one row; with Shift, Ctrl or Alt held, the row joins those already
// marked.
void SyukeiForm::SyukeiGrid_MouseDown(int row, int col, Qt::KeyboardModifiers modifiers)
{
    if (running() || row < SyukeiList::HeadRows || col < 0 || SyukeiGrid->textMatrix(row, col).isEmpty())
        return;
    // Sorting again is how the earlier marks are dropped, so it has to come before the new mark is
    // inserted.
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0)
        SyukeiSortProc(currentKey);
    SyukeiGrid->setUpdatesEnabled(false);
    marks.insert(row);
    paintRow(row);
    // The double click and "カルテ表示" look at the current cell, so it follows the mark.
    SyukeiGrid->setCurrent(row, col);
    SyukeiGrid->setUpdatesEnabled(true);
}

void SyukeiForm::SyukeiGrid_DblClick()
{
    if (running() || SyukeiGrid->row() <= 0)
        return;
    // The grid's current row is the one the preceding mouse press set, so the row and column of
    // the signal are not needed.
    openKarte(SyukeiGrid->row());
}

void SyukeiForm::openMarkedKarte()
{
    if (syukei.rows.isEmpty())
        return;
    SagyoGd->setText(QStringLiteral("カルテ読込中･････"));
    SagyoGd->show();
    SyoriTyuGuard::repaint(this);
    // Several rows may be marked, but one chart is opened: the topmost. The current cell is moved
    // there as well, so that the grid shows which one it was.
    const QList<int> marked = markedRows();
    if (SyukeiGrid->row() > 1 && SyukeiGrid->col() > 0 && !marked.isEmpty()) {
        SyukeiGrid->setCurrent(marked.first(), 1);
        openKarte(marked.first());
    }
    SagyoGd->hide();
}

// The place of a list row's episode among the chart's episodes of its key.
EpisodePlace SyukeiForm::place(int row) const
{
    return EpisodePlace::fromText(SyukeiGrid->textMatrix(row, SyukeiList::Place));
}

// The chart editor on the episode of a list row; a row without a chart file opens nothing.
void SyukeiForm::openKarte(int row)
{
    // NewInputForm::showModal is given no episode, only the parent window. What the chart editor
    // should open is put into SharedState beforehand, so these assignments have to stay ahead of
    // that call.
    SharedState& s = SharedState::get();
    QString byo = SyukeiGrid->textMatrix(row, SyukeiList::Byo);
    // "繁殖" in the list stands for an episode that is looked up with an empty disease name;
    // tenkiNyuryoku makes the same change.
    if (byo == QStringLiteral("繁殖"))
        byo.clear();
    // The list writes the date with commas and the episode choice is given dots: "5,4,12" becomes
    // "5.4.12".
    s.CurrentEpisode.choose(byo, SyukeiGrid->textMatrix(row, SyukeiList::Syosin).replace(QLatin1Char(','), QLatin1Char('.')),
                            place(row), EpisodePlace::Listing::Tyusyutu);
    s.CurrentEpisode.RirekiKarteFile = SyukeiGrid->textMatrix(row, SyukeiList::File);
    s.CurrentKarteFile = s.CurrentEpisode.RirekiKarteFile;
    s.CurrentNouka.NoukaCode = SyukeiGrid->textMatrix(row, SyukeiList::Code);
    if (s.CurrentKarteFile.isEmpty())
        return;
    SagyoGd->setText(QStringLiteral("カルテ読み込み中････"));
    SagyoGd->show();
    SyoriTyuGuard::repaint(this);
    s.KarteOpenMode = 1;
    s.Hand.KarteHinagataMode = 0;
    NewInputForm::showModal(this);
    SagyoGd->clear();
}

// ---- Commands ----

void SyukeiForm::ComandGd_Click(int index)
{
    if (running())
        return;
    switch (index) {
    case 0:
        // Raised as well as shown, because they share their area with the top band and would
        // otherwise lie under controls stacked later.
        for (const int m : SentakuGd->indexes()) {
            SentakuGd->at(m)->show();
            SentakuGd->at(m)->raise();
        }
        break;
    case 1: openMarkedKarte(); break;
    case 2: tenkiNyuryoku(); break;
    // The order stays with the current key; what the command is after is that the sort clears the
    // marks.
    case 4: SyukeiSortProc(currentKey); break;
    case 5: showBetu(); break;
    case 6: BetuFrame->hide(); break;
    case 7: case 14: case 15: SyukeiCommand::transfer(*this, index); break;
    case 8:
        // Scans again with the year, month and mode as they stand now, which brings in outcomes
        // entered in the chart editor.
        if (!SuutiTx::refused(this))
            KarteTyusyutuProc();
        break;
    case 9: SyukeiCommand::ininjyo(*this); break;
    case 10: SyukeiCommand::yakuhinSyukei(*this); break;
    case 11: SyukeiCommand::jyuhukuCheck(*this); break;
    case 12: case 13: SyukeiCommand::printList(*this, index); break;
    default: break;  // 3 has no action
    }
}

// ---- Batch outcome entry ----

void SyukeiForm::tenkiNyuryoku()
{
    // Enters one outcome for all marked episodes: ask for the values, check them, collect the
    // targets, write, then scan again. Nothing is written unless the choice comes out as Write.
    const QList<int> marked = markedRows();
    if (marked.isEmpty()) {
        MsgBox::show(QStringLiteral("転帰を記入するカルテを選択してください。"), QStringLiteral("確認"));
        return;
    }
    SharedState& s = SharedState::get();
    // One outcome for several episodes: the dialog opens on today's year and the picks of its
    // last opening, not on any one episode's own outcome.
    {
        TenkiForm dialog(this);
        ModalHost::exec(dialog);
    }
    // The dialog is gone by now; its answer is read from the Out fields of the shared hand-over.
    const TenkiValues values{s.Hand.NenGappiYearOut, s.Hand.NenGappiManthOut, s.Hand.NenGappiDayOut, s.Hand.TenkiOut,
                             s.Hand.TeisyutuTukiOut};
    switch (TenkiIkkatuProc::choice(values)) {
    case TenkiIkkatuProc::Choice::Closed: return;
    case TenkiIkkatuProc::Choice::NoDate:
        MsgBox::show(TenkiIkkatuProc::noDateText(), QStringLiteral("確認"));
        return;
    case TenkiIkkatuProc::Choice::Partial:
        MsgBox::show(TenkiIkkatuProc::partialText(), QStringLiteral("確認"));
        return;
    case TenkiIkkatuProc::Choice::Write: break;
    }
    // The targets are copied out of the grid while its rows still match the marks. The scan
    // further down rebuilds the grid and clears the marks.
    QList<TenkiIkkatuProc::Target> targets;
    for (const int row : marked) {
        QString byo = SharedUtil::Trim(SyukeiGrid->textMatrix(row, SyukeiList::Byo));
        if (byo == QStringLiteral("繁殖"))
            byo.clear();
        targets.append({SyukeiGrid->textMatrix(row, SyukeiList::Number),
                        SharedUtil::Trim(SyukeiGrid->textMatrix(row, SyukeiList::File)), byo,
                        SharedUtil::Trim(SyukeiGrid->textMatrix(row, SyukeiList::Syosin)), place(row)});
    }
    const TenkiIkkatuProc::Result result = TenkiIkkatuProc::run(s.karteFolder(), targets, values);
    // The list still holds the outcomes from before the write, so the charts are read again and
    // put back in the current order. The result message comes last, over the renewed list; a
    // further entry needs a new selection.
    KarteTyusyutuProc();
    SyukeiSortProc(currentKey);
    MsgBox::show(result.message(), QStringLiteral("確認"));
}

// ---- Member totals ----

void SyukeiForm::showBetu()
{
    const SharedState& s = SharedState::get();
    // Worked out afresh from the current list each time. How many sheets a chart counts as depends
    // on the prefecture and the site, so perSheet is asked for it here.
    const QList<QStringList> rows = BetuSyukeiProc::rows(syukei.rows, KarteMaisuProc::perSheet(s.ken, s.Site));
    // As in showList, the old rows are dropped before the new count is set; the heading row stays,
    // so member r is in grid row r + 1.
    BetuGrid->setRows(1);
    BetuGrid->setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < BetuSyukeiProc::ColCount; ++c)
            BetuGrid->setTextMatrix(r + 1, c, rows.at(r).value(c));
    BetuFrame->show();
    BetuFrame->raise();
}
