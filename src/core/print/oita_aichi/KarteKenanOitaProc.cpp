#include "core/print/oita_aichi/KarteKenanOitaProc.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/oita_aichi/KarteOitaSheet.h"
#include "core/print/oita_aichi/KarteSheetOitaProc.h"
#include "core/print/oita_aichi/KenanOitaSource.h"

#include <algorithm>
#include <optional>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using MojiFont::Mincho;
using MojiFont::MmPerPoint;
constexpr float KenanX0 = KarteKenanOitaProc::X0;
constexpr float KenanY0 = KarteKenanOitaProc::Y0;
// Where a line of the sheet ends: 10 mm before the right edge of the A4 landscape paper.
constexpr float KenanLineEnd = 297 - 10;

// The clinic's first veterinarian, written without blanks, with the number "****": the shared
// identity after a print of the clinic's site.
std::optional<DoctorInfoData> kenanClinicDoctor(const SindansyoPrintContext& context)
{
    if (!context.Site.has(QStringLiteral("SiteOitaClinicB")))
        return std::nullopt;
    QString name = context.Site.text(QStringLiteral("DoctorName1"));
    name.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    return DoctorInfoData{context.Site.text(QStringLiteral("DoctorAd1")), name, QStringLiteral("****")};
}

// The association's prescribed sheet of one episode: one A4 landscape page of data, printed onto
// the form the user put into the printer, which the end of the document closes.
class KenanOitaSheet : public SindansyoSheet
{
public:
    // The animal's values it prints: birth date, sex, name, insurance type, ear tag, features.
    static QList<int> kotaiPlaces() { return {4, 5, 6, 8, 10, 12}; }
    KenanOitaSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
                   const KarteKenanOitaOptions& options)
        : SindansyoSheet(context, job, episode), t{context, options, episode},
          x0(KenanX0 + float(ValueReader::leadingNumber(options.yokoHoseiTx)) - context.PrintHosei.YokoHosei),
          y0(KenanY0 + float(ValueReader::leadingNumber(options.tateHoseiTx)) - context.PrintHosei.TateHosei)
    {
        handBack.DoctorInfo = kenanClinicDoctor(context);
    }

    const KenanOitaSource t;
    // The form's origin as the print places it: the dialog's adjustment takes the place of the
    // calibration's offsets (which every point is given as it prints) for this print only.
    const float x0;
    const float y0;

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::A4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Landscape; }
    int pageCount() const override { return 1; }
    bool newPageAfterLast() const override { return false; }
    void printFirstPage(PrintDevice& device) override;
    void printVisits(PrintDevice& device) override;
    void printLastPage(PrintDevice& device) override;
};

using KenanOitaRow = PrintRow<KenanOitaSheet>;

// The farmer's address and name, five blanks apart on one line from x, kept inside the sheet:
// smaller where it needs it, down to 6 points; a line still too wide there ends with the name
// whole, and the address is cut to the room left before it.
void printKenanNouka(PrintDevice& device, const KenanOitaSheet& s, const KenanOitaRow& row, const QString& line,
                     float x, float y)
{
    const float width = KenanLineEnd - (KenanX0 + row.x);
    if (MojiMeasureProc(device, line, row.at(x, y), MojiMeasure::line(width))) {
        MojiFitProc(device, line, row.at(x, y), MojiFit::line(width));
        return;
    }
    const QString name = SharedUtil::Trim(s.t.e.nouka.NoukaName);
    const auto measured = [&](const QString& text) {
        return MojiMeasureProc(device, text,
                               {.size = MojiFitMinSize, .font = row.font, .x = x, .y = y, .align = row.align},
                               MojiMeasure::width()).width;
    };
    const float nameWidth = std::min(width, measured(name));
    const float blanks = measured(QStringLiteral("     "));
    const float room = width - nameWidth - blanks;
    if (room > 0)
        MojiFitProc(device, s.t.e.nouka.NoukaJyusyo,
                    {.size = MojiFitMinSize, .font = row.font, .x = x, .y = y, .align = row.align},
                    MojiFit::line(room));
    else if (!SharedUtil::Trim(s.t.e.nouka.NoukaJyusyo).isEmpty())
        device.cutValue(s.t.e.nouka.NoukaJyusyo);   // no room at all: the address is cut whole
    MojiFitProc(device, name,
                {.size = MojiFitMinSize, .font = row.font, .x = x + width - nameWidth, .y = y, .align = row.align},
                MojiFit::line(nameWidth));
}

