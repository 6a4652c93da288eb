#include "core/postmortem/KenanPrintProc.h"

#include "core/common/DoctorInfoFile.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/postmortem/KenanHidukeKeyProc.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/DrawnForm.h"
#include "core/print/common/DrawnFormBuilder.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoPages.h"
#include "core/print/common/SindansyoSkeleton.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float OriginX = 16;
constexpr float KenanOriginY = 19;
// Where the caption "(1)" of the first disease stands.
constexpr float DiseaseLabelX = 15;
// How far a value keeps off the rule beside it.
constexpr float ListMargin = 0.3f;

// The ruled frame: the thick rules (line width 7), the thin ones (3, verticals between two
// horizontal rules) and the dotted ones (1), each in drawing order.
const DrawnForm& kenanWaku()
{
    static const DrawnForm form = [] {
        DrawnFormBuilder b;
        b.form.lines = DrawnForm::box(0, 0, 252, 177, 7);
        b.horizontal({23, 36, 48, 74, 96, 147}, 0, 252, 7);
        b.form.lines += {{63, 10, 168, 10, 7}, {183, 17, 252, 17, 7}, {183, 0, 183, 17, 7}};
        b.form.lines += {{211, 0, 211, 17, 3}, {183, 8.5f, 252, 8.5f, 3}};
        b.vertical({11, 31, 49, 61, 79, 95, 117, 174, 203}, 23, 36, 3);
        b.vertical({42, 74, 87, 107, 126, 161, 188}, 36, 48, 3);
        b.vertical({14, 43, 57, 84, 98, 126, 139, 166, 181, 208, 219, 229, 239}, 48, 74, 3);
        b.vertical({26, 147, 174}, 74, 96, 3);
        b.vertical({26}, 96, 147, 3);
        b.form.lines.append({14, 65, 43, 65, 3});
        for (int k = 1; k <= 2; ++k) {
            const float y = 74 + 7.3f * float(k);
            b.form.lines += {{26, y, 147, y, 1, true}, {174, y, 252, y, 1, true}};
        }
        for (int k = 1; k <= 6; ++k)
            b.horizontal({96 + 7.3f * float(k)}, 26, 252, 1, true);
        b.horizontal({57}, 14, 43, 1, true);
        for (const auto& [from, to] : QList<std::pair<float, float>>{{57, 84}, {98, 126}, {139, 166}, {219, 229}})
            b.horizontal({61}, from, to, 1, true);
        return b.form;
    }();
    return form;
}

// The captions whose words a post-mortem certificate strikes in part.
const QString KenanHeading = QStringLiteral("死 廃 事 故 診 断 書    ( 検 案 書 )");
const QString KenanClosing = QStringLiteral("上 記 の と お り 診 断 （ 検 案 ）す る。");

