/*
 * Checks the two picture primitives against a recording device, so the outcome is a list of drawn
 * pictures with their positions in twips. One table drives both primitives: a row gives the
 * prefecture, code and calibration, then the expected result, drawings and y afterwards. The
 * picture folder is built anew for each row, and the files left out of it are what make the
 * missing-picture rows fail. A separate test covers the message for a bitmap that cannot be read.
 */
#include "RecordedOps.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/BitmapPicture.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/Pict2PrintProc.h"
#include "core/print/common/PictPrintProc.h"

#include <QImage>
#include <QtTest>

// The picture primitives on tiny bitmaps. The picture folder holds the files as the installations
// name them: "pict_0.bmp" (lower case, as the picture pickers list them) and "M_Left5.bmp".
class PictPrintProcTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row too, so the prefecture one row sets does not reach
    // the next.
    void init() { SharedState::reset(); }

    // A picture that cannot be read is named with the reason in Japanese, never in the image
    // reader's own words.
    void unreadablePictureSaysWhyInJapanese()
    {
        TempDataRoot root;
        // The bytes open with the BM signature of a bitmap, but no valid header follows, so the
        // file exists and still cannot be decoded.
        const QString picture = TestFixture::writeBytes(root.file("pict/pict_1.bmp"), "BMgarbage");
        QString error;
        QVERIFY(BitmapPicture::load(picture, &error).isNull());
        QVERIFY2(error.startsWith(QStringLiteral("画像ファイルを読めません: ") + picture + QStringLiteral("（")), qPrintable(error));
        // Only the text after the path is searched, since the path itself holds Latin letters.
        QVERIFY2(!error.mid(error.indexOf(picture) + picture.size()).contains(QRegularExpression("[A-Za-z]")),
                 qPrintable(error));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("proc");   // "pict" with a number, "pict2" with a code
        QTest::addColumn<QString>("code");
        // Calibration as x offset, y offset and stretch, the offsets in mm.
        QTest::addColumn<QString>("hosei");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<double>("yAfter");

        const QString miyazaki = QStringLiteral("宮崎県");
        const QString none;
        // At x = 20 mm, y = 30 mm: 1134 / 1701 twips; 13 mm further right 1871 twips.
        QTest::newRow("n = 1 prints picture 0") << none << "pict" << "1" << "0/0/1" << true
            << QStringList{"P pict_0.bmp 1134 1701"} << 30.0;
        QTest::newRow("n = 0 prints nothing") << none << "pict" << "0" << "0/0/1" << true << QStringList{} << 30.0;
        QTest::newRow("n = -3 prints nothing") << none << "pict" << "-3" << "0/0/1" << true << QStringList{} << 30.0;
        // n = 2 asks for pict_1.bmp, one below n, which the test does not write.
        QTest::newRow("missing picture") << none << "pict" << "2" << "0/0/1" << false << QStringList{} << 30.0;
        // x is 20 + 1.5 = 21.5 mm, or 1219 twips. y is 30 × 1.02 = 30.6 mm, less 2 gives 28.6 mm,
        // or 1621 twips. The caller's y comes back as 30.6, stretched but without the offset.
        QTest::newRow("stretch scales y, offsets unstretched") << none << "pict" << "1" << "1.5/-2/1.02" << true
            << QStringList{"P pict_0.bmp 1219 1621"} << 30.6;
        QTest::newRow("stretch 0 counts as 1") << none << "pict" << "1" << "0/0/0" << true
            << QStringList{"P pict_0.bmp 1134 1701"} << 30.0;

        QTest::newRow("code 0 prints nothing") << none << "pict2" << "0" << "0/0/1" << true << QStringList{} << 30.0;
        QTest::newRow("code 3 prints annotation 2") << none << "pict2" << "3" << "0/0/1" << true
            << QStringList{"P PICT2_2.BMP 1134 1701"} << 30.0;
        QTest::newRow("code by its leading number") << none << "pict2" << "3:1" << "0/0/1" << true
            << QStringList{"P PICT2_2.BMP 1134 1701"} << 30.0;
        // An empty code is a failure, unlike code 0, which succeeds without drawing.
        QTest::newRow("empty code: no picture -1") << none << "pict2" << "" << "0/0/1" << false << QStringList{} << 30.0;
        QTest::newRow("annotation stretched") << none << "pict2" << "3" << "0/0/1.02" << true
            << QStringList{"P PICT2_2.BMP 1134 1735"} << 30.6;
        QTest::newRow("pair code outside Miyazaki") << "佐賀県" << "pict2" << "0:5" << "0/0/1" << false
            << QStringList{} << 30.0;

        QTest::newRow("pair") << miyazaki << "pict2" << "0:5" << "0/0/1" << true
            << QStringList{"P M_Left5.bmp 1134 1701", "P M_Right5.bmp 1871 1701"} << 30.0;
        QTest::newRow("pair swapped") << miyazaki << "pict2" << "1:5" << "0/0/1" << true
            << QStringList{"P M_Right5.bmp 1134 1701", "P M_Left5.bmp 1871 1701"} << 30.0;
        // The 13 mm step between the pictures is not stretched: 20 + 13 + 1.5 = 34.5 mm, or 1956
        // twips.
        QTest::newRow("pair calibrated") << miyazaki << "pict2" << "0:5" << "1.5/-2/1.02" << true
            << QStringList{"P M_Left5.bmp 1219 1621", "P M_Right5.bmp 1956 1621"} << 30.6;
        // Only 0 and 1 give an order; 2 draws nothing yet succeeds, while a part that is not a
        // number fails.
        QTest::newRow("swap part 2") << miyazaki << "pict2" << "2:5" << "0/0/1" << true << QStringList{} << 30.0;
        QTest::newRow("no swap part") << miyazaki << "pict2" << "5" << "0/0/1" << true << QStringList{} << 30.0;
        QTest::newRow("three parts") << miyazaki << "pict2" << "0:5:1" << "0/0/1" << true << QStringList{} << 30.0;
        QTest::newRow("swap part not a number") << miyazaki << "pict2" << "x:5" << "0/0/1" << false
            << QStringList{} << 30.0;
        // M_Right6.bmp exists but is not drawn, because the missing left picture, first in this
        // order, ends the pair.
        QTest::newRow("first of pair missing") << miyazaki << "pict2" << "0:6" << "0/0/1" << false
            << QStringList{} << 30.0;
        // The left picture is already drawn when the right one is found missing, so a failed call
        // can leave output behind.
        QTest::newRow("second of pair missing") << miyazaki << "pict2" << "0:7" << "0/0/1" << false
            << QStringList{"P M_Left7.bmp 1134 1701"} << 30.0;
    }
    void pictures()
    {
        QFETCH(QString, ken);
        QFETCH(QString, proc);
        QFETCH(QString, code);
        QFETCH(QString, hosei);
        QFETCH(bool, ok);
        QFETCH(QStringList, expected);
        QFETCH(double, yAfter);

        TempDataRoot root;
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // M_Left6.bmp and M_Right7.bmp must stay out of this list, as the rows 0:6 and 0:7 depend
        // on their absence.
        for (const char* name : {"pict_0.bmp", "PICT2_2.BMP", "M_Left5.bmp", "M_Right5.bmp", "M_Right6.bmp",
                                 "M_Left7.bmp"})
            QVERIFY(image.save(root.file(QStringLiteral("pict/") + QString::fromLatin1(name)), "BMP"));
        SharedState& state = SharedState::get();
        state.setKen(ken);
        RecordingPrintDevice device;
        device.setCalibration(TestFixture::printHosei(hosei));
        float y = 30;

        // y goes in as the position and comes back changed by the call, so it is checked along
        // with the result.
        const bool result = proc == QLatin1String("pict") ? PictPrintProc(device, code.toInt(), 20, y)
                                                          : Pict2PrintProc(device, code, 20, y);
        QCOMPARE(result, ok);
        const QString mismatch = RecordedOps::mismatch(device, expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // y is a float, so 30 × 1.02 does not equal the double 30.6 exactly and needs a tolerance.
        QVERIFY(qAbs(y - yAfter) < 1e-4);
    }
};

NOLVARI_TEST(PictPrintProcTest)
#include "PictPrintProcTest.moc"
