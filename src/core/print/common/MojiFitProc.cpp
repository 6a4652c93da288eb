#include "core/print/common/MojiFitProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/DrawnCellPrintProc.h"
#include "core/print/common/FontFitPrintProc.h"
#include "core/print/common/GyoWakeLines.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiBoxPrintProc.h"
#include "core/print/common/MojiCellPrint.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiFitWatch.h"
#include "core/print/common/MojiMeasure.h"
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

#include <algorithm>

// A mode added without its case in a switch below is a compile error, never a print through
// some other mode's rule.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

namespace {

using FitMode = MojiFit::Mode;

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

// A printer that prints nothing: the measures take a text's width from the fonts themselves, the
// same on every device, so a measure needs none to print on.
class NullPrintDevice final : public PrintDevice
{
public:
    void drawLine(double, double, double, double) override {}
    void drawBox(double, double, double, double, bool) override {}
    void drawCircle(double, double, double) override {}
    bool drawPicture(const QString&, double, double) override { return false; }
    void newPage() override {}
    void drawText(const QString&, double, double) override {}
    bool finishDoc(QString*) override { return false; }
};

} // namespace

// The rules each mode prints by: the one reader of a fit's parts.
struct MojiFitRun
{
    // A value of a box's mode whose box has no width: as it stands, lines of chars characters as
    // the certificates wrap them.
    static MojiFitResult unbounded(PrintDevice& device, const QString& text, float size, MojiFont::Number font, float x, float y,
                                   PrintAlign align, const MojiFit& fit)
    {
        if (fit.mode() == FitMode::CharLines && fit.chars() > 0) {
            WrapPrintProc(device, text, size, font, align, x, y, fit.chars(), fit.pitch());
            return {.size = size};
        }
        MojiPrintProc(device, text, size, font, x, y, align);
        return {};
    }

    // A value of a box's mode (no pen, no rule) printed by print in the fit's box, or as unbounded
    // prints it when the box has no width.
    template <class Print>
    static MojiFitResult inBox(PrintDevice& device, const QString& text, float size, MojiFont::Number font, float x, float y,
                               PrintAlign align, const MojiFit& fit, const Print& print)
    {
        if (!fit.bounded())
            return unbounded(device, text, size, font, x, y, align, fit);
        return print(fit.box());
    }

    // Lines of chars characters down to the box's bottom; lines of no characters are one line, or
    // two in a box of their height.
    static MojiFitResult charLines(PrintDevice& device, const QString& text, float size, MojiFont::Number font, float x, float y,
                                   PrintAlign align, const MojiFit& fit, const MojiBox& b)
    {
        if (fit.chars() <= 0)
            return {MojiBoxPrintProc(device, text, size, font, x, y, align, b)};
        const GyoWakeFit lines =
            GyoWakeBoxPrint(device, text, b.left, b.right, y, b.bottom, fit.chars(), fit.pitch(), size, font);
        return {.whole = !lines.cut, .size = lines.size, .lines = lines.lines};
    }

    static bool drawnLine(PrintDevice& device, const QString& text, float size, float x, float y, PrintAlign align,
                          const MojiFit& fit)
    {
        const MojiPen& pen = fit.pen();
        if (!fit.bounded()) {
            PrintTextAlignProc(device, pen.face, size, PrintAlignAtPoint(align), 0, text, x, y, pen.offset);
            return true;
        }
        const int cutsBefore = int(device.cuts().size());
        PrintTextFitProc(device, pen.face, size, PrintAlignAtPoint(align), text, x, y, fit.box().left, fit.box().right,
                         pen.offset);
        return int(device.cuts().size()) == cutsBefore;
    }

    // The rule's alignment for MojiFitProc's: centred by bytes, from x, ending at x (by its bytes
    // with endingByBytes).
    static PrintAlign ruledAlign(PrintAlign align, const MojiFit& fit)
    {
        switch (align) {
        case PrintAlign::Right: return fit.bytesEnd() ? PrintAlign::RightBytes : PrintAlign::Right;
        case PrintAlign::RightBytes: return PrintAlign::RightBytes;
        case PrintAlign::Centre:
        case PrintAlign::DigitBox:
        case PrintAlign::LeftShifted:
        case PrintAlign::Left:
        case PrintAlign::Spread: return PrintAlignAtPoint(align);
        }
        return PrintAlign::Left;
    }

