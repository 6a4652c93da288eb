/*
 * Moves farmer data between three places: the register lines held in the settings, the grid that
 * lists them, and the boxes that MasterForm hands out. A click on a district fills the grid. A
 * click on a grid row fills the boxes and records in basyo the register line the row came from. 登録
 * and 削除 then check the boxes, write the register and refill the grid. gridLines and basyo hold
 * positions in NameList, so they fit only the list they were taken from. buildBoxes has to run
 * before both grid builders, which use its buttons and the place of the 呼出名 box.
 */
#include "ui/registers/NoukaPage.h"

#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TwipGeometry.h"
#include "ui/registers/GridColumns.h"
#include "ui/registers/MasterForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {
// The kana of the call-up initial, one kana row per column.
const QStringList YobiRows{QStringLiteral("あいうえお"), QStringLiteral("かきくけこ"), QStringLiteral("さしすせそ"),
                           QStringLiteral("たちつてと"), QStringLiteral("なにぬねの"), QStringLiteral("はひふへほ"),
                           QStringLiteral("まみむめも"), QStringLiteral("やゆよ"), QStringLiteral("らりるれろ"),
                           QStringLiteral("わ")};

// Places one label and its box, in twips from the page's corner. With the default label width, 氏名
// at x 1950 gets its box at 1950 + 1000 + 50 = 3000.
struct BoxPlace
{
    int label;      // TikuAGd index
    MasterBox box;
    QString caption;
    int x, y, width;
    int labelWidth = 1000;  // the box starts 50 twips after its label
};

// The farmer page's boxes and the field of the input each holds, in the input's order.
const std::pair<MasterBox, QString NoukaTouroku::Input::*> noukaBoxes[]{
    {MasterBox::Name, &NoukaTouroku::Input::Name},       {MasterBox::Code, &NoukaTouroku::Input::Code},
    {MasterBox::Jyusyo, &NoukaTouroku::Input::Jyusyo},   {MasterBox::Yobi, &NoukaTouroku::Input::Yobi},
    {MasterBox::Kumiai, &NoukaTouroku::Input::Kumiai},   {MasterBox::Syuttyo, &NoukaTouroku::Input::Syuttyo},
    {MasterBox::Tiiki, &NoukaTouroku::Input::Tiiki},     {MasterBox::TikuCode1, &NoukaTouroku::Input::TikuCode1},
    {MasterBox::TikuCode2, &NoukaTouroku::Input::TikuCode2}};
} // namespace

NoukaPage::NoukaPage(MasterForm& owner) : QGroupBox(QStringLiteral("組合員登録")), form(owner)
{
    // Sized up front because the labels are assigned by index: 0 is the district heading, 1 to 8
    // come from the table in buildBoxes and 9 is the dash between the two district codes.
    TikuAGd.resize(10);
    TikuAGd[0] = new QLabel(QStringLiteral("[地区名]"), this);
    TwipGeometry::place(TikuAGd[0], 150, 300, 1600, 240);
    TikuList1 = new ListBox(this);
    TwipGeometry::place(TikuList1, 150, 550, 1650, 8300);
    connect(TikuList1, &QListWidget::itemClicked, this, [this] { TikuList_Click(); });
    buildBoxes();
    buildNameGrid();
    buildYobiGrid();
}

