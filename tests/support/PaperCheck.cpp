#include "PaperCheck.h"

#include "core/common/FontSetup.h"
#include "core/print/common/MojiFit.h"

#include <QHash>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>

namespace {

using Op = RecordingPrintDevice::Op;
using Kind = RecordingPrintDevice::Kind;

// How wide a text is set in the op's type, in twips, as the print code measures it.
double widthOf(const Op& op, const QString& text)
{
    return FontSetup::textWidthTwips(op.fontName, op.fontSize, op.bold, op.italic, text);
}

// The box of every glyph of the text that inks, where the printer sets it, in twips from the
// start of the baseline.
QList<QRectF> glyphInks(const Op& op, const QString& text)
{
    return FontSetup::glyphInksTwips(op.fontName, op.fontSize, op.bold, op.italic, text);
}

QString where(const QRectF& r)
{
    return QStringLiteral("[x %1-%2 y %3-%4 mm]")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A stroke on the page: a segment with its pen's half width, in mm.
struct Stroke
{
    int page = 1;
    QLineF line;
    double halfWidth = 0;
    int op = 0;
};

struct Ring
{
    int page = 1;
    QPointF centre;
    double radius = 0;
    double halfWidth = 0;
};

double halfPenMm(int printerPixels)
{
    return std::max(1, printerPixels) * 25.4 / PrintDevice::PrinterDpi / 2;
}

bool segmentsCross(const QLineF& a, const QLineF& b)
{
    QPointF at;
    return a.intersects(b, &at) == QLineF::BoundedIntersection;
}

// True when the stroke, widened by its pen, reaches into the rectangle.
bool strokeEnters(const Stroke& s, const QRectF& r)
{
    if (r.isEmpty())
        return false;
    const QRectF grown = r.adjusted(-s.halfWidth, -s.halfWidth, s.halfWidth, s.halfWidth);
    if (grown.contains(s.line.p1()) || grown.contains(s.line.p2()))
        return true;
    const QLineF edges[] = {{grown.topLeft(), grown.topRight()},
                            {grown.topRight(), grown.bottomRight()},
                            {grown.bottomRight(), grown.bottomLeft()},
                            {grown.bottomLeft(), grown.topLeft()}};
    for (const QLineF& e : edges)
        if (segmentsCross(s.line, e))
            return true;
    return false;
}

// True when the circle's stroke passes through the rectangle: the rectangle is neither wholly
// inside the ring nor wholly outside it.
bool ringCrosses(const Ring& c, const QRectF& r)
{
    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
    double farthest = 0;
    for (const QPointF& p : corners)
        farthest = std::max(farthest, std::hypot(p.x() - c.centre.x(), p.y() - c.centre.y()));
    if (farthest < c.radius - c.halfWidth)
        return false;
    const double nx = std::clamp(c.centre.x(), r.left(), r.right());
    const double ny = std::clamp(c.centre.y(), r.top(), r.bottom());
    const double nearest = std::hypot(nx - c.centre.x(), ny - c.centre.y());
    return nearest <= c.radius + c.halfWidth;
}

QRectF paperOf(const Op& op)
{
    return QRectF(0, 0, PrintDevice::paperWidthMm(op.paper, op.orientation),
                  PrintDevice::paperHeightMm(op.paper, op.orientation));
}

QRectF shrunk(const QRectF& r, double by)
{
    const double dx = std::min(by, r.width() / 2);
    const double dy = std::min(by, r.height() / 2);
    return r.adjusted(dx, dy, -dx, -dy);
}

bool upright(const Stroke& s)
{
    return qFuzzyCompare(s.line.x1() + 1, s.line.x2() + 1) && s.line.y1() != s.line.y2();
}

// The part of a word's ink a rule must not enter. A letter whose side touches an upright rule
// reads as struck through (a "1" on a column rule is a "|"), so against an upright rule the ink
// keeps its full width; the thin overlap the tolerance forgives is kept at its top and foot, and
// against every other rule.
QRectF coreAgainst(const Stroke& s, const QRectF& ink, double tol)
{
    if (!upright(s))
        return shrunk(ink, tol);
    const double dy = std::min(tol, ink.height() / 2);
    return ink.adjusted(0, dy, 0, -dy);
}

void collectStrokes(const Op& op, int index, QList<Stroke>& strokes, QList<Ring>& rings,
                    QList<QPair<int, QRectF>>& fills)
{
    const double hw = halfPenMm(op.lineWidth);
    const QPointF a(op.xMm(), op.yMm());
    const QPointF b(op.x2Mm(), op.y2Mm());
    if (op.kind == Kind::Line) {
        strokes.append({op.page, QLineF(a, b), hw, index});
    } else if (op.kind == Kind::Box) {
        const QRectF r = QRectF(a, b).normalized();
        if (op.filled)
            fills.append({op.page, r});
        strokes.append({op.page, QLineF(r.topLeft(), r.topRight()), hw, index});
        strokes.append({op.page, QLineF(r.topRight(), r.bottomRight()), hw, index});
        strokes.append({op.page, QLineF(r.bottomRight(), r.bottomLeft()), hw, index});
        strokes.append({op.page, QLineF(r.bottomLeft(), r.topLeft()), hw, index});
    } else if (op.kind == Kind::Circle) {
        rings.append({op.page, a, PrintDevice::twipsToMm(op.radius), hw});
    }
}

QStringList offPaper(const Op& op, const QRectF& paper, double tol)
{
    const QRectF inner = paper.adjusted(-tol, -tol, tol, tol);
    const QPointF a(op.xMm(), op.yMm());
    const QPointF b(op.x2Mm(), op.y2Mm());
    const bool out = op.kind == Kind::Circle
                         ? !inner.contains(QRectF(a.x() - PrintDevice::twipsToMm(op.radius),
                                                  a.y() - PrintDevice::twipsToMm(op.radius),
                                                  2 * PrintDevice::twipsToMm(op.radius),
                                                  2 * PrintDevice::twipsToMm(op.radius)))
                         : !inner.contains(a) || !inner.contains(b);
    if (!out)
        return {};
    const char* what = op.kind == Kind::Circle ? "circle" : op.kind == Kind::Box ? "box" : "line";
    return {QStringLiteral("p%1 %2 off the paper: %3")
                .arg(op.page)
                .arg(QLatin1String(what))
                .arg(where(QRectF(a, b).normalized()))};
}

// A word of a text (a run of glyphs between blanks) with its ink and the stretch across the
// line that the text's setting gives it (its advance, side bearings included), in mm.
struct SetWord
{
    QString text;
    QRectF ink;
    double left = 0;
    double right = 0;
    QList<QRectF> glyphs;   // the ink glyph by glyph
};

QRectF twipsToMm(const QRectF& twips)
{
    return QRectF(PrintDevice::twipsToMm(twips.left()), PrintDevice::twipsToMm(twips.top()),
                  PrintDevice::twipsToMm(twips.width()), PrintDevice::twipsToMm(twips.height()));
}

QList<SetWord> setWords(const Op& op)
{
    QList<SetWord> out;
    if (op.kind != Kind::Text)
        return out;
    const double ascent = FontSetup::ascentTwips(op.fontName, op.fontSize, op.bold, op.italic);
    const QString& text = op.text;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QString word = text.mid(i, end - i);
        // The printer device puts the baseline one ascent below the recorded top-left corner.
        const QPointF baseline(op.x + widthOf(op, text.left(i)), op.y + ascent);
        SetWord set{word, {}, PrintDevice::twipsToMm(baseline.x()),
                    PrintDevice::twipsToMm(baseline.x() + widthOf(op, word)), {}};
        for (const QRectF& glyph : glyphInks(op, word)) {
            set.glyphs.append(twipsToMm(glyph.translated(baseline)));
            set.ink = set.ink.isNull() ? set.glyphs.last() : set.ink.united(set.glyphs.last());
        }
        if (!set.ink.isEmpty())
            out.append(set);
        i = end;
    }
    return out;
}

// Whether a rule strikes out words of a text, as a form strikes the words of a caption that do
// not apply: a horizontal rule drawn after the text, both ends within the stretch from the first
// word it crosses to the last, and through the middle of every one of them (clear of the top and
// bottom fifth of its ink). A rule that runs on past the words, lies at their top or foot, or
// was drawn before them is no strike.
bool strikesOut(const Stroke& s, int textOp, const QList<SetWord>& words, double tol)
{
    if (s.op <= textOp || qAbs(s.line.y1() - s.line.y2()) > 0.01)
        return false;
    const double from = std::min(s.line.x1(), s.line.x2());
    const double to = std::max(s.line.x1(), s.line.x2());
    const double y = s.line.y1();
    double left = 0;
    double right = 0;
    bool crossed = false;
    for (const SetWord& w : words) {
        if (w.ink.right() < from || w.ink.left() > to)
            continue;
        const double band = w.ink.height() / 5;
        if (y - s.halfWidth < w.ink.top() + band || y + s.halfWidth > w.ink.bottom() - band)
            return false;
        left = crossed ? std::min(left, w.left) : w.left;
        right = crossed ? std::max(right, w.right) : w.right;
        crossed = true;
    }
    return crossed && from >= left - tol && to <= right + tol;
}

// The marks that never start a line, in their compatibility forms.
bool isClosingMark(QChar c)
{
    static const QString marks = QStringLiteral(
        "。、，．・：；？！」』）〕］｝〉》】〙〗〟’”»)]}.,:;?!ーゝゞヽヾ々〻"
        "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ%°‰℃");
    return marks.contains(c);
}

bool isDigitOrLetter(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// The marks that join two digits or letters of a number, a code or a quantity.
bool isJoiner(QChar c)
{
    return QStringLiteral("-.,:/・=+~&_@'−").contains(c);
}

// The brackets an amount after a "×" may stand in ("×(2)", as the quantity box hands it back).
bool isAmountOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QChar(0xFF08);
}
bool isAmountClosing(QChar c)
{
    return c == QLatin1Char(')') || c == QChar(0xFF09);
}

bool isRunMark(QChar c)
{
    return isDigitOrLetter(c) || isJoiner(c) || c == QChar(0x00D7) || QStringLiteral("%°‰℃").contains(c);
}

// Whether the break between the end of before and the start of after (both compared forms, not
// empty) falls inside a number, a code or a quantity.
bool splitsNumber(const QString& before, const QString& after)
{
    const QChar a = before.back();
    const QChar b = after.front();
    const QChar times(0x00D7);
    const bool digitBefore2 = before.size() > 1 && isDigitOrLetter(before.at(before.size() - 2));
    const bool digitAfter2 = after.size() > 1 && isDigitOrLetter(after.at(1));
    // An amount in brackets after its "×" is one run with it: "×" / "(136)", "×(" / "136)".
    const bool bracketAfterTimes = a == times && isAmountOpening(b) && digitAfter2;
    const bool inBracketAfterTimes = isAmountOpening(a) && before.size() > 1 && before.at(before.size() - 2) == times
                                     && isDigitOrLetter(b);
    return (isDigitOrLetter(a) && isDigitOrLetter(b)) || (isJoiner(b) && isDigitOrLetter(a) && digitAfter2)
           || (isJoiner(a) && isDigitOrLetter(b) && digitBefore2) || (a == times && isDigitOrLetter(b))
           || (b == times && isDigitOrLetter(a)) || (QStringLiteral("%°‰℃").contains(b) && isDigitOrLetter(a))
           || bracketAfterTimes || inBracketAfterTimes;
}

// A voicing mark in its compatibility form (ﾞ and ﾟ as the combining marks they stand for): the
// second half of a letter whose first half is the kana before it.
bool isVoicingMark(QChar c)
{
    return c == QChar(0x3099) || c == QChar(0x309A);
}

// The marks that never end a line, in their compatibility forms.
bool isOpeningMark(QChar c)
{
    return QStringLiteral("([{「『【〔〈《〘〖〝‘“«").contains(c);
}

// A run without the joiners at its ends: a mark joins only two of its digits or letters.
QString joinedOnly(QString run)
{
    while (!run.isEmpty() && isJoiner(run.back()))
        run.chop(1);
    while (!run.isEmpty() && (isJoiner(run.front()) || QStringLiteral("%°‰℃").contains(run.front())))
        run.remove(0, 1);
    return run;
}

// A letter of a unit written right after an amount ("本", "日分"), in the compared form: no digit,
// Latin letter or mark of the rule.
bool isUnitLetter(QChar c)
{
    return c.isLetter() && !isDigitOrLetter(c) && !isClosingMark(c) && !isOpeningMark(c);
}

// The amount after a "×" that a break at the place at of a wrap's text (compared) parts: from the
// "×" through its count (digits, letters and the marks joining them), in its brackets where it
// stands in them, and the unit of up to four letters written right after it ("×3893", "×2本",
// "×1.5ml", "×(136)"); empty when the break parts none.
QString amountParted(const QString& text, qsizetype at)
{
    const QChar times(0x00D7);
    const qsizetype from = text.lastIndexOf(times, at - 1);
    if (from < 0)
        return {};
    const bool bracketed = from + 1 < text.size() && isAmountOpening(text.at(from + 1));
    const qsizetype count = from + (bracketed ? 2 : 1);
    qsizetype to = count;
    const auto joins = [&text](qsizetype i) {
        return isJoiner(text.at(i)) && i + 1 < text.size() && isDigitOrLetter(text.at(i + 1));
    };
    while (to < text.size() && (isDigitOrLetter(text.at(to)) || joins(to)))
        ++to;
    if (to == count)
        return {};
    if (bracketed && to < text.size() && isAmountClosing(text.at(to)))
        ++to;
    for (int unit = 0; unit < 4 && to < text.size() && isUnitLetter(text.at(to)); ++unit)
        ++to;
    return at < to ? text.mid(from, to - from) : QString();
}

// The run around the place at of a text: the run marks before it and after it, and the unit
// written after the amount it ends with ("…×322錠"), which goes with the run.
QString runAround(const QString& text, qsizetype at)
{
    qsizetype from = at;
    while (from > 0 && isRunMark(text.at(from - 1)))
        --from;
    qsizetype to = at;
    while (to < text.size() && isRunMark(text.at(to)))
        ++to;
    if (const QString amount = amountParted(text, to); !amount.isEmpty())
        to = text.lastIndexOf(QChar(0x00D7), to - 1) + amount.size();
    return joinedOnly(text.mid(from, to - from));
}

// Where a value parts into words: the places of its compared form that a blank stood before.
QList<qsizetype> blankPlaces(const QString& value)
{
    QList<qsizetype> out;
    for (qsizetype i = 1; i < value.size(); ++i)
        if (value.at(i).isSpace() && !value.at(i - 1).isSpace())
            out.append(PaperCheck::compared(value.left(i)).size());
    return out;
}

// Whether a break at the place at of a wrap's text (compared) parts no value: a value ends there
// whole (beginning where no run goes on before it: a report, then its cause), or a blank of the
// value stood there (the line's end took it), and no value runs on across the place unparted. A
// short value found across the place inside a value that has its blank there is a chance match of
// its letters (blanks are not compared), not the value printed there.
bool partsNoValue(const QString& text, qsizetype at, const QList<PaperCheck::Value>& values)
{
    bool parted = false;
    QList<QPair<qsizetype, qsizetype>> atBlank;   // the spans of the values with a blank at the place
    QList<QPair<qsizetype, qsizetype>> unparted;  // the spans of the values running on across it
    for (const PaperCheck::Value& value : values) {
        const QString v = PaperCheck::compared(value.text);
        if (v.size() < 2)
            continue;
        for (qsizetype i = text.indexOf(v); i >= 0; i = text.indexOf(v, i + 1)) {
            if (i < at && i + v.size() > at)
                (blankPlaces(value.text).contains(at - i) ? atBlank : unparted).append({i, i + v.size()});
            if (i + v.size() == at && (i == 0 || !isRunMark(text.at(i - 1))))
                parted = true;
        }
    }
    for (const auto& run : unparted) {
        const bool chance = std::any_of(atBlank.begin(), atBlank.end(), [&](const auto& blank) {
            return blank.first <= run.first && run.second <= blank.second
                   && blank.second - blank.first > run.second - run.first;
        });
        if (!chance)
            return false;
    }
    return parted || !atBlank.isEmpty();
}

// How wide a line of a wrap is printed, in twips.
double lineWidth(const Op& op)
{
    return widthOf(op, op.text.trimmed());
}

// Whether a line is a number, a code or a quantity alone (between its opening and its closing
// marks): a run that went down whole.
bool wholeRun(const QString& line)
{
    qsizetype from = 0;
    while (from < line.size() && isOpeningMark(line.at(from)))
        ++from;
    qsizetype to = line.size();
    while (to > from && isClosingMark(line.at(to - 1)))
        --to;
    const QString run = line.mid(from, to - from);
    return !run.isEmpty() && std::all_of(run.begin(), run.end(), isRunMark)
           && std::any_of(run.begin(), run.end(), isDigitOrLetter);
}

// The closing marks a line starts with, blanks among them kept.
QString startingMarks(const QString& text)
{
    qsizetype to = 0;
    while (to < text.size() && (text.at(to).isSpace() || isClosingMark(PaperCheck::compared(text.at(to)).front())))
        ++to;
    return text.left(to);
}

// The fault of the break between two lines of a wrap (before and after, the ops of the lines),
// joined the text of the wrap's lines (compared forms) and at where the break falls in it,
// widest the wrap's widest line.
QString breakFault(const Op& before, const Op& after, const QString& joined, qsizetype at, double widest,
                   const QList<PaperCheck::Value>& values)
{
    const QString a = PaperCheck::compared(before.text);
    const QString b = PaperCheck::compared(after.text);
    const QString pair = quoted(before.text) + QStringLiteral(" / ") + quoted(after.text);
    if (isVoicingMark(b.front()))
        return QStringLiteral("p%1 line break parts a voicing mark from its kana: %2").arg(after.page).arg(pair);
    // The amount after a "×" goes down whole where it is no wider than the line before the break
    // (a longer run before it parts earlier): "×389" / "3" reads as the amount 389.
    const bool atBlank = before.text.back().isSpace() || after.text.front().isSpace();
    const QString amount = atBlank ? QString() : amountParted(joined, at);
    if (!amount.isEmpty() && !partsNoValue(joined, at, values)) {
        if (widthOf(before, amount) <= widthOf(before, before.text.trimmed()))
            return QStringLiteral("p%1 line break splits a number, code or quantity, the amount %2: %3")
                .arg(after.page)
                .arg(quoted(amount), pair);
    }
    if (isClosingMark(b.front())) {
        const QString together = (before.text + startingMarks(after.text.trimmed())).trimmed();
        if (!wholeRun(a) || widthOf(before, together) <= widest)
            return QStringLiteral("p%1 line starts with a closing mark: %2").arg(after.page).arg(pair);
    } else if (!atBlank && splitsNumber(a, b) && !partsNoValue(joined, at, values)) {
        // A run wider alone (over every line it takes) than the line before the break could not
        // be kept whole.
        if (widthOf(before, runAround(joined, at)) <= widthOf(before, before.text.trimmed()))
            return QStringLiteral("p%1 line break splits a number, code or quantity: %2").arg(after.page).arg(pair);
    }
    return {};
}

// The lines of every wrapped value by its wrap, in the order printed (their ops), the wraps in the
// order their first lines were printed.
QList<QList<int>> wrapLines(const RecordingPrintDevice& device)
{
    QList<int> order;
    QHash<int, QList<int>> lines;
    for (int k = 0; k < device.ops.size(); ++k) {
        const Op& op = device.ops.at(k);
        if (op.kind != Kind::Text || op.wrap == 0 || PaperCheck::compared(op.text).isEmpty())
            continue;
        if (!lines.contains(op.wrap))
            order.append(op.wrap);
        lines[op.wrap].append(k);
    }
    QList<QList<int>> out;
    for (const int wrap : order)
        out.append(lines.value(wrap));
    return out;
}

// Where a line of text stands as a reader sees it, in mm: the middle of its type's height, the same
// for a line in smaller type set at the same place (its baseline stands higher).
double lineMiddleMm(const Op& op)
{
    return PrintDevice::twipsToMm(op.y + FontSetup::lineHeightTwips(op.fontName, op.fontSize, op.bold, op.italic) / 2);
}

// A wrapped value's line after the first reads with the line above it only while it stands no
// further below that line than above the next text in its column (a text that starts where it
// starts, within ColumnMm, lower on the page): the last line of a treatment line 4 mm below its
// line and 2 mm above the next treatment line is read as the next one's ("×76" for its amount).
// Lines a form sets evenly apart (the lines of its rows, one pitch apart) stand within EvenMm of
// even as printed.
constexpr double ColumnMm = 0.5;
constexpr double EvenMm = 0.25;

QStringList continuationFaults(const RecordingPrintDevice& device, double tol)
{
    QStringList out;
    for (const QList<int>& ks : wrapLines(device)) {
        for (qsizetype i = 1; i < ks.size(); ++i) {
            const Op& above = device.ops.at(ks.at(i - 1));
            const Op& line = device.ops.at(ks.at(i));
            if (line.page != above.page)
                continue;
            const double y = lineMiddleMm(line);
            const double own = y - lineMiddleMm(above);
            const Op* next = nullptr;
            double down = 0;
            for (int k = 0; k < device.ops.size(); ++k) {
                const Op& op = device.ops.at(k);
                if (op.kind != Kind::Text || op.page != line.page || ks.contains(k) || PaperCheck::compared(op.text).isEmpty()
                    || std::abs(op.xMm() - line.xMm()) > ColumnMm)
                    continue;
                const double below = lineMiddleMm(op) - y;
                if (below > tol && (!next || below < down)) {
                    next = &op;
                    down = below;
                }
            }
            if (next && own > down + EvenMm)
                out << QStringLiteral("p%1 wrapped line nearer the next text than its own line (%2 mm below it, %3 mm above the next): %4 / %5, next %6")
                           .arg(line.page)
                           .arg(own, 0, 'f', 1)
                           .arg(down, 0, 'f', 1)
                           .arg(quoted(above.text), quoted(line.text), quoted(next->text));
        }
    }
    return out;
}

// A "×" written after a word (not a mark after blanks, as a PL test's result is) stands for the
// amount after it: a line that ends with it, or with it and the bracket its amount opens (or with
// them and the "…" of a cut), while its wrap's next line does not go on with the amount, printed
// the sign without its amount.
QStringList signFaults(const RecordingPrintDevice& device)
{
    const QChar times(0x00D7);
    QStringList out;
    for (int k = 0; k < device.ops.size(); ++k) {
        const Op& op = device.ops.at(k);
        if (op.kind != Kind::Text)
            continue;
        QString line = op.text.trimmed();
        while (line.endsWith(QChar(0x2026)))
            line.chop(1);
        if (!line.isEmpty() && isAmountOpening(line.back()))
            line.chop(1);
        if (line.size() < 2 || line.back() != times || line.at(line.size() - 2).isSpace())
            continue;
        // The next line of its wrap, where the amount would go on.
        QString next;
        for (int n = k + 1; op.wrap != 0 && n < device.ops.size() && next.isEmpty(); ++n) {
            if (device.ops.at(n).kind == Kind::Text && device.ops.at(n).wrap == op.wrap)
                next = PaperCheck::compared(device.ops.at(n).text);
        }
        const bool goesOn = !next.isEmpty()
                            && (isDigitOrLetter(next.front())
                                || (isAmountOpening(next.front()) && next.size() > 1 && isDigitOrLetter(next.at(1))));
        if (goesOn)
            continue;
        out << QStringLiteral("p%1 sign without its amount: %2").arg(op.page).arg(quoted(op.text));
    }
    return out;
}

// The faults of the breaks between the lines of every wrapped value. A run that fits a line is
// never parted, even at the cost of a closing mark at a line's start: a line that starts with
// closing marks after a line holding a run alone is no fault when the run and the marks are
// wider than every line of the wrap (no line could hold them together).
QStringList breakFaults(const RecordingPrintDevice& device, const QList<PaperCheck::Value>& values)
{
    QStringList out;
    for (const QList<int>& ks : wrapLines(device)) {
        QString joined;
        QList<qsizetype> ends;
        double widest = 0;
        for (const int k : ks) {
            joined += PaperCheck::compared(device.ops.at(k).text);
            ends.append(joined.size());
            widest = std::max(widest, lineWidth(device.ops.at(k)));
        }
        for (qsizetype i = 1; i < ks.size(); ++i) {
            const QString fault = breakFault(device.ops.at(ks.at(i - 1)), device.ops.at(ks.at(i)), joined, ends.at(i - 1),
                                             widest, values);
            if (!fault.isEmpty())
                out << fault;
        }
    }
    return out;
}

// How far apart across two inks on one line are (mm), when less than gap; below -1 when they are
// not on one line or further apart. On one line: they overlap down by half the lower one's height.
double runTogether(const QRectF& a, const QRectF& b, double gap)
{
    const double down = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    if (down < std::min(a.height(), b.height()) / 2)
        return -2;
    const double across = std::max(b.left() - a.right(), a.left() - b.right());
    return across < gap ? across : -2;
}

// What a character is to a reader joining two words: a digit or Latin letter, a letter of
// Japanese (kana, kanji, the prolonged sound mark), or a mark.
enum class InkScript { Latin, Japanese, Mark };

InkScript scriptOf(QChar c)
{
    if (c.unicode() < 0x80 && c.isLetterOrNumber())
        return InkScript::Latin;
    if (c.isLetter() || c == QChar(0x30FC) || c == QChar(0x3005))
        return InkScript::Japanese;
    return InkScript::Mark;
}

bool inkHasDigit(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

// Whether a reader joins the word left and the word right when they touch: two numbers or codes
// ("36.8" and "96" read 36.896; "P.104" and "R.36"), a number and a word of Japanese ("1384620957"
// and "額に流星"), or two words of Japanese ("6割" and "筋肉内注射"). A mark between them (a
// bracket, a dot) keeps them apart, a unit after a number ("18.5" "km", "12" "月") or a caption
// before it ("T." "38.6", "第" "3") is read with it, and the single letters of a caption spread
// letter by letter ("共" "済") are one word to a reader.
bool readsAsOne(const QString& left, const QString& right)
{
    const QString a = PaperCheck::compared(left);
    const QString b = PaperCheck::compared(right);
    if (a.isEmpty() || b.isEmpty())
        return false;
    const InkScript x = scriptOf(a.back());
    const InkScript y = scriptOf(b.front());
    if (x == InkScript::Mark || y == InkScript::Mark)
        return false;
    if (x == InkScript::Latin && y == InkScript::Latin)
        return inkHasDigit(a) && inkHasDigit(b);
    if (x == InkScript::Latin)
        return b.size() > 1;
    if (y == InkScript::Latin)
        return a.size() > 1;
    return a.size() > 1 && b.size() > 1;
}

// Whether a rule stands in the white between two inks on one line.
bool ruleBetween(const QRectF& a, const QRectF& b, int page, const QList<Stroke>& strokes)
{
    const QRectF& left = a.left() <= b.left() ? a : b;
    const QRectF& right = a.left() <= b.left() ? b : a;
    const double top = std::max(a.top(), b.top());
    const double bottom = std::min(a.bottom(), b.bottom());
    const QRectF white(left.right(), top, std::max(0.01, right.left() - left.right()), bottom - top);
    for (const Stroke& s : strokes) {
        if (s.page != page)
            continue;
        const QLineF& l = s.line;
        // A rule down the white: it crosses the white's middle line.
        const QLineF middle(white.left(), white.center().y(), white.right(), white.center().y());
        if (segmentsCross(l, middle) || white.contains(l.p1()) || white.contains(l.p2()))
            return true;
    }
    return false;
}

// Whether a glyph of one word overlaps a glyph of the other by more than tol both ways: the
// boxes of two words meet where a descender of one reaches over the other's line, yet the
// letters touch only where their glyphs do.
bool glyphsMeet(const QList<QRectF>& a, const QList<QRectF>& b, double tol)
{
    for (const QRectF& x : a)
        for (const QRectF& y : b)
            if (const QRectF both = x.intersected(y); both.width() > tol && both.height() > tol)
                return true;
    return false;
}

bool sameWrap(const RecordingPrintDevice& device, int a, int b)
{
    const int wrap = device.ops.at(a).wrap;
    return wrap != 0 && wrap == device.ops.at(b).wrap;
}

} // namespace

// A text as a reader compares it: full-width digits and letters as ASCII, half-width kana as
// full-width, blanks left out. The other compatibility characters keep their form: "⑳" is no
// "20" to a reader, nor "Ⅰ" an "I".
QString PaperCheck::compared(const QString& text)
{
    // The check compares the same texts over and over (every value of the installation with
    // every text printed, at every place): each text's compared form is worked out once.
    static thread_local QHash<QString, QString> known;
    if (const auto found = known.constFind(text); found != known.constEnd())
        return *found;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        const QChar::Decomposition tag = c.decompositionTag();
        if (tag == QChar::Wide || tag == QChar::Narrow)
            out += QString(c).normalized(QString::NormalizationForm_KC);
        else
            out += c;
    }
    // A half-width voiced kana is two characters; its full-width form one.
    out = out.normalized(QString::NormalizationForm_C);
    if (known.size() >= 200000)
        known.clear();
    known.insert(text, out);
    return out;
}

