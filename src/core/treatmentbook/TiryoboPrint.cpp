/*
 * Prints a treatment book as a ruled form on JIS B5 portrait pages. TiryoboPrintProc() runs one
 * Job, which walks the rows, prints each filled one into the next 15 mm cell and draws the page's
 * form once its rows are on it. The first page sets company, animal and calving data above its
 * grid; later pages carry the grid and its captions alone. Positions are in millimetres, and the
 * rule tables, text tables and row offsets must agree with one another. Job keeps the state of the
 * page being filled and the names of pictures that did not print.
 */
#include "core/treatmentbook/TiryoboPrint.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/ListGyoPrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/Pict2PrintProc.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoText.h"
#include "core/treatment/TensuText.h"

#include <cmath>

namespace {
// Turns the millimetres of the rule tables into the device's units. Going through float keeps the
// single-precision value, which differs slightly from a double 56.7.
constexpr double K = double(56.7f);
constexpr double ShiftX = 3.5;
constexpr double ShiftY = 2.0;
constexpr double RowHeight = 15;
constexpr double OriginY = 20;
// Offset of the first data row below OriginY: 20 + 57 = 77 on the first page and 20 + 7 = 27 on
// later ones, each 1 mm under the rule that closes the captions (76 and 26). Moving a grid means
// changing both its rules and its offset.
constexpr int FirstHeader = 57;
constexpr int NextHeader = 7;
constexpr int PictCount = 71;
constexpr double BookWrapPitch = 3.8;
const QString TwoBlanks = QStringLiteral("  ");

struct Rule
{
    int width;
    double x1, y1, x2, y2;
};

// A box as four rules: top, right, bottom, left.
QList<Rule> tiryoboBox(int width, double x1, double y1, double x2, double y2)
{
    return {{width, x1, y1, x2, y1}, {width, x2, y1, x2, y2}, {width, x2, y2, x1, y2}, {width, x1, y2, x1, y1}};
}

QList<Rule> across(int width, double x1, double x2, const QList<double>& ys)
{
    QList<Rule> rules;
    for (double y : ys)
        rules.append({width, x1, y, x2, y});
    return rules;
}

QList<Rule> down(int width, double y1, double y2, const QList<double>& xs)
{
    QList<Rule> rules;
    for (double x : xs)
        rules.append({width, x, y1, x, y2});
    return rules;
}

// The 0.001 keeps the last value in the list when repeated adding overshoots it by a rounding
// error; without it a bottom rule could vanish.
QList<double> every(double from, double to, double step)
{
    QList<double> values;
    for (double v = from; v <= to + 0.001; v += step)
        values.append(v);
    return values;
}

// The grid runs from 76 to 241 with inner rules at 91, 106 and so on to 226, which makes 11 cells
// of 15 mm. TiryoboPrint::RowsPerPage must not exceed that, or rows would print below the frame.
// The verticals at 25, 78 and 131 are also the column limits printRow() passes on.
const QList<Rule>& firstRules()
{
    static const QList<Rule> rules = tiryoboBox(5, 12, 20, 172, 32) + down(3, 20, 32, {57, 97, 137})
                                     + across(3, 57, 172, {24}) + tiryoboBox(5, 12, 50, 172, 67) + across(2, 12, 172, {56})
                                     + down(2, 50, 67, {37, 49, 61, 73, 85, 102, 137}) + tiryoboBox(5, 12, 70, 172, 241)
                                     + across(5, 12, 172, {76}) + across(1, 12, 172, every(91, 226, 15))
                                     + down(1, 70, 241, {25, 78, 131});
    return rules;
}

// Without the upper boxes the grid starts at 26 and has 14 cells down to 236; the last rule of
// every() falls on the bottom of the box.
const QList<Rule>& nextRules()
{
    static const QList<Rule> rules = tiryoboBox(5, 12, 20, 172, 236) + across(5, 12, 172, {26})
                                     + across(1, 12, 172, every(41, 236, 15)) + down(1, 20, 236, {25, 78, 131});
    return rules;
}

// The run of ordinary and ideographic blanks sets the width of the space calvingState() prints
// into, so changing it moves or narrows that text.
QString calvingFixedText()
{
    const QString ideo(QChar(0x3000));
    return QStringLiteral(" 分娩  （分娩状況") + ideo + QStringLiteral("   ") + ideo.repeated(5) + QStringLiteral(" ").repeated(9)
           + ideo.repeated(11) + QStringLiteral("）  BCS");
}

// The calving line: parity, date and the fixed words, whose parentheses leave the blank of the
// calving situation.
QString calvingLine(const QStringList& d)
{
    // value() gives an empty text for an index the list does not have, so a short or empty list
    // still prints the fixed words.
    return d.value(1) + QStringLiteral(" 産  ") + d.value(0) + calvingFixedText();
}

using TiryoboIn = TiryoboPrint::Input;

// A fixed caption of the page, centred by its bytes. The page's texts print by the book's rule
// (ListPrintRule::book), their line's middle on y: centred by their bytes, ending by their
// characters (PrintAlign::Right) or from x.
PrintRow<TiryoboIn> tiryoboCaption(const QString& what, float x, float y, float size)
{
    return {.what = what, .x = x, .y = y, .size = size, .align = PrintAlign::Centre,
            .draw = ListRuledCaption<TiryoboIn>};
}

QString tiryoboCalf(const TiryoboIn& in)
{
    const QStringList& d = in.printData;
    QString calf = QStringLiteral("子牛の状況　") + d.value(2) + QStringLiteral("    ") + d.value(5);
    // The second calf and its caption appear only when field 9 is filled.
    if (!d.value(9).isEmpty())
        calf += QStringLiteral("      双子  ") + d.value(9);
    return calf;
}

// A text of the first page from the book's data, centred by its bytes or from x.
PrintRow<TiryoboIn> tiryoboValue(const QString& what, PrintRow<TiryoboIn>::Text text, float x, float y, float size,
                                 PrintAlign align = PrintAlign::Centre)
{
    return {.what = what, .text = text, .x = x, .y = y, .size = size, .align = align};
}

// Texts of the first page above and in the grid's heading. The captions from the rumen to the
// treatment cell have no value rows, so those cells stay empty on paper. The value under the
// individual number's caption is left to meigou(), because it may need two lines.
const PrintRowTable<TiryoboIn>& firstRows()
{
    static const PrintRowTable<TiryoboIn> table = {
        tiryoboCaption("日付", 18.5f, 73, 9),
        tiryoboCaption("現症及び経過", 52, 73, 9),
        tiryoboCaption("処置・その他", 103, 73, 9),
        tiryoboCaption("子宮状況・PLテスター", 154, 73, 9),
        tiryoboCaption("家畜治療簿", 92, 16, 16),
        tiryoboCaption("NO.", 147, 17, 10),
        {.what = "事業所", .x = 14, .y = 23, .size = 9, .draw = ListRuledCaption<TiryoboIn>},
        tiryoboValue("事業所の形態", [](const TiryoboIn& in) { return in.companyForm; }, 14, 29, 9, PrintAlign::Left),
        tiryoboValue("事業所名", [](const TiryoboIn& in) { return in.companyName; }, 30, 28, 13, PrintAlign::Left),
        tiryoboCaption("生 年 月 日", 77, 22, 9),
        tiryoboCaption("共済責任開始日", 117, 22, 9),
        tiryoboCaption("個体番号", 155, 22, 9),
        tiryoboValue("生年月日", [](const TiryoboIn& in) { return in.kotaiData.value(1); }, 77, 28, 11),
        tiryoboValue("分娩", [](const TiryoboIn& in) { return calvingLine(in.printData); }, 20, 37, 12, PrintAlign::Left),
        tiryoboValue("初乳比重",
                     [](const TiryoboIn& in) { return QStringLiteral("初乳比重　") + in.printData.value(6) + QStringLiteral("  ランク"); },
                     20, 45, 12, PrintAlign::Left),
        tiryoboValue("子牛の状況", tiryoboCalf, 92, 45, 12, PrintAlign::Left),
        tiryoboCaption("分娩日", 24.5f, 53, 9),
        tiryoboCaption("体温", 43, 53, 9),
        tiryoboCaption("元気", 55, 53, 9),
        tiryoboCaption("食欲", 67, 53, 9),
        tiryoboCaption("1胃", 79, 53, 9),
        tiryoboCaption("乳房炎", 91.5f, 53, 9),
        tiryoboCaption("胎盤排出　他", 121.5f, 53, 9),
        tiryoboCaption("処置", 155, 53, 9),
        tiryoboValue("分娩日", [](const TiryoboIn& in) { return in.printData.value(0); }, 24.5f, 61.5f, 10),
        tiryoboValue("体温", [](const TiryoboIn& in) { return in.kotaiData.value(2); }, 43, 61.5f, 10),
        tiryoboValue("元気", [](const TiryoboIn& in) { return in.printData.value(3); }, 55, 61.5f, 10),
        tiryoboValue("食欲", [](const TiryoboIn& in) { return in.printData.value(4); }, 67, 61.5f, 10),
    };
    return table;
}

// The same four captions as on the first page, at y 23 instead of 73 because this grid's box
// begins at 20 instead of 70.
const PrintRowTable<TiryoboIn>& nextRows()
{
    static const PrintRowTable<TiryoboIn> table = {
        tiryoboCaption("日付", 18.5f, 23, 9),
        tiryoboCaption("現症及び経過", 51, 23, 9),
        tiryoboCaption("処置・その他", 103, 23, 9),
        tiryoboCaption("子宮状況・PLテスター", 154, 23, 9),
    };
    return table;
}

// One print job: the page state and the pictures that could not be printed.
class Job
{
public:
    // Both arguments are kept as references, so the device and the input must outlive the job.
    Job(PrintDevice& device, const TiryoboPrint::Input& in) : device(device), in(in) {}

