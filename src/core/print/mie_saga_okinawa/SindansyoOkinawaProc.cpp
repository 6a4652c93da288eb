#include "core/print/mie_saga_okinawa/SindansyoOkinawaProc.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoSheet.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/mie_saga_okinawa/OkinawaSinsatuProc.h"
#include "core/print/mie_saga_okinawa/SindansyoWakuOkinawaProc.h"

#include <optional>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;
constexpr float OX = SindansyoWakuOkinawaProc::OriginX;
constexpr float OY = SindansyoWakuOkinawaProc::OriginY;
const QString ClinicSite = QStringLiteral("SiteOkinawaClinic");
const QString OkinawaLayout = QStringLiteral("沖縄県");

// The printed veterinarian: the clinic site's own row, else the registers'.
DoctorInfoData okinawaDoctorOf(const SindansyoPrintContext& c)
{
    if (!c.Site.has(ClinicSite))
        return c.DoctorInfo;
    return {c.Site.text(QStringLiteral("DoctorAd")), c.Site.text(QStringLiteral("DoctorName")),
            c.Site.text(QStringLiteral("DoctorCode"))};
}

// One certificate as it prints: the veterinarian it prints and the farmer's register line. In a
// mode other than 0 it only stages the episode and hands back the identity: it has no page.
class OkinawaSheet : public SindansyoSheet
{
public:
    // The animal's values it prints: species, birth date, sex, name, insurance type, ear tag.
    static QList<int> kotaiPlaces() { return {1, 4, 5, 6, 8, 10}; }
    OkinawaSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
                 int mode)
        : SindansyoSheet(context, job, episode), printing(mode == 0), doctor(okinawaDoctorOf(context))
    {
        // The identity printed stays the shared one after the print.
        handBack.DoctorInfo = doctor;
        // An unreadable register is no match: the register numbers stay blank.
        if (printing)
            nouka = NoukaFileSearch::read().byTikuName(context.CurrentNouka.NoukaTiku, context.CurrentNouka.NoukaName);
    }

    const bool printing;
    const DoctorInfoData doctor;
    NoukaFileSearch::Row nouka;   // the current farmer's register line; not found when not printing
    bool clinic() const { return c.Site.has(ClinicSite); }
    // The animal field 6 split at ":": the name before the first, the number between it and
    // the second.
    QStringList meigou() const { return e.kotai.Meigou.split(QLatin1Char(':')); }
    // Names what was cut once: the heading prints on every page and cuts alike on each. The rows
    // print from a sheet they cannot change, hence the pointer to the sheet's own list.
    void cut(const QString& what) const
    {
        if (!cuts->contains(what))
            cuts->append(what);
    }

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::A4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Landscape; }
    int pageCount() const override
    {
        if (!printing)
            return 0;
        return SindansyoPageCount::pages(e, SindansyoPageCount::Counted::DatedOrCourse,
                                         SindansyoOkinawaProc::SinsatuPerPage, SindansyoOkinawaProc::MaxPages);
    }
    void printFrame(PrintDevice& device) override { SindansyoWakuOkinawaProc::print(device, page, pages); }
    void printEveryPage(PrintDevice& device) override;
    void printVisits(PrintDevice& device) override
    {
        const bool aColumn = !c.Site.has(QStringLiteral("SiteIbarakiClinic"));
        for (const QString& what : OkinawaSinsatuProc::print(device, e, page, aColumn))
            cut(what);
    }
    void printLastPage(PrintDevice& device) override;

private:
    QStringList* cuts = &shortened;
};

using OkinawaRow = PrintRow<OkinawaSheet>;
using OkinawaRows = PrintRowTable<OkinawaSheet>;

// How far a value keeps off a column's rule.
constexpr float OkinawaRuleWhite = 0.8f;
// The cells the numbers that depart from their places keep inside whole, smaller where they must:
// the rows' fits and the table of departures take them from here.
constexpr MojiBox OkinawaNoukaCell{67.3f, 83.7f};
constexpr MojiBox OkinawaKotaiCell{99.3f, 115.7f};
constexpr MojiBox OkinawaYakkaCell{210.3f, 223 - OkinawaRuleWhite};

