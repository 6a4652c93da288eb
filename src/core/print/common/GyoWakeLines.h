#pragma once

// Private to its folder: a layout cuts a text into lines through MojiMeasureProc (MojiFitProc.h,
// MojiWrap).

#include <QString>
#include <QStringList>

// How a wrapped text's length is counted against its width in characters.
enum class GyoWakeCount {
    Hankaku,     // after turning full-width characters into half-width ones (Hankaku)
    Characters,  // the characters as they stand
};

// A text's length counted as count says.
qsizetype GyoWakeLength(const QString& text, GyoWakeCount count);

// The lines of a long text of chars full-width characters a line: the text whole when its length,
// counted as count says, is at most chars; otherwise cut into lines that run to the first
// character that brings them to 2 x chars bytes of the Japanese code page and end where the
// line-breaking rule lets them (WrapText::byteLines, no empty last line).
QStringList GyoWakeLines(const QString& text, int chars, GyoWakeCount count = GyoWakeCount::Hankaku);
