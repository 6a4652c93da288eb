#include "core/print/common/MojiFit.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/DrawnCellPrintProc.h"
#include "core/print/common/FontFitPrintProc.h"
#include "core/print/common/GyoWakeLines.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiBoxPrintProc.h"
#include "core/print/common/MojiCellPrint.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiNumber.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/PrintTextFitProc.h"
#include "core/print/common/SlotFit.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/TextWidthMm.h"
#include "core/print/common/TextWrapProc.h"
#include "core/print/common/TiryoMojiProc.h"
#include "core/print/common/WrapBoxPrintProc.h"
#include "core/print/common/WrapPrintProc.h"
#include "core/print/common/WrapText.h"
#include "core/print/common/WrapTextFitProc.h"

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
int drawnAlign(int align)
{
    return align == PrintAlign::Right ? 4 : align == PrintAlign::Centre ? 3 : 2;
}

bool fitDrawnLine(PrintDevice& device, const QString& text, float size, float x, float y, int align,
                  const MojiFit& fit)
{
    const MojiPen& pen = *fit.drawn;
    if (pen.spread) {
        PrintTextAlignProc(device, pen.face, size, 1, fit.width, text, x, y, pen.offset);
        return true;
    }
    if (!fit.bounded()) {
        PrintTextAlignProc(device, pen.face, size, drawnAlign(align), 0, text, x, y, pen.offset);
        return true;
    }
    const int cutsBefore = int(device.cuts().size());
    PrintTextFitProc(device, pen.face, size, drawnAlign(align), text, x, y, fit.box.left, fit.box.right, pen.offset);
    return int(device.cuts().size()) == cutsBefore;
}

// The rule's alignment for MojiFitProc's: centred by bytes, from x, ending at x (by its bytes with
// the pen's endBytes).
int ruledAlign(int align, const MojiPen& pen)
{
    if (align == PrintAlign::Right)
        return pen.endBytes ? ListPrintRule::EndBytes : ListPrintRule::End;
    return align == PrintAlign::Centre ? ListPrintRule::Centre : ListPrintRule::Start;
}

// A list's value by its rule: whole when placed; lastY where the last line of a wrapped cell went.
MojiFitResult placeRuled(ListPrintRule& rule, const QString& text, int size, int font, float x, float y, int align,
                         const MojiFit& fit)
{
    const int ruled = ruledAlign(align, *fit.drawn);
    const MojiBox& b = fit.box;
    if (fit.keep == MojiKeep::Whole)
        return {rule.fittedWhole(text, fit.name, size, font, ruled, x, y, b.left, b.right)};
    if (fit.chars > 0 && fit.bounded())
        return {.lastY = rule.wrappedIn(text, size, font, ruled, x, fit.chars, y, fit.pitch,
                                        {b.left, b.top, b.right, b.bottom})};
    if (fit.chars > 0) {
        rule.wrapped(text, size, font, ruled, x, fit.chars, y, fit.pitch);
        return {};
    }
    if (fit.bounded() && fit.drawn->blank)
        return {rule.inBlank(text, size, font, ruled, x, y, b.left, b.right)};
    if (fit.bounded())
        return {rule.fitted(text, size, font, ruled, x, y, b.left, b.right)};
    return {rule.text(text, size, font, ruled, x, y)};
}

// Whole when the rule placed the value and cut nothing of it.
MojiFitResult fitRuled(PrintDevice& device, const QString& text, int size, int font, float x, float y, int align,
                       const MojiFit& fit)
{
    const qsizetype cutsBefore = device.cuts().size();
    MojiFitResult placed = placeRuled(*fit.drawn->ruled, text, size, font, x, y, align, fit);
    placed.whole = placed.whole && device.cuts().size() == cutsBefore;
    return placed;
}