void NoukaPage::buildBoxes()
{
    // The label numbers do not follow the order on the screen, and applyVariant rewrites label 7
    // by its number. Only the last entry widens its label: its box starts at 8550 + 1150 + 50 =
    // 9750 and ends at 10350, just before the dash at 10450.
    const QList<BoxPlace> places{
        {1, MasterBox::Name, QStringLiteral("[氏名]"), 1950, 300, 2300},
        {2, MasterBox::Code, QStringLiteral("[農家番号]"), 5350, 300, 1200},
        {4, MasterBox::Yobi, QStringLiteral("[呼出名]"), 7650, 300, 500},
        {3, MasterBox::Jyusyo, QStringLiteral("[住所]"), 1950, 750, 6200},
        {7, MasterBox::Kumiai, QStringLiteral("[組合番号]"), 1950, 1650, 900},
        {5, MasterBox::Syuttyo, QStringLiteral("[出張所]"), 4050, 1650, 1500},
        {6, MasterBox::Tiiki, QStringLiteral("[地域番号]"), 6750, 1650, 600},
        {8, MasterBox::TikuCode1, QStringLiteral("[地区コード]"), 8550, 1650, 600, 1150},
    };
    for (const BoxPlace& p : places) {
        TikuAGd[p.label] = new QLabel(p.caption, this);
        TwipGeometry::place(TikuAGd[p.label], p.x, p.y, p.labelWidth, 300);
        // The box must become a child of the page first, so that the position set next counts from
        // the page's corner.
        form.box(p.box)->setParent(this);
        TwipGeometry::place(form.box(p.box), p.x + p.labelWidth + 50, p.y, p.width, 300);
    }
    TikuAGd[9] = new QLabel(QStringLiteral("-"), this);
    TwipGeometry::place(TikuAGd[9], 10450, 1650, 150, 300);
    form.box(MasterBox::TikuCode2)->setParent(this);
    TwipGeometry::place(form.box(MasterBox::TikuCode2), 10650, 1650, 600, 300);
    // The limit also holds for text set by code: QLineEdit cuts what setInput puts here to eight
    // characters.
    form.box(MasterBox::Code)->setMaxLength(8);
    infoGd = new QLabel(QStringLiteral("※住所は、市/町/番地　の順に/で区切ってください。"), this);
    TwipGeometry::place(infoGd, 3000, 1100, 7000, 300);
    infoGd->hide();

    TikuGd = new LabelButtonArray(this);
    // Buttons 0 and 3 are hidden but keep their numbers, because TikuGd_Click tells the buttons
    // apart by index.
    TikuGd->add(QStringLiteral("追加登録"), 0, this)->hide();
    TwipGeometry::place(TikuGd->add(QStringLiteral("登録"), 1, this), 11000, 300, 900, 300);
    TwipGeometry::place(TikuGd->add(QStringLiteral("削除"), 2, this), 11000, 750, 900, 300);
    TikuGd->add(QStringLiteral("全件表示"), 3, this)->hide();
    TikuGd->resetOn(this);
    connect(TikuGd, &LabelButtonArray::clicked, this, &NoukaPage::TikuGd_Click);
}

void NoukaPage::buildNameGrid()
{
    NameGrid = new FlexGrid(this);
    NameGrid->setObjectName(QStringLiteral("NameGrid"));
    TwipGeometry::place(NameGrid, 1950, 2500, 10700, 6330);
    NameGrid->setRows(20);
    NameGrid->setFixedRows(1);
    NameGrid->setFixedCols(1);
    // Column 0 carries the row number. Columns 1 to 8 must keep the order of the cells from
    // NoukaTouroku::gridRows, since NameGrid_Click hands them back to fromRow in that order.
    GridColumns::apply(NameGrid, {{QString(), 450}, {QStringLiteral("氏名"), 1500, FlexGrid::AlignLeft},
        {QStringLiteral("農家番号"), 950}, {QStringLiteral("住所"), 4000, FlexGrid::AlignLeft},
        {QStringLiteral("呼"), 450}, {QStringLiteral("組合"), 650}, {QStringLiteral("出張所"), 650},
        {QStringLiteral("地域"), 650}, {QStringLiteral("地区コード"), 1050}});
    connect(NameGrid, &FlexGrid::gridClick, this, &NoukaPage::NameGrid_Click);
    TikuGd->resetOn(NameGrid);
}

