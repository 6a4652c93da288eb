#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteCopy.h"
#include "core/chart/KarteFile.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/NewInputModel.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/Cp932.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/notices/TuchiSyukei.h"
#include "core/records/SinryoSyukei.h"
#include "core/tallies/CheckSyukei.h"
#include "core/tallies/KarteTyusyutuProc.h"
#include "core/tallies/SyukeiList.h"
#include "core/tallies/TenkiIkkatuProc.h"
#include "core/tallies/YakuhinSyukei.h"
#include "core/treatmentbook/IbaragiSyukei.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace {
// What a whole-year scan found over a folder: its rows as texts and its reports.
struct Found
{
    QList<QStringList> rows;
    QStringList reports;
};

struct YearScan
{
    const char* name;
    std::function<Found(const QString& folder, const QStringList& names)> run;
};

// Every whole-year scan over the charts of data year 7, with conditions that take the episodes
// of the fixture's chart (first examined on 7.6.3).
QList<YearScan> yearScans()
{
    const QString nen = QStringLiteral("7");
    return {
        {"headers and name lines",
         [](const QString& folder, const QStringList& names) {
             Found found;
             KarteScan::forEachEpisode(folder, names, [&](const KarteScan& chart, int k, const KarteNameRecord& name) {
                 found.rows.append({chart.kotaiHantei(KarteKotaiCheck(folder, names)).kotai().KarteName, QString::number(k), name.ByoName, name.SyosinDate});
                 return true;
             }, &found.reports);
             return found;
         }},
        {"extraction",
         [=](const QString& folder, const QStringList& names) {
             const KarteTyusyutuProc::Result result = KarteTyusyutuProc::run({nen, QStringLiteral("6"), false}, folder, names);
             return Found{result.lines, result.reports};
         }},
        {"drug tally",
         [=](const QString& folder, const QStringList& names) {
             const YakuhinSyukei tally =
                 YakuhinSyukei::YakuhinSyukeiProc({nen, QStringLiteral("0"), QStringLiteral("12")}, folder, names);
             Found found{{}, tally.reports};
             for (const YakuhinSyukei::Row& row : tally.rows())
                 found.rows.append({row.name, row.kikaku, row.suryo});
             return found;
         }},
        {"duplicate check",
         [=](const QString& folder, const QStringList& names) {
             // The extracted list names both episodes of every chart, as an extraction made before
             // the chart was changed would.
             QList<QStringList> lines;
             for (const QString& name : names) {
                 for (const auto& [byo, syosin] : {std::pair{"乳房炎", "7.6.3"}, std::pair{"卵巣静止", "7.6.20"}}) {
                     QStringList line(KarteTyusyutuProc::LineValues);
                     line[1] = QStringLiteral("山本 一郎");
                     line[6] = QString::fromUtf8(byo);
                     line[8] = QString::fromUtf8(syosin);
                     line[16] = name;
                     lines.append(line);
                 }
             }
             const CheckSyukei check = CheckSyukei::CheckProc(SyukeiList::build(lines).rows, folder, names);
             return Found{check.keys().isEmpty() ? QList<QStringList>() : check.table(), check.reports};
         }},
        {"notification tally",
         [=](const QString& folder, const QStringList& names) {
             const TuchiSyukei::Joken joken{nen, QStringLiteral("6"), {{QStringLiteral("山本 一郎"), QStringLiteral("や")}}};
             const TuchiSyukei tally = TuchiSyukei::SyukeiOkinawaProc(joken, folder, names);
             return Found{tally.SortGrid(), tally.reports};
         }},
        {"treatment-record tally",
         [=](const QString& folder, const QStringList& names) {
             SinryoSyukei::Joken joken;
             joken.nen = nen;
             joken.date = {QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("30")};
             joken.tenki = SinryoSyukei::Tenki::Subete;
             const QList<SinryoSyukei::Member> members{{QStringLiteral("山本 一郎"), QStringLiteral("00010001")}};
             const SinryoSyukei tally = SinryoSyukei::run(joken, members, folder, names);
             return Found{tally.rows(), tally.reports};
         }},
        {"Ibaraki certificate tally",
         [=](const QString&, const QStringList& names) {
             Found found;
             found.rows = IbaragiSyukei::ZenTyusyutuProc(names, {nen, QStringLiteral("全")}, QStringList(3),
                                                         IbaragiSyukei::Zenin, nullptr, &found.reports);
             return found;
         }},
    };
}

