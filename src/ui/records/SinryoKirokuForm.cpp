/*
 * Tallies the treatment records of the selected members over a typed period, shows them in a grid,
 * prints them and sends them to Excel. The constructor builds the controls, then Form_Load fills
 * them from the settings and shows what the prefecture uses. A tally lives in two places that must
 * stay in step: the grid, read for Excel and for the saved copy, and SinryoKirokuList in the
 * shared state, read for printing. clearSyukei, startSyukei and reload therefore change both.
 * SinryoKirokuVariant and layoutFor hold the differences between prefectures.
 */
#include "ui/records/SinryoKirokuForm.h"

#include "core/common/DataPath.h"
#include "core/common/DoctorInfoFile.h"
#include "core/common/FontSetup.h"
#include "core/common/Ken.h"
#include "core/common/PrintDevice.h"
#include "core/common/PrintOffsetFile.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"
#include "core/common/TextFile.h"
#include "core/dialogs/NenGappiState.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/records/PrintSet3File.h"
#include "core/records/SinryoAtamaList.h"
#include "core/records/SinryoExcelTransfer.h"
#include "core/records/SinryoGunmaPrint.h"
#include "core/records/SinryoIbaragiPrint.h"
#include "core/records/SinryoKaihatuFile.h"
#include "core/records/SinryoKirokuVariant.h"
#include "core/records/SinryoMiePrint.h"
#include "core/records/SinryoTottoriPrint.h"

#include "ui/common/DialogLook.h"
#include "ui/common/ExcelClipTransfer.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/SyoriTyuRun.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
using G = SinryoKirokuGroup;
// Full length of the progress bar in twips: the width of its white track TimeSp[0] and the scale
// setProgress works with.
constexpr int TrackWidth = 2610;

// The order is the column order of the tally rows, since showRows and gridRows copy cells by
// position. Moving a column here without moving it in the rows would put texts under the wrong
// heading. Widths are in twips.
const QList<FlexGrid::Column> kirokuColumns = {
    {"", 550},
    {"組合員名", 1200, FlexGrid::AlignLeft},
    {"月", 350},
    {"日", 350},
    {"耳標･名号", 1400, FlexGrid::AlignLeft},
    {"分類", 480},
    {"処置", 1150, FlexGrid::AlignLeft},
    {"使用薬品名等", 3500, FlexGrid::AlignLeft},
    {"数量", 500},
    {"休薬", 500, FlexGrid::AlignLeft},
    {"病傷名", 2500, FlexGrid::AlignLeft},
    {"転帰", 500, FlexGrid::AlignGeneral},
    {"開始", 500, FlexGrid::AlignGeneral},
    {"終了", 500, FlexGrid::AlignGeneral},
    {"獣医師", 1000, FlexGrid::AlignGeneral},
};

// A print of the prefecture: the questions asked first (each with OK and Cancel) and the layout.
struct Layout
{
    QStringList questions;
    // Null means the prefecture has no print, and printRecords stops there.
    void (*proc)(PrintDevice&, const SinryoPrintData&) = nullptr;
};

// Gives the print of a prefecture, or an empty Layout where there is none. The cases are written
// out without a default so that a compiler can warn when a new Ken value is not handled; the
// return after the switch covers a value outside the enum.
Layout layoutFor(Ken ken)
{
    const QString a4 = QStringLiteral("一覧に表示されている組合員別に印刷します。\n（A4白紙をセットしてください。）\n");
    switch (ken) {
    case Ken::Tottori: return {{a4}, &SinryoTottoriPrint::SinryoTottoriPrintProc};
    case Ken::Ibaraki: return {{a4}, &SinryoIbaragiPrint::SinryoIbaragiPrintProc};
    case Ken::Mie: return {{a4}, &SinryoMiePrint::SinryoMiePrintProc};
    case Ken::Gunma:
        return {{QStringLiteral("製作中です。"),
                 QStringLiteral("一覧に表示されている組合員別に印刷します。\n（A5白紙を縦にセットしてください。）\n")},
                &SinryoGunmaPrint::SinryoGunmaPrintProc};
    case Ken::Sonota: case Ken::Oita: case Ken::Okinawa: case Ken::Tochigi: case Ken::Kagoshima:
    case Ken::Miyazaki: case Ken::Aichi: case Ken::Saga:
        return {};
    }
    return {};
}

QLineEdit* box(const QString& name, QWidget* parent, int left, int top, int width, int height)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(FontSetup::screenFont());
    TwipGeometry::place(e, left, top, width, height);
    return e;
}

