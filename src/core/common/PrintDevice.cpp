/*
 * Holds the device-independent half of printing: paper sizes, the text cursor, held texts and the
 * record of what was cut or could not be placed. printText() either draws at once or queues the
 * text while a hold is open, and the queue is drawn when the outermost hold is released. Derived
 * devices supply drawText() and finishDoc(), and endDoc() reaches the latter only after the cuts
 * have been accepted.
 */
#include "core/common/PrintDevice.h"

#include "core/common/FontSetup.h"

#include <QFontMetricsF>

#include <algorithm>
#include <utility>

void PrintDevice::setPaper(Paper paper, Orientation orientation)
{
    paperValue = paper;
    orientationValue = orientation;
}

double PrintDevice::paperWidthMm(Paper paper, Orientation orientation)
{
    // The last value of each chain is JIS B5, 182 by 257 mm.
    const double shortSide = paper == Paper::A4 ? 210 : paper == Paper::JisB4 ? 257 : paper == Paper::A5 ? 148 : 182;
    const double longSide = paper == Paper::A4 ? 297 : paper == Paper::JisB4 ? 364 : paper == Paper::A5 ? 210 : 257;
    return orientation == Orientation::Portrait ? shortSide : longSide;
}

double PrintDevice::paperHeightMm(Paper paper, Orientation orientation)
{
    // The height of one orientation is the width of the other: A4 portrait gives the landscape
    // width, 297.
    return paperWidthMm(paper, orientation == Orientation::Portrait ? Orientation::Landscape
                                                                    : Orientation::Portrait);
}

void PrintDevice::unplaced(const QString& what)
{
    // A blank name is stored as a space, because an empty unplacedValue means nothing was lost;
    // unplacedText() trims it away again.
    if (unplacedValue.isEmpty())
        unplacedValue = what.isEmpty() ? QStringLiteral(" ") : what;
}

QString PrintDevice::unplacedText() const
{
    if (unplacedValue.isEmpty())
        return QString();
    return QStringLiteral("「%1」を用紙の中に印刷できなかったため、印刷を中止しました。\n印刷位置の調整値を確認してください。")
        .arg(unplacedValue.trimmed());
}

bool PrintDevice::endDoc(QString* errorText)
{
    // Without cuts or without a notice set, the document ends unasked. A refusal returns before
    // finishDoc(), so no pages go out.
    if (!cutsValue.isEmpty() && cutNoticeValue && !cutNoticeValue(cutsValue)) {
        stoppedValue = true;
        if (errorText)
            *errorText = stoppedText();
        return false;
    }
    return finishDoc(errorText);
}

void PrintDevice::cut(const QString& what)
{
    // The subject is joined before the duplicate check, so the same cut under two subjects is kept
    // twice.
    const QString name = cutSubjectValue + what;
    if (!cutsValue.contains(name))
        cutsValue.append(name);
}

void PrintDevice::cutValue(const QString& value)
{
    cut(cutName(value));
}

QString PrintDevice::cutName(const QString& value)
{
    const QString text = value.trimmed();
    // A value of 20 characters shows its first 16 and "…"; one of exactly 16 shows whole.
    return QStringLiteral("「%1%2」").arg(text.left(CutNameLength), text.size() > CutNameLength ? QStringLiteral("…") : QString());
}

QString PrintDevice::cutText(const QStringList& cuts)
{
    return cutHeading() + QLatin1Char('\n') + cuts.join(QLatin1Char('\n'));
}

void PrintDevice::printText(const QString& text)
{
    if (holdsValue > 0)
        heldValue.append({text, currentXValue, currentYValue, fontNameValue, fontSizeValue, fontBoldValue,
                          fontItalicValue, wrapValue});
    else
        drawText(text, currentXValue, currentYValue);
    // The position moves on for a held text too, so code that prints under a hold sees the same
    // positions as without one.
    currentYValue += textHeight(text);
    currentXValue = 0;
}

void PrintDevice::forgetCuts(qsizetype count)
{
    if (count < cutsValue.size())
        cutsValue.resize(count);
}

qsizetype PrintDevice::holdTexts()
{
    ++holdsValue;
    // The queue's length now is the index of this hold's first text, which the caller passes back
    // to heldTexts() or dropTexts().
    return heldValue.size();
}

QStringList PrintDevice::heldTexts(qsizetype from) const
{
    QStringList out;
    for (qsizetype i = from; i < heldValue.size(); ++i)
        out.append(heldValue.at(i).text);
    return out;
}

void PrintDevice::releaseTexts()
{
    // An inner release leaves its texts queued, since an outer hold may still drop them.
    if (--holdsValue > 0)
        return;
    // Each text drawn with the font and wrap it was printed with; the device's own come back.
    const QList<HeldText> held = std::exchange(heldValue, {});
    const QString name = fontNameValue;
    const double size = fontSizeValue;
    const bool bold = fontBoldValue;
    const bool italic = fontItalicValue;
    const int wrap = wrapValue;
    for (const HeldText& h : held) {
        fontNameValue = h.fontName;
        fontSizeValue = h.fontSize;
        fontBoldValue = h.bold;
        fontItalicValue = h.italic;
        wrapValue = h.wrap;
        // Drawn directly at the stored place, so the current position stays where printing left
        // it.
        drawText(h.text, h.x, h.y);
    }
    fontNameValue = name;
    fontSizeValue = size;
    fontBoldValue = bold;
    fontItalicValue = italic;
    wrapValue = wrap;
}

void PrintDevice::dropTexts(qsizetype from)
{
    // min() keeps resize() from growing the queue with empty texts when from lies beyond its end.
    heldValue.resize(std::min(from, heldValue.size()));
    --holdsValue;
}

double PrintDevice::textWidth(const QString& text) const
{
    return FontSetup::textWidthTwips(fontNameValue, fontSizeValue, fontBoldValue, fontItalicValue, text);
}

double PrintDevice::textHeight(const QString& text) const
{
    Q_UNUSED(text);
    // The height depends on the font alone, so an empty text still advances one line.
    return FontSetup::lineHeightTwips(fontNameValue, fontSizeValue, fontBoldValue, fontItalicValue);
}
