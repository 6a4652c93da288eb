/*
 * Tests dialogs built around text boxes by preloading a HandOver field, typing or setting text,
 * and comparing the field after a command. The main questions are which texts are trimmed, which
 * are refused with a message while the dialog stays open, and what a refusal or a close does to
 * the old value. The command order differs: in the vital signs dialog 0 closes and 1 accepts, in
 * the others 0 accepts. Messages are read from the MsgBox log.
 */
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/KubunForm.h"
#include "ui/dialogs/NendoForm.h"
#include "ui/dialogs/TourokuNameForm.h"
#include "ui/dialogs/TprForm.h"

#include <QLineEdit>
#include <QtTest>

// The small dialogs of a text box or three: the print year, the vital signs, the classification
// number and the template name.
class TextBoxDialogsTest : public QObject
{
    Q_OBJECT

    static HandOver& hand() { return SharedState::get().Hand; }

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void nendo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("nendo");
        QTest::newRow("unchanged") << "5" << "5";
        QTest::newRow("blanks around") << " 6 " << "6";
        QTest::newRow("only blanks") << "  " << "";
        // A year is a number: a text that holds anything else is refused, naming the box.
        QTest::newRow("not a number") << "令和七" << "";
    }
    void nendo()
    {
        QFETCH(QString, typed);
        QFETCH(QString, nendo);
        hand().PrintNendo = "5";
        NendoForm form;
        QCOMPARE(form.inpTx->text(), QStringLiteral("5"));
        form.inpTx->setText(typed);
        WindowMouse::click(form.CmdGd->at(0));
        // The refused row needs checks of its own: the dialog stays open and the old 5 remains, so
        // the expected value in its data row is not used.
        if (QTest::currentDataTag() == QLatin1String("not a number")) {
            QVERIFY(form.isVisible());
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("年度には数値を入力してください。"));
            QCOMPARE(hand().PrintNendo, QStringLiteral("5"));
            return;
        }
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().PrintNendo, nendo);
        QVERIFY(MsgBox::log().isEmpty());
    }

    void nendoRefusesAnEmptyBox()
    {
        hand().PrintNendo = "5";
        NendoForm form;
        form.inpTx->clear();
        WindowMouse::click(form.CmdGd->at(0));
        // Exactly one message: an empty box must not also be reported as not being a number.
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("年度を入力してください。"));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        QVERIFY(form.isVisible());
        QCOMPARE(hand().PrintNendo, QStringLiteral("5"));
    }

    // Typed values and Enter three times: the numbers as typed; a blank is no part of one.
    void tprByEnter()
    {
        // The old values are not loaded into the boxes, so typing 38.5 does not add to the 38
        // given here.
        hand().TprText = "T=38 P= R=";
        TprForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        QVERIFY(form.InpTx[0]->hasFocus());
        const QStringList typed{"38.5", " 60", "24 "};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClicks(form.InpTx[i], typed.at(i));
            // Enter also settles the text of the box, so the blanks typed around 60 and 24 are
            // gone by the next check. The third Enter accepts and closes the dialog.
            QTest::keyClick(form.InpTx[i], Qt::Key_Return);
            QCOMPARE(form.InpTx[i]->text(), typed.at(i).trimmed());
        }
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().TprText, QStringLiteral("T=38.5 P=60 R=24"));
    }

    void tprCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        // OK replaces the old text even when nothing was typed, leaving the three labels without
        // values.
        QTest::newRow("OK with empty boxes") << 1 << "T= P= R=";
        QTest::newRow("削除") << 2 << "";
        QTest::newRow("閉る") << 0 << "T=38 P=60 R=20";
    }
    void tprCommands()
    {
        QFETCH(int, command);
        QFETCH(QString, text);
        hand().TprText = "T=38 P=60 R=20";
        TprForm form;
        QCOMPARE(form.InpTx[0]->text(), QString());
        // Closing needs an edit to discard, otherwise an unchanged text would prove little.
        if (command == 0)
            form.InpTx[1]->setText("99");
        WindowMouse::click(form.Label1->at(command));
        QCOMPARE(hand().TprText, text);
    }

    void kubun_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("out");
        QTest::newRow("OK trims") << " 12 " << 0 << "12";
        QTest::newRow("OK empty") << "" << 0 << "";
        QTest::newRow("閉じる keeps") << "34" << 1 << "7";
    }
    void kubun()
    {
        QFETCH(QString, typed);
        QFETCH(int, command);
        QFETCH(QString, out);
        hand().KubunOut = "7";
        KubunForm form;
        QCOMPARE(form.InpTx->text(), QStringLiteral("7"));
        form.InpTx->setText(typed);
        QVERIFY(WindowMouse::showWindow(&form));
        // Return in this box must neither accept nor close, unlike in the vital signs dialog; only
        // the buttons end it.
        QTest::keyClick(form.InpTx, Qt::Key_Return);
        QVERIFY(form.isVisible());
        WindowMouse::click(form.CmdGd->at(command));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().KubunOut, out);
    }

    void tourokuName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("out");
        // Gives each forbidden character a row of its own, so a failure names the one that got
        // through. It stands between other characters, so a check of the ends alone would not find
        // it.
        for (const QString c : {"\\", "/", "*", "?", "\"", ",", ":", ";", "%", "<", ">", "|"})
            QTest::newRow(qPrintable("refused " + c)) << "乳房炎" + c + "A" << true << "";
        // The full-width look-alikes are different characters and must not be caught by the check;
        // the full-width space inside the name stays too.
        QTest::newRow("full-width forms pass") << "乳房炎￥？”，：％　A" << false << "乳房炎￥？”，：％　A";
        QTest::newRow("trimmed") << "  乳房炎_肺炎 " << false << "乳房炎_肺炎";
        // A name of blanks is accepted without a message and replaces the old name with an empty
        // one.
        QTest::newRow("blank") << "   " << false << "";
    }
    void tourokuName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, out);
        hand().TourokuNameText = "元の名前";
        TourokuNameForm form;
        QCOMPARE(form.inpTx->text(), QStringLiteral("元の名前"));
        form.inpTx->setText(typed);
        WindowMouse::click(form.CmdGd->at(0));
        QCOMPARE(form.isVisible(), refused);
        if (refused) {
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("使用できない文字が含まれています。"));
            QCOMPARE(form.inpTx->text(), typed);
            // The refused name is left in the box for correction, so the dialog has to be ended by
            // its other button. That empties the name in HandOver instead of restoring the old
            // one, which is why the refused rows expect an empty text.
            WindowMouse::click(form.CmdGd->at(1));
        }
        QCOMPARE(hand().TourokuNameText, out);
    }
};

NOLVARI_TEST(TextBoxDialogsTest)
#include "TextBoxDialogsTest.moc"
