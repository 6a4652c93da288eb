#include "core/attorney/IninjyoKagosimaPrint.h"

#include "core/attorney/IninjyoFormRun.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/IninjyoRuledRow.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

namespace {
using R = ListPrintRule;
using MojiFont::MinchoFace;
constexpr int KagosimaRowsPerPage = 10;
// The right rule of the breakdown table, and where the captions of the address and the name
// start.
constexpr float TableRight = 191;
constexpr float CaptionX = 113;
// The animal's column from its value's x to its right rule, where that rule lands (the list
// rule draws it 3.5 mm left of its x, the rows print at theirs).
constexpr float IdX = 49;
constexpr float IdWidth = 74 - 3.5f - IdX - R::Margin;
// The fee's column between its rules at 152 and 177, where they land: a fee of eight digits ran
// across the rule on its left; a long one prints smaller, or is left out whole.
constexpr float HiLeft = 152 - 3.5f + R::Margin;
constexpr float HiRight = 177 - 3.5f - R::Margin;
// The caption of the total, whose blank between "金" and "円" the total fills.
constexpr const char* KagosimaTotalCaption = "1　診療費総額　 金　　　　　　　       　円";
constexpr float KagosimaTotalCaptionX = 35;

// What the sheet of one farmer prints from: the rule it is drawn by, the print's data, the farmer
// and the farmer's address.
struct KagosimaSheet
{
    R& rule;
    const IninjyoPrintData& d;
    const IninjyoFarmer& farmer;
    const QString& address;
};

// The form's own texts, in its order, then the date and the veterinarian's mandate.
const PrintRowTable<KagosimaSheet>& kagosimaFormRows()
{
    using S = KagosimaSheet;
    using PrintAlign::Centre;
    using PrintAlign::Left;
    static const PrintRowTable<S> table =
        IninjyoHeadRows<S>(11, 145,
                           {{"No", 23.5f}, {"種類", 38.5f}, {"耳標又は名号", 61.5f}, {"病傷名", 93}, {"初診年月日", 122},
                            {"終診年月日", 142}, {"診療費（円）", 167}, {"備 考", 183}})
        + PrintRowTable<S>{
        IninjyoCaptionRow<S>("家 畜 共 済 病 傷 事 故 共 済 金 代 理 受 領 委 任 状", 14, Centre, 120, 27),
        IninjyoCaptionRow<S>("zu農業共済組合長 殿", 12, Left, 31, 50),
        IninjyoCaptionRow<S>("住　所", 11, Left, CaptionX, 62),
        IninjyoCaptionRow<S>("氏　名", 11, Left, CaptionX, 69),
        IninjyoCaptionRow<S>("私は、家畜共済加入家畜の病傷事故に係る共済金の受領を本組合指定獣医師", 12, Left, 35, 80),
        IninjyoCaptionRow<S>("尚、当該病傷事故に係る診療費総額及びその内訳は次のとおりです。", 12, Left, 35, 98),
        IninjyoCaptionRow<S>("記", 12, Left, 107, 110),
        IninjyoCaptionRow<S>(KagosimaTotalCaption, 12, Left, KagosimaTotalCaptionX, 125),
        IninjyoCaptionRow<S>("2　内    訳", 12, Left, 35, 133),
        {.what = "日付", .text = [](const S& s) { return IninjyoKagosimaPrint::dateLine(s.d.dateKioku); }, .x = 145,
         .y = 38, .size = 12, .draw = IninjyoRuledRow<S>},
        {.what = "獣医師", .text = [](const S& s) { return s.d.doctorName + QStringLiteral(" に委任します。"); }, .x = 35,
         .y = 89, .size = 12, .draw = IninjyoRuledRow<S>},
    };
    return table;
}

// The address and the name keep between their captions and the table's right rule: a long one
// prints smaller.
const PrintRowTable<KagosimaSheet>& kagosimaMemberRows()
{
    using S = KagosimaSheet;
    static const PrintRowTable<S> table = {
        {.what = "住所", .text = [](const S& s) { return s.address; }, .x = 128, .y = 62, .size = 12,
         .fit = MojiFit::between({CaptionX, TableRight}), .when = [](const S& s) { return s.d.insatu[0]; },
         .draw = IninjyoFittedRow<S>},
        {.what = "氏名", .text = [](const S& s) { return s.farmer.name; }, .x = 138, .y = 69, .size = 14,
         .fit = MojiFit::between({CaptionX, TableRight}), .when = [](const S& s) { return s.d.insatu[1]; },
         .draw = IninjyoFittedRow<S>},
    };
    return table;
}

void kagosimaFrame(R& rule, const IninjyoPrintData& d, const IninjyoFarmer& farmer, const QString& address, int page,
           bool paged)
{
    PrintDevice& device = rule.device();
    if (paged)
        MojiFitProc(device, QStringLiteral("No.%1").arg(page),
                    {.size = 12, .font = MojiFont::Mincho, .x = 175, .y = 42, .align = PrintAlign::Left},
                    IninjyoFormRun::pen(d));
    rule.line(19, 140, TableRight, 140, 7);
    rule.line(TableRight, 140, TableRight, 276);
    rule.line(TableRight, 276, 19, 276);
    rule.line(19, 276, 19, 140);
    rule.line(19, 146, TableRight, 146);
    device.setLineWidth(4);
    for (int r = 1; r <= 9; ++r)
        rule.line(19, 146 + 13.0f * float(r), TableRight, 146 + 13.0f * float(r));
    for (const float x : {28.0f, 49.0f, 74.0f, 112.0f, 132.0f, 152.0f, 177.0f})
        rule.line(x, 140, x, 276);
    rule.line(62, 127, 109, 127);
    const KagosimaSheet sheet{rule, d, farmer, address};
    PrintRowProc(device, kagosimaFormRows(), sheet);
    for (int n = 1; n <= KagosimaRowsPerPage; ++n)
        rule.text(QString::number(n), 12, MojiFont::Mincho, PrintAlign::Centre, 23.5f, 155.5f + 13.0f * float(n - 1));
    PrintRowProc(device, kagosimaMemberRows(), sheet);
}

// The animal of a row: its name wrapped in the cell, or, for a nameless animal, its ear tag on
// one line, whole or left out and named (an identifier split over two lines reads as two).
MojiFit kagosimaIdFit(const IninjyoPrintData& d, const QStringList& r)
{
    if (!r.value(IninjyoList::MeigouCol).isEmpty())
        return IninjyoFormRun::penLines(d, IdWidth, 10, 11);
    const MojiPen pen = IninjyoFormRun::formPen(d);
    return MojiFit::drawnWhole(pen, {IdX, IdX + IdWidth}).named(QStringLiteral("耳標"));
}

void printKagosimaRow(PrintDevice& device, const IninjyoPrintData& d, const QStringList& r, const QString& id, int slot)
{
    const float y = 151.5f + 13.0f * float(slot - 1);
    const MojiFit pen = IninjyoFormRun::pen(d);
    MojiFitProc(device, r.value(IninjyoList::KyosaiCol),
                {.size = 9.5f, .font = MojiFont::Mincho, .x = 29, .y = y, .align = PrintAlign::Left}, pen);
    MojiFitProc(device, id,
                {.size = 11, .font = MojiFont::Mincho, .x = IdX, .y = y, .align = PrintAlign::Left},
                kagosimaIdFit(d, r));
    MojiFitProc(device, r.value(IninjyoList::ByoCol),
                {.size = 10, .font = MojiFont::Mincho, .x = 72, .y = y, .align = PrintAlign::Left},
                IninjyoFormRun::penLines(d, 36, 11, 8));
    if (r.value(IninjyoList::SyosinCol).contains(QLatin1Char('.')))
        MojiFitProc(device, r.value(IninjyoList::SyosinCol),
                    {.size = 10, .font = MojiFont::Mincho, .x = 120, .y = y, .align = PrintAlign::Centre}, pen);
    if (r.value(IninjyoList::SyusinCol).contains(QLatin1Char('.')))
        MojiFitProc(device, r.value(IninjyoList::SyusinCol),
                    {.size = 10, .font = MojiFont::Mincho, .x = 138, .y = y, .align = PrintAlign::Centre}, pen);
    MojiFitProc(device, r.value(IninjyoList::HiCol),
                {.size = 11, .font = MojiFont::Mincho, .x = 167, .y = y, .align = PrintAlign::Right},
                IninjyoFormRun::pen(d, 0, HiLeft, HiRight));
}

void printKagosimaFarmer(PrintDevice& device, const IninjyoPrintData& d, const IninjyoFarmer& farmer, IninjyoPrintNotes& notes)
{
    R rule(device, R::TextY::Bottom, d.offX, d.offY);
    const QString address = d.address ? d.address(farmer.code) : QString();
    const bool paged = farmer.rows.size() > KagosimaRowsPerPage;
    int page = 1;
    int slot = 1;
    kagosimaFrame(rule, d, farmer, address, page, paged);
    qint64 total = 0;
    for (const QStringList& r : farmer.rows)
        total += IninjyoFee(r.value(IninjyoList::HiCol));
    const auto blank =
        rule.blankBefore(QString::fromUtf8(KagosimaTotalCaption), 12, MojiFont::Mincho, PrintAlign::Left, KagosimaTotalCaptionX,
                         QStringLiteral("円"));
    MojiFitProc(device, IninjyoKingaku(total),
                {.size = 15, .font = MojiFont::Mincho, .x = 95, .y = 125, .align = PrintAlign::Right},
                MojiFit::ruledBlank(rule, {blank->first + R::FieldGap, blank->second - R::FieldGap}).endingByBytes());
    for (const QStringList& r : farmer.rows) {
        const QString id = r.value(IninjyoList::MeigouCol).isEmpty() ? r.value(IninjyoList::MimiCol)
                                                                     : r.value(IninjyoList::MeigouCol);
        if (id.isEmpty()) {
            notes.noId.append(IninjyoPrintNotes::rowText(r));
            continue;
        }
        if (slot > KagosimaRowsPerPage) {
            device.newPage();
            slot = 1;
            kagosimaFrame(rule, d, farmer, address, ++page, paged);
        }
        printKagosimaRow(device, d, r, id, slot++);
    }
}
} // namespace

QString IninjyoKagosimaPrint::dateLine(const QString& kioku)
{
    if (!kioku.contains(QLatin1Char('.')))
        return QStringLiteral("令和　　　年　　　月　　　日");
    const QStringList p = kioku.split(QLatin1Char('.'));
    return QStringLiteral("令和　") + p.value(0) + QStringLiteral(" 年 ") + p.value(1) + QStringLiteral(" 月 ") + p.value(2)
           + QStringLiteral(" 日");
}

void IninjyoKagosimaPrint::IninjyoKagosimaPrintProc(PrintDevice& device, const IninjyoPrintData& data,
                                                    IninjyoPrintNotes& notes)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    IninjyoFormRun::eachFarmer(device, data, notes,
                               [&](const IninjyoFarmer& farmer) { printKagosimaFarmer(device, data, farmer, notes); });
}
