/*
 * Makes damaged copies of a chart and records, for each, which original lines were left untouched.
 * Edits work on a list of lines that remember their place in the intact chart and mark what they
 * touch; input() joins that list into bytes and adds the marks. everyPlace() walks one shape of
 * damage over the chart in a fixed order, starting from the intact chart each time, while
 * damageOnce() draws a random damage and can be called repeatedly on one object to pile damage up.
 */
#include "KarteDamaging.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"

#include <algorithm>

KarteDamaging::KarteDamaging(const QList<QByteArray>& chartLines) : chart(chartLines), wholeLines(chartLines.size(), true)
{
    for (int i = 0; i < chart.size(); ++i)
        lines.append({chart.at(i), i, false});
}

// Finds where a line of the intact chart stands now, or -1 once it has been cut away. Pasted
// copies carry origin -1, so they are not found.
int KarteDamaging::at(int origin) const
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).origin == origin)
            return i;
    return -1;
}

void KarteDamaging::renumber(int i, const QByteArray& number)
{
    QList<QByteArray> fields = lines.at(i).bytes.split('\'');
    fields[1] = number;
    lines[i].bytes = fields.join('\'');
    spoil(i);
}

// to counts in the list before the removal and names the line the run goes in front of: move(5, 1,
// 8) takes out index 5, which shifts the old index 8 to 7, and inserts at 7. to must not lie
// inside the run.
void KarteDamaging::move(int i, int count, int to)
{
    const QList<Line> run = lines.mid(i, count);
    for (int k = i; k < i + count; ++k)
        spoil(k);
    lines.remove(i, count);
    const int into = to > i ? to - count : to;
    for (int k = 0; k < count; ++k)
        lines.insert(into + k, run.at(k));
}

// Copies get origin -1, so a line written twice leaves the mark of the original as it was.
void KarteDamaging::insert(int to, const QList<QByteArray>& copies)
{
    for (int k = 0; k < copies.size(); ++k)
        lines.insert(to + k, {copies.at(k), -1, false});
}

// Only sets the flag; the line's bytes stay intact in the list, and chartBytes() puts the hole in.
void KarteDamaging::hole(int i)
{
    lines[i].hole = true;
    spoil(i);
}

void KarteDamaging::cut(int i)
{
    // spoil() looks the lines up in the list, so it has to run before they are removed.
    for (int k = i; k < size(); ++k)
        spoil(k);
    lines.remove(i, size() - i);
}

KarteDamaging::Input KarteDamaging::input(const QString& what) const
{
    return {what, chartBytes(), wholeLines, placed()};
}

// Whether the examination whose first line is first holds something.
bool KarteDamaging::holds(const QList<QByteArray>& chart, int first)
{
    for (int r = first; r < first + KarteBlock::SinsatuLines; ++r) {
        const auto fields = KarteText::rawFields<KarteBlock::FieldCount>(chart.at(r));
        if (std::any_of(fields.begin() + 2, fields.end(), [](QByteArrayView f) { return !f.isEmpty(); }))
            return true;
    }
    return false;
}

const QStringList& KarteDamaging::lineShapes()
{
    // everyPlace() compares with these texts letter for letter, so both must change together; a
    // shape in neither list yields no inputs.
    static const QStringList shapes{QStringLiteral("every number"),           QStringLiteral("every line moved"),
                                    QStringLiteral("every line written again"), QStringLiteral("every line pasted"),
                                    QStringLiteral("every line with a hole"),   QStringLiteral("every line end cut")};
    return shapes;
}

const QStringList& KarteDamaging::blockShapes()
{
    static const QStringList shapes{QStringLiteral("examination moved"), QStringLiteral("examination pasted"),
                                    QStringLiteral("name line moved far"), QStringLiteral("name line pasted")};
    return shapes;
}

