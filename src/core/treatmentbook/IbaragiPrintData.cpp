/*
 * Spreads the date and the calving text of one row over the fixed positions of the printout, using
 * the piece functions of BunbenInfoText.
 */
#include "core/treatmentbook/IbaragiPrintData.h"

#include "core/treatmentbook/BunbenInfoText.h"
#include "core/treatmentbook/TiryoboRow.h"

QStringList IbaragiPrintData::build(const TiryoboRow& row)
{
    QStringList data(Count);
    data[0] = row.at(TiryoboRow::Hiduke);
    QString text = row.at(TiryoboRow::Bunben);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    const QStringList parts = BunbenInfoText::pieces(text);
    if (parts.size() < 2)
        return data;
    for (int k = 1; k <= 6 && k < parts.size(); ++k)
        data[k] = BunbenInfoText::pieceValue(parts.at(k));
    data[8] = BunbenInfoText::remark(BunbenInfoText::pieceValue(parts.value(7)), &data[7]);
    // Piece 7 has filled two elements, 7 and 8, so the twin's pieces 8 to 10 move up to 9 to 11.
    for (int k = 8; k <= 10 && parts.size() > 8 && k < parts.size(); ++k)
        data[k + 1] = BunbenInfoText::pieceValue(parts.at(k));
    return data;
}
