#include "core/print/common/WrapText.h"

#include "core/print/common/Kinsoku.h"
#include "core/print/common/LineBytes.h"

namespace {

bool isKuten(QChar c)
{
    return c == QChar(0x3002) || c == QChar(0x3001) || c == QChar(0xFF61) || c == QChar(0xFF64);
}

// The end of the line from start that the bytes fill: up to the character that brings it to full.
qsizetype byteFill(const QString& text, qsizetype start, float full)
{
    qsizetype end = start;
    float bytes = 0;
    while (end < text.size() && bytes < full)
        bytes += LineBytes(QStringView(text).mid(end++, 1));
    return end;
}

// Where a full line that the bytes end before `end` ends: after the run of "。" and "、" that
// follows it, hung at its end, unless a closing mark would then start the next line; otherwise
// where the line-breaking rule lets it.
qsizetype hungEnd(const QString& text, qsizetype start, qsizetype end, float full)
{
    qsizetype hung = end;
    while (hung < text.size() && isKuten(text.at(hung)))
        ++hung;
    if (hung > end && (hung == text.size() || !Kinsoku::isClosing(text.at(hung))))
        return Kinsoku::joinsLetter(text, hung) ? Kinsoku::letterAt(text, hung).second : hung;
    return end < text.size()
               ? Kinsoku::lineEnd(text, start, end, [&text, full](qsizetype from) { return byteFill(text, from, full); })
               : end;
}

} // namespace

QStringList WrapText::lines(const QString& text, int width)
{
    // No line can be filled at a width of 0 or less: the text stays one line.
    if (text.size() <= width || width <= 0)
        return {text};
    const float full = float(2 * width);
    QStringList out;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = byteFill(text, start, full);
        if (end == text.size() && LineBytes(QStringView(text).mid(start)) < full)
            break;
        end = hungEnd(text, start, end, full);
        out.append(text.mid(start, end - start));
        start = end;
    }
    out.append(text.mid(start));
    return out;
}

QStringList WrapText::pieces(const QString& text, int width)
{
    if (text.size() <= width)
        return {text};
    return byteLines(text, width);
}

QStringList WrapText::byteLines(const QString& text, int width)
{
    if (text.isEmpty())
        return {};
    return Kinsoku::lines(text, [&text, width](qsizetype start) { return byteFill(text, start, float(2 * width)); });
}
