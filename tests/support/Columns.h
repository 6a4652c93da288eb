#pragma once

#include <QList>
#include <QStringList>

class FlexGrid;

// One column of a table or a grid, to compare a column at a time.

// The field col of every row ("" for a row without it).
QStringList column(const QList<QStringList>& rows, int col);
// The cells of column col in every row of a grid below its heading row.
QStringList column(const FlexGrid* grid, int col);
