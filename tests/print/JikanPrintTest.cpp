/*
 * Checks how visit times read on printed forms, first through the converter functions alone and
 * then on whole certificates. The table test feeds one stored value to the shared converter and to
 * those of single forms, which must all agree. The certificate test opens a chart, drives the
 * print dialog by mouse clicks and searches the text held by a recording device.
 */
#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/JikanText.h"
#include "core/print/mie_saga_okinawa/SagaSinsatuProc.h"
#include "core/print/mie_saga_okinawa/SindansyoMieProc.h"
#include "core/print/oita_aichi/SindansyoOitaProc.h"
#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"
#include "ui/print/tottori_miyazaki/PrintTottoriForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

// Every form prints a time with a two-digit minute: a one-digit minute as the time pickers store
// it gets its leading zero, a two-digit one (the sample's "9:00") prints as stored.
class JikanPrintTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row too, so no row sees globals left by another.
    void init() { TestFixture::resetGlobals(); }

    void everyTimePrinter_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("printed");
        QTest::newRow("picker's 8:05") << "8:5" << "8:05";
        QTest::newRow("picker's 13:00") << "13:0" << "13:00";
        QTest::newRow("two-digit minute") << "9:00" << "9:00";
        QTest::newRow("10:45") << "10:45" << "10:45";
        QTest::newRow("minute 10") << "0:10" << "0:10";
        // There is no minute digit to pad, so the text stays as stored.
        QTest::newRow("hour alone") << "9:" << "9:";
        QTest::newRow("no colon") << "12" << "12";
        QTest::newRow("empty") << "" << "";
    }
    void everyTimePrinter()
    {
        QFETCH(QString, stored);
        QFETCH(QString, printed);
        QCOMPARE(JikanText::printed(stored), printed);
        QCOMPARE(SindansyoTottoriProc::jikanText(stored), printed);
        QCOMPARE(SindansyoMieProc::jikanText(stored), printed);
        QCOMPARE(SindansyoOitaProc::jikanText(stored, QString()), printed);
        // This converter joins a start and an end time. The empty row is skipped because the
        // expected text would be a lone "～".
        if (!stored.isEmpty())
            QCOMPARE(SagaSinsatuProc::jikanText(stored, stored), printed + "～" + printed);
    }

    // The sample's first chart stores "9:00" and "9:30" and the like: the Tottori certificate
    // prints them as stored (never "9:000～"), the Miyazaki one a picker's "8:5" as "8:05".
    void certificatesOfTheSample()
    {
        TempDataRoot root;
        root.useSample();
        openSample(root.path(), QStringLiteral("鳥取県"));
        auto device = recordPrints();
        {
            PrintTottoriForm form;
            form.HidukeGd->setText("R7.5.20");
            QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        }
        QVERIFY2(device->findText("9:00～"), qPrintable(device->texts().join(' ')));
        // ":000" would appear if a zero were added to a minute that already has two digits, "9:00"
        // becoming "9:000".
        for (const QString& text : device->texts())
            QVERIFY2(!text.contains(":000"), qPrintable(text));

        SindansyoChart chart("第四胃変位", "7.4.3");
        chart.exam(0, "7.4.3", "T=39.2 P=84 R=32", "8:5", "9:40", "食欲廃絶");
        chart.write(root.path());
        openSample(root.path(), QStringLiteral("宮崎県"));
        // The same device records both certificates; without clearing it, the search for "8:05"
        // would also cover the Tottori output.
        device->ops.clear();
        PrintMiyazakiForm form;
        form.HidukeGd->setText("R7.5.20");
        // The click lands 6 pixels from the left edge at mid-height, and the next check confirms
        // that it ticked the box.
        QVERIFY(WindowMouse::click(form.PrintCh[0], QPoint(6, form.PrintCh[0]->height() / 2)));   // the OCR form
        QVERIFY(form.PrintCh[0]->isChecked());
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷終了"));
        QVERIFY2(device->findText("8:05"), qPrintable(device->texts().join(' ')));
    }
};

NOLVARI_TEST(JikanPrintTest)
#include "JikanPrintTest.moc"
