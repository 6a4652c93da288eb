#include "core/print/oita_aichi/SindansyoOitaProc.h"

#include "core/common/FontSetup.h"
#include "core/common/Hankaku.h"
#include "core/common/JikanText.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/CircleMarkProc.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoSheet.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/TextWidthMm.h"
#include "core/print/oita_aichi/SindansyoWaku.h"

#include <algorithm>

namespace {

using OitaLayout = SindansyoOitaProc::Layout;
class OitaSheet;
using OitaRow = PrintRow<OitaSheet>;
using OitaRows = PrintRowTable<OitaSheet>;

using MojiFont::MinchoFace;

// The lines of a text by measure within width millimetres at its size, in the face the printer
// has set; nothing printed.
MojiFit oitaMeasured(float width)
{
    return {.keep = MojiKeep::Lines, .width = width, .measure = true};
}
constexpr float CoursePitch = 9 * 0.3527f + 0.2f;
constexpr float TiryoPitch = 8.2f * 0.3527f + 0.1f;

const QString OitaLayoutName = QStringLiteral("大分県 and 愛知県 A4 certificate");

// What the two prefectures print differently on the page; the places inside a visit band are the
// rows of oitaBandRows.
struct Variant
{
    float x0 = 13;
    float y0 = 18;
    int perPage = 5;
    int maxPages = 4;
    float bandHeight = 29.4f;
    bool tokutyo = false;
    bool totalsOnLastPage = false;
};

Variant variant(OitaLayout layout)
{
    if (layout == OitaLayout::Oita)
        return {.tokutyo = true};
    return {.x0 = 17, .y0 = 20, .perPage = 7, .maxPages = 3, .bandHeight = 21, .totalsOnLastPage = true};
}

// Prints the rows of a table from (0, y0), those of the drawn form at the offsets.
template <class Source>
void printOitaRows(PrintDevice& device, const PrintRowTable<Source>& table, const Source& data,
                   const FormOffset& offset, float y0 = 0)
{
    PrintRowTable<Source> rows = table;
    for (PrintRow<Source>& row : rows) {
        if (row.fit.drawn)
            row.fit.drawn->offset = offset;
    }
    PrintRowProc(device, rows, data, 0, y0);
}

// PrintTextAlignProc's alignment of a row's: 2 from x, 3 centred, 4 ending at x.
int oitaDrawnAlign(int align)
{
    return align == PrintAlign::Right ? 4 : align == PrintAlign::Centre ? 3 : 2;
}

// A value of the drawn form: printed in its face at its point plus the offsets (the sheet gives
// this print's, OitaSheet::printRows), kept within box when it has one.
MojiFit oitaDrawn(const MojiBox& box = {}, const FormOffset& offset = {})
{
    MojiFit fit;
    fit.box = box;
    fit.drawn = MojiPen{MinchoFace, offset};
    return fit;
}

// A value of the drawn form in a cell of one line's height: on one line at the largest size from
// minSize up to its own that keeps within width, otherwise two lines (MojiKeep::TwoLines).
MojiFit oitaTwoLines(float width, float height, float minSize, const FormOffset& offset = {})
{
    MojiFit fit = oitaDrawn({}, offset);
    fit.keep = MojiKeep::TwoLines;
    fit.width = width;
    fit.height = height;
    fit.minSize = minSize;
    return fit;
}

// One certificate as it prints: the prefecture's variant, the form's offsets (its origin plus the
// calibration) and the veterinarian of the site row, which it hands back as the shared identity.
class OitaSheet : public SindansyoSheet
{
public:
    OitaSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
              OitaLayout form)
        : SindansyoSheet(context, job, episode), layout(form), v(variant(form)),
          offset{v.x0, v.y0, context.PrintHosei.YokoHosei, context.PrintHosei.TateHosei},
          doctorName(context.Site.text(QStringLiteral("DoctorName"))),
          doctorAd(context.Site.text(QStringLiteral("DoctorAd")))
    {
        handBack.DoctorInfo = DoctorInfoData{doctorAd, doctorName, QStringLiteral("****")};
    }

    const OitaLayout layout;
    const Variant v;
    const FormOffset offset;
    const QString doctorName;
    const QString doctorAd;

    QString site(const char* text) const { return c.Site.text(QString::fromLatin1(text)); }
    // A value of the drawn form at (x, y) in its face, kept within box when it has one.
    void moji(PrintDevice& device, const QString& text, float size, int align, float x, float y,
              const MojiBox& box = {}) const
    {
        MojiFitProc(device, text, size, 1, x, y, align, oitaDrawn(box, offset));
    }
    // Prints the rows of a table, those of the drawn form at this print's offsets.
    void printRows(PrintDevice& device, const OitaRows& table) const;

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::A4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Portrait; }
    int pageCount() const override
    {
        return SindansyoPageCount::pages(e, SindansyoPageCount::Counted::Dated, v.perPage, v.maxPages);
    }
    void printFrame(PrintDevice& device) override;
    void printEveryPage(PrintDevice& device) override;
    void printFirstPage(PrintDevice& device) override;
    void printLastPage(PrintDevice& device) override;

private:
    void printBands(PrintDevice& device);
};

void OitaSheet::printRows(PrintDevice& device, const OitaRows& table) const
{
    printOitaRows(device, table, *this, offset);
}

QString oitaHidukePart(const OitaSheet& t, int part)
{
    if (!t.c.PrintHiduke.contains(QLatin1Char('.')))
        return QString();
    const QString text = SindansyoText::dateParts(t.c.PrintHiduke).value(part);
    return part == 0 ? SindansyoText::withoutEra(text) : text;
}

