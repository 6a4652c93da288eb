/*
 * Prints a made-up cattle chart through the certificate dialogs of six prefectures and checks what
 * lands on the pages. Each test installs its own copy of the sample data, loads it into
 * SharedState, and lets a modal handler click through the dialog the way a user would. Output goes
 * first to a recording device, whose texts, pages and positions in millimetres are compared, and
 * then, where pdftotext is found, to a PDF whose words are looked up at the same places.
 * SharedState, the data root, the modal handler and the device factory are global, so the order
 * counts: install, choose the device, set the handler, open the dialog.
 */
#include "PdfWords.h"
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/chart/NewInputView.h"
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
#include "ui/print/SindansyoSyurui.h"
#include "ui/print/ibaraki/PrintIbarakiForm.h"
#include "ui/print/mie_saga_okinawa/PrintMieForm.h"
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"

#include <QRadioButton>

#include <QCheckBox>
#include <QImage>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The chart editor as the print dialogs read it.
class OpenChart : public NewInputView
{
public:
    // Stays default-built until install() fills it from the loaded Miyazaki tables. dataGrid()
    // hands out a reference to this member, so the dialogs see whatever it holds at the time they
    // ask.
    MiyazakiDataGrid grid;
    QStringList kiokuList() const override { return {}; }
    QString mainGdText(int index) const override
    {
        // These two cells feed the Miyazaki checks: 1234 comes out as "1,234", and 862 is the
        // second part of the sum 985. Other indexes give an empty string, so a dialog reading
        // another cell gets no text from it.
        return index == 15 ? QStringLiteral("862") : index == 16 ? QStringLiteral("1234") : QString();
    }
    QString byoName1() const override { return QStringLiteral("第四胃変位"); }
    int dateCh() const override { return 0; }
    int bunsyoCh() const override { return 0; }
    QString sinryoKaiChGdText() const override { return QString(); }
    const MiyazakiDataGrid& dataGrid() const override { return grid; }
    QRect windowRect() const override { return {}; }
};

// Seven examinations with every kind of treatment line, a picture and a PL test. Tottori lines
// hold price and points in fields 7 to 9, Miyazaki lines the treatment and drug codes in 7 and 8.
SindansyoChart sevenExaminations(bool miyazaki)
{
    SindansyoChart chart("第四胃変位", "7.9.1");
    // The stem of the chart's own file name. It has to match the .sxd file that install() writes
    // and the names it puts in CurrentKarteFile and PrintJobList.
    chart.kotai[13] = "H7_00010001_7777_0";
    chart.kotai[10] = "7777";
    // Row 0 identifies the episode. The disease name in cell 2 and the first day in cell 5 are the
    // same two values that the print job names after the file, so changing one side means changing
    // the other.
    const QStringList name = {"Name", "", "第四胃変位", "2-15-0", "7.8.31", "7.9.1", "7.9.7", "7.9.8", "治癒", "7"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    chart.block.setCell(2, 2, "昨日から食欲がない");
    chart.block.setCell(2, 9, "成乳牛･雌");
    // The totals of the episode. The tests look for 925 from cell 2 and 9,830 from cell 8 in the
    // printed sum boxes; the 8,750 in the Tottori test is in no cell and equals ten times the 875
    // of cell 7.
    const QStringList data3 = {"Data", "", "925", "93", "890", "782", "983", "875", "9,830"};
    for (int c = 0; c < data3.size(); ++c)
        chart.block.setCell(3, c, data3.at(c));
    // The index counts from 0 but days and course texts count from 1: j = 6 gives the day 7.9.7
    // and the text 経過7. The distinct texts let a test tell which visit landed in which box.
    for (int j = 0; j < 7; ++j)
        chart.exam(j, QStringLiteral("7.9.%1").arg(j + 1), "T=38.5 P=70 R=24", "9:0", "9:30",
                   QStringLiteral("経過%1").arg(j + 1));
    // Lets one list of treatments serve both layouts. For line(0, 2, ...) Tottori gets "500mL",
    // "1", "", "15", "13", without the codes, while Miyazaki gets "500mL", "1", "0502", "1201",
    // "", "15", without the last amount. The chart is captured by reference, so each call writes
    // straight into the chart being built.
    const auto line = [&chart, miyazaki](int j, int k, const QString& bunrui, const QString& naiyo,
                                         const QString& kikaku, const QString& suryo, const QString& code,
                                         const QString& drug, const QString& b, const QString& a) {
        if (miyazaki)
            chart.tiryo(j, k, {bunrui, naiyo, kikaku, suryo, code, drug, "", b});
        else
            chart.tiryo(j, k, {bunrui, naiyo, kikaku, suryo, "", b, a});
    };
    // The first argument is the examination counted from 0, the second its line counted from 1.
    // The mix of categories matters more than the amounts: several are printed under a shortened
    // label, and 診療点数無 is printed without any label.
    line(0, 1, "往診", "3km", "", "", "0103", "", "240", "216");
    line(0, 2, "静脈内注射", "ボログルコン酸カルシウム注射液", "500mL", "1", "0502", "1201", "15", "13");
    line(0, 3, "文書", "診断書", "", "", "0901", "", "100", "90");
    line(1, 1, "筋肉内注射", "アンピシリンNa注射用", "1g1V", "2", "0501", "1001", "8", "7");
    line(1, 2, "皮下注射", "ビタミンB1注射液", "10mL1A", "1", "0503", "1101", "8", "7");
    line(2, 1, "経口", "整腸剤", "", "1", "0201", "", "10", "9");
    line(2, 2, "調剤不要", "胃腸薬", "", "1", "0201", "", "10", "9");
    line(3, 1, "処置", "創傷処置", "", "", "0301", "", "30", "27");
    line(3, 2, "検査", "血液検査", "", "", "0401", "", "40", "36");
    line(3, 3, "点数外入力", "特別処置", "", "", "", "", "20", "18");
    line(4, 1, "診療点数無", "生理食塩液", "", "1", "", "", "0", "0");
    line(4, 2, "PLテスト結果", "右前 -  左前 +  右後 -  左後 -", "", "", "", "", "", "");
    line(5, 1, "往診", "同時診療", "", "", "", "", "0", "0");
    chart.block.setCell(KarteBlock::sinsatuRow(4) + 8, 2, "1");
    return chart;
}

SindansyoChart secondEpisode()
{
    // A decoy with a different disease and a later day. Its course text must not turn up on a
    // certificate for the first episode, which the Tottori test checks.
    SindansyoChart chart("乳房炎", "7.10.1");
    chart.exam(0, "7.10.1", "", "", "", "乳房炎の経過");
    return chart;
}

} // namespace

