/*
 * Builds five notification sheets as tables of page texts, case cells, frame lines and circles,
 * each made at the first call of its accessor and then shared as a constant. A builder sets the
 * row grid, lists its rows and passes them through tuchiTexts and tuchiCells, which tie a row to
 * the box its point stands in. At printing, the small functions named in the rows read the page or
 * the case, decide whether a row applies, and draw the circles and the year and month. Grid, rules
 * and boxes are separate numbers that must agree, so a moved column or pitch changes in all of
 * them.
 */
#include "core/notices/TuchiLayout.h"

#include "core/common/ByteLenProc.h"
#include "core/notices/TuchiPrintData.h"
#include "core/print/common/FormPlace.h"
#include "core/print/common/ListGyoPrint.h"
#include "core/print/common/ListPrintRule.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/PrintAlign.h"

#include <climits>

namespace {
constexpr PrintAlign C = PrintAlign::Centre;
constexpr PrintAlign L = PrintAlign::Left;
// Upper bound of the last byte range of a disease, so that a text of whatever length still finds a
// row.
constexpr int Any = INT_MAX;
using TuchiBox = ListPrintRule::Box;

// The year or the month of the tally: in the blank the caption printed before it leaves before
// its word (row.what, "年" of "（令和　　年　　月分）"), where the caption holds one.
void tuchiInBlank(PrintDevice& device, const TuchiPage& p, const PrintRow<TuchiPage>& row, const QString& text, float x,
                  float y)
{
    // Ends as the last row without a text before this one. The month row passes over the year row,
    // which has a text, and so reaches the same caption; a new caption put between them would be
    // searched instead.
    const PrintRow<TuchiPage>* caption = nullptr;
    for (const PrintRow<TuchiPage>& r : p.texts) {
        // Rows are told apart by address, so the row must be the element of p.texts itself. For a
        // copy the loop would run to the end and take the page's last caption.
        if (&r == &row)
            break;
        if (!r.text)
            caption = &r;
    }
    if (caption) {
        // The caption is measured with its own size, font and alignment, not this row's, because
        // the blank lies where the caption's characters were printed. The row's what is the word
        // searched for, so renaming it changes where the text goes.
        if (const auto blank = p.rule.blankBefore(caption->what, int(caption->size), caption->font,
                                                  PrintAlignAtPoint(caption->align), caption->x, row.what)) {
            MojiFitProc(device, text, row.at(x, y), MojiFit::ruledBlank(p.rule, {blank->first, blank->second}));
            return;
        }
    }
    // Without a caption, or when it holds no blank before the word, the text prints at the row's
    // own point, such as x = 161 for the year of the default book.
    MojiFitProc(device, text, row.at(x, y), row.fit);
}

// The characters of a text separated by blanks, as a name is printed spread out.
QString tuchiSpaced(const QString& text)
{
    // Joining puts blanks between characters and none at the ends: "ABC" becomes "A B C", and an
    // empty name stays empty.
    QStringList chars;
    for (const QChar c : text)
        chars.append(QString(c));
    return chars.join(QLatin1Char(' '));
}

QString tuchiNen(const TuchiPage& p) { return p.data.nen; }
QString tuchiTuki(const TuchiPage& p) { return p.data.tuki; }
QString tuchiPageNo(const TuchiPage& p) { return QString::number(p.page); }
QString tuchiDocName(const TuchiPage& p) { return p.data.docName; }
QString tuchiClinic(const TuchiPage& p) { return p.data.site.text(QStringLiteral("ClinicName")); }
// The site's identity texts print only at the site of the layout.
bool tuchiIdentity(const TuchiPage& p) { return p.data.site.has(p.layout.identitySite); }

// A circle of a row marking a pre-printed choice (its when: the row's value is that choice).
constexpr float TuchiMaruR = 2.2f;
// Smaller than the other circle because the Gunma kind codes stand only 2 to 4 mm apart, while a
// circle of radius 2.2 is 4.4 mm across.
constexpr float TuchiKindR = 1.6f;
// Draws for rows that have no text of their own: the row's when has already chosen the case, so
// row and text go unused and only the point counts.
void tuchiMaru(PrintDevice&, const TuchiGyo& g, const PrintRow<TuchiGyo>&, const QString&, float x, float y)
{
    g.rule.circle(x, y, TuchiMaruR);
}
void tuchiKindMaru(PrintDevice&, const TuchiGyo& g, const PrintRow<TuchiGyo>&, const QString&, float x, float y)
{
    g.rule.circle(x, y, TuchiKindR);
}

// The column is a template argument, so each column gives a plain function that a table row can
// name as its text. A case with fewer columns reads as empty, since cell() uses
// QStringList::value.
template <int Col>
QString tuchiCol(const TuchiGyo& g)
{
    return g.cell(Col);
}
// A cell whose text's byte length lies in Min .. Max (the disease in smaller type as it grows).
template <int Col, int Min, int Max>
bool tuchiBytes(const TuchiGyo& g)
{
    // Length is counted by ByteLenProc and not in QChars, and both bounds are included. The ranges
    // of one cell must therefore follow without gap or overlap, as 0..32, 33..64, 65..Any, so that
    // exactly one of its rows prints.
    const int bytes = ByteLenProc(g.cell(Col));
    return bytes >= Min && bytes <= Max;
}
// Part n of a date "year.month.day"; nothing for a text without ".".
template <int Col, int Part>
QString tuchiDate(const TuchiGyo& g)
{
    const QString date = g.cell(Col);
    // Part counts from 0: for "Y.M.D", part 1 is "M". The test for "." is needed because section 0
    // of a text without a separator is the whole text, which would print in the year's place. A
    // missing later part gives an empty text.
    return date.contains(QLatin1Char('.')) ? date.section(QLatin1Char('.'), Part, Part) : QString();
}
QString tuchiMonthSlashDay(const TuchiGyo& g)
{
    const QString month = tuchiDate<6, 1>(g);
    // The test is repeated here because two empty parts would still leave a lone "/" in the cell.
    return g.cell(6).contains(QLatin1Char('.')) ? month + QLatin1Char('/') + tuchiDate<6, 2>(g) : QString();
}

// A row's fit kept inside the frame's box it stands in: its wrapped cell inside the box, or its
// one line between the box's edges.
MojiFit tuchiBoxFit(const MojiFit& fit, const TuchiBox& b)
{
    // The edges go over as left, right, top, bottom, while a box is built as left, top, right,
    // bottom, so the box can't be passed on in its own order.
    return fit.keptIn({b.left, b.right, b.top, b.bottom});
}

// The rows print by the notice rules (the pens TuchiPrint gives them): a page's text as it
// stands, or kept inside the heading cell of the frame it stands in (its box); a row without a
// text is a caption and prints its name. A case row's cell keeps inside the first box (relative
// to the row's line) holding its point, placed by the wrapped-cell rule when it gives its
// characters a line; a row may name its own draw.
PrintRowTable<TuchiPage> tuchiTexts(PrintRowTable<TuchiPage> rows, const QList<TuchiBox>& heads)
{
    // The table is taken by value, so the changes touch this copy, which is then returned to the
    // layout. Page rows and heads are both measured from the paper's corner.
    for (PrintRow<TuchiPage>& row : rows) {
        // A row that names its own draw keeps it. The rest without a text would have nothing to
        // print, so they get the draw that prints their what.
        if (!row.draw && !row.text)
            row.draw = ListRuledCaption<TuchiPage>;
        for (const TuchiBox& b : heads) {
            // Edges count as inside and the first match ends the search, so a point exactly on a
            // column rule belongs to the cell on its left. A row outside all the boxes, such as a
            // title or the clinic's name, keeps the fit it was given.
            if (row.x >= b.left && row.x <= b.right && row.y >= b.top && row.y <= b.bottom) {
                row.fit = tuchiBoxFit(row.fit, b);
                break;
            }
        }
    }
    return rows;
}

PrintRowTable<TuchiGyo> tuchiCells(PrintRowTable<TuchiGyo> rows, const QList<TuchiBox>& boxes)
{
    // Points and boxes are relative to the row's line here, so one box serves that column in every
    // case of the page. No caption draw is filled in: the case rows without a text are circles and
    // bring their own draw, which doesn't look at the fit set here.
    for (PrintRow<TuchiGyo>& row : rows) {
        for (const TuchiBox& b : boxes) {
            if (row.x >= b.left && row.x <= b.right && row.y >= b.top && row.y <= b.bottom) {
                row.fit = tuchiBoxFit(row.fit, b);
                break;
            }
        }
    }
    return rows;
}

// A text of the page repeated count times, each dy lower (the choices in every row band).
QList<PrintRow<TuchiPage>> tuchiRepeated(const PrintRow<TuchiPage>& row, int count, float dy)
{
    QList<PrintRow<TuchiPage>> rows;
    for (int i = 0; i < count; ++i) {
        rows.append(row);
        // Each copy is placed from the first row's y and not from the copy before, so rounding
        // doesn't add up down the page. For y = 75.5, count 31 and dy 7 the last copy stands at
        // 285.5.
        rows.last().y = row.y + dy * float(i);
    }
    return rows;
}

// The frame lines of a rectangle drawn as top, right, bottom, left.
QList<TuchiLayout::Sen> box(float x1, float y1, float x2, float y2, int width)
{
    // The corners run clockwise and the four lines share the same ends, so the frame closes. The
    // inner rules are added by the builders.
    return {{x1, y1, x2, y1, width}, {x2, y1, x2, y2, width}, {x2, y2, x1, y2, width}, {x1, y2, x1, y1, width}};
}

// The cells of a row between the frame's sides and its column rules, over the row's band.
QList<TuchiBox> columnBoxes(const QList<float>& xs, float top, float bottom)
{
    QList<TuchiBox> out;
    // A list of n edges gives n - 1 boxes, and fewer than two edges give none. The edges must
    // ascend and include both sides of the frame: with left greater than right a box would hold no
    // point.
    for (qsizetype i = 0; i + 1 < xs.size(); ++i)
        out.append({xs.at(i), top, xs.at(i + 1), bottom});
    return out;
}

// Column rules from the top to the bottom of a frame.
QList<TuchiLayout::Sen> columnRules(const QList<float>& xs, float top, float bottom, int width)
{
    // Takes the inner rules only; the sides are already drawn by box(), in their own width.
    QList<TuchiLayout::Sen> out;
    for (const float x : xs)
        out.append({x, top, x, bottom, width});
    return out;
}

TuchiLayout makeKagosimaNotice()
{
    // endCol stays 0, so column 0 still decides where the list ends, although no cell of this
    // notice prints it.
    TuchiLayout l;
    l.rowsPerPage = 31;
    // This is the bottom of the heading, one pitch above the first row's line. Row 1 prints at 60
    // + 7 = 67 and row 31 at 60 + 217 = 277, the bottom of the frame.
    l.rowY0 = 60;
    l.identitySite = QStringLiteral("SiteKagoshimaVetA");
    l.rowPitch = 7;
    l.frame = box(30, 50, 195, 277, 7);
    // The second line is a rule under each row but the last: 30 copies from 67 reach 67 + 29 x 7 =
    // 270, and the frame's bottom at 277 closes row 31.
    l.frame += {{30, 60, 195, 60, 7}, {30, 67, 195, 67, 3, 30, 7}};
    l.frame += columnRules({65, 90, 130, 178}, 50, 277, 3);
    PrintRowTable<TuchiPage> texts = {
        {.what = "農家氏名", .x = 49, .y = 57, .size = 11, .align = C},
        {.what = "種類", .x = 79, .y = 57, .size = 11, .align = C},
        {.what = "耳標又は名号", .x = 110, .y = 57, .size = 11, .align = C},
        {.what = "病   傷 　名", .x = 155, .y = 57, .size = 11, .align = C},
        {.what = "備考", .x = 187, .y = 57, .size = 11, .align = C},
        {.what = "共済事故発生通知書", .x = 95, .y = 30, .size = 14, .align = C},
        {.what = "獣医師氏名", .x = 135, .y = 46, .size = 11, .align = C},
        {.what = "（令和　　　年　　　月分）", .x = 150, .y = 30, .size = 11, .align = L},
        {.what = "年", .text = tuchiNen, .x = 161, .y = 30, .size = 11, .align = L, .fit = MojiFit::byRowDraw(), .draw = tuchiInBlank},
        {.what = "月", .text = tuchiTuki, .x = 175, .y = 30, .size = 11, .align = C, .fit = MojiFit::byRowDraw(), .draw = tuchiInBlank},
        {.what = "獣医師", .text = tuchiDocName, .x = 158, .y = 46, .size = 13, .align = L},
        {.what = "ClinicName", .text = tuchiClinic, .x = 151, .y = 40, .size = 13, .align = L,
         .when = tuchiIdentity},
    };
    // The edges are the column rules with the frame's sides added, over the heading band 50 to 60.
    // 農家氏名 at (49, 57) falls in 30..65 and is kept there, while the title at y = 30 stays free.
    l.texts = tuchiTexts(texts, columnBoxes({30, 65, 90, 130, 178, 195}, 50, 60));
    // 病傷名 has three rows on the same column, and its byte length picks one: up to 32 bytes at 10
    // pt, up to 64 at 9 pt, longer at 8 pt. Changing one bound means changing the neighbour's too.
    PrintRowTable<TuchiGyo> cells = {
        {.what = "農家氏名", .text = tuchiCol<2>, .x = 35, .y = -1.5f, .size = 10, .align = L},
        {.what = "耳標又は名号", .text = tuchiCol<4>, .x = 92, .y = -1.5f, .size = 11, .align = L,
         .fit = MojiFit::wrapped(14, 2.7f)},
        {.what = "病傷名", .text = tuchiCol<5>, .x = 133, .y = -2, .size = 10, .align = L,
         .fit = MojiFit::wrapped(16, 2.7f), .when = tuchiBytes<5, 0, 32>},
        {.what = "病傷名", .text = tuchiCol<5>, .x = 133, .y = -1.35f, .size = 9, .align = L,
         .fit = MojiFit::wrapped(15, 2.7f), .when = tuchiBytes<5, 33, 64>},
        {.what = "病傷名", .text = tuchiCol<5>, .x = 133, .y = -2.7f, .size = 8, .align = L,
         .fit = MojiFit::wrapped(17, 2.7f), .when = tuchiBytes<5, 65, Any>},
        {.what = "種類", .text = tuchiCol<3>, .x = 69, .y = -1.5f, .size = 10, .align = L},
    };
    // A case's line is the rule below it, so its cell reaches from -7, one pitch up, to 0. The box
    // height has to follow rowPitch.
    l.cells = tuchiCells(cells, columnBoxes({30, 65, 90, 130, 178, 195}, -7, 0));
    return l;
}

TuchiLayout makeDefaultBook()
{
    // No identitySite is set, and no row of this book asks for tuchiIdentity, so it prints the
    // veterinarian from docName and no clinic.
    TuchiLayout l;
    l.rowsPerPage = 31;
    // The heading ends at 70, which puts row 31 at 70 + 31 x 7 = 287, on the bottom of the frame.
    l.rowY0 = 70;
    l.rowPitch = 7;
    l.frame = box(20, 60, 205, 287, 7);
    l.frame += {{20, 70, 205, 70, 7}, {20, 77, 205, 77, 3, 30, 7}};
    l.frame += columnRules({40, 70, 100, 145, 175}, 60, 287, 3);
    // A short line under "No." and the page number, apart from the table.
    l.frame += {{175, 40, 205, 40, 7}};
    PrintRowTable<TuchiPage> texts = {
        {.what = "地区名", .x = 30, .y = 67, .size = 11, .font = MojiFont::Gothic, .align = C},
        {.what = "組合員氏名", .x = 55, .y = 67, .size = 11, .font = MojiFont::Gothic, .align = C},
        {.what = "共済目的の種類", .x = 85, .y = 67, .size = 11, .font = MojiFont::Gothic, .align = C},
        {.what = "個体番号", .x = 117, .y = 65, .size = 11, .font = MojiFont::Gothic, .align = C},
        {.what = "または耳標番号", .x = 122.5f, .y = 69, .size = 11, .font = MojiFont::Gothic, .align = C},
        {.what = "病    　名", .x = 160, .y = 67, .size = 11, .font = MojiFont::Gothic, .align = C},
        {.what = "発病年月日", .x = 190, .y = 67, .size = 11, .font = MojiFont::Gothic, .align = C},
    };
    // The choices are page texts, so they print in all 31 bands, also those without a case. The
    // first stands at 75.5, which is 1.5 above row 1's line at 77; count and step must stay equal
    // to rowsPerPage and rowPitch.
    texts += tuchiRepeated({.what = "乳  ・  肥  ・  特", .x = 90, .y = 75.5f, .size = 11, .font = MojiFont::Gothic, .align = C}, 31, 7);
    texts += {
        {.what = "家畜共済病傷事故発生通知簿", .x = 90, .y = 27, .size = 14, .font = MojiFont::Gothic, .align = C},
        {.what = "（令和　　　年　　　月分）", .x = 150, .y = 26, .size = 11, .font = MojiFont::Gothic, .align = L},
        {.what = "年", .text = tuchiNen, .x = 161, .y = 26, .size = 11, .align = L, .fit = MojiFit::byRowDraw(), .draw = tuchiInBlank},
        {.what = "月", .text = tuchiTuki, .x = 175, .y = 26, .size = 11, .align = C, .fit = MojiFit::byRowDraw(), .draw = tuchiInBlank},
        {.what = "zi農業共済組合長　殿", .x = 44, .y = 37.5f, .size = 11, .font = MojiFont::Gothic, .align = C},
        {.what = "No.", .x = 178, .y = 40, .size = 9, .font = MojiFont::Gothic, .align = C},
        {.what = "頁", .text = tuchiPageNo, .x = 192, .y = 39, .size = 12, .align = C},
        {.what = "組合員から事故発生通知を依頼されましたので、下記の通り報告します。", .x = 105, .y = 46, .size = 11, .font = MojiFont::Gothic,
         .align = C},
        {.what = "指定獣医師氏名", .x = 137, .y = 55, .size = 11, .font = MojiFont::Gothic, .align = C},
        {.what = "獣医師", .text = tuchiDocName, .x = 158, .y = 55, .size = 13, .align = L},
        {.what = "印", .x = 198, .y = 55, .size = 9, .font = MojiFont::Gothic, .align = C},
    };
    l.texts = tuchiTexts(texts, columnBoxes({20, 40, 70, 100, 145, 175, 205}, 60, 70));
    // Rings the 印 at x = 198. The text's y of 55 is its bottom edge, so the circle's centre lies
    // 1.5 higher, at the middle of the character.
    l.circles = {{198, 53.5f, 1.7f}};
    // Column 3 is not printed as text: it picks one of three circles, set at half the 7 mm band. A
    // kind other than 乳, 肥 or 特 gets no circle in this book.
    PrintRowTable<TuchiGyo> cells = {
        {.what = "地区名", .text = tuchiCol<0>, .x = 21, .y = -2, .size = 10, .align = L,
         .fit = MojiFit::wrapped(5, 3)},
        {.what = "組合員氏名", .text = tuchiCol<2>, .x = 43, .y = -1.5f, .size = 10, .align = L},
        {.what = "個体番号", .text = tuchiCol<4>, .x = 110, .y = -2, .size = 11, .align = L,
         .fit = MojiFit::wrapped(9, 3)},
        {.what = "病名", .text = tuchiCol<5>, .x = 146, .y = -2, .size = 10, .align = L,
         .fit = MojiFit::wrapped(8, 2.7f), .when = tuchiBytes<5, 0, 16>},
        {.what = "病名", .text = tuchiCol<5>, .x = 146, .y = -1.35f, .size = 9, .align = L,
         .fit = MojiFit::wrapped(10, 2.7f), .when = tuchiBytes<5, 17, 32>},
        {.what = "病名", .text = tuchiCol<5>, .x = 146, .y = -2.7f, .size = 8, .align = L,
         .fit = MojiFit::wrapped(11, 2.7f), .when = tuchiBytes<5, 33, Any>},
        {.what = "発病年月日", .text = tuchiCol<6>, .x = 180, .y = -1.5f, .size = 11, .align = L},
        {.what = "乳", .x = 74.5f, .y = -3.5f, .when = [](const TuchiGyo& g) { return g.cell(3) == "乳"; },
         .draw = tuchiMaru},
        {.what = "肥", .x = 85.5f, .y = -3.5f, .when = [](const TuchiGyo& g) { return g.cell(3) == "肥"; },
         .draw = tuchiMaru},
        {.what = "特", .x = 96, .y = -3.5f, .when = [](const TuchiGyo& g) { return g.cell(3) == "特"; },
         .draw = tuchiMaru},
    };
    l.cells = tuchiCells(cells, columnBoxes({20, 40, 70, 100, 145, 175, 205}, -7, 0));
    return l;
}

// The Kagoshima book's kind choices, printed in every row band; each case row circles its own
// kind round its word as the caption prints it (ＭＳ Ｐ明朝 10 pt centred on 100): 乳 and 肥 by the
// tally's kind mark, any other kind at 他. The form has one circle, at 105 whatever the kind,
// which stood right of 他 as the caption prints it.
const QString TuchiKagosimaKinds = QStringLiteral("乳 ・ 肥 ・ 他");
// The circles' x values are fixed to this centre, at 10.4 and 3.1 to its left and 4.3 to its
// right. Moving the caption, or changing its wording or type size, means placing the circles anew.
constexpr float TuchiKagosimaKindsX = 100;
// Holds the form's own place for a circle with the reason for leaving it, which departures()
// lists; tuchiMaru draws at the row's x and y and doesn't read it.
FormPlace tuchiKindForm(const char* why)
{
    return {.x = 105, .y = -3.5f, .why = QString::fromUtf8(why)};
}
bool tuchiKindOther(const TuchiGyo& g)
{
    // Written as "neither of the two", so an empty kind also circles 他. Together with the tests
    // for 乳 and 肥 exactly one circle prints for each case.
    return g.cell(3) != QStringLiteral("乳") && g.cell(3) != QStringLiteral("肥");
}
PrintRowTable<TuchiGyo> tuchiKagosimaKinds()
{
    const char* onTa = "at 105 every row's circle stood on 他, whatever the row's kind";
    return {
        {.what = "乳", .x = 89.6f, .y = -3.5f, .when = [](const TuchiGyo& g) { return g.cell(3) == "乳"; },
         .draw = tuchiMaru, .moved = tuchiKindForm(onTa)},
        {.what = "肥", .x = 96.9f, .y = -3.5f, .when = [](const TuchiGyo& g) { return g.cell(3) == "肥"; },
         .draw = tuchiMaru, .moved = tuchiKindForm(onTa)},
        {.what = "他", .x = 104.3f, .y = -3.5f, .when = tuchiKindOther, .draw = tuchiMaru,
         .moved = tuchiKindForm("at 105 the circle stood 0.7 mm right of 他 as the caption prints it, across the word's left edge")},
    };
}

TuchiLayout makeKagosimaBook()
{
    TuchiLayout l;
    l.rowsPerPage = 25;
    l.rowY0 = 90;
    // The 172 mm between heading and frame bottom shared among 25 rows: (262 - 90) / 25 = 6.88.
    // The row rules, the repeated texts and the cell boxes use the same number.
    l.rowPitch = 6.88f;
    l.frame = box(20, 80, 205, 262, 7);
    // The 25 copies run from 96.88 to 96.88 + 24 x 6.88 = 262, so the last one falls on the
    // frame's bottom edge.
    l.frame += {{20, 90, 205, 90, 7}, {20, 96.88f, 205, 96.88f, 3, 25, 6.88f}};
    l.frame += columnRules({38, 55, 84, 111, 142, 169}, 80, 262, 3);
    // Two lines above the table: one under the page number, one under the veterinarian's name.
    l.frame += {{175, 52, 205, 52, 7}, {115, 76, 195, 76, 3}};
    PrintRowTable<TuchiPage> texts = {
        {.what = "通知月日", .x = 29, .y = 87, .align = C},
        {.what = "地区名", .x = 46, .y = 87, .align = C},
        {.what = "組合員氏名", .x = 70, .y = 87, .align = C},
        {.what = "共済目的の種類", .x = 97, .y = 87, .align = C},
        {.what = "個体番号", .x = 120, .y = 85, .align = C},
        {.what = "または耳標番号等", .x = 126, .y = 89, .align = C},
        {.what = "病    　名", .x = 189, .y = 87, .align = C},
        {.what = "発病年月日", .x = 155, .y = 87, .align = C},
    };
    texts += tuchiRepeated({.what = TuchiKagosimaKinds, .x = TuchiKagosimaKindsX, .y = 95, .align = C}, 25, 6.88f);
    // The dots that part year, month and day are printed in every band, so the onset date goes in
    // as three separate cells at 146, 155 and 164 and not as one text.
    texts += tuchiRepeated({.what = "・      ・", .x = 159, .y = 95, .align = C}, 25, 6.88f);
    texts += {
        {.what = "家畜共済病傷事故発生通知簿", .x = 90, .y = 32, .size = 13, .align = C},
        {.what = "（令和　　　　年　　　　月分）", .x = 160, .y = 32, .size = 11, .align = C},
        {.what = "年", .text = tuchiNen, .x = 146, .y = 32, .size = 11, .align = C, .fit = MojiFit::byRowDraw(), .draw = tuchiInBlank},
        {.what = "月", .text = tuchiTuki, .x = 161, .y = 32, .size = 11, .align = C, .fit = MojiFit::byRowDraw(), .draw = tuchiInBlank},
        {.what = "zi農業共済組合長　殿", .x = 44, .y = 47.5f, .align = C},
        {.what = "No.", .x = 178, .y = 52, .size = 9, .align = C},
        {.what = "頁", .text = tuchiPageNo, .x = 190, .y = 51, .size = 12, .align = C},
        {.what = "組合員から事故発生通知を依頼されましたので、下記のとおり報告します。", .x = 115, .y = 61, .align = C},
        {.what = "指定獣医師氏名", .x = 127, .y = 75, .align = C},
        {.what = "獣医師", .text = tuchiDocName, .x = 146, .y = 75, .size = 13, .align = L},
        {.what = "印", .x = 198, .y = 75, .size = 9, .align = C},
    };
    l.texts = tuchiTexts(texts, columnBoxes({20, 38, 55, 84, 111, 142, 169, 205}, 80, 90));
    l.circles = {{198, 73.5f, 1.7f}};
    // Column 6 is used twice, split into its three parts for the onset and as month/day for the
    // notice date, so both change together. The disease's byte bounds are 20 and 40 here, lower
    // than in the Kagoshima notice, to suit its narrower column.
    PrintRowTable<TuchiGyo> cells = {
        {.what = "地区名", .text = tuchiCol<0>, .x = 39, .y = -2, .size = 10, .align = L,
         .fit = MojiFit::wrapped(5, 3)},
        {.what = "組合員氏名", .text = tuchiCol<2>, .x = 57, .y = -2, .size = 10, .align = L},
        {.what = "個体番号", .text = tuchiCol<4>, .x = 114, .y = -2, .size = 11, .align = L,
         .fit = MojiFit::wrapped(11, 3)},
        {.what = "病名", .text = tuchiCol<5>, .x = 170, .y = -2, .size = 10, .align = L,
         .fit = MojiFit::wrapped(10, 2.7f), .when = tuchiBytes<5, 0, 20>},
        {.what = "病名", .text = tuchiCol<5>, .x = 170, .y = -1.35f, .size = 9, .align = L,
         .fit = MojiFit::wrapped(10, 2.7f), .when = tuchiBytes<5, 21, 40>},
        {.what = "病名", .text = tuchiCol<5>, .x = 170, .y = -2.7f, .size = 8, .align = L,
         .fit = MojiFit::wrapped(11, 2.7f), .when = tuchiBytes<5, 41, Any>},
        {.what = "発病年", .text = tuchiDate<6, 0>, .x = 146, .y = -1.5f, .size = 11, .align = C},
        {.what = "発病月", .text = tuchiDate<6, 1>, .x = 155, .y = -1.5f, .size = 11, .align = C},
        {.what = "発病日", .text = tuchiDate<6, 2>, .x = 164, .y = -1.5f, .size = 11, .align = C},
        {.what = "通知月日", .text = tuchiMonthSlashDay, .x = 29, .y = -1.5f, .size = 11, .align = C},
    };
    // Added before tuchiCells builds the layout's table, because l.cells takes its rows from this
    // list at that point.
    cells += tuchiKagosimaKinds();
    l.cells = tuchiCells(cells, columnBoxes({20, 38, 55, 84, 111, 142, 169, 205}, -6.88f, 0));
    return l;
}

TuchiLayout makeOkinawaNotice()
{
    TuchiLayout l;
    l.orientation = PrintDevice::Orientation::Landscape;
    l.rowsPerPage = 10;
    // The row's line is not on a rule in this notice. Row 1 prints at 58 + 12 = 70, inside the
    // band 62 to 74, which leaves 4 mm below the line for a second date.
    l.rowY0 = 58;
    l.rowPitch = 12;
    // The list ends at an empty column 1, which this notice doesn't print.
    l.endCol = 1;
    l.identitySite = QStringLiteral("SiteOkinawaClinic");
    l.frame = box(27, 50, 268, 182, 7);
    // After the heading's bottom and the line under the title come 9 rules from 74 to 74 + 8 x 12
    // = 170; the frame's bottom at 182 closes the tenth row.
    l.frame += {{27, 62, 268, 62, 7}, {114, 29, 173, 29, 2}, {27, 74, 268, 74, 2, 9, 12}};
    l.frame += columnRules({55, 81, 106, 137, 158, 184, 242}, 50, 182, 2);
    PrintRowTable<TuchiPage> texts = {
        {.what = "病 傷 事 故 発 生 通 知", .x = 146, .y = 28, .size = 14, .align = C},
        {.what = "沖縄県農業共済組合　殿", .x = 30, .y = 40, .size = 12, .align = L},
        {.what = "以下のとおり診療依頼を受けましたので通知します。", .x = 30, .y = 46, .size = 12, .align = L},
        {.what = "診療担当獣医師名", .x = 190, .y = 46, .size = 12, .align = L},
        {.what = "受 付 月 日", .x = 43, .y = 58.5f, .size = 12, .align = C},
        {.what = "初 診 月 日", .x = 69, .y = 58.5f, .size = 12, .align = C},
        {.what = "市 町 村 名", .x = 94, .y = 58.5f, .size = 12, .align = C},
        {.what = "組 合 員 氏 名", .x = 124, .y = 58.5f, .size = 12, .align = C},
        {.what = "事 故 の 状 況", .x = 213, .y = 58.5f, .size = 12, .align = C},
        {.what = "共済目的の", .x = 147, .y = 55.5f, .size = 11, .align = C},
        {.what = "耳 標 番 号", .x = 172, .y = 55.5f, .size = 11, .align = C},
        {.what = "発 病 月 日", .x = 256, .y = 55.5f, .size = 11, .align = C},
        {.what = "種　　　　類", .x = 149, .y = 60.5f, .size = 11, .align = C},
        {.what = "又 は 名 号", .x = 172, .y = 60.5f, .size = 11, .align = C},
        {.what = "転 帰 月 日", .x = 256, .y = 60.5f, .size = 11, .align = C},
    };
    // Places of the words 月 and 日 in the first band, as month and day in turn: two pairs at 70.5
    // for reception and first visit, then onset at 68 above outcome at 73 in the last column.
    const std::pair<float, float> monthDayAt[] = {{39, 70.5f}, {50, 70.5f}, {66, 70.5f}, {77, 70.5f},
                                                  {253, 68},   {264, 68},   {253, 73},   {264, 73}};
    for (int i = 0; i < 8; ++i) {
        const auto [x, y] = monthDayAt[i];
        // An even index is a month and an odd one a day, so new places must be added in pairs, and
        // the loop's 8 raised with them. The 10 copies at 12 mm follow rowsPerPage and rowPitch.
        texts += tuchiRepeated({.what = i % 2 == 0 ? "月" : "日", .x = x, .y = y, .size = 11, .align = C}, 10, 12);
    }
    texts += {
        {.what = "ClinicName", .text = tuchiClinic, .x = 230, .y = 40, .size = 14, .align = L, .when = tuchiIdentity},
        {.what = "VetName",
         .text = [](const TuchiPage& p) { return tuchiSpaced(p.data.site.text(QStringLiteral("VetName"))); }, .x = 242,
         .y = 45.5f, .size = 13, .align = L, .when = tuchiIdentity},
    };
    // One list of edges, with both sides of the frame, serves the headings and the case cells, so
    // the two can't drift apart. The rules drawn above repeat the inner values and must be kept
    // equal.
    const QList<float> columns{27, 55, 81, 106, 137, 158, 184, 242, 268};
    l.texts = tuchiTexts(texts, columnBoxes(columns, 50, 62));
    // Numbers stand left of their printed words: the reception month at 34 before 月 at 39, its day
    // at 46 before 日 at 50. Reception and onset both read column 6. The longer 事故の状況 starts
    // higher, by half its 3.5 line pitch from 33 bytes and by a whole one from 65.
    PrintRowTable<TuchiGyo> cells = {
        {.what = "受付月", .text = tuchiDate<6, 1>, .x = 34, .align = C},
        {.what = "受付日", .text = tuchiDate<6, 2>, .x = 46, .align = C},
        {.what = "発病月", .text = tuchiDate<6, 1>, .x = 248, .y = -2.5f, .align = C},
        {.what = "発病日", .text = tuchiDate<6, 2>, .x = 259, .y = -2.5f, .align = C},
        {.what = "初診月", .text = tuchiDate<7, 1>, .x = 62, .align = C},
        {.what = "初診日", .text = tuchiDate<7, 2>, .x = 73, .align = C},
        {.what = "転帰月", .text = tuchiDate<8, 1>, .x = 248, .y = 2.5f, .align = C},
        {.what = "転帰日", .text = tuchiDate<8, 2>, .x = 259, .y = 2.5f, .align = C},
        {.what = "市町村名", .text = tuchiCol<0>, .x = 93, .align = C, .fit = MojiFit::wrapped(7, 3)},
        {.what = "組合員氏名", .text = tuchiCol<2>, .x = 121, .align = C},
        {.what = "耳標番号又は名号", .text = tuchiCol<4>, .x = 170, .size = 12, .align = C},
        {.what = "共済目的の種類", .text = tuchiCol<3>, .x = 147, .align = C},
        {.what = "事故の状況", .text = tuchiCol<5>, .x = 187, .align = L, .fit = MojiFit::wrapped(16, 3.5f),
         .when = tuchiBytes<5, 0, 32>},
        {.what = "事故の状況", .text = tuchiCol<5>, .x = 187, .y = -1.75f, .align = L,
         .fit = MojiFit::wrapped(16, 3.5f), .when = tuchiBytes<5, 33, 64>},
        {.what = "事故の状況", .text = tuchiCol<5>, .x = 187, .y = -3.5f, .align = L,
         .fit = MojiFit::wrapped(16, 3.5f), .when = tuchiBytes<5, 65, Any>},
    };
    // The band runs from 8 above the row's line to 4 below it, so the outcome date at y = 2.5 is
    // still inside its cell.
    l.cells = tuchiCells(cells, columnBoxes(columns, -8, 4));
    return l;
}

// The hidden column of the Gunma list: "farmer code:outcome date:outcome".
QString gunmaMemberNumber(const TuchiGyo& g)
{
    // Column 7 has a different content in each layout: the Okinawa notice reads a date from it,
    // this list three parts joined by ":".
    const QString cell = g.cell(7);
    if (!cell.contains(QLatin1Char(':')))
        return QString();
    const QString code = cell.section(QLatin1Char(':'), 0, 0);
    // The code is exchanged for its partner in the site's CodeHenkan table; a code without a
    // partner prints as it is.
    return g.data.site.partner(QStringLiteral("CodeHenkan"), code).value_or(code);
}
QString gunmaOutcome(const TuchiGyo& g)
{
    const QString cell = g.cell(7);
    // Takes the third part, so "A:B:C" gives "C". A cell without ":" and one with an empty third
    // part both give an empty text, which the list circles as 転帰なし.
    return cell.contains(QLatin1Char(':')) ? cell.section(QLatin1Char(':'), 2, 2) : QString();
}

// The farmer of the Gunma list prints on his line, in smaller type down to 7 pt where he needs
// it; a longer name wraps in his half of the row (nine full-width characters at 10 pt fill it).
constexpr int GunmaFarmerOneLine = 7;

// The kind of animal, circled among the association's fifteen codes.
template <int Code>
bool gunmaKind(const TuchiGyo& g)
{
    // The comparison is by text, so the cell must hold the bare number: "1" is code 1, while "01"
    // matches none of the fifteen.
    return g.cell(3) == QString::number(Code);
}
// Index i holds the test for code i + 1, and makeGunmaList reads it by code - 1 next to the x
// positions, so both lists keep the order of the codes.
constexpr PrintRow<TuchiGyo>::When GunmaKinds[] = {
    gunmaKind<1>,  gunmaKind<2>,  gunmaKind<3>,  gunmaKind<4>,  gunmaKind<5>,  gunmaKind<6>,  gunmaKind<7>, gunmaKind<8>,
    gunmaKind<9>, gunmaKind<10>, gunmaKind<11>, gunmaKind<12>, gunmaKind<13>, gunmaKind<14>, gunmaKind<15>};

TuchiLayout makeGunmaList()
{
    TuchiLayout l;
    l.rowsPerPage = 10;
    l.rowY0 = 132;
    // Ten rows share 149 mm, a pitch of 14.9: row 1 prints at 146.9 and row 10 at 281. The float
    // constant matters, as a whole-number division would give 14.
    l.rowPitch = 149.0f / 10;
    l.endCol = 1;
    l.identitySite = QStringLiteral("SiteGunmaClinic");
    PrintRowTable<TuchiPage> texts = {
        {.what = "ClinicAddress",
         .text = [](const TuchiPage& p) { return p.data.site.text(QStringLiteral("ClinicAddress")); }, .x = 125,
         .y = 65, .size = 8, .align = L, .when = tuchiIdentity},
        {.what = "ClinicName", .text = tuchiClinic, .x = 135, .y = 71, .size = 15, .align = L, .when = tuchiIdentity},
        {.what = "VetName", .text = [](const TuchiPage& p) { return p.data.site.text(QStringLiteral("VetName")); },
         .x = 140, .y = 79, .size = 13, .align = L, .when = tuchiIdentity},
    };
    // No frame is set, because the sheet is already printed, and with no boxes the identity texts
    // keep the fit they were given.
    l.texts = tuchiTexts(texts, {});
    PrintRowTable<TuchiGyo> cells = {
        {.what = "地区", .text = tuchiCol<1>, .x = 24, .y = -10.5f, .align = L, .fit = MojiFit::wrapped(10, 3)},
        {.what = "農家", .text = tuchiCol<2>, .x = 24, .y = -3, .align = L,
         .fit = MojiFit::wrapped(9, 3.8f).oneLineDownTo(GunmaFarmerOneLine)},
        {.what = "個体", .text = tuchiCol<4>, .x = 85, .y = -3, .size = 11, .align = L},
        {.what = "組合員番号", .text = gunmaMemberNumber, .x = 85, .y = -10.5f, .size = 11, .align = L},
        {.what = "病名", .text = tuchiCol<5>, .x = 120, .y = -6.5f, .align = L, .fit = MojiFit::wrapped(8, 2.7f),
         .when = tuchiBytes<5, 0, 16>},
        {.what = "病名", .text = tuchiCol<5>, .x = 120, .y = -10.5f, .size = 9, .align = L,
         .fit = MojiFit::wrapped(10, 2.7f), .when = tuchiBytes<5, 17, 32>},
        {.what = "病名", .text = tuchiCol<5>, .x = 120, .y = -11, .size = 8, .align = L,
         .fit = MojiFit::wrapped(11, 2.7f), .when = tuchiBytes<5, 33, Any>},
        {.what = "発病月", .text = tuchiDate<6, 1>, .x = 157, .y = -11, .size = 11, .align = C},
        {.what = "発病日", .text = tuchiDate<6, 2>, .x = 167, .y = -11, .size = 11, .align = C},
    };
    // The codes stand in two lines on the sheet: the first seven values are codes 1 to 7 at y =
    // -13, the other eight are codes 8 to 15 at y = -6. Code 8, for example, is circled at 58 in
    // the lower line.
    const float kindX[] = {59, 63, 66, 70, 73.5f, 76.5f, 80, 58, 61, 63, 67, 70, 74, 77, 81};
    for (int code = 1; code <= 15; ++code)
        cells.append({.what = QStringLiteral("種類 %1").arg(code), .x = kindX[code - 1], .y = code <= 7 ? -13.0f : -6.0f,
                      .when = GunmaKinds[code - 1], .draw = tuchiKindMaru});
    const auto outcomeIs = [](const char* what, float x, PrintRow<TuchiGyo>::When when) {
        return PrintRow<TuchiGyo>{.what = QString::fromUtf8(what), .x = x, .y = -10, .when = when, .draw = tuchiMaru};
    };
    // 治癒, 未 and an empty outcome share the place at 115, and their tests exclude each other, so at
    // most one circle prints. An outcome outside these five circles nothing.
    cells += {outcomeIs("治癒", 115, [](const TuchiGyo& g) { return gunmaOutcome(g) == "治癒"; }),
              outcomeIs("未", 115, [](const TuchiGyo& g) { return gunmaOutcome(g) == "未"; }),
              outcomeIs("転帰なし", 115, [](const TuchiGyo& g) { return gunmaOutcome(g).isEmpty(); }),
              outcomeIs("死亡", 106, [](const TuchiGyo& g) { return gunmaOutcome(g) == "死亡"; }),
              outcomeIs("廃用", 110, [](const TuchiGyo& g) { return gunmaOutcome(g) == "廃用"; })};
    // The disease keeps between the outcome marks and the month, within its row. The district
    // (upper half) and the farmer (lower half) keep left of the kind choices, the member number
    // left of the outcome choices, the animal left of the disease: a long value goes into
    // smaller type or onto a second line of its half, clear of the choices and of each other.
    const float kindLeft = 56;
    // The left edge of the 死亡 circle, 106 - 2.2 = 103.8; the 2.2 is the radius TuchiMaruR and has
    // to follow it.
    const float deathLeft = 106 - 2.2f;
    const float half = -7;
    // The boxes are searched in this order and belong to disease, district, farmer, member number
    // and animal. The onset month and day at 157 and 167 lie right of all five and keep their own
    // fit.
    l.cells = tuchiCells(cells, {{118, -13.5f, 154, 0},
                                 {24 - ListPrintRule::Margin, -14.5f, kindLeft, half},
                                 {24 - ListPrintRule::Margin, half, kindLeft, 0},
                                 {85 - ListPrintRule::Margin, -14.5f, deathLeft + ListPrintRule::Margin, half},
                                 {85 - ListPrintRule::Margin, half, 117, 0}});
    return l;
}
} // namespace

