#pragma once

#include "core/print/common/PrintJobEntry.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/SindansyoPrintContext.h"
#include "core/print/tottori_miyazaki/SindansyoMiyazakiOptions.h"

#include <QString>
#include <QStringList>

// What the items of one Miyazaki certificate print from: the episode, the print context, the
// dialog's options, the register's values and the page being printed. earlier is the earlier layout of the form
// (SindansyoMiyazakiProc2), which prints era years, no codes and no totals.
struct MiyazakiSource
{
    MiyazakiSource(const SindansyoPrintContext& context, const SindansyoMiyazakiOptions& options,
                   const SindansyoEpisode& episode, const PrintJobEntry& job, bool earlierLayout)
        : c(context), o(options), e(episode), entry(job), earlier(earlierLayout)
    {
    }

    const SindansyoPrintContext& c;
    const SindansyoMiyazakiOptions& o;
    const SindansyoEpisode& e;
    const PrintJobEntry& entry;
    bool earlier = false;
    QString touName;        // the register's name and address of the member code
    QString touAddress;
    int pages = 0;
    int page = 0;
    QString previousBunrui; // earlier layout: the category of the previous treatment row
    // What was cut to keep a text or a visit inside its box, for the message before printing.
    mutable QStringList shortened;

    QString cell(int row, int field) const { return e.cell(row, field); }
    bool site(const char* label) const { return c.Site.has(QString::fromLatin1(label)); }
    // Western years: the sites that want them, in the current layout only.
    bool seireki() const { return !earlier && c.SeirekiFlag == 1; }
    // The sites that print no veterinarian number, name or address.
    bool hidesDoctor() const
    {
        return site("SiteMiyazakiVetC") || site("SiteMiyazakiVetD") || site("SiteMiyazakiVetE");
    }
};
