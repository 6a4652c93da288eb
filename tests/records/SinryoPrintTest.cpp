/*
 * Runs the treatment record printers and the spreadsheet transfer on small made-up records and
 * checks what comes out. Two helpers build the input, a printer draws it on a recording device,
 * and the checks read back the recorded texts and rules by page, position in millimetres,
 * alignment and font size. The expected numbers therefore restate each form's layout: row pitch,
 * rows per sheet, where the next card or half begins, and how the offsets move it. A change to a
 * form's geometry has to be made here as well. Global state is reset before each test, so the
 * tests do not depend on their order.
 */
#include "PaperCheck.h"
#include "PrintItems.h"
#include "RecordsFixture.h"
#include "TestRegistry.h"

#include "core/common/SharedState.h"
#include "core/print/common/FontFitPrintProc.h"
#include "core/records/SinryoExcelTransfer.h"
#include "core/records/SinryoGunmaPrint.h"
#include "core/records/SinryoIbaragiPrint.h"
#include "core/records/SinryoKirokuGroup.h"
#include "core/records/SinryoMiePrint.h"
#include "core/records/SinryoTottoriPrint.h"

#include <QtTest>

namespace {
using Kind = RecordingPrintDevice::Kind;
const QString Nouka = QStringLiteral("山本 一郎");

// Every member gets the same code here, so a test that needs two owners of one name has to replace
// the members afterwards, as namesakesApart does.
SinryoPrintData printData(const QList<SinryoKirokuRecord>& records, const QStringList& members = {Nouka})
{
    SinryoPrintData d;
    for (const QString& m : members)
        d.members.append({m, QStringLiteral("00010001")});
    d.records = records;
    d.nen = "7";
    // Start month and day, then end month and day. With nen "7" the ledgers print this as
    // "(令和7年6月1日～6月30日)".
    d.date = {"6", "1", "6", "30"};
    d.doctorName = "佐藤 誠";
    return d;
}

// A record of n lines "薬1".."薬n" on day.
SinryoKirokuRecord lines(int n, const QString& day = QStringLiteral("10"), const QString& nouka = Nouka)
{
    // The names are numbered from 1, so a test can tell from the text alone which line landed
    // where: "薬10:1" is the tenth line with its quantity 1.
    QList<QStringList> l;
    for (int i = 1; i <= n; ++i)
        l.append({"注射", QStringLiteral("薬%1").arg(i), "1"});
    return kirokuRecord(nouka, "6", day, "1234", l);
}

// The last page any text or line was drawn on.
int lastDrawnPage(const RecordingPrintDevice& device)
{
    // Stays 0 when no text or line was drawn.
    int last = 0;
    for (const auto& op : device.ops)
        if (op.kind == Kind::Text || op.kind == Kind::Line)
            last = std::max(last, op.page);
    return last;
}
} // namespace

