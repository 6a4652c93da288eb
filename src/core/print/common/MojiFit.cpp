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

using Mode = MojiFit::Mode;

// A value of a box's mode whose box has no width: as it stands (on its page), lines of chars
// characters as the certificates wrap them.
MojiFitResult unbounded(PrintDevice& device, const QString& text, float size, int font, float x, float y, int align,
                        const MojiFit& fit)
{
    if (fit.mode() == Mode::CharLines && fit.chars() > 0) {
        WrapPrintProc(device, text, size, font, align, x, y, fit.chars(), fit.pitch());
        return {.size = size};
    }
    if (fit.page())
        MojiPrintProc(device, *fit.page(), text, size, font, x, y, align, 0);
    else
        MojiPrintProc(device, text, size, font, x, y, align, 0);
    return {};
}

// The modes of a value kept inside a box of the form (no pen, no rule); lines of no characters
// are one line, or two in a box of their height.
MojiFitResult fitBoxed(PrintDevice& device, const QString& text, float size, int font, float x, float y, int align,
                       const MojiFit& fit)
{
    if (!fit.bounded())
        return unbounded(device, text, size, font, x, y, align, fit);
    const MojiBox& b = fit.box();
    switch (fit.mode()) {
    case Mode::Line:
        return {MojiFitPrintProc(device, text, size, font, x, y, align, fit.width(), fit.name())};
    case Mode::Whole:
        return {MojiWholePrintProc(device, fit.name(), text, size, font, x, y, align, fit.width())};
    case Mode::WholeBetween:
        return {MojiWholeBoxPrintProc(device, fit.name(), text, size, font, x, y, align, b)};
    case Mode::LineOrTwo:
        return {MojiBoxPrintProc(device, text, size, font, x, y, align, b)};
    case Mode::CellLines:
        return {MojiCellPrint(device, text, size, font, x, y, align, MojiCell{b.left, b.right, fit.maxLines(), fit.pitch()})};
    case Mode::CharLines: {
        if (fit.chars() <= 0)
            return {MojiBoxPrintProc(device, text, size, font, x, y, align, b)};
        const GyoWakeFit lines = GyoWakeBoxPrint(device, text, b.left, b.right, y, b.bottom, fit.chars(), fit.pitch(),
                                                 size, font);
        return {.whole = !lines.cut, .size = lines.size, .lines = lines.lines};
    }
    case Mode::OnPageBetween:
        return {MojiBoxPrintProc(device, *fit.page(), text, size, font, x, y, align, b)};
    default:
        return {MojiBoxPrintProc(device, text, size, font, x, y, align, {b.left, b.right, 0, 0})};
    }
}

// A drawn form's value: PrintTextAlignProc's alignments are 2 from x, 3 centred, 4 ending at x.
int drawnAlign(int align)
{
    return align == PrintAlign::Right ? 4 : align == PrintAlign::Centre ? 3 : 2;
}

bool fitDrawnLine(PrintDevice& device, const QString& text, float size, float x, float y, int align,
                  const MojiFit& fit)
{
    const MojiPen& pen = fit.pen();
    if (!fit.bounded()) {
        PrintTextAlignProc(device, pen.face, size, drawnAlign(align), 0, text, x, y, pen.offset);
        return true;
    }
    const int cutsBefore = int(device.cuts().size());
    PrintTextFitProc(device, pen.face, size, drawnAlign(align), text, x, y, fit.box().left, fit.box().right, pen.offset);
    return int(device.cuts().size()) == cutsBefore;
}

bool fitDrawn(PrintDevice& device, const QString& text, float size, int font, float x, float y, int align,
              const MojiFit& fit)
{
    const MojiPen& pen = fit.pen();
    const MojiBox& b = fit.box();
    switch (fit.mode()) {
    case Mode::DrawnSpread:
        PrintTextAlignProc(device, pen.face, size, 1, fit.width(), text, x, y, pen.offset);
        return true;
    case Mode::DrawnWhole:
        if (MojiWholeLeftOut(device, fit.name(), text.trimmed(), size, font, b.right - b.left))
            return false;
        return fitDrawnLine(device, text, size, x, y, align, fit);
    case Mode::DrawnTwoLines:
        return TextFitProc(device, pen.face, x, y, fit.width(), fit.height(), text, fit.minSize(), size, pen.offset);
    case Mode::DrawnCell:
        return DrawnCellPrintProc(device, pen.face, text, size, drawnAlign(align), x, y, b, pen.offset);
    case Mode::DrawnWrapped:
        return FontFitPrintProc(device, pen.face, x, y, fit.width(), fit.height(), text, fit.minSize(), size,
                                pen.offset, fit.stack());
    default:
        return fitDrawnLine(device, text, size, x, y, align, fit);
    }
}