// For line shapes stride and offset step over the chart's lines, for block shapes over the
// finished list of inputs. Runs with offsets 0 to stride - 1 together cover each place once.
// stride must be at least 1, or the loops do not end.
QList<KarteDamaging::Input> KarteDamaging::everyPlace(const QList<QByteArray>& c, const QString& shape, int stride, int offset)
{
    QList<Input> out;
    const int episodes = int(c.size() - 2) / KarteBlock::LineCount;
    for (int i = 2 + offset; i < c.size() && lineShapes().contains(shape); i += stride) {
        KarteDamaging d(c);
        const int e = episodeOf(i);
        const int row = (i - 2) % KarteBlock::LineCount;
        const int n = numberOf(c.at(i));
        if (shape == QLatin1String("every number") && n > 0) {
            // The new number differs from n. An index divisible by 3 gives 0; otherwise n steps by
            // one and turns round at the ends: n = 1 at index 4 gives 2, n = 20 at index 5 gives
            // 19.
            const int number = i % 3 == 0 ? 0 : i % 3 == 1 ? (n > 1 ? n - 1 : n + 1) : (n < 20 ? n + 1 : n - 1);
            d.renumber(i, QByteArray::number(number));
            out.append(d.input(QStringLiteral("line %1 numbered %2").arg(i + 1).arg(number)));
        } else if (shape == QLatin1String("every line moved") && row != 0) {
            static const int by[]{1, -2, 3, -4, 5, -1, 2, -3, 4, -5};
            const int to = i + by[i % 10];
            if (to < 2 || to >= c.size())
                continue;
            // to is where the line ends up, while move() wants the line it goes in front of, so a
            // move down needs one more: index 12 steps by 3 to 15 and passes 16.
            d.move(i, 1, to > i ? to + 1 : to);
            out.append(d.input(QStringLiteral("line %1 moved to %2").arg(i + 1).arg(to + 1)));
        } else if (shape == QLatin1String("every line written again")) {
            static const int by[]{1, -7, 30, -150, 250};
            const int to = std::clamp(i + by[i % 5], 2, int(c.size()));
            d.insert(to, {c.at(i)});
            out.append(d.input(QStringLiteral("line %1 written again before line %2").arg(i + 1).arg(to + 1)));
        } else if (shape == QLatin1String("every line pasted") && episodes > 1) {
            const int other = (e + 1) % episodes;
            const int r = 1 + (row + 7 * (i % 3)) % (KarteBlock::LineCount - 1);
            d.insert(i, {c.at(KarteScan::blockStart(other) + r)});
            out.append(d.input(QStringLiteral("row %1 of episode %2 pasted before line %3").arg(r + 1).arg(other + 1).arg(i + 1)));
        } else if (shape == QLatin1String("every line with a hole")) {
            d.hole(i);
            out.append(d.input(QStringLiteral("a hole in line %1").arg(i + 1)));
        } else if (shape == QLatin1String("every line end cut")) {
            d.cut(i);
            out.append(d.input(QStringLiteral("cut before line %1").arg(i + 1)));
        }
    }
    if (lineShapes().contains(shape))
        return out;
    for (int e = 0; e < episodes; ++e) {
        const int first = KarteScan::blockStart(e);
        for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
            const int at = first + KarteBlock::sinsatuRow(j);
            // Empty examinations are passed over, except the last one of each episode, which is
            // tried whether it holds anything or not.
            if (!holds(c, at) && j != KarteBlock::SinsatuCount - 1)
                continue;
            for (int t = 0; t < episodes; ++t) {
                const int target = KarteScan::blockStart(t);
                QList<int> tos{target + 1};
                for (const int k : {0, 6, 19})
                    tos.append(target + KarteBlock::sinsatuRow(k));
                if (shape == QLatin1String("examination pasted")) {
                    if (t == e)
                        continue;
                    tos.append(target + KarteBlock::sinsatuRow(j));
                    tos.append(target + KarteBlock::sinsatuRow(j) + KarteBlock::SinsatuLines);
                }
                for (const int to : tos) {
                    KarteDamaging d(c);
                    if (shape == QLatin1String("examination moved")) {
                        // Beside the other episode's examination of the same number, two runs with
                        // one number would touch, so a move there is left out; the paste shape
                        // covers such places.
                        const bool beside = t != e
                            && (to == target + KarteBlock::sinsatuRow(j) || to == target + KarteBlock::sinsatuRow(j) + KarteBlock::SinsatuLines);
                        // From at to at + SinsatuLines the run would stay where it is or be put
                        // into itself.
                        if (beside || (to >= at && to <= at + KarteBlock::SinsatuLines))
                            continue;
                        d.move(at, KarteBlock::SinsatuLines, to);
                        out.append(d.input(QStringLiteral("examination %1 of episode %2 moved before line %3").arg(j + 1).arg(e + 1).arg(to + 1)));
                    } else if (shape == QLatin1String("examination pasted")) {
                        d.insert(to, c.mid(at, KarteBlock::SinsatuLines));
                        out.append(d.input(QStringLiteral("examination %1 of episode %2 pasted before line %3").arg(j + 1).arg(e + 1).arg(to + 1)));
                    }
                }
            }
        }
        if (shape == QLatin1String("name line moved far")) {
            for (const int by : {-60, -11, 11, 60}) {
                if (e == 0 && by < 0)
                    continue;
                KarteDamaging d(c);
                d.move(first, 1, by > 0 ? first + by + 1 : first + by);
                out.append(d.input(QStringLiteral("name line %1 moved by %2").arg(first + 1).arg(by)));
            }
        } else if (shape == QLatin1String("name line pasted")) {
            for (int t = 0; t < episodes; ++t) {
                for (const int r : {1, 4, 30, 100, 223}) {
                    KarteDamaging d(c);
                    const int to = KarteScan::blockStart(t) + r;
                    d.insert(to, {c.at(first)});
                    out.append(d.input(QStringLiteral("name line %1 pasted before line %2").arg(first + 1).arg(to + 1)));
                }
            }
        }
    }
    QList<Input> every;
    for (qsizetype k = offset; k < out.size(); k += stride)
        every.append(out.at(k));
    return every;
}

