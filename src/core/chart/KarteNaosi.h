#pragma once

#include "core/chart/KarteData3Record.h"
#include "core/chart/KarteNameRecord.h"
#include "core/common/TextFile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class KarteScan;
class TensuKeisanProc;

// The mend of a chart whose episodes are damaged, wherever the damage lies and however much there
// is: cut short (what a power cut leaves while an older version rewrote the chart in place), a line
// with bytes that do not read, a line lost, split, joined or repeated, a run of lines or a disk
// sector written twice, sectors lost or read as zeros. The chart is written anew with its header
// lines as they are and its episodes in file order. Each line is taken for what it says it is,
// never for where it stands:
//  - a line split in two is the line its halves make; a line that holds two block lines (a line
//    end lost) is the two lines; a farmer or animal line written twice is written once;
//  - an episode starts at a name line; a name line that repeats the one before it byte for byte is
//    that line;
//  - each block line belongs to the part its tag and examination number name ("Name", "Data",
//    "Sinsatu" and 1 to 20) and takes the next free row of it where what it holds fits there (a
//    date line, a treatment line, the findings); a row whose line was lost stays blank, and a line
//    too many is left out, a repeat of a line before it first (it is written once), an empty line
//    next: an empty line is written the same in any row and counts for nothing;
//  - a line whose place the cheapest placements do not agree on is left out and named, as are the
//    lines after a hole (bytes that are no block line) whose episode nothing tells: they are not
//    written into another episode;
//  - an episode whose 224 lines stand whole in a row is kept byte for byte, wherever it stands;
//  - a line saved as UTF-8 (the chart as a whole, or the line alone) is read as UTF-8 and written
//    in the code page, or blank where a character of it has no code there;
//  - a line that does not read is kept with the characters that read, where it keeps its tag and
//    16 fields; a cut line and a missing one are written blank, as a new episode's unused lines
//    are (their tags only);
//  - an episode whose name line does not read, or was lost, is left out whole, its lines named:
//    nothing tells its disease and first examination, by which every window finds an episode;
//  - the totals of a damaged episode are computed anew over the lines it keeps, as the chart
//    editor computes them (TensuKeisanProc), where they differ from those it held.
// KarteFile::mend writes it after it has kept the file's bytes as they were beside it under
// keptName. Where the header lines do not read, the animal page writes them anew in the same
// write (KarteFile::saveHeader).
class KarteNaosi
{
public:
    // A damaged episode as the mend writes it.
    struct Episode
    {
        int place = 0;       // its place among the chart's episodes as read, from 0
        int block = -1;      // its block in the mended chart; -1 when it is left out
        int firstLine = 0;   // the file line (0-based) of its first line read
        std::optional<KarteNameRecord> name;   // its name record, where that line reads
        QList<int> blankRows;   // the rows of its block written blank
        QList<int> partRows;    // rows kept with the characters that read
        QList<int> utf8Rows;    // rows saved as UTF-8, written in the code page
        QList<int> leftLines;   // of an episode left out, the file lines (0-based) that read and hold something
        // Its totals as they were kept and as computed anew, where the mend changes them.
        std::optional<KarteData3Record> totalsRead;
        std::optional<KarteData3Record> totals;

        bool kept() const { return block >= 0; }
    };
    QList<Episode> damaged;     // in file order
    QList<int> unplacedLines;   // file lines (0-based) that read and are not written: no place tells where they stand
    QList<int> unreadLines;     // file lines (0-based) not written that are no block line (cut, joined with part of another)
    int soundEpisodes = 0;      // episodes kept byte for byte
    int headerLineCount = 2;    // the lines before the first episode's: the header lines, or fewer where lost
    bool headerLinesRead = true;

    // The mend of the chart read (the totals computed as this installation's editor computes
    // them); nothing for a sound chart, a missing, unreadable or empty one, and one whose damage
    // lies in its header lines alone.
    static std::optional<KarteNaosi> of(const KarteScan& scan);
    static std::optional<KarteNaosi> of(const KarteScan& scan, const TensuKeisanProc& keisan);

    // The lines of the mended chart, those kept with their bytes and line ends as read.
    const QList<TextLine>& lines() const { return lines_; }

    // "3 番目の病歴（病名「乳房炎」・初診日 7.5.1）", or by its first line where its name line
    // does not read.
    static QString episodeText(const Episode& episode);
    // What the mend does: with each damaged episode (the lines it writes blank, their file lines
    // and the parts of the episode they hold, or that it leaves the episode out), the lines it
    // keeps with the characters that read, the totals, and the lines it does not write.
    QString blankText() const;
    // "壊れていない病歴 2 件はそのまま残ります。": the episodes the mend keeps byte for byte, wherever
    // they stand (also after the damage, where the readers list none of them); empty where none.
    // The question and the history's report (roadText()) count them so.
    QString soundText() const;
    // The road a refusal names: the damaged episodes, the windows that mend the chart and what
    // the mend does, and the episodes it keeps whole (soundText()).
    QString roadText() const;
    // The question a window asks before it mends: the damage, the episodes, what goes blank, the
    // backup drive's copy that may hold what the damage took and how to take it back instead, the
    // copy kept; then ending (the window's question, "直しますか？" where it has none of its own).
    QString question(const QString& damage, const QString& localPath, const QString& ending = QString()) const;
    // The part of such a question that tells the copy kept beside the chart and the backup
    // drive's copy that may hold what the damage took.
    static QString keptText(const QString& localPath);
    // What a window says once the chart is mended, naming the copy kept.
    QString mendedText(const QString& fileName, const QString& kept) const;

    // The name of the copy of a chart's bytes kept beside it before a mend:
    // "<chart>.nolvari-kept-<yyyyMMdd-HHmmss>". No person names a file so; no reader of charts
    // takes it for one (it does not end in ".sxd"), and no clean-up of leftovers removes it.
    static QString keptName(const QString& fileName, const QDateTime& at);
    // The chart whose copy a file of that name is ("H7_…_0.sxd" of "H7_…_0.sxd.nolvari-kept-
    // 20250601-120000"); empty for any other name.
    static QString keptOf(const QString& name);

private:
    static QString keptPart() { return QStringLiteral(".nolvari-kept-"); }
    static QString keptTimeForm() { return QStringLiteral("yyyyMMdd-HHmmss"); }

    QList<TextLine> lines_;

    QString episodesText() const;
    QString subjectText(const Episode& episode) const;
    QString totalsText() const;
    QString unplacedText() const;
};
