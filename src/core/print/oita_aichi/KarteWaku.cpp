/*
 * Holds the two chart forms as fixed tables of millimetre coordinates and draws them. For each
 * sheet one function builds the lines and another the captions, and a drawing function hands both
 * to the device at the sheet's offset. Nothing is kept between calls, so a sheet depends on the
 * arguments alone. Lines and captions share no constants: a rule that moves needs its captions,
 * and the rules that meet it, moved by hand. Heights grow downward from the frame's top edge, so
 * what stands above the frame has a negative y.
 */
#include "core/print/oita_aichi/KarteWaku.h"

#include "core/print/common/FormOffset.h"

#include <algorithm>

namespace {

using WakuCaption = KarteWaku::Caption;
using Line = DrawnForm::Line;

// Each line of both sheets is made here, so this one clamp raises a width of zero or below to 1
// for frames and rules alike.
Line seg(float x1, float y1, float x2, float y2, int width) { return {x1, y1, x2, y2, std::max(width, 1)}; }

void hRules(QList<Line>& out, const QList<float>& ys, float x1, float x2, int w)
{
    for (float y : ys)
        out.append(seg(x1, y, x2, y, w));
}

void vRules(QList<Line>& out, const QList<float>& xs, float y1, float y2, int w)
{
    for (float x : xs)
        out.append(seg(x, y1, x, y2, w));
}

// Takes xs as pairs of start and end and leaves the space between two pairs blank: {6, 39.5, 45.5,
// 58} draws 6 to 39.5 and 45.5 to 58. A last value without a partner draws nothing, and an empty
// list is harmless.
void hPieces(QList<Line>& out, float y, const QList<float>& xs, int w)
{
    for (qsizetype i = 0; i + 1 < xs.size(); i += 2)
        out.append(seg(xs.at(i), y, xs.at(i + 1), y, w));
}

// Both sheets share this frame, 151 wide and 202 high with its top left corner at the origin; the
// outermost rules of either sheet end on these edges.
QList<Line> rectangle(int w)
{
    return {seg(0, 0, 151, 0, w), seg(151, 0, 151, 202, w), seg(151, 202, 0, 202, w), seg(0, 202, 0, 0, w)};
}

WakuCaption cap(const char* text, float x, float y, float size = 7.2f)
{
    return {QString::fromUtf8(text), x, y, size};
}

// The head of the treatment table from y (the first sheet 64, the continuation sheet 24.5). The
// spaced headings of the course and treatment columns keep one blank between their words, so
// that they end inside their columns (54 and 87).
QList<WakuCaption> tableHead(float y)
{
    // The offsets serve both sheets: y + 2.3 falls above the rule that splits the heading and y +
    // 6.8 below it. That rule is at 68.5 for a y of 64, and at 29 for a y of 24.5.
    return {cap("月日", 2, y + 4.5f, 8.5f),   cap("現　症　・　経　過", 18, y + 4.5f, 10),
            cap("治　療　内　容", 57, y + 4.5f, 10), cap("使用薬剤", 99, y + 2.3f, 9),
            cap("点数（除薬価）", 128, y + 2.3f, 9), cap("規格", 92, y + 6.8f, 9), cap("数量", 104, y + 6.8f, 9),
            cap("薬価", 115, y + 6.8f, 9),    cap("Ｂ", 132, y + 6.8f, 9),  cap("Ａ", 144.5f, y + 6.8f, 9)};
}

} // namespace

bool KarteWaku::newSpecies(const QString& tikushu)
{
    static const QStringList texts = {"乳用牛(成)", "乳用牛(育)", "乳用牛(仔)", "乳用牛(胎)", "他肉牛(成)",
                                      "他肉牛(仔)", "他肉牛(胎)", "種雄牛(乳)", "種雄牛(肉)"};
    // The match is exact, down to the half-width parentheses, so an empty text, an unlisted one or
    // one with an extra blank gives false and the older captions.
    return texts.contains(tikushu);
}

