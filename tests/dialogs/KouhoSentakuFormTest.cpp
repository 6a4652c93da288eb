/*
 * Checks two candidate pickers, KeiroForm and TokutyoForm, against the shared hand-over fields and
 * the CP932 list files under set/. Tests that need existing candidates write them into a temporary
 * root before building the form, so that its list is filled from them, and then drive it through
 * CmdGd_Click. Button 1 takes the text, 2 deletes the selected entry, 0 closes and 3 hands back an
 * empty text.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/KeiroForm.h"
#include "ui/dialogs/TokutyoForm.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

class KouhoSentakuFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void okAddsANewCandidate()
    {
        TempDataRoot root;
        root.write("set/Keiro.ini", {"黒", "白黒"});
        SharedState::get().Hand.KeiroOut = "黒";
        KeiroForm form;
        QCOMPARE(form.inpTx->text(), QStringLiteral("黒"));
        QCOMPARE(form.List1->count(), 2);
        // Plain blanks around the text are cut, so " 白黒 " matches the stored entry and the list
        // stays at two lines.
        form.inpTx->setText(" 白黒 ");
        form.CmdGd_Click(1);
        QCOMPARE(SharedState::get().Hand.KeiroOut, QStringLiteral("白黒"));
        QCOMPARE(TestFixture::readCp932(root.file("set/Keiro.ini")), (QStringList{"黒", "白黒"}));
        KeiroForm again;
        again.inpTx->setText("褐");
        again.CmdGd_Click(1);
        QCOMPARE(TestFixture::readCp932(root.file("set/Keiro.ini")), (QStringList{"黒", "白黒", "褐"}));
        KeiroForm wide;
        // The leading full-width blank is kept and only the plain one behind is cut, so this
        // becomes a new candidate beside 黒.
        wide.inpTx->setText("　黒 ");
        wide.CmdGd_Click(1);
        QCOMPARE(SharedState::get().Hand.KeiroOut, QStringLiteral("　黒"));
        QCOMPARE(TestFixture::readCp932(root.file("set/Keiro.ini")).last(), QStringLiteral("　黒"));
        KeiroForm empty;
        empty.inpTx->clear();
        empty.CmdGd_Click(1);
        QCOMPARE(SharedState::get().Hand.KeiroOut, QString());
        // The empty text adds a line too: after 黒, 白黒, 褐 and the one with the full-width blank it
        // is the fifth.
        QCOMPARE(TestFixture::readCp932(root.file("set/Keiro.ini")).size(), 5);
    }

    void quotesRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("apostrophe") << "白'斑" << " ' は使用できません。";
        QTest::newRow("typographic apostrophe") << "白’斑" << " ’ は使用できません。";
    }
    void quotesRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        TempDataRoot root;
        SharedState::get().Hand.TokutyoOut = "前";
        TokutyoForm form;
        form.inpTx->setText(text);
        form.CmdGd_Click(1);
        // The refusal comes before anything is stored: the old value stays, the form is not
        // finished and the list file is not even created.
        QCOMPARE(MsgBox::log().last().text, message);
        QCOMPARE(SharedState::get().Hand.TokutyoOut, QStringLiteral("前"));
        QCOMPARE(form.result(), 0);
        QVERIFY(!QFile::exists(root.path() + "/set/Tokutyo.ini"));
    }

    void deleteCloseAndRemoveCandidate()
    {
        TempDataRoot root;
        root.write("set/Tokutyo.ini", {"白斑", "角なし"});
        SharedState::get().Hand.TokutyoOut = "白斑";
        TokutyoForm form;
        form.CmdGd_Click(2); // nothing selected
        QCOMPARE(TestFixture::readCp932(root.file("set/Tokutyo.ini")).size(), 2);
        form.List1->item(1)->setSelected(true);
        form.CmdGd_Click(2);
        QCOMPARE(TestFixture::readCp932(root.file("set/Tokutyo.ini")), (QStringList{"白斑"}));
        form.CmdGd_Click(0);
        QCOMPARE(SharedState::get().Hand.TokutyoOut, QStringLiteral("白斑"));
        TokutyoForm other;
        other.CmdGd_Click(3);
        QCOMPARE(SharedState::get().Hand.TokutyoOut, QString());
    }
};

NOLVARI_TEST(KouhoSentakuFormTest)
#include "KouhoSentakuFormTest.moc"
