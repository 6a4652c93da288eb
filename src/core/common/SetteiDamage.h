#pragma once

#include "core/common/KenId.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The damage that the readers of a settings, register or code file can tell in its bytes: bytes
// that do not decode (TextFile), and what a power cut leaves of a file that an earlier version
// rewrote in place: 0 bytes where the file held lines, or a last line that stops before its line
// end where every line of the file ends with one. Whether a file held lines is told by its
// format (one that is never written empty), by the drive's copy of it, or by the data folder (a
// farmer register without a line beside the year's charts, a district register without a line
// beside the farmers); 0 bytes in a list that the program itself writes empty (its every entry
// removed) is never taken for lines lost. One judge for each kind of file, by its folder and
// name, serves the start of the program and the backup.
class SetteiDamage
{
public:
    // What the readers of a file expect of it, by its folder and name.
    struct Kind
    {
        bool alwaysLines = false;  // never written empty: its format always holds a line
        bool lineEnds = false;     // every line, the last one too, is written with its line end
        bool farmers = false;      // the farmer register (set/NameCode.ini)
        bool districts = false;    // the district register (set/TikuName.ini)
        bool priced = false;       // the drug or distance table, which prices beside the fee tables
        bool writtenEmpty = false; // a list the program writes empty once its every entry is removed
    };
    // What else tells that a file held lines.
    struct Evidence
    {
        const QByteArray* driveCopy = nullptr;  // the drive's copy of the file, when there is one
        bool chartsExist = false;               // the data year's folder holds charts
        bool farmersExist = false;              // the farmer register holds a line
        bool feesExist = false;                 // a fee table holds a line with a name
        // The data folder's: its year's charts (the shared listing), its farmer register and
        // its fee tables.
        static Evidence ofDataFolder();
    };

    static Kind kindOf(const QString& localPath);

    // Why the readers of the file at localPath take its bytes for damaged; empty when they read
    // them soundly.
    static QString reason(const QString& localPath, const QByteArray& bytes, const Evidence& evidence);
    // The readers' report of the damage: the file named by its place in the data folder
    // ("set/NameCode.ini"), as the start names it, and why (the text reader's own report of bytes
    // that do not decode, which names it so too); empty for a sound file.
    static QString of(const QString& localPath, const QByteArray& bytes, const Evidence& evidence);

    // The files the program reads that are damaged (the settings, the registers, the files the
    // windows keep, the code tables and the disease lists), each by its place in the data folder
    // and why ("set/NameCode.ini（…）"). A code table that does not decode is left to the code
    // tables' own message.
    static QStringList atStart(Ken ken);
    // The start's one message of them, with the road back: the drive's copy; empty for none.
    static QString startMessage(const QStringList& damaged);

private:
    static bool heldLines(const Kind& kind, const Evidence& evidence);
    static QString emptyReason(const Kind& kind, const Evidence& evidence);
};
