#include "core/common/RowSort.h"

#include "core/common/ValueReader.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {
bool numeric(const QString& s, double& value)
{
    bool ok = false;
    value = s.trimmed().toDouble(&ok);
    // "nan" and "inf" read as numbers but compare with nothing: the order would not be one.
    return ok && std::isfinite(value);
}

// What a text compares by besides itself: its number, and whether it is one.
struct Value
{
    bool isNumber = false;
    double number = 0;
};

Value valueOf(const QString& text, RowSort::Mode mode)
{
    Value v;
    if (mode == RowSort::LeadingNumber)
        v.number = ValueReader::leadingNumber(text);
    else if (mode != RowSort::String)
        v.isNumber = numeric(text, v.number);
    return v;
}

int compareValues(const QString& a, const Value& va, const QString& b, const Value& vb, RowSort::Mode mode)
{
    double x = va.number;
    double y = vb.number;
    if (mode == RowSort::LeadingNumber)
        return x < y ? -1 : x > y ? 1 : a.compare(b, Qt::CaseInsensitive);
    const bool nx = va.isNumber;
    const bool ny = vb.isNumber;
    if (mode == RowSort::Numeric) {
        x = nx ? x : 0;
        y = ny ? y : 0;
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (mode == RowSort::Generic && nx && ny)
        return x < y ? -1 : x > y ? 1 : 0;
    if (mode == RowSort::Generic && nx != ny)
        return nx ? -1 : 1;
    return a.compare(b, Qt::CaseInsensitive);
}
} // namespace

int RowSort::compare(const QString& a, const QString& b, Mode mode)
{
    return compareValues(a, valueOf(a, mode), b, valueOf(b, mode), mode);
}

void RowSort::sort(QList<QStringList>& rows, int col1, int col2, Mode mode)
{
    QList<int> cols;
    for (int c = col1; c <= col2; ++c)
        cols.append(c);
    sort(rows, cols, mode);
}

namespace {
// The place of each row's text of column col among the column's texts in sort order.
std::vector<int> ranks(const QList<QStringList>& rows, int col, RowSort::Mode mode)
{
    // Each distinct text is compared with the others once, however many rows hold it: a tally
    // sorts hundreds of thousands of rows on a few thousand names and dates.
    QHash<QString, int> index;
    QStringList distinct;
    std::vector<int> rowValue(size_t(rows.size()));
    static const QString none;
    const auto cell = [&](qsizetype r) -> const QString& {
        const QStringList& row = rows.at(r);
        return col >= 0 && col < row.size() ? row.at(col) : none;
    };
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString& text = cell(r);
        // Rows come in runs of one member, one date: the text of the row before is met most.
        if (r > 0 && cell(r - 1) == text) {
            rowValue[size_t(r)] = rowValue[size_t(r) - 1];
            continue;
        }
        const auto it = index.constFind(text);
        if (it != index.cend()) {
            rowValue[size_t(r)] = it.value();
            continue;
        }
        rowValue[size_t(r)] = int(distinct.size());
        index.insert(text, int(distinct.size()));
        distinct.append(text);
    }
    // The number of each distinct text is read once, not at each of its comparisons.
    std::vector<Value> values;
    values.reserve(size_t(distinct.size()));
    for (const QString& text : std::as_const(distinct))
        values.push_back(valueOf(text, mode));
    const auto compare = [&](int a, int b) {
        return compareValues(distinct.at(a), values[size_t(a)], distinct.at(b), values[size_t(b)], mode);
    };
    std::vector<int> byOrder(size_t(distinct.size()));
    std::iota(byOrder.begin(), byOrder.end(), 0);
    std::sort(byOrder.begin(), byOrder.end(), [&](int a, int b) { return compare(a, b) < 0; });
    // Texts that compare equal ("1" and "1.0", "a" and "A") share their rank.
    std::vector<int> rank(byOrder.size());
    for (size_t i = 0; i < byOrder.size(); ++i) {
        const bool same = i > 0 && compare(byOrder[i - 1], byOrder[i]) == 0;
        rank[size_t(byOrder[i])] = i == 0 ? 0 : rank[size_t(byOrder[i - 1])] + (same ? 0 : 1);
    }
    for (int& v : rowValue)
        v = rank[size_t(v)];
    return rowValue;
}
} // namespace

void RowSort::sort(QList<QStringList>& rows, const QList<int>& keyCols, Mode mode)
{
    // The rows ordered by the ranks of their key texts, which orders them as comparing the
    // texts would, in a fraction of the comparisons of texts.
    std::vector<std::vector<int>> keys;
    for (const int c : keyCols)
        keys.push_back(ranks(rows, c, mode));
    std::vector<qsizetype> order(size_t(rows.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        for (const std::vector<int>& key : keys)
            if (key[size_t(a)] != key[size_t(b)])
                return key[size_t(a)] < key[size_t(b)];
        return false;
    });
    QList<QStringList> sorted;
    sorted.reserve(rows.size());
    for (const qsizetype r : order)
        sorted.append(std::move(rows[r]));
    rows = std::move(sorted);
}
