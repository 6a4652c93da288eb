/*
 * Lays out one episode's certificate on either paper. Small functions read a value from the sheet,
 * static tables pair each with a place, a type size, a box and a condition, and PrintRowProc
 * prints the table chosen by paper and edition. The constructor settles the paper, edition,
 * veterinarian, farmer file values and breed, and the functions read that state later, so it must
 * be complete before a table is printed. The disease section and the visit rows are handed to
 * SindansyoMieByoProc and SindansyoMieSinsatuProc, which get the same sheet.
 */
#include "core/print/mie_saga_okinawa/SindansyoMieSheet.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/mie_saga_okinawa/SindansyoMieByoProc.h"
#include "core/print/mie_saga_okinawa/SindansyoMieProc.h"
#include "core/print/mie_saga_okinawa/SindansyoMieSinsatuProc.h"
#include "core/print/mie_saga_okinawa/SindansyoWakuMieProc.h"

#include <algorithm>

namespace {

using MieSheet = SindansyoMieSheet;
using MieRow = SindansyoMieSheet::Row;
using MieTable = SindansyoMieSheet::Table;
// The right limit of the header boxes that reach the form's edge on A4. The tables and
// mieFeaturesA4 both work with it, so the room worked out for the features and the boxes of the
// rows stay in step.
constexpr float MieFrameA4 = SindansyoMieSheet::FrameA4;
// The coat colour's cell on A4, which the features after it measure the colour in.
constexpr MojiBox MieColourA4{150, MieFrameA4 - 0.2f};
constexpr float MieFrameB4 = SindansyoMieSheet::FrameB4;

// The printed veterinarian: the identity of the site's row when it has one, else the registers'.
DoctorInfoData mieDoctorOf(const SindansyoPrintContext& c)
{
    // These columns serve as marks here: having one of them is enough, and whichever it is, the
    // identity is read from the same three columns, DoctorAd, DoctorName and DoctorCode. Their
    // order in the list therefore makes no difference.
    static const char* const sites[] = {"SiteMieVetA", "SiteMieVetB", "SiteMieVetC",
                                        "SiteMieVetD", "SiteMieVetE", "SiteMieVetF"};
    for (const char* site : sites) {
        // The identity is taken whole from the site's row, in the order address, name, code. A
        // text that is empty there is not filled from the registers, so the two sources never mix
        // in one certificate.
        if (c.Site.has(QString::fromLatin1(site)))
            return {c.Site.text(QStringLiteral("DoctorAd")), c.Site.text(QStringLiteral("DoctorName")),
                    c.Site.text(QStringLiteral("DoctorCode"))};
    }
    return c.DoctorInfo;
}

// The breed chosen for A4; none for "空欄".
QString mieHinsyuNameOf(const SindansyoMieOptions& options)
{
    static const QString names[] = {QStringLiteral("ホルスタイン種"), QStringLiteral("ジャージー種"),
                                    QStringLiteral("黒毛和種"), QStringLiteral("交雑種")};
    // The range test guards the array: 2 gives "黒毛和種", while 4 ("空欄") or a number outside 0 to 3
    // gives an empty text instead of reading past the four names.
    return options.hinsyuOp >= 0 && options.hinsyuOp < 4 ? names[options.hinsyuOp] : QString();
}

// --- Every page: the veterinarian and the chart date ---------------------------------------

QString mieVetCode(const MieSheet& m) { return m.doctor.DoctorCode; }
QString mieVetName(const MieSheet& m) { return m.doctor.DoctorName; }
QString mieVetAddress(const MieSheet& m) { return m.doctor.DoctorAd; }
// Two things suppress the number: the option docCh, and a code that is literally "Doctor". The
// comparison is exact, so "doctor" or "Doctor1" would still print.
bool mieVetCodePrinted(const MieSheet& m) { return !m.o.docCh && m.doctor.DoctorCode != QLatin1String("Doctor"); }
// The test is on the address, not on the name: a veterinarian without an address gets no name line
// either.
bool mieVetNamePrinted(const MieSheet& m) { return !m.doctor.DoctorAd.isEmpty(); }

// Part 0 is the year, 1 the month, 2 the day. The year loses its era because the form drawn on A4
// already has "令和" before the blank. value() gives an empty text for a part that is not there, so
// the call is harmless on a date that does not split.
QString mieHidukePart(const MieSheet& m, int part)
{
    const QString text = SindansyoText::dateParts(m.c.PrintHiduke).value(part);
    return part == 0 ? SindansyoText::withoutEra(text) : SharedUtil::Trim(text);
}
QString mieHidukeYear(const MieSheet& m) { return mieHidukePart(m, 0); }
QString mieHidukeMonth(const MieSheet& m) { return mieHidukePart(m, 1); }
QString mieHidukeDay(const MieSheet& m) { return mieHidukePart(m, 2); }
// The three rows of the chart date share this condition, so a date that does not split into
// exactly three parts leaves all three blanks empty rather than printing a year without its month.
bool mieHidukeSplits(const MieSheet& m) { return SindansyoText::dateParts(m.c.PrintHiduke).size() == 3; }

// Where a row has a box, the box opens 0.2 mm left of x (114 and 113.8, 79 and 78.8). A row moved
// by hand needs its box moved by the same amount. The chart date's parts have no box.
const MieTable& mieEveryPageB4()
{
    static const MieTable table = {
        {.what = "vet number", .text = mieVetCode, .x = 114, .y = 325, .size = 12, .fit = MojiFit::between({113.8f, 180}),
         .when = mieVetCodePrinted},
        {.what = "vet name", .text = mieVetName, .x = 79, .y = 317, .size = 12, .fit = MojiFit::between({78.8f, 180}),
         .when = mieVetNamePrinted},
        {.what = "vet address", .text = mieVetAddress, .x = 55, .y = 312, .size = 10, .fit = MojiFit::between({54.8f, 180})},
        {.what = "chart year", .text = mieHidukeYear, .x = 63, .y = 307, .size = 10, .when = mieHidukeSplits},
        {.what = "chart month", .text = mieHidukeMonth, .x = 79, .y = 307, .size = 10, .when = mieHidukeSplits},
        {.what = "chart day", .text = mieHidukeDay, .x = 92, .y = 307, .size = 10, .when = mieHidukeSplits},
    };
    return table;
}

// --- The first page: farmer and animal -------------------------------------------------------

QString mieFarmerName(const MieSheet& m) { return m.farmerTable("CodeNameHenkan").value_or(m.e.nouka.NoukaName); }
// Three sources in order of rank: the table of SiteMieVetA, the farmer file's address read by the
// constructor, and the chart's own address when the file gave none. value_or falls back only when
// farmerTable returns nothing, so an empty text from the table would still win over the other two.
QString mieFarmerAddress(const MieSheet& m)
{
    return m.farmerTable("CodeAddressHenkan").value_or(m.noukaAd.isEmpty() ? m.e.nouka.NoukaJyusyo : m.noukaAd);
}
QString mieNendo(const MieSheet& m) { return SharedUtil::Trim(m.c.NenDo); }
QString mieFarmerCode(const MieSheet& m) { return m.farmerTable("CodeHenkan").value_or(m.e.nouka.NoukaCode); }
QString mieEarTag(const MieSheet& m) { return m.e.kotai.Mimiban; }
bool mieEarTagPrinted(const MieSheet& m) { return SindansyoText::mimibanPrinted(m.entry.karteFile, m.e.kotai.Mimiban); }
// Unlike the chart date, the year is not passed through withoutEra: an era in the first part is
// printed together with the year.
QString mieBirthPart(const MieSheet& m, int part)
{
    return SharedUtil::Trim(SindansyoText::dateParts(m.e.kotai.BirthDay).value(part));
}
QString mieBirthYear(const MieSheet& m) { return mieBirthPart(m, 0); }
QString mieBirthMonth(const MieSheet& m) { return mieBirthPart(m, 1); }
QString mieBirthDay(const MieSheet& m) { return mieBirthPart(m, 2); }
bool mieBirthSplits(const MieSheet& m) { return SindansyoText::dateParts(m.e.kotai.BirthDay).size() == 3; }
// Filled by the constructor for A4 alone; the B4 tables have no breed row.
QString mieHinsyu(const MieSheet& m) { return m.hinsyuName; }
// The name and the individual number are two parts of the one field Meigou. at() has no fallback
// for a missing part, so meigouParts must give at least two parts even when Meigou is empty.
QString mieAnimalName(const MieSheet& m) { return SindansyoText::meigouParts(m.e.kotai.Meigou).at(0); }
QString mieKotaiNumber(const MieSheet& m) { return SindansyoText::meigouParts(m.e.kotai.Meigou).at(1); }
QString mieKeiro(const MieSheet& m) { return m.e.kotai.Keiro; }
QString mieTokutyo(const MieSheet& m) { return m.e.kotai.Tokutyo; }

// The farmer's name on A4: a long name is printed smaller (the chart's name measured); SiteMieVetB
// prints it in its own size.
void mieFarmerNameA4(PrintDevice& device, const MieSheet& m, const MieRow& row, const QString& text, float x, float y)
{
    // The length is that of the chart's name even when the printed text comes from the table of
    // SiteMieVetA. Up to 20 characters keep the row's 10.5, 21 to 23 get 8, and from 24 on the
    // size is 6.5 and the start moves from 139.5 to 138. This is only the starting size: the box,
    // whose left edge is set to the moved x, can still make the type smaller.
    const qsizetype length = m.e.nouka.NoukaName.size();
    float size = length > 20 ? 8 : row.size;
    if (length > 23) {
        x -= 1.5f;
        size = 6.5f;
    }
    // Replaces the size only: a name of more than 23 characters keeps its 1.5 mm shift to the left
    // at this site too.
    if (m.site("SiteMieVetB"))
        size = 9;
    MojiFitProc(device, text,
                {.size = size, .font = row.font, .x = x, .y = y, .align = row.align}, row.fit.withLeft(x));
}

// SiteMieVetB prints the features on A4 in the coat colour's row: after the colour as it printed,
// from x 162 when the colour leaves that free. Where the colour leaves them less room than they
// need in the smallest type on the row's two lines, they take the place the other sites give them,
// after the ear tag.
void mieFeaturesA4(PrintDevice& device, const MieSheet& m, const MieRow& row, const QString& text, float x, float y);

// The features follow the ear tag on its line; the ear tag keeps 1 mm short of them, so that a
// ten-digit tag and the features do not read as one.
constexpr float MieFeaturesB4X = 199;
constexpr float MieFeaturesA4X = 167;

// The farmer code, the ear tag and the individual number use wholeBetween with a name to report
// them by, because a number with digits cut would read as another number; names, the coat colour
// and the features may be cut. The "what" texts are also keys: mieAnimalB4New finds the birth date
// and animal name rows by them, so a text changed here must be changed there.
const MieTable& mieAnimalB4()
{
    static const MieTable table = {
        {.what = "farmer name", .text = mieFarmerName, .x = 169, .y = 55.5f, .size = 11,
         .fit = MojiFit::between({168.8f, MieFrameB4})},
        {.what = "farmer address", .text = mieFarmerAddress, .x = 169, .y = 48.5f, .size = 10,
         .fit = MojiFit::lineOrTwo({168.8f, MieFrameB4, 44.6f, 52.4f})},
        {.what = "year", .text = mieNendo, .x = 80, .y = 47.5f, .size = 12},
        {.what = "farmer code", .text = mieFarmerCode, .x = 55, .y = 55.5f, .size = 11,
         .fit = MojiFit::wholeBetween({54.8f, 105}).named("農家番号")},
        {.what = "ear tag", .text = mieEarTag, .x = 179, .y = 81, .size = 12,
         .fit = MojiFit::wholeBetween({178.8f, MieFeaturesB4X - 1}).named("耳標番号"),
         .when = mieEarTagPrinted},
        {.what = "birth year", .text = mieBirthYear, .x = 113, .y = 62, .size = 10, .when = mieBirthSplits},
        {.what = "birth month", .text = mieBirthMonth, .x = 127, .y = 62, .size = 10, .when = mieBirthSplits},
        {.what = "birth day", .text = mieBirthDay, .x = 138, .y = 62, .size = 10, .when = mieBirthSplits},
        {.what = "animal name", .text = mieAnimalName, .x = 111, .y = 70, .size = 10, .fit = MojiFit::between({110.8f, 178})},
        {.what = "individual number", .text = mieKotaiNumber, .x = 109, .y = 52, .size = 12,
         .fit = MojiFit::wholeBetween({108.8f, 168}).named("個体番号")},
        {.what = "coat colour", .text = mieKeiro, .x = 179, .y = 70, .size = 12, .fit = MojiFit::between({178.8f, MieFrameB4})},
        {.what = "features", .text = mieTokutyo, .x = MieFeaturesB4X, .y = 81, .size = 12,
         .fit = MojiFit::between({MieFeaturesB4X, MieFrameB4})},
    };
    return table;
}

// The new edition of the B4 form has the birth date and the animal's name further right; its box
// moves with a value.
const MieTable& mieAnimalB4New()
{
    // Built once, on first use, from a copy of the old edition's table. The copy keeps the old
    // edition's places untouched, and a change to a row in mieAnimalB4 reaches the new edition as
    // well, except for the four x values listed here.
    static const MieTable table = [] {
        MieTable t = mieAnimalB4();
        const struct { const char* what; float x; } moved[] = {
            {"birth year", 118.5f}, {"birth month", 131}, {"birth day", 141}, {"animal name", 121}};
        for (const auto& [what, x] : moved) {
            // The pointer is used without a test, so each name in the list must match the "what"
            // of a row in mieAnimalB4 letter for letter.
            MieRow* row = findPrintRow(t, QString::fromLatin1(what));
            // The box must be moved before x is overwritten, since the shift is the new x less the
            // old one. For the animal name that is 121 - 111 = 10, which takes the box's left edge
            // from 110.8 to 120.8; with the two lines swapped the shift would be 0.
            row->fit = row->fit.leftMovedBy(x - row->x);
            row->x = x;
        }
        return t;
    }();
    return table;
}

// On A4 the birth date's parts stand in the blanks before "年", "月" and "日" of the drawn form.
const MieTable& mieAnimalA4()
{
    // Compared with B4 there is no year row and no animal name row, and the breed is added. The
    // farmer name and the features have a draw function, which does the printing for its row and
    // chooses size or place by itself. mieFeaturesA4 looks up the "coat colour" row by its text,
    // so that row has to stay in this table under that name.
    static const MieTable table = {
        {.what = "farmer name", .text = mieFarmerName, .x = 139.5f, .y = 41, .size = 10.5f,
         .fit = MojiFit::lineOrTwo({139.5f, MieFrameA4, 37.6f, 43.9f}), .draw = mieFarmerNameA4},
        {.what = "farmer address", .text = mieFarmerAddress, .x = 138, .y = 34.3f, .size = 9,
         .fit = MojiFit::lineOrTwo({137.8f, MieFrameA4, 31.1f, 37.4f})},
        {.what = "farmer code", .text = mieFarmerCode, .x = 47, .y = 37.5f, .size = 11,
         .fit = MojiFit::wholeBetween({43.2f, 72.8f}).named("農家番号")},
        {.what = "ear tag", .text = mieEarTag, .x = 144, .y = 60, .size = 12,
         .fit = MojiFit::wholeBetween({138.2f, MieFeaturesA4X - 1}).named("耳標番号"),
         .when = mieEarTagPrinted},
        {.what = "birth year", .text = mieBirthYear, .x = 99, .y = 47, .size = 8.5f, .fit = MojiFit::between({98.2f, 105.2f}),
         .when = mieBirthSplits},
        {.what = "birth month", .text = mieBirthMonth, .x = 110, .y = 47, .size = 8.5f, .fit = MojiFit::between({107, 113.7f}),
         .when = mieBirthSplits},
        {.what = "birth day", .text = mieBirthDay, .x = 118, .y = 47, .size = 8.5f, .fit = MojiFit::between({115, 121.7f}),
         .when = mieBirthSplits},
        {.what = "breed", .text = mieHinsyu, .x = 105, .y = 53.5f, .size = 9.5f, .fit = MojiFit::between({98.2f, 136.8f})},
        {.what = "individual number", .text = mieKotaiNumber, .x = 167, .y = 53.5f, .size = 10,
         .fit = MojiFit::wholeBetween({166.8f, MieFrameA4}).named("個体番号")},
        // The colour's last letter keeps white before the frame's rule.
        {.what = "coat colour", .text = mieKeiro, .x = 157, .y = 47, .size = 12, .fit = MojiFit::between(MieColourA4)},
        {.what = "features", .text = mieTokutyo, .x = MieFeaturesA4X, .y = 60, .size = 12,
         .fit = MojiFit::lineOrTwo({MieFeaturesA4X, MieFrameA4, 57.2f, 65.8f}), .draw = mieFeaturesA4},
    };
    return table;
}

// Works out where the coat colour ends, tests whether the features fit behind it, and prints them
// there or at the row's own place. It prints nothing of the colour itself, which has its own row.
void mieFeaturesA4(PrintDevice& device, const MieSheet& m, const MieRow& row, const QString& text, float x, float y)
{
    if (m.site("SiteMieVetB")) {
        // The search result is used without comparing it to end(), relying on the "coat colour"
        // row of mieAnimalA4. Taking size, font and place from that row keeps the measurement
        // equal to what the row prints.
        const MieRow& color = *std::find_if(mieAnimalA4().begin(), mieAnimalA4().end(),
                                            [](const MieRow& r) { return r.what == QLatin1String("coat colour"); });
        const QString keiro = SharedUtil::Trim(m.e.kotai.Keiro);
        const QString tokutyo = SharedUtil::Trim(text);
        float from = 162;
        if (!keiro.isEmpty()) {
            // The colour is measured against the same box width its row is fitted to, so that a
            // long colour counts with the width it has after fitting, not with its full width at
            // size 12.
            const MojiMeasure measure = MojiMeasure::line(MieColourA4.right - MieColourA4.left);
            const float width =
                MojiMeasureProc(device, keiro,
                                {.size = color.size, .font = color.font, .x = color.x, .y = color.y, .align = color.align},
                                measure).width;
            // The features begin 1.5 mm after the colour, but never left of 162. The colour starts
            // at 157: with a width of 3 it ends at 160, and 161.5 is raised to 162; with a width
            // of 10 the features begin at 168.5. The colour's end is capped at the frame, so from
            // can lie at most 1.5 mm beyond it.
            from = std::max(from, std::min(color.x + width, MieFrameA4) + 1.5f);
        }
        // The features are measured on one line in the smallest type and compared with twice the
        // room, as they may take two lines: with 15 mm left, up to 30 mm pass. The test for
        // positive room comes first because from can lie past the frame, where the box would have
        // its right edge before its left.
        const MojiMeasure atFloor = MojiMeasure::width();
        if (MieFrameA4 - from > 0
            && MojiMeasureProc(device, tokutyo,
                               {.size = MojiFitMinSize, .font = row.font, .x = from, .y = color.y, .align = row.align},
                               atFloor).width
                   <= 2 * (MieFrameA4 - from)) {
            // On the colour's two lines, between the rules of its row.
            MojiFitProc(device, tokutyo, row.at(from, color.y), MojiFit::lineOrTwo({from, MieFrameA4, 44.2f, 49.8f}));
            // Without this return the features would be printed a second time, after the ear tag.
            return;
        }
    }
    // Reached by the other sites, and by SiteMieVetB when the colour leaves too little room.
    MojiFitProc(device, text, row.at(x, y), row.fit);
}

// Each entry is the text of Seibetu it stands for and the place of its mark on the old edition;
// the new edition uses the same list with the 13 that printAnimal passes.
const QList<ChoiceMark> SeibetuMarksB4 = {
    {QStringLiteral("雌"), 86.5f, 63.5f}, {QStringLiteral("雄"), 91.5f, 63.5f}, {QStringLiteral("去"), 88.5f, 71}};
const QList<ChoiceMark> SeibetuMarksA4 = {
    {QStringLiteral("雌"), 79.5f, 49}, {QStringLiteral("雄"), 84, 49}, {QStringLiteral("去"), 82, 53.5f}};

// The species columns of the B4 form: {class, column on the old edition, on the new}; -1 where
// the edition does not list the class.
const struct { QString tikushu; int oldColumn, newColumn; } TikushuColumns[] = {
    {QStringLiteral("成乳牛"), 0, 0},   {QStringLiteral("育成乳牛"), 1, 1}, {QStringLiteral("乳用子牛"), 2, 2},
    {QStringLiteral("乳用胎児"), -1, 3}, {QStringLiteral("肥育成牛"), 3, 4}, {QStringLiteral("肥育子牛"), 4, 5},
    {QStringLiteral("他肉成牛"), 5, 6}, {QStringLiteral("他肉子牛"), 6, 7}, {QStringLiteral("他肉胎児"), 7, 8},
    {QStringLiteral("種豚"), 8, 9},
};

// On A4 the dairy or beef class and the milking or other use are circled; on B4 the species column.
void printTikushuMarks(PrintDevice& device, const MieSheet& m)
{
    const QString tikushu = m.e.kotai.Syurui;
    if (m.a4) {
        // A4 gets one circle from each pair. "成乳牛" counts as dairy too, so it gets 97.5 and 51;
        // "育成乳牛" gets 97.5 and 63.5; a class outside the three named here, such as "肥育成牛", gets
        // 107.5 and 63.5.
        const bool seinyu = tikushu == QStringLiteral("成乳牛");
        const bool dairy = seinyu || tikushu == QStringLiteral("育成乳牛") || tikushu == QStringLiteral("乳用子牛");
        ChoiceMark::circle(device, dairy ? 97.5f : 107.5f, 37.5f, ChoiceCircle::Large);
        ChoiceMark::circle(device, seinyu ? 51 : 63.5f, 50.5f, ChoiceCircle::Large);
        return;
    }
    // The columns are 6.7 mm apart, starting at 29. "肥育成牛" is column 3 on the old edition (49.1)
    // and 4 on the new (55.8), because the new edition lists "乳用胎児" before it. That class has -1
    // on the old edition and gets no circle there, as does a class that is not in the list.
    for (const auto& row : TikushuColumns) {
        const int column = m.newForm ? row.newColumn : row.oldColumn;
        if (row.tikushu == tikushu && column >= 0)
            ChoiceMark::circle(device, 29 + 6.7f * float(column), 61.5f, ChoiceCircle::Small);
    }
}

// --- The last page: the fee totals ---------------------------------------------------------

QString mieTotal(const MieSheet& m, QString KarteData3Record::*field) { return KingakuFormatProc(m.e.data3().*field); }
// The six totals differ only in the field of the third chart record they name, so the formatting
// stays in mieTotal and is the same for all of them.
QString mieYakkaTotal(const MieSheet& m) { return mieTotal(m, &KarteData3Record::YakkaGoukei); }
QString mieYakkaPoints(const MieSheet& m) { return mieTotal(m, &KarteData3Record::YakkaTensu); }
// The points rows of B and A read BGoukei and AGoukei; BTotal and ATotal belong to the line below,
// the totals with drug points. The field names are easily swapped, and the result would still look
// like a plausible amount.
QString mieBPoints(const MieSheet& m) { return mieTotal(m, &KarteData3Record::BGoukei); }
QString mieAPoints(const MieSheet& m) { return mieTotal(m, &KarteData3Record::AGoukei); }
QString mieBTotal(const MieSheet& m) { return mieTotal(m, &KarteData3Record::BTotal); }
QString mieATotal(const MieSheet& m) { return mieTotal(m, &KarteData3Record::ATotal); }

// Each total ends at its place, whole: smaller where it must, or left out and named (a total with
// digits cut reads as another number). On B4 it keeps 1 mm short of the total to its left on its
// line (the drug-price column ends at 194, the B column at 214), so that two wide totals never run
// together.
const MieTable& mieTotalsB4()
{
    // With right alignment x is the end of the text and a longer total grows to the left, towards
    // its neighbour. The drug-price points may reach back to 178, the B points to 195, 1 mm after
    // the drug column's end; on the lower line A begins at 213.5, 1 mm after B's end at 212.5.
    static const MieTable table = {
        {.what = "drug-price total", .text = mieYakkaTotal, .x = 194, .y = 301.5f, .size = 9.5f,
         .align = PrintAlign::Right, .fit = MojiFit::wholeBetween({178, 194})},
        {.what = "drug-price points", .text = mieYakkaPoints, .x = 194, .y = 308, .size = 9.5f,
         .align = PrintAlign::Right, .fit = MojiFit::wholeBetween({178, 194})},
        {.what = "B points", .text = mieBPoints, .x = 214, .y = 308, .size = 9.5f, .align = PrintAlign::Right,
         .fit = MojiFit::wholeBetween({195, 214})},
        {.what = "A points", .text = mieAPoints, .x = 228, .y = 308, .size = 9.5f, .align = PrintAlign::Right,
         .fit = MojiFit::wholeBetween({215, 228})},
        {.what = "B total with drug points", .text = mieBTotal, .x = 212.5f, .y = 319, .size = 9.5f,
         .align = PrintAlign::Right, .fit = MojiFit::wholeBetween({195, 212.5f})},
        {.what = "A total with drug points", .text = mieATotal, .x = 227.5f, .y = 319, .size = 9.5f,
         .align = PrintAlign::Right, .fit = MojiFit::wholeBetween({213.5f, 227.5f})},
    };
    return table;
}

// On A4 each total ends before its unit "円" or "点" of the drawn form; the drug-price points begin
// after the caption "（ハ）" that stands before them in their cell.
const MieTable& mieTotalsA4()
{
    // The text ends at x and the box closes 0.8 mm after it (162 and 162.8, 179 and 179.8). The
    // drug-price points have 10.4 mm to the left of x, against 16.7 mm for the drug-price total
    // above them, so they are the first of the two to be made smaller.
    static const MieTable table = {
        {.what = "drug-price total", .text = mieYakkaTotal, .x = 162, .y = 237, .size = 9.5f,
         .align = PrintAlign::Right, .fit = MojiFit::wholeBetween({145.3f, 162.8f})},
        {.what = "drug-price points", .text = mieYakkaPoints, .x = 162, .y = 242, .size = 9.5f,
         .align = PrintAlign::Right, .fit = MojiFit::wholeBetween({151.6f, 162.8f})},
        {.what = "B points", .text = mieBPoints, .x = 179, .y = 242, .size = 9.5f, .align = PrintAlign::Right,
         .fit = MojiFit::wholeBetween({166.3f, 179.8f})},
        {.what = "A points", .text = mieAPoints, .x = 192, .y = 242, .size = 9.5f, .align = PrintAlign::Right,
         .fit = MojiFit::wholeBetween({183.3f, 192.8f})},
        {.what = "B total with drug points", .text = mieBTotal, .x = 179, .y = 254.5f, .size = 9.5f,
         .align = PrintAlign::Right, .fit = MojiFit::wholeBetween({166.3f, 179.8f})},
        {.what = "A total with drug points", .text = mieATotal, .x = 192, .y = 254.5f, .size = 9.5f,
         .align = PrintAlign::Right, .fit = MojiFit::wholeBetween({183.3f, 192.8f})},
    };
    return table;
}

} // namespace

