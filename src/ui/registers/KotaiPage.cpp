/*
 * Registers, corrects, renumbers, deletes and prints the animals of one chosen farmer, each animal
 * being a chart file whose header lines hold its data. Choosing a farmer fills the row table and
 * the maps of lines, damage and copies, which are keyed by chart file name; the grid is a painted
 * view of that table. A click on a row fills the input boxes and remembers the file, and
 * registering and deleting take their chart from it or else from the typed tag. Files are written
 * first, then table and maps, and commonEnd rearranges and repaints.
 */
#include "ui/registers/KotaiPage.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/KarteScan.h"
#include "core/common/DataPath.h"
#include "core/common/FileSakujyo.h"
#include "core/common/FileStamp.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/registers/CsvTouroku.h"
#include "core/registers/KotaiItiranPrint.h"
#include "core/registers/KotaiRename.h"
#include "core/registers/KotaiSyusei.h"
#include "core/registers/KotaiYomikomi.h"
#include "core/registers/SibouKensaku.h"

#include "ui/chart/KarteNaosiProc.h"
#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/PrintEndMessage.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/TwipGeometry.h"
#include "ui/dialogs/KeiroForm.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/TokutyoForm.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/registers/GridColumns.h"
#include "ui/registers/IbaragiCsvForm.h"
#include "ui/registers/MasterForm.h"
#include "ui/registers/RenameForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Stands for "nothing chosen" in the farmer and date labels. CsvIkkatu compares the farmer label
// with it, and Touroku writes it as the start of cover of a new animal where that date is hidden.
const QString Unset = QStringLiteral("-");

QLabel* label(const QString& text, QWidget* parent, int left, int top, int width)
{
    auto* l = new QLabel(text, parent);
    TwipGeometry::place(l, left, top, width, 280);
    return l;
}

// Lets progress texts be painted during long work on the GUI thread. Clicks and keys are delivered
// as well, so each caller here holds a SyoriTyuGuard around it.
void letEventsRun()
{
    QApplication::processEvents();
}

// The animal page's boxes and the field of the input each holds, in the input's order.
const std::pair<MasterBox, QString KotaiTouroku::Input::*> kotaiBoxes[]{
    {MasterBox::Meigou, &KotaiTouroku::Input::Meigou}, {MasterBox::KotaiNo, &KotaiTouroku::Input::KotaiNo},
    {MasterBox::Mimi, &KotaiTouroku::Input::Mimi},     {MasterBox::Keiro, &KotaiTouroku::Input::Keiro},
    {MasterBox::Tokutyo, &KotaiTouroku::Input::Tokutyo}};
} // namespace

// The row table gets the variant's KotaiRows once, here. applyVariant can change captions,
// headings and visibility later, but it does not resize the table or the grid.
KotaiPage::KotaiPage(MasterForm& owner)
    : QGroupBox(QStringLiteral("個体登録")), form(owner), kotai(owner.variant().KotaiRows)
{
    // The build steps fill InpGd by index, 0 to 11, in no fixed order, so the slots must exist
    // before them. buildInputFrame has to come before buildButtons, which uses InputFrame.
    InpGd.resize(12);
    buildHeader();
    buildInputFrame();
    buildButtons();
    buildGrid();
    buildCsvFrame();
}

void KotaiPage::buildHeader()
{
    auto* tikuName = new LabelButtonArray(this);
    TikuNameGd = tikuName->add(QStringLiteral("[組合員]"), 0, this);
    tikuName->resetOn(this);
    TikuNameGd->setObjectName(QStringLiteral("TikuNameGd"));
    TwipGeometry::place(TikuNameGd, 135, 300, 900, 280);
    connect(TikuNameGd, &LabelButton::clicked, this, &KotaiPage::TikuNameGd_Click);
    NameHyojiGd = label(Unset, this, 1100, 300, 9000);
    NameHyojiGd->setObjectName(QStringLiteral("NameHyojiGd"));
    GuideGd = label(QStringLiteral("読込中・・・・・。"), this, 10200, 300, 2400);
    GuideGd->hide();
    // A hidden label used as state: it holds the chart key of the row clicked last, and
    // clickedRow, typedRow and Sakujyo read it back.
    NbCheckGd = label(QString(), this, 12000, 300, 400);
    NbCheckGd->hide();
}

void KotaiPage::buildInputFrame()
{
    InputFrame = new QFrame(this);
    TwipGeometry::place(InputFrame, 135, 600, 12500, 1750);
    // Frame 0 takes the species options, 1 the sex, 2 the kind of insurance and 3 the accident
    // exclusion; buildOptions places these four by index.
    for (int i = 0; i < 6; ++i)
        SubFrame.append(new QFrame(InputFrame));
    // Frames 4 and 5 hold nothing on this page: hidden, they take no click meant for the species
    // options beneath them.
    SubFrame[4]->hide();
    SubFrame[5]->hide();
    buildOptions(InputFrame);
    buildBoxes(InputFrame);
}

// The species options start with the caption "-" and get their real captions and visibility in
// applyVariant. The three smaller groups differ only in captions and position, so one table builds
// them.
void KotaiPage::buildOptions(QFrame* frame)
{
    InpGd[0] = label(QStringLiteral("[畜種]"), frame, 0, 0, 900);
    TwipGeometry::place(SubFrame[0], 950, 0, 11500, 600);
    TikusyuOp = new OptionArray(this);
    for (int i = 0; i < MasterVariant::TikushuCount; ++i) {
        QRadioButton* op = TikusyuOp->add(QStringLiteral("-"), SubFrame[0]);
        op->setObjectName(QStringLiteral("TikusyuOp%1").arg(i));
        // Eight options stand in a row. Index 9, for example, gives column 1 of row 1, so left
        // 1420 and top 290; a second row ends at 570 twips, inside the frame's 600.
        TwipGeometry::place(op, (i % 8) * 1420, (i / 8) * 290, 1400, 280);
    }
    connect(TikusyuOp, &OptionArray::clicked, this, &KotaiPage::TikusyuOp_Click);
    // An entry holds the address of the member to fill, the SubFrame index, the InpGd index of its
    // label, the option captions and the left edge. The address is needed because the array itself
    // is created only in the loop.
    const QList<std::tuple<OptionArray**, int, int, QStringList, int>> groups{
        {&SeibetuOp, 1, 4, {QStringLiteral("雄"), QStringLiteral("雌"), QStringLiteral("去")}, 0},
        {&HokenOp, 2, 6, {QStringLiteral("包"), QStringLiteral("個")}, 2800},
        {&JikoOp, 3, 7, {QStringLiteral("有"), QStringLiteral("無")}, 4800}};
    const QStringList captions{QString(), QString(), QString(), QString(), QStringLiteral("[性別]"), QString(),
                               QStringLiteral("[保険種類]"), QStringLiteral("[事故除外]")};
    for (const auto& [array, sub, labelIndex, options, left] : groups) {
        InpGd[labelIndex] = label(captions.at(labelIndex), frame, left, 650, 900);
        // The frame is as wide as its options: three captions give 1650 twips. Each button is 540
        // wide in a step of 550, which leaves a gap of 10.
        TwipGeometry::place(SubFrame[sub], left + 950, 650, int(options.size()) * 550, 290);
        *array = new OptionArray(this);
        for (int i = 0; i < options.size(); ++i)
            TwipGeometry::place((*array)->add(options.at(i), SubFrame[sub]), i * 550, 0, 540, 280);
    }
    // This group is hidden but still built, because selectDefaults selects an option in it.
    // input() does not read it.
    InpGd[7]->hide();
    SubFrame[3]->hide();
}