const TuchiLayout& TuchiLayout::kagosimaNotice()
{
    // Built once, at the first call, and kept until the program ends, so callers may hold the
    // reference and the addresses of its rows stay the same for tuchiInBlank.
    static const TuchiLayout layout = makeKagosimaNotice();
    return layout;
}

const TuchiLayout& TuchiLayout::kagosimaBook()
{
    // The caption of the kinds is a QString constant of this file, so the first call must come
    // after the file's constants are initialised, not from another file's static initialiser.
    static const TuchiLayout layout = makeKagosimaBook();
    return layout;
}

QList<PrintDeparture> TuchiLayout::departures()
{
    QList<PrintDeparture> out = PrintRowDepartures(QStringLiteral("鹿児島県 notification book"), kagosimaBook().cells);
    // The same prefix suits every entry because the kind circles are the only cells of this book
    // with a moved place; one given to another cell would be listed as a kind circle too.
    for (PrintDeparture& d : out)
        d.what = QStringLiteral("kind circle of ") + d.what;
    return out;
}

const TuchiLayout& TuchiLayout::defaultBook()
{
    static const TuchiLayout layout = makeDefaultBook();
    return layout;
}

const TuchiLayout& TuchiLayout::okinawaNotice()
{
    static const TuchiLayout layout = makeOkinawaNotice();
    return layout;
}

const TuchiLayout& TuchiLayout::gunmaList()
{
    static const TuchiLayout layout = makeGunmaList();
    return layout;
}
