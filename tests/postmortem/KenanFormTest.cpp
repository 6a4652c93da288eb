/*
 * Drives the certificate window with simulated mouse clicks and checks its boxes, its messages,
 * the files it writes and the printed PDF. Each test works in a temporary data root holding the
 * sample, and the chart and episode must be in SharedState before a KenanForm is built, because
 * the form fills itself from there. Dialogs opened by a click are answered by the handler last
 * given to ModalHost, and printers come from the factory given to PrintDeviceSource. Both have to
 * be installed before the click that needs them. The last test takes the whole path from the main
 * window to the paper and back.
 */
#include "FailingPrintDevice.h"
#include "MessageLog.h"
#include "PdfWords.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/common/FileStamp.h"
#include "core/postmortem/KenanFile.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/HozonMojiCheck.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/QtPrintDevice.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/postmortem/KenanForm.h"
#include "ui/postmortem/KenanKouhoForm.h"
#include "ui/shell/MainForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

// The certificate window on a copy of the sample installation (鳥取県), driven with the mouse.
class KenanFormTest : public QObject
{
    Q_OBJECT

    static const QString Chart;
    // Written by the handler of pickDates and read by pickers(). The form has put NenGappiMode
    // back to 0 by the time the click returns, so the value has to be caught while the dialog is
    // open.
    static inline int pickerMode = 0;  // NenGappiMode while the date picker is open

    // Does by hand what choosing an episode in the main window does in the last test.
    // CurrentEpisode is the key by which the form looks up the episode in the chart, so call this
    // before constructing the form.
    static void openEpisode(const QString& byoName, const QString& syosinDate)
    {
        SharedState& s = SharedState::get();
        s.setKen("鳥取県");
        s.KarteNendo = "7";
        s.TwipPerMm = 56.7f;
        s.CurrentKarteFile = Chart;
        s.CurrentEpisode.ByoName = byoName;
        s.CurrentEpisode.SyosinDate = syosinDate;
    }

    // The date picker answers with the digits given and "OK" (or "閉る" with ok false).
    static void pickDates(const QStringList& digits, bool ok = true)
    {
        // The digits and ok are captured by copy because the handler runs later, when a click
        // opens the dialog and this call has long returned. A dialog of another type gets 0 and is
        // left untouched.
        ModalHost::setHandler([digits, ok](QDialog& dialog) {
            auto* picker = qobject_cast<NenGappiForm*>(&dialog);
            if (!picker)
                return 0;
            pickerMode = SharedState::get().Hand.NenGappiMode;
            // An empty entry skips its group, which keeps what the picker opened with. That is how
            // a test changes the month and nothing else.
            for (int g = 0; g < digits.size(); ++g)
                if (!digits.at(g).isEmpty())
                    picker->DigitGd_Click(NenGappiForm::Group(g), digits.at(g));
            picker->Label1_Click(ok ? 1 : 0);
            return 1;
        });
    }

    // Accepts a difference of up to 1 mm on each axis. A word absent from the PDF is given the
    // place (-100, -100), far from every expected one, so it fails in the same way and the warning
    // shows that place.
    static bool near(const QMap<QString, QPointF>& words, const QString& word, double x, double y)
    {
        const QPointF at = words.value(word, QPointF(-100, -100));
        if (qAbs(at.x() - x) <= 1.0 && qAbs(at.y() - y) <= 1.0)
            return true;
        qWarning("%s at (%.2f, %.2f), expected (%.2f, %.2f)", qPrintable(word), at.x(), at.y(), x, y);
        return false;
    }

private slots:
    // Qt Test calls init before each test function and before each data row, so state left in the
    // globals by one does not decide the next.
    void init() { TestFixture::resetGlobals(); }

    void opensFilledFromTheEpisode()
    {
        TempDataRoot root;
        root.useSample();
        openEpisode("第四胃変位", "7.4.3");
        KenanForm form;
        QVERIFY(form.ok());
        QCOMPARE(form.InfoGd[0]->text(), QStringLiteral("東谷：山本 一郎：00010001"));
        QCOMPARE(form.InfoGd[2]->text(), QStringLiteral("第四胃変位：0421"));
        QCOMPARE(form.K_InpText[2]->text(), QStringLiteral("1012345678"));
        QCOMPARE(form.K_InpText[5]->text(), QStringLiteral("30.3.15"));
        QCOMPARE(form.K_InpText[11]->text(), QStringLiteral("7.4.12"));
        QVERIFY(form.SihaiOp[0]->isChecked() && form.BunruiOp[0]->isChecked());
        QCOMPARE(form.MaiTx->text(), QStringLiteral("4"));
        // Opening alone must not write: until something is saved, not even the kdata folder
        // appears.
        QVERIFY(!QFileInfo::exists(root.path() + "/kdata"));
    }

