#include "core/print/common/MojiBoxPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/Kinsoku.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/TextWidthMm.h"

#include <algorithm>

namespace {

using MojiFont::MmPerPoint;

// The longest start of text no wider than width at the size.
QString fittingStart(PrintDevice& device, const QString& text, float size, float width)
{
    QString shown = text;
    while (!shown.isEmpty() && TextWidthMm(device, shown, size) > width)
        shown.chop(1);
    return shown;
}

// One line at the item's point, moved inside the box's width by what it reaches past an edge.
void printLine(PrintDevice& device, const PrintPageModel& page, const QString& line, float size, MojiFont::Number fontNumber,
               float x, float y, PrintAlign align, const MojiBox& box)
{
    const float left = x - float(MojiPrintShiftMm(line, size, fontNumber, align));
    const float right = left + TextWidthMm(device, line, size);
    if (right > box.right)
        x -= right - box.right;
    else if (left < box.left)
        x += box.left - left;
    MojiPrintProc(device, page, line, size, fontNumber, x, y, align);
}

// Lines one above the other: each as high as its type, a tenth of that apart.
float linePitch(float size)
{
    return size * MmPerPoint * 1.1f;
}

bool twoLinesFit(const MojiBox& box, float size)
{
    return linePitch(size) + size * MmPerPoint <= box.bottom - box.top;
}

// The point's y of the first of two lines: the pair of types in the middle of the box's height
// (MojiPrintProc puts a text's top a sixth of its size in millimetres above its y).
float firstLineY(const MojiBox& box, float size)
{
    return (box.top + box.bottom) / 2 - (linePitch(size) + size * MmPerPoint) / 2 + size / 6;
}

// Whether the ink of the two lines stays inside the box's height: a Latin letter of another face
// can reach past the type's height with its descender.
bool twoLinesInkInside(const QStringList& lines, float size, MojiFont::Number fontNumber, const MojiBox& box)
{
    const float y1 = firstLineY(box, size);
    return y1 + MojiPrintInkMm(lines.at(0), size, fontNumber).top() >= box.top
           && y1 + linePitch(size) + MojiPrintInkMm(lines.at(1), size, fontNumber).bottom() <= box.bottom;
}

// Whether a break at `at` parts a run that a line of the width holds whole at the smallest size.
bool partsRunHeldSmaller(PrintDevice& device, const QString& text, qsizetype at, float width)
{
    if (at <= 0 || at >= text.size() || !Kinsoku::splitsRun(text, at))
        return false;
    const auto [from, to] = Kinsoku::runAt(text, at);
    return TextWidthMm(device, text.mid(from, to - from), MojiFitMinSize) <= width;
}

// The text cut into two lines at the largest size from size down to the smallest at which both
// lines fit the width, the two lines the height, and the break parts no run that a line holds at
// the smallest size; at the smallest size the second line cut to what fits when it is still too
// wide (whole false).
QStringList twoLines(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, const MojiBox& box,
                     float* fit, bool* whole)
{
    const float width = box.right - box.left;
    // Whole steps of a tenth of a point, so that the sizes tried do not drift.
    for (int step = 0;; ++step) {
        const float s = std::max(MojiFitMinSize, size - MojiFitLineStep * float(step));
        // The line's fill is measured as printed: counted in characters, a run of letters
        // (narrower than kana) was taken for longer than the line and parted.
        const auto fill = [&](qsizetype from) { return from + fittingStart(device, text.mid(from), s, width).size(); };
        qsizetype end = fill(0);
        if (end < text.size())
            end = std::min(Kinsoku::lineEnd(text, 0, std::max<qsizetype>(end, 1), fill), text.size());
        const QString first = text.left(end);
        const QString rest = text.mid(end);
        const bool fits = TextWidthMm(device, rest, s) <= width;
        if ((fits && twoLinesFit(box, s) && !partsRunHeldSmaller(device, text, end, width)
             && twoLinesInkInside({first, rest}, s, fontNumber, box))
            || s <= MojiFitMinSize) {
            *fit = s;
            *whole = fits;
            return {first, fits ? rest : fittingStart(device, rest, s, width)};
        }
    }
}

} // namespace

bool MojiBoxPrintProc(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, float x, float y,
                      PrintAlign align, const MojiBox& box)
{
    return MojiBoxPrintProc(device, PrintPageModel::of(device), text, size, fontNumber, x, y, align, box);
}

bool MojiBoxPrintProc(PrintDevice& device, const PrintPageModel& page, const QString& text, float size,
                      MojiFont::Number fontNumber, float x, float y, PrintAlign align, const MojiBox& box)
{
    // Measured as MojiPrintProc prints it: trimmed.
    const QString shown = SharedUtil::Trim(text);
    if (shown.isEmpty())
        return true;
    const float width = box.right - box.left;
    const float fit = MojiFitSize(device, shown, size, fontNumber, width);
    if (TextWidthMm(device, shown, fit) <= width) {
        printLine(device, page, shown, fit, fontNumber, x, y, align, box);
        return true;
    }
    if (!twoLinesFit(box, MojiFitMinSize)) {
        printLine(device, page, fittingStart(device, shown, fit, width), fit, fontNumber, x, y, align, box);
        device.cutValue(shown);
        return false;
    }
    float twoFit = MojiFitMinSize;
    bool whole = true;
    const QStringList lines = twoLines(device, shown, size, fontNumber, box, &twoFit, &whole);
    const float pitch = linePitch(twoFit);
    const float y1 = firstLineY(box, twoFit);
    const PrintWrap wrap(device);
    printLine(device, page, lines.at(0), twoFit, fontNumber, x, y1, align, box);
    printLine(device, page, lines.at(1), twoFit, fontNumber, x, y1 + pitch, align, box);
    if (!whole)
        device.cutValue(shown);
    return whole;
}

bool MojiWholeBoxPrintProc(PrintDevice& device, const QString& name, const QString& text, float size, MojiFont::Number fontNumber,
                           float x, float y, PrintAlign align, const MojiBox& box)
{
    const QString shown = SharedUtil::Trim(text);
    if (MojiWholeLeftOut(device, name, shown, size, fontNumber, box.right - box.left))
        return false;
    return MojiBoxPrintProc(device, shown, size, fontNumber, x, y, align, {box.left, box.right});
}