void NoukaPage::buildYobiGrid()
{
    YobiGrid = new FlexGrid(this);
    YobiGrid->setObjectName(QStringLiteral("YobiGrid"));
    YobiGrid->setRows(5);
    YobiGrid->setCols(10);
    YobiGrid->setFixedRows(0);
    YobiGrid->setFixedCols(0);
    YobiGrid->setBackColor(QColor(233, 246, 245));
    YobiGrid->setDefaultRowHeightTwips(270);
    // Each column takes one kana row, read downwards. Shorter rows leave blank cells: for やゆよ (c =
    // 7), r = 3 is past the end, so mid gives an empty text, which YobiGrid_Click ignores.
    for (int c = 0; c < 10; ++c) {
        YobiGrid->setColWidthTwips(c, 270);
        YobiGrid->setColAlignment(c, FlexGrid::AlignCenter);
        for (int r = 0; r < 5; ++r)
            YobiGrid->setTextMatrix(r, c, YobiRows.at(c).mid(r, 1));
    }
    // Opens directly below the 呼出名 box, whose geometry is set by now. QRect::bottom() is the last
    // row inside the box, hence the + 1. The size is 10 columns by 5 rows of 270 twips plus 30,
    // that is 2730 by 1380.
    const QRect box = form.box(MasterBox::Yobi)->geometry();
    YobiGrid->setGeometry(box.left(), box.bottom() + 1, TwipGeometry::px(10 * 270 + 30), TwipGeometry::px(5 * 270 + 30));
    YobiGrid->hide();
    connect(YobiGrid, &FlexGrid::gridClick, this, &NoukaPage::YobiGrid_Click);
}

void NoukaPage::applyVariant()
{
    const MasterVariant& v = form.variant();
    // Label 7 and grid column 5 show the same field, so both captions change together.
    TikuAGd[7]->setText(v.kumiaiCaption());
    NameGrid->setTextMatrix(0, 5, v.kumiaiHeading());
    infoGd->setVisible(v.AddressHint);
}

// Reads the boxes through the same table that setInput writes with, so a field added to noukaBoxes
// is carried both ways. The texts are taken as typed, without trimming.
NoukaTouroku::Input NoukaPage::input() const
{
    NoukaTouroku::Input in;
    for (const auto& [box, field] : noukaBoxes)
        in.*field = form.box(box)->text();
    return in;
}

void NoukaPage::setInput(const NoukaTouroku::Input& in)
{
    for (const auto& [box, field] : noukaBoxes)
        form.box(box)->setText(in.*field);
}

// Nothing happens, and no message appears, while no district is chosen. The steps after that run
// from the cheapest refusal to the write, and each refusal returns before the register is touched.
void NoukaPage::TikuGd_Click(int index)
{
    const QString tiku = TikuList1->currentItem() ? TikuList1->currentItem()->text() : QString();
    if (tiku.isEmpty() || (index != 1 && index != 2 && index != 3))
        return;
    if (index == 3) {
        fillNameGrid(false);
        return;
    }
    const auto action = index == 1 ? NoukaTouroku::Action::Touroku : NoukaTouroku::Action::Sakujyo;
    const TourokuCheck check = NoukaTouroku::check(form.inpTxTexts(), tiku, input(), action, form.variant().kumiaiCaption());
    if (!check.ok()) {
        MsgBox::show(check.text, check.title);
        // A negative box number means that the refusal belongs to no single box, so the focus
        // stays where it is.
        if (check.box >= 0)
            form.box(MasterBox(check.box))->setFocus();
        return;
    }
    // A register listed as unreadable is not written; the reading errors are shown instead.
    if (form.settei().unreadable.contains(QStringLiteral("NameCode.ini"))) {
        MsgBox::show(form.settei().readErrors.join(QLatin1Char('\n')), QStringLiteral("確認"));
        return;
    }
    const QStringList before = form.settei().NameList;
    writeNoukaFile(action, tiku);
    if (!input().Name.isEmpty() || form.settei().NameList != before)
        fillNameGrid(false);
}

