#include "core/registers/KotaiItiranPrint.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/ListGyoPrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiPrintShift.h"


namespace {
using MojiFont::Gothic;
using MojiFont::Mincho;
constexpr int LineSize = 11;
constexpr float LinePitch = 6;

// The x of each printed grid column 0 to 8, in millimetres.
constexpr float ColumnX[] = {10, 16, 36, 61, 81, 91, 141, 151, 166};
enum KotaiItiranCol { MimiItiran = 2, MeigouItiran = 5 };
// Where the last column's text and the farmer must end: 205 mm on the sheet (texts stand 3.5 mm
// left of their x).
constexpr float LastRight = 205 + 3.5f;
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
    rule.wrappedIn(nameHyoji, FarmerSize, Gothic, ListPrintRule::Start, ColumnX[0], int(nameHyoji.size()), FarmerY, 0,
                   {ColumnX[0] - ListPrintRule::Margin, FarmerTop, LastRight, firstTop - ListGyoPrint::BandGap});
    int k = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (k == LinesPerPage) {
            device.newPage();
            k = 0;
        }
        ++k;
        // Each text keeps a field's gap short of the next column: smaller type, two lines, cut
        // and named; the ear tag whole.
        for (int c = 0; c < 9; ++c) {
            const QString text = rows.at(i).value(c);
            const float right = c < 8 ? ColumnX[c + 1] - ListPrintRule::FieldGap : LastRight;
            if (c == MimiItiran)
                gyo.whole(text, QStringLiteral("耳標番号"), ColumnX[c], lineY(k), right);
            else if (c == MeigouItiran)
                gyo.meigou(text, ColumnX[c], lineY(k), right);
            else
                gyo.text(text, ColumnX[c], lineY(k), right);
        }
    }
}
