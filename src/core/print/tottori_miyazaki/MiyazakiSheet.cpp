#include "core/print/tottori_miyazaki/MiyazakiSheet.h"

#include "core/common/KingakuFormatProc.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/SiteProfile.h"
#include "core/common/ValueReader.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/MojiSlot.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/SindansyoPageCount.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/tottori_miyazaki/MiyazakiOcr.h"
#include "core/print/tottori_miyazaki/MiyazakiSinsatuProc.h"
#include "core/print/tottori_miyazaki/SindansyoMiyazakiProc.h"

#include <algorithm>
#include <cmath>

namespace {

using PrintAlign::Left;
using PrintAlign::Right;
using MiyazakiRow = PrintRow<MiyazakiSheet>;
using MiyazakiRows = PrintRowTable<MiyazakiSheet>;
using MojiFont::Mincho;

QString miyazakiTrimmedPart(const QString& date, int part)
{
    return SharedUtil::Trim(SindansyoText::dateParts(date).value(part));
}

// --- Draws of the rows that print otherwise than as one text ------------------------------------

// The cause's column, and the column of the last calving and insemination years beside it.
constexpr float GeninX = 98.0f;
constexpr float BunbenX = 176.0f;
// The white a wrapped value (the report, the cause, disease 1) keeps before the column right of it.
constexpr float WrappedGap = 0.8f;

void drawDigits(PrintDevice& device, const MiyazakiSheet&, const MiyazakiRow&, const QString& text, float x, float y)
{
    MiyazakiOcr::SujiPrintProc(device, text, x, y);
}

// The history report and the cause, each in its column in lines of 20 characters 3 mm apart
// (the type of several lines kept below the pitch), both above the first examination slot, in
// smaller type and closer lines when they are long; each line keeps before what stands right of
// it (the report before the cause, the cause before the calving dates: the row's box), smaller or
// broken by measure where it would reach it (MojiSlot::wrapText); what still does not fit is cut and
// named after the row's field.
// A text printed by printWrapped20: its row (the fit byRowDraw: the slot's texts are fitted
// together), the right end its lines keep before, and the field a cut names.
struct MiyazakiWrapped
{
    MiyazakiRow row;
    float right;
    QString field;
};
constexpr int WrappedChars = 20;
constexpr float WrappedPitch = 3.0f;

void printWrapped20(PrintDevice& device, MiyazakiSheet& m, const MiyazakiWrapped& wrapped)
{
    const MiyazakiRow& row = wrapped.row;
    const QString text = row.text(m);
    const bool whole =
        MojiSlotFitProc(device, SindansyoMiyazakiProc::FirstSlotTop, MojiSlot::minScale(row.size, WrappedPitch),
                        [&](MojiSlot& slot) {
                        slot.wrapText(text, WrappedChars, row.size, row.font, row.x, row.y, WrappedPitch, row.align,
                                      wrapped.right - row.x);
                        });
    if (!whole)
        m.shortened.append(wrapped.field);
}

// Disease names: lines of 19 characters 3 mm apart; a long name in the smaller size from its
// higher start (1.5 mm above row.y).
constexpr int ByoNameChars = 19;
constexpr float ByoNamePitch = 3.0f;
constexpr float LongByoNameSize = 9.2f;
constexpr float LongByoNameRise = 1.5f;
// Disease 2's place (a short name's), and the disease codes' column right of the names.
constexpr float ByoName2Y = 66.5f;
constexpr float ByoCodeX = 97.0f;

MojiPlace byoNamePlace(const MiyazakiRow& row, float x, float y, bool isLong)
{
    return {.size = isLong ? LongByoNameSize : row.size, .font = row.font, .x = x,
            .y = isLong ? y - LongByoNameRise : y, .align = row.align};
}

void drawByoName(PrintDevice& device, const MiyazakiSheet&, const MiyazakiRow& row, const QString& text, float x, float y,
                 bool isLong)
{
    MojiFitProc(device, text, byoNamePlace(row, x, y, isLong), MojiFit::wrappedInkApart(ByoNameChars, ByoNamePitch));
}

// Disease 1 keeps to its box, above the type of disease 2 at a long name's place (its three
// lines reached over disease 2): a name of more lines than the box holds prints from its place
// in smaller type and closer lines, left of the disease codes; what still does not fit is cut
// and named with its start.
void drawByoName1(PrintDevice& device, const MiyazakiSheet&, const MiyazakiRow& row, const QString& text, float x, float y)
{
    const MojiPlace at = byoNamePlace(row, x, y, text.size() >= ByoNameChars);
    const float limit = ByoName2Y - LongByoNameRise - LongByoNameSize / 6;
    QStringList lines = MojiMeasureProc(device, text, at, MojiMeasure::lines(ByoNameChars, MojiWrap::Hanging)).lines;
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    // MojiPrintProc puts the top of the type size / 6 mm above y.
    const float bottom = at.y + ByoNamePitch * float(lines.size() - 1) - at.size / 6 + at.size * MojiFont::MmPerPoint;
    if (bottom <= limit) {
        MojiFitProc(device, text, at, MojiFit::wrappedInkApart(ByoNameChars, ByoNamePitch));
        return;
    }
    const float widthMm = ByoCodeX - WrappedGap - at.x;
    // Two lines keep the box's own pitch, whose room they fill, in the largest type it keeps
    // apart: with the pitch made smaller along with the type, a name of 39 to 46 characters came
    // out at 6.2 points where 7.9 fit.
    const float twoLineSize = std::min(at.size, MojiSlot::apartSize(ByoNamePitch));
    const bool whole = MojiSlotFitProc(device, limit, MojiSlot::minScale(at.size, ByoNamePitch), [&](MojiSlot& slot) {
        const MojiPlace two{.size = twoLineSize, .font = at.font, .x = at.x, .y = at.y, .align = at.align};
        const MojiMeasure wrapped = MojiMeasure::wrap(slot.chars(ByoNameChars), widthMm);
        const QStringList lines = MojiMeasureProc(device, text, two, wrapped).lines;
        if (lines.size() - lines.count(QString()) <= 2)
            slot.wrapText(text, ByoNameChars, twoLineSize / slot.scale(), at.font, at.x, at.y, ByoNamePitch / slot.scale(),
                          at.align, widthMm);
        else
            slot.wrapText(text, ByoNameChars, at.size, at.font, at.x, at.y, ByoNamePitch, at.align, widthMm);
    });
    if (!whole)
        device.cut(QStringLiteral("第1病名") + PrintDevice::cutName(text));
}

void drawByoName2(PrintDevice& device, const MiyazakiSheet& m, const MiyazakiRow& row, const QString& text, float x, float y)
{
    drawByoName(device, m, row, text, x, y, text.size() > ByoNameChars);
}

// The examination count: one digit in the right-hand box (row.x), two from 4 mm further left.
void drawKaisu(PrintDevice& device, const MiyazakiSheet&, const MiyazakiRow&, const QString& text, float x, float y)
{
    MiyazakiOcr::SujiPrintProc(device, text, text.size() == 2 ? x - 4.0f : x, y);
}

// Disease codes of both diseases (rows at y and y + 7): three parts at x, x + 15, x + 30, each
// with a leading blank below 10 and left out when it is 0.
void drawByoCodes(PrintDevice& device, const MiyazakiSheet& m, const MiyazakiRow&, const QString&, float x, float y)
{
    const struct { int row; float y; } codes[] = {{SindansyoEpisode::NameRow, y}, {SindansyoEpisode::Data1Row, y + 7}};
    for (const auto& code : codes) {
        const QString text = m.e.byo(code.row).ByoCode;
        const QStringList parts = text.split(QLatin1Char('-'));
        if (text.isEmpty() || text.startsWith(QLatin1Char('-')) || parts.size() != 3)
            continue;
        for (int i = 0; i < 3; ++i) {
            const QString part = SharedUtil::Trim(parts.at(i));
            if (ValueReader::leadingNumber(part) != 0)
                MiyazakiOcr::SujiPrintProc(device, MiyazakiOcr::blankPad(part), x + 15.0f * float(i), code.y);
        }
    }
}

const QList<ChoiceMark> MiyazakiTenkiMarks = {{QStringLiteral("治癒"), 158, 0}, {QStringLiteral("中止"), 164, 0},
                                      {QStringLiteral("死亡"), 170, 0}, {QStringLiteral("廃用"), 176, 0},
                                      {QStringLiteral("法令殺"), 182, 0}};
const QList<ChoiceMark> MiyazakiSeibetuMarks = {
    {QStringLiteral("雄"), 83, 0}, {QStringLiteral("雌"), 89.5f, 0}, {QStringLiteral("去"), 96.5f, 0}};
const QList<ChoiceMark> MiyazakiTikushuMarks = {{QStringLiteral("成"), 32.5f, 0}, {QStringLiteral("育"), 32.5f, 0},
                                        {QStringLiteral("肥"), 39, 0},    {QStringLiteral("特"), 45.5f, 0},
                                        {QStringLiteral("他"), 45.5f, 0}, {QStringLiteral("馬"), 52, 0},
                                        {QStringLiteral("豚"), 58, 0}};
const QList<ChoiceMark> TikushuMarksEarlier = {{QStringLiteral("成"), 32.5f, 0}, {QStringLiteral("育"), 32.5f, 0},
                                               {QStringLiteral("肥"), 39, 0},    {QStringLiteral("特"), 45.5f, 0},
                                               {QStringLiteral("馬"), 52, 0},    {QStringLiteral("豚"), 58, 0}};

void drawTenki(PrintDevice& device, const MiyazakiSheet&, const MiyazakiRow&, const QString& text, float, float y)
{
    ChoiceMark::print(device, text, MiyazakiTenkiMarks, 0, y);
}
void drawSeibetu(PrintDevice& device, const MiyazakiSheet&, const MiyazakiRow&, const QString& text, float, float y)
{
    ChoiceMark::print(device, text, MiyazakiSeibetuMarks, 0, y);
}
void drawTikushu(PrintDevice& device, const MiyazakiSheet& m, const MiyazakiRow&, const QString& text, float, float y)
{
    ChoiceMark::print(device, text, m.earlier ? TikushuMarksEarlier : MiyazakiTikushuMarks, 0, y);
}

// One date into its three pairs of boxes: parts trimmed and padded with "0"; Western years
// where the site wants them; the earlier layout leaves a part of 0 empty.
void printOcrDate(PrintDevice& device, const MiyazakiSheet& m, const QString& date, const float (&xs)[3], float y)
{
    QStringList parts = SindansyoText::dateParts(date);
    if (m.seireki())
        SindansyoMiyazakiProc::HenkanSeirekiProc(parts);
    for (int i = 0; i < parts.size() && i < 3; ++i) {
        if (m.earlier && ValueReader::leadingNumber(parts.at(i)) == 0)
            continue;
        MiyazakiOcr::SujiPrintProc(device, MiyazakiOcr::zeroPad(parts.at(i)), xs[i], y);
    }
}

// Step D: the disease dates of disease 1 (y) and disease 2 (y + 7.5, when it has a name). An
// onset beginning with "." skips the onset, first-exam and outcome dates of its line and the
// lines after; the last-exam dates (exchanged when DateCh is ticked) print all the same.
void drawByoDates(PrintDevice& device, const MiyazakiSheet& m, const MiyazakiRow&, const QString&, float, float y)
{
    const bool second = !m.e.data1().ByoName2.isEmpty();
    const int rows[] = {SindansyoEpisode::NameRow, SindansyoEpisode::Data1Row};
    const float ys[] = {y, y + 7.5f};
    QString syusin[] = {m.e.byo(rows[0]).SyusinDate, m.e.byo(rows[1]).SyusinDate};
    if (m.c.DateCh == 1)
        std::swap(syusin[0], syusin[1]);
    const bool tenki = m.e.name().Tenki != QStringLiteral("未");
    bool skip = false;
    for (int i = 0; i < (second ? 2 : 1); ++i) {
        skip = skip || m.e.byo(rows[i]).HatubyoDate.startsWith(QLatin1Char('.'));
        if (!skip) {
            printOcrDate(device, m, m.e.byo(rows[i]).HatubyoDate, {25.5f, 35.5f, 45.5f}, ys[i]);
            printOcrDate(device, m, m.e.byo(rows[i]).SyosinDate, {56.0f, 66.0f, 76.0f}, ys[i]);
            if (tenki)
                printOcrDate(device, m, m.e.byo(rows[i]).TenkiDate, {117.0f, 127.0f, 137.0f}, ys[i]);
        }
        printOcrDate(device, m, syusin[i], {86.5f, 96.5f, 106.5f}, ys[i]);
    }
}

// The birth year keeps whole before the month's place, white between them.
constexpr float BirthMonthX = 123.0f;
constexpr float DateGap = 0.8f;

// The birth year: a Reiwa year written with its letter becomes the Western year, 2.5 mm left.
QString birthYear(const MiyazakiSheet& m)
{
    const QString year = miyazakiTrimmedPart(m.e.kotai.BirthDay, 0);
    if (m.seireki() && year.startsWith(QLatin1Char('R')))
        return QString::number(qint64(ValueReader::leadingInt(year.mid(1))) + 2018);
    return year;
}

void drawBirthYear(PrintDevice& device, const MiyazakiSheet& m, const MiyazakiRow& row, const QString& text, float x, float y)
{
    const bool western = m.seireki() && miyazakiTrimmedPart(m.e.kotai.BirthDay, 0).startsWith(QLatin1Char('R'));
    MojiFitProc(device, text, row.at(western ? x - 2.5f : x, y), row.fit);
}

bool mimibanAsText(const MiyazakiSheet& m);

// The animal's name: short of the birth and cover dates' column at 115.5, 8 full-width
// characters a line, its two lines 2.5 mm apart.
constexpr float MeigouRight = 115.5f - 1.0f;
constexpr int MeigouChars = 8;
constexpr float MeigouPitch = 2.5f;

// The animal's name: a name of one line of 8 characters at y; a longer one on two lines from
// y - 1, the first 8 characters and the rest below, broken where the line-breaking rule lets it
// (a number or code in the name goes down whole); lines wider than the name's place up to the
// dates' column, or more than two, are set smaller by measure, and what even the smallest type
// cannot hold is cut and named (MojiFitProc). The old paper has the name further right, and so has
// the earlier layout whenever it prints the ear tag as text at the name's place.
void drawMeigou(PrintDevice& device, const MiyazakiSheet& m, const MiyazakiRow& row, const QString& text, float x, float y)
{
    const float at = m.o.kyuYousiCh || (m.earlier && mimibanAsText(m)) ? 81.0f : x;
    const MojiMeasure rule = MojiMeasure::lines(MeigouChars, MojiWrap::Hankaku);
    if (MojiMeasureProc(device, text, row.at(at, y), rule).lines.size() == 1) {
        MojiFitProc(device, text, row.at(at, y), MojiFit::line(MeigouRight - at));
        return;
    }
    // MojiPrintProc puts a text's top a sixth of its size in millimetres above its y: the box
    // ends at the second line's foot.
    const float top = y - 1.0f;
    const float bottom = top + MeigouPitch - row.size / 6 + row.size * MojiFont::MmPerPoint;
    MojiFitProc(device, text,
                row.at(at, top), MojiFit::charLines({at, MeigouRight, 0, bottom}, MeigouChars, MeigouPitch));
}

QStringList miyazakiMeigouParts(const MiyazakiSheet& m)
{
    return SindansyoText::meigouParts(m.e.kotai.Meigou);
}

// The individual number, placed by the length of its first group (up to five), a second group
// from x 117.
void drawKotaiNo(PrintDevice& device, const MiyazakiSheet&, const MiyazakiRow&, const QString& text, float, float y)
{
    if (text.isEmpty())
        return;
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    const QString first = dash < 0 ? text : text.left(dash);
    const float lefts[] = {111.0f, 106.5f, 102.0f, 96.5f, 91.5f};
    if (first.size() >= 1 && first.size() <= 5)
        MiyazakiOcr::SujiPrintProc(device, first, lefts[first.size() - 1], y);
    if (dash >= 0 && dash + 1 < text.size())
        MiyazakiOcr::SujiPrintProc(device, text.mid(dash + 1), 117.0f, y);
}

void drawBango(PrintDevice& device, const MiyazakiSheet&, const MiyazakiRow&, const QString& text, float x, float y)
{
    MiyazakiOcr::BangoSujiPrintProc(device, text, x, y);
}

// --- Step Q and the sources -----------------------------------------------------------------

QString replacedName(const MiyazakiSheet& m, QString name)
{
    const SiteProfile& site = m.c.Site;
    const bool nameHenkan = m.site("SiteMiyazakiZero") || (!m.earlier && m.site("SiteMiyazakiVetA"));
    if (nameHenkan)
        name = site.partner(QStringLiteral("NameHenkan"), name).value_or(name);
    if (!m.earlier || m.site("SiteMiyazakiVetF")) {
        const QString sei = m.c.KenSite.text(QStringLiteral("SeiHenkan"));
        for (const QString& pair : sei.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const qsizetype at = pair.indexOf(QLatin1Char('>'));
            if (at > 0)
                name.replace(pair.left(at), pair.mid(at + 1));
        }
    }
    if (m.site("SiteMiyazakiVetF"))
        name = site.partner(QStringLiteral("CodeNameHenkan"), m.e.nouka.NoukaCode).value_or(name);
    return name;
}

QString miyazakiFarmerName(const MiyazakiSheet& m)
{
    return replacedName(m, m.earlier ? m.e.nouka.NoukaName : m.touName);
}

QString farmerAddress(const MiyazakiSheet& m)
{
    if (m.earlier)
        return m.e.nouka.NoukaJyusyo;
    if (!m.touAddress.isEmpty())
        return m.touAddress;
    return m.c.KenSite.partner(QStringLiteral("AddressHenkan"), m.c.CurrentNouka.NoukaCode).value_or(QString());
}

QString miyazakiMemberCode(const MiyazakiSheet& m)
{
    const QString code = m.e.nouka.NoukaCode;
    if (m.site("SiteMiyazakiVetF"))
        return m.c.Site.partner(QStringLiteral("CodeHenkan"), code).value_or(code);
    return code;
}

QString tikushuCode(const MiyazakiSheet& m)
{
    const QString tikushu = m.e.kotai.Syurui;
    const QList<QPair<QStringList, QString>> current = {
        {{"成", "育", "乳"}, "10"}, {{"肥", "特", "他", "混"}, "20"}, {{"馬"}, "40"}, {{"豚"}, "50"}};
    const QList<QPair<QStringList, QString>> earlier = {
        {{"成", "育"}, "10"}, {{"肥"}, "30"}, {{"特"}, "20"}, {{"馬"}, "40"}, {{"豚"}, "50"}};
    for (const auto& [values, code] : m.earlier ? earlier : current) {
        if (values.contains(tikushu))
            return code;
    }
    return QString();
}

// Step N: no number at the sites without one, the site's own number at three sites.
QString doctorNumber(const MiyazakiSheet& m)
{
    const QString code = m.c.DoctorInfo.DoctorCode;
    if (m.earlier || code.isEmpty())
        return code;
    if (m.hidesDoctor())
        return QString();
    const bool fixed = m.site("SiteMiyazakiVetA") || m.site("SiteMiyazakiVetB") || m.site("SiteMiyazakiVetF");
    const QString own = m.c.Site.text(QStringLiteral("FixedDoctorCode"));
    return fixed && !own.isEmpty() ? own : code;
}

QString doctorName(const MiyazakiSheet& m)
{
    const QString name = m.c.DoctorInfo.DoctorName;
    const QString key = m.c.Site.text(QStringLiteral("DoctorNameKey"));
    if (!m.earlier && m.site("SiteMiyazakiVetA") && !key.isEmpty() && name.contains(key))
        return m.c.Site.text(QStringLiteral("FixedDoctorName"));
    return name;
}

bool mimibanAsText(const MiyazakiSheet& m)
{
    return SindansyoText::mimibanPrinted(m.entry.karteFile, m.e.kotai.Mimiban);
}

// The chart date's year: without its era letter; on the new paper at the Western-year sites a
// Reiwa year becomes the four-digit Western year.
QString hidukeYear(const MiyazakiSheet& m, bool oldPaper)
{
    const QString year = SindansyoText::withoutEra(miyazakiTrimmedPart(m.c.PrintHiduke, 0));
    if (!oldPaper && m.seireki() && ValueReader::leadingNumber(year) < 20)
        return QString::number(ValueReader::leadingInt(year) + 2018);
    return year;
}

bool miyazakiHidukeSplits(const MiyazakiSheet& m)
{
    return SindansyoText::dateParts(m.c.PrintHiduke).size() == 3;
}

QString bunbenPart(const MiyazakiSheet& m, QString KarteData1Record::*field, int part)
{
    const QString text = miyazakiTrimmedPart(m.e.data1().*field, part);
    return part == 0 ? SindansyoText::withoutEra(text) : text;
}

bool ocr(const MiyazakiSheet& m)
{
    return m.o.ocrCh;
}

bool coverPrinted(const MiyazakiSheet& m)
{
    const QString cover = m.e.kotai.SekininDay;
    return m.e.kotai.FieldCount > KarteKotaiRecord::NewKarteFields && !cover.isEmpty()
        && !cover.contains(QStringLiteral("H0")) && cover.contains(QLatin1Char('.'));
}

// --- Table H: the header of the first page ---------------------------------------------------

// The farmer's name and address end 5 mm inside the paper's right edge (210 mm).
constexpr float RightEdge = 205.0f;

// H1 and H2: the farmer (the first also on a later page at one site).
MiyazakiRows farmerRows()
{
    return {
        {.what = "H1 farmer name", .text = miyazakiFarmerName, .x = 148.0f, .y = 64.5f, .size = 16,
         .fit = MojiFit::line(RightEdge - 148.0f)},
        {.what = "H2 farmer address", .text = farmerAddress, .x = 145.0f, .y = 50.5f, .size = 14,
         .fit = MojiFit::line(RightEdge - 145.0f)},
    };
}

// H3 and H4: the history report and the cause, printed by printWrapped20.
QList<MiyazakiWrapped> wrappedRows()
{
    return {
        {{.what = "H3 history report", .text = [](const MiyazakiSheet& m) { return m.e.data2().Rinkoku; },
          .x = 25.0f, .y = 96.0f, .size = 10.5f, .fit = MojiFit::byRowDraw()},
         GeninX - WrappedGap, QStringLiteral("稟告")},
        {{.what = "H4 cause", .text = [](const MiyazakiSheet& m) { return m.e.data2().Genin; }, .x = GeninX,
          .y = 96.0f, .size = 10.5f, .fit = MojiFit::byRowDraw()},
         BunbenX - WrappedGap, QStringLiteral("原因")},
    };
}

template <int Part>
QString miyazakiBirthPart(const MiyazakiSheet& m)
{
    return Part == 0 ? birthYear(m) : miyazakiTrimmedPart(m.e.kotai.BirthDay, Part);
}

bool miyazakiBirthSplits(const MiyazakiSheet& m)
{
    return SindansyoText::dateParts(m.e.kotai.BirthDay).size() == 3;
}

template <int Part>
QString miyazakiCoverPart(const MiyazakiSheet& m)
{
    return miyazakiTrimmedPart(m.e.kotai.SekininDay, Part);
}

template <QString KarteData1Record::*Field>
bool bunbenSplits(const MiyazakiSheet& m)
{
    return SindansyoText::dateParts(m.e.data1().*Field).size() == 3;
}

template <QString KarteData1Record::*Field, int Part>
QString miyazakiBunbenPart(const MiyazakiSheet& m)
{
    return bunbenPart(m, Field, Part);
}

QString kotaiMimiban(const MiyazakiSheet& m)
{
    return m.e.kotai.Mimiban;
}

bool mimibanDigits(const MiyazakiSheet& m)
{
    return !m.o.kyuYousiCh && MiyazakiOcr::SujiHeadCheckProc(m.e.kotai.Mimiban);
}

// H5 to H19: the diseases, counts, dates and the animal.
MiyazakiRows miyazakiHeadRows()
{
    return {
        {.what = "H5 disease 1", .text = [](const MiyazakiSheet& m) { return m.e.name().ByoName; },
         .x = 27.0f, .y = 59.0f, .size = 9.7f, .fit = MojiFit::byRowDraw(), .draw = drawByoName1},
        {.what = "H6 disease 2", .text = [](const MiyazakiSheet& m) { return m.e.data1().ByoName2; },
         .x = 27.0f, .y = ByoName2Y, .size = 9.7f, .fit = MojiFit::byRowDraw(), .draw = drawByoName2},
        {.what = "H7 examinations", .text = [](const MiyazakiSheet& m) { return m.e.name().SinryoKaisu; },
         .x = 152.0f, .y = 87.0f, .when = ocr, .draw = drawKaisu},
        {.what = "H8 disease codes", .x = ByoCodeX, .y = 60.0f, .when = ocr, .draw = drawByoCodes},
        {.what = "H9 outcome", .text = [](const MiyazakiSheet& m) { return m.e.name().Tenki; },
         .y = 79.0f, .when = ocr, .draw = drawTenki},
        {.what = "H10 disease dates", .y = 79.5f, .when = ocr, .draw = drawByoDates},
        {.what = "H11 birth year", .text = miyazakiBirthPart<0>, .x = 115.5f, .y = 46.5f, .size = 8,
         .fit = MojiFit::wholeBetween({113.0f, BirthMonthX - DateGap}).named("生年"),
         .when = miyazakiBirthSplits, .draw = drawBirthYear},
        {.what = "H11 birth month", .text = miyazakiBirthPart<1>, .x = BirthMonthX, .y = 46.5f, .size = 8, .when = miyazakiBirthSplits},
        {.what = "H11 birth day", .text = miyazakiBirthPart<2>, .x = 130.0f, .y = 46.5f, .size = 8, .when = miyazakiBirthSplits},
        {.what = "H12 cover year", .text = miyazakiCoverPart<0>, .x = 115.5f, .y = 52.5f, .size = 8, .when = coverPrinted},
        {.what = "H12 cover month", .text = miyazakiCoverPart<1>, .x = 123.0f, .y = 52.5f, .size = 8, .when = coverPrinted},
        {.what = "H12 cover day", .text = miyazakiCoverPart<2>, .x = 130.0f, .y = 52.5f, .size = 8, .when = coverPrinted},
        {.what = "H13 animal name", .text = [](const MiyazakiSheet& m) { return miyazakiMeigouParts(m).at(0); },
         .x = 31.0f, .y = 52.5f, .size = 7.5f, .fit = MojiFit::byRowDraw(), .draw = drawMeigou},
        {.what = "H14 sex", .text = [](const MiyazakiSheet& m) { return m.e.kotai.Seibetu; }, .y = 46.5f,
         .draw = drawSeibetu},
        {.what = "H15 species", .text = [](const MiyazakiSheet& m) { return m.e.kotai.Syurui; }, .y = 46.0f,
         .draw = drawTikushu},
        {.what = "H16 ear tag, old paper", .text = kotaiMimiban, .x = 29.0f, .y = 52.5f,
         .when = [](const MiyazakiSheet& m) { return m.o.kyuYousiCh && mimibanAsText(m); }},
        {.what = "H17 ear tag, new paper", .text = kotaiMimiban, .x = 122.0f, .y = 38.5f, .when = mimibanDigits,
         .draw = drawDigits},
        {.what = "H18 last calving year", .text = miyazakiBunbenPart<&KarteData1Record::BunbenDate, 0>, .x = BunbenX,
         .y = 94.5f, .size = 9,
         .when = bunbenSplits<&KarteData1Record::BunbenDate>},
        {.what = "H18 last calving month", .text = miyazakiBunbenPart<&KarteData1Record::BunbenDate, 1>, .x = 185.5f,
         .y = 94.5f, .size = 9,
         .when = bunbenSplits<&KarteData1Record::BunbenDate>},
        {.what = "H18 last calving day", .text = miyazakiBunbenPart<&KarteData1Record::BunbenDate, 2>, .x = 193.0f,
         .y = 94.5f, .size = 9,
         .when = bunbenSplits<&KarteData1Record::BunbenDate>},
        {.what = "H19 last insemination year", .text = miyazakiBunbenPart<&KarteData1Record::JyuseiDate, 0>,
         .x = BunbenX, .y = 101.5f, .size = 9,
         .when = bunbenSplits<&KarteData1Record::JyuseiDate>},
        {.what = "H19 last insemination month", .text = miyazakiBunbenPart<&KarteData1Record::JyuseiDate, 1>,
         .x = 185.5f, .y = 101.5f, .size = 9,
         .when = bunbenSplits<&KarteData1Record::JyuseiDate>},
        {.what = "H19 last insemination day", .text = miyazakiBunbenPart<&KarteData1Record::JyuseiDate, 2>, .x = 193.0f,
         .y = 101.5f, .size = 9,
         .when = bunbenSplits<&KarteData1Record::JyuseiDate>},
    };
}

// --- Table I: the identification block of every page (ocrCh) -------------------------------

QString miyazakiKumiaiCode(const MiyazakiSheet& m)
{
    const NoukaInfo& n = m.c.CurrentNouka;
    return NoukaFileSearch::read().byTikuName(n.NoukaTiku, n.NoukaName).Kumiai;
}

MiyazakiRows tableI()
{
    return {
        {.what = "I1 page number", .text = [](const MiyazakiSheet& m) { return QString::number(m.formPage() + 1); },
         .x = 25.5f, .y = 26.0f, .when = [](const MiyazakiSheet& m) { return m.formPages > 1; }, .draw = drawDigits},
        {.what = "I2 year", .text = [](const MiyazakiSheet& m) { return SharedUtil::Trim(m.c.NenDo); }, .x = 71.0f,
         .y = 38.5f, .draw = drawDigits},
        {.what = "I3 member code", .text = miyazakiMemberCode, .x = 20.5f, .y = 38.5f, .draw = drawDigits},
        {.what = "I4 species code", .text = tikushuCode, .x = 61.0f, .y = 38.5f, .draw = drawDigits},
        {.what = "I5 individual number", .text = [](const MiyazakiSheet& m) { return miyazakiMeigouParts(m).at(1); },
         .y = 38.5f, .when = [](const MiyazakiSheet& m) { return m.o.kotaiNoCh; }, .draw = drawKotaiNo},
        {.what = "I6 veterinarian number", .text = doctorNumber, .x = 56.2f, .y = 25.5f, .draw = drawBango},
        {.what = "I7 ear tag, new paper", .text = kotaiMimiban, .x = 122.0f, .y = 38.5f, .when = mimibanDigits,
         .draw = drawDigits},
        {.what = "I8 association code", .text = miyazakiKumiaiCode, .x = 81.0f, .y = 38.5f, .draw = drawDigits},
    };
}

// --- Table L: the closing items of the last page --------------------------------------------

QString yakkaTotal(const MiyazakiSheet& m)
{
    return KingakuFormatProc(m.c.MainGd16);
}

QString bTotal(const MiyazakiSheet& m)
{
    const double yakkaPoints = std::round(ValueReader::leadingNumber(m.c.MainGd16) / 10);
    return KingakuFormatProc(QString::number(yakkaPoints + ValueReader::leadingNumber(m.c.MainGd15), 'f', 0));
}

bool newPaper(const MiyazakiSheet& m)
{
    return !m.o.kyuYousiCh;
}

bool oldPaper(const MiyazakiSheet& m)
{
    return m.o.kyuYousiCh;
}

bool nameShown(const MiyazakiSheet& m)
{
    return !m.c.DoctorInfo.DoctorAd.isEmpty() && !m.hidesDoctor();
}

QString doctorAddress(const MiyazakiSheet& m)
{
    return m.c.DoctorInfo.DoctorAd;
}

// The chart date's parts, on the new paper or the old.
template <int Part, bool Old>
QString miyazakiHiduke(const MiyazakiSheet& m)
{
    return Part == 0 ? hidukeYear(m, Old) : miyazakiTrimmedPart(m.c.PrintHiduke, Part);
}

template <bool Old>
bool miyazakiHidukeOn(const MiyazakiSheet& m)
{
    return miyazakiHidukeSplits(m) && oldPaper(m) == Old;
}

MiyazakiRows tableL()
{
    const auto onNew = [](const MiyazakiSheet& m) { return m.o.goukeiCh && newPaper(m); };
    const auto onOld = [](const MiyazakiSheet& m) { return m.o.goukeiCh && oldPaper(m); };
    return {
        {.what = "L1 veterinarian name", .text = doctorName, .x = 108.0f, .y = 283.5f, .size = 12,
         .when = [](const MiyazakiSheet& m) { return nameShown(m) && newPaper(m); }},
        {.what = "L1 veterinarian name, old paper", .text = doctorName, .x = 158.0f, .y = 31.5f, .size = 12,
         .when = [](const MiyazakiSheet& m) { return nameShown(m) && oldPaper(m); }},
        {.what = "L2 veterinarian address", .text = doctorAddress, .x = 88.0f, .y = 278.5f,
         .when = [](const MiyazakiSheet& m) { return !m.hidesDoctor() && newPaper(m); }},
        {.what = "L2 veterinarian address, old paper", .text = doctorAddress, .x = 73.0f, .y = 24.0f,
         .when = [](const MiyazakiSheet& m) { return !m.hidesDoctor() && oldPaper(m); }},
        {.what = "L3 chart date year", .text = miyazakiHiduke<0, false>, .x = 39.5f, .y = 266.5f, .size = 9,
         .when = miyazakiHidukeOn<false>},
        {.what = "L3 chart date month", .text = miyazakiHiduke<1, false>, .x = 49.5f, .y = 266.5f, .size = 9,
         .when = miyazakiHidukeOn<false>},
        {.what = "L3 chart date day", .text = miyazakiHiduke<2, false>, .x = 58.0f, .y = 266.5f, .size = 9,
         .when = miyazakiHidukeOn<false>},
        {.what = "L3 chart date year, old paper", .text = miyazakiHiduke<0, true>, .x = 129.0f, .y = 27.0f, .size = 9,
         .when = miyazakiHidukeOn<true>},
        {.what = "L3 chart date month, old paper", .text = miyazakiHiduke<1, true>, .x = 138.0f, .y = 27.0f, .size = 9,
         .when = miyazakiHidukeOn<true>},
        {.what = "L3 chart date day, old paper", .text = miyazakiHiduke<2, true>, .x = 146.0f, .y = 27.0f, .size = 9,
         .when = miyazakiHidukeOn<true>},
        {.what = "L4 drug-price total", .text = yakkaTotal, .x = 195.0f, .y = 260.5f, .align = Right, .when = onNew},
        {.what = "L4 drug-price total, old paper", .text = yakkaTotal, .x = 155.0f, .y = 260.5f, .align = Right,
         .when = onOld},
        {.what = "L5 B points total", .text = bTotal, .x = 195.0f, .y = 268.5f, .align = Right, .when = onNew},
        {.what = "L5 B points total, old paper", .text = bTotal, .x = 155.0f, .y = 268.5f, .align = Right,
         .when = onOld},
    };
}

// --- The earlier layout: the same tables with its differences --------------------------------

void removeRows(MiyazakiRows& table, const QStringList& rows)
{
    table.removeIf([&rows](const MiyazakiRow& row) { return rows.contains(row.what); });
}

MiyazakiRows earlierHead()
{
    MiyazakiRows table = miyazakiHeadRows();
    removeRows(table, {"H12 cover year", "H12 cover month", "H12 cover day", "H17 ear tag, new paper",
                       "H19 last insemination year", "H19 last insemination month", "H19 last insemination day"});
    findPrintRow(table, QStringLiteral("H9 outcome"))->y = 79.5f;
    findPrintRow(table, QStringLiteral("H13 animal name"))->x = 29.0f;
    findPrintRow(table, QStringLiteral("H15 species"))->y = 46.5f;
    findPrintRow(table, QStringLiteral("H16 ear tag, old paper"))->when = mimibanAsText;
    return table;
}

MiyazakiRows earlierI()
{
    MiyazakiRows table = tableI();
    removeRows(table, {"I7 ear tag, new paper"});
    return table;
}

// The closing items always at the top of the form, for every site, and no totals; two sites
// print the name a second time, one a fixed text.
MiyazakiRows earlierL()
{
    MiyazakiRows table = tableL();
    removeRows(table, {"L1 veterinarian name", "L2 veterinarian address", "L3 chart date year", "L3 chart date month",
                       "L3 chart date day", "L4 drug-price total", "L4 drug-price total, old paper",
                       "L5 B points total", "L5 B points total, old paper"});
    const auto shown = [](const MiyazakiSheet& m) { return !m.c.DoctorInfo.DoctorAd.isEmpty(); };
    findPrintRow(table, QStringLiteral("L1 veterinarian name, old paper"))->when = shown;
    findPrintRow(table, QStringLiteral("L2 veterinarian address, old paper"))->when = nullptr;
    for (const char* row : {"L3 chart date year, old paper", "L3 chart date month, old paper",
                            "L3 chart date day, old paper"})
        findPrintRow(table, QString::fromUtf8(row))->when = miyazakiHidukeSplits;
    const auto siteText = [](const MiyazakiSheet& m) { return m.c.Site.text(QStringLiteral("SiteText")); };
    const auto zero = [](const MiyazakiSheet& m) { return m.site("SiteMiyazakiZero"); };
    table.append({.what = "L1a second veterinarian name", .text = doctorName, .x = 50.0f, .y = 278.0f, .size = 12,
                  .when = [](const MiyazakiSheet& m) {
                      return !m.c.DoctorInfo.DoctorAd.isEmpty()
                          && (m.site("SiteMiyazakiZero") || m.site("SiteMiyazakiVetA"));
                  }});
    table.append({.what = "L1b site text", .text = siteText, .x = 21.0f, .y = 270.0f, .when = zero});
    table.append({.what = "L1b site text, second", .text = siteText, .x = 76.5f, .y = 283.0f, .when = zero});
    return table;
}

} // namespace

