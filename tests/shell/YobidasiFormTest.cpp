/*
 * Drives the farmer picker dialog against a throwaway data folder and checks what it lists and
 * what it leaves in the shared current farmer. A district click fills the name list, a kana cell
 * narrows that list, and a name click completes the shared record and shows the farmer's code.
 * Some tests go through real mouse and key events, others call the click handlers directly with a
 * row or cell. The data root must be set before the dialog is built, because its constructor
 * already reads the registers.
 */
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TwipGeometry.h"
#include "ui/dialogs/YobidasiForm.h"

#include <QLabel>
#include <QListWidget>
#include <QtTest>

class YobidasiFormTest : public QObject
{
    Q_OBJECT

private:
    // Gives -1 when no row has exactly this text, blanks included; callers pass the result
    // straight to a click handler, so the text must be in the list at that moment.
    static int rowOf(QListWidget* list, const QString& text)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text)
                return i;
        return -1;
    }

    static QStringList items(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    }

private slots:
    // Qt Test runs this before each test and each data row. The current farmer and the message log
    // are shared by the whole process, and the tests compare exact contents and counts of them.
    void init() { TestFixture::resetGlobals(); }

    void loadFillsListsAndEmptiesTheFarmer()
    {
        // Declared before the form, so it is destroyed after it and the folder outlasts the
        // dialog.
        TempDataRoot root;
        DataPath::setRoot(TestFixture::copySample(root.path()));
        // Filler values, so that the checks below see the constructor empty the record rather than
        // find it empty already.
        SharedState::get().CurrentNouka = {"x", "y", "z", "w"};
        YobidasiForm form;
        QCOMPARE(items(form.TikuList), (QStringList{"東谷", "西原", "北浜"}));
        QCOMPARE(form.KariList.size(), 4);
        QVERIFY(!SharedState::get().CurrentNouka.chosen());
        QCOMPARE(SharedState::get().CurrentNouka.NoukaJyusyo, QString());
        QCOMPARE(form.CodeGd->text(), QStringLiteral("Code"));
        QVERIFY(MsgBox::log().isEmpty());
        QCOMPARE(form.YobiGrid->textMatrix(4, 9), QStringLiteral("全"));
        // Sizes are given in twips, 15 to the pixel: 3120 twips make a width of 208 px.
        QCOMPARE(form.YobiGrid->size(), QSize(TwipGeometry::px(3120), TwipGeometry::px(1370)));
    }

    // District, kana, farmer and OK, each clicked where it shows in the picker.
    void farmerChosenWithTheMouse()
    {
        TempDataRoot root;
        DataPath::setRoot(TestFixture::copySample(root.path()));
        YobidasiForm form;
        QVERIFY(WindowMouse::clickItem(form.TikuList, "東谷"));
        QCOMPARE(items(form.NameList), (QStringList{"山本 一郎", "川口 花子"}));
        // The cell is looked up by its caption, so this test does not depend on the grid's layout;
        // the single match makes first() valid.
        const QList<QTableWidgetItem*> ka = form.YobiGrid->findItems("か", Qt::MatchExactly);
        QCOMPARE(ka.size(), 1);
        QVERIFY(WindowMouse::clickCell(form.YobiGrid, ka.first()->row(), ka.first()->column()));
        QCOMPARE(items(form.NameList), (QStringList{"川口 花子"}));
        QVERIFY(WindowMouse::clickItem(form.NameList, "川口 花子"));
        QCOMPARE(form.CodeGd->text(), QStringLiteral("00010002"));
        QVERIFY(WindowMouse::click(form.CmdGd));
        // A QDialog's result starts as Rejected, so Accepted can only come from the click on the
        // command.
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(SharedState::get().CurrentNouka.NoukaName, QStringLiteral("川口 花子"));
    }

    // The arrow keys choose as the mouse does: Down in the district list lists the farmers of the
    // next district, Down in the name list chooses the next farmer.
    void farmerChosenWithTheKeys()
    {
        TempDataRoot root;
        DataPath::setRoot(TestFixture::copySample(root.path()));
        YobidasiForm form;
        QVERIFY(WindowMouse::clickItem(form.TikuList, "東谷"));
        // The click before has made 東谷 the current row; Down moves on from there to 西原.
        QTest::keyClick(form.TikuList, Qt::Key_Down);
        QCOMPARE(form.TikuList->currentItem()->text(), QStringLiteral("西原"));
        QCOMPARE(items(form.NameList), QStringList{"森田 健"});
        QCOMPARE(SharedState::get().CurrentNouka.NoukaTiku, QStringLiteral("西原"));
        QTest::keyClick(form.TikuList, Qt::Key_Up);
        QCOMPARE(items(form.NameList), (QStringList{"山本 一郎", "川口 花子"}));
        QVERIFY(WindowMouse::clickItem(form.NameList, "山本 一郎"));
        QTest::keyClick(form.NameList, Qt::Key_Down);
        QCOMPARE(form.CodeGd->text(), QStringLiteral("00010002"));
        QCOMPARE(SharedState::get().CurrentNouka.NoukaName, QStringLiteral("川口 花子"));
    }

    // 山本 一郎 is registered in both districts, so the name alone cannot tell which code and address
    // belong to the choice.
    void sameNamedFarmersKeepTheirOwnCodes_data()
    {
        QTest::addColumn<QString>("tiku");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("address");
        QTest::newRow("東谷") << "東谷" << "00010001" << "鳥取県中央市東谷1-2";
        QTest::newRow("北浜") << "北浜" << "00030001" << "鳥取県中央市北浜7";
    }

    void sameNamedFarmersKeepTheirOwnCodes()
    {
        QFETCH(QString, tiku);
        QFETCH(QString, code);
        QFETCH(QString, address);
        TempDataRoot root;
        DataPath::setRoot(TestFixture::copySample(root.path()));
        YobidasiForm form;
        form.TikuList_Click(rowOf(form.TikuList, tiku));
        // The row is looked up only after the district click, which is what fills the name list.
        form.NameList_Click(rowOf(form.NameList, "山本 一郎"));
        const NoukaInfo& nouka = SharedState::get().CurrentNouka;
        QCOMPARE(nouka.NoukaTiku, tiku);
        QCOMPARE(nouka.NoukaName, QStringLiteral("山本 一郎"));
        QCOMPARE(nouka.NoukaCode, code);
        QCOMPARE(nouka.NoukaJyusyo, address);
        QCOMPARE(form.CodeGd->text(), code);
    }

    void kanaIndex()
    {
        TempDataRoot root;
        DataPath::setRoot(TestFixture::copySample(root.path()));
        YobidasiForm form;
        form.YobiGrid_Click(0, 1);  // か before any district
        QCOMPARE(form.NameList->count(), 0);
        form.TikuList_Click(0);
        form.YobiGrid_Click(0, 1);
        QCOMPARE(items(form.NameList), QStringList{"川口 花子"});
        form.YobiGrid_Click(3, 7);  // empty cell
        QCOMPARE(items(form.NameList), QStringList{"川口 花子"});
        // The cell 全 brings back both farmers of the district after か had left one: a kana cell
        // filters the district's farmers, not the names currently shown.
        form.YobiGrid_Click(4, 9);
        QCOMPARE(items(form.NameList), (QStringList{"山本 一郎", "川口 花子"}));
    }

    // Choosing 西原 after a farmer of 東谷 clears name and code but keeps the earlier address, so an
    // address alone does not make chosen() true.
    void districtClickAfterAChoice()
    {
        TempDataRoot root;
        DataPath::setRoot(TestFixture::copySample(root.path()));
        YobidasiForm form;
        form.TikuList_Click(0);
        form.NameList_Click(0);
        form.TikuList_Click(1);
        const NoukaInfo& nouka = SharedState::get().CurrentNouka;
        QCOMPARE(nouka.NoukaTiku, QStringLiteral("西原"));
        QCOMPARE(nouka.NoukaName, QString());
        QCOMPARE(nouka.NoukaCode, QString());
        QCOMPARE(nouka.NoukaJyusyo, QStringLiteral("鳥取県中央市東谷1-2"));
        QVERIFY(!nouka.chosen());
        // The command accepts the dialog even with no farmer chosen, so a caller has to ask
        // chosen() as well as the result.
        form.CmdGd->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void registerFiles_data()
    {
        QTest::addColumn<bool>("tikuFile");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty district register") << true << "地区が登録されていません。";
        QTest::newRow("missing registers") << false << "TikuName.ini";
    }

    // Empty registers and absent ones each give exactly one message and an empty district list;
    // with both files absent, the one message names the district register.
    void registerFiles()
    {
        QFETCH(bool, tikuFile);
        QFETCH(QString, message);
        TempDataRoot root;
        if (tikuFile) {
            root.write("set/TikuName.ini", {});
            root.write("set/NameCode.ini", {});
        }
        YobidasiForm form;
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY2(MsgBox::log().at(0).text.contains(message), qPrintable(MsgBox::log().at(0).text));
        QCOMPARE(form.TikuList->count(), 0);
    }

    // The list shows the district as written, while the click stores it trimmed, and the trimmed
    // text is what matches the first field of the farmer's line.
    void blanksAroundADistrict()
    {
        TempDataRoot root;
        root.write("set/TikuName.ini", {" 東谷 "});
        // The line with too few fields and the empty line are passed over, leaving one name to
        // list.
        root.write("set/NameCode.ini", {"東谷,山本 一郎,00010001,住所,や,,,,,,", "短い行", ""});
        YobidasiForm form;
        QCOMPARE(form.TikuList->item(0)->text(), QStringLiteral(" 東谷 "));
        form.TikuList_Click(0);
        QCOMPARE(SharedState::get().CurrentNouka.NoukaTiku, QStringLiteral("東谷"));
        QCOMPARE(items(form.NameList), QStringList{"山本 一郎"});
    }
};

NOLVARI_TEST(YobidasiFormTest)
#include "YobidasiFormTest.moc"
