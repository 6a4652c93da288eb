#include "core/attorney/IninjyoOitaPrintProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/NoukaRecord.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/IninjyoRuledRow.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintRow.h"
#include "core/tallies/SyukeiList.h"

#include <algorithm>

namespace {

using MojiFont::Mincho;
constexpr PrintAlign Ce = PrintAlign::Centre;
constexpr PrintAlign St = PrintAlign::Left;

// The caption of the total, whose blank between "金" and "円" the total fills.
const char16_t* const OitaTotalCaption = u"1　診療費総額　 金　　　　　　　       　円";
constexpr float OitaTotalCaptionX = 17;

// The table's column rules (x) and the widths of its frame and rules.
const float ininjyoColumnRules[] = {23, 44, 69, 107, 129, 151, 173};
constexpr int FrameWidth = 7;
constexpr int RuleWidth = 4;

float ininjyoRowY(int n)
{
    return 152.5f + 13.0f * float(n);
}
// Half a row's height: its rules lie this far above and below its text line.
constexpr float HalfRow = 6.5f;
// Where a text must end to stay on the A4 sheet.
constexpr float PaperRight = 206;

struct IninjyoSheet
{
    ListPrintRule& rule;
    const IninjyoOitaData& data;
    QString name;
    QString address;

    void draw() const;
    void row(int n, const QStringList& cells) const;
    void total(qint64 yen) const;
};

// The sheet's own texts, in the order of the form: the table's head, the title, the addressee,
// the member's captions, the mandate and the captions of the total; then the date typed, the
// chairman and the clinic.
const PrintRowTable<IninjyoSheet>& ininjyoOitaFormRows()
{
    using S = IninjyoSheet;
    using PrintAlign::Centre;
    using PrintAlign::Left;
    static const PrintRowTable<S> table =
        IninjyoHeadRows<S>(11, 143,
                           {{"No", 18.5f}, {"畜種用途", 33.5f}, {"個体番号", 56.5f}, {"病傷名", 88}, {"初診年月日", 118},
                            {"終診年月日", 140}, {"転帰年月日", 162}, {"診療費（円）", 186.5f}})
        + PrintRowTable<S>{
        IninjyoCaptionRow<S>("家 畜 共 済 病 傷 事 故 共 済 金 代 理 受 領 委 任 状", 14, Centre, 115, 27),
        IninjyoCaptionRow<S>("direva農業共済組合", 12, Left, 16, 50),
        IninjyoCaptionRow<S>("組合理事長", 12, Left, 20, 57),
        IninjyoCaptionRow<S>("住　所", 11, Left, 113, 62),
        IninjyoCaptionRow<S>("氏　名", 11, Left, 113, 69),
        IninjyoCaptionRow<S>("印", 11, Left, 184, 69),
        IninjyoCaptionRow<S>("私は、家畜共済加入家畜の病傷事故に係る共済金の受領をdireva農業共同組合", 11, Left, 20, 80),
        IninjyoCaptionRow<S>("尚、当該病傷事故に係る診療費総額及びその内訳は次のとおりです。", 11, Left, 17, 98),
        IninjyoCaptionRow<S>("記", 12, Left, 107, 110),
        IninjyoCaptionRow<S>(QString::fromUtf16(OitaTotalCaption), 12, Left, OitaTotalCaptionX, 125),
        IninjyoCaptionRow<S>("2　内    訳", 12, Left, 17, 133),
        {.what = "日付",
         .text = [](const S& s) {
             return QStringLiteral("令和 %1 年 %2 月 %3 日").arg(s.data.date[0], s.data.date[1], s.data.date[2]);
         },
         .x = 152, .y = 38, .size = 12, .draw = IninjyoRuledRow<S>},
        {.what = "組合理事長名", .text = [](const S& s) { return s.data.chairman + QStringLiteral(" 殿"); }, .x = 46,
         .y = 57, .size = 14, .draw = IninjyoRuledRow<S>},
        {.what = "指定獣医師",
         .text = [](const S& s) { return QStringLiteral("指定獣医師　") + s.data.clinic + QStringLiteral("　に委任します。"); },
         .x = 17, .y = 89, .size = 11, .draw = IninjyoRuledRow<S>},
    };
    return table;
}

// The member's address and name where they are printed: the address keeps on the paper, the
// name short of "印".
const PrintRowTable<IninjyoSheet>& ininjyoOitaMemberRows()
{
    using S = IninjyoSheet;
    static const PrintRowTable<S> table = {
        {.what = "住所", .text = [](const S& s) { return s.address; }, .x = 128, .y = 62, .size = 13,
         .fit = MojiFit::between({127, PaperRight}), .when = [](const S& s) { return s.data.printName; },
         .draw = IninjyoFittedRow<S>},
        {.what = "氏名", .text = [](const S& s) { return s.name; }, .x = 138, .y = 69, .size = 14,
         .fit = MojiFit::between({137, 183.5f}), .when = [](const S& s) { return s.data.printName; },
         .draw = IninjyoFittedRow<S>},
    };
    return table;
}

void IninjyoSheet::draw() const
{
    rule.line(14, 140, 196, 140, FrameWidth);
    rule.line(196, 140, 196, 276);
    rule.line(196, 276, 14, 276);
    rule.line(14, 276, 14, 140);
    rule.line(14, 146, 196, 146);
    rule.device().setLineWidth(RuleWidth);
    for (int i = 1; i <= 9; ++i)
        rule.line(14, 146 + 13.0f * float(i), 196, 146 + 13.0f * float(i));
    for (const float x : ininjyoColumnRules)
        rule.line(x, 140, x, 276);
    rule.line(47, 128, 88, 128);
    PrintRowProc(rule.device(), ininjyoOitaFormRows(), *this);
    for (int i = 1; i <= IninjyoOitaPrintProc::RowsPerSheet; ++i)
        rule.text(QString::number(i), 12, Mincho, Ce, 18.5f, ininjyoRowY(i - 1));
    PrintRowProc(rule.device(), ininjyoOitaMemberRows(), *this);
}

// One episode's row of the table: the sheet's rule, the episode's cells, the row's text line and, once
// the disease name is set, the line of its last line.
struct IninjyoOitaEpisode
{
    ListPrintRule& rule;
    const QStringList& cells;
    float y = 0;
    float last = 0;

