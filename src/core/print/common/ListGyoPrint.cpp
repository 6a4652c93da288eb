/*
 * Prints the texts of a list row inside a band around its baseline y. Each text goes through
 * MojiFitProc with a fit built from the ListPrintRule: wrapped inside the band, kept whole, or
 * fitted between left and right. meigou picks among these for a text that ends in a number after a
 * colon, and twoLines gives it two baselines within the same band.
 */
#include "core/print/common/ListGyoPrint.h"

namespace {
constexpr int GyoFloor = ListPrintRule::FloorSize;

float emOf(int size)
{
    return float(size) * ListPrintRule::EmPerPoint;
}
// The height the type inks, a little taller than the rule's em.
float inkOf(int size)
{
    return float(size) * 25.4f / 72.0f;
}
// A box of the list rule as the box a fit keeps inside.
MojiBox gyoBox(const ListPrintRule::Box& b)
{
    return {b.left, b.right, b.top, b.bottom};
}
} // namespace

ListGyoPrint::ListGyoPrint(ListPrintRule& rule, int size, MojiFont::Number font, float pitch)
    : rule(rule), size(size), font(font), pitch(pitch)
{
}

ListPrintRule::Box ListGyoPrint::band(float x, float y, float right) const
{
    const float em = emOf(size);
    // The band's height comes to em + 2 x half = pitch - BandGap, so rows one pitch apart keep
    // BandGap between their bands.
    const float half = (pitch - em) / 2 - BandGap / 2;
    return {x - ListPrintRule::Margin, y - em - half, right, y + half};
}

void ListGyoPrint::text(const QString& s, float x, float y, float right)
{
    MojiFitProc(rule.device(), s,
                {.size = float(size), .font = font, .x = x, .y = y, .align = PrintAlign::Left},
                MojiFit::ruledWrappedIn(rule, gyoBox(band(x, y, right)), int(s.size()), 0));
}

bool ListGyoPrint::whole(const QString& s, const QString& name, float x, float y, float right)
{
    return whole(s, name, size, x, y, right);
}

bool ListGyoPrint::whole(const QString& s, const QString& name, int at, float x, float y, float right)
{
    return MojiFitProc(rule.device(), s,
                       {.size = float(at), .font = font, .x = x, .y = y, .align = PrintAlign::Left},
                       MojiFit::ruledWhole(rule, {x - ListPrintRule::Margin, right}).named(name))
        .whole;
}

void ListGyoPrint::fitted(const QString& s, int at, float x, float y, float right)
{
    MojiFitProc(rule.device(), s,
                {.size = float(at), .font = font, .x = x, .y = y, .align = PrintAlign::Left},
                MojiFit::ruledBetween(rule, {x - ListPrintRule::Margin, right}));
}

std::pair<float, float> ListGyoPrint::twoLines(float y) const
{
    const ListPrintRule::Box b = band(0, y, 0);
    const float top = b.top + ListPrintRule::Margin;
    const float height = b.bottom - ListPrintRule::Margin - top;
    const float h = inkOf(GyoFloor);
    // What two lines of ink leave free is shared equally above, between and below them: 8 mm with
    // ink of 2.5 mm gives gaps of 1 mm.
    const float gap = (height - 2 * h) / 3;
    const float first = top + gap + emOf(GyoFloor);
    return {first, first + h + gap};
}

void ListGyoPrint::meigou(const QString& s, float x, float y, float right)
{
    // The last colon divides the text: "A:B:12" gives the name "A:B" and the number "12".
    const qsizetype colon = s.lastIndexOf(QLatin1Char(':'));
    const QString number = colon < 0 ? QString() : s.mid(colon + 1);
    if (number.isEmpty()) {
        text(s, x, y, right);
        return;
    }
    // Measured one point above the floor, so a text that would fit one line only at the floor size
    // goes to two lines.
    const float oneLine = rule.widthMm(s, GyoFloor + 1, MojiFont::face(font));
    if (x + oneLine <= right - ListPrintRule::Margin) {
        fitted(s, size, x, y, right);
        return;
    }
    const auto [nameY, numberY] = twoLines(y);
    // The colon is dropped here, as the line break takes its place.
    fitted(s.left(colon), GyoFloor, x, nameY, right);
    whole(number, QStringLiteral("個体番号"), GyoFloor, x, numberY, right);
}