    void run();
    QStringList missing;

private:
    void frame();
    void calvingState(ListPrintRule& rule);
    void meigou(ListPrintRule& rule);
    void printRow(const TiryoboRow& row, double t);
    void printPictures(const QStringList& parts, double t);
    void cellText(const QString& text, double x, double t, int size, int width, std::pair<float, float> column);
    void picture(const QString& part, double x, double t);

    PrintDevice& device;
    const TiryoboPrint::Input& in;
    // Rows printed on the current page; blank rows do not count.
    int counter = 0;
    int header = FirstHeader;
    // False until the first page has its frame; frame() chooses the form by it.
    bool firstDone = false;
};

void Job::run()
{
    device.setPaper(PrintDevice::Paper::JisB5, PrintDevice::Orientation::Portrait);
    for (const TiryoboRow& row : in.rows) {
        // The end row closes the printout: neither it nor any row after it is printed.
        if (row.isEnd())
            break;
        if (row.isBlank())
            continue;
        // The third filled row of the first page starts at 20 + 57 + 2 x 15 = 107, the first row
        // of a later page at 27.
        printRow(row, OriginY + header + RowHeight * counter);
        if (++counter == TiryoboPrint::RowsPerPage) {
            // The frame has to be drawn before firstDone changes and before newPage(): the flag
            // still describes the page being closed, so setting it earlier would put the later
            // form on the first page.
            frame();
            firstDone = true;
            counter = 0;
            header = NextHeader;
            device.newPage();
        }
    }
    // Closes the page still open. A book with no printable row gets the first page's form all the
    // same.
    frame();
}

void Job::frame()
{
    for (const Rule& rule : firstDone ? nextRules() : firstRules()) {
        device.setLineWidth(rule.width);
        // The shift is taken off before scaling: the corner at 12, 20 is drawn at 8.5 x 56.7 and
        // 18 x 56.7. The texts below are handed over in unshifted millimetres.
        device.drawLine((rule.x1 - ShiftX) * K, (rule.y1 - ShiftY) * K, (rule.x2 - ShiftX) * K, (rule.y2 - ShiftY) * K);
    }
    ListPrintRule book = ListPrintRule::book(device);
    PrintRowProc(device, ListRuledRows(firstDone ? nextRows() : firstRows(), book), in);
    // The calving situation and the animal's name belong to the first page's upper boxes, which
    // later pages lack.
    if (firstDone)
        return;
    ListPrintRule rule(device, ListPrintRule::TextY::Middle);
    calvingState(rule);
    meigou(rule);
}

// The calving situation and its remark at their point in the blank the calving line's
// parentheses leave, a field gap from the words on either side: smaller where they would reach
// the closing parenthesis, cut and named at the floor.
void Job::calvingState(ListPrintRule& rule)
{
    const QStringList& d = in.printData;
    const QString state = d.value(8).isEmpty() ? d.value(7) : d.value(7) + TwoBlanks + d.value(8);
    // The text, size 12, left alignment and x 20 repeat the calving row of firstRows(); the blank
    // is measured on that line, so a change there has to be made here too. When no blank is found,
    // the situation is not printed.
    const auto blank = rule.blankBefore(calvingLine(d), 12, MojiFont::Mincho, PrintAlign::Left, 20, QStringLiteral("）"));
    if (blank)
        MojiFitProc(rule.device(), state,
                    {.size = 11, .font = MojiFont::Mincho, .x = 80, .y = 37, .align = PrintAlign::Left},
                    MojiFit::ruledBlank(rule, {blank->first + ListPrintRule::FieldGap,
                                               blank->second - ListPrintRule::FieldGap}));
}

// The animal's "name:individual number" in the cell under "個体番号", centred: on one line where
// it fits whole at the floor or larger; otherwise the name with its ":" on an upper line (fitted,
// cut and named at the floor) and the number whole on a lower one, or left out and named.
void Job::meigou(ListPrintRule& rule)
{
    // These are the vertical rule at 137 and the right edge at 172 from firstRules(), a cell 35 mm
    // wide before the margins come off.
    constexpr float Left = 137;
    constexpr float Right = 172;
    const QString text = in.kotaiData.value(0);
    const QStringList parts = SindansyoText::meigouParts(text);
    const float room = Right - Left - 2 * ListPrintRule::Margin;
    // Without a number there is nothing to put on a second line, so the text stays on one line
    // however wide it is.
    if (parts.at(1).isEmpty()
        || rule.widthMm(text, ListPrintRule::FloorSize, MojiFont::MinchoFace) <= room) {
        MojiFitProc(device, text,
                    {.size = 11, .font = MojiFont::Mincho, .x = 155, .y = 28, .align = PrintAlign::Centre},
                    MojiFit::ruledBetween(rule, {Left, Right}));
        return;
    }
    // The two lines lie half a pitch above and below 28, at 26.1 and 29.9, so the pair is centred
    // where the single line would be.
    MojiFitProc(device, parts.at(0) + QLatin1Char(':'),
                {.size = 10, .font = MojiFont::Mincho, .x = 155, .y = 28 - BookWrapPitch / 2, .align = PrintAlign::Centre},
                MojiFit::ruledBetween(rule, {Left, Right}));
    MojiFitProc(device, parts.at(1),
                {.size = 10, .font = MojiFont::Mincho, .x = 155, .y = 28 + BookWrapPitch / 2, .align = PrintAlign::Centre},
                MojiFit::ruledWhole(rule, {Left, Right}).named(QStringLiteral("個体番号")));
}

// Fills one grid row whose text origin is t: the date, the symptoms, the treatment, and then the
// last column, which pictures, PL test marks and uterine findings share. These three are tested
// independently of one another, so more than one can print in the same cell.
void Job::printRow(const TiryoboRow& row, double t)
{
    // The date centred in its column, kept off the column's rules (a date of wide digits reached
    // the rule at 25 mm).
    ListPrintRule dateRule(device, ListPrintRule::TextY::Middle);
    MojiFitProc(device, row.at(TiryoboRow::Hiduke),
                {.size = 9, .font = MojiFont::Mincho, .x = 19, .y = float(t + 7.5), .align = PrintAlign::Centre},
                MojiFit::ruledBetween(dateRule, {12, 25}));
    cellText(TiryoboPrint::gensyoText(row), 26, t, 9, 18, {25, 78});
    cellText(TiryoboPrint::syochiText(row), 79, t, 9, 18, {78, 131});
    const QStringList parts = row.at(TiryoboRow::Pict2).split(QLatin1Char(':'));
    // An empty cell splits into one part and prints nothing. Exactly five parts are required
    // because printPictures() reads indexes 0 to 4 without checking.
    if (parts.size() == 5)
        printPictures(parts, t);
    // The result also appears as plain text in the treatment column, since syochiText() takes the
    // category and contents of every row.
    if (row.at(TiryoboRow::Bunrui) == QStringLiteral("PLテスト結果")) {
        float x = 132;
        float y = float(t - 1);
        MarkPrintProc(device, row.at(TiryoboRow::Naiyo), x, y);
    }
    if (!row.at(TiryoboRow::Syoken).isEmpty())
        cellText(row.at(TiryoboRow::Syoken), 132, t, 8, 15, {131, 172});
}

// A wrapped text of a row's column (TiryoboWrapProc's lines from t + 2) kept inside the cell
// between the column's rules and the row's: where its lines would reach past them, wrapped by
// their measured width at the largest size that fits the cell, cut at the smallest.
void Job::cellText(const QString& text, double x, double t, int size, int width, std::pair<float, float> column)
{
    ListPrintRule rule(device, ListPrintRule::TextY::Middle);
    // A row's t lies 1 mm below its upper rule. With t 77 the cell is 76 to 91, exactly the rules
    // drawn by firstRules(), and the text starts at 79.
    const float top = float(t) - 1;
    const MojiBox cell{column.first, column.second, top, top + float(RowHeight)};
    MojiFitProc(device, text,
                {.size = float(size), .font = MojiFont::Mincho, .x = float(x), .y = float(t + 2), .align = PrintAlign::Left},
                MojiFit::ruledWrappedIn(rule, cell, width, float(BookWrapPitch)));
}

void Job::printPictures(const QStringList& parts, double t)
{
    // The parts are stored as two picture numbers, then the left text, the findings and the right
    // text, so the table below takes index 3 for the findings between 2 and 4.
    picture(parts.at(0), 129, t);
    picture(parts.at(1), 147, t);
    // The texts beside the uterus pictures, their line's middle a millimetre below the row's top.
    static const PrintRowTable<QStringList> texts = {
        {.what = "所見", .text = [](const QStringList& p) { return p.at(3); }, .x = 132, .y = 1, .size = 9},
        {.what = "左", .text = [](const QStringList& p) { return p.at(2); }, .x = 152, .y = 1, .size = 9,
         .align = PrintAlign::Centre},
        {.what = "右", .text = [](const QStringList& p) { return p.at(4); }, .x = 169, .y = 1, .size = 9,
         .align = PrintAlign::Right},
    };
    ListPrintRule book = ListPrintRule::book(device);
    // The table's y of 1 is relative to the row; t is added on printing, which gives 78 for a row
    // at 77.
    PrintRowProc(device, ListRuledRows(texts, book), parts, 0, float(t));
}

void Job::picture(const QString& part, double x, double t)
{
    // An empty part, a zero or a negative number means no picture and is not reported.
    const int n = int(TensuText::value(part));
    if (n < 1)
        return;
    // Picture numbers count from 1 and file names from 0, so number 5 is reported as pict2_4.bmp.
    const QString name = QStringLiteral("pict2_%1.bmp").arg(n - 1);
    float y = float(t - 3);
    // A number above PictCount is reported without trying to print it. The list is searched last,
    // so each print is attempted and a name used in several rows is still listed once.
    if ((n > PictCount || !Pict2PrintProc(device, QString::number(n), float(x), y)) && !missing.contains(name))
        missing.append(name);
}
} // namespace