QByteArray KarteDamaging::chartBytes() const
{
    QByteArray bytes;
    for (const Line& line : lines) {
        QByteArray b = line.bytes;
        // Four bytes at the middle become NUL, and a line of four bytes or more keeps its length:
        // in a line of 10 bytes these are bytes 3 to 6.
        if (line.hole)
            b.replace(b.size() / 2 - 2, 4, QByteArray(4, '\0'));
        bytes += b + "\r\n";
    }
    return bytes;
}

bool KarteDamaging::placed() const
{
    // Only a hole in a name line makes this false; moving or pasting a name line does not by
    // itself.
    return std::none_of(lines.begin(), lines.end(), [](const Line& line) { return line.hole && line.bytes.startsWith("Name'"); });
}

// Counts from 0 by the intact layout, so it fits positions in chart, not in a list already edited;
// the two head lines give -1.
int KarteDamaging::episodeOf(int line)
{
    return line < 2 ? -1 : (line - 2) / KarteBlock::LineCount;
}

// 0 stands both for a line that is no examination line and for one whose number does not parse.
int KarteDamaging::numberOf(const QByteArray& line)
{
    return line.startsWith("Sinsatu'") ? KarteText::rawField(line, 1).toInt() : 0;
}

int KarteDamaging::episodes() const
{
    return int(chart.size() - 2) / KarteBlock::LineCount;
}

void KarteDamaging::spoil(int i)
{
    if (lines.at(i).origin >= 0)
        wholeLines[lines.at(i).origin] = false;
}

// A number from 0 to n - 1 drawn from random (0 where n is 1 or less).
int KarteDamaging::below(QRandomGenerator& random, int n)
{
    return n <= 1 ? 0 : int(random.bounded(n));
}

void KarteDamaging::damageOnce(QRandomGenerator& random, QStringList& what)
{
    const int e = below(random, episodes());
    // Half the kinds damage a line, a fifth an examination, the rest a name line. A draw that fits
    // nowhere returns without adding to what, so what lists just the damage done.
    const int kind = below(random, 10);
    if (kind <= 4)
        lineDamage(kind, KarteScan::blockStart(e), random, what);
    else if (kind == 5 || kind == 6)
        examinationDamage(kind == 6, e, random, what);
    else
        nameDamage(kind, e, random, what);
}

// A line of episode starting at first: its number changed, moved, written again, given a hole, or
// a line of that episode pasted anywhere.
void KarteDamaging::lineDamage(int kind, int first, QRandomGenerator& random, QStringList& what)
{
    int i = -1;
    // The drawn line may have been cut away earlier, so another is drawn; after 100 misses the
    // chart stays as it is.
    for (int tries = 0; tries < 100 && i < 0; ++tries)
        i = at(first + 1 + below(random, KarteBlock::LineCount - 1));
    if (i < 0 || (numberOf(bytes(i)) == 0 && kind == 0))
        return;
    // Drawn for every kind that gets here, though only a move uses it; leaving the draw out for
    // the others would change what a given seed produces afterwards.
    const int to = std::clamp(i + (below(random, 2) ? 1 : -1) * (1 + below(random, 5)), 2, size() - 1);
    switch (kind) {
    case 0: {
        const int n = numberOf(bytes(i));
        const QByteArray number
            = QByteArray::number(below(random, 3) == 0 ? 0 : n + (below(random, 2) && n > 1 ? -1 : n < 20 ? 1 : -1));
        renumber(i, number);
        what << QStringLiteral("line %1 numbered %2").arg(i + 1).arg(QString::fromLatin1(number));
        break;
    }
    case 1:
        move(i, 1, to >= i ? to + 1 : to);
        what << QStringLiteral("line %1 moved to %2").arg(i + 1).arg(to + 1);
        break;
    case 2: {
        const int into = 2 + below(random, size() - 1);
        insert(into, {bytes(i)});
        what << QStringLiteral("line %1 written again before line %2").arg(i + 1).arg(into + 1);
        break;
    }
    case 3:
        hole(i);
        what << QStringLiteral("a hole in line %1").arg(i + 1);
        break;
    default: {
        const int into = 2 + below(random, size() - 1);
        insert(into, {chart.at(first + 1 + below(random, KarteBlock::LineCount - 1))});
        what << QStringLiteral("a line of episode %1 pasted before line %2").arg(episodeOf(first) + 1).arg(into + 1);
        break;
    }
    }
}

