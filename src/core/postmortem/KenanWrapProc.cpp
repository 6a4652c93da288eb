#include "core/postmortem/KenanWrapProc.h"
#include "core/print/common/GyoWakeLines.h"


QStringList KenanWrapProc::lines(const QString& text, int width)
{
    return GyoWakeLines(text, width);
}