    // A list's value by its rule: whole when placed; lastY where the last line of a wrapped cell
    // went. A wrapped cell of no characters a line is one line between its rules; a box of no width
    // keeps nothing (the rule's text call).
    static MojiFitResult placeRuled(ListPrintRule& rule, const QString& text, int size, MojiFont::Number font, float x, float y,
                                    PrintAlign align, const MojiFit& fit)
    {
        const PrintAlign ruled = ruledAlign(align, fit);
        const MojiBox& b = fit.box();
        const FitMode mode = fit.mode();
        if (mode == FitMode::RuledWhole)
            return {rule.fittedWhole(text, fit.name(), size, font, ruled, x, y, b.left, b.right)};
        const bool wraps = (mode == FitMode::RuledWrapped || mode == FitMode::RuledWrappedIn) && fit.chars() > 0;
        if (wraps && fit.bounded() && fit.lineFirst() > 0 && ruled == PrintAlign::Left
            && x + rule.widthMm(text, fit.lineFirst(), MojiFont::face(font)) <= b.right - ListPrintRule::Margin)
            return {rule.fitted(text, size, font, ruled, x, y, b.left, b.right)};
        if (wraps && fit.bounded())
            return {.lastY = rule.wrappedIn(text, size, font, ruled, x, fit.chars(), y, fit.pitch(),
                                            {b.left, b.top, b.right, b.bottom})};
        if (wraps) {
            rule.wrapped(text, size, font, ruled, x, fit.chars(), y, fit.pitch());
            return {};
        }
        if (!fit.bounded() || mode == FitMode::Ruled)
            return {rule.text(text, size, font, ruled, x, y)};
        if (mode == FitMode::RuledBlank)
            return {rule.inBlank(text, size, font, ruled, x, y, b.left, b.right)};
        return {rule.fitted(text, size, font, ruled, x, y, b.left, b.right)};
    }

    // Whole when the rule placed the value and cut nothing of it.
    static MojiFitResult ruled(PrintDevice& device, const QString& text, int size, MojiFont::Number font, float x, float y,
                               PrintAlign align, const MojiFit& fit)
    {
        const qsizetype cutsBefore = device.cuts().size();
        MojiFitResult placed = placeRuled(*fit.rule(), text, size, font, x, y, align, fit);
        placed.whole = placed.whole && device.cuts().size() == cutsBefore;
        return placed;
    }

    static MojiFitResult wrapped(PrintDevice& device, const QString& text, float size, MojiFont::Number font, float x, float y,
                                 PrintAlign align, const MojiFit& fit, bool inkApart)
    {
        const float apart = inkApart ? MojiInkApartSize(WrapText::lines(text, fit.chars()), font, size, fit.pitch(),
                                                        MojiSlot::LineGap / 2, MojiFitMinSize)
                                     : size;
        WrapPrintProc(device, text, apart, font, align, x, y, fit.chars(), fit.pitch());
        return {.size = apart};
    }