// An examination of episode e (its 11 lines still together where the damage left them) moved or
// pasted.
void KarteDamaging::examinationDamage(bool paste, int e, QRandomGenerator& random, QStringList& what)
{
    const int j = below(random, KarteBlock::SinsatuCount);
    const int i = at(KarteScan::blockStart(e) + KarteBlock::sinsatuRow(j));
    if (i < 0 || i + KarteBlock::SinsatuLines > size())
        return;
    // Gives up unless 11 lines in a row still bear the number j + 1, since a broken run would
    // carry along lines that belong elsewhere.
    for (int k = 0; k < KarteBlock::SinsatuLines; ++k)
        if (numberOf(bytes(i + k)) != j + 1)
            return;
    // A paste goes to another episode whenever there is one: of 3 episodes, e = 2 gives 3 % 3 = 0
    // or 4 % 3 = 1. A move may also draw e itself.
    const int target = paste ? (e + 1 + below(random, episodes() - 1)) % episodes() : below(random, episodes());
    const int from = KarteScan::blockStart(target);
    // Before its own examination of that number, or at a line of the target episode.
    const int own = at(from + KarteBlock::sinsatuRow(j));
    int to = -1;
    // About one paste in three goes right before the target's examination of the same number, if
    // its first line is still there.
    if (paste && below(random, 3) == 0 && own >= 0)
        to = own;
    else
        for (int tries = 0; tries < 100 && to < 0; ++tries)
            to = at(from + 1 + below(random, KarteBlock::LineCount - 1));
    // Positions i + 1 to i + 11 would put the run into itself or leave it where it is.
    if (to < 0 || (to > i && to < i + KarteBlock::SinsatuLines + 1))
        return;
    if (!paste) {
        // Never beside or inside the other episode's examination of its number.
        const auto ofNumber = [&](int k) { return k >= 0 && k < size() && numberOf(bytes(k)) == j + 1; };
        if (target != e && (ofNumber(to - 1) || ofNumber(to)))
            return;
        move(i, KarteBlock::SinsatuLines, to);
        what << QStringLiteral("examination %1 of episode %2 moved before line %3").arg(j + 1).arg(e + 1).arg(to + 1);
        return;
    }
    QList<QByteArray> copies;
    for (int k = 0; k < KarteBlock::SinsatuLines; ++k)
        copies.append(bytes(i + k));
    insert(to, copies);
    what << QStringLiteral("examination %1 of episode %2 pasted before line %3").arg(j + 1).arg(e + 1).arg(to + 1);
}

// Episode e's name line moved (up into the episode before, or down among its own lines) or pasted.
void KarteDamaging::nameDamage(int kind, int e, QRandomGenerator& random, QStringList& what)
{
    const int i = at(KarteScan::blockStart(e));
    if (i < 0)
        return;
    if (kind == 7 || kind == 8) {
        // In the first episode below() gets 0 and by is -1, which the check on to refuses while
        // the name line still stands at index 2.
        const int by = kind == 7 ? -(1 + below(random, e > 0 ? 60 : 0)) : 1 + below(random, 60);
        const int to = i + by;
        if (to < 2 || to >= size())
            return;
        // Past no other name line.
        for (int k = std::min(i, to) + (by < 0 ? 0 : 1); k < std::max(i, to); ++k)
            if (bytes(k).startsWith("Name'") && k != i)
                return;
        move(i, 1, by > 0 ? to + 1 : to);
        what << QStringLiteral("name line %1 moved by %2").arg(i + 1).arg(by);
        return;
    }
    const int into = 2 + below(random, size() - 1);
    insert(into, {bytes(i)});
    what << QStringLiteral("name line %1 pasted before line %2").arg(i + 1).arg(into + 1);
}