QList<QPair<QString, QRectF>> PaperCheck::wordsMm(const Op& op)
{
    QList<QPair<QString, QRectF>> out;
    for (const SetWord& word : setWords(op))
        out.append({word.text, word.ink});
    return out;
}

QList<QRectF> PaperCheck::wordBoxesMm(const Op& op)
{
    QList<QRectF> out;
    for (const auto& word : wordsMm(op))
        out.append(word.second);
    return out;
}

QRectF PaperCheck::inkBoxMm(const Op& op)
{
    QRectF all;
    for (const QRectF& word : wordBoxesMm(op))
        all = all.isNull() ? word : all.united(word);
    return all;
}

QList<PaperCheck::Ink> PaperCheck::inks(const RecordingPrintDevice& device)
{
    QList<Ink> out;
    for (const Op& op : device.ops) {
        const QRectF box = inkBoxMm(op);
        if (!box.isEmpty())
            out.append({op.page, op.text, box});
    }
    return out;
}

QStringList PaperCheck::faults(const RecordingPrintDevice& device)
{
    return faults(device, Options());
}

QStringList PaperCheck::faults(const RecordingPrintDevice& device, const Options& options)
{
    const double tol = options.toleranceMm;
    QStringList out;
    // Every word (a run of glyphs between blanks) of every text: a caption's blanks are where its
    // values go, so words, not whole texts, must keep apart.
    struct Word
    {
        int op = 0;
        Ink ink;
        QRectF paper;
        QPointF point;
        QString word;
        QList<QRectF> glyphs;
    };
    QList<Word> words;
    // The words of each text by its op, for the strikes over them.
    QHash<int, QList<SetWord>> opWords;
    QList<Stroke> strokes;
    QList<Ring> rings;
    QList<QPair<int, QRectF>> fills;
    for (int k = 0; k < device.ops.size(); ++k) {
        const Op& op = device.ops.at(k);
        if (op.kind == Kind::Text) {
            if (op.fontSize < MojiFitMinSize - 0.001 && !compared(op.text).isEmpty())
                out << QStringLiteral("p%1 type below the floor of %2 pt: %3 at %4 pt")
                           .arg(op.page)
                           .arg(double(MojiFitMinSize))
                           .arg(quoted(op.text))
                           .arg(op.fontSize);
            opWords.insert(k, setWords(op));
            for (const SetWord& word : opWords.value(k)) {
                // Name the word, and the text it stands in where that is longer.
                const QString name = word.text == op.text ? word.text : word.text + QStringLiteral("\" in \"") + op.text;
                words.append({k, {op.page, name, word.ink}, paperOf(op), QPointF(op.xMm(), op.yMm()), word.text, word.glyphs});
            }
        } else if (op.kind == Kind::Line || op.kind == Kind::Box || op.kind == Kind::Circle) {
            collectStrokes(op, k, strokes, rings, fills);
            out += offPaper(op, paperOf(op), tol);
        }
    }
    // By page and top: a word meets only the words below it whose top is above its foot.
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return a.ink.page != b.ink.page ? a.ink.page < b.ink.page : a.ink.boxMm.top() < b.ink.boxMm.top();
    });
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Ink& t = words.at(i).ink;
        const QRectF core = shrunk(t.boxMm, tol);
        if (!words.at(i).paper.adjusted(-tol, -tol, tol, tol).contains(t.boxMm))
            out << QStringLiteral("p%1 text off the paper: %2 %3").arg(t.page).arg(quoted(t.text), where(t.boxMm));
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const Ink& u = words.at(j).ink;
            if (u.page != t.page || u.boxMm.top() >= t.boxMm.bottom())
                break;
            if (words.at(j).op == words.at(i).op)
                continue;
            const QRectF both = t.boxMm.intersected(u.boxMm);
            if (both.width() > tol && both.height() > tol && glyphsMeet(words.at(i).glyphs, words.at(j).glyphs, tol))
                out << QStringLiteral("p%1 text over text: %2 %3 and %4 %5")
                           .arg(t.page)
                           .arg(quoted(t.text), where(t.boxMm), quoted(u.text), where(u.boxMm));
            else if (const double gap = runTogether(t.boxMm, u.boxMm, options.fieldGapMm);
                     gap >= -tol && !sameWrap(device, words.at(i).op, words.at(j).op)
                     && readsAsOne(t.boxMm.left() <= u.boxMm.left() ? words.at(i).word : words.at(j).word,
                                   t.boxMm.left() <= u.boxMm.left() ? words.at(j).word : words.at(i).word)
                     && !ruleBetween(t.boxMm, u.boxMm, t.page, strokes))
                out << QStringLiteral("p%1 texts run together (%2 mm apart): %3 %4 and %5 %6")
                           .arg(t.page)
                           .arg(std::max(0.0, gap), 0, 'f', 1)
                           .arg(quoted(t.text), where(t.boxMm), quoted(u.text), where(u.boxMm));
        }
        for (const Stroke& s : strokes)
            if (s.page == t.page && strokeEnters(s, coreAgainst(s, t.boxMm, tol)) && !strikesOut(s, words.at(i).op, opWords[words.at(i).op], tol))
                out << QStringLiteral("p%1 rule across text: %2 %3, rule %4")
                           .arg(t.page)
                           .arg(quoted(t.text), where(t.boxMm), where(QRectF(s.line.p1(), s.line.p2()).normalized()));
        // A ring marks the word it is drawn round; it must not cut through any other word.
        if (options.checkCircles)
            for (const Ring& c : rings)
                if (c.page == t.page && !t.boxMm.contains(c.centre) && ringCrosses(c, core))
                    out << QStringLiteral("p%1 circle across text: %2 %3, circle at %4,%5 r %6")
                               .arg(t.page)
                               .arg(quoted(t.text), where(t.boxMm))
                               .arg(c.centre.x(), 0, 'f', 1)
                               .arg(c.centre.y(), 0, 'f', 1)
                               .arg(c.radius, 0, 'f', 1);
        for (const auto& f : fills)
            if (f.first == t.page && f.second.intersects(core))
                out << QStringLiteral("p%1 filled box over text: %2 %3").arg(t.page).arg(quoted(t.text), where(t.boxMm));
        for (const Options::Box& b : options.boxes)
            if (b.page == t.page && b.rectMm.contains(words.at(i).point)
                && !b.rectMm.adjusted(-tol, -tol, tol, tol).contains(t.boxMm))
                out << QStringLiteral("p%1 text past its box %2: %3 %4, box %5")
                           .arg(t.page)
                           .arg(b.name, quoted(t.text), where(t.boxMm), where(b.rectMm));
    }
    return out + breakFaults(device, options.values) + signFaults(device) + continuationFaults(device, tol);
}

