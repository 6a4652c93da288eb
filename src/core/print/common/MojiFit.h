#pragma once

#include "core/print/common/PrintAlign.h"
#include "core/print/common/FormOffset.h"
#include "core/print/common/MojiBox.h"
#include "core/print/common/MojiFont.h"
#include "core/print/common/MojiPlace.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <type_traits>
#include <utility>

class ListPrintRule;
class MojiMeasure;
class PrintDevice;

// How a value too large for its box is made to fit: the one policy every mode of MojiFitProc
// follows. No type goes below MojiFitMinSize. Each mode tries its sizes in its own steps, the
// steps the forms were laid out with (a value must print where and how it always printed):
constexpr float MojiFitMinSize = 6.0f;     // the smallest type still read without effort
constexpr float MojiFitLineStep = 0.1f;    // one line (line, whole), a box's two lines, a drawn
                                           // form's one line tried upward, lines in tenths
constexpr float MojiFitCellStep = 0.25f;   // the lines of a cell, lines counted in characters
constexpr float MojiFitDrawnStep = 1.0f;   // a drawn form's value between edges, its wrapped lines
constexpr float MojiFitScaleStep = 0.05f;  // paragraphs and a slot's texts scaled together (MojiSlot)

// The rule by which a value is cut into lines of chars full-width characters a line: a line runs
// to the character that brings it to 2 x chars bytes of the Japanese code page (a half-width
// character counted as wide as its type is) and ends where the line-breaking rule lets it (no
// closing mark starts the next line, no number, code or quantity is split). The rules differ in
// when a text stays one line and in how a text's end is treated:
enum class MojiWrap {
    Hanging,     // the certificates' wrap: one line while at most chars characters; "。" and "、"
                 // after a full line hang at its end; the last line possibly empty
    Characters,  // one line while at most chars characters as they stand; no empty last line
    Hankaku,     // the same, the characters counted after full-width ones are turned into their
                 // narrow forms (a voiced katakana counts two)
    Bytes,       // cut by its bytes however short; an empty text is no line
};

// Where the wrapped lines of a drawn form's value stand (MojiFit::drawnWrapped), h the lines'
// height and the lines h + 0.5 mm apart:
enum class MojiStack {
    FromBoxTop,  // the first line's middle at y - height / 2 + 0.5 + h / 2
    AboutPoint,  // the block of lines centred on y
    FromPoint,   // the first line on y
};

// A drawn form's pen (blank paper, the printed records): the face by name and the form's offsets.
// Its values print as PrintTextAlignProc prints them (y the text's middle, the offsets added, no
// calibration); the drawn forms measure in the face the printer has set when they try sizes upward.
struct MojiPen
{
    QString face = {};
    FormOffset offset = {};
};

// A treatment line's content in its row of a certificate's visit box (MojiFit::tiryo): one to
// three lines that share the row, the text cut into lines of lineBytes bytes of the Japanese code
// page by the line-breaking rule, printed in "ＭＳ Ｐ明朝" from x, smaller the more lines it takes;
// a text of more lines prints its first three and is named as cut. Each layout gives its numbers.
struct MojiTiryo
{
    int lineBytes = 22;    // a line's width: a character that takes a line past it opens the next
    float size1 = 8.5f;    // one line
    float size1Long = 8;   // one line of more than longBytes bytes
    int longBytes = 16;
    float size2 = 7.7f;    // two lines, at y - up2 and y + down2
    float up2 = 1;
    float down2 = 1;
    float size3 = 7.3f;    // three lines, at y - step3, y and y + step3
    float step3 = 2.3f;
};

