/*
 * Orders the list's rows by one of seven keys and marks the groups that the order brings together.
 * One table entry supplies both the sort column and the grouping column, so sort() and bands()
 * need the same key, and bands() belongs after sort(), as it compares neighbouring rows only.
 */
#include "core/tallies/SyukeiSortProc.h"

#include "core/common/RowSort.h"
#include "core/tallies/SyukeiHidukeKeyProc.h"
#include "core/tallies/SyukeiList.h"

namespace {

struct SortKey
{
    const char16_t* caption;
    int column;    // list column sorted on and grouped by
    bool date;     // sorted on the date's key as a number
};
// The position in this table is the key that callers pass.
const SortKey keys[SyukeiSortProc::KeyCount] = {
    {u"転帰別", SyukeiList::Tenki, false},      {u"組合員別", SyukeiList::Name, false},
    {u"畜種別", SyukeiList::Syu, false},        {u"地区別", SyukeiList::Tiku, false},
    {u"初診日順", SyukeiList::Syosin, true},    {u"終診日順", SyukeiList::Syusin, true},
    {u"転帰日順", SyukeiList::TenkiDate, true},
};

const SortKey& keyOf(int key)
{
    // A key outside 0 to 6 falls back to 1, 組合員別.
    return keys[key >= 0 && key < SyukeiSortProc::KeyCount ? key : 1];
}

} // namespace

QString SyukeiSortProc::caption(int key)
{
    return QString::fromUtf16(keyOf(key).caption);
}

int SyukeiSortProc::bandColumn(int key)
{
    return keyOf(key).column;
}

void SyukeiSortProc::sort(QList<QStringList>& rows, int key)
{
    const SortKey& k = keyOf(key);
    if (k.date) {
        // The date key goes into an extra last cell, which is column ColCount only if the row
        // holds exactly 19 cells; it is taken off again after the sort.
        for (QStringList& row : rows)
            row.append(SyukeiHidukeKeyProc(row.value(k.column)));
        RowSort::sort(rows, SyukeiList::ColCount, SyukeiList::ColCount, RowSort::Numeric);
        for (QStringList& row : rows)
            row.removeLast();
    } else {
        RowSort::sort(rows, k.column, k.column, RowSort::Generic);
    }
    for (qsizetype r = 0; r < rows.size(); ++r)
        rows[r][SyukeiList::Number] = QString::number(r + 1);
}

QList<bool> SyukeiSortProc::bands(const QList<QStringList>& rows, int key)
{
    const int column = bandColumn(key);
    QList<bool> out;
    bool second = false;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // Texts A, A, B, C give false, false, true, false.
        if (r > 0 && rows.at(r).value(column) != rows.at(r - 1).value(column))
            second = !second;
        out.append(second);
    }
    return out;
}
