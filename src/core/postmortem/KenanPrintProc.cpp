#include "core/postmortem/KenanPrintProc.h"

#include "core/common/DoctorInfoFile.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/postmortem/KenanHidukeKeyProc.h"
#include "core/print/common/CircleMarkProc.h"
#include "core/print/common/GyoWakePrint.h"
#include "core/print/common/MojiBoxPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/TextFitProc.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace {

constexpr float OriginX = 16;
constexpr float KenanOriginY = 19;
// Where the caption "(1)" of the first disease stands.
constexpr float DiseaseLabelX = 15;
// How far a value keeps off the rule beside it.
constexpr float ListMargin = 0.3f;
const QString KenanColon = QStringLiteral("：");

struct KenanLine
{
    float x1, y1, x2, y2;
};

struct KenanCaption
{
    const char* text;
    float x, y, size;
};

// The thick rules (line width 7), in drawing order.
QList<KenanLine> kenanThickLines()
{
    QList<KenanLine> lines{{0, 0, 252, 0}, {252, 0, 252, 177}, {252, 177, 0, 177}, {0, 177, 0, 0}};
    for (const float y : {23.f, 36.f, 48.f, 74.f, 96.f, 147.f})
        lines.append({0, y, 252, y});
    lines.append({63, 10, 168, 10});
    lines.append({183, 17, 252, 17});
    lines.append({183, 0, 183, 17});
    return lines;
}

// The thin rules (line width 3), in drawing order: verticals between two horizontal rules.
QList<KenanLine> thinLines()
{
    QList<KenanLine> lines{{211, 0, 211, 17}, {183, 8.5f, 252, 8.5f}};
    const auto verticals = [&lines](std::initializer_list<float> xs, float top, float bottom) {
        for (const float x : xs)
            lines.append({x, top, x, bottom});
    };
    verticals({11, 31, 49, 61, 79, 95, 117, 174, 203}, 23, 36);
    verticals({42, 74, 87, 107, 126, 161, 188}, 36, 48);
    verticals({14, 43, 57, 84, 98, 126, 139, 166, 181, 208, 219, 229, 239}, 48, 74);
    verticals({26, 147, 174}, 74, 96);
    verticals({26}, 96, 147);
    lines.append({14, 65, 43, 65});
    return lines;
}

QList<KenanLine> dottedLines()
{
    QList<KenanLine> lines;
    for (int k = 1; k <= 2; ++k) {
        const float y = 74 + 7.3f * k;
        lines.append({26, y, 147, y});
        lines.append({174, y, 252, y});
    }
    for (int k = 1; k <= 6; ++k) {
        const float y = 96 + 7.3f * k;
        lines.append({26, y, 252, y});
    }
    lines.append({14, 57, 43, 57});
    lines.append({57, 61, 84, 61});
    lines.append({98, 61, 126, 61});
    lines.append({139, 61, 166, 61});
    lines.append({219, 61, 229, 61});
    return lines;
}

// The double strikes of a post-mortem certificate: the words of a caption that do not apply (of
// the heading, of the closing sentence, the captions of the symptoms and the prognosis), each
// struck at two heights from the first struck word's start to the last one's end as the caption
// is set, so that the strike covers those words and no others.
struct Strike
{
    const char* caption;
    const char* words;
    float y1, y2;
};

const QList<Strike>& strikes()
{
    static const QList<Strike> list{
        {"死 廃 事 故 診 断 書    ( 検 案 書 )", "診 断 書", 5, 7},
        {"上 記 の と お り 診 断 （ 検 案 ）す る。", "診 断", 152, 153.5f},
        {"現     症", "現     症", 110, 111},
        {"及     び", "及     び", 115.5f, 116.5f},   // about the caption's middle, as the others
        {"経     過", "経     過", 121, 122},
        {"予     後", "予     後", 132, 133}};
    return list;
}

