/*
 * Drives the commands of the tally workbench by mouse click and checks their effect on chart
 * files, print devices and the message log. Each test builds a SyukeiInstallation first, because
 * the form works on the global state which that loads, then shows the form, picks a month and
 * clicks a command. Dialogs opened by a command are answered by a ModalHost handler, which
 * therefore has to be set before the click. Chart files are compared as bytes before and after, so
 * that an unwanted change shows as well as a missing one.
 */
#include "FailingPrintDevice.h"
#include "SyukeiFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/attorney/IninjyoOitaPrintProc.h"
#include "core/chart/KarteBlock.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/tallies/TenkiIkkatuProc.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/QtPrintDevice.h"
#include "ui/dialogs/TenkiForm.h"
#include "ui/tallies/OptionForm.h"
#include "ui/tallies/SyukeiForm.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace {

// Gives the first row with this disease name, starting at 2 to pass over the two heading rows, or
// -1 when there is none. The result holds only until the list is sorted or extracted again.
int rowOf(const FlexGrid& g, const QString& byo)
{
    for (int r = 2; r < g.rows(); ++r)
        if (g.textMatrix(r, SyukeiList::Byo) == byo)
            return r;
    return -1;
}

// The outcome dialog answered as the user would: its hand-over values.
void answerTenki(const TenkiValues& v)
{
    // The values are captured by copy because the handler runs later, when the command opens its
    // dialog. It stays in force for further dialogs until another handler or cleanup replaces it;
    // dialogs other than TenkiForm get 0 with no hand-over values set.
    ModalHost::setHandler([v](QDialog& dialog) {
        if (QString(dialog.metaObject()->className()) == "TenkiForm") {
            HandOver& h = SharedState::get().Hand;
            h.NenGappiYearOut = v.year;
            h.NenGappiManthOut = v.manth;
            h.NenGappiDayOut = v.day;
            h.TenkiOut = v.tenki;
            h.TeisyutuTukiOut = v.teisyutu;
        }
        return 0;
    });
}

// The raw bytes of each chart by file name. QMap keeps its keys sorted, so lists made by walking
// it come out in file name order.
QMap<QString, QByteArray> charts(const QString& folder)
{
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(folder).entryList({"*.sxd"}, QDir::Files))
        out.insert(name, TestFixture::readBytes(folder + "/" + name));
    return out;
}

} // namespace

class SyukeiCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
        answerMessages();
    }
    // Some handlers hold references to local variables of their test, so none may stay set after
    // the test has returned.
    void cleanup() { ModalHost::setHandler({}); }

    // On a copy of the sample: extract, sort, mark two episodes, enter 治癒 with a date. Only
    // their name lines change; the list extracted again shows them; the totals and both lists
    // print to PDF files.
    void batchOnSample()
    {
        SyukeiInstallation inst("鳥取県,0", true);
        const QMap<QString, QByteArray> before = charts(inst.folder());
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        pickMonth(form, 12);
        // Sort label 4 orders by first examination date. Sorting moves the rows, which is why the
        // rows to mark are looked up only afterwards.
        QVERIFY(WindowMouse::click(form.SortGd->at(4)));
        FlexGrid* g = form.SyukeiGrid;
        // A plain click leaves only this row marked; the next click, with Ctrl, adds the second
        // one.
        QVERIFY(WindowMouse::clickCell(g, rowOf(*g, "乳房炎"), SyukeiList::Byo));
        QVERIFY(WindowMouse::click(g, WindowMouse::cellPoint(g, rowOf(*g, "子宮内膜炎"), SyukeiList::Byo),
                                   Qt::ControlModifier));
        QCOMPARE(form.markedRows().size(), 2);
        QVERIFY(WindowMouse::click(form.ComandGd->at(5)));
        QVERIFY(form.BetuFrame->isVisible());
        answerTenki({"7", "6", "30", "治癒", "7･6"});
        QVERIFY(WindowMouse::click(form.ComandGd->at(2)));
        QCOMPARE(MsgBox::log().last().text, QString("転帰書込み終了。"));
        QVERIFY(!form.BetuFrame->isVisible());   // the totals went with the old list

        const QMap<QString, QByteArray> after = charts(inst.folder());
        QStringList changed;
        // Both maps are matched by file name. A name missing from the first map gives an empty
        // value, so a newly created chart with content would be listed as changed too.
        for (auto it = after.begin(); it != after.end(); ++it)
            if (it.value() != before.value(it.key()))
                changed.append(it.key());
        QCOMPARE(changed, (QStringList{"H7_00010001_1234_0.sxd", "H7_00010002_4567_0.sxd"}));
        QCOMPARE(changedLines(before.value(changed.at(0)), after.value(changed.at(0))), QList<int>{2 + 224});
        QCOMPARE(changedLines(before.value(changed.at(1)), after.value(changed.at(1))), QList<int>{2});
        // The batch extracts the list again after writing, which drops the marks but keeps the
        // chosen sort order, as the bold label shows below.
        QVERIFY(form.markedRows().isEmpty());
        const int r = rowOf(form.grid(), "乳房炎");
        QCOMPARE(form.grid().textMatrix(r, SyukeiList::Tenki), QString("治癒"));
        QCOMPARE(form.grid().textMatrix(r, SyukeiList::TenkiDate), QString("7.6.30"));
        QVERIFY(form.SortGd->at(4)->font().bold());

        QVERIFY(WindowMouse::click(form.ComandGd->at(5)));
        QVERIFY(form.BetuFrame->isVisible());
        QCOMPARE(form.BetuGrid->textMatrix(form.BetuGrid->rows() - 1, 0), QString("計"));
        QCOMPARE(form.BetuGrid->textMatrix(form.BetuGrid->rows() - 1, 2), QString("7:7"));
        // The member totals are printed first, then the list; each job leaves one PDF, hence two
        // files in the print folder.
        QVERIFY(WindowMouse::click(form.ComandGd->at(13)));
        QVERIFY(WindowMouse::click(form.ComandGd->at(12)));
        QCOMPARE(MsgBox::log().last().title, QString("印刷"));
        // No printer here: the pages went to the print folder, and the message says so.
        QVERIFY(MsgBox::log().last().text.startsWith(QtPrintDevice::noPrinterText() + "\n"));
        QCOMPARE(QDir(inst.path() + "/print").entryList({"*.pdf"}, QDir::Files).size(), 2);

        // A new extraction clears and hides the totals.
        QVERIFY(WindowMouse::click(form.ComandGd->at(8)));
        QVERIFY(!form.BetuFrame->isVisible());
        QCOMPARE(form.BetuGrid->textMatrix(1, 1), QString());
    }

    // A chart of old data holds one key (disease 1 and first examination) twice: the list shows
    // both episodes, and the batch outcome writes each marked row into its own episode, the second
    // alone or both. A row whose episode can no longer be told (the chart changed since it was
    // listed) is not written and is named; the end message then says what was written.
    void keyHeldTwice()
    {
        // An installation without the sample's charts, so the list holds the two episodes of this
        // one chart and nothing else.
        SyukeiInstallation inst;
        SyukeiChart chart;
        SyukeiEpisode first;
        first.byo = "乳房炎";
        first.syosin = "7.6.1";
        first.syusin = "7.6.2";
        first.tenki = "未";
        // The copy differs from the first episode in its last examination date alone, which is
        // what the test uses to tell the two rows apart.
        SyukeiEpisode second = first;
        second.syusin = "7.6.5";
        chart.episodes = {first, second};
        const QString path = inst.folder() + "/" + inst.add(chart);
        const QStringList asWritten = TestFixture::readCp932(path);
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        pickMonth(form, 12);
        FlexGrid* g = form.SyukeiGrid;
        // Searched anew before every click, because each successful batch extracts the list again.
        // The -1 for a date not found fails the check that follows.
        const auto rowOfSyusin = [g](const QString& syusin) {
            for (int r = SyukeiList::HeadRows; r < g->rows(); ++r)
                if (g->textMatrix(r, SyukeiList::Syusin) == syusin)
                    return r;
            return -1;
        };
        QVERIFY(rowOfSyusin("7.6.2") > 0 && rowOfSyusin("7.6.5") > 0);
        const int secondBlock = 2 + KarteBlock::LineCount;

        QVERIFY(WindowMouse::clickCell(g, rowOfSyusin("7.6.5"), SyukeiList::Byo));
        answerTenki({"7", "6", "30", "治癒", "7･6"});
        QVERIFY(WindowMouse::click(form.ComandGd->at(2)));
        QCOMPARE(MsgBox::log().last().text, QString("転帰書込み終了。"));
        QStringList text = TestFixture::readCp932(path);
        // Only the row of 7.6.5 was marked: the first episode's name line must be as it was first
        // written, although it has the same disease and first examination date.
        QCOMPARE(text.at(2), asWritten.at(2));
        QVERIFY2(text.at(secondBlock).contains("'7.6.30'治癒'"), qPrintable(text.at(secondBlock)));

        QVERIFY(WindowMouse::clickCell(g, rowOfSyusin("7.6.2"), SyukeiList::Byo));
        QVERIFY(WindowMouse::click(g, WindowMouse::cellPoint(g, rowOfSyusin("7.6.5"), SyukeiList::Byo),
                                   Qt::ControlModifier));
        QCOMPARE(form.markedRows().size(), 2);
        answerTenki({"7", "7", "1", "死亡", "7･7"});
        QVERIFY(WindowMouse::click(form.ComandGd->at(2)));
        QCOMPARE(MsgBox::log().last().text, QString("転帰書込み終了。"));
        text = TestFixture::readCp932(path);
        // With both rows marked, both name lines take the new outcome; in the second it replaces
        // the 治癒 written just before.
        QVERIFY2(text.at(2).contains("'7.7.1'死亡'"), qPrintable(text.at(2)));
        QVERIFY2(text.at(secondBlock).contains("'7.7.1'死亡'"), qPrintable(text.at(secondBlock)));

        // The first episode removed since the list was made: the first row's episode is gone, and
        // the second row's can no longer be told from it. Neither is written, both are named.
        QVERIFY(WindowMouse::clickCell(g, rowOfSyusin("7.6.2"), SyukeiList::Byo));
        QVERIFY(WindowMouse::click(g, WindowMouse::cellPoint(g, rowOfSyusin("7.6.5"), SyukeiList::Byo),
                                   Qt::ControlModifier));
        QStringList oneLeft = text.mid(0, 2) + text.mid(secondBlock);
        TestFixture::writeCp932(path, oneLeft);
        answerTenki({"7", "7", "2", "治癒", "7･7"});
        QVERIFY(WindowMouse::click(form.ComandGd->at(2)));
        const QString message = MsgBox::log().last().text;
        QVERIFY2(message.startsWith("0件のカルテに転帰を書き込みました。"), qPrintable(message));
        QCOMPARE(message.count("病歴のどれか分かりません"), 2);
        // With nothing written, the file must be just as the test left it.
        QCOMPARE(TestFixture::readCp932(path), oneLeft);
    }

    // A date chosen in part is refused before anything is written; OK without a date says that
    // nothing was written; closing the dialog says nothing.
    void batchRefusals()
    {
        SyukeiInstallation inst("鳥取県,0", true);
        const QMap<QString, QByteArray> before = charts(inst.folder());
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        // Clicked before any extraction, so no row can be marked and the command asks for a
        // selection.
        QVERIFY(WindowMouse::click(form.ComandGd->at(2)));
        QCOMPARE(MsgBox::log().last().text, QString("転帰を記入するカルテを選択してください。"));
        pickMonth(form, 12);
        QVERIFY(WindowMouse::clickCell(form.SyukeiGrid, 2, 2));
        // Only the month is given, without year and day: the date counts as chosen in part.
        answerTenki({"", "6", "", "治癒", "7･6"});
        QVERIFY(WindowMouse::click(form.ComandGd->at(2)));
        QCOMPARE(MsgBox::log().last().text, TenkiIkkatuProc::partialText());
        answerTenki({"", "", "", "治癒", "7･6"});
        QVERIFY(WindowMouse::click(form.ComandGd->at(2)));
        QCOMPARE(MsgBox::log().last().text, TenkiIkkatuProc::noDateText());
        // The next answer leaves the submission month empty too, which is how a closed dialog
        // looks to the batch; with 7･6 there, as above, it was OK without a date. The unchanged
        // log size shows that no message followed.
        const qsizetype said = MsgBox::log().size();
        answerTenki({"", "", "", "治癒", ""});
        QVERIFY(WindowMouse::click(form.ComandGd->at(2)));
        QCOMPARE(MsgBox::log().size(), said);
        QCOMPARE(charts(inst.folder()), before);
        QCOMPARE(form.markedRows(), QList<int>{2});
    }

    // The year 0 picked in the outcome dialog is refused there; the person closes the dialog and
    // no chart is written (the batch would have taken the year "0" for "未転帰にする").
    void yearZeroIsRefused()
    {
        SyukeiInstallation inst("鳥取県,0", true);
        const QMap<QString, QByteArray> before = charts(inst.folder());
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        pickMonth(form, 12);
        QVERIFY(WindowMouse::clickCell(form.SyukeiGrid, 2, 2));
        bool refused = false;
        // Unlike answerTenki, this handler works the real dialog by mouse, since the refusal is
        // made inside the dialog and not in the batch.
        ModalHost::setHandler([&refused](QDialog& dialog) {
            auto* tenki = qobject_cast<TenkiForm*>(&dialog);
            if (!tenki)
                return 0;
            // Finds a digit label by its object name, made of the group number and the caption. A
            // failed QVERIFY leaves only this lambda, so the handler goes on, but the test still
            // counts as failed.
            auto digit = [tenki](TenkiForm::Group group, const QString& caption) {
                QVERIFY(WindowMouse::click(
                    tenki->findChild<QLabel*>(QStringLiteral("Digit%1_%2").arg(int(group)).arg(caption))));
            };
            // Two zeros make the year 00, while month and day are valid, so the year is the only
            // reason for the refusal.
            digit(TenkiForm::Year1Gd, "0");
            digit(TenkiForm::Year2Gd, "0");
            digit(TenkiForm::ManthGd, "6");
            digit(TenkiForm::DayGd2, "5");
            digit(TenkiForm::ManthGd2, "7");
            WindowMouse::click(tenki->Label1->at(1));
            // Taken between the two clicks: the dialog must still be open after the refusal, and
            // the next click closes it.
            refused = tenki->isVisible() && MsgBox::log().last().text == "転帰日の年に0年は選べません。";
            WindowMouse::click(tenki->Label1->at(0));
            return tenki->result();
        });
        QVERIFY(WindowMouse::click(form.ComandGd->at(2)));
        QVERIFY(refused);
        // Still the dialog's refusal as the last message, so the batch added none of its own after
        // the dialog was closed.
        QCOMPARE(MsgBox::log().last().text, QString("転帰日の年に0年は選べません。"));
        QCOMPARE(charts(inst.folder()), before);
        QCOMPARE(form.markedRows(), QList<int>{2});
    }

    // 大分県: the members are chosen in the option dialog and the mandate printed for them.
    void oitaMandate()
    {
        // The site name OITAA in the first argument selects the site row given here, whose
        // ChairmanName is printed below as the addressee.
        SyukeiInstallation inst("大分県,OITAA", false,
                                {"OITAA,大分県,ChairmanName=大分 太郎,ClinicName=本院"});
        SyukeiChart a;
        SyukeiEpisode e;
        e.byo = "乳房炎";
        e.syosin = "7.6.1";
        e.fee = "3,000";
        a.episodes = {e};
        inst.add(a);
        // The second chart copies the episode and differs in farmer and code, which gives the
        // option dialog two members to choose from.
        SyukeiChart b = a;
        b.farmer = "森田 健";
        b.code = "00020001";
        inst.add(b);
        // The test keeps its own share of the device, so the recorded pages can be read after the
        // print job has ended. The factory returns this same device whatever it is asked for.
        auto device = std::make_shared<RecordingPrintDevice>();
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        QVERIFY(WindowMouse::click(form.ComandGd->at(9)));
        QCOMPARE(MsgBox::log().last().text, QString("対象が抽出されていません。"));
        // Index 5 is the sixth month, as the labels count from 0; it matches the first examination
        // date 7.6.1 of both charts.
        pickMonth(form, 5);
        QStringList listed;
        ModalHost::setHandler([&listed](QDialog& dialog) {
            auto* options = qobject_cast<OptionForm*>(&dialog);
            if (!options)
                return 0;
            for (int i = 0; i < options->PrintList->count(); ++i)
                listed.append(options->PrintList->item(i)->text());
            // One of the two members is left out, so a single page is expected, and both
            // occurrences of 3,000 must be on it.
            options->PrintList->item(0)->setCheckState(Qt::Unchecked);
            options->DayInpTx[0]->setText("7");
            options->DayInpTx[1]->setText("6");
            options->DayInpTx[2]->setText("30");
            // This call puts the chosen members and the date into the hand-over values, so it has
            // to come before the handler returns.
            options->CmdGd_Click(1);
            return 1;
        });
        QVERIFY(WindowMouse::click(form.ComandGd->at(9)));
        QCOMPARE(listed.size(), 2);
        QCOMPARE(device->pageCount(), 1);
        QVERIFY(device->texts().contains(IninjyoOitaPrintProc::title()));
        QVERIFY(device->texts().contains("大分 太郎 殿"));
        QCOMPARE(device->texts().count("3,000"), 2);
        QCOMPARE(MsgBox::log().last().text, QString("終了しました。"));
    }

    // A printer that fails ends the job with its failure, never with "終了しました。": the
    // extracted list (12), the member totals (13) and the 大分県 mandate (9).
    void printFailures_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("command");
        QTest::newRow("list") << "鳥取県,0" << 12;
        QTest::newRow("member totals") << "鳥取県,0" << 13;
        QTest::newRow("oita mandate") << "大分県,OITAA" << 9;
    }
    void printFailures()
    {
        QFETCH(QString, info);
        QFETCH(int, command);
        // The OITAA site row is written for every data row, but only the 大分県 one names that site.
        SyukeiInstallation inst(info, true, {"OITAA,大分県,ChairmanName=大分 太郎,ClinicName=本院"});
        auto device = std::make_shared<FailingPrintDevice>();
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        ModalHost::setHandler([](QDialog& dialog) {
            auto* options = qobject_cast<OptionForm*>(&dialog);
            if (!options)
                return 0;
            // Any complete date will do here; the loop gives year 6, month 7 and day 8.
            for (int i = 0; i < 3; ++i)
                options->DayInpTx[i]->setText(QString::number(i + 6));
            options->CmdGd_Click(1);
            return 1;
        });
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        pickMonth(form, 12);
        QVERIFY(WindowMouse::click(form.ComandGd->at(5)));
        // Emptied after the extraction and the totals, so the log checked below holds only what
        // the print command said.
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(form.ComandGd->at(command)));
        // Shows that the job got as far as the device; without it, a command that stopped earlier
        // would not be told apart.
        QVERIFY(!device->texts().isEmpty());
        QCOMPARE(MsgBox::log().last().text, FailingPrintDevice::failureText());
        // The whole log is searched, because a message of success could also have come before the
        // failure.
        for (const auto& call : MsgBox::log())
            QVERIFY(!call.text.startsWith("終了しました。"));
    }

    void attorneyChecks_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("said");
        QTest::newRow("miyazaki empty") << "宮崎県,0" << true;
        QTest::newRow("mie") << "三重県,0" << false;
    }
    void attorneyChecks()
    {
        QFETCH(QString, info);
        SyukeiInstallation inst(info);
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        QVERIFY(WindowMouse::click(form.ComandGd->at(9)));
        // Nothing has been extracted, so the answer depends on the prefecture alone. The isEmpty
        // test comes first because last() must not be called on an empty log.
        QTEST(!MsgBox::log().isEmpty() && MsgBox::log().last().text == "対象が抽出されていません。", "said");
    }

    void duplicateCheckNeedsSubmissionMode()
    {
        // The clinic's site row makes command 11 visible, so it can be clicked. The form is left
        // in the mode it opens with, in which the check is refused.
        SyukeiInstallation inst("茨城県,IBCL", false, {"IBCL,茨城県,SiteIbarakiClinic"});
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        QVERIFY(WindowMouse::click(form.ComandGd->at(11)));
        QCOMPARE(MsgBox::log().last().text, QString("重複チェックは「対象月が提出月のカルテを抽出」の場合のみです。"));
    }
};

NOLVARI_TEST(SyukeiCommandTest)
#include "SyukeiCommandTest.moc"
