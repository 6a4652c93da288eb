#include "core/print/common/Kinsoku.h"

#include <algorithm>

namespace {

const QString& closingMarks()
{
    static const QString marks = QStringLiteral(
        // closing brackets and quotes
        "）〕］｝〉》」』】〙〗〟’”｠»)]}｣"
        // full stops, commas, middle dots, dividing marks
        "。．、，・：；？！‼⁇⁈⁉｡､･.,:;?!"
        // the prolonged sound mark, iteration marks, small kana
        "ーｰヽヾゝゞ々〻ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ"
        // hyphens and the signs after a number
        "‐゠–％%℃°′″‰");
    return marks;
}

const QString& openingMarks()
{
    static const QString marks = QStringLiteral("（〔［｛〈《「『【〘〖〝‘“｟«([{｢");
    return marks;
}

// The marks that join the parts of a number, a code or a quantity when they stand between two
// of its digits or letters ("8-14-2", "101,350", "22:45", "60･72", "T=36").
const QString& innerJoiners()
{
    static const QString marks = QStringLiteral("-.,:/･・=+~～&_@'－．，：／＝＋−");
    return marks;
}

// The signs that bind to the digit or letter beside them: "×" to both sides ("1V×10", "×2"),
// the signs after a number to the one before it ("50%", "41.2℃").
bool isTimes(QChar c)
{
    return c == QChar(0x00D7);
}

// The brackets an amount after a "×" may stand in, as the quantity box hands back what was typed
// so ("×(2)").
bool isAmountOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QChar(0xFF08);
}

bool isAmountClosing(QChar c)
{
    return c == QLatin1Char(')') || c == QChar(0xFF09);
}

bool isPostfixSign(QChar c)
{
    return QStringLiteral("%％℃°‰").contains(c);
}

bool isFullWidthAlnum(char16_t u)
{
    return (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A);
}

bool isAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || isFullWidthAlnum(u);
}

bool alnumAt(const QString& text, qsizetype i)
{
    return i >= 0 && i < text.size() && isAlnum(text.at(i));
}

// The most letters of a unit written right after an amount ("本", "日分", "バイアル").
constexpr int UnitLength = 4;

// A letter of a unit written after an amount: a kanji, a kana or another letter that is no digit
// or Latin letter of the amount's run and no mark of the rule.
bool isUnitLetter(QChar c)
{
    return c.isLetter() && !isAlnum(c) && !closingMarks().contains(c) && !openingMarks().contains(c);
}

// Whether the bracket at `at` opens the amount of the "×" before it: a digit or letter follows
// it ("×(136)").
bool opensAmount(const QString& text, qsizetype at)
{
    return at > 0 && at + 1 < text.size() && isAmountOpening(text.at(at)) && isTimes(text.at(at - 1))
           && isAlnum(text.at(at + 1));
}

// Whether the digits or letters that end just before `end` are the count of an amount after a
// "×" ("×2", "×1.5", "×10ml", "×(2" and, with its closing bracket, "×(2)"): going back over the
// count's run, a "×" stands before it, or the bracket that opens its amount.
bool endsAmount(const QString& text, qsizetype end)
{
    const bool closed = end > 0 && isAmountClosing(text.at(end - 1));
    if (closed)
        --end;
    if (!alnumAt(text, end - 1))
        return false;
    qsizetype at = end - 1;
    while (at > 0 && (isAlnum(text.at(at - 1)) || (innerJoiners().contains(text.at(at - 1)) && alnumAt(text, at - 2))))
        --at;
    const bool bracketed = opensAmount(text, at - 1);
    return closed ? bracketed : bracketed || (at > 0 && isTimes(text.at(at - 1)));
}

// Whether a break before `at` parts an amount after a "×" from the unit written right after it
// ("×2" / "本", "×3日" / "分"): the two read as one amount.
bool partsUnit(const QString& text, qsizetype at)
{
    if (!isUnitLetter(text.at(at)))
        return false;
    qsizetype from = at;
    while (from > 0 && at - from < UnitLength && isUnitLetter(text.at(from - 1)))
        --from;
    return at - from < UnitLength && endsAmount(text, from);
}

// Whether a line starting at `at` would show a closing mark first: blanks at a line's start are
// not printed, so a mark after them starts the line.
bool closingAfterBlanks(const QString& text, qsizetype at)
{
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at < text.size() && closingMarks().contains(text.at(at));
}

// The half-width voicing marks, which print as one letter with the kana before them.
bool isVoicingMark(QChar c)
{
    return c == QChar(0xFF9E) || c == QChar(0xFF9F);
}

} // namespace

