#include "core/attorney/IninjyoMiyazakiPrint.h"

#include "core/attorney/IninjyoFormRun.h"
#include "core/attorney/IninjyoHelper.h"
#include "core/common/ByteLenProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/ValueReader.h"
#include "core/print/common/IninjyoRuledRow.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

namespace {
using R = ListPrintRule;
constexpr int MiyazakiRowsPerPage = 20;
enum MiyazakiCell { IdCell = 0, ByoCell, SyosinCell, SyusinCell, TenkiCell, HiCell, KyosaiCell };

struct Doc
{
    R& rule;
    const IninjyoPrintData& data;
    const IninjyoMiyazakiOptions& opt;
    const IninjyoMiyazakiPrint::Site& site;
    const QString& heading;
    const IninjyoFarmer& farmer;
    QString address;
};

// The mandate's two lines: the veterinarian's name ends the first line, or begins the second
// where the site asks for it there.
QString miyazakiMandate(const Doc& d, int line)
{
    const QString head = QStringLiteral("私は、家畜共済加入家畜の病傷事故に係る共済金の受領を本組合指定獣医師 ");
    if (line == 0)
        return d.site.vetLine2 ? head : head + d.site.vetName + QStringLiteral(" に");
    return d.site.vetLine2 ? d.site.vetName + QStringLiteral("に委任します。") : QStringLiteral("委任します。");
}

// The title part: the title, the addressee, the date, the member's captions and the mandate.
const PrintRowTable<Doc>& miyazakiTitleRows()
{
    using PrintAlign::Centre;
    using PrintAlign::Left;
    static const PrintRowTable<Doc> table = {
        IninjyoCaptionRow<Doc>("家畜共済病傷事故共済金代理受領委任状", 16, Centre, 110.5f, 18),
        {.what = "宛先", .text = [](const Doc& d) { return d.heading + QStringLiteral("農業共済組合長　殿"); }, .x = 50,
         .y = 29, .size = 12, .align = Centre, .draw = IninjyoRuledRow<Doc>},
        {.what = "日付", .text = [](const Doc& d) { return IninjyoMiyazakiPrint::dateLine(d.data.date, d.site.seireki); },
         .x = 100, .y = 33, .size = 11, .draw = IninjyoRuledRow<Doc>},
        IninjyoCaptionRow<Doc>("住所　：", 11, Left, 100, 40),
        IninjyoCaptionRow<Doc>("氏名　：", 11, Left, 100, 56),
        IninjyoCaptionRow<Doc>(" 印", 8, Left, 165, 56),
        {.what = "委任文", .text = [](const Doc& d) { return miyazakiMandate(d, 0); }, .x = 23, .y = 64, .size = 12,
         .draw = IninjyoRuledRow<Doc>},
        {.what = "委任文 2行目", .text = [](const Doc& d) { return miyazakiMandate(d, 1); }, .x = 23, .y = 69,
         .size = 12, .draw = IninjyoRuledRow<Doc>},
        IninjyoCaptionRow<Doc>("なお、当該病傷事故に係る診療費総額及びその内訳は下記のとおりです。", 12, Left, 23, 74),
    };
    return table;
}

void titlePart(const Doc& d)
{
    PrintRowProc(d.rule.device(), miyazakiTitleRows(), d);
}

// Where the member's address and name end: the frame below reaches 195, the paper 210 (its
// texts stand 3.5 mm left of their x). The band the address keeps to: below the date (its line
// at 33) and above the name (12 pt on its line at 46).
constexpr float HeaderRight = 205;
constexpr float AddressTop = 34.5f;
constexpr float AddressBottom = 41.5f;

// A row's band about its text line y: from the rule above (6.5 mm up) to the rule below.
constexpr float IninjyoRowTop = 6.5f;
constexpr float RowBottom = 2;

// The captions of the breakdown table's head.
const PrintRowTable<Doc>& miyazakiTableHeadRows()
{
    using PrintAlign::Centre;
    static const PrintRowTable<Doc> table = {
        IninjyoCaptionRow<Doc>("No.", 10, Centre, 25, 105.75f),
        IninjyoCaptionRow<Doc>("共済目的", 8, Centre, 36, 103.75f),
        IninjyoCaptionRow<Doc>("の種類", 8, Centre, 35, 107.75f),
        IninjyoCaptionRow<Doc>("個体番号又は", 8, Centre, 52, 103.75f),
        IninjyoCaptionRow<Doc>("個体識別番号", 8, Centre, 52, 107.75f),
        IninjyoCaptionRow<Doc>("病  傷  名", 10, Centre, 83.5f, 105.75f),
        IninjyoCaptionRow<Doc>("初　　診", 10, Centre, 120, 103.75f),
        IninjyoCaptionRow<Doc>("年 月 日", 10, Centre, 120, 107.25f),
        IninjyoCaptionRow<Doc>("終　　診", 10, Centre, 138.5f, 103.75f),
        IninjyoCaptionRow<Doc>("年 月 日", 10, Centre, 138.5f, 107.25f),
        IninjyoCaptionRow<Doc>("診療費(円)", 10, Centre, 161.5f, 105.75f),
        IninjyoCaptionRow<Doc>("備　考", 10, Centre, 184, 105.75f),
    };
    return table;
}

// The caption of the fee total, whose blank between "金" and "円" the total fills.
constexpr const char* MiyazakiTotalCaption = "１．診療費総額　   　　　　　金　　　    　  　　　　　　円";
constexpr float MiyazakiTotalCaptionX = 23;

// The captions above the table: "記", the fee total's and the breakdown's.
const PrintRowTable<Doc>& miyazakiTotalRows()
{
    static const PrintRowTable<Doc> table = {
        IninjyoCaptionRow<Doc>("記", 10, PrintAlign::Centre, 100, 81),
        IninjyoCaptionRow<Doc>(MiyazakiTotalCaption, 12, PrintAlign::Left, MiyazakiTotalCaptionX, 89),
        IninjyoCaptionRow<Doc>("２．内訳", 12, PrintAlign::Left, 23, 95),
    };
    return table;
}

// The member's name after "氏名　：" unless the options leave it out, kept off the paper's edge.
const PrintRowTable<Doc>& miyazakiNameRows()
{
    static const PrintRowTable<Doc> table = {
        {.what = "氏名", .text = [](const Doc& d) { return d.farmer.name; }, .x = 122, .y = 46, .size = 12,
         .fit = MojiFit::between({122 - R::Margin, HeaderRight}),
         .when = [](const Doc& d) { return d.opt.IninjyoNameChOut != 1; }, .draw = IninjyoFittedRow<Doc>},
    };
    return table;
}

void breakdownHead(const Doc& d)
{
    R& r = d.rule;
    r.line(20, 97, 195, 97, 7);
    r.line(195, 97, 195, 279.75f);
    r.line(195, 279.75f, 20, 279.75f);
    r.line(20, 279.75f, 20, 97);
    r.line(20, 109.75f, 195, 109.75f);
    r.device().setLineWidth(2);
    for (int k = 1; k <= MiyazakiRowsPerPage; ++k)
        r.line(20, 109.75f + 8.5f * float(k), 195, 109.75f + 8.5f * float(k));
    for (const float x : {30.0f, 42.0f, 62.0f, 110.0f, 129.0f, 148.0f, 173.0f})
        r.line(x, 97, x, 279.75f);
    PrintRowProc(r.device(), miyazakiTableHeadRows(), d);
    for (int k = 1; k <= MiyazakiRowsPerPage; ++k)
        r.text(QString::number(k), 10, MojiFont::Mincho, PrintAlign::Centre, 25, 116.25f + 8.5f * float(k - 1));
    PrintRowProc(r.device(), miyazakiTotalRows(), d);
    r.line(78, 90, 109, 90, 1);
    // The address on its line after "住所　：" while it fits there, otherwise wrapped in smaller
    // type between the date above and the name below; address and name keep off the paper's edge.
    MojiFitProc(r.device(), d.address,
                {.size = 11, .font = MojiFont::Mincho, .x = 116, .y = 40, .align = PrintAlign::Left},
                MojiFit::ruledWrappedIn(r, {116 - R::Margin, HeaderRight, AddressTop, AddressBottom},
                                        int(d.address.size()), 0));
    PrintRowProc(r.device(), miyazakiNameRows(), d);
}

void parts(const Doc& d)
{
    if (d.opt.IninjyoBunruiOpOut == 2)
        titlePart(d);
    breakdownHead(d);
}

// A long cell in the size its byte length asks for, wrapped at its characters per line, kept
// inside its cell between the column rules left and right and the row's rules.
void fitted(R& r, const QString& text, float x, float y, int w, float left, float right)
{
    const int n = ByteLenProc(text);
    const int size = n <= 2 * w ? 10 : n <= 4 * w ? 8 : 7;
    const float first = n <= 2 * w ? y : n <= 4 * w ? y - 1.5f : y - 4.5f;
    const int perLine = n <= 4 * w ? w / 2 : w / 2 + 2;
    MojiFitProc(r.device(), text,
                {.size = float(size), .font = MojiFont::Mincho, .x = x, .y = first, .align = PrintAlign::Left},
                MojiFit::ruledWrappedIn(r, {left, right, y - IninjyoRowTop, y + RowBottom}, perLine, 3.0f));
}

// The animal's name joined to its individual number ("名号:1384620957") in the identification
// column: the number whole on the row's last line, never cut (left out and named where even the
// smallest type does not hold it), the name wrapped in the row above it (cut and named where the
// cell cannot hold it). A name without number is a long cell of its own.
constexpr int NumberSize = 7;
constexpr float NumberBelow = 0.3f;

void meigouCell(R& r, const QString& id, float y)
{
    const qsizetype colon = id.lastIndexOf(QLatin1Char(':'));
    const QString number = colon < 0 ? QString() : id.mid(colon + 1);
    if (number.isEmpty()) {
        fitted(r, id, 43, y, 12, 42, 62);
        return;
    }
    const float numberY = y + RowBottom - R::Margin - NumberBelow;
    MojiFitProc(r.device(), number,
                {.size = NumberSize, .font = MojiFont::Mincho, .x = 43, .y = numberY, .align = PrintAlign::Left},
                MojiFit::ruledWhole(r, {42, 62}).named(QStringLiteral("個体番号")));
    const float numberTop = numberY - float(NumberSize) * R::EmPerPoint;
    const QString name = id.left(colon);
    MojiFitProc(r.device(), name,
                {.size = 10, .font = MojiFont::Mincho, .x = 43, .y = numberTop - R::LineGap - R::Margin, .align = PrintAlign::Left},
                MojiFit::ruledWrappedIn(r, {42, 62, y - IninjyoRowTop, numberTop - R::LineGap}, int(name.size()), 0));
}

void printRow(const Doc& d, const QStringList& row, int n)
{
    R& r = d.rule;
    const float y = 107.75f + 8.5f * float(n);
    // Every value keeps between the column rules 30, 42, 62, 110, 129, 148 and 173.
    MojiFitProc(r.device(), row.at(KyosaiCell),
                {.size = 10, .font = MojiFont::Mincho, .x = 36, .y = y, .align = PrintAlign::Centre},
                MojiFit::ruledBetween(r, {30, 42}));
    if (d.opt.IninjyoNbPrintOut == 0)
        MojiFitProc(r.device(), row.at(IdCell),
                    {.size = 11, .font = MojiFont::Mincho, .x = 52, .y = y, .align = PrintAlign::Centre},
                    MojiFit::ruledBetween(r, {42, 62}));
    else
        meigouCell(r, row.at(IdCell), y);
    const auto date = [&d](const QString& text) {
        return IninjyoHelper::HenkanSeirekiProc2(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), d.site.seireki);
    };
    // A Western date fills its column to the rules: it is measured up to them, not to the margin.
    const float m = R::Margin;
    MojiFitProc(r.device(), date(row.at(SyosinCell)),
                {.size = 10, .font = MojiFont::Mincho, .x = 121, .y = y, .align = PrintAlign::Centre},
                MojiFit::ruledBetween(r, {110 - m, 129 + m}));
    MojiFitProc(r.device(), date(row.at(SyusinCell)),
                {.size = 10, .font = MojiFont::Mincho, .x = 140, .y = y, .align = PrintAlign::Centre},
                MojiFit::ruledBetween(r, {129 - m, 148 + m}));
    if (d.opt.IninjyoSinryoChOut == 0 && IninjyoFee(row.at(HiCell)) > 0)
        MojiFitProc(r.device(), row.at(HiCell),
                    {.size = 11, .font = MojiFont::Mincho, .x = 167, .y = y, .align = PrintAlign::Right},
                    MojiFit::ruledBetween(r, {148, 173}).endingByBytes());
    fitted(r, row.at(ByoCell), 63, y, 26, 62, 110);
}