// The sample installation switched to 鳥取県, 宮崎県 and 三重県, with a site row and a chart of two
// episodes: the chart editor's print command hands the first episode to the prefecture's dialog,
// which prints it onto the recording device and as a PDF.
class SampleCertificateTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // SharedState keeps only this object's address, so the editor is a member and outlives each
    // dialog that reads it through OpenEditor.
    OpenChart editor;
    // Read by the dialog handler when it runs, not when it is set up. A test therefore sets the
    // flag before printing and puts it back afterwards, or the next printing in the same test
    // would use the wrong paper.
    bool mieA4 = false;   // the Mie dialog prints on A4 (else B4)
    bool ibarakiYousi = false;   // the Ibaraki paper boxes
    bool ibarakiHakusi = false;

    // Opens the prefecture's dialog as the chart editor's print command does; a dialog that no
    // window opens is built as its row of the certificate kinds builds it.
    static void openDialog()
    {
        // The prefecture is not passed in: ken comes from the configuration loaded by install(),
        // which must have run first. A failed QVERIFY returns from this function at once, so a
        // null entry is not dereferenced below.
        const SindansyoSyurui* syurui = SindansyoSyurui::of(SharedState::get().ken);
        QVERIFY(syurui);
        if (syurui->editor == SindansyoSyurui::Editor::Opens)
            PrintDialogOpener::open(nullptr);
        else
            syurui->exec(nullptr);
    }

    // Builds a complete installation on disk first and only then loads it, because the loaders
    // read those files. The info line's first field names the folder, so 鳥取県 and 三重県 work on
    // separate copies; miyazaki picks the layout of the treatment lines.
    void install(const QString& info, const QString& siteRow, bool miyazaki)
    {
        const QString root = TestFixture::copySample(dir.path() + "/" + info.section(',', 0, 0));
        DataPath::setRoot(root);
        TestFixture::writeCp932(root + "/set/info.ini", {info});
        QStringList rows = TestFixture::readCp932(root + "/set/SiteProfile.ini");
        TestFixture::writeCp932(root + "/set/SiteProfile.ini", rows << siteRow);
        // A small picture made on the spot, so the tests need no image file of their own. The
        // tests that count pictures expect exactly one on the whole certificate.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QDir().mkpath(root + "/pict");
        QVERIFY(picture.save(root + "/pict/Pict_0.bmp"));
        const SindansyoChart chart = sevenExaminations(miyazaki);
        // Both episodes go into one chart file: the first with its full head, the second as block
        // lines only. Printing must therefore pick the right episode out of the file.
        TestFixture::writeCp932(root + "/H7/H7_00010001_7777_0.sxd", chart.lines() + secondEpisode().block.lines());
        SharedState& s = SharedState::get();
        QString error;
        // The date is fixed to R7.9.20, the day that is also entered in the picker, so the
        // configuration is loaded for the same day whenever the tests run.
        QVERIFY2(StartupConfig::load(s, QDate(2025, 9, 20), &error), qPrintable(error));
        QVERIFY(CodeTableLoader::CodeTableLoadProc().ok());
        // Has to follow CodeTableLoadProc(), since the grid is built from the tables it loads.
        // Built earlier, the grid would have no price or treatment data of this installation.
        editor.grid = MiyazakiDataGrid::fromTables(s.Tables.YakkaMiyazakiTable, s.Tables.SinryoMiyazakiTable);
        // What the editor's print command does before it opens the dialog.
        s.CurrentNouka = {"東谷", "山本 一郎", "00010001", "鳥取県中央市東谷1-2"};
        s.CurrentKarteFile = "H7_00010001_7777_0.sxd";
        s.OpenEditor = &editor;
        // Twips per millimetre: 1440 twips to the inch divided by 25.4 gives about 56.7.
        s.TwipPerMm = 56.7f;
        // One job made of file name, disease name and first day, parted by apostrophes. The last
        // two pick the first episode and pass over the 乳房炎 one that starts on 7.10.1.
        s.PrintJobList = {"H7_00010001_7777_0.sxd'第四胃変位'7.9.1"};
    }

    // The dialog as a person drives it: the chart date R7.9.20 in the picker, the options, print
    // start, close.
    void printFromTheDialog(const QList<int>& options)
    {
        // Set before the dialog opens, as the clicks happen while it is running. The handler stays
        // registered after this function returns, so the options are captured by value; a
        // reference could outlive the caller's list.
        ModalHost::setHandler([this, options](QDialog& dialog) {
            // The click on button 2 below brings up the date picker as a second modal dialog,
            // which comes back to this same handler. This branch must come first so that the
            // nested call enters the date and confirms it.
            if (qobject_cast<NenGappiForm*>(&dialog))
                return pickDate({"0", "7", "9", "2", "0"}, 1)(dialog);
            // Any dialog that is neither the picker nor a certificate dialog is left alone with
            // result 0.
            auto* print = qobject_cast<SindansyoPrintDialog*>(&dialog);
            if (!print)
                return 0;
            WindowMouse::click(print->CmdGd->at(2));
            // Only the Miyazaki dialog uses the options list; each entry is the index of a check
            // box to click. The other tests pass an empty list.
            if (auto* mz = qobject_cast<PrintMiyazakiForm*>(print)) {
                for (int i : options)
                    WindowMouse::click(mz->PrintCh[i]);
            }
            // The size is clicked on every run, also for B4, so the paper does not depend on what
            // the dialog preselects.
            if (auto* mie = qobject_cast<PrintMieForm*>(print))
                WindowMouse::click(mie->SizeOp[mieA4 ? 0 : 1]);
            if (auto* ib = qobject_cast<PrintIbarakiForm*>(print)) {
                // A click toggles a check box, so it is clicked only when its state differs from
                // the wanted one. That gives the same result whatever the dialog starts with.
                if (ib->YousiCh->isChecked() != ibarakiYousi)
                    WindowMouse::click(ib->YousiCh);
                if (ib->HakusiCh->isChecked() != ibarakiHakusi)
                    WindowMouse::click(ib->HakusiCh);
            }
            // Print comes after the date and the options, since those decide what is drawn; button
            // 0 then closes the dialog so that openDialog() can return.
            WindowMouse::click(print->CmdGd->at(1));
            WindowMouse::click(print->CmdGd->at(0));
            return 0;
        });
        openDialog();
        // Looks at the newest message only, so this must run before anything else puts up a
        // message box. If the text is not the completion notice, the failure report shows the
        // message that came instead.
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("印刷"));
        QVERIFY2(MsgBox::log().last().text.startsWith("印刷終了"), qPrintable(MsgBox::log().last().text));
    }

    QString printPdf(const QList<int>& options)
    {
        // The path is the same for every call in one installation, so the words of one PDF must be
        // read before the next is printed. The factory set here replaces the recording one: the
        // earlier device keeps its recorded operations but gets no new ones.
        const QString pdf = DataPath::root() + "/certificate.pdf";
        PrintDeviceSource::setFactory([pdf](const QString&) { return QtPrintDevice::toPdf(pdf); });
        printFromTheDialog(options);
        return pdf;
    }

