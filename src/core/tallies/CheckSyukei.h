#pragma once

#include "core/common/CountProgress.h"
#include "core/common/TextMemo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class KarteKotaiHantei;
class KarteScan;

// The duplicate-visit check: every dated examination of the extracted episodes, laid out by
// treatment date so that one member or one animal treated twice on a date stands side by side.
//
// The episodes come from the extracted list (member name, disease as the list shows it with
// "繁殖" for a breeding episode, first-exam date, chart file), taken member by member in the
// order each member first appears. Each chart's episode is found where the list found it: by its
// key (the disease name, "繁殖" read as none, and the first-exam date) at its place among the
// chart's episodes of the key (EpisodePlace; a chart that no longer tells it is named, to be
// extracted again); each examination with a date is one entry under the date's key
// (CheckHidukeKeyProc): member name, ear-tag cell (of the chart's animal: KarteKotaiHantei; "往:" before the ear tag when
// "往診" stands anywhere in the examination's treatment lines, course text included) and the
// episode's disease-1 name as the chart holds it (empty for a breeding episode). Dates are ordered by their keys, digits as numbers, and the
// entries of a date by member, ear-tag cell and disease; there is no limit to the number of
// dates or of entries on one date. A chart damaged after its header lines gives the episodes
// before the damage (KarteScan::taken()) and is named; another chart that cannot be read, or an
// examination date that is not year.month.day, is passed over and named.
class CheckSyukei
{
public:
    struct Entry
    {
        QString name;
        QString mimi;   // the ear-tag cell
        QString byo;
        bool ousin = false;
    };

    static constexpr int OpeningRows = 500;
    static constexpr int OpeningCols = 301;
    static QStringList subHeadings() { return {QStringLiteral("農家名"), QStringLiteral("耳標"), QStringLiteral("病名")}; }

    // Orders the dates and the entries of each date.
    void finish();

    // The date keys in order, and the entries of the key at index i.
    const QStringList& keys() const { return order; }
    QList<Entry> entries(int i) const { return byKey.value(order.at(i)); }
    QStringList reports;

    // The result as the grid shows it: row 0 each date key over its three columns, row 1 the
    // sub-headings, then one numbered row per entry position; column 0 the numbers.
    QList<QStringList> table() const;
    // The grid before any run: 500 rows, 301 columns, only the sub-headings.
    static QList<QStringList> openingTable();

    // The date key: the year as written, month and day keyed by their values (HidukeKeyPart:
    // "5.6.12" and "5.06.12" give "50612", "31.4.1" "310401"); empty for a date that is not three
    // parts.
    static QString CheckHidukeKeyProc(const QString& date);

    // The check of the extracted list's rows (columns 2 name, 7 disease, 9 first exam, 17 file, 18
    // the episode's place;
    // rows without a name, such as the totals row, left out), over the charts of folder as the
    // program lists them (names, the listing the other scans read: a chart's animal and the other
    // files of its key are looked up in it, the folder never listed again). Each chart is read
    // once, however many of the list's episodes it holds: the charts are read in the order of
    // their names, and what each episode adds is put back in its place in the member order.
    static CheckSyukei CheckProc(const QList<QStringList>& syukeiRows, const QString& folder,
                                 const QStringList& names, const CountProgress& progress = {});

private:
    // Where a finding stands in the member order: the episode's place, then the finding's place
    // among those of the episode.
    struct Place
    {
        int episode = 0;
        int within = 0;
        bool operator<(const Place& other) const
        {
            return episode != other.episode ? episode < other.episode : within < other.within;
        }
    };
    struct Found
    {
        Place place;
        Entry entry;
    };

    // The episode of list row row, at place episode in the member order, with its chart and the
    // chart's animal (its ear tag, the examinations it counts of the episode).
    void addEpisode(int episode, const QStringList& row, const KarteScan& chart, const KarteKotaiHantei& animal);
    void addDamaged(int episode, const QString& report);

    QHash<QString, std::vector<Found>> found;    // by date key, as the charts were read
    TextMemo<QString, CheckHidukeKeyProc> dateKeys;
    QList<std::pair<int, QString>> damaged;      // the reports with their episodes' places, as the charts were read
    QHash<QString, QList<Entry>> byKey;
    QStringList order;
};
