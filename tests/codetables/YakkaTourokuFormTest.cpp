#include "ImeTyping.h"
#include "MessageLog.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowKeyboard.h"
#include "WindowMouse.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/FileStamp.h"
#include "core/common/SaveLock.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

#include "ui/codetables/CodeWindowLook.h"
#include "ui/codetables/YakkaTourokuForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/HozonMatiForm.h"
#include "ui/common/ImeKakutei.h"
#include "ui/common/MsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QStringList tourokuDrugs{"注あ'アンピシリン'1g1V'*'312''1'V", "注か'カナマイシン'1g1V'*'245''1'V",
                         "注あ'アミノ酸'500mL'*'1150''500'mL", "内ひ'ビタミン剤'10mL'480'g6''10'mL"};
const QStringList kBunsyo{"診断書,100,100,", "証明書,80,80,", ",,,", ",,,", ",,,"};

// A data root with the code files, the tables loaded as at start-up.
struct Install
{
    TempDataRoot root;
    explicit Install(const QString& kenName = QStringLiteral("鳥取県"), const QStringList& drugs = tourokuDrugs)
    {
        root.write("Code/YakkaCode.ini", drugs);
        root.write("Code/SinryoCode1.ini", kBunsyo);
        for (int k = 2; k <= 9; ++k)
            root.write(QStringLiteral("Code/SinryoCode%1.ini").arg(k),
                       {QStringLiteral("項目%1,%1,%1,").arg(k), ",,,", ",,,", ",,,"});
        root.write("Code/LenCode.ini", {"往診：日中'0.5k以内'60'70'", "往診：日中'0.5～2'100'120'"});
        root.write("Code/YakkaCode_Miyazaki.ini", {"注'抗生'1001'アンピシリン'1g1V'1'V''312'",
                                                   "注'抗生'1002'オキシテトラ'100mL'100'mL''1850'"});
        root.write("Code/SinryoCode_Miyazaki.ini", {"往診'0101'日中'2''150'", "処置'0301'創傷処置'小範囲''30'"});
        SharedState::get().setKen(kenName);
        CodeTableLoader::CodeTableLoadProc();
    }
    QStringList file(const QString& name) const { return TestFixture::readCp932(root.file("Code/" + name)); }
};

FlexGrid* dataGrid(QWidget& form, int k)
{
    return form.findChild<FlexGrid*>(QStringLiteral("DataGrid%1").arg(k));
}

QLineEdit* inputBox(QWidget& form, int k)
{
    return form.findChild<QLineEdit*>(QStringLiteral("inpTx%1").arg(k));
}

void clickGridCell(YakkaTourokuForm& form, int k, int row, int col)
{
    dataGrid(form, k)->setCurrent(row, col);
    form.DataGrid_Click(k);
}

// Types into the open editor of page k as a user does: the text replaces the selection. Each
// character goes as a key event of its own text, which also carries Japanese characters.
void typeInto(YakkaTourokuForm& form, int k, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, inputBox(form, k), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void answerAll(MsgBox::Answer answer)
{
    MsgBox::setResponder([answer](const MsgBox::Call&) { return answer; });
}

// Counts the events of a type that reach a widget while it lives.
class EventCount : public QObject
{
public:
    EventCount(QObject* watched, QEvent::Type type, int& count) : QObject(watched), type(type), count(count)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type)
            ++count;
        return false;
    }

private:
    QEvent::Type type;
    int& count;
};
} // namespace

class YakkaTourokuFormTest : public QObject
{
    Q_OBJECT

    // 120 drugs, the 40th of 規格 500g: a list that runs on far below the row a search finds.
    static QStringList searchedDrugs()
    {
        QStringList drugs;
        for (int i = 1; i <= 120; ++i)
            drugs << QStringLiteral("注あ'薬%1'%2'*'%1''1'V").arg(i).arg(i == 40 ? QStringLiteral("500g") : QStringLiteral("1V"));
        return drugs;
    }

private slots:
    void init() { TestFixture::resetGlobals(); }

    void priceSavedSurvivesReloadAndReachesTheTable()
    {
        Install install;
        {
            YakkaTourokuForm form;
            clickGridCell(form, 0, 1, 6);
            QVERIFY(!inputBox(form, 0)->isHidden());
            QCOMPARE(inputBox(form, 0)->text(), QStringLiteral("312"));
            typeInto(form, 0, "330");
            QCOMPARE(dataGrid(form, 0)->textMatrix(1, 6), QStringLiteral("330"));
            form.CmdGd_Click(1);
            QCOMPARE(messageTexts(), QStringList{"登録しました。"});
        }
        QStringList expected = tourokuDrugs;
        expected[0] = "注あ'アンピシリン'1g1V'*'330''1'V";
        QCOMPARE(install.file("YakkaCode.ini"), expected);
        QCOMPARE(SharedState::get().Tables.YakkaCodeTable, CodeTableLoader::tableOf(expected));
        SharedState::get().Tables = CodeTables();
        CodeTableLoader::CodeTableLoadProc();
        QCOMPARE(SharedState::get().Tables.YakkaCodeTable, CodeTableLoader::tableOf(expected));
        YakkaTourokuForm again;
        QCOMPARE(dataGrid(again, 0)->textMatrix(1, 6), QStringLiteral("330"));
    }