// A value in its cell: at its own point and size when it keeps inside the cell there; otherwise
// wrapped by measure over the cell's width in lines centred on the cell's middle (from the cell's
// top when they are more than its height holds), at the largest scale of its size (down to 6
// points) at which the lines keep inside the cell's height, the lines that still do not fit left
// out and the value named on the device as cut. The lines start at the cell's left, end at its
// right or are centred in it, by the alignment. False when something was left out.
bool printInCell(PrintDevice& device, const OitaSheet& t, const QString& text, float size, int align, float x, float y,
                 const MojiBox& cell)
{
    const QString shown = SharedUtil::Trim(text);
    if (shown.isEmpty())
        return true;
    device.setFontName(MinchoFace);
    const float w = TextWidthMm(device, shown, size);
    const float start = align == PrintAlign::Centre ? x - w / 2 : align == PrintAlign::Right ? x - w : x;
    if (start >= cell.left && start + w <= cell.right) {
        t.moji(device, shown, size, align, x, y);
        return true;
    }
    const float span = cell.right - cell.left;
    const float lx = align == PrintAlign::Centre ? (cell.left + cell.right) / 2
                     : align == PrintAlign::Right ? cell.right
                                                  : cell.left;
    const bool whole = MojiFitProc(device, cell.bottom, MojiSlot::FloorSize / size, [&](MojiSlot& slot) {
        const float points = slot.size(size);
        const QStringList lines =
            MojiFitProc(device, shown, points, MojiFont::Mincho, lx, y, align, oitaMeasured(span)).lines;
        const float pitch = points * 0.3527f + 0.2f;
        const float height = float(device.textHeight(shown)) / PrintPageModel::current().TwipPerMm;
        const float first = std::max((cell.top + cell.bottom) / 2 - pitch * float(lines.size() - 1) / 2,
                                     cell.top + height / 2);
        const PrintWrap wrap(device);
        for (qsizetype i = 0; i < lines.size(); ++i)
            slot.aligned(MinchoFace, points, oitaDrawnAlign(align), 0, lines.at(i), lx, first + pitch * float(i),
                         t.offset);
    });
    if (!whole)
        device.cutValue(shown);
    return whole;
}

// A row kept in its cell (the row's box) by printInCell.
void oitaInCell(PrintDevice& device, const OitaSheet& t, const OitaRow& row, const QString& text, float x, float y)
{
    printInCell(device, t, text, row.size, row.align, x, y, row.fit.box);
}

// The veterinarian's name, its letters spread over the row's width.
void oitaSpread(PrintDevice& device, const OitaSheet& t, const OitaRow& row, const QString& text, float x, float y)
{
    MojiFitProc(device, text, row.size, MojiFont::Mincho, x, y, PrintAlign::Left,
                {.width = row.fit.width, .drawn = MojiPen{.face = MinchoFace, .offset = t.offset, .spread = true}});
}

// A circle round a pre-printed word of the drawn form, the row's size its radius in millimetres:
// drawn when the record's value is the row's word (a row that reads no value is always circled).
void oitaChoice(PrintDevice& device, const OitaSheet& t, const OitaRow& row, const QString& value, float x, float y)
{
    if (!row.text || value == row.what)
        CircleMarkProc(device, x, y, row.size, t.offset);
}

QString oitaNouka2(const OitaSheet& t) { return t.e.nouka.NoukaName; }

// The items of every page: the veterinarian, the clinic, the date of issue, the ear tag and the
// member's name in its cell.
const OitaRows& oitaEveryPageRows(OitaLayout layout)
{
    static const OitaRows oita = {
        {.what = "veterinarian name", .text = [](const OitaSheet& t) { return t.doctorName; }, .x = 63, .y = 231.5f,
         .size = 12, .fit = {.width = 25, .name = {}, .drawn = {}}, .when = [](const OitaSheet& t) { return !t.doctorAd.isEmpty(); },
         .draw = oitaSpread},
        {.what = "clinic address", .text = [](const OitaSheet& t) { return t.doctorAd; }, .x = 32, .y = 222.5f,
         .size = 11, .fit = oitaDrawn()},
        {.what = "date of issue, year", .text = [](const OitaSheet& t) { return oitaHidukePart(t, 0); }, .x = 19.5f,
         .y = 212.5f, .fit = oitaDrawn()},
        {.what = "date of issue, month", .text = [](const OitaSheet& t) { return oitaHidukePart(t, 1); }, .x = 32.5f,
         .y = 212.5f, .fit = oitaDrawn()},
        {.what = "date of issue, day", .text = [](const OitaSheet& t) { return oitaHidukePart(t, 2); }, .x = 45.5f,
         .y = 212.5f, .fit = oitaDrawn()},
        {.what = "ear tag", .text = [](const OitaSheet& t) { return t.e.kotai.Mimiban; }, .x = 73, .y = 21, .size = 11,
         .fit = oitaDrawn(),
         .when = [](const OitaSheet& t) { return !t.e.kotai.Mimiban.startsWith(QLatin1Char('k')); }},
        {.what = "member name", .text = oitaNouka2, .x = 137, .y = 3, .size = 11,
         .fit = oitaDrawn({133.3f, 183.7f, 0.2f, 5.8f}), .draw = oitaInCell},
    };
    // The 愛知県 form has the clinic's address higher, its name below it.
    static const OitaRows aichi = [] {
        OitaRows table = oita;
        OitaRow* address = findPrintRow(table, QStringLiteral("clinic address"));
        address->text = [](const OitaSheet& t) { return t.site("DoctorAd"); };
        address->y = 220;
        table.insert(2, {.what = "clinic name", .text = [](const OitaSheet& t) { return t.site("ClinicName"); },
                         .x = 32, .y = 225, .size = 11, .fit = oitaDrawn()});
        return table;
    }();
    return layout == OitaLayout::Oita ? oita : aichi;
}

// A disease name of two lines takes this much of its 6 mm cell: the type of lines that fill the
// whole cell reaches its rules (a "㌢" or a bracket inks the type's full height), so the lines keep
// 0.2 mm inside them.
constexpr float OitaByoLinesHeight = 5.6f;
// The disease cell runs 44.7 mm from the name's point to the visit count's upright rule; the name
// keeps 0.2 mm of white before it.
constexpr float OitaByoWidth = 44.5f;

