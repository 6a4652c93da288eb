/*
 * Tallies the accident notices of one month from the chart files, shows them in a grid and prints
 * them. The prefecture decides, through TuchiboVariant, which tally runs, which note is shown and
 * whether printing takes its rows from the grid or from SortGrid. startSyukei fills both and
 * printNotice uses them later, so the printout follows the last tally. Work in progress lets
 * events through to keep the bar moving, which is why the click handlers first ask running().
 */
#include "ui/notices/TuchiboForm.h"

#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/StartupConfig.h"
#include "core/common/TextFile.h"
#include "core/notices/PrintSet2File.h"
#include "core/notices/TuchiPrint.h"
#include "core/notices/TuchiSyukei.h"
#include "core/notices/TuchiboVariant.h"

#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/PrintEndMessage.h"
#include "ui/common/ScreenFit.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/SyoriTyuRun.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/notices/TuchiLook.h"
#include "ui/notices/TuchiPrintForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {
const QColor TuchiboManthColor(0, 0, 255);
// Left edge and full width of the progress bar in twips; buildSubFrame draws the outline with them
// and setProgress scales the bar to the same width.
constexpr int TrackLeft = 1500;
constexpr int TuchiboTrackWidth = 2550;

// The order of the columns is the order of the cells in the rows that showSyukei writes. The last
// column is 1 twip wide, practically invisible, but its text is still copied by printData when the
// rows come from the grid.
const QList<FlexGrid::Column> tuchiboColumns = {
    {"", 400},
    {"地区名", 1500},
    {"組合員名", 1300, FlexGrid::AlignLeft},
    {"種類", 850},
    {"個体番号", 2400, FlexGrid::AlignLeft},
    {"病名", 3700, FlexGrid::AlignLeft},
    {"発病年月日", 1050, FlexGrid::AlignLeft},
    {"", 1, FlexGrid::AlignGeneral},
};

QString trimmed(const QLabel* label)
{
    return SharedUtil::Trim(label->text());
}
} // namespace

TuchiboForm::TuchiboForm(QWidget* parent) : SyoriForm(parent)
{
    // Form_Load fills widgets that buildControls creates, so the order can't be turned round.
    buildControls();
    Form_Load();
}

void TuchiboForm::buildControls()
{
    TuchiLook::window(this, QStringLiteral("TuchiboForm"), 11715, 8235);
    TitleGd[0] = TuchiLook::title(QStringLiteral("事故発生通知簿"), this, 105, 135);
    CmdGd = new LabelButtonArray(this);
    const QColor hover = SharedState::get().ColorSet.HoverColor;
    if (hover.isValid())
        CmdGd->setHoverColor(hover);
    TuchiLook::command(CmdGd, 0, QStringLiteral("終了"), this, 10710, 135, true);
    TuchiLook::command(CmdGd, 2, QStringLiteral("[対象月]"), this, 1275, 585);
    TuchiLook::command(CmdGd, 1, QStringLiteral("集計開始"), this, 2925, 585);
    TuchiLook::command(CmdGd, 3, QStringLiteral("印刷"), this, 4050, 600);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &TuchiboForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));

    Gd[1] = TuchiLook::label(QStringLiteral("Gd1"), QStringLiteral("令和"), this, 150, 585);
    NenTx = TuchiLook::box(QStringLiteral("NenTx"), this, 615, 570, 375);
    SuutiTx::attach(NenTx, SuutiRule::Kind::Seisu, QStringLiteral("年"));
    Gd[0] = TuchiLook::label(QStringLiteral("Gd0"), QStringLiteral("年"), this, 1005, 600);
    // The question mark stands for "no month chosen yet"; startSyukei compares the label with
    // exactly this text, so the two must stay the same.
    ManthGd = TuchiLook::label(QStringLiteral("ManthGd"), QStringLiteral("?"), this, 2295, 585);
    ManthGd->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    WidgetColor::setForeColor(ManthGd, TuchiboManthColor);
    // The label was fitted to a single question mark; the fixed width makes room for two-digit
    // months such as 12.
    ManthGd->setFixedWidth(TwipGeometry::px(450));

    TitleGd[2] = TuchiLook::label(QStringLiteral("TitleGd2"), QStringLiteral("※集計は、カルテ提出月が対象になります。"), this,
                                  135, 870);
    WidgetColor::setForeColor(TitleGd[2], TuchiLook::HintColor);
    TitleGd[3] = TuchiLook::label(QStringLiteral("TitleGd3"), QStringLiteral("[印刷位置補正]"), this, 9195, 570);
    TitleGd[4] = TuchiLook::label(QStringLiteral("TitleGd4"), QStringLiteral("横="), this, 10560, 570);
    PosTx[0] = TuchiLook::box(QStringLiteral("PosTx0"), this, 10875, 510, 600, 240);
    TitleGd[5] = TuchiLook::label(QStringLiteral("TitleGd5"), QStringLiteral("縦="), this, 10545, 810);
    PosTx[1] = TuchiLook::box(QStringLiteral("PosTx1"), this, 10875, 750, 600, 240);
    SuutiTx::attach(PosTx[0], SuutiRule::Kind::Hosei, QStringLiteral("横="));
    SuutiTx::attach(PosTx[1], SuutiRule::Kind::Hosei, QStringLiteral("縦="));

    // Comes after the commands because buildGrid calls resetOn on CmdGd.
    buildGrid();
    buildSubFrame();

    // Opens over the grid: it reaches from 855 to 3225 twips while the grid starts at 1080. It
    // stays hidden until the month command shows it.
    ManthList = new ListBox(this);
    ManthList->setObjectName(QStringLiteral("ManthList"));
    ManthList->setFont(FontSetup::screenFont());
    TwipGeometry::place(ManthList, 2085, 855, 465, 2370);
    ManthList->hide();
    connect(ManthList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ManthList_Click(ManthList->row(item)); });
}

