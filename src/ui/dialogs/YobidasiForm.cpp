/*
 * Lets the user choose a farmer in steps and writes every step straight into
 * SharedState::CurrentNouka. Opening reads the two register files, empties the earlier choice and
 * lays out the kana grid. A click on a district or a kana goes through startTiku, which drops the
 * name and code chosen before, and then fillNames; a click on a name adds that name and its code.
 * The OK command merely closes, so the caller finds whatever the clicks have left, which may be a
 * district without a farmer.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/dialogs/YobidasiForm.h"

#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/shell/NoukaSelect.h"

#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace {
// Sizes in twips; the position of the kana grid is worked out from them, so a change to the list
// height moves the grid as well.
constexpr int listTop = 750;
constexpr int yobidasiListHeight = 2400;
constexpr int kanaWidth = 310;
constexpr int kanaHeight = 270;

QString tikuFilePath()
{
    return DataPath::file(QStringLiteral("set\\TikuName.ini"));
}

QString noukaFilePath()
{
    return DataPath::file(QStringLiteral("set\\NameCode.ini"));
}
} // namespace

YobidasiForm::YobidasiForm(QWidget* parent) : QDialog(parent)
{
    DialogLook::noTitleBar(this);
    setFont(FontSetup::screenFont());
    buildControls();
    // Has to follow buildControls, because it colours and fills the widgets created there.
    Form_Load();
}

void YobidasiForm::buildControls()
{
    TwipGeometry::resize(this, 5500, 4800);
    Label2 = new QLabel(QStringLiteral("【農家選択】"), this);
    MidasiTitle::mark(Label2);
    Label2->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
    TwipGeometry::place(Label2, 120, 120, 3000, 360);
    Label1[0] = new QLabel(QStringLiteral("<地区名>"), this);
    TwipGeometry::place(Label1[0], 120, 500, 2000, 240);
    Label1[1] = new QLabel(QStringLiteral("<農家氏名>"), this);
    TwipGeometry::place(Label1[1], 2300, 500, 3000, 240);
    TikuList = new ListBox(this);
    TwipGeometry::place(TikuList, 120, listTop, 2000, yobidasiListHeight);
    NameList = new ListBox(this);
    TwipGeometry::place(NameList, 2300, listTop, 3000, yobidasiListHeight);
    CodeGd = new QLabel(QStringLiteral("Code"), this);
    TwipGeometry::place(CodeGd, 3500, 3400, 1800, 300);
    auto* buttons = new LabelButtonArray(this);
    CmdGd = buttons->add(QStringLiteral("OK"), 0, this);
    buttons->resetOn(this);
    CmdGd->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
    TwipGeometry::place(CmdGd, 4500, 4200, 800, 360);
    YobiGrid = new FlexGrid(this);

    // itemClicked hands over the item, while the click methods take a row number so that they can
    // also be called directly; hence the conversion by row().
    connect(TikuList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { TikuList_Click(TikuList->row(item)); });
    connect(NameList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { NameList_Click(NameList->row(item)); });
    connect(YobiGrid, &FlexGrid::gridClick, this, &YobidasiForm::YobiGrid_Click);
    connect(CmdGd, &LabelButton::clicked, this, [this] { CmdGd_Click(); });
    TojiruCmd::set(this, CmdGd);
}

void YobidasiForm::Form_Load()
{
    const ColorSetInfo& colors = SharedState::get().ColorSet;
    // primaryScreen() returns null when there is no screen; the dialog then keeps its default
    // position.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred across the screen but at a fixed distance from its top: on a screen 1920 pixels
        // wide, a dialog 400 wide starts at 760. Adding area.x() and area.y() keeps this right
        // when the primary screen doesn't begin at 0.
        move(area.x() + (area.width() - width()) / 2, area.y() + TwipGeometry::px(1500));
    }
    WidgetColor::setBackColor(this, colors.DialogBackColor);
    WidgetColor::setBackColor(TikuList, colors.BaseBackColor);
    WidgetColor::setBackColor(NameList, colors.BaseBackColor);
    CmdGd->setHoverColor(colors.HoverColor);

    const bool registersRead = readRegisters();
    // Whoever opens the picker loses the farmer chosen before, even if nothing is clicked
    // afterwards.
    SharedState::get().CurrentNouka = NoukaInfo();
    layoutYobiGrid();
    // An unreadable register has already been reported by readRegisters, so the message about
    // missing districts appears only when both files were read and the district list is really
    // empty.
    if (registersRead && TikuList->count() == 0)
        MsgBox::show(QStringLiteral("地区が登録されていません。"), QStringLiteral("確認"));
}

// Reads both registers before reporting, so that two failures share one message. A file that can't
// be read leaves its list empty while the other is still used; the result is true only when both
// were read.
bool YobidasiForm::readRegisters()
{
    TikuList->clear();
    KariList.clear();
    const TextFile tiku = TextFile::read(tikuFilePath());
    const TextFile nouka = TextFile::read(noukaFilePath());
    QStringList problems;
    if (tiku.ok())
        TikuList->addItems(tiku.texts());
    else
        problems.append(tiku.errorText);
    if (nouka.ok())
        KariList = nouka.texts();
    else
        problems.append(nouka.errorText);
    if (!problems.isEmpty())
        MsgBox::show(QStringLiteral("登録ファイルを読めません。\n") + problems.join(QLatin1Char('\n')),
                     QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
    return problems.isEmpty();
}

// Sets up a grid without fixed rows or columns, because each cell is a kana to click, and fills it
// from NoukaSelect::kana.
void YobidasiForm::layoutYobiGrid()
{
    YobiGrid->setRows(NoukaSelect::kanaRows);
    YobiGrid->setCols(NoukaSelect::kanaCols);
    YobiGrid->setFixedRows(0);
    YobiGrid->setFixedCols(0);
    YobiGrid->setBackColor(SharedState::get().ColorSet.BaseBackColor);
    YobiGrid->setBackColorBkg(SharedState::get().ColorSet.DialogBackColor);
    YobiGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    YobiGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    YobiGrid->setDefaultRowHeightTwips(kanaHeight);
    for (int c = 0; c < NoukaSelect::kanaCols; ++c) {
        YobiGrid->setColWidthTwips(c, kanaWidth);
        YobiGrid->setColAlignment(c, FlexGrid::AlignCenter);
        for (int r = 0; r < NoukaSelect::kanaRows; ++r)
            YobiGrid->setTextMatrix(r, c, NoukaSelect::kana(r, c));
    }
    // The top comes to 750 + 2400 + 20 = 3170 twips, just under the lists. Width and height get 20
    // twips more than the cells add up to, since the scroll bars are switched off and can't make
    // up for a lack of room.
    TwipGeometry::place(YobiGrid, 120, listTop + yobidasiListHeight + 20,
                        kanaWidth * NoukaSelect::kanaCols + 20, kanaHeight * NoukaSelect::kanaRows + 20);
}

QString YobidasiForm::startTiku()
{
    NoukaInfo& nouka = SharedState::get().CurrentNouka;
    // Without a selected row the district becomes empty; both callers make sure of a selection
    // first.
    const QString tiku = TikuList->currentItem() ? TikuList->currentItem()->text().trimmed() : QString();
    NameList->clear();
    nouka.NoukaTiku = tiku;
    nouka.NoukaName.clear();
    nouka.NoukaCode.clear();
    return tiku;
}

// Appends to NameList without clearing it. The callers pass startTiku() as an argument, which runs
// before this body and so empties the list in time.
void YobidasiForm::fillNames(const QString& tiku, const QString& kana)
{
    NameList->addItems(NoukaSelect::namesOf(KariList, tiku, kana));
}

void YobidasiForm::TikuList_Click(int index)
{
    // Blank lines of the register stay in the list as rows but can't be chosen.
    if (index < 0 || index >= TikuList->count() || TikuList->item(index)->text().isEmpty())
        return;
    // startTiku takes the district from the current item, so the row must be made current before
    // the call.
    TikuList->setCurrentRow(index);
    // The empty kana asks for the names without narrowing by reading.
    fillNames(startTiku(), QString());
}

void YobidasiForm::YobiGrid_Click(int row, int col)
{
    // Grid cells without a kana are ignored, and so is any kana while no district is selected. An
    // accepted kana starts the choice again, so a farmer picked earlier is dropped.
    const QString kana = YobiGrid->textMatrix(row, col);
    if (!TikuList->currentItem() || kana.isEmpty())
        return;
    fillNames(startTiku(), kana);
}

void YobidasiForm::NameList_Click(int index)
{
    if (index < 0 || index >= NameList->count())
        return;
    const QString name = NameList->item(index)->text().trimmed();
    if (name.isEmpty())
        return;
    NoukaInfo& nouka = SharedState::get().CurrentNouka;
    nouka.NoukaName = name;
    // Looks the farmer up by district as well as name, using the NoukaTiku that startTiku stored;
    // nouka is also the record that receives the result.
    NoukaSelect::find(KariList, nouka.NoukaTiku, name, nouka);
    CodeGd->setText(nouka.NoukaCode);
}

void YobidasiForm::CmdGd_Click()
{
    accept();
}
