#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class PrintDevice;

// The content of one treatment line printed into its row of a certificate's visit box, in one to
// three lines that share the row: the text cut into lines of a width in bytes of the Japanese
// code page, and printed (font 1 "ＭＳ Ｐ明朝", left-aligned, mode 0) smaller the more lines it
// takes. Each layout gives its own numbers as a Style.
class TiryoMojiProc
{
public:
    struct Style
    {
        int lineBytes = 22;    // a line's width: a character that takes a line past it opens the next
        float size1 = 8.5f;    // one line
        float size1Long = 8;   // one line of more than longBytes bytes
        int longBytes = 16;
        float size2 = 7.7f;    // two lines, at y - up2 and y + down2
        float up2 = 1;
        float down2 = 1;
        float size3 = 7.3f;    // three lines, at y - step3, y and y + step3
        float step3 = 2.3f;
    };

    // One line of the text as it prints: its text, size and y.
    struct Line
    {
        QString text;
        float size = 0;
        float y = 0;
    };

    // The treatment line's text (TiryoLineText: content, ":" standard, "×" quantity unless it is
    // 1); when that takes more than the three lines of lineBytes bytes a row shows and the text
    // without the standard takes fewer lines, that one (the standard is then the part left out,
    // to be named as a cut).
    static QString text(const QString& content, const QString& standard, const QString& quantity, int lineBytes);
    // The text cut into lines: walking its characters (a surrogate pair counts as one), a running
    // count adds each one's bytes (LineBytes: a half-width character as wide as its type); a line runs up to the character that takes the count past
    // lineBytes and ends where the line-breaking rule (Kinsoku) lets it; the count starts again
    // at 0 on the next line, whose first character is not counted. The lines are then mended by
    // their printed width (Kinsoku::printedLines, a line holding PrintedBytes up to lineBytes)
    // unless that takes more lines. An empty text is one empty line.
    static QStringList lines(const QString& text, int lineBytes);
    // The text's lines as print() places them about y: one to three, a text of more lines by its
    // first three.
    static QList<Line> placed(const QString& text, float y, const Style& style);
    // Prints the text's lines at (x, y) by the style, as one wrapped value (PrintWrap); a text of
    // more than three lines prints its first three, as a three-line text, and is named on the
    // device as cut (cutValue).
    static void print(PrintDevice& device, const QString& text, float x, float y, const Style& style);
    // text(), then print(); a line printed without its standard is named on the device as cut.
    static void print(PrintDevice& device, const QString& content, const QString& standard, const QString& quantity,
                      float x, float y, const Style& style);
};
