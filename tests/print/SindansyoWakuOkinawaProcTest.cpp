/*
 * Prints the Okinawa form onto a recording device and compares the recorded lines, texts and
 * circles with fixed counts, positions in millimetres, widths and styles. Each check starts from a
 * fresh device filled by one helper, which returns it by value, so no recorded drawing carries
 * over between tests. Qt Test runs init before every test function and data row, which puts the
 * global state back first. Several checks pick a line by its index, so they depend on the drawing
 * order as well as on the result.
 */
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/mie_saga_okinawa/SindansyoWakuOkinawaProc.h"

#include <QtTest>

namespace {

using Kind = RecordingPrintDevice::Kind;

// The page index counts from zero: page 1 of 3 pages prints "No. 2/3". The defaults draw a single
// page without calibration.
RecordingPrintDevice drawnOkinawa(int page = 0, int pages = 1, const PrintHoseiInfo& calibration = {})
{
    RecordingPrintDevice device;
    // Set before print, so that the calibration is in force while the form is drawn.
    device.setCalibration(calibration);
    SindansyoWakuOkinawaProc::print(device, page, pages);
    return device;
}

} // namespace

class SindansyoWakuOkinawaProcTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // 92 rules: the outline 8 wide, the three main dividers 3, the rest 1, nine of them dotted;
    // 140 labels and the page number; the two circles 1 wide.
    void rulesLabelsCircles()
    {
        const RecordingPrintDevice device = drawnOkinawa();
        const auto lines = device.ofKind(Kind::Line);
        QCOMPARE(lines.size(), 92);
        int dotted = 0;
        for (int i = 0; i < lines.size(); ++i) {
            // The index stands for the drawing order: 0 to 7 are 8 wide, 8 to 10 are 3 wide, 11 to
            // 91 are 1 wide. A rule inserted early shifts all later ones and fails here.
            QCOMPARE(lines.at(i).lineWidth, i < 8 ? 8 : i < 11 ? 3 : 1);
            dotted += lines.at(i).lineStyle == PrintDevice::Dot ? 1 : 0;
        }
        QCOMPARE(dotted, 9);
        QCOMPARE(lines.at(11).lineStyle, int(PrintDevice::Dot));             // the first treatment column
        QVERIFY(qAbs(lines.first().xMm() - 21) < 0.01 && qAbs(lines.first().x2Mm() - 137) < 0.01);
        // The dotted rules must not leave their style behind on the device.
        QCOMPARE(device.lineStyle(), int(PrintDevice::Solid));
        // The words of the dates, the T.P.R. line and the articles print apart, each at its place.
        QCOMPARE(device.ofKind(Kind::Text).size(), 170);
        for (const char* word : {"T.", "P.", "R."}) {
            int n = 0;
            // Compares whole texts, so a single "T.P.R." would count for none of the three.
            for (const auto& op : device.ofKind(Kind::Text))
                n += op.text == QString::fromUtf8(word) ? 1 : 0;
            QCOMPARE(n, 5);
        }
        const auto circles = device.ofKind(Kind::Circle);
        QCOMPARE(circles.size(), 2);
        PRINT_VERIFY(hasCircle(device, 1, 48.5, 180, 3));
        PRINT_VERIFY(hasCircle(device, 1, 125.5, 176, 1.6));
        for (const auto& c : circles)
            QCOMPARE(c.lineWidth, 1);
        PRINT_VERIFY(hasItem(device, "病 傷 事 故 診 断 書", 1, 14, PrintAlign::LeftShifted, 33, 16));
        QCOMPARE(device.findText("病 傷 事 故 診 断 書")->fontName, QStringLiteral("ＭＳ Ｐゴシック"));
        PRINT_VERIFY(hasItem(device, "（除初診料）", 1, 6.2, PrintAlign::LeftShifted, 243, 194.5));
    }

    // Qt Test pairs this with pageNumber by the _data suffix; column names and types must match
    // the QFETCH lines.
    void pageNumber_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("text");
        QTest::newRow("one page") << 0 << 1 << "No.";
        QTest::newRow("2 of 3") << 1 << 3 << "No. 2/3";
    }
    void pageNumber()
    {
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(QString, text);
        PRINT_VERIFY(hasItem(drawnOkinawa(page, pages), text, 1, 8.2, PrintAlign::LeftShifted, 251, 4.5));
    }

    // A stretch moves the labels down, not the rules and circles; the offsets move all alike.
    void calibration()
    {
        RecordingPrintDevice device = drawnOkinawa(0, 1, TestFixture::printHosei("0/0/1.2"));
        QVERIFY(qAbs(device.ofKind(Kind::Line).first().yMm() - 24) < 0.01);
        PRINT_VERIFY(hasCircle(device, 1, 48.5, 180, 3));
        // Shows only that the label has left y 180, not how far it moved.
        PRINT_VERIFY(!hasItem(device, "指定", 1, 9.3, PrintAlign::LeftShifted, 46, 180));
        // Moves everything 3 right and 4 down without stretch: the first rule goes from 21, 24 to
        // 24, 28.
        device = drawnOkinawa(0, 1, TestFixture::printHosei("3/4/0"));
        QVERIFY(qAbs(device.ofKind(Kind::Line).first().xMm() - 24) < 0.01);
        QVERIFY(qAbs(device.ofKind(Kind::Line).first().yMm() - 28) < 0.01);
        PRINT_VERIFY(hasCircle(device, 1, 51.5, 184, 3));
        PRINT_VERIFY(hasItem(device, "指定", 1, 9.3, PrintAlign::LeftShifted, 49, 184));
    }
};

NOLVARI_TEST(SindansyoWakuOkinawaProcTest)
#include "SindansyoWakuOkinawaProcTest.moc"
