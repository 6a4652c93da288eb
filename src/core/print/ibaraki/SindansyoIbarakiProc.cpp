#include "core/print/ibaraki/SindansyoIbarakiProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/DataPath.h"
#include "core/common/Hankaku.h"
#include "core/common/IbarakiSite.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/CircleMarkProc.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiBoxPrintProc.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/Pict2PrintProc.h"
#include "core/print/common/PrintItem.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/SlotFit.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/TiryoLineSetProc.h"
#include "core/print/common/TiryoMojiProc.h"
#include "core/print/common/WrapBoxPrintProc.h"
#include "core/print/common/WrapPrintProc.h"
#include "core/print/ibaraki/HakusiWakuProc.h"

#include <array>
#include <cmath>

namespace {

using Layout = SindansyoIbarakiProc::Layout;
using PrintAlign::Left;
using PrintAlign::Right;
using MojiFont::Mincho;
constexpr float IbarakiX0 = SindansyoIbarakiProc::BaseX;
constexpr float IbarakiY0 = SindansyoIbarakiProc::BaseY;

// What the items of one certificate print from.
struct Ibk
{
    Ibk(const SindansyoPrintContext& context, const SindansyoIbarakiOptions& options, const SindansyoEpisode& episode,
        Layout l)
        : c(context), o(options), e(episode), layout(l), site(context.Site)
    {
    }

    const SindansyoPrintContext& c;
    const SindansyoIbarakiOptions& o;
    const SindansyoEpisode& e;
    Layout layout;
    IbarakiSite site;
    QString doctorName;
    QString doctorAd;
    QString docBunrui;
    int pages = 0;
    int page = 0;
    int lastBox = 0;            // the box of the last exam with a month, on the last page (settleFee)
    QString bunsyoB;            // points of the last "文書" line (blank paper and variant)
    QString bunsyoA;
    bool fee = false;           // the last page carries the document fee in box lastBox
    QStringList shortened;      // what was cut to keep it inside its box

