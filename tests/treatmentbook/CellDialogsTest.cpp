/*
 * Drives the small dialogs that edit one cell of the treatment book: temperature, treatment with
 * quantity, sire, calving management and calving record. Each dialog takes its starting text from
 * one shared string when it is built and leaves its answer there, so a test sets the string,
 * builds the dialog in its own scope, works the controls and reads the string afterwards. The
 * candidate dialogs also keep a list file under cb, which is compared after each step. The answers
 * "non" and "del" stand for leaving without an entry and for deleting it.
 */
#include "BookSetup.h"
#include "ImeTyping.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/treatmentbook/IbaragiBunbenForm.h"
#include "ui/treatmentbook/IbaragiInfoForm.h"
#include "ui/treatmentbook/IbaragiSyochiForm.h"
#include "ui/treatmentbook/IbaragiTForm.h"
#include "ui/treatmentbook/IbaragiTaneForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

namespace {
// Returns a reference, so the tests both preset the shared text and read the answer through it. It
// has to be set before the dialog is constructed.
QString& dialogText()
{
    return SharedState::get().Hand.IbaragiDialogText;
}

QStringList listed(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// The row's rectangle is in viewport coordinates, so the click goes to the viewport and not to the
// list widget. A failed check leaves this helper alone; the calling test runs on, marked as
// failed.
void choose(QListWidget* list, int row)
{
    QVERIFY(WindowMouse::click(list->viewport(), list->visualItemRect(list->item(row)).center()));
}
}

class CellDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void temperature()
    {
        BookSetup setup;
        dialogText() = "38.5";
        {
            IbaragiTForm form;
            QCOMPARE(form.inpTx->text(), "38.5");
            // A temperature is a number: the blank and the separator are not taken.
            BookSetup::type(form.inpTx, " 39.0'");
            BookSetup::click(form.CmdGd, 1);
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        QCOMPARE(dialogText(), "39.0");
        {
            // The box opens with 39.0 from the dialog before, and typing replaces it. Enter
            // registers the value just as button 1 does.
            IbaragiTForm form;
            BookSetup::type(form.inpTx, "40");
            BookSetup::pressEnter(form.inpTx);
            QCOMPARE(dialogText(), "40");
        }
        {
            IbaragiTForm form;
            BookSetup::type(form.inpTx, "41");
            // Button 0 drops the typed 41 and answers "non" instead of keeping the earlier 40.
            BookSetup::click(form.CmdGd, 0);
            QCOMPARE(dialogText(), "non");
        }
    }

    void syochiCandidates()
    {
        BookSetup setup;
        QVERIFY(!setup.exists("cb"));
        // The text is split at the colons into name and quantity; the third part, x, is dropped.
        dialogText() = "洗浄:2:x";
        {
            IbaragiSyochiForm form;
            QCOMPARE(form.inpTx0->text(), "洗浄");
            QCOMPARE(form.inpTx1->text(), "2");
            QVERIFY(listed(form.KouhoList).isEmpty());
            // The blanks round the name stay in the box while it is edited and are cut off on OK,
            // which is why the stored line is 洗浄:3.
            BookSetup::type(form.inpTx0, " 洗浄 ");
            BookSetup::pressEnter(form.inpTx0);
            QVERIFY(form.inpTx1->hasFocus());
            QCOMPARE(form.inpTx0->text(), " 洗浄 ");
            form.inpTx1->clear();
            // OK with a name but no quantity is refused with a message, and the dialog stays
            // unaccepted.
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::Ok);
            QCOMPARE(MsgBox::log().last().text, "数量を入力してください。");
            QVERIFY(form.result() != QDialog::Accepted);
            BookSetup::type(form.inpTx1, "3");
            // A character the book cannot hold is named; nothing is kept and the box keeps it.
            form.inpTx0->setText(" 洗浄😀 ");
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::Ok);
            QCOMPARE(MsgBox::log().last().text, "入力欄の「😀」は保存できない文字です。");
            QVERIFY(form.result() != QDialog::Accepted);
            QVERIFY(!setup.exists("cb"));
            form.inpTx0->setText(" 洗浄 ");
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::Ok);
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        // One accepted entry goes two ways: to the shared text for the cell and to the candidate
        // file, whose folder did not exist before.
        QCOMPARE(dialogText(), "洗浄:3");
        QCOMPARE(setup.read("cb/BunbenSyochi.ini"), QStringList{"洗浄:3"});

