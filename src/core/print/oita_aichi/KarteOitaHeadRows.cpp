#include "core/print/oita_aichi/KarteOitaHeadRows.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoText.h"

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;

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

// A disease name in its cell left of the visit count: one line at 9 points, or two lines 2.8 mm
// apart about the row's line (at 8.5 points when they fit), smaller where the cell needs it: the
// row is 6 mm high, and the second line's foot keeps clear of its rule.
void printByoName(PrintDevice& device, const KarteOitaSheet& t, const QString& name, float y)
{
    if (name.isEmpty())
        return;
    const float size = name.size() > 11 ? 8.5f : 9;
    if (!KarteOitaSheet::moji(device, name, size, 10, y, Left, KarteOitaSheet::cell(10, 39, 2, 2.8f)))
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
        KarteOitaSheet::moji(device, KarteSheetOitaProc::eraDate(t.e.byo(row).date(d), t.reiwaNow), 9, xs[d], y, Left,
                  KarteOitaSheet::cell(cells[d][0] + 0.3f, cells[d][1] - 0.3f));
    }
}

QString sindanDate(const KarteOitaSheet& t)
{
    const QStringList parts = t.c.PrintHiduke.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return QStringLiteral("令和　　年　　月　　日");
    return QStringLiteral("令和") + SindansyoText::withoutEra(parts.at(0)) + QStringLiteral("年") + parts.at(1)
           + QStringLiteral("月") + parts.at(2) + QStringLiteral("日");
}

bool sheetClinicB(const KarteOitaSheet& t) { return t.src.clinicB(); }
bool sheetClinicB1(const KarteOitaSheet& t) { return t.src.clinicB() && t.src.doc1(); }

} // namespace

// The first sheet's header, in the order it prints: the cover, the member's values in their cells
// between the captions and rules of the form (the name after "氏名" from the rule at 107, the code
// after "農家コード" from the rule at 77.5, the individual number from the rule at 121.5), the
// species, the breed, the sex, the birth date and the ear tag, the outcome.
const KarteOitaRows& KarteOitaHeadRows::headRows()
{
    static const KarteOitaRows table = {
        {.what = "包", .text = sheetHoken, .x = 17, .y = 10, .draw = sheetChoice},
        {.what = "個", .text = sheetHoken, .x = 24.5f, .y = 10, .draw = sheetChoice},
        {.what = "member address", .text = [](const KarteOitaSheet& t) { return t.e.nouka.NoukaJyusyo; }, .x = 75,
         .y = 10,
         .align = Centre, .fit = KarteOitaSheet::cell(53.5f, 95.5f, 2, 3.3f)},
        {.what = "member name", .text = [](const KarteOitaSheet& t) { return t.e.nouka.NoukaName; }, .x = 129, .y = 10,
         .align = Centre, .fit = KarteOitaSheet::cell(107.5f, 150.5f, 2, 3.3f)},
        {.what = "member code", .text = [](const KarteOitaSheet& t) { return t.e.nouka.NoukaCode; }, .x = 92,
         .y = 18.5f,
         .size = 12, .align = Centre, .fit = KarteOitaSheet::cell(78, 106.5f)},
        {.what = "association code", .text = [](const KarteOitaSheet&) { return QStringLiteral("20"); }, .x = 17,
         .y = 18.5f, .size = 12, .align = Centre},
        {.what = "animal name",
         .text = [](const KarteOitaSheet& t) { return SindansyoText::meigouParts(t.e.kotai.Meigou).at(0); }, .x = 76.5f,
         .y = 35, .align = Centre, .fit = KarteOitaSheet::cell(63.5f, 89.5f, 2, 2.9f)},
        {.what = "individual number",
         .text = [](const KarteOitaSheet& t) { return SindansyoText::meigouParts(t.e.kotai.Meigou).at(1); }, .x = 136,
         .y = 18.5f, .size = 12, .align = Centre, .fit = KarteOitaSheet::cell(122, 150.5f)},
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
         .fit = KarteOitaSheet::cell(75.5f, 98, 3, 2.7f)},
        {.what = "雌", .text = sheetSeibetu, .x = 104.5f, .y = 27.5f, .draw = sheetChoice},
        {.what = "雄", .text = sheetSeibetu, .x = 112, .y = 27.5f, .draw = sheetChoice},
        {.what = "去", .text = sheetSeibetu, .x = 119, .y = 27.5f, .draw = sheetChoice},
        {.what = "birth date", .text = [](const KarteOitaSheet& t) { return t.e.kotai.BirthDay; }, .x = 136.3f,
         .y = 29.8f,
         .align = Centre, .fit = KarteOitaSheet::cell(122, 150.5f)},
        {.what = "ear tag", .text = [](const KarteOitaSheet& t) { return t.e.kotai.Mimiban; }, .x = 28, .y = 35,
         .align = Centre, .fit = KarteOitaSheet::cell(12.5f, 43.5f), .when = sheetMimibanPrinted},
        {.what = "治癒", .text = sheetTenki, .x = 112, .y = 35, .draw = sheetChoice},
        {.what = "死亡", .text = sheetTenki, .x = 119, .y = 35, .draw = sheetChoice},
        {.what = "法令殺", .text = sheetTenki, .x = 126, .y = 35, .draw = sheetChoice},
        {.what = "廃用", .text = sheetTenki, .x = 133.5f, .y = 35, .draw = sheetChoice},
        {.what = "中止", .text = sheetTenki, .x = 140.5f, .y = 35, .draw = sheetChoice},
    };
    return table;
}