bool kenanKyosaiIs(const KenanOitaSheet& s, const QString& value)
{
    return SharedUtil::Trim(s.t.e.kotai.Kyosai) == value;
}

// The items of the sheet's head, in print order: the circled insurance kind, the farmer and the
// animal, the circled sex and outcome.
const PrintRowTable<KenanOitaSheet>& kenanHeadRows()
{
    using S = KenanOitaSheet;
    static const PrintRowTable<S> table = {
        {.what = "包括", .x = 22, .y = 17, .when = [](const S& s) { return kenanKyosaiIs(s, "包"); },
         .draw = PrintRowCircle<S>},
        {.what = "個別", .x = 32, .y = 17, .when = [](const S& s) { return kenanKyosaiIs(s, "個"); },
         .draw = PrintRowCircle<S>},
        {.what = "組合員住所氏名",
         .text = [](const S& s) { return s.t.e.nouka.NoukaJyusyo + QStringLiteral("     ") + s.t.e.nouka.NoukaName; },
         .x = 125,
         .y = 17, .size = 13, .fit = MojiFit::byRowDraw(), .draw = printKenanNouka},
        {.what = "農家番号", .text = [](const S& s) { return s.t.e.nouka.NoukaCode; }, .x = 95, .y = 29, .size = 11,
         .align = Centre},
        {.what = "組合コード", .text = [](const S&) { return QStringLiteral("20"); }, .x = 38, .y = 27, .size = 14,
         .align = Centre},
        {.what = "個体番号", .text = [](const S& s) { return SindansyoText::meigouParts(s.t.e.kotai.Meigou).at(1); },
         .x = 143, .y = 27, .size = 12},
        {.what = "耳標番号", .text = [](const S& s) { return s.t.e.kotai.Mimiban; }, .x = 210, .y = 27, .size = 12,
         .when = [](const S& s) { return s.t.mimibanPrinted(); }},
        {.what = "生年", .text = [](const S& s) { return s.t.e.kotai.BirthDay.split(QLatin1Char('.')).value(0); },
         .x = 123,
         .y = 37, .size = 11},
        {.what = "生月", .text = [](const S& s) { return s.t.e.kotai.BirthDay.split(QLatin1Char('.')).value(1); },
         .x = 142,
         .y = 37, .size = 11},
        // Ends 1 mm before the outcome choices from 236 (their circles reach 2 mm left of it).
        {.what = "毛色・特徴", .text = [](const S& s) { return s.t.e.kotai.Tokutyo; }, .x = 183, .y = 37, .size = 10.5f,
         .fit = MojiFit::line(236 - 2 - 1 - 183)},
        {.what = "性別 雌", .x = 79, .y = 37, .when = [](const S& s) { return s.t.e.kotai.Seibetu == "雌"; },
         .draw = PrintRowCircle<S>},
        {.what = "性別 雄", .x = 85, .y = 37, .when = [](const S& s) { return s.t.e.kotai.Seibetu == "雄"; },
         .draw = PrintRowCircle<S>},
        {.what = "性別 去", .x = 92, .y = 37, .when = [](const S& s) { return s.t.e.kotai.Seibetu == "去"; },
         .draw = PrintRowCircle<S>},
        {.what = "転帰 死亡", .x = 236, .y = 37, .when = [](const S& s) { return s.t.e.name().Tenki == "死亡"; },
         .draw = PrintRowCircle<S>},
        {.what = "転帰 法令殺", .x = 242, .y = 37, .when = [](const S& s) { return s.t.e.name().Tenki == "法令殺"; },
         .draw = PrintRowCircle<S>},
        {.what = "転帰 廃用", .x = 249, .y = 37, .when = [](const S& s) { return s.t.e.name().Tenki == "廃用"; },
         .draw = PrintRowCircle<S>},
    };
    return table;
}

// A wrapped value of the sheet from (x, y) in lines of chars characters at size, pitch apart
// (MojiWrap::Hankaku), kept inside the box to right and bottom (the lines kept apart, smaller where
// they need it); what still does not fit is left out and the value named on the device as cut.
void printKenanWrapped(PrintDevice& device, const QString& value, float x, float y, const MojiBox& box, int chars,
                       float size, float pitch)
{
    if (value.isEmpty())
        return;
    const MojiFit fit =
        MojiFit::paragraphs(box, chars, pitch, 0, MojiWrap::Hankaku);
    if (!MojiFitProc(device, value, {.size = size, .font = Mincho, .x = x, .y = y, .align = Left}, fit).whole)
        device.cutValue(value);
}

