/*
 * Prints the certificate in the Oita and the Aichi layout onto a recording device and checks what
 * was drawn: text, circles, lines and pictures. A test fills a SindansyoChart in memory, print()
 * writes it under the temporary data root and runs SindansyoOitaProc, and the returned device
 * holds the recorded operations to compare. The chart must be on disk before the print, since the
 * proc gets only the context, the job entry and the layout. Expected positions are mostly given as
 * millimetres on the form, which onPage() shifts by the layout's origin. The data-driven tests run
 * the same checks on both layouts where these share their rules.
 */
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
#include "core/print/oita_aichi/SindansyoOitaProc.h"

#include "ui/common/MsgBox.h"

#include <QDir>
#include <QImage>
#include <QtTest>

namespace {

using OitaLayout = SindansyoOitaProc::Layout;
using Kind = RecordingPrintDevice::Kind;

// The disease name and the date have to agree with what the chart stores, or the print is refused.
// Tests that rewrite row 0 therefore keep "第四胃変位" in column 2 and "7.4.3" in column 5.
const PrintJobEntry Entry{"H7_00010001_1234_0.sxd", "第四胃変位", "7.4.3", {}};

// Starts from the sample context of the prefecture and replaces only its Site, so that the
// veterinarian's name and address differ from layout to layout and a mix-up of the two shows in
// the printed text.
SindansyoPrintContext context(OitaLayout layout)
{
    // The prefecture and the layout have to go together: the same condition picks the site row
    // below, and print() passes the layout a second time beside this context.
    SindansyoPrintContext c = sampleContext(layout == OitaLayout::Oita ? Ken::Oita : Ken::Aichi);
    c.Site = SiteProfile::parseRow(layout == OitaLayout::Oita
                                       ? "OA,大分県,SiteOitaClinicA,DoctorName=大分 花子,DoctorAd=大分市中央1-1"
                                       : "AV,愛知県,SiteAichiVet,DoctorName=愛知 次郎,DoctorAd=名古屋市東1-1,"
                                         "ClinicName=東家畜診療所,KumiaiNumber=23,FixedCode=AB1234");
    return c;
}

// The form point (x, y) of a layout on the page.
QPointF onPage(OitaLayout layout, double x, double y)
{
    // Both forms use nearly the same inner coordinates but start at different corners of the
    // sheet, (13, 18) and (17, 20) mm. The outcome word at (137, 21), for example, lies at (150,
    // 39) on the Oita page and at (154, 41) on the Aichi page.
    return layout == OitaLayout::Oita ? QPointF(13 + x, 18 + y) : QPointF(17 + x, 20 + y);
}

// Overwrites the leading cells of one chart row and leaves those past the end of the list as the
// chart had them.
void setRow(SindansyoChart& chart, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c) {
        // A null string skips its cell, while "" is empty but not null and so does overwrite the
        // cell. The "" entries in the tests' rows therefore clear columns and do not just hold a
        // place.
        if (!cells.at(c).isNull())
            chart.block.setCell(row, c, cells.at(c));
    }
}

// The two layouts as the rows of a test's data, in the column "layout".
void oitaAichiRows()
{
    // The enum travels as an int, and each test turns it back with OitaLayout(layout).
    QTest::addColumn<int>("layout");
    QTest::newRow("大分県") << int(OitaLayout::Oita);
    QTest::newRow("愛知県") << int(OitaLayout::Aichi);
}

// Examinations 1 to n, dated and numbered.
SindansyoChart examinations(int n)
{
    // The first visit falls on 7.4.3, the date of Entry, and each later one a day after. The day
    // is j + 3, so n can go up to 28 (7.4.30) before the dates leave the month.
    SindansyoChart chart;
    for (int j = 0; j < n; ++j) {
        chart.exam(j, QStringLiteral("7.4.%1").arg(j + 3));
        // exam() and sinsatuRow() count from 0, the visit number stored in the cell from 1.
        chart.block.setCell(KarteBlock::sinsatuRow(j), 1, QString::number(j + 1));
    }
    return chart;
}

} // namespace

// The certificate of 大分県 and of 愛知県 drawn whole on A4: pages, fixed items and visit bands.
class SindansyoOitaProcTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Writes the chart, prints it with the layout's own context and hands back the device with
    // everything it recorded. It relies on init() having set the data root. A test that needs
    // another context or entry has to write the chart and call the proc itself, as notFound()
    // does.
    RecordingPrintDevice print(const SindansyoChart& chart, OitaLayout layout, SindansyoPrintRun::Result* result = nullptr)
    {
        chart.write(DataPath::root());
        RecordingPrintDevice d;
        const SindansyoPrintRun::Result r = SindansyoOitaProc::print(d, context(layout), Entry, layout);
        if (result)
            *result = r;
        return d;
    }

    // Looks for a text at a point of the form. Calls that go straight to hasFormItem() or
    // hasItem() must give the point on the page, with the origin already added.
    PrintCheck item(const RecordingPrintDevice& d, OitaLayout layout, const QString& text, int pageNo, double size,
                    PrintAlign align, double x, double y)
    {
        const QPointF at = onPage(layout, x, y);
        return hasFormItem(d, text, pageNo, size, align, at.x(), at.y());
    }

