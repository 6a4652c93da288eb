/*
 * Gives the register grids one shared heading look over their own columns.
 */
#include "ui/registers/GridColumns.h"

void GridColumns::apply(FlexGrid* grid, const QList<FlexGrid::Column>& columns)
{
    grid->setColumns(columns);
    grid->setRowHeightTwips(0, 300);
    grid->setFixedAlignment(-1, FlexGrid::AlignCenter);
}
