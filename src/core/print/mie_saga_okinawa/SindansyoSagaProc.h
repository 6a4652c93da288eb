#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/mie_saga_okinawa/SindansyoSagaOptions.h"

#include <QList>
#include <QString>
#include <QStringList>

class PrintDevice;
class SiteProfile;

// The Saga disease and injury accident certificate (病傷事故診断書) of one episode, data only, on
// the association's pre-printed B4 form laid landscape. Every x is an offset from the layout's
// left base BaseX (12 mm); y is millimetres
// from the top of the paper.
//
// The pages follow from the last dated examination, six a page, four pages at most. Every page
// prints the farmer, the certificate date, the year and the clinic's identity (by the site row:
// SiteSagaClinicA with the veterinarians ticked in the dialog (docCh) and the association
// office of the farmer's municipality, SiteSagaClinicB, SiteSagaClinicC, or the registered
// veterinarian); the first page the animal, the diseases, the outcome, the report and cause, the
// dates and the fee totals; every page its examination boxes (SagaSinsatuProc).
class SindansyoSagaProc
{
public:
    static constexpr int SinsatuPerPage = 6;
    static constexpr int MaxPages = 4;
    static constexpr float BaseX = 12;
    // The layout as the table of departures names it.
    static constexpr const char* Layout = "佐賀県 B4";

    static SindansyoPrintRun::Result print(PrintDevice& device, const SindansyoPrintContext& context,
                                           const PrintJobEntry& entry, const SindansyoSagaOptions& options);

    // The association office's address for the farmer's address (of the chart's farmer
    // record): the site's table KyosaiOffice ("municipality>office:...") is searched in
    // its order, each municipality a plain substring of the address, the last hit winning; the
    // office's address is the site's text KyosaiAd<office>. Empty when no municipality matches.
    static QString KyosaiAdSagaProc(const QString& address, const SiteProfile& site);

    // What prints away from its place on the association's form, and why, as doc/printing.md's table of
    // departures lists it.
    static QList<PrintDeparture> departures();
    // The departure of the first row of table named row, as the table of departures words it
    // (what, the form's place and where it prints), with the row's reason.
    template <class Source>
    static PrintDeparture rowDeparture(const QString& layout, const PrintRowTable<Source>& table, const char* row,
                                       const QString& what, const QString& form, const QString& printed)
    {
        for (const PrintRow<Source>& r : table) {
            if (r.what == QLatin1String(row))
                return {layout, what, form, printed, r.moved.why};
        }
        return {layout, what, form, printed, QString()};
    }
};
