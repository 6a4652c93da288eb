/*
 * Checks the era date picker, from the plain text rules of NenGappiState up to NenGappiForm driven
 * by clicks in its window. The prefecture, today's date and the modes sit in SharedState and must
 * be set before a form is built, because the form takes its first labels and its visible parts
 * from them. Results come back through the Hand fields: separate year, month and day parts, and a
 * full text with the era letter. Tests that go through NenGappiForm::open install a ModalHost
 * handler that plays the user.
 */
#include "InputMethod.h"
#include "NewInputViewStub.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/DigitLabelGroup.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/PickerHoverFrame.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class NenGappiFormTest : public QObject
{
    Q_OBJECT

    // Era, tens, units, month, day tens, day units.
    static NenGappiState state(const QStringList& l)
    {
        // The list must hold six entries, with empty strings for blank labels, since positions 0
        // to 5 are all read.
        NenGappiState s;
        s.Gengo = l[0];
        s.Year1 = l[1];
        s.Year2 = l[2];
        s.Manth = l[3];
        s.Day1 = l[4];
        s.Day2 = l[5];
        return s;
    }

    static void start(const QString& ken, const QString& today = "2023/6/12")
    {
        // Must run before the form is built. The default date opens the picker on R5, as 2023 -
        // 2018 = 5, and the prefecture decides which code answers it knows and whether it
        // remembers the last date.
        SharedState::get().setKen(ken);
        SharedState::get().TodayDate = today;
    }

    static HandOver& hand() { return SharedState::get().Hand; }
    // The parts carry no era letter: S63.12.9 comes back as 63, 12 and 9.
    static QStringList parts() { return {hand().NenGappiYearOut, hand().NenGappiManthOut, hand().NenGappiDayOut}; }

    static QWidget* digit(NenGappiForm& form, NenGappiForm::Group group, const QString& caption)
    {
        // The object name joins the group number and the caption, so month 6 is "Digit2_6". A
        // caption without such a label gives null.
        return form.findChild<QLabel*>(QStringLiteral("Digit%1_%2").arg(int(group)).arg(caption));
    }

    // The pointer comes onto the control, laying the hover outline over it, and clicks there.
    static void pointAndClick(QWidget* control)
    {
        WindowMouse::move(control);
        // When this fails, QVERIFY leaves only the helper: the calling test goes on to its next
        // step with the failure already recorded.
        QVERIFY(WindowMouse::click(control));
    }

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void dateTexts_data()
    {
        // yearOut needs a month and a day but no real date, while fullText also asks the calendar:
        // Reiwa 0 gives the year "0" and an empty full text.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("yearOut");
        QTest::addColumn<QString>("fullText"); // only a date the calendar has
        QTest::newRow("Reiwa") << QStringList{"R", "0", "5", "6", "1", "2"} << "R5.6.12" << "5" << "R5.6.12";
        QTest::newRow("day tens 0") << QStringList{"R", "0", "5", "6", "0", "7"} << "R5.6.7" << "5" << "R5.6.7";
        QTest::newRow("Heisei 30") << QStringList{"H", "3", "0", "1", "", "1"} << "H30.1.1" << "30" << "H30.1.1";
        // The tens digit can overrule the era letter: 3 makes the year Heisei and 6 makes it
        // Showa, although the label says R. With the tens 1 and 2 the letter stays as chosen.
        QTest::newRow("tens 3 is Heisei") << QStringList{"R", "3", "1", "1", "", "1"} << "H31.1.1" << "31" << "H31.1.1";
        QTest::newRow("Reiwa 0") << QStringList{"R", "0", "0", "5", "", "1"} << "R0.5.1" << "0" << "";
        QTest::newRow("Reiwa 12") << QStringList{"R", "1", "2", "4", "", "1"} << "R12.4.1" << "12" << "R12.4.1";
        QTest::newRow("Reiwa 29") << QStringList{"R", "2", "9", "4", "", "1"} << "R29.4.1" << "29" << "R29.4.1";
        QTest::newRow("Heisei 12") << QStringList{"H", "1", "2", "4", "", "1"} << "H12.4.1" << "12" << "H12.4.1";
        QTest::newRow("Showa 63") << QStringList{"R", "6", "3", "2", "2", "0"} << "S63.2.20" << "63" << "S63.2.20";
        // A lone tens digit counts as the day itself, so 3 gives the 3rd, but a lone 0 is no day
        // and leaves the date unfinished.
        QTest::newRow("day tens alone") << QStringList{"R", "0", "5", "6", "3", ""} << "R5.6.3" << "5" << "R5.6.3";
        QTest::newRow("day tens 0 alone") << QStringList{"R", "0", "5", "6", "0", ""} << "R5.6." << "" << "";
        QTest::newRow("no month") << QStringList{"R", "0", "5", "", "1", "2"} << "R5..12" << "" << "";
    }
    void dateTexts()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, text);
        QFETCH(QString, yearOut);
        QFETCH(QString, fullText);
        const NenGappiState s = state(labels);
        QCOMPARE(s.text(), text);
        QCOMPARE(s.yearOut(), yearOut);
        QCOMPARE(s.fullText(), fullText);
    }

    void presets_data()
    {
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("kioku");
        QTest::addColumn<QString>("text");
        // The era year is the calendar year less 2018 in Reiwa and less 1988 in Heisei: 2028 gives
        // R10 and 2010 gives H22.
        QTest::newRow("today") << "2023/6/12" << "" << "R5..";
        QTest::newRow("Reiwa 10") << "2028/1/5" << "" << "R10..";
        QTest::newRow("Reiwa 12") << "2030/1/5" << "" << "R12..";
        QTest::newRow("not a date") << "12-06-2023" << "" << "H15..";
        // The era changes between these two days, so the calendar year alone cannot decide it:
        // within 2019, 30 April is H31 and 1 May is R1.
        QTest::newRow("last day of Heisei") << "2019/4/30" << "" << "H31..";
        QTest::newRow("first day of Reiwa") << "2019/5/1" << "" << "R1..";
        QTest::newRow("Heisei 30") << "2018/12/31" << "" << "H30..";
        QTest::newRow("Heisei 22") << "2010/1/5" << "" << "H22..";
        // A remembered text has no era letter, so the era comes from the number: 63 is Showa, 30
        // is Heisei and 5 is Reiwa. The number 12 is Heisei while today is in Reiwa 5, and Reiwa
        // when today is in Reiwa 12.
        QTest::newRow("remembered") << "2023/6/12" << "5.6.12" << "R5.6.12";
        QTest::newRow("remembered Showa") << "2023/6/12" << "63.1.9" << "S63.1.9";
        QTest::newRow("remembered Heisei") << "2023/6/12" << "30.12.1" << "H30.12.1";
        QTest::newRow("remembered 12 before Reiwa 12") << "2023/6/12" << "12.6.1" << "H12.6.1";
        QTest::newRow("remembered 12 in Reiwa 12") << "2030/6/12" << "12.6.1" << "R12.6.1";
        // An empty year keeps today's while the month is still taken; a text without dots changes
        // nothing.
        QTest::newRow("month only") << "2023/6/12" << ".6." << "R5.6.";
        QTest::newRow("no dot") << "2023/6/12" << "5612" << "R5..";
    }
    void presets()
    {
        QFETCH(QString, today);
        QFETCH(QString, kioku);
        QFETCH(QString, text);
        NenGappiState s;
        // Today goes in first: it supplies the year that an incomplete memory leaves standing, and
        // the Reiwa year by which a bare 12 is judged.
        s.presetToday(today);
        s.presetKioku(kioku);
        QCOMPARE(s.text(), text);
    }

    // The date a field holds, with its era letter or as the charts store it; a text that is no
    // date the labels can show leaves today's year.
    void presetShown_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("text");
        QTest::newRow("chart date") << "7.4.6" << true << "R7.4.6";
        QTest::newRow("Reiwa") << "R7.4.6" << true << "R7.4.6";
        QTest::newRow("Reiwa 12") << "R12.10.31" << true << "R12.10.31";
        QTest::newRow("Heisei") << "H30.12.1" << true << "H30.12.1";
        QTest::newRow("Heisei without letter") << "30.4.6" << true << "H30.4.6";
        // Today is in Reiwa 8 here (2026 - 2018). A bare 7 is therefore Reiwa, but 12 lies beyond
        // 8 and is read as Heisei.
        QTest::newRow("12 after today's Reiwa year") << "12.3.4" << true << "H12.3.4";
        QTest::newRow("Showa") << "S63.1.2" << true << "S63.1.2";
        QTest::newRow("blanks around") << " 7.4.6 " << true << "R7.4.6";
        QTest::newRow("code answer") << "未.経.産" << false << "R8..";
        QTest::newRow("dash") << "-" << false << "R8..";
        QTest::newRow("empty") << "" << false << "R8..";
        // Heisei 5 would need the tens digit 0, which belongs to Reiwa on these labels, so it is
        // refused like a text that is no date.
        QTest::newRow("Heisei 5") << "H5.1.1" << false << "R8..";
        QTest::newRow("month 13") << "7.13.1" << false << "R8..";
        QTest::newRow("no day") << "7.4." << false << "R8..";
    }
    void presetShown()
    {
        QFETCH(QString, shown);
        QFETCH(bool, taken);
        QFETCH(QString, text);
        NenGappiState s;
        s.presetToday(QStringLiteral("2026/5/7"));
        // The text is compared in the refused rows too, because a refusal must leave the labels as
        // presetToday set them.
        QCOMPARE(s.presetShown(shown), taken);
        QCOMPARE(s.text(), text);
    }

    // Opened on a field that holds 7.4.6 in Reiwa 8, the picker stands on that date: a click on
    // the month and the day corrects it to 7.5.7, not to a date of this year. On an empty field
    // it stands on this year, and the next opener does not inherit the date.
    void opensOnTheDateOfTheField()
    {
        start("佐賀県", "2026/5/7");
        QString opened;
        // The handler plays the user, and its return value stands for the dialog's result. It only
        // records what it saw, and the comparisons follow after open(): QCOMPARE leaves by a bare
        // return, which a lambda returning int cannot have.
        ModalHost::setHandler([&opened](QDialog& dialog) {
            auto& picker = static_cast<NenGappiForm&>(dialog);
            opened = picker.HidukeGd->text();
            // Two dots at the end mean that neither month nor day is set, as on the second
            // opening, which is left without a click.
            if (opened.endsWith(QStringLiteral("..")))
                return 0;
            pointAndClick(digit(picker, NenGappiForm::ManthGd, "5"));
            // Both day digits are clicked, so the day no longer depends on how the field's 6 was
            // laid out: 0 and 7 make 7.
            pointAndClick(digit(picker, NenGappiForm::DayGd1, "0"));
            pointAndClick(digit(picker, NenGappiForm::DayGd2, "7"));
            pointAndClick(picker.Label1->at(1));
            return picker.result();
        });
        NenGappiForm::open(nullptr, 0, 0, QStringLiteral("7.4.6"));
        QCOMPARE(opened, QStringLiteral("R7.4.6"));
        QCOMPARE(hand().NenGappiOut, QStringLiteral("R7.5.7"));
        QCOMPARE(parts(), (QStringList{"7", "5", "7"}));
        NenGappiForm::open(nullptr, 0, 0);
        QCOMPARE(opened, QStringLiteral("R8.."));
        hand().NenGappiMode = 0;
        {
            // A picker built directly, without open(), must not find the 7.4.6 of the first
            // opening either.
            NenGappiForm careless;
            QCOMPARE(careless.HidukeGd->text(), QStringLiteral("R8.."));
        }
    }

    // The code entry takes the digit the input method commits full-width.
    void codeCommittedFullWidth()
    {
        start("鳥取県");
        hand().NenGappiMode = 2;
        NenGappiForm form;
        QVERIFY(WindowMouse::click(form.inpTx));
        // The input method is off on this field, yet a full-width digit can still be committed to
        // it. It then counts as the plain 2, which is the code for 未授精 in this prefecture.
        QVERIFY(!InputMethod::enabled(form.inpTx));
        InputMethod::commit(form.inpTx, QStringLiteral("２"));
        QVERIFY(WindowMouse::click(form.Label1->at(1)));
        QCOMPARE(parts(), (QStringList{"未", "授", "精"}));
    }

    // The digits are chosen with the mouse where they stand in the window, the hover outline
    // following the pointer, and "OK" hands back the full date.
    void digitsChosenWithTheMouse()
    {
        start("佐賀県");
        NenGappiForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        pointAndClick(digit(form, NenGappiForm::ManthGd, "6"));
        QVERIFY(form.Shape1->isVisible());
        pointAndClick(digit(form, NenGappiForm::DayGd1, "1"));
        pointAndClick(digit(form, NenGappiForm::DayGd2, "2"));
        QCOMPARE(form.HidukeGd->text(), QStringLiteral("R5.6.12"));
        // The choice shows twice, in the value of the group and in the text colour of the chosen
        // label.
        QCOMPARE(form.groups[NenGappiForm::DayGd2]->value(), QStringLiteral("2"));
        QCOMPARE(form.groups[NenGappiForm::DayGd2]->at(2)->palette().color(QPalette::WindowText),
                 ColorSetInfo::PickerSelectColor());
        pointAndClick(form.Label1->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().NenGappiOut, QStringLiteral("R5.6.12"));
        QCOMPARE(parts(), (QStringList{"5", "6", "12"}));
    }

    // Reiwa 10 and later: the tens 1 and 2 belong to the chosen era.
    // Opened on the last day of Heisei the picker stands on H31; from the next day on, on R1.
    void eraOfToday_data()
    {
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("year");
        // Both rows click the same month and day and leave the year alone, so only the year the
        // picker opened on tells the results apart: 31 or 1.
        QTest::newRow("2019/4/30") << "2019/4/30" << "H31.4.30" << "31";
        QTest::newRow("2019/5/1") << "2019/5/1" << "R1.4.30" << "1";
    }
    void eraOfToday()
    {
        QFETCH(QString, today);
        QFETCH(QString, date);
        QFETCH(QString, year);
        start("佐賀県", today);
        NenGappiForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        pointAndClick(digit(form, NenGappiForm::ManthGd, "4"));
        pointAndClick(digit(form, NenGappiForm::DayGd1, "3"));
        pointAndClick(digit(form, NenGappiForm::DayGd2, "0"));
        pointAndClick(form.Label1->at(1));
        QCOMPARE(hand().NenGappiOut, date);
        QCOMPARE(parts(), (QStringList{year, "4", "30"}));
    }

    void eraChosenWithTheMouse()
    {
        start("佐賀県", "2030/4/1");
        NenGappiForm form;
        QCOMPARE(form.HidukeGd->text(), QStringLiteral("R12.."));
        QCOMPARE(form.groups[NenGappiForm::GengoGd]->value(), QStringLiteral("R"));
        pointAndClick(digit(form, NenGappiForm::ManthGd, "4"));
        pointAndClick(digit(form, NenGappiForm::DayGd2, "1"));
        // The hand-over is filled as soon as the date is complete, before "OK": month 4 and the
        // lone day digit 1 are enough, as the year comes from today.
        QCOMPARE(hand().NenGappiOut, QStringLiteral("R12.4.1"));
        // With the tens digit 1 the era is free to change, so R12 becomes H12 and the digits stay.
        pointAndClick(form.groups[NenGappiForm::GengoGd]->at(1));
        QCOMPARE(hand().NenGappiOut, QStringLiteral("H12.4.1"));
        // The tens digit 0 pulls the era back to Reiwa: H12 becomes R2, and the era group follows
        // without a click of its own.
        pointAndClick(digit(form, NenGappiForm::Year1Gd, "0"));
        QCOMPARE(hand().NenGappiOut, QStringLiteral("R2.4.1"));
        QCOMPARE(form.groups[NenGappiForm::GengoGd]->value(), QStringLiteral("R"));
        QCOMPARE(hand().NenGappiYearOut, QStringLiteral("2"));
    }

    // "OK" on a date the calendar does not have names it and keeps the picker open, with no date
    // for an opener to take; "閉る" then hands back nothing. The days beside them pass.
    void impossibleDateRefused_data()
    {
        QTest::addColumn<QString>("today");
        QTest::addColumn<QStringList>("clicks"); // group:caption, in order
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("refused");
        // The number before the colon is the Group value: 0 and 1 are the tens and units of the
        // year, 2 the month, 3 and 4 the day digits and 5 the era. Labels that are not clicked
        // keep what today preset.
        QTest::newRow("H31.4.31") << "2019/4/30" << QStringList{"2:4", "3:3", "4:1"} << "H31.4.31" << true;
        QTest::newRow("H31.4.30") << "2019/4/30" << QStringList{"2:4", "3:3", "4:0"} << "H31.4.30" << false;
        QTest::newRow("R0.2.31") << "2023/6/12" << QStringList{"1:0", "2:2", "3:3", "4:1"} << "R0.2.31" << true;
        // The calendar has a 1 May, but an era starts with year 1, so the year 0 alone makes this
        // date impossible.
        QTest::newRow("R0.5.1") << "2023/6/12" << QStringList{"1:0", "2:5", "4:1"} << "R0.5.1" << true;
        QTest::newRow("R7.2.30") << "2025/6/20" << QStringList{"2:2", "3:3", "4:0"} << "R7.2.30" << true;
        QTest::newRow("R1.5.1") << "2019/5/1" << QStringList{"2:5", "4:1"} << "R1.5.1" << false;
        // Reiwa 2 is 2020, a leap year, and Reiwa 3 is 2021, so only the first of these two rows
        // has a 29 February.
        QTest::newRow("R2.2.29, a leap year") << "2020/1/1" << QStringList{"2:2", "3:2", "4:9"} << "R2.2.29" << false;
        QTest::newRow("R3.2.29") << "2021/1/1" << QStringList{"2:2", "3:2", "4:9"} << "R3.2.29" << true;
        QTest::newRow("day 0") << "2023/6/12" << QStringList{"2:6", "3:0", "4:0"} << "R5.6.0" << true;
        // The order of the clicks matters: the tens digit becomes 1 before the era is chosen, so
        // that H holds. R5 passes through R15 and H15 to H12, where June ends on the 30th.
        QTest::newRow("H12.6.31") << "2023/6/12" << QStringList{"0:1", "5:H", "1:2", "2:6", "3:3", "4:1"} << "H12.6.31" << true;
    }
    void impossibleDateRefused()
    {
        QFETCH(QString, today);
        QFETCH(QStringList, clicks);
        QFETCH(QString, date);
        QFETCH(bool, refused);
        start("佐賀県", today);
        hand().NenGappiOut = "R4.1.1"; // left by an earlier opening
        NenGappiForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        for (const QString& click : clicks) {
            const QStringList gc = click.split(QLatin1Char(':'));
            const auto group = NenGappiForm::Group(gc.at(0).toInt());
            // Era labels are named "GengoGd_" plus their letter, not after the Digit pattern, so
            // they need a lookup of their own.
            pointAndClick(group == NenGappiForm::GengoGd ? form.findChild<QWidget*>("GengoGd_" + gc.at(1))
                                                         : digit(form, group, gc.at(1)));
        }
        QCOMPARE(form.HidukeGd->text(), date);
        pointAndClick(form.Label1->at(1));
        if (!refused) {
            QVERIFY(!form.isVisible());
            QVERIFY(MsgBox::log().isEmpty());
            QCOMPARE(hand().NenGappiOut, date);
            return;
        }
        QVERIFY(form.isVisible());
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().last().text, date + QStringLiteral(" という日付はありません。"));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        // Neither the refused date nor the R4.1.1 from before may stay here, since an opener would
        // read it as the answer.
        QCOMPARE(hand().NenGappiOut, QString());
        pointAndClick(form.Label1->at(0));
        QVERIFY(!form.isVisible());
        QCOMPARE(parts(), (QStringList{"", "", ""}));
        QCOMPARE(hand().NenGappiOut, QString());
    }

    // Refused, the picker keeps its labels: the day put right, "OK" takes the date.
    void impossibleDatePutRight()
    {
        start("佐賀県", "2019/4/30");
        NenGappiForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        // Only the first element names std::pair; the braced ones after it take their type from
        // there.
        for (const auto& [group, caption] : {std::pair{NenGappiForm::ManthGd, "4"}, {NenGappiForm::DayGd1, "3"},
                                             {NenGappiForm::DayGd2, "1"}})
            pointAndClick(digit(form, group, caption));
        pointAndClick(form.Label1->at(1));
        QVERIFY(form.isVisible());
        // One click on the day units turns 31 into 30. That is enough only because the refusal
        // left the year, the month and the day tens in place.
        pointAndClick(digit(form, NenGappiForm::DayGd2, "0"));
        pointAndClick(form.Label1->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(parts(), (QStringList{"31", "4", "30"}));
        QCOMPARE(hand().NenGappiOut, QStringLiteral("H31.4.30"));
    }

    void closeAndOk()
    {
        TempDataRoot root;
        start("佐賀県");
        hand().NenGappiOut = "R4.1.1"; // left by an earlier opening
        {
            NenGappiForm form;
            // The fourth tens label is the 6 for Showa years, which stays hidden outside the birth
            // mode.
            QVERIFY(form.groups[NenGappiForm::Year1Gd]->at(3)->isHidden());
            QCOMPARE(form.HidukeGd->text(), QStringLiteral("R5.."));
            form.Label1_Click(0);
            QCOMPARE(hand().NenGappiOut, QString());
            QCOMPARE(parts(), (QStringList{"", "", ""}));
        }
        // Set before the second form is built, because the form decides on the Showa label from
        // it.
        hand().NenGappiBirthMode = 1;
        NenGappiForm form;
        QVERIFY(!form.groups[NenGappiForm::Year1Gd]->at(3)->isHidden());
        form.DigitGd_Click(NenGappiForm::Year1Gd, "6");
        form.DigitGd_Click(NenGappiForm::Year2Gd, "3");
        form.DigitGd_Click(NenGappiForm::ManthGd, "12");
        // Year and month alone hand back nothing; the full text appears once the day is there.
        QCOMPARE(hand().NenGappiOut, QString());
        form.DigitGd_Click(NenGappiForm::DayGd2, "9");
        QCOMPARE(form.HidukeGd->text(), QStringLiteral("S63.12.9"));
        form.Label1_Click(1);
        QCOMPARE(hand().NenGappiOut, QStringLiteral("S63.12.9"));
        QCOMPARE(parts(), (QStringList{"63", "12", "9"}));
        // "OK" writes no memory file for this prefecture, unlike Ibaraki in the tests below.
        QVERIFY(!QFile::exists(NenGappiForm::kiokuPath()));
    }

    // Each opening has the modes its opener gives; the next opener does not inherit them.
    void modesAreNotInherited()
    {
        start("鹿児島県");
        bool codeEntry = false;
        bool showa = false;
        ModalHost::setHandler([&](QDialog& dialog) {
            auto& picker = static_cast<NenGappiForm&>(dialog);
            codeEntry = picker.OpFrame->isVisibleTo(&picker);
            showa = !picker.groups[NenGappiForm::Year1Gd]->at(3)->isHidden();
            return 0;
        });
        // The two numbers are the mode and the birth mode of this opening. The handler notes what
        // they brought out while the picker still exists.
        NenGappiForm::open(nullptr, 1, 1);
        QVERIFY(codeEntry);
        QVERIFY(showa);
        QCOMPARE(hand().NenGappiMode, 0);
        QCOMPARE(hand().NenGappiBirthMode, 0);
        NenGappiForm::open(nullptr, 0, 0);
        QVERIFY(!codeEntry);
        QVERIFY(!showa);
        // An opener that shows the picker without setting them finds them back at 0 as well.
        hand().NenGappiMode = 2;
        {
            NenGappiForm careless;
        }
        QCOMPARE(hand().NenGappiMode, 0);
    }

    void codeAnswers_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("Kagoshima 1") << "鹿児島県" << 1 << "1" << 1 << QStringList{"未", "経", "産"};
        // A known code counts with "閉る" as well as with "OK". 流産 fills two of the three parts and
        // leaves the last one empty.
        QTest::newRow("Kagoshima 2, close") << "鹿児島県" << 1 << "2" << 0 << QStringList{"流", "産", ""};
        QTest::newRow("Kagoshima post-mortem") << "鹿児島県" << -1 << "2" << 1 << QStringList{"流", "産", ""};
        // The prefecture gives the code its meaning: 2 is 流産 in the Kagoshima rows and 未授精 here.
        QTest::newRow("Tottori 2") << "鳥取県" << 2 << "2" << 1 << QStringList{"未", "授", "精"};
        // Set as text and not committed through the input method, the full-width digit is no known
        // code, so closing hands back three empty parts.
        QTest::newRow("full-width digit") << "鳥取県" << 2 << "２" << 0 << QStringList{"", "", ""};
    }
    void codeAnswers()
    {
        QFETCH(QString, ken);
        QFETCH(int, mode);
        QFETCH(QString, code);
        QFETCH(int, button);
        QFETCH(QStringList, result);
        start(ken);
        hand().NenGappiMode = mode;
        NenGappiForm form;
        // The form has not been shown, so isVisible() would be false for its children in any case.
        // isVisibleTo() asks whether the frame would appear together with the form.
        QVERIFY(form.OpFrame->isVisibleTo(&form));
        form.inpTx->setText(code);
        form.Label1_Click(button);
        QCOMPARE(parts(), result);
    }

    void digitClickDiscardsTheCode()
    {
        start("鹿児島県");
        hand().NenGappiMode = 1;
        NenGappiForm form;
        form.inpTx->setText("1");
        // Left alone, the code 1 would hand back 未, 経 and 産. The digit clicks clear it, so that
        // the date counts, with the year 5 from today.
        form.DigitGd_Click(NenGappiForm::ManthGd, "6");
        form.DigitGd_Click(NenGappiForm::DayGd2, "3");
        QCOMPARE(form.inpTx->text(), QString());
        form.Label1_Click(1);
        QCOMPARE(parts(), (QStringList{"5", "6", "3"}));
    }

    void tottoriPostMortemHidesCodeAndRecall()
    {
        start("鳥取県");
        hand().NenGappiMode = -1;
        NenGappiForm form;
        // The mode -1 hides the code entry in this prefecture only among those tested: in
        // codeAnswers the Kagoshima picker keeps it in the same mode.
        QVERIFY(!form.OpFrame->isVisibleTo(&form));
        QVERIFY(form.Label1->at(2)->isHidden());
    }

    void ibarakiRemembersTheLastDate()
    {
        TempDataRoot root;
        start("茨城県");
        {
            NenGappiForm form;
            form.DigitGd_Click(NenGappiForm::ManthGd, "6");
            form.DigitGd_Click(NenGappiForm::DayGd1, "1");
            form.DigitGd_Click(NenGappiForm::DayGd2, "2");
            form.Label1_Click(1);
        }
        // The date is stored without its era letter, so the next picker has to work the era out
        // again: 5 becomes R5.
        QCOMPARE(TestFixture::readCp932(NenGappiForm::kiokuPath()), (QStringList{"5.6.12"}));
        NenGappiForm form;
        QCOMPARE(form.HidukeGd->text(), QStringLiteral("R5.6.12"));
        // Closing must not touch the memory; only the "OK" above wrote it.
        form.Label1_Click(0);
        QCOMPARE(TestFixture::readCp932(NenGappiForm::kiokuPath()), (QStringList{"5.6.12"}));
    }

    // A remembered date that does not decode is named when the picker opens and not written over.
    void ibarakiKeepsAnUnreadableMemory()
    {
        TempDataRoot root;
        start("茨城県");
        const QByteArray bad("ab\x80\r\n");
        TestFixture::writeBytes(NenGappiForm::kiokuPath(), bad);
        NenGappiForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY(MsgBox::log().at(0).text.contains("set/KiokuDate.ini（1 行目"));
        pointAndClick(digit(form, NenGappiForm::ManthGd, "6"));
        pointAndClick(digit(form, NenGappiForm::DayGd2, "3"));
        pointAndClick(form.Label1->at(1));
        QCOMPARE(parts(), (QStringList{"5", "6", "3"}));
        QCOMPARE(TestFixture::readBytes(NenGappiForm::kiokuPath()), bad);
        // The second message comes with "OK": the date is handed back all the same, but the file
        // keeps its bytes.
        QCOMPARE(MsgBox::log().size(), 2);
    }

    void recallFromTheOpenEditor()
    {
        start("鳥取県");
        NewInputViewStub editor;
        // Apostrophes split a line into two keys, compared with the MainGd entries 19 and 3, then
        // the date for mode 1 and the date for mode 2. The line without an apostrophe is passed
        // over.
        editor.KiokuList = {"no separator", "00010001'1234'5.6.12'5.7.1"};
        editor.MainGd = {{19, "00010001"}, {3, "1234"}};
        SharedState::get().OpenEditor = &editor;
        hand().NenGappiMode = 1;
        {
            NenGappiForm form;
            form.Label1_Click(2);
            QCOMPARE(form.HidukeGd->text(), QStringLiteral("H5.6.12"));
            form.Label1_Click(1);
            QCOMPARE(parts(), (QStringList{"5", "6", "12"}));
            QCOMPARE(hand().NenGappiOut, QString());
            QVERIFY(MsgBox::log().isEmpty());
        }
        hand().NenGappiMode = 0; // a matching line recalls nothing, silently
        {
            NenGappiForm form;
            form.Label1_Click(2);
            QCOMPARE(form.HidukeGd->text(), QStringLiteral("R5.."));
            QVERIFY(MsgBox::log().isEmpty());
        }
        hand().NenGappiMode = 2; // the animal's line holds no insemination date
        // The line still matches, but the field for mode 2 behind the last apostrophe is empty.
        // The labels then lose today's year as well, so "OK" has no date to hand back.
        editor.KiokuList = {"00010001'1234'5.6.12'"};
        {
            NenGappiForm form;
            form.Label1_Click(2);
            QCOMPARE(form.HidukeGd->text(), QStringLiteral("H"));
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("記憶されていません。"));
            form.Label1_Click(1);
            QCOMPARE(parts(), (QStringList{"", "", ""}));
        }
        // The same message is expected again, so the log is emptied first; otherwise the earlier
        // entry would satisfy the check.
        MsgBox::clearLog();
        hand().NenGappiMode = 1;
        // Both keys have to match: 00010001 still does, but 9999 is not the 1234 of the line.
        editor.MainGd[3] = "9999";
        {
            NenGappiForm form;
            form.Label1_Click(2);
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("記憶されていません。"));
        }
        MsgBox::clearLog();
        // Without an open editor there is no list to search, and the answer is the same message.
        // The editor is also a local of this test, so the shared pointer is taken back before it
        // goes away.
        SharedState::get().OpenEditor = nullptr;
        NenGappiForm form;
        form.Label1_Click(2);
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("記憶されていません。"));
        // A recall that finds nothing must not finish the dialog, so its result is still 0.
        QVERIFY(form.isVisible() || !form.result());
    }
};

NOLVARI_TEST(NenGappiFormTest)
#include "NenGappiFormTest.moc"
