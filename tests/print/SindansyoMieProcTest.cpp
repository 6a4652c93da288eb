#include "PaperCheck.h"
#include "PrintFixture.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/SharedState.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/mie_saga_okinawa/SindansyoMieProc.h"

#include <QtTest>

namespace {

// An episode of three visits (two on one day), a house call and an injection, two diseases,
// dates, report and cause, last calving and totals.
SindansyoChart mieChart()
{
    SindansyoChart chart;
    chart.kotai[12] = "額に星";
    const QStringList name = {"Name", "", "第四胃変位", "5-12-0", "7.4.2", "7.4.3", "7.4.20", "7.4.25", "中止", "3"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    chart.block.setCell(1, 2, "ケトーシス");
    chart.block.setCell(1, 12, "R6.6.12");
    chart.block.setCell(2, 2, "食欲不振");
    chart.block.setCell(2, 5, "分娩後");
    const QStringList data3 = {"Data", "", "12345", "200", "890", "782", "983", "875"};
    for (int c = 0; c < data3.size(); ++c)
        chart.block.setCell(3, c, data3.at(c));
    chart.exam(0, "7.4.3", "T=39.2 P=84 R=32", "9:0", "10:30", "食欲廃絶");
    chart.tiryo(0, 1, {"往診", "3.5km", "", "", "", "60", "54"});
    chart.tiryo(0, 2, {"静脈内注射", "カルシウム剤", "500ml", "1", "320", "60", "36"});
    chart.exam(1, "7.4.3");
    chart.exam(2, "7.4.6");
    return chart;
}

} // namespace

class SindansyoMieProcTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString root;

    // The context of a print start with the paper chosen as the dialog stores it.
    SindansyoPrintContext context(bool a4)
    {
        SindansyoPrintContext c = sampleContext(Ken::Mie);
        SharedState::get().MieSizeOpKioku = a4 ? -1 : 0;
        return c;
    }

    // The dialog's options with the paper chosen and the first breed.
    static SindansyoMieOptions options(bool a4) { return {.sizeA4 = a4, .hinsyuOp = 0}; }

    RecordingPrintDevice print(const SindansyoChart& chart, const SindansyoPrintContext& c,
                               const SindansyoMieOptions& o,
                               const QString& fileName = QStringLiteral("H7_00010001_1234_0.sxd"))
    {
        return chart.print(root, fileName, "7.4.3", [&c, &o](RecordingPrintDevice& d, const PrintJobEntry& entry) {
            return SindansyoMieProc::print(d, c, entry, o);
        });
    }

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    void init()
    {
        TestFixture::resetGlobals();
        DataPath::setRoot(root);
    }

