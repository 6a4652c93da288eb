/*
 * Checks how the results of the entry dialogs become chart lines of eight text cells. The builders
 * run while the data table is set up, and lines() then compares the cells with the expected ones.
 * A common line ends in amount, B total, A total and breakdown, while a 宮崎県 line has fee code,
 * drug code, price and B points in those four places. The prefecture passed in also changes what
 * the detail cell says about surcharges and conditions.
 */
#include "TestRegistry.h"

#include "core/common/Ken.h"
#include "core/treatment/TiryoLine.h"

#include <QtTest>

namespace {
// The totals 60 and 56 stay fixed whatever surcharges are passed, so the expected lines show that
// the builder copies them and doesn't add up itself.
TyusyaKekka tyusyaRow(const QString& price, const QString& quantity, const QString& zouB = "0",
                      const QString& zouA = "0", const QString& method = "筋肉内注射", const QString& joken = "")
{
    return {.yakuhin = {.naiyo = "薬A", .kikaku = "500ml", .yakka = price,
                        .tensu = {"40", "36", zouB, zouA, "60", "56"}, .houhou = method, .suryo = quantity},
            .joken = joken};
}

YakujiKekka yakujiOut(const QString& method, const QString& syohoTani)
{
    return {.yakuhin = {.naiyo = "薬B", .kikaku = "500ml", .yakka = "1000",
                        .tensu = {"10", "9", "0", "0", "10", "9"}, .houhou = method, .suryo = "2"},
            .syohoTani = syohoTani, .kijyun = "500", .tani = "ml"};
}

SinryoKekka sinryoLineOut(const QString& naiyo, const TensuKekka& tensu, const QString& joken)
{
    return {.naiyo = naiyo, .tensu = tensu, .joken = joken};
}

// A Miyazaki drug line: code, name, base quantity, unit, fee code, category, fee content,
// quantity.
MiyazakiKekka miyazakiDrug(const QString& code, const QString& name, const QString& kikaku, const QString& tani,
                           const QString& sinryoCode, const QString& kubun, const QString& sinryoNaiyo,
                           const QString& suryo, bool kisaiNasi = false)
{
    return {.yakuhinCode = code, .naiyo = name, .kikaku = kikaku, .tani = tani, .sinryoCode = sinryoCode,
            .kubun = kubun, .sinryoNaiyo = sinryoNaiyo, .suryo = suryo, .codeKisaiNasi = kisaiNasi};
}
}

