#include "core/print/oita_aichi/SindansyoOitaProc.h"

#include "core/common/Hankaku.h"
#include "core/common/JikanText.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/CircleMarkProc.h"
#include "core/print/common/FormTextItem.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiCellPrint.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/PrintTextFitProc.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/SlotFit.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/TextWrapProc.h"
#include "core/print/oita_aichi/SindansyoWaku.h"

#include <QPointF>
#include <algorithm>

namespace {

using OitaLayout = SindansyoOitaProc::Layout;

using MojiFont::MinchoFace;
constexpr float CoursePitch = 9 * 0.3527f + 0.2f;
constexpr float TiryoPitch = 8.2f * 0.3527f + 0.1f;

struct MarkRow
{
    QString value;
    float x = 0;
    float y = 0;
};

// What the two prefectures print differently.
struct Variant
{
    float x0 = 13;
    float y0 = 18;
    int perPage = 5;
    int maxPages = 4;
    float bandHeight = 29.4f;
    float monthDy = 10.5f;
    float dayDy = 19;
    float tprDy = 27.4f;
    QPointF mark;       // page point of the test-result mark, y below the band's top
    QPointF picture;    // page point of the picture
    QList<MarkRow> tikushuMarks;
    bool tokutyo = false;
    bool totalsOnLastPage = false;
};

// The species circles stand on the middles of their words as the form's captions print them.
const QList<MarkRow> OitaTikushu = {
    {QStringLiteral("乳用牛(成)"), 28, 13.5f}, {QStringLiteral("乳用牛(育)"), 31.5f, 13.5f},
    {QStringLiteral("乳用牛(仔)"), 34.5f, 13.5f}, {QStringLiteral("乳用牛(胎)"), 38, 13.5f},
    {QStringLiteral("他肉牛(成)"), 53.2f, 13.5f}, {QStringLiteral("他肉牛(仔)"), 56.4f, 13.5f},
    {QStringLiteral("他肉牛(胎)"), 59.6f, 13.5f}, {QStringLiteral("種雄牛(乳)"), 28.5f, 16.4f},
    {QStringLiteral("種雄牛(肉)"), 31.5f, 16.4f}};

const QList<MarkRow> AichiTikushu = {
    {QStringLiteral("成乳牛"), 23, 13.5f},      {QStringLiteral("育成乳牛"), 32, 13.5f},
    {QStringLiteral("乳用子牛"), 41.1f, 13.5f}, {QStringLiteral("種豚"), 57.5f, 13.5f},
    {QStringLiteral("肥育用成牛"), 25, 16.5f},  {QStringLiteral("肥育成牛"), 25, 16.5f},
    {QStringLiteral("肥育用子牛"), 36.9f, 16.5f}, {QStringLiteral("肥育子牛"), 36.9f, 16.5f},
    {QStringLiteral("他肉成牛"), 47.5f, 16.5f}, {QStringLiteral("他肉子牛"), 57.5f, 16.5f}};

const QList<MarkRow> OitaSeibetuMarks = {{QStringLiteral("雄"), 75, 15}, {QStringLiteral("雌"), 80.5f, 15},
                                     {QStringLiteral("去"), 86, 15}};

const QList<MarkRow> OitaTenkiMarks = {{QStringLiteral("治癒"), 137, 21}, {QStringLiteral("死亡"), 147.7f, 21},
                                   {QStringLiteral("法令殺"), 158.5f, 21}, {QStringLiteral("廃用"), 169.3f, 21},
                                   {QStringLiteral("中止"), 180, 21}};

Variant variant(OitaLayout layout)
{
    Variant v;
    if (layout == OitaLayout::Oita) {
        v.mark = {65, 27};
        v.picture = {65, 27};
        v.tikushuMarks = OitaTikushu;
        v.tokutyo = true;
        return v;
    }
    v = {17, 20, 7, 3, 21, 6.5f, 15, 19, {67, 27}, {69, 22}, AichiTikushu, false, true};
    return v;
}

// What the items of one certificate print from.
struct Oita
{
    const SindansyoPrintContext& c;
    const SindansyoEpisode& e;
    const Variant& v;
    FormOffset offset;
    QString doctorName;
    QString doctorAd;
    int pages = 0;
    int page = 0;
    QStringList* shortened = nullptr;   // what was left out to keep a value inside its box

