#pragma once

#include "core/print/common/SindansyoSheet.h"
#include "core/print/tottori_miyazaki/SindansyoMiyazakiOptions.h"

#include <QString>
#include <QStringList>

// One Miyazaki certificate as it prints: the sheet's episode and context, the dialog's options,
// the register's name and address of the member code, and the category of the previous treatment
// row. earlier is the earlier layout of the form (SindansyoMiyazakiProc2), which prints era years,
// no codes and no totals.
//
// The pages are the form's pages; with the page choice (pageCh) the chosen one prints alone, as
// the sheet's only page, so the parts go by the form's page (formPage), not by the sheet's: the
// header on the form's first page, the closing items on its last.
class MiyazakiSheet : public SindansyoSheet
{
public:
    // The animal's values it prints: species, birth date, sex, name, ear tag, start of cover.
    static QList<int> kotaiPlaces() { return {1, 4, 5, 6, 10, 15}; }
    MiyazakiSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
                  const SindansyoMiyazakiOptions& options, bool earlierLayout);

    const SindansyoMiyazakiOptions& o;
    const bool earlier;
    QString touName;
    QString touAddress;
    int formPages = 0;
    QString previousBunrui;

    // The form's page being printed, counted from 0.
    int formPage() const { return o.pageCh ? chosen_ - 1 : page; }
    bool site(const char* label) const { return c.Site.has(QString::fromLatin1(label)); }
    // Western years: the sites that want them, in the current layout only.
    bool seireki() const { return !earlier && c.SeirekiFlag == 1; }
    // The sites that print no veterinarian number, name or address.
    bool hidesDoctor() const
    {
        return site("SiteMiyazakiVetC") || site("SiteMiyazakiVetD") || site("SiteMiyazakiVetE");
    }

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::A4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Portrait; }
    int pageCount() const override;
    void printEveryPage(PrintDevice& device) override;
    void printVisits(PrintDevice& device) override;
    void printLastPage(PrintDevice& device) override;

private:
    int chosen_ = 0;
};