// The printed captions, in order (each at its point through MojiPrintProc, shifted left
// (PrintAlign::LeftShifted), in "ＭＳ Ｐ明朝"); "印" has the circle around it.
const QList<DrawnForm::Label>& kenanCaptions()
{
    static const QList<DrawnForm::Label> list{
        {KenanHeading, 73, 5.5f, 17},
        {"※", 185, 3, 8.2f},
        {"※", 185, 12, 8.2f},
        {"番         号", 190, 4.3f, 11},
        {"受付年月日", 190, 12.8f, 11},
        {"年      月      日", 223, 12.8f, 11},
        {"組合員住所氏名", 9, 17.5f, 11},
        {"組合", 3, 27, 11},
        {"番号", 3, 32, 11},
        {"包 括", 52, 29.5f, 11},
        {"事故除外", 63, 27, 11},
        {"区 　　分", 63, 32, 11},
        {"個体番号または", 176, 27, 11},
        {" 共　済　番　号", 176, 32, 11},
        {"共済関係", 33, 29.5f, 11},
        {"農家番号", 99, 29.5f, 11},
        {"包括共済家畜区分", 5, 42, 11},
        {"性", 80, 42, 11},
        {"生年月日", 109, 42, 11},
        {"年    月    日", 138, 42, 11},
        {"毛 色 ・ 特 徴", 164, 40, 11},
        {"名号又は耳標", 164, 44.5f, 11},
        {"病傷名", 2, 61, 11},
        {"発　病", 46, 59, 11},
        {"年月日", 45.5f, 64, 11},
        {"初　診", 87, 59, 11},
        {"年月日", 86.5f, 64, 11},
        {"終　診", 128, 59, 11},
        {"年月日", 128, 64, 11},
        {"転　帰", 169.5f, 59, 11},
        {"年月日", 169, 64, 11},
        {"診療", 210, 59, 11},
        {"回数", 210, 64, 11},
        {"転帰", 231, 61, 11},
        {"（      ）", 241, 70, 11},
        {"稟     告", 7, 85, 11},
        {"発病の原因", 152, 85, 11},
        {"現     症", 7, 110.5f, 11},
        {"及     び", 7, 116, 11},
        {"経     過", 7, 121.5f, 11},
        {"(検案内容)", 5, 127, 11},
        {"予     後", 7, 132.5f, 11},
        {"令和", 25, 161, 11},
        {"年", 52, 161, 11},
        {"月", 74, 161, 11},
        {"日", 95, 161, 11},
        {"住　所　（所属）", 81, 170, 11},
        {"獣医師", 173, 170, 11},
        {KenanClosing, 7, 152.5f, 12},
        {"年    月    日", 64, 51, 10},
        {"年    月    日", 106, 51, 10},
        {"年    月    日", 147, 51, 10},
        {"年    月    日", 189, 61, 10},
        {"年    月    日", 64, 64, 10},
        {"年    月    日", 106, 64, 10},
        {"年    月    日", 147, 64, 10},
        {"回", 225, 51.5f, 10},
        {"回", 225, 64, 10},
        {"印", 240, 170, 10},
        {"年度", 135, 25, 7.2f},
        {"号", 170, 25, 7.2f},
        {"号", 249, 25, 7.2f},
        {"コード", 15, 61, 7.2f},
        {"(1)", DiseaseLabelX, 52.5f, 7.2f},
        {"(2)", 15, 69, 7.2f},
        {"※印の欄は組合で記入する。", 4, 179, 7.2f}};
    return list;
}

// Where the character at index of a caption printed at x begins as the caption is set (index
// the caption's length: where it ends).
float captionAt(PrintDevice& device, const QString& caption, float x, float size, qsizetype index)
{
    const MojiMeasure measure = MojiMeasure::width();
    return x - float(MojiPrintShiftMm(caption, size, MojiFont::Mincho, PrintAlign::LeftShifted))
           + MojiMeasureProc(device, caption.left(index),
                             {.size = size, .font = MojiFont::Mincho, .x = x, .y = 0, .align = PrintAlign::Left},
                             measure).width;
}

// The certificate's sheets as the certificate skeleton prints them: as many identical A4
// landscape pages as asked, each the frame and then the values, drawn without the print
// calibration (the skeleton hands the device none); the caller ends the document.
class KenanSheet : public SindansyoPages
{
public:
    KenanSheet(const KenanPrintProc::Source& source, int sheetCount) : s(source), count(sheetCount) {}

    const KenanPrintProc::Source& s;
    const int count;

    PrintHoseiInfo calibration() const override { return {0, 0, 1}; }
    PrintDevice::Paper paper() const override { return PrintDevice::Paper::A4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Landscape; }
    int pageCount() const override { return count; }
    void printFrame(PrintDevice& device) override;
    void printEveryPage(PrintDevice& device) override;
    bool newPageAfterLast() const override { return false; }
};
using KenanSheetRow = PrintRow<KenanSheet>;

// Left-aligned lines start a twelfth of their size left of x: the lines of a ruled row start where
// they start at the full size, whatever size they were fitted to, so that they keep to the width
// measured from there; a value kept inside its cell starts there too, left-aligned, instead of
// shifted.
constexpr float kenanLineStart(float x, float size)
{
    return x - size / 12;
}

