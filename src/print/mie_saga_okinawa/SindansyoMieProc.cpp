/*
 * Prints one certificate on A4 or B4, placing texts and marks at fixed millimetre positions.
 * print() loads the episode, settles paper, edition, veterinarian and page count in one Mie, then
 * draws page by page: farmer, animal and episode on the first page, a block of visits on each, the
 * fee totals on the last. Plain texts come from MieItem tables run by printItems; what needs
 * measuring, wrapping or choosing has its own function. The Mie also carries the current page and
 * the last printed visit date, so visits have to be drawn in order.
 */
#include "SindansyoMieProc.h"

#include "SindansyoWakuMieProc.h"

#include "common/ByteLenProc.h"
#include "common/JikanText.h"
#include "common/KingakuFormatProc.h"
#include "common/MarkPrintProc.h"
#include "common/MojiPrintProc.h"
#include "common/NoukaFileSearch.h"
#include "common/PictPrintProc.h"
#include "common/PrintDevice.h"
#include "common/PrintPageModel.h"
#include "common/SharedState.h"
#include "common/SharedUtil.h"
#include "common/SindansyoEpisode.h"
#include "common/SindansyoPageCount.h"
#include "common/ValueReader.h"
#include "common/WrapPrintProc.h"
#include "print/common/ChoiceMark.h"
#include "print/common/PrintItem.h"
#include "print/common/SindansyoText.h"

#include <cmath>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;

constexpr int Mincho = 1;

// What the items of one certificate print from.
struct Mie
{
    Mie(const SindansyoPrintContext& context, const SindansyoEpisode& episode, const PrintJobEntry& job)
        : c(context), e(episode), entry(job)
    {
    }

    // Held by reference, so context, episode and job entry must outlive the Mie; in print() they
    // are its parameters and a local declared before it.
    const SindansyoPrintContext& c;
    const SindansyoEpisode& e;
    const PrintJobEntry& entry;
    bool a4 = false;
    bool newForm = false;       // the new edition of the B4 form
    DoctorInfoData doctor;      // the printed identity: the site's, else the registers'
    QString noukaAd;            // the farmer's address in the register
    QString hinsyuName;         // the breed chosen for A4
    int pages = 0;
    int page = 0;
    QString lastDate;           // the visit date printed last

    QString cell(int row, int f) const { return e.cell(row, f); }
    bool site(const char* column) const { return c.Site.has(QString::fromLatin1(column)); }
    // The SiteMieVetA farmer table: what it prints for the chart's farmer code in column.
    std::optional<QString> farmerTable(const char* column) const
    {
        // No value, as opposed to an empty text, is what lets the callers' value_or fall back to
        // the register or the chart.
        if (!site("SiteMieVetA"))
            return std::nullopt;
        return c.Site.partner(QString::fromLatin1(column), e.nouka(3));
    }
};

// A place of an item on one paper: x, y (mm on the paper), size and alignment; size 0 when the
// item is not printed on that paper.
struct Place
{
    float x = 0;
    float y = 0;
    float size = 0;
    int align = Left;
};

// One item of the Mie form: {item, source, B4 place, A4 place, new-edition B4 x, condition}.
struct MieItem
{
    using Text = QString (*)(const Mie&);
    using Condition = bool (*)(const Mie&);

    QString item;
    Text source = nullptr;
    Place b4;
    Place a4;
    // Only x moves on the new edition; y, size and alignment stay those of b4. The birth year, for
    // instance, goes from 113 to 118.5 at the same height of 62.
    float b4NewX = 0;          // the x on the new edition of the B4 form (0: as the old one)
    Condition condition = nullptr;
};

// Picks each row's place by paper and skips the row when that place has size 0 or its condition
// fails. The condition is asked before source runs, so a source may count on what its condition
// has checked. The animal name, with {} as its A4 place, is thus left out on A4.
void printItems(PrintDevice& device, const QList<MieItem>& table, const Mie& m)
{
    for (const MieItem& row : table) {
        Place at = m.a4 ? row.a4 : row.b4;
        if (at.size == 0 || (row.condition && !row.condition(m)))
            continue;
        // The place is a copy, so the shift leaves the static table as it was for the next
        // certificate, which may use another edition.
        if (!m.a4 && m.newForm && row.b4NewX != 0)
            at.x = row.b4NewX;
        MojiPrintProc(device, row.source(m), at.size, Mincho, at.x, at.y, at.align, 0);
    }
}

QStringList dateParts(const QString& date)
{
    // An empty date still splits into one empty part, so callers test the number of parts rather
    // than emptiness; "5.6.12" gives "5", "6" and "12".
    return date.split(QLatin1Char('.'));
}

// --- Every page: the veterinarian and the chart date ---------------------------------------

QString hidukePart(const Mie& m, int part)
{
    // value() gives an empty text for a part that is not there. Only part 0, the year, goes
    // through withoutEra.
    const QString text = dateParts(m.c.PrintHiduke).value(part);
    return part == 0 ? SindansyoText::withoutEra(text) : SharedUtil::Trim(text);
}

