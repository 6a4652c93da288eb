#include "core/print/mie_saga_okinawa/OkinawaSinsatuProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/TiryoLineSetProc.h"

#include <QHash>
#include <cmath>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::MmPerPoint;
using MojiFont::Mincho;
constexpr float X = 146;   // the boxes' column origin
const float BoxTop[] = {16, 48, 80, 111, 142};
constexpr float TableEnd = 174;   // the rule under the last box

// The columns of the treatment table, as the drawn form rules them (mm on the paper); the category
// begins on the dotted rule at 183, as the form places it, and keeps 1 mm short of the content at
// 193, smaller where it is long, so that "点滴注射" and a drug's name never read as one.
const MojiBox CourseColumn{147.5f, 182.7f};
const MojiBox BunruiColumn{183, 192};
const MojiBox NaiyoColumn{193, 230.7f};
const MojiBox YakkaColumn{231.3f, 243.7f};
const MojiBox BTenColumn{244.3f, 257.7f};
const MojiBox ATenColumn{258.3f, 271.6f};
// The blank between the drawn "往診" and "km" of a visit's first row.
const MojiBox OusinKmColumn{191.9f, 201.2f};

struct Visit
{
    PrintDevice& device;
    const SindansyoEpisode& e;
    int row;     // grid row of the visit's line 0
    int number;  // the visit's number, 1 to 20
    float y;     // top of its box
    float end;   // where its box ends: the next box's top

    SinsatuBlock sinsatu() const { return e.sinsatuAt(row); }
    TiryoLine tiryo(int k) const { return e.tiryoAt(row, k); }
    // A value kept inside a column (left and right from the box, top and bottom as given: a
    // column of one line has none).
    bool inColumn(const QString& t, float size, float x, float ty, PrintAlign align, MojiBox column) const
    {
        const MojiFit fit = column.bottom > column.top ? MojiFit::lineOrTwo(column) : MojiFit::between(column);
        return MojiFitProc(device, t, {.size = size, .font = Mincho, .x = x, .y = ty, .align = align}, fit);
    }
    QString named(const QString& what) const
    {
        return QStringLiteral("第%1回（%2）の%3").arg(number).arg(sinsatu().SinsatuDate, what);
    }
};

QString okinawaVisitDatePart(const Visit& v, int part)
{
    return SharedUtil::Trim(v.sinsatu().SinsatuDate.split(QLatin1Char('.')).value(part));
}
bool okinawaVisitDated(const Visit& v)
{
    return !v.sinsatu().SinsatuDate.isEmpty();
}
template <int I>
QString okinawaVital(const Visit& v)
{
    return SindansyoText::vitalValues(v.sinsatu().Tpr)[I].value_or(QString());
}
template <int I>
bool okinawaVitalGiven(const Visit& v)
{
    return !okinawaVital<I>(v).isEmpty();
}

// The date at the left of the box and the T.P.R. values in the blanks after "T.", "P." and "R.",
// from the box's top.
const PrintRowTable<Visit>& okinawaVisitHeadRows()
{
    static const PrintRowTable<Visit> table = {
        {.what = "month", .text = [](const Visit& v) { return okinawaVisitDatePart(v, 1); }, .x = X - 4.5f, .y = 5,
         .align = Centre, .when = okinawaVisitDated},
        {.what = "day", .text = [](const Visit& v) { return okinawaVisitDatePart(v, 2); }, .x = X - 4.5f, .y = 17,
         .align = Centre, .when = okinawaVisitDated},
        {.what = "temperature", .text = okinawaVital<0>, .x = X + 8, .y = 3, .size = 8.5f, .align = Centre,
         .fit = MojiFit::between({150.7f, 157.2f}), .when = okinawaVitalGiven<0>},
        {.what = "pulse", .text = okinawaVital<1>, .x = X + 18, .y = 3, .size = 8.5f, .align = Centre,
         .fit = MojiFit::between({160.3f, 167.3f}), .when = okinawaVitalGiven<1>},
        {.what = "respiration", .text = okinawaVital<2>, .x = X + 28, .y = 3, .size = 8.5f, .align = Centre,
         .fit = MojiFit::between({170.6f, 182.7f}), .when = okinawaVitalGiven<2>},
    };
    return table;
}