// The first page's header values, each in its cell between the rules and captions of the form
// (the address after the prefecture caption and the member code after the dash the 愛知県 form
// prints there), after the visit counts of the two diseases; the features (大分県) on the lower
// line of the species cell, before its right rule; then the two disease names, each on its line
// (two lines of the cell where one does not hold it).
const OitaRows& oitaHeadRows()
{
    static const OitaRows table = {
        {.what = "visits, disease 1", .text = [](const OitaSheet& t) { return t.e.name().SinryoKaisu; }, .x = 74,
         .y = 27,
         .size = 12, .align = PrintAlign::Centre, .fit = oitaDrawn()},
        {.what = "visits, disease 2", .text = [](const OitaSheet& t) { return t.e.data1().TiryoKaisu2; }, .x = 74,
         .y = 33,
         .size = 12, .align = PrintAlign::Centre, .fit = oitaDrawn()},
        {.what = "member address", .text = [](const OitaSheet& t) { return t.e.nouka.NoukaJyusyo; }, .x = 75, .y = 3,
         .size = 9.5f, .fit = oitaDrawn({75, 122.7f, 0.2f, 5.8f}), .draw = oitaInCell},
        {.what = "member code", .text = [](const OitaSheet& t) { return t.e.nouka.NoukaCode; }, .x = 112, .y = 9,
         .size = 9.5f, .fit = oitaDrawn({109, 132.7f, 6.2f, 11.8f}), .draw = oitaInCell},
        {.what = "animal name",
         .text = [](const OitaSheet& t) { return SindansyoText::meigouParts(t.e.kotai.Meigou).at(0); },
         .x = 20, .y = 21, .size = 9.5f, .fit = oitaDrawn({18.3f, 46.7f, 18.2f, 23.8f}), .draw = oitaInCell},
        {.what = "individual number",
         .text = [](const OitaSheet& t) { return SindansyoText::meigouParts(t.e.kotai.Meigou).at(1); }, .x = 156,
         .y = 9,
         .size = 9.5f, .fit = oitaDrawn({152.3f, 183.7f, 6.2f, 11.8f}), .draw = oitaInCell},
        {.what = "birth date", .text = [](const OitaSheet& t) { return t.e.kotai.BirthDay; }, .x = 106, .y = 15,
         .size = 9.5f, .fit = oitaDrawn({101.3f, 132.7f, 12.2f, 17.8f}), .draw = oitaInCell},
        {.what = "features", .text = [](const OitaSheet& t) { return t.e.kotai.Tokutyo; }, .x = 63, .y = 34,
         .size = 8.5f,
         .fit = {.keep = MojiKeep::Lines, .box = {63, 78.7f}, .maxLines = 1, .name = {}, .drawn = {}},
         .when = [](const OitaSheet& t) { return t.v.tokutyo; }},
        {.what = "disease 1", .text = [](const OitaSheet& t) { return t.e.name().ByoName; }, .x = 21, .y = 27,
         .size = 10,
         .fit = oitaTwoLines(OitaByoWidth, OitaByoLinesHeight, 8)},
        {.what = "disease 2", .text = [](const OitaSheet& t) { return t.e.data1().ByoName2; }, .x = 21, .y = 33,
         .size = 10,
         .fit = oitaTwoLines(OitaByoWidth, OitaByoLinesHeight, 8)},
    };
    return table;
}

QString oitaSeibetu(const OitaSheet& t) { return t.e.kotai.Seibetu; }
QString oitaTikushu(const OitaSheet& t) { return t.e.kotai.Syurui; }
QString oitaTenki(const OitaSheet& t) { return t.e.name().Tenki; }

// Where a species circle departs from the form's place: the form's point stands beside the word
// as the drawn caption prints it.
const QString OitaBesideWord =
    QStringLiteral("at its place the circle stood beside its word as the drawn caption prints it, not round it");

// The species circles stand on the middles of their words as the form's captions print them.
const OitaRows& oitaTikushuRows(OitaLayout layout)
{
    static const OitaRows oita = {
        {.what = "乳用牛(成)", .text = oitaTikushu, .x = 28, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "乳用牛(育)", .text = oitaTikushu, .x = 31.5f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "乳用牛(仔)", .text = oitaTikushu, .x = 34.5f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "乳用牛(胎)", .text = oitaTikushu, .x = 38, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "他肉牛(成)", .text = oitaTikushu, .x = 53.2f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 51.5f, .y = 13.5f, .why = OitaBesideWord}},
        {.what = "他肉牛(仔)", .text = oitaTikushu, .x = 56.4f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 55, .y = 13.5f, .why = OitaBesideWord}},
        {.what = "他肉牛(胎)", .text = oitaTikushu, .x = 59.6f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 58.5f, .y = 13.5f, .why = OitaBesideWord}},
        {.what = "種雄牛(乳)", .text = oitaTikushu, .x = 28.5f, .y = 16.4f, .size = 1.2f, .draw = oitaChoice},
        {.what = "種雄牛(肉)", .text = oitaTikushu, .x = 31.5f, .y = 16.4f, .size = 1.2f, .draw = oitaChoice},
    };
    static const OitaRows aichi = {
        {.what = "成乳牛", .text = oitaTikushu, .x = 23, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "育成乳牛", .text = oitaTikushu, .x = 32, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "乳用子牛", .text = oitaTikushu, .x = 41.1f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 42.5f, .y = 13.5f, .why = OitaBesideWord}},
        {.what = "種豚", .text = oitaTikushu, .x = 57.5f, .y = 13.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "肥育用成牛", .text = oitaTikushu, .x = 25, .y = 16.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "肥育成牛", .text = oitaTikushu, .x = 25, .y = 16.5f, .size = 1.2f, .draw = oitaChoice},
        {.what = "肥育用子牛", .text = oitaTikushu, .x = 36.9f, .y = 16.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 38, .y = 16.5f, .why = OitaBesideWord}},
        {.what = "肥育子牛", .text = oitaTikushu, .x = 36.9f, .y = 16.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 38, .y = 16.5f, .why = OitaBesideWord}},
        {.what = "他肉成牛", .text = oitaTikushu, .x = 47.5f, .y = 16.5f, .size = 1.2f, .draw = oitaChoice,
         .moved = {.x = 49.5f, .y = 16.5f, .why = OitaBesideWord}},
        {.what = "他肉子牛", .text = oitaTikushu, .x = 57.5f, .y = 16.5f, .size = 1.2f, .draw = oitaChoice},
    };
    return layout == OitaLayout::Oita ? oita : aichi;
}

