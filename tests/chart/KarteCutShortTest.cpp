#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteScan.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/tallies/TenkiIkkatuProc.h"

#include <QtTest>

namespace {
// Three episodes of three keys, the second examined on 7.6.3.
QStringList threeEpisodes()
{
    return KarteFixture::chart({KarteFixture::block("乳房炎", "7.5.1"), KarteFixture::block("肺炎", "7.6.3"),
                                KarteFixture::block("下痢", "7.7.2")});
}
} // namespace

// A chart cut short inside its last episode, or whose header lines cannot be read: its sound
// episodes read and are found where they stand; the scans of every chart take them where the
// header lines read, and nothing is written into it.
class KarteCutShortTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void soundEpisodesReadNothingWritten_data() { KarteFixture::damageRows(); }
    void soundEpisodesReadNothingWritten()
    {
        QFETCH(QString, kind);
        const KarteFixture::Damage d = KarteFixture::damaged(threeEpisodes(), kind);
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(root.file("H7/" + KarteFixture::editorChart), d.bytes);
        const QStringList keys{"乳房炎", "肺炎", "下痢"};

        const KarteScan scan = KarteScan::read(path);
        QVERIFY(!scan.ok());
        QCOMPARE(scan.errorLine, d.line);
        QVERIFY2(scan.errorText.contains(QStringLiteral("%1（%2 行目").arg(KarteFixture::editorChart).arg(d.line + 1)),
                 qPrintable(scan.errorText));
        QCOMPARE(scan.errorText.contains("UTF-8"), d.utf8);
        QCOMPARE(scan.soundBlockCount(), d.sound);
        QCOMPARE(scan.nameRecords()->size(), 0);
        const std::optional<QList<KarteNameRecord>> names = scan.nameRecords(nullptr, KarteScan::Part::Sound);
        QVERIFY(names);
        QStringList sound;
        for (const KarteNameRecord& name : *names)
            sound.append(name.ByoName);
        QCOMPARE(sound, keys.mid(0, d.sound));
        QCOMPARE(scan.findEpisode("肺炎", "7.6.3", nullptr, {}, KarteScan::Part::Sound), d.sound >= 2 ? 1 : -1);
        QCOMPARE(scan.findEpisode("肺炎", "7.6.3"), -1);

        // The scans of every chart take the sound episodes where the header lines read, and name
        // the damage with the lines they read; they pass over a chart whose header lines do not
        // read, or that holds no sound episode, with its report as before.
        const bool taken = d.line >= 2 && d.sound > 0;
        const QString report = taken ? scan.errorText
                + QStringLiteral("。%1 行目までの病歴 %2 件は読み、%3 行目から後は読んでいません")
                      .arg(KarteScan::blockStart(d.sound))
                      .arg(d.sound)
                      .arg(KarteScan::blockStart(d.sound) + 1)
                                     : scan.errorText;
        QStringList visited;
        QStringList reports;
        KarteScan::forEachEpisode(root.file("H7"), {KarteFixture::editorChart}, [&](const KarteScan&, int, const KarteNameRecord& n) {
            visited.append(n.ByoName);
            return true;
        }, &reports);
        QCOMPARE(visited, keys.mid(0, taken ? d.sound : 0));
        QCOMPARE(reports, QStringList{report});

        // The chart's reader holds the sound episodes where they stand; every write is refused.
        const KarteFile file = KarteFile::read(path);
        QVERIFY(!file.ok());
        QVERIFY(file.episodesReadable());
        QCOMPARE(file.errorText, scan.errorText);
        QCOMPARE(file.blockCount(), d.sound);
        const int start = file.findEpisode("肺炎", "7.6.3");
        QCOMPARE(start, d.sound >= 2 ? KarteScan::blockStart(1) : file.lineCount());
        QString error;
        if (d.sound >= 2) {
            KarteEpisode episode = file.episodeAt(start);
            QCOMPARE(episode.name().ByoName, QStringLiteral("肺炎"));
            QVERIFY(!file.saveEpisode(episode, start, 1, TensuKeisanProc(), &error));
            QCOMPARE(error, file.writeRefusal());
        }
        QVERIFY(!file.write(file.lines, &error));
        QVERIFY2(error.startsWith(file.errorText) && error.endsWith("このカルテには何も書き込みません"), qPrintable(error));

        // The batch outcome says why it wrote nothing.
        TenkiValues values{"7", "8", "1", "治癒", "7･8"};
        const TenkiIkkatuProc::Result result
            = TenkiIkkatuProc::run(root.file("H7"), {{"1", KarteFixture::editorChart, "乳房炎", "7.5.1", {}}}, values);
        QCOMPARE(result.written, 0);
        QVERIFY2(result.message().contains(scan.errorText), qPrintable(result.message()));
        QCOMPARE(TestFixture::readBytes(path), d.bytes);
    }
};

NOLVARI_TEST(KarteCutShortTest)
#include "KarteCutShortTest.moc"
