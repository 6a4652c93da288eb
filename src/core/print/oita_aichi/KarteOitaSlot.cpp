#include "core/print/oita_aichi/KarteOitaSlot.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/DrawnForm.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/oita_aichi/KarteWaku.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;
using MojiFont::Mincho;

// The white a value keeps from a caption's word beside it on its line.
constexpr float CaptionGap = 0.8f;

// The diagonal of a visit row's date cell, from x 0 to x 9 of the sheet: its y at either end.
struct Diagonal
{
    float atLeft = 0;
    float atRight = 0;
    float at(float x) const { return atLeft + (atRight - atLeft) * x / 9; }
};

struct Slot
{
    float y = 0;
    float h = 0;
    int r = 0;
    Diagonal diagonal;
};

// The diagonal the sheet's form draws across the date cell of the row from y, h high.
Diagonal dateDiagonal(int p, float y, float h)
{
    const DrawnForm form = p == 0 ? KarteWaku::lines1(1, 1) : KarteWaku::lines2(1, 1);
    for (const DrawnForm::Line& l : form.lines) {
        const bool across = std::min(l.x1, l.x2) == 0 && std::max(l.x1, l.x2) == 9 && l.y1 != l.y2;
        if (across && l.y1 > y && l.y1 < y + h)
            return l.x1 == 0 ? Diagonal{l.y1, l.y2} : Diagonal{l.y2, l.y1};
    }
    return {y + h, y};
}

QList<Slot> sheetSlots(int p)
{
    QList<Slot> out;
    const auto add = [&](float y, float h, int exam) {
        out.append({y, h, SindansyoEpisode::sinsatuRow(exam), dateDiagonal(p, y, h)});
    };
    if (p == 0) {
        add(73, 41, 0);
        add(114, 23, 1);
        add(137, 23, 2);
        return out;
    }
    for (int k = 0; k < 7; ++k) {
        const int exam = 3 + 7 * (p - 1) + k;
        if (exam < 20)
            add(34 + 24.0f * float(k), 24, exam);
    }
    return out;
}

// The ink of a text that MojiPrintProc centres on (x, y) in Mincho at size, in millimetres: its
// glyphs' tight box as printed from its point (MojiPrintInkMm), the text starting half its width
// left of x.
QRectF centredInk(const QString& text, float size, float x, float y)
{
    return MojiPrintInkMm(text, size, Mincho).translated(x - MojiPrintShiftMm(text, size, Mincho, Centre), y);
}

// The visit's month left of the date cell's diagonal and its day right of it, centred on their
// points on the row's middle line. A value whose glyphs would reach the diagonal or the cell's
// rule there (two digits in the lower rows) is set smaller on its point, down to MojiFitMinSize;
// one that still would (none of a date's values) stands off the diagonal in the middle of its half
// of the cell, a rule's width clear.
void printVisitMonthDay(PrintDevice& device, const Slot& s, const QString& date)
{
    constexpr float Size = 9.5f;
    constexpr float Clear = 0.2f;
    const QStringList parts = date.split(QLatin1Char('.'));
    const float middle = s.y + s.h / 2;
    const struct { QString text; float x, left, right; bool above; } values[] = {
        {SharedUtil::Trim(parts.value(1)), 2, 0.3f, 4.5f, true}, {SharedUtil::Trim(parts.value(2)), 7, 4.5f, 8.7f, false}};
    device.setFontName(MojiFont::face(Mincho));
    for (const auto& v : values) {
        if (v.text.isEmpty())
            continue;
        // How far the glyphs centred on x at size reach over the diagonal (negative: clear of it).
        const auto over = [&](float size, float x, float y) {
            const QRectF ink = centredInk(v.text, size, x, y);
            return v.above ? float(ink.bottom()) + Clear - s.diagonal.at(std::min(float(ink.right()), v.right))
                           : s.diagonal.at(std::max(float(ink.left()), v.left)) + Clear - float(ink.top());
        };
        // Whether they keep clear of the frame on the left (the month) or the column's rule on the
        // right (the day).
        const auto inside = [&](float size, float x) {
            const QRectF ink = centredInk(v.text, size, x, middle);
            return v.above ? ink.left() >= Clear : ink.right() <= 9 - Clear;
        };
        bool placed = false;
        for (int tenths = int(Size * 10); !placed && tenths >= int(MojiFitMinSize * 10); --tenths) {
            const float size = float(tenths) / 10;
            if (!inside(size, v.x) || over(size, v.x, middle) > 0)
                continue;
            KarteOitaSheet::moji(device, v.text, size, v.x, middle, Centre);
            placed = true;
        }
        if (placed)
            continue;
        const float x = (v.left + v.right) / 2;
        const float by = std::max(0.0f, over(MojiFitMinSize, x, middle));
        MojiFitProc(device, v.text,
                    {.size = MojiFitMinSize, .font = Mincho,
                     .x = KarteOitaSheet::X0 + x, .y = KarteOitaSheet::Y0 + middle + (v.above ? -by : by), .align = Centre},
                    KarteOitaSheet::cell(KarteOitaSheet::X0 + v.left, KarteOitaSheet::X0 + v.right));
    }
}