bool hidukeSplits(const Mie& m)
{
    // All three parts or none: a chart date that does not split into exactly three leaves year,
    // month and day blank together.
    return dateParts(m.c.PrintHiduke).size() == 3;
}

const QList<MieItem>& everyPageItems()
{
    // Built once and reused for each certificate. That works because the lambdas capture nothing
    // and read the Mie they are handed; a capturing lambda would not convert to the plain function
    // pointers of MieItem either.
    static const QList<MieItem> table = {
        {"vet number", [](const Mie& m) { return m.doctor.DoctorCode; }, {114, 325, 12}, {52, 260.5f, 11}, 0,
         [](const Mie& m) {
             // Two things hold the number back: DocCh being other than 0, or a code that is the
             // literal word "Doctor".
             return m.c.ch(QStringLiteral("DocCh")) == 0 && m.doctor.DoctorCode != QLatin1String("Doctor");
         }},
        {"vet name", [](const Mie& m) { return m.doctor.DoctorName; }, {79, 317, 12}, {62, 252.5f, 11}, 0,
         [](const Mie& m) { return !m.doctor.DoctorAd.isEmpty(); }},
        {"vet address", [](const Mie& m) { return m.doctor.DoctorAd; }, {55, 312, 10}, {46, 247.5f, 9}},
        {"chart year", [](const Mie& m) { return hidukePart(m, 0); }, {63, 307, 10}, {50, 242, 9}, 0, hidukeSplits},
        {"chart month", [](const Mie& m) { return hidukePart(m, 1); }, {79, 307, 10}, {59, 242, 9}, 0, hidukeSplits},
        {"chart day", [](const Mie& m) { return hidukePart(m, 2); }, {92, 307, 10}, {68.5f, 242, 9}, 0, hidukeSplits},
    };
    return table;
}

// --- The first page: farmer and animal -------------------------------------------------------

// The farmer's name; on A4 a long name is printed smaller (the chart's name measured).
void printFarmerName(PrintDevice& device, const Mie& m)
{
    const QString chartName = m.e.nouka(2);
    const QString name = m.farmerTable("CodeNameHenkan").value_or(chartName);
    if (!m.a4) {
        MojiPrintProc(device, name, 11, Mincho, 169, 55.5f, Left, 0);
        return;
    }
    float x = 139.5f;
    float size = 10.5f;
    // The later test overrides the earlier: 21 to 23 characters print at 8, while 24 or more print
    // at 6.5 and start 1.5 mm further left. A name of 20 keeps 10.5.
    if (chartName.size() > 20)
        size = 8;
    if (chartName.size() > 23) {
        x = 138;
        size = 6.5f;
    }
    // Comes last so that it replaces whatever size the length gave; x is kept, so a name of 24
    // characters prints at 9 from 138.
    if (m.site("SiteMieVetB"))
        size = 9;
    MojiPrintProc(device, name, size, Mincho, x, 41, Left, 0);
}

QString birthPart(const Mie& m, int part)
{
    return SharedUtil::Trim(dateParts(m.e.kotai(4)).value(part));
}

bool birthSplits(const Mie& m)
{
    return dateParts(m.e.kotai(4)).size() == 3;
}

const QList<MieItem>& animalItems()
{
    // The two features rows exclude each other: on A4 with SiteMieVetB the first is barred by its
    // condition and the second prints at 162, 47 in place of 167, 60. On B4 the second has no
    // place, so the first prints whatever the site.
    static const QList<MieItem> table = {
        {"farmer address",
         [](const Mie& m) {
             // Three sources in order: the site's farmer table, the register's address, then the
             // chart's own when the register gave none.
             return m.farmerTable("CodeAddressHenkan").value_or(m.noukaAd.isEmpty() ? m.e.nouka(4) : m.noukaAd);
         },
         {169, 48.5f, 10}, {138, 34.3f, 9}},
        {"year", [](const Mie& m) { return SharedUtil::Trim(m.c.NenDo); }, {80, 47.5f, 12}, {}},
        {"farmer code", [](const Mie& m) { return m.farmerTable("CodeHenkan").value_or(m.e.nouka(3)); },
         {55, 55.5f, 11}, {47, 37.5f, 11}},
        {"ear tag", [](const Mie& m) { return m.e.kotai(10); }, {179, 81, 12}, {144, 60, 12}, 0,
         [](const Mie& m) { return SindansyoText::mimibanPrinted(m.entry.karteFile, m.e.kotai(10)); }},
        {"birth year", [](const Mie& m) { return birthPart(m, 0); }, {113, 62, 10}, {99, 47, 8.5f}, 118.5f, birthSplits},
        {"birth month", [](const Mie& m) { return birthPart(m, 1); }, {127, 62, 10}, {110, 47, 8.5f}, 131, birthSplits},
        {"birth day", [](const Mie& m) { return birthPart(m, 2); }, {138, 62, 10}, {118, 47, 8.5f}, 141, birthSplits},
        {"breed", [](const Mie& m) { return m.hinsyuName; }, {}, {105, 53.5f, 9.5f}},
        {"animal name", [](const Mie& m) { return SindansyoText::meigouParts(m.e.kotai(6)).at(0); }, {111, 70, 10},
         {}, 121},
        {"individual number", [](const Mie& m) { return SindansyoText::meigouParts(m.e.kotai(6)).at(1); },
         {109, 52, 12}, {167, 53.5f, 10}},
        {"coat colour", [](const Mie& m) { return m.e.kotai(11); }, {179, 70, 12}, {157, 47, 12}},
        {"features", [](const Mie& m) { return m.e.kotai(12); }, {199, 81, 12}, {167, 60, 12}, 0,
         [](const Mie& m) { return !(m.a4 && m.site("SiteMieVetB")); }},
        {"features, SiteMieVetB", [](const Mie& m) { return m.e.kotai(12); }, {}, {162, 47, 12}, 0,
         [](const Mie& m) { return m.site("SiteMieVetB"); }},
    };
    return table;
}

