#include "core/print/oita_aichi/KarteSheetOitaProc.h"

#include "core/common/FontSetup.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/FormOffset.h"
#include "core/print/common/GyoWakeLines.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoPrintContext.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoSheet.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/TextWidthMm.h"
#include "core/print/oita_aichi/KarteWaku.h"
#include "core/print/oita_aichi/KenanOitaSource.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;
constexpr float SheetX0 = KarteSheetOitaProc::X0;
constexpr float SheetY0 = KarteSheetOitaProc::Y0;
using MojiFont::Mincho;

int reiwaYearNow()
{
    QDate today = QDate::fromString(SharedState::get().TodayDate, QStringLiteral("yyyy/M/d"));
    if (!today.isValid())
        today = QDate::currentDate();
    return today.year() - 2018;
}

// A line width typed in the dialog, at most KarteWaku::MaxLineWidth.
int thickness(const QString& typed)
{
    return std::min(ValueReader::leadingInt(typed), KarteWaku::MaxLineWidth);
}

// The sheets of one episode as they print: the clinic's choices of the dialog (KenanOitaSource),
// the current Reiwa year of the era letters, the line widths and the species captions of the
// drawn form. What was left out to keep a value inside its box goes to the caller's list, which
// names it with what else its print left out.
class KarteOitaSheet : public SindansyoSheet
{
public:
    KarteOitaSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
                   const KarteKenanOitaOptions& options, QStringList* cuts)
        : SindansyoSheet(context, job, episode), src{context, options, episode}, reiwaNow(reiwaYearNow()),
          cuts_(cuts), frameWidth(thickness(options.wakuTx)), ruleWidth(thickness(options.keisenTx)),
          newSpecies(KarteWaku::newSpecies(episode.kotai.Syurui))
    {
    }

    const KenanOitaSource src;
    const int reiwaNow;
    void cut(const QString& what) const
    {
        if (cuts_)
            cuts_->append(what);
    }

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::JisB5; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Portrait; }
    int pageCount() const override
    {
        return KarteSheetOitaProc::sheets(SindansyoPageCount::lastSinsatuNumber(e, SindansyoPageCount::Counted::Dated));
    }
    void printFrame(PrintDevice& device) override;
    void printFirstPage(PrintDevice& device) override;
    void printLaterPage(PrintDevice& device) override;
    void printVisits(PrintDevice& device) override;

private:
    QStringList* const cuts_;
    const int frameWidth;
    const int ruleWidth;
    const bool newSpecies;
};

using KarteOitaRow = PrintRow<KarteOitaSheet>;
using KarteOitaRows = PrintRowTable<KarteOitaSheet>;

// A value of the sheet at (x, y) from its origin, kept as fit keeps it, its box in the same
// millimetres; false when something of it was left out.
bool sheetMoji(PrintDevice& device, const QString& s, float size, float x, float y, int align, const MojiFit& fit = {})
{
    return MojiFitProc(device, s, size, Mincho, SheetX0 + x, SheetY0 + y, align, MojiFitAt(fit, SheetX0, SheetY0));
}

// A value kept in the cell from left to right, in up to lines lines pitch apart.
MojiFit sheetCell(float left, float right, int lines = 1, float pitch = 0)
{
    MojiFit fit;
    fit.keep = MojiKeep::Lines;
    fit.box = {left, right};
    fit.maxLines = lines;
    fit.pitch = pitch;
    return fit;
}

// A pre-printed choice circled when the record's value is the row's word.
void sheetChoice(PrintDevice& device, const KarteOitaSheet& t, const KarteOitaRow& row, const QString& value, float x,
                 float y)
{
    if (value == row.what)
        PrintRowCircle(device, t, row, value, x, y);
}

// The B5 sheet leaves out a tag with a branch ("-") as well.
bool sheetMimibanPrinted(const KarteOitaSheet& t)
{
    return t.src.mimibanPrinted() && !t.e.kotai.Mimiban.contains(QLatin1Char('-'));
}

QString sheetHoken(const KarteOitaSheet& t) { return SharedUtil::Trim(t.e.kotai.Kyosai); }
QString sheetTikushu(const KarteOitaSheet& t) { return t.e.kotai.Syurui; }
QString sheetSeibetu(const KarteOitaSheet& t) { return t.e.kotai.Seibetu; }
QString sheetTenki(const KarteOitaSheet& t) { return t.e.name().Tenki; }

