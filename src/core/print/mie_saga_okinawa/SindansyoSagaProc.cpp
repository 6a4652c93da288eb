#include "core/print/mie_saga_okinawa/SindansyoSagaProc.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoSheet.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/mie_saga_okinawa/SagaSinsatuProc.h"

#include <algorithm>

namespace {

using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;

constexpr float SagaBaseX = SindansyoSagaProc::BaseX;
const QString SagaLayout = QString::fromUtf8(SindansyoSagaProc::Layout);

// The clinic block a site prints under the certificate.
enum class SagaClinic { A, B, C, Doctor };

SagaClinic sagaClinicOf(const SiteProfile& site)
{
    if (site.has(QStringLiteral("SiteSagaClinicA")))
        return SagaClinic::A;
    if (site.has(QStringLiteral("SiteSagaClinicB")))
        return SagaClinic::B;
    return site.has(QStringLiteral("SiteSagaClinicC")) ? SagaClinic::C : SagaClinic::Doctor;
}

// One certificate as it prints: the dialog's options and the clinic block of the site. Every x of
// its tables is an offset from the left base.
class SagaSheet : public SindansyoSheet
{
public:
    // The animal's values it prints: species, birth date, sex, name, ear tag, coat colour, features.
    static QList<int> kotaiPlaces() { return {1, 4, 5, 6, 10, 11, 12}; }
    SagaSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
              const SindansyoSagaOptions& options)
        : SindansyoSheet(context, job, episode), o(options), clinic(sagaClinicOf(context.Site))
    {
    }

    const SindansyoSagaOptions& o;
    const SagaClinic clinic;
    // Names what was cut once: the items of every page cut alike on each page. The rows print
    // from a sheet they cannot change, hence the pointer to the sheet's own list.
    void cut(const QString& what) const
    {
        if (!cuts->contains(what))
            cuts->append(what);
    }

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::JisB4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Landscape; }
    int pageCount() const override
    {
        return SindansyoPageCount::pages(e, SindansyoPageCount::Counted::Dated, SindansyoSagaProc::SinsatuPerPage,
                                         SindansyoSagaProc::MaxPages);
    }
    void printEveryPage(PrintDevice& device) override;
    void printFirstPage(PrintDevice& device) override;
    void printVisits(PrintDevice& device) override { shortened += SagaSinsatuProc::print(device, e, page, SagaBaseX); }

private:
    QStringList* cuts = &shortened;
};

using SagaRow = PrintRow<SagaSheet>;
using SagaRows = PrintRowTable<SagaSheet>;

// A date part of a "y.m.d" text that splits into exactly three parts; empty otherwise.
QString sagaDatePart(const QString& date, int part)
{
    const QStringList parts = SindansyoText::dateParts(date);
    return parts.size() == 3 ? parts.at(part) : QString();
}

bool sagaDateSplits(const QString& date)
{
    return SindansyoText::dateParts(date).size() == 3;
}

bool sagaHidukeSplits(const SagaSheet& s)
{
    return sagaDateSplits(s.c.PrintHiduke);
}

// --- Every page ---------------------------------------------------------------------------------

// The farmer's address keeps 1 mm short of the farmer's name at x 114, in its row between the
// certificate's top and the year's row: smaller, then on two lines, and what still does not fit
// is cut and named. The name keeps 1 mm short of the right half's examination boxes (x 174) in
// the same row.
void sagaAddressDraw(PrintDevice& device, const SagaSheet& s, const SagaRow& row, const QString& text, float x, float y)
{
    if (!MojiFitProc(device, text, row.at(x, y), PrintRowFit(row, SagaBaseX, 0)))
        s.cut(QStringLiteral("組合員の住所"));
}

const SagaRows& sagaFarmerRows()
{
    static const SagaRows table = {
        {.what = "farmer name", .text = [](const SagaSheet& s) { return s.e.nouka.NoukaName; }, .x = 114, .y = 34,
         .size = 11,
         .fit = MojiFit::lineOrTwo({114, 174 - 1, 31, 38}),
         .moved = {.x = 114, .y = 34, .why = "a long name runs into the first examination box on the right (186)"}},
        {.what = "farmer address", .text = [](const SagaSheet& s) { return s.e.nouka.NoukaJyusyo; }, .x = 22, .y = 34,
         .fit = MojiFit::lineOrTwo({22, 114 - 1, 31, 38}), .draw = sagaAddressDraw},
    };
    return table;
}

