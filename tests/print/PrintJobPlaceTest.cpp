#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"

#include "ui/chart/NewInputForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/print/SindansyoSyurui.h"
#include "ui/print/common/SindansyoPrintDialog.h"
#include "ui/shell/MainForm.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

const QString PlaceChart = QStringLiteral("H7_00010001_1234_0.sxd");
const QStringList Nth = {QStringLiteral("一番目"), QStringLiteral("二番目"), QStringLiteral("三番目")};

// An episode of the sample's animal 1234 with one dated examination, told apart from the others
// of its key by its owner's report (稟告) and its course text.
KarteBlock reportedEpisode(const QString& byoName, const QString& syosin, const QString& nth)
{
    SindansyoChart chart(byoName, syosin);
    const QStringList name = {"Name", "", byoName, "0421", syosin, syosin, syosin, "", "未", "1", "", "", "へい病"};
    for (int c = 0; c < name.size(); ++c)
        chart.block.setCell(0, c, name.at(c));
    chart.block.setCell(2, 2, QStringLiteral("稟告") + nth);
    chart.exam(0, syosin, "T=38.5 P=70 R=24", "9:0", "9:30", QStringLiteral("経過") + nth);
    return chart.block;
}

// The chart of old data: 第四胃変位 of 7.4.3 held three times, another episode after the first.
QStringList threeOfOneKey()
{
    const SindansyoChart header;
    QStringList lines = header.lines().mid(0, 2);
    lines += reportedEpisode("第四胃変位", "7.4.3", Nth.at(0)).lines();
    lines += reportedEpisode("乳房炎", "7.5.1", QStringLiteral("ほか")).lines();
    for (int i = 1; i < 3; ++i)
        lines += reportedEpisode("第四胃変位", "7.4.3", Nth.at(i)).lines();
    return lines;
}

// Every message shown so far, in order.
QStringList said()
{
    QStringList texts;
    for (const MsgBox::Call& call : MsgBox::log())
        texts.append(call.text);
    return texts;
}

// Every text the device printed, in order.
QString printedText(const RecordingPrintDevice& device)
{
    return device.texts().join(QLatin1Char('\n'));
}

} // namespace