const QList<ChoiceMark> SeibetuMarksB4 = {
    {QStringLiteral("雌"), 86.5f, 63.5f}, {QStringLiteral("雄"), 91.5f, 63.5f}, {QStringLiteral("去"), 88.5f, 71}};
const QList<ChoiceMark> SeibetuMarksA4 = {
    {QStringLiteral("雌"), 79.5f, 49}, {QStringLiteral("雄"), 84, 49}, {QStringLiteral("去"), 82, 53.5f}};

// The species columns of the B4 form: {class, column on the old edition, on the new}; -1 where
// the edition does not list the class.
const struct { QString tikushu; int oldColumn, newColumn; } TikushuColumns[] = {
    {QStringLiteral("成乳牛"), 0, 0},   {QStringLiteral("育成乳牛"), 1, 1}, {QStringLiteral("乳用子牛"), 2, 2},
    {QStringLiteral("乳用胎児"), -1, 3}, {QStringLiteral("肥育成牛"), 3, 4}, {QStringLiteral("肥育子牛"), 4, 5},
    {QStringLiteral("他肉成牛"), 5, 6}, {QStringLiteral("他肉子牛"), 6, 7}, {QStringLiteral("他肉胎児"), 7, 8},
    {QStringLiteral("種豚"), 8, 9},
};

void printTikushuMarks(PrintDevice& device, const Mie& m)
{
    const QString tikushu = m.e.kotai(1);
    if (m.a4) {
        // A4 marks two separate choices, dairy or not and 成乳牛 or not, so it gets two marks where
        // B4 gets one at most. 育成乳牛 is marked at 97.5 and 63.5, 肥育成牛 at 107.5 and 63.5.
        const bool seinyu = tikushu == QStringLiteral("成乳牛");
        const bool dairy = seinyu || tikushu == QStringLiteral("育成乳牛") || tikushu == QStringLiteral("乳用子牛");
        MojiPrintProc(device, QString(), 10, Mincho, dairy ? 97.5f : 107.5f, 37.5f, Left, 2);
        MojiPrintProc(device, QString(), 10, Mincho, seinyu ? 51 : 63.5f, 50.5f, Left, 2);
        return;
    }
    for (const auto& row : TikushuColumns) {
        // The editions number their columns differently because the new one adds 乳用胎児 as column 3.
        // 肥育成牛 is column 3 on the old form, x = 29 + 6.7 × 3 = 49.1, and column 4 on the new, x =
        // 55.8. A class with -1 or not in the table gets no mark.
        const int column = m.newForm ? row.newColumn : row.oldColumn;
        if (row.tikushu == tikushu && column >= 0)
            MojiPrintProc(device, QString(), 10, Mincho, 29 + 6.7f * float(column), 61.5f, Left, 1);
    }
}

void printAnimal(PrintDevice& device, const Mie& m)
{
    printFarmerName(device, m);
    printItems(device, animalItems(), m);
    ChoiceMark::print(device, m.e.kotai(5), m.a4 ? SeibetuMarksA4 : SeibetuMarksB4, !m.a4 && m.newForm ? 13 : 0);
    printTikushuMarks(device, m);
}

// --- The first page: the episode -----------------------------------------------------------

const QList<ChoiceMark> TenkiMarksB4 = {
    {QStringLiteral("治癒"), 84.5f, 100}, {QStringLiteral("中止"), 89.5f, 100}, {QStringLiteral("死亡"), 94.5f, 100},
    {QStringLiteral("廃用"), 99.5f, 100}, {QStringLiteral("法令殺"), 104.5f, 100}};
const QList<ChoiceMark> TenkiMarksA4 = {
    {QStringLiteral("治癒"), 71, 73.5f}, {QStringLiteral("中止"), 75, 73.5f}, {QStringLiteral("死亡"), 78.8f, 73.5f},
    {QStringLiteral("廃用"), 82.2f, 73.5f}, {QStringLiteral("法令殺"), 86.2f, 73.5f}};
const QList<ChoiceMark> HokenMarksA4 = {{QStringLiteral("包"), 24, 50.5f, 2}, {QStringLiteral("個"), 31, 50.5f, 2}};

