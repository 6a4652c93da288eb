#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteFile.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/chart/KarteScan.h"

#include <QtTest>

namespace {
const QByteArray Bom("\xEF\xBB\xBF");

QStringList sampleLines(const QString& chart)
{
    return TestFixture::readCp932(TestFixture::sourceDir() + "/sample/Nolvari/H7/" + chart + ".sxd");
}

// The lines in CP932, those from line `from` to line `to` (exclusive) saved as UTF-8, the first of
// them with a byte order mark when bom.
QByteArray withUtf8(const QStringList& lines, int from, int to, bool bom)
{
    QByteArray out;
    for (int i = 0; i < lines.size(); ++i) {
        const bool utf8 = i >= from && i < to;
        out += (utf8 && bom && i == from ? Bom : QByteArray())
            + (utf8 ? lines.at(i).toUtf8() : TestFixture::cp932Bytes({lines.at(i)}).chopped(2)) + "\r\n";
    }
    return out;
}
} // namespace

// A line another editor saved as UTF-8, or a whole chart so saved, with or without the byte order
// mark: the readers name it, and its mend reads each such line as UTF-8 and writes it in CP932 in
// its own place, every character as it was (nothing garbled, no line dropped or moved); a line
// holding a character CP932 has no code for is written blank and named.
class KarteUtf8NaosiTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void utf8LinesAreWrittenInCp932_data()
    {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("bom");
        // Line 7: the course and the house call of the first episode's examination 1.
        for (const bool bom : {false, true}) {
            const char* mark = bom ? ", with a byte order mark" : "";
            QTest::newRow(qPrintable(QStringLiteral("one line%1").arg(mark))) << "H7_00010001_1234_0" << 7 << 8 << bom;
            QTest::newRow(qPrintable(QStringLiteral("an episode's name line%1").arg(mark)))
                << "H7_00010001_1234_0" << 2 + 224 << 3 + 224 << bom;
            for (const char* chart : {"H7_00010001_1234_0", "H7_00010002_4567_0"})
                QTest::newRow(qPrintable(QStringLiteral("the whole chart %1%2").arg(chart, mark)))
                    << chart << 0 << int(sampleLines(chart).size()) << bom;
        }
    }
    void utf8LinesAreWrittenInCp932()
    {
        QFETCH(QString, chart);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, bom);
        const QStringList lines = sampleLines(chart);
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(root.file("H7/" + chart + ".sxd"), withUtf8(lines, from, to, bom));

        const KarteFile file = KarteFile::read(path);
        QVERIFY2(file.errorText.contains("UTF-8 で保存された行です"), qPrintable(file.errorText));
        QVERIFY(file.naosi());
        const QString question = file.naosi()->question(file.errorText, path);
        QVERIFY2(question.contains("UTF-8 で保存された行") && !question.contains("読める文字だけを残し")
                     && !question.contains("空白にします"),
                 qPrintable(question));
        QString kept;
        QString error;
        if (from >= 2) {
            QVERIFY2(question.contains(QStringLiteral("UTF-8 で保存された行 1 行（%1 行目").arg(from + 1)), qPrintable(question));
            QVERIFY2(file.mend(&kept, &error), qPrintable(error));
        } else {
            // The header lines too: the animal page writes them anew from the registers.
            const KarteNoukaRecord nouka = *KarteNoukaRecord::parse(lines.at(0));
            const KarteKotaiRecord kotai = *KarteKotaiRecord::parse(lines.at(1));
            QVERIFY2(file.saveHeader(nouka, kotai, &error, true, &kept), qPrintable(error));
        }
        QVERIFY(!kept.isEmpty());
        QVERIFY(KarteScan::read(path).ok());
        QCOMPARE(TestFixture::readCp932(path).mid(2), lines.mid(2));
    }

    // A character with no code in CP932: that line alone is written blank, named by its line.
    void utf8LineWithoutCodeIsWrittenBlank()
    {
        QStringList lines = sampleLines("H7_00010001_1234_0");
        const QString course = lines.at(7);
        lines[7] = QString(course).replace("食欲", "食欲😀");
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(root.file("H7/H7_00010001_1234_0.sxd"), withUtf8(lines, 7, 8, false));

        const KarteFile file = KarteFile::read(path);
        QVERIFY(file.naosi());
        const QString question = file.naosi()->question(file.errorText, path);
        QVERIFY2(question.contains("1 行（8 行目: [診察-1]の1行）を空白にします") && !question.contains("読める文字だけを残し"),
                 qPrintable(question));
        QString kept;
        QString error;
        QVERIFY2(file.mend(&kept, &error), qPrintable(error));
        QStringList expected = sampleLines("H7_00010001_1234_0");
        expected[7] = KarteBlock().lines().at(5);
        const QStringList mended = TestFixture::readCp932(path);
        QCOMPARE(mended.mid(6), expected.mid(6));   // line 5: the totals, computed anew
        QCOMPARE(mended.mid(0, 5), expected.mid(0, 5));
    }

    // A chart written with CR, LF or CR LF line ends whose farmer line does not read (its episodes
    // whole): the animal page's rewrite writes its header lines with the chart's own line ends, and
    // every byte after them stays.
    void headerRewriteKeepsTheChartsLineEnds_data()
    {
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
    }
    void headerRewriteKeepsTheChartsLineEnds()
    {
        QFETCH(QByteArray, lineBreak);
        const QStringList lines = sampleLines("H7_00010001_1234_0");
        QByteArray episodes;
        for (const QString& line : lines.mid(2))
            episodes += TestFixture::cp932Bytes({line}).chopped(2) + lineBreak;
        const QByteArray farmer = TestFixture::cp932Bytes({lines.at(0).section('\'', 0, 2) + '\''}).chopped(2);
        const QByteArray animal = TestFixture::cp932Bytes({lines.at(1)}).chopped(2);
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(root.file("H7/H7_00010001_1234_0.sxd"),
                                                     farmer + lineBreak + animal + lineBreak + episodes);
        const KarteFile file = KarteFile::read(path);
        QVERIFY(!file.ok());
        QString error;
        QVERIFY2(file.saveHeader(*KarteNoukaRecord::parse(lines.at(0)), *KarteKotaiRecord::parse(lines.at(1)), &error, true),
                 qPrintable(error));
        const KarteScan scan = KarteScan::read(path);
        QVERIFY2(scan.ok(), qPrintable(scan.errorText));
        QCOMPARE(scan.lineEnd(0).toByteArray(), lineBreak);
        QCOMPARE(scan.lineEnd(1).toByteArray(), lineBreak);
        QVERIFY(TestFixture::readBytes(path).endsWith(lineBreak + episodes));
    }
};

NOLVARI_TEST(KarteUtf8NaosiTest)
#include "KarteUtf8NaosiTest.moc"
