#pragma once

#include <QString>
#include <QStringList>

class MojiSlot;

// The lines of the Tottori certificate's wrapped texts (disease names, the history report and the
// cause, the course text, the treatment lines), in Mincho from their left edge: kept within the
// length of their width in full-width characters and apart from the next line.
class TottoriGyoProc
{
public:
    // How the lines of a wrapped text keep apart: as set, in type below the pitch (MojiSlot::lines),
    // or every line's glyphs ending no lower than a kanji's (sizeAboveKanjiFoot), all lines in the
    // size the lowest-reaching one needs.
    enum class Apart { AsSet, Type, Glyphs };

    // The length of a line of width full-width characters at size, in millimetres.
    static float lineMm(int width, float size);

    // The size, from size down to MojiFitMinSize in tenths of a point, at which a line's glyphs end
    // no lower than the face's kanji at size and pitch allow: the lines of the certificate's texts
    // are set a little more than a kanji apart (treatment lines 2.9 mm at 8.8 points, where a line
    // of kanji over one of voiced kana leaves 0.1 mm), and a Latin letter's descender or a
    // half-width bracket reached into the next line ("gy" over "初診料"). A glyph may end below "国"
    // as far as the pitch is longer than at 8.8 points 2.8 mm, or as the face's kanji do (0.05 mm
    // at 8.8 points); a line of kanji and kana keeps its size.
    static float sizeAboveKanjiFoot(const QString& line, float size, float pitch);

    // The size of the lines of one value at pitch, from size down to MojiFitMinSize in tenths of a
    // point, at which each line's glyphs end no lower than sizeAboveKanjiFoot allows and no lower
    // than the top of the glyphs of the line below it (meeting them by less than a tenth of a
    // millimetre; MojiInkApartSize): the value's next line, and after its last line below, the
    // first line of the value under it in belowSize ("ぼ" and "℃" reach higher than a kanji, and
    // "｡qs" ran into them).
    static float sizeApart(const QStringList& lines, float size, float pitch, const QString& below = {},
                           float belowSize = 0);

    // How many pitches lower than upper in size lower in lowerSize stands clear of it: 1, or 2
    // where their glyphs would meet even so (in the smallest type).
    static int pitchesApart(const QString& upper, float size, const QString& lower, float lowerSize, float pitch);
    // How far below upper lower stands clear of it: the pitch, or where their glyphs would meet
    // even so, as much lower as they need (up to a second pitch).
    static float offsetApart(const QString& upper, float size, const QString& lower, float lowerSize, float pitch);

    // A wrapped text (MojiWrap::Hanging) of the given width laid into a slot at its scale, its lines kept
    // within the length of width full-width characters (MojiMeasureProc: a run of wide letters
    // without a break point went on across the next column): the lines at y0, y0 + pitch, ...; the
    // number of lines it took, as WrapPrintProc counts them, kept apart as apart says. With
    // Glyphs, also from below, the first line of the value under its last line, and a line that
    // meets the one above it in the smallest type stands as much lower as they need (offsetApart)
    // and the value takes a pitch more (pitchesApart); the number then counts the pitches down to
    // where the value below may start, which stands no nearer the last line than the line above
    // it (a last line nearer the next value than its own line reads as the next one's).
    static int wrapInto(MojiSlot& slot, const QString& text, float size, float x, float y0, int width, float pitch,
                        Apart apart = Apart::AsSet, const QString& below = {});
    // The lines wrapInto lays text into.
    static QStringList wrapped(MojiSlot& slot, const QString& text, float size, int width);
};