// The choices circled on the first page: the cover (always 包), the sex, the species and the
// outcome. The species circles stand on the middles of their words as the form's captions print
// them.
const OitaRows& oitaChoiceRows(OitaLayout layout)
{
    static const OitaRows seibetu = {
        {.what = "包", .x = 28, .y = 3, .size = 2, .draw = oitaChoice},
        {.what = "雄", .text = oitaSeibetu, .x = 75, .y = 15, .size = 2, .draw = oitaChoice},
        {.what = "雌", .text = oitaSeibetu, .x = 80.5f, .y = 15, .size = 2, .draw = oitaChoice},
        {.what = "去", .text = oitaSeibetu, .x = 86, .y = 15, .size = 2, .draw = oitaChoice},
    };
    static const OitaRows tenki = {
        {.what = "治癒", .text = oitaTenki, .x = 137, .y = 21, .size = 1.7f, .draw = oitaChoice},
        {.what = "死亡", .text = oitaTenki, .x = 147.7f, .y = 21, .size = 1.7f, .draw = oitaChoice},
        {.what = "法令殺", .text = oitaTenki, .x = 158.5f, .y = 21, .size = 1.7f, .draw = oitaChoice},
        {.what = "廃用", .text = oitaTenki, .x = 169.3f, .y = 21, .size = 1.7f, .draw = oitaChoice},
        {.what = "中止", .text = oitaTenki, .x = 180, .y = 21, .size = 1.7f, .draw = oitaChoice},
    };
    static const OitaRows oita = seibetu + oitaTikushuRows(OitaLayout::Oita) + tenki;
    static const OitaRows aichi = seibetu + oitaTikushuRows(OitaLayout::Aichi) + tenki;
    return layout == OitaLayout::Oita ? oita : aichi;
}

// The report and the cause share the box between the disease rows and the visits: each on its
// line when it fits there at 8 points or more; otherwise wrapped in its part of the box, the
// report above the cause (the cause from just below a one-line report).
void printRinkoku(PrintDevice& device, const OitaSheet& t)
{
    constexpr float Left = 14, Width = 110;
    const auto oneLine = [&](const QString& text) {
        MojiFit fit = oitaTwoLines(Width, 7, 8, t.offset);
        fit.measure = true;
        return MojiFitProc(device, text, 9, 1, Left, 41, PrintAlign::Left, fit).whole;
    };
    const QString rinkoku = t.e.data2().Rinkoku;
    const QString cause = t.e.data2().Genin;
    const bool rinkokuLine = oneLine(rinkoku);
    if (rinkokuLine)
        MojiFitProc(device, rinkoku, 9, 1, Left, 41, PrintAlign::Left, oitaTwoLines(Width, 7, 8, t.offset));
    else
        printInCell(device, t, rinkoku, 9, PrintAlign::Left, Left, 41, {Left, Left + Width, 36.3f, 43.7f});
    if (oneLine(cause))
        MojiFitProc(device, cause, 9, 1, Left, 46, PrintAlign::Left, oitaTwoLines(Width, 5, 8, t.offset));
    else
        printInCell(device, t, cause, 9, PrintAlign::Left, Left, 46,
                    {Left, Left + Width, rinkokuLine ? 42.9f : 43.9f, 47.7f});
}

// One disease's dates as its row of the form prints them: onset, first and last examination and
// outcome (none while the outcome is "未"), each in year, month and day.
struct OitaByoLine
{
    const OitaSheet& t;
    int row = 0;

    // Part i of date d; empty unless the date has its three parts.
    QString part(int d, int i) const
    {
        const QStringList parts = SindansyoText::dateParts(t.e.byo(row).date(d));
        return parts.size() == 3 ? SharedUtil::Trim(parts.at(i)) : QString();
    }
};

template <int D, int I>
QString oitaByoPart(const OitaByoLine& b)
{
    return b.part(D, I);
}

bool oitaTenkiDated(const OitaByoLine& b)
{
    return b.t.e.byo(b.row).Tenki != QStringLiteral("未");
}

