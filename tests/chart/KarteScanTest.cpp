#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/common/Cp932.h"
#include "core/common/KarteFolderList.h"
#include "core/common/TextFile.h"

#include <QThread>
#include <QtTest>

#include <sched.h>

namespace {
// Four charts of one farmer in the H7 folder: two sound ones with episodes, one damaged, one
// without episodes; plus the name of a chart that is not there.
QStringList writeCharts(const TempDataRoot& root)
{
    const auto chart = [&](const QString& name, const QStringList& lines) {
        TestFixture::writeCp932(root.file(QStringLiteral("H7/") + name), lines);
        return name;
    };
    QStringList damaged = KarteFixture::chart({KarteFixture::block(QStringLiteral("蹄病"), QStringLiteral("7.1.1"))});
    damaged[2 + 9] += QStringLiteral("余り'");
    return {chart(QStringLiteral("H7_00010001_1_0.sxd"),
                  KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2")),
                                       KarteFixture::block(QStringLiteral("卵巣静止"), QStringLiteral("7.6.3"))})),
            chart(QStringLiteral("H7_00010001_2_0.sxd"), damaged),
            chart(QStringLiteral("H7_00010001_3_0.sxd"), KarteFixture::chart({})),
            QStringLiteral("H7_00010001_4_0.sxd"),
            chart(QStringLiteral("H7_00010001_5_0.sxd"),
                  KarteFixture::chart({KarteFixture::block(QStringLiteral("第四胃変位"), QStringLiteral("7.4.1"))}))};
}
// The threads of this process.
qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Holds the calling thread to the first core it may run on while it lives (when asked to).
class OneCore
{
public:
    explicit OneCore(bool hold) : held(hold)
    {
        sched_getaffinity(0, sizeof all, &all);
        if (!held)
            return;
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &all)) {
                CPU_SET(c, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneCore()
    {
        if (held)
            sched_setaffinity(0, sizeof all, &all);
    }
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

private:
    bool held;
    cpu_set_t all;
};
} // namespace

class KarteScanTest : public QObject
{
    Q_OBJECT

private slots:
    void chartsInListOrderWithReportsAndProgress()
    {
        TempDataRoot root;
        const QStringList names = writeCharts(root);
        QStringList visited;
        QStringList reports;
        QList<KarteScan::Progress> progress;
        const bool whole = KarteScan::forEachChart(root.file("H7"), names, [&](const KarteScan& chart) {
            visited.append(QFileInfo(chart.path).fileName() + QLatin1Char('/') + QString::number(chart.blockCount()));
            return true;
        }, &reports, [&](const KarteScan::Progress& p) { progress.append(p); });
        QVERIFY(whole);
        QCOMPARE(visited, (QStringList{"H7_00010001_1_0.sxd/2", "H7_00010001_3_0.sxd/0", "H7_00010001_5_0.sxd/1"}));
        QCOMPARE(reports.size(), 2);
        QVERIFY2(reports.at(0).contains(QStringLiteral("H7_00010001_2_0.sxd（12 行目")), qPrintable(reports.at(0)));
        QCOMPARE(reports.at(1), KarteScan::missingText(root.file("H7/H7_00010001_4_0.sxd")));
        QVERIFY(progress.size() >= 2);
        QCOMPARE(progress.first().done, 0);
        QCOMPARE(progress.first().total, 5);
        QCOMPARE(progress.last().done, 5);
        QCOMPARE(progress.last().fileName, QStringLiteral("H7_00010001_5_0.sxd"));
    }