void KotaiPage::buildBoxes(QFrame* frame)
{
    InpGdButtons = new LabelButtonArray(this);
    // The ids 3 and 5 equal the slots in InpGd, and InpGd_Click tells the birth date from the
    // start of cover by them.
    InpGd[3] = InpGdButtons->add(QStringLiteral("[生年月日]"), 3, frame);
    TwipGeometry::place(InpGd[3], 6300, 650, 1000, 280);
    InpGd[5] = InpGdButtons->add(QStringLiteral("[責任開始日]"), 5, frame);
    TwipGeometry::place(InpGd[5], 9000, 650, 1200, 280);
    connect(InpGdButtons, &LabelButtonArray::clicked, this, &KotaiPage::InpGd_Click);
    GappiGd = {label(Unset, frame, 7350, 650, 1500), label(Unset, frame, 10250, 650, 1500)};
    GappiGd[0]->setObjectName(QStringLiteral("GappiGd0"));
    GappiGd[1]->setObjectName(QStringLiteral("GappiGd1"));
    const QList<std::tuple<int, QString, MasterBox, int, int, int>> boxes{
        {11, QStringLiteral("[名号]"), MasterBox::Meigou, 0, 1050, 3000},
        {2, QStringLiteral("[個体番号]"), MasterBox::KotaiNo, 4300, 1050, 1800},
        {8, QStringLiteral("[耳標番号]"), MasterBox::Mimi, 7300, 1050, 1800},
        {10, QStringLiteral("[備考]"), MasterBox::Biko, 10300, 1050, 1500}};
    for (const auto& [labelIndex, caption, box, left, top, width] : boxes) {
        InpGd[labelIndex] = label(caption, frame, left, top, 1100);
        // The boxes come from the owning form. They are moved into this frame before they are
        // placed, so that the coordinates count from the frame.
        form.box(box)->setParent(frame);
        TwipGeometry::place(form.box(box), left + 1150, top, width, 300);
    }
    // Qt applies this limit to text set by code too, so a tag of more than 12 characters would
    // reach the box cut to its first 12.
    form.box(MasterBox::Mimi)->setMaxLength(12);
    InpGd[10]->hide();
    form.box(MasterBox::Biko)->hide();
    SetGd = new LabelButtonArray(this);
    TwipGeometry::place(SetGd->add(QStringLiteral("[毛色]"), 0, frame), 0, 1420, 900, 280);
    TwipGeometry::place(SetGd->add(QStringLiteral("[特徴]"), 1, frame), 4300, 1420, 900, 280);
    form.box(MasterBox::Keiro)->setParent(frame);
    TwipGeometry::place(form.box(MasterBox::Keiro), 1150, 1420, 3000, 300);
    form.box(MasterBox::Tokutyo)->setParent(frame);
    TwipGeometry::place(form.box(MasterBox::Tokutyo), 5450, 1420, 4800, 300);
    // These labels have the places of the two SetGd buttons and are created after them, so if
    // shown they would lie on top and take the clicks. They are therefore hidden below.
    InpGd[9] = label(QStringLiteral("[毛色]"), frame, 0, 1420, 900);
    InpGd[1] = label(QStringLiteral("[特徴]"), frame, 4300, 1420, 900);
    InpGd[9]->hide();
    InpGd[1]->hide();
    connect(SetGd, &LabelButtonArray::clicked, this, &KotaiPage::SetGd_Click);
    for (LabelButtonArray* array : {InpGdButtons, SetGd})
        array->resetOn(frame);
}

void KotaiPage::buildButtons()
{
    TourokuGd = new LabelButtonArray(this);
    // The position in this list is the command index: TourokuGd_Click switches on it, and the
    // hiding below and applyVariant use it too. A new command belongs at the end and needs its own
    // left edge in the array that follows.
    const QStringList captions{QStringLiteral("登録実行"), QStringLiteral("削除"), QStringLiteral("耳標番号変更"),
                               QStringLiteral("Ckeck"), QStringLiteral("死亡検索"), QStringLiteral("死亡表示"),
                               QStringLiteral("CSV一括登録"), QStringLiteral("一覧印刷")};
    const int lefts[] = {135, 1300, 2300, 11600, 11600, 3900, 5100, 6600};
    for (int i = 0; i < captions.size(); ++i)
        TwipGeometry::place(TourokuGd->add(captions.at(i), i, this), lefts[i], 2420, 1400, 280);
    // Commands 5 and 6 are shown again by applyVariant where the variant has them.
    for (const int hidden : {3, 4, 5, 6})
        TourokuGd->at(hidden)->hide();
    TourokuGd->resetOn(InputFrame);
    TourokuGd->resetOn(this);
    connect(TourokuGd, &LabelButtonArray::clicked, this, &KotaiPage::TourokuGd_Click);
    SortCh = new QCheckBox(QStringLiteral("畜種別に並べる"), this);
    TwipGeometry::place(SortCh, 8000, 2420, 1800, 280);
    // Connected to clicked and not to toggled: setChecked from code does not emit clicked, so
    // IbaragiSortCh_Click can clear this box without arranging the table twice.
    connect(SortCh, &QCheckBox::clicked, this, &KotaiPage::SortCh_Click);
    IbaragiSortCh = new QCheckBox(QStringLiteral("名号・個体番号順に並べる"), this);
    TwipGeometry::place(IbaragiSortCh, 9850, 2420, 2800, 280);
    IbaragiSortCh->hide();
    connect(IbaragiSortCh, &QCheckBox::clicked, this, &KotaiPage::IbaragiSortCh_Click);
    Command2 = DialogLook::pushButton(QStringLiteral("*"), this);
    Command2->hide();
}

void KotaiPage::buildGrid()
{
    KotaiGrid = new FlexGrid(this);
    KotaiGrid->setObjectName(QStringLiteral("KotaiGrid"));
    TwipGeometry::place(KotaiGrid, 135, 2725, 12300, 6275);
    // One row more than the table holds, for the heading in row 0. Table row r and grid row r are
    // therefore the same animal, which showTable and the click handler rely on.
    KotaiGrid->setRows(kotai.capacity() + 1);
    KotaiGrid->setFixedRows(1);
    KotaiGrid->setFixedCols(1);
    KotaiGrid->setHighLight(FlexGrid::HighLightNever);
    // The two columns without a heading are 5 twips wide, so they take practically no room.
    // applyVariant gives the Sekinin column a heading and 1000 twips where the variant wants it.
    GridColumns::apply(KotaiGrid, {{QString(), 450}, {QStringLiteral("畜種"), 1050}, {QStringLiteral("耳標番号"), 1150},
        {QStringLiteral("生年月日"), 850}, {QStringLiteral("性別"), 500}, {QStringLiteral("名号"), 3300, FlexGrid::AlignLeft},
        {QStringLiteral("保険種類"), 1000}, {QStringLiteral("毛色"), 1000}, {QStringLiteral("特徴"), 1600},
        {QString(), 5}, {QString(), 5}});
    // The row numbers are written once, because showTable begins at column 1 and leaves column 0
    // alone.
    for (int r = 1; r <= kotai.capacity(); ++r)
        KotaiGrid->setTextMatrix(r, 0, QString::number(r));
    connect(KotaiGrid, &FlexGrid::gridClick, this, &KotaiPage::KotaiGrid_Click);
}

void KotaiPage::buildCsvFrame()
{
    // The progress panel of the bulk registration. CsvIkkatu shows it when the lines start and
    // hides it both at the normal end and when the grid is full.
    CsvFrame = new QGroupBox(QStringLiteral("CSV一括登録"), this);
    TwipGeometry::place(CsvFrame, 6000, 1860, 4000, 800);
    CsvGd = label(QStringLiteral("****"), CsvFrame, 150, 350, 3700);
    CsvFrame->hide();
}

