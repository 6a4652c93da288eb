/*
 * Sets up a 沖縄県 print dialog without options of its own and passes each job entry to
 * SindansyoOkinawaProc in mode 0, the mode that prints pages.
 */
#include "ui/print/mie_saga_okinawa/PrintOkinawa.h"

#include "core/print/mie_saga_okinawa/SindansyoOkinawaProc.h"

PrintOkinawa::PrintOkinawa(QWidget* parent)
    : SindansyoPrintDialog(Frame{4680, 2250, 2500, 2500, QStringLiteral("沖縄県")}, parent)
{
    setObjectName(QStringLiteral("PrintOkinawa"));
    reportSettingFiles = true;
    Form_Load();
}

SindansyoPrintRun::Result PrintOkinawa::body(PrintDevice& device, const SindansyoPrintContext& context,
                                             const PrintJobEntry& entry)
{
    return SindansyoOkinawaProc::print(device, context, entry, 0);
}