DrawnForm KarteWaku::lines1(int frameWidth, int ruleWidth)
{
    const int f = frameWidth;
    const int r = ruleWidth;
    DrawnForm form;
    QList<Line>& l = form.lines;
    // This assignment replaces the whole list, so it has to come before anything is appended; it
    // also puts the frame lines ahead of the rules.
    l = rectangle(f);
    l += {seg(119, 0, 119, -7, f), seg(119, -7, 151, -7, f), seg(151, -7, 151, 0, f), seg(0, 192, 151, 192, f),
          seg(63, 192, 63, 202, f)};
    hRules(l, {6, 14, 23, 32, 38, 50, 64, 73, 114, 137, 160, 187}, 0, 151, r);
    l.append(seg(121.5f, 27.5f, 151, 27.5f, r));
    // The gaps are the heading cells of this row, such as 39.5 to 45.5 for 診療回数 and 58 to 65 for
    // 発病, whose stacked words a rule at 44 would strike through. The same x values return in the
    // upright rules from 38 to 50.
    hPieces(l, 44, {6, 39.5f, 45.5f, 58, 65, 83, 90, 106, 114, 129, 136, 151}, r);
    l.append(seg(87, 68.5f, 151, 68.5f, r));
    hRules(l, {165.5f, 171, 176, 181.5f}, 106, 151, r);
    l.append(seg(68, 197, 151, 197, r));
    vRules(l, {127.5f}, -7, 0, r);
    vRules(l, {12}, 0, 38, r);
    vRules(l, {44, 63, 119}, 0, 6, r);
    vRules(l, {96}, 0, 14, r);
    vRules(l, {31, 53}, 6, 14, r);
    vRules(l, {107}, 6, 23, r);
    vRules(l, {22, 40.5f, 57.5f, 77.5f}, 14, 23, r);
    vRules(l, {121.5f}, 14, 32, r);
    vRules(l, {63, 102}, 23, 38, r);
    vRules(l, {75, 98.5f}, 23, 32, r);
    vRules(l, {44, 90}, 32, 38, r);
    vRules(l, {6, 39.5f, 45.5f, 58, 65, 83, 90, 106, 114, 129, 136}, 38, 50, r);
    vRules(l, {9}, 50, 160, r);
    vRules(l, {54, 87}, 64, 160, r);
    vRules(l, {102}, 68.5f, 160, r);
    // Ends at 165.5, because the caption 点数合計 in the next row starts at 109.5 and would be
    // crossed.
    vRules(l, {111}, 68.5f, 165.5f, r);
    vRules(l, {124.5f}, 64, 192, r);
    // Parts the columns Ｂ and Ａ through both total rows and stops at 171, since each row below
    // holds a single amount.
    vRules(l, {139}, 68.5f, 171, r);
    vRules(l, {106}, 160, 192, r);
    vRules(l, {68, 111}, 192, 202, r);
    // One diagonal for each visit, across the date column from 0 to 9. The first is longer because
    // its row is 41 high (73 to 114), the other two 23.
    l += {seg(0, 110, 9, 78, r), seg(0, 132, 9, 120, r), seg(0, 155, 9, 143, r)};
    return form;
}

DrawnForm KarteWaku::lines2(int frameWidth, int ruleWidth)
{
    const int r = ruleWidth;
    DrawnForm form;
    QList<Line>& l = form.lines;
    l = rectangle(frameWidth);
    // From 34 on the rules stand 24 apart, one row for each of seven visits: 34 + 7 x 24 = 202,
    // the bottom of the frame.
    hRules(l, {6, 14, 24, 34, 58, 82, 106, 130, 154, 178, 202}, 0, 151, r);
    hPieces(l, 19, {6, 31, 38, 50, 57, 75, 82, 99, 106, 120, 127, 151}, r);
    l.append(seg(87, 29, 151, 29, r));
    vRules(l, {9, 54, 87, 124.5f}, 24, 202, r);
    // These start at 29, under the rule that splits the heading, because they divide only its
    // lower line; the columns that run through the whole heading start at 24.
    vRules(l, {102, 111, 139}, 29, 202, r);
    vRules(l, {12}, 6, 14, r);
    vRules(l, {44}, 0, 14, r);
    vRules(l, {63, 96, 118}, 0, 6, r);
    vRules(l, {6, 31, 38, 50, 57, 75, 82, 99, 106, 120, 127}, 14, 24, r);
    // Row k runs from 34 + 24k to 58 + 24k, and its diagonal keeps 5 mm from both ends: for k = 6
    // the row is 178 to 202 and the line goes from 183 to 197.
    for (int k = 0; k < 7; ++k)
        l.append(seg(9, 39 + 24.0f * float(k), 0, 53 + 24.0f * float(k), r));
    return form;
}

