/*
 * Prints one episode of twelve visits through the dialogs for the two Oita sites and the Aichi
 * site, and checks how the visits are spread over the pages. A test installs the sample data for
 * its site, picks the recording device, registers the clicks with driveDialog() and only then
 * opens the dialog. printedOk() then reads the newest message box, and the recorded items are
 * compared. For the first Oita site the certificate is printed again as a PDF, with the recorded
 * positions as the expected ones.
 */
#include "PdfWords.h"
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/chart/KarteBlock.h"
#include "core/common/CodeTableLoader.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/QtPrintDevice.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/print/PrintDialogOpener.h"
#include "ui/print/oita_aichi/PrintAichiForm.h"
#include "ui/print/oita_aichi/PrintOitaForm.h"

#include <QStandardPaths>
#include <QtTest>

namespace {

// One episode of twelve visits, each with a course text and a treatment line.
SindansyoChart twelveVisits()
{
    SindansyoChart chart("第四胃変位", "7.9.1");
    // The kind of animal is not looked for as text: the Oita form marks the fitting printed choice
    // with a circle, and so it does with the outcome 治癒 from cell 8 of row 0.
    chart.kotai[1] = "乳用牛(成)";
    chart.kotai[13] = "H7_00010001_7777_0";
    chart.kotai[10] = "7777";
    const QStringList name = {"Name", "", "第四胃変位", "2-15-0", "7.8.31", "7.9.1", "7.9.12", "7.9.13", "治癒", "12"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    chart.block.setCell(2, 2, "昨日から食欲がない");
    const QStringList data3 = {"Data", "", "925", "93", "890", "782", "983", "875", "9,830"};
    for (int c = 0; c < data3.size(); ++c)
        chart.block.setCell(3, c, data3.at(c));
    // Twelve visits overflow each of the chart sheets, which brings out the page breaks. The day,
    // the course text and the number in column 1 all come from j + 1, while the treatment is the
    // same for every visit.
    for (int j = 0; j < 12; ++j) {
        chart.exam(j, QStringLiteral("7.9.%1").arg(j + 1), "T=38.5 P=70 R=24", "9:0", "9:30",
                   QStringLiteral("経過%1").arg(j + 1));
        chart.block.setCell(KarteBlock::sinsatuRow(j), 1, QString::number(j + 1));
        chart.tiryo(j, 1, {"静脈内注射", "ブドウ糖注射液", "500mL", "1", "300", "15", "13"});
    }
    return chart;
}

// Every installation gets all three rows; the key in info.ini, such as OB, decides which one
// applies. That way the tests also show that the right row is chosen among several.
const QString Sites[] = {
    QStringLiteral("OA,大分県,SiteOitaClinicA,DoctorName=大分 花子,DoctorAd=大分市中央1-1"),
    QStringLiteral("OB,大分県,SiteOitaClinicB,DoctorName1=大分　一郎,DoctorAd1=大分市東1-1,DoctorName2=別府　二郎,"
                   "DoctorAd2=別府市西2-2,ClinicName=東診療所,ClinicTel=TEL 097-000"),
    QStringLiteral("AV,愛知県,SiteAichiVet,DoctorName=愛知 次郎,DoctorAd=名古屋市東1-1,ClinicName=東家畜診療所,"
                   "KumiaiNumber=23,FixedCode=AB1234"),
};

} // namespace

// The sample installation switched to 大分県 (both sites) and to 愛知県: the episode of twelve
// visits printed through the prefecture's dialog, on the recording device and once as a PDF.
class SampleOitaCertificateTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    void install(const QString& info)
    {
        // Takes the part after the comma as folder name, here OA, OB or AV. The prefecture would
        // not do, since two of the sites share 大分県.
        const QString root = TestFixture::copySample(dir.path() + "/" + info.section(',', 1));
        DataPath::setRoot(root);
        TestFixture::writeCp932(root + "/set/info.ini", {info});
        QStringList rows = TestFixture::readCp932(root + "/set/SiteProfile.ini");
        TestFixture::writeCp932(root + "/set/SiteProfile.ini", rows << Sites[0] << Sites[1] << Sites[2]);
        TestFixture::writeCp932(root + "/H7/H7_00010001_7777_0.sxd", twelveVisits().lines());
        SharedState& s = SharedState::get();
        QString error;
        // The settings, the site rows and the chart must be on disk by now, because the
        // configuration is read from the root set above. The fixed date matches the day entered in
        // the picker.
        QVERIFY2(StartupConfig::load(s, QDate(2025, 9, 20), &error), qPrintable(error));
        QVERIFY(CodeTableLoader::CodeTableLoadProc().ok());
        s.CurrentNouka = {"東谷", "山本 一郎", "00010001", "鳥取県中央市東谷1-2"};
        s.CurrentKarteFile = "H7_00010001_7777_0.sxd";
        s.TwipPerMm = 56.7f;
        s.PrintJobList = {"H7_00010001_7777_0.sxd'第四胃変位'7.9.1"};
    }