private slots:
    // Qt Test runs this before each test function, so a prefecture's settings do not carry over
    // into the next test.
    void init() { TestFixture::resetGlobals(); }

    // Five examinations fit on the first page and two on the second. The printed places are
    // written as the form's offset plus a place on the form, apart from the rows of the body,
    // whose heights are given directly.
    void tottori()
    {
        install("鳥取県,0", "", false);
        auto device = recordPrints();
        printFromTheDialog({});
        // Shifts of the whole form in millimetres: the farmer's name, at 86 and 61 on the form, is
        // expected at 99.2 and 58.
        const double X0 = 13.2, Y0 = -3.0;
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), 2);
        for (int page : {1, 2}) {
            PRINT_VERIFY(hasItem(*device, "山本 一郎", page, 11, PrintAlign::Left, X0 + 86, Y0 + 61));
            PRINT_VERIFY(hasItem(*device, QString::number(page), page, 14, PrintAlign::Left, X0 + 120, Y0 + 19));
            PRINT_VERIFY(hasItem(*device, "20", page, 10, PrintAlign::Left, X0 + 66, Y0 + 260));   // the chart date
        }
        PRINT_VERIFY(hasItem(*device, "H30", 1, 8, PrintAlign::Left, X0 + 106.5, Y0 + 37));
        PRINT_VERIFY(hasItem(*device, "第四胃変位", 1, 8.5, PrintAlign::Left, X0 + 7, 68.5));
        PRINT_VERIFY(hasItem(*device, "3", 1, 8.8, PrintAlign::Left, X0 + 77, 116));
        PRINT_VERIFY(hasItem(*device, "静脈注", 1, 8.8, PrintAlign::Left, X0 + 64.5, 121.5));
        // Blocks for examinations 2 to 5 start 24 mm apart at 151, 175, 199 and 223. The first
        // treatment line lies 7 mm below the start and the next ones 2.9 mm apart: the third line
        // of examination 4 is at 199 + 7 + 5.8 = 211.8.
        PRINT_VERIFY(hasItem(*device, "筋肉注", 1, 8.8, PrintAlign::Left, X0 + 64.5, 151 + 7));
        PRINT_VERIFY(hasItem(*device, "皮下注", 1, 8.8, PrintAlign::Left, X0 + 64.5, 151 + 7 + 2.9));
        PRINT_VERIFY(hasItem(*device, "調剤無", 1, 8.8, PrintAlign::Left, X0 + 64.5, 175 + 7 + 2.9));
        PRINT_VERIFY(hasItem(*device, "点数外", 1, 8.8, PrintAlign::Left, X0 + 64.5, 199 + 7 + 2 * 2.9));
        // A 診療点数無 line must leave its label column empty while its content is still printed in the
        // next column, with the quantity 1 joined on as ×1. The two checks belong together: the
        // first alone would also pass if the whole line were missing.
        PRINT_VERIFY(!hasItem(*device, "診療点数無", 1, 8.8, PrintAlign::Left, X0 + 64.5, 223 + 7));
        PRINT_VERIFY(hasItem(*device, "生理食塩液×1", 1, 8.8, PrintAlign::Left, X0 + 75, 223 + 7));
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::Picture).size(), 1);
        PRINT_VERIFY(hasItem(*device, "同時診療", 2, 8, PrintAlign::Left, X0 + 74, 112 + 4));
        PRINT_VERIFY(hasItem(*device, "7", 2, 9, PrintAlign::Left, X0 + 2, 151 + 20));             // examination 7
        PRINT_VERIFY(hasItem(*device, "925", 2, 10, PrintAlign::Right, X0 + 145, Y0 + 255));
        PRINT_VERIFY(hasItem(*device, "8,750", 2, 10, PrintAlign::Right, X0 + 175, Y0 + 275));
        PRINT_VERIFY(hasItem(*device, "100", 2, 9, PrintAlign::Right, X0 + 161, Y0 + 246.5));
        QVERIFY(!device->findText("乳房炎の経過"));

        // QSKIP ends the test function here, so the PDF part stands last and all checks on the
        // recording device have already run on a machine without pdftotext.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        int pages = 0;
        const QMap<QString, QPointF> words = PdfWords::topLeftMm(printPdf({}), &pages);
        QCOMPARE(pages, 2);
        // The PDF gives the top left corner of each word, while the recorded y lies lower, by
        // about half the type height. Size / 6 allows for that in millimetres: 11 points give
        // 1.83, so 58 becomes 56.17. Only the first part of the name is looked up, because the
        // text comes back split at spaces.
        PRINT_VERIFY(pdfWordNear(words, "山本", X0 + 86, Y0 + 61 - 11.0 / 6));
        PRINT_VERIFY(pdfWordNear(words, "H30", X0 + 106.5, Y0 + 37 - 8.0 / 6));
        // For right-aligned text the form gives the right edge, but the PDF word is found by its
        // left one. startOfRightAligned() works back from 161.2 by the width of the text.
        PRINT_VERIFY(pdfWordNear(words, "9,830", startOfRightAligned("9,830", 10, X0 + 148), Y0 + 275 - 10.0 / 6));
    }

    // Seven visits on the B4 form and on A4: two pages, the header on the first, the totals on
    // the second, the veterinarian and the chart date on both.
    void mie()
    {
        install("三重県,MIE", "", false);
        auto device = recordPrints();
        printFromTheDialog({});
        QCOMPARE(device->paper(), PrintDevice::Paper::JisB4);
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), 2);
        for (int page : {1, 2}) {
            PRINT_VERIFY(hasItem(*device, "1234", page, 12, PrintAlign::Left, 114, 325));
            PRINT_VERIFY(hasItem(*device, "20", page, 10, PrintAlign::Left, 92, 307));             // the chart date
        }
        PRINT_VERIFY(hasItem(*device, "山本 一郎", 1, 11, PrintAlign::Left, 169, 55.5));
        PRINT_VERIFY(!hasItem(*device, "山本 一郎", 2, 11, PrintAlign::Left, 169, 55.5));
        PRINT_VERIFY(hasItem(*device, "第四胃変位", 1, 8.5, PrintAlign::Left, 23.5, 90));
        // Visit 6 is still on the first page and visit 7 opens the second, which fixes the page
        // break between them.
        PRINT_VERIFY(hasItem(*device, "経過6", 1, 10, PrintAlign::Left, 24, 272.2 + 8));
        PRINT_VERIFY(hasItem(*device, "7", 2, 9, PrintAlign::Left, 18, 134.5 + 25));             // visit 7, day 7
        PRINT_VERIFY(hasItem(*device, "925", 2, 9.5, PrintAlign::Right, 194, 301.5));
        // The counterpart of the check above: the total must be missing from page 1, not just
        // present on page 2.
        PRINT_VERIFY(!hasItem(*device, "925", 1, 9.5, PrintAlign::Right, 194, 301.5));
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::Picture).size(), 1);

        // The same device keeps recording, so page numbers run on: the B4 sheets were pages 1 and
        // 2, the A4 sheets are 3 and 4. The paper reported is that of the latest printing.
        mieA4 = true;
        printFromTheDialog({});
        mieA4 = false;
        QCOMPARE(device->paper(), PrintDevice::Paper::A4);
        PRINT_VERIFY(hasItem(*device, "山本 一郎", 3, 10.5, PrintAlign::Left, 139.5, 41));
        // Moved left so that its type ends before the drawn "円".
        PRINT_VERIFY(hasItem(*device, "925", 4, 9.5, PrintAlign::Right, 162, 237));

        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        int pages = 0;
        QMap<QString, QPointF> words = PdfWords::topLeftMm(printPdf({}), &pages);
        QCOMPARE(pages, 2);
        PRINT_VERIFY(pdfWordNear(words, "山本", 169, 55.5 - 11.0 / 6));
        PRINT_VERIFY(pdfWordNear(words, "H30", 113, 62 - 10.0 / 6));
        PRINT_VERIFY(pdfWordNear(words, "925", startOfRightAligned("925", 9.5, 194), 301.5 - 9.5 / 6));
        mieA4 = true;
        // Prints over the B4 file of the same name, whose words have already been read and
        // checked; words and pages are filled anew for A4.
        words = PdfWords::topLeftMm(printPdf({}), &pages);
        mieA4 = false;
        QCOMPARE(pages, 2);
        PRINT_VERIFY(pdfWordNear(words, "山本", 139.5, 41 - 10.5 / 6));
        PRINT_VERIFY(pdfWordNear(words, "925", startOfRightAligned("925", 9.5, 162), 237 - 9.5 / 6));
    }

    // Eight visits at a farm-group site on the old form, the new form and blank paper: two pages
    // each, the drawn form under the blank-paper data; printed twice, one log line; the printed
    // veterinarian handed to the editor. At the clinic only blank paper prints.
    void ibaraki()
    {
        install("茨城県,IBF0",
                "IBF0,茨城県,SiteIbarakiFarm0,DoctorName1=田中 一郎,DoctorName2=鈴木 二郎,DoctorName3=高橋 三郎,"
                "ClinicLine=北町1-1 北診療所,NewClinicLine=北町1-1 新北診療所,OwnerName=北牧場,"
                "OwnerAddress=北町/大字北/1-1,AreaNumber=12,KumiaiNumber=345",
                false);
        // Replaces the chart file that install() wrote with one of eight examinations and no
        // second episode. The dialog is opened only later, so it reads this version.
        SindansyoChart chart = sevenExaminations(false);
        chart.exam(7, "7.9.8", "", "", "", "経過8");
        chart.kotai[6] = "はなこ:0123";
        // This cell gives the name of the log file that is checked further down as tcb/7･9.ini.
        // The folder is created below so that the log has a place to go.
        chart.block.setCell(0, 13, "7･9");
        TestFixture::writeCp932(DataPath::root() + "/H7/H7_00010001_7777_0.sxd", chart.lines());
        QDir().mkpath(DataPath::root() + "/tcb");
        auto device = recordPrints();
        // The rows stand for the old form, the new form and blank paper, in that order. The amount
        // differs between the two forms for the same chart, and it is not checked on blank paper.
        const struct { bool yousi, hakusi; const char* fee; } papers[] = {{false, false, "100"}, {true, false, "130"},
                                                                         {true, true, "100"}};
        // First page of the current round. One device records all three rounds, so the pages are 1
        // and 2, then 3 and 4, then 5 and 6, and the NewPage count is 2, 4 and 6, always first +
        // 1.
        int first = 1;
        for (const auto& paper : papers) {
            ibarakiYousi = paper.yousi;
            ibarakiHakusi = paper.hakusi;
            printFromTheDialog({});
            QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), first + 1);
            for (int page : {first, first + 1}) {
                PRINT_VERIFY(hasItem(*device, "北牧場", page, 11, PrintAlign::Right, 270.5, 34));
                PRINT_VERIFY(hasItem(*device, "鈴木 二郎", page, 12, PrintAlign::Left, 182.5, 165));   // the option preset at start-up
                // The printed number starts again with each certificate: device page 4 with first
                // = 3 reads No-2/2.
                PRINT_VERIFY(hasItem(*device, QStringLiteral("No-%1/2").arg(page - first + 1), page, 13, PrintAlign::Left, 259.5, 16));
            }
            PRINT_VERIFY(hasItem(*device, "第四胃変位", first, 9, PrintAlign::Left, paper.hakusi ? 27.5 : 28, paper.hakusi ? 51.5 : 51));
            PRINT_VERIFY(hasItem(*device, "20", first + 1, 11, PrintAlign::Right, 192.5, 150.5));    // the chart date
            PRINT_VERIFY(hasItem(*device, "925", first + 1, 10.5, PrintAlign::Right, 238.5, 153));
            PRINT_VERIFY(hasItem(*device, "8", first + 1, 10.5, PrintAlign::Left, 20, 128));         // exam 8 in box 1
            PRINT_VERIFY(hasItem(*device, "経過7", first + 1, 9.7, PrintAlign::Left, 26.5, 89));
            if (!paper.hakusi)
                PRINT_VERIFY(hasItem(*device, paper.fee, first + 1, 9.5, PrintAlign::Right, 127, 116));
            first += 2;
        }
        // Blank paper: the form's frame first on each page, then the data.
        const QList<RecordingPrintDevice::Op> ops = device->ops;
        // Page 5 is the first blank-paper sheet. The loop notes the earliest line and the earliest
        // owner's name there; -1 means not found, and the check after it fails if either is
        // missing or the name comes first.
        int frameAt = -1, ownerAt = -1;
        for (int i = 0; i < ops.size(); ++i) {
            if (ops.at(i).page == 5 && ops.at(i).kind == RecordingPrintDevice::Kind::Line && frameAt < 0)
                frameAt = i;
            if (ops.at(i).page == 5 && ops.at(i).text == "北牧場" && ownerAt < 0)
                ownerAt = i;
        }
        QVERIFY(frameAt >= 0 && frameAt < ownerAt);
        QCOMPARE(SharedState::get().Hand.IbaragiDocNameOut, QStringLiteral("鈴木 二郎"));
        // Three printings have run by now, yet the log holds a single line: repeated printing of
        // the same certificate must not add more.
        QCOMPARE(TestFixture::readCp932(DataPath::root() + "/tcb/7･9.ini").size(), 1);

        // An if instead of QSKIP, because the clinic part below needs no pdftotext and must still
        // run when the tool is missing.
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            int pages = 0;
            const QMap<QString, QPointF> words = PdfWords::topLeftMm(printPdf({}), &pages);
            QCOMPARE(pages, 2);
            PRINT_VERIFY(pdfWordNear(words, "925", startOfRightAligned("925", 10.5, 238.5), 153 - 10.5 / 6));
            PRINT_VERIFY(pdfWordNear(words, "北牧場", startOfRightAligned("北牧場", 11, 270.5), 34 - 11.0 / 6));
        }

        // The clinic: the new form is refused, blank paper prints.
        SharedState& s = SharedState::get();
        // Switches the site in memory without a new installation. The current site, the list of
        // rows and the key are changed together so that they agree; the prefecture and the chart
        // stay the same.
        s.Site = SiteProfile::parseRow("IBC,茨城県,SiteIbarakiClinic");
        s.SiteRows = {s.Site};
        s.SiteKey = "IBC";
        // A new recorder, because printPdf() has pointed the factory at the PDF. It starts with no
        // operations, which is why the count to compare with is 0.
        device = recordPrints();
        const qsizetype before = 0;
        ibarakiYousi = true;
        ibarakiHakusi = false;
        // Has its own handler because printFromTheDialog() insists on the completion message, and
        // here the last message must be the refusal. It only makes sure that blank paper is not
        // ticked before pressing print.
        ModalHost::setHandler([this](QDialog& dialog) {
            auto* print = qobject_cast<PrintIbarakiForm*>(&dialog);
            if (!print)
                return pickDate({"0", "7", "9", "2", "0"}, 1)(dialog);
            WindowMouse::click(print->CmdGd->at(2));
            if (print->HakusiCh->isChecked())
                WindowMouse::click(print->HakusiCh);
            WindowMouse::click(print->CmdGd->at(1));
            WindowMouse::click(print->CmdGd->at(0));
            return 0;
        });
        PrintDialogOpener::open(nullptr);
        QCOMPARE(MsgBox::log().last().text, PrintIbarakiForm::clinicPaperText());
        QCOMPARE(device->ops.size(), before);
        ibarakiHakusi = true;
        printFromTheDialog({});
        QVERIFY(device->ops.size() > before);
    }

    // Seven examinations on the Saga form, B4 landscape: two pages, examination 7 in the first
    // box of the second; the year is picked in the dialog (no built-in one).
    void saga()
    {
        install("佐賀県,0", "", false);
        // Set after install(), which loads the configuration into the same SharedState.
        SharedState::get().Hand.PrintNendo = "6";
        auto device = recordPrints();
        printFromTheDialog({});
        // Left margin of the form, added to the x values only: the farmer's name is expected at
        // 126 across and 34 down.
        const double B = 12;
        QCOMPARE(device->paper(), PrintDevice::Paper::JisB4);
        QCOMPARE(device->orientation(), PrintDevice::Orientation::Landscape);
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), 2);
        for (int page : {1, 2}) {
            PRINT_VERIFY(hasItem(*device, "山本 一郎", page, 11, PrintAlign::Left, B + 114, 34));
            PRINT_VERIFY(hasItem(*device, "20", page, 9, PrintAlign::Left, B + 217, 210));         // the chart date
            PRINT_VERIFY(hasItem(*device, "佐藤 誠", page, 14, PrintAlign::Left, B + 212, 238));
        }
        // The disease name and the code from cells 2 and 3 of row 0 are printed as one text with a
        // space between.
        PRINT_VERIFY(hasItem(*device, "第四胃変位 2-15-0", 1, 10, PrintAlign::Left, B + 3, 72));
        PRINT_VERIFY(hasItem(*device, "経過1", 1, 10, PrintAlign::Left, B + 3, 152));
        PRINT_VERIFY(hasItem(*device, "7", 2, 9, PrintAlign::Left, B + 7, 145));                   // examination 7, day 7
        // On this form the total stands on the first page, unlike the Mie and Okinawa forms, where
        // it belongs to the last.
        PRINT_VERIFY(hasItem(*device, "925", 1, 10, PrintAlign::Right, B + 302.5, 197));
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::Picture).size(), 1);

        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        int pages = 0;
        const QMap<QString, QPointF> words = PdfWords::topLeftMm(printPdf({}), &pages);
        QCOMPARE(pages, 2);
        PRINT_VERIFY(pdfWordNear(words, "山本", B + 114, 34 - 11.0 / 6));
        PRINT_VERIFY(pdfWordNear(words, "925", startOfRightAligned("925", 10, B + 302.5), 197 - 10.0 / 6));
    }

    // Seven visits on the drawn Okinawa form, A4 landscape: two pages, each with its form and
    // page number, visit 6 in the first box of the second, the totals on the second.
    void okinawa()
    {
        install("沖縄県,OKC", "OKC,沖縄県,SiteOkinawaClinic,DoctorName=比嘉太郎,DoctorCode=****,"
                              "DoctorAd=南風原町字兼城1,ClinicName=南風原診療所,VetNameSpaced=比 嘉 太 郎", false);
        auto device = recordPrints();
        printFromTheDialog({});
        QCOMPARE(device->paper(), PrintDevice::Paper::A4);
        QCOMPARE(device->orientation(), PrintDevice::Orientation::Landscape);
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), 2);
        for (int page : {1, 2}) {
            PRINT_VERIFY(hasItem(*device, "山本 一郎", page, 12, PrintAlign::Centre, 119, 29));
            PRINT_VERIFY(hasItem(*device, "20", page, 9.5, PrintAlign::Centre, 126.5, 147));        // the chart date
            PRINT_VERIFY(hasItem(*device, "南風原診療所", page, 14, PrintAlign::Left, 66, 165));
            PRINT_VERIFY(hasItem(*device, QStringLiteral("No. %1/2").arg(page), page, 8.2, PrintAlign::LeftShifted, 251, 4.5));
        }
        PRINT_VERIFY(hasItem(*device, "第四胃変位 2-15-0", 1, 8.5, PrintAlign::Left, 38, 79));
        PRINT_VERIFY(hasItem(*device, "静注", 1, 8.5, PrintAlign::Left, 183.0, 24));
        PRINT_VERIFY(hasItem(*device, "6", 2, 10, PrintAlign::Centre, 141.5, 33));                  // visit 6, day 6
        PRINT_VERIFY(hasItem(*device, "925", 2, 10, PrintAlign::Right, 243.2, 178.5));
        PRINT_VERIFY(!hasItem(*device, "925", 1, 10, PrintAlign::Right, 243.2, 178.5));
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::Picture).size(), 1);
        // Printing leaves the site row's DoctorName value in DoctorInfo, where the rest of the
        // program can read it.
        QCOMPARE(SharedState::get().DoctorInfo.DoctorName, QStringLiteral("比嘉太郎"));

        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        int pages = 0;
        const QMap<QString, QPointF> words = PdfWords::topLeftMm(printPdf({}), &pages);
        QCOMPARE(pages, 2);
        PRINT_VERIFY(pdfWordNear(words, "南風原診療所", 66, 165 - 14.0 / 6));
        PRINT_VERIFY(pdfWordNear(words, "925", startOfRightAligned("925", 10, 244.0), 178.5 - 10.0 / 6));
    }

    // The only test with the Miyazaki layout, where treatment lines carry codes. The seven
    // examinations take three pages, and the closing sums and the signature belong to the third
    // alone.
    void miyazaki()
    {
        install("宮崎県,MZA", "MZA,宮崎県,SiteMiyazakiVetA,FixedDoctorCode=8888", true);
        auto device = recordPrints();
        printFromTheDialog({0, 4, 5});
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), 3);
        PRINT_VERIFY(hasItem(*device, "山本 一郎", 1, 16, PrintAlign::Left, 148.0, 64.5));
        PRINT_VERIFY(hasItem(*device, "H30", 1, 8, PrintAlign::Left, 115.5, 46.5));
        PRINT_VERIFY(hasDigit(*device, 1, '8', 56.2, 25.5));                         // the site's number
        PRINT_VERIFY(hasDigit(*device, 3, '3', 25.5, 26.0));                         // page 3
        PRINT_VERIFY(hasItem(*device, "240", 1, 10, PrintAlign::Right, 198.0, 116.5 + 10));          // house-call points
        // The chart line has the quantity 2 and the drug code 1001 but no 312, so this amount
        // shows that the price was looked up and multiplied rather than copied from the chart.
        PRINT_VERIFY(hasItem(*device, "624", 1, 10, PrintAlign::Right, 185.0, 168 + 11));            // 2 x 312 yen
        PRINT_VERIFY(hasItem(*device, "整腸剤", 1, 9, PrintAlign::Left, 101.0, 213 + 11));
        PRINT_VERIFY(hasItem(*device, "経過7", 3, 10.5, PrintAlign::Left, 19.0, 116.5 + 17));
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::Picture).size(), 1);
        // Goes through every text so that a stray copy of the name or the sum on page 1 or 2 is
        // caught. It would also pass if neither were printed, so the checks after it make sure
        // that both are there.
        for (const auto& op : device->ofKind(RecordingPrintDevice::Kind::Text)) {
            if (op.text == "佐藤 誠" || op.text == "1,234")
                QCOMPARE(op.page, 3);
        }
        PRINT_VERIFY(hasItem(*device, "佐藤 誠", 3, 12, PrintAlign::Left, 108.0, 283.5));
        PRINT_VERIFY(hasItem(*device, "20", 3, 9, PrintAlign::Left, 58.0, 266.5));                  // the chart date
        PRINT_VERIFY(hasItem(*device, "1,234", 3, 10, PrintAlign::Right, 195.0, 260.5));
        PRINT_VERIFY(hasItem(*device, "985", 3, 10, PrintAlign::Right, 195.0, 268.5));               // 123 + 862

        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        int pages = 0;
        const QMap<QString, QPointF> words = PdfWords::topLeftMm(printPdf({}), &pages);
        QCOMPARE(pages, 3);
        PRINT_VERIFY(pdfWordNear(words, "山本", 148.0, 64.5 - 16.0 / 6));
        PRINT_VERIFY(pdfWordNear(words, "H30", 115.5, 46.5 - 8.0 / 6));
        PRINT_VERIFY(pdfWordNear(words, "1,234", startOfRightAligned("1,234", 10, 195.0), 260.5 - 10.0 / 6));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included in the same file, after
// the class, which is why the include stands at the very end.
NOLVARI_TEST(SampleCertificateTest)
#include "SampleCertificateTest.moc"
