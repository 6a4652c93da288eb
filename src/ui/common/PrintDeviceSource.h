#pragma once

#include <QString>
#include <functional>
#include <memory>

class PrintDevice;

// Where a print job goes: the system's default printer, or a PDF file in the data root's "print"
// folder where none is configured (QtPrintDevice::forSystem). Tests install a factory that hands
// out a recording device (or a PDF device of their own) and keep a reference to it. Every device
// handed out carries the calibration last read (the shared PrintHosei), and names the values its
// print cut when the document ends, before the pages go out (PrintDevice::cut): in a window
// (title "印刷") that lists them, fits the screen however many they are and lets them be copied,
// with 印刷 and 中止; 中止 stops the print, nothing printed or kept (MsgBox::showList).
class PrintDeviceSource
{
public:
    using Factory = std::function<std::shared_ptr<PrintDevice>(const QString& jobName)>;

    static std::shared_ptr<PrintDevice> open(const QString& jobName);
    static void setFactory(Factory factory);
};
