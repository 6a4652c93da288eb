#pragma once

#include "core/chart/KarteNoukaRecord.h"
#include "core/common/NoukaFileSearch.h"

#include <QString>
#include <QStringView>
#include <optional>

// The farmer of a chart, for every reader that takes him from it: the scans that list him (the
// extraction, the notification book's tallies), the chart editor and its print hand-over, every
// certificate and the post-mortem certificate. A chart lives under its farmer's code (the file
// name H<year>_<code>_<tag>_<0|1>.sxd, by which the main window finds a farmer's charts:
// KarteFileName::noukaCodeOf), so its farmer line is taken as read where the value at the line's
// code place is the file name's code. A name or district stored with "’" or "'" inside it by an
// older writer (a district such as 「南’谷」) shifts every value after it, and the code place then
// holds the name or the district: such a chart gets the farmer that the farmer register
// (NameCode.ini) holds under the file name's code. Where the register holds none (or cannot be
// read, or the file name holds no code), the chart has no farmer: a scan passes it over, a print
// is refused, each naming the chart with noFarmerText(), which says how to mend it. The line's
// field count does not tell a shifted line: a line of the new-chart dialog's 14 fields shifted by
// one has the register's 15, and a "’" in the address shifts no value before it.
//
// One check serves a whole scan; the register is read when a chart first needs it, which most
// scans never do.
class KarteNoukaCheck
{
public:
    // The farmer of the chart listed under fileName whose farmer line reads as line (as every
    // reader of a chart reads it, "’" counting as "'": KarteNoukaRecord::parse): the line, or the
    // register's farmer of the file name's code; nothing, with the report, when neither gives him.
    std::optional<KarteNoukaRecord> nouka(const KarteNoukaRecord& line, const QString& fileName,
                                          QString* report = nullptr) const;

    // The report of a chart whose farmer line does not hold the file name's code (lineCode the
    // value at its place) and whose farmer the register does not hold (registerError: why the
    // register could not be read; empty when it was read).
    static QString noFarmerText(const QString& fileName, const QString& lineCode, const QString& registerError);

private:
    mutable std::optional<NoukaFileSearch> meibo;
    mutable QString meiboError;

    const NoukaFileSearch& noukaFile() const;
};
