/*
 * Tests how a calving record becomes labelled text, how that text is read back, and how a book row
 * holding it becomes twelve print values. One sample record, with or without a twin, is turned
 * into text, its separators or wording are altered, and the fields read from it are compared as
 * one list. Globals are reset before each test, and a slot ending in _data feeds the test of the
 * same name.
 */
#include "BookSetup.h"
#include "TestRegistry.h"

#include "core/treatmentbook/BunbenInfoText.h"
#include "core/treatmentbook/IbaragiPrintData.h"

#include <QtTest>

namespace {
// Genki, Syoku and Syoku2 keep their defaults, which the expected texts show as 有. The twin's
// values are filled even for a single calving, so a text that let them through would fail the
// comparison.
BunbenInfoText sample(bool twin)
{
    BunbenInfoText b;
    b.Sansu = "2";
    b.KoUsi = "♀";
    b.Hinsyu = "和牛";
    b.Syonyu = "B";
    b.Jyoho = "異常";
    b.Bikou = "後産停滞";
    b.Futago = twin;
    b.KoUsi2 = "♀";
    b.Genki2 = "無";
    return b;
}

QStringList fields(const BunbenInfoText& b)
{
    // The twin's values count only while a twin is recorded: a single calving leaves them out.
    QStringList out{b.Sansu, b.KoUsi, b.Genki, b.Syoku, b.Hinsyu, b.Syonyu, b.Jyoho, b.Bikou};
    if (b.Futago)
        out << b.KoUsi2 << b.Genki2 << b.Syoku2;
    return out;
}
}

class BunbenInfoTextTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void textOfFiveOrSevenLines()
    {
        QCOMPARE(sample(false).text(), "【産数】2 【子牛】♀\r\n【元気】有 【食欲】有\r\n【品種】和牛 【比重】B\r\n【状況】異常\r\n[後産停滞]");
        QCOMPARE(sample(true).text(), "【産数】2 【子牛】♀\r\n【元気】有 【食欲】有\r\n【品種】和牛 【比重】B\r\n【状況】異常\r\n"
                                      "[後産停滞]:\r\n【双子】♀\r\n【元気】無 【食欲】有");
    }

    void builtTextReadsBackTheSame_data()
    {
        QTest::addColumn<bool>("twin");
        QTest::addColumn<QString>("separator");
        QTest::newRow("single, CR LF") << false << "\r\n";
        QTest::newRow("single, TAB") << false << "\t";
        QTest::newRow("twin, TAB") << true << "\t";
    }
    void builtTextReadsBackTheSame()
    {
        QFETCH(bool, twin);
        QFETCH(QString, separator);
        BunbenInfoText b = sample(twin);
        // A book cell is stored with TAB between its lines instead of CR LF, so reading has to
        // accept both.
        const QString stored = b.text().replace("\r\n", separator);
        QCOMPARE(fields(BunbenInfoText::read(stored)), fields(sample(twin)));
    }

    void remarkAndParityAreCleaned()
    {
        BunbenInfoText b;
        b.Sansu = "1:";
        // Brackets and the half-width colon are markup of the text itself, where "]:" announces a
        // twin. Inside the remark they become round brackets and a full-width colon, and reading
        // returns that changed form.
        b.Bikou = "【要注意】 [経過:良]";
        QVERIFY(b.text().endsWith("\r\n[(要注意) (経過：良)]"));
        QVERIFY(b.text().startsWith("【産数】1： "));
        const BunbenInfoText back = BunbenInfoText::read(b.text());
        QCOMPARE(back.Bikou, "(要注意) (経過：良)");
        QCOMPARE(back.Sansu, "1：");
        QVERIFY(!back.Futago);
    }

    void readingOddTexts()
    {
        BunbenInfoText start = sample(false);
        QCOMPARE(fields(BunbenInfoText::read("", start)), fields(start));
        // A text without labels resets the parity to 1 and empties the remark, while the breed of
        // the start value stays.
        const BunbenInfoText free = BunbenInfoText::read("自由な記述", start);
        QCOMPARE(free.Sansu, "1");
        QCOMPARE(free.Bikou, "");
        QCOMPARE(free.Hinsyu, "和牛");

        QString twoColons = sample(true).text();
        // 【元気】無 stands just in the twin's part, so the extra colon spoils the twin and leaves the
        // first calf's values readable.
        twoColons.replace("【元気】無", "【元気】:無");
        const BunbenInfoText noTwin = BunbenInfoText::read(twoColons);
        QVERIFY(!noTwin.Futago);
        QCOMPARE(noTwin.Jyoho, "異常");

        const BunbenInfoText partial = BunbenInfoText::read("【産数】 3 【子牛】オス");
        QCOMPARE(partial.Sansu, "3");
        QCOMPARE(partial.KoUsi, "オス");   // no such option: the dialog selects none
        QCOMPARE(partial.Genki, "有");
    }

    void printData_data()
    {
        QTest::addColumn<bool>("twin");
        QTest::addColumn<QString>("bikou");
        QTest::addColumn<QStringList>("data");
        // Parity, 元気 and breed carry a trailing blank; the last three places are the twin's.
        QTest::newRow("single") << false << "後産停滞"
                                << QStringList{"5.3.12", "2 ", "♀", "有 ", "有", "和牛 ", "B", "異常", "後産停滞", "", "", ""};
        QTest::newRow("empty remark") << false << ""
                                      << QStringList{"5.3.12", "2 ", "♀", "有 ", "有", "和牛 ", "B", "異常", "", "", "", ""};
        QTest::newRow("twin") << true << "後産停滞"
                              << QStringList{"5.3.12", "2 ", "♀", "有 ", "有", "和牛 ", "B", "異常", "後産停滞", "♀", "無 ", "有"};
    }
    void printData()
    {
        QFETCH(bool, twin);
        QFETCH(QString, bikou);
        QFETCH(QStringList, data);
        BunbenInfoText b = sample(twin);
        b.Bikou = bikou;
        const TiryoboRow row = BookSetup::row({{0, "5.3.12"}, {11, "38.6"}, {12, b.text()}});
        QCOMPARE(IbaragiPrintData::build(row), data);
    }

    void printDataWithoutCalving()
    {
        QCOMPARE(IbaragiPrintData::build(BookSetup::row({{0, "5.3.12"}, {12, "メモ"}})),
                 (QStringList{"5.3.12", "", "", "", "", "", "", "", "", "", "", ""}));
    }
};

NOLVARI_TEST(BunbenInfoTextTest)
#include "BunbenInfoTextTest.moc"
