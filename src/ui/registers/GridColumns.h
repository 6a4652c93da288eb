#pragma once

#include "ui/common/FlexGrid.h"

#include <QList>

// The columns of a grid of the master register windows: heading in row 0, width in twips and the
// alignment of the cells; the headings centred, the heading row 300 twips high.
class GridColumns
{
public:
    static void apply(FlexGrid* grid, const QList<FlexGrid::Column>& columns);
};
