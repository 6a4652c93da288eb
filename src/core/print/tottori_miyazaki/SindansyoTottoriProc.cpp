#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/FontSetup.h"
#include "core/common/Hankaku.h"
#include "core/common/JikanText.h"
#include "core/common/KingakuFormatProc.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MarkPrintProc.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PictPrintProc.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/SlotFit.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/WrapPrintProc.h"
#include "core/print/tottori_miyazaki/TottoriGyoProc.h"
#include "core/print/tottori_miyazaki/WrapTextFitProc.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
using PrintAlign::Right;

constexpr float X0 = SindansyoTottoriProc::X0;
constexpr float Y0 = SindansyoTottoriProc::Y0;
using MojiFont::Mincho;

// One certificate as it prints: the sheet's episode and context, the dialog's options and what
// the staging worked out (the register's name and address of the member code, the species and
// sex of the episode), and the last document-fee line's points met in the visits.
class TottoriSheet : public SindansyoSheet
{
public:
    TottoriSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
                 const SindansyoTottoriOptions& options);

    const SindansyoTottoriOptions& o;
    QString touName;
    QString touAddress;
    QString tikushu;
    QString seibetu;
    QString bunsyoB;
    QString bunsyoA;

    bool site(const char* column) const { return c.Site.has(QString::fromLatin1(column)); }

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::A4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Portrait; }
    int pageCount() const override;
    void printEveryPage(PrintDevice& device) override;
    void printFirstPage(PrintDevice& device) override;
    void printLaterPage(PrintDevice& device) override;
    void printVisits(PrintDevice& device) override;
    void printLastPage(PrintDevice& device) override;
};

using TottoriRow = PrintRow<TottoriSheet>;
using TottoriRows = PrintRowTable<TottoriSheet>;

template <int Part>
QString hidukePart(const TottoriSheet& t)
{
    const QString text = SindansyoText::dateParts(t.c.PrintHiduke).value(Part);
    return Part == 0 ? SindansyoText::withoutEra(text) : text;
}

bool hidukeSplits(const TottoriSheet& t)
{
    return SindansyoText::dateParts(t.c.PrintHiduke).size() == 3;
}

QStringList meigouParts(const TottoriSheet& t)
{
    return SindansyoText::meigouParts(t.e.kotai(6));
}

QString farmerName(const TottoriSheet& t)
{
    if (!t.touName.isEmpty())
        return t.touName;
    const QString name = t.e.nouka(2);
    return t.c.Site.partner(QStringLiteral("NameHenkan"), name).value_or(name);
}

QString memberCode(const TottoriSheet& t)
{
    if (const auto partner = t.c.Site.partner(QStringLiteral("CodeHenkan"), t.c.CurrentNouka.NoukaCode))
        return *partner;
    return t.e.nouka(3);
}

bool mimibanPrinted(const TottoriSheet& t)
{
    return SindansyoText::mimibanPrinted(t.entry.karteFile, t.e.kotai(10));
}

template <int Part>
QString birthPart(const TottoriSheet& t)
{
    return SindansyoText::dateParts(t.e.kotai(4)).value(Part);
}

bool birthSplits(const TottoriSheet& t)
{
    return SindansyoText::dateParts(t.e.kotai(4)).size() == 3;
}

// The widths the form's boxes leave a value (mm from the item's x): the farmer's name and address
// end before the animal's name and the ear tag beside them, the individual number before the
// birth date, the association before the print year, the animal's name and the veterinarian's
// address at the form's right edge.
constexpr float NameWidth = 142 - 86 - 1.5f;
constexpr float AddressWidth = 145 - 85 - 1.5f;
constexpr float FormRight = 185;
constexpr float MeigouWidth = FormRight - 142;
constexpr float KotaiNoWidth = 106.5f - 71 - 1.5f;
constexpr float KumiaiWidth = 50 - 24 - 1.5f;
constexpr float DoctorAdWidth = FormRight - 62;

// Items printed on every page.
const TottoriRows& everyPageRows()
{
    static const TottoriRows table = {
        {.what = "farmer name", .text = farmerName, .x = 86, .y = 61, .size = 11, .fit = {.width = NameWidth}},
        {.what = "farmer address",
         .text = [](const TottoriSheet& t) { return t.touAddress.isEmpty() ? t.e.nouka(4) : t.touAddress; },
         .x = 85, .y = 53, .size = 10, .fit = {.width = AddressWidth}},
        {.what = "print year", .text = [](const TottoriSheet& t) { return SharedUtil::Trim(t.c.NenDo); }, .x = 50,
         .y = 36, .size = 12},
        {.what = "veterinarian number", .text = [](const TottoriSheet& t) { return t.c.DoctorInfo.DoctorCode; },
         .x = 37, .y = 273.5f, .size = 11,
         .when = [](const TottoriSheet& t) { return t.c.DoctorInfo.DoctorCode != QLatin1String("Doctor"); }},
        {.what = "veterinarian name", .text = [](const TottoriSheet& t) { return t.c.DoctorInfo.DoctorName; },
         .x = 66, .y = 273, .size = 14, .when = [](const TottoriSheet& t) { return !t.c.DoctorInfo.DoctorAd.isEmpty(); }},
        {.what = "veterinarian address", .text = [](const TottoriSheet& t) { return t.c.DoctorInfo.DoctorAd; },
         .x = 62, .y = 266, .size = 10, .fit = {.width = DoctorAdWidth}},
        {.what = "chart date, year", .text = hidukePart<0>, .x = 38, .y = 260, .when = hidukeSplits},
        {.what = "chart date, month", .text = hidukePart<1>, .x = 55, .y = 260, .when = hidukeSplits},
        {.what = "chart date, day", .text = hidukePart<2>, .x = 66, .y = 260, .when = hidukeSplits},
        {.what = "page number", .text = [](const TottoriSheet& t) { return QString::number(t.page + 1); }, .x = 120,
         .y = 19, .size = 14, .when = [](const TottoriSheet& t) { return t.pages > 1; }},
    };
    return table;
}