void TiryoboPrint::TiryoboMojiProc(PrintDevice& device, const QString& text, double x, double y, int size, PrintAlign align)
{
    ListPrintRule::book(device).bookText(text, size, align, x, y);
}

void TiryoboPrint::TiryoboWrapProc(PrintDevice& device, const QString& text, double x, double y0, int size, int width)
{
    // This test counts characters while the wrapping below counts bytes, so with a width of 18 a
    // text of 18 full-width characters stays on one line.
    if (text.size() <= width) {
        TiryoboMojiProc(device, text, x, y0, size, PrintAlign::Left);
        return;
    }
    const MojiMeasure rule = MojiMeasure::lines(width, MojiWrap::Bytes);
    const QStringList lines = MojiMeasureProc(device, text,
                                              {.size = float(size), .font = MojiFont::Mincho,
                                           .x = float(x), .y = float(y0), .align = PrintAlign::Left},
                                              rule).lines;
    const PrintWrap wrap(device);
    // Wrapped text starts 1 mm higher than a single line to gain room: with y0 79 the lines stand
    // at 78, 81.8 and 85.6.
    for (qsizetype j = 0; j < lines.size(); ++j)
        TiryoboMojiProc(device, lines.at(j), x, y0 - 1 + BookWrapPitch * double(j), size, PrintAlign::Left);
}

