#include "core/tallies/SyukeiListPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/ListGyoPrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/tallies/PageLineProc.h"

namespace {
// A line of the list as the rows of its table print it.
struct SyukeiGyo
{
    ListGyoPrint& gyo;
    const QStringList& cells;
};
template <int Col>
QString syukeiCell(const SyukeiGyo& g)
{
    return g.cells.value(Col);
}

// Each column's text keeps a field's gap short of the next column's start (the list has no rules
// between its columns), the last the landscape sheet's right edge less a margin.
constexpr float SyukeiGap = ListPrintRule::FieldGap;
constexpr float ListLastRight = 287;
constexpr int ListSize = 9;
constexpr float ListPitch = 6;

const PrintRowTable<SyukeiGyo>& syukeiRows()
{
    using S = SyukeiGyo;
    static const PrintRowTable<S> table = {
        {.what = "番号", .text = syukeiCell<0>, .x = 10, .fit = MojiFit::between({10, 16 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "地区", .text = syukeiCell<1>, .x = 16, .fit = MojiFit::between({16, 36 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "氏名", .text = syukeiCell<2>, .x = 36, .fit = MojiFit::between({36, 61 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "農家番号", .text = syukeiCell<3>, .x = 61,
         .fit = MojiFit::wholeBetween({61, 76 - SyukeiGap}).named("農家番号"), .draw = ListGyoMoji<S>},
        {.what = "種類", .text = syukeiCell<4>, .x = 76, .fit = MojiFit::between({76, 91 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "名号", .text = syukeiCell<5>, .x = 91, .fit = MojiFit::between({91, 124 - SyukeiGap}), .draw = ListGyoMeigou<S>},
        {.what = "耳標番号", .text = syukeiCell<6>, .x = 124,
         .fit = MojiFit::wholeBetween({124, 142 - SyukeiGap}).named("耳標番号"), .draw = ListGyoMoji<S>},
        {.what = "病名", .text = syukeiCell<7>, .x = 142, .fit = MojiFit::between({142, 182 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "病名コード", .text = syukeiCell<8>, .x = 182, .fit = MojiFit::between({182, 197 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "初診", .text = syukeiCell<9>, .x = 197, .fit = MojiFit::between({197, 209 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "終診", .text = syukeiCell<10>, .x = 209, .fit = MojiFit::between({209, 221 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "転帰日", .text = syukeiCell<11>, .x = 221, .fit = MojiFit::between({221, 233 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "回数", .text = syukeiCell<12>, .x = 233, .fit = MojiFit::between({233, 239 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "転帰", .text = syukeiCell<13>, .x = 239, .fit = MojiFit::between({239, 249 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "薬価", .text = syukeiCell<14>, .x = 249, .fit = MojiFit::between({249, 263 - SyukeiGap}), .draw = ListGyoMoji<S>},
        {.what = "料金", .text = syukeiCell<15>, .x = 263, .fit = MojiFit::between({263, ListLastRight}), .draw = ListGyoMoji<S>},
    };
    return table;
}
} // namespace

void SyukeiListPrintProc::print(PrintDevice& device, const QList<QStringList>& rows)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    ListPrintRule rule(device, ListPrintRule::TextY::Bottom);
    ListGyoPrint gyo(rule, ListSize, MojiFont::Mincho, ListPitch);
    PageLineProc(device, rows.size(), LinesPerPage,
                 [&](qsizetype k, float y) { PrintRowProc(device, syukeiRows(), SyukeiGyo{gyo, rows.at(k)}, 0, y); });
}
