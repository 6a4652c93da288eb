#include "PaperCheck.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/print/common/ListGyoPrint.h"

#include <QtTest>

// The cells of a list without rules: a value keeps to its column and to its line's band, on
// its line while it fits, otherwise smaller, on two lines, cut and named; an identifier whole;
// an animal's name above its individual number.
class ListGyoPrintTest : public QObject
{
    Q_OBJECT

    // Three lines of a list 6 mm apart in 11 pt, the middle one holding the value in a column
    // from x 40 to 70 mm; the lines above and below hold a text in the same column.
    static constexpr float X = 40;
    static constexpr float Right = 70;
    static constexpr float Y = 31;

private slots:
    void init() { TestFixture::resetGlobals(); }

    void cells_data()
    {
        QTest::addColumn<int>("kind");  // 0 text, 1 identifier, 2 animal name and number
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("printed");  // the texts printed, joined; empty: not compared
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("cuts");
        const QString name = QStringLiteral("ファームサイドミルキーローズ");
        QTest::newRow("fits on its line") << 0 << "乳房炎" << "乳房炎" << 1 << QStringList{};
        const QString features = "額に流星、右前肢・左後肢白、尾房白、左けん部";
        QTest::newRow("two lines") << 0 << features << features << 2 << QStringList{};
        const QString longer = features + "に大きな白斑、右角の先端欠損";
        QTest::newRow("cut and named") << 0 << longer << "" << 2 << QStringList{PrintDevice::cutName(longer)};
        // A code the floor's two lines would print in part is left out whole, named with its value.
        const QString lot = QStringLiteral("ATWK47L4RY59AUZ2BYX3QPLM8N7ZK2");
        const QString lotted = QStringLiteral("額に流星、右前肢白、ロット番号") + lot;
        QTest::newRow("code left out whole") << 0 << lotted << QStringLiteral("額に流星、右前肢白、ロット番号") << 1
                                             << QStringList{PrintDevice::cutName(lotted) + "の" + PrintDevice::cutName(lot)};
        QTest::newRow("identifier smaller") << 1 << "1384620957" << "1384620957" << 1 << QStringList{};
        QTest::newRow("identifier too long, left out")
            << 1 << "138462095713846209571384620957" << "" << 0
            << QStringList{"耳標番号" + PrintDevice::cutName("138462095713846209571384620957")};
        QTest::newRow("name and number on the line") << 2 << "はな:1384620957" << "はな:1384620957" << 1 << QStringList{};
        QTest::newRow("name above the number") << 2 << name + ":1384620957" << name + "1384620957" << 2
                                               << QStringList{};
        const QString princess = name + "プリンセスエリザベス";
        QTest::newRow("name cut, number whole") << 2 << princess + ":1384620957" << "" << 2
                                                << QStringList{PrintDevice::cutName(princess)};
    }
    void cells()
    {
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(QString, printed);
        QFETCH(QStringList, cuts);
        RecordingPrintDevice device;
        ListPrintRule rule(device, ListPrintRule::TextY::Bottom);
        ListGyoPrint gyo(rule, 11, MojiFont::Mincho, 6);
        gyo.text("上の行の文字", X, Y - 6, Right);
        gyo.text("下の行の文字", X, Y + 6, Right);
        if (kind == 0)
            gyo.text(value, X, Y, Right);
        else if (kind == 1)
            QCOMPARE(gyo.whole(value, "耳標番号", X, Y, Right), cuts.isEmpty());
        else
            gyo.meigou(value, X, Y, Right);
        const QStringList texts = device.texts().mid(2);
        QTEST(int(texts.size()), "lines");
        if (!printed.isEmpty())
            QCOMPARE(texts.join(""), printed);
        if (kind == 2 && texts.size() == 2)
            QVERIFY(texts.last() == "1384620957");
        QCOMPARE(device.cuts(), cuts);
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Inside the column, and the value's inks a band's gap from the lines above and below.
        const QRectF above = PaperCheck::inkBoxMm(device.ops.at(0));
        const QRectF below = PaperCheck::inkBoxMm(device.ops.at(1));
        for (qsizetype i = 2; i < device.ops.size(); ++i) {
            const QRectF ink = PaperCheck::inkBoxMm(device.ops.at(i));
            QVERIFY(ink.left() >= X - 3.5 - 0.1 && ink.right() <= Right - 3.5);
            QVERIFY2(ink.top() > above.bottom() + 0.8 && ink.bottom() < below.top() - 0.8,
                     qPrintable(device.ops.at(i).text));
        }
    }
};

NOLVARI_TEST(ListGyoPrintTest)
#include "ListGyoPrintTest.moc"
