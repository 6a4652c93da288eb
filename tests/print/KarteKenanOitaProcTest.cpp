#include "PaperCheck.h"
#include "PrintFixture.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/oita_aichi/KarteKenanOitaProc.h"
#include "core/print/oita_aichi/KarteSheetOitaProc.h"
#include "core/print/oita_aichi/KarteWaku.h"

#include "ui/common/MsgBox.h"

#include <QtTest>

namespace {

using Kind = RecordingPrintDevice::Kind;

// The text on the page printed on the line at y (millimetres); nullptr when there is none.
const RecordingPrintDevice::Op* onLine(const RecordingPrintDevice& d, const QString& text, int page, double y)
{
    for (const RecordingPrintDevice::Op& op : d.ops) {
        if (op.kind == Kind::Text && op.page == page && op.text == text && qAbs(PaperCheck::inkBoxMm(op).center().y() - y) < 2.5)
            return &op;
    }
    return nullptr;
}
const PrintJobEntry KenanEntry{"H7_00010001_1234_0.sxd", "第四胃変位", "7.4.3", {}};

// The ink of a value printed in pieces (lines of a cell) about the middle of the cell from left
// to right and between top and bottom (mm) on the page, with the pieces read in order; empty when
// they do not make up the value.
QRectF valueInk(const RecordingPrintDevice& d, const QString& value, int page, const QRectF& cell)
{
    QRectF ink;
    QString read;
    for (const RecordingPrintDevice::Op& op : d.ops) {
        if (op.kind != Kind::Text || op.page != page || op.text.isEmpty() || !value.contains(op.text))
            continue;
        const QRectF box = PaperCheck::inkBoxMm(op);
        if (box.top() < cell.top() || box.bottom() > cell.bottom() || box.center().x() < cell.left()
            || box.center().x() > cell.right())
            continue;
        read += op.text;
        ink = ink.isNull() ? box : ink.united(box);
    }
    return read == value ? ink : QRectF();
}

SindansyoPrintContext kenanContext()
{
    SindansyoPrintContext c = sampleContext(Ken::Oita);
    c.Site = SiteProfile::parseRow("OB,大分県,SiteOitaClinicB,DoctorName1=大分　一郎,DoctorAd1=大分市東1-1,"
                                   "DoctorName2=別府　二郎,DoctorAd2=別府市西2-2,ClinicName=東診療所,ClinicTel=TEL 097-000");
    return c;
}

// The dialog's options: the first or the second veterinarian, ByoCh, frame 3 and rules 1, no
// adjustment.
KarteKenanOitaOptions options(bool doc1 = true, bool byoCh = false)
{
    return {.docOp = doc1 ? 0 : 1, .byoCh = byoCh, .wakuTx = "3", .keisenTx = "1", .yokoHoseiTx = "0", .tateHoseiTx = "0"};
}

SindansyoChart dated(const QList<int>& visits)
{
    SindansyoChart chart;
    for (int v : visits) {
        chart.exam(v - 1, QStringLiteral("7.4.%1").arg(v + 2));
        chart.block.setCell(KarteBlock::sinsatuRow(v - 1), 1, QString::number(v));
    }
    return chart;
}

void setKenanRow(SindansyoChart& chart, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        chart.block.setCell(row, c, cells.at(c));
}

} // namespace

// The second Oita layout: the chart on drawn B5 sheets and the data on the prescribed sheet.
class KarteKenanOitaProcTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    RecordingPrintDevice print(const SindansyoChart& chart, int mode, const SindansyoPrintContext& c = kenanContext(),
                               const KarteKenanOitaOptions& o = options())
    {
        chart.write(DataPath::root());
        RecordingPrintDevice d;
        last = KarteKenanOitaProc::print(d, c, KenanEntry, o, mode);
        return d;
    }
    SindansyoPrintRun::Result last;   // what the last print returned

