/*
 * Decides what a click on a treatment cell opens and checks the number typed as a correction.
 */
#include "core/treatment/TiryoSyusei.h"

#include "core/treatment/TensuText.h"

TiryoSyusei::Click TiryoSyusei::click(Ken ken, int column)
{
    if (!TiryoLine::isMiyazaki(ken))
        return column >= 5 && column <= 7 ? Click::Manual : Click::Panel;
    if (column <= 1)
        return Click::Panel;
    // Unit price and B points are in columns 7 and 8 here, so columns 2 to 6 open the code entry.
    return column >= 7 ? Click::Manual : Click::Code;
}

std::optional<QString> TiryoSyusei::bpointValue(const QString& bpointOut, QString* message)
{
    const std::optional<QString> number = TensuText::typedNumber(bpointOut);
    if (!number && message)
        *message = QStringLiteral("数値を入力してください。");
    return number;
}