    QString name(int f) const { return e.cell(SindansyoEpisode::NameRow, f); }
    QString data1(int f) const { return e.cell(SindansyoEpisode::Data1Row, f); }
    QString data2(int f) const { return e.cell(SindansyoEpisode::Data2Row, f); }
    QString data3(int f) const { return e.cell(SindansyoEpisode::Data3Row, f); }
    QString site(const char* text) const { return c.Site.text(QString::fromLatin1(text)); }
};

QString oitaHidukePart(const Oita& t, int part)
{
    if (!t.c.PrintHiduke.contains(QLatin1Char('.')))
        return QString();
    const QString text = SindansyoText::dateParts(t.c.PrintHiduke).value(part);
    return part == 0 ? SindansyoText::withoutEra(text) : text;
}

// A cell of the drawn form, in form millimetres.
struct Cell
{
    float left, right, top, bottom;
};

// A value in its cell: at its own point and size when it keeps inside the cell there; otherwise
// wrapped by measure over the cell's width in lines centred on the cell's middle (from the cell's
// top when they are more than its height holds), at the largest scale of its size (down to 6
// points) at which the lines keep inside the cell's height, the lines that still do not fit left
// out and the value named on the device as cut. The lines start at the cell's left (align 2), end
// at its right (4) or are centred in it (3). False when something was left out.
bool printInCell(PrintDevice& device, const Oita& t, const QString& text, float size, int align, float x, float y,
                 const Cell& cell)
{
    const QString shown = SharedUtil::Trim(text);
    if (shown.isEmpty())
        return true;
    device.setFontName(MinchoFace);
    const float w = TextWidthMm(device, shown, size);
    const float start = align == 3 ? x - w / 2 : align == 4 ? x - w : x;
    if (start >= cell.left && start + w <= cell.right) {
        PrintTextAlignProc(device, MinchoFace, size, align, 0, shown, x, y, t.offset);
        return true;
    }
    const float span = cell.right - cell.left;
    const float lx = align == 3 ? (cell.left + cell.right) / 2 : align == 4 ? cell.right : cell.left;
    const bool whole = SlotFit::fitPrint(device, cell.bottom, SlotFit::FloorSize / size, [&](SlotFit& slot) {
        const float points = slot.size(size);
        const QStringList lines = TextWrapProc(device, points, span, shown);
        const float pitch = points * 0.3527f + 0.2f;
        const float height = float(device.textHeight(shown)) / PrintPageModel::current().TwipPerMm;
        const float first = std::max((cell.top + cell.bottom) / 2 - pitch * float(lines.size() - 1) / 2,
                                     cell.top + height / 2);
        const PrintWrap wrap(device);
        for (qsizetype i = 0; i < lines.size(); ++i)
            slot.aligned(MinchoFace, points, align, 0, lines.at(i), lx, first + pitch * float(i), t.offset);
    });
    if (!whole)
        device.cutValue(shown);
    return whole;
}

const FormTextTable<Oita>& oitaEveryPageItems(OitaLayout layout)
{
    static const FormTextTable<Oita> common = {
        {"veterinarian name", [](const Oita& t) { return t.doctorName; }, 12, 1, 63, 231.5f, 25,
         [](const Oita& t) { return !t.doctorAd.isEmpty(); }},
        {"clinic address", [](const Oita& t) { return t.doctorAd; }, 11, 2, 32, 222.5f},
        {"date of issue, year", [](const Oita& t) { return oitaHidukePart(t, 0); }, 10, 2, 19.5f, 212.5f},
        {"date of issue, month", [](const Oita& t) { return oitaHidukePart(t, 1); }, 10, 2, 32.5f, 212.5f},
        {"date of issue, day", [](const Oita& t) { return oitaHidukePart(t, 2); }, 10, 2, 45.5f, 212.5f},
        {"ear tag", [](const Oita& t) { return t.e.kotai(10); }, 11, 2, 73, 21, 0,
         [](const Oita& t) { return !t.e.kotai(10).startsWith(QLatin1Char('k')); }},
    };
    static const FormTextTable<Oita> aichi = [] {
        FormTextTable<Oita> table = common;
        table[1] = {"clinic address", [](const Oita& t) { return t.site("DoctorAd"); }, 11, 2, 32, 220};
        table.insert(2, {"clinic name", [](const Oita& t) { return t.site("ClinicName"); }, 11, 2, 32, 225});
        return table;
    }();
    return layout == OitaLayout::Oita ? common : aichi;
}

const FormTextTable<Oita>& firstPageItems()
{
    static const FormTextTable<Oita> table = {
        {"visits, disease 1", [](const Oita& t) { return t.name(9); }, 12, 3, 74, 27},
        {"visits, disease 2", [](const Oita& t) { return t.data1(9); }, 12, 3, 74, 33},
    };
    return table;
}

// The first page's header values, each in its cell between the rules and captions of the form
// (the address after the prefecture caption and the member code after the dash the 愛知県 form
// prints there).
void printHeadCells(PrintDevice& device, const Oita& t)
{
    const struct { QString text; float x, y; Cell cell; } rows[] = {
        {t.e.nouka(4), 75, 3, {75, 122.7f, 0.2f, 5.8f}},
        {t.e.nouka(3), 112, 9, {109, 132.7f, 6.2f, 11.8f}},
        {SindansyoText::meigouParts(t.e.kotai(6)).at(0), 20, 21, {18.3f, 46.7f, 18.2f, 23.8f}},
        {SindansyoText::meigouParts(t.e.kotai(6)).at(1), 156, 9, {152.3f, 183.7f, 6.2f, 11.8f}},
        {t.e.kotai(4), 106, 15, {101.3f, 132.7f, 12.2f, 17.8f}},
    };
    for (const auto& r : rows)
        printInCell(device, t, r.text, 9.5f, 2, r.x, r.y, r.cell);
}

// The totals, each ending at its x and kept clear of the rule on its cell's left, smaller where a
// wide amount would reach it: {item, source, x, y, the x of that rule}.
struct OitaTotal
{
    const char* item;
    QString (*source)(const Oita&);
    float x, y, rule;
};

const QList<OitaTotal>& totalItems()
{
    static const QList<OitaTotal> table = {
        {"drug-price total", [](const Oita& t) { return KingakuFormatProc(t.data3(2)); }, 148, 205.5f, 133},
        {"B points", [](const Oita& t) { return KingakuFormatProc(t.data3(4)); }, 164, 205.5f, 152},
        {"point total", [](const Oita& t) { return KingakuFormatProc(t.data3(6)); }, 164, 214.5f, 152},
        {"fee", [](const Oita& t) { return KingakuFormatProc(t.data3(8)); }, 174, 222, 152},
    };
    return table;
}

void printOitaTotals(PrintDevice& device, const Oita& t)
{
    constexpr float Clear = 0.5f;
    for (const OitaTotal& total : totalItems())
        PrintTextFitProc(device, MinchoFace, 9.5f, 4, total.source(t), total.x, total.y, total.rule + Clear,
                         total.x + 0.01f /* its end at x counts as inside */, t.offset);
}

void printFitted(PrintDevice& device, const Oita& t)
{
    const struct { QString text; float x, y, width, height, minSize, maxSize; } rows[] = {
        {t.name(2), 21, 27, 45, 6, 8, 10},
        {t.data1(2), 21, 33, 45, 6, 8, 10},
    };
    for (const auto& r : rows)
        TextFitProc(device, r.x, r.y, r.width, r.height, r.text, r.minSize, r.maxSize, t.offset);
}

// The report and the cause share the box between the disease rows and the visits: each on its
// line when it fits there at 8 points or more; otherwise wrapped in its part of the box, the
// report above the cause (the cause from just below a one-line report).
void printRinkoku(PrintDevice& device, const Oita& t)
{
    constexpr float Left = 14, Width = 110;
    const auto oneLine = [&](const QString& text) {
        device.setFontName(MinchoFace);
        return TextFitSize(device, Width, text, 8, 9).has_value();
    };
    const QString rinkoku = t.data2(2);
    const QString cause = t.data2(5);
    const bool rinkokuLine = oneLine(rinkoku);
    if (rinkokuLine)
        TextFitProc(device, Left, 41, Width, 7, rinkoku, 8, 9, t.offset);
    else
        printInCell(device, t, rinkoku, 9, 2, Left, 41, {Left, Left + Width, 36.3f, 43.7f});
    if (oneLine(cause))
        TextFitProc(device, Left, 46, Width, 5, cause, 8, 9, t.offset);
    else
        printInCell(device, t, cause, 9, 2, Left, 46, {Left, Left + Width, rinkokuLine ? 42.9f : 43.9f, 47.7f});
}

void circle(PrintDevice& device, const Oita& t, const QString& value, const QList<MarkRow>& table, float r)
{
    for (const MarkRow& row : table) {
        if (row.value == value) {
            CircleMarkProc(device, row.x, row.y, r, t.offset);
            return;
        }
    }
}

void printOitaChoices(PrintDevice& device, const Oita& t)
{
    CircleMarkProc(device, 28, 3, 2, t.offset);
    circle(device, t, t.e.kotai(5), OitaSeibetuMarks, 2);
    circle(device, t, t.e.kotai(1), t.v.tikushuMarks, 1.2f);
    circle(device, t, t.name(8), OitaTenkiMarks, 1.7f);
}

// One disease's four dates (onset, first, last examination, outcome) on its row.
void printOitaByoDateRow(PrintDevice& device, const Oita& t, int row, float y)
{
    const float xs[4][3] = {{91, 98.5f, 104.5f}, {116.5f, 124, 130}, {142, 149.5f, 155.5f}, {168, 175.5f, 181.5f}};
    for (int d = 0; d < 4; ++d) {
        if (d == 3 && t.e.cell(row, 8) == QStringLiteral("未"))
            continue;
        const QStringList parts = SindansyoText::dateParts(t.e.cell(row, 4 + d));
        if (parts.size() != 3)
            continue;
        for (int i = 0; i < 3; ++i)
            PrintTextAlignProc(device, MinchoFace, 9, 3, 0, SharedUtil::Trim(parts.at(i)), xs[d][i], y, t.offset);
    }
}

void printOitaByoDates(PrintDevice& device, const Oita& t)
{
    if (t.name(4).startsWith(QLatin1Char('.')))
        return;
    printOitaByoDateRow(device, t, SindansyoEpisode::NameRow, 27);
    const QString code2 = t.data1(3);
    if (code2.isEmpty() || code2.startsWith(QLatin1Char('-')) || t.data1(4).startsWith(QLatin1Char('.')))
        return;
    printOitaByoDateRow(device, t, SindansyoEpisode::Data1Row, 33);
}

void printBunben(PrintDevice& device, const Oita& t)
{
    const QStringList parts = SindansyoText::dateParts(t.data1(12));
    if (parts.size() != 3)
        return;
    const QString day = SharedUtil::Trim(parts.at(2));
    PrintTextAlignProc(device, MinchoFace, 8, 3, 0, SindansyoText::withoutEra(SharedUtil::Trim(parts.at(0))), 155, 38,
                       t.offset);
    PrintTextAlignProc(device, MinchoFace, 8, 3, 0, SharedUtil::Trim(parts.at(1)), 165, 38, t.offset);
    if (day != QLatin1String("0"))
        PrintTextAlignProc(device, MinchoFace, 8, 3, 0, day, 174, 38, t.offset);
}

void printOitaFirstPage(PrintDevice& device, const Oita& t)
{
    FormTextItemProc(device, firstPageItems(), t, MinchoFace, t.offset);
    printHeadCells(device, t);
    // The features on the lower line of the species cell, before its right rule.
    if (t.v.tokutyo)
        MojiCellPrint(device, t.e.kotai(12), 8.5f, 1, 63, 34, 1, {63, 78.7f, 1, 0});
    printFitted(device, t);
    printRinkoku(device, t);
    printOitaChoices(device, t);
    printOitaByoDates(device, t);
    printBunben(device, t);
}

// ---- visit bands

struct Band
{
    const Oita& t;
    int r = 0;        // the examination's first row in the block
    float y0 = 0;     // the band's top in form millimetres
    int visit = 0;    // the examination's number, from 1

