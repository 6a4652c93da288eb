#include "core/print/mie_saga_okinawa/SindansyoMieSinsatuProc.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/mie_saga_okinawa/SindansyoMieProc.h"
#include "core/print/mie_saga_okinawa/SindansyoMieSheet.h"

#include <algorithm>
#include <cmath>

namespace {

using PrintAlign::Centre;
using PrintAlign::Right;

const float RowTopB4[] = {134.5f, 165.2f, 195.8f, 221.5f, 247, 272.2f};
const float RowTopA4[] = {106, 130, 154, 174, 194, 214};
// Where the last slot of a page ends: on the drawn form its frame, on the B4 form above the totals.
constexpr float LastSlotEndB4 = 297.7f;
constexpr float LastSlotEndA4 = 234;

struct MieVisit
{
    SindansyoMieSheet& m;
    int row;        // block row of the visit's line 0
    int number;     // the visit's number, 1 to 20
    float yr;       // top of its row on the paper
    float end;      // where its slot ends: the next slot's top
    bool tall;      // slots 0 and 1

    SinsatuBlock sinsatu() const { return m.e.sinsatuAt(row); }
    TiryoLine tiryo(int k) const { return m.e.tiryoAt(row, k); }
    float by(float onB4, float onA4) const { return m.by(onB4, onA4); }
    // How the notice of a cut names the visit: its number and date.
    QString named(const QString& what) const
    {
        return QStringLiteral("第%1回（%2）の%3").arg(number).arg(sinsatu().SinsatuDate, what);
    }
};

using MieVisitRow = PrintRow<MieVisit>;
using MieVisitRows = PrintRowTable<MieVisit>;

bool mieTall(const MieVisit& v)
{
    return v.tall;
}
bool mieShort(const MieVisit& v)
{
    return !v.tall;
}

// The date, once per day: a visit on the date printed last prints none, across pages too. On A4
// the month stays above and the day below the diagonal of the date column: between the frame's
// rule at 12 and the diagonal (at x 15.8 and more where the month's type ends), and between the
// diagonal (at x 14.5 and less where the day's type begins) and the column's rule at 19.
template <int Part>
QString mieDatePart(const MieVisit& v)
{
    return SharedUtil::Trim(SindansyoText::dateParts(v.sinsatu().SinsatuDate).value(Part));
}

const MieVisitRows& mieDateRows(bool a4)
{
    static const MieVisitRows b4 = {
        {.what = "month", .text = mieDatePart<1>, .x = 15.5f, .y = 6.5f, .size = 9},
        {.what = "day", .text = mieDatePart<2>, .x = 18, .y = 25, .size = 9, .when = mieTall},
        {.what = "day", .text = mieDatePart<2>, .x = 18, .y = 20, .size = 9, .when = mieShort},
    };
    static const MieVisitRows onA4 = {
        {.what = "month", .text = mieDatePart<1>, .x = 14, .y = 6.5f, .size = 8.5f, .align = Centre,
         .fit = MojiFit::between({12.2f, 15.6f})},
        {.what = "day", .text = mieDatePart<2>, .x = 17, .y = 15, .size = 8.5f, .align = Centre,
         .fit = MojiFit::between({14.6f, 18.8f}), .when = mieTall},
        {.what = "day", .text = mieDatePart<2>, .x = 17, .y = 14, .size = 8.5f, .align = Centre,
         .fit = MojiFit::between({14.6f, 18.8f}), .when = mieShort},
    };
    return a4 ? onA4 : b4;
}

void printVisitDate(PrintDevice& device, const MieVisit& v)
{
    SindansyoMieSheet& m = v.m;
    const QString date = v.sinsatu().SinsatuDate;
    if (SindansyoText::dateParts(date).size() < 2 || date == m.lastDate)
        return;
    PrintRowProc(device, mieDateRows(m.a4), v, 0, v.yr);
    m.lastDate = date;
}

// The temperature, pulse and respiration, each kept 1 mm short of the next one (the last 1 mm
// short of the start time on B4, of the treatment column on A4), so that "P.104" and "R.36" never
// read as one; then the start and end time.
template <int I>
QString mieVital(const MieVisit& v)
{
    return SindansyoText::vitalTexts(v.sinsatu().Tpr).at(I);
}

QString mieJikan(const MieVisit& v)
{
    const QString start = v.sinsatu().StartTime;
    if (start.isEmpty())
        return QString();
    QString text = QStringLiteral("開始 ") + SindansyoMieProc::jikanText(start);
    if (v.sinsatu().EndTime.contains(QLatin1Char(':')))
        text += QStringLiteral(" 終了 ") + SindansyoMieProc::jikanText(v.sinsatu().EndTime);
    return text;
}

// The symptoms and findings in the course column, down to the slot's end, or to the PL test
// mark in the column; narrower and smaller beside a picture.
bool miePictured(const MieVisit& v)
{
    return ValueReader::leadingNumber(v.sinsatu().PictNb) > 0;
}
bool mieUnpictured(const MieVisit& v)
{
    return !miePictured(v);
}

float plMarkTop(const MieVisit& v);

void mieKeikaDraw(PrintDevice& device, const MieVisit& v, const MieVisitRow& row, const QString& text, float x, float y)
{
    if (text.isEmpty())
        return;
    const float bottom = (v.m.e.plTested(v.row) ? plMarkTop(v) : v.end) - 0.3f;
    if (!MojiParagraphsProc(device, QStringList{text},
                            {.size = row.size, .font = row.font, .x = x, .y = y}, row.fit.withBottom(bottom)))
        v.m.shortened.append(v.named(QStringLiteral("現症経過")));
}

QString mieKeika(const MieVisit& v)
{
    return SindansyoText::keikaText(v.m.e, v.row);
}

const MieVisitRows& mieHeadRows(bool a4)
{
    static const MieVisitRows b4 = {
        {.what = "temperature", .text = mieVital<0>, .x = 24, .y = 2.5f, .fit = MojiFit::between({24, 36 - 1})},
        {.what = "pulse", .text = mieVital<1>, .x = 36, .y = 2.5f, .fit = MojiFit::between({36, 46 - 1})},
        {.what = "respiration", .text = mieVital<2>, .x = 46, .y = 2.5f, .fit = MojiFit::between({46, 58 - 1})},
        {.what = "start and end time", .text = mieJikan, .x = 58, .y = 2.5f, .size = 8.5f},
        {.what = "symptoms and findings", .text = mieKeika, .x = 24, .y = 8,
         .fit = MojiFit::paragraphs({.right = 90.5f}, 19, 4, 0, {}),
         .when = mieUnpictured, .draw = mieKeikaDraw},
        {.what = "symptoms and findings beside a picture", .text = mieKeika, .x = 24, .y = 8, .size = 9,
         .fit = MojiFit::paragraphs({.right = 68.8f}, 16, 3.2f, 0, {}),
         .when = miePictured, .draw = mieKeikaDraw},
    };
    static const MieVisitRows onA4 = {
        {.what = "temperature", .text = mieVital<0>, .x = 19.5f, .y = 1.5f, .size = 8.5f,
         .fit = MojiFit::between({19.5f, 31.5f - 1})},
        {.what = "pulse", .text = mieVital<1>, .x = 31.5f, .y = 1.5f, .size = 8.5f, .fit = MojiFit::between({31.5f, 41.5f - 1})},
        {.what = "respiration", .text = mieVital<2>, .x = 41.5f, .y = 1.5f, .size = 8.5f,
         .fit = MojiFit::between({41.5f, 72 - 1})},
        {.what = "start and end time", .text = mieJikan, .x = 19.5f, .y = 4, .size = 7},
        {.what = "symptoms and findings", .text = mieKeika, .x = 20, .y = 7.5f, .size = 8.8f,
         .fit = MojiFit::paragraphs({.right = 71.8f}, 17, 3, 0, {}),
         .when = mieUnpictured, .draw = mieKeikaDraw},
        {.what = "symptoms and findings beside a picture", .text = mieKeika, .x = 20, .y = 7.5f, .size = 8,
         .fit = MojiFit::paragraphs({.right = 57.8f}, 14, 3.2f, 0, {}),
         .when = miePictured, .draw = mieKeikaDraw},
    };
    return a4 ? onA4 : b4;
}

// The first house-call line: "同時診療", or the distance with its points. On A4 "同時診療"
// stands in the blank of the drawn "往診　km", 0.8 mm from either word (at its place, ending at
// 103, it would stand on "km").
int mieOusinLine(const MieVisit& v)
{
    for (int k = 1; k <= 7; ++k) {
        if (v.tiryo(k).text(TiryoLine::Bunrui) == QStringLiteral("往診"))
            return k;
    }
    return 0;
}
template <int Column>
QString mieOusin(const MieVisit& v)
{
    const int k = mieOusinLine(v);
    return k > 0 ? v.tiryo(k).text(Column) : QString();
}
bool mieDoji(const MieVisit& v)
{
    return mieOusin<TiryoLine::Naiyo>(v) == QStringLiteral("同時診療");
}
bool mieDistance(const MieVisit& v)
{
    return !mieDoji(v) && mieOusin<TiryoLine::Naiyo>(v).split(QLatin1Char('k')).size() == 2;
}
QString mieKm(const MieVisit& v)
{
    return mieOusin<TiryoLine::Naiyo>(v).split(QLatin1Char('k')).at(0);
}

const MieVisitRows& mieOusinRows(bool a4)
{
    static const MieVisitRows b4 = {
        {.what = "house call made together", .text = mieOusin<TiryoLine::Naiyo>, .x = 126, .y = 2.5f, .size = 9,
         .align = Right, .when = mieDoji},
        {.what = "house-call distance", .text = mieKm, .x = 100, .y = 2.5f, .size = 9, .when = mieDistance},
        {.what = "house-call B points", .text = mieOusin<TiryoLine::BTen>, .x = 217, .y = 2.5f, .size = 9.5f,
         .align = Right, .fit = MojiFit::between({196, 218}), .when = mieDistance},
        {.what = "house-call A points", .text = mieOusin<TiryoLine::ATen>, .x = 232, .y = 2.5f, .size = 9.5f,
         .align = Right, .fit = MojiFit::between({218.5f, 237}), .when = mieDistance},
    };
    static const MieVisitRows onA4 = {
        {.what = "house call made together", .text = mieOusin<TiryoLine::Naiyo>, .x = 89.5f, .y = 2, .size = 8.5f,
         .align = Right, .fit = MojiFit::between({78.9f, 89.5f}), .when = mieDoji,
         .moved = {.x = 103, .y = 2,
                   .why = "at 103 \"同時診療\" stands on the \"km\" of the drawn \"往診　km\"; it prints in the blank "
                          "before it, 0.8 mm from \"往診\" and \"km\""}},
        {.what = "house-call distance", .text = mieKm, .x = 81, .y = 2, .size = 8.5f, .when = mieDistance},
        {.what = "house-call B points", .text = mieOusin<TiryoLine::BTen>, .x = 179, .y = 2, .size = 9.5f,
         .align = Right, .fit = MojiFit::between({166.3f, 182.8f}), .when = mieDistance},
        {.what = "house-call A points", .text = mieOusin<TiryoLine::ATen>, .x = 192, .y = 2, .size = 9.5f,
         .align = Right, .fit = MojiFit::between({183.3f, SindansyoMieSheet::FrameA4}), .when = mieDistance},
    };
    return a4 ? onA4 : b4;
}

// The PL test mark in the course column: on A4 raised so that the mark (8 mm) ends 0.5 mm above
// the next slot's top. Every PL test line of the visit prints its mark there.
void mieMarkDraw(PrintDevice& device, const MieVisit& v, const MieVisitRow&, const QString&, float x, float y)
{
    for (int k = 1; k <= 7; ++k) {
        if (v.tiryo(k).text(TiryoLine::Bunrui) == QStringLiteral("PLテスト結果")) {
            float mx = x;
            float my = y;
            MarkPrintProc(device, v.tiryo(k).text(TiryoLine::Naiyo), mx, my, v.m.a4 ? 1 : 0);
        }
    }
}

const MieVisitRows& mieMarkRows(bool a4)
{
    static const MieVisitRows b4 = {
        {.what = "PL test mark", .x = 29, .y = 17, .when = mieTall, .draw = mieMarkDraw},
        {.what = "PL test mark, slots 2 to 5", .x = 29, .y = 13, .when = mieShort, .draw = mieMarkDraw},
    };
    static const MieVisitRows onA4 = {
        {.what = "PL test mark", .x = 26, .y = 24 - 8.5f, .when = mieTall, .draw = mieMarkDraw,
         .moved = {.x = 26, .y = 20,
                   .why = "the 8 mm mark reaches 4 mm past the rule under its visit, over the next visit's T.P.R."}},
        {.what = "PL test mark, slots 2 to 5", .x = 26, .y = 20 - 8.5f, .when = mieShort, .draw = mieMarkDraw,
         .moved = {.x = 26, .y = 16, .why = "the same"}},
    };
    return a4 ? onA4 : b4;
}

// The top of the PL test mark on the paper.
float plMarkTop(const MieVisit& v)
{
    for (const MieVisitRow& row : mieMarkRows(v.m.a4)) {
        if (row.printed(v))
            return v.yr + row.y;
    }
    return v.end;
}

// The picture beside the course.
void miePictDraw(PrintDevice& device, const MieVisit& v, const MieVisitRow&, const QString&, float x, float y)
{
    PictPrintProc(device, int(std::lround(ValueReader::leadingNumber(v.sinsatu().PictNb))), x, y);
}

const MieVisitRows& miePictRows(bool a4)
{
    static const MieVisitRows b4 = {
        {.what = "picture", .x = 69, .y = 12, .when = mieTall, .draw = miePictDraw},
        {.what = "picture", .x = 69, .y = 7, .when = mieShort, .draw = miePictDraw},
    };
    static const MieVisitRows onA4 = {
        {.what = "picture", .x = 58, .y = 12, .when = mieTall, .draw = miePictDraw},
        {.what = "picture", .x = 58, .y = 7, .when = mieShort, .draw = miePictDraw},
    };
    return a4 ? onA4 : b4;
}

// One treatment line in its columns, from its line's y: the category, the drug price, the B and
// A points and the content, each kept inside its column, in the line's type (the rows' own sizes
// where it has none); whole is cleared when the content had to be cut.
struct MieLine
{
    const MieVisit& v;
    int k;
    float size;     // 0: the rows' sizes
    bool* whole;

