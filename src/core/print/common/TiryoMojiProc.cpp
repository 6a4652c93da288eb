/*
 * Breaks a treatment text into lines by a byte budget and prints up to three of them around y.
 * lines chooses the breaks, placed gives each line its size and height, and print draws them and
 * names a cut text on the device. The print that takes content, standard and quantity first lets
 * TiryoLineText decide whether the standard is shown, then hands the chosen text to the other
 * print.
 */
#include "core/print/common/TiryoMojiProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/Kinsoku.h"
#include "core/print/common/LineBytes.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/TiryoLineSetProc.h"

namespace {

using MojiFont::Mincho;
using PrintAlign::Left;

// The length of the character at i: a character outside the basic plane is a pair of halves that
// never part.
qsizetype charLength(const QString& text, qsizetype i)
{
    // The bounds test gives a high half at the very end of the text length 1, so a step never runs
    // past the end.
    return text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
}

} // namespace

namespace {

// The lines by the count: a line after the first (and the first one of a text that goes on from an
// earlier line, continued) does not count its first character.
QStringList countedLines(const QString& text, int lineBytes, bool continued)
{
    return Kinsoku::lines(text, [&text, lineBytes, continued](qsizetype start) {
        // The uncounted first character is passed over before the count starts, so such a line
        // holds that character plus up to lineBytes bytes more.
        qsizetype end = start > 0 || continued ? start + charLength(text, start) : start;
        float count = 0;
        while (end < text.size()) {
            const qsizetype n = charLength(text, end);
            count += LineBytes(QStringView(text).mid(end, n));
            if (count > float(lineBytes))
                break;
            end += n;
        }
        return end;
    });
}

} // namespace

QStringList TiryoMojiProc::lines(const QString& text, int lineBytes)
{
    const QStringList counted = countedLines(text, lineBytes, false);
    const QStringList printed = Kinsoku::printedLines(
        text, [&text, lineBytes](const QString& t) { return countedLines(t, lineBytes, t.size() < text.size()); },
        [lineBytes](const QString& line) { return PrintedBytes(line) <= float(lineBytes); });
    // The breaks checked against PrintedBytes are used only when they cost no extra line: with
    // three counted lines and four printed ones, the counted ones stay, which keeps the text
    // within the row.
    return printed.size() <= counted.size() ? printed : counted;
}

QList<TiryoMojiProc::Line> TiryoMojiProc::placed(const QString& text, float y, const MojiTiryo& style)
{
    const QStringList l = lines(text, style.lineBytes);
    // A single line longer than longBytes takes its own size, size1Long, instead of size1.
    if (l.size() == 1)
        return {{l.at(0), ByteLenProc(l.at(0)) > style.longBytes ? style.size1Long : style.size1, y}};
    if (l.size() == 2)
        return {{l.at(0), style.size2, y - style.up2}, {l.at(1), style.size2, y + style.down2}};
    // Lines from the fourth on are dropped here without notice; print counts the lines again to
    // report them.
    return {{l.at(0), style.size3, y - style.step3}, {l.at(1), style.size3, y}, {l.at(2), style.size3, y + style.step3}};
}

void TiryoMojiProc::print(PrintDevice& device, const QString& text, float x, float y, const MojiTiryo& style)
{
    // Held until the end of the function, so the lines print as one wrapped value.
    const PrintWrap wrap(device);
    for (const Line& line : placed(text, y, style))
        MojiPrintProc(device, line.text, line.size, Mincho, x, line.y, Left);
    if (lines(text, style.lineBytes).size() > 3)
        device.cutValue(text);
}

void TiryoMojiProc::print(PrintDevice& device, const QString& content, const QString& standard,
                          const QString& quantity, float x, float y, const MojiTiryo& style)
{
    const QString shown = TiryoLineText(content, standard, quantity, style.lineBytes);
    print(device, shown, x, y, style);
    const QString full = TiryoLineText(content, standard, quantity);
    // If the shown text itself runs past three lines, the call above has already named it as cut.
    // The full text is therefore named only when leaving out the standard was the sole loss, which
    // avoids reporting one row twice.
    if (shown != full && lines(shown, style.lineBytes).size() <= 3)
        device.cutValue(full);
}