// The columns of the four dates, from the disease's line.
const PrintRowTable<OitaByoLine>& oitaByoDateRows()
{
    using Row = PrintRow<OitaByoLine>;
    constexpr int C = PrintAlign::Centre;
    static const PrintRowTable<OitaByoLine> table = {
        Row{.what = "onset, year", .text = oitaByoPart<0, 0>, .x = 91, .size = 9, .align = C, .fit = oitaDrawn()},
        Row{.what = "onset, month", .text = oitaByoPart<0, 1>, .x = 98.5f, .size = 9, .align = C, .fit = oitaDrawn()},
        Row{.what = "onset, day", .text = oitaByoPart<0, 2>, .x = 104.5f, .size = 9, .align = C, .fit = oitaDrawn()},
        Row{.what = "first, year", .text = oitaByoPart<1, 0>, .x = 116.5f, .size = 9, .align = C, .fit = oitaDrawn()},
        Row{.what = "first, month", .text = oitaByoPart<1, 1>, .x = 124, .size = 9, .align = C, .fit = oitaDrawn()},
        Row{.what = "first, day", .text = oitaByoPart<1, 2>, .x = 130, .size = 9, .align = C, .fit = oitaDrawn()},
        Row{.what = "last, year", .text = oitaByoPart<2, 0>, .x = 142, .size = 9, .align = C, .fit = oitaDrawn()},
        Row{.what = "last, month", .text = oitaByoPart<2, 1>, .x = 149.5f, .size = 9, .align = C, .fit = oitaDrawn()},
        Row{.what = "last, day", .text = oitaByoPart<2, 2>, .x = 155.5f, .size = 9, .align = C, .fit = oitaDrawn()},
        Row{.what = "outcome, year", .text = oitaByoPart<3, 0>, .x = 168, .size = 9, .align = C, .fit = oitaDrawn(),
            .when = oitaTenkiDated},
        Row{.what = "outcome, month", .text = oitaByoPart<3, 1>, .x = 175.5f, .size = 9, .align = C,
            .fit = oitaDrawn(), .when = oitaTenkiDated},
        Row{.what = "outcome, day", .text = oitaByoPart<3, 2>, .x = 181.5f, .size = 9, .align = C, .fit = oitaDrawn(),
            .when = oitaTenkiDated},
    };
    return table;
}

void printOitaByoDateRow(PrintDevice& device, const OitaSheet& t, int row, float y)
{
    printOitaRows(device, oitaByoDateRows(), OitaByoLine{t, row}, t.offset, y);
}

void printOitaByoDates(PrintDevice& device, const OitaSheet& t)
{
    if (t.e.name().HatubyoDate.startsWith(QLatin1Char('.')))
        return;
    printOitaByoDateRow(device, t, SindansyoEpisode::NameRow, 27);
    const QString code2 = t.e.data1().ByoCode2;
    if (code2.isEmpty() || code2.startsWith(QLatin1Char('-')) || t.e.data1().HatubyoDate2.startsWith(QLatin1Char('.')))
        return;
    printOitaByoDateRow(device, t, SindansyoEpisode::Data1Row, 33);
}

// A part of the last calving date; empty unless the date has its three parts.
QString oitaBunben(const OitaSheet& t, int part)
{
    const QStringList parts = SindansyoText::dateParts(t.e.data1().BunbenDate);
    return parts.size() == 3 ? SharedUtil::Trim(parts.at(part)) : QString();
}

// The last calving date (no day for "0"), then the totals' rows.
const OitaRows& oitaBunbenRows()
{
    static const OitaRows table = {
        {.what = "last calving, year",
         .text = [](const OitaSheet& t) { return SindansyoText::withoutEra(oitaBunben(t, 0)); }, .x = 155, .y = 38,
         .size = 8, .align = PrintAlign::Centre, .fit = oitaDrawn()},
        {.what = "last calving, month", .text = [](const OitaSheet& t) { return oitaBunben(t, 1); }, .x = 165,
         .y = 38, .size = 8, .align = PrintAlign::Centre, .fit = oitaDrawn()},
        {.what = "last calving, day", .text = [](const OitaSheet& t) { return oitaBunben(t, 2); }, .x = 174, .y = 38,
         .size = 8, .align = PrintAlign::Centre, .fit = oitaDrawn(),
         .when = [](const OitaSheet& t) { return oitaBunben(t, 2) != QLatin1String("0"); }},
    };
    return table;
}

// The totals, each ending at its x (its end there counts as inside) and kept 0.5 mm clear of the
// rule on its cell's left, smaller where a wide amount would reach it.
constexpr float OitaRuleClear = 0.5f;
constexpr float OitaEndInside = 0.01f;

const OitaRows& oitaTotalRows()
{
    static const OitaRows table = {
        {.what = "drug-price total",
         .text = [](const OitaSheet& t) { return KingakuFormatProc(t.e.data3().YakkaGoukei); },
         .x = 148, .y = 205.5f, .size = 9.5f, .align = PrintAlign::Right,
         .fit = oitaDrawn({133 + OitaRuleClear, 148 + OitaEndInside})},
        {.what = "B points", .text = [](const OitaSheet& t) { return KingakuFormatProc(t.e.data3().BGoukei); },
         .x = 164,
         .y = 205.5f, .size = 9.5f, .align = PrintAlign::Right, .fit = oitaDrawn({152 + OitaRuleClear, 164 + OitaEndInside})},
        {.what = "point total", .text = [](const OitaSheet& t) { return KingakuFormatProc(t.e.data3().BTotal); },
         .x = 164,
         .y = 214.5f, .size = 9.5f, .align = PrintAlign::Right, .fit = oitaDrawn({152 + OitaRuleClear, 164 + OitaEndInside})},
        {.what = "fee", .text = [](const OitaSheet& t) { return KingakuFormatProc(t.e.data3().Ryoukin); }, .x = 174,
         .y = 222,
         .size = 9.5f, .align = PrintAlign::Right, .fit = oitaDrawn({152 + OitaRuleClear, 174 + OitaEndInside})},
    };
    return table;
}

// ---- visit bands

struct Band
{
    OitaSheet& t;
    int r = 0;        // the examination's first row in the block
    float y0 = 0;     // the band's top in form millimetres
    int visit = 0;    // the examination's number, from 1

    SinsatuBlock sinsatu() const { return t.e.sinsatuAt(r); }
    TiryoLine tiryo(int k) const { return t.e.tiryoAt(r, k); }
    void cut(const QString& what) const
    {
        t.shortened.append(SindansyoPrintRun::visitCut(visit, sinsatu().SinsatuDate, what));
    }
};

using BandRow = PrintRow<Band>;
using BandRows = PrintRowTable<Band>;

const BandRows& oitaBandRows(OitaLayout layout);