// This text describes the boxes of mieTotalsB4 but is not derived from them: a change to the 1 mm
// distance there has to be written here too.
const PrintDeparture SindansyoMieSheet::TotalsB4Moved = {
    "三重県 B4", "totals of the last page", "ending at their x",
    "ending at their x, smaller where a total would come within 1 mm of the one to its left",
    "\"980,888\" and \"1,112,013\" read as one number"};
// The 162 and the 151.6 repeat the end and the left edge of the "drug-price points" row in
// mieTotalsA4 and must change with them.
const PrintDeparture SindansyoMieSheet::DrugPointsA4Moved = {
    "三重県 A4", "drug-price points", "ending at 162, 242", "ending at 162, smaller where it would begin before 151.6",
    "a long total reaches the drawn \"（ハ）\""};
// Describes the branch for SiteMieVetB in mieFeaturesA4: 162 is its leftmost start, 47 the colour
// row's y, and 167, 60 the place of the features row it falls back to.
const PrintDeparture SindansyoMieSheet::FeaturesVetBMoved = {"三重県 A4 SiteMieVetB", "features", "162, 47",
                                                             "after the coat colour as printed, or at 167, 60",
                                                             "a long coat colour leaves them no room"};

// doctor is worked out from the context rather than from the sheet, since the sheet is still being
// built. hinsyuName is set for A4 alone and stays empty on B4.
SindansyoMieSheet::SindansyoMieSheet(const SindansyoPrintContext& context, const PrintJobEntry& job,
                                     const SindansyoEpisode& episode, const SindansyoMieOptions& options)
    : SindansyoSheet(context, job, episode), o(options), a4(options.sizeA4), newForm(options.yousiCh),
      doctor(mieDoctorOf(context))
{
    // One reading of the farmer file serves two lookups with different keys: the address by the
    // trimmed farmer code, the union by district and name. The two values need not come from the
    // same row. An empty address is allowed, as mieFarmerAddress then turns to the chart's.
    const NoukaFileSearch noukaFile = NoukaFileSearch::read();
    noukaAd = noukaFile.byCode(SharedUtil::Trim(context.CurrentNouka.NoukaCode)).Jyusyo;
    kumiai = noukaFile.byTikuName(context.CurrentNouka.NoukaTiku, context.CurrentNouka.NoukaName).Kumiai;
    if (a4)
        hinsyuName = mieHinsyuNameOf(options);
}

