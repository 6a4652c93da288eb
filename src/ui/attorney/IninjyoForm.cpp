/*
 * Keeps one list, Rows, from which the grid is drawn: the constructor fills it, clicks and
 * commands change it, and IninjyoListColorProc then redraws the whole grid from it. buildControls
 * has to run before anything else in the constructor, because the later steps write into the
 * widgets it creates. The date lives both in DateGd and in a static that outlasts the window,
 * while the print offsets go from the ini file into two boxes and back when the window closes.
 * printStart puts its checks and questions first, gathers the window's state into one
 * IninjyoPrintData and hands that to the layout chosen by s.ken.
 */
#include "ui/attorney/IninjyoForm.h"

#include "core/attorney/IninjyoGunmaPrint.h"
#include "core/attorney/IninjyoHelper.h"
#include "core/attorney/IninjyoKagosimaPrint.h"
#include "core/attorney/IninjyoMiyazakiPrint.h"
#include "core/attorney/IninjyoTottoriPrint.h"
#include "core/attorney/IninjyoVariant.h"
#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/PrintDevice.h"
#include "core/common/PrintOffsetFile.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

#include "ui/attorney/IninjyoNoukaLines.h"
#include "ui/attorney/PrintMiyazakiIninnjyoForm.h"
#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/dialogs/NenGappiForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {
using L = IninjyoList;
const QColor BackColor(234, 255, 232);
const QColor HeadColor(202, 223, 200);
// Indexed by the band that L::bands gives a row. A row switched off takes OffColor instead,
// whatever its band.
const QColor BandColors[2] = {QColor(255, 255, 255), FlexGrid::BandColor};
const QColor OffColor(235, 235, 235);
const QColor InfoColor(255, 128, 0);

// The position here is also the cell's index in a row of Rows, so a column can't be moved or
// inserted without changing the list's own column numbers. Column 0 is the exception: it shows the
// row number instead of the cell. The unnamed columns of width 1 carry cells that the user
// practically doesn't see.
const QList<FlexGrid::Column> ininjyoColumns = {
    {"", 350},
    {"氏名", 1500, FlexGrid::AlignLeft},
    {"", 1, FlexGrid::AlignLeft},
    {"印刷", 650},
    {"共済目的", 1050},
    {"名号", 1000, FlexGrid::AlignLeft},
    {"耳標番号", 1000},
    {"個体番号", 900},
    {"病傷名", 4000, FlexGrid::AlignLeft},
    {"初診日", 850},
    {"終診日", 850},
    {"転帰日", 850},
    {"診療費", 1100, FlexGrid::AlignRight},
    {"", 1, FlexGrid::AlignLeft},
};

// Year, month and day all empty, joined by dots. pickDate builds the same text from three empty
// parts, so printStart needs only one comparison to notice a missing date.
const QString NoDate = QStringLiteral("..");
const QString SetQuestion = QStringLiteral("一覧に表示されている組合員別に委任状を印刷します。\n（用紙をセットしてください。）\n");
const QString A4Question = QStringLiteral("一覧に表示されている組合員別に委任状を印刷します。\n（A4白紙をセットしてください。）\n");
} // namespace

// Returns a reference, and callers assign through it. It is empty until a window has stored
// something, which differs from "..", the value stored once a date has been cleared or a window
// closed without one.
QString& IninjyoForm::IninjyoDateKioku()
{
    static QString kioku;
    return kioku;
}

QString IninjyoForm::filePath()
{
    return DataPath::file(QStringLiteral("set\\IninjyoPrintSet.ini"));
}

