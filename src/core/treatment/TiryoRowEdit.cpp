/*
 * Edits the fixed array of seven rows in place; row numbers count from 1 and array indexes from 0,
 * hence the r - 1.
 */
#include "core/treatment/TiryoRowEdit.h"

#include <QRegularExpression>
#include <QStringList>

void TiryoRowEdit::deleteRow(Rows& rows, int r)
{
    rows.at(r - 1) = TiryoLine();
}

bool TiryoRowEdit::insertRow(Rows& rows, int r)
{
    if (!rows.at(RowCount - 1).isEmpty())
        return false;
    // Going from the bottom up copies each row before it is overwritten: with r = 3, row 6 moves
    // to 7 first and row 3 to 4 last.
    for (int i = RowCount - 1; i >= r; --i)
        rows.at(i) = rows.at(i - 1);
    rows.at(r - 1) = TiryoLine();
    return true;
}

void TiryoRowEdit::closeUp(Rows& rows)
{
    Rows out;
    int n = 0;
    for (const TiryoLine& line : rows) {
        if (!line.isEmpty())
            out.at(n++) = line;
    }
    rows = out;
}

void TiryoRowEdit::clear(Rows& rows)
{
    rows.fill(TiryoLine());
}

QString TiryoRowEdit::clipText(const Rows& rows, int r)
{
    return (QStringList{QString::number(r)} + rows.at(r - 1).cells()).join(QLatin1Char('\t'));
}

void TiryoRowEdit::paste(Rows& rows, int r, const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList pieces = text.split(lineEnd).value(0).split(QLatin1Char('\t'));
    TiryoLine& line = rows.at(r - 1);
    // Piece 0 is the row number, so piece c belongs to column c. An empty piece clears its cell.
    for (int c = 1; c <= TiryoLine::ColumnCount && c < pieces.size(); ++c)
        line.setText(c, pieces.at(c));
}