// The cell a departing row's number keeps inside, by the row's name.
std::optional<MojiBox> okinawaKeptCell(const QString& what)
{
    if (what == QLatin1String("farmer number"))
        return OkinawaNoukaCell;
    if (what == QLatin1String("individual number"))
        return OkinawaKotaiCell;
    if (what == QLatin1String("drug-price total"))
        return OkinawaYakkaCell;
    return std::nullopt;
}

// A point of the table on the page (the layout's origin added) as the table of departures writes
// it, with the way a value stands on it.
QString okinawaPlaceText(PrintAlign align, float x, float y)
{
    const QString at = PrintPlaceText(OX + x, OY + y);
    return align == Centre ? QStringLiteral("centred on ") + at
                           : align == Right ? QStringLiteral("ending at ") + at : QStringLiteral("from ") + at;
}

// The departing rows of a table as the table of departures words them: the form's place and the
// row's type size; the place the row prints at, and the cell a number keeps inside in smaller type.
QList<PrintDeparture> okinawaRowDepartures(const OkinawaRows& table)
{
    QList<PrintDeparture> out;
    for (const OkinawaRow& row : table) {
        if (!row.moved.departs())
            continue;
        const QString form = okinawaPlaceText(row.align, row.moved.x, row.moved.y)
                             + QStringLiteral(", %1 pt").arg(double(row.size));
        QString printed = okinawaPlaceText(row.align, row.x, row.y);
        if (const std::optional<MojiBox> cell = okinawaKeptCell(row.what))
            printed += QStringLiteral(", smaller to keep inside %1 to %2")
                           .arg(double(OX + cell->left))
                           .arg(double(OX + cell->right));
        out.append({OkinawaLayout, row.what, form, printed, row.moved.why});
    }
    return out;
}

QString okinawaDatePart(const QString& date, int part, bool era = false)
{
    const QString text = date.split(QLatin1Char('.')).value(part);
    return era ? SindansyoText::withoutEra(text) : text;
}

bool birthDated(const OkinawaSheet& o) { return o.e.kotai.BirthDay.contains(QLatin1Char('.')); }
bool calvingDated(const OkinawaSheet& o) { return o.e.data1().BunbenDate.contains(QLatin1Char('.')); }
bool hidukeDated(const OkinawaSheet& o) { return o.c.PrintHiduke.contains(QLatin1Char('.')); }
bool registered(const OkinawaSheet& o) { return o.nouka.found; }
bool okinawaClinic(const OkinawaSheet& o) { return o.clinic(); }

