#include "core/attorney/IninjyoFormRun.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

namespace {
using MojiFont::MinchoFace;

void printFarmer(PrintDevice& device, const IninjyoPrintData& data, const IninjyoFormLayout& layout,
                 const IninjyoFarmer& farmer, IninjyoPrintNotes& notes)
{
    IninjyoFormLayout::Page page{&data, 1, farmer.rows.size() > IninjyoFormRun::RowsPerPage, layout.shift};
    layout.header(device, page);
    qint64 total = 0;
    for (const QStringList& row : farmer.rows)
        total += IninjyoFee(row.value(IninjyoList::HiCol));
    // The total ends at its point by its measured width, where the form's box ends (its width
    // counted from its bytes left a long total running past it).
    ListPrintRule rule(device, ListPrintRule::TextY::Bottom, data.offX, data.offY - layout.shift);
    const QString text = IninjyoKingaku(total);
    rule.text(text, layout.totalSize, MojiFont::Mincho, PrintAlign::Left,
              layout.totalX - rule.widthMm(text, layout.totalSize, MojiFont::MinchoFace), layout.totalY);
    int onPage = 0;
    for (const QStringList& row : farmer.rows) {
        const QList<int> cells{IninjyoList::KotaiCol, IninjyoList::ByoCol,  IninjyoList::SyosinCol, IninjyoList::SyusinCol,
                               IninjyoList::TenkiCol, IninjyoList::HiCol,  IninjyoList::KyosaiCol};
        const bool any = std::any_of(cells.begin(), cells.end(), [&row](int c) { return !row.value(c).isEmpty(); });
        if (layout.needsKotai && row.value(IninjyoList::KotaiCol).isEmpty()) {
            notes.noId.append(IninjyoPrintNotes::rowText(row));
            continue;
        }
        if (!any)
            continue;
        if (onPage == IninjyoFormRun::RowsPerPage) {
            device.newPage();
            ++page.number;
            onPage = 0;
            layout.header(device, page);
        }
        layout.row(device, page, row, layout.firstRowY + layout.pitch * float(onPage));
        ++onPage;
    }
}
} // namespace

void IninjyoFormRun::datePrint(PrintDevice& device, const QString& date, const float (&x)[3], float y, float offX,
                               float offY)
{
    if (!date.contains(QLatin1Char('.')))
        return;
    const QStringList p = date.split(QLatin1Char('.'));
    const MojiFit fit = MojiFit::drawn(MojiPen{MinchoFace, FormOffset{0, 0, offX, offY}});
    for (int i = 0; i < 3; ++i)
        MojiFitProc(device, p.value(i),
                    {.size = 10, .font = MojiFont::Mincho, .x = x[i], .y = y, .align = PrintAlign::Centre}, fit);
}

void IninjyoFormRun::kotaiPrint(PrintDevice& device, const QString& face, float size, const QString& number, float x,
                                float y, float left, float right, const FormOffset& at)
{
    const MojiMeasure measure = MojiMeasure::width(MojiPen{face});
    if (MojiMeasureProc(device, number,
                        {.size = MojiFitMinSize, .font = MojiFont::Mincho, .x = x, .y = y, .align = PrintAlign::Centre},
                        measure).width
        > right - left) {
        device.cut(QStringLiteral("個体番号") + PrintDevice::cutName(number));
        return;
    }
    MojiFitProc(device, number,
                {.size = size, .font = MojiFont::Mincho, .x = x, .y = y, .align = PrintAlign::Centre},
                MojiFit::drawnBetween(MojiPen{face, at}, {left, right}));
}

MojiPen IninjyoFormRun::formPen(const IninjyoPrintData& data, float shift)
{
    return {MinchoFace, FormOffset{0, 0, data.offX, data.offY - shift}};
}

MojiFit IninjyoFormRun::pen(const IninjyoPrintData& data, float shift, float left, float right)
{
    const MojiPen pen = formPen(data, shift);
    return right > left ? MojiFit::drawnBetween(pen, {left, right}) : MojiFit::drawn(pen);
}

MojiFit IninjyoFormRun::penLines(const IninjyoPrintData& data, float width, float height, float minSize, float shift)
{
    return MojiFit::drawnWrapped(formPen(data, shift), width, height, minSize, MojiStack::AboutPoint);
}

void IninjyoFormRun::penRow(PrintDevice& device, const IninjyoFormLayout::Page& page,
                            const PrintRow<IninjyoFormLayout::Page>& row, const QString& text, float x, float y)
{
    MojiFitProc(device, text, row.at(x, y), page.pen());
}

MojiFit IninjyoFormLayout::Page::pen() const
{
    return IninjyoFormRun::pen(*data, shift);
}

void IninjyoFormRun::run(PrintDevice& device, const IninjyoPrintData& data, const IninjyoFormLayout& layout,
                         IninjyoPrintNotes& notes)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    eachFarmer(device, data, notes,
               [&](const IninjyoFarmer& farmer) { printFarmer(device, data, layout, farmer, notes); });
}

void IninjyoFormRun::eachFarmer(PrintDevice& device, const IninjyoPrintData& data, IninjyoPrintNotes& notes,
                                const std::function<void(const IninjyoFarmer&)>& print)
{
    bool printed = false;
    for (const IninjyoFarmer& farmer : data.farmers) {
        if (farmer.name.isEmpty()) {
            for (const QStringList& row : farmer.rows)
                notes.noName.append(IninjyoPrintNotes::rowText(row));
            continue;
        }
        if (farmer.rows.isEmpty())
            continue;
        if (printed)
            device.newPage();
        printed = true;
        print(farmer);
    }
}