// The individual number, on the first page among the animal's items, alone on the others.
const TottoriRows& individualNumberRow()
{
    static const TottoriRows table = {
        {.what = "individual number", .text = [](const TottoriSheet& t) { return meigouParts(t).at(1); }, .x = 71,
         .y = 39.5f, .size = 12, .fit = {.width = KotaiNoWidth}},
    };
    return table;
}

// Last calving and last insemination (item 15), then the association of the farmer's area.
template <int Field, int Part>
QString dataDatePart(const TottoriSheet& t)
{
    const QString text = SindansyoText::dateParts(t.data1(Field)).value(Part);
    return Part == 0 ? SindansyoText::withoutEra(text) : text;
}

template <int Field>
bool dataDateSplits(const TottoriSheet& t)
{
    return SindansyoText::dateParts(t.data1(Field)).size() == 3;
}

QString kumiaiCode(const TottoriSheet& t)
{
    return NoukaFileSearch::read().byTikuName(t.c.CurrentNouka.NoukaTiku, t.c.CurrentNouka.NoukaName).value(5);
}

const TottoriRows& bunbenRows()
{
    static const TottoriRows table = {
        {.what = "last calving, year", .text = dataDatePart<12, 0>, .x = 71, .y = 97, .size = 8,
         .when = dataDateSplits<12>},
        {.what = "last calving, month", .text = dataDatePart<12, 1>, .x = 82, .y = 97, .size = 8,
         .when = dataDateSplits<12>},
        {.what = "last calving, day", .text = dataDatePart<12, 2>, .x = 90, .y = 97, .size = 8,
         .when = dataDateSplits<12>},
        {.what = "last insemination, year", .text = dataDatePart<13, 0>, .x = 72, .y = 105, .size = 8,
         .when = dataDateSplits<13>},
        {.what = "last insemination, month", .text = dataDatePart<13, 1>, .x = 82, .y = 105, .size = 8,
         .when = dataDateSplits<13>},
        {.what = "last insemination, day", .text = dataDatePart<13, 2>, .x = 90, .y = 105, .size = 8,
         .when = dataDateSplits<13>},
        {.what = "association", .text = kumiaiCode, .x = 24, .y = 36, .size = 10, .fit = {.width = KumiaiWidth}},
    };
    return table;
}

template <int Field>
QString tottoriTotal(const TottoriSheet& t)
{
    return KingakuFormatProc(t.data3(Field));
}

// The document fee and the totals of the last page.
const TottoriRows& totalRows()
{
    static const TottoriRows table = {
        {.what = "document fee, B points", .text = [](const TottoriSheet& t) { return t.bunsyoB; }, .x = 161,
         .y = 246.5f, .size = 9, .align = Right},
        {.what = "document fee, A points", .text = [](const TottoriSheet& t) { return t.bunsyoA; }, .x = 177,
         .y = 246.5f, .size = 9, .align = Right},
        {.what = "document fee mark", .x = 68, .y = 245.5f, .size = 9,
         .when = [](const TottoriSheet& t) { return !t.bunsyoB.isEmpty(); }, .draw = PrintRowCircle<TottoriSheet>},
        {.what = "drug-price total", .text = tottoriTotal<2>, .x = 145, .y = 255, .align = Right},
        {.what = "B points", .text = tottoriTotal<4>, .x = 161, .y = 255, .align = Right},
        {.what = "A points", .text = tottoriTotal<5>, .x = 178, .y = 255, .align = Right},
        {.what = "B total", .text = tottoriTotal<6>, .x = 161, .y = 264, .align = Right},
        {.what = "A total", .text = tottoriTotal<7>, .x = 178, .y = 264, .align = Right},
        {.what = "B fee", .text = [](const TottoriSheet& t) { return t.data3(8); }, .x = 148, .y = 275,
         .align = Right},
        {.what = "A fee",
         .text = [](const TottoriSheet& t) {
             const double yen = ValueReader::leadingNumber(t.data3(7)) * 10;
             return KingakuFormatProc(QString::number(std::llround(yen)));
         },
         .x = 175, .y = 275, .align = Right},
    };
    return table;
}

// The choice marks of the first page.
const QList<ChoiceMark> TottoriSeibetuMarks = {
    {QStringLiteral("雌"), 111, 44}, {QStringLiteral("雄"), 117.5f, 44}, {QStringLiteral("去"), 123.5f, 44}};

const QList<ChoiceMark> TottoriTikushuMarks = {
    {QStringLiteral("成"), 11, 59},   {QStringLiteral("育"), 17, 59},   {QStringLiteral("肥"), 34, 60.5f},
    {QStringLiteral("特"), 46, 60.5f}, {QStringLiteral("馬"), 63.5f, 59}, {QStringLiteral("豚"), 69, 59}};

const QList<ChoiceMark> TikushuOldPaperMarks = {
    {QStringLiteral("成乳牛"), 11, 59},          {QStringLiteral("育成乳牛"), 11 + 5.7f, 59},
    {QStringLiteral("乳用子牛"), 22.4f, 62},     {QStringLiteral("乳用胎児"), 28.1f, 62},
    {QStringLiteral("肥育用成牛"), 33.8f, 62},   {QStringLiteral("肥育用子牛"), 40, 62},
    {QStringLiteral("他肉成牛"), 45.7f, 62},     {QStringLiteral("他肉子牛"), 51.5f, 62},
    {QStringLiteral("他肉胎児"), 57.4f, 62}};