void TuchiboForm::buildGrid()
{
    DataGrid = new FlexGrid(this);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    DataGrid->setFont(FontSetup::gridFont());
    TwipGeometry::place(DataGrid, 90, 1080, 11505, 7020);
    CmdGd->resetOn(DataGrid);
}

void TuchiboForm::buildSubFrame()
{
    SubFrame = new QFrame(this);
    SubFrame->setObjectName(QStringLiteral("SubFrame"));
    TwipGeometry::place(SubFrame, 4800, 450, 4155, 360);
    TitleGd[1] = TuchiLook::label(QStringLiteral("TitleGd1"), QStringLiteral("集計中・・・・・"), SubFrame, 60, 75);
    for (int i = 0; i < 2; ++i) {
        // The track is created first and the bar second, so the bar is drawn on top. The track
        // keeps its full width, and the bar starts at width 0.
        TimeSp[i] = new QFrame(SubFrame);
        TimeSp[i]->setObjectName(QStringLiteral("TimeSp%1").arg(i));
        WidgetColor::setBackColor(TimeSp[i], i == 0 ? QColor(Qt::white) : DialogLook::ProgressColor);
    }
    TimeSp[0]->setFrameShape(QFrame::Box);
    TwipGeometry::place(TimeSp[0], TrackLeft, 90, TuchiboTrackWidth, 180);
    TwipGeometry::place(TimeSp[1], TrackLeft, 90, 0, 180);
}

void TuchiboForm::Form_Load()
{
    SharedState& s = SharedState::get();
    move(TwipGeometry::px(1000), TwipGeometry::px(1000));
    NenTx->setText(s.ReiwaNen);
    WidgetColor::setBackColor(SubFrame, s.ColorSet.BaseBackColor);
    SubFrame->hide();
    // The item texts are the plain numbers 1 to 12, and ManthList_Click copies them unchanged into
    // the month label that the tally reads.
    for (int m = 1; m <= 12; ++m)
        ManthList->addItem(QString::number(m));

    DataGrid->setColumns(tuchiboColumns);
    setupDataGrid(DataGrid);

    TuchiDocName = StartupConfig::readDoctorName();
    Offsets = PrintSet2File::read();
    // Troubles with the print offsets and with the farmer register are gathered in one list, so
    // that opening shows at most one message. The window opens in spite of them.
    QStringList problems = showOffsets(Offsets, PosTx[0], PosTx[1]);
    AtamaList = TuchiSyukei::atamaList(TextFile::readLines(DataPath::file(QStringLiteral("set\\NameCode.ini")), problems));
    if (!problems.isEmpty())
        MsgBox::show(problems.join(QLatin1Char('\n')), QStringLiteral("確認"));

    // The label was built with the text about the month of submission; only prefectures with
    // another rule hide it or change it to the month of the first examination.
    const TuchiboVariant::Note note = TuchiboVariant::of(s.ken).TitleNote;
    if (note == TuchiboVariant::Note::Hidden)
        TitleGd[2]->hide();
    else if (note == TuchiboVariant::Note::Syosin)
        TitleGd[2]->setText(QStringLiteral("※集計は、カルテ初診月が対象になります。"));
    TitleGd[2]->adjustSize();
}