// The first sheet's header, in the order it prints: the cover, the member's values in their cells
// between the captions and rules of the form (the name after "氏名" from the rule at 107, the code
// after "農家コード" from the rule at 77.5, the individual number from the rule at 121.5), the
// species, the breed, the sex, the birth date and the ear tag, the outcome.
const KarteOitaRows& sheetHeadRows()
{
    static const KarteOitaRows table = {
        {.what = "包", .text = sheetHoken, .x = 17, .y = 10, .draw = sheetChoice},
        {.what = "個", .text = sheetHoken, .x = 24.5f, .y = 10, .draw = sheetChoice},
        {.what = "member address", .text = [](const KarteOitaSheet& t) { return t.e.nouka.NoukaJyusyo; }, .x = 75,
         .y = 10,
         .align = Centre, .fit = sheetCell(53.5f, 95.5f, 2, 3.3f)},
        {.what = "member name", .text = [](const KarteOitaSheet& t) { return t.e.nouka.NoukaName; }, .x = 129, .y = 10,
         .align = Centre, .fit = sheetCell(107.5f, 150.5f, 2, 3.3f)},
        {.what = "member code", .text = [](const KarteOitaSheet& t) { return t.e.nouka.NoukaCode; }, .x = 92,
         .y = 18.5f,
         .size = 12, .align = Centre, .fit = sheetCell(78, 106.5f)},
        {.what = "association code", .text = [](const KarteOitaSheet&) { return QStringLiteral("20"); }, .x = 17,
         .y = 18.5f, .size = 12, .align = Centre},
        {.what = "animal name",
         .text = [](const KarteOitaSheet& t) { return SindansyoText::meigouParts(t.e.kotai.Meigou).at(0); }, .x = 76.5f,
         .y = 35, .align = Centre, .fit = sheetCell(63.5f, 89.5f, 2, 2.9f)},
        {.what = "individual number",
         .text = [](const KarteOitaSheet& t) { return SindansyoText::meigouParts(t.e.kotai.Meigou).at(1); }, .x = 136,
         .y = 18.5f, .size = 12, .align = Centre, .fit = sheetCell(122, 150.5f)},
        {.what = "成", .text = sheetTikushu, .x = 20, .y = 25.5f, .draw = sheetChoice},
        {.what = "育", .text = sheetTikushu, .x = 20, .y = 25.5f, .draw = sheetChoice},
        {.what = "肥", .text = sheetTikushu, .x = 16, .y = 29.7f, .draw = sheetChoice},
        {.what = "特", .text = sheetTikushu, .x = 32, .y = 25.5f, .draw = sheetChoice},
        {.what = "成乳牛", .text = sheetTikushu, .x = 22.5f, .y = 25.5f, .draw = sheetChoice},
        {.what = "乳用牛", .text = sheetTikushu, .x = 22.5f, .y = 25.5f, .draw = sheetChoice},
        {.what = "育成乳牛", .text = sheetTikushu, .x = 26.5f, .y = 25.5f, .draw = sheetChoice},
        {.what = "他肉胎児", .text = sheetTikushu, .x = 44.5f, .y = 25.5f, .draw = sheetChoice},
        {.what = "他肉仔牛", .text = sheetTikushu, .x = 51, .y = 25.5f, .draw = sheetChoice},
        {.what = "他肉成牛", .text = sheetTikushu, .x = 57.5f, .y = 25.5f, .draw = sheetChoice},
        {.what = "肥育成牛", .text = sheetTikushu, .x = 24, .y = 29.7f, .draw = sheetChoice},
        {.what = "肥育仔牛", .text = sheetTikushu, .x = 30.5f, .y = 29.7f, .draw = sheetChoice},
        {.what = "種雄牛乳用", .text = sheetTikushu, .x = 48.5f, .y = 29.7f, .draw = sheetChoice},
        {.what = "種雄牛肉用", .text = sheetTikushu, .x = 57.5f, .y = 29.7f, .draw = sheetChoice},
        {.what = "乳用牛(成)", .text = sheetTikushu, .x = 22.5f, .y = 25.5f, .draw = sheetChoice},
        {.what = "乳用牛(育)", .text = sheetTikushu, .x = 26.5f, .y = 25.5f, .draw = sheetChoice},
        {.what = "乳用牛(仔)", .text = sheetTikushu, .x = 30, .y = 25.5f, .draw = sheetChoice},
        {.what = "乳用牛(胎)", .text = sheetTikushu, .x = 34, .y = 25.5f, .draw = sheetChoice},
        {.what = "他肉牛(成)", .text = sheetTikushu, .x = 51, .y = 25.5f, .draw = sheetChoice},
        {.what = "他肉牛(仔)", .text = sheetTikushu, .x = 54.5f, .y = 25.5f, .draw = sheetChoice},
        {.what = "他肉牛(胎)", .text = sheetTikushu, .x = 58.5f, .y = 25.5f, .draw = sheetChoice},
        {.what = "種雄牛(乳)", .text = sheetTikushu, .x = 23, .y = 29.7f, .draw = sheetChoice},
        {.what = "種雄牛(肉)", .text = sheetTikushu, .x = 27, .y = 29.7f, .draw = sheetChoice},
        {.what = "breed", .text = [](const KarteOitaSheet& t) { return t.e.kotai.Tokutyo; }, .x = 79, .y = 27.5f,
         .fit = sheetCell(75.5f, 98, 3, 2.7f)},
        {.what = "雌", .text = sheetSeibetu, .x = 104.5f, .y = 27.5f, .draw = sheetChoice},
        {.what = "雄", .text = sheetSeibetu, .x = 112, .y = 27.5f, .draw = sheetChoice},
        {.what = "去", .text = sheetSeibetu, .x = 119, .y = 27.5f, .draw = sheetChoice},
        {.what = "birth date", .text = [](const KarteOitaSheet& t) { return t.e.kotai.BirthDay; }, .x = 136.3f,
         .y = 29.8f,
         .align = Centre, .fit = sheetCell(122, 150.5f)},
        {.what = "ear tag", .text = [](const KarteOitaSheet& t) { return t.e.kotai.Mimiban; }, .x = 28, .y = 35,
         .align = Centre, .fit = sheetCell(12.5f, 43.5f), .when = sheetMimibanPrinted},
        {.what = "治癒", .text = sheetTenki, .x = 112, .y = 35, .draw = sheetChoice},
        {.what = "死亡", .text = sheetTenki, .x = 119, .y = 35, .draw = sheetChoice},
        {.what = "法令殺", .text = sheetTenki, .x = 126, .y = 35, .draw = sheetChoice},
        {.what = "廃用", .text = sheetTenki, .x = 133.5f, .y = 35, .draw = sheetChoice},
        {.what = "中止", .text = sheetTenki, .x = 140.5f, .y = 35, .draw = sheetChoice},
    };
    return table;
}

