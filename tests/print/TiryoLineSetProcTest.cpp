/*
 * Checks how a treatment line is put into words and by which factor a visit's lines are reduced
 * when they are too many for their box. The factor tests build a chart in memory, write it to a
 * temporary data folder and load it back as an episode, so the measured lines have passed through
 * the real chart reader.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/TiryoLineSetProc.h"

#include <QtTest>

namespace {

// The lines of a block as stored, cells untrimmed.
QStringList stored(const KarteBlock& block)
{
    // Cells are joined by apostrophes and each line also ends with one, as the chart file stores
    // them.
    QStringList out;
    for (int row = 0; row < KarteBlock::LineCount; ++row)
        out.append(block.row(row).join(QLatin1Char('\'')) + QLatin1Char('\''));
    return out;
}

// An episode whose first visit has the treatment lines given as {category, content, standard,
// quantity} (at most seven).
SindansyoEpisode visit(const QList<QStringList>& lines)
{
    KarteBlock block;
    // The name and date set here must equal the pair given to load below, which finds the episode
    // by them.
    block.setCell(0, 2, "肺炎");
    block.setCell(0, 5, "7.4.1");
    const int r = KarteBlock::sinsatuRow(0);
    // Line i goes to the row i + 1 below the visit's own row, its cells starting at column 3, so
    // the content lands in column 4. Cells not given keep the block's initial value.
    for (int i = 0; i < lines.size(); ++i) {
        for (int c = 0; c < lines.at(i).size(); ++c)
            block.setCell(r + 1 + i, 3 + c, lines.at(i).at(c));
    }
    TempDataRoot root;
    KarteNoukaRecord nouka;
    nouka.NoukaCode = QStringLiteral("00010001");
    const QStringList chart = QStringList{nouka.line(), KarteKotaiRecord().line()} + stored(block);
    // The file is written and loaded within this statement, while root still exists.
    return SindansyoEpisode::load(root.write("H7/H7_00010001_1234_0.sxd", chart), "肺炎", "7.4.1", {});
}

} // namespace

class TiryoLineSetProcTest : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("text");
        // Blanks around the content and brackets around the quantity disappear; a colon precedes
        // the standard.
        QTest::newRow("all three") << " ABC " << "5ml" << "(2)" << "ABC:5ml×2";
        QTest::newRow("quantity 1") << "ABC" << "" << "1" << "ABC";
        // A quantity of one is left out however it is written.
        QTest::newRow("quantity 1.0") << "ABC" << "" << "1.0" << "ABC";
        QTest::newRow("quantity (1)") << "ABC" << "" << "(1)" << "ABC";
        QTest::newRow("quantity 2") << "ABC" << "" << "2" << "ABC×2";
        QTest::newRow("quantity without a number") << "ABC" << "" << "(適量)" << "ABC×適量";
        QTest::newRow("empty content") << "" << "" << "" << "";
    }
    void texts()
    {
        QFETCH(QString, content);
        QFETCH(QString, standard);
        QFETCH(QString, quantity);
        QFETCH(QString, text);
        QCOMPARE(TiryoLineText(content, standard, quantity), text);
    }

    // Lines of 22 bytes count one, of 23 two; the first box holds 10 lines, the others 9.
    void factors_data()
    {
        QTest::addColumn<QList<QStringList>>("lines");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("factor");
        // The character is あ, two bytes in CP932, so eleven make 22 and the added A makes 23.
        const QStringList one = {"経口", QString(11, QChar(0x3042))};             // 22 bytes
        const QStringList two = {"経口", QString(11, QChar(0x3042)) + "A"};       // 23 bytes
        QTest::newRow("nothing measured")
            << QList<QStringList>{{"往診", "3km"}, {"PLテスト結果", "右前 -"}, {"", "薬"}} << 0 << 1.0;
        QTest::newRow("box 0, 10 lines") << QList<QStringList>{two, two, two, two, two} << 0 << 1.0;
        // Five double lines and a single one make 5 × 2 + 1 = 11, one more than box 0 holds.
        QTest::newRow("box 0, 11 lines") << QList<QStringList>{two, two, two, two, two, one} << 0 << 0.8;
        QTest::newRow("box 1, 9 lines") << QList<QStringList>{two, two, two, two, one} << 1 << 1.0;
        QTest::newRow("box 1, 10 lines") << QList<QStringList>{two, two, two, two, two} << 1 << 0.8;
        // Four double lines make 8, and the two empty contents count one each: 10 is over the 9 of
        // box 2.
        QTest::newRow("empty content counts")
            << QList<QStringList>{two, two, two, two, {"経口", ""}, {"経口", ""}} << 2 << 0.8;
        // The lines before it make 9. " 往診" with its leading blank is not taken for 往診 and adds
        // the tenth.
        QTest::newRow("blank before 往診 is measured")
            << QList<QStringList>{two, two, two, two, one, {" 往診", "3km"}, {"往診", "5km"}} << 1 << 0.8;
    }
    void factors()
    {
        QFETCH(QList<QStringList>, lines);
        QFETCH(int, k);
        QFETCH(double, factor);
        // The lines are always taken from the first visit's row; k only selects the box. The
        // expected factor goes through float because 0.8 as a float differs from the double 0.8 by
        // more than QCOMPARE tolerates.
        QCOMPARE(double(TiryoLineSetProc(visit(lines), k, SindansyoEpisode::sinsatuRow(0))), double(float(factor)));
    }
};

NOLVARI_TEST(TiryoLineSetProcTest)
#include "TiryoLineSetProcTest.moc"
