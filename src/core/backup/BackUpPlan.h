#pragma once

#include "core/backup/ExchangeSide.h"
#include "core/backup/VerifiedCopy.h"

#include <QList>
#include <QString>
#include <QStringList>

// What one run copies: each source file with its target path and whether it is copied every
// time or only when the target's content differs, the drive folder of the run, and the files left
// out (a cb file without an extension has no exported name). Each source is judged by its readers
// as it is copied (a chart by the chart readers, a settings file by the judge of its kind that the
// start uses too, every other file, all of them text, by the text reader), so that a damaged one
// never replaces a copy there. The files of the chart folder that are no charts (a person's copy
// beside a chart, the copy a mend kept) are copied as they are: no reader of the program reads
// them, so none judges them. The sources are listed when the run
// starts, so a file saved since the window opened is not missed. An exchanged file replaces the
// file of its folder whose name differs from its own in letter case only.
class BackUpPlan
{
public:
    enum Kind { Karte, Tiryobo, Kenan, Export, Import };
    struct Entry
    {
        QString source;
        QString target;
        VerifiedCopy::Mode mode = VerifiedCopy::Mode::WhenDiffers;
        VerifiedCopy::Judge judge = &textDamage;
        // The record of copies judged sound vouches for an equal copy there (charts: their judges
        // read their bytes alone).
        bool recalled = false;
    };

    // The damage the chart readers find in a chart's bytes (KarteScan::damage: a chart cut short,
    // header lines that do not read, 0 bytes, a line that does not decode); empty when sound.
    static QString karteDamage(const QString& source, const QByteArray& bytes, const QByteArray* there);
    // The damage the readers of the other files (treatment books and lists, post-mortem data)
    // find: bytes that do not decode (TextFile); they read any other content, an empty file too.
    static QString textDamage(const QString& source, const QByteArray& bytes, const QByteArray* there);
    // The damage the readers of a settings file find (SetteiDamage, its kind's judge), the drive's
    // copy and the data folder's charts and farmers telling whether it held lines.
    static VerifiedCopy::Judge setteiDamage();

    Kind kind = Karte;
    QString folder;        // the run's folder on the drive: created by a backup or export, read by an import
    QList<Entry> entries;
    QStringList skipped;
    int listed = 0;        // the files listed in the source folders, sent or not

    // The year's charts (KarteFileList, refreshed here), the other files of their folder, every
    // settings file and the code tables of the code-table register into BackUp.
    static BackUpPlan karte(const QString& driveRoot);
    // The treatment books and lists of cb, or the post-mortem data of kdata, into BackUp2.
    static BackUpPlan tiryobo(const QString& driveRoot);
    static BackUpPlan kenan(const QString& driveRoot);
    // The side's cb files under their exported names into its export folder.
    static BackUpPlan exportTo(const QString& driveRoot, ExchangeSide::Side side);
    // The partner's export folder into inport and cb.
    static BackUpPlan importFrom(const QString& driveRoot, ExchangeSide::Side side);

    // What an import says of a partner's folder that is not on the drive or holds no file, after
    // its failure's first line, naming the folder; empty when the folder holds a file.
    QString importRefusal() const;

    // The ordinary files of a folder, sorted by name ignoring case; a missing folder gives none.
    // Folders and hidden files (the verified copy's temporary files and what killed saves left,
    // TextFile::isLeftoverName, among them) are never listed; removeLeftovers (a folder of this
    // installation) also removes what killed saves left there. A file a person named like a copy
    // ("NameCode.ini.backup") is listed like any other.
    static QStringList fileNames(const QString& localFolder, bool removeLeftovers);
    // A folder of the drive, matched ignoring case where it exists.
    static QString driveFolder(const QString& driveRoot, const QString& name);
    // The drive's backup folders (BackUp, BackUp2), whose runs keep generations beside them.
    static QStringList backUpFolders(const QString& driveRoot);

private:
    static BackUpPlan folderCopy(Kind kind, const QString& driveRoot, const QString& dataFolder);
    void addCodeTables(const VerifiedCopy::Judge& judge);
    void add(const QString& sourceFolder, const QStringList& names, VerifiedCopy::Mode mode,
             const VerifiedCopy::Judge& judge = &textDamage, bool recalled = false);
};
