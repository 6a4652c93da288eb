#include "TestRegistry.h"

#include "core/common/RowSort.h"

#include <QtTest>
#include <algorithm>

namespace {

// The rows sorted by comparing their texts pair by pair, stably: the order the sort must give.
QList<QStringList> sortedByPairs(QList<QStringList> rows, const QList<int>& keyCols, RowSort::Mode mode)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
        for (const int c : keyCols) {
            const int cmp = RowSort::compare(a.value(c), b.value(c), mode);
            if (cmp != 0)
                return cmp < 0;
        }
        return false;
    });
    return rows;
}

// Texts that compare equal while they differ ("1", "1.0", " 1"; "abc", "ABC"), numbers among
// texts, an empty text, "nan", ear tags with a suffix and dates: column 2 numbers the rows so
// that the order of equal keys shows.
QList<QStringList> mixedRows()
{
    const QStringList first{"10", "1.0", "abc", "", "2", " 1", "ABC", "nan", "1", "0012k", "12", "5.6.12", "abd", "-3"};
    const QStringList second{"b", "a", "B", "a", "", "5.06.12"};
    QList<QStringList> rows;
    for (int i = 0; i < 60; ++i)
        rows.append({first.at(i % first.size()), second.at((i * 7) % second.size()), QString::number(i)});
    rows.append({"short row"});
    return rows;
}

} // namespace

// The grid's sort: numbers, texts and equal keys in their order, however the sort gets there.
class RowSortTest : public QObject
{
    Q_OBJECT

private slots:
    // Each mode on one and on two key columns orders the rows as comparing them pair by pair
    // would, equal keys in their first order.
    void sameAsPairwise_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("keyCols");
        for (const auto& [name, mode] : {std::pair{"Generic", RowSort::Generic}, std::pair{"Numeric", RowSort::Numeric},
                                          std::pair{"String", RowSort::String},
                                          std::pair{"LeadingNumber", RowSort::LeadingNumber}}) {
            QTest::addRow("%s, one column", name) << int(mode) << QList<int>{0};
            QTest::addRow("%s, two columns", name) << int(mode) << QList<int>{1, 0};
            QTest::addRow("%s, a column no row has", name) << int(mode) << QList<int>{7, 0};
        }
    }
    void sameAsPairwise()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, keyCols);
        QList<QStringList> rows = mixedRows();
        const QList<QStringList> expected = sortedByPairs(rows, keyCols, RowSort::Mode(mode));
        RowSort::sort(rows, keyCols, RowSort::Mode(mode));
        QCOMPARE(rows, expected);
    }

    // Generic: numbers by value before texts, equal numbers and texts equal but for case in
    // their first order.
    void genericOrder()
    {
        QList<QStringList> rows{{"b"}, {"10"}, {"1.0"}, {"A"}, {"9"}, {"a"}, {" 1"}, {""}, {"B"}};
        RowSort::sort(rows, 0, 0, RowSort::Generic);
        QCOMPARE(rows, (QList<QStringList>{{"1.0"}, {" 1"}, {"9"}, {"10"}, {""}, {"A"}, {"a"}, {"b"}, {"B"}}));
    }
};

NOLVARI_TEST(RowSortTest)
#include "RowSortTest.moc"