QString kaisu(const Mie& m)
{
    // The count held in the context replaces the chart's only when KaiCh is 1 and that count is
    // filled in; KaiCh at 1 with an empty count still prints the chart's.
    if (m.c.ch(QStringLiteral("KaiCh")) == 1 && !m.c.SinryoKaiChGd.isEmpty())
        return m.c.SinryoKaiChGd;
    return m.cell(0, 9);
}

// Disease names: a name longer than the line width starts at its long place and wraps; on A4 the
// size drops to 6 with a long name and stays there for the next name.
void printByoNames(PrintDevice& device, const Mie& m)
{
    const struct { QString name; Place b4Short, b4Long, a4Short, a4Long; } rows[] = {
        {m.cell(0, 2), {23.5f, 90}, {22.5f, 88.5f}, {20, 71}, {23.5f, 69}},
        {m.cell(1, 2), {23.5f, 102.5f}, {22.5f, 101}, {20, 78.5f}, {23.5f, 76.5f}},
    };
    const int width = m.a4 ? 8 : 12;
    float size = m.a4 ? 8 : 8.5f;
    for (const auto& row : rows) {
        if (row.name.isEmpty())
            continue;
        // Counts characters, and a name exactly as long as the width is still short. On A4 nine
        // characters are the first long name, placed at 23.5, 69 for disease 1; on B4 it takes
        // thirteen.
        const bool isLong = row.name.size() > width;
        if (m.a4 && isLong)
            size = 6;
        const Place at = m.a4 ? (isLong ? row.a4Long : row.a4Short) : (isLong ? row.b4Long : row.b4Short);
        WrapPrintProc(device, row.name, size, Mincho, Left, at.x, at.y, width, 2.7f);
    }
}

// The disease-1 code: the class circled among 1 to 19, then the two sub-codes.
void printByoCode(PrintDevice& device, const Mie& m)
{
    const QString code = m.cell(0, 3);
    const QStringList parts = code.split(QLatin1Char('-'));
    // Needs three parts with a filled first one, otherwise neither the circle nor the sub-codes
    // are printed. split keeps empty parts, so "5--" still counts as three.
    if (code.isEmpty() || code.startsWith(QLatin1Char('-')) || parts.size() != 3)
        return;
    const double v = ValueReader::leadingNumber(parts.at(0));
    if (!(v > 0))
        return;
    const float size = m.a4 ? 10 : 11;
    const int align = m.a4 ? Centre : Left;
    const float pitch = m.a4 ? 7.5f : 9.2f;
    const float x0 = m.a4 ? 100 : 122;
    // The classes stand in two rows, 1 to 10 above and 11 to 19 below, each starting again at x0.
    // Class 13 lies two steps into the lower row: 100 + 7.5 × 2 = 115 on A4, 122 + 9.2 × 2 = 140.4
    // on B4. A number above 19 gets no circle, but its sub-codes are still printed below.
    if (v >= 1 && v <= 10)
        MojiPrintProc(device, QString(), size, Mincho, x0 + pitch * float(v - 1), m.a4 ? 84.5f : 108, align, 1);
    else if (v >= 11 && v <= 19)
        MojiPrintProc(device, QString(), size, Mincho, x0 + pitch * float(v - 11), m.a4 ? 90.5f : 115.5f, align, 1);
    const QString last = SharedUtil::Trim(parts.at(2));
    const float y = m.a4 ? 87.5f : 112;
    MojiPrintProc(device, SharedUtil::Trim(parts.at(1)), size, Mincho, m.a4 ? 178 : 214.5f, y, align, 0);
    // Only the last sub-code turns "0" into "-"; the middle one is printed as it stands.
    MojiPrintProc(device, last == QLatin1String("0") ? QStringLiteral("-") : last, size, Mincho, m.a4 ? 191 : 228, y,
                  align, 0);
}

// Onset, first-examination, last-examination and outcome dates, year, month and day apart.
void printByoDates(PrintDevice& device, const Mie& m)
{
    // An onset date that begins with "." , that is, with no year, suppresses all four dates and
    // not just its own.
    if (m.cell(0, 4).startsWith(QLatin1Char('.')))
        return;
    const float xsB4[4][3] = {{119, 127, 134}, {151.5f, 159.5f, 166.5f}, {183, 191, 198}, {214, 222, 229}};
    const float xsA4[4][3] = {{100, 105.5f, 111.5f}, {128, 134, 139.5f}, {154, 160, 166}, {182, 188, 193.8f}};
    for (int d = 0; d < 4; ++d) {
        // The outcome date is the fourth, and it is left out while the outcome is still "未"; the
        // other three are printed regardless.
        if (d == 3 && m.cell(0, 8) == QStringLiteral("未"))
            continue;
        const QStringList parts = dateParts(m.cell(0, 4 + d));
        // B4 wants a complete date, while A4 prints the parts there are: "5.6" gives 5 and 6 on A4
        // and nothing on B4. The bound on parts.size() in the loop below is what keeps the A4 case
        // within the list.
        if (!m.a4 && parts.size() != 3)
            continue;
        for (int i = 0; i < 3 && i < parts.size(); ++i) {
            if (m.a4)
                MojiPrintProc(device, parts.at(i), 9, Mincho, xsA4[d][i], 70, Centre, 0);
            else
                MojiPrintProc(device, SharedUtil::Trim(parts.at(i)), 10, Mincho, xsB4[d][i], 90, Left, 0);
        }
    }
}

