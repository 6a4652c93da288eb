/*
 * Drives the new-chart dialog and the small count dialog through their own widgets, then checks
 * what reaches the disk, the message list and the hand-over fields of SharedState. Before each
 * test the shared state is reset, a temporary data root is built and a farmer is selected, because
 * the forms take their starting values from that state when they are constructed. Dialogs opened
 * by a click run inside that click, so the answer to them is installed in ModalHost beforehand. A
 * test that needs another prefecture or copy mode sets it before building its form.
 */
#include "InputMethod.h"
#include "KarteFixture.h"
#include "MessageLog.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/chart/KarteScan.h"
#include "core/chart/NewKarteEntry.h"
#include "core/common/SharedState.h"

#include "ui/chart/BunruiForm.h"
#include "ui/chart/KaiInputForm.h"
#include "ui/chart/NewKarteForm.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/KeiroForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

// The kind dialog answered with one of its labels (0 繁殖, 1 へい病, 2 キャンセル).
void answerKind(int kind)
{
    // The handler takes the kind by value, so it can run long after this function has returned. It
    // has to be installed before the click that opens the dialog, since nothing else would answer
    // it.
    ModalHost::setHandler([kind](QDialog& dialog) {
        if (auto* bunrui = qobject_cast<BunruiForm*>(&dialog))
            bunrui->SentakuGd->at(kind)->click();
        // The return value is 1 for each kind, cancel included, so the choice reaches the form
        // only through the clicked label. A form that went by the return value alone would write a
        // chart after label 2.
        return 1;
    });
}

} // namespace

class NewKarteFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataRoot> root;