QString TiryoboPrint::gensyoText(const TiryoboRow& row)
{
    const QString& taion = row.at(TiryoboRow::Taion);
    // The blanks are added even when a part is empty, so a row without a temperature begins with
    // two blanks. A temperature of 39.5 starts the text as "T39.5".
    QString text = (taion.isEmpty() ? QString() : QStringLiteral("T") + taion) + TwoBlanks + row.at(TiryoboRow::Gensyo)
                   + TwoBlanks + row.at(TiryoboRow::Kanri);
    if (!row.at(TiryoboRow::Tane).isEmpty())
        text += TwoBlanks + QStringLiteral("種牛:") + row.at(TiryoboRow::Tane);
    return text;
}

QString TiryoboPrint::syochiText(const TiryoboRow& row)
{
    QString text = row.at(TiryoboRow::Bunrui) + TwoBlanks + row.at(TiryoboRow::Naiyo) + TwoBlanks
                   + row.at(TiryoboRow::Kikaku);
    // The colon belongs to the quantity and is left out with it, whereas the blanks before the
    // last part are added in any case.
    if (!row.at(TiryoboRow::Suryo).isEmpty())
        text += TwoBlanks + QLatin1Char(':') + row.at(TiryoboRow::Suryo);
    return text + TwoBlanks + row.at(TiryoboRow::SyochiGai);
}

QStringList TiryoboPrint::TiryoboPrintProc(PrintDevice& device, const Input& input)
{
    Job job(device, input);
    job.run();
    // The names are complete only after run() has gone through all pages; an empty list means no
    // picture was reported.
    return job.missing;
}