// The items at a fixed place, offsets from the layout origin, in the order of the sections. The
// birth date's parts keep to the blanks between the cell's rules at 44 and 63 and the form's dots,
// whose ink spans 0.25 mm about x 50 and 56.5: each part keeps 0.3 mm of white from a dot. A number
// that names the farmer or the animal keeps whole in its cell on one line, in smaller type when it
// must; it is left out and named by its caption when even the smallest does not hold it.
const OkinawaRows& okinawaHeadingRows()
{
    static const OkinawaRows table = {
        {.what = "birth year",
         .text = [](const OkinawaSheet& o) { return okinawaDatePart(o.e.kotai.BirthDay, 0, true); },
         .x = 47, .y = 37, .align = Centre, .fit = MojiFit::between({44.3f, 50 - 0.25f - 0.3f}), .when = birthDated},
        {.what = "birth month", .text = [](const OkinawaSheet& o) { return okinawaDatePart(o.e.kotai.BirthDay, 1); },
         .x = 53, .y = 37, .align = Centre, .fit = MojiFit::between({50 + 0.25f + 0.3f, 56.5f - 0.25f - 0.3f}),
         .when = birthDated},
        {.what = "birth day", .text = [](const OkinawaSheet& o) { return okinawaDatePart(o.e.kotai.BirthDay, 2); },
         .x = 60, .y = 37, .align = Centre, .fit = MojiFit::between({56.5f + 0.25f + 0.3f, 62.7f}), .when = birthDated},
        {.what = "insurance 包", .x = 13, .y = 5, .align = Centre,
         .when = [](const OkinawaSheet& o) { return SharedUtil::Trim(o.e.kotai.Kyosai) == QStringLiteral("包"); },
         .draw = PrintRowCircle<OkinawaSheet>},
        {.what = "insurance 個", .x = 18, .y = 5, .align = Centre,
         .when = [](const OkinawaSheet& o) { return SharedUtil::Trim(o.e.kotai.Kyosai) == QStringLiteral("個"); },
         .draw = PrintRowCircle<OkinawaSheet>},
        {.what = "farmer address", .text = [](const OkinawaSheet& o) { return o.e.nouka.NoukaJyusyo; }, .x = 55, .y = 5,
         .align = Centre, .fit = MojiFit::lineOrTwo({35.3f, 74.7f, 0.3f, 9.7f})},
        {.what = "farmer name", .text = [](const OkinawaSheet& o) { return o.e.nouka.NoukaName; }, .x = 98, .y = 5,
         .size = 12, .align = Centre, .fit = MojiFit::lineOrTwo({82.3f, 115.7f, 0.3f, 9.7f})},
        {.what = "farmer number",
         .text = [](const OkinawaSheet& o) { return SharedUtil::CodeHenkanProc(o.e.nouka.NoukaCode); },
         .x = 75.5f, .y = 15.5f, .size = 11, .align = Centre,
         .fit = MojiFit::wholeBetween(OkinawaNoukaCell).named(QStringLiteral("農家番号")),
         .moved = {.x = 75.5f, .y = 15.5f, .why = "in 11 pt eight digits are wider than the cell (88 to 105)"}},
        {.what = "area number", .text = [](const OkinawaSheet& o) { return o.nouka.Tiiki; }, .x = 19, .y = 15.5f,
         .size = 12, .align = Centre, .fit = MojiFit::between({14.3f, 23.7f}), .when = registered},
        // At its place, in its cell between the rules at 33 and 51.
        {.what = "association number", .text = [](const OkinawaSheet& o) { return o.nouka.Kumiai; }, .x = 46,
         .y = 15.5f, .size = 12, .align = Centre,
         .fit = MojiFit::wholeBetween({33.3f, 50.7f}).named(QStringLiteral("組合番号")),
         .when = registered},
        {.what = "animal name and ear tag",
         .text = [](const OkinawaSheet& o) { return o.meigou().at(0) + QStringLiteral("  ") + o.e.kotai.Mimiban; },
         .x = 34, .y = 45, .align = Centre, .fit = MojiFit::lineOrTwo({11.3f, 54.7f, 41.3f, 48.7f})},
        {.what = "individual number", .text = [](const OkinawaSheet& o) { return o.meigou().value(1); }, .x = 107,
         .y = 16, .align = Centre,
         .fit = MojiFit::wholeBetween(OkinawaKotaiCell).named(QStringLiteral("個体番号")),
         .moved = {.x = 107, .y = 16,
                   .why = "in 10 pt ten digits are wider than the cell (120 to 137); moved to keep inside it"}},
    };
    return table;
}

// The class: a circle, for the special beef classes and the heifer also the class written in
// the brackets of "特定肉用牛等（　）".
const QList<ChoiceMark> OkinawaTikushuMarks = {
    {QStringLiteral("成乳牛"), 31, 24},      {QStringLiteral("肥育牛"), 43, 24},
    {QStringLiteral("他肉牛"), 54.5f, 24},   {QStringLiteral("肉用子牛"), 34.5f, 30},
    {QStringLiteral("肉用成牛"), 34.5f, 30}, {QStringLiteral("育成乳牛"), 34.5f, 30},
    {QStringLiteral("種豚"), 65, 30}};

