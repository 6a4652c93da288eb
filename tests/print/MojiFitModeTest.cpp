#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

#include <QtTest>
#include <functional>
#include <set>
#include <variant>

namespace {

using Op = RecordingPrintDevice::Op;

// What of a value stood on the page: all of it, its start (cut at its end), or nothing.
enum class FitShown { All, Start, None };
// What the print told of what it left out: nothing (the value stood whole), named on the device
// and not whole, or not whole for the layout to name (paragraphs).
enum class FitTold { Nothing, Named, Reported };
// Where its first line starts for a value at x 20: at the point (a value of a form), moved by the
// pen's offsets (a drawn form's, 2 mm right), where the list rule puts it (3.5 mm left, and its
// margin inside a box), or moved into a box that does not hold its point; nowhere when nothing
// printed.
enum class FitPlace { Point, Pen, Rule, Moved, Nowhere };

// A value too large for its box printed in one mode, the fit made by that mode's builder (given
// the list rule of the device, for a list's modes), and what the mode's rule prints for it: the
// lines it stood on, what of it stood there, what the print told, whether its type was made
// smaller than the item's 10 points, and where it stood.
struct ModeRow
{
    const char* name;
    std::function<std::variant<MojiFit, MojiMeasure>(ListPrintRule&)> fit;
    QString text;
    int lines;
    FitShown shown;
    FitTold told;
    bool smaller;
    FitPlace place;
};

const QString LongValue = QStringLiteral(
    "鳥取県八頭郡八頭町大字東市場字上ノ段一二三四番地の五　山本牧場第二牛舎北側の分娩房にて起立不能、体温低下、四肢の冷感を認めた");
const QString LongId = QStringLiteral("13846209571384620957");
const MojiPen DrawnPen{MojiFont::MinchoFace, FormOffset{2, 3, 0, 0}};

QList<ModeRow> modeRows()
{
    using F = MojiFit;
    using M = MojiMeasure;
    using R = ListPrintRule&;
    using enum FitShown;
    using enum FitTold;
    using enum FitPlace;
    const MojiTiryo tiryo{.lineBytes = 16};
    return {
        {"as it stands", [](R) { return F(); }, LongValue, 1, All, Nothing, false, Point},
        {"one line within a width", [](R) { return F::line(40); }, LongValue, 1, Start, Named, true, Point},
        {"one line between edges", [](R) { return F::between({20, 60}); }, LongValue, 1, Start, Named, true, Point},
        {"an identifier within a width", [](R) { return F::whole(20).named("耳標"); }, LongId, 0, None, Named, false,
         Nowhere},
        {"an identifier between edges", [](R) { return F::wholeBetween({20, 40}); }, LongId, 0, None, Named, false, Nowhere},
        {"one line or two in a box", [](R) { return F::lineOrTwo({20, 60, 46, 54}); }, LongValue, 2, Start, Named, true,
         Point},
        {"lines of a cell", [](R) { return F::cellLines({20, 60}, 3, 3.5f); }, LongValue, 3, Start, Named, true, Point},
        {"lines of characters down to a bottom", [](R) { return F::charLines({20, 60, 0, 58}, 8, 4); }, LongValue, 3,
         Start, Named, true, Point},
        {"lines of characters as they stand", [](R) { return F::wrapped(8, 4); }, LongValue, 8, All, Nothing, false,
         Point},
        {"paragraphs scaled together",
         [](R) { return F::paragraphs({.right = 60, .bottom = 58}, 8, 4, 0, MojiWrap::Hanging); }, LongValue, 3, Start,
         Reported, true, Point},
        {"a treatment line in its row", [tiryo](R) { return F::tiryo(tiryo); }, LongValue, 3, Start, Named, true, Point},
        {"a value from its point in its cell", [](R) { return F::fromPoint({20, 60}); }, LongValue, 1, Start, Named, true,
         Point},
        {"an identifier from its point", [](R) { return F::wholeFromPoint({20, 40}).named("耳標"); }, LongId, 0, None,
         Named, false, Nowhere},
        {"a drawn value at its point", [](R) { return F::drawn(DrawnPen); }, LongValue, 1, All, Nothing, false, Pen},
        {"a drawn value between edges", [](R) { return F::drawnBetween(DrawnPen, {20, 60}); }, LongValue, 1, Start, Named,
         true, Pen},
        {"a drawn identifier", [](R) { return F::drawnWhole(DrawnPen, {20, 40}); }, LongId, 0, None, Named, false, Nowhere},
        {"a drawn cell", [](R) { return F::drawnCell(DrawnPen, {20, 60, 46, 54}); }, LongValue, 3, Start, Named, true, Pen},
        {"a drawn cell of one line's height", [](R) { return F::drawnTwoLines(DrawnPen, 40, 7, 6); }, LongValue, 2, Start,
         Named, true, Pen},
        {"a drawn wrapped value", [](R) { return F::drawnWrapped(DrawnPen, 40, 9, 6); }, LongValue, 3, Start, Named, true, Pen},
        {"a list's value as it stands", [](R r) { return F().ruledBy(r); }, LongValue, 1, All, Nothing, false, Rule},
        {"a list's value between rules", [](R r) { return F::ruledBetween(r, {19, 60}); }, LongValue, 1, Start, Named,
         true, Rule},
        {"a list's identifier", [](R r) { return F::ruledWhole(r, {19, 40}); }, LongId, 0, None, Named, false, Nowhere},
        {"a list's wrapped cell", [](R r) { return F::wrapped(8, 4).ruledBy(r); }, LongValue, 8, All, Nothing, false, Rule},
        {"a list's wrapped cell in its box", [](R r) { return F::ruledWrappedIn(r, {19, 60, 46, 54}, 8, 4); }, LongValue,
         3, Start, Named, true, Rule},
        {"a list's value in a caption's blank", [](R r) { return F::ruledBlank(r, {30, 60}); }, LongValue, 1, Start,
         Named, true, Moved},
        {"measured: a width", [](R) { return M::width(); }, LongValue, 0, None, Nothing, false, Nowhere},
        {"measured: a width in a pen's face", [](R) { return M::width(DrawnPen); }, LongValue, 0, None, Nothing,
         false, Nowhere},
        {"measured: one line", [](R) { return M::line(40); }, LongValue, 0, None, Nothing, false, Nowhere},
        {"measured: lines by a rule", [](R) { return M::lines(8, MojiWrap::Characters); }, LongValue, 0, None,
         Nothing, false, Nowhere},
        {"measured: the certificates' lines", [](R) { return M::wrap(8, 40); }, LongValue, 0, None, Nothing, false,
         Nowhere},
        {"measured: a cell's lines", [](R) { return M::cell(40, 8, 2); }, LongValue, 0, None, Nothing, false,
         Nowhere},
        {"measured: lines by width", [](R) { return M::byWidth(40); }, LongValue, 0, None, Nothing, false, Nowhere},
        {"measured: a drawn cell of one line", [](R) { return M::twoLines(DrawnPen, 40, 6); }, LongValue, 0, None,
         Nothing, false, Nowhere},
        {"measured: a treatment line", [tiryo](R) { return M::tiryo(tiryo); }, LongValue, 0, None, Nothing, false,
         Nowhere},
    };
}

// The lines a print stood on (its texts' distinct y), what of the value they show, read in order.
std::pair<int, QString> printedLines(const RecordingPrintDevice& d)
{
    std::set<double> ys;
    QString shown;
    for (const Op& op : d.ofKind(RecordingPrintDevice::Kind::Text)) {
        ys.insert(op.y);
        shown += op.text;
    }
    shown.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    return {int(ys.size()), shown};
}

} // namespace