// The row of the band's table named what: the places one item of the band takes from another.
const BandRow& bandRow(const Band& b, const char* what)
{
    const BandRows& table = oitaBandRows(b.t.layout);
    return *std::find_if(table.begin(), table.end(), [what](const BandRow& row) { return row.what == QLatin1String(what); });
}

// Part i of the visit's date (1 month, 2 day); nothing unless it has a month.
template <int I>
QString bandDatePart(const Band& b)
{
    const QStringList parts = SindansyoText::dateParts(b.sinsatu().SinsatuDate);
    return parts.size() < 2 ? QString() : parts.value(I);
}

QString bandJikan(const Band& b) { return SindansyoOitaProc::jikanText(b.sinsatu().StartTime, b.sinsatu().EndTime); }

// The stretches of the band's bottom line that the caption "ＴＰＲ" (6 points, its letters spread
// over 23 mm from x 12) leaves to the temperature, the pulse and the respiration: between its
// letters, and after "Ｒ" as far as before the respiration's place, each 0.5 mm from a letter.
MojiBox tprStretch(int i)
{
    constexpr float Left = 12, Width = 23, Gap = 0.5f, Respiration = 38.5f;
    float w[3];
    const QString letters[] = {QStringLiteral("Ｔ"), QStringLiteral("Ｐ"), QStringLiteral("Ｒ")};
    for (int k = 0; k < 3; ++k)
        w[k] = float(FontSetup::textWidthTwips(MojiFont::GothicFace, 6, false, false, letters[k]))
               / PrintPageModel::current().TwipPerMm;
    const float spread = (Width - w[0] - w[1] - w[2]) / 2;
    const float pStart = Left + w[0] + spread;
    const float rStart = pStart + w[1] + spread;
    const float rEnd = Left + Width;
    const MojiBox stretches[] = {{Left + w[0] + Gap, pStart - Gap},
                                 {pStart + w[1] + Gap, rStart - Gap},
                                 {rEnd + Gap, Respiration + (Respiration - rEnd - Gap)}};
    return stretches[i];
}

// Value i of the visit's "T=38.5 P=72 R=24" (0 temperature, 1 pulse, 2 respiration); nothing
// for a pulse or respiration not taken ("P.", "R.").
template <int I>
QString bandTpr(const Band& b)
{
    const QStringList parts = b.sinsatu().Tpr.split(QLatin1Char(' '));
    const QStringList pair = parts.size() == 3 ? parts.at(I).split(QLatin1Char('=')) : QStringList();
    if (pair.size() != 2)
        return QString();
    const QString value = SharedUtil::Trim(pair.at(1));
    const QString skipped[] = {QString(), QStringLiteral("P."), QStringLiteral("R.")};
    return I > 0 && value == skipped[I] ? QString() : value;
}

// Why the temperature, pulse and respiration of a band depart from their places where they are
// wider than their stretch of the caption: centred in it, smaller.
const QString OitaTprWhy = QStringLiteral("it ran over the printed \"Ｔ\", \"Ｐ\", \"Ｒ\" and the next value");

// The course from the band's top, above the TPR line and left of the PL test mark where the visit
// has one: at a tighter pitch and smaller type where it needs them, what still does not fit left
// out and named.
void printCourse(PrintDevice& device, const Band& b, const BandRow& row, const QString&, float x, float y)
{
    const
    QString course = SindansyoText::keikaText(b.t.e, b.r);
    float width = ValueReader::leadingNumber(b.sinsatu().PictNb) > 0 ? 40 : 55;
    for (int r = 1; r <= 7; ++r) {
        if (b.tiryo(r).text(TiryoLine::Bunrui) == QStringLiteral("PLテスト結果"))
            width = std::min(width, bandRow(b, "PL test mark").x - b.t.v.x0 - 10.5f);
    }
    const float limit = b.y0 + bandRow(b, "temperature").y - 1.8f;
    const bool whole = MojiFitProc(device, limit, MojiSlot::FloorSize / row.size, [&](MojiSlot& slot) {
        const QStringList lines = MojiFitProc(device, course, slot.size(row.size), MojiFont::Mincho, x, y,
                                              PrintAlign::Left, oitaMeasured(width))
                                      .lines;
        const PrintWrap wrap(device);
        for (qsizetype i = 0; i < lines.size(); ++i)
            slot.aligned(MinchoFace, slot.size(row.size), 2, 0, lines.at(i), x, y + float(i) * slot.pitch(CoursePitch),
                         b.t.offset);
    });
    if (!whole)
        b.cut(QStringLiteral("経過"));
}

// The visit's first house-call line (1 to 7); -1 when it has none.
int bandOusinRow(const Band& b)
{
    for (int r = 1; r <= 7; ++r) {
        if (b.tiryo(r).text(TiryoLine::Bunrui) == QStringLiteral("往診"))
            return r;
    }
    return -1;
}

// The house call as its place prints it: "同時診療", or the distance before "km", with its points.
QString bandOusin(const Band& b)
{
    const int r = bandOusinRow(b);
    if (r < 0 || b.tiryo(r).text(TiryoLine::Naiyo) == QStringLiteral("同時診療"))
        return r < 0 ? QString() : b.tiryo(r).text(TiryoLine::Naiyo);
    const QStringList parts = b.tiryo(r).text(TiryoLine::Naiyo).split(QLatin1Char('k'));
    return parts.size() == 2 ? parts.at(0) : QString();
}

QString bandOusinTen(const Band& b)
{
    const int r = bandOusinRow(b);
    return r >= 0 && b.tiryo(r).text(TiryoLine::Naiyo).split(QLatin1Char('k')).size() == 2
               ? b.tiryo(r).text(TiryoLine::BTen)
               : QString();
}

// The cross of the PL test results, one for each such line, at the row's point on the page.
void printPlMark(PrintDevice& device, const Band& b, const BandRow&, const QString&, float x, float y)
{
    for (int r = 1; r <= 7; ++r) {
        if (b.tiryo(r).text(TiryoLine::Bunrui) == QStringLiteral("PLテスト結果"))
            MarkPrintProc(device, b.tiryo(r).text(TiryoLine::Naiyo), x, y);
    }
}