    // Three refusals: a chart file that cannot be read, an empty chart name, and an unreadable
    // chart that does have a saved certificate. Where there is a file name, the message has to
    // contain it.
    void refusesAChartThatDoesNotRead()
    {
        TempDataRoot root;
        root.useSample();
        openEpisode("a", "b");
        SharedState::get().CurrentKarteFile = "H7_00019999_1_0.sxd";
        QVERIFY(!KenanForm::open(nullptr));
        QVERIFY2(lastMessage().contains("H7_00019999_1_0.sxd"), qPrintable(lastMessage()));
        SharedState::get().CurrentKarteFile.clear();
        QVERIFY(!KenanForm::open(nullptr));
        QVERIFY(!QFileInfo::exists(root.path() + "/kdata"));
        // A saved certificate of a chart that does not read is not opened either.
        QString error;
        FileStamp stamp;
        QVERIFY(KenanFile::save("H7_00019999_1_0.sxd", KenanData(), stamp, &error));
        SharedState::get().CurrentKarteFile = "H7_00019999_1_0.sxd";
        // An earlier refusal named the same file. Without clearing the log, lastMessage() could
        // match that old text and hide a refusal that said nothing.
        MsgBox::clearLog();
        QVERIFY(!KenanForm::open(nullptr));
        QVERIFY2(lastMessage().contains("H7_00019999_1_0.sxd"), qPrintable(lastMessage()));
    }

    // The print checks in order, each putting the focus in its empty box; a sheet count that is
    // not 1 to 32767 is refused before anything is saved.
    void printChecks()
    {
        TempDataRoot root;
        root.useSample();
        openEpisode("第四胃変位", "7.4.3");
        KenanForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        // The form opens with 4 sheets, so the box is emptied to have year, date and count all
        // missing at the first click. Filling one box per step then shows the order of the checks
        // by which message comes next.
        form.MaiTx->clear();
        WindowMouse::click(form.CmdGd->at(10));
        QCOMPARE(lastMessage(), QStringLiteral("年度を入力してください。"));
        QCOMPARE(QApplication::focusWidget(), form.K_InpText[0]);
        form.K_InpText[0]->setText("7");
        WindowMouse::click(form.CmdGd->at(10));
        QCOMPARE(lastMessage(), QStringLiteral("日付を入力してください。"));
        QCOMPARE(QApplication::focusWidget(), form.K_InpText[7]);
        form.K_InpText[7]->setText("7.9.20");
        WindowMouse::click(form.CmdGd->at(10));
        QCOMPARE(lastMessage(), QStringLiteral("枚数を入力してください。"));
        QCOMPARE(QApplication::focusWidget(), form.MaiTx);
        // The two refused counts get different messages: 0.4 is treated as no number at all, while
        // 40000 is a number beyond 32767. Year and date are already accepted here, so the missing
        // file afterwards proves that the count is checked before the save.
        form.MaiTx->setText("0.4");
        WindowMouse::click(form.CmdGd->at(10));
        QCOMPARE(lastMessage(), QStringLiteral("枚数には数値を入力してください。"));
        form.MaiTx->setText("40000");
        WindowMouse::click(form.CmdGd->at(10));
        QCOMPARE(lastMessage(), QStringLiteral("枚数は1～32767で入力してください。"));
        QVERIFY(!KenanFile::exists(Chart));
        // Closing with an empty count remembers nothing in KenanMaiKioku, and the next form falls
        // back to 4 instead of showing an empty box.
        form.MaiTx->clear();
        WindowMouse::click(form.CmdGd->at(0));
        QCOMPARE(SharedState::get().Hand.KenanMaiKioku, QString());
        KenanForm again;
        QCOMPARE(again.MaiTx->text(), QStringLiteral("4"));
    }

