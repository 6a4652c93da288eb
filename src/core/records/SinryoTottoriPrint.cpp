/*
 * Lays out visit records as cards, four quarters to an A4 portrait sheet. SinryoTottoriPrintProc
 * sets the paper and hands one CardSheet the chosen members in order, and startMember must come
 * before a member's records. printRecord fills one Card and sends its lines through printLine,
 * which opens a further card when one is full. The sheet position lives in CardSheet as quarter, n
 * and used, and beginCard alone draws a card's frame and heading. Pages are turned only when
 * something further needs the space, so no blank sheet follows the last card.
 */
#include "core/records/SinryoTottoriPrint.h"

#include "core/common/JikanText.h"
#include "core/common/PrintDevice.h"
#include "core/common/ValueReader.h"
#include "core/print/common/DrawnForm.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintRow.h"
#include "core/records/SinryoKirokuGroup.h"

#include <QHash>

namespace {
using MojiFont::MinchoFace;
// The ninth line lies at 50.5 + 8 * 9 = 122.5, above the veterinarian's line at 132. A tenth would
// fall at 131.5 and run into it, so count, pitch and first line must change together.
constexpr int LinesPerCard = 9;
constexpr float TottoriPitch = 9;
constexpr float FirstLineY = 50.5f;

// What the heading rows read of one card. It owns neither the print data nor the record, so both
// must stay alive and unmoved while the card is drawn.
struct Card
{
    const SinryoPrintData* data;
    const SinryoKirokuRecord* record;
    QString member;
    QString ampm;
    FormOffset at;   // the card's quarter of the sheet and the print offsets
};

// The lines of a card that hold a value as long as the register lets it be: kept inside the card
// (a field's gap before the next card's column), in smaller type where it needs.
constexpr float CardLeft = 10;
constexpr float CardRight = 100;
constexpr float CardLineSize = 12;

// A card's text in the drawn form's face at its point of the card's quarter.
MojiFit cardPen(const FormOffset& at, float left = 0, float right = 0)
{
    return MojiFit::drawnBetween(MojiPen{MinchoFace, at}, {left, right});
}

// The draw function of the heading rows. It takes the quarter from c.at, so beginCard has to set
// that before the rows are printed.
void cardMoji(PrintDevice& device, const Card& c, const PrintRow<Card>& row, const QString& text, float x, float y)
{
    MojiFitProc(device, text, row.at(x, y), cardPen(c.at));
}

// A caption and its value on one line of the card: the caption in the card's type, the value
// after it kept inside the card (smaller where it needs, cut and named at the floor).
void captioned(PrintDevice& device, const QString& caption, const QString& value, float y, const FormOffset& at)
{
    MojiFitProc(device, caption,
                {.size = CardLineSize, .font = MojiFont::Mincho, .x = CardLeft, .y = y, .align = PrintAlign::Left},
                cardPen(at));
    // The value starts where the measured caption ends. The measuring pen needs no offset, because
    // only the width is used.
    const MojiMeasure measure = MojiMeasure::width(MojiPen{MinchoFace});
    const float x = CardLeft + MojiMeasureProc(device, caption,
                                               {.size = CardLineSize, .font = MojiFont::Mincho,
                                            .x = CardLeft, .y = y, .align = PrintAlign::Left},
                                               measure).width;
    MojiFitProc(device, value,
                {.size = CardLineSize, .font = MojiFont::Mincho, .x = x, .y = y, .align = PrintAlign::Left},
                cardPen(at, x, CardRight));
}

void printCardLines(PrintDevice& device, const Card& c)
{
    captioned(device, QStringLiteral("畜主   "), c.member, 23.5f, c.at);
    captioned(device, QStringLiteral("耳標又は名号   No."), c.record->MimiMeigou, 32.5f, c.at);
}

// One table serves every card, since its texts capture nothing and read all that varies from the
// Card passed in.
const PrintRowTable<Card>& cardRows()
{
    static const PrintRowTable<Card> table{
        {.what = "診療日",
         .text =
             [](const Card& c) {
                 return QStringLiteral("令和") + c.data->nen + QStringLiteral(" 年 ") + c.record->Manth
                        + QStringLiteral(" 月 ") + c.record->Day + QStringLiteral(" 日") + c.ampm;
             },
         .x = 10, .y = 14.5f, .size = 12, .fit = MojiFit::byRowDraw(), .draw = cardMoji},
        {.what = "診療内容", .text = [](const Card&) { return QStringLiteral("[ 診療内容 ] "); }, .x = 10, .y = 41.5f,
         .size = 12, .fit = MojiFit::byRowDraw(), .draw = cardMoji},
        {.what = "獣医師", .text = [](const Card& c) { return QStringLiteral("獣医師　") + c.data->doctorName; },
         .x = 55, .y = 132, .size = 12, .fit = MojiFit::byRowDraw(), .draw = cardMoji},
    };
    return table;
}

// The two strokes crossing near the sheet's centre, drawn for every card.
const DrawnForm& centreCross()
{
    static const DrawnForm form{{}, {{98.5f, 146, 104.5f, 146, 1}, {101.5f, 143, 101.5f, 149, 1}}, {}};
    return form;
}

// Content "A" with quantity "2" gives "A:2"; without a quantity the colon is left out too.
QString withQuantity(const QStringList& v)
{
    return v.at(3).isEmpty() ? v.at(2) : v.at(2) + QLatin1Char(':') + v.at(3);
}

// Only the hour before the first colon counts: "11:59" gives AM, "12:0" gives PM. A start time
// without a colon gives no mark, even on a shared day.
QString ampmMark(const SinryoKirokuRecord& r, bool dayShared)
{
    if (!dayShared || !r.StartTime.contains(QLatin1Char(':')))
        return QString();
    const double hour = ValueReader::leadingNumber(r.StartTime.section(QLatin1Char(':'), 0, 0));
    return hour >= 12 ? QStringLiteral("    PM") : QStringLiteral("    AM");
}

// The cards of one run: the quarter the next card takes and whether the sheet holds a card.
class CardSheet
{
public:
    CardSheet(PrintDevice& device, const SinryoPrintData& data) : device(device), data(data)
    {
        // Counted once over the whole list, all members included, so that each card's mark needs a
        // lookup and not another pass over the records.
        for (const SinryoKirokuRecord& r : data.records)
            ++dayCount[r.Day];
    }

