/*
 * Ends the document, then hands the outcome to PrintEndMessage, with a general failure text where
 * the device gave none.
 */
#include "ui/print/common/PrintEndProc.h"

#include "core/common/PrintDevice.h"

#include "ui/common/PrintEndMessage.h"

bool PrintEndProc(PrintDevice& device, const QString& doneText, const QString& title)
{
    QString error;
    const bool ended = device.endDoc(&error);
    return PrintEndMessage(device, ended, error.isEmpty() ? QStringLiteral("印刷できませんでした。") : error, doneText,
                           title);
}
