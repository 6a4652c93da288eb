/*
 * Prints texts and circles through MojiPrintProc and MojiCircleProc onto a recording device and
 * compares the record with expected operations in twips, 56.7 to the millimetre. Expected
 * operations are strings: "T text x y size", "C x y radius width" and "L x1 y1 x2 y2 width". The
 * outcome depends on more than the arguments: SharedState holds the prefecture, the Mie paper
 * choice and the digit pen width, while the calibration sits on the device, so both have to be set
 * before printing. MojiInkApartSize is checked separately for the size it returns. A last test
 * prints to a real PDF and measures where the words landed.
 */
#include "PdfWords.h"
#include "RecordedOps.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/FontSetup.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"

#include "ui/common/QtPrintDevice.h"

#include <QtTest>
#include <cmath>

namespace {

// A glyph written as chains "x,y x,y ... | x,y ..." (a lone point "cx,y" is a circle of 50 twips)
// as the operations it draws at an anchor.
QStringList glyphOps(const QString& strokes, QPoint at, int width)
{
    // For example "c50,100 | 95,140 80,185 30,230" at (1086, 1606) with width 10 gives "C 1136
    // 1706 50 10", "L 1181 1746 1166 1791 10" and "L 1166 1791 1116 1836 10". An empty string
    // gives an empty list, which the digit rows use to expect that nothing is drawn.
    QStringList ops;
    for (const QString& stroke : strokes.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        QList<QPoint> points;
        // Taken by value because remove() below edits the string in place; the circle mark has to
        // be read before it is stripped.
        for (QString p : stroke.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool circle = p.startsWith(QLatin1Char('c'));
            const QStringList xy = p.remove(QLatin1Char('c')).split(QLatin1Char(','));
            const QPoint point = at + QPoint(xy.at(0).toInt(), xy.at(1).toInt());
            if (circle)
                ops.append(QStringLiteral("C %1 %2 50 %3").arg(point.x()).arg(point.y()).arg(width));
            points.append(point);
        }
        // n points make n - 1 lines, so the lone point of a circle adds no line of its own. The
        // order of the operations is that of the chains in the string.
        for (qsizetype i = 1; i < points.size(); ++i)
            ops.append(QStringLiteral("L %1 %2 %3 %4 %5").arg(points.at(i - 1).x()).arg(points.at(i - 1).y())
                           .arg(points.at(i).x()).arg(points.at(i).y()).arg(width));
    }
    return ops;
}

// A circle of the item, none for a text.
using Circle = std::optional<ChoiceCircle>;

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the slot of the same name ending
// in _data, once per row. A renamed test therefore needs its data slot renamed with it.
class MojiPrintProcTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a prefecture
    // or pen width set by one row cannot leak into the next.
    void init() { SharedState::reset(); }

