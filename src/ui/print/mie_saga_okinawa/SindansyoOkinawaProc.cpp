/*
 * Prints one 沖縄県 certificate on A4 landscape from a chart episode. print() loads the episode,
 * settles which veterinarian applies, finds the farmer's register line and counts the pages; each
 * page then gets the frame, the heading and its share of the examinations, and the last page also
 * gets the totals. The items read from one Okinawa value, either through tables of text, position
 * and condition or through small functions where a table row is not enough. The chosen
 * veterinarian is also written to the shared state.
 */
#include "SindansyoOkinawaProc.h"

#include "print/mie_saga_okinawa/OkinawaSinsatuProc.h"
#include "print/mie_saga_okinawa/SindansyoWakuOkinawaProc.h"

#include "common/KingakuFormatProc.h"
#include "common/MojiPrintProc.h"
#include "common/NoukaFileSearch.h"
#include "common/PrintDevice.h"
#include "common/PrintPageModel.h"
#include "common/SharedState.h"
#include "common/SharedUtil.h"
#include "common/SindansyoEpisode.h"
#include "common/SindansyoPageCount.h"
#include "common/ValueReader.h"
#include "print/common/ChoiceMark.h"
#include "print/common/GyoWakePrint.h"
#include "print/common/PrintItem.h"
#include "print/common/SindansyoText.h"

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;

constexpr int Mincho = 1;
// Items are placed as offsets from the origin of the frame drawing, so the frame and its entries
// move together.
constexpr float OX = SindansyoWakuOkinawaProc::OriginX;
constexpr float OY = SindansyoWakuOkinawaProc::OriginY;
const QString ClinicSite = QStringLiteral("SiteOkinawaClinic");

// What the items of one certificate print from.
struct Okinawa
{
    // References to the caller's context and to the episode local to print(), so an Okinawa value
    // must not outlive that call.
    const SindansyoPrintContext& c;
    const SindansyoEpisode& e;
    DoctorInfoData doctor;
    QStringList nouka;     // the current farmer's register line, split at ","; empty when not found

    // Rows 0 and 1 hold the two diseases, row 2 the text printed below their dates, and row 3 the
    // totals.
    QString cell(int row, int f) const { return e.cell(row, f); }
    bool clinic() const { return c.Site.has(ClinicSite); }
    // The animal field 6 split at ":": the name before the first, the number between it and
    // the second.
    QStringList meigou() const { return e.kotai(6).split(QLatin1Char(':')); }
};

QString datePart(const QString& date, int part, bool era = false)
{
    // A missing part gives an empty text. In a date such as 5.4.12, part 1 is 4 and part 2 is 12;
    // era = true also passes the part through withoutEra().
    const QString text = date.split(QLatin1Char('.')).value(part);
    return era ? SindansyoText::withoutEra(text) : text;
}

// The conditions of the date items: a field without a point is not taken as a date, and its year,
// month and day all stay blank.
bool birthDated(const Okinawa& o) { return o.e.kotai(4).contains(QLatin1Char('.')); }
bool calvingDated(const Okinawa& o) { return o.cell(1, 12).contains(QLatin1Char('.')); }
bool hidukeDated(const Okinawa& o) { return o.c.PrintHiduke.contains(QLatin1Char('.')); }
// Only the area and association numbers depend on the register line. The farmer's name, address
// and number come from the chart.
bool registered(const Okinawa& o) { return !o.nouka.isEmpty(); }

