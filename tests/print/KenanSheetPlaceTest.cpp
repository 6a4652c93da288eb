/*
 * Builds a fixed veterinary chart, writes it into a temporary data folder, has KarteKenanOitaProc
 * print it onto a recording device, and checks texts and circles by position. Two QtTest data
 * tables supply the expected positions, and init() gives every row clean globals and the data root
 * before its print. The chart cells and the expected rows are tied together by value, so changing
 * one means changing the other.
 */
#include "PrintFixture.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/print/oita_aichi/KarteKenanOitaProc.h"

#include <QtTest>

namespace {

// An episode of ordinary values: two diseases with their dates and counts, a report, a cause,
// three visits, the outcome 死亡 dated.
SindansyoChart ordinaryKenanChart()
{
    SindansyoChart chart;
    // Row 0 of the chart. Its dates reach the sheet split into parts: "7.4.3" at index 5 is
    // expected as day "3" at x 165.5, and "7.5.1" at index 7 as month "5" at x 234. The days here
    // differ from those in row 1, so a swap of the two diseases shows up.
    const QStringList name = {"Name", "", "第四胃変位", "2-15-0", "7.4.1", "7.4.3", "7.4.30", "7.5.1", "死亡", "3"};
    const QStringList data1 = {"Data", "", "ケトーシス", "3-4-1", "7.4.2", "7.4.4", "7.4.29", "7.5.2", "", "2"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    for (int c = 0; c < data1.size(); ++c)
        chart.block.setCell(1, c, data1.at(c));
    // Row 2 carries the free texts, the report in column 2 and the cause in column 5; both are
    // expected at y 100.
    chart.block.setCell(2, 2, QStringLiteral("昨日から食欲がない"));
    chart.block.setCell(2, 5, QStringLiteral("分娩後の飼養管理"));
    chart.kotai[12] = QStringLiteral("黒毛和種");
    const char* courses[] = {"食欲廃絶", "やや回復", "起立不能"};
    for (int j = 0; j < 3; ++j) {
        // Visit j gets the date 7.4.(3 + j), so the visits fall on 7.4.3, 7.4.4 and 7.4.5. The
        // sheet joins date and course with two spaces, as in "7.4.5  起立不能" for j = 2.
        chart.exam(j, QStringLiteral("7.4.%1").arg(3 + j), QString(), QString(), QString(), QString::fromUtf8(courses[j]));
        chart.block.setCell(KarteBlock::sinsatuRow(j), 1, QString::number(j + 1));
    }
    return chart;
}

} // namespace

// The prescribed sheet of the second 大分県 layout, printed with ordinary values: every field at
// the place the association's sheet gives it (sheet millimetres, the origin 18, 28 added), by its
// alignment, within 0.1 mm. The places are those of the sheet, not of the code.
class KenanSheetPlaceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // QtTest runs this before every data row. The root is set after the reset, so nothing the
    // reset does can undo it. The folder itself lasts as long as the test object and is shared by
    // all rows.
    void init()
    {
        TestFixture::resetGlobals();
        DataPath::setRoot(dir.path());
    }

