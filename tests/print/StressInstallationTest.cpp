#include "StressInstallation.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/ByteLenProc.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/SharedState.h"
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
        root.write("set/info.ini", {kenName + ",0"});
        StressInstallation::apply(root.path(), level);

        QString error;
        QVERIFY2(StartupConfig::load(SharedState::get(), QDate(2025, 12, 26), &error), qPrintable(error));
        for (const QString& name : QDir(root.file("H7")).entryList(QDir::Files)) {
            const KarteFile chart = KarteFile::read(root.file("H7/" + name));
            QVERIFY2(chart.ok(), qPrintable(name + ": " + chart.errorText));
            QVERIFY2(!name.contains("_1234_"), qPrintable(name));
        }

        const KarteFile chart = KarteFile::read(root.file("H7/" + StressInstallation::karteFile()));
        const QStringList job = StressInstallation::printJob(level).split('\'');
        const int at = chart.findEpisode(job.at(1), job.at(2));
        QCOMPARE(at, 2);
        QCOMPARE(chart.blockCount(), 3);
        QCOMPARE(chart.kotai().Mimiban.size(), 10);
        QCOMPARE(chart.kotai().kotaiBangou().size(), 10);
        QCOMPARE(chart.kotai().KarteName + ".sxd", StressInstallation::karteFile());
        QCOMPARE(chart.nouka().NoukaName, StressInstallation::nouka(level).NoukaName);
        const QStringList registered =
            NoukaFileSearch::read().byTikuName(StressInstallation::nouka(level).NoukaTiku, StressInstallation::nouka(level).NoukaName);
        QCOMPARE(registered.value(3), StressInstallation::nouka(level).NoukaJyusyo);
        // The longer address is twice the 27 characters the widest address box holds at its size.
        QVERIFY(registered.value(3).size() >= (longer ? 54 : 25));
        QCOMPARE(registered.value(5).size(), 8);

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
            QVERIFY2(j == 0 || s.Gensyo.size() <= 114, qPrintable(s.Gensyo));
            // The longer courses fill what the chart editor holds.
            QVERIFY2(!longer || j == 0 || s.Gensyo.size() == 114, qPrintable(s.Gensyo));
            int lines = 0;
            for (const TiryoLine& line : s.Tiryo) {
                lines += line.occupied() ? 1 : 0;
                longestContent = std::max(longestContent, ByteLenProc(line.text(TiryoLine::Naiyou)));
                if (miyazaki && !line.text(TiryoLine::YakuhinCode).isEmpty())
                    QVERIFY2(!line.text(TiryoLine::MiyazakiYakka).isEmpty(), qPrintable(line.text(TiryoLine::Naiyou)));
            }
            fullVisits += lines == SinsatuBlock::TiryoCount ? 1 : 0;
        }
        QCOMPARE(dated, 20);
        QVERIFY(fullVisits >= 2);
        // The longest content: a 48-byte registered name, and about twice that in the longer one.
        QVERIFY2(longer ? longestContent >= 96 : longestContent == 48, qPrintable(QString::number(longestContent)));
        QVERIFY(twoDigitMinutes);
        QCOMPARE(episode.sinsatu(15).Syoken.back(), QString("[外陰唇]腫張・深じわ"));

        // The totals the chart holds are those the fee calculation gives for its lines (in
        // 宮崎県 the lines carry the unit prices and points the tables gave them).
        KarteEpisode recomputed = episode;
        recomputed.setTotals(TensuKeisanProc(SharedState::get().ken).run(recomputed));
        QCOMPARE(recomputed.block().row(3), episode.block().row(3));
        QVERIFY(episode.data3().Ryoukin.size() >= 7);
        // The longer totals: seven-digit yen, six-digit points.
        if (longer && !miyazaki) {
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
        const auto find = [&values](const QString& text) {
            return std::find_if(values.begin(), values.end(), [&text](const PaperCheck::Value& v) { return v.text == text; });
        };
        QVERIFY(find(StressInstallation::nouka(StressInstallation::Level::Longer).NoukaJyusyo) != values.end());
        const auto tag = find("1384620957");
        QVERIFY(tag != values.end() && tag->identifier);
        const auto member = find("30412587");
        QVERIFY(member != values.end() && member->identifier);
        const auto course = find(KarteFile::read(root.file("H7/" + StressInstallation::karteFile())).episodeAt(2).sinsatu(2).Gensyo);
        QVERIFY(course != values.end() && !course->identifier);
        QCOMPARE(course->names, QStringList{"第3回（7.11.13）"});
        // A drug of several visits is one value named by each of them.
        const auto ampicillin = find("アンピシリンNa注射用");
        QVERIFY(ampicillin != values.end() && ampicillin->names.size() >= 3);
    }
};

NOLVARI_TEST(StressInstallationTest)
#include "StressInstallationTest.moc"