// Each caption, visibility and width is set for both outcomes of its flag, so a later call with
// another variant also takes back what the former one had shown.
void KotaiPage::applyVariant()
{
    const MasterVariant& v = form.variant();
    for (int i = 0; i < MasterVariant::TikushuCount; ++i) {
        TikusyuOp->at(i)->setText(v.TikushuCaptions.at(i));
        TikusyuOp->at(i)->setVisible(v.TikushuVisible.at(i));
    }
    InpGd[2]->setVisible(v.KotaiBangoShown);
    form.box(MasterBox::KotaiNo)->setVisible(v.KotaiBangoShown);
    InpGd[8]->setText(v.mimiCaption());
    TourokuGd->at(2)->setText(v.renameCaption());
    InpGd[5]->setVisible(v.SekininShown);
    // This visibility also serves as a rule: Touroku, question and KotaiGrid_Click treat a hidden
    // start of cover as one the user cannot have edited. They ask isHidden, which does not depend
    // on whether the page itself is on screen.
    GappiGd[1]->setVisible(v.SekininShown);
    KotaiGrid->setTextMatrix(0, KotaiTable::Mimi, v.mimiHeading());
    KotaiGrid->setTextMatrix(0, KotaiTable::Meigou, v.meigouHeading());
    KotaiGrid->setTextMatrix(0, KotaiTable::Sekinin, v.SekininColumn ? QStringLiteral("責任開始日") : QString());
    KotaiGrid->setColWidthTwips(KotaiTable::Sekinin, v.SekininColumn ? 1000 : 5);
    IbaragiSortCh->setVisible(v.Ibaraki);
    TourokuGd->at(6)->setVisible(v.Ibaraki);
    TourokuGd->at(5)->setVisible(v.DeadDisplay);
}

// Starts with 雌, 包 and 無. No species is selected here, so the user has to choose one.
void KotaiPage::selectDefaults()
{
    SeibetuOp->select(1);
    HokenOp->select(0);
    JikoOp->select(1);
}

// Reads the boxes as they are now. The five text fields run through kotaiBoxes, which setInput
// uses as well, so a new text field is added there once for both directions.
KotaiTouroku::Input KotaiPage::input() const
{
    KotaiTouroku::Input in;
    in.Syurui = TikusyuOp->chosenCaption(true);
    in.Seibetu = SeibetuOp->chosenCaption();
    in.Hoken = HokenOp->chosenCaption();
    in.BirthDay = GappiGd[0]->text();
    in.Sekinin = GappiGd[1]->text();
    for (const auto& [box, field] : kotaiBoxes)
        in.*field = form.box(box)->text();
    return in;
}

// The counterpart of input(). The bulk registration uses it to bring a CSV line into the boxes,
// from which typedRow and currentKey take the tag.
void KotaiPage::setInput(const KotaiTouroku::Input& in)
{
    TikusyuOp->selectCaption(in.Syurui);
    SeibetuOp->selectCaption(in.Seibetu);
    HokenOp->selectCaption(in.Hoken);
    GappiGd[0]->setText(in.BirthDay);
    GappiGd[1]->setText(in.Sekinin);
    for (const auto& [box, field] : kotaiBoxes)
        form.box(box)->setText(in.*field);
}

KotaiTable::Order KotaiPage::order() const
{
    const MasterVariant& v = form.variant();
    return {SortCh->isChecked(), IbaragiSortCh->isChecked(), v.Ibaraki, v.Oita};
}

// Repaints the grid rows the table changed while the grid is hidden.
void KotaiPage::showTable()
{
    // With updates switched off the grid is painted once at the end and not after each cell.
    KotaiGrid->setUpdatesEnabled(false);
    for (int r = 1; r <= kotai.usedRows(); ++r) {
        for (int c = 1; c < KotaiTable::ColCount; ++c)
            KotaiGrid->setTextMatrix(r, c, kotai.cell(r, c));
        // The copy note goes into the grid cell only, not into the table. Commands that take a row
        // from the table therefore do not save 【写し】 as part of the animal's name.
        if (const auto copy = KotaiCopies.constFind(kotai.cell(r, KotaiTable::File)); copy != KotaiCopies.cend())
            KotaiGrid->setTextMatrix(r, KotaiTable::Meigou,
                                     QStringLiteral("【写し】%1（元のカルテ %2）").arg(kotai.cell(r, KotaiTable::Meigou), *copy));
    }
    // Comes after the loop, because the loop takes its range of rows from the table's usedRows.
    kotai.painted();
    KotaiGrid->setUpdatesEnabled(true);
}

void KotaiPage::KotaiTourokuGridClearProc()
{
    kotai.clear();
    showTable();
}

void KotaiPage::KotaiGridSetProc()
{
    // The highlight is dropped first, since the rows may change places and it would then mark
    // another animal. clickedFile is kept, so the clicked animal can still be found by its file.
    KotaiGridSelectProc(true);
    kotai.gridSet(order());
    showTable();
}

// The mode is handed through from the command: 6 after renumbering, bulk registration and a Yes in
// SibouHyoji, 7 after its No, and 0 after the other commands.
void KotaiPage::SibouSyukkaHyojiProc(int mode)
{
    KotaiGridSelectProc(true);
    kotai.sibouSyukkaHyoji(mode, order());
    showTable();
}

// With off false it highlights the whole current row. With off true, on the heading row, or where
// the grid's current text is empty, it removes the highlight instead.
void KotaiPage::KotaiGridSelectProc(bool off)
{
    const int r = KotaiGrid->row();
    if (!off && r > 0 && !KotaiGrid->text().isEmpty()) {
        KotaiGrid->setHighLight(FlexGrid::HighLightAlways);
        KotaiGrid->select(r, 0, r, KotaiTable::ColCount - 1);
        // Rename takes its animal from the grid's row(), so the current cell has to be on the
        // highlighted row after the selection.
        KotaiGrid->setCurrent(r, KotaiGrid->col());
        return;
    }
    KotaiGrid->clearSelection();
    KotaiGrid->setHighLight(FlexGrid::HighLightNever);
}

// What belongs to a farmer is emptied together. A file name or line left over here could let a
// later command act on a chart of the farmer shown before.
void KotaiPage::clearFarmer()
{
    NameHyojiGd->setText(Unset);
    ToridasiList.clear();
    KotaiLines.clear();
    KotaiDamage.clear();
    KotaiCopies.clear();
    KotaiUnshown.clear();
    NbCheckGd->clear();
    clickedFile.clear();
    KotaiTourokuGridClearProc();
}

void KotaiPage::TikuNameGd_Click()
{
    KotaiGridSelectProc(true);
    // When the owner refuses here the picker does not open, and the present farmer and rows stay.
    if (!form.SetteiSaveProc())
        return;
    YobidasiForm picker(this);
    ModalHost::exec(picker);
    // Taken only after the picker has closed, so that it covers the reading and not the dialog the
    // user has to work in.
    const SyoriTyuGuard guard(this);
    GuideGd->setText(QStringLiteral("読込中・・・・・。"));
    GuideGd->show();
    letEventsRun();
    SharedState& s = SharedState::get();
    const NoukaInfo& n = s.CurrentNouka;
    if (!n.chosen()) {
        // No farmer chosen: the page shows none, so nothing can be written for the old one.
        clearFarmer();
        GuideGd->hide();
        return;
    }
    NameHyojiGd->setText(QStringList{n.NoukaTiku, n.NoukaName, n.NoukaCode, n.NoukaJyusyo}.join(QStringLiteral("  ")));
    // The listing is refreshed after the picker closes, so charts added while it was open are
    // seen. toridasi takes the farmer's files from it, and read then fills the rows, lines, damage
    // and copies from these files.
    s.refreshKarteFileList();
    ToridasiList = KotaiYomikomi::toridasi(s.KarteFileList, s.KarteNendo, n.NoukaCode);
    KotaiYomikomi::read(kotai, ToridasiList, s.KarteFileList, n.NoukaCode.trimmed(), s.ken, &KotaiLines,
                        &KotaiDamage, &KotaiCopies);
    KotaiGridSetProc();
    GuideGd->hide();
}

