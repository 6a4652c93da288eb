#include "PaperCheck.h"
#include "PrintItems.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/FontFitPrintProc.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/SlotFit.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/TextWidthMm.h"
#include "core/print/common/TextWrapProc.h"
#include "core/print/common/TiryoMojiProc.h"
#include "core/print/common/WrapBoxPrintProc.h"
#include "core/print/common/WrapPrintProc.h"
#include "core/print/common/WrapText.h"
#include "core/print/common/WrapTextFitProc.h"

#include <QtTest>
#include <algorithm>
#include <functional>

// Where no printer is at hand a measure is taken and nothing that prints: a fit given there does
// not compile.
template <class Fit>
constexpr bool measuresWithoutPrinter = requires(const QString& text, const Fit& fit) {
    MojiFontMeasureProc(text, 10.0f, MojiFont::Mincho, fit);
};
static_assert(measuresWithoutPrinter<MojiMeasure>);
static_assert(!measuresWithoutPrinter<MojiFit>);

namespace {

using Op = RecordingPrintDevice::Op;

struct FitRow
{
    QString text;
};

const QString ShortMoji = QStringLiteral("黒毛和種");
const QString MidMoji = QStringLiteral("鳥取県八頭郡八頭町大字東市場字上ノ段");
const QString LongMoji = QStringLiteral("鳥取県八頭郡八頭町大字東市場字上ノ段一二三四番地の五　山本牧場");
const QString LongerMoji = LongMoji + QStringLiteral("第二牛舎北側の分娩房にて起立不能、体温低下、四肢の冷感を認めた");
const FormOffset Drawn{2, 3, 0.5f, -0.25f};

// Every text a device printed with its place, face, size and wrapped value, and what it named as
// cut: two prints that agree here print the same.
QStringList printedOps(const RecordingPrintDevice& d)
{
    QStringList out;
    for (const Op& op : d.ops) {
        out += QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(int(op.kind))
                   .arg(op.text)
                   .arg(op.x, 0, 'f', 3)
                   .arg(op.y, 0, 'f', 3)
                   .arg(op.fontName)
                   .arg(op.fontSize, 0, 'f', 3)
                   .arg(op.wrap);
    }
    return out + d.cuts();
}

// A fitting function of its own and the MojiFitProc mode that stands for it, on the same value.
struct SameFit
{
    const char* name;
    std::function<bool(RecordingPrintDevice&)> old;
    std::function<MojiFitResult(RecordingPrintDevice&)> fit;
    int texts;     // the texts it prints: one line, or the lines the value took
    bool whole;
};

MojiPen mincho()
{
    return {MojiFont::MinchoFace, Drawn};
}

QList<SameFit> twoLineFits()
{
    const auto twoLines = [](const QString& text) {
        return [text](RecordingPrintDevice& d) {
            return MojiFitProc(d, text,
                               {.size = 9, .font = MojiFont::Mincho, .x = 30, .y = 80, .align = PrintAlign::Left},
                               MojiFit::drawnTwoLines(mincho(), 40, 7, 8));
        };
    };
    const auto old = [](const QString& text) {
        return [text](RecordingPrintDevice& d) {
            TextFitProc(d, 30, 80, 40, 7, text, 8, 9, Drawn);
            return d.cuts().isEmpty();
        };
    };
    return {{"one line", old(ShortMoji), twoLines(ShortMoji), 1, true},
            {"two lines", old(MidMoji), twoLines(MidMoji), 2, true},
            {"a third line cut", old(LongerMoji), twoLines(LongerMoji), 2, false}};
}

QList<SameFit> stackedFits()
{
    QList<SameFit> out;
    for (const MojiStack stack : {MojiStack::FromBoxTop, MojiStack::AboutPoint, MojiStack::FromPoint}) {
        const auto lines = [stack](const QString& text) {
            return [text, stack](RecordingPrintDevice& d) {
                return MojiFitProc(d, text,
                                   {.size = 10.5f, .font = MojiFont::Mincho, .x = 71, .y = 60, .align = PrintAlign::Left},
                                   MojiFit::drawnWrapped(mincho(), 30, 14, 8.5f, stack));
            };
        };
        const auto old = [stack](const QString& text) {
            return [text, stack](RecordingPrintDevice& d) {
                FontFitPrintProc(d, 71, 60, 30, 14, text, 8.5f, 10.5f, Drawn, stack);
                return d.cuts().isEmpty();
            };
        };
        out += {{"stacked, one line", old(ShortMoji), lines(ShortMoji), 1, true},
                {"stacked, wrapped", old(LongMoji), lines(LongMoji), 3, true},
                {"stacked, cut", old(LongerMoji + LongerMoji), lines(LongerMoji + LongerMoji), 4, false}};
    }
    return out;
}

QList<SameFit> paragraphFits()
{
    const auto paragraphs = [](const QStringList& texts, float bottom) {
        return [texts, bottom](RecordingPrintDevice& d) {
            return MojiParagraphsProc(d, texts,
                                      {.size = 9, .font = MojiFont::Mincho, .x = 20, .y = 100},
                                      MojiFit::paragraphs({20, 80, 100, bottom}, 16, 4, 0.5f, MojiWrap::Hanging));
        };
    };
    const auto old = [](const QStringList& texts, float bottom) {
        return [texts, bottom](RecordingPrintDevice& d) {
            return WrapBoxPrintProc(d, texts, {20, 100, 80, bottom}, {9, MojiFont::Mincho, 16, 4, 0.5f, WrapText::lines}).whole;
        };
    };
    const QStringList two = {LongMoji, LongerMoji};
    return {{"paragraphs as they are", old(two, 140), paragraphs(two, 140), 6, true},
            {"paragraphs smaller", old(two, 118), paragraphs(two, 118), 5, true},
            {"paragraphs cut", old(two + two, 106), paragraphs(two + two, 106), 2, false}};
}

QList<SameFit> characterLineFits()
{
    const auto counted = [](const QString& text, float bottom) {
        return [text, bottom](RecordingPrintDevice& d) {
            return MojiFitProc(d, text,
                               {.size = 10, .font = MojiFont::Mincho, .x = 20, .y = 50, .align = PrintAlign::Left},
                               MojiFit::charLines({20, 100, 0, bottom}, 20, 4));
        };
    };
    const auto old = [](const QString& text, float bottom) {
        return [text, bottom](RecordingPrintDevice& d) {
            return !GyoWakeBoxPrint(d, text, 20, 100, 50, bottom, 20, 4, 10, MojiFont::Mincho).cut;
        };
    };
    return {{"counted lines as they are", old(LongMoji, 60), counted(LongMoji, 60), 2, true},
            {"counted lines smaller", old(LongerMoji, 59), counted(LongerMoji, 59), 3, true},
            {"counted lines cut", old(LongerMoji, 52), counted(LongerMoji, 52), 1, false}};
}

QList<SameFit> standingLineFits()
{
    const auto standing = [](const QString& text) {
        return [text](RecordingPrintDevice& d) {
            return MojiFitProc(d, text,
                               {.size = 10, .font = MojiFont::Mincho, .x = 20, .y = 50, .align = PrintAlign::Left},
                               MojiFit::wrapped(12, 3));
        };
    };
    const auto old = [](const QString& text) {
        return [text](RecordingPrintDevice& d) {
            WrapPrintProc(d, text, 10, MojiFont::Mincho, PrintAlign::Left, 20, 50, 12, 3);
            return true;
        };
    };
    return {{"lines as they stand", old(LongMoji), standing(LongMoji), int(WrapText::lines(LongMoji, 12).size()), true},
            {"one line as it stands", old(ShortMoji), standing(ShortMoji), 1, true}};
}

QList<SameFit> tiryoFits()
{
    const MojiTiryo style{20, 9, 8, 16, 7.5f, 1.4f, 1.4f, 6, 2.22f};
    const auto row = [style](const QString& text) {
        return [text, style](RecordingPrintDevice& d) {
            return MojiFitProc(d, text,
                               {.size = 9, .font = MojiFont::Mincho, .x = 101, .y = 100, .align = PrintAlign::Left},
                               MojiFit::tiryo(style));
        };
    };
    const auto old = [style](const QString& text) {
        return [text, style](RecordingPrintDevice& d) {
            TiryoMojiProc::print(d, text, 101, 100, style);
            return d.cuts().isEmpty();
        };
    };
    return {{"a treatment line on one line", old(ShortMoji), row(ShortMoji), 1, true},
            {"a treatment line on two lines", old(MidMoji), row(MidMoji), 2, true},
            {"a treatment line on three lines", old(LongMoji), row(LongMoji), 3, true},
            {"a treatment line cut after three", old(LongerMoji), row(LongerMoji), 3, false}};
}

// A drawn form's name spread over its row, a letter a text.
QList<SameFit> spreadFits()
{
    const auto spread = [](const QString& text) {
        return [text](RecordingPrintDevice& d) {
            return MojiFitProc(d, text,
                               {.size = 10, .font = MojiFont::Mincho, .x = 30, .y = 80, .align = PrintAlign::Left},
                               MojiFit::drawnSpread(MojiPen{MojiFont::MinchoFace, Drawn}, 40));
        };
    };
    const auto old = [](const QString& text) {
        return [text](RecordingPrintDevice& d) {
            PrintTextAlignProc(d, MojiFont::MinchoFace, 10, PrintAlign::Spread, 40, text, 30, 80, Drawn);
            return true;
        };
    };
    return {{"a name spread", old(ShortMoji), spread(ShortMoji), 4, true}};
}

// Three lines of a slot 5 mm apart from y 50, at the slot's scale: as they stand where the slot
// holds them, smaller where it holds them smaller, the last one left out at the smallest scale.
QList<SameFit> slotFits()
{
    const auto layout = [](const QStringList& texts) {
        return [texts](MojiSlot& slot) {
            for (qsizetype i = 0; i < texts.size(); ++i)
                slot.moji(texts.at(i), 10, MojiFont::Mincho, 20, 50 + slot.pitch(5) * float(i), PrintAlign::Left);
        };
    };
    const float minScale = MojiSlot::minScale(10, 5);
    const auto slot = [layout, minScale](const QStringList& texts, float limit) {
        return [=](RecordingPrintDevice& d) { return MojiSlotFitProc(d, limit, minScale, layout(texts)); };
    };
    const auto old = [layout, minScale](const QStringList& texts, float limit) {
        return [=](RecordingPrintDevice& d) { return SlotFit::fitPrint(d, limit, minScale, layout(texts)); };
    };
    const QStringList three = {ShortMoji, MidMoji, LongMoji};
    return {{"a slot as it stands", old(three, 70), slot(three, 70), 3, true},
            {"a slot smaller", old(three, 60), slot(three, 60), 3, true},
            {"a slot cut", old(three, 56), slot(three, 56), 2, false}};
}

// A mode of the one fitting call, printing a text into a box of some room (0: too small for
// anything, 1: large enough for all of it); named: whether the mode names what it leaves out
// (paragraphs leave it to their layout, which names the field).
struct NumberFit
{
    const char* name;
    std::function<MojiFitResult(RecordingPrintDevice&, const QString& text, float room)> print;
    bool named = true;
};

QList<NumberFit> numberFits()
{
    const auto fit = [](std::function<MojiFit(float room)> of, PrintAlign align = PrintAlign::Left, float x = 20) {
        return [of, align, x](RecordingPrintDevice& d, const QString& text, float room) {
            return MojiFitProc(d, text,
                               {.size = 10, .font = MojiFont::Mincho, .x = x, .y = 50, .align = align}, of(room));
        };
    };
    const auto ruled = [](std::function<MojiFit(float room)> of) {
        return [of](RecordingPrintDevice& d, const QString& text, float room) {
            ListPrintRule rule(d, ListPrintRule::TextY::Bottom, 1.5f, -2, 56.7f);
            return MojiFitProc(d, text,
                               {.size = 11, .font = MojiFont::Mincho, .x = 21, .y = 50, .align = PrintAlign::Left},
                               of(room).ruledBy(rule));
        };
    };
    return {
        {"one line within a width", fit([](float r) { return MojiFit::line(10 + 60 * r); })},
        {"one line ending at its point",
         fit([](float r) { return MojiFit::line(10 + 60 * r); }, PrintAlign::Right, 90)},
        {"one line within a cell", fit([](float r) { return MojiFit::between({20, 30 + 60 * r}); })},
        {"two lines in a cell of their height",
         fit([](float r) { return MojiFit::lineOrTwo({20, 30 + 30 * r, 46, 54}); })},
        {"lines of a cell about its point",
         fit([](float r) { return MojiFit::cellLines({20, 30 + 30 * r}, 2, 4); })},
        {"counted lines down to a bottom", fit([](float r) { return MojiFit::charLines({20, 50, 0, 50 + 12 * r}, 8, 4); })},
        {"a drawn value between edges", fit([](float r) { return MojiFit::drawnBetween(mincho(), {20, 30 + 60 * r}); })},
        {"a drawn cell of one line's height", fit([](float r) { return MojiFit::drawnTwoLines(mincho(), 10 + 40 * r, 7, 6); })},
        {"a drawn wrapped value", fit([](float r) { return MojiFit::drawnWrapped(mincho(), 10 + 40 * r, 9, 6); })},
        {"paragraphs scaled together",
         fit([](float r) {
             return MojiFit::paragraphs({.right = 24 + 40 * r, .bottom = 53}, 10, 4, 0, MojiWrap::Hanging);
         }),
         false},
        {"a treatment line in its row",
         fit([](float r) { return MojiFit::tiryo(MojiTiryo{.lineBytes = 8 + int(24 * r)}); })},
        {"a list's value between its rules", ruled([](float r) { return MojiFit::between({20, 30 + 60 * r}); })},
        {"a list's value wrapped in its cell",
         ruled([](float r) { return MojiFit::charLines({20, 24 + 50 * r, 46, 52}, 8, 3.8f); })},
    };
}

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
        const bool whole = MojiFitPrintProc(d, text, 10, MojiFont::Mincho, 50, 60, PrintAlign::Left, width);
        const QList<Op> texts = d.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.size(), 1);
        const Op& op = texts.first();
        QCOMPARE(op.fontName, QStringLiteral("ＭＳ Ｐ明朝"));
        QVERIFY2(textWidthMm(op) <= width, qPrintable(QString::number(textWidthMm(op))));
        QCOMPARE(whole, expect != "cut");
        // A cut is named on the device by the value's start.
        QCOMPARE(d.cuts(), expect == "cut" ? QStringList{PrintDevice::cutName(text)} : QStringList());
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
        MojiPrintProc(plain, op.text, float(op.fontSize), MojiFont::Mincho, 50, 60, PrintAlign::Left);
        QCOMPARE(plain.ofKind(RecordingPrintDevice::Kind::Text).first().x, op.x);
    }

    // An identifier prints whole, in smaller type where it must, or not at all, named as left out.
    void identifierWholeOrNothing_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<bool>("printed");
        QTest::newRow("fits at its size") << 30.0f << true;
        QTest::newRow("fits smaller") << 15.0f << true;
        QTest::newRow("too wide at the floor") << 8.0f << false;
    }
    void identifierWholeOrNothing()
    {
        QFETCH(float, width);
        QFETCH(bool, printed);
        RecordingPrintDevice d;
        QCOMPARE(MojiWholePrintProc(d, QStringLiteral("個体番号"), QStringLiteral("1384620957"), 10, MojiFont::Mincho, 50, 60, PrintAlign::Left, width), printed);
        const QList<Op> texts = d.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.size(), printed ? 1 : 0);
        if (printed)
            QCOMPARE(texts.first().text, QStringLiteral("1384620957"));
        QCOMPARE(d.cuts(), printed ? QStringList() : QStringList{QStringLiteral("個体番号「1384620957」")});
    }

    // A number inside a value is printed whole or not at all, whatever the fit's mode: over boxes
    // from too small for anything to large enough for all, a temperature after its caption stands
    // whole on the page or not at all ("T.0801286" read as another temperature), and a value left
    // out in part is not whole, and named.
    void numberWholeInEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        const QList<NumberFit> fits = numberFits();
        for (int i = 0; i < fits.size(); ++i)
            QTest::newRow(fits.at(i).name) << i;
    }
    void numberWholeInEveryMode()
    {
        QFETCH(int, mode);
        const QString number = QStringLiteral("T.080128644764123456789012");
        const QString text = QStringLiteral("体温測定：") + number;
        int whole = 0;
        int leftOut = 0;
        for (int step = 0; step <= 40; ++step) {
            RecordingPrintDevice d;
            const MojiFitResult result = numberFits().at(mode).print(d, text, float(step) / 40);
            QString page;
            for (const Op& op : d.ofKind(RecordingPrintDevice::Kind::Text))
                page += op.text;
            page.remove(QLatin1Char(' ')).remove(QChar(0x3000));
            const QString where = QStringLiteral("room %1: %2; %3").arg(double(step) / 40).arg(page, d.cuts().join(' '));
            // The caption has no "T": one on the page is the number's.
            QVERIFY2(page.contains(number) || !page.contains(QLatin1Char('T')), qPrintable(where));
            if (page.contains(number)) {
                ++whole;
                continue;
            }
            ++leftOut;
            QVERIFY2(!result.whole, qPrintable(where));
            QVERIFY2(!numberFits().at(mode).named || d.cuts().join(' ').contains(QStringLiteral("「体温測定：")),
                     qPrintable(where));
        }
        // The boxes tried hold the number and leave it out.
        QVERIFY2(whole > 0 && leftOut > 0, qPrintable(QStringLiteral("whole %1, left out %2").arg(whole).arg(leftOut)));
    }

    // The amount after a drug's "×", plain or in brackets as the quantity box hands it back, goes
    // with its sign whatever the fit's mode: however little room it has, the page holds the sign
    // with the whole amount, or neither ("…袋×" or "…袋×(" with the amount left out reads as a
    // sign of nothing).
    void signWithItsAmountInEveryMode_data()
    {
        numberWholeInEveryMode_data();
    }
    void signWithItsAmountInEveryMode()
    {
        QFETCH(int, mode);
        for (const QString& amount : {QStringLiteral("×2027"), QStringLiteral("×(2027)")}) {
            int whole = 0;
            int leftOut = 0;
            for (const QString& drug : {QStringLiteral("注射液：1袋"), QStringLiteral("ブドウ糖注射液：500mL1袋")}) {
                const QString text = drug + amount;
                for (int step = 0; step <= 40; ++step) {
                    RecordingPrintDevice d;
                    numberFits().at(mode).print(d, text, float(step) / 40);
                    QString page;
                    for (const Op& op : d.ofKind(RecordingPrintDevice::Kind::Text))
                        page += op.text;
                    page.remove(QLatin1Char(' ')).remove(QChar(0x3000));
                    const QString where = QStringLiteral("room %1: %2").arg(double(step) / 40).arg(page);
                    QVERIFY2(page.contains(amount) || !page.contains(QChar(0x00D7)), qPrintable(where));
                    ++(page.contains(amount) ? whole : leftOut);
                }
            }
            QVERIFY2(whole > 0 && leftOut > 0,
                     qPrintable(QStringLiteral("%1: whole %2, left out %3").arg(amount).arg(whole).arg(leftOut)));
        }
    }

    // A value whose number is left out is named by the field the layout names its cuts by, as
    // its other cuts are.
    void numberLeftOutNamedByItsField()
    {
        const QString text = QStringLiteral("黒 額に流星0W9QC");
        int numberLeftOut = 0;
        for (float width = 10; width <= 40; width += 0.5f) {
            RecordingPrintDevice d;
            const MojiFitResult result = MojiFitProc(d, text,
                                                     {.size = 9, .font = MojiFont::Mincho,
                                                      .x = 50, .y = 60, .align = PrintAlign::Left},
                                                     MojiFit::line(width).named(QStringLiteral("毛色・特徴")));
            if (result.whole)
                continue;
            QCOMPARE(d.cuts().size(), 1);
            QVERIFY2(d.cuts().first().startsWith(QStringLiteral("毛色・特徴「黒 額に流星0W9QC」")), qPrintable(d.cuts().first()));
            numberLeftOut += int(d.cuts().first().endsWith(QStringLiteral("の「0W9QC」")));
        }
        QVERIFY(numberLeftOut > 0);
    }

    // Each mode of the one fitting call prints what the function it stands for prints, short and
    // long values alike, and tells as much of what it printed.
    void modesPrintAsTheirFunctions()
    {
        for (const SameFit& c : twoLineFits() + stackedFits() + paragraphFits() + characterLineFits()
                                    + standingLineFits() + tiryoFits() + slotFits() + spreadFits()) {
            RecordingPrintDevice before;
            RecordingPrintDevice after;
            const bool wasWhole = c.old(before);
            const MojiFitResult result = c.fit(after);
            QVERIFY2(printedOps(after) == printedOps(before),
                     qPrintable(QStringLiteral("%1:\n%2\n--- was ---\n%3")
                                    .arg(c.name, printedOps(after).join('\n'), printedOps(before).join('\n'))));
            const qsizetype texts = after.ofKind(RecordingPrintDevice::Kind::Text).size();
            QVERIFY2(result.whole == wasWhole && result.whole == c.whole && texts == c.texts,
                     qPrintable(QStringLiteral("%1: %2 texts, whole %3, was %4")
                                    .arg(c.name).arg(texts).arg(result.whole).arg(wasWhole)));
        }
    }

    // What the layouts read back from a fit: the counted lines and their size, where paragraphs
    // end.
    void resultsCarryWhatPrinted()
    {
        RecordingPrintDevice counted;
        RecordingPrintDevice grouped;
        const MojiFitResult lines = characterLineFits().at(1).fit(counted);
        const GyoWakeFit old = GyoWakeBoxPrint(grouped, LongerMoji, 20, 100, 50, 59, 20, 4, 10, MojiFont::Mincho);
        QCOMPARE(lines.lines, old.lines);
        QCOMPARE(lines.size, old.size);
        QVERIFY(lines.size < 10);

        RecordingPrintDevice d;
        RecordingPrintDevice e;
        const MojiFitResult laid = paragraphFits().at(1).fit(d);
        const WrapBoxResult box = WrapBoxPrintProc(e, {LongMoji, LongerMoji}, {20, 100, 80, 118},
                                                   {9, MojiFont::Mincho, 16, 4, 0.5f, WrapText::lines});
        QCOMPARE(laid.size, box.size);
        QCOMPARE(laid.nextY, box.nextY);
        QVERIFY(laid.size < 9 && laid.nextY > 100);
    }

    // A layout that sets out lines itself asks the fit to measure: nothing prints, and the size and
    // lines are those the rule of the mode sets out.
    void measuresAsItsRule()
    {
        struct Case
        {
            const char* name;
            QString text;
            MojiMeasure fit;
            std::function<MojiFitResult(RecordingPrintDevice&)> rule;
        };
        const auto rows = [](int lines, float) { return lines <= 2; };
        QList<Case> cases = {
            {"one line smaller", LongMoji, MojiMeasure::line(40), [](RecordingPrintDevice& d) {
                 const float size = MojiFitSize(d, LongMoji, 10, MojiFont::Mincho, 40);
                 const float width = TextWidthMm(d, LongMoji, size);
                 return MojiFitResult{.whole = width <= 40, .size = size, .lines = {LongMoji}, .width = width};
             }},
            {"one line at the floor", LongerMoji, MojiMeasure::line(40), [](RecordingPrintDevice& d) {
                 const float size = MojiFitSize(d, LongerMoji, 10, MojiFont::Mincho, 40);
                 return MojiFitResult{
                     .whole = false, .size = size, .lines = {LongerMoji}, .width = TextWidthMm(d, LongerMoji, size)};
             }},
            {"certificate lines", LongerMoji, MojiMeasure::wrap(12, 40),
             [](RecordingPrintDevice& d) {
                 const WrapTextFit fit = WrapTextFitProc(d, LongerMoji, 12, 10, MojiFont::Mincho, 40);
                 return MojiFitResult{.size = fit.size, .lines = fit.lines};
             }},
            {"cell lines cut", LongerMoji, MojiMeasure::cell(60, 20, 2),
             [rows](RecordingPrintDevice& d) {
                 const GyoWakeFit fit = GyoWakeFitLines(d, LongerMoji, 20, 10, MojiFont::Mincho, 60, rows);
                 return MojiFitResult{.whole = !fit.cut, .size = fit.size, .lines = fit.lines};
             }},
            {"lines by measure", LongMoji, MojiMeasure::byWidth(40),
             [](RecordingPrintDevice& d) { return MojiFitResult{.size = 10, .lines = TextWrapProc(d, 10, 40, LongMoji)}; }},
            {"a treatment line's lines", LongerMoji, MojiMeasure::tiryo(MojiTiryo{.lineBytes = 20}), [](RecordingPrintDevice&) {
                 return MojiFitResult{.whole = false, .lines = TiryoMojiProc::lines(LongerMoji, 20)};
             }},
        };
        for (const float width : {55.0f, 40.0f}) {
            cases.append({"a drawn cell on one line", MidMoji,
                          MojiMeasure::twoLines(mincho(), width, 8),
                          [width](RecordingPrintDevice& d) {
                              d.setFontName(MojiFont::MinchoFace);
                              const std::optional<float> line = TextFitSize(d, width, MidMoji, 8, 10);
                              return MojiFitResult{.whole = line.has_value(), .size = line.value_or(8), .lines = {MidMoji}};
                          }});
        }
        for (const Case& c : cases) {
            RecordingPrintDevice byRule;
            RecordingPrintDevice measured;
            const MojiFitResult expected = c.rule(byRule);
            const MojiFitResult result = MojiMeasureProc(measured, c.text,
                                                         {.size = 10, .font = MojiFont::Mincho,
                                                      .x = 20, .y = 50, .align = PrintAlign::Left},
                                                         c.fit);
            QVERIFY2(measured.ofKind(RecordingPrintDevice::Kind::Text).isEmpty() && measured.cuts().isEmpty(), c.name);
            QVERIFY2(result.whole == expected.whole && result.size == expected.size && result.lines == expected.lines
                         && result.width == expected.width,
                     qPrintable(QStringLiteral("%1: whole %2 size %3 lines %4 width %5, the rule: %6 %7 %8 %9")
                                    .arg(c.name).arg(result.whole).arg(result.size).arg(result.lines.join('|'))
                                    .arg(result.width).arg(expected.whole).arg(expected.size)
                                    .arg(expected.lines.join('|')).arg(expected.width)));
            QVERIFY2(result.size < 10 || result.lines.size() > 1, c.name);
        }
    }

    // A layout that places a text after another measures the other's width: the width the text
    // takes as it prints, in the face its font number or its pen prints it in, at the size.
    void measuresTheWidthItPrints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<MojiFont::Number>("font");
        QTest::addColumn<QString>("face");   // a drawn form's pen, none: the font number's face
        const QString mixed = QStringLiteral("黒毛和種 Wagyu-1384620957");
        QTest::newRow("the proportional Mincho") << mixed << MojiFont::Mincho << QString();
        QTest::newRow("the proportional Gothic") << mixed << MojiFont::Gothic << QString();
        QTest::newRow("a pen's face") << mixed << MojiFont::Mincho << QStringLiteral("ＭＳ 明朝");
        QTest::newRow("a pen's face over the font number's") << mixed << MojiFont::Gothic << MojiFont::MinchoFace;
    }
    void measuresTheWidthItPrints()
    {
        QFETCH(QString, text);
        QFETCH(MojiFont::Number, font);
        QFETCH(QString, face);
        const MojiFit fit = face.isEmpty() ? MojiFit() : MojiFit::drawn(MojiPen{face});
        RecordingPrintDevice printed;
        MojiFitProc(printed, text, {.size = 10, .font = font, .x = 20, .y = 50, .align = PrintAlign::Left}, fit);
        const QList<RecordingPrintDevice::Op> texts = printed.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.at(0).fontName, face.isEmpty() ? MojiFont::face(font) : face);

        RecordingPrintDevice measured;
        const MojiMeasure measure = face.isEmpty() ? MojiMeasure::width() : MojiMeasure::width(MojiPen{face});
        const MojiFitResult result = MojiMeasureProc(measured, text,
                                                     {.size = 10, .font = font, .x = 20, .y = 50, .align = PrintAlign::Left},
                                                     measure);
        QVERIFY(measured.ofKind(RecordingPrintDevice::Kind::Text).isEmpty());
        QCOMPARE(result.size, 10.0f);
        QVERIFY2(qAbs(result.width - textWidthMm(texts.at(0))) < 0.01,
                 qPrintable(QStringLiteral("measured %1 mm, printed %2 mm").arg(result.width).arg(textWidthMm(texts.at(0)))));
        // With no printer at hand the measure is the same (a fit that prints cannot be given there:
        // measuresWithoutPrinter).
        QCOMPARE(MojiFontMeasureProc(text, 10, font, measure).width, result.width);
        // The faces set the text to other widths: a measure in another face would not pass.
        for (const QString& other : {MojiFont::MinchoFace, MojiFont::GothicFace, QStringLiteral("ＭＳ 明朝")}) {
            if (other != texts.at(0).fontName)
                QVERIFY2(qAbs(result.width - TextWidthMm(measured, other, text, 10)) > 0.1, qPrintable(other));
        }
    }

    // A caption measured to place its value after it keeps its blanks: they are the room the form
    // leaves before the value.
    void measuresBlanksAsTheyStand()
    {
        RecordingPrintDevice d;
        const MojiMeasure measure = MojiMeasure::width(MojiPen{MojiFont::MinchoFace});
        const float bare = MojiMeasureProc(d, QStringLiteral("畜主"),
                                           {.size = 12, .font = MojiFont::Mincho, .x = 10, .y = 20, .align = PrintAlign::Left},
                                           measure).width;
        const float blanks = MojiMeasureProc(d, QStringLiteral("   "),
                                             {.size = 12, .font = MojiFont::Mincho, .x = 10, .y = 20, .align = PrintAlign::Left},
                                             measure).width;
        const float caption = MojiMeasureProc(d, QStringLiteral("畜主   "),
                                              {.size = 12, .font = MojiFont::Mincho, .x = 10, .y = 20, .align = PrintAlign::Left},
                                              measure).width;
        QVERIFY(bare > 5 && blanks > 1);
        QVERIFY2(qAbs(caption - (bare + blanks)) < 0.01, qPrintable(QString::number(caption)));
    }

    // A layout that lays out lines itself asks for the lines of a line rule: what the rule gives,
    // whatever the lines measure; nothing prints.
    void measuresLinesByItsRule_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chars");
        QTest::addColumn<QStringList>("lines");
        const QString a11 = QString(11, QChar(0x3042));
        const QString full = a11 + QChar(0x3042) + QStringLiteral("。");
        const auto rule = [](MojiWrap w) { return int(w); };
        QTest::newRow("hanging: the mark hangs, an empty last line") << rule(MojiWrap::Hanging) << full << 12
                                                                      << QStringList{full, QString()};
        QTest::newRow("characters: the mark goes down with a character")
            << rule(MojiWrap::Characters) << full << 12 << QStringList{a11, QStringLiteral("あ。")};
        QTest::newRow("bytes: the same") << rule(MojiWrap::Bytes) << full << 12 << QStringList{a11, QStringLiteral("あ。")};
        QTest::newRow("half-width count: the same") << rule(MojiWrap::Hankaku) << full << 12
                                                     << QStringList{a11, QStringLiteral("あ。")};
        QTest::newRow("hanging: a short text whole") << rule(MojiWrap::Hanging) << a11 << 12 << QStringList{a11};
        // An "a" takes 1.2 bytes' room in the proportional face: 30 of them fill 36 bytes.
        QTest::newRow("characters: 40 half-width in 18 characters")
            << rule(MojiWrap::Characters) << QString(40, 'a') << 18 << QStringList{QString(30, 'a'), QString(10, 'a')};
        QTest::newRow("half-width count: 14 voiced katakana in 27 characters")
            << rule(MojiWrap::Hankaku) << QString(14, QChar(0x30AC)) << 27 << QStringList{QString(14, QChar(0x30AC))};
        QTest::newRow("bytes: an empty text is no line") << rule(MojiWrap::Bytes) << QString() << 12 << QStringList{};
        QTest::newRow("characters: an empty text one line") << rule(MojiWrap::Characters) << QString() << 12
                                                             << QStringList{QString()};
    }
    void measuresLinesByItsRule()
    {
        QFETCH(int, rule);
        QFETCH(QString, text);
        QFETCH(int, chars);
        QFETCH(QStringList, lines);
        RecordingPrintDevice d;
        const MojiMeasure fit = MojiMeasure::lines(chars, MojiWrap(rule));
        const MojiFitResult result = MojiMeasureProc(d, text,
                                                     {.size = 10, .font = MojiFont::Mincho, .x = 20, .y = 50, .align = PrintAlign::Left},
                                                     fit);
        QCOMPARE(result.lines, lines);
        QCOMPARE(result.size, 10.0f);
        QVERIFY(d.ofKind(RecordingPrintDevice::Kind::Text).isEmpty() && d.cuts().isEmpty());
    }

    // Lines counted in characters keep a lot number whole where a line of the box holds it as
    // printed, though the count takes its letters for wider than they print.
    void countedLinesKeepACodeWhole()
    {
        const QString code = QStringLiteral("ATWK47L4RY59AUZ2BYX3");
        const QString text = QStringLiteral("投薬ロット番号") + code;
        RecordingPrintDevice d;
        const MojiFitResult fit = MojiFitProc(d, text,
                                              {.size = 10, .font = MojiFont::Mincho, .x = 20, .y = 50, .align = PrintAlign::Left},
                                              MojiFit::charLines({20, 100, 0, 80}, 10, 4));
        QVERIFY(fit.whole);
        QCOMPARE(fit.lines.join(QString()), text);
        QVERIFY2(std::any_of(fit.lines.begin(), fit.lines.end(), [&](const QString& line) { return line.contains(code); }),
                 qPrintable(fit.lines.join(QLatin1Char('/'))));
    }

    // Lines counted in characters with no box, asked to keep their ink apart: a bracket or a
    // Latin descender of one line keeps 0.1 mm off the next line's ink, the whole value smaller;
    // without it they print at their size and touch.
    void linesKeepTheirInkApart()
    {
        const QString name = QStringLiteral("書4PE2FUXQ8ハツヒメヌユセヘ（ぬぶし）急性乳房炎後");
        for (const bool apart : {false, true}) {
            RecordingPrintDevice d;
            const MojiFit fit = apart ? MojiFit::wrappedInkApart(19, 3.0f) : MojiFit::wrapped(19, 3.0f);
            MojiFitProc(d, name,
                        {.size = 9.2f, .font = MojiFont::Mincho, .x = 27, .y = 57.5f, .align = PrintAlign::Left}, fit);
            const QList<Op> texts = d.ofKind(RecordingPrintDevice::Kind::Text);
            QCOMPARE(texts.size(), 2);
            const double gap = PaperCheck::inkBoxMm(texts.at(1)).top() - PaperCheck::inkBoxMm(texts.at(0)).bottom();
            QVERIFY2(apart == (gap >= 0.1 - 1e-4), qPrintable(QString::number(gap)));
            QCOMPARE(qFuzzyCompare(float(texts.at(0).fontSize), 9.2f), !apart);
            QVERIFY(texts.at(0).fontSize >= MojiFitMinSize);
        }
    }

    void nothingToFit()
    {
        RecordingPrintDevice d;
        QVERIFY(MojiFitPrintProc(d, QString(), 10, MojiFont::Mincho, 50, 60, PrintAlign::Left, 30));
        QVERIFY(MojiFitPrintProc(d, QStringLiteral("  "), 10, MojiFont::Mincho, 50, 60, PrintAlign::Left, 30));
        QVERIFY(!MojiFitPrintProc(d, QStringLiteral("山本"), 10, MojiFont::Mincho, 50, 60, PrintAlign::Left, 0));
        QVERIFY(d.ofKind(RecordingPrintDevice::Kind::Text).isEmpty());
    }

    // A row of a table with a width prints fitted; one without prints as it is.
    void rowTableRows()
    {
        const QString address = QStringLiteral("鳥取県八頭郡八頭町大字東市場字上ノ段一二三四番地の五");
        const PrintRowTable<FitRow> table = {
            {.what = "bounded", .text = [](const FitRow& r) { return r.text; }, .x = 10, .y = 20, .size = 10,
             .fit = MojiFit::line(50)},
            {.what = "unbounded", .text = [](const FitRow& r) { return r.text; }, .x = 10, .y = 40, .size = 10},
        };
        RecordingPrintDevice d;
        PrintRowProc(d, table, FitRow{address});
        const QList<Op> texts = d.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.size(), 2);
        QVERIFY(textWidthMm(texts.at(0)) <= 50);
        QCOMPARE(texts.at(1).fontSize, 10.0);
        QVERIFY(textWidthMm(texts.at(1)) > 50);
    }
};

NOLVARI_TEST(MojiFitPrintProcTest)
#include "MojiFitPrintProcTest.moc"
