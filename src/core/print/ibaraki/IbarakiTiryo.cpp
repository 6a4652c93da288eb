#include "core/print/ibaraki/IbarakiTiryo.h"

#include "core/common/ByteLenProc.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/TiryoLineSetProc.h"
#include "core/print/ibaraki/IbarakiSheet.h"

#include <QList>
#include <QPair>

#include <algorithm>

namespace {

using TiryoBox = IbarakiSinsatu::Box;
using TiryoReach = IbarakiTiryo::Reach;
// The columns of a treatment row from the box's left edge: the category from 47 to the dotted
// rule (at 55.5, on the right at 56), the content from 0.5 right of that rule to the price
// column at 84.5.
constexpr float TiryoCategoryWidth = 8.3f;
constexpr float TiryoContentRight = 56 + 28.4f;
constexpr float TiryoContentGap = 0.5f;

const PrintDeparture TiryoContentOnTheRight = {
    "old form, new form, blank paper", "treatment content in the boxes on the right", "corner + (56, its line)",
    "corner + (56.5, its line)", "the dotted rule after the marks' strip stands at corner + 56 there (at 55.5 on the left)"};

QString tiryoShortCategory(const QString& category)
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



// The lines of one column of a treatment row and where they stand from the row's line.
struct TiryoBlock
{
    QStringList lines;
    float size = 0;
    QList<float> dy;
    TiryoReach reach;
};

// One line at the row's line in its own type; several lines LineGap apart in the largest type up
// to `several` (not below the floor) whose lines take no more than the room the row leaves above
// and below its line, the room left over shared above and below; lines that need more keep to
// the room above and reach further down.
TiryoBlock tiryoBlock(const QStringList& lines, float one, float several, TiryoReach room)
{
    TiryoBlock block{lines, one, {0}, IbarakiTiryo::reachOf(one)};
    if (lines.size() < 2)
        return block;
    const float n = float(lines.size());
    const auto height = [n](float s) { return (n - 1) * MojiSlot::apartPitch(s) + s * MojiFont::MmPerPoint; };
    float size = std::max(several, MojiSlot::FloorSize);
    while (size > MojiSlot::FloorSize && height(size) > room.above + room.below)
        size = std::max(MojiSlot::FloorSize, size - 0.1f);
    const float top = -room.above + std::max(0.0f, room.above + room.below - height(size)) / 2;
    block.size = size;
    block.dy.clear();
    for (qsizetype i = 0; i < lines.size(); ++i)
        block.dy.append(top + size / 6 + float(i) * MojiSlot::apartPitch(size));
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
QStringList tiryoContentLines(PrintDevice& device, IbarakiSheet& m, const TiryoBox& b, int i, int lineBytes)
{
    const QString content = SharedUtil::Trim(b.tiryo(i).text(TiryoLine::Naiyo));
    const QString standard = SharedUtil::Trim(b.tiryo(i).text(TiryoLine::Kikaku));
    QString quantity = SharedUtil::Trim(b.tiryo(i).text(TiryoLine::Suryo));
    quantity.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const QString text = TiryoLineText(content, standard, quantity, lineBytes);
    if (!standard.isEmpty() && !text.contains(QLatin1Char(':') + standard))
        m.shortened.append(b.cut(QStringLiteral("治療内容")) + PrintDevice::cutName(standard));
    QStringList lines = MojiMeasureProc(device, text,
                                        {.size = 0, .font = MojiFont::Mincho},
                                        MojiMeasure::tiryo(MojiTiryo{.lineBytes = lineBytes}))
                            .lines;
    if (lines.size() > 3) {
        lines = lines.mid(0, 3);
        lines[2] = lines.at(2).chopped(1) + QStringLiteral("…");
        m.shortened.append(b.cut(QStringLiteral("治療内容")) + PrintDevice::cutName(text));
    }
    return lines;
}

TiryoRowText tiryoRowText(PrintDevice& device, IbarakiSheet& m, const TiryoBox& b, int i, int lineBytes)
{
    const QString category = SharedUtil::Trim(b.tiryo(i).text(TiryoLine::Bunrui));
    TiryoRowText row;
    if (category != QStringLiteral("診療点数無"))
        row.category = MojiMeasureProc(device, tiryoShortCategory(category),
                                       {.size = 0, .font = MojiFont::Mincho}, MojiMeasure::lines(3, MojiWrap::Characters))
                           .lines;
    row.content = tiryoContentLines(device, m, b, i, lineBytes);
    row.price = KingakuFormatProc(b.tiryo(i).text(TiryoLine::Yakka));
    if (b.tiryo(i).text(TiryoLine::BTen) != QLatin1String("0"))
        row.bPoints = b.tiryo(i).text(TiryoLine::BTen);
    if (b.tiryo(i).text(TiryoLine::ATen) != QLatin1String("0") && !m.clinic())
        row.aPoints = b.tiryo(i).text(TiryoLine::ATen);
    return row;
}

// The type of the treatment rows at a box's size factor (1, or 0.8 on blank paper for a box of
// many lines) and the slot's scale: category and one line 8.5 (8 beyond 16 bytes), two lines 7.7
// (blank paper 7.2), three 7.3 (7), amounts 9.5.
struct TiryoType
{
    float one = 0;
    float oneLong = 0;
    float two = 0;
    float three = 0;
    float amount = 0;
    float pitch = 0;
};

TiryoType tiryoType(const IbarakiSheet& m, const MojiSlot& slot, float base, float pitch)
{
    const auto size = [&](float nominal) { return std::max(MojiSlot::FloorSize, slot.size(nominal * base)); };
    return {size(8.5f), size(8), size(m.hakusi() ? 7.2f : 7.7f), size(m.hakusi() ? 7.0f : 7.3f), size(9.5f), pitch};
}

// A row under rows of more lines stands lower by what their lines need.
const PrintDeparture TiryoBelowMore = {
    "old form, new form, blank paper", "treatment rows below rows of more lines",
    "line at BY + 9 + 4n (blank paper's box of many lines 3.7n)",
    "lower by what the lines above need: about 0.5 mm after two rows of two lines, about 2 mm after a content of "
    "three lines (less for each row after), 0.2 mm after the first row's two lines under the house call's place, "
    "up to 1.2 mm after a category of two lines in the first row of the document fee's box, which stands from its "
    "line down, clear of the fee's ring",
    "a content of two lines keeps inside its 4 mm row in 6 to 6.2 pt; two such rows together, or three lines, need "
    "more room than their rows hold even at 6 pt"};

// One treatment row at its line `at` (BY + 9 + pitch x n), unless the texts above reach too low:
// then as far down as they need. Its category and content stand in the row's height, more lines
// of them in smaller type, leaving the row below (nextLines lines) its share; the price and the
// points end at their points inside their columns. Lowers the floor to what the row's texts reach.
void tiryoRow(MojiSlot& slot, const TiryoBox& b, const TiryoRowText& row, float at, qsizetype nextLines,
              const TiryoType& type, IbarakiTiryo::Floor& floor)
{
    const float gap = MojiSlot::LineGap;
    const TiryoReach one = IbarakiTiryo::reachOf(type.one);
    const float maxAbove = type.pitch - one.below - gap;
    const float below = type.pitch - gap - (nextLines > 1 ? (type.pitch - gap) / 2 : one.above);
    const TiryoReach room{std::max(one.above, std::min(maxAbove, at - floor.left - gap)), below};
    const int bytes = ByteLenProc(row.content.value(0));
    const TiryoBlock category = tiryoBlock(row.category, type.one, type.one, floor.ring ? TiryoReach{one.above, below} : room);
    const TiryoBlock content = tiryoBlock(row.content, row.content.size() == 1 && bytes > 16 ? type.oneLong : type.one,
                                      row.content.size() > 2 ? type.three : type.two, room);
    const TiryoReach amount = IbarakiTiryo::reachOf(type.amount);
    const float y = std::max({at, floor.left + gap + std::max(category.reach.above, content.reach.above),
                              floor.right + gap + amount.above});
    const auto lines = [&](const TiryoBlock& block, float x, float width) {
        const PrintWrap wrap(slot.device());
        for (qsizetype j = 0; j < block.lines.size(); ++j)
            slot.moji(block.lines.at(j), block.size, MojiFont::Mincho, b.bx + x, y + block.dy.at(j), PrintAlign::Left, width);
    };
    lines(category, 47, TiryoCategoryWidth);
    const float contentX = IbarakiSinsatu::dottedRule(b.k) + TiryoContentGap;
    lines(content, contentX, TiryoContentRight - contentX);
    slot.moji(row.price, type.amount, MojiFont::Mincho, b.bx + 95, y, PrintAlign::Right, MojiBox{b.bx + IbarakiSinsatu::PriceLeft, b.bx + 95});
    slot.moji(row.bPoints, type.amount, MojiFont::Mincho, b.bx + 110, y, PrintAlign::Right, MojiBox{b.bx + IbarakiSinsatu::BPointsLeft, b.bx + 110});
    slot.moji(row.aPoints, type.amount, MojiFont::Mincho, b.bx + 123.5f, y, PrintAlign::Right, MojiBox{b.bx + IbarakiSinsatu::APointsLeft, b.bx + 123.5f});
    floor.left = y + std::max(category.reach.below, content.reach.below);
    floor.right = y + amount.below;
    floor.ring = false;
}

// The rows of a box laid out at the slot's scale from the first row's line `first`, below the
// house call's texts (`above`). A line of the content holds 22 bytes, more at a smaller type up to
// what the column takes at the floor (24: a line may hold its first character beyond the count).
// left gets the rows whose texts reach below limit, which a fit at limit leaves out.
void tiryoLayout(MojiSlot& slot, IbarakiSheet& m, const TiryoBox& b, const QList<int>& rows, float first, float base,
                float basePitch, const IbarakiTiryo::Floor& above, float limit, QList<int>* left)
{
    const TiryoType type = tiryoType(m, slot, base, slot.pitch(basePitch));
    constexpr int MaxLineBytes = 24;
    const int lineBytes = base < 1 ? MaxLineBytes : std::min(MaxLineBytes, slot.chars(22));
    QList<TiryoRowText> texts;
    for (int i : rows)
        texts.append(tiryoRowText(slot.device(), m, b, i, lineBytes));
    IbarakiTiryo::Floor floor = above;
    for (qsizetype n = 0; n < texts.size(); ++n) {
        const float at = n == 0 ? first : b.by + 9 + type.pitch * float(n);
        const TiryoRowText next = texts.value(n + 1);
        tiryoRow(slot, b, texts.at(n), at, std::max(next.category.size(), next.content.size()), type, floor);
        if (slot.bottom() > limit)
            left->append(rows.at(n));
    }
}

// The first row of the document fee's box stands half a millimetre lower than its line.
const PrintDeparture TiryoFeeRow[] = {
    {"old form", "first treatment row in the box of the document fee", "its line at BY + 9",
     "at BY + 9.5 (category, content, price and points)",
     "at BY + 9 the category runs into the fee's circle round \"文書\" (corner + (51, 6), r 2)"},
    {"new form", "first treatment row in the box of the document fee", "its line at BY + 9", "at BY + 9.5",
     "as on the old form"},
    {"blank paper", "first treatment row in the box of the document fee", "its line at BY + 9", "at BY + 9.5",
     "as on the forms: the ring round the drawn \"文書\""},
};

// Rows that do not fit down to the box's end print smaller and closer, and what still does not
// fit is left out.
const PrintDeparture TiryoSmaller = {
    "old form, new form, blank paper", "treatment rows of a box they do not fit down to its end",
    "line at BY + 9 + 4n",
    "at a smaller type and pitch (down to 6 pt); rows that still reach past the box's end are left out and named",
    "seven rows, or rows of more lines, reach into the box below (the seventh row's line is BY + 33)"};

} // namespace

IbarakiTiryo::Reach IbarakiTiryo::reachOf(float size)
{
    return {size / 6, size * MojiFont::MmPerPoint - size / 6};
}

// The treatment rows of a box at BY + 9 + 4n (the blank paper's box of many lines 3.7 apart at
// 0.8 of the type). In the box that carries the document fee the first row stands half a
// millimetre lower, below the fee's circle and points. Rows that do not fit down to the box's end
// go at a smaller type and pitch, and what still does not fit is left out and named.
void IbarakiTiryo::print(PrintDevice& device, IbarakiSheet& m, const TiryoBox& b, const Floor& above)
{
    const float base = m.hakusi() ? TiryoLineSetProc(m.e, b.k, b.row) : 1.0f;
    const float basePitch = base < 1 ? 3.7f : 4;
    const bool bunsyoApart = m.hakusi() || m.is(IbarakiSheet::Layout::New2);
    QList<int> rows;
    for (int i = 1; i <= 7; ++i) {
        const QString category = b.tiryo(i).text(TiryoLine::Bunrui);
        if (category == QStringLiteral("PLテスト結果")) {
            float x = b.bx + 12;
            float y = b.by + 14;
            MarkPrintProc(device, b.tiryo(i).text(TiryoLine::Naiyo), x, y);
        } else if (!category.isEmpty() && category != QStringLiteral("往診")
                   && !(bunsyoApart && category == QStringLiteral("文書"))) {
            rows.append(i);
        }
    }
    if (rows.isEmpty())
        return;
    const bool fee = m.fee && m.page == m.pages - 1 && b.k == m.lastBox;
    const float first = b.by + (fee ? 9.5f : 9);
    IbarakiTiryo::Floor floor = above;
    floor.ring = fee;
    // Each layout tried names afresh what it leaves out of the treatment texts; a row that does not
    // fit even in the smallest type is left out, named by its text.
    const QStringList before = m.shortened;
    const float limit = IbarakiSinsatu::boxEnd(b.k) - 0.3f;
    QList<int> left;
    MojiSlotFitProc(device, limit, MojiSlot::minScale(8.5f * base, basePitch), [&](MojiSlot& slot) {
        m.shortened = before;
        left.clear();
        tiryoLayout(slot, m, b, rows, first, base, basePitch, floor, limit, &left);
    });
    for (const int i : left)
        m.shortened.append(b.cut(SindansyoPrintRun::tiryoCut(QStringLiteral("治療内容"), b.tiryo(i))));
}

QList<PrintDeparture> IbarakiTiryo::feeRowDepartures()
{
    return {std::begin(TiryoFeeRow), std::end(TiryoFeeRow)};
}

QList<PrintDeparture> IbarakiTiryo::departures()
{
    return {TiryoBelowMore, TiryoSmaller, TiryoContentOnTheRight};
}
