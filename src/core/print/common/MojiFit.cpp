#include "core/print/common/MojiFit.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/FontFitPrintProc.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiCellPrint.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/PrintTextFitProc.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/WrapBoxPrintProc.h"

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

MojiFitResult fitLines(PrintDevice& device, const QString& text, float size, int font, float x, float y, int align,
                       const MojiFit& fit)
{
    if (fit.chars > 0) {
        const GyoWakeFit lines = GyoWakeBoxPrint(device, text, fit.box.left, fit.box.right, y, fit.box.bottom,
                                                 fit.chars, fit.pitch, size, font);
        return {.whole = !lines.cut, .size = lines.size, .lines = lines.lines};
    }
    if (fit.maxLines > 0) {
        const MojiCell cell{fit.box.left, fit.box.right, fit.maxLines, fit.pitch};
        return {MojiCellPrint(device, text, size, font, x, y, align, cell)};
    }
    return {MojiBoxPrintProc(device, text, size, font, x, y, align, fit.box)};
}

// A drawn form's value: PrintTextAlignProc's alignments are 2 from x, 3 centred, 4 ending at x.
bool fitDrawnLine(PrintDevice& device, const QString& text, float size, float x, float y, int align,
                  const MojiFit& fit)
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

// A list's value by its rule: the rule's alignments are centred by bytes, from x, ending at x.
bool placeRuled(ListPrintRule& rule, const QString& text, int size, int font, float x, float y, int align,
                const MojiFit& fit)
{
    const int ruled = align == PrintAlign::Centre  ? ListPrintRule::Centre
                      : align == PrintAlign::Right ? ListPrintRule::End
                                                   : ListPrintRule::Start;
    const MojiBox& b = fit.box;
    if (fit.keep == MojiKeep::Whole)
        return rule.fittedWhole(text, fit.name, size, font, ruled, x, y, b.left, b.right);
    if (fit.chars > 0 && fit.bounded()) {
        rule.wrappedIn(text, size, font, ruled, x, fit.chars, y, fit.pitch, {b.left, b.top, b.right, b.bottom});
        return true;
    }
    if (fit.chars > 0) {
        rule.wrapped(text, size, font, ruled, x, fit.chars, y, fit.pitch);
        return true;
    }
    if (fit.bounded())
        return rule.fitted(text, size, font, ruled, x, y, b.left, b.right);
    return rule.text(text, size, font, ruled, x, y);
}

// Whole when the rule placed the value and cut nothing of it.
bool fitRuled(PrintDevice& device, const QString& text, int size, int font, float x, float y, int align,
              const MojiFit& fit)
{
    const qsizetype cutsBefore = device.cuts().size();
    const bool placed = placeRuled(*fit.drawn->ruled, text, size, font, x, y, align, fit);
    return placed && device.cuts().size() == cutsBefore;
}

bool fitDrawn(PrintDevice& device, const QString& text, float size, int font, float x, float y, int align,
              const MojiFit& fit)
{
    const MojiPen& pen = *fit.drawn;
    if (pen.ruled)
        return fitRuled(device, text, int(size), font, x, y, align, fit);
    switch (fit.keep) {
    case MojiKeep::Whole:
        if (MojiWholeLeftOut(device, fit.name, text.trimmed(), size, font, fit.box.right - fit.box.left))
            return false;
        break;
    case MojiKeep::TwoLines:
        return TextFitProc(device, pen.face, x, y, fit.width, fit.height, text, fit.minSize, size, pen.offset);
    case MojiKeep::Lines:
        return FontFitPrintProc(device, pen.face, x, y, fit.width, fit.height, text, fit.minSize, size, pen.offset,
                                fit.stack);
    default:
        break;
    }
    return fitDrawnLine(device, text, size, x, y, align, fit);
}

} // namespace

MojiFitResult MojiFitProc(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y,
                          int align, const MojiFit& fit)
{
    if (fit.drawn)
        return {fitDrawn(device, text, size, fontNumber, x, y, align, fit)};
    if (fit.page)
        return {MojiBoxPrintProc(device, *fit.page, text, size, fontNumber, x, y, align, fit.box)};
    if (fit.keep == MojiKeep::Paragraphs)
        return MojiFitProc(device, QStringList{text}, size, fontNumber, x, y, fit);
    if (!fit.bounded()) {
        MojiPrintProc(device, text, size, fontNumber, x, y, align, 0);
        return {};
    }
    switch (fit.keep) {
    case MojiKeep::Whole:
        return {fitWhole(device, text, size, fontNumber, x, y, align, fit)};
    case MojiKeep::Lines:
    case MojiKeep::TwoLines:
        return fitLines(device, text, size, fontNumber, x, y, align, fit);
    default:
        break;
    }
    return {fitLine(device, text, size, fontNumber, x, y, align, fit)};
}

MojiFitResult MojiFitProc(PrintDevice& device, const QStringList& paragraphs, float size, int fontNumber, float x,
                          float y, const MojiFit& fit)
{
    const WrapBoxStyle style{size, fontNumber, fit.chars, fit.pitch, fit.gap, fit.wrap};
    const WrapBoxResult laid = WrapBoxPrintProc(device, paragraphs, {x, y, fit.box.right, fit.box.bottom}, style);
    return {.whole = laid.whole, .size = laid.size, .nextY = laid.nextY};
}
