/*
 * Checks the routines that align, spread, wrap, fit and circle items on a printed form by running
 * them on a device that records each drawing operation. A data table gives the inputs and the
 * expected outcome, the routine runs on a fresh device, and the recorded twips are turned into
 * page millimetres for comparison. The aligned, spread, fitted and circled items share one form
 * offset, so an origin or calibration left out shows as a wrong place. Texts are measured again in
 * the face and size recorded with them, so expected ends and middles follow from what was drawn.
 */
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/CircleMarkProc.h"
#include "core/print/common/GyoWakeLines.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/TextWrapProc.h"

#include <QtTest>

namespace {

using Op = RecordingPrintDevice::Op;
const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString Mincho = QStringLiteral("ＭＳ Ｐ明朝");
// A form origin and a calibration, so that every position shows both were added.
const FormOffset Offset{13, 18, 0.5f, -0.25f};

// The offset's parts are added, so x 50 lands at 50 + 13 + 0.5 = 63.5 mm on the page. The numbers
// are written out here and in pageYmm, and have to change together with Offset.
double pageXmm(float x) { return x + 13 + 0.5; }
double pageYmm(float y) { return y + 18 - 0.25; }

// The width of a text in mm as the device measures it in the op's face and size.
double widthMm(const Op& op)
{
    // Measures on a device of its own, so the font that the tested routine left set cannot alter
    // the result. Face and size must both be set before textWidth is called.
    RecordingPrintDevice d;
    d.setFontName(op.fontName);
    d.setFontSize(op.fontSize);
    return d.textWidth(op.text) / PrintDevice::TwipsPerMm;
}

double middleMm(const Op& op)
{
    // The op's y is the top of the text in twips, so half the text height is added before
    // dividing. That makes lines of different sizes comparable by the y they are centred on.
    RecordingPrintDevice d;
    d.setFontName(op.fontName);
    d.setFontSize(op.fontSize);
    return (op.y + d.textHeight(op.text) / 2) / PrintDevice::TwipsPerMm;
}

} // namespace

