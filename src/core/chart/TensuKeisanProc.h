#pragma once

#include "core/common/KenId.h"
#include "core/treatment/MiyazakiDataGrid.h"
#include "core/treatment/TotalGrid.h"

#include <QString>

class KarteEpisode;

// The fee totals of an episode from its treatment lines. Sums are single-precision, each
// addition rounded to single precision, as the totals have always been computed; the
// drug-price points are a wide integer (the text is the same digits at any size).
// Common installations: drug-price total, B and A sums, drug-price points = total / 10 rounded
// halves away from zero, B and A totals including them, fee = B total x 10.
// 宮崎県: the lines carry codes; the drug and fee-code tables price them (MiyazakiDataGrid::kakaku),
// the empty unit-price and B cells of the lines are filled with the tables' values as they stand
// (12.5 yen stays 12.5), so that every total is the same however often it runs; only coded lines
// count.
class TensuKeisanProc
{
public:
    TensuKeisanProc() = default;
    explicit TensuKeisanProc(Ken ken, const MiyazakiDataGrid& dataGrid = MiyazakiDataGrid());

    // The computation of this installation, as the chart editor runs it: its prefecture, and of
    // 宮崎県 the drug and fee-code tables loaded.
    static TensuKeisanProc installed();

    TotalGrid run(KarteEpisode& episode) const;

    static TotalGrid common(const KarteEpisode& episode);
    static TotalGrid miyazaki(KarteEpisode& episode, const MiyazakiDataGrid& dataGrid);

    // Drug-price points of a yen total: the total / 10 in single precision, halves away from 0.
    static qint64 yakkaTensu(float yakkaGoukei);

private:
    Ken ken_;
    MiyazakiDataGrid dataGrid_;

    static QString sumText(float sum);
    static float add(float sum, double value);
};
