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
    c.dated = dateEntry(entry);
    c.picture = pictureEntry(entry);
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

bool KarteGyoNaiyou::shownStandsAt(QByteArrayView line, int row)
{
    const auto fields = KarteText::rawFields<11>(line);
    const auto shown = [&fields](int f) { return !fields[size_t(f)].isEmpty(); };
    bool any = false;
    for (int f = 2; f <= 10; ++f)
        any = any || shown(f);
    if (!any)
        return true;
    if (row >= 9)
        return false;
    const QByteArrayView entry = fields[2];
    const bool dated = dateEntry(entry);
    if (row == 0)
        return !shown(4) && !shown(7) && !shown(8) && (!shown(2) || dated);
    return !dated && !(shown(10) && sums(fields[10])) && (!shown(2) || pictureEntry(entry));
}

bool KarteGyoNaiyou::pictureEntry(QByteArrayView field)
{
    return !field.isEmpty() && ((field.front() >= '0' && field.front() <= '9') || field.front() == '-' || field.front() == ':');
}

bool KarteGyoNaiyou::date(QByteArrayView field)
{
    // A part the picker left empty stays empty between its dots: ".." is an examination with no
    // date picked, and ".5.12" one whose year was left out.
    if (field == "-")
        return true;
    int dots = 0;
    for (const char c : field) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 2;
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
