/*
 * Drives the phrase entry form with real mouse clicks and checks what it leaves in the shared
 * hand-over record. A test writes phrase files into a temporary data root, puts the class number
 * and the caller's text into the record, and then builds the form, which takes its starting state
 * from both. The edited text goes back into the same record on OK, so most checks compare the
 * record before and after a click. The loader and the text cleaner behind the form are also tested
 * directly, without a window.
 */
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"
#include "core/dialogs/TeireiKouho.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/TextInputForm.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

class TextInputFormTest : public QObject
{
    Q_OBJECT

    static HandOver& hand() { return SharedState::get().Hand; }

    static void clickRow(FlexGrid* grid, int row)
    {
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the grid itself. Column 1 holds the phrase, column 0 its row number.
        WindowMouse::click(grid->viewport(), grid->visualItemRect(grid->item(row, 1)).center());
    }

private slots:
    void init()
    {
        // Qt Test calls this before each test function and each data row. The hand-over record and
        // the prefecture are global, so one test's values would otherwise reach the next.
        TestFixture::resetGlobals();
    }

    void phrases()
    {
        TempDataRoot root;
        QStringList lines{" 発熱 ", "", "食欲不振"};
        // With the three lines above this makes 123 lines, more than the loader keeps.
        for (int i = 0; i < 120; ++i)
            lines.append(QStringLiteral("例文%1").arg(i));
        root.write("set/Teirei4.ini", lines);
        const QStringList phrases = TeireiKouho::load(4);
        QCOMPARE(phrases.size(), TeireiKouho::MaxRows);
        QCOMPARE(phrases.mid(0, 3), (QStringList{"発熱", "", "食欲不振"}));
        QCOMPARE(phrases.last(), QStringLiteral("例文95"));
        // 0 and 21 lie just outside the classes 1 to 20. Class 5 is a valid number with no file
        // here, and gives an empty list as well, not an error.
        QVERIFY(TeireiKouho::load(0).isEmpty());
        QVERIFY(TeireiKouho::load(21).isEmpty());
        QVERIFY(TeireiKouho::load(5).isEmpty());
    }