const QList<ChoiceMark> TikushuNewPaperMarks = {
    {QStringLiteral("成乳牛"), 11 + 5.7f + 3, 59, 2},   {QStringLiteral("育成乳牛"), 11 + 5.7f + 3, 59, 2},
    {QStringLiteral("乳用子牛"), 11 + 5.7f + 3, 59, 2}, {QStringLiteral("乳用胎児"), 11 + 5.7f + 3, 59, 2},
    {QStringLiteral("肥育用成牛"), 45.7f, 59, 2},       {QStringLiteral("肥育用子牛"), 45.7f, 59, 2},
    {QStringLiteral("他肉成牛"), 45.7f, 59, 2},         {QStringLiteral("他肉子牛"), 45.7f, 59, 2},
    {QStringLiteral("他肉胎児"), 45.7f, 59, 2}};

const QList<ChoiceMark> TottoriTenkiMarks = {
    {QStringLiteral("治癒"), 144, 74.5f},  {QStringLiteral("中止"), 154.5f, 74.5f},
    {QStringLiteral("死亡"), 144, 85.5f},  {QStringLiteral("廃用"), 149.2f, 85.5f},
    {QStringLiteral("法令殺"), 154.5f, 85.5f}};

const QList<ChoiceMark> TottoriHokenMarks = {{QStringLiteral("包"), 0, 36.5f}, {QStringLiteral("個"), 0, 36.5f + 6}};

// The sex, species, outcome and cover marks, at the table's origin (x0, y0); the outcome's date
// under its mark.
void drawChoices(PrintDevice& device, const TottoriSheet& t, const TottoriRow&, const QString&, float x0, float y0)
{
    ChoiceMark::print(device, t.seibetu, TottoriSeibetuMarks, x0, y0);
    if (!ChoiceMark::print(device, t.tikushu, TottoriTikushuMarks, x0, y0))
        ChoiceMark::print(device, t.tikushu, t.o.yousiCh ? TikushuNewPaperMarks : TikushuOldPaperMarks, x0, y0);
    if (const ChoiceMark* tenki = ChoiceMark::print(device, t.name(8), TottoriTenkiMarks, x0, y0))
        MojiPrintProc(device, t.data2(8), 7.5f, Mincho, x0 + tenki->x, y0 + tenki->y + 3.5f, Centre, 0);
    ChoiceMark::print(device, SharedUtil::Trim(t.e.kotai(8)), TottoriHokenMarks, x0, y0);
}

// The animal items of the first page (items 1 to 5), its marks and the examination count.
const TottoriRows& animalRows()
{
    static const TottoriRows table = {
        {.what = "member code", .text = memberCode, .x = 27, .y = 44.5f, .size = 11},
        {.what = "ear tag", .text = [](const TottoriSheet& t) { return t.e.kotai(10); }, .x = 145, .y = 52.5f,
         .size = 11, .when = mimibanPrinted},
        {.what = "birth date, year", .text = birthPart<0>, .x = 106.5f, .y = 37, .size = 8, .when = birthSplits},
        {.what = "birth date, month", .text = birthPart<1>, .x = 115, .y = 37, .size = 8, .when = birthSplits},
        {.what = "birth date, day", .text = birthPart<2>, .x = 124, .y = 37, .size = 8, .when = birthSplits},
        {.what = "animal name", .text = [](const TottoriSheet& t) { return meigouParts(t).at(0); }, .x = 142,
         .y = 62, .size = 10, .fit = {.width = MeigouWidth}},
        individualNumberRow().first(),
        {.what = "sex, species, outcome and cover", .draw = drawChoices},
        {.what = "examinations", .text = [](const TottoriSheet& t) { return t.name(9); }, .x = 169, .y = 78,
         .size = 14},
    };
    return table;
}

// The history report's first line: the last disease name ends above its type.
constexpr float RinkokuTop = 94 - 9.0f / 6;

// The disease names (item 11), printed from (X0, 0): each wrapped at width 10, a longer name
// starting higher. Disease 1 keeps above the place of the next name printed below it, disease 2
// above the history report less a line of the floor's type for disease 3, in smaller type and
// closer lines where they need them. Disease 3 gives way to disease 2: it starts below disease 2's
// last line where that reaches its place (a disease of the chart is never left out for the one
// below it), and keeps above the history report in smaller type; what still does not fit is cut
// and the disease named. The sheet is held to name what was cut; the rows note where disease 2's
// lines ended.
struct TottoriByo
{
    TottoriSheet& t;
    float& byo2Bottom;
};

using TottoriByoRow = PrintRow<TottoriByo>;
using TottoriByoRows = PrintRowTable<TottoriByo>;

template <int D>
QString tottoriByoName(const TottoriByo& b)
{
    return D == 0 ? b.t.name(2) : D == 1 ? b.t.data1(2) : b.t.name(14);
}

template <int D, bool Long>
bool tottoriByoNamePrinted(const TottoriByo& b)
{
    const QString name = tottoriByoName<D>(b);
    return !name.isEmpty() && (name.size() > 10) == Long;
}

const TottoriByoRows& tottoriByoNameRows();

// How low a name may reach: disease 1 above the next name's place, disease 2 above the history
// report less a line of the floor's type where disease 3 follows, disease 3 above the history
// report.
float tottoriByoNameBottom(const TottoriByo& b, const TottoriByoRow& row)
{
    if (row.what == QStringLiteral("第2病名"))
        return tottoriByoName<2>(b).isEmpty() ? RinkokuTop : RinkokuTop - SlotFit::apartPitch(SlotFit::FloorSize);
    const TottoriByoRows& table = tottoriByoNameRows();
    for (qsizetype j = (&row - table.constData()) + 1; j < table.size() && row.what == QStringLiteral("第1病名"); ++j) {
        if (table.at(j).printed(b))
            return table.at(j).y - row.size / 6;
    }
    return RinkokuTop;
}

