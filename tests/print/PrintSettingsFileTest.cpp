#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/print/ibaraki/PrintIbarakiForm.h"
#include "ui/print/oita_aichi/PrintOitaForm.h"
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The settings files the certificate dialogs keep for themselves: the OCR thickness (宮崎県), the
// line widths (大分県) and the premium-expiry date (SiteOkayamaFarm).
class PrintSettingsFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString root;

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    void init() { TestFixture::resetGlobals(); }

    // A file that does not decode is named with its line when the dialog opens, and neither the
    // print nor "閉る" writes over it; the message after them says why.
    void unreadableFileIsKept_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("site");
        QTest::newRow("OCRWidth.ini") << "宮崎県" << "";
        QTest::newRow("LineWidth.ini") << "大分県"
                                       << "OB,大分県,SiteOitaClinicB,DoctorName1=大分　一郎,DoctorAd1=大分市東1-1";
        QTest::newRow("KakekinManryo.ini") << "茨城県" << "OKF,茨城県,SiteOkayamaFarm,DoctorName=岡 次郎";
    }
    void unreadableFileIsKept()
    {
        QFETCH(QString, ken);
        QFETCH(QString, site);
        openSample(root, ken);
        SharedState& s = SharedState::get();
        s.Site = SiteProfile::parseRow(site);
        s.SiteRows = {s.Site};
        s.SiteKey = s.Site.key;
        const QString file = QTest::currentDataTag();
        const QString path = root + "/set/" + file;
        const QByteArray bad("1\r\nab\x80\r\n");
        TestFixture::writeBytes(path, bad);
        auto device = recordPrints();

        std::unique_ptr<SindansyoPrintDialog> form;
        if (ken == "宮崎県")
            form = std::make_unique<PrintMiyazakiForm>();
        else if (ken == "大分県")
            form = std::make_unique<PrintOitaForm>();
        else
            form = std::make_unique<PrintIbarakiForm>();
        QCOMPARE(MsgBox::log().size(), 1);
        const QString said = MsgBox::log().at(0).text;
        QVERIFY2(said.contains("set/" + file + "（2 行目"), qPrintable(said));
        QVERIFY(WindowMouse::showWindow(form.get()));
        form->HidukeGd->setText("R7.5.20");
        QVERIFY(WindowMouse::click(form->CmdGd->at(1)));
        QVERIFY(WindowMouse::click(form->CmdGd->at(0)));
        QCOMPARE(TestFixture::readBytes(path), bad);
        QVERIFY2(MsgBox::log().last().text.contains("set/" + file + "（"), qPrintable(MsgBox::log().last().text));
        QFile::remove(path);
    }
};

NOLVARI_TEST(PrintSettingsFileTest)
#include "PrintSettingsFileTest.moc"
