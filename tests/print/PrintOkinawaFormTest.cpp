/*
 * Tests the print dialog for 沖縄県 in two runs, one print from refusal to finish and one opening
 * without settings files. The first fills the form, starts the print and reads the recording
 * device and the message log; the second looks at what the constructor reports and leaves in
 * SharedState. Both rely on init for clean shared state and an opened sample.
 */
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/print/mie_saga_okinawa/PrintOkinawaForm.h"

#include <QLabel>
#include <QtTest>

class PrintOkinawaFormTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Set once and then only read; init opens this same copy again before each test.
    QString root;

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    void init()
    {
        TestFixture::resetGlobals();
        openSample(root, QStringLiteral("沖縄県"));
    }

    // The heading names the form; the data year shows; print start prints the job list
    // into one document and says so.
    void printStart()
    {
        auto device = recordPrints();
        PrintOkinawaForm form;
        form.show();
        QCOMPARE(form.ShosikiLabel->text(), QStringLiteral("書式：沖縄県"));
        QCOMPARE(form.NenDoGd->text(), QStringLiteral("7"));
        QVERIFY(MsgBox::log().isEmpty());
        // Tried without a date first. The refusal leaves the form usable, so the same dialog
        // prints once the date is filled in.
        form.CmdGd_Click(1);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("カルテの日付を入力してください。"));
        QVERIFY(device->ops.isEmpty());
        form.HidukeGd->setText("R7.5.20");
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷終了"));
        QCOMPARE(device->orientation(), PrintDevice::Orientation::Landscape);
        PRINT_VERIFY(hasItem(*device, "山本 一郎", 1, 12, PrintAlign::Centre, 119, 29));
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::EndDoc).size(), 1);
    }

    // Missing settings files are named; their values are empty and the window opens.
    void missingSettingsFiles()
    {
        // Takes the place of the sample opened by init. It has to come before the form, whose
        // constructor already reads the settings and logs the message.
        TempDataRoot empty;
        // Planted so that the empty DoctorAd checked below shows an old address is cleared and not
        // carried into a print.
        SharedState::get().DoctorInfo = {"古い住所", "古い名前", "9999"};
        PrintOkinawaForm form;
        QCOMPARE(MsgBox::log().size(), 1);
        const QString text = MsgBox::log().last().text;
        QVERIFY2(text.contains("DocAd.ini") && text.contains("octorname.ini", Qt::CaseInsensitive), qPrintable(text));
        QCOMPARE(SharedState::get().DoctorInfo.DoctorAd, QString());
        form.show();
        QVERIFY(form.isVisible());
    }
};

NOLVARI_TEST(PrintOkinawaFormTest)
#include "PrintOkinawaFormTest.moc"
