/*
 * Drives the drug dialog as a user would: choose a class, a kana and a drug, type the prescription
 * unit and the quantity, then press a button. What the dialog hands back is read from the shared
 * Hand.YakujiOut, which stays empty unless OK succeeds. OK also adds the drug to the record file
 * of its class, and the class and fee choices are kept in Hand for the next dialog. Each test
 * therefore prepares files, tables and remembered choices before it builds the form.
 */
#include "TestRegistry.h"
#include "TreatmentSetup.h"

#include "core/common/SharedState.h"
#include "core/treatment/TiryoLine.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/treatment/YakujiForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {
// Positions of the buttons in CmdGd, used as the index of a click; they have to follow the order
// of the buttons on the form.
enum { Ok, Tojiru, Touroku, Sakujyo };

// Returned by reference to the shared result, so a test sees what the dialog wrote last, without a
// copy taken earlier.
YakujiKekka& yakujiFormOut()
{
    return SharedState::get().Hand.YakujiOut;
}

// Two drugs of the kana ふ of internal drugs added to the sample table: one priced per 500 ml,
// one without a base quantity.
void addDrugs()
{
    // The rows go in front of the sample table, so TreatmentSetup has to be in place first. The
    // second row has an empty base field, which okChecks needs to reach the message about choosing
    // again.
    QStringList& table = SharedState::get().Tables.YakkaCodeTable;
    table.insert(0, "内ふ'テスト液'500ml'*'1000''500'ml");
    table.insert(1, "内ふ'基準なし散'1包'*'10'''包");
}
}

class YakujiFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void okWithPrescriptionUnit()
    {
        TreatmentSetup setup;
        addDrugs();
        YakujiForm form;
        TreatmentSetup::show(form);
        QVERIFY(form.KusuriBunruiOp->at(0)->isChecked());
        QCOMPARE(form.TensuGd[1]->text() + "/" + form.TensuGd[2]->text(), QStringLiteral("12/14"));
        // The pair 2, 5 points at ふ: third vowel, sixth consonant group, both counted from 0. The
        // pick fills the unit box with the base quantity, 500.
        TreatmentSetup::pickDrug(form, 2, 5, "テスト液");
        QCOMPARE(form.InpTx[0]->text() + form.TaniGd->text(), QStringLiteral("500ml"));
        TreatmentSetup::type(form.InpTx[0], "100");
        TreatmentSetup::type(form.InpTx[1], "2");
        TreatmentSetup::pressEnter(form.InpTx[1]);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // The dialog hands back the table price 1000 unscaled, together with the typed unit 100
        // and the base 500. The scaling is done when the treatment line is built below: 1000 × 100
        // ÷ 500 = 200 for one dose. The quantity 2 makes it 400.
        QCOMPARE(yakujiFormOut(), (YakujiKekka{.yakuhin = {.naiyo = "テスト液", .kikaku = "500ml", .yakka = "1000",
                                                 .tensu = {"12", "14", "0", "0", "12", "14"}, .houhou = "調剤要",
                                                 .suryo = "2"},
                                     .syohoTani = "100", .kijyun = "500", .tani = "ml"}));
        const TiryoLine line = TiryoLine::yakuji(yakujiFormOut());
        QCOMPARE(line.text(TiryoLine::Kikaku), QStringLiteral("500ml(処方単位:100ml)"));
        QCOMPARE(line.text(TiryoLine::Yakka), QStringLiteral("400"));
        // OK stores the typed unit 100, not the base 500, as the last field of the record.
        QCOMPARE(setup.read("Code/Record2.ini"), QStringList{"内'テスト液'500ml'100"});
    }

    // The order of the checks of OK; each leaves the dialog open with an empty result.
    void okChecks()
    {
        TreatmentSetup setup;
        addDrugs();
        YakujiForm form;
        TreatmentSetup::show(form);
        // Presses OK and checks that the newest message is the expected one and that the dialog
        // neither closed nor wrote a result.
        const auto okSays = [&](const QString& message) {
            TreatmentSetup::click(form.CmdGd, Ok);
            QCOMPARE(MsgBox::log().last().text, message);
            QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
            QCOMPARE(yakujiFormOut(), YakujiKekka{});
            QVERIFY(form.isVisible());
        };
        // One drug passes through three checks: no quantity, then a unit of 0, and with both boxes
        // filled its missing base quantity.
        TreatmentSetup::pickDrug(form, 2, 5, "基準なし散");
        okSays("数量を入力してください。");
        TreatmentSetup::type(form.InpTx[1], "1");
        TreatmentSetup::type(form.InpTx[0], "0");
        okSays("処方単位を入力してください。");
        TreatmentSetup::type(form.InpTx[0], "1");
        okSays("選択し直してください。");
        TreatmentSetup::pickDrug(form, 2, 5, "テスト液");
        // Choosing another kana drops the pick, and moving through the list with the Down key
        // doesn't make a new one. Both boxes are typed again so that the earlier checks pass and
        // the missing selection is what stops OK.
        TreatmentSetup::clickCell(form.YobiGrid, 0, 0);
        form.TyusyaGrid->setFocus();
        QTest::keyClick(form.TyusyaGrid, Qt::Key_Down);
        TreatmentSetup::type(form.InpTx[1], "1");
        TreatmentSetup::type(form.InpTx[0], "1");
        okSays("選択されていません");
        QVERIFY(!QFile::exists(setup.file("code/Record2.ini")));
    }

    void methodWords_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("items"); // base B and A, surcharges, totals, the method word
        // Option 0, 調剤要 with 12 and 14, is the starting choice and is covered by
        // okWithPrescriptionUnit. No surcharge is set in these rows, so each total equals its
        // base.
        QTest::newRow("無") << 2 << QStringList{"0", "0", "0", "0", "0", "0", "無"};
        QTest::newRow("注入") << 3 << QStringList{"20", "24", "0", "0", "20", "24", "注入"};
        QTest::newRow("経口") << 4 << QStringList{"10", "12", "0", "0", "10", "12", "経口"};
        QTest::newRow("調剤不要") << 1 << QStringList{"5", "6", "0", "0", "5", "6", "調剤不要"};
    }
    void methodWords()
    {
        QFETCH(int, option);
        QFETCH(QStringList, items);
        TreatmentSetup setup;
        YakujiForm form;
        TreatmentSetup::show(form);
        // The fee option is clicked before the drug is picked, so the pick must not set it back.
        TreatmentSetup::click(form.TyusyaOp->at(option));
        TreatmentSetup::pickDrug(form, 0, 0, "アンピシリン散10%");
        TreatmentSetup::type(form.InpTx[1], "1");
        TreatmentSetup::click(form.CmdGd, Ok);
        const YakuhinKekka& y = yakujiFormOut().yakuhin;
        QCOMPARE((QStringList{y.tensu.baseB, y.tensu.baseA, y.tensu.zotenB, y.tensu.zotenA, y.tensu.totalB,
                              y.tensu.totalA, y.houhou}),
                 items);
        // The option is remembered by its index, which the next dialog uses to restore the choice.
        QCOMPARE(SharedState::get().Hand.YakujiTyusyaOpKioku, option);
    }

    // The 常 view of a class: its stored prescription units; a line holding "KMK" is not listed
    // and stays in the file when the list is rewritten.
    void regularDrugsOfAClass()
    {
        TreatmentSetup setup;
        setup.write("Code/Record3.ini", {"外'ヨードチンキ'500mL'50", "外'KMK軟膏'1g'1", "外'ヨードチンキ'500mL'20"});
        setup.write("set/TourokuNameG.ini", {"外'ヨードチンキ：500mL'ヨーチン"});
        // Must be set before the form is built, because the constructor restores the class from
        // it.
        SharedState::get().Hand.KusuriBunruiOpKioku = 1;
        YakujiForm form;
        TreatmentSetup::show(form);
        // One header row and two drugs; the KMK line takes no row.
        QCOMPARE(form.TyusyaGrid->rows(), 3);
        QCOMPARE(form.TyusyaGrid->textMatrix(0, 4), QStringLiteral("処方単位"));
        QCOMPARE(form.TyusyaGrid->textMatrix(1, 4) + "/" + form.TyusyaGrid->textMatrix(2, 4), QStringLiteral("50/20"));
        // Both rows are the same drug, but the registered name is shown only in the first of them.
        QCOMPARE(form.TyusyaGrid->textMatrix(1, 5) + "/" + form.TyusyaGrid->textMatrix(2, 5), QStringLiteral("ヨーチン/"));
        // Grid row 2 is the third line of the file, since the hidden line lies between the two.
        // Deleting by grid position would remove the KMK line instead of the one with unit 20.
        TreatmentSetup::clickCell(form.TyusyaGrid, 2, 1);
        QCOMPARE(form.InpTx[0]->text(), QStringLiteral("20"));
        TreatmentSetup::click(form.CmdGd, Sakujyo);
        QCOMPARE(setup.read("Code/Record3.ini"), (QStringList{"外'ヨードチンキ'500mL'50", "外'KMK軟膏'1g'1"}));
        TreatmentSetup::pickDrug(form, 4, 1, "抗生物質眼軟膏");
        QCOMPARE(form.InpTx[0]->text(), QStringLiteral("1"));
        TreatmentSetup::type(form.InpTx[1], "1");
        TreatmentSetup::click(form.CmdGd, Ok);
        // The new drug goes to the end of the file, behind the hidden line.
        QCOMPARE(setup.read("Code/Record3.ini"),
                 (QStringList{"外'ヨードチンキ'500mL'50", "外'KMK軟膏'1g'1", "外'抗生物質眼軟膏'5g1本'1"}));
    }

    // A class change keeps the chosen kana; the class and fee class are chosen again next time.
    void classChange()
    {
        TreatmentSetup setup;
        YakujiForm form;
        TreatmentSetup::show(form);
        TreatmentSetup::clickCell(form.YobiGrid, 0, 0);
        QCOMPARE(form.TyusyaGrid->textMatrix(1, 1), QStringLiteral("アンピシリン散10%"));
        TreatmentSetup::clickCell(form.TyusyaGrid, 1, 1);
        TreatmentSetup::click(form.KusuriBunruiOp->at(2));
        QCOMPARE(form.TyusyaGrid->textMatrix(1, 1), QStringLiteral("アンピシリン・クロキサシリン乳房注入剤"));
        // The drug picked in class 0 must not stay picked under class 2, though the kana does.
        QVERIFY(!form.pickedFlag());
        QCOMPARE(form.TensuGd[0]->text(), QStringLiteral("2450"));
        TreatmentSetup::clickCell(form.YobiGrid, 3, 7);
        TreatmentSetup::click(form.KusuriBunruiOp->at(1));
        // The click on cell 3, 7 leaves the kana as it was: after another change of class the list
        // still begins with the same drug.
        QCOMPARE(form.TyusyaGrid->textMatrix(1, 1), QStringLiteral("アンピシリン・クロキサシリン乳房注入剤"));
        TreatmentSetup::click(form.TyusyaOp->at(3));
        TreatmentSetup::click(form.CmdGd, Tojiru);
        QCOMPARE(yakujiFormOut(), YakujiKekka{});
        // The first dialog was closed without OK, yet class 1 and fee option 3 were kept. This
        // form is not shown, so its constructor alone must restore them and the fee of 20.
        YakujiForm again;
        QVERIFY(again.KusuriBunruiOp->at(1)->isChecked());
        QVERIFY(again.TyusyaOp->at(3)->isChecked());
        QCOMPARE(again.TensuGd[1]->text(), QStringLiteral("20"));
    }
};

NOLVARI_TEST(YakujiFormTest)
#include "YakujiFormTest.moc"