// A disease name in its cell left of the visit count: one line at 9 points, or two lines 2.8 mm
// apart about the row's line (at 8.5 points when they fit), smaller where the cell needs it: the
// row is 6 mm high, and the second line's foot keeps clear of its rule.
void printByoName(PrintDevice& device, const KarteOitaSheet& t, const QString& name, float y)
{
    if (name.isEmpty())
        return;
    const float size = name.size() > 11 ? 8.5f : 9;
    if (!sheetMoji(device, name, size, 10, y, Left, sheetCell(10, 39, 2, 2.8f)))
        t.cut(QStringLiteral("病名"));
}

// The four dates of a disease row, each kept inside its date cell (from the cell's left rule when
// it does not fit from its point).
void printSheetByoDates(PrintDevice& device, const KarteOitaSheet& t, int row, float y)
{
    const float xs[] = {67, 92, 116, 138};
    const float cells[][2] = {{65, 83}, {90, 106}, {114, 129}, {136, 151}};
    for (int d = 0; d < 4; ++d) {
        if (d == 3 && t.e.name().Tenki == QStringLiteral("未"))
            continue;
        sheetMoji(device, KarteSheetOitaProc::eraDate(t.e.byo(row).date(d), t.reiwaNow), 9, xs[d], y, Left,
                  sheetCell(cells[d][0] + 0.3f, cells[d][1] - 0.3f));
    }
}

void printByoBlock(PrintDevice& device, const KarteOitaSheet& t)
{
    const bool byo2First = t.src.o.byoCh;
    const float y1 = byo2First ? 47 : 41;
    const float y2 = byo2First ? 41 : 47;
    printByoName(device, t, t.e.name().ByoName, y1);
    printByoName(device, t, t.e.data1().ByoName2, y2);
    sheetMoji(device, t.e.name().SinryoKaisu, 11, 50, y1, Centre);
    if (!t.e.data1().ByoName2.isEmpty() && ValueReader::leadingNumber(t.e.data1().TiryoKaisu2) > 0)
        sheetMoji(device, t.e.data1().TiryoKaisu2, 11, 50, y2, Centre);
    const QString onset = t.e.name().HatubyoDate;
    if (onset.isEmpty() || onset.startsWith(QLatin1Char('.')))
        return;
    printSheetByoDates(device, t, SindansyoEpisode::NameRow, y1);
    const QString code2 = t.e.data1().ByoCode2;
    const QString onset2 = t.e.data1().HatubyoDate2;
    if (!code2.isEmpty() && !code2.startsWith(QLatin1Char('-')) && !onset2.isEmpty()
        && !onset2.startsWith(QLatin1Char('.')))
        printSheetByoDates(device, t, SindansyoEpisode::Data1Row, y2);
}

QString sindanDate(const KarteOitaSheet& t)
{
    const QStringList parts = t.c.PrintHiduke.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return QStringLiteral("令和　　年　　月　　日");
    return QStringLiteral("令和") + SindansyoText::withoutEra(parts.at(0)) + QStringLiteral("年") + parts.at(1)
           + QStringLiteral("月") + parts.at(2) + QStringLiteral("日");
}

// A value kept within width millimetres from its point.
MojiFit sheetWidth(float width)
{
    MojiFit fit;
    fit.width = width;
    return fit;
}

// The white a value keeps from a caption's word beside it on its line.
constexpr float CaptionGap = 0.8f;

// The amount columns of the visit rows and the totals box: their cells between the rules 111,
// 124.5, 139 and the frame at 151. An amount ends at its x (the visit rows' 123, 136 and 148),
// keeps 0.8 mm inside the rules of its cell (0.5 mm inside the rule at 111) and is placed by its
// measured width (the placement of a right-aligned text estimates the width of its digits short,
// and a wide amount ran across the rule on its right). Its box is its cell: a wide amount moves
// right of its x up to the rule before it is set smaller or left out (a sum of six digits was
// left out while its cell had room).
struct SheetColumn
{
    MojiBox box;
    float end = 0;
};
constexpr SheetColumn SheetYakkaColumn{{111.5f, 124.5f - 0.8f}, 123};
constexpr SheetColumn SheetBTenColumn{{124.5f + 0.8f, 139 - 0.8f}, 136};
constexpr SheetColumn SheetATenColumn{{139 + 0.8f, 151 - 0.8f}, 148};

// An amount ending at the right of its column, kept inside it whole: in smaller type, or left out
// and named (an amount with its last digits cut reads as another amount).
MojiFit sheetColumn(const MojiBox& column)
{
    MojiFit fit;
    fit.keep = MojiKeep::Whole;
    fit.box = {column.left, column.right};
    return fit;
}

MojiBox sheetBox(const MojiBox& column)
{
    return {SheetX0 + column.left, SheetX0 + column.right};
}

void sheetAmount(PrintDevice& device, const QString& s, float size, float y, const SheetColumn& column)
{
    sheetMoji(device, s, size, column.end, y, Right, sheetColumn(column.box));
}

bool sheetClinicB(const KarteOitaSheet& t) { return t.src.clinicB(); }
bool sheetClinicB1(const KarteOitaSheet& t) { return t.src.clinicB() && t.src.doc1(); }

