#pragma once

#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/common/SharedState.h"
#include "core/common/TourokuCheck.h"

#include <QHash>
#include <QString>
#include <QStringList>

class KarteFile;

// Registering an animal of the current farmer: the checks of "登録実行", the chart keys, the grid
// row and the two chart header lines, and the write of those lines into the animal's chart (a new
// chart, or the header of the chart it has, its episodes kept).
class KotaiTouroku
{
public:
    // The animal page's input area.
    struct Input
    {
        QString Syurui;   // caption of the chosen visible species option, empty when none
        QString Seibetu;  // caption of the chosen sex option, empty when none
        QString Hoken;    // caption of the chosen insurance option, empty when none
        QString BirthDay; // the birth-date label, "-" while not set
        QString Sekinin;  // the start-of-cover label, "-" while not set
        QString Meigou;   // name box
        QString KotaiNo;  // individual-number box
        QString Mimi;     // ear-tag box
        QString Keiro;    // coat-colour box
        QString Tokutyo;  // features box
    };

    // The checks in their order. boxes are the texts of every input box of the window in
    // MasterBox order, and a refusal names its box by that order; nouka is the chosen farmer
    // (none chosen refuses, as does the page's empty farmer label).
    static TourokuCheck check(const QStringList& boxes, const Input& input, Ken ken,
                              const NoukaInfo& nouka, const QString& nameHyoji);
    // Refuses a farmer code that cannot stand in a file name (FileNameCheckProc).
    static TourokuCheck noukaCodeCheck(const NoukaInfo& nouka);
    // The name field of a chart holds the name and the individual number joined by ":", which its
    // readers split at the first ":": a ":" in the name (MasterBox::Meigou) or the number
    // (MasterBox::KotaiNo) is refused.
    static TourokuCheck meigouCheck(const Input& input);

    // The chart key: "H", data year, "_", farmer code, "_", ear tag, "_0" (own) or "_1" (calf).
    static QString key(const QString& nendo, const QString& noukaCode, const QString& mimi, bool calf);
    // The last part of a chart key ("0" or "1"), "0" when the key has no such part.
    static QString keyEda(const QString& key);

    // The grid row (columns 1 to 10) the input gives under key; a sex or insurance type that no
    // option shows chosen stays empty: a value nobody chose is never written.
    static QStringList gridRow(const Input& input, const QString& key);

    // The chart a delete removes, as listed (KarteFileName::listedOf: the extension in any letter
    // case): the own chart k0, or the calf chart k1 when the calf was clicked last, else k1 when
    // only it is listed; failing both, a listed chart whose ear tag is the typed one without its
    // leading "0". Empty when none is listed.
    static QString sakujyoTarget(const QStringList& toridasi, const QString& k0, const QString& k1,
                                const QString& nbCheck, const QString& mimi);

    // The refusal of 登録実行 on the row of chart rowKey with an ear tag (mimi) whose key of the
    // row's kind (typedKey: own or calf) names another chart of the folder: writing it would make
    // a second chart of that animal. Empty when typedKey is the row's key, letter case aside (the
    // same chart, as the old file system matched names), or no chart has it.
    static QString otherChartRefusal(const QString& karteFolder, const QString& rowKey, const QString& typedKey,
                                     const QString& mimi);
    // What the delete question says first about a listed chart (fileName) that is a copy of
    // another chart, or that has copies or charts holding its episodes with examinations written
    // since among the listed charts (each named), as the chart's reader takes them
    // (KarteKotaiHantei; kotaiLines: each listed chart's animal line by file name); for a chart
    // that is no copy though its line names another chart, or another file holds its key, that it
    // is none and what is counted where; empty for any other chart.
    static QString copyNote(const QString& karteFolder, const QHash<QString, QString>& kotaiLines,
                            const QString& fileName);

    // The file of chart key (its base name) that every list counts: of two files of the key, where
    // the one KarteFileName::fileOf() takes is a copy of the other (KarteKotaiHantei), the other;
    // else that one. listed: the folder's charts as the page listed them; kotaiLines: their animal
    // lines by file name.
    static QString countedFile(const QString& karteFolder, const QHash<QString, QString>& kotaiLines,
                               const QStringList& listed, const QString& key);

    // The header records the animal register writes (of its field counts) for a farmer and a
    // grid row.
    static KarteNoukaRecord noukaRecord(const NoukaInfo& nouka);
    static KarteKotaiRecord kotaiRecord(const QStringList& row);

    // Writes the header lines of chart key from the farmer and the grid row: a chart that exists
    // in the folder (in any letter case) keeps every line after the header; otherwise the chart is
    // created with the two lines. With shown (the animal line as the page read it from the chart,
    // as far as it reads, or as its last write left it), the fields of that line that the row
    // does not hold are written back as read (KotaiSyusei::record); a chart whose animal line
    // was changed elsewhere since, or that was removed, is left as it is and the write refused
    // with a message naming it; a chart so listed whose header lines do not read has them written
    // anew, its damaged episodes mended in the same write (KarteFile::saveHeader; keptName receives
    // the name of the copy of its bytes kept beside it). fileName is the chart file the row stands
    // for (of two files of one key, the row's own); empty, the file of key as the folder holds it
    // (KarteFileName::fileOf).
    static bool KarteHeaderSaveProc(const QString& karteFolder, const QString& key, const NoukaInfo& nouka,
                                    const QStringList& row, QString* errorText, const QString* shown = nullptr,
                                    QString* keptName = nullptr, const QString& fileName = QString());
    // The animal line of the chart file as it now is, as far as it reads (for shown above); empty
    // when the file cannot be read or holds no such line.
    static QString kotaiLineOf(const QString& karteFolder, const QString& fileName);
    // The animal line of the chart as read, or as its header reads where the chart does not.
    static QString kotaiLineNow(const KarteFile& karte, const QString& karteFolder, const QString& fileName);
};
