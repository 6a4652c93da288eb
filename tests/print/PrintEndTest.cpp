#include "FailingPrintDevice.h"
#include "FileSizeLimit.h"
#include "PaperDialogRun.h"
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/PrintFolder.h"
#include "core/common/SharedState.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/tottori_miyazaki/SindansyoMiyazakiProc.h"
#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/MsgListForm.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/PrintQueue.h"
#include "ui/common/QtPrintDevice.h"
#include "ui/print/common/PrintEndProc.h"
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"
#include "ui/print/tottori_miyazaki/PrintTottoriForm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <fcntl.h>


namespace {

// Prints one page to a PDF file while files may grow to limit bytes at most (no limit when
// limit < 0), as on a full disk; returns "ok" or the device's error text.
QString printPdfWithLimit(const QString& path, long limit)
{
    const auto print = [&] {
        auto device = QtPrintDevice::toPdf(path);
        device->setCurrentX(PrintDevice::mmToTwips(20));
        device->setCurrentY(PrintDevice::mmToTwips(20));
        device->printText(QStringLiteral("家畜共済病傷事故診断書"));
        device->drawLine(0, 0, 5000, 5000);
        QString error;
        return device->endDoc(&error) ? QStringLiteral("ok") : error;
    };
    if (limit < 0)
        return print();
    const FileSizeLimit fileSizeLimit(limit);
    return print();
}

// The sample's chart with its first episode's last dated examination numbered damagedNumber.
void damageLastExamination(const QString& root, const QString& damagedNumber)
{
    const QString path = root + "/H7/H7_00010001_1234_0.sxd";
    QStringList lines = TestFixture::readCp932(path);
    const int row = 2 + KarteBlock::sinsatuRow(3);   // examination 4, dated 7.4.12
    QStringList fields = lines.at(row).split('\'');
    fields[1] = damagedNumber;
    lines[row] = fields.join('\'');
    TestFixture::writeCp932(path, lines);
}

} // namespace

