#pragma once

#include "core/print/common/SindansyoPrintRun.h"
#include "core/print/oita_aichi/KarteKenanOitaOptions.h"

#include <QString>

class PrintDevice;

// The second Oita layout (site SiteOitaClinicB): mode 1 prints the chart of the episode as drawn
// B5 sheets (KarteSheetOitaProc), mode 4 the certificate data onto the association's prescribed
// A4 landscape sheet (through SindansyoSkeleton), one page that the print run's end of document
// closes; what had to be left out to keep the course above the closing items is named as cut.
// Any other mode prints nothing.
//
// The site row gives the two veterinarians ("DoctorName1", "DoctorAd1", "DoctorName2",
// "DoctorAd2"), the clinic's name ("ClinicName") and telephone text ("ClinicTel"); the first
// veterinarian, written without blanks, with the number "****", comes back in the result for the
// shared DoctorInfo.
// The dialog's options (KarteKenanOitaOptions) choose the veterinarian printed and which disease
// fills the first disease row, and give the B5 line widths and the offsets in mm of the
// prescribed-sheet print, which take the place of the calibration's offsets for that print only.
class KarteKenanOitaProc
{
public:
    static constexpr float X0 = 18;
    static constexpr float Y0 = 28;

    static SindansyoPrintRun::Result print(PrintDevice& device, const SindansyoPrintContext& context,
                                           const PrintJobEntry& entry, const KarteKenanOitaOptions& options,
                                           int mode);
};
