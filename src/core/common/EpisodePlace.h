#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where an episode stands among the episodes of its key in its chart: the nth (0 the first) of
// count. A chart's episode is found by its key (disease 1 and first examination), which a chart of
// old data can hold twice; a window that lists episodes keeps the place of each, so that the
// episode a person chose is the one read or written, not the first of its key. Episodes are only
// ever appended to a chart or dropped from it, so while the chart holds count episodes of the key,
// the nth of them is the one listed.
struct EpisodePlace
{
    int nth = -1;   // -1: not known (the first of the key is taken)
    int count = 0;

    // What a chart's reader answers when asked for the episode at a place (KarteScan::findEpisodeAt,
    // KarteFile::findEpisodeAt): Here, at the block the place names; Absent, the chart holds no
    // episode of the key; NotTold, it holds the key but not as it stood when the place was taken,
    // so that which of them was meant cannot be told; Unreadable, a line it is read from does not
    // decode, or the chart is damaged and the episode is not among its sound ones (report says
    // why). Every caller handles each of them.
    enum class Outcome { Here, Absent, NotTold, Unreadable };
    struct Found
    {
        Outcome outcome = Outcome::Absent;
        int block = -1;   // Here: the block (0 the first)
        QString report;   // Unreadable: why, the file named
    };
    // The block meant among matches (the blocks that hold the key, from the top): with a known
    // place the nth while the chart holds count of them, else NotTold (the chart changed since it
    // was listed); with none, the first; Absent when there are no matches.
    Found find(const QList<int>& matches) const;

    // The place of block k among matches (the blocks that hold its key, from the top, k one of
    // them): every reader that lists episodes counts it so.
    static EpisodePlace among(const QList<int>& matches, int k);

    // "nth/count", as a list keeps it beside its row; fromText of any other text is no place.
    QString text() const;
    static EpisodePlace fromText(const QString& text);

    // The place of every episode of a chart from the keys of its episodes, in file order.
    static QList<EpisodePlace> of(const QStringList& keys);

    // The window that listed or showed the episode: the extraction (抽出), the history (病歴を
    // 表示), the chart editor before a print (カルテを開く).
    enum class Listing { Tyusyutu, Rireki, Karte };
    // Why the episode at a place is neither read, written nor printed when the chart no longer
    // tells it (NotTold): the chart changed after the window listed it, which is to be done again.
    static QString notToldText(Listing listing);
};