    QString cell(int c) const { return cells.value(c); }
    bool dairy() const { return cell(SyukeiList::Syu) == QStringLiteral("乳用牛"); }
};

// The kind of animal (a dairy cow's on three lines) and its individual number, from the row's
// text line; every value keeps between the column rules.
const PrintRowTable<IninjyoOitaEpisode>& ininjyoOitaAnimalRows()
{
    using E = IninjyoOitaEpisode;
    using PrintAlign::Centre;
    const auto dairy = [](const E& e) { return e.dairy(); };
    static const PrintRowTable<E> table = {
        {.what = "成乳牛", .text = [](const E&) { return QStringLiteral("成乳牛"); }, .x = 33.5f, .y = -3.5f,
         .align = Centre, .when = dairy, .draw = IninjyoRuledRow<E>},
        {.what = "又は", .text = [](const E&) { return QStringLiteral("又は"); }, .x = 33.5f, .align = Centre,
         .when = dairy, .draw = IninjyoRuledRow<E>},
        {.what = "育成乳牛", .text = [](const E&) { return QStringLiteral("育成乳牛"); }, .x = 33.5f, .y = 3.5f,
         .align = Centre, .when = dairy, .draw = IninjyoRuledRow<E>},
        {.what = "畜種用途", .text = [](const E& e) { return e.cell(SyukeiList::Syu); }, .x = 33.5f, .align = Centre,
         .fit = MojiFit::between({23, 44}), .when = [](const E& e) { return !e.dairy(); }, .draw = IninjyoFittedRow<E>},
        {.what = "個体番号",
         .text = [](const E& e) { return SharedUtil::Trim(IninjyoOitaPrintProc::kotaiBango(e.cell(SyukeiList::Meigou))); },
         .x = 57, .align = Centre, .fit = MojiFit::between({44, 69}), .draw = IninjyoFittedRow<E>},
    };
    return table;
}

// The dates and the fee of an episode's row stand on the line of its disease name's last line;
// on the line of a fourth piece of the name they stood on the row's bottom rule, so they keep
// above it.
const PrintDeparture IninjyoOitaDatesDeparture = {
    QStringLiteral("大分県 power of attorney"), QStringLiteral("first and last examination date, outcome date, fee"),
    QStringLiteral("on the disease name's last line (y + 6.5 when the name takes four lines)"),
    QStringLiteral("on that line, but at most 0.3 mm and half the type above the row's bottom rule (y + 6.5)"),
    QStringLiteral("they stood on the row's bottom rule")};

// The dates and the fee stand on the line of the disease name's last line, as the name was set
// in its cell (its pieces, or lines by measure where they do not fit), and inside the row.
void ininjyoOitaInRow(PrintDevice& device, const IninjyoOitaEpisode& e, const PrintRow<IninjyoOitaEpisode>& row,
                      const QString& text, float x, float)
{
    const float halfType = row.size * 25.4f / 72 / 2;   // the printer's em, a little taller than the rule's
    IninjyoFittedRow(device, e, row, text, x, std::min(e.last, e.y + HalfRow - ListPrintRule::Margin - halfType));
}

const PrintRowTable<IninjyoOitaEpisode>& ininjyoOitaDateRows()
{
    using E = IninjyoOitaEpisode;
    static const PrintRowTable<E> table = {
        {.what = "初診年月日", .text = [](const E& e) { return QStringLiteral("R") + e.cell(SyukeiList::Syosin); },
         .x = 109, .size = 11, .fit = MojiFit::between({107, 129}), .draw = ininjyoOitaInRow},
        {.what = "終診年月日", .text = [](const E& e) { return QStringLiteral("R") + e.cell(SyukeiList::Syusin); },
         .x = 131, .size = 11, .fit = MojiFit::between({129, 151}), .draw = ininjyoOitaInRow},
        {.what = "転帰年月日", .text = [](const E& e) { return QStringLiteral("R") + e.cell(SyukeiList::TenkiDate); },
         .x = 153, .size = 11, .fit = MojiFit::between({151, 173}),
         .when = [](const E& e) { return !e.cell(SyukeiList::TenkiDate).isEmpty(); }, .draw = ininjyoOitaInRow},
        {.what = "診療費", .text = [](const E& e) { return e.cell(SyukeiList::Fee); }, .x = 192, .size = 12,
         .align = PrintAlign::Right, .fit = MojiFit::between({173, 196}), .draw = ininjyoOitaInRow},
    };
    return table;
}

void IninjyoSheet::row(int n, const QStringList& cells) const
{
    IninjyoOitaEpisode e{rule, cells, ininjyoRowY(n)};
    PrintRowProc(rule.device(), ininjyoOitaAnimalRows(), e, 0, e.y);
    const QString byo = e.cell(SyukeiList::Byo);
    const int bytes = ByteLenProc(byo);
    const int size = bytes > 80 ? 8 : 10;
    const float base = bytes <= 40 ? e.y : bytes <= 80 ? e.y - 1.5f : e.y - 3.0f;
    const MojiFit cell = MojiFit::ruledWrappedIn(rule, {69, 107, e.y - HalfRow, e.y + HalfRow}, 11, 3);
    e.last = MojiFitProc(rule.device(), byo,
                         {.size = float(size), .font = Mincho, .x = 71, .y = base, .align = PrintAlign::Left},
                         cell).lastY;
    PrintRowProc(rule.device(), ininjyoOitaDateRows(), e);
}

void IninjyoSheet::total(qint64 yen) const
{
    const auto blank =
        rule.blankBefore(QString::fromUtf16(OitaTotalCaption), 12, Mincho, St, OitaTotalCaptionX, QStringLiteral("円"));
    MojiFitProc(rule.device(), SyukeiList::feeText(yen),
                {.size = 14, .font = Mincho, .x = 76, .y = 125, .align = PrintAlign::Right},
                MojiFit::ruledBlank(rule, {blank->first + ListPrintRule::FieldGap,
                                           blank->second - ListPrintRule::FieldGap}));
}

QPair<QString, QString> memberOf(const QStringList& row)
{
    return {row.value(SyukeiList::Name), SharedUtil::Trim(row.value(SyukeiList::Code))};
}

} // namespace

