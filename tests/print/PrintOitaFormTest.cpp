/*
 * Checks the print dialogs of 大分県 and 愛知県, where the site held in SharedState decides how the
 * dialog looks and what a button prints. A test first calls useSite, then builds the form, fills
 * it and starts a print, and finally reads the recording device, the message log and
 * LineWidth.ini. That file holds four texts, two line thicknesses and two position adjustments,
 * which fill the boxes at opening and are written back after a print. The chart written by
 * initTestCase and the job list set by init supply what is printed. One test replaces the layout
 * by a subclass that only keeps the options it is given.
 */
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/print/oita_aichi/KarteWaku.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TwipGeometry.h"
#include "ui/print/oita_aichi/PrintAichiForm.h"
#include "ui/print/oita_aichi/PrintOitaForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

// A site row is its key, the prefecture and the site name, followed by Name=value settings. These
// two sites share a prefecture and differ in site name, which is what the dialog's shape and its
// prints turn on.
const QString OitaClinicA = QStringLiteral("OA,大分県,SiteOitaClinicA,DoctorName=大分 花子,DoctorAd=大分市中央1-1");
const QString OitaClinicB = QStringLiteral("OB,大分県,SiteOitaClinicB,DoctorName1=大分　一郎,DoctorAd1=大分市東1-1");

// Sets the profile and its key together so that the two agree. It leaves the prefecture in
// SharedState alone, which is why the 愛知県 test calls setKen itself. Call it before building a
// form, since the dialog takes its shape from the site.
void useSite(const QString& row)
{
    SharedState& s = SharedState::get();
    s.Site = SiteProfile::parseRow(row);
    s.SiteKey = s.Site.key;
}

// The dialog with a body that keeps the options print start hands to the layout.
class OitaOptionsForm : public PrintOitaForm
{
public:
    // Grows by one for each body call. init queues a single job entry, so here one print start
    // adds one element.
    QList<KarteKenanOitaOptions> handed;

protected:
    SindansyoPrintRun::Result body(PrintDevice&, const SindansyoPrintContext&, const PrintJobEntry&) override
    {
        handed.append(options);
        return {};
    }
};

// The four texts in the order of inpTx, which is also the order of the lines in LineWidth.ini:
// frame thickness, rule thickness, horizontal and vertical adjustment.
QStringList boxes(const PrintOitaForm& form)
{
    QStringList out;
    for (const QLineEdit* box : form.inpTx)
        out.append(box->text());
    return out;
}

} // namespace

// The print dialogs of 大分県 and 愛知県.
class PrintOitaFormTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString root;

