#include "core/print/common/TextWrapProc.h"

#include "core/common/PrintDevice.h"
#include "core/common/PrintPageModel.h"

QStringList TextWrapProc(PrintDevice& device, float fontSize, float width, const QString& text)
{
    const float k = PrintPageModel::current().TwipPerMm;
    device.setFontSize(fontSize);
    QStringList lines{QString()};
    for (const QChar c : text) {
        const float w = float(device.textWidth(lines.last())) / k + float(device.textWidth(QString(c))) / k;
        if (w >= width)
            lines.append(QString(c));
        else
            lines.last().append(c);
    }
    return lines;
}
