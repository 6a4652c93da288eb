#include "core/print/mie_saga_okinawa/SindansyoMieProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/JikanText.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiBoxPrintProc.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintItem.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/SlotFit.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/WrapBoxPrintProc.h"
#include "core/print/common/WrapPrintProc.h"
#include "core/print/mie_saga_okinawa/SindansyoWakuMieProc.h"

#include <algorithm>
#include <cmath>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;

// What the items of one certificate print from.
struct Mie
{
    Mie(const SindansyoPrintContext& context, const SindansyoMieOptions& options, const SindansyoEpisode& episode,
        const PrintJobEntry& job)
        : c(context), o(options), e(episode), entry(job)
    {
    }

    const SindansyoPrintContext& c;
    const SindansyoMieOptions& o;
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
    QStringList shortened;      // what had to be cut to stay inside its box, for the user

    QString cell(int row, int f) const { return e.cell(row, f); }
    bool site(const char* column) const { return c.Site.has(QString::fromLatin1(column)); }
    // The SiteMieVetA farmer table: what it prints for the chart's farmer code in column.
    std::optional<QString> farmerTable(const char* column) const
    {
        if (!site("SiteMieVetA"))
            return std::nullopt;
        return c.Site.partner(QString::fromLatin1(column), e.nouka(3));
    }
};

// A place of an item on one paper: x, y (mm on the paper), size and alignment; size 0 when the
// item is not printed on that paper. A value with a box is kept inside it (smaller type, then
// cut), so that a long value never runs over its neighbour, a caption or a rule of the form.
struct Place
{
    float x = 0;
    float y = 0;
    float size = 0;
    int align = Left;
    MojiBox box = {};
};

// The right edge of the frame: of the form drawn on A4, and of the pre-printed B4 form.
constexpr float FrameA4 = 195.8f;
constexpr float FrameB4 = 238;

void printMieAt(PrintDevice& device, const QString& text, const Place& at)
{
    if (at.box.right > at.box.left)
        MojiBoxPrintProc(device, text, at.size, Mincho, at.x, at.y, at.align, at.box);
    else
        MojiPrintProc(device, text, at.size, Mincho, at.x, at.y, at.align, 0);
}

// One item of the Mie form: {item, source, B4 place, A4 place, new-edition B4 x, condition,
// identifier}.
struct MieItem
{
    using Text = QString (*)(const Mie&);
    using Condition = bool (*)(const Mie&);

    QString item;
    Text source = nullptr;
    Place b4;
    Place a4;
    float b4NewX = 0;          // the x on the new edition of the B4 form (0: as the old one)
    Condition condition = nullptr;
    // An identifier's caption: the value prints whole in its box on one line, or is left out and
    // named by it (MojiWholeBoxPrintProc); never printed in part.
    const char* identifier = nullptr;
};

void printItems(PrintDevice& device, const QList<MieItem>& table, const Mie& m)
{
    for (const MieItem& row : table) {
        Place at = m.a4 ? row.a4 : row.b4;
        if (at.size == 0 || (row.condition && !row.condition(m)))
            continue;
        if (!m.a4 && m.newForm && row.b4NewX != 0) {
            at.box.left += row.b4NewX - at.x;
            at.x = row.b4NewX;
        }
        if (row.identifier)
            MojiWholeBoxPrintProc(device, QString::fromUtf8(row.identifier), row.source(m), at.size, Mincho, at.x, at.y,
                                  at.align, at.box);
        else
            printMieAt(device, row.source(m), at);
    }
}

// --- Every page: the veterinarian and the chart date ---------------------------------------

QString mieHidukePart(const Mie& m, int part)
{
    const QString text = SindansyoText::dateParts(m.c.PrintHiduke).value(part);
    return part == 0 ? SindansyoText::withoutEra(text) : SharedUtil::Trim(text);
}

bool mieHidukeSplits(const Mie& m)
{
    return SindansyoText::dateParts(m.c.PrintHiduke).size() == 3;
}

const QList<MieItem>& mieEveryPageItems()
{
    static const QList<MieItem> table = {
        {"vet number", [](const Mie& m) { return m.doctor.DoctorCode; }, {114, 325, 12, Left, {113.8f, 180}},
         {52, 260.5f, 11, Left, {46.3f, 99.7f}}, 0,
         [](const Mie& m) {
             return !m.o.docCh && m.doctor.DoctorCode != QLatin1String("Doctor");
         }},
        {"vet name", [](const Mie& m) { return m.doctor.DoctorName; }, {79, 317, 12, Left, {78.8f, 180}},
         {62, 252.5f, 11, Left, {61.8f, 126.7f}}, 0, [](const Mie& m) { return !m.doctor.DoctorAd.isEmpty(); }},
        {"vet address", [](const Mie& m) { return m.doctor.DoctorAd; }, {55, 312, 10, Left, {54.8f, 180}},
         {46, 247.5f, 9, Left, {45.8f, 126.7f}}},
        // On A4 the month and the day go into the blanks before "月" and "日" of the drawn
        // "令和　年　月　日".
        {"chart year", [](const Mie& m) { return mieHidukePart(m, 0); }, {63, 307, 10}, {50, 242, 9, Left, {48.1f, 56.8f}}, 0,
         mieHidukeSplits},
        {"chart month", [](const Mie& m) { return mieHidukePart(m, 1); }, {79, 307, 10},
         {62.5f, 242, 9, Left, {60.1f, 68.8f}}, 0, mieHidukeSplits},
        {"chart day", [](const Mie& m) { return mieHidukePart(m, 2); }, {92, 307, 10}, {74.5f, 242, 9, Left, {72.1f, 80.8f}},
         0, mieHidukeSplits},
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
        printMieAt(device, name, {169, 55.5f, 11, Left, {168.8f, FrameB4}});
        return;
    }
    float x = 139.5f;
    float size = 10.5f;
    if (chartName.size() > 20)
        size = 8;
    if (chartName.size() > 23) {
        x = 138;
        size = 6.5f;
    }
    if (m.site("SiteMieVetB"))
        size = 9;
    printMieAt(device, name, {x, 41, size, Left, {x, FrameA4, 37.6f, 43.9f}});
}

