/*
 * Places texts, lines and circles on a print device from millimetre positions, and fits values
 * into the width or cell they are given. Fitting measures with the printer's own font, picks a
 * size or a line split, and then prints through the same text calls that unfitted values use.
 * Fitting compares positions before the offsets and the fixed 3.5 mm and 2 mm moves, which are
 * added only when something is placed. The font, line width and line style are state of the shared
 * device, so each text sets its whole font before it prints.
 */
#include "core/print/common/ListPrintRule.h"

#include "core/common/ByteLenProc.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/Kinsoku.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/TextShrinkProc.h"
#include "core/print/common/WrapText.h"

#include <algorithm>
#include <cmath>

// Keeps a reference to the device, which must therefore outlive the rule.
ListPrintRule::ListPrintRule(PrintDevice& device, TextY textY, float offX, float offY, float twipPerMm)
    : dev(device), textY(textY), offX(offX), offY(offY), k(twipPerMm)
{
}

// The flag, not TextY, is what sends the texts given by font number to bookText; TextY::Middle
// makes shift and emTop agree with the half em that bookText subtracts.
ListPrintRule ListPrintRule::book(PrintDevice& device)
{
    ListPrintRule rule(device, TextY::Middle);
    rule.forBook = true;
    return rule;
}

void ListPrintRule::bookText(const QString& s, int size, PrintAlign align, double x, double y)
{
    const double mmPerPoint = 25.0 / 72;
    const double twip = double(k);
    const double h = size * mmPerPoint / 2;
    double d = 0;
    switch (align) {
    case PrintAlign::Centre: d = ByteLenProc(s) * size * mmPerPoint * 0.5 / 2; break;
    case PrintAlign::Right: d = h * double(s.size()); break;
    // These alignments keep d at 0 and so print from x as Left does, where the ordinary text rule
    // refuses some of them.
    case PrintAlign::DigitBox:
    case PrintAlign::LeftShifted:
    case PrintAlign::Left:
    case PrintAlign::Spread:
    case PrintAlign::RightBytes: break;
    }
    dev.setFontName(MojiFont::MinchoFace);
    dev.setFontSize(size);
    dev.setFontBold(false);
    dev.setFontItalic(false);
    dev.setCurrentX(std::floor(x * twip - d * twip - 3.5 * twip));
    dev.setCurrentY(std::floor(y * twip - h * twip - 2.0 * twip));
    if (!s.isEmpty())
        dev.printText(s);
}

bool ListPrintRule::text(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, float y)
{
    // The book has one face, so font is not used here, and the result is true because bookText
    // makes no range check.
    if (forBook) {
        bookText(s, size, align, x, y);
        return true;
    }
    return text(s, size, MojiFont::face(font), align, x, y);
}

// At 9 points the em is 3.125 mm. Four full-width characters, 8 bytes, give 6.25 for Centre and
// 12.5 for RightBytes; Right gives 12.5 with TextY::Bottom and 6.25 with TextY::Middle, since it
// counts characters and not bytes.
float ListPrintRule::shift(const QString& s, int size, PrintAlign align) const
{
    const float em = float(size) * EmPerPoint;
    const float h = textY == TextY::Bottom ? em : em / 2;
    switch (align) {
    case PrintAlign::Centre: return float(ByteLenProc(s)) * float(size) * EmPerPoint * 0.5f / 2;
    case PrintAlign::Right: return h * float(s.size());
    case PrintAlign::RightBytes: return float(ByteLenProc(s)) * em * 0.5f;
    case PrintAlign::Left: return 0;
    case PrintAlign::DigitBox:
    case PrintAlign::LeftShifted:
    case PrintAlign::Spread: break;
    }
    return 0;
}

// Must agree with shift: an alignment accepted here needs its distance worked out there, because
// shift answers 0 for the ones it does not place.
bool ListPrintRule::places(PrintAlign align)
{
    switch (align) {
    case PrintAlign::Left:
    case PrintAlign::Centre:
    case PrintAlign::Right:
    case PrintAlign::RightBytes: return true;
    case PrintAlign::DigitBox:
    case PrintAlign::LeftShifted:
    case PrintAlign::Spread: return false;
    }
    return false;
}

bool ListPrintRule::text(const QString& s, int size, const QString& name, PrintAlign align, float x, float y)
{
    // Refused before the device is touched, so its font stays as it was.
    if (name.isEmpty() || !places(align))
        return false;
    const float em = float(size) * EmPerPoint;
    const float h = textY == TextY::Bottom ? em : em / 2;
    const float dx = shift(s, size, align);
    dev.setFontBold(false);
    dev.setFontItalic(false);
    dev.setFontSize(size);
    dev.setFontName(name);
    // For example, x = 50 with Left, no offset and k = 56.7 gives 46.5 x 56.7 = 2636.55, so 2636
    // twips. The products are summed one by one in single precision; regrouping them could round
    // differently and move a text by a twip.
    const std::optional<int> cx = PrintPageModel::floorTwips(x * k + offX * k - dx * k - 3.5f * k);
    const std::optional<int> cy = PrintPageModel::floorTwips(y * k + offY * k - h * k - 2.0f * k);
    if (!cx || !cy) {
        if (!s.isEmpty())
            dev.unplaced(s);
        return false;
    }
    dev.setCurrentX(*cx);
    dev.setCurrentY(*cy);
    if (!s.isEmpty())
        dev.printText(s);
    return true;
}

