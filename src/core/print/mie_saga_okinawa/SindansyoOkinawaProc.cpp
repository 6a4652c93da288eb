#include "core/print/mie_saga_okinawa/SindansyoOkinawaProc.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/MojiBoxPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintItem.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/WrapBoxPrintProc.h"
#include "core/print/mie_saga_okinawa/OkinawaSinsatuProc.h"
#include "core/print/mie_saga_okinawa/SindansyoWakuOkinawaProc.h"

#include <QHash>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;
constexpr float OX = SindansyoWakuOkinawaProc::OriginX;
constexpr float OY = SindansyoWakuOkinawaProc::OriginY;
const QString ClinicSite = QStringLiteral("SiteOkinawaClinic");

// What the items of one certificate print from.
struct Okinawa
{
    const SindansyoPrintContext& c;
    const SindansyoEpisode& e;
    DoctorInfoData doctor;
    QStringList nouka;     // the current farmer's register line, split at ","; empty when not found
    QStringList shortened; // what had to be cut to stay inside its box, for the user

    QString cell(int row, int f) const { return e.cell(row, f); }
    bool clinic() const { return c.Site.has(ClinicSite); }
    // The animal field 6 split at ":": the name before the first, the number between it and
    // the second.
    QStringList meigou() const { return e.kotai(6).split(QLatin1Char(':')); }
};

QString okinawaDatePart(const QString& date, int part, bool era = false)
{
    const QString text = date.split(QLatin1Char('.')).value(part);
    return era ? SindansyoText::withoutEra(text) : text;
}

bool birthDated(const Okinawa& o) { return o.e.kotai(4).contains(QLatin1Char('.')); }
bool calvingDated(const Okinawa& o) { return o.cell(1, 12).contains(QLatin1Char('.')); }
bool hidukeDated(const Okinawa& o) { return o.c.PrintHiduke.contains(QLatin1Char('.')); }
bool registered(const Okinawa& o) { return !o.nouka.isEmpty(); }

// The blanks of the birth date between the cell's rules at 44 and 63 and the form's dots, whose
// ink spans 0.25 mm about x 50 and 56.5: each part keeps 0.3 mm of white from a dot.
const MojiBox BirthBlanks[] = {{44.3f, 50 - 0.25f - 0.3f}, {50 + 0.25f + 0.3f, 56.5f - 0.25f - 0.3f},
                               {56.5f + 0.25f + 0.3f, 62.7f}};

// A number that names the farmer or the animal, kept whole in its cell on one line, in smaller
// type when it must be; left out and named by its caption when even the smallest does not hold it.
void printOkinawaNumber(PrintDevice& device, const Okinawa&, const PrintItem<Okinawa>& row, const QString& text,
                        float x, float y)
{
    static const QHash<QString, QString> captions = {{QStringLiteral("farmer number"), QStringLiteral("農家番号")},
                                                     {QStringLiteral("association number"), QStringLiteral("組合番号")},
                                                     {QStringLiteral("individual number"), QStringLiteral("個体番号")}};
    MojiWholeBoxPrintProc(device, captions.value(row.item), text, row.size, row.font, x, y, row.align,
                          {OX + row.cell.left, OX + row.cell.right});
}

