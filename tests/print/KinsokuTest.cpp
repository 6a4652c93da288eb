#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/print/common/GyoWakeLines.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/Kinsoku.h"
#include "core/print/common/TextWrapProc.h"
#include "core/print/common/TiryoMojiProc.h"
#include "core/print/common/WrapText.h"
#include "core/print/common/WrapTextFitProc.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// A line that starts with a half-width voicing mark, as printed (blanks at a line's start are not):
// the mark parted from its kana.
bool startsWithVoicingMark(const QString& line)
{
    const QString shown = QString(line).remove(QRegularExpression(QStringLiteral("^\\s+")));
    return !shown.isEmpty() && (shown.front() == QChar(0xFF9E) || shown.front() == QChar(0xFF9F));
}

// Every way the certificates break a text into lines, at a width of n (characters, bytes or
// millimetres, as the way counts it).
using LineRule = std::function<QStringList(const QString& text, int n)>;

QMap<QString, LineRule> lineRules()
{
    static RecordingPrintDevice device;
    return {
        {"the rule by characters",
         [](const QString& t, int n) { return Kinsoku::lines(t, [&t, n](qsizetype s) { return std::min<qsizetype>(t.size(), s + n); }); }},
        {"the certificates' wrap", [](const QString& t, int n) { return WrapText::lines(t, n); }},
        {"the wrap by bytes", [](const QString& t, int n) { return WrapText::byteLines(t, n); }},
        {"the long texts' wrap", [](const QString& t, int n) { return GyoWakeLines(t, n); }},
        {"a treatment line's row", [](const QString& t, int n) { return TiryoMojiProc::lines(t, 2 * n); }},
        {"the wrap by measure", [](const QString& t, int n) { return TextWrapProc(device, 9, float(2 * n), t); }},
        {"the wrap kept within its width",
         [](const QString& t, int n) { return WrapTextFitProc(device, t, n, 9, MojiFont::Mincho, float(3 * n)).lines; }},
        {"the lines kept inside a box",
         [](const QString& t, int n) {
             return GyoWakeFitLines(device, t, n, 9, MojiFont::Mincho, float(3 * n), [](int, float) { return true; }).lines;
         }},
        {"a form's count mended as printed",
         [](const QString& t, int n) {
             const auto cut = [n](const QString& rest) {
                 QStringList out;
                 for (qsizetype i = 0; i < rest.size(); i += n)
                     out.append(rest.mid(i, n));
                 return out;
             };
             return Kinsoku::printedLines(t, cut, [n](const QString& line) { return line.size() <= n; });
         }},
    };
}

} // namespace

