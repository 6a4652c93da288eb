#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TiryoLine;

// The two Miyazaki price tables as the chart editor holds them, one row per table line in
// table order:
//   drugs (DataGrid(0)): drug code (field 2), base quantity (field 5), unit price in yen (field 8)
//   fee codes (DataGrid(1)): fee code (field 1), B points (field 5)
class MiyazakiDataGrid
{
public:
    QList<QStringList> Yakka;
    QList<QStringList> Sinryo;

    static MiyazakiDataGrid fromTables(const QStringList& yakkaMiyazakiTable, const QStringList& sinryoMiyazakiTable);

    // The unit price text of the first row whose code equals the drug code exactly.
    std::optional<QString> yakkaTanka(const QString& yakuhinCode) const;
    // The B points text of the first row whose code equals the fee code exactly.
    std::optional<QString> sinryoBTen(const QString& sinryoCode) const;

    // What a coded treatment line counts, as the totals count it and a certificate prints it.
    // The unit price and the B points are the line's own cells when they hold a text, else the
    // table's for its codes as a plain number text (no rounding: a price of 12.5 yen stays 12.5),
    // the text the totals give the empty cell, so that the line counts the same however often
    // they run; none without a code, or with a code the table lacks. The drug amount is the unit
    // price times the quantity in single precision rounded to whole yen (halves away from zero);
    // 0 without a unit price or where the amount is past a number (ValueReader::NumberLimit).
    struct Kakaku
    {
        std::optional<QString> tanka;
        std::optional<QString> bTen;
        float kingaku = 0;
    };
    Kakaku kakaku(const TiryoLine& line) const;

private:
    static std::optional<QString> find(const QList<QStringList>& rows, const QString& code, int column);
};