// The items at a fixed place, offsets from the layout origin, in the order of the sections.
const PrintItemTable<Okinawa>& headingItems()
{
    static const PrintItemTable<Okinawa> table = {
        {"birth year", [](const Okinawa& o) { return okinawaDatePart(o.e.kotai(4), 0, true); }, 10, Mincho, Centre, 47, 37,
         birthDated, nullptr, 0, BirthBlanks[0]},
        {"birth month", [](const Okinawa& o) { return okinawaDatePart(o.e.kotai(4), 1); }, 10, Mincho, Centre, 53, 37,
         birthDated, nullptr, 0, BirthBlanks[1]},
        {"birth day", [](const Okinawa& o) { return okinawaDatePart(o.e.kotai(4), 2); }, 10, Mincho, Centre, 60, 37,
         birthDated, nullptr, 0, BirthBlanks[2]},
        {"insurance 包", nullptr, 10, Mincho, Centre, 13, 5,
         [](const Okinawa& o) { return SharedUtil::Trim(o.e.kotai(8)) == QStringLiteral("包"); },
         PrintItemCircle<Okinawa>},
        {"insurance 個", nullptr, 10, Mincho, Centre, 18, 5,
         [](const Okinawa& o) { return SharedUtil::Trim(o.e.kotai(8)) == QStringLiteral("個"); },
         PrintItemCircle<Okinawa>},
        {"farmer address", [](const Okinawa& o) { return o.e.nouka(4); }, 10, Mincho, Centre, 55, 5, nullptr, nullptr,
         0, {35.3f, 74.7f, 0.3f, 9.7f}},
        {"farmer name", [](const Okinawa& o) { return o.e.nouka(2); }, 12, Mincho, Centre, 98, 5, nullptr, nullptr, 0,
         {82.3f, 115.7f, 0.3f, 9.7f}},
        {"farmer number", [](const Okinawa& o) { return SharedUtil::CodeHenkanProc(o.e.nouka(3)); }, 11, Mincho,
         Centre, 75.5f, 15.5f, nullptr, printOkinawaNumber, 0, {67.3f, 83.7f}},
        {"area number", [](const Okinawa& o) { return o.nouka.value(7); }, 12, Mincho, Centre, 19, 15.5f, registered,
         nullptr, 0, {14.3f, 23.7f}},
        // At its place, in its cell between the rules at 33 and 51.
        {"association number", [](const Okinawa& o) { return o.nouka.value(5); }, 12, Mincho, Centre, 46, 15.5f,
         registered, printOkinawaNumber, 0, {33.3f, 50.7f}},
        {"animal name and ear tag",
         [](const Okinawa& o) { return o.meigou().at(0) + QStringLiteral("  ") + o.e.kotai(10); }, 10, Mincho,
         Centre, 34, 45, nullptr, nullptr, 0, {11.3f, 54.7f, 41.3f, 48.7f}},
        {"individual number", [](const Okinawa& o) { return o.meigou().value(1); }, 10, Mincho, Centre, 107, 16,
         nullptr, printOkinawaNumber, 0, {99.3f, 115.7f}},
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
    static const QStringList written = {QStringLiteral("肉用子牛"), QStringLiteral("肉用成牛"), QStringLiteral("育成乳牛")};
    ChoiceMark::print(device, tikushu, marks, OX, OY);
    if (written.contains(tikushu))
        MojiPrintProc(device, tikushu, 8.2f, Mincho, OX + 53, OY + 30, Centre, 0);
}

const QList<ChoiceMark> OkinawaSeibetuMarks = {
    {QStringLiteral("雌"), 11, 37}, {QStringLiteral("雄"), 17.5f, 37}, {QStringLiteral("去"), 23.5f, 37}};
const QList<ChoiceMark> OkinawaTenkiMarks = {
    {QStringLiteral("治癒"), 96, 56},    {QStringLiteral("死亡"), 109, 56},   {QStringLiteral("法令殺"), 96, 64.5f},
    {QStringLiteral("廃用"), 103, 64.5f}, {QStringLiteral("中止"), 110, 64.5f}};

QStringList sindansyoOkinawaLines(const QString& text, int chars)
{
    return GyoWakeLines(text, chars);
}

// Long texts in lines of the Okinawa wrap, inside their box (offsets from the layout origin).
bool printOkinawaWrapped(PrintDevice& device, const QString& text, const WrapBox& box, float size, int chars, float pitch)
{
    return WrapBoxPrintProc(device, {text}, {OX + box.x, OY + box.y, OX + box.right, OY + box.bottom},
                            {size, Mincho, chars, pitch, 0, sindansyoOkinawaLines})
        .whole;
}

// A disease's name and code above the dotted rule; a text of more than 16 characters starts 3 mm
// higher. It begins 1 mm right of the form's x 16, where its first character would stand on the
// foot of the "(1)" or "(2)" before it.
void printByomei(PrintDevice& device, const Okinawa& o, int row, float y)
{
    const QString text = o.cell(row, 2) + QLatin1Char(' ') + o.cell(row, 3);
    printOkinawaWrapped(device, text, {17, text.size() > 16 ? y - 3 : y, 57.7f, y + 4.8f}, 8.5f, 16, 2.7f);
}

// A visit count in the middle of its row; a count of two digits or more stands 0.8 mm lower, so
// that it keeps white below the "回" at its cell's top right.
void printOkinawaKaisu(PrintDevice& device, const QString& count, float y)
{
    MojiPrintProc(device, count, 14, Mincho, OX + 72, OY + (SharedUtil::Trim(count).size() > 1 ? y + 0.8f : y), Centre, 0);
}

void printKaisu(PrintDevice& device, const Okinawa& o)
{
    printOkinawaKaisu(device, o.cell(0, 9), 55.5f);
    if (!o.cell(1, 2).isEmpty() && ValueReader::leadingNumber(o.cell(1, 9)) > 0)
        printOkinawaKaisu(device, o.cell(1, 9), 66);
}

// The four dates of disease 1, and of disease 2 when it has a code; the outcome dates only with
// an outcome.
void printOkinawaByoDates(PrintDevice& device, const Okinawa& o)
{
    const float xs[4][3] = {{14, 20, 26}, {41, 47, 55}, {70, 77, 84}, {99, 106, 113}};
    // The blanks of each date cell, between its edges and its two dots.
    const MojiBox cells[4][3] = {{{7.3f, 16.6f}, {17.4f, 22.6f}, {23.4f, 28.7f}},
                                 {{37.3f, 43.6f}, {44.4f, 50.6f}, {51.4f, 57.7f}},
                                 {{66.3f, 73.1f}, {73.9f, 80.1f}, {80.9f, 86.7f}},
                                 {{95.3f, 102.1f}, {102.9f, 109.1f}, {109.9f, 115.7f}}};
    const bool byo2 = !o.cell(1, 3).isEmpty() && !o.cell(1, 3).startsWith(QLatin1Char('-'));
    for (const auto& [row, y] : {std::pair{0, 74.5f}, std::pair{1, 82.5f}}) {
        if (row == 1 && !byo2)
            continue;
        for (int d = 0; d < 4; ++d) {
            const QString date = o.cell(row, 4 + d);
            if (!date.contains(QLatin1Char('.')) || (d == 3 && o.cell(0, 8) == QStringLiteral("未")))
                continue;
            for (int i = 0; i < 3; ++i) {
                const MojiBox& cell = cells[d][i];
                MojiBoxPrintProc(device, okinawaDatePart(date, i), 10, Mincho, OX + xs[d][i], OY + y, Centre,
                                 {OX + cell.left, OX + cell.right});
            }
        }
    }
}

// The calving and certificate dates at their places, each kept short of the word "年", "月" or
// "日" of its caption after it; the veterinarian in the signature block.
const PrintItemTable<Okinawa>& closingItems()
{
    static const PrintItemTable<Okinawa> table = {
        {"calving year", [](const Okinawa& o) { return okinawaDatePart(o.cell(1, 12), 0); }, 9.5f, Mincho, Centre, 79, 94.5f,
         calvingDated, nullptr, 0, {74.8f, 81.2f}},
        {"calving month", [](const Okinawa& o) { return okinawaDatePart(o.cell(1, 12), 1); }, 9.5f, Mincho, Centre, 87,
         94.5f, calvingDated, nullptr, 0, {84.5f, 89.6f}},
        {"calving day", [](const Okinawa& o) { return okinawaDatePart(o.cell(1, 12), 2); }, 9.5f, Mincho, Centre, 95, 94.5f,
         calvingDated, nullptr, 0, {92.7f, 97.6f}},
        {"certificate year", [](const Okinawa& o) { return okinawaDatePart(o.c.PrintHiduke, 0, true); }, 9.5f, Mincho,
         Centre, 85, 123, hidukeDated, nullptr, 0, {82, 86.6f}},
        {"certificate month", [](const Okinawa& o) { return okinawaDatePart(o.c.PrintHiduke, 1); }, 9.5f, Mincho, Centre,
         95.5f, 123, hidukeDated, nullptr, 0, {90.5f, 98.1f}},
        {"certificate day", [](const Okinawa& o) { return okinawaDatePart(o.c.PrintHiduke, 2); }, 9.5f, Mincho, Centre,
         105.5f, 123, hidukeDated, nullptr, 0, {101.9f, 108.1f}},
        {"vet address", [](const Okinawa& o) { return o.doctor.DoctorAd; }, 10.5f, Mincho, Left, 26, 135,
         [](const Okinawa& o) { return o.clinic(); }, nullptr, 0, {25.8f, 115.7f}},
        {"clinic name", [](const Okinawa& o) { return o.c.Site.text(QStringLiteral("ClinicName")); }, 14, Mincho,
         Left, 45, 141, [](const Okinawa& o) { return o.clinic(); }, nullptr, 0, {44.8f, 115.7f}},
        {"vet name", [](const Okinawa& o) { return o.c.Site.text(QStringLiteral("VetNameSpaced")); }, 12.5f, Mincho,
         Left, 53, 152, [](const Okinawa& o) { return o.clinic(); }, nullptr, 0, {52.8f, 102.5f}},
    };
    return table;
}

void printHeading(PrintDevice& device, Okinawa& o)
{
    PrintItemProc(device, headingItems(), o, OX, OY);
    printTikushu(device, o);
    ChoiceMark::print(device, o.e.kotai(5), OkinawaSeibetuMarks, OX, OY);
    printByomei(device, o, 0, 55);
    printByomei(device, o, 1, 65);
    ChoiceMark::print(device, o.cell(0, 8), OkinawaTenkiMarks, OX, OY);
    printKaisu(device, o);
    printOkinawaByoDates(device, o);
    // The report and the cause share their box down to the rule above "上記のとおり診断する。".
    if (!printOkinawaWrapped(device, o.cell(2, 2) + QStringLiteral("  ") + o.cell(2, 5), {14, 93, 68.7f, 113.7f}, 9.5f, 15,
                      3.5f))
        o.shortened.append(QStringLiteral("稟告・発病の原因"));
    PrintItemProc(device, closingItems(), o, OX, OY);
}

// The totals in their columns under the treatment table, each ending at its place (the drug-price
// total on its column's rule), smaller where a long one must keep inside its column.
const PrintItemTable<Okinawa>& okinawaTotalItems()
{
    static const PrintItemTable<Okinawa> table = {
        {"drug-price total", [](const Okinawa& o) { return KingakuFormatProc(o.cell(3, 2)); }, 10, Mincho, Right, 223,
         154.5f, nullptr, nullptr, 0, {210.3f, 223}},
        {"B points", [](const Okinawa& o) { return KingakuFormatProc(o.cell(3, 4)); }, 10, Mincho, Right, 235, 154.5f,
         nullptr, nullptr, 0, {223.3f, 236.7f}},
        {"A points", [](const Okinawa& o) { return KingakuFormatProc(o.cell(3, 5)); }, 10, Mincho, Right, 249, 154.5f,
         nullptr, nullptr, 0, {237.3f, 250.6f}},
        {"B total with drug points", [](const Okinawa& o) { return KingakuFormatProc(o.cell(3, 6)); }, 10, Mincho,
         Right, 235, 162, nullptr, nullptr, 0, {223.3f, 236.7f}},
        {"A total with drug points", [](const Okinawa& o) { return KingakuFormatProc(o.cell(3, 7)); }, 10, Mincho,
         Right, 249, 162, nullptr, nullptr, 0, {237.3f, 250.6f}},
        {"fee in yen", [](const Okinawa& o) { return o.cell(3, 8); }, 10, Mincho, Right, 247, 169, nullptr, nullptr, 0,
         {234.3f, 247.4f}},
    };
    return table;
}

// The printed veterinarian: the clinic site's own row, else the registers'.
DoctorInfoData okinawaDoctorOf(const SindansyoPrintContext& c)
{
    if (!c.Site.has(ClinicSite))
        return c.DoctorInfo;
    return {c.Site.text(QStringLiteral("DoctorAd")), c.Site.text(QStringLiteral("DoctorName")),
            c.Site.text(QStringLiteral("DoctorCode"))};
}

} // namespace

