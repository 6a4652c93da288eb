#include "ChildProcess.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "MasterSetup.h"

#include "ImeTyping.h"
#include "KarteFixture.h"
#include "KotaiFixture.h"
#include "MessageLog.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteScan.h"
#include "core/common/Cp932.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/registers/KotaiPage.h"
#include "ui/registers/MasterForm.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

class KotaiPageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString previousRoot;
    const NoukaInfo yamamoto{"東谷", "山本 一郎", "00010001", "鳥取県中央市東谷1-2"};


    static QString karte(const QString& key)
    {
        return SharedState::get().karteFolder() + "/" + key + ".sxd";
    }

    static QByteArray writeChart(const QString& key, const QString& mimi, const QString& syurui = "成乳牛",
                                 const QString& tokutyo = "")
    {
        return KotaiFixture::writeChart(karte(key), key, mimi, 1, syurui, tokutyo);
    }

    // The chart of Key with the farmer line, the animal line given and the episodes given; its bytes.
    static QByteArray writeKotaiLine(const QString& line, const QByteArray& episodes)
    {
        const QByteArray bytes = Cp932::encode(KotaiFixture::noukaLine() + "\r\n" + line + "\r\n").value() + episodes;
        TestFixture::writeBytes(karte(Key), bytes);
        return bytes;
    }

    // Handles the modal windows the page opens: the farmer picker chooses the given farmer, the
    // renumber dialog and the CSV picker take the given text and their OK.
    void answerDialogs(const NoukaInfo& farmer, const QString& text = QString())
    {
        ModalHost::setHandler([farmer, text](QDialog& dialog) {
            if (qobject_cast<YobidasiForm*>(&dialog)) {
                SharedState::get().CurrentNouka = farmer;
            } else if (dialog.objectName() == "RenameForm") {
                dialog.findChild<QLineEdit*>("inpTx0")->setText(text);
                dialog.findChild<LabelButtonArray*>()->at(1)->click();
            } else if (dialog.objectName() == "IbaragiCsvForm") {
                dialog.findChild<QLineEdit*>("inpTx")->setText(text);
                dialog.findChild<LabelButtonArray*>()->at(1)->click();
            }
            return dialog.result();
        });
    }

    static QStringList column(const KotaiPage& page, int col)
    {
        QStringList out;
        for (int r = 1; !page.table().cell(r, KotaiTable::Syurui).isEmpty(); ++r)
            out.append(page.table().cell(r, col));
        return out;
    }

    static int rowOf(const KotaiPage& page, const QString& mimi)
    {
        return column(page, KotaiTable::Mimi).indexOf(mimi) + 1;
    }

    // The sample's charts are taken away for tests that lay out their own.
    static void clearCharts()
    {
        const QString folder = SharedState::get().karteFolder();
        for (const QString& name : DataPath::list(folder, "*.sxd"))
            QFile::remove(folder + "/" + name);
    }

    // The row that stands for the chart of the base name; 0 when none does.
    static int rowOfKey(const KotaiPage& page, const QString& base)
    {
        return column(page, KotaiTable::KarteKey).indexOf(base) + 1;
    }

    // The row of the chart among all rows of the table, a row whose species is empty too.
    static int anyRowOfKey(const KotaiPage& page, const QString& base)
    {
        for (int r = 1; r <= page.table().capacity(); ++r)
            if (page.table().cell(r, KotaiTable::KarteKey) == base)
                return r;
        return 0;
    }

    // The farmer chosen as a person chooses him: the label clicked, the picker answered.
    bool chooseFarmer(KotaiPage* page)
    {
        answerDialogs(yamamoto);
        return WindowMouse::click(page->TikuNameGd);
    }

    // The farmer chosen and the row of the chart of the base name clicked, as a person does: its
    // values then stand in the page's boxes.
    bool clickRowOfKey(KotaiPage* page, const QString& base)
    {
        const int r = chooseFarmer(page) ? rowOfKey(*page, base) : 0;
        return r > 0 && WindowMouse::clickCell(page->KotaiGrid, r, 2);
    }

    // A box emptied and typed into as a person does: clicked, its text selected and deleted,
    // the word committed through the input method.
    static bool typeInto(QLineEdit* box, const QString& text)
    {
        if (!WindowMouse::click(box))
            return false;
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        ImeTyping::commit(box, text);
        return box->text() == text;
    }

    // A chart for the copy cases: its file, the chart its animal line names, the ear tag the line
    // gives and its episodes by letter (A 肺炎 7.5.1, B 乳房炎 7.5.2, C 関節炎 7.5.3, D 下痢症
    // 7.5.5, the same bytes in every chart that holds one). Its bytes.
    static QByteArray writeHeld(const QStringList& held)
    {
        const QHash<QChar, std::pair<QString, QString>> episodes{
            {'A', {"肺炎", "7.5.1"}}, {'B', {"乳房炎", "7.5.2"}}, {'C', {"関節炎", "7.5.3"}}, {'D', {"下痢症", "7.5.5"}},
            {'E', {"第四胃変位", "7.5.7"}}};
        QString text = KotaiFixture::noukaLine() + "\r\n" + KotaiFixture::kotaiLine(held.at(1), held.at(2)) + "\r\n";
        for (const QChar letter : held.at(3)) {
            // A small letter: the episode of the capital with an examination written into it.
            KarteBlock block;
            block.setCell(0, 2, episodes.value(letter.toUpper()).first);
            block.setCell(0, 5, episodes.value(letter.toUpper()).second);
            if (letter.isLower())
                block.setCell(KarteBlock::sinsatuRow(0), 2, "7.5.10");
            text += block.lines().join("\r\n") + "\r\n";
        }
        const QByteArray bytes = Cp932::encode(text).value();
        TestFixture::writeBytes(SharedState::get().karteFolder() + "/" + held.at(0), bytes);
        return bytes;
    }

    // The row of the chart file; 0 when none stands for it.
    static int rowOfFile(const KotaiPage& page, const QString& file)
    {
        return std::max(page.table().findFile(file), 0);
    }

    static const inline QString Key = QStringLiteral("H7_00010001_1234_0");
    static const inline QString Key10 = QStringLiteral("H7_00010001_1234567890_0");
    // The animal line another machine writes over the chart of Key10.
    static const inline QString ChangedElsewhere =
        "Main'成乳牛'''H31.4.2'雌'ほかで記入''包''1234567890'黒白''H7_00010001_1234567890_0''R6.4.1''";

