/*
 * A table widget whose heading rows stay in place because a second view, laid over the grid's top
 * margin, shows them while the grid hides them in itself. Both views share one model and one
 * selection model, so texts and styles are set once; heights, widths and the margin are brought
 * into line by updateFrozen, which has to run when the heading rows change. Cell items are made
 * when first needed and styled from the colours, alignments and fixed counts kept in the grid.
 * Bulk changes mute the model and then announce one range. Mouse events of either view end in the
 * same click signals.
 */
#include "ui/common/FlexGrid.h"

#include "core/common/ClipboardText.h"
#include "core/common/FontSetup.h"
#include "core/common/RowSort.h"

#include "ui/common/ImeKakutei.h"
#include "ui/common/TwipGeometry.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <algorithm>
#include <cmath>

const QColor FlexGrid::BandColor(232, 251, 255);

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFont(FontSetup::gridFont());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    // With tracking on, the last mouse cell follows the pointer even while no button is held.
    setMouseTracking(true);
    // One pixel as the minimum lets narrow columns and low rows keep the size asked for, which the
    // style's own minimum would otherwise raise.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(TwipGeometry::px(defaultRowHeight));
    // Must come before the first setRows and setCols: they can call updateFrozen, which works on
    // this view.
    initFrozen();
    setRows(2);
    setCols(2);
    // The current cell becomes -1 when there is none left, as when the rows are taken away; that
    // is no cell entered and is not passed on.
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { if (r >= 0 && c >= 0) emit enterCell(r, c); });
}

