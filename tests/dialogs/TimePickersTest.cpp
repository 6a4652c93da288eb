/*
 * Clicks digit labels in three picker windows and checks the text they show and the values they
 * leave in the shared hand-over record. The two time pickers have four columns per time, while the
 * month-day picker has one month column and two for the day. Picked digits are joined into text
 * with leading zeros dropped, and each window is then ended with OK, 閉る or its close box. Several
 * tests put or leave an old value in the record first, to show that an abandoned or untouched
 * picker clears it.
 */
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"
#include "core/dialogs/PickerText.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/DateForm.h"
#include "ui/dialogs/DigitLabelGroup.h"
#include "ui/dialogs/NewDateForm.h"
#include "ui/dialogs/PictDateForm.h"

#include <QLabel>
#include <QtTest>

// The time pickers and the month-day picker of the annotation symbols.
class TimePickersTest : public QObject
{
    Q_OBJECT

    static HandOver& hand() { return SharedState::get().Hand; }

    // Clicks the digits of a time ("0805": hour tens, hour units, minute tens, minute units; "-"
    // leaves a column untouched).
    static void pick(const QList<DigitLabelGroup*>& columns, const QString& digits)
    {
        // Each label's index equals its digit. The string needs four characters, since all four
        // positions are read.
        for (int c = 0; c < 4; ++c)
            if (digits.at(c) != QLatin1Char('-'))
                WindowMouse::click(columns.at(c)->at(digits.at(c).digitValue()));
    }

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void jikan_data()
    {
        QTest::addColumn<QStringList>("digits");
        QTest::addColumn<QString>("text");
        // A tens digit of 0 is dropped while the units digit stays: "0", "8", "0", "5" gives 8:5,
        // and minutes "0", "0" give a single 0. An unpicked column is an empty string and adds
        // nothing, so a lone tens 0 leaves just the colon.
        QTest::newRow("8:5") << QStringList{"0", "8", "0", "5"} << "8:5";
        QTest::newRow("13:0") << QStringList{"1", "3", "0", "0"} << "13:0";
        QTest::newRow("0:30") << QStringList{"0", "0", "3", "0"} << "0:30";
        QTest::newRow("10:45") << QStringList{"1", "0", "4", "5"} << "10:45";
        QTest::newRow("minute units alone") << QStringList{"", "", "", "5"} << ":5";
        QTest::newRow("hour tens alone") << QStringList{"1", "", "", ""} << "1:";
        QTest::newRow("hour tens 0 alone") << QStringList{"0", "", "", ""} << ":";
    }
    void jikan()
    {
        QFETCH(QStringList, digits);
        QFETCH(QString, text);
        QCOMPARE(PickerText::jikan(digits[0], digits[1], digits[2], digits[3]), text);
    }

    void startAndEnd()
    {
        NewDateForm form;
        pick(form.columns[0], "0805");
        QCOMPARE(form.HidukeGd[0]->text(), QStringLiteral("8:5"));
        QCOMPARE(form.HidukeGd[1]->text(), QString());
        // Panel 0 is the start and panel 1 the end. Hours run past 24, so 29:59 is accepted, and
        // picking the end leaves the start's text alone.
        pick(form.columns[1], "2959");
        QCOMPARE(form.HidukeGd[0]->text(), QStringLiteral("8:5"));
        WindowMouse::click(form.Label1->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().StartTimeOut, QStringLiteral("8:5"));
        QCOMPARE(hand().EndTimeOut, QStringLiteral("29:59"));
    }

    void onePanelAndClose()
    {
        {
            NewDateForm form;
            // One digit in one panel is enough for OK here; the other panel's value comes out
            // empty.
            pick(form.columns[1], "---5");
            WindowMouse::click(form.Label1->at(1));
            QCOMPARE(hand().StartTimeOut, QString());
            QCOMPARE(hand().EndTimeOut, QStringLiteral(":5"));
        }
        // The record still holds ":5" from the first form. The new form starts blank, and closing
        // it must leave both times empty, the picked 13:0 included.
        NewDateForm form;
        QCOMPARE(form.HidukeGd[0]->text(), QString());
        pick(form.columns[0], "1300");
        WindowMouse::click(form.Label1->at(0));
        QCOMPARE(hand().StartTimeOut, QString());
        QCOMPARE(hand().EndTimeOut, QString());
    }

