#include "PaperCheck.h"
#include "PrintFixture.h"
#include "PrintItems.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteEpisode.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/print/tottori_miyazaki/MiyazakiOcr.h"
#include "core/print/tottori_miyazaki/MiyazakiSinsatuProc.h"
#include "core/print/tottori_miyazaki/SindansyoMiyazakiProc.h"
#include "core/treatment/TiryoLine.h"

#include <QtTest>

namespace {

SindansyoChart miyazakiChart(int exams = 3)
{
    SindansyoChart chart("乳房炎", "5.4.3");
    chart.kotai[1] = "成";
    chart.kotai[4] = "R3.3.15";
    chart.kotai[6] = "はなこ:12345";
    chart.kotai[10] = "1234567890";
    const QStringList name = {"Name", "", "乳房炎", "3-12-0", "5.4.2", "5.4.3", "5.4.20", "5.4.25", "治癒", "7"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    chart.block.setCell(1, 12, "R4.6.1");
    chart.block.setCell(1, 13, "R4.8.20");
    chart.block.setCell(2, 2, "食欲不振");
    chart.block.setCell(2, 5, "分娩後");
    for (int j = 0; j < exams; ++j)
        chart.exam(j, QStringLiteral("5.4.%1").arg(3 + j));
    chart.exam(0, "5.4.3", "T=39.0 P=80 R=30", "9:0", "", "発熱");
    chart.tiryo(0, 1, {"往診", "3km", "", "", "0105", ""});
    chart.tiryo(0, 2, {"文書", "診断書", "", "", "0901", ""});
    chart.tiryo(0, 3, {"筋肉内注射", "ペニシリン", "5mLバイアル", "1.5", "0301", "1234"});
    chart.tiryo(0, 4, {"経口", "整腸剤", "", "12", "", "0500"});
    return chart;
}

SindansyoPrintContext miyazakiContext()
{
    SindansyoPrintContext c = sampleContext(Ken::Miyazaki);
    SharedState::get().Hand.OcrWidth = 7;
    c.NenDo = "5";
    c.PrintHiduke = "R5.5.20";
    c.MainGd15 = "500";
    c.MainGd16 = "1234";
    c.DataGrid.Yakka = {{"1234", "1", "100"}, {"0500", "1", "3"}};
    c.DataGrid.Sinryo = {{"0301", "25"}, {"0105", "60"}, {"0901", "100"}};
    return c;
}

// The options most tests print with: OCR digits, the individual number and both kinds of totals.
SindansyoMiyazakiOptions miyazakiOptions()
{
    return {.ocrCh = true, .kotaiNoCh = true, .goukeiCh = true, .kakudanCh = true};
}

// The digits of a text printed by the OCR routines from x: box k at x + 5.1 k.
PrintCheck hasDigits(const RecordingPrintDevice& device, int page, const QString& text, double x, double y)
{
    for (int k = 0; k < text.size(); ++k) {
        if (text.at(k) == QLatin1Char(' '))
            continue;
        const PrintCheck digit = hasDigit(device, page, text.at(k), x + 5.1 * k, y);
        if (!digit)
            return digit;
    }
    return PrintCheck(true, QStringLiteral("digits \"%1\" p%2 from (%3, %4)").arg(text).arg(page).arg(x).arg(y),
                      QStringLiteral("all of them"));
}

} // namespace

class SindansyoMiyazakiProcTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString root;

    RecordingPrintDevice print(const SindansyoChart& chart, const SindansyoPrintContext& context,
                               const SindansyoMiyazakiOptions& options = miyazakiOptions(), bool earlier = false)
    {
        // The entry names the disease 乳房炎 whatever the chart holds.
        return chart.print(root, QStringLiteral("H7_00010001_1234_0.sxd"), "5.4.3",
                           [&context, &options, earlier](RecordingPrintDevice& d, PrintJobEntry entry) {
                               entry.byoName = QStringLiteral("乳房炎");
                               return earlier ? SindansyoMiyazakiProc::SindansyoMiyazakiProc2(d, context, entry, options)
                                              : SindansyoMiyazakiProc::print(d, context, entry, options);
                           });
    }

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    void init()
    {
        TestFixture::resetGlobals();
        DataPath::setRoot(root);
    }

    // A price or a point count of five digits keeps in its column's four digit cells, in smaller
    // figures: "91240" put its fifth figure before the cells and "20001" ran into the number beside
    // it. Four digits keep their 10 points.
    void fiveDigitsInFourCells()
    {
        SindansyoChart chart = miyazakiChart();
        chart.tiryo(0, 3, {"筋肉内注射", "ペニシリン", "5mLバイアル", "912.4", "0301", "1234"});
        SindansyoPrintContext c = miyazakiContext();
        c.DataGrid.Sinryo = {{"0301", "20001"}, {"0105", "401"}, {"0901", "100"}};
        const RecordingPrintDevice d = print(chart, c);
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY(d.cuts().isEmpty());
        const double cells = -4 * startOfRightAligned("0", 10, 0);   // four digits of 10 points
        const double y = 116.5 + 18.5;
        for (const auto& [number, x] : {std::pair{"91240", 185.0}, std::pair{"20001", 198.0}}) {
            const RecordingPrintDevice::Op* op = d.findText(number);
            QVERIFY2(op, number);
            QVERIFY(op->fontSize < 10);
            PRINT_VERIFY(endsAt(d, number, 1, x, y, op->fontSize));
            QVERIFY2(textWidthMm(*op) <= cells + 0.01, qPrintable(itemsOf(d, number)));
        }
        PRINT_VERIFY(endsAt(d, "401", 1, 198, 116.5 + 10, 10));
    }

    // A content too long for the row's three lines prints the drug's name alone (the form's
    // rule), and the standard and the quantity it leaves out are named ("name:unit[amount]"
    // became "name" without a word).
    void contentLeftOutIsNamed()
    {
        SindansyoChart chart = miyazakiChart();
        const QString name = QStringLiteral("ベンジルペニシリンプロカイン水性懸濁注射液");
        chart.tiryo(0, 3, {"筋肉内注射", name, "100万単位5mLバイアル", "1.5", "0301", "1234"});
        const RecordingPrintDevice d = print(chart, miyazakiContext());
        QVERIFY2(d.cuts().contains(QStringLiteral("第1回（5.4.3）の処置「ベンジルペニシリンプロカイン水性…」の規格「100万単位5mLバイアル」・数量「1.5」")),
                 qPrintable(d.cuts().join(',')));
        QVERIFY(d.findText(name.left(10)));
    }