// The house-call line of a visit row: the caption's words "往診", "km", "時" and "分" set one after
// the other from x 54, measured in their type, with the distance, the hour and the minute of the
// start time each in the blank before its word; a visit on the same round ("同時診療") has that word
// in place of the distance and "km". A row without a house call prints the start time alone, in
// the blanks where it stands on the others. The B and A points of the house call end at 136 and
// 148.
void printSheetOusin(PrintDevice& device, const KarteOitaSheet& t, const Slot& s)
{
    constexpr float Size = 8.5f;
    constexpr float Gap = 0.3f;
    const float y = s.y + 2;
    int row = -1;
    for (int i = s.r + 1; i <= s.r + 7 && row < 0; ++i) {
        if (t.e.tiryoLine(i).text(TiryoLine::Bunrui) == QStringLiteral("往診"))
            row = i;
    }
    const bool dojitu = row >= 0 && t.e.tiryoLine(row).text(TiryoLine::Naiyo) == QStringLiteral("同時診療");
    float x = 54;
    const auto word = [&](const QString& w) {
        if (row >= 0)
            KarteOitaSheet::moji(device, w, Size, x, y, Left);
        x += MojiMeasureProc(device, w,
                             {.size = Size, .font = Mincho, .x = x, .y = y, .align = Left},
                             MojiMeasure::width()).width + Gap;
    };
    // A blank of width millimetres; its middle.
    const auto blank = [&](float width) {
        const float middle = x + width / 2;
        x += width + Gap;
        return middle;
    };
    word(QStringLiteral("往診"));
    float distance = 0;
    if (dojitu) {
        word(QStringLiteral("同時診療"));
    } else {
        distance = blank(7);
        word(QStringLiteral("km"));
    }
    const float hour = blank(3.6f);
    word(QStringLiteral("時"));
    const float minute = blank(3.6f);
    word(QStringLiteral("分"));
    const QStringList start = t.e.sinsatuAt(s.r).StartTime.split(QLatin1Char(':'));
    if (start.size() == 2) {
        KarteOitaSheet::moji(device, start.at(0), 9, hour, y, Centre, KarteOitaSheet::within(3.6f));
        KarteOitaSheet::moji(device, start.at(1), 9, minute, y, Centre, KarteOitaSheet::within(3.6f));
    }
    if (row < 0 || dojitu)
        return;
    const QStringList parts = t.e.tiryoLine(row).text(TiryoLine::Naiyo).split(QLatin1Char('k'));
    if (parts.size() == 2)
        KarteOitaSheet::moji(device, parts.at(0), Size, distance, y, Centre, KarteOitaSheet::within(7));
    KarteOitaSheet::amount(device, t.e.tiryoLine(row).text(TiryoLine::BTen), 9.5f, y, KarteOitaSheet::BTenColumn);
    KarteOitaSheet::amount(device, t.e.tiryoLine(row).text(TiryoLine::ATen), 9.5f, y, KarteOitaSheet::ATenColumn);
}

