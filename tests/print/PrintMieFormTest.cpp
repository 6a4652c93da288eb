/*
 * Drives the print dialog for 三重県 through its own widgets and checks which choices survive to the
 * next opening and what reaches the printer. A print goes to the recording device from
 * recordPrints and messages go to MsgBox::log, so the tests read both back after acting on the
 * form. Choices travel from the widgets into SharedState when a print starts, and the next dialog
 * built reads them from there. The tests therefore depend on init resetting that shared state
 * before each of them. The last two tests swap the data folder to see how the constructor copes
 * with absent or short settings files.
 */
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "TextFit.h"
#include "WindowMouse.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/print/mie_saga_okinawa/PrintMieForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

class PrintMieFormTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Filled once by initTestCase and reopened by init. The copy lies inside dir, which deletes
    // its folder when the test object goes.
    QString root;

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    // Qt Test calls this before each test function. The tests count messages from zero and expect
    // a first opening, so state left by an earlier test would break them.
    void init()
    {
        TestFixture::resetGlobals();
        openSample(root, QStringLiteral("三重県"));
    }

    // The first opening of a run: B4, the breed disabled with ホルスタイン種 chosen, the boxes
    // unticked, no date; every caption shows whole.
    void firstOpening()
    {
        PrintMieForm form;
        form.show();
        // SizeOp[0] is A4 and SizeOp[1] is B4; the paper checks in optionsKeptByPrintStart show
        // which is which.
        QVERIFY(form.SizeOp[1]->isChecked());
        QVERIFY(!form.SizeOp[0]->isChecked());
        QVERIFY(!form.Frame2->isEnabled());
        QVERIFY(form.HinsyuOp[0]->isChecked());
        QVERIFY(!form.YousiCh->isChecked() && !form.KaiCh->isChecked() && !form.DocCh->isChecked());
        QCOMPARE(form.HidukeGd->text(), QString());
        QCOMPARE(form.ShosikiLabel->text(), QStringLiteral("書式：三重県"));
        QVERIFY(MsgBox::log().isEmpty());
        QCOMPARE(TextFit::clipped(&form), QStringList());
        // A disabled radio button ignores the mouse, so the click on HinsyuOp[4] can work only
        // because choosing A4 has enabled Frame2 first.
        QVERIFY(WindowMouse::click(form.SizeOp[0]));
        QVERIFY(form.Frame2->isEnabled());
        QVERIFY(WindowMouse::click(form.HinsyuOp[4]));
        QVERIFY(form.HinsyuOp[4]->isChecked());
    }

    // The options come back after a print start that passed its checks, not after "閉る"; on A4
    // "空欄" prints no breed but is kept; on B4 the breed is not stored.
    void optionsKeptByPrintStart()
    {
        // Declared outside the inner block so that the recording can still be read once the dialog
        // is gone.
        auto device = recordPrints();
        {
            PrintMieForm form;
            form.show();
            QVERIFY(WindowMouse::click(form.SizeOp[0]));
            QVERIFY(WindowMouse::click(form.HinsyuOp[4]));
            QVERIFY(WindowMouse::click(form.KaiCh));
            QVERIFY(WindowMouse::click(form.DocCh));
            form.CmdGd_Click(1);                                   // no date: refused, nothing kept
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("カルテの日付を入力してください。"));
            // The stored size is not the SizeOp index: 0 stands for B4, the size of a first
            // opening and the value found again after the B4 print below. A4 was chosen here, so a
            // 0 shows that the refused start stored nothing.
            QCOMPARE(SharedState::get().MieSizeOpKioku, 0);
            form.HidukeGd->setText("R7.5.20");
            QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷終了"));
            QVERIFY(WindowMouse::click(form.YousiCh));              // then closed: not kept
            QVERIFY(WindowMouse::click(form.CmdGd->at(0)));
        }
        QCOMPARE(device->paper(), PrintDevice::Paper::A4);
        QVERIFY(!device->findText("ホルスタイン種"));
        PRINT_VERIFY(hasItem(*device, "山本 一郎", 1, 10.5, PrintAlign::Left, 139.5, 41));
        PrintMieForm again;
        QVERIFY(again.SizeOp[0]->isChecked());
        QVERIFY(again.Frame2->isEnabled());
        QVERIFY(again.HinsyuOp[4]->isChecked());
        QVERIFY(again.KaiCh->isChecked() && again.DocCh->isChecked() && !again.YousiCh->isChecked());
        // Unlike the size, the breed is stored as its index in HinsyuOp.
        QCOMPARE(SharedState::get().MieHinsyuOpKioku, 4);
        again.SizeOp[1]->setChecked(true);
        again.HinsyuOp[2]->setChecked(true);
        // No date is typed into this second dialog, yet the print goes through: the date of the
        // first print has carried over.
        again.CmdGd_Click(1);
        QCOMPARE(SharedState::get().MieSizeOpKioku, 0);
        QCOMPARE(SharedState::get().MieHinsyuOpKioku, 4);
        QCOMPARE(device->paper(), PrintDevice::Paper::JisB4);
        QVERIFY(!device->findText("黒毛和種"));
    }

    // The breed chosen on A4 prints.
    void breedOnA4()
    {
        auto device = recordPrints();
        PrintMieForm form;
        form.SizeOp[0]->setChecked(true);
        form.HinsyuOp[2]->setChecked(true);
        form.HidukeGd->setText("R7.5.20");
        form.CmdGd_Click(1);
        PRINT_VERIFY(hasItem(*device, "黒毛和種", 1, 9.5, PrintAlign::Left, 105, 53.5));
    }

    // Missing settings files are named in one message; their values are empty and the window
    // opens all the same.
    void missingSettingsFiles()
    {
        TempDataRoot empty;
        // Old values are planted so that the empty strings checked below prove the constructor
        // cleared them, not that they were empty before.
        SharedState::get().DoctorInfo = {"古い住所", "古い名前", "9999"};
        PrintMieForm form;
        QCOMPARE(MsgBox::log().size(), 1);
        const QString text = MsgBox::log().last().text;
        QVERIFY2(text.contains("DocAd.ini") && text.contains("NameCode.ini"), qPrintable(text));
        QVERIFY2(text.contains("octorname.ini", Qt::CaseInsensitive), qPrintable(text));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        QCOMPARE(SharedState::get().DoctorInfo.DoctorName, QString());
        QCOMPARE(SharedState::get().DoctorInfo.DoctorAd, QString());
        form.show();
        QVERIFY(form.isVisible());
    }

    // A DoctorName.ini with one line only: the name is taken from it, the missing code becomes
    // empty, and the file is still named in a message.
    void shortDoctorFile()
    {
        TempDataRoot other;
        other.useSample();
        TestFixture::writeCp932(other.file("set/DoctorName.ini"), {"佐藤 誠"});
        PrintMieForm form;
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY(MsgBox::log().last().text.contains("DoctorName.ini"));
        QCOMPARE(SharedState::get().DoctorInfo.DoctorName, QStringLiteral("佐藤 誠"));
        QCOMPARE(SharedState::get().DoctorInfo.DoctorCode, QString());
    }
};

// The moc include below has to stay, because Q_OBJECT is used in a .cpp file and the class would
// not link without its generated code.
NOLVARI_TEST(PrintMieFormTest)
#include "PrintMieFormTest.moc"
