#include "PaperCheck.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/WrapBoxPrintProc.h"
#include "core/print/common/WrapText.h"

#include <QSet>
#include <QtTest>

namespace {

using Op = RecordingPrintDevice::Op;

const QString Course = QStringLiteral("分娩翌日の夜から起立不能。体温低下、四肢の冷感、瞳孔散大、第一胃運動の減弱を認め"
                                      "乳熱と診断。注射液を緩徐に静注し、約30分後に自力で起立した。");

WrapBoxStyle style()
{
    return {9, MojiFont::Mincho, 16, 4, 0.5f, WrapText::lines};
}

} // namespace

// Long texts wrapped inside the box the form leaves them: at their own size and pitch when the
// lines fit, smaller (and more characters to the line) when they do not, cut at the bottom when
// even the smallest type does not fit, and never closer than the type is high.
class WrapBoxPrintProcTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { SharedState::reset(); }

    void keepsInsideItsBox_data()
    {
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<float>("bottom");
        QTest::addColumn<QString>("expect");   // "as it is", "smaller", "cut"
        QTest::newRow("short course") << QStringList{QStringLiteral("食欲廃絶")} << 130.0f << "as it is";
        QTest::newRow("course in a high box") << QStringList{Course} << 130.0f << "as it is";
        QTest::newRow("course in a low box") << QStringList{Course} << 112.0f << "smaller";
        QTest::newRow("report and cause") << QStringList{Course, Course} << 118.0f << "smaller";
        QTest::newRow("course past the floor") << QStringList{Course + Course + Course} << 108.0f << "cut";
    }
    void keepsInsideItsBox()
    {
        QFETCH(QStringList, paragraphs);
        QFETCH(float, bottom);
        QFETCH(QString, expect);
        RecordingPrintDevice d;
        const WrapBox box{20, 100, 80, bottom};
        const WrapBoxResult result = WrapBoxPrintProc(d, paragraphs, box, style());
        QCOMPARE(result.whole, expect != "cut");
        const QList<Op> lines = d.ofKind(RecordingPrintDevice::Kind::Text);
        QVERIFY(!lines.isEmpty());
        QString printed;
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF ink = PaperCheck::inkBoxMm(lines.at(i));
            QVERIFY2(ink.left() >= box.x && ink.right() <= box.right && ink.bottom() <= box.bottom,
                     qPrintable(lines.at(i).text));
            if (i > 0)
                QVERIFY2(ink.top() >= PaperCheck::inkBoxMm(lines.at(i - 1)).bottom(), qPrintable(lines.at(i).text));
            QCOMPARE(lines.at(i).fontSize, double(result.size));
            printed += lines.at(i).text;
        }
        if (expect == "as it is") {
            QCOMPARE(result.size, 9.0f);
            QCOMPARE(lines.size(), WrapText::lines(paragraphs.first(), 16).size());
        } else {
            QVERIFY(result.size < 9 && result.size >= MojiFitMinSize);
        }
        // Every character prints once (a "。" that ends one line does not begin the next).
        const QString all = paragraphs.join(QString());
        if (expect == "cut") {
            QCOMPARE(result.size, MojiFitMinSize);
            QVERIFY(all.startsWith(printed) && printed.size() < all.size());
        } else {
            QCOMPARE(printed, all);
        }
        // Each paragraph's lines are one wrapped value, whatever scale printed them.
        QSet<int> wraps;
        for (const Op& line : lines) {
            QVERIFY(line.wrap != 0);
            wraps.insert(line.wrap);
        }
        QCOMPARE(wraps.size(), expect == "cut" ? 1 : paragraphs.size());
    }

    // A lot number that the box's width holds stays whole on a line, though the rule's count of
    // bytes takes it for longer than a line (its letters print narrower than they count); one
    // wider than the box parts where the line is full.
    void codeWholeWhereTheBoxHoldsIt_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("whole");
        const QString lot = QStringLiteral("ATWK47L4RY59AUZ2BYX3PE45");
        QTest::newRow("lot number the box holds") << lot << true;
        QTest::newRow("lot number wider than the box") << lot + lot << false;
    }
    void codeWholeWhereTheBoxHoldsIt()
    {
        QFETCH(QString, code);
        QFETCH(bool, whole);
        const QString text = QStringLiteral("投薬ロット番号") + code;
        RecordingPrintDevice d;
        WrapBoxPrintProc(d, {text}, {20, 100, 80, 150}, style());
        QString printed;
        bool found = false;
        for (const Op& line : d.ofKind(RecordingPrintDevice::Kind::Text)) {
            QVERIFY2(PaperCheck::inkBoxMm(line).right() <= 100, qPrintable(line.text));
            printed += line.text;
            found = found || line.text.contains(code);
        }
        QCOMPARE(printed, text);
        QCOMPARE(found, whole);
    }

    // Findings in brackets at a pitch below the type's height: the brackets ink the type's
    // whole height, and the lines keep apart all the same.
    void bracketsApart()
    {
        RecordingPrintDevice d;
        const QString findings = QStringLiteral("[太さ]3.0< [形状]楕円 [収性]+ [肥厚]++ [内感]+ [頚管]腫大始まる [膣]充血");
        WrapBoxStyle tight = style();
        tight.pitch = 3;
        WrapBoxPrintProc(d, {findings}, {20, 100, 80, 150}, tight);
        const QList<Op> lines = d.ofKind(RecordingPrintDevice::Kind::Text);
        QVERIFY(lines.size() >= 3);
        for (int i = 1; i < lines.size(); ++i) {
            const QRectF above = PaperCheck::inkBoxMm(lines.at(i - 1));
            const QRectF ink = PaperCheck::inkBoxMm(lines.at(i));
            QVERIFY2(ink.top() >= above.bottom(),
                     qPrintable(QString("%1: %2 < %3").arg(lines.at(i).text).arg(ink.top()).arg(above.bottom())));
        }
    }

    // The second paragraph starts half a pitch below the first one's last line.
    void paragraphsApart()
    {
        RecordingPrintDevice d;
        const WrapBoxResult result =
            WrapBoxPrintProc(d, {QStringLiteral("食欲不振"), QStringLiteral("分娩後")}, {20, 100, 80, 150}, style());
        const QList<Op> lines = d.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(lines.size(), 2);
        QVERIFY(qAbs(PrintDevice::twipsToMm(lines.at(1).y - lines.at(0).y) - 6) < 0.05);
        QVERIFY(qAbs(result.nextY - 110) < 0.01);
    }
};

NOLVARI_TEST(WrapBoxPrintProcTest)
#include "WrapBoxPrintProcTest.moc"