    // A certificate that cannot be saved is not printed; a printer failure is reported in place
    // of "印刷終了".
    void printFailures()
    {
        TempDataRoot root;
        root.useSample();
        openEpisode("第四胃変位", "7.4.3");
        int opened = 0;
        // The factory is called when printing opens a device, so the counter tells whether
        // printing was reached at all. It refers to a local variable, so this factory must not be
        // called after the test has returned.
        PrintDeviceSource::setFactory([&opened](const QString&) {
            ++opened;
            return std::make_shared<FailingPrintDevice>();
        });
        KenanForm form;
        form.K_InpText[0]->setText("7");
        form.K_InpText[7]->setText("7.9.20");
        // The failure is armed for one write only. The first click fails in the save and opens no
        // device. The second click saves normally, opens the device once and reports its failure,
        // and the certificate stays saved although nothing was printed.
        TextFile::failNextWriteAfterBytes(10);
        WindowMouse::click(form.CmdGd->at(10));
        QVERIFY2(lastMessage().contains(".kdt"), qPrintable(lastMessage()));
        QCOMPARE(opened, 0);
        WindowMouse::click(form.CmdGd->at(10));
        QCOMPARE(opened, 1);
        QCOMPARE(lastMessage(), FailingPrintDevice::failureText());
        QVERIFY(KenanFile::exists(Chart));
    }

    // "閉る" keeps nothing typed since the last save: a new certificate writes no file, a saved
    // one opens again as saved.
    void closeDiscardsEdits()
    {
        TempDataRoot root;
        root.useSample();
        openEpisode("第四胃変位", "7.4.3");
        {
            KenanForm form;
            form.K_InpText[0]->setText("7");
            WindowMouse::click(form.CmdGd->at(0));
        }
        QVERIFY(!KenanFile::exists(Chart));
        {
            KenanForm form;
            QCOMPARE(form.K_InpText[0]->text(), QString());
            form.K_InpText[0]->setText("7");
            WindowMouse::click(form.CmdGd->at(12));
            QCOMPARE(lastMessage(), QStringLiteral("保存しました。"));
            // One box, one text and one option are changed after the save, so each kind of control
            // is checked for edits that leak into the file. Reopened, they must show 7, nothing,
            // and the first option again.
            form.K_InpText[0]->setText("8");
            form.InfoTx[2]->setPlainText("書きかけ");
            form.SihaiOp[1]->setChecked(true);
            WindowMouse::click(form.CmdGd->at(0));
        }
        KenanForm again;
        QCOMPARE(again.K_InpText[0]->text(), QStringLiteral("7"));
        QCOMPARE(again.InfoTx[2]->toPlainText(), QString());
        QVERIFY(again.SihaiOp[0]->isChecked());
    }

