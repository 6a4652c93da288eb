#pragma once

#include "core/chart/KarteNameRecord.h"
#include "core/common/TextFile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class KarteScan;

// The mend of a chart cut short inside its last episode (what a power cut leaves while an older
// version rewrote the chart in place), or damaged otherwise in that episode alone: the chart is
// written anew with its header lines and its sound episodes as they are and, of the damaged
// episode, every line that reads whole at its place; its cut line and its missing lines are
// written as an episode's unused lines are (their tags only). An episode whose name line does not
// read is left out whole: nothing tells its disease and first examination, by which every window
// finds an episode. KarteFile::mend writes it, after it has kept the file's bytes as they were
// beside it under keptName.
class KarteNaosi
{
public:
    int block = -1;                        // the damaged episode among the chart's episodes
    std::optional<KarteNameRecord> name;   // its name record, where that line reads whole
    QList<int> blankRows;                  // the rows of its block written blank

    // The mend of the chart read; nothing for a sound chart and for damage this mend does not
    // take (header lines that do not read, damage before the last episode or lines after it).
    static std::optional<KarteNaosi> of(const KarteScan& scan);

    int firstLine() const;
    bool keepsEpisode() const { return name.has_value(); }
    // The lines of the mended chart, the lines kept with their bytes and line ends as read.
    QList<TextLine> lines(const KarteScan& scan) const;

    // "3 番目の病歴（病名「乳房炎」・初診日 7.5.1）", or by its first line where its name line
    // does not read.
    QString episodeText() const;
    // What the mend does with the damaged episode: the lines it writes blank (their file lines
    // and the parts of the episode they hold), or that it leaves the episode out.
    QString blankText() const;
    // The road a refusal names: the damaged episode, the windows that mend the chart and what
    // the mend does.
    QString roadText() const;
    // The question a window asks before it mends: the damage, the episode, what goes blank, the
    // copy kept; then ending (the window's question, "直しますか？" where it has none of its own).
    QString question(const QString& damage, const QString& fileName, int soundEpisodes,
                     const QString& ending = QString()) const;
    // What a window says once the chart is mended, naming the copy kept.
    QString mendedText(const QString& fileName, const QString& kept) const;

    // The name of the copy of a chart's bytes kept beside it before a mend:
    // "<chart>.nolvari-kept-<yyyyMMdd-HHmmss>". No person names a file so; no reader of charts
    // takes it for one (it does not end in ".sxd"), and no clean-up of leftovers removes it.
    static QString keptName(const QString& fileName, const QDateTime& at);
};