// A chart of old data holds one key three times. From the main window a person opens the second
// or third episode of the key through its row of the history, presses 印刷 in the chart editor,
// picks the chart date in the print dialog and starts the print: the certificate prints the
// episode the editor shows, in every prefecture's certificate (the dialogs no window opens are
// shown over the editor after its print command, as an opener would); and, when the chart
// changed in between so that the episode meant can no longer be told, nothing prints and the
// person is told which chart and episode to open again.
class PrintJobPlaceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // The sample installation switched to the prefecture and site of info, with the site row
    // added and the chart of three episodes of one key in place of the sample's first chart.
    static void install(const QString& root, const QString& info, const QString& siteRow)
    {
        DataPath::setRoot(TestFixture::copySample(root));
        TestFixture::writeCp932(DataPath::root() + "/set/info.ini", {info});
        QStringList rows = TestFixture::readCp932(DataPath::root() + "/set/SiteProfile.ini");
        if (!siteRow.isEmpty())
            TestFixture::writeCp932(DataPath::root() + "/set/SiteProfile.ini", rows << siteRow);
        TestFixture::writeCp932(DataPath::root() + "/H7/" + PlaceChart, threeOfOneKey());
    }

    struct Run
    {
        int command = 1;                        // the dialog's print command
        std::function<void()> beforeStart;      // while the dialog is open, before the print starts
        QString shown;                          // the owner's report the editor showed
    };

    // The person at the main window: the farmer picked, the animal's row, the history row of the
    // nth episode (0 the first) of 第四胃変位 of 7.4.3, 印刷 in the editor, the chart date and the
    // print command in the dialog, then closed.
    static void printFromTheHistory(MainForm& main, int nth, Run& run)
    {
        ModalHost::setHandler([&run](QDialog& dialog) {
            if (auto* picker = qobject_cast<YobidasiForm*>(&dialog)) {
                [&] {
                    QVERIFY(WindowMouse::clickItem(picker->TikuList, "東谷"));
                    QVERIFY(WindowMouse::clickItem(picker->NameList, "山本 一郎"));
                    QVERIFY(WindowMouse::click(picker->CmdGd));
                }();
                return 1;
            }
            if (qobject_cast<NenGappiForm*>(&dialog))
                return pickDate({"0", "7", "9", "2", "0"}, 1)(dialog);
            if (auto* print = qobject_cast<SindansyoPrintDialog*>(&dialog)) {
                WindowMouse::click(print->CmdGd->at(2));
                if (run.beforeStart)
                    run.beforeStart();
                WindowMouse::click(print->CmdGd->at(run.command));
                WindowMouse::click(print->CmdGd->at(0));
                return 0;
            }
            if (auto* editor = qobject_cast<NewInputForm*>(&dialog)) {
                [&] {
                    QVERIFY(WindowMouse::showWindow(editor));
                    run.shown = editor->RinkokuTx->toPlainText();
                    QVERIFY(WindowMouse::click(editor->CmdGd->at(5)));
                    // A dialog that the print command does not open, shown as an opener would.
                    const SindansyoSyurui* syurui = SindansyoSyurui::of(SharedState::get().ken);
                    QVERIFY(syurui);
                    if (syurui->editor != SindansyoSyurui::Editor::Opens)
                        syurui->exec(editor);
                    QVERIFY(WindowMouse::click(editor->CmdGd->at(0)));
                }();
                return editor->result();
            }
            return 0;
        });
        QVERIFY(WindowMouse::click(main.CmdGd(6)));
        FlexGrid* kotai = main.KotaiGrid;
        const QList<QTableWidgetItem*> chartRow = kotai->findItems(PlaceChart, Qt::MatchExactly);
        QVERIFY(!chartRow.isEmpty());
        QVERIFY(WindowMouse::clickCell(kotai, chartRow.first()->row(), 3));
        FlexGrid* rireki = main.RirekiGrid;
        int seen = 0;
        for (int r = 1; r < rireki->rows(); ++r) {
            if (rireki->textMatrix(r, 1) == "第四胃変位" && rireki->textMatrix(r, 3) == "7.4.3" && seen++ == nth) {
                QVERIFY(WindowMouse::clickCell(rireki, r, 1));
                ModalHost::setHandler({});
                return;
            }
        }
        QFAIL("the episode is not in the history");
    }

    // Every prefecture's certificate: the installation's info row, the site row, the dialog's
    // print command and the episode of the key (0 the first) printed.
    static void prefectureRows()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("siteRow");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("nth");
        QTest::newRow("鳥取県, the second") << "鳥取県,0" << "" << 1 << 1;
        QTest::newRow("鳥取県, the third") << "鳥取県,0" << "" << 1 << 2;
        QTest::newRow("宮崎県") << "宮崎県,MZA" << "MZA,宮崎県,SiteMiyazakiVetA,FixedDoctorCode=8888" << 1 << 2;
        const QString clinicA = "OA,大分県,SiteOitaClinicA,DoctorName=大分 花子,DoctorAd=大分市中央1-1";
        const QString clinicB = "OB,大分県,SiteOitaClinicB,DoctorName1=大分　一郎,DoctorAd1=大分市東1-1,"
                                "DoctorName2=別府　二郎,DoctorAd2=別府市西2-2,ClinicName=東診療所,ClinicTel=TEL 097-000";
        QTest::newRow("大分県, the certificate") << "大分県,OA" << clinicA << 1 << 2;
        QTest::newRow("大分県, the chart sheets") << "大分県,OB" << clinicB << 1 << 2;
        QTest::newRow("大分県, the post-mortem certificate") << "大分県,OB" << clinicB << 4 << 1;
        QTest::newRow("三重県") << "三重県,MIE" << "" << 1 << 2;
        QTest::newRow("茨城県") << "茨城県,IBF0"
                             << "IBF0,茨城県,SiteIbarakiFarm0,DoctorName1=田中 一郎,DoctorName2=鈴木 二郎,"
                                "ClinicLine=北町1-1 北診療所,OwnerName=北牧場,OwnerAddress=北町/大字北/1-1"
                             << 1 << 2;
        QTest::newRow("佐賀県") << "佐賀県,0" << "" << 1 << 2;
        QTest::newRow("愛知県") << "愛知県,AV"
                             << "AV,愛知県,SiteAichiVet,DoctorName=愛知 次郎,DoctorAd=名古屋市東1-1,"
                                "ClinicName=東家畜診療所,KumiaiNumber=23,FixedCode=AB1234"
                             << 1 << 2;
        QTest::newRow("沖縄県") << "沖縄県,OKC"
                             << "OKC,沖縄県,SiteOkinawaClinic,DoctorName=比嘉太郎,DoctorAd=南風原町字兼城1,"
                                "ClinicName=南風原診療所"
                             << 1 << 1;
    }

    // The texts that the certificate of the nth episode prints from the main window, over an
    // installation at root whose chart has noukaLine for its farmer line; empty, with what was
    // said, when it did not print.
    QStringList printedWith(const QString& root, const QString& info, const QString& siteRow, int command, int nth,
                            const QString& noukaLine)
    {
        TestFixture::resetGlobals();
        install(root, info, siteRow);
        const QString path = DataPath::root() + "/H7/" + PlaceChart;
        QStringList lines = TestFixture::readCp932(path);
        lines[0] = noukaLine;
        TestFixture::writeCp932(path, lines);
        MainForm main;
        if (!main.loadOk() || !WindowMouse::showWindow(&main))
            return {};
        SharedState::get().Hand.PrintNendo = "6";
        auto device = recordPrints();
        Run run{command, {}, {}};
        printFromTheHistory(main, nth, run);
        if (said().filter(QRegularExpression("^印刷終了")).size() != 1) {
            qWarning("%s", qPrintable(said().join('\n')));
            return {};
        }
        return device->texts();
    }