    QString cell(int row, int field) const { return t.e.cell(r + row, field); }
    void cut(const QString& what) const
    {
        if (t.shortened)
            t.shortened->append(SindansyoPrintRun::visitCut(visit, cell(0, 2), what));
    }
    void text(PrintDevice& device, const QString& s, float size, int align, float x, float y) const
    {
        PrintTextAlignProc(device, MinchoFace, size, align, 0, s, x, y, t.offset);
    }
};

void printBandDate(PrintDevice& device, const Band& b)
{
    const QStringList parts = SindansyoText::dateParts(b.cell(0, 2));
    if (parts.size() < 2)
        return;
    b.text(device, parts.at(1), 9.5f, 3, 3, b.y0 + b.t.v.monthDy);
    b.text(device, parts.value(2), 9.5f, 3, 6, b.y0 + b.t.v.dayDy);
}

// The stretches of the band's bottom line that the caption "ＴＰＲ" (6 points, its letters spread
// over 23 mm from x 12) leaves to the temperature, the pulse and the respiration: between its
// letters, and after "Ｒ" as far as before it.
QList<QPair<float, float>> tprSlots(PrintDevice& device)
{
    constexpr float Left = 12, Width = 23, Gap = 0.5f;
    device.setFontName(MojiFont::GothicFace);
    float w[3];
    const QString letters[] = {QStringLiteral("Ｔ"), QStringLiteral("Ｐ"), QStringLiteral("Ｒ")};
    for (int i = 0; i < 3; ++i)
        w[i] = TextWidthMm(device, letters[i], 6);
    const float spread = (Width - w[0] - w[1] - w[2]) / 2;
    const float pStart = Left + w[0] + spread;
    const float rStart = pStart + w[1] + spread;
    const float rEnd = Left + Width;
    return {{Left + w[0] + Gap, pStart - Gap}, {pStart + w[1] + Gap, rStart - Gap}, {rEnd + Gap, 38.5f + (38.5f - rEnd - Gap)}};
}

// Temperature, pulse and respiration centred on their points, each kept inside its stretch of the
// caption (a value too long for it is centred in it, smaller, and cut and named at the floor).
void printTpr(PrintDevice& device, const Band& b)
{
    const QStringList parts = b.cell(0, 3).split(QLatin1Char(' '));
    if (parts.size() != 3)
        return;
    const float xs[] = {18, 28.5f, 38.5f};
    const QString skipped[] = {QString(), QStringLiteral("P."), QStringLiteral("R.")};
    const QList<QPair<float, float>> stretches = tprSlots(device);
    for (int i = 0; i < 3; ++i) {
        const QStringList pair = parts.at(i).split(QLatin1Char('='));
        if (pair.size() != 2)
            continue;
        const QString value = SharedUtil::Trim(pair.at(1));
        if (i == 0 || value != skipped[i])
            PrintTextFitProc(device, MinchoFace, 8.5f, 3, value, xs[i], b.y0 + b.t.v.tprDy, stretches.at(i).first,
                             stretches.at(i).second, b.t.offset);
    }
}

// The course from the band's top, above the TPR line: at a tighter pitch and smaller type where
// it needs them, what still does not fit left out. False when something was left out.
bool printCourse(PrintDevice& device, const Band& b)
{
    QString course = SharedUtil::Trim(b.cell(1, 2));
    for (int f = 3; f <= 10; ++f) {
        if (!b.cell(8, f).isEmpty())
            course += QLatin1Char(' ') + b.cell(8, f);
    }
    float width = ValueReader::leadingNumber(b.cell(8, 2)) > 0 ? 40 : 55;
    // A PL test mark stands right of the course: the course ends before it.
    for (int row = 1; row <= 7; ++row) {
        if (b.cell(row, 3) == QStringLiteral("PLテスト結果"))
            width = std::min(width, float(b.t.v.mark.x()) - b.t.v.x0 - 10.5f);
    }
    const float limit = b.y0 + b.t.v.tprDy - 1.8f;
    return SlotFit::fitPrint(device, limit, SlotFit::FloorSize / 9, [&](SlotFit& slot) {
        const QStringList lines = TextWrapProc(device, slot.size(9), width, course);
        const PrintWrap wrap(device);
        for (qsizetype i = 0; i < lines.size(); ++i)
            slot.aligned(MinchoFace, slot.size(9), 2, 0, lines.at(i), 10, b.y0 + 2.5f + float(i) * slot.pitch(CoursePitch),
                         b.t.offset);
    });
}

void printOusin(PrintDevice& device, const Band& b, int row)
{
    const float y = b.y0 + 1.7f;
    if (b.cell(row, 4) == QStringLiteral("同時診療")) {
        b.text(device, b.cell(row, 4), 8.2f, 3, 82, y);
        return;
    }
    const QStringList parts = b.cell(row, 4).split(QLatin1Char('k'));
    if (parts.size() != 2)
        return;
    b.text(device, parts.at(0), 8.2f, 3, 82, y);
    b.text(device, b.cell(row, 8), 8.2f, 4, 164, y);
}

// Wrapped lines of a treatment item from (x, y) into the slot at its scale; the number of lines.
int printWrapped(PrintDevice& device, SlotFit& slot, const Band& b, const QString& text, float size, float width,
                 float x, float y)
{
    const QStringList lines = TextWrapProc(device, slot.size(size), width, text);
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < lines.size(); ++i)
        slot.aligned(MinchoFace, slot.size(size), 2, 0, lines.at(i), x, y + float(i) * slot.pitch(TiryoPitch), b.t.offset);
    return int(lines.size());
}