// The heading of the box, the picture, and the symptoms and course down to the box's end, or to
// the PL test mark in the column.
void printHeader(const Visit& v, QStringList& shortened)
{
    PrintRowProc(v.device, okinawaVisitHeadRows(), v, 0, v.y);
    float py = v.y + 14;
    PictPrintProc(v.device, ValueReader::leadingInt(v.sinsatu().PictNb), X + 23, py);
    const float bottom = (v.e.plTested(v.row) ? v.y + 19 : v.end) - 0.3f;
    const MojiFit course =
        MojiFit::paragraphs({.right = CourseColumn.right, .bottom = bottom}, 10, 3.8f, 0, MojiWrap::Hankaku);
    if (!MojiParagraphsProc(v.device, QStringList{SindansyoText::keikaText(v.e, v.row)},
                            {.size = 9.2f, .font = Mincho, .x = X + 1.5f, .y = v.y + 8}, course))
        shortened.append(v.named(QStringLiteral("現症経過")));
}

// The first house-call row only: "同時診療", or the distance with the row's points as stored (left
// of the units "点" that the first box prints).
QString okinawaOusinField(const Visit& v, int column)
{
    for (int k = 1; k <= 7; ++k) {
        if (v.tiryo(k).text(TiryoLine::Bunrui) == QStringLiteral("往診"))
            return v.tiryo(k).text(column);
    }
    return QString();
}
QString okinawaOusin(const Visit& v)
{
    return okinawaOusinField(v, TiryoLine::Naiyo);
}
bool okinawaOusinDistance(const Visit& v)
{
    return okinawaOusin(v).split(QLatin1Char('k')).size() == 2;
}

const PrintRowTable<Visit>& okinawaOusinRows()
{
    static const PrintRowTable<Visit> table = {
        {.what = "house call made together", .text = [](const Visit&) { return QStringLiteral("往診  同時診療"); },
         .x = X + 60, .y = 3.5f, .size = 8.5f,
         .when = [](const Visit& v) { return okinawaOusin(v) == QStringLiteral("同時診療"); }},
        {.what = "house-call distance", .text = [](const Visit& v) { return okinawaOusin(v).split(QLatin1Char('k')).at(0); },
         .x = X + 49, .y = 3, .size = 9.5f, .align = Centre, .fit = MojiFit::between(OusinKmColumn), .when = okinawaOusinDistance},
        {.what = "house-call B points", .text = [](const Visit& v) { return okinawaOusinField(v, TiryoLine::BTen); },
         .x = X + 106,
         .y = 3, .size = 9.5f, .align = Right, .fit = MojiFit::between({BTenColumn.left, 252.2f}), .when = okinawaOusinDistance},
        {.what = "house-call A points", .text = [](const Visit& v) { return okinawaOusinField(v, TiryoLine::ATen); },
         .x = X + 120,
         .y = 3, .size = 9.5f, .align = Right, .fit = MojiFit::between({ATenColumn.left, 266.2f}), .when = okinawaOusinDistance},
    };
    return table;
}

// One treatment row, its top at top and as high as height: its category (short form), price,
// points and content, each kept inside its column, 2 mm below the top (in the middle of a higher
// row); a content too long for one line at the smallest type takes two lines when the row is high
// enough. False when the content was cut.
bool printOkinawaSinsatuTiryo(const Visit& v, int k, float top, float height, float pitch, float s, bool aColumn)
{
    const float y = height > pitch ? top + height / 2 : top + 2;
    const QString category = SharedUtil::Trim(v.tiryo(k).text(TiryoLine::Bunrui));
    if (category != QStringLiteral("診療点数無"))
        v.inColumn(OkinawaSinsatuProc::bunruiText(category), 8.5f * s, X + 37, y, Left, BunruiColumn);
    v.inColumn(KingakuFormatProc(v.tiryo(k).text(TiryoLine::Yakka)), 9.5f * s, X + 96, y, Right, YakkaColumn);
    if (v.tiryo(k).text(TiryoLine::BTen) != QLatin1String("0"))
        v.inColumn(v.tiryo(k).text(TiryoLine::BTen), 9.5f * s, X + 107, y, Right, BTenColumn);
    if (v.tiryo(k).text(TiryoLine::ATen) != QLatin1String("0") && aColumn)
        v.inColumn(v.tiryo(k).text(TiryoLine::ATen), 9.5f * s, X + 121, y, Right, ATenColumn);
    const QString text = OkinawaSinsatuProc::naiyoText(v.e, v.row + k, s);
    const MojiTiryo style = OkinawaSinsatuProc::naiyoStyle(s);
    const float size = ByteLenProc(text) > style.longBytes ? style.size1Long : style.size1;
    const bool whole = v.inColumn(text, size, X + 47, y, Left, {NaiyoColumn.left, NaiyoColumn.right, top, top + height});
    // A content printed without its standard is named with its visit.
    return whole && text == OkinawaSinsatuProc::naiyoText(v.e, v.row + k, 0);
}

