#pragma once

#include "core/common/TourokuCheck.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The text rules of chart records: fields separated by "'", every field followed by "'"; in the
// two header lines "’" counts as "'". Trimming removes ordinary blanks (U+0020) only, so
// full-width blanks stay part of a value.
class KarteText
{
public:
    // Leading and trailing U+0020 removed; nothing else.
    static QString trim(const QString& text);

    // CR LF, lone CR, LF and "'" removed: what no field of a record may hold.
    static QString removeBreaks(const QString& text);

    // A cell as the writer stores it: breaks and "'" removed first, trimmed after.
    static QString clean(const QString& text);

    // A record line: every cell cleaned and followed by "'".
    static QString makeLine(const QStringList& cells);

    // A header line: every value cleaned, "’" removed too (readers split there), each followed
    // by "'".
    static QString makeHeaderLine(const QStringList& values);

    // The parts of a line split at "'", each trimmed, at least count of them: the fields, then
    // what follows the last "'" (empty in a sound line).
    static QStringList fields(const QString& line, int count);

    // The fields of a header line: "’" read as "'", then split, each trimmed.
    static QStringList headerFields(const QString& line);

    // The fields of a header record (padded to maxFields), read by their places: nothing, with the
    // reason, unless its tag is "Main" and it has at least minFields fields. A line of more fields
    // (a value that held "’" or "'" when an older writer stored it) is read as every older reader
    // read it, each field at its place, the values after the extra separators shifted. fieldCount
    // receives the layout to write it back in: the count, at most maxFields.
    static std::optional<QStringList> headerRecord(const QString& line, int minFields, int maxFields,
                                                   const QString& recordName, int* fieldCount, QString* reason);
    // Whether a header line reads as a record of at least minFields fields tagged "Main" ("’" read
    // as "'"), as headerRecord takes it, without splitting it: the reason, as headerRecord gives it,
    // where it does not. A whole-year scan asks it of both header lines of every chart.
    static bool headerLineReads(QStringView line, int minFields, const QString& recordName, QString* reason);
    // The refusal of the first value that a header line cannot hold ("'", or "’", which every
    // reader takes for "'"), named by its caption; values are (caption, value) pairs.
    static TourokuCheck headerCheck(const QList<std::pair<QString, QString>>& values);

    // A header line with every "’" replaced by "'", as the readers split it.
    static QString normaliseHeader(const QString& line);

    // The number of fields of a line: every field is followed by "'", so "a'b'" and "a'b'c" both
    // have two (the "c" is no field).
    static int fieldCount(const QString& line);
    // True when something other than blanks and tabs follows the last "'" of the line: a field not
    // ended, which a writer of the line's fields would drop. Blanks and tabs (as a tool that writes
    // tab-separated text leaves them) are no field: every reader takes the fields before them.
    // (Inline: a whole-year scan asks it of every line.)
    static bool textAfterLastField(QByteArrayView line)
    {
        qsizetype end = line.size();
        while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t'))
            --end;
        return end > 0 && line[end - 1] != '\'';
    }
    // A line of a chart's bytes: where it starts, its length without the line end, its
    // fieldCount() ("'" is never part of a double-byte character of the code page), and whether
    // its bytes decode in the code page (Cp932::decodes()), decided in the same pass.
    struct LineSpan
    {
        qsizetype start;
        qsizetype length;
        int fields;
        bool decodes;
    };


    // Field i of a line's bytes without the blanks around it; empty when the line has fewer fields.
    // A scan looks at one field of many lines so before it decodes any: "'" and the blank are
    // never part of a double-byte character of the code page.
    static QByteArrayView rawField(QByteArrayView line, int i);
    // The first count fields of a line's bytes as rawField() gives them, from one pass over the
    // line; fields the line lacks are empty.
    template <size_t count>
    static std::array<QByteArrayView, count> rawFields(QByteArrayView line)
    {
        std::array<QByteArrayView, count> out{};
        qsizetype from = 0;
        for (size_t i = 0; i < count && from <= line.size(); ++i) {
            qsizetype to = from;
            while (to < line.size() && line[to] != '\'')
                ++to;
            out[i] = trimmedBlanks(line.sliced(from, to - from));
            from = to + 1;
        }
        return out;
    }
    // Bytes without the blanks (0x20) at their ends.
    static QByteArrayView trimmedBlanks(QByteArrayView bytes)
    {
        qsizetype from = 0;
        qsizetype to = bytes.size();
        while (from < to && bytes[from] == ' ')
            ++from;
        while (to > from && bytes[to - 1] == ' ')
            --to;
        return bytes.sliced(from, to - from);
    }

    // A chart's bytes split into lines as TextFile::lineViews splits them, without empty lines
    // and end-of-file bytes (0x1A), in one pass over the bytes (a whole-year scan does this for every chart); returns the number of lines. spans
    // grows as needed and never shrinks, so that its memory serves the next chart: its entries
    // past the count are left from earlier charts.
    static qsizetype splitCounting(QByteArrayView content, std::vector<LineSpan>& spans);

};
