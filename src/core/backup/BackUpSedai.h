#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The generations of a backup folder on a drive: before a run replaces a file of the folder, the
// drive's previous bytes of it are kept, under the same name, in the run's generation, the
// folder "<backup folder>.nolvari-previous/<yyyyMMdd-HHmmss>" of the drive named by the run's
// start ("BackUp.nolvari-previous/20250602-140307"). When the drive runs short of space for the
// run, the oldest generations are removed first, one at a time, never the run's own nor the
// newest before it; nothing is removed but the folders under "….nolvari-previous" named in that
// date-time form and the files in them.
class BackUpSedai
{
public:
    // The generations of backUpFolder (a folder of the drive, "<drive>/BackUp"), the run's one
    // named by start: a second later while a generation of that name is there already (two runs
    // within one second), so that a run never puts its bytes among another run's.
    BackUpSedai(const QString& backUpFolder, const QDateTime& start);

    // The folder of the generations ("<drive>/BackUp.nolvari-previous") and the run's generation
    // in it; the run makes it when it first keeps a file.
    QString parent() const { return parentPath; }
    QString folder() const { return parentPath + QLatin1Char('/') + name; }

    // Whether a name is one of a generation: the run's start as "yyyyMMdd-HHmmss".
    static bool isSedaiName(const QString& name);
    // The generations on the drive, oldest first (by their names).
    QStringList names() const;
    // Removes the oldest generation that may go (never this run's, never the newest before it):
    // its files, then the folder where nothing else is left in it. False when none may go.
    bool makeRoom() const;

    static QString suffix() { return QStringLiteral(".nolvari-previous"); }

private:
    QString parentPath;
    QString name;
};