// The items at a fixed place, offsets from the layout origin, in the order of the sections.
const PrintItemTable<Okinawa>& headingItems()
{
    // Built once and shared by all certificates, so its functions take their data from the Okinawa
    // argument and capture nothing. The two insurance rows have no text; they draw a circle when
    // field 8, trimmed, is 包 or 個. In the animal name row at(0) exists even for an empty field,
    // because split() returns at least one element, while value(1) is empty when there is no
    // colon.
    static const PrintItemTable<Okinawa> table = {
        {"birth year", [](const Okinawa& o) { return datePart(o.e.kotai(4), 0, true); }, 10, Mincho, Centre, 47, 37,
         birthDated},
        {"birth month", [](const Okinawa& o) { return datePart(o.e.kotai(4), 1); }, 10, Mincho, Centre, 53, 37,
         birthDated},
        {"birth day", [](const Okinawa& o) { return datePart(o.e.kotai(4), 2); }, 10, Mincho, Centre, 60, 37,
         birthDated},
        {"insurance 包", nullptr, 10, Mincho, Centre, 13, 5,
         [](const Okinawa& o) { return SharedUtil::Trim(o.e.kotai(8)) == QStringLiteral("包"); },
         PrintItemCircle<Okinawa>},
        {"insurance 個", nullptr, 10, Mincho, Centre, 18, 5,
         [](const Okinawa& o) { return SharedUtil::Trim(o.e.kotai(8)) == QStringLiteral("個"); },
         PrintItemCircle<Okinawa>},
        {"farmer address", [](const Okinawa& o) { return o.e.nouka(4); }, 10, Mincho, Centre, 55, 5},
        {"farmer name", [](const Okinawa& o) { return o.e.nouka(2); }, 12, Mincho, Centre, 98, 5},
        {"farmer number", [](const Okinawa& o) { return SharedUtil::CodeHenkanProc(o.e.nouka(3)); }, 11, Mincho,
         Centre, 75.5f, 15.5f},
        {"area number", [](const Okinawa& o) { return o.nouka.value(7); }, 12, Mincho, Centre, 19, 15.5f, registered},
        {"association number", [](const Okinawa& o) { return o.nouka.value(5); }, 12, Mincho, Centre, 46, 15.5f,
         registered},
        {"animal name and ear tag",
         [](const Okinawa& o) { return o.meigou().at(0) + QStringLiteral("  ") + o.e.kotai(10); }, 10, Mincho,
         Centre, 34, 45},
        {"individual number", [](const Okinawa& o) { return o.meigou().value(1); }, 10, Mincho, Centre, 107, 16},
    };
    return table;
}

// The class: a circle, for the special beef classes and the heifer also the class written in
// the brackets of "特定肉用牛等（　）".
void printTikushu(PrintDevice& device, const Okinawa& o)
{
    static const QList<ChoiceMark> marks = {
        {QStringLiteral("成乳牛"), 31, 24},   {QStringLiteral("肥育牛"), 43, 24},   {QStringLiteral("他肉牛"), 54.5f, 24},
        {QStringLiteral("肉用子牛"), 34.5f, 30}, {QStringLiteral("肉用成牛"), 34.5f, 30}, {QStringLiteral("育成乳牛"), 34.5f, 30},
        {QStringLiteral("種豚"), 65, 30}};
    const QString tikushu = o.e.kotai(1);
    // These three classes share the circle at 34.5, 30, so the written name is what tells them
    // apart.
    static const QStringList written = {QStringLiteral("肉用子牛"), QStringLiteral("肉用成牛"), QStringLiteral("育成乳牛")};
    ChoiceMark::print(device, tikushu, marks, OX, OY);
    if (written.contains(tikushu))
        MojiPrintProc(device, tikushu, 8.2f, Mincho, OX + 53, OY + 30, Centre, 0);
}

const QList<ChoiceMark> SeibetuMarks = {
    {QStringLiteral("雌"), 11, 37}, {QStringLiteral("雄"), 17.5f, 37}, {QStringLiteral("去"), 23.5f, 37}};
const QList<ChoiceMark> TenkiMarks = {
    {QStringLiteral("治癒"), 96, 56},    {QStringLiteral("死亡"), 109, 56},   {QStringLiteral("法令殺"), 96, 64.5f},
    {QStringLiteral("廃用"), 103, 64.5f}, {QStringLiteral("中止"), 110, 64.5f}};

// A disease's name and code; a text of more than 16 characters starts 3 mm higher.
void printByomei(PrintDevice& device, const Okinawa& o, int row, float y)
{
    // The length counts the name, the space and the code. A 10-character name with a 5-character
    // code makes 16 and stays at y; one more character makes 17, and the text of disease 1 starts
    // at 52 instead of 55.
    const QString text = o.cell(row, 2) + QLatin1Char(' ') + o.cell(row, 3);
    GyoWakePrint(device, text, OX + 16, OY + (text.size() > 16 ? y - 3 : y), 16, 2.7f, 8.5f, Mincho, Left);
}

