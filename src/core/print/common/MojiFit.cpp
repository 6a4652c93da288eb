#include "core/print/common/MojiFit.h"

#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/MojiCellPrint.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"

namespace {

bool fitLine(PrintDevice& device, const QString& text, float size, int font, float x, float y, int align,
             const MojiFit& fit)
{
    if (fit.width > 0)
        return MojiFitPrintProc(device, text, size, font, x, y, align, fit.width, fit.name);
    return MojiBoxPrintProc(device, text, size, font, x, y, align, {fit.box.left, fit.box.right, 0, 0});
}

bool fitWhole(PrintDevice& device, const QString& text, float size, int font, float x, float y, int align,
              const MojiFit& fit)
{
    if (fit.width > 0)
        return MojiWholePrintProc(device, fit.name, text, size, font, x, y, align, fit.width);
    return MojiWholeBoxPrintProc(device, fit.name, text, size, font, x, y, align, fit.box);
}

bool fitLines(PrintDevice& device, const QString& text, float size, int font, float x, float y, int align,
              const MojiFit& fit)
{
    if (fit.chars > 0)
        return !GyoWakeBoxPrint(device, text, fit.box.left, fit.box.right, y, fit.box.bottom, fit.chars, fit.pitch,
                                size, font)
                    .cut;
    if (fit.maxLines > 0)
        return MojiCellPrint(device, text, size, font, x, y, align, {fit.box.left, fit.box.right, fit.maxLines, fit.pitch});
    return MojiBoxPrintProc(device, text, size, font, x, y, align, fit.box);
}

} // namespace

bool MojiFitProc(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y, int align,
                 const MojiFit& fit)
{
    if (!fit.bounded()) {
        MojiPrintProc(device, text, size, fontNumber, x, y, align, 0);
        return true;
    }
    switch (fit.keep) {
    case MojiKeep::Whole:
        return fitWhole(device, text, size, fontNumber, x, y, align, fit);
    case MojiKeep::Lines:
        return fitLines(device, text, size, fontNumber, x, y, align, fit);
    case MojiKeep::Line:
        break;
    }
    return fitLine(device, text, size, fontNumber, x, y, align, fit);
}