bool SindansyoMieSheet::site(const char* column) const
{
    return c.Site.has(QString::fromLatin1(column));
}

// Gives nothing for sites other than SiteMieVetA, which is what lets the callers write their
// ordinary value in value_or. For that site the farmer's code is the key and the column chooses
// which of its replacements is wanted: name, address or code.
std::optional<QString> SindansyoMieSheet::farmerTable(const char* column) const
{
    if (!site("SiteMieVetA"))
        return std::nullopt;
    return c.Site.partner(QString::fromLatin1(column), e.nouka.NoukaCode);
}

// Follows the same a4 flag as the choice of the row tables, so that places measured for one paper
// are not printed on the other.
PrintDevice::Paper SindansyoMieSheet::paper() const
{
    return a4 ? PrintDevice::Paper::A4 : PrintDevice::Paper::JisB4;
}

PrintDevice::Orientation SindansyoMieSheet::orientation() const
{
    return PrintDevice::Orientation::Portrait;
}

// The visits are counted by the dated examinations. If the last dated one is the 13th, three pages
// are needed; from the 19th on it is four, and the limit keeps it at four for a 25th, so at most
// 24 visits find a row.
int SindansyoMieSheet::pageCount() const
{
    return SindansyoPageCount::pages(e, SindansyoPageCount::Counted::Dated, SindansyoMieProc::SinsatuPerPage,
                                     SindansyoMieProc::MaxPages);
}