// One disease row of the sheet: the sheet and the episode's row of the disease.
struct KenanByoRow
{
    const KenanOitaSheet& s;
    int row;
};

// A disease name within the width of 19 characters at 10 points (before the onset date at 92):
// on the row's line when one line holds it, in type no smaller than two lines 3 mm apart would
// take; otherwise in lines 3 mm apart from 2 mm above it, ending where a second line at 10 points
// ends.
void printKenanByoName(PrintDevice& device, const KenanByoRow&, const PrintRow<KenanByoRow>& row, const QString& name,
                       float x, float y)
{
    constexpr float Pitch = 3;
    constexpr int Chars = 19;
    if (name.isEmpty())
        return;
    const float width = Chars * row.size * MmPerPoint;
    const MojiMeasure rule = MojiMeasure::lines(Chars, MojiWrap::Hankaku);
    if (MojiMeasureProc(device, name,
                        {.size = row.size, .font = Mincho, .x = x, .y = y, .align = Left}, rule).lines.size() == 1
        || MojiMeasureProc(device, name,
                           {.size = row.size, .font = Mincho, .x = x, .y = y, .align = Left}, MojiMeasure::line(width)).size
               >= MojiSlot::apartSize(row.size, Pitch)) {
        MojiFitProc(device, name,
                    {.size = row.size, .font = Mincho, .x = x, .y = y, .align = Left}, MojiFit::line(width));
        return;
    }
    const float top = y - 2;
    const float bottom = top + Pitch - row.size / 6 + row.size * MmPerPoint;
    printKenanWrapped(device, name, x, top, {.right = x + width, .bottom = bottom}, Chars, row.size, Pitch);
}

// Part (year, month, day) of a disease row's date in field 4 + column (onset, first and last
// examination, outcome).
template <int Column, int Part>
QString kenanByoDate(const KenanByoRow& b)
{
    return b.s.t.e.byo(b.row).date(Column).split(QLatin1Char('.')).value(Part);
}

// The first disease's dates always print, the second's when it has a first examination; the
// outcome date not while the outcome is "未".
bool kenanByoDated(const KenanByoRow& b)
{
    return b.row == SindansyoEpisode::NameRow || !b.s.t.e.data1().ByoCode2.isEmpty();
}
bool kenanTenkiDated(const KenanByoRow& b)
{
    return kenanByoDated(b) && b.s.t.e.name().Tenki != QStringLiteral("未");
}

// The count of examinations: the first disease's always, the second's when it has a name and a
// count above 0.
bool kenanByoCounted(const KenanByoRow& b)
{
    return b.row == SindansyoEpisode::NameRow
           || (!b.s.t.e.data1().ByoName2.isEmpty() && ValueReader::leadingNumber(b.s.t.e.data1().TiryoKaisu2) > 0);
}

// The items of a disease row from the row's line (dy 48 or 56), in print order.
const PrintRowTable<KenanByoRow>& kenanByoRows()
{
    using B = KenanByoRow;
    static const PrintRowTable<B> table = {
        {.what = "病傷名", .text = [](const B& b) { return b.s.t.e.byo(b.row).ByoName; }, .x = 13,
         .fit = MojiFit::byRowDraw(), .draw = printKenanByoName},
        {.what = "発病 年", .text = kenanByoDate<0, 0>, .x = 92, .align = Centre, .when = kenanByoDated},
        {.what = "発病 月", .text = kenanByoDate<0, 1>, .x = 101.5f, .align = Centre, .when = kenanByoDated},
        {.what = "発病 日", .text = kenanByoDate<0, 2>, .x = 110, .align = Centre, .when = kenanByoDated},
        {.what = "初診 年", .text = kenanByoDate<1, 0>, .x = 130, .align = Centre, .when = kenanByoDated},
        {.what = "初診 月", .text = kenanByoDate<1, 1>, .x = 139, .align = Centre, .when = kenanByoDated},
        {.what = "初診 日", .text = kenanByoDate<1, 2>, .x = 147.5f, .align = Centre, .when = kenanByoDated},
        {.what = "終診 年", .text = kenanByoDate<2, 0>, .x = 169, .align = Centre, .when = kenanByoDated},
        {.what = "終診 月", .text = kenanByoDate<2, 1>, .x = 178, .align = Centre, .when = kenanByoDated},
        {.what = "終診 日", .text = kenanByoDate<2, 2>, .x = 187, .align = Centre, .when = kenanByoDated},
        {.what = "転帰 年", .text = kenanByoDate<3, 0>, .x = 208, .align = Centre, .when = kenanTenkiDated},
        {.what = "転帰 月", .text = kenanByoDate<3, 1>, .x = 216, .align = Centre, .when = kenanTenkiDated},
        {.what = "転帰 日", .text = kenanByoDate<3, 2>, .x = 225, .align = Centre, .when = kenanTenkiDated},
        {.what = "診療回数", .text = [](const B& b) { return b.s.t.e.byo(b.row).Kaisu; }, .x = 247, .size = 11,
         .align = Centre, .when = kenanByoCounted},
    };
    return table;
}