    // One value by its fit's mode (MojiFitProc, what it prints).
    static MojiFitResult byMode(PrintDevice& device, const QString& text, float size, MojiFont::Number font, float x, float y,
                                PrintAlign align, const MojiFit& fit)
    {
        switch (fit.mode()) {
        case FitMode::AsItStands:
        // A row's draw that gives its own fit no other prints the value as it stands.
        case FitMode::ByRowDraw:
            MojiPrintProc(device, text, size, font, x, y, align);
            return {};
        case FitMode::Wrapped:
            return wrapped(device, text, size, font, x, y, align, fit, false);
        case FitMode::WrappedInkApart:
            return wrapped(device, text, size, font, x, y, align, fit, true);
        case FitMode::Paragraphs:
            return paragraphs(device, QStringList{text}, size, font, x, y, fit);
        case FitMode::Tiryo:
            TiryoMojiProc::print(device, text, x, y, fit.tiryoStyle());
            return tiryoLines(text, fit.tiryoStyle());
        case FitMode::FromPoint:
            return fromPoint(device, text, size, font, x, y, align, fit.box());
        case FitMode::WholeFromPoint: {
            const MojiBox& cell = fit.box();
            if (MojiWholeLeftOut(device, fit.name(), text, size, font, cell.right - cell.left))
                return {.whole = false};
            return fromPoint(device, text, size, font, x, y, align, {cell.left, cell.right});
        }
        case FitMode::Line:
            return inBox(device, text, size, font, x, y, align, fit, [&](const MojiBox&) {
                return MojiFitResult{MojiFitPrintProc(device, text, size, font, x, y, align, fit.width(), fit.name())};
            });
        case FitMode::Between:
            return inBox(device, text, size, font, x, y, align, fit, [&](const MojiBox& b) {
                return MojiFitResult{MojiBoxPrintProc(device, text, size, font, x, y, align, {b.left, b.right, 0, 0})};
            });
        case FitMode::Whole:
            return inBox(device, text, size, font, x, y, align, fit, [&](const MojiBox&) {
                return MojiFitResult{MojiWholePrintProc(device, fit.name(), text, size, font, x, y, align, fit.width())};
            });
        case FitMode::WholeBetween:
            return inBox(device, text, size, font, x, y, align, fit, [&](const MojiBox& b) {
                return MojiFitResult{MojiWholeBoxPrintProc(device, fit.name(), text, size, font, x, y, align, b)};
            });
        case FitMode::LineOrTwo:
            return inBox(device, text, size, font, x, y, align, fit, [&](const MojiBox& b) {
                return MojiFitResult{MojiBoxPrintProc(device, text, size, font, x, y, align, b)};
            });
        case FitMode::CellLines:
            return inBox(device, text, size, font, x, y, align, fit, [&](const MojiBox& b) {
                const MojiCell cell{b.left, b.right, fit.maxLines(), fit.pitch()};
                return MojiFitResult{MojiCellPrint(device, text, size, font, x, y, align, cell)};
            });
        case FitMode::CharLines:
            return inBox(device, text, size, font, x, y, align, fit, [&](const MojiBox& b) {
                return charLines(device, text, size, font, x, y, align, fit, b);
            });
        case FitMode::Drawn:
        case FitMode::DrawnBetween:
            return {drawnLine(device, text, size, x, y, align, fit)};
        case FitMode::DrawnSpread:
            PrintTextAlignProc(device, fit.pen().face, size, PrintAlign::Spread, fit.width(), text, x, y, fit.pen().offset);
            return {};
        case FitMode::DrawnWhole:
            if (MojiWholeLeftOut(device, fit.name(), text.trimmed(), size, font, fit.box().right - fit.box().left))
                return {.whole = false};
            return {drawnLine(device, text, size, x, y, align, fit)};
        case FitMode::DrawnTwoLines:
            return {TextFitProc(device, fit.pen().face, x, y, fit.width(), fit.height(), text, fit.minSize(), size,
                                fit.pen().offset)};
        case FitMode::DrawnCell:
            return {DrawnCellPrintProc(device, fit.pen().face, text, size, PrintAlignAtPoint(align), x, y, fit.box(),
                                       fit.pen().offset)};
        case FitMode::DrawnWrapped:
            return {FontFitPrintProc(device, fit.pen().face, x, y, fit.width(), fit.height(), text, fit.minSize(),
                                     size, fit.pen().offset, fit.stack())};
        case FitMode::Ruled:
        case FitMode::RuledBetween:
        case FitMode::RuledWhole:
        case FitMode::RuledWrapped:
        case FitMode::RuledWrappedIn:
        case FitMode::RuledBlank:
            return ruled(device, text, int(size), font, x, y, align, fit);
        }
        return {};
    }

    // A value at its point while it fits from there to the cell's end, otherwise moved inside the
    // cell; one line or two either way (lineOrTwo), as it stands when the cell has no width.
    static MojiFitResult fromPoint(PrintDevice& device, const QString& text, float size, MojiFont::Number font, float x, float y,
                                   PrintAlign align, const MojiBox& cell)
    {
        if (cell.right <= cell.left) {
            MojiPrintProc(device, text, size, font, x, y, align);
            return {};
        }
        MojiBox from = cell;
        if (align == PrintAlign::Right)
            from.right = std::min(cell.right, x);
        else if (align == PrintAlign::Left)
            from.left = std::max(cell.left, x);
        const bool fits = measured(device, text, size, font, MojiMeasure::line(from.right - from.left)).whole;
        const MojiBox box = fits ? from : cell;
        if (box.right <= box.left) {
            MojiPrintProc(device, text, size, font, x, y, align);
            return {};
        }
        return {MojiBoxPrintProc(device, text, size, font, x, y, align, box)};
    }

    // A treatment line's content in its row: its lines, whole when the row's three hold them.
    static MojiFitResult tiryoLines(const QString& text, const MojiTiryo& style)
    {
        const QStringList lines = TiryoMojiProc::lines(text, style.lineBytes);
        return {.whole = lines.size() <= 3, .lines = lines};
    }

    // The watcher is told what a layout asked: a rule that prints by MojiFitProc in its turn is
    // the same print.
    static void watched(const QString& text, const MojiFit& fit)
    {
        if (MojiFitWatch* watcher = MojiFitWatch::watcher(); watcher && asking == 1)
            watcher->asked(text, fit);
    }

    static MojiFitResult print(PrintDevice& device, const QString& text, float size, MojiFont::Number font, float x, float y,
                               PrintAlign align, const MojiFit& fit)
    {
        const Asking ask;
        watched(text, fit);
        return numbersWhole(device, fit.name(), text, [&](const QString& shown) {
            return byMode(device, shown, size, font, x, y, align, fit);
        });
    }