// B4 paper comes with the form printed on it, so nothing is drawn. On A4 the places in the tables
// refer to the form drawn here: moving the form means moving the rows with it.
void SindansyoMieSheet::printFrame(PrintDevice& device)
{
    if (a4)
        SindansyoWakuMieProc::print(device, {12, 10, 0, 0});
}

void SindansyoMieSheet::printEveryPage(PrintDevice& device)
{
    PrintRowProc(device, a4 ? everyPageA4() : mieEveryPageB4(), *this);
}

void SindansyoMieSheet::printFirstPage(PrintDevice& device)
{
    printAnimal(device);
    SindansyoMieByoProc::print(device, *this);
}

void SindansyoMieSheet::printAnimal(PrintDevice& device)
{
    // The paper is tested before the edition: newForm has no effect on A4, even if the option is
    // ticked. The same holds for the 13 passed with the marks below.
    PrintRowProc(device, a4 ? mieAnimalA4() : newForm ? mieAnimalB4New() : mieAnimalB4(), *this);
    ChoiceMark::print(device, e.kotai.Seibetu, a4 ? SeibetuMarksA4 : SeibetuMarksB4, !a4 && newForm ? 13 : 0);
    printTikushuMarks(device, *this);
}

void SindansyoMieSheet::printVisits(PrintDevice& device)
{
    SindansyoMieSinsatuProc::print(device, *this);
}