void FlexGrid::initFrozen()
{
    frozen = new QTableView(this);
    frozen->setModel(model());
    frozen->setSelectionModel(selectionModel());
    frozen->horizontalHeader()->hide();
    frozen->verticalHeader()->hide();
    frozen->horizontalHeader()->setMinimumSectionSize(1);
    frozen->verticalHeader()->setMinimumSectionSize(1);
    // The focus stays with the grid, so keys typed after a click on a heading still reach
    // keyPressEvent.
    frozen->setFocusPolicy(Qt::NoFocus);
    frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->setFrameShape(QFrame::NoFrame);
    frozen->setWordWrap(false);
    frozen->setAutoScroll(false);
    frozen->setMouseTracking(true);
    frozen->viewport()->installEventFilter(this);
    frozen->hide();
    // Widths and sideways scrolling are copied to the heading view as they change, which keeps
    // each heading above its column.
    connect(horizontalHeader(), &QHeaderView::sectionResized, frozen,
            [this](int c, int, int size) { frozen->setColumnWidth(c, size); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, frozen->horizontalScrollBar(), &QScrollBar::setValue);
    // The current cell moving in the grid must not scroll the heading rows away.
    connect(frozen->verticalScrollBar(), &QScrollBar::valueChanged, frozen, [this](int value) {
        // Setting the value back sends the signal again, this time with 0, and the check ends it
        // there.
        if (value != 0)
            frozen->verticalScrollBar()->setValue(0);
    });
}

// The height of a heading row is kept apart because the grid hides that row, and a hidden row
// reports a height of 0. A row without a height of its own takes the default.
int FlexGrid::fixedRowPx(int r) const
{
    return fixedRowHeights.value(r, verticalHeader()->defaultSectionSize());
}

// Brings the heading view into line with the grid. It can be called at any time and as often as
// needed, since it works everything out anew from the fixed count, the kept heights and the
// current widths.
void FlexGrid::updateFrozen()
{
    const int fixed = std::min(fixedRowCount, rowCount());
    // Rows that were headings and no longer are come back into the grid: with 3 hidden before and
    // 1 fixed now, rows 1 and 2 are shown again.
    for (int r = fixed; r < std::min(hiddenFixedRows, rowCount()); ++r)
        setRowHidden(r, false);
    int height = 0;
    for (int r = 0; r < fixed; ++r) {
        setRowHidden(r, true);
        frozen->setRowHeight(r, fixedRowPx(r));
        height += fixedRowPx(r);
    }
    hiddenFixedRows = fixed;
    // The heading rows wrap and cut their texts as the grid does.
    frozen->setWordWrap(wordWrap());
    frozen->setTextElideMode(textElideMode());
    for (int c = 0; c < columnCount(); ++c)
        frozen->setColumnWidth(c, columnWidth(c));
    // The margin frees just the strip that the heading view covers: two heading rows of 20 pixels
    // push the grid's viewport down by 40. Without heading rows the margin is 0 and the view is
    // hidden.
    setViewportMargins(0, height, 0, 0);
    frozen->setGeometry(frameWidth(), frameWidth(), viewport()->width(), height);
    frozen->setVisible(height > 0);
    frozen->verticalScrollBar()->setValue(0);
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    // The base class goes first: laying out its own headers, both hidden here, it sets the
    // viewport's margins without room for the heading rows, and updateFrozen puts that room back
    // and fits the strip to the new width.
    QTableWidget::resizeEvent(event);
    updateFrozen();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (frozen && watched == frozen->viewport()) {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = frozen->indexAt(mouse->position().toPoint());
            lastMouseRow = index.isValid() ? index.row() : -1;
            lastMouseCol = index.isValid() ? index.column() : -1;
            if (index.isValid() && type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
                emit gridClick(index.row(), index.column());
            if (index.isValid() && type == QEvent::MouseButtonDblClick)
                emit gridDblClick(index.row(), index.column());
            // Presses and double clicks end here, so a click on a heading does not move the
            // current cell or the selection that both views share. Moves go on to the view.
            return type != QEvent::MouseMove;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void FlexGrid::setRows(int n)
{
    const int old = rowCount();
    setRowCount(std::max(0, n));
    styleFreshCells(old, n, 0, columnCount());
    // Only a change that adds or takes away heading rows alters the strip; growing from 10 to 500
    // rows under one heading row leaves it as it is.
    if (old < fixedRowCount || n < fixedRowCount)
        updateFrozen();
}

void FlexGrid::setCols(int n)
{
    const int old = columnCount();
    setColumnCount(std::max(0, n));
    // The lists only grow, so a column taken away and added again gets back the alignment it had.
    while (colAlignments.size() < n) {
        colAlignments.append(AlignGeneral);
        fixedAlignments.append(AlignLeft);
    }
    styleFreshCells(0, rowCount(), old, n);
}

void FlexGrid::setFixedRows(int n)
{
    fixedRowCount = std::max(0, n);
    restyleAll();
    updateFrozen();
}

void FlexGrid::setFixedCols(int n)
{
    fixedColCount = n;
    // Only the style changes. Unlike heading rows, fixed columns are not held in place and scroll
    // sideways with the others, so the heading view needs no update.
    restyleAll();
}

// Gives the cell's item, making it when there is none. The cell must lie in the grid, which the
// callers check first; an item made here is styled before it joins the grid.
QTableWidgetItem* FlexGrid::cell(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem();
        styleItem(it, row, col);
        setItem(row, col, it);
    }
    return it;
}

const QTableWidgetItem* FlexGrid::cellAt(int row, int col) const
{
    return item(row, col);
}

// A cell that has no item yet and a cell outside the grid both read as empty text, so callers need
// no check of their own.
QString FlexGrid::textMatrix(int row, int col) const
{
    const QTableWidgetItem* it = cellAt(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (!inGrid(row, col))
        return;
    cell(row, col)->setText(text);
}

// Fills rows from the given one on, leaving out what falls outside the grid. The views are told
// once, of the rectangle around what was written: two lists of 3 and 5 texts at row 2 announce
// rows 2 to 3, columns 0 to 4. If nothing fits, nothing is announced.
void FlexGrid::setRowTexts(int row, const QList<QStringList>& rows)
{
    int lastRow = -1;
    int lastCol = -1;
    {
        const QSignalBlocker quiet(model());
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows.at(r).size(); ++c)
                if (inGrid(row + r, c)) {
                    cell(row + r, c)->setText(rows.at(r).at(c));
                    lastRow = std::max(lastRow, row + r);
                    lastCol = std::max(lastCol, c);
                }
    }
    if (lastRow >= 0)
        emit model()->dataChanged(model()->index(row, 0), model()->index(lastRow, lastCol));
}

Qt::Alignment FlexGrid::qtAlignment(Alignment alignment, bool fixed) const
{
    switch (alignment) {
    case AlignLeft: return Qt::AlignLeft | Qt::AlignVCenter;
    case AlignCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case AlignRight: return Qt::AlignRight | Qt::AlignVCenter;
    case AlignGeneral: break;
    }
    // General alignment comes out as left, in heading and body cells alike.
    Q_UNUSED(fixed);
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void FlexGrid::styleCell(int row, int col)
{
    // The alignments outlive columns taken away; a cell outside the grid has no item to style (an
    // item set there would belong to no one).
    if (!inGrid(row, col))
        return;
    QTableWidgetItem* it = item(row, col);
    if (it) {
        styleItem(it, row, col);
    } else if (isFixed(row, col)) {
        // Styled before it joins the grid, so that the views hear of the new cell once.
        it = new QTableWidgetItem();
        styleItem(it, row, col);
        setItem(row, col, it);
    }
}

// The last row and column are exclusive and the range is cut to the grid: rows 0 to 3 and columns
// 2 to 3 style column 2 in rows 0, 1 and 2. An empty range does nothing.
void FlexGrid::styleCells(int firstRow, int lastRow, int firstCol, int lastCol)
{
    firstRow = std::max(firstRow, 0);
    firstCol = std::max(firstCol, 0);
    lastRow = std::min(lastRow, rowCount());
    lastCol = std::min(lastCol, columnCount());
    if (firstRow >= lastRow || firstCol >= lastCol)
        return;
    {
        // Told cell by cell, the views would work out where each of thousands of cells shows.
        const QSignalBlocker quiet(model());
        for (int r = firstRow; r < lastRow; ++r)
            for (int c = firstCol; c < lastCol; ++c)
                styleCell(r, c);
    }
    emit model()->dataChanged(model()->index(firstRow, firstCol), model()->index(lastRow - 1, lastCol - 1));
}

// Covers two strips of the new area, the heading rows and then the fixed columns below them. With
// one of each, growing from 2 to 5 rows leaves the first strip empty and styles column 0 of rows 2
// to 4 in the second.
void FlexGrid::styleFreshCells(int firstRow, int lastRow, int firstCol, int lastCol)
{
    styleCells(firstRow, std::min(lastRow, fixedRowCount), firstCol, lastCol);
    styleCells(std::max(firstRow, fixedRowCount), lastRow, firstCol, std::min(lastCol, fixedColCount));
}

// Sets background, flags and alignment from the grid's settings, so a colour or alignment given to
// a single cell is lost at the next restyling of it, for example by setBackColor or
// setColAlignment. Apply those after the grid's own settings. The text colour is not touched.
void FlexGrid::styleItem(QTableWidgetItem* it, int row, int col) const
{
    const bool fixed = isFixed(row, col);
    it->setBackground(fixed ? backColorFixed : backColor);
    if (fixed)
        it->setFlags(Qt::ItemIsEnabled);
    else
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The heading alignment goes by the row alone: a fixed column below the heading rows follows
    // its column's alignment.
    const bool fixedRow = row < fixedRowCount;
    const Alignment a = fixedRow ? fixedAlignments.value(col, AlignLeft) : colAlignments.value(col, AlignGeneral);
    it->setTextAlignment(qtAlignment(a, fixedRow));
}

void FlexGrid::restyleAll()
{
    styleCells(0, rowCount(), 0, columnCount());
}

void FlexGrid::setColWidthTwips(int col, int twips)
{
    setColumnWidth(col, TwipGeometry::px(twips));
}

int FlexGrid::colWidthTwips(int col) const
{
    return TwipGeometry::twips(columnWidth(col));
}

void FlexGrid::setRowHeightTwips(int row, int twips)
{
    // The grid hides heading rows, so their height is stored and applied to the heading view
    // instead of to the grid's own row.
    if (row < fixedRowCount) {
        fixedRowHeights.insert(row, TwipGeometry::px(twips));
        updateFrozen();
        return;
    }
    setRowHeight(row, TwipGeometry::px(twips));
}

int FlexGrid::rowHeightTwips(int row) const
{
    return TwipGeometry::twips(row < fixedRowCount ? fixedRowPx(row) : rowHeight(row));
}

void FlexGrid::setDefaultRowHeightTwips(int twips)
{
    defaultRowHeight = twips;
    verticalHeader()->setDefaultSectionSize(TwipGeometry::px(twips));
    // Heading rows without a height of their own use the default, so the strip may have to grow or
    // shrink with it.
    updateFrozen();
}

void FlexGrid::applyColAlignment(int col)
{
    styleCells(0, rowCount(), col, col + 1);
}

// The column count is set first, because alignments and texts for columns that do not exist are
// ignored. The heading row must exist already, or the headings are dropped in the same way.
void FlexGrid::setColumns(const QList<Column>& columns, int headingRow)
{
    setCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        setColWidthTwips(c, columns.at(c).width);
        setColAlignment(c, columns.at(c).alignment);
        setTextMatrix(headingRow, c, columns.at(c).heading);
    }
}

int FlexGrid::columnsWidth(const QList<Column>& columns)
{
    int width = 0;
    for (const Column& column : columns)
        width += column.width;
    return width;
}

void FlexGrid::setColAlignment(int col, Alignment alignment)
{
    if (col < 0 || col >= colAlignments.size())
        return;
    colAlignments[col] = alignment;
    applyColAlignment(col);
}

// A negative column means all columns.
void FlexGrid::setFixedAlignment(int col, Alignment alignment)
{
    for (int c = 0; c < fixedAlignments.size(); ++c)
        if (col < 0 || c == col) {
            fixedAlignments[c] = alignment;
            applyColAlignment(c);
        }
}

void FlexGrid::setCellAlignment(int row, int col, Alignment alignment)
{
    if (inGrid(row, col))
        cell(row, col)->setTextAlignment(qtAlignment(alignment, isFixed(row, col)));
}

void FlexGrid::setBackColor(const QColor& color)
{
    backColor = color;
    restyleAll();
}

void FlexGrid::setBackColorFixed(const QColor& color)
{
    backColorFixed = color;
    restyleAll();
}

void FlexGrid::setBackColorBkg(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

// Also chooses the colour of selected text, so a call of setForeColorSel has to follow this one to
// have effect.
void FlexGrid::setBackColorSel(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Highlight, color);
    p.setColor(QPalette::Inactive, QPalette::Highlight, color);
    setPalette(p);
    // Selected text stays readable: black on a light selection colour, white on a dark one.
    setForeColorSel(color.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white));
}

void FlexGrid::setForeColorSel(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::HighlightedText, color);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, color);
    setPalette(p);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    if (inGrid(row, col))
        cell(row, col)->setBackground(color);
}

