#include "core/print/mie_saga_okinawa/SindansyoSagaProc.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/MojiBoxPrintProc.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintItem.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/SlotFit.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/mie_saga_okinawa/SagaSinsatuProc.h"

namespace {

using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;

// What the items of one certificate print from.
struct Saga
{
    const SindansyoPrintContext& c;
    const SindansyoSagaOptions& o;
    const SindansyoEpisode& e;
    const PrintJobEntry& entry;
    float x0 = SindansyoSagaProc::BaseX;
    QStringList* shortened = nullptr;   // what was cut to keep inside its box, named once

    void cut(const QString& what) const
    {
        if (shortened && !shortened->contains(what))
            shortened->append(what);
    }

    QString cell(int row, int f) const { return e.cell(row, f); }
    void text(PrintDevice& device, const QString& t, float size, float x, float y, int align = Left) const
    {
        MojiPrintProc(device, t, size, Mincho, x0 + x, y, align, 0);
    }
};

// A date part of a "y.m.d" text that splits into exactly three parts; empty otherwise.
QString sagaDatePart(const QString& date, int part)
{
    const QStringList parts = SindansyoText::dateParts(date);
    return parts.size() == 3 ? parts.at(part) : QString();
}

bool sagaHidukeSplits(const Saga& s)
{
    return SindansyoText::dateParts(s.c.PrintHiduke).size() == 3;
}

// --- Every page ---------------------------------------------------------------------------------

// The farmer's address keeps 1 mm short of the farmer's name at x 114, in its row between the
// certificate's top and the year's row: smaller, then on two lines, and what still does not fit
// is cut and named. The name keeps 1 mm short of the right half's examination boxes (x 174) in
// the same row.
constexpr MojiBox SagaAddressBox{22, 114 - 1, 31, 38};
constexpr MojiBox SagaNameBox{114, 174 - 1, 31, 38};

const PrintItemTable<Saga>& farmerItems()
{
    static const PrintItemTable<Saga> table = {
        {"farmer name", [](const Saga& s) { return s.e.nouka(2); }, 11, Mincho, Left, 114, 34, nullptr, nullptr, 0,
         SagaNameBox},
        {"farmer address", [](const Saga& s) { return s.e.nouka(4); }, 10, Mincho, Left, 22, 34, nullptr,
         [](PrintDevice& device, const Saga& s, const PrintItem<Saga>& row, const QString& text, float x, float y) {
             const MojiBox& b = SagaAddressBox;
             if (!MojiBoxPrintProc(device, text, row.size, row.font, x, y, row.align,
                                   {s.x0 + b.left, s.x0 + b.right, b.top, b.bottom}))
                 s.cut(QStringLiteral("組合員の住所"));
         }},
    };
    return table;
}

const PrintItemTable<Saga>& dateItems()
{
    static const PrintItemTable<Saga> table = {
        {"certificate year", [](const Saga& s) { return SindansyoText::withoutEra(sagaDatePart(s.c.PrintHiduke, 0)); }, 9,
         Mincho, Left, 193.5f, 210, sagaHidukeSplits},
        {"certificate month", [](const Saga& s) { return SharedUtil::Trim(sagaDatePart(s.c.PrintHiduke, 1)); }, 9, Mincho,
         Left, 206, 210, sagaHidukeSplits},
        {"certificate day", [](const Saga& s) { return SharedUtil::Trim(sagaDatePart(s.c.PrintHiduke, 2)); }, 9, Mincho,
         Left, 217, 210, sagaHidukeSplits},
        {"year", [](const Saga& s) { return SharedUtil::Trim(s.c.NenDo); }, 12, Mincho, Left, 24, 43.5f},
        {"farmer code", [](const Saga& s) { return s.e.nouka(3); }, 11, Mincho, Left, 37, 43.5f},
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
void printDoctor(PrintDevice& device, const Saga& s)
{
    const DoctorInfoData& d = s.c.DoctorInfo;
    if (const QStringList name = colonParts(d.DoctorName); !name.isEmpty()) {
        s.text(device, name.at(0), 12, 192, 234);
        s.text(device, QStringLiteral("獣医師"), 10, 197, 239.5f);
        s.text(device, name.at(1), 14, 212, 239);
    } else {
        s.text(device, QStringLiteral("獣医師"), 10, 197, 238.5f);
        s.text(device, d.DoctorName, 14, 212, 238);
    }
    if (const QStringList ad = colonParts(d.DoctorAd); !ad.isEmpty()) {
        s.text(device, ad.at(0), 9, 193, 225);
        s.text(device, ad.at(1), 10, 193, 229);
    } else {
        s.text(device, d.DoctorAd, 10, 193, 233);
    }
}

void printClinic(PrintDevice& device, const Saga& s)
{
    const SiteProfile& site = s.c.Site;
    if (site.has(QStringLiteral("SiteSagaClinicA"))) {
        // 12 pt, as the other clinics print theirs: in 14 pt it reaches the first veterinarian's line.
        s.text(device, site.text(QStringLiteral("ClinicName")), 12, 196, 234);
        int printed = 0;
        for (int i = 0; i < 3; ++i) {
            if (s.o.docCh[size_t(i)])
                s.text(device, site.text(QStringLiteral("VetName%1").arg(i + 1)), 12, 205, 238 + 4 * float(printed++));
        }
        s.text(device, SindansyoSagaProc::KyosaiAdSagaProc(s.e.PrintReadList, site), 10, 193, 228);
    } else if (site.has(QStringLiteral("SiteSagaClinicB")) || site.has(QStringLiteral("SiteSagaClinicC"))) {
        s.text(device, site.text(QStringLiteral("ClinicName")), site.has(QStringLiteral("SiteSagaClinicB")) ? 12 : 11,
               196, 234);
        s.text(device, site.text(QStringLiteral("VetName")), 12, 205, 240);
        s.text(device, site.text(QStringLiteral("ClinicAd")), 10, 193, 228);
    } else {
        printDoctor(device, s);
    }
    MojiPrintProc(device, QString(), 10, Mincho, s.x0 + 194, 220, Left, 1);
}

void printEveryPage(PrintDevice& device, const Saga& s)
{
    PrintItemProc(device, farmerItems(), s, s.x0);
    printClinic(device, s);
    PrintItemProc(device, dateItems(), s, s.x0);
}

// --- The first page -----------------------------------------------------------------------------

// The animal's line at y 49.5: the coat colour and features up to the ear tag, the ear tag up to
// the name, each 1 mm short of the next; the name up to the right half's examination boxes,
// whose first column begins at x 174.
constexpr float CoatWidth = 114 - 72 - 1;
constexpr float EarTagWidth = 142 - 114 - 1;
constexpr float AnimalNameWidth = 174 - 142 - 1;

QString sagaBirthPart(const Saga& s, int part)
{
    return SharedUtil::Trim(sagaDatePart(s.e.kotai(4), part));
}

// The ear tag whole in its width, smaller when it must be; left out and named when even the
// smallest type does not hold it.
void printSagaEarTag(PrintDevice& device, const Saga&, const PrintItem<Saga>& row, const QString& text, float x, float y)
{
    MojiWholePrintProc(device, QStringLiteral("耳標番号"), text, row.size, row.font, x, y, row.align, row.width);
}

// The animal's name as stored ("name:number") in its width, smaller when it must be. When it does
// not fit whole in the smallest type, it takes two lines of that type about its line: the name
// with its ":" above, fitted and cut (and named) when it must be, and the individual number whole
// below it, or left out and named: the number is never printed in part.
void printSagaMeigou(PrintDevice& device, const Saga&, const PrintItem<Saga>& row, const QString& text, float x, float y)
{
    const QStringList parts = SindansyoText::meigouParts(text);
    const QString shown = SharedUtil::Trim(text);
    if (parts.at(1).isEmpty()
        || TextWidthMm(device, shown, MojiFitSize(device, shown, row.size, row.font, row.width)) <= row.width) {
        MojiFitPrintProc(device, text, row.size, row.font, x, y, row.align, row.width);
        return;
    }
    const float pitch = MojiFitMinSize * MojiFont::MmPerPoint * 1.1f;
    MojiFitPrintProc(device, parts.at(0) + QLatin1Char(':'), MojiFitMinSize, row.font, x, y - pitch / 2, row.align,
                     row.width);
    MojiWholePrintProc(device, QStringLiteral("個体番号"), parts.at(1), MojiFitMinSize, row.font, x, y + pitch / 2,
                       row.align, row.width);
}

// The coat colour and features on one line, named together when the line cannot hold them.
void printSagaKeiro(PrintDevice& device, const Saga&, const PrintItem<Saga>& row, const QString& text, float x, float y)
{
    MojiFitPrintProc(device, text, row.size, row.font, x, y, row.align, row.width, QStringLiteral("毛色・特徴"));
}

const PrintItemTable<Saga>& sagaAnimalItems()
{
    static const PrintItemTable<Saga> table = {
        {"ear tag", [](const Saga& s) { return s.e.kotai(10); }, 10, Mincho, Left, 114, 49.5f,
         [](const Saga& s) { return SindansyoText::mimibanPrinted(s.entry.karteFile, s.e.kotai(10)); }, printSagaEarTag,
         EarTagWidth},
        {"birth year", [](const Saga& s) { return sagaBirthPart(s, 0); }, 10, Mincho, Left, 125, 41.5f},
        {"birth month", [](const Saga& s) { return sagaBirthPart(s, 1); }, 10, Mincho, Left, 138, 41.5f},
        {"birth day", [](const Saga& s) { return sagaBirthPart(s, 2); }, 10, Mincho, Left, 151, 41.5f},
        {"animal name", [](const Saga& s) { return s.e.kotai(6); }, 9, Mincho, Left, 142, 49.5f, nullptr, printSagaMeigou,
         AnimalNameWidth},
        // The farmer code prints once, with the items of every page.
        {"coat colour and features",
         [](const Saga& s) { return s.e.kotai(11) + QLatin1Char(' ') + s.e.kotai(12); }, 9, Mincho, Left, 72, 49.5f,
         nullptr, printSagaKeiro, CoatWidth},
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
void printByoki(PrintDevice& device, const Saga& s)
{
    const struct { QString name, code; float y; } diseases[] = {
        {s.cell(0, 2), s.cell(0, 3), 72}, {s.cell(1, 2), s.cell(1, 3), 94}, {s.cell(0, 14), s.cell(0, 15), 102}};
    const float ends[] = {94, 102, SagaRinkokuY};
    for (int i = 0; i < 3; ++i) {
        const auto& d = diseases[i];
        // MojiPrintProc puts a line's type a sixth of its size above its y.
        const float bottom = ends[i] - 10.0f / 6 - 0.3f;
        if (!d.name.isEmpty()
            && !SagaSinsatuProc::WrapPrint(device, d.name + QLatin1Char(' ') + d.code,
                                           {s.x0 + 3, d.y, s.x0 + 68 - 1, bottom}, 17, 3, 10))
            s.cut(QStringLiteral("病名（%1）").arg(i + 1));
    }
}

// The owner's report and, 1 mm below its lines, the cause; both keep above the first
// examination box in smaller type and closer lines when they are long. False when cut.
bool printSagaRinkokuGenin(PrintDevice& device, const Saga& s)
{
    const QString rinkoku = s.cell(2, 2);
    const QString genin = s.cell(2, 5).isEmpty() ? QString() : QLatin1Char('(') + s.cell(2, 5) + QLatin1Char(')');
    return SlotFit::fitPrint(device, SagaRinkokuBottom, SlotFit::FloorSize / 10, [&](SlotFit& slot) {
        const float pitch = slot.pitch(3.5f);
        const auto wrap = [&](const QString& text, float y) {
            return slot.lines(GyoWakeLines(text, slot.chars(28), GyoWakeCount::Characters), 10, Mincho, s.x0 + 19, y,
                              pitch, Left);
        };
        int lines = 0;
        if (!rinkoku.isEmpty())
            lines = wrap(rinkoku, SagaRinkokuY);
        if (!genin.isEmpty())
            wrap(genin, SagaRinkokuY + slot.pitch(1) + pitch * float(lines));
    });
}

// Onset, first and last examination and outcome dates on one row; none when the onset date
// begins with ".".
void printSagaByoDates(PrintDevice& device, const Saga& s)
{
    if (s.cell(0, 4).startsWith(QLatin1Char('.')))
        return;
    const float offsets[] = {0, 21.5f, 43, 64.5f};
    const float xs[] = {82, 87.5f, 93.5f};
    for (int d = 0; d < 4; ++d) {
        if (d == 3 && s.cell(0, 8) == QStringLiteral("未"))
            continue;
        const QStringList parts = SindansyoText::dateParts(s.cell(0, 4 + d));
        if (parts.size() != 3)
            continue;
        for (int i = 0; i < 3; ++i)
            s.text(device, SharedUtil::Trim(parts.at(i)), 9, xs[i] + offsets[d], 76.5f);
    }
}

// The last calving and the last insemination dates.
void printHansyoku(PrintDevice& device, const Saga& s)
{
    const struct { int field; float y; } dates[] = {{12, 114}, {13, 125}};
    for (const auto& d : dates) {
        const QStringList parts = SindansyoText::dateParts(s.cell(1, d.field));
        if (parts.size() != 3)
            continue;
        s.text(device, SindansyoText::withoutEra(SharedUtil::Trim(parts.at(0))), 8, 136.5f, d.y);
        s.text(device, SharedUtil::Trim(parts.at(1)), 8, 145, d.y);
        s.text(device, SharedUtil::Trim(parts.at(2)), 8, 152.5f, d.y);
    }
}

// The fee columns end at x 302.5, 319 and 331: an amount keeps 1 mm short of the column to its
// left, so that two wide amounts of one line never run together, and ends where its column ends
// by its measured width (the placement of a right-aligned text estimates the width of its digits
// short).
constexpr MojiBox PointsCell{302.5f + 1, 319};
constexpr MojiBox LastPointsCell{319 + 1, 331};

const PrintItemTable<Saga>& sagaTotalItems()
{
    static const PrintItemTable<Saga> table = {
        {"first-exam fee", [](const Saga&) { return QStringLiteral("100"); }, 10, Mincho, Right, 319, 189.5f},
        {"document points", [](const Saga&) { return QStringLiteral("5"); }, 10, Mincho, Right, 331, 189.5f},
        {"drug-price total", [](const Saga& s) { return KingakuFormatProc(s.cell(3, 2)); }, 10, Mincho, Right, 302.5f,
         197},
        {"B points", [](const Saga& s) { return KingakuFormatProc(s.cell(3, 4)); }, 10, Mincho, Right, 319, 201,
         nullptr, nullptr, 0, PointsCell},
        {"A points", [](const Saga& s) { return KingakuFormatProc(s.cell(3, 5)); }, 10, Mincho, Right, 331, 201,
         nullptr, nullptr, 0, LastPointsCell},
        {"drug-price points", [](const Saga& s) { return KingakuFormatProc(s.cell(3, 3)); }, 10, Mincho, Right,
         302.5f, 204},
        {"B total with drug points", [](const Saga& s) { return KingakuFormatProc(s.cell(3, 6)); }, 10, Mincho, Right,
         319, 218, nullptr, nullptr, 0, PointsCell},
        {"A total with drug points", [](const Saga& s) { return KingakuFormatProc(s.cell(3, 7)); }, 10, Mincho, Right,
         331, 218, nullptr, nullptr, 0, LastPointsCell},
    };
    return table;
}

void printSagaFirstPage(PrintDevice& device, const Saga& s)
{
    PrintItemProc(device, sagaAnimalItems(), s, s.x0);
    ChoiceMark::print(device, s.e.kotai(5), SagaSeibetuMarks, s.x0);
    ChoiceMark::print(device, s.e.kotai(1), SagaTikushuMarks, s.x0);
    ChoiceMark::print(device, s.cell(0, 8), SagaTenkiMarks, s.x0);
    printByoki(device, s);
    if (!printSagaRinkokuGenin(device, s))
        s.cut(QStringLiteral("稟告・原因"));
    printSagaByoDates(device, s);
    s.text(device, s.cell(0, 9), 14, 68, 76);
    printHansyoku(device, s);
    PrintItemProc(device, sagaTotalItems(), s, s.x0);
}

} // namespace

QString SindansyoSagaProc::KyosaiAdSagaProc(const QStringList& PrintReadList, const SiteProfile& site)
{
    const QString address = PrintReadList.value(0).split(QLatin1Char('\'')).value(4);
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
    const SindansyoEpisode episode =
        SindansyoEpisode::load(context.kartePath(entry.karteFile), entry.byoName, entry.syosinDate);
    if (!episode.found())
        return SindansyoPrintRun::refused(episode);
    device.setPaper(PrintDevice::Paper::JisB4, PrintDevice::Orientation::Landscape);
    QStringList shortened;
    const Saga s{context, options, episode, entry, BaseX, &shortened};
    const int pages = SindansyoPageCount::pages(episode, SindansyoPageCount::Counted::Dated, SinsatuPerPage, MaxPages);
    for (int page = 0; page < pages; ++page) {
        printEveryPage(device, s);
        if (page == 0)
            printSagaFirstPage(device, s);
        shortened += SagaSinsatuProc::print(device, episode, page, s.x0);
        device.newPage();
    }
    SindansyoPrintRun::Result result = SindansyoPrintRun::printed(device, pages, shortened);
    // The chart-sheet print places its items from this base too.
    result.handBack.PrintBaseX = BaseX;
    return result;
}