    QString cell(int column) const { return v.tiryo(k).text(column); }
};

using MieLineRow = PrintRow<MieLine>;
using MieLineRows = PrintRowTable<MieLine>;

void mieLineDraw(PrintDevice& device, const MieLine& l, const MieLineRow& row, const QString& text, float x, float y)
{
    MojiFitProc(device, text,
                {.size = l.size > 0 ? l.size : row.size, .font = row.font, .x = x, .y = y, .align = row.align},
                row.fit);
}

void mieContentDraw(PrintDevice& device, const MieLine& l, const MieLineRow& row, const QString& text, float x, float y)
{
    if (!MojiFitProc(device, text,
                     {.size = l.size > 0 ? l.size : row.size, .font = row.font, .x = x, .y = y, .align = row.align},
                     row.fit))
        *l.whole = false;
}

QString mieCategory(const MieLine& l)
{
    return SharedUtil::Trim(l.cell(TiryoLine::Bunrui));
}
bool mieCategoryPrinted(const MieLine& l)
{
    return mieCategory(l) != QStringLiteral("診療点数無");
}
template <int Column>
QString mieLineCell(const MieLine& l)
{
    return l.cell(Column);
}
template <int Column>
bool mieLinePoints(const MieLine& l)
{
    return l.cell(Column) != QLatin1String("0");
}
QString mieYakka(const MieLine& l)
{
    return KingakuFormatProc(l.cell(TiryoLine::Yakka));
}
QString mieContent(const MieLine& l)
{
    QString text = SharedUtil::Trim(l.cell(TiryoLine::Naiyo));
    if (!l.cell(TiryoLine::Kikaku).isEmpty())
        text += QStringLiteral("：") + SharedUtil::Trim(l.cell(TiryoLine::Kikaku));
    if (!l.cell(TiryoLine::Suryo).isEmpty())
        text += QStringLiteral("×") + SharedUtil::Trim(l.cell(TiryoLine::Suryo));
    return text;
}

const MieLineRows& mieLineRows(bool a4)
{
    static const MieLineRows b4 = {
        {.what = "category", .text = mieCategory, .x = 91, .size = 9, .fit = MojiFit::between({91, 111.5f}),
         .when = mieCategoryPrinted, .draw = mieLineDraw},
        {.what = "drug price", .text = mieYakka, .x = 194, .size = 9, .align = Right, .fit = MojiFit::between({178, 195.5f}),
         .draw = mieLineDraw},
        {.what = "B points", .text = mieLineCell<TiryoLine::BTen>, .x = 217, .size = 9, .align = Right,
         .fit = MojiFit::between({196, 218}), .when = mieLinePoints<TiryoLine::BTen>, .draw = mieLineDraw},
        {.what = "A points", .text = mieLineCell<TiryoLine::ATen>, .x = 232, .size = 9, .align = Right,
         .fit = MojiFit::between({218.5f, 237}), .when = mieLinePoints<TiryoLine::ATen>, .draw = mieLineDraw},
        {.what = "content", .text = mieContent, .x = 112, .size = 9, .fit = MojiFit::between({112, 177.5f}),
         .draw = mieContentDraw},
    };
    static const MieLineRows onA4 = {
        {.what = "category", .text = mieCategory, .x = 73.5f, .size = 8.5f, .fit = MojiFit::between({73.3f, 89.8f}),
         .when = mieCategoryPrinted, .draw = mieLineDraw},
        {.what = "drug price", .text = mieYakka, .x = 162, .size = 9, .align = Right,
         .fit = MojiFit::between({145.3f, 165.8f}), .draw = mieLineDraw},
        {.what = "B points", .text = mieLineCell<TiryoLine::BTen>, .x = 179, .size = 9, .align = Right,
         .fit = MojiFit::between({166.3f, 182.8f}), .when = mieLinePoints<TiryoLine::BTen>, .draw = mieLineDraw},
        {.what = "A points", .text = mieLineCell<TiryoLine::ATen>, .x = 192, .size = 9, .align = Right,
         .fit = MojiFit::between({183.3f, SindansyoMieSheet::FrameA4}), .when = mieLinePoints<TiryoLine::ATen>,
         .draw = mieLineDraw},
        {.what = "content", .text = mieContent, .x = 92, .size = 8.5f, .fit = MojiFit::between({91.8f, 144.6f}),
         .draw = mieContentDraw},
    };
    return a4 ? onA4 : b4;
}

// The treatment lines of a visit in the rows of its slot (B4 5 mm, A4 4 mm apart; five rows in
// slots 0 and 1, four in the others), one a row, the first row's line 7.5 (A4 6) below the slot's
// top. With more lines than rows, the last rows take two lines each in small type where half a
// row holds the legible floor (B4); the lines that find no place (beyond two a row on B4, beyond
// one on A4, whose rows are ruled) are left out, named by their text.
void printVisitTiryo(PrintDevice& device, const MieVisit& v)
{
    const float pitch = v.by(5, 4);
    const float first = v.by(7.5f, 6);
    const int rows = v.tall ? 5 : 4;
    QList<int> lines;
    for (int k = 1; k <= 7; ++k) {
        const QString category = v.tiryo(k).text(TiryoLine::Bunrui);
        if (!category.isEmpty() && category != QStringLiteral("往診") && category != QStringLiteral("PLテスト結果"))
            lines.append(k);
    }
    // Two lines in a row: each in half the row, in type no taller than that.
    const float smallSize = pitch / 2 / (25.4f / 72) / 1.05f;
    const int perRow = smallSize >= MojiFitMinSize ? 2 : 1;
    const int doubled = perRow == 2 ? std::clamp(int(lines.size()) - rows, 0, rows) : 0;
    const int single = rows - doubled;
    // A line printed in part, or left out where the rows cannot hold it, is named by its text.
    const qsizetype shown = std::min<qsizetype>(lines.size(), single + 2 * doubled);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        bool whole = i < shown;
        // MojiPrintProc puts the type's top a sixth of its size above y; a row's top is 2 mm
        // above the y of its one line.
        if (i < single) {
            PrintRowProc(device, mieLineRows(v.m.a4), MieLine{v, lines.at(i), 0, &whole}, 0,
                         v.yr + first + pitch * float(i));
        } else if (i < shown) {
            const int row = single + int(i - single) / 2;
            const float rowTop = v.yr + first - 2 + pitch * float(row);
            const float y = rowTop + float((i - single) % 2) * pitch / 2 - 0.05f + smallSize / 6;
            PrintRowProc(device, mieLineRows(v.m.a4), MieLine{v, lines.at(i), smallSize, &whole}, 0, y);
        }
        if (!whole)
            v.m.shortened.append(v.named(SindansyoPrintRun::tiryoCut(QStringLiteral("治療内容"), v.tiryo(lines.at(i)))));
    }
}

} // namespace

