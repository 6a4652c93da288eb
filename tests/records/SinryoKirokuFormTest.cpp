#include "Columns.h"
#include "EntryTime.h"
#include "MessageLog.h"
#include "RecordsFixture.h"
#include "TestRegistry.h"
#include "WindowKeyboard.h"
#include "WindowMouse.h"

#include "core/common/ClipboardText.h"
#include "core/common/SharedState.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/records/SinryoKirokuForm.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>

namespace {
KirokuSinsatu kirokuFormExam(const QString& date, const QList<KirokuTiryo>& lines, const QString& start = QStringLiteral("9:0"))
{
    return {date, start, QStringLiteral("10:30"), lines, QString()};
}

// Two animals of 山本 一郎 (00010001) and one of 川口 花子 (00010002), treated in June of year 7.
QList<KirokuChart> juneCharts()
{
    KirokuChart a;
    a.episodes = {KirokuEpisode{"肺炎", "治癒", "7･6", "鈴木 一郎",
                                {kirokuFormExam("7.6.10", {{"往診", "往診料", ""}, {"注射", "ペニG", "2"}, {"PLテスト", "", ""}}),
                                 kirokuFormExam("7.6.12", {{"処置", "洗浄", ""}})}}};
    KirokuChart b;
    b.mimiban = "2345";
    b.episodes = {KirokuEpisode{"下痢", "治癒", "7･6", "", {kirokuFormExam("7.6.11", {{"経口", "整腸剤", ".5"}})}}};
    KirokuChart c;
    c.code = "00010002";
    c.mimiban = "4567";
    c.episodes = {KirokuEpisode{"乳房炎", "治癒", "7･6", "", {kirokuFormExam("7.6.15", {{"注入", "軟膏", "1"}})}}};
    return {a, b, c};
}

void type(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

void period(SinryoKirokuForm& form, const QString& nen, const QStringList& dates)
{
    type(form.NenTx, nen);
    for (int i = 0; i < 4; ++i)
        type(form.DateTx[i], dates.at(i));
}

// The window shown and 山本 一郎's treatments of June 10 to 12 tallied.
void tallyJune(SinryoKirokuForm& form)
{
    QVERIFY(WindowMouse::showWindow(&form));
    period(form, "7", {"6", "10", "6", "12"});
    QVERIFY(WindowMouse::clickRow(form.AtamaList, 1));
    WindowMouse::click(form.CmdGd->at(1));
}

const QString NothingToPrint = QStringLiteral("印刷するページがないため、印刷しませんでした。");

QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace

class SinryoKirokuFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void loadTottori()
    {
        KirokuInstallation inst("鳥取県,0");
        inst.write("set/SubSet1.ini", {"C'ペニG'7日'ペニシリンG：10ml", "no separator"});
        inst.write("set/PrintSet3.ini", {" 1,5 ", "-1"});
        SinryoKirokuForm form;
        // 佐藤 誠 holds both Tottori keys: the district order 西原, 東谷 without 川口 花子, then every
        // registered district without 山本一郎 (blanks removed).
        QCOMPARE(items(form.AtamaList),
                 (QStringList{"森田 健:00020001", "山本 一郎:00010001", "川口 花子:00010002", "森田 健:00020001"}));
        QCOMPARE(form.NenTx->text(), QStringLiteral("7"));
        QCOMPARE(form.PosTx[0]->text(), QStringLiteral("1,5"));
        QCOMPARE(form.PosTx[1]->text(), QStringLiteral("-1"));
        QCOMPARE(form.DataGrid->rows(), 100);
        QVERIFY(std::abs(form.DataGrid->colWidthTwips(9) - 2800) < 15);  // whole pixels
        QVERIFY(form.CmdGd->at(5)->isHidden());
        QVERIFY(form.SubFrame[2]->isHidden());
        QVERIFY(form.TenkiOp[0]->isChecked());
        QCOMPARE(SharedState::get().KyuYakuList.size(), 1);
        QCOMPARE(SharedState::get().KyuYakuList.at(0).YakuhinKikaku, QStringLiteral("ペニシリンG：10ml"));
    }

    // A register or settings file that does not decode is named with its line when the window
    // opens (the register's other lines are listed, never silently short of the one left out);
    // the offsets' file that did not read is not written over by the print.
    void unreadableSettings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("members");   // -1: not looked at
        QTest::newRow("register") << "NameCode.ini" << 0;
        QTest::newRow("districts") << "TikuName.ini" << -1;
        QTest::newRow("offsets") << "PrintSet3.ini" << 4;
    }
    void unreadableSettings()
    {
        QFETCH(QString, file);
        QFETCH(int, members);
        KirokuInstallation inst("鳥取県,0");
        const QByteArray bad("1\r\nab\x80\r\n");
        TestFixture::writeBytes(inst.file("set/" + file), bad);
        SinryoKirokuForm form;
        QCOMPARE(MsgBox::log().size(), 1);
        const QString said = MsgBox::log().at(0).text;
        QVERIFY2(said.contains("set/" + file + "（2 行目"), qPrintable(said));
        if (members >= 0)
            QCOMPARE(form.AtamaList->count(), members);
        QVERIFY(WindowMouse::showWindow(&form));
        type(form.PosTx[0], "2");
        WindowMouse::click(form.CmdGd->at(3));
        QCOMPARE(TestFixture::readBytes(inst.file("set/" + file)), bad);
    }