// Each private slot is a test of its own to Qt Test, except init and the _data slots, which supply
// the rows for the test of the same name.
class SinryoPrintTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function, and again before every data row.
    void init() { TestFixture::resetGlobals(); }

    // Checks the choice of font size, the break into two lines, and the placing of those lines.
    // The box sizes are measured from the device's own text widths, so the test does not rest on
    // fixed font metrics.
    void fontFit()
    {
        RecordingPrintDevice device;
        device.setFontName("ＭＳ Ｐ明朝");
        const QString text = QStringLiteral("右前肢蹄底潰瘍");
        // Leaves the device at the measured size. The device measures in twips, while the box is
        // given in millimetres.
        const auto width = [&](double size) {
            device.setFontSize(size);
            return device.textWidth(text) / PrintDevice::TwipsPerMm;
        };
        FontFitPrintProc(device, 10, 50, 200, 9, text, 8.5f, 10.5f, {}, MojiStack::AboutPoint);
        QVERIFY(std::abs(device.ops.last().fontSize - 10.4) < 0.01);  // 10.5 itself is never tried
        // Halfway between the widths at 9.6 and 9.7, so 9.6 is the largest tenth of a point that
        // still fits.
        const double box = (width(9.6) + width(9.7)) / 2;
        FontFitPrintProc(device, 10, 50, float(box), 9, text, 8.5f, 10.5f, {}, MojiStack::AboutPoint);
        QVERIFY(std::abs(device.ops.last().fontSize - 9.6) < 0.01);
        PRINT_VERIFY(printedAt(device, text, 1, 10, 50, PrintAlign::Left));

        // Too wide even at 8.5: two lines at 8.5, placed by each stack.
        const double narrow = width(8.5) * 0.6;
        // The line height must be taken at 8.5, the size the two lines are printed in, because the
        // width calls change the device's size.
        device.setFontSize(8.5);
        const double h = device.textHeight(text) / PrintDevice::TwipsPerMm;
        const double pitch = h + 0.5;
        // With the box 9 high about y = 50, FromBoxTop starts from its top at 45.5, goes down 0.5
        // and then half a line. AboutPoint puts the two lines half a pitch above and below 50, and
        // FromPoint puts the first line on 50 itself.
        const QList<std::pair<MojiStack, double>> firstY{
            {MojiStack::FromBoxTop, 50 - 9.0 / 2 + 0.5 + h / 2}, {MojiStack::AboutPoint, 50 - pitch / 2}, {MojiStack::FromPoint, 50}};
        for (const auto& [stack, y0] : firstY) {
            // Without this, the count of two texts below would take in those of the previous
            // stack.
            device.ops.clear();
            FontFitPrintProc(device, 10, 50, float(narrow), 9, text, 8.5f, 10.5f, {}, stack);
            const QList<RecordingPrintDevice::Op> texts = device.ofKind(Kind::Text);
            QCOMPARE(texts.size(), 2);
            // The break must neither lose nor repeat a character.
            QCOMPARE(texts.at(0).text + texts.at(1).text, text);
            PRINT_VERIFY2(printedAt(device, texts.at(0).text, 1, 10, y0, PrintAlign::Left, 8.5), QStringLiteral("stack %1").arg(int(stack)));
            PRINT_VERIFY(printedAt(device, texts.at(1).text, 1, 10, y0 + pitch, PrintAlign::Left, 8.5));
        }
        device.ops.clear();
        // An empty text must leave no operation behind, not even an empty one.
        FontFitPrintProc(device, 10, 50, 100, 9, QString(), 8.5f, 10.5f, {}, MojiStack::AboutPoint);
        QVERIFY(device.ops.isEmpty());
    }

    // Four cards go on a sheet, left to right and then downwards, and the fifth opens a second
    // sheet.
    void tottoriCards()
    {
        RecordingPrintDevice device;
        QList<SinryoKirokuRecord> records;
        for (int i = 1; i <= 5; ++i)
            records.append(lines(1, QString::number(i)));
        SinryoTottoriPrint::SinryoTottoriPrintProc(device, printData(records));
        // Page, then the card's shift right and down. The fourth card's date is thus expected at
        // 10 + 103 = 113 and 14.5 + 148 = 162.5 on page 1.
        const double origin[5][3] = {{1, 0, 0}, {1, 103, 0}, {1, 0, 148}, {1, 103, 148}, {2, 0, 0}};
        for (int i = 0; i < 5; ++i) {
            const QString date = QStringLiteral("令和7 年 6 月 %1 日").arg(i + 1);
            PRINT_VERIFY(printedAt(device, date, int(origin[i][0]), 10 + origin[i][1], 14.5 + origin[i][2], PrintAlign::Left, 12));
        }
        PRINT_VERIFY(printedAt(device, "獣医師　佐藤 誠", 2, 55, 132, PrintAlign::Left, 12));
        // 113 is the left margin of 10 plus the 103 shift of the right-hand card.
        PRINT_VERIFY(printedAt(device, "畜主   ", 1, 113, 23.5, PrintAlign::Left, 12));
        // The owner's name after his caption, in the right card's column.
        const auto ops = device.ofKind(Kind::Text);
        QVERIFY(std::any_of(ops.begin(), ops.end(), [](const RecordingPrintDevice::Op& op) {
            return op.text == "山本 一郎" && op.page == 1 && op.xMm() > 113 + 10 && op.fontSize == 12;
        }));
        QCOMPARE(device.pageCount(), 2);
        // The centre cross once per card.
        PRINT_VERIFY(lineAt(device, 2, 98.5, 146, 104.5, 146));
        PRINT_VERIFY(lineAt(device, 1, 101.5, 143, 101.5, 149));
        // Two strokes for each of the five cards. The four cards of sheet 1 draw the same cross
        // over one another, so the count follows cards, not sheets.
        QCOMPARE(device.ofKind(Kind::Line).size(), 10);
    }

    // Checks the order and wording of the lines within one card, with the whole card moved 2 right
    // and 1 up.
    void tottoriLines()
    {
        RecordingPrintDevice device;
        const SinryoKirokuRecord r = kirokuRecord(Nouka, "6", "10", "1234",
                                                  {{"注射", "ペニG", "2", "7日"},
                                                   {"往診", "c", "q", "", "9:0", "10:30"},
                                                   {"PLテスト", "PL", ""},
                                                   {"処置", "洗浄", ""}});
        SinryoPrintData data = printData({r});
        data.offX = 2;
        data.offY = -1;
        SinryoTottoriPrint::SinryoTottoriPrintProc(device, data);
        // The "往診" line is second in the record but prints first. Its place is 10 + 2 and 50.5 -
        // 1.
        PRINT_VERIFY(printedAt(device, "往診", 1, 12, 49.5, PrintAlign::Left, 10.5));
        // The stored "9:0" is filled out to "9:00", and the times follow the text after two
        // spaces.
        PRINT_VERIFY(printedAt(device, "c:q  9:00～10:30", 1, 37, 49.5, PrintAlign::Left, 10.5));
        PRINT_VERIFY(printedAt(device, "注射", 1, 12, 58.5));
        PRINT_VERIFY(printedAt(device, "ペニG:2", 1, 37, 58.5));
        // The fourth field goes in brackets 3 mm under its own line, in smaller type.
        PRINT_VERIFY(printedAt(device, "(7日)", 1, 37, 61.5, PrintAlign::Left, 8));
        // One row of 9 mm below the "注射" line at 58.5: the "PLテスト" line between them in the record
        // is left out and takes up no row.
        PRINT_VERIFY(printedAt(device, "処置", 1, 12, 67.5));
        QCOMPARE(countText(device, "PLテスト"), 0);
        PRINT_VERIFY(lineAt(device, 1, 100.5, 145, 106.5, 145));

        // Fields 7 and 8 are the start and end times. With the end time alone, neither the "～" nor
        // the two spaces are written.
        QCOMPARE(SinryoTottoriPrint::oufukuText({"*", "往診", "c", "", "", "", "", "", "10:30"}),
                 QStringLiteral("c10:30"));
    }

    // An owner's name as long as the register takes stays inside its card, in smaller type: the
    // left card's line keeps clear of the right card's, the right card's of the paper's edge.
    void tottoriLongOwnerKeptInCard()
    {
        const QString owner = "農事組合法人 東谷上新田高原第二酪農生産牧場";
        RecordingPrintDevice device;
        SinryoTottoriPrint::SinryoTottoriPrintProc(
            device, printData({kirokuRecord(owner, "6", "1", "1384620957", {{"注射"}}),
                               kirokuRecord(owner, "6", "2", "1384620957", {{"注射"}})},
                              {owner}));
        // Filled in drawing order, so the left card's right edge comes first and the right card's
        // second.
        QList<double> rights;
        for (const auto& op : device.ofKind(Kind::Text))
            if (op.text == owner) {
                QVERIFY(op.fontSize < 12);
                rights.append(PaperCheck::inkBoxMm(op).right());
            }
        QCOMPARE(rights.size(), 2);
        // The right card's text begins at 113, so the left name must stop at least 0.8 mm short of
        // it. 210 is the width of upright A4 paper.
        QVERIFY2(rights.at(0) < 113 - 0.8 && rights.at(1) < 210, qPrintable(QString::number(rights.at(1))));
        QVERIFY(device.cuts().isEmpty());
    }

    // A card holds nine lines. A longer record runs on into the next card, and the record after it
    // starts on a fresh one.
    void tottoriLongCardGoesOn()
    {
        RecordingPrintDevice device;
        SinryoTottoriPrint::SinryoTottoriPrintProc(device, printData({lines(11), lines(1, "12")}));
        // Lines 1 to 9 in the first quarter, 10 and 11 in the second under the heading again.
        PRINT_VERIFY(printedAt(device, "薬9:1", 1, 35, 50.5 + 9 * 8));
        PRINT_VERIFY(printedAt(device, "薬10:1", 1, 138, 50.5));
        PRINT_VERIFY(printedAt(device, "令和7 年 6 月 10 日", 1, 113, 14.5));
        // The 11 lines used two cards, so the second record gets the third quarter, at 14.5 + 148
        // = 162.5.
        PRINT_VERIFY(printedAt(device, "令和7 年 6 月 12 日", 1, 10, 162.5));
    }

    // Checks that each member starts on a new sheet and when the date carries AM or PM. 12:30
    // already counts as PM.
    void tottoriMembersAndAmPm()
    {
        RecordingPrintDevice device;
        QList<SinryoKirokuRecord> records{kirokuRecord(Nouka, "6", "15", "1", {{"注射"}}, "9:30"),
                                          kirokuRecord("川口 花子", "7", "15", "2", {{"注射"}}, "13:00"),
                                          kirokuRecord("川口 花子", "7", "16", "2", {{"注射"}}, "12:30"),
                                          kirokuRecord("川口 花子", "7", "16", "3", {{"注射"}}, "12:30")};
        SinryoTottoriPrint::SinryoTottoriPrintProc(device, printData(records, {Nouka, "川口 花子"}));
        PRINT_VERIFY(printedAt(device, "令和7 年 6 月 15 日    AM", 1, 10, 14.5));
        PRINT_VERIFY(printedAt(device, "令和7 年 7 月 15 日    PM", 2, 10, 14.5));
        PRINT_VERIFY(printedAt(device, "令和7 年 7 月 16 日    PM", 2, 113, 14.5));
        // The same record that printed AM above gets no mark when it is alone in the list, so the
        // mark depends on the other records and not only on the record's own time.
        QCOMPARE(SinryoTottoriPrint::AmPmMarkProc({records.at(0)}, 0), QString());
        // A member with four cards does not leave a blank sheet before the next one.
        RecordingPrintDevice four;
        SinryoTottoriPrint::SinryoTottoriPrintProc(
            four, printData({lines(1), lines(1), lines(1), lines(1), lines(1, "9", "川口 花子")}, {Nouka, "川口 花子"}));
        // Four cards fill sheet 1 exactly, so the next member belongs on page 2. An extra page
        // break would push that card to page 3.
        QCOMPARE(lastDrawnPage(four), 2);
        PRINT_VERIFY(printedAt(four, "令和7 年 6 月 9 日", 2, 10, 14.5));
    }

    // Ten records of three lines make 30 rows. Each half of a sheet takes 12, so sheet 1 holds 24
    // and sheet 2 the remaining 6.
    void ibarakiLedger()
    {
        RecordingPrintDevice device;
        QList<SinryoKirokuRecord> records;
        for (int i = 0; i < 10; ++i) {
            SinryoKirokuRecord r = lines(3, QString::number(i + 1));
            // Swaps the first character, which is the line's mark, and leaves the other fields
            // alone.
            for (QString& l : r.TiryoLines)
                l.replace(0, 1, QStringLiteral("5"));
            records.append(r);
        }
        // A stored line is nine fields parted by apostrophes, beginning with mark, kind, name and
        // quantity. The next line has no name, so its kind and quantity join directly as "経口:2".
        records[0].TiryoLines[0] = "3'文書料'''''''";
        records[0].TiryoLines[1] = "2'経口''2'''''";
        SinryoIbaragiPrint::SinryoIbaragiPrintProc(device, printData(records));
        QCOMPARE(device.pageCount(), 2);
        PRINT_VERIFY(printedAt(device, "6月1日", 1, 25, 38.25, PrintAlign::Right, 10.5));
        PRINT_VERIFY(printedAt(device, "文書料", 1, 82, 38.25));
        PRINT_VERIFY(printedAt(device, "経口:2", 1, 82, 50.75));
        PRINT_VERIFY(printedAt(device, "3", 1, 72, 38.25, PrintAlign::Centre, 10.5));
        // Row 13 heads the right half; row 25 the left half of sheet 2.
        PRINT_VERIFY(printedAt(device, "6月5日", 1, 159, 38.25, PrintAlign::Right));
        PRINT_VERIFY(printedAt(device, "6月9日", 2, 25, 38.25, PrintAlign::Right));
        // Record 10 begins at row 28, three rows of 12.5 below row 25 at the top of the sheet.
        PRINT_VERIFY(printedAt(device, "6月10日", 2, 25, 38.25 + 12.5 * 3, PrintAlign::Right));
        // The frame and headings must be complete on both sheets, although sheet 2 is only partly
        // filled.
        for (int page = 1; page <= 2; ++page) {
            PRINT_VERIFY(lineAt(device, page, 11.5, 25, 276.5, 25, 5));
            PRINT_VERIFY(lineAt(device, page, 144.5, 25, 144.5, 181, 5));
            PRINT_VERIFY(lineAt(device, page, 11.5, 168.5, 276.5, 168.5, 2));
            PRINT_VERIFY(lineAt(device, page, 225.5, 23.5, 270.5, 23.5, 3));
            PRINT_VERIFY(printedAt(device, "(令和7年6月1日～6月30日)", page, 15, 22, PrintAlign::Left, 8.5));
            PRINT_VERIFY(printedAt(device, "診療台帳", page, 143.5, 12, PrintAlign::Centre, 11));
        }
        // 25 rules for each of the two sheets.
        QCOMPARE(device.ofKind(Kind::Line).size(), 50);
        QCOMPARE(SinryoIbaragiPrint::tiryoText({"5", "注射", "", "2"}), QStringLiteral("注射:2"));
    }

    // A page takes 30 rows of 8.63 below y = 22, so the first row's middle is 22 + 8.63 / 2 =
    // 26.315. The 30-line record fills page 1 and the next record opens page 2.
    void mieList()
    {
        RecordingPrintDevice device;
        QList<SinryoKirokuRecord> records{lines(30), lines(1, "11")};
        records[1].TiryoLines[0] = "*'注射'''''''";
        records[0].TiryoLines[0] = "*'注射'ペニG'.5''肺炎'治癒'9:0'10:30";
        SinryoMiePrint::SinryoMiePrintProc(device, printData(records));
        QCOMPARE(device.pageCount(), 2);
        PRINT_VERIFY(printedAt(device, "注射:ペニG", 1, 54, 26.315));
        // The stored ".5" gains its leading zero.
        PRINT_VERIFY(printedAt(device, "0.5", 1, 112, 26.315, PrintAlign::Centre, 10.5));
        PRINT_VERIFY(printedAt(device, "9:00", 1, 170, 26.315, PrintAlign::Right, 9));   // stored "9:0", printed with two digits
        PRINT_VERIFY(printedAt(device, "治癒", 1, 186.5, 26.315, PrintAlign::Centre, 9));
        PRINT_VERIFY(printedAt(device, "6月11日", 2, 27, 26.315, PrintAlign::Right, 10.5));
        PRINT_VERIFY(printedAt(device, "注射", 2, 54, 26.315));
        PRINT_VERIFY(printedAt(device, "山本 一郎", 2, 15, 13, PrintAlign::Left, 12));
        PRINT_VERIFY(printedAt(device, "(令和7年6月1日～6月30日)", 1, 185, 13, PrintAlign::Right, 8.5));
        PRINT_VERIFY(lineAt(device, 1, 11.5, 16, 191.5, 16, 5));
        PRINT_VERIFY(lineAt(device, 2, 11.5, 22.0 + 8.63 * 30, 191.5, 22.0 + 8.63 * 30, 2));

        // Exactly 30 lines: a second page with the frame alone.
        RecordingPrintDevice full;
        SinryoMiePrint::SinryoMiePrintProc(full, printData({lines(30)}));
        QCOMPARE(full.pageCount(), 2);
        QCOMPARE(countText(full, "6月10日", 2), 0);
        PRINT_VERIFY(printedAt(full, "診療日", 2, 19, 19, PrintAlign::Centre, 10));
        // A quantity that already has a digit before the point is left as it is.
        QCOMPARE(SinryoMiePrint::suryoText("1.5"), QStringLiteral("1.5"));
    }

    // A quantity keeps between the rules of its column (107.5 and 116.5 on the paper): "(179)"
    // ended on the rule.
    void mieQuantityInItsColumn()
    {
        RecordingPrintDevice device;
        QList<SinryoKirokuRecord> records{lines(1)};
        records[0].TiryoLines[0] = "*'注射'ペニG'(179)''肺炎'治癒'9:0'10:30";
        SinryoMiePrint::SinryoMiePrintProc(device, printData(records));
        const auto* op = device.findText("(179)");
        // QVERIFY leaves the test when the text was not found, so the pointer is not used while
        // null.
        QVERIFY(op);
        const QRectF ink = PaperCheck::inkBoxMm(*op);
        // Asks for 0.2 mm clear of both rules, so the ink has to lie between 107.7 and 116.3.
        QVERIFY2(ink.left() >= 107.5 + 0.2 && ink.right() <= 116.5 - 0.2,
                 qPrintable(QStringLiteral("%1 - %2").arg(ink.left()).arg(ink.right())));
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
    }

    // The start and end times keep between the rules of their columns (161.5, 171.5 and 181.5 on
    // the paper): from 10:00 on, the start time's "1" stood on the rule on its left.
    void mieTimesInTheirColumns_data()
    {
        // The column names must match those that QFETCH asks for in the test.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("before ten") << "9:00" << "9:30";
        QTest::newRow("from ten") << "10:00" << "11:11";
        QTest::newRow("widest digits") << "20:08" << "23:58";
    }
    void mieTimesInTheirColumns()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        RecordingPrintDevice device;
        QList<SinryoKirokuRecord> records{lines(1)};
        records[0].TiryoLines[0] = QStringLiteral("*'注射'ペニG'1''肺炎'治癒'%1'%2").arg(start, end);
        SinryoMiePrint::SinryoMiePrintProc(device, printData(records));
        // Column k lies between rules[k] and rules[k + 1]: the start time in the first, the end
        // time in the second.
        const double rules[] = {161.5, 171.5, 181.5};
        for (int k = 0; k < 2; ++k) {
            // Looks for the time exactly as it was entered. That works because the data rows give
            // two-digit minutes, whereas a stored "9:0" would print as "9:00".
            const auto* op = device.findText(k == 0 ? start : end);
            QVERIFY(op);
            const QRectF ink = PaperCheck::inkBoxMm(*op);
            QVERIFY2(ink.left() >= rules[k] + 0.3 && ink.right() <= rules[k + 1] - 0.3,
                     qPrintable(QStringLiteral("%1: %2 - %3").arg(op->text).arg(ink.left()).arg(ink.right())));
        }
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
    }

    // Two owners share one name and differ only in their code. Each must get a page of their own
    // with only their own record on it.
    void namesakesApart()
    {
        RecordingPrintDevice device;
        SinryoKirokuRecord mine = lines(1, "3");
        mine.NoukaCode = "00010001";
        SinryoKirokuRecord theirs = lines(1, "4");
        theirs.NoukaCode = "00030001";
        SinryoPrintData data = printData({mine, theirs});
        data.members = {{Nouka, "00010001"}, {Nouka, "00030001"}};
        SinryoMiePrint::SinryoMiePrintProc(device, data);
        QCOMPARE(countText(device, "6月3日", 1), 1);
        QCOMPARE(countText(device, "6月4日", 2), 1);
        QCOMPARE(countText(device, "6月4日", 1), 0);
    }

    // The expected counts follow the number of lines: up to 23 fit one form, and 24 and 48 each
    // call for one more, giving 2 and 3. No records give no form at all.
    void gunmaForms_data()
    {
        QTest::addColumn<QList<int>>("lineCounts");
        QTest::addColumn<int>("forms");
        QTest::newRow("23") << QList<int>{5, 5, 5, 5, 3} << 1;
        QTest::newRow("24") << QList<int>{5, 5, 5, 5, 4} << 2;
        // A record of eight lines counts as five, so this is 4 × 5 + 3 = 23 and still one form.
        QTest::newRow("eight count five") << QList<int>{8, 8, 8, 8, 3} << 1;
        QTest::newRow("48") << QList<int>{5, 5, 5, 5, 5, 5, 5, 5, 5, 3} << 3;
        QTest::newRow("none") << QList<int>{} << 0;
    }
    void gunmaForms()
    {
        QFETCH(QList<int>, lineCounts);
        QFETCH(int, forms);
        QList<SinryoKirokuRecord> records;
        for (const int n : lineCounts)
            records.append(lines(n));
        RecordingPrintDevice device;
        SinryoPrintData data = printData(records);
        data.offX = 2;
        data.offY = -1;
        SinryoGunmaPrint::SinryoGunmaPrintProc(device, data);
        // The outer frame's top rule, once per form, moved by the offsets.
        int frames = 0;
        // Each comparison adds 0 or 1. With offsets of 2 and -1 taken off, the rule runs from 7.5
        // to 200.5 at y = 21.
        for (const auto& op : device.ofKind(Kind::Line))
            frames += std::abs(op.xMm() - 9.5) < 0.05 && std::abs(op.yMm() - 20) < 0.05 && std::abs(op.x2Mm() - 202.5) < 0.05;
        QCOMPARE(frames, forms);
        // 8 + 13 + 156 = 177 rules per form, so three forms have 531.
        QCOMPARE(device.ofKind(Kind::Line).size(), forms * (8 + 13 + 39 * 4));
        // Paper and orientation are checked for the row without records too.
        QCOMPARE(device.paper(), PrintDevice::Paper::A5);
        QCOMPARE(device.orientation(), PrintDevice::Orientation::Landscape);
    }

    // The sheet repeats the ledger's layout in cells: two heading rows, then up to 12 rows with a
    // left half from column 0 and a right half from column 6.
    void transfer()
    {
        QList<QStringList> rows;
        for (int i = 1; i <= 30; ++i) {
            // Starts as empty cells. From r[5] on they follow the order of a stored line: mark,
            // kind, name, quantity.
            QStringList r(SinryoKirokuGroup::GridCols);
            r[2] = "6";
            r[3] = QString::number(i);
            r[4] = "1234";
            r[5] = "5";
            r[6] = "注射";
            r[8] = i == 1 ? "2" : "";
            rows.append(r);
        }
        const QList<QStringList> sheet = SinryoExcelTransfer::ibarakiRows(rows, "鈴木 一郎");
        // Rows 1 to 24 share 12 sheet rows and rows 25 to 30 take 6, as the last block is not
        // filled up to 12. A heading pair stands before each block and once more at the end.
        QCOMPARE(sheet.size(), 2 + 12 + 2 + 6 + 2);
        QCOMPARE(sheet.at(0).at(9), QStringLiteral("鈴木 一郎"));
        QCOMPARE(sheet.at(1).at(6), QStringLiteral("診察日"));
        QCOMPARE(sheet.at(2).mid(0, 4), (QStringList{"6月1日", "1234", "5", "注射:2"}));
        QCOMPARE(sheet.at(2).at(6), QStringLiteral("6月13日"));
        QCOMPARE(sheet.at(13).at(6), QStringLiteral("6月24日"));
        // Index 16 is the first row of the second block: 2 + 12 + 2.
        QCOMPARE(sheet.at(16).at(0), QStringLiteral("6月25日"));
        QVERIFY(sheet.at(16).at(6).isEmpty());
        QCOMPARE(sheet.at(21).at(0), QStringLiteral("6月30日"));
        QCOMPARE(sheet.at(22).at(9), QStringLiteral("鈴木 一郎"));
        QCOMPARE(sheet.at(23).at(3), QStringLiteral("治療に用いた動物用医薬品名等"));
        // No rows still give one heading pair.
        QCOMPARE(SinryoExcelTransfer::ibarakiRows({}, "").size(), 2);
        // Rows 13 to 15 go beside the first three, so 15 rows need no more sheet rows than 12.
        QCOMPARE(SinryoExcelTransfer::ibarakiRows(rows.mid(0, 15), "").size(), 2 + 12 + 2);
    }
};

// The moc file included next has to come after the class, because a Q_OBJECT class defined in a
// .cpp needs its generated code in the same file.
NOLVARI_TEST(SinryoPrintTest)
#include "SinryoPrintTest.moc"
