/*
 * Measures a text by the chosen count and cuts it only when too long; conversion serves the count
 * alone, and the original text is cut.
 */
#include "core/print/common/GyoWakeLines.h"

#include "core/common/Hankaku.h"
#include "core/print/common/WrapText.h"

qsizetype GyoWakeLength(const QString& text, GyoWakeCount count)
{
    return count == GyoWakeCount::Hankaku ? Hankaku::convert(text).size() : text.size();
}

QStringList GyoWakeLines(const QString& text, int chars, GyoWakeCount count)
{
    if (GyoWakeLength(text, count) <= chars)
        return {text};
    return WrapText::byteLines(text, chars);
}
