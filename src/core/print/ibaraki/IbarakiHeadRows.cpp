#include "core/print/ibaraki/IbarakiHeadRows.h"

#include "core/common/Hankaku.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/ibaraki/HakusiWakuProc.h"
#include "core/print/ibaraki/IbarakiMarkRows.h"
#include "core/print/ibaraki/IbarakiMoji.h"
#include "core/print/ibaraki/IbarakiSheet.h"

#include <array>

namespace {

using HeadRows = PrintRowTable<IbarakiSheet>;
using HeadLayout = SindansyoIbarakiProc::Layout;
constexpr float HeadX0 = IbarakiSheet::X0;
constexpr float HeadY0 = IbarakiSheet::Y0;

// --- The owner -----------------------------------------------------------------------------------

// The owner's name as the site prints it, and its size.
QString headOwnerName(const IbarakiSheet& m, float& size)
{
    size = 10;
    switch (m.site.kind) {
    case IbarakiSite::Kind::Farm:
        size = m.site.is("SiteIbarakiFarm0") ? 11 : 10;
        return m.site.text("OwnerName");
    case IbarakiSite::Kind::Ranch: size = 11; return m.site.text("OwnerName");
    case IbarakiSite::Kind::Clinic: {
        size = 11;
        const QString name = m.e.nouka.NoukaName;
        const QString a = m.site.text("NameFragment1");
        const QString b = m.site.text("NameFragment2");
        if (!a.isEmpty() && !b.isEmpty() && name.contains(a) && name.contains(b))
            return m.site.text("SubstituteName");
        return name;
    }
    default: return QString();
    }
}

// The farm group's address: the site's own row, else the prefecture's shared row.
QStringList headFarmAddress(const IbarakiSheet& m)
{
    const QString own = m.site.text("OwnerAddress");
    return (own.isEmpty() ? m.c.KenSite.text(QStringLiteral("OwnerAddress")) : own).split(QLatin1Char('/'));
}

// The owner's address as the layout prints it for the site, up to three parts; none where it
// prints none (SiteOkayamaFarm's blank paper prints the site's own lines instead).
QStringList headAddress(const IbarakiSheet& m)
{
    switch (m.site.kind) {
    case IbarakiSite::Kind::Ranch: return m.site.ownerAddress();
    case IbarakiSite::Kind::Clinic: {
        const QStringList parts = Hankaku::convert(m.e.nouka.NoukaJyusyo).split(QLatin1Char('/'));
        return !m.is(HeadLayout::Kyu) && parts.size() >= 3 ? parts.mid(0, 3) : QStringList();
    }
    case IbarakiSite::Kind::Okayama:
    case IbarakiSite::Kind::Other:
        return !m.hakusi() && !m.is(HeadLayout::Kyu) ? headFarmAddress(m) : QStringList();
    case IbarakiSite::Kind::Farm: break;
    }
    return headFarmAddress(m);
}

// The owner's line from the address's last part (after the captions "町" and "村", from 219.5)
// up to the frame, the band's height.
constexpr MojiBox HeadOwnerLine{219.3f, 275.2f, 29.8f, 38.2f};
constexpr float HeadLastX = 219.5f;

// The owner's line as printed: the address's last part from its point and the name at the line's
// end, a field gap apart; where the two do not fit at their sizes, each keeps to a share of the
// line in proportion to its width.
struct HeadOwnerFit
{
    QString last;
    QString name;
    float nameSize = 10;
    MojiBox lastBox = HeadOwnerLine;
    MojiBox nameBox = HeadOwnerLine;
};

HeadOwnerFit headOwnerFit(PrintDevice& device, const IbarakiSheet& m)
{
    HeadOwnerFit line;
    line.last = headAddress(m).value(2);
    if (!(m.is(HeadLayout::Kyu) && m.clinic()))
        line.name = SharedUtil::Trim(headOwnerName(m, line.nameSize));
    const QString last = SharedUtil::Trim(line.last);
    if (last.isEmpty() || line.name.isEmpty())
        return line;
    const auto measured = [&device](const QString& text, float size) {
        return MojiMeasureProc(device, text, {.size = size, .font = MojiFont::Mincho}, MojiMeasure::width()).width;
    };
    const float a = measured(last, 11);
    const float b = measured(line.name, line.nameSize);
    const float room = HeadOwnerLine.right - HeadLastX - ListPrintRule::FieldGap;
    const float end = HeadLastX + (a + b <= room ? a : room * a / (a + b));
    line.lastBox.right = end;
    line.nameBox.left = end + ListPrintRule::FieldGap;
    return line;
}

void headDrawOwnerName(PrintDevice& device, const IbarakiSheet& m, const IbarakiMoji::Row& row, const QString&,
                       float x, float y)
{
    const HeadOwnerFit line = headOwnerFit(device, m);
    IbarakiMoji::atPoint(device, line.name, line.nameSize, x, y, row.align, line.nameBox);
}

void headDrawOwnerLast(PrintDevice& device, const IbarakiSheet& m, const IbarakiMoji::Row& row, const QString&,
                       float x, float y)
{
    const HeadOwnerFit line = headOwnerFit(device, m);
    IbarakiMoji::atPoint(device, line.last, row.size, x, y, row.align, line.lastBox);
}

bool headRanch(const IbarakiSheet& m)
{
    return m.site.kind == IbarakiSite::Kind::Ranch;
}

// The name at the line's end; the town right of the caption and before "市/郡", the village after
// them before "町/村" (the ranch's a little further left), the rest on the owner's line.
HeadRows headOwnerRows()
{
    const IbarakiMoji::Row::Draw drawAtPoint = IbarakiMoji::drawAtPoint;
    const auto part0 = [](const IbarakiSheet& m) { return headAddress(m).value(0); };
    const auto part1 = [](const IbarakiSheet& m) { return headAddress(m).value(1); };
    const auto farm = [](const IbarakiSheet& m) { return !headRanch(m); };
    return {
        {.what = "組合員等氏名", .x = 270.5f, .y = 34, .align = PrintAlign::Right, .fit = MojiFit::byRowDraw(), .draw = headDrawOwnerName},
        {.what = "組合員等住所 Town", .text = [](const IbarakiSheet& m) { return m.site.text("Town"); },
         .x = 184.5f, .y = 34, .when = [](const IbarakiSheet& m) { return m.okayamaPaper(); }},
        {.what = "組合員等住所 Street", .text = [](const IbarakiSheet& m) { return m.site.text("Street"); },
         .x = 196.5f, .y = 34, .when = [](const IbarakiSheet& m) { return m.okayamaPaper(); }},
        {.what = "組合員等住所 OwnerLine", .text = [](const IbarakiSheet& m) { return m.site.text("OwnerLine"); },
         .x = 226.5f, .y = 34, .when = [](const IbarakiSheet& m) { return m.okayamaPaper(); }},
        {.what = "市郡", .text = part0, .x = 194.5f, .y = 34, .size = 11, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint({179.2f, 196.9f}), .when = farm, .draw = drawAtPoint},
        {.what = "市郡", .text = part0, .x = 191.5f, .y = 34, .size = 11, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint({179.2f, 196.9f}), .when = headRanch, .draw = drawAtPoint},
        {.what = "町村", .text = part1, .x = 213.5f, .y = 34, .size = 11, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint({199.8f, 214.9f}), .when = farm, .draw = drawAtPoint},
        {.what = "町村", .text = part1, .x = 211.5f, .y = 34, .size = 11, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint({199.8f, 214.9f}), .when = headRanch, .draw = drawAtPoint},
        {.what = "組合員等住所", .x = HeadLastX, .y = 34, .size = 11, .fit = MojiFit::byRowDraw(), .draw = headDrawOwnerLast},
    };
}

// --- The numbers and the veterinarian ------------------------------------------------------------

QString headFarmerCode(const IbarakiSheet& m)
{
    QString code = m.e.nouka.NoukaCode;
    code = m.c.KenSite.partner(QStringLiteral("FarmerCodeHenkan"), code).value_or(code);
    if (m.hakusi() && (m.okayama() || m.site.is("SiteIbarakiFarm3A") || m.site.is("SiteIbarakiFarm3B")))
        code = m.site.text("FarmerCode");
    return code;
}

// The numbers' cells; SiteOkayamaFarm's blank form draws "000" at the start of the association
// number's cell, and its number follows it.
constexpr MojiBox HeadAreaCell{32.3f, 45.3f};
constexpr MojiBox HeadKumiaiCell{63.3f, 74.3f};
constexpr MojiBox HeadOkayamaKumiai{HeadX0 + HakusiWakuProc::OkayamaNumberX, 74.3f};

// Each number whole inside its cell: the farmer's code; the farm group's area and association
// numbers from its site row, another site's from the farmer's row of the register (on the old
// form only the ranch's, in its larger type).
HeadRows headNumberRows(float registerSize)
{
    const IbarakiMoji::Row::Draw drawAtPoint = IbarakiMoji::drawAtPoint;
    const auto farm = [](const IbarakiSheet& m) { return m.site.farm(); };
    const auto area = [](const IbarakiSheet& m) { return m.noukaRow.Tiiki; };
    const auto kumiai = [](const IbarakiSheet& m) { return m.noukaRow.Kumiai; };
    return {
        {.what = "農家番号", .text = headFarmerCode, .x = 92.5f, .y = 34, .size = 13,
         .fit = MojiFit::wholeFromPoint({92.3f, 117.3f}).named("農家番号"), .draw = drawAtPoint},
        {.what = "地域番号", .text = [](const IbarakiSheet& m) { return m.site.text("AreaNumber"); }, .x = 32.5f,
         .y = 34, .size = 13, .fit = MojiFit::wholeFromPoint(HeadAreaCell).named("地域番号"), .when = farm,
         .draw = drawAtPoint},
        {.what = "組合等番号", .text = [](const IbarakiSheet& m) { return m.site.text("KumiaiNumber"); }, .x = 63.5f,
         .y = 34, .size = 13, .fit = MojiFit::wholeFromPoint(HeadKumiaiCell).named("組合等番号"),
         .when = farm, .draw = drawAtPoint},
        {.what = "地域番号", .text = area, .x = 32.5f, .y = 34, .size = registerSize,
         .fit = MojiFit::wholeFromPoint(HeadAreaCell).named("地域番号"), .when = [](const IbarakiSheet& m) { return m.hasNoukaRow(); },
         .draw = drawAtPoint},
        {.what = "組合等番号", .text = kumiai, .x = HeadKumiaiCell.left + 0.2f, .y = 34, .size = registerSize,
         .fit = MojiFit::wholeFromPoint(HeadKumiaiCell).named("組合等番号"),
         .when = [](const IbarakiSheet& m) { return m.hasNoukaRow() && !m.okayamaPaper(); }, .draw = drawAtPoint},
        {.what = "組合等番号", .text = kumiai, .x = HeadOkayamaKumiai.left + 0.2f, .y = 34, .size = registerSize,
         .fit = MojiFit::wholeFromPoint(HeadOkayamaKumiai).named("組合等番号"),
         .when = [](const IbarakiSheet& m) { return m.hasNoukaRow() && m.okayamaPaper(); }, .draw = drawAtPoint},
    };
}

// The veterinarian after the caption "指定・嘱託・獣医師名", a field gap before the seal's "印" at
// 208.5; the clinic's line ending at 206.5, a long one kept right of the visit boxes' column and
// left of the seal's "印" (SiteOkayamaFarm's blank paper in smaller type, its "指定" circled).
HeadRows headDoctorRows()
{
    const IbarakiMoji::Row::Draw drawAtPoint = IbarakiMoji::drawAtPoint;
    const auto okayamaPaper = [](const IbarakiSheet& m) { return m.okayamaPaper(); };
    const auto ad = [](const IbarakiSheet& m) { return m.doctorAd; };
    constexpr MojiBox adBox{HeadX0 + 132, 208.3f};
    return {
        {.what = "獣医師名", .text = [](const IbarakiSheet& m) { return m.doctorName; }, .x = 182.5f, .y = 165,
         .size = 12, .fit = MojiFit::fromPoint({182.3f, 207.7f}), .draw = drawAtPoint},
        {.what = "住所（団体名）", .text = ad, .x = 206.5f, .y = 161.5f, .size = 10, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint(adBox), .when = [](const IbarakiSheet& m) { return !m.okayamaPaper(); }, .draw = drawAtPoint},
        {.what = "住所（団体名）", .text = ad, .x = 206.5f, .y = 161.5f, .size = 8, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint(adBox), .when = okayamaPaper, .draw = drawAtPoint},
        {.what = "指定", .x = 162.5f, .y = 165.5f, .when = okayamaPaper, .draw = PrintRowCircle<IbarakiSheet>},
    };
}

// --- The animal ----------------------------------------------------------------------------------

// The individual number's cell, up to the rule before the owner's caption.
constexpr MojiBox HeadMeigouCell{133.3f, 152.3f};
// The box above the frame on blank paper, right of its caption "個体識別番号".
constexpr MojiBox HeadKotaiBox{43.7f, 88.3f};
// Where the ear tag's and the name's line ends on the pre-printed forms: at the coat-colour
// choices that follow on the line (the left edge of the first choice's circle, a field gap before
// it).
constexpr float HeadKyuKeiroEnd = HeadX0 + 180 - 2 - ListPrintRule::FieldGap;
constexpr float HeadNewKeiroEnd = 194.5f - 2 - ListPrintRule::FieldGap;

QString headName(const IbarakiSheet& m)
{
    return SindansyoText::meigouNumber(m.e.kotai.Meigou).at(0);
}

QString headMeigou(const IbarakiSheet& m)
{
    return SindansyoText::meigouNumber(m.e.kotai.Meigou).at(1);
}

QString headEarTag(const IbarakiSheet& m)
{
    return m.e.kotai.Mimiban;
}

bool headClinic(const IbarakiSheet& m)
{
    return m.clinic();
}

bool headNotClinic(const IbarakiSheet& m)
{
    return !m.clinic();
}

// A name field without an individual number prints as the name, with the ear tag: the
// certificate never leaves the animal unnamed. The ear tag and the name keep left of the line's
// end (inside the box above the frame on blank paper); the clinic's animal (not on the old form)
// prints its name in 12 pt: on blank paper and in the variant in the box above the frame, on the
// new form where the blank paper has the birth date.
HeadRows headAnimalRows(HeadLayout layout)
{
    const IbarakiMoji::Row::Draw drawAtPoint = IbarakiMoji::drawAtPoint;
    const MojiFit meigouCell = MojiFit::wholeFromPoint(HeadMeigouCell).named("個体番号");
    const MojiBox kyuEndCell{HeadX0 + 136, HeadKyuKeiroEnd};
    const MojiFit kyuEnd = MojiFit::fromPoint(kyuEndCell);
    const MojiFit newEnd = MojiFit::fromPoint({159.5f, HeadNewKeiroEnd});
    const MojiFit kotaiBox = MojiFit::fromPoint(HeadKotaiBox);
    const auto earTag = [](const MojiBox& cell) {
        return MojiFit::wholeFromPoint(cell).named(QStringLiteral("個体識別番号"));
    };
    switch (layout) {
    case HeadLayout::Kyu:
        return {
            {.what = "個体番号", .text = headMeigou, .x = 133.5f, .y = 34, .fit = meigouCell, .draw = drawAtPoint},
            {.what = "個体識別番号", .text = headEarTag, .x = HeadX0 + 136, .y = HeadY0 + 20, .size = 9.5f,
             .fit = earTag(kyuEndCell), .draw = drawAtPoint},
            {.what = "名号", .text = headName, .x = HeadX0 + 136, .y = HeadY0 + 23.5f, .size = 9.5f, .fit = kyuEnd,
             .draw = drawAtPoint},
        };
    case HeadLayout::New:
        return {
            {.what = "名号", .text = headName, .x = 159.5f, .y = 42.5f, .size = 12, .when = headClinic},
            {.what = "個体番号", .text = headMeigou, .x = 133.5f, .y = 34, .size = 12, .fit = meigouCell,
             .when = headClinic, .draw = drawAtPoint},
            {.what = "個体番号", .text = headMeigou, .x = 133.5f, .y = 34, .fit = meigouCell, .when = headNotClinic,
             .draw = drawAtPoint},
            {.what = "個体識別番号", .text = headEarTag, .x = 158.5f, .y = 41,
             .fit = earTag({158.5f, HeadNewKeiroEnd}), .when = headNotClinic, .draw = drawAtPoint},
            {.what = "名号", .text = headName, .x = 159.5f, .y = 44.5f, .fit = newEnd, .when = headNotClinic,
             .draw = drawAtPoint},
        };
    case HeadLayout::Hakusi:
    case HeadLayout::New2: break;
    }
    const bool hakusi = layout == HeadLayout::Hakusi;
    HeadRows rows = {
        {.what = "名号", .text = headName, .x = 46.5f, .y = 16.5f, .size = 12, .fit = kotaiBox, .when = headClinic,
         .draw = drawAtPoint},
        {.what = "個体番号", .text = headMeigou, .x = 133.5f, .y = 34, .size = 12, .fit = meigouCell,
         .when = headClinic, .draw = drawAtPoint},
    };
    if (!hakusi)
        rows.append({.what = "個体番号", .text = headMeigou, .x = 133.5f, .y = 34, .fit = meigouCell,
                     .when = headNotClinic, .draw = drawAtPoint});
    rows.append({.what = "個体識別番号", .text = headEarTag, .x = 45.5f, .y = 15, .size = hakusi ? 9.5f : 10,
                 .fit = earTag(HeadKotaiBox), .when = headNotClinic, .draw = drawAtPoint});
    if (hakusi)
        rows.append({.what = "名号", .text = headName, .x = 46.5f, .y = 18.5f, .size = 9.5f, .fit = kotaiBox,
                     .when = headNotClinic, .draw = drawAtPoint});
    else
        rows.append({.what = "名号", .text = headName, .x = 159.5f, .y = 44.5f, .fit = newEnd,
                     .when = headNotClinic, .draw = drawAtPoint});
    return rows;
}

// --- The dates -----------------------------------------------------------------------------------

// Part i of a date ("R7.4.3": year, month, day), trimmed; nothing unless it has three parts.
QString headDatePart(const QString& date, int i)
{
    const QStringList parts = date.split(QLatin1Char('.'));
    return parts.size() == 3 ? SharedUtil::Trim(parts.at(i)) : QString();
}

// The start of cover: the animal's own (a field 15 holding a date), else the farm's; on blank
// paper a Heisei date prints as the Reiwa era's first day (not for SiteOkayamaFarm).
QString headCover(const IbarakiSheet& m, int i)
{
    const QString field15 = m.e.kotai.SekininDay;
    const bool own = m.e.kotai.FieldCount > KarteKotaiRecord::NewKarteFields && field15.contains(QLatin1Char('.'));
    const QString cover = own ? field15 : m.e.kotai.Field14;
    if (m.hakusi() && !m.okayama() && cover.split(QLatin1Char('.')).size() == 3
        && cover.section(QLatin1Char('.'), 0, 0).contains(QLatin1Char('H')))
        return QStringList{QStringLiteral("R1"), QStringLiteral("5"), QStringLiteral("1")}.at(i);
    return headDatePart(cover, i);
}

template <int I>
QString headBirth(const IbarakiSheet& m)
{
    return headDatePart(m.e.kotai.BirthDay, I);
}

template <int I>
QString headCoverPart(const IbarakiSheet& m)
{
    return m.clinic() ? QString() : headCover(m, I);
}

template <int I>
QString headManryo(const IbarakiSheet& m)
{
    return SharedUtil::Trim(m.o.kText[size_t(I)]);
}

// A date's value in the blank before its word "年", "月" or "日" of the drawn date template on
// blank paper (the row's fit, MojiFit::fromPoint, given that blank as its cell); on a pre-printed
// form at its point.
template <HakusiWakuProc::DateTemplate T, int I>
void headDrawDate(PrintDevice& device, const IbarakiSheet& m, const IbarakiMoji::Row& row, const QString& text,
                  float x, float y)
{
    IbarakiMoji::Row blank = row;
    if (m.hakusi()) {
        const auto blanks = HakusiWakuProc::dateBlanks(device, T);
        blank.fit = blank.fit.withBox({HeadX0 + blanks[size_t(I)].first, HeadX0 + blanks[size_t(I)].second});
    }
    IbarakiMoji::drawInBlank(device, m, blank, text, x, y);
}

// The birth date (its places the layout's), the start of cover and SiteOkayamaFarm's
// premium-expiry date, right-aligned at their points.
HeadRows headDateRows(HeadLayout layout, const std::array<float, 3>& birthX)
{
    using T = HakusiWakuProc::DateTemplate;
    const float size = layout == HeadLayout::Kyu ? 10 : 9.5f;
    const auto okayamaPaper = [](const IbarakiSheet& m) { return m.okayamaPaper(); };
    return {
        {.what = "生年月日 年", .text = headBirth<0>, .x = birthX[0], .y = 42.5f, .size = size,
         .align = PrintAlign::Right, .fit = MojiFit::fromPoint({}), .draw = headDrawDate<T::Birth, 0>},
        {.what = "生年月日 月", .text = headBirth<1>, .x = birthX[1], .y = 42.5f, .size = size,
         .align = PrintAlign::Right, .fit = MojiFit::fromPoint({}), .draw = headDrawDate<T::Birth, 1>},
        {.what = "生年月日 日", .text = headBirth<2>, .x = birthX[2], .y = 42.5f, .size = size,
         .align = PrintAlign::Right, .fit = MojiFit::fromPoint({}), .draw = headDrawDate<T::Birth, 2>},
        {.what = "共済責任開始 年", .text = headCoverPart<0>, .x = 134.5f, .y = 25, .size = size,
         .align = PrintAlign::Right, .fit = MojiFit::fromPoint({}), .draw = headDrawDate<T::Cover, 0>},
        {.what = "共済責任開始 月", .text = headCoverPart<1>, .x = 142, .y = 25, .size = size,
         .align = PrintAlign::Right, .fit = MojiFit::fromPoint({}), .draw = headDrawDate<T::Cover, 1>},
        {.what = "共済責任開始 日", .text = headCoverPart<2>, .x = 149.5f, .y = 25, .size = size,
         .align = PrintAlign::Right, .fit = MojiFit::fromPoint({}), .draw = headDrawDate<T::Cover, 2>},
        {.what = "掛金満了日 年", .text = headManryo<0>, .x = 183.5f, .y = 25, .size = size,
         .align = PrintAlign::Right, .fit = MojiFit::fromPoint({}), .when = okayamaPaper, .draw = headDrawDate<T::Manryo, 0>},
        {.what = "掛金満了日 月", .text = headManryo<1>, .x = 190, .y = 25, .size = size, .align = PrintAlign::Right,
         .fit = MojiFit::fromPoint({}), .when = okayamaPaper, .draw = headDrawDate<T::Manryo, 1>},
        {.what = "掛金満了日 日", .text = headManryo<2>, .x = 197.5f, .y = 25, .size = size,
         .align = PrintAlign::Right, .fit = MojiFit::fromPoint({}), .when = okayamaPaper, .draw = headDrawDate<T::Manryo, 2>},
    };
}

HeadRows headPageRows()
{
    return {
        {.what = "頁", .text = [](const IbarakiSheet& m) { return QStringLiteral("No-%1/%2").arg(m.page + 1).arg(m.pages); },
         .x = 259.5f, .y = 16, .size = 13, .when = [](const IbarakiSheet& m) { return m.pages > 1; }},
    };
}

HeadRows ibarakiHeadRows(HeadLayout layout, const std::array<float, 3>& birthX)
{
    return headOwnerRows() + headNumberRows(layout == HeadLayout::Kyu ? 13 : 12) + headDoctorRows()
        + headAnimalRows(layout) + headDateRows(layout, birthX) + headPageRows() + IbarakiMarkRows::rows(layout);
}

} // namespace

const PrintRowTable<IbarakiSheet>& IbarakiHeadRows::rows(SindansyoIbarakiProc::Layout layout)
{
    static const std::array<HeadRows, 4> tables = {
        ibarakiHeadRows(HeadLayout::Kyu, {HeadX0 + 107, HeadX0 + 114.5f, HeadX0 + 121}),
        ibarakiHeadRows(HeadLayout::New, {122, 130, 137.5f}),
        ibarakiHeadRows(HeadLayout::Hakusi, {165, 173, 180.5f}),
        ibarakiHeadRows(HeadLayout::New2, {165, 173, 180.5f}),
    };
    return tables[size_t(layout)];
}

void IbarakiHeadRows::print(PrintDevice& device, const IbarakiSheet& sheet)
{
    PrintRowProc(device, rows(sheet.layout), sheet);
}
