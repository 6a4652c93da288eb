/*
 * Builds the blank certificate as data, captions and rules in millimetres from the form's origin,
 * and draws it on a device at an offset. Two flags choose the variant, and build() runs the same
 * four block functions for each. Constants such as the title's place, the date templates and the
 * ring's offset serve both the drawing and the functions that report where rings, date blanks and
 * letters lie, so a moved caption takes its reported place along. The rules' positions are plain
 * numbers in rules() and have to be kept in step with the captions by hand.
 */
#include "core/print/ibaraki/HakusiWakuProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/DrawnFormBuilder.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

#include <algorithm>
#include <cmath>

namespace {

// Pen widths of the rules: Heavy for the frame and the main divisions, Light for the divisions
// inside them.
constexpr int Heavy = 5;
constexpr int Light = 2;
// The captions' usual type size in points. dateBlanks measures the date templates at it, so they
// have to be drawn at it too.
constexpr float Size = 8;

// The tops of the six visit boxes' headings, from the form origin.
const struct { float rx, ry; } VisitRows[] = {{0, 59.5f}, {0, 89}, {0, 118}, {0, 147}, {131, 59.5f}, {131, 89}};
// The caption "文書" of a heading and the ring round it, from the heading's top-left.
constexpr float BunsyoSize = 6;
// The ring spans 3.1 to 7.9 mm below the heading's top. "往診" is placed 3.8 mm above the ring's
// centre, so the ring's top stays 1.4 mm below the middle of that word, about half the height of 8
// pt type. A larger radius would run into it.
constexpr HakusiWakuProc::Ring BunsyoRing{51.25f, 5.5f, 2.4f};

// 受付年月日's template centred 1 mm left of its cell's middle: centred there, its "日" stood on
// the frame.
constexpr float WakuUketukeX = 245.5f;
// The positions in these records are on the paper, while the drawing code counts from the form's
// origin, which lies at (16.5, 21) there: 263 - 16.5 - 1 gives WakuUketukeX, 245.5. The texts are
// literals, so a caption that is moved needs its record changed by hand.
const PrintDeparture WakuUketuke = {"blank paper (drawn form)", "\"　　　年　  月  　日\" of 受付年月日",
                                    "centred at (263, 25.2)", "centred 1 mm left",
                                    "centred there its \"日\" stands on the frame"};
// The certificate's date caption with its words apart: in the one caption the month stood on "年".
const PrintDeparture WakuReiwa = {
    "blank paper (drawn form)", "\"令和　　　　　年　　　　　月　　　　　日\"", "from (157, 150.5)",
    "its words apart: \"令和\" from 157, \"年\" 171.8, \"月\" 183.1, \"日\" 195.1 (centred)",
    "in the one caption the certificate's month (right end at 180.5) stands on \"年\""};
// "文書" small and "往診" a little higher, so that the ring round "文書" (the document fee) touches
// neither of them nor the first treatment row.
const PrintDeparture WakuOusinBunsyo = {
    "blank paper (drawn form)", "\"往診\" and \"文書\" of each visit heading",
    "\"往診\" and \"文書\" (8 pt) spread from corner + (48.5, 2) and (48.5, 5)",
    "\"往診\" 0.8 mm higher; \"文書\" 6 pt centred at corner + (51.25, 5)",
    "the document fee's ring goes round \"文書\": at 8 pt a ring cuts its letters, and round the smaller caption it "
    "keeps clear of \"往診\" and the first treatment row"};
// SiteOkayamaFarm's "000" from the cell's left rule, leaving the rest of the cell to the number.
const PrintDeparture WakuOkayamaZero = {"blank paper (drawn form)", "\"000\" of SiteOkayamaFarm",
                                        "11 pt centred at (67.25, 34)", "from the cell's left rule, 60.8",
                                        "centred it leaves the association number after it no room"};
// The exemption caption with three blanks before "円", which nine ran past the cell's rule.
const PrintDeparture WakuMenseki = {"blank paper (drawn form)", "\"第　　条　　号　免責額　　　　　　　　　円\"",
                                    "nine ideographic blanks before \"円\", from (167.5, 174.5)", "three",
                                    "with nine, its \"円\" runs past the cell's right rule (x 214.5)"};

// The title, spread over its width above the frame.
const QString Title = QStringLiteral("死廃・病傷事故診断（検案）書");
// Left end, middle height, type size and spread width of the title. titleRing works from the same
// four values, so its rings fit the general form's title and not the Okayama one, which has
// another text, place and width.
constexpr float TitleX = 75;
constexpr float TitleY = -6;
constexpr float TitleSize = 17;
constexpr float TitleWidth = 108;

// A date template centred at x in the cell whose left rule is at cellLeft.
struct DateCaption
{
    // Drawn by titleAndBands and measured by dateBlanks. The spaces in the text set where the
    // year, month and day marks stand, so changing one of them shifts the blanks that values are
    // fitted into.
    QString text;
    float x;
    // Has to equal the x of the matching rule in rules(): 111, 141.5 and 161 for the three
    // templates.
    float cellLeft;
};
// The start of cover's centred 1 mm left of its cell's middle: centred there, its "日" stood on the
// cell's right rule.
const DateCaption CoverDate{QStringLiteral("　　年　   月   　日"), 125.25f, 111};
const PrintDeparture WakuCoverDate = {"blank paper (drawn form)", "\"　　年　   月   　日\" of 共済責任開始",
                                      "centred at (142.75, 25.2)", "centred 1 mm left",
                                      "centred there its \"日\" stands on the cell's right rule (x 154)"};
// Holds for the forms of form(). form2 draws the same text centred at 113 in another cell, so the
// Birth blanks do not fit it.
const DateCaption BirthDate{QStringLiteral("　　 年     月   　日"), 156, 141.5f};
const DateCaption ManryoDate{QStringLiteral("　　年　  月  　日"), 174.25f, 161};
// How far a word's ink stands inside its type, and a value's from the cell's rule.
constexpr float WordInset = 0.25f;
// Keeps the first value of a date off the rule at its left.
constexpr float RuleGap = 0.3f;

// The width of a caption's text as the form draws it, in its face.
float wakuCaptionWidth(PrintDevice& device, const QString& text, float size)
{
    using enum PrintAlign;
    // Measures in the Mincho face, so that positions worked out from the width match the printed
    // caption. Only the width is used, which is why x and y are 0.
    const MojiMeasure measure = MojiMeasure::width(MojiPen{MojiFont::MinchoFace});
    return MojiMeasureProc(device, text,
                           {.size = size, .font = MojiFont::Mincho, .x = 0, .y = 0, .align = PrintAlign::Left},
                           measure).width;
}

// Where the characters of a caption spread over a width start, from its x, as the caption prints
// them (a caption without blanks or "。"), and each one's end after them.
QList<float> spreadEdges(PrintDevice& device, const QString& text, float size, float width)
{
    // The space left over is shared among the gaps between the characters, so the text needs at
    // least two of them. Three characters 2 mm wide spread over 10 mm have gaps of 2 mm and give
    // the edges 0, 2, 4, 6, 8, 10: character i starts at index 2i and ends at 2i + 1.
    const float gap = (width - wakuCaptionWidth(device, text, size)) / float(text.size() - 1);
    QList<float> edges;
    float x = 0;
    for (const QChar c : text) {
        edges.append(x);
        x += wakuCaptionWidth(device, QString(c), size);
        edges.append(x);
        x += gap;
    }
    return edges;
}

// A pen-4 mark of 1.5 mm, running down or right from (x, y).
void mark(DrawnFormBuilder& f, float x, float y, bool vertical)
{
    f.form.lines.append(vertical ? DrawnForm::vertical(x, y, 1.5f, 4) : DrawnForm::horizontal(x, y, 1.5f, 4));
}

// Blocks A to D (title, bands 1 to 3).
void titleAndBands(DrawnFormBuilder& f, bool okayama, bool older)
{
    using enum PrintAlign;
    if (okayama)
        f.at("家畜診療簿", 95, -6, 17, Spread, 54);
    else
        f.at(Title, TitleX, TitleY, TitleSize, Spread, TitleWidth);
    // The Okayama form leaves these cells without captions, but their rules are still drawn, since
    // rules() does not depend on okayama.
    if (!okayama) {
        f.at("共済関係", 7, 4.2f, Size);
        f.at("包 ・ 個", 21.75f, 4.2f, Size);
        f.at("保険関係", 36.25f, 4.2f, Size);
        f.at("イ ・ ロ", 50.75f, 4.2f, Size);
    }
    // The y of a caption is the middle of its type, so one-line captions sit at about the middle
    // of their band: 4.2 in the band from 0 to 8.5, 13 in 8.5 to 17.5, and 21.75 in 17.5 to 26.
    f.at("事故除外の種類", 69.75f, 4.2f, Size);
    f.at("共済責任開始", 100.75f, 4.2f, Size);
    f.at(CoverDate.text, CoverDate.x, 4.2f, Size);
    // Just the caption differs between the variants; the date template beside it is the same, so
    // the Manryo blanks fit both.
    f.at(okayama ? "掛金満了日" : "掛金納入年月日", 149.25f, 4.2f, Size);
    f.at(ManryoDate.text, ManryoDate.x, 4.2f, Size);
    f.at("番号", 192, 4.2f, Size);
    f.at("受付年月日", 225.25f, 4.2f, Size);
    f.at("　　　年　  月  　日", WakuUketukeX, 4.2f, Size);
    if (!okayama)
        f.at("地域番号", 7.25f, 13, Size);
    if (okayama) {
        f.at("区 分", 36.25f, 13, Size);
        // From the cell's left rule, leaving the rest of the cell to the number that follows it.
        f.at("000", HakusiWakuProc::OkayamaZeroX, 13, 11, Left);
    } else {
        f.at("組合等番号", 36.25f, 13, Size);
    }
    f.at("農家番号", 65.75f, 13, Size);
    f.at("個体番号", 108.25f, 13, Size);
    f.at("組合員等住所氏名", 149, 13, Size);
    if (!okayama) {
        // Two rows, 2 mm above and below the band's middle, leave room for a name before each
        // word.
        f.at("市", 182, 11, Size);
        f.at("郡", 182, 15, Size);
        f.at("町", 200, 11, Size);
        f.at("村", 200, 15, Size);
    }
    f.at("共済目的", 7.25f, 21.75f, Size);
    // The older form divides this band into other columns, so these positions belong with the
    // older lists in rules(). A change to one set leaves the other as it is.
    if (older) {
        f.at("成・育・肥・肉・子・馬・豚", 18.5f, 21.75f, Size, Spread, 36);
        f.at("雄・雌・去", 69, 21.75f, Size, Spread, 13);
        f.at("個体", 128, 20, Size, Spread, 11);
        f.at("識別番号", 128, 23.5f, Size, Spread, 11);
        f.at("治・中（", 214, 21.75f, Size, Spread, 13);
        // Starts at 237.5 while the text before it ends at 227, which leaves 10.5 mm free between
        // the brackets.
        f.at("）・死・廃・法", 237.5f, 21.75f, Size, Spread, 20);
        f.at("性別", 62.5f, 21.75f, Size);
        f.at("生年月日", 91.5f, 21.75f, Size);
        f.at("　　 年     月   　日", 113, 21.75f, Size);
    } else {
        f.at("乳（成・育・子等）・肥（成・子）・肉（成・子等）・馬・豚", 17.5f, 21.75f, Size, Spread, 79);
        f.at("雄・雌・去", 112, 21.75f, Size, Spread, 13);
        // Stands above the frame, in the left cell of the small box that rules() adds at the top
        // for this form.
        f.at("個体識別番号", 1.5f, -4, Size, Spread, 23);
        // Ends at 239, and its closing bracket follows at 249, so 10 mm stay free between them.
        f.at("治・中・死・廃（", 214, 21.75f, Size, Spread, 25);
        f.at("）・法", 249, 21.75f, Size, Spread, 8);
        f.at("性別", 105.5f, 21.75f, Size);
        f.at("生年月日", 134.5f, 21.75f, Size);
        f.at(BirthDate.text, BirthDate.x, 21.75f, Size);
    }
    f.at("毛色", 172.5f, 20, Size);
    f.at("特徴", 172.5f, 23.5f, Size);
    f.at("ＢＷＢ", 181, 21.75f, Size);
    f.at("転　　帰", 206.25f, 21.75f, Size);
}

// Blocks E to G (diseases and dates, the right block, code and history).
void diseaseBands(DrawnFormBuilder& f)
{
    using enum PrintAlign;
    f.at("回", 55.5f, 30.5f, Size);
    f.at("回", 55.5f, 39.5f, Size);
    f.down({"病", "傷", "名"}, 3, {31.25f, 35.5f, 39.75f}, Size);
    f.down({"診", "療", "回", "数"}, 40.5f, {30, 33.7f, 37.4f, 41.1f}, Size);
    // Shared by the four date headings, so that their characters line up across the band.
    const QList<float> ys = {30, 32.75f, 35.5f, 38.25f, 41};
    f.down({"発", "病", "年", "月", "日"}, 61, ys, Size);
    f.down({"初", "診", "年", "月", "日"}, 93, ys, Size);
    f.down({"終", "診", "年", "月", "日"}, 125, ys, Size);
    f.down({"転", "帰", "年", "月", "日"}, 157, ys, Size);
    f.at("１．", 9, 30.5f, Size);
    f.at("２．", 9, 39.5f, Size);
    // One column for each of the four dates, with the month 7 mm and the day 14 mm after the year:
    // 73.5, 80.5 and 87.5 in the first, whose cell runs from 64 to 90.
    for (float c : {73.5f, 104.5f, 137.0f, 169.5f}) {
        f.at("年", c, 30.5f, Size);
        f.at("月", c + 7, 30.5f, Size);
        f.at("日", c + 14, 30.5f, Size);
    }
    // The second disease's row has two dots in place of the words, at the x of "年" and "月" above,
    // to part the three numbers.
    for (float c : {73.5f, 104.5f, 137.0f, 169.5f}) {
        f.at("・", c, 39.5f, Size);
        f.at("・", c + 7, 39.5f, Size);
    }
    f.at("最終分娩年月日", 189.5f, 30.5f, Size, Spread, 22);
    f.at("現在乳量", 189.5f, 39.5f, Size, Spread, 22);
    f.at("妊娠月数", 189.5f, 48.5f, Size, Spread, 22);
    f.at("・　　　　・", 234, 30.5f, Size, Left);
    f.at("kg/日", 246, 39.5f, Size, Left);
    f.at("ｶ　月", 246, 48.5f, Size, Left);
    f.at("コ", 3, 46, Size);
    f.at("ドﾞ", 3.2f, 51, Size);
    // Runs from 47.5 to 49, between the two captions set one above the other just before.
    mark(f, 3, 47.5f, true);
    // With the next one, parts the cell from 6 to 37.5 into three fields, at the height of the
    // row's captions.
    mark(f, 16, 48.25f, false);
    mark(f, 27, 48.25f, false);
    f.at("稟告", 39, 48.25f, Size, Spread, 8);
    f.at("発病の原因", HakusiWakuProc::GeninCaptionX, 48.25f, Size, Left);
}

// Blocks H to J (the visit headings and rows, the summary and amounts).
void visitAndSummary(DrawnFormBuilder& f)
{
    using enum PrintAlign;
    // The left and right halves have the same columns 131 mm apart, so a heading moved here moves
    // in both.
    for (float dx : {0.0f, 131.0f}) {
        f.at("月日", 1.5f + dx, 56, Size, Spread, 6);
        f.at("現症経過", 16 + dx, 56, Size, Spread, 22);
        f.at("治療内容", 54 + dx, 56, Size, Spread, 22);
        f.at("薬価", 87.5f + dx, 56, Size, Spread, 8);
        // The points column has its heading in two rows, above and below the short rule at 56; "Ｂ"
        // and "Ａ" name the two columns under it.
        f.at("点数（除薬価）", 104 + dx, 54.2f, Size, Spread, 19);
        f.at("Ｂ", 106 + dx, 57.7f, Size);
        f.at("Ａ", 121 + dx, 57.7f, Size);
    }
    // Four boxes stand in the left half and two in the right, where the summary takes the space
    // below 118.
    for (const auto& r : VisitRows) {
        f.at("ＴＰＲ", r.rx + HakusiWakuProc::TprX, r.ry + 2.5f, HakusiWakuProc::TprSize, Spread,
             HakusiWakuProc::TprWidth);
        // "文書" small and "往診" a little higher, so that the ring round "文書" (the document fee)
        // touches neither of them nor the first treatment row.
        f.at("往診", r.rx + 48.5f, r.ry + BunsyoRing.y - 3.8f, Size, Spread, 5.5f);
        // Drawn at the ring's own centre, so the caption and the ring from bunsyoRing stay
        // together.
        f.at("文書", r.rx + BunsyoRing.x, r.ry + BunsyoRing.y, BunsyoSize);
        f.at("km", r.rx + 82, r.ry + 2.5f, Size);
        f.at("円", r.rx + 96.5f, r.ry + 2.5f, Size);
        f.at("点", r.rx + 111, r.ry + 2.5f, Size);
        f.at("点", r.rx + 125.5f, r.ry + 2.5f, Size);
    }
    f.at("上記のとおり診断する。", 137, 123, Size, Spread, 37);
    f.at("種別点数計", 194.5f, 123, Size, Spread, 28);
    f.at("薬価合計", 189, 131, Size, Spread, 11);
    f.at("及び点数", 189, 134, Size, Spread, 11);
    f.at("令和", 140.5f, 129.5f, Size, Left);
    // The three marks are centred one by one, while "令和" starts at its x. The certificate's date
    // has to fit between them.
    f.at("年", 155.3f, 129.5f, Size);
    f.at("月", 166.6f, 129.5f, Size);
    f.at("日", 178.6f, 129.5f, Size);
    f.at("住所（団体名）", 136.5f, 137, Size, Left);
    f.at("指定・嘱託・獣医師名", 136.5f, 144, Size, Left);
    f.at("点", 242, 123, Size);
    f.at("点", 256.5f, 123, Size);
    f.at("円", 227.5f, 132.25f, Size);
    f.at("点", 242, 132.25f, Size);
    f.at("点", 256.5f, 132.25f, Size);
    f.at("点数合計", 199.5f, 140.25f, Size, Spread, 19);
    f.at("初診料", 199.5f, 153.5f, Size, Spread, 19);
    f.at("請求保険金", 199.5f, 160, Size, Spread, 19);
    f.at("組合等負担額", 199.5f, 166.5f, Size, Spread, 19);
    f.at("支払共済金", 199.5f, 173, Size, Spread, 19);
    f.at("診療費", 199.5f, 146.75f, Size, Left);
    f.at("除", 214, 145.5f, Size);
    f.at("初診料", 214, 148, Size);
    // Brackets of 15 pt type enclose the two small lines before them, which stand 1.25 mm above
    // and below the same middle.
    f.at("(     )", 214, 146.75f, 15);
    f.at("点", 237, 140.25f, Size);
    // The first row counts points and the five below it yen, 6.5 mm apart: 146.75, 153.25 and so
    // on to 172.75. The row captions have their own y values, at most 0.25 mm off these, so a
    // change of spacing has to be made in both places.
    for (int k = 1; k <= 5; ++k)
        f.at("円", 237, 140.25f + 6.5f * float(k), Size);
    f.at("点", 256, 140.25f, Size);
    for (int k = 1; k <= 5; ++k)
        f.at("円", 256, 140.25f + 6.5f * float(k), Size);
    f.at("免責該当条項", 133, 152, Size, Left);
    f.at("定款 （ 条例 ）", 133, 155, Size, Left);
    f.at("第　　条　　号　免責額　　　円", 151, 153.5f, Size, Left);
    f.at("組合等取扱者印", 135, 160.25f, Size, Spread, 25);
    f.at("連合会取扱者年月日", 168, 160.25f, Size, Spread, 25);
}

// Each call takes the positions of parallel rules, then the two ends they share, then the pen. The
// frame is 259 by 176 mm, and from 52.5 down it falls into two halves with a 3 mm gap between 128
// and 131.
void rules(DrawnFormBuilder& f, bool older)
{
    f.horizontal({0, 8.5f, 17.5f, 26}, 0, 259, Heavy);
    // Stops at 186 because the block to its right has no rules between its three rows.
    f.horizontal({44}, 0, 186, Heavy);
    f.horizontal({52.5f}, 0, 128, Heavy);
    f.horizontal({52.5f}, 131, 259, Heavy);
    f.horizontal({176}, 0, 128, Heavy);
    f.horizontal({176, 118}, 131, 259, Heavy);
    f.horizontal({137}, 187, 259, Heavy);
    f.horizontal({143.5f}, 198, 259, Heavy);
    f.horizontal({150, 157}, 131, 198, Heavy);
    f.vertical({0, 259}, 0, 176, Heavy);
    f.vertical({128, 131}, 52.5f, 176, Heavy);
    f.vertical({187}, 118, 137, Heavy);
    f.vertical({198}, 137, 176, Heavy);
    // The newer form breaks this rule between 17.5 and 26, because its long list of animals runs
    // from 17.5 to 96.5 and would be crossed at 58. The older form's list ends at 54.5, before the
    // rule.
    if (older) {
        f.vertical({58}, 0, 44, Heavy);
    } else {
        f.vertical({58}, 0, 17.5f, Heavy);
        f.vertical({58}, 26, 44, Heavy);
    }
    f.vertical({186}, 26, 52.5f, Heavy);
    f.vertical({90, 122, 154}, 26, 44, Heavy);
    f.vertical({90.5f, 137.5f, 187.5f, 216.5f}, 0, 8.5f, Heavy);
    f.vertical({101, 136}, 8.5f, 17.5f, Heavy);
    // The columns of the animal's band differ between the two forms, here and in the light rules
    // below, to suit the captions titleAndBands places there.
    f.vertical(older ? QList<float>{84, 126, 168} : QList<float>{101, 127, 168}, 17.5f, 26, Heavy);
    f.vertical({14.5f}, 0, 26, Light);
    f.vertical({29, 43.5f}, 0, 17.5f, Light);
    f.vertical({6, 37.5f}, 26, 52.5f, Light);
    f.vertical({43.5f, 64, 96, 128, 160}, 26, 44, Light);
    f.vertical({81.5f, 111, 161, 196.5f, 234}, 0, 8.5f, Light);
    f.vertical({73.5f, 115.5f, 162.5f}, 8.5f, 17.5f, Light);
    f.vertical(older ? QList<float>{67, 99, 140, 177, 200.5f, 212} : QList<float>{110, 141.5f, 177, 200.5f, 212}, 17.5f,
               26, Light);
    f.vertical({9, 47, 85, 99}, 52.5f, 176, Light);
    f.vertical({113.5f}, 56, 176, Light);
    f.vertical({55.5f}, 59.5f, 176, 1, true);
    f.vertical({140, 178, 215.5f}, 52.5f, 118, Light);
    f.vertical({230}, 52.5f, 137, Light);
    f.vertical({244.5f}, 56, 137, Light);
    f.vertical({187}, 59.5f, 125, 1, true);
    f.vertical({201.5f}, 127.5f, 137, Light);
    f.vertical({164}, 157, 176, Light);
    f.vertical({220.5f, 240}, 137, 176, Light);
    f.horizontal({35}, 6, 37.5f, Light);
    f.horizontal({35}, 43.5f, 58, Light);
    f.horizontal({35}, 64, 90, Light);
    f.horizontal({35}, 96, 122, Light);
    f.horizontal({35}, 128, 154, Light);
    f.horizontal({35}, 160, 186, Light);
    // These are the tops of the left boxes in VisitRows, and the 59.5 and 89 of the right half
    // those of the right ones. Headings and rings follow that table, so the values have to change
    // together.
    f.horizontal({59.5f, 89, 118, 147}, 0, 128, Light);
    f.horizontal({56}, 99, 128, Light);
    f.horizontal({59.5f, 89}, 131, 259, Light);
    f.horizontal({56}, 230, 259, Light);
    f.horizontal({127.5f}, 187, 259, Light);
    f.horizontal({163.5f}, 131, 198, Light);
    f.horizontal({150, 157, 163.5f, 169.5f}, 198, 259, Light);
    // One short stroke in the month and day column of each visit box, rising 2 mm over 3 mm to the
    // right, 15 or 15.5 mm below the box's top.
    const struct { float x, y; } slants[] = {{2.5f, 75}, {2.5f, 104}, {2.5f, 133}, {2.5f, 162}, {133.5f, 75}, {133.5f, 104}};
    for (const auto& s : slants)
        f.form.lines.append({s.x, s.y, s.x + 3, s.y - 2, Light});
    if (older)
        return;
    // The box above the frame for the animal's identification number, its caption left of the rule
    // at 27. It ends at 72, 3 mm before the title starts.
    f.vertical({0, 72}, -9, 0, Heavy);
    f.horizontal({-9}, 0, 72, Heavy);
    f.vertical({27}, -9, 0, Light);
}

// Needs no device, so a form can be built once and drawn many times. The callers here ask for
// older with the general form alone.
DrawnForm build(bool okayama, bool older)
{
    DrawnFormBuilder f;
    titleAndBands(f, okayama, older);
    diseaseBands(f);
    visitAndSummary(f);
    rules(f, older);
    return f.form;
}

} // namespace

