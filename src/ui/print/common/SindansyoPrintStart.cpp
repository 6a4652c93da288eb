/*
 * Runs one print job over a list of chart entries. run() opens the device, lets printJobs() pass
 * each entry to the layout's body, and then ends the document and reports. Results a body hands
 * back go through keep() into SharedState, so they are in place before the next entry is printed.
 */
#include "ui/print/common/SindansyoPrintStart.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/PrintPageModel.h"

#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/print/common/PrintEndProc.h"

// A value the body did not set leaves the shared one as it was.
void SindansyoPrintStart::keep(const SindansyoPrintRun::HandBack& handBack)
{
    SharedState& s = SharedState::get();
    if (handBack.DoctorInfo)
        s.DoctorInfo = *handBack.DoctorInfo;
    if (handBack.IbaragiDocNameOut)
        s.Hand.IbaragiDocNameOut = *handBack.IbaragiDocNameOut;
}

int SindansyoPrintStart::printJobs(PrintDevice& device, const SindansyoPrintContext& printContext,
                                   const QStringList& jobs, const SindansyoPrintRun::Body& body, int* refused)
{
    int told = 0;
    // Copied because the caller's context is const and the calibration has to be added.
    SindansyoPrintContext context = printContext;
    context.PrintHosei = PrintPageModel::loadPrintSetFile();
    int pages = 0;
    for (const QString& job : jobs) {
        const PrintJobEntry entry = PrintJobEntry::split(job);
        if (!SindansyoPrintContext::plainKarteFile(entry.karteFile)) {
            MsgBox::show(SindansyoPrintRun::badKarteFileText(entry.karteFile), QStringLiteral("確認"));
            ++told;
            continue;
        }
        // The subject is set only around the body, so a cut recorded later is not put down to this
        // entry.
        device.setCutSubject(SindansyoPrintRun::entrySubject(entry));
        const SindansyoPrintRun::Result result = body(device, context, entry);
        device.setCutSubject(QString());
        keep(result.handBack);
        if (!result.refusal.isEmpty()) {
            MsgBox::show(result.refusal, QStringLiteral("確認"));
            ++told;
        }
        // Added even after a refusal, since a body may return pages together with a message.
        pages += result.pages;
    }
    if (refused)
        *refused = told;
    return pages;
}

int SindansyoPrintStart::run(const SindansyoPrintContext& context, const QStringList& jobs,
                             const SindansyoPrintRun::Body& body, const Status& status, bool* ended)
{
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("診断書"));
    device->setCurrentX(0);
    device->setCurrentY(0);
    status(SindansyoPrintRun::printingText());
    int refused = 0;
    const int pages = printJobs(*device, context, jobs, body, &refused);
    status(QString());
    // With no pages PrintEndProc() is not called and ended becomes false. For example, 0 pages
    // with 2 refusals adds no further message, while 0 pages with 0 refusals reports that nothing
    // was printed.
    const bool done = pages > 0 && PrintEndProc(*device, QStringLiteral("印刷終了"), QStringLiteral("印刷"));
    if (ended)
        *ended = done;
    if (pages <= 0 && refused == 0)
        MsgBox::show(SindansyoPrintRun::nothingPrintedText(), QStringLiteral("印刷"));
    return pages;
}