QRadioButton* option(const QString& name, const QString& caption, QWidget* parent, int left, int top, int width)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    b->setFont(FontSetup::screenFont());
    TwipGeometry::place(b, left, top, width, 210);
    return b;
}
} // namespace

SinryoKirokuForm::SinryoKirokuForm(QWidget* parent) : SyoriForm(parent)
{
    buildControls();
    // The stamp of the saved tally file as it stands at opening. It is handed to the write in
    // Command1_Click, and reload replaces it when it has read the file.
    KaihatuStamp = FileStamp::current(SinryoKaihatuFile::filePath());
    Form_Load();
}

void SinryoKirokuForm::buildControls()
{
    const SharedState& s = SharedState::get();
    setObjectName(QStringLiteral("SinryoKirokuForm"));
    DialogLook::frameless(this, 150, 150, 15495, 9495, s.ColorSet.BaseBackColor);
    TitleGd[0] = DialogLook::titleLabel(QStringLiteral("診療記録印刷"), this, 120, 120);
    CmdGd = new LabelButtonArray(this);
    if (s.ColorSet.HoverColor.isValid())
        CmdGd->setHoverColor(s.ColorSet.HoverColor);
    const QList<std::tuple<int, QString, int, int>> commands{
        {0, "終了", 14610, 105},     {1, "集計開始", 10095, 540},      {3, "印刷", 11070, 555},
        {5, "Excelに送る", 13725, 555}, {2, "全て選択", 135, 8655}, {4, "全て選択解除", 1200, 8655},
    };
    for (const auto& [index, caption, left, top] : commands)
        DialogLook::command(CmdGd, caption, index, this, left, top, index == 0);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &SinryoKirokuForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));

    for (int i = 0; i < 2; ++i) {
        Command1[i] = DialogLook::pushButton(i == 0 ? QStringLiteral("out") : QStringLiteral("in"), this);
        Command1[i]->setObjectName(QStringLiteral("Command1%1").arg(i));
        TwipGeometry::place(Command1[i], 1455 + 465 * i, 105, 420, 255);
        Command1[i]->hide();
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    const QList<std::tuple<int, QString, int, int>> labels{
        {1, "期間：", 315, 555}, {0, "年", 1485, 555}, {2, "月", 2265, 555}, {3, "日～", 2865, 555},
        {4, "月", 3645, 555},    {5, "日", 4260, 555},
        {7, "※期間が年を超える場合は２回に分けて作成してください。（例：平成22年12月15日～12月31日と平成23年1月1日～1月15日）", 165, 8940},
        {8, "※提出月は、ドットを入れて年が指定できます。（例：22.12→22年12月）", 165, 9165},
    };
    for (const auto& [index, text, left, top] : labels)
        Gd[index] = DialogLook::label(text, this, left, top);
    // Room for a two-digit year and the caret beside it, up to where the box ended.
    NenTx = box(QStringLiteral("NenTx"), this, 1005, 525, 435, 270);
    // The index order is start month, start day, end month, end day. refusedDate relies on a day
    // box following its month box, and the tally conditions, the print data and the saved period
    // copy the boxes in this order.
    const int dateLeft[4] = {1860, 2490, 3270, 3885};
    for (int i = 0; i < 4; ++i) {
        DateTx[i] = box(QStringLiteral("DateTx%1").arg(i), this, dateLeft[i], 510, 345, 270);
        DateTx[i]->installEventFilter(this);
    }
    NenTx->installEventFilter(this);
    SuutiTx::attach(NenTx, SuutiRule::Kind::Seisu, QStringLiteral("期間の年"));
    const QStringList dateNames{QStringLiteral("期間の始めの月"), QStringLiteral("期間の始めの日"),
                                QStringLiteral("期間の終わりの月"), QStringLiteral("期間の終わりの日")};
    for (int i = 0; i < 4; ++i)
        SuutiTx::attach(DateTx[i], SuutiRule::Kind::Seisu, dateNames.at(i));

    infoGd = DialogLook::label(QStringLiteral("?"), this, 11880, 555);
    infoGd->setObjectName(QStringLiteral("infoGd"));
    PrintGd = DialogLook::label(QStringLiteral("印刷中・・"), this, 12855, 150);
    PrintGd->setObjectName(QStringLiteral("PrintGd"));
    PrintGd->hide();
    TitleGd[3] = DialogLook::label(QStringLiteral("[印刷位置補正]"), this, 11820, 8655);
    TitleGd[4] = DialogLook::label(QStringLiteral("横="), this, 13185, 8640);
    PosTx[0] = box(QStringLiteral("PosTx0"), this, 13530, 8595, 450, 255);
    TitleGd[5] = DialogLook::label(QStringLiteral("縦="), this, 14040, 8655);
    PosTx[1] = box(QStringLiteral("PosTx1"), this, 14370, 8595, 450, 255);
    SuutiTx::attach(PosTx[0], SuutiRule::Kind::Hosei, QStringLiteral("横="));
    SuutiTx::attach(PosTx[1], SuutiRule::Kind::Hosei, QStringLiteral("縦="));

    AtamaList = new ListBox(this);
    AtamaList->setObjectName(QStringLiteral("AtamaList"));
    AtamaList->setFont(FontSetup::screenFont());
    AtamaList->setSelectionMode(QAbstractItemView::MultiSelection);
    TwipGeometry::place(AtamaList, 45, 885, 2550, 7590);

    buildFrames();
    buildGrid();
    // This runs after buildFrames, because TitleGd[1] and TitleGd[2] are created there. The filter
    // lets a Ctrl click on any of these labels reload the saved tally.
    for (QLabel* label : TitleGd)
        if (label)
            label->installEventFilter(this);
}

