#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/Ken.h"
#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/NendoForm.h"
#include "ui/print/SindansyoSyurui.h"
#include "ui/print/mie_saga_okinawa/PrintSagaForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

// "[年度]" in every certificate dialog opens the year picker, which starts from the year shown
// and hands the typed year back to the dialog's year label; the next print start uses it.
class NendoSelectTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString root;

private slots:
    void initTestCase() { root = TestFixture::copySample(dir.path()); }
    void init() { TestFixture::resetGlobals(); }

    // Every certificate dialog of the table.
    void yearPickedByClick_data()
    {
        QTest::addColumn<int>("row");
        const QList<SindansyoSyurui>& table = SindansyoSyurui::table();
        for (int i = 0; i < table.size(); ++i) {
            if (table.at(i).dialog)
                QTest::newRow(qPrintable(KenInfo::name(table.at(i).ken))) << i;
        }
    }
    void yearPickedByClick()
    {
        QFETCH(int, row);
        const SindansyoSyurui& syurui = SindansyoSyurui::table().at(row);
        openSample(root, KenInfo::name(syurui.ken));
        SharedState::get().Hand.PrintNendo = QStringLiteral("5");
        const std::unique_ptr<SindansyoPrintDialog> form = syurui.dialog(nullptr);
        QString shownInPicker = QStringLiteral("(not opened)");
        const ModalHost::Handler type = typeNendo(QStringLiteral("6"));
        ModalHost::setHandler([&](QDialog& dialog) {
            if (auto* picker = qobject_cast<NendoForm*>(&dialog))
                shownInPicker = picker->inpTx->text();
            return type(dialog);
        });
        QVERIFY(WindowMouse::click(form->CmdGd->at(3)));
        QCOMPARE(shownInPicker, QStringLiteral("5"));
        QCOMPARE(form->NenDoGd->text(), QStringLiteral("6"));
        QCOMPARE(SharedState::get().Hand.PrintNendo, QStringLiteral("6"));
    }

    // The Saga dialog shows no year of its own: print start asks for one until "[年度]" gave it.
    void sagaPrintsOnceTheYearIsPicked()
    {
        openSample(root, QStringLiteral("佐賀県"));
        PrintSagaForm form;
        form.HidukeGd->setText(QStringLiteral("R7.5.20"));
        auto device = recordPrints();
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("カルテの年度を入力してください。"));
        QVERIFY(device->ops.isEmpty());
        ModalHost::setHandler(typeNendo(QStringLiteral("7")));
        QVERIFY(WindowMouse::click(form.CmdGd->at(3)));
        QCOMPARE(form.NenDoGd->text(), QStringLiteral("7"));
        QVERIFY(WindowMouse::click(form.CmdGd->at(1)));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷終了"));
        QVERIFY(!device->ops.isEmpty());
    }
};

NOLVARI_TEST(NendoSelectTest)
#include "NendoSelectTest.moc"
