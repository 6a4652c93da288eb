#include "PaperCheck.h"
#include "PrintFixture.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/print/mie_saga_okinawa/OkinawaSinsatuProc.h"
#include "core/print/mie_saga_okinawa/SindansyoOkinawaProc.h"

#include <QtTest>

namespace {

constexpr double OX = 21, OY = 24;

// The white between two inks: across when they share a line, else down; negative when they
// overlap.
double whiteBetween(const QRectF& a, const QRectF& b)
{
    const double across = std::max(b.left() - a.right(), a.left() - b.right());
    const double down = std::max(b.top() - a.bottom(), a.top() - b.bottom());
    return std::max(across, down);
}

// An episode of three visits: a house call, an injection with standard and quantity, two
// diseases with dates, report and cause, last calving and totals.
SindansyoChart okinawaChart()
{
    SindansyoChart chart;
    const QStringList name = {"Name", "", "第四胃変位", "5-12-0", "7.4.2", "7.4.3", "7.4.20", "7.4.25", "中止", "3"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    const QStringList data1 = {"Data", "", "ケトーシス", "3-4-0", "7.4.5", "7.4.6", "7.4.9", "7.4.10", "", "2",
                               "", "", "R6.6.12"};
    for (int c = 0; c < data1.size(); ++c)
        chart.block.setCell(1, c, data1.at(c));
    chart.block.setCell(2, 2, "食欲不振");
    chart.block.setCell(2, 5, "分娩後");
    const QStringList data3 = {"Data", "", "12345", "200", "890", "782", "983", "875", "9,830"};
    for (int c = 0; c < data3.size(); ++c)
        chart.block.setCell(3, c, data3.at(c));
    chart.exam(0, "7.4.3", "T=39.2 P=84 R=32", "9:0", "10:30", "食欲廃絶");
    chart.tiryo(0, 1, {"往診", "3.5km", "", "", "", "60", "54"});
    chart.tiryo(0, 2, {"静脈内注射", "カルシウム剤", "500ml", "(2)", "320", "60", "36"});
    chart.tiryo(0, 3, {"往診", "同時診療", "", "", "", "9", "9"});
    chart.exam(1, "7.4.4");
    chart.exam(2, "7.4.6");
    return chart;
}

const QString ClinicRow = QStringLiteral(
    "OKC,沖縄県,SiteOkinawaClinic,DoctorName=比嘉太郎,DoctorCode=****,DoctorAd=南風原町字兼城1,"
    "ClinicName=南風原診療所,VetNameSpaced=比 嘉 太 郎");

} // namespace

class SindansyoOkinawaProcTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString root;

    SindansyoPrintContext context() { return sampleContext(Ken::Okinawa); }

    SindansyoPrintRun::Result last;   // what the last print returned
    // shortened, when given, receives what the print had to cut.
    RecordingPrintDevice print(const SindansyoChart& chart, const SindansyoPrintContext& c, int mode = 0,
                               QStringList* shortened = nullptr)
    {
        SindansyoPrintRun::Result result;
        RecordingPrintDevice device = chart.print(
            DataPath::root(), QStringLiteral("H7_00010001_1234_0.sxd"), "7.4.3",
            [&c, mode](RecordingPrintDevice& d, const PrintJobEntry& entry) { return SindansyoOkinawaProc::print(d, c, entry, mode); },
            &result);
        last = result;
        if (shortened)
            *shortened = device.cuts();
        return device;
    }

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    void init()
    {
        TestFixture::resetGlobals();
        DataPath::setRoot(root);
    }

