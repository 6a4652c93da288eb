#pragma once

#include "core/common/EpisodePlace.h"

#include <QList>
#include <QString>
#include <QStringList>

class KarteNameRecord;
class KarteScan;

// The episode history of a chart: one row per episode, taken from the episode's "Name" record in
// file order. A row holds the grid's ten columns: 0 row number (left empty), 1 disease-1 name,
// 2 kind of care, 3 first-exam date, 4 last-exam date, 5 count of examinations, 6 outcome date,
// 7 outcome, 8 submission month, 9 the chart's file name.
class RirekiList
{
public:
    static constexpr int colCount = 10;
    static constexpr int gridRows = 35;  // rows the history shows without growing

    // The rows of the chart's sound episodes: every episode of a sound chart; of one cut short or
    // whose header lines cannot be read, the complete episodes before the damage, with the report
    // naming the damage by its line (KarteScan::Part::Sound). None, with the report, when the
    // chart cannot be read or a "Name" record does not decode. With latestOutcome a row shows the
    // later of the outcomes of disease 1 (the "Name" record) and disease 2 (the "Data" record
    // after it); a "Data" record that cannot be read counts as empty and is reported.
    static QList<QStringList> build(const KarteScan& scan, const QString& karteFile, bool latestOutcome,
                                    QString* report = nullptr);
    // What the history says of a chart that is not sound: its damage and, where its header lines
    // were read, how many of its episodes it lists and that nothing is written into it; then the
    // road on: of a chart whose episodes are damaged the damaged episodes and the windows that
    // mend it (KarteNaosi), of one without header lines that read the page that writes them anew.
    static QString damageReport(const KarteScan& scan);

    // The place of each row's episode among the chart's episodes of its key (rows as build()
    // gives them, one an episode in file order).
    static QList<EpisodePlace> places(const QList<QStringList>& rows);

    static QStringList plainRow(const KarteNameRecord& name, const QString& karteFile);
    // data1: the fields of the first "Data" record (7 disease 2's outcome date, 8 the outcome shown
    // with it).
    static QStringList latestRow(const KarteNameRecord& name, const QStringList& data1,
                                 const QString& karteFile);

    // True when the dotted date b (year.month.day, no era letter) is later than a. A text without
    // "." gives no; missing parts and parts not starting with a digit count 0.
    static bool HidukeHikakuProc(const QString& a, const QString& b);
};