void SinryoKirokuForm::buildFrames()
{
    const QColor back = SharedState::get().ColorSet.BaseBackColor;
    // Left, top, width and height in twips. Frame 0 shows the tally progress, frame 1 holds the
    // outcome choice and the submission month, and frame 2 the choice of veterinarian. The radio
    // buttons of frames 1 and 2 have different parents, so the two choices do not untick each
    // other.
    const int frame[3][4] = {{6480, 45, 6120, 360}, {4560, 435, 5430, 435}, {3060, 8535, 6420, 360}};
    for (int i = 0; i < 3; ++i) {
        SubFrame[i] = new QFrame(this);
        SubFrame[i]->setObjectName(QStringLiteral("SubFrame%1").arg(i));
        TwipGeometry::place(SubFrame[i], frame[i][0], frame[i][1], frame[i][2], frame[i][3]);
        WidgetColor::setBackColor(SubFrame[i], back);
        CmdGd->resetOn(SubFrame[i]);
    }
    TitleGd[1] = DialogLook::label(QStringLiteral("集計中・・・・・"), SubFrame[0], 2025, 90);
    for (int i = 0; i < 2; ++i) {
        TimeSp[i] = new QFrame(SubFrame[0]);
        TimeSp[i]->setObjectName(QStringLiteral("TimeSp%1").arg(i));
        WidgetColor::setBackColor(TimeSp[i], i == 0 ? QColor(Qt::white) : DialogLook::ProgressColor);
    }
    TimeSp[0]->setFrameShape(QFrame::Box);
    // The bar is created after its track at the same place, so it lies on top of it; setProgress
    // changes just its width.
    TwipGeometry::place(TimeSp[0], 3285, 105, TrackWidth, 150);
    TwipGeometry::place(TimeSp[1], 3285, 105, 105, 150);

    const QStringList tenki{QStringLiteral("転帰済のみ"), QStringLiteral("未転帰も含む"), QStringLiteral("提出月を指定")};
    // The third option ends before the month box, its caption clear of it.
    const int tenkiLeft[3] = {120, 1470, 3000};
    const int tenkiWidth[3] = {1215, 1440, 1440};
    for (int i = 0; i < 3; ++i)
        TenkiOp[i] = option(QStringLiteral("TenkiOp%1").arg(i), tenki.at(i), SubFrame[1], tenkiLeft[i], 135, tenkiWidth[i]);
    TeisyutuTx = box(QStringLiteral("TeisyutuTx"), SubFrame[1], 4515, 90, 615, 270);
    // The submission month, or the year and the month joined by a point (22.12).
    SuutiTx::attach(TeisyutuTx, SuutiRule::Kind::Syosu, QStringLiteral("提出月"));
    Gd[6] = DialogLook::label(QStringLiteral("月"), SubFrame[1], 5175, 135);

    TitleGd[2] = DialogLook::label(QStringLiteral("【集計対象】"), SubFrame[2], 60, 120);
    const int docLeft[4] = {1275, 2460, 3750, 4995};
    for (int i = 0; i < 4; ++i)
        DocOp[i] = option(QStringLiteral("DocOp%1").arg(i), i == 3 ? QStringLiteral("全て") : QString(), SubFrame[2],
                          docLeft[i], 120, 1050);
}