private slots:
    void init()
    {
        TestFixture::resetGlobals();
        DataPath::setRoot(dir.path());
    }

    void sheets_data()
    {
        QTest::addColumn<QList<int>>("visits");
        QTest::addColumn<int>("sheets");
        QTest::newRow("none") << QList<int>{} << 0;
        QTest::newRow("3") << QList<int>{1, 3} << 1;
        QTest::newRow("4") << QList<int>{4} << 2;
        QTest::newRow("10") << QList<int>{10} << 2;
        QTest::newRow("11") << QList<int>{11} << 3;
        QTest::newRow("12 after undated 4 to 11") << QList<int>{1, 2, 3, 12} << 3;
        QTest::newRow("17") << QList<int>{17} << 3;
        QTest::newRow("18") << QList<int>{18} << 4;
        QTest::newRow("20") << QList<int>{20} << 4;
    }
    void sheets()
    {
        QFETCH(QList<int>, visits);
        QFETCH(int, sheets);
        const RecordingPrintDevice d = print(dated(visits), 1);
        QCOMPARE(d.ofKind(Kind::NewPage).size(), sheets);
        QCOMPARE(d.ops.isEmpty(), sheets == 0);
        for (const auto& op : d.ops)
            QCOMPARE(op.paper, PrintDevice::Paper::JisB5);
        if (sheets > 1)
            PRINT_VERIFY(hasItem(d, QStringLiteral("%1ページ").arg(sheets), sheets, 9, PrintAlign::Left, 17.5 + 5, 23.5 + 3));
    }

    // Outer lines in the frame thickness, rules in the rule thickness; below 1 draws with 1.
    void lineWidths_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("ruleWidth");
        QTest::newRow("3 and 1") << "3" << "1" << 3 << 1;
        QTest::newRow("2.7 and 2") << "2.7" << "2" << 2 << 2;
        QTest::newRow("empty and negative") << "" << "-1" << 1 << 1;
        QTest::newRow("word") << "abc" << "4" << 1 << 4;
    }
    void lineWidths()
    {
        QFETCH(QString, frame);
        QFETCH(QString, rule);
        QFETCH(int, frameWidth);
        QFETCH(int, ruleWidth);
        KarteKenanOitaOptions widths = options();
        widths.wakuTx = frame;
        widths.keisenTx = rule;
        const RecordingPrintDevice d = print(dated({1}), 1, kenanContext(), widths);
        const QList<RecordingPrintDevice::Op> lines = d.ofKind(Kind::Line);
        QCOMPARE(lines.size(), KarteWaku::lines1(1, 1).lines.size());
        QCOMPARE(lines.at(0).lineWidth, frameWidth);                      // top edge
        QCOMPARE(lines.at(8).lineWidth, frameWidth);                      // the bottom band's divider
        QCOMPARE(lines.at(9).lineWidth, ruleWidth);
        QVERIFY(qAbs(lines.at(0).xMm() - 17.5) < 0.001 && qAbs(lines.at(0).yMm() - 23.5) < 0.001);
        QVERIFY(qAbs(lines.at(0).x2Mm() - 168.5) < 0.001);
    }

    void firstSheet()
    {
        SindansyoChart chart = dated({1, 2});
        setKenanRow(chart, 0, {"Name", "", "第四胃変位", "2-15-0", "5.4.1", "7.4.3", "30.4.30", "", "未", "2"});
        setKenanRow(chart, 1, {"Data", "", "", "", "", "", "", "", "", "", "", "", "4.11.2"});
        setKenanRow(chart, 2, {"Data", "", "食欲不振", "", "", "寒冷"});
        chart.kotai[1] = "乳用牛(育)";
        chart.tiryo(0, 1, {"筋肉内注射", "アンピシリン", "1V", "2", "1200", "15", "0"});
        chart.tiryo(0, 2, {"往診", "12.5km", "", "", "", "0", "0"});
        chart.exam(0, "7.4.3", "T=38.5 P=72 R=24", "9:30", "", "食欲なし");
        SindansyoPrintContext c = kenanContext();
        c.CurrentKarteFile = KenanEntry.karteFile;
        const RecordingPrintDevice d = print(chart, 1, c, options(false));
        const double x0 = 17.5, y0 = 23.5;
        PRINT_VERIFY(hasItem(d, "稟告・", 1, 7.2, PrintAlign::LeftShifted, x0 + 1.5, y0 + 52.5));
        PRINT_VERIFY(hasItem(d, "乳用牛(成・育・仔・胎)", 1, 7.2, PrintAlign::LeftShifted, x0 + 13.5, y0 + 25.5));
        PRINT_VERIFY(hasItem(d, "他肉牛（成・仔・胎）", 1, 7.2, PrintAlign::LeftShifted, x0 + 41.45, y0 + 25.5));
        PRINT_VERIFY(hasCircle(d, 1, x0 + 26.5, y0 + 25.5, 2));                 // 乳用牛(育)
        // Dates carry the era of their year: R up to this Reiwa year, H beyond it.
        PRINT_VERIFY(hasItem(d, "R5.4.1", 1, 9, PrintAlign::Left, x0 + 67, y0 + 41));
        // A date too wide to end inside its cell from 116 starts at the cell's left rule.
        PRINT_VERIFY(hasItem(d, "H30.4.30", 1, 9, PrintAlign::Left, x0 + 114.3, y0 + 41));
        PRINT_VERIFY(hasItem(d, "R4.11.2", 1, 9.5, PrintAlign::Left, x0 + 105, y0 + 52.5));
        PRINT_VERIFY(hasItem(d, "食欲不振  寒冷", 1, 9.5, PrintAlign::Left, x0 + 11, y0 + 52.5));
        PRINT_VERIFY(hasItem(d, "1234", 1, 10, PrintAlign::Centre, x0 + 28, y0 + 35));           // ear tag
        // 医師2: the second veterinarian, no clinic name or telephone.
        PRINT_VERIFY(hasItem(d, "別府　二郎", 1, 12, PrintAlign::Left, x0 + 62, y0 + 184));
        PRINT_VERIFY(hasItem(d, "別府市西2-2", 1, 9.5, PrintAlign::Left, x0 + 35, y0 + 173));
        QVERIFY(!d.findText("東診療所"));
        PRINT_VERIFY(hasItem(d, "令和7年5月20日", 1, 8.5, PrintAlign::Left, x0 + 6, y0 + 167));
        // Visit 1 in the 41 mm row from 73: the month on the middle of the row, left of the date
        // cell's diagonal.
        PRINT_VERIFY(hasItem(d, "4", 1, 9.5, PrintAlign::Centre, x0 + 2, y0 + 73 + 20.5));
        PRINT_VERIFY(hasItem(d, "38.5", 1, 10, PrintAlign::Left, x0 + 29, y0 + 73 + 41 - 2.5));
        // The house-call line reads 往診, the distance, km, the hour, 時, the minute, 分 from left to
        // right: each number in the blank before its word, no two words on each other.
        double right = x0 + 53;
        for (const char16_t* word : {u"往診", u"12.5", u"km", u"9", u"時", u"30", u"分"}) {
            const RecordingPrintDevice::Op* op = onLine(d, QString::fromUtf16(word), 1, y0 + 75);
            QVERIFY2(op, qPrintable(QString::fromUtf16(word)));
            const QRectF ink = PaperCheck::inkBoxMm(*op);
            QVERIFY2(ink.left() >= right, qPrintable(QString::fromUtf16(word)));
            right = ink.right();
        }
        QVERIFY(right <= x0 + 87);
        PRINT_VERIFY(hasItem(d, "筋肉注", 1, 6.6, PrintAlign::Left, x0 + 54, y0 + 80));
        PRINT_VERIFY(hasItem(d, "アンピシリン", 1, 7.9, PrintAlign::Left, x0 + 62, y0 + 80));
        PRINT_VERIFY(hasItem(d, "1V", 1, 6.5, PrintAlign::Left, x0 + 87, y0 + 80));
        // The amounts of the lines at their 9.5 points, each ending at its column's end by its
        // measured width.
        PRINT_VERIFY(endsAt(d, "1,200", 1, x0 + 123, y0 + 80, 9.5));
        PRINT_VERIFY(!hasItem(d, "0", 1, 9.5, PrintAlign::Right, x0 + 148, y0 + 80));
        QVERIFY(last.handBack.DoctorInfo);
        QCOMPARE(last.handBack.DoctorInfo->DoctorName, QStringLiteral("大分一郎"));
        QCOMPARE(last.handBack.DoctorInfo->DoctorCode, QStringLiteral("****"));
    }

    // A treatment line's category keeps 1 mm of white before its content at 62 (no rule parts
    // them): "筋肉注" ended 0.8 mm before it and read as one word with it. One that does not fit its
    // column on one line takes the fewest lines that keep its words whole ("点滴注" / "射" split
    // a word), every line in one type.
    void categoryBeforeItsContent_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("ownSize");   // printed in its own 7 points
        QTest::newRow("two characters") << "経口" << QStringList{"経口"} << true;
        QTest::newRow("shortened to three") << "筋肉内注射" << QStringList{"筋肉注"} << false;
        QTest::newRow("four") << "点滴注射" << QStringList{"点滴", "注射"} << true;
        QTest::newRow("five") << "点数外入力" << QStringList{"点数外", "入力"} << false;
    }
    void categoryBeforeItsContent()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, lines);
        QFETCH(bool, ownSize);
        SindansyoChart chart = dated({1});
        chart.tiryo(0, 1, {category, "アンピシリン", "1V", "2", "1200", "15", "0"});
        const RecordingPrintDevice d = print(chart, 1);
        const QRectF content = inkOf(d, QStringLiteral("アンピシリン"));
        QVERIFY(!content.isEmpty());
        QStringList printed;
        QList<double> sizes;
        for (const RecordingPrintDevice::Op& op : d.ofKind(Kind::Text)) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            if (op.page != 1 || ink.left() < 17.5 + 53 || ink.right() > content.left() || ink.top() < content.top() - 1)
                continue;
            printed.append(op.text);
            sizes.append(op.fontSize);
            QVERIFY2(ink.right() <= content.left() - 1, qPrintable(whereIs(d, op.text)));
        }
        QCOMPARE(printed, lines);
        QVERIFY(std::all_of(sizes.begin(), sizes.end(), [&](double s) { return s == sizes.first(); }));
        QVERIFY(sizes.first() >= 6);
        QVERIFY2((sizes.first() == 7) == ownSize, qPrintable(QString::number(sizes.first())));
    }

    // The report and the cause of the first sheet keep each line's ink off the next one's, in
    // their own type and in the smaller type of a long text: lines 3.2 mm apart in 9.5 points, or
    // as much closer as the type was smaller, put the brackets and descenders of one line on the
    // next. What does not fit is named.
    void reportLinesApart_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::newRow("its own type") << 4;
        QTest::newRow("smaller") << 12;
    }
    void reportLinesApart()
    {
        QFETCH(int, repeat);
        SindansyoChart chart = dated({1});
        const QString words = QStringLiteral("山川田林森空海雲風雨雪月日星花草木石竹糸金土火水");
        QString report;
        QString cause;
        for (int i = 0; i < repeat; ++i) {
            report += QStringLiteral("「%1gj（py）」").arg(words.at(i));
            cause += QStringLiteral("［Qg%1］『yjp』").arg(words.at(words.size() - 1 - i));
        }
        setKenanRow(chart, 2, {"Data", "", report, "", "", cause});
        const RecordingPrintDevice d = print(chart, 1);
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QStringList cutFaults = PaperCheck::cutFaults(d, {{report, {}}, {cause, {}}}, d.cuts());
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join(QLatin1Char('\n'))));
    }

    // The treatment lines of a visit keep their ink off each other and off the rules: in a
    // crowded 23 mm row the smaller contents stood their descenders on the next row's content,
    // and a standard that inks left of its point ("jq") crossed its column's rule at 87.
    void treatmentLinesApart_data()
    {
        QTest::addColumn<QStringList>("contents");   // of the lines, by turns
        QTest::addColumn<QString>("standard");
        QTest::addColumn<int>("lines");
        QTest::newRow("contents of a crowded row") << QStringList{"、ﾊ性鬱前上導初白ye", "さごき出東天にねゃLT"} << "" << 7;
        QTest::newRow("standard from its column's rule") << QStringList{"ブドウ糖"} << "jq1" << 1;
    }
    void treatmentLinesApart()
    {
        QFETCH(QStringList, contents);
        QFETCH(QString, standard);
        QFETCH(int, lines);
        SindansyoChart chart = dated({1, 2});
        for (int k = 1; k <= lines; ++k)
            chart.tiryo(1, k, {"注入", contents.at(k % contents.size()), standard, "2", "1200", "50", "60"});
        const RecordingPrintDevice d = print(chart, 1);
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The visit's month and day at their points on the middle line of their row, on either side
    // of the date cell's diagonal (they stood 1.5 mm above and below it in every row); one that
    // would reach over the diagonal or the cell's rule there (two digits) is smaller there.
    void visitDateBesideTheDiagonal_data()
    {
        QTest::addColumn<int>("visit");
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("middle");   // the row's middle on the sheet
        QTest::newRow("the 41 mm row") << 1 << 1 << 73 + 20.5;
        QTest::newRow("a 23 mm row") << 2 << 1 << 114 + 11.5;
        QTest::newRow("a continuation row") << 4 << 2 << 34 + 12.0;
    }
    void visitDateBesideTheDiagonal()
    {
        QFETCH(int, visit);
        QFETCH(int, page);
        QFETCH(double, middle);
        const double x0 = 17.5, y0 = 23.5;
        for (const QString& date : {QStringLiteral("7.4.3"), QStringLiteral("7.12.28")}) {
            SindansyoChart chart = dated({1, 4});
            chart.exam(0, QStringLiteral("7.5.5"));
            chart.exam(visit - 1, date);
            const RecordingPrintDevice d = print(chart, 1);
            const QStringList faults = PaperCheck::faults(d, {});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            const QStringList parts = date.split(QLatin1Char('.'));
            for (int i = 1; i <= 2; ++i) {
                const double x = x0 + (i == 1 ? 2 : 7);
                const RecordingPrintDevice::Op* op = onLine(d, parts.at(i), page, y0 + middle);
                QVERIFY2(op, qPrintable(itemsOf(d, parts.at(i))));
                PRINT_VERIFY(hasItem(d, parts.at(i), page, op->fontSize, PrintAlign::Centre, x, y0 + middle));
                QVERIFY2(parts.at(i).size() == 2 ? op->fontSize >= 6 : op->fontSize == 9.5, qPrintable(itemsOf(d, parts.at(i))));
            }
        }
    }

    // The temperature keeps in the blank of "Ｔ　　　　　℃" before the "℃" (a remark ran over it):
    // an ordinary one at its point, a long one smaller, cut and named at the floor.
    void temperatureBeforeItsUnit_data()
    {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<bool>("onPoint");
        QTest::newRow("ordinary") << "38.5" << true;
        QTest::newRow("with a remark") << "38.5（直腸温、朝夕二回測定の平均）" << false;
    }
    void temperatureBeforeItsUnit()
    {
        QFETCH(QString, temperature);
        QFETCH(bool, onPoint);
        SindansyoChart chart = dated({1, 2});
        chart.exam(1, "7.4.4", "T=" + temperature + " P=72 R=24");
        const RecordingPrintDevice d = print(chart, 1);
        const QStringList faults = PaperCheck::faults(d, {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QStringList cutFaults = PaperCheck::cutFaults(d, {{temperature, {}}}, d.cuts());
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join(QLatin1Char('\n'))));
        PRINT_COMPARE(hasItem(d, temperature, 1, 10, PrintAlign::Left, 17.5 + 29, 23.5 + 114 + 23 - 2.5), onPoint);
    }

    // A visit with a six-line course and seven treatment lines keeps inside its row of the
    // continuation sheet: the course above the temperature, the treatments above the next visit;
    // what could not be kept is named before printing.
    void crowdedVisitKeepsInsideItsRow()
    {
        SindansyoChart chart = dated({4, 5});
        const QString course = QStringLiteral("朝から食欲が落ち、第一胃の運動が弱い。体温は平熱で、糞便はやや軟らかい。"
                                              "補液とビタミン剤を投与し、夕方に再度往診して経過を確認することを畜主に説明した。"
                                              "翌朝も食欲がなければ血液検査を行う。");
        chart.exam(3, "7.4.6", "T=39.5 P=80 R=30", "10:05", "", course);
        for (int k = 1; k <= 7; ++k)
            chart.tiryo(3, k, {"静脈内注射", QStringLiteral("ブドウ糖%1").arg(k), "500mL", "2", "1200", "50", "60"});
        chart.exam(4, "7.4.7", "T=38.5 P=72 R=24", "9:00", "", QStringLiteral("回復"));
        chart.write(DataPath::root());
        RecordingPrintDevice d;
        const SindansyoPrintRun::Result result = KarteKenanOitaProc::print(d, kenanContext(), KenanEntry, options(), 1);
        const QStringList faults = PaperCheck::faults(d, {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Visit 4 fills the first row of sheet 2, from 34 to 58 mm on the form.
        const double top = 23.5 + 34, bottom = 23.5 + 58;
        const RecordingPrintDevice::Op* temperature = onLine(d, QStringLiteral("39.5"), 2, bottom - 2.5);
        QVERIFY(temperature);
        const double temperatureTop = PaperCheck::inkBoxMm(*temperature).top();
        double courseEnd = 0;
        int treatments = 0;
        for (const RecordingPrintDevice::Op& op : d.ops) {
            if (op.kind != Kind::Text || op.page != 2 || op.yMm() < top || op.yMm() > bottom)
                continue;
            const QRectF ink = PaperCheck::inkBoxMm(op);
            // The course column, above the line of the temperature and its captions.
            if (ink.right() < 17.5 + 54 && ink.left() > 17.5 + 10 && ink.top() < temperatureTop - 1)
                courseEnd = std::max(courseEnd, ink.bottom());
            if (op.text.startsWith(QStringLiteral("ブドウ糖")))
                ++treatments;
            QVERIFY2(ink.bottom() <= bottom, qPrintable(op.text));
        }
        QVERIFY2(courseEnd > top + 15 && courseEnd <= temperatureTop, qPrintable(QString::number(courseEnd)));
        QVERIFY2(treatments == 7 || d.cuts().contains(QStringLiteral("第4回（7.4.6）の治療")),
                 qPrintable(d.cuts().join(QLatin1Char(','))));
        QVERIFY(onLine(d, QStringLiteral("回復"), 2, bottom + 3.5));
    }

    // The header values of the first sheet keep inside their cells between the form's rules: a
    // long member name ran across the rule at 107 after "氏名" (124.5 mm on the paper), a member
    // code and an individual number reached past the rules at 77.5 and 121.5. On the next sheet
    // the name keeps whole in its cell of the 6 mm row (it was cut to one line).
    void headValuesInTheirCells()
    {
        SindansyoChart chart = dated({1, 4});
        const QString name = QStringLiteral("農事組合法人 上新田牧場 東谷第二農場 搾乳部門");
        chart.nouka[2] = name;
        chart.nouka[3] = QStringLiteral("0001000100012345");
        chart.kotai[6] = QStringLiteral("ファームサイドミルキーローズ:1384620957");
        // The chart lives under its member's code.
        const QString file = QStringLiteral("H7_0001000100012345_1234_0.sxd");
        chart.write(DataPath::root(), file);
        RecordingPrintDevice d;
        KarteKenanOitaProc::print(d, kenanContext(), {file, KenanEntry.byoName, KenanEntry.syosinDate, {}}, options(), 1);
        const double x0 = 17.5, y0 = 23.5;
        const struct { QString value; double left, right, top, bottom; } cells[] = {
            {name, 107, 151, 6, 14}, {QStringLiteral("0001000100012345"), 77.5, 107, 14, 23},
            {QStringLiteral("1384620957"), 121.5, 151, 14, 23}};
        for (const auto& c : cells) {
            const QRectF cell(QPointF(x0 + c.left, y0 + c.top), QPointF(x0 + c.right, y0 + c.bottom));
            const QRectF ink = valueInk(d, c.value, 1, cell);
            QVERIFY2(!ink.isEmpty() && ink.left() >= cell.left() + 0.5 && ink.right() <= cell.right() - 0.5,
                     qPrintable(QStringLiteral("%1: %2-%3").arg(whereIs(d, c.value)).arg(ink.left()).arg(ink.right())));
        }
        const QRectF nameCell(QPointF(x0 + 118.5, y0), QPointF(x0 + 151, y0 + 6));
        const QStringList cutFaults = PaperCheck::cutFaults(d, {{name, {}}}, {});
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join(QLatin1Char('\n'))));
        for (const RecordingPrintDevice::Op& op : d.ofKind(Kind::Text)) {
            if (op.page == 2 && op.text.size() > 2 && name.contains(op.text))
                QVERIFY2(nameCell.contains(PaperCheck::inkBoxMm(op)), qPrintable(op.text));
        }
        QVERIFY(d.cuts().isEmpty());
    }

    // The amounts and quantities of the treatment lines and the totals keep inside their columns,
    // and those of successive lines do not touch: "123,456" ran across the rule at 124.5 (142 mm
    // on the paper) into the B points, the digits of one line touched those of the next, and a
    // wide quantity broke into lines ("120" read "12" above "0").
    void amountsInTheirColumns_data()
    {
        QTest::addColumn<int>("visit");
        QTest::newRow("a 41 mm row") << 1;
        QTest::newRow("a 23 mm row, in smaller type") << 2;
    }
    void amountsInTheirColumns()
    {
        QFETCH(int, visit);
        SindansyoChart chart = dated({1, 2});
        for (int k = 1; k <= 7; ++k)
            chart.tiryo(visit - 1, k,
                        {"静脈内注射", QStringLiteral("ブドウ糖%1").arg(k), "500mL", "1200", "123456", "1234", "1480"});
        setKenanRow(chart, 3, {"Data", "", "234567", "", "101350", "90550", "113696", "98765"});
        const RecordingPrintDevice d = print(chart, 1);
        const double x0 = 17.5;
        const struct { QString text; double left, right; } columns[] = {
            {QStringLiteral("1200"), 102, 111},
            {QStringLiteral("123,456"), 111, 124.5},
            {QStringLiteral("1234"), 124.5, 139},
            {QStringLiteral("1480"), 139, 151}};
        for (const auto& c : columns) {
            QList<QRectF> inks;
            for (const RecordingPrintDevice::Op& op : d.ofKind(Kind::Text))
                if (op.page == 1 && op.text == c.text && PaperCheck::inkBoxMm(op).left() > x0 + c.left - 5)
                    inks.append(PaperCheck::inkBoxMm(op));
            QVERIFY2(inks.size() == 7, qPrintable(whereIs(d, c.text)));
            std::sort(inks.begin(), inks.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
            for (qsizetype i = 0; i < inks.size(); ++i) {
                QVERIFY2(inks.at(i).left() >= x0 + c.left + 0.5 && inks.at(i).right() <= x0 + c.right - 0.5,
                         qPrintable(QStringLiteral("%1 %2-%3")
                                        .arg(c.text)
                                        .arg(inks.at(i).left())
                                        .arg(inks.at(i).right())));
                if (i > 0)
                    QVERIFY2(inks.at(i).top() > inks.at(i - 1).bottom(),
                             qPrintable(QStringLiteral("%1 %2 after %3")
                                            .arg(c.text)
                                            .arg(inks.at(i).top())
                                            .arg(inks.at(i - 1).bottom())));
            }
        }
        // The totals in their columns of the totals box.
        const struct { QString text; double left, right; } totals[] = {{QStringLiteral("234,567"), 111, 124.5},
                                                                       {QStringLiteral("101,350"), 124.5, 139},
                                                                       {QStringLiteral("90,550"), 139, 151},
                                                                       {QStringLiteral("113,696"), 124.5, 139},
                                                                       {QStringLiteral("98,765"), 139, 151}};
        for (const auto& c : totals) {
            const QRectF ink = inkOf(d, c.text);
            QVERIFY2(!ink.isEmpty() && ink.left() >= x0 + c.left + 0.5 && ink.right() <= x0 + c.right - 0.5,
                     qPrintable(whereIs(d, c.text)));
        }
    }

    // A sum stands whole in its cell while the cell has room: the A points sum of six digits
    // ("223,606") was left out, its box ending 3 mm short of the frame it stands before, while
    // the A total below printed as wide a number. Each sum keeps 0.5 mm inside its cell.
    void sumsUseTheirCells_data()
    {
        QTest::addColumn<int>("column");   // of the totals record
        QTest::addColumn<QString>("printed");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::newRow("drug-price total") << 2 << "2,345,678" << 111.0 << 124.5;
        QTest::newRow("B points sum") << 4 << "1,234,567" << 124.5 << 139.0;
        QTest::newRow("A points sum") << 5 << "223,606" << 139.0 << 151.0;
        QTest::newRow("A total") << 7 << "223,606" << 139.0 << 151.0;
    }
    void sumsUseTheirCells()
    {
        QFETCH(int, column);
        QFETCH(QString, printed);
        QFETCH(double, left);
        QFETCH(double, right);
        SindansyoChart chart = dated({1, 2});
        QStringList totals{"Data", "", "2000", "", "1000", "900", "1100", "950"};
        totals[column] = QString(printed).remove(',');
        setKenanRow(chart, 3, totals);
        const RecordingPrintDevice d = print(chart, 1);
        const double x0 = 17.5;
        const QRectF ink = inkOf(d, printed);
        QVERIFY2(!ink.isEmpty() && ink.left() >= x0 + left + 0.5 && ink.right() <= x0 + right - 0.5,
                 qPrintable(whereIs(d, printed) + " " + d.cuts().join(' ')));
    }

    void eraDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("printed");
        QTest::newRow("Reiwa") << "5.4.1" << "R5.4.1";
        QTest::newRow("this Reiwa year") << "7.1.1" << "R7.1.1";
        QTest::newRow("Heisei") << "30.4.30" << "H30.4.30";
        QTest::newRow("not a year") << ".4.1" << "H.4.1";
        QTest::newRow("empty") << "" << "";
    }
    void eraDate()
    {
        QFETCH(QString, date);
        QFETCH(QString, printed);
        QCOMPARE(KarteSheetOitaProc::eraDate(date, 7), printed);
    }

    // The prescribed sheet with ByoCh ticked and no disease 2: disease 1 in row B.
    void kenanSheet()
    {
        SindansyoChart chart = dated({1});
        setKenanRow(chart, 0, {"Name", "", "第四胃変位", "2-15-0", "7.4.1", "7.4.3", "7.4.30", "7.5.1", "死亡", "13"});
        for (int j = 0; j < 14; ++j)
            chart.exam(j, QStringLiteral("7.4.%1").arg(j + 3), "", "", "",
                       j == 1 ? QString(71, QChar(0x5C71)) : QStringLiteral("経過%1").arg(j + 1));
        KarteKenanOitaOptions moved = options(true, true);
        moved.yokoHoseiTx = "1.5";
        moved.tateHoseiTx = "-2";
        SharedState::get().PrintHosei = TestFixture::printHosei("0.5/0.5/1");
        const RecordingPrintDevice d = print(chart, 4, kenanContext(), moved);
        QVERIFY(d.ofKind(Kind::NewPage).isEmpty());
        QCOMPARE(d.ops.first().orientation, PrintDevice::Orientation::Landscape);
        const double x = 18 + 1.5, y = 28 - 2;
        PRINT_VERIFY(hasItem(d, "第四胃変位", 1, 10, PrintAlign::Left, x + 13, y + 56));         // row B
        PRINT_VERIFY(hasItem(d, "13", 1, 11, PrintAlign::Centre, x + 247, y + 56));
        PRINT_VERIFY(!hasItem(d, "第四胃変位", 1, 10, PrintAlign::Left, x + 13, y + 48));
        PRINT_VERIFY(hasItem(d, "7", 1, 10, PrintAlign::Centre, x + 208, y + 56));                 // outcome date
        PRINT_VERIFY(hasCircle(d, 1, x + 236, y + 37, 2));                       // 死亡
        PRINT_VERIFY(hasItem(d, "20", 1, 14, PrintAlign::Centre, x + 38, y + 27));
        // The course: exam 2 takes two lines, so exam 3 is two rows below it; exam 14 not printed.
        // Fourteen lines at 10.5 points would reach the closing items: type and pitches shrink
        // together until the last line ends above them.
        const RecordingPrintDevice::Op* first = d.findText(QStringLiteral("7.4.3  経過1"));
        QVERIFY(first);
        const double k = first->fontSize / 10.5;
        QVERIFY(k < 1 && first->fontSize >= 6);
        PRINT_VERIFY(hasItem(d, "7.4.3  経過1", 1, first->fontSize, PrintAlign::Left, x + 7, y + 92));
        PRINT_VERIFY(hasItem(d, "7.4.5  経過3", 1, first->fontSize, PrintAlign::Left, x + 7, y + 92 + 3 * 4.5 * k));
        PRINT_VERIFY(hasItem(d, "7.4.15  経過13", 1, first->fontSize, PrintAlign::Left, x + 7, y + 92 + 13 * 4.5 * k));
        QVERIFY(PaperCheck::inkBoxMm(*d.findText(QStringLiteral("7.4.15  経過13"))).bottom() <= y + 145.5);
        QVERIFY(!d.findText("7.4.16  経過14"));
        PRINT_VERIFY(hasItem(d, "大分市東1-1", 1, 10, PrintAlign::Left, x + 95, y + 155));
        PRINT_VERIFY(hasItem(d, "大分　一郎", 1, 12, PrintAlign::Left, x + 210, y + 154));
        PRINT_VERIFY(hasItem(d, "東診療所", 1, 13, PrintAlign::Left, x + 200, y + 148));
        // The adjustment applied to this print only.
        QCOMPARE(SharedState::get().PrintHosei.YokoHosei, 0.5f);
        QCOMPARE(SharedState::get().PrintHosei.TateHosei, 0.5f);
    }

    // Thirteen visits of two-line courses cannot keep above the closing items even at 6 points:
    // the lines that do not fit are left out, their visits named, and nothing prints over another.
    void kenanSheetCutsTheCourse()
    {
        SindansyoChart chart = dated({1});
        for (int j = 0; j < 13; ++j)
            chart.exam(j, QStringLiteral("7.4.%1").arg(j + 3), "", "", "", QString(100, QChar(0x5C71)));
        chart.write(DataPath::root());
        RecordingPrintDevice d;
        const SindansyoPrintRun::Result result = KarteKenanOitaProc::print(d, kenanContext(), KenanEntry, options(), 4);
        const QStringList faults = PaperCheck::faults(d, {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(d.cuts() == QStringList({QStringLiteral("第11回（7.4.13）の経過"), QStringLiteral("第12回（7.4.14）の経過"),
                                                  QStringLiteral("第13回（7.4.15）の経過")}),
                 qPrintable(d.cuts().join(QLatin1Char(','))));
        // The date's digits take more room than their bytes: 66 characters follow it.
        const RecordingPrintDevice::Op* first = d.findText(QStringLiteral("7.4.3  ") + QString(66, QChar(0x5C71)));
        QVERIFY(first);
        QVERIFY(qAbs(first->fontSize - 6) < 0.001);
    }

    // A course with a run without a break point (a lot number of wide letters) keeps on the sheet:
    // its line ran to x 300 on the 297 mm paper. The run breaks by measure inside the line's length
    // and the next visit follows the lines it took.
    void kenanCourseKeepsOnTheSheet()
    {
        SindansyoChart chart = dated({1, 2});
        const QString run = QString(150, QLatin1Char('W'));
        chart.exam(0, "7.4.3", "", "", "", QStringLiteral("ロット") + run);
        chart.exam(1, "7.4.4", "", "", "", QStringLiteral("回復"));
        const RecordingPrintDevice d = print(chart, 4);
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QStringList cutFaults = PaperCheck::cutFaults(d, {{QStringLiteral("ロット") + run, {}}}, d.cuts());
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join(QLatin1Char('\n'))));
        int lines = 0;
        for (const RecordingPrintDevice::Op& op : d.ofKind(Kind::Text)) {
            if (op.text.contains(QStringLiteral("W")) || op.text.contains(QStringLiteral("ロット"))) {
                QVERIFY2(PaperCheck::inkBoxMm(op).right() <= 297 - 10, qPrintable(op.text));
                ++lines;
            }
        }
        QVERIFY(lines > 1);
        PRINT_VERIFY(hasItem(d, "7.4.4  回復", 1, 10.5, PrintAlign::Left, 18 + 7, 28 + 92 + 4.5 * lines));
    }

    // Values past their boxes on the B5 sheets and on the prescribed sheet: nothing prints over
    // another text or a rule, off the paper or against a caption (the report ran into the calving
    // caption of the B5 sheet; on the prescribed sheet the features ran off the paper, two-line
    // disease names over each other and the report into the course); whatever is cut is named,
    // and the farmer's name prints whole after the address on the prescribed sheet.
    void longValuesOnTheSheets_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("B5 sheets") << 1;
        QTest::newRow("prescribed sheet") << 4;
    }
    void longValuesOnTheSheets()
    {
        QFETCH(int, mode);
        const QString byo1 = QStringLiteral("産褥性低カルシウム血症（分娩後起立不能症候群）を伴う第四胃左方変位");
        SindansyoChart chart(byo1);
        chart.exam(0, QStringLiteral("7.4.3"));
        chart.block.setCell(KarteBlock::sinsatuRow(0), 1, QStringLiteral("1"));
        const QString address = QStringLiteral("鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5 上新田高原第二牧場事務所内 "
                                               "東谷上新田酪農生産組合 組合長方");
        const QString name = QStringLiteral("農事組合法人 東谷上新田高原第二酪農生産牧場");
        const QString features = QStringLiteral("額に流星、右前肢・左後肢白、尾房白、左けん部に大きな白斑、右角の先端欠損");
        const QString report = QString(12, QChar(0x5C71)) + QStringLiteral("。") + QString(400, QChar(0x5DDD));
        const QString cause = QStringLiteral("乾乳期の過肥と分娩前後の飼料中カルシウム・リンの不均衡による血中カルシウムの低下、"
                                             "及び分娩後の採食量の低下、並びに夜間分娩による発見の遅れと長時間の横臥による"
                                             "筋肉の損傷");
        chart.nouka[4] = address;
        chart.nouka[2] = name;
        chart.kotai[12] = features;
        setKenanRow(chart, 0, {"Name", "", byo1, "2-15-0", "7.4.1", "7.4.3", "7.4.30", "7.5.1", "死亡", "13"});
        setKenanRow(chart, 1, {"Data", "", "第四胃左方変位（右けん部切開大網固定術）", "2-15-1", "7.4.2", "7.4.3", "7.4.30",
                               "7.5.1", "", "9", "", "", "7.1.10"});
        setKenanRow(chart, 2, {"Data", "", report, "", "", cause});
        SindansyoPrintContext c = kenanContext();
        c.CurrentKarteFile = KenanEntry.karteFile;
        chart.write(DataPath::root());
        RecordingPrintDevice d;
        const PrintJobEntry entry{KenanEntry.karteFile, byo1, "7.4.3", {}};
        QCOMPARE(KarteKenanOitaProc::print(d, c, entry, options(), mode).pages, 1);
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QList<PaperCheck::Value> values;
        for (const QString& value : {address, name, features, byo1, report, cause})
            values.append({value, {}});
        const QStringList cutFaults = PaperCheck::cutFaults(d, values, d.cuts());
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join(QLatin1Char('\n'))));
        QVERIFY2(d.cuts().join(QString()).contains(PrintDevice::cutName(report)), qPrintable(d.cuts().join(QLatin1Char(','))));
        if (mode == 4)
            QVERIFY(d.findText(name));
    }

    // A choice of the B5 sheet is circled round its word of the caption as the sheet prints it:
    // the outcome circles stood between the words of "治・死・法・廃・中" (廃用 circled the dot
    // before 廃), 個 and the other meat cattle's choices were cut by their circles.
    void choiceCircledRoundItsWord_data()
    {
        QTest::addColumn<int>("field");     // of the animal's line; -1: the outcome of disease 1
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("context");   // the part of the caption that tells the word
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("y");      // the caption's line on the form
        QTest::newRow("包") << 8 << "包" << "包" << "包" << 10.0;
        QTest::newRow("個") << 8 << "個" << "個" << "個" << 10.0;
        QTest::newRow("雌") << 5 << "雌" << "雌" << "雌" << 27.5;
        QTest::newRow("去") << 5 << "去" << "去" << "去" << 27.5;
        for (const auto& [value, word] : {std::pair{"治癒", "治"}, {"死亡", "死"}, {"法令殺", "法"}, {"廃用", "廃"}, {"中止", "中"}})
            QTest::newRow(value) << -1 << value << word << word << 35.0;
        const struct { const char* value; const char* context; const char* word; double y; } species[] = {
            {"成乳牛", "(成", "成", 25.5},         {"育成乳牛", "育)", "育", 25.5},     {"他肉胎児", "胎児", "胎児", 25.5},
            {"他肉仔牛", "・仔牛・", "仔牛", 25.5}, {"他肉成牛", "成牛）", "成牛", 25.5}, {"肥育仔牛", "仔牛）", "仔牛", 29.7},
            {"種雄牛肉用", "肉用種", "肉用種", 29.7}, {"乳用牛(仔)", "・仔・胎)", "仔", 25.5}, {"他肉牛(成)", "（成", "成", 25.5},
            {"他肉牛(胎)", "胎）", "胎", 25.5},     {"種雄牛(肉)", "肉）", "肉", 29.7}};
        for (const auto& s : species)
            QTest::newRow(s.value) << 1 << s.value << s.context << s.word << s.y;
    }
    void choiceCircledRoundItsWord()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, context);
        QFETCH(QString, word);
        QFETCH(double, y);
        SindansyoChart chart = dated({1});
        chart.kotai[8] = QString();
        if (field < 0)
            chart.block.setCell(0, 8, value);
        else
            chart.kotai[field] = value;
        PRINT_VERIFY(circledRound(print(chart, 1), 1, context, word, 23.5 + y));
    }

    // The ear tag prints on an adult's chart unless it is a provisional number; the B5 sheet also
    // leaves out a tag with a branch.
    void mimiban_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("karteFile");
        QTest::addColumn<bool>("onSheet");
        QTest::addColumn<bool>("onKenan");
        QTest::newRow("adult") << "1234" << "H7_00010001_1234_0.sxd" << true << true;
        QTest::newRow("k") << "k12" << "H7_00010001_1234_0.sxd" << false << false;
        QTest::newRow("K") << "K12" << "H7_00010001_1234_0.sxd" << false << false;
        QTest::newRow("branch") << "12-3" << "H7_00010001_1234_0.sxd" << false << true;
        QTest::newRow("calf chart") << "1234" << "H7_00010001_1234_1.sxd" << false << false;
    }
    void mimiban()
    {
        QFETCH(QString, tag);
        QFETCH(QString, karteFile);
        QFETCH(bool, onSheet);
        QFETCH(bool, onKenan);
        SindansyoChart chart = dated({1});
        chart.kotai[10] = tag;
        SindansyoPrintContext c = kenanContext();
        c.CurrentKarteFile = karteFile;
        PRINT_COMPARE(hasItem(print(chart, 1, c), tag, 1, 10, PrintAlign::Centre, 17.5 + 28, 23.5 + 35), onSheet);
        PRINT_COMPARE(hasItem(print(chart, 4, c), tag, 1, 12, PrintAlign::Left, 18 + 210, 28 + 27), onKenan);
    }

    void otherModePrintsNothing()
    {
        const RecordingPrintDevice d = print(dated({1}), 2);
        QVERIFY(d.ops.isEmpty());
    }
};

NOLVARI_TEST(KarteKenanOitaProcTest)
#include "KarteKenanOitaProcTest.moc"
