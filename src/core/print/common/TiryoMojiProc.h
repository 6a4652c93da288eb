#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/MojiFit.h"

#include <QList>
#include <QString>
#include <QStringList>

class PrintDevice;

// The content of one treatment line printed into its row of a certificate's visit box, in one to
// three lines that share the row: the text cut into lines of a width in bytes of the Japanese
// code page, and printed ("ＭＳ Ｐ明朝", left-aligned) smaller the more lines it
// takes. Each layout gives its own numbers as a MojiTiryo.
class TiryoMojiProc
{
public:
    // One line of the text as it prints: its text, size and y.
    struct Line
    {
        QString text;
        float size = 0;
        float y = 0;
    };

    // The text cut into lines: walking its characters (a surrogate pair counts as one), a running
    // count adds each one's bytes (LineBytes: a half-width character as wide as its type); a line runs up to the character that takes the count past
    // lineBytes and ends where the line-breaking rule (Kinsoku) lets it; the count starts again
    // at 0 on the next line, whose first character is not counted. The lines are then mended by
    // their printed width (Kinsoku::printedLines, a line holding PrintedBytes up to lineBytes)
    // unless that takes more lines. An empty text is one empty line.
    static QStringList lines(const QString& text, int lineBytes);
    // The text's lines as print() places them about y: one to three, a text of more lines by its
    // first three.
    static QList<Line> placed(const QString& text, float y, const MojiTiryo& style);
    // Prints the text's lines at (x, y) by the style, as one wrapped value (PrintWrap); a text of
    // more than three lines prints its first three, as a three-line text, and is named on the
    // device as cut (cutValue).
    static void print(PrintDevice& device, const QString& text, float x, float y, const MojiTiryo& style);
    // TiryoLineText with lineBytes, then print(); a line printed without its standard is named on the device as cut.
    static void print(PrintDevice& device, const QString& content, const QString& standard, const QString& quantity,
                      float x, float y, const MojiTiryo& style);
};
