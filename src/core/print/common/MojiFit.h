#pragma once

#include "core/print/common/FormOffset.h"
#include "core/print/common/MojiBox.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ListPrintRule;
class MojiSlot;
class PrintDevice;
class PrintPageModel;

// How a value too large for its box is made to fit: the one policy every mode of MojiFitProc
// follows. No type goes below MojiFitMinSize. Each mode tries its sizes in its own steps, the
// steps the forms were laid out with (a value must print where and how it always printed):
constexpr float MojiFitMinSize = 6.0f;     // the smallest type still read without effort
constexpr float MojiFitLineStep = 0.1f;    // one line (Line, Whole), a box's two lines, a drawn
                                           // form's one line tried upward, lines in tenths
constexpr float MojiFitCellStep = 0.25f;   // the lines of a cell, lines counted in characters
constexpr float MojiFitDrawnStep = 1.0f;   // a drawn form's value between edges, its wrapped lines
constexpr float MojiFitScaleStep = 0.05f;  // paragraphs and a slot's texts scaled together (MojiSlot)

// What a value of a form keeps when its box is too small for it at its size. Every value printed
// inside a box goes through MojiFitProc, which shrinks the type by the policy above and then, by
// what the value keeps:
enum class MojiKeep {
    Line,      // its one line: at the floor it is cut at its end and named as cut
    Whole,     // an identifier (ear tag, individual number, code): whole or not at all; left out
               // and named when it does not fit whole at the floor
    Lines,     // every word on lines broken by the line-breaking rule inside the box's height: what
               // the lines at the floor cannot hold is left out and named as cut
    TwoLines,  // a drawn form's cell of one line's height: one line at the largest size from
               // minSize up to the item's size, otherwise two lines at the size half the cell's
               // height gives, y - height / 4 and y + height / 4; a third line's worth is cut
    Paragraphs,// long texts of a box (the paragraphs overload), lines cut by the layout's rule
               // (wrap) chars characters wide and pitch apart, a gap of pitches between them; the
               // whole block scaled down together (MojiFitScaleStep) to the floor; the lines that
               // still reach past box.bottom are left out
};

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

// Where the wrapped lines of a drawn form's value stand (MojiKeep::Lines with a pen), h the lines'
// height and the lines h + 0.5 mm apart:
enum class MojiStack {
    FromBoxTop,  // the first line's middle at y - height / 2 + 0.5 + h / 2
    AboutPoint,  // the block of lines centred on y
    FromPoint,   // the first line on y
};

