/*
 * Exercises templates, which are chart blocks saved as .hxd files: registering, loading,
 * repricing, deleting and renaming. Rules on the files are checked through HinagataFile, the rest
 * through clicks on HinagataForm. A test sets HinagataMode in the shared HandOver before it builds
 * the form, since the mode decides the button texts and what button 1 does: 0 registers, 1 loads,
 * 2 updates prices. Afterwards it looks at the messages, at whether the form is still open, and at
 * the files, often byte for byte, to see that a refusal changed nothing.
 */
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/chart/KarteBlock.h"
#include "core/common/SharedState.h"
#include "core/dialogs/HinagataFile.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/HinagataForm.h"
#include "ui/dialogs/KouhoListFile.h"
#include "ui/dialogs/TourokuNameForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

// The class of a template is the number before the first hyphen of the code in its first line. In
// the form, class n belongs to the radio button BunruiOp[n - 1], so class 7 is index 6.
class HinagataFormTest : public QObject
{
    Q_OBJECT

    static HandOver& hand() { return SharedState::get().Hand; }

    // Builds a whole block of 224 lines with the name and code in row 0 and one further cell in
    // row 5. Tests call it again with the same arguments to get the expected file content.
    static QStringList block(const QString& name, const QString& code)
    {
        KarteBlock b;
        b.setCell(0, 2, name);
        b.setCell(0, 3, code);
        b.setCell(5, 4, name + "の薬");
        return b.lines();
    }

    // Class 7: 乳房炎 and 乳頭炎 and a damaged file; class 6: 子宮炎; no class: 不明.
    static void writeTemplates(const TempDataRoot& root)
    {
        root.write("set/乳房炎.hxd", block("乳房炎", "7-1-1"));
        root.write("set/乳頭炎.hxd", block("乳頭炎", "7-2-0"));
        root.write("set/子宮炎.hxd", block("子宮炎", "6-5-1"));
        // Without a hyphen the code gives no class, so this file exists but is listed under none.
        root.write("set/不明.hxd", block("不明", "7"));
        // Cut to 100 lines it keeps its first line, so it is listed under class 7 and is refused
        // only when it is read.
        root.write("set/短い.hxd", block("短い", "7-3-1").mid(0, 100));
    }


    // The list has to show the right class already. A failed QVERIFY returns from this helper
    // alone: the test is marked as failed, but its next lines still run.
    static void clickEntry(HinagataForm& form, const QString& name)
    {
        QVERIFY(WindowMouse::clickItem(form.List1, name));
    }

    // Has to run before the form is built, which takes its title, class and name from these
    // fields.
    static void startRegister(const QString& name, const QString& code)
    {
        hand().HinagataMode = 0;
        hand().HinagataNameIn = name;
        hand().HinagataCodeIn = code;
        hand().HinagataKarteLines = block(name, code);
    }

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void fileRules()
    {
        TempDataRoot root;
        writeTemplates(root);
        // Listing looks at the class alone, so the damaged file appears here although read()
        // refuses it below.
        QCOMPARE(HinagataFile::list(7), (QStringList{"乳房炎", "乳頭炎", "短い"}));
        QCOMPARE(HinagataFile::bunrui(block("x", "12-1-0").first()), 12);
        QCOMPARE(HinagataFile::bunrui(block("x", "12").first()), -1);
        QStringList lines;
        QString error;
        QVERIFY(HinagataFile::read("乳房炎", lines, &error));
        QCOMPARE(lines, block("乳房炎", "7-1-1"));
        QVERIFY(!HinagataFile::read("短い", lines, &error));
        QVERIFY(error.contains("短い.hxd"));
        QStringList broken = block("x", "7-1-1");
        broken[10] += "extra'";
        QVERIFY(!HinagataFile::check(broken));
    }

