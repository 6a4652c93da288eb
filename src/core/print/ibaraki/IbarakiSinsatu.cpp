#include "core/print/ibaraki/IbarakiSinsatu.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/Pict2PrintProc.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/ibaraki/HakusiWakuProc.h"
#include "core/print/ibaraki/IbarakiMoji.h"
#include "core/print/ibaraki/IbarakiTiryo.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using SinsatuRow = PrintRow<IbarakiSinsatu::Box>;
using SinsatuFloor = IbarakiTiryo::Floor;
// The course text, from 10 to a field's gap before the rule at 47 where the category starts.
constexpr float SinsatuCourseRight = 47 - ListPrintRule::FieldGap;
// How far a T.P.R. value keeps from the next letter of the heading.
constexpr float SinsatuTprGap = 0.5f;

// Part I of the exam's date (month 1, day 2), trimmed; nothing without a date.
template <int I>
QString sinsatuDate(const IbarakiSinsatu::Box& b)
{
    const QString date = b.sinsatu().SinsatuDate;
    return date.isEmpty() ? QString() : SharedUtil::Trim(date.split(QLatin1Char('.')).value(I));
}

// Value I of the T.P.R. text ("T=39.2 P=84 R=32"); nothing unless it has its three items.
template <int I>
QString sinsatuTpr(const IbarakiSinsatu::Box& b)
{
    const QStringList tpr = b.sinsatu().Tpr.split(QLatin1Char(' '));
    if (b.sinsatu().Tpr.isEmpty() || tpr.size() != 3)
        return QString();
    const QStringList pair = tpr.at(I).split(QLatin1Char('='));
    return pair.size() == 2 ? pair.at(1) : QString();
}

// Each T.P.R. value from its point up to its slot's end, smaller where long: the temperature and
// the pulse a gap before the next letter of the heading's "ＴＰＲ", the respiration before the
// rule at 47.
template <int I>
void sinsatuDrawTpr(PrintDevice& device, const IbarakiSinsatu::Box& b, const SinsatuRow& row, const QString& text,
                    float x, float y)
{
    const std::array<float, 2> letters = HakusiWakuProc::tprLetters(device);
    const std::array<float, 3> ends = {letters[0] - SinsatuTprGap, letters[1] - SinsatuTprGap, 47 - 0.3f};
    MojiFitProc(device, text, row.at(x, y), MojiFit::between({x, b.bx + ends[I]}));
}

// The picture texts "code:code:text:text:text" of the exam's line 8.
QStringList sinsatuPict(const IbarakiSinsatu::Box& b)
{
    return b.sinsatu().PictNb.split(QLatin1Char(':'));
}

bool sinsatuHasPict(const IbarakiSinsatu::Box& b)
{
    return sinsatuPict(b).size() == 5;
}

template <int I>
QString sinsatuPictPart(const IbarakiSinsatu::Box& b)
{
    const QStringList pict = sinsatuPict(b);
    if (I > 1)
        return pict.value(I);
    return QString::number(qint64(std::floor(ValueReader::leadingNumber(pict.value(I)))));
}

void sinsatuDrawPict(PrintDevice& device, const IbarakiSinsatu::Box&, const SinsatuRow&, const QString& code, float x,
                     float y)
{
    Pict2PrintProc(device, code, x, y);
}