const SagaRows& sagaDateRows()
{
    static const SagaRows table = {
        {.what = "certificate year",
         .text = [](const SagaSheet& s) { return SindansyoText::withoutEra(sagaDatePart(s.c.PrintHiduke, 0)); },
         .x = 193.5f, .y = 210, .size = 9, .when = sagaHidukeSplits},
        {.what = "certificate month",
         .text = [](const SagaSheet& s) { return SharedUtil::Trim(sagaDatePart(s.c.PrintHiduke, 1)); }, .x = 206,
         .y = 210, .size = 9, .when = sagaHidukeSplits},
        {.what = "certificate day",
         .text = [](const SagaSheet& s) { return SharedUtil::Trim(sagaDatePart(s.c.PrintHiduke, 2)); }, .x = 217,
         .y = 210, .size = 9, .when = sagaHidukeSplits},
        {.what = "year", .text = [](const SagaSheet& s) { return SharedUtil::Trim(s.c.NenDo); }, .x = 24, .y = 43.5f,
         .size = 12},
        {.what = "farmer code", .text = [](const SagaSheet& s) { return s.e.nouka.NoukaCode; }, .x = 37, .y = 43.5f,
         .size = 11},
    };
    return table;
}

// A text split at "：" when it holds exactly one.
QStringList colonParts(const QString& text)
{
    const QStringList parts = text.split(QStringLiteral("："));
    return parts.size() == 2 ? parts : QStringList();
}

// The registered veterinarian of a site without a clinic row: "clinic：vet" on two lines, else
// the name whole; the address "office：street" on two lines, else whole.
bool sagaDoctorSplit(const SagaSheet& s)
{
    return s.clinic == SagaClinic::Doctor && !colonParts(s.c.DoctorInfo.DoctorName).isEmpty();
}
bool sagaDoctorWhole(const SagaSheet& s)
{
    return s.clinic == SagaClinic::Doctor && colonParts(s.c.DoctorInfo.DoctorName).isEmpty();
}
bool sagaDoctorAdSplit(const SagaSheet& s)
{
    return s.clinic == SagaClinic::Doctor && !colonParts(s.c.DoctorInfo.DoctorAd).isEmpty();
}
bool sagaDoctorAdWhole(const SagaSheet& s)
{
    return s.clinic == SagaClinic::Doctor && colonParts(s.c.DoctorInfo.DoctorAd).isEmpty();
}
QString sagaDoctorPart(const QString& text, int part)
{
    return colonParts(text).value(part);
}

// The veterinarian of the SiteSagaClinicA row ticked n-th in the dialog (from 0); empty past the
// last ticked.
QString sagaTickedVet(const SagaSheet& s, int n)
{
    for (int i = 0; i < 3; ++i) {
        if (s.o.docCh[size_t(i)] && n-- == 0)
            return s.c.Site.text(QStringLiteral("VetName%1").arg(i + 1));
    }
    return QString();
}
int sagaTickedCount(const SagaSheet& s)
{
    return int(std::count(s.o.docCh.begin(), s.o.docCh.end(), true));
}

bool sagaClinicA(const SagaSheet& s) { return s.clinic == SagaClinic::A; }
bool sagaClinicBC(const SagaSheet& s) { return s.clinic == SagaClinic::B || s.clinic == SagaClinic::C; }
QString sagaSiteText(const SagaSheet& s, const char* key) { return s.c.Site.text(QString::fromLatin1(key)); }