QByteArray chartBytes(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += Cp932::encode(line).value() + "\r\n";
    return out;
}

// The sound chart of the fixture: two episodes first examined in month 6.
QStringList soundLines()
{
    return KarteFixture::chart({KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.6.3")),
                                KarteFixture::block(QStringLiteral("卵巣静止"), QStringLiteral("7.6.20"))});
}
} // namespace

// A chart that an editor elsewhere left with an empty line or an end-of-file byte (0x1A) is read
// as the chart without them: by every whole-year scan, the chart editor and the batch; and an
// empty chart is passed over by every scan without a report.
class KarteEndOfFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
        SharedState::get().KarteNendo = QStringLiteral("7");
    }

    void noLinesReadAsNone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray sound = chartBytes(soundLines());
        const qsizetype secondBlock = sound.indexOf("Name'", sound.indexOf("Name'") + 1);
        QTest::newRow("an empty line at the end") << sound + "\r\n";
        QTest::newRow("empty lines at the end, LF") << sound + "\n\n";
        QTest::newRow("CR LF and end-of-file byte") << sound + "\x1A";
        QTest::newRow("end-of-file byte after the last line") << sound.chopped(2) + "\x1A";
        QTest::newRow("empty lines at the top and between blocks")
            << "\r\n" + sound.left(secondBlock) + "\r\n\r\n" + sound.mid(secondBlock);
    }

    void noLinesReadAsNone()
    {
        QFETCH(QByteArray, bytes);
        TempDataRoot root;
        const QString name = KarteFixture::editorChart;
        const QString path = root.file(QStringLiteral("H7/") + name);
        for (const YearScan& scan : yearScans()) {
            TestFixture::writeBytes(path, chartBytes(soundLines()));
            const Found sound = scan.run(root.file(QStringLiteral("H7")), {name});
            QVERIFY2(!sound.rows.isEmpty(), scan.name);
            TestFixture::writeBytes(path, bytes);
            const Found found = scan.run(root.file(QStringLiteral("H7")), {name});
            QVERIFY2(found.reports.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(scan.name, found.reports.join(' '))));
            QVERIFY2(found.rows == sound.rows, scan.name);
        }
        const KarteFile file = KarteFile::read(path);
        QVERIFY2(file.ok(), qPrintable(file.errorText));
        QCOMPARE(file.lineCount(), soundLines().size());
        QCOMPARE(file.nameRecords().at(1).ByoName, QStringLiteral("卵巣静止"));
    }

    // The batch writes an outcome into such a chart and the editor saves an episode of it: every
    // line the write does not change goes back with its bytes, and the chart reads again.
    void batchAndEditorWriteSuchAChart_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("an empty line at the end") << QByteArray("\r\n");
        QTest::newRow("CR LF and end-of-file byte") << QByteArray("\x1A");
    }

    void batchAndEditorWriteSuchAChart()
    {
        QFETCH(QByteArray, tail);
        TempDataRoot root;
        const QByteArray sound = chartBytes(soundLines());
        const QList<QByteArrayView> soundRead = TextFile::lineViews(sound);
        const QString path = root.file(QStringLiteral("H7/") + KarteFixture::editorChart);
        const int secondName = KarteScan::blockStart(1);
        const auto linesKept = [&](int changed) {
            const QByteArray bytes = TestFixture::readBytes(path);
            const QList<QByteArrayView> lines = TextFile::lineViews(bytes);
            QVERIFY(lines.size() >= soundRead.size());
            for (int i = 0; i < soundRead.size(); ++i)
                if (i != changed)
                    QVERIFY2(lines.at(i) == soundRead.at(i), qPrintable(QString::number(i)));
            const KarteFile again = KarteFile::read(path);
            QVERIFY2(again.ok(), qPrintable(again.errorText));
            QCOMPARE(again.lineCount(), soundRead.size());
        };

        TestFixture::writeBytes(path, sound + tail);
        const TenkiValues values{QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("治癒"),
                                 QStringLiteral("7･7")};
        const TenkiIkkatuProc::Target target{QStringLiteral("1"), KarteFixture::editorChart, QStringLiteral("卵巣静止"),
                                             QStringLiteral("7.6.20"), {}};
        QCOMPARE(TenkiIkkatuProc::write(path, target, values), TenkiIkkatuProc::Outcome::Written);
        linesKept(secondName);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(KarteFile::read(path).nameRecords().at(1).Tenki, QStringLiteral("治癒"));

        TestFixture::writeBytes(path, sound + tail);
        const KarteFile file = KarteFile::read(path);
        QVERIFY2(file.ok(), qPrintable(file.errorText));
        const int index = file.findEpisode(QStringLiteral("卵巣静止"), QStringLiteral("7.6.20"));
        QCOMPARE(index, secondName);
        QVERIFY(file.save(KarteFile::SaveKind::Replace, index, file.episodeAt(index).block()));
        linesKept(-1);
    }

    // A chart whose file ends in the end-of-file byte, after the CR LF of its last line or straight
    // after the line, and a new animal's chart of its two header lines so ended: the episode
    // that the editor's save or the copy of an episode appends comes after a line end of the old
    // last line, 0x1A stays only as the file's last byte, and the scans read the new episode.
    void appendedAfterTheEndOfFileByte_data()
    {
        QTest::addColumn<QByteArray>("lines");   // the chart's lines, each ended by CR LF
        QTest::addColumn<bool>("lastEnded");     // 0x1A after the CR LF of the last line, else in its place
        QTest::addColumn<bool>("copy");          // appended by the copy of an episode, else by the editor
        const QByteArray sound = chartBytes(soundLines());
        const QByteArray header = chartBytes(KarteFixture::chart({}));
        for (const bool copy : {false, true}) {
            const char* by = copy ? "copy" : "editor";
            QTest::addRow("%s: CR LF and end-of-file byte", by) << sound << true << copy;
            QTest::addRow("%s: end-of-file byte after the last line", by) << sound << false << copy;
            QTest::addRow("%s: header only, CR LF and end-of-file byte", by) << header << true << copy;
            QTest::addRow("%s: header only, end-of-file byte after the last line", by) << header << false << copy;
        }
    }

    void appendedAfterTheEndOfFileByte()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, lastEnded);
        QFETCH(bool, copy);
        TempDataRoot root;
        const QString path = KarteFixture::writeEditorChart(root, {});
        TestFixture::writeBytes(path, (lastEnded ? lines : lines.chopped(2)) + "\x1A");
        const int before = KarteFile::read(path).blockCount();
        QString error;
        if (copy) {
            const KarteCopy::Moto moto{QStringLiteral("H7_00010001_5678_0.sxd"), QStringLiteral("5678"),
                                       QStringLiteral("肺炎"), QStringLiteral("7.6.9")};
            QVERIFY2(KarteCopy::write(moto, KarteFixture::editorChart, {}, false,
                                      KarteFixture::block(QStringLiteral("肺炎"), QStringLiteral("7.6.9")), &error),
                     qPrintable(error));
        } else {
            SharedState::get().KarteOpenMode = 0;
            NewInputModel model;
            QVERIFY(model.KarteReadProc().Ok);
            model.Header.setByoName(0, QStringLiteral("肺炎"), QStringLiteral("0811"));
            model.Panels.at(0).SinsatuDate = QStringLiteral("7.6.9");
            QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
        }
        const QByteArray after = TestFixture::readBytes(path);
        QVERIFY(after.startsWith(lines));
        QCOMPARE(after.count('\x1A'), 1);
        QVERIFY(after.endsWith("'\r\n\x1A"));
        const Found found = yearScans().first().run(root.file(QStringLiteral("H7")), {KarteFixture::editorChart});
        QVERIFY2(found.reports.isEmpty(), qPrintable(found.reports.join(' ')));
        QCOMPARE(found.rows.size(), before + 1);
        QCOMPARE(found.rows.last().mid(2), (QStringList{QStringLiteral("肺炎"), QStringLiteral("7.6.9")}));
    }

    // A chart with an empty line after its first line: the lines of an episode appended by the
    // editor or the copy of an episode each take the first line's own line break, not the empty
    // line after it; the file is the chart as it was followed by the episode's lines, exactly as
    // they are appended to the chart without the empty line.
    void appendedToAChartWithAnEmptyLineAfterItsFirst_data()
    {
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::addColumn<bool>("copy");
        for (const bool copy : {false, true}) {
            const char* by = copy ? "copy" : "editor";
            QTest::addRow("%s: CR LF", by) << QByteArray("\r\n") << copy;
            QTest::addRow("%s: LF", by) << QByteArray("\n") << copy;
        }
    }
    void appendedToAChartWithAnEmptyLineAfterItsFirst()
    {
        QFETCH(QByteArray, lineBreak);
        QFETCH(bool, copy);
        TempDataRoot root;
        const QString path = KarteFixture::writeEditorChart(root, {});
        const auto append = [&] {
            QString error;
            if (copy) {
                const KarteCopy::Moto moto{QStringLiteral("H7_00010001_5678_0.sxd"), QStringLiteral("5678"),
                                           QStringLiteral("肺炎"), QStringLiteral("7.6.9")};
                return KarteCopy::write(moto, KarteFixture::editorChart, {}, false,
                                        KarteFixture::block(QStringLiteral("肺炎"), QStringLiteral("7.6.9")), &error);
            }
            SharedState::get().KarteOpenMode = 0;
            NewInputModel model;
            if (!model.KarteReadProc().Ok)
                return false;
            model.Header.setByoName(0, QStringLiteral("肺炎"), QStringLiteral("0811"));
            model.Panels.at(0).SinsatuDate = QStringLiteral("7.6.9");
            return model.KarteSaveProc(&error);
        };
        const QByteArray plain = chartBytes(soundLines()).replace("\r\n", lineBreak);
        TestFixture::writeBytes(path, plain);
        QVERIFY(append());
        const QByteArray appended = TestFixture::readBytes(path).mid(plain.size());
        QCOMPARE(appended.count('\n'), KarteBlock::LineCount);

        const qsizetype firstEnd = plain.indexOf(lineBreak) + lineBreak.size();
        const QByteArray withEmpty = plain.left(firstEnd) + lineBreak + plain.mid(firstEnd);
        TestFixture::writeBytes(path, withEmpty);
        QVERIFY(append());
        QCOMPARE(TestFixture::readBytes(path), withEmpty + appended);
    }

    // A chart that begins with empty lines, has some between its blocks, or ends in the
    // end-of-file byte keeps its bytes through every save of unchanged content: the editor's
    // return to the lines as read, an episode replaced by itself, the editor's save of an episode
    // it did not change, and the register's rewrite of the header lines.
    void unchangedSavesKeepTheBytes_data()
    {
        QTest::addColumn<QByteArray>("lead");      // before the first line
        QTest::addColumn<QByteArray>("between");   // between the two blocks
        QTest::addColumn<QByteArray>("tail");      // after the last line's CR LF
        QTest::addColumn<bool>("lastEnded");       // the last line keeps its CR LF
        QTest::newRow("an empty line at the top") << QByteArray("\r\n") << QByteArray() << QByteArray() << true;
        QTest::newRow("empty lines at the top, LF") << QByteArray("\n\n") << QByteArray() << QByteArray() << true;
        QTest::newRow("empty lines at the top, end-of-file byte at the end")
            << QByteArray("\r\n\r\n") << QByteArray() << QByteArray("\x1A") << true;
        QTest::newRow("end-of-file byte after the last line") << QByteArray() << QByteArray() << QByteArray("\x1A") << false;
        QTest::newRow("empty lines between blocks and at the end")
            << QByteArray() << QByteArray("\r\n") << QByteArray("\r\n\r\n") << true;
    }

    void unchangedSavesKeepTheBytes()
    {
        QFETCH(QByteArray, lead);
        QFETCH(QByteArray, between);
        QFETCH(QByteArray, tail);
        QFETCH(bool, lastEnded);
        TempDataRoot root;
        const QString path = KarteFixture::writeEditorChart(root, {});
        const QString byoName = QStringLiteral("卵巣静止");
        const QString syosin = QStringLiteral("7.6.20");
        const auto editorSave = [&](QString* error) {
            KarteFixture::openExisting(byoName, syosin);
            NewInputModel model;
            return model.KarteReadProc().Ok && model.KarteSaveProc(error);
        };
        // The chart as the editor writes it (the fixture leaves some fields to the editor).
        TestFixture::writeBytes(path, chartBytes(soundLines()));
        QVERIFY(editorSave(nullptr));
        const QByteArray sound = TestFixture::readBytes(path);
        const qsizetype secondBlock = sound.indexOf("Name'", sound.indexOf("Name'") + 1);
        const QByteArray bytes = lead + sound.left(secondBlock) + between
                                 + (lastEnded ? sound.mid(secondBlock) : sound.mid(secondBlock).chopped(2)) + tail;

        const QList<std::pair<const char*, std::function<bool(QString*)>>> saves{
            {"lines as read",
             [](QString* error) {
                 KarteFixture::openExisting(QStringLiteral("乳房炎"), QStringLiteral("7.6.3"));
                 NewInputModel model;
                 if (!model.KarteReadProc().Ok)
                     return false;
                 model.Panels.at(0).Gensyo = QStringLiteral("書き換え");
                 return model.KarteSaveProc(error) && model.restoreAsRead(error);
             }},
            {"episode replaced by itself",
             [&](QString* error) {
                 const KarteFile file = KarteFile::read(path);
                 const int index = file.findEpisode(byoName, syosin);
                 return file.save(KarteFile::SaveKind::Replace, index, file.episodeAt(index).block(), error);
             }},
            {"editor's save of an unchanged episode", editorSave},
            {"header rewrite",
             [&](QString* error) {
                 const KarteFile file = KarteFile::read(path);
                 return file.saveHeader(file.noukaHantei(KarteNoukaCheck()).nouka, file.kotaiHantei().kotai(), error);
             }},
        };
        for (const auto& [name, save] : saves) {
            TestFixture::writeBytes(path, bytes);
            QString error;
            QVERIFY2(save(&error), qPrintable(QStringLiteral("%1: %2").arg(name, error)));
            QVERIFY2(TestFixture::readBytes(path) == bytes, name);
        }
    }

    // One rule for every scan: a chart without a line is passed over silently, a damaged one is
    // named.
    void emptyChartsPassedOverSilently_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0 bytes") << QByteArray();
        QTest::newRow("empty lines only") << QByteArray("\r\n\r\n");
        QTest::newRow("end-of-file byte only") << QByteArray("\x1A");
    }

    void emptyChartsPassedOverSilently()
    {
        QFETCH(QByteArray, bytes);
        TempDataRoot root;
        const QString empty = QStringLiteral("H7_00010001_0001_0.sxd");
        const QString damaged = QStringLiteral("H7_00010001_0002_0.sxd");
        TestFixture::writeBytes(root.file(QStringLiteral("H7/") + empty), bytes);
        TestFixture::writeCp932(root.file(QStringLiteral("H7/") + damaged), soundLines().mid(0, 100));
        for (const YearScan& scan : yearScans()) {
            const Found found = scan.run(root.file(QStringLiteral("H7")), {empty, damaged});
            QVERIFY2(found.rows.isEmpty(), scan.name);
            // Named once, or by the duplicate check once for each listed episode of it.
            const bool onlyDamaged = std::all_of(found.reports.cbegin(), found.reports.cend(),
                                                 [&](const QString& report) { return report.contains(damaged); });
            QVERIFY2(!found.reports.isEmpty() && onlyDamaged,
                     qPrintable(QStringLiteral("%1: %2").arg(scan.name, found.reports.join(' '))));
        }
        // The editor does not open it: there is nothing to show and no farmer to save under.
        QVERIFY(!KarteFile::read(root.file(QStringLiteral("H7/") + empty)).ok());
    }
};

NOLVARI_TEST(KarteEndOfFileTest)
#include "KarteEndOfFileTest.moc"