    // The dialog as a person drives it: the chart date R7.9.20 in the picker, the print command,
    // close.
    static void driveDialog(int command)
    {
        // Only registers the clicks; the caller opens the dialog afterwards. The command is
        // captured by value because this function has returned by the time the handler runs.
        ModalHost::setHandler([command](QDialog& dialog) {
            if (qobject_cast<NenGappiForm*>(&dialog))
                return pickDate({"0", "7", "9", "2", "0"}, 1)(dialog);
            auto* print = qobject_cast<SindansyoPrintDialog*>(&dialog);
            if (!print)
                return 0;
            WindowMouse::click(print->CmdGd->at(2));
            // The button that prints: 1 for the chart sheets, 4 for the prescribed sheet of the
            // second Oita site. The date is entered before it, as it appears on the printout.
            WindowMouse::click(print->CmdGd->at(command));
            WindowMouse::click(print->CmdGd->at(0));
            return 0;
        });
    }

    static void printedOk()
    {
        // Call this straight after the dialog has closed, since only the last message box is
        // looked at.
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("印刷"));
        QVERIFY2(MsgBox::log().last().text.startsWith("印刷終了"), qPrintable(MsgBox::log().last().text));
    }

private slots:
    void init() { TestFixture::resetGlobals(); }

    void oitaClinicA()
    {
        install("大分県,OA");
        auto device = recordPrints();
        driveDialog(1);
        PrintDialogOpener::open(nullptr);
        printedOk();
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), 3);
        for (int p = 1; p <= 3; ++p) {
            PRINT_VERIFY(hasFormItem(*device, "病", p, 14, PrintAlign::Left, 13 + 66, 18 - 7.5));
            PRINT_VERIFY(hasFormItem(*device, "山本 一郎", p, 11, PrintAlign::Left, 13 + 137, 18 + 3));
            PRINT_VERIFY(hasFormItem(*device, "20", p, 10, PrintAlign::Left, 13 + 45.5, 18 + 212.5));   // R7.9.20
        }
        PRINT_VERIFY(hasFormItem(*device, "経過1", 1, 9, PrintAlign::Left, 13 + 10, 18 + 54 + 2.5));
        // With five visits to a page, visits 11 and 12 are left for page 3. Visit 12 is in the
        // second box there, 29.4 mm below the first: 18 + 54 + 29.4 + 2.5 = 103.9.
        PRINT_VERIFY(hasFormItem(*device, "経過12", 3, 9, PrintAlign::Left, 13 + 10, 18 + 54 + 29.4 + 2.5));
        PRINT_VERIFY(hasFormItem(*device, "静脈注射", 2, 7, PrintAlign::Centre, 13 + 71, 18 + 54 + 4.5));
        PRINT_VERIFY(hasFormItem(*device, "500mL×1", 1, 7.2, PrintAlign::Left, 13 + 107.5, 18 + 54 + 4.5));
        PRINT_VERIFY(hasFormItem(*device, "9,830", 1, 9.5, PrintAlign::Right, 13 + 174, 18 + 222));
        PRINT_VERIFY(hasCircle(*device, 1, 13 + 28, 18 + 13.5, 1.2));                    // 乳用牛(成)
        PRINT_VERIFY(hasCircle(*device, 1, 13 + 137, 18 + 21, 1.7));                     // 治癒

        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = DataPath::root() + "/certificate.pdf";
        // From here on printing goes to the file, but the recorder still holds the first run. Its
        // operations give the expected places in the loop below, so no coordinates are written out
        // twice.
        PrintDeviceSource::setFactory([pdf](const QString&) { return QtPrintDevice::toPdf(pdf); });
        driveDialog(1);
        PrintDialogOpener::open(nullptr);
        printedOk();
        int pages = 0;
        const QMap<QString, QPointF> words = PdfWords::topLeftMm(pdf, &pages);
        QCOMPARE(pages, 3);
        for (const QString& word : {QStringLiteral("経過1"), QStringLiteral("9,830"), QStringLiteral("大分市中央1-1")}) {
            const RecordingPrintDevice::Op* op = device->findText(word);
            // findText() may find nothing, so the pointer is checked before its position is read;
            // the report names the word that is missing.
            QVERIFY2(op, qPrintable(word));
            PRINT_VERIFY(pdfWordNear(words, word, op->xMm(), op->yMm()));
        }
    }

    void oitaClinicB_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("pages");
        QTest::newRow("chart sheets") << 1 << 3;
        QTest::newRow("prescribed sheet") << 4 << 1;
    }
    void oitaClinicB()
    {
        QFETCH(int, command);
        QFETCH(int, pages);
        install("大分県,OB");
        auto device = recordPrints();
        driveDialog(command);
        PrintDialogOpener::open(nullptr);
        printedOk();
        // The chart sheets call NewPage after each page, the last one included, so three pages
        // give three calls. The prescribed sheet is a single page and makes none, which is why the
        // page count is taken from the highest page with text on it.
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), command == 1 ? 3 : 0);
        int last = 1;
        for (const auto& op : device->ofKind(RecordingPrintDevice::Kind::Text))
            last = std::max(last, op.page);
        QCOMPARE(last, pages);
        if (command == 1) {
            const double x0 = 17.5, y0 = 23.5;
            PRINT_VERIFY(hasItem(*device, "稟告・", 1, 7.2, PrintAlign::LeftShifted, x0 + 1.5, y0 + 52.5));
            // The first page has room for three visits below its head, starting at 73. The later
            // pages start at 34 and take seven, so visit 4 opens page 2 and visit 11 opens page 3.
            PRINT_VERIFY(hasItem(*device, "経過1", 1, 9.5, PrintAlign::Left, x0 + 10.5, y0 + 73 + 3.5));
            PRINT_VERIFY(hasItem(*device, "経過4", 2, 9.5, PrintAlign::Left, x0 + 10.5, y0 + 34 + 3.5));
            PRINT_VERIFY(hasItem(*device, "経過11", 3, 9.5, PrintAlign::Left, x0 + 10.5, y0 + 34 + 3.5));
            PRINT_VERIFY(hasItem(*device, "3ページ", 3, 9, PrintAlign::Left, x0 + 5, y0 + 3));
            PRINT_VERIFY(hasItem(*device, "静脈注", 2, 6.6, PrintAlign::Left, x0 + 54, y0 + 34 + 7));
            PRINT_VERIFY(hasItem(*device, "大分　一郎", 1, 12, PrintAlign::Left, x0 + 62, y0 + 184));
        } else {
            const double x = 18, y = 28;
            PRINT_VERIFY(hasItem(*device, "第四胃変位", 1, 10, PrintAlign::Left, x + 13, y + 48));
            PRINT_VERIFY(hasItem(*device, "7.9.1  経過1", 1, 10.5, PrintAlign::Left, x + 7, y + 92));
            // One line per visit, 4.5 mm apart, with the day and the course text joined by two
            // spaces. Visit 12 is eleven steps below the first: 28 + 92 + 49.5 = 169.5.
            PRINT_VERIFY(hasItem(*device, "7.9.12  経過12", 1, 10.5, PrintAlign::Left, x + 7, y + 92 + 11 * 4.5));
            PRINT_VERIFY(hasItem(*device, "20", 1, 12, PrintAlign::Centre, x + 71, y + 150));
        }
    }

    void aichi()
    {
        install("愛知県,AV");
        auto device = recordPrints();
        driveDialog(1);
        // Builds the form directly instead of going through PrintDialogOpener. ModalHost still
        // runs the registered handler on it, so driveDialog() must come first here too.
        PrintAichiForm form;
        ModalHost::exec(form);
        printedOk();
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), 2);
        for (int p = 1; p <= 2; ++p) {
            PRINT_VERIFY(hasFormItem(*device, "３", p, 8, PrintAlign::Left, 17 + 23, 20 + 9));
            PRINT_VERIFY(hasFormItem(*device, "東家畜診療所", p, 11, PrintAlign::Left, 17 + 32, 20 + 225));
        }
        // Seven visits fill the first page, so visit 8 stands in the first box of page 2. The
        // total belongs to the last page alone, which the final two checks pin down from both
        // sides.
        PRINT_VERIFY(hasFormItem(*device, "経過8", 2, 9, PrintAlign::Left, 17 + 10, 20 + 54 + 2.5));
        PRINT_VERIFY(hasFormItem(*device, "9,830", 2, 9.5, PrintAlign::Right, 17 + 174, 20 + 222));
        PRINT_VERIFY(!hasFormItem(*device, "9,830", 1, 9.5, PrintAlign::Right, 17 + 174, 20 + 222));
    }
};

// The include after this line brings in the moc output for the class above and has to come after
// its definition.
NOLVARI_TEST(SampleOitaCertificateTest)
#include "SampleOitaCertificateTest.moc"