const OkinawaRows& okinawaTikushuRows()
{
    static const OkinawaRows table = {
        {.what = "class in the brackets", .text = [](const OkinawaSheet& o) { return o.e.kotai.Syurui; }, .x = 53,
         .y = 30, .size = 8.2f, .align = Centre, .when = [](const OkinawaSheet& o) {
             static const QStringList written = {QStringLiteral("肉用子牛"), QStringLiteral("肉用成牛"),
                                                 QStringLiteral("育成乳牛")};
             return written.contains(o.e.kotai.Syurui);
         }},
    };
    return table;
}

const QList<ChoiceMark> OkinawaSeibetuMarks = {
    {QStringLiteral("雌"), 11, 37}, {QStringLiteral("雄"), 17.5f, 37}, {QStringLiteral("去"), 23.5f, 37}};
const QList<ChoiceMark> OkinawaTenkiMarks = {
    {QStringLiteral("治癒"), 96, 56},    {QStringLiteral("死亡"), 109, 56},   {QStringLiteral("法令殺"), 96, 64.5f},
    {QStringLiteral("廃用"), 103, 64.5f}, {QStringLiteral("中止"), 110, 64.5f}};

// Long texts in lines of the Okinawa wrap from (x, y), y the first line's, inside box's right and
// bottom (offsets from the layout origin).
bool printOkinawaWrapped(PrintDevice& device, const QString& text, float x, float y, const MojiBox& box, float size,
                         int chars, float pitch)
{
    return MojiParagraphsProc(device, QStringList{text},
                              {.size = size, .font = Mincho, .x = OX + x, .y = OY + y},
                              MojiFit::paragraphs({.right = OX + box.right, .bottom = OY + box.bottom}, chars, pitch, 0, MojiWrap::Hankaku))
        .whole;
}

// A disease's name and code above the dotted rule, from the row's y; a text of more than 16
// characters starts 3 mm higher. It begins 1 mm right of the form's x, where its first character
// would stand on the foot of the "(1)" or "(2)" before it.
constexpr float OkinawaByomeiFormX = 16;
constexpr float OkinawaByomeiX = OkinawaByomeiFormX + 1;
constexpr float OkinawaByomeiY[] = {55, 65};

QList<PrintDeparture> okinawaByomeiDepartures()
{
    const QString printed = QStringLiteral("from %1").arg(double(OX + OkinawaByomeiX));
    return {{OkinawaLayout, "disease 1", okinawaPlaceText(Left, OkinawaByomeiFormX, OkinawaByomeiY[0]), printed,
             QStringLiteral("at %1 the first character stands on the foot of the drawn \"(1)\"")
                 .arg(double(OX + OkinawaByomeiFormX))},
            {OkinawaLayout, "disease 2", okinawaPlaceText(Left, OkinawaByomeiFormX, OkinawaByomeiY[1]), printed,
             "the same with \"(2)\""}};
}

void printByomei(PrintDevice& device, const OkinawaSheet& o, int row)
{
    const float y = OkinawaByomeiY[row];
    const QString text = o.e.byo(row).ByoName + QLatin1Char(' ') + o.e.byo(row).ByoCode;
    printOkinawaWrapped(device, text, OkinawaByomeiX, text.size() > 16 ? y - 3 : y,
                        {.right = 57.7f, .bottom = y + 4.8f}, 8.5f, 16, 2.7f);
}

// A visit count in the middle of its row; a count of two digits or more stands 0.8 mm lower, so
// that it keeps white below the "回" at its cell's top right.
bool okinawaTwoDigits(const QString& count)
{
    return SharedUtil::Trim(count).size() > 1;
}
bool okinawaByo2Counted(const OkinawaSheet& o)
{
    return !o.e.data1().ByoName2.isEmpty() && ValueReader::leadingNumber(o.e.data1().TiryoKaisu2) > 0;
}

// The four dates (D: onset, first and last examination, outcome) of disease R, disease 2 only when
// it has a code; the outcome dates only with an outcome.
template <int R, int D>
bool okinawaByoDated(const OkinawaSheet& o)
{
    if (R == 1 && (o.e.data1().ByoCode2.isEmpty() || o.e.data1().ByoCode2.startsWith(QLatin1Char('-'))))
        return false;
    return o.e.byo(R).date(D).contains(QLatin1Char('.')) && !(D == 3 && o.e.name().Tenki == QStringLiteral("未"));
}
template <int R, int D, int P>
QString okinawaByoDatePart(const OkinawaSheet& o)
{
    return okinawaDatePart(o.e.byo(R).date(D), P);
}