QList<WakuCaption> KarteWaku::captions1(bool newSpecies)
{
    QList<WakuCaption> out = {
        cap("病　傷　事　故　診　断　書", 27, -3.5f, 13.5f), cap("*番号", 121, -3.5f), cap("*責任開始", 1, 1.5f),
        cap("年月日", 3, 4.5f), cap("*掛金期間", 47, 1.5f), cap("満了年月日", 47, 4.5f), cap("*受付年月日", 99, 3),
        // The choices stand each on the point its circle is drawn about (包 17, 個 24.5; the outcomes
        // below 112, 119, 126, 133.5, 140.5): a word of the installed type is centred 0.65 mm right
        // of the point it is printed from, a dot at it.
        cap("共済関係", 1.5f, 10), cap("包", 16.5f, 10), cap("・", 20.75f, 10), cap("個", 23.85f, 10),
        cap("組合員等住所", 35, 10), cap("氏名", 99, 10),
        cap("組合コード", 1, 18.5f), cap("事故除外の種類", 23, 18.5f), cap("農家コード", 62, 18.5f),
        cap("個体番号", 110, 18.5f), cap("共済目的", 1.5f, 25.5f), cap("の種類", 3, 29.7f),
    };
    // The species choices of the other meat cattle stand on the points their circles are drawn
    // about (胎児 44.5, 仔牛 51, 成牛 57.5; 成 51, 仔 54.5, 胎 58.5), the dot halfway before them.
    if (newSpecies)
        out += {cap("乳用牛(成・育・仔・胎)", 13.5f, 25.5f), cap("・", 38.55f, 25.5f), cap("他肉牛（成・仔・胎）", 41.45f, 25.5f),
                cap("種雄牛（乳・肉）", 13.5f, 29.7f)};
    else
        out += {cap("乳用牛(成・育)", 13.5f, 25.5f), cap("・", 31, 25.5f), cap("他肉牛（胎児・仔牛・成牛）", 33.95f, 25.5f),
                cap("肥育牛（成牛・仔牛）・種雄牛（乳用種・肉用種）", 13.5f, 29.7f)};
    // The outcome words allow for the 0.65 mm shift: 治 is printed from 111.35 to be centred on
    // 112, 死 from 118.35 for 119. The dot at 115.5 lies midway between those centres. A word moved
    // here no longer sits under its circle.
    out += {
        // The sex choices stand each on the point its circle is drawn about (雌 104.5, 雄 112,
        // 去 119), so that the last ends before the birth-date cell at 121.5.
        cap("品種", 67, 27.5f), cap("性", 99.5f, 27.5f), cap("雌", 103.8f, 27.5f), cap("・", 107.6f, 27.5f),
        cap("雄", 111.3f, 27.5f), cap("・", 114.8f, 27.5f), cap("去", 118.3f, 27.5f), cap("生年月日", 131, 25.3f),
        cap("統一耳標", 1.5f, 35), cap("名号", 51.5f, 35), cap("転帰", 94, 35),
        cap("治", 111.35f, 35), cap("・", 115.5f, 35), cap("死", 118.35f, 35), cap("・", 122.5f, 35),
        cap("法", 125.35f, 35), cap("・", 129.75f, 35), cap("廃", 132.85f, 35), cap("・", 137, 35), cap("中", 139.85f, 35),
        cap("病", 2.5f, 40.5f), cap("傷", 2.5f, 44), cap("名", 2.5f, 47.5f),
        cap("(1)", 7, 39.5f), cap("(2)", 7, 45.5f), cap("診療", 40.5f, 42), cap("回数", 40.5f, 45.5f), cap("回", 54.5f, 41),
        cap("回", 54.5f, 47),
    };
    // Only the first entry names std::pair: it fixes the element type, and the bare braces after
    // it are converted to that type. Each x lies 1.5 to 2 mm inside its heading cell, for example
    // 59.5 in the cell from 58 to 65.
    for (const auto& [word, x] : {std::pair{"発病", 59.5f}, {"初診", 84.5f}, {"終診", 108}, {"転帰", 130.5f}})
        out += {cap(word, x, 40.5f), cap("年月", x, 44), cap("日", x + 1.5f, 47.5f)};
    out += {
        cap("稟告・", 1.5f, 52.5f), cap("発病の", 1.5f, 56.9f), cap("原因", 1.5f, 61.6f), cap("最終分娩年月日：", 83, 52.5f),
        cap("現　在　乳　量：", 83, 56.9f), cap("妊　娠　月　齢：", 83, 61.6f), cap("kg／日", 141, 56.9f),
        cap("ヶ月", 141, 61.6f),
    };
    out += tableHead(64);
    out.append(cap("円", 121.5f, 75, 8));
    // The temperature line stands 2.5 mm above the lower rule of each visit (114, 137 and 160),
    // with blanks between Ｔ and ℃ for the value.
    for (float y : {111.5f, 134.5f, 157.5f})
        out.append(cap("Ｔ　　　　　℃", 24, y, 9));
    out += {
        cap("上記のとおり診断する。", 6, 163, 7.5f), cap("住所（団体名）", 6, 173, 7.5f), cap("獣医師", 39, 184, 7.5f),
        cap("印", 102, 184, 7.5f),
        cap("*免責該当条項：定款（条例）第　　　　条　　　　号　　　　　　　免責額", 2, 189.5f, 7.5f),
        cap("円", 102, 189.5f, 7.5f), cap("（注）*印の欄は組合等で記入する。", 10, 194.5f, 7.5f),
        cap("*", 65.5f, 194.5f, 7.5f), cap("残", 65, 199.5f, 7.5f), cap("点", 108, 199.5f, 7.5f),
        cap("点", 148, 199.5f, 7.5f), cap("Ｂ", 89, 194.5f, 10), cap("Ａ", 132, 194.5f, 10), cap("計", 108, 162.8f, 9),
        cap("点数合計", 109.5f, 168.3f, 9), cap("診療費", 112, 172.3f, 6), cap("(除初診料)", 111, 174.6f, 6),
        cap("初診料", 111, 178.8f, 8), cap("*給付額", 111, 184.3f, 8), cap("*取扱者印", 110, 189.5f, 8),
        cap("円", 147, 173.5f, 8), cap("円", 147, 179, 8), cap("円", 147, 184.5f, 8), cap("印", 147, 189.5f, 8),
    };
    return out;
}

