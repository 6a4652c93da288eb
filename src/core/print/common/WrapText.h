#pragma once

// Private to its folder: a layout cuts a text into lines through MojiMeasureProc (MojiFitProc.h,
// MojiWrap).

#include <QString>
#include <QStringList>

// The wrapped text of the pre-printed certificates: a text cut into lines of 2 x width bytes of
// the Japanese code page, so that a line holds width full-width characters (a half-width
// character counted as wide as its type is, LineBytes).
//
// A text of at most width characters is one line. A longer one is cut greedily: characters are
// added until the line's bytes reach 2 x width (a line may so hold one byte more); when the next
// characters are "。", "、", "｡" or "､" they hang at the end of the line as well (unless another
// closing mark follows them). Otherwise the line ends where the line-breaking rule (Kinsoku) lets
// it: no closing mark starts the next line and no number, code or quantity is split, the
// characters after the break going down. What is left when no more line fills up is the last
// line (possibly empty). No mark is dropped: a text that begins with one prints it. A width of 0
// or less leaves the text one line.
class WrapText
{
public:
    // The lines as they print, the last one possibly empty.
    static QStringList lines(const QString& text, int width);
    // The plain character-count wrap: a text of at most width characters is one line; a longer
    // one is byteLines of it.
    static QStringList pieces(const QString& text, int width);
    // The text cut into pieces that each run to the character that brings them to 2 x width bytes
    // or more (2 x width + 1 when a full-width character follows 2 x width - 1 bytes) and end
    // where the line-breaking rule (Kinsoku) lets them; what is left after the last full piece, if
    // anything, is the last line. No mark hangs, none is dropped, nothing limits the number of
    // lines.
    static QStringList byteLines(const QString& text, int width);
};
