#include "core/chart/KarteGyoNaiyou.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteText.h"

#include <algorithm>

KarteGyoNaiyou KarteGyoNaiyou::of(QByteArrayView line)
{
    KarteGyoNaiyou c;
    const auto fields = KarteText::rawFields<KarteBlock::FieldCount>(line);
    for (int f = 2; f < KarteBlock::FieldCount; ++f)
        if (!fields[size_t(f)].isEmpty())
            c.filled |= quint16(1u << f);
    const QByteArrayView entry = fields[2];
    c.dated = date(entry);
    c.picture = !entry.isEmpty() && ((entry.front() >= '0' && entry.front() <= '9') || entry.front() == '-' || entry.front() == ':');
    c.tiryo = sums(fields[10]);
    return c;
}

bool KarteGyoNaiyou::hasAny(std::initializer_list<int> fields) const
{
    return std::any_of(fields.begin(), fields.end(), [this](int f) { return has(f); });
}

bool KarteGyoNaiyou::fits(int group, int row) const
{
    if (empty())
        return true;
    if (group == 1) {
        if (row == 0)   // disease 2 and the breeding dates
            return !hasAny({8, 10, 11, 14, 15});
        if (row == 1)   // texts and switches
            return !hasAny({3, 4, 6, 7, 10, 12, 14, 15});
        return !hasAny({10, 11, 12, 13, 14, 15});   // the totals
    }
    if (hasAny({11, 12, 13, 14, 15}))
        return false;
    if (row == 0)   // date, vital signs, times, veterinarian, call time
        return !hasAny({4, 7, 8}) && (!has(2) || dated);
    if (row >= 9)
        return false;
    // The picture entry (a number) and the findings in fields 3 to 10; never a treatment line.
    if (row == 8)
        return !dated && !tiryo && (!has(2) || picture);
    // The course text (row 1) in field 2; treatment lines in fields 3 to 10.
    return !dated && (row == 1 || !has(2));
}

bool KarteGyoNaiyou::date(QByteArrayView field)
{
    if (field == "-")
        return true;
    int dots = 0;
    bool digit = false;
    for (const char c : field) {
        if (c == '.' && digit) {
            ++dots;
            digit = false;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    return dots == 2 && digit;
}

bool KarteGyoNaiyou::sums(QByteArrayView field)
{
    // Without a copy of the field: a reader asks it of every examination line that holds
    // something.
    int parts = 0;
    qsizetype from = 0;
    for (qsizetype at = 0; at <= field.size(); ++at) {
        if (at < field.size() && field[at] != '\xA5')
            continue;
        bool number = false;
        (void)field.sliced(from, at - from).toDouble(&number);
        if (!number || ++parts > 4)
            return false;
        from = at + 1;
    }
    return parts == 4;
}
