#include "core/tallies/SyukeiListPrintProc.h"

#include "core/common/MojiPrintShift.h"
#include "core/common/PrintDevice.h"
#include "core/print/common/ListPrintRule.h"
#include "core/tallies/PageLineProc.h"
#include "core/tallies/SyukeiList.h"

#include <iterator>

namespace {
// The x of list columns 0 to 15, millimetres.
const float columnX[] = {10, 16, 36, 61, 76, 91, 124, 142, 182, 197, 209, 221, 233, 239, 249, 263};
using MojiFont::Mincho;
// Where the last column's text must end: the landscape sheet's right edge less a margin.
constexpr float ListLastRight = 287;
constexpr int ListSize = 9;
// An animal's name above its individual number in the height of one list line: the type, and
// where the two lines sit from the line's y (the bottom of the list's type).
constexpr int MeigouTwoSize = 6;
constexpr float MeigouNameDy = -1.25f;
constexpr float MeigouNumberDy = 1.1f;

// The animal's name and individual number ("名号:1384620957"): on the line while the whole text
// fits its column; otherwise the name above and the number below it, the name fitted and the
// number printed whole or left out and named, never cut.
void printMeigou(ListPrintRule& rule, const QString& text, float x, float y, float left, float right)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    const QString number = colon < 0 ? QString() : text.mid(colon + 1);
    const float width = rule.widthMm(text, ListPrintRule::FloorSize, ListPrintRule::fontName(Mincho));
    if (number.isEmpty() || x + width <= right - ListPrintRule::Margin) {
        rule.fitted(text, ListSize, Mincho, ListPrintRule::Start, x, y, left, right);
        return;
    }
    rule.fitted(text.left(colon), MeigouTwoSize, Mincho, ListPrintRule::Start, x, y + MeigouNameDy, left, right);
    rule.fittedWhole(number, QStringLiteral("個体番号"), MeigouTwoSize, Mincho, ListPrintRule::Start, x,
                     y + MeigouNumberDy, left, right);
}
} // namespace

void SyukeiListPrintProc::print(PrintDevice& device, const QList<QStringList>& rows)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Landscape);
    ListPrintRule rule(device, ListPrintRule::TextY::Bottom);
    PageLineProc(device, rows.size(), LinesPerPage, [&](qsizetype k, float y) {
        const int n = int(std::size(columnX));
        // Each column's text keeps a field's gap short of the next column's start: the list has
        // no rules between its columns.
        for (int c = 0; c < n; ++c) {
            const QString text = rows.at(k).value(c);
            const float left = columnX[c] - 1;
            const float right = c + 1 < n ? columnX[c + 1] - ListPrintRule::FieldGap : ListLastRight;
            if (c == SyukeiList::Meigou)
                printMeigou(rule, text, columnX[c], y, left, right);
            else if (c == SyukeiList::Code || c == SyukeiList::Mimi)
                rule.fittedWhole(text, c == SyukeiList::Code ? QStringLiteral("農家番号") : QStringLiteral("耳標番号"),
                                 ListSize, Mincho, ListPrintRule::Start, columnX[c], y, left, right);
            else
                rule.fitted(text, ListSize, Mincho, ListPrintRule::Start, columnX[c], y, left, right);
        }
    });
}