// The first sheet's lower block: the report and the cause end 1.5 mm before the calving caption at
// 83 (no rule parts them) and are printed by code; then the calving date, the clinic (the name
// before the seal caption "印", the clinic's name before its telephone text, the telephone and the
// address before the totals box), the date of the certificate and the totals, each right-aligned
// inside its column of the totals box.
const KarteOitaRows& sheetFootRows()
{
    static const KarteOitaRows table = {
        {.what = "last calving",
         .text = [](const KarteOitaSheet& t) {
             return KarteSheetOitaProc::eraDate(t.e.data1().BunbenDate, t.reiwaNow);
         },
         .x = 105, .y = 52.5f, .size = 9.5f,
         .when = [](const KarteOitaSheet& t) { return !t.e.data1().BunbenDate.isEmpty(); }},
        {.what = "veterinarian name", .text = [](const KarteOitaSheet& t) { return t.src.doctor("DoctorName1", "DoctorName2"); },
         .x = 62, .y = 184, .size = 12, .fit = sheetWidth(39.5f), .when = sheetClinicB},
        {.what = "clinic name", .text = [](const KarteOitaSheet& t) { return t.src.site("ClinicName"); }, .x = 45,
         .y = 178, .size = 14, .fit = sheetWidth(32.5f), .when = sheetClinicB1},
        {.what = "clinic telephone", .text = [](const KarteOitaSheet& t) { return t.src.site("ClinicTel"); }, .x = 78,
         .y = 179, .size = 8, .fit = sheetWidth(27.5f), .when = sheetClinicB1},
        {.what = "clinic address", .text = [](const KarteOitaSheet& t) { return t.src.doctor("DoctorAd1", "DoctorAd2"); },
         .x = 35, .y = 173, .size = 9.5f, .fit = sheetWidth(70.5f)},
        {.what = "date of the certificate", .text = sindanDate, .x = 6, .y = 167, .size = 8.5f},
        {.what = "drug-price total",
         .text = [](const KarteOitaSheet& t) { return KingakuFormatProc(t.e.data3().YakkaGoukei); },
         .x = SheetYakkaColumn.end, .y = 162.8f, .align = Right, .fit = sheetColumn(SheetYakkaColumn.box)},
        {.what = "B points", .text = [](const KarteOitaSheet& t) { return KingakuFormatProc(t.e.data3().BGoukei); },
         .x = 137,
         .y = 162.8f, .align = Right, .fit = sheetColumn(SheetBTenColumn.box)},
        {.what = "A points", .text = [](const KarteOitaSheet& t) { return KingakuFormatProc(t.e.data3().AGoukei); },
         .x = SheetATenColumn.end, .y = 162.8f, .align = Right, .fit = sheetColumn(SheetATenColumn.box)},
        {.what = "B point total", .text = [](const KarteOitaSheet& t) { return KingakuFormatProc(t.e.data3().BTotal); },
         .x = 137,
         .y = 168.3f, .align = Right, .fit = sheetColumn(SheetBTenColumn.box)},
        {.what = "A point total", .text = [](const KarteOitaSheet& t) { return KingakuFormatProc(t.e.data3().ATotal); },
         .x = 149,
         .y = 168.3f, .align = Right, .fit = sheetColumn(SheetATenColumn.box)},
        {.what = "fee", .text = [](const KarteOitaSheet& t) { return t.e.data3().Ryoukin; }, .x = 144, .y = 173.5f,
         .align = Right, .fit = sheetColumn({SheetBTenColumn.box.left, 144})},
    };
    return table;
}

// A wrapped text of the sheet kept inside its box (sheet millimetres) from its line at top: lines
// of chars characters pitch apart, but never closer than their type and its gap (at a pitch of
// less, brackets and descenders of one line stood on the next); where they reach below the box,
// type and pitch smaller together (MojiKeep::Paragraphs), and what still does not fit is left out
// and the value named on the device as cut. False when something was left out.
bool printBlock(PrintDevice& device, const QString& s, const MojiBox& b, int chars, float pitch, float size)
{
    MojiFit fit;
    fit.keep = MojiKeep::Paragraphs;
    fit.box = b;
    fit.chars = chars;
    fit.pitch = pitch;
    fit.wrap = [](const QString& text, int n) { return GyoWakeLines(text, n); };
    if (sheetMoji(device, s, size, b.left, b.top, Left, fit))
        return true;
    device.cutValue(s);
    return false;
}

void KarteOitaSheet::printFirstPage(PrintDevice& device)
{
    PrintRowProc(device, sheetHeadRows(), *this, SheetX0, SheetY0);
    printByoBlock(device, *this);
    const KarteData2Record data2 = e.data2();
    if (!printBlock(device, data2.Rinkoku + QStringLiteral("  ") + data2.Genin, {11, 81.5f, 52.5f, 63.7f}, 20, 3.2f,
                    9.5f))
        cut(QStringLiteral("稟告・発病の原因"));
    PrintRowProc(device, sheetFootRows(), *this, SheetX0, SheetY0);
}

