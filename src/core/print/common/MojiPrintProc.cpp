#include "core/print/common/MojiPrintProc.h"

#include "core/common/FontSetup.h"
#include "core/common/Ken.h"
#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintPageModel.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <algorithm>
#include <cmath>

namespace {

// A glyph is drawn as strokes: a chain of points joined by straight lines, or, for a single
// point, a full circle of radius 50 twips around it. Points are whole twips from the anchor.
using Stroke = QList<QPoint>;
using Glyph = QList<Stroke>;

// The digits of the machine-read form (宮崎県): points on a grid of 16.2 twips, rounded.
const QList<Glyph>& ocrGlyphs()
{
    static const QList<Glyph> glyphs = {
        {{{65, 16}, {97, 16}, {129, 32}, {145, 64}, {145, 161}, {129, 193}, {97, 209}, {65, 209},
          {33, 193}, {17, 161}, {17, 64}, {33, 32}, {65, 16}}},
        {{{81, 16}, {81, 210}}},
        {{{16, 49}, {32, 33}, {64, 17}, {96, 17}, {128, 33}, {144, 49}, {144, 65}, {128, 97},
          {15, 210}, {145, 210}}},
        {{{16, 49}, {32, 33}, {64, 17}, {96, 17}, {128, 33}, {144, 49}, {144, 81}, {112, 113},
          {144, 145}, {144, 177}, {128, 193}, {96, 209}, {64, 209}, {32, 193}, {16, 177}},
         {{49, 113}, {114, 113}}},
        {{{16, 16}, {16, 162}, {129, 162}}, {{81, 16}, {81, 210}}},
        {{{16, 16}, {16, 129}, {65, 113}, {97, 113}, {129, 129}, {145, 145}, {145, 177}, {129, 193},
          {97, 209}, {65, 209}, {16, 193}},
         {{16, 32}, {146, 32}}},
        {{{81, 16}, {49, 65}, {17, 130}, {17, 179}, {33, 195}, {65, 211}, {97, 211}, {129, 195},
          {145, 179}, {145, 147}, {129, 131}, {97, 115}, {65, 115}, {16, 139}}},
        {{{16, 49}, {16, 17}, {146, 17}, {114, 66}, {98, 98}, {82, 147}, {82, 196}}},
        {{{32, 16}, {113, 16}, {129, 32}, {97, 81}, {48, 113}, {16, 145}, {16, 177}, {32, 193},
          {64, 209}, {96, 209}, {128, 193}, {144, 177}, {144, 145}, {112, 113}, {47, 81}, {15, 49},
          {15, 33}, {31, 17}}},
        {{{146, 49}, {114, 81}, {65, 97}, {33, 97}, {17, 81}, {17, 49}, {49, 17}, {114, 17},
          {146, 33}, {146, 65}, {97, 211}}},
    };
    return glyphs;
}

// The drawn digits 4, 6 and 9 of the other prefectures' forms (line width 10).
const Glyph* strokeGlyph(const QString& text)
{
    static const Glyph four = {{{50, 50}, {-15, 175}, {120, 175}}, {{65, 120}, {65, 230}}};
    static const Glyph six = {{{70, 50}, {32, 85}, {5, 130}}, {{50, 175}}};
    static const Glyph nine = {{{50, 100}}, {{95, 140}, {80, 185}, {30, 230}}};
    if (text == QLatin1String("4"))
        return &four;
    if (text == QLatin1String("6"))
        return &six;
    if (text == QLatin1String("9"))
        return &nine;
    return nullptr;
}

void drawGlyph(PrintDevice& device, QPoint at, const Glyph& glyph)
{
    for (const Stroke& stroke : glyph) {
        if (stroke.size() == 1) {
            device.drawCircle(at.x() + stroke.first().x(), at.y() + stroke.first().y(), 50);
            continue;
        }
        for (qsizetype i = 1; i < stroke.size(); ++i) {
            const QPoint a = at + stroke.at(i - 1);
            const QPoint b = at + stroke.at(i);
            device.drawLine(a.x(), a.y(), b.x(), b.y());
        }
    }
}

// A treatment line priced outside the tables is marked by this word, which no form prints.
bool unprintedWord(const QString& text)
{
    return text == QStringLiteral("点数外入力");
}

// Blanks (U+0020) trimmed from both ends, then every CR LF pair removed.
QString cleaned(const QString& text)
{
    return SharedUtil::Trim(text).remove(QStringLiteral("\r\n"));
}

double circleRadiusMm(ChoiceCircle circle, Ken ken)
{
    switch (circle) {
    case ChoiceCircle::Small: return 2.0;
    case ChoiceCircle::Large: return ken == Ken::Mie || ken == Ken::Tottori ? 3.0 : 5.0;
    case ChoiceCircle::Fine: return 1.4;
    }
    return 2.0;
}

// How far the anchor of a text moves left (x) and up (y) from the point, in millimetres: half a
// line up, and left by the text's width in its face at its size for a right-aligned text (it ends
// at the point, where the form's column ends), half of it for a centred one, a twelfth of the size
// for a shifted text or a digit box.
QPointF alignShift(const QString& text, double size, MojiFont::Number font, PrintAlign align)
{
    const double dy = size / 3 * 0.5;
    const auto width = [&] {
        return PrintDevice::twipsToMm(FontSetup::textWidthTwips(MojiFont::face(font), size, false, false, text));
    };
    switch (align) {
    case PrintAlign::DigitBox:
    case PrintAlign::LeftShifted: return {dy * 0.5, dy};
    case PrintAlign::Left: return {0, dy};
    case PrintAlign::Right: return {width(), dy};
    case PrintAlign::Centre: return {width() / 2, dy};
    case PrintAlign::Spread:
    case PrintAlign::RightBytes: return {};
    }
    return {};
}

// The anchor in twips of a point moved back by shift, the calibration applied unless calibrated is
// false or the 三重県 A4 form is chosen.
std::optional<QPoint> anchorTwips(const PrintPageModel& page, float x, float y, QPointF shift, bool calibrated)
{
    const double k = page.k();
    std::optional<int> xt, yt;
    if (!calibrated || page.mieA4Chosen()) {
        xt = PrintPageModel::floorTwips(k * x - k * shift.x());
        yt = PrintPageModel::floorTwips(k * y - k * shift.y());
    } else {
        xt = PrintPageModel::floorTwips(k * x + k * page.PrintHosei.YokoHosei - k * shift.x());
        const std::optional<int> unstretched =
            PrintPageModel::floorTwips(k * y + k * page.PrintHosei.TateHosei - k * shift.y());
        if (unstretched)
            yt = PrintPageModel::nearestTwips(*unstretched * page.nobi());
    }
    if (!xt || !yt)
        return std::nullopt;
    return QPoint(*xt, *yt);
}

bool printTextItem(PrintDevice& device, const PrintPageModel& page, const QString& text, float size,
                   MojiFont::Number font, PrintAlign align, QPoint at)
{
    device.setFontBold(false);
    device.setFontItalic(false);
    device.setFontSize(size);
    device.setFontName(MojiFont::face(font));
    if (align == PrintAlign::DigitBox && page.ken == Ken::Miyazaki) {
        // The machine-read form takes a digit glyph only; the text itself is never printed.
        if (page.OcrWidth < 1)
            return false;
        device.setLineWidth(page.OcrWidth);
        const double value = ValueReader::leadingNumber(text);
        if (value >= 0 && value <= 9 && value == std::floor(value))
            drawGlyph(device, at, ocrGlyphs().at(int(value)));
        return true;
    }
    if (align == PrintAlign::DigitBox) {
        if (const Glyph* glyph = strokeGlyph(text)) {
            device.setLineWidth(10);
            drawGlyph(device, at, *glyph);
            return true;
        }
    }
    device.setCurrentX(at.x());
    device.setCurrentY(at.y());
    device.printText(text);
    return true;
}

// The cleaned text at the point, with the page values given.
bool printItem(PrintDevice& device, const PrintPageModel& page, const QString& text, float size,
               MojiFont::Number font, float x, float y, PrintAlign align)
{
    const std::optional<QPoint> at = anchorTwips(page, x, y, alignShift(text, size, font, align), true);
    if (!at) {
        // Something to print that cannot be placed fails the print at its end.
        if (!text.isEmpty())
            device.unplaced(text);
        return false;
    }
    if (!text.isEmpty() && !printTextItem(device, page, text, size, font, align, *at))
        return false;
    device.setLineWidth(1);
    return true;
}

} // namespace

