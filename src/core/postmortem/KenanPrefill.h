#pragma once

#include "core/common/EpisodePlace.h"
#include "core/postmortem/KenanData.h"

#include <QString>

// A new post-mortem certificate filled from its chart: the member and animal headers from the
// chart's two header lines (the farmer and the animal every reader of the chart takes:
// KarteNoukaHantei, KarteKotaiHantei), and, when the chart holds the episode of the key (disease-1 name and
// first-examination date), its disease, dates, outcome, number of visits, owner's report and
// cause. The year, the certificate date, the disposal reason and the symptoms stay empty.
class KenanPrefill
{
public:
    // A new certificate: the headers and the episode (at its place among the episodes of its key
    // where a window listed it: KarteScan::findEpisodeAt). False with a message naming the chart
    // when the chart is missing or its header lines do not read, when its farmer line is shifted
    // and the register lacks the file name's farmer, when its animal line does not tell a value
    // the certificate takes, when the episode is not among the sound ones of a damaged chart, or
    // when the chart changed since the window that listed the episode (listed) did and which of
    // its key's episodes was meant cannot be told.
    static bool fill(const QString& localKartePath, const QString& byoName, const QString& syosinDate,
                     KenanData& data, QString* errorText, const EpisodePlace& place = {},
                     EpisodePlace::Listing listed = EpisodePlace::Listing::Rireki);
    // The headers alone, for a saved certificate whose file then gives every value: the chart's
    // header lines must read, its episodes need not, nor its farmer be known (the certificate
    // opens as saved).
    static bool header(const QString& localKartePath, KenanData& data, QString* errorText);

    // The individual number of a name field "name:number": the piece after its first ":" up to
    // the next ":"; empty without ":".
    static QString kotaiBango(const QString& meigou);
    // The outcome option of an episode's outcome: 法令殺 法, 廃用 廃, anything else 死.
    static int sihai(const QString& tenki);
};