// The three parts of a date at their places, each kept to the blank of its cell between its edges
// and its two dots.
template <int R, int D>
void addOkinawaByoDate(OkinawaRows& table, const QString& what)
{
    static constexpr float xs[4][3] = {{14, 20, 26}, {41, 47, 55}, {70, 77, 84}, {99, 106, 113}};
    static constexpr MojiBox cells[4][3] = {{{7.3f, 16.6f}, {17.4f, 22.6f}, {23.4f, 28.7f}},
                                            {{37.3f, 43.6f}, {44.4f, 50.6f}, {51.4f, 57.7f}},
                                            {{66.3f, 73.1f}, {73.9f, 80.1f}, {80.9f, 86.7f}},
                                            {{95.3f, 102.1f}, {102.9f, 109.1f}, {109.9f, 115.7f}}};
    const float y = R == 0 ? 74.5f : 82.5f;
    table += {{.what = what + QStringLiteral(" year"), .text = okinawaByoDatePart<R, D, 0>, .x = xs[D][0], .y = y,
               .align = Centre, .fit = MojiFit::between(cells[D][0]), .when = okinawaByoDated<R, D>},
              {.what = what + QStringLiteral(" month"), .text = okinawaByoDatePart<R, D, 1>, .x = xs[D][1], .y = y,
               .align = Centre, .fit = MojiFit::between(cells[D][1]), .when = okinawaByoDated<R, D>},
              {.what = what + QStringLiteral(" day"), .text = okinawaByoDatePart<R, D, 2>, .x = xs[D][2], .y = y,
               .align = Centre, .fit = MojiFit::between(cells[D][2]), .when = okinawaByoDated<R, D>}};
}

// The number of examinations and the treatments of disease 2 (when it is treated), then the dates
// of the diseases.
OkinawaRows okinawaKaisuDateTable()
{
    const char* why = "at the place two digits touch the drawn \"回\" at the cell's top right";
    OkinawaRows table = {
        {.what = "number of exams", .text = [](const OkinawaSheet& o) { return o.e.name().SinryoKaisu; }, .x = 72,
         .y = 55.5f,
         .size = 14, .align = Centre,
         .when = [](const OkinawaSheet& o) { return !okinawaTwoDigits(o.e.name().SinryoKaisu); }},
        {.what = "number of exams, of two digits", .text = [](const OkinawaSheet& o) { return o.e.name().SinryoKaisu; },
         .x = 72, .y = 55.5f + 0.8f, .size = 14, .align = Centre,
         .when = [](const OkinawaSheet& o) { return okinawaTwoDigits(o.e.name().SinryoKaisu); },
         .moved = {.x = 72, .y = 55.5f, .why = why}},
        {.what = "treatments of disease 2", .text = [](const OkinawaSheet& o) { return o.e.data1().TiryoKaisu2; },
         .x = 72,
         .y = 66, .size = 14, .align = Centre,
         .when = [](const OkinawaSheet& o) {
             return okinawaByo2Counted(o) && !okinawaTwoDigits(o.e.data1().TiryoKaisu2);
         }},
        {.what = "treatments of disease 2, of two digits",
         .text = [](const OkinawaSheet& o) { return o.e.data1().TiryoKaisu2; },
         .x = 72, .y = 66 + 0.8f, .size = 14, .align = Centre,
         .when = [](const OkinawaSheet& o) {
             return okinawaByo2Counted(o) && okinawaTwoDigits(o.e.data1().TiryoKaisu2);
         },
         .moved = {.x = 72, .y = 66, .why = why}},
    };
    addOkinawaByoDate<0, 0>(table, QStringLiteral("onset 1"));
    addOkinawaByoDate<0, 1>(table, QStringLiteral("first exam 1"));
    addOkinawaByoDate<0, 2>(table, QStringLiteral("last exam 1"));
    addOkinawaByoDate<0, 3>(table, QStringLiteral("outcome 1"));
    addOkinawaByoDate<1, 0>(table, QStringLiteral("onset 2"));
    addOkinawaByoDate<1, 1>(table, QStringLiteral("first exam 2"));
    addOkinawaByoDate<1, 2>(table, QStringLiteral("last exam 2"));
    addOkinawaByoDate<1, 3>(table, QStringLiteral("outcome 2"));
    return table;
}

