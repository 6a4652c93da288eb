#include "core/chart/KarteUtusi.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/common/Cp932.h"

#include <QHashFunctions>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace {

using Byoreki = KarteUtusi::Byoreki;

QByteArrayView utusiNameLine(const KarteScan& c, int k)
{
    return c.rawLine(KarteScan::blockStart(k));
}

// The key of block k as a person reads it: "肺炎（7.6.1）".
QString utusiKeyText(const KarteScan& c, int k)
{
    const QByteArrayView line = utusiNameLine(c, k);
    const auto text = [&](int field) { return Cp932::decode(KarteText::rawField(line, field)).value_or(QString()); };
    return QStringLiteral("%1（%2）").arg(text(2), text(5));
}

// The episode's key as its name line stores it: disease 1 (field 2), first examination (field 5).
bool utusiSameKey(const KarteScan& a, int ka, const KarteScan& b, int kb)
{
    const QByteArrayView x = utusiNameLine(a, ka);
    const QByteArrayView y = utusiNameLine(b, kb);
    return KarteText::rawField(x, 2) == KarteText::rawField(y, 2) && KarteText::rawField(x, 5) == KarteText::rawField(y, 5);
}

bool utusiSameLines(const KarteScan& a, int ka, const KarteScan& b, int kb, int from, int count)
{
    for (int row = from; row < from + count; ++row)
        if (a.rawLine(KarteScan::blockStart(ka) + row) != b.rawLine(KarteScan::blockStart(kb) + row))
            return false;
    return true;
}

bool utusiSameSinsatu(const KarteScan& a, int ka, const KarteScan& b, int kb, int j)
{
    return utusiSameLines(a, ka, b, kb, KarteBlock::sinsatuRow(j), KarteBlock::SinsatuLines);
}

// A field of the name line that examinations write (the last examination's date, their number)
// or that an outcome writes (its date and the outcome, the veterinarian on the certificate, the
// submission month).
bool utusiWrittenWithVisits(int field)
{
    return field == 6 || field == 9;
}

bool utusiWrittenWithOutcome(int field)
{
    return field == 7 || field == 8 || field == 10 || field == 13;
}

// A value an outcome writes that holds none: empty, "未" or "-" as the editor leaves it.
bool utusiUnwritten(QByteArrayView value)
{
    return value.isEmpty() || value == "-" || value == "\x96\xa2";   // "未" in the code page
}

// Whether the name line x holds nothing m's lacks: the same but for what examinations write,
// and of what an outcome writes nothing m's does not hold. later: m holds such a value x lacks.
using UtusiFields = QVarLengthArray<QByteArrayView, 20>;

UtusiFields utusiFields(QByteArrayView line)
{
    UtusiFields out;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '\'') {
            out.append(line.sliced(from, i - from));
            from = i + 1;
        }
    }
    return out;
}

bool utusiNameAddsNothing(QByteArrayView x, QByteArrayView m, bool* later = nullptr)
{
    const UtusiFields xs = utusiFields(x);
    const UtusiFields ms = utusiFields(m);
    if (xs.size() != ms.size())
        return false;
    bool behind = false;
    for (int f = 0; f < int(xs.size()); ++f) {
        const QByteArrayView a = KarteText::trimmedBlanks(xs.at(f));
        const QByteArrayView b = KarteText::trimmedBlanks(ms.at(f));
        if (a == b || utusiWrittenWithVisits(f))
            continue;
        if (!utusiWrittenWithOutcome(f) || !utusiUnwritten(a))
            return false;
        behind = behind || !utusiUnwritten(b);
    }
    if (later)
        *later = behind;
    return true;
}

// Whether two name lines are of the same episode: the same but for what examinations and an
// outcome write.
bool utusiSameEpisode(QByteArrayView x, QByteArrayView m)
{
    const UtusiFields xs = utusiFields(x);
    const UtusiFields ms = utusiFields(m);
    if (xs.size() != ms.size())
        return false;
    for (int f = 0; f < int(xs.size()); ++f)
        if (!utusiWrittenWithVisits(f) && !utusiWrittenWithOutcome(f)
            && KarteText::trimmedBlanks(xs.at(f)) != KarteText::trimmedBlanks(ms.at(f)))
            return false;
    return true;
}

