#pragma once

#include "core/print/common/MojiFont.h"
#include "core/print/common/PrintAlign.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class PrintDevice;

// The placement of the lists, tallies and notices that the program draws whole on plain paper
// (the notification books and notices, the extracted list, the power of attorney, the drug list).
// Positions are single-precision millimetres from the paper's top-left corner; besides the user's
// offsets (offX across, offY down) every text, line and circle is moved 3.5 mm left and 2 mm up.
//
// Text rule: the font is one of two (MojiFont: "ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝"), bold and italic off, at a
// whole size p in points; the em height is p x 25/72 mm (single precision, not 25.4/72). Where the
// given y lies on the text is the layout's choice (TextY): at the bottom of the em box (h = em)
// or in its middle (h = em / 2). The text starts at
//   x' = Int(x·k + offX·k − dx·k − 3.5·k),  y' = Int(y·k + offY·k − h·k − 2·k)  twips, k = twips/mm,
// where dx is 0 for Left, half the text's width for Centre (its bytes in the Japanese code page
// times half an em, halved) and h x the number of characters for Right: with y at the bottom a
// text of full-width characters ends at x, with y in the middle one of half-width characters
// (amounts) does. Both corners are 16-bit whole twips as the printer holds
// them: a text whose corner falls outside that range is not printed, and the device is told, so
// that the print fails at its end. An empty text prints nothing.
//
// Line rule: each end at (x·k + offX·k − 3.5·k, y·k + offY·k − 2·k) twips, with fractions, in
// the line width the caller set (or the one given).
//
// Circle rule: the centre in 16-bit whole twips as for a text corner, the radius r·k twips; the
// line style becomes solid and the width 3, and both stay so afterwards.
//
// Wrapped-cell rule: a text of at most limit characters prints by the text rule at the base y.
// A longer one is cut from its first character into pieces that run until they reach 2 x limit
// bytes and end where the line-breaking rule lets them (WrapText::pieces); piece n (from 0)
// prints at base + pitch x n − 1, and what is left after the last full piece prints as one more
// piece below it. Only the first test counts characters. The pieces print as one wrapped value
// (PrintWrap).
//
// Fitting: where a value must keep inside a stretch across the paper (its column, or the blank a
// caption leaves for it), the text's width is measured with the printer's font. A value that
// would reach past the stretch prints at the largest smaller whole size, down to FloorSize, at
// which it fits; at the floor it is cut to fit, and named on the device as cut (cutValue).
class ListPrintRule
{
public:
    enum class TextY { Bottom, Middle };
    // RightBytes: dx is the whole byte width (bytes x half an em), so that any text, an amount of
    // half-width digits too, ends at x. A digit box, a shifted text and a spread one place nothing.

    static constexpr float EmPerPoint = 25.0f / 72.0f;
    static constexpr int FloorSize = 6;

    ListPrintRule(PrintDevice& device, TextY textY, float offX = 0, float offY = 0, float twipPerMm = 56.7f);

    // The treatment book's rule: y the text's middle, no offsets, and the corner worked out in
    // double precision from the points the book gives, not held to 16 bits (the book has always
    // placed its texts so).
    static ListPrintRule book(PrintDevice& device);

    PrintDevice& device() const { return dev; }

    // False when the text could not be placed (corner outside 16 bits, an alignment the rule
    // does not place by); an empty text counts as placed.
    bool text(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, float y);
    // The same in a font named by the caller (lists that print in another face).
    bool text(const QString& s, int size, const QString& fontName, PrintAlign align, float x, float y);
    // The treatment book's rule at a point given in double precision, in "ＭＳ Ｐ明朝".
    void bookText(const QString& s, int size, PrintAlign align, double x, double y);
    void line(float x1, float y1, float x2, float y2);
    void line(float x1, float y1, float x2, float y2, int width);
    bool circle(float x, float y, float r);
    void wrapped(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, int limit, float base, float pitch);

    // A cell of a list between its rules, millimetres before the offsets; texts keep Margin inside.
    struct Box
    {
        float left, top, right, bottom;
    };
    static constexpr float Margin = 0.3f;
    static constexpr float LineGap = 0.2f;

    // The text rule with the text kept between the rules left and right: smaller type down to
    // the floor, then cut; a centred text that does not fit where the rule centres it is centred
    // between the rules by its measured width.
    bool fitted(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, float y, float left, float right);
    // The same for an identifier (an ear tag, an individual number, a member or farmer code),
    // which never prints in part: where it does not fit whole at the floor, nothing of it is
    // printed and it is named on the device as left out, after its field (name "個体番号").
    // Returns whether it printed.
    bool fittedWhole(const QString& s, const QString& name, int size, MojiFont::Number font, PrintAlign align, float x, float y, float left,
                     float right);
    // The wrapped-cell rule kept inside its cell: the pieces print where the rule puts them while
    // every one stays inside the box and the pitch keeps them off each other; otherwise the text is wrapped by its measured width into as
    // many lines as the box holds, at the largest whole size down to the floor at which it fits,
    // the lines centred on the box's height and started at its left (centred across it for a
    // centred cell); what the box cannot hold at the floor is cut. Returns the y its last line
    // was placed at, as the text rule takes y (the base when nothing printed).
    float wrappedIn(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, int limit, float base, float pitch,
                   const Box& box);
    // The stretch across (left, right) that a caption printed by the text rule at x leaves blank
    // before its word, from the end of the glyph before the blank to the start of the word;
    // nothing when the caption does not hold the word after a blank.
    std::optional<std::pair<float, float>> blankBefore(const QString& caption, int size, MojiFont::Number font, PrintAlign align,
                                                       float x, const QString& word);
    // A value of a caption's blank: where the layout puts it while it stays inside the blank,
    // otherwise centred on the blank by its measured width, fitted to it.
    bool inBlank(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, float y, float left, float right);
    // The white that keeps two things on one line from reading as one: a value of a caption's
    // blank keeps it from the glyphs on either side.
    static constexpr float FieldGap = 0.8f;
    // The width of a text in millimetres at a size, measured in the font.
    float widthMm(const QString& s, int size, const QString& fontName) const;

    // The pieces a wrapped cell prints in, one for a text of at most limit characters.
    static QStringList wrapPieces(const QString& s, int limit);

private:
    // How far left of x the text starts by its alignment.
    float shift(const QString& s, int size, PrintAlign align) const;
    // False for the alignments the rule places no text by (a digit box, a shifted text, a spread).
    static bool places(PrintAlign align);
    // Where the text rule puts the top of a text's em box for a y.
    float emTop(float y, int size) const;
    // A text cut into lines no wider than width at the size, where the line-breaking rule
    // (Kinsoku) lets them end.
    QStringList widthLines(const QString& s, int size, const QString& fontName, float width) const;
    // The largest size from size down to the floor at which fits holds, and the text cut at the
    // floor until it does.
    // The text rule kept between left and right: where the rule puts it while it fits, else
    // smaller and cut in place, or (centre) centred between them by its measured width.
    bool kept(const QString& s, int size, MojiFont::Number font, PrintAlign align, float x, float y, float left, float right,
              bool centre);
    static std::pair<QString, int> shrink(const QString& s, int size,
                                          const std::function<bool(const QString&, int)>& fits);

    PrintDevice& dev;
    bool forBook = false;
    TextY textY;
    float offX;
    float offY;
    float k;
};