// The clinic block by the site: the SiteSagaClinicA clinic with the veterinarians ticked in the
// dialog and the association office of the farmer's municipality; the SiteSagaClinicB and
// SiteSagaClinicC clinics with their veterinarian and address; else the registered veterinarian.
// Every site then circles the block's mark.
const SagaRows& sagaClinicRows()
{
    static const SagaRows table = {
        {.what = "clinic name", .text = [](const SagaSheet& s) { return sagaSiteText(s, "ClinicName"); }, .x = 196,
         .y = 234, .size = 12, .when = sagaClinicA,
         .moved = {.x = 196, .y = 234, .why = "in 14 pt it reaches down over the first veterinarian's name (238)"}},
        {.what = "veterinarian 1", .text = [](const SagaSheet& s) { return sagaTickedVet(s, 0); }, .x = 205, .y = 238,
         .size = 12, .when = [](const SagaSheet& s) { return sagaClinicA(s) && sagaTickedCount(s) > 0; }},
        {.what = "veterinarian 2", .text = [](const SagaSheet& s) { return sagaTickedVet(s, 1); }, .x = 205, .y = 242,
         .size = 12, .when = [](const SagaSheet& s) { return sagaClinicA(s) && sagaTickedCount(s) > 1; }},
        {.what = "veterinarian 3", .text = [](const SagaSheet& s) { return sagaTickedVet(s, 2); }, .x = 205, .y = 246,
         .size = 12, .when = [](const SagaSheet& s) { return sagaClinicA(s) && sagaTickedCount(s) > 2; }},
        {.what = "association office",
         .text = [](const SagaSheet& s) {
             return SindansyoSagaProc::KyosaiAdSagaProc(s.e.nouka.NoukaJyusyo, s.c.Site);
         },
         .x = 193, .y = 228, .when = sagaClinicA},
        {.what = "clinic name B", .text = [](const SagaSheet& s) { return sagaSiteText(s, "ClinicName"); }, .x = 196,
         .y = 234, .size = 12, .when = [](const SagaSheet& s) { return s.clinic == SagaClinic::B; }},
        {.what = "clinic name C", .text = [](const SagaSheet& s) { return sagaSiteText(s, "ClinicName"); }, .x = 196,
         .y = 234, .size = 11, .when = [](const SagaSheet& s) { return s.clinic == SagaClinic::C; }},
        {.what = "clinic veterinarian", .text = [](const SagaSheet& s) { return sagaSiteText(s, "VetName"); },
         .x = 205, .y = 240, .size = 12, .when = sagaClinicBC},
        {.what = "clinic address", .text = [](const SagaSheet& s) { return sagaSiteText(s, "ClinicAd"); }, .x = 193,
         .y = 228, .when = sagaClinicBC},
        {.what = "doctor clinic",
         .text = [](const SagaSheet& s) { return sagaDoctorPart(s.c.DoctorInfo.DoctorName, 0); }, .x = 192, .y = 234,
         .size = 12, .when = sagaDoctorSplit},
        {.what = "獣医師", .text = [](const SagaSheet&) { return QStringLiteral("獣医師"); }, .x = 197, .y = 239.5f,
         .when = sagaDoctorSplit},
        {.what = "doctor name",
         .text = [](const SagaSheet& s) { return sagaDoctorPart(s.c.DoctorInfo.DoctorName, 1); }, .x = 212, .y = 239,
         .size = 14, .when = sagaDoctorSplit},
        {.what = "獣医師", .text = [](const SagaSheet&) { return QStringLiteral("獣医師"); }, .x = 197, .y = 238.5f,
         .when = sagaDoctorWhole},
        {.what = "doctor name", .text = [](const SagaSheet& s) { return s.c.DoctorInfo.DoctorName; }, .x = 212,
         .y = 238, .size = 14, .when = sagaDoctorWhole},
        {.what = "doctor office",
         .text = [](const SagaSheet& s) { return sagaDoctorPart(s.c.DoctorInfo.DoctorAd, 0); }, .x = 193, .y = 225,
         .size = 9, .when = sagaDoctorAdSplit},
        {.what = "doctor street",
         .text = [](const SagaSheet& s) { return sagaDoctorPart(s.c.DoctorInfo.DoctorAd, 1); }, .x = 193, .y = 229,
         .when = sagaDoctorAdSplit},
        {.what = "doctor address", .text = [](const SagaSheet& s) { return s.c.DoctorInfo.DoctorAd; }, .x = 193,
         .y = 233, .when = sagaDoctorAdWhole},
        {.what = "clinic mark", .x = 194, .y = 220, .draw = PrintRowCircle<SagaSheet>},
    };
    return table;
}

void SagaSheet::printEveryPage(PrintDevice& device)
{
    PrintRowProc(device, sagaFarmerRows(), *this, SagaBaseX);
    PrintRowProc(device, sagaClinicRows(), *this, SagaBaseX);
    PrintRowProc(device, sagaDateRows(), *this, SagaBaseX);
}

// --- The first page -----------------------------------------------------------------------------

// The animal's line at y 49.5: the coat colour and features up to the ear tag, the ear tag up to
// the name, each 1 mm short of the next; the name up to the right half's examination boxes,
// whose first column begins at x 174.
constexpr float SagaCoatWidth = 114 - 72 - 1;
constexpr float SagaEarTagWidth = 142 - 114 - 1;
constexpr float SagaAnimalNameWidth = 174 - 142 - 1;