const OkinawaRows& okinawaKaisuDateRows()
{
    static const OkinawaRows table = okinawaKaisuDateTable();
    return table;
}

// The calving and certificate dates at their places, each kept short of the word "年", "月" or
// "日" of its caption after it; the veterinarian in the signature block.
const OkinawaRows& okinawaClosingRows()
{
    static const OkinawaRows table = {
        {.what = "calving year",
         .text = [](const OkinawaSheet& o) { return okinawaDatePart(o.e.data1().BunbenDate, 0); },
         .x = 79, .y = 94.5f, .size = 9.5f, .align = Centre, .fit = MojiFit::between({74.8f, 81.2f}), .when = calvingDated},
        {.what = "calving month",
         .text = [](const OkinawaSheet& o) { return okinawaDatePart(o.e.data1().BunbenDate, 1); },
         .x = 87, .y = 94.5f, .size = 9.5f, .align = Centre, .fit = MojiFit::between({84.5f, 89.6f}), .when = calvingDated},
        {.what = "calving day",
         .text = [](const OkinawaSheet& o) { return okinawaDatePart(o.e.data1().BunbenDate, 2); },
         .x = 95, .y = 94.5f, .size = 9.5f, .align = Centre, .fit = MojiFit::between({92.7f, 97.6f}), .when = calvingDated},
        {.what = "certificate year",
         .text = [](const OkinawaSheet& o) { return okinawaDatePart(o.c.PrintHiduke, 0, true); }, .x = 85, .y = 123,
         .size = 9.5f, .align = Centre, .fit = MojiFit::between({82, 86.6f}), .when = hidukeDated},
        {.what = "certificate month", .text = [](const OkinawaSheet& o) { return okinawaDatePart(o.c.PrintHiduke, 1); },
         .x = 95.5f, .y = 123, .size = 9.5f, .align = Centre, .fit = MojiFit::between({90.5f, 98.1f}), .when = hidukeDated},
        {.what = "certificate day", .text = [](const OkinawaSheet& o) { return okinawaDatePart(o.c.PrintHiduke, 2); },
         .x = 105.5f, .y = 123, .size = 9.5f, .align = Centre, .fit = MojiFit::between({101.9f, 108.1f}), .when = hidukeDated},
        {.what = "vet address", .text = [](const OkinawaSheet& o) { return o.doctor.DoctorAd; }, .x = 26, .y = 135,
         .size = 10.5f, .fit = MojiFit::between({25.8f, 115.7f}), .when = okinawaClinic},
        {.what = "clinic name", .text = [](const OkinawaSheet& o) { return o.c.Site.text(QStringLiteral("ClinicName")); },
         .x = 45, .y = 141, .size = 14, .fit = MojiFit::between({44.8f, 115.7f}), .when = okinawaClinic},
        {.what = "vet name", .text = [](const OkinawaSheet& o) { return o.c.Site.text(QStringLiteral("VetNameSpaced")); },
         .x = 53, .y = 152, .size = 12.5f, .fit = MojiFit::between({52.8f, 102.5f}), .when = okinawaClinic},
    };
    return table;
}

