#include "core/print/oita_aichi/KarteKenanOitaProc.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/ChoiceMark.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintItem.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/common/SindansyoText.h"
#include "core/print/common/SlotFit.h"
#include "core/print/common/TextFitProc.h"
#include "core/print/common/WrapBoxPrintProc.h"
#include "core/print/oita_aichi/KarteSheetOitaProc.h"
#include "core/print/oita_aichi/KenanOitaSource.h"

#include <algorithm>

namespace {

using PrintAlign::Centre;
using PrintAlign::Left;
constexpr float KenanX0 = KarteKenanOitaProc::X0;
constexpr float KenanY0 = KarteKenanOitaProc::Y0;
using MojiFont::Mincho;

using Kenan = KenanOitaSource;
using MojiFont::MmPerPoint;

QString kenanHidukePart(const Kenan& t, int part)
{
    const QString text = t.c.PrintHiduke.split(QLatin1Char('.')).value(part);
    return part == 0 ? SindansyoText::withoutEra(text) : text;
}

// The farmer's address and name, five blanks apart on one line from x, kept inside the sheet (the
// line ends 10 mm before the paper's right edge, 297 mm): smaller where it needs it, down to 6
// points; a line still too wide there ends with the name whole, and the address is cut to the room
// left before it.
void printKenanNouka(PrintDevice& device, const Kenan& t, const PrintItem<Kenan>& row, const QString& line, float x,
                     float y)
{
    const float width = 297 - 10 - x;
    if (TextWidthMm(device, line, MojiFitSize(device, line, row.size, row.font, width)) <= width) {
        MojiFitPrintProc(device, line, row.size, row.font, x, y, row.align, width);
        return;
    }
    const QString name = SharedUtil::Trim(t.e.nouka(2));
    const float nameWidth = std::min(width, TextWidthMm(device, name, MojiFitMinSize));
    const float blanks = TextWidthMm(device, QStringLiteral("     "), MojiFitMinSize);
    MojiFitPrintProc(device, t.e.nouka(4), MojiFitMinSize, row.font, x, y, row.align, width - nameWidth - blanks);
    MojiFitPrintProc(device, name, MojiFitMinSize, row.font, x + width - nameWidth, y, row.align, nameWidth);
}

const PrintItemTable<Kenan>& headItems()
{
    static const PrintItemTable<Kenan> table = {
        {"farmer address and name", [](const Kenan& t) { return t.e.nouka(4) + QStringLiteral("     ") + t.e.nouka(2); },
         13, Mincho, Left, 125, 17, nullptr, printKenanNouka},
        {"farmer code", [](const Kenan& t) { return t.e.nouka(3); }, 11, Mincho, Centre, 95, 29},
        {"association code", [](const Kenan&) { return QStringLiteral("20"); }, 14, Mincho, Centre, 38, 27},
        {"individual number", [](const Kenan& t) { return SindansyoText::meigouParts(t.e.kotai(6)).at(1); }, 12,
         Mincho, Left, 143, 27},
        {"ear tag", [](const Kenan& t) { return t.e.kotai(10); }, 12, Mincho, Left, 210, 27,
         [](const Kenan& t) { return t.mimibanPrinted(); }},
        {"birth year", [](const Kenan& t) { return t.e.kotai(4).split(QLatin1Char('.')).value(0); }, 11, Mincho,
         Left, 123, 37},
        {"birth month", [](const Kenan& t) { return t.e.kotai(4).split(QLatin1Char('.')).value(1); }, 11, Mincho,
         Left, 142, 37},
        // Ends 1 mm before the outcome choices from 236 (their circles reach 2 mm left of it).
        {"features", [](const Kenan& t) { return t.e.kotai(12); }, 10.5f, Mincho, Left, 183, 37, nullptr, nullptr,
         236 - 2 - 1 - 183},
    };
    return table;
}

const QList<ChoiceMark> KenanHokenMarks = {{QStringLiteral("包"), 22, 17}, {QStringLiteral("個"), 32, 17}};
const QList<ChoiceMark> KenanSeibetuMarks = {
    {QStringLiteral("雌"), 79, 37}, {QStringLiteral("雄"), 85, 37}, {QStringLiteral("去"), 92, 37}};
const QList<ChoiceMark> KenanTenkiMarks = {
    {QStringLiteral("死亡"), 236, 37}, {QStringLiteral("法令殺"), 242, 37}, {QStringLiteral("廃用"), 249, 37}};

// A wrapped text of the sheet from (x, y) in lines of chars characters at size, pitch apart
// (GyoWakeLines), kept inside the box to right and bottom (WrapBoxPrintProc: the lines kept
// apart, smaller where they need it); what still does not fit is left out and the text named on
// the device as cut.
void printKenanWrapped(PrintDevice& device, const QString& text, const WrapBox& box, int chars, float size, float pitch)
{
    if (text.isEmpty())
        return;
    const auto lines = [](const QString& t, int n) { return GyoWakeLines(t, n); };
    if (!WrapBoxPrintProc(device, {text}, box, {size, Mincho, chars, pitch, 0, lines}).whole)
        device.cutValue(text);
}

// A disease name from dx 13 on its row (dy), within the width of 19 characters at 10 points
// (before the onset date at 92): on the row's line when one line holds it, in type no smaller
// than two lines 3 mm apart would take; otherwise in lines 3 mm apart from 2 mm above it, ending
// where a second line at 10 points ends.
void printKenanByoName(PrintDevice& device, const QString& name, float dy)
{
    constexpr float Size = 10, Pitch = 3;
    constexpr int Chars = 19;
    const float x = KenanX0 + 13, width = Chars * Size * MmPerPoint;
    if (GyoWakeLines(name, Chars).size() == 1
        || MojiFitSize(device, name, Size, Mincho, width) >= SlotFit::apartSize(Size, Pitch)) {
        MojiFitPrintProc(device, name, Size, Mincho, x, KenanY0 + dy, Left, width);
        return;
    }
    const float top = KenanY0 + dy - 2;
    printKenanWrapped(device, name, {x, top, x + width, top + Pitch - Size / 6 + Size * MmPerPoint}, Chars, Size, Pitch);
}

// One disease's name, dates and counts on its row (dy).
void printByoRow(PrintDevice& device, const Kenan& t, int row, float dy)
{
    const QString name = t.e.cell(row, 2);
    if (!name.isEmpty())
        printKenanByoName(device, name, dy);
    const bool dated = row == SindansyoEpisode::NameRow || !t.g(1, 3).isEmpty();
    const float xs[4][3] = {{92, 101.5f, 110}, {130, 139, 147.5f}, {169, 178, 187}, {208, 216, 225}};
    for (int d = 0; dated && d < 4; ++d) {
        if (d == 3 && t.g(0, 8) == QStringLiteral("未"))
            continue;
        const QStringList parts = t.e.cell(row, 4 + d).split(QLatin1Char('.'));
        for (int i = 0; i < 3; ++i)
            MojiPrintProc(device, parts.value(i), 10, Mincho, KenanX0 + xs[d][i], KenanY0 + dy, Centre, 0);
    }
    if (row == SindansyoEpisode::NameRow)
        MojiPrintProc(device, t.g(0, 9), 11, Mincho, KenanX0 + 247, KenanY0 + dy, Centre, 0);
    else if (!t.g(1, 2).isEmpty() && ValueReader::leadingNumber(t.g(1, 9)) > 0)
        MojiPrintProc(device, t.g(1, 9), 11, Mincho, KenanX0 + 247, KenanY0 + dy, Centre, 0);
}

// The owner's report or the cause from dx, dy 72: lines of 28 characters at 10 points, 3.2 mm
// apart, kept within the width of those 28 characters and above the course's first line (dy 92).
void printKenanRinkoku(PrintDevice& device, const QString& text, float dx)
{
    constexpr float Size = 10, Pitch = 3.2f, CourseTop = 92 - 10.5f / 6;
    constexpr int Chars = 28;
    const float left = KenanX0 + dx;
    printKenanWrapped(device, text, {left, KenanY0 + 72, left + Chars * Size * MmPerPoint, KenanY0 + CourseTop - 0.5f},
                      Chars, Size, Pitch);
}

// The course of the first 13 visits, one after the other from 92 mm: each visit's text wrapped at
// 70 characters, 4 mm between its lines, and every line before it (a visit without text takes
// one) 4.5 mm. A line keeps on the sheet, ending 10 mm before the paper's right edge (297 mm) as
// the farmer's line does: where one of a visit's lines would not (a run without a break point of
// wide letters), that visit's text is broken by measure (GyoWakeFitLines). The text ends above
// the closing items (145.5 mm): where it would not, the type and the pitches shrink together
// (down to 6 points); the lines that still do not fit are left out and their visits named in
// shortened.
void printKenanCourse(PrintDevice& device, const Kenan& t, QStringList* shortened)
{
    constexpr float Size = 10.5f;
    constexpr float Top = 92, Bottom = 145.5f;
    const float width = 297 - 10 - (KenanX0 + 7);
    struct Visit
    {
        QStringList lines;
        float first = 0;   // at scale 1, from Top
    };
    QList<Visit> visits;
    int before = 0;
    for (int j = 0; j < 13; ++j) {
        const int r = SindansyoEpisode::sinsatuRow(j);
        const QString text = t.e.cell(r, 2) + QStringLiteral("  ") + SharedUtil::Trim(t.e.cell(r + 1, 2));
        QStringList lines = GyoWakeFitLines(device, text, 70, Size, Mincho, width, [](int, float) { return true; }).lines;
        if (lines.isEmpty())
            lines.append(QString());   // a visit without date and text takes its line all the same
        visits.append({lines, 4.5f * float(before)});
        before += int(lines.size());
    }
    // A line's type reaches from size / 6 above its y to one em below that.
    const auto ends = [](float y, float size) { return y - size / 6 + size * 25.4f / 72; };
    const auto lowest = [&](float scale) {
        float y = Top;
        for (const Visit& v : visits) {
            for (qsizetype i = 0; i < v.lines.size(); ++i) {
                if (!SharedUtil::Trim(v.lines.at(i)).isEmpty())
                    y = std::max(y, Top + (v.first + 4 * float(i)) * scale);
            }
        }
        return ends(y, Size * scale);
    };
    float scale = 1;
    for (int step = 1; lowest(scale) > Bottom && scale > 6 / Size; ++step)
        scale = std::max(6 / Size, 1 - 0.05f * float(step));
    for (int j = 0; j < visits.size(); ++j) {
        const Visit& v = visits.at(j);
        bool cut = false;
        const PrintWrap wrap(device);
        for (qsizetype i = 0; i < v.lines.size(); ++i) {
            const float y = Top + (v.first + 4 * float(i)) * scale;
            if (ends(y, Size * scale) <= Bottom)
                MojiPrintProc(device, v.lines.at(i), Size * scale, Mincho, KenanX0 + 7, KenanY0 + y, Left, 0);
            else
                cut = cut || !SharedUtil::Trim(v.lines.at(i)).isEmpty();
        }
        if (cut && shortened)
            shortened->append(SindansyoPrintRun::visitCut(j + 1, t.e.cell(SindansyoEpisode::sinsatuRow(j), 2),
                                                          QStringLiteral("経過")));
    }
}

void printKenanDoctor(PrintDevice& device, const Kenan& t)
{
    for (int part = 0; part < 3; ++part)
        MojiPrintProc(device, kenanHidukePart(t, part), 12, Mincho, KenanX0 + 33 + 19 * float(part), KenanY0 + 150, Centre, 0);
    MojiPrintProc(device, t.doctor("DoctorAd1", "DoctorAd2"), 10, Mincho, KenanX0 + 95, KenanY0 + 155, Left, 0);
    if (!t.clinicB())
        return;
    MojiPrintProc(device, t.doctor("DoctorName1", "DoctorName2"), 12, Mincho, KenanX0 + 210, KenanY0 + 154,
                  Left, 0);
    if (t.doc1())
        MojiPrintProc(device, t.site("ClinicName"), 13, Mincho, KenanX0 + 200, KenanY0 + 148, Left, 0);
}

} // namespace

