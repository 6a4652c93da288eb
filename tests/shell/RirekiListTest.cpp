/*
 * Tests turning a chart file into history rows, and the date comparison that decides which outcome
 * a row shows. Charts are written to a temporary data folder by KarteFixture, read back through
 * KarteScan and passed to RirekiList::build, so the row tests depend on the writer, the reader and
 * the builder agreeing on the record layout. The last argument of build selects between the plain
 * outcome and the latest one among an episode's diseases.
 */
#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteScan.h"
#include "core/shell/RirekiList.h"

#include <QtTest>

class RirekiListTest : public QObject
{
    Q_OBJECT

private:
    // Writes the episodes to a chart file and returns what KarteScan reads from it. A failed read
    // only logs a warning here, because QVERIFY cannot return from a function with a result; the
    // callers' checks on the rows then have to catch it.
    static KarteScan chartLines(const QList<KarteFixture::Episode>& episodes)
    {
        TempDataRoot root;
        const QString path = root.file("H5/c.sxd");
        KarteFixture::write(path, KarteFixture::nouka("東谷", "山本 一郎", "1234"),
                            KarteFixture::kotai("0012", "はな", "c"), episodes);
        const KarteScan scan = KarteScan::read(path);
        if (!scan.ok())
            qWarning("%s", qPrintable(scan.errorText));
        return scan;
    }

private slots:
    // The expected value is true only when b is later than a; equal dates give false.
    void hidukeHikaku_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("later");
        QTest::newRow("next year") << "5.12.1" << "6.1.1" << true;
        QTest::newRow("previous year") << "6.1.1" << "5.12.1" << false;
        QTest::newRow("equal") << "5.3.12" << "5.3.12" << false;
        // Compared as text, "5.10.1" would sort before "5.9.30"; as numbers, month 10 follows
        // month 9.
        QTest::newRow("by number, not text") << "5.9.30" << "5.10.1" << true;
        QTest::newRow("later day") << "5.3.10" << "5.3.11" << true;
        // A date without dots is not comparable and gives false on either side, even where the
        // digits suggest an order.
        QTest::newRow("no dot in a") << "5312" << "6.1.1" << false;
        QTest::newRow("no dot in b") << "5.3.12" << "6,1,1" << false;
        // "R5" is not a number and counts as year 0, so year 1 is later.
        QTest::newRow("era letter counts 0") << "R5.3.1" << "1.1.1" << true;
        QTest::newRow("two parts, equal") << "5.3" << "5.3" << false;
        // A missing day ranks below day 1, so 5.3.1 is later than 5.3.
        QTest::newRow("two parts, day given") << "5.3" << "5.3.1" << true;
        // The year exceeds the 64-bit integer range but must still rank after year 5 instead of
        // turning into 0.
        QTest::newRow("huge number") << "5.3.1" << "99999999999999999999.1.1" << true;
    }

    void hidukeHikaku()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, later);
        QCOMPARE(RirekiList::HidukeHikakuProc(a, b), later);
    }

    void plainRowsInFileOrder()
    {
        const KarteScan lines = chartLines({
            {KarteFixture::nameRecord("乳房炎", "5.3.1", "5.3.9", "5.3.10", "治癒", "4", "へい病", "5･3"), {}},
            {KarteFixture::nameRecord("卵巣静止", "5.4.1", "5.4.1", "5.4.2", "未", "1", "繁殖", ""), {}},
            {KarteFixture::nameRecord("肺炎", "5.5.1", "5.5.1", "", "未", "1", "へい病", ""), {}},
        });
        const QList<QStringList> rows = RirekiList::build(lines, "c.sxd", false);
        QCOMPARE(rows.size(), 3);
        // The row order differs from the argument order of nameRecord: the category moves up
        // behind the name, and the count "4" stands before the outcome date.
        QCOMPARE(rows.at(0), (QStringList{"", "乳房炎", "へい病", "5.3.1", "5.3.9", "4", "5.3.10", "治癒",
                                          "5･3", "c.sxd"}));
        QCOMPARE(rows.at(1).at(1), QStringLiteral("卵巣静止"));
        // The record holds 5.4.2, but with the outcome 未 the date stays blank while the word
        // itself is shown.
        QCOMPARE(rows.at(1).at(6), QString());
        QCOMPARE(rows.at(1).at(7), QStringLiteral("未"));
        QCOMPARE(rows.at(2).at(1), QStringLiteral("肺炎"));
    }

    void latestOutcome_data()
    {
        QTest::addColumn<QString>("tenkiDate");
        QTest::addColumn<QString>("tenki");
        QTest::addColumn<QString>("date2");
        QTest::addColumn<QString>("outcome2");
        QTest::addColumn<QString>("shownDate");
        QTest::addColumn<QString>("shownOutcome");
        // The later date brings its own outcome along even when that is empty, so 治癒 must not
        // remain beside 5.4.2.
        QTest::newRow("disease 2 later") << "5.3.10" << "治癒" << "5.4.2" << "" << "5.4.2" << "";
        QTest::newRow("disease 2 later with word") << "5.3.10" << "治癒" << "5.4.2" << "中止" << "5.4.2" << "中止";
        // A tie keeps the first disease's outcome, since the comparison is true only for a
        // strictly later date.
        QTest::newRow("disease 2 equal") << "5.3.10" << "治癒" << "5.3.10" << "x" << "5.3.10" << "治癒";
        QTest::newRow("disease 2 earlier") << "5.3.10" << "治癒" << "5.2.1" << "x" << "5.3.10" << "治癒";
        QTest::newRow("disease 2 empty") << "5.3.10" << "治癒" << "" << "" << "5.3.10" << "治癒";
        // While the first disease is 未, the second one's date and word are not used, and the word
        // is blanked too, unlike in the plain rows.
        QTest::newRow("outcome 未") << "" << "未" << "5.4.2" << "x" << "" << "";
        // With commas the first date cannot be compared, so it is kept as written although 5.4.2
        // would be later.
        QTest::newRow("batch date with commas") << "5,3,10" << "治癒" << "5.4.2" << "x" << "5,3,10" << "治癒";
    }

    void latestOutcome()
    {
        QFETCH(QString, tenkiDate);
        QFETCH(QString, tenki);
        QFETCH(QString, date2);
        QFETCH(QString, outcome2);
        const KarteScan lines = chartLines({{KarteFixture::nameRecord("乳房炎", "5.3.1", "5.3.9", tenkiDate,
                                                                        tenki, "4", "へい病", "5･3"),
                                               KarteFixture::dataRecord(date2, outcome2)}});
        const QList<QStringList> rows = RirekiList::build(lines, "c.sxd", true);
        QCOMPARE(rows.size(), 1);
        QFETCH(QString, shownDate);
        QCOMPARE(rows.at(0).at(6), shownDate);
        QFETCH(QString, shownOutcome);
        QCOMPARE(rows.at(0).at(7), shownOutcome);
        // Only the date and outcome may come from the second disease; the row keeps the first
        // one's name.
        QCOMPARE(rows.at(0).at(1), QStringLiteral("乳房炎"));
    }

    void chartWithoutEpisodes()
    {
        // A chart without episodes is still a valid file, so the scan must succeed and the list
        // simply be empty.
        const KarteScan scan = chartLines({});
        QVERIFY(scan.ok());
        QVERIFY(RirekiList::build(scan, "c.sxd", true).isEmpty());
    }
};

NOLVARI_TEST(RirekiListTest)
#include "RirekiListTest.moc"