QString sagaBirthPart(const SagaSheet& s, int part)
{
    return SharedUtil::Trim(sagaDatePart(s.e.kotai.BirthDay, part));
}

// The animal's name as stored ("name:number") in its width, smaller when it must be. When it does
// not fit whole in the smallest type, it takes two lines of that type about its line: the name
// with its ":" above, fitted and cut (and named) when it must be, and the individual number whole
// below it, or left out and named: the number is never printed in part.
void sagaMeigouDraw(PrintDevice& device, const SagaSheet&, const SagaRow& row, const QString& text, float x, float y)
{
    const QStringList parts = SindansyoText::meigouParts(text);
    const QString shown = SharedUtil::Trim(text);
    const float width = SagaAnimalNameWidth;
    const MojiFit name = MojiFit::line(width);
    const MojiMeasure measure = MojiMeasure::line(width);
    if (parts.at(1).isEmpty() || MojiMeasureProc(device, shown, row.at(x, y), measure)) {
        MojiFitProc(device, text, row.at(x, y), name);
        return;
    }
    const float pitch = MojiFitMinSize * MojiFont::MmPerPoint * 1.1f;
    MojiFitProc(device, parts.at(0) + QLatin1Char(':'),
                {.size = MojiFitMinSize, .font = row.font, .x = x, .y = y - pitch / 2, .align = row.align}, name);
    MojiFitProc(device, parts.at(1),
                {.size = MojiFitMinSize, .font = row.font, .x = x, .y = y + pitch / 2, .align = row.align},
                MojiFit::whole(width).named(QStringLiteral("個体番号")));
}

const SagaRows& sagaAnimalRows()
{
    static const SagaRows table = {
        {.what = "ear tag", .text = [](const SagaSheet& s) { return s.e.kotai.Mimiban; }, .x = 114, .y = 49.5f,
         .fit = MojiFit::whole(SagaEarTagWidth).named(QStringLiteral("耳標番号")),
         .when = [](const SagaSheet& s) {
             return SindansyoText::mimibanPrinted(s.entry.karteFile, s.e.kotai.Mimiban);
         }},
        {.what = "birth year", .text = [](const SagaSheet& s) { return sagaBirthPart(s, 0); }, .x = 125, .y = 41.5f},
        {.what = "birth month", .text = [](const SagaSheet& s) { return sagaBirthPart(s, 1); }, .x = 138, .y = 41.5f},
        {.what = "birth day", .text = [](const SagaSheet& s) { return sagaBirthPart(s, 2); }, .x = 151, .y = 41.5f},
        {.what = "animal name with its individual number", .text = [](const SagaSheet& s) { return s.e.kotai.Meigou; },
         .x = 142, .y = 49.5f, .size = 9, .fit = MojiFit::byRowDraw(), .draw = sagaMeigouDraw,
         .moved = {.x = 142, .y = 49.5f, .why = "the number is never printed in part"}},
        // The farmer code prints once, with the items of every page. The coat colour and features
        // are named together when their line cannot hold them.
        {.what = "coat colour and features",
         .text = [](const SagaSheet& s) { return s.e.kotai.Keiro + QLatin1Char(' ') + s.e.kotai.Tokutyo; }, .x = 72,
         .y = 49.5f, .size = 9, .fit = MojiFit::line(SagaCoatWidth).named(QStringLiteral("毛色・特徴"))},
    };
    return table;
}

const QList<ChoiceMark> SagaSeibetuMarks = {
    {QStringLiteral("雄"), 16, 50}, {QStringLiteral("雌"), 23, 50}, {QStringLiteral("去"), 30, 50}};
const QList<ChoiceMark> SagaTikushuMarks = {
    {QStringLiteral("成"), 16, 57.5f}, {QStringLiteral("育"), 23.5f, 57.5f}, {QStringLiteral("肥"), 31, 57.5f},
    {QStringLiteral("特"), 41, 57.5f}, {QStringLiteral("馬"), 51, 57.5f},   {QStringLiteral("豚"), 61, 57.5f}};
const QList<ChoiceMark> SagaTenkiMarks = {
    {QStringLiteral("治癒"), 97.5f, 57.5f},  {QStringLiteral("死亡"), 105.3f, 57.5f},
    {QStringLiteral("廃用"), 113.1f, 57.5f}, {QStringLiteral("法令殺"), 120.9f, 57.5f},
    {QStringLiteral("中止"), 128.7f, 57.5f}};

