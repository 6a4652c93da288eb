/*
 * Checks how marked rows of a treatment book become a file of records, and that the chart editor's
 * reader gets the same days back from it. ToridasiFile::build reads the marks, so each test marks
 * its rows first; it also looks at unmarked rows, for day numbers, dates and calvings. The result
 * of lines() is three head lines, one line per record and a closing flag line. Refusals are asked
 * for separately through empty() and duplicate(), and only the last test writes the file to disk.
 */
#include "BookSetup.h"
#include "TestRegistry.h"

#include "core/chart/KarteScan.h"
#include "core/chart/ToridasiInport.h"
#include "core/common/SharedState.h"
#include "core/treatmentbook/TiryoboBook.h"
#include "core/treatmentbook/ToridasiFile.h"

#include <QtTest>

namespace {
// Days on rows 2 (5.3.1), 5 (5.3.4) and 9 (5.3.9); row 4 closes a course; the day of row 5 holds
// a disease, a house call and two injections.
TiryoboBook book()
{
    TiryoboBook b = TiryoboBook::fresh();
    b.row(1) = BookSetup::row({{2, "above the first date"}});
    b.row(2) = BookSetup::row({{0, "5.3.1"}, {2, "初回"}});
    b.row(4) = BookSetup::row({{0, "治療終了"}});
    // Column 2 has outer spaces and a line break, and column 11 an apostrophe, the separator of
    // the records; all of these have to be altered on the way into the file.
    b.row(5) = BookSetup::row({{0, "5.3.4"}, {1, "乳房炎:10-2-3"}, {2, "  腫脹\r\nあり "}, {3, "往診"}, {4, "5km"},
                               {5, "日中:5k以内"}, {8, "60"}, {9, "54"}, {11, "39'0"}, {17, "3:0::a:"},
                               {18, "硬:大:"}});
    b.row(6) = BookSetup::row({{3, "筋肉内注射"}, {4, "ペニシリン"}, {6, "2"}, {7, "300"}, {8, "30"}, {9, "25"},
                               {10, "30･25･0･0"}});
    b.row(7) = BookSetup::row({{3, "筋肉内注射"}, {4, "ビタミン"}, {6, "1"}, {7, "100"}});
    b.row(9) = BookSetup::row({{0, "5.3.9"}, {3, "再診"}, {8, "55"}, {9, "7"}});
    return b;
}

void mark(TiryoboBook& b, const QList<int>& rows)
{
    for (int r : rows)
        b.row(r).marked = true;
}
}

class ToridasiFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void recordsOfOneDay()
    {
        TiryoboBook b = book();
        mark(b, {5, 6, 7});
        const ToridasiFile file = ToridasiFile::build(b);
        const QStringList lines = file.lines();
        // Three head lines, one record for each marked row, and the flag.
        QCOMPARE(lines.size(), 3 + 3 + 1);
        QCOMPARE(lines.mid(0, 3), (QStringList{"乳房炎:10-2-3", "", ""}));
        // The fields are the day key with the date, then columns 1 to 11, 17 and 18: 14 fields
        // with 13 separators. Empty columns 6, 7 and 10 keep their places, because the position
        // alone tells what a field is.
        QCOMPARE(lines.at(3), "1:5.3.4'乳房炎:10-2-3'腫脹あり'往診'5km'日中:5k以内'''60'54''39’0'3:0::a:'硬:大:");
        // Rows 6 and 7 have no date of their own and take key and date from row 5 above them.
        QVERIFY(lines.at(4).startsWith("1:5.3.4'''筋肉内注射'ペニシリン''2'300'30'25'30･25･0･0'"));
        QCOMPARE(lines.at(4).count('\''), 13);
        QVERIFY(lines.at(5).startsWith("1:5.3.4'"));
        QCOMPARE(lines.last(), "0");
        QCOMPARE(file.firstDate, "5.3.4");
        // The key joins the first date to the disease name without the code after its colon.
        QCOMPARE(file.karteKey(), "乳房炎5.3.4");
        QCOMPARE(file.kiokuDate, "");
    }

    void dayKeysCountEveryDateRow()
    {
        TiryoboBook b = book();
        // Row 5 isn't marked but still counts, so the dated rows 2, 5 and 9 have keys 0, 1 and 2.
        // The end mark on row 4 isn't counted, and row 1, above the first date, gets dm in place
        // of a key.
        mark(b, {1, 2, 9});
        const QStringList lines = ToridasiFile::build(b).lines();
        QCOMPARE(lines.size(), 3 + 3 + 1);
        QVERIFY(lines.at(3).startsWith("dm'"));
        QVERIFY(lines.at(4).startsWith("0:5.3.1'"));
        QVERIFY(lines.at(5).startsWith("2:5.3.9'"));
    }

    void dateOnlyRowsDecideTheFirstDateButAddNoRecord()
    {
        TiryoboBook b = book();
        // This leaves row 9 with nothing but its date. It yields no record, yet the record of row
        // 10 is dated by it.
        b.row(9).set(3, "");
        b.row(9).set(8, "");
        b.row(9).set(9, "");
        b.row(10) = BookSetup::row({{1, "乳房炎:10-2-3"}, {3, "再診"}});
        mark(b, {9, 10});
        const ToridasiFile file = ToridasiFile::build(b);
        QCOMPARE(file.records.size(), 1);
        QCOMPARE(file.firstDate, "5.3.9");
        QVERIFY(file.records.at(0).startsWith("2:5.3.9'"));

        TiryoboBook none = book();
        // Rows 3 and 8 are blank and row 4 has only the end mark, so marks alone don't make a
        // selection.
        mark(none, {3, 4, 8});
        QCOMPARE(ToridasiFile::build(none).empty()->text, "行が選択されていません。");
    }

    void calvingAnywhereSetsTheFlagAndTheRememberedDate()
    {
        TiryoboBook b = book();
        b.row(2).set(12, "【産数】2");
        b.row(3).set(12, "no date");
        b.row(9).set(12, "【産数】3");
        // None of the three rows with column 12 filled is marked, yet the flag turns from 0 to 1.
        // The remembered date is that of row 9, the last of them, not that of row 2.
        mark(b, {6});
        const ToridasiFile file = ToridasiFile::build(b);
        QCOMPARE(file.lines().last(), "1");
        QCOMPARE(file.kiokuDate, "5.3.9");
    }

    void sameDiseaseAndFirstDateIsRefused()
    {
        BookSetup setup;
        const KarteScan chart = KarteScan::read(SharedState::get().kartePath(BookSetup::karte()));
        QVERIFY2(chart.ok(), qPrintable(chart.errorText));
        TiryoboBook b = TiryoboBook::fresh();
        // The space before the colon and the code after it don't matter: this text and the one
        // without either both match the chart. Moving the date by one day is enough to pass.
        b.row(1) = BookSetup::row({{0, "7.4.3"}, {1, "第四胃変位 :0421"}, {3, "再診"}});
        b.row(1).marked = true;
        QCOMPARE(ToridasiFile::build(b).duplicate(chart)->text, "病名と初診日が同じカルテがありますので作成できません。");
        b.row(1).set(1, "第四胃変位:");
        QVERIFY(ToridasiFile::build(b).duplicate(chart));
        b.row(1).set(0, "7.4.4");
        QVERIFY(!ToridasiFile::build(b).duplicate(chart));
        b.row(1).set(0, "7.4.3");
        b.row(1).set(1, "第四胃変位");
        QVERIFY(!ToridasiFile::build(b).duplicate(chart));   // not name ":" code: no check
    }

    void theEditorReadsTheWrittenFile()
    {
        BookSetup setup;
        TiryoboBook b = book();
        // Five marked rows form three days, since rows 5, 6 and 7 share one date; the reader must
        // gather them into a single entry again.
        mark(b, {2, 5, 6, 7, 9});
        const ToridasiFile file = ToridasiFile::build(b);
        QString error;
        QVERIFY2(file.write(&error), qPrintable(error));
        QVERIFY(setup.exists("set/ToridasiData.ini"));
        const std::optional<ToridasiInport> inport = ToridasiInport::readFile(ToridasiFile::path());
        QVERIFY(inport);
        const KarteEpisode& episode = inport->Episode;
        // The reader splits the disease at its colon into name and code, which land in
        // neighbouring cells.
        QCOMPARE(episode.block().cell(0, 2), "乳房炎");
        QCOMPARE(episode.block().cell(0, 3), "10-2-3");
        const SinsatuBlock first = episode.sinsatu(0);
        QCOMPARE(first.SinsatuDate, "5.3.1");
        QCOMPARE(first.Gensyo, "初回");
        const SinsatuBlock second = episode.sinsatu(1);
        QCOMPARE(second.SinsatuDate, "5.3.4");
        QCOMPARE(second.Tpr, "T=39’0 P= R=");
        // The treatments follow the order of the rows: the house call from the dated row, then the
        // two injections.
        QCOMPARE(second.Tiryo.at(0).text(TiryoLine::Naiyo), "5km");
        QCOMPARE(second.Tiryo.at(1).text(TiryoLine::Naiyo), "ペニシリン");
        QCOMPARE(second.Tiryo.at(1).text(TiryoLine::Yakka), "300");
        QCOMPARE(second.Tiryo.at(2).text(TiryoLine::Naiyo), "ビタミン");
        QCOMPARE(second.Syoken.at(0), "硬");
        QCOMPARE(episode.sinsatu(2).SinsatuDate, "5.3.9");
        QCOMPARE(episode.sinsatu(2).Tiryo.at(0).text(TiryoLine::Bunrui), "再診");
        // The reader reports nothing it had to drop.
        QVERIFY(inport->LeftOut.isEmpty());
    }
};

NOLVARI_TEST(ToridasiFileTest)
#include "ToridasiFileTest.moc"
