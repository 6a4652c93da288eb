/*
 * Exercises the print dialog for 宮崎県: what it remembers, what it refuses and what it passes on to
 * the layout. Tick boxes are remembered in shared state when the dialog is closed by its button,
 * while the line thickness lives in a file that is read at opening and written at closing. On
 * print start the thickness text becomes Hand.OcrWidth and then the width of the recorded lines.
 * Most tests print to a recording device, but the last one replaces the layout by a subclass that
 * only keeps the options it receives. Each test needs init to clear both the shared state and the
 * thickness file.
 */
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// The dialog with a body that keeps the options print start hands to the layout.
class MiyazakiOptionsForm : public PrintMiyazakiForm
{
public:
    // Gains one element for each call of body, so its size also tells how many job entries were
    // printed.
    QList<SindansyoMiyazakiOptions> handed;

protected:
    // Draws nothing and returns a default Result, so the test depends on the dialog's hand-over
    // alone and not on the layout.
    SindansyoPrintRun::Result body(PrintDevice&, const SindansyoPrintContext&, const PrintJobEntry&) override
    {
        handed.append(options);
        return {};
    }
};

} // namespace

class PrintMiyazakiFormTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString root;

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    // The thickness file is written at every closing into the one data copy that all the tests
    // share. Unless it is removed here, the value of one test would fill the box of the next.
    void init()
    {
        TestFixture::resetGlobals();
        openSample(root, QStringLiteral("宮崎県"));
        QFile::remove(PrintMiyazakiForm::ocrWidthPath());
    }

    // A fresh run: nothing ticked, no date, the data year, the thickness of the file; the
    // frames of veterinarian numbers stay hidden.
    void firstOpening()
    {
        // Has to be written before the form is built, because the constructor reads it into inpTx.
        TestFixture::writeCp932(PrintMiyazakiForm::ocrWidthPath(), {"9"});
        PrintMiyazakiForm form;
        form.show();
        QCOMPARE(form.ShosikiLabel->text(), QStringLiteral("書式：宮崎県"));
        for (QCheckBox* box : form.PrintCh)
            QVERIFY(!box->isChecked());
        QCOMPARE(form.HidukeGd->text(), QString());
        QCOMPARE(form.NenDoGd->text(), QStringLiteral("7"));
        QCOMPARE(form.inpTx->text(), QStringLiteral("9"));
        // isVisible is false for any child of an unshown window, so these two checks mean
        // something only after form.show().
        QVERIFY(!form.DocNoFrame1->isVisible());
        QVERIFY(!form.DocNoFrame2->isVisible());
        // The index in PrintCh is not the order on screen: box 3 sits below box 6 and above box 7.
        QVERIFY(form.PrintCh[3]->y() > form.PrintCh[6]->y() && form.PrintCh[3]->y() < form.PrintCh[7]->y());
    }

    // The options come back only after "閉る"; the thickness box is written at every closing.
    void optionsKeptByCloseOnly()
    {
        {
            PrintMiyazakiForm form;
            form.show();
            form.PrintCh[1]->setChecked(true);
            form.PrintCh[4]->setChecked(true);
            form.inpTx->setText("12");
            // Button 0 is "閉る", the one way of closing that keeps the ticks.
            QVERIFY(WindowMouse::click(form.CmdGd->at(0)));
        }
        QCOMPARE(TestFixture::readCp932(PrintMiyazakiForm::ocrWidthPath()), QStringList{"12"});
        {
            PrintMiyazakiForm form;
            // Only boxes 1 and 4 were ticked before the closing, so the other seven must come back
            // unticked.
            for (int i = 0; i < 9; ++i)
                QCOMPARE(form.PrintCh[i]->isChecked(), i == 1 || i == 4);
            QCOMPARE(form.inpTx->text(), QStringLiteral("12"));
            form.PrintCh[5]->setChecked(true);
            form.inpTx->clear();
            form.reject();   // closed by the window system: options not kept, thickness written
        }
        // An emptied box is written as one empty line, and the next opening shows it as empty
        // instead of falling back to 12.
        QCOMPARE(TestFixture::readCp932(PrintMiyazakiForm::ocrWidthPath()), QStringList{""});
        PrintMiyazakiForm again;
        QVERIFY(!again.PrintCh[5]->isChecked());
        QVERIFY(again.PrintCh[4]->isChecked());
        QCOMPARE(again.inpTx->text(), QString());
    }

    // Texts that pass the number check and the width each gives. Empty, "0" and "70000" fall back
    // to 7, while "12" and "99" are used as they are.
    void ocrWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("empty") << "" << 7;
        QTest::newRow("zero") << "0" << 7;
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("too large") << "70000" << 7;
        QTest::newRow("99") << "99" << 99;
    }
    // Follows the thickness along its whole path: "12" in the box gives 12 in Hand.OcrWidth and 12
    // as the width of the first line drawn. An unusable size such as "70000" still prints, at
    // width 7, and is not refused.
    void ocrWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        auto device = recordPrints();
        PrintMiyazakiForm form;
        form.HidukeGd->setText("R7.5.20");
        form.PrintCh[0]->setChecked(true);
        form.inpTx->setText(text);
        form.CmdGd_Click(1);
        QCOMPARE(SharedState::get().Hand.OcrWidth, width);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷終了"));
        const auto lines = device->ofKind(RecordingPrintDevice::Kind::Line);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first().lineWidth, width);
    }

    // The refusals of print start, in order: a thickness or a page that is no whole number
    // ("3.9" from the thickness file, "二"), then the date, the year and the page; the page
    // refusals put the focus on PageTx.
    void refusals_data()
    {
        QTest::addColumn<QString>("hiduke");
        QTest::addColumn<QString>("nendo");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("message");
        const QString thickness = QStringLiteral("文字太さには数値を入力してください。");
        QTest::newRow("thickness 3.9") << "R7.5.20" << "5" << "1" << "3.9" << thickness;
        QTest::newRow("thickness negative") << "R7.5.20" << "5" << "1" << "-2" << thickness;
        QTest::newRow("thickness word") << "R7.5.20" << "5" << "1" << "abc" << thickness;
        QTest::newRow("page word") << "R7.5.20" << "5" << "二" << "" << "印刷するページには数値を入力してください。";
        QTest::newRow("date") << "" << "5" << "" << "" << "カルテの日付を入力してください。";
        QTest::newRow("year") << "R7.5.20" << "" << "" << "" << "カルテの年度を入力してください。";
        QTest::newRow("page empty") << "R7.5.20" << "5" << "" << "" << "印刷するページを指定してください。";
        QTest::newRow("page 0") << "R7.5.20" << "5" << "0" << "" << "印刷するページを指定してください。";
    }
    void refusals()
    {
        QFETCH(QString, hiduke);
        QFETCH(QString, nendo);
        QFETCH(QString, page);
        QFETCH(QString, thickness);
        QFETCH(QString, message);
        auto device = recordPrints();
        PrintMiyazakiForm form;
        form.show();
        // QApplication::focusWidget returns a widget only while one of the application's windows
        // is active, so the focus checks below need this.
        QApplication::setActiveWindow(&form);
        form.HidukeGd->setText(hiduke);
        form.NenDoGd->setText(nendo);
        // PrintCh[2] asks for a single page, which is what makes PageTx count in the checks.
        form.PrintCh[2]->setChecked(true);
        form.PageTx->setText(page);
        form.inpTx->setText(thickness);
        form.CmdGd_Click(1);
        // One message only: print start stops at the first refusal and does not go on to list the
        // others.
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().last().text, message);
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        QVERIFY(device->ops.isEmpty());
        // The wanted focus follows from how the message begins; for the date and year rows no
        // focus is checked.
        if (message.startsWith("印刷するページ"))
            QCOMPARE(QApplication::focusWidget(), form.PageTx);
        if (message.startsWith("文字太さ"))
            QCOMPARE(QApplication::focusWidget(), form.inpTx);
    }

    // A page beyond the certificate prints nothing and says so; "印刷終了" follows only pages.
    void pageBeyondTheCertificate()
    {
        auto device = recordPrints();
        PrintMiyazakiForm form;
        form.HidukeGd->setText("R7.5.20");
        form.PrintCh[2]->setChecked(true);
        // "5" is a valid whole number, so it passes the checks of print start and fails only when
        // the certificate turns out to have no such page.
        form.PageTx->setText("5");
        form.CmdGd_Click(1);
        QVERIFY(device->ofKind(RecordingPrintDevice::Kind::EndDoc).isEmpty());
        QCOMPARE(MsgBox::log().last().text, SindansyoPrintRun::nothingPrintedText());
    }

    // The sites MZC and MZF turn SeirekiFlag on; another site, or no site at all, turns it off.
    void westernYearSites_data()
    {
        QTest::addColumn<QString>("siteKey");
        QTest::addColumn<int>("flag");
        QTest::newRow("C") << "MZC" << 1;
        QTest::newRow("F") << "MZF" << 1;
        QTest::newRow("other") << "MZA" << 0;
        QTest::newRow("none") << "" << 0;
    }
    void westernYearSites()
    {
        QFETCH(QString, siteKey);
        QFETCH(int, flag);
        SharedState& s = SharedState::get();
        s.SiteRows = SiteProfile::parse({"MZC,宮崎県,SiteMiyazakiVetC", "MZF,宮崎県,SiteMiyazakiVetF",
                                         "MZA,宮崎県,SiteMiyazakiVetA"});
        s.SiteKey = siteKey;
        s.Site = SiteProfile::lookup(s.SiteRows, s.ken, siteKey, QString());
        // Starts from the opposite value so that the constructor has to write the flag in both
        // directions: the MZC row goes from 0 to 1, the MZA row from 1 to 0.
        s.SeirekiFlag = 1 - flag;
        PrintMiyazakiForm form;
        QCOMPARE(s.SeirekiFlag, flag);
    }

    // A thickness file that cannot be written is reported; the dialog closes all the same.
    void unwritableThicknessFile()
    {
        TempDataRoot other;
        // A plain file named "set" takes the place of the settings folder, so no file can be
        // created beneath it.
        TestFixture::writeBytes(other.path() + "/set", "not a folder");
        PrintMiyazakiForm form;
        form.show();
        form.inpTx->setText("8");
        form.CmdGd_Click(0);
        QVERIFY(!form.isVisible());
        // The single message is the failed write, so opening the dialog without a thickness file
        // raised none.
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY(MsgBox::log().last().text.contains("OCRWidth.ini"));
    }

    // Each box, found by its caption and ticked alone, hands its own option to the layout, with
    // the page as typed.
    void optionsHandedToTheLayout()
    {
        // Pairs the caption the user reads with the option it must set. Going by caption and not
        // by index catches two boxes whose wiring has been swapped.
        const struct { const char* caption; bool SindansyoMiyazakiOptions::* option; } boxes[] = {
            {"OCR文字を印刷する", &SindansyoMiyazakiOptions::ocrCh},
            {"個体番号を印刷する", &SindansyoMiyazakiOptions::kotaiNoCh},
            {"印刷ページを指定する", &SindansyoMiyazakiOptions::pageCh},
            {"使用数量の0を書かない。", &SindansyoMiyazakiOptions::suryoZeroCh},
            {"薬価合計・Ｂ総点数を印刷する", &SindansyoMiyazakiOptions::goukeiCh},
            {"各段の薬価・Ｂ点を印刷する", &SindansyoMiyazakiOptions::kakudanCh},
            {"診療コード・薬品コードの0を書かない", &SindansyoMiyazakiOptions::codeZeroCh},
            {"薬品名のみ印刷", &SindansyoMiyazakiOptions::yakuhinMeiCh},
            {"旧用紙に印刷する。(コード印刷有り)", &SindansyoMiyazakiOptions::kyuYousiCh},
        };
        for (const auto& box : boxes) {
            const QString caption = QString::fromUtf8(box.caption);
            // A new form for each box; the earlier one is destroyed without "閉る", so its ticks are
            // not kept.
            MiyazakiOptionsForm form;
            form.HidukeGd->setText("R7.5.20");
            form.PageTx->setText("2");
            int ticked = 0;
            for (QCheckBox* ch : form.PrintCh) {
                ch->setChecked(ch->text() == caption);
                ticked += ch->isChecked() ? 1 : 0;
            }
            // Guards the test itself: a caption that matches no box, or two, would leave the
            // comparison below without meaning.
            QVERIFY2(ticked == 1, qPrintable(caption));
            form.CmdGd_Click(1);
            QVERIFY2(form.handed.size() == 1, qPrintable(caption));
            // Everything but the page starts at its default, then the one option under test is set
            // through its member pointer. Comparing all nine options afterwards shows that the
            // right one is set and that no other changed with it.
            SindansyoMiyazakiOptions expected{.pageTx = "2"};
            expected.*box.option = true;
            const SindansyoMiyazakiOptions& got = form.handed.first();
            for (const auto& other : boxes)
                QVERIFY2(got.*other.option == expected.*other.option, qPrintable(caption + " / " + other.caption));
            // The page is compared in every round, so its text is handed on even when the box that
            // asks for a page is not ticked.
            QCOMPARE(got.pageTx, expected.pageTx);
        }
    }
};

NOLVARI_TEST(PrintMiyazakiFormTest)
#include "PrintMiyazakiFormTest.moc"