// The fee total ends at its place in the blank its caption leaves between "金" and "円", smaller
// where it would reach back to "金"; a total that does not fit whole even in the smallest type is
// left out and named, never printed in part.
void totalPrint(R& rule, qint64 total)
{
    const auto blank = rule.blankBefore(QString::fromUtf8(MiyazakiTotalCaption), 12, MojiFont::Mincho, PrintAlign::Left,
                                        MiyazakiTotalCaptionX, QStringLiteral("円"));
    MojiFitProc(rule.device(), IninjyoKingaku(total),
                {.size = 14, .font = MojiFont::Mincho, .x = 105, .y = 89, .align = PrintAlign::Right},
                MojiFit::ruledWhole(rule, {blank->first + R::FieldGap, blank->second - R::FieldGap})
                    .endingByBytes()
                    .named(QStringLiteral("診療費総額")));
}

void amounts(const Doc& d, qint64 total, qint64 pageSum, int page, bool& totalShown)
{
    if (d.opt.IninjyoSinryoChOut == 1)
        return;
    const bool whole = pageSum == total;
    if ((whole || page == 1) && !totalShown) {
        totalPrint(d.rule, total);
        totalShown = true;
    }
    if (!whole && pageSum != 0)
        d.rule.text(QStringLiteral("(　内訳計　") + IninjyoKingaku(pageSum) + QStringLiteral("　)"), 12, MojiFont::Mincho, PrintAlign::RightBytes, 114,
                    95);
}