void printKaisu(PrintDevice& device, const Okinawa& o)
{
    MojiPrintProc(device, o.cell(0, 9), 14, Mincho, OX + 72, OY + 55.5f, Centre, 0);
    // The second count needs both a disease name in row 1 and a number above 0, so an unused
    // second disease does not print a 0.
    if (!o.cell(1, 2).isEmpty() && ValueReader::leadingNumber(o.cell(1, 9)) > 0)
        MojiPrintProc(device, o.cell(1, 9), 14, Mincho, OX + 72, OY + 66, Centre, 0);
}

// The four dates of disease 1, and of disease 2 when it has a code; the outcome dates only with
// an outcome.
void printByoDates(PrintDevice& device, const Okinawa& o)
{
    // One row for each date, with the x of its year, month and day. The day of the third date of
    // disease 2, for example, goes to 84, 82.5.
    const float xs[4][3] = {{14, 20, 26}, {41, 47, 55}, {70, 77, 84}, {99, 106, 113}};
    // A code that begins with "-" counts as no code, and the whole second line of dates is left
    // out.
    const bool byo2 = !o.cell(1, 3).isEmpty() && !o.cell(1, 3).startsWith(QLatin1Char('-'));
    for (const auto& [row, y] : {std::pair{0, 74.5f}, std::pair{1, 82.5f}}) {
        if (row == 1 && !byo2)
            continue;
        for (int d = 0; d < 4; ++d) {
            // Fields 4 to 7 are the four dates. The last one is skipped while the outcome is 未;
            // the outcome is read from row 0, the same cell the outcome circle uses.
            const QString date = o.cell(row, 4 + d);
            if (!date.contains(QLatin1Char('.')) || (d == 3 && o.cell(0, 8) == QStringLiteral("未")))
                continue;
            for (int i = 0; i < 3; ++i)
                MojiPrintProc(device, datePart(date, i), 10, Mincho, OX + xs[d][i], OY + y, Centre, 0);
        }
    }
}

const PrintItemTable<Okinawa>& closingItems()
{
    // The calving date sits in row 1, field 12. The veterinarian's address, clinic name and name
    // are printed only at the clinic site; elsewhere these places stay blank.
    static const PrintItemTable<Okinawa> table = {
        {"calving year", [](const Okinawa& o) { return datePart(o.cell(1, 12), 0); }, 9.5f, Mincho, Centre, 79, 94.5f,
         calvingDated},
        {"calving month", [](const Okinawa& o) { return datePart(o.cell(1, 12), 1); }, 9.5f, Mincho, Centre, 87,
         94.5f, calvingDated},
        {"calving day", [](const Okinawa& o) { return datePart(o.cell(1, 12), 2); }, 9.5f, Mincho, Centre, 95, 94.5f,
         calvingDated},
        {"certificate year", [](const Okinawa& o) { return datePart(o.c.PrintHiduke, 0, true); }, 9.5f, Mincho,
         Centre, 85, 123, hidukeDated},
        {"certificate month", [](const Okinawa& o) { return datePart(o.c.PrintHiduke, 1); }, 9.5f, Mincho, Centre,
         95.5f, 123, hidukeDated},
        {"certificate day", [](const Okinawa& o) { return datePart(o.c.PrintHiduke, 2); }, 9.5f, Mincho, Centre,
         105.5f, 123, hidukeDated},
        {"vet address", [](const Okinawa& o) { return o.doctor.DoctorAd; }, 10.5f, Mincho, Left, 26, 135,
         [](const Okinawa& o) { return o.clinic(); }},
        {"clinic name", [](const Okinawa& o) { return o.c.Site.text(QStringLiteral("ClinicName")); }, 14, Mincho,
         Left, 45, 141, [](const Okinawa& o) { return o.clinic(); }},
        {"vet name", [](const Okinawa& o) { return o.c.Site.text(QStringLiteral("VetNameSpaced")); }, 12.5f, Mincho,
         Left, 53, 152, [](const Okinawa& o) { return o.clinic(); }},
    };
    return table;
}