    void registerNewName()
    {
        TempDataRoot root;
        writeTemplates(root);
        startRegister("乳房炎_肺炎", "7-1-1");
        HinagataForm form;
        QCOMPARE(form.TitleGd->text(), QStringLiteral("雛形登録"));
        QCOMPARE(form.CmdGd->at(1)->text(), QStringLiteral("登録実行"));
        // Nothing was clicked: the class was chosen from the code 7-1-1.
        QVERIFY(form.BunruiOp[6]->isChecked());
        QCOMPARE(KouhoListFile::items(form.List1), (QStringList{"乳房炎", "乳頭炎", "短い"}));
        QCOMPARE(form.NameGd->text(), QStringLiteral("乳房炎_肺炎"));
        WindowMouse::click(form.CmdGd->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("登録しました。"));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("雛形登録"));
        // The mode left at 0 tells the caller that the registration was done. Cancelling would
        // leave -1.
        QCOMPARE(hand().HinagataMode, 0);
        QCOMPARE(TestFixture::readCp932(HinagataFile::path("乳房炎_肺炎")), block("乳房炎_肺炎", "7-1-1"));
    }

    // A name that exists in any class is overwritten only after the question.
    void registerOverExistingFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("same class") << "乳房炎" << "7-1-1";
        // The new block is class 7 and the stored file class 6. The file name has no class in it,
        // so the two collide even though the list of class 7 does not show the old one.
        QTest::newRow("other class") << "子宮炎" << "7-1-1";
        QTest::newRow("no class listed") << "不明" << "7";
    }
    void registerOverExistingFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        TempDataRoot root;
        writeTemplates(root);
        // The raw bytes are kept so that the cancelled attempt can be compared exactly.
        const QByteArray before = TestFixture::readBytes(HinagataFile::path(name));
        startRegister(name, code);
        hand().HinagataKarteLines[5] = block("新しい", code).at(5);
        // Cancel must leave the file as it was and the form open, so that the same form can try
        // again below.
        MsgBox::setResponder([](const MsgBox::Call&) { return MsgBox::Cancel; });
        HinagataForm form;
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("この名前は既に登録されています。上書きしますか？"));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("雛形登録"));
        QVERIFY(form.isVisible());
        QCOMPARE(TestFixture::readBytes(HinagataFile::path(name)), before);
        // The question's default answer lets the overwriting go on, and the file then holds the
        // block from HandOver.
        MsgBox::setResponder([](const MsgBox::Call& call) { return MsgBox::defaultAnswer(call.buttons); });
        WindowMouse::click(form.CmdGd->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(TestFixture::readCp932(HinagataFile::path(name)), hand().HinagataKarteLines);
    }

    void registerRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("message");
        // The name becomes a file name, and Windows allows neither "/" nor "|" in one.
        QTest::newRow("slash in the disease name") << "乳房炎/肺炎" << 224 << "使用できない文字が含まれています。";
        QTest::newRow("bar") << "乳房炎|肺炎" << 224 << "使用できない文字が含まれています。";
        // The name is valid here, so the missing line alone causes the refusal.
        QTest::newRow("short block") << "乳房炎_肺炎" << 223 << "雛形として登録できません（223行です（224行のはずです））。";
    }
    void registerRefusals()
    {
        QFETCH(QString, name);
        QFETCH(int, lineCount);
        QFETCH(QString, message);
        TempDataRoot root;
        startRegister(name, "7-1-1");
        // With 224 the block stays whole; with 223 it loses its last line.
        hand().HinagataKarteLines = hand().HinagataKarteLines.mid(0, lineCount);
        HinagataForm form;
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(MsgBox::log().last().text, message);
        QVERIFY(form.isVisible());
        // The root starts without templates, so a refused registration must not leave even a
        // partial file.
        QVERIFY(HinagataFile::fileNames().isEmpty());
    }

    void load()
    {
        TempDataRoot root;
        writeTemplates(root);
        hand().HinagataMode = 1;
        hand().HinagataNameIn.clear();
        HinagataForm form;
        QCOMPARE(form.CmdGd->at(1)->text(), QStringLiteral("読込実行"));
        // Button 2 changes the name to register, which has no use while loading.
        QVERIFY(form.CmdGd->at(2)->isHidden());
        // With no name handed in, the form starts on class 1, where no template is listed.
        QVERIFY(form.BunruiOp[0]->isChecked());
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("一覧から選択してください。"));
        WindowMouse::click(form.BunruiOp[6]);
        clickEntry(form, "短い");
        WindowMouse::click(form.CmdGd->at(1));
        QVERIFY(MsgBox::log().last().text.contains("短い.hxd"));
        QVERIFY(form.isVisible());
        // The refused file keeps its 100 lines, so loading does not pad it to a full block.
        QCOMPARE(TestFixture::readCp932(HinagataFile::path("短い")).size(), 100);
        clickEntry(form, "乳頭炎");
        QCOMPARE(form.NameGd->text(), QStringLiteral("乳頭炎"));
        WindowMouse::click(form.CmdGd->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().HinagataMode, 1);
        // The loaded block goes back through the same HandOver field that carries the block in
        // when registering.
        QCOMPARE(hand().HinagataKarteLines, block("乳頭炎", "7-2-0"));
    }

    // Mode 2: only the price of the drug lines changes; a missing drug is named and keeps its price.
    void reprice()
    {
        TempDataRoot root;
        writeTemplates(root);
        // Makes ビー another name for 薬B, so the drug in row 6 is found in the price table although
        // its own name is not there.
        root.write("set/TourokuNameC.ini", {"注'薬B：10mL1V'ビー"});
        SharedState::get().Tables.YakkaCodeTable = {"注や'薬A'100g'*'120''10'g", "注や'薬B'10mL1V'*'50''1'本", ""};
        KarteBlock b;
        b.setCell(0, 2, "乳房炎");
        b.setCell(0, 3, "7-1-1");
        // The amount 20g per dose, the quantity 3 and the table price of 120 per 10g give 120 × 2
        // × 3 = 720, which replaces the 100.
        const QStringList a{"調剤要", "薬A", "100g(処方単位:20g)", "3", "100", "10", "12", "10･12･0･0"};
        // Found as 薬B at 50 for 1本, the quantity 2 gives 100 in place of 90.
        const QStringList bee{"注射", "ビー", "", "2", "90"};
        const QStringList z{"経口", "薬Z", "", "1", "7"};
        // A treatment, not a drug: it keeps its values and, unlike 薬Z, causes no message.
        const QStringList code{"処置", "創傷処置", "", "", "", "30", "36"};
        const QList<QPair<int, QStringList>> rows{{5, a}, {6, bee}, {27, z}, {28, code}};
        // Fields start at column 3, so field 4, the price, lands in column 7.
        for (const auto& [row, fields] : rows)
            for (int f = 0; f < fields.size(); ++f)
                b.setCell(row, 3 + f, fields.at(f));
        QStringList lines = b.lines();
        // Replaces the simple 乳房炎 block that writeTemplates has just stored.
        root.write("set/乳房炎.hxd", lines);
        hand().HinagataMode = 2;
        hand().HinagataNameIn = "乳房炎";
        HinagataForm form;
        QCOMPARE(form.CmdGd->at(1)->text(), QStringLiteral("更新実行"));
        // The template to update is the one named in HandOver, so nothing has to be picked from
        // the list.
        QCOMPARE(form.List1->count(), 0);
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(MsgBox::log().size(), 2);
        QCOMPARE(MsgBox::log().first().text, QStringLiteral("薬Zは今年度の薬品名にありませんので更新できません\n"
                                                            "該当薬品名を入力しなおして更新してください。（他の薬は更新されます）"));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("乳房炎を更新しました。"));
        // Updating leaves the form open, while registering and loading close it.
        QVERIFY(form.isVisible());
        // These two prices are the expected changes. Comparing the whole file also shows that 薬Z,
        // the treatment and the other columns are as before.
        b.setCell(5, 7, "720");
        b.setCell(6, 7, "100");
        QCOMPARE(TestFixture::readCp932(HinagataFile::path("乳房炎")), b.lines());
    }

    // A template that is not a whole chart block is refused and never written back padded.
    void repriceRefusals()
    {
        TempDataRoot root;
        writeTemplates(root);
        hand().HinagataMode = 2;
        hand().HinagataNameIn.clear();
        HinagataForm form;
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("更新する雛形を選択してください。"));
        WindowMouse::click(form.BunruiOp[6]);
        clickEntry(form, "短い");
        const QByteArray before = TestFixture::readBytes(HinagataFile::path("短い"));
        WindowMouse::click(form.CmdGd->at(1));
        QVERIFY(MsgBox::log().last().text.contains("短い.hxd"));
        QCOMPARE(TestFixture::readBytes(HinagataFile::path("短い")), before);
        // A name without a file is treated like no selection, and the update must not create a
        // file for it.
        form.NameGd->setText("ない名前");
        WindowMouse::click(form.CmdGd->at(1));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("更新する雛形を選択してください。"));
        QVERIFY(!HinagataFile::exists("ない名前"));
    }

    void cancel()
    {
        hand().HinagataMode = 1;
        HinagataForm form;
        WindowMouse::click(form.CmdGd->at(0));
        // -1 is how the caller learns that the form was cancelled.
        QCOMPARE(hand().HinagataMode, -1);
    }

    void sakujyo()
    {
        TempDataRoot root;
        writeTemplates(root);
        hand().HinagataMode = 1;
        HinagataForm form;
        WindowMouse::click(form.BunruiOp[5]);
        WindowMouse::click(form.CmdGd->at(3));
        // With the class chosen but no entry clicked, deleting is refused before any question is
        // asked.
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("一覧から選択してください。"));
        clickEntry(form, "子宮炎");
        WindowMouse::click(form.CmdGd->at(3));
        // The question comes just before the final message, hence the index size - 2. Its default
        // answer agrees to the deletion.
        QCOMPARE(MsgBox::log().at(MsgBox::log().size() - 2).text, QStringLiteral("子宮炎を削除してよろしいですか？"));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("削除しました。"));
        QVERIFY(!HinagataFile::exists("子宮炎"));
        // The list is refreshed after deleting, and this was the one template of class 6.
        QCOMPARE(form.List1->count(), 0);
        QVERIFY(form.isVisible());
    }

    void rename()
    {
        TempDataRoot root;
        startRegister("乳房炎", "7-1-1");
        HinagataForm form;
        // The handler below holds typed by reference, so changing it later steers the second
        // dialog without setting a new handler.
        QString typed = "急性乳房炎";
        ModalHost::setHandler([&typed](QDialog& dialog) {
            auto& name = static_cast<TourokuNameForm&>(dialog);
            // The dialog has to open with the current name. Otherwise the handler leaves without
            // typing, and the name checked after the first click would not have changed.
            if (name.inpTx->text() != "乳房炎" && name.inpTx->text() != "急性乳房炎")
                return 0;
            name.inpTx->setText(typed);
            // Button 0 confirms the typed name and button 1 cancels.
            WindowMouse::click(name.CmdGd->at(typed.isEmpty() ? 1 : 0));
            return 0;
        });
        WindowMouse::click(form.CmdGd->at(2));
        QCOMPARE(form.NameGd->text(), QStringLiteral("急性乳房炎"));
        // The second round empties the box and cancels, so the name from the first round has to
        // survive.
        typed.clear();
        WindowMouse::click(form.CmdGd->at(2));
        QCOMPARE(form.NameGd->text(), QStringLiteral("急性乳房炎"));
        WindowMouse::click(form.CmdGd->at(1));
        // Renaming changed only the name in the form. The one file written is the one registered
        // here, under the new name.
        QVERIFY(HinagataFile::exists("急性乳房炎"));
        QVERIFY(!HinagataFile::exists("乳房炎"));
    }
};

NOLVARI_TEST(HinagataFormTest)
#include "HinagataFormTest.moc"