// The continuation sheet's head: its page number, the member's name in its cell of the 6 mm row
// and the animal's name, each on two lines where one does not hold it.
const KarteOitaRows& sheetLaterRows()
{
    static const KarteOitaRows table = {
        {.what = "page", .text = [](const KarteOitaSheet& t) { return QString::number(t.page + 1) + QStringLiteral("ページ"); },
         .x = 5, .y = 3, .size = 9},
        {.what = "member name", .text = [](const KarteOitaSheet& t) { return t.e.nouka.NoukaName; }, .x = 134.5f,
         .y = 3,
         .align = Centre, .fit = sheetCell(118.5f, 150.5f, 2, 2.7f)},
        {.what = "animal name",
         .text = [](const KarteOitaSheet& t) { return SindansyoText::meigouParts(t.e.kotai.Meigou).at(0); }, .x = 28,
         .y = 10, .align = Centre, .fit = sheetCell(12.5f, 43.5f, 2, 3.2f)},
    };
    return table;
}

void KarteOitaSheet::printLaterPage(PrintDevice& device)
{
    PrintRowProc(device, sheetLaterRows(), *this, SheetX0, SheetY0);
}

// ---- visit rows

// The diagonal of a visit row's date cell, from x 0 to x 9 of the sheet: its y at either end.
struct Diagonal
{
    float atLeft = 0;
    float atRight = 0;
    float at(float x) const { return atLeft + (atRight - atLeft) * x / 9; }
};

struct Slot
{
    float y = 0;
    float h = 0;
    int r = 0;
    Diagonal diagonal;
};

// The diagonal the sheet's form draws across the date cell of the row from y, h high.
Diagonal dateDiagonal(int p, float y, float h)
{
    const DrawnForm form = p == 0 ? KarteWaku::lines1(1, 1) : KarteWaku::lines2(1, 1);
    for (const DrawnForm::Line& l : form.lines) {
        const bool across = std::min(l.x1, l.x2) == 0 && std::max(l.x1, l.x2) == 9 && l.y1 != l.y2;
        if (across && l.y1 > y && l.y1 < y + h)
            return l.x1 == 0 ? Diagonal{l.y1, l.y2} : Diagonal{l.y2, l.y1};
    }
    return {y + h, y};
}

QList<Slot> sheetSlots(int p)
{
    QList<Slot> out;
    const auto add = [&](float y, float h, int exam) {
        out.append({y, h, SindansyoEpisode::sinsatuRow(exam), dateDiagonal(p, y, h)});
    };
    if (p == 0) {
        add(73, 41, 0);
        add(114, 23, 1);
        add(137, 23, 2);
        return out;
    }
    for (int k = 0; k < 7; ++k) {
        const int exam = 3 + 7 * (p - 1) + k;
        if (exam < 20)
            add(34 + 24.0f * float(k), 24, exam);
    }
    return out;
}

// The ink of a text that MojiPrintProc centres on (x, y) in Mincho at size, in millimetres: its
// glyphs' tight box, the type's top a sixth of the size above y and its baseline an ascent
// below that.
QRectF centredInk(const QString& text, float size, float x, float y)
{
    const QString face = MojiPrintFace(Mincho);
    const QRectF ink = FontSetup::inkTwips(face, size, false, false, text);
    const double left = x - PrintDevice::twipsToMm(FontSetup::textWidthTwips(face, size, false, false, text)) / 2;
    const double baseline = y - size / 6.0 + PrintDevice::twipsToMm(FontSetup::ascentTwips(face, size, false, false));
    return {left + PrintDevice::twipsToMm(ink.left()), baseline + PrintDevice::twipsToMm(ink.top()),
            PrintDevice::twipsToMm(ink.width()), PrintDevice::twipsToMm(ink.height())};
}

// The visit's month left of the date cell's diagonal and its day right of it, centred on their
// points on the row's middle line. A value whose glyphs would reach the diagonal or the cell's
// rule there (two digits in the lower rows) is set smaller on its point, down to MojiFitMinSize;
// one that still would (none of a date's values) stands off the diagonal in the middle of its half
// of the cell, a rule's width clear.
void printVisitMonthDay(PrintDevice& device, const Slot& s, const QString& date)
{
    constexpr float Size = 9.5f;
    constexpr float Clear = 0.2f;
    const QStringList parts = date.split(QLatin1Char('.'));
    const float middle = s.y + s.h / 2;
    const struct { QString text; float x, left, right; bool above; } values[] = {
        {SharedUtil::Trim(parts.value(1)), 2, 0.3f, 4.5f, true}, {SharedUtil::Trim(parts.value(2)), 7, 4.5f, 8.7f, false}};
    device.setFontName(MojiPrintFace(Mincho));
    for (const auto& v : values) {
        if (v.text.isEmpty())
            continue;
        // How far the glyphs centred on x at size reach over the diagonal (negative: clear of it).
        const auto over = [&](float size, float x, float y) {
            const QRectF ink = centredInk(v.text, size, x, y);
            return v.above ? float(ink.bottom()) + Clear - s.diagonal.at(std::min(float(ink.right()), v.right))
                           : s.diagonal.at(std::max(float(ink.left()), v.left)) + Clear - float(ink.top());
        };
        // Whether they keep clear of the frame on the left (the month) or the column's rule on the
        // right (the day).
        const auto inside = [&](float size, float x) {
            const QRectF ink = centredInk(v.text, size, x, middle);
            return v.above ? ink.left() >= Clear : ink.right() <= 9 - Clear;
        };
        bool placed = false;
        for (int tenths = int(Size * 10); !placed && tenths >= int(MojiFitMinSize * 10); --tenths) {
            const float size = float(tenths) / 10;
            if (!inside(size, v.x) || over(size, v.x, middle) > 0)
                continue;
            sheetMoji(device, v.text, size, v.x, middle, Centre);
            placed = true;
        }
        if (placed)
            continue;
        const float x = (v.left + v.right) / 2;
        const float by = std::max(0.0f, over(MojiFitMinSize, x, middle));
        MojiFitProc(device, v.text, MojiFitMinSize, Mincho, SheetX0 + x, SheetY0 + middle + (v.above ? -by : by), Centre,
                    sheetCell(SheetX0 + v.left, SheetX0 + v.right));
    }
}

