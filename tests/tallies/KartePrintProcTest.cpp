/*
 * Checks what KartePrintProc puts on paper by filling a KarteBlock cell by cell, printing one
 * sheet into a RecordingPrintDevice and comparing the recorded items with expected text, font
 * size, alignment and millimetre position. Several tests also compare the number of texts, so that
 * an extra item fails as surely as a missing one. The wrapping and quantity tests put a one-line
 * marker on the following treatment line and read from its height how many lines the tested one
 * took. Expected heights come from the constants at the top: a slot's head or first treatment line
 * plus whole line pitches.
 */
#include "PaperCheck.h"
#include "PrintItems.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/common/ByteLenProc.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/tallies/KartePrintProc.h"

#include <QtTest>

namespace {
// Line pitch of the treatment column in mm, about 2.833; three lines make 8.5 mm.
constexpr double P = 34.0 / 12.0;
// Height of each slot's head line in mm, evenly 39 apart. The date prints 5 below it and the T/P/R
// values 10 below.
const double HeadY[] = {95.5, 134.5, 173.5, 212.5};
// Height of each slot's first treatment line in mm. The steps are 40, 38 and 40, so these can't be
// derived from HeadY by a fixed offset.
const double Base[] = {100, 140, 178, 218};

QString repeat(const QString& s, int n)
{
    return s.repeated(n);
}

// Treatment line k (1 to 7) of examination j: category, content, standard, quantity, price, points.
void tiryo(KarteBlock& b, int j, int k, const QStringList& cells)
{
    // Cells fill from column 3 on, and a shorter list leaves the remaining columns unset. An empty
    // string therefore has to hold the place of a skipped field, as in {"", "", "", "2本"} for a
    // quantity alone.
    for (int c = 0; c < cells.size(); ++c)
        b.setCell(KarteBlock::sinsatuRow(j) + k, 3 + c, cells.at(c));
}
} // namespace

