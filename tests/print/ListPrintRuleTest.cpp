#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/print/common/ListPrintRule.h"

#include <QtTest>

// The lists' texts kept inside their cells: what the rule had to cut is named on the device, an
// identifier is printed whole or not at all, and a wrapped cell's lines are one wrapped value
// broken where Japanese allows.
class ListPrintRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void cutsAreNamed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("right");
        QTest::addColumn<bool>("identifier");
        QTest::addColumn<QStringList>("cuts");
        QTest::addColumn<QString>("printed");
        const QString name = QStringLiteral("ファームサイドミルキーローズ:1384620957");
        QTest::newRow("fits") << name << 120.0f << false << QStringList() << name;
        QTest::newRow("cut at the floor") << name << 40.0f << false << QStringList{PrintDevice::cutName(name)} << "";
        QTest::newRow("identifier fits smaller") << "1384620957" << 30.0f << true << QStringList() << "1384620957";
        QTest::newRow("identifier left out") << "1384620957" << 15.0f << true
                                             << QStringList{QStringLiteral("個体番号「1384620957」")} << "";
    }
    void cutsAreNamed()
    {
        QFETCH(QString, text);
        QFETCH(float, right);
        QFETCH(bool, identifier);
        QFETCH(QStringList, cuts);
        QFETCH(QString, printed);
        RecordingPrintDevice device;
        ListPrintRule rule(device, ListPrintRule::TextY::Middle);
        if (identifier)
            rule.fittedWhole(text, QStringLiteral("個体番号"), 11, 1, ListPrintRule::Start, 11, 50, 10, right);
        else
            rule.fitted(text, 11, 1, ListPrintRule::Start, 11, 50, 10, right);
        QCOMPARE(device.cuts(), cuts);
        const QStringList texts = device.texts();
        if (!printed.isEmpty())
            QCOMPARE(texts, QStringList{printed});
        else if (identifier)
            QVERIFY(texts.isEmpty());
        else
            QVERIFY(texts.size() == 1 && text.startsWith(texts.first()) && texts.first().size() < text.size());
    }

    void wrappedCellBreaksWhereJapaneseAllows()
    {
        RecordingPrintDevice device;
        ListPrintRule rule(device, ListPrintRule::TextY::Middle);
        const QString text = QStringLiteral("右後分房の腫脹は続き、皮膚が暗紫色に変色し冷感あり。体温41.2℃、心拍数108。");
        rule.wrappedIn(text, 9, 1, ListPrintRule::Start, 20, 8, 50, 3.8f, {19, 40, 50, 70});
        const QList<RecordingPrintDevice::Op> lines = device.ofKind(RecordingPrintDevice::Kind::Text);
        QVERIFY(lines.size() > 2);
        QString joined;
        for (const RecordingPrintDevice::Op& line : lines) {
            QCOMPARE(line.wrap, lines.first().wrap);
            QVERIFY2(!line.text.startsWith(QStringLiteral("。")) && !line.text.startsWith(QStringLiteral("、")), qPrintable(line.text));
            joined += line.text;
        }
        QVERIFY(lines.first().wrap != 0);
        QCOMPARE(joined, text);
        QVERIFY(device.cuts().isEmpty());
    }
};

NOLVARI_TEST(ListPrintRuleTest)
#include "ListPrintRuleTest.moc"
