/*
 * Checks how the lines of a chart episode are added up into the totals grid, and how the numbers
 * are rounded and written as text. Episodes are built from short strings, passed through
 * TensuKeisanProc::run, and eight cells of the grid are read back in a fixed order. The common
 * calculation leaves the lines as they are. The one for 宮崎県 looks codes up in a table and writes
 * the prices and B points it finds into the episode, so those tests check the lines afterwards
 * too.
 */
#include "TestRegistry.h"

#include "core/chart/KarteEpisode.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/Ken.h"
#include "core/treatment/TensuText.h"

#include <QtTest>

namespace {
// Lines given as "price/B/A" (common) or "quantity/fee code/drug code/price/B" (宮崎県), placed
// one after another over the examinations, seven to an examination.
KarteEpisode episodeOf(const QStringList& lines, bool miyazaki)
{
    KarteEpisode episode;
    for (int i = 0; i < lines.size(); ++i) {
        // split() keeps empty parts and value() gives an empty string past the end, so "3/50/"
        // leaves the A cell blank.
        const QStringList v = lines.at(i).split(QLatin1Char('/'));
        TiryoLine line;
        if (miyazaki) {
            line.setText(TiryoLine::Suryo, v.value(0));
            line.setText(TiryoLine::SinryoCode, v.value(1));
            line.setText(TiryoLine::YakuhinCode, v.value(2));
            line.setText(TiryoLine::MiyazakiYakka, v.value(3));
            line.setText(TiryoLine::MiyazakiBTen, v.value(4));
        } else {
            line.setText(TiryoLine::Yakka, v.value(0));
            line.setText(TiryoLine::BTen, v.value(1));
            line.setText(TiryoLine::ATen, v.value(2));
        }
        // The eighth line has i = 7 and becomes the first line of the second examination; 140
        // lines fill 20 examinations.
        episode.setTiryo(i / 7, i % 7, line);
    }
    return episode;
}

// The order is that of the KarteData3Record fields read in commonTotals, so one expected list
// serves both the grid and the record.
QStringList cells(const TotalGrid& g)
{
    return {g.text(1, 1), g.text(2, 1), g.text(1, 3), g.text(1, 4), g.text(2, 3), g.text(2, 4), g.text(1, 6), g.text(2, 6)};
}

// Y001 stands twice, at 100 and 999 yen, so a test can tell which row the lookup takes. Y003 and
// Y999, used in the tests, have no row here.
MiyazakiDataGrid miyazakiGrid()
{
    // Drug lines: code in field 2, base quantity in field 5, unit price in field 8; fee lines:
    // code in field 1, B points in field 5.
    return MiyazakiDataGrid::fromTables(
        {"注'薬A'Y001'''1''*'100'", "注'薬B'Y002'''1''*'12.5'", "注'薬A2'Y001'''1''*'999'", ""},
        {"往診'S01''''40'", "処置'S02''''12.5'", ""});
}
}