void SindansyoMieSheet::printLastPage(PrintDevice& device)
{
    PrintRowProc(device, a4 ? mieTotalsA4() : mieTotalsB4(), *this);
}

// On A4 the month and the day go into the blanks before "月" and "日" of the drawn "令和　年　月　日".
const SindansyoMieSheet::Table& SindansyoMieSheet::everyPageA4()
{
    // Public, unlike the other tables, because SindansyoMieProc::departures reads the .moved
    // entries from it. There .x is the place being departed from and the row's own x the one
    // printed at: the month goes from 59 to 62.5, inside its blank from 60.1 to 68.8, and the day
    // from 68.5 to 74.5.
    static const Table table = {
        {.what = "vet number", .text = mieVetCode, .x = 52, .y = 260.5f, .size = 11, .fit = MojiFit::between({46.3f, 99.7f}),
         .when = mieVetCodePrinted},
        {.what = "vet name", .text = mieVetName, .x = 62, .y = 252.5f, .size = 11, .fit = MojiFit::between({61.8f, 126.7f}),
         .when = mieVetNamePrinted},
        {.what = "vet address", .text = mieVetAddress, .x = 46, .y = 247.5f, .size = 9,
         .fit = MojiFit::between({45.8f, 126.7f})},
        {.what = "chart year", .text = mieHidukeYear, .x = 50, .y = 242, .size = 9, .fit = MojiFit::between({48.1f, 56.8f}),
         .when = mieHidukeSplits},
        {.what = "chart month", .text = mieHidukeMonth, .x = 62.5f, .y = 242, .size = 9,
         .fit = MojiFit::between({60.1f, 68.8f}), .when = mieHidukeSplits,
         .moved = {.x = 59, .y = 242,
                   .why = "at 59 it stands on the \"年\" of the drawn \"令和　年　月　日\"; it prints in the blank after it"}},
        {.what = "chart day", .text = mieHidukeDay, .x = 74.5f, .y = 242, .size = 9, .fit = MojiFit::between({72.1f, 80.8f}),
         .when = mieHidukeSplits,
         .moved = {.x = 68.5f, .y = 242, .why = "at 68.5 it stands on the \"月\"; it prints in the blank after it"}},
    };
    return table;
}
