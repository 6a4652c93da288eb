#pragma once

#include "core/common/KenId.h"
#include "core/registers/KotaiTable.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class KarteFolderList;
class KarteKotaiCheck;

// Reading the animals of a farmer for the animal page: the farmer's chart files of the data year
// and, from the two header lines of each, one row of the animal grid. A row stands for the chart
// file it was read from: its file column is that file, its chart-key column that file's name
// without ".sxd", and its ear tag that of the animal every scan counts the chart as
// (KarteKotaiHantei::kotai()), whatever the animal line names (a line that a "’" or "'" inside a
// value shifted, or a chart renamed or copied under another name, names none or another).
class KotaiYomikomi
{
public:
    // The farmer's chart files of the listing (their names start with "H<year>_<code>_"), in the
    // list's order.
    static QStringList toridasi(const KarteFolderList& karteFileList, const QString& nendo,
                                const QString& noukaCode);

    // The grid row (columns 1 to 10) of a chart from its header lines; nothing when the chart is
    // passed over (an empty line, fewer than 14 fields, a name that is not the farmer's). Each
    // value is read at its place, as every reader of the line reads it; the start of cover, which
    // follows the chart's name, is read as many fields after the field that names the file
    // (KotaiSyusei::row). A farmer line that does not read (too few fields, another tag) or an
    // animal line of fewer than 14 fields puts its damage into damage.
    static std::optional<QStringList> row(const QString& fileName, const QString& line0,
                                          const QString& line1, const QString& noukaCode,
                                          Ken ken, QString* damage = nullptr);
    // The row of a chart whose header lines cannot be read, from what its animal line gives as
    // far as it reads (read, KotaiSyusei::row): species "読めません", the damage in the name column,
    // the file's key, the ear tag the file's name holds where the line gives none.
    static QStringList damagedRow(const QString& fileName, const QString& damage, const QStringList& read);
    // Whether the animal line names the chart file as the chart's reader takes it
    // (KarteKotaiHantei::namesFile()).
    static bool namesFile(const QString& kotaiLine, const QString& fileName);

    // Blanks the table and fills it with the animals of the listed charts, as many as it holds;
    // kotaiLines receives the animal line of each chart listed, by its file name, as read (as far
    // as it reads where it does not decode: KarteHeader), damage the damage of each chart listed
    // by damagedRow(), and copies each chart listed that every list leaves out as the copy of
    // another (KarteKotaiHantei), by its file name, with that chart.
    static void read(KotaiTable& table, const QStringList& toridasi, const QString& karteFolder,
                     const QString& noukaCode, Ken ken, QHash<QString, QString>* kotaiLines = nullptr,
                     QHash<QString, QString>* damage = nullptr, QHash<QString, QString>* copies = nullptr);
    // The same of charts of the program's listing (toridasi() of it), the other files of each
    // chart's key found in that listing.
    static void read(KotaiTable& table, const QStringList& toridasi, const KarteFolderList& listing,
                     const QString& noukaCode, Ken ken, QHash<QString, QString>* kotaiLines = nullptr,
                     QHash<QString, QString>* damage = nullptr, QHash<QString, QString>* copies = nullptr);
    // The chart of karteFolder (local) of which the chart fileName, whose animal line is
    // kotaiLine, is the copy every list leaves out; empty when it is none.
    static QString copyOf(const QString& karteFolder, const QString& kotaiLine, const QString& fileName);

private:
    // The same, the other files of each chart's key found through listing.
    static void read(KotaiTable& table, const QStringList& toridasi, const QString& karteFolder,
                     const KarteKotaiCheck& listing, const QString& noukaCode, Ken ken,
                     QHash<QString, QString>* kotaiLines, QHash<QString, QString>* damage,
                     QHash<QString, QString>* copies);
};
