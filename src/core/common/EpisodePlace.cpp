/*
 * Turns the blocks that share an episode's key into a position, carries it as text and resolves it
 * to a block again later. The functions among and of count positions when a list is built; find
 * compares the remembered count with the chart's present matches before it uses the position.
 */
#include "core/common/EpisodePlace.h"

#include <QHash>

EpisodePlace::Found EpisodePlace::find(const QList<int>& matches) const
{
    if (matches.isEmpty())
        return {};
    if (nth < 0)
        return {Outcome::Here, matches.first(), {}};
    // A place 1/2 met by three matches is refused for its count. The second test keeps at() in
    // range for a place such as 2/2, whose count could agree while its position is past the end.
    if (matches.size() != count || nth >= count)
        return {Outcome::NotTold, -1, {}};
    return {Outcome::Here, matches.at(nth), {}};
}

EpisodePlace EpisodePlace::among(const QList<int>& matches, int k)
{
    return {int(matches.indexOf(k)), int(matches.size())};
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
    // value() gives an empty string for a missing part, so toInt fails instead of the index
    // running out of range. "1/2" is read as 1 of 2, while "2/2", "-1/2" and "1/2/3" give no
    // place.
    const int nth = parts.value(0).toInt(&nthOk);
    const int count = parts.value(1).toInt(&countOk);
    if (parts.size() != 2 || !nthOk || !countOk || nth < 0 || nth >= count)
        return {};
    return {nth, count};
}

QString EpisodePlace::notToldText(Listing listing)
{
    QString listed;
    QString again;
    switch (listing) {
    case Listing::Tyusyutu:
        listed = QStringLiteral("抽出した");
        again = QStringLiteral("抽出し直してください");
        break;
    case Listing::Rireki:
        listed = QStringLiteral("病歴を表示した");
        again = QStringLiteral("病歴を表示し直してください");
        break;
    case Listing::Karte:
        listed = QStringLiteral("カルテを開いた");
        again = QStringLiteral("カルテを開き直してから印刷してください");
        break;
    }
    return QStringLiteral("%1後にほかの画面かほかのパソコンでカルテが変わり、同じ病名・初診日の病歴のどれか分かりません（%2）")
        .arg(listed, again);
}

QList<EpisodePlace> EpisodePlace::of(const QStringList& keys)
{
    // Grouped first, since a count is known only after the last key: keys A, B, A give the places
    // 0/2, 0/1 and 1/2.
    QHash<QString, QList<int>> matches;
    for (int i = 0; i < keys.size(); ++i)
        matches[keys.at(i)].append(i);
    QList<EpisodePlace> places;
    places.reserve(keys.size());
    for (int i = 0; i < keys.size(); ++i)
        places.append(among(matches.value(keys.at(i)), i));
    return places;
}
