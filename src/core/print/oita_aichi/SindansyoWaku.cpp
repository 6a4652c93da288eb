/*
 * Builds the blank certificate form as lists of captions and ruled lines, and draws it at a given
 * origin plus calibration. The parts with fixed positions come from small builder functions, while
 * the visit area is computed from a band count, a band height and a caption offset. Oita's form is
 * the base; Aichi's starts from the same parts, changes the bands and edits some captions by their
 * text. Both are then joined into one DrawnForm, built anew on each call, so no state is kept
 * between pages.
 */
#include "core/print/oita_aichi/SindansyoWaku.h"

#include "core/print/common/FormOffset.h"
#include "core/print/common/MojiPrintShift.h"

namespace {

using Caption = DrawnForm::Caption;
using Line = DrawnForm::Line;

using MojiFont::GothicFace;
constexpr int Thick = 7;
constexpr int Thin = 2;

// Coordinates are relative to the form's origin, and y is the middle of a row: 3 for the row from
// 0 to 6. Spread captions pass the width to fill, while Left and Centre ones leave it 0. The
// literals go through fromUtf8, so this source must stay UTF-8.
Caption c(const char* text, float x, float y, PrintAlign align, float width = 0, float size = 6)
{
    return {QString::fromUtf8(text), GothicFace, size, align, x, y, width};
}

// Thin is the default for both helpers, so a thick line has to name its width.
Line h(float x, float y, float length, int width = Thin) { return DrawnForm::horizontal(x, y, length, width); }
Line v(float x, float y, float length, int width = Thin) { return DrawnForm::vertical(x, y, length, width); }

QList<Caption> headingCaptions()
{
    using enum PrintAlign;
    // Negative y values put the title and the reception box above the origin. The box reaches up
    // to -16, so the origin must leave that much room on the paper.
    return {
        c("病傷事故診断書", 66, -7.5f, Spread, 50, 14),
        c("※", 134, -12.5f, Left), c("※", 134, -6.75f, Left), c("※", 134, -2.25f, Left),
        c("番号", 137, -12.5f, Spread, 14), c("受付年月日", 137, -6.75f, Spread, 14),
        c("共済責任", 137, -3.3f, Spread, 14), c("開始年月日", 137, -1.12f, Spread, 14),
        c("・", 163, -2.3f, Centre), c("・", 173, -2.3f, Centre),
    };
}

// The year, month and day captions of a date column at x, and its two dots.
QList<Caption> dateColumn(const char* top, const char* bottom, float x)
{
    using enum PrintAlign;
    return {c(top, x, 27, Centre), c(bottom, x, 33, Centre), c("年", x + 3, 27, Centre), c("月", x + 3, 30, Centre),
            c("日", x + 3, 33, Centre)};
}

// The four dots serve both disease rows, at y 27 and 33. The positions are passed separately
// because their distance from the column's caption varies: 94.5 is 11 right of 83.5, but 120 is
// 11.5 right of 108.5.
QList<Caption> dots(float x1, float x2)
{
    using enum PrintAlign;
    return {c("・", x1, 27, Centre), c("・", x2, 27, Centre), c("・", x1, 33, Centre), c("・", x2, 33, Centre)};
}

QList<Caption> rowCaptions()
{
    using enum PrintAlign;
    // Aichi's form finds entries here by their exact text, full-width spaces and brackets
    // included. The two entries on the kinds of cattle must also stay next to each other, as they
    // are replaced as a pair.
    QList<Caption> rows = {
        c("共済関係", 3.5f, 3, Spread, 12), c("地域番号", 3.5f, 9, Spread, 12), c("名号等", 3.5f, 21, Spread, 12),
        c("病傷名", 3.5f, 30, Spread, 12), c("共済目的の種類", 2, 15, Spread, 15), c("包個", 27, 3, Spread, 12),
        c("組合員等住所", 48, 3, Spread, 17), c("氏名", 125, 3, Spread, 6.5f), c("組合等番号", 55.5f, 9, Spread, 15),
        c("農家番号", 89, 9, Spread, 11), c("個体番号", 137, 9, Spread, 12),
        c("乳用牛(成・育・仔・胎)　・　他肉牛（成・仔・胎）", 20, 13.5f, Left), c("種雄牛（乳・肉）", 20, 16.5f, Left),
        c("性", 69, 15, Centre), c("雄・雌・去", 74, 15, Spread, 13), c("生年月", 90, 15, Spread, 9),
        c("事故除外区分", 136, 15, Spread, 13), c("個体識別番号", 50.5f, 21, Spread, 13), c("転帰", 125, 21, Spread, 6),
        c("治・死・法・廃・中", 136, 21, Spread, 45), c("1.", 18.5f, 27, Left), c("2.", 18.5f, 33, Left),
        c("診", 67.5f, 25.5f, Centre), c("療", 67.5f, 28.5f, Centre), c("回", 67.5f, 31.5f, Centre), c("数", 67.5f, 34.5f, Centre),
        c("回", 79.5f, 27, Centre), c("回", 79.5f, 33, Centre),
    };
    rows += dateColumn("発", "病", 83.5f);
    rows += dateColumn("初", "診", 108.5f);
    rows += dateColumn("終", "診", 134.5f);
    rows += dateColumn("転", "帰", 160.5f);
    rows += dots(94.5f, 101);
    rows += dots(120, 127);
    rows += dots(146, 153);
    rows += dots(171.5f, 178.5f);
    rows += {
        c("稟告", 2, 38, Spread, 8.5f), c("発病の原因", 2, 46.5f, Spread, 11), c("最終分娩年月日", 134, 38, Spread, 15),
        c("現有頭数", 134, 40.7f, Spread, 15), c("現在乳量", 134, 43.5f, Spread, 15), c("妊娠月数", 134, 46.5f, Spread, 15),
        c("・", 160, 38, Centre), c("・", 169.5f, 38, Centre), c("頭", 179, 40.7f, Centre), c("kg/日", 177.5f, 43.5f, Centre),
        c("カ月", 178, 46.5f, Centre),
    };
    return rows;
}

QList<Caption> visitHeaderCaptions()
{
    using enum PrintAlign;
    return {c("月日", 2, 51, Spread, 5.5f), c("現症・経過", 24, 51, Spread, 28), c("治療内容", 89, 51, Spread, 22),
            c("薬価", 139, 51, Spread, 7), c("点数・（除薬価）", 158, 49.5f, Spread, 19), c("Ｂ", 160, 52.5f, Centre),
            c("Ａ", 176, 52.5f, Centre)};
}

// An index equal to the count gives the bottom edge of the last band. With Aichi's seven bands of
// 21, band 0 starts at 54 and index 7 gives 201.
float bandTop(const SindansyoWaku::Bands& bands, int i)
{
    return 54 + bands.height * float(i);
}

QList<Caption> bandCaptions(const SindansyoWaku::Bands& bands)
{
    using enum PrintAlign;
    QList<Caption> out;
    for (int i = 0; i < bands.count; ++i) {
        // Only the ＴＰＲ caption moves with the layout; the others keep 1.5 below the band's top. In
        // Aichi's first band it stands at 54 + 19.3 = 73.3, just above the band's end at 75.
        const float t = bandTop(bands, i);
        out += {c("往診", 68.5f, t + 1.5f, Spread, 5), c("ＴＰＲ", 12, t + bands.tprDy, Spread, 23), c("km", 90, t + 1.5f, Centre),
                c("円", 150.5f, t + 1.5f, Centre), c("点", 166.5f, t + 1.5f, Centre), c("点", 182, t + 1.5f, Centre)};
    }
    return out;
}

QList<Caption> totalCaptions()
{
    using enum PrintAlign;
    // The first three units repeat the x positions used in the bands, so the sums line up under
    // the visit columns. The brackets are a single wide caption from 139 to 151.5, and 除初診料 is set
    // between them from 141 to 149.5.
    return {
        c("円", 150.5f, 202.5f, Centre), c("点", 166.5f, 202.5f, Centre), c("点", 182, 202.5f, Centre), c("計", 129.5f, 205.5f, Centre),
        c("点数合計", 132, 214.5f, Spread, 15), c("診療費", 128.5f, 222, Spread, 8.5f), c("（）", 139, 222, Spread, 12.5f, 12),
        c("除初診料", 141, 222, Spread, 8.5f), c("初診料", 134, 228, Spread, 11), c("超過点数（赤字）", 129, 235, Spread, 19.5f),
        c("超過金額（赤字）", 129, 242, Spread, 19.5f), c("※給付額", 129, 250, Spread, 21),
        c("※請求保険金額", 129, 260, Spread, 21), c("点", 166.5f, 211.5f, Centre), c("点", 182, 211.5f, Centre),
        c("円", 182, 220.5f, Centre), c("円", 182, 226.5f, Centre), c("点", 166, 234.5f, Centre), c("点", 182, 234.5f, Centre),
        c("Ｂ", 160, 232, Centre), c("Ａ", 176, 232, Centre), c("円", 166, 240.5f, Centre), c("円", 182, 240.5f, Centre),
        c("円", 182, 246.5f, Centre), c("円", 182, 256.5f, Centre),
    };
}

QList<Caption> signatureCaptions()
{
    using enum PrintAlign;
    return {
        c("上記のとおり診断する。", 10, 205.5f, Spread, 31), c("令和", 10, 212.5f, Left), c("年", 26, 212.5f, Centre),
        c("月", 38, 212.5f, Centre), c("日", 51, 212.5f, Centre), c("住所 （団体名）", 11, 222.5f, Left),
        c("獣医師", 33, 231.5f, Left), c("印", 110, 231.5f, Left), c("※　免責該当条項：定款第", 1.5f, 242, Spread, 36),
        c("号・免責額：", 61, 242, Spread, 18), c("条", 49, 242, Left), c("円", 114, 242, Left), c("※取扱者", 65, 246.5f, Spread, 13),
        c("年月日", 92, 246.5f, Spread, 12), c("印", 117, 246.5f, Centre), c("（注）　※印欄は組合で記入する。", 1.5f, 248, Left),
    };
}

QList<Line> thickLines()
{
    // The outline is stepped at the lower left: the left edge stops at 245, and the frame goes on
    // from x 56 down to 265.
    return {
        h(0, 0, 184, Thick), h(133, -16, 51, Thick), h(0, 36, 184, Thick), h(0, 48, 184, Thick),
        h(0, 239, 126, Thick), h(0, 245, 56, Thick), h(56, 265, 128, Thick), h(126, 210, 58, Thick),
        h(126, 219, 58, Thick), h(126, 245, 58, Thick), h(126, 255, 58, Thick), v(0, 0, 245, Thick),
        v(133, -16, 16, Thick), v(184, -16, 281, Thick), v(56, 245, 20, Thick), v(126, 239, 26, Thick),
        v(126, 210, 9, Thick),
    };
}

// Thin lines 1 to 12: the reception box, the upper rows and the split of the disease lines.
QList<Line> thinUpperLines()
{
    QList<Line> out = {h(133, -9, 51), h(133, -4.5f, 51)};
    for (float y : {6.0f, 12.0f, 18.0f, 24.0f})
        out.append(h(0, y, 184));
    // The line at y 30 is broken where stacked captions span both disease rows. The first piece
    // runs from 18 to 66 and the next starts at 69, leaving the 診療回数 cell whole.
    const float xs[] = {18, 69, 88, 113, 139, 165};
    const float lengths[] = {48, 13, 19, 20, 20, 19};
    for (int i = 0; i < 6; ++i)
        out.append(h(xs[i], 30, lengths[i]));
    return out;
}

// The line below the visits header and below each band.
QList<Line> visitLines(const SindansyoWaku::Bands& bands)
{
    QList<Line> out = {h(0, 54, 184)};
    // The last pass draws the bottom edge of the visit area. Oita's five bands give six lines
    // here, numbers 13 to 18; Aichi's seven give eight, so the numbers in the comments below hold
    // for Oita only.
    for (int i = 1; i <= bands.count; ++i)
        out.append(h(0, bandTop(bands, i), 184));
    return out;
}

// Thin lines 19 to 25: the totals, the handler's box and the points header.
QList<Line> thinLowerLines()
{
    return {h(126, 225, 58), h(126, 231, 58), h(126, 239, 58), h(56, 245, 70), h(56, 248, 70), h(152, 233, 32),
            h(152, 51, 32)};
}

// Thin lines 26 to 58: the columns.
QList<Line> thinColumnLines()
{
    QList<Line> out = {v(152, -16, 16), v(18, 0, 36), v(133, 0, 36), v(47, 0, 6), v(47, 18, 6), v(66, 0, 6),
                       v(123, 0, 6), v(123, 18, 6), v(53, 6, 6), v(72, 6, 12), v(66, 12, 24)};
    for (float x : {88.0f, 101.0f, 152.0f})
        out.append(v(x, 6, 12));
    for (float x : {69.0f, 82.0f, 88.0f, 107.0f, 113.0f, 139.0f, 159.0f, 165.0f})
        out.append(v(x, 24, 12));
    // The visit columns end at 201 whatever the bands are, so count times height has to come to
    // 147, as 7 × 21 does. The line at x 126 changes weight on its way down: thin from 201 to 210,
    // thick to 219, thin to 239, then thick to 265.
    out += {v(9, 48, 153), v(66, 48, 153), v(76, 54, 147), v(133, 48, 162), v(126, 201, 9), v(152, 48, 217),
            v(168, 51, 168), v(168, 231, 14), v(126, 219, 20), v(88, 248, 17), v(107, 248, 17)};
    return out;
}

// Across the date cell of each band, from its top-right to its bottom-left corner.
QList<Line> diagonals(const SindansyoWaku::Bands& bands)
{
    QList<Line> out;
    for (int i = 0; i < bands.count; ++i) {
        const double top = 54 + double(bands.height) * i;
        out.append({9, float(top), 0, float(top + double(bands.height)), Thin});
    }
    return out;
}

// Removes count captions starting at the first one whose text equals first, and puts the new ones
// in their place in the same order. At least count entries must remain from the match on. Without
// a match the list stays as it is, with no sign to the caller.
void replaceCaptions(QList<Caption>& captions, const QString& first, int count, const QList<Caption>& by)
{
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (captions.at(i).text == first) {
            captions.remove(i, count);
            for (qsizetype k = 0; k < by.size(); ++k)
                captions.insert(i + k, by.at(k));
            return;
        }
    }
}

