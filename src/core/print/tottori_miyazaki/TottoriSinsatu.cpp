#include "core/print/tottori_miyazaki/TottoriSinsatu.h"

#include "core/common/PrintDevice.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"
#include "core/print/tottori_miyazaki/TottoriGyoProc.h"
#include "core/print/tottori_miyazaki/TottoriTiryo.h"

#include <QStringList>

namespace {

using PrintAlign::Left;
using PrintAlign::Right;

using MojiFont::Mincho;

using TottoriSlot = TottoriSinsatu::Slot;

const float SlotBase[] = {112, 151, 175, 199, 223};

// The lowest a slot's course text and treatment lines reach: the next slot's first items (its
// times and house call 2 mm below its top), or in the last slot the document fee.
const float SlotBottom[] = {151 + 0.7f, 175 + 0.7f, 199 + 0.7f, 223 + 0.7f, TottoriSheet::Y0 + 246.5f - 1.6f};

using TottoriSlotRows = PrintRowTable<TottoriSlot>;

template <int Part>
QString tottoriSlotDatePart(const TottoriSlot& s)
{
    return SindansyoText::dateParts(s.sinsatu().SinsatuDate).value(Part);
}

bool tottoriSlotDated(const TottoriSlot& s)
{
    return s.sinsatu().SinsatuDate.contains(QLatin1Char('.'));
}

// The examination's month at the slot's top and its day in the date column, from (TottoriSheet::X0, base); the
// first slot is the taller box.
template <bool First>
const TottoriSlotRows& tottoriSlotDateRows()
{
    static const TottoriSlotRows table = {
        {.what = "examination month", .text = tottoriSlotDatePart<1>, .x = 0, .y = 3, .size = 9, .when = tottoriSlotDated},
        {.what = "examination day", .text = tottoriSlotDatePart<2>, .x = 2, .y = First ? 36.0f : 20.0f, .size = 9,
         .when = tottoriSlotDated},
    };
    return table;
}

// Temperature, pulse and respiration, each kept a millimetre short of the next one's place (the
// respiration short of the picture's column), in smaller type when it is longer: a three-digit
// pulse ran into the respiration ("P.104R.36"). A value cut to fit is named.
void printTottoriVitals(PrintDevice& device, const TottoriSlot& s)
{
    const QStringList texts = SindansyoText::vitalTexts(s.sinsatu().Tpr);
    const float xs[] = {12, 24, 34, 47};
    const char16_t* names[] = {u"体温", u"脈拍", u"呼吸数"};
    for (int i = 0; i < 3; ++i) {
        if (!MojiFitProc(device, texts.at(i),
                         {.size = 10, .font = Mincho, .x = TottoriSheet::X0 + xs[i], .y = s.base + 2.5f, .align = Left},
                         MojiFit::line(xs[i + 1] - xs[i] - 1)))
            s.cut(QString::fromUtf16(names[i]));
    }
}

// The course text, kept inside its slot in smaller type and closer lines when it is long.
void printKeika(PrintDevice& device, const TottoriSlot& s)
{
    const QString text = SindansyoText::keikaText(s.t.e, s.row);
    float size = 10, pitch = 3.5f;
    int width = 15;
    if (ValueReader::leadingNumber(s.sinsatu().PictNb) > 0)
        size = 9, pitch = 3.2f, width = 13;
    else if (s.t.e.plTested(s.row))
        size = 9, pitch = 3.0f, width = 13;
    const bool whole = MojiSlotFitProc(device, s.bottom, MojiSlot::minScale(size, pitch), [&](MojiSlot& slot) {
        TottoriGyoProc::wrapInto(slot, text, size, TottoriSheet::X0 + 11, s.base + 6, slot.chars(width), slot.pitch(pitch),
                                 TottoriGyoProc::Apart::Type);
    });
    if (!whole)
        s.cut(QStringLiteral("経過"));
}

// A treatment line of a slot.
struct TottoriSlotLine
{
    const TottoriSlot& s;
    int k;

