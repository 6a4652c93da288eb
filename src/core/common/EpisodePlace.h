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

    // The block meant among matches (the blocks that hold the key, from the top): with a known
    // place the nth while the chart holds count of them, else -1 (the chart changed since it was
    // listed, and which one was meant cannot be told); with none, the first (-1 when none).
    int pick(const QList<int>& matches) const;

    // "nth/count", as a list keeps it beside its row; fromText of any other text is no place.
    QString text() const;
    static EpisodePlace fromText(const QString& text);

    // The place of every episode of a chart from the keys of its episodes, in file order.
    static QList<EpisodePlace> of(const QStringList& keys);

    // Why the episode a row listed is neither read nor written when its place cannot be told:
    // the chart changed after the listing (listing: the list's verb, 抽出 or 病歴を表示), which
    // is to be made again.
    static QString notToldText(const QString& listing);
};