class TiryoLineTest : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<TiryoLine>("line");
        QTest::addColumn<QStringList>("cells");
        const OusinKekka ousin{.kubun = "夜間", .kyori = "12", .band = "10～16", .bTen = "45", .aTen = "40"};
        QTest::newRow("house call") << TiryoLine::ousin(ousin, "")
                                    << QStringList{"往診", "12km", "夜間:10～16", "", "", "45", "40", ""};
        QTest::newRow("house call with place") << TiryoLine::ousin(ousin, "X")
                                               << QStringList{"往診", "12km：X宅より", "夜間:10～16", "", "", "45", "40", ""};
        // Distance 0 overrides the rest: the line reads 同時診療, and the place, the band and the
        // points 45 and 40 are left out.
        QTest::newRow("house call, distance 0") << TiryoLine::ousin({.kubun = "日中", .kyori = "0", .band = "0.5k以内", .bTen = "45", .aTen = "40"}, "X")
                                                << QStringList{"往診", "同時診療", "", "", "", "", "", ""};
        // For 滞在診 the category moves to the first cell and distance and place are ignored, but the
        // points stay.
        QTest::newRow("stay") << TiryoLine::ousin({.kubun = "滞在診", .kyori = "3", .bTen = "80", .aTen = "70"}, "X")
                              << QStringList{"滞在診", "", "", "", "", "80", "70", ""};
        // The fifth cell is quantity times unit price, 2.5 x 60 = 150.
        QTest::newRow("injection 2.5 x 60") << TiryoLine::tyusya(tyusyaRow("60", "2.5"), Ken::Oita, false, false)
                                            << QStringList{"筋肉内注射", "薬A", "500ml", "2.5", "150", "60", "56", "40･36･0･0"};
        QTest::newRow("injection 3 x 37.4") << TiryoLine::tyusya(tyusyaRow("37.4", "3"), Ken::Oita, false, false)
                                            << QStringList{"筋肉内注射", "薬A", "500ml", "3", "112.2", "60", "56", "40･36･0･0"};
        QTest::newRow("method none") << TiryoLine::tyusya(tyusyaRow("10", "1", "0", "0", "無"), Ken::Oita, false, false)
                                     << QStringList{"診療点数無", "薬A", "500ml", "1", "10", "60", "56", "40･36･0･0"};
        QTest::newRow("鳥取県 surcharges") << TiryoLine::tyusya(tyusyaRow("10", "1", "20", "20"), Ken::Tottori, false, false)
                                          << QStringList{"筋肉内注射", "薬A", "500ml増点B=20増点A=20", "1", "10", "60", "56", "40･36･20･20"};
        // The A surcharge of 0 isn't written out, and the condition follows the B surcharge
        // without a separator.
        QTest::newRow("鳥取県 B surcharge only")
            << TiryoLine::tyusya(tyusyaRow("10", "1", "20", "0", "静脈内注射", "夜間"), Ken::Tottori, false, true)
            << QStringList{"静脈内注射", "薬A", "500ml増点B=20夜間", "1", "10", "60", "56", "40･36･20･0"};
        // The surcharges of 20 and 20 don't show in the detail cell here, but the breakdown keeps
        // them.
        QTest::newRow("鳥取県 plain intravenous")
            << TiryoLine::tyusya(tyusyaRow("10", "1", "20", "20", "静脈内注射"), Ken::Tottori, true, false)
            << QStringList{"静脈内注射", "薬A", "500ml", "1", "10", "60", "56", "40･36･20･20"};
        // For 群馬県 the conditions follow a colon in place of the surcharge, which can then be seen
        // in the breakdown alone.
        QTest::newRow("群馬県 conditions") << TiryoLine::tyusya(tyusyaRow("10", "1", "20", "0", "皮下注射", "夜間 休日"), Ken::Gunma, false, false)
                                           << QStringList{"皮下注射", "薬A", "500ml:夜間 休日", "1", "10", "60", "56", "40･36･20･0"};
        // The condition 動脈内注射 replaces the method 点滴注射 in the first cell and isn't repeated in the
        // detail.
        QTest::newRow("沖縄県 arterial") << TiryoLine::tyusya(tyusyaRow("10", "1", "5", "0", "点滴注射", "動脈内注射"), Ken::Okinawa, false, false)
                                         << QStringList{"動脈内注射", "薬A", "500ml", "1", "10", "60", "56", "40･36･5･0"};
        // The price of 1000 yen is for the base quantity of 500 ml: 1000 x 2 x 100 / 500 = 400. In
        // the next row the prescription unit equals the base quantity, so the bracket goes and the
        // amount is 1000 x 2 = 2000.
        QTest::newRow("drug with prescription unit")
            << TiryoLine::yakuji(yakujiOut("調剤要", "100"))
            << QStringList{"調剤要", "薬B", "500ml(処方単位:100ml)", "2", "400", "10", "9", "10･9･0･0"};
        QTest::newRow("drug of its base quantity")
            << TiryoLine::yakuji(yakujiOut("経口", "500"))
            << QStringList{"経口", "薬B", "500ml", "2", "2000", "10", "9", "10･9･0･0"};
        QTest::newRow("treatment code") << TiryoLine::sinryo(sinryoLineOut("処置A", {"30", "27", "0", "0", "30", "27"}, ""), "処置", Ken::Mie)
                                        << QStringList{"処置", "処置A", "", "", "", "30", "27", "30･27･0･0"};
        // Unlike the 鳥取県 injection with a B surcharge alone, this line writes A=0 as well, and the
        // condition 休日 doesn't show. For 群馬県 in the next row the same surcharge without a
        // condition leaves the detail empty.
        QTest::newRow("treatment code surcharge") << TiryoLine::sinryo(sinryoLineOut("検査A", {"30", "27", "10", "0", "40", "27"}, "休日"), "検査", Ken::Mie)
                                                  << QStringList{"検査", "検査A", "増点 B=10A=0", "", "", "40", "27", "30･27･10･0"};
        QTest::newRow("群馬県 code, no conditions") << TiryoLine::sinryo(sinryoLineOut("検査A", {"30", "27", "10", "0", "40", "27"}, ""), "検査", Ken::Gunma)
                                                    << QStringList{"検査", "検査A", "", "", "", "40", "27", "30･27･10･0"};
        // An ordinary injection line to start from: the PL test result replaces its first two
        // cells and empties the rest up to the breakdown.
        const TiryoLine old = TiryoLine::tyusya(tyusyaRow("60", "2.5"), Ken::Oita, false, false);
        QTest::newRow("PL test keeps the breakdown") << TiryoLine::plTest(old, "++--")
                                                     << QStringList{"PLテスト結果", "++--", "", "", "", "", "", "40･36･0･0"};
        QTest::newRow("outside the tables") << TiryoLine::tensuGai(TiryoLine(), "削蹄")
                                            << QStringList{"点数外入力", "削蹄", "", "", "", "", "", ""};
        QTest::newRow("宮崎県 house call") << TiryoLine::miyazakiOusin({.kubun = "夜間：10～16", .kyori = "12", .code = "0101", .kind = "一般"})
                                           << QStringList{"往診", "12km", "夜間：10～16", "", "0101", "", "", ""};
        QTest::newRow("宮崎県 other call") << TiryoLine::miyazakiOusin({.kyori = "0", .code = "0110", .kind = "滞在診"})
                                           << QStringList{"滞在診", "", "", "", "0110", "", "", ""};
        QTest::newRow("宮崎県 injection") << TiryoLine::miyazakiTyusya(miyazakiDrug("Y001", "薬A", "100", "ml", "0301", "筋肉内注射", "筋注", "2"))
                                          << QStringList{"筋肉内注射", "薬A", "100ml", "2", "0301", "Y001", "", ""};
        // With 診療区分無 the base quantity is left out of the detail, while quantity and drug code
        // stay.
        QTest::newRow("宮崎県 no fee class") << TiryoLine::miyazakiTyusya(miyazakiDrug("Y001", "薬A", "100", "ml", "", "診療区分無", "", "2"))
                                             << QStringList{"診療区分無", "薬A", "", "2", "", "Y001", "", ""};
        QTest::newRow("宮崎県 treatment code") << TiryoLine::miyazakiSinryo({.naiyo = "直腸検査", .kikaku = "一般", .sinryoCode = "0501"}, "検査")
                                               << QStringList{"検査", "直腸検査", "一般", "", "0501", "", "", ""};
        // The code entry rewrites a Miyazaki line by the category of the fee code typed.
        const TiryoLine coded({"処置", "旧", "旧規格", "3", "0301", "Y9", "120", "45"});
        // No value means that there is no rewritten line; value_or turns that into an empty line,
        // which the rows below expect as an empty list.
        const auto code = [&](const MiyazakiKekka& out) { return TiryoLine::miyazakiCode(coded, out).value_or(TiryoLine()); };
        // The distance comes in the unit field here: 2 becomes 2km. The old quantity 3 and drug
        // code Y9 go, while 120 and 45 stay; the injection in the next row clears those two as
        // well.
        QTest::newRow("宮崎県 code: house call keeps price and points")
            << code(miyazakiDrug("", "", "", "2", "0102", "往診", "日中", ""))
            << QStringList{"往診", "2km", "日中", "", "0102", "", "120", "45"};
        QTest::newRow("宮崎県 code: injection")
            << code(miyazakiDrug("1301", "フルニキシン", "50", "mL", "0501", "注射", "筋肉内注射:", "2"))
            << QStringList{"筋肉内注射", "フルニキシン", "50mL", "2", "0501", "1301", "", ""};
        // The flag in the last argument keeps the fee code 0201 out of the line, though it is
        // passed in.
        QTest::newRow("宮崎県 code: fee code left out with *")
            << code(miyazakiDrug("2001", "ビフィズス", "500", "g", "0201", "薬治", "薬治:", "1", true))
            << QStringList{"薬治", "ビフィズス", "500g", "1", "", "2001", "", ""};
        // The content is cut at the colon: 血液検査 goes into the second cell and 一般 into the third.
        QTest::newRow("宮崎県 code: test") << code(miyazakiDrug("", "", "", "", "0401", "検査", "血液検査:一般", ""))
                                           << QStringList{"検査", "血液検査", "一般", "", "0401", "", "", ""};
        QTest::newRow("宮崎県 code: other category, unchanged") << code(miyazakiDrug("", "", "", "", "0001", "診察", "初診:", ""))
                                                                << QStringList{};
        // The same content as in the test row above, but with tojiru set no rewritten line comes
        // back.
        QTest::newRow("宮崎県 code: closed") << code({.sinryoCode = "0401", .kubun = "検査", .sinryoNaiyo = "血液検査:一般", .tojiru = true})
                                             << QStringList{};
    }
    void lines()
    {
        QFETCH(TiryoLine, line);
        QFETCH(QStringList, cells);
        // An empty expected list stands for a line of blank cells. It has to be replaced by the
        // cells of an empty line, as a list without entries doesn't equal a list of blank texts.
        QCOMPARE(line.cells(), cells.isEmpty() ? TiryoLine().cells() : cells);
    }

    // isEmpty() looks at the breakdown too and occupied() doesn't, so a line holding just 1･1･0･0
    // is neither empty nor occupied.
    void emptyAndOccupied()
    {
        TiryoLine line;
        QVERIFY(line.isEmpty());
        QVERIFY(!line.occupied());
        line.setText(TiryoLine::Utiwake, QStringLiteral("1･1･0･0"));
        QVERIFY(!line.isEmpty());
        QVERIFY(!line.occupied());
        // These columns count from 1: the price is the seventh cell of a 宮崎県 line and B the sixth
        // of a common one, so cells() has them at index 6 and 5.
        QCOMPARE(TiryoLine::yakkaColumn(TiryoLine::isMiyazaki(Ken::Miyazaki)), 7);
        QCOMPARE(TiryoLine::bTenColumn(TiryoLine::isMiyazaki(Ken::Tottori)), 6);
    }
};

NOLVARI_TEST(TiryoLineTest)
#include "TiryoLineTest.moc"