    // A pick moves within its column and is never removed.
    void onePickPerColumn()
    {
        NewDateForm form;
        DigitLabelGroup* hours = form.columns[0][NewDateForm::HourUnits];
        WindowMouse::click(hours->at(3));
        WindowMouse::click(hours->at(7));
        // The second click on 7 checks that a chosen digit does not toggle off.
        WindowMouse::click(hours->at(7));
        QCOMPARE(hours->value(), QStringLiteral("7"));
        // Each comparison adds 0 or 1, so the sum is the number of labels drawn in the selection
        // colour. It must be 1: the 3 clicked first has lost its highlight.
        int chosen = 0;
        for (const int i : hours->indexes())
            chosen += hours->at(i)->palette().color(QPalette::WindowText) == ColorSetInfo::PickerSelectColor();
        QCOMPARE(chosen, 1);
    }

    void callTime()
    {
        DateForm form;
        // OK with nothing picked is refused with a message and the window stays open for the picks
        // below.
        WindowMouse::click(form.Label1->at(1));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("入力されていません。"));
        QVERIFY(form.isVisible());
        pick(form.columns, "3500");
        WindowMouse::click(form.Label1->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().KyusinJikanOut, QStringLiteral("35:0"));
    }

    void callTimeClosedByItsCloseBox()
    {
        // An earlier time is planted so that the check can tell a cleared value from one that was
        // merely not written.
        hand().KyusinJikanOut = "8:5";
        DateForm form;
        pick(form.columns, "---5");
        QVERIFY(form.close());
        QCOMPARE(hand().KyusinJikanOut, QString());
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    void monthAndDay()
    {
        PictDateForm form;
        QCOMPARE(form.HidukeGd->text(), QStringLiteral("<>"));
        // Month labels count from 0, so label 5 is month 6. The day labels below carry their own
        // digit as index.
        WindowMouse::click(form.columns[PictDateForm::ManthGd]->at(5));
        QCOMPARE(form.HidukeGd->text(), QStringLiteral("6/"));
        WindowMouse::click(form.columns[PictDateForm::DayGd1]->at(1));
        WindowMouse::click(form.columns[PictDateForm::DayGd2]->at(5));
        QCOMPARE(form.HidukeGd->text(), QStringLiteral("6/15"));
        // Changing the day's tens from 1 to 0 turns 15 into 5. The record is checked before OK is
        // clicked: the picks are written there as they are made.
        WindowMouse::click(form.columns[PictDateForm::DayGd1]->at(0));
        QCOMPARE(hand().NenGappiDayOut, QStringLiteral("5"));
        WindowMouse::click(form.Label1->at(1));
        QCOMPARE(hand().NenGappiManthOut, QStringLiteral("6"));
        QCOMPARE(hand().NenGappiDayOut, QStringLiteral("5"));
    }

    void monthAndDayClosedOrUntouched()
    {
        hand().NenGappiManthOut = "4";
        {
            PictDateForm form;
            // OK on an untouched picker is accepted, and the planted month 4 is replaced by an
            // empty one.
            WindowMouse::click(form.Label1->at(1));
            QCOMPARE(hand().NenGappiManthOut, QString());
            QCOMPARE(hand().NenGappiDayOut, QString());
        }
        PictDateForm form;
        WindowMouse::click(form.columns[PictDateForm::ManthGd]->at(11));
        WindowMouse::click(form.columns[PictDateForm::DayGd1]->at(3));
        // A tens digit alone counts as the day, here 3, and is already in the record. 閉る must
        // therefore take back both values, not just skip writing them.
        QCOMPARE(hand().NenGappiDayOut, QStringLiteral("3"));
        WindowMouse::click(form.Label1->at(0));
        QCOMPARE(hand().NenGappiManthOut, QString());
        QCOMPARE(hand().NenGappiDayOut, QString());
    }
};

NOLVARI_TEST(TimePickersTest)
#include "TimePickersTest.moc"