// How far right of its point a line of the sheet starts so that its ink keeps RuleClear clear of
// a rule at the point: 0 for most lines, a little for one that inks left of its point ("j").
constexpr float RuleClear = 0.1f;
float clearOfRule(const QString& line, float size)
{
    return std::max(0.0f, RuleClear - float(MojiPrintInkMm(line, size, Mincho).left()));
}

// Where the standard of a treatment line departs from its form's place, the rule at 87.
const PrintDeparture SheetRuleClearDeparture = {
    QStringLiteral("大分県 B5 chart sheets"), QStringLiteral("standard, or the part after a colon, of a treatment line"),
    QStringLiteral("from 87 of the sheet, the column's left rule"),
    QStringLiteral("a line whose ink would reach left of 87.1 as far right as keeps it 0.1 mm clear"),
    QStringLiteral("a \"j\" inks left of its point, across the rule")};

// An item of a treatment line added to the slot in its size at the slot's scale: the lines of
// chars characters (cut to width by measure where they are wider) from (x, y), pitch times the
// scale apart, each clear of a rule at x (clearOfRule); the number of lines, at least 1.
int slotWrap(PrintDevice& device, MojiSlot& slot, const QString& s, float x, float y, int chars, float pitch,
             float size, float width)
{
    const MojiFitResult fit = MojiMeasureProc(device, s,
                                              {.size = size, .font = Mincho, .x = x, .y = y, .align = Left},
                                              MojiMeasure::cell(width, chars, 0));
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < fit.lines.size(); ++i) {
        const QString& line = fit.lines.at(i);
        slot.moji(line, fit.size, Mincho, KarteOitaSheet::X0 + x + clearOfRule(line, fit.size),
                  KarteOitaSheet::Y0 + y + slot.pitch(pitch) * float(i), Left);
    }
    return std::max(1, int(fit.lines.size()));
}

// The text in n lines as even as its characters allow, the first ones the longer: a category is a
// compound of short words (点滴|注射, 点数外|入力), and the even break keeps them whole.
QStringList evenLines(const QString& text, qsizetype n)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype length = (text.size() - start + (n - i) - 1) / (n - i);
        lines.append(text.mid(start, length));
        start += length;
    }
    return lines;
}

// The category in its column from x 54 to 61, 1 mm before the content at 62 (no rule parts them,
// and closer the two read as one word), from y at the slot's size and pitch: on one line in the
// largest type down to the floor that keeps it inside the column; where none does, on the fewest
// even lines (evenLines) that keep inside it at the floor or larger, every line in one type. The
// lines it takes.
int slotBunrui(PrintDevice& device, MojiSlot& slot, const QString& text, float y)
{
    constexpr float Column = 54, Width = 7, Size = 7, Pitch = 3;
    device.setFontName(MojiFont::face(Mincho));
    const float size = slot.size(Size);
    QStringList lines;
    std::optional<float> fit;
    for (qsizetype n = 1; !fit && n <= text.size(); ++n) {
        lines = evenLines(text, n);
        fit = size;
        for (const QString& line : std::as_const(lines)) {
            const MojiFitResult m = MojiMeasureProc(device, line,
                                                    {.size = size, .font = Mincho,
                                                 .x = KarteOitaSheet::X0 + Column, .y = KarteOitaSheet::Y0 + y, .align = Left},
                                                    MojiMeasure::line(Width));
            const std::optional<float> s = m.whole ? std::optional<float>(m.size) : std::nullopt;
            fit = s ? std::min(*fit, *s) : s;
            if (!fit)
                break;
        }
    }
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < lines.size(); ++i)
        slot.moji(lines.at(i), fit.value_or(MojiSlot::FloorSize), Mincho, KarteOitaSheet::X0 + Column,
                  KarteOitaSheet::Y0 + y + slot.pitch(Pitch) * float(i), Left, Width);
    return std::max(1, int(lines.size()));
}

