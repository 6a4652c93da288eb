#pragma once

#include "core/chart/KarteData3Record.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class KarteScan;

// What a scan bills of an episode a chart counts in part (KarteKotaiHantei::countsWhole() false,
// the other examinations counted in the chart tied to it that holds them): its examinations
// counted here alone, their number as the editor counts examinations and the fee totals the
// editor computes over their treatment lines (TensuKeisanProc, this installation's), so that
// every examination is billed once.
class KarteBubun
{
public:
    QString SinryoKaisu;      // the examinations counted, as the name line's field 9
    KarteData3Record data3;   // the totals of their treatment lines, as the episode's data line 3

    // Of block k of the chart, the examinations counted (bit j: examination j + 1); nothing, with
    // the report, when a line of the block does not decode.
    static std::optional<KarteBubun> of(const KarteScan& chart, int k, quint32 counted, QString* report = nullptr);
};