// Everything here repeats on every page of the certificate; only the examinations and the totals
// depend on the page.
void printHeading(PrintDevice& device, const Okinawa& o)
{
    PrintItemProc(device, headingItems(), o, OX, OY);
    printTikushu(device, o);
    ChoiceMark::print(device, o.e.kotai(5), SeibetuMarks, OX, OY);
    printByomei(device, o, 0, 55);
    printByomei(device, o, 1, 65);
    ChoiceMark::print(device, o.cell(0, 8), TenkiMarks, OX, OY);
    printKaisu(device, o);
    printByoDates(device, o);
    // The text of row 2 is broken into lines of 15 characters from y 93.
    GyoWakePrint(device, o.cell(2, 2) + QStringLiteral("  ") + o.cell(2, 5), OX + 14, OY + 93, 15, 3.5f, 9.5f, Mincho,
                 Left);
    PrintItemProc(device, closingItems(), o, OX, OY);
}

const PrintItemTable<Okinawa>& totalItems()
{
    // All amounts come from row 3 and are right-aligned, so x is the right edge of the number. The
    // fee is printed as the cell holds it, without KingakuFormatProc.
    static const PrintItemTable<Okinawa> table = {
        {"drug-price total", [](const Okinawa& o) { return KingakuFormatProc(o.cell(3, 2)); }, 10, Mincho, Right, 223,
         154.5f},
        {"B points", [](const Okinawa& o) { return KingakuFormatProc(o.cell(3, 4)); }, 10, Mincho, Right, 235, 154.5f},
        {"A points", [](const Okinawa& o) { return KingakuFormatProc(o.cell(3, 5)); }, 10, Mincho, Right, 249, 154.5f},
        {"B total with drug points", [](const Okinawa& o) { return KingakuFormatProc(o.cell(3, 6)); }, 10, Mincho,
         Right, 235, 162},
        {"A total with drug points", [](const Okinawa& o) { return KingakuFormatProc(o.cell(3, 7)); }, 10, Mincho,
         Right, 249, 162},
        {"fee in yen", [](const Okinawa& o) { return o.cell(3, 8); }, 10, Mincho, Right, 247, 169},
    };
    return table;
}

// The printed veterinarian: the clinic site's own row, else the registers'.
DoctorInfoData doctorOf(const SindansyoPrintContext& c)
{
    if (!c.Site.has(ClinicSite))
        return c.DoctorInfo;
    // The three texts fill DoctorInfoData by position, so their order must follow its fields.
    return {c.Site.text(QStringLiteral("DoctorAd")), c.Site.text(QStringLiteral("DoctorName")),
            c.Site.text(QStringLiteral("DoctorCode"))};
}

} // namespace

SindansyoPrintRun::Result SindansyoOkinawaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                      const PrintJobEntry& entry, int mode)
{
    const SindansyoEpisode episode =
        SindansyoEpisode::load(context.kartePath(entry.karteFile), entry.byoName, entry.syosinDate);
    // A refusal returns before the paper is set, so an episode that was not found leaves the
    // device and the shared state untouched.
    if (!episode.found())
        return {0, SindansyoPrintRun::refusal(episode)};
    Okinawa o{context, episode, doctorOf(context), {}};
    // This happens before the mode is looked at: a mode other than 0 does nothing but set the
    // shared veterinarian, and returns 0 pages with no error text.
    SharedState::get().DoctorInfo = o.doctor;
    if (mode != 0)
        return {0, QString()};

    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    PrintPageModel::loadPrintSetFile();
    // An unreadable register is no match: the register numbers stay blank.
    o.nouka = NoukaFileSearch::read().byTikuName(context.CurrentNouka.NoukaTiku, context.CurrentNouka.NoukaName);
    // The number of pages is needed before the first one is drawn, because the frame receives both
    // the page index and the total.
    const int pages =
        SindansyoPageCount::pages(episode, SindansyoPageCount::Counted::DatedOrCourse, SinsatuPerPage, MaxPages);
    // False only at the SiteIbarakiClinic site; OkinawaSinsatuProc receives it for every page.
    const bool aColumn = !context.Site.has(QStringLiteral("SiteIbarakiClinic"));
    for (int page = 0; page < pages; ++page) {
        SindansyoWakuOkinawaProc::print(device, page, pages);
        printHeading(device, o);
        OkinawaSinsatuProc::print(device, episode, page, aColumn);
        // Pages count from 0, so with three pages the totals print on page 2 only.
        if (page == pages - 1)
            PrintItemProc(device, totalItems(), o, OX, OY);
        device.processEvents();
        // Called after the last page as well, so each certificate leaves the device on a new page.
        device.newPage();
    }
    return {pages, QString()};
}
