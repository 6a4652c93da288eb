/*
 * Tests reading, searching, saving, creating and mending chart files under a temporary data root,
 * often byte by byte. A chart is two header lines and then blocks of 224 lines; line indexes count
 * from 0, so episode k starts at 2 + 224 * k, while messages count from 1. The usual path is to
 * write a fixture chart, read it with KarteFile, take an episode out, change it, save it at its
 * index and compare the file. A KarteFile keeps the lines it has read, so repeated saves through
 * one object start from those. KarteScan is held to the same keys and damage reports.
 */
#include "KarteFixture.h"
#include "KarteRecordSample.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/Cp932.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"

#include <QtTest>

namespace {
// The lines as code page 932 bytes with CR LF after each, the last one included, so that a test
// can damage or compare single bytes.
QByteArray cp932(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += Cp932::encode(line).value() + "\r\n";
    return out;
}

// Cuts count lines starting at the zero-based index from. Splitting at LF leaves the CR on each
// piece, so putting the LF back gives the original bytes. The range has to lie inside the content.
QByteArray linesBytes(const QByteArray& content, int from, int count)
{
    const QList<QByteArray> all = content.split('\n');
    QByteArray out;
    for (int i = from; i < from + count; ++i)
        out += all.at(i) + '\n';
    return out;
}

// Whether every line of the chart ends with end, the last one only when finalEnd.
bool endsAre(const QString& path, const QByteArray& end, bool finalEnd, int lineCount)
{
    // Counting the wanted line end alone would miss a mixture, so the CR and LF bytes are counted
    // too: 450 lines ended by CR LF must hold 450 pairs and 900 such bytes, 450 lines ended by LF
    // just 450.
    const QByteArray bytes = TestFixture::readBytes(path);
    const qsizetype ends = lineCount - (finalEnd ? 0 : 1);
    return bytes.count(end) == ends && bytes.count('\r') + bytes.count('\n') == ends * end.size()
        && bytes.endsWith(end) == finalEnd;
}

// Hands the file back even when it is damaged and only prints the reason, so the failure shows up
// in the checks of the calling test.
KarteFile readOk(const QString& path)
{
    KarteFile file = KarteFile::read(path);
    if (!file.ok())
        qWarning("%s", qPrintable(file.errorText));
    return file;
}
}

class KarteFileTest : public QObject
{
    Q_OBJECT

private slots:
    void fileNameAndPath()
    {
        // Blanks around the three parts are cut, and the flag becomes the closing 1 or 0.
        const KarteFileName name(QStringLiteral(" 7"), QStringLiteral("00010001 "), QStringLiteral(" 1234"), true);
        QCOMPARE(name.text(), QStringLiteral("H7_00010001_1234_1.sxd"));
        QCOMPARE(name.baseName(), QStringLiteral("H7_00010001_1234_1"));
        // The leading H and the extension are accepted in either case. Mimiban may hold an
        // underscore itself: year and farmer are taken from the front, the closing mark from the
        // end, and 12_34 is what remains between them.
        const std::optional<KarteFileName> parsed = KarteFileName::parse(QStringLiteral("h7_00010001_12_34_0.SXD"));
        QVERIFY(parsed);
        QCOMPARE(parsed->Mimiban, QStringLiteral("12_34"));
        QVERIFY(!parsed->Kousi);
        // The closing mark is 0 or 1, so a name ending in 2 is no chart name.
        QVERIFY(!KarteFileName::parse(QStringLiteral("H7_00010001_1234_2.sxd")));
        QString refusal;
        // A slash would lead into another folder. The refusal ends with the character it objects
        // to.
        QVERIFY(!KarteFileName::checkName(QStringLiteral("H7_1_12/3_0.sxd"), &refusal));
        QVERIFY2(refusal.endsWith(QStringLiteral("（/）")), qPrintable(refusal));
        QVERIFY(KarteFileName::checkName(QStringLiteral("H7_1_12-3_0.sxd"), nullptr));

        TempDataRoot root;
        SharedState::get().KarteNendo = QStringLiteral("7");
        // Folder and file stand on disk in another case than the name asked for. path() has to
        // give them as they are on disk, or a file system that tells case apart would get a second
        // chart beside the first.
        TestFixture::writeBytes(root.file("h7/H7_1_K001_0.SXD"), "x");
        QCOMPARE(KarteFileName::path(QStringLiteral("H7_1_k001_0.sxd")), root.file("h7/H7_1_K001_0.SXD"));
    }