// The box a value keeps inside, in the millimetres of its point:
//  - width: from its point, for a value on one line (left-aligned: x to x + width, right-aligned:
//    x - width to x, centred: width about x);
//  - box: the cell's edges (top and bottom 0: one line); a value is moved back inside it by what
//    its type reaches past an edge; with Lines and a box of two lines' height it takes two lines;
//  - lines of a cell: up to maxLines lines pitch apart about its point;
//  - lines counted in characters: chars full-width characters a line, pitch apart from its point,
//    down to box.bottom (the layouts whose forms count a line's characters);
//  - paragraphs: from the point to box.right and down to box.bottom, chars, pitch, gap and wrap.
// No width and no box: the value prints as it stands (on its page, with a page); with Lines and
// chars, on lines of chars characters pitch apart as the certificates wrap them (WrapPrintProc).
//
// A value of a drawn form (blank paper, the lists) gives its pen: the face by name and the form's
// offsets; it then prints as PrintTextAlignProc prints it (y the text's middle, the offsets added,
// no calibration):
//  - Line: kept between box.left and box.right on one line, whole points smaller down to the floor;
//  - TwoLines: left-aligned from x within width and height (see MojiKeep);
//  - Lines: left-aligned from x on one line at the largest size from minSize up to the item's size
//    that fits width; otherwise wrapped at minSize into lines placed by stack, whole points smaller
//    down to the floor while they reach past height, then cut.
// The drawn forms measure in the face the printer has set when they try the sizes upward.
// A pen that names a list rule (ruled) places the value by that rule instead, in its face (the
// font number) and with its offsets, the alignment as the rule's (centred by bytes, from x,
// ending at x): an identifier (Whole) by fittedWhole, lines counted in characters (chars) by
// wrappedIn inside its box or, without one, by wrapped, a value with a box by fitted, otherwise
// by the rule's text call; the size a whole number of points. An empty text goes to the rule too.
// With endBytes a value ending at x (PrintAlign::Right) ends there by its bytes, as an amount of
// half-width digits does (ListPrintRule::EndBytes). With blank the box is the blank a caption
// leaves for the value: the value stays where the layout puts it while inside the blank, otherwise
// it is centred on the blank by its measured width, fitted to it (ListPrintRule::inBlank).
// A drawn form's value with spread prints its letters spread evenly over width from x, as a name
// is spread over its row (PrintTextAlignProc's align 1), at the item's size.
struct MojiPen
{
    QString face = {};
    FormOffset offset = {};
    ListPrintRule* ruled = nullptr;
    bool endBytes = false;
    bool blank = false;
    bool spread = false;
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

struct MojiFit
{
    MojiKeep keep = MojiKeep::Line;
    float width = 0;
    MojiBox box = {};
    int maxLines = 0;
    int chars = 0;
    float pitch = 0;
    QString name = {};   // the field a cut or left-out value is named after (empty: the value itself)
    std::optional<MojiPen> drawn = {};
    float height = 0;    // a drawn form's cell height (TwoLines, Lines)
    float minSize = 0;   // a drawn form's smallest size tried upward (TwoLines, Lines)
    MojiStack stack = MojiStack::AboutPoint;
    float gap = 0;       // Paragraphs: the extra space between paragraphs, in pitches
    MojiWrap wrap = MojiWrap::Hanging;   // Paragraphs and a measure of lines: the line rule
    // The page values of a form printed without the calibration (the post-mortem certificate):
    // the value prints on that page, kept inside box as a cell's value is (MojiBoxPrintProc).
    const PrintPageModel* page = nullptr;
    // A layout that sets out the lines itself: the fit prints nothing and gives the size and lines
    // the rule of its mode sets out (see the table below).
    bool measure = false;
    // A treatment line's content in its row: its lines and sizes by the style, the size, font
    // and alignment given to the fit not used.
    std::optional<MojiTiryo> tiryo = {};
    // Lines of chars characters pitch apart with no box: the whole value smaller, a tenth of a
    // point at a time down to MojiFitMinSize, where one line's ink (a bracket, a Latin descender)
    // would come within MojiSlot::LineGap / 2 (0.1 mm) of the next line's, as in a slot.
    bool inkApart = false;

