/*
 * Checks the rules by which treatment book commands turn a dialog's result into row cells, and the
 * checks that decide whether a command may run at all. Row tests build a row, hand it to a command
 * with a result struct and compare the cells afterwards; check tests put a row into a book and
 * look at the optional notice that comes back. An empty notice means the command may go on, a
 * filled one carries the refusal's text and title. Most cases are table-driven: a _data slot fills
 * the table and the slot of the same name runs once per table row.
 */
#include "BookSetup.h"
#include "TestRegistry.h"

#include "core/common/Ken.h"
#include "core/treatmentbook/TiryoboBook.h"
#include "core/treatmentbook/TiryoboCmdCheck.h"
#include "core/treatmentbook/TiryoboEntryCmd.h"

#include <QtTest>

namespace {
// Cells 3 to 10 form the treatment block. Read in order they are kind, name, specification,
// quantity, price, B points, A points and the four single points joined by "･".
QStringList tiryoCells(const TiryoboRow& row)
{
    return row.cellList().mid(3, 8);
}

// The row goes in at index 4, which is also the current row, while selRow is set apart from it.
// Passing -1 therefore gives a book that has a current row but no selected one.
TiryoboBook bookAt(const TiryoboRow& row, int selRow = 4)
{
    TiryoboBook book = TiryoboBook::fresh();
    book.row(4) = row;
    book.Row = 4;
    book.SelRow = selRow;
    return book;
}
}

class TiryoboCmdTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and again before each table row, so globals
    // changed by one case cannot reach the next.
    void init()
    {
        TestFixture::resetGlobals();
    }

    // The code decides which struct the QVariant is read back as in treatmentLines(). The two must
    // match in a new table row, because value<T>() gives a default-constructed struct for a type
    // that cannot be converted.
    void treatmentLines_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QVariant>("result");  // the dialog's result the command reads
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("house call 12 km")
            << int(TiryoboCmdCheck::Ousin)
            << QVariant::fromValue(OusinKekka{.kubun = "日中", .kyori = "12", .band = "15k以内", .bTen = "120", .aTen = "100"})
            << QStringList{"往診", "12km", "日中:15k以内", "", "", "120", "100", ""};
        // A distance of "0" turns the house call into a simultaneous treatment: the caption
        // changes, and the points 50 and 40 are dropped instead of being written.
        QTest::newRow("house call 0 km")
            << int(TiryoboCmdCheck::Ousin)
            << QVariant::fromValue(OusinKekka{.kubun = "日中", .kyori = "0", .bTen = "50", .aTen = "40"})
            << QStringList{"同時診療", "", "", "", "", "", "", ""};
        // The price is unit price times quantity, 120 x 2.5 = 300. Of the six points the first
        // four are joined into the last cell, while the fifth (60) and sixth (50) fill the B and A
        // cells.
        QTest::newRow("injection 120 x 2.5")
            << int(TiryoboCmdCheck::Tyusya)
            << QVariant::fromValue(TyusyaKekka{.yakuhin = {.naiyo = "ペニシリン", .kikaku = "100ml", .yakka = "120",
                                                           .tensu = {"30", "25", "0", "0", "60", "50"},
                                                           .houhou = "筋肉内注射", .suryo = "2.5"}})
            << QStringList{"筋肉内注射", "ペニシリン", "100ml", "2.5", "300", "60", "50", "30･25･0･0"};
        // The method "無" is not written as it stands but becomes "診療点数無". Points left empty still
        // give their three separators, hence "･･･".
        QTest::newRow("injection without method")
            << int(TiryoboCmdCheck::Tyusya)
            << QVariant::fromValue(TyusyaKekka{.yakuhin = {.naiyo = "A", .yakka = "10", .houhou = "無", .suryo = "1"}})
            << QStringList{"診療点数無", "A", "", "1", "10", "", "", "･･･"};
        // The price is scaled by prescribed unit over base quantity: 500 x 3 x 2 / 10 = 300.
        // Because 2 differs from 10, the specification also names the prescribed unit, "2g".
        QTest::newRow("drug in another unit")
            << int(TiryoboCmdCheck::Yakuji)
            << QVariant::fromValue(YakujiKekka{.yakuhin = {.naiyo = "軟膏", .kikaku = "10g", .yakka = "500",
                                                           .tensu = {"10", "8", "0", "0", "12", "10"}, .houhou = "外用",
                                                           .suryo = "3"},
                                               .syohoTani = "2", .kijyun = "10", .tani = "g"})
            << QStringList{"外用", "軟膏", "10g(処方単位:2g)", "3", "300", "12", "10", "10･8･0･0"};
        // With prescribed unit and base quantity both 10 the scaling is 1, so the price is 40 x 3
        // = 120 and the specification gets no unit note.
        QTest::newRow("drug in its base unit")
            << int(TiryoboCmdCheck::Yakuji)
            << QVariant::fromValue(YakujiKekka{.yakuhin = {.naiyo = "散剤", .yakka = "40", .houhou = "経口", .suryo = "3"},
                                               .syohoTani = "10", .kijyun = "10"})
            << QStringList{"経口", "散剤", "", "3", "120", "", "", "･･･"};
        // The third and fourth points are the surcharges for B and A. They are spelled out in the
        // specification cell here, and the next case shows that zeros leave that cell empty.
        QTest::newRow("treatment code with surcharge")
            << int(TiryoboCmdCheck::Syochi)
            << QVariant::fromValue(SinryoKekka{.naiyo = "洗浄", .tensu = {"40", "30", "10", "5", "50", "35"}})
            << QStringList{"処置", "洗浄", "増点 B=10A=5", "", "", "50", "35", "40･30･10･5"};
        QTest::newRow("treatment code without surcharge")
            << int(TiryoboCmdCheck::Kensa)
            << QVariant::fromValue(SinryoKekka{.naiyo = "血液検査", .tensu = {"40", "30", "0", "0", "40", "30"}})
            << QStringList{"検査", "血液検査", "", "", "", "40", "30", "40･30･0･0"};
    }
    void treatmentLines()
    {
        QFETCH(int, code);
        QFETCH(QVariant, result);
        QFETCH(QStringList, cells);
        // "old" sits at both ends of the treatment block, cells 3 and 10, so a command that leaves
        // a stale cell behind fails. Cells 0 and 16 lie outside the block and must survive.
        TiryoboRow row = BookSetup::row({{0, "5.3.1"}, {3, "old"}, {10, "old"}, {16, "keep"}});
        switch (code) {
        case TiryoboCmdCheck::Ousin: TiryoboEntryCmd::ousin(row, result.value<OusinKekka>()); break;
        case TiryoboCmdCheck::Tyusya: TiryoboEntryCmd::tyusya(row, result.value<TyusyaKekka>()); break;
        case TiryoboCmdCheck::Yakuji: QVERIFY(!TiryoboEntryCmd::yakuji(row, result.value<YakujiKekka>())); break;
        case TiryoboCmdCheck::Syochi: TiryoboEntryCmd::sinryo(row, result.value<SinryoKekka>(), "処置"); break;
        default: TiryoboEntryCmd::sinryo(row, result.value<SinryoKekka>(), "検査"); break;
        }
        QCOMPARE(tiryoCells(row), cells);
        QCOMPARE(row.at(0), "5.3.1");
        QCOMPARE(row.at(16), "keep");
    }

    // A default-constructed result, or an empty string for plTest, counts as no choice. The whole
    // cell list is compared, so a command may not even clear a cell in that case.
    void nothingChosenLeavesTheRow()
    {
        const TiryoboRow before = BookSetup::row({{3, "注射"}, {4, "A"}});
        TiryoboRow row = before;
        TiryoboEntryCmd::ousin(row, OusinKekka{});
        TiryoboEntryCmd::tyusya(row, TyusyaKekka{});
        QVERIFY(!TiryoboEntryCmd::yakuji(row, YakujiKekka{}));
        TiryoboEntryCmd::sinryo(row, SinryoKekka{}, "処置");
        TiryoboEntryCmd::plTest(row, QString());
        QCOMPARE(row.cells, before.cells);
    }

    // The base quantity is the divisor in the price. "0" and a text without a number both leave
    // nothing to divide by.
    void drugWithoutBaseQuantityLeavesThePriceEmpty_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("0") << "0";
        QTest::newRow("no number") << "g";
    }
    void drugWithoutBaseQuantityLeavesThePriceEmpty()
    {
        QFETCH(QString, base);
        TiryoboRow row;
        const TiryoboNotice notice = TiryoboEntryCmd::yakuji(
            row, {.yakuhin = {.naiyo = "軟膏", .yakka = "500", .houhou = "外用", .suryo = "3"},
                  .syohoTani = "2", .kijyun = base, .tani = "g"});
        // The entry is only partly refused: the drug's name is still written, the price stays
        // empty, and the notice names the drug concerned.
        QVERIFY(notice);
        QVERIFY(notice->text.contains("軟膏"));
        QCOMPARE(row.at(TiryoboRow::Naiyo), "軟膏");
        QCOMPARE(row.at(TiryoboRow::Yakka), "");
    }

    void saisinAndPlTest()
    {
        // The block starts out filled so that each command has to clear what it does not set
        // itself. The follow-up visit, for example, must wipe the old quantity, price and single
        // points.
        TiryoboRow row = BookSetup::row({{3, "注射"}, {4, "A"}, {5, "B"}, {6, "1"}, {7, "10"}, {10, "1･2･3･4"}});
        TiryoboEntryCmd::saisin(row);
        QCOMPARE(tiryoCells(row), (QStringList{"再診", "", "", "", "", "55", "7", ""}));
        TiryoboEntryCmd::plTest(row, "前左 +  前右 -  後左 ±  後右 -");
        QCOMPARE(tiryoCells(row), (QStringList{"PLテスト結果", "前左 +  前右 -  後左 ±  後右 -", "", "", "", "", "", ""}));
        // The stored result is handed back only when the flag is true and the row really holds a
        // PL test. After saisin() has overwritten the row, even true gives an empty string.
        QCOMPARE(TiryoboEntryCmd::plTestIn(row, true), "前左 +  前右 -  後左 ±  後右 -");
        QCOMPARE(TiryoboEntryCmd::plTestIn(row, false), "");
        TiryoboEntryCmd::saisin(row);
        QCOMPARE(TiryoboEntryCmd::plTestIn(row, true), "");
    }

    void bunsyoIsTakenInTheChart()
    {
        QCOMPARE(TiryoboEntryCmd::bunsyoRule(Ken::Ibaraki), TiryoboEntryCmd::BunsyoRule::Refuse);
        QCOMPARE(TiryoboEntryCmd::bunsyoRule(Ken::Miyazaki), TiryoboEntryCmd::BunsyoRule::Silent);
        QCOMPARE(TiryoboEntryCmd::bunsyoRule(Ken::Oita), TiryoboEntryCmd::BunsyoRule::Open);
        QCOMPARE(TiryoboEntryCmd::bunsyoMessage().text, "文書料はカルテで入力してください。");
    }

    void cellResults()
    {
        // One row is carried through the whole test, so the steps depend on their order: each
        // command starts from the cells the earlier ones left.
        TiryoboRow row = BookSetup::row({{1, "乳房炎:1-2-3"}, {11, "38.5"}, {12, "a\r\nb"}, {14, "洗浄:1"}});
        // An empty name leaves the disease cell alone and "del" clears it. Otherwise name and code
        // are joined by a colon.
        TiryoboEntryCmd::byoMei(row, "", "");
        QCOMPARE(row.at(1), "乳房炎:1-2-3");
        TiryoboEntryCmd::byoMei(row, "del", "");
        QCOMPARE(row.at(1), "");
        TiryoboEntryCmd::byoMei(row, "第四胃変位", "04-02-1");
        QCOMPARE(row.at(1), "第四胃変位:04-02-1");

        // The cell keeps line breaks as CR LF, but the reader hands them out as a TAB.
        QCOMPARE(TiryoboEntryCmd::bunbenIn(row), "a\tb");
        TiryoboEntryCmd::bunben(row, "NON");
        QCOMPARE(row.at(12), "a\r\nb");
        TiryoboEntryCmd::bunben(row, "Del");
        QCOMPARE(row.at(12), "");

        // Here "Non" keeps the temperature and an empty string clears it. That is the reverse of
        // byoMei() and syochiGai(), where empty means no change.
        TiryoboEntryCmd::taion(row, "Non");
        QCOMPARE(row.at(11), "38.5");
        TiryoboEntryCmd::taion(row, "");
        QCOMPARE(row.at(11), "");

        TiryoboEntryCmd::syochiGai(row, "");
        QCOMPARE(row.at(14), "洗浄:1");

        // Empty findings are skipped, and each one kept is followed by a colon, so "a", "", "b"
        // gives "a:b:". Nine empty findings clear the cell.
        std::array<QString, 9> syoken{"a", "", "b"};
        QCOMPARE(TiryoboEntryCmd::syoken(row, syoken), (QStringList{"a", "b"}));
        QCOMPARE(row.at(18), "a:b:");
        QCOMPARE(TiryoboEntryCmd::syoken(row, {}), QStringList());
        QCOMPARE(row.at(18), "");

        // An empty picture cell reads as four colons, that is five empty fields, so a caller can
        // split it without a special case.
        QCOMPARE(TiryoboEntryCmd::pict2In(row), "::::");
        row.set(17, "3:0::a:");
        QCOMPARE(TiryoboEntryCmd::pict2In(row), "3:0::a:");
    }

    // The selected row, the date cell and the marking mode are varied together, since the outcome
    // depends on all three and on the command code. An empty message means the command is let
    // through.
    void commonChecks_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("selRow");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString noRow = "入力する行を選択してください。";
        const QString end = "「治療終了」が記入されている行には入力できません。";
        const QString marking = "行選択を解除してください。";
        QTest::newRow("injection, no row") << 1 << -1 << "" << 0 << noRow << "確認";
        QTest::newRow("print, no row") << 26 << -1 << "" << 0 << "印刷する日の日付入力行を選択してください。" << "確認";
        QTest::newRow("injection on the end row") << 1 << 4 << "治療終了" << 0 << end << "";
        // Row deletion is let through on the end row, where an injection is refused; otherwise the
        // end mark could not be removed this way.
        QTest::newRow("row deletion on the end row") << 9 << 4 << "治療終了" << 0 << "" << "";
        QTest::newRow("entry while marking") << 20 << 4 << "" << 1 << marking << "確認";
        QTest::newRow("size caption while marking") << 40 << 4 << "" << 1 << marking << "確認";
        // Codes 29, 35 and 37 pass although no row is selected and marking is on, so they are
        // exempt from both checks.
        QTest::newRow("chart while marking") << 29 << -1 << "" << 1 << "" << "";
        QTest::newRow("day paste while marking") << 35 << -1 << "" << 1 << "" << "";
        QTest::newRow("partner's day copy") << 37 << -1 << "" << 1 << "" << "";
        QTest::newRow("closing label") << 15 << 4 << "" << 0 << "" << "";
    }
    void commonChecks()
    {
        QFETCH(int, code);
        QFETCH(int, selRow);
        QFETCH(QString, date);
        QFETCH(int, mode);
        QFETCH(QString, message);
        QFETCH(QString, title);
        TiryoboBook book = bookAt(BookSetup::row({{0, date}}), selRow);
        book.GyoSiteiMode = mode;
        const TiryoboNotice notice = TiryoboCmdCheck::common(book, code);
        QCOMPARE(notice ? notice->text : QString(), message);
        if (notice)
            QCOMPARE(notice->title, title);
    }

    void dateRowMessages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("course") << 18 << "現症経過は日付が入力してある行にのみ入力できます。";
        QTest::newRow("disease") << 21 << "病名は日付が入力してある行にのみ入力できます。";
        QTest::newRow("pictures") << 24 << "子宮画像は、日付が入力してある行にのみ入力できます。";
        QTest::newRow("sire") << 25 << "種名は、日付が入力してある行にのみ入力できます。";
        QTest::newRow("print") << 26 << "印刷は、日付が入力してある行を選択してください。";
        QTest::newRow("calving") << 27 << "分娩情報は、日付が入力してある行にのみ入力できます。";
        QTest::newRow("temperature") << 28 << "体温は、日付が入力してある行にのみ入力できます。";
        QTest::newRow("management on any row") << 20 << "";
        QTest::newRow("outside the insurance on any row") << 22 << "";
        QTest::newRow("findings on any row") << 23 << "";
    }
    void dateRowMessages()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        // An empty row has no date in cell 0, so the date-bound commands are refused with their
        // own text. The second call, with a date, must let every code of the table through.
        const TiryoboNotice refused = TiryoboCmdCheck::dateRow(bookAt(TiryoboRow()), code);
        QCOMPARE(refused ? refused->text : QString(), message);
        QVERIFY(!TiryoboCmdCheck::dateRow(bookAt(BookSetup::row({{0, "5.3.1"}})), code));
    }

    void layoutAfterCommands()
    {
        // The codes fall into three groups: redo the heights of all rows, of the current row only,
        // or of none.
        QCOMPARE(TiryoboCmdCheck::layoutAfter(35), TiryoboCmdCheck::Layout::AllRows);
        QCOMPARE(TiryoboCmdCheck::layoutAfter(32), TiryoboCmdCheck::Layout::AllRows);
        for (int code : {15, 29, 30, 31, 33})
            QCOMPARE(TiryoboCmdCheck::layoutAfter(code), TiryoboCmdCheck::Layout::None);
        QCOMPARE(TiryoboCmdCheck::layoutAfter(1), TiryoboCmdCheck::Layout::CurrentRow);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class defined in a .cpp file has its
// meta-object code compiled into that same file.
NOLVARI_TEST(TiryoboCmdTest)
#include "TiryoboCmdTest.moc"
