#pragma once

#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoSheet.h"
#include "core/print/tottori_miyazaki/SindansyoTottoriOptions.h"
#include "core/print/tottori_miyazaki/SindansyoTottoriProc.h"

#include <QString>

// One 鳥取県 certificate as it prints: the sheet's episode and context, the dialog's options and
// what the staging worked out (the register's name and address of the member code, the species
// and sex of the episode), and the last document-fee line's points met in the visits. Its items
// are placed from the form origin (X0, Y0); the disease names, the history report, the cause and
// the examination slots from the paper's top.
class TottoriSheet : public SindansyoSheet
{
public:
    // The animal's values it prints: species, birth date, sex, name, insurance type, ear tag.
    static QList<int> kotaiPlaces() { return {1, 4, 5, 6, 8, 10}; }
    static constexpr float X0 = SindansyoTottoriProc::X0;
    static constexpr float Y0 = SindansyoTottoriProc::Y0;

    TottoriSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
                 const SindansyoTottoriOptions& options);

    const SindansyoTottoriOptions& o;
    // The farmer in the register (read once for the print): name and address of the line of his
    // member code, the association of the line of his district and name.
    QString touName;
    QString touAddress;
    QString touKumiai;
    QString tikushu;
    QString seibetu;
    QString bunsyoB;
    QString bunsyoA;

    bool site(const char* column) const { return c.Site.has(QString::fromLatin1(column)); }

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::A4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Portrait; }
    int pageCount() const override;
    void printEveryPage(PrintDevice& device) override;
    void printFirstPage(PrintDevice& device) override;
    void printLaterPage(PrintDevice& device) override;
    void printVisits(PrintDevice& device) override;
    void printLastPage(PrintDevice& device) override;
};

using TottoriRow = PrintRow<TottoriSheet>;
using TottoriRows = PrintRowTable<TottoriSheet>;
