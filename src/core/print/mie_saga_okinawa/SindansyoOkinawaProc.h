#pragma once

#include "core/print/common/FormPlace.h"
#include "core/print/common/SindansyoPrintRun.h"

#include <QList>

class PrintDevice;

// The Okinawa disease and injury accident certificate (病傷事故診断書) of one episode on A4
// landscape paper, form and data together: every page draws the blank form
// (SindansyoWakuOkinawaProc), then the heading data, then five visit boxes (OkinawaSinsatuProc),
// and the last page the totals. Positions are offsets from the layout origin (21, 24) mm.
//
// The pages follow from the last visit that is dated or has a course text, five a page, four
// pages at most. In the SiteOkinawaClinic installation the printed veterinarian is the site
// row's (DoctorName, DoctorCode, DoctorAd, ClinicName, VetNameSpaced); the identity printed comes
// back in the result for the shared one. Elsewhere the certificate carries no veterinarian identity.
class SindansyoOkinawaProc
{
public:
    static constexpr int SinsatuPerPage = 5;
    static constexpr int MaxPages = 4;

    // Mode 0 prints; any other mode reads and stages the episode and hands back the identity only.
    static SindansyoPrintRun::Result print(PrintDevice& device, const SindansyoPrintContext& context,
                                           const PrintJobEntry& entry, int mode = 0);
    // What prints away from its place on the association's form, and why, as doc/printing.md's table of
    // departures lists it.
    static QList<PrintDeparture> departures();
};
