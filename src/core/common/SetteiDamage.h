#pragma once

#include "core/common/KenId.h"

#include <QList>

#include <QByteArray>
#include <QString>
#include <QStringList>

// The damage that the readers of a settings, register or code file can tell in its bytes, judged
// alike at the start of the program and by the backup, which never puts a file judged damaged over
// the drive's copy:
// - lines that read in no encoding (SetteiGyo; in the farmer register that line alone is left out,
//   elsewhere the file is not read), and lines saved as UTF-8 (read so, an edit to save again);
// - values that are no text of their reader: a prefecture in info.ini that is no prefecture, a
//   veterinarian's name in DoctorName.ini that is half-width garbage (both what a file saved as
//   EUC-JP reads as);
// - what a power cut leaves: 0 bytes where the file held lines, zero bytes inside it (a hole), or a
//   last line that stops before it holds the fields its reader takes, whoever wrote the file (a
//   last line that holds them is whole with or without its line end, a lone CR too), or that the
//   drive's copy carries on (the backup).
// Whether a file held lines is told by its format (one that is never written empty), by the
// drive's copy of it, or by the data folder (a farmer register without a line beside the year's
// charts, a district register without a line beside the farmers); 0 bytes in a list that the
// program itself writes empty (its every entry removed) is never taken for lines lost. One judge
// for each kind of file, by its folder and name, serves the start of the program and the backup.
class TextFile;

class SetteiDamage
{
public:
    // What the readers of a file expect of it, by its folder and name.
    struct Kind
    {
        bool judged = false;       // a file the judge knows
        bool alwaysLines = false;  // never written empty: its format always holds a line
        bool farmers = false;      // the farmer register (set/NameCode.ini)
        bool districts = false;    // the district register (set/TikuName.ini)
        bool priced = false;       // the drug or distance table, which prices beside the fee tables
        bool writtenEmpty = false; // a list the program writes empty once its every entry is removed
        bool person = false;       // a file the program never writes: a person mends its last line
        bool lineByLine = false;   // its readers leave out a line that does not read and use the others
        int wholeFields = 1;       // the fields its reader takes from a whole last line
        char separator = ',';      // what separates those fields
        bool values = false;       // read by values: the whole file holds wholeFields values
        int kenField = -1;         // the field of a line that names a prefecture
    };
    // A damaged file the start names, by its place in the data folder, and why.
    struct Found
    {
        QString file;
        QString why;
        bool utf8 = false;   // saved as UTF-8: an edit to save again, no damage to take back
        bool moji = false;   // lines or values that do not read as text: an edit to mend, no power cut
        QString text() const { return QStringLiteral("%1（%2）").arg(file, why); }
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
    // Every file the judge knows by its folder and name, by its place in the data folder
    // ("set/NameCode.ini").
    static QStringList judged();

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
    static QList<Found> atStart(Ken ken);
    // The start's one message of them, with the road back: the drive's copy, or for a file saved
    // as UTF-8, saving it again in the code page; empty for none.
    static QString startMessage(const QList<Found>& damaged);
    // The road to the drive's copy of a file of the folder ("set" or "Code"), what naming it.
    static QString driveRoad(const QString& what, const QString& folder);
    // What a start that cannot read a settings file says of where its earlier bytes are.
    static QString stopRoad();

private:
    // What the judge found in the bytes of the file at localPath: why, and of which kind (the file
    // left empty); an empty why for a sound file.
    static Found judge(const QString& localPath, const QByteArray& bytes, const Evidence& evidence);
    static QString cutReason(const Kind& kind, const TextFile& file, QByteArrayView content, const Evidence& evidence);
    static bool holdsItsFields(const Kind& kind, const TextFile& file, QByteArrayView lastLine);
    static QString holeReason(const QByteArray& bytes);
    static QString valueReason(const QString& localPath, const TextFile& file);
    static QString cutRoads(const QList<Found>& damaged);
    static QString mojiRoads(const QList<Found>& damaged);
    static QString utf8Reason(const TextFile& file, const QByteArray& bytes);
    static QString unreadReason(const TextFile& file, const QByteArray& bytes);
    static bool heldLines(const Kind& kind, const Evidence& evidence);
    static QString emptyReason(const Kind& kind, const Evidence& evidence);
};