// A cell without an item answers with the colour the grid's settings give it.
QColor FlexGrid::cellBackColor(int row, int col) const
{
    const QTableWidgetItem* it = cellAt(row, col);
    return it ? it->background().color() : (isFixed(row, col) ? backColorFixed : backColor);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color)
{
    if (inGrid(row, col))
        cell(row, col)->setForeground(color);
}

void FlexGrid::setHighLight(HighLightMode mode)
{
    setSelectionMode(mode == HighLightNever ? QAbstractItemView::NoSelection
                                            : QAbstractItemView::ContiguousSelection);
}

int FlexGrid::row() const
{
    return currentRow();
}

int FlexGrid::col() const
{
    return currentColumn();
}

void FlexGrid::setRow(int r)
{
    // With no current cell the column is -1, and 0 is taken in its place so that the move is not
    // refused.
    setCurrent(r, std::max(0, col()));
}

void FlexGrid::setCol(int c)
{
    setCurrent(std::max(0, row()), c);
}

void FlexGrid::setCurrent(int r, int c)
{
    if (r < 0 || c < 0 || r >= rowCount() || c >= columnCount())
        return;
    // Moves the current cell without changing the selection; a cell outside the grid is refused
    // above and the current one stays.
    setCurrentCell(r, c, QItemSelectionModel::NoUpdate);
}

