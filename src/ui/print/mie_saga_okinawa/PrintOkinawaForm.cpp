/*
 * Sets up the 沖縄県 print dialog under the object name PrintOkinawaForm; body() prints one job entry
 * through SindansyoOkinawaProc, where a mode other than 0 would print no page.
 */
#include "ui/print/mie_saga_okinawa/PrintOkinawaForm.h"

#include "core/print/mie_saga_okinawa/SindansyoOkinawaProc.h"

PrintOkinawaForm::PrintOkinawaForm(QWidget* parent)
    : SindansyoPrintDialog(Frame{4680, 2250, 2500, 2500, QStringLiteral("沖縄県")}, parent)
{
    setObjectName(QStringLiteral("PrintOkinawaForm"));
    reportSettingFiles = true;
    Form_Load();
}

SindansyoPrintRun::Result PrintOkinawaForm::body(PrintDevice& device, const SindansyoPrintContext& context,
                                             const PrintJobEntry& entry)
{
    return SindansyoOkinawaProc::print(device, context, entry, 0);
}