void SinryoKirokuForm::buildGrid()
{
    DataGrid = new FlexGrid(this);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    DataGrid->setFont(FontSetup::gridFont());
    TwipGeometry::place(DataGrid, 2655, 925, 12700, 7525);
    CmdGd->resetOn(DataGrid);

    // A hidden work grid, in which sendExcel arranges the rows for the prefecture whose Excel
    // sheet differs from the grid on the screen.
    SendExcelGrid = new FlexGrid(this);
    SendExcelGrid->setObjectName(QStringLiteral("SendExcelGrid"));
    SendExcelGrid->hide();
}

// Fills the controls from the shared state and the settings files. Problems met while reading are
// gathered in one list and shown in a single message, so that several unreadable files do not
// raise several boxes.
void SinryoKirokuForm::Form_Load()
{
    SharedState& s = SharedState::get();
    NenTx->setText(s.ReiwaNen);
    infoGd->hide();
    File1 = s.KarteFileList.names();
    SubFrame[0]->hide();

    const SinryoKirokuVariant v = SinryoKirokuVariant::of(s.ken);
    DataGrid->setColumns(kirokuColumns);
    // The wider column is set after setColumns, which gives the columns their standard widths.
    if (v.KyuYaku)
        DataGrid->setColWidthTwips(G::KyuyakuCol, 2800);
    setupDataGrid(DataGrid);

    // DocName has to be read before loadAtamaList, which uses it to look up the Tottori site.
    DocName = StartupConfig::readDoctorName();
    Offsets = PrintOffsetFile::read(PrintSet3File::filePath());
    QStringList problems = showOffsets(Offsets, PosTx[0], PosTx[1]);
    loadAtamaList(problems);
    if (v.KyuYaku)
        loadKyuYakuList(problems);
    if (!problems.isEmpty())
        MsgBox::show(problems.join(QLatin1Char('\n')), QStringLiteral("確認"));

    CmdGd->at(5)->setVisible(v.ExcelSend != SinryoKirokuVariant::Excel::None);
    SubFrame[2]->setVisible(v.DocChoice);
    if (v.DocChoice) {
        // docs stays empty where the prefecture offers no choice of veterinarian. A site with
        // fewer than three entries leaves the remaining buttons without a caption, as value()
        // returns an empty entry past the end.
        docs = SinryoDocList::forSite(s.Site, s.SiteRows);
        for (int i = 0; i < 3; ++i)
            DocOp[i]->setText(docs.value(i).caption);
        DocOp[0]->setChecked(true);
    }
    TenkiOp[0]->setChecked(true);
}

// Fills the member list from the name file and the district names. Tottori builds its items with
// the site profile found for DocName, the others from the two files alone. members() later takes
// the name and code back out of the item text, so the items must keep a form that splitItem can
// read.
void SinryoKirokuForm::loadAtamaList(QStringList& problems)
{
    const SharedState& s = SharedState::get();
    TikuNames = TextFile::readLines(DataPath::file(QStringLiteral("set\\TikuName.ini")), problems);
    const QList<QStringList> grid =
        SinryoAtamaList::openNameGrid(TextFile::readLines(DataPath::file(QStringLiteral("set\\NameCode.ini")), problems));
    AtamaList->clear();
    AtamaList->addItems(SinryoKirokuVariant::of(s.ken).TottoriAtama
                            ? SinryoAtamaList::TottoriAtamaListProc(
                                  grid, TikuNames, SiteProfile::lookupAll(s.SiteRows, Ken::Tottori, QString(), DocName))
                            : SinryoAtamaList::items(grid, TikuNames));
}

// Reads the withdrawal-period drugs into the shared list, which joken copies for the tally. The
// list is emptied first, so opening the window again does not double it.
void SinryoKirokuForm::loadKyuYakuList(QStringList& problems)
{
    QList<KyuYakuRecord>& list = SharedState::get().KyuYakuList;
    list.clear();
    for (const QString& line : TextFile::readLines(DataPath::file(QStringLiteral("set\\SubSet1.ini")), problems)) {
        if (!line.contains(QLatin1Char('\'')))
            continue;
        const QStringList f = line.split(QLatin1Char('\''));
        // The parts are stored in another order than in the file: a line a'b'c'd becomes the
        // record a, d, b, c. Missing parts become empty texts.
        list.append({f.value(0), f.value(3), f.value(1), f.value(2)});
    }
}