PrintRowTable<IbarakiSinsatu::Box> sinsatuHeadRows()
{
    const auto pict = sinsatuHasPict;
    return {
        {.what = "月", .text = sinsatuDate<1>, .x = 2.5f, .y = 9.5f, .size = 10.5f},
        {.what = "日", .text = sinsatuDate<2>, .x = 3.5f, .y = 18, .size = 10.5f},
        {.what = "T", .text = sinsatuTpr<0>, .x = 14.5f, .y = 3.2f, .fit = MojiFit::byRowDraw(), .draw = sinsatuDrawTpr<0>},
        {.what = "P", .text = sinsatuTpr<1>, .x = 25, .y = 3.2f, .fit = MojiFit::byRowDraw(), .draw = sinsatuDrawTpr<1>},
        {.what = "R", .text = sinsatuTpr<2>, .x = 37, .y = 3.2f, .fit = MojiFit::byRowDraw(), .draw = sinsatuDrawTpr<2>},
        {.what = "図1", .text = sinsatuPictPart<0>, .x = 9, .y = 9.5f, .when = pict, .draw = sinsatuDrawPict},
        {.what = "図2", .text = sinsatuPictPart<1>, .x = 28, .y = 9.5f, .when = pict, .draw = sinsatuDrawPict},
        {.what = "図の文字", .text = sinsatuPictPart<2>, .x = 23, .y = 13.5f, .size = 9, .align = PrintAlign::DigitBox,
         .when = pict},
        {.what = "図の左", .text = sinsatuPictPart<3>, .x = 11, .y = 25.5f, .size = 9, .when = pict},
        {.what = "図の右", .text = sinsatuPictPart<4>, .x = 42, .y = 25.5f, .size = 9, .align = PrintAlign::Right,
         .when = pict},
    };
}

// The symptoms and course text, which keeps inside its column down to the box's end, or to the
// PL test mark drawn in the column; a long one in smaller type.
void sinsatuCourse(PrintDevice& device, IbarakiSheet& m, const IbarakiSinsatu::Box& b)
{
    const QString keika = SindansyoText::keikaText(m.e, b.row);
    const bool small = keika.size() > 65;
    const float bottom = (b.hasPlTest() ? b.by + 14 : IbarakiSinsatu::boxEnd(b.k)) - 0.3f;
    const MojiFit fit = MojiFit::paragraphs({.right = b.bx + SinsatuCourseRight, .bottom = bottom}, small ? 13 : 11,
                                            small ? 2.8f : 3.7f, 0, MojiWrap::Characters);
    const bool whole =
        MojiParagraphsProc(device, QStringList{keika},
                           {.size = small ? 8 : 9.7f, .font = MojiFont::Mincho, .x = b.bx + 10, .y = b.by + (small ? 7 : 8)},
                           fit);
    if (!whole)
        m.shortened.append(b.cut(QStringLiteral("現症経過")));
}

// The place a house call came from, "(place)" without blanks and "宅", at its point on the price
// column's rule, smaller where long: right of the ring round "文書" and of the dotted rule after
// the heading's marks.
void sinsatuOusinPlace(PrintDevice& device, const IbarakiSinsatu::Box& b, const QString& place, SinsatuFloor& floor)
{
    QString t = QStringLiteral("(") + QString(place).remove(QLatin1Char(' ')) + QStringLiteral(")");
    const HakusiWakuProc::Ring ring = HakusiWakuProc::bunsyoRing(b.k);
    const float left =
        std::max(IbarakiSheet::X0 + ring.x + ring.r + ListPrintRule::FieldGap, b.bx + IbarakiSinsatu::dottedRule(b.k) + 0.3f);
    MojiFitProc(device, t.remove(QStringLiteral("宅")),
                {.size = 7.8f, .font = MojiFont::Mincho, .x = b.bx + 85, .y = b.by + 5.5f, .align = PrintAlign::Right},
                MojiFit::between({left, b.bx + 85}));
    floor.lowerLeft(b.by + 5.5f, 7.8f);
}