IninjyoForm::IninjyoForm(const QList<QStringList>& syukeiRows, int top, QWidget* parent) : QDialog(parent)
{
    buildControls();
    // Taken at opening so that kioku has a stamp to hand over even if yomikomi was never used.
    KaihatuStamp = FileStamp::current(DataPath::file(QStringLiteral("set\\Kaihatu.ini")));
    move(0, top);
    const SharedState& s = SharedState::get();
    const IninjyoVariant v = IninjyoVariant::of(s.ken);
    // Boxes 0 and 1 appear together and box 2 on its own condition. A hidden box stays unchecked,
    // so printData can read all three without asking which are on screen.
    InsatuCh[0]->setVisible(v.KagosimaCh);
    InsatuCh[1]->setVisible(v.KagosimaCh);
    InsatuCh[2]->setVisible(v.TottoriCh);
    // Both conditions are needed: the site entry has no effect where the variant is not a
    // MiyazakiSite.
    const bool marume = v.MiyazakiSite && s.Site.has(QStringLiteral("IninjyoSinryohiMarume"));
    Rows = L::IninjyoListSetProc(syukeiRows, marume);
    DateGd->setText(IninjyoDateKioku().isEmpty() ? NoDate : IninjyoDateKioku());
    // The reading is kept as a whole, not just its two numbers, because closeForm writes through
    // the same object. An empty value is shown as 0.
    Offsets = PrintOffsetFile::read(filePath());
    HoseiTx[0]->setText(Offsets.yoko.isEmpty() ? QStringLiteral("0") : Offsets.yoko);
    HoseiTx[1]->setText(Offsets.tate.isEmpty() ? QStringLiteral("0") : Offsets.tate);
    if (!Offsets.errorText.isEmpty())
        MsgBox::show(Offsets.errorText, QStringLiteral("確認"));
    IninjyoListColorProc();
}

void IninjyoForm::buildControls()
{
    const SharedState& s = SharedState::get();
    setObjectName(QStringLiteral("IninjyoForm"));
    // The grid stands at 120 and takes this width; the 240 added for the window leaves the same
    // 120 free on its right. The column widths above add up to 14102, so a wider column widens the
    // window too.
    const int width = 300 + FlexGrid::columnsWidth(ininjyoColumns);
    DialogLook::frameless(this, 0, 0, width + 240, 9000, BackColor);
    Label1[0] = DialogLook::titleLabel(QStringLiteral("委任状印刷"), this, 120, 120);
    Label1[1] = DialogLook::label(
        QStringLiteral("印刷欄クリックで選択行、氏名欄クリックで選択農家の「する・しない」が切り替わります。"), this, 120, 420);
    CmdGd = new LabelButtonArray(this);
    if (s.ColorSet.HoverColor.isValid())
        CmdGd->setHoverColor(s.ColorSet.HoverColor);
    const QList<std::tuple<int, QString, int>> commands{
        {2, "全てする", 7300}, {3, "全てしない", 8300}, {4, "日付入力", 9600}, {1, "印刷開始", 12300}, {0, "終了", 13900},
    };
    for (const auto& [index, caption, left] : commands)
        DialogLook::command(CmdGd, caption, index, this, left, 150, index == 0);
    // These two commands exist but are hidden; CmdGd_Click still answers their indexes 5 and 6.
    DialogLook::command(CmdGd, QStringLiteral("記憶"), 5, this, 5000, 150)->hide();
    DialogLook::command(CmdGd, QStringLiteral("読込"), 6, this, 5800, 150)->hide();
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &IninjyoForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(0));
    DateGd = DialogLook::label(NoDate, this, 10700, 150);
    DateGd->setObjectName(QStringLiteral("DateGd"));
    DateGd->setFixedWidth(TwipGeometry::px(1300));
    // QLabel has no double-click signal, so the window watches the label's events itself in
    // eventFilter.
    DateGd->installEventFilter(this);

    Label1[3] = DialogLook::label(QStringLiteral("印刷位置補正　X="), this, 120, 750);
    Label1[2] = DialogLook::label(QStringLiteral("Y="), this, 2300, 750);
    for (int i = 0; i < 2; ++i) {
        HoseiTx[i] = new QLineEdit(this);
        HoseiTx[i]->setObjectName(QStringLiteral("HoseiTx%1").arg(i));
        HoseiTx[i]->setFont(FontSetup::screenFont());
        TwipGeometry::place(HoseiTx[i], i == 0 ? 1600 : 2600, 720, 500, 270);
        SuutiTx::attach(HoseiTx[i], SuutiRule::Kind::Hosei, i == 0 ? QStringLiteral("X=") : QStringLiteral("Y="));
    }
    const QStringList checks{QStringLiteral("農家住所を印刷する"), QStringLiteral("農家名を印刷する"), QStringLiteral("新用紙使用")};
    for (int i = 0; i < 3; ++i) {
        InsatuCh[i] = new QCheckBox(checks.at(i), this);
        InsatuCh[i]->setObjectName(QStringLiteral("InsatuCh%1").arg(i));
        InsatuCh[i]->setFont(FontSetup::screenFont());
        WidgetColor::setBackColor(InsatuCh[i], BackColor);
        TwipGeometry::place(InsatuCh[i], 3400 + 2200 * i, 750, 2100, 240);
    }
    InfoGd = DialogLook::colorLabel(QStringLiteral("印刷中・・"), this, 10500, 750, 9, InfoColor);
    InfoGd->hide();

    ListGrid = new FlexGrid(this);
    ListGrid->setObjectName(QStringLiteral("ListGrid"));
    ListGrid->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    TwipGeometry::place(ListGrid, 120, 1080, width, 7800);
    CmdGd->resetOn(ListGrid);
    connect(ListGrid, &FlexGrid::gridClick, this, &IninjyoForm::ListGrid_Click);
}