// The farmer is registered or removed in the register as it is on the disk now, so that farmers
// another machine registered since the page read it stay; the grid then shows them too. The
// farmer's line is the one his row was read from (its place), and that line alone is written:
// every other line keeps its bytes, a line that does not read too, and a save that changes nothing
// writes nothing (but a line read as UTF-8, which it writes in the code page). A register that
// could not be written stays as the file holds it: the entry is not kept in the list, where it
// would stop every later write, and the boxes keep it to correct.
bool NoukaPage::writeNoukaFile(NoukaTouroku::Action action, const QString& tiku)
{
    const NoukaTouroku::Input in = input();
    NoukaTouroku::Henkou made;
    // Edits the lines handed in by updateLines and returns whether they need writing. made is
    // declared outside because the code after the write needs it too.
    const auto change = [&](QList<TextLine>& lines) {
        QStringList texts;
        for (const TextLine& line : std::as_const(lines))
            texts.append(line.text);
        // texts has one entry for every line, none skipped, so made.line is a valid position in
        // lines as well.
        made = NoukaTouroku::change(texts, action, tiku, in, basyo);
        using K = NoukaTouroku::Henkou::Kind;
        if (made.kind == K::Replace || made.kind == K::Append) {
            TextLine line(made.text);
            if (made.kind == K::Replace) {
                // The replaced line keeps its own line ending and still counts as coming from the
                // file; an appended line has neither to take over.
                line.end = lines.at(made.line).end;
                line.fromFile = true;
                lines[made.line] = line;
            } else {
                lines.append(line);
            }
        } else if (made.kind == K::Remove) {
            lines.removeAt(made.line);
        }
        // lines.at is reached only when nothing was changed, so made.line still fits the list. A
        // negative line means there is none to look at.
        return made.kind != K::None || (made.line >= 0 && lines.at(made.line).utf8);
    };
    QString error;
    const std::optional<QStringList> written = form.settei().updateLines(QStringLiteral("NameCode.ini"), change, &error);
    if (!written) {
        MsgBox::show(error, QStringLiteral("確認"));
        return false;
    }
    // Takes over the whole list as written, with the lines of other machines, before the farmer's
    // place is set from that same list. After a removal the place is cleared; otherwise it holds
    // the line with its new text, ready for another 登録 of the same boxes.
    form.settei().NameList = *written;
    if (made.kind == NoukaTouroku::Henkou::Kind::Remove)
        basyo = {};
    else if (made.line >= 0)
        basyo = {made.line, written->value(made.line)};
    return true;
}

// Callers make sure that a district is chosen. gridRows fills gridLines alongside the rows, so
// both must come from the same call. Repainting is off while the cells are set, to draw the grid
// once.
void NoukaPage::fillNameGrid(bool districtClick)
{
    const QString tiku = TikuList1->currentItem() ? TikuList1->currentItem()->text() : QString();
    const QList<QStringList> rows = NoukaTouroku::gridRows(form.settei().NameList, tiku, districtClick, &gridLines);
    NameGrid->setUpdatesEnabled(false);
    // One row more than the farmers, for the heading: three farmers give four rows, numbered 1 to
    // 3 below it.
    NameGrid->setRows(1 + int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        NameGrid->setTextMatrix(r + 1, 0, QString::number(r + 1));
        for (int c = 0; c < 8; ++c)
            NameGrid->setTextMatrix(r + 1, c + 1, rows.at(r).at(c));
    }
    NameGrid->setUpdatesEnabled(true);
}

void NoukaPage::TikuList_Click()
{
    if (TikuList1->currentItem() && !TikuList1->currentItem()->text().isEmpty())
        fillNameGrid(true);
}

// Any click closes the kana grid. The heading row and empty cells do nothing more, even when other
// cells of the row are filled.
void NoukaPage::NameGrid_Click(int row, int col)
{
    showYobiGrid(false);
    if (row < 1 || NameGrid->textMatrix(row, col).isEmpty())
        return;
    QStringList cells;
    for (int c = 1; c <= 8; ++c)
        cells.append(NameGrid->textMatrix(row, c));
    setInput(NoukaTouroku::fromRow(cells));
    // Grid row 1 belongs to gridLines[0]. A row without an entry gives -1, for which value returns
    // an empty text. Number and text are kept as a pair and go to NoukaTouroku::change with the
    // next save.
    const int line = gridLines.value(row - 1, -1);
    basyo = {line, form.settei().NameList.value(line)};
}

void NoukaPage::YobiGrid_Click(int row, int col)
{
    const QString kana = YobiGrid->textMatrix(row, col);
    if (!kana.isEmpty())
        form.box(MasterBox::Yobi)->setText(kana);
    showYobiGrid(false);
}

// The grid has to be raised because it covers other controls: it starts at the left edge of the
// 呼出名 box, x 8700, while the 住所 box below reaches to 9200.
void NoukaPage::showYobiGrid(bool show)
{
    YobiGrid->setVisible(show);
    if (show)
        YobiGrid->raise();
}