void printBandPicture(PrintDevice& device, const Band& b, const BandRow&, const QString&, float x, float y)
{
    PictPrintProc(device, ValueReader::leadingInt(b.sinsatu().PictNb), x, y);
}

// Wrapped lines of a treatment item from (x, y) into the slot at its scale; the number of lines.
int printWrapped(PrintDevice& device, MojiSlot& slot, const Band& b, const QString& text, float size, float width,
                 float x, float y)
{
    const QStringList lines =
        MojiFitProc(device, text, slot.size(size), MojiFont::Mincho, x, y, PrintAlign::Left, oitaMeasured(width)).lines;
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < lines.size(); ++i)
        slot.aligned(MinchoFace, slot.size(size), 2, 0, lines.at(i), x, y + float(i) * slot.pitch(TiryoPitch), b.t.offset);
    return int(lines.size());
}

// One treatment line at y into the slot; the pitches it takes. The content keeps 1 mm clear of
// the standard beside it, and the standard ends before the price column's rule at 133.
int printTiryo(PrintDevice& device, MojiSlot& slot, const Band& b, int row, float y)
{
    const QString bunrui = SharedUtil::Trim(b.tiryo(row).text(TiryoLine::Bunrui));
    if (bunrui != QStringLiteral("診療点数無"))
        slot.aligned(MinchoFace, slot.size(7), 3, 0, SindansyoOitaProc::bunruiText(bunrui), 71, y, b.t.offset);
    slot.aligned(MinchoFace, slot.size(8.2f), 4, 0, KingakuFormatProc(b.tiryo(row).text(TiryoLine::Yakka)), 147, y,
                 b.t.offset);
    if (b.tiryo(row).text(TiryoLine::BTen) != QLatin1String("0"))
        slot.aligned(MinchoFace, slot.size(8.2f), 4, 0, b.tiryo(row).text(TiryoLine::BTen), 164, y, b.t.offset);
    // The content takes the standard's column too when there is neither standard nor quantity.
    const QString kikaku =
        SindansyoOitaProc::kikakuText(b.tiryo(row).text(TiryoLine::Kikaku), b.tiryo(row).text(TiryoLine::Suryo));
    const float kikakuX = 77 + 30 + 0.5f;
    const float contentWidth = kikaku.isEmpty() ? 54 : kikakuX - 1 - 77;
    const int c1 =
        printWrapped(device, slot, b, SharedUtil::Trim(b.tiryo(row).text(TiryoLine::Naiyo)), 8, contentWidth, 77, y);
    const int c2 = printWrapped(device, slot, b, kikaku, 7.2f, 132.7f - kikakuX, kikakuX, y);
    return c1 == 1 && c2 == 1 ? 1 : std::max(c1, c2);
}

// The treatment lines from y, one under the other, kept inside the band at a tighter pitch and
// smaller type where needed; a line that still does not fit is left out and named by its text.
void printBandTiryo(PrintDevice& device, const Band& b, const BandRow&, const QString&, float, float y)
{
    const float bottom = b.y0 + b.t.v.bandHeight - 0.3f;
    QList<int> left;
    // No smaller than where the lines, their type at the floor, still keep apart at the pitch.
    MojiFitProc(device, bottom, MojiSlot::minScale(8.2f, TiryoPitch), [&](MojiSlot& slot) {
        left.clear();
        int n = 0;
        for (int row = 1; row <= 7; ++row) {
            const QString bunrui = b.tiryo(row).text(TiryoLine::Bunrui);
            if (bunrui.isEmpty() || bunrui == QStringLiteral("往診") || bunrui == QStringLiteral("PLテスト結果"))
                continue;
            n += printTiryo(device, slot, b, row, y + float(n) * slot.pitch(TiryoPitch));
            if (slot.bottom() > bottom)
                left.append(row);
        }
    });
    for (const int row : left)
        b.cut(SindansyoPrintRun::tiryoCut(QStringLiteral("治療"), b.tiryo(row)));
}

// The fixed places of a visit band, from its top at the form's left: the month and the day, the
// times, the temperature, pulse and respiration in their stretches of the caption "ＴＰＲ", the
// course, the house call's distance and points, and on the page the PL test mark and the picture.
const BandRows& oitaBandRows(OitaLayout layout)
{
    constexpr int C = PrintAlign::Centre;
    static const BandRows oita = {
        {.what = "month", .text = bandDatePart<1>, .x = 3, .y = 10.5f, .size = 9.5f, .align = C, .fit = oitaDrawn()},
        {.what = "day", .text = bandDatePart<2>, .x = 6, .y = 19, .size = 9.5f, .align = C, .fit = oitaDrawn()},
        {.what = "times", .text = bandJikan, .x = 113, .y = 1.8f, .size = 8.2f, .fit = oitaDrawn()},
        {.what = "temperature", .text = bandTpr<0>, .x = 18, .y = 27.4f, .size = 8.5f, .align = C,
         .fit = oitaDrawn(tprStretch(0)), .moved = {.x = 18, .y = 27.4f, .why = OitaTprWhy}},
        {.what = "pulse", .text = bandTpr<1>, .x = 28.5f, .y = 27.4f, .size = 8.5f, .align = C,
         .fit = oitaDrawn(tprStretch(1)), .moved = {.x = 28.5f, .y = 27.4f, .why = OitaTprWhy}},
        {.what = "respiration", .text = bandTpr<2>, .x = 38.5f, .y = 27.4f, .size = 8.5f, .align = C,
         .fit = oitaDrawn(tprStretch(2)), .moved = {.x = 38.5f, .y = 27.4f, .why = OitaTprWhy}},
        {.what = "course", .x = 10, .y = 2.5f, .size = 9, .draw = printCourse},
        {.what = "house call", .text = bandOusin, .x = 82, .y = 1.7f, .size = 8.2f, .align = C, .fit = oitaDrawn()},
        {.what = "house call points", .text = bandOusinTen, .x = 164, .y = 1.7f, .size = 8.2f,
         .align = PrintAlign::Right, .fit = oitaDrawn()},
        {.what = "PL test mark", .x = 65, .y = 27, .draw = printPlMark},
        {.what = "treatment lines", .y = 4.5f, .draw = printBandTiryo},
        {.what = "picture", .x = 65, .y = 27, .draw = printBandPicture},
    };
    // The 愛知県 band is lower: its date, its TPR line, its mark and its picture are higher in it.
    static const BandRows aichi = [] {
        BandRows table = oita;
        const struct { const char* what; float x, y; } places[] = {
            {"month", 3, 6.5f}, {"day", 6, 15}, {"temperature", 18, 19}, {"pulse", 28.5f, 19},
            {"respiration", 38.5f, 19}, {"PL test mark", 67, 27}, {"picture", 69, 22}};
        for (const auto& p : places) {
            BandRow* row = findPrintRow(table, QString::fromLatin1(p.what));
            row->x = p.x;
            row->y = p.y;
            if (row->moved.departs())
                row->moved = {.x = p.x, .y = p.y, .why = row->moved.why};
        }
        return table;
    }();
    return layout == OitaLayout::Oita ? oita : aichi;
}