void TuchiboForm::CmdGd_Click(int index)
{
    // setProgress processes events in the middle of a tally, so a click can arrive here before
    // startSyukei has returned; without this test a second tally or a close could begin inside the
    // first.
    if (running())
        return;
    switch (index) {
    case 0: closeForm(); break;
    case 1: startSyukei(); break;
    case 2:
        ManthList->show();
        ManthList->raise();
        // raise() brings the list above the grid; showWhole is then called on the list, which at
        // 2370 twips is tall for a drop-down.
        ScreenFit::showWhole(ManthList);
        break;
    case 3: printNotice(); break;
    default: break;
    }
}

void TuchiboForm::ManthList_Click(int index)
{
    // The list can be clicked only while it is shown, but the range is checked too because row()
    // gives -1 for an item that isn't in the list.
    if (running() || index < 0 || index >= ManthList->count())
        return;
    ManthGd->setText(ManthList->item(index)->text());
    ManthList->hide();
}

void TuchiboForm::reject()
{
    // The window closes through "終了" only, which keeps the offsets.
}

// Saves the print offsets as they stand in the boxes. A failed write is reported but doesn't keep
// the window open.
void TuchiboForm::closeForm()
{
    QString error;
    Offsets.yoko = PosTx[0]->text();
    Offsets.tate = PosTx[1]->text();
    if (!Offsets.write(&error))
        MsgBox::show(error + QStringLiteral("\n印刷位置補正を保存できませんでした。"), QStringLiteral("確認"));
    QCoreApplication::processEvents();
    accept();
}

void TuchiboForm::setProgress(int done, int total)
{
    // Multiplying before dividing keeps the integer result useful: 1 of 4 gives 2550 * 1 / 4 = 637
    // twips, while 1 / 4 alone would be 0. A total of 0 gives an empty bar instead of a division
    // by zero.
    const int width = total > 0 ? TuchiboTrackWidth * done / total : 0;
    TimeSp[1]->setFixedWidth(TwipGeometry::px(width));
    // The tally runs in the user interface thread, so the bar is repainted only if events are
    // processed here.
    QCoreApplication::processEvents();
}

// Checks the input, locks the controls, clears the last result and then runs the tally of the
// prefecture. Everything that can refuse comes before the clearing, so a refused start leaves the
// earlier result on screen and ready to print.
void TuchiboForm::startSyukei()
{
    const SharedState& s = SharedState::get();
    using Syukei = TuchiboVariant::Syukei;
    const Syukei tally = TuchiboVariant::of(s.ken).Tally;
    // A prefecture without a tally ignores the command without a message.
    if (tally == Syukei::None)
        return;
    if (ManthGd->text() == QStringLiteral("?")) {
        MsgBox::show(QStringLiteral("対象月を選んでください。"), QStringLiteral("確認"));
        return;
    }
    if (SuutiTx::refused(this))
        return;
    // Has to be a named variable: it lasts until the method returns, closing message included,
    // whereas an unnamed temporary would be gone at the end of this line.
    const SyoriTyuRun syoriTyu(this, {.commands = {CmdGd}, .disabled = {ManthList}, .readOnly = {NenTx}, .status = SubFrame});
    // Sets the bar back to zero width, since it may still be full from the previous run.
    setProgress(0, 1);
    SortGrid.clear();
    // Leaves the heading row alone, so no old rows are on view while the new tally runs.
    DataGrid->setRows(1);
    // The last value is true only when the Kagosima tally runs at a site with that setting; in the
    // other prefectures the setting has no effect.
    const TuchiSyukei::Joken joken{NenTx->text(), trimmed(ManthGd), AtamaList,
                                   tally == Syukei::Kagosima && s.Site.has(QStringLiteral("SiteKagoshimaVetA"))};
    // Captures this, which is fine because the tally calls are made directly in this method while
    // the form exists.
    const auto progress = [this](int done, int total) { setProgress(done, total); };
    const QString folder = s.karteFolder();
    // None has been ruled out above, so the last branch takes whatever is neither Kagosima nor
    // Gunma. A new kind of tally would need its own branch here, or it would run as Okinawa.
    const TuchiSyukei syukei = tally == Syukei::Kagosima ? TuchiSyukei::SyukeiKagosimaProc(joken, folder, s.KarteFileList.names(), progress)
                               : tally == Syukei::Gunma  ? TuchiSyukei::SyukeiGunmaProc(joken, folder, s.KarteFileList.names(), progress)
                                                       : TuchiSyukei::SyukeiOkinawaProc(joken, folder, s.KarteFileList.names(), progress);
    showSyukei(syukei);
    MsgBox::show(syukei.closingText(), QStringLiteral("集計"));
}