// The owner's report and the cause; on A4 the cause follows the report's lines.
void printRinkokuGenin(PrintDevice& device, const Mie& m)
{
    const QString report = m.cell(2, 2);
    const QString cause = m.cell(2, 5);
    const float x = m.a4 ? 40 : 32;
    const float size = m.a4 ? 8.2f : 9;
    const int width = m.a4 ? 19 : 22;
    const float pitch = m.a4 ? 2.6f : 3;
    int n = 0;
    if (!report.isEmpty())
        n = WrapPrintProc(device, report, size, Mincho, Left, x, m.a4 ? 84 : 110, width, pitch);
    // On A4 the start depends on the lines the report took: after three it is 84 + 3 × 2.6 + 1.3 =
    // 93.1, and without a report n stays 0 and it is 85.3. On B4 the cause has its own fixed place
    // at 118.
    if (!cause.isEmpty())
        WrapPrintProc(device, cause, size, Mincho, Left, x, m.a4 ? 84 + float(n) * 2.6f + 1.3f : 118, width, pitch);
}

void printBunben(PrintDevice& device, const Mie& m)
{
    const QStringList parts = dateParts(m.cell(1, 12));
    // Incomplete dates are dropped whole on both papers, unlike printByoDates, which prints
    // partial ones on A4.
    if (parts.size() != 3)
        return;
    const float xs[] = {m.a4 ? 112.0f : 133.0f, m.a4 ? 122.0f : 144.0f, m.a4 ? 132.0f : 154.0f};
    for (int i = 0; i < 3; ++i) {
        const QString part = SharedUtil::Trim(parts.at(i));
        // The year alone loses its era here; month and day are only trimmed.
        MojiPrintProc(device, i == 0 ? SindansyoText::withoutEra(part) : part, m.a4 ? 8.5f : 9, Mincho, xs[i],
                      m.a4 ? 95.8f : 121.2f, m.a4 ? Centre : Left, 0);
    }
}

void printEpisode(PrintDevice& device, const Mie& m)
{
    ChoiceMark::print(device, m.cell(0, 8), m.a4 ? TenkiMarksA4 : TenkiMarksB4);
    if (m.a4)
        ChoiceMark::print(device, SharedUtil::Trim(m.e.kotai(8)), HokenMarksA4);
    if (m.a4)
        MojiPrintProc(device, kaisu(m), 12, Mincho, 54, 70, Centre, 0);
    else
        MojiPrintProc(device, kaisu(m), 13, Mincho, 64, 90.5f, Left, 0);
    printByoNames(device, m);
    printByoCode(device, m);
    printByoDates(device, m);
    printRinkokuGenin(device, m);
    printBunben(device, m);
    // Looked up by NoukaTiku and NoukaName, whereas print() finds the address by the farmer's
    // code, so the two can come from different register rows.
    const QString kumiai =
        NoukaFileSearch::read().byTikuName(m.c.CurrentNouka.NoukaTiku, m.c.CurrentNouka.NoukaName).value(5);
    if (m.a4)
        MojiPrintProc(device, kumiai, 11, Mincho, 27.5f, 37.5f, Centre, 0);
    else
        MojiPrintProc(device, kumiai, 12, Mincho, 28, 52, Left, 0);
}

// --- The last page: the fee totals ---------------------------------------------------------

const QList<MieItem>& totalItems()
{
    // All amounts are right-aligned, so x is the right edge and the last digits stay in line
    // whatever the length. The sources read fields 2 to 7 of block row 3 in the order of the rows
    // here.
    static const QList<MieItem> table = {
        {"drug-price total", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 2)); }, {194, 301.5f, 9.5f, Right},
         {162, 237, 9.5f, Right}},
        {"drug-price points", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 3)); }, {194, 308, 9.5f, Right},
         {162, 242, 9.5f, Right}},
        {"B points", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 4)); }, {214, 308, 9.5f, Right},
         {179, 242, 9.5f, Right}},
        {"A points", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 5)); }, {228, 308, 9.5f, Right},
         {192, 242, 9.5f, Right}},
        {"B total with drug points", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 6)); },
         {212.5f, 319, 9.5f, Right}, {179, 254.5f, 9.5f, Right}},
        {"A total with drug points", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 7)); },
         {227.5f, 319, 9.5f, Right}, {192, 254.5f, 9.5f, Right}},
    };
    return table;
}

// --- The visit rows --------------------------------------------------------------------------

const float RowTopB4[] = {134.5f, 165.2f, 195.8f, 221.5f, 247, 272.2f};
// The first two rows are taller than the rest, 24 mm against 20 here, which is what Visit::tall
// stands for. Both arrays hold six tops and are indexed by slot, so SinsatuPerPage must not go
// above six without more entries.
const float RowTopA4[] = {106, 130, 154, 174, 194, 214};

