#include "core/chart/KarteKotaiCheck.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteScan.h"
#include "core/common/DataPath.h"

#include <QSet>

KarteKotaiCheck::KarteKotaiCheck(const QString& localFolder, const QStringList& names)
    : names(names), localFolder(localFolder)
{
}

KarteKotaiCheck KarteKotaiCheck::folder(const QString& localFolder)
{
    KarteKotaiCheck check;
    check.localFolder = localFolder;
    check.listLater = true;
    return check;
}

const QList<qsizetype>& KarteKotaiCheck::placesOf(QStringView fileName) const
{
    if (!index) {
        if (listLater)
            names = DataPath::list(localFolder, QStringLiteral("*.sxd"));
        index.emplace();
        index->reserve(names.size());
        for (qsizetype i = 0; i < names.size(); ++i)
            (*index)[names.at(i).toCaseFolded()].append(i);
    }
    static const QList<qsizetype> none;
    const auto found = index->constFind(fileName.toString().toCaseFolded());
    return found == index->cend() ? none : *found;
}

QString KarteKotaiCheck::listed(QStringView fileName) const
{
    const QList<qsizetype>& places = placesOf(fileName);
    for (const qsizetype i : places)
        if (names.at(i) == fileName)
            return names.at(i);
    return places.isEmpty() ? QString() : names.at(places.first());
}

QStringList KarteKotaiCheck::twins(QStringView fileName) const
{
    QStringList out;
    for (const qsizetype i : placesOf(fileName))
        if (names.at(i) != fileName)
            out.append(names.at(i));
    return out;
}

namespace {
// The bytes of each block of a chart, its lines as read one after another.
QList<QByteArray> blockBytes(const KarteScan& chart)
{
    QList<QByteArray> blocks;
    for (int k = 0; k < chart.takenBlockCount(); ++k) {
        QByteArray bytes;
        for (int row = 0; row < KarteBlock::LineCount; ++row)
            bytes.append(chart.rawLine(KarteScan::blockStart(k) + row)).append('\n');
        blocks.append(bytes);
    }
    return blocks;
}
} // namespace

bool KarteKotaiCheck::holdsOnlyEpisodesOf(const QString& fileName, const QString& original) const
{
    const QString pair = fileName + QLatin1Char('\n') + original;
    if (const auto known = holds.constFind(pair); known != holds.cend())
        return *known;
    const QString folder = localFolder + QLatin1Char('/');
    const KarteScan chart = KarteScan::read(folder + fileName);
    bool only = chart.ok();
    if (only) {
        const KarteScan other = KarteScan::read(folder + original);
        const QList<QByteArray> theirs = blockBytes(other);
        const QSet<QByteArray> episodes(theirs.cbegin(), theirs.cend());
        for (const QByteArray& block : blockBytes(chart))
            only = only && episodes.contains(block);
    }
    holds.insert(pair, only);
    return only;
}