// Only the first match counts, and if the text is absent the added caption is silently dropped.
// Rewording a base caption therefore also means changing the text searched for.
void insertAfter(QList<Caption>& captions, const QString& text, const Caption& added)
{
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (captions.at(i).text == text) {
            captions.insert(i + 1, added);
            return;
        }
    }
}

} // namespace

// The form before joining, kept in separate lists so that a layout can change one part alone. The
// default initialisers fill in the base captions; dash stays empty unless a layout adds to it.
struct SindansyoWaku::Parts
{
    Bands bands;
    QList<Caption> heading = headingCaptions();
    QList<Caption> rows = rowCaptions();
    QList<Caption> totals = totalCaptions();
    QList<Caption> signature = signatureCaptions();
    QList<Line> dash;
};

SindansyoWaku::Parts SindansyoWaku::oitaParts()
{
    return Parts{};
}

DrawnForm SindansyoWaku::joined(const Parts& p)
{
    DrawnForm form;
    // Visit captions and band lines are generated here from p.bands, so a layout has to set its
    // bands before joining.
    form.captions = p.heading + p.rows + visitHeaderCaptions() + bandCaptions(p.bands) + p.totals + p.signature;
    form.lines = thickLines() + thinUpperLines() + visitLines(p.bands) + thinLowerLines() + p.dash
                 + thinColumnLines() + diagonals(p.bands);
    return form;
}