const PrintDeparture TottoriByo3Lowered = {
    QStringLiteral("鳥取県 certificate, old and new form"), QStringLiteral("disease 3"),
    QStringLiteral("from 7, 83 (a name of two lines 82)"),
    QStringLiteral("below disease 2's last line where that reaches its place, smaller where it would reach the "
                   "history report"),
    QStringLiteral("disease 2's lines stand there; every disease of the chart is printed")};

void drawTottoriByoName(PrintDevice& device, const TottoriByo& b, const TottoriByoRow& row, const QString& name, float x,
                        float y)
{
    constexpr float Pitch = 2.7f;
    const bool byo2 = row.what == QStringLiteral("第2病名");
    // Disease 3's type top stands LineGap below disease 2's last line (MojiPrintProc puts the top
    // a sixth of the size above y).
    if (row.what == QStringLiteral("第3病名"))
        y = std::max(y, b.byo2Bottom + SlotFit::LineGap + row.size / 6);
    const bool whole = SlotFit::fitPrint(device, tottoriByoNameBottom(b, row), SlotFit::minScale(row.size, Pitch),
                                         [&](SlotFit& slot) {
        TottoriGyoProc::wrapInto(slot, name, row.size, x, y, slot.chars(10), slot.pitch(Pitch),
                                 TottoriGyoProc::Apart::Glyphs);
        if (byo2)
            b.byo2Bottom = slot.bottom();
    });
    if (!whole)
        b.t.shortened.append(row.what);
}

const TottoriByoRows& tottoriByoNameRows()
{
    static const TottoriByoRows table = {
        {.what = "第1病名", .text = tottoriByoName<0>, .x = 7, .y = 68.5f, .size = 8.5f,
         .when = tottoriByoNamePrinted<0, false>, .draw = drawTottoriByoName},
        {.what = "第1病名", .text = tottoriByoName<0>, .x = 7, .y = 66, .size = 8.5f,
         .when = tottoriByoNamePrinted<0, true>, .draw = drawTottoriByoName},
        {.what = "第2病名", .text = tottoriByoName<1>, .x = 7, .y = 79.5f, .size = 8.5f,
         .when = tottoriByoNamePrinted<1, false>, .draw = drawTottoriByoName},
        {.what = "第2病名", .text = tottoriByoName<1>, .x = 7, .y = 76.5f, .size = 8.5f,
         .when = tottoriByoNamePrinted<1, true>, .draw = drawTottoriByoName},
        {.what = "第3病名", .text = tottoriByoName<2>, .x = 7, .y = 83, .size = 8.5f,
         .when = tottoriByoNamePrinted<2, false>, .draw = drawTottoriByoName},
        {.what = "第3病名", .text = tottoriByoName<2>, .x = 7, .y = 82, .size = 8.5f,
         .when = tottoriByoNamePrinted<2, true>, .draw = drawTottoriByoName},
    };
    return table;
}

// Disease codes (item 12): the three parts of each disease's code, a third part "0" as "-". The
// first disease without a code (the third: without a name) or with a code beginning "-" ends the
// codes; a code not of three parts prints nothing.
QString tottoriByoCode(const TottoriSheet& t, int d)
{
    return d == 0 ? t.name(3) : d == 1 ? t.data1(3) : t.name(15);
}

bool tottoriByoCodeStops(const TottoriSheet& t, int d)
{
    const bool missing = d == 2 ? t.name(14).isEmpty() : tottoriByoCode(t, d).isEmpty();
    return missing || tottoriByoCode(t, d).startsWith(QLatin1Char('-'));
}

template <int D>
bool tottoriByoCodePrinted(const TottoriSheet& t)
{
    for (int d = 0; d <= D; ++d) {
        if (tottoriByoCodeStops(t, d))
            return false;
    }
    return tottoriByoCode(t, D).split(QLatin1Char('-')).size() == 3;
}

template <int D, int P>
QString tottoriByoCodePart(const TottoriSheet& t)
{
    const QString part = tottoriByoCode(t, D).split(QLatin1Char('-')).value(P);
    return P == 2 && part == QLatin1String("0") ? QStringLiteral("-") : part;
}

const TottoriRows& byoCodeRows()
{
    static const TottoriRows table = {
        {.what = "disease 1 code, part 1", .text = tottoriByoCodePart<0, 0>, .x = 39.5f, .y = 72,
         .when = tottoriByoCodePrinted<0>},
        {.what = "disease 1 code, part 2", .text = tottoriByoCodePart<0, 1>, .x = 50.5f, .y = 72,
         .when = tottoriByoCodePrinted<0>},
        {.what = "disease 1 code, part 3", .text = tottoriByoCodePart<0, 2>, .x = 63.5f, .y = 72,
         .when = tottoriByoCodePrinted<0>},
        {.what = "disease 2 code, part 1", .text = tottoriByoCodePart<1, 0>, .x = 39.5f, .y = 82,
         .when = tottoriByoCodePrinted<1>},
        {.what = "disease 2 code, part 2", .text = tottoriByoCodePart<1, 1>, .x = 50.5f, .y = 82,
         .when = tottoriByoCodePrinted<1>},
        {.what = "disease 2 code, part 3", .text = tottoriByoCodePart<1, 2>, .x = 63.5f, .y = 82,
         .when = tottoriByoCodePrinted<1>},
        {.what = "disease 3 code, part 1", .text = tottoriByoCodePart<2, 0>, .x = 39.5f, .y = 85.5f,
         .when = tottoriByoCodePrinted<2>},
        {.what = "disease 3 code, part 2", .text = tottoriByoCodePart<2, 1>, .x = 50.5f, .y = 85.5f,
         .when = tottoriByoCodePrinted<2>},
        {.what = "disease 3 code, part 3", .text = tottoriByoCodePart<2, 2>, .x = 63.5f, .y = 85.5f,
         .when = tottoriByoCodePrinted<2>},
    };
    return table;
}