    void startMember()
    {
        // A member without records leaves used false, so the next member takes the same untouched
        // sheet instead of leaving a blank page.
        if (used)
            device.newPage();
        used = false;
        quarter = 0;
    }

    void printRecord(const QString& member, qsizetype index)
    {
        const SinryoKirokuRecord& r = data.records.at(index);
        // The count includes the record itself, hence more than 1 for a shared day. The offset
        // stays empty here and is filled in by beginCard.
        card = Card{&data, &r, member, ampmMark(r, dayCount.value(r.Day) > 1), {}};
        // The heading is drawn before any line is looked at, so a record whose lines are all left
        // out still gets its card.
        beginCard();
        for (const QString& line : r.TiryoLines) {
            const QStringList v = SinryoKirokuGroup::values(line);
            if (v.at(1) == QStringLiteral("往診"))
                printLine(v, true);
        }
        // A second pass puts the other lines below the house calls. Lines skipped here take no
        // place on the card, as n advances only in printLine.
        for (const QString& line : r.TiryoLines) {
            const QStringList v = SinryoKirokuGroup::values(line);
            if (v.at(1) != QStringLiteral("往診") && !v.at(1).contains(QStringLiteral("PL")))
                printLine(v, false);
        }
        // This may leave quarter at 4; the page is turned only when beginCard runs again.
        ++quarter;
    }

private:
    // Quarters 0 to 3 run left to right, then down: quarter 3 is shifted by 103 and 148. The value
    // 4 has no place of its own and must be wrapped by beginCard first.
    FormOffset offset() const
    {
        return {quarter % 2 == 1 ? 103.0f : 0.0f, quarter >= 2 ? 148.0f : 0.0f, data.offX, data.offY};
    }

