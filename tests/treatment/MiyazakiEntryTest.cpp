/*
 * Drives two Miyazaki entry dialogs through clicks and keys and checks what they leave in shared
 * state. TyusyaMiyazaki gets its mode through Hand before it is built, and the mode decides which
 * page, grids and boxes a test works with; MiyazakiCodeForm takes typed codes instead. Both hand
 * their choice over in Hand.TyusyaOut.miyazaki, which TiryoLine then turns into the cells of a
 * treatment line. The name files under set/ are written before a dialog opens, and an accepted
 * choice can reorder them.
 */
#include "TestRegistry.h"
#include "TreatmentSetup.h"

#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/treatment/TiryoLine.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/treatment/MiyazakiCodeForm.h"
#include "ui/treatment/TyusyaMiyazaki.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {
// Positions in the CmdGd array of TyusyaMiyazaki, OK first. MiyazakiCodeForm has another order:
// there button 0 closes.
enum { TyusyaMiyazakiOk, TyusyaMiyazakiTojiru };

MiyazakiKekka& miyazakiOut()
{
    return SharedState::get().Hand.TyusyaOut.miyazaki;
}

// A result left by an earlier opening.
TyusyaKekka staleMiyazakiOut()
{
    // The outer yakuhin part is filled too, so a dialog that cleared only the miyazaki part would
    // fail the comparison with an empty TyusyaKekka.
    return {.yakuhin = {.naiyo = "x"},
            .miyazaki = {.yakuhinCode = "x", .tani = "x", .kubun = "x", .suryo = "x", .codeKisaiNasi = true}};
}

void writeNames(const TreatmentSetup& setup)
{
    // The codes stand out of order and with an empty line between them, so the tests can tell
    // sorting in the grid from the order kept in the file. Code 1001 is in both the 注 and the 内
    // list under different names.
    setup.write("set/PrintNameC.ini", {"注'1202'輸液'リンゲル液'500'mL", "", "注'1001'抗生'アンピシリンNa注射用'1'V",
                                       "注'1301'消炎'フルニキシン'50'mL"});
    setup.write("set/PrintNameN.ini", {"内'2001'整腸'ビフィズス菌製剤'500'g", "内'1001'重複'内用の同コード'1'g"});
    setup.write("set/PrintNameG.ini", {"外'3009'消毒'別の外用薬'1'本", "外'3001'消毒'ポビドンヨード液10%'500'mL"});
}

// The dialog takes no arguments, so the mode has to be in shared state before construction. The
// caller owns the returned form.
TyusyaMiyazaki* openTyusya(int mode)
{
    SharedState::get().Hand.TyusyaMiyazakiMode = mode;
    auto* form = new TyusyaMiyazaki;
    TreatmentSetup::show(*form);
    return form;
}

// Clicks OK on an incomplete choice and expects the message, an open dialog and an empty result,
// which also covers clearing what an earlier opening left. A failed check ends this helper, not
// the test that called it.
void expectRefusal(TyusyaMiyazaki& form, const QString& message)
{
    TreatmentSetup::click(form.CmdGd, TyusyaMiyazakiOk);
    QCOMPARE(MsgBox::log().last().text, message);
    QCOMPARE(MsgBox::log().last().title, QStringLiteral("入力確認"));
    QVERIFY(form.isVisible());
    QCOMPARE(SharedState::get().Hand.TyusyaOut, TyusyaKekka{});
}
}

class MiyazakiEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void codePages_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("documents") << 3 << "文書料" << QStringList{"0901"};
        QTest::newRow("examination") << 16 << "診察" << QStringList{"0001", "0002"};
        QTest::newRow("surgery") << 6 << "手術" << QStringList{"0701"};
    }
    void codePages()
    {
        QFETCH(int, mode);
        QFETCH(QString, heading);
        QFETCH(QStringList, codes);
        TreatmentSetup setup(Ken::Miyazaki);
        SharedState::get().Hand.TyusyaOut = staleMiyazakiOut();
        std::unique_ptr<TyusyaMiyazaki> form(openTyusya(mode));
        QCOMPARE(form->Label2->text(), heading);
        FlexGrid* grid = form->DataGrid[mode == 3 ? 4 : 3];
        QVERIFY(grid->isVisible());
        QStringList shown;
        // Row 0 is the heading, so entries count from 1, and a grid with one entry has two rows.
        for (int r = 1; r < grid->rows(); ++r)
            shown << grid->textMatrix(r, 0);
        QCOMPARE(shown, codes);
        expectRefusal(*form, "内容を選択してください。");
        TreatmentSetup::clickCell(grid, 1, 1);
        TreatmentSetup::click(form->CmdGd, TyusyaMiyazakiOk);
        // The code, content and application of the row; nothing else.
        QCOMPARE(SharedState::get().Hand.TyusyaOut,
                 (TyusyaKekka{.miyazaki = {.naiyo = miyazakiOut().naiyo, .kikaku = miyazakiOut().kikaku, .sinryoCode = codes.first()}}));
        // The expected value above borrowed its content and standard from the result itself, so
        // without this check an empty content would go through.
        QVERIFY(!miyazakiOut().naiyo.isEmpty());
        QCOMPARE(TiryoLine::miyazakiSinryo(miyazakiOut(), heading).text(TiryoLine::SinryoCode), codes.first());
    }

    // Unticking the code order shows the table order and drops the choice.
    void codeOrder()
    {
        TreatmentSetup setup(Ken::Miyazaki);
        // Put at the head of the table but last by code, 0009 shows which order is in use: the
        // first row is 0001 in code order and 0009 in table order.
        SharedState::get().Tables.SinryoMiyazakiTable.insert(0, "診察'0009'往診加算'夜''70'");
        std::unique_ptr<TyusyaMiyazaki> form(openTyusya(16));
        FlexGrid* grid = form->DataGrid[3];
        QCOMPARE(grid->textMatrix(1, 0), QStringLiteral("0001"));
        TreatmentSetup::clickCell(grid, 2, 1);
        TreatmentSetup::click(form->Check1);
        TreatmentSetup::click(form->Check1);
        QCOMPARE(grid->textMatrix(1, 0), QStringLiteral("0009"));
        expectRefusal(*form, "内容を選択してください。");
        TreatmentSetup::clickCell(grid, 1, 1);
        TreatmentSetup::click(form->CmdGd, TyusyaMiyazakiOk);
        QCOMPARE(miyazakiOut(), (MiyazakiKekka{.naiyo = "往診加算", .kikaku = "夜", .sinryoCode = "0009"}));
    }

    void injection()
    {
        TreatmentSetup setup(Ken::Miyazaki);
        writeNames(setup);
        std::unique_ptr<TyusyaMiyazaki> form(openTyusya(0));
        FlexGrid* drugs = form->DataGrid[0];
        // The file holds 1202, an empty line, 1001 and 1301; the grid sorts by code and gives the
        // empty line no row at the top.
        QCOMPARE(drugs->textMatrix(1, 0) + drugs->textMatrix(2, 0) + drugs->textMatrix(3, 0),
                 QStringLiteral("100112021301"));
        expectRefusal(*form, "薬名を選択してください。");
        TreatmentSetup::clickCell(drugs, 3, 1);
        QCOMPARE(form->TaniGd[0]->text(), QStringLiteral("mL"));
        // Option 1 lists one category but leaves it unchosen, so OK asks for it; option 0 chooses
        // row 1 by itself, and the next question is the quantity. The checks run in the order
        // drug, category, quantity.
        TreatmentSetup::click(form->TyusyaOp->at(1));
        QCOMPARE(form->DataGrid[1]->rows(), 2);
        expectRefusal(*form, "診療区分を選択してください。");
        TreatmentSetup::click(form->TyusyaOp->at(0));
        QCOMPARE(form->SentakuRow[1], 1);
        expectRefusal(*form, "数量を入力してください。");
        TreatmentSetup::type(form->InpTx[0], "2");
        TreatmentSetup::pressEnter(form->InpTx[0]);
        QCOMPARE(miyazakiOut(), (MiyazakiKekka{.yakuhinCode = "1301", .naiyo = "フルニキシン", .kikaku = "50", .tani = "mL",
                                       .sinryoCode = "0501", .kubun = "筋肉内注射", .sinryoNaiyo = "筋肉内注射",
                                       .suryo = "2"}));
        QCOMPARE(TiryoLine::miyazakiTyusya(miyazakiOut()).cells(),
                 (QStringList{"筋肉内注射", "フルニキシン", "50mL", "2", "0501", "1301", "", ""}));
        // The drug used moves to the top of its file. The others keep their file order, 1202
        // before 1001, not the grid's, and the empty line is dropped.
        QCOMPARE(setup.read("set/PrintNameC.ini"), (QStringList{"注'1301'消炎'フルニキシン'50'mL", "注'1202'輸液'リンゲル液'500'mL",
                                                                "注'1001'抗生'アンピシリンNa注射用'1'V"}));
        std::unique_ptr<TyusyaMiyazaki> none(openTyusya(0));
        TreatmentSetup::clickCell(none->DataGrid[0], 1, 1);
        // Option 5 stands for no category: the result has 診療区分無 but no fee code, and the line's
        // Kikaku text stays empty although the result holds 1 and V.
        TreatmentSetup::click(none->TyusyaOp->at(5));
        TreatmentSetup::type(none->InpTx[0], "abc2"); // a quantity takes digits only
        TreatmentSetup::click(none->CmdGd, TyusyaMiyazakiOk);
        QCOMPARE(miyazakiOut(), (MiyazakiKekka{.yakuhinCode = "1001", .naiyo = "アンピシリンNa注射用", .kikaku = "1", .tani = "V",
                                       .kubun = "診療区分無", .suryo = "2"}));
        QCOMPARE(TiryoLine::miyazakiTyusya(miyazakiOut()).text(TiryoLine::Kikaku), QString());
    }

    void drugTherapy_data()
    {
        QTest::addColumn<int>("kubun");
        QTest::addColumn<QStringList>("items"); // fee code, category
        QTest::newRow("0201") << 0 << QStringList{"0201", "薬治"};
        QTest::newRow("0202") << 1 << QStringList{"0202", "調剤必要"};
        QTest::newRow("記入無") << 2 << QStringList{"", "診療区分無"};
        QTest::newRow("0625") << 3 << QStringList{"0625", "子宮内薬剤注入"};
    }
    void drugTherapy()
    {
        QFETCH(int, kubun);
        QFETCH(QStringList, items);
        TreatmentSetup setup(Ken::Miyazaki);
        writeNames(setup);
        std::unique_ptr<TyusyaMiyazaki> form(openTyusya(1));
        QVERIFY(form->BunruiOp->at(0)->isChecked());
        QVERIFY(form->KubunOp->at(0)->isChecked());
        TreatmentSetup::click(form->KubunOp->at(kubun));
        TreatmentSetup::clickCell(form->DataGrid[2], 2, 1);
        TreatmentSetup::type(form->InpTx[1], "3");
        TreatmentSetup::click(form->CmdGd, TyusyaMiyazakiOk);
        QCOMPARE(miyazakiOut(), (MiyazakiKekka{.yakuhinCode = "2001", .naiyo = "ビフィズス菌製剤", .kikaku = "500", .tani = "g",
                                       .sinryoCode = items.at(0), .kubun = items.at(1), .suryo = "3"}));
        QCOMPARE(setup.read("set/PrintNameN.ini").first(), QStringLiteral("内'2001'整腸'ビフィズス菌製剤'500'g"));
    }

    // The whole drug table: a drug of another class's list never brings that list into the
    // chosen class's file; a drug the class's file holds moves to its top; one it does not hold
    // leaves the file as it was.
    void allDrugNames()
    {
        TreatmentSetup setup(Ken::Miyazaki);
        writeNames(setup);
        std::unique_ptr<TyusyaMiyazaki> form(openTyusya(1));
        TreatmentSetup::clickCell(form->DataGrid[2], 1, 1);
        TreatmentSetup::click(form->AllNameCh);
        // Switching to the whole table refills the grid, so the row number chosen before could
        // point at another drug; the choice has to drop to 0.
        QCOMPARE(form->SentakuRow[2], 0);
        expectRefusal(*form, "薬名を選択してください。");
        TreatmentSetup::click(form->BunruiOp->at(1));
        // The class file lists two drugs, 3009 and 3001; a heading and one row show that the grid
        // comes from the table and not from that file.
        QCOMPARE(form->DataGrid[2]->rows(), 2);
        TreatmentSetup::clickCell(form->DataGrid[2], 1, 1);
        TreatmentSetup::type(form->InpTx[1], "1");
        TreatmentSetup::click(form->CmdGd, TyusyaMiyazakiOk);
        QCOMPARE(miyazakiOut().yakuhinCode, QStringLiteral("3001"));
        QCOMPARE(setup.read("set/PrintNameG.ini"),
                 (QStringList{"外'3001'消毒'ポビドンヨード液10%'500'mL", "外'3009'消毒'別の外用薬'1'本"}));
        QCOMPARE(setup.read("set/PrintNameN.ini").size(), 2);

        std::unique_ptr<TyusyaMiyazaki> other(openTyusya(1));
        TreatmentSetup::click(other->AllNameCh);
        // 2002 is in the table but not in PrintNameN.ini, so the file must neither gain it nor
        // change its order.
        const int r = TreatmentSetup::findRow(other->DataGrid[2], 0, "2002");
        TreatmentSetup::clickCell(other->DataGrid[2], r, 1);
        TreatmentSetup::type(other->InpTx[1], "1");
        TreatmentSetup::click(other->CmdGd, TyusyaMiyazakiOk);
        QCOMPARE(miyazakiOut().naiyo, QStringLiteral("健胃散"));
        QCOMPARE(setup.read("set/PrintNameN.ini"),
                 (QStringList{"内'2001'整腸'ビフィズス菌製剤'500'g", "内'1001'重複'内用の同コード'1'g"}));
    }

    void codeEntry()
    {
        TreatmentSetup setup(Ken::Miyazaki);
        writeNames(setup);
        SharedState::get().Hand.TyusyaOut = staleMiyazakiOut();
        MiyazakiCodeForm form;
        // Cleared by the constructor, before the dialog is shown.
        QCOMPARE(SharedState::get().Hand.TyusyaOut, TyusyaKekka{});
        TreatmentSetup::show(form);
        // A star before or after the code sets codeKisaiNasi and is not part of the code looked
        // up; the plain code resets the flag. The label joins category, colon and content: 薬治 and
        // 薬治: give 薬治:薬治:.
        TreatmentSetup::type(form.InpTx[0], "*0201");
        QCOMPARE(form.CodeGd[0]->text(), QStringLiteral("薬治:薬治:"));
        QCOMPARE(miyazakiOut(), (MiyazakiKekka{.sinryoCode = "0201", .kubun = "薬治", .sinryoNaiyo = "薬治:", .codeKisaiNasi = true}));
        TreatmentSetup::type(form.InpTx[0], "0201*");
        QVERIFY(miyazakiOut().codeKisaiNasi);
        TreatmentSetup::type(form.InpTx[0], "0201");
        QVERIFY(!miyazakiOut().codeKisaiNasi);
        TreatmentSetup::type(form.InpTx[1], "1001");
        QCOMPARE(miyazakiOut(), (MiyazakiKekka{.yakuhinCode = "1001", .naiyo = "アンピシリンNa注射用", .kikaku = "1", .tani = "V",
                                       .sinryoCode = "0201", .kubun = "薬治", .sinryoNaiyo = "薬治:"}));
        QCOMPARE(form.CodeGd[1]->text(), QStringLiteral("アンピシリンNa注射用1V"));
        TreatmentSetup::type(form.InpTx[0], "0102");
        QCOMPARE(form.CodeGd[0]->text(), QStringLiteral("往診:2"));
        // A house-call code writes its distance where the drug's unit stood.
        QCOMPARE(miyazakiOut(), (MiyazakiKekka{.yakuhinCode = "1001", .naiyo = "アンピシリンNa注射用", .kikaku = "1", .tani = "2",
                                       .sinryoCode = "0102", .kubun = "往診", .sinryoNaiyo = "日中"}));
        // A box whose text no longer matches clears what it wrote.
        QTest::keyClick(form.InpTx[0], Qt::Key_Backspace);
        QCOMPARE(form.CodeGd[0]->text(), QString());
        // The code is now 010 and matches nothing. The unit goes as well, since 0102 had put its
        // distance 2 there; the rest of the drug stays.
        QCOMPARE(miyazakiOut(), (MiyazakiKekka{.yakuhinCode = "1001", .naiyo = "アンピシリンNa注射用", .kikaku = "1"}));
        TreatmentSetup::type(form.InpTx[1], "1001");
        form.InpTx[1]->clear();
        QCOMPARE(miyazakiOut(), MiyazakiKekka{});
        TreatmentSetup::type(form.InpTx[2], "1.5");
        // The boxes write to the result as they are typed in, without waiting for OK.
        QCOMPARE(miyazakiOut().suryo, QStringLiteral("1.5"));
        TreatmentSetup::pressEnter(form.InpTx[2]);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        MiyazakiCodeForm closed;
        TreatmentSetup::show(closed);
        TreatmentSetup::type(closed.InpTx[1], "2001");
        TreatmentSetup::click(closed.CmdGd, 0);
        // Closing does not empty the result here: the drug typed stays in it, and tojiru is what
        // marks the dialog as closed.
        QVERIFY(miyazakiOut().tojiru);
        QCOMPARE(miyazakiOut().naiyo, QStringLiteral("ビフィズス菌製剤"));
    }

    void codeEntryKeys()
    {
        TreatmentSetup setup(Ken::Miyazaki);
        MiyazakiCodeForm form;
        TreatmentSetup::show(form);
        form.InpTx[0]->setFocus();
        // QDialog would let Enter press a default button; here Enter and the arrow keys must move
        // between the boxes, and the dialog is still open at the end.
        TreatmentSetup::pressEnter(form.InpTx[0]);
        QCOMPARE(QApplication::focusWidget(), form.InpTx[1]);
        QTest::keyClick(form.InpTx[1], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form.InpTx[2]);
        QTest::keyClick(form.InpTx[2], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), form.InpTx[1]);
        QTest::keyClick(form.InpTx[1], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), form.InpTx[0]);
        QVERIFY(form.isVisible());
    }
};

NOLVARI_TEST(MiyazakiEntryTest)
#include "MiyazakiEntryTest.moc"
