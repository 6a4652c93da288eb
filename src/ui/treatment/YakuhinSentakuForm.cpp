/*
 * Carries the part common to drug-choosing dialogs: kana grid, drug list, fee grid and the
 * regular-drug file. A kana click builds rows, fillList shows them, and a click on the list sets
 * the picked row that registering and fillItems depend on. Derived classes supply the controls,
 * columns and result through virtual functions, and must create TensuGd, CmdGd and the quantity
 * box before those are used.
 */
#include "ui/treatment/YakuhinSentakuForm.h"

#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/common/TourokuNameFile.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TwipGeometry.h"
#include "ui/treatment/DentakuForm.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QString Jyo = QStringLiteral("常");
}

YakuhinSentakuForm::YakuhinSentakuForm(QWidget* parent) : QDialog(parent)
{
    // Only creates the shared grids; placing and filling them is left to the derived constructor,
    // whose overrides cannot be reached from here.
    TyusyaGrid = new FlexGrid(this);
    TyusyaGrid->setObjectName(QStringLiteral("TyusyaGrid"));
    connect(TyusyaGrid, &FlexGrid::gridClick, this, [this](int row, int) { TyusyaGrid_Click(row); });
    YobiGrid = new FlexGrid(this);
    YobiGrid->setObjectName(QStringLiteral("YobiGrid"));
    connect(YobiGrid, &FlexGrid::gridClick, this, &YakuhinSentakuForm::YobiGrid_Click);
    SinryoGrid = new FlexGrid(this);
    SinryoGrid->setObjectName(QStringLiteral("SinryoGrid"));
}

void YakuhinSentakuForm::buildKana(const QStringList& columns, int left, int top)
{
    NyuryokuLook::kanaGrid(YobiGrid, columns, left, top);
}

void YakuhinSentakuForm::buildSinryoGrid(const QStringList& table, int left, int top, int width, int height)
{
    NyuryokuLook::listGrid(SinryoGrid, {{QStringLiteral("区分"), 1400}, {QStringLiteral("B点"), 500},
                                        {QStringLiteral("A点"), 500}});
    TwipGeometry::place(SinryoGrid, left, top, width, height);
    // Lines shown while the next one is not empty, at most 300: the table's closing line never is.
    int row = NyuryokuLook::addRow(SinryoGrid, {});
    // With three lines followed by an empty one, k stops at 3 and the first two are shown. Each
    // line goes into the row added before it, so one blank row always ends the grid.
    for (int k = 1; k <= 300 && k < table.size() && !table.at(k).isEmpty(); ++k) {
        const QStringList f = table.at(k - 1).split(QLatin1Char(','));
        for (int c = 0; c < 3; ++c)
            SinryoGrid->setTextMatrix(row, c, f.value(c));
        row = NyuryokuLook::addRow(SinryoGrid, {});
    }
}

std::optional<QPair<QString, QString>> YakuhinSentakuForm::sinryoPoints(const QString& caption) const
{
    // Starts below the heading and takes the first caption that matches once both are trimmed. No
    // match gives nullopt, so the caller can tell a missing line from zero points.
    for (int r = 1; r < SinryoGrid->rows(); ++r) {
        if (SinryoGrid->textMatrix(r, 0).trimmed() == caption.trimmed())
            return QPair<QString, QString>(SinryoGrid->textMatrix(r, 1), SinryoGrid->textMatrix(r, 2));
    }
    return std::nullopt;
}

void YakuhinSentakuForm::YobiGrid_Click(int row, int col)
{
    // Remembered so that refill can repeat the click after the regular-drug file has changed.
    kanaRow = row;
    kanaCol = col;
    const QString cell = YobiGrid->textMatrix(row, col);
    if (cell.isEmpty())
        return;
    NyuryokuLook::markKana(YobiGrid, row, col);
    kanaEntry = cell;
    const bool jyo = cell == Jyo;
    showView(jyo);
    // The search key is the class mark followed by the cell, so mark 注 and cell ア look for 注ア. The
    // 常 cell takes the derived class's regular drugs instead.
    fillList(jyo ? jyoRows() : YakuhinRows::kana(SharedState::get().Tables.YakkaCodeTable, classMark() + cell));
}

void YakuhinSentakuForm::refill()
{
    if (!YobiGrid->textMatrix(kanaRow, kanaCol).isEmpty())
        YobiGrid_Click(kanaRow, kanaCol);
}

