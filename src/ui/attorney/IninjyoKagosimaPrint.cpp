/*
 * Draws the Kagosima form complete on blank A4, with its rules, wording and values, one farmer
 * after another. For each farmer, kagosimaFrame lays out the page, the fee total goes into the
 * blank of its caption, and the rows follow ten to a page, with a new frame whenever the page is
 * full. The positions are in millimetres and depend on each other: the table's rules, the row
 * numbers and the row values all use the same 13 mm step. Rows without an identifying mark are not
 * printed but collected in the notes for the closing message.
 */
#include "ui/attorney/IninjyoKagosimaPrint.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/FontFitPrintProc.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintTextAlignProc.h"

#include "ui/attorney/IninjyoFormRun.h"

namespace {
using L = IninjyoList;
using R = ListPrintRule;
using MojiFont::MinchoFace;
// Tied to the table's height: ten rows of 13 mm below the heading rule at 146 end exactly at the
// bottom rule, 276. Another count needs other rules in kagosimaFrame as well.
constexpr int RowsPerPage = 10;
// The right rule of the breakdown table, and where the captions of the address and the name
// start.
constexpr float TableRight = 191;
constexpr float CaptionX = 113;
// The animal's column from its value's x to its right rule, where that rule lands (the list
// rule draws it 3.5 mm left of its x, the rows print at theirs).
constexpr float IdX = 49;
// Works out as 21.5 mm less the margin; printKagosimaRow shrinks a longer mark to fit.
constexpr float IdWidth = 74 - 3.5f - IdX - R::Margin;
// The caption of the total, whose blank between "金" and "円" the total fills.
constexpr const char* TotalCaption = "1　診療費総額　 金　　　　　　　       　円";
constexpr float TotalCaptionX = 35;

// One piece of the form's unchanging text, with its size, its alignment and the point it is placed
// by.
struct Fixed
{
    const char* text;
    int size;
    int align;
    float x;
    float y;
};

const QList<Fixed>& wording()
{
    static const QList<Fixed> items{
        {"No", 11, R::Centre, 23.5f, 145},
        {"種類", 11, R::Centre, 38.5f, 145},
        {"耳標又は名号", 11, R::Centre, 61.5f, 145},
        {"病傷名", 11, R::Centre, 93, 145},
        {"初診年月日", 11, R::Centre, 122, 145},
        {"終診年月日", 11, R::Centre, 142, 145},
        {"診療費（円）", 11, R::Centre, 167, 145},
        {"備 考", 11, R::Centre, 183, 145},
        {"家 畜 共 済 病 傷 事 故 共 済 金 代 理 受 領 委 任 状", 14, R::Centre, 120, 27},
        {"zu農業共済組合長 殿", 12, R::Start, 31, 50},
        {"住　所", 11, R::Start, CaptionX, 62},
        {"氏　名", 11, R::Start, CaptionX, 69},
        {"私は、家畜共済加入家畜の病傷事故に係る共済金の受領を本組合指定獣医師", 12, R::Start, 35, 80},
        {"尚、当該病傷事故に係る診療費総額及びその内訳は次のとおりです。", 12, R::Start, 35, 98},
        {"記", 12, R::Start, 107, 110},
        {TotalCaption, 12, R::Start, TotalCaptionX, 125},
        {"2　内    訳", 12, R::Start, 35, 133},
    };
    return items;
}

// Draws everything on a page except the rows and the total. It is called again for each further
// page, so each sheet carries the full form. The page number appears only when paged is set, that
// is, for a farmer with more than ten rows.
void kagosimaFrame(R& rule, const IninjyoPrintData& d, const IninjyoFarmer& farmer, const QString& address, int page,
           bool paged)
{
    PrintDevice& device = rule.device();
    if (paged)
        PrintTextAlignProc(device, MinchoFace, 12, 2, 0, QStringLiteral("No.%1").arg(page), 175, 42,
                           FormOffset{0, 0, d.offX, d.offY});
    rule.line(19, 140, TableRight, 140, 7);
    rule.line(TableRight, 140, TableRight, 276);
    rule.line(TableRight, 276, 19, 276);
    rule.line(19, 276, 19, 140);
    rule.line(19, 146, TableRight, 146);
    // The outer frame and the heading rule are already drawn; the rules from here on take this
    // width.
    device.setLineWidth(4);
    // Nine rules part the ten rows, the first at 159 and the last at 263.
    for (int r = 1; r <= 9; ++r)
        rule.line(19, 146 + 13.0f * float(r), TableRight, 146 + 13.0f * float(r));
    for (const float x : {28.0f, 49.0f, 74.0f, 112.0f, 132.0f, 152.0f, 177.0f})
        rule.line(x, 140, x, 276);
    rule.line(62, 127, 109, 127);
    for (const Fixed& f : wording())
        rule.text(QString::fromUtf8(f.text), f.size, 1, f.align, f.x, f.y);
    rule.text(IninjyoKagosimaPrint::dateLine(d.dateKioku), 12, 1, R::Start, 145, 38);
    rule.text(d.doctorName + QStringLiteral(" に委任します。"), 12, 1, R::Start, 35, 89);
    for (int n = 1; n <= RowsPerPage; ++n)
        rule.text(QString::number(n), 12, 1, R::Centre, 23.5f, 155.5f + 13.0f * float(n - 1));
    // The address and the name keep between their captions and the table's right rule: a long
    // one prints smaller.
    if (d.insatu[0])
        rule.fitted(address, 12, 1, R::Start, 128, 62, CaptionX, TableRight);
    if (d.insatu[1])
        rule.fitted(farmer.name, 14, 1, R::Start, 138, 69, CaptionX, TableRight);
}

// Prints one row into slot 1 to 10. Its y starts at 151.5 and grows by 13 for each slot, so slot 3
// prints at 177.5. The mark and the disease name are fitted to a width, the other cells print at a
// fixed size.
void printKagosimaRow(PrintDevice& device, const IninjyoPrintData& d, const QStringList& r, const QString& id, int slot)
{
    const FormOffset at{0, 0, d.offX, d.offY};
    const float y = 151.5f + 13.0f * float(slot - 1);
    PrintTextAlignProc(device, MinchoFace, 9.5f, 2, 0, r.value(L::KyosaiCol), 29, y, at);
    FontFitPrintProc(device, IdX, y, IdWidth, 10, id, 11, 11, at, 1);
    FontFitPrintProc(device, 72, y, 36, 11, r.value(L::ByoCol), 8, 10, at, 1);
    // A date cell without a dot prints nothing.
    if (r.value(L::SyosinCol).contains(QLatin1Char('.')))
        PrintTextAlignProc(device, MinchoFace, 10, 3, 0, r.value(L::SyosinCol), 120, y, at);
    if (r.value(L::SyusinCol).contains(QLatin1Char('.')))
        PrintTextAlignProc(device, MinchoFace, 10, 3, 0, r.value(L::SyusinCol), 138, y, at);
    PrintTextAlignProc(device, MinchoFace, 11, 4, 0, r.value(L::HiCol), 167, y, at);
}

// Expects the first page to be current already and starts a new one itself only when the rows
// overflow.
void printKagosimaFarmer(PrintDevice& device, const IninjyoPrintData& d, const IninjyoFarmer& farmer, IninjyoPrintNotes& notes)
{
    R rule(device, R::TextY::Bottom, d.offX, d.offY);
    // The lookup is optional; without one the address stays empty.
    const QString address = d.address ? d.address(farmer.code) : QString();
    const bool paged = farmer.rows.size() > RowsPerPage;
    int page = 1;
    int slot = 1;
    kagosimaFrame(rule, d, farmer, address, page, paged);
    qint64 total = 0;
    // Added up before the rows are printed, because the total belongs on the first page and the
    // rows may move on to the next.
    for (const QStringList& r : farmer.rows)
        total += IninjyoFee(r.value(L::HiCol));
    const auto blank =
        rule.blankBefore(QString::fromUtf8(TotalCaption), 12, 1, R::Start, TotalCaptionX, QStringLiteral("円"));
    // The right end is set at 95, and the total is also kept one FieldGap inside each end of the
    // measured blank so that it doesn't touch the caption.
    rule.inBlank(IninjyoKingaku(total), 15, 1, R::EndBytes, 95, 125, blank->first + R::FieldGap,
                 blank->second - R::FieldGap);
    for (const QStringList& r : farmer.rows) {
        // The name is preferred and the ear tag stands in when it is empty.
        const QString id = r.value(L::MeigouCol).isEmpty() ? r.value(L::MimiCol) : r.value(L::MeigouCol);
        if (id.isEmpty()) {
            notes.noId.append(IninjyoPrintNotes::rowText(r));
            // Skipped before the page check, so such a row uses no slot and can't start a page.
            continue;
        }
        // Checked before printing, not after it: ten rows leave no empty second page, and the
        // eleventh finds slot at 11, opens page 2 and prints in slot 1.
        if (slot > RowsPerPage) {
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