const PrintDeparture SindansyoMieSinsatuProc::VitalsMoved = {
    "三重県 B4, 三重県 A4", "temperature, pulse, respiration", "at their places",
    "at their places, smaller where a value would come within 1 mm of the next one (the start time; on A4 the "
    "treatment column)",
    "\"T.105.5\" runs into \"P.\""};
const PrintDeparture SindansyoMieSinsatuProc::TiryoB4Moved = {
    "三重県 B4", "treatment lines beyond the rows of their slot", "one line a row, 5 mm apart, down into the next visit",
    "the last rows of the slot take two lines each, in small type", "the next visit's lines stand there"};
void SindansyoMieSinsatuProc::print(PrintDevice& device, SindansyoMieSheet& m)
{
    const float* tops = m.a4 ? RowTopA4 : RowTopB4;
    for (int slot = 0; slot < SindansyoMieProc::SinsatuPerPage; ++slot) {
        const int j = SindansyoMieProc::SinsatuPerPage * m.page + slot;
        if (j >= 20)
            break;
        const float end = slot + 1 < SindansyoMieProc::SinsatuPerPage ? tops[slot + 1]
                                                                       : (m.a4 ? LastSlotEndA4 : LastSlotEndB4);
        const MieVisit v{m, SindansyoEpisode::sinsatuRow(j), j + 1, tops[slot], end, slot < 2};
        printVisitDate(device, v);
        PrintRowProc(device, mieHeadRows(m.a4), v, 0, v.yr);
        PrintRowProc(device, mieOusinRows(m.a4), v, 0, v.yr);
        PrintRowProc(device, mieMarkRows(m.a4), v, 0, v.yr);
        printVisitTiryo(device, v);
        PrintRowProc(device, miePictRows(m.a4), v, 0, v.yr);
    }
}

QList<PrintDeparture> SindansyoMieSinsatuProc::departuresA4()
{
    const QString layout = QStringLiteral("三重県 A4");
    return PrintRowDepartures(layout, mieOusinRows(true)) + PrintRowDepartures(layout, mieMarkRows(true));
}
