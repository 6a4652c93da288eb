#pragma once

#include "core/print/common/SindansyoPrintRun.h"

#include <QString>
#include <QStringList>
#include <functional>

class PrintDevice;

// The print start of every certificate print dialog: one print job over every entry of
// PrintJobList through the layout's body, the end of the document and the result message
// (the rules and texts of the run are SindansyoPrintRun's).
class SindansyoPrintStart
{
public:
    // Shows a status text in the dialog (GuideGd) and lets the window system run once.
    using Status = std::function<void(const QString& text)>;

    // Prints every entry of jobs into the device; the pages printed. The calibration of
    // PrintSetFile is read once, into the shared state and the context the bodies get. Refusals
    // are shown; an entry whose chart file name is not a plain name of the year folder is refused
    // unread; the cuts of every entry are named on the device after its disease and first
    // examination; what each body hands back is kept in the shared state (keep). refused (when
    // given) counts the entries refused with a message.
    static int printJobs(PrintDevice& device, const SindansyoPrintContext& context, const QStringList& jobs,
                         const SindansyoPrintRun::Body& body, int* refused = nullptr);

    // Stores what a body handed back into the shared state, where later steps read it.
    static void keep(const SindansyoPrintRun::HandBack& handBack);

    // The run after the checks: the device from PrintDeviceSource, its current position at (0, 0),
    // the status "印刷中････", every entry, the status emptied, the end of the document (which
    // names the cuts first) and the result message; where no page was printed, the refusals
    // already said why, and only a run without one says that nothing was printed. Returns the pages printed; ended (when given) tells whether the document
    // was ended without a device error.
    static int run(const SindansyoPrintContext& context, const QStringList& jobs, const SindansyoPrintRun::Body& body,
                   const Status& status, bool* ended = nullptr);
};
