#include "AttorneyFixture.h"
#include "PaperCheck.h"
#include "PrintItems.h"
#include "PrintPlace.h"
#include "TestRegistry.h"

#include "core/attorney/IninjyoGunmaPrint.h"
#include "core/attorney/IninjyoKagosimaPrint.h"
#include "core/attorney/IninjyoMiyazakiPrint.h"
#include "core/attorney/IninjyoTottoriPrint.h"
#include "core/common/SharedState.h"

#include <QtTest>

namespace {
using Kind = RecordingPrintDevice::Kind;

PrintCheck circleAt(const RecordingPrintDevice& device, int page, double x, double y, double r)
{
    return PrintCheck::find(
        device.ofKind(Kind::Circle), page, PrintCheck::circle(page, {x, y}, r), {x, y},
        [](const auto& op) { return QPointF(op.xMm(), op.yMm()); },
        [&](const auto& op) {
            return op.page == page && std::abs(op.xMm() - x) < 0.05 && std::abs(op.yMm() - y) < 0.05
                && std::abs(op.radius / PrintDevice::TwipsPerMm - r) < 0.01;
        },
        [](const auto& op) { return PrintCheck::circle(op.page, {op.xMm(), op.yMm()}, op.radius / PrintDevice::TwipsPerMm); });
}
// True when the fee total of a pre-printed form was put at its point (x, y) by the list rules (3.5
// mm left and 2 mm up, y the foot of the type) and ends there by its measured width (offsets
// offX, offY), within 0.05 mm.
PrintCheck totalEndsAt(const RecordingPrintDevice& device, const QString& total, double x, double y, int size,
                       double offX = 0, double offY = 0)
{
    const auto where = [&](const RecordingPrintDevice::Op& op) {
        return QPointF(op.xMm() + textWidthMm(op) + 3.5 - offX, op.yMm() + size * 25.0 / 72 + 2 - offY);
    };
    return PrintCheck::findText(device, total, 1, size, QStringLiteral("ending, em foot"), {x, y}, where,
                                [&](const auto& op) {
                                    return std::abs(op.xMm() + textWidthMm(op) - (x - 3.5 + offX)) < 0.05
                                        && std::abs(op.yMm() - (y - size * 25.0 / 72 - 2 + offY)) < 0.05;
                                });
}

// The power of attorney of a layout (0 鳥取県, 1 群馬県, 2 鹿児島県, 3 宮崎県) printed from data.
RecordingPrintDevice printLayout(int layout, const IninjyoPrintData& data)
{
    RecordingPrintDevice device;
    IninjyoPrintNotes notes;
    switch (layout) {
    case 0: IninjyoTottoriPrint::IninjyoTottoriPrintProc(device, data, notes); break;
    case 1: IninjyoGunmaPrint::IninjyoGunmaPrintProc(device, data, notes); break;
    case 2: IninjyoKagosimaPrint::IninjyoKagosimaPrintProc(device, data, notes); break;
    default: {
        IninjyoMiyazakiOptions options;
        options.IninjyoBunruiOpOut = 2;
        IninjyoMiyazakiPrint::IninjyoMiyazakiPrintProc(device, data, options, IninjyoMiyazakiPrint::Site(), "宮崎県", notes);
    }
    }
    return device;
}
} // namespace

class IninjyoPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void tottoriTenAndEleven()
    {
        for (const int n : {10, 11}) {
            RecordingPrintDevice device;
            IninjyoPrintNotes notes;
            IninjyoTottoriPrint::IninjyoTottoriPrintProc(device, attorneyData(episodes(n)), notes);
            QCOMPARE(device.pageCount(), n == 10 ? 1 : 2);
            QCOMPARE(countText(device, "No.1"), n == 10 ? 0 : 1);
            QCOMPARE(countText(device, "No.2", 2), n == 10 ? 0 : 1);
            const QString total = n == 10 ? "123,400" : "135,740";
            PRINT_VERIFY(totalEndsAt(device, total, 106, 119.5, 13));
            QCOMPARE(countText(device, total), 1);
            PRINT_VERIFY(printedAt(device, "鳥取県", 1, 43, 36, PrintAlign::Right, 14));
            PRINT_VERIFY(printedAt(device, "乳用牛", 1, 42, 147, PrintAlign::Centre));
            PRINT_VERIFY(printedAt(device, "123", 1, 60, 147 + 14 * 9, PrintAlign::Centre));
            PRINT_VERIFY(printedAt(device, "1", 1, 164, 29, PrintAlign::Centre));    // the day of 5.6.1
            PRINT_VERIFY(printedAt(device, "4", 1, 113, 147, PrintAlign::Centre));   // the month of the first exam
        }
    }

    void tottoriNewForm()
    {
        RecordingPrintDevice device;
        IninjyoPrintData data = attorneyData(episodes(1), "7.6.1");
        data.insatu[2] = true;
        IninjyoPrintNotes notes;
        IninjyoTottoriPrint::IninjyoTottoriPrintProc(device, data, notes);
        QCOMPARE(countText(device, "鳥取県"), 0);
        PRINT_VERIFY(printedAt(device, "123", 1, 60, 141, PrintAlign::Centre));
        PRINT_VERIFY(printedAt(device, "7", 1, 138, 29, PrintAlign::Centre));
        PRINT_VERIFY(circleAt(device, 1, 170, 279, 3));
        QCOMPARE(IninjyoTottoriPrint::kindGroup("他肉子牛"), QStringLiteral("肉用牛"));
        QCOMPARE(IninjyoTottoriPrint::kindGroup("一般馬"), QString());
    }

    // Farmers without name are passed over and named; namesakes of other codes get their own document.
    void emptyNameAndNamesakes()
    {
        Episode noName;
        noName.name = "";
        noName.byo = "名無しの病";
        Episode namesake;
        namesake.code = "00030001";
        namesake.byo = "別人の病";
        RecordingPrintDevice device;
        IninjyoPrintNotes notes;
        IninjyoTottoriPrint::IninjyoTottoriPrintProc(device, attorneyData({noName, Episode(), namesake}), notes);
        QCOMPARE(device.pageCount(), 2);
        QCOMPARE(countText(device, "名無しの病"), 0);
        QCOMPARE(countText(device, "別人の病", 2), 1);
        QCOMPARE(countText(device, "肺炎", 1), 1);
        QCOMPARE(notes.noName.size(), 1);
        QVERIFY(notes.closingText().contains("名無しの病"));
    }

    void gunma()
    {
        QList<Episode> list = episodes(11);
        list[0].kind = "一般馬";
        list[1].kind = "育成乳牛";
        list[2].meigou = "はなこ";  // no individual number
        RecordingPrintDevice device;
        IninjyoPrintData data = attorneyData(list);
        data.offY = 3;
        IninjyoPrintNotes notes;
        IninjyoGunmaPrint::IninjyoGunmaPrintProc(device, data, notes);
        QCOMPARE(device.pageCount(), 1);
        QCOMPARE(countText(device, "No.1"), 1);
        PRINT_VERIFY(circleAt(device, 1, 84.32, 165.5, 2));
        PRINT_VERIFY(printedAt(device, "123", 1, 96, 165.5, PrintAlign::Centre, 9));
        QCOMPARE(device.ofKind(Kind::Circle).size(), 9);  // 一般馬, and 8 成乳牛 rows; 育成乳牛 none
        QCOMPARE(notes.noId.size(), 1);
        PRINT_VERIFY(totalEndsAt(device, "135,740", 90, 141.5, 15, 0, 3));
        QCOMPARE(*IninjyoGunmaPrint::kindX("成乳牛"), 29.0f);
    }

    // On the forms of 群馬県 an eight-digit fee of a row ran over the last examination's day before
    // it: it keeps clear of it, smaller; shorter fees keep their place and size.
    void gunmaLongFees()
    {
        QList<Episode> list = episodes(3);
        list[0].fee = "12,345,678";
        list[1].fee = "9,999,999";
        list[2].fee = "87,654";
        const RecordingPrintDevice d = printLayout(1, attorneyData(list));
        const QStringList faults = PaperCheck::faults(d);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        PRINT_VERIFY(printedAt(d, "87,654", 1, 177, 162.5 + 22, PrintAlign::Right, 11));
        PRINT_VERIFY(totalEndsAt(d, "22,433,331", 90, 141.5, 15));
    }

    void individualNumberWhole_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("printed");
        QTest::newRow("gunma, ten digits") << 1 << "1384620957" << true;
        QTest::newRow("tottori, ten digits") << 0 << "1384620957" << true;
        QTest::newRow("gunma, too long for the cell") << 1 << "13846209571384620957" << false;
    }
    // A ten-digit individual number prints whole in its cell, clear of the last kind's circle
    // (群馬県, 肉種牛 circled) and of the disease; one too long for the cell even in the
    // smallest type is left out and named, never cut.
    void individualNumberWhole()
    {
        QFETCH(int, layout);
        QFETCH(QString, number);
        QFETCH(bool, printed);
        Episode e;
        e.kind = "肉種牛";
        e.meigou = "ファームサイドミルキーローズ:" + number;
        e.byo = "乳房炎";
        const RecordingPrintDevice device = printLayout(layout, attorneyData({e}));
        const auto* op = device.findText(number);
        QCOMPARE(op != nullptr, printed);
        QVERIFY(std::none_of(device.ops.begin(), device.ops.end(), [&](const RecordingPrintDevice::Op& o) {
            return o.kind == Kind::Text && o.text.size() >= 4 && o.text != number && number.startsWith(o.text);
        }));
        if (!printed) {
            QCOMPARE(device.cuts(), QStringList{"個体番号" + PrintDevice::cutName(number)});
            return;
        }
        QVERIFY(device.cuts().isEmpty());
        const QRectF ink = PaperCheck::inkBoxMm(*op);
        const QRectF byo = PaperCheck::inkBoxMm(*device.findText("乳房炎"));
        QVERIFY2(ink.right() + 0.8 < byo.left(), qPrintable(QString::number(ink.right())));
        for (const auto& circle : device.ofKind(Kind::Circle))
            QVERIFY(ink.left() > circle.xMm() + circle.radius / PrintDevice::TwipsPerMm);
    }

    void kagosima()
    {
        QList<Episode> list{Episode(), Episode()};
        list[1].fee = "5,000";
        list[1].meigou = "";
        Episode blank;
        blank.meigou = "";
        blank.mimi = "";
        blank.fee = "1";
        list.append(blank);
        RecordingPrintDevice device;
        IninjyoPrintData data = attorneyData(list, "5.6.1");
        data.insatu = {true, false, false};
        IninjyoPrintNotes notes;
        IninjyoKagosimaPrint::IninjyoKagosimaPrintProc(device, data, notes);
        PRINT_VERIFY(ruledAt(device, "17,341", 1, 95, 125, 15, PrintAlign::Right));
        PRINT_VERIFY(ruledAt(device, "令和　5 年 6 月 1 日", 1, 145, 38, 12));
        PRINT_VERIFY(ruledAt(device, "住所00010001", 1, 128, 62, 12));
        QCOMPARE(countText(device, "山本 一郎"), 0);
        PRINT_VERIFY(printedAt(device, "はなこ", 1, 49, 151.5, PrintAlign::Left, 11));
        PRINT_VERIFY(printedAt(device, "1234", 1, 49, 164.5, PrintAlign::Left, 11));
        QCOMPARE(notes.noId.size(), 1);
        PRINT_VERIFY(lineAt(device, 1, 15.5, 138, 187.5, 138, 7));
        QCOMPARE(IninjyoKagosimaPrint::dateLine(".."), QStringLiteral("令和　 年  月  日"));
        QCOMPARE(IninjyoKagosimaPrint::dateLine(""), QStringLiteral("令和　　　年　　　月　　　日"));
    }

    void miyazakiPages()
    {
        IninjyoMiyazakiOptions options;
        options.IninjyoBunruiOpOut = 2;
        IninjyoMiyazakiPrint::Site site;
        site.vetName = "日向 太郎";
        for (const int n : {20, 21}) {
            RecordingPrintDevice device;
            IninjyoPrintNotes notes;
            IninjyoMiyazakiPrint::IninjyoMiyazakiPrintProc(device, attorneyData(episodes(n)), options, site, "宮崎県", notes);
            QCOMPARE(device.pageCount(), n == 20 ? 1 : 2);
            const QString total = n == 20 ? "246,800" : "259,140";
            PRINT_VERIFY(ruledAt(device, total, 1, 105, 89, 14, PrintAlign::Right));
            QCOMPARE(countText(device, total), 1);
            QCOMPARE(countText(device, "(　内訳計　246,800　)", 1), n == 20 ? 0 : 1);
            QCOMPARE(countText(device, "(　内訳計　12,340　)", 2), n == 20 ? 0 : 1);
            QCOMPARE(countText(device, "家畜共済病傷事故共済金代理受領委任状"), n == 20 ? 1 : 2);
            PRINT_VERIFY(ruledAt(device, "私は、家畜共済加入家畜の病傷事故に係る共済金の受領を本組合指定獣医師 日向 太郎 に", 1, 23,
                            64, 12));
        }
        // A 21st row without identification stays on page 1's count, never below the table.
        QList<Episode> list = episodes(21);
        list[20].mimi = "";
        RecordingPrintDevice device;
        IninjyoPrintNotes notes;
        IninjyoMiyazakiPrint::IninjyoMiyazakiPrintProc(device, attorneyData(list), options, site, "宮崎県", notes);
        QCOMPARE(device.pageCount(), 1);
        QCOMPARE(notes.noId.size(), 1);
        QCOMPARE(countText(device, "病21"), 0);
    }

    // A farmer whose first chosen row lacks identification still gets his document: the rows
    // with identification in the breakdown, the others named.
    void miyazakiFirstRowWithoutId_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("printedRows");
        QTest::newRow("first without") << QStringList{"", "1234"} << 1;
        QTest::newRow("none with") << QStringList{"", ""} << 0;
    }
    void miyazakiFirstRowWithoutId()
    {
        QFETCH(QStringList, ids);
        QFETCH(int, printedRows);
        QList<Episode> list = episodes(int(ids.size()));
        for (qsizetype i = 0; i < ids.size(); ++i)
            list[i].mimi = ids.at(i);
        IninjyoMiyazakiOptions options;
        options.IninjyoBunruiOpOut = 2;
        RecordingPrintDevice device;
        IninjyoPrintNotes notes;
        IninjyoMiyazakiPrint::IninjyoMiyazakiPrintProc(device, attorneyData(list), options, IninjyoMiyazakiPrint::Site(),
                                                       "宮崎県", notes);
        QCOMPARE(device.pageCount(), 1);
        QCOMPARE(countText(device, "家畜共済病傷事故共済金代理受領委任状"), 1);
        QCOMPARE(countText(device, "病1"), 0);
        QCOMPARE(countText(device, "病2"), printedRows);
        QCOMPARE(notes.noId.size(), ids.size() - printedRows);
        QVERIFY(countText(device, "24,680") >= 1);   // both fees in the total
    }

    // A long address and name keep between their captions and the table's right rule, a long
    // animal name inside its column: smaller, on more lines where one is not enough, and whole.
    void kagosimaLongValues()
    {
        const QString address = QStringLiteral("鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5");
        Episode e;
        e.name = QStringLiteral("農事組合法人 上新田牧場 東谷第二農場");
        e.meigou = QStringLiteral("ファームサイドミルキーローズの子");
        IninjyoPrintData data = attorneyData({e});
        data.insatu = {true, true, false};
        data.address = [address](const QString&) { return address; };
        RecordingPrintDevice device;
        IninjyoPrintNotes notes;
        IninjyoKagosimaPrint::IninjyoKagosimaPrintProc(device, data, notes);
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QCOMPARE(countText(device, address), 1);
        QCOMPARE(countText(device, e.name), 1);
        QString id;
        QRectF ink;
        for (const auto& op : device.ofKind(Kind::Text))
            if (e.meigou.contains(op.text)) {
                id += op.text;
                ink = ink.united(PaperCheck::inkBoxMm(op));
            }
        QCOMPARE(id, e.meigou);
        // The column's rules land at 45.5 and 70.5 mm, the row's at 144 and 157 mm.
        QVERIFY2(QRectF(45.5, 144, 25, 13).contains(ink), qPrintable(whereIs(device, "ファーム")));
    }

    // A nameless animal is named by its ear tag (or individual number): on one line in its column,
    // smaller where it must, never split over two lines; one too long even at 6 pt is left out and
    // named.
    void kagosimaEarTagWhole_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("printed");
        QTest::newRow("nine-digit ear tag") << "674099008" << true;
        QTest::newRow("ten-digit individual number") << "1384620957" << true;
        QTest::newRow("too long for the column") << "13846209571384620957138462" << false;
    }
    void kagosimaEarTagWhole()
    {
        QFETCH(QString, tag);
        QFETCH(bool, printed);
        Episode e;
        e.meigou = "";
        e.mimi = tag;
        IninjyoPrintNotes notes;
        RecordingPrintDevice device;
        IninjyoKagosimaPrint::IninjyoKagosimaPrintProc(device, attorneyData({e}), notes);
        const auto* op = device.findText(tag);
        QCOMPARE(op != nullptr, printed);
        QVERIFY(std::none_of(device.ops.begin(), device.ops.end(), [&](const RecordingPrintDevice::Op& o) {
            return o.kind == Kind::Text && o.text.size() >= 4 && o.text != tag && tag.startsWith(o.text);
        }));
        if (!printed) {
            QCOMPARE(device.cuts(), QStringList{"耳標" + PrintDevice::cutName(tag)});
            return;
        }
        QVERIFY(device.cuts().isEmpty());
        // The column's rules land at 45.5 and 70.5 mm.
        const QRectF ink = PaperCheck::inkBoxMm(*op);
        QVERIFY2(ink.left() > 45.5 && ink.right() < 70.5, qPrintable(whereIs(device, tag)));
    }

    void miyazakiLongAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::newRow("on its line") << "鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5" << "農事組合法人 上新田牧場" << 1;
        QTest::newRow("wrapped, the name smaller")
            << "鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5 上新田高原第二牧場事務所内 東谷上新田酪農生産組合 組合長方"
            << "農事組合法人 東谷上新田高原第二酪農生産牧場" << 2;
    }
    // The member's address stays on its line after "住所　：" while it fits on the paper, and
    // otherwise wraps whole between the date and the name; neither leaves the paper.
    void miyazakiLongAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        Episode e;
        e.name = name;
        IninjyoPrintData data = attorneyData({e});
        data.address = [address](const QString&) { return address; };
        const RecordingPrintDevice device = printLayout(3, data);
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY(device.cuts().isEmpty());
        QString printed;
        int lines = 0;
        for (const auto& op : device.ofKind(Kind::Text))
            if (op.text.size() > 4 && address.contains(op.text)) {
                printed += op.text;
                ++lines;
                QVERIFY(PaperCheck::inkBoxMm(op).right() < 205);
            }
        QCOMPARE(printed, address);
        QTEST(lines, "lines");
        QVERIFY(PaperCheck::inkBoxMm(*device.findText(name)).right() < 205);
    }

    // Fee totals are summed in whole yen past what single precision holds, in every layout.
    void feeTotalsInYen_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("tottori") << 0;
        QTest::newRow("gunma") << 1;
        QTest::newRow("kagosima") << 2;
        QTest::newRow("miyazaki") << 3;
    }
    void feeTotalsInYen()
    {
        QFETCH(int, layout);
        QList<Episode> list = episodes(2);
        list[0].fee = "16,777,217";
        list[1].fee = "1";
        const RecordingPrintDevice device = printLayout(layout, attorneyData(list));
        QVERIFY2(countText(device, "16,777,218") == 1, qPrintable(whereIs(device, "16,777,218")));
    }

    // A long total stands in the blank its caption leaves between "金" and "円", clear of both,
    // whole: "1,983,000" printed over "金" on the 鹿児島県 form, "40,327,520" on the 宮崎県 one.
    void totalInItsBlank_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("total");
        QTest::newRow("kagosima") << 2 << "1,981,000" << "1,983,000";
        QTest::newRow("miyazaki") << 3 << "1,981,000" << "1,983,000";
        QTest::newRow("miyazaki, eight digits") << 3 << "40,325,520" << "40,327,520";
    }
    void totalInItsBlank()
    {
        QFETCH(int, layout);
        QFETCH(QString, fee);
        QFETCH(QString, total);
        QList<Episode> list = episodes(2);
        list[0].fee = fee;
        list[1].fee = "2,000";
        const RecordingPrintDevice device = printLayout(layout, attorneyData(list));
        const QString white = whiteAround(device, total, "金", "円", 0.8);
        QVERIFY2(white.isEmpty(), qPrintable(white));
        QVERIFY(inkOf(device, total).height() > 2.5);   // the total's own size, or close to it
        QVERIFY(device.cuts().isEmpty());
    }

    void miyazakiCells()
    {
        IninjyoMiyazakiOptions options;
        options.IninjyoBunruiOpOut = 1;
        options.IninjyoNbPrintOut = 1;
        IninjyoMiyazakiPrint::Site site;
        site.seireki = true;
        Episode e;
        e.meigou = "あいうえおかきくけこさしすせ:";
        e.syosin = "5,4,1";
        RecordingPrintDevice device;
        IninjyoPrintNotes notes;
        IninjyoMiyazakiPrint::IninjyoMiyazakiPrintProc(device, attorneyData({e}), options, site, "都城", notes);
        // "あいうえおかきくけこさしすせ:" is 29 bytes: wrapped, it keeps inside its cell between the
        // column rules 42 and 62 and the row's rules 6.5 mm above and 2 mm below the text line.
        const double y = 107.75 + 8.5;
        QVERIFY2(listCellTexts(device, 1, 42, y - 6.5, 62, y + 2, e.meigou) >= 2, qPrintable(whereIs(device, "あいう")));
        PRINT_VERIFY(ruledAt(device, "2023.4.1", 1, 121, y, 10, PrintAlign::Centre));
        QCOMPARE(countText(device, "家畜共済病傷事故共済金代理受領委任状"), 0);
        QCOMPARE(IninjyoMiyazakiPrint::dateLine("5.4.1", true), QStringLiteral("   2023　年　4　月　1　日"));
        QCOMPARE(IninjyoMiyazakiPrint::dateLine("25.4.1", true), QStringLiteral("令和　25　年　4　月　1　日"));
        QCOMPARE(IninjyoMiyazakiPrint::dateLine("..", false), QStringLiteral("令和　　　年　　　月　　　日"));
        Episode plain;
        plain.meigou = "";
        QCOMPARE(IninjyoMiyazakiPrint::episodeRow(attorneyData({plain}).farmers.at(0).rows.at(0), 1).at(0),
                 QStringLiteral("1234"));
        const IninjyoMiyazakiPrint::Site fix = IninjyoMiyazakiPrint::Site::of(
            SiteProfile::parseRow("MZA,宮崎県,IninjyoVetLine2,NoukaNameFixList=髙>高,IninjyoKenAllowed=0"));
        QCOMPARE(fix.fixName("髙橋"), QStringLiteral("高橋"));
        QVERIFY(!fix.kenAllowed && fix.vetLine2);
    }

    void miyazakiMeigouNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nameWhole");
        QTest::newRow("name whole above the number") << "ファームサイドミルキーローズ" << true;
        QTest::newRow("name cut and named, number whole") << "ファームサイドミルキーローズプリンセスエリザベス" << false;
    }
    // An animal's name with its individual number: the number whole on the row's last line,
    // the name above it inside the cell; a name the cell cannot hold is cut and named by its
    // own start, never the number.
    void miyazakiMeigouNumber()
    {
        QFETCH(QString, name);
        QFETCH(bool, nameWhole);
        IninjyoMiyazakiOptions options;
        options.IninjyoBunruiOpOut = 1;
        options.IninjyoNbPrintOut = 1;
        Episode e;
        e.meigou = name + ":1384620957";
        RecordingPrintDevice device;
        IninjyoPrintNotes notes;
        IninjyoMiyazakiPrint::IninjyoMiyazakiPrintProc(device, attorneyData({e}), options, IninjyoMiyazakiPrint::Site(),
                                                       "都城", notes);
        const double y = 107.75 + 8.5;
        QString printedName;
        for (const auto& op : device.ofKind(Kind::Text))
            if (name.contains(op.text) && op.text.size() > 2)
                printedName += op.text;
        QCOMPARE(printedName == name, nameWhole);
        // The number, then the name's lines, apart from each other inside the cell's rules.
        QVERIFY(listCellTexts(device, 1, 42, y - 6.5, 62, y + 2, "1384620957" + printedName) >= 2);
        QCOMPARE(device.cuts(), nameWhole ? QStringList{} : QStringList{PrintDevice::cutName(name)});
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

NOLVARI_TEST(IninjyoPrintTest)
#include "IninjyoPrintTest.moc"