// The first examination box's top: the owner's report and the cause end above it.
constexpr float SagaRinkokuBottom = 140;
constexpr float SagaRinkokuY = 115;

// The three diseases (name and code), each from x 3 to 1 mm short of the number of examinations
// at x 68, and down to the next one's first line (the third to the owner's report's): lines as
// far apart as their type, smaller when long, what still does not fit left out and named.
const PrintDeparture SagaByokiDeparture = {
    SagaLayout, "disease 1, 2, 3 on two lines or more", "lines 3 apart, 10 pt",
    "lines 3.7 apart; smaller where they would reach the visit count or the next disease",
    "lines of 10 pt type 3 apart overlap"};

void printByoki(PrintDevice& device, const SagaSheet& s)
{
    const struct { QString name, code; float y; } diseases[] = {{s.e.name().ByoName, s.e.name().ByoCode, 72},
        {s.e.data1().ByoName2, s.e.data1().ByoCode2, 94}, {s.e.name().ByoName3, s.e.name().ByoCode3, 102}};
    const float ends[] = {94, 102, SagaRinkokuY};
    for (int i = 0; i < 3; ++i) {
        const auto& d = diseases[i];
        // MojiPrintProc puts a line's type a sixth of its size above its y.
        const float bottom = ends[i] - 10.0f / 6 - 0.3f;
        if (!d.name.isEmpty()
            && !SagaSinsatuProc::WrapPrint(device, d.name + QLatin1Char(' ') + d.code, SagaBaseX + 3, d.y,
                                           {.right = SagaBaseX + 68 - 1, .bottom = bottom}, 17, 3, 10))
            s.cut(QStringLiteral("病名（%1）").arg(i + 1));
    }
}

// The owner's report and, 1 mm below its lines, the cause; both keep above the first
// examination box in smaller type and closer lines when they are long. False when cut.
const PrintDeparture SagaRinkokuDeparture = {SagaLayout, "report on two lines or more", "10 pt, lines 3.5 apart",
                                             "9.35 pt", "lines of 10 pt type 3.5 apart touch"};

bool printSagaRinkokuGenin(PrintDevice& device, const SagaSheet& s)
{
    const QString rinkoku = s.e.data2().Rinkoku;
    const QString cause = s.e.data2().Genin;
    const QString genin = cause.isEmpty() ? QString() : QLatin1Char('(') + cause + QLatin1Char(')');
    return MojiSlotFitProc(device, SagaRinkokuBottom, MojiSlot::FloorSize / 10, [&](MojiSlot& slot) {
        const float pitch = slot.pitch(3.5f);
        const MojiMeasure rule = MojiMeasure::lines(slot.chars(28), MojiWrap::Characters);
        const auto wrap = [&](const QString& text, float y) {
            const QStringList lines = MojiMeasureProc(slot.device(), text,
                                                      {.size = 10, .font = Mincho, .x = SagaBaseX + 19, .y = y, .align = Left},
                                                      rule).lines;
            return slot.lines(lines, 10, Mincho, SagaBaseX + 19, y, pitch, Left);
        };
        int lines = 0;
        if (!rinkoku.isEmpty())
            lines = wrap(rinkoku, SagaRinkokuY);
        if (!genin.isEmpty())
            wrap(genin, SagaRinkokuY + slot.pitch(1) + pitch * float(lines));
    });
}

// Onset, first and last examination and outcome dates (date D of the first disease line) on one
// row; none when the onset date begins with ".", the outcome date none while the outcome is "未".
template <int D>
bool sagaByoDated(const SagaSheet& s)
{
    if (s.e.name().HatubyoDate.startsWith(QLatin1Char('.')) || (D == 3 && s.e.name().Tenki == QStringLiteral("未")))
        return false;
    return sagaDateSplits(s.e.byo(SindansyoEpisode::NameRow).date(D));
}
template <int D, int P>
QString sagaByoDatePart(const SagaSheet& s)
{
    return SharedUtil::Trim(sagaDatePart(s.e.byo(SindansyoEpisode::NameRow).date(D), P));
}

