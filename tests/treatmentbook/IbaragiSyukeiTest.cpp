/*
 * Checks a tally that lists treatment episodes by submission period and doctor, from two sources.
 * One path starts at chart files on disk: BookSetup writes them, the file list in SharedState is
 * refreshed, and ZenTyusyutuProc turns the names into rows and reports. The other starts at a
 * month's log, which TcbKirokuProc appends to and which TcbLogFile::read and logRow turn into
 * table rows. The remaining tests pin single rules such as period matching and date styles.
 * SharedState is global, so a chart test has to refresh the list after writing its charts and
 * before extracting.
 */
#include "BookSetup.h"
#include "Columns.h"
#include "KarteFixture.h"
#include "KarteRecordSample.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNameRecord.h"
#include "core/chart/KarteScan.h"
#include "core/common/SharedState.h"
#include "core/print/ibaraki/TcbLogFile.h"
#include "core/treatmentbook/IbaragiSyukei.h"

#include <QtTest>

namespace {
// Builds one chart episode as pairs of item number and text. The caller varies only the disease,
// first date, submission month and doctor; the rest is fixed, so expected rows can be written out
// in full.
BookSetup::Episode episode(const QString& byoName, const QString& syosin, const QString& teisyutu,
                           const QString& doctor)
{
    // The amounts all differ, so a row that took the wrong item would fail. Items 6 and 7 of the
    // second list (420 and 370) do not appear in the extracted row.
    return {{{2, byoName}, {3, "01-02-3"}, {4, "5.2.28"}, {5, syosin}, {6, "5.3.20"}, {7, "5.3.21"}, {8, "治癒"},
             {9, "4"}, {10, doctor}, {13, teisyutu}},
            {{2, "1,200"}, {4, "300"}, {5, "250"}, {6, "420"}, {7, "370"}, {8, "4,200"}}};
}

// The short form of a log line: 15 fields, ending with the submission month.
const QString line15 = "はなこ'1012'1234'乳房炎'01-02-3'5.3.1'5.3.20'5.3.21'1,200'4,200'420'370'4'高橋'5･3";
// The long form: 17 fields, with the onset date and the outcome added after the submission month.
const QString line17 = "さくら'2023'2345'肺炎'03-01-1'5.3.5'5.3.9'5.3.9'800'2,000'200'150'2'伊藤'5･3'5.3.4'治癒";
}

class IbaragiSyukeiTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so global state
    // set by one case does not reach the next.
    void init()
    {
        TestFixture::resetGlobals();
    }

    void period_data()
    {
        QTest::addColumn<QString>("teisyutu");
        QTest::addColumn<QString>("syosin");
        QTest::addColumn<QString>("month");
        QTest::addColumn<bool>("listed");
        QTest::newRow("submission month") << "5･3" << "5.2.10" << "3" << true;
        QTest::newRow("other submission month") << "5･4" << "5.3.10" << "3" << false;
        // Months are compared as text, not as numbers.
        QTest::newRow("03 is not 3") << "5･3" << "5.3.10" << "03" << false;
        // The first date lies in month 3, but it does not stand in for an empty submission month
        // when one month is asked for.
        QTest::newRow("no submission month") << "" << "5.3.10" << "3" << false;
        // With all months chosen the first date is enough to place the episode in year 5.
        QTest::newRow("no submission month, all") << "" << "5.3.10" << "全" << true;
        // A submission month stored without a year in front still matches.
        QTest::newRow("whole field compared") << "3" << "5.3.10" << "3" << true;
        QTest::newRow("other year, all") << "4･3" << "4.3.10" << "ALL" << false;
        // Even with all months chosen, a record with no date has no year to match.
        QTest::newRow("no dates") << "" << "" << "all" << false;
    }
    void period()
    {
        QFETCH(QString, teisyutu);
        QFETCH(QString, syosin);
        QFETCH(QString, month);
        QFETCH(bool, listed);
        KarteNameRecord name;
        name.TeisyutuTuki = teisyutu;
        name.SyosinDate = syosin;
        QCOMPARE(IbaragiSyukei::inPeriod(name, {"5", month}), listed);
    }

    void periodEntry()
    {
        QCOMPARE(IbaragiSyukei::missing({"", "3"})->text, "年を入力してください。");
        QCOMPARE(IbaragiSyukei::missing({"5", ""})->text, "月を入力してください。");
        QVERIFY(!IbaragiSyukei::missing({"5", "3"}));
        QVERIFY(!IbaragiSyukei::monthTaken("0"));
        // Only the accepted words for all months count, not a text that merely begins with one.
        QVERIFY(!IbaragiSyukei::monthTaken("all months"));
        QVERIFY(IbaragiSyukei::monthTaken("全"));
        QVERIFY(IbaragiSyukei::monthTaken("12"));
    }

    // The chosen value is an index into the three names used below; 3, one past the last name,
    // stands for 全員.
    void doctorOptions_data()
    {
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("empty under 全員") << "" << 3 << true;
        QTest::newRow("empty under a doctor") << "" << 0 << false;
        QTest::newRow("own doctor") << "獣医師 伊藤" << 1 << true;
        // The surname is looked for inside the field, so a title before it does no harm, but index
        // 0 asks for 高橋.
        QTest::newRow("other doctor") << "伊藤" << 0 << false;
        QTest::newRow("known doctor under 全員") << "渡辺" << 3 << true;
        // 全員 means every doctor on the list or an empty field, not any name at all.
        QTest::newRow("unknown doctor under 全員") << "山本" << 3 << false;
        QTest::newRow("two surnames") << "高橋・渡辺" << 2 << true;
    }
    void doctorOptions()
    {
        QFETCH(QString, doctor);
        QFETCH(int, chosen);
        QFETCH(bool, admitted);
        QCOMPARE(IbaragiSyukei::DocOpSetProc(doctor, {"高橋", "伊藤", "渡辺"}, chosen), admitted);
    }

    void doctorsOfTheSite_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QStringList>("doctors");
        QTest::newRow("branch") << "IBF1A" << QStringList{"高橋", "伊藤", "渡辺"};
        QTest::newRow("Farm4") << "IBF4" << QStringList{"高橋", "伊藤", "中村"};
    }
    void doctorsOfTheSite()
    {
        QFETCH(QString, site);
        QFETCH(QStringList, doctors);
        // The setup comes first because the doctors are looked up by the site held in SharedState.
        BookSetup setup(site);
        QCOMPARE(IbaragiSyukei::doctors(SharedState::get().Site), doctors);
        QCOMPARE(IbaragiSyukei::caption(doctors.at(2)), doctors.at(2) + "医師");
    }

    void extractionFromTheCharts()
    {
        // For month 3 under 全員 this chart gives two rows: 乳房炎, and 下痢 with its empty doctor. 肺炎
        // was submitted in month 4 and drops out.
        BookSetup setup;
        setup.writeChart("H7_00090001_1111_0.sxd", "はなこ:1012", "1111",
                         {episode("乳房炎", "5.3.1", "5･3", "高橋"), episode("肺炎", "5.3.10", "5･4", "高橋"),
                          episode("下痢", "5.2.1", "5･3", "")});
        // The month fits, but 山本 is not on the doctor list, so this chart gives no row and no
        // report.
        setup.writeChart("H7_00090001_2222_0.sxd", "さくら", "2222", {episode("肺炎", "5.3.2", "5･3", "山本")});
        setup.writeChart("H7_00090001_3333_0.sxd", "もも", "3333", {episode("肺炎", "5.3.2", "5･3", "伊藤")},
                         "H7_00090001_3334_0");
        // Month and doctor would both qualify, yet the sample chart must not add a row.
        setup.writeChart("H15_Sample.sxd", "見本", "0", {episode("肺炎", "5.3.2", "5･3", "伊藤")});
        setup.write("H7/H7_00090001_4444_0.sxd", {"damaged"});
        SharedState& s = SharedState::get();
        s.refreshKarteFileList();
        QStringList reports;
        int calls = 0;
        const QList<QStringList> rows = IbaragiSyukei::ZenTyusyutuProc(
            s.KarteFileList.names(), {"5", "3"}, {"高橋", "伊藤", "渡辺"}, IbaragiSyukei::Zenin,
            [&calls](int, int) { ++calls; }, &reports);
        // Progress is counted per listed name, so charts that give no row count too.
        QCOMPARE(calls, s.KarteFileList.size());
        // A chart whose animal line names a file the year does not hold (renamed) is the animal of
        // its file's key; a damaged chart is left out and named.
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.at(0).contains("H7_00090001_4444_0.sxd"));
        QCOMPARE(rows.size(), 3);
        // The name has no ":" part, so the number column stays empty.
        QCOMPARE(rows.at(2).mid(0, 4), (QStringList{"もも", "", "3333", "肺炎"}));
        QCOMPARE(rows.at(0), (QStringList{"はなこ", "1012", "1111", "乳房炎", "01-02-3", "5.2.28", "5.3.1", "5.3.20",
                                          "5.3.21", "治癒", "1,200", "4,200", "300", "250", "4", "高橋", "5･3"}));
        QCOMPARE(rows.at(1).mid(0, 4), (QStringList{"はなこ", "1012", "1111", "下痢"}));

        // Index 0 is 高橋 and all months are open: 乳房炎 and 肺炎 qualify, while 下痢 fails for its empty
        // doctor. The callback and the report list may both be null.
        const QList<QStringList> takahashi = IbaragiSyukei::ZenTyusyutuProc(
            s.KarteFileList.names(), {"5", "全"}, {"高橋", "伊藤", "渡辺"}, 0, nullptr, nullptr);
        QCOMPARE(takahashi.size(), 2);
        QCOMPARE(takahashi.at(1).at(3), "肺炎");
    }

    // A chart cut short inside its last episode gives the extraction its episodes before the
    // damage, named with the lines read; a chart copied under another name is left out and named
    // as the copy of its original.
    void cutShortChartAndCopy()
    {
        BookSetup setup;
        setup.writeChart("H7_00090001_1111_0.sxd", "はなこ", "1111",
                         {episode("乳房炎", "5.3.1", "5･3", ""), episode("肺炎", "5.3.2", "5･3", ""),
                          episode("下痢", "5.3.3", "5･3", "")});
        const QString cut = setup.path("H7/H7_00090001_1111_0.sxd");
        TestFixture::writeBytes(cut, KarteFixture::damaged(TestFixture::readCp932(cut), "cut inside the last episode").bytes);
        setup.writeChart("H7_00090001_2222_0.sxd", "さくら", "2222", {episode("腸炎", "5.3.4", "5･3", "")});
        // The content is that of 2222 under a new file name. Unlike the renamed chart in
        // extractionFromTheCharts, its original is still present, so it counts as a copy and 腸炎 is
        // listed once.
        setup.write("H7/H7_00090001_9106_0.sxd", TestFixture::readCp932(setup.path("H7/H7_00090001_2222_0.sxd")));
        SharedState& s = SharedState::get();
        s.refreshKarteFileList();
        QStringList reports;
        const QList<QStringList> rows = IbaragiSyukei::ZenTyusyutuProc(
            s.KarteFileList.names(), {"5", "3"}, {"高橋", "伊藤", "渡辺"}, IbaragiSyukei::Zenin, nullptr, &reports);
        QCOMPARE(column(rows, 3), (QStringList{"乳房炎", "肺炎", "腸炎"}));
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports.at(0), KarteScan::read(cut).errorText + "。450 行目までの病歴 2 件は読み、451 行目から後は読んでいません");
        QVERIFY2(reports.at(1).startsWith("カルテ H7_00090001_9106_0.sxd は H7_00090001_2222_0.sxd の写しです"),
                 qPrintable(reports.at(1)));
    }

    // A line that does not decode is damage as a cut is: the episodes before it are taken, and
    // the report names the line and the lines read; nothing of a chart damaged in its first
    // episode is taken.
    void linesThatDoNotDecode()
    {
        BookSetup setup;
        // The chart is written with the plain word BROKEN, which is then swapped in the file's
        // bytes for 0x80, since a QString cannot carry an undecodable byte. Line breaks are
        // untouched, so line numbers hold.
        const auto writeBroken = [&](const QString& fileName, const QList<BookSetup::Episode>& episodes) {
            // Characters 12 to 15 of the file name are the animal's number, 5555 for
            // H7_00090001_5555_0.sxd.
            setup.writeChart(fileName, "はなこ", fileName.mid(12, 4), episodes);
            const QString relative = "H7/" + fileName;
            TestFixture::writeBytes(setup.path(relative), setup.bytes(relative).replace("BROKEN", "\x80"));
        };
        writeBroken("H7_00090001_5555_0.sxd",
                    {episode("乳房炎", "5.3.1", "5･3", ""), episode("BROKEN", "5.3.2", "5･3", "")});
        BookSetup::Episode brokenTotals = episode("下痢", "5.3.3", "5･3", "");
        brokenTotals.data3.append({9, "BROKEN"});
        // The damage sits in the first episode, so the intact 肺炎 after it is not taken either.
        writeBroken("H7_00090001_6666_0.sxd", {brokenTotals, episode("肺炎", "5.3.4", "5･3", "")});
        SharedState& s = SharedState::get();
        s.refreshKarteFileList();
        QStringList reports;
        const QList<QStringList> rows = IbaragiSyukei::ZenTyusyutuProc(
            s.KarteFileList.names(), {"5", "3"}, {"高橋", "伊藤", "渡辺"}, IbaragiSyukei::Zenin, nullptr, &reports);
        QCOMPARE(reports.size(), 2);
        QVERIFY2(reports.at(0).contains("H7_00090001_5555_0.sxd（227 行目")
                     && reports.at(0).endsWith("226 行目までの病歴 1 件は読み、227 行目から後は読んでいません"),
                 qPrintable(reports.at(0)));
        QVERIFY2(reports.at(1).contains("H7_00090001_6666_0.sxd（6 行目"), qPrintable(reports.at(1)));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).mid(2, 2), (QStringList{"5555", "乳房炎"}));
    }

    void dateStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("shown");
        QTest::newRow("normal") << 0 << "5.3.12" << "5.3.12";
        QTest::newRow("H") << 1 << "5.3.12" << "H5.3.12";
        QTest::newRow("平成") << 2 << "5.3.12" << "平成5年3月12日";
        // The style only sets the era name in front; the year is not converted, so 5 stays 5 under
        // both 平成 and 令和.
        QTest::newRow("令和") << 3 << "5.3.12" << "令和5年3月12日";
        QTest::newRow("no dot") << 3 << "" << "";
        // A date without three parts is returned as it came.
        QTest::newRow("two parts") << 2 << "5.3" << "5.3";
    }
    void dateStyles()
    {
        QFETCH(int, style);
        QFETCH(QString, date);
        QFETCH(QString, shown);
        QCOMPARE(IbaragiSyukei::HenkanWarekiProc(date, style), shown);
    }

    void logLinesOfBothKinds()
    {
        BookSetup setup;
        // The middle line has no "'" and is dropped on reading.
        setup.write("tcb/5･3.ini", {line15, "no separator", line17});
        const TcbLogFile::Log log = TcbLogFile::read(TcbLogFile::path("5", "3"));
        QCOMPARE(log.status, TcbLogFile::Status::Read);
        // The short line is padded with two empty fields, 15 to 17, so later code can index both
        // forms alike.
        QCOMPARE(log.lines, (QStringList{line15 + "''", line17}));
        const QStringList row = IbaragiSyukei::logRow(log.lines.at(0), 1);
        QCOMPARE(row.size(), IbaragiSyukei::ColCount);
        // Column 0 is left blank, and columns 6 and 10 are the onset date and outcome, which the
        // short form lacks. Style 1 puts H before the dates.
        QCOMPARE(row.mid(0, 11), (QStringList{"", "はなこ", "1012", "1234", "乳房炎", "01-02-3", "", "H5.3.1", "H5.3.20",
                                              "H5.3.21", ""}));
        QCOMPARE(row.mid(11, 7), (QStringList{"1,200", "4,200", "420", "370", "4", "高橋", "5･3"}));
        // The last column checked keeps the whole log line as read, padding included.
        QCOMPARE(row.at(18), line15 + "''");
        // In the long form fields 15 and 16 move to columns 6 and 10, away from their order in the
        // log.
        QCOMPARE(IbaragiSyukei::logRow(line17, 0).at(6), "5.3.4");
        QCOMPARE(IbaragiSyukei::logRow(line17, 0).at(10), "治癒");
        QVERIFY(IbaragiSyukei::logShown(line17, "伊藤"));
        QVERIFY(!IbaragiSyukei::logShown(line17, "高橋"));
        // An empty doctor sets no filter.
        QVERIFY(IbaragiSyukei::logShown(line17, ""));
        QCOMPARE(TcbLogFile::read(TcbLogFile::path("5", "03")).status, TcbLogFile::Status::Missing);
        QCOMPARE(TcbLogFile::periods(), QStringList{"5年3月"});
    }

    void printerRecordsEachCertificateOnce()
    {
        BookSetup setup;
        QVERIFY(!setup.exists("tcb"));
        KarteKotaiRecord kotai = KarteRecordSample::kotai("はなこ:JP1012", "1234");
        kotai.Keiro = "黒";
        kotai.KarteName = "H7_00010001_1234_0";
        const TcbLogFile::Kiroku kiroku =
            TcbLogFile::kiroku(kotai, KarteRecordSample::name(), KarteRecordSample::data3(), "高橋's");
        QString error;
        QVERIFY2(TcbLogFile::TcbKirokuProc(kiroku, &error), qPrintable(error));
        // Recording the same certificate again succeeds but adds no line.
        QVERIFY(TcbLogFile::TcbKirokuProc(kiroku, &error));
        const QStringList lines = setup.read("tcb/5･3.ini");
        QCOMPARE(lines.size(), 1);
        // The letters of JP1012 are removed, and the "'" in the doctor's name becomes "’" so that
        // it cannot split the field. Empty members keep their place, which gives 16 separators for
        // 17 fields.
        QCOMPARE(lines.at(0), "はなこ'1012'1234'乳房炎''5.3.1'''1,200''420'''高橋’s'5･3''治癒");
        QCOMPARE(lines.at(0).count('\''), 16);
    }
};

NOLVARI_TEST(IbaragiSyukeiTest)
#include "IbaragiSyukeiTest.moc"
