#include "core/print/tottori_miyazaki/MiyazakiSinsatuProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/JikanText.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/Pict2PrintProc.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/tottori_miyazaki/MiyazakiOcr.h"
#include "core/print/tottori_miyazaki/MiyazakiSheet.h"
#include "core/print/tottori_miyazaki/SindansyoMiyazakiProc.h"
#include "core/treatment/MiyazakiDataGrid.h"
#include "core/treatment/TensuText.h"
#include "core/treatment/TiryoLine.h"

#include <algorithm>
#include <cmath>

namespace {

// The content column of the treatment rows: 20 bytes a line; 9 pt (8 above 16 bytes), two lines
// 7.5 pt 1.4 mm above and below the row, three 6 pt 2.22 mm apart: the lines of a row do not
// touch, the rows of three lines 7.2 mm apart keep more white between them than their lines
// (2.3 mm apart, two rows read as one block of six lines), and a line of 20 bytes ends before
// the drug code's boxes.
const MojiTiryo NaiyoStyle{20, 9, 8, 16, 7.5f, 1.4f, 1.4f, 6, 2.22f};

using PrintAlign::Left;
using PrintAlign::Right;
using MojiFont::Mincho;
constexpr float RowX = 17.0f;
constexpr float RowPitch = 7.2f;
// The course text's left edge, the treatment rows' category column and the white the course
// keeps before it.
constexpr float MiyazakiKeikaX = 19.0f;
constexpr float MiyazakiBunruiX = 50.0f;
constexpr float MiyazakiKeikaGap = 1.0f;
// The treatment code's machine-read boxes of a row, and the white a category keeps before them.
constexpr float MiyazakiCodeX = 81.5f;
constexpr float MiyazakiCodeGap = 0.8f;
constexpr float MiyazakiMarkGap = 0.5f;

// Table V: the slot geometry, y of the block and the offsets of its lines.
struct SlotGeometry
{
    float yb;
    float jikan;    // start time and house call
    float firstRow; // first treatment row
    float picture;
    float mark;     // PL test mark
};
const SlotGeometry Slots[] = {
    {SindansyoMiyazakiProc::FirstSlotTop, 10.0f, 18.5f, 32.0f, 35.0f},
    {168.0f, 3.5f, 11.0f, 28.0f, 30.0f},
    {213.0f, 3.5f, 11.0f, 28.0f, 30.0f},
};

// The lowest the last slot's texts reach: as far below it as the slot above it is tall, above
// the closing totals.
constexpr float LastSlotBottom = 258.0f;

struct MiyazakiSlot
{
    MiyazakiSheet& m;
    int row;  // line 0 of the examination
    SlotGeometry g;
    int index;

    SinsatuBlock sinsatu() const { return m.e.sinsatuAt(row); }
    TiryoLine tiryo(int k) const { return m.e.tiryoAt(row, k); }
    // The next slot's top, below the last slot its bottom.
    float bottom() const { return index + 1 < SindansyoMiyazakiProc::SinsatuPerPage ? Slots[index + 1].yb : LastSlotBottom; }
    // What the user is told when part of the examination had to be cut.
    void cut(const QString& what) const
    {
        m.shortened.append(QStringLiteral("第%1回（%2）の%3").arg(sinsatu().SinsatuBango, sinsatu().SinsatuDate, what));
    }
};

// The last two characters of a trimmed category: the kind of the row.
QString kind(const QString& category)
{
    return SharedUtil::Trim(category).right(2);
}

bool oneOf(const QString& text, std::initializer_list<const char16_t*> list)
{
    for (const char16_t* item : list) {
        if (text == QStringView(item))
            return true;
    }
    return false;
}

// A drug price (ending at 185) or a B point count (ending at 198) in its column's four digit
// cells: as wide as four digits of its 10-point type, ending at x; a wider number is set in
// smaller figures there, and one too wide even in the smallest is left out and named: a number
// prints whole or not at all ("91240" put its fifth figure before the cells, "20001" ran into the
// number beside it, "2296140" cut to "229614" read as another amount).
void printCellNumber(PrintDevice& device, const QString& number, float x, float y)
{
    constexpr float Size = 10;
    const float digit =
        MojiMeasureProc(device, QStringLiteral("0"),
                        {.size = Size, .font = Mincho, .x = x, .y = y, .align = Right}, MojiMeasure::width()).width;
    MojiFitProc(device, number,
                {.size = Size, .font = Mincho, .x = x, .y = y, .align = Right}, MojiFit::whole(4 * digit));
}

// A treatment line of a slot.
struct MiyazakiLine
{
    const MiyazakiSlot& s;
    int k;