class TensuKeisanProcTest : public QObject
{
    Q_OBJECT

private slots:
    // number() keeps a fraction, within seven significant digits. whole() rounds to an integer, a
    // half going away from zero, and gives an empty text when 0 comes out. kingaku() does the same
    // with thousands commas: 1234.5 gives 1234.5, 1235 and 1,235.
    void numberTexts_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("kingaku");
        QTest::newRow("zero") << 0.0f << "0" << "" << "";
        QTest::newRow("whole") << 250.0f << "250" << "250" << "250";
        QTest::newRow("tenths") << 1234.5f << "1234.5" << "1235" << "1,235";
        QTest::newRow("single precision") << 112.2f << "112.2" << "112" << "112";
        QTest::newRow("half rounds up") << 12.5f << "12.5" << "13" << "13";
        QTest::newRow("negative half") << -12.5f << "-12.5" << "-13" << "-13";
        QTest::newRow("below a half") << 0.4f << "0.4" << "" << "";
        // A float holds 12345678 exactly, so whole() can show all its digits, while number()
        // rounds at the seventh.
        QTest::newRow("seven digits") << 12345678.0f << "12345680" << "12345678" << "12,345,678";
        QTest::newRow("small") << 0.000125f << "0.000125" << "" << "";
        QTest::newRow("thousands") << 1234567.0f << "1234567" << "1234567" << "1,234,567";
    }
    void numberTexts()
    {
        QFETCH(float, value);
        QFETCH(QString, number);
        QFETCH(QString, whole);
        QFETCH(QString, kingaku);
        QCOMPARE(TensuText::number(value), number);
        QCOMPARE(TensuText::whole(value), whole);
        QCOMPARE(TensuText::kingaku(value), kingaku);
    }

    void commonTotals_data()
    {
        QTest::addColumn<QStringList>("lines");
        // (1,1) price total, (2,1) price points, (1,3) B sum, (1,4) A sum, (2,3) B total,
        // (2,4) A total, (1,6) fee, (2,6)
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("no lines") << QStringList{} << QStringList{"", "", "", "", "0", "0", "", ""};
        // The price sum is turned into points at 10 yen each: 125 / 10 = 12.5, rounded to 13.
        // Those points go into both totals, 100 + 13 and 90 + 13, and the fee is the B total times
        // 10, 1,130 yen.
        QTest::newRow("125 yen, B 100") << QStringList{"125/100/90"}
                                        << QStringList{"125", "13", "100", "90", "113", "103", "1,130", ""};
        QTest::newRow("124 yen") << QStringList{"100/40/", "24/60/"} << QStringList{"124", "12", "100", "", "112", "12", "1,120", ""};
        // Blank and 0 differ here: 3 yen give 0 points, written as 0, whereas a price sum of zero
        // leaves both price cells empty.
        QTest::newRow("3 yen") << QStringList{"3/50/"} << QStringList{"3", "0", "50", "", "50", "0", "500", ""};
        // B points are added unrounded; rounding each line first would give 26.
        QTest::newRow("halves of B") << QStringList{"/12.5/", "/12.5/"} << QStringList{"", "", "25", "", "25", "0", "250", ""};
        QTest::newRow("half a point of fee") << QStringList{"/0.05/"} << QStringList{"", "", "0.05", "", "0.05", "0", "1", ""};
        // Reading a number stops at the comma, so 1,200 counts as 1 yen, and a blank counts as
        // nothing.
        QTest::newRow("comma and blank") << QStringList{"1,200/ /"} << QStringList{"1", "0", "", "", "0", "0", "", ""};
        // A points reach the A total but not the fee.
        QTest::newRow("A only") << QStringList{"//500"} << QStringList{"", "", "", "500", "0", "500", "", ""};
        QTest::newRow("minus ten") << QStringList{"/30/", "/-10/"} << QStringList{"", "", "20", "", "20", "0", "200", ""};
        QTest::newRow("price cancelled out") << QStringList{"125//", "-125//"} << QStringList{"", "", "", "", "0", "0", "", ""};
        QTest::newRow("past a 16-bit point count") << QStringList{"400000/10/"}
                                                   << QStringList{"400000", "40000", "10", "", "40010", "40000", "400,100", ""};
        // An oversized number drops out by itself, not with its whole line: the 10 B points beside
        // 1e30 still count, so the B total is 10 + 100 / 10 = 20.
        QTest::newRow("price past the limit") << QStringList{"1e30/10/", "100//"}
                                              << QStringList{"100", "10", "10", "", "20", "10", "200", ""};
        QTest::newRow("points past the limit") << QStringList{"/1e300/1e20", "/5/"}
                                               << QStringList{"", "", "5", "", "5", "0", "50", ""};
        QTest::newRow("lines in every examination")
            << QStringList(140, QStringLiteral("10/1/1")) << QStringList{"1400", "140", "140", "140", "280", "280", "2,800", ""};
    }
    void commonTotals()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, totals);
        KarteEpisode episode = episodeOf(lines, false);
        // run() takes the episode by reference and can write to it, so a copy is kept to show that
        // the common calculation leaves the lines alone.
        const KarteEpisode before = episode;
        const TotalGrid grid = TensuKeisanProc(Ken::Tottori).run(episode);
        QCOMPARE(cells(grid), totals);
        QVERIFY(episode.block() == before.block());
        episode.setTotals(grid);
        const KarteData3Record d3 = episode.data3();
        QCOMPARE((QStringList{d3.YakkaGoukei, d3.YakkaTensu, d3.BGoukei, d3.AGoukei, d3.BTotal, d3.ATotal, d3.Ryoukin, d3.Field9}),
                 totals);
    }

    void drugPricePoints_data()
    {
        QTest::addColumn<float>("yen");
        QTest::addColumn<qint64>("points");
        QTest::newRow("4 yen") << 4.0f << qint64(0);
        QTest::newRow("5 yen") << 5.0f << qint64(1);
        QTest::newRow("124 yen") << 124.0f << qint64(12);
        QTest::newRow("125 yen") << 125.0f << qint64(13);
        // 327675 / 10 = 32767.5, rounded to 32768, the first value a signed 16-bit integer can't
        // hold.
        QTest::newRow("327,675 yen") << 327675.0f << qint64(32768);
        QTest::newRow("minus 125 yen") << -125.0f << qint64(-13);
    }
    void drugPricePoints()
    {
        QFETCH(float, yen);
        QFETCH(qint64, points);
        QCOMPARE(TensuKeisanProc::yakkaTensu(yen), points);
    }

    void miyazakiTotals_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QStringList>("filled"); // price and B cells of the lines afterwards
        // A line with neither fee code nor drug code isn't counted, though its price and B cells
        // are filled. The sums then read 0, where the common calculation leaves them blank.
        QTest::newRow("no coded lines") << QStringList{"1///100/50"} << QStringList{"0", "", "0", "", "0", "0", "", ""}
                                        << QStringList{"100/50"};
        // The price is quantity times unit price, 2.5 x 100 = 250 yen, and shows again in the A
        // total's cell. The fee takes it through rounded points: in the 12.5 yen row below, 25 yen
        // make 2.5, then 3 points and 30 yen.
        QTest::newRow("drug found") << QStringList{"2.5//Y001//"} << QStringList{"250", "", "0", "", "0", "250", "250", ""}
                                    << QStringList{"100/"};
        QTest::newRow("first of two rows") << QStringList{"1//Y001//"} << QStringList{"100", "", "0", "", "0", "100", "100", ""}
                                           << QStringList{"100/"};
        // A table price or B points with a fraction go into the line as the table has them.
        QTest::newRow("price of 12.5") << QStringList{"2//Y002//"} << QStringList{"25", "", "0", "", "0", "25", "30", ""}
                                       << QStringList{"12.5/"};
        // B points aren't multiplied by the quantity: 40 + 12.5 = 52.5, although the second line
        // has a quantity of 3.
        QTest::newRow("fee code") << QStringList{"1/S01///", "3/S02///"} << QStringList{"0", "", "52.5", "", "52.5", "0", "525", ""}
                                  << QStringList{"/40", "/12.5"};
        // What already stands in the line goes before the table: 70 counts, not the 40 of S01. The
        // price of 7 isn't counted, as the line has no drug code.
        QTest::newRow("B cell kept") << QStringList{"1/S01//7/70"} << QStringList{"0", "", "70", "", "70", "0", "700", ""}
                                     << QStringList{"7/70"};
        QTest::newRow("unknown drug") << QStringList{"3//Y999//"} << QStringList{"0", "", "0", "", "0", "0", "", ""}
                                      << QStringList{"/"};
        // A code missing from the table doesn't stop typed figures from counting: 3 yen for Y003
        // and 50 points for S9. The 3 yen round to 0 points, so the fee is 500.
        QTest::newRow("3 yen and B 50") << QStringList{"1//Y003/3/", "1/S9/Y0/0/50"}
                                        << QStringList{"3", "", "50", "", "50", "3", "500", ""} << QStringList{"3/", "0/50"};
    }
    void miyazakiTotals()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, filled);
        KarteEpisode episode = episodeOf(lines, true);
        const TotalGrid grid = TensuKeisanProc(Ken::Miyazaki, miyazakiGrid()).run(episode);
        QCOMPARE(cells(grid), totals);
        for (int i = 0; i < filled.size(); ++i) {
            const TiryoLine line = episode.tiryo(i / 7, i % 7);
            QCOMPARE(line.text(TiryoLine::MiyazakiYakka) + QLatin1Char('/') + line.text(TiryoLine::MiyazakiBTen), filled.at(i));
        }
    }

    // The totals fill a line's empty price and B cells with what they counted it at, so that the
    // next run counts the line the same: 5 of a drug of 12.5 yen are 62.5 yen, 63 in the total,
    // at every run (the price written back as 13 made it 65 from the second run on: a drug-price
    // total of 595 for 593, a fee of 2,730 for 2,720). A cell that holds a price keeps it.
    void miyazakiTotalsSameAtEveryRun_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QStringList>("filled"); // price and B cells of the lines after every run
        // 12.5 x 5 and 265 x 2 yen: 593 yen, 59 points; B 8 + 15 + 120 + 40 + 30 = 213.
        QTest::newRow("a price of 12.5 and whole ones")
            << QStringList{"5/S11/Y002//", "2/S12/Y004//", "/S13///", "/S14///", "/S15///"}
            << QStringList{"593", "", "213", "", "213", "593", "2,720", ""}
            << QStringList{"12.5/8", "265/15", "/120", "/40", "/30"};
        QTest::newRow("B points of 12.5") << QStringList{"1/S02///", "1/S02///"}
                                          << QStringList{"0", "", "25", "", "25", "0", "250", ""}
                                          << QStringList{"/12.5", "/12.5"};
        // The typed 13 wins over the table's 12.5: 5 x 13 = 65 yen, 6.5 points rounded to 7, a fee
        // of 70.
        QTest::newRow("a price corrected by hand") << QStringList{"5//Y002/13/"}
                                                   << QStringList{"65", "", "0", "", "0", "65", "70", ""}
                                                   << QStringList{"13/"};
    }
    void miyazakiTotalsSameAtEveryRun()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, filled);
        KarteEpisode episode = episodeOf(lines, true);
        MiyazakiDataGrid grid = miyazakiGrid();
        // Rows of the parsed grid are shorter than the raw table lines: code, base quantity and
        // price for a drug, code and B points for a fee.
        grid.Yakka.append({"Y004", "1", "265"});
        grid.Sinryo += QList<QStringList>{{"S11", "8"}, {"S12", "15"}, {"S13", "120"}, {"S14", "40"}, {"S15", "30"}};
        const TensuKeisanProc keisan(Ken::Miyazaki, grid);
        // The same episode goes through all three runs, so from the second on, the cells filled by
        // the first are read as input. Building it anew inside the loop would hide a price that
        // drifts.
        for (int run = 1; run <= 3; ++run) {
            QCOMPARE(cells(keisan.run(episode)), totals);
            for (int i = 0; i < filled.size(); ++i) {
                const TiryoLine line = episode.tiryo(i / 7, i % 7);
                QCOMPARE(line.text(TiryoLine::MiyazakiYakka) + QLatin1Char('/') + line.text(TiryoLine::MiyazakiBTen),
                         filled.at(i));
            }
        }
    }
};

NOLVARI_TEST(TensuKeisanProcTest)
#include "TensuKeisanProcTest.moc"
