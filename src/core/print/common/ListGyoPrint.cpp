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
} // namespace

ListGyoPrint::ListGyoPrint(ListPrintRule& rule, int size, int font, float pitch)
    : rule(rule), size(size), font(font), pitch(pitch)
{
}

ListPrintRule::Box ListGyoPrint::band(float x, float y, float right) const
{
    const float em = emOf(size);
    const float half = (pitch - em) / 2 - BandGap / 2;
    return {x - ListPrintRule::Margin, y - em - half, right, y + half};
}

void ListGyoPrint::text(const QString& s, float x, float y, float right)
{
    rule.wrappedIn(s, size, font, ListPrintRule::Start, x, int(s.size()), y, 0, band(x, y, right));
}

bool ListGyoPrint::whole(const QString& s, const QString& name, float x, float y, float right)
{
    return rule.fittedWhole(s, name, size, font, ListPrintRule::Start, x, y, x - ListPrintRule::Margin, right);
}

std::pair<float, float> ListGyoPrint::twoLines(float y) const
{
    const ListPrintRule::Box b = band(0, y, 0);
    const float top = b.top + ListPrintRule::Margin;
    const float height = b.bottom - ListPrintRule::Margin - top;
    const float h = inkOf(GyoFloor);
    const float gap = (height - 2 * h) / 3;
    const float first = top + gap + emOf(GyoFloor);
    return {first, first + h + gap};
}

void ListGyoPrint::meigou(const QString& s, float x, float y, float right)
{
    const qsizetype colon = s.lastIndexOf(QLatin1Char(':'));
    const QString number = colon < 0 ? QString() : s.mid(colon + 1);
    if (number.isEmpty()) {
        text(s, x, y, right);
        return;
    }
    const float oneLine = rule.widthMm(s, GyoFloor + 1, ListPrintRule::fontName(font));
    if (x + oneLine <= right - ListPrintRule::Margin) {
        rule.fitted(s, size, font, ListPrintRule::Start, x, y, x - ListPrintRule::Margin, right);
        return;
    }
    const auto [nameY, numberY] = twoLines(y);
    rule.fitted(s.left(colon), GyoFloor, font, ListPrintRule::Start, x, nameY, x - ListPrintRule::Margin, right);
    rule.fittedWhole(number, QStringLiteral("個体番号"), GyoFloor, font, ListPrintRule::Start, x, numberY,
                     x - ListPrintRule::Margin, right);
}
