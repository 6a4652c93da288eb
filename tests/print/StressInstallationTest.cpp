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
        QTest::newRow("鳥取県") << "鳥取県";
        QTest::newRow("宮崎県, its own treatment columns") << "宮崎県";
    }
    void loadsAndReadsSound()
    {
        QFETCH(QString, kenName);
        TempDataRoot root;
        root.useSample();
        root.write("set/info.ini", {kenName + ",0"});
        StressInstallation::apply(root.path());

        QString error;
        QVERIFY2(StartupConfig::load(SharedState::get(), QDate(2025, 12, 26), &error), qPrintable(error));
        for (const QString& name : QDir(root.file("H7")).entryList(QDir::Files)) {
            const KarteFile chart = KarteFile::read(root.file("H7/" + name));
            QVERIFY2(chart.ok(), qPrintable(name + ": " + chart.errorText));
            QVERIFY2(!name.contains("_1234_"), qPrintable(name));
        }

        const KarteFile chart = KarteFile::read(root.file("H7/" + StressInstallation::karteFile()));
        const QStringList job = StressInstallation::printJob().split('\'');
        const int at = chart.findEpisode(job.at(1), job.at(2));
        QCOMPARE(at, 2);
        QCOMPARE(chart.blockCount(), 3);
        QCOMPARE(chart.kotai().Mimiban.size(), 10);
        QCOMPARE(chart.kotai().kotaiBangou().size(), 10);
        QCOMPARE(chart.kotai().KarteName + ".sxd", StressInstallation::karteFile());
        QCOMPARE(chart.nouka().NoukaName, StressInstallation::nouka().NoukaName);
        const QStringList registered =
            NoukaFileSearch::read().byTikuName(StressInstallation::nouka().NoukaTiku, StressInstallation::nouka().NoukaName);
        QCOMPARE(registered.value(3), StressInstallation::nouka().NoukaJyusyo);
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
        QCOMPARE(longestContent, 48);
        QVERIFY(twoDigitMinutes);
        QCOMPARE(episode.sinsatu(15).Syoken.back(), QString("[外陰唇]腫張・深じわ"));

        // The totals the chart holds are those the fee calculation gives for its lines (in
        // 宮崎県 the lines carry the unit prices and points the tables gave them).
        KarteEpisode recomputed = episode;
        recomputed.setTotals(TensuKeisanProc(SharedState::get().ken).run(recomputed));
        QCOMPARE(recomputed.block().row(3), episode.block().row(3));
        QVERIFY(episode.data3().Ryoukin.size() >= 7);
    }
};

NOLVARI_TEST(StressInstallationTest)
#include "StressInstallationTest.moc"