bool SinryoKirokuForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter moves along the period at its press, and is not typed.
    const auto* edit = qobject_cast<QLineEdit*>(watched);
    // Keys other than Enter go on to the box as usual. Enter is swallowed by returning true, so it
    // also cannot reach the dialog and press a default button.
    if (edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return QDialog::eventFilter(watched, event);
        if (edit == NenTx)
            DateTx[0]->setFocus();
        // The last box leads back to the first: for i = 3, (3 + 1) % 4 is 0. The year box is not
        // part of this circle.
        for (int i = 0; i < 4; ++i)
            if (edit == DateTx[i])
                DateTx[(i + 1) % 4]->setFocus();
        return true;
    }
    // The release is not consumed, so the label still handles it after the reload check.
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched)) {
        TitleGd_MouseUp(static_cast<QMouseEvent*>(event)->modifiers());
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void SinryoKirokuForm::CmdGd_Click(int index)
{
    // The progress steps call processEvents, so a click can arrive in the middle of a tally or
    // print. Without this test it could start a second job on the same grid and lists.
    if (running())
        return;
    switch (index) {
    case 0: accept(); break;
    case 1: startSyukei(); break;
    case 2: selectAll(true); break;
    case 3: printRecords(); break;
    case 4: selectAll(false); break;
    case 5: sendExcel(); break;
    default: break;
    }
}

void SinryoKirokuForm::selectAll(bool on)
{
    if (AtamaList->count() == 0)
        return;
    for (int i = 0; i < AtamaList->count(); ++i)
        AtamaList->item(i)->setSelected(on);
    // NoUpdate moves the current row without touching the selection just made; a plain
    // setCurrentRow could change it. The early return for an empty list ensures that row 0 exists
    // here.
    AtamaList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    AtamaList->scrollToTop();
}

// Collects the selected members in list order. An item whose text does not split into name and
// code is left out.
QList<SinryoSyukei::Member> SinryoKirokuForm::members() const
{
    QList<SinryoSyukei::Member> out;
    for (int i = 0; i < AtamaList->count(); ++i) {
        SinryoSyukei::Member m;
        if (AtamaList->item(i)->isSelected() && SinryoAtamaList::splitItem(AtamaList->item(i)->text(), m.name, m.code))
            out.append(m);
    }
    return out;
}

// Gathers the typed conditions for the tally. The boxes are copied as text without a check, so
// startSyukei calls checkInput first.
SinryoSyukei::Joken SinryoKirokuForm::joken() const
{
    const SharedState& s = SharedState::get();
    SinryoSyukei::Joken j;
    j.nen = NenTx->text();
    for (int i = 0; i < 4; ++i)
        j.date[i] = DateTx[i]->text();
    j.tenki = TenkiOp[1]->isChecked()   ? SinryoSyukei::Tenki::Subete
              : TenkiOp[2]->isChecked() ? SinryoSyukei::Tenki::Teisyutu
                                        : SinryoSyukei::Tenki::TenkiSumi;
    j.teisyutu = TeisyutuTx->text();
    const SinryoKirokuVariant v = SinryoKirokuVariant::of(s.ken);
    j.ibaragi = v.IbaragiSyukei;
    j.tottori = v.KyuYaku;
    // Button 3 (全て) is outside this loop, so choosing it sets no surname. The same holds where the
    // prefecture has no choice, as none of the buttons is then ticked by Form_Load.
    for (int i = 0; i < 3; ++i)
        if (DocOp[i]->isChecked())
            j.docSurname = docs.value(i).surname;
    j.kyuYaku = s.KyuYakuList;
    return j;
}

// Tests the input from the general to the particular and stops at the first refusal, which has
// already been shown to the user when false is returned. The dates are tested singly before the
// months are compared, so the comparison works on accepted values.
bool SinryoKirokuForm::checkInput()
{
    const QString title = QStringLiteral("確認");
    if (SuutiTx::refused(this))
        return false;
    if (NenTx->text().isEmpty() || std::any_of(DateTx.begin(), DateTx.end(), [](QLineEdit* e) { return e->text().isEmpty(); })) {
        MsgBox::show(QStringLiteral("期間の年月日を入力してください。"), title);
        return false;
    }
    if (refusedDate(0) || refusedDate(2))
        return false;
    // Both dates share the one year box, so an end month before the start month is refused: 12 to
    // 1 must be tallied in two runs, as the note at the foot of the window says. The submission
    // month is needed just for the third outcome option.
    if (PrintOffsetFile::offset(DateTx[2]->text()) < PrintOffsetFile::offset(DateTx[0]->text())) {
        MsgBox::show(QStringLiteral("期間の月指定が正しくありません。"), title);
        return false;
    }
    if (TenkiOp[2]->isChecked() && TeisyutuTx->text().isEmpty()) {
        MsgBox::show(QStringLiteral("提出月を入力してください。"), title);
        TeisyutuTx->setFocus();
        return false;
    }
    return true;
}

// Shows why a date is refused and puts the focus on the box at fault. monthBox is 0 for the start
// date and 2 for the end date; its day is the next box.
bool SinryoKirokuForm::refusedDate(int monthBox)
{
    const int reiwa = SharedState::get().ReiwaNen.toInt();
    const QString year = NenTx->text();
    QLineEdit* month = DateTx[monthBox];
    QLineEdit* day = DateTx[monthBox + 1];
    const QString refusal = NenGappiState::typedRefusal(year, month->text(), day->text(), reiwa);
    if (refusal.isEmpty())
        return false;
    QLineEdit* box = day;
    // The refusal does not tell which part is wrong, so the year is tried again with January 1st.
    // If that is refused too, the year is at fault; otherwise a month outside 1 to 12 is, and
    // failing that the day. Month 13 thus selects the month box, and February 30th the day box.
    if (!NenGappiState::typedRefusal(year, QStringLiteral("1"), QStringLiteral("1"), reiwa).isEmpty())
        box = NenTx;
    else if (month->text().toInt() < 1 || month->text().toInt() > 12)
        box = month;
    MsgBox::show(refusal, QStringLiteral("確認"));
    box->setFocus();
    box->selectAll();
    return true;
}

void SinryoKirokuForm::setProgress(qsizetype done, qsizetype total)
{
    // 5 of 20 gives 2610 * 5 / 20 = 652 twips, the fraction being dropped. The multiplication
    // comes before the division, as done / total alone would be 0 until the end. A total of 0
    // gives an empty bar instead of a division by zero.
    const int width = total > 0 ? int(TrackWidth * done / total) : 0;
    TimeSp[1]->setFixedWidth(TwipGeometry::px(std::max(width, 1)));
    // The tally runs on the window's own thread, so the bar is repainted just when events are
    // processed here.
    QCoreApplication::processEvents();
}

// One row is left in the grid because row 0 holds the headings. The estimate is hidden as well,
// since it belongs to the rows being removed.
void SinryoKirokuForm::clearSyukei()
{
    DataGrid->setRows(1);
    SharedState::get().SinryoKirokuList.clear();
    infoGd->hide();
}

// A tally starts from an empty list, so that one refused leaves no rows of an earlier one to be
// printed or sent under the period now typed.
void SinryoKirokuForm::startSyukei()
{
    clearSyukei();
    if (!checkInput())
        return;
    int selected = 0;
    for (int i = 0; i < AtamaList->count(); ++i)
        selected += AtamaList->item(i)->isSelected() ? 1 : 0;
    if (selected == 0) {
        MsgBox::show(QStringLiteral("組合員名を選択してください。"), QStringLiteral("確認"));
        return;
    }
    SharedState& s = SharedState::get();
    // Lives until the function returns, so the commands and the member list stay blocked through
    // the closing message too. The list must not change while its selection is being tallied.
    const SyoriTyuRun syoriTyu(this, {.commands = {CmdGd}, .disabled = {AtamaList}, .status = SubFrame[0]});
    setProgress(0, 1);
    const SinryoSyukei syukei = SinryoSyukei::run(
        joken(), members(), s.karteFolder(), File1, [this](qsizetype done, qsizetype total) { setProgress(done, total); },
        [this](const QString& name) {
            // The label is sized again for each text, as the names differ in length.
            TitleGd[1]->setText(name + QStringLiteral("  集計中････"));
            TitleGd[1]->adjustSize();
            QCoreApplication::processEvents();
        });
    // The rows and the records come from the same tally and are stored together: the grid serves
    // the screen and Excel, the records serve printing.
    showRows(syukei.rows());
    s.SinryoKirokuList = syukei.records();
    // Row 1 is the first data row and exists just when the tally found something.
    if (!syukei.rows().isEmpty())
        DataGrid->setCurrent(1, 1);
    // This follows showRows because the Ibaraki estimate is taken from the row count of the grid.
    showEstimate(syukei.records().size());
    // The progress is hidden before the message, which would otherwise stand beside a bar that
    // still says a tally is running.
    SubFrame[0]->hide();
    MsgBox::show(syukei.closingText(), QStringLiteral("集計"));
}

// Shows the estimate of the prefectures that have one. The Ibaraki text is made from the grid's
// row count, heading row included; the Tottori one from the record count, and not for 0 records.
// In the other cases infoGd stays hidden, as clearSyukei left it.
void SinryoKirokuForm::showEstimate(qsizetype records)
{
    const SinryoKirokuVariant::Estimate estimate = SinryoKirokuVariant::of(SharedState::get().ken).ShownEstimate;
    if (estimate == SinryoKirokuVariant::Estimate::Ibaraki) {
        infoGd->setText(SinryoSyukei::ibarakiEstimate(DataGrid->rows()));
    } else if (estimate == SinryoKirokuVariant::Estimate::Tottori && records >= 1) {
        infoGd->setText(SinryoSyukei::tottoriEstimate(records));
    } else {
        return;
    }
    infoGd->adjustSize();
    infoGd->show();
}

// Data row r goes to grid row r + 1, below the headings. Painting is held back while the cells are
// filled, so that a long tally is drawn once, and a row with too few texts leaves its last cells
// empty.
void SinryoKirokuForm::showRows(const QList<QStringList>& rows)
{
    DataGrid->setUpdatesEnabled(false);
    DataGrid->setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < G::GridCols; ++c)
            DataGrid->setTextMatrix(r + 1, c, rows.at(r).value(c));
    DataGrid->setUpdatesEnabled(true);
}