void KotaiPage::KotaiGrid_Click(int row, int col)
{
    KotaiGrid->setCurrent(row, col);
    // A click on the heading only moves the current cell; the boxes and the remembered animal
    // stay.
    if (row < 1)
        return;
    KotaiGridSelectProc(false);
    QStringList cells = rowValues(row);
    // Table columns count from 1 and the list from 0, so column 2 is cells[1]. value() gives an
    // empty text where a row is shorter.
    auto cell = [&cells](int c) { return cells.value(c - 1); };
    TikusyuOp->selectCaption(cell(KotaiTable::Syurui));
    if (form.variant().Oita && cell(KotaiTable::Syurui) == QStringLiteral("乳用牛")) {
        // The older species name reads as the first species here.
        TikusyuOp->select(0);
        // cells is stored below beside what the boxes show, so the species is replaced in it too
        // and both sides carry the same name.
        cells[KotaiTable::Syurui - 1] = TikusyuOp->chosenCaption();
    }
    TikusyuOp->paintBlack();
    SeibetuOp->selectCaption(cell(KotaiTable::Seibetu));
    HokenOp->selectCaption(cell(KotaiTable::Hoken));
    GappiGd[0]->setText(cell(KotaiTable::Birth));
    if (!GappiGd[1]->isHidden())
        GappiGd[1]->setText(cell(KotaiTable::Sekinin));
    const QString meigou = cell(KotaiTable::Meigou);
    // The cell joins name and number with a colon: "ハナ:12" gives ハナ and 12, and "ハナ" alone gives
    // an empty number. Of "A:5:7" only A and 5 reach the boxes.
    form.box(MasterBox::Meigou)->setText(meigou.section(QLatin1Char(':'), 0, 0));
    form.box(MasterBox::KotaiNo)->setText(meigou.contains(QLatin1Char(':')) ? meigou.section(QLatin1Char(':'), 1, 1) : QString());
    form.box(MasterBox::Mimi)->setText(cell(KotaiTable::Mimi));
    form.box(MasterBox::Keiro)->setText(cell(KotaiTable::Keiro));
    form.box(MasterBox::Tokutyo)->setText(cell(KotaiTable::Tokutyo));
    NbCheckGd->setText(cell(KotaiTable::KarteKey));
    // Holds just the row clicked last: its values as read and the boxes as they came out.
    // question() compares the two to name what the boxes could not show.
    KotaiUnshown.clear();
    clickedFile = rowFile(row);
    KotaiUnshown.insert(clickedFile, {cells, input()});
}

// Gives the values for the boxes. For a chart listed in KotaiDamage they are worked out from its
// stored header line by KotaiSyusei, and otherwise they are the table's own.
QStringList KotaiPage::rowValues(int row) const
{
    const QStringList cells = kotai.row(row);
    const QString fileName = rowFile(row);
    if (!KotaiDamage.contains(fileName))
        return cells;
    QStringList read = KotaiSyusei(fileName, KotaiLines.value(fileName)).row(SharedState::get().ken);
    // The tag is the table's even then: it goes into the Mimi box, from which currentKey builds
    // the chart key.
    read[KotaiTable::Mimi - 1] = cells.value(KotaiTable::Mimi - 1);
    return read;
}

void KotaiPage::SortCh_Click()
{
    KotaiGridSetProc();
}

void KotaiPage::IbaragiSortCh_Click()
{
    // Choosing this order switches the order by species off. setChecked does not emit clicked, so
    // the table is arranged once, below.
    if (IbaragiSortCh->isChecked())
        SortCh->setChecked(false);
    KotaiGridSetProc();
}

void KotaiPage::InpGd_Click(int index)
{
    if (index != 3 && index != 5)
        return;
    // The date shown stays when the picker comes back without a full date.
    QLabel* shown = GappiGd[index == 3 ? 0 : 1];
    NenGappiForm::open(this, 0, 1, shown->text());
    const QString date = SharedState::get().Hand.NenGappiOut;
    if (!date.isEmpty())
        shown->setText(date);
}

void KotaiPage::SetGd_Click(int index)
{
    // A reference and not a copy: the answer is read after the dialog has closed, and a copy taken
    // here would still hold the text from before.
    const HandOver& h = SharedState::get().Hand;
    if (index == 0) {
        KeiroForm picker(this);
        ModalHost::exec(picker);
        form.box(MasterBox::Keiro)->setText(h.KeiroOut);
    } else {
        TokutyoForm picker(this);
        ModalHost::exec(picker);
        form.box(MasterBox::Tokutyo)->setText(h.TokutyoOut);
    }
}

void KotaiPage::TikusyuOp_Click(int index)
{
    TikusyuOp->select(index);
}

// Builds a chart key from the data year, the farmer's code and the typed tag. calf chooses between
// the two keys one tag can have; Touroku passes true for a key whose keyEda is "1".
QString KotaiPage::currentKey(bool calf) const
{
    const SharedState& s = SharedState::get();
    return KotaiTouroku::key(s.KarteNendo, s.CurrentNouka.NoukaCode, form.box(MasterBox::Mimi)->text(), calf);
}

QString KotaiPage::fileOf(const QString& key) const
{
    return KarteFileName::fileOf(SharedState::get().karteFolder(), key, ToridasiList);
}

// Looks for the typed tag under both of its keys; a new animal gets the free row aki. For an
// existing one, countedFile names the chart that counts for the key, and the row of that file
// replaces the one found first. If that file has no row, the first one stays.
KotaiTable::Kizon KotaiPage::typedRow(int aki) const
{
    KotaiTable::Kizon kizon = kotai.kizonRow(currentKey(false), currentKey(true), NbCheckGd->text(), aki);
    if (!kizon.existing)
        return kizon;
    const QString counted =
        KotaiTouroku::countedFile(SharedState::get().karteFolder(), KotaiLines, ToridasiList, kizon.key);
    if (const int r = kotai.findFile(counted); r > 0)
        kizon.row = r;
    return kizon;
}

// The file a row was read from goes before the name made from its key, because two files can share
// one key and the key alone would not tell them apart.
QString KotaiPage::rowFile(int row) const
{
    const QString file = kotai.cell(row, KotaiTable::File);
    return file.isEmpty() ? fileOf(kotai.cell(row, KotaiTable::KarteKey).trimmed()) : file;
}

// Decides from the remembered key and file, the typed tag and its two keys whether the boxes still
// stand for the clicked row. Callers take a result above 0 as that row and otherwise go by the
// typed tag.
int KotaiPage::clickedRow() const
{
    return kotai.clickedRow(NbCheckGd->text(), form.box(MasterBox::Mimi)->text(), currentKey(false), currentKey(true), clickedFile);
}

// Gives the reason why a chart cannot be renumbered or bulk registered, or an empty text to go on.
// Unreadable header lines are reported first, then a line that names another file. 登録実行 is the way
// out of both, so Touroku does not ask here. The text in what must fit before できません and してください, as
// 番号を変更 does.
QString KotaiPage::rowRefusal(const QString& fileName, const QString& what) const
{
    if (const auto damage = KotaiDamage.constFind(fileName); damage != KotaiDamage.cend())
        return QStringLiteral("%1。農家と個体の行が読めないため%2できません。個体を選んで内容を入れ、「登録実行」で書き直してください。")
            .arg(*damage, what);
    if (KotaiYomikomi::namesFile(KotaiLines.value(fileName), fileName))
        return QString();
    return QStringLiteral("%1 の個体の行はこのカルテを指していません（項目の中の「’」か「'」で項目がずれたか、"
                          "別の名前でコピーされたカルテです）。個体を選んで内容を確かめ、「登録実行」で直してから%2してください。")
        .arg(fileName, what);
}

