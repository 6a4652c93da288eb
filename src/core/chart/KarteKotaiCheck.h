#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The charts of a folder as the readers of a chart's animal ask after them (KarteKotaiHantei): a
// chart is a copy of another listed chart only when every episode it holds is, byte for byte, one
// of that chart's; two files of one key (names equal but for letter case) are named as such. A
// whole-year scan gives the folder and the listing it reads; a window, the folder of its chart,
// listed when first asked. Names match ignoring letter case, as the old file system matched them.
// One check serves a whole scan; the charts are read again only where a chart names another file
// or shares its key with another, which most scans never meet.
class KarteKotaiCheck
{
public:
    // names: the chart files the scan reads (bare names) in localFolder.
    KarteKotaiCheck(const QString& localFolder, const QStringList& names);
    // The charts of a local folder, listed when first asked.
    static KarteKotaiCheck folder(const QString& localFolder);

    // The listed chart (as listed) of the name, the name itself first, else in any letter case;
    // empty when none is.
    QString listed(QStringView fileName) const;
    // The other listed charts whose names differ from fileName only in letter case.
    QStringList twins(QStringView fileName) const;
    // Whether every episode of the chart fileName is, byte for byte, an episode of the chart
    // original (both listed in the folder): what a copy of original holds. A chart that does not
    // read soundly holds what no other file may hold: false.
    bool holdsOnlyEpisodesOf(const QString& fileName, const QString& original) const;

private:
    KarteKotaiCheck() = default;
    const QList<qsizetype>& placesOf(QStringView fileName) const;

    mutable QStringList names;
    QString localFolder;
    bool listLater = false;   // names are listed from localFolder when first asked
    mutable std::optional<QHash<QString, QList<qsizetype>>> index;   // name case-folded -> its places
    mutable QHash<QString, bool> holds;   // "file\noriginal" -> holdsOnlyEpisodesOf()
};
