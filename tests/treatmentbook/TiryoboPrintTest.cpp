/*
 * Checks the printed treatment book without a printer: the print routine draws on a recording
 * device, and the tests read back texts, positions, pages, lines and pictures. Expected positions
 * are worked out in millimetres from the form's rules, with everything shifted 3.5 mm left and 2
 * mm up. Text sizes are converted at 25/72 mm per point, so 9 point is 3.125 mm high. Later tests
 * compare the ink of a text with its cell and check which texts the device reports as cut. Row
 * heights and window sizes of the on-screen layout are covered too.
 */
#include "BookSetup.h"
#include "PaperCheck.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/treatmentbook/TiryoboLayout.h"
#include "core/treatmentbook/TiryoboPrint.h"

#include <QImage>
#include <QDir>
#include <QtTest>

namespace {
using Kind = RecordingPrintDevice::Kind;

// Builds the smallest complete input: the given number of dated rows, twelve empty calving fields
// and three animal fields. Tests then replace just the part they are about.
TiryoboPrint::Input input(int rows)
{
    TiryoboPrint::Input in;
    for (int i = 0; i < rows; ++i)
        in.rows.append(BookSetup::row({{0, QString("5.3.%1").arg(i + 1)}, {2, "経過"}}));
    in.printData = QStringList(12);
    in.kotaiData = {"はなこ:1012345678", "H30.3.15", "38.5"};
    in.companyForm = "有限会社";
    in.companyName = "県北ファーム";
    return in;
}

// Gives the highest page number drawn on, or 0 if nothing was drawn.
int pages(const RecordingPrintDevice& device)
{
    int last = 0;
    for (const auto& op : device.ops)
        last = std::max(last, op.page);
    return last;
}

// The texts of a page with their top-left corners in millimetres.
QList<const RecordingPrintDevice::Op*> textsOn(const RecordingPrintDevice& device, int page, const QString& text)
{
    // The pointers refer to entries of device.ops, so they hold only as long as the device lives
    // and nothing more is drawn on it.
    QList<const RecordingPrintDevice::Op*> out;
    for (const auto& op : device.ops)
        if (op.kind == Kind::Text && op.page == page && op.text == text)
            out.append(&op);
    return out;
}
}

class TiryoboPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void rowHeights_data()
    {
        // Heights are multiples of a 225 twip line: 675 is three lines and 1125 is five. Columns
        // 10 and 16 do not count, so 500 characters there still give a single line.
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("twips");
        QTest::newRow("empty") << 0 << "" << 225;
        QTest::newRow("20 characters in 1500 twips") << 2 << QString("あ").repeated(20) << 675;
        QTest::newRow("a line break counts") << 2 << QString("あ").repeated(16) + "\r\n" << 675;
        QTest::newRow("calving text") << 12 << "a" << 1125;
        QTest::newRow("hidden column") << 10 << QString("x").repeated(500) << 225;
        QTest::newRow("column 16 is not measured") << 16 << QString("x").repeated(500) << 225;
        QTest::newRow("long drug name") << 4 << QString("x").repeated(12) << 225 * 2;
    }
    void rowHeights()
    {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(int, twips);
        QCOMPARE(TiryoboLayout::rowHeightTwips(BookSetup::row({{col, text}})), twips);
    }

    void displaySizes()
    {
        const TiryoboLayout::Sizes syo = TiryoboLayout::sizes(TiryoboLayout::Syo);
        QCOMPARE(syo.dataHeight, 11000);
        // The frame's top is derived and not stored; here it lies 2000 beyond the data height of
        // 11000.
        QCOMPARE(syo.frameTop(), 13000);
        QCOMPARE(syo.frameHeight, 1500);
        QCOMPARE(syo.inportHeight, 1000);
        QCOMPARE(TiryoboLayout::sizes(TiryoboLayout::Dai).dataHeight, 7000);
        QCOMPARE(TiryoboLayout::sizes(TiryoboLayout::Tyu).inportHeight, 3000);
    }

    void pagesOfElevenRows_data()
    {
        // The count is rows / 11 + 1 in whole numbers, so a page that is exactly full opens
        // another: 11 rows give 2 pages and 22 give 3, while no rows still give 1.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("11") << 11 << 2;
        QTest::newRow("12") << 12 << 2;
        QTest::newRow("22") << 22 << 3;
    }
    void pagesOfElevenRows()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        RecordingPrintDevice device;
        QVERIFY(TiryoboPrint::TiryoboPrintProc(device, input(rows)).isEmpty());
        // The "::" is needed because the fetched variable pages hides the function of that name.
        QCOMPARE(::pages(device), pages);
        QCOMPARE(device.paper(), PrintDevice::Paper::JisB5);
        QCOMPARE(textsOn(device, 1, "家畜治療簿").size(), 1);
        for (int p = 2; p <= pages; ++p) {
            QCOMPARE(textsOn(device, p, "家畜治療簿").size(), 0);
            QCOMPARE(textsOn(device, p, "現症及び経過").size(), 1);
            // The heading is centred on 51 mm. Its six full-width characters are twelve
            // half-widths of 1.5625 mm, 18.75 mm in all, so the left edge is 51 - 3.5 - 9.375 =
            // 38.125 mm.
            QVERIFY(qAbs(textsOn(device, p, "現症及び経過").at(0)->xMm()
                         - (51 - 3.5 - QString("現症及び経過").size() * 2 * 9 * 25.0 / 72 * 0.5 / 2)) < 0.02);
        }
        if (rows == 12) {
            // Row 12 is the first on page 2, where the rows begin at 27 mm instead of 77. Half a
            // 15 mm row further down is the middle, 34.5 mm; less half the type height and the 2
            // mm shift that gives 30.9375 mm.
            const auto* twelfth = textsOn(device, 2, "5.3.12").value(0);
            QVERIFY(twelfth);
            QVERIFY(qAbs(twelfth->yMm() - (27 + 7.5 - 9 * 25.0 / 72 / 2 - 2)) < 0.05);
        }
    }

    void rowTextsAndTheirPlaces()
    {
        TiryoboPrint::Input in = input(0);
        // The empty row in front takes up no band, as the row after it is expected in band 0. The
        // row marked as the end of treatment stops the printing, so the one behind it must not
        // appear.
        in.rows = {TiryoboRow(),
                   BookSetup::row({{0, "5.3.1"}, {2, "食欲不振"}, {3, "筋肉内注射"}, {4, "ペニシリン"}, {5, "100ml"},
                                   {6, "2"}, {11, "39.1"}, {14, "洗浄:1"}}),
                   BookSetup::row({{0, "治療終了"}}), BookSetup::row({{0, "5.3.9"}, {2, "印刷されない"}})};
        RecordingPrintDevice device;
        TiryoboPrint::TiryoboPrintProc(device, in);
        const QString a = "T39.1  食欲不振  ";
        QCOMPARE(TiryoboPrint::gensyoText(in.rows.at(1)), a);
        // The course line is put together from temperature, course, cell 13 and sire, in that
        // order and not in column order, with two spaces between the parts.
        QCOMPARE(TiryoboPrint::gensyoText(BookSetup::row({{2, "不振"}, {11, "39"}, {13, "搾乳停止"}, {15, "黒毛"}})),
                 "T39  不振  搾乳停止  種牛:黒毛");
        // The treatment line joins cells 3 to 6 and adds cell 14 at the end. The quantity gets a
        // colon in front, so "2" becomes ":2".
        QCOMPARE(TiryoboPrint::syochiText(in.rows.at(1)), "筋肉内注射  ペニシリン  100ml  :2  洗浄:1");
        const auto* text = device.findText(a);
        QVERIFY(text);
        // One line of 18 characters or fewer: its middle at the band's top + 2 (band 0 at 77 mm).
        QVERIFY(qAbs(text->xMm() - (26 - 3.5)) < 0.02);
        QVERIFY(qAbs(text->yMm() - (77 + 2 - 9 * 25.0 / 72 / 2 - 2)) < 0.02);
        QCOMPARE(text->fontName, "ＭＳ Ｐ明朝");
        QVERIFY(!device.findText("5.3.9"));
        // The search text carries the two spaces on either side that gensyoText() puts around a
        // course without a temperature; the last check of this test shows them.
        QVERIFY(!device.findText("  印刷されない  "));
        QCOMPARE(TiryoboPrint::gensyoText(BookSetup::row({{2, "x"}})), "  x  ");
    }

    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Middles are offsets from 100 mm. A single short line sits at 2, and wrapped lines start
        // at 1 and follow every 3.8.
        QTest::addColumn<QList<double>>("middles");
        const QString a18 = QString("あ").repeated(18);
        QTest::newRow("18 full-width") << a18 << QStringList{a18} << QList<double>{2};
        QTest::newRow("19 full-width") << a18 + "い" << QStringList{a18, "い"} << QList<double>{1, 4.8};
        // Thirty half-width characters fit on one line, yet the middle is 1 and not 2. The number
        // of characters, more than 18, picks the starting height, while their width decides where
        // the line breaks.
        QTest::newRow("30 half-width") << QString("x").repeated(30) << QStringList{QString("x").repeated(30)}
                                       << QList<double>{1};
        // An "x" takes 1.16 bytes' room in the proportional face: 32 of them fill 36 bytes.
        QTest::newRow("40 half-width") << QString("x").repeated(40)
                                       << QStringList{QString("x").repeated(32), QString("x").repeated(8)}
                                       << QList<double>{1, 4.8};
        // Thirty "x" take 30 x 1.16 = 34.8 of the 36 bytes, so the line is not full and still
        // accepts one "あ". That brings it to 36.8, and the second "あ" starts a new line.
        QTest::newRow("crossing the limit") << QString("x").repeated(30) + "ああ"
                                            << QStringList{QString("x").repeated(30) + "あ", "あ"}
                                            << QList<double>{1, 4.8};
    }
    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QList<double>, middles);
        RecordingPrintDevice device;
        TiryoboPrint::TiryoboWrapProc(device, text, 26, 100 + 2, 9, 18);
        const QList<RecordingPrintDevice::Op> texts = device.ofKind(Kind::Text);
        QCOMPARE(texts.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(texts.at(i).text, lines.at(i));
            // The device records the top edge, so half the type height and the 2 mm shift come off
            // the expected middle.
            QVERIFY(qAbs(texts.at(i).yMm() - (100 + middles.at(i) - 9 * 25.0 / 72 / 2 - 2)) < 0.02);
        }
    }

    // The course and the treatment keep inside their columns and their row: a text that the
    // 18-character rule would carry past the column's rule (18 full-width characters are wider
    // than the column) or below the row is wrapped by its measured width at a smaller size, and
    // cut only at the smallest.
    void rowTextsKeepTheirCells_data()
    {
        QTest::addColumn<QString>("course");
        // True if the whole course must be printed, false if a shortened start of it is accepted.
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << QStringLiteral("食欲不振") << true;
        QTest::newRow("18 full-width") << QString("あ").repeated(18) << true;
        QTest::newRow("a long course") << QStringLiteral("分娩翌日の夜から起立不能。体温低下、四肢の冷感、")
                                              .repeated(4) << true;
        QTest::newRow("far too long") << QString("あ").repeated(400) << false;
    }
    void rowTextsKeepTheirCells()
    {
        QFETCH(QString, course);
        QFETCH(bool, whole);
        TiryoboPrint::Input in = input(0);
        // The treatment cells are long as well, so the neighbouring column is under pressure in
        // each case and its overflow would show up among the paper faults.
        const TiryoboRow row = BookSetup::row({{0, "5.3.1"}, {2, course}, {3, "静脈内注射"},
                                               {4, "ボログルコン酸カルシウム・マグネシウム配合注射液"}, {5, "500mL1袋"}});
        in.rows = {row};
        RecordingPrintDevice device;
        TiryoboPrint::TiryoboPrintProc(device, in);
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // The course column lies between the rules at 25 and 78 mm, the first row between 76 and
        // 91 mm, each drawn 3.5 mm left and 2 mm up.
        const QRectF cell(25 - 3.5, 76 - 2, 53, 15);
        QString printed;
        for (const auto& op : device.ofKind(Kind::Text)) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            // A text belongs to the cell by its starting corner, moved 0.5 mm inwards so that one
            // starting right on a rule is not missed. Its ink is then tested separately, which
            // catches a text that starts inside and runs out.
            if (op.page == 1 && cell.contains(QPointF(op.xMm() + 0.5, op.yMm() + 0.5))) {
                QVERIFY2(ink.isEmpty() || cell.contains(ink), qPrintable(op.text));
                // Wrapped lines are joined in drawing order, so the result can be compared with
                // the unwrapped course text.
                printed += op.text;
            }
        }
        const QString text = TiryoboPrint::gensyoText(row).trimmed();
        // Both sides are trimmed because gensyoText() puts separating spaces around the course.
        // For a course that is cut, the printed part has to be the beginning of the text, with
        // nothing skipped in between.
        QVERIFY2(whole ? printed.trimmed() == text : text.startsWith(printed.trimmed()), qPrintable(printed));
    }

    // A row's date stays in its column, clear of the rules at 12 and 25 mm (drawn 3.5 mm left)
    // by the list rules' margin, however wide its digits.
    void dateInItsColumn_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("short") << "5.3.1";
        QTest::newRow("wide digits") << "7.11.11";
        QTest::newRow("two-digit year") << "10.12.28";
    }
    void dateInItsColumn()
    {
        QFETCH(QString, date);
        TiryoboPrint::Input in = input(0);
        in.rows = {BookSetup::row({{0, date}, {2, "経過"}})};
        RecordingPrintDevice device;
        TiryoboPrint::TiryoboPrintProc(device, in);
        const auto* printed = device.findText(date);
        QVERIFY(printed);
        const QRectF ink = PaperCheck::inkBoxMm(*printed);
        // With the shift the column runs from 8.5 to 21.5 mm; less the margin of 0.29 mm the ink
        // has to lie between 8.79 and 21.21 mm.
        QVERIFY2(ink.left() >= 12 - 3.5 + 0.29 && ink.right() <= 25 - 3.5 - 0.29, qPrintable(QString::number(ink.right())));
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The calving situation and its remark print in the blank of the calving line's
    // parentheses, a field gap from "（分娩状況" and from "）" whatever the parity and date before
    // them; a remark the blank cannot hold at the smallest type is cut and named.
    void calvingStateInItsBlank_data()
    {
        QTest::addColumn<QString>("parity");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("remark");
        // True if the remark is too long even at the smallest type, so that the device has to
        // report it as cut.
        QTest::addColumn<bool>("cut");
        const QString remark = QStringLiteral("昨日から食欲がなく乳量が減った");
        QTest::newRow("short") << "2" << "5.3.1" << remark << false;
        QTest::newRow("wide parity and date") << "12" << "10.12.28" << remark << false;
        QTest::newRow("long remark") << "2" << "5.3.1" << remark.repeated(4) << true;
    }
    void calvingStateInItsBlank()
    {
        QFETCH(QString, parity);
        QFETCH(QString, date);
        QFETCH(QString, remark);
        QFETCH(bool, cut);
        TiryoboPrint::Input in = input(1);
        // The order of the fields matters: date and parity come first, the situation is the eighth
        // and its remark the ninth.
        in.printData = {date, parity, "♂", "有", "有", "和牛", "A", "その他", remark, "", "", ""};
        RecordingPrintDevice device;
        TiryoboPrint::TiryoboPrintProc(device, in);
        QRectF opening;
        QRectF closing;
        QRectF state;
        for (const auto& op : device.ofKind(Kind::Text)) {
            if (op.text.startsWith("その他"))
                state = PaperCheck::inkBoxMm(op);
            if (!op.text.contains("（分娩状況"))
                continue;
            // The calving line is one drawn text, so the blank can only be found by measuring its
            // words: it opens after the word ending in "状況" and closes at "）". Situation and
            // remark are a text of their own, recognised by how it begins.
            for (const auto& [word, ink] : PaperCheck::wordsMm(op)) {
                if (word.endsWith("状況"))
                    opening = ink;
                if (word == "）")
                    closing = ink;
            }
        }
        // A box stays empty if its text was not found. Without this check the comparison below
        // would run on default rectangles.
        QVERIFY(!opening.isEmpty() && !closing.isEmpty() && !state.isEmpty());
        QVERIFY2(state.left() >= opening.right() + 0.7 && state.right() <= closing.left() - 0.7,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(opening.right()).arg(state.left()).arg(state.right())));
        // The cut is reported under the joined text, situation and remark with two spaces between
        // them, and not under the remark alone.
        QCOMPARE(device.cuts(),
                 cut ? QStringList{PrintDevice::cutName(QStringLiteral("その他  ") + remark)} : QStringList());
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The animal's "name:individual number" keeps inside its cell under "個体番号": on one line
    // where it fits, else the name with its ":" above the number. The number prints whole or is
    // left out and named, never cut; a name cut at the smallest type is named. ("…" at the end
    // of an expected text: a shorter start of it.)
    void meigouInItsCell_data()
    {
        QTest::addColumn<QString>("meigou");
        QTest::addColumn<QStringList>("printed");
        // Lists what the device must report as cut or left out, in order; empty if all was printed
        // in full.
        QTest::addColumn<QStringList>("named");
        const QString longName = QStringLiteral("ファームサイドミルキーローズプリンセスエリザベス:");
        const QString longNumber = QString("1234567890").repeated(4);
        QTest::newRow("one line") << "はなこ:1012345678" << QStringList{"はなこ:1012345678"} << QStringList();
        QTest::newRow("name above number") << "ファームサイドミルキーローズ:1384620957"
                                           << QStringList{"ファームサイドミルキーローズ:", "1384620957"} << QStringList();
        QTest::newRow("long name cut") << longName + "1384620957" << QStringList{longName + "…", "1384620957"}
                                       << QStringList{PrintDevice::cutName(longName)};
        // Forty digits do not fit, so the number is dropped and not shortened, because part of a
        // number could be taken for another animal's. Its report has "個体番号" in front to tell it
        // from a cut name.
        QTest::newRow("number too long") << "はなこ:" + longNumber << QStringList{"はなこ:"}
                                         << QStringList{"個体番号" + PrintDevice::cutName(longNumber)};
    }
    void meigouInItsCell()
    {
        QFETCH(QString, meigou);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, named);
        TiryoboPrint::Input in = input(1);
        in.kotaiData[0] = meigou;
        RecordingPrintDevice device;
        TiryoboPrint::TiryoboPrintProc(device, in);
        // The cell between the rules at 137 and 172 mm across, 24 and 32 mm down, drawn 3.5 mm
        // left and 2 mm up.
        const QRectF cell(137 - 3.5, 24 - 2, 35, 8);
        QStringList inCell;
        for (const auto& op : device.ofKind(Kind::Text)) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            // The centre of the ink decides whether a text belongs to the cell, so one that sticks
            // out over a rule is still picked up and then fails the test below.
            if (op.page == 1 && !ink.isEmpty() && cell.contains(ink.center())) {
                QVERIFY2(cell.contains(ink), qPrintable(op.text));
                inCell.append(op.text);
            }
        }
        QCOMPARE(inCell.size(), printed.size());
        for (qsizetype i = 0; i < printed.size(); ++i) {
            const QString& expected = printed.at(i);
            // The "…" is only a mark in the table and is never printed. It is taken off the
            // length, so the printed name must be at least one character shorter than the full
            // one.
            if (expected.endsWith(u'…'))
                QVERIFY2(expected.startsWith(inCell.at(i)) && inCell.at(i).size() < expected.size() - 1,
                         qPrintable(inCell.at(i)));
            else
                QCOMPARE(inCell.at(i), expected);
        }
        QCOMPARE(device.cuts(), named);
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void picturesLabelsAndMissingFiles()
    {
        BookSetup setup;
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(QDir().mkpath(setup.path("pict")));
        // Only one picture file exists. The file number is one below the number in the cell, so
        // this is the picture for a 3, and the 5 in the same row looks for pict2_4.bmp.
        QVERIFY(image.save(setup.path("pict/Pict2_2.bmp"), "BMP"));
        TiryoboPrint::Input in = input(0);
        // The rows cover a full cell, an empty one, a number with a non-number beside it (72 gives
        // pict2_71.bmp, "x" gives nothing), a cell with too few fields, which draws no picture,
        // and a leading 0.
        in.rows = {BookSetup::row({{0, "5.3.1"}, {17, "3:5:a:b:c"}}), BookSetup::row({{0, "5.3.2"}, {17, "::::"}}),
                   BookSetup::row({{0, "5.3.3"}, {17, "72:x:::"}}), BookSetup::row({{0, "5.3.4"}, {17, "3:5"}}),
                   BookSetup::row({{0, "5.3.5"}, {17, "0:5:::"}})};
        RecordingPrintDevice device;
        const QStringList missing = TiryoboPrint::TiryoboPrintProc(device, in);
        // Each missing file is named once, although more than one row carries a 5.
        QCOMPARE(missing, (QStringList{"pict2_4.bmp", "pict2_71.bmp"}));
        const QList<RecordingPrintDevice::Op> pictures = device.ofKind(Kind::Picture);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(qAbs(pictures.at(0).xMm() - 129) < 0.02);
        QVERIFY(qAbs(pictures.at(0).yMm() - (77 - 3)) < 0.02);
        // The three labels are placed differently: "b" starts at 132 mm, "a" is centred on 152 mm
        // and "c" ends at 169 mm. Being half-width, a letter is 1.5625 mm wide, so "a" moves left
        // by 0.78125 mm and "c" by its full width.
        QVERIFY(qAbs(device.findText("b")->xMm() - (132 - 3.5)) < 0.02);
        QVERIFY(qAbs(device.findText("a")->xMm() - (152 - 3.5 - 9 * 25.0 / 72 / 4)) < 0.02);
        QVERIFY(qAbs(device.findText("c")->xMm() - (169 - 3.5 - 9 * 25.0 / 72 / 2)) < 0.02);
        QCOMPARE(device.findText("5.3.5")->page, 1);   // the job went on past the missing pictures
    }

    void plMarkAndFindings()
    {
        TiryoboPrint::Input in = input(0);
        in.rows = {BookSetup::row({{0, "5.3.1"}, {3, "PLテスト結果"}, {4, "前左 +  前右 -  後左 ±  後右 -"},
                                   {18, "硬:大:"}})};
        RecordingPrintDevice device;
        TiryoboPrint::TiryoboPrintProc(device, in);
        // The signs of the PL result are looked for as texts of their own, apart from the line
        // that holds the whole result.
        QVERIFY(device.findText("+"));
        QVERIFY(device.findText("±"));
        // Findings are printed as stored, with the colon after each one, and in 8 point instead of
        // the 9 point of the row texts.
        const auto* findings = device.findText("硬:大:");
        QVERIFY(findings);
        QCOMPARE(findings->fontSize, 8.0);
    }

    void headerTexts()
    {
        TiryoboPrint::Input in = input(1);
        // Some values end in a space, and the expected texts below keep it: "2 " gives two spaces
        // before "産".
        in.printData = {"5.3.1", "2 ", "♀", "有 ", "無", "和牛 ", "B", "異常", "後産停滞", "♂", "有 ", "有"};
        RecordingPrintDevice device;
        TiryoboPrint::TiryoboPrintProc(device, in);
        const QStringList texts = device.texts();
        // The blank between the parentheses consists of full-width and half-width spaces and must
        // match exactly. The situation is drawn into it as a separate text, checked next.
        QVERIFY(texts.contains("2  産  5.3.1 分娩  （分娩状況　   　　　　　         　　　　　　　　　　　）  BCS"));
        QVERIFY(texts.contains("異常  後産停滞"));
        QVERIFY(texts.contains("初乳比重　B  ランク"));
        QVERIFY(texts.contains("子牛の状況　♀    和牛       双子  ♂"));
        QVERIFY(texts.contains("はなこ:1012345678"));
        QVERIFY(texts.contains("有限会社"));
        QVERIFY(texts.contains("県北ファーム"));
        QVERIFY(texts.contains("NO."));
        // The sum gives 38 lines, written as groups so that a changed rule can be traced to its
        // part of the form.
        QCOMPARE(device.ofKind(Kind::Line).size(), 4 + 3 + 1 + 4 + 1 + 7 + 4 + 1 + 10 + 3);
        const auto* title = device.findText("家畜治療簿");
        QCOMPARE(title->fontSize, 16.0);
        // Five full-width characters at 16 point are 27.78 mm wide, so a title centred on 92 mm
        // starts at 92 - 3.5 - 13.89 = 74.61 mm.
        QVERIFY(qAbs(title->xMm() - (92 - 3.5 - 10 * 16 * 25.0 / 72 * 0.5 / 2)) < 0.02);
        QVERIFY(qAbs(title->yMm() - (16 - 16 * 25.0 / 72 / 2 - 2)) < 0.02);
    }
};

NOLVARI_TEST(TiryoboPrintTest)
#include "TiryoboPrintTest.moc"