void OitaSheet::printBands(PrintDevice& device)
{
    for (int j = 0; j < v.perPage; ++j) {
        const int exam = page * v.perPage + j;
        if (exam >= 20)
            return;
        const Band band{*this, SindansyoEpisode::sinsatuRow(exam), 54 + v.bandHeight * float(j), exam + 1};
        printOitaRows(device, oitaBandRows(layout), band, offset, band.y0);
    }
}

void OitaSheet::printFrame(PrintDevice& device)
{
    const PrintHoseiInfo& h = c.PrintHosei;
    if (layout == OitaLayout::Oita)
        SindansyoWaku::SindansyoWakuOitaProc(device, v.x0, v.y0, h.YokoHosei, h.TateHosei);
    else
        SindansyoWaku::SindansyoWakuAichiProc(device, v.x0, v.y0, h.YokoHosei, h.TateHosei, site("KumiaiNumber"),
                                              site("FixedCode"));
}

// The visit bands print with the items of every page, before those of the first page.
void OitaSheet::printEveryPage(PrintDevice& device)
{
    printRows(device, oitaEveryPageRows(layout));
    printBands(device);
}

void OitaSheet::printFirstPage(PrintDevice& device)
{
    printRows(device, oitaHeadRows());
    printRinkoku(device, *this);
    printRows(device, oitaChoiceRows(layout));
    printOitaByoDates(device, *this);
    printRows(device, oitaBunbenRows());
    if (!v.totalsOnLastPage)
        printRows(device, oitaTotalRows());
}

void OitaSheet::printLastPage(PrintDevice& device)
{
    if (v.totalsOnLastPage)
        printRows(device, oitaTotalRows());
}

// The band's values that depart from their places where they are too wide for them, one departure
// for the rows of one reason: their form's places "centred on x 18, 28.5, 38.5 of the band" and
// where they then print, centred in the stretches their fits keep them in, smaller.
QList<PrintDeparture> oitaBandDepartures(const BandRows& table)
{
    QList<PrintDeparture> out;
    QStringList whys;
    for (const BandRow& row : table) {
        if (row.moved.departs() && !whys.contains(row.moved.why))
            whys.append(row.moved.why);
    }
    for (const QString& why : whys) {
        QStringList what, places, stretches;
        for (const BandRow& row : table) {
            if (row.moved.why != why)
                continue;
            what.append(row.what);
            places.append(QString::number(double(row.moved.x)));
            stretches.append(QStringLiteral("%1 to %2").arg(double(row.fit.box.left), 0, 'f', 1).arg(double(row.fit.box.right), 0, 'f', 1));
        }
        out.append({OitaLayoutName, what.join(QStringLiteral(", ")),
                    QStringLiteral("centred on x %1 of the band").arg(places.join(QStringLiteral(", "))),
                    QStringLiteral("a value wider than its stretch between the letters of the caption \"ＴＰＲ\" (x %1) "
                                   "centred in it, smaller")
                        .arg(stretches.join(QStringLiteral(", "))),
                    why});
    }
    return out;
}

} // namespace

SindansyoPrintRun::Result SindansyoOitaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                   const PrintJobEntry& entry, OitaLayout layout)
{
    return SindansyoSkeleton::print<OitaSheet>(device, context, entry, layout);
}

QList<PrintDeparture> SindansyoOitaProc::departures()
{
    QList<PrintDeparture> out;
    // The bands of both forms depart alike (their places differ in height alone, which the table
    // leaves to the band's top): one row for both.
    for (const OitaLayout layout : {OitaLayout::Oita, OitaLayout::Aichi}) {
        for (const PrintDeparture& d : oitaBandDepartures(oitaBandRows(layout))) {
            const bool listed = std::any_of(out.begin(), out.end(), [&d](const PrintDeparture& o) {
                return o.what == d.what && o.form == d.form && o.printed == d.printed;
            });
            if (!listed)
                out.append(d);
        }
    }
    const struct { OitaLayout layout; const char* form; } forms[] = {{OitaLayout::Oita, "大分県"}, {OitaLayout::Aichi, "愛知県"}};
    for (const auto& f : forms) {
        for (PrintDeparture d : PrintRowDepartures(OitaLayoutName + QStringLiteral(", ") + QString::fromUtf8(f.form),
                                                   oitaTikushuRows(f.layout))) {
            d.what = QStringLiteral("species circle of ") + d.what;
            out.append(d);
        }
    }
    return out;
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
