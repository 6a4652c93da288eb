/*
 * Builds and changes the descriptions of how a value is to be fitted; nothing is measured or
 * printed here. A builder pairs one mode with the parts that mode needs and leaves the others at
 * their defaults. The changing methods work on a copy, so a fit in a shared table stays as it was.
 * For a list, ruledBy turns a general mode into the list's own and attaches the rule, and
 * samePlacedAs uses that same conversion to compare a table's fit with a ruled one.
 */
#include "core/print/common/MojiFit.h"

// A mode added without its case in a switch below is a compile error, never a print through
// some other mode's rule.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

namespace {

using Mode = MojiFit::Mode;

// The family of a mode: a value of a form, of a drawn form (its pen), of a list (its rule).
enum class FitFamily { Form, Drawn, Ruled };

constexpr FitFamily fitFamily(Mode mode)
{
    switch (mode) {
    case Mode::AsItStands:
    case Mode::Line:
    case Mode::Between:
    case Mode::Whole:
    case Mode::WholeBetween:
    case Mode::LineOrTwo:
    case Mode::CellLines:
    case Mode::CharLines:
    case Mode::Wrapped:
    case Mode::WrappedInkApart:
    case Mode::Paragraphs:
    case Mode::Tiryo:
    case Mode::FromPoint:
    case Mode::WholeFromPoint:
    case Mode::ByRowDraw:
        return FitFamily::Form;
    case Mode::Drawn:
    case Mode::DrawnBetween:
    case Mode::DrawnSpread:
    case Mode::DrawnWhole:
    case Mode::DrawnCell:
    case Mode::DrawnTwoLines:
    case Mode::DrawnWrapped:
        return FitFamily::Drawn;
    case Mode::Ruled:
    case Mode::RuledBetween:
    case Mode::RuledWhole:
    case Mode::RuledWrapped:
    case Mode::RuledWrappedIn:
    case Mode::RuledBlank:
        return FitFamily::Ruled;
    }
    // Reached only by a value that is no enumerator, as each mode has its case above; a default
    // label there would silence the check for a forgotten mode.
    return FitFamily::Form;
}

} // namespace

// Defined here, once: every table row that leaves its fit as it stands calls this one definition,
// whatever each translation unit's compiler chose to inline or emit.
MojiFit::MojiFit() noexcept = default;

// The extent is a width with no box, so box stays 0 to 0 and movedBy changes nothing; bounded()
// still holds through the width.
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

// A chars above 0 is also what keptIn goes by to rebuild a fit as counted lines instead of one
// line.
MojiFit MojiFit::charLines(const MojiBox& box, int chars, float pitch)
{
    return {Mode::CharLines, {.box = box, .chars = chars, .pitch = pitch}};
}

// Without a box this fit is not bounded, so ruledBy makes it RuledWrapped; given one by withBox
// first, it becomes RuledWrappedIn.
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

MojiFit MojiFit::tiryo(const MojiTiryo& style)
{
    return {Mode::Tiryo, {.tiryo = style}};
}

MojiFit MojiFit::fromPoint(const MojiBox& cell)
{
    return {Mode::FromPoint, {.box = cell}};
}

MojiFit MojiFit::wholeFromPoint(const MojiBox& cell)
{
    return {Mode::WholeFromPoint, {.box = cell}};
}

// No parts are needed, because the row's draw picks its own fits; keptIn and ruledBy both keep
// this mode.
MojiFit MojiFit::byRowDraw()
{
    return {Mode::ByRowDraw, {}};
}

// The pen is held by value, so a later change to the caller's pen does not reach the fit;
// withOffset is the way to move it.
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

// The cell is given as width and height about the item's point, not as a box, so moving the page's
// boxes with movedBy leaves it alone and the item's point has to carry the move.
MojiFit MojiFit::drawnTwoLines(const MojiPen& pen, float width, float height, float minSize)
{
    return {Mode::DrawnTwoLines, {.width = width, .pen = pen, .height = height, .minSize = minSize}};
}

MojiFit MojiFit::drawnWrapped(const MojiPen& pen, float width, float height, float minSize, MojiStack stack)
{
    return {Mode::DrawnWrapped, {.width = width, .pen = pen, .height = height, .minSize = minSize, .stack = stack}};
}

// Only the address of the rule is kept, here and in the other ruled builders, so the rule must
// outlive the fit and its copies.
MojiFit MojiFit::ruledBetween(ListPrintRule& rule, const MojiBox& box)
{
    return {Mode::RuledBetween, {.box = box, .rule = &rule}};
}

MojiFit MojiFit::ruledWhole(ListPrintRule& rule, const MojiBox& box)
{
    return {Mode::RuledWhole, {.box = box, .rule = &rule}};
}

MojiFit MojiFit::ruledWrappedIn(ListPrintRule& rule, const MojiBox& box, int chars, float pitch)
{
    return {Mode::RuledWrappedIn, {.box = box, .chars = chars, .pitch = pitch, .rule = &rule}};
}

// Made by this builder alone: ruledBy turns no other mode into RuledBlank. Ruled and RuledWrapped
// are the reverse, having no builder and coming only from ruledBy.
MojiFit MojiFit::ruledBlank(ListPrintRule& rule, const MojiBox& box)
{
    return {Mode::RuledBlank, {.box = box, .rule = &rule}};
}

MojiFit MojiFit::named(const QString& name) const
{
    MojiFit fit = *this;
    fit.name_ = name;
    return fit;
}