// The printed captions, in order; "印" is followed by the circle around it.
const QList<KenanCaption>& kenanCaptions()
{
    static const QList<KenanCaption> list{
        {"死 廃 事 故 診 断 書    ( 検 案 書 )", 73, 5.5f, 17},
        {"※", 185, 3, 8.2f},
        {"※", 185, 12, 8.2f},
        {"番         号", 190, 4.3f, 11},
        {"受付年月日", 190, 12.8f, 11},
        {"年      月      日", 223, 12.8f, 11},
        {"組合員住所氏名", 9, 17.5f, 11},
        {"組合", 3, 27, 11},
        {"番号", 3, 32, 11},
        {"包 括", 52, 29.5f, 11},
        {"事故除外", 63, 27, 11},
        {"区 　　分", 63, 32, 11},
        {"個体番号または", 176, 27, 11},
        {" 共　済　番　号", 176, 32, 11},
        {"共済関係", 33, 29.5f, 11},
        {"農家番号", 99, 29.5f, 11},
        {"包括共済家畜区分", 5, 42, 11},
        {"性", 80, 42, 11},
        {"生年月日", 109, 42, 11},
        {"年    月    日", 138, 42, 11},
        {"毛 色 ・ 特 徴", 164, 40, 11},
        {"名号又は耳標", 164, 44.5f, 11},
        {"病傷名", 2, 61, 11},
        {"発　病", 46, 59, 11},
        {"年月日", 45.5f, 64, 11},
        {"初　診", 87, 59, 11},
        {"年月日", 86.5f, 64, 11},
        {"終　診", 128, 59, 11},
        {"年月日", 128, 64, 11},
        {"転　帰", 169.5f, 59, 11},
        {"年月日", 169, 64, 11},
        {"診療", 210, 59, 11},
        {"回数", 210, 64, 11},
        {"転帰", 231, 61, 11},
        {"（      ）", 241, 70, 11},
        {"稟     告", 7, 85, 11},
        {"発病の原因", 152, 85, 11},
        {"現     症", 7, 110.5f, 11},
        {"及     び", 7, 116, 11},
        {"経     過", 7, 121.5f, 11},
        {"(検案内容)", 5, 127, 11},
        {"予     後", 7, 132.5f, 11},
        {"令和", 25, 161, 11},
        {"年", 52, 161, 11},
        {"月", 74, 161, 11},
        {"日", 95, 161, 11},
        {"住　所　（所属）", 81, 170, 11},
        {"獣医師", 173, 170, 11},
        {"上 記 の と お り 診 断 （ 検 案 ）す る。", 7, 152.5f, 12},
        {"年    月    日", 64, 51, 10},
        {"年    月    日", 106, 51, 10},
        {"年    月    日", 147, 51, 10},
        {"年    月    日", 189, 61, 10},
        {"年    月    日", 64, 64, 10},
        {"年    月    日", 106, 64, 10},
        {"年    月    日", 147, 64, 10},
        {"回", 225, 51.5f, 10},
        {"回", 225, 64, 10},
        {"印", 240, 170, 10},
        {"年度", 135, 25, 7.2f},
        {"号", 170, 25, 7.2f},
        {"号", 249, 25, 7.2f},
        {"コード", 15, 61, 7.2f},
        {"(1)", DiseaseLabelX, 52.5f, 7.2f},
        {"(2)", 15, 69, 7.2f},
        {"※印の欄は組合で記入する。", 4, 179, 7.2f}};
    return list;
}

// Where the character at index of a caption printed at x begins as the caption is set (index
// the caption's length: where it ends).
float captionAt(PrintDevice& device, const QString& caption, float x, float size, qsizetype index)
{
    device.setFontName(MojiPrintFace(1));
    return x - float(MojiPrintShiftMm(caption, size, 1, 0)) + TextWidthMm(device, caption.left(index), size);
}

QList<KenanLine> strikeLines(PrintDevice& device)
{
    QList<KenanLine> lines;
    for (const Strike& strike : strikes()) {
        const QString caption = QString::fromUtf8(strike.caption);
        const QString words = QString::fromUtf8(strike.words);
        const auto found = std::find_if(kenanCaptions().begin(), kenanCaptions().end(),
                                        [&caption](const KenanCaption& c) { return caption == QString::fromUtf8(c.text); });
        const qsizetype at = caption.indexOf(words);
        const float start = captionAt(device, caption, found->x, found->size, at);
        const float end = captionAt(device, caption, found->x, found->size, at + words.size());
        lines.append({start, strike.y1, end, strike.y1});
        lines.append({start, strike.y2, end, strike.y2});
    }
    return lines;
}

