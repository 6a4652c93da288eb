#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <initializer_list>

// What a block line holds, by the fields it fills, and whether that may stand at a row of the
// block: an examination's date line (a date, the vital signs, the times, the veterinarian), its
// course line, its treatment lines (four sums joined by "･" in field 10), its picture and findings
// line, and two rows no editor fills; the data lines each by its own fields. Every reader calls an
// examination's line that does not stand at its row damaged (a line moved within its examination,
// or its content written over), and the mend places each line only where it fits, which is
// stricter: so a mended chart reads sound.
class KarteGyoNaiyou
{
public:
    quint16 filled = 0;    // bit f: field f (2 to 15) holds something
    bool dated = false;    // field 2 holds what an examination's date holds (dateEntry)
    bool picture = false;  // field 2 starts as a picture entry does: a number, "-" or ":"
    bool tiryo = false;    // field 10 holds a treatment line's four sums joined by "･"

    // The content of a line's bytes (its tag and number are not looked at).
    static KarteGyoNaiyou of(QByteArrayView line);

    bool empty() const { return filled == 0; }
    bool has(int field) const { return (filled >> field) & 1; }
    bool hasAny(std::initializer_list<int> fields) const;
    // Whether it may stand at row (counted within its part): group 1 the data lines, 2 and on an
    // examination's lines. An empty line stands anywhere.
    bool fits(int group, int row) const;
    // Whether an examination's line read where it stands at row may stay there: as fits by the
    // fields a window shows (2 to 10: what the editor keeps in fields 11 to 15 is shown nowhere),
    // and the course row takes any text (a person may type a date as the course), so that no
    // chart the editor writes reads damaged. The mend moves a line only to a row where it fits.
    bool standsAt(int row) const
    {
        KarteGyoNaiyou shown = *this;
        shown.filled &= quint16(((1u << 11) - 1) & ~3u);
        return row == 1 || shown.fits(2, row);
    }

    // A year, a month and a day joined by ".", as an examination's date is written (any of them
    // empty where the picker left it so, ".." for none picked), or "-" (no date).
    static bool date(QByteArrayView field);
    // What an examination's date may hold: a date, "-", or "dm", the day key the treatment book
    // hands over for rows above its first date, which becomes the examination's date as it is.
    static bool dateEntry(QByteArrayView field) { return date(field) || field == "dm"; }
    // Whether a field starts as a picture entry does: a number, "-" or ":".
    static bool pictureEntry(QByteArrayView field);
    // A treatment line's four sums as the chart editor writes them: numbers joined by "･" (0xA5
    // in the code page), as "40･36･20･0". No findings text reads so.
    static bool sums(QByteArrayView field);
    // Whether an examination's line, whole as the scan reads it, fits its row (within its
    // examination). A line of only its tag, its number and empty fields fits any row, and costs
    // no look at its fields: most of a chart's lines are so.
    static bool sinsatuLineFits(QByteArrayView line, int row)
    {
        // "Sinsatu'", the number (1 or 2 digits) and its "'", then 14 fields each ended by "'".
        const qsizetype number = line.size() > 9 && line[9] == '\'' ? 10 : 11;
        if (line.size() == number + 14 || row == 1)
            return true;
        // A treatment row stands where its field 2 is blank, whatever it holds after: looked at
        // without splitting the line, since a chart's lines that hold something are mostly these.
        if (row >= 2 && row <= 7)
            return field2Blank(line);
        return shownStandsAt(line, row);
    }

private:
    // standsAt(row) of a line of the date row, the findings row or the two unused rows, from the
    // fields a window shows alone (2 to 10).
    static bool shownStandsAt(QByteArrayView line, int row);
    // Whether field 2 of a line (after its tag's and its number's "'") holds only blanks.
    static bool field2Blank(QByteArrayView line)
    {
        qsizetype at = 0;
        for (int separators = 0; at < line.size() && separators < 2; ++at)
            separators += line[at] == '\'' ? 1 : 0;
        while (at < line.size() && line[at] == ' ')
            ++at;
        return at >= line.size() || line[at] == '\'';
    }
};