private slots:
    void init() { TestFixture::resetGlobals(); }

    void printsTheEpisodeShown_data() { prefectureRows(); }
    void printsTheEpisodeShown()
    {
        QFETCH(QString, info);
        QFETCH(QString, siteRow);
        QFETCH(int, command);
        QFETCH(int, nth);
        install(dir.path() + "/" + QTest::currentDataTag(), info, siteRow);
        MainForm main;
        QVERIFY(main.loadOk());
        QVERIFY(WindowMouse::showWindow(&main));
        SharedState::get().Hand.PrintNendo = "6";
        auto device = recordPrints();
        Run run{command, {}, {}};
        printFromTheHistory(main, nth, run);
        QCOMPARE(run.shown, QStringLiteral("稟告") + Nth.at(nth));
        QVERIFY2(said().filter(QRegularExpression("^印刷終了")).size() == 1, qPrintable(said().join('\n')));
        const QString printed = printedText(*device);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(printed.contains(Nth.at(i)) == (i == nth),
                     qPrintable(QStringLiteral("%1 printed: %2").arg(Nth.at(i)).arg(printed.contains(Nth.at(i)))));
        }
    }

    // A farmer line that an older writer stored with "’" or "'" inside the name reads shifted,
    // the member code's place holding 一郎: every certificate prints the farmer that the register
    // holds under the chart file's code, exactly as it prints a chart whose line holds him.
    void shiftedFarmerLinePrintsTheRegisteredFarmer_data() { prefectureRows(); }
    void shiftedFarmerLinePrintsTheRegisteredFarmer()
    {
        QFETCH(QString, info);
        QFETCH(QString, siteRow);
        QFETCH(int, command);
        QFETCH(int, nth);
        const QString root = dir.path() + "/farmer" + QTest::currentDataTag();
        const QString address = "'鳥取県中央市東谷1-2'''''''''''";
        const QStringList sound
            = printedWith(root + "sound", info, siteRow, command, nth, "Main'東谷'山本 一郎'00010001" + address);
        QVERIFY(!sound.isEmpty());
        for (const QString& shift : {QStringLiteral("’"), QStringLiteral("'")}) {
            const QStringList shifted = printedWith(root + (shift == "'" ? "straight" : "curly"), info, siteRow,
                                                    command, nth, "Main'東谷'山本" + shift + "一郎'00010001" + address);
            QCOMPARE(shifted, sound);
        }
    }

    // While the print dialog is open, the chart changes on another machine: another episode
    // added leaves the episode's place told; the first of the key removed, or one more of it
    // added, leaves it untold: nothing prints and one message names the chart and the episode.
    void changedChartPrintsNoOtherEpisode_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("prints");
        QTest::newRow("another episode added") << "乳房炎:追加" << true;
        QTest::newRow("the first of the key removed") << "" << false;
        QTest::newRow("one of the key added") << "第四胃変位:四番目" << false;
    }
    void changedChartPrintsNoOtherEpisode()
    {
        QFETCH(QString, change);
        QFETCH(bool, prints);
        install(dir.path() + "/changed" + QTest::currentDataTag(), "鳥取県,0", "");
        MainForm main;
        QVERIFY(main.loadOk());
        QVERIFY(WindowMouse::showWindow(&main));
        auto device = recordPrints();
        Run run;
        run.beforeStart = [&change] {
            const QString path = DataPath::root() + "/H7/" + PlaceChart;
            QStringList lines = TestFixture::readCp932(path);
            if (change.isEmpty())
                lines.remove(2, KarteBlock::LineCount);
            else
                lines += reportedEpisode(change.section(':', 0, 0), "7.4.3", change.section(':', 1)).lines();
            TestFixture::writeCp932(path, lines);
        };
        printFromTheHistory(main, 2, run);
        QCOMPARE(run.shown, QStringLiteral("稟告三番目"));
        const QString printed = printedText(*device);
        QCOMPARE(printed.contains("三番目"), prints);
        for (const char* other : {"一番目", "二番目", "四番目"})
            QVERIFY2(!printed.contains(other), qPrintable(other));
        const QStringList texts = said();
        QCOMPARE(texts.filter(QRegularExpression("^印刷終了")).size(), prints ? 1 : 0);
        if (prints)
            return;
        const QStringList refusals = texts.filter(QRegularExpression("^印刷できません。"));
        QCOMPARE(refusals.size(), 1);
        for (const QString& named : {PlaceChart, QStringLiteral("第四胃変位"), QStringLiteral("7.4.3"), QStringLiteral("開き直")})
            QVERIFY2(refusals.first().contains(named), qPrintable(refusals.first()));
        // The refusal says why nothing printed: no second message follows it.
        QVERIFY2(!texts.contains("印刷するページがないため、印刷しませんでした。"), qPrintable(texts.join('\n')));
    }
};

NOLVARI_TEST(PrintJobPlaceTest)
#include "PrintJobPlaceTest.moc"
