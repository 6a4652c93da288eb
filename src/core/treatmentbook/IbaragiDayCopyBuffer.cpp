#include "IbaragiDayCopyBuffer.h"

#include "TiryoboRow.h"
#include "common/SharedUtil.h"

#include <QRegularExpression>

namespace {
const QChar DaySep = QLatin1Char('\'');
const QChar DayQuote = QChar(0x2019);
}

QString IbaragiDayCopyBuffer::bufferLine(const TiryoboRow& row)
{
    QStringList cells;
    for (const QString& cell : row.cells)
        cells.append(SharedUtil::KaigyoDelProc(cell).replace(DaySep, DayQuote));
    return cells.join(DaySep);
}

TiryoboRow IbaragiDayCopyBuffer::bufferRow(const QString& line)
{
    return TiryoboRow::fromCells(line.split(DaySep));
}

QString IbaragiDayCopyBuffer::clipText(const TiryoboRow& row)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n|\t"));
    QStringList cells;
    for (const QString& cell : row.cells) {
        QString c = cell;
        c.replace(DaySep, DayQuote);
        c.replace(breaks, QString(DaySep));
        cells.append(c);
    }
    return cells.join(QLatin1Char('\t'));
}

TiryoboRow IbaragiDayCopyBuffer::clipRow(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList cells = text.split(lineEnd).value(0).split(QLatin1Char('\t'));
    for (QString& cell : cells)
        cell.replace(DaySep, QStringLiteral("\r\n"));
    return TiryoboRow::fromCells(cells);
}
