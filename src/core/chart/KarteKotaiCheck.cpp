#include "core/chart/KarteKotaiCheck.h"

#include "core/common/DataPath.h"

KarteKotaiCheck KarteKotaiCheck::folder(const QString& localFolder)
{
    KarteKotaiCheck check;
    check.localFolder = localFolder;
    return check;
}

QString KarteKotaiCheck::listed(QStringView fileName) const
{
    if (!index) {
        if (!localFolder.isEmpty())
            names = DataPath::list(localFolder, QStringLiteral("*.sxd"));
        index.emplace();
        index->reserve(names.size());
        for (qsizetype i = 0; i < names.size(); ++i)
            index->insert(names.at(i).toCaseFolded(), i);
    }
    const auto found = index->constFind(fileName.toString().toCaseFolded());
    return found == index->cend() ? QString() : names.at(*found);
}