// The owner's report or the cause from dx, dy 72: lines of 28 characters at 10 points, 3.2 mm
// apart, kept within the width of those 28 characters and above the course's first line (dy 92).
void printKenanRinkoku(PrintDevice& device, const KenanOitaSheet& s, const QString& report, float dx)
{
    constexpr float Size = 10, Pitch = 3.2f, CourseTop = 92 - 10.5f / 6;
    constexpr int Chars = 28;
    const float left = s.x0 + dx;
    const MojiBox box{.right = left + Chars * Size * MmPerPoint, .bottom = s.y0 + CourseTop - 0.5f};
    printKenanWrapped(device, report, left, s.y0 + 72, box, Chars, Size, Pitch);
}

// The course of the first 13 visits, one after the other from 92 mm: each visit's text wrapped at
// 70 characters, 4 mm between its lines, and every line before it (a visit without text takes
// one) 4.5 mm. A line keeps on the sheet, ending where the farmer's line does: where one of a
// visit's lines would not (a run without a break point of wide letters), that visit's text is
// broken by measure (GyoWakeFitLines). The text ends above the closing items (145.5 mm): where it
// would not, the type and the pitches shrink together (down to 6 points); the lines that still do
// not fit are left out and their visits named as shortened.
constexpr float KenanCourseSize = 10.5f;
constexpr float KenanCourseTop = 92;
constexpr float KenanCourseBottom = 145.5f;
constexpr float KenanCourseDx = 7;

struct KenanVisit
{
    QStringList lines;
    float first = 0;   // at scale 1, from the course's top
};

QList<KenanVisit> kenanVisits(PrintDevice& device, const KenanOitaSheet& s)
{
    const float width = KenanLineEnd - (KenanX0 + KenanCourseDx);
    QList<KenanVisit> visits;
    int before = 0;
    for (int j = 0; j < 13; ++j) {
        const int r = SindansyoEpisode::sinsatuRow(j);
        const SinsatuBlock sinsatu = s.t.e.sinsatuAt(r);
        const QString course = sinsatu.SinsatuDate + QStringLiteral("  ") + SharedUtil::Trim(sinsatu.Gensyo);
        QStringList lines =
            MojiMeasureProc(device, course,
                            {.size = KenanCourseSize, .font = Mincho, .x = 0, .y = 0, .align = Left},
                            MojiMeasure::cell(width, 70, 0))
                .lines;
        if (lines.isEmpty())
            lines.append(QString());   // a visit without date and text takes its line all the same
        visits.append({lines, 4.5f * float(before)});
        before += int(lines.size());
    }
    return visits;
}

// Where a line's type ends: it reaches from size / 6 above its y to one em below that.
float kenanLineFoot(float y, float size)
{
    return y - size / 6 + size * 25.4f / 72;
}

float kenanLineY(const KenanVisit& v, qsizetype i, float scale)
{
    return KenanCourseTop + (v.first + 4 * float(i)) * scale;
}

// The scale of the course's type and pitches: 1, or smaller in steps of 5 % until its last line
// with text ends above the closing items, down to 6 points.
float kenanCourseScale(const QList<KenanVisit>& visits)
{
    const auto lowest = [&](float scale) {
        float y = KenanCourseTop;
        for (const KenanVisit& v : visits) {
            for (qsizetype i = 0; i < v.lines.size(); ++i) {
                if (!SharedUtil::Trim(v.lines.at(i)).isEmpty())
                    y = std::max(y, kenanLineY(v, i, scale));
            }
        }
        return kenanLineFoot(y, KenanCourseSize * scale);
    };
    float scale = 1;
    for (int step = 1; lowest(scale) > KenanCourseBottom && scale > 6 / KenanCourseSize; ++step)
        scale = std::max(6 / KenanCourseSize, 1 - 0.05f * float(step));
    return scale;
}