// Keeps the sorted rows for printing and writes the display rows into the grid. The two can differ
// in layout, as they come from separate methods of the tally.
void TuchiboForm::showSyukei(const TuchiSyukei& syukei)
{
    SortGrid = syukei.SortGrid();
    // With no notices found, SortGrid gets one row of empty cells, 11 for Gunma and 10 elsewhere,
    // and the grid keeps only its heading.
    if (SortGrid.isEmpty()) {
        // An empty row, so that every layout prints its empty form.
        SortGrid.append(QStringList(syukei.tiiki() == TuchiSyukei::Tiiki::Gunma ? 11 : 10));
        return;
    }
    const QList<QStringList> rows = syukei.dataRows();
    // One flag for each row, read by the same index as rows, telling whether the row gets the band
    // colour or white.
    const QList<bool> bands = TuchiSyukei::bands(rows);
    DataGrid->setHighLight(FlexGrid::HighLightNever);
    // Hidden while it is filled, so that the many single cell changes don't each show on screen.
    DataGrid->hide();
    // One row more than the data because row 0 holds the headings; data row 0 therefore goes to
    // grid row 1.
    DataGrid->setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < DataGrid->cols(); ++c) {
            // value(c) gives an empty text when a row has fewer cells than the grid has columns,
            // where at(c) would fail.
            DataGrid->setTextMatrix(r + 1, c, rows.at(r).value(c));
            // Column 0 keeps its own colour and takes no part in the banding.
            if (c > 0)
                DataGrid->setCellBackColor(r + 1, c, bands.at(r) ? FlexGrid::BandColor : QColor(Qt::white));
        }
    }
    DataGrid->show();
}

// Gathers everything a print procedure needs into one record, so that the procedure doesn't have
// to reach into the window.
TuchiPrintData TuchiboForm::printData() const
{
    const SharedState& s = SharedState::get();
    TuchiPrintData data;
    if (TuchiboVariant::of(s.ken).GridRows) {
        // Starts at 1 to leave out the headings; a grid without data rows thus gives an empty
        // list.
        for (int r = 1; r < DataGrid->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < DataGrid->cols(); ++c)
                row.append(DataGrid->textMatrix(r, c));
            data.rows.append(row);
        }
    } else {
        data.rows = SortGrid;
    }
    // Taken from the boxes and not from Offsets, which is brought up to date only on closing; a
    // correction just typed therefore counts for this printout.
    data.offX = PrintSet2File::offset(PosTx[0]->text());
    data.offY = PrintSet2File::offset(PosTx[1]->text());
    data.nen = SharedUtil::Trim(NenTx->text());
    data.tuki = trimmed(ManthGd);
    data.docName = TuchiDocName;
    data.site = s.Site;
    data.twipPerMm = s.TwipPerMm;
    return data;
}

// Asks for the options, finds the form for this prefecture and site, and prints. Each step can end
// the method early, and the device is opened only after all of them have passed.
void TuchiboForm::printNotice()
{
    SharedState& s = SharedState::get();
    if (printRefused(PosTx[0], PosTx[1]))
        return;
    {
        // The inner block destroys the options dialog before printing starts; its answer outlives
        // it in the shared hand-over record.
        TuchiPrintForm options(this);
        ModalHost::exec(options);
    }
    if (s.Hand.PrintSentakuOut == 0)
        return;
    const TuchiPrint::Proc proc = TuchiPrint::procFor(s.ken, s.Site);
    // Not every prefecture and site has a print procedure; calling an empty one would fail, so the
    // user is told instead.
    if (!proc) {
        MsgBox::show(QStringLiteral("この施設の設定には事故発生通知の印刷様式がないため、印刷できません。"), QStringLiteral("印刷"));
        return;
    }
    // Held until the method returns, so it also covers the closing message.
    const SyoriTyuGuard guard(this);
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("事故発生通知簿"));
    QString error;
    // printData() is called only now, so it sees the boxes and the grid as they are after the
    // options dialog has closed.
    const bool ended = proc(*device, printData(), &error);
    // Receives the outcome in both cases, so success and failure are reported from the same place.
    PrintEndMessage(*device, ended, error);
}