// One treatment line from y into the slot, each item inside its column: category 54-61 (slotBunrui),
// content 62-86.5, standard 87-101.5, quantity 105-110.5, price, B and A points right-aligned at 123,
// 136 and 148 in their columns. The lines it takes: the most of its category, content and standard.
int printSheetTiryo(PrintDevice& device, MojiSlot& slot, const KarteOitaSheet& t, int i, float y)
{
    const QString bunrui = SharedUtil::Trim(t.e.tiryoLine(i).text(TiryoLine::Bunrui));
    int lines = 1;
    if (bunrui != QStringLiteral("診療点数無"))
        lines = slotBunrui(device, slot, KarteSheetOitaProc::bunruiText(bunrui), y);
    // The amounts of successive lines stand one under the other at the pitch: their digits (a
    // comma's tail too) are shorter than the type and keep white between them at any scale.
    const float size = slot.size(9.5f);
    const auto amountAt = [&](const QString& s, const KarteOitaSheet::Column& column) {
        slot.moji(s, size, Mincho, KarteOitaSheet::X0 + column.end, KarteOitaSheet::Y0 + y, Right, KarteOitaSheet::box(column.box));
    };
    amountAt(KingakuFormatProc(t.e.tiryoLine(i).text(TiryoLine::Yakka)), KarteOitaSheet::YakkaColumn);
    if (t.e.tiryoLine(i).text(TiryoLine::BTen) != QLatin1String("0"))
        amountAt(t.e.tiryoLine(i).text(TiryoLine::BTen), KarteOitaSheet::BTenColumn);
    if (t.e.tiryoLine(i).text(TiryoLine::ATen) != QLatin1String("0"))
        amountAt(t.e.tiryoLine(i).text(TiryoLine::ATen), KarteOitaSheet::ATenColumn);
    const QString content = SharedUtil::Trim(t.e.tiryoLine(i).text(TiryoLine::Naiyo));
    const QChar colon = content.contains(QLatin1Char(':')) ? QLatin1Char(':') : QChar(0xFF1A);
    const bool split = content.contains(colon);
    const QStringList parts = content.split(colon);
    // The content keeps its type LineGap below the row's pitch, in tenths of a point: its
    // descenders and brackets stood on its next line and on the next row's content.
    const float apart = std::floor(MojiSlot::apartSize(slot.pitch(3)) * 10) / 10;
    const float contentSize = std::max(MojiSlot::FloorSize, std::min(slot.size(8), apart));
    const int c1 = slotWrap(device, slot, split ? parts.at(0) : content, 62, y, 8, 3, contentSize, 24.5f);
    const int c2 = split ? slotWrap(device, slot, parts.at(1), 87, y, 7, 3, slot.size(6.5f), 14.5f)
                         : slotWrap(device, slot, SharedUtil::Trim(t.e.tiryoLine(i).text(TiryoLine::Kikaku)), 87, y, 7,
                                    2.8f, slot.size(6.5f), 14.5f);
    // A quantity is one number: on one line, smaller where it needs it (a wrap read "12" / "0").
    slot.moji(SharedUtil::Trim(t.e.tiryoLine(i).text(TiryoLine::Suryo)), slot.size(8.5f), Mincho, KarteOitaSheet::X0 + 105,
              KarteOitaSheet::Y0 + y, Left, 5.5f);
    return std::max({lines, c1, c2});
}