MojiPrintResult MojiPrintProc(PrintDevice& device, const PrintPageModel& page, const QString& text, float size,
                              MojiFont::Number font, float x, float y, PrintAlign align)
{
    if (unprintedWord(text))
        return {true, text};
    const QString shown = cleaned(text);
    return {printItem(device, page, shown, size, font, x, y, align), shown};
}

MojiPrintResult MojiPrintProc(PrintDevice& device, const QString& text, float size, MojiFont::Number font, float x,
                              float y, PrintAlign align)
{
    if (unprintedWord(text))
        return {true, text};
    return MojiPrintProc(device, PrintPageModel::of(device), text, size, font, x, y, align);
}

bool MojiCircleProc(PrintDevice& device, float x, float y, ChoiceCircle circle)
{
    const PrintPageModel page = PrintPageModel::of(device);
    const std::optional<QPoint> at = anchorTwips(page, x, y, {}, circle != ChoiceCircle::Fine);
    if (!at) {
        device.unplaced(QStringLiteral("○"));
        return false;
    }
    device.setLineStyle(PrintDevice::Solid);
    device.setLineWidth(page.ken == Ken::Mie ? 5 : 3);
    device.drawCircle(at->x(), at->y(), circleRadiusMm(circle, page.ken) * page.k());
    device.setLineWidth(1);
    return true;
}

