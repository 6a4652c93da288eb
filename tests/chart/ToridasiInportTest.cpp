/*
 * Checks how rows taken from the treatment book become one episode: neighbouring rows with the
 * same date text are gathered into an examination, and whatever exceeds the room of the episode is
 * listed in LeftOut. The helpers build the hand-over in its file form, three disease lines, the
 * rows and a closing flag, and reduce an examination to a short text for comparison. Further tests
 * take the same lines through the hand-over file, one of them through the editor model up to a
 * saved chart.
 */
#include "KarteFixture.h"
#include "KarteSoundCheck.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteScan.h"
#include "core/chart/NewInputModel.h"
#include "core/chart/ToridasiInport.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"

#include <QtTest>

namespace {
// A treatment-book row: date, disease, course, the eight treatment cells, temperature, picture
// entry, findings.
QString toridasiRow(const QString& date, const QString& naiyo, const QString& syoken = QString())
{
    // Fourteen cells joined by apostrophes. "naiyo" goes into both the course and the drug name,
    // so each result can be traced to its row: "a" gives 経過a and the drug a. Empty findings still
    // leave their cell, so the cell count stays the same.
    return QStringList{date, QStringLiteral("乳房炎"), QStringLiteral("経過") + naiyo, QStringLiteral("注入"), naiyo,
                       QStringLiteral("10ml"), QStringLiteral("1"), QStringLiteral("200"), QStringLiteral("30"),
                       QStringLiteral("25"), QStringLiteral("30･25･0･0"), QStringLiteral("38.9"), QStringLiteral("2"), syoken}
        .join(QLatin1Char('\''));
}

QStringList handOver(const QStringList& rows, const QString& flag = QStringLiteral("0"))
{
    // The three disease lines differ on purpose: name with code, name alone, and name with code
    // and a further part. The rows sit between them and the flag, so the flag is always the last
    // line.
    return QStringList{QStringLiteral("乳房炎:A1"), QStringLiteral("第四胃変位"), QStringLiteral("卵巣静止:B2:x")} + rows
        + QStringList{flag};
}

// Examination j as "date: drug names of its lines".
QString sinsatuText(const KarteEpisode& episode, int j)
{
    const SinsatuBlock s = episode.sinsatu(j);
    QStringList names;
    for (const TiryoLine& line : s.Tiryo) {
        if (line.occupied())
            names.append(line.text(TiryoLine::Naiyo));
    }
    // An unused examination comes out as ": ", which lets a table row state that nothing follows
    // the examinations it expects.
    return s.SinsatuDate + QStringLiteral(": ") + names.join(QLatin1Char(','));
}
}

class ToridasiInportTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsBecomeExaminations_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("sinsatu");
        QTest::newRow("three of one date") << QStringList{toridasiRow("7.4.1", "a"), toridasiRow("7.4.1", "b"), toridasiRow("7.4.1", "c")}
                                           << QStringList{"7.4.1: a,b,c", ": "};
        // An examination holds seven treatment lines. The eighth row of the same date therefore
        // opens another examination that repeats the date, and nothing is lost.
        QTest::newRow("eight of one date")
            << QStringList{toridasiRow("7.4.1", "a"), toridasiRow("7.4.1", "b"), toridasiRow("7.4.1", "c"), toridasiRow("7.4.1", "d"),
                           toridasiRow("7.4.1", "e"), toridasiRow("7.4.1", "f"), toridasiRow("7.4.1", "g"), toridasiRow("7.4.1", "h")}
            << QStringList{"7.4.1: a,b,c,d,e,f,g", "7.4.1: h", ": "};
        // The examinations follow the rows and are not sorted: 7.4.3 stays ahead of 7.4.1.
        QTest::newRow("two dates in row order") << QStringList{toridasiRow("7.4.3", "a"), toridasiRow("7.4.1", "b"), toridasiRow("7.4.1", "c")}
                                                << QStringList{"7.4.3: a", "7.4.1: b,c", ": "};
        // The prefix is missing from the resulting date but still counts when rows are compared.
        // "分娩:7.4.1" and "7.4.1" differ, so c starts a new examination although both show 7.4.1.
        QTest::newRow("prefixed date") << QStringList{toridasiRow("分娩:7.4.1", "a"), toridasiRow("分娩:7.4.1", "b"), toridasiRow("7.4.1", "c")}
                                       << QStringList{"7.4.1: a,b", "7.4.1: c", ": "};
        // A blank line does not end the group: a and b are still neighbours of one date.
        QTest::newRow("empty lines skipped") << QStringList{toridasiRow("7.4.1", "a"), QString(), toridasiRow("7.4.1", "b")}
                                             << QStringList{"7.4.1: a,b", ": "};
        QTest::newRow("rows without a date") << QStringList{toridasiRow("", "a"), toridasiRow("", "b")} << QStringList{": a,b", ": "};
    }
    void rowsBecomeExaminations()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, sinsatu);
        const ToridasiInport inport = ToridasiInport::build(handOver(rows));
        for (int j = 0; j < sinsatu.size(); ++j)
            QCOMPARE(sinsatuText(inport.Episode, j), sinsatu.at(j));
        QVERIFY(inport.LeftOut.isEmpty());
    }

    void examinationFields()
    {
        const ToridasiInport inport = ToridasiInport::build(
            handOver({toridasiRow("分娩:7.4.1", "a", "黄体:卵胞"), toridasiRow("7.4.2", "b", "黄体")}, QStringLiteral("1")));
        const KarteEpisode& e = inport.Episode;
        QCOMPARE(e.name().ByoName, QStringLiteral("乳房炎"));
        QCOMPARE(e.name().ByoCode, QStringLiteral("A1"));
        // The second and third disease lines of the hand-over must not turn up in the episode
        // here; only the first gives name and code, split at its ":".
        QCOMPARE(e.data1().ByoName2, QString());
        QCOMPARE(e.name().ByoName3, QString());
        // The prefix 分娩 on the row's date also fills the calving date of the episode.
        QCOMPARE(e.data1().BunbenDate, QStringLiteral("7.4.1"));
        const SinsatuBlock first = e.sinsatu(0);
        // The book supplies only the temperature, so pulse and breathing keep their labels without
        // a value.
        QCOMPARE(first.Tpr, QStringLiteral("T=38.9 P= R="));
        QCOMPARE(first.Gensyo, QStringLiteral("経過a"));
        QCOMPARE(first.PictNb, QStringLiteral("2"));
        QCOMPARE(first.Syoken.at(0), QStringLiteral("黄体"));
        QCOMPARE(first.Syoken.at(1), QStringLiteral("卵胞"));
        QCOMPARE(first.Tiryo.at(0).cells(), (QStringList{"注入", "a", "10ml", "1", "200", "30", "25", "30･25･0･0"}));
        QCOMPARE(e.sinsatu(1).Syoken.at(0), QString()); // a finding without ":" is not taken
        // Raw cells are compared too. If writing and reading an examination shifted by the same
        // amount, the record checks above would not notice.
        QCOMPARE(e.block().cell(4, 0), QStringLiteral("Sinsatu"));
        QCOMPARE(e.block().cell(15, 1), QStringLiteral("2"));
    }

    // An episode has room for 20 examinations and an examination for 8 findings. The 22 dates and
    // 10 findings give five reports: findings 9 and 10, then the rows d21, d22 and d22b. Rows are
    // reported one by one, so the two of 7.5.22 count twice.
    void whatDoesNotFitIsReported()
    {
        QStringList rows;
        for (int d = 1; d <= 22; ++d)
            rows.append(toridasiRow(QStringLiteral("7.5.%1").arg(d), QStringLiteral("d%1").arg(d)));
        rows[0] = toridasiRow(QStringLiteral("7.5.1"), QStringLiteral("d1"), QStringLiteral("1:2:3:4:5:6:7:8:9:10:"));
        rows.append(toridasiRow(QStringLiteral("7.5.22"), QStringLiteral("d22b")));
        const ToridasiInport inport = ToridasiInport::build(handOver(rows));
        QCOMPARE(sinsatuText(inport.Episode, 19), QStringLiteral("7.5.20: d20"));
        QCOMPARE(inport.Episode.sinsatu(0).Syoken.at(7), QStringLiteral("8"));
        // Examination 0 starts at row 4, so 4 + 8 is the ninth row from there. The ninth finding
        // must not run on into it.
        QCOMPARE(inport.Episode.block().cell(4 + 8, 11), QString());
        QCOMPARE(inport.LeftOut.size(), 5);
        QVERIFY(inport.LeftOut.at(0).contains(QStringLiteral("「9」")));
        QVERIFY(inport.LeftOut.at(1).contains(QStringLiteral("「10」")));
        QVERIFY(inport.LeftOut.at(2).contains(QStringLiteral("7.5.21")));
        QVERIFY(inport.LeftOut.at(4).contains(QStringLiteral("d22b")));
    }

    // The editor opened from the treatment book saves the episode the hand-over builds, and
    // every reader takes that chart for sound: records above the book's first date (their day
    // key "dm" becomes the examination's date), a day after them, findings each followed by ":".
    void handOverChartReadsSound_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("above the first date, then a day")
            << QStringList{toridasiRow("dm", "a"), toridasiRow("dm", "b"), toridasiRow("0:7.4.1", "c", "黄体:卵胞:")};
        QTest::newRow("eight findings") << QStringList{toridasiRow("0:7.4.1", "a", "1:2:3:4:5:6:7:8:")};
    }
    void handOverChartReadsSound()
    {
        QFETCH(QStringList, rows);
        // This class has no init(), so the test clears the shared state itself before it builds
        // its data root.
        TestFixture::resetGlobals();
        TempDataRoot root;
        const QString path = KarteFixture::writeEditorChart(root, {});
        // The lines go to the place where the editor model looks for the hand-over, so they must
        // be written before the chart is read.
        root.write("set/ToridasiData.ini", handOver(rows));
        SharedState& s = SharedState::get();
        // The prefecture is given twice, here and in the model's settings; both have to name the
        // same one.
        s.ken = Ken::Ibaraki;
        s.KarteOpenMode = 0;
        s.Hand.BunruiOut = 1;
        NewInputModel::Settei set;
        set.ken = Ken::Ibaraki;
        set.TiryoboMode = true;
        set.Pict = PictEntry::Scheme::Annotated;
        NewInputModel model(set);
        const NewInputModel::Yomikomi read = model.KarteReadProc();
        // A read that succeeds but carries a message counts as a failure as well.
        QVERIFY2(read.Ok && read.Message.isEmpty(), qPrintable(read.Message));
        QString error;
        QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
        const QString damage = KarteSoundCheck::damage(path);
        QVERIFY2(damage.isEmpty(), qPrintable(damage));
        // The chart was written without episodes, so the single block can only be the one from the
        // hand-over.
        QCOMPARE(KarteScan::read(path).blockCount(), 1);
    }

    void readsTheHandOverFile()
    {
        TempDataRoot root;
        const QString path = root.write("set/ToridasiData.ini", handOver({toridasiRow("7.4.1", "a")}));
        QString error;
        const std::optional<ToridasiInport> inport = ToridasiInport::readFile(path, &error);
        QVERIFY(inport);
        QCOMPARE(sinsatuText(inport->Episode, 0), QStringLiteral("7.4.1: a"));
        // A missing file gives an empty optional, and the error text names the file so that the
        // user can find it.
        QVERIFY(!ToridasiInport::readFile(root.file("set/none.ini"), &error));
        QVERIFY(error.contains(QStringLiteral("none.ini")));
    }
};

NOLVARI_TEST(ToridasiInportTest)
#include "ToridasiInportTest.moc"
