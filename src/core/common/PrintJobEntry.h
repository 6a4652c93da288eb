#pragma once

#include "core/common/EpisodePlace.h"

#include <QString>

// One entry of PrintJobList as the chart editor's print button stores it: the chart file name,
// the disease-1 name and the first-examination date joined by "'", and, as a fourth field, the
// episode's place among the chart's episodes of that key ("nth/count", EpisodePlace::text): a
// chart of old data can hold one key twice, and the certificate prints the episode the editor
// shows. A reader of the first three fields reads them as before. Fields an entry lacks are empty
// (such an entry finds no episode); an entry without a place names the first episode of its key.
struct PrintJobEntry
{
    QString karteFile;
    QString byoName;
    QString syosinDate;
    EpisodePlace place = {};

    static PrintJobEntry split(const QString& entry);
    QString joined() const;
};