void YakuhinSentakuForm::fillList(const QList<YakuhinRows::Row>& newRows)
{
    rows = newRows;
    const TextFile touroku = TextFile::read(TourokuNameFile::tourokuPath(tourokuCategory()));
    YakuhinRows::setTouroku(rows, touroku.texts());
    // The old index would point into the replaced rows, so the pick is dropped before the grid is
    // refilled.
    picked = false;
    pickedIndex = -1;
    NyuryokuLook::clearList(TyusyaGrid);
    for (int i = 0; i < rows.size(); ++i) {
        QStringList cells = rowCells(rows.at(i));
        // Grid row i + 1 shows rows[i], as row 0 is the heading. rowCells must therefore return at
        // least one cell to hold the number.
        cells[0] = QString::number(i + 1);
        NyuryokuLook::addRow(TyusyaGrid, cells);
    }
    // Back on the heading, so currentIsDrugRow is false until a row is chosen.
    TyusyaGrid->setCurrent(0, 0);
}

bool YakuhinSentakuForm::currentIsDrugRow() const
{
    return TyusyaGrid->row() >= 1 && TyusyaGrid->row() <= rows.size();
}

const YakuhinRows::Row& YakuhinSentakuForm::pickedRow() const
{
    // Valid only while picked is true; otherwise the index is -1 and outside the list.
    return rows.at(pickedIndex);
}

void YakuhinSentakuForm::TyusyaGrid_Click(int row)
{
    if (row < 1 || row > rows.size())
        return;
    TyusyaGrid->setCurrent(row, 0);
    NyuryokuLook::chooseRow(TyusyaGrid, row);
    picked = true;
    // Grid row 3 is rows[2]. The index is set before rowPicked, so the override may already use
    // pickedRow.
    pickedIndex = row - 1;
    rowPicked(rows.at(pickedIndex));
}

void YakuhinSentakuForm::JyoYakuTourokuProc(int remove, int message)
{
    if (!picked)
        return;
    const QString line = jyoLine(pickedRow());
    const JyoYakuList::Result result = remove ? kioku.sakujyo(line, withSyringe()) : kioku.touroku(line, withSyringe());
    const QString text = kioku.message(result);
    // With message 0 only a failed write is shown; with 1 any result that has a text is.
    if (!text.isEmpty() && (message == 1 || result == JyoYakuList::WriteFailed))
        MsgBox::show(text, QStringLiteral("確認"));
}

void YakuhinSentakuForm::watchBox(QLineEdit* box)
{
    NyuryokuLook::onEnter(box, [this, box] {
        // suryoBox() is asked when Enter is pressed, not when the box is registered; for another
        // box nothing happens here.
        if (box == suryoBox())
            OK();
    }, true);
}

// The quantity calculator: a result other than "0" becomes the quantity.
void YakuhinSentakuForm::dentaku()
{
    DentakuForm form(this);
    ModalHost::exec(form);
    const QString result = SharedState::get().Hand.DentakuOut;
    // "0" leaves a quantity already typed in place.
    if (result != QStringLiteral("0"))
        suryoBox()->setText(result);
}

void YakuhinSentakuForm::fillItems(YakuhinKekka& result) const
{
    const YakuhinRows::Row& row = pickedRow();
    const bool touroku = !row.touroku.isEmpty();
    // A registered name stands for the whole drug, so the specification is left empty with it.
    // Needs a picked row.
    result.naiyo = touroku ? row.touroku : row.name;
    result.kikaku = touroku ? QString() : row.kikaku;
    // Price and points are taken as shown in the labels, so these must be up to date before OK.
    result.yakka = TensuGd[0]->text();
    result.tensu = {TensuGd[1]->text(), TensuGd[2]->text(), TensuGd[3]->text(),
                    TensuGd[4]->text(), TensuGd[5]->text(), TensuGd[6]->text()};
}

void YakuhinSentakuForm::CmdGd_Click(int index)
{
    switch (index) {
    case Ok:
        OK();
        break;
    case Tojiru:
        clearOut();
        reject();
        break;
    case Touroku:
        JyoYakuTourokuProc(0, 1);
        break;
    case Sakujyo:
        if (picked) {
            JyoYakuTourokuProc(1, 1);
            // The list is built anew so that the removed drug disappears from the 常 view; this
            // also drops the pick.
            refill();
        }
        break;
    case Suryo:
        dentaku();
        break;
    }
}