QString mieBirthPart(const Mie& m, int part)
{
    return SharedUtil::Trim(SindansyoText::dateParts(m.e.kotai(4)).value(part));
}

bool mieBirthSplits(const Mie& m)
{
    return SindansyoText::dateParts(m.e.kotai(4)).size() == 3;
}

// The features follow the ear tag on its line; the ear tag keeps 1 mm short of them, so that a
// ten-digit tag and the features do not read as one.
constexpr float FeaturesB4X = 199;
constexpr float FeaturesA4X = 167;

// On A4 the birth date's parts stand in the blanks before "年", "月" and "日" of the drawn form.
const QList<MieItem>& animalItems()
{
    static const QList<MieItem> table = {
        {"farmer address",
         [](const Mie& m) {
             return m.farmerTable("CodeAddressHenkan").value_or(m.noukaAd.isEmpty() ? m.e.nouka(4) : m.noukaAd);
         },
         {169, 48.5f, 10, Left, {168.8f, FrameB4, 44.6f, 52.4f}}, {138, 34.3f, 9, Left, {137.8f, FrameA4, 31.1f, 37.4f}}},
        {"year", [](const Mie& m) { return SharedUtil::Trim(m.c.NenDo); }, {80, 47.5f, 12}, {}},
        {"farmer code", [](const Mie& m) { return m.farmerTable("CodeHenkan").value_or(m.e.nouka(3)); },
         {55, 55.5f, 11, Left, {54.8f, 105}}, {47, 37.5f, 11, Left, {43.2f, 72.8f}}, 0, nullptr, "農家番号"},
        {"ear tag", [](const Mie& m) { return m.e.kotai(10); }, {179, 81, 12, Left, {178.8f, FeaturesB4X - 1}},
         {144, 60, 12, Left, {138.2f, FeaturesA4X - 1}}, 0,
         [](const Mie& m) { return SindansyoText::mimibanPrinted(m.entry.karteFile, m.e.kotai(10)); }, "耳標番号"},
        {"birth year", [](const Mie& m) { return mieBirthPart(m, 0); }, {113, 62, 10}, {99, 47, 8.5f, Left, {98.2f, 105.2f}},
         118.5f, mieBirthSplits},
        {"birth month", [](const Mie& m) { return mieBirthPart(m, 1); }, {127, 62, 10},
         {110, 47, 8.5f, Left, {107, 113.7f}}, 131, mieBirthSplits},
        {"birth day", [](const Mie& m) { return mieBirthPart(m, 2); }, {138, 62, 10}, {118, 47, 8.5f, Left, {115, 121.7f}},
         141, mieBirthSplits},
        {"breed", [](const Mie& m) { return m.hinsyuName; }, {}, {105, 53.5f, 9.5f, Left, {98.2f, 136.8f}}},
        {"animal name", [](const Mie& m) { return SindansyoText::meigouParts(m.e.kotai(6)).at(0); },
         {111, 70, 10, Left, {110.8f, 178}}, {}, 121},
        {"individual number", [](const Mie& m) { return SindansyoText::meigouParts(m.e.kotai(6)).at(1); },
         {109, 52, 12, Left, {108.8f, 168}}, {167, 53.5f, 10, Left, {166.8f, FrameA4}}, 0, nullptr, "個体番号"},
        {"coat colour", [](const Mie& m) { return m.e.kotai(11); }, {179, 70, 12, Left, {178.8f, FrameB4}},
         {157, 47, 12, Left, {150, FrameA4}}, 0, [](const Mie& m) { return !(m.a4 && m.site("SiteMieVetB")); }},
        {"features", [](const Mie& m) { return m.e.kotai(12); }, {FeaturesB4X, 81, 12, Left, {FeaturesB4X, FrameB4}},
         {FeaturesA4X, 60, 12, Left, {FeaturesA4X, FrameA4, 57.2f, 65.8f}}, 0,
         [](const Mie& m) { return !(m.a4 && m.site("SiteMieVetB")); }},
    };
    return table;
}

