#pragma once

#include "core/chart/KarteNoukaHantei.h"
#include "core/common/NoukaFileSearch.h"

#include <QString>
#include <QStringView>
#include <optional>

// The farmer register as the readers of a chart's farmer ask after it (KarteNoukaHantei): the
// farmer of a chart whose farmer line does not give him is the register's farmer of its file
// name's code (KarteFileName::noukaCodeOf, by which the main window finds a farmer's charts). A
// name or district stored with "’" or "'" inside it by an older writer (a district such as
// 「南’谷」) shifts every value after it, and the code place then holds the name or the district;
// one inside the address leaves the code at its place but the address cut, and the line then
// holds a value after the address. The line's field count alone does not tell a shifted line: a
// line of the new-chart dialog's 14 fields shifted by one has the register's 15.
//
// One check serves a whole scan; the register is read when a chart first needs it, which most
// scans never do.
class KarteNoukaCheck
{
public:
    // The verdict on the farmer line (as decoded) of the chart listed under fileName.
    KarteNoukaHantei hantei(QStringView noukaLine, const QString& fileName) const;

    // The report of a chart whose farmer line does not give the file name's code (lineCode the
    // value at its place) and whose farmer the register does not hold (registerError: why the
    // register could not be read; empty when it was read).
    static QString noFarmerText(const QString& fileName, const QString& lineCode, const QString& registerError);

private:
    mutable std::optional<NoukaFileSearch> meibo;
    mutable QString meiboError;

    const NoukaFileSearch& noukaFile() const;
};
