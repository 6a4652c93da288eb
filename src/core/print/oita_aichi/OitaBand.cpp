#include "core/print/oita_aichi/OitaBand.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoText.h"

#include <algorithm>

namespace {

using MojiFont::MinchoFace;

constexpr float CoursePitch = 9 * 0.3527f + 0.2f;
constexpr float TiryoPitch = 8.2f * 0.3527f + 0.1f;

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

const BandRows& oitaBandRows(OitaSheet::Layout layout);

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
    const MojiMeasure measure = MojiMeasure::width(MojiPen{MojiFont::GothicFace});
    for (int k = 0; k < 3; ++k)
        w[k] = MojiFontMeasureProc(letters[k], 6, MojiFont::Gothic, measure).width;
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
    const bool whole = MojiSlotFitProc(device, limit, MojiSlot::FloorSize / row.size, [&](MojiSlot& slot) {
        const QStringList lines = MojiMeasureProc(device, course,
                                                  {.size = slot.size(row.size), .font = MojiFont::Mincho,
                                               .x = x, .y = y, .align = PrintAlign::Left},
                                                  OitaSheet::measured(width))
                                      .lines;
        const PrintWrap wrap(device);
        for (qsizetype i = 0; i < lines.size(); ++i)
            slot.aligned(MinchoFace, slot.size(row.size), PrintAlign::Left, 0, lines.at(i), x, y + float(i) * slot.pitch(CoursePitch),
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
        MojiMeasureProc(device, text,
                        {.size = slot.size(size), .font = MojiFont::Mincho, .x = x, .y = y, .align = PrintAlign::Left},
                        OitaSheet::measured(width)).lines;
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < lines.size(); ++i)
        slot.aligned(MinchoFace, slot.size(size), PrintAlign::Left, 0, lines.at(i), x, y + float(i) * slot.pitch(TiryoPitch), b.t.offset);
    return int(lines.size());
}

// One treatment line at y into the slot; the pitches it takes. The content keeps 1 mm clear of
// the standard beside it, and the standard ends before the price column's rule at 133.
int printTiryo(PrintDevice& device, MojiSlot& slot, const Band& b, int row, float y)
{
    const QString bunrui = SharedUtil::Trim(b.tiryo(row).text(TiryoLine::Bunrui));
    if (bunrui != QStringLiteral("診療点数無"))
        slot.aligned(MinchoFace, slot.size(7), PrintAlign::Centre, 0, SindansyoOitaProc::bunruiText(bunrui), 71, y, b.t.offset);
    slot.aligned(MinchoFace, slot.size(8.2f), PrintAlign::Right, 0, KingakuFormatProc(b.tiryo(row).text(TiryoLine::Yakka)), 147, y,
                 b.t.offset);
    if (b.tiryo(row).text(TiryoLine::BTen) != QLatin1String("0"))
        slot.aligned(MinchoFace, slot.size(8.2f), PrintAlign::Right, 0, b.tiryo(row).text(TiryoLine::BTen), 164, y, b.t.offset);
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
    MojiSlotFitProc(device, bottom, MojiSlot::minScale(8.2f, TiryoPitch), [&](MojiSlot& slot) {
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
const BandRows& oitaBandRows(OitaSheet::Layout layout)
{
    constexpr PrintAlign C = PrintAlign::Centre;
    static const BandRows oita = {
        {.what = "month", .text = bandDatePart<1>, .x = 3, .y = 10.5f, .size = 9.5f, .align = C, .fit = OitaSheet::drawn()},
        {.what = "day", .text = bandDatePart<2>, .x = 6, .y = 19, .size = 9.5f, .align = C, .fit = OitaSheet::drawn()},
        {.what = "times", .text = bandJikan, .x = 113, .y = 1.8f, .size = 8.2f, .fit = OitaSheet::drawn()},
        {.what = "temperature", .text = bandTpr<0>, .x = 18, .y = 27.4f, .size = 8.5f, .align = C,
         .fit = OitaSheet::drawn(tprStretch(0)), .moved = {.x = 18, .y = 27.4f, .why = OitaTprWhy}},
        {.what = "pulse", .text = bandTpr<1>, .x = 28.5f, .y = 27.4f, .size = 8.5f, .align = C,
         .fit = OitaSheet::drawn(tprStretch(1)), .moved = {.x = 28.5f, .y = 27.4f, .why = OitaTprWhy}},
        {.what = "respiration", .text = bandTpr<2>, .x = 38.5f, .y = 27.4f, .size = 8.5f, .align = C,
         .fit = OitaSheet::drawn(tprStretch(2)), .moved = {.x = 38.5f, .y = 27.4f, .why = OitaTprWhy}},
        {.what = "course", .x = 10, .y = 2.5f, .size = 9, .fit = MojiFit::byRowDraw(), .draw = printCourse},
        {.what = "house call", .text = bandOusin, .x = 82, .y = 1.7f, .size = 8.2f, .align = C, .fit = OitaSheet::drawn()},
        {.what = "house call points", .text = bandOusinTen, .x = 164, .y = 1.7f, .size = 8.2f,
         .align = PrintAlign::Right, .fit = OitaSheet::drawn()},
        {.what = "PL test mark", .x = 65, .y = 27, .draw = printPlMark},
        {.what = "treatment lines", .y = 4.5f, .fit = MojiFit::byRowDraw(), .draw = printBandTiryo},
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
    return layout == OitaSheet::Layout::Oita ? oita : aichi;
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
            const MojiBox stretch = tprStretch(int(what.size()));
            what.append(row.what);
            places.append(QString::number(double(row.moved.x)));
            stretches.append(QStringLiteral("%1 to %2").arg(double(stretch.left), 0, 'f', 1).arg(double(stretch.right), 0, 'f', 1));
        }
        out.append({OitaSheet::layoutName(), what.join(QStringLiteral(", ")),
                    QStringLiteral("centred on x %1 of the band").arg(places.join(QStringLiteral(", "))),
                    QStringLiteral("a value wider than its stretch between the letters of the caption \"ＴＰＲ\" (x %1) "
                                   "centred in it, smaller")
                        .arg(stretches.join(QStringLiteral(", "))),
                    why});
    }
    return out;
}

} // namespace

void OitaBand::printPage(PrintDevice& device, OitaSheet& sheet)
{
    const OitaSheet::Variant& v = sheet.v;
    for (int j = 0; j < v.perPage; ++j) {
        const int exam = sheet.page * v.perPage + j;
        if (exam >= 20)
            return;
        const Band band{sheet, SindansyoEpisode::sinsatuRow(exam), 54 + v.bandHeight * float(j), exam + 1};
        OitaSheet::printRows(device, oitaBandRows(sheet.layout), band, sheet.offset, band.y0);
    }
}

QList<PrintDeparture> OitaBand::departures(OitaSheet::Layout layout)
{
    return oitaBandDepartures(oitaBandRows(layout));
}
