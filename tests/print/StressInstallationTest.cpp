/*
 * Builds temporary installations filled with very long or seeded random values and checks that the
 * program's own readers accept them and that the values have the promised sizes. Each installation
 * test copies the sample, writes the prefecture to info.ini and applies a level; where the fees
 * are recalculated, StartupConfig::load must come first, because the calculation takes its
 * prefecture from SharedState. For the random level the seed must be set before the installation
 * is applied. The remaining tests check the list of values handed to the paper check, how often
 * random seeds reach the critical lengths, and the parsing of seed lists.
 */
#include "RandomInstallation.h"
#include "StressInstallation.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/ByteLenProc.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/SharedState.h"
#include "core/common/Cp932.h"
#include "core/common/StartupConfig.h"

#include <QDate>
#include <QDir>

#include <QtTest>


// The installation of the longest values that the paper check prints: it starts as the program
// starts, its charts read as sound, and it holds what it promises.
class StressInstallationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well as before each plain test, so a row for 宮崎県
    // does not start from the state a row for 鳥取県 left behind.
    void init() { TestFixture::resetGlobals(); }

    void loadsAndReadsSound_data()
    {
        QTest::addColumn<QString>("kenName");
        QTest::addColumn<StressInstallation::Level>("level");
        QTest::newRow("鳥取県") << "鳥取県" << StressInstallation::Level::Stress;
        QTest::newRow("宮崎県, its own treatment columns") << "宮崎県" << StressInstallation::Level::Stress;
        QTest::newRow("鳥取県, longer") << "鳥取県" << StressInstallation::Level::Longer;
        QTest::newRow("宮崎県, longer") << "宮崎県" << StressInstallation::Level::Longer;
    }
    void loadsAndReadsSound()
    {
        QFETCH(QString, kenName);
        QFETCH(StressInstallation::Level, level);
        const bool longer = level == StressInstallation::Level::Longer;
        TempDataRoot root;
        root.useSample();
        // The prefecture is in place before the installation is applied, so apply can already see
        // it, and load reads it afterwards.
        root.write("set/info.ini", {kenName + ",0"});
        StressInstallation::apply(root.path(), level);

        QString error;
        QVERIFY2(StartupConfig::load(SharedState::get(), QDate(2025, 12, 26), &error), qPrintable(error));
        // This loop would also pass on an empty folder; the lookups in the installation's own
        // chart further down show that the chart was really written.
        for (const QString& name : QDir(root.file("H7")).entryList(QDir::Files)) {
            const KarteFile chart = KarteFile::read(root.file("H7/" + name));
            QVERIFY2(chart.ok(), qPrintable(name + ": " + chart.errorText));
            QVERIFY2(!name.contains("_1234_"), qPrintable(name));
        }

        const KarteFile chart = KarteFile::read(root.file("H7/" + StressInstallation::karteFile()));
        // Fields 1 and 2 of the print job, separated by apostrophes, are the pair that findEpisode
        // searches by. The episode has to be at index 2 of a chart with three blocks.
        const QStringList job = StressInstallation::printJob(level).split('\'');
        const int at = chart.findEpisode(job.at(1), job.at(2));
        QCOMPARE(at, 2);
        QCOMPARE(chart.blockCount(), 3);
        QCOMPARE(chart.kotaiHantei().kotai().Mimiban.size(), 10);
        QCOMPARE(chart.kotaiHantei().kotai().kotaiBango().size(), 10);
        // The animal's record holds the name of its own chart file without the extension, so
        // renaming the file means changing the record too.
        QCOMPARE(chart.kotaiHantei().kotai().KarteName + ".sxd", StressInstallation::karteFile());
        QCOMPARE(chart.noukaHantei(KarteNoukaCheck()).nouka.NoukaName, StressInstallation::nouka(level).NoukaName);
        // The farm is looked up by district and name together, and the registered address must be
        // the one the installation promises.
        const NoukaFileSearch::Row registered =
            NoukaFileSearch::read().byTikuName(StressInstallation::nouka(level).NoukaTiku, StressInstallation::nouka(level).NoukaName);
        QCOMPARE(registered.Jyusyo, StressInstallation::nouka(level).NoukaJyusyo);
        // The longer address is twice the 27 characters the widest address box holds at its size.
        QVERIFY(registered.Jyusyo.size() >= (longer ? 54 : 25));
        QCOMPARE(registered.Kumiai.size(), 8);

        KarteEpisode episode = chart.episodeAt(at);
        int dated = 0;
        int fullVisits = 0;
        int longestContent = 0;
        bool twoDigitMinutes = false;
        const bool miyazaki = kenName == "宮崎県";
        for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
            const SinsatuBlock s = episode.sinsatu(j);
            dated += s.dated() ? 1 : 0;
            twoDigitMinutes = twoDigitMinutes || s.StartTime == "10:45";
            // The first visit is exempt from the limit of 114 characters. For the longer level
            // this check and the next one together demand exactly 114 in each later visit.
            QVERIFY2(j == 0 || s.Gensyo.size() <= 114, qPrintable(s.Gensyo));
            // The longer courses fill what the chart editor holds.
            QVERIFY2(!longer || j == 0 || s.Gensyo.size() == 114, qPrintable(s.Gensyo));
            int lines = 0;
            for (const TiryoLine& line : s.Tiryo) {
                lines += line.occupied() ? 1 : 0;
                // Length is measured in bytes, not characters: 24 full-width characters make 48.
                longestContent = std::max(longestContent, ByteLenProc(line.text(TiryoLine::Naiyo)));
                // In 宮崎県 a line with a drug code must also have its own price column filled; lines
                // without a code may leave it empty.
                if (miyazaki && !line.text(TiryoLine::YakuhinCode).isEmpty())
                    QVERIFY2(!line.text(TiryoLine::MiyazakiYakka).isEmpty(), qPrintable(line.text(TiryoLine::Naiyo)));
            }
            // A visit is full only when each of its treatment lines is occupied.
            fullVisits += lines == SinsatuBlock::TiryoCount ? 1 : 0;
        }
        QCOMPARE(dated, 20);
        QVERIFY(fullVisits >= 2);
        // The longest content: a 48-byte registered name, and about twice that in the longer one.
        QVERIFY2(longer ? longestContent >= 96 : longestContent == 48, qPrintable(QString::number(longestContent)));
        QVERIFY(twoDigitMinutes);
        // Index 15 is the sixteenth visit; its last finding must be this text, brackets included.
        QCOMPARE(episode.sinsatu(15).Syoken.back(), QString("[外陰唇]腫張・深じわ"));

        // The totals the chart holds are those the fee calculation gives for its lines (in
        // 宮崎県 the lines carry the unit prices and points the tables gave them).
        KarteEpisode recomputed = episode;
        // The calculation runs on the copy before setTotals changes it, so it works from the
        // chart's own lines. Row 3 is then compared cell by cell with the stored one.
        recomputed.setTotals(TensuKeisanProc(SharedState::get().ken).run(recomputed));
        QCOMPARE(recomputed.block().row(3), episode.block().row(3));
        QVERIFY(episode.data3().Ryoukin.size() >= 7);
        // The longer totals: seven-digit yen, six-digit points.
        if (longer && !miyazaki) {
            // Commas are removed so that only digits count: 1,234,567 has nine characters but
            // seven digits.
            QCOMPARE(episode.data3().YakkaGoukei.remove(',').size(), 7);
            QCOMPARE(episode.data3().BTotal.remove(',').size(), 6);
        }
    }

    // The values the paper check follows are those of the installation's files.
    void valuesOfTheInstallation()
    {
        TempDataRoot root;
        root.useSample();
        root.write("set/info.ini", {"鳥取県,0"});
        StressInstallation::apply(root.path(), StressInstallation::Level::Longer);
        const QList<PaperCheck::Value> values = StressInstallation::values(root.path());
        // Finds the first value whose whole text is equal, not one that merely contains it, and
        // returns end() when there is none. Each use therefore tests against end() before reading
        // the number flag or the names.
        const auto find = [&values](const QString& text) {
            return std::find_if(values.begin(), values.end(), [&text](const PaperCheck::Value& v) { return v.text == text; });
        };
        QVERIFY(find(StressInstallation::nouka(StressInstallation::Level::Longer).NoukaJyusyo) != values.end());
        const auto tag = find("1384620957");
        QVERIFY(tag != values.end() && tag->number);
        const auto member = find("30412587");
        QVERIFY(member != values.end() && member->number);
        const KarteEpisode episode = KarteFile::read(root.file("H7/" + StressInstallation::karteFile(StressInstallation::Level::Longer))).episodeAt(2);
        const auto course = find(episode.sinsatu(2).Gensyo);
        QVERIFY(course != values.end() && !course->number);
        // The visit with index 2 is named as the third, followed by its date in brackets.
        QCOMPARE(course->names, QStringList{"第3回（7.11.13）"});
        // The dates, the T.P.R. values and the totals are numbers, the totals also with commas.
        const QString temperature = episode.sinsatu(2).Tpr.section(' ', 0, 0).section('=', 1);
        const QString aSum = episode.data3().AGoukei;
        for (const QString& number : {episode.sinsatu(2).SinsatuDate, temperature, aSum, KingakuFormatProc(aSum)}) {
            const auto found = find(number);
            // The minimum of two characters keeps an empty or one-digit string from counting as a
            // found number.
            QVERIFY2(number.size() >= 2 && found != values.end() && found->number, qPrintable(number));
        }
        // A drug of several visits is one value named by each of them.
        const auto ampicillin = find("アンピシリンNa注射用");
        QVERIFY(ampicillin != values.end() && ampicillin->names.size() >= 3);
    }

    // The random installation of a seed starts as the program starts, its charts read as sound,
    // its dates exist in order, its totals are the fee calculation's, and the same seed draws the
    // same values.
    void randomInstallationIsSound_data()
    {
        QTest::addColumn<QString>("kenName");
        QTest::addColumn<int>("seed");
        // Each seed is drawn for both prefectures, which makes 16 rows.
        for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
            QTest::addRow("鳥取県, seed %d", seed) << "鳥取県" << seed;
            QTest::addRow("宮崎県, seed %d", seed) << "宮崎県" << seed;
        }
    }
    void randomInstallationIsSound()
    {
        QFETCH(QString, kenName);
        QFETCH(int, seed);
        // The seed stays set for the calls that follow: apply, karteFile, printJob and content all
        // have to speak of the same random installation.
        StressInstallation::setSeed(seed);
        const StressInstallation::Level random = StressInstallation::Level::Random;
        TempDataRoot root;
        root.useSample();
        root.write("set/info.ini", {kenName + ",0"});
        StressInstallation::apply(root.path(), random);
        QString error;
        QVERIFY2(StartupConfig::load(SharedState::get(), QDate(2025, 12, 31), &error), qPrintable(error));
        for (const QString& name : QDir(root.file("H7")).entryList(QDir::Files)) {
            const KarteFile chart = KarteFile::read(root.file("H7/" + name));
            QVERIFY2(chart.ok(), qPrintable(name + ": " + chart.errorText));
        }
        const KarteFile chart = KarteFile::read(root.file("H7/" + StressInstallation::karteFile(random)));
        QVERIFY2(chart.ok(), qPrintable(chart.errorText));
        const QStringList job = StressInstallation::printJob(random).split('\'');
        QCOMPARE(chart.findEpisode(job.at(1), job.at(2)), 2);
        // The chart the print dialog is handed first is the random animal's.
        const QString prefix = "H7_" + StressInstallation::nouka(random).NoukaCode + "_";
        // The files are sorted by name and value(0) gives an empty string when nothing matches, so
        // a missing chart fails the comparison instead of stopping the run.
        QCOMPARE(QDir(root.file("H7")).entryList({prefix + "*"}, QDir::Files, QDir::Name).value(0),
                 StressInstallation::karteFile(random));
        const NoukaFileSearch::Row registered = NoukaFileSearch::read().byTikuName(
            StressInstallation::nouka(random).NoukaTiku, StressInstallation::nouka(random).NoukaName);
        QCOMPARE(registered.Code, StressInstallation::nouka(random).NoukaCode);
        KarteEpisode episode = chart.episodeAt(2);
        QDate last;
        for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
            const SinsatuBlock s = episode.sinsatu(j);
            // Visits without a date are skipped, and the order is checked between the dated ones
            // only.
            if (!s.dated())
                continue;
            const QStringList d = s.SinsatuDate.split('.');
            // The year is counted in the Reiwa era, so 7.11.13 becomes 2018 + 7 = 2025, November
            // 13. A missing part turns into 0, which as month or day makes the date invalid and
            // fails the check below.
            const QDate date(2018 + d.value(0).toInt(), d.value(1).toInt(), d.value(2).toInt());
            // The first dated visit has no predecessor, so last is still invalid there. After that
            // each date must be strictly later; two visits on one day would fail.
            QVERIFY2(date.isValid() && (!last.isValid() || date > last), qPrintable(s.SinsatuDate));
            last = date;
            QVERIFY2(j == 0 || s.Gensyo.size() <= 114, qPrintable(s.Gensyo));
        }
        // At least one visit must have been dated, or the loop has checked nothing.
        QVERIFY(last.isValid());
        KarteEpisode recomputed = episode;
        recomputed.setTotals(TensuKeisanProc(SharedState::get().ken).run(recomputed));
        QCOMPARE(recomputed.block().row(3), episode.block().row(3));
        // A drawn character that CP932 cannot represent makes encode return no value.
        for (const PaperCheck::Value& v : StressInstallation::values(root.path()))
            QVERIFY2(Cp932::encode(v.text).has_value(), qPrintable(v.text));
        const StressContent again = RandomInstallation::content(seed);
        // A different seed must give different records; without this, a generator that ignored its
        // seed would pass the comparison with its own repetition.
        const StressContent other = RandomInstallation::content(seed + 100);
        QCOMPARE(again.records, StressInstallation::content(random).records);
        QVERIFY(other.records != again.records);
    }

    // The seeds 1 to 60 that CTest runs draw the lengths a layout cuts at: a seven-digit A sum,
    // T.P.R. values of six characters and more, a four-digit quantity after a drug's name of
    // twenty characters and more.
    void randomValuesReachTheLongest()
    {
        // Each counter counts seeds, not occurrences: a seed with five long vitals adds one.
        int sevenDigitSums = 0;
        int longVitals = 0;
        int quantitiesAfterLongNames = 0;
        for (int seed = 1; seed <= 60; ++seed) {
            StressInstallation::setSeed(seed);
            TempDataRoot root;
            root.useSample();
            root.write("set/info.ini", {"茨城県,0"});
            StressInstallation::apply(root.path(), StressInstallation::Level::Random);
            const KarteFile chart = KarteFile::read(root.file("H7/" + StressInstallation::karteFile(StressInstallation::Level::Random)));
            QVERIFY2(chart.ok(), qPrintable(chart.errorText));
            sevenDigitSums += chart.episodeAt(2).data3().AGoukei.size() >= 7 ? 1 : 0;
            const StressContent c = RandomInstallation::content(seed);
            bool vital = false;
            bool quantity = false;
            for (const StressContent::Visit& v : c.visits) {
                // A part without an equals sign yields an empty section and so never counts as
                // long.
                for (const QString& part : v.tpr.split(' '))
                    vital = vital || part.section('=', 1).size() >= 6;
                // The quantity and the long name must be on the same line. "1200" counts, while
                // "12.5" also has four characters but is excluded by its point.
                for (const StressContent::Line& l : v.lines)
                    quantity = quantity || (l.suryo.size() == 4 && !l.suryo.contains('.') && l.naiyo.size() >= 20);
            }
            longVitals += vital ? 1 : 0;
            quantitiesAfterLongNames += quantity ? 1 : 0;
        }
        // The seeds are fixed, so these counts change with the generator or its data and not from
        // run to run. A failure prints the count reached out of 60.
        QVERIFY2(sevenDigitSums >= 5, qPrintable(QString::number(sevenDigitSums)));
        QVERIFY2(longVitals >= 10, qPrintable(QString::number(longVitals)));
        QVERIFY2(quantitiesAfterLongNames >= 10, qPrintable(QString::number(quantitiesAfterLongNames)));
    }

    void seedLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QList<int>>("seeds");
        QTest::newRow("a range") << "1-4" << QList<int>{1, 2, 3, 4};
        QTest::newRow("seeds and ranges") << "3, 17,40-42" << QList<int>{3, 17, 40, 41, 42};
        QTest::newRow("empty") << "" << QList<int>{};
        // One unreadable part empties the whole list: "1-x" does not fall back to seed 1.
        QTest::newRow("not a number") << "1-x" << QList<int>{};
        QTest::newRow("a word") << "all" << QList<int>{};
    }
    void seedLists()
    {
        QFETCH(QString, list);
        QFETCH(QList<int>, seeds);
        QCOMPARE(RandomInstallation::seeds(list), seeds);
    }
};

NOLVARI_TEST(StressInstallationTest)
#include "StressInstallationTest.moc"