    QString cell(int row, int f) const { return e.cell(row, f); }
    bool is(Layout l) const { return layout == l; }
    bool hakusi() const { return layout == Layout::Hakusi; }
    bool clinic() const { return site.kind == IbarakiSite::Kind::Clinic; }
    bool okayama() const { return site.kind == IbarakiSite::Kind::Okayama; }
    // Disease 2 counts when its code is neither empty nor begins with "-".
    bool byo2() const { return isCode(cell(1, 3)); }
    static bool isCode(const QString& code) { return !code.isEmpty() && !code.startsWith(QLatin1Char('-')); }
    // The value of the layout's column: {old form, new form, blank paper, variant}.
    template <class T>
    T of(const std::array<T, 4>& column) const { return column[size_t(layout)]; }
};

// A point of an item; x < 0: the layout does not print it.
struct At
{
    float x = -1;
    float y = 0;
    float size = 0;   // 0: the item's size
};

// An old-form position, given from the form origin.
constexpr At kyu(float dx, float dy, float size = 0) { return {IbarakiX0 + dx, IbarakiY0 + dy, size}; }

// A value at its point, kept inside its box: from the point (left-aligned) or up to it
// (right-aligned), smaller where long; a value too long there even in the smallest type moves
// inside the box, smaller still where it needs (MojiBoxPrintProc, which cuts and names what the box
// cannot hold).
void pointInBox(PrintDevice& device, const QString& text, float size, float x, float y, int align, const MojiBox& box)
{
    MojiBox atPoint = box;
    if (align == Right)
        atPoint.right = std::min(box.right, x);
    else if (align == Left)
        atPoint.left = std::max(box.left, x);
    const QString shown = SharedUtil::Trim(text);
    const float width = atPoint.right - atPoint.left;
    const bool fits = TextWidthMm(device, shown, MojiFitSize(device, shown, size, Mincho, width)) <= width;
    MojiBoxPrintProc(device, shown, size, Mincho, x, y, align, fits ? atPoint : box);
}

// A value placed before a word of the form: on blank paper, whose words this program draws, kept
// inside the blank the words leave it (pointInBox); on a pre-printed form at its point.
void inBlank(PrintDevice& device, const Ibk& m, const QString& t, float size, float x, float y, int align,
             const MojiBox& blank)
{
    if (m.hakusi())
        pointInBox(device, t, size, x, y, align, blank);
    else
        MojiPrintProc(device, t, size, Mincho, x, y, align, 0);
}

// An identifier left-aligned at x and kept inside its cell as pointInBox keeps a value, on one
// line and whole (smaller type down to the floor); one that does not fit whole is left out and
// named after its field.
void wholeInCell(PrintDevice& device, const QString& field, const QString& text, float size, float x, float y,
                 const MojiBox& cell)
{
    const QString shown = SharedUtil::Trim(text);
    const float width = cell.right - cell.left;
    if (TextWidthMm(device, shown, MojiFitSize(device, shown, size, Mincho, width)) > width)
        device.cut(field + PrintDevice::cutName(shown));
    else
        pointInBox(device, shown, size, x, y, Left, {cell.left, cell.right});
}

void ibarakiCircle(PrintDevice& device, float x, float y, int mode = 1)
{
    MojiPrintProc(device, QString(), 10, Mincho, x, y, Left, mode);
}

// A pre-printed choice circled for one value, one position column per layout.
struct Choice
{
    QString value;
    std::array<At, 4> at;
};

void choice(PrintDevice& device, const Ibk& m, const QString& value, const QList<Choice>& table)
{
    for (const Choice& row : table) {
        if (row.value != value)
            continue;
        const At p = m.of(row.at);
        if (p.x >= 0)
            ibarakiCircle(device, p.x, p.y);
        return;
    }
}

QStringList dateParts(const QString& date)
{
    return date.split(QLatin1Char('.'));
}

// --- Every page: the owner, the numbers, the veterinarian ---------------------------------------

QString ownerName(const Ibk& m, float& size)
{
    size = 10;
    switch (m.site.kind) {
    case IbarakiSite::Kind::Farm:
        size = m.site.is("SiteIbarakiFarm0") ? 11 : 10;
        return m.site.text("OwnerName");
    case IbarakiSite::Kind::Ranch: size = 11; return m.site.text("OwnerName");
    case IbarakiSite::Kind::Clinic: {
        size = 11;
        const QString name = m.e.nouka(2);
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
QStringList farmAddress(const Ibk& m)
{
    const QString own = m.site.text("OwnerAddress");
    return (own.isEmpty() ? m.c.KenSite.text(QStringLiteral("OwnerAddress")) : own).split(QLatin1Char('/'));
}

// The owner's address as the layout prints it for the site, up to three parts, and the parts'
// points; no parts where it prints none (SiteOkayamaFarm's blank paper prints the site's own
// lines instead).
struct OwnerAddress
{
    QStringList parts;
    std::array<float, 3> xs = {194.5f, 213.5f, 219.5f};
};

OwnerAddress ownerAddress(const Ibk& m)
{
    OwnerAddress address;
    switch (m.site.kind) {
    case IbarakiSite::Kind::Ranch:
        address.parts = m.site.ownerAddress();
        address.xs = {191.5f, 211.5f, 219.5f};
        break;
    case IbarakiSite::Kind::Clinic: {
        const QStringList parts = Hankaku::convert(m.e.nouka(4)).split(QLatin1Char('/'));
        if (!m.is(Layout::Kyu) && parts.size() >= 3)
            address.parts = parts.mid(0, 3);
        break;
    }
    case IbarakiSite::Kind::Okayama:
    case IbarakiSite::Kind::Other:
        if (!m.hakusi() && !m.is(Layout::Kyu))
            address.parts = farmAddress(m);
        break;
    case IbarakiSite::Kind::Farm: address.parts = farmAddress(m); break;
    }
    return address;
}

// The owner's line from the address's last part (after the captions "町" and "村") up to the
// frame, the band's height.
constexpr MojiBox OwnerLine{219.3f, 275.2f, 29.8f, 38.2f};

// The owner's line as printed: the address's last part from its point and the name at the line's
// end, a field gap apart; where the two do not fit at their sizes, each keeps to a share of the
// line in proportion to its width.
struct OwnerLineFit
{
    OwnerAddress address;
    QString name;
    float nameSize = 10;
    MojiBox lastBox = OwnerLine;
    MojiBox nameBox = OwnerLine;
};

OwnerLineFit ownerLine(PrintDevice& device, const Ibk& m)
{
    OwnerLineFit line;
    line.address = ownerAddress(m);
    if (!(m.is(Layout::Kyu) && m.clinic()))
        line.name = SharedUtil::Trim(ownerName(m, line.nameSize));
    const QString last = SharedUtil::Trim(line.address.parts.value(2));
    if (last.isEmpty() || line.name.isEmpty())
        return line;
    device.setFontName(MojiPrintFace(Mincho));
    const float a = TextWidthMm(device, last, 11);
    const float b = TextWidthMm(device, line.name, line.nameSize);
    const float x = line.address.xs[2];
    const float room = OwnerLine.right - x - ListPrintRule::FieldGap;
    const float end = x + (a + b <= room ? a : room * a / (a + b));
    line.lastBox.right = end;
    line.nameBox.left = end + ListPrintRule::FieldGap;
    return line;
}

void NoukaNamePrintProc(PrintDevice& device, const Ibk& m)
{
    const OwnerLineFit line = ownerLine(device, m);
    pointInBox(device, line.name, line.nameSize, 270.5f, 34, Right, line.nameBox);
}

// The town right of the caption and before "市/郡", the village after them before "町/村", the
// rest on the owner's line.
void NoukaJyusyoPrintProc(PrintDevice& device, const Ibk& m)
{
    if (m.hakusi() && m.okayama()) {
        const char* texts[] = {"Town", "Street", "OwnerLine"};
        const float ox[] = {184.5f, 196.5f, 226.5f};
        for (int i = 0; i < 3; ++i)
            MojiPrintProc(device, m.site.text(texts[i]), 10, Mincho, ox[i], 34, Left, 0);
    }
    const OwnerLineFit line = ownerLine(device, m);
    const QStringList& parts = line.address.parts;
    const std::array<float, 3>& xs = line.address.xs;
    if (!parts.isEmpty())
        pointInBox(device, parts.at(0), 11, xs[0], 34, Right, {179.2f, 196.9f});
    if (parts.size() > 1)
        pointInBox(device, parts.at(1), 11, xs[1], 34, Right, {199.8f, 214.9f});
    if (parts.size() > 2)
        pointInBox(device, parts.at(2), 11, xs[2], 34, Left, line.lastBox);
}

void NoukaBangoPrintProc(PrintDevice& device, const Ibk& m)
{
    QString code = m.e.nouka(3);
    code = m.c.KenSite.partner(QStringLiteral("FarmerCodeHenkan"), code).value_or(code);
    if (m.hakusi() && (m.okayama() || m.site.is("SiteIbarakiFarm3A") || m.site.is("SiteIbarakiFarm3B")))
        code = m.site.text("FarmerCode");
    // Each number inside its cell; SiteOkayamaFarm's blank form draws "000" at the start of the
    // second cell, and its number follows it.
    const MojiBox area{32.3f, 45.3f};
    const MojiBox kumiai = m.hakusi() && m.okayama() ? MojiBox{IbarakiX0 + HakusiWakuProc::OkayamaNumberX, 74.3f}
                                                     : MojiBox{63.3f, 74.3f};
    wholeInCell(device, QStringLiteral("農家番号"), code, 13, 92.5f, 34, {92.3f, 117.3f});
    if (m.site.farm()) {
        wholeInCell(device, QStringLiteral("地域番号"), m.site.text("AreaNumber"), 13, 32.5f, 34, area);
        wholeInCell(device, QStringLiteral("組合等番号"), m.site.text("KumiaiNumber"), 13, 63.5f, 34, kumiai);
        return;
    }
    if (m.is(Layout::Kyu) && m.site.kind != IbarakiSite::Kind::Ranch)
        return;
    // The farmer's row of the register: district and name compared apart (KumiaiBangoPrintProc).
    const QStringList row =
        NoukaFileSearch::read().byTikuName(m.c.CurrentNouka.NoukaTiku, m.c.CurrentNouka.NoukaName);
    const float size = m.is(Layout::Kyu) ? 13 : 12;
    wholeInCell(device, QStringLiteral("地域番号"), row.value(7), size, 32.5f, 34, area);
    wholeInCell(device, QStringLiteral("組合等番号"), row.value(5), size, kumiai.left + 0.2f, 34, kumiai);
}

void DoctorPrintProc(PrintDevice& device, const Ibk& m)
{
    // After the caption "指定・嘱託・獣医師名", a field gap before the seal's "印" at 208.5.
    pointInBox(device, m.doctorName, 12, 182.5f, 165, Left, {182.3f, 207.7f});
    const bool okayamaPaper = m.hakusi() && m.okayama();
    // The clinic's line ends at 206.5; a long one keeps right of the visit boxes' column and
    // left of the seal's "印".
    pointInBox(device, m.doctorAd, okayamaPaper ? 8 : 10, 206.5f, 161.5f, Right, {IbarakiX0 + 132, 208.3f});
    if (okayamaPaper)
        ibarakiCircle(device, 162.5f, 165.5f);
}

// --- Every page: the animal -------------------------------------------------------------------

// The individual number's cell, up to the rule before the owner's caption.
constexpr MojiBox MeigouCell{133.3f, 152.3f};

// The box above the frame on blank paper, right of its caption "個体識別番号".
constexpr MojiBox KotaiBox{43.7f, 88.3f};
// Where the ear tag's and the name's line ends on the pre-printed forms: at the coat-colour
// choices that follow on the line (the left edge of the first choice's circle, a field gap before
// it).
constexpr float KyuKeiroEnd = IbarakiX0 + 180 - 2 - ListPrintRule::FieldGap;
constexpr float NewKeiroEnd = 194.5f - 2 - ListPrintRule::FieldGap;

// A value of the animal's line, left-aligned at its layout's point and kept left of the line's
// end (inside the box above the frame, from its left edge where need be): an identifier (field
// named) whole or left out, any other text fitted (smaller, then cut and named).
void kotaiText(PrintDevice& device, const Ibk& m, const QString& text, const std::array<At, 4>& at,
               const std::array<float, 4>& end, const QString& field = QString())
{
    const At p = m.of(at);
    if (p.x < 0)
        return;
    const float size = p.size > 0 ? p.size : 10;
    const MojiBox box{p.x < KotaiBox.right ? KotaiBox.left : p.x, m.of(end)};
    if (field.isEmpty())
        pointInBox(device, text, size, p.x, p.y, Left, box);
    else
        wholeInCell(device, field, text, size, p.x, p.y, box);
}

void KotaiNamePrintProc(PrintDevice& device, const Ibk& m)
{
    // A name field without an individual number prints as the name, with the ear tag: the
    // certificate never leaves the animal unnamed.
    const QStringList meigou = SindansyoText::meigouNumber(m.e.kotai(6));
    if (m.clinic() && !m.is(Layout::Kyu)) {
        // On blank paper the name goes into the name box above the frame, as the variant prints
        // it: its place on the new form is the blank paper's birth date.
        if (m.is(Layout::New))
            MojiPrintProc(device, meigou.at(0), 12, Mincho, 159.5f, 42.5f, Left, 0);
        else
            pointInBox(device, meigou.at(0), 12, 46.5f, 16.5f, Left, KotaiBox);
        wholeInCell(device, QStringLiteral("個体番号"), meigou.at(1), 12, 133.5f, 34, MeigouCell);
        return;
    }
    if (!m.hakusi())
        wholeInCell(device, QStringLiteral("個体番号"), meigou.at(1), 10, 133.5f, 34, MeigouCell);
    kotaiText(device, m, m.e.kotai(10), {kyu(136, 20, 9.5f), At{158.5f, 41}, At{45.5f, 15, 9.5f}, At{45.5f, 15}},
              {KyuKeiroEnd, NewKeiroEnd, KotaiBox.right, KotaiBox.right}, QStringLiteral("個体識別番号"));
    kotaiText(device, m, meigou.at(0),
              {kyu(136, 23.5f, 9.5f), At{159.5f, 44.5f}, At{46.5f, 18.5f, 9.5f}, At{159.5f, 44.5f}},
              {KyuKeiroEnd, NewKeiroEnd, KotaiBox.right, NewKeiroEnd});
}

// The blanks of a date template of the drawn form, on the page.
std::array<MojiBox, 3> dateBlanks(PrintDevice& device, HakusiWakuProc::DateTemplate which)
{
    std::array<MojiBox, 3> boxes;
    const auto blanks = HakusiWakuProc::dateBlanks(device, which);
    for (size_t i = 0; i < 3; ++i)
        boxes[i] = {IbarakiX0 + blanks[i].first, IbarakiX0 + blanks[i].second};
    return boxes;
}

// A date's values right-aligned at their points, each in the blank before its word "年", "月" or
// "日" on blank paper.
void dateRow(PrintDevice& device, const Ibk& m, const QStringList& parts, const std::array<float, 3>& xs, float y,
             const std::array<MojiBox, 3>& blanks)
{
    const float size = m.is(Layout::Kyu) ? 10 : 9.5f;
    for (size_t i = 0; i < 3; ++i)
        inBlank(device, m, SharedUtil::Trim(parts.at(qsizetype(i))), size, xs[i], y, Right, blanks[i]);
}

void KotaiHidukePrintProc(PrintDevice& device, const Ibk& m)
{
    const QStringList birth = dateParts(m.e.kotai(4));
    if (birth.size() == 3) {
        const std::array<std::array<float, 3>, 4> xs = {
            {{IbarakiX0 + 107, IbarakiX0 + 114.5f, IbarakiX0 + 121}, {122, 130, 137.5f}, {165, 173, 180.5f}, {165, 173, 180.5f}}};
        dateRow(device, m, birth, m.of(xs), 42.5f, dateBlanks(device, HakusiWakuProc::DateTemplate::Birth));
    }
    if (!m.clinic()) {
        const QString field15 = m.e.kotai(15);
        const bool own = m.e.kotaiFields.size() > 15 && field15.contains(QLatin1Char('.'));
        QStringList cover = dateParts(own ? field15 : m.e.kotai(14));
        if (cover.size() == 3) {
            if (m.hakusi() && !m.okayama() && cover.at(0).contains(QLatin1Char('H')))
                cover = {QStringLiteral("R1"), QStringLiteral("5"), QStringLiteral("1")};
            dateRow(device, m, cover, {134.5f, 142, 149.5f}, 25,
                    dateBlanks(device, HakusiWakuProc::DateTemplate::Cover));
        }
    }
    if (m.hakusi() && m.okayama()) {
        const QStringList manryo = {m.o.kText[0], m.o.kText[1], m.o.kText[2]};
        dateRow(device, m, manryo, {183.5f, 190, 197.5f}, 25, dateBlanks(device, HakusiWakuProc::DateTemplate::Manryo));
    }
}

void PageNoPrintProc(PrintDevice& device, const Ibk& m)
{
    if (m.pages > 1)
        MojiPrintProc(device, QStringLiteral("No-%1/%2").arg(m.page + 1).arg(m.pages), 13, Mincho, 259.5f, 16, Left, 0);
}

const QList<Choice>& seibetuMarks()
{
    static const QList<Choice> table = {
        {QStringLiteral("雄"), {kyu(69.5f, 21.5f), At{86, 42.5f}, At{130, 42.5f}, At{129, 42.5f}}},
        {QStringLiteral("雌"), {kyu(75.5f, 21.5f), At{92, 42.5f}, At{135, 42.5f}, At{135, 42.5f}}},
        {QStringLiteral("去"), {kyu(81.5f, 21.5f), At{98, 42.5f}, At{140, 42.5f}, At{141, 42.5f}}},
    };
    return table;
}

const QList<Choice>& syuruiMarks()
{
    static const QList<Choice> table = {
        {QStringLiteral("成"), {kyu(26, 21.5f), At{36.5f, 42.5f}, At{41.5f, 43}, At{42.5f, 42.5f}}},
        {QStringLiteral("育"), {kyu(31.8f, 21.5f), At{42, 42.5f}, At{47, 43}, At{48, 42.5f}}},
        {QStringLiteral("肥"), {kyu(37.6f, 21.5f), At{47.5f, 42.5f}, At{70, 43}, At{71, 42.5f}}},
        {QStringLiteral("肉"), {kyu(43.4f, 21.5f), At{53, 42.5f}, At{83.5f, 43}, At{84.5f, 42.5f}}},
        {QStringLiteral("子"), {At{}, At{53, 42.5f}, At{47, 43}, At{48, 42.5f}}},
        {QStringLiteral("馬"), {kyu(49.2f, 21.5f), At{58.5f, 42.5f}, At{101, 43}, At{102, 42.5f}}},
        {QStringLiteral("豚"), {kyu(55, 21.5f), At{64, 42.5f}, At{106, 43}, At{107, 42.5f}}},
    };
    return table;
}

const QList<Choice>& tenkiMarks()
{
    static const QList<Choice> table = {
        {QStringLiteral("治癒"), {kyu(216, 21.5f), At{231, 42.5f}, At{232, 42.5f}, At{231, 42.5f}}},
        {QStringLiteral("中止"), {kyu(222, 21.5f), At{237, 42.5f}, At{238.5f, 42.5f}, At{237, 42.5f}}},
        {QStringLiteral("死亡"), {kyu(245, 21.5f), At{260, 42.5f}, At{245.5f, 42.5f}, At{242.5f, 42.5f}}},
        {QStringLiteral("廃用"), {kyu(251, 21.5f), At{266, 42.5f}, At{251.5f, 42.5f}, At{248.5f, 42.5f}}},
        {QStringLiteral("法令殺"), {kyu(257, 21.5f), At{272, 42.5f}, At{272, 42.5f}, At{272, 42.5f}}},
    };
    return table;
}

// The insurance-type and 保険関係 marks stand at the same points on every layout.
const QList<Choice>& kyosaiMarks()
{
    static const QList<Choice> table = {
        {QStringLiteral("包"), {At{35.5f, 25.5f}, At{35.5f, 25.5f}, At{35.5f, 25.5f}, At{35.5f, 25.5f}}},
        {QStringLiteral("個"), {At{41, 25.5f}, At{41, 25.5f}, At{41, 25.5f}, At{41, 25.5f}}},
    };
    return table;
}

const QList<Choice>& hokenMarks()
{
    static const QList<Choice> table = {
        {QStringLiteral("指定"), {At{64, 25.5f}, At{64, 25.5f}, At{64, 25.5f}, At{64, 25.5f}}},
        {QStringLiteral("指定外"), {At{70, 25.5f}, At{70, 25.5f}, At{70, 25.5f}, At{70, 25.5f}}},
    };
    return table;
}

const QList<Choice>& keiroMarks()
{
    static const QList<Choice> table = {
        {QStringLiteral("B"), {kyu(180, 21.5f), At{194.5f, 42.5f}, At{194.5f, 42.5f}, At{194.5f, 42.5f}}},
        {QStringLiteral("BW"), {kyu(182.2f, 21.5f), At{196.7f, 42.5f}, At{196.7f, 42.5f}, At{196.7f, 42.5f}}},
        {QStringLiteral("WB"), {kyu(184.5f, 21.5f), At{199, 42.5f}, At{199, 42.5f}, At{199, 42.5f}}},
        {QString(), {kyu(182.2f, 21.5f), At{196.7f, 42.5f}, At{196.7f, 42.5f}, At{196.7f, 42.5f}}},
    };
    return table;
}

void everyPage(PrintDevice& device, const Ibk& m)
{
    NoukaNamePrintProc(device, m);
    NoukaJyusyoPrintProc(device, m);
    NoukaBangoPrintProc(device, m);
    DoctorPrintProc(device, m);
    KotaiNamePrintProc(device, m);
    KotaiHidukePrintProc(device, m);
    PageNoPrintProc(device, m);
    choice(device, m, m.e.kotai(5), seibetuMarks());
    const QString syurui = m.e.kotai(1);
    choice(device, m, m.hakusi() && syurui == QStringLiteral("成乳牛") ? QStringLiteral("成") : syurui, syuruiMarks());
    choice(device, m, m.cell(0, 8), tenkiMarks());
    if (!(m.hakusi() && m.okayama())) {
        choice(device, m, SharedUtil::Trim(m.e.kotai(8)), kyosaiMarks());
        choice(device, m, m.docBunrui, hokenMarks());
    }
    choice(device, m, m.e.kotai(11), keiroMarks());
}

// --- The first page ------------------------------------------------------------------------------

// A wrapped text of the first page kept inside its box (smaller type down to the floor, then
// cut and named before printing).
void wrapInBox(PrintDevice& device, Ibk& m, const QString& text, const WrapBox& box, int chars, const QString& what)
{
    if (text.isEmpty())
        return;
    if (!WrapBoxPrintProc(device, {text}, box, {9, Mincho, chars, 3, 0, WrapText::pieces}).whole)
        m.shortened.append(what);
}

// The report left of the caption "発病の原因", the cause up to the rule at 202.5, both above the
// visits' headings.
void RinkokuGeninPrintProc(PrintDevice& device, Ibk& m)
{
    const float y = m.hakusi() ? 69 : 68.5f;
    constexpr float Bottom = IbarakiY0 + 52.2f;
    wrapInBox(device, m, m.cell(2, 2), {66.5f, y, 148.3f, Bottom}, 28, QStringLiteral("稟告"));
    wrapInBox(device, m, m.cell(2, 5), {164.5f, y, 202.2f, Bottom}, 12, QStringLiteral("発病の原因"));
}

void BunbenHidukePrintProc(PrintDevice& device, const Ibk& m)
{
    const QStringList parts = dateParts(m.cell(1, 12));
    if (parts.size() != 3)
        return;
    QString year = SharedUtil::Trim(parts.at(0));
    if (year.contains(QLatin1Char(':')))
        year = year.section(QLatin1Char(':'), 1, 1);
    const QString texts[] = {SindansyoText::withoutEra(year), SharedUtil::Trim(parts.at(1)), SharedUtil::Trim(parts.at(2))};
    const float xs[] = {242.5f, 254.5f, 264.5f};
    for (int i = 0; i < 3; ++i)
        MojiPrintProc(device, texts[i], 11, Mincho, xs[i], 51, Left, 0);
}

// Each name inside its row of the disease column (up to the rule at 54, down to the row's end).
void ByoNamePrintProc(PrintDevice& device, Ibk& m)
{
    const struct { QString name; float y, hakusiY, bottom; QString what; } rows[] = {
        {m.cell(0, 2), 51, 51.5f, IbarakiY0 + 34.8f, QStringLiteral("病傷名1")},
        {m.cell(1, 2), 59, 60.5f, IbarakiY0 + 43.8f, QStringLiteral("病傷名2")}};
    for (const auto& row : rows) {
        const float y = m.hakusi() ? row.hakusiY - (row.name.size() > 9 ? 2.5f : 0) : row.y;
        wrapInBox(device, m, row.name, {m.hakusi() ? 27.5f : 28, y, 53.8f, row.bottom}, 9, row.what);
    }
}

// A disease code's three parts with at least two digits each, or nothing.
void codeRow(PrintDevice& device, const QString& code, float y)
{
    const QStringList parts = code.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return;
    const float xs[] = {25.5f, 36.5f, 47.5f};
    for (int i = 0; i < 3; ++i) {
        const int v = ValueReader::leadingInt(SharedUtil::Trim(parts.at(i)));
        MojiPrintProc(device, QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')), 12, Mincho, xs[i], y, Left, 0);
    }
}

void ByoCodePrintProc(PrintDevice& device, const Ibk& m)
{
    if (m.clinic() || !Ibk::isCode(m.cell(0, 3)))
        return;
    codeRow(device, m.cell(0, 3), m.byo2() ? 67 : 69);
    if (m.byo2())
        codeRow(device, m.cell(1, 3), 71);
}

void SinryoKaisuPrintProc(PrintDevice& device, const Ibk& m)
{
    MojiPrintProc(device, m.cell(0, 9), 13, Mincho, 63.5f, 51, Left, 0);
    if (m.byo2())
        MojiPrintProc(device, m.cell(1, 9), 13, Mincho, 63.5f, 60, Left, 0);
}

// A date of date box i (onset, first, last exam, outcome): on blank paper in the blanks before the
// drawn "年", "月" and "日" (centred at c, c + 7 and c + 14, 2.1 mm wide).
void HidukeBoxPrintProc(PrintDevice& device, const Ibk& m, const QString& date, float y, int i)
{
    const QStringList parts = dateParts(date);
    if (parts.size() != 3)
        return;
    const float offsets[] = {0, 31, 64, 96};
    const float words[] = {73.5f, 104.5f, 137, 169.5f};
    const float x = IbarakiX0 + offsets[i];
    const float c = IbarakiX0 + words[i];
    inBlank(device, m, SharedUtil::Trim(parts.at(0)), 10, x + 68, y, Left, {x + 67.5f, c - 1.15f});
    inBlank(device, m, SharedUtil::Trim(parts.at(1)), 10, x + 78.5f, y, Right, {c + 1.15f, c + 5.85f});
    inBlank(device, m, SharedUtil::Trim(parts.at(2)), 10, x + 85.5f, y, Right, {c + 8.15f, c + 12.85f});
}

// One disease row: onset, first exam, last exam (the other row's with DateCh), outcome date
// unless disease 1's outcome is "未".
void byoDates(PrintDevice& device, const Ibk& m, int row, float y)
{
    const int other = row == 0 ? 1 : 0;
    HidukeBoxPrintProc(device, m, m.cell(row, 4), y, 0);
    HidukeBoxPrintProc(device, m, m.cell(row, 5), y, 1);
    HidukeBoxPrintProc(device, m, m.cell(m.c.DateCh == 1 ? other : row, 6), y, 2);
    if (m.cell(0, 8) != QStringLiteral("未"))
        HidukeBoxPrintProc(device, m, m.cell(row, 7), y, 3);
}

void ByoHidukePrintProc(PrintDevice& device, const Ibk& m)
{
    if (m.cell(0, 4).startsWith(QLatin1Char('.')))
        return;
    byoDates(device, m, 0, m.hakusi() ? 51.25f : 51);
    if (!m.byo2() || m.cell(1, 4).startsWith(QLatin1Char('.')))
        return;
    byoDates(device, m, 1, m.hakusi() ? 60.5f : 60);
}

void JikoSyubetuPrintProc(PrintDevice& device, const Ibk& m)
{
    if (m.clinic() || (m.hakusi() && m.okayama()))
        return;
    const QString tenki = m.cell(0, 8);
    const bool sihai = tenki == QStringLiteral("死亡") || tenki == QStringLiteral("廃用");
    if (m.hakusi()) {
        // The drawn title spreads its words wide: the ring goes round the pair of them.
        const HakusiWakuProc::Ring ring = HakusiWakuProc::titleRing(device, sihai);
        const PrintHoseiInfo hosei = m.c.PrintHosei;
        CircleMarkProc(device, ring.x, ring.y, ring.r, {IbarakiX0, IbarakiY0, hosei.YokoHosei, hosei.TateHosei});
        return;
    }
    ibarakiCircle(device, sihai ? 97.5f : 121.5f, 15, 2);
}

void firstPage(PrintDevice& device, Ibk& m)
{
    RinkokuGeninPrintProc(device, m);
    BunbenHidukePrintProc(device, m);
    ByoNamePrintProc(device, m);
    ByoCodePrintProc(device, m);
    SinryoKaisuPrintProc(device, m);
    ByoHidukePrintProc(device, m);
    JikoSyubetuPrintProc(device, m);
}

// --- The examination boxes -----------------------------------------------------------------------

struct Box
{
    const Ibk& m;
    int k;
    int j;       // the exam, 0 to 19
    int row;     // block row of the exam's line 0
    float bx;
    float by;

    QString line(int i, int f) const { return m.cell(row + i, f); }
    bool hasPlTest() const
    {
        for (int i = 1; i <= 7; ++i) {
            if (line(i, 3) == QStringLiteral("PLテスト結果"))
                return true;
        }
        return false;
    }
    // What was cut of this exam, as the message before printing names it.
    QString cut(const QString& what) const { return SindansyoPrintRun::visitCut(j + 1, line(0, 2), what); }
};

// The columns of a box, from its left edge (the form's rules).
// The course text, from 10 to a field's gap before the rule at 47 where the category starts.
constexpr float CourseRight = 47 - ListPrintRule::FieldGap;
constexpr float CategoryWidth = 8.3f;   // the category, from 47 to the dotted rule at 55.5
constexpr float ContentWidth = 28.4f;   // the content, from 56 to the price column at 84.5
// The price and the points end at their points, inside their columns: from the column's rule
// (the price's at 85, a field gap right of the content's end) to the point.
constexpr float PriceLeft = 85.3f;
constexpr float BPointsLeft = 99.3f;
constexpr float APointsLeft = 113.8f;
// How far a T.P.R. value keeps from the next letter of the heading.
constexpr float TprGap = 0.5f;

QString shortCategory(const QString& category)
{
    static const QList<QPair<QString, QString>> table = {
        {QStringLiteral("筋肉内注射"), QStringLiteral("筋注")},   {QStringLiteral("静脈内注射"), QStringLiteral("静注")},
        {QStringLiteral("皮下注射"), QStringLiteral("皮注")},     {QStringLiteral("関節腔内注射"), QStringLiteral("関節注")},
        {QStringLiteral("卵巣直接注射"), QStringLiteral("卵巣注")}, {QStringLiteral("調剤不要"), QStringLiteral("調剤無")},
    };
    for (const auto& [from, to] : table) {
        if (category == from)
            return to;
    }
    return category;
}

// Where a box ends: the rule under it (the top of the box below, or the table's end).
float boxEnd(int k)
{
    const float ends[] = {89, 118, 147, 176, 89, 118};
    return IbarakiY0 + ends[k];
}

// How far a text of one line reaches above and below the y MojiPrintProc prints it at: its type's
// top a sixth of the size in millimetres above, its foot the type's height below that.
struct Reach
{
    float above = 0;
    float below = 0;
};

Reach reachOf(float size)
{
    return {size / 6, size * MojiFont::MmPerPoint - size / 6};
}

// Where the T.P.R. values end, from the box's left edge: the temperature and the pulse a gap
// before the next letter of the heading's "ＴＰＲ", the respiration before the rule at 47.
std::array<float, 3> tprEnds(PrintDevice& device)
{
    const std::array<float, 2> letters = HakusiWakuProc::tprLetters(device);
    return {letters[0] - TprGap, letters[1] - TprGap, 47 - 0.3f};
}

// The month and day, T.P.R., pictures and the symptoms and course text, which keeps inside its
// column down to the box's end, or to the PL test mark drawn in the column.
void boxHeader(PrintDevice& device, Ibk& m, const Box& b)
{
    const QString date = b.line(0, 2);
    if (!date.isEmpty()) {
        const QStringList parts = dateParts(date);
        MojiPrintProc(device, SharedUtil::Trim(parts.value(1)), 10.5f, Mincho, b.bx + 2.5f, b.by + 9.5f, Left, 0);
        MojiPrintProc(device, SharedUtil::Trim(parts.value(2)), 10.5f, Mincho, b.bx + 3.5f, b.by + 18, Left, 0);
    }
    const QStringList tpr = b.line(0, 3).split(QLatin1Char(' '));
    if (!b.line(0, 3).isEmpty() && tpr.size() == 3) {
        // Each value from its point up to its slot's end, smaller where long.
        const float xs[] = {14.5f, 25, 37};
        const std::array<float, 3> ends = tprEnds(device);
        for (int i = 0; i < 3; ++i) {
            const QStringList pair = tpr.at(i).split(QLatin1Char('='));
            if (pair.size() == 2)
                MojiBoxPrintProc(device, pair.at(1), 10, Mincho, b.bx + xs[i], b.by + 3.2f, Left,
                                 {b.bx + xs[i], b.bx + ends[size_t(i)]});
        }
    }
    const QStringList pict = b.line(8, 2).split(QLatin1Char(':'));
    if (pict.size() == 5) {
        for (int i = 0; i < 2; ++i) {
            float y = b.by + 9.5f;
            const double v = ValueReader::leadingNumber(pict.at(i));
            Pict2PrintProc(device, QString::number(qint64(std::floor(v))), b.bx + (i == 0 ? 9 : 28), y);
        }
        MojiPrintProc(device, pict.at(2), 9, Mincho, b.bx + 23, b.by + 13.5f, PrintAlign::Box, 0);
        MojiPrintProc(device, pict.at(3), 9, Mincho, b.bx + 11, b.by + 25.5f, Left, 0);
        MojiPrintProc(device, pict.at(4), 9, Mincho, b.bx + 42, b.by + 25.5f, Right, 0);
    }
    const QString keika = SindansyoText::keikaText(m.e, b.row);
    const bool small = keika.size() > 65;
    const float bottom = (b.hasPlTest() ? b.by + 14 : boxEnd(b.k)) - 0.3f;
    const WrapBoxStyle style = small ? WrapBoxStyle{8, Mincho, 13, 2.8f, 0, WrapText::pieces}
                                     : WrapBoxStyle{9.7f, Mincho, 11, 3.7f, 0, WrapText::pieces};
    const WrapBoxResult course =
        WrapBoxPrintProc(device, {keika}, {b.bx + 10, b.by + (small ? 7 : 8), b.bx + CourseRight, bottom}, style);
    if (!course.whole)
        m.shortened.append(b.cut(QStringLiteral("現症経過")));
}

// How low the texts above a box's treatment rows reach: over the category and content columns
// (left) and over the amounts (right).
struct RowFloor
{
    float left = -1e9f;
    float right = -1e9f;
    // The document fee's ring stands over the category column: a category there rises no higher
    // than a line of one.
    bool ring = false;
};

void lower(float& floor, float y, float size)
{
    floor = std::max(floor, y + reachOf(size).below);
}

// The house call of the box from its first "往診" line: "同時診療", or the distance (the new
// form and blank paper; the old form prints none), the place it came from and the points.
// Returns how low its texts reach.
RowFloor ousinRow(PrintDevice& device, const Ibk& m, const Box& b)
{
    RowFloor floor;
    const float y = b.by + (m.hakusi() ? 2 : 3);
    for (int i = 1; i <= 7; ++i) {
        if (b.line(i, 3) != QStringLiteral("往診"))
            continue;
        const QString content = b.line(i, 4);
        if (content == QStringLiteral("同時診療")) {
            MojiPrintProc(device, content, 9, Mincho, b.bx + 77, y, Right, 0);
            lower(floor.left, y, 9);
            return floor;
        }
        const QStringList parts = content.split(QLatin1Char('k'));
        if (parts.size() != 2)
            return floor;
        if (!m.is(Layout::Kyu) && !SharedUtil::Trim(parts.at(0)).isEmpty()) {
            // Right of the dotted rule after the heading's marks.
            pointInBox(device, parts.at(0), 9, b.bx + 75, y, Right, {b.bx + 55.5f + 0.3f, b.bx + 75});
            lower(floor.left, y, 9);
        }
        const QString place = parts.at(1).section(QStringLiteral("："), 1, 1);
        if (parts.at(1).contains(QStringLiteral("：")) && !place.isEmpty()) {
            QString t = QStringLiteral("(") + QString(place).remove(QLatin1Char(' ')) + QStringLiteral(")");
            // At its point on the price column's rule, smaller where long: right of the ring round
            // "文書" and of the dotted rule after the heading's marks.
            const HakusiWakuProc::Ring ring = HakusiWakuProc::bunsyoRing(b.k);
            const float left = std::max(IbarakiX0 + ring.x + ring.r + ListPrintRule::FieldGap, b.bx + 55.5f + 0.3f);
            const MojiBox between{left, b.bx + 85};
            MojiBoxPrintProc(device, t.remove(QStringLiteral("宅")), 7.8f, Mincho, b.bx + 85, b.by + 5.5f, Right, between);
            lower(floor.left, b.by + 5.5f, 7.8f);
        }
        // The points end at their points inside the B and A columns, before the unit "点".
        pointInBox(device, b.line(i, 8), 9, b.bx + 108, y, Right, {b.bx + BPointsLeft, b.bx + 108});
        if (!m.clinic())
            pointInBox(device, b.line(i, 9), 9, b.bx + 122, y, Right, {b.bx + APointsLeft, b.bx + 122});
        lower(floor.right, y, 9);
        return floor;
    }
    return floor;
}

// The lines of one column of a treatment row and where they stand from the row's line.
struct RowBlock
{
    QStringList lines;
    float size = 0;
    QList<float> dy;
    Reach reach;
};

// One line at the row's line in its own type; several lines LineGap apart in the largest type up
// to `several` (not below the floor) whose lines take no more than the room the row leaves above
// and below its line, the room left over shared above and below; lines that need more keep to
// the room above and reach further down.
RowBlock rowBlock(const QStringList& lines, float one, float several, Reach room)
{
    RowBlock block{lines, one, {0}, reachOf(one)};
    if (lines.size() < 2)
        return block;
    const float n = float(lines.size());
    const auto height = [n](float s) { return (n - 1) * SlotFit::apartPitch(s) + s * MojiFont::MmPerPoint; };
    float size = std::max(several, SlotFit::FloorSize);
    while (size > SlotFit::FloorSize && height(size) > room.above + room.below)
        size = std::max(SlotFit::FloorSize, size - 0.1f);
    const float top = -room.above + std::max(0.0f, room.above + room.below - height(size)) / 2;
    block.size = size;
    block.dy.clear();
    for (qsizetype i = 0; i < lines.size(); ++i)
        block.dy.append(top + size / 6 + float(i) * SlotFit::apartPitch(size));
    block.reach = {-top, top + height(size)};
    return block;
}

// A treatment line as its row prints it: the category (short form, three characters a line), the
// content (lines of the layout's width in bytes: one to three, a longer text by its first three
// ending in "…"), the price and the points.
struct TiryoRowText
{
    QStringList category;
    QStringList content;
    QString price;
    QString bPoints;
    QString aPoints;
};

// The treatment text of the line: the content, ":" standard and "×" quantity; where three lines
// do not hold it the standard is left out (named), and a text of more than three lines is cut
// after the third (named).
QStringList contentLines(Ibk& m, const Box& b, int i, int lineBytes)
{
    const QString content = SharedUtil::Trim(b.line(i, 4));
    const QString standard = SharedUtil::Trim(b.line(i, 5));
    QString quantity = SharedUtil::Trim(b.line(i, 6));
    quantity.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const QString text = TiryoMojiProc::text(content, standard, quantity, lineBytes);
    if (!standard.isEmpty() && !text.contains(QLatin1Char(':') + standard))
        m.shortened.append(b.cut(QStringLiteral("治療内容")) + PrintDevice::cutName(standard));
    QStringList lines = TiryoMojiProc::lines(text, lineBytes);
    if (lines.size() > 3) {
        lines = lines.mid(0, 3);
        lines[2] = lines.at(2).chopped(1) + QStringLiteral("…");
        m.shortened.append(b.cut(QStringLiteral("治療内容")) + PrintDevice::cutName(text));
    }
    return lines;
}

TiryoRowText tiryoRowText(Ibk& m, const Box& b, int i, int lineBytes)
{
    const QString category = SharedUtil::Trim(b.line(i, 3));
    TiryoRowText row;
    if (category != QStringLiteral("診療点数無"))
        row.category = WrapText::pieces(shortCategory(category), 3);
    row.content = contentLines(m, b, i, lineBytes);
    row.price = KingakuFormatProc(b.line(i, 7));
    if (b.line(i, 8) != QLatin1String("0"))
        row.bPoints = b.line(i, 8);
    if (b.line(i, 9) != QLatin1String("0") && !m.clinic())
        row.aPoints = b.line(i, 9);
    return row;
}

// The type of the treatment rows at a box's size factor (1, or 0.8 on blank paper for a box of
// many lines) and the slot's scale: category and one line 8.5 (8 beyond 16 bytes), two lines 7.7
// (blank paper 7.2), three 7.3 (7), amounts 9.5.
struct RowType
{
    float one = 0;
    float oneLong = 0;
    float two = 0;
    float three = 0;
    float amount = 0;
    float pitch = 0;
};

RowType rowType(const Ibk& m, const SlotFit& slot, float base, float pitch)
{
    const auto size = [&](float nominal) { return std::max(SlotFit::FloorSize, slot.size(nominal * base)); };
    return {size(8.5f), size(8), size(m.hakusi() ? 7.2f : 7.7f), size(m.hakusi() ? 7.0f : 7.3f), size(9.5f), pitch};
}

// One treatment row at its line `at` (BY + 9 + pitch x n), unless the texts above reach too low:
// then as far down as they need. Its category and content stand in the row's height, more lines
// of them in smaller type, leaving the row below (nextLines lines) its share; the price and the
// points end at their points inside their columns. Lowers the floor to what the row's texts reach.
void tiryoRow(SlotFit& slot, const Box& b, const TiryoRowText& row, float at, qsizetype nextLines,
              const RowType& type, RowFloor& floor)
{
    const float gap = SlotFit::LineGap;
    const Reach one = reachOf(type.one);
    const float maxAbove = type.pitch - one.below - gap;
    const float below = type.pitch - gap - (nextLines > 1 ? (type.pitch - gap) / 2 : one.above);
    const Reach room{std::max(one.above, std::min(maxAbove, at - floor.left - gap)), below};
    const int bytes = ByteLenProc(row.content.value(0));
    const RowBlock category = rowBlock(row.category, type.one, type.one, floor.ring ? Reach{one.above, below} : room);
    const RowBlock content = rowBlock(row.content, row.content.size() == 1 && bytes > 16 ? type.oneLong : type.one,
                                      row.content.size() > 2 ? type.three : type.two, room);
    const Reach amount = reachOf(type.amount);
    const float y = std::max({at, floor.left + gap + std::max(category.reach.above, content.reach.above),
                              floor.right + gap + amount.above});
    const auto lines = [&](const RowBlock& block, float x, float width) {
        const PrintWrap wrap(slot.device());
        for (qsizetype j = 0; j < block.lines.size(); ++j)
            slot.moji(block.lines.at(j), block.size, Mincho, b.bx + x, y + block.dy.at(j), Left, width);
    };
    lines(category, 47, CategoryWidth);
    lines(content, 56, ContentWidth);
    slot.moji(row.price, type.amount, Mincho, b.bx + 95, y, Right, MojiBox{b.bx + PriceLeft, b.bx + 95});
    slot.moji(row.bPoints, type.amount, Mincho, b.bx + 110, y, Right, MojiBox{b.bx + BPointsLeft, b.bx + 110});
    slot.moji(row.aPoints, type.amount, Mincho, b.bx + 123.5f, y, Right, MojiBox{b.bx + APointsLeft, b.bx + 123.5f});
    floor.left = y + std::max(category.reach.below, content.reach.below);
    floor.right = y + amount.below;
    floor.ring = false;
}

// The rows of a box laid out at the slot's scale from the first row's line `first`, below the
// house call's texts (`above`). A line of the content holds 22 bytes, more at a smaller type up to
// what the column takes at the floor (24: a line may hold its first character beyond the count).
void layoutRows(SlotFit& slot, Ibk& m, const Box& b, const QList<int>& rows, float first, float base,
                float basePitch, const RowFloor& above)
{
    const RowType type = rowType(m, slot, base, slot.pitch(basePitch));
    constexpr int MaxLineBytes = 24;
    const int lineBytes = base < 1 ? MaxLineBytes : std::min(MaxLineBytes, slot.chars(22));
    QList<TiryoRowText> texts;
    for (int i : rows)
        texts.append(tiryoRowText(m, b, i, lineBytes));
    RowFloor floor = above;
    for (qsizetype n = 0; n < texts.size(); ++n) {
        const float at = n == 0 ? first : b.by + 9 + type.pitch * float(n);
        const TiryoRowText next = texts.value(n + 1);
        tiryoRow(slot, b, texts.at(n), at, std::max(next.category.size(), next.content.size()), type, floor);
    }
}

// The treatment rows of a box at BY + 9 + 4n (the blank paper's box of many lines 3.7 apart at
// 0.8 of the type). In the box that carries the document fee the first row stands half a
// millimetre lower, below the fee's circle and points. Rows that do not fit down to the box's end
// go at a smaller type and pitch, and what still does not fit is left out and named.
void tiryoRows(PrintDevice& device, Ibk& m, const Box& b, const RowFloor& above)
{
    const float base = m.hakusi() ? TiryoLineSetProc(m.e, b.k, b.row) : 1.0f;
    const float basePitch = base < 1 ? 3.7f : 4;
    const bool bunsyoApart = m.hakusi() || m.is(Layout::New2);
    QList<int> rows;
    for (int i = 1; i <= 7; ++i) {
        const QString category = b.line(i, 3);
        if (category == QStringLiteral("PLテスト結果")) {
            float x = b.bx + 12;
            float y = b.by + 14;
            MarkPrintProc(device, b.line(i, 4), x, y);
        } else if (!category.isEmpty() && category != QStringLiteral("往診")
                   && !(bunsyoApart && category == QStringLiteral("文書"))) {
            rows.append(i);
        }
    }
    if (rows.isEmpty())
        return;
    const bool fee = m.fee && m.page == m.pages - 1 && b.k == m.lastBox;
    const float first = b.by + (fee ? 9.5f : 9);
    RowFloor floor = above;
    floor.ring = fee;
    // Each layout tried names afresh what it leaves out of the treatment texts.
    const QStringList before = m.shortened;
    const bool whole = SlotFit::fitPrint(device, boxEnd(b.k) - 0.3f, SlotFit::minScale(8.5f * base, basePitch),
                                         [&](SlotFit& slot) {
                                             m.shortened = before;
                                             layoutRows(slot, m, b, rows, first, base, basePitch, floor);
                                         });
    if (!whole)
        m.shortened.append(b.cut(QStringLiteral("治療内容")));
}

void SinsatuPrintProc(PrintDevice& device, Ibk& m)
{
    const float bys[] = {60, 89, 118.5f, 147.5f, 60, 89};
    for (int k = 0; k < SindansyoIbarakiProc::SinsatuPerPage; ++k) {
        const int j = SindansyoIbarakiProc::SinsatuPerPage * m.page + k;
        if (j >= 20)
            break;
        const Box b{m, k, j, SindansyoEpisode::sinsatuRow(j), IbarakiX0 + (k < 4 ? 0 : 131), IbarakiY0 + bys[k]};
        boxHeader(device, m, b);
        tiryoRows(device, m, b, ousinRow(device, m, b));
    }
}

// --- The last page -----------------------------------------------------------------------------

void SindanHidukePrintProc(PrintDevice& device, const Ibk& m)
{
    const QStringList parts = dateParts(m.c.PrintHiduke);
    if (parts.size() == 3) {
        // In the blanks before "年", "月" and "日".
        inBlank(device, m, SindansyoText::withoutEra(parts.at(0)), 11, 166.5f, 150.5f, Left, {166, 170.65f});
        inBlank(device, m, SharedUtil::Trim(parts.at(1)), 11, 180.5f, 150.5f, Right, {173, 181.95f});
        inBlank(device, m, SharedUtil::Trim(parts.at(2)), 11, 192.5f, 150.5f, Right, {184.3f, 193.9f});
    }
    if (m.hakusi())
        MojiPrintProc(device, QStringLiteral("印"), 8.8f, Mincho, 208.5f, 167, Left, 0);
}

// The A fee: the printed A total without "," times 10, "###,###".
QString aFee(const Ibk& m)
{
    if (m.clinic())
        return QString();
    QString total = KingakuFormatProc(m.cell(3, 7));
    const double v = float(ValueReader::leadingNumber(total.remove(QLatin1Char(',')))) * 10.0f;
    return KingakuFormatProc(QString::number(qint64(std::llround(v))));
}

void GoukeiPrintProc(PrintDevice& device, const Ibk& m)
{
    const auto amount = [&](int f) { return KingakuFormatProc(m.cell(3, f)); };
    const bool a = !m.clinic();
    const float bx = m.hakusi() ? 257 : 257.5f;
    const float ax = m.hakusi() ? 271 : 271.5f;
    // Each amount ends at its point and keeps right of its column's rule (the pre-printed forms
    // have the blank paper's cells), smaller where long: the rules' places.
    const float drug = 218.3f, bPoints = 246.8f, aPoints = 261.3f, bYen = 237.3f, aYen = 256.8f;
    const struct { QString t; float x, y, left; bool on; } items[] = {
        {amount(2), 238.5f, 153, drug, true},        {amount(4), bx, 143, bPoints, true},
        {amount(5), ax, 143, aPoints, a},            {amount(3), 256.5f, 153, bPoints, true},
        {amount(3), 270.5f, 153, aPoints, a},        {amount(6), 250.5f, 161, bYen, true},
        {amount(7), 269.5f, 161, aYen, a},           {m.cell(3, 8), 250.5f, 167.5f, bYen, true},
        {aFee(m), 269.5f, 167.5f, aYen, a},
    };
    for (const auto& item : items) {
        if (item.on)
            MojiBoxPrintProc(device, item.t, 10.5f, Mincho, item.x, item.y, Right, {item.left, item.x});
    }
}

// Where the document fee goes and whether it prints, as the examination boxes of the pages leave
// it: the box of the last exam whose date has a month (on the last page), and on blank paper and
// in the variant the points of the last "文書" line, without which no fee prints; on the forms the
// fixed fee unless "文書料無し" is ticked.
void settleFee(Ibk& m)
{
    const int exams = std::min(SindansyoIbarakiProc::SinsatuPerPage * m.pages, 20);
    for (int j = 0; j < exams; ++j) {
        const int row = SindansyoEpisode::sinsatuRow(j);
        const QString date = m.cell(row, 2);
        if (!date.isEmpty() && !dateParts(date).value(1).isEmpty())
            m.lastBox = j % SindansyoIbarakiProc::SinsatuPerPage;
        for (int i = 1; i <= 7; ++i) {
            if (m.cell(row + i, 3) == QStringLiteral("文書")) {
                m.bunsyoB = m.cell(row + i, 8);
                m.bunsyoA = m.cell(row + i, 9);
            }
        }
    }
    m.fee = m.is(Layout::New) || m.is(Layout::Kyu) ? m.c.BunsyoCh != 1 : !m.bunsyoB.isEmpty();
}

void BunsyoRyoPrintProc(PrintDevice& device, const Ibk& m)
{
    if (!m.fee)
        return;
    const bool form = m.is(Layout::New) || m.is(Layout::Kyu);
    const QString b = form ? (m.is(Layout::Kyu) ? QStringLiteral("100") : QStringLiteral("130")) : m.bunsyoB;
    const QString a = form ? QStringLiteral("5") : m.bunsyoA;
    const int k = m.lastBox;
    const float markX = IbarakiX0 + (k < 4 ? 51 : 182);
    const float y = IbarakiY0 + (m.hakusi() ? 65 : 66) + 29 * float(k < 4 ? k : k - 4);
    // In the B and A columns of the box, ending at their points.
    const float bx = IbarakiX0 + (k < 4 ? 0 : 131);
    MojiBoxPrintProc(device, b, 9.5f, Mincho, markX + 59.5f, y, Right, {bx + BPointsLeft, markX + 59.5f});
    MojiBoxPrintProc(device, a, 9.5f, Mincho, markX + 72.5f, y, Right, {bx + APointsLeft, markX + 72.5f});
    if (m.hakusi()) {
        // Round the drawn caption "文書" itself.
        const HakusiWakuProc::Ring ring = HakusiWakuProc::bunsyoRing(k);
        const PrintHoseiInfo hosei = m.c.PrintHosei;
        CircleMarkProc(device, ring.x, ring.y, ring.r, {IbarakiX0, IbarakiY0, hosei.YokoHosei, hosei.TateHosei});
        return;
    }
    ibarakiCircle(device, markX, y);
}

// --- The certificate -----------------------------------------------------------------------------

// The printed veterinarian: the site row's identity where the site has one on this layout, else
// the identity the dialog loaded.
void settleDoctor(Ibk& m)
{
    m.doctorName = m.c.DoctorInfo.DoctorName;
    m.doctorAd = m.c.DoctorInfo.DoctorAd;
    switch (m.site.kind) {
    case IbarakiSite::Kind::Farm:
        m.doctorName = m.site.doctorName(m.o.option1);
        m.doctorAd = m.site.text(m.o.nameCh ? "NewClinicLine" : "ClinicLine");
        break;
    case IbarakiSite::Kind::Ranch:
        if (!m.hakusi()) {
            m.doctorName = m.site.text("DoctorName");
            m.doctorAd = m.site.text("ClinicLine");
        }
        break;
    case IbarakiSite::Kind::Okayama:
        if (m.hakusi()) {
            m.doctorName = m.site.text("DoctorName");
            m.doctorAd = m.site.text("ClinicLine");
        }
        break;
    default: break;
    }
}

QString readDocBunrui()
{
    return ValueReader::at(ValueReader::readFile(DataPath::file(QStringLiteral("set\\DocBunrui.ini"))), 0);
}

} // namespace

std::optional<SindansyoIbarakiProc::Layout> SindansyoIbarakiProc::chosen(bool yousiCh, bool hakusiCh, bool clinic)
{
    if (yousiCh && hakusiCh)
        return Layout::Hakusi;
    if (clinic)
        return std::nullopt;
    return yousiCh ? Layout::New : Layout::Kyu;
}

SindansyoPrintRun::Result SindansyoIbarakiProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                      const PrintJobEntry& entry, const SindansyoIbarakiOptions& options,
                                                      Layout layout, QList<TcbLogFile::Kiroku>* log)
{
    const SindansyoEpisode episode =
        SindansyoEpisode::load(context.kartePath(entry.karteFile), entry.byoName, entry.syosinDate);
    if (!episode.found())
        return SindansyoPrintRun::refused(episode);

    Ibk m(context, options, episode, layout);
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    settleDoctor(m);
    m.docBunrui = readDocBunrui();
    m.pages = SindansyoPageCount::pages(episode, SindansyoPageCount::Counted::Dated, SinsatuPerPage, MaxPages);
    settleFee(m);
    const PrintHoseiInfo hosei = m.c.PrintHosei;
    for (m.page = 0; m.page < m.pages; ++m.page) {
        if (m.hakusi())
            HakusiWakuProc::print(device, m.okayama(), {BaseX, BaseY, hosei.YokoHosei, hosei.TateHosei});
        everyPage(device, m);
        if (m.page == 0)
            firstPage(device, m);
        SinsatuPrintProc(device, m);
        if (m.page == m.pages - 1) {
            SindanHidukePrintProc(device, m);
            GoukeiPrintProc(device, m);
            BunsyoRyoPrintProc(device, m);
        }
        device.newPage();
    }
    if (log && m.site.farm() && m.pages > 0)
        log->append(TcbLogFile::kiroku(episode.kotaiFields, episode.PrintGrid.value(SindansyoEpisode::NameRow),
                                       episode.PrintGrid.value(SindansyoEpisode::Data3Row), m.doctorName));
    SindansyoPrintRun::Result result = SindansyoPrintRun::printed(device, m.pages, m.shortened);
    // The chart editor keeps the veterinarian printed as the episode's; an empty one is no name.
    if (m.pages > 0 && !SharedUtil::Trim(m.doctorName).isEmpty())
        result.handBack.IbaragiDocNameOut = SharedUtil::Trim(m.doctorName);
    return result;
}