// One text item of the data: a value at a point, left-aligned (0) or centred (3), kept inside
// its cell's box where the cell is bounded (right 0: not bounded; bottom 0: one line).
struct KenanItem
{
    QString (*source)(const KenanPrintProc::Source&);
    float size, x, y;
    int align;
    MojiBox box = {};
};

const QList<KenanItem>& items()
{
    using S = KenanPrintProc::Source;
    // The address ends a millimetre before the name's box begins, so that the two never read as
    // one however far each is fitted; a long address takes two lines between the title's rule
    // and the row's bottom rule.
    static const QList<KenanItem> list{
        {[](const S& s) { return s.noukaAddress; }, 12, 41, 17, 0, {39.5f, 107, 11, 22.5f}},
        {[](const S& s) { return s.noukaName; }, 14, 110, 17, 0, {108, 182}},
        {[](const S& s) { return s.kumiai; }, 14, 20, 29.5f, 3, {11.5f, 30.5f}},
        {[](const S& s) { return s.data.K_InpText[0]; }, 13, 124, 29.5f, 3},
        {[](const S& s) { return KenanPrintProc::noukaCode(s.data.InfoGd[0]); }, 13, 155, 29.5f, 3},
        {[](const S& s) { return s.data.K_InpText[2]; }, 13, 210, 29.5f, 0},
        {[](const S& s) { return s.data.K_InpText[3]; }, 13, 58, 42, 3},
        {[](const S& s) { return s.data.K_InpText[4]; }, 13, 97, 42, 3},
        {[](const S& s) { return s.data.K_InpText[6]; }, 12, 195, 42, 0},
        {[](const S& s) { return s.data.K_InpText[12]; }, 13, 223, 57, 3},
        {[](const S& s) { return QStringLiteral("死法廃").mid(s.data.sihai, 1); }, 13, 245, 61, 3},
        {[](const S& s) { return s.identity.clinic; }, 15, 110, 167, 0},
        {[](const S& s) { return s.docAd; }, 10.5f, 110, 173, 0},
        {[](const S& s) { return s.identity.doctor; }, 14, 200, 169, 0}};
    return list;
}

// A date y.m.d centred part by part at three points; birth dates lose their era letter. Where a
// caption "年    月    日" shares the date's line (its x and size given, size 0: none), each part
// keeps inside the blank before its word (the year inside the stretch from the cell's left rule),
// moved back and made smaller where it would reach past.
struct DateItem
{
    int inp;  // K_InpText index
    float size, y;
    float xs[3];
    float captionX = 0, captionSize = 0, cellLeft = 0;
};

const QList<DateItem>& dates()
{
    static const QList<DateItem> list{{5, 11, 42, {132, 144, 151}, 138, 11, 126},
                                      {8, 11, 56, {61, 69, 77}},
                                      {9, 11, 56, {102, 111, 119}},
                                      {10, 11, 56, {144, 152, 160}},
                                      {11, 11, 61, {184, 194, 202}, 189, 10, 181},
                                      {7, 12, 161, {46, 69, 90}}};
    return list;
}

// The page values of this form: no calibration offsets, no stretch.
PrintPageModel uncalibrated()
{
    PrintPageModel page = PrintPageModel::current();
    page.PrintHosei = PrintHoseiInfo{0, 0, 1};
    page.MieA4Flag = 0;
    return page;
}

void kenanText(PrintDevice& device, const PrintPageModel& page, const QString& t, float size, float x, float y, int align)
{
    MojiPrintProc(device, page, t, size, 1, OriginX + x, KenanOriginY + y, align, 0);
}

// A value kept inside its cell: smaller where it is too wide, moved back inside where its type
// reaches past an edge; with a top and a bottom, on two lines where one is not enough.
void boxed(PrintDevice& device, const PrintPageModel& page, const QString& t, float size, float x, float y, int align,
           MojiBox box)
{
    box.left += OriginX;
    box.right += OriginX;
    if (box.bottom > 0) {
        box.top += KenanOriginY;
        box.bottom += KenanOriginY;
    }
    // Left-aligned values start at their point without the digit box's shift.
    MojiBoxPrintProc(device, page, t, size, 1, OriginX + x - (align == 0 ? size / 12 : 0), KenanOriginY + y,
                     align == 0 ? 1 : align, box);
}