QList<QPair<QString, QString>> IninjyoOitaPrintProc::members(const QList<QStringList>& rows)
{
    QList<QPair<QString, QString>> out;
    for (const QStringList& row : rows) {
        const QPair<QString, QString> m = memberOf(row);
        if (!out.contains(m))
            out.append(m);
    }
    return out;
}

QString IninjyoOitaPrintProc::kotaiBango(const QString& meigou)
{
    const QStringList parts = meigou.split(QLatin1Char(':'));
    return parts.size() > 1 ? parts.at(1) : QString();
}

QHash<QString, QString> IninjyoOitaPrintProc::addresses(const QStringList& noukaLines)
{
    QHash<QString, QString> out;
    for (const QString& line : noukaLines) {
        const NoukaRecord r = NoukaRecord::parse(line);
        const QString code = SharedUtil::Trim(r.Code);
        if (!code.isEmpty() && !out.contains(code))
            out.insert(code, r.Jyusyo);
    }
    return out;
}

QList<PrintDeparture> IninjyoOitaPrintProc::departures()
{
    return {IninjyoOitaDatesDeparture};
}

void IninjyoOitaPrintProc::print(PrintDevice& device, const IninjyoOitaData& data)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    ListPrintRule rule(device, ListPrintRule::TextY::Middle);
    bool first = true;
    for (const QPair<QString, QString>& member : members(data.rows)) {
        if (!data.members.contains(member))
            continue;
        if (!first)
            device.newPage();
        first = false;
        const IninjyoSheet sheet{rule, data, member.first, data.addresses.value(member.second)};
        sheet.draw();
        int n = 0;
        qint64 total = 0;
        for (const QStringList& row : data.rows) {
            if (memberOf(row) != member)
                continue;
            if (n == RowsPerSheet) {
                sheet.total(total);
                device.newPage();
                sheet.draw();
                n = 0;
                total = 0;
            }
            sheet.row(n, row);
            total += SyukeiList::feeYen(row.value(SyukeiList::Fee));
            ++n;
        }
        sheet.total(total);
    }
}