// The size, from size down to MojiFitMinSize in tenths of a point, at which the glyphs of a text
// printed from x end more than the white that parts two values of a line (0.8 mm) before the
// glyphs of the next one printed from nextX (both left-aligned in Mincho).
float sizeBefore(const QString& text, float size, float x, const QString& next, float nextX)
{
    constexpr float FieldGap = 0.9f;
    const QString face = MojiPrintFace(Mincho);
    if (next.isEmpty())
        return size;
    const float limit = nextX + float(PrintDevice::twipsToMm(FontSetup::inkTwips(face, size, false, false, next).left())) - FieldGap;
    float fitted = size;
    while (fitted > MojiFitMinSize
           && x + PrintDevice::twipsToMm(FontSetup::inkTwips(face, fitted, false, false, text).right()) > limit)
        fitted = float(std::lround(fitted * 10) - 1) / 10;
    return fitted;
}

// One row of disease dates (item 13), from (X0, the row's y): onset, first, last examination and
// outcome date in their columns; the last-examination date without SyusinCh, the outcome date
// with an outcome. The onset's day stands 4 mm before the first examination's year (the other
// columns' days 5 mm): a two-digit day is smaller where it would come closer to that year than two
// values of a line may ("14 7" read as one).
struct TottoriByoDate
{
    const TottoriSheet& t;
    int row;
};

using TottoriByoDateRow = PrintRow<TottoriByoDate>;

// The columns' offsets from the year's place.
constexpr float TottoriByoDateCols[] = {1, 17, 34, 51};

template <int D>
QStringList tottoriByoDateParts(const TottoriByoDate& b)
{
    const bool left = (D == 2 && b.t.o.syusinCh) || (D == 3 && b.t.name(8) == QStringLiteral("未"));
    return left ? QStringList() : SindansyoText::dateParts(b.t.e.cell(b.row, 4 + D));
}

template <int D>
bool tottoriByoDated(const TottoriByoDate& b)
{
    return tottoriByoDateParts<D>(b).size() == 3;
}

template <int D, int P>
QString tottoriByoDatePart(const TottoriByoDate& b)
{
    return tottoriByoDateParts<D>(b).value(P);
}

template <int D>
void drawTottoriByoDay(PrintDevice& device, const TottoriByoDate& b, const TottoriByoDateRow& row, const QString& day,
                       float x, float y)
{
    constexpr int Next = std::min(D + 1, 3);
    const QString nextYear = D < 3 && tottoriByoDated<Next>(b) ? tottoriByoDatePart<Next, 0>(b) : QString();
    const float size = sizeBefore(day, row.size, x, nextYear, X0 + (68 + TottoriByoDateCols[Next]));
    MojiFitProc(device, day, size, row.font, x, y, row.align, {});
}

template <int D>
QList<TottoriByoDateRow> tottoriByoDateColumn(const char* what)
{
    const float c = TottoriByoDateCols[D];
    const QString name = QString::fromLatin1(what);
    return {
        {.what = name + QStringLiteral(", year"), .text = tottoriByoDatePart<D, 0>, .x = 68 + c, .size = 9,
         .when = tottoriByoDated<D>},
        {.what = name + QStringLiteral(", month"), .text = tottoriByoDatePart<D, 1>, .x = 75 + c, .size = 9,
         .when = tottoriByoDated<D>},
        {.what = name + QStringLiteral(", day"), .text = tottoriByoDatePart<D, 2>, .x = 80 + c, .size = 9,
         .when = tottoriByoDated<D>, .draw = drawTottoriByoDay<D>},
    };
}

const PrintRowTable<TottoriByoDate>& tottoriByoDateRows()
{
    static const PrintRowTable<TottoriByoDate> table = tottoriByoDateColumn<0>("onset")
                                                       + tottoriByoDateColumn<1>("first examination")
                                                       + tottoriByoDateColumn<2>("last examination")
                                                       + tottoriByoDateColumn<3>("outcome");
    return table;
}

void printByoDateRow(PrintDevice& device, const TottoriSheet& t, int row, float y)
{
    PrintRowProc(device, tottoriByoDateRows(), TottoriByoDate{t, row}, X0, Y0 + y);
}

void printByoDates(PrintDevice& device, const TottoriSheet& t)
{
    if (t.name(4).startsWith(QLatin1Char('.')))
        return;
    printByoDateRow(device, t, SindansyoEpisode::NameRow, 75);
    if (t.o.byoCh && !t.data1(4).startsWith(QLatin1Char('.')))
        printByoDateRow(device, t, SindansyoEpisode::Data1Row, 85);
}

// The first examination slot's top: the history report and the cause end above it.
constexpr float RinkokuBottom = 112;

// History report and cause (item 14); with no report the cause starts as below one line. Both
// keep above the first examination slot, in smaller type and closer lines when they are long.
void printRinkokuGenin(PrintDevice& device, TottoriSheet& t)
{
    const QString rinkoku = t.data2(2);
    const QString genin = t.data2(5);
    const bool whole = SlotFit::fitPrint(device, RinkokuBottom, SlotFit::FloorSize / 9, [&](SlotFit& slot) {
        const float pitch = slot.pitch(3.0f);
        const int width = slot.chars(17);
        int n = 1;
        if (!rinkoku.isEmpty())
            n = TottoriGyoProc::wrapInto(slot, rinkoku, 9, X0 + 11, 94, width, pitch, TottoriGyoProc::Apart::Glyphs);
        if (!genin.isEmpty())
            TottoriGyoProc::wrapInto(slot, genin, 9, X0 + 11, 94 + pitch * float(n) + slot.pitch(1), width, pitch, TottoriGyoProc::Apart::Glyphs);
    });
    if (!whole)
        t.shortened.append(QStringLiteral("稟告・原因"));
}