struct Visit
{
    const Mie& m;
    int row;        // block row of the visit's line 0
    float yr;       // top of its row on the paper
    bool tall;      // slots 0 and 1

    QString line(int k, int f) const { return m.cell(row + k, f); }
    // b4 or a4 by the paper.
    float by(float b4, float a4) const { return m.a4 ? a4 : b4; }
};

// The date, once per day: a visit on the date printed last prints none, across pages too.
void printVisitDate(PrintDevice& device, Mie& m, const Visit& v)
{
    const QString date = v.line(0, 2);
    const QStringList parts = dateParts(date);
    // Two parts are enough, since only month and day are printed: at(1) needs them, while value(2)
    // below leaves a missing day blank.
    if (parts.size() < 2 || date == m.lastDate)
        return;
    const float size = v.by(9, 8.5f);
    const int align = m.a4 ? Centre : Left;
    MojiPrintProc(device, SharedUtil::Trim(parts.at(1)), size, Mincho, v.by(15.5f, 14), v.yr + 6.5f, align, 0);
    const float dayY = m.a4 ? (v.tall ? 15 : 14) : (v.tall ? 25 : 20);
    MojiPrintProc(device, SharedUtil::Trim(parts.value(2)), size, Mincho, v.by(18, 17), v.yr + dayY, align, 0);
    // Set only after a date was really printed. A visit whose date does not split leaves it alone,
    // so a following visit on the earlier day still prints no date.
    m.lastDate = date;
}

void printVisitVitals(PrintDevice& device, const Visit& v)
{
    const QStringList texts = SindansyoText::vitalTexts(v.line(0, 3));
    const float xsB4[] = {24, 36, 46};
    const float xsA4[] = {19.5f, 31.5f, 41.5f};
    for (int i = 0; i < 3; ++i)
        MojiPrintProc(device, texts.at(i), v.by(10, 8.5f), Mincho, v.by(xsB4[i], xsA4[i]), v.yr + v.by(2.5f, 1.5f),
                      Left, 0);
}

void printVisitTimes(PrintDevice& device, const Visit& v)
{
    const QString start = v.line(0, 5);
    if (start.isEmpty())
        return;
    QString text = QStringLiteral("開始 ") + SindansyoMieProc::jikanText(start);
    // The end time is added only when it holds a colon, and a visit without a start time has
    // already returned, so an end time is not printed alone.
    if (v.line(0, 6).contains(QLatin1Char(':')))
        text += QStringLiteral(" 終了 ") + SindansyoMieProc::jikanText(v.line(0, 6));
    MojiPrintProc(device, text, v.by(8.5f, 7), Mincho, v.by(58, 19.5f), v.yr + v.by(2.5f, 4), Left, 0);
}

int pictNumber(const Visit& v)
{
    // Rounded, not cut off: a leading 2.5 becomes 3.
    return int(std::lround(ValueReader::leadingNumber(v.line(8, 2))));
}

void printVisitKeika(PrintDevice& device, const Visit& v)
{
    // A visit with a picture gets smaller text and a narrower wrap, 14 characters instead of 17 on
    // A4 and 16 instead of 19 on B4, which leaves room for the picture that printVisits places to
    // the right.
    const bool picture = ValueReader::leadingNumber(v.line(8, 2)) > 0;
    const QString text = SindansyoText::keikaText(v.m.e, v.row);
    if (text.isEmpty())
        return;
    if (v.m.a4)
        WrapPrintProc(device, text, picture ? 8 : 8.8f, Mincho, Left, 20, v.yr + 7.5f, picture ? 14 : 17,
                      picture ? 3.2f : 3);
    else
        WrapPrintProc(device, text, picture ? 9 : 10, Mincho, Left, 24, v.yr + 8, picture ? 16 : 19,
                      picture ? 3.2f : 4);
}

// The first house-call line: "同時診療", or the distance with its points.
void printVisitOusin(PrintDevice& device, const Visit& v)
{
    for (int k = 1; k <= 7; ++k) {
        // Only the first 往診 line counts: each path after this test returns, even when its content
        // cannot be printed.
        if (v.line(k, 3) != QStringLiteral("往診"))
            continue;
        const QString content = v.line(k, 4);
        const float y = v.yr + v.by(2.5f, 2);
        const float size = v.by(9, 8.5f);
        if (content == QStringLiteral("同時診療")) {
            MojiPrintProc(device, content, size, Mincho, v.by(126, 103), y, Right, 0);
            return;
        }
        // The distance is what stands before the "k": "5km" splits into "5" and "m", and 5 is
        // printed. A content without exactly one "k" prints neither distance nor points.
        const QStringList parts = content.split(QLatin1Char('k'));
        if (parts.size() != 2)
            return;
        MojiPrintProc(device, parts.at(0), size, Mincho, v.by(100, 81), y, Left, 0);
        MojiPrintProc(device, v.line(k, 8), 9.5f, Mincho, v.by(217, 179), y, Right, 0);
        MojiPrintProc(device, v.line(k, 9), 9.5f, Mincho, v.by(232, 192), y, Right, 0);
        return;
    }
}