// The captions that are deliberately placed or worded otherwise than their stated form, each with
// both versions and the reason.
QList<PrintDeparture> HakusiWakuProc::departures()
{
    return {WakuCoverDate, WakuUketuke, WakuReiwa, WakuOusinBunsyo, WakuOkayamaZero, WakuMenseki};
}

// The current layout, general or Okayama; form2 gives the older one.
DrawnForm HakusiWakuProc::form(bool okayama)
{
    return build(okayama, false);
}

// The ring round "文書" of visit box k, from the form's origin: k = 4 gives the centre (182.25, 65).
// A k outside 0 to 5 is taken as the nearest box, so it never reads past the table.
HakusiWakuProc::Ring HakusiWakuProc::bunsyoRing(int k)
{
    const auto& row = VisitRows[std::clamp(k, 0, 5)];
    return {row.rx + BunsyoRing.x, row.ry + BunsyoRing.y, BunsyoRing.r};
}

// The ring round the title's first two characters, "死廃", or round "病傷", the fourth and fifth. It
// is worked out from the measured title, so it follows the font the device has.
HakusiWakuProc::Ring HakusiWakuProc::titleRing(PrintDevice& device, bool sihai)
{
    const QList<float> edges = spreadEdges(device, Title, TitleSize, TitleWidth);
    // Index of the first ringed character. The ring runs from its start, at 2 * first, to the end
    // of the next character, at 2 * first + 3: edges 0 and 3, or 6 and 9.
    const qsizetype first = sihai ? 0 : 3;
    const float left = TitleX + edges.at(2 * first);
    const float right = TitleX + edges.at(2 * first + 3);
    // Half the pair's width and half the type's height make the radius, so the circle passes
    // through the corners of the pair's box. With characters as wide as their 17 pt type, about 6
    // mm, the pair is some 13.8 mm wide and the radius about 7.5 mm.
    return {(left + right) / 2, TitleY, std::hypot((right - left) / 2, TitleSize * MojiFont::MmPerPoint / 2)};
}