// Which fit a value takes (a row's .fit): one mode, given by the one builder that makes it, so that
// a fit never asks for two. What each prints with (the rule in brackets is private to this folder):
//
//   MojiFit()                         as it stands, at its point                    (MojiPrintProc)
//   line(width)                       one line from its point within width: left-aligned x to
//                                     x + width, right-aligned x - width to x, centred width about x;
//                                     smaller to the floor, then cut at its end  (MojiFitPrintProc)
//   between(box)                      one line kept between a cell's edges (box.left, box.right),
//                                     moved back inside by what its type reaches past an edge
//                                                                                (MojiBoxPrintProc)
//   whole(width), wholeBetween(box)   an identifier (ear tag, individual number, code): whole or
//                                     not at all, left out and named when it does not fit whole at
//                                     the floor                                  (MojiWhole(Box)PrintProc)
//   lineOrTwo(box)                    one line, or two in a box of two lines' height (MojiBoxPrintProc)
//   cellLines(box, maxLines, pitch)   up to maxLines lines pitch apart about its point, between the
//                                     box's edges                                (MojiCellPrint)
//   charLines(box, chars, pitch)      lines of chars characters pitch apart from its point down to
//                                     box.bottom, smaller by MojiFitCellStep; what the lines at the
//                                     floor cannot hold is cut                   (GyoWakeBoxPrint)
//   wrapped(chars, pitch)             lines of chars characters as they stand, pitch apart, as the
//                                     certificates wrap them                     (WrapPrintProc)
//   wrappedInkApart(chars, pitch)     the same, the whole value a tenth of a point smaller at a time
//                                     down to MojiFitMinSize while one line's ink (a bracket, a Latin
//                                     descender) would come within MojiSlot::LineGap / 2 of the
//                                     next line's, as in a slot
//   paragraphs(box, chars, pitch, gap, wrap)
//                                     long texts of a box from its point to box.right and down to
//                                     box.bottom: lines cut by the layout's rule (wrap) chars
//                                     characters wide and pitch apart, gap pitches between
//                                     paragraphs; the whole block scaled down together
//                                     (MojiFitScaleStep) to the floor; the lines that still reach
//                                     past box.bottom are left out; .size, .nextY (WrapBoxPrintProc)
//   tiryo(style)                      a treatment line's content in its row (MojiTiryo) (TiryoMojiProc)
//   fromPoint(cell)                   at its point while it fits from there to the cell's end (from
//                                     the point for a left-aligned value, up to it for a
//                                     right-aligned one), smaller where long; a value too long
//                                     there even at the floor moves inside the cell, on one line
//                                     or two (lineOrTwo); a cell of no width: as it stands
//   wholeFromPoint(cell)              an identifier from its point: whole in the cell's width or
//                                     left out and named, then as fromPoint in the cell's width
//   the texts of one slot scaled together: MojiSlotFitProc, the layout adding the
//   slot's texts to the MojiSlot it is given                                     (SlotFit)
//
// A value of a drawn form gives its pen (MojiPen) and prints in its face with its offsets:
//   drawn(pen)                        at its point                               (PrintTextAlignProc)
//   drawnBetween(pen, box)            kept between box.left and box.right on one line, whole points
//                                     smaller down to the floor                  (PrintTextFitProc)
//   drawnSpread(pen, width)           its letters spread evenly over width from x, as a name is
//                                     spread over its row, at the item's size    (PrintTextAlignProc)
//   drawnWhole(pen, box)              an identifier between the box's edges, whole or not at all
//   drawnCell(pen, box)               in its cell, at its point or wrapped over the cell's height
//                                                                                (DrawnCellPrintProc)
//   drawnTwoLines(pen, width, height, minSize)
//                                     a cell of one line's height: one line left-aligned from x at
//                                     the largest size from minSize up to the item's that fits
//                                     width, otherwise two lines at the size half the height gives,
//                                     y - height / 4 and y + height / 4; a third line's worth is cut
//                                                                                (TextFitProc)
//   drawnWrapped(pen, width, height, minSize, stack)
//                                     one line at the largest size from minSize up to the item's
//                                     that fits width; otherwise wrapped at minSize into lines
//                                     placed by stack, whole points smaller down to the floor while
//                                     they reach past height, then cut           (FontFitPrintProc)
//
// A value of a list drawn on plain paper is placed by the list's rule (ListPrintRule), in its face
// (the font) and with its offsets, the size a whole number of points, the alignment as the
// rule's (centred by bytes, from x, ending at x; endingByBytes: ending at x by its bytes, as an
// amount of half-width digits does, PrintAlign::RightBytes). An empty text goes to the rule too.
//   ruledBetween(rule, box)           kept between the box's edges (ListPrintRule::fitted)
//   ruledWhole(rule, box)             an identifier, whole or not at all (fittedWhole)
//   ruledWrappedIn(rule, box, chars, pitch)
//                                     the rule's wrapped cell kept inside its box (wrappedIn);
//                                     .lastY, the y the last line was placed at
//   ruledBlank(rule, box)             the blank a caption leaves for the value: where the layout
//                                     puts it while inside, otherwise centred on the blank by its
//                                     measured width, fitted to it (ListPrintRule::inBlank)
// A list's table is written with the modes above and given its rule when it prints
// (ruledBy: one line, a cell's lines or a box of two lines between the edges, an identifier whole,
// lines of chars characters wrapped, inside the box when it has one (the rule's wrapped cell,
// ListPrintRule::wrapped, when it has none), as it stands by the rule's text call).
//
// A row whose own draw prints its value another way (a date in the blanks of its caption, lines
// of a slot scaled together, a circle) says so with byRowDraw(): its draw chooses the fits it
// prints by, and no other row may. A layout that sets out the lines itself measures them with a
// MojiMeasure (MojiMeasure.h), which prints nothing.
//
// Whatever the mode, a number, code, date or identifier in a value prints whole or is left out and
// named (MojiNumberCut). A box of no width keeps nothing: a value of a box's mode with none prints
// as it stands (lines of chars characters as wrapped). What combines with every mode is set by
// the methods that keep the mode: the name a cut or left-out value is named after (named), the
// box moved or given anew (movedBy, withBox), the pen's offsets (withOffset), a list's rule
// (ruledBy) and its alignment by bytes (endingByBytes).
class MojiFit
{
public:
    // What a mode is of: a value of a form, of a drawn form (a pen), of a list (a rule). Each mode
    // names its family in MojiFit.cpp, not by its place in this list.
    enum class Mode {
        AsItStands, Line, Between, Whole, WholeBetween, LineOrTwo, CellLines, CharLines, Wrapped,
        WrappedInkApart, Paragraphs, Tiryo, FromPoint, WholeFromPoint, ByRowDraw,
        Drawn, DrawnBetween, DrawnSpread, DrawnWhole, DrawnCell, DrawnTwoLines, DrawnWrapped,
        Ruled, RuledBetween, RuledWhole, RuledWrapped, RuledWrappedIn, RuledBlank,
    };

