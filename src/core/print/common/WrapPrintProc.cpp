/*
 * Cuts a text into lines with WrapText and prints them one pitch apart from y0 down, returning how
 * many lines the cut gave, so a caller can work out where the next item goes.
 */
#include "core/print/common/WrapPrintProc.h"

#include "core/common/PrintDevice.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/PrintWrap.h"
#include "core/print/common/WrapText.h"

namespace {

// Line i at (x, y0 + i x pitch); the number of lines.
int printLines(PrintDevice& device, const QStringList& lines, float size, MojiFont::Number fontNumber, PrintAlign align, float x, float y0,
               float pitch)
{
    // Stays in scope until the return, so that the loop's prints all fall within it.
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < lines.size(); ++i)
        MojiPrintProc(device, lines.at(i), size, fontNumber, x, y0 + float(i) * pitch, align);
    return int(lines.size());
}

} // namespace

int WrapPrintProc(PrintDevice& device, const QString& text, float size, MojiFont::Number fontNumber, PrintAlign align, float x,
                  float y0, int width, float pitch)
{
    return printLines(device, WrapText::lines(text, width), size, fontNumber, align, x, y0, pitch);
}