    QString cell(int column) const { return s.tiryo(k).text(column); }
    bool distance() const { return s.tiryo(k).kyoriOusin(); }
};

// A house-call line, from (TottoriSheet::X0, base): "同時診療" as it stands, or the distance and its points.
template <bool First>
const PrintRowTable<TottoriSlotLine>& tottoriOusinRows()
{
    using Line = TottoriSlotLine;
    constexpr float y = First ? 4.0f : 2.5f;
    constexpr float pointsY = First ? 6.5f : 2.5f;
    static const PrintRowTable<Line> table = {
        {.what = "same-day house call", .text = [](const Line& l) { return l.cell(TiryoLine::Naiyo); }, .x = 74, .y = y,
         .size = 8,
         .when = [](const Line& l) { return l.s.tiryo(l.k).dojiSinryo(); }},
        {.what = "house-call distance",
         .text = [](const Line& l) { return l.cell(TiryoLine::Naiyo).split(QLatin1Char('k')).at(0); },
         .x = 77, .y = y, .size = 8.8f, .when = [](const Line& l) { return l.distance(); }},
        {.what = "house-call B points", .text = [](const Line& l) { return l.cell(TiryoLine::BTen); }, .x = 161,
         .y = pointsY,
         .size = 8.8f, .align = Right, .when = [](const Line& l) { return l.distance(); }},
        {.what = "house-call A points", .text = [](const Line& l) { return l.cell(TiryoLine::ATen); }, .x = 177,
         .y = pointsY,
         .size = 8.8f, .align = Right, .when = [](const Line& l) { return l.distance(); }},
    };
    return table;
}

// House calls: "同時診療" lines, then the first line with a distance and its points.
void printTottoriOusin(PrintDevice& device, const TottoriSlot& s)
{
    for (int k = 1; k <= 7; ++k) {
        if (s.tiryo(k).text(TiryoLine::Bunrui) != QStringLiteral("往診"))
            continue;
        const TottoriSlotLine line{s, k};
        PrintRowProc(device, s.first ? tottoriOusinRows<true>() : tottoriOusinRows<false>(), line, TottoriSheet::X0,
                     s.base);
        if (line.distance())
            return;
    }
}

// The times' column on the examination's top line.
constexpr float TimesX = 117;

// Whether the first line of the first listed treatment line's text, as it prints, runs on under
// the times' column: past the first slot that line stands close enough under the end time to
// touch it.
bool runsUnderTimes(PrintDevice& device, const TottoriSlot& s)
{
    const QList<int> listed = TottoriTiryo::listed(s);
    if (listed.isEmpty())
        return false;
    // The line as a slot at its full scale sets it out; nothing is added to the slot.
    QString line;
    MojiSlotFitProc(device, 0, 1, [&](MojiSlot& slot) { line = TottoriTiryo::firstLine(slot, s, listed.first()); });
    const float width = MojiMeasureProc(device, line,
                                        {.size = 8.8f, .font = Mincho, .x = 0, .y = 0, .align = Left},
                                        MojiMeasure::width()).width;
    return TottoriSheet::X0 + 75 + width > TottoriSheet::X0 + TimesX;
}

// The start time over the end time. Past the first slot, where the first treatment line's text
// runs on under them, the pair stands 0.5 mm higher than at base + 2 and base + 4.5, so that the
// end time keeps white above that line at base + 7 ("20:45" stood on it).
const PrintDeparture TottoriTimesRaised = {
    QStringLiteral("鳥取県 certificate, old and new form"),
    QStringLiteral("start and end time of an examination past the first"),
    QStringLiteral("x 117 from the slot, base + 2 and base + 4.5"),
    QStringLiteral("0.5 mm higher, only where the first treatment line runs on under them"),
    QStringLiteral("the end time stood on that line's text")};

// The start time ("h:mm～") over the end time, from (TottoriSheet::X0, base), raised as above.
template <bool First>
const TottoriSlotRows& tottoriTimeRows()
{
    static const TottoriSlotRows table = {
        {.what = "start time",
         .text = [](const TottoriSlot& s) {
             const QString start = SindansyoTottoriProc::jikanText(s.sinsatu().StartTime);
             return start.isEmpty() ? start : start + QStringLiteral("～");
         },
         .x = TimesX, .y = First ? 3.5f : 2.0f, .size = 8.5f},
        {.what = "end time",
         .text = [](const TottoriSlot& s) { return SindansyoTottoriProc::jikanText(s.sinsatu().EndTime); },
         .x = TimesX, .y = First ? 6.0f : 4.5f, .size = 8.5f},
    };
    return table;
}

void printTimes(PrintDevice& device, const TottoriSlot& s)
{
    const float raise = !s.first && runsUnderTimes(device, s) ? 0.5f : 0;
    PrintRowProc(device, s.first ? tottoriTimeRows<true>() : tottoriTimeRows<false>(), s, TottoriSheet::X0,
                 s.base - raise);
}

void printPlAndPicture(PrintDevice& device, const TottoriSlot& s)
{
    for (int k = 1; k <= 7; ++k) {
        if (s.tiryo(k).text(TiryoLine::Bunrui) != QStringLiteral("PLテスト結果"))
            continue;
        float x = TottoriSheet::X0 + 53;
        float y = s.at(28.5f, 13.5f);
        MarkPrintProc(device, s.tiryo(k).text(TiryoLine::Naiyo), x, y);
    }
    float y = s.at(20, 5);
    const int picture = ValueReader::leadingInt(s.sinsatu().PictNb.section(QLatin1Char(':'), 0, 0));
    PictPrintProc(device, picture, TottoriSheet::X0 + 49, y);
}

} // namespace

void TottoriSinsatu::print(PrintDevice& device, TottoriSheet& t)
{
    for (int slot = 0; slot < SindansyoTottoriProc::SinsatuPerPage; ++slot) {
        const TottoriSlot s{t, SindansyoEpisode::sinsatuRow(SindansyoTottoriProc::SinsatuPerPage * t.page + slot),
                     SlotBase[slot], slot == 0, SlotBottom[slot]};
        PrintRowProc(device, s.first ? tottoriSlotDateRows<true>() : tottoriSlotDateRows<false>(), s, TottoriSheet::X0,
                     s.base);
        printTottoriVitals(device, s);
        printKeika(device, s);
        printTimes(device, s);
        printTottoriOusin(device, s);
        TottoriTiryo::print(device, s);
        printPlAndPicture(device, s);
    }
}

void TottoriSinsatu::Slot::cut(const QString& what) const
{
    t.shortened.append(QStringLiteral("第%1回（%2）の%3").arg(sinsatu().SinsatuBango, sinsatu().SinsatuDate, what));
}

PrintDeparture TottoriSinsatu::departure()
{
    return TottoriTimesRaised;
}