void line(PrintDevice& device, const KenanLine& l)
{
    const auto tw = [](float mm) { return double(mm) * 56.7; };
    device.drawLine(tw(OriginX + l.x1), tw(KenanOriginY + l.y1), tw(OriginX + l.x2), tw(KenanOriginY + l.y2));
}

void lines(PrintDevice& device, const QList<KenanLine>& list, int width)
{
    device.setLineWidth(width);
    for (const KenanLine& l : list)
        line(device, l);
}

void KenanWakuProc(PrintDevice& device, const PrintPageModel& page, const KenanData& data)
{
    device.setLineStyle(PrintDevice::Solid);
    lines(device, kenanThickLines(), 7);
    lines(device, thinLines(), 3);
    device.setLineStyle(PrintDevice::Dot);
    lines(device, dottedLines(), 1);
    device.setLineStyle(PrintDevice::Solid);
    for (const KenanCaption& c : kenanCaptions()) {
        kenanText(device, page, QString::fromUtf8(c.text), c.size, c.x, c.y, 0);
        if (QString::fromUtf8(c.text) == QStringLiteral("印"))
            CircleMarkProc(device, 241, 170, 2.2f, FormOffset{OriginX, KenanOriginY, 0, 0});
    }
    if (data.bunrui == KenanData::Kenan)
        lines(device, strikeLines(device), 3);
}

// The blank a date's caption leaves for part i (year, month, day): from the end of the word
// before it (the cell's left rule for the year) to the start of its own word, a gap inside both.
std::pair<float, float> dateBlank(PrintDevice& device, const DateItem& d, int i)
{
    static const QString caption = QStringLiteral("年    月    日");
    static const QString words[] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")};
    constexpr float Gap = 0.5f;
    const auto at = [&](int k, int after) {
        return captionAt(device, caption, d.captionX, d.captionSize, caption.indexOf(words[k]) + after);
    };
    const float left = i == 0 ? d.cellLeft : at(i - 1, 1);
    return {left + Gap, at(i, 0) - Gap};
}

void dateData(PrintDevice& device, const PrintPageModel& page, const KenanData& data)
{
    for (const DateItem& d : dates()) {
        const QString value = data.K_InpText[d.inp];
        const QStringList parts = value.split(QLatin1Char('.'));
        if (!value.contains(QLatin1Char('.')) || parts.size() < 3)
            continue;
        for (int i = 0; i < 3; ++i) {
            QString part = parts.at(i);
            if (d.inp == 5 && i == 0)
                part.remove(QLatin1Char('H')).remove(QLatin1Char('R'));
            if (d.captionSize > 0) {
                const auto [left, right] = dateBlank(device, d, i);
                boxed(device, page, part, d.size, d.xs[i], d.y, 3, {left, right});
            } else {
                kenanText(device, page, part, d.size, d.xs[i], d.y, 3);
            }
        }
    }
}

// The disposal reason inside the blank of its parentheses "（      ）", on two lines where one
// is not enough, between the outcome above and the frame below.
void haiyoReason(PrintDevice& device, const PrintPageModel& page, const QString& reason)
{
    const QString caption = QStringLiteral("（      ）");
    constexpr float CaptionX = 241;
    constexpr float CaptionSize = 11;
    const float left = captionAt(device, caption, CaptionX, CaptionSize, 1) + 0.3f;
    const float right = captionAt(device, caption, CaptionX, CaptionSize, caption.size() - 1) - 0.3f;
    boxed(device, page, reason, 11, (left + right) / 2, 70, 3, {left, right, 65.5f, 73.5f});
}

// A text of the ruled rows of the sheet (the owner's report, the cause, the symptoms): the
// wrapping rule's lines of width characters, one per row 7.3 mm apart, while they keep left of the
// rule at right and within the rows; otherwise cut to the column by measure at a smaller size,
// still one line per row, and what the rows cannot hold at the smallest size is left out.
struct RuledText
{
    int tx;        // InfoTx index
    float x, y;    // the first line
    int width;     // characters per line
    float right;   // the column's right rule
    int rows;
};

