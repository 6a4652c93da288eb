#include "core/print/tottori_miyazaki/TottoriLastRows.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/ValueReader.h"
#include "core/print/tottori_miyazaki/TottoriSheet.h"

#include <cmath>

namespace {

using PrintAlign::Right;

// The document fee's mark: a small choice circle (radius 2 mm) about (68, FeeMarkY).
constexpr float FeeMarkY = 245.5f;
constexpr float FeeMarkRadius = 2;

// The columns of the totals: each total ends at its point and keeps a millimetre from the one
// before it; a long one is set smaller, or left out whole (seven-digit sums ran into each other).
constexpr MojiBox TotalYakka{115, 145};
constexpr MojiBox TotalB{146, 161};
constexpr MojiBox TotalA{162, 178};

template <QString KarteData3Record::*Field>
QString tottoriTotal(const TottoriSheet& t)
{
    return KingakuFormatProc(t.e.data3().*Field);
}

} // namespace

// The document fee and the totals of the last page.
const TottoriRows& TottoriLastRows::rows()
{
    static const TottoriRows table = {
        {.what = "document fee, B points", .text = [](const TottoriSheet& t) { return t.bunsyoB; }, .x = 161,
         .y = 246.5f, .size = 9, .align = Right},
        {.what = "document fee, A points", .text = [](const TottoriSheet& t) { return t.bunsyoA; }, .x = 177,
         .y = 246.5f, .size = 9, .align = Right},
        {.what = "document fee mark", .x = 68, .y = FeeMarkY, .size = 9,
         .when = [](const TottoriSheet& t) { return !t.bunsyoB.isEmpty(); }, .draw = PrintRowCircle<TottoriSheet>},
        {.what = "drug-price total", .text = tottoriTotal<&KarteData3Record::YakkaGoukei>, .x = 145, .y = 255,
         .align = Right, .fit = MojiFit::between(TotalYakka)},
        {.what = "B points", .text = tottoriTotal<&KarteData3Record::BGoukei>, .x = 161, .y = 255, .align = Right,
         .fit = MojiFit::between(TotalB)},
        {.what = "A points", .text = tottoriTotal<&KarteData3Record::AGoukei>, .x = 178, .y = 255, .align = Right,
         .fit = MojiFit::between(TotalA)},
        {.what = "B total", .text = tottoriTotal<&KarteData3Record::BTotal>, .x = 161, .y = 264, .align = Right,
         .fit = MojiFit::between(TotalB)},
        {.what = "A total", .text = tottoriTotal<&KarteData3Record::ATotal>, .x = 178, .y = 264, .align = Right,
         .fit = MojiFit::between(TotalA)},
        {.what = "B fee", .text = [](const TottoriSheet& t) { return t.e.data3().Ryoukin; }, .x = 148, .y = 275,
         .align = Right, .fit = MojiFit::between({TotalYakka.left, 148})},
        {.what = "A fee",
         .text = [](const TottoriSheet& t) {
             const double yen = ValueReader::leadingNumber(t.e.data3().ATotal) * 10;
             return KingakuFormatProc(QString::number(std::llround(yen)));
         },
         .x = 175, .y = 275, .align = Right, .fit = MojiFit::between({149, 175})},
    };
    return table;
}

float TottoriLastRows::feeMarkTop()
{
    return TottoriSheet::Y0 + FeeMarkY - FeeMarkRadius;
}