bool fitDrawn(PrintDevice& device, const QString& text, float size, int font, float x, float y, int align,
              const MojiFit& fit)
{
    const MojiPen& pen = *fit.drawn;
    switch (fit.keep) {
    case MojiKeep::Whole:
        if (MojiWholeLeftOut(device, fit.name, text.trimmed(), size, font, fit.box.right - fit.box.left))
            return false;
        break;
    case MojiKeep::TwoLines:
        return TextFitProc(device, pen.face, x, y, fit.width, fit.height, text, fit.minSize, size, pen.offset);
    case MojiKeep::Lines:
        if (fit.chars == 0 && fit.box.bottom > fit.box.top)
            return DrawnCellPrintProc(device, pen.face, text, size, drawnAlign(align), x, y, fit.box, pen.offset);
        return FontFitPrintProc(device, pen.face, x, y, fit.width, fit.height, text, fit.minSize, size, pen.offset,
                                fit.stack);
    default:
        break;
    }
    return fitDrawnLine(device, text, size, x, y, align, fit);
}

// A treatment line's content in its row (MojiFit::tiryo): its lines, whole when the row's three
// hold them; printed unless measured.
MojiFitResult fitTiryo(PrintDevice& device, const QString& text, float x, float y, const MojiFit& fit)
{
    const QStringList lines = TiryoMojiProc::lines(text, fit.tiryo->lineBytes);
    if (!fit.measure)
        TiryoMojiProc::print(device, text, x, y, *fit.tiryo);
    return {.whole = lines.size() <= 3, .lines = lines};
}

// The lines of a text by the line rule, chars full-width characters a line (MojiWrap).
QStringList ruleLines(MojiWrap rule, const QString& text, int chars)
{
    switch (rule) {
    case MojiWrap::Characters:
        return WrapText::pieces(text, chars);
    case MojiWrap::Hankaku:
        return GyoWakeLines(text, chars);
    case MojiWrap::Bytes:
        return WrapText::byteLines(text, chars);
    case MojiWrap::Hanging:
        break;
    }
    return WrapText::lines(text, chars);
}

// What the rule of the fit's mode sets out, nothing printed (MojiFit::measure).
MojiFitResult measured(PrintDevice& device, const QString& text, float size, int font, const MojiFit& fit)
{
    if (fit.drawn && fit.keep == MojiKeep::TwoLines) {
        device.setFontName(fit.drawn->face);
        const std::optional<float> line = TextFitSize(device, fit.width, text, fit.minSize, size);
        return {.whole = line.has_value(), .size = line.value_or(fit.minSize), .lines = {text}};
    }
    if (fit.keep != MojiKeep::Lines && !fit.bounded()) {
        const QString face = fit.drawn ? fit.drawn->face : MojiPrintFace(font);
        return {.size = size, .lines = {text}, .width = TextWidthMm(device, face, text, size)};
    }
    if (fit.keep != MojiKeep::Lines) {
        const float fitted = MojiFitSize(device, text, size, font, fit.width);
        const float width = TextWidthMm(device, text, fitted);
        return {.whole = width <= fit.width, .size = fitted, .lines = {text}, .width = width};
    }
    if (fit.chars > 0 && !fit.bounded())
        return {.size = size, .lines = ruleLines(fit.wrap, text, fit.chars)};
    if (fit.chars > 0 && fit.width > 0) {
        const WrapTextFit wrapped = WrapTextFitProc(device, text, fit.chars, size, font, fit.width);
        return {.size = wrapped.size, .lines = wrapped.lines};
    }
    if (fit.chars > 0) {
        const int rows = fit.maxLines;
        const GyoWakeFit cell = GyoWakeFitLines(device, text, fit.chars, size, font, fit.box.right - fit.box.left,
                                                [rows](int lines, float) { return rows <= 0 || lines <= rows; });
        return {.whole = !cell.cut, .size = cell.size, .lines = cell.lines};
    }
    return {.size = size, .lines = TextWrapProc(device, size, fit.width, text)};
}

