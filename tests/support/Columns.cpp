/*
 * Picks one column out of a table's rows, or a grid's rows from row 1 on, in row order.
 */
#include "Columns.h"

#include "ui/common/FlexGrid.h"

QStringList column(const QList<QStringList>& rows, int col)
{
    QStringList out;
    for (const QStringList& r : rows)
        out.append(r.value(col));
    return out;
}

QStringList column(const FlexGrid* grid, int col)
{
    QStringList out;
    for (int r = 1; r < grid->rows(); ++r)
        out.append(grid->textMatrix(r, col));
    return out;
}
