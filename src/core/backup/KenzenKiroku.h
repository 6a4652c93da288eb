#pragma once

#include "core/backup/VerifiedCopy.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The record, on the drive beside a backup folder ("<drive>/BackUp.nolvari-sound"), of the copies
// in it that the chart readers judged sound, each by its name and what the file system tells of
// the copy as it was then (its length and the times of its last change), kept from run to run. A
// run that finds a chart byte for byte equal to a copy there that is still as recorded knows its
// content judged sound and does not judge it again. A copy changed since (written by anything,
// even to the same bytes) shows other times and is judged again, and a damaged chart is never
// recorded, so that every run names it. A record written by another build of the program is not
// taken: its judges may have known less damage.
class KenzenKiroku : public VerifiedCopy::Recall
{
public:
    // Reads the record of backUpFolder (none, or an unreadable one: an empty record).
    explicit KenzenKiroku(const QString& backUpFolder);

    bool vouches(const QByteArray& name, const VerifiedCopy::Mark& mark) override;
    void judgedSound(const QByteArray& name, const VerifiedCopy::Mark& mark) override;

    // Adds to the record the copies this run found sound that it did not hold as they are now,
    // one line each at its end, flushed; a later line of a name stands for it. A record that is
    // not there or not taken, whose last line does not end, or that holds more lines than twice
    // the copies it vouches for, is
    // written anew (through the verified write) with one line for each copy this run found sound.
    // A record that cannot be written costs the next run the judging only: the failure is
    // returned, not told. A last line that does not end (an addition cut short) is not read.
    VerifiedCopy::Result save() const;

    QString path() const { return recordPath; }
    static QString suffix() { return QStringLiteral(".nolvari-sound"); }

private:
    struct Entry
    {
        QByteArray name;
        VerifiedCopy::Mark mark;
        bool seen = false;   // found sound by this run
        bool added = false;  // not in the record as it is now: a line to add
    };
    // The line of an entry.
    static QByteArray lineOf(const Entry& entry);
    // Adds the lines at the end of the record and flushes it; the failure.
    VerifiedCopy::Result append(const QByteArray& lines) const;
    // The first line of a record: the program's build, by its file's length and time.
    static QByteArray heading();
    // The entry of a name: the next one where the run asks in the record's order (the charts'
    // order), else looked up; -1 for none.
    qsizetype find(const QByteArray& name);

    QString recordPath;
    QList<Entry> entries;                // in the record's order, by name
    QHash<QByteArray, qsizetype> index;  // made at the first name out of that order
    qsizetype next = 0;
    bool changed = false;
    bool taken = false;       // the record was read and is of this build
    bool endsLine = true;     // its last byte ends a line
    qsizetype lines = 0;      // its lines of copies, superseded ones among them
};
