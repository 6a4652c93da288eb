#include "core/tallies/CheckPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

#include <algorithm>

namespace {

constexpr int LinesPerPage = 45;
constexpr float CheckSize = 10;
constexpr float CheckPitch = 5;
// The member's column: from its x to a field's gap before the ear tag's.
constexpr float MemberX = 29.5f;
// Where every text ends at the latest: the sheet's right edge less a margin.
constexpr float CheckRight = 200;
constexpr float MemberRight = 69.5f - 1.0f;
// The smallest type a member's name keeps on one line before it wraps onto the row's next line.
constexpr float MemberOneLineSize = 8;
// How far the type of a line reaches below its y (MojiPrintProc puts its top size / 6 mm above y).
constexpr float CheckBelow = -CheckSize / 6 + CheckSize * 25.4f / 72;

// The line counter of the list: a new page starts when a text falls on line 45, so that a list
// ending with a full page leaves no blank sheet.
class Lines
{
public:
    explicit Lines(PrintDevice& device) : dev(device) {}

    void print(const QString& text, float x)
    {
        if (n == LinesPerPage) {
            dev.newPage();
            n = 0;
        }
        MojiFitProc(dev, text,
                    {.size = CheckSize, .font = MojiFont::Mincho, .x = x, .y = y0(), .align = PrintAlign::Left},
                    MojiFit::line(CheckRight - x));
    }
    // The member's name in its column: on the line while it fits there at a legible size,
    // otherwise wrapped onto the row's next line when the row has one on this page; smaller type
    // down to the floor, and what is still left over is cut and named.
    void member(const QString& text, int rowLines)
    {
        if (n == LinesPerPage) {
            dev.newPage();
            n = 0;
        }
        const float y = y0();
        const float width = MemberRight - MemberX;
        const int held = std::min({rowLines, 2, LinesPerPage - n});
        const MojiMeasure measure = MojiMeasure::line(width);
        if (held == 1
            || MojiMeasureProc(dev, text,
                               {.size = CheckSize, .font = MojiFont::Mincho, .x = MemberX, .y = y, .align = PrintAlign::Left},
                               measure).size >= MemberOneLineSize)
            MojiFitProc(dev, text,
                        {.size = CheckSize, .font = MojiFont::Mincho, .x = MemberX, .y = y, .align = PrintAlign::Left},
                        MojiFit::line(width));
        else
            MojiFitProc(dev, text,
                        {.size = CheckSize, .font = MojiFont::Mincho, .x = MemberX, .y = y, .align = PrintAlign::Left},
                        MojiFit::charLines({MemberX, MemberRight, 0, y + CheckPitch * float(held - 1) + CheckBelow},
                                           int(text.size()), CheckPitch));
    }
    void advance() { ++n; }

private:
    float y0() const { return 28.5f + CheckPitch * float(n); }
    PrintDevice& dev;
    int n = 0;
};

} // namespace

bool CheckPrintProc(PrintDevice& device, const QList<QStringList>& table, QString* errorText)
{
    device.setPaper(PrintDevice::Paper::A4, PrintDevice::Orientation::Portrait);
    Lines lines(device);
    for (int r = 1; r < table.size(); ++r) {
        const QStringList& row = table.at(r);
        if (row.value(0).isEmpty())
            continue;
        lines.print(row.value(0), 19.5f);
        const int further = int(std::count_if(row.begin() + std::min<qsizetype>(3, row.size()), row.end(),
                                              [](const QString& cell) { return !cell.isEmpty(); }));
        lines.member(row.value(1), 1 + further);
        lines.print(row.value(2), 69.5f);
        for (int c = 3; c < row.size(); ++c) {
            if (row.at(c).isEmpty())
                continue;
            lines.advance();
            lines.print(row.at(c), 69.5f);
        }
        lines.advance();
    }
    return device.endDoc(errorText);
}