    QString cell(int column) const { return s.tiryo(k).text(column); }
    bool distance() const { return s.tiryo(k).kyoriOusin(); }
};

using MiyazakiSlotRows = PrintRowTable<MiyazakiSlot>;
using MiyazakiLineRows = PrintRowTable<MiyazakiLine>;

template <class Source>
void drawMiyazakiDigits(PrintDevice& device, const Source&, const PrintRow<Source>&, const QString& text, float x,
                        float y)
{
    MiyazakiOcr::SujiPrintProc(device, text, x, y);
}

// A code in the form's four machine-read boxes; a longer code (the tables' codes have four
// digits) is left out and named: its fifth box would fall on the treatment's name, and a reader
// takes the boxes it has for the whole code.
template <bool Drug>
void drawMiyazakiCode(PrintDevice& device, const MiyazakiLine& l, const PrintRow<MiyazakiLine>&, const QString& text,
                      float x, float y)
{
    if (text.size() > MiyazakiOcr::CodeBoxes) {
        l.s.cut((Drug ? QStringLiteral("薬品コード") : QStringLiteral("診療コード")) + PrintDevice::cutName(text));
        return;
    }
    MiyazakiOcr::CodeSujiPrintProc(device, text, x, y, l.s.m.o.codeZeroCh);
}

void drawMiyazakiCells(PrintDevice& device, const MiyazakiLine&, const PrintRow<MiyazakiLine>&, const QString& text,
                       float x, float y)
{
    printCellNumber(device, text, x, y);
}

void drawMiyazakiSuryo(PrintDevice& device, const MiyazakiLine& l, const PrintRow<MiyazakiLine>&, const QString& text,
                       float x, float y)
{
    MiyazakiOcr::SuryoPrintProc(device, text, x, y, l.s.m.o.suryoZeroCh);
}

// A part of the examination date in its two boxes (a one-digit part with a leading blank); the
// earlier layout leaves a part 0 out.
template <int Part>
QString miyazakiDatePart(const MiyazakiSlot& s)
{
    QStringList parts = s.sinsatu().SinsatuDate.split(QLatin1Char('.'));
    if (s.m.seireki())
        SindansyoMiyazakiProc::HenkanSeirekiProc(parts);
    return MiyazakiOcr::blankPad(parts.value(Part));
}

template <int Part>
bool miyazakiDatePrinted(const MiyazakiSlot& s)
{
    QStringList parts = s.sinsatu().SinsatuDate.split(QLatin1Char('.'));
    if (s.m.seireki())
        SindansyoMiyazakiProc::HenkanSeirekiProc(parts);
    return Part < parts.size() && !(s.m.earlier && ValueReader::leadingNumber(parts.at(Part)) == 0);
}

// Step V1: the date boxes, from the slot's top.
const MiyazakiSlotRows& miyazakiDateRows()
{
    static const MiyazakiSlotRows table = {
        {.what = "examination year", .text = miyazakiDatePart<0>, .x = 20.5f, .y = 3.5f,
         .when = miyazakiDatePrinted<0>, .draw = drawMiyazakiDigits<MiyazakiSlot>},
        {.what = "examination month", .text = miyazakiDatePart<1>, .x = 30.5f, .y = 3.5f,
         .when = miyazakiDatePrinted<1>, .draw = drawMiyazakiDigits<MiyazakiSlot>},
        {.what = "examination day", .text = miyazakiDatePart<2>, .x = 40.5f, .y = 3.5f,
         .when = miyazakiDatePrinted<2>, .draw = drawMiyazakiDigits<MiyazakiSlot>},
    };
    return table;
}

// Then the start time, from the slot's line of the start time and the house call.
const MiyazakiSlotRows& miyazakiJikanRows()
{
    static const MiyazakiSlotRows table = {
        {.what = "start time", .text = [](const MiyazakiSlot& s) { return JikanText::printed(s.sinsatu().StartTime); },
         .x = 72.5f, .y = 0, .size = 8, .align = Right,
         .when = [](const MiyazakiSlot& s) {
             return !s.m.earlier && s.sinsatu().StartTime.contains(QLatin1Char(':'));
         }},
    };
    return table;
}

// Step V2: the values of T, P and R, each kept 0.8 mm short of the next one's place (the last
// short of the treatment rows' categories at 50): the vital-signs boxes take any text, and a
// longer temperature ran into the pulse. A value cut to fit is named.
void printVitals(PrintDevice& device, const MiyazakiSlot& s)
{
    const QStringList parts = s.sinsatu().Tpr.split(QLatin1Char(' '));
    if (s.sinsatu().Tpr.isEmpty() || parts.size() != 3)
        return;
    const float xs[] = {22.0f, 29.5f, 38.0f, MiyazakiBunruiX};
    const char16_t* names[] = {u"体温", u"脈拍", u"呼吸数"};
    for (int i = 0; i < 3; ++i) {
        const QStringList pieces = parts.at(i).split(QLatin1Char('='));
        if (pieces.size() == 2
            && !MojiFitProc(device, SharedUtil::Trim(pieces.at(1)),
                            {.size = 9, .font = Mincho, .x = xs[i], .y = s.g.yb + 13.0f, .align = Left},
                            MojiFit::line(xs[i + 1] - xs[i] - 0.8f)))
            s.cut(QString::fromUtf16(names[i]));
    }
}

// Steps V3 and V4: the picture and the course text with the findings.
void printPictureAndKeika(PrintDevice& device, const MiyazakiSlot& s)
{
    const QString picture = s.sinsatu().PictNb;
    const float pictureTop = s.g.yb + s.g.picture;
    float y = pictureTop;
    if (s.m.site("SiteMiyazakiZero"))
        Pict2PrintProc(device, picture, 19.0f, y);
    else
        PictPrintProc(device, ValueReader::leadingInt(picture), 32.0f, y);
    const
    QString text = SindansyoText::keikaText(s.m.e, s.row);
    // Beside a picture smaller type in longer lines; the text ends above the next slot, the
    // picture and the PL test mark, in smaller type and closer lines when it is long, and its
    // lines keep clear of the treatment rows' categories at 50.
    const bool pictured = ValueReader::leadingNumber(picture) > 0;
    const float size = pictured ? 8.3f : 10.5f;
    const float pitch = pictured ? 3.0f : 3.8f;
    const int width = pictured ? 11 : 8;
    float bottom = s.bottom();
    if (pictured)
        bottom = std::min(bottom, pictureTop);
    // The PL test mark's cross starts at its point: the text keeps white above it.
    if (s.m.e.plTested(s.row))
        bottom = std::min(bottom, s.g.yb + s.g.mark - MiyazakiMarkGap);
    const bool whole = MojiSlotFitProc(device, bottom, MojiSlot::minScale(size, pitch), [&](MojiSlot& slot) {
        slot.wrapText(text, width, size, Mincho, MiyazakiKeikaX, s.g.yb + 17.0f, pitch, Left,
                      MiyazakiBunruiX - MiyazakiKeikaGap - MiyazakiKeikaX);
    });
    if (!whole)
        s.cut(QStringLiteral("経過"));
}

template <int Column>
QString miyazakiCell(const MiyazakiLine& l)
{
    return l.cell(Column);
}

bool miyazakiKakudan(const MiyazakiLine& l)
{
    return l.s.m.o.kakudanCh;
}

// Step V5: the first house-call row, from its line: "同時", or the distance (with its code and,
// with kakudanCh, its B points).
const MiyazakiLineRows& miyazakiOusinRows()
{
    using Line = MiyazakiLine;
    static const MiyazakiLineRows table = {
        {.what = "same-day house call", .text = [](const Line&) { return QStringLiteral("同時"); }, .x = 56,
         .size = 8.5f, .align = Right,
         .when = [](const Line& l) { return l.s.tiryo(l.k).dojiSinryo(); }},
        {.what = "house-call distance, earlier layout",
         .text = [](const Line& l) { return l.cell(TiryoLine::Naiyo).split(QLatin1Char('k')).at(0); }, .x = 57,
         .size = 10,
         .when = [](const Line& l) { return l.s.m.earlier && l.distance(); }},
        {.what = "house-call distance",
         .text = [](const Line& l) { return l.cell(TiryoLine::Naiyo).split(QLatin1Char('k')).at(0); },
         .x = 61, .size = 8.5f, .align = Right, .when = [](const Line& l) { return !l.s.m.earlier && l.distance(); }},
        {.what = "house-call B points",
         .text = [](const Line& l) {
             return MiyazakiSinsatuProc::CodeNameMiyazakiProc(l.s.m.c.DataGrid, l.s.tiryo(l.k));
         },
         .x = 198, .fit = MojiFit::byRowDraw(), .when = [](const Line& l) { return !l.s.m.earlier && l.distance() && miyazakiKakudan(l); },
         .draw = drawMiyazakiCells},
        {.what = "house-call code", .text = miyazakiCell<TiryoLine::SinryoCode>, .x = MiyazakiCodeX,
         .when = [](const Line& l) { return !l.s.m.earlier && l.distance(); }, .draw = drawMiyazakiCode<false>},
    };
    return table;
}

void printMiyazakiSinsatuOusin(PrintDevice& device, const MiyazakiSlot& s)
{
    for (int k = 1; k <= 7; ++k) {
        if (s.tiryo(k).text(TiryoLine::Bunrui) != QStringLiteral("往診"))
            continue;
        const float y = s.g.yb + (s.m.earlier && s.index == 0 ? 11.0f : s.g.jikan);
        PrintRowProc(device, miyazakiOusinRows(), MiyazakiLine{s, k}, 0, y);
        return;
    }
}

// The codes of a treatment row, from the row's y: the treatment code (with kakudanCh its B
// points), the drug code (with kakudanCh its price) and the quantity.
const MiyazakiLineRows& miyazakiCodeRows()
{
    using Line = MiyazakiLine;
    static const MiyazakiLineRows table = {
        {.what = "treatment code", .text = miyazakiCell<TiryoLine::SinryoCode>, .x = MiyazakiCodeX, .y = 0.5f,
         .when = [](const Line& l) { return !l.cell(TiryoLine::SinryoCode).isEmpty(); },
         .draw = drawMiyazakiCode<false>},
        {.what = "treatment B points",
         .text = [](const Line& l) {
             return MiyazakiSinsatuProc::CodeNameMiyazakiProc(l.s.m.c.DataGrid, l.s.tiryo(l.k));
         },
         .x = 198, .fit = MojiFit::byRowDraw(), .when = [](const Line& l) { return !l.cell(TiryoLine::SinryoCode).isEmpty() && miyazakiKakudan(l); },
         .draw = drawMiyazakiCells},
        {.what = "drug code", .text = miyazakiCell<TiryoLine::YakuhinCode>, .x = 132, .y = 0.5f,
         .when = [](const Line& l) { return !l.cell(TiryoLine::YakuhinCode).isEmpty(); },
         .draw = drawMiyazakiCode<true>},
        {.what = "drug price",
         .text = [](const Line& l) {
             return MiyazakiSinsatuProc::CodeKingakuMiyazakiProc(l.s.m.c.DataGrid, l.s.tiryo(l.k));
         },
         .x = 185,
         .fit = MojiFit::byRowDraw(), .when = [](const Line& l) { return !l.cell(TiryoLine::YakuhinCode).isEmpty() && miyazakiKakudan(l); },
         .draw = drawMiyazakiCells},
        {.what = "quantity", .text = miyazakiCell<TiryoLine::Suryo>, .x = RowX, .y = 0.5f,
         .when = [](const Line& l) { return !l.cell(TiryoLine::Suryo).isEmpty(); }, .draw = drawMiyazakiSuryo},
    };
    return table;
}

// The document fee's code (with kakudanCh its B points), from the slot's top.
const MiyazakiLineRows& miyazakiBunsyoRows()
{
    static const MiyazakiLineRows table = {
        {.what = "document fee code", .text = miyazakiCell<TiryoLine::SinryoCode>, .x = MiyazakiCodeX, .y = 3.5f,
         .draw = drawMiyazakiCode<false>},
        {.what = "document fee B points",
         .text = [](const MiyazakiLine& l) {
             return MiyazakiSinsatuProc::CodeNameMiyazakiProc(l.s.m.c.DataGrid, l.s.tiryo(l.k));
         },
         .x = 198, .y = 3.5f, .fit = MojiFit::byRowDraw(), .when = miyazakiKakudan, .draw = drawMiyazakiCells},
    };
    return table;
}

// The category column of a row: printed for the kinds the form has a place for, kept before the
// treatment code's boxes; the earlier layout prints injections and 薬治 only and, at one site, a
// category once while it repeats.
void printBunrui(PrintDevice& device, const MiyazakiSlot& s, int k, float y)
{
    const QString bunrui = SharedUtil::Trim(s.tiryo(k).text(TiryoLine::Bunrui)).remove(QLatin1Char(':'));
    bool printed = !bunrui.isEmpty() && bunrui != QStringLiteral("診療区分無");
    if (s.m.earlier) {
        printed = printed && (oneOf(bunrui.right(2), {u"注射", u"注入"}) || bunrui == QStringLiteral("薬治"));
        if (s.m.site("SiteMiyazakiVetG"))
            printed = printed && bunrui != s.m.previousBunrui;
        s.m.previousBunrui = bunrui;
    } else {
        printed = printed && oneOf(bunrui.right(2), {u"注射", u"薬治", u"注入", u"不要", u"経口", u"経鼻"});
    }
    if (printed
        && !MojiFitProc(device, bunrui,
                        {.size = 9, .font = Mincho, .x = MiyazakiBunruiX, .y = y, .align = Left},
                        MojiFit::line(MiyazakiCodeX - MiyazakiCodeGap - MiyazakiBunruiX)))
        s.cut(QStringLiteral("処置区分"));
}

// Table R: one treatment row at y.
void printTiryoRow(PrintDevice& device, const MiyazakiSlot& s, int k, float y)
{
    printBunrui(device, s, k, y);
    const QString rowKind = kind(s.tiryo(k).text(TiryoLine::Bunrui));
    const bool bracketKind = oneOf(rowKind, {u"注射", u"注入", u"分無", u"薬治", u"不要"});
    const bool rightColumn = bracketKind || (!s.m.earlier && oneOf(rowKind, {u"経口", u"経鼻"}));
    const bool withSuryo = s.m.earlier ? bracketKind && s.m.site("SiteMiyazakiVetG") : bracketKind;
    const QString name = SharedUtil::Trim(s.tiryo(k).text(TiryoLine::Naiyo));
    const QString kikaku = SharedUtil::Trim(s.tiryo(k).text(TiryoLine::Kikaku));
    const QString suryoText = SharedUtil::Trim(s.tiryo(k).text(TiryoLine::Suryo));
    const bool nameOnly = !s.m.earlier && s.m.o.yakuhinMeiCh;
    const QString text = MiyazakiSinsatuProc::naiyoText(name, kikaku, suryoText, nameOnly, withSuryo);
    MiyazakiSinsatuProc::NaiyoPrintProc(device, text, rightColumn ? 101.0f : MiyazakiBunruiX, y);
    // A content too long for the row's three lines prints the name alone: the standard and the
    // quantity it leaves out are named.
    if (text != MiyazakiSinsatuProc::naiyoText(name, kikaku, suryoText, nameOnly, withSuryo, false))
        s.cut(QStringLiteral("処置%1の規格%2・数量%3")
                  .arg(PrintDevice::cutName(name), PrintDevice::cutName(kikaku), PrintDevice::cutName(suryoText)));
    if (!s.m.earlier)
        PrintRowProc(device, miyazakiCodeRows(), MiyazakiLine{s, k}, 0, y);
}

// The document fee's code and points stand at the slot's top, where the second and third slots
// print the house call's code and points: with a house call of a distance there, the document
// fee takes the next treatment row instead; so does a second document fee of an examination,
// whose place the first one's code and points hold.
const PrintDeparture MiyazakiBunsyoLowered = {
    QStringLiteral("宮崎県 certificate"),
    QStringLiteral("document fee code and B points, second and third examination of a page with a house call"),
    QStringLiteral("block top + 3.5 (code x 81.5, points ending at 198)"),
    QStringLiteral("on the line of the next treatment row, in its boxes"),
    QStringLiteral("the house call's code and points stand at block top + 3.5 in these blocks")};
const PrintDeparture MiyazakiBunsyoSecond = {
    QStringLiteral("宮崎県 certificate"),
    QStringLiteral("a second document fee code and B points of an examination"),
    QStringLiteral("block top + 3.5 (code x 81.5, points ending at 198)"),
    QStringLiteral("on the line of the next treatment row, in its boxes"),
    QStringLiteral("the first document fee's code and points stand at block top + 3.5")};

bool bunsyoOnOusinLine(const MiyazakiSlot& s)
{
    if (s.index == 0)
        return false;
    for (int k = 1; k <= 7; ++k) {
        if (s.tiryo(k).text(TiryoLine::Bunrui) == QStringLiteral("往診"))
            return MiyazakiLine{s, k}.distance();
    }
    return false;
}

// Step V6: the rows in order; the document fee (first page only) and the PL test take no row.
// The rows keep the form's pitch (their codes go into its machine-read boxes): a row whose
// middle would fall less than half a row above the next slot is left out, named by its text.
void printMiyazakiSinsatuTiryoRows(PrintDevice& device, const MiyazakiSlot& s)
{
    int n = 0;
    // Whether the document fee's boxes at the slot's top hold a code already.
    bool topTaken = bunsyoOnOusinLine(s);
    for (int k = 1; k <= 7; ++k) {
        const QString category = s.tiryo(k).text(TiryoLine::Bunrui);
        if (category.isEmpty() || category == QStringLiteral("往診"))
            continue;
        if (category == QStringLiteral("PLテスト結果")) {
            float x = 20.0f;
            float y = s.g.yb + s.g.mark;
            MarkPrintProc(device, s.tiryo(k).text(TiryoLine::Naiyo), x, y);
            continue;
        }
        const bool bunsyo = category == QStringLiteral("文書") && !s.m.earlier;
        if (bunsyo && s.m.formPage() != 0)
            continue;
        if (bunsyo && !topTaken) {
            PrintRowProc(device, miyazakiBunsyoRows(), MiyazakiLine{s, k}, 0, s.g.yb);
            topTaken = true;
            continue;
        }
        const float y = s.g.yb + s.g.firstRow + RowPitch * float(n);
        if (y + RowPitch / 2 > s.bottom()) {
            s.cut(SindansyoPrintRun::tiryoRowCut(QStringLiteral("処置"), k, s.tiryo(k)));
            continue;
        }
        // The document fee's code and points in a row's boxes: its row at the slot's top (3.5).
        if (bunsyo)
            PrintRowProc(device, miyazakiBunsyoRows(), MiyazakiLine{s, k}, 0, y + 0.5f - 3.5f);
        else
            printTiryoRow(device, s, k, y);
        ++n;
    }
}

} // namespace

