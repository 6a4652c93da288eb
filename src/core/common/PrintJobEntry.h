#pragma once

#include "core/common/EpisodePlace.h"

#include <QString>

// One entry of PrintJobList as the chart editor's print button stores it: its fields joined by
// "'". A chart of old data can hold one key twice, and the certificate prints the episode the
// editor shows, named by its place. Fields an entry lacks are empty (such an entry finds no
// episode); an entry without a place names the first episode of its key.
struct PrintJobEntry
{
    QString karteFile;         // the chart file name
    QString byoName;           // the episode's key: disease 1
    QString syosinDate;        // and first examination
    EpisodePlace place = {};   // its place among the chart's episodes of that key ("nth/count")

    static PrintJobEntry split(const QString& entry);
    QString joined() const;
};