void printTiryoContent(PrintDevice& device, const Visit& v, int k, float y)
{
    QString text = SharedUtil::Trim(v.line(k, 4));
    if (!v.line(k, 5).isEmpty())
        text += QStringLiteral("：") + SharedUtil::Trim(v.line(k, 5));
    if (!v.line(k, 6).isEmpty())
        text += QStringLiteral("×") + SharedUtil::Trim(v.line(k, 6));
    const float x = v.by(112, 92);
    // The limit is in ByteLenProc's units, while fitLines counts characters, so a text that
    // reaches 50 here may still come back as a single line.
    if (ByteLenProc(text) < 50) {
        MojiPrintProc(device, text, v.by(9, 8.5f), Mincho, x, y, Left, 0);
        return;
    }
    for (const SindansyoMieProc::FitLine& line : SindansyoMieProc::fitLines(text, v.m.a4 ? 20 : 25, v.by(5, 4)))
        MojiPrintProc(device, line.text, line.size, Mincho, x, y + line.dy, Left, 0);
}

void printVisitTiryo(PrintDevice& device, const Visit& v)
{
    const float pitch = v.by(5, 4);
    int n = 0;
    for (int k = 1; k <= 7; ++k) {
        const QString category = v.line(k, 3);
        // The test result is drawn as a mark at its own place in the row, lower in the tall slots,
        // and does not use up a treatment line, hence the continue before n is raised.
        if (category == QStringLiteral("PLテスト結果")) {
            float x = v.by(29, 26);
            float y = v.yr + (v.tall ? v.by(17, 20) : v.by(13, 16));
            MarkPrintProc(device, v.line(k, 4), x, y);
            continue;
        }
        // 往診 is skipped because printVisitOusin has its own place for it at the top of the row.
        if (category.isEmpty() || category == QStringLiteral("往診"))
            continue;
        // The height follows n, the lines printed so far, and not k, so skipped lines leave no
        // gap. In the first B4 slot the second printed line stands at 134.5 + 7.5 + 5 = 147,
        // whichever k it came from.
        const float y = v.yr + v.by(7.5f, 6) + pitch * float(n);
        const float size = v.by(9, 8.5f);
        // For 診療点数無 the category word alone is held back; amounts and content are printed as for
        // other lines.
        if (SharedUtil::Trim(category) != QStringLiteral("診療点数無"))
            MojiPrintProc(device, SharedUtil::Trim(category), size, Mincho, v.by(91, 73.5f), y, Left, 0);
        MojiPrintProc(device, KingakuFormatProc(v.line(k, 7)), 9, Mincho, v.by(194, 162), y, Right, 0);
        // Compared as text: exactly "0" leaves the column blank, while something like "0.0" would
        // be printed.
        if (v.line(k, 8) != QLatin1String("0"))
            MojiPrintProc(device, v.line(k, 8), 9, Mincho, v.by(217, 179), y, Right, 0);
        if (v.line(k, 9) != QLatin1String("0"))
            MojiPrintProc(device, v.line(k, 9), 9, Mincho, v.by(232, 192), y, Right, 0);
        printTiryoContent(device, v, k, y);
        ++n;
    }
}

void printVisits(PrintDevice& device, Mie& m)
{
    for (int slot = 0; slot < SindansyoMieProc::SinsatuPerPage; ++slot) {
        // j counts visits across pages and stops at 20, the number an episode is read for here.
        // With six to a page, the fourth page would end after its second slot, j = 19.
        const int j = SindansyoMieProc::SinsatuPerPage * m.page + slot;
        if (j >= 20)
            break;
        const Visit v{m, SindansyoEpisode::sinsatuRow(j), m.a4 ? RowTopA4[slot] : RowTopB4[slot], slot < 2};
        // This is the one call that gets the Mie itself to change, for lastDate; the others see it
        // as const through the Visit. Running the slots out of order would put the date on the
        // wrong visit of a day.
        printVisitDate(device, m, v);
        printVisitVitals(device, v);
        printVisitTimes(device, v);
        printVisitKeika(device, v);
        printVisitOusin(device, v);
        printVisitTiryo(device, v);
        float y = v.yr + (v.tall ? 12 : 7);
        PictPrintProc(device, pictNumber(v), v.by(69, 58), y);
    }
}

// The printed veterinarian: the identity of the site's row when it has one, else the registers'.
DoctorInfoData doctorOf(const SindansyoPrintContext& c)
{
    // The first of these columns found decides, and address, name and code are then taken as a
    // set: an empty one is not filled from DoctorInfo. An empty address also keeps the name off
    // the page, by the condition in everyPageItems.
    static const char* const sites[] = {"SiteMieVetA", "SiteMieVetB", "SiteMieVetC",
                                        "SiteMieVetD", "SiteMieVetE", "SiteMieVetF"};
    for (const char* site : sites) {
        if (c.Site.has(QString::fromLatin1(site)))
            return {c.Site.text(QStringLiteral("DoctorAd")), c.Site.text(QStringLiteral("DoctorName")),
                    c.Site.text(QStringLiteral("DoctorCode"))};
    }
    return c.DoctorInfo;
}