void ListPrintRule::line(float x1, float y1, float x2, float y2)
{
    dev.drawLine(x1 * k + offX * k - 3.5f * k, y1 * k + offY * k - 2.0f * k, x2 * k + offX * k - 3.5f * k,
                 y2 * k + offY * k - 2.0f * k);
}

void ListPrintRule::line(float x1, float y1, float x2, float y2, int width)
{
    dev.setLineWidth(width);
    line(x1, y1, x2, y2);
}

bool ListPrintRule::circle(float x, float y, float r)
{
    const std::optional<int> cx = PrintPageModel::floorTwips(x * k + offX * k - 3.5f * k);
    const std::optional<int> cy = PrintPageModel::floorTwips(y * k + offY * k - 2.0f * k);
    // Set before the corner is checked, so style and width change even when no circle is drawn.
    dev.setLineStyle(PrintDevice::Solid);
    dev.setLineWidth(3);
    if (!cx || !cy) {
        dev.unplaced(QStringLiteral("○"));
        return false;
    }
    dev.drawCircle(*cx, *cy, r * k);
    return true;
}

QStringList ListPrintRule::wrapPieces(const QString& s, int limit)
{
    return WrapText::pieces(s, limit);
}

void ListPrintRule::wrapped(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, int limit, float base,
                            float pitch)
{
    if (s.size() <= limit) {
        text(s, size, font, align, x, base);
        return;
    }
    const QStringList pieces = wrapPieces(s, limit);
    // Has to live until the loop ends, since it is what makes the pieces count as one value.
    const PrintWrap wrap(dev);
    // The 1 mm lift applies to every piece, the first too: base 50 and pitch 4 give 49, 53, 57.
    for (int n = 0; n < pieces.size(); ++n)
        text(pieces.at(n), size, font, align, x, base + pitch * float(n) - 1);
}

// Measures by switching the device's font, then puts name and size back, so fitting can call it
// between prints. Bold and italic are left alone and count as they stand.
float ListPrintRule::widthMm(const QString& s, int size, const QString& fontName) const
{
    const QString name = dev.fontName();
    const double points = dev.fontSize();
    dev.setFontName(fontName);
    dev.setFontSize(size);
    const double twips = dev.textWidth(s);
    dev.setFontName(name);
    dev.setFontSize(points);
    return float(twips / double(k));
}

// TextShrinkProc works with fractional sizes; the test and the result both drop the fraction, so a
// text is measured at the whole size it prints in.
std::pair<QString, int> ListPrintRule::shrink(const QString& s, int size, const std::function<bool(const QString&, int)>& fits)
{
    const auto [t, p] = TextShrinkProc(s, float(size), [&fits](const QString& u, float q) { return fits(u, int(q)); },
                                       float(FloorSize));
    return {t, int(p)};
}

bool ListPrintRule::fitted(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, float y, float left, float right)
{
    return kept(s, size, font, align, x, y, left + Margin, right - Margin, align == PrintAlign::Centre);
}

// Tests the floor size first, because fitted would cut a text that is too wide even there, and
// part of an identifier could be read as another one.
bool ListPrintRule::fittedWhole(const QString& s, const QString& name, int size, MojiFont::Number font, PrintAlign align, float x, float y,
                                float left, float right)
{
    // As fitted keeps it: in place, or (centred) anywhere between the rules.
    const float l = left + Margin;
    const float r = right - Margin;
    const float width = widthMm(s, FloorSize, MojiFont::face(font));
    const float start = x - shift(s, FloorSize, align);
    // A centred text may be moved between the rules, so only its width counts; any other alignment
    // stays at x, so both its ends are tested.
    if (align == PrintAlign::Centre ? width > r - l : start < l || start + width > r) {
        dev.cut(name + PrintDevice::cutName(s));
        return false;
    }
    return fitted(s, size, font, align, x, y, left, right);
}

bool ListPrintRule::kept(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, float y, float left, float right,
                         bool centre)
{
    const QString name = MojiFont::face(font);
    const auto fits = [&](const QString& u, int q) {
        const float start = x - shift(u, q, align);
        return start >= left && start + widthMm(u, q, name) <= right;
    };
    // Any alignment but a centred one shrinks in place, its start worked out again for each size
    // and cut, as the shift depends on both.
    if (fits(s, size) || !centre) {
        const auto [t, p] = shrink(s, size, fits);
        if (t != s)
            dev.cutValue(s);
        return text(t, p, font, align, x, y);
    }
    const auto [t, p] = shrink(s, size, [&](const QString& u, int q) { return widthMm(u, q, name) <= right - left; });
    if (t != s)
        dev.cutValue(s);
    // Printed as Left because the start already holds the centring: between 10 and 30, a text 12
    // mm wide starts at 14 and ends at 26.
    return text(t, p, font, PrintAlign::Left, (left + right - widthMm(t, p, name)) / 2, y);
}