void KotaiPage::TourokuGd_Click(int index)
{
    // A command that returns false ends here, without commonEnd. True also comes from commands
    // that found nothing to do, and Ckeck leaves goOn as it is, so they run commonEnd as well.
    // SibouHyoji sets the mode itself.
    int mode = 0;
    bool goOn = true;
    switch (index) {
    case 0: goOn = Touroku(); break;
    case 1: goOn = Sakujyo(); break;
    case 2: goOn = Rename(); mode = 6; break;
    case 3: Ckeck(); break;
    case 4: goOn = SibouKensaku(); break;
    case 5: goOn = SibouHyoji(mode); break;
    case 6: goOn = CsvIkkatu(); mode = 6; break;
    case 7: goOn = ItiranPrint(); break;
    default: break;
    }
    if (goOn)
        commonEnd(mode);
}

void KotaiPage::commonEnd(int mode)
{
    // Must run before the repaint, because showTable takes the copy notes from KotaiCopies.
    recheckCopies();
    const MasterVariant& v = form.variant();
    if (v.Ibaraki && v.DeadDisplay)
        SibouSyukkaHyojiProc(mode);
    else
        KotaiGridSetProc();
    // The program's listing of the year is read again where it is next used.
    SharedState::get().KarteFileList.markChanged();
}

void KotaiPage::recheckCopies()
{
    const QString folder = DataPath::resolve(SharedState::get().karteFolder());
    for (auto it = KotaiCopies.begin(); it != KotaiCopies.end();) {
        const auto line = KotaiLines.constFind(it.key());
        const QString original = line == KotaiLines.cend() ? QString() : KotaiYomikomi::copyOf(folder, *line, it.key());
        // An entry stays only while copyOf still finds an original for its line; a chart with no
        // line in KotaiLines loses its entry too. erase gives the next position, so the iterator
        // is advanced only when the entry is kept.
        if (original.isEmpty()) {
            it = KotaiCopies.erase(it);
        } else {
            *it = original;
            ++it;
        }
    }
}

// Finds a free row, or tells the user there is none. Both callers ask before they look for the
// animal, so with a full table a correction of a listed animal stops here too.
bool KotaiPage::KotaiAkiRowProc(int& row)
{
    row = kotai.akiRow();
    if (row > 0)
        return true;
    MsgBox::show(QStringLiteral("8000頭以上は登録できません。"), MsgBox::Kakunin);
    return false;
}

// Shows the refusal of a check and puts the focus on its box; true when the check passed.
bool KotaiPage::passes(const TourokuCheck& check)
{
    if (check.ok())
        return true;
    MsgBox::show(check.text, check.title);
    // The check names its box by MasterBox number; a number below 0 means the refusal belongs to
    // no box.
    if (check.box >= 0)
        form.box(MasterBox(check.box))->setFocus();
    return false;
}

// Checks the input, finds the chart, asks, writes the header lines and only then changes the table
// and maps. A refusal, a No or a failed write returns false before that, and the rows stay as they
// were.
bool KotaiPage::Touroku()
{
    const SharedState& s = SharedState::get();
    const KotaiTouroku::Input in = input();
    if (!passes(KotaiTouroku::check(form.inpTxTexts(), in, s.ken, s.CurrentNouka, NameHyojiGd->text())))
        return false;
    int aki = -1;
    if (!KotaiAkiRowProc(aki))
        return false;
    // The animal clicked last is corrected in the chart its row was read from; otherwise the
    // typed tag's keys find the animal's row.
    const int clicked = clickedRow();
    KotaiTable::Kizon kizon = clicked > 0 ? KotaiTable::Kizon{true, clicked, kotai.cell(clicked, KotaiTable::KarteKey)}
                                          : typedRow(aki);
    // The row of a copy that is the other file of its key stands for the file every list counts:
    // that one is written.
    if (const auto copy = KotaiCopies.constFind(rowFile(kizon.row));
        kizon.existing && copy != KotaiCopies.cend() && KarteFileName::names(kizon.key, *copy))
        if (const int original = kotai.findFile(*copy); original > 0)
            kizon.row = original;
    // The typed tag's key is built with the same eda as the chart to be written. A chart with eda
    // "1" is therefore compared with the calf key and not with the other one.
    if (const QString refusal = KotaiTouroku::otherChartRefusal(
            s.karteFolder(), kizon.key, currentKey(KotaiTouroku::keyEda(kizon.key) == QStringLiteral("1")), in.Mimi);
        !refusal.isEmpty()) {
        MsgBox::show(refusal, MsgBox::Kakunin);
        return false;
    }
    // An existing animal is written into the file its row was read from, even if its key alone
    // would lead to another file; a new one gets the name that belongs to its key.
    const QString fileName = kizon.existing ? rowFile(kizon.row) : fileOf(kizon.key);
    // Where the start of cover is not shown it cannot have been edited: an animal keeps the
    // date its chart holds instead of losing it.
    KotaiTouroku::Input kept = in;
    if (GappiGd[1]->isHidden())
        kept.Sekinin = kizon.existing ? rowValues(kizon.row).value(KotaiTable::Sekinin - 1) : Unset;
    const QStringList row = writtenRow(kizon, kept);
    // Only an existing chart is mended or asked about. For a new animal there is no earlier
    // content the write could replace.
    if (kizon.existing && !mendOrAsk(fileName, row, clicked > 0))
        return false;
    QString error;
    if (!saveHeader(kizon, fileName, row, &error)) {
        MsgBox::show(error, MsgBox::Kakunin);
        return false;
    }
    // The table follows only after the file is written. The file name is set as well, because
    // rowFile would otherwise have to work it out from the key.
    kotai.setRow(kizon.row, row);
    kotai.setCell(kizon.row, KotaiTable::File, fileName);
    // The header line has just been written from the boxes, so the next question must not name the
    // earlier damage or the values the boxes had not shown.
    KotaiDamage.remove(fileName);
    KotaiUnshown.remove(fileName);
    showTable();
    KotaiGridSelectProc(false);
    return true;
}

// Collects what the write would lose: first what the boxes could not show of the clicked row, then
// what the new record would not keep of the stored line. The first part needs the clicked row,
// because KotaiUnshown holds no other.
QString KotaiPage::question(const QString& fileName, const QStringList& row, bool clicked) const
{
    const KotaiSyusei read(fileName, KotaiLines.value(fileName));
    const Ken ken = SharedState::get().ken;
    const bool sekininShown = !GappiGd[1]->isHidden();
    QStringList named;
    if (const auto shown = KotaiUnshown.constFind(fileName); clicked && shown != KotaiUnshown.cend())
        named = KotaiSyusei::unshown(shown->row, shown->shown, input(), sekininShown, ken);
    named += read.notKept(read.record(row), sekininShown, ken);
    const QString path = SharedState::get().kartePath(fileName);
    const QString damage = KotaiDamage.value(fileName);
    // The chart is read only when damage is known, as && stops before the read otherwise. Its path
    // is passed on only if the reading reports that the chart is cut within its header.
    return KotaiSyusei::question(damage, named, !damage.isEmpty() && KarteScan::read(path).cutInHeader() ? path : QString());
}

