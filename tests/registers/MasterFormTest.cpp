/*
 * Drives the master register window by setting its boxes and calling its click handlers directly,
 * then checks the window's state, the logged messages and the files in the set folder. Each test
 * works on its own data root, chosen before it runs and put back after it, and names the
 * prefecture before building the form, since the form is laid out for it. Farmers, phrases and
 * drug names reach their files as soon as they are registered; districts and settings are written
 * when CmdGd_Click(2) leaves the window, so their files are read after that. Dialogs are answered
 * by a handler given to ModalHost beforehand.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "MasterSetup.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/ValueReader.h"

#include "ui/chart/NewInputForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/registers/KotaiPage.h"
#include "ui/registers/KusuriPage.h"
#include "ui/registers/MasterForm.h"
#include "ui/registers/NoukaPage.h"
#include "ui/registers/SonotaPage.h"
#include "ui/registers/TeireiPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

// The temporary folder is a member, so the sample copies of all the tests lie side by side in it
// and are removed when the test object goes.
class MasterFormTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The data root in force before the current test, held from init to cleanup.
    QString previousRoot;


    // Gives the texts from top to bottom, so one comparison checks the content, order and length
    // of a list; an empty list gives an empty result.
    static QStringList listItems(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    }

    // The farmer page's boxes: name, code, address, call-up initial, branch office, area number,
    // association number and the two parts of the district code.
    static void typeFarmer(MasterForm& form, const QStringList& values)
    {
        // Indexes into the form's inpTx, in the order the values are given. All nine values must
        // be there, with "" for an empty box. The stored line has another order: 南町出張所, 04, 105,
        // 30, 1 are written as 105,南町出張所,04,30-1.
        const int boxes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14};
        for (int i = 0; i < 9; ++i)
            form.inpTx[boxes[i]]->setText(values.at(i));
    }

private slots:
    // Runs before each test function and each data row. The old root must be read before setRoot
    // replaces it, or cleanup would have nothing to return to.
    void init()
    {
        TestFixture::resetGlobals();
        previousRoot = DataPath::root();
        // The folder is named after the test function alone, so the rows of prefectureVariants
        // share one name.
        DataPath::setRoot(TestFixture::copySample(dir.path() + "/" + QTest::currentTestFunction()));
    }
    // Qt Test calls this even when a check has failed, so the root of a failed test does not leak
    // into the next one.
    void cleanup()
    {
        DataPath::setRoot(previousRoot);
    }

    // Checks what the constructor alone sets up: the page chosen, the lists and boxes filled from
    // the sample files, and the options chosen at the start.
    void opensOnTheAnimalPageWithTheSettingsShown()
    {
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        QCOMPARE(form.currentPage(), 1);
        QVERIFY(form.SentakuGd->at(1)->font().bold());
        // isHidden asks whether the frame itself was hidden, so the answer does not depend on the
        // window being on screen, as isVisible would.
        QVERIFY(!form.WakuFrame[1]->isHidden());
        QVERIFY(form.WakuFrame[0]->isHidden());
        // The district page and the farmer page each have their own list, and both must be filled
        // from the same three districts.
        QCOMPARE(listItems(form.TikuList0), (QStringList{"東谷", "西原", "北浜"}));
        QCOMPARE(form.nouka->TikuList1->count(), 3);
        QCOMPARE(form.sonota->J_InpTx[0]->text(), QStringLiteral("佐藤 誠"));
        QCOMPARE(form.sonota->J_InpTx[6]->text(), QStringLiteral("1000"));
        QVERIFY(!form.SentakuGd->at(8)->isHidden());
        QCOMPARE(form.teirei->currentClass(), 0);
        QVERIFY(form.kotai->TikusyuOp->at(0)->isChecked());
        QCOMPARE(form.kotai->SeibetuOp->chosenCaption(), QStringLiteral("雌"));
        QCOMPARE(form.kotai->HokenOp->chosenCaption(), QStringLiteral("包"));
        QVERIFY(form.kusuri->KusuriNameOp[0]->isChecked());
    }

    // The heading and the box go together: 名号:個体番号 stands in the rows where the box for inpTx[1]
    // shows, and plain 名号 where it is hidden. Only 茨城県 has the CSV controls.
    void prefectureVariants_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("species");
        QTest::addColumn<bool>("kotaiBox");
        QTest::addColumn<bool>("csv");
        QTest::newRow("宮崎県") << "宮崎県" << "名号:個体番号" << 7 << true << false;
        QTest::newRow("群馬県") << "群馬県" << "名号:個体番号" << 16 << true << false;
        QTest::newRow("沖縄県") << "沖縄県" << "名号:個体番号" << 7 << true << false;
        QTest::newRow("佐賀県") << "佐賀県" << "名号" << 7 << false << false;
        QTest::newRow("茨城県") << "茨城県" << "名号:個体番号" << 6 << true << true;
        QTest::newRow("鹿児島県") << "鹿児島県" << "名号" << 16 << false << false;
    }
    // Builds the form once for each prefecture and compares the parts that differ. What the table
    // has no column for is worked out from the prefecture's name in the last three checks.
    void prefectureVariants()
    {
        QFETCH(QString, ken);
        QFETCH(QString, heading);
        QFETCH(int, species);
        QFETCH(bool, kotaiBox);
        QFETCH(bool, csv);
        MasterSetup::startAs(ken);
        MasterForm form;
        KotaiPage* page = form.kotai;
        QCOMPARE(page->KotaiGrid->textMatrix(0, 5), heading);
        // All sixteen species options exist for every prefecture and the unused ones are hidden,
        // so the ones not hidden are counted: 6 for 茨城県, 16 for 群馬県.
        int shown = 0;
        for (int i = 0; i < 16; ++i)
            shown += page->TikusyuOp->at(i)->isHidden() ? 0 : 1;
        QCOMPARE(shown, species);
        QCOMPARE(!form.inpTx[1]->isHidden(), kotaiBox);
        QCOMPARE(!page->TourokuGd->at(6)->isHidden(), csv);
        QCOMPARE(!page->IbaragiSortCh->isHidden(), csv);
        // Row 0 is the heading, so 8001 rows leave 8000 for animals and 5001 leave 5000.
        QCOMPARE(page->KotaiGrid->rows(), csv ? 8001 : 5001);
        QCOMPARE(form.sonota->J_InpTx[0]->isReadOnly(), ken == "茨城県");
        QCOMPARE(form.nouka->TikuAGd[7]->text(), ken == "宮崎県" ? QStringLiteral("[区分]") : QStringLiteral("[組合番号]"));
        QCOMPARE(page->InpGd[8]->text(), ken == "鹿児島県" ? QStringLiteral("[個体番号]") : QStringLiteral("[耳標番号]"));
    }

    // Menu entry 6 opens a dialog rather than a page, so the page chosen before it, 3, must still
    // be the current and bold one afterwards.
    void templatePageOpensTheEditorInTemplateMode()
    {
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        form.SentakuGd_Click(3);
        // Turns true only inside the handler, so the check fails as well if no dialog opens or
        // another kind of dialog does.
        bool hinagata = false;
        // Has to be set before the click, because the dialog is run within it. The handler looks
        // at the editor's model while the dialog still exists and returns 0 as its result.
        ModalHost::setHandler([&hinagata](QDialog& dialog) {
            if (auto* editor = qobject_cast<NewInputForm*>(&dialog))
                hinagata = editor->model().Set.Hinagata && !editor->model().readOk();
            return 0;
        });
        form.SentakuGd_Click(6);
        QVERIFY(hinagata);
        QCOMPARE(SharedState::get().Hand.KarteHinagataMode, 1);
        QCOMPARE(form.currentPage(), 3);
        QVERIFY(form.SentakuGd->at(3)->font().bold());
    }

    void districtAndFarmerRegisteredFromTheWindow()
    {
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        form.SentakuGd_Click(2);
        QVERIFY(!form.WakuFrame[2]->isHidden());
        // The blanks around the name must not reach the list, which is to hold 南町.
        form.TikuInpTx->setText(" 南町 ");
        form.CmdGd_Click(0);
        // A second click must not add the district again: three sample districts and one new one
        // make 4.
        form.CmdGd_Click(0);
        QCOMPARE(listItems(form.TikuList0).last(), QStringLiteral("南町"));
        QCOMPARE(form.TikuList0->count(), 4);
        QCOMPARE(listItems(form.nouka->TikuList1), listItems(form.TikuList0));

        form.SentakuGd_Click(0);
        // Row 3 is the district just added, the fourth in the list, so the farmer goes into a
        // district that is not yet in TikuName.ini.
        form.nouka->TikuList1->setCurrentRow(3);
        typeFarmer(form, {"川口 太郎", "00040001", "中央市南町3", "か", "南町出張所", "04", "105", "30", "1"});
        form.nouka->TikuGd_Click(1);
        QVERIFY(MsgBox::log().isEmpty());
        // Read while the window is still open, which shows that registering a farmer writes the
        // file without waiting for the window to be left.
        const QStringList register_ = TestFixture::readCp932(DataPath::file("set\\NameCode.ini"));
        QCOMPARE(register_.size(), 5);
        QCOMPARE(register_.last(), QStringLiteral("南町,川口 太郎,00040001,中央市南町3,か,105,南町出張所,04,30-1,,"));
        QCOMPARE(form.nouka->NameGrid->textMatrix(1, 1), QStringLiteral("川口 太郎"));

        form.CmdGd_Click(2);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\TikuName.ini")), (QStringList{"東谷", "西原", "北浜", "南町"}));
    }

    // Another machine writes the registers while the window is open. The farmer registered here
    // joins the farmer it added to the register, and the grid shows both; leaving the window keeps
    // its change of a file the window did not change, and refuses, naming the file, to write a
    // file changed on both sides, which keeps the other change.
    void registersChangedElsewhereWhileTheWindowIsOpen()
    {
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        const QString nameCode = DataPath::file("set\\NameCode.ini");
        const QString other = QStringLiteral("東谷,別の 組合員,00010009,鳥取県中央市東谷9,へ,109,東谷出張所,01,-,,");
        // Written after the form was built, so the form's own copy of the register lacks this
        // line. Registering from that copy alone would lose it.
        TestFixture::writeCp932(nameCode, TestFixture::readCp932(nameCode) << other);
        const QStringList tiku{"東谷", "西原", "北浜", "ほかで追加"};
        TestFixture::writeCp932(DataPath::file("set\\TikuName.ini"), tiku);
        const QStringList doctor{"ほかで登録 医師", "9999"};
        TestFixture::writeCp932(DataPath::file("set\\DoctorName.ini"), doctor);

        form.SentakuGd_Click(0);
        form.nouka->TikuList1->setCurrentRow(0);
        // The two empty values at the end are the parts of the district code; the line then holds
        // a bare "-" in their place.
        typeFarmer(form, {"川口 太郎", "00010010", "中央市東谷3", "か", "東谷出張所", "01", "110", "", ""});
        form.nouka->TikuGd_Click(1);
        QVERIFY(MsgBox::log().isEmpty());
        const QStringList register_ = TestFixture::readCp932(nameCode);
        QVERIFY(register_.contains(other));
        QCOMPARE(register_.last(), QStringLiteral("東谷,川口 太郎,00010010,中央市東谷3,か,110,東谷出張所,01,-,,"));
        // Starts at row 1 to pass over the heading. The other machine's farmer must be listed
        // although it was not there when the window opened.
        QStringList listed;
        for (int r = 1; r < form.nouka->NameGrid->rows(); ++r)
            listed << form.nouka->NameGrid->textMatrix(r, 1);
        QVERIFY(listed.contains("別の 組合員") && listed.contains("川口 太郎"));

        // The doctor's name is now changed on both sides, while the district list was changed only
        // by the other machine. Leaving must therefore report the first file and pass over the
        // second without a word.
        form.sonota->J_InpTx[0]->setText("佐藤 誠二");
        form.CmdGd_Click(2);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\TikuName.ini")), tiku);
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\DoctorName.ini")), doctor);
        QCOMPARE(TestFixture::readCp932(nameCode), register_);
        // One message in all, and the window was still accepted: a file changed on both sides is
        // reported but does not keep the window open.
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY2(MsgBox::log().last().text.contains("DoctorName.ini") && !MsgBox::log().last().text.contains("TikuName.ini"),
                 qPrintable(MsgBox::log().last().text));
    }

    // A register replaced by a folder is named when the window reads it, and nothing is written
    // in its place.
    void registerThatIsAFolderIsNamed()
    {
        MasterSetup::startAs("鳥取県");
        const QString nameCode = DataPath::file("set\\NameCode.ini");
        QVERIFY(QFile::remove(nameCode));
        // The folder inside makes the one named NameCode.ini non-empty, so it could not be taken
        // away by a plain removal of an empty folder.
        QVERIFY(QDir().mkpath(nameCode + "/inside"));
        MasterForm form;
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY2(MsgBox::log().first().text.contains("NameCode.ini") && MsgBox::log().first().text.contains("フォルダです"),
                 qPrintable(MsgBox::log().first().text));
        form.CmdGd_Click(2);
        QVERIFY(QFileInfo(nameCode).isDir());
    }

    // Two ways in which a farmer is not registered: without a district nothing happens and no
    // message comes; with one, a forbidden character gives a message. The file must have the same
    // bytes after both.
    void farmerRegisterRefusals()
    {
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        const QByteArray before = TestFixture::readBytes(DataPath::file("set\\NameCode.ini"));
        form.inpTx[6]->setText("山本");
        form.inpTx[7]->setText("00010001");
        form.nouka->TikuGd_Click(1);
        QVERIFY(MsgBox::log().isEmpty()); // no district chosen
        form.nouka->TikuList1->setCurrentRow(0);
        // This box is not among the farmer page's own, 6 to 14, yet its "'" stops the farmer from
        // being registered.
        form.inpTx[2]->setText("ハナ'");
        form.nouka->TikuGd_Click(1);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("' は使えません。"));
        QCOMPARE(TestFixture::readBytes(DataPath::file("set\\NameCode.ini")), before);
    }

    void districtClickListsItsFarmersAndRowClickFillsTheBoxes()
    {
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        form.nouka->TikuList1->setCurrentRow(0);
        form.nouka->TikuList_Click();
        // The heading and the two farmers of 東谷.
        QCOMPARE(form.nouka->NameGrid->rows(), 3);
        QCOMPARE(form.nouka->NameGrid->textMatrix(1, 1), QStringLiteral("山本 一郎"));
        // Row 1 is the first farmer. The district code is stored as 12-3 and split at the click,
        // with 12 going to box 13 and 3 to box 14.
        form.nouka->NameGrid_Click(1, 1);
        QCOMPARE(form.inpTx[7]->text(), QStringLiteral("00010001"));
        QCOMPARE(form.inpTx[13]->text(), QStringLiteral("12"));
        QCOMPARE(form.inpTx[14]->text(), QStringLiteral("3"));
        form.inpTx_Enter(MasterBox::Jyusyo);
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\NameCode.ini")).first(),
                 QStringLiteral("東谷,山本 一郎,00010001,鳥取県中央市東谷1-2,や,101,東谷出張所,01,12-3,,"));
    }

    // A double quote cannot be read back from a settings file ('"佐藤", 誠' would read as two
    // values): leaving the window refuses it with nothing written, and the name without it
    // reads back whole.
    void quoteInASettingsBoxIsRefused()
    {
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        const QByteArray before = TestFixture::readBytes(DataPath::file("set\\DoctorName.ini"));
        // Another page is chosen first, so that the check on currentPage below shows the refusal
        // bringing up the page that holds the bad box.
        form.SentakuGd_Click(0);
        form.sonota->J_InpTx[0]->setText("\"佐藤\", 誠");
        form.CmdGd_Click(2);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("医師名に「\"」は使えません。"));
        QVERIFY(form.result() != int(QDialog::Accepted));
        QCOMPARE(form.currentPage(), int(form.WakuFrame.indexOf(form.sonota)));
        QCOMPARE(TestFixture::readBytes(DataPath::file("set\\DoctorName.ini")), before);
        form.sonota->J_InpTx[0]->setText("佐藤, 誠");
        // The doctor's name is good by now, but the quote in this other box still stops the
        // saving, and DoctorName.ini must keep its old bytes: one refused value holds back the
        // others.
        form.sonota->KaribanTx->setText("9\"000");
        form.CmdGd_Click(2);
        QVERIFY(form.result() != int(QDialog::Accepted));
        QCOMPARE(TestFixture::readBytes(DataPath::file("set\\DoctorName.ini")), before);
        form.sonota->KaribanTx->setText("9000");
        form.CmdGd_Click(2);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // Read back as values, not as lines, so the comma in the name shows whether it was taken
        // for a separator.
        QCOMPARE(ValueReader::readFile(DataPath::file("set\\DoctorName.ini")).mid(0, 2),
                 (QStringList{"佐藤, 誠", "1234"}));
    }

    // Several settings are changed before a single leave, and each must arrive in its own file.
    void settingsPageValuesAreSavedOnLeaving()
    {
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        SonotaPage* page = form.sonota;
        // The address holds a comma, so it is stored between double quotes and reads back as one
        // value.
        page->J_InpTx[5]->setText("本町2-5, 佐藤家畜診療所");
        page->SpCh->setChecked(true);
        page->K_InpTx[1]->setText(" 昨夜から食欲がない ");
        page->KT_CmdGd_Click(1);
        page->K_InpTx[1]->setText("咳");
        page->KT_CmdGd_Click(1);
        // Command 2 with this cause in the box empties the box, and after leaving Genin.ini holds
        // 分娩 alone.
        page->K_InpTx[2]->setText("飼養管理");
        page->KS_CmdGd_Click(2);
        QCOMPARE(page->K_InpTx[2]->text(), QString());
        form.CmdGd_Click(2);
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\DocAd.ini")), (QStringList{"\"本町2-5, 佐藤家畜診療所\""}));
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\InpSpt.ini")), (QStringList{"1", "1000"}));
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\Rinkoku.ini")).last(), QStringLiteral("咳"));
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\Rinkoku.ini")).size(), 3);
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\Genin.ini")), (QStringList{"分娩"}));
        // The limit is also kept in the shared state as a number, which must agree with the 1000
        // in the file.
        QCOMPARE(SharedState::get().TensuAlarmLimit, 1000.0);
    }

    // Takes one phrase through its life with the page's commands: 1 adds, 3 changes the selected
    // row and 2 deletes it. The file is read after each step, as each is stored at once.
    void phrasesAddChangeDelete()
    {
        MasterSetup::startAs("茨城県");
        MasterForm form;
        TeireiPage* page = form.teirei;
        QVERIFY(!page->BunruiOp[19]->isHidden());
        page->BunruiOp_Click(19);
        // The line break must be dropped, since a phrase takes one line of the file: the two typed
        // lines are stored as 急死確認.
        page->TeireiTx->setPlainText("急死\n確認");
        page->TeireiGd_Click(1);
        page->TeireiTx->setPlainText("a'b");
        page->TeireiGd_Click(1);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral(" ' は使用できません。"));
        // The classes count from 0 and the files from 1, so class 19 is kept in Teirei20.ini.
        const QString file = DataPath::file("set\\Teirei20.ini");
        QCOMPARE(TestFixture::readCp932(file), (QStringList{"急死確認"}));
        page->TeireiGd_Click(3); // no row selected: nothing
        page->KouhoGrid_Click(1, 1);
        QVERIFY(page->rowSelected());
        page->TeireiTx->setPlainText("出荷");
        page->TeireiGd_Click(3);
        QCOMPARE(TestFixture::readCp932(file), (QStringList{"出荷"}));
        page->TeireiGd_Click(2);
        QCOMPARE(TestFixture::readBytes(file), QByteArray());
        // Choosing the class again lists its phrases anew; the one row left is the heading.
        page->BunruiOp_Click(19);
        QCOMPARE(page->KouhoGrid->rows(), 1);
    }

    void drugNamesRegisteredThroughTheNameDialog()
    {
        MasterSetup::startAs("鳥取県");
        // Set before the form is built, which fills its grid from this table. The empty last entry
        // makes no row: the heading and two drugs give 3.
        SharedState::get().Tables.YakkaCodeTable = {"注射'ビタミン注'10mL1管'*'120'''", "注射'ペニシリン'1V'*'300'''", ""};
        MasterForm form;
        KusuriPage* page = form.kusuri;
        QCOMPARE(page->DataGrid->rows(), 3);
        QCOMPARE(page->DataGrid->textMatrix(2, 1), QStringLiteral("ペニシリン"));
        // Plays the user inside the dialog: the first name is refused and leaves the dialog in
        // use, the second is accepted with its blanks trimmed.
        ModalHost::setHandler([](QDialog& dialog) {
            auto* box = dialog.findChild<QLineEdit*>();
            box->setText("ペニ'");
            dialog.findChild<LabelButtonArray*>()->at(1)->click();
            // QCOMPARE leaves its function with a plain return when it fails, which a lambda that
            // returns an int cannot have, so it stands in an inner one that returns nothing.
            [&] { QCOMPARE(MsgBox::log().last().text, QStringLiteral(" ' は使用できません。")); }();
            box->setText(" ペニ ");
            dialog.findChild<LabelButtonArray*>()->at(1)->click();
            return dialog.result();
        });
        page->DataGrid_Click(2, 1);
        QCOMPARE(page->DataGrid->textMatrix(2, 5), QStringLiteral("ペニ"));
        // The line is made from the drug's own entry: 注射 is shortened to 注, the name and the pack
        // 1V are joined by ：, and the registered name follows the last "'".
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\TourokuNameC.ini")), (QStringList{"注'ペニシリン：1V'ペニ"}));
        ModalHost::setHandler([](QDialog&) { return 0; });
        page->DataGrid_Click(0, 1); // heading row: no dialog, nothing written
    }

    // A registered-name file that does not decode is reported with its line when the category
    // shows, and a click on a drug neither opens the name dialog nor rewrites the file.
    void unreadableDrugNameFileIsNeverSavedOver()
    {
        MasterSetup::startAs("鳥取県");
        SharedState::get().Tables.YakkaCodeTable = {"注射'ペニシリン'1V'*'300'''", ""};
        const QByteArray broken("\x92\x8d'\x83\x79\x83\x6a\x83\x56\x83\x8a\x83\x93\x81\x46\x31V'\x83\x79\x83\x6a\r\n\x80\r\n");
        // Written as raw bytes, since a text writer could not produce a file that fails to decode.
        // The fault is in the second line, the number the message must give.
        const QString path = TestFixture::writeBytes(DataPath::file("set\\TourokuNameC.ini"), broken);
        MasterForm form;
        QVERIFY2(MsgBox::log().size() == 1 && MsgBox::log().first().text.contains("TourokuNameC.ini（2 行目"),
                 qPrintable(MsgBox::log().isEmpty() ? QString() : MsgBox::log().first().text));
        bool opened = false;
        // Only records that a dialog was opened, so the check after the click can show that none
        // was.
        ModalHost::setHandler([&opened](QDialog&) { opened = true; return 0; });
        form.kusuri->DataGrid_Click(1, 1);
        QVERIFY(!opened);
        QCOMPARE(TestFixture::readBytes(path), broken);
    }
};

NOLVARI_TEST(MasterFormTest)
#include "MasterFormTest.moc"
