/*
 * Measures how far each line could run and leaves the final choice of the break to Kinsoku::lines.
 */
#include "core/print/common/TextWrapProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/Kinsoku.h"
#include "core/print/common/PrintPageModel.h"

QStringList TextWrapProc(PrintDevice& device, float fontSize, float width, const QString& text)
{
    const float k = PrintPageModel::current().TwipPerMm;
    device.setFontSize(fontSize);
    return Kinsoku::lines(text, [&](qsizetype start) {
        float w = 0;
        qsizetype end = start;
        for (; end < text.size(); ++end) {
            // Widths are added character by character, and a sum exactly equal to width already
            // ends the line. If the first character is too wide, end equals start.
            w += float(device.textWidth(QString(text.at(end)))) / k;
            if (w >= width)
                break;
        }
        return end;
    });
}