int FlexGrid::rowSel() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    return ranges.isEmpty() ? row() : ranges.first().bottomRow();
}

int FlexGrid::colSel() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    return ranges.isEmpty() ? col() : ranges.first().rightColumn();
}

// The first corner becomes the current cell, and the corners may come in either order. With a
// negative second corner the old selection is cleared and only the current cell moves.
void FlexGrid::select(int row1, int col1, int row2, int col2)
{
    clearSelection();
    setCurrent(row1, col1);
    if (row2 >= 0 && col2 >= 0)
        setRangeSelected(QTableWidgetSelectionRange(std::min(row1, row2), std::min(col1, col2),
                                                    std::max(row1, row2), std::max(col1, col2)), true);
}

int FlexGrid::topRow() const
{
    // Position 0 is the top of the viewport, which lies below the heading rows, so this is the
    // first body row on show; an empty grid gives 0.
    return std::max(0, rowAt(0));
}

void FlexGrid::setTopRow(int r)
{
    if (inGrid(r, 0))
        scrollToItem(cell(r, 0), QAbstractItemView::PositionAtTop);
}

// Only widens. Columns of 300 pixels, a frame of 1 and a scroll bar of 16 need 300 + 2 + 16 = 318:
// a grid 250 wide grows to that, one 400 wide stays. The bar's room is counted even while the bar
// is not showing, unless it is switched off.
void FlexGrid::widenToColumns()
{
    int needed = horizontalHeader()->length() + 2 * frameWidth();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        needed += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    if (width() < needed)
        resize(needed, height());
}

