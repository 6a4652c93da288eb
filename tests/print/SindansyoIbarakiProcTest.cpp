#include "PaperCheck.h"
#include "PrintFixture.h"
#include "PrintItems.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/SiteProfile.h"
#include "core/common/TextFile.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/ibaraki/SindansyoIbarakiProc.h"

#include <QtTest>

using Layout = SindansyoIbarakiProc::Layout;

namespace {

const QString Farm2A = QStringLiteral(
    "IBF2A,茨城県,SiteIbarakiFarm2A,DoctorName1=田中 一郎,DoctorName2=鈴木 二郎,DoctorName3=高橋 三郎,"
    "ClinicLine=北町1-1 北診療所,NewClinicLine=北町1-1 新北診療所,OwnerName=北牧場 第二農場,"
    "OwnerAddress=北町/大字北/1-1,AreaNumber=12,KumiaiNumber=345");

// One episode of three examinations: a house call and an injection on the first, codes, dates,
// report and cause, last calving and totals.
SindansyoChart ibarakiChart()
{
    SindansyoChart chart;
    const QStringList name = {"Name", "", "第四胃変位", "8-1-3", "7.4.2", "7.4.3", "7.4.20", "7.4.25", "治癒", "3",
                              "", "", "", "7･5"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    chart.block.setCell(1, 12, "R6.6.12");
    chart.block.setCell(2, 2, "食欲不振");
    chart.block.setCell(2, 5, "分娩後");
    const QStringList data3 = {"Data", "", "12345", "1234", "890", "782", "2124", "1234", "21,240"};
    for (int c = 0; c < data3.size(); ++c)
        chart.block.setCell(3, c, data3.at(c));
    chart.exam(0, "7.4.3", "T=39.2 P=84 R=32", "", "", "食欲廃絶");
    chart.tiryo(0, 1, {"往診", "3.5km：北町宅より", "", "", "", "60", "54"});
    chart.tiryo(0, 2, {"静脈内注射", "カルシウム剤", "500ml", "1", "320", "60", "36"});
    chart.exam(1, "7.4.4");
    chart.exam(2, "7.4.6");
    return chart;
}

// The accident kind's ring on blank paper: on the drawn title's line (15 mm from the top), with
// the ink of both words of the pair inside it.
bool ringsPair(const RecordingPrintDevice& device, const QString& a, const QString& b)
{
    for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Circle)) {
        if (op.page != 1 || std::abs(op.yMm() - 15) > 0.05)
            continue;
        const double r = op.radius / 56.7;
        bool inside = true;
        for (const QString& word : {a, b}) {
            const QRectF ink = inkOf(device, word);
            for (const QPointF& p : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()})
                inside = inside && !ink.isEmpty() && std::hypot(p.x() - op.xMm(), p.y() - op.yMm()) < r;
        }
        if (inside)
            return true;
    }
    return false;
}

int countAt(const RecordingPrintDevice& device, const QString& text, int page)
{
    int n = 0;
    for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
        n += op.text == text && op.page == page ? 1 : 0;
    return n;
}

} // namespace

class SindansyoIbarakiProcTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString root;

    SindansyoPrintContext context(const QString& row = Farm2A)
    {
        SindansyoPrintContext c = sampleContext(Ken::Ibaraki);
        c.Site = SiteProfile::parseRow(row);
        return c;
    }

    // Printed with the dialog's options, by default the first veterinarian and the clinic line.
    RecordingPrintDevice print(const SindansyoChart& chart, const SindansyoPrintContext& c, Layout layout,
                               QList<TcbLogFile::Kiroku>* log = nullptr, const SindansyoIbarakiOptions& options = {})
    {
        return chart.print(root, QStringLiteral("H7_00010001_1234_0.sxd"), chart.block.cell(0, 5),
                           [this, &c, &options, layout, log](RecordingPrintDevice& d, const PrintJobEntry& entry) {
                               last = SindansyoIbarakiProc::print(d, c, entry, options, layout, log);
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
        TestFixture::writeCp932(root + "/set/DocBunrui.ini", {"指定"});
    }

    // The paper boxes choose the layout; the clinic prints on blank paper only.
    void layoutChoice_data()
    {
        QTest::addColumn<bool>("yousi");
        QTest::addColumn<bool>("hakusi");
        QTest::addColumn<bool>("clinic");
        QTest::addColumn<int>("layout");   // -1 none
        QTest::newRow("old") << false << false << false << int(Layout::Kyu);
        QTest::newRow("old, blank box alone") << false << true << false << int(Layout::Kyu);
        QTest::newRow("new") << true << false << false << int(Layout::New);
        QTest::newRow("blank") << true << true << false << int(Layout::Hakusi);
        QTest::newRow("clinic blank") << true << true << true << int(Layout::Hakusi);
        QTest::newRow("clinic new") << true << false << true << -1;
        QTest::newRow("clinic old") << false << false << true << -1;
    }
    void layoutChoice()
    {
        QFETCH(bool, yousi);
        QFETCH(bool, hakusi);
        QFETCH(bool, clinic);
        QFETCH(int, layout);
        const auto chosen = SindansyoIbarakiProc::chosen(yousi, hakusi, clinic);
        QCOMPARE(chosen ? int(*chosen) : -1, layout);
    }

    // Every text item of a one-page certificate on each layout: text, size, alignment, point (mm).
    void items_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        for (Layout l : {Layout::Kyu, Layout::New, Layout::Hakusi, Layout::New2}) {
            const char* n = l == Layout::Kyu ? "old " : l == Layout::New ? "new " : l == Layout::Hakusi ? "blank " : "variant ";
            const bool hakusi = l == Layout::Hakusi;
            const auto row = [&](const char* item) -> QTestData& { return QTest::newRow((QByteArray(n) + item).constData()) << l; };
            row("owner") << "北牧場 第二農場" << 10.0 << PrintAlign::Right << 270.5 << 34.0;
            row("address 1") << "北町" << 11.0 << PrintAlign::Right << 194.5 << 34.0;
            row("address 3") << "1-1" << 11.0 << PrintAlign::Left << 219.5 << 34.0;
            row("farmer code") << "00010001" << 13.0 << PrintAlign::Left << 92.5 << 34.0;
            row("area") << "12" << 13.0 << PrintAlign::Left << 32.5 << 34.0;
            row("association") << "345" << 13.0 << PrintAlign::Left << 63.5 << 34.0;
            row("vet") << "田中 一郎" << 12.0 << PrintAlign::Left << 182.5 << 165.0;
            row("clinic line") << "北町1-1 北診療所" << 10.0 << PrintAlign::Right << 206.5 << 161.5;
            row("cover year") << "R6" << (l == Layout::Kyu ? 10.0 : 9.5) << PrintAlign::Right << 134.5 << 25.0;
            row("report") << "食欲不振" << 9.0 << PrintAlign::Left << 66.5 << (hakusi ? 69.0 : 68.5);
            row("cause") << "分娩後" << 9.0 << PrintAlign::Left << 164.5 << (hakusi ? 69.0 : 68.5);
            row("disease 1") << "第四胃変位" << 9.0 << PrintAlign::Left << (hakusi ? 27.5 : 28.0) << (hakusi ? 51.5 : 51.0);
            row("code 1") << "08" << 12.0 << PrintAlign::Left << 25.5 << 69.0;
            row("code 3") << "03" << 12.0 << PrintAlign::Left << 47.5 << 69.0;
            row("exam count") << "3" << 13.0 << PrintAlign::Left << 63.5 << 51.0;
            row("onset day") << "2" << 10.0 << PrintAlign::Right << 102.0 << (hakusi ? 51.25 : 51.0);
            // On blank paper at its point in smaller type, clear of the drawn "月" before it.
            row("outcome day") << "25" << (hakusi ? 8.8 : 10.0) << PrintAlign::Right << 198.0 << (hakusi ? 51.25 : 51.0);
            row("calving year") << "6" << 11.0 << PrintAlign::Left << 242.5 << 51.0;
            row("calving day") << "12" << 11.0 << PrintAlign::Left << 264.5 << 51.0;
            row("certificate year") << "7" << 11.0 << PrintAlign::Left << 166.5 << 150.5;
            row("certificate day") << "20" << 11.0 << PrintAlign::Right << 192.5 << 150.5;
            row("drug-price total") << "12,345" << 10.5 << PrintAlign::Right << 238.5 << 153.0;
            // At their points (B points half a millimetre further right on the forms), smaller
            // where the column's rule is near.
            row("B points") << "890" << 10.5 << PrintAlign::Right << (hakusi ? 257.0 : 257.5) << 143.0;
            row("A drug points") << "1,234" << 9.6 << PrintAlign::Right << 270.5 << 153.0;
            row("B fee") << "21,240" << 10.5 << PrintAlign::Right << 250.5 << 167.5;
            row("A fee") << "12,340" << 10.5 << PrintAlign::Right << 269.5 << 167.5;
            row("exam month") << "4" << 10.5 << PrintAlign::Left << 19.0 << 90.5;
            row("exam day, box 2") << "6" << 10.5 << PrintAlign::Left << 20.0 << 157.5;
            row("temperature") << "39.2" << 10.0 << PrintAlign::Left << 31.0 << 84.2;
            if (l != Layout::Kyu)
                row("house call") << "3.5" << 9.0 << PrintAlign::Right << 91.5 << (hakusi ? 83.0 : 84.0);
            row("house-call place") << "(北町より)" << 7.8 << PrintAlign::Right << 101.5 << 86.5;
            row("house-call A") << "54" << 9.0 << PrintAlign::Right << 138.5 << (hakusi ? 83.0 : 84.0);
            // The first row at BY + 9 (the document fee is in box 2).
            row("category") << "静注" << 8.5 << PrintAlign::Left << 63.5 << 90.0;
            row("drug price") << "320" << 9.5 << PrintAlign::Right << 111.5 << 90.0;
            row("content") << "カルシウム剤:500ml" << 8.0 << PrintAlign::Left << 72.5 << 90.0;
            row("course") << "食欲廃絶" << 9.7 << PrintAlign::Left << 26.5 << 89.0;
        }
        // Where the layouts part.
        QTest::newRow("new ear tag") << Layout::New << "1234" << 10.0 << PrintAlign::Left << 158.5 << 41.0;
        QTest::newRow("blank ear tag") << Layout::Hakusi << "1234" << 9.5 << PrintAlign::Left << 45.5 << 15.0;
        QTest::newRow("variant ear tag") << Layout::New2 << "1234" << 10.0 << PrintAlign::Left << 45.5 << 15.0;
        QTest::newRow("old ear tag") << Layout::Kyu << "1234" << 9.5 << PrintAlign::Left << 152.5 << 41.0;
        QTest::newRow("new name") << Layout::New << "はなこ" << 10.0 << PrintAlign::Left << 159.5 << 44.5;
        QTest::newRow("blank name") << Layout::Hakusi << "はなこ" << 9.5 << PrintAlign::Left << 46.5 << 18.5;
        QTest::newRow("old name") << Layout::Kyu << "はなこ" << 9.5 << PrintAlign::Left << 152.5 << 44.5;
        // Ten digits at 10 points pass the cell's end at 152.5: at their point in smaller type.
        QTest::newRow("new number") << Layout::New << "1012345678" << 8.6 << PrintAlign::Left << 133.5 << 34.0;
        QTest::newRow("old number") << Layout::Kyu << "1012345678" << 8.6 << PrintAlign::Left << 133.5 << 34.0;
        QTest::newRow("new birth year") << Layout::New << "H30" << 9.5 << PrintAlign::Right << 122.0 << 42.5;
        QTest::newRow("new birth day") << Layout::New << "15" << 9.5 << PrintAlign::Right << 137.5 << 42.5;
        // At its point, smaller than 9.5 where the drawn "年" follows it.
        QTest::newRow("blank birth year") << Layout::Hakusi << "H30" << 9.2 << PrintAlign::Right << 165.0 << 42.5;
        QTest::newRow("old birth year") << Layout::Kyu << "H30" << 10.0 << PrintAlign::Right << 123.5 << 42.5;
        QTest::newRow("new document fee") << Layout::New << "130" << 9.5 << PrintAlign::Right << 127.0 << 145.0;
        QTest::newRow("old document fee") << Layout::Kyu << "100" << 9.5 << PrintAlign::Right << 127.0 << 145.0;
        QTest::newRow("old document fee A") << Layout::Kyu << "5" << 9.5 << PrintAlign::Right << 140.0 << 145.0;
        QTest::newRow("blank seal") << Layout::Hakusi << "印" << 8.8 << PrintAlign::Left << 208.5 << 167.0;
    }
    void items()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(PrintAlign, align);
        QFETCH(double, x);
        QFETCH(double, y);
        const RecordingPrintDevice device = print(ibarakiChart(), context(), layout);
        QCOMPARE(device.pageCount(), 2);
        QCOMPARE(device.paper(), PrintDevice::Paper::A4);
        QCOMPARE(device.orientation(), PrintDevice::Orientation::Landscape);
        PRINT_VERIFY(hasItem(device, text, 1, size, align, x, y));
    }

    // The circles of one certificate: sex, species, outcome, insurance, 保険関係, title.
    void circles_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<int>("count");   // every circle of the page, the title's included
        // "成乳牛" is circled as "成" on blank paper only; the document fee in the box of the last
        // dated exam (box 2).
        QTest::newRow("new") << Layout::New << QList<QPointF>{{92, 42.5}, {231, 42.5}, {35.5, 25.5}, {64, 25.5}, {67.5, 145}} << 6;
        QTest::newRow("blank") << Layout::Hakusi << QList<QPointF>{{135, 42.5}, {41.5, 43}, {232, 42.5}, {35.5, 25.5}, {64, 25.5}} << 6;
        QTest::newRow("variant") << Layout::New2 << QList<QPointF>{{135, 42.5}, {231, 42.5}, {35.5, 25.5}, {64, 25.5}} << 5;
        QTest::newRow("old") << Layout::Kyu << QList<QPointF>{{92, 42.5}, {232.5, 42.5}, {35.5, 25.5}, {64, 25.5}, {67.5, 145}} << 6;
    }
    void circles()
    {
        QFETCH(Layout, layout);
        QFETCH(QList<QPointF>, points);
        QFETCH(int, count);
        const RecordingPrintDevice device = print(ibarakiChart(), context(), layout);
        for (const QPointF& p : points)
            PRINT_VERIFY(hasCircle(device, 1, p.x(), p.y(), 2.0));
        // On blank paper the ring goes round the drawn title's pair of words, which the title
        // spreads wider than a ring of 5 mm takes, on the title's line; it cuts no word.
        if (layout == Layout::Hakusi) {
            QVERIFY(ringsPair(device, "病", "傷"));
            const QStringList faults = PaperCheck::faults(device);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        } else
            PRINT_VERIFY(hasCircle(device, 1, 121.5, 15, 5.0));
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Circle).size(), count);
    }

    // 法令殺 circles 病傷 in the title and its own outcome at 272; 死亡 circles 死廃 and its outcome
    // per layout; "未" no outcome and no outcome date.
    void outcomes_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("tenki");
        QTest::addColumn<double>("titleX");
        QTest::addColumn<double>("outcomeX");   // 0: no outcome circle
        QTest::newRow("法令殺 new") << Layout::New << "法令殺" << 121.5 << 272.0;
        QTest::newRow("法令殺 blank") << Layout::Hakusi << "法令殺" << 121.5 << 272.0;
        QTest::newRow("死亡 new") << Layout::New << "死亡" << 97.5 << 260.0;
        QTest::newRow("死亡 blank") << Layout::Hakusi << "死亡" << 97.5 << 245.5;
        QTest::newRow("死亡 variant") << Layout::New2 << "死亡" << 97.5 << 242.5;
        QTest::newRow("未") << Layout::New << "未" << 121.5 << 0.0;
    }
    void outcomes()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, tenki);
        QFETCH(double, titleX);
        QFETCH(double, outcomeX);
        SindansyoChart chart = ibarakiChart();
        chart.block.setCell(0, 8, tenki);
        const RecordingPrintDevice device = print(chart, context(), layout);
        if (layout == Layout::Hakusi)
            QVERIFY(titleX == 121.5 ? ringsPair(device, "病", "傷") : ringsPair(device, "死", "廃"));
        else
            PRINT_VERIFY(hasCircle(device, 1, titleX, 15, 5.0));
        if (outcomeX > 0)
            PRINT_VERIFY(hasCircle(device, 1, outcomeX, 42.5, 2.0));
        else
            PRINT_VERIFY(!hasItem(device, "25", 1, 10, PrintAlign::Right, 198, 51));
    }

    // Pages from the last dated exam, six a page; the every-page, first-page and last-page items.
    void pages_data()
    {
        QTest::addColumn<QString>("exams");   // "d" dated, "-" undated
        QTest::addColumn<int>("pages");
        QTest::newRow("6") << QString(6, 'd') << 1;
        QTest::newRow("7") << QString(7, 'd') << 2;
        QTest::newRow("12") << QString(12, 'd') << 2;
        QTest::newRow("13") << QString(13, 'd') << 3;
        QTest::newRow("19") << QString(19, 'd') << 4;
        QTest::newRow("20") << QString(20, 'd') << 4;
        QTest::newRow("1-3 and 8") << "ddd----d" << 2;
        QTest::newRow("none") << "--" << 0;
    }
    void pages()
    {
        QFETCH(QString, exams);
        QFETCH(int, pages);
        SindansyoChart chart = ibarakiChart();
        chart.datedExams(exams);
        const RecordingPrintDevice device = print(chart, context(), Layout::New);
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::NewPage).size(), pages);
        for (int p = 1; p <= pages; ++p) {
            PRINT_VERIFY(hasItem(device, "北牧場 第二農場", p, 10, PrintAlign::Right, 270.5, 34));
            PRINT_COMPARE(hasItem(device, "第四胃変位", p, 9, PrintAlign::Left, 28, 51), p == 1);
            PRINT_COMPARE(hasItem(device, "12,345", p, 10.5, PrintAlign::Right, 238.5, 153), p == pages);
            if (pages > 1)
                PRINT_VERIFY(hasItem(device, QStringLiteral("No-%1/%2").arg(p).arg(pages), p, 13, PrintAlign::Left, 259.5, 16));
        }
        if (pages == 1)
            QCOMPARE(countAt(device, "No-1/1", 1), 0);
        if (exams.size() == 20) {
            // Page 4 holds exams 19 and 20 in boxes 0 and 1.
            PRINT_VERIFY(hasItem(device, "6", 4, 10.5, PrintAlign::Left, 19, 90.5));
            PRINT_VERIFY(hasItem(device, "6", 4, 10.5, PrintAlign::Left, 19, 119.5));
        }
    }

    // Seven exams: the document fee in box 0 of page 2; "文書料無し" leaves it out; on blank paper
    // the last of two "文書" lines gives the points and takes no row.
    void documentFee()
    {
        SindansyoChart chart = ibarakiChart();
        for (int j = 0; j < 7; ++j)
            chart.exam(j, QStringLiteral("7.5.%1").arg(j + 1));
        chart.tiryo(1, 1, {"文書", "診断書", "", "", "", "100", "5"});
        chart.tiryo(6, 1, {"文書", "診断書", "", "", "", "130", "6"});
        chart.tiryo(6, 2, {"皮下注射", "ビタミン剤", "", "", "", "20", "10"});
        RecordingPrintDevice device = print(chart, context(), Layout::New);
        PRINT_VERIFY(hasItem(device, "130", 2, 9.5, PrintAlign::Right, 127, 87));
        PRINT_VERIFY(hasItem(device, "5", 2, 9.5, PrintAlign::Right, 140, 87));
        PRINT_VERIFY(hasCircle(device, 2, 67.5, 87, 2.0));
        PRINT_VERIFY(hasItem(device, "文書", 2, 8.5, PrintAlign::Left, 63.5, 90.5));   // a row on the new form
        SindansyoPrintContext c = context();
        c.BunsyoCh = 1;
        device = print(chart, c, Layout::New);
        QCOMPARE(countAt(device, "130", 2), 1);   // the treatment row's points only
        PRINT_VERIFY(!hasCircle(device, 2, 67.5, 87, 2.0));
        device = print(chart, context(), Layout::Hakusi);
        PRINT_VERIFY(hasItem(device, "130", 2, 9.5, PrintAlign::Right, 127, 86));
        PRINT_VERIFY(hasItem(device, "6", 2, 9.5, PrintAlign::Right, 140, 86));
        PRINT_VERIFY(hasItem(device, "皮注", 2, 8.5, PrintAlign::Left, 63.5, 90.5));  // the row after "文書" moves up
        // No row (the form draws its own small captions), and the ring round the caption of box 0.
        QVERIFY(std::none_of(device.ops.begin(), device.ops.end(), [](const RecordingPrintDevice::Op& op) {
            return op.page == 2 && op.text == "文書" && op.fontSize > 7;
        }));
        PRINT_VERIFY(hasCircle(device, 2, 16.5 + 51.25, 21 + 59.5 + 5.5, 2.4));
    }

    // Disease codes: one code at y 69, two at 67 and 71; a disease-1 code that is not three
    // parts prints nothing of it; the clinic prints none.
    void codes_data()
    {
        QTest::addColumn<QString>("code1");
        QTest::addColumn<QString>("code2");
        QTest::addColumn<QStringList>("expected");   // text@y
        QTest::newRow("one") << "8-1-3" << "" << QStringList{"08@69", "01@69", "03@69"};
        QTest::newRow("two") << "8-1-3" << "1-2-10" << QStringList{"08@67", "03@67", "01@71", "10@71"};
        QTest::newRow("first of two parts") << "8-1" << "1-2-3" << QStringList{"01@71", "03@71"};
        QTest::newRow("first empty") << "" << "1-2-3" << QStringList{};
    }
    void codes()
    {
        QFETCH(QString, code1);
        QFETCH(QString, code2);
        QFETCH(QStringList, expected);
        SindansyoChart chart = ibarakiChart();
        chart.block.setCell(0, 3, code1);
        chart.block.setCell(1, 3, code2);
        const RecordingPrintDevice device = print(chart, context(), Layout::New);
        const double xs[] = {25.5, 36.5, 47.5};
        int printed = 0;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            for (double x : xs)
                printed += std::abs(itemPointMm(op, PrintAlign::Left).x() - x) < 0.05 && op.fontSize == 12 ? 1 : 0;
        }
        int wanted = 0;
        for (const QString& e : expected) {
            const QString text = e.section('@', 0, 0);
            const double y = e.section('@', 1).toDouble();
            bool found = false;
            for (double x : xs)
                found = found || hasItem(device, text, 1, 12, PrintAlign::Left, x, y);
            QVERIFY2(found, qPrintable(itemsOf(device, text, PrintAlign::Left)));
        }
        wanted = code1.isEmpty() ? 0 : (code1.count('-') == 2 ? 3 : 0) + (code2.isEmpty() ? 0 : 3);
        QCOMPARE(printed, wanted);
    }

    // DateCh swaps the two last-exam dates.
    void dateChSwap()
    {
        SindansyoChart chart = ibarakiChart();
        const QStringList d1 = {"", "", "肺炎", "1-2-3", "7.4.5", "7.4.6", "7.4.28"};
        for (int c = 2; c < d1.size(); ++c)
            chart.block.setCell(1, c, d1.at(c));
        SindansyoPrintContext c = context();
        c.DateCh = 1;
        const RecordingPrintDevice device = print(chart, c, Layout::New);
        PRINT_VERIFY(hasItem(device, "28", 1, 10, PrintAlign::Right, 166, 51));
        PRINT_VERIFY(hasItem(device, "20", 1, 10, PrintAlign::Right, 166, 60));
    }

    // The coat colour as stored: B, BW, WB, empty; " B" and others draw no mark.
    void coatColor_data()
    {
        QTest::addColumn<QString>("keiro");
        QTest::addColumn<double>("x");
        QTest::newRow("B") << "B" << 194.5;
        QTest::newRow("BW") << "BW" << 196.7;
        QTest::newRow("WB") << "WB" << 199.0;
        QTest::newRow("empty") << "" << 196.7;
        QTest::newRow("blank B") << " B" << 0.0;
    }
    void coatColor()
    {
        QFETCH(QString, keiro);
        QFETCH(double, x);
        SindansyoChart chart = ibarakiChart();
        chart.kotai[11] = keiro;
        const RecordingPrintDevice device = print(chart, context(), Layout::New);
        int marks = 0;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Circle))
            marks += std::abs(op.yMm() - 42.5) < 0.05 && op.xMm() > 190 && op.xMm() < 200 ? 1 : 0;
        QCOMPARE(marks, x > 0 ? 1 : 0);
        if (x > 0)
            PRINT_VERIFY(hasCircle(device, 1, x, 42.5, 2.0));
    }

    // An insurance type or 保険関係 value that names no choice draws no mark.
    void unknownChoicesNoMark()
    {
        SindansyoChart chart = ibarakiChart();
        chart.kotai[8] = "他";
        TestFixture::writeCp932(root + "/set/DocBunrui.ini", {"不明"});
        const RecordingPrintDevice device = print(chart, context(), Layout::New);
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Circle))
            QVERIFY(std::abs(op.yMm() - 25.5) > 0.05);
    }

    // The course text: 65 characters at 9.7 pt and 11 a line from BY + 8, 66 at 8 pt and 13 a
    // line from BY + 7.
    void courseLength()
    {
        for (int n : {65, 66}) {
            SindansyoChart chart = ibarakiChart();
            chart.block.setCell(SindansyoEpisode::sinsatuRow(0) + 1, 2, QString(n, QChar(u'あ')));
            const RecordingPrintDevice device = print(chart, context(), Layout::New);
            if (n == 65)
                PRINT_VERIFY(hasItem(device, QString(11, QChar(u'あ')), 1, 9.7, PrintAlign::Left, 26.5, 89));
            else
                PRINT_VERIFY(hasItem(device, QString(13, QChar(u'あ')), 1, 8, PrintAlign::Left, 26.5, 88));
        }
    }

    // The course text ends a field's gap before the column's rule at 47 mm from the box (63.5 on
    // the page), where the treatment's category starts: a run without a break point fills its
    // lines up to there and no further.
    void courseBeforeCategory()
    {
        SindansyoChart chart = ibarakiChart();
        chart.block.setCell(SindansyoEpisode::sinsatuRow(0) + 1, 2, QStringLiteral("⑦㍼EHMAA9VTN5JMｲﾉﾛｬｱｾﾌ候WWMM"));
        for (Layout layout : {Layout::Kyu, Layout::New}) {
            const RecordingPrintDevice device = print(chart, context(), layout);
            int lines = 0;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                if (op.page != 1 || std::abs(itemPointMm(op, PrintAlign::Left).x() - 26.5) > 0.05 || op.yMm() > 110)
                    continue;
                ++lines;
                QVERIFY2(PaperCheck::inkBoxMm(op).right() <= 63.5 - 0.8 + 0.01,
                         qPrintable(itemsOf(device, op.text)));
            }
            QVERIFY(lines >= 2);
        }
    }

    // House calls: "同時診療" only the mark; a content without "k" prints nothing, nor does a
    // later house-call line. The old form's row holds the place and the points, no distance.
    void houseCall()
    {
        const RecordingPrintDevice old = print(ibarakiChart(), context(), Layout::Kyu);
        QCOMPARE(countAt(old, "3.5", 1), 0);
        PRINT_VERIFY(hasItem(old, "(北町より)", 1, 7.8, PrintAlign::Right, 101.5, 86.5));
        PRINT_VERIFY(hasItem(old, "60", 1, 9, PrintAlign::Right, 124.5, 84));
        PRINT_VERIFY(hasItem(old, "54", 1, 9, PrintAlign::Right, 138.5, 84));
        SindansyoChart chart = ibarakiChart();
        chart.tiryo(0, 1, {"往診", "同時診療", "", "", "", "60", "54"});
        RecordingPrintDevice device = print(chart, context(), Layout::New);
        PRINT_VERIFY(hasItem(device, "同時診療", 1, 9, PrintAlign::Right, 93.5, 84));
        QCOMPARE(countAt(device, "54", 1), 0);
        chart.tiryo(0, 1, {"往診", "3.5ｍ", "", "", "", "60", "54"});
        chart.tiryo(0, 3, {"往診", "4km", "", "", "", "70", "64"});
        device = print(chart, context(), Layout::New);
        QCOMPARE(countAt(device, "3.5ｍ", 1) + countAt(device, "64", 1), 0);
        PRINT_VERIFY(!hasItem(device, "4", 1, 9, PrintAlign::Right, 91.5, 84));
    }

    // The place a house call came from ends at its point on the price column's rule at 85 mm
    // from the box (101.5 mm on the page) and keeps right of the ring round "文書" and of the
    // dotted rule at 55.5 (72 mm), smaller where long, cut and named at the floor; the blank
    // paper reads cleanly.
    void houseCallPlace_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "北町" << false;
        QTest::newRow("a company") << "農事組合法人 東谷上新田高原第二酪農生産牧場" << true;
    }
    void houseCallPlace()
    {
        QFETCH(QString, place);
        QFETCH(bool, cut);
        SindansyoChart chart = ibarakiChart();
        chart.tiryo(0, 1, {"往診", "3.5km：" + place + "宅より", "", "", "", "60", "54"});
        const RecordingPrintDevice device = print(chart, context(), Layout::Hakusi);
        const QString shown = "(" + QString(place).remove(' ') + "より)";
        const QList<RecordingPrintDevice::Op> texts = device.ofKind(RecordingPrintDevice::Kind::Text);
        const auto op = std::find_if(texts.begin(), texts.end(),
                                     [&](const auto& o) { return o.page == 1 && o.text.startsWith("(" + place.left(2)); });
        QVERIFY(op != texts.end());
        const QRectF ink = PaperCheck::inkBoxMm(*op);
        QVERIFY2(ink.left() >= 72.3 && ink.right() <= 101.5, qPrintable(itemsOf(device, op->text)));
        QCOMPARE(op->text == shown, !cut);
        QCOMPARE(device.cuts(), cut ? QStringList{PrintDevice::cutName(shown)} : QStringList());
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Blank paper: eleven counted lines in box 0 set the rows at 0.8 of their type, ten keep
    // 1.0; either way the six rows keep inside box 0 (which ends at 110 mm), each row's line at
    // least the type's height and the gap of wrapped lines below the one above.
    void blankPaperScale()
    {
        for (int lines : {10, 11}) {
            SindansyoChart chart = ibarakiChart();
            for (int k = 1; k <= 6; ++k) {
                const QString content = k <= lines - 6 ? QString(12, QChar(u'薬')) : QString(2, QChar(u'薬'));
                chart.tiryo(0, k, {"投薬", content, "", "", "100", "10", "5"});
            }
            const RecordingPrintDevice device = print(chart, context(), Layout::Hakusi);
            QList<RecordingPrintDevice::Op> rows;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                if (op.page == 1 && op.text == "投薬")
                    rows.append(op);
            }
            QCOMPARE(rows.size(), 6);
            QVERIFY(rows.first().fontSize <= 8.5 * (lines == 11 ? 0.8 : 1.0) + 0.01);
            for (int i = 1; i < rows.size(); ++i)
                QVERIFY2(rows.at(i).yMm() - rows.at(i - 1).yMm() >= MojiSlot::apartPitch(float(rows.at(i).fontSize)) - 0.05,
                         qPrintable(itemsOf(device, "投薬")));
            QVERIFY2(rows.last().yMm() + rows.last().fontSize * 25.4 / 72 <= 110, qPrintable(itemsOf(device, "投薬")));
        }
    }

    // Seven treatment rows of three-line contents do not fit box 0 even in the smallest type: the
    // rows that would pass the box's end (110 mm) are left out, and the certificate names the
    // visit whose treatment was shortened.
    void cutRowsNamed()
    {
        SindansyoChart chart = ibarakiChart();
        for (int k = 1; k <= 7; ++k)
            chart.tiryo(0, k, {"点滴注射", QString(40, QChar(u'薬')), "", "", "100", "10", "5"});
        const QString fileName = QStringLiteral("H7_00010001_1234_0.sxd");
        chart.write(root, fileName);
        RecordingPrintDevice device;
        const auto result = SindansyoIbarakiProc::print(device, context(), {fileName, chart.block.cell(0, 2), chart.block.cell(0, 5)},
                                                        {}, Layout::New);
        // Each content cut after its third line, and the rows left out: all are named by the one
        // text the seven rows share.
        QCOMPARE(device.cuts(), (QStringList{"第1回（7.4.3）の治療内容" + PrintDevice::cutName(QString(40, QChar(u'薬')))}));
        int rows = 0;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page != 1 || op.xMm() < 63 || op.xMm() > 140 || op.yMm() < 86 || op.yMm() > 120)
                continue;
            QVERIFY2(op.yMm() + op.fontSize * 25.4 / 72 <= 110, qPrintable(op.text));
            rows += op.text == "点滴注" ? 1 : 0;
        }
        QVERIFY(rows >= 1 && rows < 7);
        // A report of three lines' length fits its two lines at no type: cut and named.
        chart = ibarakiChart();
        chart.block.setCell(2, 2, QString(90, QChar(u'痛')));
        chart.write(root, fileName);
        RecordingPrintDevice reportDevice;
        SindansyoIbarakiProc::print(reportDevice, context(), {fileName, chart.block.cell(0, 2), chart.block.cell(0, 5)}, {},
                                    Layout::Hakusi);
        QCOMPARE(reportDevice.cuts(), QStringList{"稟告"});
        // The sample's episode fits: nothing named.
        chart = ibarakiChart();
        chart.write(root, fileName);
        RecordingPrintDevice sampleDevice;
        SindansyoIbarakiProc::print(sampleDevice, context(), {fileName, chart.block.cell(0, 2), chart.block.cell(0, 5)}, {},
                                    Layout::New);
        QVERIFY(sampleDevice.cuts().isEmpty());
    }

    // The farm group's certificate gives its log record with the veterinarian printed; the
    // ranch's does not; a certificate of no page neither.
    void logEntries()
    {
        QList<TcbLogFile::Kiroku> log;
        const SindansyoPrintContext c = context();
        const SindansyoIbarakiOptions third = {.nameCh = true, .option1 = 2};
        SharedState::get().Hand.IbaragiDocNameOut = QStringLiteral("前の獣医");
        const RecordingPrintDevice device = print(ibarakiChart(), c, Layout::Hakusi, &log, third);
        PRINT_VERIFY(hasItem(device, "高橋 三郎", 1, 12, PrintAlign::Left, 182.5, 165));
        PRINT_VERIFY(hasItem(device, "北町1-1 新北診療所", 1, 10, PrintAlign::Right, 206.5, 161.5));
        // The name printed is handed back for the chart editor; the shared value is the dialog's to set.
        QCOMPARE(last.handBack.IbaragiDocNameOut, std::optional<QString>(QStringLiteral("高橋 三郎")));
        QCOMPARE(SharedState::get().Hand.IbaragiDocNameOut, QStringLiteral("前の獣医"));
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).month, QStringLiteral("7･5"));
        QCOMPARE(log.at(0).line, QStringLiteral("はなこ'1012345678'1234'第四胃変位'8-1-3'7.4.3'7.4.20'7.4.25'12345'"
                                                  "21,240'2124'1234'3'高橋 三郎'7･5'7.4.2'治癒"));
        SindansyoChart undated = ibarakiChart();
        for (int j = 0; j < 3; ++j)
            undated.exam(j, QString());
        print(undated, c, Layout::Hakusi, &log, third);
        QCOMPARE(log.size(), 1);
        print(ibarakiChart(), context("IBR,茨城県,SiteIbarakiRanch,DoctorName=牧 太郎,ClinicLine=牧場診療所"),
              Layout::New, &log);
        QCOMPARE(log.size(), 1);
    }

    // SiteIbarakiFarm2B prints the veterinarians of its own row.
    void farm2bOwnSet()
    {
        const RecordingPrintDevice device = print(
            ibarakiChart(), context("IBF2B,茨城県,SiteIbarakiFarm2B,DoctorName1=山田 花子,ClinicLine=南診療所"), Layout::New);
        PRINT_VERIFY(hasItem(device, "山田 花子", 1, 12, PrintAlign::Left, 182.5, 165));
    }

    // Another site: the register's area and association by district and name compared apart;
    // "A" + "BC" does not match "AB" + "C".
    void registerLookup()
    {
        const QString path = root + "/set/NameCode.ini";
        TestFixture::writeCp932(path, {"東,谷山本 一郎,,,,77,,88", "東谷, 山本 一郎 ,,,,55,,66"});
        const RecordingPrintDevice device = print(ibarakiChart(), context("OTHER,茨城県"), Layout::New);
        PRINT_VERIFY(hasItem(device, "66", 1, 12, PrintAlign::Left, 32.5, 34));
        PRINT_VERIFY(hasItem(device, "55", 1, 12, PrintAlign::Left, 63.5, 34));
        QCOMPARE(countAt(device, "88", 1), 0);
    }

    // The clinic: the chart's farmer with its address from the register form, no codes, no
    // title, no A column.
    void clinic()
    {
        SindansyoChart chart = ibarakiChart();
        chart.nouka[4] = "茨城県／南町／２－３";
        const RecordingPrintDevice device = print(
            chart, context("IBC,茨城県,SiteIbarakiClinic,NameFragment1=山本,NameFragment2=一郎,SubstituteName=山本牧場"),
            Layout::Hakusi);
        PRINT_VERIFY(hasItem(device, "山本牧場", 1, 11, PrintAlign::Right, 270.5, 34));
        PRINT_VERIFY(hasItem(device, "茨城県", 1, 11, PrintAlign::Right, 194.5, 34));
        PRINT_VERIFY(hasItem(device, "南町", 1, 11, PrintAlign::Right, 213.5, 34));
        PRINT_VERIFY(hasItem(device, "2-3", 1, 11, PrintAlign::Left, 219.5, 34));
        // The name in the name box above the frame (at 159.5, 42.5 it lay over the birth date).
        PRINT_VERIFY(hasItem(device, "はなこ", 1, 12, PrintAlign::Left, 46.5, 16.5));
        QCOMPARE(countAt(device, "08", 1), 0);
        QVERIFY(!ringsPair(device, "病", "傷"));
        QCOMPARE(countAt(device, "12,340", 1) + countAt(device, "36", 1) + countAt(device, "54", 1), 0);
    }

    // SiteOkayamaFarm on blank paper: its own identity, town and premium-expiry date; no
    // insurance marks; the "嘱託" mark.
    void okayama()
    {
        SindansyoPrintContext c = context("OKF,茨城県,SiteOkayamaFarm,DoctorName=岡 次郎,ClinicLine=岡山牧場診療所,"
                                          "FarmerCode=99990001,Town=岡山町,Street=1-2,OwnerLine=岡山牧場 岡 一");
        const RecordingPrintDevice device = print(ibarakiChart(), c, Layout::Hakusi, nullptr, {.kText = {"8", "3", "31"}});
        PRINT_VERIFY(hasItem(device, "岡 次郎", 1, 12, PrintAlign::Left, 182.5, 165));
        PRINT_VERIFY(hasItem(device, "岡山牧場診療所", 1, 8, PrintAlign::Right, 206.5, 161.5));
        PRINT_VERIFY(hasCircle(device, 1, 162.5, 165.5, 2.0));
        PRINT_VERIFY(hasItem(device, "岡山町", 1, 10, PrintAlign::Left, 184.5, 34));
        PRINT_VERIFY(hasItem(device, "99990001", 1, 13, PrintAlign::Left, 92.5, 34));
        // At its point, smaller than 9.5 where the drawn "月" before it leaves less room.
        PRINT_VERIFY(hasItem(device, "31", 1, 6.3, PrintAlign::Right, 197.5, 25));
        PRINT_VERIFY(!hasCircle(device, 1, 35.5, 25.5, 2.0));
        PRINT_VERIFY(!hasCircle(device, 1, 64, 25.5, 2.0));
        QVERIFY(device.findText("家"));
        QVERIFY(!device.findText("共済関係"));
        // A four-digit year and two-digit month keep inside their blanks of the drawn date.
        const RecordingPrintDevice wide = print(ibarakiChart(), c, Layout::Hakusi, nullptr, {.kText = {"2025", "12", "31"}});
        QVERIFY(wide.findText("2025"));
        const QStringList faults = PaperCheck::faults(wide);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Values longer than their cells keep inside them on every layout: the animal's name up to
    // the box above the frame on blank paper and before the coat-colour choices on the forms
    // (fitted, cut and named at the floor), the ear tag whole, six-digit points between their
    // column's rule and the next; the clinic farmer's long name and address share the line after
    // "町/村" a field gap apart, the veterinarian's long name before the seal's "印". Blank paper,
    // whose form this program draws, reads cleanly.
    void longValuesKeepTheirCells_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("site");
        QTest::addColumn<double>("nameLeft");
        QTest::addColumn<double>("nameRight");
        QTest::addColumn<bool>("nameCut");
        QTest::newRow("old form") << Layout::Kyu << Farm2A << 152.5 << 194.5 << true;
        QTest::newRow("new form") << Layout::New << Farm2A << 159.5 << 192.5 << true;
        QTest::newRow("blank paper") << Layout::Hakusi << Farm2A << 43.5 << 88.5 << false;
        QTest::newRow("clinic, blank paper")
            << Layout::Hakusi << QStringLiteral("IBC,茨城県,SiteIbarakiClinic") << 43.5 << 88.5 << false;
    }
    void longValuesKeepTheirCells()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, site);
        QFETCH(double, nameLeft);
        QFETCH(double, nameRight);
        QFETCH(bool, nameCut);
        const QString name = QStringLiteral("ファームサイドミルキーローズプリンセスエリザベス");
        SindansyoChart chart = ibarakiChart();
        chart.kotai[6] = name + QStringLiteral(":1384620957");
        chart.kotai[10] = QStringLiteral("1384620957");
        chart.nouka[2] = QStringLiteral("農事組合法人 東谷上新田高原第二酪農生産牧場");
        chart.nouka[4] = QStringLiteral("茨城県／南町／東谷上新田字西ノ谷1234番地5");
        for (int f : {3, 4, 5})
            chart.block.setCell(3, f, QStringLiteral("101791"));
        SindansyoPrintContext c = context(site);
        c.DoctorInfo.DoctorName = QStringLiteral("長谷川 三郎左衛門之助");
        const RecordingPrintDevice device = print(chart, c, layout);
        const auto inkOf = [&](const QString& start) {
            QList<QRectF> inks;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
                if (op.page == 1 && !op.text.isEmpty() && op.text.startsWith(start))
                    inks.append(PaperCheck::inkBoxMm(op));
            return inks;
        };
        const QList<QRectF> names = inkOf(name.left(7));
        QCOMPARE(names.size(), 1);
        QVERIFY2(names.at(0).left() >= nameLeft && names.at(0).right() <= nameRight, qPrintable(itemsOf(device, name.left(7))));
        QCOMPARE(device.cuts().join(' ').contains(PrintDevice::cutName(name)), nameCut);
        // The ear tag, and on the forms and for the clinic the individual number, whole.
        QCOMPARE(countAt(device, "1384620957", 1), layout == Layout::Hakusi ? 1 : 2);
        // The B column from 246.5 to 261 mm, the A column to the frame at 275.5.
        const QList<QRectF> points = inkOf(QStringLiteral("101,791"));
        QVERIFY(!points.isEmpty());
        for (const QRectF& ink : points)
            QVERIFY2((ink.left() > 246.5 && ink.right() < 261) || (ink.left() > 261 && ink.right() < 275.5),
                     qPrintable(itemsOf(device, "101,791")));
        if (layout == Layout::Hakusi) {
            const QStringList faults = PaperCheck::faults(device);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        }
        if (site != Farm2A) {
            const QList<QRectF> owner = inkOf(chart.nouka.at(2).left(6));
            const QList<QRectF> last = inkOf(QStringLiteral("東谷上新田"));
            QCOMPARE(owner.size() + last.size(), 2);
            QVERIFY(last.at(0).left() > 217.8 && last.at(0).right() + 0.8 <= owner.at(0).left());
            QVERIFY(owner.at(0).right() < 275.5);
            // The veterinarian the dialog loaded, before the seal's "印" at 208.5.
            const QList<QRectF> doctor = inkOf(QStringLiteral("長谷川"));
            QCOMPARE(doctor.size(), 1);
            QVERIFY(doctor.at(0).left() >= 182.3 && doctor.at(0).right() <= 207.7);
        }
    }

    // An identifier that its cell cannot hold whole at the smallest type is left out and named
    // after its field, never cut: SiteOkayamaFarm's association number after the drawn "000" (a
    // number of three digits fits there), the individual number on the new form.
    void identifiersWholeOrNamed_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("association");
        QTest::addColumn<QString>("meigou");
        QTest::addColumn<QRectF>("cell");
        QTest::addColumn<QStringList>("printed");   // the texts in the cell, in order
        QTest::addColumn<QString>("named");
        const QString okayama = QStringLiteral("OKF,茨城県,SiteOkayamaFarm,FarmerCode=99990001");
        const QRectF kumiai(60, 29.5, 14.5, 9);
        const QRectF kotai(133.3, 29.5, 19, 9);
        const QString longNumber = QString("1234567890").repeated(4);
        QTest::newRow("okayama, three digits")
            << okayama << Layout::Hakusi << "101" << "はなこ:1012345678" << kumiai << QStringList{"000", "101"} << "";
        QTest::newRow("okayama, eight digits") << okayama << Layout::Hakusi << "30412587" << "はなこ:1012345678" << kumiai
                                               << QStringList{"000"} << "組合等番号「30412587」";
        QTest::newRow("individual number") << "OTHER,茨城県" << Layout::New << "55" << "はなこ:1012345678" << kotai
                                           << QStringList{"1012345678"} << "";
        QTest::newRow("individual number too long") << "OTHER,茨城県" << Layout::New << "55" << "はなこ:" + longNumber
                                                    << kotai << QStringList() << "個体番号" + PrintDevice::cutName(longNumber);
    }
    void identifiersWholeOrNamed()
    {
        QFETCH(QString, site);
        QFETCH(Layout, layout);
        QFETCH(QString, association);
        QFETCH(QString, meigou);
        QFETCH(QRectF, cell);
        QFETCH(QStringList, printed);
        QFETCH(QString, named);
        TestFixture::writeCp932(root + "/set/NameCode.ini", {"東谷,山本 一郎,,,," + association + ",,66"});
        SindansyoChart chart = ibarakiChart();
        chart.kotai[6] = meigou;
        const RecordingPrintDevice device = print(chart, context(site), layout);
        QStringList inCell;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            if (op.page == 1 && !ink.isEmpty() && cell.contains(ink.center())) {
                QVERIFY2(cell.contains(ink), qPrintable(op.text));
                inCell.append(op.text);
            }
        }
        QCOMPARE(inCell, printed);
        QCOMPARE(device.cuts(), named.isEmpty() ? QStringList() : QStringList{named});
        if (layout == Layout::Hakusi) {
            const QStringList faults = PaperCheck::faults(device);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        }
    }

    // Picture cell 1 holding only "4", "6" or "9" is drawn as strokes (a digit box's alignment), on every
    // layout, the old form included; other cells print as text.
    void strokeDigits()
    {
        for (const QString digit : {"4", "6", "9"}) {
            SindansyoChart chart = ibarakiChart();
            chart.block.setCell(SindansyoEpisode::sinsatuRow(0) + 8, 2, "0:0:" + digit + ":" + digit + ":");
            const RecordingPrintDevice device = print(chart, context(), Layout::Kyu);
            int strokes = 0;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Line))
                strokes += op.lineWidth == 10 ? 1 : 0;
            QVERIFY(strokes > 0);
            PRINT_VERIFY(hasItem(device, digit, 1, 9, PrintAlign::Left, 27.5, 106.5));   // cell 2 as text
            PRINT_VERIFY(!hasItem(device, digit, 1, 9, PrintAlign::DigitBox, 39.5, 94.5));
        }
    }

    // A start of cover in Heisei prints R1, 5, 1 on blank paper (as the form expects), as stored
    // elsewhere.
    void heiseiCover()
    {
        SindansyoChart chart = ibarakiChart();
        chart.kotai[15] = "H30.4.1";
        PRINT_VERIFY(hasItem(print(chart, context(), Layout::Hakusi), "R1", 1, 9.5, PrintAlign::Right, 134.5, 25));
        PRINT_VERIFY(hasItem(print(chart, context(), Layout::New), "H30", 1, 9.5, PrintAlign::Right, 134.5, 25));
    }

    // The treatment text of box 0's first row at x 72.5 per layout (the house call's place above
    // it): the standard kept while three lines hold the name with it, left out and named where
    // they do not (on blank paper at 0.8, lines of 24 bytes keep inside the column at the smallest
    // type); three lines at most, a longer text cut after the third with "…" and named. One line
    // at the row's line (90 mm); more lines in the Part's size or smaller, never below the floor,
    // the type's height and the gap of wrapped lines apart, clear of the house call's place above.
    void treatmentText_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("small");             // box 0 filled to 11 counted lines (blank paper)
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("size");            // the Part's size for that many lines
        QTest::addColumn<QString>("named");          // what the message of cuts names
        const QString k9 = QString(9, QChar(u'薬'));
        const QString k11 = QString(11, QChar(u'薬'));
        const QString k12 = QString(12, QChar(u'薬'));
        const QString k20 = QString(20, QChar(u'薬'));
        const QString ten = QString(10, QChar(u'剤'));
        const QString visit = QStringLiteral("第1回（7.4.3）の治療内容");
        QTest::newRow("one line") << Layout::New << QString(8, QChar(u'薬')) << "" << "" << false
                                  << QStringList{QString(8, QChar(u'薬'))} << 8.5 << "";
        QTest::newRow("new, 43 bytes keep") << Layout::New << k20 << "ab" << "" << false << QStringList{k11, k9 + ":ab"} << 7.7 << "";
        QTest::newRow("new, 44 bytes keep") << Layout::New << k20 << "abc" << "" << false << QStringList{k11, k9 + ":abc"} << 7.7 << "";
        QTest::newRow("old, 44 bytes keep") << Layout::Kyu << k20 << "abc" << "" << false << QStringList{k11, k9 + ":abc"} << 7.7 << "";
        QTest::newRow("old, 45 bytes on a third line") << Layout::Kyu << k20 << "abcd" << "" << false
                                                       << QStringList{k11, k9 + ":", "abcd"} << 7.3 << "";
        QTest::newRow("blank, 44 bytes keep") << Layout::Hakusi << k20 << "abc" << "" << false << QStringList{k11, k9 + ":abc"} << 7.2 << "";
        const QString k33 = QString(33, QChar(u'薬'));
        QTest::newRow("standard beyond three lines dropped") << Layout::New << k33 << "abcdefgh" << "" << false
                                                             << QStringList{k11, k12, QString(10, QChar(u'薬'))} << 7.3
                                                             << visit + "「abcdefgh」";
        const QString k10 = QString(10, QChar(u'薬'));
        // At 0.8 the Part's 5.8 points are below the floor: 6.
        QTest::newRow("blank 0.8, 47 bytes keep") << Layout::Hakusi << QString(22, QChar(u'薬')) << "ab" << "" << true
                                                  << QStringList{k12, k10 + ":ab"} << 6.0 << "";
        QTest::newRow("blank 0.8, 48 bytes keep") << Layout::Hakusi << QString(22, QChar(u'薬')) << "abc" << "" << true
                                                  << QStringList{k12, k10 + ":abc"} << 6.0 << "";
        // The quantity goes down whole.
        QTest::newRow("ten and ×2") << Layout::New << ten << "" << "2" << false << QStringList{ten, "×2"} << 7.7 << "";
        QTest::newRow("three lines") << Layout::New << QString(30, QChar(u'薬')) << "" << "" << false
                                     << QStringList{k11, k12, QString(7, QChar(u'薬'))} << 7.3 << "";
        const QString k40 = QString(40, QChar(u'薬'));
        QTest::newRow("cut after three lines") << Layout::New << k40 << "" << "" << false
                                               << QStringList{k11, k12, k11 + "…"} << 7.3 << visit + PrintDevice::cutName(k40);
        QTest::newRow("cut after three lines, old") << Layout::Kyu << k40 << "" << "" << false
                                                    << QStringList{k11, k12, k11 + "…"} << 7.3 << visit + PrintDevice::cutName(k40);
    }
    void treatmentText()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, content);
        QFETCH(QString, standard);
        QFETCH(QString, quantity);
        QFETCH(bool, small);
        QFETCH(QStringList, lines);
        QFETCH(double, size);
        QFETCH(QString, named);
        SindansyoChart chart = ibarakiChart();
        if (small) {
            for (int k = 2; k <= 6; ++k)
                chart.tiryo(0, k, {"投薬", k < 6 ? QString(12, QChar(u'丸')) : "丸", "", "", "100", "10", "5"});
        }
        chart.tiryo(0, small ? 1 : 2, {"静脈内注射", content, standard, quantity, "320", "60", "36"});
        const RecordingPrintDevice device = print(chart, context(), layout);
        QList<RecordingPrintDevice::Op> printed;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page == 1 && std::abs(itemPointMm(op, PrintAlign::Left).x() - 72.5) < 0.05
                && (op.text.contains(u'薬') || op.text.contains(u'剤') || op.text.startsWith(u'×')
                    || lines.contains(op.text)))
                printed.append(op);
        }
        QStringList texts;
        for (const auto& op : printed)
            texts.append(op.text);
        QCOMPARE(texts, lines);
        for (const auto& op : printed)
            QVERIFY2(op.fontSize < size + 0.01 && op.fontSize > MojiSlot::FloorSize - 0.01, qPrintable(itemsOf(device, op.text)));
        for (int i = 1; i < printed.size(); ++i)
            QVERIFY2(std::abs(itemPointMm(printed.at(i), PrintAlign::Left).y() - itemPointMm(printed.at(i - 1), PrintAlign::Left).y()
                              - MojiSlot::apartPitch(float(printed.at(i).fontSize))) < 0.05,
                     qPrintable(itemsOf(device, printed.at(i).text)));
        if (lines.size() == 1)
            QVERIFY2(std::abs(itemPointMm(printed.first(), PrintAlign::Left).y() - 90) < 0.05, qPrintable(itemsOf(device, lines.first())));
        if (!small) {
            // Below the house call's place "(北町より)" (7.8 pt at 86.5 mm), a line's gap apart.
            const double placeFoot = 86.5 - 7.8 / 6 + 7.8 * 25.4 / 72;
            QVERIFY2(printed.first().yMm() >= placeFoot + MojiSlot::LineGap - 0.01, qPrintable(itemsOf(device, lines.first())));
        }
        QCOMPARE(device.cuts(), named.isEmpty() ? QStringList() : QStringList{named});
    }

    // An animal whose name field holds no individual number (no ":", or two) prints the field as
    // its name, and its ear tag, on every layout; no individual number.
    void animalWithoutNumber_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("size");
        QTest::addColumn<QPointF>("tag");
        QTest::addColumn<QPointF>("name");
        QTest::newRow("old form") << Layout::Kyu << "はなこ" << 9.5 << QPointF(152.5, 41) << QPointF(152.5, 44.5);
        QTest::newRow("new form") << Layout::New << "はなこ" << 10.0 << QPointF(158.5, 41) << QPointF(159.5, 44.5);
        QTest::newRow("blank paper") << Layout::Hakusi << "はなこ" << 9.5 << QPointF(45.5, 15) << QPointF(46.5, 18.5);
        QTest::newRow("two colons") << Layout::New << "はな:こ:12" << 10.0 << QPointF(158.5, 41) << QPointF(159.5, 44.5);
    }
    void animalWithoutNumber()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, field);
        QFETCH(double, size);
        QFETCH(QPointF, tag);
        QFETCH(QPointF, name);
        SindansyoChart chart = ibarakiChart();
        chart.kotai[6] = field;
        const RecordingPrintDevice device = print(chart, context(), layout);
        PRINT_VERIFY(hasItem(device, "1234", 1, size, PrintAlign::Left, tag.x(), tag.y()));
        PRINT_VERIFY(hasItem(device, field, 1, size, PrintAlign::Left, name.x(), name.y()));
        // Nothing in the individual number's cell.
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
            QVERIFY2(op.page != 1 || !QRectF(133.3, 29.5, 19, 9).contains(PaperCheck::inkBoxMm(op).center()), qPrintable(op.text));
        QVERIFY(device.cuts().isEmpty());
    }

    // The T.P.R. values keep to their places before the next letter of the heading's "ＴＰＲ" (a
    // three-digit temperature "517.8" touched "Ｐ"), smaller where long; the forms print them at
    // the same places and sizes.
    void tprFitsItsSlot()
    {
        SindansyoChart chart = ibarakiChart();
        chart.exam(0, "7.4.3", "T=517.8 P=1040 R=3200", "", "", "食欲廃絶");
        for (Layout layout : {Layout::Hakusi, Layout::New, Layout::Kyu}) {
            const RecordingPrintDevice device = print(chart, context(), layout);
            const QStringList values = {"517.8", "1040", "3200"};
            const double xs[] = {31, 41.5, 53.5};
            for (int i = 0; i < 3; ++i) {
                const QList<RecordingPrintDevice::Op> texts = device.ofKind(RecordingPrintDevice::Kind::Text);
                const auto op = std::find_if(texts.begin(), texts.end(),
                                             [&](const auto& o) { return o.page == 1 && o.text == values.at(i); });
                QVERIFY(op != texts.end());
                QVERIFY(op->fontSize <= (i == 0 ? 9.9 : 10) && op->fontSize >= MojiSlot::FloorSize);
                QVERIFY2(std::abs(itemPointMm(*op, PrintAlign::Left).x() - xs[i]) < 0.05 && std::abs(itemPointMm(*op, PrintAlign::Left).y() - 84.2) < 0.05,
                         qPrintable(itemsOf(device, values.at(i), PrintAlign::Left)));
            }
            QVERIFY2(inkOf(device, "517.8").right() < 16.5 + 22.5, qPrintable(itemsOf(device, "517.8", PrintAlign::Left)));
            QVERIFY(inkOf(device, "3200").right() < 16.5 + 47);
            if (layout == Layout::Hakusi) {
                QVERIFY(inkOf(device, "517.8").right() + 0.3 < inkOf(device, "Ｐ", 1, 83).left());
                QVERIFY(inkOf(device, "1040").right() + 0.3 < inkOf(device, "Ｒ", 1, 83).left());
                const QStringList faults = PaperCheck::faults(device);
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            }
        }
    }

    // A report that fills its lines keeps a field's gap before the caption "発病の原因" that blank
    // paper draws after it (at its right edge it ran into the caption).
    void reportClearOfTheCauseCaption()
    {
        SindansyoChart chart = ibarakiChart();
        const QString report = QStringLiteral("ばうべぱ起候所指額査初過けがつわじぺ散星低導合壊村ビギッゾミピｿｱｯｷﾓｯﾓｹイカー");
        chart.block.setCell(2, 2, report);
        for (Layout layout : {Layout::Hakusi, Layout::New, Layout::Kyu}) {
            const RecordingPrintDevice device = print(chart, context(), layout);
            QVERIFY(device.cuts().isEmpty());
            if (layout == Layout::Hakusi) {
                const QStringList faults = PaperCheck::faults(device);
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            }
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                if (op.text.startsWith(report.left(4)))
                    QVERIFY2(PaperCheck::inkBoxMm(op).right() <= 16.5 + 132 - 0.8, qPrintable(op.text));
            }
        }
    }

    // In the boxes on the right the dotted rule after the marks' strip stands at the box's corner
    // + 56 (on the left at 55.5): the content keeps 0.5 mm right of it there too, so that a "j",
    // whose ink reaches left of its point, does not stand on the rule.
    void contentClearOfTheDottedRule()
    {
        SindansyoChart chart = ibarakiChart();
        for (int j = 1; j <= 4; ++j)
            chart.exam(j, QStringLiteral("7.4.%1").arg(4 + j));
        chart.tiryo(4, 1, {"投薬", "jV:679", "", "", "101", "10", "5"});
        for (Layout layout : {Layout::Hakusi, Layout::New, Layout::Kyu}) {
            const RecordingPrintDevice device = print(chart, context(), layout);
            const auto op = device.findText("jV:679");
            QVERIFY(op);
            QVERIFY2(op->xMm() > 16.5 + 187 + 0.4, qPrintable(itemsOf(device, op->text, PrintAlign::Left)));
            if (layout == Layout::Hakusi) {
                const QStringList faults = PaperCheck::faults(device);
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            }
        }
    }

    // Blank paper: points of five and six digits keep clear of the drawn "点" after them and of
    // their columns' rules, in the house call's row, the treatment rows and the totals.
    void longPointsClearOfTheirUnit()
    {
        SindansyoChart chart = ibarakiChart();
        chart.tiryo(0, 1, {"往診", "3.5km：北町宅より", "", "", "", "12000", "14400"});
        chart.tiryo(0, 2, {"手術", "第四胃変位整復術", "", "", "12345", "10000", "12000"});
        const QStringList data3 = {"Data", "", "123456", "12345", "10890", "12782", "23235", "25127", "232,350"};
        for (int c = 0; c < data3.size(); ++c)
            chart.block.setCell(3, c, data3.at(c));
        const RecordingPrintDevice device = print(chart, context(), Layout::Hakusi);
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        PRINT_VERIFY(hasItem(device, "10,890", 1, device.findText("10,890")->fontSize, PrintAlign::Right, 257, 143));
        PRINT_VERIFY(hasItem(device, "12,782", 1, device.findText("12,782")->fontSize, PrintAlign::Right, 271, 143));
        QVERIFY(inkOf(device, "12000", 1, 83).right() < inkOf(device, "点", 1, 83).left());
        QVERIFY(inkOf(device, "12,345", 1, 90).left() > 101.5 && inkOf(device, "12,345", 1, 90).right() <= 111.5);
    }

    // The treatment rows of a box stand at BY + 9 + 4n (box 1 from 119 mm): a content of two lines
    // keeps inside its row in smaller type and the rows after it keep their places; two rows of
    // two lines one after the other move the row after them down as far as their lines need, and
    // only that row. In the box that carries the document fee (box 2 here) the first row stands
    // at BY + 9.5, the others at their places.
    void rowsAtTheirPlaces_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("rows");            // s one line, L two lines, C a category of two
        // Each row's line; 0: lower than its place, by less than 1 mm (-d: by less than d mm).
        QTest::addColumn<QList<double>>("ys");
        QTest::newRow("one line each") << 1 << "ssss" << QList<double>{119, 123, 127, 131};
        QTest::newRow("two lines between") << 1 << "sLss" << QList<double>{119, 123, 127, 131};
        QTest::newRow("two lines first") << 1 << "Lss" << QList<double>{119, 123, 127};
        QTest::newRow("two rows of two lines") << 1 << "sLLss" << QList<double>{119, 123, 127, 0, 135};
        QTest::newRow("box of the fee") << 2 << "sss" << QList<double>{149, 152.5, 156.5};
        QTest::newRow("box of the fee, two lines first") << 2 << "Lss" << QList<double>{149, 0, 156.5};
        QTest::newRow("box of the fee, a category of two lines first") << 2 << "Css" << QList<double>{149, -1.5, 0};
    }
    void rowsAtTheirPlaces()
    {
        QFETCH(int, box);
        QFETCH(QString, rows);
        QFETCH(QList<double>, ys);
        SindansyoChart chart = ibarakiChart();
        for (int n = 0; n < rows.size(); ++n) {
            const QString content = rows.at(n) == 'L' ? QString(15, QChar(u'薬')) : QStringLiteral("薬");
            const QString category = rows.at(n) == 'C' ? QStringLiteral("点数外処置") : QStringLiteral("投薬");
            chart.tiryo(box, n + 1, {category, content, "", "", QString::number(101 + n), "10", "5"});
        }
        // Blank paper prints the fee from a "文書" line (a row of its own on the forms, after these).
        if (box == 2)
            chart.tiryo(box, 7, {"文書", "診断書", "", "", "", "100", "5"});
        for (Layout layout : {Layout::New, Layout::Kyu, Layout::Hakusi}) {
            const RecordingPrintDevice device = print(chart, context(), layout);
            const QStringList faults = PaperCheck::faults(device);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            for (int n = 0; n < rows.size(); ++n) {
                const auto price = device.findText(QString::number(101 + n));
                QVERIFY(price);
                const double y = itemPointMm(*price, PrintAlign::Right).y();
                const double place = 21 + (box == 1 ? 89 : 118.5) + 9 + 4 * n;
                if (ys.at(n) > 0)
                    QVERIFY2(std::abs(y - ys.at(n)) < 0.05, qPrintable(itemsOf(device, price->text, PrintAlign::Right)));
                else
                    QVERIFY2(y > place + 0.05 && y < place + (ys.at(n) < 0 ? -ys.at(n) : 1),
                             qPrintable(itemsOf(device, price->text, PrintAlign::Right)));
            }
        }
    }

    // Only the farm group logs, on every layout; the ranch, SiteOkayamaFarm, the clinic and
    // any other site never do.
    void logOnlyFarmGroup_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("records");
        QTest::newRow("farm, old form") << Farm2A << Layout::Kyu << 1;
        QTest::newRow("farm, new form") << Farm2A << Layout::New << 1;
        QTest::newRow("ranch, blank") << "IBR,茨城県,SiteIbarakiRanch,DoctorName=牧 太郎" << Layout::Hakusi << 0;
        QTest::newRow("okayama, blank") << "OKF,茨城県,SiteOkayamaFarm,DoctorName=岡 次郎" << Layout::Hakusi << 0;
        QTest::newRow("clinic, blank") << "IBC,茨城県,SiteIbarakiClinic" << Layout::Hakusi << 0;
        QTest::newRow("other, old form") << "OTHER,茨城県" << Layout::Kyu << 0;
    }
    void logOnlyFarmGroup()
    {
        QFETCH(QString, row);
        QFETCH(Layout, layout);
        QFETCH(int, records);
        QList<TcbLogFile::Kiroku> log;
        const RecordingPrintDevice device = print(ibarakiChart(), context(row), layout, &log);
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::NewPage).size(), 1);
        QCOMPARE(log.size(), records);
    }

    // Picture codes n print the pictures Pict2_<n - 1>, on every layout.
    void pictures()
    {
        SindansyoChart chart = ibarakiChart();
        chart.block.setCell(SindansyoEpisode::sinsatuRow(0) + 8, 2, "3:1.7:::");
        for (Layout l : {Layout::Kyu, Layout::New, Layout::Hakusi}) {
            QStringList names;
            for (const auto& op : print(chart, context(), l).ofKind(RecordingPrintDevice::Kind::Picture))
                names.append(QFileInfo(op.text).completeBaseName());
            QCOMPARE(names, (QStringList{"Pict2_2", "Pict2_0"}));
        }
    }

    // The prefecture's farmer-code correction pair prints its second code for its first; other
    // codes print as stored.
    void farmerCodeCorrection_data()
    {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("printed");
        QTest::newRow("corrected") << "00010001>00019999" << "00019999";
        QTest::newRow("another code") << "00020002>00019999" << "00010001";
        QTest::newRow("no pair") << "" << "00010001";
    }
    void farmerCodeCorrection()
    {
        QFETCH(QString, pair);
        QFETCH(QString, printed);
        SindansyoPrintContext c = context();
        c.KenSite = SiteProfile::parseRow("*,茨城県,FarmerCodeHenkan=" + pair);
        const RecordingPrintDevice device = print(ibarakiChart(), c, Layout::New);
        PRINT_VERIFY(hasItem(device, printed, 1, 13, PrintAlign::Left, 92.5, 34));
    }

    // An entry whose episode is not in the chart, or whose chart cannot be read, prints no page,
    // gives the refusal message and no log record.
    void noEpisode_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("byoName");
        QTest::addColumn<QString>("syosin");
        QTest::newRow("other disease") << "H7_00010001_1234_0.sxd" << "肺炎" << "7.4.3";
        QTest::newRow("name and date joined differently") << "H7_00010001_1234_0.sxd" << "第四胃" << "変位7.4.3";
        QTest::newRow("no chart file") << "H7_00010001_9999_0.sxd" << "第四胃変位" << "7.4.3";
    }
    void noEpisode()
    {
        QFETCH(QString, file);
        QFETCH(QString, byoName);
        QFETCH(QString, syosin);
        ibarakiChart().write(root, QStringLiteral("H7_00010001_1234_0.sxd"));
        RecordingPrintDevice device;
        QList<TcbLogFile::Kiroku> log;
        const auto result = SindansyoIbarakiProc::print(device, context(), {file, byoName, syosin}, {}, Layout::New, &log);
        QCOMPARE(result.pages, 0);
        QVERIFY(!result.refusal.isEmpty());
        QVERIFY(device.ops.isEmpty());
        QVERIFY(log.isEmpty());
    }
};

NOLVARI_TEST(SindansyoIbarakiProcTest)
#include "SindansyoIbarakiProcTest.moc"