// SiteMieVetB prints the features on A4 in the coat colour's row: after the colour as it printed,
// from x 162 when the colour leaves that free. Where the colour leaves them less room than they
// need in the smallest type on the row's two lines, they take the place the other sites give them,
// after the ear tag.
void printKeiroTokutyoVetB(PrintDevice& device, const Mie& m)
{
    const QString keiro = SharedUtil::Trim(m.e.kotai(11));
    const QString tokutyo = SharedUtil::Trim(m.e.kotai(12));
    const Place color{157, 47, 12, Left, {150, FrameA4}};
    printMieAt(device, keiro, color);
    float from = 162;
    if (!keiro.isEmpty()) {
        const float size = MojiFitSize(device, keiro, color.size, Mincho, color.box.right - color.box.left);
        from = std::max(from, std::min(color.x + TextWidthMm(device, keiro, size), FrameA4) + 1.5f);
    }
    if (FrameA4 - from > 0 && TextWidthMm(device, tokutyo, MojiFitMinSize) <= 2 * (FrameA4 - from))
        printMieAt(device, tokutyo, {from, 47, 12, Left, {from, FrameA4, 44.2f, 49.8f}});
    else
        printMieAt(device, tokutyo, {FeaturesA4X, 60, 12, Left, {FeaturesA4X, FrameA4, 57.2f, 65.8f}});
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
        const bool seinyu = tikushu == QStringLiteral("成乳牛");
        const bool dairy = seinyu || tikushu == QStringLiteral("育成乳牛") || tikushu == QStringLiteral("乳用子牛");
        MojiPrintProc(device, QString(), 10, Mincho, dairy ? 97.5f : 107.5f, 37.5f, Left, 2);
        MojiPrintProc(device, QString(), 10, Mincho, seinyu ? 51 : 63.5f, 50.5f, Left, 2);
        return;
    }
    for (const auto& row : TikushuColumns) {
        const int column = m.newForm ? row.newColumn : row.oldColumn;
        if (row.tikushu == tikushu && column >= 0)
            MojiPrintProc(device, QString(), 10, Mincho, 29 + 6.7f * float(column), 61.5f, Left, 1);
    }
}

void printAnimal(PrintDevice& device, const Mie& m)
{
    printFarmerName(device, m);
    printItems(device, animalItems(), m);
    if (m.a4 && m.site("SiteMieVetB"))
        printKeiroTokutyoVetB(device, m);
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
    if (m.o.kaiCh && !m.c.SinryoKaiChGd.isEmpty())
        return m.c.SinryoKaiChGd;
    return m.cell(0, 9);
}

// Whether a value keeps inside a box (its right edge and bottom) at its place in the form's
// lines (WrapText) of width characters at its size and pitch, their type apart (MojiPrintProc puts
// the type's top a sixth of its size above y).
bool mieWrapFits(PrintDevice& device, const QString& text, float size, float x, float y, int width, float pitch,
                 const WrapBox& box)
{
    QStringList lines = WrapText::lines(text, width);
    lines.removeAll(QString());
    const float bottom = y + float(lines.size() - 1) * pitch + size * MojiFont::MmPerPoint - size / 6;
    bool fits = bottom <= box.bottom && (lines.size() < 2 || pitch >= SlotFit::apartPitch(size));
    for (const QString& line : lines)
        fits = fits && x + TextWidthMm(device, line, size) <= box.right;
    return fits;
}

// Disease names: a name longer than the line width starts at its long place and wraps; on A4 the
// size drops to 6 with a long name and stays there for the next short one. Each keeps inside its
// cell: on B4 left of the visit count and above the next disease (the second above the owner's
// report); on A4 right of its label "(n)", left of the rule at 43 and between the rules above and
// below it. A name whose lines do not keep there at the form's size and pitch (more lines than the
// cell holds, a run of wide letters) is fitted into the cell instead, from its top on A4: from 8
// pt on A4 down to the legible floor, its lines as far apart as their type; what still does not
// fit is left out and named.
void printMieByoNames(PrintDevice& device, Mie& m)
{
    const struct { QString name; Place b4Short, b4Long, a4Short, a4Long; float b4Bottom, a4Top, a4Bottom; } rows[] = {
        {m.cell(0, 2), {23.5f, 90}, {22.5f, 88.5f}, {20, 71}, {23.5f, 69}, 99.3f, 67.4f, 73.5f},
        {m.cell(1, 2), {23.5f, 102.5f}, {22.5f, 101}, {20, 78.5f}, {23.5f, 76.5f}, 108.2f, 74.9f, 81},
    };
    const int width = m.a4 ? 8 : 12;
    float size = m.a4 ? 8 : 8.5f;
    for (int i = 0; i < 2; ++i) {
        const auto& row = rows[i];
        if (row.name.isEmpty())
            continue;
        const bool isLong = row.name.size() > width;
        if (m.a4 && isLong)
            size = 6;
        const Place at = m.a4 ? (isLong ? row.a4Long : row.a4Short) : (isLong ? row.b4Long : row.b4Short);
        const WrapBox cell = m.a4 ? WrapBox{at.x, isLong ? row.a4Top : at.y, 43 - 0.3f, row.a4Bottom - 0.3f}
                                  : WrapBox{at.x, at.y, 64 - 1, row.b4Bottom};
        if (mieWrapFits(device, row.name, size, at.x, at.y, width, 2.7f, cell)) {
            WrapPrintProc(device, row.name, size, Mincho, Left, at.x, at.y, width, 2.7f);
            continue;
        }
        const float fitSize = m.a4 ? 8 : size;
        if (!WrapBoxPrintProc(device, {row.name}, cell, {fitSize, Mincho, width, 2.7f, 0, WrapText::lines}).whole)
            m.shortened.append(QStringLiteral("病名（%1）").arg(i + 1));
    }
}

