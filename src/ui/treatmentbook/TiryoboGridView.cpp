/*
 * Mirrors a TiryoboBook into a FlexGrid without changing the book. setUp() prepares columns, fonts
 * and colours and has to run before layout(), which then brings texts, row heights, cell colours
 * and selection up to date. The book is held by reference and the grid by plain pointer, so both
 * must outlive their use here. Row 0 is the heading; the book's rows are handled from 1.
 */
#include "ui/treatmentbook/TiryoboGridView.h"

#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/treatmentbook/TiryoboBook.h"
#include "core/treatmentbook/TiryoboLayout.h"

#include "ui/common/FlexGrid.h"

namespace {
const QColor TiryoboEndColor(100, 170, 33);
}

const QColor TiryoboGridView::MarkColor(220, 255, 220);

TiryoboGridView::TiryoboGridView(FlexGrid* grid, const TiryoboBook& book, bool partner)
    : gridValue(grid), book(book), partner(partner)
{
}

void TiryoboGridView::setUp()
{
    FlexGrid* g = gridValue;
    g->setFont(FontSetup::font(QStringLiteral("ＭＳ Ｐゴシック"), TiryoboLayout::GridFontPoints));
    g->setCols(TiryoboRow::ColCount);
    g->setRows(book.rowCount());
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setWordWrap(true);
    g->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    g->setBackColorBkg(SharedState::get().ColorSet.BaseBackColor);
    g->setBackColorSel(partner ? QColor(223, 235, 239) : QColor(255, 255, 192));
    g->setForeColorSel(Qt::black);
    g->setFixedAlignment(-1, FlexGrid::AlignCenter);
    g->setRowHeightTwips(0, partner ? TiryoboLayout::LineTwips : 270);
    g->setDefaultRowHeightTwips(270);
    for (int c = 0; c < TiryoboRow::ColCount; ++c) {
        const TiryoboLayout::Column& column = TiryoboLayout::columns().at(c);
        g->setColWidthTwips(c, column.width);
        g->setColAlignment(c, column.centred ? FlexGrid::AlignCenter : FlexGrid::AlignLeft);
        // The partner's grid gets no heading texts, and its row 0 has a different height above.
        if (!partner)
            g->setTextMatrix(0, c, QString::fromUtf16(column.heading));
    }
}

void TiryoboGridView::showTexts()
{
    FlexGrid* g = gridValue;
    if (g->rows() != book.rowCount())
        g->setRows(book.rowCount());
    for (int r = 1; r < book.rowCount(); ++r) {
        for (int c = 0; c < TiryoboRow::ColCount; ++c) {
            const QString& text = book.row(r).at(c);
            // Writing just the cells that differ avoids needless grid updates; paint() does the
            // same with colours.
            if (g->textMatrix(r, c) != text)
                g->setTextMatrix(r, c, text);
        }
    }
}

void TiryoboGridView::setHeight(int r)
{
    if (book.validRow(r))
        gridValue->setRowHeightTwips(r, TiryoboLayout::rowHeightTwips(book.row(r)));
}

void TiryoboGridView::layout(Mode mode, int selRow)
{
    FlexGrid* g = gridValue;
    // Updates stay off until the end so that the intermediate steps are not drawn one by one.
    g->setUpdatesEnabled(false);
    // Comes first because it brings the row count into line with the book, and the steps below
    // address those rows.
    showTexts();
    if (mode == Mode::SelectedRow)
        setHeight(selRow);
    if (mode == Mode::AllRows) {
        for (int r = 1; r < book.rowCount(); ++r)
            setHeight(r);
    }
    // Remembered so that painting and selecting do not move the view; AllRows replaces it with the
    // last dated row if there is one.
    const int top = g->topRow();
    paint();
    select(selRow);
    if (mode == Mode::AllRows && book.lastDateRow() > 0)
        g->setTopRow(book.lastDateRow());
    else
        g->setTopRow(top);
    g->setUpdatesEnabled(true);
}

void TiryoboGridView::paint()
{
    for (int r = 1; r < book.rowCount(); ++r) {
        const TiryoboRow& row = book.row(r);
        for (int c = 1; c < TiryoboRow::ColCount; ++c) {
            // An end row is coloured across and takes precedence over a mark. A marked row is
            // green from column 1 through Taion and white after it; column 0 is not painted.
            const QColor color = row.isEnd() ? TiryoboEndColor : row.marked && c <= TiryoboRow::Taion ? MarkColor : QColor(Qt::white);
            if (gridValue->cellBackColor(r, c) != color)
                gridValue->setCellBackColor(r, c, color);
        }
    }
}

void TiryoboGridView::select(int selRow)
{
    // An invalid row number is the way to show no selection.
    if (book.validRow(selRow))
        gridValue->select(selRow, 0, selRow, TiryoboRow::ColCount - 1);
    else
        gridValue->clearSelection();
}

int TiryoboGridView::RowFromYProc(int y) const
{
    // A negative result from rowAt() becomes 0, the heading's index, so callers can treat 0 as no
    // row.
    return std::max(0, gridValue->rowAt(y));
}