// The values of the sheet at their points from the frame's origin, left-aligned (LeftShifted: from
// their line start) or centred, those of a bounded cell kept inside its box on one
// line or two (bottom 0: one line), left-aligned from their line start.
const PrintRowTable<KenanSheet>& kenanRows()
{
    using K = KenanSheet;
    using PrintAlign::LeftShifted;
    using PrintAlign::Centre;
    using PrintAlign::Left;
    // The address ends a millimetre before the name's box begins, so that the two never read as
    // one however far each is fitted; a long address takes two lines between the title's rule
    // and the row's bottom rule.
    static const PrintRowTable<K> table = {
        {.what = "組合員住所", .text = [](const K& k) { return k.s.noukaAddress; }, .x = kenanLineStart(41, 12), .y = 17,
         .size = 12, .align = Left, .fit = MojiFit::lineOrTwo({39.5f, 107, 11, 22.5f})},
        {.what = "組合員氏名", .text = [](const K& k) { return k.s.noukaName; }, .x = kenanLineStart(110, 14), .y = 17,
         .size = 14, .align = Left, .fit = MojiFit::lineOrTwo({108, 182})},
        {.what = "組合", .text = [](const K& k) { return k.s.kumiai; }, .x = 20, .y = 29.5f, .size = 14,
         .align = Centre, .fit = MojiFit::lineOrTwo({11.5f, 30.5f})},
        {.what = "年度", .text = [](const K& k) { return k.s.data.K_InpText[0]; }, .x = 124, .y = 29.5f, .size = 13,
         .align = Centre},
        {.what = "農家番号", .text = [](const K& k) { return k.s.data.noukaCode(); },
         .x = 155, .y = 29.5f, .size = 13, .align = Centre},
        {.what = "個体番号", .text = [](const K& k) { return k.s.data.K_InpText[2]; }, .x = 210, .y = 29.5f,
         .size = 13, .align = LeftShifted},
        {.what = "包括共済家畜区分", .text = [](const K& k) { return k.s.data.K_InpText[3]; }, .x = 58, .y = 42,
         .size = 13, .align = Centre},
        {.what = "性", .text = [](const K& k) { return k.s.data.K_InpText[4]; }, .x = 97, .y = 42, .size = 13,
         .align = Centre},
        {.what = "毛色・特徴", .text = [](const K& k) { return k.s.data.K_InpText[6]; }, .x = 195, .y = 42,
         .size = 12, .align = LeftShifted},
        {.what = "診療回数", .text = [](const K& k) { return k.s.data.K_InpText[12]; }, .x = 223, .y = 57,
         .size = 13, .align = Centre},
        {.what = "転帰", .text = [](const K& k) { return QStringLiteral("死法廃").mid(k.s.data.sihai, 1); }, .x = 245,
         .y = 61, .size = 13, .align = Centre},
        {.what = "診療所", .text = [](const K& k) { return k.s.identity.clinic; }, .x = 110, .y = 167, .size = 15,
         .align = LeftShifted},
        {.what = "住所", .text = [](const K& k) { return k.s.docAd; }, .x = 110, .y = 173, .size = 10.5f,
         .align = LeftShifted},
        {.what = "獣医師", .text = [](const K& k) { return k.s.identity.doctor; }, .x = 200, .y = 169, .size = 14,
         .align = LeftShifted},
    };
    return table;
}

// A date y.m.d of K_InpText[Inp], centred part by part at three points; birth dates lose their
// era letter. Where a caption "年    月    日" shares the date's line, each part keeps inside the
// blank before its word (the year inside the stretch from the cell's left rule CellLeft), moved
// back and made smaller where it would reach past: the rows' draw fits them.
template <int Inp>
bool kenanDated(const KenanSheet& k)
{
    const QString& value = k.s.data.K_InpText[Inp];
    return value.contains(QLatin1Char('.')) && value.split(QLatin1Char('.')).size() >= 3;
}

template <int Inp, int Part>
QString kenanDatePart(const KenanSheet& k)
{
    QString part = k.s.data.K_InpText[Inp].split(QLatin1Char('.')).at(Part);
    if (Inp == 5 && Part == 0)
        part.remove(QLatin1Char('H')).remove(QLatin1Char('R'));
    return part;
}

template <int Part, int CellLeft>
void kenanDateDraw(PrintDevice& device, const KenanSheet&, const KenanSheetRow& row, const QString& t, float, float);

template <int Inp, int CellLeft = 0>
QList<KenanSheetRow> kenanDateOf(const char* what, float size, float y, std::array<float, 3> xs)
{
    const QString name = QString::fromUtf8(what);
    const MojiFit byDraw = MojiFit::byRowDraw();
    return {{.what = name + QStringLiteral(" 年"), .text = kenanDatePart<Inp, 0>, .x = xs[0], .y = y, .size = size,
             .align = PrintAlign::Centre, .fit = byDraw, .when = kenanDated<Inp>, .draw = kenanDateDraw<0, CellLeft>},
            {.what = name + QStringLiteral(" 月"), .text = kenanDatePart<Inp, 1>, .x = xs[1], .y = y, .size = size,
             .align = PrintAlign::Centre, .fit = byDraw, .when = kenanDated<Inp>, .draw = kenanDateDraw<1, CellLeft>},
            {.what = name + QStringLiteral(" 日"), .text = kenanDatePart<Inp, 2>, .x = xs[2], .y = y, .size = size,
             .align = PrintAlign::Centre, .fit = byDraw, .when = kenanDated<Inp>, .draw = kenanDateDraw<2, CellLeft>}};
}

