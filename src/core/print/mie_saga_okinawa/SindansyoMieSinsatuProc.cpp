#include "core/print/mie_saga_okinawa/SindansyoMieSinsatuProc.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/WrapBoxPrintProc.h"
#include "core/print/common/WrapPrintProc.h"
#include "core/print/mie_saga_okinawa/SindansyoMieProc.h"
#include "core/print/mie_saga_okinawa/SindansyoMieSheet.h"

#include <algorithm>
#include <cmath>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;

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

    QString line(int k, int f) const { return m.cell(row + k, f); }
    float by(float onB4, float onA4) const { return m.by(onB4, onA4); }
    // How the notice of a cut names the visit: its number and date.
    QString named(const QString& what) const
    {
        return QStringLiteral("第%1回（%2）の%3").arg(number).arg(line(0, 2), what);
    }
};

// The date, once per day: a visit on the date printed last prints none, across pages too. On A4
// the month stays above and the day below the diagonal of the date column.
void printVisitDate(PrintDevice& device, const MieVisit& v)
{
    SindansyoMieSheet& m = v.m;
    const QString date = v.line(0, 2);
    const QStringList parts = SindansyoText::dateParts(date);
    if (parts.size() < 2 || date == m.lastDate)
        return;
    const QString month = SharedUtil::Trim(parts.at(1));
    const QString day = SharedUtil::Trim(parts.value(2));
    const float dayY = m.a4 ? (v.tall ? 15 : 14) : (v.tall ? 25 : 20);
    if (m.a4) {
        // Between the frame's rule at 12 and the diagonal (at x 15.8 and more where the month's
        // type ends), and between the diagonal (at x 14.5 and less where the day's type begins)
        // and the column's rule at 19.
        MojiFitProc(device, month, 8.5f, Mincho, 14, v.yr + 6.5f, Centre, {.box = {12.2f, 15.6f}});
        MojiFitProc(device, day, 8.5f, Mincho, 17, v.yr + dayY, Centre, {.box = {14.6f, 18.8f}});
    } else {
        MojiFitProc(device, month, 9, Mincho, 15.5f, v.yr + 6.5f, Left, {});
        MojiFitProc(device, day, 9, Mincho, 18, v.yr + dayY, Left, {});
    }
    m.lastDate = date;
}

// The temperature, pulse and respiration, each kept 1 mm short of the next one (the last 1 mm
// short of the start time on B4, of the treatment column on A4), so that "P.104" and "R.36" never
// read as one.
void printVisitVitals(PrintDevice& device, const MieVisit& v)
{
    const QStringList texts = SindansyoText::vitalTexts(v.line(0, 3));
    const float xsB4[] = {24, 36, 46, 58};
    const float xsA4[] = {19.5f, 31.5f, 41.5f, 72};
    for (int i = 0; i < 3; ++i) {
        const float x = v.by(xsB4[i], xsA4[i]);
        MojiFitProc(device, texts.at(i), v.by(10, 8.5f), Mincho, x, v.yr + v.by(2.5f, 1.5f), Left,
                    {.box = {x, v.by(xsB4[i + 1], xsA4[i + 1]) - 1}});
    }
}

void printVisitTimes(PrintDevice& device, const MieVisit& v)
{
    const QString start = v.line(0, 5);
    if (start.isEmpty())
        return;
    QString text = QStringLiteral("開始 ") + SindansyoMieProc::jikanText(start);
    if (v.line(0, 6).contains(QLatin1Char(':')))
        text += QStringLiteral(" 終了 ") + SindansyoMieProc::jikanText(v.line(0, 6));
    MojiFitProc(device, text, v.by(8.5f, 7), Mincho, v.by(58, 19.5f), v.yr + v.by(2.5f, 4), Left, {});
}

int miePictNumber(const MieVisit& v)
{
    return int(std::lround(ValueReader::leadingNumber(v.line(8, 2))));
}

// The top of the PL test mark: the form's place, raised on A4 so that the mark (8 mm) ends inside
// its slot.
float plMarkTop(const MieVisit& v)
{
    const float top = v.yr + (v.tall ? v.by(17, 20) : v.by(13, 16));
    return v.m.a4 ? std::min(top, v.end - 8.5f) : top;
}