// Whether block kx of x adds nothing to block km of m (of the same key): its name line holds
// nothing m's lacks and every examination it holds is m's. later: m's holds more.
bool utusiBlockAddsNothing(const KarteScan& x, int kx, const KarteScan& m, int km, bool* later = nullptr)
{
    bool behind = false;
    if (!utusiNameAddsNothing(utusiNameLine(x, kx), utusiNameLine(m, km), &behind))
        return false;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        const bool same = utusiSameSinsatu(x, kx, m, km, j);
        if (!same && KarteUtusi::holds(x, kx, j))
            return false;
        behind = behind || (!same && KarteUtusi::holds(m, km, j));
    }
    if (later)
        *later = behind;
    return true;
}

// The earlier block of x whose bytes block k repeats; -1 when none does.
int utusiRepeatOf(const KarteScan& x, int k)
{
    for (int j = 0; j < k; ++j)
        if (utusiNameLine(x, j) == utusiNameLine(x, k) && utusiSameLines(x, j, x, k, 1, KarteBlock::LineCount - 1))
            return j;
    return -1;
}

// Of the charts holding an examination (holders, names), the one that counts it: the one none
// of whose charts before it holds it, the first such of before's order.
QString utusiCounter(const QList<KarteUtusi::Mae>& before, const QList<int>& holders)
{
    for (const int h : holders) {
        const QStringList& ahead = before.at(h).before;
        const bool first = std::none_of(holders.cbegin(), holders.cend(),
                                        [&](int other) { return ahead.contains(before.at(other).name); });
        if (first)
            return before.at(h).name;
    }
    return holders.isEmpty() ? QString() : before.at(holders.first()).name;
}

// Whether every byte from p to end is a separator or a blank: eight bytes at a time (an empty
// line of an examination is its fifteen separators).
bool utusiOnlySeparators(const char* p, const char* end)
{
    constexpr quint64 Ones = 0x0101010101010101u;
    constexpr quint64 Low7 = 0x7f7f7f7f7f7f7f7fu;
    // The high bit of each byte of x that is zero, and of no other.
    const auto zeroBytes = [](quint64 x) { return ~(((x & Low7) + Low7) | x | Low7); };
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if ((zeroBytes(word ^ (Ones * '\'')) | zeroBytes(word ^ (Ones * ' '))) != ~Low7)
            return false;
    }
    for (; p < end; ++p)
        if (*p != '\'' && *p != ' ')
            return false;
    return true;
}

// A version of the episode in a chart before: the chart (its place in before) and its block.
struct UtusiVersion
{
    int mae = 0;
    int block = 0;
};

Byoreki utusiCompared(const KarteScan& x, int k, const QList<KarteUtusi::Mae>& before)
{
    QList<UtusiVersion> versions;
    for (int i = 0; i < int(before.size()); ++i) {
        const KarteScan& m = *before.at(i).chart;
        for (int km = 0; km < m.takenBlockCount(); ++km)
            if (utusiSameKey(x, k, m, km))
                versions.append({i, km});
    }
    Byoreki b;
    if (versions.isEmpty())
        return b;
    b.key = utusiKeyText(x, k);
    quint32 counted = 0;
    QString firstHolder;
    bool anyHeld = false;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        if (!KarteUtusi::holds(x, k, j))
            continue;
        QList<int> holders;
        for (const UtusiVersion& v : versions)
            if (!holders.contains(v.mae) && utusiSameSinsatu(x, k, *before.at(v.mae).chart, v.block, j))
                holders.append(v.mae);
        if (holders.isEmpty()) {
            counted |= 1u << j;
        } else if (!anyHeld) {
            anyHeld = true;
            firstHolder = utusiCounter(before, holders);
        }
    }
    if (counted != 0) {
        // Held in part, or the same episode (its name line another version's but for what
        // examinations and an outcome write) with examinations of its own alone: counted here in
        // part, the episode listed where the rest is counted.
        QList<int> same;
        for (const UtusiVersion& v : versions)
            if (!same.contains(v.mae) && utusiSameEpisode(utusiNameLine(x, k), utusiNameLine(*before.at(v.mae).chart, v.block)))
                same.append(v.mae);
        if (anyHeld || !same.isEmpty()) {
            b.kazu = Byoreki::Kazu::Part;
            b.counted = counted;
            b.in = anyHeld ? firstHolder : utusiCounter(before, same);
        }
        return b;
    }
    // Every examination it holds (none, for an episode not yet examined) stands before.
    QList<int> holders;
    bool nothingMore = false;
    for (const UtusiVersion& v : versions) {
        bool later = false;
        if (utusiBlockAddsNothing(x, k, *before.at(v.mae).chart, v.block, &later)) {
            nothingMore = true;
            b.later = b.later || later;
        }
        if (!holders.contains(v.mae))
            holders.append(v.mae);
    }
    b.kazu = Byoreki::Kazu::Held;
    b.counted = 0;
    b.in = anyHeld ? firstHolder : utusiCounter(before, holders);
    b.differs = !nothingMore;
    return b;
}

} // namespace