// The last calving and the last insemination dates.
template <QString KarteData1Record::*Field>
bool sagaHansyokuDated(const SagaSheet& s)
{
    return sagaDateSplits(s.e.data1().*Field);
}
template <QString KarteData1Record::*Field, int P>
QString sagaHansyokuPart(const SagaSheet& s)
{
    const QString part = SharedUtil::Trim(sagaDatePart(s.e.data1().*Field, P));
    return P == 0 ? SindansyoText::withoutEra(part) : part;
}

const SagaRows& sagaByoDateRows()
{
    static const SagaRows table = {
        {.what = "onset year", .text = sagaByoDatePart<0, 0>, .x = 82, .y = 76.5f, .size = 9, .when = sagaByoDated<0>},
        {.what = "onset month", .text = sagaByoDatePart<0, 1>, .x = 87.5f, .y = 76.5f, .size = 9, .when = sagaByoDated<0>},
        {.what = "onset day", .text = sagaByoDatePart<0, 2>, .x = 93.5f, .y = 76.5f, .size = 9, .when = sagaByoDated<0>},
        {.what = "first exam year", .text = sagaByoDatePart<1, 0>, .x = 103.5f, .y = 76.5f, .size = 9,
         .when = sagaByoDated<1>},
        {.what = "first exam month", .text = sagaByoDatePart<1, 1>, .x = 109, .y = 76.5f, .size = 9,
         .when = sagaByoDated<1>},
        {.what = "first exam day", .text = sagaByoDatePart<1, 2>, .x = 115, .y = 76.5f, .size = 9,
         .when = sagaByoDated<1>},
        {.what = "last exam year", .text = sagaByoDatePart<2, 0>, .x = 125, .y = 76.5f, .size = 9,
         .when = sagaByoDated<2>},
        {.what = "last exam month", .text = sagaByoDatePart<2, 1>, .x = 130.5f, .y = 76.5f, .size = 9,
         .when = sagaByoDated<2>},
        {.what = "last exam day", .text = sagaByoDatePart<2, 2>, .x = 136.5f, .y = 76.5f, .size = 9,
         .when = sagaByoDated<2>},
        {.what = "outcome year", .text = sagaByoDatePart<3, 0>, .x = 146.5f, .y = 76.5f, .size = 9,
         .when = sagaByoDated<3>},
        {.what = "outcome month", .text = sagaByoDatePart<3, 1>, .x = 152, .y = 76.5f, .size = 9,
         .when = sagaByoDated<3>},
        {.what = "outcome day", .text = sagaByoDatePart<3, 2>, .x = 158, .y = 76.5f, .size = 9,
         .when = sagaByoDated<3>},
        {.what = "number of examinations", .text = [](const SagaSheet& s) { return s.e.name().SinryoKaisu; }, .x = 68,
         .y = 76,
         .size = 14},
        {.what = "calving year", .text = sagaHansyokuPart<&KarteData1Record::BunbenDate, 0>, .x = 136.5f, .y = 114,
         .size = 8,
         .when = sagaHansyokuDated<&KarteData1Record::BunbenDate>},
        {.what = "calving month", .text = sagaHansyokuPart<&KarteData1Record::BunbenDate, 1>, .x = 145, .y = 114,
         .size = 8,
         .when = sagaHansyokuDated<&KarteData1Record::BunbenDate>},
        {.what = "calving day", .text = sagaHansyokuPart<&KarteData1Record::BunbenDate, 2>, .x = 152.5f, .y = 114,
         .size = 8,
         .when = sagaHansyokuDated<&KarteData1Record::BunbenDate>},
        {.what = "insemination year", .text = sagaHansyokuPart<&KarteData1Record::JyuseiDate, 0>, .x = 136.5f, .y = 125,
         .size = 8,
         .when = sagaHansyokuDated<&KarteData1Record::JyuseiDate>},
        {.what = "insemination month", .text = sagaHansyokuPart<&KarteData1Record::JyuseiDate, 1>, .x = 145, .y = 125,
         .size = 8,
         .when = sagaHansyokuDated<&KarteData1Record::JyuseiDate>},
        {.what = "insemination day", .text = sagaHansyokuPart<&KarteData1Record::JyuseiDate, 2>, .x = 152.5f, .y = 125,
         .size = 8,
         .when = sagaHansyokuDated<&KarteData1Record::JyuseiDate>},
    };
    return table;
}

// The fee columns end at x 302.5, 319 and 331: an amount keeps 1 mm short of the column to its
// left, so that two wide amounts of one line never run together, and ends where its column ends
// by its measured width (the placement of a right-aligned text estimates the width of its digits
// short).
constexpr MojiBox SagaPointsCell{302.5f + 1, 319};
constexpr MojiBox SagaLastPointsCell{319 + 1, 331};