// How a print ends: what could not be written or placed is a failure the user is told of, never
// "印刷終了", and leaves no file behind; values that would put the print off the paper, and a job
// naming a file outside the year folder, print nothing.
class PrintEndTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void pdfOnAFullDisk_data()
    {
        QTest::addColumn<long>("limit");
        QTest::addColumn<bool>("printed");
        QTest::newRow("room enough") << -1L << true;
        QTest::newRow("nothing can be written") << 0L << false;
        QTest::newRow("cut short") << 2000L << false;
    }
    void pdfOnAFullDisk()
    {
        QFETCH(long, limit);
        QFETCH(bool, printed);
        TempDataRoot root;
        const QString pdf = root.path() + "/print/診断書.pdf";
        QDir().mkpath(root.path() + "/print");
        const QString result = printPdfWithLimit(pdf, limit);
        if (printed) {
            QCOMPARE(result, QStringLiteral("ok"));
            QVERIFY(QFile(pdf).size() > 2000);
        } else {
            QCOMPARE(result, QStringLiteral("印刷内容をファイルに書き込めませんでした（ファイルが大きすぎます）。\nフォルダ: ")
                                 + root.path() + "/print");
            QCOMPARE(QDir(root.path() + "/print").entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }

    // The empty hidden files that prints killed mid-write left in the print folder go with the
    // next print; the PDF files kept there stay. Two prints of one name in the same millisecond
    // keep both files, each whole.
    void killedPrintsLeftoversAndNamesOfTheSameMoment()
    {
        TempDataRoot root;
        PrintQueue::setServer(root.path() + "/no-server.sock");
        const auto configured = qScopeGuard([] { PrintQueue::setServer(QString()); });
        const QString print = root.path() + "/print";
        const QStringList leftovers{".診断書-20250520-101502-123.pdf.printing", ".抽出一覧-20250520-101503-007.pdf.printing"};
        for (const QString& name : leftovers)
            TestFixture::writeBytes(print + "/" + name, QByteArray());
        TestFixture::writeBytes(print + "/診断書-20250520-101500-000.pdf", "kept");
        auto device = QtPrintDevice::forSystem(QStringLiteral("診断書"));
        device->setCurrentX(PrintDevice::mmToTwips(20));
        device->setCurrentY(PrintDevice::mmToTwips(20));
        device->printText(QStringLiteral("家畜共済病傷事故診断書"));
        QString error;
        QVERIFY2(device->endDoc(&error), qPrintable(error));
        QStringList left = QDir(print).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(left.removeOne("診断書-20250520-101500-000.pdf"));
        QCOMPARE(left.size(), 1);
        QVERIFY(device->endText(QString()).endsWith("\n" + print + "/" + left.first()));

        const QString same = print + "/抽出一覧-20250520-101502-123.pdf";
        QStringList written;
        for (const QByteArray& content : {QByteArray("%PDF-first"), QByteArray("%PDF-second")}) {
            QString path;
            QVERIFY2(PrintFolder::write(same, content, true, &path, &error), qPrintable(error));
            written << path;
        }
        QCOMPARE(written, (QStringList{same, print + "/抽出一覧-20250520-101502-123-2.pdf"}));
        QCOMPARE(TestFixture::readBytes(written.at(0)), QByteArray("%PDF-first"));
        QCOMPARE(TestFixture::readBytes(written.at(1)), QByteArray("%PDF-second"));
    }

    // A print made while another print of the same name and millisecond is still writing its
    // hidden file (made here and locked, as that print holds it): the other print's file is left
    // whole, by the clean-up too, and this print's document is placed whole under its own name.
    void printOfTheSameMomentLeavesTheOthersFile()
    {
        TempDataRoot root;
        const QString print = root.path() + "/print";
        const QString same = print + "/抽出一覧-20250520-101502-123.pdf";
        const QString others = print + "/.抽出一覧-20250520-101502-123.pdf.printing";
        TestFixture::writeBytes(others, "%PDF-other, half written");
        QFile held(others);
        QVERIFY(held.open(QIODevice::ReadWrite));
        struct flock request = {};
        request.l_type = F_WRLCK;
        request.l_whence = SEEK_SET;
        QCOMPARE(::fcntl(held.handle(), F_OFD_SETLK, &request), 0);

        PrintFolder::removeLeftovers(print);
        QString path;
        QString error;
        QVERIFY2(PrintFolder::write(same, "%PDF-this", true, &path, &error), qPrintable(error));
        QCOMPARE(TestFixture::readBytes(path), QByteArray("%PDF-this"));
        QCOMPARE(TestFixture::readBytes(others), QByteArray("%PDF-other, half written"));
        QCOMPARE(QDir(print).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{".抽出一覧-20250520-101502-123.pdf.printing", "抽出一覧-20250520-101502-123.pdf"}));
        held.close();
        PrintFolder::removeLeftovers(print);
        QCOMPARE(QDir(print).entryList(QDir::Files | QDir::Hidden), QStringList{"抽出一覧-20250520-101502-123.pdf"});
    }

    // A PDF file that cannot be written says why, whatever the cause.
    void pdfNotWrittenSaysWhy()
    {
        TempDataRoot root;
        const QString print = root.path() + "/print";
        const QString tooLong = print + "/" + QString(90, QChar(u'診')) + "-20250520-101502-123.pdf";
        QString error;
        QVERIFY(!PrintFolder::write(tooLong, "%PDF", true, nullptr, &error));
        QCOMPARE(error, "印刷内容をファイルに書き込めませんでした（ファイル名が長すぎます）。\nフォルダ: " + print);
        QCOMPARE(QDir(print).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A printer that fails at the end of the document: its message, and no "印刷終了".
    void certificateOnAFailingPrinter()
    {
        TempDataRoot root;
        root.useSample();
        openSample(root.path(), QStringLiteral("鳥取県"));
        PrintDeviceSource::setFactory([](const QString&) { return std::make_shared<FailingPrintDevice>(); });
        PrintTottoriForm form;
        form.HidukeGd->setText("R7.5.20");
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        QCOMPARE(MsgBox::log().last().text, FailingPrintDevice::failureText());
        for (const MsgBox::Call& call : MsgBox::log())
            QVERIFY2(!call.text.contains("印刷終了"), qPrintable(call.text));
    }

    // A text placed beyond what the printer addresses fails the document, on the recording device
    // and on a PDF file, which is not left behind.
    // Every print names what it cut when its document ends, before the pages go out and before
    // the end is reported; a print that cut nothing says nothing of it.
    void cutsNamedBeforeThePagesGoOut_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("messages");
        const QString longAddress = QStringLiteral("鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5 上新田高原第二牧場事務所");
        QTest::newRow("nothing cut") << QStringLiteral("鳥取県中央市東谷1-2") << QStringList{"印刷終了"};
        QTest::newRow("address cut") << longAddress
                                     << QStringList{PrintDevice::cutText({PrintDevice::cutName(longAddress)}), "印刷終了"};
    }
    void cutsNamedBeforeThePagesGoOut()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, messages);
        const auto device = std::make_shared<RecordingPrintDevice>();
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        qsizetype endedWhenTold = -1;
        MsgBox::setResponder([&](const MsgBox::Call& call) {
            if (call.text.startsWith(QStringLiteral("次の記載")))
                endedWhenTold = device->ofKind(RecordingPrintDevice::Kind::EndDoc).size();
            return MsgBox::defaultAnswer(call.buttons);
        });
        const std::shared_ptr<PrintDevice> opened = PrintDeviceSource::open(QStringLiteral("検案書"));
        MojiFitPrintProc(*opened, address, 10, MojiFont::Mincho, 30, 40, PrintAlign::Left, 60);
        MsgBox::clearLog();
        QVERIFY(PrintEndProc(*opened, QStringLiteral("印刷終了")));
        QStringList shown;
        for (const MsgBox::Call& call : MsgBox::log())
            shown.append(call.text);
        QCOMPARE(shown, messages);
        QCOMPARE(endedWhenTold, messages.size() > 1 ? 0 : -1);
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::EndDoc).size(), 1);
    }

    // A certificate of the longest values shows its cuts before its pages go out, in the window
    // of the cuts as a person sees it, each treatment line left out named by its text: 印刷 keeps
    // the pages (a PDF file of the print folder, no printer being set up) and says 印刷終了; 中止
    // keeps nothing and reports nothing, neither printed nor failed.
    void stopAtTheCuts_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("印刷") << "印刷";
        QTest::newRow("中止") << "中止";
    }
    void stopAtTheCuts()
    {
        QFETCH(QString, answer);
        TempDataRoot root;
        root.useSample();
        PaperDialogRun::install(root.path(), QStringLiteral("鳥取県,0"), {}, StressInstallation::Level::Longer);
        QCOMPARE(PaperDialogRun::openFirstEpisode(), QString());
        PrintQueue::setServer(root.path() + "/no-server.sock");
        const auto configured = qScopeGuard([] {
            PrintQueue::setServer(QString());
            ModalHost::setHandler(nullptr);
        });
        MsgBox::setResponder([](const MsgBox::Call& call) {
            return call.list.isEmpty() ? MsgBox::defaultAnswer(call.buttons) : MsgBox::showWindow(call);
        });
        QStringList listed;
        ModalHost::setHandler([&](QDialog& dialog) {
            auto* cuts = qobject_cast<MsgListForm*>(&dialog);
            if (!cuts)
                return 0;
            cuts->show();
            listed = cuts->findChild<QPlainTextEdit*>(QStringLiteral("ListTx"))->toPlainText().split(QLatin1Char('\n'));
            for (QPushButton* button : cuts->findChildren<QPushButton*>())
                if (button->text() == answer)
                    QTest::mouseClick(button, Qt::LeftButton);
            return cuts->result();
        });
        PrintTottoriForm form;
        form.HidukeGd->setText("R7.5.20");
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        QVERIFY2(!listed.isEmpty(), "the window of the cuts did not open");
        QVERIFY2(std::any_of(listed.begin(), listed.end(), [](const QString& cut) { return cut.contains(QStringLiteral("の処置「")); }),
                 qPrintable(listed.join('\n')));
        const QString print = root.path() + "/print";
        const QStringList files = QDir(print).entryList(QDir::Files | QDir::Hidden);
        QStringList told;
        for (const MsgBox::Call& call : MsgBox::log())
            if (call.list.isEmpty())
                told.append(call.text);
        if (answer == "印刷") {
            QCOMPARE(files.size(), 1);
            QCOMPARE(told, QStringList{"プリンタが設定されていないため、印刷しませんでした。\n印刷内容をファイルに保存しました。\n"
                                           + print + "/" + files.first()});
        } else {
            QCOMPARE(files, QStringList());
            QCOMPARE(told, QStringList());
        }
    }

    void textThatCannotBePlaced()
    {
        RecordingPrintDevice device;
        ListPrintRule rule(device, ListPrintRule::TextY::Bottom, 600, 0);
        QVERIFY(rule.text(QStringLiteral("組合員"), 10, MojiFont::Gothic, PrintAlign::Left, 30, 40) == false);
        rule.line(10, 10, 100, 10);
        QString error;
        QVERIFY(!device.endDoc(&error));
        QVERIFY2(error.contains("「組合員」"), qPrintable(error));

        TempDataRoot root;
        const QString pdf = root.path() + "/list.pdf";
        auto file = QtPrintDevice::toPdf(pdf);
        ListPrintRule(*file, ListPrintRule::TextY::Bottom, 600, 0).text(QStringLiteral("組合員"), 10, MojiFont::Gothic, PrintAlign::Left, 30, 40);
        QVERIFY(!file->endDoc(&error));
        QVERIFY(!QFile::exists(pdf));
    }

    // The calibration of PrintSet.ini: a value that puts the page off the paper refuses the
    // print, naming the file, the item and the value; values within the limits print.
    void calibrationOffThePaper_data()
    {
        QTest::addColumn<QStringList>("printSet");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("usual calibration") << QStringList{"-5", "3", "1.02"} << "";
        QTest::newRow("stretch 0 counts as 1") << QStringList{"0", "0", "0"} << "";
        QTest::newRow("offset at the limit") << QStringList{"50", "-50", "1"} << "";
        QTest::newRow("huge offset") << QStringList{"1e30", "0", "1"} << "横補正の値「1e30」";
        QTest::newRow("offset past the limit") << QStringList{"0", "-51", "1"} << "縦補正の値「-51」";
        QTest::newRow("negative stretch") << QStringList{"0", "0", "-5"} << "伸びの値「-5」";
        QTest::newRow("stretch -1") << QStringList{"0", "0", "-1"} << "伸びの値「-1」";
        QTest::newRow("stretch of three") << QStringList{"0", "0", "3"} << "伸びの値「3」";
    }
    void calibrationOffThePaper()
    {
        QFETCH(QStringList, printSet);
        QFETCH(QString, refusal);
        TempDataRoot root;
        root.useSample();
        root.write("set/PrintSet.ini", printSet);
        openSample(root.path(), QStringLiteral("鳥取県"));
        auto device = recordPrints();
        PrintTottoriForm form;
        form.HidukeGd->setText("R7.5.20");
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        const QString said = MsgBox::log().last().text;
        if (refusal.isEmpty()) {
            QCOMPARE(said, QStringLiteral("印刷終了"));
        } else {
            QVERIFY2(said.contains(refusal) && said.contains("PrintSet.ini"), qPrintable(said));
            QVERIFY(device->ops.isEmpty());
        }
    }

    // A job naming a file outside the year folder prints nothing, even where that file is a
    // chart, and is named in the refusal.
    void jobOutsideTheYearFolder_data()
    {
        QTest::addColumn<QString>("karteFile");
        QTest::newRow("up and back") << "../H7/H7_00010001_1234_0.sxd";
        QTest::newRow("two folders up") << "../../outside.sxd";
        QTest::newRow("absolute") << "/tmp/outside.sxd";
        QTest::newRow("backslash path") << "..\\H7\\H7_00010001_1234_0.sxd";
        QTest::newRow("parent folder itself") << "..";
    }
    void jobOutsideTheYearFolder()
    {
        QFETCH(QString, karteFile);
        TempDataRoot root;
        root.useSample();
        QFile::copy(root.path() + "/H7/H7_00010001_1234_0.sxd", root.path() + "/outside.sxd");
        openSample(root.path(), QStringLiteral("鳥取県"));
        SharedState::get().PrintJobList = {karteFile + QStringLiteral("'第四胃変位'7.4.3")};
        auto device = recordPrints();
        PrintTottoriForm form;
        form.HidukeGd->setText("R7.5.20");
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        const QList<MsgBox::Call> said = MsgBox::log();
        QVERIFY(!said.isEmpty());
        QVERIFY2(said.last().text.contains("カルテのファイル名が正しくありません: " + karteFile), qPrintable(said.last().text));
        // The refusal says why nothing printed: no second message follows it.
        for (const MsgBox::Call& call : said)
            QVERIFY(call.text != SindansyoPrintRun::nothingPrintedText());
        QVERIFY(device->ofKind(RecordingPrintDevice::Kind::Text).isEmpty());
    }

    // A damaged examination number (one near the int limit): the chart is damaged there, which the
    // print names, and nothing of the episode is printed, never a page count taken from it.
    void damagedExaminationNumber_data()
    {
        QTest::addColumn<QString>("kenName");
        QTest::newRow("鳥取県") << "鳥取県";
        QTest::newRow("宮崎県") << "宮崎県";
    }
    void damagedExaminationNumber()
    {
        QFETCH(QString, kenName);
        TempDataRoot root;
        root.useSample();
        damageLastExamination(root.path(), "2147483647");
        openSample(root.path(), kenName);
        auto device = recordPrints();
        std::unique_ptr<SindansyoPrintDialog> form;
        if (kenName == "鳥取県")
            form = std::make_unique<PrintTottoriForm>();
        else
            form = std::make_unique<PrintMiyazakiForm>();
        form->HidukeGd->setText("R7.5.20");
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(form->CmdGd->at(1)));
        QStringList said;
        for (const MsgBox::Call& call : MsgBox::log())
            said.append(call.text);
        QVERIFY2(said.join('\n').contains("40 行目: 診察の番号が違います（[診察-4] の行のはずです）"), qPrintable(said.join('\n')));
        QVERIFY(!said.contains(QStringLiteral("印刷終了")));
        QVERIFY(device->ofKind(RecordingPrintDevice::Kind::NewPage).isEmpty());
        QVERIFY(device->ofKind(RecordingPrintDevice::Kind::Text).isEmpty());
    }
};

NOLVARI_TEST(PrintEndTest)
#include "PrintEndTest.moc"
