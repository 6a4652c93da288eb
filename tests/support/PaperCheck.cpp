#include "PaperCheck.h"

#include "core/common/FontSetup.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QtMath>

namespace {

using Op = RecordingPrintDevice::Op;
using Kind = RecordingPrintDevice::Kind;

// A paint device of 1440 dots per inch, so that font metrics come in twips as the print code
// measures them.
const QImage& twipDevice()
{
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = qRound(1440.0 / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return image;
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
};

QList<SetWord> setWords(const Op& op)
{
    QList<SetWord> out;
    if (op.kind != Kind::Text)
        return out;
    const QFontMetricsF metrics(FontSetup::font(op.fontName, op.fontSize, op.bold, op.italic), &twipDevice());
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
        const QRectF ink = metrics.tightBoundingRect(word);
        if (!ink.isEmpty()) {
            // The printer device puts the baseline one ascent below the recorded top-left corner.
            const double start = op.x + metrics.horizontalAdvance(text.left(i));
            const double top = op.y + metrics.ascent() + ink.top();
            out.append({word,
                        QRectF(PrintDevice::twipsToMm(start + ink.left()), PrintDevice::twipsToMm(top),
                               PrintDevice::twipsToMm(ink.width()), PrintDevice::twipsToMm(ink.height())),
                        PrintDevice::twipsToMm(start), PrintDevice::twipsToMm(start + metrics.horizontalAdvance(word))});
        }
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

} // namespace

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
            opWords.insert(k, setWords(op));
            for (const SetWord& word : opWords.value(k)) {
                // Name the word, and the text it stands in where that is longer.
                const QString name = word.text == op.text ? word.text : word.text + QStringLiteral("\" in \"") + op.text;
                words.append({k, {op.page, name, word.ink}, paperOf(op), QPointF(op.xMm(), op.yMm())});
            }
        } else if (op.kind == Kind::Line || op.kind == Kind::Box || op.kind == Kind::Circle) {
            collectStrokes(op, k, strokes, rings, fills);
            out += offPaper(op, paperOf(op), tol);
        }
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Ink& t = words.at(i).ink;
        const QRectF core = shrunk(t.boxMm, tol);
        if (!words.at(i).paper.adjusted(-tol, -tol, tol, tol).contains(t.boxMm))
            out << QStringLiteral("p%1 text off the paper: %2 %3").arg(t.page).arg(quoted(t.text), where(t.boxMm));
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const Ink& u = words.at(j).ink;
            if (u.page != t.page || words.at(j).op == words.at(i).op)
                continue;
            const QRectF both = t.boxMm.intersected(u.boxMm);
            if (both.width() > tol && both.height() > tol)
                out << QStringLiteral("p%1 text over text: %2 %3 and %4 %5")
                           .arg(t.page)
                           .arg(quoted(t.text), where(t.boxMm), quoted(u.text), where(u.boxMm));
        }
        for (const Stroke& s : strokes)
            if (s.page == t.page && strokeEnters(s, core) && !strikesOut(s, words.at(i).op, opWords[words.at(i).op], tol))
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
    return out;
}
