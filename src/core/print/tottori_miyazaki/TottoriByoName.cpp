#include "core/print/tottori_miyazaki/TottoriByoName.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/tottori_miyazaki/TottoriGyoProc.h"
#include "core/print/tottori_miyazaki/TottoriSheet.h"

#include <algorithm>
#include <limits>

namespace {


// The history report's first line: the last disease name ends above its type.
constexpr float RinkokuTop = 94 - 9.0f / 6;

// The disease names (item 11), printed from (TottoriSheet::X0, 0): each wrapped at width 10, a longer name
// starting higher. Disease 1 keeps above the place of the next name printed below it, disease 2
// above the history report less a line of the floor's type for disease 3, in smaller type and
// closer lines where they need them. Disease 3 gives way to disease 2: it starts below disease 2's
// last line where that reaches its place (a disease of the chart is never left out for the one
// below it), and keeps above the history report in smaller type; what still does not fit is cut
// and named by the disease and its start (第3病名「…」). The sheet is held to name what was cut;
// the rows note where disease 2's lines ended.
struct TottoriByo
{
    TottoriSheet& t;
    float& byo2Bottom;
};

using TottoriByoNameRow = PrintRow<TottoriByo>;
using TottoriByoNameRows = PrintRowTable<TottoriByo>;

template <int D>
QString tottoriByoName(const TottoriByo& b)
{
    return D == 0 ? b.t.e.name().ByoName : D == 1 ? b.t.e.data1().ByoName2 : b.t.e.name().ByoName3;
}

template <int D, bool Long>
bool tottoriByoNamePrinted(const TottoriByo& b)
{
    const QString name = tottoriByoName<D>(b);
    return !name.isEmpty() && (name.size() > 10) == Long;
}

const TottoriByoNameRows& tottoriByoNameRows();

// Which disease a row prints (0 to 2), by the field it prints.
int tottoriByoOf(const TottoriByoNameRow& row)
{
    return row.text == tottoriByoName<0> ? 0 : row.text == tottoriByoName<1> ? 1 : 2;
}

// How low a name may reach: disease 1 above the next name's place, disease 2 above the history
// report less a line of the floor's type where disease 3 follows, disease 3 above the history
// report.
float tottoriByoNameBottom(const TottoriByo& b, const TottoriByoNameRow& row)
{
    if (tottoriByoOf(row) == 1)
        return tottoriByoName<2>(b).isEmpty() ? RinkokuTop : RinkokuTop - MojiSlot::apartPitch(MojiSlot::FloorSize);
    const TottoriByoNameRows& table = tottoriByoNameRows();
    for (qsizetype j = (&row - table.constData()) + 1; j < table.size() && tottoriByoOf(row) == 0; ++j) {
        if (table.at(j).printed(b))
            return table.at(j).y - row.size / 6;
    }
    return RinkokuTop;
}

const PrintDeparture TottoriByo3Lowered = {
    QStringLiteral("鳥取県 certificate, old and new form"), QStringLiteral("disease 3"),
    QStringLiteral("from 7, 83 (a name of two lines 82)"),
    QStringLiteral("below disease 2's last line where that reaches its place, smaller where it would reach the "
                   "history report"),
    QStringLiteral("disease 2's lines stand there; every disease of the chart is printed")};

void drawTottoriByoName(PrintDevice& device, const TottoriByo& b, const TottoriByoNameRow& row, const QString& name, float x,
                        float y)
{
    constexpr float Pitch = 2.7f;
    const bool byo2 = tottoriByoOf(row) == 1;
    // Disease 3's type top stands LineGap below disease 2's last line (MojiPrintProc puts the top
    // a sixth of the size above y).
    if (tottoriByoOf(row) == 2)
        y = std::max(y, b.byo2Bottom + MojiSlot::LineGap + row.size / 6);
    const bool whole = MojiSlotFitProc(device, tottoriByoNameBottom(b, row), MojiSlot::minScale(row.size, Pitch),
                                         [&](MojiSlot& slot) {
        TottoriGyoProc::wrapInto(slot, name, row.size, x, y, slot.chars(10), slot.pitch(Pitch),
                                 TottoriGyoProc::Apart::Glyphs);
        if (byo2)
            b.byo2Bottom = slot.bottom();
    });
    // The entry's subject names one disease of the chart: the cut names its disease and its start.
    if (!whole)
        b.t.shortened.append(row.what + PrintDevice::cutName(name));
}

const TottoriByoNameRows& tottoriByoNameRows()
{
    static const TottoriByoNameRows table = {
        {.what = "第1病名", .text = tottoriByoName<0>, .x = 7, .y = 68.5f, .size = 8.5f,
         .fit = MojiFit::byRowDraw(), .when = tottoriByoNamePrinted<0, false>, .draw = drawTottoriByoName},
        {.what = "第1病名", .text = tottoriByoName<0>, .x = 7, .y = 66, .size = 8.5f,
         .fit = MojiFit::byRowDraw(), .when = tottoriByoNamePrinted<0, true>, .draw = drawTottoriByoName},
        {.what = "第2病名", .text = tottoriByoName<1>, .x = 7, .y = 79.5f, .size = 8.5f,
         .fit = MojiFit::byRowDraw(), .when = tottoriByoNamePrinted<1, false>, .draw = drawTottoriByoName},
        {.what = "第2病名", .text = tottoriByoName<1>, .x = 7, .y = 76.5f, .size = 8.5f,
         .fit = MojiFit::byRowDraw(), .when = tottoriByoNamePrinted<1, true>, .draw = drawTottoriByoName},
        {.what = "第3病名", .text = tottoriByoName<2>, .x = 7, .y = 83, .size = 8.5f,
         .fit = MojiFit::byRowDraw(), .when = tottoriByoNamePrinted<2, false>, .draw = drawTottoriByoName},
        {.what = "第3病名", .text = tottoriByoName<2>, .x = 7, .y = 82, .size = 8.5f,
         .fit = MojiFit::byRowDraw(), .when = tottoriByoNamePrinted<2, true>, .draw = drawTottoriByoName},
    };
    return table;
}

} // namespace

void TottoriByoName::print(PrintDevice& device, TottoriSheet& sheet)
{
    float byo2Bottom = -std::numeric_limits<float>::infinity();
    PrintRowProc(device, tottoriByoNameRows(), TottoriByo{sheet, byo2Bottom}, TottoriSheet::X0, 0);
}

PrintDeparture TottoriByoName::departure()
{
    return TottoriByo3Lowered;
}
