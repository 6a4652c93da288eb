#include "core/common/EpisodePlace.h"

#include <QHash>

int EpisodePlace::pick(const QList<int>& matches) const
{
    if (nth < 0)
        return matches.value(0, -1);
    return matches.size() == count && nth < count ? matches.at(nth) : -1;
}

QString EpisodePlace::text() const
{
    if (nth < 0)
        return QString();
    // The place of nearly every episode a scan lists, given without building a text.
    if (count == 1)
        return QStringLiteral("0/1");
    return QString::number(nth) + QLatin1Char('/') + QString::number(count);
}

EpisodePlace EpisodePlace::fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    bool nthOk = false;
    bool countOk = false;
    const int nth = parts.value(0).toInt(&nthOk);
    const int count = parts.value(1).toInt(&countOk);
    if (parts.size() != 2 || !nthOk || !countOk || nth < 0 || nth >= count)
        return {};
    return {nth, count};
}

QString EpisodePlace::notToldText(const QString& listing)
{
    return QStringLiteral("%1した後にカルテが変わり、同じ病名・初診日の病歴のどれか分かりません（%1し直してください）")
        .arg(listing);
}

QList<EpisodePlace> EpisodePlace::of(const QStringList& keys)
{
    QHash<QString, int> counts;
    for (const QString& key : keys)
        ++counts[key];
    QHash<QString, int> seen;
    QList<EpisodePlace> places;
    places.reserve(keys.size());
    for (const QString& key : keys)
        places.append({seen[key]++, counts.value(key)});
    return places;
}