namespace {

// A recorded text as the value check reads it: its compared form, and the wrap it is a line of.
struct Read
{
    QString text;
    int wrap = 0;
};

// What follows the place at of text k, as a reader goes on: the rest of that text, the following
// lines of its wrap, then the texts printed after the wrap's last line (after text k when it is
// no line of a wrap), until the stream is length long. ends gets where a text ends in it: the
// end of text k (of its wrap's last line, for a line of a wrap) and of each text after it;
// lineEnds, where given, the ends of the lines of the wrap before its last.
QString readOn(const QList<Read>& texts, qsizetype k, qsizetype at, qsizetype length, QList<qsizetype>* ends,
               QList<qsizetype>* lineEnds = nullptr)
{
    QString stream = texts.at(k).text.mid(at);
    qsizetype next = k + 1;
    if (texts.at(k).wrap != 0) {
        qsizetype lastLine = k;
        for (qsizetype j = k + 1; j < texts.size(); ++j) {
            if (texts.at(j).wrap == texts.at(k).wrap) {
                if (lineEnds)
                    lineEnds->append(stream.size());
                stream += texts.at(j).text;
                lastLine = j;
            }
        }
        next = lastLine + 1;
    }
    ends->append(stream.size());
    for (qsizetype j = next; j < texts.size() && stream.size() < length; ++j) {
        stream += texts.at(j).text;
        ends->append(stream.size());
    }
    return stream;
}

// How far the value goes on whole from the place at of text k.
qsizetype wholeFor(const QList<Read>& texts, qsizetype k, qsizetype at, const QString& whole, QList<qsizetype>* ends)
{
    const QString stream = readOn(texts, k, at, whole.size(), ends);
    qsizetype same = 0;
    while (same < stream.size() && same < whole.size() && stream.at(same) == whole.at(same))
        ++same;
    return same;
}

// Whether a text holds the whole value, as a number or code of its own.
bool wholeSomewhere(const QList<Read>& texts, const QString& whole)
{
    for (const Read& read : texts) {
        for (qsizetype at = read.text.indexOf(whole); at >= 0; at = read.text.indexOf(whole, at + 1)) {
            const qsizetype end = at + whole.size();
            if ((at == 0 || !isDigitOrLetter(read.text.at(at - 1)))
                && (end == read.text.size() || !isDigitOrLetter(read.text.at(end))))
                return true;
        }
    }
    return false;
}

bool named(const PaperCheck::Value& value, const QString& start, const QStringList& messages)
{
    for (const QString& message : messages) {
        const QString m = PaperCheck::compared(message);
        if (m.contains(start))
            return true;
        for (const QString& name : value.names)
            if (m.contains(PaperCheck::compared(name)))
                return true;
    }
    return false;
}

// Whether the line before text k in its wrap ends with the marks.
bool previousLineEnds(const QList<Read>& texts, qsizetype k, const QString& marks)
{
    if (texts.at(k).wrap == 0)
        return false;
    for (qsizetype j = k - 1; j >= 0; --j)
        if (texts.at(j).wrap == texts.at(k).wrap)
            return texts.at(j).text.endsWith(marks);
    return false;
}

// A value that begins with closing marks ("、" "。"), printed whole but for them and not named:
// its rest stands whole where no such mark comes before it.
QStringList leadFaults(const QList<Read>& texts, const QList<const Op*>& ops, const PaperCheck::Value& value,
                       const QStringList& messages)
{
    const QString whole = PaperCheck::compared(value.text);
    qsizetype lead = 0;
    while (lead < whole.size() && isClosingMark(whole.at(lead)))
        ++lead;
    const QString rest = whole.mid(lead);
    // A rest too short to tell from the numbers and words of other values is not followed.
    if (lead == 0 || rest.size() < 4 || value.number)
        return {};
    const QString start = rest.left(PaperCheck::StartLength);
    QStringList out;
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const QString& text = texts.at(k).text;
        for (qsizetype at = text.indexOf(start); at >= 0; at = text.indexOf(start, at + 1)) {
            QList<qsizetype> ends;
            if ((at > 0 && (isClosingMark(text.at(at - 1)) || isDigitOrLetter(text.at(at - 1))))
                || (at == 0 && previousLineEnds(texts, k, whole.left(lead)))
                || wholeFor(texts, k, at, rest, &ends) < rest.size()
                || named(value, whole.left(PaperCheck::StartLength), messages) || named(value, start, messages))
                continue;
            out << QStringLiteral("value printed without its first marks: p%1 %2 %3 printed as %4 (in %5)")
                       .arg(ops.at(k)->page)
                       .arg(value.names.join(QLatin1Char('/')), quoted(value.text), quoted(rest), quoted(ops.at(k)->text));
        }
    }
    return out;
}

