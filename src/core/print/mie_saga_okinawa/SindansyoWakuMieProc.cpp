/*
 * Draws the blank certificate form itself, its printed words and its ruled lines, for paper that
 * does not already carry them. captions, thickRules and thinRules each add their part to one
 * DrawnFormBuilder; form() runs them once and keeps the result, and print() draws that kept form
 * at the offset it is given. Captions and rules are separate lists of numbers on the same
 * millimetre grid, tied together by nothing but their values, so a rule that moves needs its
 * captions and the neighbouring rules that meet it moved by hand.
 */
#include "core/print/mie_saga_okinawa/SindansyoWakuMieProc.h"

#include "core/print/common/DrawnFormBuilder.h"
#include "core/print/common/MojiFit.h"

namespace {

// With this alignment x is the left edge of the words; calls that pass no alignment centre the
// words on x.
constexpr PrintAlign WakuLeft = PrintAlign::Left;
constexpr int MieThick = 9;
constexpr int MieThin = 3;

// A centred caption takes the middle of its cell as the rules below draw it: the certificate
// number's cell runs from x 125 to 148 and y 0 to 7, which gives 136.5 and 3.5. Where a caption
// stands off the middle, another word or a value shares its cell.
void captions(DrawnFormBuilder& f)
{
    // Spread over the builder's spreadWidth: from x 56 a width of 58 ends at 114, within the
    // double rule from 51 to 118 beneath it.
    f.at("病傷事故診断書", 56, 7, 17, PrintAlign::Spread);
    f.at("診断書番号", 136.5f, 3.5f, 8.2f);
    f.at("受付年月日", 136.5f, 10.5f, 8.2f);
    f.at("代理受領", 136.5f, 16, 8.2f);
    f.at("通し番号", 136.5f, 19, 8.2f);
    f.at("包括共済", 68, 25.5f, 8);
    f.at("家畜区分", 68, 29, 8);
    f.down({"組", "合"}, 2.5f, {24, 31}, 8);
    f.down({"コ", "｜", "ド"}, 6, {24, 27.5f, 31}, 8);
    f.down({"組", "合", "員"}, 25.5f, {24, 27.5f, 31}, 8);
    f.down({"コ", "｜", "ド"}, 29, {24, 27.5f, 31}, 8);
    f.down({"共", "済", "関", "係"}, 4, {36.5f, 39.2f, 41.9f, 44.6f}, 8);
    f.at("乳用牛・肉用牛", 90.5f, 27.5f, 8);
    f.at("住　　所", 115.5f, 24.25f, 8);
    f.at("氏　　名", 115.5f, 30.75f, 8);
    // y 40.5 is the middle of a cell that runs undivided from 34 to 47; the birth date and breed
    // further right sit at 37 and 43.5 because a rule at 40 splits their part of the band.
    f.at("包括・個別", 15.5f, 40.5f, 8);
    f.at("用途", 27, 40.5f, 8);
    f.at("搾乳　・　その他", 46, 40.5f, 8);
    f.at("性", 62.75f, 40.5f, 8);
    f.at("雌　雄", 69.75f, 39, 8);
    f.at("去", 69.75f, 43.5f, 8);
    f.at("生年月日", 80.5f, 37, 7);
    // The words of the dates stand apart at fixed places, so that each value has its blank
    // before its word and the words stay inside their cells.
    f.across({"年", "月", "日", "（　　）才"}, {93.6f, 102.2f, 110.2f, 113.8f}, 37, 7, WakuLeft);
    f.at("品　種", 80.5f, 43.5f, 8);
    f.at("毛色特徴", 126, 37, 8, WakuLeft);
    f.at("個体識別番号等", 126, 43.5f, 8, WakuLeft);
    f.at("共済責任開始", 11.5f, 50.25f, 8.2f);
    f.at("年月日", 11.5f, 53.5f, 8.2f);
    f.across({"年", "月", "日"}, {33, 45, 57}, 51.5f, 8.2f, WakuLeft);
    f.at("掛金期間終了", 73.5f, 50.25f, 8.2f);
    f.at("年月日", 73.5f, 53.5f, 8.2f);
    f.across({"年", "月", "日"}, {97, 109, 121}, 51.5f, 8.2f, WakuLeft);
    f.down({"病", "傷", "名"}, 3.54f, {60, 63.2f, 66.4f}, 8.2f);
    f.down({"診", "療", "回", "数"}, 34.5f, {58.5f, 61.8f, 65.1f, 68.4f}, 8.2f);
    f.down({"転", "帰"}, 53.5f, {60, 67}, 8.2f);
    // Five letters 2.75 mm apart, centred on 63.8, so that each stacked date heading fits the band
    // from 56 to 71. The four date headings share these heights.
    const QList<float> dateYs = {58.3f, 61.05f, 63.8f, 66.55f, 69.3f};
    f.down({"発", "病", "年", "月", "日"}, 80, dateYs, 7.5f);
    f.down({"初", "診", "年", "月", "日"}, 107.5f, dateYs, 7.5f);
    f.down({"終", "診", "年", "月", "日"}, 134.5f, dateYs, 7.5f);
    f.down({"転", "帰", "年", "月", "日"}, 161, dateYs, 7.5f);
    f.at("(1)", 9, 57.5f, 7.5f);
    f.at("(2)", 9, 65, 7.5f);
    f.atEachY("回", 47.5f, {60, 67.5f}, 7.5f);
    // The outcome words stand once, at mid-height, because their narrow cells serve both disease
    // rows: the row rule at 63.5 ends at x 50 and does not cross them.
    f.across({"治", "中", "死", "廃", "法"}, {59, 62.8f, 66.6f, 70.4f, 74.2f}, 63.5f, 8);
    // Two dots for each of the four dates, parting year, month and day; the two calls below repeat
    // them for the two disease rows. A list holding a single text is set at every x given.
    const QList<float> dotXs = {91, 97, 118.5f, 124.5f, 145, 151, 173, 179};
    f.across({"・"}, dotXs, 60, 8);
    f.across({"・"}, dotXs, 67.5f, 8);
    const QList<float> bunruiYs = {74.25f, 77.5f, 80.75f};
    // The headings of the classes, and the names of the classes, in type that leaves white to the
    // rules of their narrow cells and goes below no value's floor (MojiFitMinSize): at 6 pt a
    // heading's letter fills its 2.5 mm cell but for 0.18 mm either side, "07泌乳" its 7 mm but for
    // 0.1 mm.
    f.down({"大", "分", "類"}, 83.3f, bunruiYs, MojiFitMinSize);
    f.down({"中", "分", "類"}, 161.25f, bunruiYs, MojiFitMinSize);
    f.down({"小", "分", "類"}, 173.5f, bunruiYs, MojiFitMinSize);
    // Two rows of classes in the same columns, y 74.25 above the rule at 77.5 and 80.75 below it.
    // The upper row holds ten and the lower nine, so the last lower cell, under 10, stays blank.
    const struct { const char* text; float x, y, size; } classes[] = {
        {"01循", 88.3f, 74.25f, 8},   {"02血", 96.3f, 74.25f, 8},   {"03呼", 103.8f, 74.25f, 8},
        {"04消", 111.3f, 74.25f, 8},  {"05泌尿", 119, 74.25f, 6.5f}, {"06生", 126.3f, 74.25f, 8},
        {"07泌乳", 133.5f, 74.25f, MojiFitMinSize}, {"08任", 140.8f, 74.25f, 8}, {"09新", 148.3f, 74.25f, 8},
        {"10神", 156.3f, 74.25f, 8},  {"11感", 88.3f, 80.75f, 8},   {"12内", 96.3f, 80.75f, 8},
        {"13運", 103.8f, 80.75f, 8},  {"14皮", 111.3f, 80.75f, 8},  {"15中", 119.3f, 80.75f, 8},
        {"16ウ", 126.3f, 80.75f, 8},  {"17細", 133.3f, 80.75f, 8},  {"18原", 140.8f, 80.75f, 8},
        {"19外", 148.3f, 80.75f, 8}};
    // The table holds plain char pointers, so the bytes are read as UTF-8 here; the source must
    // stay in that encoding for the names to print.
    for (const auto& c : classes)
        f.at(QString::fromUtf8(c.text), c.x, c.y, c.size);
    f.at("稟　告", 2, 73.5f, 8, WakuLeft);
    f.at("発病の原因", 2, 78.5f, 8, WakuLeft);
    f.at("（待期間中の事故の場合は", 0.5f, 82, 6.2f, WakuLeft);
    f.at("原因の発生時点を記載）", 0.5f, 85, 6.2f, WakuLeft);
    f.across({"最終分娩", "年", "月", "日"}, {83, 101.3f, 111.1f, 120.9f}, 86, 8, WakuLeft);
    f.across({"妊娠月数", "ケ月"}, {125.7f, 148}, 86, 8, WakuLeft);
    f.across({"現在産乳量", "Kg/日"}, {154.5f, 175.8f}, 86, 8, WakuLeft);
    f.down({"月", "日"}, 2, {90, 94}, 8, WakuLeft);
    f.at("現　　症　　経　　過", 33.5f, 92, 8);
    f.at("治　　　　　療　　　　　内　　　　　容", 97.5f, 90, 8);
    f.at("種　別", 69, 94, 8);
    f.at("使　用　薬　品　名　等", 105.5f, 94, 8);
    f.at("点数（除薬価）", 169, 90, 8);
    f.at("B", 162.5f, 94, 8);
    f.at("A", 177.5f, 94, 8);
    f.at("薬　　価", 143.5f, 92, 8.5f);
    // Each y is 2 mm below the top rule of a visit block (96, 120, 144, 164, 184, 204), the middle
    // of the block's first 4 mm line. The blank inside the text leaves room for the distance
    // before km.
    f.atEachY("往診　　　　 km", 60.5f, {98, 122, 146, 166, 186, 206}, 8, WakuLeft);
    f.at("上記のとおり診断する。", 11, 226, 8.5f, WakuLeft);
    f.at("令和　　　年　　　月　　　日", 30, 232, 8.5f, WakuLeft);
    f.at("住所（団体名）", 14, 238, 8.5f, WakuLeft);
    f.at("獣 医 師", 34, 243, 8.5f, WakuLeft);
    f.at("計", 124, 229.5f, 8.5f);
    f.at("点　数　合　計", 134.5f, 241, 8.5f);
    f.at("（イ）+（ハ）", 162.5f, 239.5f, 7.5f);
    f.at("（ロ）+（ハ）", 177.5f, 239.5f, 7.5f);
    f.at("円", 151, 227, 7.5f, WakuLeft);
    f.at("（イ）", 154.5f, 227, 7.5f, WakuLeft);
    f.at("（ロ）", 171.5f, 227, 7.5f, WakuLeft);
    f.at("（ハ）", 134, 232, 7.5f, WakuLeft);
    f.across({"点"}, {151, 168, 181}, 232, 7.5f, WakuLeft);
    f.across({"点"}, {168, 181}, 244.5f, 7.5f, WakuLeft);
    f.at("獣　医　師　番　号", 17, 250.5f, 8);
    f.at("診療費", 144, 250.5f, 8);
    f.at("初診料", 144, 257, 8);
    f.at("給付額", 144, 263.5f, 8);
    f.across({"免責該当条項：事業規程", "第", "条", "項", "号"}, {1, 35, 41.2f, 47.4f, 53.6f}, 260.5f, 8, WakuLeft);
    f.across({"免責額：", "円"}, {59.5f, 84}, 260.5f, 8, WakuLeft);
    f.atEachY("円", 180, {250.5f, 257, 263.5f}, 8, WakuLeft);
    f.at("取扱年月日", 103.5f, 250.5f, 7.5f);
    f.at("取扱者印", 125.5f, 250.5f, 7.5f);
    f.down({"審", "査"}, 90, {253, 262}, 7.5f);
}

// Three heavy outlines. The first is stepped: it holds the full width from y 56 to 71, then only
// the part right of x 82 down to 88. The others frame the point totals and the box at the lower
// left from x 58 to 88.
void thickRules(DrawnFormBuilder& f)
{
    f.horizontal({56}, 0, 184, MieThick);
    f.horizontal({71}, 0, 82, MieThick);
    f.horizontal({88}, 82, 184, MieThick);
    // Two rules half a millimetre apart make the double line under the title.
    f.horizontal({13, 13.5f}, 51, 118, MieThick);
    f.horizontal({235, 247}, 115, 184, MieThick);
    f.horizontal({254, 267}, 58, 88, MieThick);
    f.vertical({0, 31}, 56, 71, MieThick);
    f.vertical({82}, 71, 88, MieThick);
    f.vertical({184}, 56, 88, MieThick);
    f.vertical({115, 184}, 235, 247, MieThick);
    f.vertical({58, 88}, 254, 267, MieThick);
}

// Thin rules carry on where a thick one stops: at y 71 the thick rule covers x 0 to 82 and the
// thin one 82 to 184, and at y 88 the other way round. The outer sides also run along beneath the
// thick stretches, whose weight comes from thickRules alone.
void thinRules(DrawnFormBuilder& f)
{
    f.horizontal({0, 7, 14}, 125, 184, MieThin);
    f.horizontal({21, 34}, 0, 184, MieThin);
    f.horizontal({27.5f}, 106, 184, MieThin);
    f.horizontal({47}, 0, 125, MieThin);
    f.horizontal({40}, 75, 184, MieThin);
    f.horizontal({267}, 0, 184, MieThin);
    f.horizontal({63.5f}, 7, 31, MieThin);
    f.horizontal({63.5f}, 38, 50, MieThin);
    f.horizontal({71, 84}, 82, 184, MieThin);
    f.horizontal({64}, 84.5f, 103, MieThin);
    f.horizontal({64}, 112, 130, MieThin);
    f.horizontal({64}, 139, 156.5f, MieThin);
    f.horizontal({64}, 166, 184, MieThin);
    f.horizontal({77.5f}, 84.5f, 160, MieThin);
    f.horizontal({77.5f}, 112.5f, 122, MieThin);
    f.horizontal({88}, 0, 82, MieThin);
    // The rules from 96 to 224 bound the six visit blocks, the first two 24 mm high and the other
    // four 20 mm. The line rules, the visit captions and the slanted date dividers, which run from
    // 4 mm below a block's top to 4 mm above its bottom, all follow these heights and must change
    // with them.
    f.horizontal({96, 120, 144, 164, 184, 204, 224, 247}, 0, 184, MieThin);
    // Stops at 133 and resumes at 154, since the drug price heading between them takes the full
    // height from 88 to 96.
    f.horizontal({92}, 60, 133, MieThin);
    f.horizontal({92}, 154, 184, MieThin);
    f.horizontal({254}, 0, 88, MieThin);
    f.horizontal({254}, 92, 184, MieThin);
    f.horizontal({260}, 136, 184, MieThin);
    f.horizontal({229.5f}, 133, 154, MieThin);
    f.horizontal({100, 104, 108, 112, 116, 124, 128, 132, 136, 140, 148, 152, 156,
                  160, 168, 172, 176, 180, 188, 192, 196, 200, 208, 212, 216, 220},
                 60, 184, MieThin);
    // The left side starts at 21 while the right side starts at 0, which leaves the title in the
    // open corner left of x 125.
    f.vertical({0}, 21, 267, MieThin);
    f.vertical({184}, 0, 267, MieThin);
    f.vertical({125}, 0, 56, MieThin);
    f.vertical({8}, 21, 47, MieThin);
    f.vertical({23}, 21, 56, MieThin);
    f.vertical({31}, 21, 47, MieThin);
    f.vertical({61}, 21, 56, MieThin);
    f.vertical({75}, 21, 47, MieThin);
    f.vertical({86}, 34, 56, MieThin);
    f.vertical({148}, 0, 21, MieThin);
    f.vertical({64.5f}, 34, 47, MieThin);
    f.vertical({106}, 21, 34, MieThin);
    f.vertical({7, 38, 50, 57, 61, 64.75f, 68.5f, 72.25f, 76}, 56, 71, MieThin);
    f.vertical({84.5f}, 56, 84, MieThin);
    f.vertical({103, 112, 130, 139, 156.5f, 166}, 56, 71, MieThin);
    // The columns up to 160 cut both class rows at once; the pairs 160 and 162.5, 172 and 175
    // enclose the narrow stacked headings of the middle and small classes.
    f.vertical({92, 100, 107.5f, 115, 123, 130, 137, 144.5f, 152, 160, 162.5f, 172, 175}, 71, 84, MieThin);
    f.vertical({7, 60}, 88, 224, MieThin);
    f.vertical({78}, 92, 224, MieThin);
    f.vertical({133}, 88, 235, MieThin);
    f.vertical({154}, 84, 247, MieThin);
    f.vertical({171}, 92, 247, MieThin);
    f.vertical({125}, 84, 88, MieThin);
    f.vertical({88, 92, 115, 136, 152}, 247, 267, MieThin);
    f.vertical({34}, 247, 254, MieThin);
    f.vertical({115}, 224, 235, MieThin);
    // The date dividers of the six visit blocks, upper right to lower left.
    for (const auto& [top, bottom] : {std::pair{100.0f, 116.0f}, {124, 140}, {148, 160}, {168, 180}, {188, 200}, {208, 220}})
        f.form.lines.append({5, top, 1, bottom, MieThin});
}

} // namespace

const DrawnForm& SindansyoWakuMieProc::form()
{
    // A function-local static is built on the first call, and only once even if threads arrive
    // together. Callers share the one const form, and the reference stays valid until the program
    // ends.
    static const DrawnForm built = [] {
        DrawnFormBuilder f;
        // Set ahead of captions(), whose title is the one text with Spread alignment.
        f.spreadWidth = 58;
        captions(f);
        thickRules(f);
        thinRules(f);
        return f.form;
    }();
    return built;
}

// The offset goes to the drawing call alone and the shared form is const, so one page's shift does
// not carry over to the next.
void SindansyoWakuMieProc::print(PrintDevice& device, const FormOffset& offset)
{
    form().draw(device, offset);
}