void KenanOitaSheet::printFirstPage(PrintDevice& device)
{
    PrintRowProc(device, kenanHeadRows(), *this, x0, y0);
    const bool byo2First = t.o.byoCh;
    PrintRowProc(device, kenanByoRows(), KenanByoRow{*this, SindansyoEpisode::NameRow}, x0, y0 + (byo2First ? 56 : 48));
    PrintRowProc(device, kenanByoRows(), KenanByoRow{*this, SindansyoEpisode::Data1Row}, x0, y0 + (byo2First ? 48 : 56));
    printKenanRinkoku(device, *this, t.e.data2().Rinkoku, 10);
    printKenanRinkoku(device, *this, t.e.data2().Genin, 127);
}

void KenanOitaSheet::printVisits(PrintDevice& device)
{
    const QList<KenanVisit> visits = kenanVisits(device, *this);
    const float scale = kenanCourseScale(visits);
    const float size = KenanCourseSize * scale;
    for (int j = 0; j < visits.size(); ++j) {
        const KenanVisit& v = visits.at(j);
        bool cut = false;
        const PrintWrap wrap(device);
        for (qsizetype i = 0; i < v.lines.size(); ++i) {
            const float y = kenanLineY(v, i, scale);
            if (kenanLineFoot(y, size) <= KenanCourseBottom)
                MojiFitProc(device, v.lines.at(i),
                            {.size = size, .font = Mincho, .x = x0 + KenanCourseDx, .y = y0 + y, .align = Left}, {});
            else
                cut = cut || !SharedUtil::Trim(v.lines.at(i)).isEmpty();
        }
        if (cut)
            shortened.append(SindansyoPrintRun::visitCut(
                j + 1, t.e.sinsatuAt(SindansyoEpisode::sinsatuRow(j)).SinsatuDate, QStringLiteral("経過")));
    }
}

// Part (era year without its letter, month, day) of the certificate's date.
template <int Part>
QString kenanHiduke(const KenanOitaSheet& s)
{
    const QString part = s.t.c.PrintHiduke.split(QLatin1Char('.')).value(Part);
    return Part == 0 ? SindansyoText::withoutEra(part) : part;
}

// The closing items: the certificate's date and the veterinarian chosen.
const PrintRowTable<KenanOitaSheet>& kenanDoctorRows()
{
    using S = KenanOitaSheet;
    static const PrintRowTable<S> table = {
        {.what = "証明日 年", .text = kenanHiduke<0>, .x = 33, .y = 150, .size = 12, .align = Centre},
        {.what = "証明日 月", .text = kenanHiduke<1>, .x = 52, .y = 150, .size = 12, .align = Centre},
        {.what = "証明日 日", .text = kenanHiduke<2>, .x = 71, .y = 150, .size = 12, .align = Centre},
        {.what = "獣医師住所", .text = [](const S& s) { return s.t.doctor("DoctorAd1", "DoctorAd2"); }, .x = 95,
         .y = 155, .size = 10},
        {.what = "獣医師氏名", .text = [](const S& s) { return s.t.doctor("DoctorName1", "DoctorName2"); }, .x = 210,
         .y = 154, .size = 12, .when = [](const S& s) { return s.t.clinicB(); }},
        {.what = "診療所名", .text = [](const S& s) { return s.t.site("ClinicName"); }, .x = 200, .y = 148, .size = 13,
         .when = [](const S& s) { return s.t.clinicB() && s.t.doc1(); }},
    };
    return table;
}

void KenanOitaSheet::printLastPage(PrintDevice& device)
{
    PrintRowProc(device, kenanDoctorRows(), *this, x0, y0);
}

} // namespace

SindansyoPrintRun::Result KarteKenanOitaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                    const PrintJobEntry& entry, const KarteKenanOitaOptions& options,
                                                    int mode)
{
    if (mode == 4)
        return SindansyoSkeleton::print<KenanOitaSheet>(device, context, entry, options);
    // Only the chart sheets print the animal.
    const SindansyoEpisode episode =
        SindansyoSkeleton::load(context, entry, mode == 1 ? KarteOitaSheet::kotaiPlaces() : QList<int>{});
    if (!episode.found())
        return SindansyoPrintRun::refused(episode);
    SindansyoPrintRun::Result result;
    QStringList shortened;
    if (mode == 1)
        result = SindansyoPrintRun::printed(device, KarteSheetOitaProc::print(device, context, options, episode, &shortened),
                                            shortened);
    result.handBack.DoctorInfo = kenanClinicDoctor(context);
    return result;
}