double MojiPrintShiftMm(const QString& text, float size, MojiFont::Number fontNumber, PrintAlign align)
{
    return alignShift(text, size, fontNumber, align).x();
}

QRectF MojiPrintInkMm(const QString& text, float size, MojiFont::Number fontNumber)
{
    // The device puts the baseline one ascent below the anchor, which stands above the point by
    // the alignment's shift.
    const QString face = MojiFont::face(fontNumber);
    const QRectF ink = FontSetup::inkTwips(face, size, false, false, text);
    const double baseline = PrintDevice::twipsToMm(FontSetup::ascentTwips(face, size, false, false))
                            - alignShift(text, size, fontNumber, PrintAlign::Left).y();
    return {PrintDevice::twipsToMm(ink.left()), baseline + PrintDevice::twipsToMm(ink.top()),
            PrintDevice::twipsToMm(ink.width()), PrintDevice::twipsToMm(ink.height())};
}

bool MojiInkApart(const QString& upper, float size, const QString& lower, float lowerSize, MojiFont::Number fontNumber,
                  float pitch, float gap)
{
    if (upper.trimmed().isEmpty() || lower.trimmed().isEmpty())
        return true;
    return MojiPrintInkMm(upper, size, fontNumber).bottom() + gap
           <= pitch + MojiPrintInkMm(lower, lowerSize, fontNumber).top();
}

float MojiInkApartSize(const QStringList& lines, MojiFont::Number fontNumber, float size, float pitch, float gap, float floor,
                       const QString& below, float belowSize)
{
    const auto apart = [&](float s) {
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (!MojiInkApart(lines.at(i), s, lines.at(i + 1), s, fontNumber, pitch, gap))
                return false;
        }
        return lines.isEmpty() || MojiInkApart(lines.last(), s, below, belowSize, fontNumber, pitch, gap);
    };
    float fitted = size;
    while (fitted > floor && !apart(fitted))
        fitted = std::max(floor, float(std::lround(fitted * 10) - 1) / 10);
    return fitted;
}