// Rebuilds the grid from nothing each time, because one click can change several rows at once.
// Grid row 0 is the heading, so list row r is drawn in grid row r + 1. Each row must hold at least
// L::Cols cells, since they are read with at().
void IninjyoForm::IninjyoListColorProc()
{
    // Painting is held back while the cells are filled one by one and has to be switched on again
    // at the end, or the grid would stay frozen.
    ListGrid->setUpdatesEnabled(false);
    ListGrid->setColumns(ininjyoColumns);
    ListGrid->setRows(int(Rows.size()) + 1);
    ListGrid->setFixedRows(1);
    ListGrid->setFixedCols(1);
    ListGrid->setBackColorFixed(HeadColor);
    ListGrid->setBackColorSel(HeadColor);
    ListGrid->setBackColorBkg(BackColor);
    ListGrid->setRowHeightTwips(0, 270);
    ListGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    const QList<L::Band> bands = L::bands(Rows);
    for (int r = 0; r < Rows.size(); ++r) {
        ListGrid->setTextMatrix(r + 1, 0, QString::number(bands.at(r).number));
        const QColor color = L::prints(Rows.at(r)) ? BandColors[bands.at(r).band] : OffColor;
        for (int c = 1; c < L::Cols; ++c) {
            ListGrid->setTextMatrix(r + 1, c, Rows.at(r).at(c));
            ListGrid->setCellBackColor(r + 1, c, color);
        }
    }
    ListGrid->setUpdatesEnabled(true);
}

