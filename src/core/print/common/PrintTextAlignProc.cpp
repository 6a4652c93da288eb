/*
 * Prints one text around a vertical middle y, aligned to x or spread over a width. The font is set
 * on the device first, because every width and height is then measured in the device's current
 * font. The page comes from current(), so the device's calibration is not applied here; printAt
 * places each piece through the given offset.
 */
#include "core/print/common/PrintTextAlignProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/PrintPageModel.h"

#include <QStringList>

namespace {

float widthMm(const PrintDevice& device, const QString& text, float k)
{
    return float(device.textWidth(text)) / k;
}

void printAt(PrintDevice& device, const QString& text, float x, float y, const FormOffset& offset, float k)
{
    device.setCurrentX(offset.xTwips(x, k));
    device.setCurrentY(offset.yTwips(y, k));
    // An empty text still moves the device's current point.
    if (!text.isEmpty())
        device.printText(text);
}

// The characters without blanks, gathered into groups: "。" joins the group before it.
QStringList spreadGroups(const QString& text)
{
    QStringList groups;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QChar(0x3000))
            continue;
        // A "。" with no group before it starts its own.
        if (c == QChar(0x3002) && !groups.isEmpty())
            groups.last().append(c);
        else
            groups.append(QString(c));
    }
    return groups;
}

} // namespace

void PrintTextAlignProc(PrintDevice& device, const QString& fontName, float fontSize, PrintAlign align, float width,
                        const QString& text, float x, float y, const FormOffset& offset)
{
    const float k = PrintPageModel::current().TwipPerMm;
    device.setFontName(fontName);
    device.setFontSize(fontSize);
    const float dy = -(float(device.textHeight(text)) / k) / 2;
    const QStringList groups = align == PrintAlign::Spread ? spreadGroups(text) : QStringList();
    const int n = int(groups.join(QString()).size());
    // Fewer than two characters leave no gap to share and would make n - 1 zero or negative; the
    // text then prints from x with its blanks kept.
    if (align == PrintAlign::Spread && n < 2)
        align = PrintAlign::Left;
    switch (align) {
    case PrintAlign::Left: printAt(device, text, x, y + dy, offset, k); return;
    case PrintAlign::Centre: printAt(device, text, x - widthMm(device, text, k) / 2, y + dy, offset, k); return;
    case PrintAlign::Right: printAt(device, text, x - widthMm(device, text, k), y + dy, offset, k); return;
    case PrintAlign::Spread: break;
    // These print nothing, though the device's font has already been changed.
    case PrintAlign::DigitBox:
    case PrintAlign::LeftShifted:
    case PrintAlign::RightBytes: return;
    }
    // Three characters of 4 mm over a width of 20 give (20 - 12) / 2 = 4, so they start at 0, 8
    // and 16 and end at 20.
    const float gap = (width - widthMm(device, groups.join(QString()), k)) / float(n - 1);
    float dx = 0;
    for (const QString& group : groups) {
        printAt(device, group, x + dx, y + dy, offset, k);
        dx += widthMm(device, group, k) + gap;
    }
}