// The disease-1 code: the class circled among 1 to 19, then the two sub-codes.
void printByoCode(PrintDevice& device, const Mie& m)
{
    const QString code = m.cell(0, 3);
    const QStringList parts = code.split(QLatin1Char('-'));
    if (code.isEmpty() || code.startsWith(QLatin1Char('-')) || parts.size() != 3)
        return;
    const double v = ValueReader::leadingNumber(parts.at(0));
    if (!(v > 0))
        return;
    const float size = m.a4 ? 10 : 11;
    const int align = m.a4 ? Centre : Left;
    const float pitch = m.a4 ? 7.5f : 9.2f;
    const float x0 = m.a4 ? 100 : 122;
    if (v >= 1 && v <= 10)
        MojiPrintProc(device, QString(), size, Mincho, x0 + pitch * float(v - 1), m.a4 ? 84.5f : 108, align, 1);
    else if (v >= 11 && v <= 19)
        MojiPrintProc(device, QString(), size, Mincho, x0 + pitch * float(v - 11), m.a4 ? 90.5f : 115.5f, align, 1);
    const QString last = SharedUtil::Trim(parts.at(2));
    const float y = m.a4 ? 87.5f : 112;
    MojiPrintProc(device, SharedUtil::Trim(parts.at(1)), size, Mincho, m.a4 ? 178 : 214.5f, y, align, 0);
    MojiPrintProc(device, last == QLatin1String("0") ? QStringLiteral("-") : last, size, Mincho, m.a4 ? 191 : 228, y,
                  align, 0);
}

// The blanks of a date cell of the drawn form, between its edges and the dots "・" that part the
// year, the month and the day (mm on the paper).
MojiBox dateBlankA4(float cellLeft, float dot1, float dot2, float cellRight, int part)
{
    const float edges[] = {cellLeft + 0.2f, dot1 - 0.5f, dot1 + 0.5f, dot2 - 0.5f, dot2 + 0.5f, cellRight - 0.2f};
    return {edges[2 * part], edges[2 * part + 1]};
}

// Onset, first-examination, last-examination and outcome dates, year, month and day apart; on A4
// each part kept in its blank of the date cell.
void printMieByoDates(PrintDevice& device, const Mie& m)
{
    if (m.cell(0, 4).startsWith(QLatin1Char('.')))
        return;
    const float xsB4[4][3] = {{119, 127, 134}, {151.5f, 159.5f, 166.5f}, {183, 191, 198}, {214, 222, 229}};
    const float xsA4[4][3] = {{100, 105.5f, 111.5f}, {128, 134, 139.5f}, {154, 160, 166}, {182, 188, 193.8f}};
    // Each A4 date cell: its left edge, its two dots and its right edge.
    const float cellsA4[4][4] = {
        {96.5f, 103, 109, 115}, {124, 130.5f, 136.5f, 142}, {151, 157, 163, 168.5f}, {178, 185, 191, FrameA4 + 0.2f}};
    for (int d = 0; d < 4; ++d) {
        if (d == 3 && m.cell(0, 8) == QStringLiteral("未"))
            continue;
        const QStringList parts = SindansyoText::dateParts(m.cell(0, 4 + d));
        if (!m.a4 && parts.size() != 3)
            continue;
        for (int i = 0; i < 3 && i < parts.size(); ++i) {
            const float* cell = cellsA4[d];
            if (m.a4)
                printMieAt(device, parts.at(i), {xsA4[d][i], 70, 9, Centre, dateBlankA4(cell[0], cell[1], cell[2], cell[3], i)});
            else
                MojiPrintProc(device, SharedUtil::Trim(parts.at(i)), 10, Mincho, xsB4[d][i], 90, Left, 0);
        }
    }
}

// The owner's report and the cause, each wrapped in lines that hang a "。" or "、" at their end.
// On A4 the cause follows the report's lines in the box they share; on B4 each has its own box.
void printMieRinkokuGenin(PrintDevice& device, Mie& m)
{
    const QString report = m.cell(2, 2);
    const QString cause = m.cell(2, 5);
    WrapBoxStyle style{m.a4 ? 8.2f : 9, Mincho, m.a4 ? 19 : 22, m.a4 ? 2.6f : 3, 0.5f, WrapText::lines};
    bool whole = true;
    if (m.a4) {
        // The cause's first line 1.3 mm below where a line after the report would go at the
        // form's pitch of 2.6, from 85.3 without a report; the report's lines keep as far apart
        // as their type (3.1 mm).
        style.gap = (2.6f + 1.3f) / SlotFit::apartPitch(style.size) - 1;
        const float y = report.isEmpty() ? 84 + 1.3f : 84;
        whole = WrapBoxPrintProc(device, {report, cause}, {40, y, 93.5f, 97.7f}, style).whole;
    } else {
        whole = WrapBoxPrintProc(device, {report}, {32, 110, 118, 116.4f}, style).whole;
        whole = WrapBoxPrintProc(device, {cause}, {32, 118, 118, 134.3f}, style).whole && whole;
    }
    if (!whole)
        m.shortened.append(QStringLiteral("稟告・発病の原因"));
}

