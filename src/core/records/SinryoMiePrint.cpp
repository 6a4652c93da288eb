#include "core/records/SinryoMiePrint.h"

#include "core/common/JikanText.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/DrawnForm.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintRow.h"
#include "core/records/SinryoKirokuGroup.h"

namespace {
using MojiFont::MinchoFace;
constexpr int RowsPerPage = 30;
constexpr float MiePitch = 8.63f;

// The ruling in layout coordinates; it is drawn 3.5 mm left and 2 mm up of them.
const DrawnForm& mieRules()
{
    static const DrawnForm form = [] {
        DrawnForm f;
        f.lines = DrawnForm::box(15, 18, 195, 283, 5);
        f.lines.append({15, 24, 195, 24, 5});
        for (const float x : {31.0f, 56.0f, 111.0f, 120.0f, 165.0f, 175.0f, 185.0f})
            f.lines.append({x, 18, x, 283, 2});
        for (int m = 1; m <= RowsPerPage; ++m)
            f.lines.append({15, 24 + MiePitch * float(m), 195, 24 + MiePitch * float(m), 2});
        return f;
    }();
    return form;
}

DrawnForm mieHeadings(const QString& member, const SinryoPrintData& data)
{
    DrawnForm f;
    const QList<std::pair<QString, float>> headings{
        {"診療日", 19},  {"個体(識別)番号", 40}, {"処置・薬品名等", 80}, {"数量", 112},
        {"病      名", 139.5f}, {"開始", 166.5f},     {"終了", 176.5f},         {"転帰", 186},
    };
    for (const auto& [text, x] : headings)
        f.captions.append({text, MinchoFace, 10, PrintAlign::Centre, x, 19});
    f.captions.append({member, MinchoFace, 12, PrintAlign::Left, 15, 13});
    f.captions.append({data.kikanText(), MinchoFace, 8.5f, PrintAlign::Right, 185, 13});
    return f;
}

// A line of a member's visit record, as a row of the table prints it.
struct MieGyo
{
    const SinryoKirokuRecord* r;
    QStringList v;
};

// The treatment and the disease fill the width of their cell in type from 8.5 to 10.5 pt, wrapped
// inside the row's height where they need.
MojiFit mieCellFit(const MojiPen& pen, float width)
{
    return MojiFit::drawnWrapped(pen, width, 8.3f, 8.5f);
}

// The values of a row, y its middle, in the drawn form's face moved by the print offsets. The
// date, the ear tag, the quantity and the times keep between the rules of their columns (drawn at
// 11.5, 27.5, 52.5, 107.5 to 116.5, and 161.5, 171.5, 181.5): a time from 10:00 on, ending at its
// place, put its "1" on the rule on its left.
PrintRowTable<MieGyo> mieRows(const FormOffset& at)
{
    const MojiPen pen{MinchoFace, at};
    return {
        {.what = "診療日",
         .text = [](const MieGyo& g) { return g.r->Manth + QStringLiteral("月") + g.r->Day + QStringLiteral("日"); },
         .x = 27, .size = 10.5f, .align = PrintAlign::Right, .fit = MojiFit::drawnBetween(pen, {11.8f, 27.2f})},
        {.what = "個体(識別)番号", .text = [](const MieGyo& g) { return g.r->MimiMeigou; }, .x = 30, .size = 10.5f,
         .fit = MojiFit::drawnBetween(pen, {27.8f, 52.2f})},
        {.what = "処置・薬品名等",
         .text = [](const MieGyo& g) { return g.v.at(2).isEmpty() ? g.v.at(1) : g.v.at(1) + QLatin1Char(':') + g.v.at(2); },
         .x = 54, .size = 10.5f, .fit = mieCellFit(pen, 53)},
        {.what = "数量", .text = [](const MieGyo& g) { return SinryoMiePrint::suryoText(g.v.at(3)); }, .x = 112,
         .size = 10.5f, .align = PrintAlign::Centre, .fit = MojiFit::drawnBetween(pen, {107.8f, 116.2f})},
        {.what = "病名", .text = [](const MieGyo& g) { return g.v.at(5); }, .x = 118, .size = 10.5f,
         .fit = mieCellFit(pen, 43)},
        {.what = "開始", .text = [](const MieGyo& g) { return JikanText::printed(g.v.at(7)); }, .x = 170, .size = 9,
         .align = PrintAlign::Right, .fit = MojiFit::drawnWhole(pen, {162, 171}).named("開始")},
        {.what = "終了", .text = [](const MieGyo& g) { return JikanText::printed(g.v.at(8)); }, .x = 180, .size = 9,
         .align = PrintAlign::Right, .fit = MojiFit::drawnWhole(pen, {172, 181}).named("終了")},
        {.what = "転帰", .text = [](const MieGyo& g) { return g.v.at(6); }, .x = 186.5f, .size = 9,
         .align = PrintAlign::Centre, .fit = MojiFit::drawn(pen)},
    };
}

float mieRowY(int row)
{
    return 18 + MiePitch / 2 + 4 + MiePitch * float(row);
}
} // namespace

QString SinryoMiePrint::suryoText(const QString& suryo)
{
    return suryo.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + suryo : suryo;
}

void SinryoMiePrint::SinryoMiePrintProc(PrintDevice& device, const SinryoPrintData& data)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    const FormOffset at{0, 0, data.offX, data.offY};
    const PrintRowTable<MieGyo> rows = mieRows(at);
    const FormOffset rulesAt{-3.5f, -2, data.offX, data.offY};
    bool first = true;
    for (const SinryoSyukei::Member& member : data.members) {
        if (!first && !data.records.isEmpty())
            device.newPage();
        first = false;
        const DrawnForm headings = mieHeadings(member.name, data);
        const auto frame = [&] {
            mieRules().draw(device, rulesAt);
            headings.draw(device, at);
        };
        int row = 0;
        bool framed = false;
        for (const qsizetype i : data.recordsOf(member)) {
            const SinryoKirokuRecord& r = data.records.at(i);
            if (!framed)
                frame();
            for (const QString& line : r.TiryoLines) {
                PrintRowProc(device, rows, MieGyo{&r, SinryoKirokuGroup::values(line)}, 0, mieRowY(row));
                framed = true;
                if (++row == RowsPerPage) {
                    device.newPage();
                    row = 0;
                    frame();
                }
            }
        }
    }
}