// The rule's alignment for MojiFitProc's: centred by bytes, from x, ending at x (by its bytes with
// endingByBytes).
int ruledAlign(int align, const MojiFit& fit)
{
    if (align == PrintAlign::Right)
        return fit.bytesEnd() ? ListPrintRule::EndBytes : ListPrintRule::End;
    return align == PrintAlign::Centre ? ListPrintRule::Centre : ListPrintRule::Start;
}

// A list's value by its rule: whole when placed; lastY where the last line of a wrapped cell went.
// A wrapped cell of no characters a line is one line between its rules; a box of no width keeps
// nothing (the rule's text call).
MojiFitResult placeRuled(ListPrintRule& rule, const QString& text, int size, int font, float x, float y, int align,
                         const MojiFit& fit)
{
    const int ruled = ruledAlign(align, fit);
    const MojiBox& b = fit.box();
    const Mode mode = fit.mode();
    if (mode == Mode::RuledWhole)
        return {rule.fittedWhole(text, fit.name(), size, font, ruled, x, y, b.left, b.right)};
    const bool wraps = (mode == Mode::RuledWrapped || mode == Mode::RuledWrappedIn) && fit.chars() > 0;
    if (wraps && fit.bounded())
        return {.lastY = rule.wrappedIn(text, size, font, ruled, x, fit.chars(), y, fit.pitch(),
                                        {b.left, b.top, b.right, b.bottom})};
    if (wraps) {
        rule.wrapped(text, size, font, ruled, x, fit.chars(), y, fit.pitch());
        return {};
    }
    if (!fit.bounded() || mode == Mode::Ruled)
        return {rule.text(text, size, font, ruled, x, y)};
    if (mode == Mode::RuledBlank)
        return {rule.inBlank(text, size, font, ruled, x, y, b.left, b.right)};
    return {rule.fitted(text, size, font, ruled, x, y, b.left, b.right)};
}

// Whole when the rule placed the value and cut nothing of it.
MojiFitResult fitRuled(PrintDevice& device, const QString& text, int size, int font, float x, float y, int align,
                       const MojiFit& fit)
{
    const qsizetype cutsBefore = device.cuts().size();
    MojiFitResult placed = placeRuled(*fit.rule(), text, size, font, x, y, align, fit);
    placed.whole = placed.whole && device.cuts().size() == cutsBefore;
    return placed;
}