void KarteKenanOitaProc::kenanSheet(PrintDevice& device, const SindansyoPrintContext& context,
                                    const KarteKenanOitaOptions& options, const SindansyoEpisode& e,
                                    QStringList* shortened)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    // The dialog's adjustment takes the place of the calibration's offsets for this print only.
    PrintHoseiInfo& hosei = SharedState::get().PrintHosei;
    const PrintHoseiInfo kept = hosei;
    hosei.YokoHosei = float(ValueReader::leadingNumber(options.yokoHoseiTx));
    hosei.TateHosei = float(ValueReader::leadingNumber(options.tateHoseiTx));

    const Kenan t{context, options, e};
    ChoiceMark::print(device, SharedUtil::Trim(e.kotai(8)), KenanHokenMarks, KenanX0, KenanY0);
    PrintItemProc(device, headItems(), t, KenanX0, KenanY0);
    ChoiceMark::print(device, e.kotai(5), KenanSeibetuMarks, KenanX0, KenanY0);
    ChoiceMark::print(device, t.g(0, 8), KenanTenkiMarks, KenanX0, KenanY0);
    const bool byo2First = options.byoCh;
    printByoRow(device, t, SindansyoEpisode::NameRow, byo2First ? 56 : 48);
    printByoRow(device, t, SindansyoEpisode::Data1Row, byo2First ? 48 : 56);
    printKenanRinkoku(device, t.g(2, 2), 10);
    printKenanRinkoku(device, t.g(2, 5), 127);
    printKenanCourse(device, t, shortened);
    printKenanDoctor(device, t);
    hosei = kept;
}

SindansyoPrintRun::Result KarteKenanOitaProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                    const PrintJobEntry& entry, const KarteKenanOitaOptions& options,
                                                    int mode)
{
    const SindansyoEpisode episode =
        SindansyoEpisode::load(context.kartePath(entry.karteFile), entry.byoName, entry.syosinDate);
    if (!episode.found())
        return SindansyoPrintRun::refused(episode);
    SindansyoPrintRun::Result result;
    QStringList shortened;
    if (mode == 1)
        result = SindansyoPrintRun::printed(device, KarteSheetOitaProc::print(device, context, options, episode, &shortened),
                                            shortened);
    if (mode == 4) {
        kenanSheet(device, context, options, episode, &shortened);
        result = SindansyoPrintRun::printed(device, 1, shortened);
    }
    // The clinic's first veterinarian becomes the shared identity after the print.
    if (context.Site.has(QStringLiteral("SiteOitaClinicB"))) {
        QString name = context.Site.text(QStringLiteral("DoctorName1"));
        name.remove(QLatin1Char(' ')).remove(QChar(0x3000));
        result.handBack.DoctorInfo = DoctorInfoData{context.Site.text(QStringLiteral("DoctorAd1")), name, QStringLiteral("****")};
    }
    return result;
}
