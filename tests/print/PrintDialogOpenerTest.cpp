#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "TextFit.h"

#include "core/attorney/IninjyoOitaPrintProc.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/notices/TuchiLayout.h"

#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/print/PrintDialogOpener.h"
#include "ui/print/SindansyoSyurui.h"
#include "ui/print/common/SindansyoPrintDialog.h"

#include <QDialog>
#include <QtTest>
#include <memory>

// The chart editor's print command opens the certificate dialog of the installation's prefecture
// as the prefecture's row of the certificate kinds says.
class PrintDialogOpenerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // Every row of the table, and a prefecture without one.
    void opensThePrefecturesDialog_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("message");
        for (const SindansyoSyurui& syurui : SindansyoSyurui::table()) {
            const QString name = KenInfo::name(syurui.ken);
            using Editor = SindansyoSyurui::Editor;
            QTest::newRow(qPrintable(name))
                << name << (syurui.editor == Editor::Opens ? QString::fromLatin1(syurui.dialogName) : QString())
                << (syurui.editor == Editor::Refuses ? QStringLiteral("印刷できません。お問い合わせください。") : QString());
        }
        QTest::newRow("北海道") << "北海道" << "" << "";
    }
    void opensThePrefecturesDialog()
    {
        QFETCH(QString, ken);
        QFETCH(QString, dialog);
        QFETCH(QString, message);
        TempDataRoot root;
        root.useSample();
        SharedState::get().setKen(ken);
        QString opened;
        ModalHost::setHandler([&opened](QDialog& d) {
            opened = d.objectName();
            return 0;
        });
        PrintDialogOpener::open(nullptr);
        QCOMPARE(opened, dialog);
        QCOMPARE(MsgBox::log().isEmpty() ? QString() : MsgBox::log().last().text, message);
    }

    // A known prefecture has one row at most (a second would never open); a row without a
    // dialog is a refusal.
    void everyPrefectureOnce()
    {
        QList<Ken> seen;
        for (const SindansyoSyurui& syurui : SindansyoSyurui::table()) {
            QVERIFY2(!seen.contains(syurui.ken), qPrintable(KenInfo::name(syurui.ken)));
            QVERIFY(!KenInfo::name(syurui.ken).isEmpty());
            seen.append(syurui.ken);
            QCOMPARE(!syurui.dialogName, !syurui.dialog);
            if (!syurui.dialog)
                QCOMPARE(syurui.editor, SindansyoSyurui::Editor::Refuses);
        }
    }

    // The tables of departures of doc/printing.md are what the layouts of every kind of certificate declare
    // (with the 大分県 power of attorney and the 鹿児島県 notification book, lists that no kind
    // prints), row for row and word for word: a row of a new kind's layout missing from the page
    // fails, as a row the page keeps after the code stopped moving the value does.
    void departuresAreThePrintingPageTables()
    {
        QList<PrintDeparture> departures = IninjyoOitaPrintProc::departures() + TuchiLayout::departures();
        for (const SindansyoSyurui& syurui : SindansyoSyurui::table())
            departures += syurui.departures();
        const QString faults = departureTableFaults(departures);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // Every caption of the dialogs shows whole; the Oita dialog also with the veterinarians of
    // its SiteOitaClinicB site. A dialog's object name is its class's, which names its row.
    void captionsShowWhole_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("dialog");
        for (const SindansyoSyurui& syurui : SindansyoSyurui::table()) {
            if (syurui.dialog)
                QTest::newRow(syurui.dialogName) << KenInfo::name(syurui.ken) << QString() << syurui.dialogName;
        }
        QTest::newRow("PrintOitaForm SiteOitaClinicB") << "大分県" << "OB,大分県,SiteOitaClinicB" << "PrintOitaForm";
    }
    void captionsShowWhole()
    {
        QFETCH(QString, ken);
        QFETCH(QString, site);
        QFETCH(QString, dialog);
        TempDataRoot root;
        SharedState::get().Hand.PrintHiduke = "R7.12.28";
        if (!site.isEmpty())
            SharedState::get().Site = SiteProfile::parseRow(site);
        const std::unique_ptr<SindansyoPrintDialog> form = SindansyoSyurui::of(KenInfo::fromName(ken))->dialog(nullptr);
        QCOMPARE(form->objectName(), dialog);
        form->show();
        QCOMPARE(TextFit::clipped(form.get()), QStringList());
    }
};

NOLVARI_TEST(PrintDialogOpenerTest)
#include "PrintDialogOpenerTest.moc"
