/*
 * Drives three workbench commands through real windows and mouse clicks and compares what the
 * dialogs show with values worked out separately. Each test installs a ModalHost handler, which
 * gets the dialog a command opens, works its controls and copies results into locals of the test;
 * the click on the command then returns and the locals are checked. The handler must therefore be
 * set before that click. Dialogs of another type are answered with 0.
 */
#include "MessageLog.h"
#include "PdfWords.h"
#include "SyukeiFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/attorney/IninjyoList.h"
#include "core/chart/KarteScan.h"
#include "core/common/ClipboardText.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/tallies/YakuhinSyukei.h"

#include "ui/attorney/IninjyoForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/QtPrintDevice.h"
#include "ui/tallies/CheckForm.h"
#include "ui/tallies/OptionForm.h"
#include "ui/tallies/SyukeiForm.h"
#include "ui/tallies/YakuhinCommand.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

// The drug tally and the duplicate check opened from the workbench's commands, on copies of the
// sample installation.
class WorkbenchToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }
    // The handlers hold references to locals of the test function, so one left installed would
    // reach variables that are gone. This runs after a failed check as well.
    void cleanup() { ModalHost::setHandler({}); }

    // "薬品集計印刷" opens the tally dialog: its year box holds the Reiwa year, "印刷開始" before
    // "集計開始" refuses (it printed an empty list headed with a period never tallied), "集計開始"
    // fills the grid from every chart of the year, "印刷開始" prints the list under 令和 and the
    // period tallied (not the months typed since), the transfer copies the grid.
    void drugTally()
    {
        SyukeiInstallation inst("鳥取県,0", true);
        auto device = std::make_shared<RecordingPrintDevice>();
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        int gridRows = 0;
        QString year;
        QStringList refused;
        // Starts as true so that the test fails if the dialog never opens.
        bool printedBeforeTheTally = true;
        // The handler only collects values: a failing QCOMPARE leaves its function with a bare
        // return, which a lambda returning int cannot do.
        ModalHost::setHandler([&](QDialog& dialog) {
            auto* options = qobject_cast<OptionForm*>(&dialog);
            if (!options)
                return 0;
            year = options->inpTx[2]->text();
            options->inpTx[0]->setText("4");
            options->inpTx[1]->setText("7");
            // Button 2 prints, 3 tallies and 4 copies the grid. This first click comes before any
            // tally and must leave the device without output.
            WindowMouse::click(options->CmdGd->at(2));
            // Taken before the tally adds its own message, so the list holds the refusal alone.
            refused = messageTexts();
            printedBeforeTheTally = !device->ops.isEmpty();
            WindowMouse::click(options->CmdGd->at(3));
            gridRows = options->DataGrid->rows();
            // Typed after the tally and not tallied again: the title printed next must still say
            // months 4 to 7.
            options->inpTx[0]->setText("8");
            options->inpTx[1]->setText("9");
            WindowMouse::click(options->CmdGd->at(2));
            WindowMouse::click(options->CmdGd->at(4));
            WindowMouse::click(options->CmdGd->at(0));
            return 0;
        });
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        QVERIFY(WindowMouse::click(form.ComandGd->at(10)));
        QCOMPARE(year, SharedState::get().ReiwaNen);
        QCOMPARE(refused, QStringList{YakuhinCommand::notTalliedText()});
        QVERIFY(!printedBeforeTheTally);
        const SharedState& s = SharedState::get();
        // The same tally run directly on the installation's charts, with the year the dialog
        // offered, gives the rows to expect.
        const YakuhinSyukei expected = YakuhinSyukei::YakuhinSyukeiProc({year, "4", "7"}, s.karteFolder(), s.KarteFileList.names());
        QVERIFY(!expected.rows().isEmpty());
        // The grid has one heading row above the tallied rows.
        QCOMPARE(gridRows, 1 + int(expected.rows().size()));
        QVERIFY(device->texts().contains(QStringLiteral("令和 %1 年 4 月～ 7 月までの薬品使用明細").arg(year)));
        QVERIFY(device->texts().contains(expected.rows().first().name));
        // In the copied text every cell ends with a tab and rows are parted by a carriage return,
        // beginning with the heading row.
        QVERIFY(ClipboardText::get().startsWith(QStringLiteral("No\t薬名\t規格・適用\t数量\t\r1\t") + expected.rows().first().name));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("転送"));
    }

    // At the Ibaraki clinic, "重複チェック" on the list extracted by submission month ("全")
    // opens the check on that list: every dated visit of the year's episodes shows once.
    void duplicateCheck()
    {
        SyukeiInstallation inst("茨城県,IBCL", true, {"IBCL,茨城県,SiteIbarakiClinic"});
        // The expected number comes from the chart files themselves: for each block, the
        // examinations 0 to 19 whose date, field 2 of the examination's first line, is filled.
        int visits = 0;
        const SharedState& s = SharedState::get();
        for (const QString& file : s.KarteFileList) {
            const KarteScan chart = KarteScan::read(s.kartePath(file));
            for (int k = 0; k < chart.blockCount(); ++k)
                for (int j = 0; j < 20; ++j)
                    visits += chart.blockLine(k, KarteBlock::sinsatuRow(j))->at(2).isEmpty() ? 0 : 1;
        }
        // Stays at -1 if the check never opens, which no count of visits can equal.
        int shown = -1;
        ModalHost::setHandler([&](QDialog& dialog) {
            auto* check = qobject_cast<CheckForm*>(&dialog);
            if (!check)
                return 0;
            // Runs the check; the result grid is counted only after it.
            WindowMouse::click(check->CmdGd->at(1));
            shown = 0;
            for (int r = 2; r < check->ResGrid->rows(); ++r)
                for (int c = 1; c < check->ResGrid->cols(); c += 3)
                    shown += check->ResGrid->textMatrix(r, c).isEmpty() ? 0 : 1;
            return 0;
        });
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        QVERIFY(WindowMouse::click(form.SyoriOp[1]));
        QVERIFY(WindowMouse::click(form.ComandGd->at(0)));
        QVERIFY(WindowMouse::click(form.SentakuGd->at(12)));
        // Seven episodes plus three other rows: two above the list and one below it, the same rows
        // the loop in attorneyWindow() leaves out.
        QCOMPARE(form.grid().rows(), 7 + 3);
        QVERIFY(WindowMouse::click(form.ComandGd->at(11)));
        // Keeps the comparison below from passing on a sample with hardly any visits.
        QVERIFY(visits > 5);
        QCOMPARE(shown, visits);
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("重複診療チェック"));
    }
    // In 鳥取県 "委任状印刷" opens the power-of-attorney window over the extracted list, at the
    // workbench's top edge; its print puts every listed disease in a PDF on the old and the new form.
    void attorneyWindow()
    {
        SyukeiInstallation inst("鳥取県,0", true);
        QTemporaryDir dir;
        QList<QStringList> rows;
        int top = -1;
        QStringList ends;
        QList<QMap<QString, QPointF>> words;
        ModalHost::setHandler([&](QDialog& dialog) {
            auto* attorney = qobject_cast<IninjyoForm*>(&dialog);
            if (!attorney)
                return 0;
            // Copied out while the window is open, for the comparison with the workbench list
            // after it has closed.
            rows = attorney->Rows;
            top = attorney->y();
            attorney->DateGd->setText("7.6.1");
            for (const bool newForm : {false, true}) {
                const QString pdf = dir.filePath(newForm ? "new.pdf" : "old.pdf");
                // Set anew in each pass so that each form goes to its own PDF. The path is
                // captured by value because the factory outlives the loop variable.
                PrintDeviceSource::setFactory([pdf](const QString&) { return QtPrintDevice::toPdf(pdf); });
                attorney->InsatuCh[2]->setChecked(newForm);
                WindowMouse::click(attorney->CmdGd->at(1));
                ends.append(MsgBox::log().last().text);
                words.append(PdfWords::topLeftMm(pdf));
            }
            WindowMouse::click(attorney->CmdGd->at(0));
            return 0;
        });
        SyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        QVERIFY(WindowMouse::click(form.SyoriOp[1]));
        pickMonth(form, 12);
        const FlexGrid& grid = form.grid();
        QStringList extracted;
        // Leaves out the two rows above the list and the last row below it; disease lists are
        // compared by name and first-exam date.
        for (int r = 2; r < grid.rows() - 1; ++r)
            extracted.append(grid.textMatrix(r, SyukeiList::Name) + '/' + grid.textMatrix(r, SyukeiList::Syosin));
        QVERIFY(extracted.size() > 1);
        QVERIFY(WindowMouse::click(form.ComandGd->at(9)));
        QStringList listed;
        for (const QStringList& row : rows)
            listed.append(row.value(IninjyoList::NameCol) + '/' + row.value(IninjyoList::SyosinCol));
        // Both lists are sorted, so the order may differ, but a missing, extra or doubled episode
        // still shows.
        extracted.sort();
        listed.sort();
        QCOMPARE(listed, extracted);
        QCOMPARE(top, form.geometry().top());
        // ends and words grow together, one entry for each form, so this also covers the indexes
        // used on words below.
        QCOMPARE(ends.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(ends.at(i).startsWith(QStringLiteral("終了しました。")), qPrintable(ends.at(i)));
            for (const QStringList& row : rows)
                QVERIFY2(words.at(i).contains(row.value(IninjyoList::ByoCol)),
                         qPrintable(row.value(IninjyoList::ByoCol) + ": " + QStringList(words.at(i).keys()).join(' ')));
            // Index 0 is the old form, printed first; the prefecture's name stands as a word of
            // its own there and not on the new form.
            QCOMPARE(words.at(i).contains(QStringLiteral("鳥取県")), i == 0);
        }
    }
};

NOLVARI_TEST(WorkbenchToolsTest)
#include "WorkbenchToolsTest.moc"