// Takes off the same height as the text rule does, so wrappedIn can compare the type's top with
// its box.
float ListPrintRule::emTop(float y, int size) const
{
    const float em = float(size) * EmPerPoint;
    return y - (textY == TextY::Bottom ? em : em / 2);
}

QStringList ListPrintRule::widthLines(const QString& s, int size, const QString& name, float width) const
{
    return Kinsoku::lines(s, [&](qsizetype start) {
        // A line takes at least one character, even one wider than the column, so the split always
        // moves forward.
        qsizetype end = start + 1;
        while (end < s.size() && widthMm(s.mid(start, end + 1 - start), size, name) <= width)
            ++end;
        return end;
    });
}

float ListPrintRule::wrappedIn(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, int limit, float base,
                               float pitch, const Box& box)
{
    const QString name = MojiFont::face(font);
    const float left = box.left + Margin;
    const float right = box.right - Margin;
    const float top = box.top + Margin;
    const float bottom = box.bottom - Margin;
    // The real height of the type: the printer's em, a little taller than the rule's.
    const auto height = [](int p) { return float(p) * 25.4f / 72.0f; };
    const QStringList pieces = wrapPieces(s, limit);
    bool inside = true;
    for (int n = 0; n < pieces.size() && inside; ++n) {
        // Has to match where wrapped prints: a text over the limit is lifted by 1 mm even when it
        // makes a single piece.
        const float y = pieces.size() == 1 && s.size() <= limit ? base : base + pitch * float(n) - 1;
        const float start = x - shift(pieces.at(n), size, align);
        const float t = emTop(y, size);
        inside = start >= left && start + widthMm(pieces.at(n), size, name) <= right && t >= top
                 && t + height(size) <= bottom && (pieces.size() == 1 || pitch >= height(size));
    }
    if (inside) {
        wrapped(s, size, font, align, x, limit, base, pitch);
        return pieces.size() <= 1 && s.size() <= limit ? base : base + pitch * float(pieces.size() - 1) - 1;
    }
    // Lines keep LineGap apart at least.
    const auto holds = [&](int p) { return std::max(1, int((bottom - top + LineGap) / (height(p) + LineGap))); };
    int p = size;
    QStringList lines = widthLines(s, p, name, right - left);
    // Every size is wrapped afresh, since smaller type both shortens the text's lines and lets the
    // box hold more of them.
    while (p > FloorSize && lines.size() > holds(p))
        lines = widthLines(s, --p, name, right - left);
    if (lines.size() > holds(p))
        dev.cutValue(s);
    lines = lines.mid(0, holds(p));
    const PrintWrap wrap(dev);
    // The spare height is shared equally above, between and below the lines: two lines of 9 points
    // in 9.4 mm leave 3.05, so 1.02 mm each.
    const float gap = ((bottom - top) - height(p) * float(lines.size())) / float(lines.size() + 1);
    const float em = float(p) * EmPerPoint;
    float last = base;
    for (int n = 0; n < lines.size(); ++n) {
        const float lineTop = top + gap + (height(p) + gap) * float(n);
        // Turns the line's top back into the y the text rule expects, the reverse of emTop.
        last = lineTop + (textY == TextY::Bottom ? em : em / 2);
        const float w = widthMm(lines.at(n), p, name);
        text(lines.at(n), p, font, PrintAlign::Left, align == PrintAlign::Centre ? (left + right - w) / 2 : left, last);
    }
    return last;
}

std::optional<std::pair<float, float>> ListPrintRule::blankBefore(const QString& caption, int size, MojiFont::Number font, PrintAlign align,
                                                                  float x, const QString& word)
{
    const qsizetype at = caption.indexOf(word);
    // Only the first occurrence of the word is looked at; -1 means it is absent, and 0 that
    // nothing stands before it.
    if (at <= 0 || !caption.at(at - 1).isSpace())
        return std::nullopt;
    qsizetype from = at;
    while (from > 0 && caption.at(from - 1).isSpace())
        --from;
    const float start = x - shift(caption, size, align);
    const QString name = MojiFont::face(font);
    // Measures the caption up to both ends of the blank: in "年  月" with the word "月", from is 1
    // and at is 3, so the stretch runs from the end of "年" to the start of "月".
    return std::make_pair(start + widthMm(caption.left(from), size, name), start + widthMm(caption.left(at), size, name));
}

bool ListPrintRule::inBlank(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, float y, float left, float right)
{
    // Centring is asked for whatever the alignment, and no Margin is taken off, so left and right
    // must already include the white the caller wants.
    return kept(s, size, font, align, x, y, left, right, true);
}