void breakdown(const Doc& d, const QList<QStringList>& rows, IninjyoPrintNotes& notes)
{
    int n = 1;
    int page = 1;
    qint64 pageSum = 0;
    bool totalShown = false;
    parts(d);
    qint64 total = 0;
    for (const QStringList& row : rows)
        total += IninjyoFee(row.at(HiCell));
    amounts(d, total, pageSum, page, totalShown);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows.at(i);
        if (!row.at(IdCell).isEmpty() && n > MiyazakiRowsPerPage) {
            amounts(d, total, pageSum, page, totalShown);
            n = 1;
            ++page;
            pageSum = 0;
            totalShown = false;
            d.rule.device().newPage();
            parts(d);
        }
        pageSum += IninjyoFee(row.at(HiCell));
        if (row.at(IdCell).isEmpty()) {
            notes.noId.append(IninjyoPrintNotes::rowText(d.farmer.rows.at(i)));
            continue;
        }
        printRow(d, row, n++);
    }
    if (pageSum != 0 && page > 1)
        amounts(d, total, pageSum, page, totalShown);
}
} // namespace

IninjyoMiyazakiPrint::Site IninjyoMiyazakiPrint::Site::of(const SiteProfile& row)
{
    Site site;
    site.kenAllowed = row.text(QStringLiteral("IninjyoKenAllowed")) != QStringLiteral("0");
    site.vetName = row.text(QStringLiteral("IninjyoVetName"));
    site.vetLine2 = row.has(QStringLiteral("IninjyoVetLine2"));
    site.seireki = row.has(QStringLiteral("IninjyoSeireki"));
    const QString fix = row.text(QStringLiteral("NoukaNameFixList"));
    if (!fix.isEmpty())
        for (const QString& pair : fix.split(QLatin1Char(':')))
            if (pair.contains(QLatin1Char('>')))
                site.nameFix.append({pair.section(QLatin1Char('>'), 0, 0), pair.section(QLatin1Char('>'), 1)});
    return site;
}

