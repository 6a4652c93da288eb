#include "TextWrapProc.h"

#include "Kinsoku.h"

#include "common/PrintDevice.h"
#include "common/PrintPageModel.h"

QStringList TextWrapProc(PrintDevice& device, float fontSize, float width, const QString& text)
{
    const float k = PrintPageModel::current().TwipPerMm;
    device.setFontSize(fontSize);
    return Kinsoku::lines(text, [&](qsizetype start) {
        float w = 0;
        qsizetype end = start;
        for (; end < text.size(); ++end) {
            w += float(device.textWidth(QString(text.at(end)))) / k;
            if (w >= width)
                break;
        }
        return end;
    });
}
