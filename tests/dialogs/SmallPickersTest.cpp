/*
 * Drives small modal pickers with simulated clicks and checks what they leave in the shared
 * HandOver record. The tests set up their input first, in that record, in the site texts or in a
 * candidate file under a temporary data root, because the dialogs are checked for it as soon as
 * they are built. A command is then clicked by its index, and the HandOver field is compared after
 * the dialog has closed. Qt Test runs init before each test function and each data row, so the
 * rows start from reset globals.
 */
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/GeninForm.h"
#include "ui/dialogs/KouhoListFile.h"
#include "ui/dialogs/RinkokuForm.h"
#include "ui/dialogs/TantouForm.h"
#include "ui/dialogs/TuikaForm.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

// The history-report and cause pickers, the veterinarian in charge and the examination-day dialog.
class SmallPickersTest : public QObject
{
    Q_OBJECT

    static HandOver& hand() { return SharedState::get().Hand; }


private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void rinkoku_data()
    {
        QTest::addColumn<int>("row");      // -1: none selected, else the row clicked
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        // Row 3 counts in the sorted list, not in the file, where 食欲不振 is the third entry.
        QTest::newRow("OK") << 3 << 1 << "食欲不振";
        // OK with nothing selected keeps the earlier text, line break included.
        QTest::newRow("OK without a selection") << -1 << 1 << "前の\r\n稟告";
        QTest::newRow("削除") << 3 << 2 << "";
        QTest::newRow("キャンセル") << 3 << 0 << "前の\r\n稟告";
    }
    void rinkoku()
    {
        QFETCH(int, row);
        QFETCH(int, command);
        QFETCH(QString, text);
        TempDataRoot root;
        root.write("set/Rinkoku.ini", {"発熱", "", "食欲不振", "  ", "下痢"});
        hand().RinkokuText = "前の\r\n稟告";
        RinkokuForm form;
        // The empty line of the file is dropped, but the line of two spaces stays an entry and
        // sorts first.
        QCOMPARE(KouhoListFile::items(form.ListList), (QStringList{"  ", "下痢", "発熱", "食欲不振"}));
        QCOMPARE(form.ListList->selectedItems().size(), 0);
        if (row >= 0)
            QVERIFY(WindowMouse::clickRow(form.ListList, row));
        WindowMouse::click(form.CmdGd->at(command));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().RinkokuText, text);
    }

    void genin()
    {
        TempDataRoot root;
        root.write("set/Genin.ini", {"飼養管理", "分娩"});
        hand().GeninText = "x";
        {
            // The inner block destroys this dialog before the file is rewritten and the second one
            // is built.
            GeninForm form;
            QCOMPARE(KouhoListFile::items(form.ListList), (QStringList{"分娩", "飼養管理"}));
            QVERIFY(WindowMouse::clickRow(form.ListList, 0));
            WindowMouse::click(form.CmdGd->at(1));
        }
        QCOMPARE(hand().GeninText, QStringLiteral("分娩"));
        QCOMPARE(hand().RinkokuText, QString());
        // With no candidates there is nothing to select, so OK must leave the cause picked before.
        root.write("set/Genin.ini", {});
        GeninForm empty;
        QCOMPARE(empty.ListList->count(), 0);
        WindowMouse::click(empty.CmdGd->at(1));
        QCOMPARE(hand().GeninText, QStringLiteral("分娩"));
    }

    void tantou()
    {
        // The names are joined by colons and fill the buttons from index 1: 佐藤, the second name,
        // is on button 2, and button 4 stays hidden because there are only three. Button 0 hands
        // back an empty name.
        SharedState::get().Site.texts.insert("TantouNames", "山田:佐藤:鈴木");
        TantouForm form;
        QCOMPARE(form.CmdGd->at(2)->text(), QStringLiteral("佐藤"));
        QVERIFY(form.CmdGd->at(4)->isHidden());
        WindowMouse::click(form.CmdGd->at(2));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().TantouOut, QStringLiteral("佐藤"));
        TantouForm again;
        WindowMouse::click(again.CmdGd->at(0));
        QCOMPARE(hand().TantouOut, QString());
    }

    void tuika_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("option");   // -1: the default
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("out");
        // The day comes in counted from 0 and is shown counted from 1, so 2 reads 診療-3. The result
        // is 1 for the first option, 2 for the second and 0 for a cancelled dialog.
        QTest::newRow("insert at once") << 2 << -1 << 1 << "選択診療日：[診療-3]" << 1;
        QTest::newRow("delete") << 0 << 1 << 1 << "選択診療日：[診療-1]" << 2;
        QTest::newRow("delete, cancelled") << 19 << 1 << 0 << "選択診療日：[診療-20]" << 0;
    }
    void tuika()
    {
        QFETCH(int, day);
        QFETCH(int, option);
        QFETCH(int, command);
        QFETCH(QString, caption);
        QFETCH(int, out);
        hand().TuikaDayIn = day;
        // 9 is none of the expected results, so a dialog that writes nothing fails the comparison,
        // even in the cancelled row.
        hand().TuikaOut = 9;
        TuikaForm form;
        QCOMPARE(form.MotoGd->text(), caption);
        QVERIFY(form.SyoriOp[0]->isChecked());
        if (option >= 0)
            WindowMouse::click(form.SyoriOp[option]);
        WindowMouse::click(form.CmdGd->at(command));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().TuikaOut, out);
    }

    // The dialogs without title bar close only through their commands.
    void escapeDoesNotClose()
    {
        TuikaForm form;
        // The dialog has to be on screen before the key is sent, or the visibility check below
        // would say nothing about Escape. A plain QDialog rejects itself on that key.
        QVERIFY(WindowMouse::showWindow(&form));
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
    }
};

NOLVARI_TEST(SmallPickersTest)
#include "SmallPickersTest.moc"
