#include "core/postmortem/KenanWrapProc.h"

#include "core/print/common/MojiFit.h"
#include "core/print/common/PrintAlign.h"

QStringList KenanWrapProc::lines(PrintDevice& device, const QString& text, int width)
{
    const MojiFit rule = MojiFit::measureLines(width, MojiWrap::Hankaku);
    return MojiFitProc(device, text, 12, 1, 0, 0, PrintAlign::Left, rule).lines;
}