int FlexGrid::cellTextWidth(const QString& text) const
{
    // The item delegate keeps a margin of the focus frame and a pixel on either side of the
    // text; the grid line takes one more. The text is laid out at fractional advances, and a
    // letter's ink may reach past its advance: it needs the whole pixels of the wider of the two.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int laidOut = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
    // With a focus margin of 2 the margin is 3: a text laid out at 40.2 pixels, its ink no wider,
    // counts as 41 and needs 41 + 6 + 1 = 48.
    return std::max(laidOut, QFontMetrics(font()).boundingRect(text).width()) + 2 * margin + 1;
}

void FlexGrid::mergeEqualCells(int r)
{
    int start = 0;
    // Runs one step past the last column so that a run reaching the edge is closed too. The texts
    // A, A, B and two empty ones give one span over columns 0 and 1; empty cells are not joined.
    // Both views get the span, since each keeps its own.
    for (int c = 1; c <= columnCount(); ++c) {
        if (c < columnCount() && textMatrix(r, c) == textMatrix(r, start) && !textMatrix(r, c).isEmpty())
            continue;
        if (c - start > 1) {
            setSpan(r, start, 1, c - start);
            frozen->setSpan(r, start, 1, c - start);
        }
        start = c;
    }
}

// Sorts the texts of whole rows and writes them back. Colours and alignments of single cells do
// not travel with the text but stay at their place. A range outside the grid or of fewer than two
// rows is left as it is.
void FlexGrid::sortRows(int firstRow, int lastRow, int col1, int col2, SortMode mode)
{
    if (firstRow < 0 || lastRow >= rowCount() || firstRow >= lastRow)
        return;
    QList<QStringList> rowsText;
    for (int r = firstRow; r <= lastRow; ++r) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells.append(textMatrix(r, c));
        rowsText.append(cells);
    }
    // A mode other than the two named here sorts as generic.
    const RowSort::Mode rowMode = mode == SortNumericAscending ? RowSort::Numeric
        : mode == SortStringAscending ? RowSort::String : RowSort::Generic;
    RowSort::sort(rowsText, col1, col2, rowMode);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 0; c < columnCount(); ++c)
            setTextMatrix(r, c, rowsText.at(r - firstRow).at(c));
}

QString FlexGrid::clipText(int row1, int col1, int row2, int col2) const
{
    QStringList lines;
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r) {
        QStringList cells;
        for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
            cells.append(textMatrix(r, c));
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\r'));
}

