/*
 * Reads the charts of the sample installation from a temporary copy and checks them against
 * themselves: the header must agree with the file name, two readers must find the same episodes,
 * and saving each episode again must reproduce the file byte for byte. A second test walks the
 * chart list of the year and picks out one farmer's animals. The copy has to be made and set as
 * data root before paths are built or the list is refreshed.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"

#include <QtTest>

// The charts of the demo installation read back soundly and stay as they are when saved.
class SampleKarteTest : public QObject
{
    Q_OBJECT

private slots:
    // The keys are disease and first date of each episode in file order. An empty list stands for
    // a chart that has only its header, for which the save loop does not run.
    void sampleCharts_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("three episodes") << "H7_00010001_1234_0.sxd" << QStringList{"第四胃変位/7.4.3", "乳房炎/7.5.20", "卵巣静止/7.6.10"};
        QTest::newRow("header with ’") << "H7_00010001_2345_0.sxd" << QStringList{"乳熱/7.7.1"};
        QTest::newRow("calf") << "H7_00010001_1234_1.sxd" << QStringList{"下痢症/7.5.6"};
        QTest::newRow("no episode yet") << "H7_00010001_3456_0.sxd" << QStringList{};
        QTest::newRow("other farmer") << "H7_00010002_4567_0.sxd" << QStringList{"子宮内膜炎/7.6.2"};
        QTest::newRow("second district") << "H7_00020001_5678_0.sxd" << QStringList{"蹄病/7.8.2"};
    }
    void sampleCharts()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, keys);
        TempDataRoot root;
        // Each row gets its own copy, since saving writes to the chart. The temporary root is a
        // local object and has to live until the last byte comparison.
        DataPath::setRoot(TestFixture::copySample(root.path()));
        SharedState::get().KarteNendo = QStringLiteral("7");
        const QString path = KarteFileName::path(fileName);
        const QByteArray before = TestFixture::readBytes(path);

        const KarteFile file = KarteFile::read(path);
        QVERIFY2(file.ok(), qPrintable(file.errorText));
        const KarteFileName name = KarteFileName::parse(fileName).value();
        // Farmer code, ear tag and chart name are stored in the header and also form the file
        // name. A chart whose two sources differ would be found under one identity and shown under
        // another.
        QCOMPARE(file.noukaHantei(KarteNoukaCheck()).nouka.NoukaCode, name.NoukaCode);
        QCOMPARE(file.kotaiHantei().kotai().Mimiban, name.Mimiban);
        QCOMPARE(file.kotaiHantei().kotai().KarteName, name.baseName());
        // Checked on the raw bytes, as reading by lines would hide a missing final line break.
        QVERIFY(before.endsWith("'\r\n"));

        QStringList fileKeys;
        for (const KarteNameRecord& n : file.nameRecords())
            fileKeys.append(n.ByoName + QLatin1Char('/') + n.SyosinDate);
        QCOMPARE(fileKeys, keys);
        // KarteScan reads the file on its own, so its count confirms the one from KarteFile.
        QCOMPARE(KarteScan::read(path).blockCount(), keys.size());

        const TensuKeisanProc keisan(Ken::Tottori);
        for (int k = 0; k < keys.size(); ++k) {
            const int index = KarteScan::blockStart(k);
            KarteEpisode episode = file.episodeAt(index);
            // Kept from before the save for the comparison after it. The fee must not be empty, or
            // two empty values would pass as equal.
            const KarteData3Record stored = episode.data3();
            QVERIFY(!stored.Ryoukin.isEmpty());
            // The episode goes back to the index it came from, with its fee worked out by
            // Tottori's rules; the result must equal what the file already held.
            QVERIFY(file.saveEpisode(episode, index, 1, keisan));
            QCOMPARE(episode.data3().Ryoukin, stored.Ryoukin);
        }
        QCOMPARE(TestFixture::readBytes(path), before);
    }

    void farmerListing()
    {
        TempDataRoot root;
        DataPath::setRoot(TestFixture::copySample(root.path()));
        SharedState& state = SharedState::get();
        state.KarteNendo = QStringLiteral("7");
        // The list is built from the current data root and year, so both are set first.
        state.refreshKarteFileList();
        QStringList reports;
        QStringList names;
        QVERIFY(KarteScan::forEachChart(state.KarteFileList, [&](const KarteScan& scan) {
            const KarteNoukaRecord nouka = scan.noukaHantei(KarteNoukaCheck()).nouka;
            // The farmer is taken from the header inside the chart, not from the file name.
            if (nouka.NoukaCode == QStringLiteral("00010001"))
                names.append(scan.kotaiHantei(KarteKotaiCheck(state.KarteFileList.folder(), state.KarteFileList.names())).kotai().meigouName()
                             + QLatin1Char('/') + nouka.NoukaTiku);
            // Charts of other farmers also return true, so that passing over one does not end the
            // walk.
            return true;
        }, &reports));
        // An empty report list means that no chart was skipped as unreadable, so the names below
        // are complete.
        QVERIFY(reports.isEmpty());
        QCOMPARE(names, (QStringList{"はなこ/東谷", "はなこの子/東谷", "もも/東谷", "さくら/東谷"}));
    }
};

NOLVARI_TEST(SampleKarteTest)
#include "SampleKarteTest.moc"
