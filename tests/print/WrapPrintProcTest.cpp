/*
 * Checks two ways of wrapping text and the routine that draws the wrapped lines. Both wraps take a
 * width in full-width characters, each worth two bytes, and return a list of lines that the data
 * rows compare whole, so a lost or doubled character fails as surely as a wrong break. One wrap
 * lets punctuation hang past the width and can end in an empty line; the other counts punctuation
 * like other characters. The last test prints to recording devices and compares the returned
 * count, the texts and their distance.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/WrapPrintProc.h"
#include "core/print/common/WrapText.h"

#include <QtTest>

class WrapPrintProcTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each data row as well, so no row sees globals left by another.
    void init() { TestFixture::resetGlobals(); }

    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("short, a leading mark printed") << "。左前肢跛行" << 10 << QStringList{"。左前肢跛行"};
        QTest::newRow("exactly width") << "一二三四五六七八九十" << 10 << QStringList{"一二三四五六七八九十"};
        QTest::newRow("one more") << "一二三四五六七八九十壱" << 10 << QStringList{"一二三四五六七八九十", "壱"};
        QTest::newRow("mark hung at the end")
            << "一二三四五六七八九十。次" << 10 << QStringList{"一二三四五六七八九十。", "次"};
        QTest::newRow("every mark of a run hung, none dropped")
            << "一二三四五六七八九十、。､次" << 10 << QStringList{"一二三四五六七八九十、。､", "次"};
        // Hanging 。 alone would leave 」 to start the next line, so 十 goes down with them and the
        // first line holds nine characters, 18 of its 20 bytes.
        QTest::newRow("marks before a closing bracket go down with the character before")
            << "一二三四五六七八九十。」次" << 10 << QStringList{"一二三四五六七八九", "十。」次"};
        // The hung mark uses up the text, yet an empty last line is still returned;
        // printsLinesAtThePitch gets its count of 2 from this.
        QTest::newRow("nothing left") << "一二三四五六七八九十。" << 10 << QStringList{"一二三四五六七八九十。", ""};
        QTest::newRow("narrow half-width within the bytes") << "iiiiiiiiiiiiiiii" << 10 << QStringList{"iiiiiiiiiiiiiiii"};
        // A Latin letter or a digit counts as wide as its type: 16 bytes of letters are wider than
        // ten full-width characters, a "W" about two bytes.
        QTest::newRow("letters wider than their bytes") << "abcdefghijklmnopq" << 10
                                                        << QStringList{"abcdefghijklmnop", "q"};
        QTest::newRow("a run of wide letters breaks inside its box")
            << "WWWWWWWWWWWW" << 10 << QStringList{"WWWWWWWWWW", "WW"};
        QTest::newRow("a line may hold one byte more") << "a一二三四五六七八九十壱" << 10
                                                   << QStringList{"a一二三四五六七八九十", "壱"};
        QTest::newRow("two full lines") << "一二三四五六七八九十一二三四五六七八九十一" << 10
                                        << QStringList{"一二三四五六七八九十", "一二三四五六七八九十", "一"};
        QTest::newRow("leading marks printed") << "、、左" << 10 << QStringList{"、、左"};
        QTest::newRow("a long text's leading mark printed")
            << "、一二三四五六七八九十壱" << 10 << QStringList{"、一二三四五六七八九", "十壱"};
        // A width that no line can fill: the text stays one line (the wrap never ends otherwise).
        QTest::newRow("width 0") << "。左前肢跛行" << 0 << QStringList{"。左前肢跛行"};
        QTest::newRow("width below 0") << "左前肢跛行" << -3 << QStringList{"左前肢跛行"};
        // Width 5 is 10 bytes. 左前肢跛 takes 8 and leaves room for the start of the code, but the
        // code fits on a line of its own and so is not split.
        QTest::newRow("a disease code goes down whole") << "左前肢跛8-14-2" << 5 << QStringList{"左前肢跛", "8-14-2"};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(WrapText::lines(text, width), lines);
    }

    // The plain character-count wrap: no hanging marks, a short rest is the last line.
    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("11 characters of any width") << "一二三四五六七八九十壱" << 11 << QStringList{"一二三四五六七八九十壱"};
        QTest::newRow("12 half-width never fill 22 bytes") << "abcdefghijkl" << 11 << QStringList{"abcdefghijkl"};
        QTest::newRow("12 full-width") << "一二三四五六七八九十壱弐" << 11 << QStringList{"一二三四五六七八九十壱", "弐"};
        QTest::newRow("21 half-width and a full-width make 23 bytes")
            << "iiiiiiiiiiiiiiiiiiiii一二" << 11 << QStringList{"iiiiiiiiiiiiiiiiiiiii一", "二"};
        // The number is too long for one line of this width, so it has to part: the line with the
        // capitals holds 7 characters, the line of digits alone 8.
        QTest::newRow("a lot number breaks where its digits fill the line")
            << "LOT2025061112345678" << 5 << QStringList{"LOT2025", "06111234", "5678"};
        // Unlike in lines(), 。 takes one of the two places on its line, so 四 moves down.
        QTest::newRow("no mark hangs") << "一二三。四" << 2 << QStringList{"一二", "三。", "四"};
        QTest::newRow("five-character category at 3") << "関節腔内注" << 3 << QStringList{"関節腔", "内注"};
        QTest::newRow("nothing left") << "一二三四" << 2 << QStringList{"一二", "三四"};
        QTest::newRow("a quantity goes down whole") << "剤1×2" << 2 << QStringList{"剤", "1×2"};
    }
    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(WrapText::pieces(text, width), lines);
    }

    // Line i prints at y0 + i x pitch; the count is full lines + 1 even when the last is empty.
    void printsLinesAtThePitch()
    {
        RecordingPrintDevice device;
        const int n = WrapPrintProc(device, "一二三四五六七八九十。", 9, MojiFont::Mincho, PrintAlign::Left, 20, 94, 10, 3.0f);
        // The count includes the empty second line, but nothing is drawn for it, so the device
        // records a single text.
        QCOMPARE(n, 2);
        const auto texts = device.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.at(0).text, QStringLiteral("一二三四五六七八九十。"));
        RecordingPrintDevice two;
        QCOMPARE(WrapPrintProc(two, "一二三四五六七八九十壱弐", 9, MojiFont::Mincho, PrintAlign::Left, 20, 94, 10, 3.0f), 2);
        const auto lines = two.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(lines.size(), 2);
        // The tolerance covers the rounding of each position to whole twips, about 0.018 mm.
        QVERIFY(qAbs(lines.at(1).yMm() - lines.at(0).yMm() - 3.0) < 0.05);
        QCOMPARE(lines.at(1).text, QStringLiteral("壱弐"));
    }
};

NOLVARI_TEST(WrapPrintProcTest)
#include "WrapPrintProcTest.moc"
