/*
 * Hands a print job to the shared SindansyoSkeleton, instantiated for SindansyoMieSheet, which
 * lays the certificate out and holds its state. For the list of departures it gathers what the
 * sheet, the disease section and the visit section declare.
 */
#include "core/print/mie_saga_okinawa/SindansyoMieProc.h"

#include "core/common/JikanText.h"
#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/mie_saga_okinawa/SindansyoMieByoProc.h"
#include "core/print/mie_saga_okinawa/SindansyoMieSheet.h"
#include "core/print/mie_saga_okinawa/SindansyoMieSinsatuProc.h"

QString SindansyoMieProc::jikanText(const QString& time)
{
    return JikanText::printed(time);
}

SindansyoPrintRun::Result SindansyoMieProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                  const PrintJobEntry& entry, const SindansyoMieOptions& options)
{
    return SindansyoSkeleton::print<SindansyoMieSheet>(device, context, entry, options);
}

QList<PrintDeparture> SindansyoMieProc::departures()
{
    // B4 entries come first, then A4. The moved chart month and day have no constant of their own:
    // their rows in everyPageA4 carry the departure in .moved, so a row moved there needs no extra
    // line here.
    QList<PrintDeparture> out = {SindansyoMieByoProc::ByoNamesB4Moved, SindansyoMieSinsatuProc::VitalsMoved,
                                 SindansyoMieSinsatuProc::TiryoB4Moved, SindansyoMieSheet::TotalsB4Moved};
    out += PrintRowDepartures(QStringLiteral("三重県 A4"), SindansyoMieSheet::everyPageA4());
    out += SindansyoMieByoProc::CalvingA4Moved;
    out += SindansyoMieSinsatuProc::departuresA4();
    out += {SindansyoMieByoProc::ReportA4Moved, SindansyoMieByoProc::ByoNamesA4Moved,
            SindansyoMieSheet::DrugPointsA4Moved, SindansyoMieSheet::FeaturesVetBMoved};
    return out;
}