    void checks()
    {
        KirokuInstallation inst("三重県,MIE");
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        QVERIFY(form.CmdGd->at(5)->isVisible());
        QVERIFY(std::abs(form.DataGrid->colWidthTwips(9) - 500) < 15);
        type(form.NenTx, "");
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(lastMessage(), QStringLiteral("期間の年月日を入力してください。"));
        period(form, "7", {"12", "1", "3", "1"});
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(lastMessage(), QStringLiteral("期間の月指定が正しくありません。"));
        // A month of letters is no month: the keys are not taken and the period is incomplete.
        period(form, "7", {"ab", "1", "3", "1"});
        QCOMPARE(form.DateTx[0]->text(), QString());
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(lastMessage(), QStringLiteral("期間の年月日を入力してください。"));
        period(form, "7", {"1", "1", "3", "1"});
        WindowMouse::click(form.TenkiOp[2]);
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(lastMessage(), QStringLiteral("提出月を入力してください。"));
        QVERIFY(form.TeisyutuTx->hasFocus());
        WindowMouse::click(form.TenkiOp[0]);
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(lastMessage(), QStringLiteral("組合員名を選択してください。"));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        QCOMPARE(form.DataGrid->rows(), 1);
        // Enter moves along the period and from the to-day back to the from-month.
        form.DateTx[3]->setFocus();
        QTest::keyClick(form.DateTx[3], Qt::Key_Return);
        QVERIFY(form.DateTx[0]->hasFocus());
    }

    // A date of the period that the calendar lacks is refused, as the date pickers refuse one, with
    // the focus in the box that makes it impossible; a refused tally leaves no row of the tally
    // before, in the grid or in the print.
    void refusedPeriod_data()
    {
        QTest::addColumn<QString>("nen");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("box");
        QTest::newRow("month 13") << "7" << QStringList{"13", "1", "13", "5"} << "R7.13.1 という日付はありません。" << "DateTx0";
        QTest::newRow("day 32") << "7" << QStringList{"6", "1", "6", "32"} << "R7.6.32 という日付はありません。" << "DateTx3";
        QTest::newRow("June 31") << "7" << QStringList{"6", "31", "7", "1"} << "R7.6.31 という日付はありません。" << "DateTx1";
        QTest::newRow("all zeros") << "0" << QStringList{"0", "0", "0", "0"} << "R0.0.0 という日付はありません。" << "NenTx";
        QTest::newRow("year of no era") << "45" << QStringList{"6", "1", "6", "30"} << "45.6.1 という日付はありません。" << "NenTx";
        QTest::newRow("months reversed") << "7" << QStringList{"12", "31", "4", "1"} << "期間の月指定が正しくありません。" << "";
    }
    void refusedPeriod()
    {
        QFETCH(QString, nen);
        QFETCH(QStringList, dates);
        QFETCH(QString, message);
        QFETCH(QString, box);
        KirokuInstallation inst("鳥取県,0");
        inst.add(juneCharts());
        auto device = recordKirokuPrints();
        SinryoKirokuForm form;
        tallyJune(form);
        QCOMPARE(form.DataGrid->rows(), 6);
        period(form, nen, dates);
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(lastMessage(), message);
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        if (!box.isEmpty())
            QVERIFY(form.findChild<QLineEdit*>(box)->hasFocus());
        QCOMPARE(form.DataGrid->rows(), 1);
        QVERIFY(form.infoGd->isHidden());
        device->ops.clear();
        WindowMouse::click(form.CmdGd->at(3));
        QCOMPARE(lastMessage(), NothingToPrint);
        QVERIFY(device->ops.isEmpty());
    }

