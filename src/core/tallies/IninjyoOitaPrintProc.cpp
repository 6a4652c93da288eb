#include "core/tallies/IninjyoOitaPrintProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/tallies/SyukeiList.h"

#include <algorithm>

namespace {

using MojiFont::Mincho;
constexpr int Ce = ListPrintRule::Centre;
constexpr int St = ListPrintRule::Start;
constexpr int En = ListPrintRule::End;

// The caption of the total, whose blank between "金" and "円" the total fills.
const char16_t* const TotalCaption = u"1　診療費総額　 金　　　　　　　       　円";
constexpr float TotalCaptionX = 17;

struct Text
{
    const char16_t* text;
    int size;
    int align;
    float x;
    float y;
};
// The fixed texts of a sheet, in the order of the form.
const Text sheetTexts[] = {
    {u"No", 11, Ce, 18.5f, 143},
    {u"畜種用途", 11, Ce, 33.5f, 143},
    {u"個体番号", 11, Ce, 56.5f, 143},
    {u"病傷名", 11, Ce, 88, 143},
    {u"初診年月日", 11, Ce, 118, 143},
    {u"終診年月日", 11, Ce, 140, 143},
    {u"転帰年月日", 11, Ce, 162, 143},
    {u"診療費（円）", 11, Ce, 186.5f, 143},
    {u"家 畜 共 済 病 傷 事 故 共 済 金 代 理 受 領 委 任 状", 14, Ce, 115, 27},
    {u"direva農業共済組合", 12, St, 16, 50},
    {u"組合理事長", 12, St, 20, 57},
    {u"住　所", 11, St, 113, 62},
    {u"氏　名", 11, St, 113, 69},
    {u"印", 11, St, 184, 69},
    {u"私は、家畜共済加入家畜の病傷事故に係る共済金の受領をdireva農業共同組合", 11, St, 20, 80},
    {u"尚、当該病傷事故に係る診療費総額及びその内訳は次のとおりです。", 11, St, 17, 98},
    {u"記", 12, St, 107, 110},
    {TotalCaption, 12, St, TotalCaptionX, 125},
    {u"2　内    訳", 12, St, 17, 133},
};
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
    for (const Text& t : sheetTexts)
        rule.text(QString::fromUtf16(t.text), t.size, Mincho, t.align, t.x, t.y);
    const QString date = QStringLiteral("令和 %1 年 %2 月 %3 日").arg(data.date[0], data.date[1], data.date[2]);
    rule.text(date, 12, Mincho, St, 152, 38);
    rule.text(data.chairman + QStringLiteral(" 殿"), 14, Mincho, St, 46, 57);
    rule.text(QStringLiteral("指定獣医師　") + data.clinic + QStringLiteral("　に委任します。"), 11, Mincho, St, 17, 89);
    for (int i = 1; i <= IninjyoOitaPrintProc::RowsPerSheet; ++i)
        rule.text(QString::number(i), 12, Mincho, Ce, 18.5f, ininjyoRowY(i - 1));
    // The address keeps on the paper, the name short of "印".
    if (data.printName) {
        rule.fitted(address, 13, Mincho, St, 128, 62, 127, PaperRight);
        rule.fitted(name, 14, Mincho, St, 138, 69, 137, 183.5f);
    }
}

void IninjyoSheet::row(int n, const QStringList& cells) const
{
    const float y = ininjyoRowY(n);
    const QString syu = cells.value(SyukeiList::Syu);
    if (syu == QStringLiteral("乳用牛")) {
        rule.text(QStringLiteral("成乳牛"), 10, Mincho, Ce, 33.5f, y - 3.5f);
        rule.text(QStringLiteral("又は"), 10, Mincho, Ce, 33.5f, y);
        rule.text(QStringLiteral("育成乳牛"), 10, Mincho, Ce, 33.5f, y + 3.5f);
    } else {
        rule.fitted(syu, 10, Mincho, Ce, 33.5f, y, 23, 44);
    }
    // Every value keeps between the column rules.
    rule.fitted(SharedUtil::Trim(IninjyoOitaPrintProc::kotaiBangou(cells.value(SyukeiList::Meigou))), 10, Mincho, Ce, 57,
                y, 44, 69);

    const QString byo = cells.value(SyukeiList::Byo);
    const int bytes = ByteLenProc(byo);
    const int size = bytes > 80 ? 8 : 10;
    const float base = bytes <= 40 ? y : bytes <= 80 ? y - 1.5f : y - 3.0f;
    // The dates and the fee stand on the line of the disease name's last line, as the name was
    // set in its cell (its pieces, or lines by measure where they do not fit), and inside the row:
    // on the line of a fourth piece they stood on the row's bottom rule.
    const float last = rule.wrappedIn(byo, size, Mincho, St, 71, 11, base, 3, {69, y - HalfRow, 107, y + HalfRow});
    const auto inRow = [&](int points) {
        const float halfType = float(points) * 25.4f / 72 / 2;   // the printer's em, a little taller than the rule's
        return std::min(last, y + HalfRow - ListPrintRule::Margin - halfType);
    };

    rule.fitted(QStringLiteral("R") + cells.value(SyukeiList::Syosin), 11, Mincho, St, 109, inRow(11), 107, 129);
    rule.fitted(QStringLiteral("R") + cells.value(SyukeiList::Syusin), 11, Mincho, St, 131, inRow(11), 129, 151);
    if (!cells.value(SyukeiList::TenkiDate).isEmpty())
        rule.fitted(QStringLiteral("R") + cells.value(SyukeiList::TenkiDate), 11, Mincho, St, 153, inRow(11), 151, 173);
    rule.fitted(cells.value(SyukeiList::Fee), 12, Mincho, En, 192, inRow(12), 173, 196);
}

void IninjyoSheet::total(qint64 yen) const
{
    const auto blank =
        rule.blankBefore(QString::fromUtf16(TotalCaption), 12, Mincho, St, TotalCaptionX, QStringLiteral("円"));
    rule.inBlank(SyukeiList::feeText(yen), 14, Mincho, En, 76, 125, blank->first + ListPrintRule::FieldGap,
                 blank->second - ListPrintRule::FieldGap);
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

QString IninjyoOitaPrintProc::kotaiBangou(const QString& meigou)
{
    const QStringList parts = meigou.split(QLatin1Char(':'));
    return parts.size() > 1 ? parts.at(1) : QString();
}

QHash<QString, QString> IninjyoOitaPrintProc::addresses(const QStringList& noukaLines)
{
    QHash<QString, QString> out;
    for (const QString& line : noukaLines) {
        const QStringList f = line.split(QLatin1Char(','));
        const QString code = SharedUtil::Trim(f.value(2));
        if (!code.isEmpty() && !out.contains(code))
            out.insert(code, f.value(3));
    }
    return out;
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
