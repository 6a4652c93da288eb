/*
 * Cuts the two price tables down to the columns needed and prices a treatment line from them.
 * fromTables fills the grids, find searches them by code, and kakaku prefers the line's own cell
 * and falls back on the grid. Prices travel as text and become numbers only for the amount.
 */
#include "core/treatment/MiyazakiDataGrid.h"

#include "core/treatment/TensuText.h"
#include "core/treatment/TiryoLine.h"

namespace {
// A field the line lacks becomes an empty text, so a row has as many cells as fields were asked
// for.
QStringList pick(const QString& line, std::initializer_list<int> fields)
{
    const QStringList parts = line.split(QLatin1Char('\''));
    QStringList row;
    for (const int f : fields)
        row.append(parts.value(f));
    return row;
}

// A cell of a line, or where it is empty the table's value as the number text the cell is given.
std::optional<QString> cellOrTable(const QString& cell, const std::optional<QString>& table)
{
    if (!cell.isEmpty())
        return cell;
    if (!table)
        return std::nullopt;
    return TensuText::number(float(TensuText::value(*table)));
}
}

MiyazakiDataGrid MiyazakiDataGrid::fromTables(const QStringList& yakkaMiyazakiTable,
                                              const QStringList& sinryoMiyazakiTable)
{
    MiyazakiDataGrid grid;
    for (const QString& line : yakkaMiyazakiTable)
        grid.Yakka.append(pick(line, {2, 5, 8}));
    for (const QString& line : sinryoMiyazakiTable)
        grid.Sinryo.append(pick(line, {1, 5}));
    return grid;
}

// No value means that no row has the code; a row whose cell is empty still returns its empty text.
std::optional<QString> MiyazakiDataGrid::find(const QList<QStringList>& rows, const QString& code, int column)
{
    for (const QStringList& row : rows) {
        if (row.value(0) == code)
            return row.value(column);
    }
    return std::nullopt;
}

std::optional<QString> MiyazakiDataGrid::yakkaTanka(const QString& yakuhinCode) const
{
    return find(Yakka, yakuhinCode, 2);
}

std::optional<QString> MiyazakiDataGrid::sinryoBTen(const QString& sinryoCode) const
{
    return find(Sinryo, sinryoCode, 1);
}

MiyazakiDataGrid::Kakaku MiyazakiDataGrid::kakaku(const TiryoLine& line) const
{
    Kakaku k;
    if (const QString& code = line.text(TiryoLine::YakuhinCode); !code.isEmpty()) {
        k.tanka = cellOrTable(line.text(TiryoLine::MiyazakiYakka), yakkaTanka(code));
        if (k.tanka) {
            const float unit = float(TensuText::value(*k.tanka));
            const double suryo = TensuText::value(line.text(TiryoLine::Suryo));
            // The product is formed in double, narrowed to float and only then rounded: 12.5 yen
            // times 3 is 37.5 and counts as 38.
            k.kingaku = float(TensuText::value(TensuText::whole(float(double(unit) * suryo))));
        }
    }
    // Independent of the drug part: a line with both codes gets its unit price, amount and B
    // points.
    if (const QString& code = line.text(TiryoLine::SinryoCode); !code.isEmpty())
        k.bTen = cellOrTable(line.text(TiryoLine::MiyazakiBTen), sinryoBTen(code));
    return k;
}
