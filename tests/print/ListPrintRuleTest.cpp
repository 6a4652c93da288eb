/*
 * Checks, through a recording device, what a list's printing rule puts in a cell, what it names as
 * cut and where it says its last line went. The first tests call the rule directly and read back
 * the texts, wrap marks and cuts. The later ones print one value on two separate devices, once by
 * the rule's own call and once by MojiFitProc with a fit carrying a rule as its pen, and compare
 * the two records.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

#include <QtTest>
#include <functional>

// The lists' texts kept inside their cells: what the rule had to cut is named on the device, an
// identifier is printed whole or not at all, and a wrapped cell's lines are one wrapped value
// broken where Japanese allows.
class ListPrintRuleTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so globals
    // changed by one row do not reach the next.
    void init() { TestFixture::resetGlobals(); }

    // The left rule stays at 10 and the text starts at 11, so the right value alone sets the room:
    // 40 leaves 29 mm from the start. An empty printed column means the row gives no exact text;
    // cutsAreNamed then decides by the identifier flag what must be there.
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
        // At half an em a digit, ten digits in 11 point take about 19.4 mm, just over the 19 mm
        // between x 11 and the rule at 30. The number therefore has to shrink, but needs no cut.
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
            rule.fittedWhole(text, QStringLiteral("個体番号"), 11, MojiFont::Mincho, PrintAlign::Left, 11, 50, 10, right);
        else
            rule.fitted(text, 11, MojiFont::Mincho, PrintAlign::Left, 11, 50, 10, right);
        QCOMPARE(device.cuts(), cuts);
        const QStringList texts = device.texts();
        // A left-out identifier may leave no text at all, while a cut text must leave a single
        // piece that begins the value and is shorter than it. The piece's exact length is left
        // open.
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
        // The braces hold left, top, right and bottom, so the start at 20 and 50 lies inside 19 to
        // 50 across and 40 to 70 down.
        rule.wrappedIn(text, 9, MojiFont::Mincho, PrintAlign::Left, 20, 8, 50, 3.8f, {19, 40, 50, 70});
        const QList<RecordingPrintDevice::Op> lines = device.ofKind(RecordingPrintDevice::Kind::Text);
        QVERIFY(lines.size() > 2);
        QString joined;
        for (const RecordingPrintDevice::Op& line : lines) {
            // Equal marks would also be found if all the lines carried 0, which is why the check
            // after the loop asks for a mark other than 0.
            QCOMPARE(line.wrap, lines.first().wrap);
            QVERIFY2(!line.text.startsWith(QStringLiteral("。")) && !line.text.startsWith(QStringLiteral("、")), qPrintable(line.text));
            joined += line.text;
        }
        QVERIFY(lines.first().wrap != 0);
        QCOMPARE(joined, text);
        QVERIFY(device.cuts().isEmpty());
    }

    // A list's value given to the fitting call with a pen naming the rule prints exactly as the
    // rule's own call for its fit prints it: the same texts at the same corners in the same type,
    // the same wrapped lines and the same cuts.
    void ruledPenPrintsAsTheRule()
    {
        const QString longText = QStringLiteral("右後分房の腫脹は続き、皮膚が暗紫色に変色し冷感あり。体温41.2℃。");
        const QString tag = QStringLiteral("1384620957");
        // One value asked for in two ways: text, x, align and fit go to MojiFitProc, while byRule
        // makes the rule's own call. Size 11, the font and y 50 are fixed in the comparing loop,
        // so a new byRule has to repeat them.
        struct Case
        {
            const char* name;
            QString text;
            float x;
            PrintAlign align;
            MojiFit fit;
            std::function<void(ListPrintRule&)> byRule;
        };
        // The two sides write a cell's edges in different orders: charLines takes left, right,
        // top, bottom {10, 40, 46, 58}, and wrappedIn takes left, top, right, bottom {10, 46, 40,
        // 58}. The lambdas refer to this function's longText and tag, so they must not outlive it.
        const QList<Case> cases = {
            {"centred by bytes", tag, 60, PrintAlign::Centre, {},
             [&](ListPrintRule& r) { r.text(tag, 11, MojiFont::Mincho, PrintAlign::Centre, 60, 50); }},
            {"ending at x", tag, 60, PrintAlign::Right, {},
             [&](ListPrintRule& r) { r.text(tag, 11, MojiFont::Mincho, PrintAlign::Right, 60, 50); }},
            // A number that cannot stand whole between the rules is left out and named, whatever
            // the fit's mode: as the rule's whole-or-nothing call leaves it (its plain call would
            // print the tag's first digits).
            {"ending at x by its bytes, kept between rules", tag, 60, PrintAlign::Right,
             MojiFit::between({40, 62}).endingByBytes(),
             [&](ListPrintRule& r) { r.fittedWhole(tag, {}, 11, MojiFont::Mincho, PrintAlign::RightBytes, 60, 50, 40, 62); }},
            {"kept between rules, cut", longText, 11, PrintAlign::Left, MojiFit::between({10, 40}),
             [&](ListPrintRule& r) { r.fitted(longText, 11, MojiFont::Mincho, PrintAlign::Left, 11, 50, 10, 40); }},
            {"identifier left out", tag, 11, PrintAlign::Left, MojiFit::wholeBetween({10, 18}).named("耳標"),
             [&](ListPrintRule& r) { r.fittedWhole(tag, QStringLiteral("耳標"), 11, MojiFont::Mincho, PrintAlign::Left, 11, 50, 10, 18); }},
            {"wrapped cell", longText, 11, PrintAlign::Left, MojiFit::wrapped(8, 3.8f),
             [&](ListPrintRule& r) { r.wrapped(longText, 11, MojiFont::Mincho, PrintAlign::Left, 11, 8, 50, 3.8f); }},
            {"wrapped inside its cell", longText, 11, PrintAlign::Left, MojiFit::charLines({10, 40, 46, 58}, 8, 3.8f),
             [&](ListPrintRule& r) { r.wrappedIn(longText, 11, MojiFont::Mincho, PrintAlign::Left, 11, 8, 50, 3.8f, {10, 46, 40, 58}); }},
        };
        // Of the wrap mark only whether it is set goes into the record, so the two devices need
        // not number their wraps alike.
        const auto shown = [](const RecordingPrintDevice& d) {
            QStringList out;
            for (const RecordingPrintDevice::Op& op : d.ofKind(RecordingPrintDevice::Kind::Text))
                out << QStringLiteral("%1 %2,%3 %4 %5 %6").arg(op.text).arg(op.x).arg(op.y).arg(op.fontName)
                           .arg(op.fontSize).arg(op.wrap != 0);
            return out + d.cuts();
        };
        for (const Case& c : cases) {
            for (const bool book : {false, true}) {
                RecordingPrintDevice expected;
                RecordingPrintDevice fitted;
                ListPrintRule byRule = book ? ListPrintRule::book(expected)
                                            : ListPrintRule(expected, ListPrintRule::TextY::Bottom, 1.5f, -2, 56.7f);
                // This rule is built on the device handed to MojiFitProc, and with the same
                // arguments as byRule, so that a difference in the records can only come from the
                // way of calling.
                ListPrintRule byPen = book ? ListPrintRule::book(fitted)
                                           : ListPrintRule(fitted, ListPrintRule::TextY::Bottom, 1.5f, -2, 56.7f);
                c.byRule(byRule);
                MojiFitProc(fitted, c.text,
                            {.size = 11, .font = MojiFont::Mincho, .x = c.x, .y = 50, .align = c.align},
                            c.fit.ruledBy(byPen));
                // Two empty records would compare equal and prove nothing. A left-out identifier
                // still passes here, because its cut is part of the record.
                QVERIFY2(!shown(expected).isEmpty(), c.name);
                QCOMPARE(shown(fitted), shown(expected));
            }
        }
    }

    // A value wrapped inside its cell by the rule tells where its last line went, as the rule does.
    void ruledPenGivesTheLastLine()
    {
        const QString longText = QStringLiteral("右後分房の腫脹は続き、皮膚が暗紫色に変色し冷感あり。体温41.2℃。");
        RecordingPrintDevice expected;
        RecordingPrintDevice fitted;
        ListPrintRule byRule(expected, ListPrintRule::TextY::Bottom);
        ListPrintRule byPen(fitted, ListPrintRule::TextY::Bottom);
        const float last = byRule.wrappedIn(longText, 11, MojiFont::Mincho, PrintAlign::Left, 11, 8, 50, 3.8f, {10, 46, 40, 58});
        const MojiFit fit = MojiFit::ruledWrappedIn(byPen, {10, 40, 46, 58}, 8, 3.8f);
        const MojiFitResult result = MojiFitProc(fitted, longText,
                                                 {.size = 11, .font = MojiFont::Mincho, .x = 11, .y = 50, .align = PrintAlign::Left},
                                                 fit);
        // Both calls are given y 50, so a last line further down shows that the value really
        // wrapped before the two results are compared.
        QVERIFY(last > 50);
        QCOMPARE(result.lastY, last);
    }
};

NOLVARI_TEST(ListPrintRuleTest)
#include "ListPrintRuleTest.moc"