    // Every text item of a one-page certificate on each paper: text, size, alignment, point (mm).
    void items_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // B4: every page.
        QTest::newRow("B4 vet number") << false << "1234" << 12.0 << PrintAlign::Left << 114.0 << 325.0;
        QTest::newRow("B4 vet name") << false << "佐藤 誠" << 12.0 << PrintAlign::Left << 79.0 << 317.0;
        QTest::newRow("B4 vet address") << false << "鳥取県中央市本町2-5 佐藤家畜診療所" << 10.0 << PrintAlign::Left << 55.0 << 312.0;
        QTest::newRow("B4 chart year") << false << "7" << 10.0 << PrintAlign::Left << 63.0 << 307.0;
        QTest::newRow("B4 chart month") << false << "5" << 10.0 << PrintAlign::Left << 79.0 << 307.0;
        QTest::newRow("B4 chart day") << false << "20" << 10.0 << PrintAlign::Left << 92.0 << 307.0;
        // B4: the farmer and the animal.
        QTest::newRow("B4 farmer name") << false << "山本 一郎" << 11.0 << PrintAlign::Left << 169.0 << 55.5;
        QTest::newRow("B4 farmer address") << false << "鳥取県中央市東谷1-2" << 10.0 << PrintAlign::Left << 169.0 << 48.5;
        QTest::newRow("B4 year") << false << "6" << 12.0 << PrintAlign::Left << 80.0 << 47.5;
        QTest::newRow("B4 farmer code") << false << "00010001" << 11.0 << PrintAlign::Left << 55.0 << 55.5;
        QTest::newRow("B4 ear tag") << false << "1234" << 12.0 << PrintAlign::Left << 179.0 << 81.0;
        QTest::newRow("B4 birth year") << false << "H30" << 10.0 << PrintAlign::Left << 113.0 << 62.0;
        QTest::newRow("B4 birth day") << false << "15" << 10.0 << PrintAlign::Left << 138.0 << 62.0;
        QTest::newRow("B4 animal name") << false << "はなこ" << 10.0 << PrintAlign::Left << 111.0 << 70.0;
        QTest::newRow("B4 individual number") << false << "1012345678" << 12.0 << PrintAlign::Left << 109.0 << 52.0;
        QTest::newRow("B4 coat colour") << false << "黒白" << 12.0 << PrintAlign::Left << 179.0 << 70.0;
        QTest::newRow("B4 features") << false << "額に星" << 12.0 << PrintAlign::Left << 199.0 << 81.0;
        // B4: the episode.
        QTest::newRow("B4 exam count") << false << "3" << 13.0 << PrintAlign::Left << 64.0 << 90.5;
        QTest::newRow("B4 disease 1") << false << "第四胃変位" << 8.5 << PrintAlign::Left << 23.5 << 90.0;
        QTest::newRow("B4 disease 2") << false << "ケトーシス" << 8.5 << PrintAlign::Left << 23.5 << 102.5;
        QTest::newRow("B4 code part 1") << false << "12" << 11.0 << PrintAlign::Left << 214.5 << 112.0;
        QTest::newRow("B4 code part 2 zero") << false << "-" << 11.0 << PrintAlign::Left << 228.0 << 112.0;
        QTest::newRow("B4 onset day") << false << "2" << 10.0 << PrintAlign::Left << 134.0 << 90.0;
        QTest::newRow("B4 last-exam day") << false << "20" << 10.0 << PrintAlign::Left << 198.0 << 90.0;
        QTest::newRow("B4 outcome day") << false << "25" << 10.0 << PrintAlign::Left << 229.0 << 90.0;
        QTest::newRow("B4 report") << false << "食欲不振" << 9.0 << PrintAlign::Left << 32.0 << 110.0;
        QTest::newRow("B4 cause") << false << "分娩後" << 9.0 << PrintAlign::Left << 32.0 << 118.0;
        QTest::newRow("B4 calving month") << false << "6" << 9.0 << PrintAlign::Left << 144.0 << 121.2;
        QTest::newRow("B4 calving day") << false << "12" << 9.0 << PrintAlign::Left << 154.0 << 121.2;
        QTest::newRow("B4 association") << false << "101" << 12.0 << PrintAlign::Left << 28.0 << 52.0;
        // B4: the totals.
        QTest::newRow("B4 drug-price total") << false << "12,345" << 9.5 << PrintAlign::Right << 194.0 << 301.5;
        QTest::newRow("B4 drug-price points") << false << "200" << 9.5 << PrintAlign::Right << 194.0 << 308.0;
        QTest::newRow("B4 B points") << false << "890" << 9.5 << PrintAlign::Right << 214.0 << 308.0;
        QTest::newRow("B4 A total") << false << "875" << 9.5 << PrintAlign::Right << 227.5 << 319.0;
        // B4: visit 1 in slot 0 (row top 134.5), visit 3 in slot 2 (195.8).
        QTest::newRow("B4 visit month") << false << "4" << 9.0 << PrintAlign::Left << 15.5 << 141.0;
        QTest::newRow("B4 visit day") << false << "3" << 9.0 << PrintAlign::Left << 18.0 << 159.5;
        QTest::newRow("B4 slot 2 day") << false << "6" << 9.0 << PrintAlign::Left << 18.0 << 215.8;
        QTest::newRow("B4 temperature") << false << "T.39.2" << 10.0 << PrintAlign::Left << 24.0 << 137.0;
        QTest::newRow("B4 respiration") << false << "R.32" << 10.0 << PrintAlign::Left << 46.0 << 137.0;
        QTest::newRow("B4 times") << false << "開始 9:00 終了 10:30" << 8.5 << PrintAlign::Left << 58.0 << 137.0;
        QTest::newRow("B4 course") << false << "食欲廃絶" << 10.0 << PrintAlign::Left << 24.0 << 142.5;
        QTest::newRow("B4 house call") << false << "3.5" << 9.0 << PrintAlign::Left << 100.0 << 137.0;
        QTest::newRow("B4 house call A") << false << "54" << 9.5 << PrintAlign::Right << 232.0 << 137.0;
        QTest::newRow("B4 category") << false << "静脈内注射" << 9.0 << PrintAlign::Left << 91.0 << 142.0;
        QTest::newRow("B4 drug price") << false << "320" << 9.0 << PrintAlign::Right << 194.0 << 142.0;
        QTest::newRow("B4 line A") << false << "36" << 9.0 << PrintAlign::Right << 232.0 << 142.0;
        QTest::newRow("B4 content") << false << "カルシウム剤：500ml×1" << 9.0 << PrintAlign::Left << 112.0 << 142.0;
        // A4.
        QTest::newRow("A4 vet number") << true << "1234" << 11.0 << PrintAlign::Left << 52.0 << 260.5;
        QTest::newRow("A4 chart day") << true << "20" << 9.0 << PrintAlign::Left << 74.5 << 242.0;
        QTest::newRow("A4 farmer name") << true << "山本 一郎" << 10.5 << PrintAlign::Left << 139.5 << 41.0;
        QTest::newRow("A4 farmer address") << true << "鳥取県中央市東谷1-2" << 9.0 << PrintAlign::Left << 138.0 << 34.3;
        QTest::newRow("A4 farmer code") << true << "00010001" << 11.0 << PrintAlign::Left << 47.0 << 37.5;
        QTest::newRow("A4 ear tag") << true << "1234" << 12.0 << PrintAlign::Left << 144.0 << 60.0;
        QTest::newRow("A4 birth year") << true << "H30" << 8.5 << PrintAlign::Left << 99.0 << 47.0;
        QTest::newRow("A4 breed") << true << "ホルスタイン種" << 9.5 << PrintAlign::Left << 105.0 << 53.5;
        QTest::newRow("A4 individual number") << true << "1012345678" << 10.0 << PrintAlign::Left << 167.0 << 53.5;
        QTest::newRow("A4 coat colour") << true << "黒白" << 12.0 << PrintAlign::Left << 157.0 << 47.0;
        QTest::newRow("A4 features") << true << "額に星" << 12.0 << PrintAlign::Left << 167.0 << 60.0;
        QTest::newRow("A4 exam count") << true << "3" << 12.0 << PrintAlign::Centre << 54.0 << 70.0;
        QTest::newRow("A4 disease 1") << true << "第四胃変位" << 8.0 << PrintAlign::Left << 20.0 << 71.0;
        QTest::newRow("A4 disease 2") << true << "ケトーシス" << 8.0 << PrintAlign::Left << 20.0 << 78.5;
        QTest::newRow("A4 code part 1") << true << "12" << 10.0 << PrintAlign::Centre << 178.0 << 87.5;
        QTest::newRow("A4 code part 2 zero") << true << "-" << 10.0 << PrintAlign::Centre << 191.0 << 87.5;
        QTest::newRow("A4 onset day") << true << "2" << 9.0 << PrintAlign::Centre << 111.5 << 70.0;
        QTest::newRow("A4 outcome day") << true << "25" << 9.0 << PrintAlign::Centre << 193.8 << 70.0;
        QTest::newRow("A4 report") << true << "食欲不振" << 8.2 << PrintAlign::Left << 40.0 << 84.0;
        QTest::newRow("A4 cause below one line") << true << "分娩後" << 8.2 << PrintAlign::Left << 40.0 << 84 + 2.6 + 1.3;
        // At 132 its type would end on the drawn "日": it keeps 0.3 mm short of it.
        QTest::newRow("A4 calving day") << true << "12" << 8.5 << PrintAlign::Centre << 131.34 << 95.8;
        QTest::newRow("A4 association") << true << "101" << 11.0 << PrintAlign::Centre << 27.5 << 37.5;
        QTest::newRow("A4 drug-price total") << true << "12,345" << 9.5 << PrintAlign::Right << 162.0 << 237.0;
        QTest::newRow("A4 A total") << true << "875" << 9.5 << PrintAlign::Right << 192.0 << 254.5;
        QTest::newRow("A4 visit month") << true << "4" << 8.5 << PrintAlign::Centre << 14.0 << 112.5;
        QTest::newRow("A4 visit day") << true << "3" << 8.5 << PrintAlign::Centre << 17.0 << 121.0;
        QTest::newRow("A4 slot 2 day") << true << "6" << 8.5 << PrintAlign::Centre << 17.0 << 168.0;
        QTest::newRow("A4 temperature") << true << "T.39.2" << 8.5 << PrintAlign::Left << 19.5 << 107.5;
        QTest::newRow("A4 times") << true << "開始 9:00 終了 10:30" << 7.0 << PrintAlign::Left << 19.5 << 110.0;
        QTest::newRow("A4 course") << true << "食欲廃絶" << 8.8 << PrintAlign::Left << 20.0 << 113.5;
        QTest::newRow("A4 house call") << true << "3.5" << 8.5 << PrintAlign::Left << 81.0 << 108.0;
        QTest::newRow("A4 house call B") << true << "60" << 9.5 << PrintAlign::Right << 179.0 << 108.0;
        QTest::newRow("A4 category") << true << "静脈内注射" << 8.5 << PrintAlign::Left << 73.5 << 112.0;
        QTest::newRow("A4 drug price") << true << "320" << 9.0 << PrintAlign::Right << 162.0 << 112.0;
        QTest::newRow("A4 content") << true << "カルシウム剤：500ml×1" << 8.5 << PrintAlign::Left << 92.0 << 112.0;
    }
    void items()
    {
        QFETCH(bool, a4);
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(PrintAlign, align);
        QFETCH(double, x);
        QFETCH(double, y);
        const RecordingPrintDevice device = print(mieChart(), context(a4), options(a4));
        QCOMPARE(device.pageCount(), 2); // one page, then the new page it ends with
        QCOMPARE(device.paper(), a4 ? PrintDevice::Paper::A4 : PrintDevice::Paper::JisB4);
        PRINT_VERIFY(hasItem(device, text, 1, size, align, x, y));
        QCOMPARE(device.findText(text)->fontName, QStringLiteral("ＭＳ Ｐ明朝"));
    }

    // The circles of the choices on each paper: outcome, sex, species and use, disease class,
    // and on A4 the insurance type.
    void circles_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("count");
        QTest::newRow("B4") << false << QList<QPointF>{{89.5, 100}, {86.5, 63.5}, {29, 61.5}, {158.8, 108}} << 2.0 << 4;
        QTest::newRow("A4") << true << QList<QPointF>{{75, 73.5}, {79.5, 49}, {130, 84.5}} << 2.0 << 6;
        QTest::newRow("A4 radius 3") << true << QList<QPointF>{{24, 50.5}, {97.5, 37.5}, {51, 50.5}} << 3.0 << 6;
    }
    void circles()
    {
        QFETCH(bool, a4);
        QFETCH(QList<QPointF>, points);
        QFETCH(double, radius);
        QFETCH(int, count);
        const RecordingPrintDevice device = print(mieChart(), context(a4), options(a4));
        for (const QPointF& p : points)
            PRINT_VERIFY(hasCircle(device, 1, p.x(), p.y(), radius));
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Circle).size(), count);
    }

    // Pages from the last dated visit, six a page: the first page carries the header, the last
    // the totals, every page its vet block.
    void pages_data()
    {
        QTest::addColumn<QString>("visits");   // "d" dated, "-" undated
        QTest::addColumn<int>("pages");
        QTest::newRow("6") << QString(6, 'd') << 1;
        QTest::newRow("7") << QString(7, 'd') << 2;
        QTest::newRow("13") << QString(13, 'd') << 3;
        QTest::newRow("19") << QString(19, 'd') << 4;
        QTest::newRow("20") << QString(20, 'd') << 4;
        QTest::newRow("1-5 and 7") << "ddddd-d" << 2;
        QTest::newRow("none") << "--" << 0;
    }
    void pages()
    {
        QFETCH(QString, visits);
        QFETCH(int, pages);
        SindansyoChart chart = mieChart();
        chart.datedExams(visits);
        const RecordingPrintDevice device = print(chart, context(false), options(false));
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::NewPage).size(), pages);
        if (pages == 0)
            return;
        PRINT_VERIFY(hasItem(device, "山本 一郎", 1, 11, PrintAlign::Left, 169, 55.5));
        PRINT_VERIFY(hasItem(device, "875", pages, 9.5, PrintAlign::Right, 227.5, 319));
        PRINT_VERIFY(hasItem(device, "1234", pages, 12, PrintAlign::Left, 114, 325));
        if (pages > 1) {
            PRINT_VERIFY(!hasItem(device, "山本 一郎", 2, 11, PrintAlign::Left, 169, 55.5));
            PRINT_VERIFY(!hasItem(device, "875", 1, 9.5, PrintAlign::Right, 227.5, 319));
        }
    }

    // A visit on the date printed last shows no date, also as the first visit of a new page.
    void dateOncePerDay()
    {
        SindansyoChart chart = mieChart();
        for (int j = 2; j < 7; ++j)
            chart.exam(j, "7.4.9");
        const RecordingPrintDevice device = print(chart, context(false), options(false));
        PRINT_VERIFY(hasItem(device, "3", 1, 9, PrintAlign::Left, 18, 159.5));
        PRINT_VERIFY(!hasItem(device, "3", 1, 9, PrintAlign::Left, 18, 165.2 + 25));         // visit 2, same day
        PRINT_VERIFY(hasItem(device, "9", 1, 9, PrintAlign::Left, 18, 195.8 + 20));           // visit 3
        PRINT_VERIFY(!hasItem(device, "9", 1, 9, PrintAlign::Left, 18, 221.5 + 20));          // visit 4
        PRINT_VERIFY(!hasItem(device, "9", 2, 9, PrintAlign::Left, 18, 134.5 + 25));          // visit 7, page 2
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::NewPage).size(), 2);
    }

    // The disease-1 code: the class circled by its number, the sub-codes printed all the same.
    void diseaseCode_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPointF>("mark");    // (0, 0): none
        QTest::addColumn<bool>("subCodes");
        QTest::newRow("B4 5") << false << "5-12-0" << QPointF(158.8, 108) << true;
        QTest::newRow("B4 11") << false << "11-3-1" << QPointF(122, 115.5) << true;
        QTest::newRow("A4 15") << true << "15-12-0" << QPointF(130, 90.5) << true;
        QTest::newRow("A4 20") << true << "20-12-0" << QPointF() << true;
        QTest::newRow("two parts") << false << "5-12" << QPointF() << false;
        QTest::newRow("dash") << false << "-" << QPointF() << false;
        QTest::newRow("class 0") << false << "0-12-0" << QPointF() << false;
    }
    void diseaseCode()
    {
        QFETCH(bool, a4);
        QFETCH(QString, code);
        QFETCH(QPointF, mark);
        QFETCH(bool, subCodes);
        SindansyoChart chart = mieChart();
        chart.block.setCell(0, 3, code);
        chart.block.setCell(0, 8, "未");
        chart.kotai[5] = "未確認";
        chart.kotai[1] = "種豚";
        chart.kotai[8] = "";
        const RecordingPrintDevice device = print(chart, context(a4), options(a4));
        const auto circles = device.ofKind(RecordingPrintDevice::Kind::Circle);
        const int species = a4 ? 2 : 1;
        QCOMPARE(circles.size(), species + (mark.isNull() ? 0 : 1));
        if (!mark.isNull())
            PRINT_VERIFY(hasCircle(device, 1, mark.x(), mark.y(), 2.0));
        const QString part1 = code.section('-', 1, 1);
        PRINT_COMPARE(hasItem(device, part1, 1, a4 ? 10 : 11, a4 ? PrintAlign::Centre : PrintAlign::Left, a4 ? 178 : 214.5, a4 ? 87.5 : 112), subCodes);
    }

    // A long disease name on A4 keeps inside its cell of the drawn form, right of its label "(1)",
    // left of the rule at 43 and between the rules at 66 and 73.5: in type from 8 pt down to the
    // legible floor, in lines as far apart as their type; what still does not fit is cut and named.
    // A short name after it prints at 6 pt from its own place.
    void longDiseaseNameA4_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("nine characters") << "一二三四五六七八九" << false;
        QTest::newRow("twenty-three characters") << "産褥性低カルシウム血症（分娩後起立不能症候群）" << false;
        QTest::newRow("past the floor") << QString("一二三四五六七八九十").repeated(4) << true;
    }
    void longDiseaseNameA4()
    {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        SindansyoChart chart = mieChart();
        chart.block.setCell(0, 2, name);
        const RecordingPrintDevice device = print(chart, context(true), options(true));
        QString printed;
        int lines = 0;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page != 1 || op.text.isEmpty() || !name.contains(op.text) || op.xMm() > 30 || op.yMm() > 76)
                continue;
            printed += op.text;
            ++lines;
            const QRectF ink = PaperCheck::inkBoxMm(op);
            QVERIFY2(ink.left() >= 23.4 && ink.right() <= 43 - 0.3 && ink.top() >= 66.1 && ink.bottom() <= 73.5 - 0.3
                         && op.fontSize >= 6 && op.fontSize <= 8,
                     qPrintable(QStringLiteral("%1 %2pt").arg(whereIs(device, op.text)).arg(op.fontSize)));
        }
        QVERIFY(lines >= 2);
        QCOMPARE(printed == name, !cut);
        QVERIFY(name.startsWith(printed));
        QCOMPARE(device.cuts().contains("病名（1）"), cut);
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
        PRINT_VERIFY(hasItem(device, "ケトーシス", 1, 6, PrintAlign::Left, 20, 78.5));
    }

    // The report and the cause wrap in their boxes; the B4 disease names at the line width.
    void wrappedTexts()
    {
        SindansyoChart chart = mieChart();
        chart.block.setCell(0, 2, "一二三四五六七八九");
        chart.block.setCell(2, 2, QString("あ").repeated(40));
        RecordingPrintDevice device = print(chart, context(true), options(true));
        // Lines 0.2 mm farther apart than their type is high (brackets ink its whole height), and
        // no wider than the box before the rule.
        const double pitchA4 = 8.2 * 25.4 / 72 + 0.2;
        PRINT_VERIFY(hasItem(device, QString("あ").repeated(19), 1, 8.2, PrintAlign::Left, 40, 84));
        PRINT_VERIFY(hasItem(device, QString("あ").repeated(19), 1, 8.2, PrintAlign::Left, 40, 84 + pitchA4));
        PRINT_VERIFY(hasItem(device, "分娩後", 1, 8.2, PrintAlign::Left, 40, 84 + 2 * pitchA4 + 2.6 + 1.3));
        device = print(chart, context(false), options(false));
        PRINT_VERIFY(hasItem(device, QString("あ").repeated(22), 1, 9, PrintAlign::Left, 32, 110));
        PRINT_VERIFY(hasItem(device, QString("あ").repeated(18), 1, 9, PrintAlign::Left, 32, 110 + 9 * 25.4 / 72 + 0.2));
        PRINT_VERIFY(hasItem(device, "一二三四五六七八九", 1, 8.5, PrintAlign::Left, 23.5, 90));
    }

    // A treatment content keeps inside its column, between the category and the price: whole
    // in smaller type while the smallest legible type holds it, cut at its end beyond that, and
    // always on its own row's line (a content from 48 bytes on ran into the price column, and one
    // past 50 bytes was stacked in lines 2 mm apart).
    void fitting_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("whole");
        const QString bytes49 = QString("あ").repeated(24) + "A";
        QTest::newRow("B4, 8 characters") << false << QString("あ").repeated(8) << true;
        QTest::newRow("B4, 49 bytes") << false << bytes49 << true;
        QTest::newRow("A4, 48 bytes") << true << QString("あ").repeated(24) << true;
        QTest::newRow("B4, 51 characters") << false << QString("い").repeated(51) << false;
        QTest::newRow("A4, 72 characters") << true << QString("い").repeated(72) << false;
    }
    void fitting()
    {
        QFETCH(bool, a4);
        QFETCH(QString, content);
        QFETCH(bool, whole);
        SindansyoChart chart = mieChart();
        chart.tiryo(0, 3, {"経口", content, "", "", "", "10", "9"});
        const RecordingPrintDevice device = print(chart, context(a4), options(a4));
        QList<RecordingPrintDevice::Op> found;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page == 1 && !op.text.isEmpty() && content.startsWith(op.text) && op.text.size() > 2)
                found.append(op);
        }
        QCOMPARE(found.size(), 1);
        const RecordingPrintDevice::Op& op = found.first();
        QCOMPARE(op.text == content, whole);
        QVERIFY2(op.text.size() > content.size() / 3, qPrintable(op.text));
        QVERIFY(op.fontSize >= 6 - 1e-4 && op.fontSize <= (a4 ? 8.5 : 9) + 1e-4);
        // The column: from the content's x to the price column's left rule.
        const QRectF ink = PaperCheck::inkBoxMm(op);
        QVERIFY2(ink.left() >= (a4 ? 91.7 : 111.9) && ink.right() <= (a4 ? 144.8 : 177.5) + 0.1,
                 qPrintable(QString("%1 - %2").arg(ink.left()).arg(ink.right())));
        // Its row: the third treatment line of the first visit (the house call prints above).
        const QPointF at = itemPointMm(op, PrintAlign::Left);
        QVERIFY2(std::abs(at.y() - (a4 ? 106 + 6 + 4 : 134.5 + 7.5 + 5)) < 0.05, qPrintable(QString::number(at.y())));
        PRINT_VERIFY(hasItem(device, "経口", 1, a4 ? 8.5 : 9, PrintAlign::Left, a4 ? 73.5 : 91, a4 ? 116 : 147));
    }

    // Seven treatment lines of a visit keep inside its slot, above the next visit's house-call
    // line, none over another and none across the line between two rows (ruled on A4, where a
    // row is too low for two lines); what still cannot fit is cut and named for the user.
    void sevenTreatmentLines_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("printed");
        QTest::addColumn<QStringList>("shortened");
        // A treatment line left out is named by its visit and its text.
        const auto third = [](const QString& text) { return "第3回（7.4.6）の治療内容" + PrintDevice::cutName(text); };
        QTest::newRow("B4") << false << "カルシウム剤" << 7 << QStringList();
        QTest::newRow("A4") << true << "カルシウム剤" << 4
                            << QStringList{third("カルシウム剤5"), third("カルシウム剤6"), third("カルシウム剤7")};
        // The long content is named by its start as well as the visit.
        const QString longContent = QString("い").repeated(40);
        QTest::newRow("B4, long contents") << false << longContent << 7
                                           << QStringList{PrintDevice::cutName(longContent), third(longContent)};
    }
    void sevenTreatmentLines()
    {
        QFETCH(bool, a4);
        QFETCH(QString, content);
        QFETCH(int, printed);
        QFETCH(QStringList, shortened);
        SindansyoChart chart = mieChart();
        for (int k = 1; k <= 7; ++k)
            chart.tiryo(2, k, {"経口", content + QString::number(k), "", "", "", "10", "9"});
        chart.write(root, QStringLiteral("H7_00010001_1234_0.sxd"));
        RecordingPrintDevice device;
        const SindansyoPrintRun::Result result =
            SindansyoMieProc::print(device, context(a4), {"H7_00010001_1234_0.sxd", "第四胃変位", "7.4.3"}, options(a4));
        QCOMPARE(device.cuts(), shortened);
        // The third visit's slot, to the next slot's top.
        const double top = a4 ? 154 : 195.8;
        const double end = a4 ? 174 : 221.5;
        QList<QRectF> inks;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page != 1 || !(op.text.startsWith(content.left(3)) || op.text == "経口"))
                continue;
            const QRectF ink = PaperCheck::inkBoxMm(op);
            if (ink.top() < top - 5 || ink.top() > end + 5)
                continue;
            QVERIFY2(ink.top() >= top && ink.bottom() <= end, qPrintable(op.text));
            for (const QRectF& other : inks)
                QVERIFY2(!ink.adjusted(0.1, 0.1, -0.1, -0.1).intersects(other), qPrintable(op.text));
            // The rows of the slot: from 2 mm above the first line's y, B4 5 mm, A4 4 mm apart.
            for (int r = 1; r < 4; ++r) {
                const double rule = top + (a4 ? 4 + 4 * r : 5.5 + 5 * r);
                QVERIFY2(ink.bottom() <= rule + 0.1 || ink.top() >= rule - 0.1,
                         qPrintable(QString("%1 across %2 mm").arg(op.text).arg(rule)));
            }
            inks.append(ink);
        }
        QCOMPARE(inks.size(), 2 * printed);
    }

    // The totals of the last page on B4 end at their columns' ends and keep apart from the total
    // to their left on their line, smaller where they must: seven-digit B and A points printed
    // "980,888" and "1,112,013" as one number.
    void wideTotalsApartB4()
    {
        SindansyoChart chart = mieChart();
        const QStringList data3 = {"Data", "", "9999999", "980888", "1980888", "1112013", "1980888", "1112013"};
        for (int c = 0; c < data3.size(); ++c)
            chart.block.setCell(3, c, data3.at(c));
        const RecordingPrintDevice device = print(chart, context(false), options(false));
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
        for (const char* total : {"9,999,999", "980,888", "1,980,888", "1,112,013"})
            QVERIFY2(device.findText(total), qPrintable(total));
        PRINT_VERIFY(endsAt(device, "1,112,013", 1, 228, 308));
        QVERIFY(device.cuts().isEmpty());
    }

    // A total too wide for its cell prints whole in smaller type, or is left out and named; never
    // with its last digits cut (A4 printed "1,394,03" for 1,394,032).
    void totalsWholeOrNamed_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::addColumn<QString>("amount");
        QTest::newRow("A4, seven digits") << true << "1394032";
        QTest::newRow("A4, eleven digits") << true << "99999999999";
        QTest::newRow("B4, eleven digits") << false << "99999999999";
    }
    void totalsWholeOrNamed()
    {
        QFETCH(bool, a4);
        QFETCH(QString, amount);
        SindansyoChart chart = mieChart();
        for (int c = 2; c <= 7; ++c)
            chart.block.setCell(3, c, amount);
        const RecordingPrintDevice device = print(chart, context(a4), options(a4));
        const QStringList faults = PaperCheck::cutFaults(device, {}, {PrintDevice::cutText(device.cuts())});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const QString whole = KingakuFormatProc(amount);
        QVERIFY2(device.findText(whole) || device.cuts().join(QString()).contains(whole), qPrintable(whereIs(device, whole)));
    }

    // A disease name of letters without a break point keeps left of the visit count on B4 (24
    // letters "W" ran 30 mm past it), and a long name of the A4 form inside its cell: smaller,
    // broken inside the run, named where it still had to be cut.
    void diseaseRunInItsCell_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::newRow("B4") << false;
        QTest::newRow("A4") << true;
    }
    void diseaseRunInItsCell()
    {
        QFETCH(bool, a4);
        SindansyoChart chart = mieChart();
        const QString name = QString("W").repeated(24);
        chart.block.setCell(0, 2, name);
        const RecordingPrintDevice device = print(chart, context(a4), options(a4));
        QString printed;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page != 1 || !op.text.startsWith('W'))
                continue;
            printed += op.text;
            const QRectF ink = PaperCheck::inkBoxMm(op);
            QVERIFY2(ink.right() <= (a4 ? 43 - 0.2 : 63.1), qPrintable(whereIs(device, op.text)));
        }
        QVERIFY(name.startsWith(printed));
        QCOMPARE(printed == name, !device.cuts().contains("病名（1）"));
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
    }

    // The veterinarian number: not with DocCh, not "Doctor"; no name without an address; a
    // site's identity row replaces the registers'.
    // A ten-digit ear tag and the features after it on one line of the form keep white between
    // them: "1384620957額に流星" read as one.
    void earTagApartFromFeatures_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::newRow("B4") << false;
        QTest::newRow("A4") << true;
    }
    void earTagApartFromFeatures()
    {
        QFETCH(bool, a4);
        SindansyoChart chart = mieChart();
        chart.kotai[10] = "1384620957";
        chart.kotai[12] = "額に流星、右前肢・左後肢白、尾房白";
        const RecordingPrintDevice device = print(chart, context(a4), options(a4));
        const QRectF tag = inkOf(device, "1384620957");
        QRectF features;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            const double y = tag.center().y();
            if (op.page == 1 && op.text.startsWith("額に") && ink.top() < y && ink.bottom() > y)
                features = ink;
        }
        QVERIFY(!tag.isEmpty() && !features.isEmpty());
        QVERIFY2(features.left() - tag.right() >= 0.8,
                 qPrintable(QStringLiteral("%1, features from %2")
                                .arg(whereIs(device, "1384620957"))
                                .arg(features.left())));
    }

    // The ear tag and the individual number print whole in their boxes, or, too long for the
    // smallest type there, are left out and named: never in part.
    void identifiersWholeOrLeftOut_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("printed");
        QTest::newRow("B4, ten digits") << false << "1384620957" << true;
        QTest::newRow("A4, ten digits") << true << "1384620957" << true;
        QTest::newRow("B4, sixty digits") << false << QString("1384620957").repeated(6) << false;
        QTest::newRow("A4, sixty digits") << true << QString("1384620957").repeated(6) << false;
    }
    void identifiersWholeOrLeftOut()
    {
        QFETCH(bool, a4);
        QFETCH(QString, number);
        QFETCH(bool, printed);
        SindansyoChart chart = mieChart();
        const QString tag = "9" + number.mid(1);
        chart.kotai[10] = tag;
        chart.kotai[6] = "はなこ:" + number;
        const RecordingPrintDevice device = print(chart, context(a4), options(a4));
        for (const QString& id : {tag, number}) {
            QCOMPARE(bool(device.findText(id)), printed);
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
                QVERIFY2(op.text == id || !op.text.contains(id.left(4)), qPrintable(whereIs(device, op.text)));
        }
        QCOMPARE(device.cuts().contains("耳標番号" + PrintDevice::cutName(tag)), !printed);
        QCOMPARE(device.cuts().contains("個体番号" + PrintDevice::cutName(number)), !printed);
    }

    // Three-digit pulse and respiration keep white between them and before the start time on
    // B4: "P.104" beside "R.100" read as one figure.
    void vitalsApart_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::newRow("B4") << false;
        QTest::newRow("A4") << true;
    }
    void vitalsApart()
    {
        QFETCH(bool, a4);
        SindansyoChart chart = mieChart();
        chart.exam(0, "7.4.3", "T=40.5 P=104 R=100", "22:45", "23:55", "食欲廃絶");
        const RecordingPrintDevice device = print(chart, context(a4), options(a4));
        const QString apart = whiteAround(device, "P.104", "T.40.5", "R.100", 0.8);
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
        if (!a4) {
            const QString beforeTime = whiteAround(device, "R.100", "P.104", "開始", 0.8);
            QVERIFY2(beforeTime.isEmpty(), qPrintable(beforeTime));
        }
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
    }

    // On A4 the drug-price points total begins after the caption "（ハ）" of its cell and ends
    // before its unit.
    void a4PointsAfterCaption()
    {
        SindansyoChart chart = mieChart();
        chart.block.setCell(3, 3, "101791");
        const RecordingPrintDevice device = print(chart, context(true), options(true));
        const QRectF points = inkOf(device, "101,791");
        const QRectF caption = inkOf(device, "（ハ）", 1, points.center().y());
        QVERIFY(!points.isEmpty() && !caption.isEmpty());
        QVERIFY2(points.left() - caption.right() >= 0.8 && points.right() <= 162.8,
                 qPrintable(whereIs(device, "101,791")));
    }

    // SiteMieVetB puts the features after the coat colour in its row; where a long colour leaves
    // them too little room there, they take the place after the ear tag, inside the frame.
    void featuresOfVetB_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("features");
        QTest::addColumn<bool>("inColorRow");
        const QString longFeatures = "額に流星、右前肢・左後肢白、尾房白、左けん部に大きな白斑、右角の先端欠損";
        QTest::newRow("short colour") << "黒白" << "額に流星、右前肢・左後肢白" << true;
        QTest::newRow("short colour, long features") << "黒白" << longFeatures << false;
        QTest::newRow("long colour") << "黒白斑（白勝ち・四肢下部白・尾房白）" << longFeatures << false;
        // Moved left to keep inside the frame, it stops short of the drawn caption 毛色特徴.
        QTest::newRow("colour wider than its row") << "きぴ68２0６　㍉⊿オ78田" << longFeatures << false;
    }
    void featuresOfVetB()
    {
        QFETCH(QString, color);
        QFETCH(QString, features);
        QFETCH(bool, inColorRow);
        SharedState::get().SiteKey = "MIEB";
        SharedState::get().SiteRows =
            SiteProfile::parse({"MIEB,三重県,SiteMieVetB,DoctorName=三重 太郎,DoctorCode=,DoctorAd=津市1-1"});
        SindansyoChart chart = mieChart();
        chart.kotai[11] = color;
        chart.kotai[12] = features;
        const RecordingPrintDevice device = print(chart, context(true), options(true));
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
        bool found = false;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page != 1 || !op.text.startsWith("額に"))
                continue;
            found = true;
            const QRectF ink = PaperCheck::inkBoxMm(op);
            QVERIFY2(ink.right() <= 195.8 && (inColorRow ? ink.bottom() < 50 : ink.top() > 57),
                     qPrintable(whereIs(device, op.text)));
        }
        QVERIFY(found);
    }

    void veterinarian()
    {
        SindansyoMieOptions noNumber = options(false);
        noNumber.docCh = true;
        RecordingPrintDevice device = print(mieChart(), context(false), noNumber);
        PRINT_VERIFY(!hasItem(device, "1234", 1, 12, PrintAlign::Left, 114, 325));
        SindansyoPrintContext c = context(false);
        c.DoctorInfo = {"", "佐藤 誠", "Doctor"};
        device = print(mieChart(), c, options(false));
        QVERIFY(!device.findText("Doctor"));
        QVERIFY(!device.findText("佐藤 誠"));
        SharedState::get().SiteKey = "MIEB";
        SharedState::get().SiteRows =
            SiteProfile::parse({"MIEB,三重県,SiteMieVetB,DoctorName=三重 太郎,DoctorCode=,DoctorAd=津市1-1"});
        device = print(mieChart(), context(true), options(true));
        PRINT_VERIFY(hasItem(device, "三重 太郎", 1, 11, PrintAlign::Left, 62, 252.5));
        PRINT_VERIFY(hasItem(device, "津市1-1", 1, 9, PrintAlign::Left, 46, 247.5));
        PRINT_VERIFY(!hasItem(device, "1234", 1, 11, PrintAlign::Left, 52, 260.5));
        PRINT_VERIFY(hasItem(device, "山本 一郎", 1, 9, PrintAlign::Left, 139.5, 41));      // that site's name size
        // That site prints the features in the coat colour's row, after the colour "黒白".
        PRINT_VERIFY(hasItem(device, "額に星", 1, 12, PrintAlign::Left, 157 + 2 * 12 * 25.4 / 72 + 1.5, 47));
    }

    // The new edition of the B4 form moves the birth date, the animal name, the sex and the
    // species columns; 乳用胎児 has a column only there.
    void newEdition()
    {
        SindansyoChart chart = mieChart();
        chart.kotai[1] = "乳用胎児";
        const SindansyoPrintContext c = context(false);
        SindansyoMieOptions b4 = options(false);
        RecordingPrintDevice device = print(chart, c, b4);
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Circle).size(), 3);   // outcome, class, sex
        b4.yousiCh = true;
        device = print(chart, c, b4);
        PRINT_VERIFY(hasItem(device, "H30", 1, 10, PrintAlign::Left, 118.5, 62));
        PRINT_VERIFY(hasItem(device, "はなこ", 1, 10, PrintAlign::Left, 121, 70));
        PRINT_VERIFY(hasCircle(device, 1, 86.5 + 13, 63.5, 2.0));
        PRINT_VERIFY(hasCircle(device, 1, 29 + 6.7 * 3, 61.5, 2.0));
    }

    // Pictures and PL marks take the calibration on B4 and none on A4, like the texts and the
    // drawn form there.
    void calibrationByPaper_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::addColumn<double>("shiftX");
        QTest::newRow("B4") << false << 1.5;
        QTest::newRow("A4") << true << 0.0;
    }
    void calibrationByPaper()
    {
        QFETCH(bool, a4);
        QFETCH(double, shiftX);
        SindansyoChart chart = mieChart();
        chart.tiryo(0, 3, {"PLテスト結果", "右前 -  左前 +  右後 -  左後 -", "", "", "", "0", "0"});
        chart.block.setCell(KarteBlock::sinsatuRow(0) + 8, 2, "2");
        const QString printSet = root + "/set/PrintSet.ini";
        QFile file(printSet);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        file.close();
        TestFixture::writeCp932(printSet, {"1.5", "0", "1"});
        PrintPageModel::loadPrintSetFile();   // as the print start does
        const RecordingPrintDevice device = print(chart, context(a4), options(a4));
        TestFixture::writeBytes(printSet, stored);
        const auto pictures = device.ofKind(RecordingPrintDevice::Kind::Picture);
        QCOMPARE(pictures.size(), 1);
        QVERIFY2(qAbs(pictures.at(0).xMm() - ((a4 ? 58 : 69) + shiftX)) < 0.05, qPrintable(QString::number(pictures.at(0).xMm())));
        bool mark = false;
        const double markX = (a4 ? 26 : 29) + shiftX + (a4 ? 4 : 6);   // the cross's vertical bar
        for (const auto& line : device.ofKind(RecordingPrintDevice::Kind::Line))
            mark = mark || qAbs(line.xMm() - markX) < 0.05;
        QVERIFY2(mark, "PL mark");
        PRINT_VERIFY(hasItem(device, "食欲廃絶", 1, a4 ? 8 : 9, PrintAlign::Left, (a4 ? 20 : 24) + shiftX, a4 ? 113.5 : 142.5)); // with a picture
    }

    // With KaiCh the count of one a day the editor shows is printed; without it, the stored one.
    void examCountWithKaiCh()
    {
        SindansyoPrintContext c = context(false);
        SindansyoMieOptions b4 = options(false);
        b4.kaiCh = true;
        c.SinryoKaiChGd = "2";
        PRINT_VERIFY(hasItem(print(mieChart(), c, b4), "2", 1, 13, PrintAlign::Left, 64, 90.5));
        c.SinryoKaiChGd.clear();
        PRINT_VERIFY(hasItem(print(mieChart(), c, b4), "3", 1, 13, PrintAlign::Left, 64, 90.5));
        b4.kaiCh = false;
        c.SinryoKaiChGd = "2";
        PRINT_VERIFY(hasItem(print(mieChart(), c, b4), "3", 1, 13, PrintAlign::Left, 64, 90.5));
    }

    // On A4 the blank form is drawn first on every page, at the origin (12, 10); B4 draws none.
    void a4FormUnderEveryPage()
    {
        SindansyoChart chart = mieChart();
        chart.exam(6, "7.4.20");
        RecordingPrintDevice device = print(chart, context(true), options(true));
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::NewPage).size(), 2);
        for (int page : {1, 2}) {
            QList<RecordingPrintDevice::Op> texts;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                if (op.page == page)
                    texts.append(op);
            }
            QCOMPARE(texts.first().text, QStringLiteral("病"));
            QVERIFY(qAbs(texts.first().xMm() - (12 + 56)) < 0.01);
            int lines = 0;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Line))
                lines += op.page == page && op.lineWidth == 9 ? 1 : 0;
            QCOMPARE(lines, 17);
        }
        device = print(chart, context(false), options(false));
        QVERIFY(!device.findText("病傷事故診断書") && !device.findText("病"));
    }

    void refusedEntry()
    {
        mieChart().write(root);
        RecordingPrintDevice device;
        const auto result = SindansyoMieProc::print(device, context(false), {"H7_00010001_1234_0.sxd", "肺炎", "7.4.3"}, options(false));
        QCOMPARE(result.refusal, QStringLiteral("印刷できません。"));
        QVERIFY(device.ops.isEmpty());
    }
};

NOLVARI_TEST(SindansyoMieProcTest)
#include "SindansyoMieProcTest.moc"
