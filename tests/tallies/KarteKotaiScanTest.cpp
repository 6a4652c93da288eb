#include "Columns.h"
#include "SyukeiFixture.h"
#include "TallyChart.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/NewInputModel.h"
#include "core/common/KarteFolderList.h"
#include "core/common/SharedState.h"
#include "core/notices/TuchiSyukei.h"
#include "core/registers/KotaiRename.h"
#include "core/registers/KotaiSyusei.h"
#include "core/registers/KotaiTable.h"
#include "core/records/SinryoKirokuGroup.h"
#include "core/records/SinryoSyukei.h"
#include "core/shell/KotaiList.h"
#include "core/tallies/CheckSyukei.h"
#include "core/tallies/KarteTyusyutuProc.h"
#include "core/tallies/SyukeiList.h"
#include "core/tallies/TenkiIkkatuProc.h"
#include "core/tallies/YakuhinSyukei.h"
#include "core/treatmentbook/IbaragiSyukei.h"

#include <QtTest>

namespace {

// The animal line of the register's layout (17 fields) with some of its values replaced: place
// (1 species ... 10 ear tag, 11 coat colour, 12 features, 13 the chart's name) -> value as stored.
QString shapeLine(const QString& base, const QHash<int, QString>& values)
{
    QStringList f{"Main", "成乳牛", "", "", "H30.4.1", "雌", "はなこ", "", "包", "", base.section('_', 2, 2),
                  "黒白", "右耳欠", base, "", "R7.4.1", ""};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        f[it.key()] = it.value();
    return f.join('\'') + '\'';
}

// One chart of a shape: its file's name, its animal line and the animal every scan counts it as
// (its file's key), or none for the copy of another chart, which every scan leaves out.
struct Shape
{
    QString file;
    QString kotaiLine;
    QString animal;
};

const QString Sound = "H7_00010001_1111_0.sxd";
const QString Copy = "H7_00010001_2005_0.sxd";

QList<Shape> shapes()
{
    return {
        {Sound, shapeLine("H7_00010001_1111_0", {}), "1111"},
        {"H7_00010001_9903_0.SXD", shapeLine("H7_00010001_9903_0", {}), "9903"},
        {"H7_00010001_2001_0.sxd", shapeLine("H7_00010001_2001_0", {{6, "は’な"}}), "2001"},
        {"H7_00010001_2002_0.sxd", shapeLine("H7_00010001_2002_0", {{12, "額に'白斑"}}), "2002"},
        {"H7_00010001_2003_0.sxd", shapeLine("H7_00010001_2003_0", {{10, ""}}), "2003"},
        {"H7_00010001_K004_0.sxd", shapeLine("H7_00010001_K004_0", {{6, ""}}), "K004"},
        {Copy, shapeLine("H7_00010001_1111_0", {}), ""},
        {"H7_00010001_2006_0.sxd", shapeLine("H7_00010001_2099_0", {}), "2006"},
        {"H7_00010001_2007_0.sxd", shapeLine("H7_00010001_2007_0", {{1, "成'乳牛"}}), "2007"},
    };
}

// An episode of June first examined on date, cured on 7.6.20 by 高橋, examined once with one drug.
void juneEpisode(TallyChart& chart, const QString& byo, const QString& date, const QString& drug)
{
    KarteBlock& block = chart.episode(byo, date, "7･6");
    block.setCell(0, 4, date);
    block.setCell(0, 7, "7.6.20");
    block.setCell(0, 8, "治癒");
    block.setCell(0, 10, "高橋");
    block.setCell(2, 9, "成乳牛･雌");
    block.setCell(3, 2, "100");
    block.setCell(3, 8, "1,000");
    TallyChart::exam(block, 0, date);
    TallyChart::tiryo(block, 0, 1, {"調剤要", drug, "", "1本"});
}

// Every chart holds one episode of June, examined once with one drug named after its file's tag;
// the copy holds its original's bytes.
QStringList shapeChartLines(const Shape& shape, int day)
{
    TallyChart chart;
    const QString original = shape.animal.isEmpty() ? Sound : shape.file;
    juneEpisode(chart, "肺炎", shape.animal.isEmpty() ? "7.6.1" : QStringLiteral("7.6.%1").arg(day),
                "薬" + original.section('_', 2, 2));
    QStringList lines = chart.lines();
    lines[0] = "Main'東谷'山本 一郎'00010001'鳥取県中央市東谷1-2'''''''''''";
    lines[1] = shape.animal.isEmpty() ? shapes().first().kotaiLine : shape.kotaiLine;
    return lines;
}

// The animals every chart counts as, in file order.
QStringList animals()
{
    QStringList out;
    for (const Shape& shape : shapes())
        if (!shape.animal.isEmpty())
            out.append(shape.animal);
    std::sort(out.begin(), out.end());
    return out;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// One chart of a folder for the copy cases: its file, the chart its animal line names (a base
// name), its farmer and the episodes it holds (disease-1 name and first-examination date), each
// examined once with one drug, written the same way in every chart that holds it.
struct Held
{
    QString file;
    QString names;
    QList<std::pair<QString, QString>> episodes;
    QString code = "00010001";
    int cut = 0;   // lines the chart lost at its end (a chart cut short)
    // Episodes saved through the chart editor as new ones once the folder is written.
    QList<std::pair<QString, QString>> visited = {};
    // Episodes of the chart given a second examination through the chart editor after that, on
    // examinedOn.
    QList<std::pair<QString, QString>> examined = {};
    QString examinedOn = QStringLiteral("7.6.15");
    // The episodes written without an outcome (未).
    bool open = false;
    // Episodes given the outcome 治癒 through the batch outcome after that.
    QList<std::pair<QString, QString>> ended = {};
    // The ear tag the chart is renumbered to (耳標番号変更) after that, the lines of the charts
    // naming it renamed with it as the animal page renames them.
    QString renumbered = {};
    // The data year folder the chart is kept in, where it is not the one scanned ("H6").
    QString folder = {};
    // A change while each scan runs, once it has read the chart after (a file of the row):
    // episodes of this chart given a second examination through the chart editor, on 7.6.16
    // (examinedDuring), or this chart removed (removedDuring).
    QString after = {};
    QList<std::pair<QString, QString>> examinedDuring = {};
    bool removedDuring = false;
};

QStringList heldLines(const Held& held)
{
    TallyChart chart;
    if (held.code != "00010001") {
        chart.farmer = "川口 花子";
        chart.code = held.code;
    }
    for (const auto& [byo, date] : held.episodes) {
        juneEpisode(chart, byo, date, "薬" + byo);
        if (held.open) {
            chart.blocks.last().setCell(0, 7, "");
            chart.blocks.last().setCell(0, 8, "未");
        }
    }
    QStringList lines = chart.lines();
    lines[1] = shapeLine(held.names, {});
    return lines.mid(0, lines.size() - held.cut);
}

using HeldList = QList<Held>;

// Saves the episode as a new one of the chart through the chart editor: its block shown in the
// editor's header and panels, then gathered and appended by the editor's save.
void saveThroughEditor(const QString& file, const std::pair<QString, QString>& episode)
{
    SharedState& s = SharedState::get();
    s.CurrentKarteFile = file;
    s.KarteOpenMode = 0;
    NewInputModel editor;
    const NewInputModel::Yomikomi read = editor.KarteReadProc();
    QVERIFY2(read.Ok, qPrintable(read.Message));
    TallyChart chart;
    juneEpisode(chart, episode.first, episode.second, "薬" + episode.first);
    editor.OpenGrid = KarteEpisode(chart.blocks.first());
    editor.KarteHyojiProc(false);
    QString error;
    QVERIFY2(editor.KarteSaveProc(&error), qPrintable(error));
}

// Writes a second examination, on 7.6.15 with one drug, into the chart's episode through the chart
// editor: the episode opened, its second panel filled, then saved.
void examineThroughEditor(const QString& file, const std::pair<QString, QString>& episode,
                          const QString& date = QStringLiteral("7.6.15"))
{
    SharedState& s = SharedState::get();
    s.CurrentKarteFile = file;
    s.KarteOpenMode = 1;
    s.CurrentEpisode.ByoName = episode.first;
    s.CurrentEpisode.SyosinDate = episode.second;
    NewInputModel editor;
    const NewInputModel::Yomikomi read = editor.KarteReadProc();
    QVERIFY2(read.Ok, qPrintable(read.Message));
    KarteBlock block;
    TallyChart::exam(block, 1, date);
    TallyChart::tiryo(block, 1, 1, {"調剤要", "薬" + episode.first, "", "2本"});
    editor.Panels.at(1) = SinsatuBlock::read(block, 1);
    QString error;
    QVERIFY2(editor.KarteSaveProc(&error), qPrintable(error));
}

// Writes the outcome 治癒 of 7.6.30 into the chart's episode through the batch outcome.
void endThroughBatch(const QString& folder, const QString& file, const std::pair<QString, QString>& episode)
{
    const TenkiIkkatuProc::Result result =
        TenkiIkkatuProc::run(folder, {{"1", file, episode.first, episode.second, EpisodePlace()}}, {"7", "6", "30", "治癒", "7･6"});
    QVERIFY2(result.complete(), qPrintable(result.skipped.join('\n')));
}

// Renumbers the chart to the ear tag as the animal page does (耳標番号変更): the chart written under
// its new key, and the charts of the year whose lines name it given its new name.
void renumber(const QString& folder, const QString& file, const QString& tag)
{
    const QString oldKey = file.chopped(4);
    const QString newKey = oldKey.section('_', 0, 1) + '_' + tag + '_' + oldKey.section('_', 3);
    QStringList row = KotaiSyusei(file, TestFixture::readCp932(folder + '/' + file).at(1)).row(SharedState::get().ken);
    row[KotaiTable::Mimi - 1] = tag;
    row[KotaiTable::KarteKey - 1] = newKey;
    const QStringList names = QDir(folder).entryList({"*.sxd"}, QDir::Files, QDir::Name);
    const QStringList namers = KotaiRename::namers(folder, names, file);
    QString error;
    QVERIFY2(KotaiRename::renameKarte(folder, oldKey, newKey, {"東谷", "山本 一郎", "00010001", "鳥取県中央市東谷1-2"}, row,
                                      &error, nullptr, file),
             qPrintable(error));
    const QStringList failed = KotaiRename::renameNamers(folder, namers, oldKey, newKey);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
}

// The charts of a row's folders as written, to be put back before each scan of a row that changes
// them while the scans run.
struct Folders
{
    QHash<QString, QByteArray> files;   // path -> bytes
    static Folders of(const QStringList& folders)
    {
        Folders out;
        for (const QString& folder : folders)
            for (const QString& name : QDir(folder).entryList({"*.sxd"}, QDir::Files))
                out.files.insert(folder + '/' + name, TestFixture::readBytes(folder + '/' + name));
        return out;
    }
    // Puts the files back, their times on the disk well before a scan that follows.
    void putBack() const
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            TestFixture::writeBytes(it.key(), it.value());
        QTest::qWait(100);
    }
};

// Whether the reports are one for each expected, in any order: each its start, then what it
// holds further on ("start…part…part").
void reportsAre(const QStringList& reports, QStringList starts)
{
    QStringList unmatched = reports;
    for (const QString& start : starts) {
        const QStringList parts = start.split(u'…');
        const auto found = std::find_if(unmatched.begin(), unmatched.end(), [&parts](const QString& r) {
            return r.startsWith(parts.first())
                && std::all_of(parts.cbegin() + 1, parts.cend(), [&r](const QString& p) { return r.contains(p); });
        });
        QVERIFY2(found != unmatched.end(), qPrintable(start + "\n---\n" + reports.join('\n')));
        unmatched.erase(found);
    }
    QVERIFY2(unmatched.isEmpty(), qPrintable(unmatched.join('\n')));
}

} // namespace

