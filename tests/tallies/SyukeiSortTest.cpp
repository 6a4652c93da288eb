/*
 * Checks the ordering and striping of the list of episodes: dates written as year.month.day become
 * keys, rows are sorted in place by date or by name, and band flags are then read from the sorted
 * rows. The bands follow the order the rows are in, so each check sorts first and passes the same
 * order number to both calls.
 */
#include "TestRegistry.h"
#include "TestFixture.h"

#include "core/tallies/SyukeiHidukeKeyProc.h"
#include "core/tallies/SyukeiList.h"
#include "core/tallies/SyukeiSortProc.h"

#include <QtTest>

namespace {

QStringList row(const QString& name, const QString& syosin, const QString& tenkiDate = QString(),
                const QString& tenki = QString())
{
    // Cells not set here stay empty, the number among them, so any number seen after a sort was
    // written by the sort.
    QStringList r(SyukeiList::ColCount);
    r[SyukeiList::Name] = name;
    r[SyukeiList::Syosin] = syosin;
    r[SyukeiList::TenkiDate] = tenkiDate;
    r[SyukeiList::Tenki] = tenki;
    r[SyukeiList::File] = name + syosin;
    return r;
}

QStringList col(const QList<QStringList>& rows, int c)
{
    QStringList out;
    for (const QStringList& r : rows)
        out.append(r.value(c));
    return out;
}

} // namespace

class SyukeiSortTest : public QObject
{
    Q_OBJECT

private slots:
    void hidukeKey_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("key");
        // Each part is padded to two digits so that keys compare as text: "050930" comes before
        // "051001", while the raw "5.10.1" would come before "5.9.30".
        QTest::newRow("padded") << "5.6.12" << "050612";
        QTest::newRow("two digits") << "31.10.30" << "311030";
        QTest::newRow("no dot") << "" << "";
        QTest::newRow("zero part") << "5.0.3" << "050003";
        // A missing day counts as 00, which puts the date ahead of every day of its month.
        QTest::newRow("missing day") << "5.6" << "050600";
        QTest::newRow("leading zeros") << "5.06.02" << "050602";
        QTest::newRow("year with a leading zero") << "05.10.1" << "051001";
    }
    void hidukeKey()
    {
        QFETCH(QString, date);
        QTEST(SyukeiHidukeKeyProc(date), "key");
    }

    // Dates sort by their keys: 5.10.1 after 5.9.30, the era change 31.4.30 after 1.5.1 (era
    // years), an empty outcome date first; the numbers read 1, 2, ... from the top again.
    void dateOrders()
    {
        QList<QStringList> rows = {row("a", "5.10.1"), row("b", "5.9.30"), row("c", "31.4.30"), row("d", "1.5.1")};
        SyukeiSortProc::sort(rows, 4);
        QCOMPARE(col(rows, SyukeiList::Syosin), (QStringList{"1.5.1", "5.9.30", "5.10.1", "31.4.30"}));
        QCOMPARE(col(rows, SyukeiList::Number), (QStringList{"1", "2", "3", "4"}));

        // Padded and unpadded dates mix: "5.09.30" has the key 050930 and falls right after
        // 050929, and its text stays as written.
        rows = {row("a", "5.10.1"), row("b", "5.09.30"), row("c", "5.9.29"), row("d", "5.11.01")};
        SyukeiSortProc::sort(rows, 4);
        QCOMPARE(col(rows, SyukeiList::Syosin), (QStringList{"5.9.29", "5.09.30", "5.10.1", "5.11.01"}));

        rows = {row("a", "5.1.1", "5.3.2"), row("b", "5.1.1", ""), row("c", "5.1.1", "5.2.9"), row("d", "5.1.1", "")};
        SyukeiSortProc::sort(rows, 6);
        QCOMPARE(col(rows, SyukeiList::Name), (QStringList{"b", "d", "c", "a"}));
        // The flag flips where the outcome date changes: b and d share the empty date, c flips it
        // and a flips it back.
        QCOMPARE(SyukeiSortProc::bands(rows, 6), (QList<bool>{false, false, true, false}));
    }

    // Under "組合員別" each farmer's episodes form one band, alternating white and blue; equal
    // farmers keep their earlier order.
    void farmerBands()
    {
        QList<QStringList> rows = {row("B", "5.1.3"), row("A", "5.1.1"), row("B", "5.1.1"), row("C", "5.1.2"),
                                   row("A", "5.1.2")};
        SyukeiSortProc::sort(rows, 1);
        QCOMPARE(col(rows, SyukeiList::Name), (QStringList{"A", "A", "B", "B", "C"}));
        // B keeps 5.1.3 ahead of 5.1.1, so dates do not break ties between equal names.
        QCOMPARE(col(rows, SyukeiList::Syosin), (QStringList{"5.1.1", "5.1.2", "5.1.3", "5.1.1", "5.1.2"}));
        QCOMPARE(SyukeiSortProc::bands(rows, 1), (QList<bool>{false, false, true, true, false}));
    }

    void emptyList()
    {
        QList<QStringList> rows;
        SyukeiSortProc::sort(rows, 0);
        QVERIFY(rows.isEmpty());
        QVERIFY(SyukeiSortProc::bands(rows, 0).isEmpty());
    }
};

NOLVARI_TEST(SyukeiSortTest)
#include "SyukeiSortTest.moc"