    void unchangedSaveIsByteExact()
    {
        TempDataRoot root;
        QStringList second = KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"));
        // The character sits in the second episode, the one that is saved below, so its bytes have
        // to survive episodeAt() and the save and not merely be copied along with a neighbour.
        second[6] = KarteFixture::blockLine({"Sinsatu", "1", "", "", "", "", "", "", "", "", "", "", "", "纊"});
        const QByteArray original = cp932(KarteFixture::chart(
            {KarteFixture::block(QStringLiteral("第四胃変位"), QStringLiteral("7.4.1")), second,
             KarteFixture::block(QStringLiteral("卵巣静止"), QStringLiteral("7.6.3"))}, true));
        // The NEC row's duplicate code of 纊 (ED40) must come back as read, not as FA5C.
        QByteArray withDuplicate = original;
        withDuplicate.replace(Cp932::encode(QStringLiteral("纊")).value(), QByteArray("\xed\x40"));
        const QString path = TestFixture::writeBytes(root.file("H7/H7_00010001_1234_0.sxd"), withDuplicate);

        const KarteFile file = readOk(path);
        QVERIFY(file.ok());
        const int index = file.findEpisode(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"));
        // Two header lines and the 224 lines of the first block come before it.
        QCOMPARE(index, 2 + 224);
        KarteEpisode episode = file.episodeAt(index);
        // The save recomputes the totals and writes the block back. Equal bytes therefore need the
        // same totals as the fixture and, for a line whose text has not changed, the bytes as
        // read: encoding the text anew would give FA5C.
        QVERIFY(file.saveEpisode(episode, index, 1, TensuKeisanProc(Ken::Tottori)));
        QCOMPARE(TestFixture::readBytes(path), withDuplicate);
    }

    // A chart with LF or CR line ends keeps them through the editor's save of an episode and the
    // register's header save; an appended episode takes the chart's line end. A chart without a
    // line end after its last line was cut short there: damaged, and its mend gives the line the
    // chart's line end, every episode kept.
    void lineEndsKeptBySaves_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<bool>("finalEnd");
        QTest::newRow("LF") << QByteArray("\n") << true;
        QTest::newRow("CR") << QByteArray("\r") << true;
        QTest::newRow("CR LF, none after the last line") << QByteArray("\r\n") << false;
        QTest::newRow("LF, none after the last line") << QByteArray("\n") << false;
    }
    void lineEndsKeptBySaves()
    {
        QFETCH(QByteArray, end);
        QFETCH(bool, finalEnd);
        TempDataRoot root;
        const QStringList lines = KarteFixture::chart({KarteFixture::block(QStringLiteral("第四胃変位"), QStringLiteral("7.4.1")),
                                                       KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"))},
                                                      true);
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += Cp932::encode(line).value() + end;
        if (!finalEnd)
            bytes.chop(end.size());
        const QString path = TestFixture::writeBytes(root.file("H7/a.sxd"), bytes);
        // A cut chart is read as damaged at its last line, index 449 of 450 lines, and mend() adds
        // just the missing line end. The saves further down need an undamaged chart, hence the
        // return.
        if (!finalEnd) {
            const KarteFile cut = KarteFile::read(path);
            QCOMPARE(cut.errorLine, lines.size() - 1);
            QString kept;
            QVERIFY(cut.mend(&kept));
            QCOMPARE(TestFixture::readBytes(path), bytes + end);
            return;
        }

        const KarteFile file = readOk(path);
        const int index = file.findEpisode(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"));
        KarteEpisode episode = file.episodeAt(index);
        SinsatuBlock s = episode.sinsatu(1);
        s.SinsatuDate = QStringLiteral("7.5.3");
        episode.setSinsatu(1, s, false, false);
        // save() is given the kind and the block directly; recomputing the totals belongs to
        // saveEpisode(), which takes the calculator.
        QVERIFY(file.save(KarteFile::SaveKind::Replace, index, episode.block()));
        QVERIFY(endsAre(path, end, finalEnd, lines.size()));
        QCOMPARE(readOk(path).episodeAt(index).sinsatu(1).SinsatuDate, QStringLiteral("7.5.3"));

        // The chart is read again for each step, because the object read before the first save
        // still holds the old lines.
        KarteKotaiRecord kotai = readOk(path).kotaiHantei().kotai();
        kotai.Tokutyo = QStringLiteral("死亡");
        kotai.FieldCount = KarteKotaiRecord::RegisterFields;
        QVERIFY(readOk(path).saveHeader(readOk(path).noukaHantei(KarteNoukaCheck()).nouka, kotai));
        QVERIFY(endsAre(path, end, finalEnd, lines.size()));
        QCOMPARE(readOk(path).kotaiHantei().kotai().Tokutyo, QStringLiteral("死亡"));

        const KarteFile again = readOk(path);
        KarteEpisode added;
        added.setSinsatu(0, s, false, false);
        // The new block knows nothing of the chart's line ends, yet its 224 lines must take them
        // over, which makes 450 + 224 = 674 ends of one kind.
        QVERIFY(again.save(KarteFile::SaveKind::Append, again.lineCount(), added.block()));
        QVERIFY(endsAre(path, end, true, lines.size() + 224));
        QCOMPARE(readOk(path).lineCount(), lines.size() + 224);
    }

    void replaceInPlaceLeavesNeighbours()
    {
        TempDataRoot root;
        const QStringList lines = KarteFixture::chart(
            {KarteFixture::block(QStringLiteral("第四胃変位"), QStringLiteral("7.4.1")),
             KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2")),
             KarteFixture::block(QStringLiteral("卵巣静止"), QStringLiteral("7.6.3"))}, true);
        const QString path = TestFixture::writeCp932(root.file("H7/a.sxd"), lines);
        const QByteArray before = TestFixture::readBytes(path);

        const KarteFile file = readOk(path);
        const int index = file.findEpisode(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"));
        KarteEpisode episode = file.episodeAt(index);
        SinsatuBlock s = episode.sinsatu(1);
        s.SinsatuDate = QStringLiteral("7.5.3");
        // The text carries a line break and an apostrophe, which a cell cannot hold, and blanks at
        // both ends. Left in, the break would give the block an extra line and the apostrophe an
        // extra field.
        s.Gensyo = QStringLiteral(" 二行の\r\n経過'です ");
        episode.setSinsatu(1, s, false, false);
        QVERIFY(file.save(KarteFile::SaveKind::Replace, index, episode.block()));

        const QByteArray after = TestFixture::readBytes(path);
        QCOMPARE(linesBytes(after, 0, 2 + 224), linesBytes(before, 0, 2 + 224));
        QCOMPARE(linesBytes(after, 2 + 448, 224), linesBytes(before, 2 + 448, 224));
        const KarteFile again = readOk(path);
        QCOMPARE(again.lineCount(), lines.size());
        const SinsatuBlock stored = again.episodeAt(index).sinsatu(1);
        QCOMPARE(stored.SinsatuDate, QStringLiteral("7.5.3"));
        QCOMPARE(stored.Gensyo, QStringLiteral("二行の経過です"));
    }

    void newEpisodeSavedTenTimesAppearsOnce()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(
            root.file("H7/a.sxd"),
            KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"))}, true));
        const KarteFile file = readOk(path);
        // A search without a match gives the line count, here 226, which is also the index at
        // which a save appends.
        QCOMPARE(file.findEpisode(QStringLiteral("第四胃変位"), QStringLiteral("7.6.1")), file.lineCount());
        KarteEpisode episode;
        SinsatuBlock s;
        s.SinsatuDate = QStringLiteral("7.6.1");
        // file is read once, so its lineCount() stays 226 although the chart on disk has 450 lines
        // after the first save. Each round therefore writes the episode to the same place, and the
        // tenth save replaces the ninth instead of following it.
        for (int i = 0; i < 10; ++i) {
            s.Gensyo = QStringLiteral("経過%1").arg(i);
            episode.setSinsatu(0, s, false, false);
            // Takes the date of the first examination over as SyosinDate, the key that the search
            // below goes by.
            episode.gatherDates(false);
            QVERIFY(file.saveEpisode(episode, file.lineCount(), 0, TensuKeisanProc()));
        }
        const QStringList saved = TestFixture::readCp932(path);
        QCOMPARE(saved.size(), 2 + 2 * 224);
        QCOMPARE(saved.at(0), KarteFixture::noukaLine(true));
        QCOMPARE(saved.at(1), KarteFixture::kotaiLine(true));
        const KarteFile again = readOk(path);
        QCOMPARE(again.findEpisode(QString(), QStringLiteral("7.6.1")), 2 + 224);
        // The text of the last round, i = 9, is the one that remains.
        QCOMPARE(again.episodeAt(2 + 224).sinsatu(0).Gensyo, QStringLiteral("経過9"));
    }

    void dropAndRestore()
    {
        TempDataRoot root;
        const QStringList lines = KarteFixture::chart(
            {KarteFixture::block(QStringLiteral("第四胃変位"), QStringLiteral("7.4.1")),
             KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2")),
             KarteFixture::block(QStringLiteral("卵巣静止"), QStringLiteral("7.6.3"))});
        const QString path = TestFixture::writeCp932(root.file("H7/a.sxd"), lines);
        const QByteArray before = TestFixture::readBytes(path);
        const KarteFile file = readOk(path);
        const int index = file.findEpisode(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"));
        KarteEpisode episode = file.episodeAt(index);
        const TensuKeisanProc keisan(Ken::Tottori);

        // An empty date and a dash both mean undated, and an undated first examination makes the
        // save take the whole episode out of the chart.
        for (const QString& undated : {QString(), QStringLiteral("-")}) {
            SinsatuBlock s = episode.sinsatu(0);
            s.SinsatuDate = undated;
            episode.setSinsatu(0, s, false, false);
            // In the second round the chart on disk already lacks the episode, yet index still
            // fits, because it refers to the lines that file holds from its reading.
            QVERIFY(file.saveEpisode(episode, index, 1, keisan));
            const QStringList dropped = TestFixture::readCp932(path);
            QCOMPARE(dropped, lines.mid(0, index) + lines.mid(index + 224));
        }

        SinsatuBlock s = episode.sinsatu(0);
        s.SinsatuDate = QStringLiteral("7.5.2");
        episode.setSinsatu(0, s, false, false);
        // With the date back, the episode is written at its old place between its neighbours. This
        // works from the same object, whose lines still include it, and the bytes are those of the
        // start.
        QVERIFY(file.saveEpisode(episode, index, 1, keisan));
        QCOMPARE(TestFixture::readBytes(path), before);
    }

    // The totals of the data line are recomputed from the treatment lines at every save, so stale
    // totals in a file are mended by the next save of the episode.
    void staleTotalsAreRecomputedAtEverySave()
    {
        TempDataRoot root;
        QStringList block = KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"));
        // The fixture's own data line agrees with what its treatment lines add up to, so it serves
        // as the expected result.
        const QString fresh = block.at(3);
        block[3] = KarteFixture::blockLine({"Data", "", "999", "1", "2", "3", "4", "5", "9,990"});
        const QString path = TestFixture::writeCp932(root.file("H7/a.sxd"), KarteFixture::chart({block}));
        const KarteFile file = readOk(path);
        KarteEpisode episode = file.episodeAt(2);
        // Nothing in the episode is changed before the save, so the 999 can only disappear through
        // the recomputing. The data line is row 3 of the block, hence index 2 + 3 in the chart.
        QVERIFY(file.saveEpisode(episode, 2, 1, TensuKeisanProc(Ken::Tottori)));
        QCOMPARE(TestFixture::readCp932(path).at(2 + 3), fresh);
    }

    void firstOfTwoEqualKeysWins()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(
            root.file("H7/a.sxd"),
            KarteFixture::chart({KarteFixture::block(QString(), QStringLiteral("7.4.1"), QStringLiteral("一つ目")),
                                 KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.4.1")),
                                 KarteFixture::block(QString(), QStringLiteral("7.4.1"), QStringLiteral("二つ目"))}));
        const KarteFile file = readOk(path);
        // The first and the third block share this key, an empty name with 7.4.1; the search stops
        // at the first of them, which starts right after the two header lines.
        const int index = file.findEpisode(QString(), QStringLiteral("7.4.1"));
        QCOMPARE(index, 2);
        QCOMPARE(file.episodeAt(index).sinsatu(0).Gensyo, QStringLiteral("一つ目"));
        // The scan answers with a block number where KarteFile answers with a line index: 0 here
        // against 2 above. Where nothing matches it gives -1, not the line count.
        const KarteScan scan = KarteScan::read(path);
        QCOMPARE(scan.findEpisode(QString(), QStringLiteral("7.4.1")), 0);
        QCOMPARE(scan.findEpisode(QStringLiteral("乳房炎"), QStringLiteral("7.9.9")), -1);
        // The later episode with the same key cannot be found by the search but can still be read
        // by its block number.
        QCOMPARE(scan.episode(2)->sinsatu(0).Gensyo, QStringLiteral("二つ目"));
    }

    // The disease name and the first-examination date are compared apart: a name ending in a
    // digit and a date that lacks it are another episode, in the chart and in the scan alike.
    void keyFieldsAreComparedApart_data()
    {
        QTest::addColumn<QString>("byoName");
        QTest::addColumn<QString>("syosinDate");
        // Joined together, name and date give 乳房炎15.2.3 in all three rows, so a search over the
        // joined text could not tell them apart.
        QTest::newRow("digit moved to the date") << QStringLiteral("乳房炎") << QStringLiteral("15.2.3");
        QTest::newRow("digit moved to the name") << QStringLiteral("乳房炎1") << QStringLiteral("5.2.3");
        QTest::newRow("name moved into the date") << QString() << QStringLiteral("乳房炎15.2.3");
    }
    void keyFieldsAreComparedApart()
    {
        QFETCH(QString, byoName);
        QFETCH(QString, syosinDate);
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(
            root.file("H7/a.sxd"),
            KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎1"), QStringLiteral("5.2.3"), QStringLiteral("一つ目")),
                                 KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("15.2.3"), QStringLiteral("二つ目"))}));
        const KarteFile file = readOk(path);
        const KarteScan scan = KarteScan::read(path);
        // Block 0 is 乳房炎1 with 5.2.3, block 1 is 乳房炎 with 15.2.3, and the empty name belongs to
        // neither.
        const int k = byoName == QStringLiteral("乳房炎1") ? 0 : byoName.isEmpty() ? -1 : 1;
        QCOMPARE(scan.findEpisode(byoName, syosinDate), k);
        // blockStart() turns the block number into a line index, so both searches are held to the
        // same episode; not found is -1 for the scan and the line count for the chart.
        QCOMPARE(file.findEpisode(byoName, syosinDate), k < 0 ? file.lineCount() : KarteScan::blockStart(k));
    }

