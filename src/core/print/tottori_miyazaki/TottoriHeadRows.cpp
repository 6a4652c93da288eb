/*
 * Supplies three tables of print rows, each pairing a form position with a function that takes the
 * value from a TottoriSheet when the row is printed. The tables are built once, on first call, and
 * hold no sheet data, so one table serves every certificate and page. Small helpers resolve
 * substitutes for the farmer's name and code and split dates, and a date's three rows share one
 * condition so that it appears whole or not at all. The choice marks go through a single row that
 * draws for itself, and the individual number's row is defined once and copied into the animal
 * table.
 */
#include "core/print/tottori_miyazaki/TottoriHeadRows.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/tottori_miyazaki/TottoriSheet.h"

namespace {

using PrintAlign::Centre;

using MojiFont::Mincho;

template <int Part>
QString hidukePart(const TottoriSheet& t)
{
    // value() gives an empty string when the part is absent, so a date that doesn't split is
    // harmless here; hidukeSplits decides whether it is printed.
    const QString text = SindansyoText::dateParts(t.c.PrintHiduke).value(Part);
    // Only the year part can carry an era, so month and day pass through unchanged.
    return Part == 0 ? SindansyoText::withoutEra(text) : text;
}

bool hidukeSplits(const TottoriSheet& t)
{
    return SindansyoText::dateParts(t.c.PrintHiduke).size() == 3;
}

QStringList meigouParts(const TottoriSheet& t)
{
    return SindansyoText::meigouParts(t.e.kotai.Meigou);
}

// A name set on the sheet wins; otherwise the episode's farmer name is looked up in the site's
// NameHenkan pairs and stands as it is when it has no partner.
QString farmerName(const TottoriSheet& t)
{
    if (!t.touName.isEmpty())
        return t.touName;
    const QString name = t.e.nouka.NoukaName;
    return t.c.Site.partner(QStringLiteral("NameHenkan"), name).value_or(name);
}

QString memberCode(const TottoriSheet& t)
{
    // A partner counts as soon as it exists, whatever its content; the episode's farmer code is
    // used only when the lookup finds none.
    if (const auto partner = t.c.Site.partner(QStringLiteral("CodeHenkan"), t.c.CurrentNouka.NoukaCode))
        return *partner;
    return t.e.nouka.NoukaCode;
}

bool mimibanPrinted(const TottoriSheet& t)
{
    return SindansyoText::mimibanPrinted(t.entry.karteFile, t.e.kotai.Mimiban);
}

// Unlike hidukePart, the year is kept just as dateParts gives it, without passing through
// withoutEra.
template <int Part>
QString birthPart(const TottoriSheet& t)
{
    return SindansyoText::dateParts(t.e.kotai.BirthDay).value(Part);
}

bool birthSplits(const TottoriSheet& t)
{
    return SindansyoText::dateParts(t.e.kotai.BirthDay).size() == 3;
}

// The widths the form's boxes leave a value (mm from the item's x): the farmer's name and address
// end before the animal's name and the ear tag beside them, the individual number before the
// birth date, the association before the print year, the animal's name and the veterinarian's
// address at the form's right edge.
constexpr float NameWidth = 142 - 86 - 1.5f;
// The 1.5 mm is the gap kept before the neighbouring item: 145 - 85 - 1.5 leaves 58.5 mm. The
// starting figures repeat the x of the rows below, so moving a row means changing its width too.
constexpr float AddressWidth = 145 - 85 - 1.5f;
constexpr float FormRight = 185;
// Nothing stands to the right of this item, so no gap is taken off: 185 - 142 leaves 43 mm.
constexpr float MeigouWidth = FormRight - 142;
constexpr float KotaiNoWidth = 106.5f - 71 - 1.5f;
constexpr float DoctorAdWidth = FormRight - 62;

// The choice marks of the first page.
const QList<ChoiceMark> TottoriSeibetuMarks = {
    {QStringLiteral("雌"), 111, 44}, {QStringLiteral("雄"), 117.5f, 44}, {QStringLiteral("去"), 123.5f, 44}};

const QList<ChoiceMark> TottoriTikushuMarks = {
    {QStringLiteral("成"), 11, 59},   {QStringLiteral("育"), 17, 59},   {QStringLiteral("肥"), 34, 60.5f},
    {QStringLiteral("特"), 46, 60.5f}, {QStringLiteral("馬"), 63.5f, 59}, {QStringLiteral("豚"), 69, 59}};

// Nine separate places, one for each kind. The keys are the same as in TikushuNewPaperMarks, so
// the paper option changes only where the circle goes and its size.
const QList<ChoiceMark> TikushuOldPaperMarks = {
    {QStringLiteral("成乳牛"), 11, 59},          {QStringLiteral("育成乳牛"), 11 + 5.7f, 59},
    {QStringLiteral("乳用子牛"), 22.4f, 62},     {QStringLiteral("乳用胎児"), 28.1f, 62},
    {QStringLiteral("肥育用成牛"), 33.8f, 62},   {QStringLiteral("肥育用子牛"), 40, 62},
    {QStringLiteral("他肉成牛"), 45.7f, 62},     {QStringLiteral("他肉子牛"), 51.5f, 62},
    {QStringLiteral("他肉胎児"), 57.4f, 62}};

// Here the nine kinds share two large circles: the first four fall at x 19.7 (11 + 5.7 + 3), the
// other five at 45.7.
const QList<ChoiceMark> TikushuNewPaperMarks = {
    {QStringLiteral("成乳牛"), 11 + 5.7f + 3, 59, ChoiceCircle::Large},   {QStringLiteral("育成乳牛"), 11 + 5.7f + 3, 59, ChoiceCircle::Large},
    {QStringLiteral("乳用子牛"), 11 + 5.7f + 3, 59, ChoiceCircle::Large}, {QStringLiteral("乳用胎児"), 11 + 5.7f + 3, 59, ChoiceCircle::Large},
    {QStringLiteral("肥育用成牛"), 45.7f, 59, ChoiceCircle::Large},       {QStringLiteral("肥育用子牛"), 45.7f, 59, ChoiceCircle::Large},
    {QStringLiteral("他肉成牛"), 45.7f, 59, ChoiceCircle::Large},         {QStringLiteral("他肉子牛"), 45.7f, 59, ChoiceCircle::Large},
    {QStringLiteral("他肉胎児"), 45.7f, 59, ChoiceCircle::Large}};

const QList<ChoiceMark> TottoriTenkiMarks = {
    {QStringLiteral("治癒"), 144, 74.5f},  {QStringLiteral("中止"), 154.5f, 74.5f},
    {QStringLiteral("死亡"), 144, 85.5f},  {QStringLiteral("廃用"), 149.2f, 85.5f},
    {QStringLiteral("法令殺"), 154.5f, 85.5f}};

// The x of 0 puts these marks on the table's left origin; the two stand 6 mm apart, at y 36.5 and
// 42.5.
const QList<ChoiceMark> TottoriHokenMarks = {{QStringLiteral("包"), 0, 36.5f}, {QStringLiteral("個"), 0, 36.5f + 6}};

// The sex, species, outcome and cover marks, at the table's origin (x0, y0); the outcome's date
// under its mark.
void drawChoices(PrintDevice& device, const TottoriSheet& t, const TottoriRow&, const QString&, float x0, float y0)
{
    ChoiceMark::print(device, t.seibetu, TottoriSeibetuMarks, x0, y0);
    // The paper-dependent lists are tried only when the common list has printed no mark, so a
    // value is circled at most once.
    if (!ChoiceMark::print(device, t.tikushu, TottoriTikushuMarks, x0, y0))
        ChoiceMark::print(device, t.tikushu, t.o.yousiCh ? TikushuNewPaperMarks : TikushuOldPaperMarks, x0, y0);
    // The returned mark gives the date its place, so without a matching outcome no date is
    // printed. For 死亡 at (144, 85.5) the date is centred on x 144 at y 89.
    if (const ChoiceMark* tenki = ChoiceMark::print(device, t.e.name().Tenki, TottoriTenkiMarks, x0, y0))
        MojiFitProc(device, t.e.data2().Chuusi,
                    {.size = 7.5f, .font = Mincho, .x = x0 + tenki->x, .y = y0 + tenki->y + 3.5f, .align = Centre}, {});
    ChoiceMark::print(device, SharedUtil::Trim(t.e.kotai.Kyosai), TottoriHokenMarks, x0, y0);
}

} // namespace