const SagaRows& sagaTotalRows()
{
    static const SagaRows table = {
        {.what = "first-exam fee", .text = [](const SagaSheet&) { return QStringLiteral("100"); }, .x = 319,
         .y = 189.5f, .align = Right},
        {.what = "document points", .text = [](const SagaSheet&) { return QStringLiteral("5"); }, .x = 331,
         .y = 189.5f, .align = Right},
        {.what = "drug-price total",
         .text = [](const SagaSheet& s) { return KingakuFormatProc(s.e.data3().YakkaGoukei); },
         .x = 302.5f, .y = 197, .align = Right},
        {.what = "B points", .text = [](const SagaSheet& s) { return KingakuFormatProc(s.e.data3().BGoukei); },
         .x = 319,
         .y = 201, .align = Right, .fit = MojiFit::between(SagaPointsCell)},
        {.what = "A points", .text = [](const SagaSheet& s) { return KingakuFormatProc(s.e.data3().AGoukei); },
         .x = 331,
         .y = 201, .align = Right, .fit = MojiFit::between(SagaLastPointsCell)},
        {.what = "drug-price points",
         .text = [](const SagaSheet& s) { return KingakuFormatProc(s.e.data3().YakkaTensu); },
         .x = 302.5f, .y = 204, .align = Right},
        {.what = "B total with drug points",
         .text = [](const SagaSheet& s) { return KingakuFormatProc(s.e.data3().BTotal); }, .x = 319, .y = 218,
         .align = Right, .fit = MojiFit::between(SagaPointsCell)},
        {.what = "A total with drug points",
         .text = [](const SagaSheet& s) { return KingakuFormatProc(s.e.data3().ATotal); }, .x = 331, .y = 218,
         .align = Right, .fit = MojiFit::between(SagaLastPointsCell)},
    };
    return table;
}

void SagaSheet::printFirstPage(PrintDevice& device)
{
    PrintRowProc(device, sagaAnimalRows(), *this, SagaBaseX);
    ChoiceMark::print(device, e.kotai.Seibetu, SagaSeibetuMarks, SagaBaseX);
    ChoiceMark::print(device, e.kotai.Syurui, SagaTikushuMarks, SagaBaseX);
    ChoiceMark::print(device, e.name().Tenki, SagaTenkiMarks, SagaBaseX);
    printByoki(device, *this);
    if (!printSagaRinkokuGenin(device, *this))
        cut(QStringLiteral("稟告・原因"));
    PrintRowProc(device, sagaByoDateRows(), *this, SagaBaseX);
    PrintRowProc(device, sagaTotalRows(), *this, SagaBaseX);
}

} // namespace

QString SindansyoSagaProc::KyosaiAdSagaProc(const QString& address, const SiteProfile& site)
{
    QString office;
    const QStringList pairs = site.text(QStringLiteral("KyosaiOffice")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const qsizetype at = pair.indexOf(QLatin1Char('>'));
        if (at > 0 && address.contains(pair.left(at)))
            office = pair.mid(at + 1);
    }
    return office.isEmpty() ? QString() : site.text(QStringLiteral("KyosaiAd") + office);
}

SindansyoPrintRun::Result SindansyoSagaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                   const PrintJobEntry& entry, const SindansyoSagaOptions& options)
{
    return SindansyoSkeleton::print<SagaSheet>(device, context, entry, options);
}

QList<PrintDeparture> SindansyoSagaProc::departures()
{
    QList<PrintDeparture> out = {
        SindansyoSagaProc::rowDeparture(SagaLayout, sagaFarmerRows(), "farmer name", "farmer name",
                                        "from 126, 34, 11 pt", "from 126, smaller where it would reach past 185"),
        SagaByokiDeparture,
        SagaRinkokuDeparture,
    };
    out += SagaSinsatuProc::departures();
    out += rowDeparture(SagaLayout, sagaAnimalRows(), "animal name with its individual number",
                        "animal name with its individual number", "154, 49.5 on one line",
                        "the name and \":\" above, the number whole below, both 6 pt, where one line does not hold them");
    out += rowDeparture(SagaLayout + " SiteSagaClinicA", sagaClinicRows(), "clinic name", "clinic name",
                        "208, 234, 14 pt", "208, 234, 12 pt");
    return out;
}