// Qt Test runs a slot once for each row of the _data slot of the same name. QCOMPARE and QVERIFY
// leave the test function at the first failure, so checks on a list's size stand before the lines
// that index into it.
class DrawnFormTextTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { SharedState::reset(); }

    void alignments_data()
    {
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<QString>("text");
        // Where the text must start, centre or end (mm from x), by alignment.
        QTest::addColumn<QString>("anchor");
        QTest::newRow("starts at x") << PrintAlign::Left << "ABC" << "start";
        QTest::newRow("centred on x") << PrintAlign::Centre << "ABC" << "centre";
        QTest::newRow("ends at x") << PrintAlign::Right << "ABC" << "end";
        // With fewer than two characters left once the blanks are dropped there is no gap to share
        // out, so the text starts at x. It is drawn in one piece with its blanks.
        QTest::newRow("spread, one character: starts at x") << PrintAlign::Spread << "山" << "start";
        QTest::newRow("spread, one character left after the blanks") << PrintAlign::Spread << "　山" << "start";
        QTest::newRow("spread, nothing left after the blanks") << PrintAlign::Spread << " 　" << "start";
    }

    void alignments()
    {
        QFETCH(PrintAlign, align);
        QFETCH(QString, text);
        QFETCH(QString, anchor);
        RecordingPrintDevice d;
        PrintTextAlignProc(d, Gothic, 12, align, 25, text, 50, 100, Offset);
        const QList<Op> texts = d.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.size(), 1);
        const Op& op = texts.first();
        QCOMPARE(op.text, text);
        QCOMPARE(op.fontName, Gothic);
        QCOMPARE(op.fontSize, 12.0);
        // The distance from the text's left edge to its anchor. Added to the recorded x it must
        // give 63.5 mm for each alignment.
        const double shift = anchor == "start" ? 0 : anchor == "centre" ? widthMm(op) / 2 : widthMm(op);
        QVERIFY(qAbs(op.xMm() + shift - pageXmm(50)) < 0.001);
        QVERIFY(qAbs(middleMm(op) - pageYmm(100)) < 0.001);
    }

    void nothingPrinted_data()
    {
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<QString>("text");
        QTest::newRow("digit box") << PrintAlign::DigitBox << "ABC";
        QTest::newRow("shifted") << PrintAlign::LeftShifted << "ABC";
        QTest::newRow("right by bytes") << PrintAlign::RightBytes << "ABC";
        QTest::newRow("empty text, centred") << PrintAlign::Centre << "";
        QTest::newRow("empty text, spread") << PrintAlign::Spread << "";
    }

    void nothingPrinted()
    {
        QFETCH(PrintAlign, align);
        QFETCH(QString, text);
        RecordingPrintDevice d;
        PrintTextAlignProc(d, Mincho, 14, align, 25, text, 50, 100, Offset);
        QVERIFY(d.ops.isEmpty());
        // Face and size are set on the device even when nothing is drawn.
        QCOMPARE(d.fontName(), Mincho);
        QCOMPARE(d.fontSize(), 14.0);
    }

    void spread_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("groups");
        // Whether the last group ends at x + width (it falls one gap short per "。").
        QTest::addColumn<int>("kutenCount");
        QTest::newRow("name with a full-width blank") << "山田　太郎" << QStringList{"山", "田", "太", "郎"} << 0;
        QTest::newRow("half-width blanks") << "A B C" << QStringList{"A", "B", "C"} << 0;
        QTest::newRow("kuten glued") << "治癒。中止" << QStringList{"治", "癒。", "中", "止"} << 1;
        // A kuten joins the character before it. Here none comes before it, so it forms a group
        // and the last group reaches x + width in full.
        QTest::newRow("leading kuten is its own group") << "。治癒" << QStringList{"。", "治", "癒"} << 0;
    }

    void spread()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, groups);
        QFETCH(int, kutenCount);
        RecordingPrintDevice d;
        PrintTextAlignProc(d, Mincho, 10.5f, PrintAlign::Spread, 25, text, 40, 60, Offset);
        const QList<Op> ops = d.ofKind(RecordingPrintDevice::Kind::Text);
        QStringList printed;
        for (const Op& op : ops)
            printed.append(op.text);
        QCOMPARE(printed, groups);
        QVERIFY(qAbs(ops.first().xMm() - pageXmm(40)) < 0.001);
        // Equal gaps between consecutive groups.
        const double gap = ops.at(1).xMm() - (ops.at(0).xMm() + widthMm(ops.at(0)));
        for (qsizetype i = 2; i < ops.size(); ++i)
            QVERIFY(qAbs(ops.at(i).xMm() - (ops.at(i - 1).xMm() + widthMm(ops.at(i - 1))) - gap) < 0.001);
        const double end = ops.last().xMm() + widthMm(ops.last());
        // The gap is worked out as if a glued kuten still had one of its own. For 治癒。中止 the last
        // group therefore ends one gap before 40 + 25 = 65, and adding 1 × gap brings it to 78.5
        // mm on the page.
        QVERIFY2(qAbs(end + kutenCount * gap - pageXmm(40 + 25)) < 0.001, qPrintable(QString::number(end)));
        for (const Op& op : ops)
            QVERIFY(qAbs(middleMm(op) - pageYmm(60)) < 0.001);
    }

    void wrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty text") << "" << 20.0 << QStringList{""};
        // 山 at 10 pt is about 3.5 mm, wider than the 2 mm allowed, yet it gets a line to itself.
        // Each line has to take at least one character or the split could not advance.
        QTest::newRow("first character wider than width") << "山A" << 2.0 << QStringList{"山", "A"};
        // 10 pt: a full-width character is about 3.5 mm, so three fit under 11 mm; words break too.
        QTest::newRow("breaks inside words") << "あいうえおかき" << 11.0 << QStringList{"あいう", "えおか", "き"};
        QTest::newRow("not inside a number") << "あい1234" << 11.0 << QStringList{"あい", "1234"};
        // Three characters take about 10.6 mm and fit under 10.8, which would leave the full stop
        // to open the next line. The character before it moves down with it.
        QTest::newRow("no full stop starts a line") << "あいう。" << 10.8 << QStringList{"あい", "う。"};
    }

    void wrap()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(QStringList, lines);
        RecordingPrintDevice d;
        d.setFontName(Mincho);
        QCOMPARE(TextWrapProc(d, 10, float(width), text), lines);
        QCOMPARE(d.fontSize(), 10.0);
        QVERIFY(d.ops.isEmpty());
    }

    void wrapLinesStayUnderWidth()
    {
        RecordingPrintDevice d;
        d.setFontName(Mincho);
        const QString text = QStringLiteral("左前肢の跛行を認め、触診により蹄底潰瘍と診断した。");
        const QStringList lines = TextWrapProc(d, 9, 30, text);
        QCOMPARE(lines.join(QString()), text);
        for (const QString& line : lines)
            QVERIFY(d.textWidth(line) / PrintDevice::TwipsPerMm < 30);
        // Lines are filled greedily: with the next line's first character added, each would reach
        // 30 mm. This suits a text without digits; in あい1234 at 11 mm the first line ends early to
        // keep the number whole.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QVERIFY(d.textWidth(lines.at(i) + lines.at(i + 1).left(1)) / PrintDevice::TwipsPerMm >= 30);
    }

    void fit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("minSize");
        QTest::addColumn<double>("maxSize");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("size");
        QTest::addColumn<QList<double>>("middles");   // mm from y, line by line
        // The size at which two lines fill the height: 0.3 mm is taken off, the rest is halved and
        // divided by the millimetres in a point. For 6 mm that is 5.7 / 2 / 0.3527 = 8.08 pt.
        const double twoLines6 = (6 - 0.3) / 2 / 0.3527;
        const double twoLines5 = (5 - 0.3) / 2 / 0.3527;
        // A kanji is one em wide: 8 pt is 2.82 mm, 8.08 pt 2.85 mm, 6.66 pt 2.35 mm.
        QTest::newRow("fits at every size: 9.9 pt, the bound missed")
            << "乳房炎" << 20.0 << 6.0 << 8.0 << 10.0 << QStringList{"乳房炎"} << 9.9 << QList<double>{0};
        QTest::newRow("8 to 9 ends at 8.9")
            << "乳房炎" << 20.0 << 6.0 << 8.0 << 9.0 << QStringList{"乳房炎"} << 8.9 << QList<double>{0};
        // At 8.08 pt five characters take 14.25 mm, and a sixth would make 17.1, over the 17
        // allowed. Two lines hold ten of the nineteen characters, with their middles a quarter of
        // the height from y: 6 / 4 = 1.5.
        QTest::newRow("too long: two lines of five, the rest dropped")
            << "第四胃左方変位急性乳房炎蹄底潰瘍合併症" << 17.0 << 6.0 << 8.0 << 10.0
            << QStringList{"第四胃左方", "変位急性乳"} << twoLines6 << QList<double>{-1.5, 1.5};
        // Seven characters at the smallest size, 8 pt, take about 19.8 mm and miss 19.5. At the
        // two-line size they take about 16.5 mm and fit on one line, which keeps the upper line's
        // place, 5 / 4 = 1.25 above y.
        QTest::newRow("just too long, height 5: one line at y - 1.25")
            << "第四胃左方変位" << 19.5 << 5.0 << 8.0 << 10.0 << QStringList{"第四胃左方変位"} << twoLines5
            << QList<double>{-1.25};
        QTest::newRow("MinSize above MaxSize: set as two lines")
            << "乳房炎" << 20.0 << 6.0 << 10.0 << 8.0 << QStringList{"乳房炎"} << twoLines6 << QList<double>{-1.5};
    }

    void fit()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, minSize);
        QFETCH(double, maxSize);
        QFETCH(QStringList, lines);
        QFETCH(double, size);
        QFETCH(QList<double>, middles);
        RecordingPrintDevice d;
        d.setFontName(Mincho);
        TextFitProc(d, 30, 80, float(width), float(height), text, float(minSize), float(maxSize), Offset);
        const QList<Op> ops = d.ofKind(RecordingPrintDevice::Kind::Text);
        QStringList printed;
        for (const Op& op : ops)
            printed.append(op.text);
        QCOMPARE(printed, lines);
        for (qsizetype i = 0; i < ops.size(); ++i) {
            QCOMPARE(ops.at(i).fontName, Mincho);
            QVERIFY2(qAbs(ops.at(i).fontSize - size) < 1e-4, qPrintable(QString::number(ops.at(i).fontSize)));
            QVERIFY(qAbs(ops.at(i).xMm() - pageXmm(30)) < 0.001);
            QVERIFY(qAbs(middleMm(ops.at(i)) - pageYmm(80 + middles.at(i))) < 0.001);
            QVERIFY(widthMm(ops.at(i)) <= width);
        }
    }

    void emptyFitPrintsNothing()
    {
        RecordingPrintDevice d;
        TextFitProc(d, 30, 80, 20, 6, QString(), 8, 10, Offset);
        QVERIFY(d.ops.isEmpty());
    }

    void circle()
    {
        RecordingPrintDevice d;
        // Set to values other than the circle's, so the width 3 and the solid style found below
        // come from CircleMarkProc. The width stays at 3 afterwards.
        d.setLineWidth(1);
        d.setLineStyle(PrintDevice::Dash);
        CircleMarkProc(d, 40, 50, 2, Offset);
        const QList<Op> circles = d.ofKind(RecordingPrintDevice::Kind::Circle);
        QCOMPARE(circles.size(), 1);
        QVERIFY(qAbs(circles.first().radius - 113.4) < 0.001);
        QVERIFY(qAbs(circles.first().xMm() - pageXmm(40)) < 0.001);
        QVERIFY(qAbs(circles.first().yMm() - pageYmm(50)) < 0.001);
        QCOMPARE(circles.first().lineWidth, 3);
        QCOMPARE(circles.first().lineStyle, int(PrintDevice::Solid));
        QCOMPARE(d.lineWidth(), 3);
    }

    void gyoWake_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");   // the texts printed, line by line
        QTest::addColumn<int>("count");
        QTest::addColumn<GyoWakeCount>("counted");
        const QString full19 = QString(19, QChar(0x5C71));   // 山
        QTest::newRow("19 full-width: one line") << full19 << QStringList{full19} << 1 << GyoWakeCount::Hankaku;
        QTest::newRow("20 full-width: 19 + 1") << full19 + "川" << QStringList{full19, "川"} << 2
            << GyoWakeCount::Hankaku;
        // An "a" takes 1.2 bytes' room in the proportional face: 32 of them fill 38 bytes.
        QTest::newRow("40 half-width: 32 + 8") << QString(40, 'a') << QStringList{QString(32, 'a'), QString(8, 'a')} << 2
            << GyoWakeCount::Hankaku;
        QTest::newRow("30 half-width: one line") << QString(30, 'a') << QStringList{QString(30, 'a')} << 1
            << GyoWakeCount::Hankaku;
        QTest::newRow("empty: 1") << "" << QStringList{} << 1 << GyoWakeCount::Hankaku;
        // The count returned can exceed the number of texts printed: this text is printed once but
        // counts as 2 lines under Hankaku, and as 1 under Characters.
        QTest::newRow("a voiced katakana: an empty second line")
            << QString(18, QChar(0x5C71)) + "ガ" << QStringList{QString(18, QChar(0x5C71)) + "ガ"} << 2
            << GyoWakeCount::Hankaku;
        // Nineteen full-width characters are 38 bytes. The leading a makes 39, which the line
        // still takes, and b goes to the second.
        QTest::newRow("a half-width letter lets a line hold one byte more")
            << "a" + full19 + "b" << QStringList{"a" + full19, "b"} << 2 << GyoWakeCount::Hankaku;
        QTest::newRow("a voiced katakana counted as it stands: one line")
            << QString(18, QChar(0x5C71)) + "ガ" << QStringList{QString(18, QChar(0x5C71)) + "ガ"} << 1
            << GyoWakeCount::Characters;
        QTest::newRow("counted as it stands, 20 full-width: 19 + 1")
            << full19 + "川" << QStringList{full19, "川"} << 2 << GyoWakeCount::Characters;
    }

    void gyoWake()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        QFETCH(GyoWakeCount, counted);
        RecordingPrintDevice d;
        QCOMPARE(GyoWakePrint(d, text, 20, 100, 19, 4.5f, 9, MojiFont::Mincho, PrintAlign::Left, counted), count);
        const QList<Op> ops = d.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(ops.size(), lines.size());
        for (qsizetype i = 0; i < ops.size(); ++i) {
            QCOMPARE(ops.at(i).text, lines.at(i));
            // MojiPrintProc, left-aligned: the text's top is half the estimated character height above y.
            const double top = 100 + 4.5 * i - 9.0 / 3 * 0.5;
            QVERIFY2(qAbs(ops.at(i).yMm() - top) < 0.02, qPrintable(QString::number(ops.at(i).yMm())));
            QVERIFY(qAbs(ops.at(i).xMm() - 20) < 0.02);
        }
    }
};

NOLVARI_TEST(DrawnFormTextTest)
#include "DrawnFormTextTest.moc"