    void clean_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        // A line break is removed without leaving a space, so the two halves join directly; spaces
        // at the ends go too.
        QTest::newRow("line breaks joined") << "  発熱\r\nあり\n" << "発熱あり";
        QTest::newRow("quote") << "元気'なし" << "元気なし";
        QTest::newRow("empty") << "   " << "";
    }
    void clean()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(TeireiKouho::clean(text), cleaned);
    }

    // The class's phrases listed; a click on one replaces the typed text; "OK" hands it back.
    void phraseReplacesTheText()
    {
        TempDataRoot root;
        root.write("set/Teirei4.ini", {"発熱", "", "食欲不振"});
        // Classes count from 1 and the option buttons from 0, so class 4 must check BunruiOp[3].
        hand().TeireiBunruiIn = 4;
        hand().TeireiText = "前の文";
        TextInputForm form;
        QVERIFY(form.BunruiOp[3]->isChecked());
        QCOMPARE(form.inpTx->toPlainText(), QStringLiteral("前の文"));
        QCOMPARE(form.KouhoGrid->textMatrix(2, 1), QStringLiteral("食欲不振"));
        QCOMPARE(form.KouhoGrid->textMatrix(2, 0), QStringLiteral("3"));
        QVERIFY(form.BunruiOp[19]->isHidden());
        // Row 1 is the blank phrase. Clicking it must not wipe what is already typed, while row 2
        // below replaces the whole text.
        clickRow(form.KouhoGrid, 1);
        QCOMPARE(form.inpTx->toPlainText(), QStringLiteral("前の文"));
        clickRow(form.KouhoGrid, 2);
        QCOMPARE(form.inpTx->toPlainText(), QStringLiteral("食欲不振"));
        // A character the chart cannot hold is named; the text stays to be corrected.
        form.inpTx->appendPlainText(QStringLiteral("𠮷"));
        // Label 1 is OK and label 0 is 閉る. The refused text must leave both the open window and
        // the caller's text as they were.
        WindowMouse::click(form.Label1->at(1));
        QVERIFY(form.isVisible());
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("現症経過の「𠮷」は保存できない文字です。"));
        QCOMPARE(hand().TeireiText, QStringLiteral("前の文"));
        form.inpTx->setPlainText(QStringLiteral("食欲不振"));
        WindowMouse::click(form.Label1->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().TeireiText, QStringLiteral("食欲不振"));
    }

    void commands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        QTest::newRow("閉る") << 0 << "前の文";
        QTest::newRow("クリア then OK") << 2 << "";
    }
    void commands()
    {
        QFETCH(int, command);
        QFETCH(QString, text);
        hand().TeireiBunruiIn = 1;
        hand().TeireiText = "前の文";
        TextInputForm form;
        form.inpTx->setPlainText("書きかけ");
        WindowMouse::click(form.Label1->at(command));
        // Label 2 empties the box and leaves the window open, so a second click on OK is needed to
        // hand the empty text back. With 閉る the half-typed text is dropped and the caller's own
        // stays.
        if (command == 2) {
            QCOMPARE(form.inpTx->toPlainText(), QString());
            WindowMouse::click(form.Label1->at(1));
        }
        QCOMPARE(hand().TeireiText, text);
    }

    // A class outside 1 to 20 lists nothing; class 20 outside Ibaraki lists its file under a
    // hidden option.
    void classes()
    {
        TempDataRoot root;
        root.write("set/Teirei20.ini", {"死亡"});
        hand().TeireiBunruiIn = 0;
        {
            TextInputForm form;
            QCOMPARE(form.KouhoGrid->textMatrix(0, 1), QString());
        }
        hand().TeireiBunruiIn = 20;
        TextInputForm form;
        QVERIFY(form.BunruiOp[19]->isChecked());
        QVERIFY(form.BunruiOp[19]->isHidden());
        QCOMPARE(form.KouhoGrid->textMatrix(0, 1), QStringLiteral("死亡"));
        // The prefecture is set before the next form is built, and the option's visibility is
        // checked on that new form.
        SharedState::get().setKen("茨城県");
        TextInputForm ibaraki;
        QVERIFY(!ibaraki.BunruiOp[19]->isHidden());
    }

    // 鳥取県: a text too wide to print is taken only after OK to the question; Cancel then "閉る"
    // hands the caller's text back.
    void tottoriWidthQuestion()
    {
        SharedState::get().setKen("鳥取県");
        hand().TeireiBunruiIn = 1;
        hand().TeireiText = "前の文";
        // The responder answers the message box in place of a person, so it has to be in place
        // before the click that raises the question.
        MsgBox::setResponder([](const MsgBox::Call&) { return MsgBox::Cancel; });
        TextInputForm form;
        form.inpTx->setPlainText(QString(200, QChar(0x3042)));
        WindowMouse::click(form.Label1->at(1));
        // Exactly one question has been asked so far. The log runs on through the whole test, and
        // the last count below builds on this one.
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY(MsgBox::log().last().text.startsWith("文字数が長いので、1段目でない場合は、印刷時に\n"));
        QCOMPARE(MsgBox::log().last().buttons, MsgBox::OkCancel);
        QVERIFY(form.isVisible());
        QCOMPARE(hand().TeireiText, QStringLiteral("前の文"));
        WindowMouse::click(form.Label1->at(0));
        QCOMPARE(hand().TeireiText, QStringLiteral("前の文"));
        TextInputForm agreed;
        // The answer is switched to OK before the second form's click. The text then arrives
        // whole, all 200 characters, not cut to the printable width.
        MsgBox::setResponder([](const MsgBox::Call&) { return MsgBox::Ok; });
        agreed.inpTx->setPlainText(QString(200, QChar(0x3042)));
        WindowMouse::click(agreed.Label1->at(1));
        QCOMPARE(hand().TeireiText, QString(200, QChar(0x3042)));
        TextInputForm shortText;
        shortText.inpTx->setPlainText("短い");
        WindowMouse::click(shortText.Label1->at(1));
        // Still two messages, one from each long text: the short text was taken without a
        // question.
        QCOMPARE(MsgBox::log().size(), 2);
        QCOMPARE(hand().TeireiText, QStringLiteral("短い"));
    }
};

NOLVARI_TEST(TextInputFormTest)
#include "TextInputFormTest.moc"
