/*
 * Runs the disease name picker from its data files to its result. ByoCodeFile is tested alone on
 * parsing, then ByoNameForm is driven with simulated clicks and key presses on three lists: major
 * class, middle class, name. A test that needs data writes the ini files into its own TempDataRoot
 * first, because the form fills its lists from them while it is constructed. Results are read from
 * the form's labels, from the message log and from the shared HandOver, where the picker leaves
 * the chosen name and code.
 */
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"
#include "core/dialogs/ByoCodeFile.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/ByoNameForm.h"
#include "ui/dialogs/KouhoListFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

// Qt Test runs the private slots as tests, except init and the slots ending in _data, which supply
// the rows for the slot of the same name. Helpers therefore have to stay above "private slots".
class ByoNameFormTest : public QObject
{
    Q_OBJECT

    static HandOver& hand() { return SharedState::get().Hand; }

    // Two major classes; the middle classes of class 1 cover the middle codes 1 to 5, 3 alone,
    // 4 to 9, nothing, 2 to 4 (written 2.7_4.9) and a range without its end.
    static void writeCodeFiles(const TempDataRoot& root)
    {
        // The blank line is passed over, while "," has an empty field 0 and ends the reading.
        // Class 3 after it must not show up in BigList.
        root.write("code/BigCode.ini", {"1,循環器病", "", "2,呼吸器病", ",", "3,見えない"});
        // "short line" has too few fields and is dropped. "1,,空" has its field 0, so it stays in
        // the list although its empty range matches no name.
        root.write("code/MidleCode.ini", {"1,1_5,心臓病", "1,3_3,心膜疾患", "short line", "1,4_9,血管病", "1,,空",
                                          "1,2.7_4.9,小数", "1,5,端なし", "2,1_2,上部気道"});
        // The fields are major class, middle code, own number and name. ",,," ends the records, so
        // the last line must not turn up under 1_5 or 3_3 although its middle code 3 fits both.
        root.write("code/NameCode.ini", {"1,3,0,心膜炎", "1,4,12,心内膜炎", "1,1,,先天性心疾患", "1,9,x,静脈炎",
                                         "2,1,1,鼻炎", ",,,", "1,3,5,見えない"});
    }



private slots:
    void init()
    {
        // Qt Test calls init before each test and each data row. HandOver and the message log
        // outlive a single test, and several tests compare exact message counts or an empty
        // hand-over.
        TestFixture::resetGlobals();
    }