QString hinsyuNameOf(const SindansyoPrintContext& c)
{
    static const QString names[] = {QStringLiteral("ホルスタイン種"), QStringLiteral("ジャージー種"),
                                    QStringLiteral("黒毛和種"), QStringLiteral("交雑種")};
    // The index ties each HinsyuOp choice to its name, so names must keep the order of the
    // options. The first one at 1 wins, and none chosen gives an empty breed.
    for (int i = 0; i < 4; ++i) {
        if (c.ch(QStringLiteral("HinsyuOp"), i) == 1)
            return names[i];
    }
    return QString();
}

} // namespace

QString SindansyoMieProc::jikanText(const QString& time)
{
    return JikanText::printed(time);
}

QList<SindansyoMieProc::FitLine> SindansyoMieProc::fitLines(const QString& text, int width, float pitch)
{
    const qsizetype length = text.size();
    // Becomes the number of lines needed, length divided by width and rounded up, but at least 1
    // and at most 10. With width 25, 25 characters give 1, 26 give 2 and 60 give 3.
    int m = 1;
    for (int k = 1; k <= 9; ++k) {
        if (length > qsizetype(k) * width)
            ++m;
    }
    if (m == 1)
        return {{text, 0, 9}};
    // Text up to twice the width is not broken; it stays one line at the slightly smaller size.
    if (m == 2)
        return {{text, 0, 8.5f}};
    // From three lines on, the first is raised by 1.25 and each later one lies 0.4 of the pitch
    // lower. For 60 characters, width 25 and pitch 5, the pieces are 25, 25 and 10 characters at
    // -1.25, 2 and 4.
    QList<FitLine> lines{{text.left(width), -1.25f, 8.5f}};
    for (int i = 1; i <= m - 2; ++i)
        lines.append({text.mid(qsizetype(i) * width, width), 0.4f * pitch * float(i), 8.5f});
    // Takes all that is left after m - 1 full lines. When m has reached its limit of 10, this line
    // can be longer than the width, so no text is dropped.
    lines.append({text.right(length - qsizetype(width) * (m - 1)), 0.4f * pitch * float(m - 1), 8.5f});
    return lines;
}

SindansyoPrintRun::Result SindansyoMieProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                  const PrintJobEntry& entry)
{
    const SindansyoEpisode episode =
        SindansyoEpisode::load(context.kartePath(entry.karteFile), entry.byoName, entry.syosinDate);
    // Refused before the paper, the shared flag or the device is touched; zero pages and the
    // message go back to the caller.
    if (!episode.found())
        return {0, SindansyoPrintRun::refusal(episode)};

    Mie m(context, episode, entry);
    m.a4 = context.ch(QStringLiteral("SizeOp(0)")) == 1;
    m.newForm = context.ch(QStringLiteral("YousiCh")) == 1;
    // Shared state outside this certificate: it is set anew each time and keeps the paper of the
    // last certificate that was not refused.
    SharedState::get().MieA4Flag = m.a4 ? 1 : 0;
    device.setPaper(m.a4 ? PrintDevice::Paper::A4 : PrintDevice::Paper::JisB4, PrintDevice::Orientation::Portrait);
    m.doctor = doctorOf(context);
    PrintPageModel::loadPrintSetFile();
    // When the register yields no address this stays empty, and the farmer address item turns to
    // the chart's.
    m.noukaAd = NoukaFileSearch::read().byCode(SharedUtil::Trim(context.CurrentNouka.NoukaCode)).value(3);
    if (m.a4)
        m.hinsyuName = hinsyuNameOf(context);
    // Counted with the same SinsatuPerPage that printVisits steps by; the two must agree, or
    // visits would be left off or blank pages added. A count of 0 skips the loop and prints
    // nothing.
    m.pages = SindansyoPageCount::pages(episode, SindansyoPageCount::Counted::Dated, SinsatuPerPage, MaxPages);

    // The loop runs on the member itself because printVisits works out its first visit from
    // m.page.
    for (m.page = 0; m.page < m.pages; ++m.page) {
        // Only A4 has its frame drawn, and before the items that go into it; on B4 the items are
        // printed without one.
        if (m.a4)
            SindansyoWakuMieProc::print(device, {12, 10, 0, 0});
        printItems(device, everyPageItems(), m);
        if (m.page == 0) {
            printAnimal(device, m);
            printEpisode(device, m);
        }
        printVisits(device, m);
        // Not an alternative to the first-page branch: a certificate of one page gets farmer,
        // animal, episode and totals together.
        if (m.page == m.pages - 1)
            printItems(device, totalItems(), m);
        device.processEvents();
        // Follows the last page too, so a caller need not end the page after a printed
        // certificate.
        device.newPage();
    }
    return {m.pages, QString()};
}
