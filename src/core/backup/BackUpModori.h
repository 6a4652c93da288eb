#pragma once

#include "core/backup/BackUpPlan.h"
#include "core/backup/VerifiedCopy.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The ways back of a backup folder on a drive: the files of the folder whose copy there a person
// was told to take back. Such a copy is the one a run left as it was because the data folder's
// file was damaged, and the copy of a chart mended since it was made: a mend keeps the chart's
// damaged bytes beside it ("<chart>.nolvari-kept-<date-time>"), which a backup copies after the
// chart, so that such a file not yet on the drive tells a chart mended since its copy there was
// made. A run never replaces a way back without keeping its bytes in its generation, where they
// never go (VerifiedCopy, BackUpSedai). The folder's record "<folder>.nolvari-wayback" lists, one
// name a line, the ways back still in the folder, so that a later run knows them when the file
// reads sound again: a way back leaves it once the folder's copy is the data folder's file again.
class BackUpModori
{
public:
    // The ways back of the plan's folder: its record's, the charts mended since their copy there
    // was made, and the damaged files the run leaves as they were (noted as the run tells them).
    explicit BackUpModori(const BackUpPlan& plan);

    // Whether the copy there of the plan's entry at index is a way back.
    bool has(qsizetype index) const { return flags.value(index); }
    const QList<bool>& all() const { return flags; }
    // The record with the charts mended since, written before the run places a copy: empty when
    // the record lists them all already.
    QByteArray beginning() const;
    // The record at the end of a run: every way back whose copy in the folder is still not the
    // data folder's file, those left as they were for their damage (damaged: as the run told
    // them) among them; nothing where it is as it was.
    std::optional<QByteArray> ending(const QList<VerifiedCopy::Result>& damaged) const;

    QString path() const { return recordPath; }
    static QString suffix() { return QStringLiteral(".nolvari-wayback"); }

private:
    static QByteArray bytesOf(const QStringList& names);
    // Whether the folder's copy of the entry is there and holds other bytes than its source.
    bool differs(const BackUpPlan::Entry& entry) const;
    // The entry whose copy has that name; -1 for none.
    qsizetype indexOf(const QString& name) const;

    const BackUpPlan& plan;
    QString recordPath;
    QStringList recorded;            // the record as read, in its order
    QStringList mended;              // the charts mended since, not in the record
    mutable QHash<QString, qsizetype> byName;  // the entries by the name of their copy, once asked
    QList<bool> flags;
};