// The free stretches before the year, month and day marks of a template, as left and right ends
// from the form's origin. They are found by measuring the text up to each mark, so they hold for
// the caption as it prints.
std::array<std::pair<float, float>, 3> HakusiWakuProc::dateBlanks(PrintDevice& device, DateTemplate which)
{
    const DateCaption& t = which == DateTemplate::Cover   ? CoverDate
                           : which == DateTemplate::Birth ? BirthDate
                                                          : ManryoDate;
    // The template is drawn centred, so its left end lies half its width before x.
    const float start = t.x - wakuCaptionWidth(device, t.text, Size) / 2;
    std::array<std::pair<float, float>, 3> blanks;
    // The first blank starts at the cell's rule and not at the template's leading spaces, for the
    // cover date at 111 + 0.3 = 111.3.
    float from = t.cellLeft + RuleGap;
    qsizetype at = 0;
    for (size_t i = 0; i < 3; ++i) {
        // Each search goes on from the mark before, which relies on the text holding the three
        // marks in this order; a missing one would give -1.
        at = t.text.indexOf(QStringLiteral("年月日").at(qsizetype(i)), at);
        const float left = start + wakuCaptionWidth(device, t.text.left(at), Size);
        // A blank reaches WordInset into the type of the marks beside it, since their ink starts
        // that far inside; the next one likewise begins before the mark's full width ends.
        blanks[i] = {from, left + WordInset};
        from = left + wakuCaptionWidth(device, t.text.mid(at, 1), Size) - WordInset;
    }
    return blanks;
}

std::array<float, 2> HakusiWakuProc::tprLetters(PrintDevice& device)
{
    const QList<float> edges = spreadEdges(device, QStringLiteral("ＴＰＲ"), TprSize, TprWidth);
    // Edges 2 and 4 are the starts of the second and third letters, "Ｐ" and "Ｒ", measured from the
    // left of a visit heading; the caller adds the box's own x.
    return {TprX + edges.at(2), TprX + edges.at(4)};
}

// The older layout, in its general variant. Unlike the forms print() draws, it is built anew at
// each call.
DrawnForm HakusiWakuProc::form2()
{
    return build(false, true);
}

void HakusiWakuProc::print(PrintDevice& device, bool okayama, const FormOffset& offset)
{
    // Both forms are built at the first call and kept for later ones, which is possible because
    // they depend on neither the device nor the offset.
    static const DrawnForm general = form(false);
    static const DrawnForm okayamaForm = form(true);
    (okayama ? okayamaForm : general).draw(device, offset);
    // Leaves the pen at the light rules' width for lines drawn after the form.
    device.setLineWidth(Light);
}