// Whether a content fits one line of its column at the smallest type.
bool oneLine(PrintDevice& device, const QString& text)
{
    const MojiMeasure measure = MojiMeasure::width();
    return MojiMeasureProc(device, text,
                           {.size = MojiFitMinSize, .font = Mincho, .x = NaiyoColumn.left, .y = 0, .align = Left},
                           measure).width
           <= NaiyoColumn.right - NaiyoColumn.left;
}

// The treatment rows of a visit from 2 mm above the first row's y, each as high as the pitch
// (a row whose content needs two lines higher), down to the box's end; rows that would reach
// past it are left out. A row left out or printed in part is named by its text.
void printTiryoRows(const Visit& v, int box, bool aColumn, QStringList& shortened)
{
    const float s = TiryoLineSetProc(v.e, box, v.row);
    const float pitch = s >= 1 ? 4.0f : 3.7f;
    // Two lines of the smallest type, a tenth of their height apart, with the gap of wrapped
    // lines above and below them: brackets ink past the type's height.
    const float twoLines = MojiFitMinSize * MmPerPoint * 2.1f + 2 * MojiSlot::LineGap;
    float top = v.y + 8 - 2;
    for (int k = 1; k <= 7; ++k) {
        const QString category = v.tiryo(k).text(TiryoLine::Bunrui);
        if (category == QStringLiteral("PLテスト結果")) {
            float x = X + 23;
            float y = v.y + 19;
            MarkPrintProc(v.device, v.tiryo(k).text(TiryoLine::Naiyo), x, y);
            continue;
        }
        if (category.isEmpty() || category == QStringLiteral("往診"))
            continue;
        const bool two = !oneLine(v.device, OkinawaSinsatuProc::naiyoText(v.e, v.row + k, s));
        const float height = two && top + twoLines <= v.end ? std::max(pitch, twoLines) : pitch;
        if (top + height > v.end) {
            shortened.append(v.named(SindansyoPrintRun::tiryoCut(QStringLiteral("治療内容"), v.tiryo(k))));
            continue;
        }
        if (!printOkinawaSinsatuTiryo(v, k, top, height, pitch, s, aColumn))
            shortened.append(v.named(SindansyoPrintRun::tiryoCut(QStringLiteral("治療内容"), v.tiryo(k))));
        top += height;
    }
}

} // namespace

QString OkinawaSinsatuProc::bunruiText(const QString& category)
{
    static const QHash<QString, QString> shortForms = {
        {QStringLiteral("筋肉内注射"), QStringLiteral("筋注")},   {QStringLiteral("静脈内注射"), QStringLiteral("静注")},
        {QStringLiteral("皮下注射"), QStringLiteral("皮注")},     {QStringLiteral("関節腔内注射"), QStringLiteral("関節注")},
        {QStringLiteral("卵巣直接注射"), QStringLiteral("卵巣注")}, {QStringLiteral("調剤不要"), QStringLiteral("調剤無")},
        {QStringLiteral("点数外入力"), QStringLiteral("点数外")}, {QStringLiteral("動脈内注射"), QStringLiteral("動注")},
    };
    return shortForms.value(category, category);
}

MojiTiryo OkinawaSinsatuProc::naiyoStyle(float s)
{
    // In double precision: at 0.8 (held slightly above it) 30 / s is just below 37.5.
    const int lineBytes = int(std::lround(30.0 / double(s)));
    return {lineBytes, 8.5f * s, 8.0f * s, 16, 7.2f * s, 1.0f, 1.0f * s, 7.0f * s, 2.3f * s};
}

QString OkinawaSinsatuProc::naiyoText(const SindansyoEpisode& episode, int row, float s)
{
    const TiryoLine line = episode.tiryoLine(row);
    QString quantity = SharedUtil::Trim(line.text(TiryoLine::Suryo));
    quantity.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const QString content = SharedUtil::Trim(line.text(TiryoLine::Naiyo));
    const QString standard = SharedUtil::Trim(line.text(TiryoLine::Kikaku));
    if (s <= 0)
        return TiryoLineText(content, standard, quantity);
    return TiryoLineText(content, standard, quantity, naiyoStyle(s).lineBytes);
}

QStringList OkinawaSinsatuProc::print(PrintDevice& device, const SindansyoEpisode& episode, int page, bool aColumn)
{
    QStringList shortened;
    for (int k = 0; k < 5; ++k) {
        const Visit v{device, episode, 4 + 55 * page + 11 * k, 5 * page + k + 1, BoxTop[k],
                      k + 1 < 5 ? BoxTop[k + 1] : TableEnd};
        printHeader(v, shortened);
        PrintRowProc(device, okinawaOusinRows(), v, 0, v.y);
        printTiryoRows(v, k, aColumn, shortened);
    }
    return shortened;
}