// A chart whose episodes are damaged is mended first, its question ending with the page's own;
// where its header lines do not read either, the write of the header lines mends it, after one
// question that names both. Any other listed chart is asked the page's question alone. True to
// go on writing.
bool KotaiPage::mendOrAsk(const QString& fileName, const QStringList& row, bool clicked) const
{
    using Naosi = KarteNaosiProc::Result;
    const QString path = SharedState::get().kartePath(fileName);
    const QString ask = question(fileName, row, clicked);
    const QString ending = QStringLiteral("農家と個体の行も、選んだ組合員と入力した内容で書き直します。\n") + ask;
    if (!KotaiDamage.value(fileName).isEmpty()) {
        const KarteFile chart = KarteFile::read(path);
        // naosi() can be null, when there is nothing to ask about the episodes; then the page's
        // question stands alone.
        return MsgBox::ask(chart.naosi() ? chart.naosi()->question(chart.errorText, path, ending) : ask,
                           MsgBox::Kakunin);
    }
    // Mended needs no second question, because the page's text was already part of the one the
    // user answered. Only NotOffered goes on to the question below.
    switch (KarteNaosiProc::run(path, ending)) {
    case Naosi::Mended:
        return true;
    case Naosi::Cancelled:
    case Naosi::Failed:
        return false;
    case Naosi::NotOffered:
        break;
    }
    return MsgBox::ask(ask, MsgBox::Kakunin);
}

// Single and bulk registration both build their row here. The key comes from kizon and not from
// the typed tag, so a listed animal keeps its chart's key.
QStringList KotaiPage::writtenRow(const KotaiTable::Kizon& kizon, const KotaiTouroku::Input& in) const
{
    return KotaiTouroku::gridRow(in, kizon.key);
}

bool KotaiPage::saveHeader(const KotaiTable::Kizon& kizon, const QString& fileName, const QStringList& row,
                           QString* errorText)
{
    const SharedState& s = SharedState::get();
    const auto known = KotaiLines.constFind(fileName);
    // For an existing chart the save is given the line the page holds, and null when there is
    // none. The pointer leads into KotaiLines, so the map must not change until the call has
    // returned.
    const QString* shown = kizon.existing && known != KotaiLines.cend() ? &*known : nullptr;
    QString kept;
    if (!KotaiTouroku::KarteHeaderSaveProc(s.karteFolder(), kizon.key, s.CurrentNouka, row, errorText, shown, &kept,
                                           fileName))
        return false;
    if (!kept.isEmpty())
        KarteNaosiProc::tellMended(s.kartePath(fileName), kept);
    // The line is read back from the file and not taken from row, so that KotaiLines holds what
    // the chart really contains when later questions and copy checks use it.
    KotaiLines.insert(fileName, KotaiTouroku::kotaiLineOf(s.karteFolder(), fileName));
    // A name is added once only; Sakujyo removes a single entry, so a double one would leave the
    // deleted chart listed.
    if (!ToridasiList.contains(fileName))
        ToridasiList.append(fileName);
    return true;
}

bool KotaiPage::Sakujyo()
{
    const QString k0 = currentKey(false);
    const QString k1 = currentKey(true);
    // The animal clicked last is the chart its row was read from.
    const int clicked = clickedRow();
    // The clicked row's file goes first. Without one, sakujyoTarget looks through the farmer's
    // charts with both keys, the remembered key and the typed tag.
    const QString item = clicked > 0 ? rowFile(clicked)
                                     : KotaiTouroku::sakujyoTarget(ToridasiList, k0, k1, NbCheckGd->text(),
                                                                   form.box(MasterBox::Mimi)->text());
    // Nothing to delete is no failure: no message appears, and commonEnd still runs.
    if (item.isEmpty())
        return true;
    // Chooses the wording: the warning that the chart's contents go too appears for the clicked
    // animal and for a file that carries one of the typed tag's keys.
    const bool own = clicked > 0 || KarteFileName::names(k0, item) || KarteFileName::names(k1, item);
    if (!sakujyoKarte(item, own)) {
        // A chart written since it was listed (asked about again) may be a copy no more.
        recheckCopies();
        showTable();
        return false;
    }
    const int listed = kotai.findFile(item);
    // The clicked row goes first, then the row of the file, then the row of its key, which is the
    // file name without its last four characters.
    const int row = clicked > 0 ? clicked : listed > 0 ? listed : kotai.findKey(item.chopped(4));
    // The row is marked before KotaiGridSetProc arranges the table anew. With the line removed
    // from KotaiLines below, recheckCopies in commonEnd drops the chart's entry in KotaiCopies as
    // well.
    kotai.setCell(row, KotaiTable::Syurui, QStringLiteral("Del"));
    ToridasiList.removeOne(item);
    KotaiLines.remove(item);
    KotaiDamage.remove(item);
    KotaiGridSetProc();
    MsgBox::show(QStringLiteral("削除しました。"), QStringLiteral("登録削除"));
    for (const auto& [box, field] : kotaiBoxes)
        form.box(box)->clear();
    return true;
}

// The chart goes only while it holds the bytes the question was asked about, compared under its
// save lock: a chart another window or laptop wrote into while the question was open is asked
// about again as it now is, so that no visit written meanwhile is removed unseen. A copy asked
// about as the copy of its original goes only while the original, under its save lock too, still
// holds all the copy holds: an original removed or rewritten meanwhile makes the copy asked about
// again, no copy any more.
bool KotaiPage::sakujyoKarte(const QString& item, bool own)
{
    const SharedState& s = SharedState::get();
    const QString folder = DataPath::resolve(s.karteFolder());
    const QString path = folder + QLatin1Char('/') + item;
    // A working copy: a chart changed meanwhile gets its new line here for the next question,
    // while KotaiLines keeps what the page had read if the user then says no.
    QHash<QString, QString> lines = KotaiLines;
    QString changed;
    for (;;) {
        // Taken before the question is built and shown. A stamp taken after the answer would
        // include a write made while the question was open, and the change would go unnoticed.
        const FileStamp asked = FileStamp::current(path);
        const QString original = KotaiYomikomi::copyOf(folder, lines.value(item), item);
        const QString question = changed + KotaiTouroku::copyNote(s.karteFolder(), lines, item)
            + (own ? QStringLiteral("削除してよろしいですか？\n(カルテが入力されている場合内容も全て削除されます。)")
                   : QStringLiteral("削除してよろしいですか？"));
        if (!MsgBox::ask(question, QStringLiteral("登録削除")))
            return false;
        const QString originalPath = original.isEmpty() ? QString() : folder + QLatin1Char('/') + original;
        bool originalChanged = false;
        // removeOver calls this before it removes the copy. An empty text lets the removal go on,
        // another text stops it, and originalChanged records that the original and not the copy
        // was the cause.
        const auto stillHeld = [&]() -> QString {
            if (original.isEmpty() || KotaiYomikomi::copyOf(folder, lines.value(item), item) == original)
                return QString();
            originalChanged = true;
            return QStringLiteral("元のカルテ %1 は、削除するか尋ねた後に、ほかの画面かほかのパソコンで%2。%3 はその写しでなくなったため、"
                                  "今のカルテについて、もう一度尋ねます。\n")
                .arg(original, QFileInfo::exists(originalPath) ? QStringLiteral("書き換えられました") : QStringLiteral("削除されました"),
                     item);
        };
        QString error;
        switch (FileSakujyo::removeOver(path, asked, originalPath, stillHeld, &error, item)) {
        case TextFile::WriteStatus::Written:
            return true;
        case TextFile::WriteStatus::Changed:
            // The next question opens with the reason for asking again: the text from stillHeld if
            // the original changed, otherwise a text that tells whether the chart was rewritten or
            // removed.
            changed = originalChanged
                          ? error
                          : QStringLiteral("カルテ %1 は、削除するか尋ねた後に、ほかの画面かほかのパソコンで%2。"
                                           "今のカルテについて、もう一度尋ねます。\n")
                                .arg(item, QFileInfo::exists(path) ? QStringLiteral("書き換えられました")
                                                                   : QStringLiteral("削除されました"));
            // The line is read again, since copyOf and copyNote would otherwise judge the changed
            // chart by its old line on the next round.
            lines.insert(item, KotaiTouroku::kotaiLineOf(s.karteFolder(), item));
            continue;
        case TextFile::WriteStatus::Failed:
            MsgBox::show(error, MsgBox::Kakunin);
            return false;
        }
    }
}