    void headerOnlyChart()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("H7/H7_00010001_1234_0.sxd"), KarteFixture::chart({}, true));
        const KarteFile file = readOk(path);
        QVERIFY(file.ok());
        QCOMPARE(file.blockCount(), 0);
        // Without a block the line count is 2, the place where the first episode goes.
        QCOMPARE(file.findEpisode(QString(), QString()), 2);
        QCOMPARE(file.noukaHantei(KarteNoukaCheck()).nouka.NoukaName, QStringLiteral("山本 一郎"));
        QCOMPARE(file.noukaHantei(KarteNoukaCheck()).nouka.NoukaCode, QStringLiteral("00010001"));
        // Meigou holds the name and the number joined by a colon; meigouName() and kotaiBango()
        // give the two sides.
        QCOMPARE(file.kotaiHantei().kotai().Meigou, QStringLiteral("はなこ:1234567890"));
        QCOMPARE(file.kotaiHantei().kotai().meigouName(), QStringLiteral("はなこ"));
        QCOMPARE(file.kotaiHantei().kotai().kotaiBango(), QStringLiteral("1234567890"));
        QCOMPARE(file.kotaiHantei().kotai().Kyosai, QStringLiteral("包"));
        QCOMPARE(file.kotaiHantei().kotai().Mimiban, QStringLiteral("1234"));
        QCOMPARE(file.kotaiHantei().kotai().KarteName, QStringLiteral("H7_00010001_1234_0"));
    }

    void damagedChartsAreReportedAndKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");

        // Two whole episodes, 450 lines, are the base. The cases below each spoil a copy in one
        // spot or cut it off, so the index to be reported can be worked out from the header and
        // block sizes.
        const QStringList good = KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2")),
                                                      KarteFixture::block(QStringLiteral("卵巣静止"), QStringLiteral("7.6.3"))});
        QStringList fewFields = good;
        // Without its last apostrophe the line has 15 ended fields; the case after it adds one
        // more ended text and gets 17.
        fewFields[2 + 224 + 30].chop(1);
        QStringList manyFields = good;
        manyFields[2 + 224 + 40] += QStringLiteral("余り'");
        QStringList cutShort = good;
        // All 16 fields are there, but the text behind the last apostrophe belongs to none of
        // them.
        cutShort[2 + 7] += QStringLiteral("余り");

        QStringList wrongTag = good;
        // The third line of a block is expected at this index, and a line with the tag of an
        // examination stands there instead.
        wrongTag[2 + 2] = KarteFixture::blockLine({"Sinsatu", "1"});
        QStringList shortHeader = good;
        shortHeader[1] = QStringLiteral("Main'成乳牛'''H28.4.12'雌'はなこ''包''1234'黒白'");
        // Overwrites the first byte of the text with 0x80, which does not decode. The search
        // starts after the bytes of the header and the first episode, so the damage falls into the
        // second one even if the text stands in both.
        const auto broken = [&](const QString& text) {
            QByteArray bytes = cp932(good);
            bytes[bytes.indexOf(Cp932::encode(text).value(), cp932(good.mid(0, 2 + 224)).size())] = '\x80';
            return bytes;
        };

        // Where a header line is missing, the index is that of the line that should be there: 0
        // for an empty file, 1 after a single line.
        QTest::newRow("empty file") << QByteArray() << 0;
        QTest::newRow("one line") << cp932(good.mid(0, 1)) << 1;
        // 100 lines of the second block are present, but the report names the start of the
        // incomplete block, 226, and not the place where the text ends.
        QTest::newRow("block cut short") << cp932(good.mid(0, 2 + 224 + 100)) << 2 + 224;
        QTest::newRow("line with 15 fields") << cp932(fewFields) << 2 + 224 + 30;
        QTest::newRow("line with 17 fields") << cp932(manyFields) << 2 + 224 + 40;
        QTest::newRow("text after the last field") << cp932(cutShort) << 2 + 7;
        QTest::newRow("line out of place") << cp932(wrongTag) << 4;
        QTest::newRow("animal line of 12 fields") << cp932(shortHeader) << 1;
        QTest::newRow("undecodable name line") << broken(QStringLiteral("卵巣静止")) << 2 + 224;
        QTest::newRow("undecodable treatment line") << broken(QStringLiteral("薬A")) << 2 + 224 + 5;
    }
    void damagedChartsAreReportedAndKept()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        TempDataRoot root;
        const QString name = QStringLiteral("H7_00010001_1234_0.sxd");
        const QString path = TestFixture::writeBytes(root.file("H7/" + name), content);

        const KarteFile file = KarteFile::read(path);
        QVERIFY(!file.ok());
        QCOMPARE(file.errorLine, line);
        QVERIFY2(file.errorText.contains(name), qPrintable(file.errorText));
        // errorLine counts from 0 and the message from 1, so index 226 is reported as 227 行目.
        QVERIFY2(file.errorText.contains(QStringLiteral("%1 行目").arg(line + 1)), qPrintable(file.errorText));

        QString error;
        KarteEpisode episode;
        SinsatuBlock s;
        // With a date the episode is one that a save would keep, so the refusal comes from the
        // damaged chart and not from an empty episode.
        s.SinsatuDate = QStringLiteral("7.7.7");
        episode.setSinsatu(0, s, false, false);
        QVERIFY(!file.saveEpisode(episode, file.lineCount(), 0, TensuKeisanProc(), &error));
        // The caller gets the text of writeRefusal(), which begins with the reader's own report of
        // the damage.
        QCOMPARE(error, file.writeRefusal());
        QVERIFY(error.startsWith(file.errorText));
        // Both records come from good fixture lines, so it is the chart that makes saveHeader()
        // refuse.
        QVERIFY(!file.saveHeader(*KarteNoukaRecord::parse(KarteFixture::noukaLine()),
                                 *KarteKotaiRecord::parse(KarteFixture::kotaiLine())));
        QCOMPARE(TestFixture::readBytes(path), content);

        // A scan passes over the damaged chart with the reader's report, a line that does not
        // decode too.
        const QString goodName = QStringLiteral("H7_00010001_5678_0.sxd");
        // A whole chart without episodes stands after the damaged one. The scan has to go on and
        // reach it, and since it has no blocks, an episode handed out could have come only from
        // the damaged chart.
        TestFixture::writeCp932(root.file("H7/" + goodName), KarteFixture::chart({}));
        QStringList reports;
        QStringList scanned;
        QStringList episodeReports;
        QList<int> episodesRead;
        KarteScan::forEachChart(root.file("H7"), {name, goodName}, [&](const KarteScan& scan) {
            scanned.append(scan.path);
            for (int k = 0; k < scan.blockCount(); ++k) {
                QString report;
                if (scan.episode(k, &report))
                    episodesRead.append(k);
                else
                    episodeReports.append(report);
            }
            return true;
        }, &reports);
        QCOMPARE(scanned, QStringList{root.file("H7/" + goodName)});
        // An empty chart is no damage to a scan: it is passed over without a report.
        QCOMPARE(reports, content.isEmpty() ? QStringList() : QStringList{file.errorText});
        QVERIFY(episodesRead.isEmpty());
        QVERIFY(episodeReports.isEmpty());

        QStringList names;
        // Emptied so that the comparison below sees the reports of the second scan alone.
        reports.clear();
        KarteScan::forEachEpisode(root.file("H7"), {name}, [&](const KarteScan&, int, const KarteNameRecord& n) {
            names.append(n.ByoName);
            return true;
        }, &reports);
        // A chart damaged after its first episode gives an episode scan that episode, named with
        // the lines read.
        const bool firstTaken = line >= 2 + 224;
        // Index 226 is the first line of the second block, so damage from there on leaves the
        // first episode whole and it is handed out; damage before it gives no episode.
        QCOMPARE(names, firstTaken ? QStringList{"乳房炎"} : QStringList());
        const QString report = firstTaken ? file.errorText + "。226 行目までの病歴 1 件は読み、227 行目から後は読んでいません"
                                          : file.errorText;
        QCOMPARE(reports, content.isEmpty() ? QStringList() : QStringList{report});
    }

    void fieldsAreTheTextsEndedByTheSeparator()
    {
        // A field counts once its apostrophe is there. The c of the second text is therefore no
        // third field but text after the last one, which the next check looks for.
        QCOMPARE(KarteText::fieldCount(QStringLiteral("a'b'")), 2);
        QCOMPARE(KarteText::fieldCount(QStringLiteral("a'b'c")), 2);
        QVERIFY(KarteText::textAfterLastField(QByteArrayView("a'b'c")));
        QVERIFY(!KarteText::textAfterLastField(QByteArrayView("a'b'  ")));

        // Blanks after the last field are no damage: nothing a save keeps is lost with them.
        TempDataRoot root;
        QStringList lines = KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"))});
        lines[2 + 7] += QStringLiteral("  ");
        const QString path = TestFixture::writeCp932(root.file("H7/a.sxd"), lines);
        QVERIFY(readOk(path).ok());
        QVERIFY(KarteScan::read(path).episode(0));
    }

    void missingChartIsReported()
    {
        TempDataRoot root;
        const KarteFile file = KarteFile::read(root.file("H7/none.sxd"));
        QVERIFY(file.missing);
        QVERIFY(file.errorText.contains(QStringLiteral("none.sxd")));
        // An append must not bring a missing chart into being: a file begun this way would have a
        // block but no header lines.
        QVERIFY(!file.save(KarteFile::SaveKind::Append, 0, KarteBlock()));
        QVERIFY(!QFileInfo::exists(root.file("H7/none.sxd")));
    }

    // No episode's save rewrites the header lines: a "’" between their fields stays where it was.
    void appendAndReplaceKeepTheHeader()
    {
        TempDataRoot root;
        const QStringList lines = KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"))}, true);
        const QString path = TestFixture::writeCp932(root.file("H7/H7_00010001_1234_0.sxd"), lines);
        const KarteFile file = readOk(path);
        QCOMPARE(file.noukaHantei(KarteNoukaCheck()).nouka.NoukaCode, QStringLiteral("00010001"));
        QCOMPARE(file.kotaiHantei().kotai().Meigou, QStringLiteral("はなこ:1234567890"));

        // An episode that was not found when reading is saved at the line count: appended, but
        // the header lines stay as read. (Another key than the chart's episode: no key stands twice.)
        KarteEpisode episode = file.episodeAt(2);
        KarteNameRecord name = episode.name();
        name.SyosinDate = QStringLiteral("7.6.1");
        episode.setName(name, Ken::Sonota);
        // At the line count, 226, there is nothing to replace, so the block is added and the chart
        // has 2 + 448 lines.
        QVERIFY(file.save(KarteFile::SaveKind::Replace, file.lineCount(), episode.block()));
        QStringList saved = TestFixture::readCp932(path);
        QCOMPARE(saved.mid(0, 2), lines.mid(0, 2));
        QCOMPARE(saved.size(), 2 + 448);

        // Saves once more through the object read at the start, which knows 226 lines. The header
        // and the episode that was there must again come out as read.
        QVERIFY(file.save(KarteFile::SaveKind::Append, file.lineCount(), episode.block()));
        saved = TestFixture::readCp932(path);
        QCOMPARE(saved.mid(0, 2), lines.mid(0, 2));
        QCOMPARE(saved.mid(2, 224), lines.mid(2, 224));
    }

    void saveRefusesAnIndexInsideABlock()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(
            root.file("H7/a.sxd"), KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"))}));
        const QByteArray before = TestFixture::readBytes(path);
        const KarteFile file = readOk(path);
        QString error;
        // The single block starts at index 2, and index 5 lies inside it. Cutting 224 lines from
        // there would tear the block apart, so the save refuses and names the line counted from 1.
        QVERIFY(!file.save(KarteFile::SaveKind::Drop, 5, KarteBlock(), &error));
        QVERIFY(error.contains(QStringLiteral("6 行目")));
        QCOMPARE(TestFixture::readBytes(path), before);
    }

    // A save whose bytes would not read back as the lines it writes (a header line that every
    // scan takes for damage, a line with a line break) is refused with the line named, and the
    // chart stays as it was.
    void saveThatDoesNotReadBackIsRefused_data()
    {
        QTest::addColumn<QString>("kotaiLine");
        QTest::addColumn<QString>("line");
        QTest::newRow("animal line of two fields") << QStringLiteral("Main'成乳牛'") << QStringLiteral("2 行目");
        // The break would turn one line into two and push the lines after it out of their places.
        QTest::newRow("line break in the animal line")
            << KarteFixture::kotaiLine().replace(QStringLiteral("黒白"), QStringLiteral("黒\r\n白")) << QStringLiteral("2 行目");
    }

    void saveThatDoesNotReadBackIsRefused()
    {
        QFETCH(QString, kotaiLine);
        QFETCH(QString, line);
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(
            root.file("H7/a.sxd"), KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"))}));
        const QByteArray before = TestFixture::readBytes(path);
        QString error;
        const KarteFile file = readOk(path);
        // Goes past save() and saveHeader(): a copy of the lines read gets a spoiled second line
        // and is given to write() itself, so it is the check in write() that has to stop it.
        QList<TextLine> out = file.lines;
        out[1].text = kotaiLine;
        QVERIFY(!file.write(out, &error));
        QVERIFY2(error.startsWith(QStringLiteral("カルテを保存できません: a.sxd")) && error.contains(line), qPrintable(error));
        QCOMPARE(TestFixture::readBytes(path), before);
    }

    // Characters that the code page stores under the code of another (〜 and − read back as ～
    // and －) are saved: the read-back compares the bytes written, not the texts typed.
    void textReadBackAsItsCodePageTwinIsSaved()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(
            root.file("H7/a.sxd"), KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"))}));
        const KarteFile file = readOk(path);
        KarteEpisode episode = file.episodeAt(2);
        SinsatuBlock s = episode.sinsatu(0);
        // The two signs come back as their full-width twins while the digits and ℃ come back as
        // typed. A check that compared the typed text with the text read back would refuse this
        // ordinary entry.
        s.Gensyo = QStringLiteral("37〜39℃ −2");
        episode.setSinsatu(0, s, false, false);
        QString error;
        QVERIFY2(file.save(KarteFile::SaveKind::Replace, 2, episode.block(), &error), qPrintable(error));
        QCOMPARE(readOk(path).episodeAt(2).sinsatu(0).Gensyo, QStringLiteral("37～39℃ －2"));
    }

    void headerRewriteKeepsTheEpisodes()
    {
        TempDataRoot root;
        const QStringList lines = KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"))}, true);
        const QString path = TestFixture::writeCp932(root.file("H7/H7_00010001_1234_0.sxd"), lines);
        KarteKotaiRecord kotai = readOk(path).kotaiHantei().kotai();
        kotai.Tokutyo = QStringLiteral("死亡");
        kotai.SekininDay = QStringLiteral("R7.4.1");
        // FieldCount decides how far the animal line is written. With RegisterFields it has 17
        // fields, and SekininDay gets its place as the sixteenth; the line of a newly created
        // chart has 14.
        kotai.FieldCount = KarteKotaiRecord::RegisterFields;
        QVERIFY(readOk(path).saveHeader(readOk(path).noukaHantei(KarteNoukaCheck()).nouka, kotai));
        const QStringList saved = TestFixture::readCp932(path);
        QCOMPARE(saved.at(1), QStringLiteral("Main'成乳牛'''H28.4.12'雌'はなこ:1234567890''包''1234'黒白'死亡'H7_00010001_1234_0''R7.4.1''"));
        // saveHeader() rewrites the two header lines, and the episode lines behind them must stay
        // as they were.
        QCOMPARE(saved.mid(2), lines.mid(2));
        // The farmer line is written anew, "’" made "'" as every writer of the lines makes it.
        QCOMPARE(saved.at(0), QString(lines.at(0)).replace(QChar(0x2019), QLatin1Char('\'')));
    }

    void createNeverReplaces()
    {
        TempDataRoot root;
        const QString folder = root.file("H7");
        KarteNoukaRecord nouka = KarteRecordSample::nouka();
        // The blanks around the district, and those around the number given to joinMeigou() below,
        // must not reach the file.
        nouka.NoukaTiku = QStringLiteral(" 東谷 ");
        nouka.NoukaJyusyo = QStringLiteral("鳥取県中央市東谷1-2");
        KarteKotaiRecord kotai = KarteRecordSample::kotai(
            KarteKotaiRecord::joinMeigou(QStringLiteral("はなこ"), QStringLiteral(" 1234567890 ")), QStringLiteral("K001"));
        kotai.Syurui = QStringLiteral("成乳牛");
        kotai.BirthDay = QStringLiteral("-");
        kotai.Keiro = QStringLiteral("-");
        kotai.Tokutyo = QStringLiteral("-");
        // The name inside the animal line and the file name are built from the same parts, so the
        // two agree.
        kotai.KarteName = KarteFileName(QStringLiteral("7"), nouka.NoukaCode, kotai.Mimiban, false).baseName();
        const QString name = KarteFileName(QStringLiteral("7"), nouka.NoukaCode, kotai.Mimiban, false).text();

        QString error;
        QCOMPARE(KarteFile::create(folder, name, nouka, kotai, &error), KarteFile::CreateResult::Created);
        QCOMPARE(TestFixture::readCp932(folder + "/" + name),
                 (QStringList{QStringLiteral("Main'東谷'山本 一郎'00010001'鳥取県中央市東谷1-2''''''''''"),
                              QStringLiteral("Main'成乳牛'''-'雌'はなこ:1234567890''包''K001'-'-'H7_00010001_K001_0'")}));

        const QString lower = QStringLiteral("H7_00010001_k001_0.sxd");
        const QStringList withEpisode = KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"))});
        // The chart just created gets an episode, so that a create() writing over it would show in
        // the comparison below.
        TestFixture::writeCp932(folder + "/" + name, withEpisode);
        // A name that differs only by a small k counts as existing, in keeping with path(), which
        // finds a chart in whatever case it stands on disk.
        QCOMPARE(KarteFile::create(folder, lower, nouka, kotai), KarteFile::CreateResult::Exists);
        QCOMPARE(KarteFile::create(folder, name, nouka, kotai), KarteFile::CreateResult::Exists);
        QCOMPARE(TestFixture::readCp932(folder + "/" + name), withEpisode);
        QVERIFY(!QFileInfo::exists(folder + "/" + lower));
        // A slash makes the name unusable, which is Failed and not Exists, and the error quotes
        // the part concerned.
        QCOMPARE(KarteFile::create(folder, QStringLiteral("H7_1_a/b_0.sxd"), nouka, kotai, &error),
                 KarteFile::CreateResult::Failed);
        QVERIFY(error.contains(QStringLiteral("a/b")));
    }

    void headerValuesThatWouldSplitTheLine()
    {
        KarteNoukaRecord nouka;
        // The reader takes ’ as a separator too, as the fixture's header lines show, so a name
        // holding it would fall into two fields. The check names the field to the user.
        nouka.NoukaName = QStringLiteral("O’Hara");
        QCOMPARE(nouka.kugiriCheck().text, QStringLiteral("氏名に「’」は使えません。"));
        KarteKotaiRecord kotai;
        // The check lets a line break pass, because line() leaves it out: 黒 and 白 come back joined
        // as 黒白.
        kotai.Keiro = QStringLiteral("黒\r\n白");
        QVERIFY(kotai.kugiriCheck().ok());
        // line() writes as many fields as it is told. An animal line of 13 fields is not accepted
        // as a record, one of 17 is.
        QVERIFY(!KarteKotaiRecord::parse(kotai.line(13)));
        QCOMPARE(KarteKotaiRecord::parse(kotai.line(17))->Keiro, QStringLiteral("黒白"));
    }
};

NOLVARI_TEST(KarteFileTest)
#include "KarteFileTest.moc"