// The value printed by print under a hold (PrintDevice::holdTexts). Where a number of it was
// printed in part (MojiNumberCut), that print is dropped with what it named, and the text before
// the number is printed in its place, the same way (a number further on in it left out too);
// the value is then named with the number left out, whatever the fit's mode, after the field the
// layout names it by (name) as its other cuts are.
MojiFitResult numbersWhole(PrintDevice& device, const QString& name, const QString& text,
                           const std::function<MojiFitResult(const QString& shown)>& print)
{
    const qsizetype cuts = device.cuts().size();
    const qsizetype from = device.holdTexts();
    const MojiFitResult printed = print(text);
    const auto number = MojiNumberCut(text, device.heldTexts(from));
    if (!number) {
        device.releaseTexts();
        return printed;
    }
    device.dropTexts(from);
    device.forgetCuts(cuts);
    MojiFitResult kept = numbersWhole(device, name, text.left(number->first), print);
    device.forgetCuts(cuts);
    device.cut(name + MojiNumberCutName(text, *number));
    kept.whole = false;
    return kept;
}

// One value by its fit's mode (MojiFitProc, what it prints).
MojiFitResult fittedByMode(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y, int align,
                           const MojiFit& fit)
{
    if (fit.tiryo)
        return fitTiryo(device, text, x, y, fit);
    if (fit.drawn && fit.drawn->ruled)
        return fitRuled(device, text, int(size), fontNumber, x, y, align, fit);
    if (fit.drawn)
        return {fitDrawn(device, text, size, fontNumber, x, y, align, fit)};
    if (fit.page && fit.bounded())
        return {MojiBoxPrintProc(device, *fit.page, text, size, fontNumber, x, y, align, fit.box)};
    if (fit.keep == MojiKeep::Paragraphs)
        return MojiFitProc(device, QStringList{text}, size, fontNumber, x, y, fit);
    if (!fit.bounded() && fit.page) {
        MojiPrintProc(device, *fit.page, text, size, fontNumber, x, y, align, 0);
        return {};
    }
    if (!fit.bounded() && fit.keep == MojiKeep::Lines && fit.chars > 0) {
        const float apart = fit.inkApart ? MojiInkApartSize(WrapText::lines(text, fit.chars), fontNumber, size,
                                                            fit.pitch, MojiSlot::LineGap / 2, MojiFitMinSize)
                                         : size;
        WrapPrintProc(device, text, apart, fontNumber, align, x, y, fit.chars, fit.pitch);
        return {.size = apart};
    }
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

} // namespace

MojiFitResult MojiFitProc(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y,
                          int align, const MojiFit& fit)
{
    if (fit.measure)
        return fit.tiryo ? fitTiryo(device, text, x, y, fit) : measured(device, text, size, fontNumber, fit);
    return numbersWhole(device, fit.name, text, [&](const QString& shown) {
        return fittedByMode(device, shown, size, fontNumber, x, y, align, fit);
    });
}

MojiFitResult MojiFitProc(PrintDevice& device, const QStringList& paragraphs, float size, int fontNumber, float x,
                          float y, const MojiFit& fit)
{
    // The paragraphs as one value, apart by a mark that parts every number and is no character
    // of a text (a blank to MojiNumberCut).
    const QChar apart = QChar::LineSeparator;
    const MojiWrap rule = fit.wrap;
    const WrapBoxStyle style{size, fontNumber, fit.chars, fit.pitch, fit.gap,
                             [rule](const QString& text, int chars) { return ruleLines(rule, text, chars); }};
    return numbersWhole(device, fit.name, paragraphs.join(apart), [&](const QString& shown) -> MojiFitResult {
        const WrapBoxResult laid =
            WrapBoxPrintProc(device, shown.split(apart), {x, y, fit.box.right, fit.box.bottom}, style);
        return {.whole = laid.whole, .size = laid.size, .nextY = laid.nextY};
    });
}

MojiFitResult MojiFitProc(PrintDevice& device, float limit, float minScale,
                          const std::function<void(MojiSlot&)>& layout)
{
    return {SlotFit::fitPrint(device, limit, minScale, layout)};
}