SindansyoPrintRun::Result SindansyoOkinawaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                      const PrintJobEntry& entry, int mode)
{
    const SindansyoEpisode episode =
        SindansyoEpisode::load(context.kartePath(entry.karteFile), entry.byoName, entry.syosinDate);
    if (!episode.found())
        return {0, SindansyoPrintRun::refusal(episode)};
    Okinawa o{context, episode, okinawaDoctorOf(context), {}, {}};
    // The identity printed stays the shared one after the print.
    SindansyoPrintRun::Result result;
    result.handBack.DoctorInfo = o.doctor;
    if (mode != 0)
        return result;

    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    // An unreadable register is no match: the register numbers stay blank.
    o.nouka = NoukaFileSearch::read().byTikuName(context.CurrentNouka.NoukaTiku, context.CurrentNouka.NoukaName);
    const int pages =
        SindansyoPageCount::pages(episode, SindansyoPageCount::Counted::DatedOrCourse, SinsatuPerPage, MaxPages);
    const bool aColumn = !context.Site.has(QStringLiteral("SiteIbarakiClinic"));
    for (int page = 0; page < pages; ++page) {
        SindansyoWakuOkinawaProc::print(device, page, pages);
        printHeading(device, o);
        o.shortened += OkinawaSinsatuProc::print(device, episode, page, aColumn);
        if (page == pages - 1)
            PrintItemProc(device, okinawaTotalItems(), o, OX, OY);
        device.newPage();
    }
    // The heading prints on every page: what it cut is named once.
    o.shortened.removeDuplicates();
    const SindansyoPrintRun::Result printed = SindansyoPrintRun::printed(device, pages, o.shortened);
    result.pages = printed.pages;
    return result;
}