    // Every treatment row the visit box leaves out is named, each by its row: two rows whose
    // texts start with the same sixteen characters were named once while both were left out.
    void everyRowLeftOutNamed()
    {
        SindansyoChart chart = miyazakiChart();
        const QString drug = QStringLiteral("ボログルコン酸カルシウム・マグネシウム注射液");
        for (int k = 1; k <= 5; ++k)
            chart.tiryo(0, k, {"筋肉内注射", "ペニシリン", "5mLバイアル", "1.5", "0301", "1234"});
        chart.tiryo(0, 6, {"静脈内注射", drug, "500mL", "1", "0301", "1234"});
        chart.tiryo(0, 7, {"静脈内注射", drug, "250mL", "2", "0301", "1234"});
        const RecordingPrintDevice d = print(chart, miyazakiContext());
        QCOMPARE(d.cuts().filter(QStringLiteral("の処置「")),
                 QStringList({"第1回（5.4.3）の6行目の処置「ボログルコン酸カルシウム・マグネ…」",
                              "第1回（5.4.3）の7行目の処置「ボログルコン酸カルシウム・マグネ…」"}));
        for (const RecordingPrintDevice::Op& op : d.ofKind(RecordingPrintDevice::Kind::Text))
            QVERIFY2(!op.text.contains(QStringLiteral("ボログルコン")), qPrintable(op.text));
    }

