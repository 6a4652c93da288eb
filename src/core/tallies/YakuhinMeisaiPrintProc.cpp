#include "core/tallies/YakuhinMeisaiPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/PrintRow.h"

namespace {

constexpr int MeisaiRowsPerPage = 24;
constexpr int MeisaiSize = 11;
constexpr int WrapLimit = 18;
constexpr float WrapPitch = 3;

struct Sen
{
    float x1, y1, x2, y2;
    int width;
    int count = 1;
    float dx = 0;
    float dy = 0;
};

// The page form: frame and heading rule, the 23 row rules and the three column rules.
const QList<Sen> FormLines = {
    {20, 50, 190, 50, 7},   {190, 50, 190, 252, 7}, {190, 252, 20, 252, 7}, {20, 252, 20, 50, 7},
    {20, 60, 190, 60, 7},   {20, 68, 190, 68, 4, 23, 0, 8}, {29, 50, 29, 252, 4}, {99, 50, 99, 252, 4},
    {169, 50, 169, 252, 4},
};

constexpr float MeisaiRowHeight = 8;

float rowY(int slot)
{
    return 64.0f + MeisaiRowHeight * float(slot);
}

// What the texts of a page print from: the title's boxes and the number of the page's first slot.
struct MeisaiPage
{
    ListPrintRule& rule;
    const YakuhinSyukei::Joken& boxes;
    int number;
};

// The list rule's alignment of a row's: centred by the text's bytes, from x, or ending at x.
int meisaiAlign(int align)
{
    return align == PrintAlign::Centre ? ListPrintRule::Centre
           : align == PrintAlign::Right ? ListPrintRule::End
                                        : ListPrintRule::Start;
}

// A text of the page; a row without a text is a heading and prints its name.
void meisaiMoji(PrintDevice&, const MeisaiPage& p, const PrintRow<MeisaiPage>& row, const QString& text, float x,
                float y)
{
    p.rule.text(row.text ? text : row.what, int(row.size), row.font, meisaiAlign(row.align), x, y);
}

// The row numbers, numbered on over the pages in every slot.
void meisaiNumbers(PrintDevice&, const MeisaiPage& p, const PrintRow<MeisaiPage>& row, const QString&, float x, float)
{
    for (int slot = 0; slot < MeisaiRowsPerPage; ++slot)
        p.rule.text(QString::number(p.number + slot), int(row.size), row.font, meisaiAlign(row.align), x, rowY(slot));
}

const PrintRowTable<MeisaiPage>& meisaiPageRows()
{
    static const PrintRowTable<MeisaiPage> table = {
        {.what = "No", .x = 24.5f, .y = 55, .size = MeisaiSize, .align = PrintAlign::Centre, .draw = meisaiMoji},
        {.what = "薬品名", .x = 65, .y = 55, .size = MeisaiSize, .align = PrintAlign::Centre, .draw = meisaiMoji},
        {.what = "規格・適用", .x = 135, .y = 55, .size = MeisaiSize, .align = PrintAlign::Centre, .draw = meisaiMoji},
        {.what = "数量", .x = 180, .y = 55, .size = MeisaiSize, .align = PrintAlign::Centre, .draw = meisaiMoji},
        {.what = "番号", .x = 24.5f, .size = MeisaiSize, .align = PrintAlign::Centre, .draw = meisaiNumbers},
        {.what = "表題",
         .text =
             [](const MeisaiPage& p) {
                 return QStringLiteral("令和 ") + p.boxes.nen + QStringLiteral(" 年 ") + p.boxes.fromTuki
                        + QStringLiteral(" 月～ ") + p.boxes.toTuki + QStringLiteral(" 月までの薬品使用明細");
             },
         .x = 60, .y = 43, .size = MeisaiSize, .draw = meisaiMoji},
    };
    return table;
}

// The form of a page; number is the row number of its first slot.
void printForm(ListPrintRule& rule, const YakuhinSyukei::Joken& boxes, int number)
{
    for (const Sen& s : FormLines) {
        for (int k = 0; k < s.count; ++k)
            rule.line(s.x1 + s.dx * float(k), s.y1 + s.dy * float(k), s.x2 + s.dx * float(k), s.y2 + s.dy * float(k),
                      s.width);
    }
    PrintRowProc(rule.device(), meisaiPageRows(), MeisaiPage{rule, boxes, number});
}

// What a tally row's texts print from: the row and the middle of its slot.
struct MeisaiGyo
{
    ListPrintRule& rule;
    const YakuhinSyukei::Row& row;
    float y;
};

// A text of a tally row kept inside its cell between the column rules (its box) and the row's
// rules, wrapped at its characters a line where it is long.
void meisaiCell(PrintDevice&, const MeisaiGyo& g, const PrintRow<MeisaiGyo>& row, const QString& text, float x, float y)
{
    const float top = g.y - MeisaiRowHeight / 2;
    const float bottom = g.y + MeisaiRowHeight / 2;
    g.rule.wrappedIn(text, int(row.size), row.font, meisaiAlign(row.align), x, row.fit.chars, y, row.fit.pitch,
                     {row.fit.box.left, top, row.fit.box.right, bottom});
}

const PrintRowTable<MeisaiGyo>& meisaiRows()
{
    static const PrintRowTable<MeisaiGyo> table = {
        {.what = "薬品名", .text = [](const MeisaiGyo& g) { return g.row.name; }, .x = 32, .size = MeisaiSize,
         .fit = {.box = {29, 99}, .chars = WrapLimit, .pitch = WrapPitch}, .draw = meisaiCell},
        {.what = "規格・適用", .text = [](const MeisaiGyo& g) { return g.row.kikaku; }, .x = 104, .size = MeisaiSize,
         .fit = {.box = {99, 169}, .chars = WrapLimit, .pitch = WrapPitch}, .draw = meisaiCell},
        {.what = "数量", .text = [](const MeisaiGyo& g) { return g.row.suryo; }, .x = 185, .size = MeisaiSize,
         .align = PrintAlign::Right, .fit = {.box = {169, 190}, .chars = WrapLimit, .pitch = WrapPitch},
         .draw = meisaiCell},
    };
    return table;
}

} // namespace

bool YakuhinMeisaiPrintProc(PrintDevice& device, const QList<YakuhinSyukei::Row>& rows,
                            const YakuhinSyukei::Joken& boxes, float twipPerMm, QString* errorText)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    ListPrintRule rule(device, ListPrintRule::TextY::Middle, 0, 0, twipPerMm);
    printForm(rule, boxes, 1);
    for (int i = 0; i < rows.size(); ++i) {
        const int slot = i % MeisaiRowsPerPage;
        if (i > 0 && slot == 0) {
            device.newPage();
            printForm(rule, boxes, i + 1);
        }
        const float y = rowY(slot);
        PrintRowProc(device, meisaiRows(), MeisaiGyo{rule, rows.at(i), y}, 0, y);
    }
    return device.endDoc(errorText);
}