private slots:
    // QtTest calls this before every test function and again for every data row, so a row never
    // starts with files or shared values left by the row before it.
    void init()
    {
        TestFixture::resetGlobals();
        root.reset();
        // The old root is already gone at this point. Assigning without the reset above would
        // build the new root first and run the old one's destructor afterwards.
        root = std::make_unique<TempDataRoot>();
        SharedState& s = SharedState::get();
        s.setKen(QStringLiteral("鳥取県"));
        // The year 7 gives the folder H7 and the file name prefix "H7_"; the farmer code 00010001
        // below becomes the second part of the name.
        s.KarteNendo = QStringLiteral("7");
        s.CurrentNouka = {QStringLiteral("東谷"), QStringLiteral("山本 一郎"), QStringLiteral("00010001"),
                          QStringLiteral("東谷1-2")};
    }

    // QtTest also runs this after a failed check, which returns from the test function early, so
    // the temporary root does not outlive its test.
    void cleanup() { root.reset(); }

    // One form is used twice: first the kind is cancelled, then it is answered with label 1. The
    // second click shows that a cancelled attempt leaves the input usable and blocks nothing.
    void cancelledKindLeavesNoChart()
    {
        NewKarteForm form;
        QCOMPARE(form.NameHyojiGd.at(2)->text(), QStringLiteral("00010001"));
        form.inpTx.at(0)->setText(QStringLiteral("1234"));
        form.inpTx.at(1)->setText(QStringLiteral("はな"));
        answerKind(2);
        form.CmdGd->at(1)->click();
        // The name is made of year, farmer code, ear tag and a last digit. The digit is 0 here,
        // where KousiCh is left alone, and 1 in the copy test, which checks it.
        const QString path = root->file("H7/H7_00010001_1234_0.sxd");
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(SharedState::get().Hand.NewKarteOut, 0);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        answerKind(1);
        form.CmdGd->at(1)->click();
        // The first line is the farmer, the second the animal. The test fills only the ear tag and
        // the name, so 成乳牛, 雄 and 包 come from what the form has preselected. The last filled cell
        // repeats the file name without its extension.
        QCOMPARE(TestFixture::readCp932(path),
                 (QStringList{"Main'東谷'山本 一郎'00010001'東谷1-2''''''''''",
                              "Main'成乳牛'''-'雄'はな''包''1234'-'-'H7_00010001_1234_0'"}));
        const SharedState& s = SharedState::get();
        // NewKarteOut is the caller's sign that a chart was made: it was still 0 after the cancel
        // and is 1 now. BunruiOut holds the index of the clicked label, and CurrentKarteFile
        // already points at the new chart.
        QCOMPARE(s.Hand.NewKarteOut, 1);
        QCOMPARE(s.Hand.BunruiOut, 1);
        QCOMPARE(s.CurrentKarteFile, QStringLiteral("H7_00010001_1234_0.sxd"));
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    // An ear tag and an individual number committed full-width by an input method name the chart
    // and fill its animal line half-width; the name box keeps its input method.
    void earTagCommittedFullWidthNamesTheChartHalfWidth()
    {
        SharedState::get().setKen(QStringLiteral("宮崎県"));
        NewKarteForm form;
        // The mouse helpers work on a window that is on screen, so the form is shown first, unlike
        // in the tests that call click() on the button directly.
        QVERIFY(WindowMouse::showWindow(&form));
        for (const int box : {0, 2})
            QVERIFY(!InputMethod::enabled(form.inpTx.at(box)));
        QVERIFY(InputMethod::enabled(form.inpTx.at(1)));
        QVERIFY(WindowMouse::click(form.inpTx.at(0)));
        // The text is committed to the box although its input method is off. Digits that arrive
        // full-width all the same must still end up half-width: ７７７７ has to give 7777.
        InputMethod::commit(form.inpTx.at(0), QStringLiteral("７７７７"));
        QVERIFY(WindowMouse::click(form.inpTx.at(1)));
        InputMethod::commit(form.inpTx.at(1), QStringLiteral("はな"));
        QVERIFY(WindowMouse::click(form.inpTx.at(2)));
        InputMethod::commit(form.inpTx.at(2), QStringLiteral("１２３"));
        answerKind(1);
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        // Comparing the whole folder listing, not just the expected path, also rules out a second
        // file under the full-width name.
        QCOMPARE(QDir(root->file("H7")).entryList(QDir::Files), QStringList{"H7_00010001_7777_0.sxd"});
        const QStringList lines = TestFixture::readCp932(root->file("H7/H7_00010001_7777_0.sxd"));
        // Name and individual number share one cell joined by ":", so はな and １２３ give はな:123. The
        // apostrophes are part of the search text, which makes the match cover the entire cell.
        QVERIFY2(lines.value(1).contains(QStringLiteral("'はな:123'")) && lines.value(1).contains(QStringLiteral("'7777'")),
                 qPrintable(lines.value(1)));
    }

    // The kind dialog left by Escape or by its title bar chooses nothing, whatever an earlier
    // opening chose: no chart is written and the dialog stays open with the input as typed.
    void kindDialogClosedWritesNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("title bar") << false;
    }
    void kindDialogClosedWritesNothing()
    {
        QFETCH(bool, escape);
        // A kind left by an earlier opening. If closing the dialog did not overwrite it, the form
        // would take 1 for an answer and write a chart.
        SharedState::get().Hand.BunruiOut = 1;
        bool asked = false;
        // This handler closes the dialog the way a user does and passes on its real result. It
        // holds "asked" by reference, so it may only run while this function is active.
        ModalHost::setHandler([escape, &asked](QDialog& dialog) {
            asked = qobject_cast<BunruiForm*>(&dialog) != nullptr;
            WindowMouse::showWindow(&dialog);
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                WindowMouse::closeWindow(&dialog);
            return dialog.result();
        });
        NewKarteForm form;
        WindowMouse::showWindow(&form);
        form.inpTx.at(0)->setText(QStringLiteral("1234"));
        form.inpTx.at(1)->setText(QStringLiteral("はな"));
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        // Without this check the test would also pass if the click had opened no dialog at all, as
        // the folder would be empty then too.
        QVERIFY(asked);
        QVERIFY(QDir(root->file("H7")).entryList(QDir::Files).isEmpty());
        // Index 2 is the cancel label, so closing the window counts the same as choosing it, and
        // the stale 1 is gone.
        QCOMPARE(SharedState::get().Hand.BunruiOut, 2);
        QCOMPARE(SharedState::get().Hand.NewKarteOut, 0);
        QVERIFY(form.isVisible());
        QCOMPARE(form.inpTx.at(0)->text(), QStringLiteral("1234"));
    }

    // Each row carries one fault and expects one message. The first relies on the chart K001 that
    // the test writes beforehand: k001 has to match it regardless of case. 123 has three digits
    // and falls between no allowed lengths, and 𠮷 has no code in CP932, the encoding of the chart
    // files.
    void refusals_data()
    {
        QTest::addColumn<QString>("mimiban");
        QTest::addColumn<QString>("meigou");
        QTest::addColumn<QString>("message");
        QTest::newRow("existing chart in another case") << "k001" << "" << "この耳標番号のカルテはあります。番号を確認してください。";
        QTest::newRow("typographic apostrophe") << "1234" << "は’な" << " ’ は使用できません。";
        QTest::newRow("file name character") << "12*4" << "" << "使用できない文字 * が入力されています。";
        QTest::newRow("length") << "123" << "" << "耳標は4桁か10桁を入力してください。";
        QTest::newRow("character the chart cannot hold") << "1234" << "𠮷号" << "名号の「𠮷」は保存できない文字です。";
    }

    void refusals()
    {
        QFETCH(QString, mimiban);
        QFETCH(QString, meigou);
        QFETCH(QString, message);
        // The chart is present for all rows, so its unchanged bytes and the file count of 1 prove
        // that a refusal neither overwrites nor adds anything.
        const QString existing = TestFixture::writeCp932(root->file("H7/H7_00010001_K001_0.sxd"),
                                                          KarteFixture::chart({KarteFixture::block("乳房炎", "7.5.1")}));
        const QByteArray before = TestFixture::readBytes(existing);
        NewKarteForm form;
        form.inpTx.at(0)->setText(mimiban);
        form.inpTx.at(1)->setText(meigou);
        // A kind is ready although no refusal should ask for it. If a check let the input through,
        // the chart would be written and the comparisons below would fail, rather than the dialog
        // waiting for an answer.
        answerKind(0);
        form.CmdGd->at(1)->click();
        QCOMPARE(messageTexts(), QStringList{message});
        QCOMPARE(TestFixture::readBytes(existing), before);
        QCOMPARE(QDir(root->file("H7")).entryList(QDir::Files).size(), 1);
    }

    // The ear tag of an animal whose chart is cut short inside its last episode: "OK" refuses as
    // for any chart there, and names the damaged episode and the windows that mend it.
    void existingChartCutShortNamesTheMend()
    {
        const QStringList lines
            = KarteFixture::chart({KarteFixture::block("乳房炎", "7.5.1"), KarteFixture::block("肺炎", "7.6.3")});
        // The cut falls in the second of the two episodes, so the message has to say "2 番目" and
        // give 肺炎 with 7.6.3, not the intact first one.
        const KarteFixture::Damage d = KarteFixture::damaged(lines, "cut inside the last episode");
        const QString existing = TestFixture::writeBytes(root->file("H7/H7_00010001_1234_0.sxd"), d.bytes);
        NewKarteForm form;
        form.inpTx.at(0)->setText(QStringLiteral("1234"));
        answerKind(0);
        form.CmdGd->at(1)->click();
        QCOMPARE(messageTexts().size(), 1);
        const QString message = messageTexts().at(0);
        // The text has two parts joined by a line break: the usual refusal for an existing chart,
        // then the error KarteScan reports for the same file. Comparing with a fresh scan keeps
        // the form and the scan from wording the damage differently.
        QVERIFY2(message.startsWith(NewKarteEntry::existsText() + "\n" + KarteScan::read(existing).errorText)
                     && message.contains("壊れている病歴: 2 番目の病歴（病名「肺炎」・初診日 7.6.3）")
                     && message.contains("診察歴の「新規診察」か、マスター登録の「個体登録」"),
                 qPrintable(message));
        QCOMPARE(TestFixture::readBytes(existing), d.bytes);
        QCOMPARE(QDir(root->file("H7")).entryList(QDir::Files).size(), 1);
    }

    // In copy mode the form writes no file. It hands the file name and the header lines to the
    // caller through HandOver and leaves NewKarteOut at 0.
    void copyModeHandsTheLinesBack()
    {
        HandOver& h = SharedState::get().Hand;
        // Set before the form is built: the constructor already takes the ear tag from CopyKotaiIn
        // and locks the box, as the two checks after it show.
        h.CopyMode = 1;
        h.CopyKotaiIn = QStringLiteral("5678");
        h.NewKarteOut = 0;
        NewKarteForm form;
        QCOMPARE(form.inpTx.at(0)->text(), QStringLiteral("5678"));
        QVERIFY(form.inpTx.at(0)->isReadOnly());
        form.KousiCh->setChecked(true);
        // Copy mode needs no kind, so any dialog here is unexpected; it leaves a warning in the
        // log and is answered with 0.
        ModalHost::setHandler([](QDialog&) {
            qWarning("no dialog is expected");
            return 0;
        });
        form.CmdGd->at(1)->click();
        QCOMPARE(h.CopyFileOut, QStringLiteral("H7_00010001_5678_1.sxd"));
        // No name was typed, so its cell stays empty between the apostrophes. The ear tag 5678 and
        // the final 1 of the chart name come from the copied number and the checked box.
        QCOMPARE(h.CopyKarteHeader.at(1), QStringLiteral("Main'成乳牛'''-'雄'''包''5678'-'-'H7_00010001_5678_1'"));
        QCOMPARE(h.NewKarteOut, 0);
        QVERIFY(!QFileInfo::exists(root->file("H7/H7_00010001_5678_1.sxd")));
    }

    void pickersAndVariants()
    {
        int birthMode = 0;
        // The handler serves both pickers. The coat dialog is filled in and confirmed; any other
        // dialog is taken for the date picker, whose answer is put straight into the hand-over.
        ModalHost::setHandler([&birthMode](QDialog& dialog) {
            if (auto* keiro = qobject_cast<KeiroForm*>(&dialog)) {
                keiro->inpTx->setText(QStringLiteral(" 黒白 "));
                keiro->CmdGd_Click(1);
            } else {
                // The mode is read while the dialog is open, because the picker needs it at that
                // moment; a check after the click would not show that it was set in time.
                birthMode = SharedState::get().Hand.NenGappiBirthMode;
                SharedState::get().Hand.NenGappiOut = QStringLiteral("H30.4.1");
            }
            return 1;
        });
        NewKarteForm form;
        form.CmdGd->at(2)->click();
        // The blanks around the typed colour are trimmed before it reaches the form.
        QCOMPARE(form.KeiroGd->text(), QStringLiteral("黒白"));
        form.CmdGd->at(4)->click();
        QCOMPARE(form.BirthDayGd->text(), QStringLiteral("H30.4.1"));
        QCOMPARE(birthMode, 1);
        // The form is never shown, so isVisible() would be false for every widget. isVisibleTo()
        // tells whether the widget would appear once the form does.
        QVERIFY(form.inpTx.at(2)->isVisibleTo(&form));
        SharedState::get().setKen(QStringLiteral("鹿児島県"));
        // A second form is built because the prefecture is changed after the first one exists, and
        // the layout under test is that of a newly opened form.
        NewKarteForm kagosima;
        QVERIFY(!kagosima.inpTx.at(2)->isVisibleTo(&kagosima));
        QVERIFY(!kagosima.KousiCh->isVisibleTo(&kagosima));
        QCOMPARE(kagosima.MimibanLabel->text(), QStringLiteral("[番号]"));
        QVERIFY(kagosima.SyuruiOp.at(15)->isVisibleTo(&kagosima));
    }

    void countOfTheSecondDisease()
    {
        KaiInputForm form;
        HandOver& h = SharedState::get().Hand;
        // Zero and an empty box are refused with the same message, hence the two equal entries in
        // the list checked below.
        for (const QString& refused : {QStringLiteral("0"), QString()}) {
            form.inpTx->setText(refused);
            form.CmdGd->at(1)->click();
        }
        // A count is a number: "回" is not taken by the keys, nor handed over when put there.
        form.inpTx->setText(QStringLiteral("回"));
        form.CmdGd->at(1)->click();
        QCOMPARE(messageTexts(), (QStringList{QStringLiteral("回数を入力してください。"), QStringLiteral("回数を入力してください。"),
                                          QStringLiteral("診療回数には数値を入力してください。")}));
        QVERIFY(form.isVisible() || form.result() != QDialog::Accepted);
        form.inpTx->clear();
        QTest::keyClick(form.inpTx, '3');
        // The event carries 回 as text without a real key, the way a typed character arrives.
        // Together with setText() above this covers both ways in: filtering of keys, and the check
        // on the button for text that never passed through the keys.
        QTest::sendKeyEvent(QTest::Click, form.inpTx, Qt::Key_unknown, QStringLiteral("回"), Qt::NoModifier);
        QCOMPARE(form.inpTx->text(), QStringLiteral("3"));
        form.CmdGd->at(1)->click();
        QCOMPARE(h.KaiInputOut, QStringLiteral("3"));
        // Button 0 must empty the hand-over. Otherwise the caller would read the 3 of the earlier
        // confirmation as the answer to a cancelled one.
        form.CmdGd->at(0)->click();
        QCOMPARE(h.KaiInputOut, QString());
    }
};

// The moc file included below holds the meta-object code of the class. It is needed because a
// Q_OBJECT class is declared here in a source file and not in a header.
NOLVARI_TEST(NewKarteFormTest)
#include "NewKarteFormTest.moc"