const PrintRowTable<KenanSheet>& kenanDateRows()
{
    static const PrintRowTable<KenanSheet> table = kenanDateOf<5, 126>("生年月日", 11, 42, {132, 144, 151})
                                                    + kenanDateOf<8>("発病年月日", 11, 56, {61, 69, 77})
                                                    + kenanDateOf<9>("初診年月日", 11, 56, {102, 111, 119})
                                                    + kenanDateOf<10>("終診年月日", 11, 56, {144, 152, 160})
                                                    + kenanDateOf<11, 181>("転帰年月日", 11, 61, {184, 194, 202})
                                                    + kenanDateOf<7>("診断日", 12, 161, {46, 69, 90});
    return table;
}

void kenanText(PrintDevice& device, const QString& t, float size, float x, float y, PrintAlign align)
{
    MojiFitProc(device, t,
                {.size = size, .font = MojiFont::Mincho, .x = OriginX + x, .y = KenanOriginY + y, .align = align}, {});
}

// A value kept inside its cell: smaller where it is too wide, moved back inside where its type
// reaches past an edge; with a top and a bottom, on two lines where one is not enough. A shifted
// value starts at its line start, left-aligned.
void boxed(PrintDevice& device, const QString& t, float size, float x, float y, PrintAlign align, const MojiBox& box)
{
    const bool fromStart = align == PrintAlign::LeftShifted;
    MojiFitProc(device, t,
                {.size = size, .font = MojiFont::Mincho,
                 .x = OriginX + (fromStart ? kenanLineStart(x, size) : x), .y = KenanOriginY + y, .align = fromStart ? PrintAlign::Left : align},
                MojiFit::lineOrTwo(box).movedBy(OriginX, KenanOriginY));
}

// A post-mortem certificate strikes the words of its captions that do not apply (of the heading,
// of the closing sentence, the captions of the symptoms and the prognosis), each at two heights: a
// row strikes the words it names in the caption its text gives (none: the caption is those words)
// at its height, from the first struck word's start to the last one's end as the caption is set,
// so that the strike covers those words and no others; a thin solid line from the frame's origin.
void kenanStrike(PrintDevice& device, const KenanSheet&, const KenanSheetRow& row, const QString& text, float, float y)
{
    const QString caption = text.isEmpty() ? row.what : text;
    const auto found = std::find_if(kenanCaptions().begin(), kenanCaptions().end(),
                                    [&caption](const DrawnForm::Label& c) { return c.text == caption; });
    const qsizetype at = caption.indexOf(row.what);
    const float start = captionAt(device, caption, found->x, found->size, at);
    const float end = captionAt(device, caption, found->x, found->size, at + row.what.size());
    DrawnForm struck;
    struck.lines = {{start, y, end, y, 3}};
    struck.draw(device, {OriginX, KenanOriginY, 0, 0});
}

bool kenanStruck(const KenanSheet& k)
{
    return k.s.data.bunrui == KenanData::Kenan;
}
QString kenanHeading(const KenanSheet&) { return KenanHeading; }
QString kenanClosing(const KenanSheet&) { return KenanClosing; }