QString KarteUtusi::keyText(const KarteScan& chart, int k)
{
    return utusiKeyText(chart, k);
}

bool KarteUtusi::holds(const KarteScan& chart, int k, int j)
{
    const int first = KarteScan::blockStart(k) + KarteBlock::sinsatuRow(j);
    for (int row = first; row < first + KarteBlock::SinsatuLines; ++row) {
        const QByteArrayView line = chart.rawLine(row);
        // The tag and the examination number are every line's (the text up to the second
        // separator); anything else is held. One pass over the bytes: most examinations of a
        // chart are empty, and a chart tied to another is looked at examination by examination.
        const char* p = line.data();
        const char* const end = p + line.size();
        int separators = 0;
        for (; p < end && separators < 2; ++p)
            separators += *p == '\'' ? 1 : 0;
        if (separators < 2)
            return true;
        if (!utusiOnlySeparators(p, end))
            return true;
    }
    return false;
}

quint32 KarteUtusi::held(const KarteScan& chart, int k)
{
    quint32 out = 0;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j)
        if (holds(chart, k, j))
            out |= 1u << j;
    return out;
}

quint64 KarteUtusi::sinsatuPrint(const KarteScan& chart, int k, int j)
{
    const QByteArrayView name = utusiNameLine(chart, k);
    size_t seed = qHashBits(KarteText::rawField(name, 2).data(), size_t(KarteText::rawField(name, 2).size()), 0x4b61u);
    seed = qHashBits(KarteText::rawField(name, 5).data(), size_t(KarteText::rawField(name, 5).size()), seed);
    const int first = KarteScan::blockStart(k) + KarteBlock::sinsatuRow(j);
    for (int row = first; row < first + KarteBlock::SinsatuLines; ++row)
        seed = qHashBits(chart.rawLine(row).data(), size_t(chart.rawLine(row).size()), seed ^ quint64(row - first));
    return quint64(seed);
}

quint64 KarteUtusi::byorekiPrint(const KarteScan& chart, int k)
{
    const QByteArrayView name = utusiNameLine(chart, k);
    return quint64(qHashBits(name.data(), size_t(name.size()), 0x4279u));
}

QList<KarteUtusi::Byoreki> KarteUtusi::repeats(const KarteScan& x)
{
    QList<Byoreki> out;
    for (int k = 1; k < x.takenBlockCount(); ++k) {
        const int j = utusiRepeatOf(x, k);
        if (j < 0)
            continue;
        if (out.isEmpty())
            out.resize(x.takenBlockCount());
        out[k].kazu = Byoreki::Kazu::Repeat;
        out[k].counted = 0;
        out[k].repeatOf = j;
        out[k].key = utusiKeyText(x, k);
    }
    return out;
}

QList<KarteUtusi::Byoreki> KarteUtusi::compare(const KarteScan& x, const QList<Mae>& before)
{
    QList<Byoreki> out;
    out.reserve(x.takenBlockCount());
    for (int k = 0; k < x.takenBlockCount(); ++k) {
        if (const int j = utusiRepeatOf(x, k); j >= 0) {
            Byoreki repeat;
            repeat.kazu = Byoreki::Kazu::Repeat;
            repeat.counted = 0;
            repeat.repeatOf = j;
            repeat.key = utusiKeyText(x, k);
            out.append(repeat);
        } else {
            out.append(utusiCompared(x, k, before));
        }
    }
    return out;
}

bool KarteUtusi::addsNothingTo(const KarteScan& x, const KarteScan& m)
{
    if (!x.ok()) {
        const QByteArrayView bytes = x.content();
        return !bytes.isEmpty() && m.content().startsWith(bytes);
    }
    if (x.takenBlockCount() == 0)
        return false;
    for (int k = 0; k < x.takenBlockCount(); ++k) {
        bool held = false;
        for (int km = 0; km < m.takenBlockCount() && !held; ++km)
            held = utusiSameKey(x, k, m, km) && utusiBlockAddsNothing(x, k, m, km);
        if (!held)
            return false;
    }
    return true;
}