// The house-call line of a visit row: the caption's words "往診", "km", "時" and "分" set one after
// the other from x 54, measured in their type, with the distance, the hour and the minute of the
// start time each in the blank before its word; a visit on the same round ("同時診療") has that word
// in place of the distance and "km". A row without a house call prints the start time alone, in
// the blanks where it stands on the others. The B and A points of the house call end at 136 and
// 148.
void printSheetOusin(PrintDevice& device, const KarteOitaSheet& t, const Slot& s)
{
    constexpr float Size = 8.5f;
    constexpr float Gap = 0.3f;
    const float y = s.y + 2;
    int row = -1;
    for (int i = s.r + 1; i <= s.r + 7 && row < 0; ++i) {
        if (t.e.tiryoLine(i).text(TiryoLine::Bunrui) == QStringLiteral("往診"))
            row = i;
    }
    const bool dojitu = row >= 0 && t.e.tiryoLine(row).text(TiryoLine::Naiyo) == QStringLiteral("同時診療");
    float x = 54;
    const auto word = [&](const QString& w) {
        if (row >= 0)
            sheetMoji(device, w, Size, x, y, Left);
        device.setFontName(MojiPrintFace(Mincho));
        x += TextWidthMm(device, w, Size) + Gap;
    };
    // A blank of width millimetres; its middle.
    const auto blank = [&](float width) {
        const float middle = x + width / 2;
        x += width + Gap;
        return middle;
    };
    word(QStringLiteral("往診"));
    float distance = 0;
    if (dojitu) {
        word(QStringLiteral("同時診療"));
    } else {
        distance = blank(7);
        word(QStringLiteral("km"));
    }
    const float hour = blank(3.6f);
    word(QStringLiteral("時"));
    const float minute = blank(3.6f);
    word(QStringLiteral("分"));
    const QStringList start = t.e.sinsatuAt(s.r).StartTime.split(QLatin1Char(':'));
    if (start.size() == 2) {
        sheetMoji(device, start.at(0), 9, hour, y, Centre, sheetWidth(3.6f));
        sheetMoji(device, start.at(1), 9, minute, y, Centre, sheetWidth(3.6f));
    }
    if (row < 0 || dojitu)
        return;
    const QStringList parts = t.e.tiryoLine(row).text(TiryoLine::Naiyo).split(QLatin1Char('k'));
    if (parts.size() == 2)
        sheetMoji(device, parts.at(0), Size, distance, y, Centre, sheetWidth(7));
    sheetAmount(device, t.e.tiryoLine(row).text(TiryoLine::BTen), 9.5f, y, SheetBTenColumn);
    sheetAmount(device, t.e.tiryoLine(row).text(TiryoLine::ATen), 9.5f, y, SheetATenColumn);
}

// How far right of its point a line of the sheet starts so that its ink keeps RuleClear clear of
// a rule at the point: 0 for most lines, a little for one that inks left of its point ("j").
constexpr float RuleClear = 0.1f;
float clearOfRule(const QString& line, float size)
{
    const QRectF ink = FontSetup::inkTwips(MojiPrintFace(Mincho), size, false, false, line);
    return std::max(0.0f, RuleClear - float(PrintDevice::twipsToMm(ink.left())));
}

// Where the standard of a treatment line departs from its form's place, the rule at 87.
const PrintDeparture SheetRuleClearDeparture = {
    QStringLiteral("大分県 B5 chart sheets"), QStringLiteral("standard, or the part after a colon, of a treatment line"),
    QStringLiteral("from 87 of the sheet, the column's left rule"),
    QStringLiteral("a line whose ink would reach left of 87.1 as far right as keeps it 0.1 mm clear"),
    QStringLiteral("a \"j\" inks left of its point, across the rule")};

// An item of a treatment line added to the slot in its size at the slot's scale: the lines of
// chars characters (cut to width by measure where they are wider) from (x, y), pitch times the
// scale apart, each clear of a rule at x (clearOfRule); the number of lines, at least 1.
int slotWrap(PrintDevice& device, MojiSlot& slot, const QString& s, float x, float y, int chars, float pitch,
             float size, float width)
{
    const MojiFitResult fit = MojiFitProc(device, s, size, Mincho, x, y, Left,
                                          {.keep = MojiKeep::Lines, .box = {0, width}, .chars = chars, .measure = true});
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < fit.lines.size(); ++i) {
        const QString& line = fit.lines.at(i);
        slot.moji(line, fit.size, Mincho, SheetX0 + x + clearOfRule(line, fit.size),
                  SheetY0 + y + slot.pitch(pitch) * float(i), Left);
    }
    return std::max(1, int(fit.lines.size()));
}

// The text in n lines as even as its characters allow, the first ones the longer: a category is a
// compound of short words (点滴|注射, 点数外|入力), and the even break keeps them whole.
QStringList evenLines(const QString& text, qsizetype n)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype length = (text.size() - start + (n - i) - 1) / (n - i);
        lines.append(text.mid(start, length));
        start += length;
    }
    return lines;
}