// The reverse of showRows: reads the data rows back without the headings, so what is saved and
// later reloaded keeps the same columns.
QList<QStringList> SinryoKirokuForm::gridRows() const
{
    QList<QStringList> rows;
    for (int r = 1; r < DataGrid->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < G::GridCols; ++c)
            row.append(DataGrid->textMatrix(r, c));
        rows.append(row);
    }
    return rows;
}

// Joins the stored records with the present state of the window. The members are those selected
// now, not those selected at the tally, so a print can be narrowed by changing the selection.
SinryoPrintData SinryoKirokuForm::printData() const
{
    const SharedState& s = SharedState::get();
    SinryoPrintData data;
    data.members = members();
    data.records = s.SinryoKirokuList;
    data.offX = PrintOffsetFile::offset(PosTx[0]->text());
    data.offY = PrintOffsetFile::offset(PosTx[1]->text());
    data.nen = NenTx->text();
    for (int i = 0; i < 4; ++i)
        data.date[i] = DateTx[i]->text();
    data.doctorName = s.DoctorInfo.DoctorName;
    return data;
}

void SinryoKirokuForm::printRecords()
{
    SharedState& s = SharedState::get();
    if (printRefused(PosTx[0], PosTx[1]))
        return;
    QString error;
    // The offsets are saved before the layout is looked up and the questions are asked, so they
    // are kept even if the print is then cancelled. A failed save is reported, and the print goes
    // on with the typed offsets.
    Offsets.yoko = PosTx[0]->text();
    Offsets.tate = PosTx[1]->text();
    if (!Offsets.write(&error))
        MsgBox::show(error + QStringLiteral("\n印刷位置補正を保存できませんでした。"), QStringLiteral("確認"));
    const Layout layout = layoutFor(s.ken);
    if (!layout.proc)
        return;
    if (!printData().hasRecords()) {
        MsgBox::show(SindansyoPrintRun::nothingPrintedText(), QStringLiteral("印刷"));
        return;
    }
    // One Cancel ends the print. Gunma asks two questions, and both need OK.
    for (const QString& question : layout.questions)
        if (MsgBox::show(question, QStringLiteral("確認"), MsgBox::OkCancel) != MsgBox::Ok)
            return;
    // Loaded before printData is called again below, so that the print carries the veterinarian's
    // name as the file now has it. The first call served just to see whether there is anything to
    // print.
    DoctorInfoFile::load(s.DoctorInfo);
    const SyoriTyuGuard guard(this);
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("診療記録"));
    PrintGd->show();
    QCoreApplication::processEvents();
    layout.proc(*device, printData());
    const bool printed = device->endDoc(&error);
    // A print that was stopped gives neither message: the error text is for a failure that was not
    // a stop, and the closing text for a completed print.
    if (!printed && !device->stopped())
        MsgBox::show(error, QStringLiteral("印刷"), MsgBox::OkOnly, MsgBox::Exclamation);
    else if (printed)
        MsgBox::show(device->endText(QStringLiteral("終了しました。")), QStringLiteral("印刷"));
    PrintGd->hide();
}