// The last calving date; on A4 each part at its place, kept 0.3 mm short of the "年", "月" or "日"
// of the drawn caption after it (a two-digit day stands over "日" at its place).
void printMieBunben(PrintDevice& device, const Mie& m)
{
    const QStringList parts = SindansyoText::dateParts(m.cell(1, 12));
    if (parts.size() != 3)
        return;
    const float xsB4[] = {133, 144, 154};
    const Place placesA4[] = {{112, 95.8f, 8.5f, Centre, {106.5f, 113.6f}},
                              {122, 95.8f, 8.5f, Centre, {116.3f, 123.4f}},
                              {132, 95.8f, 8.5f, Centre, {126.1f, 133.2f}}};
    for (int i = 0; i < 3; ++i) {
        const QString part = SharedUtil::Trim(parts.at(i));
        const QString text = i == 0 ? SindansyoText::withoutEra(part) : part;
        printMieAt(device, text, m.a4 ? placesA4[i] : Place{xsB4[i], 121.2f, 9});
    }
}

void printEpisode(PrintDevice& device, Mie& m)
{
    ChoiceMark::print(device, m.cell(0, 8), m.a4 ? TenkiMarksA4 : TenkiMarksB4);
    if (m.a4)
        ChoiceMark::print(device, SharedUtil::Trim(m.e.kotai(8)), HokenMarksA4);
    if (m.a4)
        MojiPrintProc(device, kaisu(m), 12, Mincho, 54, 70, Centre, 0);
    else
        MojiPrintProc(device, kaisu(m), 13, Mincho, 64, 90.5f, Left, 0);
    printMieByoNames(device, m);
    printByoCode(device, m);
    printMieByoDates(device, m);
    printMieRinkokuGenin(device, m);
    printMieBunben(device, m);
    const QString kumiai =
        NoukaFileSearch::read().byTikuName(m.c.CurrentNouka.NoukaTiku, m.c.CurrentNouka.NoukaName).value(5);
    if (m.a4)
        printMieAt(device, kumiai, {27.5f, 37.5f, 11, Centre, {20.2f, 34.8f}});
    else
        printMieAt(device, kumiai, {28, 52, 12, Left, {27.8f, 54}});
}

// --- The last page: the fee totals ---------------------------------------------------------

// Each total ends at its place. On B4 it keeps 1 mm short of the total to its left on its line
// (the drug-price column ends at 194, the B column at 214), so that two wide totals never run
// together, smaller where it must. On A4 each ends before its unit "円" or "点" of the drawn form;
// the drug-price points begin after the caption "（ハ）" that stands before them in their cell.
const QList<MieItem>& mieTotalItems()
{
    static const QList<MieItem> table = {
        {"drug-price total", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 2)); },
         {194, 301.5f, 9.5f, Right, {178, 194}}, {162, 237, 9.5f, Right, {145.3f, 162.8f}}},
        {"drug-price points", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 3)); },
         {194, 308, 9.5f, Right, {178, 194}}, {162, 242, 9.5f, Right, {151.6f, 162.8f}}},
        {"B points", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 4)); }, {214, 308, 9.5f, Right, {195, 214}},
         {179, 242, 9.5f, Right, {166.3f, 179.8f}}},
        {"A points", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 5)); }, {228, 308, 9.5f, Right, {215, 228}},
         {192, 242, 9.5f, Right, {183.3f, 192.8f}}},
        {"B total with drug points", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 6)); },
         {212.5f, 319, 9.5f, Right, {195, 212.5f}}, {179, 254.5f, 9.5f, Right, {166.3f, 179.8f}}},
        {"A total with drug points", [](const Mie& m) { return KingakuFormatProc(m.cell(3, 7)); },
         {227.5f, 319, 9.5f, Right, {213.5f, 227.5f}}, {192, 254.5f, 9.5f, Right, {183.3f, 192.8f}}},
    };
    return table;
}

// --- The visit rows --------------------------------------------------------------------------

const float RowTopB4[] = {134.5f, 165.2f, 195.8f, 221.5f, 247, 272.2f};
const float RowTopA4[] = {106, 130, 154, 174, 194, 214};
// Where the last slot of a page ends: on the drawn form its frame, on the B4 form above the totals.
constexpr float LastSlotEndB4 = 297.7f;
constexpr float LastSlotEndA4 = 234;

struct MieVisit
{
    Mie& m;
    int row;        // block row of the visit's line 0
    int number;     // the visit's number, 1 to 20
    float yr;       // top of its row on the paper
    float end;      // where its slot ends: the next slot's top
    bool tall;      // slots 0 and 1