private slots:
    // Qt Test runs this before each test function and again before each row of its data, so a
    // global changed by one row does not reach the next. The folder itself stays the same for the
    // whole class.
    void init()
    {
        TestFixture::resetGlobals();
        DataPath::setRoot(dir.path());
    }

    void pages_data()
    {
        // The rows pin the band count of a page from both sides: Oita holds 5 visits (5 gives one
        // page, 6 gives two, 16 and 20 give four), Aichi holds 7 (7, 8, 14 and 15 give 1, 2, 2 and
        // 3). The highest dated number decides and not how many are dated, so visit 16 alone still
        // takes four pages.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<int>>("dated");   // examination numbers with a date
        QTest::addColumn<int>("dotted");         // one whose date begins with "." (0: none)
        QTest::addColumn<int>("pages");
        const auto oita = int(OitaLayout::Oita);
        const auto aichi = int(OitaLayout::Aichi);
        QTest::newRow("Oita none") << oita << QList<int>{} << 0 << 0;
        QTest::newRow("Oita 5, a dotted 9") << oita << QList<int>{1, 2, 3, 4, 5} << 9 << 1;
        QTest::newRow("Oita 6") << oita << QList<int>{1, 6} << 0 << 2;
        QTest::newRow("Oita 16") << oita << QList<int>{16} << 0 << 4;
        QTest::newRow("Oita 20") << oita << QList<int>{20} << 0 << 4;
        QTest::newRow("Oita 1 and 7") << oita << QList<int>{1, 7} << 0 << 2;
        QTest::newRow("Aichi 7, a dotted 20") << aichi << QList<int>{7} << 20 << 1;
        QTest::newRow("Aichi 8") << aichi << QList<int>{8} << 0 << 2;
        QTest::newRow("Aichi 14") << aichi << QList<int>{14} << 0 << 2;
        QTest::newRow("Aichi 15") << aichi << QList<int>{15} << 0 << 3;
    }
    void pages()
    {
        QFETCH(int, layout);
        QFETCH(QList<int>, dated);
        QFETCH(int, dotted);
        QFETCH(int, pages);
        SindansyoChart chart;
        // The data name visits from 1 as they are printed, hence the v - 1 for the index.
        for (int v : dated) {
            chart.exam(v - 1, "7.4.3");
            chart.block.setCell(KarteBlock::sinsatuRow(v - 1), 1, QString::number(v));
        }
        // This visit has its number but a date without a year. It must not count towards the
        // pages: a dotted 9 in Oita would otherwise make two pages and a dotted 20 in Aichi three.
        if (dotted > 0) {
            chart.exam(dotted - 1, ".4.30");
            chart.block.setCell(KarteBlock::sinsatuRow(dotted - 1), 1, QString::number(dotted));
        }
        SindansyoPrintRun::Result result;
        const RecordingPrintDevice d = print(chart, OitaLayout(layout), &result);
        QCOMPARE(result.pages, pages);
        QCOMPARE(d.ofKind(Kind::NewPage).size(), pages);
        // With no dated visit nothing at all may reach the device, not even a frame without a
        // page.
        QCOMPARE(d.ops.isEmpty(), pages == 0);
        // The case without pages has to end quietly too, with no message box.
        QVERIFY(MsgBox::log().isEmpty());
    }

    void notFound()
    {
        SindansyoChart chart;
        chart.write(DataPath::root());
        RecordingPrintDevice d;
        // File and date are those of the written chart and only the disease name differs, so the
        // refusal shows that the name takes part in finding the episode.
        const auto result = SindansyoOitaProc::print(d, context(OitaLayout::Oita),
                                                     {Entry.karteFile, "乳房炎", Entry.syosinDate}, OitaLayout::Oita);
        QCOMPARE(result.refusal, QStringLiteral("印刷できません。"));
        QVERIFY(d.ops.isEmpty());
    }

    // Every page carries the frame and the items of every page; the header items are on page 1
    // and the totals on the first page (Oita) or the last (Aichi).
    void itemsByPage_data()
    {
        // The one-page Aichi row covers the case where first and last page are the same, so header
        // and totals have to appear together.
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("visits");
        QTest::addColumn<int>("totalsPage");
        QTest::newRow("Oita, 12 visits") << int(OitaLayout::Oita) << 12 << 1;
        QTest::newRow("Aichi, 15 visits") << int(OitaLayout::Aichi) << 15 << 3;
        QTest::newRow("Aichi, one page") << int(OitaLayout::Aichi) << 7 << 1;
    }
    void itemsByPage()
    {
        QFETCH(int, layout);
        QFETCH(int, visits);
        QFETCH(int, totalsPage);
        const OitaLayout l = OitaLayout(layout);
        SindansyoChart chart = examinations(visits);
        // Column 9, the visit count, stays "12" in each data row although 15 or 7 visits are
        // dated. The check for "12" below thus shows that the count is printed from this cell and
        // not worked out from the visits.
        setRow(chart, 0, {"Name", "", "第四胃変位", "2-15-0", "7.4.1", "7.4.3", "7.4.30", "7.5.1", "治癒", "12"});
        // The amounts are stored both ways, "9250" without and "9,830" with a separator, and both
        // are expected with exactly one comma.
        setRow(chart, 3, {"Data", "", "9250", "", "890", "", "983", "", "9,830"});
        chart.kotai[12] = "白斑あり";
        SindansyoPrintRun::Result result;
        const RecordingPrintDevice d = print(chart, l, &result);
        const int pages = d.ofKind(Kind::NewPage).size();
        // Adding 6 before dividing by 7 rounds up: 15 visits give 21 / 7 = 3 pages, 7 give 13 / 7
        // = 1. The fixed 3 for Oita holds for its single data row, 12 visits at 5 a page.
        QCOMPARE(pages, l == OitaLayout::Oita ? 3 : (visits + 6) / 7);
        for (int p = 1; p <= pages; ++p) {
            PRINT_VERIFY(item(d, l, "病", p, 14, PrintAlign::Left, 66, -7.5));                     // the frame's title
            PRINT_VERIFY(item(d, l, "山本 一郎", p, 11, PrintAlign::Left, 137, 3));
            PRINT_VERIFY(item(d, l, "1234", p, 11, PrintAlign::Left, 73, 21));                       // ear tag
            PRINT_VERIFY(item(d, l, "7", p, 10, PrintAlign::Left, 19.5, 212.5));                     // date of issue R7.5.20
            PRINT_VERIFY(item(d, l, "20", p, 10, PrintAlign::Left, 45.5, 212.5));
            // Looks up the first character of the Site row's DoctorName by itself, which also
            // tells the two identities apart.
            PRINT_VERIFY(item(d, l, l == OitaLayout::Oita ? "大" : "愛", p, 12, PrintAlign::Left, 63, 231.5));
            const auto at = [l](double x, double y) { return onPage(l, x, y); };
            // Comparing with p == totalsPage checks both directions, present on the right page and
            // absent from the others. The header items below do the same with page 1.
            PRINT_COMPARE(hasFormItem(d, "9,250", p, 9.5, PrintAlign::Right, at(148, 205.5).x(), at(148, 205.5).y()), p == totalsPage);
            PRINT_COMPARE(hasFormItem(d, "9,830", p, 9.5, PrintAlign::Right, at(174, 222).x(), at(174, 222).y()), p == totalsPage);
            PRINT_COMPARE(hasFormItem(d, "1012345678", p, 9.5, PrintAlign::Left, at(156, 9).x(), at(156, 9).y()), p == 1);
            PRINT_COMPARE(hasFormItem(d, "12", p, 12, PrintAlign::Centre, at(74, 27).x(), at(74, 27).y()), p == 1);
        }
        if (l == OitaLayout::Oita) {
            PRINT_VERIFY(item(d, l, "大分市中央1-1", 1, 11, PrintAlign::Left, 32, 222.5));
            PRINT_VERIFY(hasItem(d, "白斑あり", 1, 8.5, PrintAlign::Left, 63, 34));
        } else {
            // Aichi's address and clinic name are looked for on the last page, where its totals
            // are as well, while Oita's address is looked for on page 1.
            PRINT_VERIFY(item(d, l, "名古屋市東1-1", pages, 11, PrintAlign::Left, 32, 220));
            PRINT_VERIFY(item(d, l, "東家畜診療所", pages, 11, PrintAlign::Left, 32, 225));
            QVERIFY(!d.findText("白斑あり"));
        }
        // The identity printed comes back for the shared one.
        QVERIFY(result.handBack.DoctorInfo);
        // The QVERIFY above leaves the test when the value is not set, so this dereference is
        // reached only with an identity present. The expected name is the one from the context's
        // Site row.
        const DoctorInfoData& doctor = *result.handBack.DoctorInfo;
        QCOMPARE(doctor.DoctorCode, QStringLiteral("****"));
        QCOMPARE(doctor.DoctorName, l == OitaLayout::Oita ? QStringLiteral("大分 花子") : QStringLiteral("愛知 次郎"));
    }

    // Six-digit point totals keep inside their cells, clear of the rule on the cells' left at x
    // 152 of the form ("101,350" ran through it and read "|01,350"), and end where the cells'
    // short amounts end, left of the unit "点".
    void wideTotalsInTheirCells_data()
    {
        oitaAichiRows();
    }
    void wideTotalsInTheirCells()
    {
        QFETCH(int, layout);
        const OitaLayout l = OitaLayout(layout);
        SindansyoChart chart = examinations(3);
        // The first, third and fifth amounts are stored without separators and the fee with them,
        // at the widths that fill the cells.
        setRow(chart, 3, {"Data", "", "123456", "", "101350", "", "113696", "", "1,136,960"});
        const RecordingPrintDevice d = print(chart, l);
        // The rule and the end are 12 mm apart on the form, at 165 and 177 mm on the Oita page.
        // With the 0.5 mm kept clear of the rule, 11.5 mm remain for the ink.
        const double rule = onPage(l, 152, 0).x();
        const double end = onPage(l, 164, 0).x();
        for (const char* total : {"101,350", "113,696"}) {
            const QRectF ink = inkOf(d, total);
            QVERIFY2(!ink.isEmpty() && ink.left() >= rule + 0.5 && ink.right() <= end, qPrintable(whereIs(d, total)));
            // The lower limit on the height keeps a fit from being reached by shrinking the digits
            // without end.
            QVERIFY(PaperCheck::inkBoxMm(*d.findText(total)).height() > 1.7);   // still read easily
        }
        // The drug-price total and the fee have room in their wider cells.
        PRINT_VERIFY(hasFormItem(d, "123,456", 1, 9.5, PrintAlign::Right, onPage(l, 148, 205.5).x(), onPage(l, 148, 205.5).y()));
        // Both wide-cell amounts must still have the full size of 9.5, so the narrower type stays
        // confined to the two cells checked above.
        PRINT_VERIFY(hasFormItem(d, "1,136,960", 1, 9.5, PrintAlign::Right, onPage(l, 174, 222).x(), onPage(l, 174, 222).y()));
    }

    // Temperature, pulse and respiration keep between the letters of the form's "ＴＰＲ" and after
    // its "Ｒ": a three-digit temperature and a long remark ran over "Ｐ", "Ｒ" and the next value.
    // Ordinary values stay on their points; a value too long for its stretch is smaller, and cut
    // and named at the floor.
    void tprInItsStretches_data()
    {
        // onPoints tells which check applies: exact place and size for ordinary values, or only
        // that the value is there for long ones.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("tpr");
        QTest::addColumn<bool>("onPoints");
        for (const auto& [name, layout] : {std::pair{"大分県", OitaLayout::Oita}, {"愛知県", OitaLayout::Aichi}}) {
            QTest::addRow("%s, ordinary", name) << int(layout) << "T=38.5 P=72 R=24" << true;
            QTest::addRow("%s, long", name) << int(layout) << "T=517.8 P=1204 R=36.5（浅速、努力性）" << false;
        }
    }
    void tprInItsStretches()
    {
        QFETCH(int, layout);
        QFETCH(QString, tpr);
        QFETCH(bool, onPoints);
        const OitaLayout l = OitaLayout(layout);
        SindansyoChart chart = examinations(1);
        chart.exam(0, "7.4.3", tpr);
        const RecordingPrintDevice d = print(chart, l);
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Depth of the line within the first visit band, whose top is at 54 on the form: 81.4 in
        // Oita and 73 in Aichi.
        const double dy = l == OitaLayout::Oita ? 27.4 : 19;
        // Takes the value after each "T=", "P=" and "R=". The last section has no end index, so a
        // remark that contains spaces would stay whole with the respiration.
        const QStringList values = {tpr.section(' ', 0, 0).mid(2), tpr.section(' ', 1, 1).mid(2), tpr.section(' ', 2).mid(2)};
        const double xs[] = {18, 28.5, 38.5};
        // Only the respiration with its remark is allowed to be cut, so it alone is held against
        // the device's list of cuts.
        const QStringList cutFaults = PaperCheck::cutFaults(d, {{values.at(2), {}}}, d.cuts());
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join(QLatin1Char('\n'))));
        for (int i = 0; i < 3; ++i) {
            // For the long row temperature and pulse may shrink or move but must be found whole.
            // The respiration may have been shortened, so looking for its full text would be
            // wrong; the check of the cuts above covers it.
            if (onPoints)
                PRINT_VERIFY(item(d, l, values.at(i), 1, 8.5, PrintAlign::Centre, xs[i], 54 + dy));
            else if (i < 2)
                QVERIFY2(d.findText(values.at(i)), qPrintable(values.at(i)));
        }
    }

    // Values that run past their cells: a long member address wraps inside its cell from the
    // cell's top (it ran across the rule above it), the report and the cause keep inside their
    // box (the report ran across the rule of the disease rows and over the second disease name), a
    // long treatment content keeps clear of the standard beside it; whatever is cut is named.
    void longValuesInTheirCells_data()
    {
        oitaAichiRows();
    }
    void longValuesInTheirCells()
    {
        QFETCH(int, layout);
        const OitaLayout l = OitaLayout(layout);
        SindansyoChart chart = examinations(1);
        const QString address = QStringLiteral("鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5 上新田高原第二牧場事務所内 "
                                               "東谷上新田酪農生産組合 組合長方");
        // The report comes to 163 characters with a single "。" after the twelfth, so nearly all of
        // it has to be broken without the help of punctuation.
        const QString report = QString(12, QChar(0x5C71)) + QStringLiteral("。") + QString(150, QChar(0x5DDD));
        const QString cause = QString(90, QChar(0x6728));
        chart.nouka[4] = address;
        setRow(chart, 1, {"Data", "", "第四胃左方変位（右けん部切開大網固定術）", "2-15-0"});
        setRow(chart, 2, {"Data", "", report, "", "", cause});
        chart.tiryo(0, 1, {"静脈内注射", "アミノ酸・ビタミンB群・電解質加維持液", "500mL1袋", "24", "2400", "50", "0"});
        SindansyoPrintRun::Result result;
        const RecordingPrintDevice d = print(chart, l, &result);
        // Text that does not fit is cut and must not push the certificate onto a second page.
        QCOMPARE(result.pages, 1);
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QStringList cutFaults = PaperCheck::cutFaults(
            d, {{address, {}}, {report, {}}, {cause, {}}, {QStringLiteral("アミノ酸・ビタミンB群・電解質加維持液"), {}}},
            d.cuts());
        QVERIFY2(cutFaults.isEmpty(), qPrintable(cutFaults.join(QLatin1Char('\n'))));
        // These three are too long for any legible type in their cells, so their names must be
        // among the cuts. The treatment content is left out of this loop because it may be printed
        // whole; the check above accepts either result as long as a cut is named.
        for (const QString& value : {address, report, cause})
            QVERIFY2(d.cuts().join(QString()).contains(PrintDevice::cutName(value)), qPrintable(d.cuts().join(',')));
        // The address keeps between the rules above and below its row (0 to 6 on the form).
        const QRectF row(onPage(l, 75, 0), onPage(l, 123, 6));
        // The wrapped address arrives as several texts, each a part of the whole, so they are
        // recognised by being contained in it.
        for (const RecordingPrintDevice::Op& op : d.ofKind(Kind::Text)) {
            // The length limit keeps out short texts that occur in the address by chance. The ear
            // tag "1234" is one: it is also part of "1234番地5" but is printed far below this row.
            if (op.page == 1 && op.text.size() > 4 && address.contains(op.text))
                QVERIFY2(row.contains(PaperCheck::inkBoxMm(op)), qPrintable(op.text));
        }
    }

    // A choice is circled round its word of the form as the form prints it.
    void choiceCircledRoundItsWord_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("field");     // of the animal's line; -1: the outcome of disease 1
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("context");   // the part of the caption that tells the word
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("y");      // the circle's line on the form
        // The context column is needed because words repeat on the form. In Oita "成" follows a
        // half-width "(" for dairy cattle and a full-width "（" for beef, so the two kinds of
        // bracket must not be unified here. In Aichi "成乳牛" is also the end of "育成乳牛", which
        // "成乳牛・育" rules out.
        const struct { OitaLayout layout; int field; const char* value; const char* context; const char* word; double y; } rows[] = {
            {OitaLayout::Oita, 5, "雄", "雄", "雄", 15},
            {OitaLayout::Oita, 5, "去", "去", "去", 15},
            {OitaLayout::Oita, -1, "治癒", "治", "治", 21},
            {OitaLayout::Oita, -1, "法令殺", "法", "法", 21},
            {OitaLayout::Oita, -1, "中止", "中", "中", 21},
            {OitaLayout::Oita, 1, "乳用牛(成)", "(成", "成", 13.5},
            {OitaLayout::Oita, 1, "乳用牛(育)", "・育・", "育", 13.5},
            {OitaLayout::Oita, 1, "乳用牛(仔)", "・仔・胎)", "仔", 13.5},
            {OitaLayout::Oita, 1, "乳用牛(胎)", "胎)", "胎", 13.5},
            {OitaLayout::Oita, 1, "他肉牛(成)", "（成", "成", 13.5},
            {OitaLayout::Oita, 1, "他肉牛(仔)", "・仔・胎）", "仔", 13.5},
            {OitaLayout::Oita, 1, "他肉牛(胎)", "胎）", "胎", 13.5},
            {OitaLayout::Oita, 1, "種雄牛(乳)", "（乳", "乳", 16.4},
            {OitaLayout::Oita, 1, "種雄牛(肉)", "肉）", "肉", 16.4},
            {OitaLayout::Aichi, 5, "雌", "雌", "雌", 15},
            {OitaLayout::Aichi, -1, "死亡", "死", "死", 21},
            {OitaLayout::Aichi, 1, "成乳牛", "成乳牛・育", "成乳牛", 13.5},
            {OitaLayout::Aichi, 1, "育成乳牛", "育成乳牛", "育成乳牛", 13.5},
            {OitaLayout::Aichi, 1, "乳用子牛", "乳用子牛", "乳用子牛", 13.5},
            {OitaLayout::Aichi, 1, "種豚", "種豚", "種豚", 13.5},
            {OitaLayout::Aichi, 1, "肥育用成牛", "肥育用成牛", "肥育用成牛", 16.5},
            {OitaLayout::Aichi, 1, "肥育用子牛", "肥育用子牛", "肥育用子牛", 16.5},
            {OitaLayout::Aichi, 1, "他肉成牛", "他肉成牛", "他肉成牛", 16.5},
            {OitaLayout::Aichi, 1, "他肉子牛", "他肉子牛", "他肉子牛", 16.5},
        };
        // Layout and value together make the row's name, so a new entry needs a pair not yet in
        // the table.
        for (const auto& r : rows) {
            QTest::addRow("%s %s", r.layout == OitaLayout::Oita ? "大分県" : "愛知県", r.value)
                << int(r.layout) << r.field << r.value << r.context << r.word << r.y;
        }
    }
    void choiceCircledRoundItsWord()
    {
        QFETCH(int, layout);
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, context);
        QFETCH(QString, word);
        QFETCH(double, y);
        const OitaLayout l = OitaLayout(layout);
        SindansyoChart chart = examinations(1);
        // The outcome belongs to the disease, row 0 column 8 of the block, while species and sex
        // are fields of the animal's line.
        if (field < 0)
            chart.block.setCell(0, 8, value);
        else
            chart.kotai[field] = value;
        // Only the height of the line is passed. The word is identified by its caption, so the
        // check follows the form if the caption moves sideways.
        PRINT_VERIFY(circledRound(print(chart, l), 1, context, word, onPage(l, 0, y).y()));
    }

    // Choice marks, disease dates and calving on the first page.
    void firstPage()
    {
        // Uses Oita alone and checks the circles by their exact number as well as their places, so
        // that a stray mark fails the test.
        SindansyoChart chart = examinations(1);
        // The outcome date has a year other than the remaining dates, so the "5" found below can
        // come from no other date of this row.
        setRow(chart, 0, {"Name", "", "第四胃変位", "2-15-0", "7.4.1", "7.4.3", "7.4.30", "5.4.1", "治癒", "1"});
        // Disease 2 has dates that must not be printed and a visit count that must. Column 12 is
        // the calving date, given to the month with 0 for the day.
        setRow(chart, 1, {"Data", "", "乳房炎", "-", "7.4.2", "7.4.3", "", "", "", "2", "", "", "4.11.0"});
        chart.kotai[1] = "乳用牛(育)";
        const RecordingPrintDevice d = print(chart, OitaLayout::Oita);
        const QPointF tenki = onPage(OitaLayout::Oita, 137, 21);
        PRINT_VERIFY(hasCircle(d, 1, tenki.x(), tenki.y(), 1.7));
        PRINT_VERIFY(hasCircle(d, 1, 13 + 28, 18 + 3, 2));                 // 包, always
        PRINT_VERIFY(hasCircle(d, 1, 13 + 80.5, 18 + 15, 2));              // 雌
        PRINT_VERIFY(hasCircle(d, 1, 13 + 31.5, 18 + 13.5, 1.2));          // 乳用牛(育)
        // Outcome, 包, sex and species make four; disease 2 has no outcome and adds none.
        QCOMPARE(d.ofKind(Kind::Circle).size(), 4);
        PRINT_VERIFY(item(d, OitaLayout::Oita, "5", 1, 9, PrintAlign::Centre, 168, 27));        // the outcome date
        PRINT_VERIFY(item(d, OitaLayout::Oita, "1", 1, 9, PrintAlign::Centre, 181.5, 27));
        PRINT_VERIFY(item(d, OitaLayout::Oita, "2", 1, 12, PrintAlign::Centre, 74, 33));        // disease-2 visits, no dates
        PRINT_VERIFY(!hasFormItem(d, "2", 1, 9, PrintAlign::Centre, 13 + 104.5, 18 + 33));
        PRINT_VERIFY(item(d, OitaLayout::Oita, "4", 1, 8, PrintAlign::Centre, 155, 38));        // calving, day 0 left out
        PRINT_VERIFY(item(d, OitaLayout::Oita, "11", 1, 8, PrintAlign::Centre, 165, 38));
        PRINT_VERIFY(!hasFormItem(d, "0", 1, 8, PrintAlign::Centre, 13 + 174, 18 + 38));
    }

    void aichiSpecies_data()
    {
        QTest::addColumn<QString>("tikushu");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Two spellings of the same class, with and without "用", have to end at the same word of
        // the form.
        QTest::newRow("肥育成牛") << "肥育成牛" << 25.0 << 16.5;
        QTest::newRow("肥育用成牛") << "肥育用成牛" << 25.0 << 16.5;
        QTest::newRow("肥育子牛") << "肥育子牛" << 36.9 << 16.5;
        QTest::newRow("種豚") << "種豚" << 57.5 << 13.5;
        // The value belongs to the other layout's list. The negative x marks that no species
        // circle is expected.
        QTest::newRow("an Oita value") << "乳用牛(成)" << -1.0 << -1.0;
    }
    void aichiSpecies()
    {
        QFETCH(QString, tikushu);
        QFETCH(double, x);
        QFETCH(double, y);
        SindansyoChart chart = examinations(1);
        chart.kotai[1] = tikushu;
        // A sex that is not one of the form's words gets no circle, so the count below depends on
        // the species alone.
        chart.kotai[5] = "未確認";
        const RecordingPrintDevice d = print(chart, OitaLayout::Aichi);
        const int circles = d.ofKind(Kind::Circle).size();
        QCOMPARE(circles, x < 0 ? 1 : 2);   // 包, and the species
        if (x >= 0)
            PRINT_VERIFY(hasCircle(d, 1, 17 + x, 20 + y, 1.2));
    }

    // One visit band's items, Oita band 0 and Aichi band 0.
    void band_data()
    {
        oitaAichiRows();
    }
    void band()
    {
        QFETCH(int, layout);
        const OitaLayout l = OitaLayout(layout);
        const bool oita = l == OitaLayout::Oita;
        SindansyoChart chart;
        // The start is stored as "9:0" and has to come out as "9:00"; the second visit below has
        // an end but no start.
        chart.exam(0, "7.6.12", "T=38.5 P=72 R=24", "9:0", "10:30", "食欲不振");
        chart.block.setCell(KarteBlock::sinsatuRow(0), 1, "1");
        chart.block.setCell(KarteBlock::sinsatuRow(0) + 8, 2, "3");
        chart.tiryo(0, 1, {"往診", "12km", "", "", "", "0", "0"});
        // The quantity is a full-width digit and the standard is written out; together they must
        // print as "1B×2".
        chart.tiryo(0, 2, {"筋肉内注射", "アンピシリン", "1バイアル", "２", "1200", "15", "13"});
        chart.tiryo(0, 3, {"診療点数無", "生理食塩液", "", "3", "0", "0", "0"});
        chart.tiryo(0, 4, {"PLテスト結果", "右前 -  左前 +  右後 -  左後 -"});
        chart.exam(1, "7.6.13", "", "", "10:0");
        chart.block.setCell(KarteBlock::sinsatuRow(1), 1, "2");
        // A simultaneous house call prints these words where the distance would stand and must not
        // print its 120 points.
        chart.tiryo(1, 1, {"往診", "同時診療", "", "", "", "120", "0"});
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::black);
        // QImage::save() does not create folders, so the path has to exist before the picture is
        // written.
        QDir().mkpath(DataPath::root() + "/pict");
        QVERIFY(picture.save(DataPath::root() + "/pict/Pict_2.bmp"));
        const RecordingPrintDevice d = print(chart, l);
        const double y0 = 54;
        // Spacing of the treatment lines: type of 8.2 points at 0.3527 mm a point plus 0.1 mm,
        // about 2.99 mm. The second printed line is thus at 54 + 4.5 + 2.99 = 61.49 on the form.
        const double pitch = 8.2 * 0.3527 + 0.1;
        PRINT_VERIFY(item(d, l, "6", 1, 9.5, PrintAlign::Centre, 3, y0 + (oita ? 10.5 : 6.5)));
        PRINT_VERIFY(item(d, l, "12", 1, 9.5, PrintAlign::Centre, 6, y0 + (oita ? 19 : 15)));
        PRINT_VERIFY(item(d, l, "9:00～10:30", 1, 8.2, PrintAlign::Left, 113, y0 + 1.8));
        // The second band starts 29.4 mm lower in Oita and 21 mm lower in Aichi. Five bands of the
        // one and seven of the other both take 147 mm, which is why the pages differ in their
        // number of visits but not in the height of the table.
        PRINT_VERIFY(item(d, l, "～10:00", 1, 8.2, PrintAlign::Left, 113, y0 + (oita ? 29.4 : 21) + 1.8));
        for (const auto& [value, x] : {std::pair{"38.5", 18.0}, {"72", 28.5}, {"24", 38.5}})
            PRINT_VERIFY(item(d, l, value, 1, 8.5, PrintAlign::Centre, x, y0 + (oita ? 27.4 : 19)));
        PRINT_VERIFY(item(d, l, "食欲不振", 1, 9, PrintAlign::Left, 10, y0 + 2.5));
        PRINT_VERIFY(item(d, l, "12", 1, 8.2, PrintAlign::Centre, 82, y0 + 1.7));              // the house call's distance
        PRINT_VERIFY(item(d, l, "0", 1, 8.2, PrintAlign::Right, 164, y0 + 1.7));              // and its points, also 0
        PRINT_VERIFY(item(d, l, "同時診療", 1, 8.2, PrintAlign::Centre, 82, y0 + (oita ? 29.4 : 21) + 1.7));
        QVERIFY(!d.findText("120"));
        PRINT_VERIFY(item(d, l, "筋肉注射", 1, 7, PrintAlign::Centre, 71, y0 + 4.5));
        PRINT_VERIFY(item(d, l, "1,200", 1, 8.2, PrintAlign::Right, 147, y0 + 4.5));
        PRINT_VERIFY(item(d, l, "アンピシリン", 1, 8, PrintAlign::Left, 77, y0 + 4.5));
        PRINT_VERIFY(item(d, l, "1B×2", 1, 7.2, PrintAlign::Left, 107.5, y0 + 4.5));
        // The category is suppressed but its line is not: the content checked next still takes the
        // second line.
        QVERIFY(!d.findText("診療点数無"));
        PRINT_VERIFY(item(d, l, "生理食塩液", 1, 8, PrintAlign::Left, 77, y0 + 4.5 + pitch));
        // A quantity without a standard in the standard's column, not across the price column's rule.
        PRINT_VERIFY(item(d, l, "×3", 1, 7.2, PrintAlign::Left, 107.5, y0 + 4.5 + pitch));
        const QPointF noPoints = onPage(l, 164, y0 + 4.5 + pitch);          // B points 0
        PRINT_VERIFY(!hasFormItem(d, "0", 1, 8.2, PrintAlign::Right, noPoints.x(), noPoints.y()));
        const QList<RecordingPrintDevice::Op> pictures = d.ofKind(Kind::Picture);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(pictures.first().text.endsWith("Pict_2.bmp"));
        // The picture's place is compared with millimetres on the page, so no origin is added
        // here, unlike for the texts. The same goes for the PL mark below.
        QVERIFY(qAbs(pictures.first().xMm() - (oita ? 65 : 69)) < 0.02);
        QVERIFY(qAbs(pictures.first().yMm() - (y0 + (oita ? 27 : 22))) < 0.02);
        // The PL mark: its cross's vertical stroke from the middle of its top edge.
        const double markX = (oita ? 65 : 67) + 6;
        // Line width, x and y must all match on one line; a line that fits only in part does not
        // count.
        bool cross = false;
        for (const auto& op : d.ofKind(Kind::Line))
            cross |= op.lineWidth == 5 && qAbs(op.xMm() - markX) < 0.05 && qAbs(op.yMm() - (y0 + 27)) < 0.05;
        QVERIFY(cross);
        QVERIFY(d.findText("+"));
    }

    // A disease name of two lines keeps its ink inside the rules of its cell: a "㌢" and the
    // brackets after it reached the rule on the cell's top (disease 2's here, whose cell is as high
    // as disease 1's).
    void diseaseLinesInsideTheirCell_data()
    {
        oitaAichiRows();
    }
    void diseaseLinesInsideTheirCell()
    {
        QFETCH(int, layout);
        SindansyoChart chart = examinations(1);
        // Row 1 is disease 2; disease 1 keeps the chart's own name.
        setRow(chart, 1, {"Data", "", "ネヤョプビネピバイポ㌢））壊額 術ソナオサホド", "2-15-1", "7.4.1", "7.4.3"});
        const RecordingPrintDevice d = print(chart, OitaLayout(layout));
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The name is tied to the address: a site row without DoctorAd prints neither the
    // veterinarian's name nor its first character.
    void noVeterinarianNameWithoutAddress()
    {
        SindansyoChart chart = examinations(1);
        chart.write(DataPath::root());
        SindansyoPrintContext c = context(OitaLayout::Oita);
        // Changes only this test's copy of the context, which is why print(), with its fixed
        // context, cannot be used here.
        c.Site.texts.remove("DoctorAd");
        RecordingPrintDevice d;
        SindansyoOitaProc::print(d, c, Entry, OitaLayout::Oita);
        QVERIFY(!d.findText("大"));
        // The farmer's name proves that the certificate was drawn, so the missing "大" is not the
        // result of a refused print.
        QVERIFY(d.findText("山本 一郎"));
    }

    void bandTexts()
    {
        // Minutes are filled up to two digits, and the "～" appears only when there is an end time:
        // a start alone stands without it, an end alone keeps it in front.
        QCOMPARE(SindansyoOitaProc::jikanText("9:0", "10:30"), QStringLiteral("9:00～10:30"));
        QCOMPARE(SindansyoOitaProc::jikanText("9:15", ""), QStringLiteral("9:15"));
        QCOMPARE(SindansyoOitaProc::jikanText("", "10:0"), QStringLiteral("～10:00"));
        QCOMPARE(SindansyoOitaProc::jikanText("", ""), QString());
        // Units are shortened and full-width digits become half-width. An empty quantity leaves
        // out the "×" as well.
        QCOMPARE(SindansyoOitaProc::kikakuText("1バイアル", "２"), QStringLiteral("1B×2"));
        QCOMPARE(SindansyoOitaProc::kikakuText("２処方単位", ""), QStringLiteral("2T"));
        QCOMPARE(SindansyoOitaProc::bunruiText("静脈内注射"), QStringLiteral("静脈注射"));
        QCOMPARE(SindansyoOitaProc::bunruiText("点数外入力"), QStringLiteral("点数外"));
        // A category without a short form passes through unchanged.
        QCOMPARE(SindansyoOitaProc::bunruiText("調剤不要"), QStringLiteral("調剤不要"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated .moc has to be included here,
// after the class.
NOLVARI_TEST(SindansyoOitaProcTest)
#include "SindansyoOitaProcTest.moc"
