#pragma once

#include "core/common/SharedState.h"

#include <QString>

// The sample installation turned into the installation of the longest values a real farm has,
// for the checks of what lands on paper. Its first farmer is a farm corporation with a long
// district, address and branch office, an 8-digit association number and the longest area number
// and district code; its first animal carries a 10-digit ear tag and individual number, a long name,
// coat colour and features; the first episode of its first chart ("産褥性低カルシウム血症") has
// three long disease names, long report and cause texts and twenty visits with two-digit months,
// days and minutes, long courses, seven treatment lines in several visits (the longest drug
// names, 48-byte contents, five-digit prices, surgery points) and all eight findings. Every value
// stays within what the register and chart editor let a person enter.
class StressInstallation
{
public:
    // Rewrites the copy of the sample at root (its data root). The treatment lines are written
    // in the columns of the installation's prefecture (宮崎県 has its own), read from
    // set/info.ini: write the prefecture before applying. The first animal's charts are renamed
    // after its 10-digit ear tag (karteFile()); every other file keeps its name.
    static void apply(const QString& root);

    // The first farmer as the farmer picker hands him over.
    static NoukaInfo nouka();
    // The first chart's file name in the data year's folder, and the print job of its first
    // episode ("file'disease'first examination").
    static QString karteFile();
    static QString printJob();
};
