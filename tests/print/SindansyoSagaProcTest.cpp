#include "PaperCheck.h"
#include "PrintFixture.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/print/mie_saga_okinawa/SagaSinsatuProc.h"
#include "core/print/mie_saga_okinawa/SindansyoSagaProc.h"

#include <QtTest>

#include <algorithm>

namespace {

// Every x of the layout is printed 12 mm right of its table value.
constexpr double B = 12;

// An episode of three examinations: a house call, an injection with standard and quantity,
// three diseases, dates, report and cause, reproduction dates and totals.
SindansyoChart sagaChart()
{
    SindansyoChart chart;
    chart.kotai[1] = "育";
    chart.kotai[12] = "額に星";
    const QStringList name = {"Name", "", "第四胃変位", "5-12-0", "7.4.2", "7.4.3", "7.4.20", "7.4.25", "中止", "3",
                              "", "", "", "", "肺炎", "6-1-0"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    chart.block.setCell(1, 2, "ケトーシス");
    chart.block.setCell(1, 3, "3-4-0");
    chart.block.setCell(1, 12, "R6.6.12");
    chart.block.setCell(1, 13, "H30.9.1");
    chart.block.setCell(2, 2, "食欲不振");
    chart.block.setCell(2, 5, "分娩後");
    const QStringList data3 = {"Data", "", "12345", "200", "890", "0", "983", "875"};
    for (int c = 0; c < data3.size(); ++c)
        chart.block.setCell(3, c, data3.at(c));
    chart.exam(0, "7.4.3", "T=39.2 P=84 R=32", "9:0", "10:30", "食欲廃絶");
    chart.block.setCell(KarteBlock::sinsatuRow(0) + 8, 3, "脱水");
    chart.tiryo(0, 1, {"往診", "3.5km", "", "", "", "60", "54"});
    chart.tiryo(0, 2, {"静脈内注射", "カルシウム剤", "500ml", "2", "320", "60", "0"});
    chart.tiryo(0, 3, {"往診", "同時診療", "", "", "", "9", "9"});
    chart.exam(1, "7.4.4");
    chart.exam(2, "7.4.6");
    return chart;
}

SiteProfile siteRow(const QString& row)
{
    return SiteProfile::parseRow(row);
}

const QString ClinicARow = QStringLiteral(
    "SAGA1,佐賀県,SiteSagaClinicA,ClinicName=有明動物診療所,VetName1=古 賀 一,VetName2=中 島 二,VetName3=松 尾 三,"
    "KyosaiOffice=伊万里市>1:有田市>1:佐賀市>1:武雄市>2:杵島郡>2:小城市>3:多久市>3,"
    "KyosaiAd1=佐賀市本庄町1 本所,KyosaiAd2=武雄市武雄町2 西部支所,KyosaiAd3=小城市三日月町3 中部支所");

} // namespace

class SindansyoSagaProcTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString root;

    SindansyoPrintContext context() { return sampleContext(Ken::Saga); }

    RecordingPrintDevice print(const SindansyoChart& chart, const SindansyoPrintContext& c,
                               const SindansyoSagaOptions& options = {},
                               const QString& fileName = QStringLiteral("H7_00010001_1234_0.sxd"))
    {
        return chart.print(root, fileName, "7.4.3", [this, &c, &options](RecordingPrintDevice& d, const PrintJobEntry& entry) {
            last = SindansyoSagaProc::print(d, c, entry, options);
            return last;
        });
    }
    SindansyoPrintRun::Result last;   // what the last print returned

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    void init()
    {
        TestFixture::resetGlobals();
        DataPath::setRoot(root);
    }

