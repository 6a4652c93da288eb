#pragma once

#include "core/common/RecordingPrintDevice.h"

#include <QList>
#include <QLineF>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QStringList>

// What lands on paper as a person sees it, measured with the installed fonts: the ink of every
// recorded text (its glyphs laid out as the printer lays them out, each in the face that holds
// it, placed as the printer device places the text), the strokes of lines, box edges and
// circles, and the paper. A layout passes when no word's ink touches another text's ink (a glyph
// of one on a glyph of the other), no rule crosses a word (but the strike a form draws through
// words that do not apply: a horizontal rule drawn after them, within them and through their
// middle), no upright rule touches a word's side (the tolerance forgives a thin overlap at its
// top and foot), no circle cuts a word it is not drawn round, a filled box covers no text,
// nothing leaves the paper or the box it was given, no text is set in type below the floor every
// value keeps (MojiFitMinSize, 6 pt; a caption neither), and:
//
// Texts apart. Words of two texts (fields) on one line, their inks closer than fieldGapMm
// (0.8 mm) across with no rule between them, that a reader joins into one: a fault ("36.8"
// beside "96" reads 36.896). On one line: the inks overlap down by half the lower one's height or
// more. One text is one field, however many blanks it holds; the lines of one wrapped value are
// one field. A reader joins two numbers or codes (both words hold a digit: "36.8" "96", "P.104"
// "R.36"), a number or code and a word of Japanese of more than one letter ("1384620957"
// "額に流星"), and two words of Japanese of more than one letter each ("6割" "筋肉内注射"); a
// mark at the join (a bracket, a dot, a colon) keeps them apart, and a unit or a caption of one
// letter beside a number ("12" "月", "第" "3"), letters beside a number that hold no digit
// ("18.5" "km", "T." "38.6") and the single letters of a caption spread letter by letter ("共"
// "済") read as they should.
//
// Line breaks. The lines of one wrapped value are the texts the device recorded in one wrap
// (PrintWrap: every primitive that breaks a value into lines opens one), in the order printed. A
// line after the first that stands further below the line above it than above the next text of
// its column (one that starts where it starts, lower on the page) by more than lines a form sets
// evenly apart differ as printed (a quarter of a millimetre, the lines' places compared at the
// middle of their type) is read as the next one's: a fault ("×76" 4 mm below its drug and 2 mm
// above the next treatment line). A
// line after the first that starts with a half-width voicing mark (ﾞ ﾟ), parted from the kana it
// makes one letter with ("ﾍ" / "ﾟﾆｼﾘﾝ" reads ﾍ, then a stray mark), is a fault; so is a line that
// starts with a closing mark (。、，．・：；？！」』）〕］｝〉》】, the
// prolonged sound mark, small kana, iteration marks, ％ ℃) is a fault, and so is a break inside a
// number, a code or a quantity: between two digits or letters, beside a mark joining two of them
// (- . , : / ･ ＝ ～), beside a "×" next to one or next to the bracket of an amount in brackets, or
// before "％" or "℃" ("8-14-" / "2", "1" / "g1V×10", "×" / "2", "×" / "(136)", "1,3" / "50");
// full-width digits and letters compared as ASCII, half-width
// kana as full-width (a circled "⑳" or a Roman "Ⅰ" stays what it is). A split of a run that is
// wider alone than the line before the break is not a fault: no break could keep it whole, but
// not inside the amount after its last "×" (the count, in its brackets where it stands in them,
// and the unit of up to four letters written after it: "023698237768484×389" / "3", "×2" / "本",
// "…×" / "(136)"), which goes down whole: a break inside an
// amount no wider than the line before the break is a fault, whatever the run around it. Nor
// is a line that starts with closing marks after a line holding a run alone (behind its opening
// marks) when the run and the marks are wider together than every line of the wrap: the run
// went down whole, and a mark at a line's start is the lesser evil than a number parted. A "×"
// written after a word (a mark after blanks, as a PL test's result, is its own) stands for the
// amount after it: a line that ends with it (or with it and the bracket that opens the amount, or
// with them and a cut's "…") while its wrap's next line does not go on with the amount printed a
// sign without its amount, a fault.
//
// No silent cut (cutFaults). A value of the installation is printed when a recognisable start of
// it (its first StartLength characters, IdentifierStartLength of an identifier, blanks left out,
// full-width and half-width forms alike) appears in a recorded text. From every such place the value must go on whole: in the rest of that text, then
// in the following lines of its wrap, then in the texts printed after it, blanks left out. Where
// it stops at the end of a text (or at a "…"), or where a line of its wrap goes on past a mark
// of the value (the line dropped the mark it began with), the print cut it, and a message shown
// during the print must name it: hold its start or one of its names (the field, or the visit
// "第3回（7.11.13）"). A value that
// begins with closing marks ("、" "。") and stands whole without them, no such mark before it, lost
// them: the same fault. Where it goes on with other characters inside a text, or where another value
// of which it is the longer form stands there whole ("第四胃変位" for "第四胃変位整復術"), the text
// only begins alike. A number (an ear tag, individual number, farmer or member code, a date, a
// disease code, a T.P.R. value, a quantity, price, points or total) is never printed in part,
// named or not: it is printed whole or left out. Its start is where no other number goes on
// before it (a digit, or a mark joining it to one: "0001" in "00020001" is none of "00010001");
// a caption's letter may stand before it ("T 95866" is a cut of the temperature 958668). A text
// of nothing but its start, where it stands whole elsewhere, is another number: the points
// "1248" of a column are no cut of the ear tag "12488267611"; so is a place inside another
// value that stands whole there (the digits "２０3" that end a report are no cut of the quantity
// 2033). So is a number or date a message
// of the print names as cut ("「745,589」"): printed as "745,58" it reads as another number,
// whatever the message says.
class PaperCheck
{
public:
    // A value of the installation the check follows onto the paper: its text, the names a
    // message may call it by, and whether it is a number (a number, code, date, ear tag,
    // identifier, T.P.R. value or amount), which is printed whole or not at all.
    struct Value
    {
        QString text;
        QStringList names;
        bool number = false;
    };