// The characters of the value's start the check looks for (PaperCheck::IdentifierStartLength,
// StartLength); 0: a number too short to tell from the others.
qsizetype valueStartLength(const PaperCheck::Value& value, const QString& whole)
{
    if (!value.number)
        return PaperCheck::StartLength;
    if (whole.size() > PaperCheck::IdentifierStartLength)
        return PaperCheck::IdentifierStartLength;
    return whole.size() == PaperCheck::IdentifierStartLength ? whole.size() - 1 : 0;
}

// Whether the place at of a text goes on from a number before it: after a digit, or after a mark
// that joins it to one ("2.345" holds no number "345").
bool insideNumber(const QString& text, qsizetype at)
{
    const auto digit = [&text](qsizetype i) { return i >= 0 && text.at(i).isDigit() && text.at(i).unicode() < 0x80; };
    return digit(at - 1) || (at > 1 && isJoiner(text.at(at - 1)) && digit(at - 2));
}

// The values with the numbers and dates a message names as cut ("「745,589」"): digits with the
// marks that join them, whole in the message (no "…"). Each such number is followed onto the
// paper as an identifier is: a number the message names is still a different number where it is
// printed with digits missing.
QList<PaperCheck::Value> withNamedNumbers(const QList<PaperCheck::Value>& values, const QStringList& messages)
{
    static const QRegularExpression quotedName(QStringLiteral("「([^「」]+)」"));
    static const QRegularExpression number(QStringLiteral("^[0-9]+([-.,:/][0-9]+)*$"));
    QList<PaperCheck::Value> out = values;
    for (const QString& message : messages) {
        for (auto m = quotedName.globalMatch(message); m.hasNext();) {
            const QString name = m.next().captured(1);
            const QString text = PaperCheck::compared(name);
            if (!number.match(text).hasMatch())
                continue;
            const auto known = std::find_if(out.begin(), out.end(), [&](const PaperCheck::Value& v) {
                return PaperCheck::compared(v.text) == text;
            });
            if (known != out.end())
                known->number = true;
            else
                out.append({name, {name}, true});
        }
    }
    return out;
}

} // namespace