    bool bounded() const { return width > 0 || box.right > box.left; }
};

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

// Which fit a value takes (a row's .fit; what it prints as, for a layout that printed it so):
//   one line from its point                 {.width = w}                                (MojiFitPrintProc)
//   lines of n characters as they stand     {.keep = MojiKeep::Lines, .chars = n, .pitch = p} (WrapPrintProc)
//   one line kept between a cell's edges    {.box = {left, right}}                      (MojiBoxPrintProc)
//   an identifier, whole or not at all      {.keep = MojiKeep::Whole, .width = w, .name = "耳標"}
//                                           or with .box                                (MojiWhole(Box)PrintProc)
//   one line, or two in a box of their height
//                                           {.keep = MojiKeep::Lines, .box = {l, r, top, bottom}}
//   up to n lines of a cell about its point {.keep = MojiKeep::Lines, .box = {l, r}, .maxLines = n,
//                                            .pitch = p}                                (MojiCellPrint)
//   lines of n characters down to a bottom  {.keep = MojiKeep::Lines, .box = {l, r, 0, bottom},
//                                            .chars = n, .pitch = p}; .lines, .size     (GyoWakeBoxPrint)
//   long texts of a box, scaled together    the paragraphs overload, {.keep = MojiKeep::Paragraphs,
//                                            .box = {.right = r, .bottom = b}, .chars, .pitch, .gap,
//                                            .wrap = the layout's rule}; .size, .nextY  (WrapBoxPrintProc)
//   a drawn form's value between edges      {.box = {l, r}, .drawn = pen}               (PrintTextFitProc)
//   a drawn form's value spread over a width {.width = w, .drawn = MojiPen{face, offset, .spread = true}}
//                                                                                       (PrintTextAlignProc)
//   a drawn form's value in its cell, at its point or wrapped over the cell
//                                           {.keep = MojiKeep::Lines, .box = {l, r, top, bottom}, .drawn = pen}
//                                                                                       (DrawnCellPrintProc)
//   a drawn form's identifier, whole or not at all
//                                           {.keep = MojiKeep::Whole, .box = {l, r}, .name, .drawn = pen}
//   a drawn form's cell of one line's height
//                                           {.keep = MojiKeep::TwoLines, .width, .drawn, .height,
//                                            .minSize}, the item's size the largest      (TextFitProc)
//   a drawn form's wrapped value            {.keep = MojiKeep::Lines, .width, .drawn, .height,
//                                            .minSize, .stack}, the item's size the largest
//                                                                                       (FontFitPrintProc)
//   a list's value placed by its rule       {.keep, .box, .chars, .pitch, .name as the rule takes them,
//                                            .drawn = MojiPen{.ruled = &rule}}   (ListPrintRule: text,
//                                            fitted, fittedWhole, wrapped, wrappedIn; the treatment
//                                            book's rule: ListPrintRule::book)
//   a list's value in a caption's blank     {.box = {l, r}, .drawn = MojiPen{.ruled = &rule, .blank = true}}
//                                                                                       (ListPrintRule::inBlank)
//   a cell's value on a page of its own     {.box = {l, r, top, bottom}, .page = &page}  (MojiBoxPrintProc on
//                                            the page: a form printed without the calibration);
//                                           {.page = &page}: as it stands on the page    (MojiPrintProc)
//   the texts of one slot scaled together   the slot overload, the layout adding the slot's texts to
//                                            the MojiSlot it is given; whole     (SlotFit)
//   a treatment line's content in its row   {.tiryo = style}                           (TiryoMojiProc)
// A layout that sets out lines itself asks MojiFitProc with .measure = true; nothing prints, the
// result gives what the rule of the mode sets out:
//   one line's width at the size, in the face of the font number or the pen's (the text as it
//   stands, blanks too)                     {} or {.drawn = pen}: .width, .size the size
//   one line's size within a width          {.width = w}: .size, .width at it, whole when it fits at
//                                            it                                        (MojiFitSize)
//   a text cut by a line rule, chars full-width characters a line, whatever it measures
//                                           {.keep = MojiKeep::Lines, .chars = n, .wrap = rule}: .lines
//   the certificates' wrapped lines, chars full-width characters (2 x chars bytes) a line, kept
//   within a width in tenths of a point     {.keep = MojiKeep::Lines, .width = w, .chars = n}: .lines,
//                                            .size                                     (WrapTextFitProc)
//   a cell's lines of n characters, smaller by MojiFitCellStep while they reach past the box's
//   width or its maxLines (none: any number)
//                                           {.keep = MojiKeep::Lines, .box = {l, r}, .chars = n,
//                                            .maxLines}: .lines, .size, whole   (GyoWakeFitLines)
//   lines by measure within a width, in the face the printer has set
//                                           {.keep = MojiKeep::Lines, .width = w}: .lines (TextWrapProc)
//   a drawn form's cell of one line's height: whether it takes one line, in the pen's face
//                                           {.keep = MojiKeep::TwoLines, .width, .drawn, .minSize}:
//                                            whole, .size the largest from minSize up  (TextFitSize)
//   a treatment line's content cut into the lines of its row, whole when three hold it
//                                           {.tiryo = style}: .lines                   (TiryoMojiProc)
// A layout fits a value through MojiFitProc, not through the rules in brackets. The headers of
// the rules that hold nothing else are marked private to this folder, and folder-graph.py fails
// on an include of one from another folder of src/, or from a public header (this one, PrintRow.h)
// through which every layout would reach it.
//
// The one call that prints a value of a form inside its box (MojiPrintProc's point, size, font
// number and alignment, the calibration applied; a drawn form's value with its pen). An empty text
// prints nothing.
MojiFitResult MojiFitProc(PrintDevice& device, const QString& text, float size, int fontNumber, float x, float y,
                          int align, const MojiFit& fit);
// Paragraphs printed one after the other, left-aligned from (x, y), y the first line's as
// MojiPrintProc takes it (MojiKeep::Paragraphs; an empty paragraph takes no line).
MojiFitResult MojiFitProc(PrintDevice& device, const QStringList& paragraphs, float size, int fontNumber, float x,
                          float y, const MojiFit& fit);
// The texts of one slot scaled together (MojiSlot): layout adds them at each scale tried, from 1
// down to minScale, and the first layout whose texts end at or above limit prints; at minScale the
// texts that reach below limit are left out and the result is not whole.
MojiFitResult MojiFitProc(PrintDevice& device, float limit, float minScale,
                          const std::function<void(MojiSlot&)>& layout);