// The symptoms and findings in the course column, down to the slot's end, or to the PL test
// mark in the column.
void printVisitKeika(PrintDevice& device, const MieVisit& v)
{
    const bool picture = ValueReader::leadingNumber(v.line(8, 2)) > 0;
    const QString text = SindansyoText::keikaText(v.m.e, v.row);
    if (text.isEmpty())
        return;
    const float bottom = (v.m.e.plTested(v.row) ? plMarkTop(v) : v.end) - 0.3f;
    WrapBoxStyle style{0, Mincho, 0, 0, 0, WrapText::lines};
    WrapBox box{v.by(24, 20), v.yr + v.by(8, 7.5f), 0, bottom};
    if (v.m.a4) {
        style = {picture ? 8 : 8.8f, Mincho, picture ? 14 : 17, picture ? 3.2f : 3, 0, WrapText::lines};
        box.right = picture ? 57.8f : 71.8f;
    } else {
        style = {picture ? 9.0f : 10.0f, Mincho, picture ? 16 : 19, picture ? 3.2f : 4, 0, WrapText::lines};
        box.right = picture ? 68.8f : 90.5f;
    }
    if (!WrapBoxPrintProc(device, {text}, box, style).whole)
        v.m.shortened.append(v.named(QStringLiteral("現症経過")));
}

// The first house-call line: "同時診療", or the distance with its points. On A4 "同時診療"
// stands in the blank of the drawn "往診　km", 0.8 mm from either word (at its place, ending at
// 103, it would stand on "km").
void printVisitOusin(PrintDevice& device, const MieVisit& v)
{
    for (int k = 1; k <= 7; ++k) {
        if (v.line(k, 3) != QStringLiteral("往診"))
            continue;
        const QString content = v.line(k, 4);
        const float y = v.yr + v.by(2.5f, 2);
        const float size = v.by(9, 8.5f);
        if (content == QStringLiteral("同時診療")) {
            if (v.m.a4)
                MojiFitProc(device, content, size, Mincho, 89.5f, y, Right, {.box = {78.9f, 89.5f}});
            else
                MojiFitProc(device, content, size, Mincho, 126, y, Right, {});
            return;
        }
        const QStringList parts = content.split(QLatin1Char('k'));
        if (parts.size() != 2)
            return;
        MojiFitProc(device, parts.at(0), size, Mincho, v.by(100, 81), y, Left, {});
        MojiFitProc(device, v.line(k, 8), 9.5f, Mincho, v.by(217, 179), y, Right,
                    {.box = {v.by(196, 166.3f), v.by(218, 182.8f)}});
        MojiFitProc(device, v.line(k, 9), 9.5f, Mincho, v.by(232, 192), y, Right,
                    {.box = {v.by(218.5f, 183.3f), v.by(237, SindansyoMieSheet::FrameA4)}});
        return;
    }
}

// The columns of a treatment line: the x each prints at and the box it stays in, per paper.
struct TiryoColumn
{
    float x;
    MojiBox box;
};
const TiryoColumn BunruiB4{91, {91, 111.5f}}, BunruiA4{73.5f, {73.3f, 89.8f}};
const TiryoColumn NaiyoB4{112, {112, 177.5f}}, NaiyoA4{92, {91.8f, 144.8f}};
const TiryoColumn YakkaB4{194, {178, 195.5f}}, YakkaA4{162, {145.3f, 165.8f}};
const TiryoColumn BTenB4{217, {196, 218}}, BTenA4{179, {166.3f, 182.8f}};
const TiryoColumn ATenB4{232, {218.5f, 237}}, ATenA4{192, {183.3f, SindansyoMieSheet::FrameA4}};

QString tiryoContent(const MieVisit& v, int k)
{
    QString text = SharedUtil::Trim(v.line(k, 4));
    if (!v.line(k, 5).isEmpty())
        text += QStringLiteral("：") + SharedUtil::Trim(v.line(k, 5));
    if (!v.line(k, 6).isEmpty())
        text += QStringLiteral("×") + SharedUtil::Trim(v.line(k, 6));
    return text;
}