    void feeSaveWritesOnlyTheChosenCategory()
    {
        Install install;
        const CodeTables before = SharedState::get().Tables;
        YakkaTourokuForm form;
        form.findChild<QRadioButton*>("SinryiOp7")->setChecked(true);
        QCOMPARE(form.SinryoKubunGetProc(), 7);
        QCOMPARE(dataGrid(form, 1)->textMatrix(1, 1), QStringLiteral("項目8"));
        clickGridCell(form, 1, 1, 2);
        typeInto(form, 1, "25");
        form.CmdGd_Click(2);
        QCOMPARE(MsgBox::log().first().text, QStringLiteral("診療点数を登録します。"));
        QCOMPARE(MsgBox::log().first().title, QStringLiteral("登録"));
        QCOMPARE(install.file("SinryoCode8.ini"), (QStringList{"項目8,25,8,", ",,,", ",,,", ",,,"}));
        const CodeTables& after = SharedState::get().Tables;
        QCOMPARE(after.SinryoCodeTable[8], (QStringList{"項目8,25,8,", ""}));
        for (int k = 1; k <= 9; ++k)
            if (k != 8)
                QCOMPARE(after.SinryoCodeTable[k], before.SinryoCodeTable[k]);
        QCOMPARE(install.file("SinryoCode9.ini"), (QStringList{"項目9,9,9,", ",,,", ",,,", ",,,"}));
    }

    void feeFileDoesNotGrowOverSaves()
    {
        Install install;
        for (int round = 0; round < 2; ++round) {
            YakkaTourokuForm form;
            QCOMPARE(dataGrid(form, 1)->rows(), 7);  // heading, two items, three closing lines, a new row
            form.CmdGd_Click(2);
            CodeTableLoader::CodeTableLoadProc();
        }
        QCOMPARE(install.file("SinryoCode1.ini"), kBunsyo);
    }

    void cancelledFeeSaveWritesNothing()
    {
        Install install;
        answerAll(MsgBox::Cancel);
        YakkaTourokuForm form;
        dataGrid(form, 1)->setTextMatrix(1, 2, "1");
        form.CmdGd_Click(2);
        QCOMPARE(install.file("SinryoCode1.ini"), kBunsyo);
    }

    void houseCallSave()
    {
        Install install;
        YakkaTourokuForm form;
        clickGridCell(form, 2, 2, 2);
        typeInto(form, 2, "1'05");
        form.CmdGd_Click(15);
        QCOMPARE(messageTexts(), (QStringList{"往診点数を登録します。", "登録しました。"}));
        const QStringList lines{"往診：日中'0.5k以内'60'70'", "往診：日中'0.5～2'105'120'"};
        QCOMPARE(install.file("LenCode.ini"), lines);
        QCOMPARE(SharedState::get().Tables.LenCodeTable, CodeTableLoader::tableOf(lines));
    }

