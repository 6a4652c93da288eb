#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"

#include "ui/chart/NewInputForm.h"
#include "ui/chart/SinsatuWaku.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/dialogs/NenGappiForm.h"

#include <QLabel>
#include <QtTest>

// The chart editor's dates corrected through the date picker, clicked as a person clicks.
class EditorDatePickTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // Correcting the date 7.4.6 of an examination in Reiwa 8: the picker stands on 7.4.6, and a
    // click on the month and the day stores 7.5.7, not a date of this year.
    void examinationDateCorrectedFromItsOwnYear()
    {
        TempDataRoot root;
        SharedState::get().setKen(QStringLiteral("鳥取県"));
        KarteFixture::writeEditorChart(root, {KarteFixture::block("乳房炎", "7.4.6")});
        KarteFixture::openExisting("乳房炎", "7.4.6");
        SharedState::get().TodayDate = QStringLiteral("2026/5/7");
        QString opened;
        ModalHost::setHandler([&opened](QDialog& dialog) {
            auto* picker = qobject_cast<NenGappiForm*>(&dialog);
            if (!picker)
                return 0;
            opened = picker->HidukeGd->text();
            for (const QString& name : {QStringLiteral("Digit2_5"), QStringLiteral("Digit3_0"), QStringLiteral("Digit4_7")})
                WindowMouse::click(picker->findChild<QLabel*>(name));
            WindowMouse::click(picker->Label1->at(1));
            return picker->result();
        });
        NewInputForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        SinsatuWaku* exam = form.InputWaku.at(0);
        QCOMPARE(exam->Hyoji_DayGd->text(), QStringLiteral("7.4.6"));
        QVERIFY(WindowMouse::click(exam->SinsatuDayGd));
        QCOMPARE(opened, QStringLiteral("R7.4.6"));
        QCOMPARE(exam->Hyoji_DayGd->text(), QStringLiteral("7.5.7"));
    }
};

NOLVARI_TEST(EditorDatePickTest)
#include "EditorDatePickTest.moc"