    struct Options
    {
        // Overlaps thinner than this (mm, in both directions) are not seen on paper.
        double toleranceMm = 0.1;
        // Whether circles are checked against the words they cut (a circle always belongs to the
        // word it is drawn round).
        bool checkCircles = true;
        // Boxes a layout promises its values stay inside: a text whose item point (its top-left
        // corner as recorded) lies in one of these rectangles (mm, page 1-based) must keep its ink
        // inside it.
        struct Box
        {
            int page = 1;
            QRectF rectMm;
            QString name;
        };
        QList<Box> boxes;
        // Two texts on one line closer than this (mm) with no rule between them read as one.
        double fieldGapMm = 0.8;
        // The values printed: a line of a wrap that ends where one of them ends whole, the next
        // line going on with something else (a report, then its cause; a disease name, then its
        // code after a blank), or where one holds a blank that the line's end took, parts no
        // number or code there.
        QList<Value> values;
    };

    // The characters of a value's start that make it recognisable: of a text, and of a number
    // (digits mostly, which a shorter start already tells): IdentifierStartLength, and of a number
    // of four characters its first three, so that "×202" is seen as a cut of "2027" (a shorter
    // number is not followed: its start is any other number's).
    static constexpr int StartLength = 6;
    static constexpr int IdentifierStartLength = 4;

    struct Ink
    {
        int page = 1;
        QString text;
        QRectF boxMm;
    };

    // Every fault found on the recorded pages, one line each, naming the page, the texts and
    // where they are; empty when the pages read cleanly.
    static QStringList faults(const RecordingPrintDevice& device, const Options& options);
    static QStringList faults(const RecordingPrintDevice& device);
    // The values printed in part and not named by a message of the print (messages: the texts of
    // every message shown), and the identifiers and the numbers the messages name printed in
    // part; one line each.
    static QStringList cutFaults(const RecordingPrintDevice& device, const QList<Value>& values,
                                 const QStringList& messages);

    // The ink box of a recorded text in millimetres; empty for a text with no visible glyph.
    static QRectF inkBoxMm(const RecordingPrintDevice::Op& op);
    // The ink boxes of the words of a recorded text (the runs of glyphs between blanks, full-width
    // blanks included), in millimetres: a caption such as "　　年　　月　　日" leaves its blanks to
    // the values printed into them.
    static QList<QRectF> wordBoxesMm(const RecordingPrintDevice::Op& op);
    // The same words with their texts.
    static QList<QPair<QString, QRectF>> wordsMm(const RecordingPrintDevice::Op& op);
    // The ink of every recorded text that shows a glyph, in the order they were printed.
    static QList<Ink> inks(const RecordingPrintDevice& device);
    // A text as the check compares it: full-width digits and letters as ASCII, half-width kana as
    // full-width, blanks left out.
    static QString compared(const QString& text);
};
