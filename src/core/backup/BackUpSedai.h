#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The generations of a backup folder on a drive: before a run replaces a file of the folder, the
// drive's previous bytes of it are kept, under the same name, in the run's generation, the
// folder "<backup folder>.nolvari-previous/<yyyyMMdd-HHmmss>" of the drive named by the run's
// start ("BackUp.nolvari-previous/20250602-140307"). Generations are ordered by the number each
// run writes into its generation (orderName), one more than any of the drive's generations held:
// neither the names nor the times the drive tells follow the runs' order once the clock was set
// back or the generations were copied to another drive. Those an earlier version made, with no
// number, come first, by when the drive tells each was made. When the
// drive runs short of space for the run, older generations may go, oldest made first: of this
// folder and of the drive's other backup folders (BackUp2's beside BackUp's), never the run's own
// nor the newest of each folder; nothing is removed but the folders under "….nolvari-previous"
// named in that date-time form and the files in them. A file a generation holds as a way back
// (wayBackName: the drive's copy a person was told to take back, of a file damaged or mended
// since) never goes: removing such a generation removes its other files only.
class BackUpSedai
{
public:
    // The generations of backUpFolder (a folder of the drive, "<drive>/BackUp"), the run's one
    // named by start: a second later while a generation of that name is there already (two runs
    // within one second), so that a run never puts its bytes among another run's. neighbours: the
    // drive's other backup folders, whose older generations may go for this run's room too.
    BackUpSedai(const QString& backUpFolder, const QDateTime& start, const QStringList& neighbours = {});

    // The folder of the generations ("<drive>/BackUp.nolvari-previous") and the run's generation
    // in it; the run makes it when it first keeps a file.
    QString parent() const { return parentPath; }
    QString folder() const { return parentPath + QLatin1Char('/') + name; }

    // Whether a name is one of a generation: the run's start as "yyyyMMdd-HHmmss".
    static bool isSedaiName(const QString& name);
    // The generations in a folder of generations, as paths, oldest made first: by their numbers,
    // those without one first by the time the drive tells each folder was made (its birth where
    // the file system keeps it, else its last change), by name where those are equal.
    static QStringList made(const QString& parent);
    // The generations that may go to make room for this run, oldest made first: of this folder
    // and of its neighbours, each folder's newest kept (it holds what the drive held before that
    // folder's last run), never the run's own.
    QStringList removable() const;
    // Every generation of this folder and of its neighbours but the run's own, oldest made first:
    // those a person may remove.
    QStringList all() const;
    // After the run: the generations the next run may remove by itself for its room (each
    // folder's, the run's own among them, but the newest of each), oldest made first.
    QStringList removableAfter() const;
    // The bytes removing a generation frees on the drive: what its files take, its ways back
    // left out.
    static qint64 takes(const QString& generation);
    // Removes a generation: its files, then the folder where nothing else is left in it; a
    // generation that holds ways back keeps them, with its number and the list of them. False
    // when nothing went (only ways back, or a folder a person put in it).
    static bool remove(const QString& generation);
    // What the files a generation holds the previous bytes of take now in folder, in the drive's
    // blocks (one no longer there, what it takes in the generation): the new copies of what its
    // run replaced, at the size they have grown to.
    static qint64 keptNow(const QString& generation, const QString& folder);
    // The file in a generation that lists the names of its files kept as ways back, one a line;
    // and the names a generation lists so.
    static QString wayBackName() { return QStringLiteral(".nolvari-wayback"); }
    static QStringList wayBacksOf(const QString& generation);
    // The names a list of ways back holds, one a line, each once, in their order.
    static QStringList namesIn(const QString& list);

    static QString suffix() { return QStringLiteral(".nolvari-previous"); }
    // The file in a generation that holds its number, and the number read (0: none).
    static QString orderName() { return QStringLiteral(".nolvari-order"); }
    static qint64 orderOf(const QString& generation);
    // What this run's generation holds in that file: one more than any generation of the drive.
    QByteArray orderMark() const;

private:
    // Each folder's generations, oldest made first, this folder's first; the run's own left out.
    QList<QStringList> byFolder() const;
    // Several folders' generations merged, oldest made first.
    static QStringList oldestFirst(const QList<QStringList>& lists);

    QString parentPath;
    QString name;
    QStringList neighbourParents;
};
