#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteFile.h"
#include "core/chart/KarteScan.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/Cp932.h"
#include "core/common/KarteFolderList.h"
#include "core/common/TextFile.h"
#include "core/tallies/TenkiIkkatuProc.h"

#include <QDir>
#include <QRegularExpression>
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
        QVERIFY2(error.startsWith(file.errorText + "。このカルテには何も書き込みません"), qPrintable(error));
        // Of a chart cut short inside its last episode the refusal names that episode and the
        // windows that mend it.
        const bool cutShort = d.line >= 2;
        QCOMPARE(file.naosi().has_value(), cutShort);
        const QString episode = QStringLiteral("壊れている病歴: %1 番目の病歴").arg(d.sound + 1);
        QCOMPARE(error.contains(episode), cutShort);
        QCOMPARE(error.contains("診察歴の「新規診察」か、マスター登録の「個体登録」"), cutShort);

        // The batch outcome says why it wrote nothing, and the road on.
        TenkiValues values{"7", "8", "1", "治癒", "7･8"};
        const TenkiIkkatuProc::Result result
            = TenkiIkkatuProc::run(root.file("H7"), {{"1", KarteFixture::editorChart, "乳房炎", "7.5.1", {}}}, values);
        QCOMPARE(result.written, 0);
        QVERIFY2(result.message().contains(scan.errorText), qPrintable(result.message()));
        QCOMPARE(result.message().contains(episode) && result.message().contains("「新規診察」"), cutShort);
        QCOMPARE(TestFixture::readBytes(path), d.bytes);
    }

    // The mend of a chart cut short inside its last episode: the file's bytes are kept beside it
    // in a file no chart reader lists and no clean-up removes; the chart then holds its sound
    // episodes as they were and, of the damaged one, each line that was whole at its place, the
    // others blank (an episode whose name line was cut is left out), reads soundly and takes new
    // episodes. A chart changed since it was read is not mended, and no copy stays.
    void mendKeepsTheBytesAndTheWholeLines_data() { KarteFixture::cutShortRows(); }
    void mendKeepsTheBytesAndTheWholeLines()
    {
        QFETCH(QString, kind);
        const QStringList lines = threeEpisodes();
        const KarteFixture::Damage d = KarteFixture::damaged(lines, kind);
        TempDataRoot root;
        const QString folder = root.file("H7");
        const QString path = TestFixture::writeBytes(folder + "/" + KarteFixture::editorChart, d.bytes);

        // Changed since it was read: nothing is written, no copy is left.
        const KarteFile before = KarteFile::read(path);
        QVERIFY(before.naosi());
        TestFixture::writeBytes(path, d.bytes + "Sinsatu'");
        QString kept;
        QString error;
        QVERIFY(!before.mend(&kept, &error));
        QVERIFY2(error.contains(KarteFixture::editorChart), qPrintable(error));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{KarteFixture::editorChart});
        TestFixture::writeBytes(path, d.bytes);

        const KarteFile file = KarteFile::read(path);
        QVERIFY2(file.mend(&kept, &error), qPrintable(error));
        QVERIFY2(QRegularExpression("^H7_00010001_1234_0\\.sxd\\.nolvari-kept-\\d{8}-\\d{6}$").match(kept).hasMatch(),
                 qPrintable(kept));
        QCOMPARE(TestFixture::readBytes(folder + "/" + kept), d.bytes);
        QVERIFY(!TextFile::isLeftoverName(kept));
        KarteFolderList list;
        list.refresh(folder);
        QCOMPARE(list.names(), QStringList{KarteFixture::editorChart});
        // A later save into the folder clears the leftovers of killed saves, and keeps the copy.
        TextFile::forgetSweeps();
        TextFile::removeLeftoversOf(path);
        QVERIFY(TextFile::writeBytes(folder + "/other.ini", "x"));
        QCOMPARE(TestFixture::readBytes(folder + "/" + kept), d.bytes);

        // Each line of the damaged episode that was whole stays; the cut and the missing ones are
        // blank, as a new episode's unused lines are.
        const int first = KarteScan::blockStart(d.sound);
        QStringList expected = lines.mid(0, first);
        const QStringList blank = KarteBlock().lines();
        // (A line whose line end alone was lost is whole.)
        const auto whole = [&](int i) {
            const QByteArray upTo = Cp932::encode(lines.mid(0, i + 1).join("\r\n")).value();
            return d.bytes.startsWith(upTo) && (d.bytes.size() == upTo.size() || d.bytes.at(upTo.size()) == '\r');
        };
        if (whole(first)) {
            for (int r = 0; r < KarteBlock::LineCount; ++r)
                expected.append(whole(first + r) ? lines.at(first + r) : blank.at(r));
        }
        QCOMPARE(TestFixture::readCp932(path), expected);
        QVERIFY(KarteScan::read(path).ok());

        // The chart takes a new episode.
        const KarteFile mended = KarteFile::read(path);
        QVERIFY(mended.ok());
        QVERIFY2(mended.save(KarteFile::SaveKind::Append, mended.lineCount(),
                             KarteBlock::fromLines(KarteFixture::block("胃腸炎", "7.9.1")), &error),
                 qPrintable(error));
        QCOMPARE(KarteScan::read(path).nameRecords()->constLast().ByoName, QStringLiteral("胃腸炎"));
    }
};

NOLVARI_TEST(KarteCutShortTest)
#include "KarteCutShortTest.moc"