// One answer to which animal a chart holds, whatever the case of its file name's extension, a
// value that a "’" or "'" shifted, a tag its line lacks or a chart renamed by hand: every scan of
// the year's charts counts each chart as the animal its file's key names, and leaves out only the
// copy of another chart the folder holds, named with the road to remove it.
class KarteKotaiScanTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // A chart is another's copy only when every episode it holds is, byte for byte, one of that
    // chart's: charts swapped by hand, a chart renamed by hand whose old name went to a new
    // animal, a chart moved to another member and given a visit there, and two files of one key
    // whose names differ in letter case holding different episodes, and a chart holding no episode
    // whose line names another, are each counted as their file's key and named; two equal files of one key, and a chart holding a part of another's
    // episodes, are counted once and the copy named with 削除. Every scan gives the same answer.
    void everyScanTakesACopyByItsEpisodes_data()
    {
        QTest::addColumn<HeldList>("charts");
        // The ear tag of each episode counted, "*" after it where it is counted in part.
        QTest::addColumn<QStringList>("counted");
        QTest::addColumn<QStringList>("reports");   // how each report starts
        // The ear tag of each examination billed (each of the duplicate check's dates, each
        // treatment line), where an episode holds more than one.
        QTest::addColumn<QStringList>("billed");
        const QString k = "H7_00010001_%1_0";
        const std::pair<QString, QString> a{"肺炎", "7.6.1"}, b{"乳房炎", "7.6.2"}, c{"関節炎", "7.6.3"},
            d{"下痢症", "7.6.5"}, e{"第四胃変位", "7.6.7"};
        const auto disagrees = [](const QString& file, const QString& named) {
            return "カルテ " + file + " の個体の行は " + named + " を指していますが、" + named + " にない病歴があるため";
        };
        QTest::newRow("swapped by hand")
            << HeldList{{k.arg(1322) + ".sxd", k.arg(1323), {a, b, c}}, {k.arg(1323) + ".sxd", k.arg(1322), {d}}}
            << QStringList{"1322", "1322", "1322", "1323"}
            << QStringList{disagrees(k.arg(1322) + ".sxd", k.arg(1323) + ".sxd"),
                           disagrees(k.arg(1323) + ".sxd", k.arg(1322) + ".sxd")}
            << QStringList();
        QTest::newRow("renamed by hand, the old name given to a new animal")
            << HeldList{{k.arg(1325) + ".sxd", k.arg(1324), {a}}, {k.arg(1324) + ".sxd", k.arg(1324), {b}}}
            << QStringList{"1324", "1325"} << QStringList{disagrees(k.arg(1325) + ".sxd", k.arg(1324) + ".sxd")}
            << QStringList();
        // The episodes a chart shares with the chart it is tied to are counted there alone; its
        // own under its own key.
        const auto shares = [](const QString& file, const QString& named, int held, int shared) {
            return "カルテ " + file + " の個体の行は " + named + " を指しています。" + file
                   + QStringLiteral(" の病歴 %1 件のうち %2 件は ").arg(held).arg(shared) + named + " と同じ病歴のため";
        };
        QTest::newRow("moved to another member with a new visit")
            << HeldList{{k.arg(1234) + ".sxd", k.arg(1234), {a, b, c}},
                        {"H7_00010002_1234_0.sxd", k.arg(1234), {a, b, c, d}, "00010002"}}
            << QStringList(4, "1234") << QStringList{shares("H7_00010002_1234_0.sxd", k.arg(1234) + ".sxd", 4, 3)}
            << QStringList();
        QTest::newRow("a copy plus a visit")
            << HeldList{{k.arg(1234) + ".sxd", k.arg(1234), {a, b, c}}, {k.arg(1412) + ".sxd", k.arg(1234), {a, b, c, d}}}
            << QStringList{"1234", "1234", "1234", "1412"}
            << QStringList{shares(k.arg(1412) + ".sxd", k.arg(1234) + ".sxd", 4, 3) + "…ほかの 1 件を耳標番号「1412」の個体として"}
            << QStringList();
        Held copy{k.arg(1413) + ".sxd", k.arg(1234), {a, b, c}};
        copy.visited = {d};
        QTest::newRow("a copy given a visit through the chart editor")
            << HeldList{{k.arg(1234) + ".sxd", k.arg(1234), {a, b, c}}, copy}
            << QStringList{"1234", "1234", "1234", "1413"}
            << QStringList{shares(k.arg(1413) + ".sxd", k.arg(1234) + ".sxd", 4, 3)}
            << QStringList();
        // Of two charts naming each other, each holding a visit of its own, the first by name
        // counts the episodes both hold.
        QTest::newRow("two charts naming each other, each with a visit of its own")
            << HeldList{{k.arg(1371) + ".sxd", k.arg(1370), {a, b, c, d}}, {k.arg(1370) + ".sxd", k.arg(1371), {a, b, c, e}}}
            << QStringList{"1370", "1370", "1370", "1370", "1371"}
            << QStringList{shares(k.arg(1371) + ".sxd", k.arg(1370) + ".sxd", 4, 3),
                           disagrees(k.arg(1370) + ".sxd", k.arg(1371) + ".sxd")}
            << QStringList();
        QTest::newRow("two files of one key, each with a visit of its own")
            << HeldList{{k.arg(1380) + ".sxd", k.arg(1380), {a, b, d}}, {k.arg(1380) + ".SXD", k.arg(1380), {a, b, e}}}
            << QStringList(4, "1380")
            << QStringList{"カルテ " + k.arg(1380) + ".sxd と " + k.arg(1380) + ".SXD は",
                           "カルテ " + k.arg(1380) + ".SXD と " + k.arg(1380) + ".sxd は…" + k.arg(1380)
                               + ".SXD の病歴 3 件のうち 2 件は " + k.arg(1380) + ".sxd と同じ病歴のため"}
            << QStringList();
        // A damaged chart whose sound episodes another chart holds counts none of them.
        QTest::newRow("a damaged copy with a visit cut short")
            << HeldList{{k.arg(1390) + ".sxd", k.arg(1390), {a, b, c}},
                        {k.arg(1391) + ".sxd", k.arg(1390), {a, b, c, d}, "00010001", 100}}
            << QStringList(3, "1390")
            << QStringList{"カルテが壊れています: " + k.arg(1391) + ".sxd",
                           "カルテ " + k.arg(1391) + ".sxd の個体の行は " + k.arg(1390) + ".sxd を指しています。" + k.arg(1391)
                               + ".sxd の病歴 3 件はすべて " + k.arg(1390) + ".sxd と同じ病歴のため"}
            << QStringList();
        // An examination written into the chart kept's version of an episode a copy holds makes the
        // copy's version its earlier state: counted once, from the version with the examination.
        const auto earlier = [](const QString& file, const QString& named, int held, int shared) {
            return "カルテ " + file + " の個体の行は " + named + " を指しています。" + file
                   + QStringLiteral(" の病歴 %1 件のうち %2 件は ").arg(held).arg(shared) + named
                   + " と同じ病歴のため（うち 1 件は " + named + " の方に診察が書き足されていて";
        };
        Held examined{k.arg(1234) + ".sxd", k.arg(1234), {a, b, c}};
        examined.examined = {a};
        QTest::newRow("the chart kept given an examination in an episode a copy holds, through the editor")
            << HeldList{examined, {k.arg(1415) + ".sxd", k.arg(1234), {a, b, c, d}}}
            << QStringList{"1234", "1234", "1234", "1415"}
            << QStringList{earlier(k.arg(1415) + ".sxd", k.arg(1234) + ".sxd", 4, 3)}
            << QStringList{"1234", "1234", "1234", "1234", "1415"};
        QTest::newRow("the chart kept given an examination in an episode of a whole copy, through the editor")
            << HeldList{examined, {k.arg(1416) + ".sxd", k.arg(1234), {a, b, c}}}
            << QStringList(3, "1234")
            << QStringList{"カルテ " + k.arg(1416) + ".sxd は " + k.arg(1234) + ".sxd の写しです"}
            << QStringList(4, "1234");
        // The other way round: an examination written into the copy's version is counted in the
        // copy alone, the examinations it shares in the chart its line names, whichever of the two
        // a scan reads first: the episode is billed once, listed in part beside the whole.
        const auto part = [](const QString& in, int times) {
            return "肺炎（7.6.1）の診察のうち " + in + QStringLiteral(" にない %1 回").arg(times);
        };
        Held copyExamined{k.arg(1417) + ".sxd", k.arg(1234), {a, b, c}};
        copyExamined.examined = {a};
        QTest::newRow("a copy given an examination in an episode it shares, through the editor")
            << HeldList{{k.arg(1234) + ".sxd", k.arg(1234), {a, b, c}}, copyExamined}
            << QStringList{"1234", "1234", "1234", "1417*"}
            << QStringList{shares(k.arg(1417) + ".sxd", k.arg(1234) + ".sxd", 3, 2) + "…" + part(k.arg(1234) + ".sxd", 1)}
            << QStringList{"1234", "1234", "1234", "1417"};
        Held firstExamined{k.arg(1236) + ".sxd", k.arg(1419), {a}};
        firstExamined.examined = {a};
        QTest::newRow("a copy named before its original given an examination in its one episode")
            << HeldList{{k.arg(1419) + ".sxd", k.arg(1419), {a}}, firstExamined}
            << QStringList{"1419", "1236*"}
            << QStringList{"カルテ " + k.arg(1236) + ".sxd の個体の行は " + k.arg(1419) + ".sxd を指しています。" + k.arg(1236) + ".sxd の"
                           + part(k.arg(1419) + ".sxd", 1)}
            << QStringList{"1419", "1236"};
        // A visit written into the original after its copies each got one of their own: each
        // version's own examination counts once, the ones they share once, in the original.
        Held original{k.arg(1234) + ".sxd", k.arg(1234), {a, b, c}};
        original.examined = {a};
        Held oneCopy{k.arg(1418) + ".sxd", k.arg(1234), {a, b, c}};
        oneCopy.examined = {a};
        oneCopy.examinedOn = "7.6.16";
        Held otherCopy{k.arg(1421) + ".sxd", k.arg(1234), {a, b, c}};
        otherCopy.examined = {a};
        otherCopy.examinedOn = "7.6.17";
        QTest::newRow("a visit written into the original after each of two copies got one")
            << HeldList{original, oneCopy, otherCopy}
            << QStringList{"1234", "1234", "1234", "1418*", "1421*"}
            << QStringList{shares(k.arg(1418) + ".sxd", k.arg(1234) + ".sxd", 3, 2) + "…" + part(k.arg(1234) + ".sxd", 1),
                           shares(k.arg(1421) + ".sxd", k.arg(1234) + ".sxd", 3, 2) + "…" + part(k.arg(1234) + ".sxd", 1)}
            << QStringList{"1234", "1234", "1234", "1234", "1418", "1421"};
        // An outcome written into one version is that episode's outcome, not an episode of its
        // own: into the original, its byte copy stays a copy; into the copy alone, the copy is
        // told to give it to the original, and nothing is counted twice.
        Held ended{k.arg(1234) + ".sxd", k.arg(1234), {a, b, c}};
        ended.open = true;
        ended.ended = {a};
        Held openCopy{k.arg(1422) + ".sxd", k.arg(1234), {a, b, c}};
        openCopy.open = true;
        QTest::newRow("an outcome written into the original through the batch outcome")
            << HeldList{ended, openCopy} << QStringList(3, "1234")
            << QStringList{"カルテ " + k.arg(1422) + ".sxd は " + k.arg(1234) + ".sxd の写しです"} << QStringList();
        Held openOriginal{k.arg(1234) + ".sxd", k.arg(1234), {a, b, c}};
        openOriginal.open = true;
        Held endedCopy{k.arg(1423) + ".sxd", k.arg(1234), {a, b, c}};
        endedCopy.open = true;
        endedCopy.ended = {a};
        QTest::newRow("an outcome written into the copy alone through the batch outcome")
            << HeldList{openOriginal, endedCopy} << QStringList(3, "1234")
            << QStringList{shares(k.arg(1423) + ".sxd", k.arg(1234) + ".sxd", 3, 2) + "…" + k.arg(1423)
                           + ".sxd の肺炎（7.6.1）には " + k.arg(1234) + ".sxd にない転帰などが書かれていますが"}
            << QStringList();
        // 耳標番号変更 renames the lines of the charts naming the chart renumbered: its byte copy
        // stays its copy.
        Held renumbered{k.arg(1611) + ".sxd", k.arg(1611), {a, b, c}};
        renumbered.renumbered = "1612";
        QTest::newRow("a chart with a copy renumbered")
            << HeldList{renumbered, {k.arg(1613) + ".sxd", k.arg(1611), {a, b, c}}} << QStringList(3, "1612")
            << QStringList{"カルテ " + k.arg(1613) + ".sxd は " + k.arg(1612) + ".sxd の写しです"} << QStringList();
        // A copy of this year's chart kept in the folder of the year before, given a visit there:
        // that year's scans tell that its visit is in none of this year's lists.
        Held lastYear{"H6_00010001_1630_0.sxd", k.arg(1630), {a, b}};
        lastYear.folder = "H6";
        lastYear.examined = {a};
        QTest::newRow("a copy kept in the year before's folder given a visit there")
            << HeldList{{k.arg(1630) + ".sxd", k.arg(1630), {a, b}}, lastYear} << QStringList(2, "1630")
            << QStringList{"カルテ H6_00010001_1630_0.sxd は H6 のフォルダーにありますが、H7 のカルテ " + k.arg(1630)
                           + ".sxd と同じ個体のカルテです。…" + part(k.arg(1630) + ".sxd", 1) + "…どの一覧にも入りません"}
            << QStringList();
        // The folder changes while a scan runs, between its reads of two charts tied to each other:
        // each chart is judged from the bytes read for it, and an episode is never counted twice
        // or nowhere for it.
        Held visitedAfter{k.arg(1234) + ".sxd", k.arg(1234), {a, b, c}};
        visitedAfter.after = k.arg(1417) + ".sxd";
        visitedAfter.examinedDuring = {a};
        QTest::newRow("the original given a visit once the scan read its copy named after it")
            << HeldList{visitedAfter, copyExamined} << QStringList{"1234", "1234", "1234", "1417*"}
            << QStringList{shares(k.arg(1417) + ".sxd", k.arg(1234) + ".sxd", 3, 2) + "…" + part(k.arg(1234) + ".sxd", 1)}
            << QStringList{"1234", "1234", "1234", "1417"};
        Held removedAfter = copyExamined;
        removedAfter.after = k.arg(1417) + ".sxd";
        removedAfter.removedDuring = true;
        QTest::newRow("a copy removed once the scan read it")
            << HeldList{{k.arg(1234) + ".sxd", k.arg(1234), {a, b, c}}, removedAfter} << QStringList{"1234", "1234", "1234", "1417*"}
            << QStringList{shares(k.arg(1417) + ".sxd", k.arg(1234) + ".sxd", 3, 2) + "…" + part(k.arg(1234) + ".sxd", 1)}
            << QStringList{"1234", "1234", "1234", "1417"};
        Held visitedBefore{k.arg(1234) + ".sxd", k.arg(1234), {a}};
        visitedBefore.after = k.arg(1234) + ".sxd";
        visitedBefore.examinedDuring = {a};
        QTest::newRow("the original given a visit once the scan counted it, before its copy")
            << HeldList{visitedBefore, {k.arg(1424) + ".sxd", k.arg(1234), {a}}} << QStringList{"1234"}
            << QStringList{"カルテ " + k.arg(1424) + ".sxd は " + k.arg(1234) + ".sxd の写しです…カルテ " + k.arg(1234)
                           + ".sxd は、集計が読んだ後、集計の途中で書き換えられました"}
            << QStringList();
        // An episode written twice whole in one chart (as 新規診察 of old could write it) is
        // listed twice by the history, and counted once, named.
        QTest::newRow("an episode written twice whole")
            << HeldList{{k.arg(1640) + ".sxd", k.arg(1640), {a, b, b}}} << QStringList(2, "1640")
            << QStringList{"カルテ " + k.arg(1640) + ".sxd の 3 番目の病歴乳房炎（7.6.2）は 2 番目の病歴と同じ内容が二度書かれた"}
            << QStringList();
        const auto also = [](const QString& file, const QString& counted, int held, int shared) {
            return file + QStringLiteral(" の病歴 %1 件のうち %2 件は ").arg(held).arg(shared) + counted + " と同じ病歴のため";
        };
        // In a ring an episode several hold counts in the first of those by name, and the report
        // of each names the chart that counts each episode: the last holds one counted in the
        // first and one counted in the second; one whose episodes all stand in the chart it names
        // says nothing of it.
        QTest::newRow("a ring of three, the last holding an episode counted in each of the others")
            << HeldList{{k.arg(1561) + ".sxd", k.arg(1562), {a}}, {k.arg(1562) + ".sxd", k.arg(1563), {a, b}},
                        {k.arg(1563) + ".sxd", k.arg(1561), {a, b, c}}}
            << QStringList{"1561", "1562", "1563"}
            << QStringList{"カルテ " + also(k.arg(1562) + ".sxd", k.arg(1561) + ".sxd", 2, 1),
                           "カルテ " + k.arg(1563) + ".sxd の個体の行は " + k.arg(1561) + ".sxd を指しています。" + k.arg(1563)
                               + ".sxd の病歴 3 件のうち 1 件は " + k.arg(1561) + ".sxd と、1 件は " + k.arg(1562) + ".sxd と同じ病歴のため"}
            << QStringList();
        // Charts whose lines name one another in a ring: an episode several of them hold counts in
        // the first of those by name; a chart whose episodes all stand in a chart before it is a
        // copy of that chart.
        QTest::newRow("a ring of three, each with a visit of its own")
            << HeldList{{k.arg(1501) + ".sxd", k.arg(1502), {a, b}}, {k.arg(1502) + ".sxd", k.arg(1503), {a, c}},
                        {k.arg(1503) + ".sxd", k.arg(1501), {a, d}}}
            << QStringList{"1501", "1501", "1502", "1503"}
            << QStringList{disagrees(k.arg(1501) + ".sxd", k.arg(1502) + ".sxd"),
                           disagrees(k.arg(1502) + ".sxd", k.arg(1503) + ".sxd") + "…" + also(k.arg(1502) + ".sxd", k.arg(1501) + ".sxd", 2, 1),
                           shares(k.arg(1503) + ".sxd", k.arg(1501) + ".sxd", 2, 1)}
            << QStringList();
        QTest::newRow("a ring of three, the same episodes")
            << HeldList{{k.arg(1511) + ".sxd", k.arg(1512), {a, b}}, {k.arg(1512) + ".sxd", k.arg(1513), {a, b}},
                        {k.arg(1513) + ".sxd", k.arg(1511), {a, b}}}
            << QStringList(2, "1511")
            << QStringList{"カルテ " + k.arg(1512) + ".sxd は " + k.arg(1511) + ".sxd の写しです",
                           "カルテ " + k.arg(1513) + ".sxd は " + k.arg(1511) + ".sxd の写しです"}
            << QStringList();
        // Down a chain, an episode counts in the last chart that holds it, past a link that lacks it.
        QTest::newRow("a chain of three, the middle one lacking the episodes the ends hold")
            << HeldList{{k.arg(1521) + ".sxd", k.arg(1522), {a, b, e}}, {k.arg(1522) + ".sxd", k.arg(1523), {d}},
                        {k.arg(1523) + ".sxd", k.arg(1523), {a, b}}}
            << QStringList{"1521", "1522", "1523", "1523"}
            << QStringList{disagrees(k.arg(1521) + ".sxd", k.arg(1522) + ".sxd") + "…" + also(k.arg(1521) + ".sxd", k.arg(1523) + ".sxd", 3, 2),
                           disagrees(k.arg(1522) + ".sxd", k.arg(1523) + ".sxd")}
            << QStringList();
        QTest::newRow("two files of one key, equal")
            << HeldList{{k.arg(1320) + ".sxd", k.arg(1320), {a, b}}, {k.arg(1320) + ".SXD", k.arg(1320), {a, b}}}
            << QStringList{"1320", "1320"}
            << QStringList{"カルテ " + k.arg(1320) + ".SXD は " + k.arg(1320) + ".sxd の写しです"}
            << QStringList();
        QTest::newRow("two files of one key, different")
            << HeldList{{k.arg(1326) + ".sxd", k.arg(1326), {a, b, c}}, {k.arg(1326) + ".SXD", k.arg(1326), {d}}}
            << QStringList(4, "1326")
            << QStringList{"カルテ " + k.arg(1326) + ".sxd と " + k.arg(1326) + ".SXD は",
                           "カルテ " + k.arg(1326) + ".SXD と " + k.arg(1326) + ".sxd は"}
            << QStringList();
        QTest::newRow("a part of another chart's episodes")
            << HeldList{{k.arg(1328) + ".sxd", k.arg(1328), {a, b}}, {k.arg(9106) + ".sxd", k.arg(1328), {b}}}
            << QStringList{"1328", "1328"}
            << QStringList{"カルテ " + k.arg(9106) + ".sxd は " + k.arg(1328) + ".sxd の写しです…「削除」"}
            << QStringList();
        // Of two charts naming each other with the same episodes, the first by name is kept.
        QTest::newRow("two charts naming each other, the same episodes")
            << HeldList{{k.arg(1341) + ".sxd", k.arg(1340), {a, b, c}}, {k.arg(1340) + ".sxd", k.arg(1341), {a, b, c}}}
            << QStringList(3, "1340") << QStringList{"カルテ " + k.arg(1341) + ".sxd は " + k.arg(1340) + ".sxd の写しです"}
            << QStringList();
        QTest::newRow("a chain")
            << HeldList{{k.arg(1342) + ".sxd", k.arg(1343), {a, b}}, {k.arg(1343) + ".sxd", k.arg(1344), {a, b}},
                        {k.arg(1344) + ".sxd", k.arg(1344), {a, b}}}
            << QStringList(2, "1344")
            << QStringList{"カルテ " + k.arg(1342) + ".sxd は " + k.arg(1343) + ".sxd の写しです",
                           "カルテ " + k.arg(1343) + ".sxd は " + k.arg(1344) + ".sxd の写しです"}
            << QStringList();
        // A damaged chart whose bytes are the first of another's holds nothing of its own.
        QTest::newRow("a byte copy of a damaged chart")
            << HeldList{{k.arg(1350) + ".sxd", k.arg(1350), {a, b, c}, "00010001", 100},
                        {k.arg(1351) + ".sxd", k.arg(1350), {a, b, c}, "00010001", 100}}
            << QStringList(2, "1350")
            << QStringList{"カルテが壊れています: " + k.arg(1350) + ".sxd", "カルテが壊れています: " + k.arg(1351) + ".sxd",
                           "カルテ " + k.arg(1351) + ".sxd は " + k.arg(1350) + ".sxd の写しです"}
            << QStringList();
        QTest::newRow("two files of one key, one cut short")
            << HeldList{{k.arg(1352) + ".sxd", k.arg(1352), {a, b, c}, "00010001", 100},
                        {k.arg(1352) + ".SXD", k.arg(1352), {a, b, c}}}
            << QStringList(3, "1352")
            << QStringList{"カルテが壊れています: " + k.arg(1352) + ".sxd",
                           "カルテ " + k.arg(1352) + ".sxd は " + k.arg(1352) + ".SXD の写しです"}
            << QStringList();
        // 個体登録 lists only the charts named with the year: the road named for a copy under
        // another year's name is to move it out of the folder.
        QTest::newRow("a copy named with another year")
            << HeldList{{k.arg(1360) + ".sxd", k.arg(1360), {a, b}}, {"H6_00010001_1361_0.sxd", k.arg(1360), {a, b}}}
            << QStringList(2, "1360")
            << QStringList{"カルテ H6_00010001_1361_0.sxd は " + k.arg(1360)
                           + ".sxd の写しです…個体登録の一覧には出ません…H6_00010001_1361_0.sxd をほかのフォルダーに移して"}
            << QStringList();
        QTest::newRow("a chart with no episode naming another")
            << HeldList{{k.arg(1330) + ".sxd", k.arg(1330), {a, b}}, {k.arg(1331) + ".sxd", k.arg(1330), {}}}
            << QStringList{"1330", "1330"}
            << QStringList{"カルテ " + k.arg(1331) + ".sxd の個体の行は " + k.arg(1330) + ".sxd を指していますが、病歴が一つもない"}
            << QStringList();
    }
    void everyScanTakesACopyByItsEpisodes()
    {
        QFETCH(HeldList, charts);
        QFETCH(QStringList, counted);
        QFETCH(QStringList, reports);
        QFETCH(QStringList, billed);
        SyukeiInstallation inst;
        SharedState& s = SharedState::get();
        const QString root = QFileInfo(inst.folder()).path();
        const auto folderOf = [&](const Held& held) { return held.folder.isEmpty() ? inst.folder() : root + '/' + held.folder; };
        QStringList folders{inst.folder()};
        for (const Held& held : charts) {
            QVERIFY(QDir().mkpath(folderOf(held)));
            TestFixture::writeCp932(folderOf(held) + '/' + held.file, heldLines(held));
            if (!folders.contains(folderOf(held)))
                folders.append(folderOf(held));
        }
        // The chart editor and the batch outcome write into the data year's folder.
        const auto inYearOf = [&](const Held& held, const std::function<void()>& write) {
            s.KarteNendo = held.folder.isEmpty() ? "7" : held.folder.mid(1);
            write();
            s.KarteNendo = "7";
        };
        for (const Held& held : charts)
            for (const auto& episode : held.visited)
                inYearOf(held, [&] { saveThroughEditor(held.file, episode); });
        for (const Held& held : charts)
            for (const auto& episode : held.examined)
                inYearOf(held, [&] { examineThroughEditor(held.file, episode, held.examinedOn); });
        for (const Held& held : charts)
            for (const auto& episode : held.ended)
                endThroughBatch(folderOf(held), held.file, episode);
        for (const Held& held : charts)
            if (!held.renumbered.isEmpty())
                renumber(folderOf(held), held.file, held.renumbered);
        s.refreshKarteFileList();
        const QStringList names = s.KarteFileList.names();
        QCOMPARE(names.size(), std::count_if(charts.cbegin(), charts.cend(), [](const Held& held) { return held.folder.isEmpty(); }));
        // An ear tag marked "*" is of an episode counted in part: the lists that bill list it, the
        // notices, which list episodes, do not.
        QStringList whole;
        std::copy_if(counted.cbegin(), counted.cend(), std::back_inserter(whole), [](const QString& tag) { return !tag.endsWith('*'); });
        whole.sort();
        for (QString& tag : counted)
            tag.remove('*');
        counted.sort();
        billed = billed.isEmpty() ? counted : sorted(billed);

        // A row that changes the folder while a scan runs changes it in each scan, from the same
        // files, once the scan has read the chart named.
        const Folders written = Folders::of(folders);
        const auto changing = std::find_if(charts.cbegin(), charts.cend(), [](const Held& held) { return !held.after.isEmpty(); });
        const qsizetype afterRead = changing == charts.cend() ? -1 : names.indexOf(changing->after) + 1;
        bool changed = false;
        const auto start = [&] {
            if (afterRead >= 0) {
                written.putBack();
                changed = false;
            }
        };
        const auto during = [&](int read, int) {
            if (afterRead < 0 || changed || read < afterRead)
                return;
            changed = true;
            for (const Held& held : charts) {
                for (const auto& episode : held.examinedDuring)
                    examineThroughEditor(held.file, episode, "7.6.16");
                if (held.removedDuring)
                    QVERIFY(QFile::remove(folderOf(held) + '/' + held.file));
            }
        };
        // The reports of a scan over each folder of the row (another year's folder read as that
        // year's scans read it).
        const auto overEach = [&](const std::function<QStringList(const QString& folder, const QStringList& names)>& scan) {
            QStringList all;
            for (const QString& folder : folders) {
                s.KarteNendo = QFileInfo(folder).fileName().mid(1);
                s.refreshKarteFileList();
                all += scan(folder, s.KarteFileList.names());
            }
            s.KarteNendo = "7";
            s.refreshKarteFileList();
            return all;
        };
        const SyukeiJoken all{"7", "全", false};

        start();
        const KarteTyusyutuProc::Result extracted = KarteTyusyutuProc::run(all, inst.folder(), names, during);
        QCOMPARE(sorted(column(extracted.lines, 5)), counted);
        reportsAre(extracted.reports + overEach([&](const QString& folder, const QStringList& listed) {
                       return folder == inst.folder() ? QStringList() : KarteTyusyutuProc::run(all, folder, listed).reports;
                   }),
                   reports);
        // The duplicate check visits the episodes the extraction took.
        start();
        const CheckSyukei check = CheckSyukei::CheckProc(SyukeiList::build(extracted.lines).rows, inst.folder(), names);
        QStringList visited;
        for (int i = 0; i < check.keys().size(); ++i)
            for (const CheckSyukei::Entry& entry : check.entries(i))
                visited.append(entry.mimi);
        QCOMPARE(sorted(visited), billed);

        const TuchiSyukei::Joken joken{"7", "6", {{"山本 一郎", "や"}, {"川口 花子", "か"}}, false};
        start();
        const TuchiSyukei kagosima = TuchiSyukei::SyukeiKagosimaProc(joken, inst.folder(), names, during);
        QCOMPARE(sorted(column(kagosima.SortGrid(), 4)), whole);
        reportsAre(kagosima.reports + overEach([&](const QString& folder, const QStringList& listed) {
                       return folder == inst.folder() ? QStringList() : TuchiSyukei::SyukeiKagosimaProc(joken, folder, listed).reports;
                   }),
                   reports);

        SinryoSyukei::Joken j;
        j.nen = "7";
        j.date = {"6", "1", "6", "30"};
        j.tenki = SinryoSyukei::Tenki::Subete;
        const QList<SinryoSyukei::Member> members{{"山本 一郎", "00010001"}, {"川口 花子", "00010002"}};
        start();
        const SinryoSyukei records = SinryoSyukei::run(j, members, inst.folder(), names, during);
        QCOMPARE(sorted(column(records.rows(), SinryoKirokuGroup::MimiCol)), billed);
        reportsAre(records.reports + overEach([&](const QString& folder, const QStringList& listed) {
                       return folder == inst.folder() ? QStringList() : SinryoSyukei::run(j, members, folder, listed).reports;
                   }),
                   reports);

        QStringList ibarakiReports;
        start();
        const QList<QStringList> ibaraki = IbaragiSyukei::ZenTyusyutuProc(names, {"7", "6"}, {"高橋"},
                                                                          IbaragiSyukei::Zenin, during, &ibarakiReports);
        QCOMPARE(sorted(column(ibaraki, 2)), counted);
        reportsAre(ibarakiReports + overEach([&](const QString& folder, const QStringList& listed) {
                       QStringList told;
                       if (folder != inst.folder())
                           IbaragiSyukei::ZenTyusyutuProc(listed, {"7", "6"}, {"高橋"}, IbaragiSyukei::Zenin, nullptr, &told);
                       return told;
                   }),
                   reports);

        start();
        const YakuhinSyukei drugs = YakuhinSyukei::YakuhinSyukeiProc({"7", "6", "6"}, inst.folder(), names, during);
        reportsAre(drugs.reports + overEach([&](const QString& folder, const QStringList& listed) {
                       return folder == inst.folder() ? QStringList()
                                                      : YakuhinSyukei::YakuhinSyukeiProc({"7", "6", "6"}, folder, listed).reports;
                   }),
                   reports);

        // The main window's list shows the row of every chart named with the year and names the
        // same charts, whether it finds a key's other files in the folder or in the listing it
        // holds.
        start();
        QStringList listed;
        QStringList named;
        QStringList thisYear;
        for (const QString& folder : folders) {
            const QString year = QFileInfo(folder).fileName().mid(1);
            s.KarteNendo = year;
            s.refreshKarteFileList();
            const QStringList inFolder = s.KarteFileList.names();
            for (const QString code : {"00010001", "00010002"}) {
                const KotaiList::Result list = KotaiList::build(folder, inFolder, year, code);
                const KotaiList::Result held = KotaiList::build(s.KarteFileList, year, code);
                QCOMPARE(held.rows, list.rows);
                QCOMPARE(held.named, list.named);
                listed += column(list.rows, 8);
                named += list.named;
            }
            std::copy_if(inFolder.cbegin(), inFolder.cend(), std::back_inserter(thisYear),
                         [&](const QString& text) { return text.startsWith("H" + year + "_"); });
        }
        s.KarteNendo = "7";
        s.refreshKarteFileList();
        QCOMPARE(sorted(listed), sorted(thisYear));
        // The list reads header lines only, the folder unchanged while it reads: a chart's damage,
        // an episode written twice and a chart changed while a scan read it are told by the scans;
        // of a chart in another year's folder under another year's name, that year's list has no
        // row.
        QStringList told;
        for (const QString& text : std::as_const(reports)) {
            if (text.contains("H6_00010001_1361_0.sxd") || text.startsWith("カルテが壊れています") || text.contains("同じ内容が二度書かれた"))
                continue;
            QStringList parts = text.split(u'…');
            parts.removeIf([](const QString& part) { return part.contains("集計の途中で"); });
            told.append(parts.join(u'…'));
        }
        reportsAre(named, told);
    }

    // An episode a copy holds with an examination written there alone bills that examination in
    // the copy, its fee the one the editor computes over its treatment lines, the examination both
    // hold once, in the original: the lists' totals, the drug tally and the certificate tally bill
    // each examination once.
    void partBillsTheExaminationWrittenThere()
    {
        SyukeiInstallation inst;
        const QString k = "H7_00010001_%1_0";
        TallyChart original;
        juneEpisode(original, "肺炎", "7.6.1", "薬一");
        QStringList lines = original.lines();
        lines[1] = shapeLine(k.arg(1234), {});
        TestFixture::writeCp932(inst.folder() + '/' + k.arg(1234) + ".sxd", lines);
        KarteBlock& block = original.blocks.first();
        TallyChart::exam(block, 1, "7.6.15");
        TallyChart::tiryo(block, 1, 1, {"調剤要", "薬二", "", "2本", "", "300"});
        lines = original.lines();
        lines[1] = shapeLine(k.arg(1234), {});
        TestFixture::writeCp932(inst.folder() + '/' + k.arg(1417) + ".sxd", lines);
        SharedState& s = SharedState::get();
        s.refreshKarteFileList();
        const QStringList names = s.KarteFileList.names();

        const KarteTyusyutuProc::Result extracted = KarteTyusyutuProc::run({"7", "全", false}, inst.folder(), names);
        QCOMPARE(extracted.lines.size(), 2);
        const QStringList part = extracted.lines.at(1);
        QCOMPARE(part.at(16), k.arg(1417) + ".sxd");
        QCOMPARE(part.at(11), QStringLiteral("1"));   // examinations
        QCOMPARE(part.at(14), QStringLiteral("3,000"));   // 300 B points
        QCOMPARE(SyukeiList::build(extracted.lines).totals().value(SyukeiList::Fee), SyukeiList::feeText(4000));

        const YakuhinSyukei drugs = YakuhinSyukei::YakuhinSyukeiProc({"7", "6", "6"}, inst.folder(), names);
        QStringList used;
        for (const YakuhinSyukei::Row& row : drugs.rows())
            used.append(row.name + ":" + row.suryo);
        QCOMPARE(sorted(used), (QStringList{"薬一:1本", "薬二:2本"}));

        QStringList reports;
        const QList<QStringList> ibaraki =
            IbaragiSyukei::ZenTyusyutuProc(names, {"7", "6"}, {"高橋"}, IbaragiSyukei::Zenin, nullptr, &reports);
        QCOMPARE(ibaraki.size(), 2);
        QCOMPARE(ibaraki.at(1).at(2), QStringLiteral("1417"));
        QCOMPARE((QStringList{ibaraki.at(1).at(11), ibaraki.at(1).at(12), ibaraki.at(1).at(14)}),
                 (QStringList{"3,000", "300", "1"}));
    }

    // The files of a name in any letter case are the same however a check finds them: a window's
    // check asking for the name's spellings, the same check once it has asked after so many names
    // that it lists the folder, a scan's sorted listing searched (names asked out of order, and
    // every listed name asked in list order, as a scan asks), the program's listing of the
    // folder, an unsorted list indexed; a name of many letters (an ear tag of letters) is found
    // by the listing.
    void everyCheckFindsTheSameFilesOfAName()
    {
        SyukeiInstallation inst;
        const QStringList files{"H7_00010001_1320_0.sxd", "H7_00010001_1320_0.SXD", "H7_00010001_1320_0.Sxd",
                                "H7_00010001_1234_0.sxd", "H7_00010001_ABCDEFGHK_0.sxd", "H7_00010001_abcdefghk_0.SXD",
                                "h7_00010001_5555_0.sxd"};
        for (const QString& file : files)
            TestFixture::writeCp932(inst.folder() + '/' + file, {"Main"});
        QVERIFY(QDir().mkpath(inst.folder() + "/H7_00010001_7777_0.SXD"));   // a folder is no chart
        const QStringList asked{"H7_00010001_1320_0.sxd", "h7_00010001_1320_0.sxd", "H7_00010001_1234_0.SXD",
                                "H7_00010001_abcdefghk_0.sxd", "H7_00010001_5555_0.sxd", "H7_00010001_7777_0.sxd",
                                "H7_00010001_9999_0.sxd"};
        const QList<QStringList> expected{{"H7_00010001_1320_0.SXD", "H7_00010001_1320_0.Sxd", "H7_00010001_1320_0.sxd"},
                                          {"H7_00010001_1320_0.SXD", "H7_00010001_1320_0.Sxd", "H7_00010001_1320_0.sxd"},
                                          {"H7_00010001_1234_0.sxd"},
                                          {"H7_00010001_ABCDEFGHK_0.sxd", "H7_00010001_abcdefghk_0.SXD"},
                                          {"h7_00010001_5555_0.sxd"},
                                          {},
                                          {}};
        const auto found = [&](const KarteKotaiCheck& check, const QString& name) {
            QStringList all = check.twins(name);
            if (const QString own = check.listed(name); !own.isEmpty() && !all.contains(own))
                all.append(own);
            return sorted(all);
        };
        const KarteKotaiCheck window = KarteKotaiCheck::folder(inst.folder());
        QStringList listing = files;
        std::sort(listing.begin(), listing.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QStringList unsorted = listing;
        std::reverse(unsorted.begin(), unsorted.end());
        const KarteKotaiCheck scan(inst.folder(), listing);
        const KarteKotaiCheck other(inst.folder(), unsorted);
        for (qsizetype i = 0; i < asked.size(); ++i) {
            QCOMPARE(found(window, asked.at(i)), expected.at(i));
            QCOMPARE(found(scan, asked.at(i)), expected.at(i));
            QCOMPARE(found(other, asked.at(i)), expected.at(i));
            QCOMPARE(window.listed(asked.at(i)), scan.listed(asked.at(i)));
            QCOMPARE(other.listed(asked.at(i)), scan.listed(asked.at(i)));
        }
        KarteFolderList program;
        program.refresh(inst.folder());
        QCOMPARE(sorted(program.names()), sorted(files));
        const KarteKotaiCheck held = KarteKotaiCheck::listing(program);
        for (qsizetype i = 0; i < asked.size(); ++i) {
            QCOMPARE(found(held, asked.at(i)), expected.at(i));
            QCOMPARE(held.listed(asked.at(i)), scan.listed(asked.at(i)));
        }
        const auto sameKey = [&](const QString& name) {
            QStringList out;
            std::copy_if(files.cbegin(), files.cend(), std::back_inserter(out),
                         [&](const QString& file) { return file.compare(name, Qt::CaseInsensitive) == 0; });
            return sorted(out);
        };
        const KarteKotaiCheck inOrder(inst.folder(), program.names());
        for (const QString& name : program.names()) {
            QCOMPARE(found(inOrder, name), sameKey(name));
            QCOMPARE(found(held, name), sameKey(name));
        }
        QCOMPARE(window.listed(QStringLiteral("H7_00010001_1320_0.Sxd")), QStringLiteral("H7_00010001_1320_0.Sxd"));
        QCOMPARE(window.listed(QStringLiteral("h7_00010001_1320_0.sxd")), QStringLiteral("H7_00010001_1320_0.sxd"));
        QCOMPARE(window.listed(QStringLiteral("H7_00010001_1234_0.SXD")), QStringLiteral("H7_00010001_1234_0.sxd"));
        QCOMPARE(sorted(window.twins(QStringLiteral("H7_00010001_1320_0.SXD"))), (QStringList{"H7_00010001_1320_0.Sxd", "H7_00010001_1320_0.sxd"}));
        // Asked after many names, the window's check lists the folder and answers the same.
        for (int n = 0; n < 100; ++n)
            window.listed(QStringLiteral("H7_00010001_%1_0.sxd").arg(n));
        for (qsizetype i = 0; i < asked.size(); ++i)
            QCOMPARE(found(window, asked.at(i)), expected.at(i));
    }

    void everyScanCountsTheSameAnimals()
    {
        SyukeiInstallation inst;
        int day = 1;
        for (const Shape& shape : shapes())
            TestFixture::writeCp932(inst.folder() + '/' + shape.file, shapeChartLines(shape, day++));
        SharedState& s = SharedState::get();
        s.refreshKarteFileList();
        const QStringList names = s.KarteFileList.names();
        QCOMPARE(names.size(), shapes().size());
        const auto onlyTheCopy = [](const QStringList& reports) {
            QCOMPARE(reports.size(), 1);
            QVERIFY2(reports.first().startsWith("カルテ " + Copy + " は " + Sound + " の写しです")
                         && reports.first().contains("「削除」"),
                     qPrintable(reports.first()));
        };

        const KarteTyusyutuProc::Result extracted = KarteTyusyutuProc::run({"7", "全", false}, inst.folder(), names);
        QCOMPARE(sorted(column(extracted.lines, 5)), animals());
        onlyTheCopy(extracted.reports);
        const SyukeiList list = SyukeiList::build(extracted.lines);
        QCOMPARE(list.totals().value(SyukeiList::Fee), SyukeiList::feeText(animals().size() * 1000));

        const YakuhinSyukei drugs = YakuhinSyukei::YakuhinSyukeiProc({"7", "6", "6"}, inst.folder(), names);
        QStringList used;
        for (const YakuhinSyukei::Row& row : drugs.rows())
            used.append(row.name.mid(1) + ":" + row.suryo);
        QStringList once;
        for (const QString& animal : animals())
            once.append(animal + ":1本");
        QCOMPARE(sorted(used), once);
        onlyTheCopy(drugs.reports);

        const CheckSyukei check = CheckSyukei::CheckProc(list.rows, inst.folder(), names);
        QStringList visited;
        for (int i = 0; i < check.keys().size(); ++i)
            for (const CheckSyukei::Entry& entry : check.entries(i))
                visited.append(entry.mimi);
        QCOMPARE(sorted(visited), animals());
        QCOMPARE(check.reports, QStringList());

        const TuchiSyukei::Joken joken{"7", "6", {{"山本 一郎", "や"}}, false};
        const TuchiSyukei kagosima = TuchiSyukei::SyukeiKagosimaProc(joken, inst.folder(), names);
        QCOMPARE(sorted(column(kagosima.SortGrid(), 4)), animals());
        onlyTheCopy(kagosima.reports);
        const TuchiSyukei okinawa = TuchiSyukei::SyukeiOkinawaProc(joken, inst.folder(), names);
        QCOMPARE(sorted(column(okinawa.SortGrid(), 4)), animals());
        onlyTheCopy(okinawa.reports);
        const TuchiSyukei gunma = TuchiSyukei::SyukeiGunmaProc(joken, inst.folder(), names);
        QCOMPARE(gunma.SortGrid().size(), animals().size());
        onlyTheCopy(gunma.reports);

        for (const bool ibaragi : {false, true}) {
            SinryoSyukei::Joken j;
            j.nen = "7";
            j.date = {"6", "1", "6", "30"};
            j.tenki = SinryoSyukei::Tenki::Subete;
            j.ibaragi = ibaragi;
            const SinryoSyukei records = SinryoSyukei::run(j, {{"山本 一郎", "00010001"}}, inst.folder(), names);
            QCOMPARE(sorted(column(records.rows(), SinryoKirokuGroup::MimiCol)), animals());
            onlyTheCopy(records.reports);
        }

        QStringList reports;
        const QList<QStringList> ibaraki =
            IbaragiSyukei::ZenTyusyutuProc(names, {"7", "6"}, {"高橋"}, IbaragiSyukei::Zenin, nullptr, &reports);
        QCOMPARE(sorted(column(ibaraki, 2)), animals());
        onlyTheCopy(reports);

        // Written last: an outcome written into the original alone is that episode's outcome: the
        // copy, whose version holds another, counts nothing and says so.
        QList<TenkiIkkatuProc::Target> targets;
        for (const QStringList& row : list.rows)
            if (!row.value(SyukeiList::File).isEmpty())
                targets.append({row.at(SyukeiList::Number), row.at(SyukeiList::File), "肺炎", row.at(SyukeiList::Syosin),
                                EpisodePlace::fromText(row.at(SyukeiList::Place))});
        const TenkiIkkatuProc::Result outcome =
            TenkiIkkatuProc::run(inst.folder(), targets, {"7", "6", "30", "廃用", "7･6"});
        QVERIFY2(outcome.complete(), qPrintable(outcome.skipped.join('\n')));
        QCOMPARE(outcome.written, animals().size());
        const KarteTyusyutuProc::Result after = KarteTyusyutuProc::run({"7", "全", false}, inst.folder(), names);
        QCOMPARE(sorted(column(after.lines, 5)), animals());
        QCOMPARE(after.reports.size(), 1);
        QVERIFY2(after.reports.first().startsWith("カルテ " + Copy + " の個体の行は " + Sound + " を指しています。" + Copy
                                                  + " の肺炎（7.6.1）には " + Sound + " にない転帰などが書かれていますが"),
                 qPrintable(after.reports.first()));
    }
};

NOLVARI_TEST(KarteKotaiScanTest)
#include "KarteKotaiScanTest.moc"
