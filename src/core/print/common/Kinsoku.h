#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// Japanese line breaking, the one rule of every primitive that breaks a text into lines (by
// bytes, by characters or by measured width). The primitive knows how far a line may run (its
// fill); the rule chooses where the line ends within that:
// - a closing mark never starts a line: closing brackets and quotes, 。、，．・：；？！ and their
//   half-width and ASCII forms, the prolonged sound mark, small kana, iteration marks, and the
//   signs written after a number (％ ℃ °);
// - an opening bracket or quote never ends a line;
// - no break falls inside a run of a number, a code or a quantity: between two digits or letters
//   (ASCII or full-width), beside a mark that joins two of them (- . , : / ･ ＝ ～ and the like:
//   "8-14-2", "101,350", "22:45", "T=36.8"), beside a "×" next to one ("1g1V×10", "×2"),
//   before a sign written after a number ("50%", "41.2℃"), or between the amount after a "×"
//   and the unit of up to four letters written right after it ("×2本", "×3日分"); an amount in
//   brackets after its "×" is one run with it, as a plain one is: no break after the "×", after
//   the bracket that opens the amount, or before the one that closes it ("×(136)").
// - no break falls before blanks followed by a closing mark (the blanks are not printed at a
//   line's start, and the mark would start the line).
// - a half-width voicing mark (ﾞ ﾟ) never leaves the kana before it, nor does the second half of
//   a pair of surrogates leave the first: the two print as one letter ("ﾍﾟ" is ペ; "ﾍ" alone is
//   another letter), so no line ends between them, however full, and no cut keeps one without
//   the other. A mark after blanks stays with the letter before the blanks: no line starts with
//   a mark.
// The line then ends at the last place within the fill where a break is allowed: the characters
// after it go down to the next line. When there is none, or what would go down up to its next
// break is longer than the whole line, the line runs on to the last place that parts no run
// fitting a line of its own: a run longer than a line (a lot number, a name in Latin letters)
// parts where the line is full, earlier while that would put a closing mark at the start of the
// next line or an opening one at this line's end, and never inside the amount after its last "×"
// (with its unit) while a line holds the amount: the amount goes down whole from its "×"
// ("023698237768484" / "×3893"), since a reader takes a first line's "×389" for the amount. A run that fits a line is never parted: when
// the closing marks after it do not fit with it ("1234567、" on lines of 7), the run goes down
// whole and the marks start the line after (a mark at a line's start misleads no reader, a number
// parted does). A line of nothing but closing marks ends where the fill ends (blanks and the
// closing mark after them count as one).
class Kinsoku
{
public:
    // May not start a line.
    static bool isClosing(QChar c);
    // May not end a line.
    static bool isOpening(QChar c);
    // Whether the character at `at` prints as one letter with the one before it (a half-width
    // voicing mark after its kana, the second half of a pair of surrogates), or is a blank before
    // such a mark: no line ends and no cut falls before it.
    static bool joinsLetter(const QString& text, qsizetype at);
    // The letter that the character at `at` is part of (joinsLetter): from its first character
    // to past its last.
    static std::pair<qsizetype, qsizetype> letterAt(const QString& text, qsizetype at);
    // Whether a break before the character at `at` (0 < at < size) falls inside a run of a
    // number, a code or a quantity.
    static bool splitsRun(const QString& text, qsizetype at);
    // The run of a number, a code or a quantity that a break before `at` splits (splitsRun): from
    // its first character to past its last.
    static std::pair<qsizetype, qsizetype> runAt(const QString& text, qsizetype at);
    // Whether a line may end before the character at `at` (0 < at < size): not inside a letter
    // (joinsLetter), not before a closing mark (or blanks and one), not after an opening one, not
    // inside a run.
    static bool canBreak(const QString& text, qsizetype at);
    // Where a line starting at start ends when its fill lets it run up to end (exclusive;
    // start < end < the text's size): the first character of the next line. fill, where given,
    // tells whether what would go down fits a line of its own (as lines() takes it); without it a
    // line holds end - start characters.
    static qsizetype lineEnd(const QString& text, qsizetype start, qsizetype end,
                             const std::function<qsizetype(qsizetype start)>& fill = {});
    // The lines of a text: fill(start) gives the end (exclusive) of the longest line from start
    // that the primitive allows, the text's size when the rest fits; a fill that takes nothing
    // takes one character. An empty text is one empty line.
    static QStringList lines(const QString& text, const std::function<qsizetype(qsizetype start)>& fill);
    // The lines a form's rule cuts a text into (cut: by the form's count of bytes or characters),
    // mended where the count and the printed glyphs disagree (holds: whether a line's glyphs stay
    // within the line's width as printed). A count can take a run for longer than a line while its
    // glyphs are narrower than the line the rule printed before it (letters and full-width digits
    // narrower than a kanji): where the rule parts a run that a line holds, the line runs on to the
    // run's end (and the closing marks after it) when it holds them, otherwise ends before the
    // run, which goes down whole; where it parts the amount after a "×" of a longer run, the
    // line ends before the "×" when a line holds the amount. Where the rule starts a line with closing marks (a run that
    // went down whole, its marks after it), the line before takes them when it holds them. The
    // rule cuts the rest again; the lines before stay as it cut them, and so do all where it
    // parts no such run and starts no line with such marks. A letter the rule parts (a kana and
    // its voicing mark) stays whole: on the line when it holds the letter, else on the next.
    static QStringList printedLines(const QString& text, const std::function<QStringList(const QString& text)>& cut,
                                    const std::function<bool(const QString& line)>& holds);
};