    // The values of a row are streamed in the order of the addColumn calls, and items() fetches
    // them by name with the same type; a new column needs a value in all rows and a matching
    // QFETCH.
    void items_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("hosei");
        QTest::addColumn<int>("mieSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MojiFont::Number>("font");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<PrintAlign>("align");
        // Chooses the procedure under test as well: a row with a circle goes to MojiCircleProc,
        // and its text and cleaned columns are then not compared.
        QTest::addColumn<Circle>("circle");   // none: a text
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QStringList>("expected");
        // The pen width starts at 2 in items(), so 1 here means the procedure set it and 2 means
        // it returned without touching it.
        QTest::addColumn<int>("widthAfter");

        const QString none;
        const QString mie = QStringLiteral("三重県");
        const MojiFont::Number g = MojiFont::Gothic;
        const MojiFont::Number m = MojiFont::Mincho;
        // The first name has no initialiser and so is an empty optional, the mark of a text row.
        const Circle text, small = ChoiceCircle::Small, large = ChoiceCircle::Large, fine = ChoiceCircle::Fine;
        // Size 10 everywhere: the shift up is 10/6 mm, a half-width character 10/6 mm wide.
        QTest::newRow("calibration 0/0/1")
            << none << "0/0/1" << 1 << "AB" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "AB" << QStringList{"T AB 1134 1606 10"} << 1;
        // x is (20 + 1.5) * 56.7 = 1219.05, floored to 1219 and not stretched. y is (30 - 2 -
        // 10/6) * 56.7 = 1493.1, floored to 1493, then times 1.02 = 1522.86, rounded to 1523. The
        // stretch thus covers the offset and the shift up too, but only vertically.
        QTest::newRow("offsets, whole value stretched")
            << none << "1.5/-2/1.02" << 1 << "AB" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "AB" << QStringList{"T AB 1219 1523 10"} << 1;
        // Used literally, a stretch of 0 would put all texts at y 0; the row expects the same
        // place as with 1.
        QTest::newRow("stretch 0 counts as 1")
            << none << "0/0/0" << 1 << "AB" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "AB" << QStringList{"T AB 1134 1606 10"} << 1;
        // A right-aligned text ends at the point by its width in its face, a centred one has its
        // middle there (x 20 mm = 1134 twips; the offset 1.5 mm adds 85.05 twips).
        const double w = FontSetup::textWidthTwips(MojiFont::face(MojiFont::Gothic), 10, false, false, QStringLiteral("AB牛乳"));
        // Floors the finished sum once. Flooring the point and the width separately could end up
        // one twip away.
        const auto at = [](double twips) { return QStringLiteral("T AB牛乳 %1 1606 10").arg(std::floor(twips)); };
        QTest::newRow("right")
            << none << "0/0/1" << 1 << "AB牛乳" << g << 20.0 << 30.0 << PrintAlign::Right << text
            << true << "AB牛乳" << QStringList{at(1134 - w)} << 1;
        QTest::newRow("centred")
            << none << "0/0/1" << 1 << "AB牛乳" << g << 20.0 << 30.0 << PrintAlign::Centre << text
            << true << "AB牛乳" << QStringList{at(1134 - w / 2)} << 1;
        // The offset moves the end point before the width is taken off, so the text still ends at
        // the calibrated point.
        QTest::newRow("right, offset 1.5")
            << none << "1.5/0/1" << 1 << "AB牛乳" << g << 20.0 << 30.0 << PrintAlign::Right << text
            << true << "AB牛乳" << QStringList{at(1134 + 85.05 - w)} << 1;
        QTest::newRow("centred, offset 1.5")
            << none << "1.5/0/1" << 1 << "AB牛乳" << g << 20.0 << 30.0 << PrintAlign::Centre << text
            << true << "AB牛乳" << QStringList{at(1134 + 85.05 - w / 2)} << 1;
        // Two digits are no single drawn digit, so the box prints them as text. Its anchor also
        // moves left by 10/12 mm: (20 - 0.8333) * 56.7 = 1086.75, floored to 1086.
        QTest::newRow("digit box, not a drawn digit")
            << none << "0/0/1" << 1 << "12" << g << 20.0 << 30.0 << PrintAlign::DigitBox << text
            << true << "12" << QStringList{"T 12 1086 1606 10"} << 1;
        // This alignment has no shift up: y stays 30 * 56.7 = 1701 instead of 1606.
        QTest::newRow("other alignment: top-left at the point")
            << none << "0/0/1" << 1 << "AB" << m << 20.0 << 30.0 << PrintAlign::Spread << text
            << true << "AB" << QStringList{"T AB 1134 1701 10"} << 1;
        // -10 mm is nominally -567 twips. The expected -568 shows that a product just beyond it is
        // floored downwards; cutting towards zero would give -567.
        QTest::newRow("floor below zero")
            << none << "0/0/1" << 1 << "AB" << g << -10.0 << 30.0 << PrintAlign::Left << text
            << true << "AB" << QStringList{"T AB -568 1606 10"} << 1;
        // (30.02 - 10/6) * 56.7 = 1607.6 floors to 1607, and 1607 * 1.5 = 2410.5 lies exactly
        // between two twips. Rounding half to even gives 2410, rounding half up would give 2411.
        QTest::newRow("stretched half goes to even")
            << none << "0/0/1.5" << 1 << "AB" << g << 20.0 << 30.02 << PrintAlign::Left << text
            << true << "AB" << QStringList{"T AB 1134 2410 10"} << 1;
        // The prefecture alone does not turn a digit into strokes; the digit box alignment is
        // needed as well, see digits_data().
        QTest::newRow("Miyazaki, left aligned digit is text")
            << "宮崎県" << "0/0/1" << 1 << "7" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "7" << QStringList{"T 7 1134 1606 10"} << 1;

        // Neither offset nor stretch applies to this size: the centre stays at 20 * 56.7 and 30 *
        // 56.7. The radius 79.38 is 1.4 mm.
        QTest::newRow("fine circle ignores calibration")
            << none << "1.5/-2/1.02" << 1 << "" << g << 20.0 << 30.0 << PrintAlign::Left << fine
            << true << "" << QStringList{"C 1134 1701 79.38 3"} << 1;
        // A circle takes the calibration of a text but no shift up: (30 - 2) * 56.7 = 1587.6,
        // floored to 1587, times 1.02 = 1618.74, so 1619. The radius is 2 mm.
        QTest::newRow("small circle calibrated")
            << none << "1.5/-2/1.02" << 1 << "" << g << 20.0 << 30.0 << PrintAlign::Left << small
            << true << "" << QStringList{"C 1219 1619 113.4 3"} << 1;
        // The radius is 5 mm here and 3 mm (170.1 twips) in the Tottori and Mie rows below. Mie
        // also draws with a pen of 5 instead of 3, for the small circle too.
        QTest::newRow("large circle elsewhere")
            << none << "0/0/1" << 1 << "" << g << 20.0 << 30.0 << PrintAlign::Left << large
            << true << "" << QStringList{"C 1134 1701 283.5 3"} << 1;
        QTest::newRow("large circle Tottori")
            << "鳥取県" << "0/0/1" << 1 << "" << g << 20.0 << 30.0 << PrintAlign::Left << large
            << true << "" << QStringList{"C 1134 1701 170.1 3"} << 1;
        QTest::newRow("large circle Mie")
            << mie << "0/0/1" << 1 << "" << g << 20.0 << 30.0 << PrintAlign::Left << large
            << true << "" << QStringList{"C 1134 1701 170.1 5"} << 1;
        QTest::newRow("small circle Mie")
            << mie << "0/0/1" << 1 << "" << g << 20.0 << 30.0 << PrintAlign::Left << small
            << true << "" << QStringList{"C 1134 1701 113.4 5"} << 1;
        // With the paper choice at -1 Mie prints as if the calibration were 0/0/1. The next rows
        // hold both halves of that condition: Mie with 0 is calibrated, and so is -1 outside Mie.
        QTest::newRow("Mie A4 ignores calibration")
            << mie << "1.5/-2/1.02" << -1 << "AB" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "AB" << QStringList{"T AB 1134 1606 10"} << 1;
        QTest::newRow("Mie A4 circle ignores calibration")
            << mie << "1.5/-2/1.02" << -1 << "" << g << 20.0 << 30.0 << PrintAlign::Left << large
            << true << "" << QStringList{"C 1134 1701 170.1 5"} << 1;
        QTest::newRow("Mie B4 calibrated")
            << mie << "1.5/-2/1.02" << 0 << "AB" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "AB" << QStringList{"T AB 1219 1523 10"} << 1;
        QTest::newRow("A4 choice outside Mie")
            << none << "1.5/-2/1.02" << -1 << "AB" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "AB" << QStringList{"T AB 1219 1523 10"} << 1;

        // Nothing is drawn, yet the call succeeds and still sets the pen width to 1, unlike the
        // skipped text of the next row.
        QTest::newRow("empty text")
            << none << "0/0/1" << 1 << "" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "" << QStringList{} << 1;
        // This exact text is reported as printed and returned unchanged, but the procedure leaves
        // before it sets the pen width, which stays 2.
        QTest::newRow("点数外入力 skipped, width kept")
            << none << "0/0/1" << 1 << "点数外入力" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "点数外入力" << QStringList{} << 2;
        // The text is compared for skipping before its blanks are trimmed, so a leading blank is
        // enough to get it printed. Trimming first would change this row.
        QTest::newRow("点数外入力 after a blank is printed")
            << none << "0/0/1" << 1 << " 点数外入力" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "点数外入力" << QStringList{"T 点数外入力 1134 1606 10"} << 1;
        QTest::newRow("blanks trimmed")
            << none << "0/0/1" << 1 << " 12 " << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "12" << QStringList{"T 12 1134 1606 10"} << 1;
        // Line breaks are taken out inside the text as well, not only at its ends, and leave no
        // blank behind.
        QTest::newRow("CR LF removed")
            << none << "0/0/1" << 1 << "A\r\nB" << g << 20.0 << 30.0 << PrintAlign::Left << text
            << true << "AB" << QStringList{"T AB 1134 1606 10"} << 1;

        // 600 * 56.7 = 34020 exceeds 32767, the largest signed 16-bit value. The call fails before
        // drawing or setting the pen width, but the result still carries the cleaned text.
        QTest::newRow("x beyond 16 bits")
            << none << "0/0/1" << 1 << "AB" << g << 600.0 << 30.0 << PrintAlign::Left << text
            << false << "AB" << QStringList{} << 2;
        QTest::newRow("y beyond 16 bits")
            << none << "0/0/1" << 1 << "AB" << g << 20.0 << 600.0 << PrintAlign::Left << small
            << false << "AB" << QStringList{} << 2;
        // The position fits before the stretch, (300 - 10/6) * 56.7 = 16915, and only the doubled
        // 33830 is too large, so the range has to be checked on the stretched value.
        QTest::newRow("stretch beyond 16 bits")
            << none << "0/0/2" << 1 << "AB" << g << 20.0 << 300.0 << PrintAlign::Left << text
            << false << "AB" << QStringList{} << 2;
    }
    void items()
    {
        QFETCH(QString, ken);
        QFETCH(QString, hosei);
        QFETCH(int, mieSize);
        QFETCH(QString, text);
        QFETCH(MojiFont::Number, font);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(PrintAlign, align);
        QFETCH(Circle, circle);
        QFETCH(bool, ok);
        QFETCH(QString, cleaned);
        QFETCH(QStringList, expected);
        QFETCH(int, widthAfter);

        SharedState::get().setKen(ken);
        SharedState::get().MieSizeOpKioku = mieSize;
        RecordingPrintDevice device;
        // The calibration belongs to the device and has to be in place before the call, which
        // reads it while placing the item.
        device.setCalibration(TestFixture::printHosei(hosei));
        // Width 2 and a dotted line are values the procedures do not leave behind after drawing,
        // so the checks at the end can tell a setting that was made from one that was merely
        // inherited.
        device.setLineWidth(2);
        device.setLineStyle(PrintDevice::Dot);

        if (circle) {
            QCOMPARE(MojiCircleProc(device, float(x), float(y), *circle), ok);
        } else {
            const MojiPrintResult printed = MojiPrintProc(device, text, 10, font, float(x), float(y), align);
            QCOMPARE(printed.ok, ok);
            QCOMPARE(printed.text, cleaned);
        }
        const QString mismatch = RecordedOps::mismatch(device, expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(device.lineWidth(), widthAfter);
        // The device was left dotted above, so a solid circle shows that MojiCircleProc sets the
        // style itself. Rows without a circle pass through here with nothing to check.
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Circle))
            QCOMPARE(op.lineStyle, int(PrintDevice::Solid));
    }

    // The one rule by which lines are made smaller to keep their ink apart (MojiInkApartSize): a
    // descender over a line of kanji at a close pitch makes the lines smaller, a blank line between
    // them has no ink, the line below the lines counts, and no size goes below the floor whatever
    // size the lines start from (a slot's scaled size is no whole tenth).
    void inkApartSize_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<float>("size");
        QTest::addColumn<float>("pitch");
        QTest::addColumn<QString>("below");
        // A word instead of a number, because the exact reduced size depends on the ink of the
        // installed font.
        QTest::addColumn<QString>("expected");   // "size", "smaller" or "floor"
        const QString kanji = QStringLiteral("初診料");
        QTest::newRow("kanji far apart") << QStringList{kanji, kanji} << 8.8f << 4.0f << QString() << "size";
        QTest::newRow("descender over kanji") << QStringList{QStringLiteral("gy(q)"), kanji} << 8.8f << 2.9f
                                              << QString() << "smaller";
        // Same size and pitch as the row before; the line of blanks puts the two inked lines two
        // pitches apart, so nothing has to shrink.
        QTest::newRow("a blank line between") << QStringList{QStringLiteral("gy(q)"), QStringLiteral("  "), kanji}
                                              << 8.8f << 2.9f << QString() << "size";
        QTest::newRow("alone") << QStringList{QStringLiteral("gy(q)")} << 8.8f << 2.9f << QString() << "size";
        // The same single line keeps its size in the row above; only the kanji passed as the line
        // below make it smaller.
        QTest::newRow("the line below counts") << QStringList{QStringLiteral("gy(q)")} << 8.8f << 2.9f << kanji
                                               << "smaller";
        // Going down in tenths, 6.03 would be followed by 5.93 and step over 6; the result has to
        // be the floor itself.
        QTest::newRow("from a size of no whole tenth") << QStringList{QStringLiteral("gy(q)"), kanji} << 6.03f << 0.5f
                                                       << QString() << "floor";
    }
    void inkApartSize()
    {
        QFETCH(QStringList, lines);
        QFETCH(float, size);
        QFETCH(float, pitch);
        QFETCH(QString, below);
        QFETCH(QString, expected);
        constexpr float Floor = 6;
        const float fitted = MojiInkApartSize(lines, MojiFont::Mincho, size, pitch, 0.1f, Floor, below, size);
        // The first two outcomes are compared as exact values. The last one only needs a real
        // reduction and admits the floor itself as a result.
        if (expected == QStringLiteral("size"))
            QCOMPARE(fitted, size);
        else if (expected == QStringLiteral("floor"))
            QCOMPARE(fitted, Floor);
        else
            QVERIFY2(fitted < size && fitted >= Floor, qPrintable(QString::number(double(fitted))));
    }

    // The calibration is the device's: the shared one, whatever it holds, moves nothing.
    void calibrationOfTheDevice()
    {
        // Far from neutral on purpose: if the shared values were used, the plain text would miss x
        // 20 by 9 mm and fail below.
        SharedState::get().PrintHosei = {9, 9, 2};
        RecordingPrintDevice plain, moved;
        // The plain device gets no calibration, so the distance between the two texts is the
        // effect of setCalibration alone.
        moved.setCalibration({1.5f, -2, 1});
        MojiPrintProc(plain, QStringLiteral("AB"), 10, MojiFont::Gothic, 20, 30, PrintAlign::Left);
        MojiPrintProc(moved, QStringLiteral("AB"), 10, MojiFont::Gothic, 20, 30, PrintAlign::Left);
        const RecordingPrintDevice::Op* a = plain.findText(QStringLiteral("AB"));
        const RecordingPrintDevice::Op* b = moved.findText(QStringLiteral("AB"));
        // findText() returns a pointer that may be null, so both are checked before they are read.
        QVERIFY(a && b);
        // Positions are floored to whole twips of about 0.018 mm, which the tolerances here and
        // below have to allow for.
        QVERIFY(qAbs(a->xMm() - 20) < 0.02);
        QVERIFY(qAbs(b->xMm() - a->xMm() - 1.5) < 0.03);
        // The offset of -2 mm moves the text up, so the difference b - a is -2 and adding 2 brings
        // it to zero.
        QVERIFY(qAbs(b->yMm() - a->yMm() + 2) < 0.03);
    }

    void fontOfText_data()
    {
        QTest::addColumn<MojiFont::Number>("font");
        QTest::addColumn<QString>("name");
        QTest::newRow("gothic") << MojiFont::Gothic << "ＭＳ Ｐゴシック";
        QTest::newRow("mincho") << MojiFont::Mincho << "ＭＳ Ｐ明朝";
    }
    void fontOfText()
    {
        QFETCH(MojiFont::Number, font);
        QFETCH(QString, name);
        RecordingPrintDevice device;
        // Set beforehand so that the last two checks show MojiPrintProc switching both off; on a
        // fresh device they could pass without that.
        device.setFontBold(true);
        device.setFontItalic(true);
        QVERIFY(MojiPrintProc(device, QStringLiteral("家畜"), 10.5f, font, 20, 30, PrintAlign::Left));
        const RecordingPrintDevice::Op* op = device.findText(QStringLiteral("家畜"));
        QVERIFY(op);
        QCOMPARE(op->fontName, name);
        // The half point has to survive; a size cut to a whole number would give 10.
        QCOMPARE(op->fontSize, 10.5);
        QVERIFY(!op->bold);
        QVERIFY(!op->italic);
    }

    void digits_data()
    {
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("text");
        // Points are twips relative to the anchor, in the notation of glyphOps(). An empty value
        // with printed false means that the call succeeds and draws nothing.
        QTest::addColumn<QString>("strokes");  // the glyph drawn; empty: none
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("printed");     // the text itself printed

        const QString miyazaki = QStringLiteral("宮崎県");
        const PrintAlign box = PrintAlign::DigitBox;
        const PrintAlign shifted = PrintAlign::LeftShifted;
        // Seven points, hence six lines; the first runs from (1102, 1655) to (1102, 1623) once the
        // anchor (1086, 1606) is added.
        const QString seven = QStringLiteral("16,49 16,17 146,17 114,66 98,98 82,147 82,196");
        const QString four = QStringLiteral("16,16 16,162 129,162 | 81,16 81,210");
        const QString zero = QStringLiteral("65,16 97,16 129,32 145,64 145,161 129,193 97,209 65,209 "
                                            "33,193 17,161 17,64 33,32 65,16");
        QTest::newRow("Miyazaki 7") << box << miyazaki << "7" << seven << 7 << false;
        QTest::newRow("Miyazaki 7 between blanks") << box << miyazaki << " 7 " << seven << 7 << false;
        // Miyazaki goes by the numeric value, so "4.0" is drawn as 4. Elsewhere "4.0" is not a
        // single digit and is printed as text, see the row further down.
        QTest::newRow("Miyazaki 4.0") << box << miyazaki << "4.0" << four << 7 << false;
        // Text that is no number counts as 0 in a Miyazaki digit box, so a letter gets the glyph
        // of zero.
        QTest::newRow("Miyazaki letter is 0") << box << miyazaki << "A" << zero << 7 << false;
        // 10, -1 and 0.5 are numbers but no single digit: neither a glyph nor the text appears,
        // and the call still reports success.
        QTest::newRow("Miyazaki 10") << box << miyazaki << "10" << "" << 7 << false;
        QTest::newRow("Miyazaki -1") << box << miyazaki << "-1" << "" << 7 << false;
        QTest::newRow("Miyazaki 0.5") << box << miyazaki << "0.5" << "" << 7 << false;
        // Outside Miyazaki another set of glyphs is used, drawn with a pen of 10 although OcrWidth
        // is 7 in these rows too.
        QTest::newRow("stroke 4") << box << "大分県" << "4" << "50,50 -15,175 120,175 | 65,120 65,230" << 10 << false;
        QTest::newRow("stroke 6") << box << "大分県" << "6" << "70,50 32,85 5,130 | c50,175" << 10 << false;
        QTest::newRow("stroke 9") << box << "" << "9" << "c50,100 | 95,140 80,185 30,230" << 10 << false;
        QTest::newRow("4.0 printed") << box << "大分県" << "4.0" << "" << 10 << true;
        QTest::newRow("14 printed") << box << "大分県" << "14" << "" << 10 << true;
        // A shifted text is a text wherever it prints: the post-mortem's values, a drawn frame's labels.
        QTest::newRow("Miyazaki, shifted 7") << shifted << miyazaki << "7" << "" << 7 << true;
        QTest::newRow("Miyazaki, shifted name") << shifted << miyazaki << "山本一郎" << "" << 7 << true;
        QTest::newRow("shifted 4") << shifted << "大分県" << "4" << "" << 10 << true;
    }
    void digits()
    {
        QFETCH(PrintAlign, align);
        QFETCH(QString, ken);
        QFETCH(QString, text);
        QFETCH(QString, strokes);
        QFETCH(int, width);
        QFETCH(bool, printed);
        SharedState::get().setKen(ken);
        // Only the Miyazaki glyphs take their pen from here. The value differs from the 10 of the
        // other glyphs, so the recorded width tells which rule was applied.
        SharedState::get().Hand.OcrWidth = 7;
        RecordingPrintDevice device;

        QVERIFY(MojiPrintProc(device, text, 10, MojiFont::Gothic, 20, 30, align));
        // Size 10 in a digit box or shifted: the anchor moves 10/12 mm left and 10/6 mm up.
        QStringList expected = glyphOps(strokes, QPoint(1086, 1606), width);
        // A printed text replaces the glyph list altogether, so a row with both a text and strokes
        // on the device would fail.
        if (printed)
            expected = QStringList{QStringLiteral("T %1 1086 1606 10").arg(text.trimmed())};
        const QString mismatch = RecordedOps::mismatch(device, expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // The pen is back at 1 after a glyph drawn with 7 or 10, and also where nothing was drawn.
        QCOMPARE(device.lineWidth(), 1);
    }

    void ocrWidthBelowOneFails()
    {
        SharedState::get().setKen(QStringLiteral("宮崎県"));
        // The digit box would draw a 7 with this pen in Miyazaki. A width of 0 makes the call fail
        // before the first stroke, so no part of the glyph is recorded.
        SharedState::get().Hand.OcrWidth = 0;
        RecordingPrintDevice device;
        QVERIFY(!MojiPrintProc(device, QStringLiteral("7"), 10, MojiFont::Gothic, 20, 30, PrintAlign::DigitBox));
        QVERIFY(device.ops.isEmpty());
    }

    // Items printed to a PDF land where the primitive put them and read back as printed.
    void pdfItemsLandWherePlaced()
    {
        // The words are read back with an external tool; without it the test is reported as
        // skipped, not failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // Declared before the device, so it is destroyed after it and the directory outlasts the
        // printing and the reading.
        TempDataRoot root;
        const QString pdf = root.path() + QStringLiteral("/items.pdf");
        auto device = QtPrintDevice::toPdf(pdf);
        // Only an x offset, so the vertical positions expected below come from the shift up alone.
        device->setCalibration({1.5f, 0, 1});
        QVERIFY(MojiPrintProc(*device, QStringLiteral("家畜共済"), 12, MojiFont::Mincho, 40, 50, PrintAlign::Left));
        QVERIFY(MojiPrintProc(*device, QStringLiteral("12345"), 10, MojiFont::Gothic, 100, 80, PrintAlign::Right));
        QVERIFY(MojiPrintProc(*device, QStringLiteral("診断書"), 14, MojiFont::Gothic, 60, 100, PrintAlign::Centre));
        QVERIFY(MojiCircleProc(*device, 60, 100, ChoiceCircle::Small));
        // Ends the document before it is read back; the PDF cannot be measured until it is
        // complete.
        QVERIFY(device->endDoc());

        // Where each word lands on the page: the left-aligned one starts at x + offset, the
        // right-aligned one ends there, the centred one has its middle there; tops at y - size / 6.
        QMap<QString, QRectF> boxes;
        // Keyed by the text, so the printed words have to differ from one another: of two equal
        // words only the later box would remain.
        for (const PdfWords::Word& word : PdfWords::boxesMm(pdf))
            boxes.insert(word.text, word.box);
        // The first row is worked out already: 40 + 1.5 = 41.5 and 50 - 12 / 6 = 48. The others
        // show the same sum with their own sizes.
        const struct { const char* text; double x, y; PrintAlign align; } items[] = {
            {"家畜共済", 41.5, 48.0, PrintAlign::Left},
            {"12345", 100 + 1.5, 80 - 10.0 / 6, PrintAlign::Right},
            {"診断書", 60 + 1.5, 100 - 14.0 / 6, PrintAlign::Centre},
        };
        for (const auto& item : items) {
            const QString text = QString::fromUtf8(item.text);
            QVERIFY2(boxes.contains(text), qPrintable(text));
            const QRectF box = boxes.value(text);
            // Picks the edge that the alignment fixes. Left, right and middle are compared in
            // turn, so no width of a text has to be known here.
            const double x = item.align == PrintAlign::Left ? box.left() : item.align == PrintAlign::Right ? box.right() : box.center().x();
            QVERIFY2(qAbs(x - item.x) < 0.3, qPrintable(QStringLiteral("%1 at %2").arg(text).arg(x)));
            QVERIFY2(qAbs(box.top() - item.y) < 1.0, qPrintable(text));
        }
    }
};

// Stands outside the class, which has to be complete here. The moc include after it is needed
// because a class with Q_OBJECT is defined in a .cpp file.
NOLVARI_TEST(MojiPrintProcTest)
#include "MojiPrintProcTest.moc"