// Items printed on every page.
const TottoriRows& TottoriHeadRows::everyPageRows()
{
    // The veterinarian's name depends on the address being filled in, not on the name itself, and
    // the number is held back while the code is still "Doctor". The page index counts from 0,
    // hence the + 1, and a single-page certificate carries no page number.
    static const TottoriRows table = {
        {.what = "farmer name", .text = farmerName, .x = 86, .y = 61, .size = 11, .fit = MojiFit::line(NameWidth)},
        {.what = "farmer address",
         .text = [](const TottoriSheet& t) { return t.touAddress.isEmpty() ? t.e.nouka.NoukaJyusyo : t.touAddress; },
         .x = 85, .y = 53, .size = 10, .fit = MojiFit::line(AddressWidth)},
        {.what = "print year", .text = [](const TottoriSheet& t) { return SharedUtil::Trim(t.c.NenDo); }, .x = 50,
         .y = 36, .size = 12},
        {.what = "veterinarian number", .text = [](const TottoriSheet& t) { return t.c.DoctorInfo.DoctorCode; },
         .x = 37, .y = 273.5f, .size = 11,
         .when = [](const TottoriSheet& t) { return t.c.DoctorInfo.DoctorCode != QLatin1String("Doctor"); }},
        {.what = "veterinarian name", .text = [](const TottoriSheet& t) { return t.c.DoctorInfo.DoctorName; },
         .x = 66, .y = 273, .size = 14, .when = [](const TottoriSheet& t) { return !t.c.DoctorInfo.DoctorAd.isEmpty(); }},
        {.what = "veterinarian address", .text = [](const TottoriSheet& t) { return t.c.DoctorInfo.DoctorAd; },
         .x = 62, .y = 266, .size = 10, .fit = MojiFit::line(DoctorAdWidth)},
        {.what = "chart date, year", .text = hidukePart<0>, .x = 38, .y = 260, .when = hidukeSplits},
        {.what = "chart date, month", .text = hidukePart<1>, .x = 55, .y = 260, .when = hidukeSplits},
        {.what = "chart date, day", .text = hidukePart<2>, .x = 66, .y = 260, .when = hidukeSplits},
        {.what = "page number", .text = [](const TottoriSheet& t) { return QString::number(t.page + 1); }, .x = 120,
         .y = 19, .size = 14, .when = [](const TottoriSheet& t) { return t.pages > 1; }},
    };
    return table;
}

