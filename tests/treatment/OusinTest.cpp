/*
 * Covers house calls from distance to finished line: OusinTensuProc looks up points for a
 * distance, class and snow flag, OusinCodeSentakuProc looks up a Miyazaki fee code, and three
 * dialogs, OusinForm, OusinMiyazaki and the place picker TakukaraForm, are worked by clicks and
 * keys. The two house-call dialogs share the result Hand.OusinOut, from which TiryoLine builds the
 * line; the starting place travels apart from it in TakukaraOut. The snow box is kept in
 * set/Sekisetu.ini and the places in set/Taku.ini, so tests that need given contents write those
 * files before building a dialog.
 */
#include "TestRegistry.h"
#include "TreatmentSetup.h"

#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/SiteProfile.h"
#include "core/treatment/OusinCodeSentakuProc.h"
#include "core/treatment/TiryoLine.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/treatment/OusinForm.h"
#include "ui/treatment/OusinMiyazaki.h"
#include "ui/treatment/OusinTensuProc.h"
#include "ui/treatment/TakukaraForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

namespace {
// Positions in the CmdGd array. Both house-call dialogs use the first two, OusinForm also the
// third, which opens the place picker.
enum { OusinTojiru, OusinOk, OusinTaku };

OusinKekka& ousinOut()
{
    return SharedState::get().Hand.OusinOut;
}

// A result left by an earlier opening.
const OusinKekka staleOusin{.kubun = "x", .kyori = "x", .band = "x", .bTen = "x", .aTen = "x", .code = "x", .kind = "x"};

// The class, band, final B and A and the snow mark ("+11" when added, "" when not).
QStringList tensu(const OusinTensuProc::Result& r)
{
    return {r.Kubun, r.Band, r.FinalB, r.FinalA, r.YukiShown ? "+" + QString::number(r.Yuki) : QString()};
}
}

class OusinTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void bands_data()
    {
        QTest::addColumn<QString>("kyori");
        QTest::addColumn<bool>("snow");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("0.5 within") << "0.5" << false << QStringList{"日中", "0.5k以内", "60", "70", ""};
        QTest::newRow("0.51 range") << "0.51" << false << QStringList{"日中", "0.5～2", "100", "120", ""};
        // 2 belongs both to 0.5～2 and to 2～4; the later row of the table wins.
        QTest::newRow("shared boundary: later line") << "2" << false << QStringList{"日中", "2～4", "140", "170", ""};
        QTest::newRow("120 km: band to 100") << "120" << false << QStringList{"日中", "60～100", "640", "770", ""};
        QTest::newRow("leading number") << "12km" << false << QStringList{"日中", "10～20", "320", "385", ""};
        // Empty, zero and negative distances keep the class but have no band and zero points.
        QTest::newRow("empty") << "" << false << QStringList{"日中", "", "0", "0", ""};
        QTest::newRow("zero") << "0" << true << QStringList{"日中", "", "0", "0", ""};
        QTest::newRow("negative") << "-3" << false << QStringList{"日中", "", "0", "0", ""};
        QTest::newRow("snow, 0.5: nothing") << "0.5" << true << QStringList{"日中", "0.5k以内", "60", "70", ""};
        // Bands and snow steps treat a boundary differently. 20 is already in band 20～40, yet the
        // surcharge is still the lower +11: 420 + 11 = 431 and 505 + 11 = 516. 20.5 stays in that
        // band and gets +23, so 443 and 528. In the same way 40 takes band 40～60 with +23, and +45
        // comes only above 40.
        QTest::newRow("snow 20, later band") << "20" << true << QStringList{"日中", "20～40", "431", "516", "+11"};
        QTest::newRow("snow 20.5") << "20.5" << true << QStringList{"日中", "20～40", "443", "528", "+23"};
        QTest::newRow("snow 40, later band") << "40" << true << QStringList{"日中", "40～60", "543", "648", "+23"};
        QTest::newRow("snow 40.5") << "40.5" << true << QStringList{"日中", "40～60", "565", "670", "+45"};
    }
    // The sample distance table as read from its file: the band text holds "～" (CP932 81 60).
    void bands()
    {
        QFETCH(QString, kyori);
        QFETCH(bool, snow);
        QFETCH(QStringList, result);
        TreatmentSetup setup;
        // The blanks round the class must be trimmed before it is compared with the rows.
        QCOMPARE(tensu(OusinTensuProc::run(SharedState::get().Tables.LenCodeTable, kyori, " 日中 ", snow)), result);
    }

    void noBandGivesNoPoints()
    {
        // 日中 has a gap between 2 and 4 that only the 夜間 row covers. A distance of 3 must not
        // borrow that row's 9 points, fall to a neighbouring band or earn a snow surcharge, and
        // 深夜, which has no row, gives zero points as well. The first row spells its k in full
        // width and still has to be read.
        const QStringList table{"往診：日中'0.5ｋ以内'60'70'", "往診：日中'0.5～2'100'120'", "往診：日中'4～6'180'215'",
                                "往診：夜間'2～4'9'9'", ""};
        QCOMPARE(tensu(OusinTensuProc::run(table, "0.3", "日中", true)), (QStringList{"日中", "0.5ｋ以内", "60", "70", ""}));
        QCOMPARE(tensu(OusinTensuProc::run(table, "3", "日中", true)), (QStringList{"日中", "", "0", "0", ""}));
        QCOMPARE(tensu(OusinTensuProc::run(table, "1", "深夜", false)), (QStringList{"深夜", "", "0", "0", ""}));
    }

    void houseCallDialog()
    {
        TreatmentSetup setup;
        setup.write("set/Sekisetu.ini", {"1"});
        OusinForm form;
        TreatmentSetup::show(form);
        // The dialog opens on 日中 with the snow box taken from the file, where 1 means ticked.
        QVERIFY(form.Option1->at(1)->isChecked());
        QVERIFY(form.Check1->isChecked());
        QVERIFY(!form.Option1->at(7)->isVisible());
        QVERIFY(!form.TakuGd->isVisible());
        TreatmentSetup::type(form.InpTx, "20");
        QCOMPARE(form.TensuGd[2]->text() + "/" + form.TensuGd[3]->text(), QStringLiteral("431/516"));
        QCOMPARE(form.YukiPointGd->text(), QStringLiteral("+11"));
        TreatmentSetup::click(form.Check1);
        QCOMPARE(form.TensuGd[2]->text(), QStringLiteral("420"));
        QVERIFY(!form.YukiPointGd->isVisible());
        TreatmentSetup::click(form.Option1->at(2));
        QCOMPARE(form.TensuGd[2]->text(), QStringLiteral("630"));
        // A typed B replaces the computed 630 rather than adding to it; A, for which nothing is
        // typed, keeps the computed 755.
        TreatmentSetup::type(form.ZotenTxBox[0], "500");
        QCOMPARE(form.TensuGd[2]->text(), QStringLiteral("500"));
        TreatmentSetup::pressEnter(form.InpTx);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(ousinOut(), (OusinKekka{.kubun = "夜間", .kyori = "20", .band = "20～40", .bTen = "500", .aTen = "755"}));
        QCOMPARE(TiryoLine::ousin(ousinOut(), QString()).cells(),
                 (QStringList{"往診", "20km", "夜間:20～40", "", "", "500", "755", ""}));
        QCOMPARE(setup.read("set/Sekisetu.ini"), QStringList{"0"});
    }

    // No positive distance: the class without a band, never a placeholder; "閉る" returns nothing
    // and still keeps the snow box.
    void zeroDistanceAndClose()
    {
        TreatmentSetup setup;
        OusinForm form;
        TreatmentSetup::show(form);
        TreatmentSetup::click(form.CmdGd, OusinOk);
        // With no distance the result carries 0 points, but the line says 同時診療 and leaves the
        // point cells empty.
        QCOMPARE(ousinOut(), (OusinKekka{.kubun = "日中", .bTen = "0", .aTen = "0"}));
        QCOMPARE(TiryoLine::ousin(ousinOut(), QString()).cells(), (QStringList{"往診", "同時診療", "", "", "", "", "", ""}));
        OusinForm closed;
        TreatmentSetup::show(closed);
        TreatmentSetup::type(closed.InpTx, "3");
        TreatmentSetup::click(closed.Check1);
        TreatmentSetup::click(closed.CmdGd, OusinTojiru);
        // The first dialog left an accepted result in shared state; closing the second has to
        // clear that as well as drop the 3 typed.
        QCOMPARE(ousinOut(), OusinKekka{});
        QCOMPARE(setup.read("set/Sekisetu.ini"), QStringList{"1"});
    }

    // Escape closes the dialog as "閉る" does: no line, the snow box kept.
    void escapeClosesAsClose()
    {
        TreatmentSetup setup;
        OusinForm form;
        TreatmentSetup::show(form);
        TreatmentSetup::type(form.InpTx, "3");
        TreatmentSetup::click(form.Check1);
        // Escape is sent to the distance box, and the dialog must treat the rejection like its
        // close button, saving the snow box and clearing the result.
        QTest::keyClick(form.InpTx, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(ousinOut(), OusinKekka{});
        QCOMPARE(setup.read("set/Sekisetu.ini"), QStringList{"1"});
    }

    // A snow-region file that does not decode is named with its line when the dialog opens, and
    // closing the dialog does not write over it but says so.
    void unreadableSnowFileIsKept()
    {
        TreatmentSetup setup;
        const QString path = setup.file("set/Sekisetu.ini");
        const QByteArray bad("1\r\nab\x80\r\n");
        TestFixture::writeBytes(path, bad);
        OusinForm form;
        TreatmentSetup::show(form);
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY2(MsgBox::log().at(0).text.contains("set/Sekisetu.ini（2 行目"), qPrintable(MsgBox::log().at(0).text));
        TreatmentSetup::click(form.Check1);
        TreatmentSetup::click(form.CmdGd, OusinTojiru);
        QCOMPARE(TestFixture::readBytes(path), bad);
        QCOMPARE(MsgBox::log().size(), 2);
        QVERIFY2(MsgBox::log().last().text.contains("set/Sekisetu.ini（"), qPrintable(MsgBox::log().last().text));
    }

    // The place a house call starts from ("宅～" and the place beside it) is offered, and written
    // into the line, in 鹿児島県 and at the clinic of 茨城県, its site row chosen by the site key
    // alone (a row that also holds the earlier switch "ShowTakukara" keeps it); no other site of
    // 茨城県 and no other prefecture offers it, nor writes a place into the line.
    void originPlaceBySite_data()
    {
        QTest::addColumn<int>("ken");
        QTest::addColumn<QString>("siteKey");
        QTest::addColumn<bool>("offered");
        QTest::newRow("鹿児島県") << int(Ken::Kagoshima) << "" << true;
        QTest::newRow("茨城県, the clinic") << int(Ken::Ibaraki) << "IBC" << true;
        QTest::newRow("茨城県, a row with ShowTakukara") << int(Ken::Ibaraki) << "IBOLD" << true;
        QTest::newRow("茨城県, a farm site") << int(Ken::Ibaraki) << "IBF1A" << false;
        QTest::newRow("茨城県, no site row") << int(Ken::Ibaraki) << "" << false;
        // This row names the clinic's site yet sits under another prefecture: the prefecture has
        // to match too.
        QTest::newRow("三重県, a row naming the clinic") << int(Ken::Mie) << "IBC" << false;
    }
    void originPlaceBySite()
    {
        QFETCH(int, ken);
        QFETCH(QString, siteKey);
        QFETCH(bool, offered);
        TreatmentSetup setup{Ken(ken)};
        const QList<SiteProfile> rows = SiteProfile::parse(
            {"IBC,茨城県,SiteIbarakiClinic,NameFragment1=山,NameFragment2=本", "IBOLD,茨城県,SiteIbarakiClinic,ShowTakukara",
             "IBF1A,茨城県,SiteIbarakiFarm1A,FarmType", "IBC,三重県,SiteIbarakiClinic"});
        SharedState& s = SharedState::get();
        // The site and the carried place are set before the form is built. The place is set in
        // each case, so a site that does not offer it must also keep it out of the line.
        s.Site = SiteProfile::lookup(rows, Ken(ken), siteKey, QString());
        s.TakukaraOut = "山本";
        OusinForm form;
        TreatmentSetup::show(form);
        QCOMPARE(form.CmdGd->at(OusinTaku)->isVisible(), offered);
        QCOMPARE(form.TakuGd->isVisible(), offered);
        TreatmentSetup::type(form.InpTx, "12");
        TreatmentSetup::click(form.CmdGd, OusinOk);
        QCOMPARE(TiryoLine::ousin(ousinOut(), TiryoLine::takukaraText(s.ken, s.Site, s.TakukaraOut)).text(TiryoLine::Naiyo),
                 offered ? QStringLiteral("12km：山本宅より") : QStringLiteral("12km"));
    }

    // Where the origin place is written, the dialog shows the place carried from an earlier call
    // and "宅～" picks another through the picker.
    void originPlace()
    {
        TreatmentSetup setup(Ken::Kagoshima);
        SharedState::get().TakukaraOut = "山本";
        OusinForm form;
        TreatmentSetup::show(form);
        QVERIFY(form.TakuGd->isVisible());
        QCOMPARE(form.TakuGd->text(), QStringLiteral("山本"));
        // The handler stands in for running the picker modally: it fills the box, presses button 1
        // and returns the dialog's result. It must be set before 宅～ is clicked, and the cast
        // relies on the picker being the dialog that button opens.
        ModalHost::setHandler([](QDialog& dialog) {
            auto& picker = static_cast<TakukaraForm&>(dialog);
            // QCOMPARE returns without a value when it fails, which does not compile in a lambda
            // returning int; the inner lambda gives it a void function to leave. A failure is
            // recorded and the handler runs on.
            [&] { QCOMPARE(picker.InpTx->text(), QStringLiteral("自")); }();
            picker.InpTx->setText("川口");
            picker.CmdGd_Click(1);
            return int(QDialog::Accepted);
        });
        TreatmentSetup::click(form.CmdGd, OusinTaku);
        QCOMPARE(form.TakuGd->text(), QStringLiteral("川口"));
        TreatmentSetup::type(form.InpTx, "12");
        TreatmentSetup::click(form.CmdGd, OusinOk);
        const SharedState& s = SharedState::get();
        QCOMPARE(TiryoLine::ousin(ousinOut(), TiryoLine::takukaraText(s.ken, s.Site, s.TakukaraOut)).text(TiryoLine::Naiyo),
                 QStringLiteral("12km：川口宅より"));
        QCOMPARE(TiryoLine::takukaraText(Ken::Mie, s.Site, s.TakukaraOut), QString());
    }

    void originPicker()
    {
        TreatmentSetup setup(Ken::Kagoshima);
        setup.write("set/Taku.ini", {"自", "", "北浜"});
        TakukaraForm form;
        TreatmentSetup::show(form);
        // The empty line in the file makes no entry, and the next save drops it.
        QCOMPARE(form.List1->count(), 2);
        TreatmentSetup::clickCell(form.YobiGrid, 0, 7); // no district yet: nothing
        QCOMPARE(form.NameList->count(), 0);
        TreatmentSetup::click(form.TikuList->viewport());
        form.TikuList_Click(0);
        QCOMPARE(form.NameList->count(), 2);
        // Cell (0, 1) narrows the two names of the district to one; cell (4, 9) brings both back.
        TreatmentSetup::clickCell(form.YobiGrid, 0, 1);
        QCOMPARE(form.NameList->count(), 1);
        QCOMPARE(form.NameList->item(0)->text(), QStringLiteral("川口 花子"));
        TreatmentSetup::clickCell(form.YobiGrid, 4, 9);
        QCOMPARE(form.NameList->count(), 2);
        // setCurrentRow does not send itemClicked, so the signal is emitted by hand.
        form.NameList->setCurrentRow(1);
        emit form.NameList->itemClicked(form.NameList->item(1));
        QCOMPARE(form.InpTx->text(), QStringLiteral("川口 花子"));
        TreatmentSetup::click(form.CmdGd, 1);
        QCOMPARE(SharedState::get().TakukaraOut, QStringLiteral("川口 花子"));
        // Taking a place that is not in the file appends it at the end.
        QCOMPARE(setup.read("set/Taku.ini"), (QStringList{"自", "北浜", "川口 花子"}));

        TakukaraForm again;
        TreatmentSetup::show(again);
        QCOMPARE(again.InpTx->text(), QStringLiteral("川口 花子"));
        again.List1->setCurrentRow(1);
        TreatmentSetup::click(again.CmdGd, 2);
        QCOMPARE(setup.read("set/Taku.ini"), (QStringList{"自", "川口 花子"}));
        // Blanks are trimmed before the comparison, so 自 is recognised as present and not appended
        // again.
        again.InpTx->setText(" 自 ");
        TreatmentSetup::click(again.CmdGd, 1);
        QCOMPARE(setup.read("set/Taku.ini"), (QStringList{"自", "川口 花子"}));
        QCOMPARE(SharedState::get().TakukaraOut, QStringLiteral("自"));
        TakukaraForm removed;
        TreatmentSetup::show(removed);
        // Button 3 hands back an empty place, clearing the one carried so far.
        TreatmentSetup::click(removed.CmdGd, 3);
        QCOMPARE(SharedState::get().TakukaraOut, QString());
    }

    // A distance is no negative number: the minus is not taken by the keys, and a "-3" that
    // stands in the box all the same is refused by both house-call dialogs, by Enter and by "OK",
    // naming the box; the dialog stays open and hands nothing over, so no "-3km" line is written.
    void negativeDistanceRefused_data()
    {
        QTest::addColumn<int>("ken");
        QTest::addColumn<bool>("enter");
        QTest::newRow("Enter") << int(Ken::Tottori) << true;
        QTest::newRow("OK") << int(Ken::Tottori) << false;
        QTest::newRow("宮崎県, Enter") << int(Ken::Miyazaki) << true;
        QTest::newRow("宮崎県, OK") << int(Ken::Miyazaki) << false;
    }
    void negativeDistanceRefused()
    {
        QFETCH(int, ken);
        QFETCH(bool, enter);
        TreatmentSetup setup{Ken(ken)};
        // A marker value: if it is still there after the refusal, neither opening nor refusing
        // wrote to the result.
        ousinOut() = staleOusin;
        std::unique_ptr<QDialog> form;
        QLineEdit* box = nullptr;
        LabelButtonArray* commands = nullptr;
        // Box and buttons are picked out of the concrete type here, so the checks below run the
        // same for both dialogs; form owns the dialog.
        if (ken == int(Ken::Miyazaki)) {
            auto* miyazaki = new OusinMiyazaki;
            box = miyazaki->InpTx;
            commands = miyazaki->CmdGd;
            form.reset(miyazaki);
        } else {
            auto* ousin = new OusinForm;
            box = ousin->InpTx;
            commands = ousin->CmdGd;
            form.reset(ousin);
        }
        TreatmentSetup::show(*form);
        TreatmentSetup::type(box, "-3");
        QCOMPARE(box->text(), QStringLiteral("3"));
        // Set from code, the text does not pass through the key input that dropped the minus, so
        // the refusal itself can be tested.
        box->setText(QStringLiteral("-3"));
        if (enter)
            TreatmentSetup::pressEnter(box);
        else
            TreatmentSetup::click(commands, OusinOk);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("距離には数値を入力してください。"));
        QVERIFY(form->isVisible());
        QCOMPARE(ousinOut(), staleOusin);
        TreatmentSetup::type(box, "3");
        TreatmentSetup::click(commands, OusinOk);
        QVERIFY(!form->isVisible());
        QCOMPARE(ousinOut().kyori, QStringLiteral("3"));
    }

    void miyazakiCodes_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("kyori");
        QTest::addColumn<QStringList>("result"); // code, kind, item 0, message
        const QString limit60 = "60Km以上のコードはありません。";
        QTest::newRow("empty") << 0 << "" << QStringList{"?", "一般", "日中", ""};
        QTest::newRow("or less") << 0 << "1" << QStringList{"0101", "一般", "日中：2以下", ""};
        // 2 fits both 2以下 and 2～4, and the range takes it: 0102, not 0101.
        QTest::newRow("range wins on its boundary") << 0 << "2" << QStringList{"0102", "一般", "日中：2～4", ""};
        QTest::newRow("range") << 0 << "8" << QStringList{"0103", "一般", "日中：4～8", ""};
        QTest::newRow("no row holds it") << 0 << "9" << QStringList{"?", "一般", "日中", ""};
        // The limit message is for distances above 60; 60 itself finds no code and brings no
        // message. In 深夜で悪天候 the limit is 8 in the same way: 8 is silent, 8.5 has a message.
        QTest::newRow("60 passes the limit") << 1 << "60" << QStringList{"?", "一般", "夜間又は悪天候", ""};
        QTest::newRow("past 60") << 2 << "60.5" << QStringList{"?", "一般", "深夜又は夜間で悪天候", limit60};
        QTest::newRow("late night, bad weather, 4") << 3 << "4" << QStringList{"0131", "一般", "深夜で悪天候：4以下", ""};
        QTest::newRow("late night, bad weather, 8") << 3 << "8" << QStringList{"?", "一般", "深夜で悪天候", ""};
        QTest::newRow("past 8") << 3 << "8.5"
                                << QStringList{"?", "一般", "深夜で悪天候", "深夜で悪天は8Km以上のコードはありません。"};
        // The last two classes do not depend on the distance: 99 raises no limit message, and an
        // empty box still finds a code.
        QTest::newRow("stay") << 4 << "99" << QStringList{"0195", "滞在診", "滞在診", ""};
        QTest::newRow("attendance") << 5 << "" << QStringList{"0196", "立会診", "立会診", ""};
    }
    void miyazakiCodes()
    {
        QFETCH(int, band);
        QFETCH(QString, kyori);
        QFETCH(QStringList, result);
        TreatmentSetup setup(Ken::Miyazaki);
        const auto rows = OusinCodeSentakuProc::codeRows(SharedState::get().Tables.SinryoMiyazakiTable);
        // codeRows takes the house-call rows out of the whole fee table; seven is the count in the
        // sample data.
        QCOMPARE(rows.size(), 7);
        const OusinCodeSentakuProc::Result r = OusinCodeSentakuProc::run(rows, band, kyori);
        const QString caption = OusinCodeSentakuProc::captions().at(band);
        // The same band number indexes captions() and selects the class in run(), so the two
        // orders must agree. A chosen range adds its limits to the caption, 日中 with 2 and 4 giving
        // 日中：2～4; where no row holds the distance the caption stands alone.
        QCOMPARE((QStringList{r.Code, r.Kind, OusinCodeSentakuProc::kubunText(caption, r.rowChosen, r.Low, r.High), r.Message}),
                 result);
    }

    void miyazakiDialog()
    {
        TreatmentSetup setup(Ken::Miyazaki);
        ousinOut() = staleOusin;
        OusinMiyazaki form;
        TreatmentSetup::show(form);
        QCOMPARE(form.CodeGd->text(), QStringLiteral("?"));
        // The unresolved code ? is accepted when no distance is given; the line says 同時診療 and
        // leaves the code cell empty.
        TreatmentSetup::click(form.CmdGd, OusinOk);
        // OK writes the class with its band, the distance, the code and the kind; the fields of
        // the other house-call dialog stay as they were.
        QCOMPARE(ousinOut(), (OusinKekka{.kubun = "日中", .kyori = "", .band = "x", .bTen = "x", .aTen = "x", .code = "?",
                                         .kind = "一般"}));
        QCOMPARE(TiryoLine::miyazakiOusin(ousinOut()).cells(), (QStringList{"往診", "同時診療", "", "", "", "", "", ""}));

        OusinMiyazaki far;
        TreatmentSetup::show(far);
        TreatmentSetup::type(far.InpTx, "9");
        // With a distance that has no code, Enter is refused and the dialog stays open.
        TreatmentSetup::pressEnter(far.InpTx);
        QVERIFY(far.isVisible());
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        TreatmentSetup::type(far.InpTx, "61");
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("60Km以上のコードはありません。"));
        TreatmentSetup::type(far.InpTx, "3");
        // Changing the class looks the code up again for the distance already typed: 3 gives 0112
        // here.
        TreatmentSetup::click(far.Option1->at(1));
        QCOMPARE(far.CodeGd->text(), QStringLiteral("0112"));
        TreatmentSetup::click(far.CmdGd, OusinOk);
        QCOMPARE(ousinOut().kubun, QStringLiteral("夜間又は悪天候：2～4"));
        QCOMPARE(ousinOut().kyori, QStringLiteral("3"));
        QCOMPARE(ousinOut().code, QStringLiteral("0112"));
        QCOMPARE(ousinOut().kind, QStringLiteral("一般"));
        QCOMPARE(TiryoLine::miyazakiOusin(ousinOut()).cells(),
                 (QStringList{"往診", "3km", "夜間又は悪天候：2～4", "", "0112", "", "", ""}));
        OusinMiyazaki closed;
        TreatmentSetup::show(closed);
        TreatmentSetup::click(closed.Option1->at(4));
        // Closing clears the whole result, even the fields of the other dialog that OK leaves
        // alone.
        TreatmentSetup::click(closed.CmdGd, OusinTojiru);
        QCOMPARE(ousinOut(), OusinKekka{});
    }
};

NOLVARI_TEST(OusinTest)
#include "OusinTest.moc"
