#include "core/records/SinryoIbaragiPrint.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/DrawnForm.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintRow.h"
#include "core/records/SinryoKirokuGroup.h"

namespace {
using MojiFont::MinchoFace;
constexpr int RowsPerHalf = 12;
constexpr int RowsPerSheet = 24;

// The frame as drawn (its design origin (15, 27) moved 3.5 mm left and 2 mm up) and the fixed
// texts at their design positions.
DrawnForm ledgerSheet(const SinryoPrintData& data)
{
    DrawnForm form;
    const auto caption = [&form](const QString& text, float size, PrintAlign align, float x, float y) {
        form.captions.append({text, MinchoFace, size, align, x, y});
    };
    caption(QStringLiteral("診療台帳"), 11, PrintAlign::Centre, 143.5f, 12);
    caption(QStringLiteral("獣医師     ") + data.doctorName, 9.5f, PrintAlign::Left, 233, 21);
    caption(data.kikanText(), 8.5f, PrintAlign::Left, 15, 22);
    for (const float half : {0.0f, 133.0f}) {
        caption(QStringLiteral("診療日"), 10, PrintAlign::Centre, 19 + half, 28);
        caption(QStringLiteral("個体（識別）番号"), 10, PrintAlign::Centre, 45 + half, 28);
        caption(QStringLiteral("種別"), 10, PrintAlign::Centre, 71 + half, 28);
        caption(QStringLiteral("治療に用いた動物用医薬品名等"), 10, PrintAlign::Centre, 111 + half, 28);
    }
    caption(QStringLiteral("診療種別：1 診察料　2 薬治料　3 文書料　4 検査料　5 注射料　6 処置料　7 指導料　8 手術料"
                           "　9 入院料　10 共済事故外診療"),
            9.5f, PrintAlign::Left, 15, 185);
    caption(QStringLiteral("(該当する種別の番号を記入)"), 8, PrintAlign::Left, 15, 189);

    form.lines = DrawnForm::box(11.5f, 25, 276.5f, 181, 5);
    form.lines.append({11.5f, 31, 276.5f, 31, 5});
    for (const float x : {27.5f, 63.5f, 79.5f})
        form.lines.append({x, 25, x, 181, 2});
    form.lines.append({144, 25, 144, 181, 5});
    form.lines.append({144.5f, 25, 144.5f, 181, 5});
    for (const float x : {160.5f, 196.5f, 212.5f})
        form.lines.append({x, 25, x, 181, 2});
    for (int m = 1; m <= 11; ++m)
        form.lines.append({11.5f, 31 + 12.5f * float(m), 276.5f, 31 + 12.5f * float(m), 2});
    form.lines.append({225.5f, 23.5f, 270.5f, 23.5f, 3});
    return form;
}

// A line of a member's visit record, as a row of the table prints it.
struct IbaragiGyo
{
    const SinryoKirokuRecord* r;
    QStringList v;
};

// The treatment fills the width of its cell in type from 8.5 to 10.5 pt, wrapped inside the row's
// height where it needs.
MojiFit ibaragiTiryoFit(const MojiPen& pen)
{
    return MojiFit::drawnWrapped(pen, 60, 12, 8.5f);
}

// The values of a row of the half whose texts start from x0 and whose left rule is at rule, y the
// row's middle, in the drawn form's face moved by the print offsets. The date and the ear tag
// keep between the rules of their columns.
PrintRowTable<IbaragiGyo> ibaragiRows(float x0, float rule, const FormOffset& at)
{
    const MojiPen pen{MinchoFace, at};
    return {
        {.what = "診療日",
         .text = [](const IbaragiGyo& g) { return g.r->Manth + QStringLiteral("月") + g.r->Day + QStringLiteral("日"); },
         .x = x0 + 10, .size = 10.5f, .align = PrintAlign::Right,
         .fit = MojiFit::drawnBetween(pen, {rule + 0.3f, rule + 15.7f})},
        {.what = "個体（識別）番号", .text = [](const IbaragiGyo& g) { return g.r->MimiMeigou; }, .x = x0 + 21,
         .size = 10.5f, .fit = MojiFit::drawnBetween(pen, {rule + 16.3f, rule + 51.7f})},
        {.what = "種別", .text = [](const IbaragiGyo& g) { return g.v.at(0); }, .x = x0 + 57, .size = 10.5f,
         .align = PrintAlign::Centre, .fit = MojiFit::drawn(pen)},
        {.what = "治療に用いた動物用医薬品名等", .text = [](const IbaragiGyo& g) { return SinryoIbaragiPrint::tiryoText(g.v); },
         .x = x0 + 67, .size = 10.5f, .fit = ibaragiTiryoFit(pen)},
    };
}

float ibaragiRowY(int place)
{
    return 38.25f + 12.5f * float(place % RowsPerHalf);
}
} // namespace

QString SinryoIbaragiPrint::tiryoText(const QStringList& v)
{
    QString text = v.at(1);
    if (!v.at(2).isEmpty())
        text += QLatin1Char(':') + v.at(2);
    if (!v.at(3).isEmpty())
        text += QLatin1Char(':') + v.at(3);
    return text;
}

void SinryoIbaragiPrint::SinryoIbaragiPrintProc(PrintDevice& device, const SinryoPrintData& data)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    const DrawnForm sheet = ledgerSheet(data);
    const FormOffset offset{0, 0, data.offX, data.offY};
    const PrintRowTable<IbaragiGyo> halves[] = {ibaragiRows(15, 11.5f, offset), ibaragiRows(149, 144.5f, offset)};
    bool first = true;
    for (const SinryoSyukei::Member& member : data.members) {
        if (!first && !data.records.isEmpty())
            device.newPage();
        first = false;
        int j = 0;
        bool drawn = false;
        for (const qsizetype i : data.recordsOf(member)) {
            const SinryoKirokuRecord& r = data.records.at(i);
            if (!drawn)
                sheet.draw(device, offset);
            drawn = true;
            for (const QString& line : r.TiryoLines) {
                PrintRowProc(device, halves[j < RowsPerHalf ? 0 : 1], IbaragiGyo{&r, SinryoKirokuGroup::values(line)}, 0,
                             ibaragiRowY(j));
                if (++j == RowsPerSheet) {
                    device.newPage();
                    j = 0;
                    sheet.draw(device, offset);
                }
            }
        }
    }
}
