#include "core/print/common/GyoWakePrint.h"

#include "core/common/ByteLenProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/Kinsoku.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/TextWrapProc.h"

#include <algorithm>

int GyoWakePrint(PrintDevice& device, const QString& text, float x, float y0, int chars, float pitch, float size,
                 MojiFont::Number fontNumber, PrintAlign align, GyoWakeCount count)
{
    QStringList lines = GyoWakeLines(text, chars, count);
    // When the conversion made the text longer and the last cut took its last character, an
    // empty line follows (and counts).
    const qsizetype n = GyoWakeLength(text, count);
    if (n > chars && text.size() < n && !lines.isEmpty() && ByteLenProc(lines.constLast()) >= 2 * chars)
        lines.append(QString());
    const PrintWrap wrap(device);
    for (int i = 0; i < lines.size(); ++i)
        MojiPrintProc(device, lines.at(i), size, fontNumber, x, y0 + pitch * float(i), align);
    return int(lines.size());
}

namespace {

bool linesWithin(PrintDevice& device, const QStringList& lines, float width)
{
    const float k = PrintPageModel::current().TwipPerMm;
    for (const QString& line : lines) {
        if (float(device.textWidth(line)) / k > width)
            return false;
    }
    return true;
}

// TextWrapProc without the empty first line it leaves before a character wider than the box.
QStringList measuredLines(PrintDevice& device, float size, float width, const QString& text)
{
    QStringList lines = TextWrapProc(device, size, width, text);
    if (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    return lines;
}

} // namespace

GyoWakeFit GyoWakeFitLines(PrintDevice& device, const QString& text, int chars, float size, MojiFont::Number fontNumber, float width,
                           const std::function<bool(int lines, float size)>& fits)
{
    const QString shown = SharedUtil::Trim(text);
    if (shown.isEmpty())
        return {{}, size, false};
    device.setFontName(MojiFont::face(fontNumber));
    device.setFontBold(false);
    device.setFontItalic(false);
    device.setFontSize(size);
    // Mended by the printed width: the count takes a run of letters for longer than it prints.
    const QStringList lines = Kinsoku::printedLines(
        shown, [chars](const QString& t) { return GyoWakeLines(t, chars); },
        [&](const QString& line) { return linesWithin(device, {line}, width); });
    if (linesWithin(device, lines, width) && fits(int(lines.size()), size))
        return {lines, size, false};
    // Whole quarter points from size down, so that the sizes tried do not drift.
    for (int step = 0;; ++step) {
        const float s = std::max(MojiFitMinSize, size - MojiFitCellStep * float(step));
        QStringList measured = measuredLines(device, s, width, shown);
        if (fits(int(measured.size()), s))
            return {measured, s, false};
        if (s <= MojiFitMinSize) {
            while (!measured.isEmpty() && !fits(int(measured.size()), s))
                measured.removeLast();
            return {measured, s, true};
        }
    }
}

GyoWakeFit GyoWakeBoxPrint(PrintDevice& device, const QString& text, float left, float right, float y0, float bottom,
                           int chars, float pitch, float size, MojiFont::Number fontNumber)
{
    // MojiPrintProc puts the top of a line size / 6 mm above its y; its type reaches one em down.
    const auto below = [](float s) { return -s / 6 + s * 25.4f / 72; };
    const GyoWakeFit fit =
        GyoWakeFitLines(device, text, chars, size, fontNumber, right - left, [&](int lines, float s) {
            return y0 + float(lines - 1) * pitch * s / size + below(s) <= bottom;
        });
    const float p = pitch * fit.size / size;
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < fit.lines.size(); ++i)
        MojiPrintProc(device, fit.lines.at(i), fit.size, fontNumber, left, y0 + p * float(i), PrintAlign::Left);
    if (fit.cut)
        device.cutValue(text);
    return fit;
}