DrawnForm SindansyoWaku::oita()
{
    return joined(oitaParts());
}

DrawnForm SindansyoWaku::aichi(const QString& kumiaiNumber, const QString& fixedCode)
{
    using enum PrintAlign;
    Parts p = oitaParts();
    // Seven bands of height 21, with the ＴＰＲ caption 19.3 below each band's top.
    p.bands = {7, 21, 19.3f};
    insertAfter(p.heading, QStringLiteral("病傷事故診断書"), c("３", 23, 9, Spread, 26, 8));
    insertAfter(p.rows, QStringLiteral("組合員等住所"), c("愛知県", 67, 3, Left));
    // The count of 2 takes out the cattle caption and the 種雄牛 one after it; three captions take
    // their place.
    replaceCaptions(p.rows, QStringLiteral("乳用牛(成・育・仔・胎)　・　他肉牛（成・仔・胎）"), 2,
                    {c("成乳牛・育成乳牛・乳用子牛等", 20, 13.5f, Left), c("・種豚", 54, 13.5f, Left),
                     c("肥育用成牛・肥育用子牛・他肉成牛・他肉子牛等", 20, 16.5f, Left)});
    // Both values are runtime strings, so the captions are written out in full instead of going
    // through c(), which takes a literal and sets size 6. The first lands in the cell beside
    // 組合等番号, between x 72 and 88.
    p.signature += {{kumiaiNumber, GothicFace, 8, Centre, 80.5f, 9, 0}, {fixedCode, GothicFace, 11, Left, 109, 236.5f, 0}};
    // A short stroke from 107 to 108.5 at mid-row, inside the cell beside 農家番号.
    p.dash = {h(107, 9, 1.5f)};
    return joined(p);
}

void SindansyoWaku::SindansyoWakuOitaProc(PrintDevice& device, float originX, float originY, float calibX,
                                          float calibY)
{
    oita().draw(device, FormOffset{originX, originY, calibX, calibY});
}

void SindansyoWaku::SindansyoWakuAichiProc(PrintDevice& device, float originX, float originY, float calibX,
                                           float calibY, const QString& kumiaiNumber, const QString& fixedCode)
{
    aichi(kumiaiNumber, fixedCode).draw(device, FormOffset{originX, originY, calibX, calibY});
}