bool Kinsoku::joinsLetter(const QString& text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    if (text.at(at).isLowSurrogate())
        return true;
    // Blanks before a mark: a line ending at them would start with the mark, the blanks at its
    // start not printed.
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at < text.size() && isVoicingMark(text.at(at));
}

std::pair<qsizetype, qsizetype> Kinsoku::letterAt(const QString& text, qsizetype at)
{
    qsizetype from = at;
    while (from > 0 && joinsLetter(text, from))
        --from;
    qsizetype to = at + 1;
    while (to < text.size() && joinsLetter(text, to))
        ++to;
    return {from, to};
}

bool Kinsoku::isClosing(QChar c)
{
    return closingMarks().contains(c);
}

bool Kinsoku::isOpening(QChar c)
{
    return openingMarks().contains(c);
}

bool Kinsoku::splitsRun(const QString& text, qsizetype at)
{
    const QChar before = text.at(at - 1);
    const QChar after = text.at(at);
    if (isAlnum(before) && isAlnum(after))
        return true;
    if (innerJoiners().contains(after) && isAlnum(before) && alnumAt(text, at + 1))
        return true;
    if (innerJoiners().contains(before) && isAlnum(after) && alnumAt(text, at - 2))
        return true;
    if ((isTimes(before) && isAlnum(after)) || (isTimes(after) && isAlnum(before)))
        return true;
    // An amount in brackets is one run with its "×", as a plain one is: no break after the "×",
    // after the bracket that opens the amount, or before the one that closes it ("×(136)").
    if (opensAmount(text, at) || opensAmount(text, at - 1) || (isAmountClosing(after) && endsAmount(text, at)))
        return true;
    return (isPostfixSign(after) && isAlnum(before)) || partsUnit(text, at);
}

bool Kinsoku::canBreak(const QString& text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    if (joinsLetter(text, at) || isOpening(text.at(at - 1)) || closingAfterBlanks(text, at))
        return false;
    return !splitsRun(text, at);
}

std::pair<qsizetype, qsizetype> Kinsoku::runAt(const QString& text, qsizetype at)
{
    qsizetype from = at - 1;
    while (from > 0 && Kinsoku::splitsRun(text, from))
        --from;
    qsizetype to = at + 1;
    while (to < text.size() && Kinsoku::splitsRun(text, to))
        ++to;
    return {from, to};
}

qsizetype Kinsoku::lineEnd(const QString& text, qsizetype start, qsizetype end,
                           const std::function<qsizetype(qsizetype start)>& fill)
{
    // Whether the characters from `from` up to `to` fit a line of their own.
    const auto fits = [&](qsizetype from, qsizetype to) {
        return fill ? fill(from) >= to : to - from <= end - start;
    };
    for (qsizetype at = end; at > start; --at) {
        if (!canBreak(text, at))
            continue;
        // What goes down up to its next break must fit a line of its own; otherwise the line is
        // filled further, as below.
        qsizetype next = end + 1;
        while (next < text.size() && !canBreak(text, next))
            ++next;
        if (fits(at, next))
            return at;
        break;
    }
    // What goes down is longer than a line, or no break is allowed: the line ends at the last
    // place that splits no run fitting a line of its own (a run longer than a line parts where
    // the line is full), keeping closing marks off the next line's start and opening ones off
    // this line's end where it can. A closing mark starts the next line rather than a number
    // parts: a run that fits a line goes down whole, the marks after it that do not fit with it
    // to the line after.
    const auto keepsRun = [&](qsizetype at) {
        if (joinsLetter(text, at))
            return false;
        if (!splitsRun(text, at))
            return true;
        const auto [from, to] = Kinsoku::runAt(text, at);
        if (fits(from, to))
            return false;
        // A run longer than a line parts, but never inside the amount after its last "×" before
        // the place, which goes down whole (from its "×", with its unit) where a line holds it: a
        // reader takes the first line's "×389" for the amount.
        const qsizetype times = text.lastIndexOf(QChar(0x00D7), at - 1);
        return times < from || !fits(times, to);
    };
    for (qsizetype at = end; at > start; --at) {
        if (keepsRun(at) && !closingAfterBlanks(text, at) && !isOpening(text.at(at - 1)))
            return at;
    }
    for (qsizetype at = end; at > start; --at) {
        if (keepsRun(at))
            return at;
    }
    // A line of one letter: the letter whole, its second half or its mark running past the fill.
    return joinsLetter(text, end) ? letterAt(text, end).second : end;
}