void OkinawaSheet::printEveryPage(PrintDevice& device)
{
    PrintRowProc(device, okinawaHeadingRows(), *this, OX, OY);
    ChoiceMark::print(device, e.kotai.Syurui, OkinawaTikushuMarks, OX, OY);
    PrintRowProc(device, okinawaTikushuRows(), *this, OX, OY);
    ChoiceMark::print(device, e.kotai.Seibetu, OkinawaSeibetuMarks, OX, OY);
    printByomei(device, *this, 0);
    printByomei(device, *this, 1);
    ChoiceMark::print(device, e.name().Tenki, OkinawaTenkiMarks, OX, OY);
    PrintRowProc(device, okinawaKaisuDateRows(), *this, OX, OY);
    // The report and the cause share their box down to the rule above "上記のとおり診断する。".
    if (!printOkinawaWrapped(device, e.data2().Rinkoku + QStringLiteral("  ") + e.data2().Genin, 14, 93,
                             {.right = 68.7f, .bottom = 113.7f}, 9.5f, 15, 3.5f))
        cut(QStringLiteral("稟告・発病の原因"));
    PrintRowProc(device, okinawaClosingRows(), *this, OX, OY);
}

// The white an amount keeps from the column rules of the totals (210, 223, the dotted 237 and the
// frame at 251): two amounts either side of a rule read as one number where they touch it.

// The totals in their columns under the treatment table, each ending at its place, whole: smaller
// where a long one must keep inside its column, or left out and named. The drug-price total ends
// short of its column's rule at 223.
const OkinawaRows& okinawaTotalRows()
{
    constexpr float yakkaRight = OkinawaYakkaCell.right;
    constexpr MojiBox yakka = OkinawaYakkaCell;
    constexpr MojiBox bTen{223 + OkinawaRuleWhite, 237 - OkinawaRuleWhite};
    constexpr MojiBox aTen{237 + OkinawaRuleWhite, 251 - OkinawaRuleWhite};
    static const OkinawaRows table = {
        {.what = "drug-price total",
         .text = [](const OkinawaSheet& o) { return KingakuFormatProc(o.e.data3().YakkaGoukei); },
         .x = yakkaRight, .y = 154.5f, .align = Right, .fit = MojiFit::wholeBetween(yakka),
         .moved = {.x = 223, .y = 154.5f, .why = "ending on its column's rule, a total reads as one number with the B "
                                                 "total that starts after the rule"}},
        {.what = "B points", .text = [](const OkinawaSheet& o) { return KingakuFormatProc(o.e.data3().BGoukei); },
         .x = 235,
         .y = 154.5f, .align = Right, .fit = MojiFit::wholeBetween(bTen)},
        {.what = "A points", .text = [](const OkinawaSheet& o) { return KingakuFormatProc(o.e.data3().AGoukei); },
         .x = 249,
         .y = 154.5f, .align = Right, .fit = MojiFit::wholeBetween(aTen)},
        {.what = "B total with drug points",
         .text = [](const OkinawaSheet& o) { return KingakuFormatProc(o.e.data3().BTotal); }, .x = 235, .y = 162,
         .align = Right, .fit = MojiFit::wholeBetween(bTen)},
        {.what = "A total with drug points",
         .text = [](const OkinawaSheet& o) { return KingakuFormatProc(o.e.data3().ATotal); }, .x = 249, .y = 162,
         .align = Right, .fit = MojiFit::wholeBetween(aTen)},
        {.what = "fee in yen", .text = [](const OkinawaSheet& o) { return o.e.data3().Ryoukin; }, .x = 247, .y = 169,
         .align = Right, .fit = MojiFit::wholeBetween({234.3f, 247.4f})},
    };
    return table;
}

void OkinawaSheet::printLastPage(PrintDevice& device)
{
    PrintRowProc(device, okinawaTotalRows(), *this, OX, OY);
}

} // namespace

SindansyoPrintRun::Result SindansyoOkinawaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                      const PrintJobEntry& entry, int mode)
{
    return SindansyoSkeleton::print<OkinawaSheet>(device, context, entry, mode);
}

QList<PrintDeparture> SindansyoOkinawaProc::departures()
{
    return okinawaRowDepartures(okinawaHeadingRows()) + okinawaByomeiDepartures()
           + okinawaRowDepartures(okinawaKaisuDateRows()) + okinawaRowDepartures(okinawaTotalRows())
           + SindansyoWakuOkinawaProc::departures();
}
