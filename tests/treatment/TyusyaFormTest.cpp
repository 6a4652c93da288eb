/*
 * Drives the injection dialog from opening to result, mostly by real clicks and keys. A test
 * builds a TreatmentSetup, seeds SharedState or the list files, opens the form, and then checks
 * three places: the labels on the form, the result in SharedState's Hand, and the drug list in
 * Code/Record1.ini. Whatever the form is to pick up must be in place before it is constructed.
 * Several tests open a second form to see what the first one left behind.
 */
#include "TestRegistry.h"
#include "TreatmentSetup.h"

#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/treatment/TiryoLine.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/treatment/DentakuForm.h"
#include "ui/treatment/TyusyaForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {
// Positions in the CmdGd label array, in this order: accept, close, register a drug in the regular
// list, remove it from there, open the calculator.
enum { TyusyaOk, TyusyaTojiru, TyusyaTouroku, TyusyaSakujyo, TyusyaSuryo };

TyusyaKekka& tyusyaOut()
{
    // Returned by reference, so a test can plant an old result as well as read the new one.
    return SharedState::get().Hand.TyusyaOut;
}

// A result left by an earlier opening.
TyusyaKekka staleTyusya()
{
    // Fills fields in the drug part, the condition and the Miyazaki part, so a dialog that cleared
    // only some of them would still fail a comparison with an empty result.
    return {.yakuhin = {.naiyo = "x", .suryo = "x"}, .joken = "x", .miyazaki = {.yakuhinCode = "x"}};
}

QStringList labels(const TyusyaForm& form)
{
    QStringList texts;
    // Seven texts: the drug price comes first, then the base, surcharge and total points in pairs.
    // Tests that care only about the points drop the price with mid(1).
    for (QLabel* l : form.TensuGd)
        texts << l->text();
    return texts;
}
}

class TyusyaFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test runs init before each test function and each data row, so no test sees results
        // or messages of the one before.
        TestFixture::resetGlobals();
    }

    // A drug from the kana view, a method and a quantity: the result, the line built from it and
    // the silent registration in the regular-drug list.
    void okWithDrug()
    {
        TreatmentSetup setup;
        // The remembered method has to be set before the form is built, which checks that option
        // when it opens.
        SharedState::get().Hand.TyusyaOpKioku = 1;
        TyusyaForm form;
        TreatmentSetup::show(form);
        QVERIFY(form.TyusyaOp->at(1)->isChecked());
        // The points belong to the method, so they stand before a drug is chosen. Only the price
        // is still 0.
        QCOMPARE(labels(form), (QStringList{"0", "15", "18", "0", "0", "15", "18"}));
        // The form opens in the regular-drug view, where a drug can be removed but not registered.
        // The kana view below swaps the two labels.
        QVERIFY(!form.CmdGd->at(TyusyaTouroku)->isVisible());
        QVERIFY(form.CmdGd->at(TyusyaSakujyo)->isVisible());
        TreatmentSetup::clickCell(form.YobiGrid, 1, 9); // an empty cell changes nothing
        QVERIFY(form.CmdGd->at(TyusyaSakujyo)->isVisible());
        TreatmentSetup::pickDrug(form, 0, 0, "アンピシリンNa注射用");
        QVERIFY(form.CmdGd->at(TyusyaTouroku)->isVisible());
        QCOMPARE(form.TensuGd[0]->text(), QStringLiteral("312"));
        TreatmentSetup::type(form.InpTx, "2.5");
        // Enter in the quantity box accepts the dialog just as the OK label does.
        TreatmentSetup::pressEnter(form.InpTx);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(tyusyaOut(), (TyusyaKekka{.yakuhin = {.naiyo = "アンピシリンNa注射用", .kikaku = "1g1V", .yakka = "312",
                                                       .tensu = {"15", "18", "0", "0", "15", "18"},
                                                       .houhou = "静脈内注射", .suryo = "2.5"}}));
        // The price cell is the drug price times the quantity: 312 x 2.5 = 780. The last cell
        // strings together the base points and the surcharges, 15, 18, 0 and 0.
        QCOMPARE(TiryoLine::tyusya(tyusyaOut(), Ken::Sonota, false, false).cells(),
                 (QStringList{"静脈内注射", "アンピシリンNa注射用", "1g1V", "2.5", "780", "15", "18", "15･18･0･0"}));
        QCOMPARE(setup.read("Code/Record1.ini"), QStringList{"注'アンピシリンNa注射用'1g1V"});
        TyusyaForm again;
        // The heading and the one drug that OK has just registered.
        QCOMPARE(again.TyusyaGrid->rows(), 2);
        TreatmentSetup::show(again);
        // Cell 4, 9 brings up the regular-drug view, so this time the drug is taken from the list
        // itself.
        TreatmentSetup::pickDrug(again, 4, 9, "アンピシリンNa注射用");
        TreatmentSetup::type(again.InpTx, "1");
        TreatmentSetup::click(again.CmdGd, TyusyaOk);
        // Accepting a drug that is already in the list adds no second line.
        QCOMPARE(setup.read("Code/Record1.ini").size(), 1);
    }

    void okChecks_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("pickRow");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << true << "数量を入力してください。";
        QTest::newRow("zero") << "0" << true << "数量を入力してください。";
        QTest::newRow("letters") << "abc" << true << "数量を入力してください。";
        // Both the quantity and the choice are missing here, and the quantity message wins, so the
        // quantity is checked first.
        QTest::newRow("quantity before selection") << "" << false << "数量を入力してください。";
        QTest::newRow("moved to, not picked") << "1" << false << "選択されていません";
        QTest::newRow("brackets pass") << "(2)" << true << "";
    }
    void okChecks()
    {
        QFETCH(QString, quantity);
        QFETCH(bool, pickRow);
        QFETCH(QString, message);
        TreatmentSetup setup;
        TyusyaForm form;
        TreatmentSetup::show(form);
        TreatmentSetup::clickCell(form.YobiGrid, 0, 0);
        if (pickRow) {
            TreatmentSetup::clickCell(form.TyusyaGrid, 1, 1);
        } else {
            // Moving by keyboard makes row 1 current without choosing it. Only a click counts as a
            // choice, and OK has to tell the two apart.
            form.TyusyaGrid->setFocus();
            QTest::keyClick(form.TyusyaGrid, Qt::Key_Down);
            QCOMPARE(form.TyusyaGrid->row(), 1);
        }
        // For the empty quantities nothing is typed, and the box stays as blank as it opened.
        TreatmentSetup::type(form.InpTx, quantity);
        TreatmentSetup::click(form.CmdGd, TyusyaOk);
        if (message.isEmpty()) {
            QCOMPARE(form.result(), int(QDialog::Accepted));
            // The quantity is kept as typed, brackets included.
            QCOMPARE(tyusyaOut().yakuhin.suryo, QStringLiteral("(2)"));
            // The price of "(2)" is 0: the brackets are no number.
            QCOMPARE(TiryoLine::tyusya(tyusyaOut(), Ken::Sonota, false, false).text(TiryoLine::Yakka), QStringLiteral("0"));
            return;
        }
        QCOMPARE(MsgBox::log().last().text, message);
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        // A refusal leaves the dialog open for another try and writes no result.
        QVERIFY(form.isVisible());
        QCOMPARE(tyusyaOut(), TyusyaKekka{});
    }

    void closeAndOkWithoutDrug()
    {
        TreatmentSetup setup;
        tyusyaOut() = staleTyusya();
        TyusyaForm form;
        TreatmentSetup::show(form);
        QTest::keyClick(form.InpTx, Qt::Key_Escape); // only the dialog's own labels close it
        QVERIFY(form.isVisible());
        // With no row current and no quantity, OK asks for nothing: it closes as accepted and
        // replaces the stale result with an empty one.
        TreatmentSetup::click(form.CmdGd, TyusyaOk);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(tyusyaOut(), TyusyaKekka{});
        tyusyaOut() = staleTyusya();
        TyusyaForm closed;
        TreatmentSetup::show(closed);
        TreatmentSetup::clickCell(closed.YobiGrid, 0, 0);
        TreatmentSetup::clickCell(closed.TyusyaGrid, 1, 1);
        // Closing throws away the drug just picked as well as the stale result.
        TreatmentSetup::click(closed.CmdGd, TyusyaTojiru);
        QCOMPARE(tyusyaOut(), TyusyaKekka{});
        // Neither way out registers a drug, so the list file is not even created.
        QVERIFY(!QFile::exists(setup.file("code/Record1.ini")));
    }

    // "無" gives no points; a surcharge typed stays in the totals through every method click.
    void methodsAndSurcharges()
    {
        TreatmentSetup setup;
        TyusyaForm form;
        TreatmentSetup::show(form);
        QCOMPARE(labels(form).mid(1), (QStringList{"8", "10", "0", "0", "8", "10"}));
        // The first surcharge box feeds only the first value of each pair: 8 + 5 = 13, while the
        // second total stays 10.
        TreatmentSetup::type(form.ZotenTxBox[0], "5");
        QCOMPARE(labels(form).mid(1), (QStringList{"8", "10", "5", "0", "13", "10"}));
        // The new base is added to the surcharge already typed: 15 + 5 = 20.
        TreatmentSetup::click(form.TyusyaOp->at(1));
        QCOMPARE(labels(form).mid(1), (QStringList{"15", "18", "5", "0", "20", "18"}));
        // The method is remembered at the click itself, before the dialog is accepted.
        QCOMPARE(SharedState::get().Hand.TyusyaOpKioku, 1);
        // An emptied box counts as a surcharge of 0, and the totals fall back to the base points.
        form.ZotenTxBox[0]->clear();
        QCOMPARE(labels(form).mid(1), (QStringList{"15", "18", "0", "0", "15", "18"}));
        TreatmentSetup::type(form.ZotenTxBox[0], "5本"); // the digit taken, the counter word not
        QCOMPARE(labels(form).mid(1), (QStringList{"15", "18", "5", "0", "20", "18"}));
        form.ZotenTxBox[0]->clear();
        TreatmentSetup::click(form.TyusyaOp->at(6));
        QCOMPARE(labels(form).mid(1), QStringList(6, "0"));
        TreatmentSetup::clickCell(form.YobiGrid, 0, 0);
        TreatmentSetup::clickCell(form.TyusyaGrid, 1, 1);
        TreatmentSetup::type(form.InpTx, "1");
        TreatmentSetup::click(form.CmdGd, TyusyaOk);
        // The result holds "0" texts, not empty ones, when the method gives no points.
        QCOMPARE(tyusyaOut().yakuhin.tensu, (TensuKekka{"0", "0", "0", "0", "0", "0"}));
        QCOMPARE(tyusyaOut().yakuhin.houhou, QStringLiteral("無"));
        // The choice outlives the dialog: the next form opens with the same option checked.
        TyusyaForm again;
        QVERIFY(again.TyusyaOp->at(6)->isChecked());
    }

    // The 常 view with its registered names; the register and remove buttons with their messages.
    void regularDrugs()
    {
        TreatmentSetup setup;
        // Three lines, of which the second drug gets no row in the grid. Grid rows and file lines
        // therefore do not match: grid row 2 is the third line.
        setup.write("Code/Record1.ini", {"注'ビタミンB1注射液'10mL1管", "注'古い薬'1V", "注'リンゲル液'500mL1袋"});
        // The key of a registered name is the drug name and its standard joined by a full-width
        // colon, and the name to show follows it.
        setup.write("set/TourokuNameC.ini", {"注'リンゲル液：500mL1袋'リンゲル"});
        TyusyaForm form;
        TreatmentSetup::show(form);
        QCOMPARE(form.TyusyaGrid->rows(), 3);
        QCOMPARE(form.TyusyaGrid->textMatrix(1, 1) + "|" + form.TyusyaGrid->textMatrix(2, 4),
                 QStringLiteral("ビタミンB1注射液|リンゲル"));
        TreatmentSetup::clickCell(form.TyusyaGrid, 2, 1);
        TreatmentSetup::type(form.InpTx, "2");
        TreatmentSetup::click(form.CmdGd, TyusyaOk);
        // The registered name takes the place of the drug name and the standard is left empty. The
        // price is still the drug's own, 265.
        QCOMPARE(tyusyaOut().yakuhin.naiyo, QStringLiteral("リンゲル"));
        QCOMPARE(tyusyaOut().yakuhin.kikaku, QString());
        QCOMPARE(tyusyaOut().yakuhin.yakka, QStringLiteral("265"));
        // A drug chosen from the list is not registered again, and the drug without a grid row
        // keeps its line.
        QCOMPARE(setup.read("Code/Record1.ini").size(), 3);

        TyusyaForm buttons;
        TreatmentSetup::show(buttons);
        TreatmentSetup::clickCell(buttons.TyusyaGrid, 1, 1);
        TreatmentSetup::click(buttons.CmdGd, TyusyaSakujyo);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("選択された薬を「常」から削除しました。"));
        QCOMPARE(buttons.TyusyaGrid->rows(), 2);
        // Only the line of the chosen drug goes. The others keep their order, including the one
        // the grid does not show.
        QCOMPARE(setup.read("Code/Record1.ini"), (QStringList{"注'古い薬'1V", "注'リンゲル液'500mL1袋"}));
        TreatmentSetup::pickDrug(buttons, 2, 5, "フルニキシンメグルミン注射液");
        TreatmentSetup::click(buttons.CmdGd, TyusyaTouroku);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("選択された薬を登録しました。"));
        // A second registration is refused with its own message, and the file still ends in a
        // single line for this drug.
        TreatmentSetup::click(buttons.CmdGd, TyusyaTouroku);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("既に登録されています。"));
        QCOMPARE(buttons.TyusyaGrid->rows(), 3);
        QCOMPARE(setup.read("Code/Record1.ini").last(), QStringLiteral("注'フルニキシンメグルミン注射液'50mL1V"));
    }

    // A drug whose own standard writes a unit as a word, or whose name holds "KMK": registered
    // from its kana, it shows in the 常 view, and the remove button takes it out of the list.
    void regularDrugWithUnitWord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kikaku");
        QTest::newRow("syringe") << "アトロピン注" << "20mLシリンジ";
        QTest::newRow("vial") << "アモキシシリン注" << "1g1バイアル";
        QTest::newRow("bottle") << "アルカリ液" << "500mL1瓶";
        QTest::newRow("ampoule") << "アドレナリン注" << "1mL1管";
        QTest::newRow("KMK in the name") << "アンピKMK注" << "1g1V";
    }
    void regularDrugWithUnitWord()
    {
        QFETCH(QString, name);
        QFETCH(QString, kikaku);
        TreatmentSetup setup;
        // Added to the tables in memory, so it must come after the setup that loads them and
        // before the form is opened.
        SharedState::get().Tables.YakkaCodeTable.prepend("注あ'" + name + "'" + kikaku + "'*'480''1'S");
        // An empty list leaves this drug as the only possible entry.
        setup.write("Code/Record1.ini", {});
        TyusyaForm form;
        TreatmentSetup::show(form);
        TreatmentSetup::pickDrug(form, 0, 0, name);
        TreatmentSetup::click(form.CmdGd, TyusyaTouroku);
        // The standard is stored word for word. The regular view and the removal below both depend
        // on finding the same drug again from this line.
        QCOMPARE(setup.read("Code/Record1.ini"), QStringList{"注'" + name + "'" + kikaku});

        TreatmentSetup::clickCell(form.YobiGrid, 4, 9);
        QCOMPARE(form.TyusyaGrid->rows(), 2);
        QCOMPARE(form.TyusyaGrid->textMatrix(1, 1) + form.TyusyaGrid->textMatrix(1, 2), name + kikaku);
        TreatmentSetup::clickCell(form.TyusyaGrid, 1, 1);
        TreatmentSetup::click(form.CmdGd, TyusyaSakujyo);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("選択された薬を「常」から削除しました。"));
        // Removing the last drug leaves a file of no bytes, without a blank line.
        QCOMPARE(TestFixture::readBytes(setup.file("Code/Record1.ini")), QByteArray());
        QCOMPARE(form.TyusyaGrid->rows(), 1);
    }

    void calculator()
    {
        TreatmentSetup setup;
        TyusyaForm form;
        TreatmentSetup::show(form);
        form.InpTx->setText("7");
        // The handler takes over the calculator's modal run, so it must be set before the click
        // that opens it. The cast holds because the quantity label opens a DentakuForm.
        ModalHost::setHandler([](QDialog& dialog) {
            auto& calc = static_cast<DentakuForm&>(dialog);
            calc.inpTx[0]->setText("10");
            calc.inpTx[1]->setText("4");
            calc.Label1_Click(1);
            return int(QDialog::Accepted);
        });
        TreatmentSetup::click(form.CmdGd, TyusyaSuryo);
        // 10 / 4 gives "2.50", which replaces the 7 already in the box.
        QCOMPARE(form.InpTx->text(), QStringLiteral("2.50"));
        ModalHost::setHandler([](QDialog& dialog) {
            static_cast<DentakuForm&>(dialog).Label1_Click(0);
            return int(QDialog::Rejected);
        });
        // Leaving the calculator without a quotient keeps the quantity. It must not be overwritten
        // by the "0" the calculator starts with.
        TreatmentSetup::click(form.CmdGd, TyusyaSuryo);
        QCOMPARE(form.InpTx->text(), QStringLiteral("2.50"));
    }
};

NOLVARI_TEST(TyusyaFormTest)
#include "TyusyaFormTest.moc"
