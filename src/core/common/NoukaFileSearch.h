#pragma once

#include "core/common/NoukaRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The farmer register (NoukaFile, "\Nolvari\set\NameCode.ini") as the certificates look farmers
// up in it: each line read as a NoukaRecord, empty lines skipped. A register that is missing or
// cannot be read holds no rows, so every lookup gives empty values.
class NoukaFileSearch
{
public:
    // A line of the register by its fields' names, each as stored (untrimmed). A lookup that finds
    // no line gives every field empty and found false.
    struct Row : NoukaRecord
    {
        bool found = false;
    };

    QList<NoukaRecord> rows;

    static NoukaFileSearch read();
    static NoukaFileSearch fromLines(const QStringList& lines);
    static QString filePath();
    // The register's lines for a print that looks farmers up in it: nothing when the register
    // cannot be read, with problem (when given) naming the file and line (a missing register
    // gives no lines).
    static std::optional<QStringList> linesForPrint(QString* problem = nullptr);

    // The last row whose member code equals code; not found when none.
    Row byCode(const QString& code) const;
    // The first row whose district and name, each trimmed, equal tiku and name; not found when
    // none. The two fields are compared apart, never joined.
    Row byTikuName(const QString& tiku, const QString& name) const;
};
