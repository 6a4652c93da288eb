/*
 * Turns the outcome of a print job into at most one message box.
 */
#include "ui/common/PrintEndMessage.h"

#include "core/common/PrintDevice.h"

#include "ui/common/MsgBox.h"

bool PrintEndMessage(const PrintDevice& device, bool ended, const QString& errorText, const QString& doneText,
                     const QString& title)
{
    if (!ended) {
        // A stopped print also arrives as not ended, but is no failure to report.
        if (!device.stopped())
            MsgBox::show(errorText, title);
        return false;
    }
    MsgBox::show(device.endText(doneText), title);
    return true;
}
