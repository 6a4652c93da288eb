#include "core/registers/KotaiItiranPrint.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/ListGyoPrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"


namespace {
using MojiFont::Gothic;
using MojiFont::Mincho;
constexpr int LineSize = 11;
constexpr float LinePitch = 6;

// Where the last column's text and the farmer must end: 205 mm on the sheet (texts stand 3.5 mm
// left of their x).
constexpr float LastRight = 205 + 3.5f;
constexpr float ItiranGap = ListPrintRule::FieldGap;

// An animal's line as the rows of its table print it.
struct ItiranGyo
{
    ListGyoPrint& gyo;
    const QStringList& cells;
};
template <int Col>
QString itiranCell(const ItiranGyo& g)
{
    return g.cells.value(Col);
}

// The grid's columns 0 to 8 from their x: each text keeps a field's gap short of the next column
// (smaller type, two lines, cut and named), the ear tag whole.
const PrintRowTable<ItiranGyo>& itiranRows()
{
    using I = ItiranGyo;
    static const PrintRowTable<I> table = {
        {.what = "番号", .text = itiranCell<0>, .x = 10, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<I, 16 - ItiranGap>},
        {.what = "畜種", .text = itiranCell<1>, .x = 16, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<I, 36 - ItiranGap>},
        {.what = "耳標番号", .text = itiranCell<2>, .x = 36,
         .fit = MojiFit::byRowDraw(), .draw = ListGyoWhole<I, 61 - ItiranGap>},
        {.what = "生年月日", .text = itiranCell<3>, .x = 61, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<I, 81 - ItiranGap>},
        {.what = "性別", .text = itiranCell<4>, .x = 81, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<I, 91 - ItiranGap>},
        {.what = "名号", .text = itiranCell<5>, .x = 91, .fit = MojiFit::byRowDraw(), .draw = ListGyoMeigou<I, 141 - ItiranGap>},
        {.what = "保険種類", .text = itiranCell<6>, .x = 141, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<I, 151 - ItiranGap>},
        {.what = "毛色", .text = itiranCell<7>, .x = 151, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<I, 166 - ItiranGap>},
        {.what = "特徴", .text = itiranCell<8>, .x = 166, .fit = MojiFit::byRowDraw(), .draw = ListGyoMoji<I, LastRight>},
    };
    return table;
}
// The farmer's line at 18 mm, 12 pt; when he does not fit it, his texts wrap in the band from
// the paper's top margin down to a gap above the first animal.
constexpr int FarmerSize = 12;
constexpr float FarmerY = 18;
constexpr float FarmerTop = 7;

float lineY(int k)
{
    return 25 + 6.0f * float(k);
}
} // namespace

void KotaiItiranPrint::KotaiItiranPrintProc(PrintDevice& device, const QString& nameHyoji,
                                            const QList<QStringList>& rows, double twipPerMm)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    ListPrintRule rule(device, ListPrintRule::TextY::Bottom, 0, 0, float(twipPerMm));
    ListGyoPrint gyo(rule, LineSize, Mincho, LinePitch);
    const float firstTop = lineY(1) - float(LineSize) * ListPrintRule::EmPerPoint;
    const float farmerX = itiranRows().first().x;
    const MojiBox farmer{farmerX - ListPrintRule::Margin, LastRight, FarmerTop, firstTop - ListGyoPrint::BandGap};
    MojiFitProc(device, nameHyoji,
                {.size = FarmerSize, .font = Gothic, .x = farmerX, .y = FarmerY, .align = PrintAlign::Left},
                MojiFit::ruledWrappedIn(rule, farmer, int(nameHyoji.size()), 0));
    int k = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (k == LinesPerPage) {
            device.newPage();
            k = 0;
        }
        ++k;
        PrintRowProc(device, itiranRows(), ItiranGyo{gyo, rows.at(i)}, 0, lineY(k));
    }
}