// One treatment line at y in type of size (its own sizes where size is 0); false when its content
// had to be cut.
bool printMieTiryoLine(PrintDevice& device, const MieVisit& v, int k, float y, float size)
{
    const auto fit = [&device, &v, y, size](const QString& text, const TiryoColumn& b4, const TiryoColumn& a4,
                                             float own, int align) {
        const TiryoColumn& c = v.m.a4 ? a4 : b4;
        return MojiFitProc(device, text, size > 0 ? size : own, Mincho, c.x, y, align, {.box = c.box});
    };
    const QString category = SharedUtil::Trim(v.line(k, 3));
    if (category != QStringLiteral("診療点数無"))
        fit(category, BunruiB4, BunruiA4, v.by(9, 8.5f), Left);
    fit(KingakuFormatProc(v.line(k, 7)), YakkaB4, YakkaA4, 9, Right);
    if (v.line(k, 8) != QLatin1String("0"))
        fit(v.line(k, 8), BTenB4, BTenA4, 9, Right);
    if (v.line(k, 9) != QLatin1String("0"))
        fit(v.line(k, 9), ATenB4, ATenA4, 9, Right);
    return fit(tiryoContent(v, k), NaiyoB4, NaiyoA4, v.by(9, 8.5f), Left);
}

// The treatment lines of a visit in the rows of its slot (B4 5 mm, A4 4 mm apart; five rows in
// slots 0 and 1, four in the others), one a row. With more lines than rows, the last rows take two
// lines each in small type where half a row holds the legible floor (B4); the lines that find no
// place (beyond two a row on B4, beyond one on A4, whose rows are ruled) are left out.
void printVisitTiryo(PrintDevice& device, const MieVisit& v)
{
    const float pitch = v.by(5, 4);
    const int rows = v.tall ? 5 : 4;
    QList<int> lines;
    for (int k = 1; k <= 7; ++k) {
        const QString category = v.line(k, 3);
        if (category == QStringLiteral("PLテスト結果")) {
            float x = v.by(29, 26);
            float y = plMarkTop(v);
            MarkPrintProc(device, v.line(k, 4), x, y, v.m.a4 ? 1 : 0);
            continue;
        }
        if (!category.isEmpty() && category != QStringLiteral("往診"))
            lines.append(k);
    }
    // Two lines in a row: each in half the row, in type no taller than that.
    const float smallSize = pitch / 2 / (25.4f / 72) / 1.05f;
    const int perRow = smallSize >= MojiFitMinSize ? 2 : 1;
    const int doubled = perRow == 2 ? std::clamp(int(lines.size()) - rows, 0, rows) : 0;
    const int single = rows - doubled;
    bool whole = lines.size() <= perRow * rows;
    for (int i = 0; i < lines.size() && i < single + 2 * doubled; ++i) {
        // MojiPrintProc puts the type's top a sixth of its size above y; a row's top is 2 mm
        // above the y of its one line.
        if (i < single) {
            whole = printMieTiryoLine(device, v, lines.at(i), v.yr + v.by(7.5f, 6) + pitch * float(i), 0) && whole;
            continue;
        }
        const int row = single + (i - single) / 2;
        const float rowTop = v.yr + v.by(7.5f, 6) - 2 + pitch * float(row);
        const float y = rowTop + float((i - single) % 2) * pitch / 2 - 0.05f + smallSize / 6;
        whole = printMieTiryoLine(device, v, lines.at(i), y, smallSize) && whole;
    }
    if (!whole)
        v.m.shortened.append(v.named(QStringLiteral("治療内容")));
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
const PrintDeparture SindansyoMieSinsatuProc::OusinA4Moved = {
    "三重県 A4", "house call made together", "ending at 103, slot top + 2, 8.5 pt", "ending at 89.5, 7.5 pt",
    "at 103 \"同時診療\" stands on the \"km\" of the drawn \"往診　km\"; it prints in the blank before it, 0.8 mm from "
    "\"往診\" and \"km\""};
const PrintDeparture SindansyoMieSinsatuProc::PlMarkA4Moved = {
    "三重県 A4", "PL test mark", "corner 26, slot top + 20",
    "corner 26, 8.5 mm above the next slot's top (slot top + 15.5)",
    "the 8 mm mark reaches 4 mm past the rule under its visit, over the next visit's T.P.R."};
const PrintDeparture SindansyoMieSinsatuProc::PlMarkLaterA4Moved = {
    "三重県 A4", "PL test mark, slots 2 to 5", "corner 26, slot top + 16", "corner 26, slot top + 11.5", "the same"};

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
        printVisitVitals(device, v);
        printVisitTimes(device, v);
        printVisitKeika(device, v);
        printVisitOusin(device, v);
        printVisitTiryo(device, v);
        float y = v.yr + (v.tall ? 12 : 7);
        PictPrintProc(device, miePictNumber(v), v.by(69, 58), y);
    }
}