// --- The examination slots -----------------------------------------------------------------

const float SlotBase[] = {112, 151, 175, 199, 223};

// The lowest a slot's course text and treatment lines reach: the next slot's first items (its
// times and house call 2 mm below its top), or in the last slot the document fee.
const float SlotBottom[] = {151 + 0.7f, 175 + 0.7f, 199 + 0.7f, 223 + 0.7f, Y0 + 246.5f - 1.6f};

struct TottoriSlot
{
    TottoriSheet& t;
    int row;       // the block row of line 0 of the examination
    float base;
    bool first;    // slot 0, the taller box
    float bottom;

    QString line(int k, int f) const { return t.e.cell(row + k, f); }
    float at(float firstSlot, float others) const { return base + (first ? firstSlot : others); }
    // What the user is told when part of the examination had to be cut.
    void cut(const QString& what) const
    {
        t.shortened.append(QStringLiteral("第%1回（%2）の%3").arg(line(0, 1), line(0, 2), what));
    }
};

using TottoriSlotRows = PrintRowTable<TottoriSlot>;

template <int Part>
QString tottoriSlotDatePart(const TottoriSlot& s)
{
    return SindansyoText::dateParts(s.line(0, 2)).value(Part);
}

bool tottoriSlotDated(const TottoriSlot& s)
{
    return s.line(0, 2).contains(QLatin1Char('.'));
}

// The examination's month at the slot's top and its day in the date column, from (X0, base); the
// first slot is the taller box.
template <bool First>
const TottoriSlotRows& tottoriSlotDateRows()
{
    static const TottoriSlotRows table = {
        {.what = "examination month", .text = tottoriSlotDatePart<1>, .x = 0, .y = 3, .size = 9, .when = tottoriSlotDated},
        {.what = "examination day", .text = tottoriSlotDatePart<2>, .x = 2, .y = First ? 36.0f : 20.0f, .size = 9,
         .when = tottoriSlotDated},
    };
    return table;
}

// Temperature, pulse and respiration, each kept a millimetre short of the next one's place (the
// respiration short of the picture's column), in smaller type when it is longer: a three-digit
// pulse ran into the respiration ("P.104R.36"). A value cut to fit is named.
void printTottoriVitals(PrintDevice& device, const TottoriSlot& s)
{
    const QStringList texts = SindansyoText::vitalTexts(s.line(0, 3));
    const float xs[] = {12, 24, 34, 47};
    const char16_t* names[] = {u"体温", u"脈拍", u"呼吸数"};
    for (int i = 0; i < 3; ++i) {
        if (!MojiFitProc(device, texts.at(i), 10, Mincho, X0 + xs[i], s.base + 2.5f, Left, {.width = xs[i + 1] - xs[i] - 1}))
            s.cut(QString::fromUtf16(names[i]));
    }
}

// The course text, kept inside its slot in smaller type and closer lines when it is long.
void printKeika(PrintDevice& device, const TottoriSlot& s)
{
    const QString text = SindansyoText::keikaText(s.t.e, s.row);
    float size = 10, pitch = 3.5f;
    int width = 15;
    if (ValueReader::leadingNumber(s.line(8, 2)) > 0)
        size = 9, pitch = 3.2f, width = 13;
    else if (s.t.e.plTested(s.row))
        size = 9, pitch = 3.0f, width = 13;
    const bool whole = SlotFit::fitPrint(device, s.bottom, SlotFit::minScale(size, pitch), [&](SlotFit& slot) {
        TottoriGyoProc::wrapInto(slot, text, size, X0 + 11, s.base + 6, slot.chars(width), slot.pitch(pitch), TottoriGyoProc::Apart::Type);
    });
    if (!whole)
        s.cut(QStringLiteral("経過"));
}

// A treatment line of a slot.
struct TottoriSlotLine
{
    const TottoriSlot& s;
    int k;

    QString cell(int f) const { return s.line(k, f); }
    bool distance() const
    {
        return cell(4) != QStringLiteral("同時診療") && cell(4).split(QLatin1Char('k')).size() == 2;
    }
};

// A house-call line, from (X0, base): "同時診療" as it stands, or the distance and its points.
template <bool First>
const PrintRowTable<TottoriSlotLine>& tottoriOusinRows()
{
    using Line = TottoriSlotLine;
    constexpr float y = First ? 4.0f : 2.5f;
    constexpr float pointsY = First ? 6.5f : 2.5f;
    static const PrintRowTable<Line> table = {
        {.what = "same-day house call", .text = [](const Line& l) { return l.cell(4); }, .x = 74, .y = y, .size = 8,
         .when = [](const Line& l) { return l.cell(4) == QStringLiteral("同時診療"); }},
        {.what = "house-call distance", .text = [](const Line& l) { return l.cell(4).split(QLatin1Char('k')).at(0); },
         .x = 77, .y = y, .size = 8.8f, .when = [](const Line& l) { return l.distance(); }},
        {.what = "house-call B points", .text = [](const Line& l) { return l.cell(8); }, .x = 161, .y = pointsY,
         .size = 8.8f, .align = Right, .when = [](const Line& l) { return l.distance(); }},
        {.what = "house-call A points", .text = [](const Line& l) { return l.cell(9); }, .x = 177, .y = pointsY,
         .size = 8.8f, .align = Right, .when = [](const Line& l) { return l.distance(); }},
    };
    return table;
}