const PrintRowTable<KenanSheet>& kenanStrikeRows()
{
    using K = KenanSheetRow;
    static const PrintRowTable<KenanSheet> table = {
        K{.what = "診 断 書", .text = kenanHeading, .y = 5, .when = kenanStruck, .draw = kenanStrike},
        K{.what = "診 断 書", .text = kenanHeading, .y = 7, .when = kenanStruck, .draw = kenanStrike},
        K{.what = "診 断", .text = kenanClosing, .y = 152, .when = kenanStruck, .draw = kenanStrike},
        K{.what = "診 断", .text = kenanClosing, .y = 153.5f, .when = kenanStruck, .draw = kenanStrike},
        K{.what = "現     症", .y = 110, .when = kenanStruck, .draw = kenanStrike},
        K{.what = "現     症", .y = 111, .when = kenanStruck, .draw = kenanStrike},
        // About the caption's middle, as the others.
        K{.what = "及     び", .y = 115.5f, .when = kenanStruck, .draw = kenanStrike},
        K{.what = "及     び", .y = 116.5f, .when = kenanStruck, .draw = kenanStrike},
        K{.what = "経     過", .y = 121, .when = kenanStruck, .draw = kenanStrike},
        K{.what = "経     過", .y = 122, .when = kenanStruck, .draw = kenanStrike},
        K{.what = "予     後", .y = 132, .when = kenanStruck, .draw = kenanStrike},
        K{.what = "予     後", .y = 133, .when = kenanStruck, .draw = kenanStrike},
    };
    return table;
}

// The frame, its captions and the circle around "印", and on a post-mortem certificate the
// strikes, all from the frame's origin.
void KenanSheet::printFrame(PrintDevice& device)
{
    const FormOffset origin{OriginX, KenanOriginY, 0, 0};
    kenanWaku().draw(device, origin);
    DrawnForm::drawLabels(device, kenanCaptions(), OriginX, KenanOriginY);
    ChoiceMark::ring(device, 241, 170, 2.2f, origin);
    PrintRowProc(device, kenanStrikeRows(), *this);
}

// The caption "年    月    日" on a date's line, if one shares it.
const DrawnForm::Label* kenanDateCaption(float y)
{
    static const QString caption = QStringLiteral("年    月    日");
    for (const DrawnForm::Label& c : kenanCaptions()) {
        if (c.y == y && c.text == caption)
            return &c;
    }
    return nullptr;
}

// The blank a date's caption leaves for part i (year, month, day): from the end of the word
// before it (the cell's left rule for the year) to the start of its own word, a gap inside both.
std::pair<float, float> dateBlank(PrintDevice& device, const DrawnForm::Label& c, float cellLeft, int i)
{
    static const QString caption = QStringLiteral("年    月    日");
    static const QString words[] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")};
    constexpr float Gap = 0.5f;
    const auto at = [&](int k, int after) {
        return captionAt(device, caption, c.x, c.size, caption.indexOf(words[k]) + after);
    };
    const float left = i == 0 ? cellLeft : at(i - 1, 1);
    return {left + Gap, at(i, 0) - Gap};
}

template <int Part, int CellLeft>
void kenanDateDraw(PrintDevice& device, const KenanSheet&, const KenanSheetRow& row, const QString& t, float, float)
{
    const DrawnForm::Label* caption = kenanDateCaption(row.y);
    if (!caption) {
        kenanText(device, t, row.size, row.x, row.y, row.align);
        return;
    }
    const auto [left, right] = dateBlank(device, *caption, float(CellLeft), Part);
    boxed(device, t, row.size, row.x, row.y, row.align, {left, right});
}

// The disposal reason inside the blank of its parentheses "（      ）", on two lines where one
// is not enough, between the outcome above and the frame below.
void haiyoReason(PrintDevice& device, const QString& reason)
{
    const QString caption = QStringLiteral("（      ）");
    constexpr float CaptionX = 241;
    constexpr float CaptionSize = 11;
    const float left = captionAt(device, caption, CaptionX, CaptionSize, 1) + 0.3f;
    const float right = captionAt(device, caption, CaptionX, CaptionSize, caption.size() - 1) - 0.3f;
    boxed(device, reason, 11, (left + right) / 2, 70, PrintAlign::Centre, {left, right, 65.5f, 73.5f});
}

// The lines of a ruled row's text from x at size (the row's): the wrapping rule's lines of chars
// characters, within rows rows, keeping left of the rule at right.
MojiMeasure kenanRuledLines(float x, float size, float right, int chars, int rows)
{
    return MojiMeasure::cell(right - ListMargin - kenanLineStart(x, size), chars, rows);
}

