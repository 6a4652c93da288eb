#include "ui/print/common/SindansyoPrintStart.h"

#include "core/common/PrintDevice.h"

#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/print/common/PrintEndProc.h"

int SindansyoPrintStart::printJobs(PrintDevice& device, const SindansyoPrintContext& context, const QStringList& jobs,
                                   const SindansyoPrintRun::Body& body, QStringList* shortened)
{
    int pages = 0;
    for (const QString& job : jobs) {
        const PrintJobEntry entry = PrintJobEntry::split(job);
        if (!SindansyoPrintContext::plainKarteFile(entry.karteFile)) {
            MsgBox::show(SindansyoPrintRun::badKarteFileText(entry.karteFile), QStringLiteral("確認"));
            continue;
        }
        const SindansyoPrintRun::Result result = body(device, context, entry);
        if (!result.refusal.isEmpty())
            MsgBox::show(result.refusal, QStringLiteral("確認"));
        pages += result.pages;
        for (const QString& cut : result.shortened) {
            if (shortened)
                shortened->append(SindansyoPrintRun::entryCut(entry, cut));
        }
    }
    return pages;
}

int SindansyoPrintStart::run(const SindansyoPrintContext& context, const QStringList& jobs,
                             const SindansyoPrintRun::Body& body, const Status& status, bool* ended)
{
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("診断書"));
    device->setCurrentX(0);
    device->setCurrentY(0);
    status(SindansyoPrintRun::printingText());
    QStringList shortened;
    const int pages = printJobs(*device, context, jobs, body, &shortened);
    if (pages > 0 && !shortened.isEmpty())
        MsgBox::show(SindansyoPrintRun::shortenedText(shortened), QStringLiteral("印刷"));
    status(QString());
    const bool done = pages > 0 && PrintEndProc(*device, QStringLiteral("印刷終了"), QStringLiteral("印刷"));
    if (ended)
        *ended = done;
    if (pages <= 0)
        MsgBox::show(SindansyoPrintRun::nothingPrintedText(), QStringLiteral("印刷"));
    return pages;
}
