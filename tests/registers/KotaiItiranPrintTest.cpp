/*
 * Prints the animal list onto a recording device and checks the recorded text operations instead
 * of paper. Generated rows with predictable values let page counts, text counts and coordinates be
 * worked out by arithmetic, while a row of long values tries wrapping and column limits. Each test
 * makes its own device, so no state passes between them.
 */
#include "PaperCheck.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/registers/KotaiItiranPrint.h"

#include <QtTest>

class KotaiItiranPrintTest : public QObject
{
    Q_OBJECT

    static QList<QStringList> animals(int n)
    {
        QList<QStringList> rows;
        // Numbering starts at 1, so animal 41 carries tag 1041 and a text tells which row it came
        // from; the ninth value stays empty.
        for (int i = 1; i <= n; ++i)
            rows.append({QString::number(i), "成", QString::number(1000 + i), "H30.1.2", "雌", "ハナ", "包", "黒", ""});
        return rows;
    }

    static QList<RecordingPrintDevice::Op> texts(const RecordingPrintDevice& device)
    {
        return device.ofKind(RecordingPrintDevice::Kind::Text);
    }

private slots:
    void pagesOfFortyLines_data()
    {
        QTest::addColumn<int>("animals");
        QTest::addColumn<int>("pages");
        // An empty list still prints one page, and 40 against 41 marks the page break.
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("forty") << 40 << 1;
        QTest::newRow("forty-one") << 41 << 2;
        QTest::newRow("eighty") << 80 << 2;
    }
    void pagesOfFortyLines()
    {
        QFETCH(int, animals);
        QFETCH(int, pages);
        RecordingPrintDevice device;
        // The fetched count hides the helper of the same name, hence the class qualifier.
        KotaiItiranPrint::KotaiItiranPrintProc(device, "東谷  山本", KotaiItiranPrintTest::animals(animals), 56.7);
        QCOMPARE(device.pageCount(), pages);
        QCOMPARE(device.paper(), PrintDevice::Paper::A4);
        QCOMPARE(device.orientation(), PrintDevice::Orientation::Portrait);
        // The farmer once, then eight texts per animal (the features are empty).
        QCOMPARE(texts(device).size(), 1 + 8 * animals);
    }

    void itemsAtTheirPlaces()
    {
        RecordingPrintDevice device;
        KotaiItiranPrint::KotaiItiranPrintProc(device, "東谷  山本", animals(41), 56.7);
        const RecordingPrintDevice::Op* farmer = device.findText("東谷  山本");
        QVERIFY(farmer);
        QCOMPARE(farmer->page, 1);
        QCOMPARE(farmer->fontName, QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(farmer->fontSize, 12.0);
        QCOMPARE(farmer->x, std::floor(6.5 * 56.7));
        QCOMPARE(farmer->y, std::floor((18 - 12 * 25.0 / 72 - 2) * 56.7));
        // Height of an 11 point text in layout units, about 3.82; the first line's y is then
        // floor((31 - 3.82 - 2) * 56.7) = 1427.
        const double h = 11 * 25.0 / 72;
        // Lines are 6 apart, so the fortieth animal stands at 31 + 39 * 6 = 265 and animal 41
        // starts again at 31 on page 2.
        const QList<std::tuple<QString, double, double, int>> expected{
            {"1", 10, 31, 1}, {"1001", 36, 31, 1}, {"ハナ", 91, 31, 1}, {"黒", 151, 31, 1},
            {"1040", 36, 265, 1}, {"41", 10, 31, 2}, {"1041", 36, 31, 2}, {"包", 141, 31, 2}};
        for (const auto& [text, x, y, page] : expected) {
            const RecordingPrintDevice::Op* op = nullptr;
            // ハナ and 黒 repeat for each animal, so the first match on the page is taken, which must
            // be the top line at 31.
            for (const RecordingPrintDevice::Op& o : device.ops)
                if (!op && o.kind == RecordingPrintDevice::Kind::Text && o.text == text && o.page == page)
                    op = &o;
            QVERIFY2(op, qPrintable(text));
            QCOMPARE(op->x, std::floor((x - 3.5) * 56.7));
            QCOMPARE(op->y, std::floor((y - h - 2) * 56.7));
            QCOMPARE(op->fontName, QStringLiteral("ＭＳ Ｐ明朝"));
            QCOMPARE(op->fontSize, 11.0);
            QVERIFY(!op->bold);
        }
        int farmerTexts = 0;
        for (const RecordingPrintDevice::Op& o : texts(device))
            farmerTexts += o.text == "東谷  山本" ? 1 : 0;
        QCOMPARE(farmerTexts, 1);
    }

    // A farmer too long for his line wraps above the list, whole and on the paper; an animal's
    // long values keep to their columns and lines, its name above its individual number.
    void longValuesOnPaper()
    {
        const QString farmer = "東谷上新田高原第二開拓  農事組合法人 東谷上新田高原第二酪農生産牧場  00010001  "
                               "鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5 上新田高原第二牧場事務所内 東谷上新田酪農生産組合 組合長方";
        QList<QStringList> rows = animals(2);
        rows[0] = QStringList{"1", "成乳牛", "1384620957", "H30.12.25", "雌", "ファームサイドミルキーローズプリンセス:1384620957", "包",
                              "黒白斑（白勝ち）", "額に流星、右前肢・左後肢白、尾房白、左けん部"};
        RecordingPrintDevice device;
        KotaiItiranPrint::KotaiItiranPrintProc(device, farmer, rows, 56.7);
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY(device.cuts().isEmpty());
        // Only the farmer is expected in this font, so joining its pieces in drawing order must
        // give back the text with no character lost at a wrap.
        QString heading;
        for (const RecordingPrintDevice::Op& o : texts(device))
            if (o.fontName == QStringLiteral("ＭＳ Ｐゴシック"))
                heading += o.text;
        QCOMPARE(heading, farmer);
        // Once as the ear tag and once as the number split off the name at the colon.
        QCOMPARE(device.texts().count("1384620957"), 2);
        QVERIFY(device.texts().contains("ファームサイドミルキーローズプリンセス"));
    }
};

NOLVARI_TEST(KotaiItiranPrintTest)
#include "KotaiItiranPrintTest.moc"
