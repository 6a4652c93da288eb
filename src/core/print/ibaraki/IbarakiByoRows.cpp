#include "core/print/ibaraki/IbarakiByoRows.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/ibaraki/HakusiWakuProc.h"
#include "core/print/ibaraki/IbarakiMoji.h"
#include "core/print/ibaraki/IbarakiSheet.h"

namespace {

using ByoRows = PrintRowTable<IbarakiSheet>;
using ByoDate = IbarakiByoRows::Byo;
constexpr float ByoX0 = IbarakiSheet::X0;
constexpr float ByoY0 = IbarakiSheet::Y0;

// A wrapped text of the first page from (x, y) kept inside its box up to box.right and down to
// box.bottom (smaller type down to the floor, then cut and named before printing).
void byoWrap(PrintDevice& device, IbarakiSheet& m, const QString& text, float x, float y, const MojiBox& box, int chars,
             const QString& what)
{
    if (text.isEmpty())
        return;
    const MojiFit fit = MojiFit::paragraphs(box, chars, 3, 0, MojiWrap::Characters);
    if (!MojiParagraphsProc(device, QStringList{text}, {.size = 9, .font = MojiFont::Mincho, .x = x, .y = y}, fit))
        m.shortened.append(what);
}

// The report a field's gap before the caption "発病の原因" (drawn on blank paper, printed on the
// forms), the cause up to the rule at 202.5, both above the visits' headings.
void byoReport(PrintDevice& device, IbarakiSheet& m)
{
    const float y = m.hakusi() ? 69 : 68.5f;
    constexpr float Bottom = ByoY0 + 52.2f;
    constexpr float ReportRight = ByoX0 + HakusiWakuProc::GeninCaptionX - ListPrintRule::FieldGap;
    byoWrap(device, m, m.e.data2().Rinkoku, 66.5f, y, {.right = ReportRight, .bottom = Bottom}, 28, QStringLiteral("稟告"));
    byoWrap(device, m, m.e.data2().Genin, 164.5f, y, {.right = 202.2f, .bottom = Bottom}, 12,
            QStringLiteral("発病の原因"));
}

// Each name inside its row of the disease column (up to the rule at 54, down to the row's end);
// on blank paper a name of more lines starts higher.
void byoNames(PrintDevice& device, IbarakiSheet& m)
{
    const struct { QString name; float y, hakusiY, bottom; QString what; } rows[] = {
        {m.e.name().ByoName, 51, 51.5f, ByoY0 + 34.8f, QStringLiteral("病傷名1")},
        {m.e.data1().ByoName2, 59, 60.5f, ByoY0 + 43.8f, QStringLiteral("病傷名2")}};
    for (const auto& row : rows) {
        const float y = m.hakusi() ? row.hakusiY - (row.name.size() > 9 ? 2.5f : 0) : row.y;
        byoWrap(device, m, row.name, m.hakusi() ? 27.5f : 28, y, {.right = 53.8f, .bottom = row.bottom}, 9, row.what);
    }
}

// The last calving's year (after a ":" where it has one, without its era), month and day.
template <int I>
QString byoCalving(const IbarakiSheet& m)
{
    const QStringList parts = m.e.data1().BunbenDate.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return QString();
    if (I > 0)
        return SharedUtil::Trim(parts.at(I));
    QString year = SharedUtil::Trim(parts.at(0));
    if (year.contains(QLatin1Char(':')))
        year = year.section(QLatin1Char(':'), 1, 1);
    return SindansyoText::withoutEra(year);
}

// Part I of a disease code's three parts with at least two digits, or nothing.
template <int Row, int I>
QString byoCode(const IbarakiSheet& m)
{
    const QStringList parts = m.e.byo(Row).ByoCode.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return QString();
    const int v = ValueReader::leadingInt(SharedUtil::Trim(parts.at(I)));
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// The codes print where disease 1's is a code (not for the clinic): one code lower than two.
bool byoOneCode(const IbarakiSheet& m)
{
    return !m.clinic() && IbarakiSheet::isCode(m.e.name().ByoCode) && !m.byo2();
}

bool byoTwoCodes(const IbarakiSheet& m)
{
    return !m.clinic() && IbarakiSheet::isCode(m.e.name().ByoCode) && m.byo2();
}

// The accident kind: 死廃 for a death or a culling, else 病傷; circled on the forms (not for the
// clinic or SiteOkayamaFarm's blank paper).
bool byoSihai(const IbarakiSheet& m)
{
    const QString tenki = m.e.name().Tenki;
    return tenki == QStringLiteral("死亡") || tenki == QStringLiteral("廃用");
}

bool byoKind(const IbarakiSheet& m)
{
    return !m.clinic() && !m.okayamaPaper();
}

bool byoFormSihai(const IbarakiSheet& m)
{
    return byoKind(m) && !m.hakusi() && byoSihai(m);
}

bool byoFormByosyo(const IbarakiSheet& m)
{
    return byoKind(m) && !m.hakusi() && !byoSihai(m);
}

void byoDrawKind(PrintDevice& device, const IbarakiSheet&, const PrintRow<IbarakiSheet>&, const QString&, float x,
                 float y)
{
    ChoiceMark::circle(device, x, y, ChoiceCircle::Large);
}

// The drawn title spreads its words wide: the ring goes round the pair of them.
const PrintDeparture ByoKindRing = {
    "blank paper", "accident kind", "circle r 5 about (121.5, 15) for 病傷, (97.5, 15) for 死廃",
    "on the title's line (y 15) about the middle of the drawn pair, r 7.9 (病傷 about x 121.4, 死廃 about 98.8)",
    "the drawn title spreads its 17 pt words over 108 mm: a ring of 5 mm cuts through both words of the pair"};

void byoDrawRing(PrintDevice& device, const IbarakiSheet& m, const PrintRow<IbarakiSheet>&, const QString&, float,
                 float)
{
    const HakusiWakuProc::Ring ring = HakusiWakuProc::titleRing(device, byoSihai(m));
    const PrintHoseiInfo hosei = m.c.PrintHosei;
    ChoiceMark::ring(device, ring.x, ring.y, ring.r, {ByoX0, ByoY0, hosei.YokoHosei, hosei.TateHosei});
}

// The dates of disease Row from the drawn rows' line on blank paper, else from the form's.
template <int Row>
void byoDrawDates(PrintDevice& device, const IbarakiSheet& m, const PrintRow<IbarakiSheet>&, const QString&, float,
                  float y)
{
    PrintRowProc(device, IbarakiByoRows::dateRows(), ByoDate{m, Row}, 0, y);
}

// The first disease's dates print unless its onset is left out ("." first); the second's where
// it counts and its onset is not left out either.
bool byoDated(const IbarakiSheet& m, int row)
{
    return !m.e.name().HatubyoDate.startsWith(QLatin1Char('.'))
        && (row == 0 || (m.byo2() && !m.e.data1().HatubyoDate2.startsWith(QLatin1Char('.'))));
}

template <int Row, bool Hakusi>
bool byoDatesOn(const IbarakiSheet& m)
{
    return m.hakusi() == Hakusi && byoDated(m, Row);
}

ByoRows byoCalvingRows()
{
    return {
        {.what = "最終分娩 年", .text = byoCalving<0>, .x = 242.5f, .y = 51, .size = 11},
        {.what = "最終分娩 月", .text = byoCalving<1>, .x = 254.5f, .y = 51, .size = 11},
        {.what = "最終分娩 日", .text = byoCalving<2>, .x = 264.5f, .y = 51, .size = 11},
    };
}

// The codes, the numbers of examinations, the dates and the accident kind.
ByoRows byoRows()
{
    return {
        {.what = "病傷コード1", .text = byoCode<SindansyoEpisode::NameRow, 0>, .x = 25.5f, .y = 69, .size = 12,
         .when = byoOneCode},
        {.what = "病傷コード1", .text = byoCode<SindansyoEpisode::NameRow, 1>, .x = 36.5f, .y = 69, .size = 12,
         .when = byoOneCode},
        {.what = "病傷コード1", .text = byoCode<SindansyoEpisode::NameRow, 2>, .x = 47.5f, .y = 69, .size = 12,
         .when = byoOneCode},
        {.what = "病傷コード1", .text = byoCode<SindansyoEpisode::NameRow, 0>, .x = 25.5f, .y = 67, .size = 12,
         .when = byoTwoCodes},
        {.what = "病傷コード1", .text = byoCode<SindansyoEpisode::NameRow, 1>, .x = 36.5f, .y = 67, .size = 12,
         .when = byoTwoCodes},
        {.what = "病傷コード1", .text = byoCode<SindansyoEpisode::NameRow, 2>, .x = 47.5f, .y = 67, .size = 12,
         .when = byoTwoCodes},
        {.what = "病傷コード2", .text = byoCode<SindansyoEpisode::Data1Row, 0>, .x = 25.5f, .y = 71, .size = 12,
         .when = byoTwoCodes},
        {.what = "病傷コード2", .text = byoCode<SindansyoEpisode::Data1Row, 1>, .x = 36.5f, .y = 71, .size = 12,
         .when = byoTwoCodes},
        {.what = "病傷コード2", .text = byoCode<SindansyoEpisode::Data1Row, 2>, .x = 47.5f, .y = 71, .size = 12,
         .when = byoTwoCodes},
        {.what = "診療回数1", .text = [](const IbarakiSheet& m) { return m.e.name().SinryoKaisu; }, .x = 63.5f, .y = 51,
         .size = 13},
        {.what = "診療回数2", .text = [](const IbarakiSheet& m) { return m.e.data1().TiryoKaisu2; }, .x = 63.5f, .y = 60,
         .size = 13, .when = [](const IbarakiSheet& m) { return m.byo2(); }},
        {.what = "病傷1 年月日", .y = 51, .when = byoDatesOn<0, false>, .draw = byoDrawDates<0>},
        {.what = "病傷1 年月日", .y = 51.25f, .when = byoDatesOn<0, true>, .draw = byoDrawDates<0>},
        {.what = "病傷2 年月日", .y = 60, .when = byoDatesOn<1, false>, .draw = byoDrawDates<1>},
        {.what = "病傷2 年月日", .y = 60.5f, .when = byoDatesOn<1, true>, .draw = byoDrawDates<1>},
        {.what = "死廃", .x = 97.5f, .y = 15, .when = byoFormSihai, .draw = byoDrawKind},
        {.what = "病傷", .x = 121.5f, .y = 15, .when = byoFormByosyo, .draw = byoDrawKind},
        {.what = "事故の種類", .when = [](const IbarakiSheet& m) { return byoKind(m) && m.hakusi(); },
         .draw = byoDrawRing},
    };
}

// --- The dates of a disease ----------------------------------------------------------------------

// Part I of a date of the disease's row, trimmed; nothing unless it has three parts. The last
// exam's is the other disease's with DateCh; the outcome's none when disease 1's outcome is "未".
template <int D, int I>
QString byoDate(const ByoDate& d)
{
    int row = d.row;
    if (D == SindansyoEpisode::Byo::SyusinDay && d.m.c.DateCh == 1)
        row = d.row == 0 ? 1 : 0;
    if (D == SindansyoEpisode::Byo::TenkiDay && d.m.e.name().Tenki == QStringLiteral("未"))
        return QString();
    const QStringList parts = d.m.e.byo(row).date(D).split(QLatin1Char('.'));
    return parts.size() == 3 ? SharedUtil::Trim(parts.at(I)) : QString();
}

// On blank paper in the blank before the drawn "年", "月" or "日" (the row's fit), kept there;
// on the forms at its point.
void byoDrawDate(PrintDevice& device, const ByoDate& d, const PrintRow<ByoDate>& row, const QString& text, float x,
                 float y)
{
    if (d.m.hakusi())
        MojiFitProc(device, SharedUtil::Trim(text),
                    {.size = row.size, .font = MojiFont::Mincho, .x = x, .y = y, .align = row.align}, row.fit);
    else
        MojiFitProc(device, text, row.at(x, y), row.fit.withBox({}));
}

// A date box from its left edge x (the form origin plus 0, 31, 64, 96) with its drawn words
// centred at c, c + 7 and c + 14, 2.1 mm wide: the year from x + 68, the month and the day ending
// at x + 78.5 and x + 85.5.
template <int D>
PrintRowTable<ByoDate> byoDateBox(const char* what, float x, float c)
{
    const QString name = QString::fromUtf8(what);
    return {
        {.what = name + QStringLiteral(" 年"), .text = byoDate<D, 0>, .x = x + 68,
         .fit = MojiFit::fromPoint({x + 67.5f, c - 1.15f}), .draw = byoDrawDate},
        {.what = name + QStringLiteral(" 月"), .text = byoDate<D, 1>, .x = x + 78.5f, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint({c + 1.15f, c + 5.85f}), .draw = byoDrawDate},
        {.what = name + QStringLiteral(" 日"), .text = byoDate<D, 2>, .x = x + 85.5f, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint({c + 8.15f, c + 12.85f}), .draw = byoDrawDate},
    };
}

} // namespace

const PrintRowTable<IbarakiSheet>& IbarakiByoRows::calvingRows()
{
    static const ByoRows table = byoCalvingRows();
    return table;
}

const PrintRowTable<IbarakiSheet>& IbarakiByoRows::rows()
{
    static const ByoRows table = byoRows();
    return table;
}

const PrintRowTable<IbarakiByoRows::Byo>& IbarakiByoRows::dateRows()
{
    static const PrintRowTable<Byo> table =
        byoDateBox<SindansyoEpisode::Byo::HatubyoDay>("発病年月日", ByoX0 + 0, ByoX0 + 73.5f)
        + byoDateBox<SindansyoEpisode::Byo::SyosinDay>("初診年月日", ByoX0 + 31, ByoX0 + 104.5f)
        + byoDateBox<SindansyoEpisode::Byo::SyusinDay>("終診年月日", ByoX0 + 64, ByoX0 + 137)
        + byoDateBox<SindansyoEpisode::Byo::TenkiDay>("転帰年月日", ByoX0 + 96, ByoX0 + 169.5f);
    return table;
}

// The report and the cause, the last calving, the names, then the rows after them.
void IbarakiByoRows::print(PrintDevice& device, IbarakiSheet& sheet)
{
    byoReport(device, sheet);
    PrintRowProc(device, calvingRows(), sheet);
    byoNames(device, sheet);
    PrintRowProc(device, rows(), sheet);
}

QList<PrintDeparture> IbarakiByoRows::departures()
{
    return {ByoKindRing};
}
