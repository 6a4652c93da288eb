#include "PaperCheck.h"
#include "PrintFixture.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/print/common/MojiFit.h"
#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"
#include "core/print/tottori_miyazaki/TottoriGyoProc.h"

#include <QtTest>

namespace {

// The episode of the item table: three examinations, the first with a house call, an injection
// and the document fee; two diseases, dates, history report and cause, totals.
SindansyoChart tottoriChart()
{
    SindansyoChart chart;
    const QStringList name = {"Name", "", "第四胃変位", "2-15-0", "7.4.2", "7.4.3", "7.4.6", "7.4.12", "治癒", "3"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    const QStringList data1 = {"Data", "", "ケトーシス", "3-4-1", "7.4.3", "7.4.3", "7.4.5", "7.4.12",
                               "", "", "", "", "R6.6.1", "R6.8.20"};
    for (int c = 0; c < data1.size(); ++c)
        chart.block.setCell(1, c, data1.at(c));
    chart.block.setCell(2, 2, "昨日から食欲がなく乳量が減った");
    chart.block.setCell(2, 5, "分娩後の飼養管理");
    chart.block.setCell(2, 8, "(満了)");
    chart.block.setCell(2, 9, "成乳牛･雌");
    const QStringList data3 = {"Data", "", "925", "93", "890", "782", "983", "875", "9,830"};
    for (int c = 0; c < data3.size(); ++c)
        chart.block.setCell(3, c, data3.at(c));
    chart.exam(0, "7.4.3", "T=39.2 P=84 R=32", "9:30", "10:40", "食欲廃絶");
    chart.tiryo(0, 1, {"往診", "3.5km", "日中:4k以内", "", "", "60", "54"});
    chart.tiryo(0, 2, {"静脈内注射", "カルシウム剤注射液", "500ml", "1", "320", "60", "36"});
    chart.tiryo(0, 3, {"文書", "診断書", "", "", "", "100", "90"});
    chart.exam(1, "7.4.4");
    chart.exam(2, "7.4.6");
    return chart;
}

constexpr double X0 = 13.2;
constexpr double Y0 = -3.0;

} // namespace

class SindansyoTottoriProcTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString root;

    // The dialog's options as most tests print: ByoCh ticked, on the old paper unless yousiCh.
    static SindansyoTottoriOptions options(bool yousiCh = false) { return {.yousiCh = yousiCh, .byoCh = true}; }

    RecordingPrintDevice print(const SindansyoChart& chart, const SindansyoPrintContext& context,
                               const SindansyoTottoriOptions& o = options(),
                               const QString& fileName = QStringLiteral("H7_00010001_1234_0.sxd"))
    {
        return chart.print(root, fileName, "7.4.3", [&context, &o](RecordingPrintDevice& d, const PrintJobEntry& entry) {
            return SindansyoTottoriProc::print(d, context, entry, o);
        });
    }

    SindansyoPrintContext context() { return sampleContext(Ken::Tottori); }

private slots:
    void initTestCase()
    {
        root = TestFixture::copySample(dir.path());
    }
    void init()
    {
        TestFixture::resetGlobals();
        DataPath::setRoot(root);
    }

    // The lines of the certificate's wrapped texts are made smaller to keep apart, never below
    // the floor, whatever size the slot's scale starts them at (6.03 points once gave 5.9).
    void linesApartNeverBelowTheFloor()
    {
        const QString kanji = QStringLiteral("初診料");
        QCOMPARE(TottoriGyoProc::sizeApart({QStringLiteral("gy(q)"), kanji}, 6.03f, 0.5f, kanji, 6.03f),
                 MojiFitMinSize);
        QCOMPARE(TottoriGyoProc::sizeAboveKanjiFoot(QStringLiteral("gy(q)"), 6.03f, 0.5f), MojiFitMinSize);
    }

