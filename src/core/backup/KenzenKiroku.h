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

    // Writes the record anew, through the verified write, when this run found it changed: the
    // copies this run found sound (vouched for or judged). A record that cannot be written costs
    // the next run the judging only: the failure is returned, not told.
    VerifiedCopy::Result save() const;

    QString path() const { return recordPath; }
    static QString suffix() { return QStringLiteral(".nolvari-sound"); }

private:
    struct Entry
    {
        QByteArray name;
        VerifiedCopy::Mark mark;
        bool seen = false;   // found sound by this run
    };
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
};
