/*
 * Opens the device for a print job, from the installed factory or else for the system, and gives
 * it its calibration and cut notice before the caller can draw on it.
 */
#include "ui/common/PrintDeviceSource.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"

#include "ui/common/MsgBox.h"
#include "ui/common/QtPrintDevice.h"

namespace {
PrintDeviceSource::Factory& factory()
{
    static PrintDeviceSource::Factory instance;
    return instance;
}
} // namespace

std::shared_ptr<PrintDevice> PrintDeviceSource::open(const QString& jobName)
{
    // An empty factory selects the system's device, so setFactory with an empty function restores
    // it.
    std::shared_ptr<PrintDevice> device = factory() ? factory()(jobName) : std::shared_ptr<PrintDevice>(QtPrintDevice::forSystem(jobName));
    device->setCalibration(SharedState::get().PrintHosei);
    device->setCutNotice([](const QStringList& cuts) {
        return MsgBox::showList(PrintDevice::cutHeading(), cuts, QStringLiteral("印刷"), MsgBox::PrintStop) == MsgBox::Ok;
    });
    return device;
}

void PrintDeviceSource::setFactory(Factory f)
{
    factory() = std::move(f);
}