    // How deep in MojiFitProc's calls a print is (1: the layout's own call).
    static inline int asking = 0;
    struct Asking
    {
        Asking() { ++asking; }
        ~Asking() { --asking; }
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;
    };

    static MojiFitResult paragraphs(PrintDevice& device, const QStringList& paragraphs, float size, MojiFont::Number font, float x,
                                    float y, const MojiFit& fit)
    {
        // The paragraphs as one value, apart by a mark that parts every number and is no character
        // of a text (a blank to MojiNumberCut).
        const QChar apart = QChar::LineSeparator;
        const MojiWrap rule = fit.wrap();
        const WrapBoxStyle style{size, font, fit.chars(), fit.pitch(), fit.gap(),
                                 [rule](const QString& text, int chars) { return ruleLines(rule, text, chars); }};
        return numbersWhole(device, fit.name(), paragraphs.join(apart), [&](const QString& shown) -> MojiFitResult {
            const WrapBoxResult laid =
                WrapBoxPrintProc(device, shown.split(apart), {x, y, fit.box().right, fit.box().bottom}, style);
            return {.whole = laid.whole, .size = laid.size, .nextY = laid.nextY};
        });
    }

    // What the rule of a measure sets out, nothing printed.
    static MojiFitResult measured(PrintDevice& device, const QString& text, float size, MojiFont::Number font,
                                  const MojiMeasure& measure)
    {
        const MojiMeasure::Parts& m = measure.parts_;
        switch (measure.mode()) {
        case MojiMeasure::Mode::Tiryo:
            return tiryoLines(text, m.tiryo);
        case MojiMeasure::Mode::TwoLines: {
            device.setFontName(m.pen.face);
            const std::optional<float> line = TextFitSize(device, m.width, text, m.minSize, size);
            return {.whole = line.has_value(), .size = line.value_or(m.minSize), .lines = {text}};
        }
        case MojiMeasure::Mode::Width: {
            const QString face = m.pen.face.isEmpty() ? MojiFont::face(font) : m.pen.face;
            return {.size = size, .lines = {text}, .width = TextWidthMm(device, face, text, size)};
        }
        case MojiMeasure::Mode::Lines:
            return {.size = size, .lines = ruleLines(m.wrap, text, m.chars)};
        case MojiMeasure::Mode::Wrap: {
            const WrapTextFit wrapped = WrapTextFitProc(device, text, m.chars, size, font, m.width);
            return {.size = wrapped.size, .lines = wrapped.lines};
        }
        case MojiMeasure::Mode::Cell: {
            const int rows = m.maxLines;
            const GyoWakeFit cell = GyoWakeFitLines(device, text, m.chars, size, font, m.width,
                                                    [rows](int lines, float) { return rows <= 0 || lines <= rows; });
            return {.whole = !cell.cut, .size = cell.size, .lines = cell.lines};
        }
        case MojiMeasure::Mode::ByWidth:
            return {.size = size, .lines = TextWrapProc(device, size, m.width, text)};
        case MojiMeasure::Mode::Line: {
            const float fitted = MojiFitSize(device, text, size, font, m.width);
            const float width = TextWidthMm(device, text, fitted);
            return {.whole = width <= m.width, .size = fitted, .lines = {text}, .width = width};
        }
        }
        return {};
    }
};

MojiFitResult MojiFontMeasureProc(const QString& text, float size, MojiFont::Number font, const MojiMeasure& measure)
{
    NullPrintDevice device;
    return MojiFitRun::measured(device, text, size, font, measure);
}

MojiFitResult MojiMeasureProc(PrintDevice& device, const QString& text, const MojiPlace& at, const MojiMeasure& measure)
{
    return MojiFitRun::measured(device, text, at.size, at.font, measure);
}

MojiFitResult MojiFitProc(PrintDevice& device, const QString& text, const MojiPlace& at, const MojiFit& fit)
{
    return MojiFitRun::print(device, text, at.size, at.font, at.x, at.y, at.align, fit);
}

MojiFitResult MojiParagraphsProc(PrintDevice& device, const QStringList& paragraphs, const MojiPlace& at,
                                 const MojiFit& fit)
{
    const MojiFitRun::Asking ask;
    MojiFitRun::watched(paragraphs.join(QLatin1Char('\n')), fit);
    return MojiFitRun::paragraphs(device, paragraphs, at.size, at.font, at.x, at.y, fit);
}

MojiFitResult MojiSlotFitProc(PrintDevice& device, float limit, float minScale,
                              const std::function<void(MojiSlot&)>& layout)
{
    return {SlotFit::fitPrint(device, limit, minScale, layout)};
}

#pragma GCC diagnostic pop