QList<WakuCaption> KarteWaku::captions2()
{
    QList<WakuCaption> out = {cap("住所", 51.5f, 3, 9), cap("氏名", 104, 3, 9), cap("名号", 3.5f, 10), cap("病", 2.5f, 15.5f),
                          cap("傷", 2.5f, 19), cap("名", 2.5f, 22.5f), cap("(1)", 7, 15.5f), cap("(2)", 7, 20.5f),
                          cap("診療", 32.5f, 17.5f, 7.5f), cap("回数", 32.5f, 20.5f, 7.5f)};
    // Each x is the left rule of its heading cell plus 1.5: 50, 75, 99 and 120 in lines2.
    for (const auto& [word, x] : {std::pair{"発病", 51.5f}, {"初診", 76.5f}, {"終診", 100.5f}, {"転帰", 121.5f}})
        out += {cap(word, x, 16, 7.5f), cap("年月", x, 19, 7.5f), cap("日", x + 1.5f, 22, 7.5f)};
    out += tableHead(24.5f);
    // Same 2.5 mm above the row's lower rule as on the first sheet: 55.5 against 58 for k = 0,
    // 199.5 against 202 for k = 6.
    for (int k = 0; k < 7; ++k)
        out.append(cap("Ｔ　　　　　℃", 24, 55.5f + 24.0f * float(k), 9));
    return out;
}

void KarteWaku::KarteWaku1(PrintDevice& device, const FormOffset& offset, int frameWidth, int ruleWidth,
                           bool newSpecies)
{
    // The lines go first, so the captions are drawn over them. The lines receive the whole offset,
    // the captions only dx1 and dy1.
    lines1(frameWidth, ruleWidth).draw(device, offset);
    DrawnForm::drawLabels(device, captions1(newSpecies), offset.dx1, offset.dy1);
}

void KarteWaku::KarteWaku2(PrintDevice& device, const FormOffset& offset, int frameWidth, int ruleWidth)
{
    lines2(frameWidth, ruleWidth).draw(device, offset);
    DrawnForm::drawLabels(device, captions2(), offset.dx1, offset.dy1);
}