// A fit is made by the builder of its mode and by nothing else, so that a layout cannot ask for
// two modes at once (MojiFit is no aggregate: no designated initialiser sets its members); the
// table shows that each builder's fit prints by its own mode's rule.
class MojiFitModeTest : public QObject
{
    Q_OBJECT

private slots:
    void eachBuilderKeepsItsMode()
    {
        for (const ModeRow& c : modeRows()) {
            keepsItsMode(c);
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    static void keepsItsMode(const ModeRow& c)
    {
        RecordingPrintDevice d;
        ListPrintRule rule(d, ListPrintRule::TextY::Bottom);
        const std::variant<MojiFit, MojiMeasure> fit = c.fit(rule);
        const bool measuring = std::holds_alternative<MojiMeasure>(fit);
        const MojiPlace at{.size = 10, .font = MojiFont::Mincho, .x = 20, .y = 50, .align = PrintAlign::Left};
        const MojiFitResult result = measuring ? MojiMeasureProc(d, c.text, at, std::get<MojiMeasure>(fit))
                                               : MojiFitProc(d, c.text, at, std::get<MojiFit>(fit));
        const auto [lines, shown] = printedLines(d);
        QString whole = c.text;
        whole.remove(QChar(0x3000));
        const QList<Op> texts = d.ofKind(RecordingPrintDevice::Kind::Text);
        double largest = 0;
        for (const Op& op : texts)
            largest = std::max(largest, op.fontSize);
        const FitShown was = shown.isEmpty() ? FitShown::None : shown == whole ? FitShown::All : FitShown::Start;
        const FitTold told = !d.cuts().isEmpty()                ? FitTold::Named
                          : result.whole || measuring ? FitTold::Nothing
                                                            : FitTold::Reported;
        const double x = texts.isEmpty() ? 0 : texts.first().xMm();
        const FitPlace place = texts.isEmpty()            ? FitPlace::Nowhere
                            : qAbs(x - 20) < 0.01     ? FitPlace::Point
                            : qAbs(x - 22) < 0.01     ? FitPlace::Pen
                            : qAbs(x - 16.5) < 1      ? FitPlace::Rule
                                                      : FitPlace::Moved;
        const QString printed = QStringLiteral("%7: %1 lines at %2 pt from x %3: %4; named: %5; whole: %6")
                                    .arg(lines)
                                    .arg(largest)
                                    .arg(x, 0, 'f', 2)
                                    .arg(d.texts().join(QLatin1Char('|')), d.cuts().join(QLatin1Char('|')))
                                    .arg(result.whole)
                                    .arg(QString::fromUtf8(c.name));
        QVERIFY2(was != FitShown::Start || whole.startsWith(shown), qPrintable(printed));
        QVERIFY2(lines == c.lines, qPrintable(printed));
        QVERIFY2(was == c.shown, qPrintable(printed));
        QVERIFY2(told == c.told, qPrintable(printed));
        QVERIFY2((lines > 0 && largest < 10) == c.smaller, qPrintable(printed));
        QVERIFY2(place == c.place, qPrintable(printed));
        // A measure prints nothing and gives what its rule sets out for a value too large: not
        // whole, smaller, on more than one line, or wider than 40 mm.
        QCOMPARE(measuring, QByteArray(c.name).startsWith("measured"));
        if (measuring)
            QVERIFY2(!result.whole || result.size < 10 || result.lines.size() > 1 || result.width > 40, c.name);
    }
};

NOLVARI_TEST(MojiFitModeTest)
#include "MojiFitModeTest.moc"