    // Enter moves along the period at its press: the digit pressed next, before Enter is let go,
    // lands in the box Enter moved to.
    void periodEnterActsAtItsPress()
    {
        KirokuInstallation inst("鳥取県,0");
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        for (QLineEdit* box : form.DateTx)
            box->clear();
        QVERIFY(WindowMouse::click(form.NenTx));
        form.NenTx->selectAll();
        WindowKeyboard::type(form.NenTx, "7");
        WindowKeyboard::rolledOver(form.NenTx, Qt::Key_Return, "4");
        WindowKeyboard::rolledOver(form.NenTx, Qt::Key_Return, "1");
        QCOMPARE(form.NenTx->text(), QStringLiteral("7"));
        QCOMPARE(form.DateTx[0]->text(), QStringLiteral("4"));
        QCOMPARE(form.DateTx[1]->text(), QStringLiteral("1"));
    }

    // 集計開始 with month 13: the refusal shows as a person sees it, and Enter pressed in it closes
    // it; typed (the keys that reach the message after Enter closed it) then goes to the closed
    // message, as where the program reads both at once.
    static bool refusalClosedByEnter(SinryoKirokuForm& form, const QString& typed)
    {
        bool closedByEnter = false;
        MsgBox::setResponder([&closedByEnter, typed](const MsgBox::Call& call) {
            QTimer::singleShot(0, [&closedByEnter, typed] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box)
                    return;
                WindowKeyboard::press(box, Qt::Key_Return);
                closedByEnter = !box->isVisible();
                if (!typed.isEmpty()) {
                    WindowKeyboard::release(box, Qt::Key_Return);
                    WindowKeyboard::type(box, typed);
                }
                if (!closedByEnter)
                    box->close();
            });
            return MsgBox::showWindow(call);
        });
        WindowMouse::click(form.CmdGd->at(1));
        return closedByEnter && lastMessage() == QStringLiteral("R7.13.1 という日付はありません。");
    }

    // Month 13 refused: the message shows as a person sees it, and the Enter that closes it, held
    // on, repeats and is let go in the window behind it, where it does nothing: the focus stays in
    // the month box, and the digit typed next replaces the month.
    void keyThatClosesTheMessageDoesNothingBehindIt()
    {
        KirokuInstallation inst("鳥取県,0");
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        period(form, "7", {"13", "1", "13", "5"});
        QVERIFY(refusalClosedByEnter(form, QString()));
        // The window system gives the keyboard back to the window behind the message.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form, EntryTime::remaining()));
        QVERIFY(form.DateTx[0]->hasFocus());
        WindowKeyboard::repeat(form.DateTx[0], Qt::Key_Return, 6);
        WindowKeyboard::release(form.DateTx[0], Qt::Key_Return);
        QVERIFY(form.DateTx[0]->hasFocus());
        WindowKeyboard::type(form.DateTx[0], "4");
        QCOMPARE(form.DateTx[0]->text(), QStringLiteral("4"));
        QCOMPARE(form.DateTx[1]->text(), QStringLiteral("1"));
    }

    // Month 13 refused while the program lags: the Enter that closes the message and the digit
    // typed right after it are read at once, the digit reaching the message as it has closed. The
    // digit lands where the message left the focus, in the month box.
    void digitAfterTheEnterThatClosesTheMessageLands()
    {
        KirokuInstallation inst("鳥取県,0");
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        period(form, "7", {"13", "1", "13", "5"});
        QVERIFY(refusalClosedByEnter(form, QStringLiteral("4")));
        QCOMPARE(form.DateTx[0]->text(), QStringLiteral("4"));
        QCOMPARE(form.DateTx[1]->text(), QStringLiteral("1"));
    }

    // The whole run in 鳥取県: tally chosen members over a period, print the cards, keep the offsets.
    void tallyAndPrintTottori()
    {
        KirokuInstallation inst("鳥取県,0");
        inst.add(juneCharts());
        auto device = recordKirokuPrints();
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        // Before any tally a print says there is nothing to print.
        WindowMouse::click(form.CmdGd->at(3));
        QCOMPARE(lastMessage(), NothingToPrint);
        QVERIFY(device->ops.isEmpty());

        period(form, "7", {"6", "10", "6", "12"});
        QVERIFY(WindowMouse::clickRow(form.AtamaList, 1));  // 山本 一郎
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(lastMessage(), QStringLiteral("終了しました。"));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("集計"));
        QCOMPARE(column(form.DataGrid, 6), (QStringList{"往診", "注射", "PLテスト", "経口", "処置"}));
        QCOMPARE(column(form.DataGrid, 0), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(SharedState::get().SinryoKirokuList.size(), 3);
        QCOMPARE(form.infoGd->text(), QStringLiteral("用紙枚数=A4:1～"));
        QVERIFY(form.infoGd->isVisible());
        QVERIFY(form.SubFrame[0]->isHidden());

        type(form.PosTx[0], "2");
        type(form.PosTx[1], "x"); // a letter is no offset: not taken
        device->ops.clear();
        MsgBox::clearLog();
        WindowMouse::click(form.CmdGd->at(3));
        QCOMPARE(MsgBox::log().size(), 2);
        QVERIFY(MsgBox::log().at(0).text.startsWith("一覧に表示されている組合員別に印刷します。"));
        QCOMPARE(TestFixture::readCp932(inst.file("set/PrintSet3.ini")), (QStringList{"2", ""}));
        PRINT_VERIFY(printedAt(*device, "令和7 年 6 月 10 日", 1, 12, 14.5));
        PRINT_VERIFY(printedAt(*device, "獣医師　佐藤 誠", 1, 57, 132));
        PRINT_VERIFY(printedAt(*device, "往診料  9:00～10:30", 1, 37, 50.5));
        PRINT_VERIFY(printedAt(*device, "令和7 年 6 月 12 日", 1, 12, 162.5));
        QVERIFY(form.PrintGd->isHidden());

        // Cancel prints nothing.
        device->ops.clear();
        MsgBox::setResponder([](const MsgBox::Call&) { return MsgBox::Cancel; });
        WindowMouse::click(form.CmdGd->at(3));
        QVERIFY(device->ops.isEmpty());

        // The list outlives the window.
        MsgBox::setResponder([](const MsgBox::Call& c) { return MsgBox::defaultAnswer(c.buttons); });
        form.accept();
        SinryoKirokuForm again;
        QCOMPARE(again.PosTx[0]->text(), QStringLiteral("2"));
        QCOMPARE(again.PosTx[1]->text(), QString());
        QCOMPARE(SharedState::get().SinryoKirokuList.size(), 3);
    }

    // A print with no record of the chosen members says so before it asks for paper, in every
    // prefecture's layout, and prints nothing.
    void emptyPrintSaysSo_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("tallied");  // a tally of the period that found no record
        QTest::newRow("鳥取県, no tally") << "鳥取県,0" << false;
        QTest::newRow("鳥取県, nothing found") << "鳥取県,0" << true;
        QTest::newRow("茨城県") << "茨城県,0" << false;
        QTest::newRow("三重県") << "三重県,MIE" << true;
        QTest::newRow("群馬県") << "群馬県,0" << false;
    }
    void emptyPrintSaysSo()
    {
        QFETCH(QString, info);
        QFETCH(bool, tallied);
        KirokuInstallation inst(info);
        inst.add(juneCharts());
        auto device = recordKirokuPrints();
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        if (tallied) {
            period(form, "7", {"7", "1", "7", "30"});
            WindowMouse::click(form.CmdGd->at(2));
            WindowMouse::click(form.CmdGd->at(1));
            QCOMPARE(form.DataGrid->rows(), 1);
        }
        MsgBox::clearLog();
        WindowMouse::click(form.CmdGd->at(3));
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(lastMessage(), NothingToPrint);
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("印刷"));
        QVERIFY(device->ops.isEmpty());
    }

    // Ctrl and a click on a title restores the saved result; with none to restore (missing or
    // damaged) it says so and the period, the rows and the records stay as they were.
    void restoreWithoutSavedResult_data()
    {
        QTest::addColumn<QByteArray>("saved");  // empty: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("damaged") << QByteArray("7'6\r\n");
    }
    void restoreWithoutSavedResult()
    {
        QFETCH(QByteArray, saved);
        KirokuInstallation inst("鳥取県,0");
        inst.add(juneCharts());
        if (!saved.isEmpty())
            TestFixture::writeBytes(inst.file("Kaihatu.ini"), saved);
        SinryoKirokuForm form;
        tallyJune(form);
        const QStringList rows = column(form.DataGrid, 7);
        MsgBox::clearLog();
        WindowMouse::click(form.TitleGd[0], {}, Qt::ControlModifier);
        QVERIFY2(lastMessage().endsWith("集計結果は元のままです。"), qPrintable(lastMessage()));
        QCOMPARE(form.NenTx->text(), QStringLiteral("7"));
        QStringList dates;
        for (QLineEdit* box : form.DateTx)
            dates.append(box->text());
        QCOMPARE(dates, (QStringList{"6", "10", "6", "12"}));
        QCOMPARE(column(form.DataGrid, 7), rows);
        QCOMPARE(SharedState::get().SinryoKirokuList.size(), 3);
        QCOMPARE(form.printData().kikanText(), QStringLiteral("(令和7年6月10日～6月12日)"));
    }

    // An offset typed beside 横= or 縦= that puts the records off the paper refuses the print,
    // naming the box and the value (a usable one prints: tallyAndPrintTottori).
    void offsetOffThePaper_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("横=500") << 0 << "500" << "横=の値「500」";
        QTest::newRow("縦=-60") << 1 << "-60" << "縦=の値「-60」";
    }
    void offsetOffThePaper()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        KirokuInstallation inst("鳥取県,0");
        inst.add(juneCharts());
        auto device = recordKirokuPrints();
        SinryoKirokuForm form;
        tallyJune(form);
        type(form.PosTx[box], typed);
        device->ops.clear();
        WindowMouse::click(form.CmdGd->at(3));
        QVERIFY2(lastMessage().contains(refusal), qPrintable(lastMessage()));
        QVERIFY(device->ops.isEmpty());
    }

    // While the tally runs its bar moves with each chart of the member and the commands and the
    // member list are disabled; afterwards they work again.
    void tallyShowsProgress()
    {
        KirokuInstallation inst("鳥取県,0");
        inst.add(juneCharts());
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        period(form, "7", {"6", "1", "6", "30"});
        QVERIFY(WindowMouse::clickRow(form.AtamaList, 1));
        QList<int> widths;
        bool enabledWhileRunning = false;
        QTimer spy;
        spy.setInterval(0);
        connect(&spy, &QTimer::timeout, &form, [&] {
            if (!form.running())
                return;
            if (widths.isEmpty() || widths.last() != form.TimeSp[1]->width())
                widths.append(form.TimeSp[1]->width());
            enabledWhileRunning = enabledWhileRunning || form.CmdGd->at(3)->isEnabled() || form.AtamaList->isEnabled()
                                  || form.SubFrame[0]->isHidden();
        });
        spy.start();
        WindowMouse::click(form.CmdGd->at(1));
        spy.stop();
        // 山本 一郎 has two charts: the bar moves twice, to half its track and to its end.
        QVERIFY2(widths.size() >= 3, qPrintable(QString::number(widths.size())));
        QVERIFY(std::is_sorted(widths.begin(), widths.end()));
        QVERIFY(widths.last() > widths.at(1));
        QVERIFY(std::abs(form.TimeSp[1]->width() - form.TimeSp[0]->width()) <= 1);
        QVERIFY(!enabledWhileRunning);
        QVERIFY(!form.running());
        QVERIFY(form.CmdGd->at(3)->isEnabled());
        QVERIFY(form.AtamaList->isEnabled());
        QCOMPARE(lastMessage(), QStringLiteral("終了しました。"));
    }

    // The sample's chart of もも (2345) separates the fields of its animal line with "’" as well as
    // "'": the tally and the print name the animal as the chart's reader does, in 鳥取県 (cards) and
    // 茨城県 (ledger).
    void animalOfAChartWithTypographicSeparators_data()
    {
        QTest::addColumn<QString>("info");
        QTest::newRow("鳥取県") << "鳥取県,0";
        QTest::newRow("茨城県") << "茨城県,IBX";
    }
    void animalOfAChartWithTypographicSeparators()
    {
        QFETCH(QString, info);
        KirokuInstallation inst(info);
        const QString chart = QStringLiteral("H7/H7_00010001_2345_0.sxd");
        QVERIFY(QFile::copy(TestFixture::sourceDir() + QStringLiteral("/sample/Nolvari/") + chart, inst.file(chart)));
        SharedState::get().refreshKarteFileList();
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        period(form, "7", {"7", "1", "7", "3"});
        const QStringList members = items(form.AtamaList);
        const auto yamamoto = std::find_if(members.begin(), members.end(), [](const QString& m) { return m.endsWith(":00010001"); });
        QVERIFY(yamamoto != members.end());
        QVERIFY(WindowMouse::clickRow(form.AtamaList, int(yamamoto - members.begin())));
        if (form.DocOp[3]->isVisible())
            WindowMouse::click(form.DocOp[3]);   // 茨城県: every veterinarian
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(lastMessage(), QStringLiteral("終了しました。"));
        QVERIFY(form.DataGrid->rows() > 1);
        for (const QString& animal : column(form.DataGrid, 4))
            QCOMPARE(animal, QStringLiteral("2345"));
        auto device = recordKirokuPrints();
        WindowMouse::click(form.CmdGd->at(3));
        QVERIFY(device->texts().contains(QStringLiteral("2345")));
    }

    // Charts whose animal line a "’" or "'" inside a value shifted (the name 「ゆ’き」, the species
    // 「成'乳牛」, each line reading the value "91" where the ear tag stands) are tallied under the
    // ear tags of their file names; a chart copied under another name, whose episodes its original
    // holds, is left out, and the end message names it with the original.
    void shiftedAndCopiedChartsByTheirFiles()
    {
        KirokuInstallation inst("鳥取県,0");
        const QString line = "Main'%1'''H28.4.12'雌'%2''包'91'%3'黒'-'H7_00010001_%3_0'";
        QList<KirokuChart> charts = juneCharts().mid(0, 1);
        for (const auto& [syurui, meigou, mimiban] : {std::tuple<QString, QString, QString>{"成乳牛", "ゆ’き", "2345"},
                                                       {"成'乳牛", "ゆき", "3456"}}) {
            KirokuChart shifted = juneCharts().at(1);
            shifted.mimiban = mimiban;
            shifted.kotaiLine = line.arg(syurui, meigou, mimiban);
            charts.append(shifted);
        }
        inst.add(charts);
        TestFixture::writeCp932(inst.file("H7/H7_00010001_9106_0.sxd"), charts.first().lines());
        SharedState::get().refreshKarteFileList();
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        period(form, "7", {"6", "1", "6", "30"});
        QVERIFY(WindowMouse::clickRow(form.AtamaList, 1));
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(column(form.DataGrid, 4), (QStringList{"1234", "1234", "1234", "2345", "3456", "1234"}));
        QVERIFY2(lastMessage().startsWith("終了しました。")
                     && lastMessage().contains("カルテ H7_00010001_9106_0.sxd は H7_00010001_1234_0.sxd の写しです"),
                 qPrintable(lastMessage()));
    }

    void ibarakiTransfer()
    {
        KirokuInstallation inst("茨城県,IBX");
        inst.add(juneCharts());
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        QVERIFY(form.SubFrame[2]->isVisible());
        QCOMPARE(form.DocOp[1]->text(), QStringLiteral("高橋医師"));
        QVERIFY(form.DocOp[0]->isChecked());
        period(form, "7", {"6", "1", "6", "30"});
        WindowMouse::click(form.CmdGd->at(2));
        WindowMouse::click(form.CmdGd->at(1));
        // Only the episode whose doctor holds 鈴木.
        QCOMPARE(column(form.DataGrid, 5), (QStringList{"1", "5", "4", "6"}));
        QCOMPARE(column(form.DataGrid, 14).at(0), QStringLiteral("鈴木 一郎"));
        QCOMPARE(form.infoGd->text(), QStringLiteral("用紙枚数=A4:"));
        WindowMouse::click(form.DocOp[3]);
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(form.DataGrid->rows(), 7);

        WindowMouse::click(form.CmdGd->at(5));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("転送"));
        const QStringList sent = ClipboardText::get().split('\r');
        QCOMPARE(sent.size(), 2 + 6 + 2);
        QCOMPARE(sent.at(2).split('\t').mid(0, 4), (QStringList{"6月10日", "1234", "1", "往診:往診料"}));
        QVERIFY(sent.at(0).split('\t').at(9).isEmpty());

        // Print: the ledger, every chosen member from a new sheet (森田 健 has none to print).
        auto device = recordKirokuPrints();
        WindowMouse::click(form.CmdGd->at(3));
        QCOMPARE(device->pageCount(), 4);
        PRINT_VERIFY(printedAt(*device, "往診:往診料", 1, 82, 38.25));
        PRINT_VERIFY(printedAt(*device, "注入:軟膏:1", 2, 82, 38.25));
    }

    void mieTransferAndDump()
    {
        KirokuInstallation inst("三重県,MIE");
        inst.add(juneCharts());
        SinryoKirokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        period(form, "7", {"6", "1", "6", "30"});
        WindowMouse::click(form.CmdGd->at(2));
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(form.DataGrid->rows(), 7);
        WindowMouse::click(form.CmdGd->at(5));
        const QStringList sent = ClipboardText::get().split('\r');
        QCOMPARE(sent.size(), 7);
        QCOMPARE(sent.at(0).split('\t').at(1), QStringLiteral("組合員名"));

        // Save, change, reload: the same rows and the period; two visits on the 10th stay one
        // record per animal and day with "in", and per visit with the Ctrl gesture.
        type(form.TeisyutuTx, "6");
        form.Command1_Click(0);
        QCOMPARE(TestFixture::readCp932(inst.file("Kaihatu.ini")).first(), QStringLiteral("7'6'1'6'30'6"));
        const QStringList before = column(form.DataGrid, 7);
        period(form, "5", {"1", "1", "1", "1"});
        form.DataGrid->setRows(1);
        form.Command1_Click(1);
        QCOMPARE(column(form.DataGrid, 7), before);
        QCOMPARE(form.NenTx->text(), QStringLiteral("7"));
        QCOMPARE(SharedState::get().SinryoKirokuList.size(), 4);
        QVERIFY(SharedState::get().SinryoKirokuList.at(0).NoukaCode.isEmpty());
        WindowMouse::click(form.TitleGd[0], {}, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form.NenTx->text(), QStringLiteral("7"));
        WindowMouse::click(form.TitleGd[0], {}, Qt::ControlModifier);
        QCOMPARE(form.DataGrid->rows(), 7);

        // A missing dump says so and keeps the grid.
        QFile::remove(inst.file("Kaihatu.ini"));
        form.Command1_Click(1);
        QVERIFY(lastMessage().contains("Kaihatu.ini"));
        QCOMPARE(form.DataGrid->rows(), 7);
        QCOMPARE(SharedState::get().SinryoKirokuList.size(), 4);
        // So does a damaged one.
        TestFixture::writeCp932(inst.file("Kaihatu.ini"), {"7'6"});
        form.Command1_Click(1);
        QVERIFY(lastMessage().contains("壊れています"));
        QCOMPARE(form.DataGrid->rows(), 7);
        QCOMPARE(SharedState::get().SinryoKirokuList.size(), 4);

        auto device = recordKirokuPrints();
        WindowMouse::click(form.CmdGd->at(3));
        QCOMPARE(device->pageCount(), 4);
        PRINT_VERIFY(printedAt(*device, "0.5", 1, 112, 26.315 + 8.63 * 3, PrintAlign::Centre));
        PRINT_VERIFY(printedAt(*device, "川口 花子", 2, 15, 13, PrintAlign::Left, 12));
    }
};

NOLVARI_TEST(SinryoKirokuFormTest)
#include "SinryoKirokuFormTest.moc"