    // As it stands. Not inline: an optimised build of GCC 12 (-O3) calls the default constructor
    // of the fits in the layouts' row tables (PrintRow's "fit = {}") without emitting it in the
    // objects that call it, so it is defined once in MojiFit.cpp and every call links to that.
    MojiFit() noexcept;

    static MojiFit line(float width);
    static MojiFit between(const MojiBox& box);
    static MojiFit whole(float width);
    static MojiFit wholeBetween(const MojiBox& box);
    static MojiFit lineOrTwo(const MojiBox& box);
    static MojiFit cellLines(const MojiBox& box, int maxLines, float pitch);
    static MojiFit charLines(const MojiBox& box, int chars, float pitch);
    static MojiFit wrapped(int chars, float pitch);
    static MojiFit wrappedInkApart(int chars, float pitch);
    static MojiFit paragraphs(const MojiBox& box, int chars, float pitch, float gap, MojiWrap wrap);
    static MojiFit tiryo(const MojiTiryo& style);
    static MojiFit fromPoint(const MojiBox& cell);
    static MojiFit wholeFromPoint(const MojiBox& cell);
    static MojiFit byRowDraw();

    static MojiFit drawn(const MojiPen& pen);
    static MojiFit drawnBetween(const MojiPen& pen, const MojiBox& box);
    static MojiFit drawnSpread(const MojiPen& pen, float width);
    static MojiFit drawnWhole(const MojiPen& pen, const MojiBox& box);
    static MojiFit drawnCell(const MojiPen& pen, const MojiBox& box);
    static MojiFit drawnTwoLines(const MojiPen& pen, float width, float height, float minSize);
    static MojiFit drawnWrapped(const MojiPen& pen, float width, float height, float minSize,
                                MojiStack stack = MojiStack::AboutPoint);

    static MojiFit ruledBetween(ListPrintRule& rule, const MojiBox& box);
    static MojiFit ruledWhole(ListPrintRule& rule, const MojiBox& box);
    static MojiFit ruledWrappedIn(ListPrintRule& rule, const MojiBox& box, int chars, float pitch);
    static MojiFit ruledBlank(ListPrintRule& rule, const MojiBox& box);

