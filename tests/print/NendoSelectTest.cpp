#include "PrintFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/NendoForm.h"
#include "ui/print/ibaraki/PrintIbaragi.h"
#include "ui/print/mie_saga_okinawa/PrintMieForm.h"
#include "ui/print/mie_saga_okinawa/PrintOkinawa.h"
#include "ui/print/mie_saga_okinawa/PrintSagaForm.h"
#include "ui/print/oita_aichi/PrintAichiForm.h"
#include "ui/print/oita_aichi/PrintOita.h"
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"
#include "ui/print/tottori_miyazaki/PrintTottoriForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

struct Dialog
{
    const char* kenName;
    std::function<std::unique_ptr<SindansyoPrintDialog>()> make;
};

template <typename T>
std::unique_ptr<SindansyoPrintDialog> make()
{
    return std::make_unique<T>();
}

const QList<Dialog>& dialogs()
{
    static const QList<Dialog> all{{"鳥取県", make<PrintTottoriForm>}, {"宮崎県", make<PrintMiyazakiForm>},
                                   {"大分県", make<PrintOita>},        {"愛知県", make<PrintAichiForm>},
                                   {"三重県", make<PrintMieForm>},     {"佐賀県", make<PrintSagaForm>},
                                   {"沖縄県", make<PrintOkinawa>},     {"茨城県", make<PrintIbaragi>}};
    return all;
}

} // namespace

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

    void yearPickedByClick_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < dialogs().size(); ++i)
            QTest::newRow(dialogs().at(i).kenName) << i;
    }
    void yearPickedByClick()
    {
        QFETCH(int, index);
        openSample(root, QString::fromUtf8(dialogs().at(index).kenName));
        SharedState::get().Hand.PrintNendo = QStringLiteral("5");
        const std::unique_ptr<SindansyoPrintDialog> form = dialogs().at(index).make();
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