// A house call that is not "同時診療": the distance (the new form and blank paper; the old form
// prints none) right of the dotted rule after the heading's marks, the place it came from and the
// points, which end at their points inside the B and A columns, before the unit "点".
void sinsatuOusinTrip(PrintDevice& device, const IbarakiSinsatu::Box& b, int i, float y, SinsatuFloor& floor)
{
    const IbarakiSheet& m = b.m;
    const QStringList parts = b.tiryo(i).text(TiryoLine::Naiyo).split(QLatin1Char('k'));
    if (parts.size() != 2)
        return;
    if (!m.is(IbarakiSheet::Layout::Kyu) && !SharedUtil::Trim(parts.at(0)).isEmpty()) {
        IbarakiMoji::atPoint(device, parts.at(0), 9, b.bx + 75, y, PrintAlign::Right, {b.bx + IbarakiSinsatu::dottedRule(b.k) + 0.3f, b.bx + 75});
        floor.lowerLeft(y, 9);
    }
    const QString place = parts.at(1).section(QStringLiteral("："), 1, 1);
    if (parts.at(1).contains(QStringLiteral("：")) && !place.isEmpty())
        sinsatuOusinPlace(device, b, place, floor);
    IbarakiMoji::atPoint(device, b.tiryo(i).text(TiryoLine::BTen), 9, b.bx + 108, y, PrintAlign::Right,
                         {b.bx + IbarakiSinsatu::BPointsLeft, b.bx + 108});
    if (!m.clinic())
        IbarakiMoji::atPoint(device, b.tiryo(i).text(TiryoLine::ATen), 9, b.bx + 122, y, PrintAlign::Right,
                             {b.bx + IbarakiSinsatu::APointsLeft, b.bx + 122});
    floor.lowerRight(y, 9);
}

// The house call of the box from its first "往診" line: "同時診療", or the trip. Returns how low
// its texts reach.
SinsatuFloor sinsatuOusin(PrintDevice& device, const IbarakiSinsatu::Box& b)
{
    SinsatuFloor floor;
    const float y = b.by + (b.m.hakusi() ? 2 : 3);
    for (int i = 1; i <= 7; ++i) {
        if (b.tiryo(i).text(TiryoLine::Bunrui) != QStringLiteral("往診"))
            continue;
        const QString content = b.tiryo(i).text(TiryoLine::Naiyo);
        if (content == QStringLiteral("同時診療")) {
            MojiFitProc(device, content,
                        {.size = 9, .font = MojiFont::Mincho, .x = b.bx + 77, .y = y, .align = PrintAlign::Right}, {});
            floor.lowerLeft(y, 9);
        } else {
            sinsatuOusinTrip(device, b, i, y, floor);
        }
        break;
    }
    return floor;
}

} // namespace

bool IbarakiSinsatu::Box::hasPlTest() const
{
    for (int i = 1; i <= 7; ++i) {
        if (tiryo(i).text(TiryoLine::Bunrui) == QStringLiteral("PLテスト結果"))
            return true;
    }
    return false;
}

float IbarakiSinsatu::boxEnd(int k)
{
    const float ends[] = {89, 118, 147, 176, 89, 118};
    return IbarakiSheet::Y0 + ends[k];
}

const PrintRowTable<IbarakiSinsatu::Box>& IbarakiSinsatu::headRows()
{
    static const PrintRowTable<Box> table = sinsatuHeadRows();
    return table;
}

// The boxes of the page's exams (up to the twentieth), four down the left and two at the top of
// the right: each its heading, its course, its house call and its treatment rows below them.
void IbarakiSinsatu::print(PrintDevice& device, IbarakiSheet& m)
{
    const float bys[] = {60, 89, 118.5f, 147.5f, 60, 89};
    for (int k = 0; k < SindansyoIbarakiProc::SinsatuPerPage; ++k) {
        const int j = SindansyoIbarakiProc::SinsatuPerPage * m.page + k;
        if (j >= 20)
            break;
        const Box b{m, k, j, SindansyoEpisode::sinsatuRow(j), IbarakiSheet::X0 + (k < 4 ? 0 : 131),
                    IbarakiSheet::Y0 + bys[k]};
        PrintRowProc(device, headRows(), b, b.bx, b.by);
        sinsatuCourse(device, m, b);
        IbarakiTiryo::print(device, m, b, sinsatuOusin(device, b));
    }
}
