#pragma once

#include "core/common/KenId.h"

#include <QList>
#include <QString>
#include <QStringList>

class KarteFolderList;
class KarteKotaiCheck;
class KarteKotaiRecord;

// The animal list of a farmer: one row per chart file of the data year that belongs to him, built
// from the chart's animal as its reader answers it (KarteKotaiHantei); its search by ear tag or
// name and its class-letter filter.
// A row holds the grid's nine columns: 0 row number, 1 ear tag or individual number, 2 always
// empty, 3 name, 4 species and use, 5 sex, 6 birth date, 7 field 7 of the record, 8 the chart's
// file name.
class KotaiList
{
public:
    static constexpr int colCount = 9;
    static constexpr int minKotaiFields = 11;

    struct Result
    {
        QList<QStringList> rows;
        QStringList damaged;  // one text per skipped chart of the farmer that could not be used
        // One text per listed chart whose animal line could not give its row (a header line that
        // does not decode, too few fields): its episodes are to be reached all the same.
        QStringList unreadHeaders;
        // One text per listed chart whose animal line does not tell a value the list shows
        // (KarteKotaiHantei::notToldText): the value stands empty.
        QStringList notTold;
        // One text per listed chart that every scan leaves out as another's copy (copyText()), or
        // counts as its file's key though its line names another chart or another file holds its
        // key (remark()): the list shows its row all the same.
        QStringList named;
    };

    // The row of one chart's animal (row number left empty); an animal without an ear tag gets the
    // base name of a file name that is not of the chart form.
    static QStringList rowOf(const KarteKotaiRecord& kotai, const QString& fileName);

    // Builds the list from the farmer's chart files of the listing (their names start with
    // "H<year>_<code>_"), in list order, and numbers the rows. Only the two header lines of each
    // are read, as every reader of a chart reads them (KarteHeader), each chart's animal being the
    // one its reader answers (KarteKotaiHantei: the ear tag of its file's key). A chart whose
    // header line does not decode or is not there (a file of 0 bytes), or whose animal line has
    // fewer than 11 fields, is listed with what its animal line gives and the ear tag its file
    // name holds, and reported; one that cannot be read is reported and not listed; one whose
    // animal line does not tell a value the list shows is listed with that value empty and
    // reported.
    static Result build(const KarteFolderList& karteFileList, const QString& karteNendo, const QString& noukaCode);
    // The same from the named files of a folder.
    static Result build(const QString& localFolder, const QStringList& fileNames, const QString& karteNendo,
                        const QString& noukaCode);

    // True when the first character is one of the ASCII letters a-z, A-Z.
    static bool EijiCheckProc(const QString& text);
    // The message that refuses a class letter, or an empty text when the letter is usable.
    static QString bunruiCheck(const QString& text);
    // True when the name column holds the letter immediately followed by ":" (case counts).
    static bool bunruiMatches(const QString& name, const QString& letter);

    // The first row that matches the search text (already trimmed) as the prefecture searches,
    // digits and Latin letters alike in either width; -1 when none does.
    static int findRow(const QList<QStringList>& rows, Ken ken, const QString& text);
    static bool searchMatches(const QStringList& row, Ken ken, const QString& text);
    static QString notFoundMessage(Ken ken);

private:
    // The same, the other files of each chart's key found through listing.
    static Result build(const QString& localFolder, const QStringList& fileNames, const QString& karteNendo,
                        const QString& noukaCode, const KarteKotaiCheck& listing);
};