    // Every item of a one-page certificate at a site without a clinic row: text, size,
    // alignment, point (mm on the paper, the table's x plus the base).
    void items_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Every page.
        QTest::newRow("farmer name") << "山本 一郎" << 11.0 << PrintAlign::Left << B + 114 << 34.0;
        QTest::newRow("farmer address") << "鳥取県中央市東谷1-2" << 10.0 << PrintAlign::Left << B + 22 << 34.0;
        QTest::newRow("year") << "6" << 12.0 << PrintAlign::Left << B + 24 << 43.5;
        QTest::newRow("farmer code") << "00010001" << 11.0 << PrintAlign::Left << B + 37 << 43.5;
        QTest::newRow("certificate year") << "7" << 9.0 << PrintAlign::Left << B + 193.5 << 210.0;
        QTest::newRow("certificate month") << "5" << 9.0 << PrintAlign::Left << B + 206 << 210.0;
        QTest::newRow("certificate day") << "20" << 9.0 << PrintAlign::Left << B + 217 << 210.0;
        QTest::newRow("vet caption") << "獣医師" << 10.0 << PrintAlign::Left << B + 197 << 238.5;
        QTest::newRow("vet name") << "佐藤 誠" << 14.0 << PrintAlign::Left << B + 212 << 238.0;
        QTest::newRow("vet address") << "鳥取県中央市本町2-5 佐藤家畜診療所" << 10.0 << PrintAlign::Left << B + 193 << 233.0;
        // First page: the animal.
        QTest::newRow("birth year") << "H30" << 10.0 << PrintAlign::Left << B + 125 << 41.5;
        QTest::newRow("birth day") << "15" << 10.0 << PrintAlign::Left << B + 151 << 41.5;
        QTest::newRow("coat and features") << "黒白 額に星" << 9.0 << PrintAlign::Left << B + 72 << 49.5;
        QTest::newRow("ear tag") << "1234" << 10.0 << PrintAlign::Left << B + 114 << 49.5;
        QTest::newRow("animal name") << "はなこ:1012345678" << 9.0 << PrintAlign::Left << B + 142 << 49.5;
        QTest::newRow("exam count") << "3" << 14.0 << PrintAlign::Left << B + 68 << 76.0;
        // First page: diseases, dates, report and cause.
        QTest::newRow("disease 1") << "第四胃変位 5-12-0" << 10.0 << PrintAlign::Left << B + 3 << 72.0;
        QTest::newRow("disease 2") << "ケトーシス 3-4-0" << 10.0 << PrintAlign::Left << B + 3 << 94.0;
        QTest::newRow("disease 3") << "肺炎 6-1-0" << 10.0 << PrintAlign::Left << B + 3 << 102.0;
        QTest::newRow("onset year") << "7" << 9.0 << PrintAlign::Left << B + 82 << 76.5;
        QTest::newRow("onset day") << "2" << 9.0 << PrintAlign::Left << B + 93.5 << 76.5;
        QTest::newRow("first-exam day") << "3" << 9.0 << PrintAlign::Left << B + 115 << 76.5;
        QTest::newRow("outcome day") << "25" << 9.0 << PrintAlign::Left << B + 158 << 76.5;
        QTest::newRow("calving year") << "6" << 8.0 << PrintAlign::Left << B + 136.5 << 114.0;
        QTest::newRow("calving day") << "12" << 8.0 << PrintAlign::Left << B + 152.5 << 114.0;
        QTest::newRow("insemination year") << "30" << 8.0 << PrintAlign::Left << B + 136.5 << 125.0;
        QTest::newRow("report") << "食欲不振" << 10.0 << PrintAlign::Left << B + 19 << 115.0;
        QTest::newRow("cause") << "(分娩後)" << 10.0 << PrintAlign::Left << B + 19 << 119.5;
        // First page: fee totals, right-aligned.
        QTest::newRow("fixed 100") << "100" << 10.0 << PrintAlign::Right << B + 319 << 189.5;
        QTest::newRow("fixed 5") << "5" << 10.0 << PrintAlign::Right << B + 331 << 189.5;
        QTest::newRow("drug-price total") << "12,345" << 10.0 << PrintAlign::Right << B + 302.5 << 197.0;
        // Amounts kept in their columns end at the column's end by their measured width.
        QTest::newRow("B points") << "890" << 10.0 << PrintAlign::Right << B + 319 << 201.0;
        QTest::newRow("drug-price points") << "200" << 10.0 << PrintAlign::Right << B + 302.5 << 204.0;
        QTest::newRow("A total") << "875" << 10.0 << PrintAlign::Right << B + 331 << 218.0;
        // Box 1 (anchor 61, 140): examination 1.
        QTest::newRow("box month") << "4" << 9.0 << PrintAlign::Left << B + 2 << 142.0;
        QTest::newRow("box day") << "3" << 9.0 << PrintAlign::Left << B + 7 << 145.0;
        QTest::newRow("box time") << "9:00～10:30" << 9.5 << PrintAlign::Left << B + 2 << 148.0;
        QTest::newRow("temperature") << "39.2" << 10.0 << PrintAlign::Left << B + 18 << 143.5;
        QTest::newRow("pulse") << "84" << 10.0 << PrintAlign::Left << B + 33 << 143.5;
        QTest::newRow("respiration") << "32" << 10.0 << PrintAlign::Left << B + 48.5 << 143.5;
        QTest::newRow("symptoms and findings") << "食欲廃絶 脱水" << 10.0 << PrintAlign::Left << B + 3 << 152.0;
        QTest::newRow("house-call distance") << "3.5" << 9.0 << PrintAlign::Left << B + 108 << 143.5;
        QTest::newRow("house-call B") << "60" << 9.0 << PrintAlign::Right << B + 146 << 143.5;
        QTest::newRow("house-call A") << "54" << 9.0 << PrintAlign::Right << B + 159 << 143.5;
        QTest::newRow("category first piece") << "静脈内" << 9.0 << PrintAlign::Left << B + 61.5 << 149.0;
        QTest::newRow("category second piece") << "注射" << 9.0 << PrintAlign::Left << B + 61.5 << 153.0;
        QTest::newRow("drug price") << "320" << 9.0 << PrintAlign::Right << B + 132 << 149.0;
        QTest::newRow("content") << "カルシウム剤" << 9.0 << PrintAlign::Left << B + 72 << 149.0;
        QTest::newRow("standard and quantity") << "500ml×2" << 9.0 << PrintAlign::Left << B + 72 << 153.0;
        // Box 3 (anchor 233, 18): examination 3.
        QTest::newRow("box 3 day") << "6" << 9.0 << PrintAlign::Left << B + 179 << 23.0;
    }
    void items()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(PrintAlign, align);
        QFETCH(double, x);
        QFETCH(double, y);
        const RecordingPrintDevice device = print(sagaChart(), context());
        QCOMPARE(device.pageCount(), 2); // one page, then the new page it ends with
        QCOMPARE(device.paper(), PrintDevice::Paper::JisB4);
        QCOMPARE(device.orientation(), PrintDevice::Orientation::Landscape);
        PRINT_VERIFY(hasItem(device, text, 1, size, align, x, y));
        QCOMPARE(device.findText(text)->fontName, QStringLiteral("ＭＳ Ｐ明朝"));
    }

    // Items the table leaves out: the treatment row's A points "0" and the second house call; the
    // farmer code prints once, not a second time over itself on the first page.
    void itemsLeftOut()
    {
        const RecordingPrintDevice device = print(sagaChart(), context());
        QVERIFY(!device.findText("0"));
        QVERIFY(!device.findText("同時診療"));
        int codes = 0;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
            codes += op.text == "00010001" ? 1 : 0;
        QCOMPARE(codes, 1);
    }

    // The circles: sex, species, outcome and the fixed one of the clinic block.
    void circles_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("中止") << "中止" << QList<QPointF>{{B + 23, 50}, {B + 23.5, 57.5}, {B + 128.7, 57.5}, {B + 194, 220}};
        QTest::newRow("法令殺") << "法令殺" << QList<QPointF>{{B + 23, 50}, {B + 23.5, 57.5}, {B + 120.9, 57.5}, {B + 194, 220}};
        QTest::newRow("未") << "未" << QList<QPointF>{{B + 23, 50}, {B + 23.5, 57.5}, {B + 194, 220}};
    }
    void circles()
    {
        QFETCH(QString, outcome);
        QFETCH(QList<QPointF>, points);
        SindansyoChart chart = sagaChart();
        chart.block.setCell(0, 8, outcome);
        const RecordingPrintDevice device = print(chart, context());
        for (const QPointF& p : points)
            PRINT_VERIFY(hasCircle(device, 1, p.x(), p.y(), 2.0));
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Circle).size(), points.size());
        // The outcome date prints only with an outcome.
        PRINT_COMPARE(hasItem(device, "25", 1, 9, PrintAlign::Left, B + 158, 76.5), outcome != "未");
    }

    // Pages from the last dated examination, six a page; the fourth page fills boxes 1 and 2.
    void pages_data()
    {
        QTest::addColumn<QString>("visits");   // "d" dated, "-" undated
        QTest::addColumn<int>("pages");
        QTest::newRow("6") << QString(6, 'd') << 1;
        QTest::newRow("7") << QString(7, 'd') << 2;
        QTest::newRow("19") << QString(19, 'd') << 4;
        QTest::newRow("20") << QString(20, 'd') << 4;
        QTest::newRow("1-5 and 7") << "ddddd-d" << 2;
        QTest::newRow("none") << "--" << 0;
    }
    void pages()
    {
        QFETCH(QString, visits);
        QFETCH(int, pages);
        SindansyoChart chart = sagaChart();
        chart.datedExams(visits, 11);
        const RecordingPrintDevice device = print(chart, context());
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::NewPage).size(), pages);
        if (pages == 0) {
            QVERIFY(device.ops.isEmpty());
            return;
        }
        PRINT_VERIFY(hasItem(device, "山本 一郎", pages, 11, PrintAlign::Left, B + 114, 34));
        PRINT_VERIFY(endsAt(device, "875", 1, B + 331, 218, 10));
        if (pages != 1)
            PRINT_VERIFY(!endsAt(device, "875", pages, B + 331, 218, 10));
        if (visits.size() == 20) {
            // Examinations 19 and 20 in boxes 1 and 2 of the fourth page, nothing else there.
            PRINT_VERIFY(hasItem(device, "19", 4, 9, PrintAlign::Left, B + 7, 145));
            PRINT_VERIFY(hasItem(device, "20", 4, 9, PrintAlign::Left, B + 7, 200));
        }
        if (visits == "ddddd-d")
            PRINT_VERIFY(hasItem(device, "17", 2, 9, PrintAlign::Left, B + 7, 145));   // examination 7 in box 1 of page 2
    }

    void jikanText_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("text");
        QTest::newRow("one-digit minute") << "9:5" << "10:30" << "9:05～10:30";
        QTest::newRow("no end") << "9:5" << "" << "9:05～";
        QTest::newRow("end only") << "" << "10:30" << "";
        QTest::newRow("zero minute") << "9:0" << "9:0" << "9:00～9:00";
        QTest::newRow("two-digit minute kept") << "09:05" << "12" << "09:05～12";
    }
    void jikanText()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, text);
        QCOMPARE(SagaSinsatuProc::jikanText(start, end), text);
    }

    // The clinic block by site row and the registered veterinarian's name and address.
    void clinic_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("doctorName");
        QTest::addColumn<QString>("doctorAd");
        QTest::addColumn<QStringList>("docCh");
        QTest::addColumn<QStringList>("texts");   // "text|size|x|y", x as in the table
        QTest::newRow("name with one mark") << "" << "北診療所：佐藤 誠" << "佐賀市本町1：北診療所" << QStringList()
            << QStringList{"北診療所|12|192|234", "獣医師|10|197|239.5", "佐藤 誠|14|212|239",
                           "佐賀市本町1|9|193|225", "北診療所|10|193|229"};
        QTest::newRow("name with two marks") << "" << "北：佐藤：誠" << "佐賀市本町1" << QStringList()
            << QStringList{"北：佐藤：誠|14|212|238", "獣医師|10|197|238.5", "佐賀市本町1|10|193|233"};
        QTest::newRow("clinic A, third vet") << ClinicARow << "x" << "x" << QStringList{"0", "0", "1"}
            << QStringList{"有明動物診療所|12|196|234", "松 尾 三|12|205|238", "佐賀市本庄町1 本所|10|193|228"};
        QTest::newRow("clinic A, first and third") << ClinicARow << "x" << "x" << QStringList{"1", "0", "1"}
            << QStringList{"古 賀 一|12|205|238", "松 尾 三|12|205|242"};
        QTest::newRow("clinic B") << "0,佐賀県,SiteSagaClinicB,ClinicName=西牧場(株),VetName=田 中,ClinicAd=唐津市1"
            << "x" << "x" << QStringList()
            << QStringList{"西牧場(株)|12|196|234", "田 中|12|205|240", "唐津市1|10|193|228"};
        QTest::newRow("clinic C") << "SAGA3,佐賀県,SiteSagaClinicC,ClinicName=東診療所,VetName=森 一,ClinicAd=鳥栖市2"
            << "x" << "x" << QStringList()
            << QStringList{"東診療所|11|196|234", "森 一|12|205|240", "鳥栖市2|10|193|228"};
    }
    void clinic()
    {
        QFETCH(QString, row);
        QFETCH(QString, doctorName);
        QFETCH(QString, doctorAd);
        QFETCH(QStringList, docCh);
        QFETCH(QStringList, texts);
        SindansyoChart chart = sagaChart();
        chart.nouka[4] = "佐賀県佐賀市大和町1";
        SindansyoPrintContext c = context();
        c.Site = siteRow(row);
        c.DoctorInfo = {doctorAd, doctorName, "1234"};
        SindansyoSagaOptions options;
        for (int i = 0; i < docCh.size(); ++i)
            options.docCh[size_t(i)] = docCh.at(i) == "1";
        const RecordingPrintDevice device = print(chart, c, options);
        for (const QString& t : texts) {
            const QStringList f = t.split('|');
            PRINT_VERIFY(hasItem(device, f.at(0), 1, f.at(1).toDouble(), PrintAlign::Left, B + f.at(2).toDouble(), f.at(3).toDouble()));
        }
        PRINT_VERIFY(hasCircle(device, 1, B + 194, 220, 2.0));
    }

    // The office of the farmer's municipality, the last match winning.
    void kyosaiAd_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("office");
        QTest::newRow("佐賀市") << "佐賀県佐賀市大和町1" << "佐賀市本庄町1 本所";
        QTest::newRow("杵島郡") << "佐賀県杵島郡白石町2" << "武雄市武雄町2 西部支所";
        QTest::newRow("佐賀市 and 小城市") << "佐賀市の北、小城市" << "小城市三日月町3 中部支所";
        QTest::newRow("none") << "福岡県久留米市" << "";
        QTest::newRow("kana") << "さがし" << "";
        QTest::newRow("no address") << "" << "";
    }
    void kyosaiAd()
    {
        QFETCH(QString, address);
        QFETCH(QString, office);
        QCOMPARE(SindansyoSagaProc::KyosaiAdSagaProc(address, siteRow(ClinicARow)), office);
        QCOMPARE(SindansyoSagaProc::KyosaiAdSagaProc(address, SiteProfile()), QString());
    }

    // Treatment entries follow each other by the lines the previous one took; a PL test row
    // takes none and draws its mark; "診療点数無" prints no category.
    void treatmentLines()
    {
        SindansyoChart chart = sagaChart();
        chart.tiryo(0, 3, {"PLテスト結果", "左前 -  右前 +  左後 -  右後 -", "", "", "", "0", "0"});
        chart.tiryo(0, 4, {"診療点数無", "処置", "", "", "", "0", "0"});
        chart.tiryo(0, 5, {"経口", QString(20, QChar(0x3042)), "", "(3)", "", "12", "0"});
        chart.tiryo(1, 1, {QString(17, QChar(0x3044)), "ABC", "5ml", "2", "", "0", "0"});
        const RecordingPrintDevice device = print(chart, context());
        // The injection took two lines: the next entry starts at 149 + 2 x 4.
        PRINT_VERIFY(hasItem(device, "処置", 1, 9, PrintAlign::Left, B + 72, 157));
        QVERIFY(!device.findText("診療点数無"));
        // That entry took two lines too (its content's one + 1). A content of 20 full-width
        // characters: 15, then 5 with the quantity; two lines + 1.
        PRINT_VERIFY(hasItem(device, QString(15, QChar(0x3042)), 1, 9, PrintAlign::Left, B + 72, 165));
        PRINT_VERIFY(hasItem(device, QString(5, QChar(0x3042)) + "×(3)", 1, 9, PrintAlign::Left, B + 72, 169));
        PRINT_VERIFY(endsAt(device, "12", 1, B + 146, 165, 9));
        // In the second box (first line at 195 + 9), a category of 34 bytes or more: the content
        // with its standard and quantity from the first line, the category wrapped in pieces of
        // six bytes.
        PRINT_VERIFY(hasItem(device, "ABC：5ml×2", 1, 9, PrintAlign::Left, B + 72, 204));
        PRINT_VERIFY(hasItem(device, QString(3, QChar(0x3044)), 1, 9, PrintAlign::Left, B + 61.5, 204));
        PRINT_VERIFY(hasItem(device, QString(2, QChar(0x3044)), 1, 9, PrintAlign::Left, B + 61.5, 204 + 5 * 4));
    }

    // Treatment entries that would run past their box (into the next box's date and house call)
    // print in smaller type and closer lines, all above the box's bottom and in order; what does
    // not fit even at the smallest type is cut and the examination is named.
    void treatmentsKeptInBox_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("contentChars");
        QTest::addColumn<bool>("cut");
        QTest::newRow("five three-line entries fit") << 5 << 20 << false;
        QTest::newRow("seven three-line entries are cut") << 7 << 40 << true;
    }
    void treatmentsKeptInBox()
    {
        QFETCH(int, entries);
        QFETCH(int, contentChars);
        QFETCH(bool, cut);
        SindansyoChart chart = sagaChart();
        for (int k = 1; k <= 7; ++k)
            chart.tiryo(0, k, QStringList(8, QString()));
        for (int k = 1; k <= entries; ++k)
            chart.tiryo(0, k, {"経口", QString(contentChars, QChar(0x3041 + k)), "", "", "", "12", "0"});
        chart.write(root);
        RecordingPrintDevice device;
        const auto result = SindansyoSagaProc::print(device, context(), {"H7_00010001_1234_0.sxd", "第四胃変位", "7.4.3"}, {});
        // The entry left out (the seventh) is named by its text.
        const QString seventh = PrintDevice::cutName(QString(contentChars, QChar(0x3041 + 7)));
        QCOMPARE(device.cuts(), cut ? QStringList{"第1回（7.4.3）の処置" + seventh} : QStringList());
        float lastY = 0;
        int printed = 0;
        const auto firstLine = [&device](QChar c) -> const RecordingPrintDevice::Op* {
            for (const auto& op : device.ops) {
                if (op.text.startsWith(c))
                    return &op;
            }
            return nullptr;
        };
        for (int k = 1; k <= entries; ++k) {
            const auto* first = firstLine(QChar(0x3041 + k));
            if (!first)
                continue;
            ++printed;
            const float y = first->yMm() + first->fontSize / 6;
            QVERIFY2(y > lastY, qPrintable(first->text));
            QVERIFY(first->fontSize < 9 && first->fontSize >= 6);
            lastY = y;
        }
        QVERIFY(cut ? printed < entries : printed == entries);
        // Nothing of the box reaches the second box's top at 195.
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page == 1 && op.xMm() > B + 55 && op.xMm() < B + 160 && op.yMm() > 140 && op.yMm() < 200)
                QVERIFY2(op.yMm() + op.fontSize * 25.4 / 72 <= 195.05, qPrintable(op.text));
        }
    }

    // A category of more than one line breaks into lines of even length, so that the words of
    // "点滴注射" stay whole ("点滴" over "注射", not "点滴注" over "射"), also in a crowded box whose
    // smaller type takes four characters a line; its lines print in one size.
    void categoryWordsWhole_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("drip injection") << "点滴注射" << 1 << QStringList{"点滴", "注射"};
        QTest::newRow("subcutaneous injection") << "皮下注射" << 1 << QStringList{"皮下", "注射"};
        QTest::newRow("intravenous injection") << "静脈内注射" << 1 << QStringList{"静脈内", "注射"};
        QTest::newRow("intravenous injection, crowded box") << "静脈内注射" << 5 << QStringList{"静脈内", "注射"};
    }
    void categoryWordsWhole()
    {
        QFETCH(QString, category);
        QFETCH(int, entries);
        QFETCH(QStringList, lines);
        SindansyoChart chart = sagaChart();
        for (int k = 1; k <= 7; ++k)
            chart.tiryo(0, k, QStringList(8, QString()));
        chart.tiryo(0, 1, {category, QString(20, QChar(0x3042)), "", "", "", "12", "0"});
        for (int k = 2; k <= entries; ++k)
            chart.tiryo(0, k, {"経口", QString(20, QChar(0x3041 + k)), "", "", "", "12", "0"});
        const RecordingPrintDevice device = print(chart, context());
        QStringList printed;
        QList<double> sizes;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page == 1 && std::abs(op.xMm() - (B + 61.5)) < 0.3 && op.yMm() > 140 && op.yMm() < 195
                && category.contains(op.text)) {
                printed.append(op.text);
                sizes.append(op.fontSize);
            }
        }
        QCOMPARE(printed, lines);
        QVERIFY2(std::all_of(sizes.begin(), sizes.end(), [&](double s) { return s == sizes.first(); }),
                 qPrintable(printed.join(" / ")));
        if (entries > 1)
            QVERIFY(sizes.first() < 9);
    }

    // The farmer's address keeps clear of the farmer's name on every page whatever its length (the
    // register takes an address of any length): smaller type, then two lines in its row above
    // the row of the year and the farmer code; what still does not fit is cut and named once.
    void farmerAddressFitted_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("cut");
        QTest::newRow("27 characters") << "鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5" << false;
        QTest::newRow("37 characters") << "佐賀県杵島郡白石町大字福富下分字東ノ谷二千三百四十五番地六 上新田牧場第二" << false;
        QTest::newRow("62 characters")
            << "佐賀県杵島郡白石町大字福富下分字東ノ谷二千三百四十五番地六 上新田牧場第二農場 搾乳牛舎及び育成牛舎北側の事務所内"
            << false;
        QTest::newRow("two lines' worth and more") << QString(120, QChar(0x3042)) << true;
    }
    void farmerAddressFitted()
    {
        QFETCH(QString, address);
        QFETCH(bool, cut);
        SindansyoChart chart = sagaChart();
        chart.nouka[4] = address;
        chart.datedExams(QString(7, 'd'), 11);
        SindansyoPrintRun::Result result;
        const SindansyoPrintContext c = context();
        const auto body = [&c](RecordingPrintDevice& d, const PrintJobEntry& e) {
            return SindansyoSagaProc::print(d, c, e, {});
        };
        const RecordingPrintDevice device = chart.print(root, "H7_00010001_1234_0.sxd", "7.4.3", body, &result);
        for (int page : {1, 2}) {
            const QRectF name = inkOf(device, "山本 一郎", page);
            const QRectF code = inkOf(device, "00010001", page);
            QVERIFY(!name.isEmpty() && !code.isEmpty());
            QString printed;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                if (op.page != page || op.xMm() < B + 21 || op.xMm() > name.left() - 1 || op.yMm() < 25
                    || op.yMm() > 40)
                    continue;
                printed += op.text;
                const QRectF ink = PaperCheck::inkBoxMm(op);
                QVERIFY2(ink.right() <= name.left() - 0.8 && ink.bottom() <= code.top() - 0.8 && op.fontSize >= 6,
                         qPrintable(QStringLiteral("%1 %2pt").arg(whereIs(device, op.text)).arg(op.fontSize)));
            }
            if (cut)
                QVERIFY2(address.startsWith(printed) && printed.size() < address.size() && printed.size() > 50,
                         qPrintable(printed));
            else
                QCOMPARE(printed, address);
        }
        QCOMPARE(device.cuts().count(QStringLiteral("組合員の住所")), cut ? 1 : 0);
    }

    // A long farmer name keeps to its row on every page, from x 114 to 1 mm short of the right
    // half's examination boxes at 174 and above the birth date's row: smaller, then on two lines;
    // what still does not fit is cut and named.
    void farmerNameFitted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("22 characters") << "農事組合法人 東谷上新田高原第二酪農生産牧場" << false;
        QTest::newRow("two lines' worth and more") << QString(70, QChar(0x3042)) << true;
    }
    void farmerNameFitted()
    {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        SindansyoChart chart = sagaChart();
        chart.nouka[2] = name;
        chart.datedExams(QString(7, 'd'), 11);
        const SindansyoPrintContext c = context();
        const RecordingPrintDevice device =
            chart.print(root, "H7_00010001_1234_0.sxd", "7.4.3", [&c](RecordingPrintDevice& d, const PrintJobEntry& e) {
                return SindansyoSagaProc::print(d, c, e, {});
            });
        const QRectF birth = inkOf(device, "H30");
        QVERIFY(!birth.isEmpty());
        for (int page : {1, 2}) {
            QString printed;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                if (op.page != page || op.xMm() < B + 113 || op.yMm() < 25 || op.yMm() > 39)
                    continue;
                printed += op.text;
                const QRectF ink = PaperCheck::inkBoxMm(op);
                QVERIFY2(ink.right() <= B + 173 + 0.05 && ink.bottom() <= birth.top() - 0.8 && op.fontSize >= 6,
                         qPrintable(QStringLiteral("%1 %2pt").arg(whereIs(device, op.text)).arg(op.fontSize)));
            }
            if (cut)
                QVERIFY2(name.startsWith(printed) && printed.size() < name.size(), qPrintable(printed));
            else
                QCOMPARE(printed, name);
        }
        QCOMPARE(device.cuts().count(PrintDevice::cutName(name)), cut ? 1 : 0);
    }

    // The coat colour and the features share one line; when it cannot hold them both, the cut
    // names them together, so that features cut after a short colour are not passed over.
    void coatAndFeaturesCutNamed()
    {
        SindansyoChart chart = sagaChart();
        chart.kotai[11] = "黒白";
        chart.kotai[12] = QString(60, QChar(0x661F));
        QCOMPARE(print(chart, context()).cuts(), QStringList{"毛色・特徴" + PrintDevice::cutName("黒白 " + chart.kotai[12])});
    }

    // The animal's name with its individual number ("name:number") prints as stored while it fits
    // its width before the examination boxes; a longer one takes two lines: the name above, cut
    // and named when it must be, the number whole below it, or left out and named, never in part.
    void animalNameAndNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("numberPrinted");
        QTest::newRow("long name") << "ファームサイドミルキーローズプリンセスエリザベス" << "1384620957" << true;
        QTest::newRow("number past the width") << "はなこ" << QString("1384620957").repeated(3) << false;
    }
    void animalNameAndNumber()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(bool, numberPrinted);
        SindansyoChart chart = sagaChart();
        chart.kotai[6] = name + ":" + number;
        const RecordingPrintDevice device = print(chart, context());
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
        QString nameLine;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page != 1 || op.xMm() < B + 141 || op.xMm() > B + 143 || op.yMm() < 44 || op.yMm() > 53)
                continue;
            const QRectF ink = PaperCheck::inkBoxMm(op);
            QVERIFY2(ink.right() <= B + 173 + 0.05 && op.fontSize >= 6, qPrintable(whereIs(device, op.text)));
            if (op.text != number)
                nameLine = op.text;
            QVERIFY2(op.text == number || !op.text.contains(number.left(4)), qPrintable(op.text));
        }
        QVERIFY2((name + ":").startsWith(nameLine) && nameLine.size() > 2, qPrintable(nameLine));
        const QRectF numberInk = inkOf(device, number);
        QCOMPARE(!numberInk.isEmpty(), numberPrinted);
        if (numberPrinted)
            QVERIFY(numberInk.top() >= inkOf(device, nameLine).bottom());
        QCOMPARE(device.cuts().contains("個体番号" + PrintDevice::cutName(number)), !numberPrinted);
        QCOMPARE(nameLine == name + ":", !device.cuts().contains(PrintDevice::cutName(name + ":")));
    }

    // Long disease names wrap in lines as far apart as their type, left of the number of
    // examinations at x 68 and above the next disease (the third above the owner's report); what
    // does not fit even in the smallest type is cut and named.
    void diseasesKeptApart_data()
    {
        QTest::addColumn<int>("chars");
        QTest::addColumn<bool>("cut");
        QTest::newRow("two lines each") << 30 << false;
        QTest::newRow("more than their rows hold") << 300 << true;
    }
    void diseasesKeptApart()
    {
        QFETCH(int, chars);
        QFETCH(bool, cut);
        SindansyoChart chart = sagaChart();
        const QChar letters[] = {QChar(0x3042), QChar(0x3044), QChar(0x3046)};
        chart.block.setCell(0, 2, QString(chars, letters[0]));
        chart.block.setCell(1, 2, QString(chars, letters[1]));
        chart.block.setCell(0, 14, QString(chars, letters[2]));
        const RecordingPrintDevice device = print(chart, context());
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
        const QRectF report = inkOf(device, "食欲不振");
        double lastBottom = 0;
        for (const QChar letter : letters) {
            int printed = 0;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                if (op.page != 1 || !op.text.startsWith(letter))
                    continue;
                printed += int(op.text.count(letter));
                const QRectF ink = PaperCheck::inkBoxMm(op);
                QVERIFY2(ink.right() <= B + 67 + 0.05 && ink.top() >= lastBottom && ink.bottom() < report.top(),
                         qPrintable(whereIs(device, op.text)));
            }
            QCOMPARE(printed < chars, cut);
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                if (op.page == 1 && op.text.startsWith(letter))
                    lastBottom = std::max(lastBottom, PaperCheck::inkBoxMm(op).bottom());
            }
        }
        for (const QString& name : {QStringLiteral("病名（1）"), QStringLiteral("病名（2）"), QStringLiteral("病名（3）")})
            QCOMPARE(device.cuts().contains(name), cut);
    }

    // The symptoms keep to their column, down to the PL test mark when the examination has one,
    // else to the next box's top, in smaller type and closer lines when long; a course too long
    // even in the smallest type is cut and the examination named.
    void courseKeptInItsColumn_data()
    {
        QTest::addColumn<bool>("plTest");
        QTest::addColumn<int>("chars");
        QTest::addColumn<bool>("cut");
        QTest::newRow("long, to the next box") << false << 300 << false;
        QTest::newRow("long, to the PL mark") << true << 160 << false;
        QTest::newRow("too long") << false << 800 << true;
    }
    void courseKeptInItsColumn()
    {
        QFETCH(bool, plTest);
        QFETCH(int, chars);
        QFETCH(bool, cut);
        SindansyoChart chart = sagaChart();
        const int row = KarteBlock::sinsatuRow(0);
        chart.block.setCell(row + 1, 2, QString(chars, QChar(0x3048)));
        chart.block.setCell(row + 8, 3, QString());
        if (plTest)
            chart.tiryo(0, 3, {"PLテスト結果", "左前 -  右前 +  左後 -  右後 -", "", "", "", "0", "0"});
        const RecordingPrintDevice device = print(chart, context());
        const double bottom = plTest ? 140 + 35 : 195;
        int printed = 0;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page != 1 || !op.text.startsWith(QChar(0x3048)))
                continue;
            printed += int(op.text.size());
            const QRectF ink = PaperCheck::inkBoxMm(op);
            QVERIFY2(ink.left() >= B + 2.5 && ink.right() <= B + 60.5 && ink.bottom() <= bottom && op.fontSize >= 6,
                     qPrintable(QStringLiteral("%1 %2pt").arg(whereIs(device, op.text)).arg(op.fontSize)));
        }
        QCOMPARE(printed < chars, cut);
        QCOMPARE(device.cuts().contains(QStringLiteral("第1回（7.4.3）の現症経過")), cut);
    }

    // A long content with a standard wraps in its column, its lines before the standard's, and
    // keeps apart from the drug price; wide amounts keep to their columns.
    void contentKeptFromAmounts()
    {
        SindansyoChart chart = sagaChart();
        const QString content = QStringLiteral("アミノ酸・ビタミンB群・電解質加総合ビタミン輸液（大容量バッグ製剤・加温投与用）");
        chart.tiryo(0, 2, {"静脈内注射", content, "500mL1袋", "24", "1154080", "1050", "1260"});
        const RecordingPrintDevice device = print(chart, context());
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
        const QRectF price = inkOf(device, "1,154,080");
        QVERIFY(!price.isEmpty());
        QString printed;
        double lastY = 0;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page != 1 || op.xMm() < B + 71 || op.xMm() > B + 73 || op.yMm() < 145 || op.yMm() > 190)
                continue;
            printed += op.text;
            QVERIFY(op.yMm() > lastY);
            lastY = op.yMm();
            QVERIFY2(PaperCheck::inkBoxMm(op).right() <= price.left() - 0.8, qPrintable(whereIs(device, op.text)));
        }
        QVERIFY2(printed.startsWith(content + QStringLiteral("500mL1袋×24")), qPrintable(printed));
        QVERIFY(inkOf(device, "1050").left() >= price.right() + 0.8);
        QVERIFY(inkOf(device, "1260").left() >= inkOf(device, "1050").right() + 0.8);
    }

    // A treatment content of letters without a break point keeps left of the drug price's column
    // (30 letters "W" ran over the price): smaller, cut and named at the legible floor.
    void contentRunKeptFromPrice()
    {
        SindansyoChart chart = sagaChart();
        const QString content = QString("W").repeated(30);
        chart.tiryo(0, 2, {"静脈内注射", content, "", "2", "1234", "60", "0"});
        const RecordingPrintDevice device = print(chart, context());
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
        QString printed;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page != 1 || !op.text.startsWith('W'))
                continue;
            printed += op.text;
            QVERIFY2(PaperCheck::inkBoxMm(op).right() <= B + 61 + 60 - 1, qPrintable(whereIs(device, op.text)));
        }
        QVERIFY(printed.startsWith(QStringLiteral("WWW")));
        QCOMPARE(printed.startsWith(content), device.cuts().isEmpty());
    }

    // Long temperature, pulse and respiration values each keep to their part of the line, 1 mm
    // short of the next (the respiration of the treatment column), in smaller type: "517.8" ran
    // into the pulse and a long respiration over the category.
    void vitalsInTheirParts()
    {
        SindansyoChart chart = sagaChart();
        chart.exam(0, "7.4.3", "T=517.8888 P=12345678 R=1234567", "9:0", "10:30", "食欲廃絶");
        const RecordingPrintDevice device = print(chart, context());
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
        const double ends[] = {B + 61 - 28 - 1, B + 61 - 12.5 - 1, B + 61 + 0.5 - 1};
        const QString values[] = {"517.8888", "12345678", "1234567"};
        for (int i = 0; i < 3; ++i) {
            const QRectF ink = inkOf(device, values[i]);
            QVERIFY2(!ink.isEmpty() && ink.right() <= ends[i] + 0.05, qPrintable(whereIs(device, values[i])));
        }
    }

    // Two wide amounts of one line stay apart: the B points end where their column ends at 319,
    // the A points start 1 mm after it, so "101,350" and "90,550" never read as one figure.
    void widePointsApart()
    {
        SindansyoChart chart = sagaChart();
        chart.block.setCell(3, 4, "101350");
        chart.block.setCell(3, 5, "90550");
        chart.block.setCell(3, 6, "112345");
        chart.block.setCell(3, 7, "101425");
        const RecordingPrintDevice device = print(chart, context());
        for (const auto& [b, a] : {std::pair{"101,350", "90,550"}, std::pair{"112,345", "101,425"}}) {
            const QRectF bInk = inkOf(device, b);
            const QRectF aInk = inkOf(device, a);
            QVERIFY(!bInk.isEmpty() && !aInk.isEmpty());
            QVERIFY2(aInk.left() - bInk.right() >= 0.8, qPrintable(whereIs(device, b) + " " + whereIs(device, a)));
            QVERIFY(bInk.left() >= B + 302.5 + 0.8 && bInk.right() <= B + 319);
            QVERIFY(aInk.right() <= B + 331);
        }
    }

    // The owner's report of 30 full-width characters takes two lines (28 and 2); the cause
    // follows at 123. An onset date beginning with "." leaves the whole date row empty.
    void reportAndDates()
    {
        SindansyoChart chart = sagaChart();
        chart.block.setCell(2, 2, QString(30, QChar(0x3046)));
        chart.block.setCell(0, 4, ".4.2");
        const RecordingPrintDevice device = print(chart, context());
        // Two lines: the type keeps 0.2 mm below the 3.5 mm pitch.
        const double apart = 3.3 * 72 / 25.4;
        PRINT_VERIFY(hasItem(device, QString(28, QChar(0x3046)), 1, apart, PrintAlign::Left, B + 19, 115));
        PRINT_VERIFY(hasItem(device, QString(2, QChar(0x3046)), 1, apart, PrintAlign::Left, B + 19, 118.5));
        PRINT_VERIFY(hasItem(device, "(分娩後)", 1, 10, PrintAlign::Left, B + 19, 123));
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
            QVERIFY2(std::abs(op.yMm() + op.fontSize / 6 - 76.5) > 0.05, qPrintable(op.text));
    }

    // The report's and the cause's lines keep their ink apart: a cause begins with its bracket,
    // which inks past its type, and a line's bracket stood on the next line's quotes.
    void reportAndCauseInkApart()
    {
        SindansyoChart chart = sagaChart();
        chart.block.setCell(2, 2, QStringLiteral("食欲不振（ぽせぼだわよ⑩≒天⑩AAU2ST5XNZP1C）ふごげつれぬパゴ「ヤーフリ」"));
        chart.block.setCell(2, 5, QStringLiteral("プルエタツチむをみなぽせけmkMNぬゆざゃへか㏍Ⅳ㈲性変与夜「「2mFcoぬとくわくむuDQbKk"
                                                 "ンブトケオロ）｡散射んゃぎえぜWeATGd2３廃左食」　ｬｷﾖｺﾘﾒﾂ「％急投"));
        const RecordingPrintDevice device = print(chart, context());
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void refusedEntry()
    {
        sagaChart().write(root);
        RecordingPrintDevice device;
        const auto result = SindansyoSagaProc::print(device, context(), {"H7_00010001_1234_0.sxd", "肺炎", "7.4.3"}, {});
        QCOMPARE(result.refusal, QStringLiteral("印刷できません。"));
        QVERIFY(device.ops.isEmpty());
    }
};

NOLVARI_TEST(SindansyoSagaProcTest)
#include "SindansyoSagaProcTest.moc"
