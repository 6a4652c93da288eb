#include "core/print/common/WrapBoxPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/Kinsoku.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SlotFit.h"

#include <QList>
#include <algorithm>

namespace {

bool fitsWidth(PrintDevice& device, const QStringList& lines, float width)
{
    const float k = PrintPageModel::current().TwipPerMm;
    for (const QString& line : lines) {
        if (float(device.textWidth(line)) / k > width)
            return false;
    }
    return true;
}

// The lines of each paragraph at size s: the width in characters grows as the size shrinks, and
// narrows until every line fits the box. No run of a number or code that the box's width holds
// is parted (Kinsoku::printedLines, measured as printed).
QList<QStringList> paragraphLines(PrintDevice& device, const QStringList& paragraphs, const WrapBox& box,
                                  const WrapBoxStyle& style, float s)
{
    device.setFontName(MojiFont::face(style.fontNumber));
    device.setFontSize(s);
    const auto holds = [&device, &box](const QString& line) { return fitsWidth(device, {line}, box.right - box.x); };
    QList<QStringList> cut;
    for (int chars = std::max(1, int(float(style.chars) * style.size / s));; --chars) {
        cut.clear();
        QStringList all;
        const auto rule = [&style, chars](const QString& text) { return style.lines(text, chars); };
        for (const QString& paragraph : paragraphs) {
            QStringList lines = paragraph.isEmpty() ? QStringList() : Kinsoku::printedLines(paragraph, rule, holds);
            lines.removeAll(QString());
            if (!lines.isEmpty())
                cut.append(lines);
            all += lines;
        }
        if (chars <= 1 || fitsWidth(device, all, box.right - box.x))
            return cut;
    }
}

} // namespace

WrapBoxResult WrapBoxPrintProc(PrintDevice& device, const QStringList& paragraphs, const WrapBox& box,
                               const WrapBoxStyle& style)
{
    WrapBoxResult result;
    const float minScale = std::min(1.0f, MojiSlot::FloorSize / style.size);
    // The layout printed is the last one laid out: its size and where it ended are the result's.
    result.whole = SlotFit::fitPrint(device, box.bottom, minScale, [&](MojiSlot& slot) {
        const float s = slot.size(style.size);
        const float pitch = std::max(slot.pitch(style.pitch), MojiSlot::apartPitch(s));
        float y = box.y;
        bool first = true;
        for (const QStringList& lines : paragraphLines(device, paragraphs, box, style, s)) {
            if (!first)
                y += style.gap * pitch;
            first = false;
            const PrintWrap wrap(device);
            for (const QString& line : lines) {
                slot.moji(line, s, style.fontNumber, box.x, y, PrintAlign::Left);
                y += pitch;
            }
        }
        result.size = s;
        result.nextY = y;
    });
    return result;
}
