#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The charts of a folder as the readers of a chart's animal ask after them (KarteKotaiHantei): a
// chart whose animal line names another chart that the folder holds is a copy of it. A whole-year
// scan gives the listing it reads; a window, the folder of its chart, listed when first asked.
// Names match ignoring letter case, as the old file system matched them. One check serves a whole
// scan; the listing is looked through when a chart first names another file, which most scans
// never meet.
class KarteKotaiCheck
{
public:
    // names: the chart files the scan reads (bare names).
    explicit KarteKotaiCheck(const QStringList& names) : names(names) {}
    // The charts of a local folder, listed when first asked.
    static KarteKotaiCheck folder(const QString& localFolder);

    // The listed chart (as listed) of the name, in any letter case; empty when none is.
    QString listed(QStringView fileName) const;

private:
    KarteKotaiCheck() = default;
    mutable QStringList names;
    QString localFolder;   // listed into names when first asked
    mutable std::optional<QHash<QString, qsizetype>> index;   // name case-folded -> its place
};
