/*
 * Turns a treatment-book row into one line of text and back. Both forms replace the apostrophes
 * inside the cells before "'" serves as a mark, between cells in the buffer and for line breaks on
 * the clipboard.
 */
#include "core/treatmentbook/IbaragiDayCopyBuffer.h"

#include "core/common/SharedUtil.h"
#include "core/treatmentbook/TiryoboRow.h"

#include <QRegularExpression>

namespace {
using SharedChar::Quote;
using SharedChar::Sep;
}

QString IbaragiDayCopyBuffer::bufferLine(const TiryoboRow& row)
{
    QStringList cells;
    for (const QString& cell : row.cells)
        cells.append(SharedUtil::KaigyoDelProc(cell).replace(Sep, Quote));
    return cells.join(Sep);
}

TiryoboRow IbaragiDayCopyBuffer::bufferRow(const QString& line)
{
    return TiryoboRow::fromCells(line.split(Sep));
}

QString IbaragiDayCopyBuffer::clipText(const TiryoboRow& row)
{
    // CR LF stands first in the pattern so that it becomes one "'" and not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n|\t"));
    QStringList cells;
    for (const QString& cell : row.cells) {
        QString c = cell;
        c.replace(Sep, Quote);
        c.replace(breaks, QString(Sep));
        cells.append(c);
    }
    return cells.join(QLatin1Char('\t'));
}

TiryoboRow IbaragiDayCopyBuffer::clipRow(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // Cutting at the first line break loses nothing of a copied row, as clipText() leaves none.
    QStringList cells = text.split(lineEnd).value(0).split(QLatin1Char('\t'));
    for (QString& cell : cells)
        cell.replace(Sep, QStringLiteral("\r\n"));
    return TiryoboRow::fromCells(cells);
}
