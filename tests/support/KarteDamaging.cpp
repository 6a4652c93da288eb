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

void KarteDamaging::insert(int to, const QList<QByteArray>& copies)
{
    for (int k = 0; k < copies.size(); ++k)
        lines.insert(to + k, {copies.at(k), -1, false});
}

void KarteDamaging::hole(int i)
{
    lines[i].hole = true;
    spoil(i);
}

QByteArray KarteDamaging::chartBytes() const
{
    QByteArray bytes;
    for (const Line& line : lines) {
        QByteArray b = line.bytes;
        if (line.hole)
            b.replace(b.size() / 2 - 2, 4, QByteArray(4, '\0'));
        bytes += b + "\r\n";
    }
    return bytes;
}

bool KarteDamaging::placed() const
{
    return std::none_of(lines.begin(), lines.end(), [](const Line& line) { return line.hole && line.bytes.startsWith("Name'"); });
}

int KarteDamaging::episodeOf(int line)
{
    return line < 2 ? -1 : (line - 2) / KarteBlock::LineCount;
}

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
    for (int tries = 0; tries < 100 && i < 0; ++tries)
        i = at(first + 1 + below(random, KarteBlock::LineCount - 1));
    if (i < 0 || (numberOf(bytes(i)) == 0 && kind == 0))
        return;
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
    for (int k = 0; k < KarteBlock::SinsatuLines; ++k)
        if (numberOf(bytes(i + k)) != j + 1)
            return;
    const int target = paste ? (e + 1 + below(random, episodes() - 1)) % episodes() : below(random, episodes());
    const int from = KarteScan::blockStart(target);
    // Before its own examination of that number, or at a line of the target episode.
    const int own = at(from + KarteBlock::sinsatuRow(j));
    int to = -1;
    if (paste && below(random, 3) == 0 && own >= 0)
        to = own;
    else
        for (int tries = 0; tries < 100 && to < 0; ++tries)
            to = at(from + 1 + below(random, KarteBlock::LineCount - 1));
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
