/*
 * Checks the strokes and texts MarkPrintProc records for a cross with a result in each quarter.
 * One table pins exact places in twips for several prefectures, calibrations and texts, along with
 * the return value and what the call leaves in x and y; the other test measures the white beside
 * the upright stroke. The prefecture goes into SharedState and the calibration into the device
 * before the call.
 */
#include "PrintPlace.h"
#include "RecordedOps.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/MarkPrintProc.h"

#include <QtTest>

class MarkPrintProcTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { SharedState::reset(); }

    // A mark at x = 20 mm, y = 30 mm (1134 / 1701 twips without calibration).
    void marks_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<int>("mieA4Flag");
        QTest::addColumn<QString>("hosei");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expected");
        // The call changes the x and y it is given. After four good results they hold twips, the
        // right results' start and the lower quarter line (1542.24 and 2211.3 at 12 mm); with the
        // cross alone they stay in millimetres.
        QTest::addColumn<double>("xAfter");
        QTest::addColumn<double>("yAfter");

        const QString full = QStringLiteral("前左 +  前右 ++  後左 血  後右 盲");
        // 12 mm is 680.4 twips, so the cross's middle is 1134 + 340.2 = 1474.2 across and 1701 +
        // 340.2 = 2041.2 down. The last two strokes run 1 mm (56.7) outwards and down from the
        // top, as an arrow head.
        const QStringList cross12 = {"L 1474.2 1701 1474.2 2381.4 5", "L 1134 2041.2 1814.4 2041.2 5",
                                     "L 1474.2 1701 1417.5 1757.7 5", "L 1474.2 1701 1530.9 1757.7 5"};
        const QStringList cross8 = {"L 1360.8 1701 1360.8 2154.6 5", "L 1134 1927.8 1587.6 1927.8 5",
                                    "L 1360.8 1701 1321.11 1740.69 5", "L 1360.8 1701 1400.49 1740.69 5"};
        // 12 mm: results of 9 points, their middle on the quarter lines; a left result ends at
        // 0.35 of the width (1 byte = 1.5 mm), a right one starts at 0.6 of it.
        const QString ul12 = QStringLiteral("T + 1287.09 1786.05 9");
        const QString ur12 = QStringLiteral("T ++ 1542.24 1786.05 9");
        // Two bytes take 170.1 twips, so the text starts at 1372.14 - 170.1 = 1202.04. The lower
        // quarter line is 1701 + 510.3 = 2211.3, and the corner lies 85.05 above it.
        const QString ll12 = QStringLiteral("T 血 1202.04 2126.25 9");
        const QString lr12 = QStringLiteral("T 盲 1542.24 2126.25 9");
        const QString none;
        const QString mie = QStringLiteral("三重県");

        QTest::newRow("12 mm") << none << 0 << "0/0/1" << full << 20.0 << true
            << cross12 + QStringList{ul12, ur12, ll12, lr12} << 1542.24 << 2211.3;
        QTest::newRow("Mie on B4: 12 mm") << mie << 0 << "0/0/1" << "" << 20.0 << true
            << cross12 << 20.0 << 30.0;
        QTest::newRow("Tottori: 8 mm, 8 points") << "鳥取県" << 0 << "0/0/1" << full << 20.0 << true
            << cross8 + QStringList{"T + 1217.16 1738.8 8", "T ++ 1406.16 1738.8 8",
                                    "T 血 1141.56 1965.6 8", "T 盲 1406.16 1965.6 8"}
            << 1406.16 << 2041.2;
        // The byte width follows the type size: 1.25 mm (70.875 twips) at 7.5 points, so "+"
        // starts at 1292.76 - 70.875 = 1221.885.
        QTest::newRow("Mie on A4: 8 mm, 7.5 points") << mie << 1 << "0/0/1" << full << 20.0 << true
            << cross8 + QStringList{"T + 1221.885 1743.525 7.5", "T ++ 1406.16 1743.525 7.5",
                                    "T 血 1151.01 1970.325 7.5", "T 盲 1406.16 1970.325 7.5"}
            << 1406.16 << 2041.2;
        QTest::newRow("empty text: cross only") << none << 0 << "0/0/1" << "" << 20.0 << true
            << cross12 << 20.0 << 30.0;
        QTest::newRow("three parts: cross only") << none << 0 << "0/0/1" << "前左 +  前右 ++  後左 血" << 20.0 << true
            << cross12 << 20.0 << 30.0;
        QTest::newRow("five parts: cross only") << none << 0 << "0/0/1" << full + "  前 +" << 20.0 << true
            << cross12 << 20.0 << 30.0;
        // A part counts only as a name and a result with one blank between them; a second blank
        // inside it, or a third one before it, drops that result and leaves the other three in
        // place.
        QTest::newRow("result holding a blank") << none << 0 << "0/0/1" << "前左 + +  前右 ++  後左 血  後右 盲" << 20.0 << true
            << cross12 + QStringList{ur12, ll12, lr12} << 1542.24 << 2211.3;
        QTest::newRow("three blanks before a part") << none << 0 << "0/0/1" << "前左 +   前右 ++  後左 血  後右 盲" << 20.0 << true
            << cross12 + QStringList{ul12, ll12, lr12} << 1542.24 << 2211.3;
        QTest::newRow("empty result") << none << 0 << "0/0/1" << "前左 +  前右 ++  後左 血  後右 " << 20.0 << true
            << cross12 + QStringList{ul12, ur12, ll12, "T \"\" 1542.24 2126.25 9"} << 1542.24 << 2211.3;
        // The sign is printed full-width but placed as one byte, at 1287.09; two bytes would put
        // it at 1202.04.
        QTest::newRow("full-width result measured half-width") << none << 0 << "0/0/1" << "前左 ＋  前右 ++  後左 血  後右 盲"
            << 20.0 << true << cross12 + QStringList{"T ＋ 1287.09 1786.05 9", ur12, ll12, lr12} << 1542.24 << 2211.3;
        // The stretch moves y to 30.6 mm; the offsets are added after it: corner (1219, 1621).
        QTest::newRow("stretch scales y alone") << none << 0 << "1.5/-2/1.02" << "" << 20.0 << true
            << QStringList{"L 1559.2 1621 1559.2 2301.4 5", "L 1219 1961.2 1899.4 1961.2 5",
                           "L 1559.2 1621 1502.5 1677.7 5", "L 1559.2 1621 1615.9 1677.7 5"}
            << 20.0 << 30.6;
        // 600 mm is 34020 twips, above the signed 16-bit limit of 32767: nothing is drawn, and x
        // and y come back unchanged.
        QTest::newRow("corner beyond 16 bits") << none << 0 << "0/0/1" << full << 600.0 << false
            << QStringList{} << 600.0 << 30.0;
    }
    void marks()
    {
        QFETCH(QString, ken);
        QFETCH(int, mieA4Flag);
        QFETCH(QString, hosei);
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(bool, ok);
        QFETCH(QStringList, expected);
        QFETCH(double, xAfter);
        QFETCH(double, yAfter);

        SharedState& state = SharedState::get();
        state.setKen(ken);
        RecordingPrintDevice device;
        // The fields are x offset, y offset and y stretch. With 1.5/-2/1.02, y becomes 30.6 mm or
        // 1735.02 twips, less 113.4 is 1621.62, and the table expects 1621: cut to whole twips,
        // not rounded.
        device.setCalibration(TestFixture::printHosei(hosei));
        float markX = float(x);
        float markY = 30;

        QCOMPARE(MarkPrintProc(device, text, markX, markY, mieA4Flag), ok);
        const QString mismatch = RecordedOps::mismatch(device, expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QVERIFY(qAbs(markX - xAfter) < 0.01);
        QVERIFY(qAbs(markY - yAfter) < 0.01);
        if (ok)
            QCOMPARE(device.lineWidth(), 5);
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            QCOMPARE(op.fontName, QStringLiteral("ＭＳ Ｐゴシック"));
            QVERIFY(!op.bold && !op.italic);
        }
    }

    // Every result keeps 0.2 mm of white from the cross's upright stroke, whatever its byte count
    // makes of its width: a "+++" touching the stroke reads as "+++|".
    void resultsClearOfTheUprightStroke_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<int>("mieA4Flag");
        QTest::addColumn<QString>("result");
        for (const QString& result :
             {QStringLiteral("+++"), QStringLiteral("++"), QStringLiteral("＋＋"), QStringLiteral("血"), QStringLiteral("-")}) {
            QTest::addRow("12 mm, %s", qPrintable(result)) << QString() << 0 << result;
            QTest::addRow("Tottori, %s", qPrintable(result)) << QStringLiteral("鳥取県") << 0 << result;
            QTest::addRow("Mie on A4, %s", qPrintable(result)) << QStringLiteral("三重県") << 1 << result;
        }
    }
    void resultsClearOfTheUprightStroke()
    {
        QFETCH(QString, ken);
        QFETCH(int, mieA4Flag);
        QFETCH(QString, result);
        SharedState::get().setKen(ken);
        RecordingPrintDevice device;
        float x = 20;
        float y = 30;
        // QString::arg fills every %1 at once, so all four quarters get the same result. The
        // double blanks keep the parts separate.
        QVERIFY(MarkPrintProc(device, QStringLiteral("前左 %1  前右 %1  後左 %1  後右 %1").arg(result), x, y, mieA4Flag));
        // Without this count, a result that was not printed would pass the distance check
        // unnoticed.
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Text).size(), 4);
        const QString near = uprightRulesNear(device, 0.2);
        QVERIFY2(near.isEmpty(), qPrintable(near));
    }
};

NOLVARI_TEST(MarkPrintProcTest)
#include "MarkPrintProcTest.moc"