// One treatment line at y into the slot; the pitches it takes. The content keeps 1 mm clear of
// the standard beside it, and the standard ends before the price column's rule at 133.
int printTiryo(PrintDevice& device, SlotFit& slot, const Band& b, int row, float y)
{
    const QString bunrui = SharedUtil::Trim(b.cell(row, 3));
    if (bunrui != QStringLiteral("診療点数無"))
        slot.aligned(MinchoFace, slot.size(7), 3, 0, SindansyoOitaProc::bunruiText(bunrui), 71, y, b.t.offset);
    slot.aligned(MinchoFace, slot.size(8.2f), 4, 0, KingakuFormatProc(b.cell(row, 7)), 147, y, b.t.offset);
    if (b.cell(row, 8) != QLatin1String("0"))
        slot.aligned(MinchoFace, slot.size(8.2f), 4, 0, b.cell(row, 8), 164, y, b.t.offset);
    // The content takes the standard's column too when there is neither standard nor quantity.
    const QString kikaku = SindansyoOitaProc::kikakuText(b.cell(row, 5), b.cell(row, 6));
    const float kikakuX = 77 + 30 + 0.5f;
    const float contentWidth = kikaku.isEmpty() ? 54 : kikakuX - 1 - 77;
    const int c1 = printWrapped(device, slot, b, SharedUtil::Trim(b.cell(row, 4)), 8, contentWidth, 77, y);
    const int c2 = printWrapped(device, slot, b, kikaku, 7.2f, 132.7f - kikakuX, kikakuX, y);
    return c1 == 1 && c2 == 1 ? 1 : std::max(c1, c2);
}