    void episodesOfTheListingAndAnEarlyEnd()
    {
        TempDataRoot root;
        writeCharts(root);
        KarteFolderList list;
        list.refresh(root.file("H7"));
        QStringList episodes;
        QStringList reports;
        QVERIFY(KarteScan::forEachEpisode(list, [&](const KarteScan& chart, int k, const KarteNameRecord& name) {
            episodes.append(QStringLiteral("%1 %2 %3").arg(QFileInfo(chart.path).fileName()).arg(k).arg(name.ByoName));
            return true;
        }, &reports));
        QCOMPARE(episodes, (QStringList{"H7_00010001_1_0.sxd 0 乳房炎", "H7_00010001_1_0.sxd 1 卵巣静止",
                                        "H7_00010001_5_0.sxd 0 第四胃変位"}));
        QCOMPARE(reports.size(), 1);

        int seen = 0;
        QVERIFY(!KarteScan::forEachEpisode(list, [&](const KarteScan&, int, const KarteNameRecord&) {
            return ++seen < 2;
        }));
        QCOMPARE(seen, 2);
    }

    // Charts are read ahead of the visits in a ring of buffers: a list many times longer than the
    // ring comes in list order, each chart with its own bytes (also the ones kept past their
    // visit while their buffers go round, and outsize files that fill the memory read ahead),
    // and a scan ended early, while the reading is ahead and waiting, returns. Held to one core
    // the scan reads each chart when it comes to it, in the same buffers, with the same results.
    void aLongListReadAheadInOrder_data()
    {
        QTest::addColumn<bool>("oneCore");
        QTest::newRow("read ahead") << false;
        QTest::newRow("held to one core") << true;
    }
    void aLongListReadAheadInOrder()
    {
        QFETCH(bool, oneCore);
        const OneCore pinned(oneCore);
        if (oneCore)
            QCOMPARE(QThread::idealThreadCount(), 1);
        TempDataRoot root;
        const QStringList five = writeCharts(root);
        root.write(QStringLiteral("H7/H7_00010001_6_0.sxd"), {QString(3 << 20, QLatin1Char('a'))});
        QStringList names;
        QStringList expected;
        for (int i = 0; i < 12; ++i) {
            names += five;
            expected += QStringList{"1_0 ok 2", "2_0 damaged", "3_0 ok 0", "4_0 missing", "5_0 ok 1"};
            if (i >= 6) {
                names += QStringLiteral("H7_00010001_6_0.sxd");
                expected += QStringLiteral("6_0 damaged");
            }
        }
        QStringList seen;
        QList<KarteScan> kept;
        const qsizetype threadsBefore = threadCount();
        qsizetype threadsDuring = 0;
        QVERIFY(KarteScan::forEachRead(root.file("H7"), names, [&](const KarteScan& chart) {
            threadsDuring = std::max(threadsDuring, threadCount());
            const QString name = QFileInfo(chart.path).fileName().mid(12, 3);
            seen.append(name + (chart.missing ? QStringLiteral(" missing")
                                : chart.ok()  ? QStringLiteral(" ok %1").arg(chart.blockCount())
                                              : QStringLiteral(" damaged")));
            if (seen.size() % 7 == 1)
                kept.append(chart);
            return true;
        }));
        QCOMPARE(seen, expected);
        QCOMPARE(threadsDuring, threadsBefore + (oneCore ? 0 : 1));
        for (int i = 0; i < kept.size(); ++i) {
            const QString name = QFileInfo(kept.at(i).path).fileName();
            QCOMPARE(name, names.at(7 * i));
            if (kept.at(i).ok() && kept.at(i).blockCount() > 0)
                QCOMPARE(kept.at(i).nameRecord(0)->ByoName,
                         name.contains(QStringLiteral("_1_")) ? QStringLiteral("乳房炎") : QStringLiteral("第四胃変位"));
        }
        for (const int stopAt : {1, 3, 40, 62}) {
            int visits = 0;
            QVERIFY(!KarteScan::forEachRead(root.file("H7"), names, [&](const KarteScan&) { return ++visits < stopAt; }));
            QCOMPARE(visits, stopAt);
        }
    }

