#pragma once

#include "core/backup/BackUpPlan.h"
#include "core/common/KenId.h"

#include <QList>

// What the backup window offers in a prefecture: the runs its two options choose, and whether the
// drives it lists take the disks that stay in the machine. Every prefecture decides each of them
// in of().
class BackUpVariant
{
public:
    // The runs of the first and second option; none: the options are hidden and the start runs the
    // charts' backup.
    QList<BackUpPlan::Kind> Sentaku;
    bool WithFixed = false;  // the fixed disks are listed beside the removable drives

    static BackUpVariant of(Ken ken);
};