    // The data items of a one-page certificate over the drawn form: text, size, alignment and
    // point in mm on the paper.
    void items_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Moved back into the blank before the dot at 50: it ends there, measured.
        QTest::newRow("birth year") << "30" << 10.0 << PrintAlign::Centre << 68.0 << 61.0;
        QTest::newRow("birth day") << "15" << 10.0 << PrintAlign::Centre << 81.0 << 61.0;
        QTest::newRow("farmer address") << "鳥取県中央市東谷1-2" << 10.0 << PrintAlign::Centre << 76.0 << 29.0;
        QTest::newRow("farmer name") << "山本 一郎" << 12.0 << PrintAlign::Centre << 119.0 << 29.0;
        QTest::newRow("farmer number") << SharedUtil::CodeHenkanProc("00010001") << 9.4 << PrintAlign::Centre << 96.49 << 39.5;
        QTest::newRow("area number") << "01" << 12.0 << PrintAlign::Centre << 40.0 << 39.5;
        QTest::newRow("association number") << "101" << 12.0 << PrintAlign::Centre << 67.0 << 39.5;
        QTest::newRow("animal name and tag") << "はなこ  1234" << 10.0 << PrintAlign::Centre << 55.0 << 69.0;
        QTest::newRow("individual number") << "1012345678" << 7.5 << PrintAlign::Centre << 128.48 << 40.0;
        QTest::newRow("disease 1") << "第四胃変位 5-12-0" << 8.5 << PrintAlign::Left << 38.0 << 79.0;
        QTest::newRow("disease 2") << "ケトーシス 3-4-0" << 8.5 << PrintAlign::Left << 38.0 << 89.0;
        QTest::newRow("exam count") << "3" << 14.0 << PrintAlign::Centre << 93.0 << 79.5;
        QTest::newRow("treatments of disease 2") << "2" << 14.0 << PrintAlign::Centre << 93.0 << 90.0;
        QTest::newRow("onset year") << "7" << 10.0 << PrintAlign::Centre << 35.0 << 98.5;
        QTest::newRow("last-exam day") << "20" << 10.0 << PrintAlign::Centre << 105.0 << 98.5;
        QTest::newRow("outcome day") << "25" << 10.0 << PrintAlign::Centre << 134.0 << 98.5;
        QTest::newRow("disease-2 onset day") << "5" << 10.0 << PrintAlign::Centre << 47.0 << 106.5;
        QTest::newRow("report and cause") << "食欲不振  分娩後" << 9.5 << PrintAlign::Left << 35.0 << 117.0;
        QTest::newRow("calving year as stored") << "R6" << 9.5 << PrintAlign::Centre << 100.0 << 118.5;
        QTest::newRow("calving day") << "12" << 9.5 << PrintAlign::Centre << 116.0 << 118.5;
        QTest::newRow("certificate year") << "7" << 9.5 << PrintAlign::Centre << 106.0 << 147.0;
        QTest::newRow("certificate day") << "20" << 9.5 << PrintAlign::Centre << 126.5 << 147.0;
        // Visit box 0 (top 16).
        QTest::newRow("visit month") << "4" << 10.0 << PrintAlign::Centre << 141.5 << 21.0;
        QTest::newRow("visit day") << "3" << 10.0 << PrintAlign::Centre << 141.5 << 33.0;
        QTest::newRow("temperature") << "39.2" << 8.5 << PrintAlign::Centre << 153.98 << 19.0;
        QTest::newRow("respiration") << "32" << 8.5 << PrintAlign::Centre << 174.0 << 19.0;
        QTest::newRow("course") << "食欲廃絶" << 9.2 << PrintAlign::Left << 147.5 << 24.0;
        QTest::newRow("house-call distance") << "3.5" << 9.5 << PrintAlign::Centre << 195.0 << 19.0;
        QTest::newRow("house-call B") << "60" << 9.5 << PrintAlign::Right << 252.0 << 19.0;
        QTest::newRow("house-call A") << "54" << 9.5 << PrintAlign::Right << 266.0 << 19.0;
        QTest::newRow("category short form") << "静注" << 8.5 << PrintAlign::Left << 183.0 << 24.0;
        QTest::newRow("drug price") << "320" << 9.5 << PrintAlign::Right << 242.0 << 24.0;
        QTest::newRow("row A") << "36" << 9.5 << PrintAlign::Right << 267.0 << 24.0;
        QTest::newRow("content, 21 bytes") << "カルシウム剤:500ml×2" << 8.0 << PrintAlign::Left << 193.0 << 24.0;
        // Totals, last page.
        QTest::newRow("drug-price total") << "12,345" << 10.0 << PrintAlign::Right << 243.2 << 178.5;
        QTest::newRow("A points") << "782" << 10.0 << PrintAlign::Right << 270.0 << 178.5;
        QTest::newRow("B total") << "983" << 10.0 << PrintAlign::Right << 256.0 << 186.0;
        QTest::newRow("fee") << "9,830" << 10.0 << PrintAlign::Right << 268.0 << 193.0;
    }
    void items()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(PrintAlign, align);
        QFETCH(double, x);
        QFETCH(double, y);
        const RecordingPrintDevice device = print(okinawaChart(), context());
        QCOMPARE(device.pageCount(), 2); // one page, then the new page it ends with
        QCOMPARE(device.paper(), PrintDevice::Paper::A4);
        QCOMPARE(device.orientation(), PrintDevice::Orientation::Landscape);
        PRINT_VERIFY(hasItem(device, text, 1, size, align, x, y));
    }

    // The heading keeps white between what it prints: the birth date's parts at their places keep
    // clear of the "・" between them, "※共済責任開始月日" of its cell's right rule at x 95 of the
    // form (116 mm on the paper), and a two-digit visit count of the "回" at its top right.
    void headingApart()
    {
        SindansyoChart chart = okinawaChart();
        chart.kotai[4] = "H30.12.25";
        chart.block.setCell(0, 9, "20");
        chart.block.setCell(1, 9, "20");
        const RecordingPrintDevice device = print(chart, context());
        // The birth date between the rules at 44 and 63: year, dot, month, dot, day.
        const double birthY = inkOf(device, "30").center().y();
        QList<QRectF> date;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            if (op.page == 1 && ink.top() < birthY && ink.bottom() > birthY && ink.left() > OX + 44
                && ink.right() < OX + 64)
                date.append(ink);
        }
        std::sort(date.begin(), date.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        QCOMPARE(date.size(), 5);
        QVERIFY(date.first().left() >= OX + 44 + 0.5 && date.last().right() <= OX + 63 - 0.5);
        for (qsizetype i = 1; i < date.size(); ++i)
            QVERIFY2(date.at(i).left() - date.at(i - 1).right() >= 0.5,
                     qPrintable(QStringLiteral("%1 after %2").arg(date.at(i).left()).arg(date.at(i - 1).right())));
        // The caption in its cell between the rules at 69 and 95.
        const QRectF caption = inkOf(device, "※共済責任開始月日");
        QVERIFY2(caption.left() >= OX + 69 + 0.5 && caption.right() <= OX + 95 - 0.5,
                 qPrintable(QStringLiteral("%1-%2").arg(caption.left()).arg(caption.right())));
        // Each visit count apart from its "回" and above the rule under it (60 and 70).
        for (const double y : {55.0, 65.0}) {
            QRectF count, kai;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                const QRectF ink = PaperCheck::inkBoxMm(op);
                if (op.page == 1 && op.text == "20" && qAbs(ink.center().y() - (OY + y)) < 4)
                    count = ink;
                if (op.page == 1 && op.text == "回" && ink.left() > OX + 70 && qAbs(ink.center().y() - (OY + y - 3)) < 2)
                    kai = ink;
            }
            QVERIFY(!count.isEmpty() && !kai.isEmpty());
            QVERIFY2(whiteBetween(count, kai) >= 0.8 && count.bottom() <= OY + y + 5 - 0.5,
                     qPrintable(QStringLiteral("%1 %2").arg(whereIs(device, "20")).arg(kai.bottom())));
        }
    }

    // The drug-price total and the B points on its line keep white from the column rule between
    // them (223), with a calibration too: "624" and "89,470" never read as "62489,470".
    void totalsApartOfTheirRule_data()
    {
        QTest::addColumn<QString>("hosei");
        QTest::addColumn<QString>("bPoints");
        QTest::newRow("no calibration") << "0/0/1" << "89470";
        QTest::newRow("calibration") << "1.5/-1/1.03" << "89470";
        QTest::newRow("B points as wide as their column") << "0/0/1" << "1089470";
    }
    void totalsApartOfTheirRule()
    {
        QFETCH(QString, hosei);
        QFETCH(QString, bPoints);
        SharedState::get().PrintHosei = TestFixture::printHosei(hosei);
        SindansyoChart chart = okinawaChart();
        chart.block.setCell(3, 2, "624");
        chart.block.setCell(3, 4, bPoints);
        const RecordingPrintDevice device = print(chart, context());
        const QRectF yakka = inkOf(device, "624");
        const QRectF bTen = inkOf(device, KingakuFormatProc(bPoints));
        QVERIFY2(!yakka.isEmpty() && !bTen.isEmpty(), qPrintable(whereIs(device, "624")));
        QVERIFY2(bTen.left() - yakka.right() >= 1.5,
                 qPrintable(QStringLiteral("%1 to %2").arg(yakka.right()).arg(bTen.left())));
    }

    // A house-call distance of four characters, centred where a short one stands, keeps clear of
    // the drawn "往診" at its left and "km" at its right.
    void ousinDistanceApart()
    {
        SindansyoChart chart = okinawaChart();
        chart.tiryo(0, 1, {"往診", "34.5km", "", "", "", "60", "54"});
        const QRectF distance = inkOf(print(chart, context()), "34.5");
        QVERIFY2(distance.left() >= 191.85 && distance.right() <= 201.25,
                 qPrintable(QStringLiteral("%1-%2").arg(distance.left()).arg(distance.right())));
    }

    // Left out: the second house call, the drug-price points, the veterinarian of the registers.
    void itemsLeftOut()
    {
        const RecordingPrintDevice device = print(okinawaChart(), context());
        QVERIFY(!device.findText("往診  同時診療"));
        QVERIFY(!device.findText("200"));
        QVERIFY(!device.findText("佐藤 誠"));
        QVERIFY(!device.findText("鳥取県中央市本町2-5 佐藤家畜診療所"));
    }

    // The choice circles (radius 2): insurance, class, sex, outcome; the heifer class written
    // in the brackets as well.
    void circles_data()
    {
        QTest::addColumn<QString>("tikushu");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("成乳牛") << "成乳牛" << QList<QPointF>{{34, 29}, {52, 48}, {32, 61}, {131, 88.5}};
        QTest::newRow("育成乳牛") << "育成乳牛" << QList<QPointF>{{34, 29}, {55.5, 54}, {32, 61}, {131, 88.5}};
        QTest::newRow("黒毛和種") << "黒毛和種" << QList<QPointF>{{34, 29}, {32, 61}, {131, 88.5}};
    }
    void circles()
    {
        QFETCH(QString, tikushu);
        QFETCH(QList<QPointF>, points);
        SindansyoChart chart = okinawaChart();
        chart.kotai[1] = tikushu;
        const RecordingPrintDevice device = print(chart, context());
        int small = 0;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Circle))
            small += qAbs(op.radius / 56.7 - 2) < 0.01 ? 1 : 0;
        QCOMPARE(small, points.size());
        for (const QPointF& p : points)
            PRINT_VERIFY(hasCircle(device, 1, p.x(), p.y(), 2.0));
        PRINT_COMPARE(hasItem(device, "育成乳牛", 1, 8.2, PrintAlign::Centre, 74, 54), tikushu == "育成乳牛");
    }

    // Pages from the last visit that is dated or has a course text, five a page; the page
    // number; the totals on the last page only.
    void pages_data()
    {
        QTest::addColumn<QString>("visits");   // "d" dated, "c" undated with a course text, "-" neither
        QTest::addColumn<int>("pages");
        QTest::newRow("5") << QString(5, 'd') << 1;
        QTest::newRow("6") << QString(6, 'd') << 2;
        QTest::newRow("1-3 and 12") << "ddd--------d" << 3;
        QTest::newRow("undated 9 with a course") << "dddddd--c" << 2;
        QTest::newRow("20") << QString(20, 'd') << 4;
        QTest::newRow("none") << "--" << 0;
    }
    void pages()
    {
        QFETCH(QString, visits);
        QFETCH(int, pages);
        SindansyoChart chart = okinawaChart();
        for (int j = 0; j < 20; ++j) {
            const QChar v = j < visits.size() ? visits.at(j) : QChar('-');
            chart.exam(j, v == 'd' ? QStringLiteral("7.%1.%2").arg(5 + j / 10).arg(11 + j % 10) : v == 'c' ? ".." : "",
                       "", "", "", v == 'c' ? "経過" : "");
        }
        chart.exam(7, "..");   // no date picked and no course: not counted
        const RecordingPrintDevice device = print(chart, context());
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::NewPage).size(), pages);
        if (pages == 0) {
            QVERIFY(device.ops.isEmpty());
            return;
        }
        for (int p = 1; p <= pages; ++p) {
            PRINT_VERIFY(hasItem(device, "山本 一郎", p, 12, PrintAlign::Centre, 119, 29));
            const QString number = pages == 1 ? QStringLiteral("No.") : QStringLiteral("No. %1/%2").arg(p).arg(pages);
            QVERIFY2(device.findText(number) && device.findText(number)->page == p, qPrintable(number));
            PRINT_COMPARE(hasItem(device, "12,345", p, 10, PrintAlign::Right, 243.2, 178.5), p == pages);
        }
        if (visits == "ddd--------d")
            PRINT_VERIFY(hasItem(device, "12", 3, 10, PrintAlign::Centre, 141.5, 48 + 17));   // visit 12 in box 1 of page 3
    }

    // Mode 1 stages the episode and hands back the identity, and prints nothing; the shared
    // identity is the print start's to set.
    void stagingMode()
    {
        SindansyoPrintContext c = context();
        c.Site = SiteProfile::parseRow(ClinicRow);
        const DoctorInfoData before = SharedState::get().DoctorInfo;
        const RecordingPrintDevice device = print(okinawaChart(), c, 1);
        QVERIFY(device.ops.isEmpty());
        QVERIFY(last.handBack.DoctorInfo);
        QCOMPARE(last.handBack.DoctorInfo->DoctorName, QStringLiteral("比嘉太郎"));
        QCOMPARE(last.handBack.DoctorInfo->DoctorCode, QStringLiteral("****"));
        QCOMPARE(SharedState::get().DoctorInfo.DoctorName, before.DoctorName);
    }

    // The clinic's installation prints its address, name and spaced vet name.
    void clinicIdentity()
    {
        SindansyoPrintContext c = context();
        c.Site = SiteProfile::parseRow(ClinicRow);
        const RecordingPrintDevice device = print(okinawaChart(), c);
        PRINT_VERIFY(hasItem(device, "南風原町字兼城1", 1, 10.5, PrintAlign::Left, 47, 159));
        PRINT_VERIFY(hasItem(device, "南風原診療所", 1, 14, PrintAlign::Left, 66, 165));
        PRINT_VERIFY(hasItem(device, "比 嘉 太 郎", 1, 12.5, PrintAlign::Left, 74, 176));
    }

    // SiteIbarakiClinic leaves the rows' A points out, not the house call's.
    void ibarakiClinicAColumn()
    {
        SindansyoPrintContext c = context();
        c.Site = SiteProfile::parseRow("IBC,沖縄県,SiteIbarakiClinic");
        const RecordingPrintDevice device = print(okinawaChart(), c);
        QVERIFY(!device.findText("36"));
        PRINT_VERIFY(hasItem(device, "54", 1, 9.5, PrintAlign::Right, 266.0, 19));
    }

    // A visit whose treatment lines need more than its box holds prints them at 0.8: rows
    // 3.7 mm apart, smaller sizes; a content too long for its column at the legible floor, in the
    // last row with no room for a second line, is cut to what fits.
    void smallerRows()
    {
        SindansyoChart chart = okinawaChart();
        for (int k = 1; k <= 7; ++k)
            chart.tiryo(1, k, {"皮下注射", QString(12, QChar(0x3042)), "", "", "100", "5", "0"});
        chart.tiryo(1, 7, {"経口", QString(19, QChar(0x3044)), "", "", "100", "5", "0"});
        QStringList shortened;
        const RecordingPrintDevice device = print(chart, context(), 0, &shortened);
        // The content is named by its start, the treatment line by its visit's date and its text.
        const QString content = PrintDevice::cutName(QString(19, QChar(0x3044)));
        QCOMPARE(shortened, (QStringList{content, "第2回（7.4.4）の治療内容" + content}));
        PRINT_VERIFY(hasItem(device, "皮注", 1, 6.8, PrintAlign::Left, 183.0, 48 + 8 + 3.7));
        PRINT_VERIFY(hasItem(device, "100", 1, 7.6, PrintAlign::Right, 242, 48 + 8));
        PRINT_VERIFY(hasItem(device, QString(18, QChar(0x3044)), 1, 6, PrintAlign::Left, 193.0, 48 + 8 + 6 * 3.7));
        QVERIFY(!device.findText(QString(19, QChar(0x3044))));
        // Box 0 keeps its size.
        PRINT_VERIFY(hasItem(device, "静注", 1, 8.5, PrintAlign::Left, 183.0, 24));
    }

    // The content step: L = round(30 / s). A content too long for one line of its column at the
    // legible floor takes two lines in a row made high enough for them (the row's other values
    // in its middle); what still does not fit is cut.
    void contentStep()
    {
        QCOMPARE(OkinawaSinsatuProc::naiyoStyle(1.0f).lineBytes, 30);
        QCOMPARE(OkinawaSinsatuProc::naiyoStyle(0.8f).lineBytes, 37);
        SindansyoChart chart = okinawaChart();
        chart.tiryo(0, 2, {"静脈内注射", QString(50, QChar(0x3046)), "500ml", "2", "320", "60", "36"});
        QStringList shortened;
        const RecordingPrintDevice device = print(chart, context(), 0, &shortened);
        const QString content = PrintDevice::cutName(QString(50, QChar(0x3046)));
        QCOMPARE(shortened, (QStringList{content, "第1回（7.4.3）の治療内容" + content}));
        PRINT_VERIFY(hasItem(device, QString(24, QChar(0x3046)), 1, 6, PrintAlign::Left, 193.0, 23.19));
        PRINT_VERIFY(hasItem(device, QString(24, QChar(0x3046)), 1, 6, PrintAlign::Left, 193.0, 25.51));
        PRINT_VERIFY(hasItem(device, "静注", 1, 8.5, PrintAlign::Left, 183.0, 24.41));
        QVERIFY(!device.findText(QString(3, QChar(0x3046)) + "×2"));
    }

    // A content that leaves out its standard to keep to the lines of its row names its visit:
    // "name:unit×amount" printed as "name×amount" without a word.
    void standardLeftOutNamed()
    {
        SindansyoChart chart = okinawaChart();
        chart.tiryo(0, 2, {"静脈内注射", QString(28, QChar(0x3046)), "500ml", "2", "320", "60", "36"});
        QStringList shortened;
        const RecordingPrintDevice device = print(chart, context(), 0, &shortened);
        bool standard = false;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
            standard = standard || op.text.contains("500ml");
        QVERIFY2(standard || shortened.contains("第1回（7.4.3）の治療内容"), qPrintable(shortened.join(' ')));
    }

    void categoryShortForms()
    {
        QCOMPARE(OkinawaSinsatuProc::bunruiText("筋肉内注射"), QStringLiteral("筋注"));
        QCOMPARE(OkinawaSinsatuProc::bunruiText("点数外入力"), QStringLiteral("点数外"));
        QCOMPARE(OkinawaSinsatuProc::bunruiText("処置"), QStringLiteral("処置"));
    }

    // An unreadable farmer register is no match: the two register numbers stay blank.
    void unreadableRegister()
    {
        TempDataRoot other;
        other.useSample();
        QFile::remove(other.file("set/NameCode.ini"));
        QDir().mkpath(other.file("set/NameCode.ini"));   // a folder where the file should be
        const RecordingPrintDevice device = print(okinawaChart(), context());
        QVERIFY(!device.findText("101"));
        QVERIFY(!device.findText("01"));
        PRINT_VERIFY(hasItem(device, "山本 一郎", 1, 12, PrintAlign::Centre, 119, 29));
    }

    // The association number is an identifier: an eight-digit one prints whole in its cell
    // between the rules at 33 and 51, right of its caption on two lines; one that no legible type
    // fits into the cell is left out and named, never printed in part.
    void associationNumberWhole_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("printed");
        QTest::newRow("eight digits") << "30412587" << true;
        QTest::newRow("twenty digits") << "30412587304125873041" << false;
    }
    void associationNumberWhole()
    {
        QFETCH(QString, number);
        QFETCH(bool, printed);
        TempDataRoot other;
        other.useSample();
        QStringList lines = TestFixture::readCp932(other.file("set/NameCode.ini"));
        QStringList first = lines.value(0).split(',');
        QVERIFY(first.size() > 7);
        first[5] = number;
        lines[0] = first.join(',');
        TestFixture::writeCp932(other.file("set/NameCode.ini"), lines);
        const RecordingPrintDevice device = print(okinawaChart(), context());
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
        QCOMPARE(device.cuts().contains("組合番号" + PrintDevice::cutName(number)), !printed);
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
            QVERIFY2(!number.startsWith(op.text) || op.text.size() < 3 || (printed && op.text == number),
                     qPrintable(whereIs(device, op.text)));
        if (!printed)
            return;
        const QRectF ink = inkOf(device, number);
        QVERIFY2(ink.left() >= OX + 33 + 0.3 && ink.right() <= OX + 51 - 0.3, qPrintable(whereIs(device, number)));
        QVERIFY(ink.left() >= inkOf(device, "組合").right() + 0.8 && ink.left() >= inkOf(device, "番号").right() + 0.8);
    }

    void refusedEntry()
    {
        okinawaChart().write(root);
        RecordingPrintDevice device;
        const auto result =
            SindansyoOkinawaProc::print(device, context(), {"H7_00010001_1234_0.sxd", "肺炎", "7.4.3"}, 0);
        QCOMPARE(result.refusal, QStringLiteral("印刷できません。"));
        QVERIFY(device.ops.isEmpty());
    }
};

NOLVARI_TEST(SindansyoOkinawaProcTest)
#include "SindansyoOkinawaProcTest.moc"