    QString line(int k, int f) const { return m.cell(row + k, f); }
    // b4 or a4 by the paper.
    float by(float b4, float a4) const { return m.a4 ? a4 : b4; }
    // How the notice of a cut names the visit: its number and date.
    QString named(const QString& what) const
    {
        return QStringLiteral("第%1回（%2）の%3").arg(number).arg(line(0, 2), what);
    }
};

// The date, once per day: a visit on the date printed last prints none, across pages too. On A4
// the month stays above and the day below the diagonal of the date column.
void printVisitDate(PrintDevice& device, Mie& m, const MieVisit& v)
{
    const QString date = v.line(0, 2);
    const QStringList parts = SindansyoText::dateParts(date);
    if (parts.size() < 2 || date == m.lastDate)
        return;
    const QString month = SharedUtil::Trim(parts.at(1));
    const QString day = SharedUtil::Trim(parts.value(2));
    const float dayY = m.a4 ? (v.tall ? 15 : 14) : (v.tall ? 25 : 20);
    if (m.a4) {
        // Between the frame's rule at 12 and the diagonal (at x 15.8 and more where the month's
        // type ends), and between the diagonal (at x 14.5 and less where the day's type begins)
        // and the column's rule at 19.
        printMieAt(device, month, {14, v.yr + 6.5f, 8.5f, Centre, {12.2f, 15.6f}});
        printMieAt(device, day, {17, v.yr + dayY, 8.5f, Centre, {14.6f, 18.8f}});
    } else {
        MojiPrintProc(device, month, 9, Mincho, 15.5f, v.yr + 6.5f, Left, 0);
        MojiPrintProc(device, day, 9, Mincho, 18, v.yr + dayY, Left, 0);
    }
    m.lastDate = date;
}

// The temperature, pulse and respiration, each kept 1 mm short of the next one (the last 1 mm
// short of the start time on B4, of the treatment column on A4), so that "P.104" and "R.36" never
// read as one.
void printVisitVitals(PrintDevice& device, const MieVisit& v)
{
    const QStringList texts = SindansyoText::vitalTexts(v.line(0, 3));
    const float xsB4[] = {24, 36, 46, 58};
    const float xsA4[] = {19.5f, 31.5f, 41.5f, 72};
    for (int i = 0; i < 3; ++i) {
        const float x = v.by(xsB4[i], xsA4[i]);
        printMieAt(device, texts.at(i),
                   {x, v.yr + v.by(2.5f, 1.5f), v.by(10, 8.5f), Left, {x, v.by(xsB4[i + 1], xsA4[i + 1]) - 1}});
    }
}

void printVisitTimes(PrintDevice& device, const MieVisit& v)
{
    const QString start = v.line(0, 5);
    if (start.isEmpty())
        return;
    QString text = QStringLiteral("開始 ") + SindansyoMieProc::jikanText(start);
    if (v.line(0, 6).contains(QLatin1Char(':')))
        text += QStringLiteral(" 終了 ") + SindansyoMieProc::jikanText(v.line(0, 6));
    MojiPrintProc(device, text, v.by(8.5f, 7), Mincho, v.by(58, 19.5f), v.yr + v.by(2.5f, 4), Left, 0);
}

int miePictNumber(const MieVisit& v)
{
    return int(std::lround(ValueReader::leadingNumber(v.line(8, 2))));
}

// The top of the PL test mark: the Part's place, raised on A4 so that the mark (8 mm) ends inside
// its slot.
float plMarkTop(const MieVisit& v)
{
    const float top = v.yr + (v.tall ? v.by(17, 20) : v.by(13, 16));
    return v.m.a4 ? std::min(top, v.end - 8.5f) : top;
}

// The symptoms and findings in the course column, down to the slot's end, or to the PL test
// mark in the column.
void printVisitKeika(PrintDevice& device, const MieVisit& v)
{
    const bool picture = ValueReader::leadingNumber(v.line(8, 2)) > 0;
    const QString text = SindansyoText::keikaText(v.m.e, v.row);
    if (text.isEmpty())
        return;
    const float bottom = (v.m.e.plTested(v.row) ? plMarkTop(v) : v.end) - 0.3f;
    WrapBoxStyle style{0, Mincho, 0, 0, 0, WrapText::lines};
    WrapBox box{v.by(24, 20), v.yr + v.by(8, 7.5f), 0, bottom};
    if (v.m.a4) {
        style = {picture ? 8 : 8.8f, Mincho, picture ? 14 : 17, picture ? 3.2f : 3, 0, WrapText::lines};
        box.right = picture ? 57.8f : 71.8f;
    } else {
        style = {picture ? 9.0f : 10.0f, Mincho, picture ? 16 : 19, picture ? 3.2f : 4, 0, WrapText::lines};
        box.right = picture ? 68.8f : 90.5f;
    }
    if (!WrapBoxPrintProc(device, {text}, box, style).whole)
        v.m.shortened.append(v.named(QStringLiteral("現症経過")));
}