private slots:
    void init()
    {
        TestFixture::resetGlobals();
        previousRoot = DataPath::root();
        DataPath::setRoot(TestFixture::copySample(dir.path() + "/" + QTest::currentTestFunction()));
    }
    void cleanup()
    {
        DataPath::setRoot(previousRoot);
    }

    // On the sample installation: the farmer's four charts are listed (one written with "’"),
    // the clicked animal is registered again with its episodes kept, a new animal gets a chart.
    void registerCreatesAndRewritesCharts()
    {
        MasterSetup::startAs("鳥取県");
        const QByteArray before = TestFixture::readBytes(karte("H7_00010001_1234_0"));
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto);
        page->TikuNameGd_Click();
        QCOMPARE(page->NameHyojiGd->text(), QStringLiteral("東谷  山本 一郎  00010001  鳥取県中央市東谷1-2"));
        QCOMPARE(column(*page, KotaiTable::Mimi), (QStringList{"1234", "1234", "2345", "3456"}));
        QCOMPARE(column(*page, KotaiTable::Meigou).at(2), QStringLiteral("もも"));

        page->KotaiGrid_Click(1, 2);
        QCOMPARE(form.inpTx[2]->text(), QStringLiteral("はなこ"));
        QCOMPARE(form.inpTx[1]->text(), QStringLiteral("1012345678"));
        QVERIFY(page->TikusyuOp->at(0)->isChecked());
        form.inpTx[2]->setText("はなこ二世");
        page->TourokuGd_Click(0);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("修正しますか？"));
        const QByteArray after = TestFixture::readBytes(karte("H7_00010001_1234_0"));
        QCOMPARE(after.split('\n').size(), 675);
        QCOMPARE(after.split('\n').mid(2), before.split('\n').mid(2));
        QCOMPARE(TestFixture::readCp932(karte("H7_00010001_1234_0")).at(1),
                 QStringLiteral("Main'成乳牛'''H30.3.15'雌'はなこ二世:1012345678''包''1234'黒白'額に白斑'H7_00010001_1234_0''R6.4.1''"));

        form.inpTx[3]->setText("0123456789");
        form.inpTx[2]->setText("モモ");
        form.inpTx[1]->clear();
        form.inpTx[0]->clear();
        page->TikusyuOp_Click(2);
        page->TourokuGd_Click(0);
        QCOMPARE(TestFixture::readCp932(karte("H7_00010001_0123456789_0")),
                 (QStringList{"Main'東谷'山本 一郎'00010001'鳥取県中央市東谷1-2'''''''''''",
                              "Main'乳用子牛'''H30.3.15'雌'モモ''包''0123456789'黒白''H7_00010001_0123456789_0''-''"}));
        QCOMPARE(column(*page, KotaiTable::Mimi).size(), 5);
        QVERIFY(SharedState::get().KarteFileList.names().contains("H7_00010001_0123456789_0.sxd"));
    }

    // Another machine's register rewrites an animal's line after this page read it: registering
    // the animal here refuses, naming the chart, and leaves that line; the page read again
    // registers it, and registers it again after its own write. A chart removed elsewhere is not
    // made again by a registration.
    void animalLineChangedElsewhereIsNotOverwritten()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        writeChart("H7_00010001_1234_0", "1234");
        writeChart("H7_00010001_5678_0", "5678");
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto);
        page->TikuNameGd_Click();
        const QStringList theirs{KotaiFixture::noukaLine(), KotaiFixture::kotaiLine("H7_00010001_1234_0", "1234", "成乳牛", "ほかで記入")};
        QStringList lines = TestFixture::readCp932(karte("H7_00010001_1234_0"));
        lines[1] = theirs.at(1);
        TestFixture::writeCp932(karte("H7_00010001_1234_0"), lines);
        const QByteArray theirBytes = TestFixture::readBytes(karte("H7_00010001_1234_0"));

        page->KotaiGrid_Click(rowOf(*page, "1234"), 2);
        form.inpTx[2]->setText("はなこ二世");
        page->TourokuGd_Click(0);
        QVERIFY2(MsgBox::log().last().text.contains("H7_00010001_1234_0.sxd"), qPrintable(MsgBox::log().last().text));
        QCOMPARE(TestFixture::readBytes(karte("H7_00010001_1234_0")), theirBytes);

        page->TikuNameGd_Click();
        page->KotaiGrid_Click(rowOf(*page, "1234"), 2);
        QCOMPARE(form.inpTx[0]->text(), QStringLiteral("ほかで記入"));
        for (const QString name : {"はなこ二世", "はなこ三世"}) {
            form.inpTx[2]->setText(name);
            page->TourokuGd_Click(0);
            QVERIFY(TestFixture::readCp932(karte("H7_00010001_1234_0")).at(1).contains("'" + name + "'"));
        }

        QVERIFY(QFile::remove(karte("H7_00010001_5678_0")));
        page->KotaiGrid_Click(rowOf(*page, "5678"), 2);
        MsgBox::clearLog();
        page->TourokuGd_Click(0);
        QVERIFY2(MsgBox::log().last().text.contains("H7_00010001_5678_0.sxd"), qPrintable(MsgBox::log().last().text));
        QVERIFY(!QFile::exists(karte("H7_00010001_5678_0")));
    }

    void birthDateFromThePicker()
    {
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        // A picker left without a full date leaves the date as it was.
        const QString unset = form.kotai->GappiGd[0]->text();
        ModalHost::setHandler([](QDialog& dialog) {
            static_cast<LabelButton*>(dialog.findChild<QLabel*>("Digit2_5"))->click();
            return 0;
        });
        form.kotai->InpGd_Click(3);
        QCOMPARE(form.kotai->GappiGd[0]->text(), unset);
        int birthMode = 0;
        ModalHost::setHandler([&birthMode](QDialog& dialog) {
            birthMode = SharedState::get().Hand.NenGappiBirthMode;
            static_cast<LabelButton*>(dialog.findChild<QLabel*>("Digit2_4"))->click();
            static_cast<LabelButton*>(dialog.findChild<QLabel*>("Digit4_8"))->click();
            return 0; // closed without its labels: the date it showed stays
        });
        form.kotai->InpGd_Click(3);
        QCOMPARE(form.kotai->GappiGd[0]->text(), QStringLiteral("R7.4.8"));
        QCOMPARE(birthMode, 1);
        QCOMPARE(SharedState::get().Hand.NenGappiBirthMode, 0);
        // Opened on the date shown, the month alone corrects it.
        ModalHost::setHandler([](QDialog& dialog) {
            static_cast<LabelButton*>(dialog.findChild<QLabel*>("Digit2_5"))->click();
            return 0;
        });
        form.kotai->InpGd_Click(3);
        QCOMPARE(form.kotai->GappiGd[0]->text(), QStringLiteral("R7.5.8"));
    }

    // With no farmer chosen the page shows none and writes nothing.
    void noFarmerChosen()
    {
        MasterSetup::startAs("茨城県");
        clearCharts();
        writeChart("H7_00010001_1234_0", "1234");
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto);
        page->TikuNameGd_Click();
        QCOMPARE(column(*page, KotaiTable::Mimi).size(), 1);
        answerDialogs(NoukaInfo{"東谷", "", "", ""});
        page->TikuNameGd_Click();
        QCOMPARE(page->NameHyojiGd->text(), QStringLiteral("-"));
        QCOMPARE(column(*page, KotaiTable::Mimi).size(), 0);
        form.inpTx[3]->setText("5555");
        page->TourokuGd_Click(0);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("地域・氏名が入力されていません。"));
        page->TourokuGd_Click(6);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("組合員を選択してください。"));
        QCOMPARE(DataPath::list(SharedState::get().karteFolder(), "*.sxd"), (QStringList{"H7_00010001_1234_0.sxd"}));
    }

    // Deleting a tag typed with a leading zero removes the chart of the tag without it, and the
    // row of that chart, not the row the cursor is on.
    void deleteByTheTagWithoutItsLeadingZero()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        writeChart("H7_00010001_123456789_0", "123456789");
        writeChart("H7_00010001_5555_0", "5555");
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto);
        page->TikuNameGd_Click();
        page->KotaiGrid_Click(rowOf(*page, "5555"), 2);
        form.inpTx[3]->setText("0123456789");
        page->TourokuGd_Click(1);
        QCOMPARE(MsgBox::log().at(MsgBox::log().size() - 2).text, QStringLiteral("削除してよろしいですか？"));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("削除しました。"));
        QVERIFY(!QFile::exists(karte("H7_00010001_123456789_0")));
        QCOMPARE(column(*page, KotaiTable::Mimi), (QStringList{"5555"}));
        QVERIFY(!page->ToridasiList.contains("H7_00010001_123456789_0.sxd"));
        QCOMPARE(form.inpTx[3]->text(), QString());
    }

    void renumberMovesTheChartAndKeepsACalfChart()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QByteArray calf = writeChart("H7_00010001_1234_1", "1234");
        writeChart("H7_00010001_5678_0", "5678");
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto, "0123456789");
        page->TikuNameGd_Click();
        page->KotaiGrid_Click(rowOf(*page, "1234"), 2);
        page->TourokuGd_Click(2);
        QVERIFY(!QFile::exists(karte("H7_00010001_1234_1")));
        const QByteArray moved = TestFixture::readBytes(karte("H7_00010001_0123456789_1"));
        QCOMPARE(moved.split('\n').mid(2), calf.split('\n').mid(2));
        QVERIFY(moved.split('\n').at(1).contains("'0123456789'''H7_00010001_0123456789_1'"));
        QCOMPARE(form.inpTx[3]->text(), QStringLiteral("0123456789"));
        QVERIFY(page->ToridasiList.contains("H7_00010001_0123456789_1.sxd"));
        QCOMPARE(column(*page, KotaiTable::KarteKey).size(), 2);
    }

    // The chart under its new number keeps the values of its animal line that the page does not
    // write: the fields it has no box for, an older layout's field 14, the start of cover.
    void renumberKeepsWhatThePageDoesNotWrite()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QByteArray episodes = KotaiFixture::episodeBytes(2);
        writeKotaiLine("Main'成乳牛'a'b'H31.4.2'雌'はなこ'c'包'd'1234'黒白''" + Key + "'旧'R6.4.1'f'", episodes);
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto, "0123456789");
        QVERIFY(WindowMouse::click(page->TikuNameGd));
        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfKey(*page, Key), 2));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(2)));
        const QString newKey = "H7_00010001_0123456789_0";
        QVERIFY(!QFile::exists(karte(Key)));
        QCOMPARE(TestFixture::readCp932(karte(newKey)).at(1),
                 "Main'成乳牛'a'b'H31.4.2'雌'はなこ'c'包'd'0123456789'黒白''" + newKey + "'旧'R6.4.1'f'");
        QCOMPARE(TestFixture::readBytes(karte(newKey)).right(episodes.size()), episodes);
    }

    // A number in use, also by a chart whose name differs in letter case, is refused and
    // nothing changes.
    void renumberRefusesAUsedNumber()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QByteArray before = writeChart("H7_00010001_5678_0", "5678");
        TestFixture::writeCp932(SharedState::get().karteFolder() + "/h7_00010001_1111111111_0.sxd", {"Main'", "Main'"});
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto, "1111111111");
        page->TikuNameGd_Click();
        page->KotaiGrid_Click(1, 2);
        page->TourokuGd_Click(2);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("番号が既に使われていますので変更できません。"));
        QCOMPARE(TestFixture::readBytes(karte("H7_00010001_5678_0")), before);
        QCOMPARE(page->table().cell(1, KotaiTable::KarteKey), QStringLiteral("H7_00010001_5678_0"));
    }

    // At a farm site the treatment book and the dead and shipped list follow the chart.
    void renumberAtAFarmSiteMovesTheBook()
    {
        MasterSetup::startAs("茨城県", "IBF1A");
        clearCharts();
        writeChart("H7_00010001_5678_0", "5678");
        TestFixture::writeCp932(DataPath::file("cb") + "/H7_00010001_5678_0.txb", {"5.1.2'死亡'"});
        TestFixture::writeCp932(DataPath::file("set\\DellInfo.ini"), {"H7_00010001_5678_0,H5.1.2[死亡]"});
        SharedState::get().DellInfoList = {"H7_00010001_5678_0,H5.1.2[死亡]", ""};
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto, "0000005678");
        page->TikuNameGd_Click();
        page->KotaiGrid_Click(1, 2);
        page->TourokuGd_Click(2);
        QVERIFY(QFile::exists(DataPath::file("cb") + "/H7_00010001_0000005678_0.txb"));
        QVERIFY(!QFile::exists(DataPath::file("cb") + "/H7_00010001_5678_0.txb"));
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\DellInfo.ini")),
                 (QStringList{"H7_00010001_0000005678_0,H5.1.2[死亡]"}));
        QCOMPARE(SharedState::get().DellInfoList.first(), QStringLiteral("H7_00010001_0000005678_0,H5.1.2[死亡]"));
    }

    void deadDisplayHidesDeadAnimals()
    {
        MasterSetup::startAs("茨城県", "IBF1A");
        clearCharts();
        writeChart("H7_00010001_1111111111_0", "1111111111");
        writeChart("H7_00010001_2222222222_0", "2222222222");
        SharedState::get().DellInfoList = {"H7_00010001_2222222222_0,H5.1.2 [死亡]", ""};
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(!page->TourokuGd->at(5)->isHidden());
        answerDialogs(yamamoto);
        page->TikuNameGd_Click();
        MsgBox::setResponder([](const MsgBox::Call& call) {
            return call.buttons == MsgBox::YesNoCancel ? MsgBox::No : MsgBox::Ok;
        });
        page->TourokuGd_Click(5);
        QCOMPARE(column(*page, KotaiTable::Mimi), (QStringList{"1111111111"}));
    }

    // The chart keeps the name and the individual number in one field joined by ":": a ":" typed
    // in either box is refused, naming it, and the chart is not written.
    void registerRefusesAColonInTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("box");
        QTest::newRow("name") << "名号:偽" << "77777" << 2;
        QTest::newRow("individual number") << "モモ" << "77:777" << 1;
    }
    void registerRefusesAColonInTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(int, box);
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto);
        page->TikuNameGd_Click();
        QVERIFY(WindowMouse::showWindow(&form));
        form.inpTx[3]->setText("0123456789");
        form.inpTx[2]->setText(name);
        form.inpTx[1]->setText(number);
        page->TourokuGd_Click(0);
        QCOMPARE(lastMessage(), QStringLiteral("名号と個体番号に : は使用できません。"));
        QVERIFY(form.inpTx[box]->hasFocus());
        QVERIFY(!QFile::exists(karte("H7_00010001_0123456789_0")));
    }

    void csvBulkRegistration()
    {
        MasterSetup::startAs("茨城県");
        clearCharts();
        writeChart("H7_00010001_0123456789_0", "0123456789", "育", "H5.1.2 [死亡]");
        TestFixture::writeCp932(DataPath::file("exceldata") + "/animals.csv",
                                {"名号,耳標,生年月日,個体番号,責任開始日,毛色", "ハナ,123456789,H30.1.2,,R1.4.1,黒",
                                 "モモ,12345678,H30.1.2,,,", "ユキ,1111111111,R2.3.4,555,,白", "",
                                 "ソラ,2222222222,2020.1.1,,,", "名号:偽,3333333333,H30.1.2,77777,,"});
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto, "animals.csv");
        page->TikuNameGd_Click();
        page->TourokuGd_Click(6);
        // Each refused line is named by its number in the file, with its reason.
        QCOMPARE(MsgBox::log().last().text.split('\n'),
                 (QStringList{"一部登録できないデータがありました。", "3 行目: 耳標番号が10桁ではありません。",
                              "6 行目: 生年月日が R, H, S で始まっていません。", "7 行目: 名号と個体番号に : は使用できません。"}));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("CSV一括登録"));
        QCOMPARE(TestFixture::readCp932(karte("H7_00010001_0123456789_0")).at(1),
                 QStringLiteral("Main'育'''H30.1.2'雌'ハナ''包''0123456789'黒'H5.1.2 [死亡]'H7_00010001_0123456789_0''R1.4.1''"));
        QCOMPARE(TestFixture::readCp932(karte("H7_00010001_0123456789_0")).size(), 226);
        QCOMPARE(TestFixture::readCp932(karte("H7_00010001_1111111111_0")).at(1),
                 QStringLiteral("Main'成'''R2.3.4'雌'ユキ:555''包''1111111111'白''H7_00010001_1111111111_0''-''"));
        QCOMPARE(DataPath::list(SharedState::get().karteFolder(), "*.sxd").size(), 2);
        QCOMPARE(column(*page, KotaiTable::Mimi).size(), 2);
        QVERIFY(page->CsvFrame->isHidden());
    }

    // A bulk registration asks the chart's reader whether a line names its chart: a line that a
    // "'" inside the name shifted, which every reader tells, is written from the CSV's values,
    // every value at its place again and the episodes kept.
    void csvRegistrationWritesAToldShiftedLine()
    {
        MasterSetup::startAs("茨城県");
        clearCharts();
        const QByteArray episodes = KotaiFixture::episodeBytes(2);
        const QString line = "Main'成乳牛'''H28.4.12'雌'はな'こ''包''1234567890'黒白'右耳欠'" + Key10 + "''R6.4.1''";
        TestFixture::writeBytes(karte(Key10),
                                Cp932::encode(KotaiFixture::noukaLine() + "\r\n" + line + "\r\n").value() + episodes);
        TestFixture::writeCp932(DataPath::file("exceldata") + "/animals.csv",
                                {"名号,耳標,生年月日,個体番号,責任開始日,毛色", "ハナ,1234567890,H28.4.12,,R6.4.1,黒白"});
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto, "animals.csv");
        page->TikuNameGd_Click();
        page->TourokuGd_Click(6);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("終了しました。"));
        const QStringList written = TestFixture::readCp932(karte(Key10));
        QCOMPARE(written.at(1).split('\'').mid(0, 14),
                 (QStringList{"Main", "成乳牛", "", "", "H28.4.12", "雌", "ハナ", "", "包", "", "1234567890", "黒白",
                              "右耳欠", Key10}));
        QCOMPARE(TestFixture::readBytes(karte(Key10)).right(episodes.size()), episodes);
    }

    // An animal line that a "’" or "'" inside a value shifted (read from both ends, every value at
    // its box): its row is the chart it was read from. Corrected in the boxes, 登録実行 asks as
    // for any listed animal, naming only what the write still loses (none of the values the
    // person typed anew, nor a value the person chose again where the box could not show it), and
    // writes that chart: the birth date where it stood, the start of cover, which 鳥取県 does not
    // show, kept as the chart held it, the episodes byte for byte, one row. A renumber of the row
    // as it reads is refused until then where the chart's reader does not tell every value of the
    // line, and offered where it does. 削除 then removes that chart and its row only.
    void shiftedAnimalLineIsCorrectedOnItsRow_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tagShown");
        QTest::addColumn<QString>("sekinin");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("species");   // the species chosen again where its box shows none
        QTest::addColumn<QString>("birth");     // the birth date shown at its box and written
        QTest::addColumn<bool>("told");         // the chart's reader tells every value: a renumber is offered
        QTest::newRow("new-chart dialog's line, one ’")
            << KarteFixture::shiftedKotaiLine() << "1234" << "" << "" << "" << "H28.4.12" << true;
        QTest::newRow("new-chart dialog's line, ’ and '")
            << KarteFixture::oldKotaiLine(false) << "1234" << "" << "" << "" << "H28.4.12" << false;
        QTest::newRow("register's line, ’ and '")
            << KarteFixture::oldKotaiLine(true) << "1234" << "R7.4.1" << "" << "" << "H28.4.12" << false;
        QTest::newRow("register's line, ' in the name")
            << "Main'成乳牛'''H28.4.12'雌'はな'こ:1234567890''包''1234'黒白'右耳欠'H7_00010001_1234_0''R6.4.1''"
            << "1234" << "R6.4.1" << "" << "" << "H28.4.12" << true;
        QTest::newRow("register's line, ' in the species")
            << "Main'成'乳牛'''H31.4.2'雌'はなこ:1234567890''包''1234'黒白'右耳欠'H7_00010001_1234_0''R6.4.1''"
            << "1234" << "R6.4.1" << "" << "成乳牛" << "H31.4.2" << true;
        QTest::newRow("register's line, ' in the features, the coat colour not typed")
            << "Main'成乳牛'''H28.4.12'雌'はなこ:1234567890''包''1234'黒白'額に'白斑'H7_00010001_1234_0''R6.4.1''"
            << "1234" << "R6.4.1" << "毛色・特徴「黒白'額に'白斑」" << "" << "H28.4.12" << false;
    }
    void shiftedAnimalLineIsCorrectedOnItsRow()
    {
        QFETCH(QString, line);
        QFETCH(QString, tagShown);
        QFETCH(QString, sekinin);
        QFETCH(QString, named);
        QFETCH(QString, species);
        QFETCH(QString, birth);
        QFETCH(bool, told);
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QByteArray episodes = KotaiFixture::episodeBytes(3);
        const QByteArray before = writeKotaiLine(line, episodes);
        const QByteArray other = writeChart("H7_00010001_5678_0", "5678");
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        QCOMPARE(column(*page, KotaiTable::Mimi).size(), 2);
        const int r = rowOf(*page, tagShown);
        QVERIFY(r > 0);

        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, r, 2));
        QCOMPARE(page->GappiGd[0]->text(), birth);
        QVERIFY(page->SeibetuOp->at(1)->isChecked());
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(page->TourokuGd->at(2)));
        if (told)
            QVERIFY2(messageTexts().contains("番号を変更します。"), qPrintable(messageTexts().join('\n')));
        else
            QVERIFY2(lastMessage().contains("指していません"), qPrintable(lastMessage()));
        QCOMPARE(TestFixture::readBytes(karte(Key)), before);

        MsgBox::clearLog();
        QList<std::pair<int, QString>> corrected{{2, "はなこ"}, {1, "1234567890"}, {3, "1234"}, {0, "右耳欠"}};
        if (named.isEmpty())
            corrected.append({4, "黒白"});
        for (const auto& [box, text] : corrected)
            QVERIFY(typeInto(form.inpTx[box], text));
        for (int i = 0; i < page->TikusyuOp->count() && !species.isEmpty(); ++i)
            if (page->TikusyuOp->at(i)->text() == species)
                QVERIFY(WindowMouse::click(page->TikusyuOp->at(i)));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        QCOMPARE(messageTexts(), QStringList{(named.isEmpty() ? QString() : "次の値は書き直すと残りません: " + named + "\n")
                                             + "修正しますか？"});
        QCOMPARE(TestFixture::readCp932(karte(Key)).at(1),
                 "Main'成乳牛'''" + birth + "'雌'はなこ:1234567890''包''1234'" + (named.isEmpty() ? "黒白" : "")
                     + "'右耳欠'H7_00010001_1234_0''" + sekinin + "''");
        QCOMPARE(TestFixture::readBytes(karte(Key)).right(episodes.size()), episodes);
        QCOMPARE(TestFixture::readCp932(karte(Key)).size(), 2 + 3 * 224);
        QCOMPARE(column(*page, KotaiTable::Mimi).size(), 2);

        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfKey(*page, Key), 2));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(1)));
        QCOMPARE(lastMessage(), QStringLiteral("削除しました。"));
        QVERIFY(!QFile::exists(karte(Key)));
        QCOMPARE(TestFixture::readBytes(karte("H7_00010001_5678_0")), other);
        QCOMPARE(column(*page, KotaiTable::KarteKey), QStringList{"H7_00010001_5678_0"});
    }

    // A chart copied under another name names the original in its animal line: each row deletes
    // the chart it was read from, and that row goes with it.
    void deleteRemovesTheChartOfTheRow_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("kept");
        const QString copy = Key + " - コピー";
        QTest::newRow("the chart's row") << Key << copy;
        QTest::newRow("the copy's row") << copy << Key;
    }
    void deleteRemovesTheChartOfTheRow()
    {
        QFETCH(QString, deleted);
        QFETCH(QString, kept);
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QByteArray bytes = KotaiFixture::writeChart(karte(Key), Key, "1234", 2);
        TestFixture::writeBytes(karte(Key + " - コピー"), bytes);
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        QCOMPARE(column(*page, KotaiTable::Mimi), (QStringList{"1234", "1234"}));
        const int r = rowOfKey(*page, deleted);
        QVERIFY(r > 0);
        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, r, 2));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(1)));
        QCOMPARE(lastMessage(), QStringLiteral("削除しました。"));
        QVERIFY(!QFile::exists(karte(deleted)));
        QCOMPARE(TestFixture::readBytes(karte(kept)), bytes);
        QCOMPARE(column(*page, KotaiTable::KarteKey), QStringList{kept});
    }

    // Each row of the page is the chart file it was read from, shown as the animal every scan
    // counts it as (the file's key; a copy, as its original), and 削除 calls a chart a copy only
    // where every episode it holds is one of the other's: never for charts swapped by hand, a
    // chart renamed by hand (its old name given to a new animal or to none), or two files of one
    // key holding different episodes, or a chart holding no episode (an animal just registered),
    // which its question says are no copies; for two equal files of one key, the one the program
    // did not name. Declined, nothing is deleted.
    void rowsAndDeleteTakeACopyByItsEpisodes_data()
    {
        QTest::addColumn<QList<QStringList>>("charts");   // file, chart named, tag, episodes
        QTest::addColumn<QStringList>("shown");           // the ear tag of each chart's row
        QTest::addColumn<QStringList>("asked");           // how 削除's question starts on each row
        const QString k = "H7_00010001_%1_0";
        const QString plain = "削除してよろしいですか？";
        const auto noCopy = [](const QString& file, const QString& named) {
            return file + " の個体の行は " + named + " を指していますが、" + named + " にない病歴があるため写しではありません。";
        };
        QTest::newRow("swapped by hand")
            << QList<QStringList>{{k.arg(1322) + ".sxd", k.arg(1323), "1323", "ABC"}, {k.arg(1323) + ".sxd", k.arg(1322), "1322", "D"}}
            << QStringList{"1322", "1323"}
            << QStringList{noCopy(k.arg(1322) + ".sxd", k.arg(1323) + ".sxd"), noCopy(k.arg(1323) + ".sxd", k.arg(1322) + ".sxd")};
        QTest::newRow("renamed by hand, the old name given to a new animal")
            << QList<QStringList>{{k.arg(1325) + ".sxd", k.arg(1324), "1324", "A"}, {k.arg(1324) + ".sxd", k.arg(1324), "1324", "B"}}
            << QStringList{"1325", "1324"} << QStringList{noCopy(k.arg(1325) + ".sxd", k.arg(1324) + ".sxd"), plain};
        QTest::newRow("renamed by hand")
            << QList<QStringList>{{k.arg(1316) + ".sxd", k.arg(1399), "1399", "AB"}} << QStringList{"1316"}
            << QStringList{plain};
        QTest::newRow("two files of one key, equal")
            << QList<QStringList>{{k.arg(1320) + ".sxd", k.arg(1320), "1320", "AB"}, {k.arg(1320) + ".SXD", k.arg(1320), "1320", "AB"}}
            << QStringList{"1320", "1320"}
            << QStringList{k.arg(1320) + ".sxd には写し " + k.arg(1320) + ".SXD があります。",
                           k.arg(1320) + ".SXD は " + k.arg(1320) + ".sxd の写しです"};
        QTest::newRow("two files of one key, different")
            << QList<QStringList>{{k.arg(1326) + ".sxd", k.arg(1326), "1326", "ABC"}, {k.arg(1326) + ".SXD", k.arg(1326), "1326", "D"}}
            << QStringList{"1326", "1326"}
            << QStringList{k.arg(1326) + ".sxd と " + k.arg(1326) + ".SXD は、名前が大文字と小文字の違いだけ",
                           k.arg(1326) + ".SXD と " + k.arg(1326) + ".sxd は、名前が大文字と小文字の違いだけ"};
        QTest::newRow("a part of another chart's episodes")
            << QList<QStringList>{{k.arg(1328) + ".sxd", k.arg(1328), "1328", "AB"}, {k.arg(9106) + ".sxd", k.arg(1328), "1328", "B"}}
            << QStringList{"1328", "1328"}
            << QStringList{k.arg(1328) + ".sxd には写し " + k.arg(9106) + ".sxd があります。",
                           k.arg(9106) + ".sxd は " + k.arg(1328) + ".sxd の写しです"};
        QTest::newRow("two charts naming each other, the same episodes")
            << QList<QStringList>{{k.arg(1341) + ".sxd", k.arg(1340), "1340", "ABC"}, {k.arg(1340) + ".sxd", k.arg(1341), "1341", "ABC"}}
            << QStringList{"1340", "1340"}
            << QStringList{k.arg(1341) + ".sxd は " + k.arg(1340) + ".sxd の写しです",
                           k.arg(1340) + ".sxd には写し " + k.arg(1341) + ".sxd があります。"};
        QTest::newRow("a chain")
            << QList<QStringList>{{k.arg(1342) + ".sxd", k.arg(1343), "1343", "AB"}, {k.arg(1343) + ".sxd", k.arg(1344), "1344", "AB"},
                                  {k.arg(1344) + ".sxd", k.arg(1344), "1344", "AB"}}
            << QStringList{"1343", "1344", "1344"}
            << QStringList{k.arg(1342) + ".sxd は " + k.arg(1343) + ".sxd の写しです", k.arg(1343) + ".sxd は " + k.arg(1344) + ".sxd の写しです",
                           k.arg(1344) + ".sxd には写し " + k.arg(1343) + ".sxd があります。"};
        // A chart holding another's episodes and one more is no copy: its question says which
        // episodes are counted where.
        const auto shares = [](const QString& file, const QString& named, const QString& counted) {
            return file + " の個体の行は " + named + " を指しています。" + file + " の病歴 " + counted + "は " + named
                   + " と同じ病歴のため、二度数えないよう " + named + " の分として数え";
        };
        QTest::newRow("a copy plus a visit")
            << QList<QStringList>{{k.arg(1234) + ".sxd", k.arg(1234), "1234", "ABC"}, {k.arg(1412) + ".sxd", k.arg(1234), "1234", "ABCD"}}
            << QStringList{"1234", "1412"} << QStringList{plain, shares(k.arg(1412) + ".sxd", k.arg(1234) + ".sxd", "4 件のうち 3 件")};
        // A copy given an examination in an episode it shares counts it; the chart its line names
        // says so on its question.
        QTest::newRow("a copy given an examination in an episode it shares")
            << QList<QStringList>{{k.arg(1234) + ".sxd", k.arg(1234), "1234", "ABC"}, {k.arg(1417) + ".sxd", k.arg(1234), "1234", "aBC"}}
            << QStringList{"1234", "1417"}
            << QStringList{k.arg(1234) + ".sxd の病歴 3 件のうち 1 件は、同じ個体のカルテ " + k.arg(1417) + ".sxd の方に診察が書き足されています",
                           shares(k.arg(1417) + ".sxd", k.arg(1234) + ".sxd", "3 件のうち 2 件")};
        QTest::newRow("two charts naming each other, each with a visit of its own")
            << QList<QStringList>{{k.arg(1371) + ".sxd", k.arg(1370), "1370", "ABCD"}, {k.arg(1370) + ".sxd", k.arg(1371), "1371", "ABCE"}}
            << QStringList{"1371", "1370"}
            << QStringList{shares(k.arg(1371) + ".sxd", k.arg(1370) + ".sxd", "4 件のうち 3 件"),
                           noCopy(k.arg(1370) + ".sxd", k.arg(1371) + ".sxd")};
        // An original with two copies names both.
        QTest::newRow("an original with two copies")
            << QList<QStringList>{{k.arg(1570) + ".sxd", k.arg(1570), "1570", "AB"}, {k.arg(1571) + ".sxd", k.arg(1570), "1570", "A"},
                                  {k.arg(1572) + ".sxd", k.arg(1570), "1570", "B"}}
            << QStringList{"1570", "1570", "1570"}
            << QStringList{k.arg(1570) + ".sxd には写し " + k.arg(1571) + ".sxd、" + k.arg(1572) + ".sxd があります。",
                           k.arg(1571) + ".sxd は " + k.arg(1570) + ".sxd の写しです", k.arg(1572) + ".sxd は " + k.arg(1570) + ".sxd の写しです"};
        QTest::newRow("a chart with no episode naming another")
            << QList<QStringList>{{k.arg(1330) + ".sxd", k.arg(1330), "1330", "AB"}, {k.arg(1331) + ".sxd", k.arg(1330), "1330", ""}}
            << QStringList{"1330", "1331"}
            << QStringList{plain, k.arg(1331) + ".sxd の個体の行は " + k.arg(1330) + ".sxd を指していますが、病歴が一つもない"};
    }
    void rowsAndDeleteTakeACopyByItsEpisodes()
    {
        QFETCH(QList<QStringList>, charts);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, asked);
        MasterSetup::startAs("鳥取県");
        clearCharts();
        QList<QByteArray> bytes;
        for (const QStringList& held : charts)
            bytes.append(writeHeld(held));
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        QCOMPARE(column(*page, KotaiTable::Mimi).size(), charts.size());
        MsgBox::setResponder([](const MsgBox::Call&) { return MsgBox::Cancel; });
        for (qsizetype i = 0; i < charts.size(); ++i) {
            const int r = rowOfFile(*page, charts.at(i).at(0));
            QVERIFY2(r > 0, qPrintable(charts.at(i).at(0)));
            QCOMPARE(page->table().cell(r, KotaiTable::Mimi), shown.at(i));
            // The row of a copy says so, with its original; the table keeps the name as read.
            const QString meigou = page->table().cell(r, KotaiTable::Meigou);
            const QString copyOf = charts.at(i).at(0) + " は ";
            QCOMPARE(page->KotaiGrid->textMatrix(r, KotaiTable::Meigou),
                     asked.at(i).startsWith(copyOf)
                         ? "【写し】" + meigou + "（元のカルテ " + asked.at(i).mid(copyOf.size()).section(' ', 0, 0) + "）"
                         : meigou);
            QVERIFY(WindowMouse::clickCell(page->KotaiGrid, r, 2));
            QCOMPARE(form.inpTx[3]->text(), shown.at(i));
            MsgBox::clearLog();
            QVERIFY(WindowMouse::click(page->TourokuGd->at(1)));
            QVERIFY2(messageTexts().value(0).startsWith(asked.at(i)), qPrintable(messageTexts().join('\n')));
        }
        for (qsizetype i = 0; i < charts.size(); ++i)
            QCOMPARE(TestFixture::readBytes(SharedState::get().karteFolder() + "/" + charts.at(i).at(0)), bytes.at(i));
    }

    // Another laptop writes a visit into a copy while 削除's question about it is open: the chart
    // is not removed but asked about again as it now is (no copy any more), and declined, it keeps
    // the visit; asked again with nothing changed, 削除 removes it.
    void deleteAsksAgainAboutAChartWrittenSinceItsQuestion()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QString copy = "H7_00010001_9106_0.sxd";
        const QString path = SharedState::get().karteFolder() + "/" + copy;
        writeHeld({Key + ".sxd", Key, "1234", "AB"});
        writeHeld({copy, Key, "1234", "AB"});
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        const QByteArray withVisit = writeHeld({copy + ".visit", Key, "1234", "ABD"});
        QFile::remove(path + ".visit");
        QStringList asked;
        MsgBox::setResponder([&](const MsgBox::Call& call) {
            asked.append(call.text);
            if (asked.size() == 1) {
                const QString other = ChildProcess::run([&] {
                    QString error;
                    return TextFile::writeBytes(path, withVisit, &error) ? QStringLiteral("saved") : error;
                });
                if (other != "saved")
                    qWarning() << other;
                return MsgBox::Ok;
            }
            return MsgBox::Cancel;
        });
        QVERIFY(page->KotaiGrid->textMatrix(rowOfFile(*page, copy), KotaiTable::Meigou).startsWith("【写し】"));
        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfFile(*page, copy), 2));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(1)));
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked.at(0).startsWith(copy + " は " + Key + ".sxd の写しです"), qPrintable(asked.at(0)));
        // Written since it was listed, the chart is marked a copy no more.
        QCOMPARE(page->KotaiGrid->textMatrix(rowOfFile(*page, copy), KotaiTable::Meigou),
                 page->table().cell(rowOfFile(*page, copy), KotaiTable::Meigou));
        QVERIFY2(asked.at(1).startsWith("カルテ " + copy + " は、削除するか尋ねた後に、ほかの画面かほかのパソコンで書き換えられました。"
                                        "今のカルテについて、もう一度尋ねます。\n"
                                        + copy + " の個体の行は " + Key + ".sxd を指しています。" + copy + " の病歴 3 件のうち 2 件は "
                                        + Key + ".sxd と同じ病歴のため"),
                 qPrintable(asked.at(1)));
        QCOMPARE(TestFixture::readBytes(path), withVisit);
        QVERIFY(rowOfFile(*page, copy) > 0);

        asked.clear();
        MsgBox::setResponder([&](const MsgBox::Call& call) {
            asked.append(call.text);
            return MsgBox::Ok;
        });
        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfFile(*page, copy), 2));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(1)));
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.last(), QStringLiteral("削除しました。"));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(rowOfFile(*page, copy), 0);
    }

    // 削除 of a copy while another laptop removes its original: the copy is not removed but asked
    // about again as what it now is, the only chart of its episodes; declined, it stays.
    void deleteOfACopyAsksAgainWhenItsOriginalGoes()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QString copy = "H7_00010001_9106_0.sxd";
        writeHeld({Key + ".sxd", Key, "1234", "ABD"});
        const QByteArray bytes = writeHeld({copy, Key, "1234", "ABD"});
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        QStringList asked;
        MsgBox::setResponder([&](const MsgBox::Call& call) {
            asked.append(call.text);
            if (asked.size() > 1)
                return MsgBox::Cancel;
            const QString other = ChildProcess::run([&] {
                return QFile::remove(karte(Key)) ? QStringLiteral("removed") : QStringLiteral("not removed");
            });
            if (other != "removed")
                qWarning() << other;
            return MsgBox::Ok;
        });
        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfFile(*page, copy), 2));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(1)));
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked.at(0).startsWith(copy + " は " + Key + ".sxd の写しです"), qPrintable(asked.at(0)));
        QVERIFY2(asked.at(1).startsWith("元のカルテ " + Key + ".sxd は、削除するか尋ねた後に、ほかの画面かほかのパソコンで削除されました。"
                                        + copy + " はその写しでなくなったため、今のカルテについて、もう一度尋ねます。\n削除してよろしいですか？"),
                 qPrintable(asked.at(1)));
        QCOMPARE(TestFixture::readBytes(SharedState::get().karteFolder() + "/" + copy), bytes);
        QVERIFY(rowOfFile(*page, copy) > 0);
    }

    // 耳標番号変更 on a chart that has a copy renames the copy's line with it, after saying so: the
    // copy stays the copy of the chart under its new number.
    void renumberRenamesTheLineOfItsCopy()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QString chart = "H7_00010001_1611_0";
        const QString copy = "H7_00010001_9106_0.sxd";
        writeHeld({chart + ".sxd", chart, "1611", "ABC"});
        const QByteArray bytes = writeHeld({copy, chart, "1611", "ABC"});
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        QVERIFY(page->KotaiGrid->textMatrix(rowOfFile(*page, copy), KotaiTable::Meigou).startsWith("【写し】"));
        answerDialogs(yamamoto, "1234567890");
        QStringList asked;
        MsgBox::setResponder([&](const MsgBox::Call& call) {
            asked.append(call.text);
            return MsgBox::defaultAnswer(call.buttons);
        });
        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfFile(*page, chart + ".sxd"), 2));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(2)));
        QVERIFY2(asked.value(0).startsWith("カルテ " + copy + " の個体の行は、このカルテ " + chart + ".sxd を指しています。"),
                 qPrintable(asked.join('\n')));
        const QString renamed = "H7_00010001_1234567890_0";
        QVERIFY2(!QFile::exists(karte(chart)), qPrintable(asked.join('\n')));
        QVERIFY(QFile::exists(karte(renamed)));
        // The copy's line names the chart's new name, every other byte as it was.
        const QByteArray now = TestFixture::readBytes(SharedState::get().karteFolder() + "/" + copy);
        QCOMPARE(QByteArray(now).replace(renamed.toLatin1(), chart.toLatin1()), bytes);
        QCOMPARE(page->KotaiGrid->textMatrix(rowOfFile(*page, copy), KotaiTable::Meigou),
                 "【写し】" + page->table().cell(rowOfFile(*page, copy), KotaiTable::Meigou) + "（元のカルテ " + renamed + ".sxd）");
    }

    // Two equal files of one key, the one the program did not name every list's copy: 登録実行 on
    // the copy's row writes the file every list counts, the copy left as it is.
    void registerOnTheCopyOfAKeyWritesTheFileCounted()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QString k = "H7_00010001_1427_0";
        const QString folder = SharedState::get().karteFolder() + "/";
        writeHeld({k + ".sxd", k, "1427", "AB"});
        const QByteArray copy = writeHeld({k + ".SXD", k, "1427", "AB"});
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        QVERIFY(page->KotaiGrid->textMatrix(rowOfFile(*page, k + ".SXD"), KotaiTable::Meigou).startsWith("【写し】"));
        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfFile(*page, k + ".SXD"), 2));
        QVERIFY(typeInto(form.inpTx[2], "にいななX"));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        QCOMPARE(TestFixture::readCp932(folder + k + ".sxd").at(1).section('\'', 6, 6), QStringLiteral("にいななX"));
        QCOMPARE(TestFixture::readBytes(folder + k + ".SXD"), copy);
    }

    // Two files of one key holding different episodes (a drive's copy put back beside the chart
    // the program made): 登録実行 on the row of the one writes that one alone, and 耳標番号変更 on it
    // moves that one alone, with its own episodes.
    void eachFileOfOneKeyIsWrittenFromItsOwnRow()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QString k = "H7_00010001_1326_0";
        const QString folder = SharedState::get().karteFolder() + "/";
        writeHeld({k + ".sxd", k, "1326", "ABC"});
        writeHeld({k + ".SXD", k, "1326", "D"});
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        for (const auto& [file, other, name] : {std::tuple{k + ".SXD", k + ".sxd", "もどり"}, {k + ".sxd", k + ".SXD", "はじめ"}}) {
            const QByteArray untouched = TestFixture::readBytes(folder + other);
            QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfFile(*page, file), 2));
            QVERIFY(typeInto(form.inpTx[2], name));
            QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
            QCOMPARE(TestFixture::readCp932(folder + file).at(1).section('\'', 6, 6), QString(name));
            QCOMPARE(TestFixture::readBytes(folder + other), untouched);
        }
        const QByteArray made = TestFixture::readBytes(folder + k + ".sxd");

        answerDialogs(yamamoto, "1234567890");
        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfFile(*page, k + ".SXD"), 2));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(2)));
        const QStringList moved = TestFixture::readCp932(karte("H7_00010001_1234567890_0"));
        QCOMPARE(moved.size(), 2 + 224);
        QCOMPARE(moved.at(2).section('\'', 2, 2), QStringLiteral("下痢症"));
        QVERIFY(!QFile::exists(folder + k + ".SXD"));
        QCOMPARE(TestFixture::readBytes(folder + k + ".sxd"), made);
        QCOMPARE(column(*page, KotaiTable::Mimi), (QStringList{"1326", "1234567890"}));
    }

    // Two files of one key, one the copy of the other: 登録実行 by the typed ear tag (no row
    // clicked) writes the file every list counts, never the copy, whichever the folder lists first.
    void typedTagRegistersTheChartTheListsCount_data()
    {
        QTest::addColumn<QStringList>("episodes");   // of the .sxd and the .SXD file
        QTest::addColumn<QString>("counted");
        QTest::newRow("equal files") << QStringList{"AB", "AB"} << ".sxd";
        QTest::newRow("the .sxd file a part of the other") << QStringList{"B", "AB"} << ".SXD";
    }
    void typedTagRegistersTheChartTheListsCount()
    {
        QFETCH(QStringList, episodes);
        QFETCH(QString, counted);
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QString k = "H7_00010001_1340_0";
        const QString folder = SharedState::get().karteFolder() + "/";
        writeHeld({k + ".sxd", k, "1340", episodes.at(0)});
        writeHeld({k + ".SXD", k, "1340", episodes.at(1)});
        const QString copy = counted == ".sxd" ? ".SXD" : ".sxd";
        const QByteArray untouched = TestFixture::readBytes(folder + k + copy);
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        for (int i = 0; i <= 4; ++i)
            form.inpTx[i]->clear();
        QVERIFY(typeInto(form.inpTx[3], "1340"));
        QVERIFY(typeInto(form.inpTx[2], "かぞえ"));
        QVERIFY(WindowMouse::click(page->TikusyuOp->at(0)));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        QCOMPARE(TestFixture::readCp932(folder + k + counted).at(1).section('\'', 6, 6), QStringLiteral("かぞえ"));
        QCOMPARE(TestFixture::readBytes(folder + k + copy), untouched);
        QCOMPARE(page->table().cell(rowOfFile(*page, k + counted), KotaiTable::Meigou), QStringLiteral("かぞえ"));
    }

    // A chart renamed by hand is written as the animal its file's key names: 登録実行 with nothing
    // changed writes that key into its line. A chart whose line gives its file's tag in another
    // letter case is no duplicate of itself. A new animal takes a free row, never that of a listed
    // animal whose line tells no species.
    void rowIsWrittenAsItsFilesAnimal()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QString renamed = "H7_00010001_1316_0";
        writeHeld({renamed + ".sxd", "H7_00010001_1399_0", "1399", "AB"});
        const QString lower = "H7_00010001_K019_0";
        writeHeld({lower + ".sxd", "H7_00010001_k019_0", "k019", "C"});
        TestFixture::writeBytes(karte("H7_00010001_2222_0"),
                                Cp932::encode(KotaiFixture::noukaLine() + "\r\n"
                                              + KotaiFixture::kotaiLine("H7_00010001_2222_0", "2222", "") + "\r\n")
                                    .value());
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        for (const QString& key : {renamed, lower}) {
            QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfFile(*page, key + ".sxd"), 2));
            QVERIFY(WindowMouse::click(page->TikusyuOp->at(0)));
            MsgBox::clearLog();
            QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
            QCOMPARE(messageTexts(), QStringList{"修正しますか？"});
            const QStringList line = TestFixture::readCp932(karte(key)).at(1).split('\'');
            QCOMPARE(line.at(13), key);
            QCOMPARE(line.at(10), key == lower ? QStringLiteral("k019") : QStringLiteral("1316"));
        }

        const int listed = rowOfFile(*page, "H7_00010001_2222_0.sxd");
        QVERIFY(listed > 0);
        QCOMPARE(page->table().cell(listed, KotaiTable::Syurui), QString());
        for (int i = 0; i <= 4; ++i)
            form.inpTx[i]->clear();
        QVERIFY(typeInto(form.inpTx[3], "5555"));
        QVERIFY(typeInto(form.inpTx[2], "あらた"));
        QVERIFY(WindowMouse::click(page->TikusyuOp->at(0)));
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        QVERIFY(QFile::exists(karte("H7_00010001_5555_0")));
        QVERIFY(rowOfFile(*page, "H7_00010001_2222_0.sxd") > 0);
        QVERIFY(rowOfFile(*page, "H7_00010001_5555_0.sxd") > 0);
    }

    // A chart copied under another name (its animal line names the original and its ear tag):
    // 登録実行 on the copy's row with that tag is refused, naming the original, and neither chart
    // is written; 削除 on either row says which is the copy, and on the copy's row removes the
    // copy alone.
    void copysRowIsNotMadeASecondChartOfTheAnimal()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QString original = "H7_00010001_2345_0";
        const QString copy = "H7_00010001_9106_0";
        const QByteArray bytes = KotaiFixture::writeChart(karte(original), original, "2345", 2);
        TestFixture::writeBytes(karte(copy), bytes);
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        QCOMPARE(column(*page, KotaiTable::Mimi), (QStringList{"2345", "2345"}));

        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfKey(*page, copy), 2));
        QCOMPARE(form.inpTx[3]->text(), QStringLiteral("2345"));
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY2(lastMessage().startsWith("耳標番号「2345」のカルテ H7_00010001_2345_0.sxd がすでにあります。")
                     && lastMessage().contains(copy + ".sxd") && lastMessage().contains("「削除」"),
                 qPrintable(lastMessage()));
        QCOMPARE(TestFixture::readBytes(karte(copy)), bytes);
        QCOMPARE(TestFixture::readBytes(karte(original)), bytes);

        const QList<std::pair<QString, QString>> deletes{
            {original, original + ".sxd には写し " + copy + ".sxd があります。"},
            {copy, copy + ".sxd は " + original + ".sxd の写しです"}};
        for (const auto& [key, note] : deletes) {
            QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfKey(*page, key), 2));
            // The original's delete is declined; the copy's is answered as a person answers it.
            MsgBox::setResponder([removed = key == copy](const MsgBox::Call& call) {
                return removed ? MsgBox::defaultAnswer(call.buttons) : MsgBox::Cancel;
            });
            MsgBox::clearLog();
            QVERIFY(WindowMouse::click(page->TourokuGd->at(1)));
            QVERIFY2(messageTexts().value(0).startsWith(note), qPrintable(messageTexts().join('\n')));
        }
        QVERIFY(!QFile::exists(karte(copy)));
        QCOMPARE(TestFixture::readBytes(karte(original)), bytes);
        QCOMPARE(column(*page, KotaiTable::KarteKey), QStringList{original});
    }

    // A chart whose header lines cannot be read is listed by its file: 「読めません」 as its species,
    // the damage where the name stands. Clicked, its boxes take the animal line as far as it
    // reads (saved as UTF-8, read as UTF-8; a byte not of the code page, read around it), and
    // 登録実行 writes both lines anew from the registers in front of the episodes' bytes once the
    // question has named the damage and every value that does not read: the birth date and the
    // start of cover, which 鳥取県 does not show, stay as the old program's register line held
    // them. A chart cut short inside its last episode too is mended in the same write, after one
    // question that names both, its bytes kept beside it.
    void unreadableHeaderIsWrittenAnew_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("nameShown");
        QTest::addColumn<QString>("named");    // the value the question names
        QTest::addColumn<QString>("written");  // the animal line written
        const QString line = "Main'成乳牛'''H31.4.2'雌'はなこ:1234567890''包''1234'黒白'右耳欠'" + Key + "''R6.4.1'";
        const QString mended = line + "'";
        const QString lines = KotaiFixture::noukaLine() + "\r\n" + line + "\r\n";
        // The lines with a byte not of the code page after the text given.
        const auto withByte = [&lines](const QString& after) {
            QByteArray bytes = Cp932::encode(lines).value();
            const QByteArray at = Cp932::encode(after).value();
            bytes.insert(bytes.indexOf(at) + at.size(), '\x80');
            return bytes;
        };
        QTest::newRow("saved as UTF-8 with a BOM") << "\xEF\xBB\xBF" + lines.toUtf8() << 0 << "はなこ" << "" << mended;
        QTest::newRow("saved as UTF-8") << lines.toUtf8() << 0 << "はなこ" << "" << mended;
        QTest::newRow("a byte not of the code page in the name")
            << withByte("'は") << 0 << "" << "名号「は〓なこ:1234567890」（読めない文字があります）" << mended;
        QTest::newRow("a byte not of the code page in the start of cover")
            << withByte("'R6.") << 0 << "はなこ" << "責任開始日「R6.〓4.1」（読めない文字があります）"
            << "Main'成乳牛'''H31.4.2'雌'はなこ:1234567890''包''1234'黒白'右耳欠'" + Key + "''''";
        QTest::newRow("too few fields")
            << Cp932::encode(KotaiFixture::noukaLine() + "\r\nMain'成乳牛'''H31.4.2'\r\n").value() << 0 << "" << ""
            << "Main'成乳牛'''H31.4.2'雌'はなこ:1234567890''''1234'''" + Key + "''''";
        QTest::newRow("a farmer line of too few fields")
            << Cp932::encode("Main'東谷'山本 一郎'\r\n" + line + "\r\n").value() << 0 << "はなこ" << "" << mended;
        // What the main list names as the road for a chart of 0 bytes: the boxes are given whole.
        QTest::newRow("no bytes") << QByteArray() << -1 << "" << ""
                                  << "Main'成乳牛''''雌'はなこ:1234567890''''1234'''" + Key + "''''";
        QTest::newRow("cut short inside its last episode") << lines.toUtf8() << 300 << "はなこ" << "" << mended;
    }
    void unreadableHeaderIsWrittenAnew()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, cut);
        QFETCH(QString, nameShown);
        QFETCH(QString, named);
        QFETCH(QString, written);
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QByteArray episodes = cut < 0 ? QByteArray() : KotaiFixture::episodeBytes(3).chopped(cut);
        const QByteArray before = header + episodes;
        TestFixture::writeBytes(karte(Key), before);
        writeChart("H7_00010001_5678_0", "5678");
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        const int r = rowOfKey(*page, Key);
        QVERIFY(r > 0);
        QCOMPARE(page->KotaiGrid->textMatrix(r, KotaiTable::Syurui), QStringLiteral("読めません"));
        QCOMPARE(page->KotaiGrid->textMatrix(r, KotaiTable::Mimi), QStringLiteral("1234"));
        QVERIFY(page->KotaiGrid->textMatrix(r, KotaiTable::Meigou).contains("カルテが壊れています"));

        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, r, 2));
        if (header.isEmpty()) {
            QVERIFY(WindowMouse::click(page->TikusyuOp->at(0)));
        } else {
            QCOMPARE(page->TikusyuOp->chosenCaption(), QStringLiteral("成乳牛"));
            QCOMPARE(page->GappiGd[0]->text(), QStringLiteral("H31.4.2"));
        }
        QCOMPARE(form.inpTx[3]->text(), QStringLiteral("1234"));
        QCOMPARE(form.inpTx[2]->text(), nameShown);
        // What the boxes do not show, a person gives; the insurance type nobody chose is written
        // empty.
        if (nameShown.isEmpty()) {
            QVERIFY(WindowMouse::click(page->SeibetuOp->at(1)));
            QVERIFY(typeInto(form.inpTx[2], "はなこ"));
            QVERIFY(typeInto(form.inpTx[1], "1234567890"));
        }
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        const QString question = messageTexts().value(0);
        QVERIFY2(question.startsWith("カルテが壊れています") && question.endsWith("修正しますか？")
                     && question.contains(named) && question.contains("残りません") == !named.isEmpty(),
                 qPrintable(messageTexts().join('\n')));
        QCOMPARE(TestFixture::readCp932(karte(Key)).mid(0, 2),
                 (QStringList{"Main'東谷'山本 一郎'00010001'鳥取県中央市東谷1-2'''''''''''", written}));
        QVERIFY(KarteScan::read(karte(Key)).ok());
        if (cut > 0) {
            // The one question named the damaged episode and the copy kept; the episodes are
            // mended in the same write, and the copy holds the bytes as they were.
            QVERIFY2(question.contains("壊れている病歴: 3 番目の病歴") && question.contains(Key + ".sxd.nolvari-kept-"),
                     qPrintable(question));
            QCOMPARE(messageTexts().size(), 2);
            const QStringList kept = QDir(SharedState::get().karteFolder()).entryList({Key + ".sxd.nolvari-kept-*"});
            QCOMPARE(kept.size(), 1);
            QVERIFY2(messageTexts().at(1).startsWith("カルテを直しました: " + Key + ".sxd")
                         && messageTexts().at(1).contains(kept.at(0)),
                     qPrintable(messageTexts().at(1)));
            QCOMPARE(TestFixture::readBytes(SharedState::get().karteFolder() + "/" + kept.at(0)), before);
            QCOMPARE(KarteScan::read(karte(Key)).blockCount(), 3);
        } else {
            QCOMPARE(messageTexts().size(), 1);
            QCOMPARE(TestFixture::readBytes(karte(Key)).right(episodes.size()), episodes);
        }

        QCOMPARE(page->KotaiGrid->textMatrix(rowOfKey(*page, Key), KotaiTable::Meigou),
                 QStringLiteral("はなこ:1234567890"));
    }

    // The sample chart cut short inside its animal line (in its last fields, just before its line
    // end, or between the CR and the LF of it) is damaged as every reader takes it: listed with
    // the damage, and 登録実行 asks one question that names it, the copy kept and the backup
    // drive's copy that may hold the episodes it lost; then both lines are written anew, the bytes
    // as they were kept beside the chart and named.
    void chartCutInsideItsAnimalLine_data()
    {
        QTest::addColumn<int>("length");
        for (int length = 148; length <= 158; ++length)
            QTest::newRow(qPrintable(QString::number(length))) << length;
    }
    void chartCutInsideItsAnimalLine()
    {
        QFETCH(int, length);
        MasterSetup::startAs("鳥取県");
        const QString folder = SharedState::get().karteFolder();
        for (const QString& old : QDir(folder).entryList({Key + ".sxd.nolvari-kept-*"}))
            QFile::remove(folder + "/" + old);
        const QByteArray before =
            TestFixture::readBytes(TestFixture::sourceDir() + "/sample/Nolvari/H7/" + Key + ".sxd").left(length);
        TestFixture::writeBytes(karte(Key), before);
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        const int r = rowOfKey(*page, Key);
        QVERIFY(r > 0);
        const QString damage = "カルテが壊れています: " + Key + ".sxd（2 行目: 個体の行が途中で切れています";
        QCOMPARE(page->KotaiGrid->textMatrix(r, KotaiTable::Syurui), QStringLiteral("読めません"));
        QVERIFY(page->KotaiGrid->textMatrix(r, KotaiTable::Meigou).startsWith(damage));

        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, r, 2));
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        const QStringList said = messageTexts();
        QCOMPARE(said.size(), 2);
        QVERIFY2(said.at(0).startsWith(damage) && said.at(0).contains(Key + ".sxd.nolvari-kept-")
                     && said.at(0).contains("「BackUp.nolvari-previous」") && said.at(0).endsWith("修正しますか？"),
                 qPrintable(said.at(0)));
        const QStringList kept = QDir(folder).entryList({Key + ".sxd.nolvari-kept-*"});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(TestFixture::readBytes(folder + "/" + kept.at(0)), before);
        QVERIFY2(said.at(1).contains(kept.at(0)), qPrintable(said.at(1)));
        const KarteScan written = KarteScan::read(karte(Key));
        QVERIFY(written.ok());
        QCOMPARE(written.lineCount(), 2);
        QVERIFY(TestFixture::readCp932(karte(Key)).at(1).startsWith("Main'成乳牛'''H30.3.15'雌'はなこ:1012345678''包''1234'"));
    }

    // 登録実行 over a chart whose animal line reads keeps every value the page does not show
    // where it stands (a value of an older layout in field 14; field 16 after a "’" that ends
    // field 14). Where a "’" inside the species shifted the values, the others still stand at
    // their boxes and are written there; the species, which no box shows, is chosen again and
    // named by nothing. A value the write would lose is named before anything is written, and the
    // chart stays as it was when the question is answered No.
    void registrationKeepsWhatThePageDoesNotShow_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<QString>("written");  // empty: the question is answered No
        const QString head = "Main'成乳牛'''H31.4.2'雌'はなこ''包''1234'黒白''" + Key;
        QTest::newRow("field 14 of an older layout") << head + "'旧'R6.4.1'" << QStringList() << head + "'旧'R6.4.1''";
        QTest::newRow("a ’ after the chart's name") << head + "'’'R6.4.1'" << QStringList() << head + "'''R6.4.1'";
        // The species that held the "’" shows in no box and is chosen again; every other value
        // stands at its box and is written back there, the birth date too.
        QTest::newRow("a ’ inside the species")
            << "Main'成’乳牛'''H31.4.2'雌'はなこ''包''1234'黒白''" + Key + "''R6.4.1'" << QStringList()
            << head + "''R6.4.1''";
        // Two values that held a separator: the line tells none of its values before the chart's
        // name, and the sex and the insurance type that nobody chose are written as nobody told
        // them, empty.
        QTest::newRow("a ' in the species and the name")
            << "Main'成'乳牛'''H31.4.2'雌'は'なこ''包''1234'黒白''" + Key + "''R6.4.1'"
            << QStringList{"畜種・生年月日・性別・名号・保険種類・耳標番号・毛色・特徴「成'乳牛'''H31.4.2'雌'は'なこ''包''1234'黒白'」"}
            << "Main'成乳牛" + QString(9, u'\'') + "1234'''" + Key + "''R6.4.1''";
    }
    void registrationKeepsWhatThePageDoesNotShow()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, named);
        QFETCH(QString, written);
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QByteArray episodes = KotaiFixture::episodeBytes(2);
        const QByteArray before = writeKotaiLine(line, episodes);
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, anyRowOfKey(*page, Key), 2));
        // What the boxes do not show, a person gives: a species offered, the ear tag.
        if (page->TikusyuOp->chosen() < 0)
            QVERIFY(WindowMouse::click(page->TikusyuOp->at(0)));
        if (form.inpTx[3]->text().isEmpty())
            QVERIFY(typeInto(form.inpTx[3], "1234"));
        const bool yes = !written.isEmpty();
        MsgBox::setResponder([yes](const MsgBox::Call&) { return yes ? MsgBox::Ok : MsgBox::Cancel; });
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        QCOMPARE(messageTexts().size(), 1);
        const QString question = messageTexts().at(0);
        QVERIFY2(question == (named.isEmpty() ? QString() : "次の値は書き直すと残りません: " + named.join("、") + "\n")
                                 + "修正しますか？",
                 qPrintable(question));
        if (!yes) {
            QCOMPARE(TestFixture::readBytes(karte(Key)), before);
            return;
        }
        QCOMPARE(TestFixture::readCp932(karte(Key)).at(1), written);
        QCOMPARE(TestFixture::readBytes(karte(Key)).right(episodes.size()), episodes);
    }

    // Every writer puts "'" between fields, so that a "’" stands inside the value that held it: the
    // coat colour before features holding one is told, shown in its box, and 登録実行 with the
    // features corrected writes it back and names nothing lost.
    void coatColourBeforeFeaturesHoldingAMarkIsKept()
    {
        MasterSetup::startAs("鳥取県");
        clearCharts();
        const QString values = "Main'成乳牛'''H28.4.12'雌'はなこ:1234567890''包''1234'黒白'";
        const QByteArray episodes = KotaiFixture::episodeBytes(1);
        writeKotaiLine(values + "額に’白斑'" + Key + "''R6.4.1''", episodes);
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfKey(*page, Key), 2));
        QCOMPARE(form.inpTx[4]->text(), QStringLiteral("黒白"));
        QVERIFY(typeInto(form.inpTx[0], "HAKUHAN"));
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        QCOMPARE(messageTexts(), QStringList{"修正しますか？"});
        QCOMPARE(TestFixture::readCp932(karte(Key)).at(1), values + "HAKUHAN'" + Key + "''R6.4.1''");
        QCOMPARE(TestFixture::readBytes(karte(Key)).right(episodes.size()), episodes);
    }

    // 登録実行 on the row of a chart whose episodes are damaged (cut short inside its last episode,
    // a byte that does not read, a line dropped; its header lines read, and its row shows as any
    // other) asks the mend's question, which names the damaged episode, what goes blank and the
    // copy kept; "キャンセル" leaves every byte; "OK" keeps the bytes beside the chart, mends it
    // and then writes its header lines from the registers. No message blames another window.
    void cutShortChartIsMendedByRegistering_data() { KarteFixture::mendRows(); }
    void cutShortChartIsMendedByRegistering()
    {
        QFETCH(QString, kind);
        MasterSetup::startAs("鳥取県");
        // The rows share the copy of the sample: each damages the sample's chart anew.
        const QString folder = SharedState::get().karteFolder();
        for (const QString& name : QDir(folder).entryList({Key + ".sxd.nolvari-kept-*"}))
            QFile::remove(folder + "/" + name);
        const KarteFixture::Damage d = KarteFixture::damaged(
            TestFixture::readCp932(TestFixture::sourceDir() + "/sample/Nolvari/H7/" + Key + ".sxd"), kind);
        TestFixture::writeBytes(karte(Key), d.bytes);
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(clickRowOfKey(page, Key));
        QCOMPARE(form.inpTx[2]->text(), QStringLiteral("はなこ"));
        form.inpTx[2]->setText("はなこ二世");
        cancelQuestions(true);
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        QCOMPARE(messageTexts().size(), 1);
        const QString question = messageTexts().at(0);
        QVERIFY2(question.contains(QStringLiteral("%1 行目").arg(d.line + 1))
                     && question.contains(QStringLiteral("壊れている病歴: %1 番目の病歴（").arg(d.sound + 1))
                     && question.contains(Key + ".sxd.nolvari-kept-") && question.endsWith("修正しますか？"),
                 qPrintable(question));
        QCOMPARE(TestFixture::readBytes(karte(Key)), d.bytes);

        cancelQuestions(false);
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        QCOMPARE(messageTexts().size(), 2);
        QVERIFY2(messageTexts().at(1).startsWith("カルテを直しました: " + Key + ".sxd"), qPrintable(messageTexts().at(1)));
        const QStringList kept = QDir(folder).entryList({Key + ".sxd.nolvari-kept-*"});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(TestFixture::readBytes(folder + "/" + kept.at(0)), d.bytes);
        const KarteScan scan = KarteScan::read(karte(Key));
        QVERIFY(scan.ok());
        QCOMPARE(scan.kotaiHantei(KarteKotaiCheck(QString(), QStringList())).kotai().Meigou, QStringLiteral("はなこ二世:1012345678"));
        QCOMPARE(scan.blockCount(), d.mended);
        QVERIFY2(!messageTexts().join('\n').contains("ほかの画面かほかのパソコン"), qPrintable(messageTexts().join('\n')));
    }

    // The sample chart written with CR line ends, its farmer line cut to three fields or its
    // animal line saved as UTF-8, every episode whole: 登録実行 on its row asks once, writes both
    // lines anew with the chart's own CR line ends in front of the episodes' bytes, and the chart
    // reads sound.
    void crChartWithAnUnreadableHeaderLineIsWrittenAnew_data()
    {
        QTest::addColumn<int>("damaged");   // the header line, from 0
        QTest::newRow("farmer line of three fields") << 0;
        QTest::newRow("animal line saved as UTF-8") << 1;
    }
    void crChartWithAnUnreadableHeaderLineIsWrittenAnew()
    {
        QFETCH(int, damaged);
        MasterSetup::startAs("鳥取県");
        QList<QByteArray> lines = TestFixture::readBytes(TestFixture::sourceDir() + "/sample/Nolvari/H7/" + Key + ".sxd").split('\n');
        lines.removeLast();
        for (QByteArray& line : lines)
            line.chop(1);
        const QByteArray episodes = lines.mid(2).join('\r') + '\r';
        if (damaged == 0)
            lines[0] = lines.at(0).left(lines.at(0).indexOf("'00010001'") + 1);
        else
            lines[1] = Cp932::decode(lines.at(1)).value().toUtf8();
        TestFixture::writeBytes(karte(Key), lines.mid(0, 2).join('\r') + '\r' + episodes);
        QVERIFY(!KarteScan::read(karte(Key)).ok());
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(clickRowOfKey(page, Key));
        QCOMPARE(form.inpTx[2]->text(), QStringLiteral("はなこ"));
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY2(messageTexts().at(0).startsWith("カルテが壊れています: " + Key + QStringLiteral(".sxd（%1 行目").arg(damaged + 1))
                     && messageTexts().at(0).endsWith("修正しますか？"),
                 qPrintable(messageTexts().at(0)));
        const KarteScan scan = KarteScan::read(karte(Key));
        QVERIFY2(scan.ok(), qPrintable(scan.errorText));
        QCOMPARE(scan.lineEnd(0).toByteArray(), QByteArray("\r"));
        QCOMPARE(scan.lineEnd(1).toByteArray(), QByteArray("\r"));
        const QByteArray written = TestFixture::readBytes(karte(Key));
        QVERIFY(written.endsWith(episodes));
        const QStringList header = Cp932::decode(written.left(written.size() - episodes.size())).value().split('\r');
        QCOMPARE(header.value(0), QStringLiteral("Main'東谷'山本 一郎'00010001'鳥取県中央市東谷1-2'''''''''''"));
        QVERIFY2(header.value(1).startsWith("Main'成乳牛'''H30.3.15'雌'はなこ:1012345678''包''1234'"), qPrintable(header.value(1)));
    }

    // At a farm site the dead and shipped list names a chart by its file: the mark reaches the row
    // of a chart whose animal line a "’" shifted, and the row is hidden with the dead animals.
    void deadMarkReachesTheRowOfAShiftedLine()
    {
        MasterSetup::startAs("茨城県", "IBF1A");
        clearCharts();
        TestFixture::writeBytes(karte(Key), Cp932::encode(KotaiFixture::noukaLine() + "\r\n"
                                                          + KarteFixture::oldKotaiLine(true) + "\r\n").value());
        writeChart("H7_00010001_5678_0", "5678");
        SharedState::get().DellInfoList = {Key + ",H5.1.2 [死亡]", ""};
        MasterForm form;
        KotaiPage* page = form.kotai;
        QVERIFY(chooseFarmer(page));
        QCOMPARE(column(*page, KotaiTable::Mimi).size(), 2);
        MsgBox::setResponder([](const MsgBox::Call& call) {
            return call.buttons == MsgBox::YesNoCancel ? MsgBox::No : MsgBox::Ok;
        });
        QVERIFY(WindowMouse::click(page->TourokuGd->at(5)));
        QCOMPARE(column(*page, KotaiTable::Mimi), QStringList{"5678"});
    }
    // A chart stored under its key with the extension in upper case (as the old file system kept
    // names) is the chart every road of the page takes by that key, as it takes one stored in
    // lower case: 登録実行 keeps the values of its animal line the page does not show and refuses
    // over a line changed elsewhere since, 削除 removes it (clicked, or by the typed tag),
    // 耳標番号変更 moves it with those values, CSV一括登録 writes it; none makes a second file
    // beside it.
    void everyRoadTakesTheChartOfItsKey_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("files");   // the folder afterwards
        QTest::addColumn<QString>("line");        // the animal line of the first file afterwards
        const QString other = "H7_00010001_5678_0.sxd";
        const QString renumbered = "H7_00010001_0123456789_0";
        const QString kept = "Main'成乳牛'a'b'H31.4.2'雌'はなこ二世'c'包'd'1234567890'黒白''" + Key10 + "'旧'R6.4.1'f'";
        for (const QString suffix : {".sxd", ".SXD"}) {
            const auto row = [&suffix](const char* road) -> QTestData& {
                return QTest::addRow("%s %s", road, qPrintable(suffix)) << QString(road) << suffix;
            };
            row("register") << QStringList{Key10 + suffix, other} << kept;
            row("register over a line changed elsewhere") << QStringList{Key10 + suffix, other} << ChangedElsewhere;
            row("delete the clicked row") << QStringList{other} << QString();
            row("delete by the typed tag") << QStringList{other} << QString();
            row("renumber") << QStringList{renumbered + ".sxd", other}
                            << "Main'成乳牛'a'b'H31.4.2'雌'はなこ'c'包'd'0123456789'黒白''" + renumbered + "'旧'R6.4.1'f'";
            row("bulk registration") << QStringList{Key10 + suffix, other} << kept;
        }
    }
    void everyRoadTakesTheChartOfItsKey()
    {
        QFETCH(QString, road);
        QFETCH(QString, suffix);
        QFETCH(QStringList, files);
        QFETCH(QString, line);
        MasterSetup::startAs(road == "bulk registration" ? "茨城県" : "鳥取県");
        clearCharts();
        const QString folder = SharedState::get().karteFolder();
        const QString file = folder + "/" + Key10 + suffix;
        const QByteArray episodes = KotaiFixture::episodeBytes(2);
        const auto writeLine = [&](const QString& kotaiLine) {
            const QByteArray bytes = Cp932::encode(KotaiFixture::noukaLine() + "\r\n" + kotaiLine + "\r\n").value() + episodes;
            TestFixture::writeBytes(file, bytes);
            return bytes;
        };
        writeLine("Main'成乳牛'a'b'H31.4.2'雌'はなこ'c'包'd'1234567890'黒白''" + Key10 + "'旧'R6.4.1'f'");
        writeChart("H7_00010001_5678_0", "5678");
        TestFixture::writeCp932(DataPath::file("exceldata") + "/animals.csv",
                                {"名号,耳標,生年月日,個体番号,責任開始日,毛色", "はなこ二世,1234567890,H31.4.2,,,"});
        MasterForm form;
        KotaiPage* page = form.kotai;
        answerDialogs(yamamoto, road == "renumber" ? "0123456789" : "animals.csv");
        QVERIFY(WindowMouse::click(page->TikuNameGd));
        QStringList keys = column(*page, KotaiTable::KarteKey);
        keys.sort();
        QCOMPARE(keys, (QStringList{Key10, "H7_00010001_5678_0"}));
        if (road != "delete by the typed tag" && road != "bulk registration")
            QVERIFY(WindowMouse::clickCell(page->KotaiGrid, rowOfKey(*page, Key10), 2));
        const QByteArray theirs = road.endsWith("elsewhere") ? writeLine(ChangedElsewhere) : QByteArray();
        MsgBox::clearLog();
        if (road.startsWith("register")) {
            QVERIFY(typeInto(form.inpTx[2], "はなこ二世"));
            QVERIFY(WindowMouse::click(page->TourokuGd->at(0)));
        } else if (road.startsWith("delete")) {
            if (road == "delete by the typed tag")
                QVERIFY(typeInto(form.inpTx[3], "1234567890"));
            QVERIFY(WindowMouse::click(page->TourokuGd->at(1)));
            QCOMPARE(lastMessage(), QStringLiteral("削除しました。"));
        } else {
            QVERIFY(WindowMouse::click(page->TourokuGd->at(road == "renumber" ? 2 : 6)));
        }
        QCOMPARE(QDir(folder).entryList({"*"}, QDir::Files, QDir::Name), files);
        if (!theirs.isEmpty()) {
            QVERIFY2(lastMessage().contains(Key10 + suffix), qPrintable(lastMessage()));
            QCOMPARE(TestFixture::readBytes(file), theirs);
        } else if (!line.isEmpty()) {
            const QString written = folder + "/" + files.at(0);
            QCOMPARE(TestFixture::readCp932(written).at(1), line);
            QCOMPARE(TestFixture::readBytes(written).right(episodes.size()), episodes);
        }
        QCOMPARE(page->ToridasiList, files);
    }
};

NOLVARI_TEST(KotaiPageTest)
#include "KotaiPageTest.moc"
