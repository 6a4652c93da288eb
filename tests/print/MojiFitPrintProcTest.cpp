#include "PrintItems.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/PrintItem.h"

#include <QtTest>

namespace {

using Op = RecordingPrintDevice::Op;

struct FitRow
{
    QString text;
};

} // namespace

// A value of a pre-printed form kept inside its box: its own size when it fits, smaller type down
// to the legible floor, then cut; always at the item's point.
class MojiFitPrintProcTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { SharedState::reset(); }

    void keepsInsideItsBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("width");
        QTest::addColumn<QString>("expect");   // "own size", "smaller", "cut"
        QTest::newRow("short address") << "鳥取県中央市東谷1-2" << 60.0f << "own size";
        QTest::newRow("long address") << "鳥取県八頭郡八頭町大字東市場字上ノ段一二三四番地の五" << 60.0f << "smaller";
        QTest::newRow("ten-digit tag in a narrow box") << "1012345678" << 15.0f << "smaller";
        QTest::newRow("address past the floor")
            << "鳥取県八頭郡八頭町大字東市場字上ノ段一二三四番地の五　山本牧場第二牛舎北側" << 40.0f << "cut";
    }
    void keepsInsideItsBox()
    {
        QFETCH(QString, text);
        QFETCH(float, width);
        QFETCH(QString, expect);
        RecordingPrintDevice d;
        const bool whole = MojiFitPrintProc(d, text, 10, 1, 50, 60, 1, width);
        const QList<Op> texts = d.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.size(), 1);
        const Op& op = texts.first();
        QCOMPARE(op.fontName, QStringLiteral("ＭＳ Ｐ明朝"));
        QVERIFY2(textWidthMm(op) <= width, qPrintable(QString::number(textWidthMm(op))));
        QCOMPARE(whole, expect != "cut");
        if (expect == "own size") {
            QCOMPARE(op.fontSize, 10.0);
            QCOMPARE(op.text, text);
        } else if (expect == "smaller") {
            QVERIFY(op.fontSize < 10 && op.fontSize >= MojiFitMinSize);
            QCOMPARE(op.text, text);
            // The largest size that fits: a tenth of a point more would not.
            RecordingPrintDevice m;
            m.setFontName(op.fontName);
            m.setFontSize(op.fontSize + 0.1);
            QVERIFY(m.textWidth(text) / 56.7 > width);
        } else {
            QCOMPARE(op.fontSize, double(MojiFitMinSize));
            QVERIFY(text.startsWith(op.text) && op.text.size() < text.size() && !op.text.isEmpty());
            RecordingPrintDevice m;
            m.setFontName(op.fontName);
            m.setFontSize(MojiFitMinSize);
            QVERIFY(m.textWidth(text.left(op.text.size() + 1)) / 56.7 > width);
        }
        // The point of the item is kept: the same anchor as the text printed unfitted at its size.
        RecordingPrintDevice plain;
        MojiPrintProc(plain, op.text, float(op.fontSize), 1, 50, 60, 1, 0);
        QCOMPARE(plain.ofKind(RecordingPrintDevice::Kind::Text).first().x, op.x);
    }

    void nothingToFit()
    {
        RecordingPrintDevice d;
        QVERIFY(MojiFitPrintProc(d, QString(), 10, 1, 50, 60, 1, 30));
        QVERIFY(MojiFitPrintProc(d, QStringLiteral("  "), 10, 1, 50, 60, 1, 30));
        QVERIFY(!MojiFitPrintProc(d, QStringLiteral("山本"), 10, 1, 50, 60, 1, 0));
        QVERIFY(d.ofKind(RecordingPrintDevice::Kind::Text).isEmpty());
    }

    // A row of an item table with a width prints fitted; one without prints as it is.
    void itemTableRows()
    {
        const QString address = QStringLiteral("鳥取県八頭郡八頭町大字東市場字上ノ段一二三四番地の五");
        const PrintItemTable<FitRow> table = {
            {"bounded", [](const FitRow& r) { return r.text; }, 10, 1, PrintAlign::Left, 10, 20, nullptr, nullptr, 50},
            {"unbounded", [](const FitRow& r) { return r.text; }, 10, 1, PrintAlign::Left, 10, 40},
        };
        RecordingPrintDevice d;
        PrintItemProc(d, table, FitRow{address});
        const QList<Op> texts = d.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.size(), 2);
        QVERIFY(textWidthMm(texts.at(0)) <= 50);
        QCOMPARE(texts.at(1).fontSize, 10.0);
        QVERIFY(textWidthMm(texts.at(1)) > 50);
    }
};

NOLVARI_TEST(MojiFitPrintProcTest)
#include "MojiFitPrintProcTest.moc"