// Sends the visible grid as it is, except for Ibaraki, whose rows are rearranged into the hidden
// grid after a question about the waiting time.
void SinryoKirokuForm::sendExcel()
{
    const SinryoKirokuVariant::Excel excel = SinryoKirokuVariant::of(SharedState::get().ken).ExcelSend;
    if (excel == SinryoKirokuVariant::Excel::None)
        return;
    FlexGrid* grid = DataGrid;
    if (excel == SinryoKirokuVariant::Excel::Ibaraki) {
        if (!MsgBox::ask(QStringLiteral("Excelに送ります。（3000行で約30秒～1分かかります）"), QStringLiteral("確認"),
                         MsgBox::OkCancel, MsgBox::NoIcon))
            return;
        // Stays empty when 全て is chosen, as that button is outside the loop.
        QString vet;
        for (int i = 0; i < 3; ++i)
            if (DocOp[i]->isChecked())
                vet = docs.value(i).fullName;
        const QList<QStringList> rows = SinryoExcelTransfer::ibarakiRows(gridRows(), vet);
        // Without fixed rows and columns, the cells from 0, 0 on are all data, so the first row of
        // the sheet goes to grid row 0. Each row must hold at least Cols texts, since at() does
        // not allow for a missing one.
        SendExcelGrid->setFixedRows(0);
        SendExcelGrid->setFixedCols(0);
        SendExcelGrid->setCols(SinryoExcelTransfer::Cols);
        SendExcelGrid->setRows(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < SinryoExcelTransfer::Cols; ++c)
                SendExcelGrid->setTextMatrix(r, c, rows.at(r).at(c));
        grid = SendExcelGrid;
    }
    const SyoriTyuGuard guard(this);
    PrintGd->setText(QStringLiteral("Excel送信中･･･"));
    PrintGd->adjustSize();
    PrintGd->show();
    QCoreApplication::processEvents();
    ExcelClipTransfer(*grid, 0, grid->cols() - 1);
    PrintGd->hide();
    // The label is shared with printing, so the print caption is put back for the next
    // printRecords, which shows it without setting a text.
    PrintGd->setText(QStringLiteral("印刷中･･･"));
}