// Joins the selected cells into lines of tabbed text. The rows and columns touched by the
// selection form a table in which a cell not selected leaves an empty field, so columns stay
// aligned: with cells (1,0), (1,1) and (3,1) selected, the second line starts with a tab, and row
// 2 is left out.
QString FlexGrid::selectionText() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return text();
    QList<int> rowList;
    QList<int> colList;
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            rowList.append(r);
        for (int c = range.leftColumn(); c <= range.rightColumn(); ++c)
            colList.append(c);
    }
    // Ranges may share rows or columns; sorted and without repeats, each gives one line or one
    // field.
    for (QList<int>* list : {&rowList, &colList}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    QStringList lines;
    for (const int r : std::as_const(rowList)) {
        QStringList cells;
        for (const int c : std::as_const(colList))
            cells.append(selectionModel()->isSelected(model()->index(r, c)) ? textMatrix(r, c) : QString());
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QStringLiteral("\r\n"));
}

// Empties the texts in the range, cut to the grid, and keeps the items with their style. Heading
// cells inside the range are emptied as well; clearCells spares them by starting past the fixed
// rows and columns.
void FlexGrid::clearRange(int row1, int col1, int row2, int col2)
{
    row1 = std::max(0, row1);
    col1 = std::max(0, col1);
    row2 = std::min(row2, rowCount() - 1);
    col2 = std::min(col2, columnCount() - 1);
    if (row1 > row2 || col1 > col2)
        return;
    {
        const QSignalBlocker quiet(model());
        for (int r = row1; r <= row2; ++r)
            for (int c = col1; c <= col2; ++c)
                if (QTableWidgetItem* it = item(r, c))
                    it->setText(QString());
    }
    emit model()->dataChanged(model()->index(row1, col1), model()->index(row2, col2));
}

void FlexGrid::clearCells()
{
    clearRange(fixedRowCount, fixedColCount, rowCount() - 1, columnCount() - 1);
}

void FlexGrid::addItem(const QString& tabText, int index)
{
    // A negative index, or one past the end, adds the row at the bottom.
    const int at = index < 0 || index > rowCount() ? rowCount() : index;
    insertRow(at);
    // A row put in among the headings shifts those below it, so which rows are hidden has to be
    // worked out again.
    if (at < fixedRowCount)
        updateFrozen();
    const QStringList cells = tabText.split(QLatin1Char('\t'));
    for (int c = 0; c < columnCount(); ++c) {
        // Missing fields become empty texts and surplus ones are dropped: two fields in a grid of
        // three columns leave the third cell empty.
        cell(at, c)->setText(cells.value(c));
        styleCell(at, c);
    }
}

void FlexGrid::removeItem(int r)
{
    if (r >= 0 && r < rowCount()) {
        removeRow(r);
        if (r < fixedRowCount)
            updateFrozen();
    }
}

// The rectangle is in the coordinates of the grid widget, frame and heading strip included, and
// not in those of its viewport; something laid over the cell has to be a child of the grid or map
// it further.
QRect FlexGrid::cellRect(int r, int c) const
{
    // The heading rows show in the view laid over the top margin, not in the grid's own viewport.
    const QAbstractItemView* view = r < hiddenFixedRows && !frozen->isHidden() ? frozen : this;
    const QRect inViewport = view->visualRect(model()->index(r, c));
    return inViewport.translated(view->viewport()->mapTo(this, QPoint()));
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    // The cell is found and stored before the base class acts on the press, which can move the
    // current cell and scroll: handlers of enterCell then already find the pressed cell, and
    // gridClick comes after the current cell has moved.
    const QModelIndex index = indexAt(event->position().toPoint());
    lastMouseRow = index.isValid() ? index.row() : -1;
    lastMouseCol = index.isValid() ? index.column() : -1;
    QTableWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid())
        emit gridClick(index.row(), index.column());
    // Sent for a press beside the cells too, with -1 for the row and the column.
    emit gridMouseDown(lastMouseRow, lastMouseCol, event->button(), event->modifiers());
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    lastMouseRow = index.isValid() ? index.row() : -1;
    lastMouseCol = index.isValid() ? index.column() : -1;
    QTableWidget::mouseMoveEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableWidget::mouseDoubleClickEvent(event);
    if (index.isValid())
        emit gridDblClick(index.row(), index.column());
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    // A key the input method converts or commits with moves no cell.
    if (ImeKakutei::imeKey(this, event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        // The base class would copy the current cell alone; this puts the whole selection on the
        // clipboard.
        ClipboardText::set(selectionText());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