bool KotaiPage::Rename()
{
    SharedState& s = SharedState::get();
    const int r = KotaiGrid->row();
    // Works on the grid's current row and not on the boxes. A row without a key, or whose file is
    // not in the farmer's list, ends the command without a message.
    const QString key = kotai.cell(r, KotaiTable::KarteKey).trimmed();
    const QString fileName = key.isEmpty() ? QString() : rowFile(r);
    if (key.isEmpty() || !ToridasiList.contains(fileName))
        return true;
    if (!s.CurrentNouka.chosen() || s.CurrentNouka.NoukaCode.trimmed().isEmpty()) {
        MsgBox::show(QStringLiteral("地域・氏名が入力されていません。"), QStringLiteral("入力確認"));
        return false;
    }
    if (!passes(KotaiTouroku::noukaCodeCheck(s.CurrentNouka)))
        return false;
    if (const QString refusal = rowRefusal(fileName, QStringLiteral("番号を変更")); !refusal.isEmpty()) {
        MsgBox::show(refusal, MsgBox::Kakunin);
        return false;
    }
    HandOver& h = s.Hand;
    h.RenameMimiIn = kotai.cell(r, KotaiTable::Mimi).trimmed();
    h.RenameMimiRawIn = kotai.cell(r, KotaiTable::Mimi);
    h.RenameEdaIn = QStringLiteral("0");
    h.RenameMeigouIn = kotai.cell(r, KotaiTable::Meigou);
    // The charts whose lines name this one (its copies) are renamed with it, so that they name it
    // still and no list counts their episodes a second time: the year's header lines are read for
    // them, the window repainting meanwhile.
    QStringList namers;
    {
        // The guard ends with this block, before the messages and the dialog that wait for the
        // user's answer.
        const SyoriTyuGuard guard(this);
        GuideGd->setText(QStringLiteral("読込中・・・・・。"));
        GuideGd->show();
        SyoriTyuGuard::repaint(this);
        s.refreshKarteFileList();
        QElapsedTimer shown;
        shown.start();
        namers = KotaiRename::namers(s.karteFolder(), s.KarteFileList.names(), fileName, [&](qsizetype, qsizetype) {
            // Repaints only after the interval has passed and not for each chart, so that painting
            // does not slow the reading of many small files.
            if (shown.elapsed() >= KarteScan::progressIntervalMs) {
                SyoriTyuGuard::repaint(this);
                shown.restart();
            }
        });
        GuideGd->hide();
    }
    // Asked before the first file is touched, so a refusal leaves the chart and those that name it
    // as they were.
    if (const QString refusal = KotaiRename::namersRefusal(s.karteFolder(), namers); !refusal.isEmpty()) {
        MsgBox::show(refusal, MsgBox::Kakunin);
        return false;
    }
    const QString named = namers.isEmpty()
                              ? QString()
                              : QStringLiteral("カルテ %1 の個体の行は、このカルテ %2 を指しています。番号を変えると、その行のカルテ名も"
                                               "新しい番号のカルテ名に書き換えます。\n")
                                    .arg(namers.join(QStringLiteral("、")), fileName);
    if (!MsgBox::ask(named + QStringLiteral("番号を変更します。"), QStringLiteral("変更")))
        return false;
    // "0" is set beforehand as the sign for no new number, so a dialog closed without one is
    // recognised below and nothing is renamed.
    h.RenameMimiOut = h.RenameEdaOut = QStringLiteral("0");
    RenameForm dialog(this);
    ModalHost::exec(dialog);
    if (h.RenameMimiOut == QStringLiteral("0"))
        return true;
    const QString mimi = h.RenameMimiOut.trimmed();
    const QString newKey = KotaiRename::newKey(s.KarteNendo, s.CurrentNouka.NoukaCode, mimi, key);
    // Both the farmer's list and the year's folder are searched, because the number can be taken
    // by a chart that is not in this list.
    if (!KarteFileName::listedOf(ToridasiList, newKey).isEmpty() || KotaiRename::used(s.karteFolder(), newKey)) {
        MsgBox::show(QStringLiteral("番号が既に使われていますので変更できません。"), MsgBox::Kakunin);
        return false;
    }
    // The changes go into a copy of the row. The table takes it over only after the files are
    // renamed, so a failure leaves the old number on the grid.
    QStringList row = kotai.row(r);
    row[KotaiTable::Mimi - 1] = mimi;
    row[KotaiTable::KarteKey - 1] = newKey;
    QString error;
    const auto known = KotaiLines.constFind(fileName);
    const QString* shown = known != KotaiLines.cend() ? &*known : nullptr;
    if (!KotaiRename::renameKarte(s.karteFolder(), key, newKey, s.CurrentNouka, row, &error, shown, fileName)) {
        MsgBox::show(error, MsgBox::Kakunin);
        return false;
    }
    // The chart itself already has its new name here. Charts whose line could not be rewritten are
    // therefore only listed for the user, and the steps below must still move the page to the new
    // name.
    if (const QStringList failed = KotaiRename::renameNamers(s.karteFolder(), namers, key, newKey); !failed.isEmpty())
        MsgBox::show(QStringLiteral("次のカルテの個体の行を新しいカルテ名 %1 に書き換えられませんでした。その行は今もない名前 %2 を"
                                    "指しているため、一覧はその病歴も数えます。写しなら「削除」で消し、写しでなければ個体の行を"
                                    "確かめてください:\n%3")
                         .arg(newKey, key, failed.join(QLatin1Char('\n'))),
                     MsgBox::Kakunin);
    // Only lines the page already holds are read again. The namers come from the listing of the
    // whole year, and a chart of another farmer must not get into this farmer's map.
    for (const QString& namer : namers)
        if (KotaiLines.contains(namer))
            KotaiLines.insert(namer, KotaiTouroku::kotaiLineOf(s.karteFolder(), namer));
    const QString newName = KarteFileName::fileOf(s.karteFolder(), newKey);
    KotaiLines.remove(fileName);
    KotaiLines.insert(newName, KotaiTouroku::kotaiLineOf(s.karteFolder(), newName));
    kotai.setRow(r, row);
    kotai.setCell(r, KotaiTable::File, newName);
    form.box(MasterBox::Mimi)->setText(mimi);
    // Replaced in place, which keeps the order of the list. The index is valid because the name
    // was tested against this list at the start.
    ToridasiList.replace(ToridasiList.indexOf(fileName), newName);
    const bool farm = s.Site.FarmType() || form.variant().DeadDisplay;
    // && stops at the first failure, so the text shown belongs to that step and the second is then
    // not tried. The chart keeps its new number in either case.
    if (farm && !(KotaiRename::renameTiryobo(key, newKey, &error) && KotaiRename::renameDellInfo(s.DellInfoList, key, newKey, &error)))
        MsgBox::show(error, MsgBox::Kakunin);
    return true;
}