// The temperature into the blank of the caption "Ｔ　　　　　℃" (9 points from x 24, placed
// shifted, a twelfth of its size left), kept before the "℃": smaller where it is long, cut
// and named at the floor.
void printSheetTemperature(PrintDevice& device, const KarteOitaSheet& t, const Slot& s, int visit)
{
    const QStringList tpr = t.e.sinsatuAt(s.r).Tpr.split(QLatin1Char(' '));
    if (t.e.sinsatuAt(s.r).Tpr.isEmpty() || tpr.size() != 3 || tpr.at(0).split(QLatin1Char('=')).size() != 2)
        return;
    constexpr float CaptionSize = 9;
    const float caption =
        MojiMeasureProc(device, QStringLiteral("Ｔ　　　　　"),
                        {.size = CaptionSize, .font = Mincho, .x = 24, .y = s.y, .align = Left},
                        MojiMeasure::width()).width;
    const float celsius = 24 - CaptionSize / 12 + caption;
    if (!KarteOitaSheet::moji(device, SharedUtil::Trim(tpr.at(0).split(QLatin1Char('=')).at(1)), 10, 29, s.y + s.h - 2.5f, Left,
                   KarteOitaSheet::within(celsius - CaptionGap - 29)))
        t.cut(SindansyoPrintRun::visitCut(visit, t.e.sinsatuAt(s.r).SinsatuDate, QStringLiteral("体温")));
}

// One visit row. The month and the day on either side of the date cell's diagonal; the course
// text keeps above the temperature line and the treatment lines inside the row (smaller where
// they need it; what still does not fit is left out and named).
void printSlot(PrintDevice& device, const KarteOitaSheet& t, const Slot& s, int visit)
{
    const QString date = t.e.sinsatuAt(s.r).SinsatuDate;
    if (!date.isEmpty())
        printVisitMonthDay(device, s, date);
    printSheetTemperature(device, t, s, visit);
    float py = KarteOitaSheet::Y0 + s.y + s.h - 17;
    PictPrintProc(device, ValueReader::leadingInt(t.e.sinsatuAt(s.r).PictNb), KarteOitaSheet::X0 + 40, py);
    const
    QString course = SindansyoText::keikaText(t.e, s.r);
    // The course ends above the temperature line, and above the PL test mark where the visit has one.
    const
    bool plTest = t.e.plTested(s.r);
    const float courseBottom = plTest ? s.y + s.h - 13.7f : s.y + s.h - 4.2f;
    if (!KarteOitaSheet::block(device, course, {10.5f, 53.5f, s.y + 3.5f, courseBottom}, 13, 3.5f, 9.5f))
        t.cut(SindansyoPrintRun::visitCut(visit, date, QStringLiteral("経過")));
    printSheetOusin(device, t, s);
    // A treatment line that does not fit even in the smallest type is left out, named by its text.
    const float bottom = KarteOitaSheet::Y0 + s.y + s.h - 0.3f;
    QList<int> left;
    MojiSlotFitProc(device, bottom, MojiSlot::minScale(8, 3), [&](MojiSlot& slot) {
        left.clear();
        int n = 0;
        for (int i = s.r + 1; i <= s.r + 7; ++i) {
            const QString bunrui = t.e.tiryoLine(i).text(TiryoLine::Bunrui);
            if (bunrui.isEmpty() || bunrui == QStringLiteral("往診") || bunrui == QStringLiteral("PLテスト結果"))
                    continue;
            n += printSheetTiryo(device, slot, t, i, s.y + 7 + slot.pitch(3) * float(n));
            if (slot.bottom() > bottom)
                    left.append(i);
        }
    });
    for (const int i : left)
        t.cut(SindansyoPrintRun::visitCut(visit, date, SindansyoPrintRun::tiryoCut(QStringLiteral("治療"), t.e.tiryoLine(i))));
    for (int i = s.r + 1; i <= s.r + 7; ++i) {
        if (t.e.tiryoLine(i).text(TiryoLine::Bunrui) == QStringLiteral("PLテスト結果")) {
            float x = KarteOitaSheet::X0 + 10;
            float y = KarteOitaSheet::Y0 + s.y + s.h - 13.5f;
            MarkPrintProc(device, t.e.tiryoLine(i).text(TiryoLine::Naiyo), x, y);
        }
    }
}

} // namespace

void KarteOitaSlot::print(PrintDevice& device, const KarteOitaSheet& sheet)
{
    for (const Slot& s : sheetSlots(sheet.page))
        printSlot(device, sheet, s, (s.r - SindansyoEpisode::sinsatuRow(0)) / 11 + 1);
}

PrintDeparture KarteOitaSlot::departure()
{
    return SheetRuleClearDeparture;
}