private slots:
    // The sample is copied first because the chart is written into that copy. Its exam carries the
    // date 7.4.3, the same date that the job entries of this class name.
    void initTestCase()
    {
        root = TestFixture::copySample(dir.path());
        SindansyoChart chart;
        chart.exam(0, "7.4.3");
        chart.block.setCell(4, 1, "1");
        chart.write(root);
    }
    void init()
    {
        TestFixture::resetGlobals();
        openSample(root, QStringLiteral("大分県"));
        // Must come after the reset and openSample so that these values are the ones the dialog
        // finds. A job entry joins chart file, disease and date with apostrophes.
        SharedState::get().CurrentKarteFile = "H7_00010001_1234_0.sxd";
        SharedState::get().PrintJobList = {"H7_00010001_1234_0.sxd'第四胃変位'7.4.3"};
        // refusals expects no such file after a refused print, so one left by an earlier test
        // would make it fail.
        QFile::remove(PrintOitaForm::lineWidthPath());
    }

    // Clinic B has the taller dialog, with a fifth button, the choice of veterinarian and ByoCh;
    // clinic A shows none of these. The heights are in twips and are converted to pixels for the
    // comparison.
    void shapeBySite_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("clinicB");
        QTest::newRow("SiteOitaClinicB") << OitaClinicB << 3690 << true;
        QTest::newRow("SiteOitaClinicA") << OitaClinicA << 2895 << false;
    }
    void shapeBySite()
    {
        QFETCH(QString, site);
        QFETCH(int, height);
        QFETCH(bool, clinicB);
        useSite(site);
        // The file has two of its four lines. The missing adjustments show as "0", so the boxes
        // read 3, 1, 0, 0.
        TestFixture::writeCp932(PrintOitaForm::lineWidthPath(), {"3", "1"});
        PrintOitaForm form;
        form.show();
        QCOMPARE(form.height(), TwipGeometry::px(height));
        QCOMPARE(form.ShosikiLabel->text(), QStringLiteral("書式：大分県"));
        QCOMPARE(form.CmdGd->at(4)->isVisible(), clinicB);
        QCOMPARE(form.DocFrame->isVisible(), clinicB);
        QCOMPARE(form.ByoCh->isVisible(), clinicB);
        // The first veterinarian is preselected at both sites, even at clinic A where the frame
        // with the choice is hidden.
        QVERIFY(form.DocOp[0]->isChecked());
        QVERIFY(!form.ByoCh->isChecked());
        QCOMPARE(form.HidukeGd->text(), QString());
        QCOMPARE(form.NenDoGd->text(), QStringLiteral("7"));
        QCOMPARE(boxes(form), (QStringList{"3", "1", "0", "0"}));
        QCOMPARE(form.Label1->text().contains("検案書"), clinicB);
    }

    // The four boxes go to LineWidth.ini trimmed after the print; the choice of veterinarian is
    // kept by print start only.
    void settingsKept()
    {
        useSite(OitaClinicB);
        auto device = recordPrints();
        {
            PrintOitaForm form;
            form.show();
            form.HidukeGd->setText("R7.5.20");
            const QStringList typed = {"3", " 1 ", "2.5", "-1"};
            for (int i = 0; i < 4; ++i)
                form.inpTx[i]->setText(typed.at(i));
            form.DocOp[1]->setChecked(true);
            // Button 4 prints the certificate and is visible only at clinic B, so this mouse click
            // depends on the site set above.
            QVERIFY(WindowMouse::click(form.CmdGd->at(4)));
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷終了"));
            QVERIFY(WindowMouse::click(form.CmdGd->at(0)));
        }
        QCOMPARE(TestFixture::readCp932(PrintOitaForm::lineWidthPath()), (QStringList{"3", "1", "2.5", "-1"}));
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::EndDoc).size(), 1);
        QCOMPARE(device->ops.first().orientation, PrintDevice::Orientation::Landscape);   // mode 4
        {
            PrintOitaForm form;
            QVERIFY(form.DocOp[1]->isChecked());
            QCOMPARE(boxes(form), (QStringList{"3", "1", "2.5", "-1"}));
            // Changes the choice and closes without printing. The third dialog must still show
            // DocOp[1], the one that was printed with.
            form.DocOp[0]->setChecked(true);
            form.CmdGd_Click(0);
        }
        PrintOitaForm again;
        QVERIFY(again.DocOp[1]->isChecked());
    }

    // Button 1 gives a different paper at each site, A4 at clinic A and JIS B5 at clinic B, while
    // button 4 of clinic B prints on A4.
    void engineBySite_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("paper");
        QTest::newRow("A, chart print") << OitaClinicA << 1 << int(PrintDevice::Paper::A4);
        QTest::newRow("B, chart print") << OitaClinicB << 1 << int(PrintDevice::Paper::JisB5);
        QTest::newRow("B, certificate print") << OitaClinicB << 4 << int(PrintDevice::Paper::A4);
    }
    void engineBySite()
    {
        QFETCH(QString, site);
        QFETCH(int, command);
        QFETCH(int, paper);
        useSite(site);
        auto device = recordPrints();
        PrintOitaForm form;
        form.HidukeGd->setText("R7.5.20");
        form.CmdGd_Click(command);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷終了"));
        QVERIFY(!device->ops.isEmpty());
        QCOMPARE(int(device->ops.first().paper), paper);
    }

    // A frame thickness of LineWidth.ini beyond what a sheet draws prints at the thickest line
    // and says so; the box and the file keep the thickness printed.
    void frameTooThick()
    {
        useSite(OitaClinicB);
        // Written before the form is built, so the 300 comes in through the file as an old setting
        // would and is not typed.
        TestFixture::writeCp932(PrintOitaForm::lineWidthPath(), {"300", "2", "0", "0"});
        auto device = recordPrints();
        PrintOitaForm form;
        form.HidukeGd->setText("R7.5.20");
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        // The warning comes first and "印刷終了" last: the print is not refused, it goes on with 10 in
        // place of 300.
        QCOMPARE(MsgBox::log().first().text, QStringLiteral("外枠太さ「300」は太すぎるため、10で印刷します。"));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷終了"));
        QCOMPARE(form.inpTx[0]->text(), QStringLiteral("10"));
        // Taking the maximum over all lines proves two things at once: no line is thicker than the
        // limit, and at least one is drawn exactly at it.
        int thickest = 0;
        for (const auto& op : device->ofKind(RecordingPrintDevice::Kind::Line))
            thickest = std::max(thickest, op.lineWidth);
        QCOMPARE(thickest, KarteWaku::MaxLineWidth);
        QCOMPARE(TestFixture::readCp932(PrintOitaForm::lineWidthPath()).value(0), QStringLiteral("10"));
    }

    // An adjustment that puts the prescribed sheet's data off the paper refuses the print.
    void adjustmentOffThePaper()
    {
        useSite(OitaClinicB);
        auto device = recordPrints();
        PrintOitaForm form;
        form.HidukeGd->setText("R7.5.20");
        // inpTx[2] is the horizontal adjustment, and the message names it together with the value
        // typed. The check comes before any drawing, so the device records nothing.
        form.inpTx[2]->setText("80");
        form.CmdGd_Click(4);
        QVERIFY2(MsgBox::log().last().text.contains("横位置調整値の値「80」"), qPrintable(MsgBox::log().last().text));
        QVERIFY(device->ops.isEmpty());
    }

    // A site that is neither Oita site prints nothing and says so, without "印刷終了".
    void otherSite()
    {
        // This row has a setting where the other rows have their site name, so it belongs to 大分県
        // without being clinic A or clinic B.
        useSite("OITAA,大分県,FixedNouka=本院:大分 太郎:00090001");
        auto device = recordPrints();
        PrintOitaForm form;
        form.HidukeGd->setText("R7.5.20");
        form.CmdGd_Click(1);
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷できません。お問い合わせください。"));
        QVERIFY(device->ops.isEmpty());
    }

    // A date of "?" is refused with the same message that asks for a missing date.
    void refusals_data()
    {
        QTest::addColumn<QString>("hiduke");
        QTest::addColumn<QString>("nendo");
        QTest::addColumn<QString>("message");
        QTest::newRow("date") << "?" << "5" << "カルテの日付を入力してください。";
        QTest::newRow("year") << "R7.5.20" << "" << "カルテの年度を入力してください。";
    }
    void refusals()
    {
        QFETCH(QString, hiduke);
        QFETCH(QString, nendo);
        QFETCH(QString, message);
        useSite(OitaClinicB);
        auto device = recordPrints();
        PrintOitaForm form;
        form.HidukeGd->setText(hiduke);
        form.NenDoGd->setText(nendo);
        form.CmdGd_Click(4);
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().last().text, message);
        QVERIFY(device->ops.isEmpty());
        // The boxes are saved only after a print, so a refused start must leave no LineWidth.ini
        // behind.
        QVERIFY(!QFile::exists(PrintOitaForm::lineWidthPath()));
    }

    // A settings file that cannot be written is reported after the print, which stands.
    void unwritableSettings()
    {
        useSite(OitaClinicA);
        auto device = recordPrints();
        PrintOitaForm form;
        form.HidukeGd->setText("R7.5.20");
        // Made after the constructor has run, so that only the write after the print meets the
        // folder; a file cannot be opened for writing where a folder has the same name.
        QDir().mkpath(PrintOitaForm::lineWidthPath());   // a folder where the file should go
        form.CmdGd_Click(1);
        QCOMPARE(MsgBox::log().size(), 2);
        QCOMPARE(MsgBox::log().at(0).text, QStringLiteral("印刷終了"));
        QVERIFY(MsgBox::log().at(1).text.contains("LineWidth.ini"));
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::EndDoc).size(), 1);
        // init clears this path with QFile::remove, which does not delete a folder, so the test
        // has to take it away itself.
        QDir(PrintOitaForm::lineWidthPath()).removeRecursively();
    }

    // Two entries print two certificates, each from a page of its own, and one "印刷終了".
    void aichiTwoEntries()
    {
        SharedState& s = SharedState::get();
        // init has set 大分県; the prefecture has to change along with the site.
        s.setKen("愛知県");
        useSite("AV,愛知県,SiteAichiVet,DoctorName=愛知 次郎,DoctorAd=名古屋市東1-1,ClinicName=東家畜診療所");
        // The middle entry names a disease that cannot be printed from this chart. It is reported
        // and skipped, and the third entry still prints, which makes two certificates from three
        // entries.
        s.PrintJobList = {"H7_00010001_1234_0.sxd'第四胃変位'7.4.3", "H7_00010001_1234_0.sxd'乳房炎'7.4.3",
                          "H7_00010001_1234_0.sxd'第四胃変位'7.4.3"};
        auto device = recordPrints();
        PrintAichiForm form;
        form.show();
        QCOMPARE(form.ShosikiLabel->text(), QStringLiteral("書式：愛知県"));
        QCOMPARE(form.height(), TwipGeometry::px(1815));
        form.HidukeGd->setText("R7.5.20");
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        QCOMPARE(MsgBox::log().size(), 2);
        QCOMPARE(MsgBox::log().at(0).text, QStringLiteral("印刷できません。"));   // the second entry
        QCOMPARE(MsgBox::log().at(1).text, QStringLiteral("印刷終了"));
        // Two pages but one EndDoc: the whole job list goes into a single document.
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), 2);
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::EndDoc).size(), 1);
        PRINT_VERIFY(hasFormItem(*device, "山本 一郎", 2, 11, PrintAlign::Left, 17 + 137, 20 + 3));
        QCOMPARE(s.Hand.PrintHiduke, QStringLiteral("R7.5.20"));
    }

    // Print start hands the layout each box as typed under its own name, the veterinarian chosen
    // and ByoCh.
    void optionsHandedToTheLayout()
    {
        // Prints twice from the same form, with button 4 and then button 1. The second print must
        // carry the changed choices, which shows that the options are read from the widgets at
        // each start.
        useSite(OitaClinicB);
        OitaOptionsForm form;
        form.HidukeGd->setText("R7.5.20");
        const QStringList typed = {"4", "2", "1.5", "-2"};
        for (int i = 0; i < 4; ++i)
            form.inpTx[i]->setText(typed.at(i));
        form.DocOp[1]->setChecked(true);
        form.ByoCh->setChecked(true);
        form.CmdGd_Click(4);
        QCOMPARE(form.handed.size(), 1);
        const KarteKenanOitaOptions& got = form.handed.first();
        // Four different values are typed, so two boxes handed over under each other's names would
        // show up here.
        QCOMPARE(QStringList({got.wakuTx, got.keisenTx, got.yokoHoseiTx, got.tateHoseiTx}), typed);
        QCOMPARE(got.docOp, 1);
        QVERIFY(got.byoCh);
        form.DocOp[0]->setChecked(true);
        form.ByoCh->setChecked(false);
        form.CmdGd_Click(1);
        QCOMPARE(form.handed.size(), 2);
        QCOMPARE(form.handed.last().docOp, 0);
        QVERIFY(!form.handed.last().byoCh);
    }
};

NOLVARI_TEST(PrintOitaFormTest)
#include "PrintOitaFormTest.moc"
