/*
 * Tests the small dialogs that each return one value to the treatment screen: a quotient, a
 * corrected point value, a test result, a text without points, a species or sex, a picture. Input
 * and output pass through SharedState's Hand, so a test sets the input, plants an old output where
 * that matters, opens the form and reads the output after a click. Closing a dialog gives an empty
 * output, save for the calculator, which uses "0". The pure functions behind the calculator and
 * the PL text are also tested directly, from tables of data.
 */
#include "TestRegistry.h"
#include "TreatmentSetup.h"
#include "WindowMouse.h"

#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/treatment/PLTestText.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/treatment/BpointForm.h"
#include "ui/treatment/DentakuForm.h"
#include "ui/treatment/NoPointInpForm.h"
#include "ui/treatment/PLForm.h"
#include "ui/treatment/PictMiyazakiForm.h"
#include "ui/treatment/TensuForm.h"
#include "ui/treatment/TottoriTikushuForm.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace {
HandOver& hand()
{
    // One global object is shared by all the dialogs, so a value written by one form is still
    // there when the next opens.
    return SharedState::get().Hand;
}
}

class ValueDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void dentakuKeisan_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // An empty quotient means that there is no result. Other quotients are rounded to two
        // decimals, so 2/3 gives "0.67" and 0.001/1 gives "0.00".
        QTest::addColumn<QString>("quotient");
        QTest::newRow("10/4") << "10" << "4" << "2.50";
        QTest::newRow("1/3") << "1" << "3" << "0.33";
        QTest::newRow("2/3") << "2" << "3" << "0.67";
        QTest::newRow("1000/3") << "1000" << "3" << "333.33";
        QTest::newRow("0.001/1") << "0.001" << "1" << "0.00";
        QTest::newRow("negative") << "-1" << "3" << "-0.33";
        // Only the leading number of each text counts: "10ml" by "4本" is 10 / 4.
        QTest::newRow("leading numbers") << "10ml" << "4本" << "2.50";
        QTest::newRow("zero divisor") << "1" << "0" << "";
        QTest::newRow("empty dividend") << "" << "3" << "";
    }
    void dentakuKeisan()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, quotient);
        QCOMPARE(DentakuForm::DentakuKeisanProc(a, b).value_or(QString()), quotient);
    }

    void dentakuWindow()
    {
        TreatmentSetup setup;
        hand().DentakuOut = "x";
        DentakuForm form;
        // The constructor already replaces the old output with "0", before the window is shown.
        QCOMPARE(hand().DentakuOut, QStringLiteral("0"));
        TreatmentSetup::show(form);
        // Planted to show that Enter in the first box empties the second and moves the focus
        // there.
        form.inpTx[1]->setText("9");
        TreatmentSetup::type(form.inpTx[0], "2");
        TreatmentSetup::pressEnter(form.inpTx[0]);
        QCOMPARE(form.inpTx[1]->text(), QString());
        QCOMPARE(form.focusWidget(), form.inpTx[1]);
        TreatmentSetup::type(form.inpTx[1], "3");
        // Enter in the second box calculates and closes: 2 / 3 is handed over as "0.67".
        TreatmentSetup::pressEnter(form.inpTx[1]);
        QCOMPARE(hand().DentakuOut, QStringLiteral("0.67"));
        QVERIFY(!form.isVisible());
        DentakuForm zero;
        TreatmentSetup::show(zero);
        TreatmentSetup::type(zero.inpTx[0], "2");
        // Without a divisor there is no quotient. The message appears and the window still closes,
        // with the output left at "0".
        TreatmentSetup::click(zero.Label1, 1);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("数値を入力してください。"));
        QCOMPARE(hand().DentakuOut, QStringLiteral("0"));
        QVERIFY(!zero.isVisible());
    }

    void bpoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("out");      // empty: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("blanks") << " 12 " << "12" << "";
        QTest::newRow("grouped") << "1,200" << "1200" << "";
        QTest::newRow("decimal") << "37.4" << "37.4" << "";
        // Unlike the calculator, this dialog refuses a number followed by letters instead of using
        // its leading part.
        QTest::newRow("letters") << "abc" << "" << "数値を入力してください。";
        QTest::newRow("number and letters") << "12本" << "" << "数値を入力してください。";
        // Commas must set off groups of three digits: "1,200" passes and becomes "1200", while
        // "12,00" does not.
        QTest::newRow("comma out of place") << "12,00" << "" << "数値を入力してください。";
        // An empty box gets a message of its own, different from the one for text that is no
        // number.
        QTest::newRow("empty") << "" << "" << "点数を入力してください。";
    }
    void bpoint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, out);
        QFETCH(QString, message);
        TreatmentSetup setup;
        // The current value must be set before the form is built, as its label shows it on
        // opening.
        hand().BpointIn = "350";
        hand().BpointOut = "old";
        BpointForm form;
        TreatmentSetup::show(form);
        QCOMPARE(form.MotoGd->text(), QStringLiteral("350"));
        form.inpTx->setText(typed);
        TreatmentSetup::pressEnter(form.inpTx);
        if (message.isEmpty()) {
            QCOMPARE(hand().BpointOut, out);
            QVERIFY(!form.isVisible());
            return;
        }
        QCOMPARE(MsgBox::log().last().text, message);
        // A refusal leaves both the old output and the window in place. Only the close label
        // empties the output.
        QCOMPARE(hand().BpointOut, QStringLiteral("old"));
        QVERIFY(form.isVisible());
        TreatmentSetup::click(form.CmdGd, 0);
        QCOMPARE(hand().BpointOut, QString());
    }

    void tensuDisplay()
    {
        TreatmentSetup setup;
        // Seven texts go in and eight labels show them in a different order. They appear as given:
        // "1,234" keeps its comma and the empty one stays blank rather than turning into 0.
        hand().TensuIn = {"1,234", "123", "300", "423", "", "123", "4,230"};
        TensuForm form;
        QStringList shown;
        for (QLabel* l : form.TensuGd)
            shown << l->text();
        QCOMPARE(shown, (QStringList{"1,234", "300", "", "423", "123", "4,230", "123", "123"}));
    }

    void plText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("quarters");
        // The results come in the order in which the text names the quarters. An empty text counts
        // as "-" for all four.
        QTest::newRow("empty") << "" << QStringList{"-", "-", "-", "-"};
        QTest::newRow("written") << "前左 +  前右 -  後左 ±  後右 盲" << QStringList{"+", "-", "±", "盲"};
        // Only the first word after a quarter's name is kept, so the second word is lost when such
        // a text is read.
        QTest::newRow("two words: the first") << "前左 -  前右 軽い 腫れ  後左 -  後右 -" << QStringList{"-", "軽い", "-", "-"};
        QTest::newRow("empty result") << "前左   前右 +  後左 -  後右 -" << QStringList{"", "+", "-", "-"};
        // The text breaks off after the second quarter's name. The quarter read before that keeps
        // its result and the others become "?".
        QTest::newRow("other text") << "前左 +  前右" << QStringList{"+", "?", "?", "?"};
    }
    void plText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, quarters);
        const PLTestText::Results r = PLTestText::parse(text);
        QCOMPARE((QStringList{r[0], r[1], r[2], r[3]}), quarters);
    }

    void plDialog()
    {
        TreatmentSetup setup;
        hand().PLTestOut = "old";
        PLForm form;
        // Opening the form empties the old output, even before a label is clicked.
        QCOMPARE(hand().PLTestOut, QString());
        TreatmentSetup::show(form);
        TreatmentSetup::click(form.SentakuGd, 2);   // quarter 0 "+"
        TreatmentSetup::click(form.SentakuGd, 11);  // quarter 2 "±"
        TreatmentSetup::click(form.SentakuGd, 31);  // quarter 3 "盲"
        TreatmentSetup::click(form.SentakuGd, 26);  // quarter 2 "×" replaces "±"
        // The free-text labels are numbered by quarter. With an empty box the click is refused and
        // quarter 1 keeps its "-".
        TreatmentSetup::click(form.InpGd, 1);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("入力文字を入力してください。"));
        QCOMPARE(form.PLgd[1]->text(), QStringLiteral("-"));
        // The blanks and the line break around the word are cut off, as they would spoil the
        // one-line result.
        form.inpTx->setText(" 硬結 \r\n");
        TreatmentSetup::click(form.InpGd, 1);
        TreatmentSetup::click(form.CmdGd, 1);
        QCOMPARE(hand().PLTestOut, QStringLiteral("前左 +  前右 硬結  後左 ×  後右 盲"));
        // The text goes back in as input and must come out unchanged, free word included. This
        // ties the writing of the text to its parsing.
        hand().PLTestIn = hand().PLTestOut;
        PLForm again;
        TreatmentSetup::show(again);
        TreatmentSetup::click(again.CmdGd, 1);
        QCOMPARE(hand().PLTestOut, hand().PLTestIn);
        // The input still holds a full result here, yet closing hands back an empty text rather
        // than the old one.
        PLForm closed;
        TreatmentSetup::show(closed);
        TreatmentSetup::click(closed.SentakuGd, 0);
        TreatmentSetup::click(closed.CmdGd, 0);
        QCOMPARE(hand().PLTestOut, QString());
    }

    // Every grade of every quarter, "++" among them, takes a click at its place in its panel.
    void plEveryGradeClickable()
    {
        TreatmentSetup setup;
        PLForm form;
        TreatmentSetup::show(form);
        // The order matters, as the position in this list is used to work out the label to click.
        const QStringList grades{"-", "±", "+", "++", "+++", "血", "×", "盲"};
        for (int quarter = 0; quarter < 4; ++quarter) {
            for (int grade = 0; grade < grades.size(); ++grade) {
                // The first 20 labels run quarter by quarter with five grades each, and the other
                // 12 grade by grade with four quarters each. Quarter 3 with "++" is 3 * 5 + 3 =
                // 18, and quarter 1 with "×" is 20 + 1 * 4 + 1 = 25.
                TreatmentSetup::click(form.SentakuGd, grade < 5 ? quarter * 5 + grade : 20 + (grade - 5) * 4 + quarter);
                QCOMPARE(form.PLgd[quarter]->text(), grades.at(grade));
            }
        }
    }

    void noPoint()
    {
        TreatmentSetup setup;
        // Four lines, one blank and one a repeat. The list skips the blank and keeps the repeat,
        // which makes three rows.
        setup.write("set/NoPoint.ini", {"削蹄", "", "観察のみ", "削蹄"});
        NoPointInpForm form;
        TreatmentSetup::show(form);
        QCOMPARE(form.KouhoList->count(), 3);
        TreatmentSetup::click(form.CmdGd, 1);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("入力してください。"));
        form.KouhoList->setCurrentRow(2);
        // Qt sends itemClicked only for a mouse click, not for setCurrentRow, so the signal is
        // sent by hand to put the text into the box.
        emit form.KouhoList->itemClicked(form.KouhoList->item(2));
        TreatmentSetup::click(form.CmdGd, 2);
        // One of the two equal lines is left and the blank line is gone from the file.
        QCOMPARE(setup.read("set/NoPoint.ini"), (QStringList{"観察のみ", "削蹄"}));
        // Removing a text from the list does not clear it from the box.
        QCOMPARE(form.inpTx->text(), QStringLiteral("削蹄"));
        form.inpTx->setText(" 観察のみ ");
        TreatmentSetup::click(form.CmdGd, 1);
        // The text is handed over with its blanks, but it is compared with the list without them,
        // so no second "観察のみ" is added.
        QCOMPARE(hand().NoPointOut, QStringLiteral(" 観察のみ "));
        QCOMPARE(setup.read("set/NoPoint.ini"), (QStringList{"観察のみ", "削蹄"}));
        NoPointInpForm again;
        TreatmentSetup::show(again);
        again.inpTx->setText("放牧");
        TreatmentSetup::click(again.CmdGd, 1);
        // A text not yet in the list is added at the end when it is accepted.
        QCOMPARE(setup.read("set/NoPoint.ini"), (QStringList{"観察のみ", "削蹄", "放牧"}));
        NoPointInpForm closed;
        TreatmentSetup::show(closed);
        closed.inpTx->setText("何か");
        TreatmentSetup::click(closed.CmdGd, 0);
        QCOMPARE(hand().NoPointOut, QString());
    }

    void tikushu_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        // A pick of -1 means that there is nothing to choose, and the test closes the dialog
        // instead.
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("out");
        QTest::newRow("species") << 0 << 9 << 5 << "肥育用子牛";
        QTest::newRow("sex") << 1 << 3 << 2 << "去";
        QTest::newRow("other mode") << 2 << 0 << -1 << "";
    }
    void tikushu()
    {
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(int, pick);
        QFETCH(QString, out);
        TreatmentSetup setup(Ken::Tottori);
        // The mode decides which list the form fills, so it has to be set before the form is
        // built.
        hand().TikushuMode = mode;
        hand().TikushuOut = "old";
        TottoriTikushuForm form;
        TreatmentSetup::show(form);
        QCOMPARE(form.DtList->count(), count);
        if (pick >= 0) {
            QListWidgetItem* item = form.DtList->item(pick);
            // List items are no widgets, so the click goes to the viewport, in whose coordinates
            // visualItemRect answers. A single click chooses the item and closes the window.
            QVERIFY(WindowMouse::click(form.DtList->viewport(), form.DtList->visualItemRect(item).center()));
        } else {
            TreatmentSetup::click(form.CmdGd, 0);
        }
        QCOMPARE(hand().TikushuOut, out);
        QVERIFY(!form.isVisible());
    }

    // The picture picker: "flag:n" for a diagram chosen in this opening, nothing without one
    // (also after an earlier opening chose one), "Del" to remove.
    void pictMiyazaki()
    {
        TreatmentSetup setup(Ken::Miyazaki);
        // Two plain colours tell the sides of diagram 7 apart: red for left, blue for right. The
        // files must exist before the form is built.
        QImage left(8, 8, QImage::Format_RGB32);
        left.fill(Qt::red);
        QImage right(8, 8, QImage::Format_RGB32);
        right.fill(Qt::blue);
        QVERIFY(QDir().mkpath(setup.file("pict")));
        QVERIFY(left.save(setup.file("pict/M_Left7.bmp"), "BMP"));
        QVERIFY(right.save(setup.file("pict/M_Right7.bmp"), "BMP"));
        PictMiyazakiForm form;
        TreatmentSetup::show(form);
        // The picture labels count from 0, so index 6 shows diagram 7.
        QVERIFY(!form.SentakuImgL[6]->pixmap().isNull());
        // Switching sides with no diagram chosen leaves the preview empty.
        TreatmentSetup::click(form.ChangeCh);
        QVERIFY(form.SetImg[0]->pixmap().isNull());
        TreatmentSetup::click(form.SentakuImgR[6]);
        QCOMPARE(form.SetImg[0]->pixmap().toImage().pixelColor(1, 1), QColor(Qt::blue));
        // With a diagram chosen, the switch shows the same diagram from the other side, here blue
        // to red.
        TreatmentSetup::click(form.ChangeCh);
        QCOMPARE(form.SetImg[0]->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
        TreatmentSetup::click(form.SentakuGd, 2);
        // The last click wins: index 6 replaces index 2. The side was switched twice and is back
        // at 0, so the result is "0:7".
        TreatmentSetup::click(form.SentakuGd, 6);
        TreatmentSetup::click(form.Label1, 1);
        QCOMPARE(hand().PictMiyazakiOut, QStringLiteral("0:7"));
        PictMiyazakiForm swapped;
        TreatmentSetup::show(swapped);
        // A switch of sides alone is no choice, and the diagram chosen in the earlier form must
        // not come back.
        TreatmentSetup::click(swapped.ChangeCh);
        TreatmentSetup::click(swapped.Label1, 1);
        QCOMPARE(hand().PictMiyazakiOut, QString());
        PictMiyazakiForm chosen;
        TreatmentSetup::show(chosen);
        TreatmentSetup::click(chosen.ChangeCh);
        TreatmentSetup::click(chosen.SentakuGd, 11);
        TreatmentSetup::click(chosen.Label1, 1);
        // One switch gives side 1, and index 11 is diagram 12.
        QCOMPARE(hand().PictMiyazakiOut, QStringLiteral("1:12"));
        PictMiyazakiForm removed;
        TreatmentSetup::show(removed);
        TreatmentSetup::click(removed.SentakuGd, 1);
        // The remove label gives "Del" whatever was chosen before it.
        TreatmentSetup::click(removed.Label1, 2);
        QCOMPARE(hand().PictMiyazakiOut, QStringLiteral("Del"));
        PictMiyazakiForm closed;
        TreatmentSetup::show(closed);
        TreatmentSetup::click(closed.SentakuGd, 1);
        // Closing drops the chosen diagram and clears the "Del" left by the form before.
        TreatmentSetup::click(closed.Label1, 0);
        QCOMPARE(hand().PictMiyazakiOut, QString());
    }
};

NOLVARI_TEST(ValueDialogsTest)
#include "ValueDialogsTest.moc"