void MiyazakiSinsatuProc::print(PrintDevice& device, MiyazakiSheet& sheet)
{
    for (int index = 0; index < SindansyoMiyazakiProc::SinsatuPerPage; ++index) {
        const int j = SindansyoMiyazakiProc::SinsatuPerPage * sheet.formPage() + index;
        if (j >= 20)
            break;
        const MiyazakiSlot s{sheet, SindansyoEpisode::sinsatuRow(j), Slots[index], index};
        if (sheet.o.ocrCh) {
            PrintRowProc(device, miyazakiDateRows(), s, 0, s.g.yb);
            PrintRowProc(device, miyazakiJikanRows(), s, 0, s.g.yb + s.g.jikan);
        }
        printVitals(device, s);
        printPictureAndKeika(device, s);
        printMiyazakiSinsatuOusin(device, s);
        printMiyazakiSinsatuTiryoRows(device, s);
    }
}

QList<PrintDeparture> MiyazakiSinsatuProc::departures()
{
    return {MiyazakiBunsyoLowered, MiyazakiBunsyoSecond};
}

QString MiyazakiSinsatuProc::naiyoText(const QString& name, const QString& kikaku, const QString& suryo, bool nameOnly,
                                       bool withSuryo, bool fallBack)
{
    QString standard = kikaku;
    standard.replace(QStringLiteral("バイアル"), QStringLiteral("B"))
        .replace(QStringLiteral("パイアル"), QStringLiteral("B"))
        .replace(QStringLiteral("処方単位"), QStringLiteral("T"))
        .remove(QStringLiteral("Hまで"))
        .remove(QStringLiteral("Hを超える"));
    QString text = name;
    if (!standard.isEmpty() && !nameOnly)
        text += QLatin1Char(':') + standard;
    if (withSuryo)
        text += QLatin1Char('[') + suryo + QLatin1Char(']');
    return fallBack && ByteLenProc(text) > 60 ? name : text;
}

QStringList MiyazakiSinsatuProc::naiyoLines(PrintDevice& device, const QString& text)
{
    return MojiMeasureProc(device, text, {.size = 0, .font = MojiFont::Mincho}, MojiMeasure::tiryo(NaiyoStyle))
        .lines;
}

void MiyazakiSinsatuProc::NaiyoPrintProc(PrintDevice& device, const QString& text, float x, float y)
{
    MojiFitProc(device, text,
                {.size = NaiyoStyle.size1, .font = MojiFont::Mincho, .x = x, .y = y, .align = PrintAlign::Left},
                MojiFit::tiryo(NaiyoStyle));
}

QString MiyazakiSinsatuProc::CodeNameMiyazakiProc(const MiyazakiDataGrid& grid, const TiryoLine& line)
{
    const std::optional<QString> bTen = grid.kakaku(line).bTen;
    return bTen ? TensuText::number(float(TensuText::value(*bTen))) : QString();
}

QString MiyazakiSinsatuProc::CodeKingakuMiyazakiProc(const MiyazakiDataGrid& grid, const TiryoLine& line)
{
    return TensuText::whole(grid.kakaku(line).kingaku);
}
