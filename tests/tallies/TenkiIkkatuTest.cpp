/*
 * Tests writing one outcome into many episodes at once, from the decision on the typed values down
 * to the bytes on disk. The pure steps, choice() and nameLine(), are checked on literals first;
 * the other tests build charts in a temporary installation, pass rows of number, file, disease and
 * first-exam date to run(), and read the files back. Since nameLine() is pinned by literals,
 * lineEndsAsRead() can use it to compute the line it expects.
 */
#include "SyukeiFixture.h"
#include "TestRegistry.h"

#include "core/common/Cp932.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/tallies/TenkiIkkatuProc.h"

#include <QtTest>

namespace {

using Choice = TenkiIkkatuProc::Choice;
using Outcome = TenkiIkkatuProc::Outcome;

// In order: year, month, day, outcome, submission month. The first three end up joined by dots in
// one field, here as 7.6.30.
const TenkiValues chiyu{"7", "6", "30", "治癒", "7･6"};

// Starts every episode at 未 without an outcome date, so a written outcome can be told from an
// episode left alone.
SyukeiEpisode tenkiEpisode(const QString& byo, const QString& syosin)
{
    SyukeiEpisode e;
    e.byo = byo;
    e.syosin = syosin;
    e.tenki = "未";
    return e;
}

} // namespace

class TenkiIkkatuTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again for each data row, so no row sees the
    // shared state of the one before.
    void init() { TestFixture::resetGlobals(); }

    void choice_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("manth");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("teisyutu");
        QTest::addColumn<int>("choice");
        QTest::newRow("closed") << "" << "" << "" << "" << int(Choice::Closed);
        // A submission month without any date part is NoDate; only when that is empty too, as in
        // the row above, does the input count as Closed.
        QTest::newRow("OK without a date") << "" << "" << "" << "7･6" << int(Choice::NoDate);
        QTest::newRow("month only") << "" << "6" << "" << "7･6" << int(Choice::Partial);
        QTest::newRow("no day") << "7" << "6" << "" << "7･6" << int(Choice::Partial);
        QTest::newRow("full date") << "7" << "6" << "30" << "7･6" << int(Choice::Write);
        // Year 0 standing alone is a complete input: it takes the outcome back, as the second half
        // of nameLine() shows. With a month or day beside it, as in the next row, it is Partial.
        QTest::newRow("reset") << "0" << "" << "" << "" << int(Choice::Write);
        QTest::newRow("year 0 with a date") << "0" << "6" << "5" << "7･6" << int(Choice::Partial);
    }
    void choice()
    {
        QFETCH(QString, year);
        QFETCH(QString, manth);
        QFETCH(QString, day);
        QFETCH(QString, teisyutu);
        QFETCH(int, choice);
        // The outcome text is filled in for every row, so it alone never turns a closed input into
        // a write.
        QCOMPARE(int(TenkiIkkatuProc::choice({year, manth, day, "治癒", teisyutu})), choice);
    }

    void nameLine()
    {
        // Counted from 0 between the "'" marks, field 7 is the outcome date, 8 the outcome and 13
        // the submission month. Those three change, and the number of fields stays the same.
        const QString line = "Name''乳房炎'0611'7.5.19'7.5.20'7.5.23''未'3'''へい病''''";
        QCOMPARE(TenkiIkkatuProc::nameLine(line, chiyu), QString("Name''乳房炎'0611'7.5.19'7.5.20'7.5.23'7.6.30'治癒'3'''へい病'7･6'''"));
        const QString closed = "Name''乳房炎'0611'7.5.19'7.5.20'7.5.23'7.6.1'治癒'3'''へい病'7･6'''";
        // Year 0 empties fields 7 and 13 and puts 未 back into field 8, whatever the other values
        // hold.
        QCOMPARE(TenkiIkkatuProc::nameLine(closed, {"0", "", "", "", ""}),
                 QString("Name''乳房炎'0611'7.5.19'7.5.20'7.5.23''未'3'''へい病''''"));
    }

    // Only the episode's name line changes; the "’" headers and a duplicate code of the code page
    // in another line come back byte for byte. Two rows of one chart both take the outcome.
    void byteExactRoundTrip()
    {
        SyukeiInstallation inst;
        SyukeiChart chart;
        chart.curly = true;
        chart.episodes = {tenkiEpisode("乳房炎", "7.6.1"), tenkiEpisode("", "7.6.3")};
        const QString file = inst.add(chart);
        const QString path = inst.folder() + "/" + file;
        // A duplicate code (NEC row 8790) into the field after the tag of file line 3.
        QByteArray bytes = TestFixture::readBytes(path);
        // Skips three line feeds, which leaves lineStart at the fourth line: index 3, the line
        // right after the first episode's name line.
        qsizetype lineStart = 0;
        for (int i = 0; i < 3; ++i)
            lineStart = bytes.indexOf('\n', lineStart) + 1;
        // Decoding this code and encoding it again gives the character's other code, so the bytes
        // survive only if untouched lines are copied rather than re-encoded.
        bytes.insert(bytes.indexOf('\'', lineStart) + 1, QByteArray("\x87\x90", 2));
        TestFixture::writeBytes(path, bytes);
        const QByteArray before = TestFixture::readBytes(path);

        const auto result = TenkiIkkatuProc::run(inst.folder(), {{"1", file, "乳房炎", "7.6.1", {}}, {"2", file, "", "7.6.3", {}}}, chiyu);
        // The count is of rows, not files: both rows name the same chart.
        QCOMPARE(result.written, 2);
        QVERIFY(result.complete());
        QCOMPARE(result.message(), QString("転帰書込み終了。"));
        const QByteArray after = TestFixture::readBytes(path);
        QCOMPARE(after.count('\n'), before.count('\n'));
        // Two header lines come first and a block has 224 lines, so the name lines of the two
        // episodes are at 2 and 226.
        QCOMPARE(changedLines(before, after), (QList<int>{2, 2 + 224}));
        QVERIFY(after.split('\n').at(0).contains("\x81\x66"));   // "’" kept
        QVERIFY(after.split('\n').at(3).contains(QByteArray("\x87\x90", 2)));
        const QStringList text = TestFixture::readCp932(path);
        QVERIFY(text.at(2).contains("'7.6.30'治癒'"));
        // The disease of the second episode is empty and must stay so; its row was matched by an
        // empty name plus the date.
        QVERIFY(text.at(2 + 224).startsWith("Name'''"));
        QVERIFY(text.at(2 + 224).contains("'7.6.30'治癒'"));
    }

    // A chart written with LF or CR alone comes back as read but for the episode's name line, which
    // keeps its own line end. One without a line end after its last line was cut short there: it
    // is not written.
    void lineEndsAsRead_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<bool>("finalEnd");
        QTest::newRow("LF") << QByteArray("\n") << true;
        QTest::newRow("CR") << QByteArray("\r") << true;
        QTest::newRow("no line end after the last line") << QByteArray("\r\n") << false;
    }
    void lineEndsAsRead()
    {
        QFETCH(QByteArray, end);
        QFETCH(bool, finalEnd);
        SyukeiInstallation inst;
        SyukeiChart chart;
        chart.episodes = {tenkiEpisode("乳房炎", "7.6.1"), tenkiEpisode("蹄病", "7.6.3")};
        const QString file = inst.add(chart);
        const QString path = inst.folder() + "/" + file;
        // Read while the file still has its CRLF ends; these texts later serve to build the
        // expected bytes.
        const QStringList lines = TestFixture::readCp932(path);
        QByteArray before = TestFixture::readBytes(path).replace("\r\n", end);
        // Removes the whole two-byte CRLF, so the last line keeps its text but has no end.
        if (!finalEnd)
            before.chop(end.size());
        TestFixture::writeBytes(path, before);

        const bool complete = TenkiIkkatuProc::run(inst.folder(), {{"2", file, "蹄病", "7.6.3", {}}}, chiyu).complete();
        if (!finalEnd) {
            QVERIFY(!complete);
            QCOMPARE(TestFixture::readBytes(path), before);
            return;
        }
        QVERIFY(complete);
        const int name = 2 + 224;
        QByteArray expected = before;
        const QByteArray oldLine = Cp932::encode(lines.at(name)).value() + end;
        const QByteArray newLine = Cp932::encode(TenkiIkkatuProc::nameLine(lines.at(name), chiyu)).value() + end;
        // replace() changes every match, so the old line must occur exactly once for the expected
        // bytes to differ in that line alone.
        QCOMPARE(expected.count(oldLine), 1);
        expected.replace(oldLine, newLine);
        QCOMPARE(TestFixture::readBytes(path), expected);
    }

    // Two episodes with one first-exam date: the marked one (its disease) takes the outcome.
    void episodeByKey()
    {
        SyukeiInstallation inst;
        SyukeiChart chart;
        chart.episodes = {tenkiEpisode("乳房炎", "7.6.1"), tenkiEpisode("蹄病", "7.6.1")};
        const QString file = inst.add(chart);
        // The marked episode comes second, so a match by date alone would stop at the first and
        // fail here.
        TenkiIkkatuProc::run(inst.folder(), {{"2", file, "蹄病", "7.6.1", {}}}, chiyu);
        const QStringList text = TestFixture::readCp932(inst.folder() + "/" + file);
        QVERIFY(text.at(2).contains("'未'"));
        QVERIFY(text.at(2 + 224).contains("'治癒'"));
    }

    // Rows that cannot be written are reported with the reason; the charts stay as they were.
    void skippedRows()
    {
        SyukeiInstallation inst;
        SyukeiChart chart;
        chart.episodes = {tenkiEpisode("乳房炎", "7.6.1")};
        const QString file = inst.add(chart);
        const QString path = inst.folder() + "/" + file;
        const QByteArray before = TestFixture::readBytes(path);
        TestFixture::writeCp932(inst.folder() + "/H7_00010001_5555_0.sxd", {"Main'a'b'c", "garbage"});

        // Armed right before the run, once the charts are on disk. Of the four rows only the first
        // gets as far as writing, so it is the one that fails.
        TextFile::failNextWriteAfterBytes(10);
        const auto result = TenkiIkkatuProc::run(inst.folder(),
                                                 {{"1", file, "乳房炎", "7.6.1", {}},
                                                  {"2", file, "乳房炎", "7.6.2", {}},
                                                  {"3", "H7_00010001_5555_0.sxd", "蹄病", "7.6.1", {}},
                                                  {"", "", "", "", {}}},
                                                 chiyu);
        QCOMPARE(result.written, 0);
        // One report for each row, in row order, so the indexes below match the rows passed in.
        // The row with all fields empty is taken for the total row.
        QCOMPARE(result.skipped.size(), 4);
        QVERIFY(result.skipped.at(0).contains("書き込めません"));
        QVERIFY(result.skipped.at(1).contains("見つかりません"));
        QVERIFY(result.skipped.at(2).contains("H7_00010001_5555_0.sxd"));
        QVERIFY(result.skipped.at(3).startsWith("合計行"));
        QVERIFY(result.message().startsWith("0件のカルテに転帰を書き込みました。"));
        // The write that broke off after 10 bytes must leave the old chart whole, not a shortened
        // one.
        QCOMPARE(TestFixture::readBytes(path), before);
        QCOMPARE(TestFixture::readCp932(inst.folder() + "/H7_00010001_5555_0.sxd"), (QStringList{"Main'a'b'c", "garbage"}));
    }
};

NOLVARI_TEST(TenkiIkkatuTest)
#include "TenkiIkkatuTest.moc"