// A treatment line's content in its row (MojiFit::tiryo): its lines, whole when the row's three
// hold them; printed unless measured.
MojiFitResult fitTiryo(PrintDevice& device, const QString& text, float x, float y, const MojiFit& fit)
{
    const QStringList lines = TiryoMojiProc::lines(text, fit.tiryoStyle().lineBytes);
    if (fit.mode() == Mode::Tiryo)
        TiryoMojiProc::print(device, text, x, y, fit.tiryoStyle());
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

// What the rule of a measure mode sets out, nothing printed.
MojiFitResult measured(PrintDevice& device, const QString& text, float size, int font, float x, float y,
                       const MojiFit& fit)
{
    switch (fit.mode()) {
    case Mode::MeasureTiryo:
        return fitTiryo(device, text, x, y, fit);
    case Mode::MeasureTwoLines: {
        device.setFontName(fit.pen().face);
        const std::optional<float> line = TextFitSize(device, fit.width(), text, fit.minSize(), size);
        return {.whole = line.has_value(), .size = line.value_or(fit.minSize()), .lines = {text}};
    }
    case Mode::MeasureWidth: {
        const QString face = fit.pen().face.isEmpty() ? MojiPrintFace(font) : fit.pen().face;
        return {.size = size, .lines = {text}, .width = TextWidthMm(device, face, text, size)};
    }
    case Mode::MeasureLines:
        return {.size = size, .lines = ruleLines(fit.wrap(), text, fit.chars())};
    case Mode::MeasureWrap: {
        const WrapTextFit wrapped = WrapTextFitProc(device, text, fit.chars(), size, font, fit.width());
        return {.size = wrapped.size, .lines = wrapped.lines};
    }
    case Mode::MeasureCell: {
        const int rows = fit.maxLines();
        const GyoWakeFit cell = GyoWakeFitLines(device, text, fit.chars(), size, font, fit.width(),
                                                [rows](int lines, float) { return rows <= 0 || lines <= rows; });
        return {.whole = !cell.cut, .size = cell.size, .lines = cell.lines};
    }
    case Mode::MeasureByWidth:
        return {.size = size, .lines = TextWrapProc(device, size, fit.width(), text)};
    default: {
        const float fitted = MojiFitSize(device, text, size, font, fit.width());
        const float width = TextWidthMm(device, text, fitted);
        return {.whole = width <= fit.width(), .size = fitted, .lines = {text}, .width = width};
    }
    }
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
MojiFitResult fittedByMode(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y,
                           int align, const MojiFit& fit)
{
    if (fit.drawnForm())
        return {fitDrawn(device, text, size, fontNumber, x, y, align, fit)};
    if (fit.ruledForm())
        return fitRuled(device, text, int(size), fontNumber, x, y, align, fit);
    switch (fit.mode()) {
    case Mode::AsItStands:
        MojiPrintProc(device, text, size, fontNumber, x, y, align, 0);
        return {};
    case Mode::OnPage:
        MojiPrintProc(device, *fit.page(), text, size, fontNumber, x, y, align, 0);
        return {};
    case Mode::Wrapped:
    case Mode::WrappedInkApart: {
        const float apart = fit.mode() == Mode::WrappedInkApart
                                ? MojiInkApartSize(WrapText::lines(text, fit.chars()), fontNumber, size, fit.pitch(),
                                                   MojiSlot::LineGap / 2, MojiFitMinSize)
                                : size;
        WrapPrintProc(device, text, apart, fontNumber, align, x, y, fit.chars(), fit.pitch());
        return {.size = apart};
    }
    case Mode::Paragraphs:
        return MojiFitProc(device, QStringList{text}, size, fontNumber, x, y, fit);
    case Mode::Tiryo:
        return fitTiryo(device, text, x, y, fit);
    default:
        return fitBoxed(device, text, size, fontNumber, x, y, align, fit);
    }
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

MojiFitResult MojiFitProc(const QString& text, float size, int fontNumber, const MojiFit& fit)
{
    if (!fit.measuring())
        return {.whole = false};
    NullPrintDevice device;
    return measured(device, text, size, fontNumber, 0, 0, fit);
}

MojiFitResult MojiFitProc(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y,
                          int align, const MojiFit& fit)
{
    if (fit.measuring())
        return measured(device, text, size, fontNumber, x, y, fit);
    return numbersWhole(device, fit.name(), text, [&](const QString& shown) {
        return fittedByMode(device, shown, size, fontNumber, x, y, align, fit);
    });
}

MojiFitResult MojiFitProc(PrintDevice& device, const QStringList& paragraphs, float size, int fontNumber, float x,
                          float y, const MojiFit& fit)
{
    // The paragraphs as one value, apart by a mark that parts every number and is no character
    // of a text (a blank to MojiNumberCut).
    const QChar apart = QChar::LineSeparator;
    const MojiWrap rule = fit.wrap();
    const WrapBoxStyle style{size, fontNumber, fit.chars(), fit.pitch(), fit.gap(),
                             [rule](const QString& text, int chars) { return ruleLines(rule, text, chars); }};
    return numbersWhole(device, fit.name(), paragraphs.join(apart), [&](const QString& shown) -> MojiFitResult {
        const WrapBoxResult laid =
            WrapBoxPrintProc(device, shown.split(apart), {x, y, fit.box().right, fit.box().bottom}, style);
        return {.whole = laid.whole, .size = laid.size, .nextY = laid.nextY};
    });
}

MojiFitResult MojiFitProc(PrintDevice& device, float limit, float minScale,
                          const std::function<void(MojiSlot&)>& layout)
{
    return {SlotFit::fitPrint(device, limit, minScale, layout)};
}

// Defined here, once: every table row that leaves its fit as it stands calls this one definition,
// whatever each translation unit's compiler chose to inline or emit.
MojiFit::MojiFit() noexcept = default;

MojiFit MojiFit::line(float width)
{
    return {Mode::Line, {.width = width}};
}

MojiFit MojiFit::between(const MojiBox& box)
{
    return {Mode::Between, {.box = box}};
}

MojiFit MojiFit::whole(float width)
{
    return {Mode::Whole, {.width = width}};
}

MojiFit MojiFit::wholeBetween(const MojiBox& box)
{
    return {Mode::WholeBetween, {.box = box}};
}

MojiFit MojiFit::lineOrTwo(const MojiBox& box)
{
    return {Mode::LineOrTwo, {.box = box}};
}

MojiFit MojiFit::cellLines(const MojiBox& box, int maxLines, float pitch)
{
    return {Mode::CellLines, {.box = box, .maxLines = maxLines, .pitch = pitch}};
}

MojiFit MojiFit::charLines(const MojiBox& box, int chars, float pitch)
{
    return {Mode::CharLines, {.box = box, .chars = chars, .pitch = pitch}};
}

MojiFit MojiFit::wrapped(int chars, float pitch)
{
    return {Mode::Wrapped, {.chars = chars, .pitch = pitch}};
}

MojiFit MojiFit::wrappedInkApart(int chars, float pitch)
{
    return {Mode::WrappedInkApart, {.chars = chars, .pitch = pitch}};
}

MojiFit MojiFit::paragraphs(const MojiBox& box, int chars, float pitch, float gap, MojiWrap wrap)
{
    return {Mode::Paragraphs, {.box = box, .chars = chars, .pitch = pitch, .gap = gap, .wrap = wrap}};
}

MojiFit MojiFit::onPage(const PrintPageModel& page)
{
    return {Mode::OnPage, {.page = &page}};
}

MojiFit MojiFit::onPage(const PrintPageModel& page, const MojiBox& box)
{
    return {Mode::OnPageBetween, {.box = box, .page = &page}};
}

MojiFit MojiFit::tiryo(const MojiTiryo& style)
{
    return {Mode::Tiryo, {.tiryo = style}};
}

MojiFit MojiFit::drawn(const MojiPen& pen)
{
    return {Mode::Drawn, {.pen = pen}};
}

MojiFit MojiFit::drawnBetween(const MojiPen& pen, const MojiBox& box)
{
    return {Mode::DrawnBetween, {.box = box, .pen = pen}};
}

MojiFit MojiFit::drawnSpread(const MojiPen& pen, float width)
{
    return {Mode::DrawnSpread, {.width = width, .pen = pen}};
}

MojiFit MojiFit::drawnWhole(const MojiPen& pen, const MojiBox& box)
{
    return {Mode::DrawnWhole, {.box = box, .pen = pen}};
}

MojiFit MojiFit::drawnCell(const MojiPen& pen, const MojiBox& box)
{
    return {Mode::DrawnCell, {.box = box, .pen = pen}};
}

MojiFit MojiFit::drawnTwoLines(const MojiPen& pen, float width, float height, float minSize)
{
    return {Mode::DrawnTwoLines, {.width = width, .pen = pen, .height = height, .minSize = minSize}};
}

MojiFit MojiFit::drawnWrapped(const MojiPen& pen, float width, float height, float minSize, MojiStack stack)
{
    return {Mode::DrawnWrapped, {.width = width, .pen = pen, .height = height, .minSize = minSize, .stack = stack}};
}

MojiFit MojiFit::ruled(ListPrintRule& rule)
{
    return {Mode::Ruled, {.rule = &rule}};
}

MojiFit MojiFit::ruledBetween(ListPrintRule& rule, const MojiBox& box)
{
    return {Mode::RuledBetween, {.box = box, .rule = &rule}};
}

MojiFit MojiFit::ruledWhole(ListPrintRule& rule, const MojiBox& box)
{
    return {Mode::RuledWhole, {.box = box, .rule = &rule}};
}

MojiFit MojiFit::ruledWrapped(ListPrintRule& rule, int chars, float pitch)
{
    return {Mode::RuledWrapped, {.chars = chars, .pitch = pitch, .rule = &rule}};
}

MojiFit MojiFit::ruledWrappedIn(ListPrintRule& rule, const MojiBox& box, int chars, float pitch)
{
    return {Mode::RuledWrappedIn, {.box = box, .chars = chars, .pitch = pitch, .rule = &rule}};
}

MojiFit MojiFit::ruledBlank(ListPrintRule& rule, const MojiBox& box)
{
    return {Mode::RuledBlank, {.box = box, .rule = &rule}};
}

MojiFit MojiFit::measureLine(float width)
{
    return {Mode::MeasureLine, {.width = width}};
}

MojiFit MojiFit::measureWidth()
{
    return {Mode::MeasureWidth, {}};
}

MojiFit MojiFit::measureWidth(const MojiPen& pen)
{
    return {Mode::MeasureWidth, {.pen = pen}};
}

MojiFit MojiFit::measureLines(int chars, MojiWrap wrap)
{
    return {Mode::MeasureLines, {.chars = chars, .wrap = wrap}};
}

MojiFit MojiFit::measureWrap(int chars, float width)
{
    return {Mode::MeasureWrap, {.width = width, .chars = chars}};
}

MojiFit MojiFit::measureCell(float width, int chars, int maxLines)
{
    return {Mode::MeasureCell, {.width = width, .maxLines = maxLines, .chars = chars}};
}

MojiFit MojiFit::measureByWidth(float width)
{
    return {Mode::MeasureByWidth, {.width = width}};
}

MojiFit MojiFit::measureTwoLines(const MojiPen& pen, float width, float minSize)
{
    return {Mode::MeasureTwoLines, {.width = width, .pen = pen, .minSize = minSize}};
}

MojiFit MojiFit::measureTiryo(const MojiTiryo& style)
{
    return {Mode::MeasureTiryo, {.tiryo = style}};
}

MojiFit MojiFit::named(const QString& name) const
{
    MojiFit fit = *this;
    fit.name_ = name;
    return fit;
}

MojiFit MojiFit::movedBy(float x0, float y0) const
{
    MojiFit fit = *this;
    MojiBox& b = fit.parts_.box;
    if (b.right > b.left) {
        b.left += x0;
        b.right += x0;
        if (b.bottom > b.top) {
            b.top += y0;
            b.bottom += y0;
        }
    }
    return fit;
}

MojiFit MojiFit::withBox(const MojiBox& box) const
{
    MojiFit fit = *this;
    fit.parts_.box = box;
    return fit;
}

MojiFit MojiFit::withOffset(const FormOffset& offset) const
{
    MojiFit fit = *this;
    if (drawnForm())
        fit.parts_.pen.offset = offset;
    return fit;
}

MojiFit MojiFit::endingByBytes() const
{
    MojiFit fit = *this;
    fit.endBytes_ = true;
    return fit;
}

MojiFit MojiFit::ruledBy(ListPrintRule& rule) const
{
    MojiFit fit = *this;
    fit.parts_.rule = &rule;
    if (ruledForm())
        return fit;
    switch (mode_) {
    case Mode::Between:
    case Mode::LineOrTwo:
    case Mode::CellLines:
        fit.mode_ = Mode::RuledBetween;
        break;
    case Mode::WholeBetween:
        fit.mode_ = Mode::RuledWhole;
        break;
    case Mode::CharLines:
    case Mode::Wrapped:
        fit.mode_ = bounded() ? Mode::RuledWrappedIn : Mode::RuledWrapped;
        break;
    default:
        Q_ASSERT_X(mode_ == Mode::AsItStands, "MojiFit::ruledBy", "a mode a list cannot take");
        fit.mode_ = Mode::Ruled;
        break;
    }
    return fit;
}

bool MojiFit::identifier() const
{
    return mode_ == Mode::Whole || mode_ == Mode::WholeBetween || mode_ == Mode::DrawnWhole
           || mode_ == Mode::RuledWhole;
}

bool MojiFit::drawnForm() const
{
    return mode_ >= Mode::Drawn && mode_ <= Mode::DrawnWrapped;
}

bool MojiFit::ruledForm() const
{
    return mode_ >= Mode::Ruled && mode_ <= Mode::RuledBlank;
}

bool MojiFit::measuring() const
{
    return mode_ >= Mode::MeasureWidth;
}