void KarteOitaHeadRows::printByoBlock(PrintDevice& device, const KarteOitaSheet& t)
{
    const bool byo2First = t.src.o.byoCh;
    const float y1 = byo2First ? 47 : 41;
    const float y2 = byo2First ? 41 : 47;
    printByoName(device, t, t.e.name().ByoName, y1);
    printByoName(device, t, t.e.data1().ByoName2, y2);
    KarteOitaSheet::moji(device, t.e.name().SinryoKaisu, 11, 50, y1, Centre);
    if (!t.e.data1().ByoName2.isEmpty() && ValueReader::leadingNumber(t.e.data1().TiryoKaisu2) > 0)
        KarteOitaSheet::moji(device, t.e.data1().TiryoKaisu2, 11, 50, y2, Centre);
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

// The first sheet's lower block: the report and the cause end 1.5 mm before the calving caption at
// 83 (no rule parts them) and are printed by code; then the calving date, the clinic (the name
// before the seal caption "印", the clinic's name before its telephone text, the telephone and the
// address before the totals box), the date of the certificate and the totals, each right-aligned
// inside its column of the totals box.
const KarteOitaRows& KarteOitaHeadRows::footRows()
{
    static const KarteOitaRows table = {
        {.what = "last calving",
         .text = [](const KarteOitaSheet& t) {
             return KarteSheetOitaProc::eraDate(t.e.data1().BunbenDate, t.reiwaNow);
         },
         .x = 105, .y = 52.5f, .size = 9.5f,
         .when = [](const KarteOitaSheet& t) { return !t.e.data1().BunbenDate.isEmpty(); }},
        {.what = "veterinarian name", .text = [](const KarteOitaSheet& t) { return t.src.doctor("DoctorName1", "DoctorName2"); },
         .x = 62, .y = 184, .size = 12, .fit = KarteOitaSheet::within(39.5f), .when = sheetClinicB},
        {.what = "clinic name", .text = [](const KarteOitaSheet& t) { return t.src.site("ClinicName"); }, .x = 45,
         .y = 178, .size = 14, .fit = KarteOitaSheet::within(32.5f), .when = sheetClinicB1},
        {.what = "clinic telephone", .text = [](const KarteOitaSheet& t) { return t.src.site("ClinicTel"); }, .x = 78,
         .y = 179, .size = 8, .fit = KarteOitaSheet::within(27.5f), .when = sheetClinicB1},
        {.what = "clinic address", .text = [](const KarteOitaSheet& t) { return t.src.doctor("DoctorAd1", "DoctorAd2"); },
         .x = 35, .y = 173, .size = 9.5f, .fit = KarteOitaSheet::within(70.5f)},
        {.what = "date of the certificate", .text = sindanDate, .x = 6, .y = 167, .size = 8.5f},
        {.what = "drug-price total",
         .text = [](const KarteOitaSheet& t) { return KingakuFormatProc(t.e.data3().YakkaGoukei); },
         .x = KarteOitaSheet::YakkaColumn.end, .y = 162.8f, .align = Right, .fit = KarteOitaSheet::column(KarteOitaSheet::YakkaColumn.box)},
        {.what = "B points", .text = [](const KarteOitaSheet& t) { return KingakuFormatProc(t.e.data3().BGoukei); },
         .x = 137,
         .y = 162.8f, .align = Right, .fit = KarteOitaSheet::column(KarteOitaSheet::BTenColumn.box)},
        {.what = "A points", .text = [](const KarteOitaSheet& t) { return KingakuFormatProc(t.e.data3().AGoukei); },
         .x = KarteOitaSheet::ATenColumn.end, .y = 162.8f, .align = Right, .fit = KarteOitaSheet::column(KarteOitaSheet::ATenColumn.box)},
        {.what = "B point total", .text = [](const KarteOitaSheet& t) { return KingakuFormatProc(t.e.data3().BTotal); },
         .x = 137,
         .y = 168.3f, .align = Right, .fit = KarteOitaSheet::column(KarteOitaSheet::BTenColumn.box)},
        {.what = "A point total", .text = [](const KarteOitaSheet& t) { return KingakuFormatProc(t.e.data3().ATotal); },
         .x = 149,
         .y = 168.3f, .align = Right, .fit = KarteOitaSheet::column(KarteOitaSheet::ATenColumn.box)},
        {.what = "fee", .text = [](const KarteOitaSheet& t) { return t.e.data3().Ryoukin; }, .x = 144, .y = 173.5f,
         .align = Right, .fit = KarteOitaSheet::column({KarteOitaSheet::BTenColumn.box.left, 144})},
    };
    return table;
}

// The continuation sheet's head: its page number, the member's name in its cell of the 6 mm row
// and the animal's name, each on two lines where one does not hold it.
const KarteOitaRows& KarteOitaHeadRows::laterRows()
{
    static const KarteOitaRows table = {
        {.what = "page", .text = [](const KarteOitaSheet& t) { return QString::number(t.page + 1) + QStringLiteral("ページ"); },
         .x = 5, .y = 3, .size = 9},
        {.what = "member name", .text = [](const KarteOitaSheet& t) { return t.e.nouka.NoukaName; }, .x = 134.5f,
         .y = 3,
         .align = Centre, .fit = KarteOitaSheet::cell(118.5f, 150.5f, 2, 2.7f)},
        {.what = "animal name",
         .text = [](const KarteOitaSheet& t) { return SindansyoText::meigouParts(t.e.kotai.Meigou).at(0); }, .x = 28,
         .y = 10, .align = Centre, .fit = KarteOitaSheet::cell(12.5f, 43.5f, 2, 3.2f)},
    };
    return table;
}
