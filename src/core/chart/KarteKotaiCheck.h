#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class KarteScan;

// The animal that a whole-year scan gives the rows of a chart. A chart lives under its animal's
// key, its file name (H<year>_<code>_<tag>_<0|1>.sxd), and its animal line names that file at
// the base name's place. Where the line names another file, either a "’" or "'" inside a value
// shifted its fields (the tag then stands at another place), or the chart was copied under
// another name: it then names the chart it was copied from, which the listing holds. A copy holds
// that chart's episodes; a scan passes it over and names both files (copyText()), so that no case
// is counted twice.
//
// One check serves a whole scan; the listing is looked through when a chart first names another
// file, which most scans never meet.
class KarteKotaiCheck
{
public:
    // names: the chart files the scan reads (bare names), kept by reference.
    explicit KarteKotaiCheck(const QStringList& names) : names(names) {}

    // Whether the animal line of a chart whose header lines read names the file it was read from.
    static bool namesFile(const KarteScan& chart, const QString& fileName);
    // The listed chart (as listed) that the animal line of a chart listed under fileName names,
    // where it names another file; empty where the line names its own file or one not listed.
    QString copiedFrom(const KarteScan& chart, const QString& fileName) const;
    // The report of a chart whose animal line does not name its file: a copy's (copyText()), or
    // KarteScan::otherFileText() for a line so shifted or a chart renamed; empty where the line
    // names the file.
    QString otherFileText(const KarteScan& chart, const QString& fileName) const;
    // The ear tag of a chart listed under fileName: that of its animal line where the line names
    // the file; that of the file name where the line names another file (its fields shifted, the
    // chart renamed); nothing, with the report, for a copy or a file name without the chart form.
    std::optional<QString> mimiban(const KarteScan& chart, const QString& fileName, QString* report = nullptr) const;
    // The report of a copy: both files, and what to do with the copy (mimiban: the ear tag its
    // row on the animal page shows).
    static QString copyText(const QString& fileName, const QString& original, const QString& mimiban);

private:
    const QStringList& names;
    mutable std::optional<QHash<QString, qsizetype>> listed;   // name case-folded -> its place, made when first asked
};
