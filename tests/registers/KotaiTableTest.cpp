/*
 * Exercises the animal grid and the reader that fills it from chart files. Grid tests place rows
 * by hand, run one operation such as a rebuild or a filter, then read a column back; reader tests
 * hand over header lines directly or write small charts into a temporary folder that is listed,
 * narrowed to one farmer and read. Qt Test runs the private slots, calling a slot once for each
 * row its "_data" partner adds. Every test builds its own table, so none depends on another having
 * run.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/KarteFolderList.h"
#include "core/common/Ken.h"
#include "core/registers/KotaiTable.h"
#include "core/registers/KotaiYomikomi.h"

#include <QtTest>

class KotaiTableTest : public QObject
{
    Q_OBJECT

    // A farmer line as the animal register writes it.
    static inline const QString farmerLine = QStringLiteral("Main'東谷'山本'00010001'住所'''''''''''");

    // species, ear tag, birth, sex, name, insurance, colour, features, key, cover
    static QStringList cols(const QString& syurui, const QString& mimi, const QString& meigou = "ハナ",
                            const QString& tokutyo = "", const QString& key = "")
    {
        // An empty key is derived from the ear tag: tag "20" gives "H7_00010001_20_0". Tests that
        // need two charts of one animal must pass the keys themselves.
        return {syurui, mimi, "H30.1.2", "雌", meigou, "包", "黒", tokutyo,
                key.isEmpty() ? "H7_00010001_" + mimi + "_0" : key, "-"};
    }

    // Reads from row 1 down to the first row with an empty species, so rows below a gap do not
    // show up here and must be checked with cell(). The tables passed in keep free rows at the
    // end, which is what stops the loop.
    static QStringList column(const KotaiTable& t, int col)
    {
        QStringList out;
        for (int r = 1; !t.cell(r, KotaiTable::Syurui).isEmpty(); ++r)
            out.append(t.cell(r, col));
        return out;
    }

private slots:
    void rebuildDropsDelRowsAndRowsBelowAGap()
    {
        // Row 4 is left empty on purpose. Tag "1" below it would sort first if it survived, and
        // "3" before "20" holds only when tags compare as numbers, since as text "20" comes first.
        KotaiTable t(10);
        t.setRow(1, cols("成", "20"));
        t.setRow(2, cols("Del", "5"));
        t.setRow(3, cols("育", "3"));
        t.setRow(5, cols("成", "1"));
        t.gridSet({});
        QCOMPARE(column(t, KotaiTable::Mimi), (QStringList{"3", "20"}));
        // Looked up directly because column() stops at the gap and would miss a row left behind at
        // 5.
        QCOMPARE(t.cell(5, KotaiTable::Mimi), QString());
    }

    void rebuildOrders_data()
    {
        QTest::addColumn<bool>("sortCh");
        QTest::addColumn<bool>("ibaragiSortCh");
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QStringList>("mimi");
        QTest::newRow("by ear tag as numbers") << false << false << "" << QStringList{"9", "0010", "12-1", "12-2", "100"};
        // Within a species the plain numbers come before the hyphenated tags, so 100 stands ahead
        // of 12-1 here, whereas the order by tag alone puts 12-1 and 12-2 between 0010 and 100.
        QTest::newRow("by species first") << true << false << "" << QStringList{"9", "100", "12-1", "0010", "12-2"};
        QTest::newRow("by name in 茨城県") << false << true << "茨城県" << QStringList{"12-2", "9", "100", "0010", "12-1"};
        QTest::newRow("species wins over name") << true << true << "茨城県" << QStringList{"9", "100", "12-1", "0010", "12-2"};
        // Only the part before the colon counts, so モモ:1 and モモ:2 tie and the ear tag decides. Tag
        // 9 comes before 100 although 100 was entered in an earlier row.
        QTest::newRow("by name part in 大分県") << false << false << "大分県" << QStringList{"12-2", "9", "100", "0010", "12-1"};
    }
    void rebuildOrders()
    {
        QFETCH(bool, sortCh);
        QFETCH(bool, ibaragiSortCh);
        QFETCH(QString, ken);
        QFETCH(QStringList, mimi);
        KotaiTable t(10);
        t.setRow(1, cols("成", "100", "モモ:2"));
        t.setRow(2, cols("育", "12-2", "アイ"));
        t.setRow(3, cols("成", "9", "モモ:1"));
        t.setRow(4, cols("育", "0010", "ユキ"));
        t.setRow(5, cols("成", "12-1", "ユキ"));
        t.gridSet({sortCh, ibaragiSortCh, ken == "茨城県", ken == "大分県"});
        QCOMPARE(column(t, KotaiTable::Mimi), mimi);
    }

    void deadAndShippedFilter()
    {
        KotaiTable t(10);
        t.setRow(1, cols("成", "3", "ハナ", "H5.1.2 [死亡]"));
        t.setRow(2, cols("成", "1"));
        t.setRow(3, cols("成", "2", "ハナ", "出荷"));
        // With 6 the rows stay as entered, unsorted: 3, 1, 2.
        t.sibouSyukkaHyoji(6, {});
        QCOMPARE(column(t, KotaiTable::Mimi), (QStringList{"3", "1", "2"}));
        t.sibouSyukkaHyoji(7, {});
        QCOMPARE(column(t, KotaiTable::Mimi), (QStringList{"1"}));
        // The filter removes rows from the table instead of hiding them, so going back to 6 does
        // not restore tags 3 and 2.
        t.sibouSyukkaHyoji(6, {});
        QCOMPARE(column(t, KotaiTable::Mimi), (QStringList{"1"}));
    }

    void namePart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("part");
        QTest::newRow("name and number") << "モモ:12" << "モモ";
        QTest::newRow("no colon") << "ユキ" << "ユキ";
        QTest::newRow("the first colon") << "モモ:1:2" << "モモ";
        QTest::newRow("colon first") << ":123" << "";
        QTest::newRow("full-width colon is no colon") << "モモ：12" << "モモ：12";
        QTest::newRow("empty") << "" << "";
    }
    void namePart()
    {
        QFETCH(QString, name);
        QFETCH(QString, part);
        QCOMPARE(KotaiTable::NameKotaiBunkatuProc(name), part);
    }

    void freeAndExistingRows()
    {
        KotaiTable t(3);
        const QString k0 = "H7_00010001_1234_0";
        const QString k1 = "H7_00010001_1234_1";
        t.setRow(1, cols("成", "1234", "子", "", k1));
        QCOMPARE(t.akiRow(), 2);
        // Only the calf's chart listed and the calf not clicked: a new own chart in the free row.
        KotaiTable::Kizon k = t.kizonRow(k0, k1, "", t.akiRow());
        QVERIFY(!k.existing);
        QCOMPARE(k.row, 2);
        QCOMPARE(k.key, k0);
        // The third argument is the clicked key. Naming the calf's chart picks its row 1 over the
        // free row 2.
        k = t.kizonRow(k0, k1, k1, t.akiRow());
        QCOMPARE(k.row, 1);
        QCOMPARE(k.key, k1);
        t.setRow(2, cols("成", "1234", "親", "", k0));
        k = t.kizonRow(k0, k1, "", t.akiRow());
        // The own chart is now listed, so its row 2 wins over the free row, which has moved to 3.
        QVERIFY(k.existing);
        QCOMPARE(k.row, 2);
        QCOMPARE(k.key, k0);
        t.setRow(3, cols("成", "5"));
        // All three rows are taken; -1 means no free row, so callers must test for it before using
        // the result as a row.
        QCOMPARE(t.akiRow(), -1);
    }

    void headerLinesGiveGridRows_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sekinin");
        // Counting "Main" as field 0, the ear tag is field 10, the features field 12 and the key
        // field 13. Appending "'R5.4.1''" leaves field 14 empty and puts the start of cover in
        // field 15.
        const QString base = "Main'成'''H30.1.2'雌'ハナ:123''包''1234'黒'白斑'H7_00010001_1234_0'";
        QTest::newRow("new chart, 14 fields") << "" << base << "H7_00010001_1234_0" << "";
        QTest::newRow("register, 17 fields") << "" << base + "'R5.4.1''" << "H7_00010001_1234_0" << "R5.4.1";
        QTest::newRow("typographic separators") << "" << QString(base).replace('\'', QChar(u'\u2019')) + "’R5.4.1’’"
                                                << "H7_00010001_1234_0" << "R5.4.1";
        // A start of cover without a dot stands as stored ("令和6年4月1日" in 茨城県).
        QTest::newRow("茨城県 start of cover without a dot") << "茨城県" << base + "'R5''" << "H7_00010001_1234_0" << "R5";
        // Here field 14 itself holds the date, and it is taken over the "x" in field 15.
        QTest::newRow("鳥取県 field 14 date") << "鳥取県" << base + "R4.1.1'x''" << "H7_00010001_1234_0" << "R4.1.1";
        // The key column is the file's whatever the line names: the row stands for the file read.
        QTest::newRow("older key in field 14") << "" << base + "H15_0001_1234_0'''" << "H7_00010001_1234_0" << "";
        QTest::newRow("宮崎県 key in field 12")
            << "宮崎県" << "Main'成'''H30.1.2'雌'ハナ''包''1234'黒'H15_1_1234'x'" << "H7_00010001_1234_0" << "";
        // A "’" inside the features shifts the fields after it: the start of cover keeps its
        // place after the chart's name.
        QTest::newRow("shifted register line")
            << "" << QString(base).replace("白斑", "白’斑") + "'R5.4.1''" << "H7_00010001_1234_0" << "R5.4.1";
        // The extra separator moves the key into field 14 and the date to 16, still two places
        // after the key. Taking field 14 as a date, as in the unshifted 鳥取県 row, would give the
        // key instead.
        QTest::newRow("鳥取県 shifted register line")
            << "鳥取県" << QString(base).replace("白斑", "白’斑") + "'R5.4.1''" << "H7_00010001_1234_0" << "R5.4.1";
    }
    void headerLinesGiveGridRows()
    {
        QFETCH(QString, ken);
        QFETCH(QString, line1);
        QFETCH(QString, key);
        QFETCH(QString, sekinin);
        const std::optional<QStringList> row =
            KotaiYomikomi::row("H7_00010001_1234_0.sxd", farmerLine, line1, "00010001", KenInfo::fromName(ken));
        // A failed QVERIFY leaves the test function, so the lines below never dereference an empty
        // optional.
        QVERIFY(row);
        // Grid columns count from 1 and the list from 0, hence the "- 1" on each column.
        QCOMPARE(row->at(KotaiTable::Mimi - 1), QStringLiteral("1234"));
        QCOMPARE(row->at(KotaiTable::Meigou - 1), line1.contains(":") ? QStringLiteral("ハナ:123") : QStringLiteral("ハナ"));
        QCOMPARE(row->at(KotaiTable::KarteKey - 1), key);
        QCOMPARE(row->at(KotaiTable::Sekinin - 1), sekinin);
    }

    // A chart of another farmer or without header lines gives no row and no damage; one whose
    // farmer or animal line does not read gives its damage, as every chart reader names it.
    void chartsPassedOver()
    {
        const QString line1 = "Main'成'''-'雌'''包''1'''H7_00010001_1_0'";
        QString damage;
        QVERIFY(!KotaiYomikomi::row("H7_00010001_1_0.sxd", "", line1, "00010001", Ken::Sonota, &damage));
        // The farmer line still carries 00010001, so it is the file name that rules this chart
        // out: its underscore sits one digit later, making the farmer part 0010001.
        QVERIFY(!KotaiYomikomi::row("H70_0010001_1_0.sxd", farmerLine, line1, "00010001", Ken::Sonota, &damage));
        QCOMPARE(damage, QString());
        QVERIFY(!KotaiYomikomi::row("H7_00010001_1_0.sxd", farmerLine, "Main'成'", "00010001", Ken::Sonota, &damage));
        QVERIFY2(damage.contains("H7_00010001_1_0.sxd（2 行目"), qPrintable(damage));
        QVERIFY(!KotaiYomikomi::row("H7_00010001_1_0.sxd", "Main'東谷'", line1, "00010001", Ken::Sonota, &damage));
        QVERIFY2(damage.contains("H7_00010001_1_0.sxd（1 行目"), qPrintable(damage));
    }

    void farmersChartsByNamePrefix()
    {
        TempDataRoot root;
        // Near misses of the prefix "H7_00010001_": lower-case h, another farmer, a shifted
        // underscore, and a longer number that only the closing underscore tells apart.
        for (const char* name : {"H7_00010001_1_0.sxd", "h7_00010001_2_0.sxd", "H7_00010002_1_0.sxd",
                                 "H70_0010001_2_0.sxd", "H7_000100011_1_0.sxd", "x.sxd"})
            root.write(QStringLiteral("H7/") + name, {"x"});
        KarteFolderList list;
        list.refresh(root.file("H7"));
        // The blanks around "7" and "00010001" must not spoil the match.
        QCOMPARE(KotaiYomikomi::toridasi(list, " 7", "00010001 "), QStringList{"H7_00010001_1_0.sxd"});
    }

    void readsOnlyTheFarmersCharts()
    {
        TempDataRoot root;
        const QString head0 = "Main'東谷'山本'00010001'住所'''''''''''";
        root.write("H7/H7_00010001_2_0.sxd", {head0, "Main'成'''-'雌'ハナ''包''2'''H7_00010001_2_0'''-''", "Name'"});
        root.write("H7/H7_00010001_1_0.sxd", {head0, "Main'育'''-'雄'タロ''個''1'''H7_00010001_1_0'''-''"});
        // Chart 3 has no animal line and chart 4 has the single byte 0x80 there, written raw.
        // Neither may take a row: the table has just two, and both are needed for charts 1 and 2.
        root.write("H7/H7_00010001_3_0.sxd", {head0});
        TestFixture::writeBytes(root.file("H7/H7_00010001_4_0.sxd"), QByteArray("Main'\r\n\x80\r\n"));
        KotaiTable t(2);
        KarteFolderList list;
        list.refresh(root.file("H7"));
        KotaiYomikomi::read(t, KotaiYomikomi::toridasi(list, "7", "00010001"), list.folder(), "00010001", Ken::Sonota);
        // Chart 1 comes first although it was written after chart 2.
        QCOMPARE(t.cell(1, KotaiTable::Meigou), QStringLiteral("タロ"));
        QCOMPARE(t.cell(2, KotaiTable::Meigou), QStringLiteral("ハナ"));
    }
};

// The class is defined in a .cpp file, so the moc output has to be included here at the end;
// without it the Q_OBJECT members have no definitions and linking fails.
NOLVARI_TEST(KotaiTableTest)
#include "KotaiTableTest.moc"
