#include "core/print/common/MojiFit.h"

#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/MojiCellPrint.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/PrintTextFitProc.h"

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

// A drawn form's value: PrintTextAlignProc's alignments are 2 from x, 3 centred, 4 ending at x.
bool fitDrawn(PrintDevice& device, const QString& text, float size, float x, float y, int align, const MojiFit& fit)
{
    const int drawnAlign = align == PrintAlign::Right ? 4 : align == PrintAlign::Centre ? 3 : 2;
    const MojiPen& pen = *fit.drawn;
    if (!fit.bounded()) {
        PrintTextAlignProc(device, pen.face, size, drawnAlign, 0, text, x, y, pen.offset);
        return true;
    }
    const int cutsBefore = int(device.cuts().size());
    PrintTextFitProc(device, pen.face, size, drawnAlign, text, x, y, fit.box.left, fit.box.right, pen.offset);
    return int(device.cuts().size()) == cutsBefore;
}

} // namespace

bool MojiFitProc(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y, int align,
                 const MojiFit& fit)
{
    if (fit.drawn)
        return fitDrawn(device, text, size, x, y, align, fit);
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
