/*
 * Checks the mandate list from its text helpers up to the whole window. The window tests create an
 * installation first, because the form reads its offsets and site row from there, then build the
 * form from workbench rows and click its buttons by index. A print device handed out by
 * PrintDeviceSource and the log of MsgBox show what the click did. Button 0 closes, 1 prints, 2
 * and 3 switch the rows on and off, 5 keeps the list and 6 brings it back.
 */
#include "AttorneyFixture.h"
#include "Columns.h"
#include "FailingPrintDevice.h"
#include "PdfWords.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/attorney/IninjyoHelper.h"
#include "core/attorney/IninjyoList.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"

#include "ui/attorney/IninjyoForm.h"
#include "ui/attorney/PrintMiyazakiIninnjyoForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/QtPrintDevice.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using L = IninjyoList;

} // namespace

// Qt Test runs the private slots: one ending in _data fills a table, and the slot of the same name
// without the ending runs once for each of its rows.
class IninjyoListTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a case does not start
    // with what the one before left in the globals.
    void init() { TestFixture::resetGlobals(); }

    // The key is the year followed by month and day in two digits each. That puts 5.3.12 (50312)
    // before 5.10.2 (51002), which comparing the dates as text would turn round. Text without dots
    // has no key.
    void hidukeKey_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("key");
        QTest::newRow("5.3.12") << "5.3.12" << "50312";
        QTest::newRow("5.10.2") << "5.10.2" << "51002";
        QTest::newRow("no dot") << "5312" << "";
        QTest::newRow("empty") << "" << "";
    }
    void hidukeKey()
    {
        QFETCH(QString, date);
        QFETCH(QString, key);
        QCOMPARE(L::IninjyoHidukeKeyProc(date), key);
    }

    // Rounds to the nearest ten with a last digit of 5 going up, and keeps the thousands
    // separator. A fee that rounds to zero, such as 3, becomes empty text and not "0".
    void marume_data()
    {
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("rounded");
        QTest::newRow("up") << "12,345" << "12,350";
        QTest::newRow("down") << "12,344" << "12,340";
        QTest::newRow("even") << "12,340" << "12,340";
        QTest::newRow("7") << "7" << "10";
        QTest::newRow("3") << "3" << "";
        QTest::newRow("empty") << "" << "";
    }
    void marume()
    {
        QFETCH(QString, fee);
        QFETCH(QString, rounded);
        QCOMPARE(L::SinryohiMarumeProc(fee), rounded);
    }

    void helpers()
    {
        // The Western year is the era year plus 2018: 5 gives 2023 and 29 gives 2047. Years 30 and
        // 31 come back unchanged; 31.4.30 was the last day of the era before.
        const QList<std::pair<QString, QString>> seireki{
            {"5.4.1", "2023.4.1"}, {"1.5.1", "2019.5.1"}, {"29.12.31", "2047.12.31"}, {"30.4.1", "30.4.1"}, {"31.4.30", "31.4.30"}};
        for (const auto& [era, western] : seireki) {
            QCOMPARE(IninjyoHelper::HenkanSeirekiProc2(era, true), western);
            QCOMPARE(IninjyoHelper::HenkanSeirekiProc2(era, false), era);
        }
        // The code is the third field and the address the fourth. Code 01 stands twice and the
        // first line wins; 02 has no fourth field and 09 no line, and both give empty text.
        const QStringList register_{"", "東谷,甲,01,最初の住所", "東谷,乙,01,後の住所", "西原,丙,02"};
        QCOMPARE(IninjyoHelper::NameCodeSearchProc(register_, "01"), QStringLiteral("最初の住所"));
        QCOMPARE(IninjyoHelper::NameCodeSearchProc(register_, "02"), QString());
        QCOMPARE(IninjyoHelper::NameCodeSearchProc(register_, "09"), QString());
    }

    // The list from the workbench: sorted by farmer (name and code) and first-exam date, banded
    // by farmer; a namesake of another code is a farmer of his own.
    void listBuild()
    {
        // Episodes a and b belong to one farmer and are handed over in the wrong date order, with
        // the two other farmers between them.
        Episode a;
        a.syosin = "5.10.2";
        Episode b;
        b.syosin = "5.3.12";
        b.meigou = "たろう";
        Episode namesake;
        namesake.code = "00030001";
        Episode other;
        other.name = "川口 花子";
        other.code = "00010002";
        other.syosin = "";
        const auto list = syukeiRows({a, namesake, other, b});
        QList<QStringList> rows = L::IninjyoListSetProc(list, false);
        // The name outranks the code: ordered by code alone, 川口 (00010002) would stand before the
        // namesake (00030001).
        QCOMPARE(column(rows, L::NameCol), (QStringList{"山本 一郎", "山本 一郎", "山本 一郎", "川口 花子"}));
        QCOMPARE(column(rows, L::KeyCol), (QStringList{"50312", "51002", "50412", ""}));
        QCOMPARE(column(rows, L::MeigouCol).mid(0, 2), (QStringList{"たろう", "はなこ"}));
        // The animal's text is split at the colon: "はなこ:123" gives the name はなこ and the number
        // 123, while "たろう" has no colon and so no number.
        QCOMPARE(column(rows, L::KotaiCol).mid(0, 2), (QStringList{"", "123"}));
        QCOMPARE(column(rows, L::InsatuCol), QStringList(4, "する"));
        // The number counts a farmer's rows from 1 and starts again with the next farmer; the band
        // goes 0, 0, 1, 0 over the four rows, so neighbouring farmers differ.
        QList<L::Band> bands = L::bands(rows);
        QCOMPARE(bands.at(1).number, 2);
        QCOMPARE(bands.at(2).band, 1);  // the namesake
        QCOMPARE(bands.at(2).number, 1);
        QCOMPARE(bands.at(3).band, 0);

        // A click on a name flips the farmer's rows to the opposite of the clicked one; not the namesake's.
        QVERIFY(L::IninjyoListClick(rows, 0, L::InsatuCol));
        // Row 0 is already off from the click before and row 1 still on. The name click sets both
        // to "しない"; flipping each row by itself would have switched row 0 on again.
        QVERIFY(L::IninjyoListClick(rows, 1, L::NameCol));
        QCOMPARE(column(rows, L::InsatuCol), (QStringList{"しない", "しない", "する", "する"}));
        // A click in a column without a switch reports false, so the caller can tell that nothing
        // changed.
        QVERIFY(!L::IninjyoListClick(rows, 1, L::ByoCol));
        // A farmer whose rows are all off keeps his place with an empty row list, so there are
        // still three farmers and the namesake stays at index 1.
        const QList<IninjyoFarmer> farmers = IninjyoPrintData::farmersOf(rows);
        QCOMPARE(farmers.size(), 3);
        QVERIFY(farmers.at(0).rows.isEmpty());
        QCOMPARE(farmers.at(1).code, QStringLiteral("00030001"));

        Episode fee;
        fee.fee = "12,345";
        QCOMPARE(L::IninjyoListSetProc(syukeiRows({fee}), true).at(0).at(L::HiCol), QStringLiteral("12,350"));
    }

    // An offsets file that does not decode is named with its line at opening and kept by "閉る";
    // a register with a line that does not decode is read line by line, as every reader of it
    // reads it: the print goes on with the lines that read (the start names the line left out).
    void unreadableFiles()
    {
        AttorneyInstallation inst("鳥取県,0");
        // The byte 0x80 at the end of the second line is what does not decode, hence "2 行目" in the
        // message expected below.
        const QByteArray bad("1\r\nab\x80\r\n");
        TestFixture::writeBytes(inst.file("set/IninjyoPrintSet.ini"), bad);
        TestFixture::writeBytes(inst.file("set/NameCode.ini"), bad);
        const auto list = syukeiRows(episodes(2));
        auto device = std::make_shared<RecordingPrintDevice>();
        // Each request for a printer gets this same device, so what the window printed can be read
        // here afterwards.
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        IninjyoForm form(list);
        QVERIFY(WindowMouse::showWindow(&form));
        // One message only: opening the window complains of the offsets file and not of the
        // register.
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY(MsgBox::log().at(0).text.contains("set/IninjyoPrintSet.ini（2 行目"));
        WindowMouse::click(form.CmdGd->at(1));
        // The address register may not be named as a reason for stopping, nor may the print be
        // reported as not done.
        for (const MsgBox::Call& call : MsgBox::log())
            QVERIFY2(!call.text.contains("set/NameCode.ini") && !call.text.contains("印刷していません"), qPrintable(call.text));
        QVERIFY(!device->ops.isEmpty());
        WindowMouse::click(form.CmdGd->at(0));
        // Compared as raw bytes: closing normally writes the offsets, which here would destroy the
        // content that could not be read.
        QCOMPARE(TestFixture::readBytes(inst.file("set/IninjyoPrintSet.ini")), bad);
        QVERIFY2(MsgBox::log().last().text.contains("set/IninjyoPrintSet.ini（"), qPrintable(MsgBox::log().last().text));
    }

    void window()
    {
        AttorneyInstallation inst("鳥取県,0");
        // The first line is the X offset and the second the Y offset; the empty second line shows
        // as "0" in its box.
        TestFixture::writeCp932(inst.file("set/IninjyoPrintSet.ini"), {"1,5", ""});
        const auto list = syukeiRows(episodes(3));
        {
            // The form lives in a block of its own, so the file and the kept date are read after
            // it is gone.
            IninjyoForm form(list);
            QVERIFY(WindowMouse::showWindow(&form));
            QCOMPARE(form.HoseiTx[0]->text(), QStringLiteral("1,5"));
            QCOMPARE(form.HoseiTx[1]->text(), QStringLiteral("0"));
            // Two dots without digits are the date box with nothing entered.
            QCOMPARE(form.DateGd->text(), QStringLiteral(".."));
            QVERIFY(form.InsatuCh[2]->isVisible());
            QVERIFY(form.InsatuCh[0]->isHidden());
            // Three episodes and the heading row, so episode rows count from 1 in the grid.
            QCOMPARE(form.ListGrid->rows(), 4);
            QVERIFY(WindowMouse::clickCell(form.ListGrid, 2, L::InsatuCol));
            QCOMPARE(form.ListGrid->textMatrix(2, L::InsatuCol), QStringLiteral("しない"));
            QCOMPARE(form.ListGrid->cellBackColor(2, 5), QColor(235, 235, 235));
            // Row 1 is still on, so the click on its name switches the farmer's rows off, row 3
            // included.
            QVERIFY(WindowMouse::clickCell(form.ListGrid, 1, L::NameCol));
            QCOMPARE(form.ListGrid->textMatrix(3, L::InsatuCol), QStringLiteral("しない"));
            WindowMouse::click(form.CmdGd->at(2));
            QCOMPARE(form.ListGrid->textMatrix(2, L::InsatuCol), QStringLiteral("する"));
            // The date is kept for the next opening only when the window closes, so nothing is
            // there yet.
            QVERIFY(IninjyoForm::IninjyoDateKioku().isEmpty());

            // The offset "1,5" of the file is no number: the print names its box and prints nothing;
            // typed as a number it goes on.
            auto device = std::make_shared<RecordingPrintDevice>();
            PrintDeviceSource::setFactory([device](const QString&) { return device; });
            WindowMouse::click(form.CmdGd->at(1));
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("X=には数値を入力してください。"));
            QVERIFY(device->ops.isEmpty());
            // Typed keys pass through the box's input filter, which drops the comma and leaves
            // "15"; the text loaded from the file did not go through it.
            form.HoseiTx[0]->clear();
            QTest::keyClicks(form.HoseiTx[0], "1,5");
            QCOMPARE(form.HoseiTx[0]->text(), QStringLiteral("15"));
            form.HoseiTx[0]->clear();
            // With a valid number the print gets past the offset check and reaches the question
            // about the date.
            QTest::keyClicks(form.HoseiTx[0], "1.5");
            // No date: asked; Cancel prints nothing.
            MsgBox::setResponder([](const MsgBox::Call&) { return MsgBox::Cancel; });
            WindowMouse::click(form.CmdGd->at(1));
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("日付が入力されていませんがよろしいですか？"));
            QVERIFY(device->ops.isEmpty());
            // The kept list comes back with every row switched off; a missing file leaves the list.
            form.CmdGd_Click(5);
            // Emptied so that the three rows found after the next call can only have come from the
            // kept file.
            form.Rows.clear();
            form.CmdGd_Click(6);
            QCOMPARE(form.Rows.size(), 3);
            QCOMPARE(form.ListGrid->textMatrix(3, L::ByoCol), QStringLiteral("病3"));
            QCOMPARE(form.ListGrid->textMatrix(1, L::InsatuCol), QStringLiteral("しない"));
            // With the file gone, bringing the list back must report its name and leave the three
            // rows as they are.
            QFile::remove(inst.file("set/Kaihatu.ini"));
            form.CmdGd_Click(6);
            QCOMPARE(form.Rows.size(), 3);
            QVERIFY(MsgBox::log().last().text.contains("Kaihatu.ini"));
            // A box left empty is saved as "0", so the file ends up with "1.5" and "0".
            form.HoseiTx[1]->clear();
            WindowMouse::click(form.CmdGd->at(0));
        }
        QCOMPARE(TestFixture::readCp932(inst.file("set/IninjyoPrintSet.ini")), (QStringList{"1.5", "0"}));
        QCOMPARE(IninjyoForm::IninjyoDateKioku(), QStringLiteral(".."));
    }

    // 宮崎県 at a site that may not address the prefecture association: the options, the refusal,
    // then the document to 都城 with the fees rounded and the Western year.
    void miyazakiWindow()
    {
        // The sample row of MZC sets rounding, Western years and IninjyoKenAllowed=0, and the
        // checks below rest on all three.
        AttorneyInstallation inst("宮崎県,MZC");
        Episode e;
        e.fee = "12,345";
        const auto list = syukeiRows({e});
        IninjyoForm form(list);
        // The fee is rounded while the form is being built, before it is shown.
        QCOMPARE(form.ListGrid->textMatrix(1, L::HiCol), QStringLiteral("12,350"));
        form.DateGd->setText("5.6.1");
        auto device = std::make_shared<RecordingPrintDevice>();
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        // Captured by reference, so one handler picks association 0 at the first print and 1 at
        // the second.
        int kyosai = 0;
        ModalHost::setHandler([&kyosai](QDialog& dialog) {
            // The handler is called for whatever dialog opens; one that is not the options window
            // is answered with 0.
            auto* options = qobject_cast<PrintMiyazakiIninnjyoForm*>(&dialog);
            if (!options)
                return 0;
            // The first opening shows the starting choices.
            options->KyosaiOp[kyosai]->setChecked(true);
            options->BunruiOp[2]->setChecked(true);
            WindowMouse::click(options->CmdGd->at(1));
            return 1;
        });
        WindowMouse::showWindow(&form);
        WindowMouse::click(form.CmdGd->at(1));
        // The options were accepted with the prefecture association chosen, which this site may
        // not address, so the print stops with this message before anything reaches the device.
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷できません(指定獣医師専用)"));
        QVERIFY(device->ops.isEmpty());
        kyosai = 1;
        WindowMouse::click(form.CmdGd->at(1));
        QVERIFY(MsgBox::log().last().text.startsWith(QStringLiteral("終了しました。")));
        QCOMPARE(SharedState::get().SeirekiFlag, 1);
        PRINT_VERIFY(ruledAt(*device, "都城農業共済組合長　殿", 1, 50, 29, 12, PrintAlign::Centre));
        PRINT_VERIFY(ruledAt(*device, "   2023　年　6　月　1　日", 1, 100, 33, 11));
        // The breakdown's first text line lies at 107.75 + 8.5 = 116.25 mm, with the fee
        // right-aligned at 167 mm.
        PRINT_VERIFY(ruledAt(*device, "12,350", 1, 167, 107.75 + 8.5, 11, PrintAlign::Right));
        QCOMPARE(PrintMiyazakiIninnjyoForm::kioku().IninjyoKyosaiOpOut, 1);

        // Closed with "閉る": nothing printed, the choices kept and shown again.
        device->ops.clear();
        // Replaces the accepting handler with one that changes a choice and then leaves by button
        // 0.
        ModalHost::setHandler([](QDialog& dialog) {
            auto* options = qobject_cast<PrintMiyazakiIninnjyoForm*>(&dialog);
            if (!options)
                return 0;
            options->BunruiOp[1]->setChecked(true);
            WindowMouse::click(options->CmdGd->at(0));
            return 1;
        });
        WindowMouse::click(form.CmdGd->at(1));
        QVERIFY(device->ops.isEmpty());
        // A new options window shows the kept choices: the kind picked before closing, and the
        // association of the last print. The prefecture association is greyed out for this site.
        PrintMiyazakiIninnjyoForm again;
        QVERIFY(again.BunruiOp[1]->isChecked());
        QVERIFY(again.KyosaiOp[1]->isChecked());
        QVERIFY(!again.KyosaiOp[0]->isEnabled());
    }

    // Fees are rounded to tens only where the site row asks for it (宮崎県 VetC and VetE).
    void roundingBySite_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("fee");
        // The row of MZC carries IninjyoSinryohiMarume and that of MZA does not, so two sites of
        // one prefecture differ.
        QTest::newRow("miyazaki VetC") << "宮崎県,MZC" << "12,350";
        QTest::newRow("miyazaki VetA") << "宮崎県,MZA" << "12,345";
        QTest::newRow("tottori") << "鳥取県,0" << "12,345";
    }
    void roundingBySite()
    {
        QFETCH(QString, info);
        AttorneyInstallation inst(info);
        Episode e;
        e.fee = "12,345";
        const auto list = syukeiRows({e});
        IninjyoForm form(list);
        // QTEST compares with the data column of that name, so the expected fee needs no QFETCH.
        QTEST(form.ListGrid->textMatrix(1, L::HiCol), "fee");
    }

    // The window prints the prefecture's layout (群馬県 circles the kind, 鹿児島県 prints its own
    // title) and reports a printer failure instead of "終了しました。".
    void windowLayouts_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("circles");
        // "123" is the individual number out of the default "はなこ:123", and the circle marks the
        // kind of the single episode.
        QTest::newRow("gunma") << "群馬県,GM" << false << "123" << 1;
        QTest::newRow("kagosima") << "鹿児島県,KG" << false << "家 畜 共 済 病 傷 事 故 共 済 金 代 理 受 領 委 任 状" << 0;
        // -1 leaves the circles uncounted, as only the message matters here.
        QTest::newRow("failing printer") << "鳥取県,0" << true << "123" << -1;
    }
    void windowLayouts()
    {
        QFETCH(QString, info);
        QFETCH(bool, failing);
        QFETCH(QString, text);
        QFETCH(int, circles);
        AttorneyInstallation inst(info);
        const auto list = syukeiRows(episodes(1));
        IninjyoForm form(list);
        QVERIFY(WindowMouse::showWindow(&form));
        form.DateGd->setText("5.6.1");
        // Both choices are held as a RecordingPrintDevice, so the texts sent to the failing
        // printer can be read as well.
        const auto device = failing ? std::make_shared<FailingPrintDevice>() : std::make_shared<RecordingPrintDevice>();
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        // Drops messages from the opening, so the last one below belongs to the print.
        MsgBox::clearLog();
        WindowMouse::click(form.CmdGd->at(1));
        QVERIFY2(device->texts().contains(text), qPrintable(device->texts().join('|')));
        if (circles >= 0)
            QCOMPARE(int(device->ofKind(RecordingPrintDevice::Kind::Circle).size()), circles);
        QCOMPARE(MsgBox::log().last().text.startsWith(QStringLiteral("終了しました。")), !failing);
        if (failing)
            QCOMPARE(MsgBox::log().last().text, FailingPrintDevice::failureText());
    }

    // An offset typed in X= or Y= that puts the mandates off the paper refuses the print, naming
    // the box and the value; one within the limit prints.
    void offsetOffThePaper_data()
    {
        // Box 0 is X= and box 1 is Y=; an empty refusal means that the print must go through.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("within") << 0 << "-12.5" << "";
        QTest::newRow("X=500") << 0 << "500" << "X=の値「500」";
        QTest::newRow("Y=-60") << 1 << "-60" << "Y=の値「-60」";
        // A 1 with 30 zeros, far beyond a 64-bit integer. The message has to repeat it digit for
        // digit as typed, not in a shortened form such as 1e+30.
        const QString most = QStringLiteral("1") + QString(30, QLatin1Char('0'));
        QTest::newRow("Y=most digits") << 1 << most << QStringLiteral("Y=の値「%1」").arg(most);
    }
    void offsetOffThePaper()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        AttorneyInstallation inst("鳥取県,0");
        const auto list = syukeiRows(episodes(1));
        IninjyoForm form(list);
        QVERIFY(WindowMouse::showWindow(&form));
        form.DateGd->setText("5.6.1");
        // The box opens with a value already in it, and the typed keys would otherwise be added to
        // that.
        form.HoseiTx[box]->clear();
        QTest::keyClicks(form.HoseiTx[box], typed);
        const auto device = std::make_shared<RecordingPrintDevice>();
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        WindowMouse::click(form.CmdGd->at(1));
        if (refusal.isEmpty()) {
            QVERIFY(MsgBox::log().last().text.startsWith(QStringLiteral("終了しました。")));
            QVERIFY(!device->ofKind(RecordingPrintDevice::Kind::Text).isEmpty());
        } else {
            // A refusal must come before the first drawing call, so the device has recorded
            // nothing.
            QVERIFY2(MsgBox::log().last().text.contains(refusal), qPrintable(MsgBox::log().last().text));
            QVERIFY(device->ops.isEmpty());
        }
    }

    // No row switched to "する", or no row at all: no sheet is printed and no file is made, in
    // every prefecture's layout, and one message says there is nothing to print, with no question
    // for paper before it (it asked for paper, then said "終了しました。" having written nothing).
    void nothingToPrint_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("episodes");
        // Four layouts with two cases each make eight rows. addRow formats its tag in printf style
        // and needs the plain char pointer, while the cell needs a QString.
        for (const char* info : {"鳥取県,0", "群馬県,GM", "鹿児島県,KG", "宮崎県,MZA"}) {
            QTest::addRow("%s every row しない", info) << QString::fromUtf8(info) << 3;
            QTest::addRow("%s an empty list", info) << QString::fromUtf8(info) << 0;
        }
    }
    void nothingToPrint()
    {
        QFETCH(QString, info);
        QFETCH(int, episodes);
        AttorneyInstallation inst(info);
        // The fetched count hides the function of the same name, so the call needs the leading
        // "::". A count of 0 gives an empty list.
        const auto list = syukeiRows(::episodes(episodes));
        IninjyoForm form(list);
        QVERIFY(WindowMouse::showWindow(&form));
        form.DateGd->setText("5.6.1");
        // Switches all rows off; the empty list has none to switch.
        WindowMouse::click(form.CmdGd->at(3));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("ininjyo.pdf");
        // A real PDF device in place of the recording one, because the test is about whether a
        // file comes into being.
        PrintDeviceSource::setFactory([pdf](const QString&) { return QtPrintDevice::toPdf(pdf); });
        // Should the Miyazaki options open, they are accepted, so that a dismissed dialog cannot
        // be the reason why nothing was printed.
        ModalHost::setHandler([](QDialog& dialog) {
            auto* options = qobject_cast<PrintMiyazakiIninnjyoForm*>(&dialog);
            if (!options)
                return 0;
            options->KyosaiOp[1]->setChecked(true);
            WindowMouse::click(options->CmdGd->at(1));
            return 1;
        });
        MsgBox::clearLog();
        WindowMouse::click(form.CmdGd->at(1));
        QVERIFY(!QFile::exists(pdf));
        // Lists hidden files too, which catches a file made under another name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        // Exactly one message, so a question about paper before it would fail here.
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().last().text, IninjyoForm::nothingText());
    }

    // On the Tottori sample: the mandates print to PDF on the old and the new form.
    void tottoriToPdf()
    {
        AttorneyInstallation inst("鳥取県,0");
        SharedState::get().DoctorInfo.DoctorName = "佐藤 誠";
        const auto list = syukeiRows(episodes(2));
        IninjyoForm form(list);
        QVERIFY(WindowMouse::showWindow(&form));
        form.DateGd->setText("7.6.1");
        QTemporaryDir dir;
        // The same window prints twice, first on the old form and then on the new one.
        for (const bool newForm : {false, true}) {
            const QString pdf = dir.filePath(newForm ? "new.pdf" : "old.pdf");
            // The path is captured by value, so each pass needs its own factory to write to its
            // own file.
            PrintDeviceSource::setFactory([pdf](const QString&) { return QtPrintDevice::toPdf(pdf); });
            form.InsatuCh[2]->setChecked(newForm);
            WindowMouse::click(form.CmdGd->at(1));
            QVERIFY(MsgBox::log().last().text.startsWith(QStringLiteral("終了しました。")));
            int pages = 0;
            // Reads the words back out of the finished PDF; both episodes have to fit on one page.
            const QMap<QString, QPointF> words = PdfWords::topLeftMm(pdf, &pages);
            QCOMPARE(pages, 1);
            QVERIFY2(words.contains("病1") && words.contains("病2"), qPrintable(QStringList(words.keys()).join(' ')));
            // The prefecture's name is printed on the old form only.
            QCOMPARE(words.contains("鳥取県"), !newForm);
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so moc's output for
// it has to be included below the class.
NOLVARI_TEST(IninjyoListTest)
#include "IninjyoListTest.moc"