// The first house-call line: "同時診療", or the distance with its points. On A4 "同時診療"
// stands in the blank of the drawn "往診　km", 0.8 mm from either word (at its place, ending at
// 103, it would stand on "km").
void printVisitOusin(PrintDevice& device, const MieVisit& v)
{
    for (int k = 1; k <= 7; ++k) {
        if (v.line(k, 3) != QStringLiteral("往診"))
            continue;
        const QString content = v.line(k, 4);
        const float y = v.yr + v.by(2.5f, 2);
        const float size = v.by(9, 8.5f);
        if (content == QStringLiteral("同時診療")) {
            if (v.m.a4)
                printMieAt(device, content, {89.5f, y, size, Right, {78.9f, 89.5f}});
            else
                MojiPrintProc(device, content, size, Mincho, 126, y, Right, 0);
            return;
        }
        const QStringList parts = content.split(QLatin1Char('k'));
        if (parts.size() != 2)
            return;
        MojiPrintProc(device, parts.at(0), size, Mincho, v.by(100, 81), y, Left, 0);
        printMieAt(device, v.line(k, 8), {v.by(217, 179), y, 9.5f, Right, {v.by(196, 166.3f), v.by(218, 182.8f)}});
        printMieAt(device, v.line(k, 9), {v.by(232, 192), y, 9.5f, Right, {v.by(218.5f, 183.3f), v.by(237, FrameA4)}});
        return;
    }
}

// The columns of a treatment line: the x each prints at and the box it stays in, per paper.
struct TiryoColumn
{
    float x;
    MojiBox box;
};
const TiryoColumn BunruiB4{91, {91, 111.5f}}, BunruiA4{73.5f, {73.3f, 89.8f}};
const TiryoColumn NaiyoB4{112, {112, 177.5f}}, NaiyoA4{92, {91.8f, 144.8f}};
const TiryoColumn YakkaB4{194, {178, 195.5f}}, YakkaA4{162, {145.3f, 165.8f}};
const TiryoColumn BTenB4{217, {196, 218}}, BTenA4{179, {166.3f, 182.8f}};
const TiryoColumn ATenB4{232, {218.5f, 237}}, ATenA4{192, {183.3f, FrameA4}};

QString tiryoContent(const MieVisit& v, int k)
{
    QString text = SharedUtil::Trim(v.line(k, 4));
    if (!v.line(k, 5).isEmpty())
        text += QStringLiteral("：") + SharedUtil::Trim(v.line(k, 5));
    if (!v.line(k, 6).isEmpty())
        text += QStringLiteral("×") + SharedUtil::Trim(v.line(k, 6));
    return text;
}

// One treatment line at y in type of size (its own sizes where size is 0); false when its content
// had to be cut.
bool printMieTiryoLine(PrintDevice& device, const MieVisit& v, int k, float y, float size)
{
    const auto at = [&v, y, size](const TiryoColumn& b4, const TiryoColumn& a4, float own, int align) {
        const TiryoColumn& c = v.m.a4 ? a4 : b4;
        return Place{c.x, y, size > 0 ? size : own, align, c.box};
    };
    const QString category = SharedUtil::Trim(v.line(k, 3));
    if (category != QStringLiteral("診療点数無"))
        printMieAt(device, category, at(BunruiB4, BunruiA4, v.by(9, 8.5f), Left));
    printMieAt(device, KingakuFormatProc(v.line(k, 7)), at(YakkaB4, YakkaA4, 9, Right));
    if (v.line(k, 8) != QLatin1String("0"))
        printMieAt(device, v.line(k, 8), at(BTenB4, BTenA4, 9, Right));
    if (v.line(k, 9) != QLatin1String("0"))
        printMieAt(device, v.line(k, 9), at(ATenB4, ATenA4, 9, Right));
    const Place naiyo = at(NaiyoB4, NaiyoA4, v.by(9, 8.5f), Left);
    return MojiBoxPrintProc(device, tiryoContent(v, k), naiyo.size, Mincho, naiyo.x, naiyo.y, Left, naiyo.box);
}

// The treatment lines of a visit in the rows of its slot (B4 5 mm, A4 4 mm apart; five rows in
// slots 0 and 1, four in the others), one a row. With more lines than rows, the last rows take two
// lines each in small type where half a row holds the legible floor (B4); the lines that find no
// place (beyond two a row on B4, beyond one on A4, whose rows are ruled) are left out.
void printVisitTiryo(PrintDevice& device, const MieVisit& v)
{
    const float pitch = v.by(5, 4);
    const int rows = v.tall ? 5 : 4;
    QList<int> lines;
    for (int k = 1; k <= 7; ++k) {
        const QString category = v.line(k, 3);
        if (category == QStringLiteral("PLテスト結果")) {
            float x = v.by(29, 26);
            float y = plMarkTop(v);
            MarkPrintProc(device, v.line(k, 4), x, y, v.m.a4 ? 1 : 0);
            continue;
        }
        if (!category.isEmpty() && category != QStringLiteral("往診"))
            lines.append(k);
    }
    // Two lines in a row: each in half the row, in type no taller than that.
    const float smallSize = pitch / 2 / (25.4f / 72) / 1.05f;
    const int perRow = smallSize >= MojiFitMinSize ? 2 : 1;
    const int doubled = perRow == 2 ? std::clamp(int(lines.size()) - rows, 0, rows) : 0;
    const int single = rows - doubled;
    bool whole = lines.size() <= perRow * rows;
    for (int i = 0; i < lines.size() && i < single + 2 * doubled; ++i) {
        // MojiPrintProc puts the type's top a sixth of its size above y; a row's top is 2 mm
        // above the y of its one line.
        if (i < single) {
            whole = printMieTiryoLine(device, v, lines.at(i), v.yr + v.by(7.5f, 6) + pitch * float(i), 0) && whole;
            continue;
        }
        const int row = single + (i - single) / 2;
        const float rowTop = v.yr + v.by(7.5f, 6) - 2 + pitch * float(row);
        const float y = rowTop + float((i - single) % 2) * pitch / 2 - 0.05f + smallSize / 6;
        whole = printMieTiryoLine(device, v, lines.at(i), y, smallSize) && whole;
    }
    if (!whole)
        v.m.shortened.append(v.named(QStringLiteral("治療内容")));
}