bool KotaiPage::SibouHyoji(int& mode)
{
    GuideGd->show();
    const QString question = QStringLiteral(
        "治療簿に「死亡」・「出荷」の文字がある場合、特徴欄に自動記入します。\n死亡・出荷の個体を表示するか選択して下さい。\n"
        "はい=全て表示する。\nいいえ=死亡・出荷の個体は表示しない。\n(全頭検索しますので、１～2分掛かります。)\n");
    const MsgBox::Answer answer = MsgBox::show(question, MsgBox::Kakunin, MsgBox::YesNoCancel, MsgBox::Question);
    if (answer == MsgBox::Cancel) {
        GuideGd->hide();
        return false;
    }
    {
        // The guard covers the run alone and ends before the closing message. The callback shows
        // the count and lets the label be painted.
        const SyoriTyuGuard guard(this);
        kotai.copyMarks(SharedState::get().DellInfoList, [this](int i, int n) {
            GuideGd->setText(QStringLiteral("処理中：%1/%2").arg(i).arg(n));
            letEventsRun();
        });
    }
    MsgBox::show(QStringLiteral("終了しました。"), MsgBox::Kakunin);
    GuideGd->hide();
    // 6 shows all animals and 7 leaves out the dead and shipped ones, as the question words it.
    // commonEnd uses the value only where the variant has both Ibaraki and DeadDisplay.
    mode = answer == MsgBox::Yes ? 6 : 7;
    return true;
}

bool KotaiPage::SibouKensaku()
{
    if (!MsgBox::ask(QStringLiteral("死亡検索"), MsgBox::Kakunin))
        return false;
    GuideGd->show();
    QStringList errors;
    {
        const SyoriTyuGuard guard(this);
        // Before "::" C++ looks only for types and namespaces, so this name does not mean the
        // method of the same name that contains the call.
        SibouKensaku::SibouKensakuProc(SharedState::get().DellInfoList, [this](int i, int n) {
            GuideGd->setText(QStringLiteral("処理中:%1/%2").arg(i).arg(n));
            letEventsRun();
        }, &errors);
    }
    GuideGd->hide();
    // Errors are collected during the run and shown together afterwards; the closing message
    // follows with or without them.
    if (!errors.isEmpty())
        MsgBox::show(errors.join(QLatin1Char('\n')), MsgBox::Kakunin);
    MsgBox::show(QStringLiteral("終了しました。"), MsgBox::Kakunin);
    return true;
}

// Shows the first row from 2 onward that has no species. Rows 1 to 5 filled give 6, an empty table
// gives 2 because row 1 is not tested, and a full one gives its capacity plus 1.
void KotaiPage::Ckeck()
{
    int r = 2;
    while (r <= kotai.capacity() && !kotai.cell(r, KotaiTable::Syurui).isEmpty())
        ++r;
    MsgBox::show(QString::number(r));
}

// Registers the lines of a CSV file as animals of the chosen farmer. A line that cannot be parsed
// or written is noted with its number and the run goes on; only a full grid ends it early.
bool KotaiPage::CsvIkkatu()
{
    const SharedState& s = SharedState::get();
    if (NameHyojiGd->text() == Unset || NameHyojiGd->text().isEmpty() || !s.CurrentNouka.chosen()) {
        MsgBox::show(QStringLiteral("組合員を選択してください。"), MsgBox::Kakunin);
        return false;
    }
    if (!passes(KotaiTouroku::noukaCodeCheck(s.CurrentNouka)))
        return false;
    IbaragiCsvForm picker(this);
    ModalHost::exec(picker);
    const QString name = SharedState::get().Hand.CsvNameOut;
    if (name.isEmpty())
        return false;
    QString bad;
    // The name can be typed freely in the picker, so it is checked for forbidden characters before
    // it is joined to the folder.
    if (!SharedUtil::FileNameCheckProc(name, bad)) {
        MsgBox::show(QStringLiteral("使用できない文字 %1 が入力されています。").arg(bad), QStringLiteral("CSV一括登録"));
        return false;
    }
    const TextFile file = TextFile::read(DataPath::resolve(CsvTouroku::folder() + QLatin1Char('/') + name));
    if (!file.ok()) {
        MsgBox::show(file.errorText, QStringLiteral("CSV一括登録"));
        return false;
    }
    const QStringList lines = file.texts();
    QStringList refusals;
    const SyoriTyuGuard guard(this);
    CsvFrame->show();
    letEventsRun();
    for (int i = 1; i < lines.size(); ++i) {
        if (!lines.at(i).trimmed().isEmpty()) {
            QString refusal;
            const std::optional<KotaiTouroku::Input> in = CsvTouroku::parse(lines.at(i), TikusyuOp->at(0)->text(), &refusal);
            if (!in) {
                refusals.append(CsvTouroku::lineRefusal(i + 1, refusal));
            } else if (!CsvLine(*in, i + 1, refusals)) {
                // Lines registered before this one are already written in their charts and stay
                // there.
                CsvFrame->hide();
                return false;
            }
        }
        CsvGd->setText(QStringLiteral("一括登録中・・・。(%1/%2)").arg(i + 1).arg(lines.size()));
        letEventsRun();
    }
    MsgBox::show(CsvTouroku::closingText(refusals), QStringLiteral("CSV一括登録"));
    CsvFrame->hide();
    return true;
}

// One line of a bulk registration; false when the grid is full, which ends the run. A chart that
// cannot be written refuses the line, named by its number with the reason.
bool KotaiPage::CsvLine(const KotaiTouroku::Input& csvInput, int lineNumber, QStringList& refusals)
{
    for (const auto& [box, field] : kotaiBoxes)
        form.box(box)->clear();
    form.box(MasterBox::Biko)->clear();
    // The line goes through the boxes because typedRow takes the tag from the Mimi box and not
    // from csvInput.
    setInput(csvInput);
    int aki = -1;
    if (!KotaiAkiRowProc(aki))
        return false;
    const KotaiTable::Kizon kizon = typedRow(aki);
    const QString fileName = kizon.existing ? rowFile(kizon.row) : fileOf(kizon.key);
    // A listed chart with a doubtful header line is refused and not asked about, so the run does
    // not stop for an answer. A new chart has no line to test.
    if (const QString refusal = kizon.existing ? rowRefusal(fileName, QStringLiteral("一括登録")) : QString();
        !refusal.isEmpty()) {
        refusals.append(CsvTouroku::lineRefusal(lineNumber, refusal));
        return true;
    }
    // For a listed animal the line is merged with the values its row already has; a new animal
    // takes the line as it is.
    const KotaiTouroku::Input in = kizon.existing ? CsvTouroku::merge(kotai.row(kizon.row), csvInput) : csvInput;
    const QStringList row = writtenRow(kizon, in);
    QString error;
    if (!saveHeader(kizon, fileName, row, &error)) {
        refusals.append(CsvTouroku::lineRefusal(lineNumber, error));
        return true;
    }
    // Entered at once, so that a later line with the same tag finds this row and a new animal gets
    // another free one.
    kotai.setRow(kizon.row, row);
    kotai.setCell(kizon.row, KotaiTable::File, fileName);
    return true;
}

bool KotaiPage::ItiranPrint()
{
    if (!MsgBox::ask(QStringLiteral("一覧を印刷します。（枠線は印刷しません）\nA4白紙をセットしてください。"),
                     QStringLiteral("印刷")))
        return false;
    QList<QStringList> rows;
    // Stops at the first row without a tag, so rows after a gap are not printed. A printed row is
    // its number and table columns 1 to 8, nine texts in all.
    for (int r = 1; r <= kotai.capacity() && !kotai.cell(r, KotaiTable::Mimi).isEmpty(); ++r)
        rows.append(QStringList{QString::number(r)} + kotai.row(r).mid(0, 8));
    // An inch has 1440 twips and 25.4 mm, which gives about 56.7 twips per mm when no positive
    // value is set.
    const double twipPerMm = SharedState::get().TwipPerMm > 0 ? SharedState::get().TwipPerMm : 56.7;
    const SyoriTyuGuard guard(this);
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("個体一覧"));
    KotaiItiranPrint::KotaiItiranPrintProc(*device, NameHyojiGd->text(), rows, twipPerMm);
    QString error;
    // A failed print is reported through PrintEndMessage; the command still counts as done and
    // returns true.
    const bool ended = device->endDoc(&error);
    PrintEndMessage(*device, ended, error);
    return true;
}