QStringList Kinsoku::lines(const QString& text, const std::function<qsizetype(qsizetype start)>& fill)
{
    QStringList out;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = std::max(fill(start), start + 1);
        if (end >= text.size()) {
            out.append(text.mid(start));
            return out;
        }
        const qsizetype at = lineEnd(text, start, end, fill);
        out.append(text.mid(start, at - start));
        start = at;
        if (start >= text.size())
            return out;
    }
}

namespace {

// A line's end at `at`, or after the voicing marks (and the blanks before them) that follow there:
// a mark stays with the letter before it, whatever that letter is.
qsizetype withItsMarks(const QString& text, qsizetype at)
{
    return Kinsoku::joinsLetter(text, at) ? Kinsoku::letterAt(text, at).second : at;
}

// Where a line from start that a rule ended at `at`, inside a run a line holds, ends instead: after
// the run and its closing marks when the line holds them, otherwise before the run (and the
// opening marks before it); a run that starts the line ends it, the marks after it going down.
qsizetype heldRunEnd(const QString& text, qsizetype start, qsizetype at, const std::function<bool(const QString&)>& holds)
{
    const auto [from, to] = Kinsoku::runAt(text, at);
    qsizetype marked = to;
    while (marked < text.size() && Kinsoku::isClosing(text.at(marked)))
        ++marked;
    marked = withItsMarks(text, marked);
    if (holds(text.mid(start, marked - start)))
        return marked;
    qsizetype before = from;
    while (before > start && Kinsoku::isOpening(text.at(before - 1)))
        --before;
    if (before > start)
        return before;
    const qsizetype end = withItsMarks(text, to);
    return holds(text.mid(start, end - start)) ? end : at;
}

// Where a line from start that a rule ended at `at` ends as printed, -1 where the rule's end
// stands: inside a letter (a kana and its voicing mark), after the letter when the line holds it,
// otherwise before it; inside a run that a line holds, as heldRunEnd says; inside the amount
// after a "×" of a longer run, before the "×" where a line holds the amount; before closing marks
// (blanks among them) that the line holds with them, after the marks.
qsizetype printedEnd(const QString& text, qsizetype start, qsizetype at, const std::function<bool(const QString&)>& holds)
{
    if (at <= start || at >= text.size())
        return -1;
    if (Kinsoku::joinsLetter(text, at)) {
        const auto [from, to] = Kinsoku::letterAt(text, at);
        return from > start && !holds(text.mid(start, to - start)) ? from : to;
    }
    if (Kinsoku::splitsRun(text, at)) {
        const auto [from, to] = Kinsoku::runAt(text, at);
        if (holds(text.mid(from, to - from)))
            return heldRunEnd(text, start, at, holds);
        // A run longer than a line, parted inside the amount after its last "×" before the place:
        // the amount goes down whole where a line holds it (or ends the line it starts).
        const qsizetype times = text.lastIndexOf(QChar(0x00D7), at - 1);
        if (times < std::max(from, start) || !holds(text.mid(times, to - times)))
            return -1;
        return times > start ? times : to;
    }
    if (!closingAfterBlanks(text, at))
        return -1;
    qsizetype marked = at;
    while (marked < text.size() && (text.at(marked).isSpace() || Kinsoku::isClosing(text.at(marked))))
        ++marked;
    while (text.at(marked - 1).isSpace())
        --marked;
    marked = withItsMarks(text, marked);
    const bool parts = marked < text.size() && Kinsoku::splitsRun(text, marked);
    return !parts && holds(text.mid(start, marked - start)) ? marked : -1;
}

} // namespace

QStringList Kinsoku::printedLines(const QString& text, const std::function<QStringList(const QString&)>& cut,
                                  const std::function<bool(const QString&)>& holds)
{
    QStringList out;
    QString rest = text;
    for (;;) {
        const QStringList lines = cut(rest);
        // A rule that drops or adds characters is left as it cut.
        if (lines.join(QString()) != rest)
            return out + lines;
        qsizetype start = 0;
        qsizetype end = -1;
        qsizetype i = 0;
        for (; i + 1 < lines.size(); ++i) {
            end = printedEnd(rest, start, start + lines.at(i).size(), holds);
            if (end >= 0)
                break;
            start += lines.at(i).size();
        }
        if (end < 0)
            return out + lines;
        out += lines.mid(0, i);
        out.append(rest.mid(start, end - start));
        rest = rest.mid(end);
        if (rest.isEmpty())
            return out;
    }
}