    // The same mode named after name, its box moved by (x0, y0) (its top and bottom only when it
    // has a height; a box of no width stays), its box given anew, its pen's offsets given anew (a
    // drawn form's modes), its alignment ending at x by bytes (a list's modes).
    MojiFit named(const QString& name) const;
    MojiFit movedBy(float x0, float y0) const;
    MojiFit withBox(const MojiBox& box) const;
    // Its box's left edge given anew, or moved by dx (a box of no width stays); its bottom given
    // anew.
    MojiFit withLeft(float left) const;
    MojiFit withBottom(float bottom) const;
    MojiFit leftMovedBy(float dx) const;
    MojiFit withOffset(const FormOffset& offset) const;
    MojiFit endingByBytes() const;
    // A list's wrapped cell that keeps a text from its point on its one line while it fits there at
    // size (whole points), before it wraps it in its box.
    MojiFit oneLineDownTo(int size) const;
    // The same fit kept inside box: lines of chars characters as charLines, any other on one line
    // between its edges (between); a one-line size it has stays, a row its draw fits stays so.
    MojiFit keptIn(const MojiBox& box) const;
    // A list's table given its rule: each mode as the rule places it (see above); the modes a list
    // cannot take are a layout's fault and print by the rule's text call.
    MojiFit ruledBy(ListPrintRule& rule) const;

    Mode mode() const { return mode_; }
    // Whether a row's own draw fits the value (byRowDraw).
    bool drawnByRow() const { return mode_ == Mode::ByRowDraw; }
    // Whether other is this fit wherever it stands: the same mode, name and shape (widths, lines,
    // pitches, sizes, rules of the lines), its box and its pen's offsets where the page puts them.
    bool samePlacedAs(const MojiFit& other) const;

private:
    // The parts are read by MojiFitProc alone (MojiFitRun, in MojiFitProc.cpp): a layout states a fit
    // and MojiFitProc prints by it, so that what a row states is what prints.
    friend struct MojiFitRun;

    float width() const { return parts_.width; }
    const MojiBox& box() const { return parts_.box; }
    int maxLines() const { return parts_.maxLines; }
    int chars() const { return parts_.chars; }
    float pitch() const { return parts_.pitch; }
    const QString& name() const { return name_; }
    const MojiPen& pen() const { return parts_.pen; }
    float height() const { return parts_.height; }
    float minSize() const { return parts_.minSize; }
    MojiStack stack() const { return parts_.stack; }
    float gap() const { return parts_.gap; }
    MojiWrap wrap() const { return parts_.wrap; }
    const MojiTiryo& tiryoStyle() const { return parts_.tiryo; }
    ListPrintRule* rule() const { return parts_.rule; }
    int lineFirst() const { return parts_.lineFirst; }
    bool bytesEnd() const { return endBytes_; }
    // Whether the mode is a drawn form's or a list's.
    bool drawnForm() const;
    bool ruledForm() const;
    bool bounded() const { return parts_.width > 0 || parts_.box.right > parts_.box.left; }

    // What a mode keeps, each builder giving its own.
    struct Parts
    {
        float width = 0;
        MojiBox box = {};
        int maxLines = 0;
        int chars = 0;
        float pitch = 0;
        MojiPen pen = {};
        float height = 0;    // a drawn form's cell height
        float minSize = 0;   // a drawn form's smallest size tried upward
        MojiStack stack = MojiStack::AboutPoint;
        float gap = 0;       // paragraphs: the extra space between them, in pitches
        MojiWrap wrap = MojiWrap::Hanging;   // paragraphs: the line rule
        MojiTiryo tiryo = {};
        ListPrintRule* rule = nullptr;
        int lineFirst = 0;   // a list's wrapped cell: the smallest size it keeps one line at
    };
    MojiFit(Mode mode, Parts parts) : mode_(mode), parts_(std::move(parts)) {}

    Mode mode_ = Mode::AsItStands;
    Parts parts_ = {};
    QString name_ = {};   // the field a cut or left-out value is named after (empty: the value itself)
    bool endBytes_ = false;
};

// A layout cannot write a fit of two modes: a fit is built by its mode's builder alone.
static_assert(!std::is_aggregate_v<MojiFit>);

// What a fit printed. whole is false when something was cut or left out (named on the device);
// size is the size the lines printed at, lines the lines (lines counted in characters), nextY
// where a line after the last one would go (Paragraphs), lastY the y the last line was placed at
// (a list's value wrapped in its box by the rule, as the rule takes y), width the millimetres one
// measured line takes at size. A caller that only asks whether the value printed whole reads it as
// a bool.
struct MojiFitResult
{
    bool whole = true;
    float size = 0;
    QStringList lines = {};
    float nextY = 0;
    float lastY = 0;
    float width = 0;

    operator bool() const { return whole; }
};