    // A character the certificate's code page cannot hold is named with its box, on 保存 and on
    // 印刷 alike; nothing is written and the box keeps its text.
    void unstorableCharacterIsNamed_data()
    {
        // The command is an index into CmdGd, the box is the object name given to findChild, and
        // the caption is what the message must call that box.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::newRow("保存, 稟告") << 12 << "InfoTx0" << "稟告";
        QTest::newRow("印刷, 現症経過") << 10 << "InfoTx2" << "現症経過";
        QTest::newRow("保存, 名号又は耳標") << 12 << "K_InpText6" << "名号又は耳標";
    }
    void unstorableCharacterIsNamed()
    {
        QFETCH(int, command);
        QFETCH(QString, box);
        QFETCH(QString, caption);
        TempDataRoot root;
        root.useSample();
        openEpisode("第四胃変位", "7.4.3");
        KenanForm form;
        // Year and date are filled because the 印刷 row would otherwise stop at its own checks for
        // empty boxes and never reach the check of the characters.
        form.K_InpText[0]->setText("7");
        form.K_InpText[7]->setText("7.4.10");
        QWidget* text = form.findChild<QWidget*>(box);
        QVERIFY(text);
        WindowMouse::click(text);
        // Sent as a key event carrying text, so one call types into a line edit and a multi-line
        // edit alike. The character takes two QChar units, and the message has to show it whole,
        // not half of the pair.
        QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QStringLiteral("😀"), Qt::NoModifier);
        WindowMouse::click(form.CmdGd->at(command));
        QCOMPARE(lastMessage(), caption + QStringLiteral("の「😀」は保存できない文字です。"));
        QVERIFY(!KenanFile::exists(Chart));
        QVERIFY(HozonMojiCheck::text(text).contains(QStringLiteral("😀")));
        QCOMPARE(QApplication::focusWidget(), text);
    }

    void pickers()
    {
        TempDataRoot root;
        root.useSample();
        openEpisode("第四胃変位", "7.4.3");
        KenanForm form;
        // One entry per digit group: 0 and 7 for the year, 9 for the month, 2 and 0 for the day.
        // The box receives 7.9.20, without the leading zero.
        pickDates({"0", "7", "9", "2", "0"});
        WindowMouse::click(form.CmdGd->at(9));
        QCOMPARE(form.K_InpText[7]->text(), QStringLiteral("7.9.20"));
        QCOMPARE(pickerMode, -1);
        // SharedState outlives the form, so a mode left at -1 would still be set when the next
        // picker opens.
        QCOMPARE(SharedState::get().Hand.NenGappiMode, 0);
        pickDates({"0", "7", "9", "", ""});
        WindowMouse::click(form.CmdGd->at(5));
        // Opened on the date the box holds, the month alone corrects it; on an empty box a
        // month alone is no date, and the box stays as it was.
        QCOMPARE(form.K_InpText[8]->text(), QStringLiteral("7.9.2"));
        form.K_InpText[8]->clear();
        WindowMouse::click(form.CmdGd->at(5));
        QCOMPARE(form.K_InpText[8]->text(), QString());
        pickDates({"0", "7", "9", "1", "1"}, false);
        WindowMouse::click(form.CmdGd->at(8));
        QCOMPARE(form.K_InpText[11]->text(), QStringLiteral("7.4.12"));

        // 稟告: "キャンセル" keeps the text cleaned; "削除" empties it.
        form.InfoTx[0]->setPlainText(" 食欲'不振\n ");
        ModalHost::setHandler([](QDialog& d) {
            WindowMouse::click(d.findChild<LabelButtonArray*>()->at(0));
            return 0;
        });
        WindowMouse::click(form.CmdGd->at(2));
        // Cleaning takes away the outer blanks, the line break and the apostrophe, which is the
        // character that separates the fields of a chart line.
        QCOMPARE(form.InfoTx[0]->toPlainText(), QStringLiteral("食欲不振"));
        ModalHost::setHandler([](QDialog& d) {
            WindowMouse::click(d.findChild<LabelButtonArray*>()->at(2));
            return 0;
        });
        WindowMouse::click(form.CmdGd->at(3));
        QCOMPARE(form.InfoTx[1]->toPlainText(), QString());
        // The disease picker closed without a choice keeps the disease; its "削除" empties it.
        WindowMouse::click(form.CmdGd->at(1));
        // The handler set for the previous click is still in force, so the disease picker is
        // answered with its button 2 as well.
        QCOMPARE(form.InfoGd[2]->text(), QString());
        ModalHost::setHandler([](QDialog& d) {
            WindowMouse::click(d.findChild<LabelButtonArray*>()->at(0));
            return 0;
        });
        form.InfoGd[2]->setText("乳房炎：6-1-1");
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(form.InfoGd[2]->text(), QStringLiteral("乳房炎：6-1-1"));
        WindowMouse::click(form.KyoOp[1]);
        QCOMPARE(form.K_InpText[3]->text(), QStringLiteral("育成乳牛"));
    }

    void candidates()
    {
        TempDataRoot root;
        root.useSample();
        openEpisode("第四胃変位", "7.4.3");
        KenanForm form;
        WindowMouse::click(form.CmdGd->at(11));
        QCOMPARE(lastMessage(), QStringLiteral("保存番号を入力してください。（1～50）"));
        // The symptom text is still empty here, so this message shows that the number is checked
        // before the text. The number becomes part of a file name, as in gensyo-7.ini, which is
        // why "07" and a path are refused like 0 and 51.
        for (const char* bad : {"0", "51", "abc", "07", "..\\1"}) {
            form.NbInpTx->setText(bad);
            WindowMouse::click(form.CmdGd->at(11));
            QCOMPARE(lastMessage(), QStringLiteral("番号が不正です。（1～50）"));
        }
        QVERIFY(!QFileInfo::exists(root.path() + "/kdata"));
        form.NbInpTx->setText("3");
        WindowMouse::click(form.CmdGd->at(11));
        QCOMPARE(lastMessage(), QStringLiteral("現症経過を入力してください。"));
        form.InfoTx[2]->setPlainText("元気消失\r\n起立不能");
        WindowMouse::click(form.CmdGd->at(11));
        QCOMPARE(lastMessage(), QStringLiteral("No3 に保存しました。"));
        form.InfoTx[2]->setPlainText("別の文");

        // A click on candidate 3, then "閉る": the text replaces the symptoms.
        ModalHost::setHandler([](QDialog& d) {
            // Rows count from 0, so row 2 holds candidate 3. The text was typed with a line break
            // and comes back as one line, because the break is removed on storing.
            auto* list = qobject_cast<KenanKouhoForm*>(&d);
            WindowMouse::showWindow(list);
            WindowMouse::clickCell(list->KouhoGrid, 2, 1);
            WindowMouse::click(list->CmdGd->at(0));
            return 0;
        });
        WindowMouse::click(form.CmdGd->at(4));
        QCOMPARE(form.InfoTx[2]->toPlainText(), QStringLiteral("元気消失起立不能"));
        // Closed without a click: unchanged.
        form.InfoTx[2]->setPlainText("別の文");
        // Button 1 without a clicked row changes nothing, while the main window test uses the same
        // button after a click and gets the text. The clicked row decides, not the button.
        ModalHost::setHandler([](QDialog& d) {
            WindowMouse::click(d.findChild<LabelButtonArray*>()->at(1));
            return 0;
        });
        WindowMouse::click(form.CmdGd->at(4));
        QCOMPARE(form.InfoTx[2]->toPlainText(), QStringLiteral("別の文"));
    }

    // From the main window of the sample: 検案書 ticked, a click on an episode opens the
    // certificate pre-filled; it is saved (23 lines in kdata), a symptom text is stored as a
    // candidate and chosen again, two sheets go to a PDF whose words stand where the form puts
    // them, and the next opening shows the certificate as saved.
    void fromTheMainWindow()
    {
        TempDataRoot root;
        root.useSample();
        // The sample's address ends with the clinic's name; a word read twice from the PDF keeps
        // its last place, so the address here leaves the clinic line's name its own.
        root.write("set/DocAd.ini", {"鳥取県中央市本町2-5"});
        const QString pdf = root.path() + "/kenan.pdf";
        PrintDeviceSource::setFactory([pdf](const QString&) { return QtPrintDevice::toPdf(pdf); });
        MainForm main;
        QVERIFY(main.loadOk());
        QVERIFY(WindowMouse::showWindow(&main));

        KenanData saved;
        // One handler answers every dialog of the first visit. The certificate window is itself
        // modal, so when its branch clicks the candidate button, this handler is entered a second
        // time for KenanKouhoForm while the first call is still running.
        ModalHost::setHandler([&saved](QDialog& d) {
            if (auto* picker = qobject_cast<YobidasiForm*>(&d)) {
                // QVERIFY and QCOMPARE leave the function with a plain return, which a lambda
                // returning int does not allow. The inner lambda returns nothing, so a failed
                // check ends only that part and the dialog still gets its answer.
                [&] {
                    QVERIFY(WindowMouse::clickItem(picker->TikuList, "東谷"));
                    QVERIFY(WindowMouse::clickItem(picker->NameList, "山本 一郎"));
                    QVERIFY(WindowMouse::click(picker->CmdGd));
                }();
                return 1;
            }
            if (auto* list = qobject_cast<KenanKouhoForm*>(&d)) {
                WindowMouse::showWindow(list);
                WindowMouse::clickCell(list->KouhoGrid, 4, 1);
                WindowMouse::click(list->CmdGd->at(1));
                return 0;
            }
            auto* form = qobject_cast<KenanForm*>(&d);
            if (!form)
                return 0;
            [&] {
                QVERIFY(WindowMouse::showWindow(form));
                QCOMPARE(form->InfoGd[2]->text(), QStringLiteral("第四胃変位：0421"));
                QCOMPARE(form->InfoGd[0]->text(), QStringLiteral("東谷：山本 一郎：00010001"));
                form->K_InpText[0]->setText("7");
                form->K_InpText[7]->setText("7.9.20");
                form->InfoTx[2]->setPlainText("元気消失\n起立不能");
                WindowMouse::click(form->SihaiOp[2]);
                form->HaiyoTxt->setText("乳廃: 回復見込みなし");
                WindowMouse::click(form->CmdGd->at(12));
                QCOMPARE(lastMessage(), QStringLiteral("保存しました。"));
                QCOMPARE(TestFixture::readCp932(KenanFile::path(Chart)).size(), 23);
                form->NbInpTx->setText("5");
                WindowMouse::click(form->CmdGd->at(11));
                QCOMPARE(lastMessage(), QStringLiteral("No5 に保存しました。"));
                form->InfoTx[2]->setPlainText("書きかけ");
                WindowMouse::click(form->CmdGd->at(4));
                QCOMPARE(form->InfoTx[2]->toPlainText(), QStringLiteral("元気消失起立不能"));
                form->MaiTx->setText("2");
                WindowMouse::click(form->CmdGd->at(10));
                QVERIFY2(lastMessage().startsWith("印刷終了"), qPrintable(lastMessage()));
                // Taken before the window closes and kept outside the handler, to be compared with
                // the file and with the second opening.
                saved = form->data();
                WindowMouse::click(form->CmdGd->at(0));
            }();
            return 0;
        });
        QVERIFY(WindowMouse::click(main.CmdGd(6)));
        // Finds the animal by its chart file name, then the episode by disease and date. KenanCh
        // is clicked only while unticked, because this runs twice and a second click would turn it
        // off.
        const auto openEpisodeRow = [&main] {
            FlexGrid* kotai = main.KotaiGrid;
            const int row = kotai->findItems(Chart, Qt::MatchExactly).value(0)->row();
            QVERIFY(WindowMouse::clickCell(kotai, row, 3));
            QVERIFY(main.KenanCh->isVisible());
            if (!main.KenanCh->isChecked())
                QVERIFY(WindowMouse::click(main.KenanCh));
            QVERIFY(main.KenanCh->isChecked());
            FlexGrid* rireki = main.RirekiGrid;
            for (int r = 1; r < rireki->rows(); ++r) {
                if (rireki->textMatrix(r, 1) == "第四胃変位" && rireki->textMatrix(r, 3) == "7.4.3") {
                    QVERIFY(WindowMouse::clickCell(rireki, r, 1));
                    return;
                }
            }
            QFAIL("the episode is not in the history");
        };
        openEpisodeRow();
        // A failed check inside the handler does not stop this function. An empty header here
        // means that the certificate window never got as far as being read.
        QVERIFY(!saved.InfoGd[0].isEmpty());
        QCOMPARE(TestFixture::readCp932(KenanFile::path(Chart)), saved.lines());

        KenanData again;
        QString sheets;
        ModalHost::setHandler([&](QDialog& d) {
            if (auto* form = qobject_cast<KenanForm*>(&d)) {
                again = form->data();
                sheets = form->MaiTx->text();
            }
            return 0;
        });
        openEpisodeRow();
        QCOMPARE(again.lines(), saved.lines());
        QCOMPARE(again.sihai, int(KenanData::Hai));
        // The sheet count is not among the certificate's lines. The 2 is remembered from the
        // printing, since a form without a remembered count shows 4.
        QCOMPARE(sheets, QStringLiteral("2"));

        int pages = 0;
        const QMap<QString, QPointF> words = PdfWords::topLeftMm(pdf, &pages);
        QCOMPARE(pages, 2);
        // The disease name starts just right of "(1)".
        QVERIFY(near(words, "第四胃変位", 16 + 18.3, 19 + 52 - 9.0 / 6));
        QVERIFY(near(words, "元気消失起立不能", 16 + 33 - 1, 19 + 100 - 2));
        QVERIFY(near(words, "組合員住所氏名", 16 + 9 - 11.0 / 12, 19 + 17.5 - 11.0 / 6));
        QVERIFY(near(words, "佐藤家畜診療所", 16 + 110 - 15.0 / 12, 19 + 167 - 15.0 / 6));
        QVERIFY(near(words, "鳥取県中央市本町2-5", 16 + 110 - 10.5 / 12, 19 + 173 - 10.5 / 6));
    }
};

// Has to be a chart of the sample, since the tests read it and look it up by this name in
// KotaiGrid. The definition stands outside the class because a static QString that is not inline
// cannot be initialised inside it.
const QString KenanFormTest::Chart = QStringLiteral("H7_00010001_1234_0.sxd");

NOLVARI_TEST(KenanFormTest)
#include "KenanFormTest.moc"