void SinryoKirokuForm::Command1_Click(int index)
{
    if (index == 0) {
        SinryoKaihatuFile saved;
        // Year, start month, start day, end month, end day and submission month: reload reads the
        // six texts back in this order.
        saved.period = {NenTx->text(), DateTx[0]->text(), DateTx[1]->text(), DateTx[2]->text(), DateTx[3]->text(),
                        TeisyutuTx->text()};
        saved.rows = gridRows();
        QString error;
        if (!saved.write(KaihatuStamp, &error))
            MsgBox::show(error, QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
    } else if (index == 1) {
        reload(G::Key::WithoutStartTime);
    }
}

void SinryoKirokuForm::TitleGd_MouseUp(Qt::KeyboardModifiers modifiers)
{
    // Ctrl must be held alone: Ctrl with Shift leaves two bits after the mask and is ignored. This
    // way differs from the second Command1 button just in the grouping key, WithStartTime instead
    // of WithoutStartTime.
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier)
        return;
    reload(G::Key::WithStartTime);
}

// Puts a saved tally back in the window and groups its rows into records again by key. If the file
// cannot be read, the function returns before anything is changed, so the present tally stays.
void SinryoKirokuForm::reload(SinryoKirokuGroup::Key key)
{
    QString error;
    // Taken before the reading, so that a change made to the file meanwhile leaves a stamp older
    // than the file instead of one that hides the change. It becomes KaihatuStamp once the reading
    // has succeeded.
    const FileStamp reading = FileStamp::current(SinryoKaihatuFile::filePath());
    const std::optional<SinryoKaihatuFile> saved = SinryoKaihatuFile::read(&error);
    if (!saved) {
        MsgBox::show(error + QStringLiteral("\n集計結果は元のままです。"), QStringLiteral("確認"), MsgBox::OkOnly,
                     MsgBox::Exclamation);
        return;
    }
    // A saved period of another length is passed over as a whole: the boxes keep their texts, and
    // the rows are still loaded.
    if (saved->period.size() == 6) {
        NenTx->setText(saved->period.at(0));
        for (int i = 0; i < 4; ++i)
            DateTx[i]->setText(saved->period.at(i + 1));
        TeisyutuTx->setText(saved->period.at(5));
    }
    KaihatuStamp = reading;
    showRows(saved->rows);
    // The records are not in the file but are built from its rows, which keeps the printed list in
    // step with the grid just filled.
    SharedState::get().SinryoKirokuList = G::build(saved->rows, key);
}