    void beginCard()
    {
        if (quarter == 4) {
            device.newPage();
            quarter = 0;
        }
        used = true;
        n = 0;
        // Drawn with the print offsets alone, without the quarter's shift, so that the strokes of
        // all cards on a sheet fall on the same spot.
        centreCross().draw(device, FormOffset{0, 0, data.offX, data.offY});
        card.at = offset();
        PrintRowProc(device, cardRows(), card);
        printCardLines(device, card);
    }

    void printLine(const QStringList& v, bool oufuku)
    {
        // Tested before drawing, so a record of exactly nine printed lines opens no second card.
        // The continuation keeps the same Card and so repeats its heading and mark.
        if (n == LinesPerCard) {
            ++quarter;
            beginCard();
        }
        const float y = FirstLineY + TottoriPitch * float(n);
        // Taken after the overflow test, because beginCard may have moved to another quarter or
        // page.
        const FormOffset at = offset();
        MojiFitProc(device, v.at(1),
                    {.size = 10.5f, .font = MojiFont::Mincho, .x = 10, .y = y, .align = PrintAlign::Left}, cardPen(at));
        if (oufuku) {
            MojiFitProc(device, SinryoTottoriPrint::oufukuText(v),
                        {.size = 10.5f, .font = MojiFont::Mincho, .x = 35, .y = y, .align = PrintAlign::Left},
                        cardPen(at));
        } else {
            const MojiFit cell = MojiFit::drawnWrapped(MojiPen{MinchoFace, at}, 60, 9, 8.5f);
            MojiFitProc(device, withQuantity(v),
                        {.size = 10.5f, .font = MojiFont::Mincho, .x = 35, .y = y, .align = PrintAlign::Left}, cell);
            // The withdrawal text sits 3 below its drug within the same pitch of 9, so it uses up
            // no line of the card.
            if (!v.at(4).isEmpty())
                MojiFitProc(device, QLatin1Char('(') + v.at(4) + QLatin1Char(')'),
                            {.size = 8, .font = MojiFont::Mincho, .x = 35, .y = y + 3, .align = PrintAlign::Left},
                            cardPen(at));
        }
        ++n;
    }

    PrintDevice& device;
    const SinryoPrintData& data;
    QHash<QString, int> dayCount;
    Card card{};
    int quarter = 0;
    int n = 0;
    bool used = false;
};
} // namespace

// Gives the same answer as the day count in CardSheet, for a single record and without a print
// run. The index must lie inside the list.
QString SinryoTottoriPrint::AmPmMarkProc(const QList<SinryoKirokuRecord>& records, qsizetype index)
{
    const SinryoKirokuRecord& r = records.at(index);
    bool shared = false;
    for (qsizetype i = 0; i < records.size(); ++i)
        if (i != index && records.at(i).Day == r.Day)
            shared = true;
    return ampmMark(r, shared);
}

// The list must hold at least nine values. A time without a colon is left out: content "A",
// quantity "2", start "9:0" and end "10:30" give "A:2  9:00～10:30", and without the end the text
// stops at "～".
QString SinryoTottoriPrint::oufukuText(const QStringList& v)
{
    QString text = withQuantity(v);
    if (v.at(7).contains(QLatin1Char(':')))
        text += QStringLiteral("  ") + JikanText::printed(v.at(7)) + QStringLiteral("～");
    if (v.at(8).contains(QLatin1Char(':')))
        text += JikanText::printed(v.at(8));
    return text;
}

void SinryoTottoriPrint::SinryoTottoriPrintProc(PrintDevice& device, const SinryoPrintData& data)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    CardSheet sheet(device, data);
    for (const SinryoSyukei::Member& member : data.members) {
        sheet.startMember();
        for (const qsizetype i : data.recordsOf(member))
            sheet.printRecord(member.name, i);
    }
}