bool IninjyoForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DateGd && event->type() == QEvent::MouseButtonDblClick) {
        DateGd_DblClick();
        // True ends the handling here, so the label itself doesn't get the double click.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Takes the heading row off the grid's number: a click in grid row 3 concerns Rows index 2. The
// grid is redrawn only when the list reports a change.
void IninjyoForm::ListGrid_Click(int row, int col)
{
    if (L::IninjyoListClick(Rows, row - 1, col))
        IninjyoListColorProc();
}

// Clears the kept date along with the label; otherwise the next window would bring the old date
// back.
void IninjyoForm::DateGd_DblClick()
{
    DateGd->setText(NoDate);
    IninjyoDateKioku() = NoDate;
}

void IninjyoForm::CmdGd_Click(int index)
{
    switch (index) {
    case 0: closeForm(); break;
    case 1: printStart(); break;
    case 2:
    case 3:
        // Command 2 switches every row on and command 3 every row off.
        L::setAll(Rows, index == 2);
        IninjyoListColorProc();
        break;
    case 4: pickDate(); break;
    case 5: kioku(); break;
    case 6: yomikomi(); break;
    default: break;
    }
}

// The dialog starts from the date shown and leaves its answer in the shared Hand, so Hand may be
// read only after open has returned. Parts 6, 4 and 1 become "6.4.1", which is shown and kept at
// once.
void IninjyoForm::pickDate()
{
    NenGappiForm::open(this, 0, 0, DateGd->text());
    const HandOver& h = SharedState::get().Hand;
    DateGd->setText(h.NenGappiYearOut + QLatin1Char('.') + h.NenGappiManthOut + QLatin1Char('.') + h.NenGappiDayOut);
    IninjyoDateKioku() = DateGd->text();
}

// Writes one line for each row, its cells from L::NameCol on joined by apostrophes. What precedes
// the name is not saved; yomikomi puts an empty cell in its place.
void IninjyoForm::kioku()
{
    QStringList lines;
    for (const QStringList& row : Rows)
        lines.append(row.mid(L::NameCol).join(QLatin1Char('\'')));
    QString error;
    if (!TextFile::writeOver(DataPath::file(QStringLiteral("set\\Kaihatu.ini")), lines, KaihatuStamp, &error))
        MsgBox::show(error, QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
    else
        MsgBox::show(QStringLiteral("終了"));
}

// Replaces the list with the saved one. The read is checked before Rows is cleared, so a failure
// leaves both the list and the stamp as they were.
void IninjyoForm::yomikomi()
{
    const TextFile file = TextFile::read(DataPath::file(QStringLiteral("set\\Kaihatu.ini")));
    if (!file.ok()) {
        MsgBox::show(file.errorText + QStringLiteral("\n一覧は元のままです。"), QStringLiteral("確認"), MsgBox::OkOnly,
                     MsgBox::Exclamation);
        return;
    }
    KaihatuStamp = file.stamp;
    Rows.clear();
    for (const QString& line : file.texts()) {
        if (line.isEmpty())
            continue;
        // Restores the row's shape: one empty cell in front, then at most L::Cols - 1 saved cells.
        // A short line is padded below and a long one cut, so each row ends with exactly L::Cols
        // cells, as the redraw requires.
        QStringList row = QStringList{QString()} + line.split(QLatin1Char('\'')).mid(0, L::Cols - 1);
        while (row.size() < L::Cols)
            row.append(QString());
        Rows.append(row);
    }
    // The print cells read from the file don't count; the user has to choose again what to print.
    L::setAll(Rows, false);
    IninjyoListColorProc();
}

// Stores the offsets and the date before the window goes. A failed write is reported but doesn't
// keep the window open.
void IninjyoForm::closeForm()
{
    for (QLineEdit* box : HoseiTx)
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    QString error;
    Offsets.yoko = HoseiTx[0]->text();
    Offsets.tate = HoseiTx[1]->text();
    if (!Offsets.write(&error))
        MsgBox::show(error + QStringLiteral("\n印刷位置補正を保存できませんでした。"), QStringLiteral("確認"));
    IninjyoDateKioku() = DateGd->text();
    accept();
}

// Copies the window's state at the moment of printing, with the offsets as typed in the boxes, not
// as last saved. Both the shown date and the kept one go along, because the layouts differ in
// which they use: Kagosima's date line reads dateKioku, Tottori's header reads date.
IninjyoPrintData IninjyoForm::printData(const QStringList& noukaLines) const
{
    const SharedState& s = SharedState::get();
    IninjyoPrintData d;
    const IninjyoMiyazakiPrint::Site site = IninjyoMiyazakiPrint::Site::of(s.Site);
    // Only a MiyazakiSite passes a name correction to farmersOf; elsewhere the names go through as
    // listed.
    d.farmers = IninjyoVariant::of(s.ken).MiyazakiSite
                    ? IninjyoPrintData::farmersOf(Rows, [site](const QString& name) { return site.fixName(name); })
                    : IninjyoPrintData::farmersOf(Rows);
    d.date = DateGd->text();
    d.dateKioku = IninjyoDateKioku();
    d.offX = PrintOffsetFile::offset(HoseiTx[0]->text());
    d.offY = PrintOffsetFile::offset(HoseiTx[1]->text());
    for (int i = 0; i < 3; ++i)
        d.insatu[i] = InsatuCh[i]->isChecked();
    d.doctorName = s.DoctorInfo.DoctorName;
    // The lines are captured by value because this function is stored in d and called during
    // printing, after the parameter's scope has ended.
    d.address = [noukaLines](const QString& code) { return IninjyoHelper::NameCodeSearchProc(noukaLines, code); };
    return d;
}

// Each refusal returns before PrintDeviceSource::open, so a print that is called off never starts
// a document. The layout is first bound into proc, and the device part at the end is then the same
// for all layouts.
void IninjyoForm::printStart()
{
    SharedState& s = SharedState::get();
    if (SuutiTx::refused(this))
        return;
    const PrintOffsetFile offsets{HoseiTx[0]->text(), HoseiTx[1]->text()};
    if (const QString refusal = offsets.refusal(QStringLiteral("X="), QStringLiteral("Y=")); !refusal.isEmpty()) {
        MsgBox::show(refusal, QStringLiteral("確認"));
        return;
    }
    // With every row switched to "しない" there is nothing to print: no question, no paper.
    if (std::none_of(Rows.cbegin(), Rows.cend(), &IninjyoList::prints)) {
        MsgBox::show(nothingText(), QStringLiteral("確認"));
        return;
    }
    if (DateGd->text() == NoDate
        && MsgBox::show(QStringLiteral("日付が入力されていませんがよろしいですか？"), QStringLiteral("確認"), MsgBox::OkCancel)
               != MsgBox::Ok)
        return;
    // The addresses come from the register: one that cannot be read stops the print.
    const std::optional<QStringList> nouka = IninjyoNoukaLines::read();
    if (!nouka)
        return;
    std::function<void(PrintDevice&, IninjyoPrintNotes&)> proc;
    const IninjyoPrintData data = printData(*nouka);
    const IninjyoVariant v = IninjyoVariant::of(s.ken);
    using Layout = IninjyoVariant::Layout;
    if (v.Insatu == Layout::Tottori || v.Insatu == Layout::Gunma || v.Insatu == Layout::Kagosima) {
        if (MsgBox::show(v.a4Paper() ? A4Question : SetQuestion, QStringLiteral("確認"), MsgBox::OkCancel) != MsgBox::Ok)
            return;
        // Capturing by reference is enough here: v and data belong to printStart itself and live
        // until after proc has run.
        proc = [&](PrintDevice& device, IninjyoPrintNotes& notes) {
            if (v.Insatu == Layout::Tottori)
                IninjyoTottoriPrint::IninjyoTottoriPrintProc(device, data, notes);
            else if (v.Insatu == Layout::Gunma)
                IninjyoGunmaPrint::IninjyoGunmaPrintProc(device, data, notes);
            else
                IninjyoKagosimaPrint::IninjyoKagosimaPrintProc(device, data, notes);
        };
    } else if (v.Insatu == Layout::Miyazaki) {
        {
            // The inner block destroys the dialog before printing goes on. Its choices are read
            // afterwards from the static kioku, not from the dialog object.
            PrintMiyazakiIninnjyoForm options(this);
            ModalHost::exec(options);
        }
        const IninjyoMiyazakiOptions options = PrintMiyazakiIninnjyoForm::kioku();
        // The dialog accepts on both of its buttons, so this value tells them apart: -1 for
        // closing, 0 for printing.
        if (options.IninjyoPrintOut == -1)
            return;
        const IninjyoMiyazakiPrint::Site site = IninjyoMiyazakiPrint::Site::of(s.Site);
        // Choice 0 needs the site's permission; choice 1 passes without it.
        if (options.IninjyoKyosaiOpOut == 0 && !site.kenAllowed) {
            MsgBox::show(QStringLiteral("印刷できません(指定獣医師専用)"));
            return;
        }
        s.SeirekiFlag = site.seireki ? 1 : 0;
        const QString heading = options.IninjyoKyosaiOpOut == 1 ? QStringLiteral("都城") : QStringLiteral("宮崎県");
        // Captured by value, unlike the lambda above, because options, site and heading end with
        // this block while proc is called after it.
        proc = [=](PrintDevice& device, IninjyoPrintNotes& notes) {
            IninjyoMiyazakiPrint::IninjyoMiyazakiPrintProc(device, data, options, site, heading, notes);
        };
    } else {
        return;
    }
    // Twips in a millimetre: 1440 to the inch divided by 25.4 gives about 56.7.
    s.TwipPerMm = 56.7f;
    const SyoriTyuGuard guard(this);
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("委任状"));
    InfoGd->show();
    // Printing runs in this same thread, so pending events are handled now to let the notice be
    // painted before the work begins.
    QCoreApplication::processEvents();
    IninjyoPrintNotes notes;
    proc(*device, notes);
    QString error;
    if (!device->endDoc(&error)) {
        // A stopped print ends without a message; any other failure shows its text. After a
        // success, the closing text also takes in the notes gathered while printing.
        if (!device->stopped())
            MsgBox::show(error, QStringLiteral("印刷"), MsgBox::OkOnly, MsgBox::Exclamation);
    } else {
        MsgBox::show(notes.closingText(device->endText(QStringLiteral("終了しました。"))), QStringLiteral("印刷"));
    }
    InfoGd->hide();
}
