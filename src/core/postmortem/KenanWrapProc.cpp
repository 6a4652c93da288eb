/*
 * Cuts a certificate text into lines through the shared measuring routine, with the width counted
 * in characters, not millimetres.
 */
#include "core/postmortem/KenanWrapProc.h"

#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiMeasure.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

QStringList KenanWrapProc::lines(PrintDevice& device, const QString& text, int width)
{
    const MojiMeasure rule = MojiMeasure::lines(width, MojiWrap::Hankaku);
    // Only the lines are taken from the result, so the position stays at zero.
    return MojiMeasureProc(device, text,
                           {.size = 12, .font = MojiFont::Mincho, .x = 0, .y = 0, .align = PrintAlign::Left}, rule).lines;
}