QStringList PaperCheck::cutFaults(const RecordingPrintDevice& device, const QList<Value>& values,
                                  const QStringList& messages)
{
    QList<Read> texts;
    QList<const Op*> ops;
    for (const Op& op : device.ops) {
        if (op.kind == Kind::Text && !compared(op.text).isEmpty()) {
            texts.append({compared(op.text), op.wrap});
            ops.append(&op);
        }
    }
    // Whether another value stands whole at the place, the start of this one: the text there is
    // that value ("第四胃変位" is no cut of "第四胃変位整復術").
    const QList<Value> followed = withNamedNumbers(values, messages);
    const auto anotherWhole = [&](const Value& value, qsizetype k, qsizetype at) {
        for (const Value& other : followed) {
            const QString w = compared(other.text);
            QList<qsizetype> ends;
            if (&other != &value && compared(value.text).startsWith(w) && w.size() < compared(value.text).size()
                && wholeFor(texts, k, at, w, &ends) == w.size())
                return true;
        }
        return false;
    };
    // Whether the place lies inside another value that stands whole there, length characters
    // on: the digits "２０3" that end a report are no cut of the quantity 2033.
    const auto insideAnother = [&](const Value& value, qsizetype k, qsizetype at, qsizetype length) {
        QString joined = texts.at(k).text;
        qsizetype offset = 0;
        if (texts.at(k).wrap != 0) {
            joined.clear();
            for (qsizetype j = 0; j < texts.size(); ++j) {
                if (j == k)
                    offset = joined.size();
                if (texts.at(j).wrap == texts.at(k).wrap)
                    joined += texts.at(j).text;
            }
        }
        for (const Value& other : followed) {
            const QString w = compared(other.text);
            if (&other == &value || w.size() <= length)
                continue;
            for (qsizetype pos = joined.indexOf(w); pos >= 0; pos = joined.indexOf(w, pos + 1)) {
                if (pos <= offset + at && pos + w.size() >= offset + at + length)
                    return true;
            }
        }
        return false;
    };
    QStringList out;
    for (const Value& value : followed) {
        const QString whole = compared(value.text);
        const qsizetype startLength = valueStartLength(value, whole);
        if (whole.size() < 2 || startLength == 0)
            continue;
        const QString start = whole.left(startLength);
        for (qsizetype k = 0; k < texts.size(); ++k) {
            // The places the value starts at, past those it printed whole at ("00010001" holds
            // "0001" twice).
            qsizetype next = 0;
            for (qsizetype at = texts.at(k).text.indexOf(start); at >= 0; at = texts.at(k).text.indexOf(start, next)) {
                QList<qsizetype> ends;
                const qsizetype same = wholeFor(texts, k, at, whole, &ends);
                next = at + (same == whole.size() ? whole.size() : 1);
                // A number begins where no other number goes on before it: "0001" in "00020001"
                // is none of "00010001".
                if (value.number && insideNumber(texts.at(k).text, at))
                    continue;
                // A text of nothing but a number's start ("1248", a column's points) is a
                // number of its own where the number stands whole on the pages.
                if (value.number && texts.at(k).text == start && wholeSomewhere(texts, whole))
                    continue;
                // A value that goes on whole was printed; one whose text goes on with other
                // characters is another text that begins alike. A cut value stops where a text
                // ends (or at a mark of the cut).
                if (same == whole.size() || anotherWhole(value, k, at) || (value.number && insideAnother(value, k, at, same)))
                    continue;
                QList<qsizetype> streamEnds;
                QList<qsizetype> lineEnds;
                const QString stream = readOn(texts, k, at, whole.size(), &streamEnds, &lineEnds);
                // A line of its wrap that dropped the mark it began with goes on past the mark.
                const bool markDropped = lineEnds.contains(same) && isClosingMark(whole.at(same))
                                         && stream.mid(same, 2) == whole.mid(same + 1, 2);
                if (!ends.contains(same) && !markDropped && stream.mid(same, 1) != QStringLiteral("…"))
                    continue;
                const QString where = QStringLiteral("p%1 %2 %3 printed as %4 (in %5)")
                                          .arg(ops.at(k)->page)
                                          .arg(value.names.join(QLatin1Char('/')), quoted(value.text), quoted(whole.left(same)),
                                               quoted(ops.at(k)->text));
                if (value.number)
                    out << QStringLiteral("number, code or identifier printed in part: ") + where;
                else if (!named(value, start, messages))
                    out << QStringLiteral("value cut and not named: ") + where;
            }
        }
        out += leadFaults(texts, ops, value, messages);
    }
    return out;
}