// House calls: "同時診療" lines, then the first line with a distance and its points.
void printTottoriOusin(PrintDevice& device, const TottoriSlot& s)
{
    for (int k = 1; k <= 7; ++k) {
        if (s.line(k, 3) != QStringLiteral("往診"))
            continue;
        const TottoriSlotLine line{s, k};
        PrintRowProc(device, s.first ? tottoriOusinRows<true>() : tottoriOusinRows<false>(), line, X0, s.base);
        if (line.distance())
            return;
    }
}

// The text of treatment line k: its content, "：" and the standard in half-width characters (at
// SiteTottoriVetA without the surcharge from its "増"), "×" and the quantity.
QString tiryoText(const TottoriSlot& s, int k)
{
    QString kikaku = SharedUtil::Trim(s.line(k, 5));
    if (s.t.site("SiteTottoriVetA") && kikaku.contains(QStringLiteral("増")))
        kikaku = kikaku.left(kikaku.indexOf(QStringLiteral("増")));
    kikaku = Hankaku::convert(kikaku);
    QString text = SharedUtil::Trim(s.line(k, 4));
    if (!kikaku.isEmpty())
        text += QStringLiteral("：") + kikaku;
    if (const QString suryo = SharedUtil::Trim(s.line(k, 6)); !suryo.isEmpty())
        text += QStringLiteral("×") + suryo;
    return text;
}

// The treatment lines the slot lists, in order; the last document-fee line's points are kept for
// the totals.
QList<int> listedLines(const TottoriSlot& s)
{
    QList<int> listed;
    for (int k = 1; k <= 7; ++k) {
        const QString category = s.line(k, 3);
        if (category == QStringLiteral("文書")) {
            s.t.bunsyoB = s.line(k, 8);
            s.t.bunsyoA = s.line(k, 9);
        } else if (!category.isEmpty() && category != QStringLiteral("往診")
                   && category != QStringLiteral("PLテスト結果")) {
            listed.append(k);
        }
    }
    return listed;
}

// One listed treatment line laid into the slot's lines at y; the number of text lines it took.
int printTiryoLine(SlotFit& slot, const TottoriSlot& s, int k, float y)
{
    const bool cut = s.t.site("SiteTottoriVetA");
    const QString category = SharedUtil::Trim(s.line(k, 3));
    const float size = slot.size(8.8f);
    const float pitch = slot.pitch(2.9f);
    int lines = 0;
    if (category != QStringLiteral("診療点数無") && !(cut && category.contains(QStringLiteral("点数外入力"))))
        lines = TottoriGyoProc::wrapInto(slot, SindansyoTottoriProc::bunruiText(category), 8.8f, X0 + 64.5f, y,
                         slot.chars(3), pitch, TottoriGyoProc::Apart::Glyphs);
    slot.moji(KingakuFormatProc(s.line(k, 7)), size, Mincho, X0 + 146, y, Right);
    if (s.line(k, 8) != QLatin1String("0"))
        slot.moji(s.line(k, 8), size, Mincho, X0 + 161, y, Right);
    if (s.line(k, 9) != QLatin1String("0"))
        slot.moji(s.line(k, 9), size, Mincho, X0 + 177, y, Right);

    const QString text = tiryoText(s, k);
    const int width = slot.chars(18);
    int textLines = 1;
    slot.device().setFontName(MojiPrintFace(Mincho));
    if (ByteLenProc(text) < 2 * width && TextWidthMm(slot.device(), text, size) <= TottoriGyoProc::lineMm(width, size))
        slot.moji(text, TottoriGyoProc::sizeAboveKanjiFoot(text, size, pitch), Mincho, X0 + 75, y, Left);
    else
        textLines = TottoriGyoProc::wrapInto(slot, text, 8.8f, X0 + 75, y, width, pitch, TottoriGyoProc::Apart::Glyphs);
    return std::max(lines, textLines);
}

// The listed treatment lines, kept inside the slot in smaller type and closer lines when they
// are many; the last document-fee line's points are kept for the totals.
void printTiryoLines(PrintDevice& device, const TottoriSlot& s)
{
    const QList<int> listed = listedLines(s);
    const bool whole = SlotFit::fitPrint(device, s.bottom, SlotFit::FloorSize / 8.8f, [&](SlotFit& slot) {
        int n = 0;
        for (int k : listed)
            n += printTiryoLine(slot, s, k, s.at(9.5f, 7) + float(n) * slot.pitch(2.9f));
    });
    if (!whole)
        s.cut(QStringLiteral("処置"));
}

// The times' column on the examination's top line.
constexpr float TimesX = 117;

// Whether the first listed treatment line's text runs on under the times' column: past the first
// slot that line stands close enough under the end time to touch it.
bool runsUnderTimes(PrintDevice& device, const TottoriSlot& s)
{
    const QList<int> listed = listedLines(s);
    if (listed.isEmpty())
        return false;
    const WrapTextFit fit = WrapTextFitProc(device, tiryoText(s, listed.first()), 18, 8.8f, Mincho, TottoriGyoProc::lineMm(18, 8.8f));
    device.setFontName(MojiPrintFace(Mincho));
    return X0 + 75 + TextWidthMm(device, fit.lines.value(0), fit.size) > X0 + TimesX;
}

// The start time over the end time. Past the first slot, where the first treatment line's text
// runs on under them, the pair stands 0.5 mm higher than at base + 2 and base + 4.5, so that the
// end time keeps white above that line at base + 7 ("20:45" stood on it).
const PrintDeparture TottoriTimesRaised = {
    QStringLiteral("鳥取県 certificate, old and new form"),
    QStringLiteral("start and end time of an examination past the first"),
    QStringLiteral("x 117 from the slot, base + 2 and base + 4.5"),
    QStringLiteral("0.5 mm higher, only where the first treatment line runs on under them"),
    QStringLiteral("the end time stood on that line's text")};