// The chart sheet's variable content on the recording device: head values, treatment lines with
// their wrapping and the lines they take, amounts and the picture.
class KartePrintProcTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so shared state from one
    // print can't reach the next.
    void init() { SharedState::reset(); }

    // Sheet s prints examinations 4s + 1 to 4s + 4 in the slots 0 to 3; an empty examination
    // leaves its slot blank.
    void sheetTakesItsFourExaminations_data()
    {
        // First, middle and last sheet of the 20 examinations; sheet 4 takes indexes 16 to 19,
        // printed as 17 to 20.
        QTest::addColumn<int>("sheet");
        QTest::newRow("sheet 0") << 0;
        QTest::newRow("sheet 2") << 2;
        QTest::newRow("sheet 4") << 4;
    }
    void sheetTakesItsFourExaminations()
    {
        QFETCH(int, sheet);
        KarteBlock b;
        // Month and day differ for every examination, so a slot showing the wrong one is caught.
        // On sheet 2, slot 0 is index 8 with "5.9.18" and must print 9 and 18.
        for (int j = 0; j < 20; ++j)
            b.setCell(KarteBlock::sinsatuRow(j), 2, QStringLiteral("5.%1.%2").arg(j + 1).arg(j + 10));
        b.setCell(KarteBlock::sinsatuRow(4 * sheet + 2), 2, QString());   // slot 2 left empty
        RecordingPrintDevice dev;
        KartePrintProc(dev, b, sheet, 0);
        for (int i : {0, 1, 3}) {
            const int j = 4 * sheet + i;
            PRINT_VERIFY(hasItem(dev, QString::number(j + 1), 1, 9, PrintAlign::Left, 7.5, HeadY[i] + 5));
            PRINT_VERIFY(hasItem(dev, QString::number(j + 10), 1, 9, PrintAlign::Left, 20, HeadY[i] + 5));
        }
        // Three filled slots with two texts each. The count also proves that the leading "5" isn't
        // printed and that slot 2 stays blank.
        QCOMPARE(dev.ofKind(RecordingPrintDevice::Kind::Text).size(), 6);
        // Page breaks and the end of the document are left to the caller; printing a sheet records
        // neither.
        QCOMPARE(dev.ofKind(RecordingPrintDevice::Kind::NewPage).size(), 0);
        QCOMPARE(dev.ofKind(RecordingPrintDevice::Kind::EndDoc).size(), 0);
    }

    // The head line of slot 1: split fields print only with their number of parts; the date
    // prints with "," or "." between its parts; every x lies right of the shared base.
    void headLine()
    {
        KarteBlock b;
        // Index 5 on sheet 1 falls in slot 5 - 4 * 1 = 1, hence HeadY[1] below.
        const int r = KarteBlock::sinsatuRow(5);
        b.setCell(r, 2, QStringLiteral("5,6,12"));
        b.setCell(r, 3, QStringLiteral("T=38.5 P=72 R=24"));
        b.setCell(r, 4, QStringLiteral("a,b,c,d"));
        b.setCell(r, 5, QStringLiteral("9,30"));
        b.setCell(r, 6, QStringLiteral("10,15,00"));   // three parts: nothing
        b.setCell(r, 7, QStringLiteral("甲"));
        b.setCell(r, 8, QStringLiteral("乙"));
        RecordingPrintDevice dev;
        KartePrintProc(dev, b, 1, 12);
        const double y = HeadY[1];
        // The x values are relative to the base 12 passed as the last argument, which is added in
        // the loop. The letters "T=", "P=" and "R=" are dropped and just their numbers print.
        const QList<std::tuple<QString, double, double>> want = {
            {"a", 10, y}, {"b", 17, y}, {"c", 25, y}, {"d", 35, y}, {"9", 54, y}, {"30", 64, y}, {"甲", 105, y},
            {"乙", 130, y}, {"6", 7.5, y + 5}, {"12", 20, y + 5}, {"38.5", 3, y + 10}, {"72", 18, y + 10},
            {"24", 32, y + 10}};
        for (const auto& [text, x, wy] : want)
            PRINT_VERIFY(hasItem(dev, text, 1, 9, PrintAlign::Left, 12 + x, wy));
        // Thirteen texts exactly: neither the date's "5" nor any part of the three-part "10,15,00"
        // may appear.
        QCOMPARE(dev.ofKind(RecordingPrintDevice::Kind::Text).size(), want.size());

        // A second device keeps the first print's items out of the search. The base is 0 this
        // time, so the day stands at 20 itself.
        RecordingPrintDevice dotted;
        b.setCell(r, 2, QStringLiteral("5.6.12"));
        b.setCell(r, 3, QStringLiteral("T=38.5 P=72"));   // two parts: nothing
        KartePrintProc(dotted, b, 1, 0);
        PRINT_VERIFY(hasItem(dotted, "12", 1, 9, PrintAlign::Left, 20, y + 5));
        QVERIFY(!dotted.findText("38.5"));
    }

    // Content wrapping: the pieces, where they print and where the next treatment line starts
    // (a one-line marker "調剤要X" on treatment line 2).
    void contentLines_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("pieces");

        // The category counts towards the length, as it prints joined to the content: 3 characters
        // of 調剤要 and 22 of content make the 25 in the first row's name.
        const QString a = QStringLiteral("あ");
        QTest::newRow("25 full-width: 19 and 6") << repeat(a, 22)
            << QStringList{QStringLiteral("調剤要") + repeat(a, 16), repeat(a, 6)};
        // Here the colon itself is dropped and both sides print whole, 12 and 17 characters. With
        // 20 characters after the colon, as in the last row, it stays in the text as an ordinary
        // character and the cut comes after 19.
        QTest::newRow("30 with one colon: its two sides") << repeat(a, 9) + ":" + repeat(a, 17)
            << QStringList{QStringLiteral("調剤要") + repeat(a, 9), repeat(a, 17)};
        QTest::newRow("30 half-width bytes: one line") << QString(27, u'x') << QStringList{QStringLiteral("調剤要") + QString(27, u'x')};
        QTest::newRow("19 full-width: one line") << repeat(a, 16) << QStringList{QStringLiteral("調剤要") + repeat(a, 16)};
        QTest::newRow("45: 19, 19 and 7") << repeat(a, 42)
            << QStringList{QStringLiteral("調剤要") + repeat(a, 16), repeat(a, 19), repeat(a, 7)};
        // The third piece takes 20 characters where the first two take 19: 19 + 19 + 20 + 7 = 65.
        QTest::newRow("65: 19, 19, 20 and 7") << repeat(a, 62)
            << QStringList{QStringLiteral("調剤要") + repeat(a, 16), repeat(a, 19), repeat(a, 20), repeat(a, 7)};
        QTest::newRow("colon with 20 after it: cut by length") << repeat(a, 5) + ":" + repeat(a, 20)
            << QStringList{QStringLiteral("調剤要") + repeat(a, 5) + ":" + repeat(a, 10), repeat(a, 10)};
    }
    void contentLines()
    {
        QFETCH(QString, content);
        QFETCH(QStringList, pieces);
        KarteBlock b;
        tiryo(b, 2, 1, {QStringLiteral("調剤要"), content});
        tiryo(b, 2, 2, {QStringLiteral("調剤要"), QStringLiteral("X")});
        RecordingPrintDevice dev;
        KartePrintProc(dev, b, 0, 0);
        const double y = Base[2];
        // The first piece starts at 59 and continuation pieces are indented to 61, each one pitch
        // lower.
        for (int k = 0; k < pieces.size(); ++k)
            PRINT_VERIFY(hasItem(dev, pieces.at(k), 1, 7.5, PrintAlign::Left, k == 0 ? 59 : 61, y + P * k));
        // The marker must stand directly under the last piece: after three pieces at 178 + 8.5 =
        // 186.5.
        PRINT_VERIFY(hasItem(dev, QStringLiteral("調剤要X"), 1, 7.5, PrintAlign::Left, 59, y + P * pieces.size()));
        QCOMPARE(dev.ofKind(RecordingPrintDevice::Kind::Text).size(), pieces.size() + 1);
    }

    // Quantities: size, place and the lines they add, with and without a category; the next
    // line's marker shows where the column went on.
    void quantities_data()
    {
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QStringList>("texts");   // text@x@dy-in-pitches@size
        QTest::addColumn<int>("next");            // pitches to the next treatment line

        // The full-width colons split the quantity into three parts; the first two print joined by
        // a half-width colon and the third goes one line down. The empty content leaves just the
        // category in the content column.
        QTest::newRow("house call after a one-line content") << QStringList{"往診", "", "", "往診：5km：同時"}
            << QStringList{"往診:5km@108@0@7", "同時@108@1@7", "往診@59@0@7.5"} << 2;
        QTest::newRow("house call without category") << QStringList{"", "", "", "往診：12km：夜間"}
            << QStringList{"往診:12km@108@0@7", "夜間@108@1@7"} << 2;
        QTest::newRow("short quantity") << QStringList{"調剤要", "薬", "", "2本"}
            << QStringList{"2本@108@0@8", "調剤要薬@59@0@7.5"} << 1;
        QTest::newRow("short quantity alone") << QStringList{"", "", "", "2本"} << QStringList{"2本@108@0@8"} << 1;
        QTest::newRow("8 to 10 with category") << QStringList{"調剤要", "薬", "", "12345678"}
            << QStringList{"12345678@108@0@7"} << 1;
        // Without category and content a quantity of this length moves left from 108 to 103,
        // whereas the short quantity and the house call stay at 108 even when alone.
        QTest::newRow("8 to 10 alone at 103") << QStringList{"", "", "", "1234567890"}
            << QStringList{"1234567890@103@0@7"} << 1;
        QTest::newRow("long after a one-line content") << QStringList{"調剤要", "薬", "", "12345678901234"}
            << QStringList{"1234567890@108@0@7", "1234@108@1@7"} << 2;
        QTest::newRow("long alone at 103") << QStringList{"", "", "", "12345678901234"}
            << QStringList{"1234567890@103@0@7", "1234@103@1@7"} << 2;
        // Content and quantity wrap side by side, so the line takes the larger of the two counts,
        // not their sum: two and two still give 2.
        QTest::newRow("long beside a two-line content") << QStringList{"調剤要", QString(22, u'あ'), "", "12345678901234"}
            << QStringList{"1234567890@108@0@7", "1234@108@1@7"} << 2;
    }
    void quantities()
    {
        QFETCH(QStringList, line);
        QFETCH(QStringList, texts);
        QFETCH(int, next);
        KarteBlock b;
        tiryo(b, 0, 1, line);
        tiryo(b, 0, 2, {QStringLiteral("調剤要"), QStringLiteral("X")});
        RecordingPrintDevice dev;
        KartePrintProc(dev, b, 0, 0);
        for (const QString& t : texts) {
            // Fields in order: text, x in mm, pitches below the first line, font size.
            const QStringList p = t.split(u'@');
            PRINT_VERIFY(hasItem(dev, p.at(0), 1, p.at(3).toDouble(), PrintAlign::Left, p.at(1).toDouble(), Base[0] + P * p.at(2).toDouble()));
        }
        PRINT_VERIFY(hasItem(dev, QStringLiteral("調剤要X"), 1, 7.5, PrintAlign::Left, 59, Base[0] + P * next));
    }

    // Amounts right-aligned at 10 pt on the line's y; empty treatment lines take no line, so
    // the third line prints directly under the first.
    void amountsAndEmptyLines()
    {
        KarteBlock b;
        tiryo(b, 3, 1, {"調剤要", "ペニシリン", "10ml", "2", "1,200", "35"});
        tiryo(b, 3, 3, {"皮下注射", "ビタミン", "", "", "800", ""});
        RecordingPrintDevice dev;
        KartePrintProc(dev, b, 0, 0);
        PRINT_VERIFY(hasItem(dev, "10ml", 1, 10, PrintAlign::Right, 138, Base[3]));
        PRINT_VERIFY(hasItem(dev, "1,200", 1, 10, PrintAlign::Right, 157, Base[3]));
        PRINT_VERIFY(hasItem(dev, "35", 1, 10, PrintAlign::Right, 175, Base[3]));
        PRINT_VERIFY(hasItem(dev, "2", 1, 8, PrintAlign::Left, 108, Base[3]));
        PRINT_VERIFY(hasItem(dev, "皮下注射ビタミン", 1, 7.5, PrintAlign::Left, 59, Base[3] + P));
        PRINT_VERIFY(hasItem(dev, "800", 1, 10, PrintAlign::Right, 157, Base[3] + P));
    }

    // A standard of full-width characters keeps off the lines above and below and between the
    // quantity and the drug price, the whole text where it fits there; one of half-width
    // characters prints at the amounts' size.
    void standardBesideTheQuantity_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("whole");
        QTest::newRow("prescription unit") << "500g(処方単位:50g)" << "1" << true;
        QTest::newRow("long prescription unit") << "1000g(処方単位:500g)" << "4" << true;
        QTest::newRow("beside a long quantity") << "日中:4k以内" << "1200ml(分2)" << true;
        QTest::newRow("half-width") << "100mL1V" << "0.5" << true;
        // Twenty full-width characters can't fit before the price, so just a leading part of the
        // text is expected.
        QTest::newRow("past the stretch") << QString(20, QChar(0x6F22)) << "2" << false;
    }
    void standardBesideTheQuantity()
    {
        QFETCH(QString, standard);
        QFETCH(QString, quantity);
        QFETCH(bool, whole);
        KarteBlock b;
        // The tested line stands between two filled ones, so that ink straying up or down would
        // meet a neighbour's text.
        tiryo(b, 0, 1, {"点滴注射", "リンゲル液", "500mL1袋", "6", "1590", "50"});
        tiryo(b, 0, 2, {"調剤要", "ビタミンB複合散", standard, quantity, "3200", "12"});
        tiryo(b, 0, 3, {"経口", "カルシウム経口液", "300mL1本", "2", "3300", "10"});
        RecordingPrintDevice dev;
        KartePrintProc(dev, b, 0, 0);
        const QStringList faults = PaperCheck::faults(dev);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const RecordingPrintDevice::Op* printed = nullptr;
        // Looks for the standard or a leading piece of it. The x range is needed because other
        // texts can be prefixes too: the points "10" of the third line begin "1000g(処方単位:500g)"
        // but stand at 175. An empty text would match any standard, so it is skipped.
        for (const RecordingPrintDevice::Op& op : dev.ops)
            if (op.kind == RecordingPrintDevice::Kind::Text && !op.text.isEmpty() && standard.startsWith(op.text)
                && op.xMm() > 110 && op.xMm() < 140)
                printed = &op;
        // Must come before the pointer is used; a failed QVERIFY leaves the function.
        QVERIFY(printed);
        QCOMPARE(printed->text == standard, whole);
        // Equal byte and character counts mean there is no full-width character in the text.
        if (ByteLenProc(standard) == standard.size())
            QCOMPARE(printed->fontSize, 10.0);
        // The ink has to start right of the quantity's ink and end by 140 mm, with 0.1 mm of
        // tolerance.
        const QRectF ink = PaperCheck::inkBoxMm(*printed);
        QVERIFY2(ink.right() <= 140.1 && ink.left() > PaperCheck::inkBoxMm(*dev.findText(quantity)).right(),
                 qPrintable(itemsOf(dev, printed->text)));
    }

    // Many long lines run on downwards past the next slot's head line.
    void treatmentLinesRunPastTheSlot()
    {
        KarteBlock b;
        // Each line is 3 + 42 = 45 characters and wraps into three pieces. The filling character
        // differs per line, so the last piece can be told apart.
        for (int k = 1; k <= 7; ++k)
            tiryo(b, 0, k, {QStringLiteral("調剤要"), QString(42, QChar(u'い' + k))});
        RecordingPrintDevice dev;
        KartePrintProc(dev, b, 0, 0);
        const QString last = QString(7, QChar(u'い' + 7));
        PRINT_VERIFY(hasItem(dev, last, 1, 7.5, PrintAlign::Left, 61, Base[0] + P * 20));
        QVERIFY(Base[0] + P * 20 > HeadY[1]);
    }

    // The picture by the leading number of line 8 field 2, rounded; 0 and empty print none.
    void picture_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        // The file number is one less than the code, so 3 gives Pict_2.bmp.
        QTest::newRow("3") << "3" << "Pict_2.bmp";
        QTest::newRow("2.6 rounds to 3") << "2.6右" << "Pict_2.bmp";
        QTest::newRow("0") << "0" << "";
        QTest::newRow("empty") << "" << "";
    }
    void picture()
    {
        QFETCH(QString, code);
        QFETCH(QString, file);
        KarteBlock b;
        b.setCell(KarteBlock::sinsatuRow(6) + 8, 2, code);
        RecordingPrintDevice dev;
        dev.assumePicturesExist = true;
        KartePrintProc(dev, b, 1, 12);
        const auto pictures = dev.ofKind(RecordingPrintDevice::Kind::Picture);
        QCOMPARE(pictures.size(), file.isEmpty() ? 0 : 1);
        // With no picture recorded, first() below would have nothing to return.
        if (file.isEmpty())
            return;
        QVERIFY2(pictures.first().text.endsWith(file, Qt::CaseInsensitive), qPrintable(pictures.first().text));
        // Picture positions are recorded in device units, 56.7 to the mm. The x is base 12 plus
        // 45, so 57 * 56.7 = 3231.9, and the tolerance of 1 absorbs rounding to whole units.
        QVERIFY(qAbs(pictures.first().x - (12 + 45) * 56.7) <= 1);
        QVERIFY(qAbs(pictures.first().y - (HeadY[2] + 5) * 56.7) <= 1);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated .moc has to be included after the
// definition.
NOLVARI_TEST(KartePrintProcTest)
#include "KartePrintProcTest.moc"