// The line-breaking rule every primitive that breaks lines shares, on a fill of a fixed number of
// characters a line.
class KinsokuTest : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chars");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << 3 << QStringList{""};
        QTest::newRow("kana break anywhere") << "あいうえおか" << 4 << QStringList{"あいうえ", "おか"};
        QTest::newRow("full stop pulls the character before it down") << "あいう。えお" << 3
                                                                        << QStringList{"あい", "う。え", "お"};
        QTest::newRow("comma") << "左前肢、右後肢" << 3 << QStringList{"左前", "肢、右", "後肢"};
        QTest::newRow("closing quote") << "「流星」あり" << 3 << QStringList{"「流", "星」あ", "り"};
        QTest::newRow("prolonged sound mark") << "ミルキーローズ" << 3 << QStringList{"ミル", "キー", "ローズ"};
        QTest::newRow("small kana") << "あガッ" << 2 << QStringList{"あ", "ガッ"};
        QTest::newRow("middle dot") << "洗浄・消毒" << 2 << QStringList{"洗", "浄・", "消毒"};
        QTest::newRow("opening bracket goes down with what follows") << "液（大）" << 3 << QStringList{"液", "（大）"};
        QTest::newRow("disease code") << "乳熱8-14-2" << 6 << QStringList{"乳熱", "8-14-2"};
        QTest::newRow("quantity with letters") << "注射1g1V×10" << 8 << QStringList{"注射", "1g1V×10"};
        QTest::newRow("times sign stays with its count") << "剤剤剤×2" << 4 << QStringList{"剤剤剤", "×2"};
        // A run longer than a line parts where the line is full, but not inside the amount after
        // its "×": the amount goes down whole, its unit with it.
        QTest::newRow("amount after × goes down from a run longer than a line")
            << "023698237768484×3893" << 19 << QStringList{"023698237768484", "×3893"};
        QTest::newRow("amount after × from a run of several lines")
            << "ABCDEFGHIJ×12" << 4 << QStringList{"ABCD", "EFGH", "IJ", "×12"};
        QTest::newRow("unit stays with its amount") << "錠剤×2本" << 4 << QStringList{"錠剤", "×2本"};
        // An amount in brackets, as the quantity box hands it back, is one with its "×" as well.
        QTest::newRow("times sign stays with its bracketed count") << "剤剤剤×(2)" << 5 << QStringList{"剤剤剤", "×(2)"};
        QTest::newRow("bracketed amount after × goes down from a run longer than a line")
            << "023698237768484×(3893)" << 20 << QStringList{"023698237768484", "×(3893)"};
        QTest::newRow("amount longer than a line parts where the line is full")
            << "AB×1234567" << 4 << QStringList{"AB×1", "2345", "67"};
        QTest::newRow("amount") << "合計101,350" << 7 << QStringList{"合計", "101,350"};
        QTest::newRow("time") << "開始22:45" << 5 << QStringList{"開始", "22:45"};
        QTest::newRow("full-width digits") << "体温３８．５度" << 5 << QStringList{"体温", "３８．５度"};
        QTest::newRow("percent after its number") << "糖50%液" << 3 << QStringList{"糖", "50%", "液"};
        QTest::newRow("blank between vital signs") << "T=36.8 P=96" << 8 << QStringList{"T=36.8 ", "P=96"};
        QTest::newRow("label colon, then its standard") << "注射液：500mL" << 6 << QStringList{"注射液：", "500mL"};
        QTest::newRow("run longer than the line") << "1384620957" << 4 << QStringList{"1384", "6209", "57"};
        QTest::newRow("run longer than the line keeps its comma down") << "1234,567,890" << 4
                                                                         << QStringList{"123", "4,56", "7,89", "0"};
        QTest::newRow("closing marks only") << "。。。。。" << 2 << QStringList{"。。", "。。", "。"};
        // A lot number longer than a line would go down whole and leave its line holding a bracket.
        QTest::newRow("run longer than a line parts where the line is full")
            << "」「ABCDEFGHIJ" << 4 << QStringList{"」「AB", "CDEF", "GHIJ"};
        QTest::newRow("a run that fits a line still goes down") << "左右ABCD" << 4 << QStringList{"左右", "ABCD"};
        // The blank is not printed at the next line's start, so the comma would start it.
        QTest::newRow("no break before a blank and a comma") << "あいう 、えお" << 4 << QStringList{"あい", "う 、え", "お"};
        // Nor does a run too long for its line leave the blank and the mark to start the next one.
        QTest::newRow("run longer than the line keeps a blank and a closing mark off the next line")
            << "ABCDEFGHIJKL　）あ" << 6 << QStringList{"ABCDEF", "GHIJK", "L　）あ"};
        // A run that fits a line is never parted: when the closing marks after it do not fit with
        // it, the run goes down whole (or ends its line) and the marks start the next line.
        QTest::newRow("run filling a line, a blank and a closing mark after it")
            << "ABCDEF　）あ" << 6 << QStringList{"ABCDEF", "　）あ"};
        QTest::newRow("run goes down whole, its comma to the line after")
            << "あいう1234567、えお" << 7 << QStringList{"あいう", "1234567", "、えお"};
        QTest::newRow("run in brackets goes down whole with its opening one")
            << "あ（1234567）い" << 8 << QStringList{"あ", "（1234567", "）い"};
        QTest::newRow("voicing mark stays with its kana") << "ｱｲｳﾍﾟｼｾ" << 4 << QStringList{"ｱｲｳ", "ﾍﾟｼｾ"};
        QTest::newRow("a line of one kana takes its mark") << "ﾍﾟﾍﾟﾍﾟ" << 1 << QStringList{"ﾍﾟ", "ﾍﾟ", "ﾍﾟ"};
        QTest::newRow("a mark after a blank stays with the letter before") << "ｱｲｳ ﾞｴｵ" << 4 << QStringList{"ｱｲ", "ｳ ﾞｴ", "ｵ"};
        QTest::newRow("pair of surrogates") << QString("あい") + QString::fromUcs4(U"\U00020BB7") + "う" << 3
                                            << QStringList{"あい", QString::fromUcs4(U"\U00020BB7") + "う"};
    }
    // A half-width voicing mark prints as one letter with the kana before it: no line ends
    // between them, whatever fills the line.
    void voicingMarkStaysWithItsKana_data()
    {
        QTest::addColumn<QString>("rule");
        for (const QString& rule : lineRules().keys())
            QTest::newRow(qPrintable(rule)) << rule;
    }
    void voicingMarkStaysWithItsKana()
    {
        QFETCH(QString, rule);
        const LineRule lines = lineRules().value(rule);
        const QStringList texts{QStringLiteral("ｱﾝﾋﾟｼﾘﾝﾅﾄﾘｳﾑ ﾍﾟﾆｼﾘﾝGｶﾘｳﾑ ﾌﾟﾛｶｲﾝ ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"),
                                QStringLiteral("注射ﾍﾟﾆｼﾘﾝ製剤ﾌﾟﾛｶｲﾝ塩酸塩ﾃﾞｷｻﾒﾀｿﾞﾝ、ﾀﾞﾌﾞﾙ。"),
                                // Stray marks after blanks, as random values hold them.
                                QStringLiteral("ぺわねおHど ﾞﾔﾟﾖﾑﾜ　 Ⅱヨロ  ﾟﾔｼ ﾞ ﾟﾅﾐ"),
                                // A mark after a full-width kana that ends a long run, and after
                                // closing brackets.
                                QStringLiteral("㎏リラツヌミ5BV8XVZKURX5XUPX9HJMX08ZqGyroッﾟｶ⑤③よわなはょ"),
                                QStringLiteral("め　YQVhqH０17 ））ﾟﾐﾃ"), QStringLiteral("起立不能。ﾞ注射ABC12ﾟ注")};
        int broken = 0;
        for (const QString& text : texts) {
            for (int n = 1; n <= 14; ++n) {
                const QStringList got = lines(text, n);
                QCOMPARE(got.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
                for (qsizetype i = 1; i < got.size(); ++i)
                    QVERIFY2(!startsWithVoicingMark(got.at(i)),
                             qPrintable(QStringLiteral("%1 at %2: %3").arg(rule).arg(n).arg(got.join(" / "))));
                broken += int(got.size()) - 1;
            }
        }
        // The texts did break, at every width but the widest.
        QVERIFY(broken > 20);
    }

    // A drug line's amount after "×" (its count and the unit written after it) is never broken
    // over two lines by any rule while a line holds it: it goes down whole, however long the run of
    // the name and standard before it.
    void amountAfterTimesStaysWhole_data()
    {
        QTest::addColumn<QString>("rule");
        for (const QString& rule : lineRules().keys())
            QTest::newRow(qPrintable(rule)) << rule;
    }
    void amountAfterTimesStaysWhole()
    {
        QFETCH(QString, rule);
        const LineRule lines = lineRules().value(rule);
        const QStringList texts{QStringLiteral("注射:023698237768484×3893"),
                                QStringLiteral("ﾍﾟﾆｼﾘﾝGABCDEFGHJKLM:500ml×12本"),
                                QStringLiteral("ビタミン剤：ＡＢＣＤＥ１２３４５６７×1.5日分"),
                                QStringLiteral("点滴XYZ8QRST2UVWX9:1000mL×40"),
                                QStringLiteral("注射:023698237768484×(3893)"), QStringLiteral("点滴XYZ8QRST2UVWX9:1000mL×(40)")};
        const QRegularExpression amount(QStringLiteral("×([0-9.]+|[(][0-9.]+[)])(本|日分)?"));
        int broken = 0;
        for (const QString& text : texts) {
            const QRegularExpressionMatch m = amount.match(text);
            QVERIFY(m.hasMatch());
            for (int n = 9; n <= 16; ++n) {
                const QStringList got = lines(text, n);
                QCOMPARE(got.join(QString()), text);
                qsizetype at = 0;
                for (qsizetype i = 0; i + 1 < got.size(); ++i) {
                    at += got.at(i).size();
                    QVERIFY2(at <= m.capturedStart() || at >= m.capturedEnd(),
                             qPrintable(QStringLiteral("%1 at %2: %3").arg(rule).arg(n).arg(got.join(" / "))));
                }
                broken += int(got.size()) - 1;
            }
        }
        // The texts did break.
        QVERIFY(broken > 20);
    }

    void lines()
    {
        QFETCH(QString, text);
        QFETCH(int, chars);
        QFETCH(QStringList, lines);
        const QStringList got = Kinsoku::lines(text, [&text, chars](qsizetype start) {
            return std::min<qsizetype>(text.size(), start + chars);
        });
        QCOMPARE(got, lines);
        QCOMPARE(got.join(QString()), text);
    }

    // A run goes down whole when the fill of a line of its own takes it, counted as the fill
    // counts (a kanji two, a letter one), not by characters; the closing mark after it that the
    // line cannot hold too starts the next line.
    void runGoesDownWhenItsLineHoldsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("run") << "漢漢漢ABCDEFG" << QStringList{"漢漢漢", "ABCDEFG"};
        QTest::newRow("run filling its line, a bracket after it") << "漢漢漢ABCDEFGH）漢"
                                                                  << QStringList{"漢漢漢", "ABCDEFGH", "）漢"};
    }
    void runGoesDownWhenItsLineHoldsIt()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const auto fill = [&text](qsizetype start) {
            qsizetype end = start;
            for (int units = 0; end < text.size() && units < 8; ++end)
                units += text.at(end).unicode() < 0x80 ? 1 : 2;
            return end;
        };
        QCOMPARE(Kinsoku::lines(text, fill), lines);
    }

    // A rule that counts characters (five a line) takes a run of letters for longer than a line
    // that holds it as printed (a letter half as wide as a kanji, ten halves a line): the run
    // stays whole, on its line or on the next, with the closing marks after it where the line
    // holds them too; a run wider than a line stays as the rule parted it. Closing marks that
    // would start a line join the line before where it holds them.
    void printedLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("line runs on to the run's end") << "漢ABCDEFG漢漢" << QStringList{"漢ABCDEFG", "漢漢"};
        QTest::newRow("run goes down whole") << "漢漢ABCDEFGH" << QStringList{"漢漢", "ABCDEFGH"};
        QTest::newRow("run goes down with its comma") << "漢ABCDEFG、漢" << QStringList{"漢", "ABCDEFG、", "漢"};
        QTest::newRow("run filling a line, its comma to the next")
            << "ABCDEFGHIJ、漢" << QStringList{"ABCDEFGHIJ", "、漢"};
        QTest::newRow("run in brackets goes down with its opening one")
            << "漢漢（ABCDEFGH）" << QStringList{"漢漢", "（ABCDEFGH", "）"};
        QTest::newRow("closing marks the line holds join it") << "ABCDE、漢漢" << QStringList{"ABCDE、", "漢漢"};
        QTest::newRow("run wider than a line") << "漢ABCDEFGHIJK" << QStringList{"漢ABCD", "EFGHI", "JK"};
    }
    void printedLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const auto cut = [](const QString& t) {
            return Kinsoku::lines(t, [&t](qsizetype start) { return std::min<qsizetype>(t.size(), start + 5); });
        };
        const auto holds = [](const QString& line) {
            int halves = 0;
            for (const QChar c : line)
                halves += c.unicode() < 0x80 ? 1 : 2;
            return halves <= 10;
        };
        QCOMPARE(Kinsoku::printedLines(text, cut, holds), lines);
    }
};

NOLVARI_TEST(KinsokuTest)
#include "KinsokuTest.moc"
