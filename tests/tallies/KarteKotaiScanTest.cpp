#include "Columns.h"
#include "SyukeiFixture.h"
#include "TallyChart.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/common/SharedState.h"
#include "core/notices/TuchiSyukei.h"
#include "core/records/SinryoKirokuGroup.h"
#include "core/records/SinryoSyukei.h"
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

// Every chart holds one episode of June, examined once with one drug named after its file's tag;
// the copy holds its original's bytes.
QStringList shapeChartLines(const Shape& shape, int day)
{
    TallyChart chart;
    const QString date = QStringLiteral("7.6.%1").arg(day);
    const QString original = shape.animal.isEmpty() ? Sound : shape.file;
    KarteBlock& block = chart.episode("肺炎", shape.animal.isEmpty() ? "7.6.1" : date, "7･6");
    block.setCell(0, 4, shape.animal.isEmpty() ? "7.6.1" : date);
    block.setCell(0, 7, "7.6.20");
    block.setCell(0, 8, "治癒");
    block.setCell(0, 10, "高橋");
    block.setCell(2, 9, "成乳牛･雌");
    block.setCell(3, 2, "100");
    block.setCell(3, 8, "1,000");
    TallyChart::exam(block, 0, shape.animal.isEmpty() ? "7.6.1" : date);
    TallyChart::tiryo(block, 0, 1, {"調剤要", "薬" + original.section('_', 2, 2), "", "1本"});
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

        const CheckSyukei check = CheckSyukei::CheckProc(list.rows, inst.folder());
        QStringList visited;
        for (int i = 0; i < check.keys().size(); ++i)
            for (const CheckSyukei::Entry& entry : check.entries(i))
                visited.append(entry.mimi);
        QCOMPARE(sorted(visited), animals());
        QCOMPARE(check.reports, QStringList());

        QList<TenkiIkkatuProc::Target> targets;
        for (const QStringList& row : list.rows)
            if (!row.value(SyukeiList::File).isEmpty())
                targets.append({row.at(SyukeiList::Number), row.at(SyukeiList::File), "肺炎", row.at(SyukeiList::Syosin),
                                EpisodePlace::fromText(row.at(SyukeiList::Place))});
        const TenkiIkkatuProc::Result outcome =
            TenkiIkkatuProc::run(inst.folder(), targets, {"7", "6", "30", "廃用", "7･6"});
        QVERIFY2(outcome.complete(), qPrintable(outcome.skipped.join('\n')));
        QCOMPARE(outcome.written, animals().size());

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
    }
};

NOLVARI_TEST(KarteKotaiScanTest)
#include "KarteKotaiScanTest.moc"
