/*
 * Exercises the dialog that records an outcome with its date, its submission year and month and,
 * in one prefecture, a reason for stopping. Digits are picked by clicking labels in groups; the
 * dialog composes the date text from them and on OK splits the result over several HandOver
 * fields. Prefecture, today's date and the era year have to be set through start before the form
 * is built, because its initial state depends on them. What was picked is also remembered between
 * openings, which is why some tests build a second form in the same function. Command 0 closes, 1
 * accepts and 2 records that there is no outcome.
 */
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/DigitLabelGroup.h"
#include "ui/dialogs/TenkiForm.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

class TenkiFormTest : public QObject
{
    Q_OBJECT

    static HandOver& hand() { return SharedState::get().Hand; }
    // The outcome date leaves the dialog as separate year, month and day strings, without an era
    // letter.
    static QStringList parts() { return {hand().NenGappiYearOut, hand().NenGappiManthOut, hand().NenGappiDayOut}; }

    // TodayDate and ReiwaNen are set independently: ReiwaNen stays 5 whatever day is passed. The
    // outcome year follows TodayDate, so a test with another date can tell the two sources apart.
    static void start(const QString& ken, const QString& today = "2023/6/12")
    {
        SharedState& s = SharedState::get();
        s.setKen(ken);
        s.TodayDate = today;
        s.ReiwaNen = "5";
    }

    // Finds a digit by its object name, built from the number of the group and the caption, as in
    // Digit0_6 for group 0 and caption 6. The caption must exist in that group, as findChild
    // returns null otherwise.
    static void click(TenkiForm& form, TenkiForm::Group group, const QString& caption)
    {
        WindowMouse::click(form.findChild<QLabel*>(QStringLiteral("Digit%1_%2").arg(int(group)).arg(caption)));
    }