void printBand(PrintDevice& device, const Band& b)
{
    printBandDate(device, b);
    b.text(device, SindansyoOitaProc::jikanText(b.cell(0, 5), b.cell(0, 6)), 8.2f, 2, 113, b.y0 + 1.8f);
    printTpr(device, b);
    if (!printCourse(device, b))
        b.cut(QStringLiteral("経過"));
    for (int row = 1; row <= 7; ++row) {
        if (b.cell(row, 3) == QStringLiteral("往診"))
            printOusin(device, b, row);
        if (b.cell(row, 3) == QStringLiteral("PLテスト結果")) {
            float x = float(b.t.v.mark.x());
            float y = b.y0 + float(b.t.v.mark.y());
            MarkPrintProc(device, b.cell(row, 4), x, y);
        }
    }
    // The treatment lines keep inside the band, at a tighter pitch and smaller type where needed.
    const bool whole = SlotFit::fitPrint(device, b.y0 + b.t.v.bandHeight - 0.3f, SlotFit::FloorSize / 8.2f, [&](SlotFit& slot) {
        int n = 0;
        for (int row = 1; row <= 7; ++row) {
            const QString bunrui = b.cell(row, 3);
            if (!bunrui.isEmpty() && bunrui != QStringLiteral("往診") && bunrui != QStringLiteral("PLテスト結果"))
                n += printTiryo(device, slot, b, row, b.y0 + 4.5f + float(n) * slot.pitch(TiryoPitch));
        }
    });
    if (!whole)
        b.cut(QStringLiteral("治療"));
    float py = b.y0 + float(b.t.v.picture.y());
    PictPrintProc(device, ValueReader::leadingInt(b.cell(8, 2)), float(b.t.v.picture.x()), py);
}