    // Every fixed item of the first page: text, size, item point (mm), alignment.
    void items_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Every page.
        QTest::newRow("farmer name") << "山本 一郎" << 11.0 << PrintAlign::Left << X0 + 86 << Y0 + 61;
        QTest::newRow("farmer address") << "鳥取県中央市東谷1-2" << 10.0 << PrintAlign::Left << X0 + 85 << Y0 + 53;
        QTest::newRow("print year") << "6" << 12.0 << PrintAlign::Left << X0 + 50 << Y0 + 36;
        QTest::newRow("veterinarian number") << "1234" << 11.0 << PrintAlign::Left << X0 + 37 << Y0 + 273.5;
        QTest::newRow("veterinarian name") << "佐藤 誠" << 14.0 << PrintAlign::Left << X0 + 66 << Y0 + 273;
        QTest::newRow("veterinarian address") << "鳥取県中央市本町2-5 佐藤家畜診療所" << 10.0 << PrintAlign::Left << X0 + 62 << Y0 + 266;
        QTest::newRow("chart date, year") << "7" << 10.0 << PrintAlign::Left << X0 + 38 << Y0 + 260;
        QTest::newRow("chart date, month") << "5" << 10.0 << PrintAlign::Left << X0 + 55 << Y0 + 260;
        QTest::newRow("chart date, day") << "20" << 10.0 << PrintAlign::Left << X0 + 66 << Y0 + 260;
        // First page, the animal.
        QTest::newRow("member code") << "00010001" << 11.0 << PrintAlign::Left << X0 + 27 << Y0 + 44.5;
        QTest::newRow("ear tag") << "1234" << 11.0 << PrintAlign::Left << X0 + 145 << Y0 + 52.5;
        QTest::newRow("birth year") << "H30" << 8.0 << PrintAlign::Left << X0 + 106.5 << Y0 + 37;
        QTest::newRow("birth month") << "3" << 8.0 << PrintAlign::Left << X0 + 115 << Y0 + 37;
        QTest::newRow("birth day") << "15" << 8.0 << PrintAlign::Left << X0 + 124 << Y0 + 37;
        QTest::newRow("animal name") << "はなこ" << 10.0 << PrintAlign::Left << X0 + 142 << Y0 + 62;
        QTest::newRow("individual number") << "1012345678" << 12.0 << PrintAlign::Left << X0 + 71 << Y0 + 39.5;
        QTest::newRow("stop reason") << "(満了)" << 7.5 << PrintAlign::Centre << X0 + 144 << Y0 + 78;
        // The episode.
        QTest::newRow("examinations") << "3" << 14.0 << PrintAlign::Left << X0 + 169 << Y0 + 78;
        QTest::newRow("disease 1") << "第四胃変位" << 8.5 << PrintAlign::Left << X0 + 7 << 68.5;
        QTest::newRow("disease 2") << "ケトーシス" << 8.5 << PrintAlign::Left << X0 + 7 << 79.5;
        QTest::newRow("code 1 part 0") << "2" << 10.0 << PrintAlign::Left << X0 + 39.5 << Y0 + 72;
        QTest::newRow("code 1 part 1") << "15" << 10.0 << PrintAlign::Left << X0 + 50.5 << Y0 + 72;
        QTest::newRow("code 1 part 2 zero") << "-" << 10.0 << PrintAlign::Left << X0 + 63.5 << Y0 + 72;
        QTest::newRow("code 2 part 2") << "1" << 10.0 << PrintAlign::Left << X0 + 63.5 << Y0 + 82;
        QTest::newRow("onset day") << "2" << 9.0 << PrintAlign::Left << X0 + 81 << Y0 + 75;
        QTest::newRow("first-exam day") << "3" << 9.0 << PrintAlign::Left << X0 + 97 << Y0 + 75;
        QTest::newRow("last-exam day") << "6" << 9.0 << PrintAlign::Left << X0 + 114 << Y0 + 75;
        QTest::newRow("outcome day") << "12" << 9.0 << PrintAlign::Left << X0 + 131 << Y0 + 75;
        QTest::newRow("outcome month") << "4" << 9.0 << PrintAlign::Left << X0 + 126 << Y0 + 75;
        QTest::newRow("disease 2 last-exam day") << "5" << 9.0 << PrintAlign::Left << X0 + 114 << Y0 + 85;
        QTest::newRow("history report") << "昨日から食欲がなく乳量が減った" << 9.0 << PrintAlign::Left << X0 + 11 << 94.0;
        QTest::newRow("cause below one line") << "分娩後の飼養管理" << 9.0 << PrintAlign::Left << X0 + 11 << 98.0;
        QTest::newRow("last calving year") << "6" << 8.0 << PrintAlign::Left << X0 + 71 << Y0 + 97;
        QTest::newRow("last calving day") << "1" << 8.0 << PrintAlign::Left << X0 + 90 << Y0 + 97;
        QTest::newRow("last insemination year") << "6" << 8.0 << PrintAlign::Left << X0 + 72 << Y0 + 105;
        QTest::newRow("last insemination month") << "8" << 8.0 << PrintAlign::Left << X0 + 82 << Y0 + 105;
        QTest::newRow("association") << "101" << 10.0 << PrintAlign::Left << X0 + 24 << Y0 + 36;
        // Examination slot 0 (base 112).
        QTest::newRow("exam month") << "4" << 9.0 << PrintAlign::Left << X0 << 115.0;
        QTest::newRow("exam day") << "3" << 9.0 << PrintAlign::Left << X0 + 2 << 148.0;
        QTest::newRow("temperature") << "T.39.2" << 10.0 << PrintAlign::Left << X0 + 12 << 114.5;
        QTest::newRow("pulse") << "P.84" << 10.0 << PrintAlign::Left << X0 + 24 << 114.5;
        QTest::newRow("respiration") << "R.32" << 10.0 << PrintAlign::Left << X0 + 34 << 114.5;
        QTest::newRow("course text") << "食欲廃絶" << 10.0 << PrintAlign::Left << X0 + 11 << 118.0;
        QTest::newRow("start time") << "9:30～" << 8.5 << PrintAlign::Left << X0 + 117 << 115.5;
        QTest::newRow("end time") << "10:40" << 8.5 << PrintAlign::Left << X0 + 117 << 118.0;
        QTest::newRow("house call distance") << "3.5" << 8.8 << PrintAlign::Left << X0 + 77 << 116.0;
        QTest::newRow("house call B") << "60" << 8.8 << PrintAlign::Right << X0 + 161 << 118.5;
        QTest::newRow("house call A") << "54" << 8.8 << PrintAlign::Right << X0 + 177 << 118.5;
        QTest::newRow("category") << "静脈注" << 8.8 << PrintAlign::Left << X0 + 64.5 << 121.5;
        QTest::newRow("drug price") << "320" << 8.8 << PrintAlign::Right << X0 + 146 << 121.5;
        QTest::newRow("line B") << "60" << 8.8 << PrintAlign::Right << X0 + 161 << 121.5;
        QTest::newRow("line A") << "36" << 8.8 << PrintAlign::Right << X0 + 177 << 121.5;
        QTest::newRow("content") << "カルシウム剤注射液：500ml×1" << 8.8 << PrintAlign::Left << X0 + 75 << 121.5;
        // Last page.
        QTest::newRow("document fee B") << "100" << 9.0 << PrintAlign::Right << X0 + 161 << Y0 + 246.5;
        QTest::newRow("document fee A") << "90" << 9.0 << PrintAlign::Right << X0 + 177 << Y0 + 246.5;
        QTest::newRow("drug-price total") << "925" << 10.0 << PrintAlign::Right << X0 + 145 << Y0 + 255;
        QTest::newRow("B points") << "890" << 10.0 << PrintAlign::Right << X0 + 161 << Y0 + 255;
        QTest::newRow("A points") << "782" << 10.0 << PrintAlign::Right << X0 + 178 << Y0 + 255;
        QTest::newRow("B total") << "983" << 10.0 << PrintAlign::Right << X0 + 161 << Y0 + 264;
        QTest::newRow("A total") << "875" << 10.0 << PrintAlign::Right << X0 + 178 << Y0 + 264;
        QTest::newRow("B fee") << "9,830" << 10.0 << PrintAlign::Right << X0 + 148 << Y0 + 275;
        QTest::newRow("A fee") << "8,750" << 10.0 << PrintAlign::Right << X0 + 175 << Y0 + 275;
    }
    void items()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(PrintAlign, align);
        QFETCH(double, x);
        QFETCH(double, y);
        const RecordingPrintDevice device = print(tottoriChart(), context());
        QCOMPARE(device.pageCount(), 2); // one page, then the new page it ends with
        PRINT_VERIFY(hasItem(device, text, 1, size, align, x, y));
        QCOMPARE(device.findText(text)->fontName, QStringLiteral("ＭＳ Ｐ明朝"));
    }

    void choiceCircles()
    {
        const RecordingPrintDevice device = print(tottoriChart(), context());
        PRINT_VERIFY(hasCircle(device, 1, X0 + 111, Y0 + 44, 2.0));       // 雌
        PRINT_VERIFY(hasCircle(device, 1, X0 + 11, Y0 + 59, 2.0));        // 成乳牛, old paper
        PRINT_VERIFY(hasCircle(device, 1, X0 + 144, Y0 + 74.5, 2.0));     // 治癒
        PRINT_VERIFY(hasCircle(device, 1, X0, Y0 + 36.5, 2.0));           // 包
        PRINT_VERIFY(hasCircle(device, 1, X0 + 68, Y0 + 245.5, 2.0));     // document fee
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Circle).size(), 5);
        // A chart date of another shape prints no date; "Doctor" is no number; no address, no name.
        SindansyoPrintContext c = context();
        c.PrintHiduke = "R7.5";
        c.DoctorInfo = {"", "佐藤 誠", "Doctor"};
        const RecordingPrintDevice other = print(tottoriChart(), c);
        QVERIFY(!other.findText("Doctor"));
        QVERIFY(!other.findText("佐藤 誠"));
        PRINT_VERIFY(!hasItem(other, "20", 1, 10, PrintAlign::Left, X0 + 66, Y0 + 260));
    }

    void speciesByPaper_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("radius");
        QTest::newRow("old paper") << 0 << X0 + 51.5 << Y0 + 62 << 2.0;
        QTest::newRow("new paper") << 1 << X0 + 45.7 << Y0 + 59 << 3.0;
    }
    void speciesByPaper()
    {
        QFETCH(int, paper);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, radius);
        SindansyoChart chart = tottoriChart();
        chart.block.setCell(2, 9, "");       // no episode species: the animal's
        chart.kotai[1] = "他肉子牛";
        const RecordingPrintDevice device = print(chart, context(), options(paper == 1));
        PRINT_VERIFY(hasCircle(device, 1, x, y, radius));
        PRINT_VERIFY(hasCircle(device, 1, X0 + 111, Y0 + 44, 2.0));      // the sex from the animal
    }

    // Six examinations: two pages; the second repeats the every-page items and the individual
    // number, holds examination 6 in slot 0, the page numbers and the totals.
    void secondPage()
    {
        SindansyoChart chart = tottoriChart();
        for (int j = 3; j < 6; ++j)
            chart.exam(j, QStringLiteral("7.4.%1").arg(10 + j));
        const RecordingPrintDevice device = print(chart, context());
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::NewPage).size(), 2);
        PRINT_VERIFY(hasItem(device, "1", 1, 14, PrintAlign::Left, X0 + 120, Y0 + 19));
        PRINT_VERIFY(hasItem(device, "2", 2, 14, PrintAlign::Left, X0 + 120, Y0 + 19));
        PRINT_VERIFY(hasItem(device, "山本 一郎", 2, 11, PrintAlign::Left, X0 + 86, Y0 + 61));
        PRINT_VERIFY(hasItem(device, "1012345678", 2, 12, PrintAlign::Left, X0 + 71, Y0 + 39.5));
        PRINT_VERIFY(!hasItem(device, "00010001", 2, 11, PrintAlign::Left, X0 + 27, Y0 + 44.5));
        PRINT_VERIFY(hasItem(device, "15", 2, 9, PrintAlign::Left, X0 + 2, 148));        // examination 6, day 15
        PRINT_VERIFY(hasItem(device, "925", 2, 10, PrintAlign::Right, X0 + 145, Y0 + 255));
        PRINT_VERIFY(!hasItem(device, "925", 1, 10, PrintAlign::Right, X0 + 145, Y0 + 255));
        PRINT_VERIFY(hasItem(device, "100", 2, 9, PrintAlign::Right, X0 + 161, Y0 + 246.5)); // fee of page 1 on page 2
    }

    // The same examination in slot 0 and slot 3.
    void slotOffsets()
    {
        SindansyoChart chart = tottoriChart();
        for (int j : {0, 3}) {
            chart.exam(j, "7.4.9", "", "", "", "");
            chart.tiryo(j, 1, {"PLテスト結果", "右前 -  左前 +  右後 -  左後 -", "", "", "", "0", "0"});
            chart.tiryo(j, 2, {"筋肉内注射", "ビタミン剤", "", "", "", "25", "22"});
            chart.tiryo(j, 3, {"", "", "", "", "", "", ""});
            chart.block.setCell(KarteBlock::sinsatuRow(j) + 8, 2, "3:5");
        }
        const RecordingPrintDevice device = print(chart, context());
        const struct { double base, day, line, mark, picture; } cases[] = {{112, 36, 9.5, 28.5, 20}, {199, 20, 7, 13.5, 5}};
        for (const auto& s : cases) {
            PRINT_VERIFY(hasItem(device, "9", 1, 9, PrintAlign::Left, X0 + 2, s.base + s.day));
            PRINT_VERIFY(hasItem(device, "筋肉注", 1, 8.8, PrintAlign::Left, X0 + 64.5, s.base + s.line));
            bool mark = false;
            for (const auto& line : device.ofKind(RecordingPrintDevice::Kind::Line))
                mark = mark || (qAbs(line.xMm() - (X0 + 53 + 4)) < 0.05 && qAbs(line.yMm() - (s.base + s.mark)) < 0.05);
            QVERIFY2(mark, "PL mark");
            bool picture = false;
            for (const auto& p : device.ofKind(RecordingPrintDevice::Kind::Picture))
                picture = picture || (p.text.endsWith("Pict_2.bmp") && qAbs(p.yMm() - (s.base + s.picture)) < 0.05);
            QVERIFY2(picture, "picture 3");
        }
    }

    void timesCategoriesAndHouseCalls()
    {
        SindansyoChart chart = tottoriChart();
        chart.exam(1, "7.4.4", "", "8:5", "13:0", "");
        chart.exam(2, "7.4.6", "", "", "9:0", "");
        chart.tiryo(1, 1, {"往診", "同時診療", "", "", "", "0", "0"});
        chart.tiryo(1, 2, {"筋肉内注射", "ビタミンB1注射液", "10ml", "2", "125", "25", "0"});
        chart.tiryo(1, 3, {"往診", "5.0km", "", "", "", "80", "72"});
        chart.tiryo(1, 4, {"筋肉内注射", "ビタミンB1注射液", "", "", "", "25", "22"});
        chart.tiryo(1, 5, {"往診", "2.0km", "", "", "", "40", "36"});
        chart.tiryo(1, 6, {"調剤不要", "整腸剤", "", "", "", "10", "9"});
        const RecordingPrintDevice device = print(chart, context());
        const double base = 151;
        PRINT_VERIFY(hasItem(device, "8:05～", 1, 8.5, PrintAlign::Left, X0 + 117, base + 2));
        PRINT_VERIFY(hasItem(device, "13:00", 1, 8.5, PrintAlign::Left, X0 + 117, base + 4.5));
        PRINT_VERIFY(hasItem(device, "9:00", 1, 8.5, PrintAlign::Left, X0 + 117, 175 + 4.5));
        QVERIFY(!device.findText("～"));
        PRINT_VERIFY(hasItem(device, "同時診療", 1, 8, PrintAlign::Left, X0 + 74, base + 2.5));
        PRINT_VERIFY(hasItem(device, "5.0", 1, 8.8, PrintAlign::Left, X0 + 77, base + 2.5));
        PRINT_VERIFY(hasItem(device, "80", 1, 8.8, PrintAlign::Right, X0 + 161, base + 2.5));
        QVERIFY(!device.findText("2.0"));
        PRINT_VERIFY(hasItem(device, "筋肉注", 1, 8.8, PrintAlign::Left, X0 + 64.5, base + 7));
        PRINT_VERIFY(hasItem(device, "ビタミンB1注射液：10ml×2", 1, 8.8, PrintAlign::Left, X0 + 75, base + 7));
        PRINT_VERIFY(!hasItem(device, "0", 1, 8.8, PrintAlign::Right, X0 + 177, base + 7));       // A points "0"
        PRINT_VERIFY(hasItem(device, "筋肉注", 1, 8.8, PrintAlign::Left, X0 + 64.5, base + 7 + 2.9));
        PRINT_VERIFY(hasItem(device, "調剤無", 1, 8.8, PrintAlign::Left, X0 + 64.5, base + 7 + 2 * 2.9));
    }

    // The start and end times stacked in a visit's top keep white above the first treatment line
    // whose content runs on under them: "20:45" stood on it.
    void stackedTimesClearOfTheLineUnder_data()
    {
        QTest::addColumn<QStringList>("line");   // content, standard, quantity
        QTest::addColumn<QString>("printed");
        // Without a "g", whose descender sets a line smaller and short of the times.
        QTest::newRow("wrapped content") << QStringList{"整腸剤錠", "500錠(処方単位:50錠)", "120"}
                                         << "整腸剤錠：500錠(処方単位:50錠)×120";
        // On one line, where wrapping would have broken it before the times' column.
        QTest::newRow("half-width kana on one line") << QStringList{"ｰｨﾉﾍ番人第", "ｻｾA4V1T08K2A2", "98.4"}
                                                     << "ｰｨﾉﾍ番人第：ｻｾA4V1T08K2A2×98.4";
    }
    void stackedTimesClearOfTheLineUnder()
    {
        QFETCH(QStringList, line);
        QFETCH(QString, printed);
        SindansyoChart chart = tottoriChart();
        chart.exam(1, "7.4.4", "", "19:30", "20:45", "");
        chart.tiryo(1, 1, {"経口", line.at(0), line.at(1), line.at(2), "1200", "10", "9"});
        const RecordingPrintDevice device = print(chart, context());
        const QRectF start = inkOf(device, "19:30～");
        const QRectF end = inkOf(device, "20:45");
        const QRectF content = inkOf(device, printed);
        QVERIFY(!start.isEmpty() && !end.isEmpty() && !content.isEmpty());
        QVERIFY(content.right() > end.left());   // the content runs on under the time
        QVERIFY2(content.top() - end.bottom() >= 0.3,
                 qPrintable(QStringLiteral("%1 above %2").arg(end.bottom()).arg(content.top())));
        QVERIFY2(end.top() - start.bottom() >= 0.15,
                 qPrintable(QStringLiteral("%1 above %2").arg(start.bottom()).arg(end.top())));
        QVERIFY(start.top() >= 151 + 0.3);   // below the visit's top
    }

    // The last slot's treatment lines end above the document fee's mark on the last page: the
    // category of its fifth line stood on the mark's ring. What does not fit above it is named.
    void lastSlotKeepsOffTheFeeMark()
    {
        SindansyoChart chart = tottoriChart();
        chart.exam(3, "7.4.8");
        chart.exam(4, "7.4.10");
        QList<PaperCheck::Value> values;
        for (int k = 1; k <= 5; ++k) {
            chart.tiryo(4, k, {"調剤要", QStringLiteral("整腸剤散%1").arg(k), "", "", "", "10", "9"});
            values.append({QStringLiteral("整腸剤散%1").arg(k), {}});
        }
        const RecordingPrintDevice device = print(chart, context());
        PRINT_VERIFY(hasCircle(device, 1, X0 + 68, Y0 + 245.5, 2.0));
        const QStringList faults = PaperCheck::faults(device) + PaperCheck::cutFaults(device, values, device.cuts());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Values of one line keep white between them however long they run: a three-digit pulse
    // beside the respiration ("P.104R.36"), a two-digit onset day beside the first examination's
    // year ("11 7" read as one). Each prints whole; a vital sign too long even in the smallest
    // type is cut and named.
    void valuesOfOneLineKeepApart_data()
    {
        QTest::addColumn<QString>("tpr");
        QTest::addColumn<QString>("onset");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QStringList>("cuts");
        QTest::newRow("the item table's values") << "T=39.2 P=84 R=32" << "7.4.2" << "P.84" << QStringList();
        QTest::newRow("three-digit pulse") << "T=38.9 P=104 R=36" << "7.4.2" << "P.104" << QStringList();
        QTest::newRow("two-digit onset day") << "T=39.2 P=84 R=32" << "7.3.14" << "14" << QStringList();
        QTest::newRow("a remark in the temperature")
            << "T=38.5（直腸温、朝夕二回測定） P=96 R=24" << "7.4.2" << "P.96"
            << QStringList{"「T.38.5（直腸温、朝夕二回測…」", "第2回（7.4.4）の体温"};
    }
    void valuesOfOneLineKeepApart()
    {
        QFETCH(QString, tpr);
        QFETCH(QString, onset);
        QFETCH(QString, printed);
        QFETCH(QStringList, cuts);
        SindansyoChart chart = tottoriChart();
        chart.block.setCell(0, 4, onset);
        chart.exam(1, "7.4.4", tpr);
        chart.block.setCell(KarteBlock::sinsatuRow(1), 1, "2");
        const RecordingPrintDevice device = print(chart, context());
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY2(device.findText(printed), qPrintable(itemsOf(device, printed)));
        QCOMPARE(device.cuts(), cuts);
    }

    // Runs without a break point (a lot number, a drug name in Latin letters) fill a line's bytes
    // with letters twice as wide as the line: each breaks inside its column instead of running on
    // over the next one (the course over the treatment category, a treatment name over its
    // price, the cause into the calving date at its right); nothing is left out unnamed.
    void runsWithoutBreakKeepInTheirColumns()
    {
        const QString run = QStringLiteral("WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM");
        SindansyoChart chart = tottoriChart();
        chart.block.setCell(2, 2, QString());
        chart.block.setCell(2, 5, QStringLiteral("飼料") + run);
        chart.exam(1, "7.4.4", "", "", "", QStringLiteral("ロット") + run);
        chart.tiryo(1, 1, {"静脈内注射", QStringLiteral("LOT") + run.left(30), "", "", "123450", "60", "36"});
        chart.tiryo(1, 2, {"筋肉内注射", "ビタミン剤", "", "", "", "25", "22"});
        const RecordingPrintDevice device = print(chart, context());
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const QStringList cutFaults = PaperCheck::cutFaults(
            device, {{QStringLiteral("飼料") + run, {}}, {QStringLiteral("ロット") + run, {}}, {QStringLiteral("LOT") + run.left(30), {}}},
            device.cuts());
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join('\n')));
        // The course keeps left of the treatment category, the name left of its price.
        for (const RecordingPrintDevice::Op& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            if (op.text.contains(QStringLiteral("WM")) && ink.left() < X0 + 64)
                QVERIFY2(ink.right() < X0 + 64.5, qPrintable(op.text));
            else if (op.text.contains(QStringLiteral("WM")))
                QVERIFY2(ink.right() < X0 + 146 - 10, qPrintable(op.text));
        }
    }

    // Lines are set a little more than a kanji apart: a line whose Latin descenders or half-width
    // brackets reach lower ("gy" over the next line's "初診料") is set smaller on its place, whether
    // it is a text's only line or its last, in the treatment lines or the history report; the
    // other lines of its value take the same size (one value printed in two sizes read as two).
    void tallGlyphsKeepOffTheNextLine_data()
    {
        QTest::addColumn<int>("row");   // the block row of the value, -1 a treatment line's content
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("next");   // the content of the treatment line below
        const QString shosin = QStringLiteral("初診料");
        QTest::newRow("content, last of two lines") << -1 << 0 << QStringLiteral("。きよ番観房尾Ⅰ⑫かねをば⑳９７8５gy") << shosin;
        QTest::newRow("content, one line") << -1 << 0 << QStringLiteral("９７8５gy") << shosin;
        QTest::newRow("content, signs and letters") << -1 << 0 << QStringLiteral("klcg９１93！ 62KZNNJH∫Ⅱ㎡") << shosin;
        // The next line's marks reach higher than a kanji: a voiced kana's, a degree sign.
        QTest::newRow("content over a voiced kana") << -1 << 0 << QStringLiteral("ｻｯﾑﾜｵﾔpk「Ⅳ 位所Ax4LG8")
                                                    << QStringLiteral("ぼろ8性天　0");
        QTest::newRow("content over signs") << -1 << 0 << QStringLiteral("｡qs さ") << QStringLiteral("､℃廃深");
        QTest::newRow("history report") << 2 << 2
                                        << QStringLiteral("」「DlgrIPP64QM1R7PKE53KXG594NUH8ZGN293T35LN農番分指張起QKvEJk")
                                        << shosin;
        QTest::newRow("disease name over voiced kana") << 0 << 2 << QStringLiteral("zw％。ｨﾀ7８9 にめぺゃす℡∵よぞむてプ")
                                                       << shosin;
        QTest::newRow("disease name of brackets and kana") << 0 << 2 << QStringLiteral("、ｱﾒｰﾒﾂﾅ」％せれぺねすたぺぼ査観")
                                                           << shosin;
    }
    void tallGlyphsKeepOffTheNextLine()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(QString, next);
        SindansyoChart chart = tottoriChart();
        if (row < 0)
            chart.tiryo(1, 1, {"処置", value, "", "", "", "30", "27"});
        else
            chart.block.setCell(row, column, value);
        chart.tiryo(1, 2, {"初診", next, "", "", "", "100", "90"});
        const RecordingPrintDevice device = print(chart, context());
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const QStringList cutFaults = PaperCheck::cutFaults(device, {{value, {}}}, device.cuts());
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join('\n')));
        QSet<double> sizes;
        for (const RecordingPrintDevice::Op& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.text.size() > 2 && value.contains(op.text))
                sizes.insert(op.fontSize);
        }
        QCOMPARE(sizes.size(), 1);
    }

    // A treatment line's last line whose glyphs would meet the line above it in the smallest type
    // stands lower by what they need, and the next treatment line starts no nearer to it than that:
    // it stood a whole pitch lower, 4 mm below its line and 2 mm above the next treatment line, and
    // was read as the next one's ("×1361錠" for the next drug's amount).
    void lastLineNearerItsOwnLine()
    {
        SindansyoChart chart = tottoriChart();
        chart.exam(1, "7.4.4", "T=38.6 P=64 R=27", "21:47", "2:01",
                   "ｼﾜ液候毛置天∠㍼癒注人場鰻褥鬱 [太さ]3.0< [形状]楕円 [肥厚]++ [内感]+ [頚管]腫大始まる");
        const QList<QStringList> lines{
            {"処置", "３1４０1ヌズ87A9Z78Z2HFZSAG9N0JNL", "", "", "", "87216", "69857"},
            {"指導", "ぴずフ", "増点 B=41A=21", "", "", "80230", "56558"},
            {"調剤要", "｡qxsA㌘ⅰ治位間再症散再性疽診５274県", "ｽｷﾞ(手診ずざく", "1361錠", "495785", "63", "2"},
            {"筋肉内注射", "髙∠德LUe、M", "5", "(84.9)", "22138", "936", "29"},
            {"指導", "はえりひぱの大人新､くあな", "", "", "", "91424", "79299"},
            {"調剤要", "22YBCPLXMBXG", "MV1KPHT10GWYKCW", "9錠", "45352", "98", "4"},
            {"指導", "∟ヤレユメワパワシ注西夜ろが文星過房疽天候書鰻事西療東天", "", "", "", "91670", "80528"}};
        for (qsizetype k = 0; k < lines.size(); ++k)
            chart.tiryo(1, int(k) + 1, lines.at(k));
        const RecordingPrintDevice device = print(chart, context());
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // The drug's two lines, then the next treatment line, in the content column.
        const auto line = [&device](const QString& part) {
            for (const RecordingPrintDevice::Op& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                if (op.text.contains(part))
                    return op.yMm();
            }
            return -1.0;
        };
        const double first = line(QStringLiteral("｡qxsA"));
        const double last = line(QStringLiteral("×1361錠"));
        const double next = line(QStringLiteral("髙∠德"));
        QVERIFY2(first > 0 && last > first && next > last && last - first <= next - last,
                 qPrintable(QStringLiteral("%1 / %2 / %3").arg(first).arg(last).arg(next)));
    }

    // A visit of six treatment lines and a long course is set smaller to fit its slot; a drug's
    // standard with a "g" and a half-width bracket ("1000g(処方単位:500g)") keeps its descenders
    // off the line under it, measured in the faces that print them (they reached 0.2 mm into it).
    void fullVisitKeepsItsDrugLinesApart()
    {
        SindansyoChart chart = tottoriChart();
        chart.exam(1, "7.4.4", "T=37.9 P=88 R=30", "10:45", "11:50",
                   "朝には自力で起立し少量採食。血中カルシウムはなお低値のため補液を継続。乳量は前日の半分程度、"
                   "第一胃運動はやや回復。ケトン尿弱陽性のためプロピレングリコールを投与。夕方に起立状況を確認するよう"
                   "畜主に依頼した。");
        const QList<QStringList> lines{{"診察", "再診料", "", "", "", "60", "72"},
                                       {"静脈内注射", "ボログルコン酸カルシウム・マグネシウム配合注射液", "", "1", "980", "15", "18"},
                                       {"点滴注射", "アミノ酸加総合ビタミン注射液", "500mL1袋", "2", "2300", "50", "60"},
                                       {"筋肉内注射", "エンロフロキサシン注射液", "100mL1V", "2", "12840", "8", "10"},
                                       {"経口", "プロピレングリコール", "1000g(処方単位:500g)", "4", "1960", "10", "12"},
                                       {"調剤要", "ビタミンB複合散", "500g(処方単位:100g)", "5", "3200", "12", "14"}};
        QList<PaperCheck::Value> values;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            chart.tiryo(1, int(k) + 1, lines.at(k));
            values.append({lines.at(k).at(1), {}});
        }
        const RecordingPrintDevice device = print(chart, context());
        const QStringList faults = PaperCheck::faults(device) + PaperCheck::cutFaults(device, values, device.cuts());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY(device.findText(QStringLiteral("プロピレングリコール：1000g(処方単位:500g)×4")));
    }

    // A value too long for its room is set smaller and closer down to the smallest type, its
    // lines never closer than that type (the floor's lines of a long disease name ran into each
    // other); what still does not fit is cut and named: a disease by its row and its start (a
    // cut disease 3 was named "第3病名" alone, and the entry names disease 1).
    void longValuesKeepTheirLinesApart_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named");
        const QString text = QStringLiteral("性左出観性～VYQ8WBK56KzjCix6MHLTUZ8PKU0VAAW？､ろぞどせﾙｼ㎜～≡﨑Ⅳ√1RPFP1VZRJLNU7・（　");
        const QString disease = QStringLiteral("急性壊疽性乳房炎（大腸菌性・右後分房泌乳停止）に続発した産褥性低カルシウム血症"
                                               "（分娩後起立不能症候群）及び第四胃左方変位（右けん部切開大網固定術後）")
                                    .repeated(2);
        QTest::newRow("disease 1") << 0 << 2 << text << "第1病名" + PrintDevice::cutName(text);
        QTest::newRow("disease 2") << 1 << 2 << disease << "第2病名" + PrintDevice::cutName(disease);
        QTest::newRow("disease 3") << 0 << 14 << disease << "第3病名" + PrintDevice::cutName(disease);
        QTest::newRow("cause") << 2 << 5
                               << text + QStringLiteral("９７9１ｺｷ㍍髙ガマコンヌヨ　じ㎝jSts　ぼふあせゆほCWKFMRSXA8V2ーわヌャうこわじぽゆ起法"
                                                        "診張ぬnタヴガルョボミ") + text
                               << "稟告・原因";
    }
    void longValuesKeepTheirLinesApart()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(QString, named);
        SindansyoChart chart = tottoriChart();
        chart.block.setCell(row, column, value);
        const RecordingPrintDevice device = print(chart, context());
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY2(device.cuts().contains(named), qPrintable(device.cuts().join('\n')));
        for (const RecordingPrintDevice::Op& op : device.ofKind(RecordingPrintDevice::Kind::Text))
            QVERIFY2(op.fontSize >= 6 - 1e-3, qPrintable(op.text));
    }

    // Every disease of the chart prints, each name's lines above the name below it: disease 3
    // gives way to disease 2, starting below its last line (disease 2 was left out when disease 3
    // took two lines, and its third line fell on disease 3 before that). Names that keep apart at
    // their places print there, in their type.
    void diseaseNamesKeepApart_data()
    {
        QTest::addColumn<QString>("byo2");
        QTest::addColumn<QString>("byo3");
        QTest::addColumn<double>("byo3Y");   // disease 3 at its place, or 0: lowered
        QTest::newRow("ordinary names") << "ケトーシス" << "肺炎" << 83.0;
        QTest::newRow("disease 3 of two lines under a short disease 2")
            << "肺炎" << "急性乳房炎（甚急性）後" << 0.0;
        QTest::newRow("disease 2 of four lines")
            << "産褥性低カルシウム血症（分娩後起立不能症候群）を伴う第四胃左方変位" << "肺炎" << 0.0;
        QTest::newRow("both long") << "産褥性低カルシウム血症（分娩後起立不能症候群）"
                                   << "急性乳房炎（甚急性）後の乳房硬結" << 0.0;
    }
    void diseaseNamesKeepApart()
    {
        QFETCH(QString, byo2);
        QFETCH(QString, byo3);
        QFETCH(double, byo3Y);
        SindansyoChart chart = tottoriChart();
        chart.block.setCell(1, 2, byo2);
        chart.block.setCell(0, 14, byo3);
        chart.block.setCell(0, 15, QStringLiteral("5-7-2"));
        const RecordingPrintDevice device = print(chart, context());
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QCOMPARE(device.cuts(), QStringList());
        const QStringList cutFaults = PaperCheck::cutFaults(device, {{byo2, {}}, {byo3, {}}}, device.cuts());
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join('\n')));
        PRINT_VERIFY(hasItem(device, "第四胃変位", 1, 8.5, PrintAlign::Left, X0 + 7, 68.5));
        if (byo3Y > 0)
            PRINT_VERIFY(hasItem(device, byo3, 1, 8.5, PrintAlign::Left, X0 + 7, byo3Y));
        // Every line of disease 3 below every line of disease 2, and above the history report.
        double byo2Bottom = 0, byo3Top = 1000;
        for (const RecordingPrintDevice::Op& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            if (op.text.size() > 1 && byo2.contains(op.text))
                byo2Bottom = std::max(byo2Bottom, ink.bottom());
            else if (op.text.size() > 1 && byo3.contains(op.text) && ink.top() > 70)
                byo3Top = std::min(byo3Top, ink.top());
        }
        QVERIFY2(byo2Bottom < byo3Top, qPrintable(QStringLiteral("%1 above %2").arg(byo2Bottom).arg(byo3Top)));
        QVERIFY(byo3Top < inkOf(device, QStringLiteral("昨日から食欲がなく乳量が減った")).top());
    }

    // A long content wraps at 36 bytes and pushes the next line below it; 点数外入力 wraps in its
    // column unless the site leaves it out, and that site cuts the surcharge text off the standard.
    void wrappedLinesAndSiteVariant()
    {
        SindansyoChart chart = tottoriChart();
        chart.tiryo(1, 1, {"点数外入力", "処置料", "", "", "", "30", "27"});
        chart.tiryo(1, 2, {"静脈内注射", "カルシウム剤注射液", "５００ｍｌ増点B=2", "1", "", "60", "36"});
        chart.tiryo(1, 3, {"静脈内注射", "長い名前のブドウ糖加リンゲル注射液", "500ml", "2", "", "60", "36"});
        chart.tiryo(1, 4, {"経口", "整腸剤", "", "", "", "10", "9"});
        RecordingPrintDevice device = print(chart, context());
        const double base = 151 + 7;
        PRINT_VERIFY(hasItem(device, "点数外", 1, 8.8, PrintAlign::Left, X0 + 64.5, base));
        PRINT_VERIFY(hasItem(device, "入力", 1, 8.8, PrintAlign::Left, X0 + 64.5, base + 2.9));
        PRINT_VERIFY(hasItem(device, "カルシウム剤注射液：500ml増点B=2×1", 1, 8.8, PrintAlign::Left, X0 + 75, base + 2 * 2.9));
        PRINT_VERIFY(hasItem(device, "長い名前のブドウ糖加リンゲル注射液：", 1, 8.8, PrintAlign::Left, X0 + 75, base + 3 * 2.9));
        PRINT_VERIFY(hasItem(device, "500ml×2", 1, 8.8, PrintAlign::Left, X0 + 75, base + 4 * 2.9));
        PRINT_VERIFY(hasItem(device, "経口", 1, 8.8, PrintAlign::Left, X0 + 64.5, base + 5 * 2.9));

        SharedState::get().SiteRows = SiteProfile::parse({"佐藤,鳥取県,SiteTottoriVetA"});
        device = print(chart, context());
        QVERIFY(!device.findText("点数外"));
        PRINT_VERIFY(hasItem(device, "処置料", 1, 8.8, PrintAlign::Left, X0 + 75, base));
        PRINT_VERIFY(hasItem(device, "カルシウム剤注射液：500ml×1", 1, 8.8, PrintAlign::Left, X0 + 75, base + 2.9));
    }

    // The disease rows: a name of more than ten characters starts higher and wraps after 20
    // bytes; the first code row that stops ends the codes of the rows below it, while a code of
    // another shape only skips its own row; an onset date beginning with "." drops every date.
    void diseaseRows_data()
    {
        QTest::addColumn<QStringList>("cells");       // row,field,value triples
        QTest::addColumn<QStringList>("present");     // text@x@y in paper mm
        QTest::addColumn<QStringList>("absent");
        const QString y72 = QString::number(Y0 + 72), y82 = QString::number(Y0 + 82), y85 = QString::number(Y0 + 85.5);
        const QString xc0 = QString::number(X0 + 39.5), xc2 = QString::number(X0 + 63.5);
        QTest::newRow("long disease 1")
            << QStringList{"0", "2", "一二三四五六七八九十壱"}
            << QStringList{"一二三四五六七八九十@" + QString::number(X0 + 7) + "@66",
                           "壱@" + QString::number(X0 + 7) + "@68.7"}
            << QStringList{"一二三四五六七八九十壱@" + QString::number(X0 + 7) + "@68.5"};
        QTest::newRow("long disease 2 and disease 3 with its code")
            << QStringList{"1", "2", "一二三四五六七八九十壱", "0", "14", "肺炎", "0", "15", "5-7-2"}
            << QStringList{"一二三四五六七八九十@" + QString::number(X0 + 7) + "@76.5", "肺炎@" + QString::number(X0 + 7) + "@83",
                           "5@" + xc0 + "@" + y85, "2@" + xc2 + "@" + y85}
            << QStringList{};
        QTest::newRow("empty disease-1 code stops every row")
            << QStringList{"0", "3", "", "0", "14", "肺炎", "0", "15", "5-7-2"}
            << QStringList{}
            << QStringList{"3@" + xc0 + "@" + y82, "5@" + xc0 + "@" + y85};
        QTest::newRow("disease-2 code beginning with - stops disease 3")
            << QStringList{"1", "3", "-4-1", "0", "14", "肺炎", "0", "15", "5-7-2"}
            << QStringList{"2@" + xc0 + "@" + y72}
            << QStringList{"5@" + xc0 + "@" + y85};
        QTest::newRow("code of two parts skips its row only")
            << QStringList{"0", "3", "2-15"}
            << QStringList{"3@" + xc0 + "@" + y82}
            << QStringList{"2@" + xc0 + "@" + y72};
        QTest::newRow("no disease 3 name: no disease-3 code")
            << QStringList{"0", "15", "5-7-2"}
            << QStringList{"3@" + xc0 + "@" + y82}
            << QStringList{"5@" + xc0 + "@" + y85};
        QTest::newRow("onset beginning with . drops both date rows")
            << QStringList{"0", "4", ".."}
            << QStringList{}
            << QStringList{"3@" + QString::number(X0 + 97) + "@" + QString::number(Y0 + 75),
                           "5@" + QString::number(X0 + 114) + "@" + QString::number(Y0 + 85)};
    }
    void diseaseRows()
    {
        QFETCH(QStringList, cells);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        SindansyoChart chart = tottoriChart();
        for (int i = 0; i + 2 < cells.size(); i += 3)
            chart.block.setCell(cells.at(i).toInt(), cells.at(i + 1).toInt(), cells.at(i + 2));
        const RecordingPrintDevice device = print(chart, context());
        for (const QString& item : present) {
            const QStringList p = item.split('@');
            const double size = p.at(0).at(0).isDigit() ? 10 : 8.5; // a code part, else a name
            PRINT_VERIFY(hasItem(device, p.at(0), 1, size, PrintAlign::Left, p.at(1).toDouble(), p.at(2).toDouble()));
        }
        for (const QString& item : absent) {
            const QStringList p = item.split('@');
            for (double size : {8.5, 9.0, 10.0})
                PRINT_VERIFY(!hasItem(device, p.at(0), 1, size, PrintAlign::Left, p.at(1).toDouble(), p.at(2).toDouble()));
        }
    }

    // The ear tag prints only on an adult's chart, for a tag without "K" in front or a hyphen;
    // the chart date drops its era letter.
    void earTagAndChartYear_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("printed");
        QTest::newRow("adult") << "H7_00010001_1234_0.sxd" << "1234" << true;
        QTest::newRow("calf chart") << "H7_00010001_1234_1.sxd" << "1234" << false;
        QTest::newRow("k tag") << "H7_00010001_1234_0.sxd" << "k1234" << false;
        QTest::newRow("K tag") << "H7_00010001_1234_0.sxd" << "K1234" << false;
        QTest::newRow("hyphen") << "H7_00010001_1234_0.sxd" << "12-34" << false;
    }
    void earTagAndChartYear()
    {
        QFETCH(QString, file);
        QFETCH(QString, tag);
        QFETCH(bool, printed);
        SindansyoChart chart = tottoriChart();
        chart.kotai[10] = tag;
        SindansyoPrintContext c = context();
        c.PrintHiduke = "H30.3.12";
        const RecordingPrintDevice device = print(chart, c, options(), file);
        PRINT_COMPARE(hasItem(device, tag, 1, 11, PrintAlign::Left, X0 + 145, Y0 + 52.5), printed);
        PRINT_VERIFY(hasItem(device, "30", 1, 10, PrintAlign::Left, X0 + 38, Y0 + 260));
        PRINT_VERIFY(hasItem(device, "12", 1, 10, PrintAlign::Left, X0 + 66, Y0 + 260));
    }

    // The course text's size, width and pitch follow the picture and the PL test of the block.
    void courseText_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("plTest");
        QTest::addColumn<double>("size");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("pitch");
        const QString text = "一二三四五六七八九十壱弐参四";
        QTest::newRow("plain") << "" << false << 10.0 << QStringList{text} << 3.5;
        // A text of two lines keeps its type 0.2 mm below the pitch: the brackets of one line
        // would touch the next.
        QTest::newRow("picture 3 of 3:5") << "3:5" << false << (3.2 - 0.2) * 72 / 25.4
                                          << QStringList{text.left(13), "四"} << 3.2;
        QTest::newRow("PL test") << "" << true << (3.0 - 0.2) * 72 / 25.4 << QStringList{text.left(13), "四"} << 3.0;
        QTest::newRow("picture 0") << "0" << false << 10.0 << QStringList{text} << 3.5;
    }
    void courseText()
    {
        QFETCH(QString, picture);
        QFETCH(bool, plTest);
        QFETCH(double, size);
        QFETCH(QStringList, lines);
        QFETCH(double, pitch);
        SindansyoChart chart = tottoriChart();
        chart.exam(1, "7.4.4", "", "", "", "一二三四五六七八九十壱弐参四");
        chart.block.setCell(KarteBlock::sinsatuRow(1) + 8, 2, picture);
        if (plTest)
            chart.tiryo(1, 1, {"PLテスト結果", "右前 -  左前 +  右後 -  左後 -", "", "", "", "0", "0"});
        const RecordingPrintDevice device = print(chart, context());
        for (int i = 0; i < lines.size(); ++i)
            PRINT_VERIFY(hasItem(device, lines.at(i), 1, size, PrintAlign::Left, X0 + 11, 151 + 6 + i * pitch));
    }

    // The last document-fee line met, here on page 1 and again on page 2, is the one the totals
    // print; neither is listed among the treatment lines.
    void documentFeeOfTheLastLine()
    {
        SindansyoChart chart = tottoriChart();
        for (int j = 3; j < 7; ++j)
            chart.exam(j, QStringLiteral("7.4.%1").arg(10 + j));
        chart.tiryo(6, 1, {"文書", "診断書", "", "", "", "120", "108"});
        const RecordingPrintDevice device = print(chart, context());
        PRINT_VERIFY(hasItem(device, "120", 2, 9, PrintAlign::Right, X0 + 161, Y0 + 246.5));
        PRINT_VERIFY(hasItem(device, "108", 2, 9, PrintAlign::Right, X0 + 177, Y0 + 246.5));
        PRINT_VERIFY(hasCircle(device, 2, X0 + 68, Y0 + 245.5, 2.0));
        QVERIFY(!device.findText("100"));
        QVERIFY(!device.findText("診断書"));
    }

    // The other choice values: 雄, 中止 with its reason, 個, a single-letter species on the new paper.
    void otherChoices()
    {
        SindansyoChart chart = tottoriChart();
        chart.block.setCell(2, 9, "肥･雄");
        chart.block.setCell(0, 8, "中止");
        chart.kotai[8] = " 個 ";
        const RecordingPrintDevice device = print(chart, context(), options(true));
        PRINT_VERIFY(hasCircle(device, 1, X0 + 117.5, Y0 + 44, 2.0));
        PRINT_VERIFY(hasCircle(device, 1, X0 + 34, Y0 + 60.5, 2.0));
        PRINT_VERIFY(hasCircle(device, 1, X0 + 154.5, Y0 + 74.5, 2.0));
        PRINT_VERIFY(hasItem(device, "(満了)", 1, 7.5, PrintAlign::Centre, X0 + 154.5, Y0 + 78));
        PRINT_VERIFY(hasCircle(device, 1, X0, Y0 + 42.5, 2.0));
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Circle).size(), 5);
    }

    // The site's substitution tables: the member code printed as its partner, and without a
    // registered name the chart's farmer name printed as its partner.
    void siteSubstitutions()
    {
        SharedState::get().SiteRows =
            SiteProfile::parse({"佐藤,鳥取県,CodeHenkan=00010001>00019999,NameHenkan=山本 一郎>山本 一朗"});
        SindansyoChart chart = tottoriChart();
        RecordingPrintDevice device = print(chart, context());
        PRINT_VERIFY(hasItem(device, "00019999", 1, 11, PrintAlign::Left, X0 + 27, Y0 + 44.5));
        PRINT_VERIFY(hasItem(device, "山本 一郎", 1, 11, PrintAlign::Left, X0 + 86, Y0 + 61));   // the register's name
        SindansyoPrintContext c = context();
        c.CurrentNouka.NoukaCode = "00099999";                               // not registered
        device = print(chart, c);
        PRINT_VERIFY(hasItem(device, "山本 一朗", 1, 11, PrintAlign::Left, X0 + 86, Y0 + 61));
        PRINT_VERIFY(hasItem(device, "00010001", 1, 11, PrintAlign::Left, X0 + 27, Y0 + 44.5));
    }

    // An A total of 0 prints no A fee; an outcome of 未 no circle, dates or reason; the empty
    // history report puts the cause at 98 mm; SyusinCh drops the last-exam dates.
    void emptiesAndOptions()
    {
        SindansyoChart chart = tottoriChart();
        chart.block.setCell(3, 7, "0");
        chart.block.setCell(0, 8, "未");
        chart.block.setCell(2, 2, "");
        const RecordingPrintDevice device = print(chart, context(), {.syusinCh = true, .byoCh = false});
        QVERIFY(!device.findText("8,750"));
        PRINT_VERIFY(hasItem(device, "9,830", 1, 10, PrintAlign::Right, X0 + 148, Y0 + 275));
        QVERIFY(!device.findText("(満了)"));
        PRINT_VERIFY(!hasItem(device, "12", 1, 9, PrintAlign::Left, X0 + 131, Y0 + 75));
        PRINT_VERIFY(!hasItem(device, "6", 1, 9, PrintAlign::Left, X0 + 114, Y0 + 75));
        PRINT_VERIFY(hasItem(device, "3", 1, 9, PrintAlign::Left, X0 + 97, Y0 + 75));
        PRINT_VERIFY(!hasItem(device, "3", 1, 9, PrintAlign::Left, X0 + 97, Y0 + 85));    // no disease-2 dates
        QVERIFY(device.findText("ケトーシス"));
        PRINT_VERIFY(hasItem(device, "分娩後の飼養管理", 1, 9, PrintAlign::Left, X0 + 11, 98));
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Circle).size(), 4);
    }

    // A missing episode refuses the entry; an episode without counted examinations prints nothing.
    void refusalsAndEmptyEpisodes()
    {
        tottoriChart().write(root);
        RecordingPrintDevice device;
        const auto result =
            SindansyoTottoriProc::print(device, context(), {"H7_00010001_1234_0.sxd", "第四胃変位", "7.4.30"}, options());
        QCOMPARE(result.refusal, QStringLiteral("印刷できません。"));
        QVERIFY(device.ops.isEmpty());
        SindansyoChart empty;
        const RecordingPrintDevice none = print(empty, context());
        QCOMPARE(none.ofKind(RecordingPrintDevice::Kind::Text).size(), 0);
        QCOMPARE(none.pageCount(), 1);
    }
};

NOLVARI_TEST(SindansyoTottoriProcTest)
#include "SindansyoTottoriProcTest.moc"