    void aScanKeptPastItsCallKeepsItsLines()
    {
        TempDataRoot root;
        const QStringList names = writeCharts(root);
        QList<KarteScan> kept;
        KarteScan::forEachChart(root.file("H7"), names, [&](const KarteScan& chart) {
            kept.append(chart);
            return true;
        });
        QCOMPARE(kept.size(), 3);
        QCOMPARE(kept.at(0).nameRecord(1)->ByoName, QStringLiteral("卵巣静止"));
        QCOMPARE(kept.at(0).episode(0)->sinsatu(0).SinsatuDate, QStringLiteral("7.5.2"));
        QCOMPARE(kept.at(2).nameRecord(0)->ByoName, QStringLiteral("第四胃変位"));
        QCOMPARE(kept.at(2).kotaiHantei(KarteKotaiCheck(QString(), QStringList())).kotai().Meigou, QStringLiteral("はなこ:1234567890"));
    }

    // One field of a line's bytes, as the trimmed field of its text would read.
    void rawField_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("a middle field") << QByteArray("Sinsatu'1'7.6.3'T=38'") << 2 << QByteArray("7.6.3");
        QTest::newRow("the tag") << QByteArray("Sinsatu'1'") << 0 << QByteArray("Sinsatu");
        QTest::newRow("blanks around, a full-width blank kept")
            << QByteArray("a'  \x81\x40" "b '") << 1 << QByteArray("\x81\x40" "b");
        QTest::newRow("blanks only") << QByteArray("a'   '") << 1 << QByteArray();
        QTest::newRow("past the last field") << QByteArray("a'b'") << 5 << QByteArray();
        QTest::newRow("text after the last separator") << QByteArray("a'b") << 1 << QByteArray("b");
    }
    void rawField()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, field);
        QFETCH(QByteArray, expected);
        QCOMPARE(KarteText::rawField(line, field).toByteArray(), expected);
    }

    // The scanner's split of a chart's bytes gives the lines of the line reader but for empty
    // lines, lines of end-of-file bytes (0x1A) and those bytes at the end, and counts each line's "'": breaks at and
    // across the edges of the 64-byte chunks it works in, CR LF split by an edge, lines without a
    // break at the end, and lines longer than many chunks.
    void linesAndSeparatorsAtEveryPlace()
    {
        QList<QByteArray> contents = {"", "a", "\n", "\r\n", "\r", "\n\r", "a'b'\r\nc'", "''\r\r\n\n'",
                                      "a'\r\n\r\n", "a'\r\n\x1A", "a'\x1A", "\x1A\x1A\r\n'", "\x1A'\r\n"};
        for (int edge : {30, 31, 32, 33, 62, 63, 64, 65, 127, 128}) {
            contents.append(QByteArray(edge, '\'') + "\r\nx'");
            contents.append(QByteArray(edge, 'a') + "\r\n'");
            contents.append(QByteArray(edge, 'a') + "\r");
        }
        contents.append(QByteArray(5000, '\'') + "\n" + QByteArray(9000, '\''));
        quint32 seed = 7;
        const char alphabet[] = {'a', '\'', '\r', '\n', '\x82', '\xA0', '\x1A'};
        for (int n = 0; n < 300; ++n) {
            QByteArray random;
            for (int i = 0; i < n; ++i) {
                seed = seed * 1664525u + 1013904223u;
                random.append(alphabet[(seed >> 16) % 7]);
            }
            contents.append(random);
        }
        std::vector<KarteText::LineSpan> spans;  // reused from content to content, as a scan does
        for (const QByteArray& content : std::as_const(contents)) {
            const qsizetype count = KarteText::splitCounting(content, spans);
            QByteArrayView read(content);
            while (read.endsWith('\x1A'))
                read.chop(1);
            QList<QByteArrayView> expected;
            TextFile::lineViews(read, expected);
            expected.removeIf([](QByteArrayView line) { return line.isEmpty() || line.count('\x1A') == line.size(); });
            QCOMPARE(count, expected.size());
            for (qsizetype i = 0; i < count; ++i) {
                const KarteText::LineSpan& span = spans.at(size_t(i));
                QCOMPARE(content.constData() + span.start, expected.at(i).data());
                QCOMPARE(span.length, expected.at(i).size());
                QCOMPARE(span.fields, int(expected.at(i).count('\'')));
            }
        }
    }

    // Whether each line of the split decodes is what the full decoder of the code page makes of
    // that line alone: the bytes of the row between ASCII bytes of every length across a 64-byte
    // chunk's edge, then each way a line ends (its break, its last "'", the file's end, end-of-file
    // bytes), with a sound double-byte line after it that must not take the verdict of the line
    // before.
    void splitTellsWhetherEachLineDecodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("80") << QByteArray("\x80");
        QTest::newRow("A0") << QByteArray("\xA0");
        QTest::newRow("FD FE FF") << QByteArray("\xFD\xFE\xFF");
        QTest::newRow("FF after a character") << QByteArray("\x82\xA0\xFF");
        QTest::newRow("a lead byte alone") << QByteArray("\x82");
        QTest::newRow("a lead byte before a blank") << QByteArray("\x82 ");
        QTest::newRow("a lead byte before a separator") << QByteArray("\x82'");
        QTest::newRow("half-width kana A1 to DF") << QByteArray("\xA1\xB1\xDF");
        QTest::newRow("kana before a lead byte") << QByteArray("\xB1\x82\xA0");
        QTest::newRow("trail bytes 40 and FC") << QByteArray("\x81\x40\x81\xFC");
        QTest::newRow("trail bytes 7F and FD") << QByteArray("\x81\x7F\x81\xFD");
        QTest::newRow("a trail byte that is a lead byte") << QByteArray("\x88\x9F\x88\x9F");
        QTest::newRow("a trail byte that is kana") << QByteArray("\x83\xA1");
        QTest::newRow("a gap inside a row") << QByteArray("\x81\xAD");
        QTest::newRow("rows 85 EB EF undefined") << QByteArray("\x85\x40\xEB\x40\xEF\x40");
        QTest::newRow("user-defined F0 to F9") << QByteArray("\xF0\x40\xF9\xFC");
        QTest::newRow("NEC row 13") << QByteArray("\x87\x40\x87\x90");
        QTest::newRow("NEC-selected IBM ED EE") << QByteArray("\xED\x40\xEE\xFC");
        QTest::newRow("IBM FA to FC") << QByteArray("\xFA\x40\xFB\xFC\xFC\x4B");
        QTest::newRow("past the IBM rows") << QByteArray("\xFC\x4C");
    }
    void splitTellsWhetherEachLineDecodes()
    {
        QFETCH(QByteArray, bytes);
        std::vector<KarteText::LineSpan> spans;
        for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r"), QByteArray("'\r\n")}) {
            for (int pad = 0; pad < 2 * 64 + 3; ++pad) {
                const QByteArray line = QByteArray(pad, 'a') + bytes;
                for (const QByteArray& after : {QByteArray("\x82\xA0'\r\n"), QByteArray(), QByteArray("\x1A")}) {
                    const QByteArray content = line + end + after;
                    const qsizetype count = KarteText::splitCounting(content, spans);
                    for (qsizetype i = 0; i < count; ++i) {
                        const KarteText::LineSpan& span = spans.at(size_t(i));
                        const QByteArrayView read(content.constData() + span.start, span.length);
                        if (span.decodes != Cp932::decode(read).has_value())
                            QFAIL(qPrintable(QStringLiteral("line %1 of %2 (%3 bytes before the row, %4 after it)")
                                                 .arg(i + 1)
                                                 .arg(count)
                                                 .arg(pad)
                                                 .arg(QString::fromLatin1(content.sliced(line.size()).toHex(' ')))));
                    }
                }
                // The row where the file ends, its last byte the chart's last.
                const qsizetype count = KarteText::splitCounting(line, spans);
                QCOMPARE(count, qsizetype(1));
                QCOMPARE(spans.front().decodes, Cp932::decode(line).has_value());
            }
        }
    }

    // The same over random bytes of every kind the code page tells apart (ASCII, lead and trail
    // bytes, kana, undefined bytes, line breaks, separators, end-of-file bytes), seeds 1 to 400.
    void splitTellsWhetherRandomLinesDecode()
    {
        const char alphabet[] = {'a',    'a',    'a',    'a',    '\'',   '\r',   '\n',   '\x1A', '\x40', '\x7F', '\x80', '\x81', '\x82',
                                 '\x85', '\x87', '\x9F', '\xA0', '\xA1', '\xDF', '\xE0', '\xED', '\xEF', '\xF0',
                                 '\xFA', '\xFC', '\xFD', '\xFF'};
        std::vector<KarteText::LineSpan> spans;
        int lines = 0;
        int undecoded = 0;
        for (quint32 seed = 1; seed <= 400; ++seed) {
            quint32 state = seed;
            QByteArray content;
            for (int i = 0; i < int(seed % 200) + 1; ++i) {
                state = state * 1664525u + 1013904223u;
                content.append(alphabet[(state >> 16) % sizeof alphabet]);
            }
            const qsizetype count = KarteText::splitCounting(content, spans);
            for (qsizetype i = 0; i < count; ++i) {
                const KarteText::LineSpan& span = spans.at(size_t(i));
                const bool decodes = Cp932::decode(QByteArrayView(content.constData() + span.start, span.length)).has_value();
                QVERIFY2(span.decodes == decodes, qPrintable(QStringLiteral("seed %1, line %2").arg(seed).arg(i + 1)));
                ++lines;
                undecoded += decodes ? 0 : 1;
            }
        }
        // Both verdicts were asked often.
        QVERIFY2(undecoded > lines / 10 && undecoded < lines * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2 lines do not decode").arg(undecoded).arg(lines)));
    }

    // A chart with bytes that do not read inside a field of a block line is damaged at that line,
    // with its reason, and keeps the episodes before it; bytes that read leave it sound. The bytes
    // stand at every place of a 64-byte chunk (after ASCII of every length in the field).
    void aBlockLineThatDoesNotDecodeIsNamed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reads");
        QTest::newRow("80") << QByteArray("\x80") << false;
        QTest::newRow("A0") << QByteArray("\xA0") << false;
        QTest::newRow("FD") << QByteArray("\xFD") << false;
        QTest::newRow("FF") << QByteArray("\xFF") << false;
        QTest::newRow("a lead byte before the separator") << QByteArray("\x82") << false;
        QTest::newRow("trail byte 7F") << QByteArray("\x81\x7F") << false;
        QTest::newRow("past the IBM rows") << QByteArray("\xFC\x4C") << false;
        QTest::newRow("half-width kana") << QByteArray("\xA1\xDF") << true;
        QTest::newRow("user-defined F0 to F9") << QByteArray("\xF0\x40\xF9\xFC") << true;
        QTest::newRow("NEC and IBM rows") << QByteArray("\x87\x40\xED\x40\xEE\xFC\xFA\x40\xFC\x4B") << true;
        QTest::newRow("a trail byte that is a lead byte") << QByteArray("\x88\x9F\x82\xA0") << true;
    }
    void aBlockLineThatDoesNotDecodeIsNamed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reads);
        const QStringList lines = KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2")),
                                                       KarteFixture::block(QStringLiteral("蹄病"), QStringLiteral("7.6.3"))});
        const QString path = QStringLiteral("/nowhere/H7_00010001_1234_0.sxd");
        // Course lines without text (a row that takes any text), in the first and the second
        // episode.
        for (const int line : {2 + 93, 2 + 224 + 214}) {
            QVERIFY(lines.at(line).startsWith(QStringLiteral("Sinsatu'")));
            for (int pad = 0; pad < 64; ++pad) {
                QByteArray content;
                for (int i = 0; i < lines.size(); ++i) {
                    QByteArray encoded = Cp932::encode(lines.at(i)).value();
                    if (i == line)
                        encoded.insert(encoded.indexOf('\'', 8) + 1, QByteArray(pad, 'x') + bytes);
                    content += encoded + "\r\n";
                }
                const KarteScan scan = KarteScan::check(path, content);
                if (reads) {
                    QVERIFY2(scan.ok(), qPrintable(scan.errorText));
                    QCOMPARE(scan.soundBlockCount(), 2);
                    continue;
                }
                QCOMPARE(scan.errorLine, line);
                QCOMPARE(scan.errorText, KarteScan::damageText(path, line, QStringLiteral("読み取れない文字があります")));
                QCOMPARE(scan.soundBlockCount(), (line - 2) / 224);
            }
        }
    }

    // Two episodes alike byte for byte are old data, not damage: an older version's 新規診察 saved
    // a second episode of one disease and first examination as it saved the first. Both read.
    void episodesAlikeByteForByteBothRead()
    {
        const QStringList episode = KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2"));
        const KarteScan scan = KarteScan::check(QStringLiteral("/nowhere/H7_00010001_1234_0.sxd"),
                                                TestFixture::cp932Bytes(KarteFixture::chart({episode, episode})));
        QVERIFY2(scan.ok(), qPrintable(scan.errorText));
        QCOMPARE(scan.soundBlockCount(), 2);
    }

    // What a line of an examination holds must be what its row holds (a line swapped within its
    // examination shows in another box): every reader names the line; the course row takes any
    // text a person may type.
    void aLineItsRowCannotHoldIsNamed_data()
    {
        QTest::addColumn<int>("row");   // within examination 2
        QTest::addColumn<QStringList>("fields");   // from field 2 on
        QTest::addColumn<bool>("reads");
        QTest::newRow("a date typed as the course") << 1 << QStringList{"7.5.10"} << true;
        QTest::newRow("a dash as the course") << 1 << QStringList{"-"} << true;
        QTest::newRow("a picture entry and a finding") << 8 << QStringList{"3", "腫脹"} << true;
        QTest::newRow("a date with its vital signs") << 0 << QStringList{"7.5.10", "T=38.5"} << true;
        QTest::newRow("no date picked") << 0 << QStringList{"..", "T=38.5"} << true;
        QTest::newRow("a date without its year") << 0 << QStringList{".5.10"} << true;
        QTest::newRow("a day above the treatment book's first date") << 0 << QStringList{"dm", "T= P= R="} << true;
        QTest::newRow("a word in the date row") << 0 << QStringList{"食欲不振"} << false;
        QTest::newRow("a date in a treatment row") << 3 << QStringList{"7.5.10", "T=38.5"} << false;
        QTest::newRow("a course text in a treatment row") << 5 << QStringList{"食欲不振"} << false;
        QTest::newRow("a treatment line in the date row") << 0 << QStringList{"", "筋肉内注射", "薬A"} << false;
        QTest::newRow("a treatment line in the findings row")
            << 8 << QStringList{"", "筋肉内注射", "薬A", "100ml", "1", "100", "50", "", "40･0･0･0"} << false;
        QTest::newRow("a finding under the findings row") << 9 << QStringList{"", "腫脹"} << false;
    }
    void aLineItsRowCannotHoldIsNamed()
    {
        QFETCH(int, row);
        QFETCH(QStringList, fields);
        QFETCH(bool, reads);
        QStringList lines = KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.2")),
                                                 KarteFixture::block(QStringLiteral("蹄病"), QStringLiteral("7.6.3"))});
        const int line = 2 + KarteBlock::sinsatuRow(1) + row;
        QStringList cells{QStringLiteral("Sinsatu"), QStringLiteral("2")};
        cells += fields;
        while (cells.size() < KarteBlock::FieldCount)
            cells.append(QString());
        lines[line] = KarteFixture::line(cells);
        const QString path = QStringLiteral("/nowhere/H7_00010001_1234_0.sxd");
        const KarteScan scan = KarteScan::check(path, TestFixture::cp932Bytes(lines));
        if (reads) {
            QVERIFY2(scan.ok(), qPrintable(scan.errorText));
            return;
        }
        QCOMPARE(scan.errorLine, line);
        QCOMPARE(scan.errorText, KarteScan::damageText(path, line, QStringLiteral("[診察-2] のこの行には置けない内容です（行が入れ替わったか、書き換わっています）")));
        QCOMPARE(scan.soundBlockCount(), 0);
    }
};

NOLVARI_TEST(KarteScanTest)
#include "KarteScanTest.moc"