    void everyFieldAtItsPlace_data()
    {
        // Column names and types must match the QFETCH calls in everyFieldAtItsPlace(). That is
        // why whole numbers are written as 13.0: a plain 13 is an int and would not fit a double
        // column.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<double>("x");    // on the sheet
        QTest::addColumn<double>("y");
        QTest::newRow("farmer address and name") << "鳥取県中央市東谷1-2     山本 一郎" << 13.0 << PrintAlign::Left << 143.0 << 45.0;
        QTest::newRow("farmer code") << "00010001" << 11.0 << PrintAlign::Centre << 113.0 << 57.0;
        QTest::newRow("association code") << "20" << 14.0 << PrintAlign::Centre << 56.0 << 55.0;
        QTest::newRow("individual number") << "1012345678" << 12.0 << PrintAlign::Left << 161.0 << 55.0;
        QTest::newRow("ear tag") << "1234" << 12.0 << PrintAlign::Left << 228.0 << 55.0;
        QTest::newRow("birth year") << "H30" << 11.0 << PrintAlign::Left << 141.0 << 65.0;
        // The text alone does not identify a field: "3" is also the first-exam day and the number
        // of exams, and "20" is both association code and certificate day. Place and size tell
        // them apart.
        QTest::newRow("birth month") << "3" << 11.0 << PrintAlign::Left << 160.0 << 65.0;
        QTest::newRow("features") << "黒毛和種" << 10.5 << PrintAlign::Left << 201.0 << 65.0;
        QTest::newRow("disease 1 name") << "第四胃変位" << 10.0 << PrintAlign::Left << 31.0 << 76.0;
        QTest::newRow("disease 2 name") << "ケトーシス" << 10.0 << PrintAlign::Left << 31.0 << 84.0;
        QTest::newRow("disease 1 onset day") << "1" << 10.0 << PrintAlign::Centre << 128.0 << 76.0;
        QTest::newRow("disease 1 first-exam day") << "3" << 10.0 << PrintAlign::Centre << 165.5 << 76.0;
        QTest::newRow("disease 1 last-exam day") << "30" << 10.0 << PrintAlign::Centre << 205.0 << 76.0;
        QTest::newRow("disease 1 outcome month") << "5" << 10.0 << PrintAlign::Centre << 234.0 << 76.0;
        QTest::newRow("disease 2 onset day") << "2" << 10.0 << PrintAlign::Centre << 128.0 << 84.0;
        QTest::newRow("disease 2 first-exam day") << "4" << 10.0 << PrintAlign::Centre << 165.5 << 84.0;
        QTest::newRow("disease 2 last-exam day") << "29" << 10.0 << PrintAlign::Centre << 205.0 << 84.0;
        QTest::newRow("disease 2 outcome day") << "2" << 10.0 << PrintAlign::Centre << 243.0 << 84.0;
        QTest::newRow("number of exams") << "3" << 11.0 << PrintAlign::Centre << 265.0 << 76.0;
        QTest::newRow("disease 2 treatments") << "2" << 11.0 << PrintAlign::Centre << 265.0 << 84.0;
        QTest::newRow("report") << "昨日から食欲がない" << 10.0 << PrintAlign::Left << 28.0 << 100.0;
        QTest::newRow("cause") << "分娩後の飼養管理" << 10.0 << PrintAlign::Left << 145.0 << 100.0;
        QTest::newRow("course of exam 1") << "7.4.3  食欲廃絶" << 10.5 << PrintAlign::Left << 25.0 << 120.0;
        QTest::newRow("course of exam 3") << "7.4.5  起立不能" << 10.5 << PrintAlign::Left << 25.0 << 129.0;
        QTest::newRow("certificate year") << "7" << 12.0 << PrintAlign::Centre << 51.0 << 178.0;
        QTest::newRow("certificate month") << "5" << 12.0 << PrintAlign::Centre << 70.0 << 178.0;
        QTest::newRow("certificate day") << "20" << 12.0 << PrintAlign::Centre << 89.0 << 178.0;
        QTest::newRow("veterinarian's address") << "大分市東1-1" << 10.0 << PrintAlign::Left << 113.0 << 183.0;
        QTest::newRow("veterinarian's name") << "大分　一郎" << 12.0 << PrintAlign::Left << 228.0 << 182.0;
        QTest::newRow("clinic name") << "東診療所" << 13.0 << PrintAlign::Left << 218.0 << 176.0;
    }
    void everyFieldAtItsPlace()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(PrintAlign, align);
        QFETCH(double, x);
        QFETCH(double, y);
        const RecordingPrintDevice d = print();
        PRINT_VERIFY(hasItem(d, text, 1, size, align, x, y, 0.1));
    }

    void everyCircleAtItsPlace_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("包") << 40.0 << 45.0;
        QTest::newRow("雌") << 97.0 << 65.0;
        QTest::newRow("死亡") << 254.0 << 65.0;
    }
    void everyCircleAtItsPlace()
    {
        // Only the coordinates are compared; the row name is just a label in the test report.
        QFETCH(double, x);
        QFETCH(double, y);
        PRINT_VERIFY(hasCircle(print(), 1, x, y, 2, 0.1));
    }

private:
    // The chart is not passed to the print procedure, which gets a file name instead, so it must
    // be written under the data root first.
    RecordingPrintDevice print()
    {
        const SindansyoChart chart = ordinaryKenanChart();
        chart.write(DataPath::root());
        SindansyoPrintContext c = sampleContext(Ken::Oita);
        // The two literals join into one string, so the comma ending the first keeps DoctorAd1 and
        // DoctorName2 separate. Two doctors are given, and the expected rows hold the first one's
        // name and address.
        c.Site = SiteProfile::parseRow("OB,大分県,SiteOitaClinicB,DoctorName1=大分　一郎,DoctorAd1=大分市東1-1,"
                                       "DoctorName2=別府　二郎,DoctorAd2=別府市西2-2,ClinicName=東診療所");
        RecordingPrintDevice d;
        // The disease name and date repeat cells 2 and 5 of chart row 0; keep them in step.
        KarteKenanOitaProc::print(d, c, {"H7_00010001_1234_0.sxd", "第四胃変位", "7.4.3"},
                                  {.docOp = 0, .byoCh = false, .yokoHoseiTx = "0", .tateHoseiTx = "0"}, 4);
        return d;
    }
};

NOLVARI_TEST(KenanSheetPlaceTest)
#include "KenanSheetPlaceTest.moc"