// The category in its column from x 54 to 61, 1 mm before the content at 62 (no rule parts them,
// and closer the two read as one word), from y at the slot's size and pitch: on one line in the
// largest type down to the floor that keeps it inside the column; where none does, on the fewest
// even lines (evenLines) that keep inside it at the floor or larger, every line in one type. The
// lines it takes.
int slotBunrui(PrintDevice& device, MojiSlot& slot, const QString& text, float y)
{
    constexpr float Column = 54, Width = 7, Size = 7, Pitch = 3;
    device.setFontName(MojiPrintFace(Mincho));
    const float size = slot.size(Size);
    QStringList lines;
    std::optional<float> fit;
    for (qsizetype n = 1; !fit && n <= text.size(); ++n) {
        lines = evenLines(text, n);
        fit = size;
        for (const QString& line : std::as_const(lines)) {
            const MojiFitResult m = MojiFitProc(device, line, size, Mincho, SheetX0 + Column, SheetY0 + y, Left,
                                                {.width = Width, .measure = true});
            const std::optional<float> s = m.whole ? std::optional<float>(m.size) : std::nullopt;
            fit = s ? std::min(*fit, *s) : s;
            if (!fit)
                break;
        }
    }
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < lines.size(); ++i)
        slot.moji(lines.at(i), fit.value_or(MojiSlot::FloorSize), Mincho, SheetX0 + Column,
                  SheetY0 + y + slot.pitch(Pitch) * float(i), Left, Width);
    return std::max(1, int(lines.size()));
}

// One treatment line from y into the slot, each item inside its column: category 54-61 (slotBunrui),
// content 62-86.5, standard 87-101.5, quantity 105-110.5, price, B and A points right-aligned at 123,
// 136 and 148 in their columns. The lines it takes: the most of its category, content and standard.
int printSheetTiryo(PrintDevice& device, MojiSlot& slot, const KarteOitaSheet& t, int i, float y)
{
    const QString bunrui = SharedUtil::Trim(t.e.tiryoLine(i).text(TiryoLine::Bunrui));
    int lines = 1;
    if (bunrui != QStringLiteral("診療点数無"))
        lines = slotBunrui(device, slot, KarteSheetOitaProc::bunruiText(bunrui), y);
    // The amounts of successive lines stand one under the other at the pitch: their digits (a
    // comma's tail too) are shorter than the type and keep white between them at any scale.
    const float size = slot.size(9.5f);
    const auto amountAt = [&](const QString& s, const SheetColumn& column) {
        slot.moji(s, size, Mincho, SheetX0 + column.end, SheetY0 + y, Right, sheetBox(column.box));
    };
    amountAt(KingakuFormatProc(t.e.tiryoLine(i).text(TiryoLine::Yakka)), SheetYakkaColumn);
    if (t.e.tiryoLine(i).text(TiryoLine::BTen) != QLatin1String("0"))
        amountAt(t.e.tiryoLine(i).text(TiryoLine::BTen), SheetBTenColumn);
    if (t.e.tiryoLine(i).text(TiryoLine::ATen) != QLatin1String("0"))
        amountAt(t.e.tiryoLine(i).text(TiryoLine::ATen), SheetATenColumn);
    const QString content = SharedUtil::Trim(t.e.tiryoLine(i).text(TiryoLine::Naiyo));
    const QChar colon = content.contains(QLatin1Char(':')) ? QLatin1Char(':') : QChar(0xFF1A);
    const bool split = content.contains(colon);
    const QStringList parts = content.split(colon);
    // The content keeps its type LineGap below the row's pitch, in tenths of a point: its
    // descenders and brackets stood on its next line and on the next row's content.
    const float apart = std::floor(MojiSlot::apartSize(slot.pitch(3)) * 10) / 10;
    const float contentSize = std::max(MojiSlot::FloorSize, std::min(slot.size(8), apart));
    const int c1 = slotWrap(device, slot, split ? parts.at(0) : content, 62, y, 8, 3, contentSize, 24.5f);
    const int c2 = split ? slotWrap(device, slot, parts.at(1), 87, y, 7, 3, slot.size(6.5f), 14.5f)
                         : slotWrap(device, slot, SharedUtil::Trim(t.e.tiryoLine(i).text(TiryoLine::Kikaku)), 87, y, 7,
                                    2.8f, slot.size(6.5f), 14.5f);
    // A quantity is one number: on one line, smaller where it needs it (a wrap read "12" / "0").
    slot.moji(SharedUtil::Trim(t.e.tiryoLine(i).text(TiryoLine::Suryo)), slot.size(8.5f), Mincho, SheetX0 + 105,
              SheetY0 + y, Left, 5.5f);
    return std::max({lines, c1, c2});
}

// The temperature into the blank of the caption "Ｔ　　　　　℃" (9 points from x 24, placed as a
// digit box is, a twelfth of its size left), kept before the "℃": smaller where it is long, cut
// and named at the floor.
void printSheetTemperature(PrintDevice& device, const KarteOitaSheet& t, const Slot& s, int visit)
{
    const QStringList tpr = t.e.sinsatuAt(s.r).Tpr.split(QLatin1Char(' '));
    if (t.e.sinsatuAt(s.r).Tpr.isEmpty() || tpr.size() != 3 || tpr.at(0).split(QLatin1Char('=')).size() != 2)
        return;
    constexpr float CaptionSize = 9;
    device.setFontName(MojiPrintFace(Mincho));
    const float celsius = 24 - CaptionSize / 12 + TextWidthMm(device, QStringLiteral("Ｔ　　　　　"), CaptionSize);
    if (!sheetMoji(device, SharedUtil::Trim(tpr.at(0).split(QLatin1Char('=')).at(1)), 10, 29, s.y + s.h - 2.5f, Left,
                   sheetWidth(celsius - CaptionGap - 29)))
        t.cut(SindansyoPrintRun::visitCut(visit, t.e.sinsatuAt(s.r).SinsatuDate, QStringLiteral("体温")));
}

