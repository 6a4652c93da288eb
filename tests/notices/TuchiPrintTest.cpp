/*
 * Prints the five notice layouts to a recording device and checks the places, page breaks, circles
 * and paper that result. The helpers give a layout number its print routine, a case row in the
 * columns it reads and the place of the farmer's name, so one test body can serve all layouts. A
 * test builds rows with caseRow(), wraps them with dataOf(), passes them to print() and searches
 * the recorded operations. The last two tests check the shared text and circle rule on its own,
 * and the choice of layout by prefecture and site.
 */
#include "NoticeFixture.h"
#include "PaperCheck.h"
#include "PrintItems.h"
#include "TestRegistry.h"

#include "core/common/Ken.h"
#include "core/common/SiteProfile.h"
#include "core/notices/TuchiPrint.h"
#include "core/notices/TuchiPrintData.h"
#include "core/print/common/ListPrintRule.h"

#include <QRegularExpression>
#include <cmath>
#include <QtTest>

namespace {
using Proc = TuchiPrint::Proc;
// The values index the table in procOf() and travel through the test data as int, so a new layout
// has to take the same place in both.
enum NoticeLayout { Notice, KagosimaBook, DefaultBook, Okinawa, Gunma };

Proc procOf(int layout)
{
    static const Proc procs[] = {TuchiPrint::TuchiKagosimaPrintProc, TuchiPrint::TuchiboKagosimaPrintProc,
                                 TuchiPrint::TuchiboPrintProc, TuchiPrint::TuchiOkinawaPrintProc,
                                 TuchiPrint::TuchiboGunmaPrintProc};
    return procs[layout];
}

const QString Disease16 = QStringLiteral("あいうえおかきくけこさしすせそた");

// A case row in the columns the layout reads, its farmer name given.
QStringList caseRow(int layout, const QString& farmer, const QString& disease = QStringLiteral("乳房炎"),
                    const QString& tiku = QStringLiteral("東谷"))
{
    // The farmer is column 2 and the disease column 5 in each form, but the district is column 1
    // for Gunma and 0 elsewhere. Column 3 is the code to circle for Gunma and the kind of animal
    // in the others. Gunma's last column joins code, date and outcome with colons.
    if (layout == Gunma)
        return {"1", tiku, farmer, "5", "1012345678", disease, "5.4.12", "00010001:5.4.30:死亡"};
    if (layout == Okinawa)
        return {tiku, "や", farmer, "成乳牛", "1234", disease, "5.4.12", "5.4.14", "5.4.30", "50412"};
    return {tiku, "や", farmer, "肥", "1234", disease, "5.3.12", "", "", ""};
}

TuchiPrintData dataOf(int layout, const QList<QStringList>& rows, const QString& siteRow = QString())
{
    TuchiPrintData data;
    data.rows = rows;
    data.nen = "7";
    data.tuki = "6";
    data.docName = "佐藤 誠";
    if (!siteRow.isEmpty())
        data.site = SiteProfile::parseRow(siteRow);
    Q_UNUSED(layout);
    return data;
}

// Row line y of row r (1-based on its page) and where the farmer's name stands on it.
struct FarmerPlace
{
    // The line of row r is rowY0 + pitch * r, and the name stands at x, dy away from that line.
    // Row 1 of the Notice layout has its line at 60 + 7 = 67 and the name at 65.5.
    float rowY0, pitch;
    int size;
    PrintAlign align;
    float x, dy;
};
FarmerPlace farmerPlace(int layout)
{
    switch (layout) {
    case Notice: return {60, 7, 10, PrintAlign::Left, 35, -1.5f};
    case KagosimaBook: return {90, 6.88f, 10, PrintAlign::Left, 57, -2};
    case DefaultBook: return {70, 7, 10, PrintAlign::Left, 43, -1.5f};
    case Okinawa: return {58, 12, 10, PrintAlign::Centre, 121, 0};
    default: return {132, 14.9f, 10, PrintAlign::Left, 24, -3};
    }
}

RecordingPrintDevice print(int layout, const TuchiPrintData& data)
{
    RecordingPrintDevice device;
    QString error;
    // A failed print only warns, and what was recorded so far is still returned, so it is the
    // caller's checks that fail the test.
    if (!procOf(layout)(device, data, &error))
        qWarning("print failed: %s", qPrintable(error));
    return device;
}

int circleCount(const RecordingPrintDevice& device)
{
    return int(device.ofKind(RecordingPrintDevice::Kind::Circle).size());
}
// True when the tally's year and month print in the blanks of the page heading "（令和　年　月分）":
// the year after "（令和" and before "年", the month after "年" and before "月分）", on its line.
bool yearAndMonthInBlanks(const RecordingPrintDevice& device, const QString& year, const QString& month)
{
    const RecordingPrintDevice::Op* heading = nullptr;
    const RecordingPrintDevice::Op* nen = nullptr;
    const RecordingPrintDevice::Op* tuki = nullptr;
    for (const RecordingPrintDevice::Op& op : device.ops) {
        if (op.kind != RecordingPrintDevice::Kind::Text || op.page != 1)
            continue;
        // The first text equal to the year is taken as the year. Were year and month alike, the
        // second copy would pass on to the month, because nen is already set.
        if (op.text.startsWith(QStringLiteral("（令和")))
            heading = &op;
        else if (op.text == year && !nen)
            nen = &op;
        else if (op.text == month && !tuki)
            tuki = &op;
    }
    if (!heading || !nen || !tuki)
        return false;
    // The blanks split the heading into three words, （令和, 年 and 月分）; with another count there are
    // no two gaps to test.
    const QList<QRectF> words = PaperCheck::wordBoxesMm(*heading);
    if (words.size() != 3)
        return false;
    // The value must lie strictly inside the gap across and overlap the word before it in height,
    // so a number on another line doesn't pass.
    const auto between = [](const QRectF& value, const QRectF& before, const QRectF& after) {
        return value.left() > before.right() && value.right() < after.left() && value.top() < before.bottom()
               && value.bottom() > before.top();
    };
    return between(PaperCheck::inkBoxMm(*nen), words.at(0), words.at(1))
           && between(PaperCheck::inkBoxMm(*tuki), words.at(1), words.at(2));
}

} // namespace

class TuchiPrintTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and each of its data rows, so globals set by one
    // case don't reach the next.
    void init() { TestFixture::resetGlobals(); }

    // Rows a page: exactly full gives no extra page; one more starts a page with its frame at the
    // first row line.
    void pages_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("perPage");
        QTest::newRow("Kagoshima notice") << int(Notice) << 31;
        QTest::newRow("Kagoshima book") << int(KagosimaBook) << 25;
        QTest::newRow("default book") << int(DefaultBook) << 31;
        QTest::newRow("Okinawa notice") << int(Okinawa) << 10;
        QTest::newRow("Gunma list") << int(Gunma) << 10;
    }

    void pages()
    {
        QFETCH(int, layout);
        QFETCH(int, perPage);
        const FarmerPlace at = farmerPlace(layout);
        // The sizes cover an empty list, which still gives one page, a full page, one case more,
        // and two full pages.
        for (const int n : {0, perPage, perPage + 1, 2 * perPage}) {
            QList<QStringList> rows;
            for (int i = 1; i <= n; ++i)
                rows.append(caseRow(layout, QStringLiteral("F%1").arg(i)));
            const RecordingPrintDevice device = print(layout, dataOf(layout, rows));
            QCOMPARE(device.pageCount(), n <= perPage ? 1 : 2);
            QCOMPARE(device.ops.last().kind, RecordingPrintDevice::Kind::EndDoc);
            if (n == 0)
                continue;
            // Row numbers start again on page 2. With 32 cases in the Notice layout, F32 is row 1
            // there and its name is expected at 60 + 7 * 1 - 1.5 = 65.5, as for the first case of
            // page 1.
            const int lastRow = n > perPage ? n - perPage : n;
            const QString last = QStringLiteral("F%1").arg(n);
            PRINT_VERIFY(hasNoticeText(device, last, n > perPage ? 2 : 1, at.size, at.align, at.x,
                                   at.rowY0 + at.pitch * float(lastRow) + at.dy));
            // Every page draws the same frame.
            if (device.pageCount() == 2) {
                int lines[3] = {};
                for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Line))
                    ++lines[op.page];
                QCOMPARE(lines[2], lines[1]);
            }
        }
    }

    // The first row whose ending column is empty ends the list.
    void emptyColumnEnds_data() { pages_data(); }

    void emptyColumnEnds()
    {
        QFETCH(int, layout);
        // Okinawa and Gunma end the list on column 1, the other layouts on column 0. F3 has that
        // column filled, so its absence shows that printing stops at the gap instead of skipping
        // one row.
        const int endCol = layout == Okinawa || layout == Gunma ? 1 : 0;
        QStringList stop = caseRow(layout, "F2");
        stop[endCol].clear();
        const RecordingPrintDevice device = print(layout, dataOf(layout, {caseRow(layout, "F1"), stop, caseRow(layout, "F3")}));
        QVERIFY(device.findText("F1"));
        QVERIFY(!device.findText("F2"));
        QVERIFY(!device.findText("F3"));
    }

    // Wrapped cells: pieces by bytes, each below the other by the pitch; dates split into parts.
    void cells_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("disease");
        QTest::addColumn<QString>("tiku");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<PrintAlign>>("aligns");
        QTest::addColumn<QList<float>>("xs");
        QTest::addColumn<QList<float>>("ys");  // relative to the row line
        // The disease's cell and, where it wraps, the district's (left, top relative to the row
        // line, right, bottom relative to it) and how many lines each prints in: a long value
        // keeps inside its column, its lines clear of each other.
        QTest::addColumn<QList<float>>("cell");
        // The cell column holds four numbers for each entry here: first the disease's, then the
        // district's if there is a second entry. The default book's {2, 1} wants the disease in
        // two lines between x 145 and 175, and the district in one line between 20 and 40.
        QTest::addColumn<QList<int>>("lines");
        const QString six = "東西南北中央";
        QTest::newRow("default book: 16 full-width disease, 6-character district")
            << int(DefaultBook) << Disease16 << six << QStringList{} << QList<int>{} << QList<PrintAlign>{} << QList<float>{}
            << QList<float>{} << QList<float>{145, -7, 175, 0, 20, -7, 40, 0} << QList<int>{2, 1};
        QTest::newRow("Kagoshima book: disease, district, onset date parts and notice date")
            << int(KagosimaBook) << Disease16 << six << QStringList{"5", "3", "12", "3/12"}
            << QList<int>{11, 11, 11, 11} << QList<PrintAlign>{PrintAlign::Centre, PrintAlign::Centre, PrintAlign::Centre, PrintAlign::Centre} << QList<float>{146, 155, 164, 29}
            << QList<float>{-1.5f, -1.5f, -1.5f, -1.5f} << QList<float>{169, -6.88f, 205, 0, 38, -6.88f, 55, 0}
            << QList<int>{2, 2};
        QTest::newRow("Kagoshima notice: 16 full-width disease on one line")
            << int(Notice) << Disease16 << six << QStringList{"山本 一郎", "1234", "肥"} << QList<int>{10, 11, 10}
            << QList<PrintAlign>{PrintAlign::Left, PrintAlign::Left, PrintAlign::Left} << QList<float>{35, 92, 69} << QList<float>{-1.5f, -1.5f, -1.5f}
            << QList<float>{130, -7, 178, 0} << QList<int>{1};
        // 16 characters and four more make 20, which is 40 bytes. Month and day are checked for
        // 5.4.12 and 5.4.14, and for 5.4.30 the day at x 259, which stands 2.5 mm below the row
        // line.
        QTest::newRow("Okinawa notice: 40 bytes, dates")
            << int(Okinawa) << QString(Disease16 + "ちつてと") << "那覇" << QStringList{"4", "12", "4", "14", "30"}
            << QList<int>{10, 10, 10, 10, 10} << QList<PrintAlign>{PrintAlign::Centre, PrintAlign::Centre, PrintAlign::Centre, PrintAlign::Centre, PrintAlign::Centre} << QList<float>{34, 46, 62, 73, 259}
            << QList<float>{0, 0, 0, 0, 2.5f} << QList<float>{184, -8, 242, 4} << QList<int>{2};
        // 16 + 16 + 3 characters make 70 bytes, yet they must keep to two lines in the same cell
        // as the 40 bytes above.
        QTest::newRow("Okinawa notice: 70 bytes")
            << int(Okinawa) << QString(Disease16 + Disease16 + "なにぬ") << "那覇" << QStringList{} << QList<int>{}
            << QList<PrintAlign>{} << QList<float>{} << QList<float>{} << QList<float>{184, -8, 242, 4} << QList<int>{2};
        // The member number in 10 pt: at 11 pt its eight digits reach the circled 死亡 beside it.
        QTest::newRow("Gunma list: 8 full-width disease, member number, onset month and day")
            << int(Gunma) << "あいうえおかきく" << "東谷" << QStringList{"あいうえおかきく", "12345678", "4", "12", "1012345678"}
            << QList<int>{10, 10, 11, 11, 11} << QList<PrintAlign>{PrintAlign::Left, PrintAlign::Left, PrintAlign::Centre, PrintAlign::Centre, PrintAlign::Left} << QList<float>{120, 85, 157, 167, 85}
            << QList<float>{-6.5f, -10.5f, -11, -11, -3} << QList<float>{118, -13.5f, 154, 0} << QList<int>{1};
        QTest::newRow("Gunma list: 16 full-width disease in two lines")
            << int(Gunma) << Disease16 << "東谷" << QStringList{} << QList<int>{} << QList<PrintAlign>{} << QList<float>{}
            << QList<float>{} << QList<float>{118, -13.5f, 154, 0} << QList<int>{2};
    }

    void cells()
    {
        QFETCH(int, layout);
        QFETCH(QString, disease);
        QFETCH(QString, tiku);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<PrintAlign>, aligns);
        QFETCH(QList<float>, xs);
        QFETCH(QList<float>, ys);
        QFETCH(QList<float>, cell);
        QFETCH(QList<int>, lines);
        const FarmerPlace at = farmerPlace(layout);
        // The table's heights are relative to the line of row 1. Gunma's line is 132 + 14.9 =
        // 146.9, so its member number, given as -10.5, is looked for at 136.4.
        const float y = at.rowY0 + at.pitch;
        QStringList row = caseRow(layout, "山本 一郎", disease, tiku);
        // One site row goes to all layouts. It matters for the Gunma list, where CodeHenkan turns
        // the code 00010001 of the case row into the expected member number 12345678.
        const RecordingPrintDevice device =
            print(layout, dataOf(layout, {row}, "GMC,群馬県,SiteGunmaClinic,CodeHenkan=00010001>12345678"));
        for (int i = 0; i < texts.size(); ++i)
            PRINT_VERIFY(hasNoticeText(device, texts.at(i), 1, sizes.at(i), aligns.at(i), xs.at(i), y + ys.at(i)));
        const QStringList values{disease, tiku};
        for (qsizetype c = 0; c < lines.size(); ++c)
            QCOMPARE(listCellTexts(device, 1, cell.at(4 * c), y + cell.at(4 * c + 1), cell.at(4 * c + 2),
                                   y + cell.at(4 * c + 3), values.at(c)),
                     lines.at(c));
    }

    // Circles of the pre-printed choices.
    void kindCircles()
    {
        QStringList hi = caseRow(DefaultBook, "A");
        // Both rows start as 肥 and the second becomes 他. Only 肥 gets a circle in its row, 3.5 mm
        // above the line at 70 + 7 = 77; the second circle lies above the rows at y 53.5, which
        // makes two in all.
        QStringList other = caseRow(DefaultBook, "B");
        other[3] = "他";
        RecordingPrintDevice book = print(DefaultBook, dataOf(DefaultBook, {hi, other}));
        PRINT_VERIFY(hasNoticeCircle(book, 1, 85.5, 77 - 3.5, 2.2));
        PRINT_VERIFY(hasNoticeCircle(book, 1, 198, 53.5, 1.7));
        QCOMPARE(circleCount(book), 2);

        QCOMPARE(circleCount(print(Notice, dataOf(Notice, {hi, other}))), 0);
    }

    // The 鹿児島県 book circles each row's own kind round its word of "乳 ・ 肥 ・ 他" as the page
    // shows it: 乳 and 肥 by the tally's kind mark, any other kind at 他.
    void kagosimaKindCircles()
    {
        // 特 is neither 乳 nor 肥 and so tests the fallback to 他. The 乳 at the end shows that a row
        // doesn't keep the choice of the row before it.
        const QStringList kinds{"乳", "肥", "特", "他", "乳"};
        QList<QStringList> rows;
        for (const QString& kind : kinds) {
            rows.append(caseRow(KagosimaBook, "A"));
            rows.last()[3] = kind;
        }
        const RecordingPrintDevice book = print(KagosimaBook, dataOf(KagosimaBook, rows));
        const QStringList circled{"乳", "肥", "他", "他", "乳"};
        for (int r = 1; r <= int(kinds.size()); ++r)
            QCOMPARE(kagosimaKindCircled(book, r), circled.at(r - 1));
        // Row 6 holds no case. Getting "no circle" here, and not the message about a missing
        // caption, also shows that the choices are printed on empty rows.
        QCOMPARE(kagosimaKindCircled(book, 6), QStringLiteral("no circle"));
        PRINT_VERIFY(hasNoticeCircle(book, 1, 198, 73.5, 1.7));
        QCOMPARE(circleCount(book), int(kinds.size()) + 1);
    }

    void gunmaCircles_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("tenki");
        QTest::addColumn<QList<float>>("circles");  // x, dy, r of each expected circle
        // Where a code is given, the first triple is its circle and a second triple is the
        // outcome's. 治癒, 未 and an empty outcome share the circle at x 115, 死亡 and 廃用 have their
        // own, and 中止 gets none, so code 8 expects a single circle.
        QTest::newRow("code 5, 死亡") << "5" << "死亡" << QList<float>{73.5f, -13, 1.6f, 106, -10, 2.2f};
        QTest::newRow("code 12, 廃用") << "12" << "廃用" << QList<float>{70, -6, 1.6f, 110, -10, 2.2f};
        QTest::newRow("code 1, 治癒") << "1" << "治癒" << QList<float>{59, -13, 1.6f, 115, -10, 2.2f};
        QTest::newRow("code 15, 未") << "15" << "未" << QList<float>{81, -6, 1.6f, 115, -10, 2.2f};
        QTest::newRow("no code, no outcome") << "" << "" << QList<float>{115, -10, 2.2f};
        QTest::newRow("code 8, 中止") << "8" << "中止" << QList<float>{58, -6, 1.6f};
    }

    void gunmaCircles()
    {
        QFETCH(QString, code);
        QFETCH(QString, tenki);
        QFETCH(QList<float>, circles);
        QStringList row = caseRow(Gunma, "A");
        row[3] = code;
        row[7] = "00010001::" + tenki;
        const RecordingPrintDevice device = print(Gunma, dataOf(Gunma, {row}));
        // Three numbers make one circle. The total is compared as well, because the searches below
        // would not notice a circle too many.
        QCOMPARE(circleCount(device), int(circles.size() / 3));
        const float y = 132 + 14.9f;
        for (qsizetype i = 0; i < circles.size(); i += 3)
            PRINT_VERIFY(hasNoticeCircle(device, 1, circles.at(i), y + circles.at(i + 1), circles.at(i + 2)));
    }

    void gunmaLongValues_data()
    {
        QTest::addColumn<QString>("tiku");
        QTest::addColumn<QString>("farmer");
        QTest::addColumn<QString>("animal");
        QTest::addColumn<int>("farmerLines");
        QTest::newRow("usual") << "東谷" << "山本 一郎" << "1012345678" << 1;
        QTest::newRow("a corporation in smaller type") << "東谷上新田" << "農事組合法人 上新田牧場" << "1384620957" << 1;
        QTest::newRow("longer: district and farmer wrapped")
            << "東谷上新田高原第二開拓" << "農事組合法人 東谷上新田高原第二酪農生産牧場"
            << "ファームサイドミルキーローズプリンセスエリザベス" << 2;
    }
    // The district and the farmer keep left of the kind choices, the member number left of the
    // outcome choices (死亡 circled), the animal left of the disease; nothing touches on paper.
    void gunmaLongValues()
    {
        QFETCH(QString, tiku);
        QFETCH(QString, farmer);
        QFETCH(QString, animal);
        QStringList row = caseRow(Gunma, farmer, Disease16, tiku);
        // Code 8 has its circle at x 58, the furthest left of the codes in gunmaCircles_data(), so
        // it leaves the farmer's column the least room.
        row[3] = "8";
        row[4] = animal;
        const RecordingPrintDevice device =
            print(Gunma, dataOf(Gunma, {row}, "GMC,群馬県,SiteGunmaClinic,CodeHenkan=00010001>12345678"));
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const float y = 132 + 14.9f;
        int farmerLines = 0;
        for (const auto& op : device.ofKind(RecordingPrintDevice::Kind::Text)) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            // The ink is measured on paper, so the layout's x loses the fixed 3.5 mm. The member
            // number has to end left of the 死亡 circle, whose edge is at 106 - 2.2 - 3.5 = 100.3.
            if (op.text == "12345678")
                QVERIFY(ink.right() < 106 - 2.2 - 3.5);
            // The texts starting at x 24 are the district and the farmer. Their ink has to end
            // before 58 - 1.6 - 3.5 - 0.8 = 52.1, which is the left edge of the code circle with
            // 0.8 mm to spare.
            if (std::abs(op.xMm() - (24 - 3.5)) < 0.01) {
                QVERIFY2(ink.right() < 58 - 1.6 - 3.5 - 0.8, qPrintable(op.text));
                // Both share one column, so height tells them apart: ink that starts below 146.9 -
                // 7 - 2 = 137.9 is counted as a line of the farmer, and ink above that is the
                // district's.
                farmerLines += ink.top() > y - 7 - 2 ? 1 : 0;
            }
        }
        QTEST(farmerLines, "farmerLines");
    }

    // The identity prints only at its own site; the heading's year and month are the tally's, in
    // the blanks before "年" and "月".
    void identityAndHeading_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("siteRow");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<float>>("places");  // size, align (0 centred, 1 from x), x, y of each text
        QTest::newRow("Kagoshima notice at VetA")
            << int(Notice) << "KGVA,鹿児島県,SiteKagoshimaVetA,ClinicName=南国動物診療所"
            << QStringList{"南国動物診療所", "佐藤 誠", "（令和　　　年　　　月分）"}
            << QList<float>{13, 1, 151, 40, 13, 1, 158, 46, 11, 1, 150, 30};
        QTest::newRow("Kagoshima book")
            << int(KagosimaBook) << "KGVB,鹿児島県,SiteKagoshimaVetB"
            << QStringList{"佐藤 誠", "（令和　　　　年　　　　月分）", "1"}
            << QList<float>{13, 1, 146, 75, 11, 0, 160, 32, 12, 0, 190, 51};
        QTest::newRow("default book")
            << int(DefaultBook) << "" << QStringList{"佐藤 誠", "（令和　　　年　　　月分）", "1"}
            << QList<float>{13, 1, 158, 55, 11, 1, 150, 26, 12, 0, 192, 39};
        QTest::newRow("Okinawa clinic")
            << int(Okinawa) << "OKC,沖縄県,SiteOkinawaClinic,ClinicName=南風原診療所,VetName=比嘉太郎"
            << QStringList{"南風原診療所", "比 嘉 太 郎"} << QList<float>{14, 1, 230, 40, 13, 1, 242, 45.5f};
        QTest::newRow("Gunma clinic")
            << int(Gunma) << "GMC,群馬県,SiteGunmaClinic,ClinicAddress=〒371-0001 前橋市,ClinicName=上州診療所,VetName=田中 実"
            << QStringList{"〒371-0001 前橋市", "上州診療所", "田中 実"}
            << QList<float>{8, 1, 125, 65, 15, 1, 135, 71, 13, 1, 140, 79};
    }

    void identityAndHeading()
    {
        QFETCH(int, layout);
        QFETCH(QString, siteRow);
        QFETCH(QStringList, texts);
        QFETCH(QList<float>, places);
        // No case rows are passed, so the expected texts have to come from the page's own heading
        // and frame.
        const RecordingPrintDevice device = print(layout, dataOf(layout, {}, siteRow));
        for (int i = 0; i < texts.size(); ++i)
            PRINT_VERIFY(hasNoticeText(device, texts.at(i), 1, int(places.at(4 * i)),
                                       places.at(4 * i + 1) == 0 ? PrintAlign::Centre : PrintAlign::Left,
                                   places.at(4 * i + 2), places.at(4 * i + 3)));
        // Only cases that list a （令和 heading are checked for the blanks; 7 and 6 are the year and
        // month that dataOf() sets.
        if (!texts.filter(QStringLiteral("（令和")).isEmpty())
            QVERIFY(yearAndMonthInBlanks(device, "7", "6"));
        // Another site of the prefecture: the same row's texts, without its switch, print nothing.
        if (siteRow.isEmpty())
            return;
        // Takes out the Site switch and keeps the rest, so
        // KGVA,鹿児島県,SiteKagoshimaVetA,ClinicName=南国動物診療所 loses its third field only. Where the row
        // carries a name, the name is still there, and it is the missing switch that has to keep
        // it off the page.
        QString other = siteRow;
        other.replace(QRegularExpression(",Site[A-Za-z]+"), QString());
        const RecordingPrintDevice elsewhere = print(layout, dataOf(layout, {}, other));
        for (const char* identity : {"南国動物診療所", "南風原診療所", "比 嘉 太 郎", "上州診療所", "田中 実"})
            QVERIFY(!elsewhere.findText(identity));
    }

    // The offsets move every text, line and circle; the paper is A4 in each layout's orientation,
    // also after a landscape job on the same device.
    void offsetsAndPaper_data() { pages_data(); }

    void offsetsAndPaper()
    {
        QFETCH(int, layout);
        const TuchiPrintData plain = dataOf(layout, {caseRow(layout, "A")}, "GMC,群馬県,SiteGunmaClinic,ClinicName=上州");
        TuchiPrintData moved = plain;
        moved.offX = 2;
        moved.offY = -1.5f;
        const RecordingPrintDevice a = print(layout, plain);
        const RecordingPrintDevice b = print(layout, moved);
        QCOMPARE(b.ops.size(), a.ops.size());
        for (qsizetype i = 0; i < a.ops.size(); ++i) {
            const auto& p = a.ops.at(i);
            const auto& q = b.ops.at(i);
            QCOMPARE(q.kind, p.kind);
            if (p.kind == RecordingPrintDevice::Kind::NewPage || p.kind == RecordingPrintDevice::Kind::EndDoc)
                continue;
            // 2 mm are 113.4 twips and -1.5 mm are -85.05. Text positions are cut to whole twips,
            // as listPrintRule() shows, so a difference may be off by up to one; lines are held to
            // 0.01.
            const double exact = p.kind == RecordingPrintDevice::Kind::Line ? 0.01 : 1.0;
            QVERIFY(std::abs(q.x - p.x - 2 * 56.7) <= exact);
            QVERIFY(std::abs(q.y - p.y + 1.5 * 56.7) <= exact);
            if (p.kind == RecordingPrintDevice::Kind::Line) {
                QVERIFY(std::abs(q.x2 - p.x2 - 2 * 56.7) <= exact);
                QVERIFY(std::abs(q.y2 - p.y2 + 1.5 * 56.7) <= exact);
            }
        }
        RecordingPrintDevice device;
        // Leaves B4 landscape set on the device, so the first recorded operation shows A4 only if
        // the layout sets its own paper. The call also passes a null error pointer, which the
        // layouts have to accept.
        device.setPaper(PrintDevice::Paper::JisB4, PrintDevice::Orientation::Landscape);
        procOf(layout)(device, plain, nullptr);
        QCOMPARE(device.ops.first().paper, PrintDevice::Paper::A4);
        QCOMPARE(device.ops.first().orientation,
                 layout == Okinawa ? PrintDevice::Orientation::Landscape : PrintDevice::Orientation::Portrait);
    }

    // The rules themselves: a text ending at x by its characters, a middle y, a text of more
    // half-width characters than the limit but fewer bytes than twice it as one piece one
    // millimetre up, a corner beyond 16-bit twips not printed.
    void listPrintRule()
    {
        RecordingPrintDevice device;
        ListPrintRule bottom(device, ListPrintRule::TextY::Bottom, 1, 0);
        QVERIFY(bottom.text("あいう", 12, MojiFont::Mincho, PrintAlign::Right, 100, 50));
        const double em = 12 * 25.0 / 72;
        // 100 plus the offset of 1, less three full-width characters of 4.17 mm and the shift of
        // 3.5, is 85 mm. Times 56.7 that is 4819.5, cut down to 4819.
        QCOMPARE(device.ops.last().x, std::floor((100 + 1 - 3 * em - 3.5) * 56.7f));
        QCOMPARE(device.ops.last().fontName, QStringLiteral("ＭＳ Ｐ明朝"));
        ListPrintRule middle(device, ListPrintRule::TextY::Middle);
        QVERIFY(middle.text("x", 12, MojiFont::Gothic, PrintAlign::Left, 10, 50));
        // Here half the em lies above y instead of the whole: 50 - 2.08 - 2 is about 45.92 mm, or
        // 2603 whole twips.
        QCOMPARE(device.ops.last().y, std::floor((50 - em / 2 - 2) * 56.7f));
        QCOMPARE(device.ops.last().fontName, QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(ListPrintRule::wrapPieces("abcdefg", 5), QStringList{"abcdefg"});
        // Asked for at y 60 and found at 59, since 7 bytes are over the limit of 5 but under 2 * 5
        // = 10. The last argument of the check is the x offset that bottom was made with.
        bottom.wrapped("abcdefg", 10, MojiFont::Mincho, PrintAlign::Left, 20, 5, 60, 3);
        PRINT_VERIFY(hasNoticeText(device, "abcdefg", 1, 10, PrintAlign::Left, 20, 59, 1));
        // The limit counts full-width characters of two bytes. The 13 bytes are past 2 * 2 = 4, so
        // the text breaks after every second character and the a is left as a piece of its own.
        QCOMPARE(ListPrintRule::wrapPieces("あいうえおかa", 2), (QStringList{"あい", "うえ", "おか", "a"}));
        // x 600 comes to (600 + 1 - 3.5) * 56.7, about 33878 twips, and y 700 below to about
        // 39577. Both are past 32767, so the calls return false.
        QVERIFY(!bottom.text("遠い", 10, MojiFont::Mincho, PrintAlign::Left, 600, 10));
        QVERIFY(!bottom.circle(10, 700, 2));
        // The three are あいう, x and abcdefg; the two refused calls must leave nothing on the
        // device.
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Text).size() + device.ofKind(RecordingPrintDevice::Kind::Circle).size(),
                 qsizetype(3));
    }

    void layoutOfInstallation_data()
    {
        QTest::addColumn<QString>("kenName");
        QTest::addColumn<QString>("siteRow");
        QTest::addColumn<int>("layout");  // -1: none
        // 鹿児島県 gets a layout only through a site switch, and each switch picks a different one.
        // The other three prefectures are chosen by name alone, with a default profile.
        QTest::newRow("鹿児島 VetA") << "鹿児島県" << "KGVA,鹿児島県,SiteKagoshimaVetA" << int(Notice);
        QTest::newRow("鹿児島 VetB") << "鹿児島県" << "KGVB,鹿児島県,SiteKagoshimaVetB" << int(KagosimaBook);
        QTest::newRow("鹿児島 other site") << "鹿児島県" << "KGOTHER,鹿児島県" << -1;
        QTest::newRow("群馬") << "群馬県" << "" << int(Gunma);
        QTest::newRow("沖縄") << "沖縄県" << "" << int(Okinawa);
        QTest::newRow("三重") << "三重県" << "" << int(DefaultBook);
    }

    void layoutOfInstallation()
    {
        QFETCH(QString, kenName);
        QFETCH(QString, siteRow);
        QFETCH(int, layout);
        const SiteProfile site = siteRow.isEmpty() ? SiteProfile() : SiteProfile::parseRow(siteRow);
        const Proc proc = TuchiPrint::procFor(KenInfo::fromName(kenName), site);
        // Compares the function pointers themselves. The -1 is turned into a null pointer first,
        // because procOf() would use it as an index.
        QVERIFY(proc == (layout < 0 ? Proc(nullptr) : procOf(layout)));
    }
};

NOLVARI_TEST(TuchiPrintTest)
#include "TuchiPrintTest.moc"
