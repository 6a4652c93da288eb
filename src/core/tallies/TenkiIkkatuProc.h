#pragma once

#include "core/common/EpisodePlace.h"

#include <QList>
#include <QString>
#include <QStringList>

// The outcome the outcome dialog handed back: date parts (era year without letter, month, day),
// the outcome word and the submission month. The year "0" without month and day is the reset to
// no outcome ("未転帰にする"); with a month and day it is no year.
struct TenkiValues
{
    QString year;
    QString manth;
    QString day;
    QString tenki;
    QString teisyutu;

    bool reset() const { return year == QStringLiteral("0") && manth.isEmpty() && day.isEmpty(); }
};

// The batch outcome entry: one outcome written into the name line of every marked episode's
// chart. The episode is found by its key (disease 1, empty for breeding, and first-exam date)
// and its place among the episodes of the key where the extraction listed it, so that each of two
// episodes of one key (a chart of old data) takes its own row's write; a row whose episode can no
// longer be told is not written and is reported;
// only its name line changes (fields 7 outcome date, 8 outcome, 13 submission month), every
// other line of the chart goes back byte for byte through the chart model's atomic write. A
// damaged or unreadable chart is never written: its row says why and the road on
// (KarteFile::writeRefusal).
class TenkiIkkatuProc
{
public:
    // What the dialog's answer asks for: nothing (closed), nothing because no date was chosen,
    // a refusal because the date was chosen in part or with the year 0, or the write.
    enum class Choice { Closed, NoDate, Partial, Write };
    static Choice choice(const TenkiValues& values);
    static QString noDateText();
    static QString partialText();

    // The name line with the outcome written: fields 0 to 15, each followed by "'"; a reset
    // empties the outcome date and submission month and writes "未".
    static QString nameLine(const QString& line, const TenkiValues& values);

    // A marked row of the list: its number, the chart file, the episode key and its place among
    // the chart's episodes of the key; the totals row has no chart.
    struct Target
    {
        QString number;
        QString file;
        QString byoName;
        QString syosinDate;
        EpisodePlace place;
    };
    // NotTold: the chart holds the episode's key, but no longer as many times as when it was
    // listed, so which of them the row meant cannot be told.
    enum class Outcome { Written, NoChart, NotFound, NotTold, Unreadable, WriteFailed };
    static Outcome write(const QString& localPath, const Target& target, const TenkiValues& values,
                         QString* errorText = nullptr);

    struct Result
    {
        int written = 0;
        QStringList skipped;   // one line per row not written, with the reason
        bool complete() const { return skipped.isEmpty(); }
        // "転帰書込み終了。" after a full success; else the count and the rows passed over.
        QString message() const;
    };
    static Result run(const QString& folder, const QList<Target>& targets, const TenkiValues& values);
};
