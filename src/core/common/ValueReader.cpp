/*
 * Splits comma-separated lines into values and reads numbers from the start of texts. A file goes
 * from readFile through values to lineValues, and its lines end up in one flat list in which line
 * boundaries are lost, so callers find a value by its index over the whole file. The number
 * readers build on one another, from leadingNumberUnlimited to leadingNumber to leadingInt, and
 * give 0 where a text holds no number they can return.
 */
#include "core/common/ValueReader.h"

#include "core/common/TextFile.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

// Blanks around an unquoted value are dropped, and a quoted value keeps its commas and blanks. The
// line ' "a,b" x, c ,' gives "a,b", "c" and an empty value; an empty line gives one empty value.
QStringList ValueReader::lineValues(const QString& line)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
            ++i;
        QString value;
        if (i < n && line.at(i) == QLatin1Char('"')) {
            const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
            // Without a closing quote the value takes the rest of the line, commas included.
            value = close < 0 ? line.mid(i + 1) : line.mid(i + 1, close - i - 1);
            i = close < 0 ? n : close + 1;
            // Text between the closing quote and the next comma is skipped.
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            i = comma < 0 ? n : comma;
        } else {
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            const qsizetype end = comma < 0 ? n : comma;
            value = line.mid(i, end - i);
            while (!value.isEmpty() && (value.back() == QLatin1Char(' ') || value.back() == QLatin1Char('\t')))
                value.chop(1);
            i = end;
        }
        out.append(value);
        // A trailing comma is still ahead of i here, so the loop runs once more and adds the empty
        // value after it.
        if (i >= n)
            break;
        ++i; // past the comma
    }
    return out;
}

QStringList ValueReader::values(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        out += lineValues(line);
    return out;
}

QStringList ValueReader::readFile(const QString& localPath, QString* errorText)
{
    const TextFile file = TextFile::read(localPath);
    if (!file.ok()) {
        if (errorText)
            *errorText = file.errorText;
        return {};
    }
    return values(file.texts());
}

QString ValueReader::at(const QStringList& values, qsizetype index)
{
    return index >= 0 && index < values.size() ? values.at(index) : QString();
}

double ValueReader::leadingNumberUnlimited(const QString& text)
{
    // An empty text, most cells of an episode, holds no number: no match is asked for.
    if (text.isEmpty())
        return 0.0;
    // Group 1 is the whole number and group 4 its exponent, which the range handling below relies
    // on. What follows the number is ignored: "12.5mg" gives 12.5.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return 0.0;
    // Beyond the range of a double the conversion fails: a negative exponent then means a number
    // too small to tell from 0, any other one a number too large to hold.
    bool ok = false;
    const double value = m.captured(1).toDouble(&ok);
    if (ok)
        return value;
    if (m.captured(4).mid(1).startsWith(QLatin1Char('-')))
        return 0.0;
    return m.captured(1).startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
}

double ValueReader::leadingNumber(const QString& text)
{
    const double value = leadingNumberUnlimited(text);
    // An infinity from an oversized number, or a magnitude of NumberLimit or more, becomes 0.
    return std::isfinite(value) && std::fabs(value) < NumberLimit ? value : 0.0;
}

int ValueReader::leadingInt(const QString& text)
{
    const double value = std::trunc(leadingNumber(text));
    // The range is tested before the cast, since converting a double that does not fit in an int
    // is undefined. Fractions are cut toward zero: "-2.9" gives -2.
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? int(value) : 0;
}

QString ValueReader::quoteIfNeeded(const QString& value)
{
    const bool needs = value.contains(QLatin1Char(',')) || value.startsWith(QLatin1Char('"'))
        || value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '));
    // A value holding a quote is returned as it is, since lineValues ends a quoted value at the
    // next quote and knows no escape. The value a,b is put in quotes and reads back as one value.
    if (!needs || value.contains(QLatin1Char('"')))
        return value;
    return QLatin1Char('"') + value + QLatin1Char('"');
}