void printBands(PrintDevice& device, const Oita& t)
{
    for (int j = 0; j < t.v.perPage; ++j) {
        const int exam = t.page * t.v.perPage + j;
        if (exam >= 20)
            return;
        printBand(device, Band{t, SindansyoEpisode::sinsatuRow(exam), 54 + t.v.bandHeight * float(j), exam + 1});
    }
}

void drawFrame(PrintDevice& device, const Oita& t, OitaLayout layout)
{
    const PrintHoseiInfo& h = t.c.PrintHosei;
    if (layout == OitaLayout::Oita)
        SindansyoWaku::SindansyoWakuOitaProc(device, t.v.x0, t.v.y0, h.YokoHosei, h.TateHosei);
    else
        SindansyoWaku::SindansyoWakuAichiProc(device, t.v.x0, t.v.y0, h.YokoHosei, h.TateHosei,
                                              t.site("KumiaiNumber"), t.site("FixedCode"));
}

} // namespace

SindansyoPrintRun::Result SindansyoOitaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                   const PrintJobEntry& entry, OitaLayout layout)
{
    const SindansyoEpisode episode =
        SindansyoEpisode::load(context.kartePath(entry.karteFile), entry.byoName, entry.syosinDate);
    if (!episode.found())
        return SindansyoPrintRun::refused(episode);
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    const Variant v = variant(layout);
    Oita t{context, episode, v, {}, context.Site.text(QStringLiteral("DoctorName")),
           context.Site.text(QStringLiteral("DoctorAd"))};
    const PrintHoseiInfo h = context.PrintHosei;
    t.offset = {v.x0, v.y0, h.YokoHosei, h.TateHosei};
    t.pages = SindansyoPageCount::pages(episode, SindansyoPageCount::Counted::Dated, v.perPage, v.maxPages);
    QStringList shortened;
    t.shortened = &shortened;

    for (t.page = 0; t.page < t.pages; ++t.page) {
        drawFrame(device, t, layout);
        FormTextItemProc(device, oitaEveryPageItems(layout), t, MinchoFace, t.offset);
        printInCell(device, t, t.e.nouka(2), 11, 2, 137, 3, {133.3f, 183.7f, 0.2f, 5.8f});
        printBands(device, t);
        if (t.page == 0)
            printOitaFirstPage(device, t);
        if (t.page == (v.totalsOnLastPage ? t.pages - 1 : 0))
            printOitaTotals(device, t);
        device.newPage();
    }
    SindansyoPrintRun::Result result = SindansyoPrintRun::printed(device, t.pages, shortened);
    // The site's identity printed stays the shared one after the print.
    result.handBack.DoctorInfo = DoctorInfoData{t.doctorAd, t.doctorName, QStringLiteral("****")};
    return result;
}

QString SindansyoOitaProc::bunruiText(const QString& category)
{
    if (category == QStringLiteral("筋肉内注射"))
        return QStringLiteral("筋肉注射");
    if (category == QStringLiteral("静脈内注射"))
        return QStringLiteral("静脈注射");
    if (category == QStringLiteral("点数外入力"))
        return QStringLiteral("点数外");
    return category;
}

QString SindansyoOitaProc::jikanText(const QString& start, const QString& end)
{
    if (end.isEmpty())
        return JikanText::printed(start);
    return JikanText::printed(start) + QStringLiteral("～") + JikanText::printed(end);
}

QString SindansyoOitaProc::kikakuText(const QString& standard, const QString& quantity)
{
    QString kikaku = SharedUtil::Trim(standard);
    kikaku.replace(QStringLiteral("バイアル"), QStringLiteral("B"))
        .replace(QStringLiteral("パイアル"), QStringLiteral("B"))
        .replace(QStringLiteral("処方単位"), QStringLiteral("T"));
    kikaku = Hankaku::convert(kikaku);
    const QString suryo = Hankaku::convert(SharedUtil::Trim(quantity));
    return suryo.isEmpty() ? kikaku : kikaku + QStringLiteral("×") + suryo;
}
