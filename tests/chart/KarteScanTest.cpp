#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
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
        QCOMPARE(kept.at(2).kotaiHantei(KarteKotaiCheck(QStringList())).kotai().Meigou, QStringLiteral("はなこ:1234567890"));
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
};

NOLVARI_TEST(KarteScanTest)
#include "KarteScanTest.moc"