    void range_data()
    {
        // For rows that are not ok, low and high are fillers which range() below does not compare.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("1_5") << "1_5" << true << 1 << 5;
        QTest::newRow("fractions dropped") << "2.7_4.9" << true << 2 << 4;
        QTest::newRow("no end") << "5" << false << 0 << 0;
        QTest::newRow("empty end") << "5_" << false << 0 << 0;
        QTest::newRow("empty") << "" << false << 0 << 0;
    }
    void range()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, low);
        QFETCH(int, high);
        int l = 0;
        int h = 0;
        QCOMPARE(ByoCodeFile::range(text, l, h), ok);
        // What a failed parse leaves in l and h is not fixed by this test, so callers have to look
        // at the return value first.
        if (ok) {
            QCOMPARE(l, low);
            QCOMPARE(h, high);
        }
    }

    void byoCode_data()
    {
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QString>("code");
        QTest::newRow("own number") << QStringList{"1", "4", "12", "x"} << "1-4-12";
        QTest::newRow("0") << QStringList{"1", "3", "0", "x"} << "1-3-0";
        // A third field that is empty or not a number becomes 0, but one that is a number keeps
        // its leading zeros: "07" stays "07".
        QTest::newRow("empty") << QStringList{"1", "1", "", "x"} << "1-1-0";
        QTest::newRow("not a number") << QStringList{"1", "9", "x", "x"} << "1-9-0";
        QTest::newRow("as written") << QStringList{"01", "3", "07", "x"} << "01-3-07";
    }
    void byoCode()
    {
        QFETCH(QStringList, record);
        QFETCH(QString, code);
        QCOMPARE(ByoCodeFile::byoCode(record), code);
    }

    // Short lines are passed over, the records end at an empty field 0, and a long file is read
    // whole.
    void records()
    {
        // With a minimum of two fields, "" and "x" are dropped, and "1,a" and "2,b" remain.
        QStringList lines{"1,a", "", "x", "2,b"};
        // i + 3 runs from 3 to 2002, which together with 1 and 2 makes the 2002 records expected
        // below.
        for (int i = 0; i < 2000; ++i)
            lines.append(QStringLiteral("%1,n").arg(i + 3));
        // This line has its two fields, so it is the empty field 0 that stops the reading before
        // 9999.
        lines.append(",");
        lines.append("9999,after the end");
        const QList<QStringList> rows = ByoCodeFile::records(lines, 2);
        QCOMPARE(rows.size(), 2002);
        QCOMPARE(rows.first(), (QStringList{"1", "a"}));
        QCOMPARE(rows.last(), (QStringList{"2002", "n"}));
    }

    void namesByRange_data()
    {
        QTest::addColumn<QString>("midle");
        QTest::addColumn<QStringList>("names");
        // Names come in file order, not sorted by code: the middle codes here are 3, 4 and 1.
        QTest::newRow("1_5") << "心臓病" << QStringList{"心膜炎", "心内膜炎", "先天性心疾患"};
        QTest::newRow("3_3") << "心膜疾患" << QStringList{"心膜炎"};
        // Both ends of a range belong to it: 4_9 takes the names with the codes 4 and 9.
        QTest::newRow("4_9") << "血管病" << QStringList{"心内膜炎", "静脈炎"};
        QTest::newRow("empty range") << "空" << QStringList{};
        // The range is cut to 2 to 4, so the codes 3 and 4 match and code 1 does not.
        QTest::newRow("2.7_4.9") << "小数" << QStringList{"心膜炎", "心内膜炎"};
        QTest::newRow("no range end") << "端なし" << QStringList{};
        // This middle class exists under major class 2, but the test asks for class 1, so both
        // have to match.
        QTest::newRow("not in the class") << "上部気道" << QStringList{};
    }
    void namesByRange()
    {
        QFETCH(QString, midle);
        QFETCH(QStringList, names);
        TempDataRoot root;
        writeCodeFiles(root);
        QStringList errors;
        const ByoCodeFile files = ByoCodeFile::load(&errors);
        QVERIFY(errors.isEmpty());
        QStringList found;
        for (const QStringList& row : files.names("1", midle))
            found.append(row.at(3));
        QCOMPARE(found, names);
    }

    // The three levels chosen with the mouse, "OK" hands the name and its code back.
    void chooseWithTheMouse()
    {
        // The root is declared before the form so that it is destroyed after it.
        TempDataRoot root;
        writeCodeFiles(root);
        ByoNameForm form;
        QCOMPARE(KouhoListFile::items(form.BigList), (QStringList{"循環器病", "呼吸器病"}));
        WindowMouse::clickRow(form.BigList, 0);
        QCOMPARE(KouhoListFile::items(form.MidleList), (QStringList{"心臓病", "心膜疾患", "血管病", "空", "小数", "端なし"}));
        WindowMouse::clickRow(form.MidleList, 0);
        // Row 1 under the range 1_5 is the record 1,4,12, which gives the code 1-4-12. The click
        // fills both the selection labels and the edit boxes.
        WindowMouse::clickRow(form.ListList, 1);
        QCOMPARE(form.ByoNameGd[0]->text(), QStringLiteral("心内膜炎"));
        QCOMPARE(form.ByoNameGd[1]->text(), QStringLiteral("1-4-12"));
        QCOMPARE(form.NbText[2]->text(), QStringLiteral("12"));
        QCOMPARE(form.NbText[3]->text(), QStringLiteral("心内膜炎"));
        // Another class keeps the selection until another name is chosen.
        WindowMouse::clickRow(form.BigList, 1);
        WindowMouse::clickRow(form.MidleList, 0);
        QCOMPARE(KouhoListFile::items(form.ListList), (QStringList{"鼻炎"}));
        // OK hands back what the labels hold, not what the lists show at that moment, which is
        // class 2 by now.
        WindowMouse::click(form.CmdGd->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().ByoName, QStringLiteral("心内膜炎"));
        QCOMPARE(hand().ByoCode, QStringLiteral("1-4-12"));
    }

    // The arrow keys choose as the mouse does: the middle classes follow the major class the
    // highlight moves to, the names the middle class, the selection the name.
    void chooseWithTheKeys()
    {
        TempDataRoot root;
        writeCodeFiles(root);
        ByoNameForm form;
        WindowMouse::clickRow(form.BigList, 0);
        // Down moves from class 1 to class 2, whose one middle class replaces the six of class 1.
        QTest::keyClick(form.BigList, Qt::Key_Down);
        QCOMPARE(KouhoListFile::items(form.MidleList), QStringList{"上部気道"});
        QTest::keyClick(form.BigList, Qt::Key_Up);
        QCOMPARE(KouhoListFile::items(form.MidleList), (QStringList{"心臓病", "心膜疾患", "血管病", "空", "小数", "端なし"}));
        WindowMouse::clickRow(form.MidleList, 0);
        QTest::keyClick(form.MidleList, Qt::Key_Down);
        QCOMPARE(KouhoListFile::items(form.ListList), QStringList{"心膜炎"});
        // Going back to 1_5 brings the longer list again, so that Down from its first name has a
        // second one to reach.
        WindowMouse::clickRow(form.MidleList, 0);
        WindowMouse::clickRow(form.ListList, 0);
        QTest::keyClick(form.ListList, Qt::Key_Down);
        QCOMPARE(form.ByoNameGd[0]->text(), QStringLiteral("心内膜炎"));
        QCOMPARE(form.ByoNameGd[1]->text(), QStringLiteral("1-4-12"));
    }

    // Escape closes the picker as "閉じる" does: a chosen name is not handed back.
    void escapeClosesAsClose()
    {
        TempDataRoot root;
        writeCodeFiles(root);
        // Values from an earlier use are set first, so the empty result shows that closing clears
        // them and does not merely leave HandOver alone.
        hand().ByoName = hand().ByoCode = QStringLiteral("earlier");
        ByoNameForm form;
        WindowMouse::clickRow(form.BigList, 0);
        WindowMouse::clickRow(form.MidleList, 0);
        WindowMouse::clickRow(form.ListList, 1);
        QTest::keyClick(form.ListList, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().ByoName, QString());
        QCOMPARE(hand().ByoCode, QString());
    }

    void closeDeleteAndOkWithoutChoice_data()
    {
        // command is the index in CmdGd: 0 closes, 1 is OK and 2 deletes.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("閉じる") << 0 << "";
        QTest::newRow("OK without a name") << 1 << "";
        // Deleting is reported to the caller through the name "del" with an empty code, which
        // keeps it apart from closing, where both are empty.
        QTest::newRow("削除") << 2 << "del";
    }
    void closeDeleteAndOkWithoutChoice()
    {
        QFETCH(int, command);
        QFETCH(QString, name);
        TempDataRoot root;
        writeCodeFiles(root);
        hand().ByoName = "earlier";
        hand().ByoCode = "1-1-1";
        ByoNameForm form;
        WindowMouse::click(form.CmdGd->at(command));
        QCOMPARE(hand().ByoName, name);
        QCOMPARE(hand().ByoCode, QString());
    }

    // "変更実行": the four checks in their order, then the boxes replace the selection.
    void henkou()
    {
        TempDataRoot root;
        writeCodeFiles(root);
        ByoNameForm form;
        // Button 3 takes over the edit boxes. It needs a selection made before, hence the refusal
        // on the first click.
        QLabel* henkouGd = form.CmdGd->at(3);
        WindowMouse::click(henkouGd);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("選択がないので変更できません。"));
        WindowMouse::clickRow(form.BigList, 0);
        WindowMouse::clickRow(form.MidleList, 1);
        WindowMouse::clickRow(form.ListList, 0);
        QCOMPARE(form.ByoNameGd[1]->text(), QStringLiteral("1-3-0"));
        form.NbText[1]->clear();
        WindowMouse::click(henkouGd);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("入力がないので変更できません。"));
        // Blanks count as input here, so the check moves on to the missing name. They are trimmed
        // later, when the code is put together.
        form.NbText[1]->setText("  ");
        form.NbText[3]->clear();
        WindowMouse::click(henkouGd);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("病名の入力がないので変更できません。"));
        // The plain apostrophe is refused, while the typographic ’ is accepted further down.
        form.NbText[3]->setText("心膜'炎");
        WindowMouse::click(henkouGd);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("病名に　’は入力できません。"));
        form.NbText[3]->setText("心膜炎😀");
        WindowMouse::click(henkouGd);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("病傷名の「😀」は保存できない文字です。"));
        // A refused text stays in its box, so the user can correct it.
        QCOMPARE(form.NbText[3]->text(), QStringLiteral("心膜炎😀"));
        QCOMPARE(MsgBox::log().size(), 5);
        // Every refusal is titled as the system's other refusals.
        for (const MsgBox::Call& call : MsgBox::log())
            QCOMPARE(call.title, MsgBox::Kakunin);
        // None of the refusals has touched the selection made from the list.
        QCOMPARE(form.ByoNameGd[0]->text(), QStringLiteral("心膜炎"));
        // Outer blanks and the line break are removed. The code is joined from "1", the blank
        // middle box and " 7", each trimmed, which gives "1--7" with nothing between the hyphens.
        form.NbText[3]->setText(" 急性\r\n心膜炎’ ");
        form.NbText[2]->setText(" 7");
        WindowMouse::click(henkouGd);
        QCOMPARE(MsgBox::log().size(), 5);
        QCOMPARE(form.ByoNameGd[0]->text(), QStringLiteral("急性心膜炎’"));
        QCOMPARE(form.ByoNameGd[1]->text(), QStringLiteral("1--7"));
        // The code label has to start to the right of the name label, also after the name has
        // grown longer.
        QVERIFY(form.ByoNameGd[1]->x() > form.ByoNameGd[0]->geometry().right());
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(hand().ByoName, QStringLiteral("急性心膜炎’"));
        QCOMPARE(hand().ByoCode, QStringLiteral("1--7"));
    }

    void missingFilesAreNamed()
    {
        TempDataRoot root;
        ByoNameForm form;
        // Without its files the form still opens, with an empty list and a single message,
        // although none of the three files is there.
        QCOMPARE(form.BigList->count(), 0);
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY(MsgBox::log().last().text.contains("BigCode.ini"));
    }
};

// A Q_OBJECT class defined in a .cpp file needs the .moc include at the end, or its meta-object
// code is not compiled in.
NOLVARI_TEST(ByoNameFormTest)
#include "ByoNameFormTest.moc"