MiyazakiSheet::MiyazakiSheet(const SindansyoPrintContext& context, const PrintJobEntry& job,
                             const SindansyoEpisode& episode, const SindansyoMiyazakiOptions& options,
                             bool earlierLayout)
    : SindansyoSheet(context, job, episode), o(options), earlier(earlierLayout)
{
    if (!earlier) {
        const NoukaFileSearch::Row registered = NoukaFileSearch::read().byCode(c.CurrentNouka.NoukaCode);
        touName = registered.Name;
        touAddress = registered.Jyusyo;
    }
    formPages = SindansyoPageCount::pages(e, SindansyoPageCount::Counted::Dated,
                                          SindansyoMiyazakiProc::SinsatuPerPage, SindansyoMiyazakiProc::MaxPages);
    chosen_ = ValueReader::leadingInt(o.pageTx);
}

int MiyazakiSheet::pageCount() const
{
    if (!o.pageCh)
        return formPages;
    return chosen_ >= 1 && chosen_ <= formPages ? 1 : 0;
}

// The header on the form's first page (one site repeats the farmer's name on the others), then
// the identification block.
void MiyazakiSheet::printEveryPage(PrintDevice& device)
{
    if (formPage() == 0) {
        PrintRowProc(device, farmerRows(), *this);
        for (const MiyazakiWrapped& wrapped : wrappedRows())
            printWrapped20(device, *this, wrapped);
        PrintRowProc(device, earlier ? earlierHead() : miyazakiHeadRows(), *this);
    } else if (!earlier && site("SiteMiyazakiVetC")) {
        PrintRowProc(device, MiyazakiRows{farmerRows().first()}, *this);
    }
    if (o.ocrCh)
        PrintRowProc(device, earlier ? earlierI() : tableI(), *this);
}

void MiyazakiSheet::printVisits(PrintDevice& device)
{
    MiyazakiSinsatuProc::print(device, *this);
}

void MiyazakiSheet::printLastPage(PrintDevice& device)
{
    if (formPage() == formPages - 1)
        PrintRowProc(device, earlier ? earlierL() : tableL(), *this);
}