// The start time ("h:mm～") over the end time, from (X0, base), raised as above.
template <bool First>
const TottoriSlotRows& tottoriTimeRows()
{
    static const TottoriSlotRows table = {
        {.what = "start time",
         .text = [](const TottoriSlot& s) {
             const QString start = SindansyoTottoriProc::jikanText(s.line(0, 5));
             return start.isEmpty() ? start : start + QStringLiteral("～");
         },
         .x = TimesX, .y = First ? 3.5f : 2.0f, .size = 8.5f},
        {.what = "end time", .text = [](const TottoriSlot& s) { return SindansyoTottoriProc::jikanText(s.line(0, 6)); },
         .x = TimesX, .y = First ? 6.0f : 4.5f, .size = 8.5f},
    };
    return table;
}

void printTimes(PrintDevice& device, const TottoriSlot& s)
{
    const float raise = !s.first && runsUnderTimes(device, s) ? 0.5f : 0;
    PrintRowProc(device, s.first ? tottoriTimeRows<true>() : tottoriTimeRows<false>(), s, X0, s.base - raise);
}

void printPlAndPicture(PrintDevice& device, const TottoriSlot& s)
{
    for (int k = 1; k <= 7; ++k) {
        if (s.line(k, 3) != QStringLiteral("PLテスト結果"))
            continue;
        float x = X0 + 53;
        float y = s.at(28.5f, 13.5f);
        MarkPrintProc(device, s.line(k, 4), x, y);
    }
    float y = s.at(20, 5);
    PictPrintProc(device, ValueReader::leadingInt(s.line(8, 2).section(QLatin1Char(':'), 0, 0)), X0 + 49, y);
}

void printSlots(PrintDevice& device, TottoriSheet& t)
{
    for (int slot = 0; slot < SindansyoTottoriProc::SinsatuPerPage; ++slot) {
        const TottoriSlot s{t, SindansyoEpisode::sinsatuRow(SindansyoTottoriProc::SinsatuPerPage * t.page + slot),
                     SlotBase[slot], slot == 0, SlotBottom[slot]};
        PrintRowProc(device, s.first ? tottoriSlotDateRows<true>() : tottoriSlotDateRows<false>(), s, X0, s.base);
        printTottoriVitals(device, s);
        printKeika(device, s);
        printTimes(device, s);
        printTottoriOusin(device, s);
        printTiryoLines(device, s);
        printPlAndPicture(device, s);
    }
}

// The species and sex of the episode ("species･sex" of the data record), else of the animal.
void setTikushu(TottoriSheet& t)
{
    const QString work = t.data2(9);
    if (const qsizetype dot = work.indexOf(QStringLiteral("･")); dot >= 0) {
        t.tikushu = work.left(dot);
        t.seibetu = work.mid(dot + 1);
    }
    if (t.tikushu.isEmpty())
        t.tikushu = t.e.kotai(1);
    if (t.seibetu.isEmpty())
        t.seibetu = t.e.kotai(5);
}

TottoriSheet::TottoriSheet(const SindansyoPrintContext& context, const PrintJobEntry& job,
                           const SindansyoEpisode& episode, const SindansyoTottoriOptions& options)
    : SindansyoSheet(context, job, episode), o(options)
{
    const QStringList registered = NoukaFileSearch::read().byCode(c.CurrentNouka.NoukaCode);
    touName = registered.value(1);
    touAddress = registered.value(3);
    setTikushu(*this);
}

int TottoriSheet::pageCount() const
{
    return SindansyoPageCount::pages(e, SindansyoPageCount::Counted::DatedOrCourse,
                                     SindansyoTottoriProc::SinsatuPerPage, SindansyoTottoriProc::MaxPages);
}

void TottoriSheet::printEveryPage(PrintDevice& device)
{
    PrintRowProc(device, everyPageRows(), *this, X0, Y0);
}

void TottoriSheet::printFirstPage(PrintDevice& device)
{
    PrintRowProc(device, animalRows(), *this, X0, Y0);
    float byo2Bottom = -std::numeric_limits<float>::infinity();
    PrintRowProc(device, tottoriByoNameRows(), TottoriByo{*this, byo2Bottom}, X0, 0);
    PrintRowProc(device, byoCodeRows(), *this, X0, Y0);
    printByoDates(device, *this);
    printRinkokuGenin(device, *this);
    PrintRowProc(device, bunbenRows(), *this, X0, Y0);
}

void TottoriSheet::printLaterPage(PrintDevice& device)
{
    PrintRowProc(device, individualNumberRow(), *this, X0, Y0);
}

void TottoriSheet::printVisits(PrintDevice& device)
{
    printSlots(device, *this);
}

void TottoriSheet::printLastPage(PrintDevice& device)
{
    PrintRowProc(device, totalRows(), *this, X0, Y0);
}

} // namespace

QString SindansyoTottoriProc::bunruiText(const QString& category)
{
    static const QList<QPair<QString, QString>> shortNames = {
        {QStringLiteral("筋肉内注射"), QStringLiteral("筋肉注")},
        {QStringLiteral("静脈内注射"), QStringLiteral("静脈注")},
        {QStringLiteral("皮下注射"), QStringLiteral("皮下注")},
        {QStringLiteral("調剤不要"), QStringLiteral("調剤無")},
    };
    for (const auto& [from, to] : shortNames) {
        if (category == from)
            return to;
    }
    return category;
}

QList<PrintDeparture> SindansyoTottoriProc::departures()
{
    return {TottoriTimesRaised, TottoriByo3Lowered};
}

QString SindansyoTottoriProc::jikanText(const QString& time)
{
    return JikanText::printed(time);
}

SindansyoPrintRun::Result SindansyoTottoriProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                      const PrintJobEntry& entry,
                                                      const SindansyoTottoriOptions& options)
{
    return SindansyoSkeleton::print<TottoriSheet>(device, context, entry, options);
}
