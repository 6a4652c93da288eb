#include "FailingPrintDevice.h"
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/SharedState.h"
#include "core/print/common/SindansyoPrintRun.h"

#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/PrintQueue.h"
#include "ui/print/common/SindansyoPrintStart.h"

#include <QScopeGuard>
#include <QtTest>

namespace {

// A body that prints the pages an entry names in its chart file field ("2") or refuses it ("x");
// "c" prints one page and cuts a visit's course text.
SindansyoPrintRun::Result fakeBody(PrintDevice& device, const SindansyoPrintContext&, const PrintJobEntry& entry)
{
    if (entry.karteFile == QLatin1String("x"))
        return {0, QStringLiteral("印刷できません。")};
    if (entry.karteFile == QLatin1String("c")) {
        device.printText(entry.byoName);
        device.newPage();
        return SindansyoPrintRun::printed(device, 1, {QStringLiteral("第3回（7.4.6）の経過")});
    }
    const int pages = entry.karteFile.toInt();
    for (int p = 0; p < pages; ++p) {
        device.printText(entry.byoName);
        device.newPage();
    }
    return {pages, QString()};
}

QStringList titledMessages()
{
    QStringList out;
    for (const MsgBox::Call& call : MsgBox::log())
        out.append(call.title + QLatin1Char(':') + call.text);
    return out;
}

} // namespace

class SindansyoPrintRunTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void checks_data()
    {
        QTest::addColumn<QString>("hiduke");
        QTest::addColumn<QString>("nendo");
        QTest::addColumn<QString>("message");
        const QString date = QStringLiteral("カルテの日付を入力してください。");
        const QString year = QStringLiteral("カルテの年度を入力してください。");
        QTest::newRow("empty date") << "" << "5" << date;
        QTest::newRow("question mark") << "?" << "5" << date;
        QTest::newRow("no day") << "R7.5" << "5" << date;
        QTest::newRow("empty month") << "R7..3" << "5" << date;
        QTest::newRow("empty year first") << "" << "" << date;
        QTest::newRow("empty year") << "R7.5.20" << "" << year;
        QTest::newRow("year question mark") << "R7.5.20" << "?" << year;
        QTest::newRow("year of letters") << "R7.5.20" << "ab" << "年度には数値を入力してください。";
        QTest::newRow("year with letters") << "R7.5.20" << "5ab" << "年度には数値を入力してください。";
        QTest::newRow("printable") << "R7.5.20" << "5" << "";
    }
    void checks()
    {
        QFETCH(QString, hiduke);
        QFETCH(QString, nendo);
        QFETCH(QString, message);
        QCOMPARE(SindansyoPrintRun::check(hiduke, nendo), message);
    }

    // All entries go into one document; a refused entry is reported and the run goes on.
    void refusedEntryThenPages()
    {
        auto device = recordPrints();
        QStringList status;
        const int pages = SindansyoPrintStart::run(SindansyoPrintContext(), {"x'a'b", "2'肺炎'7.4.1"}, fakeBody,
                                                 [&status](const QString& text) { status.append(text); });
        QCOMPARE(pages, 2);
        QCOMPARE(status, (QStringList{"印刷中････", ""}));
        QCOMPARE(titledMessages(), (QStringList{"確認:印刷できません。", "印刷:印刷終了"}));
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::EndDoc).size(), 1);
        QCOMPARE(device->texts(), (QStringList{"肺炎", "肺炎"}));
    }

    // No page: nothing is sent and one message says why, never "印刷終了": the refusal where an
    // entry was refused (it was followed by "印刷するページがないため…"), else that nothing printed.
    void nothingPrinted_data()
    {
        QTest::addColumn<QStringList>("jobs");
        QTest::addColumn<QStringList>("told");
        const QString nothing = "印刷:" + SindansyoPrintRun::nothingPrintedText();
        QTest::newRow("refused") << QStringList{"x'a'b"} << QStringList{"確認:印刷できません。"};
        QTest::newRow("no page") << QStringList{"0'a'b"} << QStringList{nothing};
        QTest::newRow("no entry") << QStringList{} << QStringList{nothing};
    }
    void nothingPrinted()
    {
        QFETCH(QStringList, jobs);
        QFETCH(QStringList, told);
        auto device = recordPrints();
        QCOMPARE(SindansyoPrintStart::run(SindansyoPrintContext(), jobs, fakeBody, [](const QString&) {}), 0);
        QVERIFY(device->ofKind(RecordingPrintDevice::Kind::EndDoc).isEmpty());
        QCOMPARE(titledMessages(), told);
    }

    // What a layout cut is named, certificate and visit, while the document has not yet gone to
    // the printer; the print then ends as usual.
    void cutsAreNamedBeforeTheDocumentEnds()
    {
        auto device = recordPrints();
        qsizetype endedWhenTold = -1;
        MsgBox::setResponder([&](const MsgBox::Call& call) {
            if (call.text.startsWith(QStringLiteral("次の記載")))
                endedWhenTold = device->ofKind(RecordingPrintDevice::Kind::EndDoc).size();
            return MsgBox::defaultAnswer(call.buttons);
        });
        SindansyoPrintStart::run(SindansyoPrintContext(), {"c'肺炎'7.4.1", "1'乳房炎'7.5.1"}, fakeBody,
                               [](const QString&) {});
        QCOMPARE(titledMessages(), (QStringList{"印刷:" + PrintDevice::cutText({"肺炎（初診 7.4.1）: 第3回（7.4.6）の経過"}),
                                          "印刷:印刷終了"}));
        QVERIFY(titledMessages().first().contains("次の記載は枠に入りきらないため"));
        QCOMPARE(endedWhenTold, 0);
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::EndDoc).size(), 1);
    }

    void endFailureShowsTheDeviceError()
    {
        auto device = std::make_shared<FailingPrintDevice>();
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        SindansyoPrintStart::run(SindansyoPrintContext(), {"1'肺炎'7.4.1"}, fakeBody, [](const QString&) {});
        QCOMPARE(titledMessages(), (QStringList{"印刷:" + FailingPrintDevice::failureText()}));
    }

    // Without a printer the pages go to a PDF file: the message says that nothing printed and
    // why, and names the file; never "印刷終了".
    void pdfDestinationIsNamed()
    {
        TempDataRoot root;
        PrintQueue::setServer(root.path() + "/no-server.sock");
        const auto configuredServer = qScopeGuard([] { PrintQueue::setServer(QString()); });
        SindansyoPrintStart::run(SindansyoPrintContext(), {"1'肺炎'7.4.1"}, fakeBody, [](const QString&) {});
        const QStringList files = QDir(root.path() + "/print").entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QCOMPARE(titledMessages(), QStringList{"印刷:プリンタが設定されていないため、印刷しませんでした。\n"
                                               "印刷内容をファイルに保存しました。\n"
                                               + root.path() + "/print/" + files.first()});
    }
    // The print start reads the calibration once and hands it to every body in the context; what
    // a body hands back is kept in the shared state, and what none hands back stays as it was.
    void calibrationInHandBackKept()
    {
        TempDataRoot root;
        root.write("set/PrintSet.ini", {"1.5", "-2", "1.1"});
        auto device = recordPrints();
        SharedState::get().DoctorInfo = {"前の住所", "前の獣医", "0001"};
        QList<PrintHoseiInfo> handed;
        const SindansyoPrintRun::Body body = [&handed](PrintDevice& d, const SindansyoPrintContext& c,
                                                       const PrintJobEntry& entry) {
            handed.append(c.PrintHosei);
            d.newPage();
            SindansyoPrintRun::Result result{1, QString(), {}};
            if (entry.byoName == QStringLiteral("肺炎")) {
                result.handBack.IbaragiDocNameOut = QStringLiteral("田中 一郎");
            }
            return result;
        };
        SindansyoPrintStart::run(SindansyoPrintContext(), {"1'肺炎'7.4.1", "1'乳房炎'7.5.1"}, body, [](const QString&) {});
        QCOMPARE(handed.size(), 2);
        for (const PrintHoseiInfo& h : handed)
            QVERIFY(h.YokoHosei == 1.5f && h.TateHosei == -2.0f && h.NobiHosei == 1.1f);
        const SharedState& s = SharedState::get();
        QVERIFY(s.PrintHosei.YokoHosei == 1.5f && s.PrintHosei.TateHosei == -2.0f && s.PrintHosei.NobiHosei == 1.1f);
        QCOMPARE(s.Hand.IbaragiDocNameOut, QStringLiteral("田中 一郎"));
        QCOMPARE(s.DoctorInfo.DoctorName, QStringLiteral("前の獣医"));
    }
};

NOLVARI_TEST(SindansyoPrintRunTest)
#include "SindansyoPrintRunTest.moc"