// The individual number, on the first page among the animal's items, alone on the others.
const TottoriRows& TottoriHeadRows::individualNumberRow()
{
    // at(1) has no fallback for a short list, so meigouParts must return at least two parts; the
    // animal name takes part 0 of the same list.
    static const TottoriRows table = {
        {.what = "individual number", .text = [](const TottoriSheet& t) { return meigouParts(t).at(1); }, .x = 71,
         .y = 39.5f, .size = 12, .fit = MojiFit::line(KotaiNoWidth)},
    };
    return table;
}

// The animal items of the first page (items 1 to 5), its marks and the examination count.
const TottoriRows& TottoriHeadRows::animalRows()
{
    // The individual number is copied from its own table, so a change of place or size there
    // applies to the first page as well. The marks row has no text or position because drawChoices
    // works from the table's origin.
    static const TottoriRows table = {
        {.what = "member code", .text = memberCode, .x = 27, .y = 44.5f, .size = 11},
        {.what = "ear tag", .text = [](const TottoriSheet& t) { return t.e.kotai.Mimiban; }, .x = 145, .y = 52.5f,
         .size = 11, .when = mimibanPrinted},
        {.what = "birth date, year", .text = birthPart<0>, .x = 106.5f, .y = 37, .size = 8, .when = birthSplits},
        {.what = "birth date, month", .text = birthPart<1>, .x = 115, .y = 37, .size = 8, .when = birthSplits},
        {.what = "birth date, day", .text = birthPart<2>, .x = 124, .y = 37, .size = 8, .when = birthSplits},
        {.what = "animal name", .text = [](const TottoriSheet& t) { return meigouParts(t).at(0); }, .x = 142,
         .y = 62, .size = 10, .fit = MojiFit::line(MeigouWidth)},
        individualNumberRow().first(),
        {.what = "sex, species, outcome and cover", .draw = drawChoices},
        {.what = "examinations", .text = [](const TottoriSheet& t) { return t.e.name().SinryoKaisu; }, .x = 169,
         .y = 78, .size = 14},
    };
    return table;
}
