/*
 * Holds the page model to the numbers it hands the prints: the calibration read from
 * set/PrintSet.ini, the values it takes from SharedState and from a device, and the rounding of
 * twips to 16-bit whole numbers. A calibration reaches a page only through its device, so the
 * tests put 9s into the shared one as a decoy that must be overwritten or ignored. Rows that write
 * a file do so in a temporary data root.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/PrintPageModel.h"

#include <QtTest>

class PrintPageModelTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each data row too, so the 9s or the prefecture of one row never
    // reach the next.
    void init() { SharedState::reset(); }

    // PrintSet.ini by values and the leading-number rule; missing values count 0.
    void loadPrintSetFile_data()
    {
        QTest::addColumn<QStringList>("lines");  // empty: no file
        QTest::addColumn<float>("yoko");
        QTest::addColumn<float>("tate");
        QTest::addColumn<float>("nobi");
        QTest::addColumn<float>("effectiveNobi");
        QTest::newRow("three lines") << QStringList{"1.5", "-2", "1.02"} << 1.5f << -2.0f << 1.02f << 1.02f;
        QTest::newRow("one line of values") << QStringList{"1.5,-2,1.02"} << 1.5f << -2.0f << 1.02f << 1.02f;
        QTest::newRow("quoted values") << QStringList{"\"1.5\"", " \"-2\"", "1"} << 1.5f << -2.0f << 1.0f << 1.0f;
        // "下へ" starts with no number and counts 0, while "1.5mm" gives 1.5.
        QTest::newRow("letters after the number") << QStringList{"1.5mm", "下へ", "1"} << 1.5f << 0.0f << 1.0f << 1.0f;
        // A stretch of 0 stays 0 in the loaded values, but the page's nobi() answers 1 for it.
        QTest::newRow("fewer values") << QStringList{"0.5"} << 0.5f << 0.0f << 0.0f << 1.0f;
        QTest::newRow("empty lines") << QStringList{"", "", ""} << 0.0f << 0.0f << 0.0f << 1.0f;
        QTest::newRow("no file") << QStringList{} << 0.0f << 0.0f << 0.0f << 1.0f;
    }
    void loadPrintSetFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(float, yoko);
        QFETCH(float, tate);
        QFETCH(float, nobi);
        QFETCH(float, effectiveNobi);
        TempDataRoot root;
        if (!lines.isEmpty())
            root.write(QStringLiteral("set/PrintSet.ini"), lines);
        // Were the load to leave the shared calibration alone for missing values, a 9 would show
        // up below.
        SharedState::get().PrintHosei = {9, 9, 9};

        QString error;
        const PrintHoseiInfo hosei = PrintPageModel::loadPrintSetFile(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(hosei.YokoHosei, yoko);
        QCOMPARE(hosei.TateHosei, tate);
        QCOMPARE(hosei.NobiHosei, nobi);
        // Kept for the prints that do not read the file themselves.
        QCOMPARE(SharedState::get().PrintHosei.NobiHosei, nobi);
        RecordingPrintDevice device;
        device.setCalibration(hosei);
        QCOMPARE(float(PrintPageModel::of(device).nobi()), effectiveNobi);
    }

    void undecodablePrintSetFileIsReported()
    {
        TempDataRoot root;
        // 0x81 opens a two-byte character in CP932 and a carriage return cannot end one. The
        // readable 1.5 before it is not used either: the whole file counts as zeros.
        TestFixture::writeBytes(root.file(QStringLiteral("set/PrintSet.ini")), "1.5\r\n\x81\r\n");
        SharedState::get().PrintHosei = {9, 9, 9};
        QString error;
        QCOMPARE(PrintPageModel::loadPrintSetFile(&error).YokoHosei, 0.0f);
        QVERIFY2(error.contains(QStringLiteral("PrintSet.ini")), qPrintable(error));
        QCOMPARE(SharedState::get().PrintHosei.YokoHosei, 0.0f);
    }

    // The page takes the shared values and the device's calibration, never the shared one.
    void currentReadsTheSharedValues()
    {
        SharedState& state = SharedState::get();
        state.setKen(QStringLiteral("三重県"));
        state.MieSizeOpKioku = -1;
        state.Hand.OcrWidth = 7;
        state.PrintHosei = {9, 9, 9};
        RecordingPrintDevice device;
        device.setCalibration({1.5f, -2, 1.2f});
        const PrintPageModel page = PrintPageModel::of(device);
        // 56.7f widened to double differs from 56.7 by more than QCOMPARE allows for doubles, so
        // the expected value takes the same way through float.
        QCOMPARE(page.k(), double(56.7f));
        QVERIFY(page.mieA4Chosen());
        QCOMPARE(page.OcrWidth, 7);
        QCOMPARE(page.PrintHosei.YokoHosei, 1.5f);
        QCOMPARE(page.nobi(), 1.0);   // none on the Mie A4 paper
        // With no device there is no calibration: neither the shared 9 nor the device's 1.5.
        QCOMPARE(PrintPageModel::current().PrintHosei.YokoHosei, 0.0f);
        state.MieSizeOpKioku = 0;
        QVERIFY(!PrintPageModel::current().mieA4Chosen());
        state.setKen(QStringLiteral("大分県"));
        // The same -1 that chose the A4 paper in 三重県 chooses nothing in another prefecture.
        state.MieSizeOpKioku = -1;
        QVERIFY(!PrintPageModel::current().mieA4Chosen());
    }

    void wholeTwips_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("floor");    // -1 << 20: out of range
        QTest::addColumn<int>("nearest");
        const int none = -1 << 20;
        QTest::newRow("fraction") << 1606.5 << 1606 << 1606;
        QTest::newRow("half to the even below") << 2410.5 << 2410 << 2410;
        QTest::newRow("half to the even above") << 2411.5 << 2411 << 2412;
        QTest::newRow("below zero") << -567.2 << -568 << -567;
        // The range is checked after rounding: 32767.9 floors to 32767, which fits, but its
        // nearest is 32768, which does not. Below zero it is the reverse: -32768.5 floors to
        // -32769, out of range, and rounds to the even -32768.
        QTest::newRow("top of range") << 32767.9 << 32767 << none;
        QTest::newRow("bottom of range") << -32768.0 << -32768 << -32768;
        QTest::newRow("below range") << -32768.5 << none << -32768;
        QTest::newRow("above range") << 34020.0 << none << none;
    }
    void wholeTwips()
    {
        QFETCH(double, twips);
        QFETCH(int, floor);
        QFETCH(int, nearest);
        // An empty result becomes -1048576, which no 16-bit value can equal, so one int column can
        // state both outcomes.
        QCOMPARE(PrintPageModel::floorTwips(twips).value_or(-1 << 20), floor);
        QCOMPARE(PrintPageModel::nearestTwips(twips).value_or(-1 << 20), nearest);
    }
};

NOLVARI_TEST(PrintPageModelTest)
#include "PrintPageModelTest.moc"