    void drugPlus_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("editorRow");
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<QStringList>("said");
        const QStringList three = tourokuDrugs.first(3);
        QTest::newRow("same standard copies and moves down") << three << 2 << 6 << "312" << 3 << "1150" << QStringList{};
        QTest::newRow("other standard keeps the price") << tourokuDrugs << 3 << 6 << "1150" << 3 << "1150"
                                                        << QStringList{"適用が違う"};
        QTest::newRow("first data row copies no heading") << three << 1 << 6 << "312" << 1 << "312" << QStringList{};
        QTest::newRow("quantity has nothing to compare") << three << 2 << 3 << "1" << 2 << "1" << QStringList{};
        QTest::newRow("last row copies nothing") << tourokuDrugs.first(2) << 2 << 6 << "245" << 2 << "245"
                                                 << QStringList{};
    }
    void drugPlus()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, cell);
        QFETCH(int, editorRow);
        QFETCH(QString, editorText);
        QFETCH(QStringList, said);
        Install install(QStringLiteral("鳥取県"), lines);
        YakkaTourokuForm form;
        clickGridCell(form, 0, row, col);
        typeInto(form, 0, "+");
        QCOMPARE(dataGrid(form, 0)->textMatrix(row, col), cell);
        QCOMPARE(dataGrid(form, 0)->row(), editorRow);
        QCOMPARE(inputBox(form, 0)->text(), editorText);
        QVERIFY(!inputBox(form, 0)->isHidden());
        QCOMPARE(messageTexts(), said);
    }

    void feePlusCopiesPointsOrNothing()
    {
        Install install;
        YakkaTourokuForm form;
        FlexGrid* fee = dataGrid(form, 1);
        clickGridCell(form, 1, 2, 3);
        typeInto(form, 1, "+");
        QCOMPARE(fee->textMatrix(2, 3), QStringLiteral("80"));
        clickGridCell(form, 1, 2, 2);
        typeInto(form, 1, "+");
        QCOMPARE(fee->textMatrix(2, 2), QStringLiteral("100"));
        QCOMPARE(fee->textMatrix(2, 3), QStringLiteral("100"));
        QCOMPARE(fee->row(), 3);
        QCOMPARE(fee->col(), 2);
    }

    void uegyoCopy()
    {
        Install install;
        YakkaTourokuForm form;
        FlexGrid* drug = dataGrid(form, 0);
        clickGridCell(form, 0, 1, 2);
        form.CmdGd_Click(4);
        QCOMPARE(drug->textMatrix(1, 2), QStringLiteral("1g1V"));
        clickGridCell(form, 0, 3, 2);
        form.CmdGd_Click(4);
        QCOMPARE(drug->textMatrix(3, 2), QStringLiteral("1g1V"));
        QVERIFY(inputBox(form, 0)->isHidden());
        drug->setCurrent(4, 0);  // a column without an editor is copied into all the same
        form.CmdGd_Click(4);
        QCOMPARE(drug->textMatrix(4, 0), QStringLiteral("注あ"));
    }

    void pricePrefill()
    {
        Install install(QStringLiteral("鳥取県"), {"注あ'A'1g'*'''1'V", "注あ'B'1g'*'300''1'V", "注あ'C'1g'*'''1'V",
                                                 "注あ''1g'*'''1'V"});
        YakkaTourokuForm form;
        FlexGrid* drug = dataGrid(form, 0);
        clickGridCell(form, 0, 1, 6);
        QCOMPARE(drug->textMatrix(1, 6), QString());
        clickGridCell(form, 0, 3, 6);
        QCOMPARE(drug->textMatrix(3, 6), QStringLiteral("300"));
        QCOMPARE(inputBox(form, 0)->text(), QStringLiteral("300"));
        drug->setTextMatrix(4, 1, QString());
        clickGridCell(form, 0, 4, 6);
        QCOMPARE(drug->textMatrix(4, 6), QString());
    }

    void f12TakesColumnFiveOnlyWhenItHoldsText()
    {
        Install install;
        YakkaTourokuForm form;
        FlexGrid* drug = dataGrid(form, 0);
        clickGridCell(form, 0, 2, 6);
        QTest::keyClick(inputBox(form, 0), Qt::Key_F12);
        QCOMPARE(drug->textMatrix(2, 6), QStringLiteral("245"));
        drug->setTextMatrix(2, 5, "250");
        QTest::keyClick(inputBox(form, 0), Qt::Key_F12);
        QCOMPARE(drug->textMatrix(2, 6), QStringLiteral("250"));
    }

    void keysMoveTheEditor()
    {
        Install install;
        YakkaTourokuForm form;
        clickGridCell(form, 0, 1, 6);
        QTest::keyClick(inputBox(form, 0), Qt::Key_Return);
        QCOMPARE(dataGrid(form, 0)->row(), 2);
        QTest::keyClick(inputBox(form, 0), Qt::Key_Down);
        QCOMPARE(dataGrid(form, 0)->row(), 3);
        QCOMPARE(inputBox(form, 0)->text(), QStringLiteral("1150"));
        clickGridCell(form, 1, 1, 2);
        QTest::keyClick(inputBox(form, 1), Qt::Key_Return);
        QCOMPARE(dataGrid(form, 1)->col(), 3);
        QTest::keyClick(inputBox(form, 1), Qt::Key_Return);
        QCOMPARE(dataGrid(form, 1)->row(), 2);
        QCOMPARE(dataGrid(form, 1)->col(), 2);
        QVERIFY(inputBox(form, 0)->isHidden());
    }

    // The keys that move a cell's editor act at their press: the first key of what is typed next,
    // pressed before the key is let go (keys rolled over, the numeric keypad), lands in the cell
    // the editor moved to, and the cell it left keeps what was typed there.
    void nextKeyBeforeTheReleaseLandsInTheNextCell_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextCol");
        const int enter = Qt::Key_Return;
        QTest::newRow("現薬価, Enter") << "鳥取県" << 0 << 6 << enter << "1200" << "980" << 2 << 6;
        QTest::newRow("名称, ↓") << "鳥取県" << 0 << 1 << int(Qt::Key_Down) << "abc" << "xyz" << 2 << 1;
        QTest::newRow("診療点数 B点, Enter") << "鳥取県" << 1 << 2 << enter << "200" << "300" << 1 << 3;
        QTest::newRow("診療点数 A点, Enter") << "鳥取県" << 1 << 3 << enter << "200" << "300" << 2 << 2;
        QTest::newRow("往診 B点, Enter") << "鳥取県" << 2 << 2 << enter << "60" << "70" << 1 << 3;
        QTest::newRow("宮崎県 現薬価, Enter") << "宮崎県" << 0 << 8 << enter << "1200" << "980" << 2 << 8;
        QTest::newRow("宮崎県 診療点数, Enter") << "宮崎県" << 1 << 5 << enter << "200" << "300" << 2 << 5;
    }
    void nextKeyBeforeTheReleaseLandsInTheNextCell()
    {
        QFETCH(QString, ken);
        QFETCH(int, page);
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(QString, first);
        QFETCH(QString, next);
        QFETCH(int, nextRow);
        QFETCH(int, nextCol);
        Install install(ken);
        YakkaTourokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        form.findChild<QRadioButton*>(QStringLiteral("BunruiOp%1").arg(page))->setChecked(true);
        FlexGrid* grid = dataGrid(form, page);
        QLineEdit* box = inputBox(form, page);
        QVERIFY(WindowMouse::clickCell(grid, 1, col));
        QVERIFY(box->hasFocus());
        box->selectAll();
        WindowKeyboard::type(box, first);
        WindowKeyboard::rolledOver(box, Qt::Key(key), next);
        QCOMPARE(grid->textMatrix(1, col), first);
        QCOMPARE(box->text().left(next.size()), next);
        QCOMPARE(grid->textMatrix(nextRow, nextCol), box->text());
    }

    // Enter in 検索 searches at its press: the letter pressed next, before Enter is let go, goes
    // into the box after the search has scrolled to the row whose 規格 the box names.
    void searchActsAtEntersPress()
    {
        const QStringList drugs = searchedDrugs();
        Install install(QStringLiteral("鳥取県"), drugs);
        YakkaTourokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        auto* box = form.findChild<QLineEdit*>("KensakuTx");
        QVERIFY(WindowMouse::click(box));
        WindowKeyboard::type(box, "500g");
        WindowKeyboard::rolledOver(box, Qt::Key_Return, "x");
        QCOMPARE(dataGrid(form, 0)->topRow(), 40);
        QCOMPARE(box->text(), QStringLiteral("500gx"));
    }

    // ↓ or Enter pressed just before the first letter of the next word reaches a busy program after
    // that letter's word shows (fcitx5 hands it back late): it acts as if the word were not there,
    // and the word goes on being converted where the key put the editor or left the focus: at the
    // start of the next row's name, or in 検索 after the search.
    void keyBeforeTheWordActsAndTheWordMovesOn_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<bool>("timed");
        for (const bool search : {false, true}) {
            for (const bool timed : {false, true})
                QTest::addRow("%s, %s", search ? "検索 Enter" : "名称 ↓", timed ? "with its time" : "without a time") << search << timed;
        }
    }
    void keyBeforeTheWordActsAndTheWordMovesOn()
    {
        QFETCH(bool, search);
        QFETCH(bool, timed);
        const QStringList drugs = searchedDrugs();
        Install install(QStringLiteral("鳥取県"), drugs);
        YakkaTourokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        FlexGrid* drug = dataGrid(form, 0);
        QLineEdit* box = search ? form.findChild<QLineEdit*>("KensakuTx") : inputBox(form, 0);
        QVERIFY(search ? WindowMouse::click(box) : WindowMouse::clickCell(drug, 1, 1));
        QVERIFY(box->hasFocus());
        if (search)
            WindowKeyboard::type(box, "500g");
        ImeTyping ime;
        ime.keyHandedBackLate(box, search ? Qt::Key_Return : Qt::Key_Down, QStringLiteral("ｋ"), ImeTyping::KeyOrder::Before, timed);
        QCoreApplication::processEvents();
        QVERIFY(box->hasFocus());
        QCOMPARE(ime.shownIn(box), QStringLiteral("ｋ"));
        QCOMPARE(box->text(), search ? QStringLiteral("500g") : QStringLiteral("薬2"));
        ImeTyping::commit(box, QStringLiteral("くすり"));
        if (search) {
            QCOMPARE(drug->topRow(), 40);
            QCOMPARE(box->text(), QStringLiteral("500gくすり"));
        } else {
            QCOMPARE(drug->row(), 2);
            QCOMPARE(drug->textMatrix(1, 1), QStringLiteral("薬1"));
            QCOMPARE(drug->textMatrix(2, 1), QStringLiteral("くすり薬2"));
            // The editor's undo history still holds the row it left: undo brings none of it here.
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(drug->textMatrix(2, 1), QStringLiteral("くすり薬2"));
            QCOMPARE(drug->textMatrix(1, 1), QStringLiteral("薬1"));
        }
    }

    // A held ↓ moves a name cell's editor one row per repeat, whether Qt marks the repeat as one
    // or not, and the editor keeps the keyboard all the way down, where the grid scrolls too: the
    // input method, told of no change of focus, keeps what it has begun for the next cell.
    void heldKeyMovesOneRowPerRepeat()
    {
        QStringList drugs;
        for (int i = 1; i <= 60; ++i)
            drugs << QStringLiteral("注あ'薬%1'1V'*'%1''1'V").arg(i);
        Install install(QStringLiteral("鳥取県"), drugs);
        YakkaTourokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        FlexGrid* drug = dataGrid(form, 0);
        QLineEdit* box = inputBox(form, 0);
        QVERIFY(WindowMouse::clickCell(drug, 1, 1));
        QVERIFY(box->hasFocus());
        int focusOuts = 0;
        EventCount counter(box, QEvent::FocusOut, focusOuts);
        WindowKeyboard::held(box, Qt::Key_Down, 44);
        QCOMPARE(drug->row(), 46);
        QCOMPARE(box->text(), QStringLiteral("薬46"));
        QVERIFY(drug->topRow() > 1);
        QVERIFY(box->hasFocus());
        QCOMPARE(focusOuts, 0);
    }

    // A word being converted in a name cell. The keys the input method converts or commits with
    // (↓ ↑ Enter and the page keys), whether it takes their press and passes the release on or
    // passes both on while it shows the word, leave the editor on its cell and the word as it
    // shows; Enter commits it there, and ↓ then moves the editor. A click on the next row's cell
    // lands the word in its cell first. The word lands once, in the cell it was typed in, and the
    // row the editor moves to keeps its text, on the grid and in the file 登録実行 writes.
    void wordInConversionLandsInItsCell_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<int>("col");
        QTest::addColumn<ImeTyping::Method>("method");
        QTest::addColumn<int>("key");  // none: a click on the next row's cell
        QTest::addColumn<bool>("taken");
        const std::tuple<const char*, int, const char*> layouts[] = {{"鳥取県", 1, "名称"}, {"鳥取県", 2, "規格"},
                                                                    {"宮崎県", 3, "宮崎県 名称"}};
        const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Down, "↓"}, {Qt::Key_Up, "↑"}, {Qt::Key_PageDown, "PageDown"}, {Qt::Key_Return, "Enter"}};
        for (const auto& [ken, col, layout] : layouts) {
            for (const ImeTyping::Method method : {ImeTyping::Method::Fcitx5, ImeTyping::Method::Ibus}) {
                const char* name = method == ImeTyping::Method::Fcitx5 ? "fcitx5" : "ibus";
                QTest::addRow("%s, %s, click", layout, name) << QString::fromUtf8(ken) << col << method << 0 << false;
            }
            for (const auto& [key, keyName] : keys) {
                for (const bool taken : {true, false}) {
                    QTest::addRow("%s, %s %s", layout, keyName, taken ? "taken" : "passed on")
                        << QString::fromUtf8(ken) << col << ImeTyping::Method::Fcitx5 << int(key) << taken;
                }
            }
        }
    }
    void wordInConversionLandsInItsCell()
    {
        QFETCH(QString, ken);
        QFETCH(int, col);
        QFETCH(ImeTyping::Method, method);
        QFETCH(int, key);
        QFETCH(bool, taken);
        Install install(ken);
        YakkaTourokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        FlexGrid* drug = dataGrid(form, 0);
        QLineEdit* box = inputBox(form, 0);
        const QString typed = drug->textMatrix(1, col);
        const QString next = drug->textMatrix(2, col);
        const QString word = QStringLiteral("くすり");
        QVERIFY(WindowMouse::clickCell(drug, 1, col));
        QVERIFY(box->hasFocus());
        box->end(false);
        ImeTyping ime(method);
        ime.preedit(box, word);
        if (key == 0) {
            QVERIFY(WindowMouse::clickCell(drug, 2, col));
        } else {
            if (taken)
                ime.keyClick(box, Qt::Key(key));
            else
                QTest::keyClick(form.windowHandle(), Qt::Key(key));
            QCOMPARE(drug->row(), 1);
            QVERIFY(box->isVisible());
            QCOMPARE(box->text(), key == Qt::Key_Return && taken ? typed + word : typed);
            ime.keyClick(box, Qt::Key_Return);
            QCOMPARE(drug->row(), 1);
            QCOMPARE(box->text(), typed + word);
            ime.keyClick(box, Qt::Key_Down);
        }
        QTest::qWait(1);  // the input method's late copy, under ibus
        QCOMPARE(drug->row(), 2);
        QCOMPARE(box->text(), next);
        QCOMPARE(drug->textMatrix(1, col), typed + word);
        QCOMPARE(drug->textMatrix(2, col), next);
        form.CmdGd_Click(1);
        const QStringList saved = install.file(ken == QStringLiteral("宮崎県") ? "YakkaCode_Miyazaki.ini" : "YakkaCode.ini");
        QCOMPARE(saved.filter(word).size(), 1);
        QVERIFY(saved.first().contains(QLatin1Char('\'') + typed + word + QLatin1Char('\'')));
        QVERIFY(saved.at(1).contains(QLatin1Char('\'') + next + QLatin1Char('\'')));
    }

    // A key the input method took (the Enter that commits a word, the ↓ that picks its
    // suggestion) does nothing; the same key pressed next in that box acts at its first press,
    // however the word left its conversion and whatever that key did in the box before: Enter in
    // 検索 scrolls to the row whose 規格 it names, ↓ moves a name cell's editor, Enter moves a
    // price cell's editor (the same box, its input method off there) after a name was committed
    // with Enter. Enter pressed twice in the empty 検索 first leaves the Enter of the word the
    // input method's.
    void sameKeyActsAtItsFirstPressAfterTheInputMethodTookIt_data()
    {
        QTest::addColumn<int>("col");      // the cell the word is typed in; 0: 検索
        QTest::addColumn<int>("key");      // the key the input method takes, then the window
        QTest::addColumn<int>("commit");   // what commits the word: 0 the key, 1 a click, 2 登録実行
        QTest::addColumn<int>("actsIn");   // the cell where the key then acts; 0: 検索
        QTest::addColumn<int>("enters");   // Enter pressed in the empty 検索 first
        QTest::newRow("検索, Enter commits, Enter") << 0 << int(Qt::Key_Return) << 0 << 0 << 0;
        QTest::newRow("検索, Enter twice empty, Enter commits, Enter") << 0 << int(Qt::Key_Return) << 0 << 0 << 2;
        QTest::newRow("名称, ↓ picks, a click commits, ↓") << 1 << int(Qt::Key_Down) << 1 << 1 << 0;
        QTest::newRow("名称, ↓ picks, 登録実行 commits, ↓") << 1 << int(Qt::Key_Down) << 2 << 1 << 0;
        QTest::newRow("名称, Enter commits, 現薬価, Enter") << 1 << int(Qt::Key_Return) << 0 << 6 << 0;
    }
    void sameKeyActsAtItsFirstPressAfterTheInputMethodTookIt()
    {
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(int, commit);
        QFETCH(int, actsIn);
        QFETCH(int, enters);
        // 規格 500g on row 40 of a list that runs on far below it.
        const QStringList drugs = searchedDrugs();
        Install install(QStringLiteral("鳥取県"), drugs);
        answerAll(MsgBox::Ok);
        ImeKakutei::install();
        YakkaTourokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        FlexGrid* drug = dataGrid(form, 0);
        QLineEdit* box = col == 0 ? form.findChild<QLineEdit*>("KensakuTx") : inputBox(form, 0);
        const int top = drug->topRow();
        ImeTyping ime;
        if (col == 0) {
            QVERIFY(WindowMouse::click(box));
            for (int i = 0; i < enters; ++i)
                ime.keyClick(box, Qt::Key_Return);
        } else {
            QVERIFY(WindowMouse::clickCell(drug, 1, col));
            box->end(false);
        }
        QVERIFY(box->hasFocus());
        const QString word = col == 0 ? QStringLiteral("500g") : QStringLiteral("くすり");
        const QString typed = box->text();
        ime.preedit(box, word);
        ime.keyClick(box, Qt::Key(key));
        if (commit == 1)
            QVERIFY(WindowMouse::click(box));
        else if (commit == 2)
            form.CmdGd_Click(1);
        else if (key != Qt::Key_Return)
            ImeTyping::commit(box, word);
        if (col == 0) {
            QCOMPARE(drug->topRow(), top);
            QCOMPARE(box->text(), typed + word);
        } else {
            QCOMPARE(drug->row(), 1);
            QCOMPARE(drug->textMatrix(1, col), typed + word);
        }
        if (actsIn != 0 && (commit == 2 || actsIn != col))
            QVERIFY(WindowMouse::clickCell(drug, 1, actsIn));
        ime.keyClick(box, Qt::Key(key));
        if (col == 0) {
            QCOMPARE(drug->topRow(), 40);
        } else {
            QCOMPARE(drug->row(), 2);
            QCOMPARE(inputBox(form, 0)->text(), drug->textMatrix(2, actsIn));
        }
    }

    void categorySwitchHidesTheEditorAndAsksForUnsavedEdits()
    {
        Install install;
        YakkaTourokuForm form;
        auto* syochi = form.findChild<QRadioButton*>("SinryiOp1");
        auto* bunsyo = form.findChild<QRadioButton*>("SinryiOp0");
        clickGridCell(form, 1, 1, 2);
        syochi->setChecked(true);
        QVERIFY(messageTexts().isEmpty());
        QVERIFY(inputBox(form, 1)->isHidden());
        QCOMPARE(dataGrid(form, 1)->textMatrix(1, 1), QStringLiteral("項目2"));

        clickGridCell(form, 1, 1, 2);
        typeInto(form, 1, "7");
        answerAll(MsgBox::Cancel);
        bunsyo->setChecked(true);
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY(syochi->isChecked());
        QCOMPARE(dataGrid(form, 1)->textMatrix(1, 2), QStringLiteral("7"));
        QCOMPARE(form.SinryoKubunGetProc(), 1);

        answerAll(MsgBox::Ok);
        bunsyo->setChecked(true);
        QCOMPARE(dataGrid(form, 1)->textMatrix(1, 1), QStringLiteral("診断書"));
        syochi->setChecked(true);
        QCOMPARE(dataGrid(form, 1)->textMatrix(1, 2), QStringLiteral("2"));
    }

    void failedWriteKeepsTheOldFileAndTable()
    {
        Install install;
        const QByteArray before = TestFixture::readBytes(install.root.file("Code/YakkaCode.ini"));
        YakkaTourokuForm form;
        dataGrid(form, 0)->setTextMatrix(1, 6, "999");
        TextFile::failNextWriteAfterBytes(5);
        form.CmdGd_Click(1);
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().first().icon, MsgBox::Critical);
        QVERIFY(MsgBox::log().first().text.contains("YakkaCode.ini"));
        QCOMPARE(TestFixture::readBytes(install.root.file("Code/YakkaCode.ini")), before);
        QCOMPARE(SharedState::get().Tables.YakkaCodeTable, CodeTableLoader::tableOf(tourokuDrugs));
    }

    // A code file with one bad byte shows as an empty table with a message naming the file and
    // the line; its "登録実行" refuses to write, so the file keeps every byte.
    void unreadableFileIsNeverSavedOver_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");     // page option to choose
        QTest::addColumn<QString>("category"); // fee category option to choose, or none
        QTest::addColumn<int>("command");
        QTest::newRow("drug prices") << "YakkaCode.ini" << "BunruiOp0" << "" << 1;
        QTest::newRow("fee category 処置") << "SinryoCode2.ini" << "BunruiOp1" << "SinryiOp1" << 2;
        QTest::newRow("house-call fees") << "LenCode.ini" << "BunruiOp2" << "" << 15;
    }
    void unreadableFileIsNeverSavedOver()
    {
        QFETCH(QString, name);
        QFETCH(QString, page);
        QFETCH(QString, category);
        QFETCH(int, command);
        Install install;
        const QByteArray broken("\x92\x8d'\x83\x41\x83\x93'1g'*'312''1'V\r\n\x92\x8d'b\x80'1g'*'1''1'V\r\n");
        const QString path = TestFixture::writeBytes(install.root.file("Code/" + name), broken);
        CodeTableLoader::CodeTableLoadProc();
        answerAll(MsgBox::Ok);
        YakkaTourokuForm form;
        form.findChild<QRadioButton*>(page)->setChecked(true);
        if (!category.isEmpty())
            form.findChild<QRadioButton*>(category)->setChecked(true);
        QVERIFY2(messageTexts().join("|").contains(name + QStringLiteral("（2 行目")), qPrintable(messageTexts().join("|")));
        MsgBox::clearLog();
        form.CmdGd_Click(command);
        QVERIFY2(messageTexts().join("|").contains(name), qPrintable(messageTexts().join("|")));
        QVERIFY(!messageTexts().contains(QStringLiteral("登録しました。")));
        QCOMPARE(TestFixture::readBytes(path), broken);
    }

    // A drug whose name holds a character the code page holds twice goes back with its bytes
    // when another drug's price is registered.
    void unchangedLinesKeepTheirBytes()
    {
        Install install;
        const QByteArray first("\x92\x8d'\x87\x90\xfa\x4a\xed\x40'1g'*'312''1'V\r\n");
        const QString path = TestFixture::writeBytes(install.root.file("Code/YakkaCode.ini"),
                                                     first + "\x92\x8d'b'1g'*'1''1'V\r\n");
        YakkaTourokuForm form;
        dataGrid(form, 0)->setTextMatrix(2, 6, "2");
        form.CmdGd_Click(1);
        QCOMPARE(messageTexts(), QStringList{"登録しました。"});
        QCOMPARE(TestFixture::readBytes(path), first + "\x92\x8d'b'1g'*'2''1'V\r\n");
    }

    // A cell holding a character the code page cannot hold refuses the page's save with the
    // cell's column and the whole character named (not the file's path and a line), the cell made
    // current; the file stays as it was.
    void unencodableTextIsRefused_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("drug name, emoji") << 0 << 1 << 1 << QStringLiteral("薬😀") << "YakkaCode.ini"
                                          << QStringLiteral("名称の「😀」は保存できない文字です。");
        QTest::newRow("drug standard, 𠮷") << 0 << 2 << 2 << QStringLiteral("𠮷田1g") << "YakkaCode.ini"
                                          << QStringLiteral("規格の「𠮷」は保存できない文字です。");
        QTest::newRow("fee kind") << 1 << 1 << 1 << QStringLiteral("診断書𠮷") << "SinryoCode1.ini"
                                  << QStringLiteral("種別の「𠮷」は保存できない文字です。");
        QTest::newRow("house call") << 2 << 1 << 1 << QStringLiteral("0.5k以内€") << "LenCode.ini"
                                    << QStringLiteral("分類の「€」は保存できない文字です。");
    }
    void unencodableTextIsRefused()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, file);
        QFETCH(QString, message);
        Install install;
        const QByteArray before = TestFixture::readBytes(install.root.file("Code/" + file));
        YakkaTourokuForm form;
        answerAll(MsgBox::Ok);
        dataGrid(form, page)->setTextMatrix(row, col, text);
        form.CmdGd_Click(page == 0 ? 1 : page == 1 ? 2 : 15);
        QCOMPARE(messageTexts().last(), message + "\r\n登録できませんでした。");
        QCOMPARE(dataGrid(form, page)->row(), row);
        QCOMPARE(dataGrid(form, page)->col(), col);
        QCOMPARE(TestFixture::readBytes(install.root.file("Code/" + file)), before);
    }

    // Two registers open on one folder (two windows, or two machines): the first save is written;
    // the second, made on what its window read before, is refused naming the file, and the file
    // keeps the first one's change. A page saved unedited counts as saved and changes nothing.
    void secondRegisterOnOneFolderKeepsTheFirstsChange_data()
    {
        QTest::addColumn<bool>("secondEdits");
        QTest::newRow("both edit") << true;
        QTest::newRow("the second saves unedited") << false;
    }
    void secondRegisterOnOneFolderKeepsTheFirstsChange()
    {
        QFETCH(bool, secondEdits);
        Install install;
        const QString path = install.root.file("Code/YakkaCode.ini");
        YakkaTourokuForm first;
        YakkaTourokuForm second;
        dataGrid(first, 0)->setTextMatrix(1, 6, "999");
        first.CmdGd_Click(1);
        QCOMPARE(messageTexts(), QStringList{"登録しました。"});
        const QByteArray firstWrote = TestFixture::readBytes(path);
        QVERIFY(firstWrote.contains("'999'"));
        if (secondEdits)
            dataGrid(second, 0)->setTextMatrix(2, 6, "777");
        second.CmdGd_Click(1);
        QCOMPARE(TestFixture::readBytes(path), firstWrote);
        if (secondEdits)
            QCOMPARE(messageTexts().last(), FileStamp::changedText(path, false) + "\r\n登録できませんでした。");
        else
            QCOMPARE(messageTexts().last(), QStringLiteral("登録しました。"));
    }

    // A save that meets another writer's lock waits with the event loop running: timers fire
    // while it waits, a wait window names the file, and its "待たずにやめる" gives the wait up; the
    // save is then refused with that reason, the file stays as it was and the grid keeps what was
    // typed.
    void saveWaitingForALockKeepsTheWindowAlive()
    {
        Install install;
        SaveLock::setWaitLimit(8000);
        const auto restore = qScopeGuard([] { SaveLock::setWaitLimit(0); });
        const QString path = install.root.file("Code/YakkaCode.ini");
        const QByteArray before = TestFixture::readBytes(path);
        YakkaTourokuForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        clickGridCell(form, 0, 1, 1);
        typeInto(form, 0, QStringLiteral("ペニシリン"));
        SaveLock other(path);
        QVERIFY(other.acquire(nullptr));
        bool saving = false;
        int ticksWhileSaving = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ticksWhileSaving += saving; });
        ticker.start(20);
        QString waitSaid;
        QTimer::singleShot(HozonMatiForm::ShowAfterMs + 400, [&] {
            auto* wait = qobject_cast<HozonMatiForm*>(QApplication::activeModalWidget());
            if (!wait)
                return;
            waitSaid = wait->findChild<QLabel*>(QStringLiteral("MatiLabel"))->text();
            WindowMouse::click(wait->findChild<QPushButton*>(QStringLiteral("YameruCmd")));
        });
        saving = true;
        QVERIFY(WindowMouse::click(form.findChild<QWidget*>(QStringLiteral("CmdGd1"))));
        saving = false;
        QVERIFY(ticksWhileSaving > 0);
        QCOMPARE(waitSaid, HozonMatiForm::waitText(path));
        QCOMPARE(messageTexts().last(), SaveLock::givenUpText(path) + "\r\n登録できませんでした。");
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(TestFixture::readBytes(path), before);
        // The editor opens with the caret before the name: what was typed stands before it.
        QCOMPARE(dataGrid(form, 0)->textMatrix(1, 1), QStringLiteral("ペニシリンアンピシリン"));
    }

    void missingDrugFileGivesAnEmptyGridAndSaysSo()
    {
        Install install;
        QFile::remove(install.root.file("Code/YakkaCode.ini"));
        YakkaTourokuForm form;
        QCOMPARE(dataGrid(form, 0)->rows(), 1);
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY(messageTexts().first().contains("YakkaCode.ini"));
        form.CmdGd_Click(6);  // the first drug of an empty table
        QCOMPARE(dataGrid(form, 0)->rows(), 2);
        QCOMPARE(dataGrid(form, 0)->textMatrix(1, 0), QString());
    }

    void kensaku_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::newRow("names") << 0 << "シン" << "1個あります";
        QTest::newRow("prices when no name") << 0 << "24" << "1個あります";
        QTest::newRow("empty") << 0 << "" << "検索文字は見つかりません。";
        QTest::newRow("none") << 0 << "ペニシリン" << "検索文字は見つかりません。";
        QTest::newRow("fee page, every cell") << 1 << "1" << "3個あります";
        QTest::newRow("house-call page") << 2 << "0.5" << "2個あります";
    }
    void kensaku()
    {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(QString, said);
        Install install;
        YakkaTourokuForm form;
        form.findChild<QRadioButton*>(QStringLiteral("BunruiOp%1").arg(page))->setChecked(true);
        form.findChild<QLineEdit*>("KensakuTx")->setText(text);
        form.CmdGd_Click(7);
        QCOMPARE(messageTexts(), QStringList{said});
        QCOMPARE(MsgBox::log().first().title, QStringLiteral("確認"));
    }

    void exactSearchSaysNothing()
    {
        Install install;
        YakkaTourokuForm form;
        auto* box = form.findChild<QLineEdit*>("KensakuTx");
        box->setText("1g1V");
        QTest::keyClick(box, Qt::Key_Return);
        box->setText("nothing");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(messageTexts().isEmpty());
    }

    void gyoTuikaCarriesCategoryAndName()
    {
        Install install;
        YakkaTourokuForm form;
        FlexGrid* drug = dataGrid(form, 0);
        clickGridCell(form, 0, 2, 3);
        form.CmdGd_Click(6);
        QCOMPARE(drug->rows(), 6);
        QCOMPARE(drug->textMatrix(3, 0), QStringLiteral("注か"));
        QCOMPARE(drug->textMatrix(3, 1), QStringLiteral("カナマイシン"));
        QCOMPARE(drug->textMatrix(3, 2), QString());
        QCOMPARE(drug->textMatrix(4, 1), QStringLiteral("アミノ酸"));
        QCOMPARE(drug->row(), 2);
        form.CmdGd_Click(13);
        QCOMPARE(dataGrid(form, 2)->rows(), 3);
    }

    void clickMarksTheRowAndSkipsFixedCells()
    {
        Install install;
        YakkaTourokuForm form;
        QVERIFY(WindowMouse::click(form.findChild<QRadioButton*>("BunruiOp1")));
        FlexGrid* fee = dataGrid(form, 1);
        QVERIFY(WindowMouse::clickCell(fee, 2, 1));
        QCOMPARE(fee->row(), 2);
        QVERIFY(!inputBox(form, 1)->isHidden());
        QCOMPARE(fee->cellBackColor(2, 3), CodeWindowLook::EditRowColor);
        QCOMPARE(fee->cellBackColor(1, 3), QColor(Qt::white));
        QCOMPARE(fee->cellBackColor(2, 0), ColorSetInfo::GridFixedBackColor());
        QVERIFY(WindowMouse::clickCell(fee, 3, 0));
        QCOMPARE(fee->row(), 2);
        QCOMPARE(fee->col(), 1);
        QVERIFY(!inputBox(form, 1)->isHidden());
    }

    void closeAsksFirst()
    {
        Install install;
        YakkaTourokuForm form;
        QSignalSpy finished(&form, &QDialog::finished);
        answerAll(MsgBox::Cancel);
        form.CmdGd_Click(0);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(MsgBox::log().first().title, QStringLiteral("保存確認"));
        answerAll(MsgBox::Ok);
        form.CmdGd_Click(0);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(install.file("YakkaCode.ini"), tourokuDrugs);
    }

    void miyazakiLayout()
    {
        Install install(QStringLiteral("宮崎県"));
        YakkaTourokuForm form;
        QVERIFY(form.findChild<QRadioButton*>("BunruiOp2")->isHidden());
        QVERIFY(form.findChild<QRadioButton*>("SinryiOp0")->isHidden());
        FlexGrid* drug = dataGrid(form, 0);
        FlexGrid* fee = dataGrid(form, 1);
        QCOMPARE(drug->textMatrix(2, 3), QStringLiteral("オキシテトラ"));
        QCOMPARE(fee->textMatrix(1, 3), QStringLiteral("2以内"));
        clickGridCell(form, 0, 1, 1);
        QCOMPARE(drug->col(), 8);
        QCOMPARE(inputBox(form, 0)->text(), QStringLiteral("312"));
        clickGridCell(form, 1, 2, 4);
        QCOMPARE(messageTexts(), QStringList{"この列は変更できません。"});
        QVERIFY(inputBox(form, 1)->isHidden());

        MsgBox::clearLog();
        clickGridCell(form, 1, 1, 3);
        typeInto(form, 1, "3～5");
        form.CmdGd_Click(2);
        QCOMPARE(messageTexts(), QStringList{"診療点数を登録します。"});
        QCOMPARE(install.file("SinryoCode_Miyazaki.ini"),
                 (QStringList{"往診'0101'日中'3'5'150'", "処置'0301'創傷処置'小範囲''30'"}));
        form.CmdGd_Click(1);
        QCOMPARE(install.file("YakkaCode_Miyazaki.ini"),
                 (QStringList{"注'抗生'1001'アンピシリン'1g1V'1'V''312'", "注'抗生'1002'オキシテトラ'100mL'100'mL''1850'"}));
    }
};

NOLVARI_TEST(YakkaTourokuFormTest)
#include "YakkaTourokuFormTest.moc"
