#include "MojiCellPrint.h"

#include "GyoWakePrint.h"

#include "common/ByteLenProc.h"
#include "common/MojiPrintProc.h"
#include "common/PrintDevice.h"
#include "common/PrintPageModel.h"
#include "common/SharedUtil.h"

#include <limits>

namespace {

constexpr float MmPerPoint = 25.4f / 72;

float widthMm(PrintDevice& device, const QString& text, float size)
{
    device.setFontSize(size);
    return float(device.textWidth(text)) / PrintPageModel::current().TwipPerMm;
}

// Where MojiPrintProc starts a text of this alignment: its shift is estimated from the bytes.
float startOf(const QString& text, float size, float x, int align)
{
    const int bytes = ByteLenProc(text);
    if (align == 2)
        return x - size / 6 * float(bytes);
    if (align == 3)
        return x - float(bytes) * size * (25.0f / 72) * 0.25f;
    return x;
}

} // namespace

bool MojiCellPrint(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y, int align,
                   const MojiCell& cell)
{
    const QString shown = SharedUtil::Trim(text);
    if (shown.isEmpty())
        return true;
    device.setFontName(fontNumber == 0 ? QStringLiteral("ＭＳ Ｐゴシック") : QStringLiteral("ＭＳ Ｐ明朝"));
    device.setFontBold(false);
    device.setFontItalic(false);
    const float start = startOf(shown, size, x, align);
    if (start >= cell.left && start + widthMm(device, shown, size) <= cell.right) {
        MojiPrintProc(device, shown, size, fontNumber, x, y, align, 0);
        return true;
    }
    const GyoWakeFit fit = GyoWakeFitLines(
        device, shown, std::numeric_limits<int>::max(), size, fontNumber, cell.right - cell.left,
        [&cell](int lines, float s) { return lines <= cell.maxLines && (lines == 1 || s * MmPerPoint <= cell.pitch); });
    const float first = y - float(fit.lines.size() - 1) * cell.pitch / 2;
    for (qsizetype i = 0; i < fit.lines.size(); ++i) {
        const QString& line = fit.lines.at(i);
        const float w = widthMm(device, line, fit.size);
        const float lx = align == 2 ? cell.right - w : align == 3 ? (cell.left + cell.right - w) / 2 : cell.left;
        MojiPrintProc(device, line, fit.size, fontNumber, lx, first + float(i) * cell.pitch, 1, 0);
    }
    return !fit.cut;
}