    // Outcome month 6, day 1 and 2, submission month 7.
    static void pickDate(TenkiForm& form)
    {
        // No year is clicked, so it stays at today's: 2023 gives R5, and the date reads R5.6.12.
        click(form, TenkiForm::ManthGd, "6");
        click(form, TenkiForm::DayGd1, "1");
        click(form, TenkiForm::DayGd2, "2");
        click(form, TenkiForm::ManthGd2, "7");
    }

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void firstOpeningAsksForTheSubmissionMonth()
    {
        start("佐賀県");
        TenkiForm form;
        // The year is held as two digits, tens and units, so 5 is split into 0 and 5.
        QCOMPARE(form.groups[TenkiForm::Year1Gd]->value(), QStringLiteral("0"));
        QCOMPARE(form.groups[TenkiForm::Year2Gd]->value(), QStringLiteral("5"));
        QCOMPARE(form.HidukeGd->text(), QString());
        QCOMPARE(form.TenkiGd->text(), QStringLiteral("治癒"));
        QCOMPARE(form.NenTx->text(), QStringLiteral("5"));
        QCOMPARE(form.TeiGd->text(), QString());
        // The outcome date is missing as well, but the submission month is what OK insists on.
        WindowMouse::click(form.Label1->at(1));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("カルテの提出月を入力してください。"));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        QVERIFY(form.isVisible());
    }

    // "OK" hands the outcome back; the next opening offers the month, day and submission month again.
    void okAndTheNextOpening()
    {
        start("佐賀県");
        {
            // The first dialog is destroyed at the end of this block, so whatever the next one
            // offers was kept outside the form.
            TenkiForm form;
            pickDate(form);
            QCOMPARE(form.HidukeGd->text(), QStringLiteral("R5.6.12"));
            QCOMPARE(form.TeiGd->text(), QStringLiteral("7"));
            WindowMouse::click(form.SentakuOp[2]);
            WindowMouse::click(form.Label1->at(1));
            QVERIFY(!form.isVisible());
        }
        QCOMPARE(parts(), (QStringList{"5", "6", "12"}));
        // Year and month are joined by a half-width middle dot; the parsing of an episode's own
        // value expects the same separator.
        QCOMPARE(hand().TeisyutuTukiOut, QStringLiteral("5･7"));
        QCOMPARE(hand().TenkiOut, QStringLiteral("死亡"));
        QCOMPARE(hand().ChuusiOut, QString());
        TenkiForm form;
        QCOMPARE(form.HidukeGd->text(), QStringLiteral("R5.6.12"));
        QCOMPARE(form.groups[TenkiForm::ManthGd]->value(), QStringLiteral("6"));
        QCOMPARE(form.groups[TenkiForm::DayGd1]->value(), QStringLiteral("1"));
        QCOMPARE(form.groups[TenkiForm::DayGd2]->value(), QStringLiteral("2"));
        QCOMPARE(form.TeiGd->text(), QStringLiteral("7"));
        // The date is offered again but the outcome is not: it starts at 治癒 although 死亡 was
        // accepted before.
        QCOMPARE(form.TenkiGd->text(), QStringLiteral("治癒"));
        // Merely building the form empties this output, so the value of the previous OK has to be
        // read before the next opening.
        QCOMPARE(hand().TeisyutuTukiOut, QString());
        // "閉る": the outcome of the earlier "OK" stays, the date and the month go.
        WindowMouse::click(form.Label1->at(0));
        QCOMPARE(hand().TenkiOut, QStringLiteral("死亡"));
        QCOMPARE(parts(), (QStringList{"", "", ""}));
        QCOMPARE(hand().TeisyutuTukiOut, QString());
    }

    void submissionYear()
    {
        start("佐賀県");
        TenkiForm form;
        pickDate(form);
        // The submission month is already picked, so the year box is the only thing OK can object
        // to.
        form.NenTx->clear();
        WindowMouse::click(form.Label1->at(1));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("カルテの提出年を入力してください。"));
        QVERIFY(form.isVisible());
        // Blanks around the year are trimmed before it is joined with the month.
        form.NenTx->setText(" 5 ");
        WindowMouse::click(form.Label1->at(1));
        QCOMPARE(hand().TeisyutuTukiOut, QStringLiteral("5･7"));
    }

    // An outcome date the calendar does not have is refused by "OK" and the dialog stays open on
    // it; the day put right, "OK" takes it.
    void impossibleOutcomeDate()
    {
        start("佐賀県");
        TenkiForm form;
        // Builds 30 February, the tens and units of the day being picked apart from each other.
        click(form, TenkiForm::ManthGd, "2");
        click(form, TenkiForm::DayGd1, "3");
        click(form, TenkiForm::DayGd2, "0");
        click(form, TenkiForm::ManthGd2, "3");
        WindowMouse::click(form.Label1->at(1));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("R5.2.30 という日付はありません。"));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        QVERIFY(form.isVisible());
        // Only the tens digit changes; the 0 of the units is still picked, so the day becomes 20.
        click(form, TenkiForm::DayGd1, "2");
        WindowMouse::click(form.Label1->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(parts(), (QStringList{"5", "2", "20"}));
    }

    void monthWithoutDay()
    {
        start("佐賀県");
        TenkiForm form;
        click(form, TenkiForm::ManthGd, "6");
        click(form, TenkiForm::ManthGd2, "7");
        form.Label1_Click(1);
        // A month without a day is accepted, unlike an impossible date. The month is handed over
        // alone, and the year stays empty although the dialog has one.
        QCOMPARE(parts(), (QStringList{"", "6", ""}));
        QCOMPARE(hand().TenkiOut, QStringLiteral("治癒"));
        QCOMPARE(hand().TeisyutuTukiOut, QStringLiteral("5･7"));
    }

    void eraRule_data()
    {
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("tens");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("text");
        // The era letter follows the year number: 31 is written as Heisei, while 29 and even 0 are
        // written as Reiwa. The months and days picked play no part in these rows.
        QTest::newRow("H31") << "2023/6/12" << "3" << "1" << "H31.6.1";
        QTest::newRow("R29") << "2023/6/12" << "2" << "9" << "R29.6.1";
        QTest::newRow("R0") << "2023/6/12" << "0" << "0" << "R0.6.1";
        // Empty digits leave the year as the dialog set it from today's date: 2030 minus 2018
        // gives 12.
        QTest::newRow("today R12") << "2030/6/12" << "" << "" << "R12.6.1";
        // This row and the next lie on either side of the change of era, 30 April and 1 May 2019.
        QTest::newRow("today H31") << "2019/4/30" << "" << "" << "H31.6.1";
        QTest::newRow("today R1") << "2019/5/1" << "" << "" << "R1.6.1";
    }
    void eraRule()
    {
        QFETCH(QString, today);
        QFETCH(QString, tens);
        QFETCH(QString, units);
        QFETCH(QString, text);
        start("佐賀県", today);
        TenkiForm form;
        if (!tens.isEmpty()) {
            click(form, TenkiForm::Year1Gd, tens);
            click(form, TenkiForm::Year2Gd, units);
        }
        click(form, TenkiForm::ManthGd, "6");
        // Without a tens digit the units stand alone, so the day reads 1.
        click(form, TenkiForm::DayGd2, "1");
        QCOMPARE(form.HidukeGd->text(), text);
    }

    void stopReason_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("chuusi");
        // -1 leaves the reason at its default, so accepting 中止 in this prefecture yields (満了).
        QTest::newRow("Tottori 中止") << "鳥取県" << 1 << -1 << true << "(満了)";
        QTest::newRow("Tottori 中止 転医") << "鳥取県" << 1 << 2 << true << "(転医)";
        QTest::newRow("Tottori 死亡") << "鳥取県" << 2 << -1 << false << "";
        QTest::newRow("elsewhere 中止") << "佐賀県" << 1 << -1 << false << "";
    }
    void stopReason()
    {
        QFETCH(QString, ken);
        QFETCH(int, outcome);
        QFETCH(int, reason);
        QFETCH(bool, shown);
        QFETCH(QString, chuusi);
        start(ken);
        TenkiForm form;
        pickDate(form);
        // 中止 is clicked first in all rows, so that the row ending on 死亡 shows the frame being
        // hidden again and its reason being dropped.
        WindowMouse::click(form.SentakuOp[1]);
        QCOMPARE(form.WakuFrame[3]->isVisible(), ken == "鳥取県");
        if (reason >= 0)
            WindowMouse::click(form.ChuusiOp[reason]);
        WindowMouse::click(form.SentakuOp[outcome]);
        // Qt reports a child widget as visible only while its window is, so this has to be checked
        // before OK closes the dialog.
        QCOMPARE(form.WakuFrame[3]->isVisible(), shown);
        WindowMouse::click(form.Label1->at(1));
        QCOMPARE(hand().ChuusiOut, chuusi);
        QCOMPARE(hand().TenkiOut, form.SentakuOp[outcome]->text());
    }

    void noOutcome()
    {
        start("鳥取県");
        TenkiForm form;
        pickDate(form);
        // Choosing 中止 here would normally bring a reason along; the command for no outcome must
        // discard it.
        WindowMouse::click(form.SentakuOp[1]);
        WindowMouse::click(form.Label1->at(2));
        // No outcome is passed on as year 0 with empty month and day, although a full date was
        // picked.
        QCOMPARE(parts(), (QStringList{"0", "", ""}));
        QCOMPARE(hand().TenkiOut, QStringLiteral("未"));
        QCOMPARE(hand().TeisyutuTukiOut, QString());
        QCOMPARE(hand().ChuusiOut, QString());
        // The submission month is still remembered for the next opening, even though the output
        // above is empty.
        QCOMPARE(hand().TenkiKioku[4], QStringLiteral("7"));
    }

    // Opened on an episode's own outcome, date and submission month, the dialog shows them; what
    // the episode lacks (or the dialog cannot show) starts as for a first opening, on today's
    // year, "治癒" and the picks of the last opening.
    void opensOnTheEpisodesOwn_data()
    {
        QTest::addColumn<QString>("tenki");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("teisyutu");
        QTest::addColumn<QString>("hiduke");
        QTest::addColumn<QString>("shownTenki");
        QTest::addColumn<QString>("nen");
        QTest::addColumn<QString>("tuki");
        QTest::newRow("治癒 7.4.12, 7･4") << "治癒" << "7.4.12" << "7･4" << "R7.4.12" << "治癒" << "7" << "4";
        QTest::newRow("死亡 4.12.3, 5･1") << "死亡" << "4.12.3" << "5･1" << "R4.12.3" << "死亡" << "5" << "1";
        // Blanks around the outcome and the submission month are ignored. Year 31 is shown with
        // the Heisei letter.
        QTest::newRow("廃用 in Heisei") << " 廃用 " << "31.4.20" << " 1･5 " << "H31.4.20" << "廃用" << "1" << "5";
        QTest::newRow("no outcome") << "未" << "" << "" << "" << "治癒" << "5" << "";
        // Month 13 does not exist, so the whole value is dropped: the year box shows 5 from
        // ReiwaNen and not the 7 in front of the dot.
        QTest::newRow("outcome without date") << "中止" << "" << "7･13" << "" << "中止" << "5" << "";
        // Neither a date with an era letter in front nor a month that is no number is taken over,
        // while the outcome still is.
        QTest::newRow("date the dialog cannot show") << "治癒" << "S63.1.5" << "7･x" << "" << "治癒" << "5" << "";
    }
    void opensOnTheEpisodesOwn()
    {
        QFETCH(QString, tenki);
        QFETCH(QString, date);
        QFETCH(QString, teisyutu);
        QFETCH(QString, hiduke);
        QFETCH(QString, shownTenki);
        QFETCH(QString, nen);
        QFETCH(QString, tuki);
        // 2026 is Reiwa 8, a year none of the rows expects, so the years shown cannot come from
        // today's date.
        start("佐賀県", "2026/5/10");
        hand().TenkiIn = tenki;
        hand().TenkiDateIn = date;
        hand().TeisyutuTukiIn = teisyutu;
        TenkiForm form;
        QCOMPARE(form.HidukeGd->text(), hiduke);
        QCOMPARE(form.TenkiGd->text(), shownTenki);
        QCOMPARE(form.NenTx->text(), nen);
        QCOMPARE(form.TeiGd->text(), tuki);
        // The inputs are used up by the opening, so a later dialog cannot show this episode's
        // values by mistake.
        const QStringList in{hand().TenkiIn, hand().TenkiDateIn, hand().TeisyutuTukiIn};
        QCOMPARE(in, (QStringList{"", "", ""}));
        // The rows without a shown date have nothing to correct and end here.
        if (hiduke.isEmpty())
            return;
        // Correcting the day alone keeps the episode's year.
        click(form, TenkiForm::DayGd2, "5");
        WindowMouse::click(form.Label1->at(1));
        // Cuts the era letter and takes the part before the first dot: H31.4.20 gives 31. The
        // units digit clicked above turns the day into 25 in that row.
        QCOMPARE(parts().at(0), hiduke.mid(1).section('.', 0, 0));
        QCOMPARE(hand().TenkiOut, shownTenki);
        QCOMPARE(hand().TeisyutuTukiOut, nen + "･" + tuki);
    }
};

NOLVARI_TEST(TenkiFormTest)
#include "TenkiFormTest.moc"