void ruledText(PrintDevice& device, const PrintPageModel& page, const QString& t, const RuledText& w)
{
    constexpr float Size = 12;
    constexpr float Pitch = 7.3f;
    // Left-aligned lines start a twelfth of their size left of x: the lines start where they
    // start at the full size, whatever size they were fitted to, so that they keep to the width
    // measured from there.
    const float start = w.x - Size / 12;
    const float width = w.right - ListMargin - start;
    const GyoWakeFit fit = GyoWakeFitLines(device, t, w.width, Size, 1, width,
                                           [&w](int lines, float) { return lines <= w.rows; });
    const PrintWrap wrap(device);
    for (int i = 0; i < fit.lines.size(); ++i)
        kenanText(device, page, fit.lines.at(i), fit.size, start + fit.size / 12, w.y + Pitch * float(i), 0);
    if (fit.cut)
        device.cutValue(t);
}

void KenanDataProc(PrintDevice& device, const PrintPageModel& page, const KenanPrintProc::Source& s)
{
    for (const KenanItem& item : items()) {
        if (item.box.right > 0)
            boxed(device, page, item.source(s), item.size, item.x, item.y, item.align, item.box);
        else
            kenanText(device, page, item.source(s), item.size, item.x, item.y, item.align);
    }
    if (s.data.sihai == KenanData::Hai)
        haiyoReason(device, page, s.data.HaiyoTxt);
    dateData(device, page, s.data);
    const QString& byo = s.data.InfoGd[2];
    if (byo.contains(KenanColon)) {
        // The disease name keeps to its cell, right of "(1)" and above the dotted rule, on two
        // lines where one is not enough.
        const QString name = byo.section(KenanColon, 0, 0);
        const float left = captionAt(device, QStringLiteral("(1)"), DiseaseLabelX, 7.2f, 3) + 0.5f;
        boxed(device, page, name, 9, left, 52, 0, {left, 42.5f, 48.5f, 56.5f});
        kenanText(device, page, KenanHidukeKeyProc(byo.section(KenanColon, 1, 1)), 10, 25, 62, 0);
    }
    for (const RuledText& w : {RuledText{0, 33, 78, 27, 147, 3}, RuledText{1, 177, 78, 18, 252, 3},
                               RuledText{2, 33, 100, 53, 252, 7}}) {
        const QString t = SharedUtil::KaigyoDelProc(s.data.InfoTx[w.tx]);
        if (!t.isEmpty())
            ruledText(device, page, t, w);
    }
}

} // namespace

std::optional<int> KenanPrintProc::sheets(const QString& typed)
{
    bool ok = false;
    const double value = SharedUtil::Trim(typed).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double n = std::nearbyint(value);  // the default rounding: a half to the even one
    if (n < 1 || n > 32767)
        return std::nullopt;
    return int(n);
}

QString KenanPrintProc::noukaCode(const QString& infoGd0)
{
    const QStringList parts = infoGd0.split(KenanColon);
    return parts.size() >= 3 ? parts.at(2) : QString();
}

KenanPrintProc::Source KenanPrintProc::load(const KenanData& data)
{
    Source s;
    s.data = data;
    DoctorInfoData doctor;
    DoctorInfoFile::load(doctor);
    s.docAd = doctor.DoctorAd;
    s.identity = KenanIdentity::find(SharedState::get().SiteRows, doctor.DoctorName);
    // A member header without its code part, or with an empty one, looks nothing up: an empty
    // code would take the member of a register line whose code is empty or missing.
    const QString code = noukaCode(data.InfoGd[0]);
    if (!code.isEmpty()) {
        const QStringList row = NoukaFileSearch::read().byCode(code);
        s.noukaName = row.value(1);
        s.noukaAddress = row.value(3);
        s.kumiai = row.value(5);
    }
    return s;
}

void KenanPrintProc::sheet(PrintDevice& device, const Source& source)
{
    const PrintPageModel page = uncalibrated();
    KenanWakuProc(device, page, source.data);
    KenanDataProc(device, page, source);
}

void KenanPrintProc::print(PrintDevice& device, const Source& source, int sheetCount)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    for (int i = 0; i < sheetCount; ++i) {
        if (i > 0)
            device.newPage();
        sheet(device, source);
    }
}