QString IninjyoMiyazakiPrint::Site::fixName(const QString& name) const
{
    QString fixed = name;
    for (const auto& [variant, correct] : nameFix)
        if (!variant.isEmpty())
            fixed.replace(variant, correct);
    return fixed;
}

QStringList IninjyoMiyazakiPrint::episodeRow(const QStringList& r, int nbPrint)
{
    using L = IninjyoList;
    QString id = r.value(L::MimiCol);
    if (nbPrint == 1) {
        const QString joined = r.value(L::MeigouCol) + QLatin1Char(':') + r.value(L::KotaiCol);
        if (joined != QStringLiteral(":"))
            id = joined;
    }
    return {id, r.value(L::ByoCol), r.value(L::SyosinCol), r.value(L::SyusinCol), r.value(L::TenkiCol),
            r.value(L::HiCol), r.value(L::KyosaiCol)};
}

QString IninjyoMiyazakiPrint::dateLine(const QString& date, bool seireki)
{
    const QStringList p = date.split(QLatin1Char('.'));
    const QString y = p.value(0), m = p.value(1), d = p.value(2);
    if (y.isEmpty())
        return seireki ? QStringLiteral("　　　　年　　　月　　　日") : QStringLiteral("令和　　　年　　　月　　　日");
    const QString tail = QStringLiteral("　年　") + m + QStringLiteral("　月　") + d + QStringLiteral("　日");
    const int year = ValueReader::leadingInt(y);
    if (seireki && year < 20)
        return QStringLiteral("   ") + QString::number(year + 2018) + tail;
    return QStringLiteral("令和　") + y + tail;
}

void IninjyoMiyazakiPrint::IninjyoMiyazakiPrintProc(PrintDevice& device, const IninjyoPrintData& data,
                                                    const IninjyoMiyazakiOptions& options, const Site& site,
                                                    const QString& heading, IninjyoPrintNotes& notes)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    R rule(device, R::TextY::Bottom);
    IninjyoFormRun::eachFarmer(device, data, notes, [&](const IninjyoFarmer& farmer) {
        const Doc doc{rule, data, options, site, heading, farmer, data.address ? data.address(farmer.code) : QString()};
        QList<QStringList> rows;
        for (const QStringList& r : farmer.rows)
            rows.append(episodeRow(r, options.IninjyoNbPrintOut));
        if (options.IninjyoBunruiOpOut == 0)
            titlePart(doc);
        else
            breakdown(doc, rows, notes);
    });
}