    // The history report keeps before the cause's column at 98 and the cause before the calving
    // dates at 176: a line of twenty full-width characters is a little smaller, a run without a
    // break point (a lot number) breaks inside the column (it ran on into the cause).
    void historyAndCauseInTheirColumns()
    {
        SindansyoChart chart = miyazakiChart();
        const QString history = QStringLiteral("昨日の朝から食欲がなく乳量が半分に減ったと畜主から連絡あり");
        const QString cause = QStringLiteral("飼料LOT") + QStringLiteral("WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM");
        chart.block.setCell(2, 2, history);
        chart.block.setCell(2, 5, cause);
        const RecordingPrintDevice d = print(chart, miyazakiContext());
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const QStringList cutFaults = PaperCheck::cutFaults(d, {{history, {}}, {cause, {}}}, d.cuts());
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join('\n')));
        for (const RecordingPrintDevice::Op& op : d.ofKind(RecordingPrintDevice::Kind::Text)) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            if (history.contains(op.text) && op.text.size() > 3)
                QVERIFY2(ink.right() < 98 - 0.5 && ink.left() < 30, qPrintable(op.text));
            if (cause.contains(op.text) && op.text.size() > 3)
                QVERIFY2(ink.right() < 176 - 0.5 && ink.left() > 97, qPrintable(op.text));
        }
    }

    // Disease 1 keeps to its box above disease 2 (a name of three lines printed its third line
    // over disease 2's first): a name its box holds prints at its place as it always has, a
    // longer one from there in smaller type, and what still does not fit is cut and named by its
    // row and its start. A name of 39 to 46 characters goes into two lines at the box's pitch in
    // about 7.9 points (with the lines made closer too it came out at 6.2 points). Both layouts of
    // the form print it so.
    void diseaseOneKeepsAboveDiseaseTwo_data()
    {
        QTest::addColumn<QString>("byo1");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<double>("twoLinesAt");   // the least type of its two lines; 0: not asked
        const QString three = QStringLiteral("産褥性低カルシウム血症（分娩後起立不能症候群）に続発した急性壊疽性乳房炎（大腸菌性）");
        const QString long50 = QStringLiteral("第四胃左方変位に続発した産褥性低カルシウム血症および急性壊疽性乳房炎（大腸菌性）による起立不能症候群");
        QTest::newRow("two lines") << QStringLiteral("第四胃左方変位に続発した産褥性低カルシウム血症") << false << 0.0;
        QTest::newRow("three lines, 42 characters") << three << false << 7.8;
        QTest::newRow("39 characters") << long50.left(39) << false << 7.8;
        QTest::newRow("46 characters") << long50.left(46) << false << 7.8;
        QTest::newRow("past the box") << three.repeated(4) << true << 0.0;
    }
    void diseaseOneKeepsAboveDiseaseTwo()
    {
        QFETCH(QString, byo1);
        QFETCH(bool, cut);
        QFETCH(double, twoLinesAt);
        const QString byo2 = QStringLiteral("創傷性第二胃炎（第二胃切開異物摘出術後）");
        SindansyoChart chart = miyazakiChart();
        chart.block.setCell(0, 2, byo1);
        chart.block.setCell(1, 2, byo2);
        chart.write(root);
        const PrintJobEntry entry{"H7_00010001_1234_0.sxd", byo1, "5.4.3"};
        for (const bool earlier : {false, true}) {
            RecordingPrintDevice device;
            if (earlier)
                SindansyoMiyazakiProc::SindansyoMiyazakiProc2(device, miyazakiContext(), entry, miyazakiOptions());
            else
                SindansyoMiyazakiProc::print(device, miyazakiContext(), entry, miyazakiOptions());
            const QStringList faults = PaperCheck::faults(device);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            const QStringList cutFaults = PaperCheck::cutFaults(device, {{byo1, {}}, {byo2, {}}}, device.cuts());
            QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join('\n')));
            QCOMPARE(device.cuts(), cut ? QStringList{"第1病名" + PrintDevice::cutName(byo1)} : QStringList());
            if (byo1.size() <= 2 * 19)
                // 9.2 pt less what keeps the two lines' ink apart
                PRINT_VERIFY(hasItem(device, byo1.left(19), 1, 9.0, PrintAlign::Left, 27.0, 57.5));
            double byo1Bottom = 0, byo2Top = 1000;
            QList<std::pair<QString, double>> byo1Lines;   // each line's text and type
            for (const RecordingPrintDevice::Op& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
                if (op.page != 1 || std::abs(itemPointMm(op, PrintAlign::Left).x() - 27.0) > 0.1)
                    continue;
                const QRectF ink = PaperCheck::inkBoxMm(op);
                if (byo1.contains(op.text)) {
                    byo1Bottom = std::max(byo1Bottom, ink.bottom());
                    byo1Lines.append({op.text, op.fontSize});
                } else if (byo2.contains(op.text)) {
                    byo2Top = std::min(byo2Top, ink.top());
                }
            }
            if (twoLinesAt > 0) {
                QCOMPARE(byo1Lines.size(), 2);
                for (const auto& [text, size] : std::as_const(byo1Lines))
                    QVERIFY2(size >= twoLinesAt, qPrintable(QStringLiteral("%1 at %2 pt").arg(text).arg(size)));
            }
            QVERIFY2(byo1Bottom > 0 && byo1Bottom < byo2Top, qPrintable(QStringLiteral("%1 above %2").arg(byo1Bottom).arg(byo2Top)));
        }
    }

    // The pages follow from the dated examinations; a chosen page prints alone, with the header
    // only when it is the form's first page and the closing items only when it is its last.
    void pages_data()
    {
        QTest::addColumn<int>("exams");
        QTest::addColumn<QString>("pageTx");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("closing");
        QTest::newRow("3") << 3 << "" << 1 << true << true;
        QTest::newRow("4") << 4 << "" << 2 << true << true;
        QTest::newRow("19") << 19 << "" << 7 << true << true;
        QTest::newRow("20") << 20 << "" << 7 << true << true;
        QTest::newRow("page 1 of 7") << 20 << "1" << 1 << true << false;
        QTest::newRow("page 3 of 7") << 20 << "3" << 1 << false << false;
        QTest::newRow("page 7 of 7") << 20 << "7" << 1 << false << true;
        QTest::newRow("page 2.7") << 20 << "2.7" << 1 << false << false;
        QTest::newRow("page 9 of 7") << 20 << "9" << 0 << false << false;
        QTest::newRow("page -1") << 20 << "-1" << 0 << false << false;
    }
    void pages()
    {
        QFETCH(int, exams);
        QFETCH(QString, pageTx);
        QFETCH(int, pages);
        QFETCH(bool, header);
        QFETCH(bool, closing);
        SindansyoMiyazakiOptions options = miyazakiOptions();
        if (!pageTx.isEmpty()) {
            options.pageCh = true;
            options.pageTx = pageTx;
        }
        const RecordingPrintDevice device = print(miyazakiChart(exams), miyazakiContext(), options);
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::NewPage).size(), pages);
        QCOMPARE(bool(device.findText(QStringLiteral("山本 一郎"))), header);
        QCOMPARE(bool(device.findText(QStringLiteral("佐藤 誠"))), closing);
        if (pageTx == "3") // exam 7 (4.9) in slot 0 of page 3, printed as the only page
            PRINT_VERIFY(hasDigits(device, 1, " 9", 40.5, 116.5 + 3.5));
        if (pageTx == "2.7") // page 2 holds exams 4 to 6
            PRINT_VERIFY(hasDigits(device, 1, " 6", 40.5, 116.5 + 3.5));
    }

    // Text items of the header, identification and closing tables (new paper).
    void textItems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("H1 farmer name") << "山本 一郎" << 16.0 << PrintAlign::Left << 148.0 << 64.5;
        QTest::newRow("H2 farmer address") << "鳥取県中央市東谷1-2" << 14.0 << PrintAlign::Left << 145.0 << 50.5;
        QTest::newRow("H3 history report") << "食欲不振" << 10.5 << PrintAlign::Left << 25.0 << 96.0;
        QTest::newRow("H4 cause") << "分娩後" << 10.5 << PrintAlign::Left << 98.0 << 96.0;
        QTest::newRow("H5 disease 1") << "乳房炎" << 9.7 << PrintAlign::Left << 27.0 << 59.0;
        QTest::newRow("H11 birth year") << "R3" << 8.0 << PrintAlign::Left << 115.5 << 46.5;
        QTest::newRow("H11 birth day") << "15" << 8.0 << PrintAlign::Left << 130.0 << 46.5;
        QTest::newRow("H12 cover year") << "R6" << 8.0 << PrintAlign::Left << 115.5 << 52.5;
        QTest::newRow("H13 animal name") << "はなこ" << 7.5 << PrintAlign::Left << 31.0 << 52.5;
        QTest::newRow("H18 last calving year") << "4" << 9.0 << PrintAlign::Left << 176.0 << 94.5;
        QTest::newRow("H19 last insemination day") << "20" << 9.0 << PrintAlign::Left << 193.0 << 101.5;
        QTest::newRow("L1 veterinarian name") << "佐藤 誠" << 12.0 << PrintAlign::Left << 108.0 << 283.5;
        QTest::newRow("L2 veterinarian address") << "鳥取県中央市本町2-5 佐藤家畜診療所" << 10.0 << PrintAlign::Left << 88.0 << 278.5;
        QTest::newRow("L3 chart date year") << "5" << 9.0 << PrintAlign::Left << 39.5 << 266.5;
        QTest::newRow("L3 chart date day") << "20" << 9.0 << PrintAlign::Left << 58.0 << 266.5;
        QTest::newRow("L4 drug-price total") << "1,234" << 10.0 << PrintAlign::Right << 195.0 << 260.5;
        QTest::newRow("L5 B points total") << "623" << 10.0 << PrintAlign::Right << 195.0 << 268.5;
        QTest::newRow("V1 start time") << "9:00" << 8.0 << PrintAlign::Right << 72.5 << 116.5 + 10;
        QTest::newRow("V2 temperature") << "39.0" << 9.0 << PrintAlign::Left << 22.0 << 116.5 + 13;
        QTest::newRow("V4 course text") << "発熱" << 10.5 << PrintAlign::Left << 19.0 << 116.5 + 17;
        QTest::newRow("V5 house call") << "3" << 8.5 << PrintAlign::Right << 61.0 << 116.5 + 10;
        QTest::newRow("V5 house call points") << "60" << 10.0 << PrintAlign::Right << 198.0 << 116.5 + 10;
        QTest::newRow("V6 document fee points") << "100" << 10.0 << PrintAlign::Right << 198.0 << 116.5 + 3.5;
        QTest::newRow("R category") << "筋肉内注射" << 9.0 << PrintAlign::Left << 50.0 << 116.5 + 18.5;
        // A content wider than its column at 8 points takes two lines of the row, smaller.
        QTest::newRow("R content") << "ペニシリン:5mLB" << 7.5 << PrintAlign::Left << 101.0 << 116.5 + 18.5 - 1.4;
        QTest::newRow("R content, second line") << "[1.5]" << 7.5 << PrintAlign::Left << 101.0 << 116.5 + 18.5 + 1.4;
        QTest::newRow("R B points") << "25" << 10.0 << PrintAlign::Right << 198.0 << 116.5 + 18.5;
        QTest::newRow("R drug price") << "150" << 10.0 << PrintAlign::Right << 185.0 << 116.5 + 18.5;
        QTest::newRow("R second row") << "整腸剤" << 9.0 << PrintAlign::Left << 101.0 << 116.5 + 18.5 + 7.2;
        QTest::newRow("R second price") << "36" << 10.0 << PrintAlign::Right << 185.0 << 116.5 + 18.5 + 7.2;
    }
    void textItems()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(PrintAlign, align);
        QFETCH(double, x);
        QFETCH(double, y);
        const RecordingPrintDevice device = print(miyazakiChart(), miyazakiContext());
        PRINT_VERIFY(hasItem(device, text, 1, size, align, x, y));
    }

    // The temperature, pulse and respiration of a visit keep white between them whatever was
    // typed (the vital-signs boxes take any text): a longer temperature is smaller, one that does
    // not fit even so is cut and named.
    void vitalsApart_data()
    {
        QTest::addColumn<QString>("tpr");
        QTest::addColumn<bool>("cut");
        QTest::newRow("36.8 and 96") << "T=36.8 P=96 R=28" << false;
        QTest::newRow("three digits of pulse") << "T=40.8 P=108 R=48" << false;
        QTest::newRow("two decimals") << "T=38.55 P=108 R=24" << false;
        QTest::newRow("a remark") << "T=38.5（直腸温） P=96 R=24" << true;
    }
    void vitalsApart()
    {
        QFETCH(QString, tpr);
        QFETCH(bool, cut);
        SindansyoChart chart = miyazakiChart();
        chart.exam(0, "5.4.3", tpr, "9:0", "", "発熱");
        chart.block.setCell(KarteBlock::sinsatuRow(0), 1, "1");
        SindansyoPrintRun::Result result;
        const SindansyoPrintContext c = miyazakiContext();
        const RecordingPrintDevice device = chart.print(root, QStringLiteral("H7_00010001_1234_0.sxd"), "5.4.3",
                                                        [&c](RecordingPrintDevice& d, PrintJobEntry entry) {
                                                            entry.byoName = QStringLiteral("乳房炎");
                                                            return SindansyoMiyazakiProc::print(d, c, entry,
                                                                                                miyazakiOptions());
                                                        },
                                                        &result);
        QList<QRectF> vitals;
        for (const QString& part : tpr.split(' ')) {
            const QString value = part.section('=', 1);
            QRectF ink;
            for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text))
                if (op.page == 1 && !op.text.isEmpty() && value.startsWith(op.text)
                    && qAbs(op.yMm() + op.fontSize / 6 - (116.5 + 13)) < 0.5)
                    ink = PaperCheck::inkBoxMm(op);
            QVERIFY2(!ink.isEmpty(), qPrintable(value));
            vitals.append(ink);
        }
        for (int i = 1; i < 3; ++i) {
            const double white = vitals.at(i).left() - vitals.at(i - 1).right();
            QVERIFY2(white >= 0.8, qPrintable(QString::number(white)));
        }
        QCOMPARE(device.cuts().contains(QStringLiteral("第1回（5.4.3）の体温")), cut);
    }

    // A course line the wrapping rule let run a character long keeps white before the category
    // of the treatment row on its height ("6割" ran into "筋肉内注射").
    void courseClearOfTheCategories()
    {
        SindansyoChart chart = miyazakiChart();
        chart.exam(0, "5.4.3", "T=39.0 P=80 R=30", "9:0", "", "乳量は分娩前の6割程度");
        const RecordingPrintDevice device = print(chart, miyazakiContext());
        const QRectF course = inkOf(device, "乳量は分娩前の6割");
        const QRectF category = inkOf(device, "筋肉内注射");
        QVERIFY(!course.isEmpty() && !category.isEmpty());
        QVERIFY(course.bottom() > category.top() && category.bottom() > course.top());
        QVERIFY2(category.left() - course.right() >= 0.8, qPrintable(QString::number(category.left() - course.right())));
        QCOMPARE(device.cuts(), QStringList());
    }

    // The animal's name on the old paper (from x 81) keeps short of the cover date's year at
    // 115.5: a name of more than 8 characters prints its first 8 and the rest below as the form
    // has it while the rest fits, else on the same two lines in smaller type; one that does not
    // fit even so is cut and named.
    void animalNameBesideTheDates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");   // empty: smaller type
        QTest::addColumn<bool>("cut");
        QTest::newRow("twelve characters") << "ミルキーローズプリンセス" << QStringList{"ミルキーローズプ", "リンセス"} << false;
        // A code in the name goes down whole ("。肢東４4MW1" / "1U" split one).
        QTest::newRow("code in the name") << "。肢東ＫＸMWQQU" << QStringList{"。肢東", "ＫＸMWQQU"} << false;
        QTest::newRow("twenty-four characters")
            << "ファームサイドミルキーローズプリンセスエリザベス" << QStringList() << false;
        QTest::newRow("sixty characters") << QString(60, QChar(0x30A2)) << QStringList() << true;
    }
    void animalNameBesideTheDates()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        QFETCH(bool, cut);
        SindansyoChart chart = miyazakiChart();
        chart.kotai[6] = name + ":12345";
        SindansyoMiyazakiOptions oldPaper = miyazakiOptions();
        oldPaper.kyuYousiCh = true;
        const RecordingPrintDevice device = print(chart, miyazakiContext(), oldPaper);
        const QRectF year = inkOf(device, "R6");
        QVERIFY(!year.isEmpty());
        QString printed;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page != 1 || op.text.isEmpty() || !name.contains(op.text) || qAbs(op.yMm() - 51) > 3)
                continue;
            printed += op.text;
            const QRectF ink = PaperCheck::inkBoxMm(op);
            QVERIFY2(year.left() - ink.right() >= 0.8, qPrintable(op.text));
            QVERIFY(ink.left() >= 81);
            QVERIFY(op.fontSize >= 6 && op.fontSize <= 7.5);
        }
        QCOMPARE(cut, printed != name);
        QCOMPARE(device.cuts().contains(PrintDevice::cutName(name)), cut);
        for (int i = 0; i < lines.size(); ++i)
            PRINT_VERIFY(hasItem(device, lines.at(i), 1, 7.5, PrintAlign::Left, 81.0, 52.5 - 1 + 2.5 * i));
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A code longer than the form's four machine-read boxes is left out and named: its fifth and
    // sixth digit were drawn over the treatment's name, and the reader takes four boxes for the
    // code. A code of four digits fills its boxes.
    void codesLongerThanTheirBoxes_data()
    {
        QTest::addColumn<QString>("treatmentCode");
        QTest::addColumn<QString>("drugCode");
        QTest::addColumn<QStringList>("cuts");
        QTest::newRow("four digits") << "0301" << "1234" << QStringList();
        QTest::newRow("treatment code of six digits")
            << "030105" << "1234" << QStringList{"第1回（5.4.3）の診療コード「030105」"};
        QTest::newRow("drug code of five digits")
            << "0301" << "12345" << QStringList{"第1回（5.4.3）の薬品コード「12345」"};
    }
    void codesLongerThanTheirBoxes()
    {
        QFETCH(QString, treatmentCode);
        QFETCH(QString, drugCode);
        QFETCH(QStringList, cuts);
        SindansyoChart chart = miyazakiChart();
        chart.tiryo(0, 3, {"筋肉内注射", "ペニシリン", "5mLバイアル", "1.5", treatmentCode, drugCode});
        const RecordingPrintDevice d = print(chart, miyazakiContext());
        QCOMPARE(d.cuts(), cuts);
        const double y = 116.5 + 18.5 + 0.5;
        for (const auto& [code, x] : {std::pair{treatmentCode, 81.5}, std::pair{drugCode, 132.0}}) {
            if (code.size() <= MiyazakiOcr::CodeBoxes) {
                PRINT_VERIFY(hasDigits(d, 1, code, x, y));
                continue;
            }
            for (int k = 0; k < code.size(); ++k)
                PRINT_VERIFY(!hasDigit(d, 1, code.at(k), x + 5.1 * k, y));
        }
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // In the second and third block of a page the house call's code and points stand on the
    // block's top line, where the document fee's stood too ("100" over "60"): the document fee
    // takes the next treatment row's line instead. Beside a house call made together, or in the
    // first block (its house call a line lower), it keeps its place. A second document fee of an
    // examination takes a row's line as well ("100" over "100").
    void documentFeeBesideTheHouseCall_data()
    {
        QTest::addColumn<int>("exam");
        QTest::addColumn<QString>("ousin");
        QTest::addColumn<int>("fees");
        QTest::addColumn<double>("feeY");
        QTest::addColumn<double>("secondY");
        const double row1 = 116.5 + 18.5 + 0.5;
        QTest::newRow("first block") << 0 << "3km" << 1 << 116.5 + 3.5 << 0.0;
        QTest::newRow("second block, house call of a distance") << 1 << "3km" << 1 << 168 + 11 + 7.2 + 0.5 << 0.0;
        QTest::newRow("third block, house call made together") << 2 << "同時診療" << 1 << 213 + 3.5 << 0.0;
        QTest::newRow("two fees in the first block") << 0 << "3km" << 2 << 116.5 + 3.5 << row1 + 7.2;
        QTest::newRow("two fees beside a house call of a distance")
            << 1 << "3km" << 2 << 168 + 11 + 7.2 + 0.5 << 168 + 11 + 2 * 7.2 + 0.5;
    }
    void documentFeeBesideTheHouseCall()
    {
        QFETCH(int, exam);
        QFETCH(QString, ousin);
        QFETCH(int, fees);
        QFETCH(double, feeY);
        QFETCH(double, secondY);
        SindansyoChart chart = miyazakiChart();
        for (int k = 1; k <= 4; ++k)
            chart.tiryo(0, k, QStringList(6, QString()));
        chart.tiryo(exam, 1, {"往診", ousin, "", "", "0105", ""});
        chart.tiryo(exam, 2, {"筋肉内注射", "ペニシリン", "5mLバイアル", "1.5", "0301", "1234"});
        chart.tiryo(exam, 3, {"文書", "診断書", "", "", "0901", ""});
        if (fees == 2)
            chart.tiryo(exam, 4, {"文書", "証明書", "", "", "0901", ""});
        const RecordingPrintDevice d = print(chart, miyazakiContext());
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        PRINT_VERIFY(hasDigits(d, 1, "0901", 81.5, feeY));
        if (fees == 2)
            PRINT_VERIFY(hasDigits(d, 1, "0901", 81.5, secondY));
        const auto texts = d.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(std::count_if(texts.begin(), texts.end(), [](const auto& op) { return op.text == "100"; }), fees);
        QCOMPARE(d.cuts(), QStringList());
    }

    // Digits of the header and identification block; the non-digits of a text leave their box
    // empty (an ear tag with a hyphen, the era letter of a year).
    void digitItems_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("H7 examinations") << "7" << 152.0 << 87.0;
        QTest::newRow("H8 code part 0") << " 3" << 97.0 << 60.0;
        QTest::newRow("H8 code part 1") << "12" << 112.0 << 60.0;
        QTest::newRow("H10 onset year") << "05" << 25.5 << 79.5;
        QTest::newRow("H10 onset month") << "04" << 35.5 << 79.5;
        QTest::newRow("H10 onset day") << "02" << 45.5 << 79.5;
        QTest::newRow("H10 first exam year") << "05" << 56.0 << 79.5;
        QTest::newRow("H10 last exam day") << "20" << 106.5 << 79.5;
        QTest::newRow("H10 outcome day") << "25" << 137.0 << 79.5;
        QTest::newRow("H17 ear tag") << "1234567890" << 122.0 << 38.5;
        QTest::newRow("I2 year") << "5" << 71.0 << 38.5;
        QTest::newRow("I3 member code") << "00010001" << 20.5 << 38.5;
        QTest::newRow("I4 species code") << "10" << 61.0 << 38.5;
        QTest::newRow("I5 individual number") << "12345" << 91.5 << 38.5;
        QTest::newRow("I6 veterinarian number") << "1234" << 56.2 << 25.5;
        QTest::newRow("I8 association") << "101" << 81.0 << 38.5;
        QTest::newRow("V1 exam year") << " 5" << 20.5 << 120.0;
        QTest::newRow("V1 exam day") << " 3" << 40.5 << 120.0;
        QTest::newRow("V5 house-call code") << "0105" << 81.5 << 126.5;
        QTest::newRow("V6 document-fee code") << "0901" << 81.5 << 120.0;
        QTest::newRow("R treatment code") << "0301" << 81.5 << 135.5;
        QTest::newRow("R drug code") << "1234" << 132.0 << 135.5;
    }
    void digitItems()
    {
        QFETCH(QString, digits);
        QFETCH(double, x);
        QFETCH(double, y);
        const RecordingPrintDevice device = print(miyazakiChart(), miyazakiContext());
        PRINT_VERIFY(hasDigits(device, 1, digits, x, y));
    }

    void circles()
    {
        const RecordingPrintDevice device = print(miyazakiChart(), miyazakiContext());
        PRINT_VERIFY(hasCircle(device, 1, 158.0, 79.0, 2.0));  // 治癒
        PRINT_VERIFY(hasCircle(device, 1, 89.5, 46.5, 2.0));   // 雌
        PRINT_VERIFY(hasCircle(device, 1, 32.5, 46.0, 2.0));   // 成
        // Without ocrCh the machine-read items stay empty, the texts print.
        const RecordingPrintDevice plain = print(miyazakiChart(), miyazakiContext(), {});
        PRINT_VERIFY(!hasCircle(plain, 1, 158.0, 79.0, 2.0));
        PRINT_VERIFY(!hasDigits(plain, 1, "7", 152.0, 87.0));
        PRINT_VERIFY(hasDigits(plain, 1, "0301", 81.5, 135.5));
        QVERIFY(!plain.findText("1,234"));
        QVERIFY(!plain.findText("150"));
        QVERIFY(plain.findText("山本 一郎"));
    }

    // The ear tag "1234-56" and a birth year "R5": the hyphen and the letter leave their boxes empty.
    void nonDigitsLeaveBoxesEmpty()
    {
        RecordingPrintDevice device;
        SharedState::get().ken = Ken::Miyazaki;
        SharedState::get().Hand.OcrWidth = 7;
        MiyazakiOcr::SujiPrintProc(device, "12-4", 100, 50);
        PRINT_VERIFY(hasDigits(device, 1, "12 4", 100, 50));
        PRINT_VERIFY(!hasDigit(device, 1, '0', 100 + 2 * 5.1, 50));
        const int lines = device.ofKind(RecordingPrintDevice::Kind::Line).size();
        MiyazakiOcr::SujiPrintProc(device, "R", 100, 60);
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Line).size(), lines);
        // The "1" is the stroke (5,1)-(5,13) of 16.2-twip units from the box's anchor.
        RecordingPrintDevice one;
        MiyazakiOcr::SujiPrintProc(one, "1", 20, 30);
        const auto strokes = one.ofKind(RecordingPrintDevice::Kind::Line);
        QCOMPARE(strokes.size(), 1);
        QCOMPARE(strokes.at(0).y2 - strokes.at(0).y, 194.0);
        QCOMPARE(strokes.at(0).x2, strokes.at(0).x);
        QCOMPARE(strokes.at(0).lineWidth, 7);
    }

    void quantities_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("noZeros");
        QTest::addColumn<QString>("boxes");   // from the box before the decimal box's left neighbour
        QTest::newRow("1.5") << "1.5" << false << " 15";
        QTest::newRow("12") << "12" << false << "12 ";
        QTest::newRow("0.5 without zeros") << "0.5" << true << "  5";
        QTest::newRow("0.5") << "0.5" << false << " 05";
        QTest::newRow("10 without zeros") << "10" << true << "1  ";
    }
    void quantities()
    {
        QFETCH(QString, quantity);
        QFETCH(bool, noZeros);
        QFETCH(QString, boxes);
        SharedState::get().ken = Ken::Miyazaki;
        SharedState::get().Hand.OcrWidth = 7;
        RecordingPrintDevice device;
        MiyazakiOcr::SuryoPrintProc(device, quantity, 17, 100, noZeros);
        const double first = 17 + 155.5 - 2 * 5.1;
        PRINT_VERIFY(hasDigits(device, 1, boxes, first, 100));
        for (int k = 0; k < boxes.size(); ++k) {
            if (boxes.at(k) == QLatin1Char(' '))
                PRINT_VERIFY(!hasDigit(device, 1, '0', first + 5.1 * k, 100));
        }
    }

    // The drug-price total the certificate prints is the sum of the drug prices of its rows, and
    // its B total the rows' B points plus the drug-price points: a row prints what the chart's
    // totals count for its line, its own price cell or else the table's. 5 of a drug of 12.5 yen
    // print 63 (62.5) beside a total of 593 however often the totals ran (a price written back as
    // 13 counted 65 from the second run on: 595 under rows of 593); a price corrected by hand in
    // the line prints as corrected.
    void totalsAreTheRowsSums_data()
    {
        QTest::addColumn<QString>("price");   // the drug line's price cell before the totals
        QTest::addColumn<QStringList>("totals");   // the drug-price total and the B total printed
        QTest::newRow("the table's price of 12.5") << "" << QStringList{"593", "242"};
        QTest::newRow("a price corrected by hand") << "15" << QStringList{"605", "244"};
    }
    void totalsAreTheRowsSums()
    {
        QFETCH(QString, price);
        QFETCH(QStringList, totals);
        SindansyoChart chart = miyazakiChart(1);
        chart.tiryo(0, 3, {"筋肉内注射", "ビタミンB1注射液", "10mL1A", "5", "0501", "1101", price, ""});
        chart.tiryo(0, 4, {"静脈内注射", "リンゲル液", "500mL1袋", "2", "0502", "1202", "", ""});
        SindansyoPrintContext c = miyazakiContext();
        c.DataGrid.Yakka = {{"1101", "10", "12.5"}, {"1202", "500", "265"}};
        c.DataGrid.Sinryo = {{"0501", "8"}, {"0502", "15"}, {"0105", "60"}, {"0901", "100"}};
        // The chart as the editor leaves it: totalled when it opened and at a click on 診療費.
        KarteEpisode episode(chart.block);
        const TensuKeisanProc keisan(Ken::Miyazaki, c.DataGrid);
        keisan.run(episode);
        const TotalGrid grid = keisan.run(episode);
        chart.block = episode.block();
        c.MainGd16 = grid.text(2, 4);
        c.MainGd15 = grid.text(2, 3);
        const RecordingPrintDevice d = print(chart, c);
        // The amounts that end at a column's right edge, on the treatment rows.
        const auto columnSum = [&d](double right) {
            double sum = 0;
            for (const RecordingPrintDevice::Op& op : d.ops) {
                const QPointF at = itemPointMm(op, PrintAlign::Right);
                if (op.kind == RecordingPrintDevice::Kind::Text && op.page == 1 && std::abs(at.x() - right) < 0.1
                    && at.y() > 116 && at.y() < 250)
                    sum += op.text.toDouble();
            }
            return sum;
        };
        const double yakka = columnSum(185);
        const double bTen = columnSum(198);
        QCOMPARE(QString::number(yakka), totals.at(0));
        QCOMPARE(QString::number(std::round(yakka / 10) + bTen), totals.at(1));
        PRINT_VERIFY(hasItem(d, totals.at(0), 1, 10, PrintAlign::Right, 195, 260.5));
        PRINT_VERIFY(hasItem(d, totals.at(1), 1, 10, PrintAlign::Right, 195, 268.5));
    }

    // The price of a drug line is the unit price times the quantity; a product no amount can be
    // prints nothing instead of an integer out of range.
    void drugPrices_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("yen");
        QTest::newRow("1.5 at 100") << "100" << "1.5" << "150";
        QTest::newRow("rounds to 0") << "0.2" << "1" << "";
        QTest::newRow("product past the limit") << "99999999999999" << "99999999999999" << "";
        QTest::newRow("price past the limit") << "1e30" << "1" << "";
    }
    void drugPrices()
    {
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        QFETCH(QString, yen);
        MiyazakiDataGrid grid;
        grid.Yakka = {{"1234", "1", price}};
        TiryoLine line;
        line.setText(TiryoLine::YakuhinCode, "1234");
        line.setText(TiryoLine::Suryo, quantity);
        QCOMPARE(MiyazakiSinsatuProc::CodeKingakuMiyazakiProc(grid, line), yen);
    }

    void codesWithoutZeros()
    {
        SharedState::get().ken = Ken::Miyazaki;
        SharedState::get().Hand.OcrWidth = 7;
        RecordingPrintDevice device;
        MiyazakiOcr::CodeSujiPrintProc(device, "0105", 81.5, 100, true);
        PRINT_VERIFY(hasDigits(device, 1, " 1 5", 81.5, 100));
        PRINT_VERIFY(!hasDigit(device, 1, '0', 81.5, 100));
        PRINT_VERIFY(!hasDigit(device, 1, '0', 81.5 + 2 * 5.1, 100));
        RecordingPrintDevice all;
        MiyazakiOcr::CodeSujiPrintProc(all, "0105", 81.5, 100, false);
        PRINT_VERIFY(hasDigits(all, 1, "0105", 81.5, 100));
        RecordingPrintDevice bango;
        MiyazakiOcr::BangoSujiPrintProc(bango, "0102", 56.2, 25.5);
        PRINT_VERIFY(hasDigits(bango, 1, " 102", 56.2, 25.5));
        PRINT_VERIFY(!hasDigit(bango, 1, '0', 56.2, 25.5));
    }

    void naiyo_data()
    {
        QTest::addColumn<QString>("kikaku");
        QTest::addColumn<bool>("nameOnly");
        QTest::addColumn<QString>("text");
        QTest::newRow("standard shortened") << "5mLバイアル" << false << "名:5mLB[2]";
        QTest::newRow("name only") << "5mLバイアル" << true << "名[2]";
        QTest::newRow("units") << "1処方単位Hまで" << false << "名:1T[2]";
    }
    void naiyo()
    {
        QFETCH(QString, kikaku);
        QFETCH(bool, nameOnly);
        QFETCH(QString, text);
        QCOMPARE(MiyazakiSinsatuProc::naiyoText("名", kikaku, "2", nameOnly, true), text);
    }

    // Texts and rows that would run past their place keep inside it: the history report above
    // the first examination slot (116.5), the course text above the next slot (168) in smaller
    // type and closer lines, the treatment rows at the form's pitch up to the fifth; what still
    // does not fit is cut and named for the message before printing.
    void keptInsideSlots_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("courseChars");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("shortened");
        QTest::newRow("all fit") << "食欲不振" << 20 << 5 << QStringList();
        QTest::newRow("long report shrunk") << QString(160, QChar(0x3042)) << 20 << 0 << QStringList();
        QTest::newRow("report cut") << QString(300, QChar(0x3042)) << 20 << 0 << QStringList{"稟告"};
        QTest::newRow("long course shrunk") << "食欲不振" << 100 << 0 << QStringList();
        QTest::newRow("course cut") << "食欲不振" << 300 << 0 << QStringList{"第1回（5.4.3）の経過"};
        // The treatment lines that do not fit are named by their text.
        QTest::newRow("seven rows") << "食欲不振" << 20 << 7
                                    << QStringList{"第1回（5.4.3）の6行目の処置" + PrintDevice::cutName("整腸剤6"),
                                                   "第1回（5.4.3）の7行目の処置" + PrintDevice::cutName("整腸剤7")};
    }
    void keptInsideSlots()
    {
        QFETCH(QString, report);
        QFETCH(int, courseChars);
        QFETCH(int, rows);
        QFETCH(QStringList, shortened);
        SindansyoChart chart = miyazakiChart();
        chart.block.setCell(2, 2, report);
        const int row0 = KarteBlock::sinsatuRow(0);
        chart.block.setCell(row0 + 1, 2, QString(courseChars, QChar(0x3044)));
        for (int k = 1; k <= 7; ++k)
            chart.tiryo(0, k, QStringList(6, QString()));
        for (int k = 1; k <= rows; ++k)
            chart.tiryo(0, k, {"経口", QStringLiteral("整腸剤%1").arg(k), "", "", "", ""});
        chart.write(root);
        RecordingPrintDevice device;
        const auto result =
            SindansyoMiyazakiProc::print(device, miyazakiContext(), {"H7_00010001_1234_0.sxd", "乳房炎", "5.4.3"},
                                         miyazakiOptions());
        QCOMPARE(device.cuts(), shortened);
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            const double bottom = op.yMm() + op.fontSize * 25.4 / 72;
            if (op.page != 1)
                continue;
            if (op.text.startsWith(QChar(0x3042)))
                QVERIFY2(bottom <= 116.55, qPrintable(op.text));
            if (op.text.startsWith(QChar(0x3044)))
                QVERIFY2(bottom <= 168.05, qPrintable(op.text));
        }
        for (int k = 1; k <= rows; ++k)
            QCOMPARE(device.findText(QStringLiteral("整腸剤%1").arg(k)) != nullptr, k <= 5);
        // What is not cut prints whole.
        int reportChars = 0, printedCourse = 0;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            reportChars += op.text.startsWith(QChar(0x3042)) ? int(op.text.size()) : 0;
            printedCourse += op.text.startsWith(QChar(0x3044)) ? int(op.text.size()) : 0;
        }
        if (!shortened.contains("稟告") && report.startsWith(QChar(0x3042)))
            QCOMPARE(reportChars, report.size());
        if (!shortened.contains("第1回（5.4.3）の経過"))
            QCOMPARE(printedCourse, courseChars);
    }

    // Two treatment rows of three lines each, one under the other, keep more white between them
    // than between the lines of a row: the rows' contents ran together into one block of six
    // evenly spaced lines.
    void threeLineRowsApart()
    {
        SindansyoChart chart = miyazakiChart();
        const QString first = QStringLiteral("ボログルコン酸カルシウム・マグネシウム・リン・ブドウ糖配合静脈内");
        const QString second = QStringLiteral("アミノ酸・ビタミンB群・電解質加総合ビタミン輸液（大容量");
        chart.tiryo(0, 3, {"静脈内注射", first, "", "", "0502", "1201"});
        chart.tiryo(0, 4, {"点滴注射", second, "", "", "0502", "1202"});
        const RecordingPrintDevice d = print(chart, miyazakiContext());
        QList<QRectF> lines;   // the content's lines, top to bottom
        for (const auto& op : d.ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.page == 1 && qAbs(op.xMm() - 101) < 0.1)
                lines.append(PaperCheck::inkBoxMm(op));
        }
        QCOMPARE(lines.size(), 6);
        double withinRow = 0;
        for (int i : {1, 2, 4, 5})
            withinRow = std::max(withinRow, lines.at(i).top() - lines.at(i - 1).bottom());
        const double betweenRows = lines.at(3).top() - lines.at(2).bottom();
        QVERIFY2(betweenRows >= 2 * withinRow && betweenRows >= 0.8,
                 qPrintable(QStringLiteral("%1 between rows, %2 within").arg(betweenRows).arg(withinRow)));
    }

    // 60 bytes print in three lines; 61 fall back to the name; a name of more than three lines
    // prints its first three. The lines of a row keep their type below their pitch, so that
    // they do not touch.
    void naiyoLines()
    {
        const QString name = "ブドウ糖注射液";                     // 14 bytes
        const QString standard = QString(22, QChar(0x3042));       // 44 bytes
        const QString sixty = MiyazakiSinsatuProc::naiyoText(name, standard + "a", "", false, false);
        QCOMPARE(sixty, name + ":" + standard + "a");                          // 14 + 1 + 45 = 60
        RecordingPrintDevice measure;
        QCOMPARE(MiyazakiSinsatuProc::naiyoLines(measure, sixty).size(), 3);
        QCOMPARE(MiyazakiSinsatuProc::naiyoText(name, standard + "ab", "", false, false), name);
        QCOMPARE(MiyazakiSinsatuProc::naiyoLines(measure, QString(30, QChar(0x3042))).size(), 3);
        QCOMPARE(MiyazakiSinsatuProc::naiyoLines(measure, QString(30, QChar(0x3042))).at(1).size(), 11);
        RecordingPrintDevice device;
        MiyazakiSinsatuProc::NaiyoPrintProc(device, QString(40, QChar(0x3044)), 101, 100);
        const auto texts = device.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.size(), 3);
        QVERIFY(qAbs(texts.at(0).fontSize - 6) < 0.001);
        PRINT_VERIFY(hasItem(device, texts.at(2).text, 1, 6, PrintAlign::Left, 101, 102.22));
        QVERIFY(texts.at(1).yMm() - texts.at(0).yMm() > texts.at(0).fontSize * 25.4 / 72 + 0.1);
        RecordingPrintDevice two;
        MiyazakiSinsatuProc::NaiyoPrintProc(two, QString(12, QChar(0x3044)), 101, 100);
        PRINT_VERIFY(hasItem(two, QString(10, QChar(0x3044)), 1, 7.5, PrintAlign::Left, 101, 98.6));
        PRINT_VERIFY(hasItem(two, QString(2, QChar(0x3044)), 1, 7.5, PrintAlign::Left, 101, 101.4));
        const auto lines = two.ofKind(RecordingPrintDevice::Kind::Text);
        QVERIFY(lines.at(1).yMm() - lines.at(0).yMm() > lines.at(0).fontSize * 25.4 / 72 + 0.1);
    }

    void henkanSeireki_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("western");
        QTest::newRow("4") << "4" << "22";
        QTest::newRow("19") << "19" << "37";
        QTest::newRow("20") << "20" << "20";
        QTest::newRow("31") << "31" << "31";
    }
    void henkanSeireki()
    {
        QFETCH(QString, year);
        QFETCH(QString, western);
        QStringList parts{year, "5", "6"};
        const QStringList copy = SindansyoMiyazakiProc::HenkanSeirekiProc(parts);
        QCOMPARE(parts, (QStringList{western, "5", "6"}));
        QCOMPARE(copy, parts);
    }

    // With SeirekiFlag the dates of the episode print Western years, the birth year with an R
    // four digits 2.5 mm left, the chart date four digits on the new paper and as stored on the old.
    void westernYears()
    {
        SindansyoPrintContext c = miyazakiContext();
        c.SeirekiFlag = 1;
        RecordingPrintDevice device = print(miyazakiChart(), c);
        PRINT_VERIFY(hasDigits(device, 1, "23", 25.5, 79.5));
        PRINT_VERIFY(hasDigits(device, 1, "04", 35.5, 79.5));
        PRINT_VERIFY(hasDigits(device, 1, "23", 20.5, 120.0));
        PRINT_VERIFY(hasItem(device, "2021", 1, 8, PrintAlign::Left, 113.0, 46.5));
        PRINT_VERIFY(hasItem(device, "2023", 1, 9, PrintAlign::Left, 39.5, 266.5));
        SindansyoMiyazakiOptions oldPaper = miyazakiOptions();
        oldPaper.kyuYousiCh = true;
        device = print(miyazakiChart(), c, oldPaper);
        PRINT_VERIFY(hasItem(device, "5", 1, 9, PrintAlign::Left, 129.0, 27.0));
        PRINT_VERIFY(hasItem(device, "はなこ", 1, 7.5, PrintAlign::Left, 81.0, 52.5));
        PRINT_VERIFY(hasItem(device, "1234567890", 1, 10, PrintAlign::Left, 29.0, 52.5));
        // The earlier layout keeps era years whatever the flag.
        device = print(miyazakiChart(), c, oldPaper, true);
        PRINT_VERIFY(hasDigits(device, 1, "05", 25.5, 79.5));
    }

    // The earlier layout: a month of 0 stays empty, no codes, quantities or totals, the chart's
    // farmer, the closing items at the top, its own species code; the ear tag as text at the
    // name's place moves the name right, as on the old paper.
    void earlierLayout()
    {
        SindansyoChart chart = miyazakiChart();
        chart.block.setCell(0, 4, "5.0.12");
        chart.nouka[2] = "山本 一郎（カルテ）";
        chart.kotai[1] = "肥";
        SindansyoPrintContext c = miyazakiContext();
        const RecordingPrintDevice earlier = print(chart, c, miyazakiOptions(), true);
        PRINT_VERIFY(hasDigits(earlier, 1, "05", 25.5, 79.5));
        PRINT_VERIFY(hasDigits(earlier, 1, "12", 45.5, 79.5));
        PRINT_VERIFY(!hasDigit(earlier, 1, '0', 35.5, 79.5));
        PRINT_VERIFY(hasItem(earlier, "山本 一郎（カルテ）", 1, 16, PrintAlign::Left, 148.0, 64.5));
        PRINT_VERIFY(hasDigits(earlier, 1, "30", 61.0, 38.5));
        PRINT_VERIFY(!hasDigits(earlier, 1, "0301", 81.5, 135.5));
        QVERIFY(!earlier.findText("1,234"));
        PRINT_VERIFY(hasItem(earlier, "佐藤 誠", 1, 12, PrintAlign::Left, 158.0, 31.5));
        PRINT_VERIFY(hasItem(earlier, "診断書", 1, 9, PrintAlign::Left, 50.0, 116.5 + 18.5));  // 文書 is a row
        PRINT_VERIFY(hasItem(earlier, "ペニシリン:5mLB", 1, 9, PrintAlign::Left, 101.0, 116.5 + 18.5 + 7.2));
        QVERIFY(!earlier.findText("9:00"));
        PRINT_VERIFY(hasItem(earlier, "3", 1, 10, PrintAlign::Left, 57.0, 116.5 + 11));
        PRINT_VERIFY(hasItem(earlier, "1234567890", 1, 10, PrintAlign::Left, 29.0, 52.5));
        PRINT_VERIFY(hasItem(earlier, "はなこ", 1, 7.5, PrintAlign::Left, 81.0, 52.5));
        const RecordingPrintDevice current = print(chart, c);
        PRINT_VERIFY(hasDigits(current, 1, "00", 35.5, 79.5));
        PRINT_VERIFY(hasDigits(current, 1, "20", 61.0, 38.5));
    }

    void sites()
    {
        SharedState::get().SiteRows = SiteProfile::parse(
            {"MZC,宮崎県,SiteMiyazakiVetC", "MZF,宮崎県,SiteMiyazakiVetF,FixedDoctorCode=7777,CodeHenkan=00010001>00990001,"
                                            "CodeNameHenkan=00010001>山本牧場",
             "*,宮崎県,SeiHenkan=一郎>市郎"});
        SharedState::get().SiteKey = "MZC";
        RecordingPrintDevice device = print(miyazakiChart(4), miyazakiContext());
        PRINT_VERIFY(!hasDigits(device, 1, "1234", 56.2, 25.5));             // no veterinarian number
        QVERIFY(!device.findText("佐藤 誠"));
        PRINT_VERIFY(hasItem(device, "山本 市郎", 2, 16, PrintAlign::Left, 148.0, 64.5));  // name on the later page
        SharedState::get().SiteKey = "MZF";
        device = print(miyazakiChart(), miyazakiContext());
        PRINT_VERIFY(hasDigits(device, 1, "7777", 56.2, 25.5));
        PRINT_VERIFY(hasDigits(device, 1, "00990001", 20.5, 38.5));
        PRINT_VERIFY(hasItem(device, "山本牧場", 1, 16, PrintAlign::Left, 148.0, 64.5));
    }
};

NOLVARI_TEST(SindansyoMiyazakiProcTest)
#include "SindansyoMiyazakiProcTest.moc"