// A text of the ruled rows of the sheet (the owner's report, the cause, the symptoms): the lines
// of Chars characters within Rows rows left of the rule at Right (kenanRuledLines), one per row
// 7.3 mm apart, while they keep left of the rule and within the rows; otherwise cut to the column
// by measure at a smaller size, still one line per row, and what the rows cannot hold at the
// smallest size is left out. The row's draw sets out its lines.
template <int Right, int Chars, int Rows>
void kenanRuledRow(PrintDevice& device, const KenanSheet&, const KenanSheetRow& row, const QString& t, float, float)
{
    constexpr float Pitch = 7.3f;
    if (t.isEmpty())
        return;
    const float start = kenanLineStart(row.x, row.size);
    const MojiFitResult fit = MojiMeasureProc(device, t,
                                              {.size = row.size, .font = MojiFont::Mincho,
                                           .x = start, .y = row.y, .align = PrintAlign::Left},
                                              kenanRuledLines(row.x, row.size, Right, Chars, Rows));
    const PrintWrap wrap(device);
    for (int i = 0; i < fit.lines.size(); ++i)
        kenanText(device, fit.lines.at(i), fit.size, start + fit.size / 12, row.y + Pitch * float(i), PrintAlign::LeftShifted);
    if (!fit.whole)
        device.cutValue(t);
}

template <int Tx>
QString kenanInfoTx(const KenanSheet& k)
{
    return SharedUtil::KaigyoDelProc(k.s.data.InfoTx[Tx]);
}

const PrintRowTable<KenanSheet>& kenanRuledRows()
{
    static const PrintRowTable<KenanSheet> table = {
        {.what = "稟告", .text = kenanInfoTx<0>, .x = 33, .y = 78, .size = 12,
         .fit = MojiFit::byRowDraw(), .draw = kenanRuledRow<147, 27, 3>},
        {.what = "発病の原因", .text = kenanInfoTx<1>, .x = 177, .y = 78, .size = 12,
         .fit = MojiFit::byRowDraw(), .draw = kenanRuledRow<252, 18, 3>},
        {.what = "現症及び経過", .text = kenanInfoTx<2>, .x = 33, .y = 100, .size = 12,
         .fit = MojiFit::byRowDraw(), .draw = kenanRuledRow<252, 53, 7>},
    };
    return table;
}

// The values of the certificate.
void KenanSheet::printEveryPage(PrintDevice& device)
{
    PrintRowProc(device, kenanRows(), *this, OriginX, KenanOriginY);
    if (s.data.sihai == KenanData::Hai)
        haiyoReason(device, s.data.HaiyoTxt);
    PrintRowProc(device, kenanDateRows(), *this);
    const QString& byo = s.data.InfoGd[2];
    if (KenanData::hasParts(byo)) {
        // The disease name keeps to its cell, right of "(1)" and above the dotted rule, on two
        // lines where one is not enough.
        const QString name = KenanData::part(byo, 0);
        const float left = captionAt(device, QStringLiteral("(1)"), DiseaseLabelX, 7.2f, 3) + 0.5f;
        boxed(device, name, 9, left, 52, PrintAlign::LeftShifted, {left, 42.5f, 48.5f, 56.5f});
        kenanText(device, KenanHidukeKeyProc(KenanData::part(byo, 1)), 10, 25, 62, PrintAlign::LeftShifted);
    }
    PrintRowProc(device, kenanRuledRows(), *this);
}

} // namespace

std::optional<int> KenanPrintProc::sheets(const QString& typed)
{
    bool ok = false;
    const double value = SharedUtil::Trim(typed).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double n = std::nearbyint(value);  // the default rounding: a half to the even one
    if (n < 1 || n > 32767)
        return std::nullopt;
    return int(n);
}

KenanPrintProc::Source KenanPrintProc::load(const KenanData& data)
{
    Source s;
    s.data = data;
    DoctorInfoData doctor;
    DoctorInfoFile::load(doctor);
    s.docAd = doctor.DoctorAd;
    s.identity = KenanIdentity::find(SharedState::get().SiteRows, doctor.DoctorName);
    // A member header without its code part, or with an empty one, looks nothing up: an empty
    // code would take the member of a register line whose code is empty or missing.
    const QString code = data.noukaCode();
    if (!code.isEmpty()) {
        const NoukaFileSearch::Row row = NoukaFileSearch::read().byCode(code);
        s.noukaName = row.Name;
        s.noukaAddress = row.Jyusyo;
        s.kumiai = row.Kumiai;
    }
    return s;
}

void KenanPrintProc::print(PrintDevice& device, const Source& source, int sheetCount)
{
    KenanSheet sheet(source, sheetCount);
    SindansyoSkeleton::run(device, sheet);
}
