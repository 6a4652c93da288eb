#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoSheet.h"
#include "core/print/mie_saga_okinawa/SindansyoMieOptions.h"

#include <QString>
#include <optional>

// One Mie certificate as it prints (SindansyoMieProc): the paper and edition the dialog chose, and
// what the staging works out before the first page (the printed veterinarian, the farmer's address
// and union in the register, the breed chosen for A4). Each page prints the veterinarian and the
// chart date, the first page the farmer, the animal and the episode, every page its visits
// (SindansyoMieSinsatuProc), the last page the fee totals; on A4 the blank form is drawn first.
class SindansyoMieSheet : public SindansyoSheet
{
public:
    // The animal's values it prints: species, birth date, sex, name, insurance type, ear tag, coat
    // colour, features.
    static QList<int> kotaiPlaces() { return {1, 4, 5, 6, 8, 10, 11, 12}; }
    using Row = PrintRow<SindansyoMieSheet>;
    using Table = PrintRowTable<SindansyoMieSheet>;

    // The right edge of the frame: of the form drawn on A4, and of the pre-printed B4 form.
    static constexpr float FrameA4 = 195.8f;
    static constexpr float FrameB4 = 238;

    SindansyoMieSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
                      const SindansyoMieOptions& options);

    const SindansyoMieOptions& o;
    const bool a4;
    const bool newForm;         // the new edition of the B4 form
    DoctorInfoData doctor;      // the printed identity: the site's, else the registers'
    QString noukaAd;            // the farmer's address in the register
    QString kumiai;             // the farmer's union in the register
    QString hinsyuName;         // the breed chosen for A4
    QString lastDate;           // the visit date printed last

    bool site(const char* column) const;
    // The SiteMieVetA farmer table: what it prints for the chart's farmer code in column.
    std::optional<QString> farmerTable(const char* column) const;
    // b4 or a4 by the paper.
    float by(float onB4, float onA4) const { return a4 ? onA4 : onB4; }

    PrintDevice::Paper paper() const override;
    PrintDevice::Orientation orientation() const override;
    int pageCount() const override;
    void printFrame(PrintDevice& device) override;
    void printEveryPage(PrintDevice& device) override;
    void printFirstPage(PrintDevice& device) override;
    void printVisits(PrintDevice& device) override;
    void printLastPage(PrintDevice& device) override;

    // The rows of every page on A4 (their departures: the chart month and day).
    static const Table& everyPageA4();
    // The totals and the features that depart from their places only with long values.
    static const PrintDeparture TotalsB4Moved;
    static const PrintDeparture DrugPointsA4Moved;
    static const PrintDeparture FeaturesVetBMoved;

private:
    void printAnimal(PrintDevice& device);
};