// The height is tested apart from the width because a bottom of 0 marks a box of one line and has
// to stay 0. Moved by (5, 20), a box from 10 to 60 with no height becomes 15 to 65 with top and
// bottom still 0; with top 30 and bottom 40 it would also go to 50 and 60.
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

// Set without a test, unlike leftMovedBy; a left at or past the right edge leaves a box of no
// width, which movedBy then no longer moves.
MojiFit MojiFit::withLeft(float left) const
{
    MojiFit fit = *this;
    fit.parts_.box.left = left;
    return fit;
}

MojiFit MojiFit::withBottom(float bottom) const
{
    MojiFit fit = *this;
    fit.parts_.box.bottom = bottom;
    return fit;
}

// The right edge stays, so the room changes: a box from 10 to 60 moved by 5 runs from 15 to 60, 45
// wide instead of 50.
MojiFit MojiFit::leftMovedBy(float dx) const
{
    MojiFit fit = *this;
    if (bounded())
        fit.parts_.box.left += dx;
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

MojiFit MojiFit::oneLineDownTo(int size) const
{
    MojiFit fit = *this;
    fit.parts_.lineFirst = size;
    return fit;
}

// Starts from a builder instead of a copy, so only the one-line size is carried over by hand. Give
// a name or a list's rule after this call, not before.
MojiFit MojiFit::keptIn(const MojiBox& box) const
{
    if (drawnByRow())
        return *this;
    MojiFit fit = parts_.chars > 0 ? charLines(box, parts_.chars, parts_.pitch) : between(box);
    fit.parts_.lineFirst = parts_.lineFirst;
    return fit;
}

MojiFit MojiFit::ruledBy(ListPrintRule& rule) const
{
    MojiFit fit = *this;
    fit.parts_.rule = &rule;
    // The switch reads this fit's mode while the copy's is changed. The parts go along unchanged:
    // a cellLines fit becomes RuledBetween but keeps its maxLines and pitch, which samePlacedAs
    // still compares.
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
        // charLines with a box from 10 to 60 is bounded and wraps inside it; wrapped(20, 4) has no
        // edges and leaves the extent to the rule.
        fit.mode_ = bounded() ? Mode::RuledWrappedIn : Mode::RuledWrapped;
        break;
    // A list's own modes, and a row its draw fits, stay as they are.
    case Mode::Ruled:
    // The new rule is already in the copy, so a fit that is ruled already changes its rule and
    // keeps its mode.
    case Mode::RuledBetween:
    case Mode::RuledWhole:
    case Mode::RuledWrapped:
    case Mode::RuledWrappedIn:
    case Mode::RuledBlank:
    case Mode::ByRowDraw:
        break;
    case Mode::AsItStands:
        fit.mode_ = Mode::Ruled;
        break;
    // Modes a list cannot take: a layout's fault, printed by the rule's text call.
    case Mode::Line:
    case Mode::Whole:
    case Mode::WrappedInkApart:
    case Mode::Paragraphs:
    case Mode::Tiryo:
    case Mode::FromPoint:
    case Mode::WholeFromPoint:
    case Mode::Drawn:
    case Mode::DrawnBetween:
    case Mode::DrawnSpread:
    case Mode::DrawnWhole:
    case Mode::DrawnCell:
    case Mode::DrawnTwoLines:
    case Mode::DrawnWrapped:
        // Stops a build with Qt's assertions on; where they are compiled out, the value still
        // prints, as Ruled.
        Q_ASSERT_X(false, "MojiFit::ruledBy", "a mode a list cannot take");
        fit.mode_ = Mode::Ruled;
        break;
    }
    return fit;
}

bool MojiFit::drawnForm() const
{
    return fitFamily(mode_) == FitFamily::Drawn;
}

bool MojiFit::ruledForm() const
{
    return fitFamily(mode_) == FitFamily::Ruled;
}

// When just one side is in a list's mode and has its rule, the other is first converted by that
// rule, so between(box) matches ruledBetween(rule, box).
bool MojiFit::samePlacedAs(const MojiFit& other) const
{
    // A list's table states its fits without the rule it prints by (ruledBy).
    if (other.ruledForm() && !ruledForm() && other.parts_.rule)
        return ruledBy(*other.parts_.rule).samePlacedAs(other);
    // The same case with the sides exchanged, handed over so that the conversion is written once.
    if (ruledForm() && !other.ruledForm() && parts_.rule)
        return other.samePlacedAs(*this);
    const Parts& a = parts_;
    const Parts& b = other.parts_;
    const MojiTiryo& t = a.tiryo;
    const MojiTiryo& u = b.tiryo;
    // The box, the pen's offset and the rule are left out on purpose of place: between 10 and 60
    // equals between 30 and 80. Floats are compared exactly, so a width or pitch reached by
    // different arithmetic can count as different. A new part that shapes the print has to be
    // added here, or two differing fits will pass as the same.
    return mode_ == other.mode_ && name_ == other.name_ && endBytes_ == other.endBytes_ && a.width == b.width
           && a.maxLines == b.maxLines && a.chars == b.chars && a.pitch == b.pitch && a.pen.face == b.pen.face
           && a.height == b.height && a.minSize == b.minSize && a.stack == b.stack && a.gap == b.gap
           && a.wrap == b.wrap && a.lineFirst == b.lineFirst && t.lineBytes == u.lineBytes && t.size1 == u.size1 && t.size1Long == u.size1Long
           && t.longBytes == u.longBytes && t.size2 == u.size2 && t.up2 == u.up2 && t.down2 == u.down2
           && t.size3 == u.size3 && t.step3 == u.step3;
}

#pragma GCC diagnostic pop