// One visit row. The month and the day on either side of the date cell's diagonal; the course
// text keeps above the temperature line and the treatment lines inside the row (smaller where
// they need it; what still does not fit is left out and named).
void printSlot(PrintDevice& device, const KarteOitaSheet& t, const Slot& s, int visit)
{
    const QString date = t.e.sinsatuAt(s.r).SinsatuDate;
    if (!date.isEmpty())
        printVisitMonthDay(device, s, date);
    printSheetTemperature(device, t, s, visit);
    float py = SheetY0 + s.y + s.h - 17;
    PictPrintProc(device, ValueReader::leadingInt(t.e.sinsatuAt(s.r).PictNb), SheetX0 + 40, py);
    const
    QString course = SindansyoText::keikaText(t.e, s.r);
    // The course ends above the temperature line, and above the PL test mark where the visit has one.
    const
    bool plTest = t.e.plTested(s.r);
    const float courseBottom = plTest ? s.y + s.h - 13.7f : s.y + s.h - 4.2f;
    if (!printBlock(device, course, {10.5f, 53.5f, s.y + 3.5f, courseBottom}, 13, 3.5f, 9.5f))
        t.cut(SindansyoPrintRun::visitCut(visit, date, QStringLiteral("経過")));
    printSheetOusin(device, t, s);
    // A treatment line that does not fit even in the smallest type is left out, named by its text.
    const float bottom = SheetY0 + s.y + s.h - 0.3f;
    QList<int> left;
    MojiFitProc(device, bottom, MojiSlot::minScale(8, 3), [&](MojiSlot& slot) {
        left.clear();
        int n = 0;
        for (int i = s.r + 1; i <= s.r + 7; ++i) {
            const QString bunrui = t.e.tiryoLine(i).text(TiryoLine::Bunrui);
            if (bunrui.isEmpty() || bunrui == QStringLiteral("往診") || bunrui == QStringLiteral("PLテスト結果"))
                continue;
            n += printSheetTiryo(device, slot, t, i, s.y + 7 + slot.pitch(3) * float(n));
            if (slot.bottom() > bottom)
                left.append(i);
        }
    });
    for (const int i : left)
        t.cut(SindansyoPrintRun::visitCut(visit, date, SindansyoPrintRun::tiryoCut(QStringLiteral("治療"), t.e.tiryoLine(i))));
    for (int i = s.r + 1; i <= s.r + 7; ++i) {
        if (t.e.tiryoLine(i).text(TiryoLine::Bunrui) == QStringLiteral("PLテスト結果")) {
            float x = SheetX0 + 10;
            float y = SheetY0 + s.y + s.h - 13.5f;
            MarkPrintProc(device, t.e.tiryoLine(i).text(TiryoLine::Naiyo), x, y);
        }
    }
}

void KarteOitaSheet::printFrame(PrintDevice& device)
{
    const FormOffset offset{SheetX0, SheetY0, c.PrintHosei.YokoHosei, c.PrintHosei.TateHosei};
    if (firstPage())
        KarteWaku::KarteWaku1(device, offset, frameWidth, ruleWidth, newSpecies);
    else
        KarteWaku::KarteWaku2(device, offset, frameWidth, ruleWidth);
}

void KarteOitaSheet::printVisits(PrintDevice& device)
{
    for (const Slot& s : sheetSlots(page))
        printSlot(device, *this, s, (s.r - SindansyoEpisode::sinsatuRow(0)) / 11 + 1);
}

} // namespace

int KarteSheetOitaProc::sheets(int lastSinsatu)
{
    if (lastSinsatu <= 0)
        return 0;
    // At most four sheets: counted from a number of at most 4 x 7, so that a damaged examination
    // number near the int limit cannot wrap round.
    return std::min(4, 1 + (std::max(std::min(lastSinsatu, 4 * 7) - 3, 0) + 6) / 7);
}

QList<PrintDeparture> KarteSheetOitaProc::departures()
{
    return {SheetRuleClearDeparture};
}

QString KarteSheetOitaProc::eraDate(const QString& date, int reiwaNow)
{
    if (date.isEmpty())
        return date;
    bool ok = false;
    const int year = date.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return (ok && year <= reiwaNow ? QStringLiteral("R") : QStringLiteral("H")) + date;
}

QString KarteSheetOitaProc::bunruiText(const QString& category)
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("筋肉内注射"), QStringLiteral("筋肉注")},   {QStringLiteral("静脈内注射"), QStringLiteral("静脈注")},
        {QStringLiteral("関節腔内注射"), QStringLiteral("関節注")}, {QStringLiteral("卵巣直接注射"), QStringLiteral("卵巣注")},
        {QStringLiteral("調剤不要"), QStringLiteral("調剤無")}};
    return words.value(category, category);
}

int KarteSheetOitaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                              const KarteKenanOitaOptions& options, const SindansyoEpisode& e, QStringList* shortened)
{
    // The caller has loaded the episode: the sheets read nothing else of the job's entry.
    const PrintJobEntry loaded;
    KarteOitaSheet sheet(context, loaded, e, options, shortened);
    return SindansyoSkeleton::run(device, sheet).pages;
}
