#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteScan.h"

#include <QtTest>

namespace {
// Two episodes as a chart holds them after its header lines.
QByteArray episodeLinesOfTwo()
{
    const QStringList lines = KarteFixture::chart({KarteFixture::block("乳房炎", "7.5.1", "食欲不振"),
                                                   KarteFixture::block("肺炎", "7.6.1", "咳")});
    return TestFixture::cp932Bytes(lines.mid(2));
}
} // namespace

// The animal register's rewrite of header lines that do not read (bytes not of the code page, a
// header saved as UTF-8, too few fields, no animal line): asked for, the two lines are written
// from the records in front of every byte after them, what the file holds before its first line
// and after its last staying where it was; where the episodes are damaged too, they are mended in
// the same write, the file's bytes kept beside it. Refused, the file as it was, where it is not
// asked for, or where the header lines read and the damage lies in the episodes alone.
class KarteHeaderRewriteTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void headerWrittenAnew_data()
    {
        QTest::addColumn<QByteArray>("lead");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("refusal");  // empty: written
        QTest::addColumn<bool>("mended");      // the episodes mended in the same write
        const QByteArray utf8 = (KarteFixture::noukaLine() + "\r\n" + KarteFixture::kotaiLine() + "\r\n").toUtf8();
        const QByteArray episodes = episodeLinesOfTwo();
        QByteArray badBlockLine = episodes;
        badBlockLine.insert(badBlockLine.indexOf("Sinsatu'") + 8, '\x80');
        QTest::newRow("UTF-8 with a BOM") << QByteArray() << "\xEF\xBB\xBF" + utf8 << episodes << true << "" << false;
        QTest::newRow("empty line before, end-of-file byte after")
            << QByteArray("\r\n") << utf8 << episodes + "\x1A" << true << "" << false;
        QTest::newRow("too few fields") << QByteArray() << TestFixture::cp932Bytes({KarteFixture::noukaLine(), "Main'成乳牛'"})
                                        << episodes << true << "" << false;
        QTest::newRow("the farmer line alone") << QByteArray() << TestFixture::cp932Bytes({KarteFixture::noukaLine()})
                                               << QByteArray() << true << "" << false;
        QTest::newRow("not asked") << QByteArray() << utf8 << episodes << false << "UTF-8 で保存された行です" << false;
        QTest::newRow("cut short inside an episode") << QByteArray() << utf8 << episodes.chopped(200) << true << "" << true;
        QTest::newRow("an episode line not of the code page") << QByteArray() << utf8 << badBlockLine << true << "" << true;
        QTest::newRow("sound header, cut short")
            << QByteArray() << TestFixture::cp932Bytes({KarteFixture::noukaLine(), KarteFixture::kotaiLine()})
            << episodes.chopped(200) << true << "途中で切れています" << false;
    }
    void headerWrittenAnew()
    {
        QFETCH(QByteArray, lead);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, after);
        QFETCH(bool, asked);
        QFETCH(QString, refusal);
        QFETCH(bool, mended);
        TempDataRoot root;
        const QString path = root.file("H7/H7_00010001_1234_0.sxd");
        const QByteArray before = lead + header + after;
        TestFixture::writeBytes(path, before);
        const KarteFile file = KarteFile::read(path);
        QVERIFY(!file.ok());
        KarteNoukaRecord nouka = *KarteNoukaRecord::parse(KarteFixture::noukaLine());
        nouka.FieldCount = KarteNoukaRecord::RegisterFields;
        KarteKotaiRecord kotai = *KarteKotaiRecord::parse(KarteFixture::kotaiLine());
        kotai.FieldCount = KarteKotaiRecord::RegisterFields;
        QString error;
        QString kept;
        const bool written = file.saveHeader(nouka, kotai, &error, asked, &kept);
        if (!refusal.isEmpty()) {
            QVERIFY(!written);
            QVERIFY2(error.contains(refusal), qPrintable(error));
            QCOMPARE(TestFixture::readBytes(path), before);
            return;
        }
        QVERIFY2(written, qPrintable(error));
        const QByteArray header2 = TestFixture::cp932Bytes({nouka.line(nouka.FieldCount), kotai.line(kotai.FieldCount)});
        const KarteScan scan = KarteScan::read(path);
        QVERIFY(scan.ok());
        QCOMPARE(kept.isEmpty(), !mended);
        if (!mended) {
            QCOMPARE(TestFixture::readBytes(path), lead + header2 + after);
            return;
        }
        // Mended: the bytes as they were kept beside the chart; the episode cut short kept with
        // its whole lines, the line that does not read with the characters that do.
        QCOMPARE(TestFixture::readBytes(root.file("H7/" + kept)), before);
        QCOMPARE(scan.blockCount(), 2);
        const QByteArray now = TestFixture::readBytes(path);
        if (after.contains('\x80')) {
            QByteArray restored = after;
            restored.remove(restored.indexOf('\x80'), 1);
            QCOMPARE(now, header2 + restored);
        } else {
            QVERIFY(now.startsWith(header2 + after.left(after.indexOf("Name'", 1))));
        }


    }

};

NOLVARI_TEST(KarteHeaderRewriteTest)
#include "KarteHeaderRewriteTest.moc"
