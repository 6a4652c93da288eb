/*
 * Runs the option dialog on its own and checks what it passes on through the Hand record of
 * SharedState. Rows in the column layout of the tally list go into the form's constructor; the
 * tests then set boxes and ticks, call the button handler by index, and read the record and the
 * message log. Both are shared by the whole program, so init resets them before each test and no
 * test depends on another having run.
 */
#include "SyukeiFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"
#include "core/tallies/SyukeiList.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/tallies/OptionForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace {

// The row has the full ColCount columns, so the SyukeiList indices are valid; all but name and
// code stay empty.
QStringList optionRow(const QString& name, const QString& code)
{
    QStringList r(SyukeiList::ColCount);
    r[SyukeiList::Name] = name;
    r[SyukeiList::Code] = code;
    return r;
}

// Five rows, four members: code 00020001 comes twice and must give one entry, while 山本 一郎 has two
// codes and must give two.
const QList<QStringList> rows = {optionRow("森田 健", "00020001"), optionRow("山本 一郎", "00010001"), optionRow("森田 健", "00020001"),
                                 optionRow("山本 一郎", "00030001"), optionRow("川口 花子", "00010002")};

} // namespace

class OptionFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
        answerMessages();
        SharedState::get().Hand.OptionMode = 0;
    }

    // Each member once in list order, namesakes with their codes, every one ticked; the hand-back
    // gives the ticked members with their codes, the date and the address choice.
    void memberChoice()
    {
        OptionForm form(rows);
        QStringList items;
        for (int i = 0; i < form.PrintList->count(); ++i) {
            items.append(form.PrintList->item(i)->text());
            QCOMPARE(form.PrintList->item(i)->checkState(), Qt::Checked);
        }
        QCOMPARE(items, (QStringList{"森田 健", "山本 一郎（00010001）", "山本 一郎（00030001）", "川口 花子"}));
        form.PrintList->item(0)->setCheckState(Qt::Unchecked);
        form.PrintList->item(2)->setCheckState(Qt::Unchecked);
        form.DayInpTx[0]->setText("7");
        form.DayInpTx[1]->setText("6");
        // The third date box is still empty here, so the print command must stop at the date
        // message.
        form.CmdGd_Click(1);
        QCOMPARE(MsgBox::log().last().text, QString("日付を入力してください。"));
        form.DayInpTx[2]->setText("30");
        form.OptionCh->setChecked(true);
        form.CmdGd_Click(1);
        const HandOver& h = SharedState::get().Hand;
        // Four entries less the two unticked leave 2. Names and codes run in parallel, and the
        // code shown in brackets is not part of the name.
        QCOMPARE(h.PrintSentakuOut, 2);
        QCOMPARE(h.OptionChKioku, 1);
        QCOMPARE(h.OptionSentakuList, (QStringList{"山本 一郎", "川口 花子"}));
        QCOMPARE(h.OptionSentakuCode, (QStringList{"00010001", "00010002"}));
        QCOMPARE(h.OptionDate[2], QString("30"));

        OptionForm again(rows);
        QCOMPARE(again.DayInpTx[1]->text(), QString("6"));
        QVERIFY(again.OptionCh->isChecked());
    }

    // "全てOFF" then "印刷開始": "選択してください。", the date kept; "終了" leaves nothing to print.
    void noneTicked()
    {
        // A leftover value other than 1 must not tick the box; building the form sets it back to
        // 0.
        SharedState::get().Hand.OptionChKioku = 7;
        OptionForm form(rows);
        QVERIFY(!form.OptionCh->isChecked());
        QCOMPARE(SharedState::get().Hand.OptionChKioku, 0);
        for (QLineEdit* box : form.DayInpTx)
            box->setText("1");
        form.CmdGd_Click(6);
        form.CmdGd_Click(1);
        QCOMPARE(MsgBox::log().last().text, QString("選択してください。"));
        // The boxes were filled, but a refused print must not store their date in the hand-over.
        QVERIFY(SharedState::get().Hand.OptionDate[0].isEmpty());
        form.CmdGd_Click(0);
        QCOMPARE(SharedState::get().Hand.PrintSentakuOut, 0);
    }

    void enterMovesFocus()
    {
        OptionForm form(rows);
        QVERIFY(WindowMouse::showWindow(form.DayInpTx[2]));
        form.activateWindow();
        form.DayInpTx[2]->setFocus();
        QTest::keyClick(form.DayInpTx[2], Qt::Key_Return);
        QVERIFY(form.DayInpTx[0]->hasFocus());
    }

    void tallyMode()
    {
        SharedState::get().Hand.OptionMode = 1;
        OptionForm form({});
        // Child widgets report isVisible only once their window is shown.
        form.show();
        QVERIFY(form.WakuFrame[1]->isVisible());
        QVERIFY(!form.WakuFrame[0]->isVisible());
        QCOMPARE(form.inpTx[0]->text(), QString("5"));
        QCOMPARE(form.inpTx[1]->text(), QString("7"));
        QCOMPARE(form.inpTx[2]->text(), SharedState::get().ReiwaNen);
        QVERIFY(!form.TitleGd[1]->isVisible());
    }

    // Both year boxes are labelled with the present era.
    void eraLabels()
    {
        const auto labels = [](const QWidget* w) {
            QStringList out;
            for (const QLabel* l : w->findChildren<QLabel*>())
                out.append(l->text());
            return out;
        };
        OptionForm form({});
        QVERIFY(labels(form.WakuFrame[0]).contains("日付：令和"));
        QVERIFY(labels(form.WakuFrame[1]).contains("令和"));
        // Joined into one string, the captions are searched for the era as a part; contains on the
        // list would match whole captions only.
        QVERIFY(!labels(&form).join('|').contains("平成"));
    }
};

NOLVARI_TEST(OptionFormTest)
#include "OptionFormTest.moc"