void printVisits(PrintDevice& device, Mie& m)
{
    const float* tops = m.a4 ? RowTopA4 : RowTopB4;
    for (int slot = 0; slot < SindansyoMieProc::SinsatuPerPage; ++slot) {
        const int j = SindansyoMieProc::SinsatuPerPage * m.page + slot;
        if (j >= 20)
            break;
        const float end = slot + 1 < SindansyoMieProc::SinsatuPerPage ? tops[slot + 1]
                                                                       : (m.a4 ? LastSlotEndA4 : LastSlotEndB4);
        const MieVisit v{m, SindansyoEpisode::sinsatuRow(j), j + 1, tops[slot], end, slot < 2};
        printVisitDate(device, m, v);
        printVisitVitals(device, v);
        printVisitTimes(device, v);
        printVisitKeika(device, v);
        printVisitOusin(device, v);
        printVisitTiryo(device, v);
        float y = v.yr + (v.tall ? 12 : 7);
        PictPrintProc(device, miePictNumber(v), v.by(69, 58), y);
    }
}

// The printed veterinarian: the identity of the site's row when it has one, else the registers'.
DoctorInfoData doctorOf(const SindansyoPrintContext& c)
{
    static const char* const sites[] = {"SiteMieVetA", "SiteMieVetB", "SiteMieVetC",
                                        "SiteMieVetD", "SiteMieVetE", "SiteMieVetF"};
    for (const char* site : sites) {
        if (c.Site.has(QString::fromLatin1(site)))
            return {c.Site.text(QStringLiteral("DoctorAd")), c.Site.text(QStringLiteral("DoctorName")),
                    c.Site.text(QStringLiteral("DoctorCode"))};
    }
    return c.DoctorInfo;
}

// The breed chosen for A4; none for "空欄".
QString hinsyuNameOf(const SindansyoMieOptions& options)
{
    static const QString names[] = {QStringLiteral("ホルスタイン種"), QStringLiteral("ジャージー種"),
                                    QStringLiteral("黒毛和種"), QStringLiteral("交雑種")};
    return options.hinsyuOp >= 0 && options.hinsyuOp < 4 ? names[options.hinsyuOp] : QString();
}

} // namespace

QString SindansyoMieProc::jikanText(const QString& time)
{
    return JikanText::printed(time);
}

SindansyoPrintRun::Result SindansyoMieProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                  const PrintJobEntry& entry, const SindansyoMieOptions& options)
{
    const SindansyoEpisode episode =
        SindansyoEpisode::load(context.kartePath(entry.karteFile), entry.byoName, entry.syosinDate);
    if (!episode.found())
        return {0, SindansyoPrintRun::refusal(episode)};

    Mie m(context, options, episode, entry);
    m.a4 = options.sizeA4;
    m.newForm = options.yousiCh;
    device.setPaper(m.a4 ? PrintDevice::Paper::A4 : PrintDevice::Paper::JisB4, PrintDevice::Orientation::Portrait);
    m.doctor = doctorOf(context);
    m.noukaAd = NoukaFileSearch::read().byCode(SharedUtil::Trim(context.CurrentNouka.NoukaCode)).value(3);
    if (m.a4)
        m.hinsyuName = hinsyuNameOf(options);
    m.pages = SindansyoPageCount::pages(episode, SindansyoPageCount::Counted::Dated, SinsatuPerPage, MaxPages);

    for (m.page = 0; m.page < m.pages; ++m.page) {
        if (m.a4)
            SindansyoWakuMieProc::print(device, {12, 10, 0, 0});
        printItems(device, mieEveryPageItems(), m);
        if (m.page == 0) {
            printAnimal(device, m);
            printEpisode(device, m);
        }
        printVisits(device, m);
        if (m.page == m.pages - 1)
            printItems(device, mieTotalItems(), m);
        device.newPage();
    }
    m.shortened.removeDuplicates();
    SindansyoPrintRun::Result result = SindansyoPrintRun::printed(device, m.pages, m.shortened);
    // The PL test marks of later prints in this installation take the size of this paper.
    result.handBack.MieA4Flag = m.a4 ? 1 : 0;
    return result;
}