        // The empty line is skipped when the list is filled. Lines without a quantity or with too
        // many colons are listed whole.
        setup.write("cb/BunbenSyochi.ini", {"洗浄:3", "", "消毒", "a:b:c", "点滴:1"});
        dialogText() = "keep";
        {
            IbaragiSyochiForm form;
            QCOMPARE(listed(form.KouhoList), (QStringList{"洗浄:3", "消毒", "a:b:c", "点滴:1"}));
            // 消毒 has no quantity and does not fit the pattern of name and quantity, so choosing it
            // leaves the box at "keep". 点滴:1 does fit and fills both boxes.
            choose(form.KouhoList, 1);
            QCOMPARE(form.inpTx0->text(), "keep");
            choose(form.KouhoList, 3);
            QCOMPARE(form.inpTx0->text(), "点滴");
            QCOMPARE(form.inpTx1->text(), "1");
            choose(form.KouhoList, 0);
            // Here a deletion also empties the name box, unlike in the two dialogs of the next
            // test.
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::KouhoDel);
            QCOMPARE(listed(form.KouhoList), (QStringList{"消毒", "a:b:c", "点滴:1"}));
            QCOMPARE(form.inpTx0->text(), "");
            form.inpTx0->clear();
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::Ok);   // empty name: nothing written
        }
        QCOMPARE(dialogText(), "");
        QCOMPARE(setup.read("cb/BunbenSyochi.ini"), (QStringList{"消毒", "a:b:c", "点滴:1"}));
    }

    void taneAndBunbenKeepTheirOwnRules()
    {
        BookSetup setup;
        setup.write("cb/TaneKouho.ini", {"黒毛", "白鵬", "安福"});
        setup.write("cb/BunbenKouho.ini", {"安産", "難産", "帝王切開"});
        dialogText() = "黒毛";
        {
            IbaragiTaneForm form;
            choose(form.KouhoList, 1);
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::KouhoDel);
            QCOMPARE(listed(form.KouhoList), (QStringList{"黒毛", "安福"}));
            QCOMPARE(form.inpTx0->text(), "白鵬");
            // 安福 is a candidate already, so OK adds no second line. The file also keeps 白鵬: the
            // deletion made in the list is not written on this way out.
            BookSetup::type(form.inpTx0, "安福");
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::Ok);
        }
        QCOMPARE(setup.read("cb/TaneKouho.ini"), (QStringList{"黒毛", "白鵬", "安福"}));
        {
            IbaragiTaneForm form;
            choose(form.KouhoList, 1);
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::KouhoDel);
            // Closing by Tojiru does write the deletion, while the shared text keeps 安福 from the
            // dialog before.
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::Tojiru);
        }
        QCOMPARE(dialogText(), "安福");
        QCOMPARE(setup.read("cb/TaneKouho.ini"), (QStringList{"黒毛", "安福"}));

        dialogText() = "前の管理";
        {
            IbaragiBunbenForm form;
            QCOMPARE(form.inpTx0->text(), "前の管理");
            choose(form.KouhoList, 0);
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::KouhoDel);
            // After the first deletion 難産 has moved up to row 0. This dialog writes each deletion
            // at once, so the file is checked while the window is still open.
            choose(form.KouhoList, 0);
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::KouhoDel);
            QCOMPARE(setup.read("cb/BunbenKouho.ini"), QStringList{"帝王切開"});
            QCOMPARE(form.inpTx0->text(), "難産");   // the deletion leaves the box alone
            // Enter does not accept here; the button has to be clicked. The trailing blank is cut
            // off and the name, no longer in the list, is added at its end.
            BookSetup::type(form.inpTx0, "安産 ");
            BookSetup::pressEnter(form.inpTx0);
            QVERIFY(form.result() != QDialog::Accepted);
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::Ok);
        }
        QCOMPARE(dialogText(), "安産");
        QCOMPARE(setup.read("cb/BunbenKouho.ini"), (QStringList{"帝王切開", "安産"}));
        {
            IbaragiBunbenForm form;
            // Tojiru drops the typed text: neither the shared text nor the file takes it.
            BookSetup::type(form.inpTx0, "あんざん");
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::Tojiru);
        }
        QCOMPARE(dialogText(), "安産");
        {
            IbaragiBunbenForm form;
            // An emptied box is a valid answer that clears the cell, but it is not added to the
            // candidates.
            form.inpTx0->clear();
            BookSetup::click(form.CmdGd, IbaragiKouhoForm::Ok);
        }
        QCOMPARE(dialogText(), "");
        QCOMPARE(setup.read("cb/BunbenKouho.ini"), (QStringList{"帝王切開", "安産"}));
    }

    // 共済外処置's name box with a word in conversion: the Enter the input method commits it with
    // (it takes the press, or passes it on while it shows the word) keeps the focus in the name
    // box, which holds the word; the next Enter moves on to the quantity.
    void enterInConversionStaysInTheNameBox_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken by the input method") << true;
        QTest::newRow("passed on") << false;
    }
    void enterInConversionStaysInTheNameBox()
    {
        QFETCH(bool, taken);
        BookSetup setup;
        dialogText().clear();
        IbaragiSyochiForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        QVERIFY(WindowMouse::click(form.inpTx0));
        ImeTyping ime;
        ime.preedit(form.inpTx0, QStringLiteral("洗浄"));
        if (taken)
            ime.keyClick(form.inpTx0, Qt::Key_Return);
        else
            QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        QVERIFY(form.inpTx0->hasFocus());
        // An Enter that was passed on has not committed the word, so the commit is sent
        // separately. In the other case the key click has done it.
        if (!taken)
            ImeTyping::commit(form.inpTx0, QStringLiteral("洗浄"));
        QCOMPARE(form.inpTx0->text(), QStringLiteral("洗浄"));
        ime.keyClick(form.inpTx0, Qt::Key_Return);
        QVERIFY(form.inpTx1->hasFocus());
    }

    void failedCandidateWriteKeepsTheEntry()
    {
        BookSetup setup;
        dialogText() = "";
        IbaragiTaneForm form;
        BookSetup::type(form.inpTx0, "黒毛");
        // With 0 bytes allowed the write of the candidate file fails at its start. The entry still
        // reaches the shared text, so a lost candidate does not cost the cell its value.
        TextFile::failNextWriteAfterBytes(0);
        BookSetup::click(form.CmdGd, IbaragiKouhoForm::Ok);
        QCOMPARE(dialogText(), "黒毛");
        QVERIFY(MsgBox::log().last().text.contains("TaneKouho.ini"));
    }

    void calvingOnAnEmptyCell()
    {
        BookSetup setup;
        dialogText() = "";
        // The date of the book row comes in through a second shared field, and the dialog shows it
        // as its heading.
        SharedState::get().Hand.IbaragiRowIn = "5.3.12";
        IbaragiInfoForm form;
        QCOMPARE(form.infoGd->text(), "5.3.12");
        QCOMPARE(form.inpTx0->text(), "");
        // On an empty cell the options stand at their first choices while the parity stays empty,
        // so OK is refused until a number is typed.
        QCOMPARE(form.KoUsiOp->chosenCaption(), "♂");
        QCOMPARE(form.HinsyuOp->chosenCaption(), "F1");
        QCOMPARE(form.SyonyuOp->chosenCaption(), "A");
        QCOMPARE(form.JyohoOp->chosenCaption(), "正常");
        QVERIFY(!form.FutagoCh->isChecked());
        BookSetup::click(form.CmdGd, IbaragiInfoForm::Ok);
        QCOMPARE(MsgBox::log().last().text, "産数を入力してください。");
        QVERIFY(form.result() != QDialog::Accepted);

        BookSetup::type(form.inpTx0, "2");
        BookSetup::click(form.HinsyuOp->at(1));
        BookSetup::click(form.SyonyuOp->at(1));
        BookSetup::click(form.JyohoOp->at(1));
        // 𠮷 lies outside code page 932, in which the book is stored. The message names the box and
        // the character, and nothing is accepted.
        form.inpTx1->setText("𠮷");
        BookSetup::click(form.CmdGd, IbaragiInfoForm::Ok);
        QCOMPARE(MsgBox::log().last().text, "分娩状況の「𠮷」は保存できない文字です。");
        QVERIFY(form.result() != QDialog::Accepted);
        form.inpTx1->clear();
        // The remark holds the characters the text uses as markup. They come out replaced, so the
        // colon after the closing bracket can only mean that a twin follows.
        BookSetup::type(form.inpTx1, "【要注意】 [経過:良]");
        BookSetup::click(form.FutagoCh);
        QVERIFY(form.WakuFrame7->isVisible());
        // The twin has its own set of options: ♀ is chosen for it while the first calf stays ♂.
        BookSetup::click(form.KoUsiOp2->at(1));
        BookSetup::click(form.CmdGd, IbaragiInfoForm::Ok);
        QCOMPARE(dialogText(), "【産数】2 【子牛】♂\r\n【元気】有 【食欲】有\r\n【品種】和牛 【比重】B\r\n【状況】異常\r\n"
                               "[(要注意) (経過：良)]:\r\n【双子】♀\r\n【元気】有 【食欲】有");
    }

    void calvingReadBack()
    {
        BookSetup setup;
        // This is the form a cell has in the book file, with TAB between the lines. The colon
        // after [後産] makes the dialog tick the twin box and fill the second set of options.
        dialogText() = "【産数】2 【子牛】♀\t【元気】無 【食欲】有\t【品種】乳用種 【比重】C\t【状況】その他\t[後産]:\t【双子】♂\t【元気】有 【食欲】無";
        {
            IbaragiInfoForm form;
            QCOMPARE(form.inpTx0->text(), "2");
            QCOMPARE(form.KoUsiOp->chosenCaption(), "♀");
            QCOMPARE(form.GenkiOp->chosenCaption(), "無");
            QCOMPARE(form.HinsyuOp->chosenCaption(), "乳用種");
            QCOMPARE(form.JyohoOp->chosenCaption(), "その他");
            QCOMPARE(form.inpTx1->text(), "後産");
            QVERIFY(form.FutagoCh->isChecked());
            QCOMPARE(form.SyokuOp2->chosenCaption(), "無");
            // Unticking the twin hides its frame, and OK then writes neither its lines nor the
            // colon after the remark.
            BookSetup::click(form.FutagoCh);
            QVERIFY(!form.WakuFrame7->isVisible());
            BookSetup::click(form.CmdGd, IbaragiInfoForm::Ok);
        }
        QVERIFY(dialogText().endsWith("[後産]"));
        dialogText() = "【産数】1 【子牛】オス";
        {
            IbaragiInfoForm form;
            // オス matches none of the captions, so no option is chosen; -1 is the index for that.
            QCOMPARE(form.KoUsiOp->chosen(), -1);
            BookSetup::click(form.CmdGd, IbaragiInfoForm::Sakujyo);
        }
        QCOMPARE(dialogText(), "del");
        {
            IbaragiInfoForm form;
            BookSetup::type(form.inpTx0, "3");
            BookSetup::click(form.CmdGd, IbaragiInfoForm::Tojiru);
        }
        // Tojiru replaces even the "del" left by the dialog before, so the answer belongs to the
        // latest dialog.
        QCOMPARE(dialogText(), "non");
    }
};

NOLVARI_TEST(CellDialogsTest)
#include "CellDialogsTest.moc"
